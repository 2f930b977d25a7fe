// The steps of one automation job on a copy of the demo database: the fetch and claim of a queue
// row (also against a second automaton), the rules by which a failed job is released, locked or
// deleted, the end of a completed job, and the routing of the later steps' messages.
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/contracts/DocParam.h"
#include "app/contracts/IModAutomatOldUI.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModZereder.h"
#include "app/core/FileMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTCodePage.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxSaveDirty.h"
// The save job.
#include "host/values/records/DokSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxBoxScanerHost.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/impl/IDocumentMgr.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/sql/VeskNGErrors.h"
// The output file name.
#include "app/contracts/IModField.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/pagData.h"
#include "tests/support/AutomatOldUIModuleDouble.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/TestText.h"
#include "managers/impl/IWebServiceConnectMgr.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "modules/automation/ModAutomatMsgEventReceiverOld.h"
#include "modules/automation/ModAutomatOld.h"
#include "platform/sys/Clock.h"
#include "platform/sys/FileSystem.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZerederModuleDouble.h"
#include "tests/support/CompModuleDouble.h"
#include "app/contracts/DocComponent.h"
#include "app/core/CompCommandSeam.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"

#include "tests/modules/automation/AutomatTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mod_automat_old_jobs_test {

using automattest::CountingAutomat;
using automattest::LiveSession;
using automattest::Utf8;

namespace fs = std::filesystem;

class JobApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t GetAutomationMode() override { return 1; }
    AppErrHand *GetErrorHandler() override { return errors; }
    int32_t GetPlaceholderTrace() override { return placeholderTrace; }
    IxNotify *GetProgressNotifier() override { return notifier; }
    DataModelFactory *factory = nullptr;
    AppErrHand *errors = nullptr;
    IxNotify *notifier = nullptr;
    int32_t placeholderTrace = 0;
};

class ModAutomatOldJobsTest : public automattest::AutomatModulesTest<JobApp> {
protected:
    ModAutomatOldJobsTest() : AutomatModulesTest("vesk-automat-jobs") {}
    void SetUp() override {
        AutomatModulesTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWebServiceConnectMgr::kInterfaceId, new LiveSession), 0);
        psys::SetTickMillisecondsOverride(100000);
        automat = new CountingAutomat; // the module manager owns it
        automat->SetApp(&app);
        automat->GetSettings().Name = u"Auto-1";
        automat->_bRunning = automat->_bCycleActive = 1;
        Sql("DELETE FROM aqu");
        ASSERT_EQ(automat->OpenLogFile(), 0);
    }
    struct Row {
        int32_t key;
        int16_t type;
        int16_t tries = 3;
        int32_t flags = 0;
        int32_t settings = 0;
        const char *worker = nullptr;
        int16_t stopped = 0;
    };
    void Queue(const Row &row) {
        Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, "
            "aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci) "
            "VALUES (" +
            std::to_string(row.key) + ", " + std::to_string(row.settings) + ", " + std::to_string(row.type) + ", " +
            (row.worker ? "'" + std::string(row.worker) + "'" : std::string("NULL")) + ", " +
            std::to_string(row.tries) + ", '2020-01-01 08:00:00', " + std::to_string(row.stopped) +
            ", NULL, 1001, 100, 0, 0, 0, 0, 'EDITOR', '', '', " + std::to_string(row.flags) + ", 0, 0)");
    }
    // The queue row as the automaton holds it while it works on it.
    void MakeCurrent(const Row &row) {
        Queue(row);
        automat->_aCurrJob.Clear();
        automat->_aCurrJob.aqukeyi = row.key;
        automat->_aCurrJob.aqujobs = row.type;
        automat->_aCurrJob.aqutrys = row.tries;
        automat->_aCurrJob.aquflgi = row.flags;
        automat->_aCurrJob.aquwrkc = u"Auto-1";
        automat->_aCurrJob.aqulf1i = 1001;
        automat->_aCurrJob.aqulf2i = 100;
        automat->_aCurrJob.aqutf1c = u"EDITOR";
        automat->_bBusy = 1;
    }
    std::string Column(int32_t key, const char *column) {
        return Text("SELECT " + std::string(column) + " FROM aqu WHERE aqukeyi = " + std::to_string(key));
    }
    std::vector<int32_t> Keys() const {
        std::vector<int32_t> keys;
        for (int32_t i = 0; i < automat->_aJobKeys.GetCount(); ++i)
            keys.push_back(automat->_aJobKeys.GetAt(i));
        return keys;
    }
    void SetKeys(std::initializer_list<int32_t> keys) {
        automat->_aJobKeys.FreeBlock();
        for (int32_t key : keys)
            ASSERT_EQ(automat->_aJobKeys.Add(key), 0);
    }
    std::vector<int32_t> Queued() const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < messages->GetQueuedCount(); ++i)
            ids.push_back(messages->GetQueuedId(i));
        return ids;
    }
    void DropQueued() {
        while (messages->GetQueuedCount())
            messages->RemoveQueued(messages->GetQueuedId(0));
    }
    std::string Logged() { return automattest::LoggedUnder(folder.Local("data")); }
    std::string MessageOf(int32_t code) {
        ZTString text;
        ZTDiscard(errors->GetMessage(code, text, nullptr), "always made");
        // As the database and the log hold it.
        return Utf8(ZTStringToWide(text, 0));
    }

    CountingAutomat *automat = nullptr;
};

// A lock error uses a try as well: a lock never given up stops its job after its tries, and a
// saving job whose upload the file server did not take is released as a retry type is.
TEST_F(ModAutomatOldJobsTest, AFailedJobIsReleasedOrLockedByItsRules) {
    struct Case {
        const char *name;
        int16_t type, tries;
        int32_t code;
        // expected: the row's tries, stopped flag, repeat bit and worker
        int16_t tries_after, stopped;
        int32_t repeat;
        const char *worker;
    } cases[] = {
        {"no retry type: locked, a try used", 10, 3, 0x100003, 2, 1, 0, "Auto-1"},
        {"retry type with tries left: released", 3, 3, 0x100003, 2, 0, 8, ""},
        {"retry type, last try used: locked", 4, 1, 0x100003, 0, 1, 0, "Auto-1"},
        {"lock error: released, a try used", 10, 2, 0x100011, 1, 0, 8, ""},
        {"file open for writing is a lock error, its last try used: locked", 12, 1, 0x70012, 0, 1, 0, "Auto-1"},
        {"lock error with no tries left: locked", 10, 0, 0xF001A, 0, 1, 0, "Auto-1"},
        {"a variant in use, no tries left: locked", 11, 0, 0x10003A, 0, 1, 0, "Auto-1"},
        {"a save the file server did not take: released", 21, 3, 0xF0022, 2, 0, 8, ""},
        {"a file not stored by a job that saves nothing: locked", 10, 3, 0xF0022, 2, 1, 0, "Auto-1"},
    };
    int32_t key = 9300;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        SetKeys({key, 9999});
        MakeCurrent({key, c.type, c.tries, 0, 0, "Auto-1"});
        DropQueued();
        int32_t code = c.code;
        automat->FinishJob(code);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(automat->_bBusy, 0);
        EXPECT_EQ(Column(key, "aqutrys"), std::to_string(c.tries_after));
        EXPECT_EQ(Column(key, "aquspes"), std::to_string(c.stopped));
        EXPECT_EQ(Column(key, "aquflgi & 8"), std::to_string(c.repeat));
        EXPECT_EQ(Column(key, "COALESCE(aquwrkc, '')"), c.worker);
        EXPECT_EQ(Column(key, "aquerrc"), MessageOf(c.code));
        EXPECT_NE(Column(key, "aqunxtd"), "2020-01-01 08:00:00") << "the next attempt is dated now";
        // More jobs wait and no document was open: the next one is fetched, not this one again.
        EXPECT_EQ(Queued(), std::vector<int32_t>{1088});
        EXPECT_EQ(Keys(), std::vector<int32_t>{9999});
    }
    EXPECT_NE(Logged().find(" Error: " + MessageOf(0x100003) + "\r\n"), std::string::npos);
}

TEST_F(ModAutomatOldJobsTest, ALongErrorTextKeepsItsEndBehindThreeDots) {
    std::string detail;
    for (int32_t i = 0; detail.size() < 2500; ++i)
        detail += std::to_string(i % 10);
    SetKeys({9401});
    MakeCurrent({9401, 10});
    errors->SetErrorText(ZTString(detail.c_str()), 0x100003);
    int32_t code = 0x100003;
    automat->FinishJob(code);
    const std::string stored = Column(9401, "aquerrc");
    ASSERT_EQ(stored.size(), 2000u);
    EXPECT_EQ(stored.substr(0, 3), "...");
    EXPECT_EQ(stored.substr(3), detail.substr(detail.size() - 1997));
    // The last job of the package: the cycle ends.
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(automat->_bCycleActive, 0);
    EXPECT_NE(Logged().find(" The jobs are done\r\n"), std::string::npos);
}

TEST_F(ModAutomatOldJobsTest, TheFetchClaimsTheRowAndASecondAutomatonIsRefusedWithTheFirstOnesName) {
    Queue({9501, 10});
    SetKeys({9501});
    automat->FetchNextJob();
    EXPECT_EQ(Column(9501, "aquwrkc"), "Auto-1");
    EXPECT_EQ(automat->_bBusy, 1);
    EXPECT_EQ(automat->_aCurrJob.aqukeyi, 9501);
    EXPECT_EQ(automat->_nDocCount, 1);
    EXPECT_EQ(Queued(), std::vector<int32_t>{1089}) << "a document job opens its document next";
    EXPECT_EQ(Keys(), std::vector<int32_t>{9501}) << "the job stays first until it ends";
    EXPECT_NE(Logged().find(" Start Job 9501\r\n"), std::string::npos) << Logged();

    // Another automaton with the same key in its package.
    DropQueued();
    automat->GetSettings().Name = u"Auto-2";
    automat->_bBusy = 0;
    automat->_nDocCount = automat->_nDocDone = 0;
    automat->FetchNextJob();
    EXPECT_EQ(Column(9501, "aquwrkc"), "Auto-1");
    EXPECT_EQ(automat->_bBusy, 0);
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(Queued(), std::vector<int32_t>{1088});
    EXPECT_NE(Logged().find(" The job 9501 is in work by the Automat Auto-1\r\n"), std::string::npos) << Logged();
}

TEST_F(ModAutomatOldJobsTest, RowsDeletedOrLockedMeanwhileAreSkipped) {
    Queue({9602, 10, 3, 0, 0, nullptr, 1});
    SetKeys({9601, 9602});
    automat->FetchNextJob();
    EXPECT_EQ(Keys(), std::vector<int32_t>{9602});
    EXPECT_EQ(Queued(), std::vector<int32_t>{1088});
    DropQueued();
    automat->FetchNextJob();
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(Column(9602, "COALESCE(aquwrkc, '')"), "") << "a locked row is not claimed";
    const std::string logged = Logged();
    EXPECT_NE(logged.find(" The job 9601 has been deleted in the meantime\r\n"), std::string::npos) << logged;
    EXPECT_NE(logged.find(" The job 9602 is locked\r\n"), std::string::npos) << logged;
}

TEST_F(ModAutomatOldJobsTest, SettingsThatAreGoneEndTheJobWithTheirCode) {
    Queue({9701, 10, 3, 0, 987654});
    SetKeys({9701});
    automat->FetchNextJob();
    EXPECT_EQ(Column(9701, "aquspes"), "1");
    EXPECT_EQ(Column(9701, "aquerrc"), MessageOf(0x100009));
    EXPECT_TRUE(Queued().empty()) << "nothing opens for a job whose settings are gone";
    EXPECT_NE(Logged().find(" Job setting not found\r\n"), std::string::npos) << Logged();
}

TEST_F(ModAutomatOldJobsTest, AJobOfATypeWithoutOutputStepEndsUnknownAndLocked) {
    Queue({9801, 5});
    SetKeys({9801});
    automat->FetchNextJob();
    ASSERT_EQ(Queued(), std::vector<int32_t>{1089});
    DropQueued();
    automat->OpenDoc();
    EXPECT_EQ(Column(9801, "aquspes"), "1");
    EXPECT_EQ(Column(9801, "aqutrys"), "2");
    EXPECT_EQ(Column(9801, "aquerrc"), MessageOf(0x100003));
    EXPECT_EQ(Logged().find(" Open document"), std::string::npos) << "a type that opens no document: " << Logged();
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(automat->_bCycleActive, 0);
}

