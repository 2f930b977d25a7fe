// "Report": the automation's report lines, filtered by report class, into the palette and the
// dated log as the switches say. The log writer looks the palette up for each line.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "data/views/PalAutomatLog.h"
#include "host/values/InPlugInIds.h"
#include "modules/automation/IAutomatLogPanel.h"

#include <cstdint>

class IxCheckBox;
class IxImageButton;
class IxListBox;
class MCVarData2;
class IModuleApp;

class PalAutomatLog : public PalBasePalette, public IAutomatLogPanel {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalAutomatLog;
    static constexpr int32_t kResourceId = view_pal_automat_log::kView;
    static constexpr int32_t kParentWindowId = 4017;
    static constexpr int32_t kConfigId = 28;
    static constexpr int32_t kTitleTextId = (231 << 16) | 1;
    static constexpr int32_t kColumnId = 1;
    // The list keeps its newest lines: beyond kMaxRows the oldest kDropRows go.
    static constexpr int32_t kMaxRows = 500;
    static constexpr int32_t kDropRows = 50;

    explicit PalAutomatLog(IModuleApp &app);
    ~PalAutomatLog() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    void LoadState(ZTWConfig &config);
    void SaveState(ZTWConfig &config);
    ZTWString GetClassName() override { return ZTWString(u"PalAutomatLog"); }

    int32_t GetLevel() const override { return level; }
    int32_t GetOutput() const override { return output; }
    using PalBasePalette::IsShown;
    int32_t IsShown() const override { return const_cast<PalAutomatLog *>(this)->PalBasePalette::IsShown(); }
    // The server's date and time, a blank and the text, as the newest row, selected.
    void AddLine(const ZTWString &text) override;
    void UpdateControls() override;
    void ClearLog();
    void UpdateIfVisible();

    MCVarData2 *GetLogList() const { return logList; }

private:
    void ShowSwitches();

    int32_t lineCount = 0;
    int32_t output = 3;
    int32_t level = 7;
    IxImageButton *m_clear = nullptr;
    IxCheckBox *m_boxes[5] = {};
    IxListBox *m_list = nullptr;
    MCVarData2 *logList = nullptr;
};

// Makes the palette (the window manager owns it); 0 or 0x70019.
[[nodiscard]] int32_t CreateAutomatLogPalette(IModuleApp &app);
