// "Jobs": the user's workflow jobs as a server-side search, chosen by a filter popup, narrowed
// on the client by the kind check boxes, with or without completed jobs. Its buttons create,
// duplicate, edit, open, finish and delete jobs through the job dialogs and the jobs module,
// and export the list.
#pragma once

#include "app/contracts/LanguageContext.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalJobList.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPalleteRebuild.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/jobs/JobListBoxData.h"

#include <cstdint>
#include <memory>

class IxCheckBox;
class IxImageButton;
class IxListBox;
class IxPopup;
class IxStaticText;
class JobUserCriteriumData;
class IModuleApp;
class ModJobUI;

class PalJobList : public PalBasePalette, public IxPalleteRebuild {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobList;
    static constexpr int32_t kResourceId = view_pal_job_list::kView;
    static constexpr int32_t kParentWindowId = 4005;
    static constexpr int32_t kConfigId = 15;
    static constexpr int32_t kTitleTextId = 0xD00001;
    static constexpr int32_t kFeatureJobList = 106;

    static constexpr int32_t kEventSelection = 1;
    static constexpr int32_t kEventDoubleClick = 5;
    static constexpr int32_t kEventSort = 7;
    static constexpr int32_t kFilterUser = 13;
    // "You are not allowed to set the selected jobs to done."
    static constexpr int32_t kMayNotSetDone = 0x100018;

    // ui: the module that made the list, which opens the jobs' documents and assets; a list
    // without it only shows the jobs.
    explicit PalJobList(IModuleApp &app, ModJobUI *ui = nullptr);
    ~PalJobList() override;
    PalJobList(const PalJobList &) = delete;
    PalJobList &operator=(const PalJobList &) = delete;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnResize(int32_t width, int32_t height) override;
    // The toolbar by the palette set's entry, the kind row below it and the list below that.
    void ArrangeControls(int32_t width, int32_t height, IxPaletteConfig &config);
    // The panel shown: a reload that waited for it runs now.
    void OnActivate() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"PalJobList"); }
    void UpdateControls() override;

    void SetLoggedIn(int32_t loggedIn);
    // The language of the context (message 1109): the filter texts, the column titles and the
    // field titles of the kept selection follow it.
    void SetLanguageContext(const LanguageContext &context);
    // The interface language changed: the filter popup and the columns again, the jobs reloaded
    // when the list showed any.
    void Rebuild() override;
    void ReloadJobs() { LoadJobs(0); }
    void LoadJobs(int32_t showProgress);
    [[nodiscard]] int32_t FillFilterPopup();
    // The filter chosen in the popup, as the user chooses it.
    void ChooseFilter(int32_t filter);
    void SelectJobs(const ZTKeyArr &jobKeys, int32_t loadMore);

    [[nodiscard]] int32_t NewJob();
    [[nodiscard]] int32_t DuplicateJob();
    [[nodiscard]] int32_t EditJob();
    [[nodiscard]] int32_t OpenJob();
    [[nodiscard]] int32_t ShowJobAssets();
    [[nodiscard]] int32_t SetJobsToDone();
    [[nodiscard]] int32_t DeleteJobs();
    [[nodiscard]] int32_t ShowDocumentJobs(int32_t all);
    [[nodiscard]] int32_t GoBack();
    // All jobs of the current filter into a tab-separated file the user chooses.
    [[nodiscard]] int32_t ExportJobs();
    // The export into the given file, without asking (the button asks first).
    [[nodiscard]] int32_t ExportJobsTo(const ZTWString &path);
    // The criteria of the user-defined filter from the search dialog; 1 when confirmed.
    [[nodiscard]] int32_t EditUserFilter();

    JobListBoxData &GetListData() { return m_listData; }
    const LBArray2 &GetFilterEntries() const { return m_filterEntries; }
    int32_t GetCurrentFilter() const { return m_currentFilter; }
    void SetCurrentFilter(int32_t filter) { m_currentFilter = filter; }
    const ZTKeyArr &GetKinds() const { return m_kinds; }
    const ZTKeyArr &GetSelectedJobs() const { return m_selectedJobs; }
    const JobUserCriteriumData *GetCriteria() const { return m_criteria.get(); }
    int32_t IsReloadPending() const { return m_reloadPending; }

private:
    [[nodiscard]] int32_t CollectObjectKeys(int32_t filter, int32_t useContext, ZTObjArr &keys);
    void ReadSelection();
    int32_t FirstSelectedJob() const;
    int32_t ShowCompleted() const;
    int32_t LanguageKey() const;
    void SetKindBoxes();
    void ClearSavedFilter();
    // The criteria of the saved user filter; without the right to see all jobs the user's own
    // name is the only recipient, whatever the settings say.
    void LoadUserFilter(ZTWConfig &config);
    void SelectFilterEntry();
    [[nodiscard]] int32_t SaveJob(int32_t mode, int32_t jobKey);

    ModJobUI *m_ui; // not owned
    LanguageContext m_language;
    JobListBoxData m_listData;
    std::unique_ptr<JobUserCriteriumData> m_criteria;
    int32_t m_currentFilter = -1;
    int32_t m_lastSortColumn = 0;
    int32_t m_elementJobs = 0;
    LBArray2 m_filterEntries;
    ZTKeyArr m_loadedJobs;
    ZTKeyArr m_selectedJobs;
    ZTKeyArr m_kinds;
    int32_t m_reloadPending = 0;
    int32_t m_loggedIn = 0;

    IxListBox *m_listBox = nullptr;
    IxPopup *m_filterPopup = nullptr;
    IxImageButton *m_buttons[11] = {};
    IxCheckBox *m_showCompleted = nullptr;
    IxStaticText *m_showFor = nullptr;
    IxCheckBox *m_kindBoxes[4] = {};
};