TEST_F(ModAutomatOldJobsTest, ASuccessfulRunDeletesTheRowAlsoWithTheRepeatBitOfAnEarlierRelease) {
    struct Case {
        const char *name;
        int16_t type;
    } cases[] = {{"element job", 3}, {"text job", 4}, {"element PDF", 9}, {"variants report", 13}, {"collect", 36}};
    int32_t key = 9900;
    int32_t executed = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        SetKeys({key, 9999});
        MakeCurrent({key, c.type, 2, 0x8 | 0x1, 0, "Auto-1"});
        DropQueued();
        automat->CompleteJob();
        ++executed;
        EXPECT_EQ(Column(key, "COUNT(*)"), "0") << "not put back into the queue";
        EXPECT_EQ(Keys(), std::vector<int32_t>{9999}) << "so it is not fetched again";
        EXPECT_EQ(automat->_nJobsExecuted, executed);
        EXPECT_NE(Logged().find("----- " + std::to_string(executed) + " jobs executed\r\n"), std::string::npos);
    }
    // The last job ends the cycle.
    SetKeys({9950});
    MakeCurrent({9950, 3, 2, 0x8});
    automat->CompleteJob();
    EXPECT_TRUE(Keys().empty());
    EXPECT_EQ(automat->_bCycleActive, 0);
    EXPECT_EQ(automat->_bStartRequest, 1);
}

TEST_F(ModAutomatOldJobsTest, UnfinishedMediaJobsSendTheJobBackIntoTheQueue) {
    SetKeys({9961, 9999});
    MakeCurrent({9961, 32, 3, 0});
    automat->_aCurrJob.aqulf6i = 2;
    automat->_nOpenMediaJobs = 3;
    automat->CompleteJob();
    EXPECT_EQ(Column(9961, "aquspes"), "0");
    EXPECT_EQ(Column(9961, "COALESCE(aquwrkc, '')"), "");
    EXPECT_EQ(Keys(), std::vector<int32_t>{9999});
    EXPECT_EQ(automat->_nJobsExecuted, 0);
    const std::string logged = Logged();
    EXPECT_NE(logged.find(" There are 3 unfinished media job(s) for this document."), std::string::npos) << logged;
    EXPECT_NE(logged.find(" The job is submitted again."), std::string::npos) << logged;
}

TEST_F(ModAutomatOldJobsTest, TheLaterStepsFollowTheirMessages) {
    auto *receiver = new ModAutomatMsgEventReceiverOld(*automat, &app); // the manager owns it
    IxStorageReader none(nullptr);
    // The delay over, the execute step runs: no document is open, so the job fails.
    SetKeys({9971, 9999});
    MakeCurrent({9971, 10});
    automat->GetSettings().JobDelay = 0;
    receiver->_nJobDelayStart = 0;
    EXPECT_EQ(receiver->OnMessage(1093, none), 0);
    EXPECT_EQ(Column(9971, "aquerrc"), MessageOf(0x100002));
    EXPECT_EQ(Queued(), std::vector<int32_t>{1088});
    DropQueued();

    // The end of an output step that ran on its own carries its code in the key slot.
    SetKeys({9972, 9999});
    MakeCurrent({9972, 36});
    ZTBuffer buffer;
    {
        IxStorageWriter writer(&buffer);
        KeyMessage message(1098, 0x100003);
        ASSERT_EQ(writer.Write(message), 0);
    }
    IxStorageReader withCode(&buffer);
    EXPECT_EQ(receiver->OnMessage(1098, withCode), 0);
    EXPECT_EQ(Column(9972, "aquerrc"), MessageOf(0x100003));
    EXPECT_EQ(automat->_bBusy, 0);
    DropQueued();

    // A saving job is completed once the documents module reports its saved file.
    SetKeys({9973, 9999});
    MakeCurrent({9973, 21});
    automat->_nJobResult = 0;
    EXPECT_EQ(receiver->OnMessage(1106, none), 0);
    EXPECT_EQ(Column(9973, "COUNT(*)"), "0");
    // Not for a job of another type.
    SetKeys({9974, 9999});
    MakeCurrent({9974, 10});
    EXPECT_EQ(receiver->OnMessage(1105, none), 0);
    EXPECT_EQ(Column(9974, "COUNT(*)"), "1");

    // An upload reports the saved file twice, 1105 as it goes and 1106 once it is stored: the job
    // is complete, counted and logged at the first report, and a report of another file leaves it.
    auto fileReport = [](int32_t id, int32_t file) {
        auto buffer = std::make_unique<ZTBuffer>();
        IxStorageWriter writer(buffer.get());
        FileMessage message(id, file, ZTWString(u"/tmp/flyer.indd"), 2);
        EXPECT_EQ(writer.Write(message), 0);
        return buffer;
    };
    SetKeys({9975, 9976, 9999});
    Queue({9976, 21});
    MakeCurrent({9975, 21});
    automat->_nJobResult = 0;
    automat->_aCurrDocParam._nDvfKey = 610;
    const int32_t executed = automat->_nJobsExecuted;
    auto other = fileReport(1105, 611);
    IxStorageReader otherReader(other.get());
    EXPECT_EQ(receiver->OnMessage(1105, otherReader), 0);
    EXPECT_EQ(Column(9975, "COUNT(*)"), "1") << "another file's report";
    for (int32_t id : {1105, 1106}) {
        auto own = fileReport(id, 610);
        IxStorageReader ownReader(own.get());
        EXPECT_EQ(receiver->OnMessage(id, ownReader), 0);
    }
    EXPECT_EQ(Column(9975, "COUNT(*)"), "0");
    EXPECT_EQ(Column(9976, "COUNT(*)"), "1") << "the next row is not taken for the second report";
    EXPECT_EQ(automat->_nJobsExecuted, executed + 1);
    const std::string line = "----- " + std::to_string(executed + 1) + " jobs executed";
    const std::string logged = Logged();
    EXPECT_NE(logged.find(line), std::string::npos) << logged;
    EXPECT_EQ(logged.find("----- " + std::to_string(executed + 2) + " jobs executed"), std::string::npos) << logged;
    DropQueued();

    // The close pauses for the setting's seconds, counted here instead of slept.
    automat->GetSettings().SleepBetweenJobs = 5;
    EXPECT_EQ(receiver->OnMessage(1094, none), 0);
    EXPECT_EQ(automat->sleeps, std::vector<int32_t>{5});
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// One open host document; its closes are counted.
inline int32_t g_closes = 0;
IxDocumentsFacadeHost OneOpenDocument() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetDocCount = [] { return 1; };
    host.IxDocUtils_ScheduleCommand = [](const IxUIDRef &) {
        ++g_closes;
        return 0;
    };
    return host;
}

// The component-area module with the answer the test gives.
class AreasModule : public ModVeskLayoutBase, public testsupport::ZerederModuleDouble {
public:
    AreasModule() : ModVeskLayoutBase(1035) {}
    int32_t IsZerederEnabled() const override { return 1; }
    int32_t ZerederDocument(const IxUIDRef &) override {
        ++calls;
        return result;
    }
    int32_t result = 0;
    int32_t calls = 0;
};

TEST_F(ModAutomatOldJobsTest, ComponentAreasAreLoggedAsCalculatedWhateverTheResultAndAFailureAfterIt) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    auto *areas = new AreasModule; // the module manager owns it
    struct Case {
        const char *name;
        int32_t result;
    } cases[] = {{"calculated", 0}, {"failed", 0x70019}, {"a web-service call failed", 0x700C6}};
    int32_t key = 9980;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        g_closes = 0;
        areas->result = c.result;
        SetKeys({key, 9999});
        MakeCurrent({key, 10});
        automat->_aCurrDoc = IxUIDRef(7, 1);
        DropQueued();
        const std::string before = Logged();
        automat->ExecuteJob();
        const std::string added = Logged().substr(before.size());
        EXPECT_EQ(automat->_nJobResult, c.result);
        if (c.result == 0) {
            EXPECT_NE(added.find("  Component areas are calculated\r\n"), std::string::npos) << added;
            EXPECT_EQ(Queued(), std::vector<int32_t>{1094}) << "the close follows";
            EXPECT_EQ(Column(key, "aquspes"), "0");
        } else {
            // The step's line comes whatever the result, and the failure's line after it.
            const size_t step = added.find("  Component areas are calculated\r\n");
            EXPECT_NE(step, std::string::npos) << added;
            EXPECT_NE(added.find(" Error: " + MessageOf(c.result) + "\r\n", step), std::string::npos) << added;
            EXPECT_EQ(Column(key, "aquspes"), "1");
            EXPECT_EQ(g_closes, 1) << "the failed job's document is closed";
            EXPECT_TRUE(Queued().empty()) << "the close's message 8 brings the next fetch";
        }
        // Only a failed web-service call starts the reconnect.
        EXPECT_EQ(automat->_bReconnecting, c.result == 0x700C6 ? 1 : 0);
    }
    EXPECT_EQ(areas->calls, 3);
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

inline int32_t g_modified = 0, g_reads = 0, g_sets = 0;
IxDocumentsFacadeHost DirtyDocument() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_IsModified = [](const IxUIDRef &) {
        ++g_reads;
        return g_modified;
    };
    host.IxDocUtils_SetModified = [](const IxUIDRef &, int32_t flag) {
        ++g_sets;
        g_modified = flag;
    };
    return host;
}

