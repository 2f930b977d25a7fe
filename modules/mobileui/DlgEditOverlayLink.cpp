/*
 * Lets the user edit a copy of an overlay link's row. SetData supplies the row, the element, the
 * component and the targets; InitControls fills the controls from them and UpdateControls shows or
 * hides what the current input allows. OnOk writes the input back into the copy, which the caller
 * then fetches with GetData and GetTarget. A null m_nameEdit marks a dialog without controls, and
 * the methods that need them return at once.
 */
#include "modules/mobileui/DlgEditOverlayLink.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"

DlgEditOverlayLink::DlgEditOverlayLink() : IxDialog(kWindowId, kResourceId, -1, 0) {}

int32_t DlgEditOverlayLink::SetData(const proKeyObj &element, const lovData &row, const komKeyObj &component,
                                    const LBArray2 &targets) {
    m_element = element;
    m_row = row;
    m_component = component;
    // A component key of 0 stands for no component; this flag then keeps the pinboard box and the
    // target popup hidden and OnOk from touching lovkomkeyi.
    m_hasComponent = component.komkeyi != 0 ? 1 : 0;
    return m_targets.CopyFrom(targets);
}

void DlgEditOverlayLink::CreateControls() {
    m_nameEdit = new IxEdit(this, view_edit_overlay_link::kNameEdit, 0);
    m_allVariants = new IxCheckBox(this, view_edit_overlay_link::kUsableInAllProjectVariants, 0);
    m_pinboard = new IxCheckBox(this, view_edit_overlay_link::kOverlayForPinboard, 0);
    m_targetPopup = new IxPopup(this, view_edit_overlay_link::kTargets);
    if (AttachControls({
            new IxStaticText(this, view_edit_overlay_link::kName, 0),
            m_nameEdit,
            m_allVariants,
            m_pinboard,
            new IxStaticText(this, view_edit_overlay_link::kReferenceTo, 0),
            m_targetPopup,
            new IxButton(this, GetOkButtonId(), IxMsg::OK),
            new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL),
        }) != 0) {
        // Clearing the pointers turns InitControls, UpdateControls and OnOk into no-ops and keeps
        // LoadSettings away from the check box.
        m_nameEdit = nullptr;
        m_allVariants = m_pinboard = nullptr;
        m_targetPopup = nullptr;
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    SetTitle(GetTextById(kTitleTextId));
    SetDefaultButton(GetOkButtonId());
}

void DlgEditOverlayLink::InitControls() {
    if (!m_nameEdit)
        return;
    m_nameEdit->SetText(m_row.lovbezc);
    // A variant key of 0 means the link serves all variants; OnOk writes it back the same way.
    m_allVariants->SetChecked(m_row.lovkavkeyi == 0 ? 1 : 0);
    // The switch the user left last time wins over the row's own.
    if (m_savedAllVariants >= 0)
        m_allVariants->SetChecked(m_savedAllVariants);
    if (HasComponent()) {
        m_pinboard->SetChecked(m_row.lovkomkeyi != 0 ? 1 : 0);
        m_targetPopup->SetItems(m_targets, 0);
    }
}

void DlgEditOverlayLink::UpdateControls() {
    if (!m_nameEdit)
        return;
    ZTWString name;
    m_nameEdit->GetText(name);
    // Looked up by id because the labels and the OK button have no member pointer.
    const auto show = [this](int32_t id, bool shown) {
        if (IxControl *control = m_controls.FindControl(id))
            control->Show(shown ? 1 : 0);
    };
    // Names of 1 to 80 characters show the button; an empty one or one of 81 hides it.
    show(GetOkButtonId(), name.GetLength() >= 1 && name.GetLength() <= kMaxName);
    show(view_edit_overlay_link::kOverlayForPinboard, HasComponent());
    show(view_edit_overlay_link::kTargets, HasComponent() && m_pinboard->IsChecked());
    show(view_edit_overlay_link::kReferenceTo, HasComponent() && m_pinboard->IsChecked());
}

void DlgEditOverlayLink::OnOk() {
    if (!m_nameEdit)
        return;
    ZTWString name;
    m_nameEdit->GetText(name);
    // Enter with the OK button hidden must not store a name out of bounds.
    if (name.GetLength() < 1 || name.GetLength() > kMaxName)
        return;
    m_row.lovbezc = name;
    m_row.lovkavkeyi = m_allVariants->IsChecked() ? 0 : m_element.prokavkeyi;
    // Stored before the base class's OnOk, so a later SaveSettings writes the confirmed choice.
    m_savedAllVariants = m_allVariants->IsChecked() ? 1 : 0;
    if (HasComponent()) {
        if (m_pinboard->IsChecked()) {
            m_row.lovkomkeyi = m_component.komkeyi;
            const int32_t index = m_targetPopup->GetSelectedIndex();
            // Without a valid selection m_target keeps its value, which is -1 at first.
            if (index >= 0 && index < m_targets.GetCount())
                m_target = m_targets.GetKeyAt(index);
        } else {
            m_row.lovkomkeyi = 0;
        }
    }
    IxDialog::OnOk();
}

void DlgEditOverlayLink::LoadSettings(ZTWConfig &config) {
    int32_t all = 0;
    ZTDiscard(config.GetBool("UseInAllVariants", all, 0), "a missing key leaves the box clear");
    // From here on a missing setting counts as off, and InitControls lets it override the row's
    // own value.
    m_savedAllVariants = all;
    // Read after the controls were filled, the saved switch still wins.
    if (m_allVariants)
        m_allVariants->SetChecked(all);
}

void DlgEditOverlayLink::SaveSettings(ZTWConfig &config) {
    // Still negative when no setting was loaded and nothing was confirmed, so there is nothing to
    // write.
    if (m_savedAllVariants < 0)
        return;
    ZTDiscard(config.SetBool(ZTWString(u"UseInAllVariants"), m_savedAllVariants > 0 ? 1 : 0),
              "an unwritable setting keeps the old one");
}
