/*
 * Asks which component types to transfer and in which mode, and packs the answer into a block of
 * nine integers. CreateControls publishes its control pointers only after everything was built and
 * attached, so a null m_mode tells InitControls and OnOk that there is nothing to read. OnOk
 * writes the block, and GetTransferBlock hands it out afterwards.
 */
#include "modules/docpalette/dialogs/DlgComponentMerge.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"

#include <new>

namespace dlg_component_merge {

constexpr int32_t kAdviceText = 0x770003, kTypesText = 0x770004, kTransferText = 0x77000A, kOkText = 0x770002;
constexpr int32_t kBoxTexts[5] = {0x770005, 0x770006, 0x770007, 0x770008, 0x770009};
// Texts and ids are paired by index, and the same index i becomes block value 1 + i in OnOk, so
// reordering them changes the meaning of the block.
constexpr int32_t kBoxIds[5] = {view_transfer_components::kCheck, view_transfer_components::kLayoutObject,
                                view_transfer_components::kAsset, view_transfer_components::kCopyTextBox,
                                view_transfer_components::kLogo};

} // namespace dlg_component_merge

DlgComponentMerge::DlgComponentMerge(const int32_t *start) : IxDialog(kWindowId, kResourceId, kTitleText, 0) {
    if (start)
        for (int32_t i = 0; i < kBlockSize; ++i)
            m_block[i] = start[i];
}

ZTWString DlgComponentMerge::GetClassName() {
    return ZTWString(u"DlgComponentMerge");
}

void DlgComponentMerge::CreateControls() {
    using namespace dlg_component_merge;
    auto *advice = new (std::nothrow) IxStaticText(this, view_transfer_components::kLabel, kAdviceText);
    IxCheckBox *boxes[5] = {};
    for (int32_t i = 0; i < 5; ++i)
        boxes[i] = new (std::nothrow) IxCheckBox(this, kBoxIds[i], kBoxTexts[i]);
    auto *mode = new (std::nothrow) IxRadioGroup(this, view_transfer_components::kRadios, kTransferText);
    auto *frame = new (std::nothrow) IxStaticText(this, view_transfer_components::kTypesFrame, kTypesText);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), kOkText);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    bool made = advice && mode && frame && ok && cancel;
    for (IxCheckBox *box : boxes)
        made = made && box;
    // The controls are created first and checked together, so one test covers a failed allocation
    // anywhere above.
    if (!made) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    mode->AddButton(view_transfer_components::kRadio, 0x77000B);
    mode->AddButton(view_transfer_components::kGeometry, 0x77000C);
    mode->AddButton(view_transfer_components::kBoth, 0x77000D);
    if (AttachControls({advice, boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], mode, frame, ok, cancel})) {
        EndDialog();
        return;
    }
    for (int32_t i = 0; i < 5; ++i)
        m_boxes[i] = boxes[i];
    m_mode = mode;
}

void DlgComponentMerge::InitControls() {
    // With this preselection an unchanged dialog answers kModeContent.
    if (m_mode)
        m_mode->SetSelected(view_transfer_components::kRadio);
    UpdateControls();
}

void DlgComponentMerge::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)widgetId;
    (void)event;
    UpdateControls();
}

void DlgComponentMerge::UpdateControls() {
    // No choice is mandatory: confirming without a ticked box is a valid answer of five zeros.
    EnableControl(GetOkButtonId(), 1);
}

void DlgComponentMerge::OnOk() {
    if (!m_mode) {
        IxDialog::OnOk();
        return;
    }
    // Confirming overwrites the whole starting block. Ticking the first and third box with
    // geometry gives 0, 1, 0, 1, 0, 0, 0, 0, 3.
    m_block[0] = m_block[6] = m_block[7] = 0;
    for (int32_t i = 0; i < 5; ++i)
        m_block[1 + i] = m_boxes[i]->IsChecked() ? 1 : 0;
    const int32_t selected = m_mode->GetSelected();
    m_block[8] = selected == view_transfer_components::kRadio      ? kModeContent
                 : selected == view_transfer_components::kGeometry ? kModeGeometry
                 : selected == view_transfer_components::kBoth     ? kModeBoth
                                                                   : kModeNone;
    IxDialog::OnOk();
}

// `destination` must have room for kBlockSize values. Without a confirmed dialog it receives the
// starting block.
void DlgComponentMerge::GetTransferBlock(int32_t *destination) const {
    for (int32_t i = 0; i < kBlockSize; ++i)
        destination[i] = m_block[i];
}
