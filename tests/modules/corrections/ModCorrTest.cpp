// The corrections module: its switches in the INI file and document check rule 100 on the weekly
// flyer of the demo database, with correction rows of the test's own.
#include "app/core/FrontDocumentSeam.h"
#include "app/core/Log.h"
#include "app/core/LogKind.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "tests/modules/support/FactoryApp.h"
#include "datamodel/crmData.h"
#include "datamodel/korData.h"
#include "db/LongKeyObj.h"
#include "ix/objects/IxUIDRef.h"
#include "datamodel/dvaData.h"
#include "datamodel/kavData.h"
#include "managers/objects/Correction.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/LogMgr.h"
#include "modules/corrections/ModCorr.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace mod_corr_test {

// Each character is cast to a single char, so a text comes through intact only when it fits in one
// byte. The literals compared with it here are plain ASCII.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetAt(i)));
    return out;
}

// Works on a real INI file in a folder of its own, because the switches have to survive a trip
// through the disk.
class ModCorrIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("modcorr-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // TearDown does not run after a crash, so leftovers of an earlier run are removed before
        // the folder is made.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "vesk.ini").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Read() const {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path folder;
    std::string path;
};

TEST_F(ModCorrIniTest, SwitchesDefaultWithoutTheSectionAndRoundTripAsYesAndNo) {
    {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before ConfigW opens the file. The key sits under a foreign section: a load that ignored
        // sections would find n and give 0 instead of the default 1.
        std::ofstream(path) << "[Other]\nShowCorrections=n\n";
    }
    ModCorr corrections;
    // Each switch starts at the opposite of its expected default, so a load that left the fields
    // alone would fail all three checks.
    corrections.showCompletedCorrections = 1;
    corrections.showNumbersOfCorrections = 0;
    corrections.showCorrections = 0;
    {
        ConfigW ini(path.c_str());
        corrections.LoadWindowSettings(ini);
    }
    EXPECT_EQ(corrections.showCompletedCorrections, 0) << "done corrections hidden";
    EXPECT_EQ(corrections.showNumbersOfCorrections, 1) << "numbers shown";
    EXPECT_EQ(corrections.showCorrections, 1) << "marks shown";
    EXPECT_EQ(corrections.AreCorrectionsShown(), 1);

    // Completed becomes 1 and marks become 0, both against their defaults, so the later reading
    // cannot pass on defaults alone. Numbers stay at the 1 just loaded.
    corrections.showCompletedCorrections = 1;
    corrections.showCorrections = 0;
    {
        ConfigW ini(path.c_str());
        corrections.SaveState(ini);
        EXPECT_EQ(ini.Save(), 0);
    }
    const std::string text = Read();
    EXPECT_NE(text.find("[PalCorrect]"), std::string::npos) << text;
    EXPECT_NE(text.find("ShowCompletedCorrections=y"), std::string::npos) << text;
    EXPECT_NE(text.find("ShowNumbersOfCorrections=y"), std::string::npos) << text;
    EXPECT_NE(text.find("ShowCorrections=n"), std::string::npos) << text;

    // A new module and a new ConfigW hold nothing from the save, so the values can only come from
    // the file.
    ModCorr again;
    ConfigW ini(path.c_str());
    again.LoadState(ini);
    EXPECT_EQ(again.showCompletedCorrections, 1);
    EXPECT_EQ(again.showNumbersOfCorrections, 1);
    EXPECT_EQ(again.AreCorrectionsShown(), 0);

    // A login reads the application's INI again; a logout writes the switches into it.
    modtest::FactoryApp app(nullptr);
    app.SetConfig(&ini);
    ModCorr loggedIn;
    loggedIn.SetApp(&app);
    ASSERT_EQ(loggedIn.ReadConfiguration(), 0);
    EXPECT_EQ(loggedIn.showCompletedCorrections, 1);
    EXPECT_EQ(loggedIn.AreCorrectionsShown(), 0);
    loggedIn.showNumbersOfCorrections = 0;
    loggedIn.Logout();
    // Starts at -1, a value neither yes nor no gives, so the 0 expected below must have been
    // stored by GetBool.
    int32_t numbers = -1;
    // GetBool takes no section name, so the section has to be chosen first. The fallback passed is
    // 1, which keeps a missing key from looking like the written 0.
    ini.m_section = "PalCorrect";
    ASSERT_NE(ini.GetBool("ShowNumbersOfCorrections", numbers, 1), 0) << "written";
    EXPECT_EQ(numbers, 0);
}

Document *g_flyer = nullptr;
// Both arguments are ignored: whatever reference the module passes, it gets the flyer, or null
// while g_flyer is null.
Document *TheFlyer(DataModelFactory *, const IxUIDRef &) {
    return g_flyer;
}
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = TheFlyer;
    return routines;
}

