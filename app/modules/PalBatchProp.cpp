/*
 * Keeps m_options in step with the palette's controls and lets the user pick the colours stored in
 * the colour module. InitControls carries the options into the controls; OnControlEvent carries a
 * change back and then calls UpdateControls, which shows or hides the colour button. That button
 * runs ChooseBlackColors: BuildColorChoice sorts the colour names into two key lists for the
 * dialog, and TakeChosenColors turns the returned keys into names again.
 */
#include "app/modules/PalBatchProp.h"

#include "app/contracts/IModColor.h"
#include "app/core/ModColorPtr.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgSelect2Lists.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"

#include <new>

namespace pal_batch_prop {

// The entries of the visible-boxes popup, in this order: text and value.
struct BoxEntry {
    int32_t textId;
    int32_t value;
};
// InitControls adds these rows in order, so the popup index equals the row: picking index 2 stores
// 50 in _nVisibleBoxes.
constexpr BoxEntry kBoxEntries[] = {
    {0x60380, BatchProp::kCompleteDocument}, // complete document
    {0x60381, 49},                           // only local components
    {0x60382, 50},                           // only global components
    {0x60384, 23},                           // only black boxes
    {0x60383, 39},                           // only coloured boxes
};

// The texts of the palette's own block.
constexpr int32_t kTextBoxesLabel = 0xC00002;
constexpr int32_t kTextColorsLabel = 0xC00004;
constexpr int32_t kTextColors = 0xC00005;
constexpr int32_t kTextHideNonComponents = 0xC00006;
constexpr int32_t kTextIndividualSettings = 0xC00007;
constexpr int32_t kTextIgnoreMissingFonts = 0xC00008;
constexpr int32_t kTextAllLayoutVariants = 0xC00009;

} // namespace pal_batch_prop

using namespace pal_batch_prop;

PalBatchProp::PalBatchProp() : IxPallete(kWindowId, kResourceId, kChooserWindowId, kKind, kTitleTextId, -1) {}

void PalBatchProp::CreateControls() {
    m_hideNonComponents =
        new (std::nothrow) IxCheckBox(this, view_pal_batch_prop::kHideNonComponents, kTextHideNonComponents);
    m_individualSettings =
        new (std::nothrow) IxCheckBox(this, view_pal_batch_prop::kIndividualSettings, kTextIndividualSettings);
    m_ignoreMissingFonts =
        new (std::nothrow) IxCheckBox(this, view_pal_batch_prop::kIgnoreMissingFonts, kTextIgnoreMissingFonts);
    m_boxes = new (std::nothrow) IxPopup(this, view_pal_batch_prop::kBoxesPopup);
    m_colors = new (std::nothrow) IxButton(this, view_pal_batch_prop::kColorsButton, kTextColors);
    m_boxesLabel = new (std::nothrow) IxStaticText(this, view_pal_batch_prop::kBoxesLabel, kTextBoxesLabel);
    m_colorsLabel = new (std::nothrow) IxStaticText(this, view_pal_batch_prop::kColorsLabel, kTextColorsLabel);
    m_allLayoutVariants =
        new (std::nothrow) IxCheckBox(this, view_pal_batch_prop::kAllLayoutVariants, kTextAllLayoutVariants);
    if (!m_hideNonComponents || !m_individualSettings || !m_ignoreMissingFonts || !m_boxes || !m_colors ||
        !m_boxesLabel || !m_colorsLabel || !m_allLayoutVariants) {
        IxErrorAlert(ZTErr::ALLOCERR);
        // A null m_boxes stands for the whole set: InitControls and OnControlEvent test it alone
        // before they use the other control pointers.
        m_boxes = nullptr;
        return;
    }
    // The window owns its controls; a failed attach is shown and the tab stays without them.
    if (AttachControls({m_hideNonComponents, m_individualSettings, m_ignoreMissingFonts, m_boxes, m_colors,
                        m_boxesLabel, m_colorsLabel, m_allLayoutVariants}) != 0)
        m_boxes = nullptr;
}

void PalBatchProp::InitControls() {
    // Cleared first, since a second run would otherwise add the five entries again.
    m_entries.Clear();
    for (const BoxEntry &entry : kBoxEntries)
        if (const int32_t rc = m_entries.Add(GetTextById(entry.textId), entry.value); rc != 0) {
            IxErrorAlert(rc);
            return;
        }
    if (!m_boxes)
        return;
    m_hideNonComponents->SetChecked(m_options._nHideNonComponents);
    m_individualSettings->SetChecked(m_options._nIndividualPrintSettings);
    m_ignoreMissingFonts->SetChecked(m_options._nIgnoreMissingFonts);
    m_allLayoutVariants->SetChecked(m_options._nPrintAllLayoutVariants);
    m_boxes->SetItems(m_entries, 0);
    // A value of no entry keeps the first shown while the option keeps its value.
    if (const int32_t index = m_entries.FindKey(m_options._nVisibleBoxes); index >= 0)
        m_boxes->SetSelectedIndex(index);
}

