/*
 * Drives a page with two lists: copy-text templates on the left and the rules of the selected one
 * on the right. SetComponent loads both list models and selects the first template;
 * ShowTemplateRules then hands the selected template's key to the rules model. The buttons change
 * the rules model, and UpdateControls afterwards decides again which panes, notices and buttons
 * are available. The models are made in InitControls, so a component set earlier is only
 * remembered and is loaded at the end of InitControls.
 */
#include "modules/raster/rkp/PalRkpFTRules.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/core/ModContextPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/rkp/RkpPageParts.h"
#include "modules/raster/rkp/RuleListData.h"

#include <algorithm>
#include <new>
#include <utility>

namespace pal_rkp_ft_rules {
// Copy-text templates are assigned to their component template with this kind.
constexpr int16_t kCopyTextAssignment = 320;
constexpr int32_t kCountOne = 0x602AF, kCountMany = 0x602B0;
// Shown and hidden as one. The templates list and its title are left out because they stay visible
// when only the chosen template's category blocks the rules, so that another template can be
// picked.
constexpr int32_t kRuleParts[] = {view_text_rules::kTextRules, view_text_rules::kTextRulesPanel,
                                  view_text_rules::kSplitbar,  view_text_rules::kButton,
                                  view_text_rules::kRemove,    view_text_rules::kUp,
                                  view_text_rules::kV};
// The narrowest the templates list and the rules list get beside the split bar.
constexpr int32_t kMinTemplates = 80, kMinRules = 210;
} // namespace pal_rkp_ft_rules

namespace prf = pal_rkp_ft_rules;

FTKypListData::FTKypListData(DataModelFactory *factory) : MCData2(-1), m_factory(factory) {}

int32_t FTKypListData::Init() {
    m_name = ZTString("FTKypListData");
    return AddColumnWithTextId(0, 0x201, 0x820035, 100, 0, -1);
}

// Adds a row and its category pair together, so m_categories follows the rows. For three keys of
// which the second cannot be read, the result is two rows and two pairs. The manager's code is
// returned only at the end, so templates it delivered along with an error are still listed.
int32_t FTKypListData::Load(int32_t templateKey) {
    // Cleared before the early return, so a component without a template does not keep the rows of
    // the previous one.
    ClearRows();
    m_categories.clear();
    if (!m_factory || templateKey == 0)
        return 0;
    ZTObjArr keys;
    ClientCompTemplateMgr templates(m_factory);
    const ComponentAssignmentSelector assigned(m_factory, templateKey, 0, prf::kCopyTextAssignment, 0);
    const int32_t loaded = templates.GetAssignedTemplates(assigned, keys, 1, 1);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i));
        // A copy-text template that is gone or deleted gets no row.
        const CompTemplate *found = key ? templates.GetCompTemplate(*key, 1, 0) : nullptr;
        if (!found)
            continue;
        if (const int32_t rc = AddRow(key->kypkeyi))
            return rc;
        try {
            m_categories.emplace_back(key->kypkeyi, found->GetData().kyprakkeyi);
        } catch (const std::bad_alloc &) {
            return ZTErr::ALLOCERR;
        }
    }
    return loaded;
}

// Finds the category of the selected template, then collects the distinct template keys in it, so
// a template assigned twice counts once. With the pairs (11,5), (12,5), (13,7), (11,5) and 11
// selected, the list becomes 11, 12 and the result is 2; with 13 selected it is 1. UpdateControls
// offers the rules only for a result of 1.
int32_t FTKypListData::CountSameCategory() {
    MCListBas2 *control = GetListControl();
    // The selection belongs to the attached list control, so without one, or without rows, the
    // index is -1 and the count 0.
    const int32_t index = control && !m_categories.empty() ? control->GetSingleSelection() : -1;
    if (index < 0 || index >= GetRowCount())
        return 0;
    const int32_t selected = GetRowKey(index);
    int32_t category = 0;
    for (const auto &[key, rak] : m_categories)
        if (key == selected)
            category = rak;
    std::vector<int32_t> same;
    for (const auto &[key, rak] : m_categories)
        if (rak == category && std::find(same.begin(), same.end(), key) == same.end())
            same.push_back(key);
    return static_cast<int32_t>(same.size());
}

