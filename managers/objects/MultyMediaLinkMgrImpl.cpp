#include "managers/objects/MultyMediaLinkMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/proData.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "managers/objects/OverlayLinkSelector.h"
#include "managers/objects/RasterCategory.h"
#include "managers/objects/RasterCategorySelector.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientLovMgr.h"
#include "managers/proxies/ClientMlkMgr.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/OverlayLink.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace multy_media_link_mgr {

constexpr int32_t kLinkStore = 4697;
constexpr int32_t kOverlayStore = 4702;
constexpr int32_t kCategoryStore = 4661;

// How often the element's loaded objects (of the variant, 0: of every variant) are referenced;
// 0xE0051 when none is loaded.
int32_t ElementReferences(ZTUnknown *context, int32_t element, int32_t variant, int32_t &count) {
    count = 0;
    ClientElementMgr elements(context);
    ZTObjArr keys;
    if (const int32_t rc = elements.SelectElements(ElementSelector(element, variant), keys, 0))
        return rc;
    if (keys.GetCount() == 0)
        return VESKNGERR_PRO_NOTFOUND;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const Element *found = elements.FindElement(*static_cast<const proKeyObj *>(keys.GetAt(i)), 1))
            count += found->GetCount();
    return 0;
}

mlkKeyObj KeyOf(const mlkData &row) {
    return mlkKeyObj(row.mlkprokeyi, row.mlkkavkeyi, row.mlkbldkeyi, row.mlktyps);
}

lovKeyObj KeyOf(const lovData &row) {
    return lovKeyObj(row.lovkeyi);
}

// Inserts a copy of the row through the table's manager and stores a new link made from it,
// referenced as often as its element objects. Row and object go together: without a
// transaction of the caller's, a link that cannot be stored takes its row back with it.
template <class Link, class Table, class Row, class Key>
int32_t Create(ZTUnknown *context, int32_t store, const Row &row, int32_t element, int32_t variant, Key *out) {
    if (out)
        out->Clear();
    int32_t references = 0;
    if (const int32_t rc = ElementReferences(context, element, variant, references))
        return rc;
    SqlTransaction transaction(GetSessionSQLAccess(context));
    int32_t rc = transaction.Begin();
    Row inserted;
    inserted = row;
    Link *link = nullptr;
    if (rc == 0)
        rc = Table(context).InsertChecked(inserted);
    if (rc == 0) {
        link = new Link(context, inserted);
        if (!link)
            rc = ZTErr::ALLOCERR;
        else if ((rc = ObjectMgr(context, store).Add(KeyOf(inserted), link)) != 0) {
            delete link;
            link = nullptr;
        }
    }
    rc = transaction.End(rc);
    if (rc != 0) {
        // A commit that failed leaves no row behind the stored link.
        if (link)
            ObjectMgr(context, store).Remove(KeyOf(inserted));
        return rc;
    }
    for (int32_t i = 0; i < references; ++i)
        link->AddRef();
    if (out)
        *out = KeyOf(inserted);
    return 0;
}

template <class Link> Link *Find(ZTUnknown *context, int32_t store, const ZTObject &key) {
    return dynamic_cast<Link *>(ObjectMgr(context, store).Find(key));
}

template <class Link> void MarkDeleted(ZTUnknown *context, int32_t store, const ZTObjArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const ZTObject *key = keys.GetAt(i))
            if (Link *link = Find<Link>(context, store, *key))
                link->SetDeleted(1);
}

} // namespace multy_media_link_mgr

using namespace multy_media_link_mgr;

int32_t MultyMediaLinkMgrImpl::SelectLinks(const MultyMediaLinkSelector &selector, ZTObjArr &out, int32_t sorted) {
    return ObjectMgr(Registry(), kLinkStore).Select(selector, out, sorted);
}

MultyMediaLink *MultyMediaLinkMgrImpl::GetLink(const mlkKeyObj &key) {
    return Find<MultyMediaLink>(Registry(), kLinkStore, key);
}

int32_t MultyMediaLinkMgrImpl::CreateLink(const mlkData &row, mlkKeyObj *key) {
    return Create<MultyMediaLink, ClientMlkMgr>(Registry(), kLinkStore, row, row.mlkprokeyi, row.mlkkavkeyi, key);
}

