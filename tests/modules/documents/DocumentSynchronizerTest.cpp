// A synchronisation run with the synchronisation service replaced by a recorder: one call per
// document in order, the file server's login as it goes out, the customer's pickup call, the end
// at the first failure, and the statistics dialog with the counts of what came back.
#include "modules/documents/sync/DlgDocSynch.h"
#include "modules/documents/sync/DocSynchRun.h"
#include "modules/documents/sync/DocSynchStats.h"
#include "modules/documents/sync/WebServiceDocumentSynchronizer.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "datamodel/aflData.h"
#include "datamodel/agrData.h"
#include "datamodel/artData.h"
#include "datamodel/bnuData.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/synchronizeData.h"
#include "datamodel/vfsloginData.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "managers/impl/ICentralConfig.h"
#include "managers/impl/IDocumentSynchronizationMgr.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/FileManagerParam.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "app/ui/UiViewResources.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/modules/documents/CustomerConfigDouble.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/managers/support/ShippedTexts.h"
#include "modules/documents/sync/DocumentSynchConfig.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_synchronizer_test {

using documentstest::CustomerDouble;

// Checks a synchronisation run from the options to the statistics with a recorder in place of the
// service. The fixture puts the recorder and a customer double into the factory, so the run
// reaches them through its usual lookup, and each call leaves a record for the test to read.
// Dialogs are answered by steps queued before the run starts and used up in the order in which the
// dialogs open. Counting and the login rules are tested first without any dialog; the later tests
// go through the whole palette run, down to a stored configuration.
std::string Utf8(const ZTWString &text) {
    std::string out;
    // Each code unit becomes one char, so the texts compared through this helper have to be ASCII.
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetText()[i]));
    return out;
}

// Adds the same key count times; the counting looks at the kind of each entry, so equal keys still
// count one by one.
template <class Key> void AddKeys(ZTObjArr &list, int32_t count, const Key &key) {
    for (int32_t i = 0; i < count; ++i)
        EXPECT_EQ(list.Add(key), 0);
}

TEST(DocSynchStatsDataTest, EachReturnedKeyCountsByItsKindAndLayoutFilesFollowTheFileSwitch) {
    ZTObjArr copied, updated;
    AddKeys(copied, 2, dokKeyObj(1100, 110));
    AddKeys(copied, 6, komKeyObj(21300101, 110));
    AddKeys(copied, 1, proKeyObj(21300010, 110));
    AddKeys(copied, 3, kavKeyObj(110)); // not counted
    AddKeys(updated, 1, prsKeyObj());
    AddKeys(updated, 2, artKeyObj());
    AddKeys(updated, 1, aflKeyObj());
    AddKeys(updated, 4, dokKeyObj(1101, 110));
    synchronizeData options;
    for (int16_t files : {0, 1}) {
        options.updateFiles = files;
        // A new object for each pass keeps the counts of the first pass out of the second.
        DocSynchStatsData counts;
        counts.Count(copied, updated, options);
        // The counters come in pairs, copied before updated. The one proKeyObj copied gives 1 at
        // index 0, the six komKeyObj give 6 at index 2, and the two artKeyObj updated give 2 at
        // index 5. The dokKeyObj give 2 copied and 4 updated at indexes 10 and 11. The last
        // counter repeats the 4 updated documents when updateFiles is on and leaves out the 2
        // copied ones.
        const std::vector<int16_t> expected = {1, 0, 6, 0, 0, 2, 0, 1, 0, 1, 2, 4, static_cast<int16_t>(files ? 4 : 0)};
        std::vector<int16_t> got;
        for (int32_t i = 0; i < DocSynchStatsData::kCounterCount; ++i)
            got.push_back(counts.Get(i));
        EXPECT_EQ(got, expected) << "files " << files;
    }
}

