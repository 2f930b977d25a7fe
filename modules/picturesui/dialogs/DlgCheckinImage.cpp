/*
 * Runs a modal dialog over a private copy of the caller's check-in options and copies them back
 * only when OK closed it. The hook at the end hands out RunCheckinImageDialog, which builds the
 * dialog, runs it and reads the outcome. Between those steps LoadSettings puts the stored choices
 * into the options and controls, OnControlEvent keeps the controls consistent, and OnOk collects
 * the final state. Options and controls are separate: apart from the file type, a change on screen
 * reaches the options only in OnOk.
 */
#include "modules/picturesui/dialogs/DlgCheckinImage.h"

#include "modules/picturesui/dialogs/ChoiceSettings.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"

#include <algorithm>
#include <new>

namespace vesk::modPict {

namespace dlg_checkin_image {
// Text ids carry the group number 110 in the upper 16 bits and the entry in the lower: entry 2
// gives 7208962.
constexpr int32_t kReplaceText = (110 << 16) | 2, kNewVariantText = (110 << 16) | 3, kPlaceholderText = (110 << 16) | 4,
                  kComponentsText = (110 << 16) | 5, kFileTypeText = (110 << 16) | 6;

} // namespace dlg_checkin_image

// The front document itself is not kept, only whether there is one; that answer holds for the
// dialog's whole life.
DlgCheckinImage::DlgCheckinImage(const CheckinOptions &options) : IxDialog(kWindowId, kResourceId, kTitleText, 0) {
    CopyOptions(options, m_options);
    IxUIDRef front;
    m_documentOpen = IxDocUtils::GetFrontDocument(front) ? 1 : 0;
}

// Copies field by field, so a field added to CheckinOptions must be added here too or it is lost
// in both directions.
void DlgCheckinImage::CopyOptions(const CheckinOptions &from, CheckinOptions &to) {
    to.newVariant = from.newVariant;
    to.fillComponents = from.fillComponents;
    to.deletePlaceholderFlag = from.deletePlaceholderFlag;
    to.forceVariant = from.forceVariant;
    to.firstCandidate = from.firstCandidate;
    to.chosen = from.chosen;
    // Add appends, and on the way back the caller's record still holds its list. Without this
    // reset, three extensions would come back as six.
    to.extensions.SetSize(0);
    for (int32_t i = 0; i < from.extensions.GetCount(); ++i)
        ZTDiscard(to.extensions.Add(from.extensions.GetAt(i)), "a type that cannot be kept cannot be chosen");
}

DlgCheckinImage::~DlgCheckinImage() {
    ReleaseShown();
}

// Lets go of the bitmap on show; used when a new preview replaces it and when the dialog ends.
void DlgCheckinImage::ReleaseShown() {
    m_shown.Release();
    m_shown.Detach();
}

// The members are set only after every control has been made and attached, so they are either all
// set or all null. The other methods test them for null and then do nothing with the controls.
void DlgCheckinImage::CreateControls() {
    auto *preview = new (std::nothrow) IxImageView(this, view_checkin_image::kPanel);
    auto *group = new (std::nothrow) IxRadioGroup(this, view_checkin_image::kChoiceGroup, -1);
    auto *placeholder = new (std::nothrow)
        IxCheckBox(this, view_checkin_image::kDeletePlaceholderFlag, dlg_checkin_image::kPlaceholderText);
    auto *components = new (std::nothrow) IxCheckBox(
        this, view_checkin_image::kFillComponentInDocumentWithTheNewVariant, dlg_checkin_image::kComponentsText);
    auto *label =
        new (std::nothrow) IxStaticText(this, view_checkin_image::kFileType, dlg_checkin_image::kFileTypeText);
    auto *fileTypes = new (std::nothrow) IxPopup(this, view_checkin_image::kFileTypes);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!preview || !group || !placeholder || !components || !label || !fileTypes || !ok || !cancel) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    group->AddButton(view_checkin_image::kReplaceOriginal, dlg_checkin_image::kReplaceText);
    group->AddButton(view_checkin_image::kAsNewAssetVariant, dlg_checkin_image::kNewVariantText);
    if (AttachControls({preview, group, placeholder, components, label, fileTypes, ok, cancel}))
        return;
    m_preview = preview;
    m_group = group;
    m_placeholder = placeholder;
    m_components = components;
    m_fileTypeLabel = label;
    m_fileTypes = fileTypes;
    m_ok = ok;
    m_cancel = cancel;
}

