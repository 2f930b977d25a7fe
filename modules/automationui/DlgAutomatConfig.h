// "Configuration": the automation's settings on the "General" and "Folder" tabs and the
// settings module's highlight tab. The dialog keeps a copy of the settings and hands it back on
// OK; only the file-access choice and the cache folder go straight into the settings module's
// data. Mode 1 shows the "Folder" tab alone.
#pragma once

#include "data/views/AutomatConfig.h"
#include "data/views/PalAutomatConfigFolders.h"
#include "data/views/PalAutomatConfigGeneral.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxPallete.h"
#include "modules/automation/AutoSettings.h"

#include <cstdint>

class ConfigData;
class DlgAutomatConfig;
class IxCheckBox;
class IxEdit;
class IxPopup;
class IxRider;
class IxStaticText;

class PalAutomatConfigGeneral : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalAutomatConfigGeneral;
    static constexpr int32_t kResourceId = view_pal_automat_config_general::kView;

    explicit PalAutomatConfigGeneral(DlgAutomatConfig &dialog);
    ~PalAutomatConfigGeneral() override;

    [[nodiscard]] int32_t SetValues(const AutoSettings &settings) { return m_settings.Assign(settings); }
    [[nodiscard]] int32_t GetValues(AutoSettings &target);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // OK only for a name of more than two characters and an interval of more than 0 seconds.
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalAutomatConfigGeneral"); }

    // "minutes:seconds" as seconds; a bare number is minutes. Minutes stop at 59, seconds of 60
    // and more carry into the minutes, and nothing at all is one second. The text is rewritten
    // as "%ld:%02ld".
    [[nodiscard]] static int32_t ParseTime(ZTWString &text);

    [[nodiscard]] int32_t ChooseJobTypes();
    [[nodiscard]] int32_t ShowJobTypes();
    const AutoSettings &GetSettings() const { return m_settings; }

private:
    DlgAutomatConfig &m_dialog;
    AutoSettings m_settings;
    IxEdit *m_name = nullptr;
    IxEdit *m_interval = nullptr;
    IxCheckBox *m_autoStart = nullptr;
    IxStaticText *m_jobTypes = nullptr;
};

class PalAutomatConfigFolders : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalAutomatConfigFolders;
    static constexpr int32_t kResourceId = view_pal_automat_config_folders::kView;

    explicit PalAutomatConfigFolders(DlgAutomatConfig &dialog);
    ~PalAutomatConfigFolders() override;

    [[nodiscard]] int32_t SetValues(const AutoSettings &settings, ConfigData *config);
    // The cache folder goes into the settings module's data only when it names a folder.
    [[nodiscard]] int32_t GetValues(AutoSettings &target);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // OK only with a cache folder.
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalAutomatConfigFolders"); }

    const ZTWString &GetCacheText() const { return m_cacheText; }
    const ZTWString &GetPdfText() const { return m_pdfText; }

private:
    void Choose(IxStaticText *control, ZTWString &shown);

    DlgAutomatConfig &m_dialog;
    AutoSettings m_settings;
    ConfigData *m_config = nullptr;
    IxPopup *m_configurations = nullptr;
    IxStaticText *m_cache = nullptr;
    IxStaticText *m_pdf = nullptr;
    ZTWString m_cacheText;
    ZTWString m_pdfText;
};

class DlgAutomatConfig : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgAutomatConfig;
    static constexpr int32_t kResourceId = view_automat_config::kView;
    static constexpr int32_t kTitleTextId = (147 << 16) | 1;
    static constexpr int32_t kModeAll = 0;
    // The settings module's highlight tab and its title here.
    static constexpr int32_t kHighlightTabId = inid::kWindowPalConfigHighlight;
    static constexpr int32_t kHighlightTitle = (112 << 16) | 34;
    static constexpr int32_t kModeFolders = 1;

    DlgAutomatConfig();
    ~DlgAutomatConfig() override;

    // Before DoModal: a copy of the settings, the settings module's data (not owned), the mode.
    [[nodiscard]] int32_t Init(const AutoSettings &settings, ConfigData *config, int32_t mode);
    [[nodiscard]] int32_t GetSettings(AutoSettings &target) const { return target.Assign(m_settings); }
    int32_t GetMode() const { return m_mode; }

    void CreateControls() override;
    void InitControls() override;
    void OnOk() override;
    // Both tabs set OK from their own fields.
    void EnableOk(int32_t flag) { EnableControl(GetOkButtonId(), flag); }
    PalAutomatConfigGeneral *GetGeneralTab() const { return m_general; }
    PalAutomatConfigFolders *GetFoldersTab() const { return m_folders; }
    // The settings module's highlight tab; null in the folder-only mode or without the module.
    IxPallete *GetHighlightTab() const { return m_highlight; }

private:
    AutoSettings m_settings;
    ConfigData *m_config = nullptr;
    int32_t m_mode = kModeAll;
    IxRider *m_rider = nullptr;
    PalAutomatConfigGeneral *m_general = nullptr;
    PalAutomatConfigFolders *m_folders = nullptr;
    IxPallete *m_highlight = nullptr;
};
