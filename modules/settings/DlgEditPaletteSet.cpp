/*
 * Edits one palette set on a private configuration, which reaches the row only when OK is
 * confirmed. Setup must run first, because CreateControls and InitControls both read the palette
 * id it stores. InitControls then fills m_config, and the tree loader and the button list work
 * directly on the palettes inside it, so a change made through either is already in the
 * configuration. Each control event ends in UpdateControls, which works out again what is enabled.
 * OnOk has StoreRow turn the configuration into XML in a copy of the row, and the dialog keeps
 * that copy if each step succeeded.
 */
#include "modules/settings/DlgEditPaletteSet.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/RootKeyObj.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/list/ZTTreeLB2.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxPrimitiveBmp.h"
#include "ix/window/IxPrimitiveRender.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringWriter.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfigReadDriver.h"
#include "ix/core/IxPaletteSetConfigXMLHandler.h"
#include "ix/core/IxPaletteSetConfigXMLWriteDriver.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxTreeCtrl.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/proxies/DataBaseMgr.h"

#include <algorithm>
#include <new>
#include <utility>

namespace dlg_edit_palette_set {

// The palette menu's groups with their menu texts, in the menu's order.
constexpr std::pair<int32_t, int32_t> kGroups[] = {{4001, (262 << 16) | 3}, {4002, (262 << 16) | 9},
                                                   {4010, (262 << 16) | 5}, {4004, (262 << 16) | 6},
                                                   {4009, (262 << 16) | 4}, {4006, (262 << 16) | 8},
                                                   {4015, (262 << 16) | 154}};

// Through the application, as the plug-in's texts are.
ZTWString Text(int32_t textId) {
    ZTWString out;
    if (IxPlugin *plugin = IxPlugin::Get())
        ZTDiscard(plugin->GetText(textId, out), "a missing text shows empty");
    return out;
}

// Any nonzero flag counts as visible: 1 gives text (6 << 16) | 2 = 393218, and 0 gives 393219.
ZTWString YesNo(int32_t visible) {
    return Text((6 << 16) | (visible ? 2 : 3));
}

// The control reports positions in the list, which are translated to row keys here because sorting
// makes the two differ. Without a control, or when the selection cannot be read, the result is
// empty.
std::vector<int32_t> SelectedKeys(const MCData2 &data) {
    std::vector<int32_t> keys;
    MCListBas2 *control = data.GetListControl();
    ZTKeyArr indexes;
    if (!control || control->GetSelection(indexes) != 0)
        return keys;
    for (int32_t i = 0; i < indexes.GetCount(); ++i)
        keys.push_back(const_cast<MCData2 &>(data).GetRowKey(indexes.GetAt(i)));
    return keys;
}

} // namespace dlg_edit_palette_set

using namespace dlg_edit_palette_set;

// --- The palette tree ---

bool EditPaletteSetTreeCtrlLoader::Shown(const IxPaletteConfig &palette) const {
    // An unavailable palette stays out whatever the filter says; the filter can only take out
    // more, namely the hidden ones.
    return palette.GetAvailable() && (palette.GetVisible() || !m_onlyVisible);
}

// With no groups set this is false for every id, which is how a single palette ends up at the top
// level.
bool EditPaletteSetTreeCtrlLoader::InGroups(int32_t groupId) const {
    for (const auto &group : m_groups)
        if (group.first == groupId)
            return true;
    return false;
}

// The kind stored in the key is what later tells group nodes from palette nodes, both when
// children are loaded and when the selection is read.
int32_t EditPaletteSetTreeCtrlLoader::AddChild(ZTObjGroup &group, int32_t value, const ZTWString &name, int32_t kind) {
    return AddNode(group.GetChildren(), name, ZTNodeDataSet(value, name, kind));
}

