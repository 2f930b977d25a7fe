// Edits one line of text, or one number shown and read with a unit ("%.2f mm").
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/DlgEditText.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxEdit;

class DlgEditText : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgEditText;
    static constexpr int32_t kResourceId = view_dlg_edit_text::kView;
    static constexpr int32_t kTitleTextId = (103 << 16) | 1;
    static constexpr int32_t kTextMode = 0;
    static constexpr int32_t kNumberMode = 1;

    explicit DlgEditText(int32_t mode);

    // 0 keeps the resource's title.
    int32_t titleTextId = 0;
    // Text mode: the value; number mode: the printf format of the number and its unit.
    ZTWString text;
    double number = 0;
    // Texts OK refuses (compared exactly).
    LBArray2 forbidden;
    int32_t minLength = 1;
    // 0: no limit.
    int32_t maxLength = 0;
    const int32_t mode;

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnOk() override;

    // The unit of a number format: the format without its first "%ld", "%d" and "%.2f", trimmed.
    static ZTWString UnitOfFormat(const ZTWString &format);
    // The number of an input in that format: 0, or 0x7005A when the text without its unit is no
    // number (a point or a comma separates the decimals).
    [[nodiscard]] static int32_t ParseNumber(const ZTWString &input, const ZTWString &format, double &out);
    // The number as the format shows it, a whole number without its ".00".
    static ZTWString FormatNumber(const ZTWString &format, double value);

private:
    IxEdit *m_edit = nullptr;
};