// Puts correction rows straight into the database, opens the flyer and fills the object store,
// then runs the module's check and reads back the log entries it filed.
class ModCorrCheckTest : public demosession::EditorSession {
protected:
    using K = demosession::WeeklyFlyerKeys;
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        // Open, done, another document variant's, one to be deleted, and a second open one.
        Row(18950001, K::kDva, "Price wrong", 0);
        // The last argument is the done flag, and this is the one row that carries 1.
        Row(18950002, K::kDva, "Logo too small", 1);
        Row(18950003, 61, "Other variant", 0);
        Row(18950004, K::kDva, "Withdrawn", 0);
        Row(18950005, K::kDva, "Headline cut", 0);
        // A failed open ends SetUp here, so g_flyer stays null.
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        g_flyer = flyer;
        // The flyer's corrections cached as the document's open caches them.
        ZTObjArr rows;
        ASSERT_EQ(ClientKorMgr(factory).LoadByDva(dvaKeyObj(K::kDva), kavKeyObj(K::kVariant), rows), 0) << log.All();
        ObjectMgr store(ObjectModel(), Correction::kStoreId);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto &row = *static_cast<const korData *>(rows.GetAt(i));
            const korKeyObj key(row.korkeyi, row.korsdskeyi);
            // A correction already in the store is left in place, so no second object is added
            // under the same key.
            if (!store.Find(key))
                ASSERT_EQ(store.Add(key, new Correction(ObjectModel(), row)), 0);
        }
    }
    void TearDown() override {
        // Cleared before the session goes down, so the lookup cannot answer with a document from a
        // session that has ended.
        g_flyer = nullptr;
        EditorSession::TearDown();
    }
    // The title is pasted into the SQL between single quotes, so it must not contain one itself.
    // The object parameter decides which document variant the correction belongs to.
    void Row(int32_t key, int32_t object, const char *title, int done) {
        Sql("INSERT INTO kor (korkeyi, korsdskeyi, korobjkeyi, kortyps, korvarkeyi, korbezc, korsnrs, korpoxi, "
            "korpoyi, korshas, korsyms, korflfs, korbnac) VALUES (" +
            std::to_string(key) + ", 0, " + std::to_string(object) + ", 160, 0, '" + title + "', 0, 10, 10, 1, 0, " +
            std::to_string(done) + ", 'EDITOR');");
    }
    // (title, message) of the entries filed.
    std::vector<std::pair<std::string, std::string>> Check(ModCorr &module, std::vector<int32_t> rules,
                                                           int32_t &rc) {
        ZTObjArr ids, results;
        for (int32_t rule : rules)
            EXPECT_EQ(ids.Add(crmKeyObj(rule)), 0);
        // The empty reference is enough, since the lookup double does not look at it.
        rc = module.CheckDocument(IxUIDRef(), ids, results);
        std::vector<std::pair<std::string, std::string>> out;
        for (int32_t i = 0; i < results.GetCount(); ++i) {
            // The results carry keys, not entries, so each one is looked up again through the log
            // manager.
            auto *entry = dynamic_cast<::Log *>(LogMgr(factory).FindLogEntry(*results.GetAt(i)));
            EXPECT_NE(entry, nullptr);
            // EXPECT does not stop the test, so a missing entry is skipped before it is used. It
            // then also shows as a missing pair in the caller's comparison.
            if (!entry)
                continue;
            EXPECT_EQ(entry->kind, LogKindCorrection);
            EXPECT_EQ(Narrow(entry->GetCategory()), "Correction mark");
            EXPECT_EQ(entry->GetDocumentFileKey().dvfkeyi, K::kDvf);
            EXPECT_NE(entry->GetCorrectionKey().korkeyi, 0);
            out.emplace_back(Narrow(entry->GetObjectText()), Narrow(entry->GetMessage()));
        }
        return out;
    }
    // As a member it is in place before SetUp runs and stays until the fixture is destroyed.
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines()};
    Document *flyer = nullptr;
};

TEST_F(ModCorrCheckTest, RuleHundredFilesOneEntryPerOpenCorrectionOfTheDocumentsVariant) {
    ModCorr module(factory);
    int32_t rc = -1;
    // With the same open rows present but 100 not among the rules, nothing may be filed and the
    // check still succeeds.
    EXPECT_TRUE(Check(module, {200, 300}, rc).empty()) << "rule 100 not asked";
    EXPECT_EQ(rc, 0);

    CorrectionMgr corrections(factory);
    // The row must be found before it is deleted; otherwise its absence from the result would
    // prove nothing about deletion.
    ASSERT_NE(corrections.GetCorrection(korKeyObj(18950004, 0)), nullptr) << log.All();
    ASSERT_EQ(corrections.DeleteCorrection(korKeyObj(18950004, 0)), 0) << log.All();

    const auto found = Check(module, {200, 100}, rc);
    EXPECT_EQ(rc, 0) << log.All();
    const std::string message = "This correction is not finished yet.";
    // Of the five rows 18950002 is done, 18950003 belongs to variant 61 and 18950004 was deleted,
    // which leaves 18950001 and 18950005. Comparing vectors also fixes their order.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{"Price wrong", message},
                                                                      {"Headline cut", message}}))
        << "done, deleted and the other variant's corrections file nothing";

    // The lookup now answers null, which must give an empty result with code 0 and not an error.
    g_flyer = nullptr;
    EXPECT_TRUE(Check(module, {100}, rc).empty()) << "not a database document";
    EXPECT_EQ(rc, 0);
}

} // namespace mod_corr_test
