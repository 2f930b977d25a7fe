#pragma once

#include "managers/impl/IWebServiceConnectMgr.h"

#include <cstdint>

class ZTObjArr;
class ZTString;

// Run through the web-service session (ClientWebServiceConnectMgr::Execute), which logs in again
// and repeats the run while it reports a lost session.
class CompressDocumentsProcedure : public IWebServiceProcedure {
public:
    static constexpr int32_t kCompressionAsyncService = 31;
    // Pause between two "isReady" polls (setting COMPRESSION_POLL_PAUSE_MS) and the longest wait
    // for one document (setting COMPRESSION_WAIT_SECONDS), after which the run ends with 0xF007E.
    static constexpr int32_t kDefaultPollPauseMs = 500;
    static constexpr int32_t kDefaultWaitSeconds = 600;

    // documents: key objects whose first column is the document key (dokKeyObj); not owned.
    CompressDocumentsProcedure(ZTUnknown *context, const ZTObjArr &documents)
        : m_context(context), m_documents(documents) {}

    // Each document requested only once the one before it is ready; the first failure ends the
    // run with its code (requests made stay made, the rest are not requested).
    [[nodiscard]] int32_t Run() override;

private:
    // Polls "isReady" on a fresh client per poll until a non-zero answer, a failing call or the
    // end of the wait.
    [[nodiscard]] int32_t WaitUntilReady(const ZTString &url, const ZTString &ns, int32_t sid, int32_t processId);

    ZTUnknown *m_context;
    const ZTObjArr &m_documents;
};
