// The jobs service ("JobsExtService") and the asset search ("AssetBinaryService") of the
// stand-in, on the database file:
// - "startWorkflow": each document or element of the request (list 2, then the start status and
//   optionally a work plan) gets its workflow object (made when it has none) set to the start
//   status, its open jobs move to that status (changed, list 2) and one new job is made for it
//   (created, list 1).
// - "createJob" / "updateJob": the job row with its recipients and attachments (list 2) stored
//   under a new key, or over the job's stored rows; the job row is answered (list 1 / list 2).
// - "checkLockedDocuments": one line per document attached to the jobs whose file is locked.
// - "maySetToDone": the jobs that exist and are not done (status 3), in request order, less
//   those a test made unfinishable.
// - "setJobsToDone": those jobs done, finished now by the user who has them in work (else their
//   submitter); answered as job-list rows followed by the job rows (list 2).
// - "deleteJobs": the jobs with their recipients and attachments deleted (keys in list 3); jobs
//   that named one of them as their parent lose it (list 2).
// - "preloadJobs" / "preloadJobsForUserCriterium": the search is run and kept under a request
//   id; the answer is one preload row (found jobs, page size, request id). Filters: 0 and 6
//   every job, 1/7 the current open jobs (started, not done), 2/8 the jobs due today, 3/9 the
//   overdue jobs (due before now, not done), 5 the caller's submissions, 4/10/11/12 the jobs of
//   the context documents, 14/15 the context jobs, 16/17 the jobs of the context objects; 1 to 3
//   and the other "my" codes only the caller's own. "Now" is the service's clock. Criteria: submitters,
//   recipients (user names), statuses, workflow object types (comma-separated) and work plan;
//   the due filter (1 current open, 2 overdue, 3 due today, 4 starting later); and, for one of
//   the job's documents (its workflow object's or an attached one), the catalogue type, the
//   catalogues, the variant types of its catalogue variant, its working pages overlapping
//   wpFrom..wpTo and its folios overlapping folioFrom..folioTo (positive bounds only).
//   Sort fields: 0 key, 1 title, 2 state, 3 submitter. Done jobs only with completedJobsToo.
// - "getJobsPaged": one page of a kept result as job-list rows, then the result's preload row.
// - "search" (AssetBinaryService): the assets (table 1 = bld, field n = its n-th column) that
//   meet every criterion; operators 1 =, 2 <>, 3 <, 4 >, 5 contains, 6 starts with, 7 empty,
//   8 not empty; the option "ignorecase" compares without case. Answer: BldKeyObj rows (list 2),
//   by key or by the column the sort item names.
// Every write runs in one transaction; a refused request writes nothing.
#pragma once

#include "platform/server/standin/StandinRowSet.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pstand {

class JobServices {
public:
    // Jobs a page of a kept search result holds by default: short, so that a few jobs span pages.
    static constexpr int32_t kPageSize = 3;
    static constexpr int16_t kDone = 3;

    // database: the database file (a relative name inside SQLENGINE_DIR, as the database
    // stand-ins resolve it).
    explicit JobServices(std::string database);

    // Each gives the answer's row set (or text, or keys), or false with the reason.
    bool StartWorkflow(const std::vector<RowSetRow> &request, std::string &answer, std::string &error);
    bool SaveJob(bool create, const std::vector<RowSetRow> &request, std::string &answer, std::string &error);
    bool CheckLocked(const std::vector<int32_t> &jobs, std::string &message, std::string &error);
    bool MayFinish(const std::vector<int32_t> &jobs, std::vector<int32_t> &allowed, std::string &error);
    bool Finish(const std::vector<int32_t> &jobs, std::string &answer, std::string &error);
    bool Delete(const std::vector<int32_t> &jobs, std::string &answer, std::string &error);
    // The logged-in user of the call; empty for none (then nothing is restricted by rights).
    void SetCaller(const std::string &user) { caller_ = user; }
    // The clock of the due and open filters and of finishing: seconds since 1970 that a test
    // pins to its session's time; 0 for the system's time.
    void SetClock(int64_t secondsSince1970) { clock_ = secondsSince1970; }
    // The page size of the searches from now on; a test with many jobs takes larger pages.
    void SetPageSize(int32_t jobs) { pageSize_ = jobs; }
    // Jobs that "maySetToDone" leaves out although they are open (a test's refused ones); empty
    // for none.
    void SetUnfinishable(std::set<int32_t> jobs) { unfinishable_ = std::move(jobs); }
    // Whether the caller may change every one of the jobs: the right to edit all jobs, or the
    // submitter's own job; false with the refused job named otherwise.
    bool MayEdit(const std::vector<int32_t> &jobs, std::string &error);
    // criteria: null for a filter search; context: the filter's documents and elements.
    bool Preload(int32_t filter, const std::vector<RowSetRow> &context, const RowSetRow *criteria, int32_t sortField,
                 bool completedToo, bool descending, std::string &answer, std::string &error);
    bool Page(int32_t requestId, int32_t page, std::string &answer, std::string &error);
    bool SearchAssets(const std::vector<RowSetRow> &request, int32_t sortItem, std::string &answer, std::string &error);

    // Whether the service offers the operation.
    static bool Serves(const std::string &service, const std::string &operation);

private:
    // The caller's second rights word: its roles' words together.
    int64_t CallerRights() const;
    std::string caller_;
    std::string file_;
    int64_t clock_ = 0;
    int32_t pageSize_ = kPageSize;
    std::set<int32_t> unfinishable_;
    std::map<int32_t, std::vector<int32_t>> results_; // request id -> found job keys
    int32_t nextRequest_ = 7000;
};

} // namespace pstand
