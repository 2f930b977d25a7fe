/*
 * Runs a modal dialog that decides how a new file comes in for an existing asset, with the answers
 * held in one choice record. The caller's record goes in first, LoadSettings combines it with the
 * stored settings and sets the controls, and OnOk reads the controls back. Clicks in between
 * change only which check box is enabled. The control pointers are set together or stay null, and
 * the methods that use them test for that.
 */
#include "modules/picturesui/dialogs/DlgImportImage.h"

#include "modules/picturesui/dialogs/ChoiceSettings.h"

#include "app/ui/AttachControls.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxRadioGroup.h"

#include <new>

namespace vesk::modPict {

namespace dlg_import_image {
constexpr int32_t kGroupText = 0xA30002;
constexpr int32_t kReplaceText = 0xA30002, kNewVariantText = 0xA30003, kPlaceholderText = 0xA30004,
                  kComponentsText = 0xA30005;

} // namespace dlg_import_image

// Whether a document is open is settled once here as 0 or 1, so LoadSettings, the clicks, OnOk and
// SaveSettings work from the same answer.
DlgImportImage::DlgImportImage() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {
    IxUIDRef front;
    m_documentOpen = IxDocUtils::GetFrontDocument(front) ? 1 : 0;
}

DlgImportImage::~DlgImportImage() = default;

void DlgImportImage::CreateControls() {
    auto *group = new (std::nothrow) IxRadioGroup(this, view_import_image::kChoiceGroup, dlg_import_image::kGroupText);
    auto *placeholder = new (std::nothrow)
        IxCheckBox(this, view_import_image::kDeletePlaceholderFlag, dlg_import_image::kPlaceholderText);
    auto *components =
        new (std::nothrow) IxCheckBox(this, view_import_image::kFillComponents, dlg_import_image::kComponentsText);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!group || !placeholder || !components || !ok || !cancel) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    group->AddButton(view_import_image::kReplaceOriginal, dlg_import_image::kReplaceText);
    group->AddButton(view_import_image::kAsNewAssetVariant, dlg_import_image::kNewVariantText);
    // On failure the members stay null: LoadSettings then does nothing and OnOk leaves the choice
    // as it came.
    if (AttachControls({group, placeholder, components, ok, cancel}))
        return;
    m_group = group;
    m_placeholder = placeholder;
    m_components = components;
    m_ok = ok;
    m_cancel = cancel;
}

void DlgImportImage::LoadSettings(ZTWConfig &config) {
    if (!m_group || !m_placeholder || !m_components)
        return;
    // variantOnly overrides the stored NewVar, which is not even read: replacing is disabled, and
    // the placeholder box with it.
    if (m_choice.variantOnly) {
        m_choice.newVariant = 1;
        m_group->SetSelected(view_import_image::kAsNewAssetVariant);
        m_group->EnableButton(view_import_image::kReplaceOriginal, 0);
        m_group->EnableButton(view_import_image::kAsNewAssetVariant, 1);
        m_placeholder->Enable(0);
    } else {
        m_choice.newVariant = ReadChoice(config, u"NewVar", 0);
        m_group->SetSelected(m_choice.newVariant ? view_import_image::kAsNewAssetVariant
                                                 : view_import_image::kReplaceOriginal);
        if (!m_choice.newVariant) {
            m_choice.deletePlaceholder = ReadChoice(config, u"DelPlace", 0);
            m_placeholder->SetChecked(m_choice.deletePlaceholder);
            m_placeholder->Enable(1);
        } else {
            m_placeholder->Enable(0);
        }
    }
    if (m_documentOpen) {
        m_choice.updateComponents = ReadChoice(config, u"UpdComp", 1);
        m_components->SetChecked(m_choice.updateComponents);
        // Components can be picked only for a new variant: with NewVar 0 and UpdComp 1 the box is
        // checked but disabled.
        m_components->Enable(m_choice.newVariant);
    } else {
        m_components->Enable(0);
    }
}

void DlgImportImage::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_placeholder || !m_components)
        return;
    if (widgetId == view_import_image::kReplaceOriginal) {
        m_components->Enable(0);
        m_placeholder->Enable(1);
    } else if (widgetId == view_import_image::kAsNewAssetVariant) {
        m_placeholder->Enable(0);
        // m_documentOpen serves as the enable flag, so without an open document the box stays
        // disabled for a new variant too.
        m_components->Enable(m_documentOpen);
    }
}

void DlgImportImage::OnOk() {
    if (m_group && m_placeholder && m_components) {
        m_choice.newVariant = m_group->GetSelected() == view_import_image::kAsNewAssetVariant ? 1 : 0;
        if (m_choice.newVariant) {
            m_choice.updateComponents = m_components->IsChecked() ? 1 : 0;
        } else {
            // The disabled components box is not asked when replacing: with a document open the
            // result is 1 even if the box is unchecked. For a new variant deletePlaceholder
            // likewise keeps its earlier value.
            m_choice.updateComponents = m_documentOpen;
            m_choice.deletePlaceholder = m_placeholder->IsChecked() ? 1 : 0;
        }
    }
    IxDialog::OnOk();
}

// Writes m_choice and not the controls, so what the user clicked is stored only if OnOk has run
// first.
void DlgImportImage::SaveSettings(ZTWConfig &config) {
    WriteVariantChoices(config, m_documentOpen, m_choice.newVariant, m_choice.updateComponents,
                        m_choice.deletePlaceholder);
}

namespace {
int32_t RunImportImageDialog(ImportImageChoice &choice, int32_t &confirmed) {
    confirmed = 0;
    DlgImportImage dialog;
    // Must precede DoModal, because LoadSettings looks at variantOnly.
    dialog.GetChoice() = choice;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Leaving without OK is no error: the return is 0, confirmed stays 0 and choice is untouched.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    choice = dialog.GetChoice();
    confirmed = 1;
    return 0;
}
} // namespace

} // namespace vesk::modPict

DlgImportImageHook ImportImageDialogRoutines() {
    DlgImportImageHook hook;
    hook.run = vesk::modPict::RunImportImageDialog;
    return hook;
}