// Fills the options from the stored choices and sets the controls to match. A forced variant
// bypasses the stored NewVar, and replacing is greyed out.
void DlgCheckinImage::LoadSettings(ZTWConfig &config) {
    if (!m_group || !m_placeholder || !m_components || !m_fileTypes || !m_fileTypeLabel)
        return;
    if (m_options.forceVariant) {
        m_options.newVariant = 1;
        m_group->SetSelected(view_checkin_image::kAsNewAssetVariant);
        m_group->EnableButton(view_checkin_image::kReplaceOriginal, 0);
        m_group->EnableButton(view_checkin_image::kAsNewAssetVariant, 1);
    } else {
        m_options.newVariant = ReadChoice(config, u"NewVar", 1);
        m_group->EnableButton(view_checkin_image::kReplaceOriginal, 1);
        m_group->EnableButton(view_checkin_image::kAsNewAssetVariant, 1);
        m_group->SetSelected(m_options.newVariant ? view_checkin_image::kAsNewAssetVariant
                                                  : view_checkin_image::kReplaceOriginal);
        // DelPlace is read only when replacing, the same condition under which WriteVariantChoices
        // writes it.
        if (!m_options.newVariant) {
            m_options.deletePlaceholderFlag = ReadChoice(config, u"DelPlace", 0);
            m_placeholder->SetChecked(m_options.deletePlaceholderFlag);
        }
    }
    m_placeholder->Enable(!m_options.forceVariant && !m_options.newVariant);

    const int32_t count = m_options.extensions.GetCount();
    // Without a list of extensions there is nothing to choose from, and the label and popup are
    // hidden.
    m_fileTypeLabel->Show(count > 0);
    m_fileTypes->Show(count > 0);
    if (count > 0) {
        LBArray2 items;
        for (int32_t i = 0; i < count; ++i)
            ZTDiscard(items.Add(m_options.extensions.GetAt(i), i), "a type that cannot be listed cannot be chosen");
        // An index outside the list falls back to the first entry: 4 with three extensions selects
        // 0.
        const int32_t chosen = m_options.chosen >= 0 && m_options.chosen < count ? m_options.chosen : 0;
        m_fileTypes->SetItems(items, chosen);
        // A single type is shown for information but cannot be changed.
        m_fileTypeLabel->Enable(count > 1);
        m_fileTypes->Enable(count > 1);
    }

    // Components can be filled only in an open document, and only for a new variant, so the box
    // needs both.
    if (m_documentOpen) {
        m_options.fillComponents = ReadChoice(config, u"UpdComp", 1);
        m_components->SetChecked(m_options.fillComponents);
        m_components->Enable(m_options.newVariant);
    } else {
        m_components->Enable(0);
    }
}

void DlgCheckinImage::InitControls() {
    if (const int32_t rc = ShowPreview())
        IxErrorAlert(rc);
}

