// "Configure document check": a configuration of the server's checks chosen in the popup, and
// "Yes"/"No" per check in the grid; after OK the caller stores the chosen name and the checks
// set to "Yes".
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/ConfigureDocCheck.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "modules/checklog/DocCheckData.h"

#include <cstdint>
#include <memory>

class IxListBox;
class IxPopup;
class IModuleApp;

class DlgConfigureDocCheck : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgConfigureDocCheck;
    static constexpr int32_t kResourceId = view_configure_doc_check::kView;
    static constexpr int32_t kTitleTextId = 0xAE0001;

    DlgConfigureDocCheck();
    ~DlgConfigureDocCheck() override;
    DlgConfigureDocCheck(const DlgConfigureDocCheck &) = delete;
    DlgConfigureDocCheck &operator=(const DlgConfigureDocCheck &) = delete;

    // The owner's configuration names and every check; the configuration to show first.
    [[nodiscard]] int32_t Init(IModuleApp *owner, const ZTWString &configurationName);

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void UpdateControls() override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    ZTWString GetClassName() override { return ZTWString(u"DlgConfigurDocCheck"); }

    // The configuration of that name in the grid, as a choice in the popup does.
    [[nodiscard]] int32_t SelectConfiguration(const ZTWString &name);
    // The grid of the current configuration again.
    [[nodiscard]] int32_t Refresh();
    // OK's reading: the chosen name and copies of the checks set to "Yes".
    [[nodiscard]] int32_t TakeChoice();

    const ZTWString &GetConfigurationName() const { return m_configurationName; }
    const ZTObjArr &GetSelectedEntries() const { return m_selectedEntries; }
    const LBArray2 &GetConfigurationNames() const { return m_names; }
    DocCheckData *GetGridData() { return m_data.get(); }
    int32_t IsConfigurationEnabled() const { return m_names.GetCount() > 0 ? 1 : 0; }

private:
    IModuleApp *m_owner = nullptr;
    IxPopup *m_popup = nullptr;
    IxListBox *m_grid = nullptr;
    std::unique_ptr<DocCheckData> m_data;
    LBArray2 m_names;
    ZTObjArr m_allEntries;
    ZTObjArr m_selectedEntries;
    ZTWString m_configurationName;
};
