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
#include "managers/domain/job/CheckLockedDocsProcedure.h"
#include "managers/domain/job/CreateJobProcedure.h"
#include "managers/domain/job/DeleteJobsProcedure.h"
#include "managers/domain/job/GetFoundJobsProcedure.h"
#include "managers/domain/job/JobKeysProcedure.h"
#include "managers/domain/job/JobPreloadProcedure.h"
#include "managers/domain/job/MaySetToDoneProcedure.h"
#include "managers/domain/job/SearchAssetsByUserCriteriumProcedure.h"
#include "managers/domain/job/SearchJobsByFilterProcedure.h"
#include "managers/domain/job/SearchJobsByUserCriteriumProcedure.h"
#include "managers/domain/job/SendJobProcedure.h"
#include "managers/domain/job/SetJobsToDoneProcedure.h"
#include "managers/domain/job/StartWorkflowProcedure.h"
#include "managers/domain/job/UpdateJobProcedure.h"
#include "managers/impl/AssetSearchCriterium.h"
#include "managers/domain/common/RowSetAttachment.h"
#include "managers/domain/elements/ElementWebProcedures.h"
#include "managers/objects/JobAttachments.h"
#include "managers/objects/JobRecipients.h"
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

namespace {

// The three lists of a change-set reply replace the caller's; all empty when a copy fails.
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

} // namespace

int32_t OpenJobsClient(ZTUnknown *context, std::unique_ptr<ZTSoapClient> &client) {
    ZTSoapClient *raw = nullptr;
    const int32_t rc =
        elementweb::OpenElementClient(context, elementweb::kJobsService, VESKNGERR_WS_JOBSEXT_CONFIG, raw);
    client.reset(raw);
    return rc;
}

RowReply::RowReply()
    : factory(std::make_unique<VeskNGDataSet2Factory>()), rows(std::make_unique<ZTDataSet2ArrStruct>(factory.get())) {}

RowReply::~RowReply() = default;

int32_t SendRows(ZTSoapClient &client, const char *idParam, const ZTObjArr &rows) {
    const bool any = rows.GetCount() > 0;
    int32_t rc = client.AddString(idParam, ZTString(any ? rowsetattachment::kAttachmentId : ""));
    if (rc == 0 && any)
        rc = rowsetattachment::AttachList(client, rows, 2);
    return rc;
}

int32_t CallForRows(ZTSoapClient &client, const char *operation, RowReply &reply) {
    const std::string response = std::string(operation) + "Response";
    ZTString unused;
    int32_t rc = TranslateWebServiceFault(client.CallString(operation, response.c_str(), unused), client);
    reply.rows->Clear();
    if (rc)
        return rc;
    ZTString name;
    ZTBinary bytes;
    client.GetAttachment(name, bytes);
    if (bytes.GetLength() == 0)
        return 0;
    rc = ReadObjectFromBlob(bytes, *reply.rows);
    if (rc)
        reply.rows->Clear();
    return rc;
}

int32_t JobKeys(const ZTObjArr &rows, ZTKeyArr &keys) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        rc = keys.AddUnique(SqlFirstKey(rows.GetAt(i)));
    return rc;
}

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

using namespace jobweb;

// --- Starting a workflow ---

int32_t StartWorkflowProcedure::Run() {
    EmptyLists(m_created, m_changed, m_deleted);
    const int32_t rc = Send();
    if (rc)
        EmptyLists(m_created, m_changed, m_deleted);
    return rc;
}

int32_t StartWorkflowProcedure::Send() {
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = OpenJobsClient(m_context, client);
    if (rc)
        return rc;
    // The objects, the start status and, when one is chosen, the work plan last.
    ZTObjArr request;
    rc = request.CopyFrom(m_objects);
    if (rc == 0)
        rc = request.Add(m_start);
    if (rc == 0 && m_workPlan.zplkeyi != 0)
        rc = request.Add(m_workPlan);
    if (rc)
        return 0x70019;
    rc = SendRows(*client, "attachmentId", request);
    RowReply reply;
    if (rc == 0)
        rc = CallForRows(*client, "startWorkflow", reply);
    if (rc == 0)
        rc = TakeLists(*reply.rows, m_created, m_changed, m_deleted);
    return rc;
}

