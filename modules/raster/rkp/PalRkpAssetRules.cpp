/*
 * Runs a palette page that edits the asset rules of one component row. CreateControls builds the
 * controls, InitControls creates the rule data and hands it to the list, and SetComponent fills
 * that data for a row. Later events change the rule data or the row's flags directly, and
 * UpdateControls then works out again what is shown and enabled. The row and the editor's objects
 * are held by plain pointer, so they have to outlive their use here.
 */
#include "modules/raster/rkp/PalRkpAssetRules.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"
#include "modules/raster/rkp/RkpPageParts.h"
#include "modules/raster/rkp/RuleListData.h"

#include <new>
#include <utility>

namespace pal_rkp_asset_rules {
constexpr int32_t kCountOne = 0x602AF, kCountMany = 0x602B0;
} // namespace pal_rkp_asset_rules

PalRkpAssetRules::PalRkpAssetRules(Editor editor)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_editor(std::move(editor)) {}

// The list holds a plain pointer to the data owned by m_rules, and members are destroyed before
// the IxPallete base. Taking the data away first keeps the list from pointing at freed memory.
PalRkpAssetRules::~PalRkpAssetRules() {
    if (m_list)
        m_list->SetListData(nullptr);
}

void PalRkpAssetRules::CreateControls() {
    IxControl *controls[6] = {};
    int32_t rc = 0;
    // The chain stops at the first failed allocation and leaves the remaining entries null;
    // AttachControls receives that partly filled array together with ALLOCERR.
    if (!(controls[0] = new (std::nothrow) IxStaticText(this, view_asset_rules::kAssetRules, 0x82004A)) ||
        !(controls[1] = m_list = new (std::nothrow) IxListBox(this, view_asset_rules::kAssetRulesPanel)) ||
        !(controls[2] = new (std::nothrow) IxButton(this, view_asset_rules::kButton, 0x82004C)) ||
        !(controls[3] = new (std::nothrow) IxButton(this, view_asset_rules::kRemove, 0x82004D)) ||
        !(controls[4] = new (std::nothrow)
              IxStaticText(this, view_asset_rules::kTheseRulesCanOnlyBeUsedWithAssetCategori, 0x82004B)) ||
        !(controls[5] = new (std::nothrow) IxCheckBox(this, view_asset_rules::kIgnoreExistingComponents, 0x820059)))
        rc = ZTErr::ALLOCERR;
    m_controls = rkp_page::AttachControls(controls, rc);
}

void PalRkpAssetRules::InitControls() {
    if (!m_controls || !m_editor.edit)
        return;
    m_rules.reset(new (std::nothrow) AssetRuleListData(m_editor.factory, *m_editor.edit));
    const int32_t rc = m_rules ? m_rules->Init() : ZTErr::ALLOCERR;
    if (rc == 0) {
        m_list->SetDisplayParams(pal_rkp_asset_rules::kCountOne, pal_rkp_asset_rules::kCountMany);
        m_list->SetListData(m_rules.get());
    } else {
        IxErrorAlert(rc);
    }
    // A row set before this point was only remembered, because SetComponent returns early without
    // m_rules; its rules are loaded now.
    if (m_row)
        SetComponent(m_row);
}

void PalRkpAssetRules::SetComponent(rkpData *row) {
    m_row = row;
    // Without a row nothing is redrawn, and OnControlEvent ignores events until one is set.
    if (!m_row || !m_rules)
        return;
    int32_t rc = rkp_page::LoadComponentRules(*m_rules, m_editor.rules, m_row->rkpkeyi);
    if (rc != 0)
        IxErrorAlert(rc);
    if (auto *box =
            dynamic_cast<IxCheckBox *>(GetControlManager().FindControl(view_asset_rules::kIgnoreExistingComponents)))
        box->SetChecked((m_row->rkpflgi & kIgnoreExistingBit) ? 1 : 0);
    Select(0);
    UpdateControls();
}

int32_t PalRkpAssetRules::SelectedRow() const {
    return rkp_page::SelectedRow(m_list);
}

void PalRkpAssetRules::Select(int32_t row) {
    rkp_page::SelectRow(m_list, m_rules.get(), row);
}

void PalRkpAssetRules::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_row || !m_rules)
        return;
    int32_t rc = 0;
    // Read before the switch, so that the remove case works on the row selected when the event
    // arrived.
    const int32_t row = SelectedRow();
    switch (widgetId) {
    case view_asset_rules::kButton:
        rc = m_rules->AddRule(0);
        // Selects the last row, index 2 when there are three. This also happens if AddRule failed;
        // the error is reported after the switch.
        Select(m_rules->GetRowCount() - 1);
        break;
    case view_asset_rules::kRemove:
        rc = rkp_page::RemoveRow(m_list, *m_rules, row);
        break;
    case view_asset_rules::kIgnoreExistingComponents:
        if (auto *box = dynamic_cast<IxCheckBox *>(
                GetControlManager().FindControl(view_asset_rules::kIgnoreExistingComponents)))
            m_row->rkpflgi = box->IsChecked() ? (m_row->rkpflgi | kIgnoreExistingBit)
                                              : (m_row->rkpflgi & ~kIgnoreExistingBit);
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void PalRkpAssetRules::UpdateControls() {
    if (!m_controls)
        return;
    // With no categoryType callback the component counts as not being an asset, so the notice
    // appears instead of the rule controls.
    const bool asset = m_editor.categoryType && m_editor.categoryType() == kAssetCategory;
    rkp_page::ShowControls(*this,
                           {view_asset_rules::kAssetRules, view_asset_rules::kAssetRulesPanel,
                            view_asset_rules::kButton, view_asset_rules::kRemove,
                            view_asset_rules::kIgnoreExistingComponents},
                           asset);
    rkp_page::ShowControls(*this, {view_asset_rules::kTheseRulesCanOnlyBeUsedWithAssetCategori}, !asset);
    const int32_t rows = m_rules ? m_rules->GetRowCount() : 0;
    // Adding stops once there are as many rows as offered rules: with four offered, the button is
    // enabled at three rows and disabled at four.
    EnableControl(view_asset_rules::kButton, m_rules && rows < m_rules->GetOfferedRuleCount() ? 1 : 0);
    rkp_page::EnableRowButtons(*this, m_rules.get(), SelectedRow(), view_asset_rules::kRemove);
}

void PalRkpAssetRules::Resize(int32_t width, int32_t height) {
    SetSize(width, height);
    if (!m_controls || !m_list)
        return;
    // The list grows with the tab; the buttons stay below it at their own x.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_list->GetFrame(left, top, right, bottom);
    // Left and top stay as they are. At 300 by 400 the list ends at x 285 and y 340, and the
    // buttons start at y 345, five below it.
    m_list->SetFrame(left, top, width - 15, height - 60);
    for (int32_t id : {view_asset_rules::kButton, view_asset_rules::kRemove})
        if (IxControl *button = GetControlManager().FindControl(id)) {
            int32_t x = 0, y = 0;
            button->GetPosition(x, y);
            button->MoveTo(x, height - 55);
        }
}
