#include "app/modules/PalBatchProp.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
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
    m_hideNonComponents = new (std::nothrow) IxCheckBox(this, kHideNonComponents, kTextHideNonComponents);
    m_individualSettings = new (std::nothrow) IxCheckBox(this, kIndividualSettings, kTextIndividualSettings);
    m_ignoreMissingFonts = new (std::nothrow) IxCheckBox(this, kIgnoreMissingFonts, kTextIgnoreMissingFonts);
    m_boxes = new (std::nothrow) IxPopup(this, kBoxesPopup);
    m_colors = new (std::nothrow) IxButton(this, kColorsButton, kTextColors);
    m_boxesLabel = new (std::nothrow) IxStaticText(this, kBoxesLabel, kTextBoxesLabel);
    m_colorsLabel = new (std::nothrow) IxStaticText(this, kColorsLabel, kTextColorsLabel);
    m_allLayoutVariants = new (std::nothrow) IxCheckBox(this, kAllLayoutVariants, kTextAllLayoutVariants);
    if (!m_hideNonComponents || !m_individualSettings || !m_ignoreMissingFonts || !m_boxes || !m_colors ||
        !m_boxesLabel || !m_colorsLabel || !m_allLayoutVariants) {
        IxErrorAlert(ZTErr::ALLOCERR);
        m_boxes = nullptr;
        return;
    }
    // The window owns its controls; a failed attach is shown and the tab stays without them.
    if (AttachControls({m_hideNonComponents, m_individualSettings, m_ignoreMissingFonts, m_boxes, m_colors,
                        m_boxesLabel, m_colorsLabel, m_allLayoutVariants}) != 0)
        m_boxes = nullptr;
}

void PalBatchProp::InitControls() {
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
    case kBoxesPopup:
        if (const int32_t index = m_boxes->GetSelectedIndex(); index >= 0 && index < m_entries.GetCount())
            m_options._nVisibleBoxes = m_entries.GetKeyAt(index);
        break;
    case kHideNonComponents:
        m_options._nHideNonComponents = m_hideNonComponents->IsChecked();
        break;
    case kIndividualSettings:
        m_options._nIndividualPrintSettings = m_individualSettings->IsChecked();
        break;
    case kIgnoreMissingFonts:
        m_options._nIgnoreMissingFonts = m_ignoreMissingFonts->IsChecked();
        break;
    case kAllLayoutVariants:
        m_options._nPrintAllLayoutVariants = m_allLayoutVariants->IsChecked();
        break;
    default:
        break;
    }
    UpdateControls();
}

void PalBatchProp::UpdateControls() {
    if (m_colors)
        m_colors->Show((m_options._nVisibleBoxes & BatchProp::kColouredBoxes) == 0 ? 1 : 0);
}
