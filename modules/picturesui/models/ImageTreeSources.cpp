/*
 * Answers the image tree's questions from two places: folders and assignments from the hierarchy
 * manager's cache, rows, names and clusters from the pictures connector. The loading calls and the
 * listing calls name the same cache selector, so a listing finds what was loaded before it.
 * Nothing is kept between calls except the app reference; manager and connector are fetched anew
 * each time. The folder calls hand the data model factory on without a test, so IsLoggedIn has to
 * have said yes before them.
 */
#include "modules/picturesui/models/ImageTreeSources.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/bldData.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "managers/objects/HierarchySelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

namespace image_tree_sources {

// The image hierarchy: no master object, images as the data.
constexpr int16_t kMasterType = 4, kDetailType = 15;
// The browser's set of the manager's object caches.
constexpr int32_t kCacheSelector = 1;
// FolderExists counts a cached node in this state as gone, although the cache still holds it.
constexpr int32_t kDeletedState = 4;

} // namespace image_tree_sources

using namespace image_tree_sources;

namespace vesk::modPict {

// The cast gives null for a connector of another class just as for a missing module, so callers
// have one null test for both cases.
ZentPictCon2 *HierarchyImageTreeSource::Connector() {
    ModPictPtr handle;
    const auto *pictures = handle.Get();
    return pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetConnector()) : nullptr;
}

// A login alone is not enough: the factory is tested too, because the folder calls build their
// manager on it.
bool HierarchyImageTreeSource::IsLoggedIn() {
    return m_app.IsLoggedIn() != 0 && m_app.GetDataModelFactory() != nullptr;
}

int32_t HierarchyImageTreeSource::ReadCentralConfig() {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return ZTErr::ERR_SUBSYS;
    // The section pointer is dropped on return; the caller gets the return code alone.
    ZTWConfig *central = nullptr;
    return ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
}

int32_t HierarchyImageTreeSource::LoadFolders() {
    return HierarchyMgr(m_app.GetDataModelFactory()).LoadHierarchiesOfType(kMasterType, kDetailType, kCacheSelector);
}

// The list is emptied before the query, so after an error the caller holds no folders of an
// earlier call.
int32_t HierarchyImageTreeSource::ListFolders(int32_t parent, std::vector<ImageTreeFolder> &folders) {
    folders.clear();
    HierarchyMgr hierarchies(m_app.GetDataModelFactory());
    LBObjArr entries;
    const int32_t rc = parent == 0 ? hierarchies.GetHierarchyEntries(HierarchySelector(kMasterType, kDetailType, 0),
                                                                     kCacheSelector, entries, 0)
                                   : hierarchies.GetChildEntries(hirKeyObj(parent, 0), kCacheSelector, entries, 0);
    if (rc)
        return rc;
    // An entry whose key is not a folder key is skipped. A deleted folder is still listed, with
    // its flag set, and leaving it out is up to the caller. The flag costs one cache lookup per
    // entry.
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const hirKeyObj *>(entries.GetDataSet(i)))
            folders.push_back({key->hirkeyi, entries.GetName(i), !FolderExists(key->hirkeyi)});
    return 0;
}

bool HierarchyImageTreeSource::FolderExists(int32_t key) {
    HierarchyTree *node = HierarchyMgr(m_app.GetDataModelFactory()).FindHierarchy(hirKeyObj(key, 0), kCacheSelector);
    return node && node->GetState() != kDeletedState;
}

// The keys are gathered first so that one manager call loads all folders; if a key cannot be
// added, nothing is loaded.
int32_t HierarchyImageTreeSource::LoadAssignments(const std::vector<int32_t> &folders) {
    ZTObjArr keys;
    for (const int32_t folder : folders)
        if (const int32_t rc = keys.Add(hirKeyObj(folder, 0)))
            return rc;
    return HierarchyMgr(m_app.GetDataModelFactory()).LoadAssignmentsOfHierarchies(keys, kCacheSelector);
}

int32_t HierarchyImageTreeSource::ListFolderImages(int32_t folder, ZTKeyArr &images) {
    images.FreeBlock();
    ZTObjArr assignments;
    if (const int32_t rc = HierarchyMgr(m_app.GetDataModelFactory())
                               .GetAssignmentsOfHierarchy(hirKeyObj(folder, 0), kCacheSelector, assignments, 1))
        return rc;
    for (int32_t i = 0; i < assignments.GetCount(); ++i) {
        const auto *assignment = static_cast<const ohzKeyObj *>(assignments.GetAt(i));
        // A folder may hold assignments of other types. Of three assignments with types 15, 4 and
        // 15, two keys are returned.
        if (assignment->ohztyps != kDetailType)
            continue;
        if (const int32_t rc = images.Add(assignment->ohzobjkeyi))
            return rc;
    }
    return 0;
}

int32_t HierarchyImageTreeSource::FilterByClusters(ZTKeyArr &images) {
    ZentPictCon2 *connector = Connector();
    // Runs from the end because RemoveAt moves the later entries down: removing index 2 of 4
    // leaves indexes 1 and 0 where they were. Without a connector the loop ends at once and the
    // images stay unfiltered.
    for (int32_t i = images.GetCount() - 1; connector && i >= 0; --i)
        if (!connector->CheckPictureClusters(images.GetAt(i)))
            images.RemoveAt(i);
    return 0;
}

// Without a connector the result is 0 and the names stay as the caller passed them.
int32_t HierarchyImageTreeSource::GetPictureNames(const ZTKeyArr &images, LBArray2 &names) {
    ZentPictCon2 *connector = Connector();
    return connector ? connector->GetPictureNames(images, names, 1) : 0;
}

bool HierarchyImageTreeSource::MaySeeAllImages() {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    return pictures && pictures->MaySeeAllImages() != 0;
}

// The flag is written only when true is returned.
bool HierarchyImageTreeSource::GetHiddenFlag(int32_t key, int32_t &hidden) {
    ZentPictCon2 *connector = Connector();
    bldData row;
    if (!connector || !connector->GetRecordRow(key, row))
        return false;
    hidden = row.bldhids;
    return true;
}

namespace {

// The folder keys of a path; what is not a folder (the object closing an object's path) is left out.
void FolderKeys(const ZTObjArr &keys, std::vector<int32_t> &path) {
    path.clear();
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *folder = dynamic_cast<const hirKeyObj *>(keys.GetAt(i)))
            path.push_back(folder->hirkeyi);
}

} // namespace

int32_t HierarchyImageTreeSource::GetFolderPath(int32_t folder, std::vector<int32_t> &path) {
    ZTObjArr keys;
    const int32_t rc =
        HierarchyMgr(m_app.GetDataModelFactory()).GetAncestorKeys(kCacheSelector, hirKeyObj(folder, 0), keys);
    // The path is rebuilt before the code is returned, so even after an error it holds nothing
    // from an earlier call.
    FolderKeys(keys, path);
    return rc;
}

int32_t HierarchyImageTreeSource::GetImageFolderPath(int32_t image, std::vector<int32_t> &path) {
    ZTObjArr keys;
    const int32_t rc = HierarchyMgr(m_app.GetDataModelFactory()).GetLastObjectPath(kCacheSelector, image, keys);
    FolderKeys(keys, path);
    return rc;
}

} // namespace vesk::modPict
