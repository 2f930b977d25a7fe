#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/domain/job/JobProcedures.h"
#include "managers/impl/IWebServiceProcedure.h"

#include <cstdint>
#include <memory>

class ZTSoapClient;

// The procedures that send "jobKeys": the list is built after the address is read and before it
// is checked, and its failure ends the run.
class JobKeysProcedure : public IWebServiceProcedure {
public:
    JobKeysProcedure(ZTUnknown *context, const ZTObjArr &jobs) : m_context(context), m_jobs(jobs) {}

protected:
    // A client with "sid" and "jobKeys".
    [[nodiscard]] int32_t Open(std::unique_ptr<ZTSoapClient> &client);

private:
    ZTUnknown *m_context;
    const ZTObjArr &m_jobs;
};
