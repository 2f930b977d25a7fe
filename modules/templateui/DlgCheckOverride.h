// The question asked before a copied object replaces its namesake in the destination template:
// Yes, No or Yes for all of that kind. The caller words the question and keeps the "all" state;
// the dialog only reports the answer.
#pragma once

#include "base/core/string/ZTWString.h"
#include "data/views/CheckOverride.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxButton;
class IxStaticText;

class DlgCheckOverride : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgCheckOverride;
    static constexpr int32_t kResourceId = view_check_override::kView;
    static constexpr int32_t kTitleTextId = 0x960001;
    // The answers written into the caller's value.
    static constexpr int16_t kNo = 0;
    static constexpr int16_t kYes = 1;
    static constexpr int16_t kYesToAll = 2;

    // answer: set to kNo now, so a dialog closed any other way counts as No.
    DlgCheckOverride(const ZTWString &question, int16_t *answer);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void OnCancel() override;

private:
    void Answer(int16_t value);

    ZTWString m_question;
    int16_t *m_answer = nullptr;
    IxStaticText *m_text = nullptr;
    IxButton *m_yes = nullptr;
    IxButton *m_no = nullptr;
    IxButton *m_all = nullptr;
};

// The question run modally; its own failure, else 0 with the answer set.
[[nodiscard]] int32_t AskCheckOverride(const ZTWString &question, int16_t &answer);
