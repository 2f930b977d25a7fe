// "Configure perspective": one palette set's name and which palettes and palette buttons it
// shows, the palettes in a tree below their menu groups; only configurable entries are listed. The dialog fills the row; the caller stores
// it. Confirming the set in force puts it in force at once.
#pragma once

#include "data/views/EditPaletteSet.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/BmpStore.h"

#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"
#include "base/core/list/MCInplData2.h"
#include "base/core/list/ZTNodeTableLoader.h"
#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/uicData.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/window/IxDialog.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class IxCheckBox;
class IxEdit;
class IxListBox;
class IxTreeCtrl;
class ZTObjHashTable;
class IxPaletteConfig;
class IxPrimitiveBmp;
class IxPrimitiveRender;
class ZTCellRenderer2;
class IModuleApp;

// The palette tree: the menu's palette groups (kind 1001, in the menu's order) with their
// configurable palettes (kind 1002), then the palettes of no group at the top level. Opened for one
// palette there are no groups and that palette stands alone.
class EditPaletteSetTreeCtrlLoader : public ZTNodeTableLoader {
public:
    static constexpr int32_t kGroupKind = 1001;
    static constexpr int32_t kPaletteKind = 1002;

    // Neither the node table nor the set is owned.
    EditPaletteSetTreeCtrlLoader(ZTObjHashTable *nodes, IxPaletteSetConfig *set, int32_t paletteId)
        : ZTNodeTableLoader(nodes), m_set(set), m_paletteId(paletteId) {}

    // The groups of the whole set: (group id, name without "&"), in this order.
    void SetGroups(std::vector<std::pair<int32_t, ZTWString>> groups) { m_groups = std::move(groups); }
    const std::vector<std::pair<int32_t, ZTWString>> &GetGroups() const { return m_groups; }
    void SetOnlyVisible(int32_t flag) { m_onlyVisible = flag; }
    int32_t GetOnlyVisible() const { return m_onlyVisible; }
    IxPaletteSetConfig *GetSet() const { return m_set; }

    [[nodiscard]] int32_t LoadChildren(ZTObjGroup &group) override;
    [[nodiscard]] int32_t HasChildren(ZTObjGroup &group) override;

private:
    bool Shown(const IxPaletteConfig &palette) const;
    bool InGroups(int32_t groupId) const;
    [[nodiscard]] int32_t AddChild(ZTObjGroup &group, int32_t value, const ZTWString &name, int32_t kind);

    IxPaletteSetConfig *m_set;
    int32_t m_paletteId;
    int32_t m_onlyVisible = 0;
    std::vector<std::pair<int32_t, ZTWString>> m_groups;
};

class EditPaletteSetTreeCtrl : public ZTObjTreeCtrl {
public:
    EditPaletteSetTreeCtrl(ZTObjHashTable *nodes, EditPaletteSetTreeCtrlLoader *loader)
        : ZTObjTreeCtrl(nodes, loader), m_loader(loader) {}
    // Gives back the pictures' references.
    ~EditPaletteSetTreeCtrl() override;

    // A changed flag rebuilds the tree, its groups open.
    [[nodiscard]] int32_t SetOnlyVisible(int32_t flag);
    // The tree from the loader with every group open.
    [[nodiscard]] int32_t Build();
    // The selected palettes' ids, each once, in selection order.
    std::vector<int32_t> GetSelectedPaletteIds() const;
    [[nodiscard]] int32_t SelectPalette(int32_t paletteId);
    // The picture of the resource from the module's bitmaps, loaded once; null without it.
    const ZTBitMapRef *LoadIcon(int32_t resourceNumber) override;

private:
    EditPaletteSetTreeCtrlLoader *m_loader;
    BorrowedBitmaps m_pictures;
};

// The buttons of one palette (key: index into its control list; configurable ones only).
class EditPaletteSetListBoxData : public MCInplData2 {
public:
    enum : int32_t { kIcon = 1, kName = 2, kVisible = 3 };

