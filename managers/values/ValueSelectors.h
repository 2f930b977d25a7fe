// Selectors over the object stores of the data model: each picks the objects of one kind by key
// criteria (0 means any unless a class says otherwise) and orders them, mostly by hash, that
// is by key. A selector lives on the stack for one call of ObjectMgrImpl::Select or AnyMatches.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/grdData.h"
#include "datamodel/katData.h"
#include "datamodel/rszData.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

class hirKeyObj;
class thrKeyObj;

// Order by hash: -1, 0 or 1 by the sign of hash(a) - hash(b).
int32_t CompareObjectsByHash(const ZTObject *a, const ZTObject *b);
// The difference of two 32-bit values where it fits in 32 bits, else its sign, so that a
// "raw difference" order never turns over.
int32_t ClampedDifference(int32_t a, int32_t b);
// The object's change state says it is deleted (4).
bool IsSelectedDeleted(const ZTObject *obj);
// The value of the object's change state; 0 for an object without one.
int32_t SelectedStateValue(const ZTObject *obj);
// Deleted objects (state 4) take part only when the selector includes them.
bool IsSelectedLive(const ZTObject *obj, int32_t includeDeleted);
// A key criterion of 0 takes no part; any other must equal the value.
bool AnyOrEqual(int32_t criterion, int32_t value);
// -1, 0 or 1 by the sign of a difference.
int32_t SignOf(int64_t difference);
// The object stored under the key in the store the object's own context gives for the id;
// null when there is no such store or object. The store keeps what it holds.
const ZTObject *FindInContextStore(const ZTObject *obj, int32_t storeId, const ZTObject &key);
// The first column of a key record as a 32-bit key value; 0 when it holds none.
int32_t FirstKeyValue(const ZTDataSet2 &key);

// The base of the selectors that order by hash, that is by key.
class HashOrderedSelector : public ZTSelector2 {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override { return CompareObjectsByHash(a, b); }
};

// Objects whose row holds the catalog type key in one column (0: any), by hash.
template <class Row, int32_t Row::*Column> class CatalogTypeKeySelector : public HashOrderedSelector {
public:
    explicit CatalogTypeKeySelector(int32_t catalogTypeKey) : m_catalogTypeKey(catalogTypeKey) {}
    int32_t Match(const ZTObject *obj) const override {
        const Row *row = SelectedRowOf<Row>(obj);
        return row && (m_catalogTypeKey == 0 || row->*Column == m_catalogTypeKey);
    }

private:
    int32_t m_catalogTypeKey;
};

// The same, leaving out deleted objects unless asked for them.
template <class Row, int32_t Row::*Column>
class LiveCatalogTypeKeySelector : public CatalogTypeKeySelector<Row, Column> {
public:
    using CatalogTypeKeySelector<Row, Column>::CatalogTypeKeySelector;
    int32_t Match(const ZTObject *obj) const override {
        return (includeDeleted || !IsSelectedDeleted(obj)) && CatalogTypeKeySelector<Row, Column>::Match(obj);
    }

    int32_t includeDeleted = 0;
};

// Page areas (srf) of one component in one variant that meet a page range.
class ComponentAreaSelector : public ZTSelector2 {
public:
    ComponentAreaSelector(int32_t variantKey, int32_t componentKey, int32_t firstPage, int32_t lastPage);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_variantKey;
    int32_t m_componentKey;
    int32_t m_firstPage;
    int32_t m_lastPage;
};

// Shares (spz) of component areas that belong to elements.
class ComponentAreaShareSelector : public ZTSelector2 {
public:
    ComponentAreaShareSelector(int32_t areaKey, int32_t variantKey, int32_t componentKey, int32_t elementKey);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_areaKey;
    int32_t m_variantKey;
    int32_t m_componentKey;
    int32_t m_elementKey;
};

// Workflow rows (wob) of one object.
class WorkflowObjectSelector : public ZTSelector2 {
public:
    WorkflowObjectSelector(int32_t objectKey, int32_t variantKey, int16_t objectType);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t ownKey = 0;
    int16_t status = 0;

private:
    int32_t m_objectKey;
    int32_t m_variantKey;
    int16_t m_objectType;
};

// Nodes (thr) of a hierarchy, or the children of a node; without all levels only the direct
// children of the given parent (of none: the top nodes).
class ThreadingTreeSelector : public HashOrderedSelector {
public:
    static constexpr int32_t kThreadingTreeClassId = 4591;

