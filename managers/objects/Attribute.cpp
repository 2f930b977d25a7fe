/*
 * Shows the values of an afl row through its attribute type and keeps the texts evaluated for
 * placeholders. Each call that needs the type looks it up by the row's key, so no pointer to it is
 * held between calls, and a missing type gives empty or plainly formatted results. Both public
 * evaluate calls ask the text cache first and share one private step that evaluates and keeps a
 * new text. SetData empties that cache, while SetNumber drops only the text of the one field made
 * from the number.
 */
#include "managers/objects/Attribute.h"
#include "base/core/misc/ZTDiscard.h"

#include "managers/objects/AttributeType.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ClientAflMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/FieldEvaluation.h"

namespace {

constexpr int32_t kFirstFreeColumn = 7; // aflvf1c

} // namespace

Attribute::Attribute(ZTUnknown *context, const aflData &row) : m_context(context) {
    m_row = row;
}

Attribute::Attribute(const Attribute &other) : ZTUnknown(other), m_context(other.m_context) {
    m_row = other.m_row;
    ZTDiscard(m_fieldTexts.CopyFrom(other.m_fieldTexts), "without its texts the copy evaluates again");
}

ZTUnknown *Attribute::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

int32_t Attribute::GetData(aflData &row, int32_t reload) {
    return ReloadRow<ClientAflMgr>(m_context, GetKey(), m_row, row, reload);
}

void Attribute::SetData(const aflData &row) {
    m_row = row;
    m_fieldTexts.Clear();
}

void Attribute::SetNumber(uint16_t number) {
    // The column takes the same 16 bits as a signed number: 40000 is held as -25536.
    m_row.aflnums = static_cast<int16_t>(number);
    DropEvaluatedField(kNumberField);
}

AttributeType *Attribute::GetAttributeType() const {
    ClientCatalogTypeMgr types(m_context);
    return types.FindAttributeType(GetTypeKey());
}

ZTWString Attribute::GetTypeName() const {
    const AttributeType *type = GetAttributeType();
    return type ? type->GetData().ftybezc : ZTWString();
}

int32_t Attribute::GetFieldCount() const {
    const AttributeType *type = GetAttributeType();
    return type ? type->GetFieldDefCount() : 0;
}

ZTWString Attribute::GetValueText(int32_t raw) const {
    const AttributeType *type = GetAttributeType();
    ZTWString text;
    // Without a type the data type passed on is 0. The last argument is the reverse of raw: raw 0
    // passes 1, any other raw passes 0.
    ZTDiscard(FormatFieldValue(text, m_row.aflfldc, type ? type->GetData().ftytyps : int16_t(0), 0, raw ? 0 : 1),
              "a value that cannot be formatted shows as it is formatted so far");
    return text;
}

ZTWString Attribute::GetFieldText(int32_t index, int32_t raw) const {
    if (index < 0 || index >= kFreeFields)
        return ZTWString();
    const AttributeType *type = GetAttributeType();
    // The free columns lie side by side, so index 0 reads column 7 and index 4 column 11; the
    // range test above keeps the sum inside them.
    return FormatFreeField(m_row.GetWText(kFirstFreeColumn + index), type ? type->GetFieldDef(index) : nullptr, raw);
}

void Attribute::EvaluateField(ZTWString &text, ZTObject *context, const ZTObject &object, int32_t language,
                              int32_t option, int32_t field) {
    if (const ZTWString *kept = m_fieldTexts.FindFor(field, language)) {
        text = *kept;
        return;
    }
    Evaluate(text, context, object, &language, option, field);
}

void Attribute::EvaluateFieldAnyLanguage(ZTWString &text, ZTObject *context, const ZTObject &object, int32_t option,
                                         int32_t field) {
    if (const ZTWString *kept = m_fieldTexts.Find(field)) {
        text = *kept;
        return;
    }
    Evaluate(text, context, object, nullptr, option, field);
}

void Attribute::Evaluate(ZTWString &text, ZTObject *context, const ZTObject &object, const int32_t *language,
                         int32_t option, int32_t field) {
    // Emptied first, so that the caller gets an empty text when no evaluation is registered. That
    // empty text then goes to the cache like any other.
    text.Empty();
    if (const auto evaluate = GetFieldEvaluation().attribute)
        evaluate(text, context, language, option, object, GetKey(), field);
    // A text that cannot be kept is evaluated again next time.
    ZTDiscard(m_fieldTexts.Keep(field, text, language ? *language : 0),
              "a text that cannot be kept is evaluated again next time");
}

void Attribute::DropEvaluatedField(int32_t field) {
    m_fieldTexts.Drop(field);
}