void PalBatchProp::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_boxes)
        return;
    switch (widgetId) {
    case view_pal_batch_prop::kBoxesPopup:
        // With no entry selected, or an index past the entries, the option keeps its value.
        if (const int32_t index = m_boxes->GetSelectedIndex(); index >= 0 && index < m_entries.GetCount())
            m_options._nVisibleBoxes = m_entries.GetKeyAt(index);
        break;
    case view_pal_batch_prop::kHideNonComponents:
        m_options._nHideNonComponents = m_hideNonComponents->IsChecked();
        break;
    case view_pal_batch_prop::kIndividualSettings:
        m_options._nIndividualPrintSettings = m_individualSettings->IsChecked();
        break;
    case view_pal_batch_prop::kIgnoreMissingFonts:
        m_options._nIgnoreMissingFonts = m_ignoreMissingFonts->IsChecked();
        break;
    case view_pal_batch_prop::kAllLayoutVariants:
        m_options._nPrintAllLayoutVariants = m_allLayoutVariants->IsChecked();
        break;
    case view_pal_batch_prop::kColorsButton:
        ChooseBlackColors();
        break;
    default:
        break;
    }
    UpdateControls();
}

void PalBatchProp::UpdateControls() {
    // A mask test rather than a comparison: a popup value that shares a bit with kColouredBoxes
    // hides the button, and the other values show it.
    if (m_colors)
        m_colors->Show((m_options._nVisibleBoxes & BatchProp::kColouredBoxes) == 0 ? 1 : 0);
}

// Numbers the colour names from 1 in all and splits the keys: left gets the document's colours not
// yet chosen, right gets the chosen ones in their own order. A chosen colour the document lacks is
// appended to all, so it is not lost. Document colours Cyan and Red with Red and Gold chosen give
// Cyan 1, Red 2, Gold 3, with key 1 on the left and keys 2 and 3 on the right.
int32_t PalBatchProp::BuildColorChoice(const LBArray2 &documentColors, const LBArray2 &chosen, LBArray2 &all,
                                       ZTKeyArr &left, ZTKeyArr &right) {
    all.Clear();
    left.FreeBlock();
    right.FreeBlock();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < documentColors.GetCount(); ++i) {
        const ZTWString &name = *documentColors.GetTextAt(i);
        // Taken before the name is added, so a key is its index in all plus one. The second loop
        // relies on this when it turns a found index into a key.
        const int32_t key = all.GetCount() + 1;
        if (chosen.FindText(name) < 0)
            rc = left.Add(key);
        if (rc == 0)
            rc = all.Add(name, key);
    }
    for (int32_t i = 0; rc == 0 && i < chosen.GetCount(); ++i) {
        const ZTWString &name = *chosen.GetTextAt(i);
        const int32_t index = all.FindText(name);
        if (index >= 0) {
            rc = right.Add(index + 1);
            continue;
        }
        const int32_t key = all.GetCount() + 1;
        rc = right.Add(key);
        if (rc == 0)
            rc = all.Add(name, key);
    }
    return rc;
}

// The names follow the order of the keys and are numbered afresh from 1; a key that all does not
// hold is skipped without leaving a gap. With Red 2 and Gold 3 in all, the keys 3, 2 give Gold 1,
// Red 2. The result is cleared first, so chosen must not be the same array as all.
int32_t PalBatchProp::TakeChosenColors(const LBArray2 &all, const ZTKeyArr &keys, LBArray2 &chosen) {
    chosen.Clear();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const int32_t index = all.FindKey(keys.GetAt(i)); index >= 0)
            rc = chosen.Add(*all.GetTextAt(index), chosen.GetCount() + 1);
    return rc;
}

void PalBatchProp::ChooseBlackColors() {
    ModColorPtr colors;
    if (!colors)
        return;
    LBArray2 documentColors, chosen, all;
    int32_t rc = chosen.CopyFrom(colors->GetProcessColors());
    IxUIDRef front;
    // Without a front document documentColors stays empty, and the dialog offers just the colours
    // chosen before.
    if (rc == 0 && IxDocUtils::GetFrontDocument(front))
        rc = IxDocUtils::GetColorNames(front, documentColors);
    ZTKeyArr left, right;
    if (rc == 0)
        rc = BuildColorChoice(documentColors, chosen, all, left, right);
    if (rc == 0) {
        DlgSelect2Lists dialog(kColorsTitle);
        rc = dialog.Setup(all, left, right, kColorsAvailableTitle, kColorsChosenTitle, 1);
        if (rc == 0)
            rc = dialog.DoModal();
        ZTKeyArr keys;
        // The module's colours change after OK alone. Any other way out leaves rc at 0, so nothing
        // is stored and no alert appears. On OK, chosen drops the colours it was loaded with and
        // takes the user's list.
        if (rc == 0 && dialog.GetResult() == dialog.GetOkButtonId()) {
            rc = dialog.GetSelectedKeys(keys);
            if (rc == 0)
                rc = TakeChosenColors(all, keys, chosen);
            if (rc == 0)
                rc = colors->SetProcessColors(chosen);
        }
    }
    if (rc != 0)
        IxErrorAlert(rc);
}
