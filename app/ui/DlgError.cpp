#include "app/ui/DlgError.h"

#include "app/core/AppErrHand.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTUtf8.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxStaticText.h"

#include <algorithm>
#include <cstdio>

namespace {

// Batch work: the automation module runs a job, or the application itself runs unattended as the
// automation host, where no one could answer a dialog (with or without the automation module).
bool AutomationActive() {
    ModAutomatOldPtr automat;
    if (automat.Get() && automat.Get()->AutomatIsActive())
        return true;
    auto *app = dynamic_cast<IModuleApp *>(IxPlugin::Get());
    return app && app->GetAutomationMode();
}

const char16_t *AnswerName(int32_t answer) {
    switch (answer) {
    case IxAlertOk:
        return u"OK";
    case IxAlertCancel:
        return u"Cancel";
    case IxAlertYes:
        return u"Yes";
    case IxAlertNo:
        return u"No";
    default:
        return u"none";
    }
}

// An unattended decision leaves its trace: the question and the answer the default gave, in the
// application's log, or on the standard error before the start has opened the log (no one is
// there to close a window).
void LogUnattendedAnswer(const ZTWString &message, int32_t answer) {
    ZTWString line(u"Unattended alert: ");
    line.Append(message);
    line.Append(u" -> ");
    line.Append(AnswerName(answer));
    SubErrHand *handler = SubErrHand::GetInstance();
    auto *appLog = dynamic_cast<AppErrHand *>(handler);
    if (handler && !(appLog && appLog->GetLogPath().IsEmpty())) {
        ZTDiscard(handler->WriteLog(line), "the log has no one to report to");
        return;
    }
    const ZTString bytes = ZTWStringToUTF8(line);
    std::fprintf(stderr, "%s\n", bytes.GetText() ? bytes.GetText() : "");
}

// The host's own alert, where the error dialog cannot tell anyone: no message is lost.
bool HostAlert(const ZTWString &message, int16_t buttons, int16_t iconKind, int16_t defaultButton, int32_t &answer) {
    auto modalAlert = IxHostAlertSlot.Get().modalAlert;
    if (!modalAlert)
        return false;
    answer = modalAlert(message, buttons, iconKind, defaultButton);
    return true;
}

} // namespace

DlgError::DlgError() : IxDialog(kWindowId, kResourceId, kTitleTextId, 1) {}

void DlgError::Setup(const ZTWString &message, const ZTWString &details, int16_t buttons, int16_t iconKind,
                     int16_t defaultButton) {
    m_message = message;
    m_details = details;
    m_buttons = buttons;
    m_iconKind = iconKind;
    m_defaultButton = defaultButton;
}

int32_t DlgError::DefaultAnswer(int16_t buttons, int16_t defaultButton) {
    if (defaultButton == IxAlertCancel)
        return IxAlertCancel;
    if (defaultButton == IxAlertNo)
        return IxAlertNo;
    return (buttons & IxAlertYes) ? IxAlertYes : IxAlertOk;
}

int32_t DlgError::IconOfKind(int16_t iconKind) {
    switch (iconKind) {
    case 0:
        return kWarningIcon;
    case 1:
        return kQuestionIcon;
    case 3:
        return kInformationIcon;
    default:
        return kErrorIcon;
    }
}

int32_t DlgError::ShowAlert(const ZTWString &message, const ZTWString &details, int16_t buttons, int16_t iconKind,
                            int16_t defaultButton) {
    int32_t answer = 0;
    if (AutomationActive()) {
        answer = DefaultAnswer(buttons, defaultButton);
        LogUnattendedAnswer(message, answer);
        return answer;
    }
    DlgError dialog;
    dialog.Setup(message, details, buttons, iconKind, defaultButton);
    if (dialog.DoModal() != 0)
        return HostAlert(message, buttons, iconKind, defaultButton, answer) ? answer : 0;
    const int32_t result = dialog.GetResult();
    if (result == dialog.GetOkButtonId() && result != 0)
        return (buttons & IxAlertYes) ? IxAlertYes : IxAlertOk;
    if (result == dialog.GetCancelButtonId() && result != 0)
        return IxAlertCancel;
    if (result == view_dlg_error::kNoButton)
        return IxAlertNo;
    return 0;
}

int32_t DlgErrorShowAlert(const ZTWString &message, const ZTWString &details, int16_t buttons, int16_t iconKind,
                          int16_t defaultButton) {
    return DlgError::ShowAlert(message, details, buttons, iconKind, defaultButton);
}

