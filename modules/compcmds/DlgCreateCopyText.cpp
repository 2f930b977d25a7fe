/*
 * Runs a dialog of five check boxes that switch and enable one another. Box pointers, control ids,
 * captions, config keys and values share one index from 0 to 4, so their orders must stay the
 * same. InitControls fills the boxes from values and LoadSettings from the config; OnOk copies
 * them back to values and sets the flag without which SaveSettings writes nothing. UpdateControls
 * works out which boxes are enabled and has to follow each change of their checks.
 */
#include "modules/compcmds/DlgCreateCopyText.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"

namespace dlg_create_copy_text {

constexpr int32_t kIds[DlgCreateCopyText::kBoxCount] = {
    view_create_copy_text::kCopyInAllVariants, view_create_copy_text::kPlaceInAllVariants,
    view_create_copy_text::kCopyTextBoxLocal, view_create_copy_text::kCopyTextBoxAllVariants,
    view_create_copy_text::kPlaceCopyTextBoxAllVariants};
constexpr int32_t kTexts[DlgCreateCopyText::kBoxCount] = {0xBF0002, 0xBF0003, 0x65001E, 0x65001F, 0x650020};
// The boxes by their place among the values.
enum : int32_t { kCopyAll = 0, kPlaceOther = 1, kLocal = 2, kBoxAll = 3, kBoxPlaceAll = 4 };
// The three copy-text box options.
constexpr int32_t kFirstBoxOption = kLocal;

} // namespace dlg_create_copy_text

const char16_t *const DlgCreateCopyText::kKeys[kBoxCount] = {u"CopyInAllVariants", u"PlaceInAllVariants",
                                                             u"CopyTextBox_Local", u"CopyTextBox_CopyAllVar",
                                                             u"CopyTextBox_PlaceAllVar"};

DlgCreateCopyText::DlgCreateCopyText() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

ZTWString DlgCreateCopyText::GetClassName() {
    return ZTWString(u"DlgCreateCopyText");
}

void DlgCreateCopyText::CreateControls() {
    using namespace dlg_create_copy_text;
    for (int32_t i = 0; i < kBoxCount; ++i)
        m_boxes[i] = new IxCheckBox(this, kIds[i], kTexts[i]);
    // The first control that cannot be attached is shown; the dialog stays without its boxes.
    if (AttachControls({m_boxes[0], m_boxes[1], m_boxes[2], m_boxes[3], m_boxes[4],
                        new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)})) {
        // A null first box is how the other methods recognise a dialog without its boxes.
        for (IxCheckBox *&box : m_boxes)
            box = nullptr;
    }
}

// A box that does not exist counts as not checked.
bool DlgCreateCopyText::Checked(int32_t index) const {
    return m_boxes[index] && m_boxes[index]->IsChecked();
}

void DlgCreateCopyText::Check(int32_t index, bool on) {
    if (m_boxes[index])
        m_boxes[index]->SetChecked(on ? 1 : 0);
}

void DlgCreateCopyText::InitControls() {
    for (int32_t i = 0; i < kBoxCount; ++i)
        Check(i, values[i] != 0);
    SetDefaultButton(GetOkButtonId());
    if (!showCopyTextBoxOptions)
        HideCopyTextBoxOptions();
    UpdateControls();
}

void DlgCreateCopyText::LoadSettings(ZTWConfig &config) {
    for (int32_t i = 0; i < kBoxCount; ++i) {
        int32_t on = 1;
        ZTDiscard(config.GetBool(ZTWString(kKeys[i]), on, 1), "a missing key leaves the box on");
        Check(i, on != 0);
    }
    // Which boxes are enabled depends on the checks just loaded.
    UpdateControls();
}

void DlgCreateCopyText::SaveSettings(ZTWConfig &config) {
    // A cancelled dialog keeps the defaults it was opened with.
    if (!m_confirmed)
        return;
    for (int32_t i = 0; i < kBoxCount; ++i)
        ZTDiscard(config.SetBool(ZTWString(kKeys[i]), Checked(i) ? 1 : 0),
                  "a choice that cannot be kept is asked again");
}