// The column id can be ignored because Init adds a single column. The template is looked up again
// on each call, so the model holds no copy of the name.
ZTWString FTKypListData::GetCellText(int32_t columnId, int32_t rowKey) {
    (void)columnId;
    if (!m_factory)
        return ZTWString();
    // The name in the variant type the component-template context shows, else the generic one.
    int32_t variant = 0;
    if (ModContextPtr context; context) {
        CompTemplateContext current;
        context->GetCompTemplateContext(current);
        variant = current.kvtKey.kvtkeyi;
    }
    ClientCompTemplateMgr templates(m_factory);
    // A variant of 0 would repeat the generic lookup below, so it skips this one.
    const CompTemplate *found = variant != 0 ? templates.GetCompTemplate(kypKeyObj(rowKey, variant), 1, 0) : nullptr;
    if (!found)
        found = templates.GetCompTemplate(kypKeyObj(rowKey, 0), 1, 0);
    return found ? found->GetData().kypbezc : ZTWString();
}

PalRkpFTRules::PalRkpFTRules(Editor editor)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_editor(std::move(editor)) {}

// The list boxes were given plain pointers to models that the unique_ptr members own. They are
// detached here, before those members free the models.
PalRkpFTRules::~PalRkpFTRules() {
    if (m_templateBox)
        m_templateBox->SetListData(nullptr);
    if (m_ruleBox)
        m_ruleBox->SetListData(nullptr);
}

void PalRkpFTRules::CreateControls() {
    IxControl *controls[14] = {};
    int32_t rc = 0;
    // The chain stops at the first failed allocation, so the entries after it stay null and rc
    // tells AttachControls that the set is incomplete.
    if (!(controls[0] = new (std::nothrow) IxStaticText(this, view_text_rules::kCopyTextTemplates, 0x820035)) ||
        !(controls[1] = m_templateBox = new (std::nothrow) IxListBox(this, view_text_rules::kCopyTextTemplatesPanel)) ||
        !(controls[2] = new (std::nothrow) IxSplitBar(this, view_text_rules::kSplitbar)) ||
        !(controls[3] = new (std::nothrow) IxStaticText(this, view_text_rules::kTextRules, 0x820036)) ||
        !(controls[4] = m_ruleBox = new (std::nothrow) IxListBox(this, view_text_rules::kTextRulesPanel)) ||
        !(controls[5] = new (std::nothrow) IxButton(this, view_text_rules::kButton, 0x820037)) ||
        !(controls[6] = new (std::nothrow) IxButton(this, view_text_rules::kRemove, 0x820038)) ||
        !(controls[7] = new (std::nothrow) IxButton(this, view_text_rules::kUp, 0x820039)) ||
        !(controls[8] = new (std::nothrow) IxButton(this, view_text_rules::kV, 0x82003A)) ||
        !(controls[9] = new (std::nothrow) IxStaticText(this, view_text_rules::kItIsNotPossibleToAssign, 0x82003B)) ||
        !(controls[10] =
              new (std::nothrow) IxStaticText(this, view_text_rules::kCopyTextRulesToThisCategory, 0x82003C)) ||
        !(controls[11] =
              new (std::nothrow) IxStaticText(this, view_text_rules::kCopyTextRulesToThisCategoryLabel, 0x82003D)) ||
        !(controls[12] = new (std::nothrow) IxStaticText(this, view_text_rules::kTheSameCategorie, 0x820047)) ||
        !(controls[13] = new (std::nothrow) IxStaticText(this, view_text_rules::kExistsTwice, 0x820048)))
        rc = ZTErr::ALLOCERR;
    m_controls = rkp_page::AttachControls(controls, rc);
}

// Needs the controls and an edit object, because the rules model is built on a reference to that
// object. Without them no models exist, and SetComponent and the list buttons do nothing more than
// their early checks.
void PalRkpFTRules::InitControls() {
    if (!m_controls || !m_editor.edit)
        return;
    m_templates.reset(new (std::nothrow) FTKypListData(m_editor.factory));
    m_rules.reset(new (std::nothrow) FTRuleListData(m_editor.factory, *m_editor.edit));
    // Init is called only when both allocations succeeded; a single missing model is reported as
    // an allocation error.
    int32_t rc = m_templates && m_rules ? m_templates->Init() : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = m_rules->Init();
    if (rc == 0) {
        m_templateBox->SetDisplayParams(prf::kCountOne, prf::kCountMany);
        m_ruleBox->SetDisplayParams(prf::kCountOne, prf::kCountMany);
        m_templateBox->SetListData(m_templates.get());
        m_ruleBox->SetListData(m_rules.get());
        if (auto *split = dynamic_cast<IxSplitBar *>(GetControlManager().FindControl(view_text_rules::kSplitbar)))
            split->SetRange(prf::kMinTemplates, prf::kMinRules);
    } else {
        IxErrorAlert(rc);
    }
    // A component set before the models existed was only stored, so it is loaded now.
    if (m_row)
        SetComponent(m_row);
}

