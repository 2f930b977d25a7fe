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
#include "services/soap/SoapRowSet.h"
#include "services/soap/ZTSoapClient.h"

namespace rowsetattachment {

using soaprowset::AttachList;
using soaprowset::kAttachmentContentId;
using soaprowset::kAttachmentId;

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

[[nodiscard]] inline int32_t AttachFirstList(ZTSoapClient &client, const ZTObjArr &list) {
    return AttachList(client, list, 1);
}

} // namespace rowsetattachment
