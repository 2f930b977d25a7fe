// "Jobs" of the customer edition: the jobs of one campaign, chosen by sales line, advertising
// medium, issue week and promotion, narrowed to document or symbol order jobs and sorted. The
// user reloads the list, views a job, opens its attachment and sets jobs to done.
#pragma once

#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalJobListDunka.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPalleteRebuild.h"
#include "modules/jobs/JobListBoxDataDunka.h"

#include <cstdint>

class DunkaDocJobInfo;
class DunkaLvaJobInfo;
class IxImageButton;
class IxListBox;
class IxPopup;
class IxStaticText;
class IModuleApp;

class PalJobListDunka : public PalBasePalette, public IxPalleteRebuild {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobListDunka;
    static constexpr int32_t kResourceId = view_pal_job_list_dunka::kView;
    static constexpr int32_t kParentWindowId = 4005;
    static constexpr int32_t kConfigId = 59;
    static constexpr int32_t kTitleTextId = 0xF70001;
    static constexpr int32_t kFeatureKey = 3;

    static constexpr int32_t kEventDoubleClick = 5;
    static constexpr int32_t kLogoPalette = inid::kWindowPalLogo;
    static constexpr int32_t kSymbolOrderNotDone = 3;

    explicit PalJobListDunka(IModuleApp &app);
    ~PalJobListDunka() override;
    PalJobListDunka(const PalJobListDunka &) = delete;
    PalJobListDunka &operator=(const PalJobListDunka &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override { UpdateButtons(); }
    void OnActivate() override { InitialFill(); }
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override {
        ArrangeControls(width, height, config);
    }
    void ArrangeControls(int32_t width, int32_t height, IxPaletteConfig &config);
    // The language changed: the columns and the fixed popups again.
    void RebuildColumns();
    void Rebuild() override { RebuildColumns(); }
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalJobListDunka"); }

    void SetLoggedIn(int32_t loggedIn);
    void InitialFill();
    [[nodiscard]] int32_t FillSalesLines();
    [[nodiscard]] int32_t FillAdvertisingMedia();
    [[nodiscard]] int32_t FillWeeks();
    [[nodiscard]] int32_t FillPromotions();
    [[nodiscard]] int32_t FillFilter();
    [[nodiscard]] int32_t FillSort();
    int32_t GetSalesLine() const;
    ZTWString GetAdvertisingMedium() const;
    int32_t GetWeek() const;
    int32_t GetPromotion() const;
    int32_t GetFilter() const;
    int32_t GetSort() const;

    void ReloadJobs();
    void UpdateButtons();
    int32_t GetSelectedJob() const;
    void GetSelectedJobs(ZTKeyArr &jobs) const;
    void SelectJobs(const ZTKeyArr &jobs);
    int32_t IsDocumentOpen(int32_t documentKey) const;
    [[nodiscard]] int32_t ViewJob();
    [[nodiscard]] int32_t OpenAttachment();
    [[nodiscard]] int32_t SetJobsToDone();

    JobListBoxDataDunka &GetListData() { return m_listData; }
    const LBArray2 &GetEntries(int32_t popup) const;
    int32_t IsInitialised() const { return m_initialised; }
    int32_t GetCurrentFilter() const { return m_filter; }
    int32_t GetCurrentSort() const { return m_sort; }
    int32_t GetCurrentSalesLine() const { return m_salesLine; }
    const ZTWString &GetCurrentMedium() const { return m_medium; }
    int32_t GetCurrentWeek() const { return m_week; }
    int32_t GetCurrentPromotion() const { return m_promotion; }

private:
    // Puts the entries into the popup and selects the pending, the current or the first one;
    // the pending value is used up when found.
    void ShowEntries(IxPopup *popup, const LBArray2 &entries, int32_t &pendingKey, int32_t currentKey);
    void ShowMedia();
    int32_t KeyOf(const IxPopup *popup, const LBArray2 &entries) const;
    void SelectKey(IxPopup *popup, const LBArray2 &entries, int32_t key);
    [[nodiscard]] int32_t OpenDocumentJob(const DunkaDocJobInfo &job);
    [[nodiscard]] int32_t OpenSymbolOrderJob(const DunkaLvaJobInfo &job);
    bool Qualifies(const ZTKeyArr &jobs) const;
    void ClearPending();

    JobListBoxDataDunka m_listData;
    LBArray2 m_salesLines, m_media, m_weeks, m_promotions, m_filters, m_sorts;
    int32_t m_salesLine = 0;
    ZTWString m_medium;
    int32_t m_week = 0, m_promotion = 0, m_filter = 0, m_sort = 0;
    int32_t m_initialised = 0;
    int32_t m_loggedIn = 0;
    int32_t m_pendingSalesLine = 0;
    ZTWString m_pendingMedium;
    int32_t m_pendingWeek = 0, m_pendingPromotion = 0, m_pendingFilter = 0, m_pendingSort = 0;

    IxListBox *m_listBox = nullptr;
    IxImageButton *m_buttons[4] = {};
    IxStaticText *m_labels[6] = {};
    IxPopup *m_popups[6] = {};
};
