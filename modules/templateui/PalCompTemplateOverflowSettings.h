// The component-template editor's overflow tab: the two steps by which the layout side reacts to
// a text that overflows its box, each a method and mode with a minimum and a maximum, read from
// and written to kypovrc of the editor's working row.
#pragma once

#include "base/core/container/LBArray2.h"
#include "data/views/PalCompTemplateOverflowSettings.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxEdit;
class IxPopup;
class IxRadioGroup;
class IxStaticText;
class kypData;

class PalCompTemplateOverflowSettings : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalCompTemplateOverflowSettings;
    static constexpr int32_t kResourceId = view_pal_comp_template_overflow_settings::kView;
    // The component-template editor the tab is embedded in.
    static constexpr int32_t kEditorWindowId = inid::kWindowDlgCompTemplate;
    static constexpr int32_t kTitleTextId = 0x740018;

    // Methods; a step stores only its mode, the method follows from it.
    static constexpr int32_t kMethodNone = 0;
    static constexpr int32_t kMethodBoxVertical = 1;
    static constexpr int32_t kMethodBoxHorizontal = 4;
    static constexpr int32_t kMethodText = 7;

    // row is the editor's working copy; the tab reads it in InitControls and writes it in OnOk.
    explicit PalCompTemplateOverflowSettings(kypData &row);
    ~PalCompTemplateOverflowSettings() override = default;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    // kypovrc becomes the six fields as they stand, disabled fields included.
    void OnOk() override;
    // 1 when every step whose minimum and maximum are both enabled has minimum <= maximum, else 0;
    // the editor then reports 0x700D6 and stays open.
    [[nodiscard]] int32_t CheckValues() const;
    // 0 after CreateControls, else the reason the controls are missing.
    int32_t GetCreateResult() const { return m_createResult; }

    [[nodiscard]] static int32_t MethodOfMode(int32_t mode);

    int32_t GetMethod(int32_t step) const { return m_method[Step(step)]; }
    int32_t GetMode(int32_t step) const { return m_mode[Step(step)]; }
    // The methods step 2 offers: all but the box direction step 1 already uses.
    const LBArray2 &GetStep2Methods() const { return m_step2Methods; }

private:
    [[nodiscard]] static int32_t Step(int32_t step) { return step == 2 ? 1 : 0; }
    const LBArray2 *ModesOf(int32_t method) const;
    [[nodiscard]] int32_t FillLists();
    // Fills the step's mode popup for its method and selects its mode.
    void ShowModes(int32_t step);
    void ChooseMethod(int32_t step);
    void ChooseMode(int32_t step);
    void ShowUnits();

    kypData &m_row;
    int32_t m_createResult = 0;
    IxRadioGroup *m_frame[2] = {};
    IxStaticText *m_methodLabel[2] = {};
    IxPopup *m_methodPopup[2] = {};
    IxStaticText *m_valueLabel[2] = {};
    IxPopup *m_modePopup[2] = {};
    IxEdit *m_minimum[2] = {};
    IxEdit *m_maximum[2] = {};
    IxStaticText *m_unit[2] = {};
    IxStaticText *m_message = nullptr;
    LBArray2 m_methods;
    LBArray2 m_step2Methods;
    LBArray2 m_verticalModes;
    LBArray2 m_horizontalModes;
    LBArray2 m_textModes;
    int32_t m_method[2] = {};
    int32_t m_mode[2] = {};
};
