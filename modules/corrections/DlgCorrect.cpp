/*
 * Lets the user enter or edit one correction, held as a copy in m_row. The caller sets the row and
 * the variant key before the dialog runs and reads the row back after OK. InitControls fills the
 * fields from the row, UpdateControls enables them by the user's rights, and OnOk writes them
 * back. A korkeyi of 0 means a new correction; that decides which right is asked for and whether
 * the global switch is kept in the settings.
 */
#include "modules/corrections/DlgCorrect.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CorrectionRightsMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace {

constexpr int32_t kAtText = 0x6000E;
constexpr int32_t kDoneByText = 0x6048F;
constexpr int32_t kDoneText = 0x6048A;

// Widens the formatted date character by character. The cast through unsigned char keeps a byte
// above 127 from turning into a large code unit by sign extension.
ZTWString DateText(const ZTDatum &date) {
    ZTString text;
    ZTDiscard(date.Format(text, "%d.%m.%Y"), "formatting always succeeds");
    ZTWString out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(text.GetAt(i))));
    return out;
}

ZTWString Blank() {
    return ZTWString(u" ");
}

} // namespace

DlgCorrect::DlgCorrect(DataModelFactory *factory) : IxDialog(kWindowId, kResourceId, -1, 0), m_factory(factory) {}

void DlgCorrect::CreateControls() {
    m_title = new IxEdit(this, view_correct::kTitleEdit, 0);
    m_description = new IxEdit(this, view_correct::kDescriptionEdit, 0);
    m_createdBy = new IxEdit(this, view_correct::kCreatedByEdit, 0);
    m_done = new IxCheckBox(this, view_correct::kCompleted, 0);
    m_global = new IxCheckBox(this, view_correct::kGlobal, 0);
    if (AttachControls({
            m_title,
            m_description,
            m_createdBy,
            m_done,
            m_global,
            new IxStaticText(this, view_correct::kTitle, 0),
            new IxStaticText(this, view_correct::kDescription, 0),
            new IxStaticText(this, view_correct::kCreatedBy, 0),
            new IxButton(this, GetOkButtonId(), IxMsg::OK),
            new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL),
        }) != 0) {
        // On failure the pointers go back to null, because InitControls, UpdateControls and OnOk
        // take a null m_title as the sign that there are no controls to use.
        m_title = m_description = m_createdBy = nullptr;
        m_done = m_global = nullptr;
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    SetTitle(GetTextById(kTitleTextId));
    SetDefaultButton(GetOkButtonId());
}

void DlgCorrect::InitControls() {
    if (!m_title)
        return;
    m_title->SetText(m_row.korbezc);
    m_description->SetText(m_row.korinfc);
    ZTWString created = m_row.korbnac;
    created += Blank();
    created += GetTextById(kAtText);
    created += Blank();
    created += DateText(m_row.kordatd);
    m_createdBy->SetText(created);
    if (m_row.korflfs) {
        m_done->SetChecked(1);
        ZTWString label = Blank();
        label += GetTextById(kDoneByText);
        label += Blank();
        label += m_row.korbnec;
        label += Blank();
        label += GetTextById(kAtText);
        label += Blank();
        label += DateText(m_row.kordted);
        m_done->SetText(label);
    } else {
        m_done->SetChecked(0);
        m_done->SetText(GetTextById(kDoneText));
    }
    int32_t may = 0, global = 0;
    QueryRights(may, global);
    // A new correction starts as global only when its row has no variant and the user holds the
    // right; a stored one shows what its row says, whatever the right.
    if (IsNew())
        m_global->SetChecked(m_row.korvarkeyi == 0 && global ? 1 : 0);
    else
        m_global->SetChecked(m_row.korvarkeyi == 0 ? 1 : 0);
    // A new correction takes the global switch the user left last time, where the right allows it.
    if (IsNew() && m_savedGlobal >= 0 && global)
        m_global->SetChecked(m_savedGlobal);
}

// Both answers start at 0, so a missing factory or front document means no rights. A document with
// a variant file is asked about by its file key, otherwise by its own element; a new correction
// needs the create right, a stored one the modify right for its key.
void DlgCorrect::QueryRights(int32_t &may, int32_t &global) const {
    may = global = 0;
    Document *front = m_factory ? GetFrontDocDbContext(m_factory) : nullptr;
    if (!front)
        return;
    CorrectionRightsMgr rights(m_factory);
    const korKeyObj key(m_row.korkeyi, m_row.korsdskeyi);
    if (front->GetDvfKey().dvfkeyi != 0)
        may = IsNew() ? rights.MayCreateCorrection(front->GetDvfKey(), &global)
                      : rights.MayModifyCorrection(front->GetDvfKey(), key, &global);
    else
        may = IsNew() ? rights.MayCreateCorrection(front->GetOwnElementKey(), &global)
                      : rights.MayModifyCorrection(front->GetOwnElementKey(), key, &global);
}

// A title of 79 characters and a description of 1999 pass, while 80 or 2000 do not. A null entry
// in used is skipped.
bool DlgCorrect::IsValidInput(const ZTWString &title, const ZTWString &description, const LBArray2 &used) {
    if (title.GetLength() < 1 || title.GetLength() > kMaxTitle || description.GetLength() >= kDescriptionLimit)
        return false;
    for (int32_t i = 0; i < used.GetCount(); ++i)
        if (const ZTWString *taken = used.GetTextAt(i); taken && title.Compare(*taken) == 0)
            return false;
    return true;
}

