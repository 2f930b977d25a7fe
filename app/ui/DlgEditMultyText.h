// Edits a block of text (or shows it read-only with OK alone).
#pragma once

#include "base/core/string/ZTWString.h"
#include "data/views/DlgEditMultyText.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxEdit;

class DlgEditMultyText : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditMultyText;
    static constexpr int32_t kResourceId = view_dlg_edit_multy_text::kView;
    static constexpr int32_t kTitleTextId = (169 << 16) | 1;

    DlgEditMultyText();

    // Inputs; the text is also the result after OK.
    ZTWString title;
    ZTWString text;
    int32_t maxLength = 0;
    int32_t readOnly = 0;

    void CreateControls() override;
    void InitControls() override;
    void OnActivate() override;
    void UpdateControls() override;
    void OnOk() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;

private:
    IxEdit *m_edit = nullptr;
};