TEST(IxSaveDirtyTest, TheScopePutsTheModifiedFlagBackOnlyWhenItChanged) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, DirtyDocument);
    struct Case {
        const char *name;
        int32_t active, before, inside;
        int32_t after, sets;
    } cases[] = {
        {"marked as changed inside: cleared again", 1, 0, 1, 0, 1},
        {"cleared inside: marked again", 1, 1, 0, 1, 1},
        {"unchanged: left alone", 1, 1, 1, 1, 0},
        {"inactive: nothing read, nothing restored", 0, 0, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_modified = c.before;
        g_reads = g_sets = 0;
        {
            IxSaveDirty scope(IxUIDRef(7, 1), c.active);
            g_modified = c.inside;
        }
        EXPECT_EQ(g_modified, c.after);
        EXPECT_EQ(g_sets, c.sets);
        if (!c.active) {
            EXPECT_EQ(g_reads, 0);
        }
    }
    // Restore may be called early; the end of the scope then finds nothing to put back.
    g_modified = 0;
    g_sets = 0;
    {
        IxSaveDirty scope(IxUIDRef(7, 1), 1);
        g_modified = 1;
        scope.Restore();
        EXPECT_EQ(g_modified, 0);
    }
    EXPECT_EQ(g_sets, 1);
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// The documents module's open: the parameters it was given, and the handle it answers.
class OpeningDocuments : public ModVeskLayoutBase, public testsupport::DokuModuleDouble {
public:
    OpeningDocuments() : ModVeskLayoutBase(IModDoku::kModuleId) {}
    int32_t OpenDocument(DocParam &param, IxUIDRef &document, ZTWPath *, int32_t readOnly) override {
        opened.push_back(param);
        keepLocks.push_back(readOnly);
        document = IxUIDRef(9, 4);
        return result;
    }
    std::vector<DocParam> opened;
    std::vector<int32_t> keepLocks;
    int32_t result = 0;
};

TEST_F(ModAutomatOldJobsTest, TheJobsDocumentParametersComeFromItsVariantAndProjectVariant) {
    struct Case {
        const char *name;
        int32_t variant, project;
        int32_t rc, dok, dvf, kat;
    } cases[] = {
        {"the autumn flyer's main variant", 63, 110, 0, 1100, 610, 11},
        {"the inside pages in the base variant", 61, 100, 0, 1001, 602, 10},
        {"a document variant without documents", 99999, 100, 0xE003D, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        aquData row;
        row.aqukeyi = 1;
        row.aqujobs = 10;
        row.aqulf1i = c.variant;
        row.aqulf2i = c.project;
        row.aqulf3i = 70;
        automat->_aCurrDocParam.Reset();
        ASSERT_EQ(automat->BuildDocParams(row), c.rc);
        if (c.rc != 0)
            continue;
        const DocParam &param = automat->_aCurrDocParam;
        EXPECT_EQ(param._nDokKey, c.dok);
        EXPECT_EQ(param._nDvfKey, c.dvf);
        EXPECT_EQ(param._nKatKey, c.kat);
        EXPECT_EQ(param._nDvaKey, c.variant);
        // No equivalence: the job's own project variant gives the layout and the content.
        EXPECT_EQ(param._nKavKey, c.project);
        EXPECT_EQ(param._nContentKavKey, c.project);
        EXPECT_EQ(param._nAquKavKey, c.project);
        EXPECT_EQ(param._nPavKey, 70);
        EXPECT_EQ(param._nJobType, 10);
    }
}

TEST_F(ModAutomatOldJobsTest, OpeningTheDocumentClearsTheRepeatBitAndWithoutDocumentsModuleTheJobEnds) {
    // Without the documents module nothing can open.
    SetKeys({9991, 9999});
    MakeCurrent({9991, 10, 3, 0x8});
    automat->_aCurrJob.aqulf1i = 63;
    automat->_aCurrJob.aqulf2i = 110;
    automat->OpenDoc();
    EXPECT_EQ(Column(9991, "aquerrc"), MessageOf(0x100002));

    auto *documents = new OpeningDocuments; // the module manager owns it
    SetKeys({9992, 9999});
    MakeCurrent({9992, 10, 3, 0x8 | 0x1});
    automat->_aCurrJob.aqulf1i = 63;
    automat->_aCurrJob.aqulf2i = 110;
    DropQueued();
    automat->OpenDoc();
    ASSERT_EQ(documents->opened.size(), 1u);
    EXPECT_EQ(documents->opened[0]._nDvfKey, 610);
    EXPECT_EQ(documents->keepLocks[0], 0);
    EXPECT_EQ(automat->_aCurrDoc, IxUIDRef(9, 4));
    EXPECT_EQ(automat->_nDocCount, 1);
    EXPECT_EQ(automat->_nDocDone, 1);
    EXPECT_EQ(Column(9992, "aquflgi"), "1") << "the repeat bit is cleared once the document is open";
    EXPECT_EQ(Column(9992, "aquspes"), "0");
    EXPECT_TRUE(Queued().empty()) << "the documents module's message 1003 brings the update";
    EXPECT_NE(Logged().find(" Open document\r\n"), std::string::npos);
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// The spring flyer's cover in a fourth project variant, "East", with neither a file nor a content
// variant of its own, on the layout of the base variant; a second document variant of the autumn
// flyer with its file; and the autumn flyer's file in a project variant of no document variant.
const char *const kMoreVariants[] = {
    "INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (11500103, 10, 0, 100, 'East')",
    "INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (1000, 100, 11500103, 0)",
    "INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (11500063, 1100, 110, "
    "'Autumn second', 0)",
    "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11500612, 11500063, 110, "
    "'', '', 1)",
    "INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (11500111, 11, 0, 110, 'North')",
    "INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (11500611, 63, 11500111, "
    "'', '', 1)",
};

// Over every project variant, each fetch of the job opens the next variant in which the spring
// flyer's cover is used: the layout's own ("Base") first, then those taking their layout from it
// ("North", "South" whose content is North's, "East"), each on the file of its content variant,
// else its own, else the layout's; the list is made once, at the first document. Once every
// variant was opened the close completes the job.
TEST_F(ModAutomatOldJobsTest, AJobOverEveryProjectVariantOpensOneVariantAFetchOnItsContentsFile) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> open(IxDocumentsFacadeSlot, OneOpenDocument);
    for (const char *sql : kMoreVariants)
        Sql(sql);
    auto *documents = new OpeningDocuments; // the module manager owns it
    SetKeys({9995, 9999});
    MakeCurrent({9995, 11});
    automat->_aCurrJob.aqulf1i = 60;
    automat->_aCurrJob.aqulf2i = 100;
    automat->_bAllProjectVariants = 1;
    automat->_nDocCount = 1;
    automat->_nDocDone = 0;
    struct Step {
        int32_t kav, content, dvf;
    } steps[] = {{100, 0, 601}, {101, 0, 600}, {102, 101, 600}, {11500103, 0, 601}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        if (i == 1)
            // Rows added after the first document do not change the job's list.
            Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (1000, 100, 11500104, 0)");
        automat->OpenDoc();
        ASSERT_EQ(documents->opened.size(), i + 1) << Logged();
        const DocParam &param = documents->opened.back();
        EXPECT_EQ(param._nKavKey, steps[i].kav);
        EXPECT_EQ(param._nAquKavKey, steps[i].kav);
        EXPECT_EQ(param._nContentKavKey, steps[i].content);
        EXPECT_EQ(param._nDvfKey, steps[i].dvf);
        EXPECT_EQ(param._nDvaKey, 60);
        EXPECT_EQ(automat->_nDocCount, 4);
        EXPECT_EQ(automat->_nDocDone, int32_t(i + 1));
        const std::string line = " Doc " + std::to_string(i + 1) + "/4: KavKey=" + std::to_string(steps[i].kav) +
                                 ", ContentKavKey=" + std::to_string(steps[i].content) + "\r\n";
        EXPECT_NE(Logged().find(line), std::string::npos) << line << Logged();
        // Every close but the last leaves the job for its next variant.
        automat->CloseDocument();
        EXPECT_EQ(Column(9995, "COUNT(*)"), i + 1 < std::size(steps) ? "1" : "0");
    }
    EXPECT_EQ(automat->_nJobsExecuted, 1);
    EXPECT_EQ(automat->_nDocCount, 0) << "the next job starts at its first document";
    EXPECT_EQ(automat->_nDocDone, 0);
}

// Over every document variant, each fetch opens the next variant of the document in the job's
// project variant that was not yet worked, on its own file; a document without any variant in it
// fails the job with 0xE003F.
TEST_F(ModAutomatOldJobsTest, AJobOverEveryDocumentVariantOpensEachVariantOnceOnItsFile) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> open(IxDocumentsFacadeSlot, OneOpenDocument);
    for (const char *sql : kMoreVariants)
        Sql(sql);
    auto *documents = new OpeningDocuments; // the module manager owns it
    SetKeys({9996, 9999});
    MakeCurrent({9996, 11});
    automat->_aCurrJob.aqulf1i = 63;
    automat->_aCurrJob.aqulf2i = 110;
    automat->_bAllDocVariants = 1;
    automat->_nDocCount = 1;
    automat->_nDocDone = 0;
    // The flyer's main layout variant, the demo's second one (its file held by the layouter) and
    // the one added here, in key order.
    const std::pair<int32_t, int32_t> expected[] = {{63, 610}, {22600064, 22600613}, {11500063, 11500612}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        automat->OpenDoc();
        ASSERT_EQ(documents->opened.size(), i + 1) << Logged();
        EXPECT_EQ(documents->opened.back()._nDvaKey, expected[i].first);
        EXPECT_EQ(documents->opened.back()._nDvfKey, expected[i].second);
        EXPECT_EQ(automat->_nDocCount, int32_t(std::size(expected)));
        EXPECT_EQ(automat->_nDocDone, int32_t(i + 1));
    }
    // A fetch after the last variant opens nothing more and ends the job as done.
    automat->OpenDoc();
    EXPECT_EQ(documents->opened.size(), std::size(expected));
    EXPECT_EQ(Column(9996, "COUNT(*)"), "0");
    EXPECT_EQ(automat->_nJobsExecuted, 1);

    // The autumn flyer has a file but no document variant in its project variant "North".
    SetKeys({9997, 9999});
    MakeCurrent({9997, 11});
    automat->_aCurrJob.aqulf1i = 63;
    automat->_aCurrJob.aqulf2i = 11500111;
    automat->_bAllDocVariants = 1;
    automat->OpenDoc();
    EXPECT_EQ(documents->opened.size(), std::size(expected));
    EXPECT_EQ(Column(9997, "aquerrc"), MessageOf(0xE003F));
}

// The store step of an image-document export (message 1095 naming the exported file): without
// the file the job ends with 0x7000D naming it, with the file but without the file server with 0xF0024; for
// a job of another type it does nothing. The close of such a job without the file server ends it
// with 0xF0024 and posts no store step.
TEST_F(ModAutomatOldJobsTest, TheStoreStepOfAnImageDocumentExportNeedsItsFileAndTheFileServer) {
    auto *receiver = new ModAutomatMsgEventReceiverOld(*automat, &app); // the manager owns it
    const std::string exported = folder.Local("exported.indd");
    std::ofstream(exported) << "layout";
    const auto shown = [](const std::string &path) {
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(path, text)) << path;
        return ZTWString(text.c_str());
    };
    struct Case {
        const char *name;
        int16_t type;
        std::string path;
        int32_t code;
    } cases[] = {
        {"the exported file is missing", 29, folder.Local("missing.indd"), 0x7000D},
        {"no file server", 29, exported, 0xF0024},
        {"another job type", 10, exported, 0},
    };
    // The message as the error list holds it before any detail is set.
    const std::string notFound = MessageOf(0x7000D);
    int32_t key = 9981;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetKeys({key, 9999});
        MakeCurrent({key, c.type, 1});
        ZTBuffer buffer;
        {
            IxStorageWriter writer(&buffer);
            FileMessage message(1095, 610, shown(c.path), 1);
            ASSERT_EQ(writer.Write(message), 0);
        }
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver->OnMessage(1095, reader), 0);
        // A missing file is named in the row's error.
        const std::string expected = !c.code             ? std::string()
                                     : c.code == 0x7000D ? notFound + " " + Utf8(shown(c.path))
                                                         : MessageOf(c.code);
        EXPECT_EQ(Column(key, "COALESCE(aquerrc, '')"), expected);
        EXPECT_EQ(automat->_nJobsExecuted, 0);
        DropQueued();
        ++key;
    }
    testsupport::ScopedSlot<IxDocumentsFacadeHost> open(IxDocumentsFacadeSlot, OneOpenDocument);
    SetKeys({key, 9999});
    MakeCurrent({key, 29, 1});
    automat->_aCurrDoc = IxUIDRef(7, 1);
    automat->_aCurrDocParam._nDvfKey = 610;
    automat->CloseDocument();
    EXPECT_EQ(Column(key, "aquerrc"), MessageOf(0xF0024));
    const std::vector<int32_t> queued = Queued();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), 1095), 0);
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// The host knows one PDF style.
IxExportHost OnePdfStyle() {
    IxExportHost host;
    host.hasPdfStyle = [](const ZTWString &name) { return name == ZTWString(u"Press quality") ? 1 : 0; };
    return host;
}

TEST_F(ModAutomatOldJobsTest, AnOutputSettingNeedsItsFolderAndItsStyle) {
    testsupport::ScopedSlot<IxExportHost> styles(IxExportHostSlot, OnePdfStyle);
    fs::create_directories(folder.Local("out"));
    const std::string existing = folder.Local("out") + "/pdf";
    struct Case {
        const char *name;
        int32_t settings;
        int16_t type;
        std::string folderText, style;
        int32_t rc;
        int32_t explained;  // the code whose text begins the explanation behind 0x100009
        std::string detail; // the end of that explanation
    } cases[] = {
        {"a folder that is missing", 1, 11, "/vesk-missing-root/out/pdf", "Press quality", 0x100009, 0x70015,
         " \"/vesk-missing-root/out/pdf\""},
        {"the folder's parent exists", 1, 11, existing, "Press quality", 0, 0, ""},
        {"no output style", 1, 11, existing, "", 0x100009, 0x100051, " \"\""},
        {"a PDF style the host does not know", 1, 11, existing, "No such style", 0x100009, 0x100051,
         " \"No such style\""},
        {"a print preset is only checked for a name", 1, 15, existing, "No such style", 0, 0, ""},
        {"no print preset", 1, 15, existing, "", 0x100009, 0x100051, " \"\""},
        {"settings of a type without output folder", 2, 11, "", "", 0, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Settings of their own for each case: the settings store keeps what it loaded once.
        int32_t key = c.settings;
        if (c.settings == 1) {
            key = 9040 + static_cast<int32_t>(&c - cases);
            Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
                "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (" +
                std::to_string(key) + ", 'Output " + std::to_string(key) + "', " + std::to_string(c.type) +
                ", '', 0, 0, 0, 0, '" + c.style + "', '" + c.folderText + "', '', '', 0, '', '')");
        }
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
        automat->_aCurrJob.Clear();
        automat->_aCurrJob.aqukeyi = 1;
        automat->_aCurrJob.aqujobs = c.type;
        automat->_aCurrJob.aqujsekeyi = key;
        EXPECT_EQ(automat->CheckJobSettings(), c.rc);
        if (c.rc == 0)
            continue;
        ZTString message, detail, explained;
        ASSERT_EQ(errors->GetMessage(c.rc, message, &detail), 0);
        ASSERT_EQ(errors->LookupText(c.explained, explained), 0);
        const std::string text = detail.GetText();
        EXPECT_EQ(text, std::string(explained.GetText()) + c.detail);
    }
}