// The file server's login: the configured scheme is kept, a bare host gets "http://", and the
// password goes out only where the line may carry credentials: TLS, or the loopback the SOAP
// client allows. Elsewhere the run stops with an error that names the file server instead of
// sending the login without it.
TEST(DocumentSynchronizerLoginTest, ThePasswordTravelsOnlyWhereTheLineMayCarryIt) {
    // Allows the password on a plain line to the loopback. It holds for the whole table and is
    // cleared before the checks that need it off.
    psys::SetSettingOverride("SOAP_PLAIN_CREDENTIALS", "1");
    // The password is what has to stand in the login afterwards, empty where it is held back. The
    // HTTPS row in capitals shows that the scheme is recognised in either case and kept as it was
    // typed.
    struct Case {
        const char *host, *url, *password;
        int32_t rc;
    } const cases[] = {{"files.example:8080/vfs", "http://files.example:8080/vfs", "", ZTErr::ZTSOAP_WEBSERVICE_CONFIG},
                       {"http://files.example", "http://files.example", "", ZTErr::ZTSOAP_WEBSERVICE_CONFIG},
                       {"HTTPS://files.example", "HTTPS://files.example", "s3cret", 0},
                       {"https://files.example/vfs", "https://files.example/vfs", "s3cret", 0},
                       {"127.0.0.1:8080/vfs", "http://127.0.0.1:8080/vfs", "s3cret", 0},
                       {"http://localhost/vfs", "http://localhost/vfs", "s3cret", 0}};
    for (const Case &c : cases) {
        FileManagerParam param;
        param.hostUrl = ZTString(c.host);
        param.userName = ZTString("EDITOR");
        param.password = ZTString("s3cret");
        // A fresh login for each row, so a password from the row before cannot show up where an
        // empty one is expected.
        vfsloginData login;
        // The address and the user are checked for the failing rows too: FillLogin fills them even
        // when it returns the error, and only the password stays empty.
        EXPECT_EQ(WebServiceDocumentSynchronizer::FillLogin(param, login), c.rc) << c.host;
        EXPECT_EQ(Utf8(login.vfsURL), c.url) << c.host;
        EXPECT_EQ(Utf8(login.vfsUser), "EDITOR") << c.host;
        EXPECT_EQ(Utf8(login.vfsPassword), c.password) << c.host;
    }
    // Without the loopback setting the loopback is a plain line like any other; no password,
    // nothing to keep back.
    psys::ClearSettingOverride("SOAP_PLAIN_CREDENTIALS");
    FileManagerParam loopback;
    loopback.hostUrl = ZTString("127.0.0.1:8080/vfs");
    loopback.password = ZTString("s3cret");
    vfsloginData login;
    // The same host returned 0 in the table, where the setting was on.
    EXPECT_EQ(WebServiceDocumentSynchronizer::FillLogin(loopback, login), ZTErr::ZTSOAP_WEBSERVICE_CONFIG);
    EXPECT_EQ(Utf8(login.vfsPassword), "");
    loopback.password = ZTString();
    EXPECT_EQ(WebServiceDocumentSynchronizer::FillLogin(loopback, login), 0);
}

