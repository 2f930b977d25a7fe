#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/job/JobPreloadProcedure.h"
#include "managers/domain/job/JobProcedures.h"

#include <cstdint>

class ZTSoapClient;

class SearchJobsByFilterProcedure : public JobPreloadProcedure {
public:
    SearchJobsByFilterProcedure(ZTUnknown *context, int32_t filter, const ZTObjArr &contextRows, int32_t sortField,
                                int32_t completedToo, int32_t descending, int32_t &total, int32_t &perPage,
                                int32_t &requestId)
        : JobPreloadProcedure(context, sortField, completedToo, descending, total, perPage, requestId),
          m_filter(filter), m_contextRows(contextRows) {}

protected:
    [[nodiscard]] int32_t AddSearch(ZTSoapClient &client) override;
    const char *Operation() const override { return "preloadJobs"; }

private:
    int32_t m_filter;
    const ZTObjArr &m_contextRows;
};