TEST_F(ModAutomatOldJobsTest, ACertifiedDocumentJobTakesTheCertifiedSettingsByTheirName) {
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (9031, 'Certified Documents Settings', 17, '', 0, 0, 0, "
        "0, '', '', '', '', 0, '', '')");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    struct Case {
        const char *name;
        int32_t flags;
        int16_t type;
        int32_t settings;
    } cases[] = {
        {"certified: the named type-17 settings", 0x4, 17, 9031},
        {"correction without its named settings: stays type 1", 0, 1, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        aquData row;
        row.aqukeyi = 77;
        row.aqujobs = 1;
        row.aqujsekeyi = 5;
        row.aquflgi = c.flags;
        EXPECT_EQ(automat->ResolveEProofJob(row), 0);
        EXPECT_EQ(automat->_aCurrJob.aqukeyi, 77);
        EXPECT_EQ(automat->_aCurrJob.aqujobs, c.type);
        EXPECT_EQ(automat->_aCurrJob.aqujsekeyi, c.settings);
    }
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

TEST_F(ModAutomatOldJobsTest, TheUpdateLogsTheAssetLoadOfTheJobTypeAndGoesOnToTheFlush) {
    // Without an open document the update ends the job.
    SetKeys({9881, 9999});
    MakeCurrent({9881, 16});
    automat->UpdateDocument();
    EXPECT_EQ(Column(9881, "aquerrc"), MessageOf(0x100002));

    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    struct Case {
        const char *name;
        int16_t type;
        int32_t reload, high;
        const char *label;
    } cases[] = {
        {"correction document", 16, 0, 0, "Previews"},
        {"correction document, reloaded", 16, 1, 0, "Assets used for layout"},
        {"correction document in high resolution", 16, 1, 1, "Originals"},
        {"e-proof", 1, 0, 1, "Previews"},
        {"missing asset jobs", 32, 0, 0, "Originals with adjusted size"},
        {"component areas", 10, 0, 0, "none"},
    };
    int32_t key = 9882;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        SetKeys({key, 9999});
        MakeCurrent({key, c.type});
        automat->_aCurrDoc = IxUIDRef(7, 1);
        automat->GetSettings().ReloadPicts = c.reload;
        automat->GetSettings().ProofResolutionHigh = c.high;
        DropQueued();
        const std::string before = Logged();
        automat->UpdateDocument();
        const std::string added = Logged().substr(before.size());
        EXPECT_NE(added.find(" Update document\r\n"), std::string::npos) << added;
        EXPECT_NE(added.find(std::string("    Load assets: ") + c.label + "\r\n"), std::string::npos) << added;
        EXPECT_EQ(Queued(), std::vector<int32_t>{1091});
    }
}

TEST_F(ModAutomatOldJobsTest, TheCloseCompletesTheJobThenPausesBetweenJobs) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    g_closes = 0;
    SetKeys({9871});
    MakeCurrent({9871, 10});
    automat->_aCurrDoc = IxUIDRef(7, 1);
    automat->GetSettings().SleepBetweenJobs = 5;
    const std::string before = Logged();
    automat->CloseDocument();
    const std::string added = Logged().substr(before.size());
    EXPECT_EQ(g_closes, 1);
    EXPECT_TRUE(automat->_aCurrDoc.IsNull());
    EXPECT_EQ(Column(9871, "COUNT(*)"), "0");
    EXPECT_EQ(automat->sleeps, std::vector<int32_t>{5});
    // In this order: the close, the count of the completed job, the end of the package, the pause.
    const size_t close = added.find(" Close document\r\n");
    const size_t executed = added.find("----- 1 jobs executed\r\n");
    const size_t done = added.find(" The jobs are done\r\n");
    const size_t sleep = added.find("Go to sleep...\r\n");
    ASSERT_NE(close, std::string::npos) << added;
    ASSERT_NE(executed, std::string::npos) << added;
    ASSERT_NE(done, std::string::npos) << added;
    ASSERT_NE(sleep, std::string::npos) << added;
    EXPECT_LT(close, executed);
    EXPECT_LT(executed, done);
    EXPECT_LT(done, sleep);
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// The user-interface module with a cancel that the test presses.
class CancellingUi : public ModVeskLayoutBase, public testsupport::AutomatOldUIModuleDouble {
public:
    CancellingUi() : ModVeskLayoutBase(ModAutomatOld::kUiModuleId) {}
    int32_t TakeCancelRequest() override { return std::exchange(cancel, 0); }
    int32_t cancel = 0;
};

TEST_F(ModAutomatOldJobsTest, AStopByTheUserEndsTheJobInHandAsCancelled) {
    auto *ui = new CancellingUi; // the module manager owns it
    SetKeys({9861, 9862});
    MakeCurrent({9861, 3});
    // Without a stop, a step's success leaves the job alone.
    int32_t code = 0;
    automat->FinishJob(code);
    EXPECT_EQ(Column(9861, "aquerrc"), "");
    EXPECT_EQ(automat->_bBusy, 1);

    ui->cancel = 1;
    automat->FinishJob(code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Column(9861, "aquerrc"), MessageOf(ZTErr::CMDCANC));
    EXPECT_EQ(Column(9861, "aquspes"), "0") << "a retry type with tries left is released";
    EXPECT_EQ(automat->_bRunning, 0);
    EXPECT_EQ(automat->_bCycleActive, 0);
    EXPECT_TRUE(Keys().empty()) << "the cycle ends at once";
    EXPECT_TRUE(Queued().empty());
    const std::string logged = Logged();
    EXPECT_NE(logged.find(" The running jobs are cancelled\r\n"), std::string::npos) << logged;
    EXPECT_NE(logged.find(" The jobs are done\r\n"), std::string::npos) << logged;
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// Save, preview and missing-asset jobs.
inline int32_t g_saves = 0;
IxDocumentsFacadeHost OpenDocumentCountingSaves() {
    IxDocumentsFacadeHost host = OneOpenDocument();
    host.IxDocUtils_SaveDocumentToPath = [](const IxUIDRef &, const ZTWPath &) {
        ++g_saves;
        return 0;
    };
    return host;
}

TEST_F(ModAutomatOldJobsTest, AMissingAssetJobIsCompletedOnceByTheClose) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    g_closes = 0;
    SetKeys({9401});
    MakeCurrent({9401, 32});
    automat->_aCurrDoc = IxUIDRef(7, 1);
    automat->_nDocCount = automat->_nDocDone = 1;
    DropQueued();
    automat->ExecuteJob();
    EXPECT_EQ(automat->_nJobResult, 0);
    EXPECT_EQ(Column(9401, "COUNT(*)"), "1") << "the step itself completes nothing";
    EXPECT_EQ(automat->_nJobsExecuted, 0);
    ASSERT_EQ(Queued(), std::vector<int32_t>{1094});
    const std::string before = Logged();
    automat->CloseDocument();
    const std::string added = Logged().substr(before.size());
    EXPECT_EQ(g_closes, 1) << "the document is closed, also for the last key";
    EXPECT_EQ(Column(9401, "COUNT(*)"), "0");
    EXPECT_EQ(automat->_nJobsExecuted, 1);
    EXPECT_EQ(added.find("jobs executed"), added.rfind("jobs executed")) << added;
}

// A save job, with or without the user's lock kept, is not complete at its close: the documents
// module uploads the saved file after it, and only its report of the stored file completes the job
// (completed at the close, a refused upload would leave the job done with the file never stored).
TEST_F(ModAutomatOldJobsTest, ASaveJobIsCompletedByTheReportOfItsStoredFileNotByItsClose) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    auto *receiver = new ModAutomatMsgEventReceiverOld(*automat, &app); // the manager owns it
    IxStorageReader none(nullptr);
    int32_t key = 9410;
    for (const int32_t flags : {0, 0x100}) {
        SCOPED_TRACE(flags);
        ++key;
        g_closes = 0;
        SetKeys({key, 9999});
        MakeCurrent({key, 21, 3, flags});
        automat->_aCurrDoc = IxUIDRef(7, 1);
        automat->_nDocCount = automat->_nDocDone = 1;
        automat->_nJobResult = 0;
        const int32_t executed = automat->_nJobsExecuted;
        automat->CloseDocument();
        EXPECT_EQ(g_closes, 1);
        EXPECT_EQ(Column(key, "COUNT(*)"), "1") << "still queued after the close";
        EXPECT_EQ(automat->_nJobsExecuted, executed);
        EXPECT_EQ(receiver->OnMessage(1106, none), 0);
        EXPECT_EQ(Column(key, "COUNT(*)"), "0") << "completed by the report";
        EXPECT_EQ(automat->_nJobsExecuted, executed + 1);
        DropQueued();
    }
}

TEST_F(ModAutomatOldJobsTest, AMissingAssetJobOverAllDocumentVariantsIsCompleteAfterTheLast) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    SetKeys({9402, 9999});
    MakeCurrent({9402, 32});
    automat->_bAllDocVariants = 1;
    automat->_nDocCount = 3;
    for (int32_t done = 1; done <= 3; ++done) {
        SCOPED_TRACE(done);
        automat->_nDocDone = done;
        automat->_aCurrDoc = IxUIDRef(7, done);
        automat->CloseDocument();
        EXPECT_EQ(Column(9402, "COUNT(*)"), done < 3 ? "1" : "0");
        EXPECT_EQ(automat->_nJobsExecuted, done < 3 ? 0 : 1);
    }
}

TEST_F(ModAutomatOldJobsTest, TheSaveAndPreviewStepsLeaveADocumentWithoutDatabaseAlone) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OpenDocumentCountingSaves);
    g_saves = 0;
    const std::string previews = Text("SELECT COUNT(*) FROM dvs");
    SetKeys({9403, 9999});
    MakeCurrent({9403, 21, 3, 0x8});
    // No open document: nothing to do, and no error.
    EXPECT_EQ(automat->UpdateAndSaveDocument(), 0);
    EXPECT_EQ(automat->CreateDocumentPreviews(), 0);
    // An open document without document slug is no database document: not saved.
    automat->_aCurrDoc = IxUIDRef(7, 1);
    EXPECT_EQ(automat->UpdateAndSaveDocument(), 0);
    EXPECT_EQ(automat->CreateDocumentPreviews(), 0);
    EXPECT_EQ(g_saves, 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM dvs"), previews) << "no preview row is written";
    EXPECT_EQ(automat->_aCurrJob.aquflgi, 0x8) << "nothing saved, the repeat bit stays";
}

