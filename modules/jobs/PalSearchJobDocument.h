// The job search's tab "Documents": ranges of working pages and folios, the working plan and
// the document statuses of that plan. A page or folio field that holds no number keeps the
// dialog's OK disabled, so that no such bound reaches the search.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "data/views/PalSearchJobDocument.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DlgSearchJob;
class IxButton;
class IxEdit;
class IxPopup;
class IxStaticText;
class JobFilter;
class IModuleApp;

class PalSearchJobDocument : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalSearchJobDocument;
    static constexpr int32_t kResourceId = view_pal_search_job_document::kView;
    static constexpr int32_t kTitleText = 0x7D000D;
    // A field's value when its text is no number.
    static constexpr int32_t kNotANumber = -2;

    PalSearchJobDocument(IModuleApp *app, DlgSearchJob *dialog);

    void SetFilter(JobFilter *filter) { m_filter = filter; }
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalSearchJobDocument"); }

    void FillFromFilter();
    void SaveToFilter();
    void SetModified(int32_t flag);
    // False while a page or folio field holds no number.
    bool IsValid() const;
    // Digits only give their value, an empty text 0, anything else kNotANumber.
    [[nodiscard]] static int32_t NumberOf(const ZTWString &text);

    [[nodiscard]] int32_t LoadWorkingPlans();
    [[nodiscard]] int32_t LoadStatuses();
    void SetWorkingPlan(int32_t key);
    [[nodiscard]] int32_t OnWorkingPlanChanged();
    void SetStatuses(const ZTKeyArr &keys);
    void ChooseStatuses();
    void ShowPages(int32_t first, int32_t last);
    void ShowFolios(int32_t first, int32_t last);

    int32_t refill = 1;
    const LBArray2 &GetWorkingPlans() const { return m_plans; }
    const LBArray2 &GetStatusList() const { return m_statusList; }

private:
    IModuleApp *m_app;
    DlgSearchJob *m_dialog;
    IxEdit *m_firstPageEdit = nullptr, *m_lastPageEdit = nullptr, *m_statusEdit = nullptr, *m_firstFolioEdit = nullptr,
           *m_lastFolioEdit = nullptr;
    IxPopup *m_planPopup = nullptr;
    IxButton *m_choose = nullptr;
    IxStaticText *m_labels[8] = {};
    ZTKeyArr m_statuses;
    LBArray2 m_plans;
    LBArray2 m_statusList;
    JobFilter *m_filter = nullptr;
    int32_t m_changed = 0;
    int32_t m_firstPage = -1, m_lastPage = -1, m_firstFolio = -1, m_lastFolio = -1;
    int32_t m_plan = 0;
};
