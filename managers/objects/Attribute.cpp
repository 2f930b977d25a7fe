#include "managers/objects/Attribute.h"

#include "managers/objects/AttributeType.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/ClientCatalogTypeMgr.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/FieldEvaluation.h"

namespace {

constexpr int32_t kFirstFreeColumn = 7; // aflvf1c

} // namespace

Attribute::Attribute(ZTUnknown *context, const aflData &row) : m_context(context) {
    m_row = row;
}

Attribute::Attribute(const Attribute &other)
    : ZTUnknown(other), m_context(other.m_context), m_fieldLanguages(other.m_fieldLanguages) {
    m_row = other.m_row;
    if (m_fieldTexts.CopyFrom(other.m_fieldTexts) != 0) {
        // Without its texts the copy evaluates again.
        m_fieldTexts.Clear();
        m_fieldLanguages.FreeBlock();
    }
}

ZTUnknown *Attribute::QueryInterface(int32_t id) {
    return BusinessObjectQuery(*this, kClassId, m_context, id);
}

void Attribute::SetData(const aflData &row) {
    m_row = row;
    m_fieldTexts.Clear();
    m_fieldLanguages.FreeBlock();
}

void Attribute::SetNumber(uint16_t number) {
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
    FormatFieldValue(text, m_row.aflfldc, type ? type->GetData().ftytyps : int16_t(0), 0, raw ? 0 : 1);
    return text;
}

ZTWString Attribute::GetFieldText(int32_t index, int32_t raw) const {
    if (index < 0 || index >= kFreeFields)
        return ZTWString();
    const ZTWString stored = m_row.GetWText(kFirstFreeColumn + index);
    const AttributeType *type = GetAttributeType();
    const FieldDef *definition = type ? type->GetFieldDef(index) : nullptr;
    if (!definition)
        return stored;
    ZTWString text;
    FormatFieldText(text, stored, *definition, 0, raw ? 0 : 1, 2);
    return text;
}

void Attribute::EvaluateField(ZTWString &text, ZTObject *context, const ZTObject &object, int32_t language,
                              int32_t option, int32_t field) {
    const int32_t at = m_fieldTexts.FindKey(field);
    if (at >= 0) {
        if (m_fieldLanguages.GetAt(at) == language) {
            text = *m_fieldTexts.GetTextAt(at);
            return;
        }
        DropEvaluatedField(field);
    }
    Evaluate(text, context, object, &language, option, field);
}

void Attribute::EvaluateFieldAnyLanguage(ZTWString &text, ZTObject *context, const ZTObject &object, int32_t option,
                                         int32_t field) {
    const int32_t at = m_fieldTexts.FindKey(field);
    if (at >= 0) {
        text = *m_fieldTexts.GetTextAt(at);
        return;
    }
    Evaluate(text, context, object, nullptr, option, field);
}

void Attribute::Evaluate(ZTWString &text, ZTObject *context, const ZTObject &object, const int32_t *language,
                         int32_t option, int32_t field) {
    text.Empty();
    if (const auto evaluate = GetFieldEvaluation().attribute)
        evaluate(text, context, language, option, object, GetKey(), field);
    // A text that cannot be kept is evaluated again next time.
    if (m_fieldTexts.Add(text, field) == 0 && m_fieldLanguages.Add(language ? *language : 0) != 0)
        LBArrayRemoveAt(m_fieldTexts, m_fieldTexts.GetCount() - 1);
}

void Attribute::DropEvaluatedField(int32_t field) {
    const int32_t at = m_fieldTexts.FindKey(field);
    if (at < 0)
        return;
    LBArrayRemoveAt(m_fieldTexts, at);
    m_fieldLanguages.RemoveAt(at);
}
