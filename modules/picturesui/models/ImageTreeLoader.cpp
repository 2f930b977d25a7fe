/*
 * Supplies the children of the image tree one level at a time: the root lists the top folders, a
 * folder lists its subfolders and then its images. ImageTreeGroupLoader turns the tree's group
 * requests into calls of ImageTreeLoader, which reads from m_source and returns plain nodes. Image
 * assignments are fetched one level ahead, for the folders just listed, and m_loadedFolders
 * records which have been fetched. With m_keepState set, the root load skips the configuration,
 * the folder cache and the assignments.
 */
#include "modules/picturesui/models/ImageTreeLoader.h"

#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/bldData.h"
#include "datamodel/hirData.h"

#include <algorithm>

namespace vesk::modPict {

namespace {

// The sort is stable, so names that differ only in case keep the order the source listed them in.
void SortByName(std::vector<ImageTreeFolder> &folders) {
    std::stable_sort(folders.begin(), folders.end(), [](const ImageTreeFolder &a, const ImageTreeFolder &b) {
        return a.name.CompareNoCase(b.name) < 0;
    });
}

} // namespace

// No connector or no login is not an error: the tree is simply empty and 0 is returned.
int32_t ImageTreeLoader::LoadRoot(std::vector<ImageTreeNode> &children) {
    children.clear();
    if (!m_source.HasConnector() || !m_source.IsLoggedIn())
        return 0;
    if (!m_keepState)
        if (const int32_t rc = m_source.ReadCentralConfig())
            return rc;
    if (!m_keepState && !m_cacheLoaded) {
        if (const int32_t rc = m_source.LoadFolders())
            return rc;
        // Set only after a successful load, so a failed one is tried again at the next root load.
        m_cacheLoaded = true;
    }
    std::vector<ImageTreeFolder> folders;
    if (const int32_t rc = m_source.ListFolders(0, folders))
        return rc;
    folders.erase(std::remove_if(folders.begin(), folders.end(), [](const ImageTreeFolder &f) { return f.deleted; }),
                  folders.end());
    SortByName(folders);
    if (!m_keepState) {
        m_loadedFolders.clear();
        std::vector<int32_t> keys;
        for (const ImageTreeFolder &folder : folders)
            keys.push_back(folder.key);
        if (const int32_t rc = m_source.LoadAssignments(keys))
            return rc;
        // Recorded only once the assignments are there; on an error the set stays empty and no
        // child has been listed yet.
        m_loadedFolders.insert(keys.begin(), keys.end());
    }
    for (const ImageTreeFolder &folder : folders)
        children.push_back({kTreeFolderClass, folder.key, folder.name});
    return 0;
}

// Nodes are appended as each stage succeeds, so after an error in the image part children still
// holds the subfolders, which LoadChildren goes on to show.
int32_t ImageTreeLoader::LoadFolder(int32_t folder, std::vector<ImageTreeNode> &children) {
    children.clear();
    if (!m_source.HasConnector() || !m_source.FolderExists(folder))
        return 0;
    std::vector<ImageTreeFolder> folders;
    int32_t rc = m_source.ListFolders(folder, folders);
    if (rc == 0) {
        folders.erase(
            std::remove_if(folders.begin(), folders.end(),
                           [this](const ImageTreeFolder &f) { return f.deleted || !m_source.FolderExists(f.key); }),
            folders.end());
        SortByName(folders);
        for (const ImageTreeFolder &sub : folders)
            children.push_back({kTreeFolderClass, sub.key, sub.name});
    }
    ZTKeyArr images;
    if (rc == 0)
        rc = m_source.ListFolderImages(folder, images);
    if (rc == 0) {
        images.RemoveDuplicates();
        // Hidden images stay out of the tree for users who may not see them.
        if (!m_source.MaySeeAllImages())
            for (int32_t i = images.GetCount() - 1; i >= 0; --i) {
                // Going from the last index down keeps the positions still to be visited unchanged
                // by RemoveAt. An image whose flag cannot be read counts as hidden.
                int32_t hidden = 0;
                if (!m_source.GetHiddenFlag(images.GetAt(i), hidden) || hidden == 1)
                    images.RemoveAt(i);
            }
        rc = m_source.FilterByClusters(images);
    }
    LBArray2 names;
    if (rc == 0 && images.GetCount() > 0)
        rc = m_source.GetPictureNames(images, names);
    if (rc == 0)
        for (int32_t i = 0; i < names.GetCount(); ++i)
            children.push_back({kTreeImageClass, names.GetKeyAt(i), *names.GetTextAt(i)});
    if (rc == 0) {
        // Only subfolders not fetched before are requested: with 5, 6, 7 listed and 5 recorded,
        // the source is asked for 6 and 7. After a failure they stay unrecorded and are requested
        // again next time.
        std::vector<int32_t> fresh;
        for (const ImageTreeFolder &sub : folders)
            if (!m_loadedFolders.count(sub.key))
                fresh.push_back(sub.key);
        if (!fresh.empty()) {
            rc = m_source.LoadAssignments(fresh);
            if (rc == 0)
                m_loadedFolders.insert(fresh.begin(), fresh.end());
        }
    }
    return rc;
}

// Decides without building nodes. Images are counted before the hidden and cluster filters of
// LoadFolder, so true means there may be something to show. A failing folder listing leaves the
// decision to the images.
bool ImageTreeLoader::HasChildren(int32_t classId, int32_t key) {
    if (classId == kTreeRootClass)
        return true;
    if (classId != kTreeFolderClass || !m_source.FolderExists(key))
        return false;
    std::vector<ImageTreeFolder> folders;
    if (m_source.ListFolders(key, folders) == 0)
        for (const ImageTreeFolder &sub : folders)
            if (!sub.deleted && m_source.FolderExists(sub.key))
                return true;
    ZTKeyArr images;
    return m_source.ListFolderImages(key, images) == 0 && images.GetCount() > 0;
}

int32_t ImageTreeGroupLoader::LoadChildren(ZTObjGroup &group) {
    std::vector<ImageTreeNode> nodes;
    int32_t rc = 0;
    // A group of another class, or a folder group without a key, gets no children and no error.
    if (group.GetClassId() == kTreeRootClass)
        rc = m_loader.LoadRoot(nodes);
    else if (group.GetClassId() == kTreeFolderClass && group.GetKey())
        rc = m_loader.LoadFolder(static_cast<const hirKeyObj *>(group.GetKey())->hirkeyi, nodes);
    LBObjArr children;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ImageTreeNode &node = nodes[i];
        const int32_t added = node.classId == kTreeFolderClass ? AddNode(children, node.name, hirKeyObj(node.key, 0))
                                                               : AddNode(children, node.name, bldKeyObj(node.key));
        if (added != 0) {
            // An error from the loader takes precedence over one from adding nodes.
            if (rc == 0)
                rc = added;
            break;
        }
    }
    // What was listed up to an error is shown.
    ZTDiscard(group.AdoptChildren(children), "always 0");
    return rc;
}

int32_t ImageTreeGroupLoader::HasChildren(ZTObjGroup &group) {
    int32_t key = 0;
    if (group.GetClassId() == kTreeFolderClass && group.GetKey())
        key = static_cast<const hirKeyObj *>(group.GetKey())->hirkeyi;
    return m_loader.HasChildren(group.GetClassId(), key) ? 1 : 0;
}

bool ImageTreeLoader::SetSortOrder(int32_t column, int32_t direction) {
    if (column == m_sortColumn && direction == m_sortDirection)
        return false;
    m_sortColumn = column;
    m_sortDirection = direction;
    return true;
}

void ImageTreeLoader::ResetState() {
    // Makes the next root load read the folders again, unless m_keepState is set; m_loadedFolders
    // is left for that load to clear.
    m_cacheLoaded = false;
    m_sortColumn = 2;
    m_sortDirection = 0;
}

} // namespace vesk::modPict
