/*
 * Joins a rule list and a template tree into one page and carries changes between them.
 * InitControls builds the models the two controls read, and SetComponent loads them for a row.
 * From then on control events pass through OnControlEvent to RunButton, which changes the rule
 * list or the row's flags, and UpdateControls brings the buttons back in line. The list selection
 * is the shared state: removing, moving and binding a template act on the row selected there. A
 * component may be set before the models exist, because InitControls applies it again at its end.
 */
#include "modules/raster/rkp/PalRkpRules.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "modules/raster/editing/KypTree.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/rkp/RkpPageParts.h"
#include "modules/raster/rkp/RuleListData.h"

#include <new>
#include <utility>
#include <vector>

namespace pal_rkp_rules {
using P = PalRkpRules;
constexpr int32_t kNodeBuckets = 101;
constexpr int32_t kCountOne = 0x602AF, kCountMany = 0x602B0;
// The parts shown while rules are allowed, and the notice shown while they are not.
constexpr int32_t kRuleParts[] = {
    view_rules::kRules,  view_rules::kRulesPanel, view_rules::kSplitbar, view_rules::kTemplates, P::kTree,
    view_rules::kButton, view_rules::kRemove,     view_rules::kUp,       view_rules::kV};
// Together with kRuleParts this forms an either-or pair for UpdateControls: one set is shown while
// the other is hidden. The version check box is in neither list, so that switch leaves it alone.
constexpr int32_t kNotices[] = {view_rules::kMoreThanOneRasterOfTheSame, view_rules::kCategoryInTheElementLayout,
                                view_rules::kNoRulesAreAllowed};
// The narrowest the list and the tree get beside the split bar.
constexpr int32_t kMinList = 210, kMinTree = 80;
} // namespace pal_rkp_rules

namespace prr = pal_rkp_rules;

PalRkpRules::PalRkpRules(Editor editor)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_editor(std::move(editor)) {}

// The controls go with the page: they must not point at the models then.
PalRkpRules::~PalRkpRules() {
    // Detaching has to happen in this body: the unique_ptr members are destroyed right after it,
    // before the base class is, so controls that live as long as the page would otherwise outlast
    // their models.
    if (m_list)
        m_list->SetListData(nullptr);
    if (m_tree)
        m_tree->SetController(nullptr);
}

// The conditions form one short-circuit chain, so the first failed allocation ends it and the
// later slots stay null. m_list and m_tree are set inside the chain. A control added here needs
// its own slot and a larger array.
void PalRkpRules::CreateControls() {
    IxControl *controls[13] = {};
    int32_t rc = 0;
    if (!(controls[0] =
              new (std::nothrow) IxCheckBox(this, view_rules::kCheckComponentTemplateVersionUponApplica, 0x820054)) ||
        !(controls[1] = m_list = new (std::nothrow) IxListBox(this, view_rules::kRulesPanel)) ||
        !(controls[2] = new (std::nothrow) IxStaticText(this, view_rules::kRules, 0x82002B)) ||
        !(controls[3] = new (std::nothrow) IxSplitBar(this, view_rules::kSplitbar)) ||
        !(controls[4] = new (std::nothrow) IxStaticText(this, view_rules::kTemplates, 0x82002C)) ||
        !(controls[5] = m_tree = new (std::nothrow) IxTreeCtrl(this, kTree)) ||
        !(controls[6] = new (std::nothrow) IxButton(this, view_rules::kButton, 0x82002D)) ||
        !(controls[7] = new (std::nothrow) IxButton(this, view_rules::kRemove, 0x82002E)) ||
        !(controls[8] = new (std::nothrow) IxButton(this, view_rules::kUp, 0x82002F)) ||
        !(controls[9] = new (std::nothrow) IxButton(this, view_rules::kV, 0x820030)) ||
        !(controls[10] = new (std::nothrow) IxStaticText(this, view_rules::kMoreThanOneRasterOfTheSame, 0x820031)) ||
        !(controls[11] = new (std::nothrow) IxStaticText(this, view_rules::kCategoryInTheElementLayout, 0x820032)) ||
        !(controls[12] = new (std::nothrow) IxStaticText(this, view_rules::kNoRulesAreAllowed, 0x820033)))
        rc = ZTErr::ALLOCERR;
    // The outcome of attaching is what InitControls, UpdateControls and Resize test before they
    // touch a control.
    m_controls = rkp_page::AttachControls(controls, rc);
}

