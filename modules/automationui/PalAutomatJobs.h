// "Automat jobs": the automation at work. The countdown to the next queue read, the job in
// work, the last error, the jobs waiting in this run and those already finished, and Cancel,
// which asks the running cycle to stop once per press. It reads nothing from the database: the
// automation's user-interface module drives it.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalAutomatJobs.h"
#include "host/values/InPlugInIds.h"
#include "modules/automation/IAutomatJobsPanel.h"

#include <cstdint>

class IxButton;
class IxListBox;
class IxStaticText;
class MCVarData2;
class IModuleApp;

class PalAutomatJobs : public PalBasePalette, public IAutomatJobsPanel {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalAutomatJobs;
    static constexpr int32_t kResourceId = view_pal_automat_jobs::kView;
    static constexpr int32_t kParentWindowId = 4017;
    static constexpr int32_t kConfigId = 27;
    static constexpr int32_t kTitleTextId = (230 << 16) | 1;
    static constexpr int32_t kColumnId = 1;

    explicit PalAutomatJobs(IModuleApp &app);
    ~PalAutomatJobs() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    // The lists while logged in; Cancel also only while a package of jobs is being worked through.
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalAutomatJobs"); }

    void SetRestartText(const ZTWString &text) override;
    void SetInWork(int32_t jobKey) override;
    void SetLastError(int32_t jobKey, const ZTWString &text) override;
    [[nodiscard]] int32_t FillWaitList(const LBArray2 &jobs) override;
    [[nodiscard]] int32_t MoveToReady(int32_t jobKey, int32_t dropOnly) override;
    void Reset() override;
    void ClearLists();
    [[nodiscard]] int32_t TakeCancelRequest() override;
    void UpdateIfVisible();

    // What the three value texts show.
    const ZTWString &GetRestartText() const { return m_restart; }
    const ZTWString &GetInWorkText() const { return m_inWork; }
    const ZTWString &GetLastErrorText() const { return m_lastError; }
    MCVarData2 *GetWaitList() const { return waitList; }
    MCVarData2 *GetReadyList() const { return readyList; }

private:
    // The row's one text, or empty when the row is missing or has another count of cells.
    ZTWString WaitingText(int32_t jobKey) const;
    void Show(IxStaticText *control, ZTWString &shown, const ZTWString &text);

    int32_t cancelRequested = 0;
    IxButton *m_cancel = nullptr;
    IxStaticText *m_restartText = nullptr;
    IxStaticText *m_inWorkText = nullptr;
    IxStaticText *m_errorText = nullptr;
    IxListBox *m_waitBox = nullptr;
    IxListBox *m_readyBox = nullptr;
    MCVarData2 *waitList = nullptr;
    MCVarData2 *readyList = nullptr;
    ZTWString m_restart;
    ZTWString m_inWork;
    ZTWString m_lastError;
};

// Makes the palette (the window manager owns it); 0 or 0x70019.
[[nodiscard]] int32_t CreateAutomatJobsPalette(IModuleApp &app);
