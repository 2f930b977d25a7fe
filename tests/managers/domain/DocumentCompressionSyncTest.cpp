// Compressing documents on the compression services and synchronising them between catalogue
// variants on the document synchroniser, against the stand-in server on the demo database: what
// goes on the wire in which order, the polling with its pause and bound, and what the
// synchroniser's answer does to the database and to the results.
#include "base/core/container/ZTObjArr.h"
#include "base/core/stream/ZTRC4.h"
#include "datamodel/dokData.h"
#include "datamodel/synchronizeData.h"
#include "datamodel/vfsloginData.h"
#include "managers/domain/documents/DocumentCompressorMgrImpl.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/documents/DocumentSynchronizationMgrImpl.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/soap/WebServiceRegistration.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace document_compression_sync_test {

// Both sides have to use the same namespace: the server gets it as --soap-ns, the client through
// WS_NAMESPACE, and the workflow test hands it to a client of its own.
const char *const kNs = "http://documents.vesk.test/xsd";
// Before a test runs, kNorthOnly has a row in the north variant but none in the south, while kBoth
// has one in each. The synchronisation tests depend on that difference: the first can only be
// copied, the second only updated.
constexpr int32_t kNorthOnly = 12600100, kBoth = 12600200, kSaveDocument = 11300100;
constexpr int32_t kNorth = opendocuments::kNorth, kSouth = opendocuments::kSouth;

// Runs the session against a separate server on the same database file, so Text() in a test reads
// what a service call left there.
class DocumentServices : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        // A failed ASSERT in the base class leaves only that function, so without this check the
        // set-up would go on with a half-built session.
        if (HasFatalFailure())
            return;
        std::filesystem::create_directories(m_dir + "/store");
        // The server gets the client's own cipher key through its environment, and the session's
        // database through m_file.
        ASSERT_TRUE(server.Start(m_dir, {"--store", m_dir + "/store", "--soap-ns", kNs, "--database", m_file},
                                 {{"VESK_CIPHER_KEY", ZTCipherKeyText()}}));
        psys::SetSettingOverride("WS_NAMESPACE", kNs);
        // Allows the file-server password on plain http. One test clears the switch again to see
        // the call refused.
        psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
        // A pause of one millisecond keeps the tests that poll several times short.
        psys::SetSettingOverride("COMPRESSION_POLL_PAUSE_MS", "1");
        // The address can be put together only now, because the port is read from the started
        // server.
        services.url = "http://127.0.0.1:" + std::to_string(server.port) + "/VeskWebServices/services";
        ASSERT_EQ(RegisterWebServiceManagers(*factory, &services), 0);
        sync = dynamic_cast<DocumentSynchronizationMgrImpl *>(Registered(DocumentSynchronizationMgrImpl::kInterfaceId));
        compressor = dynamic_cast<DocumentCompressorMgrImpl *>(Registered(DocumentCompressorMgrImpl::kInterfaceId));
        ASSERT_NE(sync, nullptr);
        ASSERT_NE(compressor, nullptr);
        // Drops what the set-up itself sent, so the first Calls() in a test returns the test's own
        // calls.
        server.TakeSoapCalls();
    }

    void TearDown() override {
        // The overrides do not belong to the fixture object and would reach the next test. The
        // list also names COMPRESSION_WAIT_SECONDS, which a single test sets, so that it goes even
        // when that test stops early.
        for (const char *name :
             {"WS_NAMESPACE", "SOAP_PLAIN_CREDENTIALS", "COMPRESSION_POLL_PAUSE_MS", "COMPRESSION_WAIT_SECONDS"})
            psys::ClearSettingOverride(name);
        // The session ends while the server is still running, so anything the base class may send
        // on the way out finds it there.
        OpenDocumentSession::TearDown();
        server.Stop();
    }

    // The calls since the last look without the session's own (login, locale).
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        // Taking the calls empties the server's record: a second look returns newer calls only,
        // and the session calls filtered out here are gone as well. rfind with position 0 tests
        // for a prefix.
        for (const std::string &call : server.TakeSoapCalls())
            if (call.rfind("ConnectionService.", 0) != 0)
                out.push_back(call);
        return out;
    }

    // The keys carry the north variant, which makes north the source of each synchronisation.
    static ZTObjArr Keys(const std::vector<int32_t> &documents) {
        ZTObjArr keys;
        for (int32_t key : documents)
            EXPECT_EQ(keys.Add(dokKeyObj(key, kNorth)), 0);
        return keys;
    }

    servicestest::StandinServer server;
    servicestest::ServicesAt services;
    // Both point to registered managers and are not deleted here. SetUp fails if either has
    // another class than expected.
    DocumentSynchronizationMgrImpl *sync = nullptr;
    DocumentCompressorMgrImpl *compressor = nullptr;
};

