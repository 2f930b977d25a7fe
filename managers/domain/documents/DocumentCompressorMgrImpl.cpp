/*
 * Asks web services to compress documents, either as a single request or as a list worked off in
 * order. For a list, Run resolves the address and session once, starts one document, takes the
 * process id from the reply and passes it to WaitUntilReady, which polls until that process is
 * done. The next document starts only after that, and the first error ends the list without
 * undoing earlier requests. Both paths report a missing service address with their own error code
 * before a client is built.
 */
#include "managers/domain/documents/CompressDocumentsProcedure.h"
#include "managers/domain/documents/DocumentCompressorMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Bad values are replaced by the fallback, not clamped: with a range of 0 to 60000, "70000", "-1"
// and "50ms" all give the fallback, while "0" is accepted.
int32_t SettingNumber(const char *name, int32_t fallback, int32_t low, int32_t high) {
    const std::string text = psys::GetSetting(name);
    if (text.empty())
        return fallback;
    char *end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || value < low || value > high)
        return fallback;
    return static_cast<int32_t>(value);
}

// The first int32 column of a key object (type 2), 0 for anything else.
int32_t FirstKey(const ZTObject *object) {
    const auto *key = dynamic_cast<const ZTDataSet2 *>(object);
    if (!key || key->ColumnCount() == 0 || key->ColumnType(0) != 2)
        return 0;
    return *static_cast<const int32_t *>(key->ColumnAddress(0));
}

} // namespace

int32_t DocumentCompressorMgrImpl::CompressDocument(int32_t dokkeyi) {
    const ZTString url = WebServiceMgr(Registry()).GetServiceURL(kCompressionService);
    if (url.IsEmpty())
        return VESKNGERR_WS_COMPRESSION_CONFIG;
    // The system proxy and the connect limit every web-service call uses.
    ZTSoapClient client(url, WebServiceMgrImpl::GetServiceNamespace(ZTString("CompressionService")), 1, 15);
    int32_t rc = client.AddInt("dokKey", dokkeyi);
    if (rc == 0)
        rc = client.Call("compressDocument");
    return rc;
}

int32_t CompressDocumentsProcedure::Run() {
    if (m_documents.GetCount() == 0)
        return 0;
    const ZTString url = WebServiceMgr(m_context).GetServiceURL(kCompressionAsyncService);
    if (url.IsEmpty())
        return VESKNGERR_WS_COMPRESSION_ASYNC_CONFIG;
    // Start request and polls carry this same session id; without a login nothing is sent.
    const int32_t sid = ClientWebServiceConnectMgr(m_context).GetSessionId();
    if (sid == 0)
        return WsErr::NOT_LOGGED_IN;
    const ZTString ns = WebServiceMgrImpl::GetServiceNamespace(ZTString("CompressionAsyncService"));
    ZTSoapClient client(url, ns, 1, 15);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_documents.GetCount(); ++i) {
        const int32_t dokkeyi = FirstKey(m_documents.GetAt(i));
        // The client is reused for the whole list, so the previous document's parameters must go
        // before new ones are added.
        client.ClearParams();
        rc = client.AddInt("sid", sid);
        if (rc == 0)
            rc = client.AddInt("docKey", dokkeyi);
        int32_t processId = 0;
        if (rc == 0)
            rc = TranslateWebServiceFault(client.CallInt("compressDocument", "compressDocumentResponse", processId),
                                          client);
        if (rc == 0)
            rc = WaitUntilReady(url, ns, sid, processId);
    }
    return rc;
}

int32_t CompressDocumentsProcedure::WaitUntilReady(const ZTString &url, const ZTString &ns, int32_t sid,
                                                   int32_t processId) {
    // Back-to-back polls would hammer the server and never give up on a process that hangs.
    const int32_t pauseMs = SettingNumber("COMPRESSION_POLL_PAUSE_MS", kDefaultPollPauseMs, 0, 60000);
    const int32_t waitSeconds = SettingNumber("COMPRESSION_WAIT_SECONDS", kDefaultWaitSeconds, 0, 86400);
    // Each call sets its own deadline, so three documents may take up to about three times the
    // wait. The steady clock keeps changes to the system time from shifting it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
    while (true) {
        ZTSoapClient poll(url, ns, 1, 15);
        int32_t rc = poll.AddInt("sid", sid);
        if (rc == 0)
            rc = poll.AddInt("processId", processId);
        int32_t ready = 0;
        if (rc == 0)
            rc = TranslateWebServiceFault(poll.CallInt("isReady", "isReadyResponse", ready), poll);
        // An error and readiness share this exit; rc is 0 only when the process is ready.
        if (rc != 0 || ready != 0)
            return rc;
        // Gives up when the next pause would end past the deadline, not once it has passed. With a
        // 2000 ms pause and a 5 s wait, and quick replies, polls run at about 0, 2 and 4 s, then
        // it stops. Since the check follows the poll, even a wait of 0 asks once.
        if (std::chrono::steady_clock::now() + std::chrono::milliseconds(pauseMs) > deadline)
            return VESKNGERR_COMPRESSION_WAIT_EXPIRED;
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
}
