#include "services/soap/WebServiceRegistration.h"

#include "managers/registry/DataModelFactory.h"
#include "services/soap/WebServiceConnectMgrImpl.h"

#include <memory>

int32_t RegisterWebServiceManagers(DataModelFactory &factory, IWebServiceLoginData *login) {
    auto directory = std::make_unique<WebServiceMgrImpl>(login);
    directory->SetFactory(&factory);
    int32_t rc = factory.RegisterManager(IWebServiceMgr::kInterfaceId, directory.get());
    if (rc)
        return rc;
    WebServiceMgrImpl *registered = directory.release();
    // The session reaches the one registered directory; both go when the registry goes.
    auto session = std::make_unique<WebServiceConnectMgrImpl>(login, registered);
    session->SetFactory(&factory);
    rc = factory.RegisterManager(IWebServiceConnectMgr::kInterfaceId, session.get());
    if (rc == 0)
        session.release();
    return rc;
}
