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
        {view_pal_config_highlight::kPlaceholder, view_pal_config_highlight::kNone, view_pal_config_highlight::kFrame,
         view_pal_config_highlight::kUnderline, view_pal_config_highlight::kColor, view_pal_config_highlight::kPanel,
         35},
        {view_pal_config_highlight::kCoreText, view_pal_config_highlight::kNone2, view_pal_config_highlight::kFrame2,
         view_pal_config_highlight::kUnderline2, view_pal_config_highlight::kColor2, view_pal_config_highlight::kPanel2,
         40},
        {view_pal_config_highlight::kTables, view_pal_config_highlight::kNone3, view_pal_config_highlight::kFrame3,
         view_pal_config_highlight::kUnderline3, view_pal_config_highlight::kColor3, view_pal_config_highlight::kPanel3,
         41},
        {view_pal_config_highlight::kSpellchecking, view_pal_config_highlight::kNone4,
         view_pal_config_highlight::kFrame4, view_pal_config_highlight::kUnderline4, view_pal_config_highlight::kColor4,
         view_pal_config_highlight::kPanel4, 75},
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
