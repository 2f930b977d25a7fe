#include "managers/values/ValueSelectors.h"

#include "datamodel/atyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/hirData.h"
#include "datamodel/jseData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/spzData.h"
#include "datamodel/srfData.h"
#include "datamodel/thrData.h"
#include "datamodel/tvdData.h"
#include "datamodel/wobData.h"
#include "managers/impl/IObjectMgr.h"
#include "managers/values/AutomatJobSettingSelector.h"
#include "managers/values/CatalogVariantScopeSelector.h"
#include "managers/values/ComponentAreaShareSelector.h"
#include "managers/values/SelectableObject.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObjectSelector.h"

#include <limits>

namespace value_selectors {

constexpr int32_t kDeleted = 4;

bool ShortHolds(int16_t criterion, int16_t column) {
    return criterion == 0 || criterion == column;
}

int32_t CompareValues(int32_t a, int32_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

int32_t LinkKeyOf(const ZTObject *obj) {
    const auto *selectable = dynamic_cast<const SelectableObject *>(obj);
    return selectable ? selectable->SelectedLinkKey() : 0;
}

// The row of the catalog that the variant's object model holds in its catalog store, null
// when it holds none; the lookup goes through the variant's own context.
const katData *HeldCatalogRow(const ZTObject *variant, int32_t catalogKey) {
    if (catalogKey == 0)
        return nullptr;
    return SelectedRowOf<katData>(
        FindInContextStore(variant, CatalogVariantScopeSelector::kCatalogStoreId, katKeyObj(catalogKey)));
}

} // namespace value_selectors

using namespace value_selectors;

int32_t CompareObjectsByHash(const ZTObject *a, const ZTObject *b) {
    if (!a || !b)
        return 0;
    return CompareValues(a->Hash(), b->Hash());
}

bool IsSelectedDeleted(const ZTObject *obj) {
    const auto *selectable = dynamic_cast<const SelectableObject *>(obj);
    const ZTState *state = selectable ? selectable->SelectedState() : nullptr;
    return state && state->GetState() == kDeleted;
}

bool IsSelectedLive(const ZTObject *obj, int32_t includeDeleted) {
    return includeDeleted || SelectedStateValue(obj) != kDeleted;
}

bool AnyOrEqual(int32_t criterion, int32_t value) {
    return criterion == 0 || criterion == value;
}

int32_t SignOf(int64_t difference) {
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

int32_t SelectedStateValue(const ZTObject *obj) {
    const auto *selectable = dynamic_cast<const SelectableObject *>(obj);
    const ZTState *state = selectable ? selectable->SelectedState() : nullptr;
    return state ? state->GetState() : 0;
}

const ZTObject *FindInContextStore(const ZTObject *obj, int32_t storeId, const ZTObject &key) {
    auto *unknown = dynamic_cast<ZTUnknown *>(const_cast<ZTObject *>(obj));
    if (!unknown)
        return nullptr;
    ZTUnknown *found = unknown->QueryInterface(storeId);
    if (!found)
        return nullptr;
    const ZTObject *held = nullptr;
    if (auto *store = dynamic_cast<IObjectMgr *>(found))
        held = store->Find(key);
    // The store keeps the object; only the lookup's reference is given back.
    found->Release();
    return held;
}

int32_t FirstKeyValue(const ZTDataSet2 &key) {
    const void *address = key.ColumnCount() > 0 ? key.ColumnAddress(0) : nullptr;
    if (!address)
        return 0;
    switch (key.ColumnType(0)) {
    case 1:
        return *static_cast<const int16_t *>(address);
    case 2:
        return *static_cast<const int32_t *>(address);
    default:
        return 0;
    }
}

int32_t ClampedDifference(int32_t a, int32_t b) {
    const int64_t difference = int64_t{a} - int64_t{b};
    if (difference > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (difference < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(difference);
}

// --- ComponentAreaShareSelector

ComponentAreaShareSelector::ComponentAreaShareSelector(int32_t areaKey, int32_t variantKey, int32_t componentKey,
                                                       int32_t elementKey)
    : m_areaKey(areaKey), m_variantKey(variantKey), m_componentKey(componentKey), m_elementKey(elementKey) {}

int32_t ComponentAreaShareSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const spzData *ra = SelectedRowOf<spzData>(a);
    const spzData *rb = SelectedRowOf<spzData>(b);
    if (!ra || !rb)
        return 0;
    if (int32_t d = ClampedDifference(ra->spzsrfkeyi, rb->spzsrfkeyi))
        return d;
    if (int32_t d = ClampedDifference(LinkKeyOf(a), LinkKeyOf(b)))
        return d;
    return ClampedDifference(ra->spzprokeyi, rb->spzprokeyi);
}

int32_t ComponentAreaShareSelector::Match(const ZTObject *obj) const {
    const spzData *row = SelectedRowOf<spzData>(obj);
    if (!row)
        return 0;
    return AnyOrEqual(m_areaKey, row->spzsrfkeyi) && AnyOrEqual(m_variantKey, row->spzkavkeyi) &&
           AnyOrEqual(m_componentKey, LinkKeyOf(obj)) && AnyOrEqual(m_elementKey, row->spzprokeyi);
}

// --- WorkflowObjectSelector

WorkflowObjectSelector::WorkflowObjectSelector(int32_t objectKey, int32_t variantKey, int16_t objectType)
    : m_objectKey(objectKey), m_variantKey(variantKey), m_objectType(objectType) {}

int32_t WorkflowObjectSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const wobData *ra = SelectedRowOf<wobData>(a);
    const wobData *rb = SelectedRowOf<wobData>(b);
    if (!ra || !rb)
        return 0;
    return CompareValues(ra->wobstakeys, rb->wobstakeys);
}

int32_t WorkflowObjectSelector::Match(const ZTObject *obj) const {
    const wobData *row = SelectedRowOf<wobData>(obj);
    if (!row)
        return 0;
    // Object keys are numbered per table, so a document and an element may share one: the
    // object type keeps their workflow rows apart.
    return AnyOrEqual(ownKey, row->wobkeyi) && AnyOrEqual(m_variantKey, row->wobvarkeyi) &&
           ShortHolds(status, row->wobstakeys) && AnyOrEqual(m_objectKey, row->wobobjkeyi) &&
           ShortHolds(m_objectType, row->wobtyps);
}

// --- CatalogVariantScopeSelector

CatalogVariantScopeSelector::CatalogVariantScopeSelector(int32_t variantKey, int32_t catalogKey, int32_t variantTypeKey,
                                                         int32_t groupKey, int32_t clusterKey, int32_t all)
    : m_variantKey(variantKey), m_catalogKey(catalogKey), m_variantTypeKey(variantTypeKey), m_groupKey(groupKey),
      m_clusterKey(clusterKey), m_all(all) {}

int32_t CatalogVariantScopeSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    if (!a || !b)
        return 0;
    if (a->GetClassId() == kCatalogVariantClassId && b->GetClassId() == kCatalogVariantClassId)
        return CompareObjectsByHash(a, b);
    return a->Compare(*b);
}

int32_t CatalogVariantScopeSelector::Match(const ZTObject *obj) const {
    if (!obj || obj->GetClassId() != kCatalogVariantClassId)
        return 0;
    const kavData *row = SelectedRowOf<kavData>(obj);
    if (!row)
        return 0;
    // Any one scope suffices. A 0 criterion names no scope: a variant without a variant type
    // holds 0 in kavkvtkeyi and must not fall into every scope for that.
    if (m_all || (m_catalogKey != 0 && row->kavkatkeyi == m_catalogKey) ||
        (m_variantTypeKey != 0 && row->kavkvtkeyi == m_variantTypeKey) ||
        (m_variantKey != 0 && obj->Hash() == m_variantKey))
        return 1;
    if (m_groupKey == 0 && m_clusterKey == 0)
        return 0;
    const katData *catalog = HeldCatalogRow(obj, row->kavkatkeyi);
    if (!catalog)
        return 0;
    return (m_groupKey != 0 && catalog->katsaikeyi == m_groupKey) ||
           (m_clusterKey != 0 && catalog->katcltkeyi == m_clusterKey);
}

// --- AutomatJobSettingSelector

AutomatJobSettingSelector::AutomatJobSettingSelector(int16_t jobType) : m_jobType(jobType) {}

int32_t AutomatJobSettingSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const jseData *ra = SelectedRowOf<jseData>(a);
    const jseData *rb = SelectedRowOf<jseData>(b);
    if (!ra || !rb)
        return 0;
    if (ra->jsetyps != rb->jsetyps)
        return ra->jsetyps < rb->jsetyps ? -1 : 1;
    return SignOf(ra->jsebezc.Compare(rb->jsebezc));
}

int32_t AutomatJobSettingSelector::Match(const ZTObject *obj) const {
    const jseData *row = SelectedRowOf<jseData>(obj);
    return row && ShortHolds(m_jobType, row->jsetyps);
}