// The children are cleared and filled again, so a node can be loaded repeatedly. The root gets the
// groups and then the ungrouped palettes, a group gets its own palettes, and a palette node gets
// nothing.
int32_t EditPaletteSetTreeCtrlLoader::LoadChildren(ZTObjGroup &group) {
    if (!m_set)
        return 0;
    const IxPaletteConfigArr &palettes = m_set->GetPalettes();
    group.Clear();
    int32_t rc = 0;
    if (group.GetClassId() == RootKeyObj::kClassId) {
        for (const auto &[id, name] : m_groups) {
            // A group appears only if at least one of its palettes passes the filter. If both
            // palettes of group 4001 are hidden and only visible ones are wanted, present stays
            // false and the group gets no node.
            bool present = false;
            for (int32_t i = 0; i < palettes.GetCount() && !present; ++i)
                present = palettes.Get(i)->GetParentWindowId() == id && Shown(*palettes.Get(i));
            if (present && (rc = AddChild(group, id, name, kGroupKind)) != 0)
                return rc;
        }
        for (int32_t i = 0; i < palettes.GetCount() && rc == 0; ++i) {
            const IxPaletteConfig &palette = *palettes.Get(i);
            // An id of -1 lets every ungrouped palette through. Editing a single palette relies on
            // m_groups being empty, since InGroups would otherwise keep a palette with a listed
            // parent window from the top level.
            if (!InGroups(palette.GetParentWindowId()) && Shown(palette) &&
                (m_paletteId == -1 || m_paletteId == palette.GetId()))
                rc = AddChild(group, palette.GetId(), palette.GetName(), kPaletteKind);
        }
    } else if (group.GetClassId() == kGroupKind) {
        // The cast holds because AddChild gives group nodes a ZTNodeDataSet key, whose nNodekey is
        // the group id that palettes name as their parent window.
        const auto *key = static_cast<const ZTNodeDataSet *>(group.GetKey());
        for (int32_t i = 0; key && i < palettes.GetCount() && rc == 0; ++i) {
            const IxPaletteConfig &palette = *palettes.Get(i);
            if (palette.GetParentWindowId() == key->nNodekey && Shown(palette))
                rc = AddChild(group, palette.GetId(), palette.GetName(), kPaletteKind);
        }
    }
    return rc;
}

// Answered from the kind alone, without loading. For groups this is accurate at load time because
// LoadChildren leaves out those with nothing to show.
int32_t EditPaletteSetTreeCtrlLoader::HasChildren(ZTObjGroup &group) {
    return group.GetClassId() == RootKeyObj::kClassId || group.GetClassId() == kGroupKind ? 1 : 0;
}

// The nodes must exist before they can be opened, so the rebuild comes first. The keys carry the
// same id, name and kind as in AddChild; groups left out of the tree are asked for too, and the
// result of that is ignored.
int32_t EditPaletteSetTreeCtrl::Build() {
    if (const int32_t rc = Rebuild(1, 1))
        return rc;
    ZTObjArr groups;
    for (const auto &group : m_loader->GetGroups())
        if (const int32_t rc = groups.Add(ZTNodeDataSet(group.first, group.second, EditPaletteSetTreeCtrlLoader::kGroupKind)))
            return rc;
    ZTDiscard(ExpandKeys(groups), "a tree without groups has nothing to open");
    return 0;
}

int32_t EditPaletteSetTreeCtrl::SetOnlyVisible(int32_t flag) {
    // An unchanged flag leaves the tree alone, including what the user has opened or closed.
    if (m_loader->GetOnlyVisible() == flag)
        return 0;
    // The rebuild starts the tree afresh: the palettes selected before that it still shows are
    // selected again by their keys.
    const std::vector<int32_t> selected = GetSelectedPaletteIds();
    m_loader->SetOnlyVisible(flag);
    if (const int32_t rc = Build())
        return rc;
    ZTObjArr keys;
    // The palette is looked up in the set, not in the tree, so a palette that is now filtered out
    // still gets a key here and simply finds no node.
    for (const int32_t id : selected)
        if (const IxPaletteConfig *palette = m_loader->GetSet() ? m_loader->GetSet()->FindPalette(id) : nullptr)
            if (const int32_t rc =
                    keys.Add(ZTNodeDataSet(id, palette->GetName(), EditPaletteSetTreeCtrlLoader::kPaletteKind)))
                return rc;
    if (keys.GetCount() > 0)
        ZTDiscard(SelectKeys(keys), "a palette the filter took out of the tree stays unselected");
    return 0;
}

EditPaletteSetTreeCtrl::~EditPaletteSetTreeCtrl() = default;

const ZTBitMapRef *EditPaletteSetTreeCtrl::LoadIcon(int32_t resourceNumber) {
    return m_pictures.Get(resourceNumber);
}