// Builds the models from the bottom up, since each takes a raw pointer to an earlier one: node
// table, loader, tree data, rule list. A failed step leaves the later pointers null, and one check
// after the chain turns that into ALLOCERR. The controls receive their models only once icons and
// rule list are initialised.
void PalRkpRules::InitControls() {
    if (!m_controls || !m_editor.edit)
        return;
    int32_t rc = 0;
    m_nodes.reset(new (std::nothrow) ZTObjHashTable(prr::kNodeBuckets));
    if (m_nodes)
        m_loader.reset(new (std::nothrow) KypTreeLoader(m_editor.factory, m_nodes.get()));
    if (m_loader)
        m_treeControl.reset(new (std::nothrow) KypTreeCtrlData(m_editor.factory, m_nodes.get(), m_loader.get()));
    m_rules.reset(new (std::nothrow) RuleListData(m_editor.factory, *m_editor.edit, m_treeControl.get()));
    if (!m_treeControl || !m_rules)
        rc = ZTErr::ALLOCERR;
    if (rc == 0)
        rc = m_treeControl->RegisterIcons();
    if (rc == 0)
        rc = m_rules->Init();
    if (rc == 0) {
        m_tree->SetController(m_treeControl.get());
        m_list->SetDisplayParams(prr::kCountOne, prr::kCountMany);
        m_list->SetListData(m_rules.get());
        // These are the same minimum widths Resize passes to SplitPanes, so dragging the bar and
        // resizing the window work to the same limits: 210 for the list and 80 for the tree.
        if (auto *split = static_cast<IxSplitBar *>(GetControlManager().FindControl(view_rules::kSplitbar)))
            split->SetRange(prr::kMinList, prr::kMinTree);
        for (int32_t id : prr::kNotices)
            if (IxControl *notice = GetControlManager().FindControl(id))
                notice->Enable(1);
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // SetComponent only remembers the row while there is no rule list, so a row set earlier is
    // loaded now.
    if (m_row)
        SetComponent(m_row);
}

// Keeps the pointer and refills check box, rules and tree from the row. Without a row or a rule
// list only the pointer is kept. A failure to load the rules is reported, skips the tree, and
// still lets the selection, the list and the buttons be brought up to date.
void PalRkpRules::SetComponent(rkpData *row) {
    m_row = row;
    if (!m_row || !m_rules)
        return;
    if (auto *box = dynamic_cast<IxCheckBox *>(
            GetControlManager().FindControl(view_rules::kCheckComponentTemplateVersionUponApplica)))
        box->SetChecked((m_row->rkpflgi & kCheckVersionBit) ? 1 : 0);
    int32_t rc = rkp_page::LoadComponentRules(*m_rules, m_editor.rules, m_row->rkpkeyi);
    if (rc == 0 && m_treeControl) {
        // The category goes in before the rebuild, so that the tree is read for this component and
        // not for the previous one.
        m_treeControl->SetCategory(m_row->rkprakkeyi);
        ZTDiscard(m_treeControl->Rebuild(0, 1), "a tree that cannot be read stays empty");
    }
    if (rc != 0)
        IxErrorAlert(rc);
    Select(0);
    m_rules->Refresh();
    UpdateControls();
}

int32_t PalRkpRules::SelectedRow() const {
    return rkp_page::SelectedRow(m_list);
}

void PalRkpRules::Select(int32_t row) {
    rkp_page::SelectRow(m_list, m_rules.get(), row);
}

// Anything other than exactly one selected template gives 0, including a selected folder or an
// entry that is not a template key. Callers can therefore use 0 as "nothing chosen".
int32_t PalRkpRules::SelectedTemplate() const {
    if (!m_treeControl)
        return 0;
    ZTObjArr templates;
    if (m_treeControl->GetTreeSelection(&templates, nullptr, nullptr, nullptr) != 1 || templates.GetCount() != 1)
        return 0;
    const auto *key = dynamic_cast<const kypKeyObj *>(templates.GetAt(0));
    return key ? key->kypkeyi : 0;
}

// Carries out the action of one control and returns its error code; OnControlEvent reports it. It
// uses m_rules and m_row unchecked, so the caller must have made sure that both are set.
int32_t PalRkpRules::RunButton(int32_t widgetId) {
    const int32_t row = SelectedRow();
    switch (widgetId) {
    case view_rules::kButton: {
        int32_t chosen = SelectedTemplate();
        // With no single template selected, the new rule takes the first template the tree offers.
        // If there is none, the key of a fresh kypKeyObj is passed on and AddRule decides what to
        // do with it.
        if (chosen == 0 && m_treeControl) {
            kypKeyObj first;
            m_treeControl->GetFirstTemplateKey(first);
            chosen = first.kypkeyi;
        }
        const int32_t rc = m_rules->AddRule(chosen);
        // The last row is selected, so that a rule just added at the end becomes the one the next
        // template choice applies to.
        Select(m_rules->GetRowCount() - 1);
        return rc;
    }
    case view_rules::kRemove: {
        const int32_t rc = m_rules->RemoveRule(row);
        m_rules->Refresh();
        return rc;
    }
    // The direction is given as a row offset: with row 2 selected, kUp passes -1 towards row 1 and
    // kV passes 1 towards row 3.
    case view_rules::kUp:
    case view_rules::kV:
        return rkp_page::MoveRow(m_list, *m_rules, row, widgetId == view_rules::kUp ? -1 : 1);
    case view_rules::kRulesPanel:
        m_rules->ShowTemplateOfSelectedRule();
        return 0;
    case kTree: {
        // Selecting a rule makes the list show that rule's template in the tree. A tree event that
        // arrives meanwhile is not a user's choice and must not be written back to the row.
        if (m_rules->IsShowingTemplate())
            return 0;
        if (const int32_t chosen = SelectedTemplate()) {
            const int32_t rc = m_rules->SetTemplateOfRow(row, chosen);
            m_rules->Refresh();
            return rc;
        }
        // A folder alone chosen: the tree goes back to the rule's template.
        ZTObjArr templates, folders;
        // Exactly one folder and no template is the one case that needs undoing; an empty
        // selection leaves the list and the tree as they are. Nothing is stored here.
        if (m_treeControl && m_treeControl->GetTreeSelection(&templates, &folders, nullptr, nullptr) == 1 &&
            templates.GetCount() == 0 && folders.GetCount() == 1)
            m_rules->Refresh();
        return 0;
    }
    case view_rules::kCheckComponentTemplateVersionUponApplica:
        // Only the bit 0x4000 changes and the other flags are kept: 0x4001 becomes 0x0001 when the
        // box is cleared, and 0x4001 again when it is checked.
        if (auto *box = dynamic_cast<IxCheckBox *>(
                GetControlManager().FindControl(view_rules::kCheckComponentTemplateVersionUponApplica)))
            m_row->rkpflgi =
                box->IsChecked() ? (m_row->rkpflgi | kCheckVersionBit) : (m_row->rkpflgi & ~kCheckVersionBit);
        return 0;
    default:
        return 0;
    }
}

void PalRkpRules::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // The split bar comes before the test for a row, because it only moves controls and has to
    // work without a component too.
    if (widgetId == view_rules::kSplitbar) {
        int32_t x = 0, width = 0;
        if (rkp_page::SplitBarPlace(*this, view_rules::kSplitbar, x, width))
            OnSplitterMoved(x, 0, width, 0);
        return;
    }
    if (!m_row || !m_rules)
        return;
    if (const int32_t rc = RunButton(widgetId))
        IxErrorAlert(rc);
    // Runs after a failed action as well, since the row count or the selection may have changed
    // before the error.
    UpdateControls();
}