void DlgCorrect::UpdateControls() {
    if (!m_title)
        return;
    int32_t may = 0, global = 0;
    QueryRights(may, global);
    EnableControl(view_correct::kCreatedByEdit, 0);
    EnableControl(view_correct::kTitleEdit, may ? 1 : 0);
    // The description stays editable without the right, but OK is disabled then and OnOk refuses
    // as well, so changes to it are not taken over.
    EnableControl(view_correct::kDescriptionEdit, 1);
    EnableControl(view_correct::kCompleted, may ? 1 : 0);
    EnableControl(view_correct::kGlobal, global ? 1 : 0);
    ZTWString title, description;
    m_title->GetText(title);
    m_description->GetText(description);
    EnableControl(GetOkButtonId(), may && IsValidInput(title, description, m_used) ? 1 : 0);
}

void DlgCorrect::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)widgetId;
    (void)event;
}

void DlgCorrect::OnOk() {
    if (!m_title)
        return;
    ZTWString title, description;
    m_title->GetText(title);
    m_description->GetText(description);
    int32_t may = 0, global = 0;
    // Rights and input are tested again here, whatever the state of the button. A refusal leaves
    // m_row as it was and skips the base handler.
    QueryRights(may, global);
    if (!may || !IsValidInput(title, description, m_used))
        return;
    // One blank replaces one tab, so the length limit checked above still holds.
    description.Replace(u"\t", u" ", 1);
    m_row.korbezc = title;
    m_row.korinfc = description;
    m_row.korflfs = m_done->IsChecked() ? 1 : 0;
    // A variant key of 0 marks a global correction; otherwise the key from SetVariantKey limits
    // it, so that key must be set before OK.
    m_row.korvarkeyi = m_global->IsChecked() ? 0 : m_variant.kavkeyi;
    m_savedGlobal = m_global->IsChecked() ? 1 : 0;
    IxDialog::OnOk();
}

// SetData must have run before, since IsNew reads the row. For a stored correction the value stays
// -1, and InitControls then leaves the switch to the row.
void DlgCorrect::LoadSettings(ZTWConfig &config) {
    m_savedGlobal = -1;
    if (!IsNew())
        return;
    int32_t global = 0;
    ZTDiscard(config.GetBool("CheckBoxGlobal", global, 0), "a missing key leaves the box clear");
    m_savedGlobal = global;
}

void DlgCorrect::SaveSettings(ZTWConfig &config) {
    if (!IsNew())
        return;
    ZTDiscard(config.SetBool(ZTWString(u"CheckBoxGlobal"), m_savedGlobal > 0 ? 1 : 0),
              "an unwritable setting keeps the old one");
}

void DlgCorrect::GetSizeLimits() {
    m_minWidth = 400;
    m_minHeight = 260;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void DlgCorrect::OnResize(int32_t width, int32_t height) {
    // Each control keeps its own height (and the buttons and labels their width).
    const auto size = [this](int32_t id, int32_t &w, int32_t &h) {
        int32_t l = 0, t = 0, r = 0, b = 0;
        if (IxControl *control = m_controls.FindControl(id))
            control->GetFrame(l, t, r, b);
        w = r - l;
        h = b - t;
    };
    const auto place = [this](int32_t id, int32_t left, int32_t top, int32_t w, int32_t h) {
        if (IxControl *control = m_controls.FindControl(id))
            control->SetFrame(left, top, left + w, top + h);
    };
    int32_t w = 0, titleHeight = 0, okWidth = 0, okHeight = 0, cancelWidth = 0, cancelHeight = 0, labelWidth = 0,
            labelHeight = 0, fieldHeight = 0;
    size(view_correct::kTitleEdit, w, titleHeight);
    size(0x602, okWidth, okHeight);
    size(0x603, cancelWidth, cancelHeight);
    size(view_correct::kCreatedBy, labelWidth, labelHeight);
    size(view_correct::kCreatedByEdit, w, fieldHeight);
    place(view_correct::kTitleEdit, 130, 15, width - 145, titleHeight);
    const int32_t buttons = height - 15 - cancelHeight;
    place(0x603, width - cancelWidth - 15, buttons, cancelWidth, cancelHeight);
    place(0x602, width - okWidth - cancelWidth - 30, buttons, okWidth, okHeight);
    place(view_correct::kGlobal, 15, buttons - 30, 100, 15);
    place(view_correct::kCompleted, 15, buttons - 60, 100, 15);
    place(view_correct::kCreatedBy, 15, buttons - 95, labelWidth, labelHeight);
    place(view_correct::kCreatedByEdit, 130, buttons - 95, width - 145, fieldHeight);
    // The height makes the box end 15 above the created-by row. With a height of 260 and title and
    // buttons 20 high, buttons is 225: the box starts at 50, is 65 high and ends at 115, and the
    // row starts at 130.
    place(view_correct::kDescriptionEdit, 130, titleHeight + 30, width - 145, buttons - 95 - titleHeight - 45);
}
