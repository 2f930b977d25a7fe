/*
 * Shows the basic options of one component row and writes the user's changes straight back to it.
 * SetComponent has RkpBasicOptions::Show turn the row into m_state, from which the boxes,
 * alignment pictures and enabled states are drawn. OnControlEvent goes the other way: it updates
 * m_state and the row, then calls UpdateControls, which relies on m_state being current.
 * m_controls holds back work on controls that are not all attached, and m_showing keeps the page's
 * own redrawing from being taken for user input.
 */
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

namespace O = RkpBasicOptions;

// Ties a check box to its caption and to the bits it stands for in rkpflgi. A box with flag 0
// needs its own case in OnControlEvent, since the general branch there writes only non-zero flags.
struct Box {
    int32_t id, textId, flag;
};
// The boxes in creation order with the flag each stands for (0: more than one flag).
constexpr Box kBoxes[] = {
    {view_pal_rkp_basic::kPosition, 0x820024, O::kAdaptPosition},
    {view_pal_rkp_basic::kSize, 0x820025, O::kAdaptSize},
    {view_pal_rkp_basic::kCreateNewComponentIfNeededLogosRequireLo, 0x820008, 0},
    {view_pal_rkp_basic::kAlwaysCreateNewFromComponentTemplate, 0x82000A, O::kAlwaysFromTemplate},
    {view_pal_rkp_basic::kArrangeMatchingComponents, 0x82000B, 0},
    {view_pal_rkp_basic::kCreateIfNeeded, 0x820021, 0},
    {view_pal_rkp_basic::kCreateComponentForEachArticle, 0x820009, O::kForEachArticle},
    {view_pal_rkp_basic::kArrangeMatching, 0x820022, 0},
    {view_pal_rkp_basic::kStackComponents, 0x82000C, 0},
    {view_pal_rkp_basic::kCreateAndArrangeForMatchingAssets, 0x820027, O::kMatchingAssets},
    {view_pal_rkp_basic::kMultiline, 0x820028, 0},
    {view_pal_rkp_basic::kIgnoreUnplacedComponents, 0x820053, O::kIgnoreUnplaced},
};
constexpr std::pair<int32_t, int32_t> kLabels[] = {{view_pal_rkp_basic::kCopyTextHandling, 0x820020},
                                                   {view_pal_rkp_basic::kAdaptability, 0x820023},
                                                   {view_pal_rkp_basic::kHorizontalOffset, 0x82001E},
                                                   {view_pal_rkp_basic::kVerticalOffset, 0x82001F}};
// The alignment buttons are reached as AlignHorizontalTopLeft + index (bit 0 vertical, bit 1 from the
// right, bit 2 from the bottom), the four separators as SeparatorArrange + i.
static_assert(RkpBasicOptions::kAlignmentButtons == 8 &&
              view_pal_rkp_basic::kAlignVerticalTopRight == view_pal_rkp_basic::kAlignHorizontalTopLeft + 3 &&
              view_pal_rkp_basic::kAlignHorizontalBottomLeft == view_pal_rkp_basic::kAlignHorizontalTopLeft + 4 &&
              view_pal_rkp_basic::kAlignVerticalBottomRight == view_pal_rkp_basic::kAlignHorizontalTopLeft + 7 &&
              view_pal_rkp_basic::kSeparatorIgnoreUnplaced == view_pal_rkp_basic::kSeparatorArrange + 3);
constexpr int32_t kAlignmentText = 0x820051;
// The position in this array is the unit number used throughout: InitControls adds each text with
// its index, and TakeOffset takes the popup's selected index as the unit. Reordering the texts
// would make the popup show one unit and convert with another.
constexpr int32_t kUnitTexts[] = {0x60569, 0x6056C, 0x6056D};
constexpr int32_t kButtonSize = 32;

// Sets or clears just the bits in flag and keeps the others: with rkpflgi 0x5 and flag 0x4, off
// gives 0x1 and on leaves 0x5.
void Put(rkpData &row, int32_t flag, bool on) { row.rkpflgi = on ? (row.rkpflgi | flag) : (row.rkpflgi & ~flag); }

} // namespace pal_rkp_basic