TEST_F(ModAutomatOldJobsTest, ASaveJobTakesTheStatusToSetFromItsRowWhenAsked) {
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (9051, 'Save and move', 21, '', 0, 0, 0, 32, '', '', '', "
        "'', 0, '', '')");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    struct Case {
        const char *name;
        int16_t type;
        int32_t flags, settings, expected;
    } cases[] = {
        {"the row's flag", 21, 0x80, 0, 4},
        {"the settings' switch", 21, 0, 9051, 4},
        {"neither", 21, 0, 0, 0},
        {"not a save job", 10, 0x80, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        aquData row;
        row.aqukeyi = 1;
        row.aqujobs = c.type;
        row.aquflgi = c.flags;
        row.aqujsekeyi = c.settings;
        row.aqulf1i = 63;
        row.aqulf2i = 110;
        row.aqulf5i = 4;
        automat->_aCurrDocParam.Reset();
        ASSERT_EQ(automat->BuildDocParams(row), 0);
        EXPECT_EQ(automat->_aCurrDocParam._nDocStatusToSet, c.expected);
        // A copy keeps it, a reset clears it.
        DocParam copy(automat->_aCurrDocParam);
        EXPECT_EQ(copy._nDocStatusToSet, c.expected);
        copy.Reset();
        EXPECT_EQ(copy._nDocStatusToSet, 0);
    }
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// A database document: its document slug names file 610, whose Document the managers know; the
// status changes asked of the managers are recorded, and the save answers what the test says.
inline int32_t g_saveResult = 0;
inline std::string g_savedTo;
IxDocumentsFacadeHost SavingDocument() {
    IxDocumentsFacadeHost host = OneOpenDocument();
    host.IxDocUtils_GetListedDocFile = [](const IxUIDRef &, ZTWPath &path) {
        path = ZTWPath(ZTWString(u"/work/docs/autumn.dku"), 4);
        return 0;
    };
    host.IxDocUtils_SaveDocumentToPath = [](const IxUIDRef &, const ZTWPath &path) {
        const ZTWString text = path.GetPathText(4);
        g_savedTo = std::string(text.GetLength(), '?');
        for (int32_t i = 0; i < text.GetLength(); ++i)
            g_savedTo[size_t(i)] = static_cast<char>(text.GetAt(i));
        return g_saveResult;
    };
    return host;
}

IxSlugUtilsHost DocumentSlugOf610() {
    IxSlugUtilsHost host;
    host.getSlugUnchecked = [](const IxUIDRef &, IxStorageData &slug) {
        auto *document = dynamic_cast<DokSlug *>(&slug);
        if (!document)
            return 0;
        document->dvfkey = 610;
        return 1;
    };
    return host;
}

class StatusDocuments : public domaindoubles::Double<IDocumentMgr> {
public:
    using Double::Double;
    Document *FindDocument(const dvfKeyObj &key) override { return key.dvfkeyi == 610 ? &document : nullptr; }
    int32_t SetWorkflowStatus(const dvfKeyObj &file, int16_t status) override {
        changes.emplace_back(file.dvfkeyi, status);
        return 0;
    }
    Document document{context, dvfKeyObj(610), kavKeyObj(110), kavKeyObj(0)};
    std::vector<std::pair<int32_t, int16_t>> changes;
};

// The right to store a document variant's file on the file server, as a case sets it.
class StoreRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MaySaveDvaDocToServer(const dvfKeyObj &) override { return mayStore; }
    int32_t mayStore = 1;
};

TEST_F(ModAutomatOldJobsTest, ASaveJobSavesTheDatabaseDocumentAndThenMovesItsStatusOnce) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, SavingDocument);
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs(IxSlugUtilsHostSlot, DocumentSlugOf610);
    auto *statuses = new StatusDocuments(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, statuses), 0);
    auto *rights = new StoreRights(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
    // A document whose file server has the file's version (this one has no file row): the status
    // moves at once, and the report of the file asks for it no more. A file still to be stored
    // has its status moved at the report (the save job's host test).
    // Without the right to store the file the job fails unsaved, as its file would never leave the
    // automaton's cache.
    struct Case {
        const char *name;
        int32_t statusToSet, saveResult, mayStore;
        int32_t rc;
        const char *savedTo;
        size_t changes;
        int32_t flagsAfter;
    } cases[] = {
        {"saved, no status asked", 0, 0, 1, 0, "/work/docs/autumn.dku", 0, 0},
        {"saved, then moved to the status", 5, 0, 1, 0, "/work/docs/autumn.dku", 1, 0},
        {"a failing save touches no status and keeps the retry", 5, 0x70014, 1, 0x70014, "/work/docs/autumn.dku", 0,
         0x8},
        {"no right to store the file: nothing saved", 5, 0, 0, 0xF0002, "", 0, 0x8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rights->mayStore = c.mayStore;
        statuses->changes.clear();
        g_savedTo.clear();
        g_saveResult = c.saveResult;
        MakeCurrent({9404, 21, 3, 0x8});
        automat->_aCurrDoc = IxUIDRef(7, 1);
        automat->_aCurrDocParam._nDvfKey = 610;
        automat->_aCurrDocParam._nDocStatusToSet = c.statusToSet;
        EXPECT_EQ(automat->UpdateAndSaveDocument(), c.rc);
        EXPECT_EQ(g_savedTo, c.savedTo) << "saved in place, into its own file";
        if (c.rc == 0)
            EXPECT_EQ(automat->SetSavedDocumentStatus(), 0);
        ASSERT_EQ(statuses->changes.size(), c.changes);
        if (c.changes) {
            EXPECT_EQ(statuses->changes[0], std::make_pair(610, int16_t(5)));
        }
        EXPECT_EQ(automat->_aCurrJob.aquflgi, c.flagsAfter);
        Sql("DELETE FROM aqu WHERE aqukeyi = 9404");
    }
}

// The translation document, as the import meets it: the database document of file 610, whose
// saves and record writes are counted.
inline int32_t g_documentSaves = 0;
inline int32_t g_slugWrites = 0;
IxDocumentsFacadeHost CountingSaves() {
    IxDocumentsFacadeHost host = OneOpenDocument();
    host.IxDocUtils_SaveDocument = [](const IxUIDRef &) {
        ++g_documentSaves;
        return 0;
    };
    return host;
}
IxSlugUtilsHost TranslationSlugs() {
    IxSlugUtilsHost host = DocumentSlugOf610();
    host.setSlug = [](const IxUIDRef &, IxStorageData &) {
        ++g_slugWrites;
        return 0;
    };
    return host;
}

// The import into the file server leaves the document the carrier of the translation, which only
// the file server keeps: without the right to store it there the job fails before the document's
// translation data goes or the document is saved, and the job is not taken as imported.
TEST_F(ModAutomatOldJobsTest, AnImportIntoTheFileServerNeedsTheRightToStoreTheDocument) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, CountingSaves);
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs(IxSlugUtilsHostSlot, TranslationSlugs);
    auto *rights = new StoreRights(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0);
    const Document *document = DocumentMgr(factory).FindDocument(dvfKeyObj(610));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(document->GetDokKeyValue(), 0) << "file 610 belongs to a document";
    automat->GetSettings().OfflineEnabled = 1;
    automat->_bImportTranslationIntoVfs = 1;
    struct Case {
        const char *name;
        int32_t mayStore;
        int32_t rc;
        int32_t saves, slugWrites;
    } cases[] = {
        {"no right to store: nothing changed", 0, VESKNGERR_NO_PERMISSION, 0, 0},
        {"with the right: the translation data goes and the document is saved", 1, 0, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rights->mayStore = c.mayStore;
        g_documentSaves = g_slugWrites = 0;
        MakeCurrent({9406, 25, 3, 0x8});
        automat->_aCurrDoc = IxUIDRef(7, 1);
        EXPECT_EQ(automat->ImportTranslationDocument(), c.rc);
        EXPECT_EQ(g_documentSaves, c.saves);
        EXPECT_EQ(g_slugWrites, c.slugWrites);
        EXPECT_EQ(automat->_aCurrJob.aquflgi & 0x8, 0) << "the repeat bit goes at the start";
        Sql("DELETE FROM aqu WHERE aqukeyi = 9406");
    }
}

// The import's log lines are the system's texts in the user's language.
TEST_F(ModAutomatOldJobsTest, AnImportLogsTheSaveOfItsDocumentWithTheTextsWords) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, CountingSaves);
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs(IxSlugUtilsHostSlot, TranslationSlugs);
    auto *rights = new StoreRights(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0);
    automat->GetSettings().OfflineEnabled = 1;
    automat->_bImportTranslationIntoVfs = 1;
    MakeCurrent({9407, 25, 3, 0});
    automat->_aCurrDoc = IxUIDRef(7, 1);
    {
        automattest::ScopedWords words({{(6 << 16) | 1745, u"Dokument speichern: %d"}});
        EXPECT_EQ(automat->ImportTranslationDocument(), 0);
    }
    const std::string logged = Logged();
    EXPECT_NE(logged.find("Dokument speichern: 610\r\n"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Save document: "), std::string::npos) << logged;
    Sql("DELETE FROM aqu WHERE aqukeyi = 9407");
}

// The import into the database saves each scanned component once, by its kind: a layout
// component with the save command, then, scanned after those, a text component with the text save
// command. Saved once more
// as text, a layout component would get the empty text of its frame as its stored text.
std::vector<std::string> g_componentSaves;
class SaveRecorder : public IxCommand {
public:
    SaveRecorder() : IxCommand(ZTWString(u"Save component"), 14) {}
    int32_t Do() override { return 0; }
    int32_t Undo() override { return 0; }
    int32_t Redo() override { return 0; }
};
IxCommand *RecordLayoutSave(IModuleApp *, const IxUIDRef &, const komKeyObj &component, const IxUIDRefList &, int32_t) {
    g_componentSaves.push_back("layout " + std::to_string(component.komkeyi));
    return new SaveRecorder;
}
IxCommand *RecordTextSave(IModuleApp *, Document &, const komKeyObj &component, const IxUIDRef &, const IxUIDRef &,
                          int32_t, int32_t) {
    g_componentSaves.push_back("text " + std::to_string(component.komkeyi));
    return new SaveRecorder;
}
int32_t RunRecorded(const IxUIDRef &, IxCommand *command, int16_t) {
    const int32_t rc = command->Do();
    delete command;
    return rc;
}
// The scans find one layout component and one text component of the autumn flyer.
class ScannedComponents : public ModVeskLayoutBase, public testsupport::CompModuleDouble {
public:
    ScannedComponents() : ModVeskLayoutBase(1004) {}
    int32_t CollectDocComponents(const IxUIDRef &, ZTObjHashTable &table) override {
        const komKeyObj key(21300102, 110);
        return table.Add(key, new DocComponent(IxUIDRef(7, 2), key, 1));
    }
    int32_t CollectDocTextComponents(const IxUIDRef &, ZTObjHashTable &table) override {
        g_componentSaves.push_back("text scan");
        const komKeyObj key(21300101, 110);
        return table.Add(key, new DocComponent(key, 1, IxUIDRef(7, 3), 0, 5, 5));
    }
};

TEST_F(ModAutomatOldJobsTest, AnImportIntoTheDatabaseSavesEachComponentOnceByItsKind) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, CountingSaves);
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs(IxSlugUtilsHostSlot, TranslationSlugs);
    CompCommandMakers makers{};
    makers.saveComp = &RecordLayoutSave;
    makers.saveTextComp = &RecordTextSave;
    testsupport::ScopedSlot<CompCommandMakers> commands{CompCommandMakersSlot, makers};
    testsupport::ScopedSlot<IxProcessCommandFn> run{IxProcessCommandSlot, &RunRecorded};
    new ScannedComponents; // the module manager owns it
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0);
    ZTObjArr loaded;
    ASSERT_EQ(ClientComponentMgr(factory).SelectDocumentComponents(dvfKeyObj(610), loaded), 0);
    automat->GetSettings().OfflineEnabled = 1;
    automat->_bImportTranslationIntoVfs = 0;
    MakeCurrent({9408, 25, 3, 0});
    automat->_aCurrDoc = IxUIDRef(7, 1);
    g_componentSaves.clear();
    ZTDiscard(automat->ImportTranslationDocument(), "the saves are what this test looks at");
    EXPECT_EQ(g_componentSaves, (std::vector<std::string>{"layout 21300102", "text scan", "text 21300101"}));
    Sql("DELETE FROM aqu WHERE aqukeyi = 9408");
}

// A progress display that keeps the count and percentage of each component saved.
class CountingProgress : public IxNotify {
public:
    int32_t Notify(const char *text, int16_t percentage) override {
        const std::string line(text ? text : "");
        const size_t open = line.rfind('(');
        if (line.rfind("Save component: ", 0) == 0 && open != std::string::npos)
            counts.push_back(line.substr(open) + " " + std::to_string(percentage));
        return 0;
    }
    int32_t WasCancelled() override { return 0; }
    std::vector<std::string> counts;
};
// Three layout components and two text components of the autumn flyer.
class FiveScannedComponents : public ModVeskLayoutBase, public testsupport::CompModuleDouble {
public:
    FiveScannedComponents() : ModVeskLayoutBase(1004) {}
    int32_t CollectDocComponents(const IxUIDRef &, ZTObjHashTable &table) override {
        int32_t rc = 0;
        for (int32_t key = 21300101; rc == 0 && key <= 21300103; ++key)
            rc = table.Add(komKeyObj(key, 110), new DocComponent(IxUIDRef(7, key - 21300099), komKeyObj(key, 110), 1));
        return rc;
    }
    int32_t CollectDocTextComponents(const IxUIDRef &, ZTObjHashTable &table) override {
        int32_t rc = 0;
        for (int32_t key = 21300101; rc == 0 && key <= 21300102; ++key)
            rc = table.Add(komKeyObj(key, 110), new DocComponent(komKeyObj(key, 110), 1, IxUIDRef(7, 9), 0, 5, 5));
        return rc;
    }
};

