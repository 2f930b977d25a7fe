// Correction and certified documents on a copy of the demo database with the stand-in file server:
// one kdc row and file set per spread, a second run's next versions, the rows of spreads that are
// gone removed with their files, a failed export taking back only a new row, the certified
// document's snapshots and record, and the switch-out's content variant and queued copies.
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/values/records/KomSlug.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/proData.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxPdfExportSettings.h"
#include "ix/core/IxSwfExportSettings.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/proxies/DataBaseMgr.h"
#include "modules/automation/ModAutomatOld.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/FileServerSession.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScopedSlot.h"

#include "tests/modules/automation/AutomatFileServerTest.h"
#include "tests/modules/automation/AutomatTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mod_automat_old_correction_test {

using automattest::CountingAutomat;

namespace fs = std::filesystem;

constexpr int32_t kDocument = 12700130, kDocVariant = 12700230, kVariant = 12700001, kDocFile = 41580001;

// What the doubled host exported: "pdf:<preset>:<spread>" or "swf:<preset>:<spread>:<dpi>".
inline std::vector<std::string> g_exports;
inline int32_t g_spreadCount = 3;
inline int32_t g_failingPdf = -1, g_failingSwf = -1;

std::string Narrow(const ZTWString &text) {
    return std::string(ZTWideToString(text, ZTCodePageWestern).GetText());
}

void WriteFile(const ZTWPath &path, const char *what) {
    const std::string local = VfsLocalPath(path);
    fs::create_directories(fs::path(local).parent_path());
    std::ofstream(local, std::ios::binary) << what;
}

IxExportHost Exports() {
    IxExportHost host;
    host.exportPdf = [](const IxUIDRef &, const IxPdfExportSettings &settings) {
        g_exports.push_back("pdf:" + Narrow(settings.GetStyleName()) + ":" + std::to_string(settings.GetFirst()));
        if (settings.GetFirst() == g_failingPdf)
            return 0xA001E;
        WriteFile(settings, "%PDF-1.4");
        return 0;
    };
    host.getLastPdfExportText = [](ZTWString &out) { out = IxExportUtils::GetLastPdfExportSettings().GetStyleName(); };
    host.getLastPdfBleedLeft = [] { return 8.6; };
    host.getLastPdfBleedTop = [] { return 10.4; };
    return host;
}

IxSwfExportHost SwfExports() {
    IxSwfExportHost host;
    host.exportSwf = [](const IxUIDRef &, const IxSwfExportSettings &settings) {
        g_exports.push_back("swf:" + Narrow(settings.presetName) + ":" + std::to_string(settings.firstIndex) + ":" +
                            std::to_string(settings.resolution));
        if (settings.firstIndex == g_failingSwf)
            return 0xA002E;
        WriteFile(settings.path, "FWS");
        return 0;
    };
    host.getExportBleedLeft = [] { return 0.0; };
    host.getExportBleedTop = [] { return 0.0; };
    return host;
}

// Spreads 1 to g_spreadCount; the second has two pages.
IxPagesFacadeHost Spreads() {
    IxPagesFacadeHost host;
    host.IxUIDRefUtils_GetSpreads = [](const IxUIDRef &, IxUIDRefList &spreads) {
        spreads.SetSize(0);
        for (int32_t i = 1; i <= g_spreadCount; ++i)
            if (const int32_t rc = spreads.Add(IxUIDRef(5, static_cast<uint32_t>(i))))
                return rc;
        return 0;
    };
    host.IxUIDRefUtils_GetGeometryValue = [](const IxUIDRef &spread) { return spread.GetId() == 2 ? 2 : 1; };
    return host;
}

IxDocumentsFacadeHost OneDocument() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetDocCount = [] { return 1; };
    return host;
}

class CorrectionApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    int32_t GetAutomationMode() override { return 1; }
    AppErrHand *GetErrorHandler() override { return errors; }
    FileManager *GetFileManager() override { return files; }
    DataModelFactory *factory = nullptr;
    AppErrHand *errors = nullptr;
    FileManager *files = nullptr;
};

