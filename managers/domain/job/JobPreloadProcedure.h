#pragma once

#include "base/core/object/ZTUnknown.h"
#include "managers/domain/job/JobProcedures.h"
#include "managers/impl/IWebServiceProcedure.h"

#include <cstdint>

class ZTSoapClient;

// The preload of a job search: the server runs the search and answers with the number of found
// jobs, the page size and the request id that the page calls name. A reply that is not exactly
// one preload row leaves the three at 0 and is no failure.
class JobPreloadProcedure : public IWebServiceProcedure {
public:
    JobPreloadProcedure(ZTUnknown *context, int32_t sortField, int32_t completedToo, int32_t descending, int32_t &total,
                        int32_t &perPage, int32_t &requestId)
        : m_context(context), m_sortField(sortField), m_completedToo(completedToo), m_descending(descending),
          m_total(total), m_perPage(perPage), m_requestId(requestId) {}
    [[nodiscard]] int32_t Run() override;

protected:
    // The parameters between "sid" and "sortJobFieldId", with the rows they attach.
    [[nodiscard]] virtual int32_t AddSearch(ZTSoapClient &client) = 0;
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
