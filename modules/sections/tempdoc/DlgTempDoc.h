// "Edit element in document": how an element is opened for editing (six modes), for which
// target project, and which component types its element document takes. The choices are kept
// per user in the dialog's INI section.
#pragma once

#include "data/views/TempDoc.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;
class IxRadioGroup;

class DlgTempDoc : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgTempDoc;
    static constexpr int32_t kResourceId = view_temp_doc::kView;
    static constexpr int32_t kTitleTextId = (153 << 16) | 1;
    // The mode buttons, modes 1 to 6.
    // The target buttons, projects 0 to 2.
    // The component types, flags 1 to 0x20.
    static constexpr int32_t kTypeCount = 6;

    DlgTempDoc();
    ~DlgTempDoc() override;

    // Before the dialog runs: whether a component was given, the element has no project
    // document file, its element layout cannot be used, and it is of kind 2 or 3.
    void SetAvailability(int32_t componentGiven, int32_t noProjectFile, int32_t layoutUnusable, int32_t groupOrPage);

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    void OnOk() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgTempDoc"); }

    // After OK: the mode (1 to 6), the target project and the component-type flags.
    void GetChoice(int32_t &mode, int32_t &target, int32_t &flags) const;

private:
    // 1 when the element offers the mode button.
    int32_t IsModeOffered(int32_t button) const;

    int32_t m_mode = 6;
    // Unset by a target choice that names no button; the caller's start value.
    int32_t m_target = 2;
    int32_t m_flags = 0;
    int32_t m_componentGiven = 1;
    int32_t m_noProjectFile = 1;
    int32_t m_layoutUnusable = 1;
    int32_t m_groupOrPage = 1;
    IxRadioGroup *m_modes = nullptr;
    IxRadioGroup *m_targets = nullptr;
    IxCheckBox *m_types[kTypeCount] = {};
};
