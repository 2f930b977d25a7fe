/*
 * Edits a list of crop formats, each a name with a width, a height and a mode, on the dialog's own
 * copies: SetFormats copies the caller's list in and GetFormats copies the result out with the
 * selected index. Two lists run in parallel, m_formats with the data and m_entries with the
 * popup's texts, and m_selected indexes both, so a change to one is matched in the other.
 * SetFormats has to come before the dialog opens, because InitControls fills the popup and the
 * fields from it. Values in the fields reach a format only through AddFormat or ChangeFormat.
 */
#include "modules/components/dialogs/DlgEditCropRect.h"

#include "app/ui/AttachControls.h"
#include "app/ui/DlgEditText.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"

namespace dlg_edit_crop_rect {

// The one-line name dialog: 0 with the name on OK, 0x70001 on Cancel.
int32_t AskName(ZTWString &name, const LBArray2 &taken) {
    DlgEditText dialog(DlgEditText::kTextMode);
    dialog.text = name;
    if (const int32_t rc = dialog.forbidden.CopyFrom(taken))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // A zero from DoModal only says that the dialog ran; which button closed it is in GetResult.
    // The caller's name is still untouched here, so a cancel leaves it as it was.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return ZTErr::CMDCANC;
    name = dialog.text;
    return 0;
}

} // namespace dlg_edit_crop_rect

DlgEditCropRect::DlgEditCropRect() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

// The selection, -1 for none, is taken over only after every format is in; a failure part way
// leaves the formats copied so far.
int32_t DlgEditCropRect::SetFormats(const CropRectDataArr &formats, int32_t selected) {
    m_entries.Clear();
    m_formats.DeleteAll();
    for (int32_t i = 0; i < formats.GetCount(); ++i) {
        if (const int32_t rc = m_formats.AddCopy(*formats.GetAt(i)))
            return rc;
        if (const int32_t rc = m_entries.Add(formats.GetAt(i)->component.kombezc, i)) {
            // Takes the copy just added back out, so that both lists keep the same length.
            m_formats.DeleteAt(m_formats.GetCount() - 1);
            return rc;
        }
    }
    m_selected = selected;
    return 0;
}

// The target is emptied first, so after a failure it holds only the formats copied up to then.
int32_t DlgEditCropRect::GetFormats(CropRectDataArr &target, int32_t &selected) const {
    target.DeleteAll();
    selected = m_selected;
    for (int32_t i = 0; i < m_formats.GetCount(); ++i) {
        if (const int32_t rc = target.AddCopy(*m_formats.GetAt(i)))
            return rc;
    }
    return 0;
}

void DlgEditCropRect::CreateControls() {
    auto *popup = new IxPopup(this, view_edit_crop_rect::kFormats);
    auto *width = new IxEdit(this, view_edit_crop_rect::kWidth, 0);
    auto *height = new IxEdit(this, view_edit_crop_rect::kHeight, 0);
    auto *modes = new IxRadioGroup(this, view_edit_crop_rect::kModes, -1);
    modes->AddButton(view_edit_crop_rect::kFixedSize, kTextFixedSize);
    modes->AddButton(view_edit_crop_rect::kAspectRatio, kTextAspectRatio);
    if (AttachControls({popup, width, height, new IxButton(this, view_edit_crop_rect::kNew, kTextNew),
                        new IxButton(this, view_edit_crop_rect::kChange, kTextChange),
                        new IxButton(this, view_edit_crop_rect::kDelete, kTextDelete), modes,
                        new IxStaticText(this, view_edit_crop_rect::kSeparator, kTextSeparator),
                        new IxButton(this, GetOkButtonId(), IxMsg::OK),
                        new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}))
        return;
    // Set only once the attach has succeeded, so a failed one never leaves these pointing at its
    // controls.
    m_popup = popup;
    m_width = width;
    m_height = height;
    m_modes = modes;
}

void DlgEditCropRect::InitControls() {
    // The fields must be filled before UpdateControls, which reads them to decide on the buttons.
    RefillPopup();
    if (m_selected != -1)
        ShowFormat(m_selected);
    UpdateControls();
}

void DlgEditCropRect::ReadInputs(int32_t &width, int32_t &height, int32_t &mode) const {
    // A missing field counts as 0, which UpdateControls takes as no size.
    width = height = 0;
    if (m_width)
        m_width->GetInt(width);
    if (m_height)
        m_height->GetInt(height);
    // Anything but the fixed-size button, even no selection or no group, gives the aspect ratio.
    mode = m_modes && m_modes->GetSelected() == view_edit_crop_rect::kFixedSize ? CropRectData::kFixedSize
                                                                                : CropRectData::kAspectRatio;
}

void DlgEditCropRect::ShowFormat(int32_t index) {
    // An index out of range, -1 included, leaves the fields showing what they had.
    const CropRectData *format = index >= 0 && index < m_formats.GetCount() ? m_formats.GetAt(index) : nullptr;
    if (!format)
        return;
    ZTWString text;
    text.Format(u"%ld", static_cast<long>(format->formatWidth));
    if (m_width)
        m_width->SetText(text);
    text.Format(u"%ld", static_cast<long>(format->formatHeight));
    if (m_height)
        m_height->SetText(text);
    if (m_modes)
        m_modes->SetSelected(format->formatMode != 0 ? view_edit_crop_rect::kFixedSize
                                                     : view_edit_crop_rect::kAspectRatio);
}

