// Selectors over the placeholder templates (pvg) and formats (plf), the logos (lgo) and logo
// variants (lva), and the statuses of workflow objects (wfs) that the managers keep in their
// object stores. The logo selectors also filter by name.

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
#include "managers/values/LLogoSelector.h"
#include "managers/values/PlhFormatSelector.h"
#include "managers/values/SelectableObject.h"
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