    ThreadingTreeSelector(const hirKeyObj &hierarchy, int32_t allLevels);
    ThreadingTreeSelector(const thrKeyObj &parent, int32_t allLevels);
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_hierarchyKey = 0;
    int32_t m_parentKey = 0;
    int32_t m_allLevels;
};

// Document template definitions (tvd) of a template and variant type.
class DocTemplateDefSelector : public HashOrderedSelector {
public:
    DocTemplateDefSelector(int32_t templateKey, int32_t variantTypeKey);
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_templateKey;
    int32_t m_variantTypeKey;
};

// Catalog variants (kav) of a catalog and variant type.
class CatalogVariantSelector : public HashOrderedSelector {
public:
    CatalogVariantSelector(int32_t catalogKey, int32_t variantTypeKey);
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_catalogKey;
    int32_t m_variantTypeKey;
};

// Catalogs (kat) of a catalog type.
class CatalogSelector : public CatalogTypeKeySelector<katData, &katData::katktykeyi> {
public:
    using CatalogTypeKeySelector::CatalogTypeKeySelector;
};

// Catalog variants that fall into any one of several scopes: all, a catalog, a variant type,
// one variant, the catalogs of a group or of a cluster. A 0 criterion names no scope.
class CatalogVariantScopeSelector : public ZTSelector2 {
public:
    static constexpr int32_t kCatalogVariantClassId = 4504;
    static constexpr int32_t kCatalogStoreId = 4634;

    CatalogVariantScopeSelector(int32_t variantKey, int32_t catalogKey, int32_t variantTypeKey, int32_t groupKey,
                                int32_t clusterKey, int32_t all);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_variantKey;
    int32_t m_catalogKey;
    int32_t m_variantTypeKey;
    int32_t m_groupKey;
    int32_t m_clusterKey;
    int32_t m_all;
};

// Page grids (grd) of a catalog type.
class GridSelector : public LiveCatalogTypeKeySelector<grdData, &grdData::grdktykeyi> {
public:
    using LiveCatalogTypeKeySelector::LiveCatalogTypeKeySelector;
};

// Attribute types (fty) of a catalog type, optionally of one exact name.
class AttributeTypeSelector : public ZTSelector2 {
public:
    static constexpr int32_t kOrderByName = 6;

    explicit AttributeTypeSelector(int32_t catalogTypeKey);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t orderColumn = 0;
    ZTWString name;

private:
    int32_t m_catalogTypeKey;
};

// Article types (aty) of a catalog type, of every level or under one parent (0: top level).
class ArticleTypeSelector : public HashOrderedSelector {
public:
    static constexpr int32_t kAnyParent = -1;

    explicit ArticleTypeSelector(int32_t catalogTypeKey);
    ArticleTypeSelector(int32_t catalogTypeKey, int32_t parentTypeKey);
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_catalogTypeKey;
    int32_t m_parentTypeKey;
};

// Element types (ety) of a catalog type.
class ElementTypeSelector : public CatalogTypeKeySelector<etyData, &etyData::etyktykeyi> {
public:
    using CatalogTypeKeySelector::CatalogTypeKeySelector;
};

// Catalog variant types (kvt) of a catalog type and cluster, or of a list of clusters.
class CatalogVariantTypeSelector : public HashOrderedSelector {
public:
    explicit CatalogVariantTypeSelector(int32_t catalogTypeKey);
    CatalogVariantTypeSelector(int32_t catalogTypeKey, int32_t clusterKey);
    int32_t Match(const ZTObject *obj) const override;

    ZTKeyArr clusterKeys;

private:
    int32_t m_catalogTypeKey;
    int32_t m_clusterKey = 0;
};

// Clusters (clt) of a catalog type.
class ClusterSelector : public CatalogTypeKeySelector<cltData, &cltData::cltktykeyi> {
public:
    using CatalogTypeKeySelector::CatalogTypeKeySelector;
};

// Every catalog type (kty).
class CatalogTypeSelector : public HashOrderedSelector {
public:
    int32_t Match(const ZTObject *obj) const override;
};

// Raster sizes (rsz) of a catalog type.
class RasterSizeSelector : public LiveCatalogTypeKeySelector<rszData, &rszData::rszktykeyi> {
public:
    using LiveCatalogTypeKeySelector::LiveCatalogTypeKeySelector;
};

// Automation job settings (jse) of one job type (0: all), ordered by type and name.
class AutomatJobSettingSelector : public ZTSelector2 {
public:
    explicit AutomatJobSettingSelector(int16_t jobType);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

private:
    int16_t m_jobType;
};