using Rows = std::vector<std::vector<std::string>>;

class ModAutomatOldCorrectionTest : public automattest::AutomatFileServerTest<CorrectionApp, CountingAutomat> {
protected:
    void SetUp() override {
        AutomatFileServerTest::SetUp();
        if (HasFatalFailure())
            return;
        automat->GetSettings().Name = u"Auto-1";
        ASSERT_EQ(automat->OpenLogFile(), 0);
        g_exports.clear();
        g_spreadCount = 3;
        g_failingPdf = g_failingSwf = -1;
        // The certified demo document's file, and its job: the document variant and project variant.
        Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi) VALUES (" + std::to_string(kDocFile) + ", " +
            std::to_string(kDocVariant) + ", " + std::to_string(kVariant) + ")");
        Job(16, 0);
    }
    void Job(int16_t type, int32_t flags) {
        aquData &job = automat->_aCurrJob;
        job.Clear();
        job.aqukeyi = 41580900;
        job.aqujobs = type;
        job.aquflgi = flags;
        job.aqulf1i = kDocVariant;
        job.aqulf2i = kVariant;
        job.aqupris = 5;
        ASSERT_EQ(DataBaseMgr(factory).GetServerDateTime(job.aqunxtd), 0);
        automat->_aCurrDocParam._nDokKey = kDocument;
        automat->_aCurrDocParam._nKavKey = kVariant;
        automat->_aCurrDocParam._nDvaKey = kDocVariant;
        automat->_aCurrDocParam._nDvfKey = kDocFile;
        automat->_aCurrDoc = IxUIDRef(9, 1);
    }
    Rows SpreadRows() {
        return demosession::QueryRows(
            m_file, "SELECT kdcspns, kdcvnrs, kdcabsi, kdcabei, kdchmri, kdcvmri, kdcfnmc, kdcdatd "
                    "IS NOT NULL FROM kdc WHERE kdcobjkeyi = " +
                        std::to_string(kDocVariant) + " AND kdcvarkeyi = " + std::to_string(kVariant) +
                        " AND kdcsdskeyi = 0 ORDER BY kdcspns");
    }
    int32_t KeyOf(int32_t spread) {
        return std::stoi(Text("SELECT kdckeyi FROM kdc WHERE kdcobjkeyi = " + std::to_string(kDocVariant) +
                              " AND kdcvarkeyi = " + std::to_string(kVariant) +
                              " AND kdcsdskeyi = 0 AND kdcspns = " + std::to_string(spread)));
    }
    std::string FileName(int32_t key, int32_t type, int32_t version, const char16_t *extension) {
        ZTWPath path = files.GetCachePath(key, type, version);
        path.SetExtension(extension);
        return Narrow(path.GetName());
    }
    std::string LogText() const { return automattest::LoggedUnder(m_dir + "/data"); }

    testsupport::ScopedSlot<IxExportHost> exporter{IxExportHostSlot, Exports};
    testsupport::ScopedSlot<IxSwfExportHost> swf{IxSwfExportHostSlot, SwfExports};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, Spreads};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, OneDocument};
};

