// The system's message box: an icon, the message, up to three buttons (OK or Yes, No, Cancel) and,
// on demand, the details the failing operation left. It answers every alert of the framework:
// DlgErrorShowAlert fills the framework's alert hook.
#pragma once

#include "base/core/string/ZTWString.h"
#include "data/views/DlgError.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxButton;
class IxEdit;
class IxImageView;
class IxStaticText;

class DlgError : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgError;
    static constexpr int32_t kResourceId = view_dlg_error::kView;
    static constexpr int32_t kTitleTextId = (188 << 16) | 1;
    static constexpr int32_t kDetailsTextId = (188 << 16) | 3;
    // Picture resources of the icon kinds: warning, question, error (also any unknown kind), information.
    static constexpr int32_t kWarningIcon = 29996;
    static constexpr int32_t kQuestionIcon = 29997;
    static constexpr int32_t kErrorIcon = 29995;
    static constexpr int32_t kInformationIcon = 29998;
    static constexpr int32_t kCollapsedHeight = 140;
    static constexpr int32_t kExpandedHeight = 280;

    DlgError();

    // buttons: 1 OK, 2 Cancel, 4 Yes (the OK button says "Yes"), 8 No; icon kind 0 warning,
    // 1 question, 2 error, 3 information; default button 1 OK or Yes, 2 Cancel, 8 No.
    void Setup(const ZTWString &message, const ZTWString &details, int16_t buttons, int16_t iconKind,
               int16_t defaultButton);

    // The alert hook: the answer 1 OK, 2 Cancel, 4 Yes, 8 No, 0 when the dialog ended otherwise.
    // While the automation is active (or the application runs as the automation host) nothing is
    // shown: the default button answers, and the question with that answer goes to the
    // application's log so that unattended decisions can be traced.
    [[nodiscard]] static int32_t ShowAlert(const ZTWString &message, const ZTWString &details, int16_t buttons,
                                           int16_t iconKind, int16_t defaultButton);
    // The answer the default button gives without a dialog.
    [[nodiscard]] static int32_t DefaultAnswer(int16_t buttons, int16_t defaultButton);
    [[nodiscard]] static int32_t IconOfKind(int16_t iconKind);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;

    int32_t IsExpanded() const { return m_expanded; }

private:
    void Layout(int32_t width, int32_t height);
    void PlaceButtons();

    ZTWString m_message;
    ZTWString m_details;
    int16_t m_buttons = 1;
    int16_t m_iconKind = 2;
    int16_t m_defaultButton = 1;
    int32_t m_expanded = 0;
    int32_t m_width = 460;
    int32_t m_height = kCollapsedHeight;

    IxImageView *m_icon = nullptr;
    IxStaticText *m_text = nullptr;
    IxButton *m_ok = nullptr;
    IxButton *m_cancel = nullptr;
    IxButton *m_no = nullptr;
    IxButton *m_detailsButton = nullptr;
    IxEdit *m_detailsBox = nullptr;
};

// The alert hook as the start-up table fills it.
[[nodiscard]] int32_t DlgErrorShowAlert(const ZTWString &message, const ZTWString &details, int16_t buttons,
                                        int16_t iconKind, int16_t defaultButton);
