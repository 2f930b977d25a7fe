// The settings dialog's highlight tab: how placeholders, core text, tables and spelling marks
// are marked in documents, and in which colour. It writes into the working copy at once.
#pragma once

#include "data/views/PalConfigHighlight.h"
#include "host/values/InPlugInIds.h"
#include "modules/settings/DlgConfigTabs.h"

#include <cstdint>

class IxPrimitiveView;
class IxRadioGroup;

class PalConfigHighlight : public PalConfigTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalConfigHighlight;
    static constexpr int32_t kResourceId = view_pal_config_highlight::kView;
    static constexpr int32_t kGroupCount = 4;
    // Per group: the radio group, its None, Frame and Underline buttons, "Color..." and the swatch.
    struct Ids {
        int32_t group, none, frame, underline, color, swatch, title;
    };
    static constexpr Ids kIds[kGroupCount] = {
        {0xAD565, 0xAD566, 0xAD567, 0xAD568, 0xAD56A, 0xAD56B, 35},
        {0xAD56D, 0xAD56E, 0xAD56F, 0xAD570, 0xAD572, 0xAD573, 40},
        {0xAD575, 0xAD576, 0xAD577, 0xAD578, 0xAD57A, 0xAD57B, 41},
        {0xAD57D, 0xAD57E, 0xAD57F, 0xAD580, 0xAD581, 0xAD582, 75},
    };
    // The modes of None, Frame and Underline.
    static constexpr int16_t kNone = 0, kFrame = 5, kUnderline = 1;

    // The owner dialog of the tab: the settings dialog unless another dialog builds the tab.
    static int32_t &OwnerId();

    PalConfigHighlight();

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    ZTWString GetClassName() override { return ZTWString(u"PalConfigHighlight"); }

    // The system colour chooser on the group's colour; after a confirm the colour is the record's.
    void ChooseColor(int32_t group);
    [[nodiscard]] int32_t DrawSwatch(int32_t group);

private:
    IxRadioGroup *m_groups[kGroupCount] = {};
    IxPrimitiveView *m_swatches[kGroupCount] = {};
};
