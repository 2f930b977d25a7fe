#include "modules/pictures/CiPicIFace.h"

#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/contracts/IModuleApp.h"
#include "app/contracts/IModulePictureServices.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ZTThumbStore.h"

#include <new>

ZTWString &CiPicIFace::GetText(ZTWString &out, int32_t code) {
    out.Empty();
    if (AppTxtHand *texts = m_app ? m_app->GetTextHandler() : nullptr)
        ZTDiscard(texts->GetText(code, out), "a missing text stays empty");
    return out;
}

SubErrHand *CiPicIFace::GetErrorHandler() {
    return m_app ? m_app->GetErrorHandler() : nullptr;
}

SQLAccess *CiPicIFace::GetSQLAccess() {
    if (!m_app)
        return nullptr;
    return DataBaseMgr(m_app->GetDataModelFactory()).GetSessionSQLAccess();
}

ZTWString &CiPicIFace::GetUserName(ZTWString &out) {
    out.Empty();
    if (m_app)
        DataBaseMgr(m_app->GetDataModelFactory()).GetUserName(out);
    return out;
}

ZTWString &CiPicIFace::GetPassword(ZTWString &out) {
    out.Empty();
    if (m_app)
        DataBaseMgr(m_app->GetDataModelFactory()).GetPassword(out);
    return out;
}

ConfigW *CiPicIFace::GetIniConfig() {
    return m_app ? m_app->GetConfig() : nullptr;
}

ZTThumbStore *CiPicIFace::GetThumbStore() {
    return m_app ? dynamic_cast<ZTThumbStore *>(m_app->GetPictureServices().GetThumbStore()) : nullptr;
}

int16_t CiPicIFace::GetCustomerId() {
    if (!m_app)
        return 0;
    return CentralConfig(m_app->GetDataModelFactory()).GetCustomer();
}

IPictureInterface *MakePictureInterface(IModuleApp *app) {
    return new (std::nothrow) CiPicIFace(app);
}