// The service as the run calls it: each call's document, variants, pickup flag and login; the
// keys it answers, and a failure on the call of a given number.
class SyncRecorder : public domaindoubles::Double<IDocumentSynchronizationMgr> {
public:
    using Double::Double;
    // A copy of what one call carried, made while the call runs, so the tests can check it after
    // the run has ended.
    struct Call {
        std::string operation;
        std::vector<int32_t> documents, variants;
        // -1 marks the plain call, which has no such flag.
        int32_t pickupAll;
        std::string url, password;
        int16_t addMissingPrices;
        synchronizeData options;
        std::vector<std::string> users;
        std::vector<int32_t> groups;
        bool waitCursor;
    };
    int32_t Synchronize(const ZTObjArr &documents, const ZTObjArr &variants, const synchronizeData &options,
                        const ZTObjArr &users, const ZTObjArr &groups, const vfsloginData &login, ZTObjArr &copied,
                        ZTObjArr &updated) override {
        // Both operations end in Answer, so they are recorded and answered alike and differ only
        // in the name and the flag.
        return Answer("synchronize", documents, variants, options, users, groups, -1, login, copied, updated);
    }
    int32_t SynchronizeAndPickup(const ZTObjArr &documents, const ZTObjArr &variants, const synchronizeData &options,
                                 const ZTObjArr &users, const ZTObjArr &groups, const vfsloginData &login,
                                 int32_t pickupAll, ZTObjArr &copied, ZTObjArr &updated) override {
        return Answer("synchronizeAndPickup", documents, variants, options, users, groups, pickupAll, login, copied,
                      updated);
    }
    std::vector<Call> calls;
    // Counts calls from 1. With 0 no call fails, because at least one call is recorded by the time
    // of the comparison.
    size_t failOnCall = 0;

private:
    int32_t Answer(const char *operation, const ZTObjArr &documents, const ZTObjArr &variants,
                   const synchronizeData &options, const ZTObjArr &users, const ZTObjArr &groups, int32_t pickupAll,
                   const vfsloginData &login, ZTObjArr &copied, ZTObjArr &updated) {
        // The values follow the order of the members in Call. The empty braces stand for the lists
        // and the options, which are filled below; the last value tells whether the wait cursor
        // was set at the moment of the call.
        Call call{operation,
                  {},
                  {},
                  pickupAll,
                  Utf8(login.vfsURL),
                  Utf8(login.vfsPassword),
                  options.addMissingPrices,
                  {},
                  {},
                  {},
                  IxSettings().waitCursor != nullptr};
        // The assignment of an options row returns a status, and 0 means that the copy succeeded.
        EXPECT_EQ(call.options = options, 0);
        for (int32_t i = 0; i < users.GetCount(); ++i)
            call.users.push_back(Utf8(static_cast<const bnuKeyObj *>(users.GetAt(i))->bnunamc));
        for (int32_t i = 0; i < groups.GetCount(); ++i)
            call.groups.push_back(static_cast<const agrKeyObj *>(groups.GetAt(i))->agrkeyi);
        for (int32_t i = 0; i < documents.GetCount(); ++i)
            call.documents.push_back(static_cast<const dokKeyObj *>(documents.GetAt(i))->dokkeyi);
        for (int32_t i = 0; i < variants.GetCount(); ++i)
            call.variants.push_back(static_cast<const kavKeyObj *>(variants.GetAt(i))->kavkeyi);
        // Recorded before the failure is decided, so a failing call counts as well: with
        // failOnCall at 2, two calls are on record.
        calls.push_back(call);
        if (calls.size() == failOnCall)
            return 0xF0029;
        // Each document comes back copied with three components, and one price updated.
        EXPECT_EQ(copied.Add(dokKeyObj(call.documents.front(), 200)), 0);
        AddKeys(copied, 3, komKeyObj(1, 200));
        EXPECT_EQ(updated.Add(prsKeyObj()), 0);
        return 0;
    }
};

// The file manager as the login leaves it: its settings taken, no access made.
class FilesWithLogin : public FileManager {
public:
    explicit FilesWithLogin(const FileManagerParam &param) { m_param = param; }
};

class SyncApp : public uidialoghost::TestApp {
public:
    FileManager *GetFileManager() override { return files; }
    // Not owned. Null is a valid state here: the runs that leave it null still succeed. A test
    // that sets it to a local object puts it back to null before that object goes away.
    FileManager *files = nullptr;
};

class DocumentSynchronizerTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        // The session has to be up first, because the doubles are built on its object model and
        // put into its factory.
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        app.factory = &factory;
        // The fixture keeps the pointer to read the calls later and has no delete of its own for
        // it.
        service = new SyncRecorder(ObjectModel());
        // Registered under the interface id, so code that asks the factory for the service gets
        // the recorder.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentSynchronizationMgr::kInterfaceId, service), 0);
        customer = new CustomerDouble(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICentralConfig::kInterfaceId, customer), 0);
        // Three documents and two targets tell "one call per document" apart from "one call per
        // target": a run has to make 3 calls, not 2 or 6.
        documents.Add(1100);
        documents.Add(1101);
        documents.Add(1102);
        targets.Add(200);
        targets.Add(201);
    }
    // The statistics dialog's value texts (and the text styles of values and labels), OK pressed;
    // empty when no dialog came.
    std::vector<std::u16string> ExpectStatistics() {
        // The step below fills these lists only when the dialog opens during the run. Tests
        // therefore call this method before the run and read the members afterwards; clearing them
        // here keeps the values of an earlier run out.
        shown.clear();
        valueStyles.clear();
        labelStyles.clear();
        ui.Step([this](IWindow *window) {
            waitCursorAtStatistics = IxSettings().waitCursor != nullptr;
            for (int32_t i = 0; i < DocSynchStatsData::kCounterCount; ++i) {
                // The widget ids of the values follow one another in counter order, and so do
                // those of the labels; counter 2 is read from kElementsCopied + 2.
                shown.push_back(uidialoghost::TextOf(window, view_dlg_doc_synch_stats::kElementsCopied + i));
                valueStyles.push_back(dialoghost::TextStyleOf(window, view_dlg_doc_synch_stats::kElementsCopied + i));
                labelStyles.push_back(
                    dialoghost::TextStyleOf(window, view_dlg_doc_synch_stats::kElementsCopiedLabel + i));
            }
            uidialoghost::Click(window, uitesthooks::kOk);
        });
        return shown;
    }

    uidialoghost::AppDialogHostOf<SyncApp> ui{DocSynchStatsViewResources(), DocSynchDialogViewResources()};
    // The host's document routines, the wait cursor among them.
    testsupport::ScopedSlot<IxDocumentsFacadeHost> hostRoutines{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    // Refers into ui, so it has to stay declared after it.
    SyncApp &app = ui.app;
    SyncRecorder *service = nullptr;
    CustomerDouble *customer = nullptr;
    ZTKeyArr documents, targets;
    ZTObjArr users, groups;
    std::vector<std::u16string> shown;
    std::vector<int32_t> valueStyles, labelStyles;
    // Starts as true so that the check for false fails if the statistics dialog never opens.
    bool waitCursorAtStatistics = true;
};

TEST_F(DocumentSynchronizerTest, EachDocumentIsSentAloneAndTheCountsAreShown) {
    synchronizeData options;
    options.updateCoreText = 1;
    options.addMissingPrices = 1;
    // Queued before the run, because the dialog opens inside Synchronize and needs its step by
    // then.
    ExpectStatistics();
    WebServiceDocumentSynchronizer run(&app);
    EXPECT_EQ(run.Synchronize(documents, 11, targets, 110, options, 1, users, groups), 0) << log.All();
    ASSERT_EQ(service->calls.size(), 3u);
    // Call i carries only document 1100 + i, but both targets each time.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(service->calls[i].operation, "synchronize") << "any customer but one uses the plain call";
        EXPECT_EQ(service->calls[i].documents, std::vector<int32_t>{1100 + static_cast<int32_t>(i)});
        EXPECT_EQ(service->calls[i].variants, (std::vector<int32_t>{200, 201}));
        EXPECT_EQ(service->calls[i].addMissingPrices, 1);
        EXPECT_TRUE(service->calls[i].waitCursor) << "the wait cursor shows while the service works";
    }
    // A step still waiting would mean that its dialog never opened.
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u) << "the statistics were not shown";
    EXPECT_FALSE(waitCursorAtStatistics) << "the statistics come without the wait cursor";
    // Checked once more after the run, since the check inside the dialog says nothing about what
    // happens after it closes.
    EXPECT_EQ(IxSettings().waitCursor, nullptr);
    // Three documents with three components each copied, three prices updated.
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"0", u"0", u"9", u"0", u"0", u"0", u"0", u"3", u"0", u"0", u"3",
                                                  u"0", u"0"}));
    // Only the values of updated documents and copied layout files stand out.
    EXPECT_EQ(valueStyles, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(labelStyles, std::vector<int32_t>(DocSynchStatsData::kCounterCount, 0));
}

