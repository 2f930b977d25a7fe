// Certified documents on the demo database (keys 12700130 on) with the stand-in file server: a
// certification of two spreads with its record, e-proof and correction copies, snapshot rows and
// files; certifying twice; a variant without e-proof rows; a missing document; a number taken by
// another certification meanwhile; a number that stays taken, which gives up and takes back the
// rows this call wrote.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/staData.h"
#include "managers/domain/documents/CertifiedDocMgrImpl.h"
#include "managers/proxies/ClientCertifiedDocMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/FileServerSession.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace certified_doc_mgr_test {

using demosession::QueryRows;
using demosession::QueryText;
using Rows = std::vector<std::vector<std::string>>;

constexpr int32_t kVariant = 12700001;
constexpr int32_t kDocument = 12700130, kDocVariant = 12700230;
constexpr int32_t kKnownSnapshot = 12700950, kFreshSnapshot = 12700951;

class CertifiedDocMgrTest : public fileserversession::FileServerSession<demosession::EditorSession> {
protected:
    void SetUp() override {
        FileServerSession::SetUp();
        if (HasFatalFailure())
            return;
        manager = MadeManager<CertifiedDocMgrImpl>(CertifiedDocMgrImpl::kInterfaceId);
        ASSERT_NE(manager, nullptr);
    }

    // The local snapshot file a certification stores for the key and type.
    void WriteSnapshot(int32_t key, int32_t type, const char16_t *extension) {
        ZTWPath path = files.GetCachePath(key, type, 0);
        path.SetExtension(ZTWString(extension));
        const std::string local = servicestest::LocalOf(path);
        std::filesystem::create_directories(std::filesystem::path(local).parent_path());
        std::ofstream(local, std::ios::binary) << "snapshot " << key << " " << type;
    }

    int32_t Certify(const ZTKeyArr &snapshots, int32_t flags, int32_t document = kDocument,
                    int32_t docVariant = kDocVariant, const char16_t *info = u"Proof") {
        return ClientCertifiedDocMgr(factory).CertifyDocument(&files, dokKeyObj(document, kVariant),
                                                              dvaKeyObj(docVariant), staKeyObj(0), ZTWString(u"EDITOR"),
                                                              ZTWString(info), snapshots, flags);
    }

    int32_t MaxNumber(int32_t catalogVariant = kVariant) {
        int16_t number = -1;
        EXPECT_EQ(
            manager->GetMaxCertificationNumber(dokKeyObj(kDocument, catalogVariant), dvaKeyObj(kDocVariant), number),
            0);
        return number;
    }

    std::string RecordKey(int32_t number) {
        return QueryText(m_file, "SELECT sdskeyi FROM sds WHERE sdsobjkeyi = " + std::to_string(kDocVariant) +
                                     " AND sdsvarkeyi = " + std::to_string(kVariant) +
                                     " AND sdsnums = " + std::to_string(number));
    }

    Rows Query(const std::string &sql) { return QueryRows(m_file, sql); }

    CertifiedDocMgrImpl *manager = nullptr;
};

