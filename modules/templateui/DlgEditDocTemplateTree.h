// The arrangement of one catalogue type's (and cluster's) document templates in template
// folders: the folder tree shown twice side by side, templates and folders moved from one tree
// into a folder of the other by the arrow buttons, a double-click or a drag onto a folder row, and
// folders made, renamed and deleted in the left tree. Every change is the template documents
// module's.
#pragma once

#include "data/views/EditDocTemplateTree.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class DataModelFactory;
class DocTemplateFolderTreeCtrlData;
class DocTemplateFolderTreeLoader;
class IxStaticText;
class IxTreeCtrl;
class IModVgb;
class ZTObjHashTable;
class hirKeyObj;
class vgbKeyObj;

class DlgEditDocTemplateTree : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditDocTemplateTree;
    // 20094 is the article assignments' view in the same plug-in.
    static constexpr int32_t kResourceId = view_edit_doc_template_tree::kView;
    static constexpr int32_t kTitleTextId = (258 << 16) | 1;
    static constexpr int32_t kFolderClass = 3140;
    static constexpr int32_t kFolderIcon = 20050;
    static constexpr int32_t kTemplateClass = 3376;
    static constexpr int32_t kTemplateIcon = 20940;

    DlgEditDocTemplateTree(DataModelFactory *factory, IModVgb *templates);
    ~DlgEditDocTemplateTree() override;
    DlgEditDocTemplateTree(const DlgEditDocTemplateTree &) = delete;
    DlgEditDocTemplateTree &operator=(const DlgEditDocTemplateTree &) = delete;

    ZTWString GetClassName() override;
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    // No smaller than 560 by 430, no larger than 2500 by 1000.
    void GetSizeLimits() override;
    // The two trees share the width between the arrow buttons and grow downwards; the folder
    // buttons share the width below them; "Move to top level" and "Close" keep to the bottom.
    void OnResize(int32_t width, int32_t height) override;
    void UpdateControls() override;
    // A tree with exactly one row selected drags it: a folder as a message of type 26 (hirkeyi,
    // hirvarkeyi), a template as one of type 25 (vgbkeyi, the folder holding it or 0).
    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    // Over a folder row of either tree: that row marked as the drop target.
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    // Onto a folder row: the template or folder moved into it; elsewhere nothing happens.
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;

    static constexpr int32_t kDragTemplate = 25;
    static constexpr int32_t kDragFolder = 26;

    // Set before the run; cluster -1: none chosen.
    ktyKeyObj &CatalogType() { return m_catalogType; }
    cltKeyObj &Cluster() { return m_cluster; }
    int32_t &ShowInactive() { return m_showInactive; }

private:
    struct Side {
        IxTreeCtrl *tree = nullptr;
        DocTemplateFolderTreeCtrlData *data = nullptr;
        DocTemplateFolderTreeLoader *loader = nullptr;
        ZTObjHashTable *nodes = nullptr;
    };
    [[nodiscard]] int32_t MakeSide(Side &side);
    [[nodiscard]] int32_t ShowHeader();
    [[nodiscard]] int32_t Reload();
    // What the side's selection moves into the target folder (0: the top level).
    [[nodiscard]] int32_t MoveFrom(Side &side, int32_t target);
    [[nodiscard]] int32_t OnMoveTemplate(const vgbKeyObj &docTemplate, int32_t target, const hirKeyObj &holder);
    [[nodiscard]] int32_t OnMoveFolder(const hirKeyObj &folder, int32_t target);
    [[nodiscard]] int32_t SelectedFolderKey(Side &side);
    // The folder row of the side's tree under a point of the dialog; 0 for none.
    [[nodiscard]] int32_t FolderAt(Side &side, const ZTRealPoint &point, int32_t *node) const;

    DataModelFactory *m_factory;
    IModVgb *m_templates;
    IxStaticText *m_header = nullptr;
    Side m_left, m_right;
    ktyKeyObj m_catalogType;
    cltKeyObj m_cluster;
    int32_t m_showInactive = 0;
};