void DlgEditCropRect::RefillPopup() {
    if (m_popup)
        m_popup->SetItems(m_entries, m_selected);
}

// Adds to the names already in the list. A skip of -1 matches no index and so gives every name;
// with three formats, a skip of 1 gives those at 0 and 2.
int32_t DlgEditCropRect::NamesBut(int32_t skip, LBArray2 &names) const {
    for (int32_t i = 0; i < m_formats.GetCount(); ++i) {
        if (i == skip)
            continue;
        if (const int32_t rc = names.Add(m_formats.GetAt(i)->component.kombezc, i))
            return rc;
    }
    return 0;
}

int32_t DlgEditCropRect::AddFormat() {
    int32_t width = 0, height = 0, mode = 0;
    ReadInputs(width, height, mode);
    ZTWString name = ProposeCropFormatName(width, height, mode);
    LBArray2 taken;
    if (const int32_t rc = NamesBut(-1, taken))
        return rc;
    // A cancel is turned into 0 below, so OnControlEvent shows no alert for it.
    const int32_t asked = dlg_edit_crop_rect::AskName(name, taken);
    if (asked == ZTErr::CMDCANC)
        return 0;
    if (asked)
        return asked;
    if (const int32_t rc = m_formats.AddCopy(CropRectData(name, width, height, mode)))
        return rc;
    // The count before the add is the new entry's position and key: with three entries it is 3.
    const int32_t index = m_entries.GetCount();
    if (const int32_t rc = m_entries.Add(name, index)) {
        m_formats.DeleteAt(m_formats.GetCount() - 1);
        return rc;
    }
    m_selected = index;
    RefillPopup();
    return 0;
}

int32_t DlgEditCropRect::ChangeFormat() {
    if (!IsChangeable() || m_selected >= m_formats.GetCount())
        return 0;
    CropRectData &format = *m_formats.GetAt(m_selected);
    ZTWString name = format.component.kombezc;
    LBArray2 taken;
    // The format's own name is left out, so it is not among the forbidden ones when the user keeps
    // it.
    if (const int32_t rc = NamesBut(m_selected, taken))
        return rc;
    const int32_t asked = dlg_edit_crop_rect::AskName(name, taken);
    if (asked == ZTErr::CMDCANC)
        return 0;
    if (asked)
        return asked;
    // Nothing in the format is written before this point, so a cancel or a failure leaves it
    // whole.
    int32_t width = 0, height = 0, mode = 0;
    ReadInputs(width, height, mode);
    format.component.kombezc = name;
    format.formatWidth = width;
    format.formatHeight = height;
    format.formatMode = mode;
    m_entries.SetTextAt(m_selected, name);
    RefillPopup();
    return 0;
}

void DlgEditCropRect::DeleteFormat() {
    if (!IsChangeable() || m_selected >= m_formats.GetCount())
        return;
    // Both lists lose the same position. Deleting 1 of four leaves the keys 0, 2, 3, which the
    // loop turns into 0, 1, 2.
    m_formats.DeleteAt(m_selected);
    ZTDiscard(LBArrayRemoveAt(m_entries, m_selected), "an index inside the list always goes");
    // The keys follow the positions of the formats.
    for (int32_t i = m_selected; i < m_entries.GetCount(); ++i)
        m_entries.SetKeyAt(i, i);
    // The selection stays in place and so moves to the following format, unless the last was
    // deleted: at 3 of four it becomes 2, and with a single entry -1, which ShowFormat ignores.
    if (m_selected >= m_entries.GetCount())
        --m_selected;
    RefillPopup();
    ShowFormat(m_selected);
}

void DlgEditCropRect::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    int32_t rc = 0;
    switch (widgetId) {
    case view_edit_crop_rect::kFormats:
        m_selected = m_popup ? m_popup->GetSelectedIndex() : -1;
        if (m_selected != -1)
            ShowFormat(m_selected);
        break;
    case view_edit_crop_rect::kNew:
        rc = AddFormat();
        break;
    case view_edit_crop_rect::kChange:
        rc = ChangeFormat();
        break;
    case view_edit_crop_rect::kDelete:
        DeleteFormat();
        break;
    // The radio buttons report under their own ids, which are also what the group takes as its
    // selection.
    case view_edit_crop_rect::kFixedSize:
    case view_edit_crop_rect::kAspectRatio:
        if (m_modes)
            m_modes->SetSelected(widgetId);
        break;
    default:
        break;
    }
    if (rc)
        IxErrorAlert(rc);
    // Runs for every event, also those of widgets without a case, so the buttons follow the
    // current fields and selection.
    UpdateControls();
}

void DlgEditCropRect::UpdateControls() {
    int32_t width = 0, height = 0, mode = 0;
    ReadInputs(width, height, mode);
    // A size of 16 by 0 disables New and Change, while Delete depends on the selection and not on
    // the fields.
    const bool sized = width != 0 && height != 0;
    EnableControl(view_edit_crop_rect::kNew, sized);
    EnableControl(view_edit_crop_rect::kChange, sized && IsChangeable());
    EnableControl(view_edit_crop_rect::kDelete, IsChangeable());
}