// PDF and SWF of three spreads: the two demo rows raised to version 1, a new row for the third,
// page numbers from the page counts, the PDF's name and rounded bleed; the two rows of spreads the
// document no longer has go with their PDF files. A second run raises every version again.
TEST_F(ModAutomatOldCorrectionTest, EverySpreadGetsItsRowAndFilesAndRowsOfGoneSpreadsAreRemoved) {
    automat->GetSettings().CorrectionDocFormats = 0x1 | 0x2;
    automat->GetSettings().SWFResolution = 0;
    for (int32_t spread : {3, 4}) {
        const int32_t key = 41580010 + spread;
        Sql("INSERT INTO kdc (kdckeyi, kdcsdskeyi, kdcobjkeyi, kdctyps, kdcvarkeyi, kdcspns, kdcvnrs) VALUES (" +
            std::to_string(key) + ", 0, " + std::to_string(kDocVariant) + ", 160, " + std::to_string(kVariant) + ", " +
            std::to_string(spread) + ", 2)");
        ZTWPath old = files.GetCachePath(key, 2, 2);
        old.SetExtension(u"pdf");
        WriteFile(old, "%PDF old");
        ASSERT_EQ(files.Put(key, 2, old, 2, 0, 1, 0), 0) << log.All();
        ASSERT_EQ(files.Exist(key, 2, nullptr, 0), 1);
    }
    ASSERT_EQ(automat->CreateCorrectionDocument(), 0) << LogText();
    const int32_t first = KeyOf(0), second = KeyOf(1), third = KeyOf(2);
    EXPECT_EQ(first, 12700901);
    EXPECT_EQ(second, 12700902);
    EXPECT_EQ(SpreadRows(), (Rows{{"0", "1", "0", "0", "9", "10", FileName(first, 2, 1, u"pdf"), "1"},
                                  {"1", "1", "1", "2", "9", "10", FileName(second, 2, 1, u"pdf"), "1"},
                                  {"2", "0", "3", "3", "9", "10", FileName(third, 2, 0, u"pdf"), "1"}}));
    EXPECT_EQ(g_exports, (std::vector<std::string>{
                             "pdf:Correction Documents Settings:0", "swf:Correction Documents Settings:0:0",
                             "pdf:Correction Documents Settings:1", "swf:Correction Documents Settings:1:0",
                             "pdf:Correction Documents Settings:2", "swf:Correction Documents Settings:2:0"}));
    for (int32_t key : {first, second, third})
        for (int32_t type : {2, 15})
            EXPECT_EQ(files.Exist(key, type, nullptr, 0), 1) << key << " type " << type;
    for (int32_t key : {41580013, 41580014})
        EXPECT_EQ(files.Exist(key, 2, nullptr, 0), 0) << "the PDF of the gone spread's row " << key;
    EXPECT_EQ(Text("SELECT count(*) FROM kdc WHERE kdckeyi IN (41580013, 41580014)"), "0");
    EXPECT_EQ(Text("SELECT kdcfnmc FROM kdc WHERE kdckeyi = 12700903"), "other.pdf") << "another variant's row stays";
    const std::string text = LogText();
    for (const char *line : {" Delete entries for spreads in database and VFS (2)", "  Used PDF bleed: Left=9, Top=10",
                             " Create SWF file: ", "  Resolution in SWF file: not defined",
                             "  Used PDF setting: Correction Documents Settings"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_TRUE(automat->sleeps.empty());

    // The second run: every version once more, the files under the new versions.
    g_exports.clear();
    automat->GetSettings().SWFResolution = 150;
    ASSERT_EQ(automat->CreateCorrectionDocument(), 0) << LogText();
    const Rows again = SpreadRows();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[0][1], "2");
    EXPECT_EQ(again[2][1], "1");
    EXPECT_EQ(again[2][6], FileName(third, 2, 1, u"pdf"));
    EXPECT_EQ(g_exports[1], "swf:Correction Documents Settings:0:150");
    EXPECT_NE(LogText().find("  Resolution in SWF file: 150 dpi"), std::string::npos);
}

// The rows of gone spreads go before their files, and a file the file server lost already does not
// keep its row, nor fail the step for good: no row is left naming a file that is not stored.
TEST_F(ModAutomatOldCorrectionTest, ARowOfAGoneSpreadGoesAlsoWhenTheFileServerLostItsFile) {
    automat->GetSettings().CorrectionDocFormats = 0x1;
    for (int32_t spread : {3, 4}) {
        const int32_t key = 41580010 + spread;
        Sql("INSERT INTO kdc (kdckeyi, kdcsdskeyi, kdcobjkeyi, kdctyps, kdcvarkeyi, kdcspns, kdcvnrs) VALUES (" +
            std::to_string(key) + ", 0, " + std::to_string(kDocVariant) + ", 160, " + std::to_string(kVariant) + ", " +
            std::to_string(spread) + ", 2)");
    }
    // Only the row of spread 4 still has its file.
    ZTWPath kept = files.GetCachePath(41580014, 2, 2);
    kept.SetExtension(u"pdf");
    WriteFile(kept, "%PDF old");
    ASSERT_EQ(files.Put(41580014, 2, kept, 2, 0, 1, 0), 0) << log.All();
    ASSERT_EQ(files.Exist(41580013, 2, nullptr, 0), 0);
    EXPECT_EQ(automat->CreateCorrectionDocument(), 0) << LogText();
    EXPECT_EQ(Text("SELECT count(*) FROM kdc WHERE kdckeyi IN (41580013, 41580014)"), "0");
    EXPECT_EQ(files.Exist(41580014, 2, nullptr, 0), 0) << "the file of the row that went";
    EXPECT_EQ(SpreadRows().size(), 3u);
}

// The first failing export ends the step with its code: a new row is taken back, an older row keeps
// its version and file; the spreads before it are done.
TEST_F(ModAutomatOldCorrectionTest, AFailedExportTakesBackOnlyANewRowAndKeepsAnOlderOne) {
    struct Case {
        const char *what;
        int32_t formats, failingPdf, failingSwf;
        int32_t code;
        Rows rows; // spread, version, whether the row still names its older file
    } cases[] = {
        {"the PDF of the new third spread", 0x1, 2, -1, 0xA001E, {{"0", "1", "new"}, {"1", "1", "new"}}},
        {"the SWF of the new third spread", 0x2, -1, 2, 0xA002E, {{"0", "1", "new"}, {"1", "1", "new"}}},
        {"the PDF of the older second spread", 0x1, 1, -1, 0xA001E, {{"0", "1", "new"}, {"1", "0", "older"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Sql("UPDATE kdc SET kdcvnrs = 0, kdcfnmc = 'spread' || kdcspns || '.pdf' WHERE kdcobjkeyi = " +
            std::to_string(kDocVariant));
        Sql("DELETE FROM kdc WHERE kdcobjkeyi = " + std::to_string(kDocVariant) + " AND kdcspns = 2");
        automat->GetSettings().CorrectionDocFormats = c.formats;
        g_failingPdf = c.failingPdf;
        g_failingSwf = c.failingSwf;
        EXPECT_EQ(automat->CreateCorrectionDocument(), c.code);
        Rows rows;
        for (const auto &row : SpreadRows())
            rows.push_back({row[0], row[1], row[6] == "spread" + row[0] + ".pdf" ? "older" : "new"});
        EXPECT_EQ(rows, c.rows);
    }
}

// A certified document of type 17 whose settings ask for no e-proof files: each spread gets its
// snapshot (PDF and JPEG in the local cache, not on the file server); only the spread without a row
// gets its e-proof files; the record lists one snapshot per spread.
TEST_F(ModAutomatOldCorrectionTest, ACertifiedDocumentMakesSnapshotsAndEProofFilesOnlyForANewSpread) {
    automat->GetSettings().CorrectionDocFormats = 0x1;
    Job(17, 0);
    automat->_aCurrJob.aqulf3i = 52;
    automat->_aCurrJob.aqutf1c = u"EDITOR";
    automat->_aCurrJob.aqutf3c = u"Certified";
    // The snapshot keys the run draws.
    const int32_t before = std::stoi(Text("SELECT count(*) FROM snp"));
    ASSERT_EQ(automat->CreateCertifiedDocument(), 0) << LogText();
    EXPECT_EQ(g_exports,
              (std::vector<std::string>{"pdf:Certified Documents Settings:0", "pdf:Certified Documents Settings:1",
                                        "pdf:Certified Documents Settings:2", "pdf:Correction Documents Settings:2"}));
    const Rows rows = SpreadRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][1], "0") << "an older row without new files keeps its version";
    EXPECT_EQ(rows[2][1], "0");
    EXPECT_EQ(rows[2][6], FileName(KeyOf(2), 2, 0, u"pdf"));
    EXPECT_EQ(files.Exist(KeyOf(2), 2, nullptr, 0), 1);
    // The record: the status and texts of the job, one snapshot row per spread.
    EXPECT_EQ(demosession::QueryRows(m_file, "SELECT sdsstakeys, sdsbnunamc, sdsinfc FROM sds WHERE sdsobjkeyi = " +
                                                 std::to_string(kDocVariant) + " ORDER BY sdskeyi DESC LIMIT 1"),
              (Rows{{"52", "EDITOR", "Certified"}}));
    EXPECT_EQ(std::stoi(Text("SELECT count(*) FROM snp")), before + 3);
    EXPECT_NE(LogText().find(" Create certified document"), std::string::npos);
}

// Level-1 equivalences A, B, B, A, C: A and B count two, A came first. None: no content variant.
// Only a type-16 job with the switch-out flag asks.
TEST_F(ModAutomatOldCorrectionTest, TheContentVariantIsTheMostUsedAndOnATieTheFirst) {
    constexpr int32_t kShared = 41580100;
    for (const char *row :
         {"41580201, 41580301", "41580202, 41580302", "41580202, 41580303", "41580201, 41580304", "41580203, 41580305"})
        Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (" + std::to_string(kShared) + ", " +
            row + ", 1)");
    struct Case {
        const char *what;
        int16_t type;
        int32_t flags, document, expected;
    } cases[] = {
        {"A wins the tie", 16, 0x200, kShared, 41580201},
        {"no equivalences", 16, 0x200, kDocument, 0},
        {"no switch-out flag", 16, 0, kShared, 0},
        {"a certified job", 17, 0x200, kShared, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Job(c.type, c.flags);
        automat->_aCurrDocParam._nDokKey = c.document;
        int32_t found = -1;
        EXPECT_EQ(automat->FindDominantContentVariant(found), 0);
        EXPECT_EQ(found, c.expected);
    }
}

// Variants of one document: A (the job's), B whose document E uses, C with its own. The copies for B
// and C go into the queue and in front of the job list, each with the content variant, the
// worker, error and state emptied.
TEST_F(ModAutomatOldCorrectionTest, TheSwitchOutQueuesACopyForEveryOtherVariantAtTheFront) {
    constexpr int32_t kShared = 41580100, kA = 41580201, kB = 41580202, kC = 41580203, kE = 41580204;
    for (int32_t variant : {kA, kB, kC, kE})
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, doksnei, doksnli) VALUES (" +
            std::to_string(kShared) + ", " + std::to_string(variant) + ", 1, 1, 1, 4)");
    Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (" + std::to_string(kShared) + ", " +
        std::to_string(kB) + ", " + std::to_string(kE) + ", 0)");
    Job(16, 0x200);
    automat->_aCurrJob.aqulf2i = kA;
    automat->_aCurrJob.aquwrkc = u"Auto-1";
    automat->_aCurrJob.aquerrc = u"an older error";
    automat->_aCurrJob.aquspes = 1;
    automat->_aCurrDocParam._nDokKey = kShared;
    ASSERT_EQ(automat->_aJobKeys.Add(41580999), 0);
    ASSERT_EQ(automat->CreateSwitchOutJobs(kB), 0) << log.All();
    const Rows queued = demosession::QueryRows(
        m_file, "SELECT aqukeyi, aqulf2i, aqulf5i, aqujobs, aquflgi, aqulf1i, IFNULL(aquwrkc, ''), "
                "IFNULL(aquerrc, ''), aquspes FROM aqu WHERE aqulf1i = " +
                    std::to_string(kDocVariant) + " ORDER BY aqulf2i");
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0][1], std::to_string(kB));
    EXPECT_EQ(queued[1][1], std::to_string(kC));
    for (const auto &row : queued)
        EXPECT_EQ(
            std::vector<std::string>(row.begin() + 2, row.end()),
            (std::vector<std::string>{std::to_string(kB), "16", "512", std::to_string(kDocVariant), "", "", "0"}));
    ASSERT_EQ(automat->_aJobKeys.GetCount(), 3);
    EXPECT_EQ(automat->_aJobKeys.GetAt(0), std::stoi(queued[1][0])) << "the last one queued runs first";
    EXPECT_EQ(automat->_aJobKeys.GetAt(1), std::stoi(queued[0][0]));
    EXPECT_EQ(automat->_aJobKeys.GetAt(2), 41580999);
    // Not a switch-out job: nothing.
    Job(16, 0);
    automat->_aCurrDocParam._nDokKey = kShared;
    ASSERT_EQ(automat->CreateSwitchOutJobs(kB), 0);
    EXPECT_EQ(Text("SELECT count(*) FROM aqu WHERE aqulf1i = " + std::to_string(kDocVariant)), "2");
}