namespace prb = pal_rkp_basic;

PalRkpBasic::PalRkpBasic(Editor editor)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_editor(std::move(editor)) {}

// Allocates all the controls first and attaches them only if none is missing. m_controls becomes
// true only when each Attach succeeded, and the other methods test it before they rely on the
// controls.
void PalRkpBasic::CreateControls() {
    std::vector<IxControl *> controls;
    bool made = true;
    const auto add = [&](IxControl *control) {
        // Once false, made stays false, so a later successful allocation cannot hide an earlier
        // failure.
        made = made && control;
        if (control)
            controls.push_back(control);
    };
    for (const prb::Box &box : prb::kBoxes)
        add(new (std::nothrow) IxCheckBox(this, box.id, box.textId));
    for (const auto &[id, text] : prb::kLabels)
        add(new (std::nothrow) IxStaticText(this, id, text));
    add(new (std::nothrow) IxEdit(this, view_pal_rkp_basic::kHorizontalOffsetEdit, 0));
    add(new (std::nothrow) IxEdit(this, view_pal_rkp_basic::kVerticalOffsetEdit, 0));
    add(new (std::nothrow) IxPopup(this, view_pal_rkp_basic::kHorizontalUnit));
    add(new (std::nothrow) IxPopup(this, view_pal_rkp_basic::kVerticalUnit));
    for (int32_t i = 0; i < 4; ++i)
        add(new (std::nothrow) IxSplitBar(this, view_pal_rkp_basic::kSeparatorArrange + i));
    for (int32_t i = 0; i < RkpBasicOptions::kAlignmentButtons; ++i)
        add(new (std::nothrow)
                IxImageButton(this, view_pal_rkp_basic::kAlignHorizontalTopLeft + i, prb::kAlignmentText, 0));
    m_createResult = made ? 0 : ZTErr::ALLOCERR;
    // After the first error the loop attaches nothing more, and m_createResult keeps that first
    // code.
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
    // Emptied first, so that a repeated call does not list the units twice.
    ZTDiscard(m_units.Reset(0), "emptying frees only");
    for (int32_t i = 0; i < 3; ++i)
        if (const int32_t rc = m_units.Add(GetTextById(prb::kUnitTexts[i]), i)) {
            // Leaves before the popups get their items and before a waiting component is shown.
            IxErrorAlert(rc);
            return;
        }
    for (int32_t id : {view_pal_rkp_basic::kHorizontalUnit, view_pal_rkp_basic::kVerticalUnit})
        if (auto *popup = static_cast<IxPopup *>(GetControlManager().FindControl(id)))
            popup->SetItems(m_units, 0);
    for (int32_t i = 0; i < RkpBasicOptions::kAlignmentButtons; ++i)
        if (IxControl *button = GetControlManager().FindControl(view_pal_rkp_basic::kAlignHorizontalTopLeft + i))
            button->SetSize(prb::kButtonSize, prb::kButtonSize);
    // The editor may have handed the component before the page had its controls.
    if (m_row)
        ShowComponent();
    UpdateControls();
}

// Gives null before the controls exist and, through dynamic_cast, for an id that is not a check
// box. Check and Checked can therefore be called with any widget id.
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

// May be called before the controls exist: m_state is filled all the same while the drawing calls
// do nothing, and InitControls shows the row again later. A null row leaves m_state as it was, but
// OnControlEvent then ignores input.
void PalRkpBasic::SetComponent(rkpData *row) {
    m_row = row;
    ShowComponent();
    UpdateControls();
}

