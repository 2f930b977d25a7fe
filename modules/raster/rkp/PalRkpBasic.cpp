#include "modules/raster/rkp/PalRkpBasic.h"

#include "app/ui/ConvertUnit.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/rkpData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "modules/raster/editing/RasterEditTexts.h"

#include <new>
#include <utility>
#include <vector>

namespace pal_rkp_basic {

using P = PalRkpBasic;
namespace O = RkpBasicOptions;

struct Box {
    int32_t id, textId, flag;
};
// The boxes in creation order with the flag each stands for (0: more than one flag).
constexpr Box kBoxes[] = {
    {P::kPosition, 0x820024, O::kAdaptPosition},
    {P::kSize, 0x820025, O::kAdaptSize},
    {P::kCreateNew, 0x820008, 0},
    {P::kAlwaysFromTemplate, 0x82000A, O::kAlwaysFromTemplate},
    {P::kArrange, 0x82000B, 0},
    {P::kCopyTextCreate, 0x820021, 0},
    {P::kForEachArticle, 0x820009, O::kForEachArticle},
    {P::kCopyTextArrange, 0x820022, 0},
    {P::kStack, 0x82000C, 0},
    {P::kMatchingAssets, 0x820027, O::kMatchingAssets},
    {P::kMultiline, 0x820028, 0},
    {P::kIgnoreUnplaced, 0x820053, O::kIgnoreUnplaced},
};
constexpr std::pair<int32_t, int32_t> kLabels[] = {{P::kCopyTextLabel, 0x820020},
                                                   {P::kAdaptLabel, 0x820023},
                                                   {P::kHorizontalLabel, 0x82001E},
                                                   {P::kVerticalLabel, 0x82001F}};
constexpr int32_t kAlignmentText = 0x820051;
constexpr int32_t kUnitTexts[] = {0x60569, 0x6056C, 0x6056D};
constexpr int32_t kButtonSize = 32;

void Put(rkpData &row, int32_t flag, bool on) { row.rkpflgi = on ? (row.rkpflgi | flag) : (row.rkpflgi & ~flag); }

} // namespace pal_rkp_basic

namespace prb = pal_rkp_basic;

PalRkpBasic::PalRkpBasic(Editor editor)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_editor(std::move(editor)) {}

void PalRkpBasic::CreateControls() {
    std::vector<IxControl *> controls;
    bool made = true;
    const auto add = [&](IxControl *control) {
        made = made && control;
        if (control)
            controls.push_back(control);
    };
    for (const prb::Box &box : prb::kBoxes)
        add(new (std::nothrow) IxCheckBox(this, box.id, box.textId));
    for (const auto &[id, text] : prb::kLabels)
        add(new (std::nothrow) IxStaticText(this, id, text));
    add(new (std::nothrow) IxEdit(this, kHorizontalOffset, 0));
    add(new (std::nothrow) IxEdit(this, kVerticalOffset, 0));
    add(new (std::nothrow) IxPopup(this, kHorizontalUnit));
    add(new (std::nothrow) IxPopup(this, kVerticalUnit));
    for (int32_t i = 0; i < 4; ++i)
        add(new (std::nothrow) IxSplitBar(this, kFirstSeparator + i));
    for (int32_t i = 0; i < RkpBasicOptions::kAlignmentButtons; ++i)
        add(new (std::nothrow) IxImageButton(this, kFirstAlignment + i, prb::kAlignmentText, 0));
    m_createResult = made ? 0 : ZTErr::ALLOCERR;
    for (IxControl *control : controls)
        if (m_createResult == 0)
            m_createResult = control->Attach();
    m_controls = m_createResult == 0;
    if (m_createResult != 0)
        IxErrorAlert(m_createResult);
}

void PalRkpBasic::InitControls() {
    if (!m_controls)
        return;
    ZTDiscard(m_units.Reset(0), "emptying frees only");
    for (int32_t i = 0; i < 3; ++i)
        if (const int32_t rc = m_units.Add(GetTextById(prb::kUnitTexts[i]), i)) {
            IxErrorAlert(rc);
            return;
        }
    for (int32_t id : {kHorizontalUnit, kVerticalUnit})
        if (auto *popup = static_cast<IxPopup *>(GetControlManager().FindControl(id)))
            popup->SetItems(m_units, 0);
    for (int32_t i = 0; i < RkpBasicOptions::kAlignmentButtons; ++i)
        if (IxControl *button = GetControlManager().FindControl(kFirstAlignment + i))
            button->SetSize(prb::kButtonSize, prb::kButtonSize);
    // The editor may have handed the component before the page had its controls.
    if (m_row)
        ShowComponent();
    UpdateControls();
}

