#include "app/ui/DlgConfigService.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxControl.h"
#include "data/views/DlgConfigService.h"
#include "ix/core/IxTexts.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxStaticText.h"

#include <new>
#include <span>

DlgConfigService::DlgConfigService() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

void DlgConfigService::CreateControls() {
    // Made in the order of the view; the first that cannot be made stops the rest.
    IxControl *controls[7] = {};
    controls[0] =
        new (std::nothrow) IxStaticText(this, view_dlg_config_service::kVESKConfigurationServer, (264 << 16) | 2);
    if (controls[0])
        controls[1] = m_url = new (std::nothrow) IxEdit(this, view_dlg_config_service::kServiceUrl, 0);
    if (controls[1])
        controls[2] = new (std::nothrow) IxStaticText(this, view_dlg_config_service::kVFSCachePath, (264 << 16) | 3);
    if (controls[2])
        controls[3] = m_cache = new (std::nothrow) IxEdit(this, view_dlg_config_service::kCachePath, 0);
    if (controls[3])
        controls[4] = new (std::nothrow) IxButton(this, view_dlg_config_service::kChooseFolder, IxMsg::DOTS);
    if (controls[4])
        controls[5] = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    if (controls[5])
        controls[6] = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!controls[6]) {
        IxErrorAlert(ZTErr::ALLOCERR);
        m_url = m_cache = nullptr;
        EndDialog();
        return;
    }
    if (AttachEachControl(std::span<IxControl *const>(controls)) != 0) {
        m_url = m_cache = nullptr;
        EndDialog();
        return;
    }
    SetDefaultButton(GetCancelButtonId());
}

void DlgConfigService::InitControls() {
    if (!m_url)
        return;
    m_url->SetText(ServiceURL);
    m_cache->SetText(CachePath);
}

void DlgConfigService::UpdateControls() {
    if (!m_url)
        return;
    const ZTWPath cache(CachePath, ZTWPath::PLATFORM_PATH_TYPE);
    EnableControl(GetOkButtonId(), !CachePath.IsEmpty() && cache.Exists() ? 1 : 0);
}

void DlgConfigService::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_cache)
        return;
    if (widgetId == view_dlg_config_service::kCachePath) {
        m_cache->GetText(CachePath);
    } else if (widgetId == view_dlg_config_service::kChooseFolder) {
        // The chooser starts at the typed folder; cancelled or left empty, the text stays.
        ZTWPath folder(ZTWPath::PLATFORM_PATH_TYPE);
        ZTDiscard(folder.SetPath(CachePath, ZTWPath::PLATFORM_PATH_TYPE), "a text that is no path starts nowhere");
        if (IxFileUtils::SelectFolder(folder) == 0) {
            CachePath = folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
            m_cache->SetText(CachePath);
        }
    }
}

void DlgConfigService::OnOk() {
    if (!m_url)
        return;
    m_url->GetText(ServiceURL);
    m_cache->GetText(CachePath);
    IxDialog::OnOk();
}