// The operation and the parameter after "sid=<n>," of a recorded call: "compressDocument docKey=1".
std::string Shape(const std::string &call) {
    // For "CompressionAsyncService.compressDocument(sid=7,docKey=12600100)" the name between dot
    // and bracket is "compressDocument", and the text from the first comma to the closing bracket
    // is "docKey=12600100". The call must have a parameter after the sid, since the cut starts at
    // that comma.
    const size_t dot = call.find('.'), open = call.find('(');
    std::string out = call.substr(dot + 1, open - dot - 1);
    const size_t comma = call.find(',', open);
    return out + " " + call.substr(comma + 1, call.find(')', comma) - comma - 1);
}

TEST_F(DocumentServices, CompressionRequestsEachDocumentOnlyOnceTheOneBeforeIsReady) {
    struct Case {
        const char *readyAfter;
        int polls;
    };
    // The server answers "not ready" as often as readyAfter says, and one more poll gets the
    // "ready". With "2" each document takes one request and three polls, twelve calls for the
    // three documents; with "0" it is six.
    for (const Case &c : {Case{"0", 1}, Case{"2", 3}}) {
        SCOPED_TRACE(c.readyAfter);
        ASSERT_EQ(server.Control(std::string("soap ready-after=") + c.readyAfter), "ok\n");
        ASSERT_EQ(manager->CompressDocuments(Keys({kNorthOnly, kBoth, kSaveDocument})), 0) << log.All();
        std::vector<std::string> expected;
        for (int32_t document : {kNorthOnly, kBoth, kSaveDocument}) {
            expected.push_back("compressDocument docKey=" + std::to_string(document));
            for (int i = 0; i < c.polls; ++i)
                expected.push_back("isReady processId");
        }
        std::vector<std::string> shapes;
        for (const std::string &call : Calls()) {
            // Lists of documents go through the asynchronous service with a session id, unlike the
            // single compression further down.
            EXPECT_EQ(call.rfind("CompressionAsyncService.", 0), 0u) << call;
            EXPECT_NE(call.find("(sid="), std::string::npos) << call;
            std::string shape = Shape(call);
            // The process ids are the server's; only that one is asked for counts here.
            if (shape.rfind("isReady processId=", 0) == 0)
                shape = "isReady processId";
            shapes.push_back(shape);
        }
        // Comparing the whole sequence proves the waiting: a second request sent before the first
        // document was ready would stand among the polls.
        EXPECT_EQ(shapes, expected);
    }
}