std::vector<int32_t> EditPaletteSetTreeCtrl::GetSelectedPaletteIds() const {
    std::vector<int32_t> ids;
    ZTTreeLB2 *tree = GetTree();
    for (int32_t i = 0; tree && i < tree->GetSelectedNodeCount(); ++i) {
        const ZTDataSet2 *key = GetItemKey(tree->GetSelectedNode(i));
        // Group nodes can be part of the selection, and their nNodekey is a group id. Without this
        // test it would be taken for a palette id.
        if (!key || key->GetClassId() != EditPaletteSetTreeCtrlLoader::kPaletteKind)
            continue;
        const int32_t id = static_cast<const ZTNodeDataSet *>(key)->nNodekey;
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

int32_t EditPaletteSetTreeCtrl::SelectPalette(int32_t paletteId) {
    // The node keys compare with their names.
    const IxPaletteConfig *palette = m_loader->GetSet() ? m_loader->GetSet()->FindPalette(paletteId) : nullptr;
    // An id the set does not know is no error; the selection stays as it was.
    if (!palette)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc =
            keys.Add(ZTNodeDataSet(paletteId, palette->GetName(), EditPaletteSetTreeCtrlLoader::kPaletteKind)))
        return rc;
    ZTDiscard(SelectKeys(keys), "a palette the tree lacks stays unselected");
    return 0;
}

// --- The buttons of a palette ---

EditPaletteSetListBoxData::EditPaletteSetListBoxData() {
    m_cellClickOption = 1;
    // If either allocation fails, m_iconRender stays null, so testing it alone covers both and the
    // cells fall back to the base drawing.
    m_iconPicture = new (std::nothrow) IxPrimitiveBmp(ZTRealRect(0, 0, 16, 16), 0);
    if (m_iconPicture)
        m_iconRender = new (std::nothrow) IxPrimitiveRender(m_iconPicture);
}

EditPaletteSetListBoxData::~EditPaletteSetListBoxData() {
    // The renderer was built on the picture, so it goes first.
    delete m_iconRender;
    delete m_iconPicture;
}

// The row key indexes m_icons directly because SetPalette keeps one entry for every control, with
// or without a picture.
const ZTBitMapRef *EditPaletteSetListBoxData::GetIcon(int32_t rowKey) const {
    return rowKey >= 0 && rowKey < static_cast<int32_t>(m_icons.size()) ? m_icons[static_cast<size_t>(rowKey)]
                                                                         : nullptr;
}

ZTCellRenderer2 *EditPaletteSetListBoxData::GetCellGraphic(int32_t columnId, int32_t rowKey) {
    const ZTBitMapRef *icon = columnId == kIcon ? GetIcon(rowKey) : nullptr;
    if (!icon || !m_iconRender)
        return MCInplData2::GetCellGraphic(columnId, rowKey);
    // One picture and one renderer serve all rows. Each call loads them with the row's bitmap, so
    // the returned renderer shows this row only until the next icon cell is requested.
    m_iconPicture->SetFrame(ZTRealRect(0, 0, m_iconEdge, m_iconEdge));
    m_iconPicture->SetBitmap(*icon);
    return m_iconRender;
}

int32_t EditPaletteSetListBoxData::SetColumns() {
    m_choices.Clear();
    // The order matters: "No" at 0 and "Yes" at 1 match the 0 and 1 that SetPalette stores and
    // SetCellChoice reads back as visibility. The editor is given the address of m_choices, so the
    // list has to be a member.
    int32_t rc = m_choices.Add(YesNo(0), 0);
    if (rc == 0)
        rc = m_choices.Add(YesNo(1), 1);
    if (rc == 0)
        rc = AddColumnWithTitle(kIcon, 0x19, ZTWString(), 50, -1, -1);
    if (rc == 0)
        rc = AddColumnWithTextId(kName, 0x09, (6 << 16) | 33, 150, -1, -1);
    if (rc == 0)
        rc = AddColumnWithTextId(kVisible, 0x0B, IxMsg::VISIBLE, 50, -1, -1);
    if (rc == 0)
        rc = SetColumnEditor(kVisible, kChoiceList, 1, -1, nullptr, &m_choices, nullptr, nullptr);
    return rc;
}

// Null empties the list. Otherwise the palette is borrowed and edited in place, so it must outlive
// its display here. The icons are loaded before the first row is added, so that a row never exists
// without its entry in m_icons.
int32_t EditPaletteSetListBoxData::SetPalette(IxPaletteConfig *palette) {
    ClearAllRows();
    m_palette = palette;
    m_icons.clear();
    for (int32_t i = 0; palette && i < palette->GetControls().GetCount(); ++i) {
        const int32_t resource = palette->GetControls().Get(i)->GetValue();
        try {
            // A control without a resource still takes a slot; skipping it would shift the icons
            // of all controls after it.
            m_icons.push_back(resource > 0 ? m_pictures.Get(resource) : nullptr);
        } catch (const std::bad_alloc &) {
            return ZTErr::ALLOCERR;
        }
    }
    for (int32_t i = 0; palette && i < palette->GetControls().GetCount(); ++i) {
        const IxControlConfig &control = *palette->GetControls().Get(i);
        if (!control.GetAvailable())
            continue;
        // The row key is the control's index, gaps included: of controls 0, 1 and 2 with 1
        // unavailable, the rows get the keys 0 and 2. Sorting the rows later does not disturb this
        // link.
        int32_t rc = AddRow(i);
        if (rc == 0)
            rc = StoreCellChoice(kVisible, i, control.GetVisible() ? 1 : 0);
        if (rc != 0)
            return rc;
    }
    SortRows(m_rows);
    RedrawView();
    return 0;
}

int32_t EditPaletteSetListBoxData::SetCellChoice(int32_t columnId, int32_t rowKey, int32_t index) {
    if (columnId != kVisible || !m_palette || rowKey < 0 || rowKey >= m_palette->GetControls().GetCount())
        return 0;
    // The base class goes first, so a choice it refuses leaves the control and Changed untouched.
    if (const int32_t rc = MCInplData2::SetCellChoice(columnId, rowKey, index))
        return rc;
    m_palette->GetControls().Get(rowKey)->SetVisible(index != 0 ? 1 : 0);
    Changed = 1;
    return 0;
}

ZTWString EditPaletteSetListBoxData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (!m_palette || rowKey < 0 || rowKey >= m_palette->GetControls().GetCount())
        return ZTWString();
    const IxControlConfig &control = *m_palette->GetControls().Get(rowKey);
    // Both texts come from the control itself, not from the stored cell choice, so a redraw is
    // enough to show a new state.
    if (columnId == kName)
        return control.GetName();
    return columnId == kVisible ? YesNo(control.GetVisible()) : ZTWString();
}

