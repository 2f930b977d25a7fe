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
        {view_pal_config_highlight::kPlaceholder, view_pal_config_highlight::kPlaceholderNone,
         view_pal_config_highlight::kPlaceholderFrame, view_pal_config_highlight::kPlaceholderUnderline,
         view_pal_config_highlight::kPlaceholderColor, view_pal_config_highlight::kPlaceholderSwatch, 35},
        {view_pal_config_highlight::kCoreText, view_pal_config_highlight::kCoreTextNone,
         view_pal_config_highlight::kCoreTextFrame, view_pal_config_highlight::kCoreTextUnderline,
         view_pal_config_highlight::kCoreTextColor, view_pal_config_highlight::kCoreTextSwatch, 40},
        {view_pal_config_highlight::kTables, view_pal_config_highlight::kTablesNone,
         view_pal_config_highlight::kTablesFrame, view_pal_config_highlight::kTablesUnderline,
         view_pal_config_highlight::kTablesColor, view_pal_config_highlight::kTablesSwatch, 41},
        {view_pal_config_highlight::kSpellchecking, view_pal_config_highlight::kSpellcheckingNone,
         view_pal_config_highlight::kSpellcheckingFrame, view_pal_config_highlight::kSpellcheckingUnderline,
         view_pal_config_highlight::kSpellcheckingColor, view_pal_config_highlight::kSpellcheckingSwatch, 75},
    };
    // The modes of None, Frame and Underline.
    static constexpr int16_t kNone = 0, kFrame = 5, kUnderline = 1;

    // The owner dialog of the tab: the settings dialog unless another dialog builds the tab.
    static int32_t &OwnerId();

    // Titled by the text when it is given (another dialog's tab), else by the settings dialog.
    explicit PalConfigHighlight(int32_t titleTextId = 0);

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
