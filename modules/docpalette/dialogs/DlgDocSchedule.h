// The schedule overview of documents that share one work plan: per document the planned and the
// actual dates of every status of the plan, marked late, current or finished, and its print.
// The caller sets the application, the header text, the documents and the statuses, then runs
// it; it changes no data.
#pragma once

#include "app/contracts/DocParamArr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "data/views/DocSchedule.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxListBox;
class ScheduleData;
class IModuleApp;

class DlgDocSchedule : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgDocSchedule;
    static constexpr int32_t kResourceId = view_doc_schedule::kView;
    static constexpr int32_t kTitleText = 0x8D0001;
    // The print's status column: names are cut to this width, dates start at kDateColumn.
    static constexpr int32_t kDateColumn = 150;
    static constexpr int32_t kNameWidth = 140;

    DlgDocSchedule();
    ~DlgDocSchedule() override;
    DlgDocSchedule(const DlgDocSchedule &) = delete;
    DlgDocSchedule &operator=(const DlgDocSchedule &) = delete;

    IModuleApp *app = nullptr;
    ZTWString headerText;
    // Not owned: the records stay the caller's.
    DocParamArr documents;
    // (name, key) of the work plan's statuses in their order.
    LBArray2 statuses;

    ScheduleData *GetListData() const { return m_data; }
    IxListBox *GetList() const { return m_list; }
    const LBArray2 &GetCatalogNames() const { return m_catalogNames; }
    const LBArray2 &GetVariantNames() const { return m_variantNames; }
    // The moment late dates are measured against; the clock's now unless a caller sets another.
    void SetNow(const ZTDatum &now) { m_now = now; }

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgDocSchedule"); }

    // The table of two or more rows, or the one-page form of the first row; a cancelled print
    // dialog is no error.
    [[nodiscard]] int32_t Print();
    // The text cut until it fits the width, ending in "..." when cut.
    static ZTWString FitText(const ZTWString &text, int32_t width, int32_t (*measure)(const ZTWString &, void *),
                             void *context);

private:
    [[nodiscard]] int32_t ReadNames();
    [[nodiscard]] int32_t Fill();
    [[nodiscard]] int32_t PrintForm();

    IxListBox *m_list = nullptr;
    ScheduleData *m_data = nullptr;
    LBArray2 m_catalogNames;
    LBArray2 m_variantNames;
    ZTDatum m_now;
    bool m_nowSet = false;
};