std::vector<int32_t> EditPaletteSetListBoxData::GetSelectedControls() const {
    std::vector<int32_t> ids;
    // Keys are turned into control ids because SetControlVisible addresses controls by id. The
    // range check keeps a key outside the current palette from being used as an index.
    for (const int32_t key : SelectedKeys(*this))
        if (m_palette && key >= 0 && key < m_palette->GetControls().GetCount())
            ids.push_back(m_palette->GetControls().Get(key)->GetId());
    return ids;
}

int32_t EditPaletteSetListBoxData::IsControlVisible(int32_t controlId) const {
    return m_palette ? m_palette->IsControlVisible(controlId) : 0;
}

void EditPaletteSetListBoxData::SetControlVisible(int32_t controlId, int32_t visible) {
    // The loop does not stop at the first match, so each available control with this id follows.
    // Changed is not set and nothing is redrawn; the caller does both for the whole selection.
    for (int32_t i = 0; m_palette && i < m_palette->GetControls().GetCount(); ++i) {
        IxControlConfig &control = *m_palette->GetControls().Get(i);
        if (control.GetAvailable() && control.GetId() == controlId) {
            control.SetVisible(visible ? 1 : 0);
            ZTDiscard(StoreCellChoice(kVisible, i, visible ? 1 : 0), "the cell's text follows the control");
        }
    }
}

// --- The dialog ---

