// The defaults for creating copy texts and copy-text boxes in the document's other project
// variants: five linked check boxes, kept in the INI section of the dialog's class name. The
// three copy-text box options can be hidden, and the dialog shrinks by their height.
#pragma once

#include "data/views/CreateCopyText.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;

class DlgCreateCopyText : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgAsnOrCreateCopyText;
    static constexpr int32_t kResourceId = view_create_copy_text::kView;
    static constexpr int32_t kTitleText = 0xBF0001;
    // The check boxes, in the order of the values.
    static constexpr int32_t kBoxCount = 5;
    // The height the three copy-text box options take.
    static constexpr int32_t kOptionsHeight = 120;

    DlgCreateCopyText();

    // In and out, in the order of the boxes.
    int32_t values[kBoxCount] = {0, 0, 0, 0, 0};
    // 0 hides the copy-text box options.
    int32_t showCopyTextBoxOptions = 1;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void OnOk() override;
    // Each box from its INI key, on where the key is missing.
    void LoadSettings(ZTWConfig &config) override;
    // The boxes' states under their keys, once OK was pressed; the section is set already.
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override;
    // With the options not to be shown: the three copy-text box options hidden and the dialog
    // that much lower, and back.
    void HideCopyTextBoxOptions();
    void ShowCopyTextBoxOptions();

    // The INI key of each box.
    static const char16_t *const kKeys[kBoxCount];

private:
    bool Checked(int32_t index) const;
    void Check(int32_t index, bool on);

    IxCheckBox *m_boxes[kBoxCount] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    bool m_hidden = false;
    bool m_confirmed = false;
};