void PalRkpBasic::ShowComponent() {
    if (!m_row)
        return;
    // Without the callbacks the page assumes category type 0 and copy text handling switched on;
    // UpdateControls has to use the same defaults, or the boxes and their enabled states would
    // disagree.
    const int32_t type = m_editor.categoryType ? m_editor.categoryType() : 0;
    const bool copyText = m_editor.copyTextSetting ? m_editor.copyTextSetting() : true;
    m_state = RkpBasicOptions::Show(*m_row, type, copyText);
    // OnControlEvent returns while this is set. An event raised by one of the calls below would
    // otherwise write to the row when only some of the boxes show its values.
    m_showing = true;
    Check(view_pal_rkp_basic::kCreateNewComponentIfNeededLogosRequireLo, m_state.createNew);
    Check(view_pal_rkp_basic::kAlwaysCreateNewFromComponentTemplate, m_state.alwaysFromTemplate);
    Check(view_pal_rkp_basic::kArrangeMatchingComponents, m_state.arrange);
    Check(view_pal_rkp_basic::kMultiline, m_state.multiline);
    Check(view_pal_rkp_basic::kIgnoreUnplacedComponents, m_state.ignoreUnplaced);
    Check(view_pal_rkp_basic::kCreateIfNeeded, m_state.copyTextCreate);
    Check(view_pal_rkp_basic::kArrangeMatching, m_state.copyTextArrange);
    Check(view_pal_rkp_basic::kCreateComponentForEachArticle, m_state.forEachArticle);
    Check(view_pal_rkp_basic::kStackComponents, m_state.stack);
    Check(view_pal_rkp_basic::kCreateAndArrangeForMatchingAssets, m_state.matchingAssets);
    Check(view_pal_rkp_basic::kPosition, m_state.position);
    Check(view_pal_rkp_basic::kSize, m_state.size);
    UpdateAlignmentIcons();
    ShowOffsets();
    m_showing = false;
}

// Writes both offsets in the units currently chosen on the page. The units are not part of the
// row, so they stay the same when another component is shown.
void PalRkpBasic::ShowOffsets() {
    if (!m_row || !m_controls)
        return;
    if (auto *edit = static_cast<IxEdit *>(GetControlManager().FindControl(view_pal_rkp_basic::kHorizontalOffsetEdit)))
        edit->SetText(RkpBasicOptions::OffsetText(m_row->rkphgai, m_horizontalUnit));
    if (auto *edit = static_cast<IxEdit *>(GetControlManager().FindControl(view_pal_rkp_basic::kVerticalOffsetEdit)))
        edit->SetText(RkpBasicOptions::OffsetText(m_row->rkpvgai, m_verticalUnit));
}

// A button's picture depends on the multiline setting and on whether it is the chosen one, so all
// eight are set again after a change to either.
void PalRkpBasic::UpdateAlignmentIcons() {
    if (!m_controls)
        return;
    for (int32_t i = 0; i < RkpBasicOptions::kAlignmentButtons; ++i)
        if (auto *button = static_cast<IxImageButton *>(
                GetControlManager().FindControl(view_pal_rkp_basic::kAlignHorizontalTopLeft + i)))
            button->SetValue(RkpBasicOptions::AlignmentPicture(i, m_state.multiline, i == m_state.alignment));
}

// Hands over arrange, alignment and multiline together, so a caller has to update m_state before
// calling this.
void PalRkpBasic::ApplyArrangement() {
    if (m_row)
        RkpBasicOptions::ApplyArrangement(*m_row, m_state.arrange, m_state.alignment, m_state.multiline);
}