// The component pass counts the components it saves; the text pass goes on from there over the
// entries of both scans.
TEST_F(ModAutomatOldJobsTest, AnImportIntoTheDatabaseShowsTheComponentPassOutOfTheComponentsFound) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, CountingSaves);
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs(IxSlugUtilsHostSlot, TranslationSlugs);
    CompCommandMakers makers{};
    makers.saveComp = &RecordLayoutSave;
    makers.saveTextComp = &RecordTextSave;
    testsupport::ScopedSlot<CompCommandMakers> commands{CompCommandMakersSlot, makers};
    testsupport::ScopedSlot<IxProcessCommandFn> run{IxProcessCommandSlot, &RunRecorded};
    new FiveScannedComponents; // the module manager owns it
    CountingProgress progress;
    app.notifier = &progress;
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0);
    automat->GetSettings().OfflineEnabled = 1;
    automat->_bImportTranslationIntoVfs = 0;
    MakeCurrent({9409, 25, 3, 0});
    automat->_aCurrDoc = IxUIDRef(7, 1);
    ZTDiscard(automat->ImportTranslationDocument(), "the progress is what this test looks at");
    app.notifier = nullptr;
    EXPECT_EQ(progress.counts,
              (std::vector<std::string>{"(0 of 3) 0", "(1 of 3) 33", "(2 of 3) 66", "(3 of 5) 60", "(4 of 5) 80"}));
    Sql("DELETE FROM aqu WHERE aqukeyi = 9409");
}

// The save of a translation document writes this text, or fails with the code.
inline std::string g_translationText;
inline int32_t g_translationSave = 0;
IxDocumentsFacadeHost WritingTranslation() {
    IxDocumentsFacadeHost host = OneOpenDocument();
    host.IxDocUtils_SaveDocumentToPath = [](const IxUIDRef &, const ZTWPath &path) {
        std::string local;
        const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
        if (psys::MapToLocalPath(std::u16string(text.GetText(), size_t(text.GetLength())), local) != 0)
            return int32_t(ZTErr::FILE_NOTFOUND);
        if (g_translationSave != 0) {
            std::ofstream(local) << "half";
            return g_translationSave;
        }
        std::ofstream(local) << g_translationText;
        return 0;
    };
    return host;
}

// A document of no spreads, as the frame scan walks it.
IxBoxScanerHost NoSpreads() {
    IxBoxScanerHost host;
    host.getSpreads = [](const IxUIDRef &, IxUIDRefList &spreads) {
        spreads.SetSize(0);
        return 0;
    };
    host.getMasterSpreads = [](const IxUIDRef &, IxUIDRefList &masters) {
        masters.SetSize(0);
        return 0;
    };
    host.getSpreadItems = [](const IxUIDRef &, IxUIDRefList &, int32_t) { return 0; };
    host.getPageCount = [](const IxUIDRef &) { return 0; };
    host.getPage = [](IxUIDRef &, const IxUIDRef &, int32_t) {};
    host.getMasterOfPage = [](IxUIDRef &, const IxUIDRef &) {};
    host.isTextFrame = [](const IxUIDRef &) { return 0; };
    host.isInFrame = [](const IxUIDRef &) { return 0; };
    host.getStoryOfFrame = [](const IxUIDRef &, IxUIDRef &, int32_t &) { return 0; };
    host.getInlineItems = [](const IxUIDRef &, int32_t, int32_t, IxUIDRefList &, int32_t) { return 0; };
    host.getChildItems = [](const IxUIDRef &, IxUIDRefList &) {};
    return host;
}

// A second export replaces the translation document of the first; a save that fails leaves the
// earlier one whole under its name, and no other file beside it.
TEST_F(ModAutomatOldJobsTest, AFailedSaveOfATranslationDocumentKeepsTheEarlierOne) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, WritingTranslation);
    testsupport::ScopedSlot<IxBoxScanerHost> scans(IxBoxScanerHostSlot, NoSpreads);
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs(IxSlugUtilsHostSlot, TranslationSlugs);
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0);
    const std::string out = folder.Local("translations");
    std::filesystem::create_directories(out);
    // The settings name the folder as the client's platform writes it.
    std::u16string shownOut;
    ASSERT_TRUE(psys::MapToWindowsPath(out, shownOut));
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (9407, 'Translation', 24, NULL, 0, 0, 0, 0, '', '" +
        Utf8(ZTWString(shownOut.c_str())) + "', '', '', 0, '', '')");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    automat->GetSettings().OfflineEnabled = 1;
    const auto files = [&out] {
        std::map<std::string, std::string> found;
        for (const auto &entry : std::filesystem::directory_iterator(out)) {
            std::ifstream in(entry.path());
            found[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return found;
    };
    struct Case {
        const char *name;
        const char *text;
        int32_t save;
        int32_t rc;
        const char *left;
    } cases[] = {
        {"the first export", "first", 0, 0, "first"},
        {"a second export replaces it", "second", 0, 0, "second"},
        {"a failed save keeps the earlier one", "third", 0x70014, 0x70014, "second"},
    };
    // The file's log line is the system's text in the user's language.
    automattest::ScopedWords words({{(6 << 16) | 573, u"  Datei %ls angelegt"}});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_translationText = c.text;
        g_translationSave = c.save;
        MakeCurrent({9407, 24, 3, 0, 9407});
        automat->_aCurrJob.aqujsekeyi = 9407;
        automat->_aCurrDoc = IxUIDRef(7, 1);
        EXPECT_EQ(automat->ExportTranslationDocument(), c.rc);
        const auto found = files();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.begin()->first.substr(found.begin()->first.size() - 4), ".dku");
        EXPECT_EQ(found.begin()->second, c.left);
        Sql("DELETE FROM aqu WHERE aqukeyi = 9407");
    }
    const std::string logged = Logged();
    const size_t line = logged.find("  Datei ");
    ASSERT_NE(line, std::string::npos) << logged;
    EXPECT_NE(logged.find(".dku angelegt\r\n", line), std::string::npos) << logged;
    EXPECT_EQ(logged.find("Create file"), std::string::npos) << logged;
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// The fields module as far as the export name goes: it records the page it was given.
class ExportNameFields : public ModVeskLayoutBase, public testsupport::FieldModuleDouble {
public:
    ExportNameFields() : ModVeskLayoutBase(1011) {}
    ZTWString ExpandExportFileName(const IxUIDRef &, const IxUIDRef &, int32_t pageNumber) override {
        pages.push_back(pageNumber);
        return name;
    }
    ZTWString name;
    std::vector<int32_t> pages;
};

TEST_F(ModAutomatOldJobsTest, WithoutPatternAnOpenDocumentIsNamedByTheFieldModule) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    auto *fields = new ExportNameFields; // the module manager owns it
    struct Case {
        const char *what;
        int16_t type;
        const char16_t *name;
        int32_t first, last, extension;
        const char16_t *expected;
        int32_t page; // handed to the field module
    } cases[] = {
        {"a page range: no page", 11, u"Autumn/2024", 1, 4, 1, u"Autumn_2024.pdf", 0},
        {"one page: its number", 15, u"Autumn:p", 3, 3, 1, u"Autumn_p.ps", 3},
        // The working pages in the session's language, German.
        {"no name: the working pages", 11, u"", 2, 3, 0, u"AS 2-3", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MakeCurrent({9405, c.type});
        automat->_aCurrDoc = IxUIDRef(7, 1);
        fields->name = ZTWString(c.name);
        fields->pages.clear();
        dokData document;
        document.doksnei = c.first;
        document.doksnli = c.last;
        pagData pagination;
        EXPECT_EQ(testsupport::U(automat->BuildOutputFileName(document, pagination, c.extension)),
                  std::u16string(c.expected));
        EXPECT_EQ(fields->pages, std::vector<int32_t>{c.page});
        Sql("DELETE FROM aqu WHERE aqukeyi = 9405");
    }
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// The smaller document steps: the layers of an output setting, the image load mode logged at the
// open, the user's lock given back after a save that kept it, and the cancel's document.

// A document of four layers whose visibility the layer routines read and set.
struct FakeLayer {
    std::u16string name;
    int16_t visible;
};
inline std::vector<FakeLayer> g_layers;
inline int32_t g_layerFailure = 0;
IxDocumentsFacadeHost LayeredDocument() {
    IxDocumentsFacadeHost host = OneOpenDocument();
    host.IxDocUtils_GetLayerNames = [](const IxUIDRef &, LBArray2 &names) {
        for (size_t i = 0; i < g_layers.size(); ++i)
            if (const int32_t rc = names.Add(ZTWString(g_layers[i].name.c_str()), int32_t(i)))
                return rc;
        return 0;
    };
    host.IxDocUtils_IsLayerVisible = [](const IxUIDRef &, const ZTWString &name) -> int32_t {
        for (const FakeLayer &layer : g_layers)
            if (ZTWString(layer.name.c_str()) == name)
                return layer.visible;
        return 0;
    };
    host.IxDocUtils_SetLayerVisible = [](const IxUIDRef &, const ZTWString &name, int16_t value) -> int32_t {
        if (g_layerFailure)
            return g_layerFailure;
        for (FakeLayer &layer : g_layers)
            if (ZTWString(layer.name.c_str()) == name)
                layer.visible = value;
        return 0;
    };
    return host;
}

class ModAutomatOldDocStepsTest : public ModAutomatOldJobsTest {
protected:
    // Job settings of the type with integer 0 and text 2 (the layer list).
    void AddSetting(int32_t key, int16_t type, int32_t number0, const char *layers) {
        Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, "
            "jsetf2c, jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (" +
            std::to_string(key) + ", 'Steps " + std::to_string(key) + "', " + std::to_string(type) + ", NULL, " +
            std::to_string(number0) + ", 0, 0, 0, 'Style', '/tmp', '" + layers + "', '', 0, '', '')");
    }
    std::string Visible() const {
        std::string out;
        for (const FakeLayer &layer : g_layers)
            if (layer.visible)
                out += std::string(layer.name.begin(), layer.name.end()) + ";";
        return out;
    }
};

TEST_F(ModAutomatOldDocStepsTest, TheLayerListOfAnOutputSettingHidesAndShowsTheNamedLayers) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, LayeredDocument);
    struct Case {
        const char *name;
        int16_t type;
        const char *list;
        const char *visibleBefore; // one letter a layer: T(ext), I(mages), B(ackground), N(otes)
        const char *visibleAfter;
        const char *hideLine, *showLine; // "" for no such line
    } cases[] = {
        {"an exclusive list hides exactly its two layers", 11, " -(Images , Notes) ", "TIBN", "Text;Background;",
         "   Hide layers: Images, Notes\r\n", ""},
        {"an inclusive list hides every other visible layer and shows its own", 11, "(Text, Images)", "TBN",
         "Text;Images;", "   Hide layers: Background, Notes\r\n", "   Show layers: Text, Images\r\n"},
        {"one name without parentheses is an inclusive list", 15, "Notes", "TI", "Notes;",
         "   Hide layers: Text, Images\r\n", "   Show layers: Notes\r\n"},
        {"an empty list changes nothing", 11, "   ", "TB", "Text;Background;", "", ""},
        {"settings of another type have no layer list", 21, "-(Text)", "TI", "Text;Images;", "", ""},
    };
    int32_t key = 11700;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        AddSetting(key, c.type, 3, c.list);
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
        g_layers = {{u"Text", 0}, {u"Images", 0}, {u"Background", 0}, {u"Notes", 0}};
        for (const char *letter = c.visibleBefore; *letter; ++letter)
            for (FakeLayer &layer : g_layers)
                if (layer.name[0] == char16_t(*letter))
                    layer.visible = 1;
        MakeCurrent({key, 11, 3, 0, key});
        automat->_aCurrJob.aqujsekeyi = key;
        automat->_aCurrDoc = IxUIDRef(7, 1);
        const std::string before = Logged();
        EXPECT_EQ(automat->SetLayerVisibility(), 0);
        const std::string added = Logged().substr(before.size());
        EXPECT_EQ(Visible(), c.visibleAfter);
        EXPECT_EQ(added.find("Hide layers") != std::string::npos, *c.hideLine != 0) << added;
        EXPECT_EQ(added.find("Show layers") != std::string::npos, *c.showLine != 0) << added;
        if (*c.hideLine)
            EXPECT_NE(added.find(c.hideLine), std::string::npos) << added;
        if (*c.showLine)
            EXPECT_NE(added.find(c.showLine), std::string::npos) << added;
        Sql("DELETE FROM aqu");
    }
    // The first failing layer operation is the step's result; settings that are gone give 0x100009.
    g_layers = {{u"Text", 1}};
    g_layerFailure = 0x70019;
    MakeCurrent({11790, 11, 3, 0, 11701});
    automat->_aCurrJob.aqujsekeyi = 11701;
    automat->_aCurrDoc = IxUIDRef(7, 1);
    EXPECT_EQ(automat->SetLayerVisibility(), 0x70019);
    g_layerFailure = 0;
    Sql("DELETE FROM aqu");
    MakeCurrent({11791, 11, 3, 0, 987654});
    automat->_aCurrJob.aqujsekeyi = 987654;
    automat->_aCurrDoc = IxUIDRef(7, 1);
    EXPECT_EQ(automat->SetLayerVisibility(), 0x100009);
}

