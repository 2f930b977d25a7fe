/*
 * Holds an fty row, its compiled formula and the definitions of its five value fields. The
 * definitions start as defaults made from the type's key; AddFieldDef then lays stored fdf rows
 * over them one at a time, and copying a type repeats these two steps. Names are asked of the
 * language manager under the type's key and a column name, with the name in the row or definition
 * as the default.
 */
#include "managers/objects/AttributeType.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/objects/NumberTexts.h"
#include "managers/values/SelectableObject.h"

namespace {

constexpr int16_t kAttributeTypeKind = 4;
// The translations of value field n are kept under the name of fty column n + 7.
constexpr int32_t kFieldNameColumn = 7;
constexpr int32_t kNameColumn = 6; // ftybezc

} // namespace

AttributeType::AttributeType(ZTUnknown *context, const ftyData &row) : m_context(context), m_fields(kValueFields) {
    m_row = row;
    // The row has to be set before this call, because each default definition takes its object key
    // from m_row.
    ZTDiscard(ResetFieldDefs(), "a constructor has no result; a field left without its default shows as undefined");
    CompileFieldFormula(m_row.ftyppdc, m_formula);
}

AttributeType::AttributeType(const AttributeType &other)
    : ZTUnknown(other), SelectableObject(), m_context(other.m_context), m_fields(kValueFields) {
    m_row = other.m_row;
    ZTDiscard(ResetFieldDefs(), "a constructor has no result; a field left without its default shows as undefined");
    m_formula.CopyFrom(other.m_formula);
    for (int32_t i = 0; i < other.m_fields.GetCount(); ++i)
        if (const FieldDef *definition = other.m_fields.GetDef(i); definition && definition->IsDefined())
            ZTDiscard(m_fields.SetAt(definition->GetData(), 1, i, nullptr),
                      "a constructor has no result; a field not copied shows as undefined");
}

ZTUnknown *AttributeType::QueryInterface(int32_t id) {
    return QueryValueInterface(*this, kClassId, m_context, id);
}

int32_t AttributeType::ResetFieldDefs() {
    m_fields.DeleteAll(0);
    for (int32_t n = 1; n <= kValueFields; ++n) {
        fdfData row;
        row.fdfobjkeyi = m_row.ftykeyi;
        row.fdfmtys = kAttributeTypeKind;
        // Gives the names aflvf1c to aflvf5c for n 1 to 5.
        row.fdffldc.Format(u"aflvf%dc", int(n));
        row.fdflens = 200;
        if (int32_t rc = m_fields.SetAt(row, 1, -1, m_context))
            return rc;
    }
    m_fields.RecountUsed();
    return 0;
}

int32_t AttributeType::AddFieldDef(const fdfData &row) {
    // A row of another kind or type counts as success, so a caller can offer rows without sorting
    // them first.
    if (row.fdfmtys != kAttributeTypeKind || row.fdfobjkeyi != m_row.ftykeyi)
        return 0;
    const ZTString name = ZTWideToString(row.fdffldc, 0);
    // 64-bit, so that the lowest number read does not wrap when the index is made.
    const int64_t index = int64_t(ReadDecimalLong(name.Mid(5))) - 1;
    // For "aflvf3c" the first five characters give the family "aflvf" and the rest is read as 3,
    // which makes index 2. A name without a number above 0 ends below index 0 and is ignored.
    const ZTString family = name.Mid(0, 5);
    if (family.Compare("aflvf") != 0 && family.Compare("ftyvf") != 0)
        return 0;
    if (index < 0 || index >= kValueFields)
        return 0;
    // The caller's row is const, so the type's scope is put into a copy.
    fdfData copy(row);
    copy.fdfscos = m_row.ftyscos;
    return m_fields.SetAt(copy, 1, int32_t(index), nullptr);
}

ZTWString AttributeType::GetName(int32_t language, int32_t useAlternative) const {
    return LanguageMgr(m_context).GetTranslation(m_row.ftykeyi, ZTStringToWide(m_row.ColumnName(kNameColumn), 0),
                                                 language, m_row.ftybezc, useAlternative);
}

ZTWString AttributeType::GetFieldName(int32_t index, int32_t language, int32_t useAlternative) const {
    const FieldDef *definition = GetFieldDef(index);
    if (!definition)
        return ZTWString();
    // Index 2 asks for the name of fty column 9. The index test above must come first, since any
    // other index would name a column that belongs to no value field.
    return LanguageMgr(m_context).GetTranslation(m_row.ftykeyi,
                                                 ZTStringToWide(m_row.ColumnName(index + kFieldNameColumn), 0),
                                                 language, definition->GetName(), useAlternative);
}

int16_t AttributeType::GetGroup(int32_t index) const {
    switch (index) {
    case 0:
        return m_row.ftyfg1s;
    case 1:
        return m_row.ftyfg2s;
    case 2:
        return m_row.ftyfg3s;
    case 3:
        return m_row.ftyfg4s;
    case 4:
        return m_row.ftyfg5s;
    default:
        return 0;
    }
}
