#include "managers/values/CatalogueObjectSelectors.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/pvgData.h"
#include "datamodel/plfData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"

namespace catalogue_object_selectors {

constexpr int16_t kDocumentTemplateMaster = 1;
constexpr int16_t kComponentTemplateMaster = 3;

// -1 takes no part; 0 or another value must be the object's own, which is never 0.
bool SetAndEqual(int32_t criterion, int32_t value) {
    return criterion == -1 || (criterion != 0 && criterion == value);
}

// Whether the object's key list holds a key equal to the logo key; entries that are no key
// record are passed over, and nothing beyond the list's count is read.
bool ListHolds(const ZTObjArr *list, const lgoKeyObj &key) {
    if (!list)
        return false;
    const ZTDataSetKeyComparator byKey;
    for (int32_t i = 0, n = list->GetCount(); i < n; ++i) {
        const auto *entry = dynamic_cast<const ZTDataSet2 *>(list->GetAt(i));
        if (entry && byKey.Compare(entry, &key) == 0)
            return true;
    }
    return false;
}

} // namespace catalogue_object_selectors

using namespace catalogue_object_selectors;

// --- PlhTemplateSelector

PlhTemplateSelector::PlhTemplateSelector(const ZTDataSet2 &docTemplate) : m_template(FirstKeyValue(docTemplate)) {}

PlhTemplateSelector::PlhTemplateSelector(const ZTDataSet2 &docTemplate, const kvtKeyObj &variantType)
    : m_template(FirstKeyValue(docTemplate)), m_variantType(variantType.kvtkeyi) {}

int32_t PlhTemplateSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}

int32_t PlhTemplateSelector::Match(const ZTObject *obj) const {
    const pvgData *row = SelectedRowOf<pvgData>(obj);
    return row && (m_template == -1 || m_template == row->pvgvgbkeyi) &&
           (m_variantType == -1 || (row->pvgkvtkeyi != 0 && row->pvgkvtkeyi == m_variantType)) &&
           IsSelectedLive(obj, includeDeleted);
}

// --- PlhFormatSelector

PlhFormatSelector::PlhFormatSelector(const kypKeyObj &componentTemplate)
    : m_componentTemplate(componentTemplate.kypkeyi) {}

PlhFormatSelector::PlhFormatSelector(const vgbKeyObj &docTemplate) : m_template(docTemplate.vgbkeyi) {}

int32_t PlhFormatSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}

int32_t PlhFormatSelector::Match(const ZTObject *obj) const {
    const plfData *row = SelectedRowOf<plfData>(obj);
    if (!row)
        return 0;
    const int32_t docTemplate = row->plfmtys == kDocumentTemplateMaster ? row->plfmaskeyi : 0;
    const int32_t componentTemplate = row->plfmtys == kComponentTemplateMaster ? row->plfmaskeyi : 0;
    return SetAndEqual(m_template, docTemplate) && SetAndEqual(m_componentTemplate, componentTemplate) &&
           IsSelectedLive(obj, includeDeleted);
}

// --- WorkflowObjectStatusSelector

WorkflowObjectStatusSelector::WorkflowObjectStatusSelector(const wobKeyObj &workflowObject)
    : m_object(workflowObject.wobkeyi) {}

int32_t WorkflowObjectStatusSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const wfsData *ra = SelectedRowOf<wfsData>(a);
    const wfsData *rb = SelectedRowOf<wfsData>(b);
    if (!ra || !rb || ra->wfsstakeys == rb->wfsstakeys)
        return 0;
    return ra->wfsstakeys < rb->wfsstakeys ? -1 : 1;
}

int32_t WorkflowObjectStatusSelector::Match(const ZTObject *obj) const {
    const wfsData *row = SelectedRowOf<wfsData>(obj);
    return row && AnyOrEqual(m_object, row->wfswobkeyi) && (status == 0 || status == row->wfsstakeys);
}

// --- LLogoSelector

LLogoSelector::LLogoSelector(const ktyKeyObj &catalogType, const lgoKeyObj &logo)
    : m_catalogType(catalogType.ktykeyi), m_logo(logo.lgokeyi) {}

LLogoSelector::LLogoSelector(const ktyKeyObj &catalogType, const TextCriterion &filter)
    : m_catalogType(catalogType.ktykeyi), m_logo(0), m_filter(filter) {}

int32_t LLogoSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}

int32_t LLogoSelector::Match(const ZTObject *obj) const {
    const lgoData *row = SelectedRowOf<lgoData>(obj);
    if (!row || !AnyOrEqual(m_catalogType, row->lgoktykeyi))
        return 0;
    if (clusterKeys.GetCount() > 0 && clusterKeys.Find(row->lgocltkeyi) < 0)
        return 0;
    if (m_logo != 0 || rootFlag) {
        const auto *selectable = dynamic_cast<const SelectableObject *>(obj);
        const ZTObjArr *list = selectable ? selectable->SelectedKeyList() : nullptr;
        const bool listed = list && list->GetCount() > 0;
        if ((m_logo != 0 || listed) && !ListHolds(list, lgoKeyObj(m_logo)))
            return 0;
    }
    if (!IsSelectedLive(obj, includeDeleted))
        return 0;
    return !m_filter.IsOn() || m_filter.Matches(row->lgobezc);
}

// --- LogoVariantSelector

LogoVariantSelector::LogoVariantSelector(const ktyKeyObj &catalogType, const lgoKeyObj &logo, const lvaKeyObj &variant,
                                         const kvtKeyObj &variantType)
    : m_catalogType(catalogType.ktykeyi), m_logo(logo.lgokeyi), m_variant(variant.lvakeyi),
      m_variantType(variantType.kvtkeyi) {}

LogoVariantSelector::LogoVariantSelector(const ktyKeyObj &catalogType, const TextCriterion &filter)
    : m_catalogType(catalogType.ktykeyi), m_filter(filter) {}

int32_t LogoVariantSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}

int32_t LogoVariantSelector::Match(const ZTObject *obj) const {
    const lvaData *row = SelectedRowOf<lvaData>(obj);
    if (!row)
        return 0;
    if (m_catalogType != 0) {
        const auto *selectable = dynamic_cast<const SelectableObject *>(obj);
        const lgoData *logo = selectable ? SelectedRowOf<lgoData>(selectable->SelectedOwner()) : nullptr;
        if (!logo || logo->lgoktykeyi != m_catalogType)
            return 0;
    }
    if (!AnyOrEqual(m_logo, row->lvalgokeyi))
        return 0;
    if (m_variantType != 0 && row->lvakvtkeyi != 0 && row->lvakvtkeyi != m_variantType)
        return 0;
    if (!AnyOrEqual(m_variant, obj->HashValue()) || !IsSelectedLive(obj, includeDeleted))
        return 0;
    return !m_filter.IsOn() || m_filter.Matches(row->lvabezc);
}
