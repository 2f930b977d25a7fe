/*
 * Selects logo variants by testing the row's own keys, the logo that owns the variant and a text
 * filter. Each test can only reject, so a variant must pass every criterion in use.
 */
#include "managers/values/LogoVariantSelector.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

LogoVariantSelector::LogoVariantSelector(const ktyKeyObj &catalogType, const lgoKeyObj &logo, const lvaKeyObj &variant,
                                         const kvtKeyObj &variantType)
    : m_catalogType(catalogType.ktykeyi), m_logo(logo.lgokeyi), m_variant(variant.lvakeyi),
      m_variantType(variantType.kvtkeyi) {}

// Logo, variant and variant type keep their 0 defaults, so only catalogue type and text narrow the
// match.
LogoVariantSelector::LogoVariantSelector(const ktyKeyObj &catalogType, const TextCriterion &filter)
    : m_catalogType(catalogType.ktykeyi), m_filter(filter) {}

int32_t LogoVariantSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}

int32_t LogoVariantSelector::Match(const ZTObject *obj) const {
    const lvaData *row = SelectedRowOf<lvaData>(obj);
    if (!row)
        return 0;
    // The catalogue type is read from the logo row of the variant's owner. With this criterion
    // set, a variant whose owner gives no logo row is rejected.
    if (m_catalogType != 0) {
        const auto *selectable = dynamic_cast<const SelectableObject *>(obj);
        const lgoData *logo = selectable ? SelectedRowOf<lgoData>(selectable->SelectedOwner()) : nullptr;
        if (!logo || logo->lgoktykeyi != m_catalogType)
            return 0;
    }
    if (!AnyOrEqual(m_logo, row->lvalgokeyi))
        return 0;
    // With criterion 5, rows of type 5 and 0 pass and a row of type 3 fails.
    if (m_variantType != 0 && row->lvakvtkeyi != 0 && row->lvakvtkeyi != m_variantType)
        return 0;
    if (!AnyOrEqual(m_variant, obj->HashValue()) || !IsSelectedLive(obj, includeDeleted))
        return 0;
    return !m_filter.IsOn() || m_filter.Matches(row->lvabezc);
}