TEST_F(DocumentSynchronizerTest, TheCustomersPickupCallCarriesItsFlagAndAFailureEndsTheRun) {
    FileManagerParam param;
    param.hostUrl = ZTString("files.example");
    param.userName = ZTString("EDITOR");
    param.password = ZTString("s3cret");
    FilesWithLogin files(param);
    app.files = &files;
    // The pickup call needs both this customer and updateCoreText; the second run below turns only
    // the switch off and gets the plain call.
    customer->customer = WebServiceDocumentSynchronizer::kBrastowEdition;
    synchronizeData options;
    options.updateCoreText = 1;
    // No statistics step is queued for this run, because it fails on its second document and ends
    // without that dialog.
    service->failOnCall = 2;
    WebServiceDocumentSynchronizer run(&app);
    // The service's code comes back unchanged.
    EXPECT_EQ(run.Synchronize(documents, 11, targets, 110, options, 1, users, groups), 0xF0029);
    ASSERT_EQ(service->calls.size(), 2u) << "the third document is not sent";
    EXPECT_EQ(IxSettings().waitCursor, nullptr) << "a failed run takes the wait cursor away too";
    EXPECT_EQ(service->calls[0].operation, "synchronizeAndPickup");
    EXPECT_EQ(service->calls[0].pickupAll, 1);
    EXPECT_EQ(service->calls[0].url, "http://files.example");
    // These options write no files, so the run goes on without the password. The last run of this
    // test shows the other case.
    EXPECT_EQ(service->calls[0].password, "") << "no password over plain HTTP";
    EXPECT_TRUE(uitesthooks::Alerts().empty());

    // Without core texts the customer's run uses the plain call; without targets nothing goes.
    service->calls.clear();
    service->failOnCall = 0;
    options.updateCoreText = 0;
    ExpectStatistics();
    EXPECT_EQ(run.Synchronize(documents, 11, targets, 110, options, 1, users, groups), 0);
    ASSERT_EQ(service->calls.size(), 3u);
    EXPECT_EQ(service->calls[0].operation, "synchronize");
    service->calls.clear();
    // An empty target list is no error: the run returns 0, sends nothing and needs no statistics
    // step.
    EXPECT_EQ(run.Synchronize(documents, 11, ZTKeyArr(), 110, options, 1, users, groups), 0);
    EXPECT_TRUE(service->calls.empty());

    // Options that write files need the file server's password, which a plain line may not
    // carry: nothing is sent, and the error names the file server.
    options.addMissingDocuments = 1;
    EXPECT_EQ(run.Synchronize(documents, 11, targets, 110, options, 1, users, groups), ZTErr::ZTSOAP_WEBSERVICE_CONFIG);
    EXPECT_TRUE(service->calls.empty());
    ZTString detail;
    ASSERT_NE(SubErrHand::GetInstance(), nullptr);
    // The return value 1 says that a text is stored for this code. The text has to hold the
    // address with the scheme that was added to the bare host.
    ASSERT_EQ(SubErrHand::GetInstance()->GetErrorText(ZTErr::ZTSOAP_WEBSERVICE_CONFIG, detail), 1);
    EXPECT_NE(std::string(detail.GetText()).find("http://files.example"), std::string::npos) << detail.GetText();
    // files is a local of this test, while the app belongs to the fixture and lives longer.
    app.files = nullptr;
}