TEST_F(DocumentServices, CompressionEndsAtTheFirstFailureAndRequestsNothingAfterIt) {
    struct Case {
        const char *name;
        const char *control;
        const char *waitSeconds;
        int32_t code;
    };
    // A wait of 0 seconds reaches the bound at once, without slowing the test. The failing poll
    // gets 600 seconds, so its error cannot come from an expired wait.
    const Case cases[] = {
        // A process that never gets ready ends the wait at its bound.
        {"never ready", "soap ready-after=1000000000", "0", VESKNGERR_COMPRESSION_WAIT_EXPIRED},
        {"failing poll", "soap fail=CompressionAsyncService.isReady:1", "600", SoapErr::FAULT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(server.Control(c.control), "ok\n");
        psys::SetSettingOverride("COMPRESSION_WAIT_SECONDS", c.waitSeconds);
        EXPECT_EQ(manager->CompressDocuments(Keys({kNorthOnly, kBoth})), c.code) << log.All();
        // Only requests are counted, as the number of polls before the bound depends on timing.
        // One request for two documents means that kBoth was never asked for.
        int requests = 0;
        for (const std::string &call : Calls())
            requests += Shape(call).rfind("compressDocument", 0) == 0;
        EXPECT_EQ(requests, 1);
        // Takes back the endless process of the first case, which would otherwise still hold for
        // the next one.
        ASSERT_EQ(server.Control("soap ready-after=0"), "ok\n");
    }
    // Nothing to compress sends nothing.
    EXPECT_EQ(manager->CompressDocuments(ZTObjArr()), 0);
    // The loop has already taken its calls, so whatever is found here would come from the empty
    // list.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(DocumentServices, SingleCompressionSendsTheKeyAlone) {
    EXPECT_EQ(compressor->CompressDocument(kBoth), 0) << log.All();
    // The whole record is one call: no session id and no polling follow on this service.
    EXPECT_EQ(Calls(), std::vector<std::string>{"CompressionService.compressDocument(dokKey=12600200)"});
    // A document the server does not know is its fault, not a success.
    EXPECT_EQ(compressor->CompressDocument(12699999), SoapErr::FAULT);
}

class DocumentSync : public DocumentServices {
protected:
    // Sends both documents from north to south. A negative pickup selects the plain call; 0 or
    // more selects the call with pickup and is passed on. The login is supplied every time, so
    // whether it appears on the wire is the manager's decision.
    int32_t Run(const synchronizeData &options, ZTObjArr &copied, ZTObjArr &updated, int32_t pickup = -1) {
        ZTObjArr documents = Keys({kNorthOnly, kBoth});
        ZTObjArr variants;
        EXPECT_EQ(variants.Add(kavKeyObj(kSouth)), 0);
        vfsloginData login;
        login.vfsURL = ZTWString(u"http://127.0.0.1/vfs");
        login.vfsUser = ZTWString(u"filer");
        login.vfsPassword = ZTWString(u"Filer-Secret9");
        return pickup < 0 ? sync->Synchronize(documents, variants, options, ZTObjArr(), ZTObjArr(), login, copied,
                                              updated)
                          : sync->SynchronizeAndPickup(documents, variants, options, ZTObjArr(), ZTObjArr(), login,
                                                       pickup, copied, updated);
    }

    static std::vector<std::string> Pairs(const ZTObjArr &keys) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const dokKeyObj *>(keys.GetAt(i));
            // Key 12600100 in variant 9700002 becomes "12600100/9700002". An entry of another
            // class becomes "?" and fails the comparison instead of vanishing from it.
            out.push_back(key ? std::to_string(key->dokkeyi) + "/" + std::to_string(key->dokkavkeyi) : "?");
        }
        return out;
    }
};

TEST_F(DocumentSync, MissingDocumentsAreCopiedAndExistingOnesUpdated) {
    synchronizeData options;
    options.addMissingDocuments = 1;
    options.updateExistingDocuments = 1;
    ZTObjArr copied, updated;
    ASSERT_EQ(Run(options, copied, updated), 0) << log.All();
    EXPECT_EQ(Pairs(copied), std::vector<std::string>{"12600100/9700002"});
    EXPECT_EQ(Pairs(updated), std::vector<std::string>{"12600200/9700002"});
    // The result lists hold keys only, so the target rows are read to see that the contents
    // arrived too.
    EXPECT_EQ(Text("SELECT dokinfc || '/' || doksnei || '-' || doksnli FROM dok WHERE dokkeyi = 12600100 AND "
                   "dokkavkeyi = 9700002"),
              "North only/7-8");
    EXPECT_EQ(Text("SELECT dokinfc || '/' || doksnli FROM dok WHERE dokkeyi = 12600200 AND dokkavkeyi = 9700002"),
              "North both/12");
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    // Compares only the start of the record; the counts in the braces are looked for separately
    // below.
    EXPECT_EQ(calls[0].rfind("DocSynchronizerService.synchronize(attachmentId=8650158750002030483895161215936,"
                             "userName=EDITOR)[attachment ",
                             0),
              0u)
        << calls[0];
    // Copying documents moves their files: the file-server login goes along.
    EXPECT_NE(calls[0].find("{documents 2 variants 1 options 1 login filer with password users 0 groups 0}"),
              std::string::npos)
        << calls[0];
}

