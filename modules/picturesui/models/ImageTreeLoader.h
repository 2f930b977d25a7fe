// What the image hierarchy tree lists under a node: the top-level image folders under the root;
// under a folder its sub-folders, then its images, each group by name ignoring case. Deleted
// folders and images the user may not see are left out. The tree control's groups are filled
// from these lists.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <set>
#include <vector>

class ZTObjHashTable;

namespace vesk::modPict {

// The node kinds by the class id of their key.
enum : int32_t { kTreeRootClass = 2, kTreeFolderClass = 3140, kTreeImageClass = 3526 };

struct ImageTreeFolder {
    int32_t key = 0;
    ZTWString name;
    bool deleted = false;
};

struct ImageTreeNode {
    int32_t classId = 0;
    int32_t key = 0;
    ZTWString name;
};

// The hierarchy manager's cache of the image hierarchy and the standard picture connector.
class ImageTreeSource {
public:
    virtual ~ImageTreeSource() = default;
    virtual bool IsLoggedIn() = 0;
    // Without the standard connector (the edition without one) nothing is listed.
    virtual bool HasConnector() = 0;
    // The central configuration's section "VESK", read before a root load from scratch.
    [[nodiscard]] virtual int32_t ReadCentralConfig() = 0;
    // Every folder of the image hierarchy into the cache.
    [[nodiscard]] virtual int32_t LoadFolders() = 0;
    // The cached folders under the parent (0: the top level).
    [[nodiscard]] virtual int32_t ListFolders(int32_t parent, std::vector<ImageTreeFolder> &folders) = 0;
    // False when the cache does not hold the folder or it is marked deleted.
    virtual bool FolderExists(int32_t key) = 0;
    [[nodiscard]] virtual int32_t LoadAssignments(const std::vector<int32_t> &folders) = 0;
    // The image keys assigned to the folder, as the cache holds them.
    [[nodiscard]] virtual int32_t ListFolderImages(int32_t folder, ZTKeyArr &images) = 0;
    // Drops the images the user's clusters hide.
    [[nodiscard]] virtual int32_t FilterByClusters(ZTKeyArr &images) = 0;
    // (name, key) of each image, by name ignoring case.
    [[nodiscard]] virtual int32_t GetPictureNames(const ZTKeyArr &images, LBArray2 &names) = 0;
    virtual bool MaySeeAllImages() = 0;
    // The hidden flag of the connector's cached row; false when the row is not at hand.
    virtual bool GetHiddenFlag(int32_t key, int32_t &hidden) = 0;
    // The folder keys from the top level down to the folder; empty when the cache lacks one.
    [[nodiscard]] virtual int32_t GetFolderPath(int32_t folder, std::vector<int32_t> &path) {
        (void)folder;
        path.clear();
        return 0;
    }
    // The folder path of the image's last-listed assignment; empty when it is in no folder.
    [[nodiscard]] virtual int32_t GetImageFolderPath(int32_t image, std::vector<int32_t> &path) {
        (void)image;
        path.clear();
        return 0;
    }
};

class ImageTreeLoader {
public:
    explicit ImageTreeLoader(ImageTreeSource &source) : m_source(source) {}

    // The root's children; empty without a connector or a login.
    [[nodiscard]] int32_t LoadRoot(std::vector<ImageTreeNode> &children);
    // What was listed before an error is kept; the first error is returned.
    [[nodiscard]] int32_t LoadFolder(int32_t folder, std::vector<ImageTreeNode> &children);
    bool HasChildren(int32_t classId, int32_t key);
    // True when the pair differs from the stored one (which it then becomes).
    bool SetSortOrder(int32_t column, int32_t direction);
    void ResetState();
    // Set once the tree is built: a root load then reuses the cache.
    void SetKeepState(bool keep) { m_keepState = keep; }

private:
    ImageTreeSource &m_source;
    bool m_keepState = false;
    bool m_cacheLoaded = false;
    std::set<int32_t> m_loadedFolders;
    int32_t m_sortColumn = 2;
    int32_t m_sortDirection = 0;
};

// The loader as the tree control asks it: the groups of folders and images put into the node
// table the control shares, and what was listed before an error shown.
class ImageTreeGroupLoader : public ZTNodeTableLoader {
public:
    ImageTreeGroupLoader(ImageTreeLoader &loader, ZTObjHashTable *nodes) : ZTNodeTableLoader(nodes), m_loader(loader) {}

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

private:
    ImageTreeLoader &m_loader;
};

} // namespace vesk::modPict
