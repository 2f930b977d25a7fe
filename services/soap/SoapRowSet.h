// Row lists travel to and from the web services as one binary attachment holding a row set
// (three lists): named bare in a call's "attachmentId" parameter, in angle brackets as the
// attachment's content id. Answers come back the same way, possibly compressed.
#pragma once

#include "base/core/container/ZTObjArr.h"

#include <cstdint>

class ZTDataSet2ArrStruct;
class ZTSoapClient;

namespace soaprowset {

constexpr const char *kAttachmentId = "8650158750002030483895161215936";
constexpr const char *kAttachmentContentId = "<8650158750002030483895161215936>";

// The keys or rows as one list (1 to 3) of a row set, attached to the call under the content id
// (compressed when the blob compression is on). 0, or the copy's or the blob writer's code with
// nothing attached.
int32_t AttachList(ZTSoapClient &client, const ZTObjArr &list, int32_t which);

// The reply's attachment read into rows (which brings the row factory); no attachment gives no
// rows. The reader's code leaves rows empty.
int32_t ReadReplyRows(const ZTSoapClient &client, ZTDataSet2ArrStruct &rows);

// Copies of the first list of the reply's rows (made by the row factory) into out, which is
// emptied first and empty again after a failure.
int32_t ReadReplyFirstList(const ZTSoapClient &client, ZTObjArr &out);

} // namespace soaprowset