// Both models are filled first, then a template is selected, and only then are its rules shown,
// since ShowTemplateRules reads the selection from the list box. A null row leaves the lists as
// they are, but the buttons no longer act.
void PalRkpFTRules::SetComponent(rkpData *row) {
    m_row = row;
    if (!m_row || !m_templates || !m_rules)
        return;
    int32_t rc = rkp_page::LoadComponentRules(*m_rules, m_editor.rules, m_row->rkpkeyi);
    if (rc == 0)
        rc = m_templates->Load(m_row->rkpkypkeyi);
    if (rc != 0)
        IxErrorAlert(rc);
    // The rules side is offered only with a selected template, so the first one is chosen at once
    // and the user need not click it.
    if (m_templateBox && m_templates->GetRowCount() > 0)
        m_templateBox->SelectRow(0, 1);
    ShowTemplateRules();
    UpdateControls();
}

void PalRkpFTRules::ShowTemplateRules() {
    // The index is checked against the model's rows. Key 0 is passed when nothing is selected, so
    // the rules model also learns that there is no template.
    const int32_t index = m_templateBox ? m_templateBox->GetSelectedRow() : -1;
    const int32_t copyText = index >= 0 && index < m_templates->GetRowCount() ? m_templates->GetRowKey(index) : 0;
    if (const int32_t rc = m_rules->SetCopyTextTemplate(copyText))
        IxErrorAlert(rc);
    SelectRule(0);
}

int32_t PalRkpFTRules::SelectedRule() const {
    return rkp_page::SelectedRow(m_ruleBox);
}

void PalRkpFTRules::SelectRule(int32_t row) {
    rkp_page::SelectRow(m_ruleBox, m_rules.get(), row);
}

void PalRkpFTRules::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    // Handled before the component check, so the split bar can be moved while no component is set.
    // The zeros stand for a vertical position and height that OnSplitterMoved ignores.
    if (widgetId == view_text_rules::kSplitbar) {
        int32_t x = 0, width = 0;
        if (rkp_page::SplitBarPlace(*this, view_text_rules::kSplitbar, x, width))
            OnSplitterMoved(x, 0, width, 0);
        return;
    }
    if (!m_row || !m_rules || !m_templates)
        return;
    int32_t rc = 0;
    const int32_t row = SelectedRule();
    switch (widgetId) {
    case view_text_rules::kCopyTextTemplatesPanel:
        ShowTemplateRules();
        break;
    case view_text_rules::kButton:
        // No rule without a copy-text template to bind it to.
        if (m_templateBox && m_templateBox->GetSelectedRow() >= 0) {
            // The last row is selected after the add: if the list grows from 3 to 4 rows, that is
            // row 3.
            rc = m_rules->AddRule(0);
            SelectRule(m_rules->GetRowCount() - 1);
        }
        break;
    case view_text_rules::kRemove:
        rc = rkp_page::RemoveRow(m_ruleBox, *m_rules, row);
        break;
    case view_text_rules::kUp:
    case view_text_rules::kV:
        // Both buttons share this path and differ only in the step, -1 for up and 1 for down.
        rc = rkp_page::MoveRow(m_ruleBox, *m_rules, row, widgetId == view_text_rules::kUp ? -1 : 1);
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Selection and row count both decide which buttons are enabled, so the state is worked out
    // again after list and button events, failed ones included.
    UpdateControls();
}

// Chooses between three views. If the category test fails, only the notice about unsuitable
// categories is shown; if it passes but the template's category count is not 1, the templates list
// appears with the second notice; if both pass, the lists and buttons appear. For a category type
// of 4, one component in the category and two templates sharing theirs, the second view results.
void PalRkpFTRules::UpdateControls() {
    if (!m_controls)
        return;
    // Copy-text rules need a copy-text-box category held by this component alone, and the chosen
    // copy-text template's category held by no other copy-text template.
    const bool copyTextBox = m_editor.categoryType && m_editor.categoryType() == kCopyTextBoxCategory;
    const bool active = copyTextBox && m_editor.edit && m_editor.edit->CountSameCategory(m_row) == 1;
    const bool single = active && m_templates && m_templates->CountSameCategory() == 1;
    rkp_page::ShowControls(*this, {view_text_rules::kCopyTextTemplates, view_text_rules::kCopyTextTemplatesPanel},
                           active);
    rkp_page::ShowControls(*this, prf::kRuleParts, single);
    rkp_page::ShowControls(*this,
                           {view_text_rules::kItIsNotPossibleToAssign, view_text_rules::kCopyTextRulesToThisCategory,
                            view_text_rules::kCopyTextRulesToThisCategoryLabel},
                           !active);
    rkp_page::ShowControls(*this, {view_text_rules::kTheSameCategorie, view_text_rules::kExistsTwice},
                           active && !single);
    const int32_t rows = m_rules ? m_rules->GetRowCount() : 0;
    const bool hasTemplate = m_templateBox && m_templateBox->GetSelectedRow() >= 0;
    // Adding stops when the list has as many rows as there are rules on offer: with 5 offered, the
    // button is on at 4 rows and off at 5.
    EnableControl(view_text_rules::kButton, single && hasTemplate && rows < m_rules->GetOfferedRuleCount() ? 1 : 0);
    rkp_page::EnableRowButtons(*this, single && hasTemplate ? m_rules.get() : nullptr, SelectedRule(),
                               view_text_rules::kRemove, view_text_rules::kUp, view_text_rules::kV);
}

