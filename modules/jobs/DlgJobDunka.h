// The customer edition's read-only job view: the job's own data on one tab and, for a document
// job, its document on a second, each a list of property and value. Only OK; nothing is stored.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/JobDunka.h"
#include "data/views/PalJobDunkaDocument.h"
#include "data/views/PalJobDunkaGeneral.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DunkaJobInfo;
class IxButton;
class IxEdit;
class IxListBox;
class IxRider;
class IxStaticText;
class MCVarData2;
class IModuleApp;

// One tab's property list: rows 1, 2, 3 ... of (property, value).
class PalJobDunkaTab : public IxPallete {
public:
    enum : int32_t { kPropertyColumn = 0, kValueColumn = 1 };

    ~PalJobDunkaTab() override;
    PalJobDunkaTab(const PalJobDunkaTab &) = delete;
    PalJobDunkaTab &operator=(const PalJobDunkaTab &) = delete;

    void SetJob(const DunkaJobInfo *job) { m_job = job; }
    void CreateControls() override;
    void InitControls() override;
    ZTWString GetClassName() override { return ZTWString(); }
    // The rows of the job; the first error stops, the rows before it stay.
    virtual void Fill() = 0;
    MCVarData2 *GetModel() const { return m_model; }

protected:
    PalJobDunkaTab(int32_t windowId, int32_t resourceId, int32_t titleText, int32_t listId, const char *modelName);
    // The model with its two columns, made once.
    [[nodiscard]] int32_t MakeModel();
    [[nodiscard]] int32_t AddProperty(int32_t nameText, const ZTWString &value);

    const DunkaJobInfo *m_job = nullptr;
    IxListBox *m_list = nullptr;
    MCVarData2 *m_model = nullptr;
    int32_t m_listId;
    const char *m_modelName;
    int32_t m_nextRow = 1;
};

class PalJobDunkaGeneral : public PalJobDunkaTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobDunkaGeneral;
    static constexpr int32_t kResourceId = view_pal_job_dunka_general::kView;
    static constexpr int32_t kList = view_pal_job_dunka_general::kList;

    PalJobDunkaGeneral();
    void Fill() override;
};

class PalJobDunkaDocument : public PalJobDunkaTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalJobDunkaDocument;
    static constexpr int32_t kResourceId = view_pal_job_dunka_document::kView;
    static constexpr int32_t kList = view_pal_job_dunka_document::kList;

    explicit PalJobDunkaDocument(IModuleApp *app);
    void CreateControls() override;
    void InitControls() override;
    void Fill() override;
    // The coding written into the hidden field.
    ZTWString GetConfigurationText() const;

private:
    IModuleApp *m_app;
    IxStaticText *m_label = nullptr;
    IxEdit *m_field = nullptr;
};

class DlgJobDunka : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgJobDunka;
    static constexpr int32_t kResourceId = view_job_dunka::kView;
    static constexpr int32_t kTitleText = 0xAF0001;

    explicit DlgJobDunka(IModuleApp *app);
    ~DlgJobDunka() override;
    DlgJobDunka(const DlgJobDunka &) = delete;
    DlgJobDunka &operator=(const DlgJobDunka &) = delete;

    // Before the modal run; the caller keeps the job.
    void SetJob(const DunkaJobInfo *job) { m_job = job; }
    void CreateControls() override;
    void InitControls() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgJobDunka"); }

    PalJobDunkaGeneral *GetGeneral() const { return m_general; }
    PalJobDunkaDocument *GetDocument() const { return m_document; }

private:
    [[nodiscard]] int32_t AddPage(IxWindow *page);

    IModuleApp *m_app;
    IxRider *m_rider = nullptr;
    IxButton *m_ok = nullptr;
    PalJobDunkaGeneral *m_general = nullptr;
    PalJobDunkaDocument *m_document = nullptr;
    IxWindow *m_owned[2] = {};
    int32_t m_ownedCount = 0;
    const DunkaJobInfo *m_job = nullptr;
};