IxCheckBox *PalRkpBasic::Box(int32_t id) const {
    return m_controls ? dynamic_cast<IxCheckBox *>(GetControlManager().FindControl(id)) : nullptr;
}

void PalRkpBasic::Check(int32_t id, bool on) {
    if (IxCheckBox *box = Box(id))
        box->SetChecked(on ? 1 : 0);
}

bool PalRkpBasic::Checked(int32_t id) const {
    const IxCheckBox *box = Box(id);
    return box && box->IsChecked() != 0;
}

void PalRkpBasic::SetComponent(rkpData *row) {
    m_row = row;
    ShowComponent();
    UpdateControls();
}

void PalRkpBasic::ShowComponent() {
    if (!m_row)
        return;
    const int32_t type = m_editor.categoryType ? m_editor.categoryType() : 0;
    const bool copyText = m_editor.copyTextSetting ? m_editor.copyTextSetting() : true;
    m_state = RkpBasicOptions::Show(*m_row, type, copyText);
    m_showing = true;
    Check(kCreateNew, m_state.createNew);
    Check(kAlwaysFromTemplate, m_state.alwaysFromTemplate);
    Check(kArrange, m_state.arrange);
    Check(kMultiline, m_state.multiline);
    Check(kIgnoreUnplaced, m_state.ignoreUnplaced);
    Check(kCopyTextCreate, m_state.copyTextCreate);
    Check(kCopyTextArrange, m_state.copyTextArrange);
    Check(kForEachArticle, m_state.forEachArticle);
    Check(kStack, m_state.stack);
    Check(kMatchingAssets, m_state.matchingAssets);
    Check(kPosition, m_state.position);
    Check(kSize, m_state.size);
    UpdateAlignmentIcons();
    ShowOffsets();
    m_showing = false;
}

void PalRkpBasic::ShowOffsets() {
    if (!m_row || !m_controls)
        return;
    if (auto *edit = static_cast<IxEdit *>(GetControlManager().FindControl(kHorizontalOffset)))
        edit->SetText(RkpBasicOptions::OffsetText(m_row->rkphgai, m_horizontalUnit));
    if (auto *edit = static_cast<IxEdit *>(GetControlManager().FindControl(kVerticalOffset)))
        edit->SetText(RkpBasicOptions::OffsetText(m_row->rkpvgai, m_verticalUnit));
}

void PalRkpBasic::UpdateAlignmentIcons() {
    if (!m_controls)
        return;
    for (int32_t i = 0; i < RkpBasicOptions::kAlignmentButtons; ++i)
        if (auto *button = static_cast<IxImageButton *>(GetControlManager().FindControl(kFirstAlignment + i)))
            button->SetValue(RkpBasicOptions::AlignmentPicture(i, m_state.multiline, i == m_state.alignment));
}

void PalRkpBasic::ApplyArrangement() {
    if (m_row)
        RkpBasicOptions::ApplyArrangement(*m_row, m_state.arrange, m_state.alignment, m_state.multiline);
}

void PalRkpBasic::UpdateControls() {
    if (!m_controls)
        return;
    const int32_t type = m_editor.categoryType ? m_editor.categoryType() : 0;
    const bool copyText = m_editor.copyTextSetting ? m_editor.copyTextSetting() : true;
    const RkpBasicOptions::BasicEnabled on = RkpBasicOptions::Enable(m_state, type, copyText);
    EnableControl(kCreateNew, on.createNew ? 1 : 0);
    EnableControl(kForEachArticle, on.forEachArticle ? 1 : 0);
    EnableControl(kAlwaysFromTemplate, on.alwaysFromTemplate ? 1 : 0);
    EnableControl(kArrange, on.arrange ? 1 : 0);
    EnableControl(kMatchingAssets, on.matchingAssets ? 1 : 0);
    EnableControl(kStack, on.stack ? 1 : 0);
    EnableControl(kMultiline, on.alignment ? 1 : 0);
    for (int32_t i = 0; i < RkpBasicOptions::kAlignmentButtons; ++i)
        EnableControl(kFirstAlignment + i, on.alignment ? 1 : 0);
    EnableControl(kCopyTextCreate, on.copyText ? 1 : 0);
    EnableControl(kCopyTextArrange, on.copyText ? 1 : 0);
    EnableControl(kPosition, on.adaptability ? 1 : 0);
    EnableControl(kSize, on.adaptability ? 1 : 0);
}