// --- Creating and changing a job ---

int32_t SendJobProcedure::Run() {
    m_out.Reset(0);
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = OpenJobsClient(m_context, client);
    if (rc)
        return rc;
    ZTObjArr request;
    rc = request.Add(m_job.GetData());
    if (rc == 0)
        rc = request.AddCopies(m_recipients.GetRows());
    if (rc == 0)
        rc = request.AddCopies(m_attachments.GetRows());
    if (rc)
        return 0x70019;
    rc = SendRows(*client, "attachmentId", request);
    RowReply reply;
    if (rc == 0)
        rc = CallForRows(*client, m_create ? "createJob" : "updateJob", reply);
    if (rc == 0)
        rc = m_out.CopyFrom(m_create ? reply.rows->list1 : reply.rows->list2);
    if (rc)
        m_out.Reset(0);
    return rc;
}

// --- Work on a list of jobs ---

int32_t JobKeysProcedure::Open(std::unique_ptr<ZTSoapClient> &client) {
    client.reset();
    ZTKeyArr keys;
    int32_t rc = JobKeys(m_jobs, keys);
    if (rc)
        return rc;
    rc = OpenJobsClient(m_context, client);
    if (rc == 0)
        rc = client->AddInts("jobKeys", keys);
    return rc;
}

int32_t CheckLockedDocsProcedure::Run() {
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = Open(client);
    if (rc == 0)
        rc = TranslateWebServiceFault(
            client->CallWString("checkLockedDocuments", "checkLockedDocumentsResponse", m_message), *client);
    if (rc)
        m_message.Empty();
    return rc;
}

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

int32_t SetJobsToDoneProcedure::Run() {
    m_changed.Reset(0);
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = Open(client);
    RowReply reply;
    if (rc == 0)
        rc = CallForRows(*client, "setJobsToDone", reply);
    // The reply's list 2 may carry other rows beside the job-list rows; only those count.
    if (rc == 0)
        rc = CopyRowsOfClass(reply.rows->list2, JobListRowData::kClassId, m_changed);
    if (rc)
        m_changed.Reset(0);
    return rc;
}

int32_t DeleteJobsProcedure::Run() {
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = Open(client);
    RowReply reply;
    if (rc == 0)
        rc = CallForRows(*client, "deleteJobs", reply);
    if (rc == 0)
        rc = TakeLists(*reply.rows, m_created, m_changed, m_deleted);
    if (rc)
        EmptyLists(m_created, m_changed, m_deleted);
    return rc;
}

// --- Job searches ---

int32_t JobPreloadProcedure::Run() {
    m_total = m_perPage = m_requestId = 0;
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = OpenJobsClient(m_context, client);
    if (rc)
        return rc;
    rc = AddSearch(*client);
    if (rc == 0)
        rc = client->AddShort("sortJobFieldId", static_cast<int16_t>(m_sortField & 0xFFFF));
    if (rc == 0)
        rc = client->AddBool("completedJobsToo", m_completedToo != 0);
    if (rc == 0)
        rc = client->AddBool("descending", m_descending != 0);
    RowReply reply;
    if (rc == 0)
        rc = CallForRows(*client, Operation(), reply);
    if (rc)
        return rc;
    if (reply.rows->list2.GetCount() == 1 && reply.rows->list2.GetAt(0)->GetClassId() == JobPreloadData::kClassId) {
        const auto &preload = static_cast<const JobPreloadData &>(*reply.rows->list2.GetAt(0));
        m_total = preload.totalJobs;
        m_perPage = preload.jobsProPage;
        m_requestId = preload.requestID;
    }
    return 0;
}

int32_t SearchJobsByFilterProcedure::AddSearch(ZTSoapClient &client) {
    const int32_t rc = client.AddInt("selectionFilterItem", m_filter);
    // Without context rows the id is sent empty and nothing is attached.
    return rc ? rc : SendRows(client, "contextKeysAttachmentId", m_contextRows);
}