TEST_F(CertifiedDocMgrTest, TwoSpreadsGiveOneRecordWithTheirCopiesSnapshotsAndFiles) {
    ASSERT_EQ(MaxNumber(), 2);
    for (int32_t key : {kKnownSnapshot, kFreshSnapshot}) {
        WriteSnapshot(key, CertifiedDocMgrImpl::kPdfSnapshotFile, u"pdf");
        WriteSnapshot(key, CertifiedDocMgrImpl::kJpegSnapshotFile, u"jpg");
    }
    ZTKeyArr snapshots;
    ASSERT_EQ(snapshots.Add(kKnownSnapshot), 0);
    ASSERT_EQ(snapshots.Add(kFreshSnapshot), 0);
    ASSERT_EQ(Certify(snapshots, CertifiedDocMgrImpl::kStorePdf | CertifiedDocMgrImpl::kStoreJpeg), 0) << log.All();

    // One record numbered after the variant's highest, with the workflow object's status.
    const std::string record = RecordKey(3);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(Query("SELECT sdsstakeys, sdstyps, sdsbnunamc, sdsctfs, sdsinfc, sdsdatd IS NOT NULL FROM sds WHERE "
                    "sdskeyi = " +
                    record),
              (Rows{{"52", "160", "EDITOR", "1", "Proof", "1"}}));
    EXPECT_EQ(MaxNumber(), 3);
    EXPECT_EQ(MaxNumber(12700002), 7);

    // The e-proof copies keep their keys; the live rows stay as they were.
    EXPECT_EQ(
        Query("SELECT kdckeyi, kdcsnpkeyi, kdcvnrs, kdcspns, kdcfnmc FROM kdc WHERE kdcsdskeyi = " + record +
              " ORDER BY kdckeyi"),
        (Rows{{"12700901", "12700950", "3", "0", "spread0.pdf"}, {"12700902", "12700951", "3", "1", "spread1.pdf"}}));
    EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM kdc WHERE kdcobjkeyi = 12700230 AND kdcsdskeyi = 0"), "3");
    // One snapshot row per spread: the known one brought up to date, the fresh one added.
    EXPECT_EQ(Query("SELECT snpkeyi, snptyps, snpobjkeyi, snpnumi, snpcred IS NOT NULL FROM snp WHERE snpkeyi IN "
                    "(12700950, 12700951) ORDER BY snpkeyi"),
              (Rows{{"12700950", "370", "12700901", "3", "1"}, {"12700951", "370", "12700902", "3", "1"}}));
    // The live corrections of both pages in this variant or in all, copied with their keys.
    EXPECT_EQ(Query("SELECT korkeyi, korbezc FROM kor WHERE korsdskeyi = " + record + " ORDER BY korkeyi"),
              (Rows{{"12700401", "Spread 0 all variants"}, {"12700402", "Spread 1 own variant"}}));
    EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM kor WHERE korobjkeyi = 12700230 AND korsdskeyi = 0"), "3");
    // Both snapshot files of both spreads reached the file server.
    for (int32_t key : {kKnownSnapshot, kFreshSnapshot})
        for (int32_t type : {CertifiedDocMgrImpl::kPdfSnapshotFile, CertifiedDocMgrImpl::kJpegSnapshotFile})
            EXPECT_EQ(files.Exist(key, type, nullptr, 0), 1) << key << " " << type;
}

TEST_F(CertifiedDocMgrTest, CertifyingTwiceAddsASecondSetAndLeavesTheFirst) {
    // No snapshot keys and no files: new snapshots are drawn, records and copies still written.
    const ZTKeyArr none;
    ASSERT_EQ(Certify(none, 0), 0) << log.All();
    ASSERT_EQ(Certify(none, 0), 0) << log.All();
    EXPECT_EQ(MaxNumber(), 4);
    const std::string first = RecordKey(3), second = RecordKey(4);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    for (const std::string &record : {first, second}) {
        SCOPED_TRACE(record);
        EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM kdc WHERE kdcsdskeyi = " + record), "2");
        EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM kor WHERE korsdskeyi = " + record), "2");
        EXPECT_EQ(QueryText(m_file, "SELECT count(DISTINCT snpkeyi) FROM snp, kdc WHERE kdcsdskeyi = " + record +
                                        " AND snpkeyi = kdcsnpkeyi AND snpobjkeyi = kdckeyi"),
                  "2");
    }
    EXPECT_EQ(QueryText(m_file, "SELECT group_concat(kdcvnrs) FROM kdc WHERE kdcsdskeyi = " + first), "3,3");
}

TEST_F(CertifiedDocMgrTest, NothingToCertifyOrNoDocument) {
    const ZTKeyArr none;
    // Without current e-proof rows the checks run and nothing is written.
    EXPECT_EQ(Certify(none, CertifiedDocMgrImpl::kStorePdf, 12700140, 12700240), 0) << log.All();
    EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM sds WHERE sdsobjkeyi = 12700240"), "0");
    // A document without a row is refused before anything is written.
    EXPECT_EQ(Certify(none, 0, 12700199), VESKNGERR_DOK_NOT_IN_DB);
    EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM sds WHERE sdsobjkeyi = 12700230"), "2");
    EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM kdc WHERE kdcobjkeyi = 12700230"), "3");
}