// A switch-out correction job on a document that two more project variants have rows of, whose
// level-1 equivalences name the second variant most: the job's own files are written, and a copy
// for each other variant goes in front of the job list with the content variant set. A copy (its
// content variant set) writes its files and queues nothing.
TEST_F(ModAutomatOldCorrectionTest, ASwitchOutJobWritesItsFilesAndQueuesTheOtherVariantsOnce) {
    constexpr int32_t kSecond = 12700002, kThird = 41580203;
    automat->GetSettings().CorrectionDocFormats = 0x1;
    for (int32_t variant : {kSecond, kThird})
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, doksnei, doksnli) VALUES (" +
            std::to_string(kDocument) + ", " + std::to_string(variant) + ", 1, 1, 0, 3)");
    for (const auto &[source, user] :
         std::vector<std::pair<int32_t, int32_t>>{{kSecond, 41580301}, {kSecond, 41580302}, {kVariant, 41580303}})
        Sql("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (" + std::to_string(kDocument) +
            ", " + std::to_string(source) + ", " + std::to_string(user) + ", 1)");
    Job(16, 0x200);
    ASSERT_EQ(automat->_aJobKeys.Add(41580999), 0);
    ASSERT_EQ(automat->CreateCorrectionDocument(), 0) << LogText();
    EXPECT_EQ(SpreadRows().size(), 3u);
    const Rows queued =
        demosession::QueryRows(m_file, "SELECT aqukeyi, aqulf2i, aqulf5i FROM aqu WHERE aqujobs = 16 AND aqulf1i = " +
                                           std::to_string(kDocVariant) + " ORDER BY aqukeyi");
    ASSERT_EQ(queued.size(), 2u);
    std::vector<std::string> variants;
    for (const auto &row : queued) {
        variants.push_back(row[1]);
        EXPECT_EQ(row[2], std::to_string(kSecond)) << "the content variant";
    }
    std::sort(variants.begin(), variants.end());
    EXPECT_EQ(variants, (std::vector<std::string>{std::to_string(kSecond), std::to_string(kThird)}));
    ASSERT_EQ(automat->_aJobKeys.GetCount(), 3);
    EXPECT_EQ(automat->_aJobKeys.GetAt(2), 41580999) << "the copies run first";

    // The copy for the third variant: its content variant is known, so it queues nothing more.
    Job(16, 0x200);
    automat->_aCurrJob.aqulf5i = kSecond;
    ASSERT_EQ(automat->CreateCorrectionDocument(), 0) << LogText();
    EXPECT_EQ(Text("SELECT count(*) FROM aqu WHERE aqujobs = 16"), "2");
}

} // namespace mod_automat_old_correction_test

