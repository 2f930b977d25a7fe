#include "services/soap/SoapRowSet.h"

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "services/soap/ZTSoapClient.h"

namespace soaprowset {

int32_t AttachList(ZTSoapClient &client, const ZTObjArr &list, int32_t which) {
    ZTDataSet2ArrStruct request;
    int32_t rc = (which == 1 ? request.list1 : which == 2 ? request.list2 : request.list3).CopyFrom(list);
    ZTBinary attachment;
    if (rc == 0)
        rc = WriteObjectToBlob(request, attachment);
    if (rc == 0)
        client.SetAttachment(ZTString(kAttachmentContentId), attachment);
    return rc;
}

int32_t ReadReplyRows(const ZTSoapClient &client, ZTDataSet2ArrStruct &rows) {
    ZTString name;
    ZTBinary bytes;
    client.GetAttachment(name, bytes);
    const int32_t rc = ReadObjectFromBlob(bytes, rows);
    if (rc)
        rows.Clear();
    return rc;
}

int32_t ReadReplyFirstList(const ZTSoapClient &client, ZTObjArr &out) {
    out.Reset(0);
    VeskNGDataSet2Factory factory;
    ZTDataSet2ArrStruct reply(&factory);
    int32_t rc = ReadReplyRows(client, reply);
    if (rc == 0)
        rc = out.CopyFrom(reply.list1);
    if (rc)
        out.Reset(0);
    return rc;
}

} // namespace soaprowset