TEST_F(ModAutomatOldDocStepsTest, TheUpdateEndsTheJobWhenTheLayersCannotBeSet) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, LayeredDocument);
    AddSetting(11795, 11, 3, "-(Text)");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    g_layers = {{u"Text", 1}};
    g_layerFailure = 0x70019;
    SetKeys({11796, 9999});
    MakeCurrent({11796, 11, 3, 0, 11795});
    automat->_aCurrJob.aqujsekeyi = 11795;
    automat->_aCurrDoc = IxUIDRef(7, 1);
    DropQueued();
    automat->UpdateDocument();
    g_layerFailure = 0;
    EXPECT_EQ(Column(11796, "aquerrc"), MessageOf(0x70019));
    EXPECT_EQ(Logged().find("Load assets", Logged().find(" Start Job 11796")), std::string::npos)
        << "no asset is loaded after a failed update step";
    const std::vector<int32_t> queued = Queued();
    EXPECT_EQ(std::count(queued.begin(), queued.end(), 1091), 0) << "no flush after a failed update";
}

// The pictures module as far as the open goes: the layout resolution it was given.
class ResolutionPictures : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    ResolutionPictures() : ModVeskLayoutBase(1009) {}
    void SetLayoutResolution(int16_t value) override { resolution = value; }
    int32_t LoadImages(const IxUIDRef &, LBArray2 &, int32_t kindWish, int32_t scale, int32_t, int32_t) override {
        loads.push_back({kindWish, scale});
        return 0;
    }
    int32_t CreateMediaJobs(const IxUIDRef &, LBArray2 &, int32_t type, int32_t adjusted, int32_t) override {
        scalings.push_back({type, adjusted});
        return 0;
    }
    int32_t GetMediaJobCount() const override { return mediaJobs; }
    int16_t resolution = 0;
    std::vector<std::pair<int32_t, int32_t>> loads;    // kind wish, adjusted size
    std::vector<std::pair<int32_t, int32_t>> scalings; // type, adjusted
    int32_t mediaJobs = 0;
};

// The fields module as far as the open goes: the price masking it was given.
class MaskingFields : public ModVeskLayoutBase, public testsupport::FieldModuleDouble {
public:
    MaskingFields() : ModVeskLayoutBase(1011) {}
};

// The image load mode of output settings is logged at the open and tells the pictures module
// which files its layouts place: originals (1) for modes 0 and 4, FPO (2) for the others; no
// line and no change without output settings or with "no loading".
TEST_F(ModAutomatOldDocStepsTest, TheOpenLogsTheImageLoadModeOfOutputSettingsAndHandsItToThePictures) {
    auto *pictures = new ResolutionPictures; // the module manager owns it
    struct Case {
        const char *name;
        int16_t type;
        int32_t mode;
        const char *label;  // "" for no line
        int16_t resolution; // 0: left as it was
    } cases[] = {
        {"originals", 11, 0, "Originals", 1},
        {"previews", 15, 1, "Previews", 2},
        {"assets used for layout", 11, 2, "Assets used for layout", 2},
        {"no loading: no line", 11, 3, "", 0},
        {"originals with adjusted size read as originals", 15, 4, "Originals", 1},
        {"settings of another type", 10, 0, "", 0},
    };
    int32_t key = 11720;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        AddSetting(key, c.type, c.mode, "");
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
        MakeCurrent({key, 11, 3, 0, key});
        automat->_aCurrJob.aqujsekeyi = key;
        pictures->resolution = 0;
        const std::string before = Logged();
        EXPECT_EQ(automat->ApplyImageLoadMode(), 0);
        const std::string added = Logged().substr(before.size());
        if (*c.label)
            EXPECT_NE(added.find(std::string("   ImageLoadMode =  ") + c.label + "\r\n"), std::string::npos) << added;
        else
            EXPECT_EQ(added.find("ImageLoadMode"), std::string::npos) << added;
        EXPECT_EQ(pictures->resolution, c.resolution);
        Sql("DELETE FROM aqu");
    }
    MakeCurrent({11729, 11, 3, 0, 987654});
    automat->_aCurrJob.aqujsekeyi = 987654;
    EXPECT_EQ(automat->ApplyImageLoadMode(), 0x100009);
}

// The update loads the document's assets through the pictures module in the kind of the job's
// load mode and keeps the media jobs the load left unfinished, for which the job comes back; a
// job that loads nothing asks the pictures module for none. The originals with adjusted size
// (type 32) are not loaded: their scaled copies are made instead.
TEST_F(ModAutomatOldDocStepsTest, TheUpdateKeepsTheMediaJobsThePicturesLeftUnfinished) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    auto *pictures = new ResolutionPictures; // the module manager owns it
    pictures->mediaJobs = 2;
    struct Case {
        const char *name;
        int16_t type;
        std::vector<std::pair<int32_t, int32_t>> loads;
        int32_t open;
        std::vector<std::pair<int32_t, int32_t>> scalings;
    } cases[] = {
        {"correction document: previews", 16, {{3, 0}}, 2, {}},
        {"component areas: nothing loaded", 10, {}, 0, {}},
        {"originals with adjusted size: scaled copies", 32, {}, 2, {{2, 1}}},
    };
    int32_t key = 11750;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        SetKeys({key, 9999});
        MakeCurrent({key, c.type});
        automat->_aCurrDoc = IxUIDRef(7, 1);
        // As the job's open left it.
        automat->_nOpenMediaJobs = 0;
        pictures->loads.clear();
        pictures->scalings.clear();
        automat->UpdateDocument();
        EXPECT_EQ(pictures->loads, c.loads);
        EXPECT_EQ(pictures->scalings, c.scalings);
        EXPECT_EQ(automat->_nOpenMediaJobs, c.open);
        Sql("DELETE FROM aqu");
    }
}

// The pictures module as a document with an asset link it could not load leaves it: the load goes
// through, the link is listed under its code.
class ListingPictures : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    ListingPictures() : ModVeskLayoutBase(1009) {}
    int32_t LoadImages(const IxUIDRef &, LBArray2 &messages, int32_t, int32_t, int32_t, int32_t) override {
        for (const auto &[text, code] : listed)
            EXPECT_EQ(messages.Add(ZTWString(text.c_str()), code), 0);
        return result;
    }
    std::vector<std::pair<std::u16string, int32_t>> listed;
    int32_t result = 0;
};

// The first code the pictures module lists ends the job, also after a load that went through;
// every listed line is logged; a code of the load itself comes before the listed one.
TEST_F(ModAutomatOldDocStepsTest, AnAssetLinkThePicturesCouldNotLoadEndsTheJobWithItsCode) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    auto *pictures = new ListingPictures; // the module manager owns it
    struct Case {
        const char *name;
        std::vector<std::pair<std::u16string, int32_t>> listed;
        int32_t result;
        int32_t code;
    } cases[] = {
        {"a link not loaded",
         {{u"/assets/gone.tif: not loaded", 0x80012}, {u"/assets/other.tif", 0x7000D}},
         0,
         0x80012},
        {"the load's own code first", {{u"/assets/gone.tif: not loaded", 0x80012}}, 0x70019, 0x70019},
        {"nothing listed", {}, 0, 0},
    };
    int32_t key = 11780;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        SetKeys({key, 9999});
        MakeCurrent({key, 16});
        automat->_aCurrDoc = IxUIDRef(7, 1);
        pictures->listed = c.listed;
        pictures->result = c.result;
        DropQueued();
        const std::string before = Logged();
        automat->UpdateDocument();
        const std::string added = Logged().substr(before.size());
        for (const auto &[text, code] : c.listed)
            EXPECT_NE(added.find(Utf8(ZTWString(text.c_str()))), std::string::npos) << added;
        const std::vector<int32_t> queued = Queued();
        if (c.code) {
            EXPECT_EQ(Column(key, "aquerrc"), MessageOf(c.code));
            EXPECT_EQ(std::count(queued.begin(), queued.end(), 1091), 0) << "no output after a failed load";
        } else {
            EXPECT_EQ(Column(key, "COALESCE(aquerrc, '')"), "");
            EXPECT_EQ(std::count(queued.begin(), queued.end(), 1091), 1);
        }
        Sql("DELETE FROM aqu");
    }
}

// Each job hands its price masking to the fields module, so that a job without it does not keep
// the masking of the one before: option bit 0 of PDF and PostScript settings, flag 0x1 of element
// jobs, off for every other job.
TEST_F(ModAutomatOldDocStepsTest, EachJobHandsItsOwnPriceMaskingToTheFields) {
    auto *fields = new MaskingFields; // the module manager owns it
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (11740, 'Masked', 11, NULL, 0, 0, 0, 1, 'Style', '/tmp', "
        "'', '', 0, '', '')");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    struct Case {
        const char *name;
        int16_t type;
        int32_t flags, setting;
        int32_t masked;
    } cases[] = {
        {"PDF with the option", 11, 0, 11740, 1},       {"a save job after it", 21, 0x1, 0, 0},
        {"an element job with the flag", 3, 0x1, 0, 1}, {"an element job without", 9, 0, 0, 0},
        {"PostScript without settings", 15, 0x1, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        automat->_aCurrJob.aqujobs = c.type;
        automat->_aCurrJob.aquflgi = c.flags;
        automat->_aCurrJob.aqujsekeyi = c.setting;
        fields->zeroPrice = 1 - c.masked;
        automat->ApplyHidePrices();
        EXPECT_EQ(fields->zeroPrice, c.masked);
    }
}

TEST_F(ModAutomatOldDocStepsTest, ASaveJobThatKeptTheUsersLockGivesItBackAtTheClose) {
    struct Case {
        const char *name;
        int16_t type;
        int32_t flags;
        const char *holder, *after;
        bool logged;
    } cases[] = {
        {"kept, now the automaton's: back to the user", 21, 0x100, "AUTOMAT", "EDITOR", true},
        {"kept, free now: back to the user", 21, 0x100, "", "EDITOR", true},
        {"kept and still the user's: left alone", 21, 0x100, "EDITOR", "EDITOR", false},
        {"a save job that did not keep it", 21, 0, "AUTOMAT", "AUTOMAT", false},
        {"another job type", 10, 0x100, "AUTOMAT", "AUTOMAT", false},
    };
    int32_t key = 11740;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        Sql(std::string("UPDATE dvf SET dvfbenc = ") + (*c.holder ? "'" + std::string(c.holder) + "'" : "NULL") +
            " WHERE dvfkeyi = 610");
        MakeCurrent({key, c.type, 3, c.flags});
        const std::string before = Logged();
        EXPECT_EQ(automat->RestoreDocumentLock(610), 0);
        const std::string added = Logged().substr(before.size());
        EXPECT_EQ(Text("SELECT COALESCE(dvfbenc, '') FROM dvf WHERE dvfkeyi = 610"), c.after);
        EXPECT_EQ(added.find(" Restore document lock for user EDITOR\r\n") != std::string::npos, c.logged) << added;
        Sql("DELETE FROM aqu");
    }
}

// The flyer's database document, loaded; its releases are recorded.
class ReleasingDocuments : public domaindoubles::Double<IDocumentMgr> {
public:
    using Double::Double;
    Document *GetLoadedDocument(const dvfKeyObj &key) override { return key.dvfkeyi == 610 ? &document : nullptr; }
    void ReleaseDocument(const dvfKeyObj &file, int32_t unlock) override {
        releases.emplace_back(file.dvfkeyi, unlock);
    }
    Document document{context, dvfKeyObj(610), kavKeyObj(110), kavKeyObj(0)};
    std::vector<std::pair<int32_t, int32_t>> releases;
};

