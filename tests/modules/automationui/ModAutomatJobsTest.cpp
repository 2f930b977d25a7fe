// The automation jobs module on a copy of the demo database: the pending list and its submit
// (also when an insert fails halfway), the job settings a type may offer, the collecting entry of
// the PDF job dialog with its command file, and the INI's list of last chosen settings.
#include "app/contracts/DocParam.h"
#include "app/contracts/DocParamArr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/aquData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/proxies/AutomatMgr.h"
#include "modules/automation/AutoSettings.h"
#include "modules/automation/ModAutomatOld.h"
#include "modules/automationui/ModAutomatJobs.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mod_automat_jobs_test {

// The session's callback is a lambda without captures, so it reaches the test's module manager
// through this global. It is read at each call, which means SetUp and TearDown can change the
// manager without touching the slot.
inline IxModuleManager *g_modules = nullptr;

IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// Gives both modules the fixture's data model factory, so that what they write lands in the same
// database copy that Sql and Text work on. The factory stays null until SetUp assigns it.
class JobsApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    DataModelFactory *factory = nullptr;
};

class ModAutomatJobsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function. Without this check the rest
        // would go on with a session that was not fully set up.
        if (HasFatalFailure())
            return;
        modules = std::make_unique<IxModuleManager>();
        g_modules = modules.get();
        // The slot is filled before the modules are constructed, because their constructors are
        // given no manager and the session is where this fixture provides one.
        session.emplace(IxSessionDataSlot, Session);
        app.factory = factory;
        // Both modules belong to the module manager from here on.
        engine = new ModAutomatOld;
        engine->SetApp(&app);
        jobs = new ModAutomatJobs;
        jobs->SetApp(&app);
        // The tests compare exact row counts and the whole queue, so rows that come with the demo
        // database must go first.
        Sql("DELETE FROM aqu");
        ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    }
    void TearDown() override {
        // The session slot ends first, so that its callback is out of use before the manager
        // deletes the modules. From modules.reset() on, engine and jobs dangle.
        session.reset();
        modules.reset();
        g_modules = nullptr;
        EditorSession::TearDown();
    }
    // Leaves aqukeyi alone, since AddJob hands out the temporary key. The fixed 100 and EDITOR are
    // looked up again in the queue to show that a submit carries these fields over.
    static aquData Entry(int16_t type, int32_t lf1, int32_t setting = 0) {
        aquData entry;
        entry.aqujobs = type;
        entry.aqulf1i = lf1;
        entry.aqulf2i = 100;
        entry.aqujsekeyi = setting;
        entry.aqutf1c = u"EDITOR";
        return entry;
    }
    // Type and first key of each pending entry, in order.
    std::vector<std::string> Pending() const {
        std::vector<std::string> out;
        const ZTObjArr &list = jobs->GetPendingJobs();
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const auto *entry = static_cast<const aquData *>(list.GetAt(i));
            out.push_back(std::to_string(entry->aqujobs) + ":" + std::to_string(entry->aqulf1i));
        }
        return out;
    }
    std::string Queue() { return Text("SELECT GROUP_CONCAT(aqujobs || ':' || aqulf1i, ' ') FROM aqu ORDER BY aqukeyi"); }

    std::unique_ptr<IxModuleManager> modules;
    std::optional<testsupport::ScopedSlot<IxSessionData>> session;
    JobsApp app;
    // Neither pointer owns its module. A test that deletes one itself must also clear the pointer
    // here.
    ModAutomatOld *engine = nullptr;
    ModAutomatJobs *jobs = nullptr;
};

TEST_F(ModAutomatJobsTest, PendingEntriesAreKeptOnceAndASubmitSendsTheSavedTypesOnly) {
    ASSERT_EQ(jobs->AddJob(Entry(16, 1001)), 0);
    ASSERT_EQ(jobs->AddJob(Entry(10, 1001)), 0);
    // Refusing a duplicate counts as success: the result is 0 and the list stays as it was. The
    // setting is part of the comparison, so 16/1001 with setting 0 and 16/1001 with setting 7 are
    // two entries.
    ASSERT_EQ(jobs->AddJob(Entry(16, 1001)), 0) << "the same entry again";
    ASSERT_EQ(jobs->AddJob(Entry(18, 1001)), 0);
    ASSERT_EQ(jobs->AddJob(Entry(16, 1001, 7)), 0) << "another setting is another entry";
    EXPECT_EQ(Pending(), (std::vector<std::string>{"16:1001", "10:1001", "18:1001", "16:1001"}));
    // Temporary keys are drawn in the order of acceptance: 16 gets 1, 10 gets 2, the copy gets
    // none, 18 gets 3 and the second 16 gets 4. The entries are read before the submit, which
    // takes the sent ones off the list.
    const auto *first = static_cast<const aquData *>(jobs->GetPendingJobs().GetAt(0));
    const auto *last = static_cast<const aquData *>(jobs->GetPendingJobs().GetAt(3));
    EXPECT_EQ(first->aqukeyi, 1) << "the kept entry has the first temporary key";
    EXPECT_EQ(last->aqukeyi, 4) << "the refused copy drew no key";

    // AddJob writes nothing to the database. GROUP_CONCAT over no rows is NULL, which is expected
    // here as an empty string.
    EXPECT_EQ(Queue(), "");
    ASSERT_EQ(jobs->SubmitJobs(), 0);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"18:1001"})) << "a collecting entry is not the save's";
    // The three rows are the two of type 16 and the one of type 10. Type 18 was skipped and stays
    // pending.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "3");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 16 AND aqutf1c = 'EDITOR' AND aqulf2i = 100"), "2");
}