int32_t MultyMediaLinkMgrImpl::UpdateLink(const mlkKeyObj &key, const mlkData &row) {
    if (MultyMediaLink *link = GetLink(key))
        link->SetData(row);
    return 0;
}

int32_t MultyMediaLinkMgrImpl::MarkLinksDeleted(const ZTObjArr &keys) {
    MarkDeleted<MultyMediaLink>(Registry(), kLinkStore, keys);
    return 0;
}

int32_t MultyMediaLinkMgrImpl::SelectOverlayLinks(const OverlayLinkSelector &selector, ZTObjArr &out, int32_t sorted) {
    return ObjectMgr(Registry(), kOverlayStore).Select(selector, out, sorted);
}

OverlayLink *MultyMediaLinkMgrImpl::GetOverlayLink(const lovKeyObj &key) {
    return Find<OverlayLink>(Registry(), kOverlayStore, key);
}

int32_t MultyMediaLinkMgrImpl::LoadMainTextComponents(const proKeyObj &element, ZTObjArr &out) {
    out.Reset(0);
    ClientElementMgr elements(Registry());
    const Element *found = elements.FindElement(element, 0);
    if (!found)
        return 0;
    ClientCatalogMgr catalogs(Registry());
    const Catalog *catalog = catalogs.FindCatalog(katKeyObj(found->GetData().prokatkeyi));
    if (!catalog)
        return 0;

    ClientCentralConfigMgr configs(Registry());
    ZTWConfig *config = nullptr;
    configs.GetSection("VESK", config, 0);
    if (!config)
        return 0;
    config->SetSectionA("VeskMobile", 0);
    ZTWString category;
    config->GetString("MainTextCategory", category, u"");
    if (category.IsEmpty())
        config->GetString("MultimediaMainTextCategory", category, u"");
    if (category.IsEmpty())
        return 0;

    ObjectMgr categories(Registry(), kCategoryStore);
    ZTObjArr keys;
    if (const int32_t rc = categories.Select(RasterCategorySelector(catalog->GetData().katktykeyi, category), keys, 0))
        return rc;
    if (keys.GetCount() == 0)
        return 0;
    ZTObjArr elementKeys;
    if (const int32_t rc = elementKeys.Add(element))
        return rc;
    ComponentSelector selector(Registry(), elementKeys);
    selector.SetRasterCategory(static_cast<const rakKeyObj *>(keys.GetAt(0))->rakkeyi);
    ClientComponentMgr components(Registry());
    return components.SelectComponents(selector, out, 0, 0);
}

int32_t MultyMediaLinkMgrImpl::ListOverlayLinkNames(const proKeyObj &element, LBArray2 &out) {
    ZTObjArr elementKeys;
    if (const int32_t rc = elementKeys.Add(element))
        return rc;
    OverlayLinkSelector selector(elementKeys);
    selector.includeDeleted = 1;
    out.Clear();
    ZTObjArr keys;
    int32_t rc = ObjectMgr(Registry(), kOverlayStore).Select(selector, keys, 0);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if (const OverlayLink *link = Find<OverlayLink>(Registry(), kOverlayStore, *keys.GetAt(i)))
            rc = out.Add(link->GetData().lovbezc, link->GetData().lovkeyi);
    return rc;
}

int32_t MultyMediaLinkMgrImpl::CreateOverlayLink(const lovData &row, lovKeyObj *key) {
    return Create<OverlayLink, ClientLovMgr>(Registry(), kOverlayStore, row, row.lovprokeyi, row.lovkavkeyi, key);
}

int32_t MultyMediaLinkMgrImpl::UpdateOverlayLink(const lovKeyObj &key, const lovData &row) {
    if (OverlayLink *link = GetOverlayLink(key))
        link->SetData(row);
    return 0;
}

int32_t MultyMediaLinkMgrImpl::MarkOverlayLinksDeleted(const ZTObjArr &keys) {
    MarkDeleted<OverlayLink>(Registry(), kOverlayStore, keys);
    return 0;
}
