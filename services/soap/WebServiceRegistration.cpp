#include "services/soap/WebServiceRegistration.h"

#include "managers/impl/UiSetServiceCall.h"
#include "managers/registry/DataModelFactory.h"
#include "services/soap/SpellMgrImpl.h"
#include "services/soap/SpellResults.h"
#include "services/soap/ThreadingTreeMgrImpl.h"
#include "services/soap/WebPreviewMgrImpl.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/WorkflowObjectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t CallUiSetService(const ZTString &url, const ZTWString &user, int16_t type, ZTBinary &reply) {
    reply.Clear();
    // The system proxy and the connect limit every web-service procedure uses.
    ZTSoapClient client(url, WebServiceMgrImpl::GetServiceNamespace(ZTString("UISetsService")), 1, 15);
    int32_t rc = client.AddWString("user", user);
    if (rc == 0)
        rc = client.AddShort("uicType", type);
    ZTString text;
    if (rc == 0)
        rc = client.CallString("getForUserAndType", "getForUserAndTypeResponse", text);
    if (rc)
        return rc;
    ZTString name;
    client.GetAttachment(name, reply);
    return 0;
}

namespace {

constexpr int32_t kObjectModelId = 4763;

} // namespace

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
    if (rc)
        return rc;
    session.release();
    // The managers that work through the services, made like the model's managers over the
    // object model (which holds the object stores and answers every other id from the
    // registry); one registered before under an id stays.
    ZTUnknown *model = factory.GetManager(kObjectModelId);
    if (model)
        model->Release(); // the registry keeps it
    else
        model = &factory;
    const auto add = [&factory](int32_t id, ZTUnknown *made) {
        std::unique_ptr<ZTUnknown> manager(made);
        if (!manager)
            return 0x70019;
        const int32_t added = factory.RegisterManager(id, manager.get());
        if (added == 0)
            manager.release();
        return added == 0x70020 ? 0 : added;
    };
    rc = add(IWorkflowObjectMgr::kInterfaceId, new WorkflowObjectMgrImpl(model));
    if (rc == 0)
        rc = add(IWebPreviewMgr::kInterfaceId, new WebPreviewMgrImpl(model));
    if (rc == 0)
        rc = add(ISpellMgr::kInterfaceId, new SpellMgrImpl(model));
    if (rc == 0)
        rc = add(SpellResults::kClassId, new SpellResults(model));
    if (rc == 0)
        rc = add(IThreadingTreeMgr::kInterfaceId, new ThreadingTreeMgrImpl(model));
    return rc;
}
