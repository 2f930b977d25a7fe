/*
 * Asks which assets to export and which formats to leave out, driven by one table that ties each
 * check box to its text, flag and settings key. LoadSettings fills flags and boxes from the
 * settings, OnControlEvent changes the boxes alone, OnOk takes them over into the flags, and
 * SaveSettings writes the flags back. Two sub-options depend on the assets of components: while
 * that box is off, they are unchecked and disabled.
 */
#include "modules/browser/DlgExportEleImages.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxRadioGroup.h"

#include <new>

namespace dlg_export_ele_images {

// A row's position and its flag are different indexes: row i belongs to m_boxes[i], but its answer
// goes to m_flags[flag]. Row 2 (kOnlyAssetComponents) fills flag 3 and row 3 (kOnlyPlacedAssets)
// flag 2, so the two must not be mixed up.
struct BoxDef {
    int32_t widgetId;
    int32_t text;
    int32_t flag; // index into the flags
    const char16_t *key;
};

// In the order of the widget ids.
constexpr BoxDef kBoxes[DlgExportEleImages::kFlagCount] = {
    {view_export_ele_images::kAssetAssignments, (152 << 16) | 2, 0, u"BOZ"},
    {view_export_ele_images::kAssetsOfComponents, (152 << 16) | 3, 1, u"CompImages"},
    {view_export_ele_images::kOnlyAssetComponents, (152 << 16) | 4, 3, u"OnlyImageComps"},
    {view_export_ele_images::kOnlyPlacedAssets, (152 << 16) | 5, 2, u"OnlyPlacedImages"},
    {view_export_ele_images::kEPS, (152 << 16) | 7, 4, u"NoEPS"},
    {view_export_ele_images::kTIFF, (152 << 16) | 8, 5, u"NoTIFF"},
    {view_export_ele_images::kJPEG, (152 << 16) | 9, 6, u"NoJPEG"},
};
constexpr int32_t kFrameText = (152 << 16) | 6;

bool IsSubOption(int32_t widgetId) {
    return widgetId == view_export_ele_images::kOnlyAssetComponents ||
           widgetId == view_export_ele_images::kOnlyPlacedAssets;
}

} // namespace dlg_export_ele_images

using namespace dlg_export_ele_images;

DlgExportEleImages::DlgExportEleImages() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

DlgExportEleImages::~DlgExportEleImages() = default;

// Null for an unknown id and also until CreateControls has succeeded; SetBox then does nothing and
// IsBoxChecked answers 0.
IxCheckBox *DlgExportEleImages::Box(int32_t widgetId) const {
    for (int32_t i = 0; i < kFlagCount; ++i)
        if (kBoxes[i].widgetId == widgetId)
            return m_boxes[i];
    return nullptr;
}

void DlgExportEleImages::SetBox(int32_t widgetId, int32_t checked) {
    if (IxCheckBox *box = Box(widgetId))
        box->SetChecked(checked);
}

int32_t DlgExportEleImages::IsBoxChecked(int32_t widgetId) const {
    const IxCheckBox *box = Box(widgetId);
    return box && box->IsChecked() ? 1 : 0;
}

void DlgExportEleImages::CreateControls() {
    // Kept local until AttachControls succeeds, so after an early exit m_boxes holds no pointers
    // to unattached boxes.
    IxCheckBox *boxes[kFlagCount] = {};
    for (int32_t i = 0; i < kFlagCount; ++i)
        boxes[i] = new (std::nothrow) IxCheckBox(this, kBoxes[i].widgetId, kBoxes[i].text);
    auto *frame = new (std::nothrow) IxRadioGroup(this, view_export_ele_images::kFormatFrame, kFrameText);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    for (IxCheckBox *box : boxes)
        if (!box) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    if (!frame || !ok || !cancel) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    if (AttachControls({boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], boxes[6], frame, ok, cancel}))
        return;
    for (int32_t i = 0; i < kFlagCount; ++i)
        m_boxes[i] = boxes[i];
}

// The first pass turns everything off, so a sub-option skipped in the second pass is left at 0,
// unchecked and disabled.
void DlgExportEleImages::LoadSettings(ZTWConfig &config) {
    for (int32_t i = 0; i < kFlagCount; ++i) {
        const BoxDef &box = kBoxes[i];
        m_flags[box.flag] = 0;
        if (IsSubOption(box.widgetId)) {
            SetBox(box.widgetId, 0);
            EnableControl(box.widgetId, 0);
        }
    }
    // Read ahead of the loop so that the sub-options do not depend on the row order. With
    // CompImages off and OnlyPlacedImages stored as on, flag 2 stays 0.
    const bool components = [&] {
        int32_t on = 0;
        ZTDiscard(config.GetBool(ZTWString(u"CompImages"), on, 0), "a missing key is off");
        return on != 0;
    }();
    for (const BoxDef &box : kBoxes) {
        // The sub-options count only with the assets of components.
        if (IsSubOption(box.widgetId) && !components)
            continue;
        int32_t on = 0;
        ZTDiscard(config.GetBool(ZTWString(box.key), on, 0), "a missing key is off");
        m_flags[box.flag] = on ? 1 : 0;
        SetBox(box.widgetId, m_flags[box.flag]);
        if (IsSubOption(box.widgetId))
            EnableControl(box.widgetId, 1);
    }
}

void DlgExportEleImages::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId != view_export_ele_images::kAssetsOfComponents)
        return;
    const int32_t on = IsBoxChecked(view_export_ele_images::kAssetsOfComponents);
    // Unchecking clears the sub-options, so OnOk reads them as 0. Checking again just enables
    // them; their earlier marks do not come back.
    if (!on) {
        SetBox(view_export_ele_images::kOnlyAssetComponents, 0);
        SetBox(view_export_ele_images::kOnlyPlacedAssets, 0);
    }
    EnableControl(view_export_ele_images::kOnlyAssetComponents, on);
    EnableControl(view_export_ele_images::kOnlyPlacedAssets, on);
}

// The flags are taken before the base handler runs, so whatever it sets off already sees the new
// answers.
void DlgExportEleImages::OnOk() {
    for (const BoxDef &box : kBoxes)
        m_flags[box.flag] = IsBoxChecked(box.widgetId);
    IxDialog::OnOk();
}

// Writes the flags, not the boxes, so changes in the dialog that were not confirmed with OK are
// not saved. Flag 1 is the assets of components: with it off, a stored OnlyPlacedImages of 1 stays
// 1 and counts again once components are switched on in the settings.
void DlgExportEleImages::SaveSettings(ZTWConfig &config) {
    for (const BoxDef &box : kBoxes) {
        // Without the assets of components their two sub-options keep what was stored.
        if (IsSubOption(box.widgetId) && !m_flags[1])
            continue;
        ZTDiscard(config.SetBool(ZTWString(box.key), m_flags[box.flag]), "an unsaved choice is asked again next time");
    }
}
