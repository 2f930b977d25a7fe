// Compressing documents is the server's work; the client only asks for it. The manager asks the
// compression service for one document and does not wait (the automation uses it); the
// procedure asks the stateful compression service for a list of documents, one after the other,
// and waits for each until the service reports it ready.
#pragma once

#include "managers/impl/IDocumentCompressorMgr.h"
#include "managers/impl/IWebServiceConnectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;
class ZTString;

class DocumentCompressorMgrImpl : public MgrImplBase<IDocumentCompressorMgr> {
public:
    static constexpr int32_t kCompressionService = 2;

    explicit DocumentCompressorMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DocumentCompressorMgrImpl() override = default;

    ZTObject *Clone() const override { return new DocumentCompressorMgrImpl(Registry()); }

    // "compressDocument" with the key; the reply is not read. 0xF0027 without a service address.
    int32_t CompressDocument(int32_t dokkeyi) override;
};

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
    int32_t Run() override;

private:
    // Polls "isReady" on a fresh client per poll until a non-zero answer, a failing call or the
    // end of the wait.
    int32_t WaitUntilReady(const ZTString &url, const ZTString &ns, int32_t sid, int32_t processId);

    ZTUnknown *m_context;
    const ZTObjArr &m_documents;
};