void DlgCreateCopyText::UpdateControls() {
    using namespace dlg_create_copy_text;
    if (!m_boxes[0])
        return;
    const bool copyAll = Checked(kCopyAll), local = Checked(kLocal), boxAll = Checked(kBoxAll),
               boxPlaceAll = Checked(kBoxPlaceAll);
    // With copying on, placement is closed only for a local box that is not placed in all
    // variants: local 1 and place-all 0 disable it, while local 0 leaves it enabled whatever
    // place-all says. OnOk reads a check without asking whether its box is enabled.
    EnableControl(view_create_copy_text::kPlaceInAllVariants, copyAll && !(local && !boxPlaceAll) ? 1 : 0);
    EnableControl(view_create_copy_text::kCopyTextBoxAllVariants, local ? 1 : 0);
    EnableControl(view_create_copy_text::kPlaceCopyTextBoxAllVariants, local && boxAll ? 1 : 0);
}

void DlgCreateCopyText::OnControlEvent(int32_t widgetId, int32_t event) {
    using namespace dlg_create_copy_text;
    (void)event;
    if (!m_boxes[0])
        return;
    switch (widgetId) {
    // Turning copying off clears the placement box in either case; turning it on checks that box
    // only when the copy-text box is not local.
    case view_create_copy_text::kCopyInAllVariants:
        // A local copy-text box keeps the placement choice when copying is turned on.
        if (!(Checked(kLocal) && Checked(kCopyAll)))
            Check(kPlaceOther, Checked(kCopyAll));
        break;
    // The two dependent options follow the local box, but copying and placement are switched on
    // whether it was just checked or unchecked.
    case view_create_copy_text::kCopyTextBoxLocal: {
        const bool local = Checked(kLocal);
        Check(kBoxAll, local);
        Check(kBoxPlaceAll, local);
        Check(kCopyAll, true);
        Check(kPlaceOther, true);
        break;
    }
    // The change runs down the chain. If this box is checked while copying is off, its own
    // placement option is checked and the general one is cleared.
    case view_create_copy_text::kCopyTextBoxAllVariants:
        Check(kBoxPlaceAll, Checked(kBoxAll));
        Check(kPlaceOther, Checked(kBoxAll) && Checked(kCopyAll));
        break;
    case view_create_copy_text::kPlaceCopyTextBoxAllVariants:
        Check(kPlaceOther, Checked(kBoxPlaceAll) && Checked(kCopyAll));
        break;
    // Other controls change none of the checks, so the enabled states need no update.
    default:
        return;
    }
    UpdateControls();
}

void DlgCreateCopyText::OnOk() {
    // Without boxes, values keeps what it held before; reading them would turn every choice to 0.
    if (m_boxes[0]) {
        for (int32_t i = 0; i < kBoxCount; ++i)
            values[i] = Checked(i) ? 1 : 0;
    }
    // The flag is set before the base class handler runs, so that a save made while the dialog
    // closes already sees it.
    m_confirmed = true;
    IxDialog::OnOk();
}

void DlgCreateCopyText::HideCopyTextBoxOptions() {
    using namespace dlg_create_copy_text;
    // m_hidden keeps a second call from taking kOptionsHeight off the height again.
    if (showCopyTextBoxOptions || m_hidden)
        return;
    for (int32_t i = kFirstBoxOption; i < kBoxCount; ++i)
        if (m_boxes[i])
            m_boxes[i]->Show(0);
    int32_t width = 0, height = 0;
    GetSize(width, height);
    SetSize(width, height - kOptionsHeight);
    m_hidden = true;
}

void DlgCreateCopyText::ShowCopyTextBoxOptions() {
    using namespace dlg_create_copy_text;
    // Only a dialog that was shrunk before may grow, so hiding and showing leave the height as it
    // was.
    if (showCopyTextBoxOptions || !m_hidden)
        return;
    for (int32_t i = kFirstBoxOption; i < kBoxCount; ++i)
        if (m_boxes[i])
            m_boxes[i]->Show(1);
    int32_t width = 0, height = 0;
    GetSize(width, height);
    SetSize(width, height + kOptionsHeight);
    m_hidden = false;
}
