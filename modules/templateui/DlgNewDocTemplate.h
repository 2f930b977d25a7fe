// The dialog that names a new document template and, where clusters are used, chooses its
// cluster. The caller decides whether the new template is the General Template and gives the
// names that are taken; it touches no database.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/NewDocTemplate.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxCheckBox;
class IxEdit;
class IxPopup;
class IxStaticText;

class DlgNewDocTemplate : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgNewDocTemplate;
    static constexpr int32_t kResourceId = view_new_doc_template::kView;
    static constexpr int32_t kTitleTextId = 0xA00001;
    static constexpr int32_t kMaxNameLength = 40;

    DlgNewDocTemplate();

    void CreateControls() override;
    void InitControls() override;
    void OnOk() override;
    void UpdateControls() override;

    // Set before the run; the name and the cluster are the results after OK.
    ZTWString &Name() { return m_name; }
    int32_t &General() { return m_general; }
    LBArray2 &ExistingNames() { return m_existing; }
    LBArray2 &Clusters() { return m_clusters; }
    int32_t &Cluster() { return m_cluster; }

private:
    // Not empty, none of the taken names, and not the General Template's name for another one.
    bool NameAllowed(const ZTWString &name) const;

    ZTWString m_name;
    int32_t m_general = 0;
    LBArray2 m_existing;
    ZTWString m_generalText;
    LBArray2 m_clusters;
    int32_t m_cluster = 0;
    IxEdit *m_nameEdit = nullptr;
    IxCheckBox *m_generalBox = nullptr;
    IxStaticText *m_clusterLabel = nullptr;
    IxPopup *m_clusterPopup = nullptr;
};