void PalRkpRules::UpdateControls() {
    if (!m_controls)
        return;
    // The count has three outcomes. Two or more hides the rule parts and shows the notices. One
    // shows the parts and lets rules be added while fewer exist than are offered: with 3 offered,
    // 2 rows enable the button and 3 disable it. Zero, as without an editor, shows the parts but
    // keeps the add button disabled.
    const int32_t same = m_editor.edit ? m_editor.edit->CountSameCategory(m_row) : 0;
    const bool allowed = same <= 1;
    rkp_page::ShowControls(*this, prr::kRuleParts, allowed);
    rkp_page::ShowControls(*this, prr::kNotices, !allowed);
    const int32_t rows = m_rules ? m_rules->GetRowCount() : 0;
    EnableControl(view_rules::kButton, m_rules && rows < m_rules->GetOfferedRuleCount() && same == 1 ? 1 : 0);
    rkp_page::EnableRowButtons(*this, m_rules.get(), SelectedRow(), view_rules::kRemove, view_rules::kUp,
                               view_rules::kV);
}

void PalRkpRules::Resize(int32_t width, int32_t height) {
    IxControlManager &controls = GetControlManager();
    IxControl *list = controls.FindControl(view_rules::kRulesPanel),
              *split = controls.FindControl(view_rules::kSplitbar);
    IxControl *tree = controls.FindControl(kTree), *title = controls.FindControl(view_rules::kTemplates);
    // All lookups are tested before anything is moved, so an incomplete page keeps its old layout
    // as a whole.
    if (!m_controls || !list || !split || !tree || !title || !controls.FindControl(view_rules::kButton) ||
        !controls.FindControl(view_rules::kUp) || !controls.FindControl(view_rules::kV))
        return;
    SetSize(width, height);
    int32_t x = 0, y = 0, listWidth = 0, splitWidth = 0, treeWidth = 0, unused = 0;
    list->GetPosition(x, y);
    list->GetSize(listWidth, unused);
    split->GetSize(splitWidth, unused);
    tree->GetSize(treeWidth, unused);
    // The current widths of list and tree are inputs to the split, so they must be read before the
    // first SetFrame below changes them.
    const rkp_page::PaneWidths panes =
        rkp_page::SplitPanes(width, splitWidth, listWidth, treeWidth, prr::kMinList, prr::kMinTree);
    // The list and the bar stop 65 above the bottom to leave room for the buttons, which start at
    // 55. The tree has none below it and runs down to 35. At height 400 that is 335, 345 and 365.
    list->SetFrame(x, y, x + panes.first, height - 65);
    split->SetFrame(x + panes.first, y, x + panes.first + splitWidth, height - 65);
    // The panes join without a gap: with x 5, a list width of 250 and a bar width of 4, the bar
    // spans 255 to 259 and the tree starts at 259.
    const int32_t treeLeft = x + panes.first + splitWidth;
    tree->SetFrame(treeLeft, y, treeLeft + panes.second, height - 35);
    rkp_page::PlaceRuleButtons(*this, view_rules::kButton, view_rules::kRemove, view_rules::kUp, view_rules::kV, x,
                               height - 55);
    int32_t titleLeft = 0, titleTop = 0, titleWidth = 0, titleHeight = 0;
    title->GetPosition(titleLeft, titleTop);
    title->GetSize(titleWidth, titleHeight);
    // The title follows the tree's left edge and width but keeps its own top and height.
    title->SetFrame(treeLeft, titleTop, treeLeft + panes.second, titleTop + titleHeight);
}

// Only the horizontal place matters, as the bar divides the width; y and height are ignored.
void PalRkpRules::OnSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height) {
    (void)y;
    (void)height;
    rkp_page::SplitAt(*this, GetControlManager().FindControl(view_rules::kRulesPanel), {view_rules::kTemplates, kTree},
                      x, width);
}
