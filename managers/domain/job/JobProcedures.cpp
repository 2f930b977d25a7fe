/*
 * Shared steps of the job web service calls: open a client, add keys or attached rows, call an
 * operation and turn its reply into row lists. CallForRows reads the reply's binary attachment
 * into a RowReply, from which TakeLists or CopyRowsOfClass copy what the caller keeps. Steps that
 * can fail return a code, with 0 for success.
 */
#include "managers/domain/job/JobProcedures.h"

#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/JobListRowData.h"
#include "datamodel/JobPreloadData.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "datamodel/aufData.h"
#include "datamodel/searchItem2Data.h"
#include "datamodel/stringstringData.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "managers/impl/AssetSearchCriterium.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/domain/elements/ElementWebProcedures.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/objects/Job.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <string>
#include <new>

namespace jobweb {

int32_t TakeLists(const ZTDataSet2ArrStruct &reply, ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted) {
    int32_t rc = created.CopyFrom(reply.list1);
    if (rc == 0)
        rc = changed.CopyFrom(reply.list2);
    if (rc == 0)
        rc = deleted.CopyFrom(reply.list3);
    return rc;
}

void EmptyLists(ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted) {
    created.Reset(0);
    changed.Reset(0);
    deleted.Reset(0);
}

int32_t OpenJobsClient(ZTUnknown *context, std::unique_ptr<ZTSoapClient> &client) {
    ZTSoapClient *raw = nullptr;
    const int32_t rc =
        elementweb::OpenElementClient(context, elementweb::kJobsService, VESKNGERR_WS_JOBSEXT_CONFIG, raw);
    // The client is taken over even when rc is not 0, so one made before a failure is still freed.
    client.reset(raw);
    return rc;
}

// rows is built with a raw pointer from factory, so factory must be declared before rows in the
// class and must outlive it.
RowReply::RowReply()
    : factory(std::make_unique<VeskNGDataSet2Factory>()), rows(std::make_unique<ZTDataSet2ArrStruct>(factory.get())) {}

RowReply::~RowReply() = default;

int32_t SendRows(ZTSoapClient &client, const char *idParam, const ZTObjArr &rows) {
    const bool any = rows.GetCount() > 0;
    // Without rows the id parameter is still sent, as an empty string, and nothing is attached.
    int32_t rc = client.AddString(idParam, ZTString(any ? rowsetattachment::kAttachmentId : ""));
    if (rc == 0 && any)
        rc = rowsetattachment::AttachList(client, rows, 2);
    return rc;
}

int32_t CallForRows(ZTSoapClient &client, const char *operation, RowReply &reply) {
    const std::string response = std::string(operation) + "Response";
    ZTString unused;
    int32_t rc = TranslateWebServiceFault(client.CallString(operation, response.c_str(), unused), client);
    // Cleared before the fault test, so a failed call leaves no rows from an earlier use of the
    // reply.
    reply.rows->Clear();
    if (rc)
        return rc;
    ZTString name;
    ZTBinary bytes;
    client.GetAttachment(name, bytes);
    // A reply without attachment bytes counts as an empty result, not as a failure.
    if (bytes.GetLength() == 0)
        return 0;
    rc = ReadObjectFromBlob(bytes, *reply.rows);
    if (rc)
        reply.rows->Clear();
    return rc;
}

int32_t JobKeys(const ZTObjArr &rows, ZTKeyArr &keys) {
    int32_t rc = 0;
    // Rows with the keys 4, 9, 4 give the list 4, 9, so a job listed twice is sent once.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        rc = keys.AddUnique(SqlFirstKey(rows.GetAt(i)));
    return rc;
}

// Appends to out without emptying it, so the caller resets the list first; null rows and other
// classes are skipped.
int32_t CopyRowsOfClass(const ZTObjArr &list, int32_t classId, ZTObjArr &out) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < list.GetCount(); ++i) {
        const ZTObject *row = list.GetAt(i);
        if (row && row->GetClassId() == classId)
            rc = out.Add(*row);
    }
    return rc;
}

} // namespace jobweb
