// The job work the server's jobs service carries out: starting a workflow, creating, changing,
// finishing and deleting jobs, and asking which documents are locked. Each procedure is built on
// the caller's stack for one call, run by the web-service session (which logs in again and reruns
// it while the session is lost) and fills the caller's lists. Rows travel as one row-set
// attachment; a reply names the jobs it created in list 1, changed in list 2, deleted in list 3.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/staData.h"
#include "datamodel/zplData.h"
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
int32_t OpenJobsClient(ZTUnknown *context, std::unique_ptr<ZTSoapClient> &client);

// The reply of a call with rows: the row factory the reply is read through and its lists.
struct RowReply {
    RowReply();
    ~RowReply();
    std::unique_ptr<VeskNGDataSet2Factory> factory;
    std::unique_ptr<ZTDataSet2ArrStruct> rows;
};

// The parameter idParam naming the row-set attachment and the rows as list 2 of that attachment;
// no rows send an empty id and attach nothing.
int32_t SendRows(ZTSoapClient &client, const char *idParam, const ZTObjArr &rows);

// Calls the operation (8-bit answer, unused), maps the session fault and reads the reply's
// attachment through the row factory. An empty attachment gives empty lists.
int32_t CallForRows(ZTSoapClient &client, const char *operation, RowReply &reply);

// The first key column of each row, each key once, in the order of first appearance, appended to
// keys (given empty).
int32_t JobKeys(const ZTObjArr &rows, ZTKeyArr &keys);

// Appends clones of the rows of list whose class id is classId.
int32_t CopyRowsOfClass(const ZTObjArr &list, int32_t classId, ZTObjArr &out);

} // namespace jobweb

class StartWorkflowProcedure : public IWebServiceProcedure {
public:
    StartWorkflowProcedure(ZTUnknown *context, const ZTObjArr &objects, const staKeyObj &start,
                           const zplKeyObj &workPlan, ZTObjArr &created, ZTObjArr &changed, ZTObjArr &deleted)
        : m_context(context), m_objects(objects), m_start(start), m_workPlan(workPlan), m_created(created),
          m_changed(changed), m_deleted(deleted) {}
    int32_t Run() override;

private:
    int32_t Send();

    ZTUnknown *m_context;
    const ZTObjArr &m_objects;
    const staKeyObj &m_start;
    const zplKeyObj &m_workPlan;
    ZTObjArr &m_created;
    ZTObjArr &m_changed;
    ZTObjArr &m_deleted;
};

// Sends the job's current row with its recipients and attachments. The create form reads list 1
// of the reply into out, the update form list 2.
class SendJobProcedure : public IWebServiceProcedure {
public:
    SendJobProcedure(ZTUnknown *context, bool create, const Job &job, const JobRecipients &recipients,
                     const JobAttachments &attachments, ZTObjArr &out)
        : m_context(context), m_create(create), m_job(job), m_recipients(recipients), m_attachments(attachments),
          m_out(out) {}
    int32_t Run() override;

private:
    ZTUnknown *m_context;
    bool m_create;
    const Job &m_job;
    const JobRecipients &m_recipients;
    const JobAttachments &m_attachments;
    ZTObjArr &m_out;
};

class CreateJobProcedure : public SendJobProcedure {
public:
    CreateJobProcedure(ZTUnknown *context, const Job &job, const JobRecipients &recipients,
                       const JobAttachments &attachments, ZTObjArr &created)
        : SendJobProcedure(context, true, job, recipients, attachments, created) {}
};

class UpdateJobProcedure : public SendJobProcedure {
public:
    UpdateJobProcedure(ZTUnknown *context, const Job &job, const JobRecipients &recipients,
                       const JobAttachments &attachments, ZTObjArr &changed)
        : SendJobProcedure(context, false, job, recipients, attachments, changed) {}
};

// The procedures that send "jobKeys": the list is built after the address is read and before it
// is checked, and its failure ends the run.
class JobKeysProcedure : public IWebServiceProcedure {
public:
    JobKeysProcedure(ZTUnknown *context, const ZTObjArr &jobs) : m_context(context), m_jobs(jobs) {}

protected:
    // A client with "sid" and "jobKeys".
    int32_t Open(std::unique_ptr<ZTSoapClient> &client);

private:
    ZTUnknown *m_context;
    const ZTObjArr &m_jobs;
};

class CheckLockedDocsProcedure : public JobKeysProcedure {
public:
    CheckLockedDocsProcedure(ZTUnknown *context, const ZTObjArr &jobs, ZTWString &message)
        : JobKeysProcedure(context, jobs), m_message(message) {}
    int32_t Run() override;

private:
    ZTWString &m_message;
};

class MaySetToDoneProcedure : public JobKeysProcedure {
public:
    MaySetToDoneProcedure(ZTUnknown *context, const ZTObjArr &jobs, ZTObjArr &allowed)
        : JobKeysProcedure(context, jobs), m_allowed(allowed) {}
    int32_t Run() override;

private:
    ZTObjArr &m_allowed;
};

