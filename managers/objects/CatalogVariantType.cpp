#include "managers/objects/CatalogVariantType.h"
#include "managers/objects/GenericPropertyType.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/io/expr/ZTParser2.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/LanguageMgr.h"

namespace catalog_variant_type {

// Column indexes of the name columns.
constexpr int32_t kVariantTypeNameColumn = 4; // kvtbezc
constexpr int32_t kPropertyNameColumn = 5;    // ptybezc

ZTWString Translated(ZTUnknown *context, const ZTDataSet2 &row, int32_t column, int32_t language) {
    LanguageMgr languages(context);
    ZTWString text;
    languages.GetRecordTranslationAlt(text, row, column, language, 0);
    return text;
}

} // namespace catalog_variant_type

ZTWString CatalogVariantType::GetTranslatedName(int32_t language) const {
    return catalog_variant_type::Translated(m_context, m_row, catalog_variant_type::kVariantTypeNameColumn, language);
}

GenericPropertyType::GenericPropertyType(ZTUnknown *context, const ptyData &row) : m_context(context) {
    m_row = row;
    if (m_row.ptyppdc.IsEmpty())
        return;
    ZTParser2 parser;
    if (parser.SetText(m_row.ptyppdc) != 0 || parser.Parse(m_formula) != 0)
        m_formula.Clear();
}

GenericPropertyType::GenericPropertyType(const GenericPropertyType &other)
    : ZTUnknown(other), m_context(other.m_context) {
    m_row = other.m_row;
    m_formula.CopyFrom(other.m_formula);
}

ZTWString GenericPropertyType::GetTranslatedName(int32_t language) const {
    return catalog_variant_type::Translated(m_context, m_row, catalog_variant_type::kPropertyNameColumn, language);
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
