// "Configuration": the user's settings on tabs beside a list of the tab titles. The dialog edits
// a working copy of the settings record and copies it back into the caller's record on OK; it
// writes nothing to the INI itself. A single-tab id shows that one tab alone.
#pragma once

#include "app/contracts/ConfigData.h"
#include "app/ui/KeyedTextListData.h"
#include "base/core/container/LBArray2.h"
#include "data/views/Config.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxListBox;
class IxRider;
class PalConfigGeneral;
class PalConfigFolder;
class PalConfigImage;
class PalConfigComps;
class PalConfigHighlight;
class PalConfigChangeNotification;
class PalCentralConfig;
class IModuleApp;

// The one column of tab titles; a row's key is its index into the (title, window id) list.
class SettingTypesData : public KeyedTextListData {
public:
    static constexpr int32_t kColumnTitleTextId = (6 << 16) | 1794;

    // The rows become the entries; 0 or the first error.
    [[nodiscard]] int32_t SetTabs(const LBArray2 &tabs);
    // The row of a tab's window id, -1 when absent.
    int32_t FindRow(int32_t windowId) const;
    // The window id of the row with this title, 0 when none.
    int32_t FindPanel(const ZTWString &title) const;
};

class DlgConfig : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgConfig;
    static constexpr int32_t kResourceId = view_config::kView;
    static constexpr int32_t kTitleTextId = 0x700001;
    // The debug palette: the Configuration tab exists only beside it.
    static constexpr int32_t kDebugPaletteId = inid::kWindowPalDebug;
    static constexpr int32_t kErrorRefreshInterval = 0x10000F;

    explicit DlgConfig(IModuleApp *app);
    ~DlgConfig() override;

    // The single-tab id (0 for all) and the caller's record, copied into the working copy;
    // 0x70002 without a record.
    [[nodiscard]] int32_t SetConfigData(ConfigData *record, int32_t singleTabId);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;

    IModuleApp *GetApp() const { return m_app; }
    ConfigData &GetWorkingCopy() { return m_working; }
    const LBArray2 &GetLanguages() const { return m_languages; }
    const LBArray2 &GetPaletteSets() const { return m_paletteSets; }
    const SettingTypesData &GetTabTitles() const { return m_types; }
    // The tab the tab control shows and the row selected in the side list (-1 none).
    int32_t GetCurrentTab() const;
    int32_t GetSelectedTabRow() const;

private:
    [[nodiscard]] int32_t ReadLanguages();
    [[nodiscard]] int32_t ReadPaletteSets();
    bool Shows(int32_t tabId) const { return m_singleTab == 0 || m_singleTab == tabId; }

    IModuleApp *m_app;
    ConfigData m_working;
    ConfigData *m_record = nullptr;
    SettingTypesData m_types;
    IxListBox *m_list = nullptr;
    IxRider *m_rider = nullptr;
    PalConfigGeneral *m_general = nullptr;
    PalConfigFolder *m_folder = nullptr;
    PalConfigImage *m_image = nullptr;
    PalConfigHighlight *m_highlight = nullptr;
    PalConfigComps *m_comps = nullptr;
    PalConfigChangeNotification *m_changes = nullptr;
    PalCentralConfig *m_central = nullptr;
    int32_t m_singleTab = 0;
    LBArray2 m_languages;
    LBArray2 m_paletteSets;
};

struct ModVeskLayoutAppUIDialogs;

// The common dialogs with this settings dialog; the start-up's value of the application's dialogs.
ModVeskLayoutAppUIDialogs SettingsUiDialogs();

// Runs the dialog on the record, opened on the tab of that id (0: all tabs); 1 after OK.
[[nodiscard]] int32_t ShowConfigDialog(IModuleApp &app, ConfigData *settings, int32_t page);
