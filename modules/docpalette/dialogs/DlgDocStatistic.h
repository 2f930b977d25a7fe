// The statistics of database documents: seven rows of counts and one column per document. The
// caller adds the documents' keys (dokKeyObj) before running the dialog; it changes no data.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "data/views/DocStatistic.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class DocStatisticListData;
class IxButton;
class IxListBox;
class IModuleApp;

class DlgDocStatistic : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgDocStatistic;
    static constexpr int32_t kResourceId = view_doc_statistic::kView;
    static constexpr int32_t kTitleText = 0xA40001;

    explicit DlgDocStatistic(IModuleApp *app);
    ~DlgDocStatistic() override;

    ZTObjArr &GetDocuments() { return m_documents; }
    // Null until the controls are made, or when it could not be made.
    DocStatisticListData *GetListData() const { return m_data; }

    void CreateControls() override;
    void InitControls() override;
    // The base's OK closes the dialog; the hidden print button has nothing to do.
    // The list's columns and their layout, in the dialog's section.
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgDocStatistic"); }

private:
    IModuleApp *m_app;
    IxListBox *m_list = nullptr;
    IxButton *m_print = nullptr;
    DocStatisticListData *m_data = nullptr;
    ZTObjArr m_documents;
};
