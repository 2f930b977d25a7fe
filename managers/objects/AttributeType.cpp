#include "managers/objects/AttributeType.h"

#include "base/core/string/ZTCodePage.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/NumberTexts.h"

namespace {

constexpr int16_t kAttributeTypeKind = 4;

} // namespace

AttributeType::AttributeType(ZTUnknown *context, const ftyData &row) : m_context(context), m_fields(kValueFields) {
    m_row = row;
    ResetFieldDefs();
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
        row.fdffldc.Format(u"aflvf%dc", int(n));
        row.fdflens = 200;
        if (int32_t rc = m_fields.SetAt(row, -1, m_context))
            return rc;
    }
    return 0;
}

int32_t AttributeType::AddFieldDef(const fdfData &row) {
    if (row.fdfmtys != kAttributeTypeKind || row.fdfobjkeyi != m_row.ftykeyi)
        return 0;
    const ZTString name = ZTWideToString(row.fdffldc, 0);
    const int32_t index = ReadDecimalLong(name.Mid(5)) - 1;
    const ZTString family = name.Mid(0, 5);
    if (family.Compare("aflvf") != 0 && family.Compare("ftyvf") != 0)
        return 0;
    if (index < 0 || index >= kValueFields)
        return 0;
    fdfData copy(row);
    copy.fdfscos = m_row.ftyscos;
    return m_fields.SetAt(copy, index, m_context);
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