void PalRkpBasic::UpdateControls() {
    if (!m_controls)
        return;
    const int32_t type = m_editor.categoryType ? m_editor.categoryType() : 0;
    const bool copyText = m_editor.copyTextSetting ? m_editor.copyTextSetting() : true;
    // Worked out from m_state, not from the boxes on screen; an event has to be taken into m_state
    // before this runs.
    const RkpBasicOptions::BasicEnabled on = RkpBasicOptions::Enable(m_state, type, copyText);
    EnableControl(view_pal_rkp_basic::kCreateNewComponentIfNeededLogosRequireLo, on.createNew ? 1 : 0);
    EnableControl(view_pal_rkp_basic::kCreateComponentForEachArticle, on.forEachArticle ? 1 : 0);
    EnableControl(view_pal_rkp_basic::kAlwaysCreateNewFromComponentTemplate, on.alwaysFromTemplate ? 1 : 0);
    EnableControl(view_pal_rkp_basic::kArrangeMatchingComponents, on.arrange ? 1 : 0);
    EnableControl(view_pal_rkp_basic::kCreateAndArrangeForMatchingAssets, on.matchingAssets ? 1 : 0);
    EnableControl(view_pal_rkp_basic::kStackComponents, on.stack ? 1 : 0);
    // The multiline box and the eight alignment buttons share one condition, and so do the two
    // copy text boxes and the two adaptability boxes below.
    EnableControl(view_pal_rkp_basic::kMultiline, on.alignment ? 1 : 0);
    for (int32_t i = 0; i < RkpBasicOptions::kAlignmentButtons; ++i)
        EnableControl(view_pal_rkp_basic::kAlignHorizontalTopLeft + i, on.alignment ? 1 : 0);
    EnableControl(view_pal_rkp_basic::kCreateIfNeeded, on.copyText ? 1 : 0);
    EnableControl(view_pal_rkp_basic::kArrangeMatching, on.copyText ? 1 : 0);
    EnableControl(view_pal_rkp_basic::kPosition, on.adaptability ? 1 : 0);
    EnableControl(view_pal_rkp_basic::kSize, on.adaptability ? 1 : 0);
}