TEST_F(DocumentSync, FileServerLoginTravelsOnlyWhenFilesMoveAndOnlyOnALineForCredentials) {
    synchronizeData options;
    // Updating the rows of existing documents moves no file: the login stays at home.
    options.updateExistingDocuments = 1;
    ZTObjArr rowsCopied, rowsUpdated;
    ASSERT_EQ(Run(options, rowsCopied, rowsUpdated), 0) << log.All();
    EXPECT_EQ(rowsUpdated.GetCount(), 1);
    const std::vector<std::string> rowCalls = Calls();
    ASSERT_EQ(rowCalls.size(), 1u);
    EXPECT_NE(rowCalls[0].find("{documents 2 variants 1 options 1 users 0 groups 0}"), std::string::npos)
        << rowCalls[0];

    // With files as the only thing to update, no document row is copied or changed. Both results
    // stay empty although the call is sent and succeeds.
    options.updateExistingDocuments = 0;
    options.updateFiles = 1;
    ZTObjArr copied, updated;
    ASSERT_EQ(Run(options, copied, updated, 1), 0) << log.All();
    EXPECT_EQ(copied.GetCount(), 0);
    EXPECT_EQ(updated.GetCount(), 0);
    std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].rfind("DocSynchronizerService.synchronizeAndPickup(attachmentId=8650158750002030483895161215936,"
                             "pickupAllComponents=true,userName=EDITOR)",
                             0),
              0u)
        << calls[0];
    EXPECT_NE(calls[0].find(" login "), std::string::npos) << calls[0];
    // The server's record may mention the login but must not show the password that Run()
    // supplies.
    EXPECT_EQ(calls[0].find("Filer-Secret9"), std::string::npos);

    // Plain http beyond the tests' loopback switch carries no password: refused before sending.
    psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
    // A leftover key shows that the refused call empties the result as well.
    copied.Add(dokKeyObj(1, 1));
    EXPECT_EQ(Run(options, copied, updated), SoapErr::CONFIG);
    EXPECT_EQ(copied.GetCount(), 0);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(DocumentSync, NothingToSendAndUnreadableAnswersLeaveBothResultsEmpty) {
    synchronizeData options;
    options.addMissingDocuments = 1;
    ZTObjArr copied, updated;
    // The key put in beforehand must disappear even though, without a target variant, no call is
    // made and the return value is 0.
    ASSERT_EQ(copied.Add(dokKeyObj(1, 1)), 0);
    ASSERT_EQ(sync->Synchronize(Keys({kNorthOnly}), ZTObjArr(), options, ZTObjArr(), ZTObjArr(), vfsloginData(),
                                copied, updated),
              0);
    EXPECT_EQ(copied.GetCount(), 0);
    EXPECT_TRUE(Calls().empty());

    // The server now cuts its answer short. The call has to report an error, and no partly read
    // keys may be left in either list.
    ASSERT_EQ(server.Control("soap cut-attachment"), "ok\n");
    ASSERT_EQ(updated.Add(dokKeyObj(1, 1)), 0);
    EXPECT_NE(Run(options, copied, updated), 0);
    EXPECT_EQ(copied.GetCount(), 0);
    EXPECT_EQ(updated.GetCount(), 0);
}

} // namespace document_compression_sync_test

namespace document_compression_sync_test {

// The workflow service the status of a document goes through, as the session's client calls it.
TEST_F(DocumentServices, WorkflowServiceSetsTheStatusOfKnownObjectsOnly) {
    // This login provides the session id that each setStatus call below sends as sid.
    ClientWebServiceConnectMgr session(model);
    ASSERT_EQ(session.Login(), 0) << log.All();
    const ZTString url((services.url + "/WorkflowExtService").c_str());
    auto setStatus = [&](const std::vector<int32_t> &objects, int16_t status) {
        // Parameters are collected in the client, so each call starts with a new one.
        ZTSoapClient client(url, ZTString(kNs), 1, 15);
        ZTKeyArr keys;
        for (int32_t key : objects)
            keys.Add(key);
        EXPECT_EQ(client.AddInt("sid", session.GetSessionId()), 0);
        EXPECT_EQ(client.AddInts("workflowObjects", keys), 0);
        EXPECT_EQ(client.AddShort("statusKey", status), 0);
        EXPECT_EQ(client.AddShort("incStatusAction", 1), 0);
        EXPECT_EQ(client.AddShort("decStatusAction", 1), 0);
        // Starts at -1, so a call that succeeds without filling in a count cannot pass for the
        // expected 2. Errors are returned negated, which lets one number carry either outcome.
        int32_t count = -1;
        const int32_t rc = client.CallInt("setStatus", "setStatusResponse", count);
        return rc ? -rc : count;
    };
    EXPECT_EQ(setStatus({9700400, 9700401}, 57), 2);
    // Both rows hold the same status, so the order in which group_concat joins them does not
    // matter.
    EXPECT_EQ(Text("SELECT group_concat(wobstakeys) FROM wob WHERE wobkeyi IN (9700400, 9700401)"), "57,57");
    // One unknown object: nothing is written.
    EXPECT_EQ(setStatus({9700400, 12699999}, 58), -SoapErr::FAULT);
    // 9700400 is a known object and still keeps 57: the unknown key beside it stops the whole
    // call.
    EXPECT_EQ(Text("SELECT wobstakeys FROM wob WHERE wobkeyi = 9700400"), "57");
}

} // namespace document_compression_sync_test