class SetJobsToDoneProcedure : public JobKeysProcedure {
public:
    SetJobsToDoneProcedure(ZTUnknown *context, const ZTObjArr &jobs, ZTObjArr &changed)
        : JobKeysProcedure(context, jobs), m_changed(changed) {}
    int32_t Run() override;

private:
    ZTObjArr &m_changed;
};

class DeleteJobsProcedure : public JobKeysProcedure {
public:
    DeleteJobsProcedure(ZTUnknown *context, const ZTObjArr &jobs, ZTObjArr &created, ZTObjArr &changed,
                        ZTObjArr &deleted)
        : JobKeysProcedure(context, jobs), m_created(created), m_changed(changed), m_deleted(deleted) {}
    int32_t Run() override;

private:
    ZTObjArr &m_created;
    ZTObjArr &m_changed;
    ZTObjArr &m_deleted;
};

// --- Searches ---

// The preload of a job search: the server runs the search and answers with the number of found
// jobs, the page size and the request id that the page calls name. A reply that is not exactly
// one preload row leaves the three at 0 and is no failure.
class JobPreloadProcedure : public IWebServiceProcedure {
public:
    JobPreloadProcedure(ZTUnknown *context, int32_t sortField, int32_t completedToo, int32_t descending, int32_t &total,
                        int32_t &perPage, int32_t &requestId)
        : m_context(context), m_sortField(sortField), m_completedToo(completedToo), m_descending(descending),
          m_total(total), m_perPage(perPage), m_requestId(requestId) {}
    int32_t Run() override;

protected:
    // The parameters between "sid" and "sortJobFieldId", with the rows they attach.
    virtual int32_t AddSearch(ZTSoapClient &client) = 0;
    virtual const char *Operation() const = 0;

    ZTUnknown *m_context;

private:
    int32_t m_sortField;
    int32_t m_completedToo;
    int32_t m_descending;
    int32_t &m_total;
    int32_t &m_perPage;
    int32_t &m_requestId;
};

class SearchJobsByFilterProcedure : public JobPreloadProcedure {
public:
    SearchJobsByFilterProcedure(ZTUnknown *context, int32_t filter, const ZTObjArr &contextRows, int32_t sortField,
                                int32_t completedToo, int32_t descending, int32_t &total, int32_t &perPage,
                                int32_t &requestId)
        : JobPreloadProcedure(context, sortField, completedToo, descending, total, perPage, requestId),
          m_filter(filter), m_contextRows(contextRows) {}

protected:
    int32_t AddSearch(ZTSoapClient &client) override;
    const char *Operation() const override { return "preloadJobs"; }

private:
    int32_t m_filter;
    const ZTObjArr &m_contextRows;
};

class SearchJobsByUserCriteriumProcedure : public JobPreloadProcedure {
public:
    SearchJobsByUserCriteriumProcedure(ZTUnknown *context, const ZTDataSet2 &criteria, int32_t sortField,
                                       int32_t completedToo, int32_t descending, int32_t &total, int32_t &perPage,
                                       int32_t &requestId)
        : JobPreloadProcedure(context, sortField, completedToo, descending, total, perPage, requestId),
          m_criteria(criteria) {}

protected:
    int32_t AddSearch(ZTSoapClient &client) override;
    const char *Operation() const override { return "preloadJobsForUserCriterium"; }

private:
    const ZTDataSet2 &m_criteria;
};

// One page (from 0) of a preloaded job search: its job-list rows, in reply order.
class GetFoundJobsProcedure : public IWebServiceProcedure {
public:
    GetFoundJobsProcedure(ZTUnknown *context, int32_t requestId, int32_t page, ZTObjArr &rows)
        : m_context(context), m_requestId(requestId), m_page(page), m_rows(rows) {}
    int32_t Run() override;

private:
    ZTUnknown *m_context;
    int32_t m_requestId;
    int32_t m_page;
    ZTObjArr &m_rows;
};

// The asset search: the constructor builds the option row and one criterion row per
// AssetSearchCriterium; a run fills the found keys (the manager's list) and the counts.
class SearchAssetsByUserCriteriumProcedure : public IWebServiceProcedure {
public:
    static constexpr int32_t kPageSize = 50;

    SearchAssetsByUserCriteriumProcedure(ZTUnknown *context, const ZTObjArr &criteria, int32_t sortItem,
                                         int32_t descending, int32_t ignoreCase, ZTKeyArr &found, int32_t &count,
                                         int32_t &pageSize, int32_t &requestId);
    int32_t Run() override;

    const ZTObjArr &GetRequestRows() const { return m_request; }
    // 0, or the code that building the request rows gave (Run returns it).
    int32_t GetInputError() const { return m_inputError; }

private:
    ZTUnknown *m_context;
    ZTObjArr m_request;
    int32_t m_inputError = 0;
    int32_t m_sortItem;
    int32_t m_descending;
    ZTKeyArr &m_found;
    int32_t &m_count;
    int32_t &m_pageSize;
    int32_t &m_requestId;
};
