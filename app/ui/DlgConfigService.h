// Before the login: the address of the configuration service the database configuration comes
// from, and the file server's cache folder. The caller sets both texts, runs the dialog and reads
// them back after OK; OK waits for a cache folder that exists.
#pragma once

#include "base/core/string/ZTWString.h"
#include "data/views/DlgConfigService.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxEdit;

class DlgConfigService : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgConfigService;
    static constexpr int32_t kResourceId = view_dlg_config_service::kView;
    static constexpr int32_t kTitleTextId = (264 << 16) | 1;

    DlgConfigService();

    ZTWString ServiceURL;
    ZTWString CachePath;

    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;

private:
    IxEdit *m_url = nullptr;
    IxEdit *m_cache = nullptr;
};
