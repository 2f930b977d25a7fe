#include "managers/objects/GenericPropertyType.h"

#include "base/core/container/ZTKeyArr.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/FieldDef.h"

namespace generic_property_type {

constexpr int32_t kNameColumn = 5; // ptybezc

} // namespace generic_property_type

GenericPropertyType::GenericPropertyType(ZTUnknown *context, const ptyData &row) : m_context(context) {
    m_row = row;
    CompileFieldFormula(m_row.ptyppdc, m_formula);
}

GenericPropertyType::GenericPropertyType(const GenericPropertyType &other)
    : ZTUnknown(other), m_context(other.m_context) {
    m_row = other.m_row;
    m_formula.CopyFrom(other.m_formula);
}

ZTWString GenericPropertyType::GetTranslatedName(int32_t language) const {
    return TranslatedColumn(m_context, m_row, generic_property_type::kNameColumn, language);
}

mnuKeyObj GenericPropertyType::GetMenuKey() const {
    return mnuKeyObj(m_row.ptymnukeys);
}

int32_t ListPropertyTypes(const CatalogType *type, const ZTKeyArr &keys, int32_t language, int32_t sort,
                          LBArray2 &list) {
    list.Clear();
    int32_t rc = 0;
    for (int32_t i = 0; type && rc == 0 && i < keys.GetCount(); ++i)
        if (const GenericPropertyType *property = type->FindPropertyType(ptyKeyObj(keys.GetAt(i))))
            rc = list.Add(property->GetTranslatedName(language), keys.GetAt(i));
    if (rc == 0 && sort)
        rc = list.SortByText(1);
    if (rc != 0)
        list.Clear();
    return rc;
}
