/*
 * Fills the controls from editedVariant, keeps them and the OK button in step while the user
 * works, and writes the choices back into the same row. CreateControls has to run before
 * InitControls; later events pass through OnControlEvent to ReadControls and UpdateControls, and
 * OnOk adds the name and the keep flag. The caller sets mode, lists and row before the run. The
 * row already changes while the dialog is open, so it is to be used after OK alone. A null m_name
 * tells the methods that there are no controls.
 */
#include "modules/logos/DlgEditLogoVariant.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/logos/ModLogo.h"

namespace dlg_edit_logo_variant {

constexpr int32_t kNameText = 0x7B0002, kPrintText = 0x7B0004, kInternetText = 0x7B0005, kIdenticalText = 0x7B0006,
                  kDoNotUseText = 0x7B0007, kKeepText = 0x7B0008;
constexpr int32_t kKeepTransformationsBit = 1;
constexpr int32_t kCaptionStyle = 1;

} // namespace dlg_edit_logo_variant

using namespace dlg_edit_logo_variant;

DlgEditLogoVariant::DlgEditLogoVariant(DataModelFactory *factory)
    : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_factory(factory) {
    // For a new variant the callers fill in just the variant type, so the rest of the row has to
    // start out empty.
    editedVariant.Clear();
}

// Shared by UpdateControls, which switches the OK button by it, and OnOk, which asks again before
// the row takes the name. 80 characters pass and 81 fail; list entries without a text are skipped.
bool DlgEditLogoVariant::IsNameValid(const ZTWString &name, const LBArray2 &existing) {
    if (name.GetLength() == 0 || name.GetLength() > kMaxNameLength)
        return false;
    for (int32_t i = 0; i < existing.GetCount(); ++i)
        if (const ZTWString *used = existing.GetTextAt(i); used && used->Compare(name) == 0)
            return false;
    return true;
}

void DlgEditLogoVariant::CreateControls() {
    m_name = new IxEdit(this, view_edit_logo_variant::kNameEdit, 0);
    m_print = new IxPopup(this, view_edit_logo_variant::kPrintCategoryPopup);
    m_internet = new IxPopup(this, view_edit_logo_variant::kInternetCategoryPopup);
    m_doNotUse = new IxCheckBox(this, view_edit_logo_variant::kDoNotUseAnymore, kDoNotUseText);
    m_identical = new IxCheckBox(this, view_edit_logo_variant::kIdenticalForAllProjectVariants, kIdenticalText);
    m_keep = new IxCheckBox(this, view_edit_logo_variant::kKeepTransformations, kKeepText);
    IxStaticText *captions[] = {new IxStaticText(this, view_edit_logo_variant::kName, kNameText),
                                new IxStaticText(this, view_edit_logo_variant::kPrintCategory, kPrintText),
                                new IxStaticText(this, view_edit_logo_variant::kInternetCategory, kInternetText)};
    for (IxStaticText *caption : captions)
        caption->SetStyle(kCaptionStyle);
    // A nonzero result is a failure. The pointers are cleared so that the m_name tests turn later
    // calls into no-ops, and the dialog is ended.
    if (AttachControls({m_name, m_print, m_internet, m_doNotUse, m_identical, m_keep, captions[0], captions[1],
                        captions[2], new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)})) {
        m_name = nullptr;
        m_print = m_internet = nullptr;
        m_doNotUse = m_identical = m_keep = nullptr;
        EndDialog();
    }
}

bool DlgEditLogoVariant::KeepsTransformations() const {
    ZTWConfig *central = nullptr;
    if (!m_factory || ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0) != 0 || !central)
        return false;
    central->SetSectionA("CopyComponents", 0);
    ZTWString value;
    ZTDiscard(central->GetString("KeepLogoTransformation", value, u""), "a missing key reads empty: no");
    if (value.GetLength() == 0)
        return false;
    // The first character decides, and in upper case: "Yes", "J" and "10" read as yes, "yes" and
    // "true" as no. The length test above guarantees that there is one.
    const char16_t first = value.GetText()[0];
    return first == u'1' || first == u'J' || first == u'Y';
}

// Takes the key by reference, so a category missing from the list becomes 0 in the row as well,
// not just on screen.
void DlgEditLogoVariant::ShowCategory(IxPopup *popup, int32_t &key) {
    int32_t at = categories.FindKey(key);
    if (at < 0) {
        // A category that went shows as "<none>".
        key = 0;
        at = categories.FindKey(0);
    }
    popup->SetItems(categories, at);
}

// The index is checked against the list, so a popup without a selection or an empty list gives key
// 0 instead of a read out of range.
int32_t DlgEditLogoVariant::SelectedCategory(const IxPopup *popup) const {
    const int32_t at = popup ? popup->GetSelectedIndex() : -1;
    return at >= 0 && at < categories.GetCount() ? categories.GetKeyAt(at) : 0;
}