TEST_F(CertifiedDocMgrTest, ANumberTakenMeanwhileMovesToTheNext) {
    // Another certification takes number 3 while the first snapshot key is drawn.
    Sql("CREATE UNIQUE INDEX sds_number ON sds (sdsobjkeyi, sdstyps, sdsvarkeyi, sdsnums);"
        "CREATE TRIGGER sds_race AFTER UPDATE ON svw WHEN NEW.svwtabc = 'snp' BEGIN "
        "INSERT OR IGNORE INTO sds (sdskeyi, sdsstakeys, sdsobjkeyi, sdstyps, sdsvarkeyi, sdsnums, sdsbnunamc, "
        "sdsctfs, sdsinfc) VALUES (12700599, 52, 12700230, 160, 12700001, 3, 'OTHER', 1, 'Concurrent'); END;");
    const ZTKeyArr none;
    ASSERT_EQ(Certify(none, 0), 0) << log.All();
    EXPECT_EQ(QueryText(m_file, "SELECT sdsinfc FROM sds WHERE sdsobjkeyi = 12700230 AND sdsnums = 3"), "Concurrent");
    const std::string record = RecordKey(4);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(QueryText(m_file, "SELECT sdsinfc FROM sds WHERE sdskeyi = " + record), "Proof");
    EXPECT_EQ(QueryText(m_file, "SELECT group_concat(kdcvnrs) FROM kdc WHERE kdcsdskeyi = " + record), "4,4");
}

TEST_F(CertifiedDocMgrTest, ANumberThatStaysTakenGivesUpAndTakesBackItsRows) {
    // A record of another kind holds number 3 of the variant for good: every retry collides.
    Sql("CREATE UNIQUE INDEX sds_number ON sds (sdsobjkeyi, sdsnums);"
        "INSERT INTO sds (sdskeyi, sdsstakeys, sdsobjkeyi, sdstyps, sdsvarkeyi, sdsnums, sdsctfs) "
        "VALUES (12700598, 52, 12700230, 161, 12700001, 3, 1);");
    WriteSnapshot(kFreshSnapshot, CertifiedDocMgrImpl::kPdfSnapshotFile, u"pdf");
    ZTKeyArr snapshots;
    ASSERT_EQ(snapshots.Add(kFreshSnapshot), 0);
    EXPECT_EQ(Certify(snapshots, CertifiedDocMgrImpl::kStorePdf, kDocument, kDocVariant), 0x70031);
    // None of the certification's rows stay: no record, copies or snapshot rows. The snapshot
    // file reached the file server before the rows and stays there.
    EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM sds WHERE sdsobjkeyi = 12700230"), "3");
    EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM kdc WHERE kdcobjkeyi = 12700230"), "3");
    EXPECT_EQ(QueryText(m_file, "SELECT count(*) FROM snp WHERE snpkeyi = 12700951"), "0");
    EXPECT_EQ(files.Exist(kFreshSnapshot, CertifiedDocMgrImpl::kPdfSnapshotFile, nullptr, 0), 1);
}

TEST_F(CertifiedDocMgrTest, InsideACallersTransactionNeitherCommitsNorRollsBack) {
    SQLAccess *cursor = DataBaseMgr(factory).GetSessionSQLAccess();
    ASSERT_NE(cursor, nullptr);
    ASSERT_EQ(cursor->BeginWork(), 0);
    const ZTKeyArr none;
    ASSERT_EQ(Certify(none, 0), 0) << log.All();
    // The caller still decides: its rollback takes the certification back.
    ASSERT_EQ(cursor->Rollback(), 0);
    EXPECT_EQ(MaxNumber(), 2);
}

// Without a connection nothing is certified, and the caller is told so.
TEST(CertifiedDocWithoutSessionTest, ReportsTheMissingConnection) {
    CertifiedDocMgrImpl manager(nullptr);
    const ZTKeyArr none;
    EXPECT_EQ(manager.CertifyDocument(nullptr, dokKeyObj(kDocument, kVariant), dvaKeyObj(kDocVariant), staKeyObj(0),
                                      ZTWString(u"EDITOR"), ZTWString(), none, 0),
              ZTErr::SQL_DISCON);
}

} // namespace certified_doc_mgr_test