// A cancel in the middle of a job releases the open database document (keeping the user's lock
// when the job keeps it) and closes it by one scheduled close; the finish of the cancelled job
// then has nothing left to close. A document without document slug is left to the finish.
TEST_F(ModAutomatOldDocStepsTest, ACancelReleasesTheJobsDatabaseDocumentAndClosesItOnce) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    auto *ui = new CancellingUi; // the module manager owns it
    struct Case {
        const char *name;
        bool slug;
        int32_t flags;
        std::vector<std::pair<int32_t, int32_t>> releases;
    } cases[] = {
        {"a database document: released with its lock", true, 0, {{610, 1}}},
        {"a database document whose user's lock the job keeps", true, 0x100, {{610, 0}}},
        {"no document slug: closed by the finish", false, 0, {}},
    };
    int32_t key = 11770;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        std::optional<testsupport::ScopedSlot<IxSlugUtilsHost>> slugs;
        if (c.slug)
            slugs.emplace(IxSlugUtilsHostSlot, DocumentSlugOf610);
        auto *files = new ReleasingDocuments(factory);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, files), 0);
        g_closes = 0;
        SetKeys({key, 9999});
        MakeCurrent({key, 10, 3, c.flags});
        automat->_bRunning = 1;
        automat->_aCurrDoc = IxUIDRef(7, 1);
        // Without a cancel request nothing is closed.
        EXPECT_EQ(automat->CancelJobs(), 0);
        EXPECT_EQ(g_closes, 0);
        EXPECT_TRUE(files->releases.empty());
        // The cancel itself releases and closes a database document.
        ui->cancel = 1;
        EXPECT_NE(automat->CancelJobs(), 0);
        EXPECT_EQ(g_closes, c.slug ? 1 : 0);
        EXPECT_EQ(files->releases, c.releases);
        EXPECT_EQ(automat->_aCurrDoc.IsNull(), c.slug);
        EXPECT_EQ(automat->_bRunning, 0);
        // The finish of the cancelled job closes what is left, and nothing twice.
        ui->cancel = 1;
        int32_t code = 0;
        automat->FinishJob(code);
        EXPECT_EQ(g_closes, 1) << "closed once";
        EXPECT_EQ(files->releases, c.releases) << "released once, or not at all without document slug";
        EXPECT_TRUE(automat->_aCurrDoc.IsNull());
        EXPECT_EQ(Column(key, "aquerrc"), MessageOf(ZTErr::CMDCANC));
        Sql("DELETE FROM aqu");
    }
}

// The save job's close marks the document's database object so that the documents module's
// close keeps the file's lock; the open marks it for the removal of unused master pages when the
// central configuration asks for it, for marked job types only.
TEST_F(ModAutomatOldDocStepsTest, TheOpenAndTheCloseSetTheDocumentsOptions) {
    auto *files = new ReleasingDocuments(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, files), 0);
    MakeCurrent({11775, 21, 3, 0x100});
    EXPECT_EQ(automat->RestoreDocumentLock(610), 0);
    EXPECT_EQ(files->document.IsMarked(10), 1);

    Sql("DELETE FROM cnf WHERE cnfsecc = 'Automat' AND cnftagc = 'RemoveUnusedMasterPages'");
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Automat', "
        "'RemoveUnusedMasterPages', 'Y')");
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    struct Case {
        const char *name;
        int16_t type;
        int32_t marked;
    } cases[] = {
        {"a PDF job", 11, 1},
        {"component areas", 10, 1},
        {"a save job is not a marked type", 21, 0},
        {"missing asset jobs are not either", 32, 0},
    };
    int32_t key = 11776;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM aqu");
        MakeCurrent({++key, c.type});
        files->document.SetMarked(9, 0);
        automat->_aCurrDocParam._nDvfKey = 610;
        automat->MarkUnusedMasterPages();
        EXPECT_EQ(files->document.IsMarked(9), c.marked);
    }
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// The element of an element job and its temporary document's mode: a text job of one component
// takes the component's element, a placed element of type 9 is placed as an element, an unplaced
// one with an element layout gets that layout, and one without layout cannot be output.
TEST_F(ModAutomatOldJobsTest, AnElementJobFindsItsElementAndTheModeOfItsTemporaryDocument) {
    Sql("UPDATE pro SET prorafkeyi = 7 WHERE prokeyi = 2003 AND prokavkeyi = 100");
    struct Case {
        const char *name;
        int16_t type;
        int32_t lf1, lf2, lf3;
        int32_t rc, mode, element, variant, component;
        const char *line; // "" for none
    } cases[] = {
        {"a text job of one component", 4, 3001, 100, 100, 0, 1, 2001, 100, 3001, ""},
        {"a text job of the whole element", 4, 0, 101, 2002, 0, 1, 2002, 101, 0, ""},
        {"an element job", 3, 2001, 101, 0, 0, 4, 2001, 101, 0, ""},
        {"a placed element", 9, 2000, 100, 0, 0, 4, 2000, 100, 0,
         " Element was already placed -  Place element in document\r\n"},
        {"an unplaced element with its layout", 9, 2003, 100, 0, 0, 3, 2003, 100, 0,
         " Element was not yet placed -  Apply element layout\r\n"},
        {"an unplaced element without layout", 9, 2002, 101, 0, 0x100007, 4, 2002, 101, 0,
         " Element was not yet placed -  Place element in document\r\n"},
    };
    int32_t key = 11780;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        MakeCurrent({key, c.type});
        automat->_aCurrJob.aqulf1i = c.lf1;
        automat->_aCurrJob.aqulf2i = c.lf2;
        automat->_aCurrJob.aqulf3i = c.lf3;
        automat->_aJobProKeyObj = proKeyObj();
        int32_t mode = -1;
        komKeyObj component(77, 77);
        const std::string before = Logged();
        EXPECT_EQ(automat->PrepareElementOpen(mode, component), c.rc);
        const std::string added = Logged().substr(before.size());
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(automat->_aJobProKeyObj.prokeyi, c.element);
        EXPECT_EQ(automat->_aJobProKeyObj.prokavkeyi, c.variant);
        EXPECT_EQ(component.komkeyi, c.component);
        if (*c.line)
            EXPECT_NE(added.find(c.line), std::string::npos) << added;
        else
            EXPECT_EQ(added.find("Element was"), std::string::npos) << added;
        Sql("DELETE FROM aqu");
    }
    // A component or element that is not there ends the step with the manager's code.
    MakeCurrent({11799, 4});
    automat->_aCurrJob.aqulf1i = 987654;
    int32_t mode = 0;
    komKeyObj component;
    EXPECT_NE(automat->PrepareElementOpen(mode, component), 0);
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// A save job that keeps the user's lock names the lock's holder before the open and asks the
// documents module to keep it; with the placeholder trace on, the open writes its trace lines
// (the mode, the parameters, the database object's variants, the opened document's slug) into
// the application log, and nothing with the trace off.
TEST_F(ModAutomatOldJobsTest, TheOpenNamesTheLockHolderAndWritesItsTraceLines) {
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs(IxSlugUtilsHostSlot, DocumentSlugOf610);
    auto *files = new ReleasingDocuments(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, files), 0);
    auto *documents = new OpeningDocuments; // the module manager owns it
    const std::string trace = folder.Local("trace.log");
    errors->OpenLogFile(ZTWString(std::u16string(trace.begin(), trace.end()).c_str()), 1);
    const auto traced = [&trace] {
        std::ifstream in(trace, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    Sql("UPDATE dvf SET dvfbenc = 'EDITOR' WHERE dvfkeyi = 610");
    struct Case {
        const char *name;
        int32_t flags, trace;
        int32_t keepLock;
        bool lockLine;
    } cases[] = {
        {"the user's lock kept, traced", 0x100, 1, 1, true},
        {"the lock not kept, not traced", 0, 0, 0, false},
    };
    int32_t key = 11800;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ++key;
        app.placeholderTrace = c.trace;
        documents->opened.clear();
        documents->keepLocks.clear();
        SetKeys({key, 9999});
        MakeCurrent({key, 21, 3, c.flags});
        automat->_aCurrJob.aqulf1i = 63;
        automat->_aCurrJob.aqulf2i = 110;
        const std::string before = Logged(), tracedBefore = traced();
        automat->OpenDoc();
        const std::string added = Logged().substr(before.size()), lines = traced().substr(tracedBefore.size());
        ASSERT_EQ(documents->keepLocks.size(), 1u);
        EXPECT_EQ(documents->keepLocks[0], c.keepLock);
        const size_t lock = added.find(" Document is locked by user EDITOR\r\n");
        EXPECT_EQ(lock != std::string::npos, c.lockLine) << added;
        if (c.lockLine)
            EXPECT_GT(lock, added.find(" Open document\r\n")) << "named after the open's first line";
        if (!c.trace) {
            EXPECT_EQ(lines, "");
            continue;
        }
        size_t at = 0;
        for (const char *line :
             {"ModAutomatOld::OpenDoc:3\r\n",
              "_aCurrDocParam._nDokKey: 1100, _aCurrDocParam._nDvfKey: 610, _aCurrDocParam._nKavKey: 110, "
              "_aCurrDocParam._nContentKavKey: 110, _aCurrDocParam._nAquKavKey: 110\r\n",
              "aKavKey.kavkeyi: 110, aContentKavKey.kavkeyi: 0\r\n",
              "aDokSlug._nDokKey: 0, aDokSlug._nDvaKey: 0, aDokSlug._nDvfKey: 610, aDokSlug._nKavKey: 0\r\n"}) {
            at = lines.find(line, at);
            EXPECT_NE(at, std::string::npos) << line << "\n" << lines;
        }
        Sql("DELETE FROM aqu");
    }
}

} // namespace mod_automat_old_jobs_test

namespace mod_automat_old_jobs_test {

// A raw proof over two documents, the first in two project variants: each close but the last
// leaves the job listed and in the queue, and the next fetch moves to the next project variant,
// then to the next document with its variants listed anew, and opens again (1089) without
// claiming the row once more. The last close completes the job and empties the lists.
TEST_F(ModAutomatOldJobsTest, ARawProofWalksItsDocumentsAndProjectVariantsAndCompletesAtTheLast) {
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents(IxDocumentsFacadeSlot, OneOpenDocument);
    g_closes = 0;
    SetKeys({9881});
    MakeCurrent({9881, 8});
    automat->GetSettings().SleepBetweenJobs = 0;
    for (int32_t key : {61, 60})
        ASSERT_EQ(automat->_aRawDvaKeys.Add(key), 0);
    for (int32_t key : {100, 101})
        ASSERT_EQ(automat->_aRawKavKeys.Add(key), 0);
    const auto close = [this] {
        automat->_aCurrDoc = IxUIDRef(7, 1);
        DropQueued();
        automat->CloseDocument();
    };
    const auto positions = [this] {
        return std::vector<int32_t>{automat->_nRawDocIndex, automat->_nRawKavIndex, automat->_aRawKavKeys.GetCount()};
    };

    close();
    EXPECT_EQ(Column(9881, "COUNT(*)"), "1");
    EXPECT_EQ(Keys(), std::vector<int32_t>{9881});
    DropQueued();
    automat->FetchNextJob();
    EXPECT_EQ(Queued(), std::vector<int32_t>{1089});
    EXPECT_EQ(positions(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(automat->_aCurrJob.aqukeyi, 9881);

    close();
    EXPECT_EQ(Column(9881, "COUNT(*)"), "1");
    DropQueued();
    automat->FetchNextJob();
    EXPECT_EQ(Queued(), std::vector<int32_t>{1089});
    // The next document lists its own project variants at its open.
    EXPECT_EQ(positions(), (std::vector<int32_t>{1, 0, 0}));
    ASSERT_EQ(automat->_aRawKavKeys.Add(100), 0);

    const std::string before = Logged();
    close();
    EXPECT_EQ(g_closes, 3);
    EXPECT_EQ(Column(9881, "COUNT(*)"), "0");
    EXPECT_NE(Logged().find("----- 1 jobs executed\r\n", before.size()), std::string::npos);
    EXPECT_EQ(automat->_aRawDvaKeys.GetCount(), 0);
    EXPECT_EQ(automat->_aRawKavKeys.GetCount(), 0);
    EXPECT_EQ(positions(), (std::vector<int32_t>{0, 0, 0}));
}

// A raw proof that fails at its first document is released for another attempt as a whole: the
// fetch after its close does not go on with the next document or variant (which would complete
// the released row at the last of them).
TEST_F(ModAutomatOldJobsTest, AFailedRawProofMakesNoProofsOfItsLaterDocuments) {
    SetKeys({9882, 9883});
    MakeCurrent({9882, 8});
    Queue({9883, 10});
    for (int32_t key : {61, 60})
        ASSERT_EQ(automat->_aRawDvaKeys.Add(key), 0);
    ASSERT_EQ(automat->_aRawKavKeys.Add(100), 0);
    int32_t code = ZTErr::FILE_NOTFOUND;
    automat->FinishJob(code);
    EXPECT_EQ(Column(9882, "aquspes"), "0");
    EXPECT_EQ(Column(9882, "aqutrys"), "2");
    EXPECT_EQ(automat->_aRawDvaKeys.GetCount(), 0);
    DropQueued();
    automat->FetchNextJob();
    // The next job of the package is fetched instead.
    EXPECT_EQ(automat->_aCurrJob.aqukeyi, 9883);
    EXPECT_EQ(automat->_nRawDocIndex, 0);
}

} // namespace mod_automat_old_jobs_test