DlgEditPaletteSet::DlgEditPaletteSet(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_app(app) {}

DlgEditPaletteSet::~DlgEditPaletteSet() {
    // The widgets let go of the controller and the list data before either is destroyed. After
    // this body the members go in reverse order of declaration: the tree controller before the
    // loader and the node table it uses, and the loader before m_config.
    if (m_palettes)
        m_palettes->SetController(nullptr);
    if (m_controls)
        m_controls->SetListData(nullptr);
    delete m_controlData;
}

int32_t DlgEditPaletteSet::Setup(const uicKeyObj &current, const uicData &row, const LBArray2 &otherNames,
                                 int32_t paletteId) {
    // Only the key of the set in force is kept; StoreRow compares it to decide whether the edited
    // set takes effect at once.
    m_current.uickeyi = current.uickeyi;
    m_paletteId = paletteId;
    m_otherNames.Clear();
    for (int32_t i = 0; i < otherNames.GetCount(); ++i)
        if (const int32_t rc = m_otherNames.Add(*otherNames.GetTextAt(i), otherNames.GetKeyAt(i)))
            return rc;
    // Assigning a row yields an error code, which becomes the result. If a name could not be
    // added, this is not reached and the old row remains.
    return m_row = row;
}

void DlgEditPaletteSet::CreateControls() {
    auto *nameLabel = new (std::nothrow) IxStaticText(this, view_edit_palette_set::kNameLabel, (6 << 16) | 33);
    m_name = new (std::nothrow) IxEdit(this, kName, 0);
    m_onlyVisible = new (std::nothrow) IxCheckBox(this, view_edit_palette_set::kOnlyVisible, (261 << 16) | 2);
    m_palettes = new (std::nothrow) IxTreeCtrl(this, view_edit_palette_set::kPalettes);
    m_paletteVisible = new (std::nothrow) IxCheckBox(this, view_edit_palette_set::kPaletteVisible, (261 << 16) | 3);
    m_controls = new (std::nothrow) IxListBox(this, view_edit_palette_set::kControls);
    m_controlVisible = new (std::nothrow) IxCheckBox(this, view_edit_palette_set::kControlVisible, (261 << 16) | 4);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    m_controlData = new (std::nothrow) EditPaletteSetListBoxData;
    // All allocations are made first and tested together, so one failure of any of them gives a
    // single alert.
    int32_t rc = nameLabel && m_name && m_onlyVisible && m_palettes && m_paletteVisible && m_controls &&
                         m_controlVisible && ok && cancel && m_controlData
                     ? 0
                     : ZTErr::ALLOCERR;
    if (rc != 0)
        IxErrorAlert(rc);
    // One palette's part of the set: its node alone stays selected, a click neither takes nor
    // clears it.
    if (rc == 0 && m_paletteId != -1) {
        m_palettes->SetClickSelect(0);
        m_palettes->SetClearOnEmptyClick(0);
    }
    // The attach shows its own failure.
    if (rc == 0)
        rc = AttachControls(
            {nameLabel, m_name, m_onlyVisible, m_palettes, m_paletteVisible, m_controls, m_controlVisible, ok, cancel});
    if (rc != 0) {
        // A null m_palettes marks the dialog as unusable: InitControls, OnControlEvent and
        // UpdateControls return at once, OnOk stores nothing, and the destructor does not touch
        // the widgets.
        m_palettes = nullptr;
        m_controls = nullptr;
        EndDialog();
    }
}

// Builds the configuration in layers: the application's features, then the palettes, then what the
// row has stored. The stored XML has to come last, since it is applied to the entries already
// there.
int32_t DlgEditPaletteSet::LoadConfiguration() {
    if (const int32_t rc = m_config.Clear())
        return rc;
    if (m_app)
        m_app->FillFeatureTable(m_config);
    if (const int32_t rc = IxPalleteUtils::FillPaletteSetConfig(m_config))
        return rc;
    // A row without stored data, such as that of a new set, keeps the configuration as just
    // filled.
    if (m_row.uicuicb.GetSize() == 0)
        return 0;
    ZTWString text;
    ZTWStringWR reader(&text);
    if (const int32_t rc = ReadObjectFromBlob(m_row.uicuicb, reader))
        return rc;
    return IxPaletteSetConfigXMLHandler(m_config).ParseText(text);
}

void DlgEditPaletteSet::InitControls() {
    // Every step below runs only while rc is 0, so the first failure skips the rest and is
    // reported once at the end.
    if (!m_palettes)
        return;
    m_name->SetText(m_row.uicbezc);
    m_onlyVisible->SetChecked(0);
    int32_t rc = m_controlData->SetColumns();
    if (rc == 0) {
        // Without a usable row height the icons keep their default edge of 16.
        if (const int32_t edge = m_controls->GetFirstRowHeight(); edge > 0)
            m_controlData->SetIconEdge(edge);
        m_controls->SetListData(m_controlData);
        rc = LoadConfiguration();
    }
    if (rc == 0) {
        // Each object needs the one before it, so a failed allocation leaves m_treeCtrl null and
        // one test at the end covers all three.
        m_nodes.reset(new (std::nothrow) ZTObjHashTable(101));
        if (m_nodes)
            m_loader.reset(new (std::nothrow) EditPaletteSetTreeCtrlLoader(m_nodes.get(), &m_config, m_paletteId));
        if (m_loader)
            m_treeCtrl.reset(new (std::nothrow) EditPaletteSetTreeCtrl(m_nodes.get(), m_loader.get()));
        rc = m_treeCtrl ? 0 : ZTErr::ALLOCERR;
        // The groups' and the palettes' node pictures.
        if (rc == 0)
            rc = m_treeCtrl->AddNodeIcon(EditPaletteSetTreeCtrlLoader::kGroupKind, kGroupIcon);
        if (rc == 0)
            rc = m_treeCtrl->AddNodeIcon(EditPaletteSetTreeCtrlLoader::kPaletteKind, kPaletteIcon);
    }
    if (rc == 0 && m_paletteId == -1) {
        std::vector<std::pair<int32_t, ZTWString>> groups;
        for (const auto &[id, textId] : kGroups) {
            ZTWString name;
            const ZTWString text = dlg_edit_palette_set::Text(textId);
            // The menu's shortcut marks are dropped: "P&alettes" becomes "Palettes". The cleaned
            // name is also part of the group's node key, so Build and the loader must take it from
            // the same list.
            for (int32_t i = 0; i < text.GetLength(); ++i)
                if (text.GetAt(i) != u'&')
                    name.AppendChar(text.GetAt(i));
            groups.emplace_back(id, name);
        }
        m_loader->SetGroups(std::move(groups));
    }
    if (rc == 0) {
        // Several palettes are shown or hidden at once; a selection is not extended to a range.
        m_palettes->SetMultiSelect(1);
        m_palettes->SetAllowSelectExtend(0);
        m_palettes->SetController(m_treeCtrl.get());
        // The groups and the controller are set by now; Build reads the groups both for the nodes
        // and for the keys it opens.
        rc = m_treeCtrl->Build();
    }
    // The node to select exists only after Build.
    if (rc == 0 && m_paletteId != -1)
        rc = m_treeCtrl->SelectPalette(m_paletteId);
    if (rc == 0)
        rc = ShowSelectedPalette(0);
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    UpdateControls();
}

// The pointers lead into m_config, so changes through them are edits of the set. They must not be
// kept across a reload of the configuration.
std::vector<IxPaletteConfig *> DlgEditPaletteSet::SelectedPalettes() const {
    std::vector<IxPaletteConfig *> out;
    if (!m_treeCtrl)
        return out;
    for (const int32_t id : m_treeCtrl->GetSelectedPaletteIds())
        if (IxPaletteConfig *palette = m_config.FindPalette(id))
            out.push_back(palette);
    return out;
}

int32_t DlgEditPaletteSet::ShowSelectedPalette(int32_t firstOfSeveral) {
    const std::vector<IxPaletteConfig *> selected = SelectedPalettes();
    // The tree's selection shows the first palette's visibility also among several; the filter's
    // switch shows only one palette's.
    const bool shown = firstOfSeveral ? !selected.empty() : selected.size() == 1;
    // The test of shown also protects front(), which must not be called on an empty selection.
    // With three palettes selected and the first visible, firstOfSeveral = 1 checks the box and 0
    // clears it; the button list is empty in both cases.
    m_paletteVisible->SetChecked(shown && selected.front()->GetVisible() ? 1 : 0);
    return m_controlData->SetPalette(selected.size() == 1 ? selected.front() : nullptr);
}

void DlgEditPaletteSet::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_palettes)
        return;
    // The tree and the list react to event 1 only, the check boxes to whatever event they send.
    // Other widgets, such as the name field, just reach UpdateControls, which tests the name
    // again.
    int32_t rc = 0;
    if (widgetId == view_edit_palette_set::kPalettes && event == 1) {
        rc = ShowSelectedPalette(1);
    } else if (widgetId == view_edit_palette_set::kControls && event == 1) {
        int32_t any = 0;
        // One visible control among the selected ones checks the box: states 0, 1, 0 give 1.
        // Clearing it then hides all three.
        for (const int32_t id : m_controlData->GetSelectedControls())
            any = any || m_controlData->IsControlVisible(id);
        m_controlVisible->SetChecked(any ? 1 : 0);
    } else if (widgetId == view_edit_palette_set::kOnlyVisible) {
        // Hidden palettes leave the tree only here, not when they are hidden.
        rc = m_treeCtrl->SetOnlyVisible(m_onlyVisible->IsChecked());
        // The rebuild can change the selection, so the button list is refreshed even if the
        // rebuild failed; the earlier error is the one reported.
        if (const int32_t shown = ShowSelectedPalette(0); rc == 0)
            rc = shown;
    } else if (widgetId == view_edit_palette_set::kPaletteVisible) {
        // The selected nodes stay in the tree even when the filter is on and they have just been
        // hidden, so the user can still undo the step.
        for (IxPaletteConfig *palette : SelectedPalettes())
            palette->SetVisible(m_paletteVisible->IsChecked() ? 1 : 0);
        m_modified = 1;
    } else if (widgetId == view_edit_palette_set::kControlVisible) {
        for (const int32_t id : m_controlData->GetSelectedControls())
            m_controlData->SetControlVisible(id, m_controlVisible->IsChecked());
        // SetControlVisible only updates the data, so one redraw follows for the whole selection.
        m_controlData->RedrawView();
        m_modified = 1;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

ZTWString DlgEditPaletteSet::NameText() const {
    ZTWString name;
    if (m_name)
        m_name->GetText(name);
    return name;
}

void DlgEditPaletteSet::UpdateControls() {
    if (!m_palettes)
        return;
    const ZTWString name = NameText();
    // Typing the old name again takes back a name change, but a visibility switched back still
    // counts as a change, because neither flag is reset.
    const bool changed = m_modified || m_controlData->Changed || name.Compare(m_row.uicbezc) != 0;
    bool taken = false;
    for (int32_t i = 0; i < m_otherNames.GetCount() && !taken; ++i)
        taken = m_otherNames.GetTextAt(i)->Compare(name) == 0;
    EnableControl(view_edit_palette_set::kPaletteVisible, SelectedPalettes().empty() ? 0 : 1);
    EnableControl(view_edit_palette_set::kControlVisible, m_controlData->GetSelectedControls().empty() ? 0 : 1);
    // With a single palette open, the name and the filter belong to the whole set and stay locked.
    EnableControl(kName, m_paletteId == -1 ? 1 : 0);
    EnableControl(view_edit_palette_set::kOnlyVisible, m_paletteId == -1 ? 1 : 0);
    // OK needs a change and a name that is free, not empty and at most 80 long: 80 characters
    // pass, 81 do not.
    EnableControl(GetOkButtonId(),
                  changed && !taken && name.GetLength() > 0 && name.GetLength() <= kNameLimit ? 1 : 0);
}

int32_t DlgEditPaletteSet::StoreRow(const ZTWString &name) {
    uicData row;
    // The work is done on a copy, and m_row is replaced only in the last line, so after a failure
    // the caller still sees the old row. m_config may already carry the new name by then.
    if (const int32_t rc = (row = m_row))
        return rc;
    row.uictyps = 2001;
    row.uicbezc = name;
    // A date the server did not give must not be stored as the set's last change.
    if (const int32_t rc = DataBaseMgr(m_app ? m_app->GetDataModelFactory() : nullptr).GetServerDateTime(row.uicdlad))
        return rc;
    m_config.SetName(name);
    m_config.SetId(row.uickeyi);
    ZTXmlWStringWriter output;
    ZTXMLWriter writer(&output);
    IxPaletteSetConfigXMLWriteDriver xml(&writer);
    // The granted features belong to the login, not to the set.
    if (const int32_t rc = IxPaletteSetConfigReadDriver(&xml).Run(m_config, 0))
        return rc;
    ZTWString text;
    output.GetText(text, true);
    // This is the field LoadConfiguration reads, so the two have to agree on the format.
    if (const int32_t rc = WriteObjectToBlobMode(ZTWStringWR(&text), 0, row.uicuicb))
        return rc;
    if (row.uickeyi == m_current.uickeyi)
        if (IxPlugin *plugin = IxPlugin::Get())
            if (const int32_t rc = plugin->SetPaletteSet(m_config))
                return rc;
    return m_row = row;
}

void DlgEditPaletteSet::OnOk() {
    // A failed store leaves the dialog open with the user's input, ready for another try. Without
    // widgets there is nothing to store and only the base class acts.
    if (m_palettes)
        if (const int32_t rc = StoreRow(NameText())) {
            IxErrorAlert(rc);
            return;
        }
    IxDialog::OnOk();
}