    // Control and Shift pick several controls, shown or hidden together.
    EditPaletteSetListBoxData();
    ~EditPaletteSetListBoxData() override;
    [[nodiscard]] int32_t SetColumns();
    // The icons are squares of this edge, the list's row height.
    void SetIconEdge(int32_t edge) { m_iconEdge = edge; }
    // The picture of the button's own resource, null when it has none.
    const ZTBitMapRef *GetIcon(int32_t rowKey) const;
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    [[nodiscard]] int32_t SetPalette(IxPaletteConfig *palette);
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // "Yes" or "No" chosen in a row's Visible cell shows or hides its control.
    [[nodiscard]] int32_t SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) override;
    // Set by a choice made in the list.
    int32_t Changed = 0;
    // The control ids of the selected rows.
    std::vector<int32_t> GetSelectedControls() const;
    // The palette's answer; 1 for an id it does not list, 0 with no palette shown.
    int32_t IsControlVisible(int32_t controlId) const;
    void SetControlVisible(int32_t controlId, int32_t visible);

private:
    IxPaletteConfig *m_palette = nullptr;
    LBArray2 m_choices;
    // By control index; the pictures are the store's.
    std::vector<const ZTBitMapRef *> m_icons;
    BorrowedBitmaps m_pictures;
    IxPrimitiveBmp *m_iconPicture = nullptr;
    IxPrimitiveRender *m_iconRender = nullptr;
    int32_t m_iconEdge = 16;
};

class DlgEditPaletteSet : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditPaletteSet;
    static constexpr int32_t kResourceId = view_edit_palette_set::kView;
    static constexpr int32_t kTitleTextId = (261 << 16) | 1;
    // The tree's pictures of a palette group and of a palette.
    static constexpr int32_t kGroupIcon = 20050;
    static constexpr int32_t kPaletteIcon = 23585;
    static constexpr int32_t kName = view_edit_palette_set::kName;
    static constexpr int32_t kNameLimit = 80;

    explicit DlgEditPaletteSet(IModuleApp *app);
    ~DlgEditPaletteSet() override;

    // The set in force, a copy of the row (an empty one for a new set), the names the set may not
    // take and the one palette to edit (-1 for the whole set).
    [[nodiscard]] int32_t Setup(const uicKeyObj &current, const uicData &row, const LBArray2 &otherNames,
                                int32_t paletteId);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;

    const uicData &GetRow() const { return m_row; }
    IxPaletteSetConfig &GetConfiguration() { return m_config; }
    EditPaletteSetTreeCtrl *GetTree() const { return m_treeCtrl.get(); }
    EditPaletteSetListBoxData *GetControlData() const { return m_controlData; }

private:
    [[nodiscard]] int32_t LoadConfiguration();
    [[nodiscard]] int32_t StoreRow(const ZTWString &name);
    // The controls of the one selected palette, and "Palette is visible" from the first selected
    // one (with firstOfSeveral also among several; else only when it is the only one).
    // The selected palettes' visibility and, for one palette, its controls; the list's error.
    [[nodiscard]] int32_t ShowSelectedPalette(int32_t firstOfSeveral);
    std::vector<IxPaletteConfig *> SelectedPalettes() const;
    ZTWString NameText() const;

    IModuleApp *m_app;
    uicKeyObj m_current;
    uicData m_row;
    LBArray2 m_otherNames;
    int32_t m_paletteId = -1;
    IxPaletteSetConfig m_config;
    int32_t m_modified = 0;
    IxEdit *m_name = nullptr;
    IxCheckBox *m_onlyVisible = nullptr, *m_paletteVisible = nullptr, *m_controlVisible = nullptr;
    IxTreeCtrl *m_palettes = nullptr;
    IxListBox *m_controls = nullptr;
    std::unique_ptr<ZTObjHashTable> m_nodes;
    std::unique_ptr<EditPaletteSetTreeCtrlLoader> m_loader;
    std::unique_ptr<EditPaletteSetTreeCtrl> m_treeCtrl;
    EditPaletteSetListBoxData *m_controlData = nullptr;
};