void DlgEditLogoVariant::InitControls() {
    if (!m_name)
        return;
    if (modeTextId != 0)
        SetTitle(GetTextById(modeTextId));
    m_name->SetMaxLength(kMaxNameLength);
    m_name->SetText(editedVariant.lvabezc);
    m_name->SetFocus();
    ShowCategory(m_print, editedVariant.lvarakkeyi);
    ShowCategory(m_internet, editedVariant.lvarkikeyi);
    m_doNotUse->SetChecked(editedVariant.lvaspes != 0 ? 1 : 0);
    if (m_factory && CentralConfig(m_factory).IsCustomer(ModLogo::kDunkaEdition)) {
        // That edition keeps one layout for every project variant.
        editedVariant.lvakvtkeyi = 0;
        currentVariantType = kvtKeyObj(0);
        m_identical->SetChecked(1);
        m_identical->Enable(0);
    } else {
        m_identical->SetChecked(editedVariant.lvakvtkeyi == 0 ? 1 : 0);
    }
    // The box is disabled as well as hidden because OnOk decides by IsEnabled whether to write the
    // flag. Hidden but enabled, it would clear the bit on OK.
    if (KeepsTransformations()) {
        m_keep->SetChecked((editedVariant.lvaflgi & kKeepTransformationsBit) != 0 ? 1 : 0);
    } else {
        m_keep->SetChecked(0);
        m_keep->Enable(0);
        m_keep->Show(0);
    }
    // Comes last because it checks the name just put into the edit and sets the enabled states
    // from the mode.
    UpdateControls();
}

void DlgEditLogoVariant::ReadControls() {
    editedVariant.lvarakkeyi = SelectedCategory(m_print);
    editedVariant.lvarkikeyi = SelectedCategory(m_internet);
    // A box the user cannot change chooses nothing: an edited variant keeps its own type.
    if (m_identical->IsEnabled())
        editedVariant.lvakvtkeyi = m_identical->IsChecked() ? 0 : currentVariantType.kvtkeyi;
    // Read even while the box is disabled; it then still shows what InitControls took from the
    // row. Any nonzero value comes back as 1.
    editedVariant.lvaspes = static_cast<int16_t>(m_doNotUse->IsChecked() ? 1 : 0);
}

void DlgEditLogoVariant::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_name)
        return;
    // The listed controls write to the row at once. Other events, such as those of the name edit,
    // just refresh the enabled states; name and keep flag are stored in OnOk.
    switch (widgetId) {
    case view_edit_logo_variant::kPrintCategoryPopup:
    case view_edit_logo_variant::kInternetCategoryPopup:
    case view_edit_logo_variant::kIdenticalForAllProjectVariants:
    case view_edit_logo_variant::kDoNotUseAnymore:
        ReadControls();
        break;
    default:
        break;
    }
    UpdateControls();
}

void DlgEditLogoVariant::UpdateControls() {
    if (!m_name)
        return;
    const int32_t haveCategories = categories.GetCount() > 0 ? 1 : 0;
    m_print->Enable(haveCategories);
    m_internet->Enable(haveCategories);
    const bool dunka = m_factory && CentralConfig(m_factory).IsCustomer(ModLogo::kDunkaEdition);
    // In new mode with type 0 and allowAllVariants 0 the box stays ticked and disabled, so the row
    // keeps type 0. With type 5 the user can choose between 5 and 0.
    m_identical->Enable(
        !dunka && modeTextId == kNewMode && (currentVariantType.kvtkeyi != 0 || allowAllVariants != 0) ? 1 : 0);
    m_doNotUse->Enable(modeTextId == kEditMode ? 1 : 0);
    ZTWString name;
    m_name->GetText(name);
    EnableControl(GetOkButtonId(), IsNameValid(name, existingNames) ? 1 : 0);
}

void DlgEditLogoVariant::OnOk() {
    if (!m_name)
        return;
    ZTWString name;
    m_name->GetText(name);
    // OK stays off for a name the variant cannot have.
    if (!IsNameValid(name, existingNames))
        return;
    editedVariant.lvabezc = name;
    ReadControls();
    // A disabled box leaves the flag as it was. With lvaflgi 5 an enabled, unticked box gives 4
    // and a ticked one keeps 5; the other bits are not touched.
    if (m_keep->IsEnabled()) {
        if (m_keep->IsChecked())
            editedVariant.lvaflgi |= kKeepTransformationsBit;
        else
            editedVariant.lvaflgi &= ~kKeepTransformationsBit;
    }
    // The base class comes last, so the row is complete by the time the dialog is left with OK.
    IxDialog::OnOk();
}
