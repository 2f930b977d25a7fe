/*
 * Backs the palette with the running application: one source reads assignments, articles and
 * tagged images through client managers, the other takes the connector, the hidden flag and the
 * info lines from the pictures module. Each database reading empties its output first and then
 * turns the rows it found into plain keys. A missing factory or pictures module is treated as
 * nothing to show, not as an error.
 */
#include "modules/elementthumbs/AssignedThumbsSources.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bldData.h"
#include "datamodel/bozData.h"
#include "datamodel/gozData.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ClientGozMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

namespace {

IModPict *Pictures() {
    ModPictPtr handle;
    return handle ? handle.Get() : nullptr;
}

} // namespace

int32_t AssignedThumbsDbSource::ReadAssignments(const proKeyObj &element, std::vector<AssignedThumbRow> &rows) {
    rows.clear();
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    ZTObjArr found;
    // The rows are taken over before the code is returned, so a read that fails halfway still
    // delivers what it found; CollectAssignedThumbs discards the code and uses those rows.
    const int32_t rc = ClientBozMgr(factory).LoadByElement(element, found);
    for (int32_t i = 0; i < found.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const bozData *>(found.GetAt(i)))
            rows.push_back({row->bozbldkeyi, row->boztyps});
    return rc;
}

int32_t AssignedThumbsDbSource::ReadArticles(const proKeyObj &element, std::vector<artKeyObj> &articles) {
    articles.clear();
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    ZTKeyArr keys;
    // The manager takes a list of elements, so the single key is wrapped in one; the catalogue key
    // is passed separately.
    if (const int32_t rc = keys.Add(element.prokeyi))
        return rc;
    ZTObjArr found;
    const int32_t rc = ClientArtMgr(factory).LoadByElements(keys, element.prokavkeyi, found);
    for (int32_t i = 0; i < found.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const artData *>(found.GetAt(i)))
            articles.emplace_back(row->artkeyi, row->artkavkeyi);
    return rc;
}

int32_t AssignedThumbsDbSource::ReadTaggedImages(const artKeyObj &article, ZTKeyArr &images) {
    images.FreeBlock();
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    ZTObjArr found;
    int32_t rc = ClientGozMgr(factory).KeysSharingTag(article, found);
    // Keys are collected whatever the read returned, but a failure to grow the list ends the
    // method at once and takes precedence over the read's own code.
    for (int32_t i = 0; i < found.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const gozKeyObj *>(found.GetAt(i)))
            if (const int32_t added = images.AddUnique(key->gozobjkeyi))
                return added;
    return rc;
}

ZTPictCon2 *ModPictThumbSource::GetConnector() {
    IModPict *pictures = Pictures();
    return pictures ? pictures->GetPictCon() : nullptr;
}

bool ModPictThumbSource::MaySeeAllImages() {
    IModPict *pictures = Pictures();
    return pictures && pictures->MaySeeAllImages() != 0;
}

bool ModPictThumbSource::GetHiddenFlag(int32_t key, int32_t &hidden) {
    // The cast gives null for a missing connector as well as for one of another type, so both end
    // in false. The caller must check the result, because hidden is written only on success.
    auto *connector = dynamic_cast<ZentPictCon2 *>(GetConnector());
    bldData row;
    if (!connector || !connector->GetRecordRow(key, row))
        return false;
    hidden = row.bldhids;
    return true;
}

int32_t ModPictThumbSource::GetInfoLines(ZTPict2 &image, ZTWStrArr &lines) {
    return image.GetInfoLines(0, 0, lines);
}
