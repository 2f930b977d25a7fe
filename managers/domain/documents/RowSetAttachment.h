// The row lists that the document web services send and answer travel as one attachment under
// this id: named bare in the call's "attachmentId" parameter, in angle brackets as content id.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/pflData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "services/soap/ZTSoapClient.h"

namespace rowsetattachment {

constexpr const char *kAttachmentId = "8650158750002030483895161215936";
constexpr const char *kAttachmentContentId = "<8650158750002030483895161215936>";

// The class registry does not know the overlay links, media links and property values that a
// document's change set carries; an answer holding one could not be read back without them.
inline void AddDocumentRowClasses(VeskNGDataSet2Factory &factory) {
    factory.AddClass(ZTString("LovData"), new lovData);
    factory.AddClass(ZTString("MlkData"), new mlkData);
    factory.AddClass(ZTString("PflData"), new pflData);
    factory.AddClass(ZTString("LovKeyObj"), new lovKeyObj);
    factory.AddClass(ZTString("MlkKeyObj"), new mlkKeyObj);
    factory.AddClass(ZTString("PflKeyObj"), new pflKeyObj);
}

// The keys or rows as one list (1 to 3) of a row set, attached to the call under the content id.
// 0, or the copy's or the blob writer's code with nothing attached.
inline int32_t AttachList(ZTSoapClient &client, const ZTObjArr &list, int32_t which) {
    ZTDataSet2ArrStruct request;
    int32_t rc = (which == 1 ? request.list1 : which == 2 ? request.list2 : request.list3).CopyFrom(list);
    ZTBinary attachment;
    if (rc == 0)
        rc = WriteObjectToBlob(request, attachment);
    if (rc == 0)
        client.SetAttachment(ZTString(kAttachmentContentId), attachment);
    return rc;
}

inline int32_t AttachFirstList(ZTSoapClient &client, const ZTObjArr &list) {
    return AttachList(client, list, 1);
}

} // namespace rowsetattachment
