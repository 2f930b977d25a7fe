// What the element-layout and page-layout palettes share: a tree of a document template's folders
// and layouts over one node table, the front document, and the tree's folder actions and drags.
#pragma once

#include "app/ui/PaletteButtons.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/hirData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/window/IxListBox.h"
#include "modules/raster/palettes/RasterLayoutTrees.h"

#include <cstdint>
#include <initializer_list>
#include <new>

class HierarchyMgr;
class IxControl;
class IxImageButton;
class IxPaletteConfig;
class IxTreeCtrl;
class ModRaster;

class RasterLayoutPalette : public PalBasePalette {
public:
    // Tree events: the selection changed; a double click on an item without children.
    static constexpr int32_t kSelectionChanged = 1, kDoubleClick = 4;

    ~RasterLayoutPalette() override;

    [[nodiscard]] virtual int32_t Reload(int32_t force) = 0;
    // The template's folders and layouts, in its own working data with edit; does nothing and
    // answers 0 while the palette is hidden.
    [[nodiscard]] virtual int32_t ShowTemplateDocument(const vgbKeyObj &docTemplate, int32_t edit, int32_t force) = 0;

    [[nodiscard]] int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    [[nodiscard]] int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    [[nodiscard]] int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    void DragLeave(IxStorageReader &data) override;

    [[nodiscard]] int32_t DeleteFolder(const hirKeyObj &folder);
    // Below the selected folder, beside the selected layout, or at the top.
    [[nodiscard]] int32_t NewFolder();
    // Only in the template's own working data.
    [[nodiscard]] int32_t EditFolderName(const hirKeyObj &folder);
    // The layout filed into the folder, or the folder moved under it (never under itself).
    [[nodiscard]] int32_t FileIntoFolder(int32_t type, int32_t key, const hirKeyObj &target);

    IxTreeCtrl *GetTree() const { return m_tree; }

    using Button = PaletteButton;

protected:
    // The tree's control id, the drag payloads of a layout and of a folder, the folders' kind.
    struct TreeKinds {
        int32_t treeId, layoutPayload, folderPayload, folderKind;
    };

    RasterLayoutPalette(IModuleApp &app, ModRaster *module, int32_t windowId, int32_t resourceId,
                        int32_t parentWindowId, int32_t titleTextId, int32_t configId, const TreeKinds &kinds);

    // The front document, its template and whether it is a template document.
    struct Front {
        IxUIDRef document;
        vgbKeyObj docTemplate;
        bool isTemplate = false;
    };

    DataModelFactory *Factory() const;
    // The tree's controller and the list data take the session's factory.
    template <class Data> void TakeSessionFactory(Data &list) {
        if (m_treeControl)
            m_treeControl->SetFactory(Factory());
        list.SetFactory(Factory());
    }
    // A selected folder with child folders or filed layouts: a double click only opens it.
    bool SelectedFolderHasChildren() const;
    // The front document and whether it is a template document (its template in key).
    bool FrontDocument(IxUIDRef &document, vgbKeyObj &docTemplate, bool &isTemplate) const;
    bool FrontDocument(Front &front) const {
        return FrontDocument(front.document, front.docTemplate, front.isTemplate);
    }
    // The front document's template shown, forced; 0 without a front document or template.
    [[nodiscard]] int32_t ShowFrontTemplate();
    // The folder of the tree item under the palette point and that item; false for none.
    bool FolderAt(const ZTRealPoint &point, hirKeyObj &folder, int32_t &node) const;
    void MarkFrontDirty() const;

    // False when a button cannot be made (the alert is shown).
    bool MakeButtons(const Button *buttons, int32_t count);
    void ShowButtonIcons(const Button *buttons, int32_t count);
    // The palette-set menu of the first count buttons, laid out up to right; bottom learns its
    // lower edge and rc the menu's result. False when the row of buttons cannot be had.
    [[nodiscard]] bool CreateActionMenu(const Button *buttons, int32_t count, IxPaletteConfig &config, int32_t right,
                                        int32_t &bottom, int32_t &rc);
    // The button's action; its failure is shown.
    [[nodiscard]] virtual int32_t RunButton(int32_t widgetId) = 0;
    void RunButtonShowingError(int32_t widgetId);
    // A tree event: the selection changed, or a double click that is not just opening a folder
    // runs the edit button.
    void TreeEvent(int32_t event, int32_t editButton);
    virtual void SelectionChanged() = 0;
    // The node table, loader and controller are made once; the tree takes the controller. False
    // when they cannot be made (the alert is shown).
    template <class Loader, class Control> bool InitTree() {
        if (!m_nodes) {
            m_nodes = new (std::nothrow) ZTObjHashTable(8003);
            m_loader = m_nodes ? new (std::nothrow) Loader(Factory(), m_nodes) : nullptr;
            m_treeControl = m_loader ? new (std::nothrow) Control(Factory(), m_nodes, m_loader) : nullptr;
            if (!m_treeControl) {
                IxErrorAlert(ZTErr::ALLOCERR);
                return false;
            }
            if (const int32_t rc = m_treeControl->RegisterIcons()) {
                IxErrorAlert(rc);
                return false;
            }
        }
        AttachTreeController();
        return true;
    }

    // In order; the first that cannot be attached is shown and ends it.
    void AttachControls(std::initializer_list<IxControl *> controls);
    // The list data's columns are made once and the list shows it; columns that cannot be made are
    // shown as the error and the list stays without data.
    template <class Data> void ShowListData(IxListBox *list, Data &data) {
        if (data.GetColumnCount() == 0)
            if (const int32_t rc = data.CreateColumns()) {
                IxErrorAlert(rc);
                return;
            }
        if (list)
            list->SetListData(&data);
    }

    // The selected layout's key; false when no layout is selected.
    virtual bool SelectedLayoutKey(int32_t &key) = 0;
    // The folder the selected layout is filed in (none at the top).
    virtual void SelectedLayoutFolder(hirKeyObj &folder) = 0;
    [[nodiscard]] virtual int32_t MoveLayoutIntoFolder(HierarchyMgr &hierarchies, const hirKeyObj &target,
                                                       int32_t key) = 0;
    // The template the palette shows and whether in its own working data.
    virtual const vgbKeyObj &ShownTemplate() const = 0;
    virtual int32_t ShownEditFlag() const = 0;
    // After a folder was deleted from the database (rc the deletion's and rebuild's result).
    virtual void FolderDeleted(int32_t rc);

    ModRaster *m_module;
    IxTreeCtrl *m_tree = nullptr;
    IxImageButton *m_buttons[10] = {};
    ZTObjHashTable *m_nodes = nullptr;
    ElementLayoutsTreeLoader *m_loader = nullptr;
    ElementLayoutsTreeCtrlData *m_treeControl = nullptr;

private:
    void AttachTreeController();

    TreeKinds m_kinds;
};
