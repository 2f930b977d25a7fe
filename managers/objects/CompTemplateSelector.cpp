/*
 * Filters component templates by a chain of independent tests and sorts the accepted ones by name.
 * Match leaves at the first test that fails, and most filter values switch their test off when
 * they are 0 or empty. Compare casts without a check, so it relies on getting component templates
 * only.
 */
#include "managers/objects/CompTemplateSelector.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTSortAlgo.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "managers/objects/CompTemplate.h"
#include "managers/sql/SqlIdioms.h"

CompTemplateSelector::CompTemplateSelector(int32_t docTemplate, int32_t folder, int32_t templateKey,
                                           int32_t variantType)
    : m_docTemplate(docTemplate), m_folder(folder), m_templateKey(templateKey), m_variantType(variantType) {}

CompTemplateSelector::CompTemplateSelector(int32_t docTemplate, int32_t variantType, const ZTWString &name)
    : m_docTemplate(docTemplate), m_folder(0), m_templateKey(0), m_variantType(variantType), m_name(name) {}

int32_t CompTemplateSelector::Match(const ZTObject *obj) const {
    const auto *candidate = dynamic_cast<const CompTemplate *>(obj);
    if (!candidate)
        return 0;
    const kypData &row = candidate->GetData();
    if (m_docTemplate != 0 && row.kypvgbkeyi != m_docTemplate)
        return 0;
    if ((m_folder != 0 || m_exactFolder) && row.kypthikeyi != m_folder)
        return 0;
    if (m_templateKey != 0 && row.kypkeyi != m_templateKey)
        return 0;
    // Generic templates pass whatever variant type is wanted: with 5 asked for, rows with 0 and 5
    // pass and one with 7 fails.
    if (m_variantType != 0 && row.kypkvtkeyi != 0 && row.kypkvtkeyi != m_variantType)
        return 0;
    if (m_type != 0) {
        if (row.kyptyps != m_type)
            return 0;
        // The link filter sits inside the type test, so it has no effect while no type is set.
        if (m_type == 1 && ((m_linkFilter == 0 && row.kyplf1i != 0) || (m_linkFilter == 1 && row.kyplf1i == 0)))
            return 0;
    }
    // The conditional picks the test: -1 rejects rows that have a category, 0 rejects none, and
    // another value rejects rows with a different category.
    if (m_rasterCategory == -1 ? row.kyprakkeyi != 0 : m_rasterCategory != 0 && row.kyprakkeyi != m_rasterCategory)
        return 0;
    if (!m_includeDeleted && candidate->GetState() == 4)
        return 0;
    if (!m_name.IsEmpty() && m_name.Compare(row.kypbezc) != 0)
        return 0;
    return 1;
}

int32_t CompTemplateSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const kypData &x = static_cast<const CompTemplate *>(a)->GetData();
    const kypData &y = static_cast<const CompTemplate *>(b)->GetData();
    // Names may be equal, so the key decides between them and keeps the order definite.
    if (int32_t c = x.kypbezc.Compare(y.kypbezc))
        return c < 0 ? -1 : 1;
    return ZTSortAlgo::CompareValues(x.kypkeyi, y.kypkeyi);
}