TEST_F(ModAutomatJobsTest, ASubmitWhoseSecondInsertFailsLeavesOnlyTheFailedEntryAndTheRestPending) {
    // The database refuses component-area rows.
    Sql("CREATE TRIGGER refuse_areas BEFORE INSERT ON aqu WHEN NEW.aqujobs = 10 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ASSERT_EQ(jobs->AddJob(Entry(16, 1001)), 0);
    ASSERT_EQ(jobs->AddJob(Entry(10, 1001)), 0);
    ASSERT_EQ(jobs->AddJob(Entry(17, 1001)), 0);
    // Entries are sent in list order and each one leaves the list once its own insert has worked.
    // Here 16 goes in, 10 fails, and 17 behind it is not sent.
    EXPECT_NE(jobs->SubmitJobs(), 0);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"10:1001", "17:1001"}))
        << "the proof row went in and must not be sent twice";
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 16"), "1");

    Sql("DROP TRIGGER refuse_areas");
    ASSERT_EQ(jobs->SubmitJobs(), 0);
    EXPECT_EQ(Pending(), std::vector<std::string>{});
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 16"), "1") << "sent once over both submits";
    // One row came from the first submit and two from the second. A resent 16 would make it four.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu"), "3");
}

TEST_F(ModAutomatJobsTest, OutputSettingsAreOfferedOnlyWhilePdfGenerationIsOn) {
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (9156, 'Proof as PDF', 16, '', 0, 0, 0, 0, '', '', '', "
        "'', 0, '', ''), (9157, 'Certified', 17, '', 0, 0, 0, 0, '', '', '', '', 0, '', '')");
    // The settings are loaded once in SetUp, so rows added by SQL afterwards need another load
    // before GetJobSettings can offer them.
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0);
    const int32_t saveSettings = std::stoi(Text("SELECT COUNT(*) FROM jse WHERE jsetyps = 21"));
    const int32_t proofSettings = std::stoi(Text("SELECT COUNT(*) FROM jse WHERE jsetyps = 16"));
    // With no settings of type 21 in the demo data, the later comparison would be 0 against 0 and
    // prove nothing.
    ASSERT_GT(saveSettings, 0);
    LBArray2 settings;
    AutoSettings &automat = engine->GetSettings();
    automat.PdfGenerationEnabled = 0;
    automat.CorrectionDocFormats = 1;
    // An entry left from an earlier call must not survive. GetJobSettings has to empty the list
    // even when it offers nothing, or the count would be 1 here.
    ASSERT_EQ(settings.Add(ZTWString(u"stale"), 99), 0);
    for (int16_t type : {11, 15, 16, 17}) {
        ASSERT_EQ(jobs->GetJobSettings(type, settings), 0);
        EXPECT_EQ(settings.GetCount(), 0) << type;
    }
    // With CorrectionDocFormats at 1, type 16 was withheld like 11, 15 and 17. With 4 it is
    // offered although PDF generation is still off.
    automat.CorrectionDocFormats = 4;
    ASSERT_EQ(jobs->GetJobSettings(16, settings), 0);
    EXPECT_EQ(settings.GetCount(), proofSettings) << "proofs not made as PDF do not need it";
    ASSERT_EQ(jobs->GetJobSettings(21, settings), 0) << "other types always";
    EXPECT_EQ(settings.GetCount(), saveSettings);

    automat.PdfGenerationEnabled = 1;
    automat.CorrectionDocFormats = 1;
    ASSERT_EQ(jobs->GetJobSettings(11, settings), 0);
    // FindKey gives a position, negative when the key is absent. This has to be an ASSERT, because
    // the next line uses the position to read the text.
    ASSERT_GE(settings.FindKey(1), 0);
    EXPECT_EQ(demosession::S(*settings.GetTextAt(settings.FindKey(1))), "Nightly PDF");
    ASSERT_EQ(jobs->GetJobSettings(16, settings), 0);
    EXPECT_EQ(settings.GetCount(), proofSettings);
    EXPECT_GE(settings.FindKey(9156), 0);
    ASSERT_EQ(jobs->GetJobSettings(17, settings), 0);
    EXPECT_EQ(settings.GetCount(), std::stoi(Text("SELECT COUNT(*) FROM jse WHERE jsetyps = 17")));
    EXPECT_GE(settings.FindKey(9157), 0);

    // Without the engine nothing is offered.
    delete engine;
    // The jobs module was never handed this pointer, so it has to notice by itself that the engine
    // is gone. Type 21, offered above even with PDF generation off, now comes back empty and still
    // without an error.
    engine = nullptr;
    ASSERT_EQ(jobs->GetJobSettings(21, settings), 0);
    EXPECT_EQ(settings.GetCount(), 0);
}