// The palette's run: the dialog first; after OK the prices always go along, and with the
// equivalences disbanded only the document switches; Cancel sends nothing.
TEST_F(DocumentSynchronizerTest, ThePalettesRunSendsWhatTheDialogChoseWithPricesOrOnlyTheDocumentSwitches) {
    ZTKeyArr offered;
    ASSERT_EQ(offered.Add(100), 0);
    ASSERT_EQ(offered.Add(101), 0);
    LBArray2 plans;
    DocSynchRequest request;
    // The request only points to the lists, so offered, plans and documents have to live until the
    // run is over.
    request.targets = &offered;
    request.workPlans = &plans;
    request.workflowRight = 1;
    request.projectFlags = 3;
    request.equivalences = 1;
    request.documents = &documents;
    request.project = 10;
    request.source = 110;
    // The same clicks run twice and only the disband switch differs, so the change in the prices
    // comes from that switch.
    for (const bool disband : {false, true}) {
        service->calls.clear();
        // Three dialogs open in each pass and the steps are queued in that order: the settings,
        // the target list, the statistics. The target list opens from the button click inside this
        // step, so the second step runs before this one is finished.
        ui.Step([disband](IWindow *window) {
            hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 0);
            uidialoghost::Click(window, view_pal_doc_synch_config::kButton);
            hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 1);
            uidialoghost::Click(window, view_pal_doc_synch_general::kUpdateDocuments);
            uidialoghost::Click(window, view_pal_doc_synch_general::kCreateElements);
            if (disband)
                uidialoghost::Click(window, view_pal_doc_synch_general::kDisbandDocumentEquivalences);
            uidialoghost::Click(window, uitesthooks::kOk);
        });
        ui.Step([](IWindow *window) {
            selectionuser::Screen screen(window, {view_dlg_select::kList});
            // Row 1 is the second target offered, so 101 is the only variant in the calls.
            screen.ClickRow(view_dlg_select::kList, 1);
            uidialoghost::Click(window, uitesthooks::kOk);
        });
        ExpectStatistics();
        int32_t confirmed = 0;
        EXPECT_EQ(RunDocumentSynchronization(app, request, confirmed), 0) << log.All();
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
        ASSERT_EQ(service->calls.size(), 3u) << disband;
        EXPECT_EQ(service->calls[0].variants, std::vector<int32_t>{101});
        // Nobody clicks a price switch. The run adds the prices itself, except when the
        // equivalences are disbanded.
        EXPECT_EQ(service->calls[0].addMissingPrices, disband ? 0 : 1) << disband;
    }
    synchronizeData options;
    options.addMissingElements = 1;
    options.updateExistingDocuments = 1;
    options.decompressDocuments = 1;
    options.abpkeyi = 5;
    // The same rule without the dialog. With decompressDocuments set, the element switch and the
    // work plan are cleared, the document switch stays, and the price switch that was off is not
    // turned on.
    PrepareSynchOptions(options);
    EXPECT_EQ(options.addMissingElements, 0);
    EXPECT_EQ(options.abpkeyi, 0);
    EXPECT_EQ(options.updateExistingDocuments, 1);
    EXPECT_EQ(options.updateExistingPrices, 0);

    service->calls.clear();
    ui.Step([](IWindow *window) { uidialoghost::Click(window, uitesthooks::kCancel); });
    // Starts at 1, so the 0 checked below has to be written by the run itself.
    int32_t confirmed = 1;
    // Cancel is not an error: the call returns 0 and only confirmed tells that nothing was done.
    EXPECT_EQ(RunDocumentSynchronization(app, request, confirmed), 0);
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(service->calls.empty());
}

