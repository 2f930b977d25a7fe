#include "managers/domain/job/MaySetToDoneProcedure.h"

#include "datamodel/aufData.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>

int32_t MaySetToDoneProcedure::Run() {
    m_allowed.Reset(0);
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = Open(client);
    ZTKeyArr allowed;
    if (rc == 0)
        rc = TranslateWebServiceFault(client->CallInts("maySetToDone", "maySetToDoneResponse", allowed), *client);
    for (int32_t i = 0; rc == 0 && i < allowed.GetCount(); ++i)
        rc = m_allowed.Add(aufKeyObj(allowed.GetAt(i)));
    if (rc)
        m_allowed.Reset(0);
    return rc;
}
