// "Edit automat jobs": the queue rows a user may see, filtered by job type, with tool buttons to
// unlock, reload, start or stop the automation, run the selected jobs now and delete them. Other
// modules call Refresh after they have queued jobs.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/PalEditAutomatJobs.h"
#include "host/values/InPlugInIds.h"
#include "modules/automation/IAutomatQueuePanel.h"

#include <cstdint>
#include <memory>

class IxImageButton;
class IxListBox;
class IxPopup;
class SelectJobListData;
class IModuleApp;
class ZTWConfig;

class PalEditAutomatJobs : public PalBasePalette, public IAutomatQueuePanel {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalEditAutomatJobs;
    static constexpr int32_t kResourceId = view_pal_edit_automat_jobs::kView;
    static constexpr int32_t kParentWindowId = 4017;
    static constexpr int32_t kConfigId = 67;
    static constexpr int32_t kTitleTextId = (251 << 16) | 1;
    // The filter of the automation's own job types.
    static constexpr int32_t kFilterSelectedTypes = 99;
    static constexpr int32_t kIconStopped = 23960;
    static constexpr int32_t kIconStarted = 23965;

    explicit PalEditAutomatJobs(IModuleApp &app);
    ~PalEditAutomatJobs() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    void GetSizeLimits() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalEditAutomatJobs"); }
    // The list's column order and widths, kept as "AutomatJobList" in the palette's section.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;

    // With applyHook the job types again and the filter kept; then Reload while shown.
    [[nodiscard]] int32_t Refresh(int32_t applyHook) override;
    // The rows the user may see that pass the filter, read again from the database.
    [[nodiscard]] int32_t Reload();
    [[nodiscard]] int32_t RefreshRows();
    [[nodiscard]] int32_t FillJobTypes();
    // Asks first; a row in work loses its worker, so another automaton could take it.
    [[nodiscard]] int32_t UnlockSelected();
    [[nodiscard]] int32_t DeleteSelected();
    [[nodiscard]] int32_t DeleteAll();
    void ExecuteSelected();

    SelectJobListData *GetListData() const { return m_model.get(); }
    int32_t GetFilter() const { return filter; }
    const LBArray2 &GetJobTypes() const { return jobTypes; }

private:
    DataModelFactory *Factory() const;
    [[nodiscard]] int32_t Delete(const ZTKeyArr &keys);
    void ShowStarted();

    IxImageButton *m_buttons[6] = {};
    IxPopup *m_popup = nullptr;
    LBArray2 jobTypes;
    ZTKeyArr selectedTypes;
    int32_t filter = 0;
    int32_t started = 0;
    IxListBox *m_list = nullptr;
    std::unique_ptr<SelectJobListData> m_model;
};

// Makes the palette (the window manager owns it); 0 or 0x70019.
[[nodiscard]] int32_t CreateEditAutomatJobsPalette(IModuleApp &app);