// Stores one offset from its edit field. After a change of unit the text is first converted and
// shown again, so that the same distance is read back in the new unit.
void PalRkpBasic::TakeOffset(bool horizontal, bool unitChanged) {
    auto *edit = static_cast<IxEdit *>(GetControlManager().FindControl(
        horizontal ? view_pal_rkp_basic::kHorizontalOffsetEdit : view_pal_rkp_basic::kVerticalOffsetEdit));
    auto *popup = static_cast<IxPopup *>(GetControlManager().FindControl(
        horizontal ? view_pal_rkp_basic::kHorizontalUnit : view_pal_rkp_basic::kVerticalUnit));
    if (!edit || !popup || !m_row)
        return;
    // A reference, so that assigning to it below changes the page's own unit for this direction.
    int32_t &unit = horizontal ? m_horizontalUnit : m_verticalUnit;
    ZTWString text;
    edit->GetText(text);
    if (unitChanged) {
        const int32_t chosen = popup->GetSelectedIndex();
        // An index outside 0 to 2, such as -1, keeps the current unit.
        const int32_t to = chosen >= 0 && chosen < 3 ? chosen : unit;
        // The conversion needs both units, so it comes before the assignment: going from unit 0 to
        // 2, the text is converted from 0 to 2 and only then does unit become 2. ReadOffset below
        // needs the new unit, because text already holds the converted value.
        text = RasterEditTexts::ConvertText(text, unit, to);
        unit = to;
        // Keeps an event raised by SetText from starting a second TakeOffset.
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
    // False for widgets that are not check boxes; the cases for the units, the offsets and the
    // alignment buttons do not use it.
    const bool checked = Checked(widgetId);
    bool revalidate = false;
    switch (widgetId) {
    case view_pal_rkp_basic::kCreateNewComponentIfNeededLogosRequireLo:
        // Set before OnCreateNew, which is given m_state. The two boxes that depend on this choice
        // are then redrawn from m_state.
        m_state.createNew = checked;
        RkpBasicOptions::OnCreateNew(*m_row, m_state);
        Check(view_pal_rkp_basic::kCreateComponentForEachArticle, m_state.forEachArticle);
        Check(view_pal_rkp_basic::kAlwaysCreateNewFromComponentTemplate, m_state.alwaysFromTemplate);
        revalidate = true;
        break;
    case view_pal_rkp_basic::kArrangeMatchingComponents:
        m_state.arrange = checked;
        // The choice also affects adaptability, stacking and matching assets, so those boxes and
        // the alignment pictures are drawn again from m_state afterwards.
        RkpBasicOptions::OnArrange(*m_row, m_state);
        Check(view_pal_rkp_basic::kPosition, m_state.position);
        Check(view_pal_rkp_basic::kSize, m_state.size);
        Check(view_pal_rkp_basic::kStackComponents, m_state.stack);
        Check(view_pal_rkp_basic::kCreateAndArrangeForMatchingAssets, m_state.matchingAssets);
        UpdateAlignmentIcons();
        break;
    case view_pal_rkp_basic::kStackComponents:
        m_state.stack = checked;
        RkpBasicOptions::OnStack(*m_row, m_state);
        UpdateAlignmentIcons();
        break;
    case view_pal_rkp_basic::kMultiline:
        // Has to come before both calls below, since each reads the multiline setting from
        // m_state.
        m_state.multiline = checked;
        UpdateAlignmentIcons();
        ApplyArrangement();
        break;
    case view_pal_rkp_basic::kHorizontalUnit:
    case view_pal_rkp_basic::kVerticalUnit:
        TakeOffset(widgetId == view_pal_rkp_basic::kHorizontalUnit, true);
        break;
    case view_pal_rkp_basic::kHorizontalOffsetEdit:
    case view_pal_rkp_basic::kVerticalOffsetEdit:
        TakeOffset(widgetId == view_pal_rkp_basic::kHorizontalOffsetEdit, false);
        break;
    case view_pal_rkp_basic::kCreateIfNeeded:
        m_state.copyTextCreate = checked;
        // The flag has the opposite sense of the box: ticking clears kCopyTextNotCreated and
        // unticking sets it. The arrange box below works the same way.
        prb::Put(*m_row, RkpBasicOptions::kCopyTextNotCreated, !checked);
        break;
    case view_pal_rkp_basic::kArrangeMatching:
        m_state.copyTextArrange = checked;
        prb::Put(*m_row, RkpBasicOptions::kCopyTextNotArranged, !checked);
        break;
    default:
        if (widgetId >= view_pal_rkp_basic::kAlignHorizontalTopLeft &&
            widgetId < view_pal_rkp_basic::kAlignHorizontalTopLeft + RkpBasicOptions::kAlignmentButtons) {
            // The distance from the first button's id is the alignment: the sixth button gives 5,
            // that is 4 + 1, from the bottom and vertical.
            m_state.alignment = widgetId - view_pal_rkp_basic::kAlignHorizontalTopLeft;
            ApplyArrangement();
            UpdateAlignmentIcons();
            break;
        }
        // Reached by the six boxes with a single flag. The ones with flag 0 have their own cases
        // above, and an id that is not in the table changes no flag.
        for (const prb::Box &box : prb::kBoxes)
            if (box.id == widgetId && box.flag != 0)
                prb::Put(*m_row, box.flag, checked);
        // The six fields are read back from the boxes whichever one was clicked, so that
        // UpdateControls below sees the new state.
        m_state.alwaysFromTemplate = Checked(view_pal_rkp_basic::kAlwaysCreateNewFromComponentTemplate);
        m_state.forEachArticle = Checked(view_pal_rkp_basic::kCreateComponentForEachArticle);
        m_state.position = Checked(view_pal_rkp_basic::kPosition);
        m_state.size = Checked(view_pal_rkp_basic::kSize);
        m_state.matchingAssets = Checked(view_pal_rkp_basic::kCreateAndArrangeForMatchingAssets);
        m_state.ignoreUnplaced = Checked(view_pal_rkp_basic::kIgnoreUnplacedComponents);
        break;
    }
    UpdateControls();
    // Called last, when the row, m_state and the controls already agree. Only the create-new box
    // asks for it.
    if (revalidate && m_editor.revalidate)
        m_editor.revalidate();
}

void PalRkpBasic::Resize(int32_t width, int32_t height) {
    SetSize(width, height);
    // Testing m_controls in the loop condition skips the loop until the controls exist. At width
    // 320 each line becomes 304 wide and 1 high.
    for (int32_t i = 0; m_controls && i < 4; ++i)
        if (IxControl *line = GetControlManager().FindControl(view_pal_rkp_basic::kSeparatorArrange + i))
            line->SetSize(width - 16, 1);
}

// Answered from the row itself, and false when there is none.
bool PalRkpBasic::AreRelationsAllowed() const {
    return m_row && RkpBasicOptions::AreRelationsAllowed(*m_row);
}

// Answered from m_state, so it does not depend on the check box existing.
bool PalRkpBasic::IsArrangeMatchingChecked() const {
    return m_state.arrange;
}
