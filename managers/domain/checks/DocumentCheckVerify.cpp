/*
 * Talks to the verification web service in two directions: it fetches the encoded list of offered
 * checks and parses it into the manager's entries, and it has a loaded document checked and turns
 * the findings into log entries. Both requests are procedure objects that
 * ClientWebServiceConnectMgr executes and that open their client through OpenClient. Results come
 * back through references given to the procedure's constructor, so the caller reads them after
 * Execute has returned 0. Return code 0 means success throughout, and the first other code ends
 * the work.
 */
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/dvfData.h"
#include "db/LongKeyObj.h"
#include "managers/domain/checks/DocumentCheckConfigMgrImpl.h"
#include "managers/impl/IDocumentCheckLogCreator.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/proxies/WebServiceMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WebServiceMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <new>

namespace doccheck_verify {

// A client of the verification service with the session id as its first parameter.
int32_t OpenClient(ZTUnknown *context, std::unique_ptr<ZTSoapClient> &client) {
    // The address and the session are tested before a client is built, and each failure has its
    // own code, so a caller can tell a missing configuration from a missing login.
    const ZTString url = WebServiceMgr(context).GetServiceURL(DocumentCheckConfigMgrImpl::kVerificationService);
    if (url.GetLength() == 0)
        return VESKNGERR_WS_VERIFICATION_CONFIG;
    const int32_t sid = ClientWebServiceConnectMgr(context).GetSessionId();
    if (sid == 0)
        return ClientWebServiceConnectMgr::kNotLoggedIn;
    // The non-throwing new leaves the pointer null when memory runs out; the return below turns
    // that into 0x70019 instead of an exception.
    client.reset(new (std::nothrow)
                     ZTSoapClient(url, WebServiceMgrImpl::GetServiceNamespace(ZTString("VerificationService")), 1, 15));
    return client ? client->AddInt("sid", sid) : 0x70019;
}

// Has the verification service check a loaded document; the findings land in the caller's
// array. A document that is not loaded is not checked.
class CheckDocumentProcedure : public IWebServiceProcedure {
public:
    // Apart from the context, the arguments are kept as references, so the file key, the settings
    // and the findings array must outlive the procedure. CheckDocument holds all of them on its
    // own stack or from its caller until Execute is done.
    CheckDocumentProcedure(ZTUnknown *context, const dvfKeyObj &file, const ZTWString &settings, ZTWStrArr &findings)
        : m_context(context), m_file(file), m_settings(settings), m_findings(findings) {}

    // Builds the parameters step by step; once one fails, the tests of rc skip the rest and the
    // service is not called.
    int32_t Run() override {
        if (m_settings.GetLength() == 0)
            return 0;
        // A document that is not found ends with 0 and no findings, which the caller cannot tell
        // from a check without complaints.
        Document *document = DocumentMgr(m_context).FindDocument(m_file);
        if (!document)
            return 0;
        std::unique_ptr<ZTSoapClient> client;
        int32_t rc = OpenClient(m_context, client);
        if (rc)
            return rc;
        int32_t first = 0, last = 0;
        document->GetPageRange(first, last);
        ZTKeyArr variants, pages;
        rc = client->AddString("whatToCheck", ZTWideToString(m_settings, 0));
        if (rc == 0)
            rc = client->AddInt("katkey", document->GetKatKeyValue());
        if (rc == 0)
            rc = variants.Add(document->GetVariantKavKeyValue());
        if (rc == 0)
            rc = client->AddInts("kavkeys", variants);
        // The range travels as a flat list of first and last page: a document on pages 5 to 8
        // sends 5, 8, not the four page numbers.
        if (rc == 0)
            rc = pages.Add(first);
        if (rc == 0)
            rc = pages.Add(last);
        if (rc == 0)
            rc = client->AddInts("pageRanges", pages);
        if (rc)
            return rc;
        return TranslateWebServiceFault(client->CallWStrings("verifyDok", "verifyDokResponse", m_findings), *client);
    }

private:
    ZTUnknown *m_context;
    const dvfKeyObj &m_file;
    const ZTWString &m_settings;
    ZTWStrArr &m_findings;
};

// Fetches the encoded list of the checks the verification service offers.
class LoadDocCheckConfigsProcedure : public IWebServiceProcedure {
public:
    LoadDocCheckConfigsProcedure(ZTUnknown *context, ZTWString &text) : m_context(context), m_text(text) {}

    int32_t Run() override {
        std::unique_ptr<ZTSoapClient> client;
        if (const int32_t rc = OpenClient(m_context, client))
            return rc;
        // Emptied before the call so that text from an earlier run is not taken for the answer
        // when this one fails.
        m_text.Empty();
        return TranslateWebServiceFault(
            client->CallWString("getVerificationDokEncoded", "getVerificationDokEncodedResponse", m_text), *client);
    }

private:
    ZTUnknown *m_context;
    ZTWString &m_text;
};

} // namespace doccheck_verify

// Both lists are reset before the service is asked, so a failed call does not leave the former
// entries standing as if they were current.
int32_t DocumentCheckConfigMgrImpl::LoadEntries() {
    m_configs.Reset(0);
    m_entries.Reset(0);
    ZTWString encoded;
    doccheck_verify::LoadDocCheckConfigsProcedure procedure(Registry(), encoded);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc)
        return rc;
    return ParseEntries(encoded, m_entries);
}

int32_t DocumentCheckConfigMgrImpl::CheckDocument(const dvfKeyObj &file, const ZTWString &settings,
                                                  IDocumentCheckLogCreator *log, ZTObjArr &logKeys) {
    if (settings.GetLength() == 0)
        return 0;
    ZTWStrArr findings;
    doccheck_verify::CheckDocumentProcedure procedure(Registry(), file, settings, findings);
    int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc)
        return rc;
    LogMgr logs(Registry());
    // The loop stops at the first failure; keys of entries stored before it stay in logKeys, so
    // the caller may receive keys together with an error.
    for (int32_t i = 0; i < findings.GetCount() && rc == 0; ++i) {
        const ZTWString finding = findings.GetAt(i);
        if (finding.GetLength() == 0)
            continue;
        // A log creator is needed only once there is a finding with text: without one, such a
        // finding ends in 0x70019, while an empty result still returns 0.
        ZTUnknown *entry = log ? log->CreateLogObject(Registry(), file, finding) : nullptr;
        if (!entry)
            return 0x70019;
        LongKeyObj key;
        rc = logs.AddLogEntry(entry, key);
        if (rc) {
            // The store did not take it: it is still ours.
            delete entry;
            break;
        }
        rc = logKeys.Add(key);
    }
    return rc;
}
