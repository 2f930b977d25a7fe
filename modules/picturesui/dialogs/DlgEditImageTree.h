// The image hierarchy twice, a source tree on the left and a destination tree on the right:
// images moved and copied between folders, folders moved, made and deleted, each change saved
// at once by the pictures user-interface module. Optional previews show the image selected in
// each tree.
#pragma once

#include "base/core/container/ZTObjHashTable.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "data/views/EditImageTree.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/picturesui/dialogs/ImageTreeEdits.h"

#include <cstdint>
#include <memory>

class IxButton;
class IxCheckBox;
class IxImageView;
class IxStaticText;
class IxTreeCtrl;
class IModuleApp;

namespace vesk::modPict {

class HierarchyImageTreeSource;
class ImageTreeCtrlData;
class ImageTreeGroupLoader;
class ImageTreeLoader;

class DlgEditImageTree : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditImageTree;
    static constexpr int32_t kResourceId = view_edit_image_tree::kView;
    static constexpr int32_t kTitleText = (185 << 16) | 1;
    enum Side : int32_t { kLeft = 0, kRight = 1 };
    // Drag payload types (not slug types, which are another space): an image with the folder it
    // is listed under, a folder.
    static constexpr int32_t kImageDrag = 5;
    static constexpr int32_t kFolderDrag = 24;

    explicit DlgEditImageTree(IModuleApp &app);
    ~DlgEditImageTree() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgEditImageTree"); }
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;

    // Folder keys: 0 is the top level.
    [[nodiscard]] int32_t MoveImage(int32_t image, int32_t target, int32_t source);
    [[nodiscard]] int32_t CopyImage(int32_t image, int32_t target);
    [[nodiscard]] int32_t MoveFolder(int32_t folder, int32_t target);
    [[nodiscard]] int32_t NewFolder(int32_t parent);
    [[nodiscard]] int32_t DeleteFolder(int32_t folder);
    [[nodiscard]] int32_t ShowPreview(int32_t image, int32_t side);
    void UpdatePreview(int32_t show, int32_t side);

    // What one tree has selected: the node count, the one folder or image, and the folder the
    // image is listed under (0 at the top level).
    struct Picked {
        int32_t count = 0;
        int32_t folder = 0;
        int32_t image = 0;
        int32_t parent = 0;
    };
    Picked Pick(int32_t side) const;

private:
    struct Tree {
        IxTreeCtrl *control = nullptr;
        IxCheckBox *previewBox = nullptr;
        IxImageView *preview = nullptr;
        std::unique_ptr<ZTObjHashTable> nodes;
        std::unique_ptr<HierarchyImageTreeSource> source;
        std::unique_ptr<ImageTreeLoader> loader;
        std::unique_ptr<ImageTreeGroupLoader> groups;
        std::unique_ptr<ImageTreeCtrlData> controller;
        ZTBitMapRef bitmap;
        int32_t previewImage = -1;
        bool shown = false;
    };
    [[nodiscard]] int32_t MakeTree(Tree &tree);
    [[nodiscard]] int32_t Rebuild();
    [[nodiscard]] int32_t MoveSelection(int32_t target);
    // The folder node under the point in the first tree of the order that has one there: its
    // key, with the tree and node; 0 without one.
    [[nodiscard]] int32_t FolderAt(const ZTRealPoint &point, int32_t first, int32_t &side, int32_t &node) const;

    IModuleApp &m_app;
    Tree m_trees[2];
    IxStaticText *m_instruction = nullptr;
    IxButton *m_move = nullptr;
    IxButton *m_copy = nullptr;
    IxButton *m_toTop = nullptr;
    IxButton *m_newFolder = nullptr;
    IxButton *m_deleteFolder = nullptr;
    IxButton *m_close = nullptr;
    int32_t m_lastTree = kLeft;
    bool m_ready = false;
};

} // namespace vesk::modPict