// Loads into a local bitmap and replaces m_shown only once the file has proved readable and has a
// size; a failure leaves m_shown untouched.
int32_t DlgCheckinImage::ShowPreview() {
    if (!m_preview)
        return 0;
    if (!m_options.firstCandidate.Exists()) {
        m_preview->Show(0);
        return 0;
    }
    m_preview->Show(1);
    ZTBitMapRef bitmap;
    int32_t rc = BitmapLoadFile(m_options.firstCandidate, &bitmap);
    // The loader leaves an empty bitmap for a file it cannot read.
    if (!rc && bitmap.IsEmpty())
        rc = ZTErr::DATA_FORMUNSUPP;
    int32_t width = 0, height = 0;
    if (!rc)
        bitmap.GetSize(width, height);
    if (!rc && (width <= 0 || height <= 0))
        rc = ZTErr::DATA_FORMUNSUPP;
    if (rc) {
        bitmap.Release();
        bitmap.Detach();
        return rc;
    }
    // The last call shrank the view to its picture. Going back to the full box before measuring
    // keeps a series of file types from being fitted into ever smaller frames.
    m_preview->SetSize(kPreviewSide, kPreviewSide);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_preview->GetFrame(left, top, right, bottom);
    // The smaller ratio makes both sides fit. In a 120 by 120 frame, 400 by 200 gives min(0.3,
    // 0.6) = 0.3 and so 120 by 60. The scale may exceed 1, so small pictures are enlarged.
    const double scale = std::min(double(right - left) / width, double(bottom - top) / height);
    ReleaseShown();
    // m_shown attaches before the local reference lets go, and the view is given the member, which
    // outlives this call.
    m_shown.Attach(bitmap.GetBitMap());
    bitmap.Release();
    bitmap.Detach();
    m_preview->SetImage(m_shown);
    // Adding 0.5 rounds to the nearest pixel: 39.6 becomes 40, where the cast alone would give 39.
    m_preview->SetSize(int32_t(width * scale + 0.5), int32_t(height * scale + 0.5));
    return 0;
}

// The two radio choices only switch which checkbox can be used. The file type goes into the
// options at once, because the preview is loaded from them.
void DlgCheckinImage::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_placeholder || !m_components)
        return;
    if (widgetId == view_checkin_image::kReplaceOriginal) {
        m_components->Enable(0);
        m_placeholder->Enable(1);
    } else if (widgetId == view_checkin_image::kAsNewAssetVariant) {
        m_placeholder->Enable(0);
        m_components->Enable(m_documentOpen);
    } else if (widgetId == view_checkin_image::kFileTypes && m_fileTypes) {
        const int32_t index = m_fileTypes->GetSelectedIndex();
        if (index < 0 || index >= m_options.extensions.GetCount())
            return;
        m_options.chosen = index;
        // Only the extension changes, so the candidates are taken to share one path and name; on
        // OK the changed path goes back to the caller.
        m_options.firstCandidate.SetExtension(m_options.extensions.GetAt(index));
        if (const int32_t rc = ShowPreview())
            IxErrorAlert(rc);
    }
}

// Just the checkbox belonging to the chosen way is read; the other option keeps the value it had.
// This has to happen before the base class closes the dialog, since the caller reads the options
// afterwards.
void DlgCheckinImage::OnOk() {
    if (m_group && m_placeholder && m_components) {
        m_options.newVariant = m_group->GetSelected() == view_checkin_image::kAsNewAssetVariant ? 1 : 0;
        if (m_options.newVariant)
            m_options.fillComponents = m_components->IsChecked() ? 1 : 0;
        else
            m_options.deletePlaceholderFlag = m_placeholder->IsChecked() ? 1 : 0;
    }
    // A popup without a selection gives a negative index, which becomes 0.
    if (m_fileTypes && m_options.extensions.GetCount() > 0)
        m_options.chosen = std::max<int32_t>(0, m_fileTypes->GetSelectedIndex());
    IxDialog::OnOk();
}

void DlgCheckinImage::UpdateControls() {
    EnableControl(GetOkButtonId(), 1);
}

void DlgCheckinImage::SaveSettings(ZTWConfig &config) {
    WriteVariantChoices(config, m_documentOpen, m_options.newVariant, m_options.fillComponents,
                        m_options.deletePlaceholderFlag);
}

namespace {
// A return of 0 does not mean OK was pressed: a cancelled dialog also gives 0, with confirmed at 0
// and the caller's options untouched. Callers need both values.
int32_t RunCheckinImageDialog(CheckinOptions &options, int32_t &confirmed) {
    confirmed = 0;
    DlgCheckinImage dialog(options);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    DlgCheckinImage::CopyOptions(dialog.GetOptions(), options);
    confirmed = 1;
    return 0;
}
} // namespace

} // namespace vesk::modPict

DlgCheckinImageHook CheckinImageDialogRoutines() {
    DlgCheckinImageHook hook;
    hook.run = vesk::modPict::RunCheckinImageDialog;
    return hook;
}
