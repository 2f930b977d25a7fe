// The job work the server's jobs service carries out: starting a workflow, creating, changing,
// finishing and deleting jobs, and asking which documents are locked. Each procedure is built on
// the caller's stack for one call, run by the web-service session (which logs in again and reruns
// it while the session is lost) and fills the caller's lists. Rows travel as one row-set
// attachment; a reply names the jobs it created in list 1, changed in list 2, deleted in list 3.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/staData.h"
#include "datamodel/zplData.h"
#include "managers/domain/job/RowReply.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>
#include <memory>

class Job;
class JobAttachments;
class JobRecipients;
class VeskNGDataSet2Factory;
class ZTDataSet2ArrStruct;
class ZTSoapClient;

namespace jobweb {

// The first steps of every job procedure: the jobs service's address (0xF002C when none), the
// session id (0xF0025 when none) and a client with "sid" as its first parameter.
[[nodiscard]] int32_t OpenJobsClient(ZTUnknown *context, std::unique_ptr<ZTSoapClient> &client);

// The parameter idParam naming the row-set attachment and the rows as list 2 of that attachment;
// no rows send an empty id and attach nothing.
[[nodiscard]] int32_t SendRows(ZTSoapClient &client, const char *idParam, const ZTObjArr &rows);

// Calls the operation (8-bit answer, unused), maps the session fault and reads the reply's
// attachment through the row factory. An empty attachment gives empty lists.
[[nodiscard]] int32_t CallForRows(ZTSoapClient &client, const char *operation, RowReply &reply);

// The first key column of each row, each key once, in the order of first appearance, appended to
// keys (given empty).
[[nodiscard]] int32_t JobKeys(const ZTObjArr &rows, ZTKeyArr &keys);

// Appends clones of the rows of list whose class id is classId.
[[nodiscard]] int32_t CopyRowsOfClass(const ZTObjArr &list, int32_t classId, ZTObjArr &out);

// The three lists of a change-set reply replace the caller's; all empty when a copy fails.
[[nodiscard]] int32_t TakeLists(const ZTDataSet2ArrStruct &reply, ZTObjArr &created, ZTObjArr &changed,
                                ZTObjArr &deleted);

// Empties the three lists.
void EmptyLists(ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted);

} // namespace jobweb

// --- Searches ---