TEST_F(ModAutomatJobsTest, CollectedDocumentsGetACollectingEntryWithItsCommandFile) {
    // Three documents of two project variants in one project and folio version.
    const struct {
        int32_t dva, kav, first, last;
    } docs[] = {{2001, 100, 3, 6}, {2002, 101, 1, 2}, {2003, 100, 7, 9}};
    DocParamArr documents;
    // The array gets plain pointers, so this vector keeps the documents alive over both
    // InsertOutputJobs calls. When it grows it moves the unique_ptrs and not the documents, so the
    // addresses already added stay valid.
    std::vector<std::unique_ptr<DocParam>> owned;
    for (const auto &d : docs) {
        owned.push_back(std::make_unique<DocParam>());
        DocParam &p = *owned.back();
        p._nKatKey = 10;
        p._nKavKey = d.kav;
        p._nDvaKey = d.dva;
        p._nSaiKey = 5;
        p._nFirstPage = d.first;
        p._nLastPage = d.last;
        ASSERT_EQ(documents.Add(&p), 0);
    }
    // The third argument asks for collecting. The rows go straight into the queue table, with no
    // SubmitJobs in between.
    ASSERT_EQ(jobs->InsertOutputJobs(11, 1, 1, documents), 0);
    // The key of the collecting row is known only after the insert. It is part of the command
    // file's name and of each document row, so the expected texts below are built from it.
    const std::string collect = Text("SELECT aqukeyi FROM aqu WHERE aqujobs = 18");
    ASSERT_FALSE(collect.empty());
    // Values shared by all documents are kept, here 10 and 5, while the variants 100 and 101
    // differ and give 0. The page range spans the whole set: the lowest first page of 3, 1 and 7
    // is 1, the highest last page of 6, 2 and 9 is 9.
    EXPECT_EQ(Text("SELECT aqujsekeyi || ' ' || aqulf1i || ' ' || aqulf2i || ' ' || aqulf3i || ' ' || aqulf4i || ' ' || "
                   "aqulf5i || ' ' || aqulf6i || ' ' || aqutf2c FROM aqu WHERE aqujobs = 18"),
              "1 10 0 5 3 1 9 IntoOnePDF_Cmd_" + collect + ".txt")
        << "variants differ: 0; three documents, pages 1 to 9";
    // Each document row points back to the collecting row through aqulf4i, has flag 32 set and
    // names the same command file. The subquery sorts by document key so that the joined text
    // comes in a fixed order.
    EXPECT_EQ(Text("SELECT GROUP_CONCAT(aqulf1i || '/' || aqulf2i || '/' || aqulf4i || '/' || aquflgi || '/' || aqutf2c, "
                   "' ') FROM (SELECT * FROM aqu WHERE aqujobs = 11 ORDER BY aqulf1i)"),
              "2001/100/" + collect + "/32/IntoOnePDF_Cmd_" + collect + ".txt 2002/101/" + collect +
                  "/32/IntoOnePDF_Cmd_" + collect + ".txt 2003/100/" + collect + "/32/IntoOnePDF_Cmd_" + collect +
                  ".txt");

    // Without collecting, the documents go alone.
    Sql("DELETE FROM aqu");
    ASSERT_EQ(jobs->InsertOutputJobs(15, 1, 0, documents), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) || ' ' || SUM(aquflgi) || ' ' || SUM(aqulf4i) FROM aqu WHERE aqujobs = 15"), "3 0 0");
    // The user who queued them, whose queue palette shows only the entries naming them.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 15 AND aqutf1c = 'EDITOR'"), "3");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM aqu WHERE aqujobs = 18"), "0");
}

TEST_F(ModAutomatJobsTest, TheLastChosenSettingsAreACommaList) {
    // Blanks around a number are ignored, and empty pieces, repeated keys, zero and non-numbers
    // are dropped without an error. So " 3 , 3,,4" gives 3, skips the second 3 and the empty
    // piece, then takes 4.
    const struct {
        const char16_t *text;
        std::vector<int32_t> keys;
    } cases[] = {
        {u"7,9,", {7, 9}}, {u"9", {9}}, {u"", {}}, {u" 3 , 3,,4", {3, 4}}, {u"0,x,12", {12}},
    };
    for (const auto &c : cases) {
        ZTKeyArr keys;
        ASSERT_EQ(ModAutomatJobs::ParseKeyList(ZTWString(c.text), keys), 0);
        std::vector<int32_t> got;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            got.push_back(keys.GetAt(i));
        EXPECT_EQ(got, c.keys) << demosession::S(ZTWString(c.text));
    }
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(9), 0);
    EXPECT_EQ(demosession::S(ModAutomatJobs::KeyListText(keys)), "9");
    ASSERT_EQ(keys.Add(7), 0);
    // The keys come out in the order they were added, not sorted. The parser also accepts a
    // trailing comma, as in "7,9,", but the writer does not produce one.
    EXPECT_EQ(demosession::S(ModAutomatJobs::KeyListText(keys)), "9,7") << "no trailing comma";
}

} // namespace mod_automat_jobs_test