namespace mod_automat_old_correction_test {

// A switch-out spread on a document of the headless host: the second spread holds a frame of the
// kept element, one of another element and one without a component. The kept element is listed in
// the content variant, not in the job's, as the correction document loads the list.
class SwitchOutSpreadTest : public ModAutomatOldCorrectionTest {
protected:
    void SetUp() override {
        ModAutomatOldCorrectionTest::SetUp();
        if (HasFatalFailure())
            return;
        doc = host.driver.NewDocument("switch-out");
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(host.driver.AddSpread(doc, 1), kInvalidUID);
        const UID layer = host.driver.LayerOf(doc, 1);
        kept = host.driver.Frame(doc, layer, PMRect(0, 0, 40, 40));
        foreign = host.driver.Frame(doc, layer, PMRect(50, 0, 90, 40));
        plain = host.driver.Frame(doc, layer, PMRect(100, 0, 140, 40));
        KomSlug own(3003, kKeptElement, kVariant, 0, 2, 1), other(3004, kForeignElement, kVariant, 0, 2, 1);
        ASSERT_EQ(IxSlugUtils::SetSlug(Handle(kept), own), 0);
        ASSERT_EQ(IxSlugUtils::SetSlug(Handle(foreign), other), 0);
        proData element;
        element.prokeyi = kKeptElement;
        element.prokavkeyi = 41580202;
        ASSERT_EQ(elements.Add(element), 0);
        Job(16, 0x200);
        automat->_aCurrDoc = Document();
        automat->GetSettings().SWFResolution = 96;
    }
    void TearDown() override {
        if (doc && host.driver.IsOpen(doc))
            host.driver.CloseDocument(doc);
        ModAutomatOldCorrectionTest::TearDown();
    }
    IxUIDRef Handle(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    IxUIDRef Document() const { return Handle(doc->GetRootUID()); }
    std::vector<UID> ItemsOfSecondSpread() {
        IxUIDRefList spreads, items;
        EXPECT_EQ(IxUIDRefUtils::GetSpreads(Document(), spreads), 0);
        std::vector<UID> out;
        if (spreads.GetCount() < 2)
            return out;
        IxLayObjUtils::GetSpreadItems(*spreads.GetAt(1), items, 1);
        for (int32_t i = 0; i < items.GetCount(); ++i)
            out.push_back(items.GetAt(i)->GetId());
        return out;
    }

    static constexpr int32_t kKeptElement = 41580401, kForeignElement = 41580402;
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxPagesFacadeHost> realPages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> realDocuments{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    IDataBase *doc = nullptr;
    UID kept = kInvalidUID, foreign = kInvalidUID, plain = kInvalidUID;
    ZTObjArr elements;
};

// Only the kept element's frame stays on the spread, which goes out as SWF with the correction
// preset and "SWFResolution" into file type 17 under the correction row's key and version. A spread
// index past the document, or a job without the switch-out flag, changes nothing.
TEST_F(SwitchOutSpreadTest, OnlyTheKeptElementsFramesStayAndTheSpreadGoesOutAsSwf) {
    ASSERT_EQ(ItemsOfSecondSpread(), (std::vector<UID>{kept, foreign, plain}));
    Job(16, 0);
    automat->_aCurrDoc = Document();
    EXPECT_EQ(automat->ExportSwitchOutPageSwf(Document(), 1, 41580501, 3, elements), 0);
    EXPECT_EQ(ItemsOfSecondSpread().size(), 3u) << "not a switch-out job";
    Job(16, 0x200);
    automat->_aCurrDoc = Document();
    EXPECT_EQ(automat->ExportSwitchOutPageSwf(Document(), 2, 41580501, 3, elements), 0);
    EXPECT_EQ(ItemsOfSecondSpread().size(), 3u) << "no third spread";
    EXPECT_TRUE(g_exports.empty());

    ASSERT_NE(static_cast<const proData *>(elements.GetAt(0))->prokavkeyi, automat->_aCurrJob.aqulf2i);
    ASSERT_EQ(automat->ExportSwitchOutPageSwf(Document(), 1, 41580501, 3, elements), 0) << LogText();
    EXPECT_EQ(ItemsOfSecondSpread(), (std::vector<UID>{kept})) << "kept by its element key alone";
    EXPECT_EQ(g_exports, (std::vector<std::string>{"swf:Correction Documents Settings:1:96"}));
    EXPECT_EQ(files.Exist(41580501, 17, nullptr, 0), 1);
    const std::string text = LogText();
    EXPECT_NE(text.find(" Create SWF file: "), std::string::npos);
    EXPECT_NE(text.find(FileName(41580501, 17, 3, u"swf")), std::string::npos);
    EXPECT_NE(text.find("  Resolution in SWF file: 96 dpi"), std::string::npos);
}

} // namespace mod_automat_old_correction_test
