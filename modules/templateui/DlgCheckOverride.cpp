/*
 * Shows a question with three buttons and writes the answer through the caller's pointer. The
 * constructor presets No, and each button ends in Answer, which stores its value and closes the
 * dialog. AskCheckOverride wraps one run, so the pointer only has to stay valid during that call.
 */
#include "modules/templateui/DlgCheckOverride.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxStaticText.h"

#include <new>

namespace dlg_check_override {

constexpr int32_t kYesText = 0x960002, kNoText = 0x960003, kYesAllText = 0x960004;

} // namespace dlg_check_override

using namespace dlg_check_override;

DlgCheckOverride::DlgCheckOverride(const ZTWString &question, int16_t *answer)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_question(question), m_answer(answer) {
    if (m_answer)
        *m_answer = kNo;
}

void DlgCheckOverride::CreateControls() {
    m_text = new (std::nothrow) IxStaticText(this, view_check_override::kLabel, 0);
    m_yes = new (std::nothrow) IxButton(this, GetOkButtonId(), kYesText);
    m_no = new (std::nothrow) IxButton(this, GetCancelButtonId(), kNoText);
    m_all = new (std::nothrow) IxButton(this, view_check_override::kYesAll, kYesAllText);
    int32_t rc = m_text && m_yes && m_no && m_all ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_text, m_yes, m_no, m_all});
    // The cleared m_text tells InitControls that the controls are not usable.
    if (rc != 0) {
        m_text = nullptr;
        IxErrorAlert(rc);
        EndDialog();
    }
}

void DlgCheckOverride::InitControls() {
    if (!m_text)
        return;
    m_text->SetText(m_question);
    // The answers in the user's language, as the question is.
    for (IxButton *button : {m_yes, m_no, m_all})
        button->SetText(GetTextById(button == m_yes ? kYesText : button == m_no ? kNoText : kYesAllText));
}

void DlgCheckOverride::Answer(int16_t value) {
    if (m_answer)
        *m_answer = value;
    EndDialog();
}

// Only the third button is handled here: Yes and No carry the dialog's OK and Cancel ids and end
// in OnOk and OnCancel.
void DlgCheckOverride::OnControlEvent(int32_t widgetId, int32_t) {
    if (widgetId == view_check_override::kYesAll)
        Answer(kYesToAll);
}

void DlgCheckOverride::OnOk() {
    Answer(kYes);
}

void DlgCheckOverride::OnCancel() {
    Answer(kNo);
}

// The answer is already kNo when DoModal starts, so a run that fails before any button leaves No.
int32_t AskCheckOverride(const ZTWString &question, int16_t &answer) {
    DlgCheckOverride dialog(question, &answer);
    return dialog.DoModal();
}