// Two documents into two variants from the palette's run: both targets chosen, a stored
// configuration with its work plan, time plan and assignments taken and then changed (general
// switches with a dependent one, a status and dates on the workflow tab), saved under a new name;
// OK sends one request per document with that options row, both targets, the users and the
// workgroup and no password over plain HTTP; the statistics count both documents. The saved row
// reads back into the settings that were sent.
TEST_F(DocumentSynchronizerTest, TwoDocumentsGoIntoTwoVariantsWithTheWorkflowAndTheSavedConfiguration) {
    // The stored configuration below names these rows by key: time plan 701, which belongs to work
    // plan 5, and workgroup 17.
    Sql("INSERT INTO zpl (zplkeyi, zplabpkeyi, zplbezc) VALUES (701, 5, 'Weekly');"
        "INSERT INTO agr (agrkeyi, agradrkeyi, agrcltkeyi, agrbezc, agrflgi) VALUES (17, 0, 0, 'Satz', 0);");
    // The text is stored as bytes with a zero byte at the end, the form in which the
    // configurations are saved. In the assignments a leading 0 marks a user name, and a bare
    // number is a workgroup.
    Sql("INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (9102, 'dialogConfig', "
        "'assigned', 'EDITOR', 'SynchronizeSettingsDialog', CAST('<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<propertyConfig>"
        "<property><name><![CDATA[19=abpkeyi]]></name><value><![CDATA[5]]></value></property>"
        "<property><name><![CDATA[20=zplkeyi]]></name><value><![CDATA[701]]></value></property>"
        "<property><name><![CDATA[OBJ_USER_ASSIGNMENTS]]></name><value><![CDATA[0Ruzad;0Dive;17]]></value>"
        "</property></propertyConfig>' AS BLOB) || x'00')");
    shippedtexts::ShippedMessages labels(3, 30005);
    ASSERT_EQ(labels.loaded, 0);
    FileManagerParam param;
    param.hostUrl = ZTString("files.example");
    param.userName = ZTString("EDITOR");
    param.password = ZTString("s3cret");
    FilesWithLogin files(param);
    app.files = &files;
    ZTKeyArr offered, two;
    ASSERT_EQ(offered.Add(100), 0);
    ASSERT_EQ(offered.Add(101), 0);
    ASSERT_EQ(two.Add(1100), 0);
    ASSERT_EQ(two.Add(1101), 0);
    LBArray2 plans;
    // Key 5 is both the plan of the request and the plan named in the stored configuration.
    ASSERT_EQ(plans.Add(ZTWString(u"Flyer proofing"), 5), 0);
    DocSynchRequest request;
    request.targets = &offered;
    request.workPlans = &plans;
    request.workPlan = 5;
    request.statusRight = 1;
    request.workflowRight = 1;
    request.projectFlags = 3;
    request.documents = &two;
    request.project = 10;
    request.source = 110;
    std::u16string assignments, targetsShown;
    bool groupsFollow = false, saveAfterChange = false;
    // Clicks that open another dialog are answered by the steps queued after this one: first the
    // target list, then the prompt for the name, and last the statistics once OK has been pressed.
    ui.Step([&](IWindow *window) {
        hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 0);
        uidialoghost::Click(window, view_pal_doc_synch_config::kButton);
        targetsShown = uidialoghost::TextOf(window, view_pal_doc_synch_config::kTargets);
        // "User defined setting", "-", "assigned".
        hostsim::user::Choose(window, view_pal_doc_synch_config::kNamePopup, 2);
        // The switches change only after the stored configuration is chosen, so they are laid over
        // its values and do not get replaced by them.
        hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 1);
        uidialoghost::Click(window, view_pal_doc_synch_general::kUpdateDocuments);
        uidialoghost::Click(window, view_pal_doc_synch_general::kCreateElements);
        uidialoghost::Click(window, view_pal_doc_synch_general::kCopyGroupAssignments);
        // Read after the switches above were clicked, since whether this one is enabled depends on
        // another switch.
        groupsFollow = uidialoghost::Enabled(window, view_pal_doc_synch_general::kCopyGroupAssignments);
        hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 2);
        // Read before anything on this tab is changed, so the text shows the assignments taken
        // from the stored configuration.
        assignments = uidialoghost::TextOf(window, view_pal_doc_synch_workflow::kUserAssignmentsEdit);
        // "<none>", then the plan's statuses by number.
        hostsim::user::Choose(window, view_pal_doc_synch_workflow::kDocumentStatusPopup, 1);
        hostsim::user::Type(window, view_pal_doc_synch_workflow::kStartDateEdit, u"05.03.2027");
        hostsim::user::Type(window, view_pal_doc_synch_workflow::kDueDateEdit, u"19.03.2027");
        hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 0);
        // Has to be read before the click, because saving can change the state of the button.
        saveAfterChange = uidialoghost::Enabled(window, view_pal_doc_synch_config::kSave);
        uidialoghost::Click(window, view_pal_doc_synch_config::kSave);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ui.Step([](IWindow *window) {
        selectionuser::Screen screen(window, {view_dlg_select::kList});
        // A plain click and a click with Ctrl select both rows, which gives the variants 100 and
        // 101.
        screen.ClickRow(view_dlg_select::kList, 0);
        screen.CtrlClickRow(view_dlg_select::kList, 1);
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ui.Step([](IWindow *window) {
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"autumn");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    ExpectStatistics();
    int32_t confirmed = 0;
    EXPECT_EQ(RunDocumentSynchronization(app, request, confirmed), 0) << log.All();
    // Put back before the first ASSERT after the run, so that a check that leaves the test early
    // cannot leave the app with a pointer to the local files.
    app.files = nullptr;
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    EXPECT_EQ(targetsShown, u"Base,North");
    // Stored as Ruzad, Dive and 17: the users appear in alphabetical order, and the workgroup
    // follows under its name. The calls carry the users in the same order.
    EXPECT_EQ(assignments, u"Dive, Ruzad, Satz");
    EXPECT_TRUE(groupsFollow) << "the group switch follows its master";
    EXPECT_TRUE(saveAfterChange) << "a changed stored configuration is the user's setting again";
    ASSERT_EQ(service->calls.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const SyncRecorder::Call &call = service->calls[i];
        EXPECT_EQ(call.documents, std::vector<int32_t>{1100 + static_cast<int32_t>(i)});
        EXPECT_EQ(call.variants, (std::vector<int32_t>{100, 101}));
        EXPECT_EQ(call.url, "http://files.example");
        EXPECT_EQ(call.password, "") << "no password over plain HTTP";
        EXPECT_EQ(call.options.updateExistingDocuments, 1);
        EXPECT_EQ(call.options.addMissingElements, 1);
        EXPECT_EQ(call.options.updateGroupAssignments, 1);
        // The two price switches were not clicked in the dialog; the run turned them on.
        EXPECT_EQ(call.options.addMissingPrices, 1);
        EXPECT_EQ(call.options.updateExistingPrices, 1);
        // The work plan and the time plan come from the stored configuration, while the status and
        // the dates were entered in the dialog. The request has to carry both sets together.
        EXPECT_EQ(call.options.abpkeyi, 5);
        EXPECT_EQ(call.options.zplkeyi, 701);
        EXPECT_EQ(call.options.stakeys, 51);
        ZTString start, due;
        EXPECT_EQ(call.options.startDate.Format(start, "%d.%m.%Y"), 0);
        EXPECT_EQ(call.options.endDate.Format(due, "%d.%m.%Y"), 0);
        EXPECT_EQ(std::string(start.GetText()) + " " + due.GetText(), "05.03.2027 19.03.2027");
        EXPECT_EQ(call.users, (std::vector<std::string>{"Dive", "Ruzad"}));
        EXPECT_EQ(call.groups, std::vector<int32_t>{17});
    }
    // Two documents, each copied with three components, and a price updated with each.
    EXPECT_EQ(shown, (std::vector<std::u16string>{u"0", u"0", u"6", u"0", u"0", u"0", u"0", u"2", u"0", u"0", u"2",
                                                  u"0", u"0"}));

    // The saved configuration, read back, holds what was sent but the prices the run adds.
    const std::string key = Text("SELECT xcgkeyi FROM xcg WHERE xcgbezc = 'autumn' AND xcgusrc = 'EDITOR' AND "
                                 "xcgobjc = 'SynchronizeSettingsDialog'");
    ASSERT_NE(key, "");
    // The column holds bytes, so both sides are compared as hex text. The new row lists the users
    // in the sorted order, not in the order of the configuration it was made from.
    EXPECT_EQ(Text("SELECT hex(xcgxmlb) LIKE '%' || hex('OBJ_USER_ASSIGNMENTS]]></name><value><![CDATA[0Dive;0Ruzad;17]"
                   "]></value>') || '%' FROM xcg WHERE xcgkeyi = " + key),
              "1");
    // A new set that has read nothing yet, so the values come from the stored row and not from
    // what the dialog kept in memory.
    DocumentSynchConfigList stored(factory);
    synchronizeData back;
    ZTObjArr users, groups;
    ASSERT_EQ(stored.LoadData(std::stoi(key), back, users, groups), 0);
    synchronizeData sent;
    ASSERT_EQ(sent = service->calls[0].options, 0);
    // The run added the prices after the configuration was saved, so these two switches are
    // levelled before the comparison; every other difference still shows.
    sent.addMissingPrices = back.addMissingPrices;
    sent.updateExistingPrices = back.updateExistingPrices;
    ZTWString sentText, backText;
    // Comparing the written texts covers all written options at once. Both texts get the same
    // users and groups, so the assignments are checked separately below.
    ASSERT_EQ(DocumentSynchConfigList::WriteXml(sent, users, groups, sentText), 0);
    ASSERT_EQ(DocumentSynchConfigList::WriteXml(back, users, groups, backText), 0);
    EXPECT_EQ(Utf8(backText), Utf8(sentText));
    ASSERT_EQ(users.GetCount(), 2);
    ASSERT_EQ(groups.GetCount(), 1);
    EXPECT_EQ(static_cast<const agrKeyObj *>(groups.GetAt(0))->agrkeyi, 17);
}

} // namespace document_synchronizer_test
