// The job search: the server runs a search by a filter or by the criteria of the search dialog
// and keeps its result under a request id; the job list fetches it page by page. Fetching the
// first page of a result starts the job cache afresh.
#pragma once

#include "managers/impl/IJobSearchMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class JobSearchMgrImpl : public MgrImplFactoryOnly<IJobSearchMgr, JobSearchMgrImpl> {
public:
    // context: the object-model factory; not owned.
    explicit JobSearchMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~JobSearchMgrImpl() override = default;

    // The three counts are 0 after a failure, and after a reply that is no preload answer.
    [[nodiscard]] int32_t SearchJobsByUserCriterium(const JobUserCriteriumData &criteria, int32_t sortField,
                                                    int32_t completedToo, int32_t descending, int32_t &total,
                                                    int32_t &perPage, int32_t &requestId) override;
    [[nodiscard]] int32_t SearchJobsByFilter(int32_t filter, const ZTObjArr &context, int32_t sortField,
                                             int32_t completedToo, int32_t descending, int32_t &total, int32_t &perPage,
                                             int32_t &requestId) override;
    [[nodiscard]] int32_t GetFoundJobs(int32_t requestId, int32_t page, ZTObjArr &rows) override;
};