int32_t SearchJobsByUserCriteriumProcedure::AddSearch(ZTSoapClient &client) {
    ZTObjArr rows;
    const int32_t rc = rows.Add(m_criteria);
    return rc ? rc : SendRows(client, "attachmentId", rows);
}

int32_t GetFoundJobsProcedure::Run() {
    m_rows.Reset(0);
    std::unique_ptr<ZTSoapClient> client;
    int32_t rc = OpenJobsClient(m_context, client);
    if (rc)
        return rc;
    rc = client->AddInt("requestUID", m_requestId);
    if (rc == 0)
        rc = client->AddInt("pageNumber", m_page);
    if (rc == 0)
        rc = client->AddInts("fillFieldsIdxs", ZTKeyArr());
    RowReply reply;
    if (rc == 0)
        rc = CallForRows(*client, "getJobsPaged", reply);
    if (rc == 0)
        rc = CopyRowsOfClass(reply.rows->list2, JobListRowData::kClassId, m_rows);
    if (rc)
        m_rows.Reset(0);
    return rc;
}

// --- Asset search ---

namespace {

ZTWString DecimalText(int32_t value) {
    const std::string digits = std::to_string(value);
    return ZTWString(std::u16string(digits.begin(), digits.end()).c_str());
}

} // namespace

SearchAssetsByUserCriteriumProcedure::SearchAssetsByUserCriteriumProcedure(ZTUnknown *context, const ZTObjArr &criteria,
                                                                           int32_t sortItem, int32_t descending,
                                                                           int32_t ignoreCase, ZTKeyArr &found,
                                                                           int32_t &count, int32_t &pageSize,
                                                                           int32_t &requestId)
    : m_context(context), m_sortItem(sortItem), m_descending(descending), m_found(found), m_count(count),
      m_pageSize(pageSize), m_requestId(requestId) {
    m_found.FreeBlock();
    stringstringData option;
    option.value1 = ZTWString(u"ignorecase");
    option.value2 = ZTWString(ignoreCase ? u"true" : u"false");
    m_inputError = m_request.Add(option);
    for (int32_t i = 0; m_inputError == 0 && i < criteria.GetCount(); ++i) {
        const auto *criterium = dynamic_cast<const AssetSearchCriterium *>(criteria.GetAt(i));
        if (!criterium)
            continue;
        searchItem2Data item;
        item.Field = DecimalText(criterium->GetFieldNumber());
        item.Table = DecimalText(criterium->GetTableNumber());
        item.Operator = static_cast<int16_t>(criterium->GetOperator());
        item.NumOperand = criterium->GetValueKind();
        if (!criterium->TakesValue()) {
            item.StrOperand = ZTWString(u"NULL");
            item.Flags = 0;
        } else {
            item.StrOperand = criterium->GetValue();
            item.Flags = criterium->GetFlag() ? 1 : 0;
        }
        m_inputError = m_request.Add(item);
    }
}

int32_t SearchAssetsByUserCriteriumProcedure::Run() {
    m_count = 0;
    m_pageSize = kPageSize;
    m_requestId = 0;
    m_found.FreeBlock();
    if (m_inputError)
        return m_inputError;
    ZTSoapClient *raw = nullptr;
    int32_t rc =
        elementweb::OpenElementClient(m_context, elementweb::kAssetService, VESKNGERR_WS_ASSETBINARY_CONFIG, raw);
    std::unique_ptr<ZTSoapClient> client(raw);
    if (rc)
        return rc;
    rc = SendRows(*client, "searchConfigAttachmentId", m_request);
    if (rc == 0)
        rc = client->AddInt("bldSortItemDataExt", m_sortItem);
    RowReply reply;
    if (rc == 0)
        rc = CallForRows(*client, "search", reply);
    if (rc)
        return rc;
    m_count = reply.rows->list2.GetCount();
    // Each row's first key column is an asset key; one that cannot be added is skipped.
    for (int32_t i = 0; i < reply.rows->list2.GetCount(); ++i)
        m_found.Add(SqlFirstKey(reply.rows->list2.GetAt(i)));
    if (m_found.GetCount() > 1 && m_descending)
        m_found.Reverse();
    return 0;
}