void DlgError::CreateControls() {
    m_icon = new IxImageView(this, view_dlg_error::kIconView);
    m_text = new IxStaticText(this, view_dlg_error::kMessageText, -1);
    m_ok = new IxButton(this, GetOkButtonId(), (m_buttons & IxAlertYes) ? IxMsg::YES : IxMsg::OK);
    m_cancel = new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    m_no = new IxButton(this, view_dlg_error::kNoButton, IxMsg::NO);
    m_detailsButton = new IxButton(this, view_dlg_error::kDetailsButton, kDetailsTextId);
    m_detailsBox = new IxEdit(this, view_dlg_error::kDetailsBox, 0);
    // A second error dialog shows why this one has no controls; it stays open.
    ZTDiscard(AttachControls({m_icon, m_text, m_ok, m_cancel, m_no, m_detailsButton, m_detailsBox}),
              "the failure is already shown");
}

void DlgError::InitControls() {
    if (!m_ok)
        return;
    m_expanded = 0;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    m_width = width;
    m_height = kCollapsedHeight;
    SetSize(width, kCollapsedHeight);
    Layout(width, kCollapsedHeight);

    m_icon->SetImageId(IconOfKind(m_iconKind));
    m_text->SetText(m_message);
    const int32_t hasDetails = m_details.IsEmpty() ? 0 : 1;
    m_detailsButton->Show(hasDetails);
    m_detailsBox->Show(hasDetails);
    if (hasDetails)
        m_detailsBox->SetText(m_details);

    PlaceButtons();
    // OK is always shown; No and Cancel only with their bits.
    if (m_defaultButton == IxAlertCancel) {
        if (m_buttons & IxAlertCancel)
            SetDefaultButton(m_cancel->GetWidgetId());
    } else if (m_defaultButton == IxAlertNo) {
        SetDefaultButton(m_ok->GetWidgetId());
        if (m_buttons & IxAlertNo)
            SetDefaultButton(m_no->GetWidgetId());
    } else {
        SetDefaultButton(m_ok->GetWidgetId());
    }
}

// Right-aligned in the order OK, No, Cancel with 10 between them; hidden buttons give their slot up.
void DlgError::PlaceButtons() {
    int32_t w = 0, h = 0;
    m_ok->GetSize(w, h);
    int32_t width = 0, height = 0;
    GetSize(width, height);
    const int32_t slots[3] = {width - 3 * w - 30, width - 2 * w - 20, width - w - 10};
    int32_t okSlot = 0, noSlot = 1;
    const int32_t cancelSlot = 2;
    const int32_t showNo = (m_buttons & IxAlertNo) ? 1 : 0;
    const int32_t showCancel = (m_buttons & IxAlertCancel) ? 1 : 0;
    if (!showNo)
        okSlot = 1;
    if (!showCancel) {
        ++okSlot;
        ++noSlot;
    }
    const auto place = [&](IxButton *button, int32_t slot, int32_t shown) {
        button->Show(shown);
        if (!shown)
            return;
        int32_t x = 0, y = 0;
        button->GetPosition(x, y);
        button->MoveTo(slots[slot], y);
    };
    place(m_ok, okSlot, 1);
    place(m_no, noSlot, showNo);
    place(m_cancel, cancelSlot, showCancel);
}

void DlgError::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_ok)
        return;
    if (widgetId == view_dlg_error::kDetailsButton) {
        int32_t width = 0, height = 0;
        GetSize(width, height);
        const int32_t next = m_expanded ? kCollapsedHeight : kExpandedHeight;
        SetSize(width, next);
        Layout(width, next);
        m_expanded = !m_expanded;
    } else if (widgetId == view_dlg_error::kNoButton) {
        EndDialog();
    }
}

void DlgError::GetSizeLimits() {
    m_minWidth = 460;
    m_minHeight = 140;
    m_maxWidth = 920;
    m_maxHeight = 420;
}

void DlgError::OnResize(int32_t width, int32_t height) {
    if (m_ok)
        Layout(width, height);
}

void DlgError::Layout(int32_t width, int32_t height) {
    const int32_t dx = width - m_width;
    m_width = width;
    m_height = height;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_text->GetFrame(left, top, right, bottom);
    m_text->SetSize(std::max(0, width - left - 15), bottom - top);
    m_text->SetText(m_message);
    if (!m_details.IsEmpty()) {
        m_detailsBox->GetFrame(left, top, right, bottom);
        if (top + 15 < height) {
            m_detailsBox->SetSize(std::max(0, width - left - 15), height - top - 15);
            m_detailsBox->SetText(m_details);
        }
    }
    if (dx == 0)
        return;
    const int32_t shown[3] = {1, m_buttons & IxAlertCancel, m_buttons & IxAlertNo};
    IxButton *const buttons[3] = {m_ok, m_cancel, m_no};
    for (int32_t i = 0; i < 3; ++i) {
        if (!shown[i])
            continue;
        IxButton *button = buttons[i];
        int32_t x = 0, y = 0;
        button->GetPosition(x, y);
        button->MoveTo(x + dx, y);
    }
}
