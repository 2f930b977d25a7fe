#pragma once

#include "managers/domain/job/JobPreloadProcedure.h"
#include "managers/domain/job/JobProcedures.h"

#include <cstdint>

class ZTSoapClient;

class SearchJobsByUserCriteriumProcedure : public JobPreloadProcedure {
public:
    SearchJobsByUserCriteriumProcedure(ZTUnknown *context, const ZTDataSet2 &criteria, int32_t sortField,
                                       int32_t completedToo, int32_t descending, int32_t &total, int32_t &perPage,
                                       int32_t &requestId)
        : JobPreloadProcedure(context, sortField, completedToo, descending, total, perPage, requestId),
          m_criteria(criteria) {}

protected:
    [[nodiscard]] int32_t AddSearch(ZTSoapClient &client) override;
    const char *Operation() const override { return "preloadJobsForUserCriterium"; }

private:
    const ZTDataSet2 &m_criteria;
};