// Lays templates list, split bar and rules list side by side. If SplitPanes returns 200 and 300
// for x = 10 and a bar 5 wide, the templates list runs from 10 to 210, the bar to 215 and the
// rules list to 515.
void PalRkpFTRules::Resize(int32_t width, int32_t height) {
    IxControlManager &controls = GetControlManager();
    IxControl *split = controls.FindControl(view_text_rules::kSplitbar);
    IxControl *templatesTitle = controls.FindControl(view_text_rules::kCopyTextTemplates),
              *rulesTitle = controls.FindControl(view_text_rules::kTextRules);
    if (!m_controls || !m_templates || !m_rules || !m_templateBox || !m_ruleBox || !split || !templatesTitle ||
        !rulesTitle)
        return;
    SetSize(width, height);
    int32_t x = 0, y = 0, templatesWidth = 0, splitWidth = 0, rulesWidth = 0, unused = 0;
    m_templateBox->GetPosition(x, y);
    // The present widths are read before any frame changes, because SplitPanes works from them and
    // they hold the split the user last dragged.
    m_templateBox->GetSize(templatesWidth, unused);
    split->GetSize(splitWidth, unused);
    m_ruleBox->GetSize(rulesWidth, unused);
    const rkp_page::PaneWidths panes =
        rkp_page::SplitPanes(width, splitWidth, templatesWidth, rulesWidth, prf::kMinTemplates, prf::kMinRules);
    const int32_t rulesLeft = x + panes.first + splitWidth;
    // The lists end 65 above the bottom and the buttons start at 55 above it, which leaves a gap
    // of 10. At height 400 these are 335 and 345.
    m_templateBox->SetFrame(x, y, x + panes.first, height - 65);
    split->SetFrame(x + panes.first, y, rulesLeft, height - 65);
    m_ruleBox->SetFrame(rulesLeft, y, rulesLeft + panes.second, height - 65);
    rkp_page::PlaceRuleButtons(*this, view_text_rules::kButton, view_text_rules::kRemove, view_text_rules::kUp,
                               view_text_rules::kV, rulesLeft, height - 55);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    templatesTitle->GetFrame(left, top, right, bottom);
    templatesTitle->SetFrame(left, top, left + panes.first, bottom);
    rulesTitle->GetFrame(left, top, right, bottom);
    rulesTitle->SetFrame(rulesLeft, top, rulesLeft + panes.second, bottom);
    // These two notices take the place of the rules list when it is hidden, so they move with its
    // left edge, set in by 20. Their size and height on the page stay the same.
    for (int32_t id : {view_text_rules::kTheSameCategorie, view_text_rules::kExistsTwice})
        if (IxControl *notice = controls.FindControl(id)) {
            notice->GetPosition(left, top);
            notice->MoveTo(rulesLeft + 20, top);
        }
}

void PalRkpFTRules::OnSplitterMoved(int32_t x, int32_t y, int32_t width, int32_t height) {
    (void)y;
    (void)height;
    rkp_page::SplitAt(*this, m_templateBox, {view_text_rules::kTextRules, view_text_rules::kTextRulesPanel}, x, width);
    IxControlManager &controls = GetControlManager();
    int32_t left = 0, top = 0;
    if (IxControl *plus = controls.FindControl(view_text_rules::kButton)) {
        // A drag changes only the horizontal split, so the buttons keep the top of the add button
        // and move to the bar's right edge. A bar at 180 that is 5 wide puts them at 185.
        plus->GetPosition(left, top);
        rkp_page::PlaceRuleButtons(*this, view_text_rules::kButton, view_text_rules::kRemove, view_text_rules::kUp,
                                   view_text_rules::kV, x + width, top);
    }
}
