// The UI sets of a user, asked from the server's UI-set web service rather than the database.
#include "managers/impl/UicMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/impl/IWebServiceMgr.h"
#include "managers/impl/UiSetServiceCall.h"

namespace {

// Number of the UI-set service in the web-service directory.
constexpr int32_t kUiSetsService = 12;

} // namespace

constinit ZTHookSlot<UiSetServiceCall> UiSetServiceCallSlot("UiSetServiceCallSlot");

UiSetServiceCall GetUiSetServiceCall() {
    return UiSetServiceCallSlot.Get();
}

int32_t UicMgrImpl::GetForUserAndType(const bnuKeyObj &user, int16_t type, ZTObjArr &rows) {
    rows.Reset(0);
    ZTString url;
    {
        MgrRef<IWebServiceMgr> directory(Registry());
        if (directory)
            url = directory->GetServiceURL(kUiSetsService);
    }
    const UiSetServiceCall call = GetUiSetServiceCall();
    if (!call)
        return ZTErr::ZTSOAP_WEBSERVICE_CONFIG;
    ZTBinary reply;
    int32_t rc = call(url, user.bnunamc, type, reply);
    if (rc)
        return rc;
    // The reply comes from another program: the decoder checks every length it reads.
    VeskNGDataSet2Factory factory;
    ZTDataSet2ArrStruct sets(&factory);
    rc = ReadObjectFromBlob(reply, sets);
    if (rc)
        return rc;
    rows.CopyFrom(sets.list2);
    return 0;
}
