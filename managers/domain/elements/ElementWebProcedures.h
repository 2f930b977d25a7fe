// Element work that the server's element services carry out: copying or moving an element into
// other catalogue variants, aligning the element references of a document, splitting and merging
// elements and listing a document's switch-outs. Each procedure is built for one call, run by the
// web-service session (which logs in again and reruns it while the session is lost) and read.
// Every answer is a row set attached to the reply; its rows are rebuilt by the row factory.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

class ZTDataSet2ArrStruct;
class ZTSoapClient;

namespace elementweb {

// Service numbers of the web-service directory.
constexpr int32_t kDocumentBinaryService = 29;
constexpr int32_t kElementService = 32;
constexpr int32_t kSwitchOutService = 33;
constexpr int32_t kJobsService = 6;
constexpr int32_t kAssetService = 24;

// The server's invalid-session fault, as far as a fault code contains it.
constexpr const char *kSessionFault = "VEZError_1";

// 0xF0025 for a fault whose code contains the invalid-session fault (the session logs in again
// and reruns the procedure), every other result unchanged.
[[nodiscard]] int32_t MapElementFault(int32_t result, const ZTSoapClient &client);

// The first steps of every element procedure: the service's address (configCode when none), the
// session id (0xF0025 when none) and a client with "sid" as its first parameter. With
// sessionFirst the session is asked before the address: without either the call is not logged in.
[[nodiscard]] int32_t OpenElementClient(ZTUnknown *context, int32_t service, int32_t configCode, ZTSoapClient *&client,
                                        bool sessionFirst = false);

// Calls the operation, maps its fault and reads the reply's attachment into rows (which has a
// row factory). 0, or the code of the call or of the attachment.
[[nodiscard]] int32_t CallForRowSet(ZTSoapClient &client, const char *operation, ZTDataSet2ArrStruct &rows);

// Calls the operation and copies one list (1 to 3) of the answer into out, which is empty after a
// failure.
[[nodiscard]] int32_t CallIntoList(ZTSoapClient &client, const char *operation, int32_t list, ZTObjArr &out);

// A whole call whose parameters after "sid" are numbers: one list (1 to 3) of the answer replaces
// out, which is empty after a failure.
[[nodiscard]] int32_t CallForList(ZTUnknown *context, int32_t service, int32_t configCode, const char *operation,
                                  std::initializer_list<std::pair<const char *, int32_t>> params, int32_t list,
                                  ZTObjArr &out);

} // namespace elementweb