void PalRkpBasic::TakeOffset(bool horizontal, bool unitChanged) {
    auto *edit = static_cast<IxEdit *>(GetControlManager().FindControl(horizontal ? kHorizontalOffset : kVerticalOffset));
    auto *popup = static_cast<IxPopup *>(GetControlManager().FindControl(horizontal ? kHorizontalUnit : kVerticalUnit));
    if (!edit || !popup || !m_row)
        return;
    int32_t &unit = horizontal ? m_horizontalUnit : m_verticalUnit;
    ZTWString text;
    edit->GetText(text);
    if (unitChanged) {
        const int32_t chosen = popup->GetSelectedIndex();
        const int32_t to = chosen >= 0 && chosen < 3 ? chosen : unit;
        text = RasterEditTexts::ConvertText(text, unit, to);
        unit = to;
        m_showing = true;
        edit->SetText(text);
        m_showing = false;
    }
    // An offset with no 16.16 form is not stored: the column keeps its value.
    ZTDiscard(RkpBasicOptions::ReadOffset(text, unit, horizontal ? m_row->rkphgai : m_row->rkpvgai),
              "an offset out of range leaves the column alone");
}

void PalRkpBasic::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_row || !m_controls || m_showing)
        return;
    const bool checked = Checked(widgetId);
    bool revalidate = false;
    switch (widgetId) {
    case kCreateNew:
        m_state.createNew = checked;
        RkpBasicOptions::OnCreateNew(*m_row, m_state);
        Check(kForEachArticle, m_state.forEachArticle);
        Check(kAlwaysFromTemplate, m_state.alwaysFromTemplate);
        revalidate = true;
        break;
    case kArrange:
        m_state.arrange = checked;
        RkpBasicOptions::OnArrange(*m_row, m_state);
        Check(kPosition, m_state.position);
        Check(kSize, m_state.size);
        Check(kStack, m_state.stack);
        Check(kMatchingAssets, m_state.matchingAssets);
        UpdateAlignmentIcons();
        break;
    case kStack:
        m_state.stack = checked;
        RkpBasicOptions::OnStack(*m_row, m_state);
        UpdateAlignmentIcons();
        break;
    case kMultiline:
        m_state.multiline = checked;
        UpdateAlignmentIcons();
        ApplyArrangement();
        break;
    case kHorizontalUnit:
    case kVerticalUnit:
        TakeOffset(widgetId == kHorizontalUnit, true);
        break;
    case kHorizontalOffset:
    case kVerticalOffset:
        TakeOffset(widgetId == kHorizontalOffset, false);
        break;
    case kCopyTextCreate:
        m_state.copyTextCreate = checked;
        prb::Put(*m_row, RkpBasicOptions::kCopyTextNotCreated, !checked);
        break;
    case kCopyTextArrange:
        m_state.copyTextArrange = checked;
        prb::Put(*m_row, RkpBasicOptions::kCopyTextNotArranged, !checked);
        break;
    default:
        if (widgetId >= kFirstAlignment && widgetId < kFirstAlignment + RkpBasicOptions::kAlignmentButtons) {
            m_state.alignment = widgetId - kFirstAlignment;
            ApplyArrangement();
            UpdateAlignmentIcons();
            break;
        }
        for (const prb::Box &box : prb::kBoxes)
            if (box.id == widgetId && box.flag != 0)
                prb::Put(*m_row, box.flag, checked);
        m_state.alwaysFromTemplate = Checked(kAlwaysFromTemplate);
        m_state.forEachArticle = Checked(kForEachArticle);
        m_state.position = Checked(kPosition);
        m_state.size = Checked(kSize);
        m_state.matchingAssets = Checked(kMatchingAssets);
        m_state.ignoreUnplaced = Checked(kIgnoreUnplaced);
        break;
    }
    UpdateControls();
    if (revalidate && m_editor.revalidate)
        m_editor.revalidate();
}

void PalRkpBasic::Resize(int32_t width, int32_t height) {
    SetSize(width, height);
    for (int32_t i = 0; m_controls && i < 4; ++i)
        if (IxControl *line = GetControlManager().FindControl(kFirstSeparator + i))
            line->SetSize(width - 16, 1);
}

bool PalRkpBasic::AreRelationsAllowed() const {
    return m_row && RkpBasicOptions::AreRelationsAllowed(*m_row);
}

bool PalRkpBasic::IsArrangeMatchingChecked() const {
    return m_state.arrange;
}
