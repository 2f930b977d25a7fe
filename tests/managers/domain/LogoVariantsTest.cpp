// The logo variants of the demo database through the logo manager: the lists over a folder's
// variants, the repair of their variant-type rows when they are read, and creating, updating,
// moving and deleting variants with their blobs, thumbnails and image usages.
#include "base/geometry/bitmap/ZTBitMap.h"
#include "db/ZTDb.h"
#include "managers/domain/logo/LogoMgrImpl.h"
#include "datamodel/thnData.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/LogoSession.h"
#include "tests/managers/domain/TestPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace logo_variants_test {

using namespace logosession;
using demosession::W;

// Each test starts with the logo folders of two logo types loaded and their variants still unread:
// the store takes in a folder's variants when they are first listed, and their rows are repaired
// then. Tests that need held rows therefore list the folder first. The helpers look from two
// sides: Variants() asks the manager, Where() and Thumbnails() address the tables directly, so a
// test can tell what is held from what is stored.
class LogoVariantsTest : public LogoSession {
protected:
    void SetUp() override {
        LogoSession::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // loads below would run on a session that was not set up.
        if (HasFatalFailure())
            return;
        // The folders have to be held before a test works in them: creating a variant in a folder
        // the store does not hold, or moving one there, ends in VESKNGERR_LGO_NOTFOUND.
        ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kBrandsType)), 0) << log.All();
        ASSERT_EQ(logos->LoadLogos(ktyKeyObj(kRegionalType)), 0) << log.All();
    }
    // Runs after every test, also after those that never called Picture() and after a failed
    // SetUp, so both calls on the picture must cope with an empty reference.
    void TearDown() override {
        picture.Release();
        picture.Detach();
        LogoSession::TearDown();
    }

    // Asks the manager, so the first call for a folder also reads and repairs its variants. The
    // result is sorted, which keeps comparisons independent of the order of the rows. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value.
    Pairs Variants(int32_t logo) {
        ZTObjArr keys;
        EXPECT_EQ(logos->GetLogoVariants(lgoKeyObj(logo), keys), 0);
        return Sorted(VariantKeys(keys));
    }
    // Sets neither key nor folder: the manager supplies both when it creates the variant. On an
    // update the version 1 given here is not what gets stored.
    lvaData Row(const char *name) {
        lvaData row;
        row.lvabezc = W(name);
        row.lvavnrs = 1;
        return row;
    }
    // A variant key alone does not name one row, since a variant has a row for each of its variant
    // types: kAppleGreen has one for kPrint and one for kWeb. Both columns are needed to hit a
    // single row.
    std::string Where(int32_t key, int32_t variantType) {
        return "lvakeyi = " + std::to_string(key) + " AND lvakvtkeyi = " + std::to_string(variantType);
    }
    // The text handed to Count() begins with the table name and carries its own WHERE, as it is
    // placed behind a FROM.
    int32_t Thumbnails(int32_t key, int32_t variantType) {
        return Count("thn WHERE thntyps = 0 AND thnobjkeyi = " + std::to_string(key) +
                     " AND thnkavkeyi = " + std::to_string(variantType));
    }
    // The pointer leads to the fixture's member, so it stays valid for the whole test. Tests that
    // want no thumbnail pass nullptr instead.
    const ZTBitMapRef *Picture() {
        picture.Attach(testpictures::OnePixel());
        return &picture;
    }

    ZTBitMapRef picture;
};

// Apple has two variants in three rows: green for Print and for Web, plain for type 0. The name
// lists fold the rows of one key into one entry, the object list keeps an entry for each row.
TEST_F(LogoVariantsTest, ListsShowEachVariantRowOrEachVariantOnce) {
    LBArray2 names;
    ASSERT_EQ(logos->FillLogoVariantNames(lgoKeyObj(kApple), names), 0);
    EXPECT_EQ(Names(names), (std::vector<std::string>{"Apple green", "Apple plain"}));
    LBObjArr list;
    ASSERT_EQ(logos->FillLogoVariantObjList(lgoKeyObj(kApple), list), 0);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Apple green", "Apple green", "Apple plain"}));
    // The list filled above is passed in again and ends with two names, not four, so filling
    // replaces the old entries. Green is found by its Web row, plain by its row of type 0.
    ASSERT_EQ(logos->FillLogoVariantNamesOfType(lgoKeyObj(kApple), kvtKeyObj(kWeb), names), 0);
    EXPECT_EQ(Names(names), (std::vector<std::string>{"Apple green", "Apple plain"}));
    EXPECT_EQ(names.FindKey(kAppleGreen) >= 0 && names.FindKey(kApplePlain) >= 0, true);

    // A row of variant type 0 serves every variant type.
    ZTObjArr keys;
    ASSERT_EQ(logos->GetLogoVariantsOfType(lgoKeyObj(kApple), kvtKeyObj(kPrint), keys), 0);
    // The plain variant is returned under its real key with type 0, not under the type that was
    // asked for. Green's Web row is left out.
    EXPECT_EQ(Sorted(VariantKeys(keys)), (Pairs{{kAppleGreen, kPrint}, {kApplePlain, 0}}));
    EXPECT_EQ(logos->GetLogoVariantLock(lvaKeyObj(kAppleGreen, kWeb)), 1);
    // Seed mark belongs to Core, whose variants were not listed in this test, so the store has no
    // row to give a lock for and the answer is 0.
    EXPECT_EQ(logos->GetLogoVariantLock(lvaKeyObj(kSeedMark, 0)), 0);
    ASSERT_NE(logos->GetLogoVariant(lvaKeyObj(kAppleGreen, kWeb)), nullptr);
    EXPECT_EQ(logos->GetLogoVariant(lvaKeyObj(kAppleGreen, kWeb))->GetLogo(), Held(kApple));
}

TEST_F(LogoVariantsTest, WhetherAFolderHasVariantsIsAnsweredFromTheTableUntilTheyAreRead) {
    EXPECT_EQ(logos->HasVariants(lgoKeyObj(kCore)), 1);
    // Shows that the answer above came without loading the folder's variants.
    EXPECT_FALSE(HeldVariant(kSeedMark, 0));
    EXPECT_EQ(logos->HasVariants(lgoKeyObj(kSpare)), 0);
    // Once read, the store answers.
    ASSERT_EQ(Variants(kCore), (Pairs{{kSeedMark, 0}}));
    // Removes the row behind the manager's back so that table and store disagree. The 1 that
    // follows can then only come from the store.
    Sql("DELETE FROM lva WHERE lvalgokeyi = 14800104");
    EXPECT_EQ(logos->HasVariants(lgoKeyObj(kCore)), 1);
    // Returns 0 although the table row is already gone, and takes the variant out of the store.
    ASSERT_EQ(logos->DeleteLogoVariant(lvaKeyObj(kSeedMark, 0)), 0);
    EXPECT_EQ(logos->HasVariants(lgoKeyObj(kCore)), 0);
}

TEST_F(LogoVariantsTest, ReadingVariantsDropsRowsOfLostTypesAndCopiesTheMissingOnes) {
    EXPECT_EQ(Variants(kSeals), (Pairs{{kSealGold, kPrint}, {kSealGold, kWeb}}));
    EXPECT_FALSE(HeldVariant(kSealGold, kGoneType));
    // The table is compared as well as the manager's answer, because the repair has to be written
    // and not just applied to the held rows.
    EXPECT_EQ(StoredVariants(kSeals), (Pairs{{kSealGold, kPrint}, {kSealGold, kWeb}}));
    // The new row is a copy of the Print row with its content, thumbnail and images.
    EXPECT_EQ(Column("lva", "lvabezc || '/' || lvavnrs", Where(kSealGold, kWeb)), "Seal gold/2");
    EXPECT_EQ(BlobHex(kSealGold, 3, kWeb), BlobHex(kSealGold, 3, kPrint));
    const std::string printThumbnail =
        Text("SELECT hex(thnthnb) FROM thn WHERE thnobjkeyi = 14800210 AND thnkavkeyi = 14800011");
    // Guards the comparison below: two missing thumbnails would both read as empty text and count
    // as equal. More than 100 hex digits means more than 50 bytes.
    EXPECT_GT(printThumbnail.size(), 100u) << "the picture drawn from the Print layout";
    EXPECT_EQ(Text("SELECT hex(thnthnb) FROM thn WHERE thnobjkeyi = 14800210 AND thnkavkeyi = 14800012"),
              printThumbnail);
    EXPECT_EQ(Images(kSealGold, kWeb), (Keys{14800903, 14800904}));

    // Read once: nothing is repaired twice.
    EXPECT_EQ(Variants(kSeals), (Pairs{{kSealGold, kPrint}, {kSealGold, kWeb}}));
    EXPECT_EQ(Count("lva WHERE lvalgokeyi = 14800105"), 2);
}

// In a clustered type a variant is completed within the clusters it already has rows in, not for
// all variant types. Harbour blue has Coast north, whose cluster also holds Coast south, so that
// one row is added; Summit white stays with its single Hills row.
TEST_F(LogoVariantsTest, InAClusteredTypeTheVariantTypesOfTheRowsClustersAreCompleted) {
    // Harbour's variant lacks Coast south, Summit's lacks nothing of its cluster.
    EXPECT_EQ(Variants(kHarbour), (Pairs{{kHarbourBlue, kCoastNorth}, {kHarbourBlue, kCoastSouth}}));
    EXPECT_EQ(BlobHex(kHarbourBlue, 3, kCoastSouth), BlobHex(kHarbourBlue, 3, kCoastNorth));
    // Without this the equality above would also hold if neither row had content.
    EXPECT_NE(BlobHex(kHarbourBlue, 3, kCoastSouth), "");
    EXPECT_EQ(Variants(kSummit), (Pairs{{kSummitWhite, kHillsType}}));
}

// Replaces every occurrence of a mark.
std::string Replaced(std::string text, const std::string &mark, const std::string &by) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

// Ties the statement templates to what is really sent. The expected texts are built from the same
// constants by filling in the table name and the key list, and are then looked for in the SQL
// trace.
TEST_F(LogoVariantsTest, TheVariantStatementsReachTheDatabaseAsTheyAreWrittenWithTheirMarksReplaced) {
    // The blanks inside the parentheses belong to the key list as it is sent; for Seals it reads
    // "( 14800105 )". The comparison below is exact, so a different spacing fails.
    const std::string seals = "( " + std::to_string(kSeals) + " )";
    const std::string harbour = "( " + std::to_string(kHarbour) + " )";
    // Bind marks such as :1 are left in the expected texts, since the trace shows the statement
    // before values are bound.
    const struct {
        const char *name;
        std::string sent; // as the database receives it
    } cases[] = {
        {"the cluster's variant types", Replaced(LogoMgrImpl::kSqlClusterVariantTypesOfLogoVariant, "%T", "lva")},
        {"orphans deleted",
         Replaced(Replaced(LogoMgrImpl::kSqlDeleteOrphanLogoVariants, "%T", "lva"), "<LVALGOKEYI_CLAUSE>", seals)},
        {"incomplete variants",
         Replaced(Replaced(LogoMgrImpl::kSqlIncompleteLogoVariants, "%T", "lva"), "<LGOKEYI_CLAUSE>", seals)},
        {"incomplete variants of the clustered folder",
         Replaced(Replaced(LogoMgrImpl::kSqlIncompleteLogoVariants, "%T", "lva"), "<LGOKEYI_CLAUSE>", harbour)},
        {"the count", Replaced(LogoMgrImpl::kSqlCountLogoVariants, "%T", "lva")},
    };
    // The texts themselves, blanks and all.
    EXPECT_EQ(std::string(LogoMgrImpl::kSqlClusterVariantTypesOfLogoVariant),
              "SELECT K1.kvtkeyi FROM kvt K1 WHERE K1.kvtcltkeyi IN ( SELECT DISTINCT K2.kvtcltkeyi FROM kvt K2, %T  "
              "WHERE lvakvtkeyi = K2.kvtkeyi AND lvakeyi = :1 )");
    EXPECT_NE(std::string(LogoMgrImpl::kSqlIncompleteLogoVariants).find(" AND  L1.lvakvtkeyi = K1.kvtkeyi AND "),
              std::string::npos);
    EXPECT_NE(std::string(LogoMgrImpl::kSqlIncompleteLogoVariants).find("K1.kvtcltkeyi )AND NOT EXISTS"),
              std::string::npos);

    // These must be the first reads of both folders in the test, because a folder already read is
    // not repaired again and would send no repair statements. Spare is left unread so that
    // HasVariants has to ask the table and sends the count.
    ZTDb::SetTraceLevel(ZTDb::kTraceSql);
    const Pairs sealVariants = Variants(kSeals);
    const Pairs harbourVariants = Variants(kHarbour);
    const int32_t spare = logos->HasVariants(lgoKeyObj(kSpare));
    ZTDb::SetTraceLevel(0);
    EXPECT_EQ(sealVariants, (Pairs{{kSealGold, kPrint}, {kSealGold, kWeb}}));
    EXPECT_EQ(harbourVariants, (Pairs{{kHarbourBlue, kCoastNorth}, {kHarbourBlue, kCoastSouth}}));
    EXPECT_EQ(spare, 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        // Only the end of a line is compared, so whatever the trace puts before the statement does
        // not matter. The size test comes first because the subtraction is unsigned: for a line
        // shorter than the statement it would wrap to a huge position and compare() would throw.
        for (const std::string &line : log.lines)
            seen = seen || (line.size() >= c.sent.size() &&
                            line.compare(line.size() - c.sent.size(), c.sent.size(), c.sent) == 0);
        EXPECT_TRUE(seen) << c.sent << "\n" << log.All();
    }
}

TEST_F(LogoVariantsTest, CompletingTakesThePreferredRowAsSourceAndLeavesTypeZeroAlone) {
    ZTObjArr types = KeyList({new kvtKeyObj(kPrint), new kvtKeyObj(kWeb), new kvtKeyObj(kCoastNorth)});
    ASSERT_EQ(Variants(kApple).size(), 3u);
    const int32_t before = Count("lva");
    // A row of type 0 already serves every variant type, so nothing is missing: the call succeeds
    // and the row count stays the same.
    EXPECT_EQ(logos->CompleteVariantTypes(lvaKeyObj(kApplePlain, 0), types, kvtKeyObj(0)), 0);
    EXPECT_EQ(Count("lva"), before);

    // Green lacks only Coast north of the three types. The key names the Print row, but the last
    // argument prefers Web, and the new row shows which one was copied: version 5 and image
    // 14800902 are Web's, while Print has version 3 and image 14800901.
    ASSERT_EQ(logos->CompleteVariantTypes(lvaKeyObj(kAppleGreen, kPrint), types, kvtKeyObj(kWeb)), 0) << log.All();
    EXPECT_EQ(BlobHex(kAppleGreen, 3, kCoastNorth), BlobHex(kAppleGreen, 3, kWeb));
    EXPECT_EQ(Column("lva", "lvavnrs", Where(kAppleGreen, kCoastNorth)), "5");
    EXPECT_EQ(Images(kAppleGreen, kCoastNorth), (Keys{14800902}));
    EXPECT_TRUE(HeldVariant(kAppleGreen, kCoastNorth));
    EXPECT_EQ(logos->CompleteVariantTypes(lvaKeyObj(kMissing, kPrint), types, kvtKeyObj(0)), VESKNGERR_LVA_NOTFOUND);
}

// Follows one variant from creation to deletion: the rows share a key, but each has its own blob,
// thumbnail and image usages under its variant type.
TEST_F(LogoVariantsTest, AVariantForTwoTypesHasTwoRowsUnderOneKeyEachWithItsParts) {
    const std::string content = "Spare logo";
    ZTBinary bytes = Bytes(content);
    ZTKeyArr images;
    ASSERT_EQ(images.Add(14800905), 0);
    ASSERT_EQ(images.Add(14800906), 0);
    ZTObjArr keys;
    ASSERT_EQ(logos->CreateLogoVariantForTypesFromContent(lgoKeyObj(kSpare),
                                                          KeyList({new kvtKeyObj(kPrint), new kvtKeyObj(kWeb)}),
                                                          Row("Spare mark"), bytes, keys, images, Picture()),
              0)
        << log.All();
    ASSERT_EQ(keys.GetCount(), 2);
    const int32_t v = static_cast<const lvaKeyObj *>(keys.GetAt(0))->lvakeyi;
    ASSERT_NE(v, 0);
    EXPECT_EQ(VariantKeys(keys), (Pairs{{v, kPrint}, {v, kWeb}}));
    // The content is serialised once and the result stored for both rows.
    EXPECT_EQ(blobs->serialised, 1);
    for (int32_t type : {kPrint, kWeb}) {
        EXPECT_EQ(Column("lva", "lvalgokeyi || '/' || lvabezc", Where(v, type)),
                  std::to_string(kSpare) + "/Spare mark");
        // The ten characters of "Spare logo" as hex bytes, from 53 for S to 6F for o.
        EXPECT_EQ(BlobHex(v, 3, type), "5370617265206C6F676F") << type;
        EXPECT_EQ(Thumbnails(v, type), 1) << type;
        EXPECT_EQ(Images(v, type), (Keys{14800905, 14800906})) << type;
    }
    EXPECT_EQ(Variants(kSpare), (Pairs{{v, kPrint}, {v, kWeb}}));
    LBArray2 names;
    ASSERT_EQ(logos->FillLogoVariantNames(lgoKeyObj(kSpare), names), 0);
    // One name for the shared key, against two entries in the object list below.
    EXPECT_EQ(names.GetCount(), 1);
    LBObjArr list;
    ASSERT_EQ(logos->FillLogoVariantObjList(lgoKeyObj(kSpare), list), 0);
    EXPECT_EQ(list.GetCount(), 2);
    // The stored description is read back through the blob manager.
    ZTBinary read;
    ASSERT_EQ(logos->GetLogoVariant(lvaKeyObj(v, kWeb))->ReadBlobBinary(read), 0);
    EXPECT_EQ(TextOf(read), content);

    // Deleting one row of a variant for several types deletes all its rows and their parts.
    ASSERT_EQ(logos->DeleteLogoVariant(lvaKeyObj(v, kPrint)), 0);
    EXPECT_TRUE(StoredVariants(kSpare).empty());
    // The parts are counted by variant key alone, so a part left behind under either type would
    // show.
    EXPECT_EQ(Count("blo WHERE bloobjkeyi = " + std::to_string(v)), 0);
    EXPECT_EQ(Count("thn WHERE thnobjkeyi = " + std::to_string(v)), 0);
    EXPECT_EQ(Count("bvw WHERE bvwobjkeyi = " + std::to_string(v)), 0);
    EXPECT_TRUE(Variants(kSpare).empty());
}

TEST_F(LogoVariantsTest, AVariantOfTypeZeroIsOneRowAndIsDeletedAlone) {
    ZTBinary bytes = Bytes("plain");
    ZTObjArr keys;
    ASSERT_EQ(
        logos->CreateLogoVariantFromContent(lgoKeyObj(kSpare), Row("Spare plain"), bytes, keys, ZTKeyArr(), nullptr),
        0);
    ASSERT_EQ(keys.GetCount(), 1);
    // Created without a list of types, the variant gets a single row with variant type 0. The key
    // is copied out of the array, which is passed to further calls below.
    const lvaKeyObj made = *static_cast<const lvaKeyObj *>(keys.GetAt(0));
    EXPECT_EQ(made.lvakvtkeyi, 0);
    EXPECT_EQ(Thumbnails(made.lvakeyi, 0), 0);
    EXPECT_TRUE(HeldVariant(made.lvakeyi, 0));

    // Apple's variants have not been listed in this test, so the delete works without a prior
    // read. Only the plain variant's row and blob go; green's two rows stay.
    ASSERT_EQ(logos->DeleteLogoVariant(lvaKeyObj(kApplePlain, 0)), 0);
    EXPECT_EQ(StoredVariants(kApple), (Pairs{{kAppleGreen, kPrint}, {kAppleGreen, kWeb}}));
    EXPECT_EQ(BlobHex(kApplePlain, 3, 0), "");
    EXPECT_FALSE(HeldVariant(kApplePlain, 0));

    // No variant for a folder the store does not hold, nor for a row without folder.
    const int32_t before = Count("lva");
    EXPECT_EQ(logos->CreateLogoVariantFromContent(lgoKeyObj(kMissing), Row("x"), bytes, keys, ZTKeyArr(), nullptr),
              VESKNGERR_LGO_NOTFOUND);
    // The array still held the key of the variant created first, so a refused creation empties it
    // rather than leaving an old key for the caller to take as new.
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(logos->CreateLogoVariantFromContent(lgoKeyObj(0), Row("x"), bytes, keys, ZTKeyArr(), nullptr),
              VESKNGERR_LGO_NOTFOUND);
    EXPECT_EQ(Count("lva"), before);
}

// Deleted inside a caller's transaction, the variants stay held until it ends: a rollback
// finds them stored and held again, a commit takes them out of the store.
TEST_F(LogoVariantsTest, AVariantDeletedInACallersTransactionGoesWithItsCommitOnly) {
    Variants(kApple); // read, so that the store holds them
    ASSERT_TRUE(HeldVariant(kApplePlain, 0));
    const Pairs stored = StoredVariants(kApple);
    // The outer transaction is opened on a separate manager over the same factory. The delete has
    // to join it: if it committed on its own, the rollback could not bring the row back.
    DataBaseMgr session(factory);
    // The rollback must come first, as it leaves the variant in place for the second pass. After a
    // commit there would be nothing left to delete.
    for (int32_t rollback : {1, 0}) {
        SCOPED_TRACE(rollback ? "rolled back" : "committed");
        DBTransaction *outer = session.BeginTransaction();
        ASSERT_NE(outer, nullptr);
        ASSERT_TRUE(outer->HasBegun());
        ASSERT_EQ(logos->DeleteLogoVariant(lvaKeyObj(kApplePlain, 0)), 0) << log.All();
        ASSERT_EQ(session.EndTransaction(outer, rollback), 0);
        if (rollback) {
            EXPECT_EQ(StoredVariants(kApple), stored);
            EXPECT_TRUE(HeldVariant(kApplePlain, 0));
        } else {
            EXPECT_EQ(StoredVariants(kApple), (Pairs{{kAppleGreen, kPrint}, {kAppleGreen, kWeb}}));
            EXPECT_FALSE(HeldVariant(kApplePlain, 0));
        }
    }
}

TEST_F(LogoVariantsTest, UpdatingRenamesEveryRowOfTheVariantAndRaisesTheVersionOfOneRow) {
    ASSERT_EQ(Variants(kApple).size(), 3u);
    // This is a copy, so the changes below do not touch the held row before the update.
    lvaData row = logos->GetLogoVariant(lvaKeyObj(kAppleGreen, kPrint))->GetData();
    row.lvabezc = W("Apple red");
    row.lvarakkeyi = 7;
    row.lvaspes = 2;
    row.lvavnrs = 40; // the version is counted from the held row
    // The Print row is named, but name, lvarakkeyi and lvaspes are written to both rows. The
    // version is counted for each row: Print goes from 3 to 4, Web keeps 5, and the 40 passed in
    // is ignored.
    ASSERT_EQ(logos->UpdateLogoVariant(lvaKeyObj(kAppleGreen, kPrint), row), 0) << log.All();
    EXPECT_EQ(
        Column("lva", "lvabezc || '/' || lvarakkeyi || '/' || lvaspes || '/' || lvavnrs", Where(kAppleGreen, kPrint)),
        "Apple red/7/2/4");
    EXPECT_EQ(
        Column("lva", "lvabezc || '/' || lvarakkeyi || '/' || lvaspes || '/' || lvavnrs", Where(kAppleGreen, kWeb)),
        "Apple red/7/2/5");
    const LLogoVariant *web = logos->GetLogoVariant(lvaKeyObj(kAppleGreen, kWeb));
    EXPECT_EQ(demosession::S(web->GetData().lvabezc), "Apple red");
    EXPECT_EQ(web->GetData().lvavnrs, 5);
    // The Web row was not the one named in the update, yet its state and its lock both read 2,
    // because its shared columns changed too.
    EXPECT_EQ(web->GetState(), 2);
    EXPECT_EQ(logos->GetLogoVariant(lvaKeyObj(kAppleGreen, kPrint))->GetData().lvavnrs, 4);
    EXPECT_EQ(logos->GetLogoVariantLock(lvaKeyObj(kAppleGreen, kWeb)), 2);
    EXPECT_EQ(logos->UpdateLogoVariant(lvaKeyObj(kMissing, kPrint), row), VESKNGERR_LVA_NOTFOUND);
}

// The name is shared and reaches both rows, while content, thumbnail, images and version belong to
// the named row: Web goes from 5 to 6, Print stays at 3.
TEST_F(LogoVariantsTest, UpdatingWithContentReplacesTheRowsPartsOnly) {
    ASSERT_EQ(Variants(kApple).size(), 3u);
    const std::string printLayout = BlobHex(kAppleGreen, 3, kPrint);
    ASSERT_NE(printLayout, "");
    const std::string printThumbnail =
        Text("SELECT hex(thnthnb) FROM thn WHERE thnobjkeyi = 14800200 AND thnkavkeyi = 14800011");
    const std::string webThumbnail =
        Text("SELECT hex(thnthnb) FROM thn WHERE thnobjkeyi = 14800200 AND thnkavkeyi = 14800012");
    // If both pictures were the same, the checks below could not tell whether the right row's
    // thumbnail was replaced.
    ASSERT_NE(printThumbnail, webThumbnail) << "drawn from two layouts";
    lvaData row = Row("Apple new");
    row.lvaislc = W("note");
    row.lvabldkeyi = 14800907;
    ZTBinary bytes = Bytes("new");
    ZTKeyArr images;
    ASSERT_EQ(images.Add(14800907), 0);
    ASSERT_EQ(logos->UpdateLogoVariantFromContent(lvaKeyObj(kAppleGreen, kWeb), row, bytes, images, Picture()), 0)
        << log.All();
    EXPECT_EQ(
        Column("lva", "lvabezc || '/' || lvaislc || '/' || lvabldkeyi || '/' || lvavnrs", Where(kAppleGreen, kWeb)),
        "Apple new/note/14800907/6");
    EXPECT_EQ(Column("lva", "lvabezc || '/' || lvavnrs", Where(kAppleGreen, kPrint)), "Apple new/3");
    EXPECT_EQ(BlobHex(kAppleGreen, 3, kWeb), "6E6577");
    EXPECT_EQ(BlobHex(kAppleGreen, 3, kPrint), printLayout);
    EXPECT_NE(Text("SELECT hex(thnthnb) FROM thn WHERE thnobjkeyi = 14800200 AND thnkavkeyi = 14800012"), webThumbnail);
    EXPECT_EQ(Text("SELECT hex(thnthnb) FROM thn WHERE thnobjkeyi = 14800200 AND thnkavkeyi = 14800011"),
              printThumbnail);
    // The new image list replaces the old one: 14800902 is gone, not kept beside 14800907.
    EXPECT_EQ(Images(kAppleGreen, kWeb), (Keys{14800907}));
    EXPECT_EQ(Images(kAppleGreen, kPrint), (Keys{14800901}));
    // The blob manager's editing cache holds the new content.
    auto loaded = blobs->loaded.find({kAppleGreen, 3, kWeb});
    ASSERT_NE(loaded, blobs->loaded.end());
    EXPECT_EQ(TextOf(loaded->second), "new");
}

TEST_F(LogoVariantsTest, AFailingStepRollsTheWholeUpdateBack) {
    ASSERT_EQ(Variants(kApple).size(), 3u);
    const std::string webLayout = BlobHex(kAppleGreen, 3, kWeb);
    ASSERT_NE(webLayout, "");
    // Makes the blob write fail in the middle of the update. The manager has to return this very
    // code and undo the steps around it: the name in both rows, the raised version and the image
    // usages.
    blobs->writeError = 0x70077;
    ZTBinary bytes = Bytes("lost");
    ZTKeyArr images;
    ASSERT_EQ(images.Add(14800908), 0);
    EXPECT_EQ(
        logos->UpdateLogoVariantFromContent(lvaKeyObj(kAppleGreen, kWeb), Row("Apple lost"), bytes, images, nullptr),
        0x70077);
    EXPECT_EQ(Column("lva", "lvabezc || '/' || lvavnrs", Where(kAppleGreen, kWeb)), "Apple green/5");
    EXPECT_EQ(Column("lva", "lvabezc", Where(kAppleGreen, kPrint)), "Apple green");
    EXPECT_EQ(BlobHex(kAppleGreen, 3, kWeb), webLayout);
    EXPECT_EQ(Images(kAppleGreen, kWeb), (Keys{14800902}));
    // The held row must keep the old name too, otherwise the store would show a change the
    // database has rolled back.
    EXPECT_EQ(demosession::S(logos->GetLogoVariant(lvaKeyObj(kAppleGreen, kWeb))->GetData().lvabezc), "Apple green");
}

TEST_F(LogoVariantsTest, MovingAVariantMovesAllItsRowsAndMovingItHomeWritesNothing) {
    ASSERT_EQ(Variants(kApple).size(), 3u);
    // The Web row is named, but the folder belongs to the variant as a whole, so the Print row
    // moves with it, both in the table and in the store.
    ASSERT_EQ(logos->MoveLogoVariant(lvaKeyObj(kAppleGreen, kWeb), lgoKeyObj(kSeals)), 0);
    EXPECT_EQ(Count("lva WHERE lvakeyi = 14800200 AND lvalgokeyi = 14800105"), 2);
    EXPECT_EQ(logos->GetLogoVariant(lvaKeyObj(kAppleGreen, kPrint))->GetData().lvalgokeyi, kSeals);
    EXPECT_EQ(Variants(kApple), (Pairs{{kApplePlain, 0}}));

    EXPECT_EQ(logos->MoveLogoVariant(lvaKeyObj(kApplePlain, 0), lgoKeyObj(kApple)), 0);
    // The state is still 1, where a written row shows 2 after an update: a move to the folder the
    // variant is already in succeeds without marking it changed.
    EXPECT_EQ(logos->GetLogoVariant(lvaKeyObj(kApplePlain, 0))->GetState(), 1);
    EXPECT_EQ(logos->MoveLogoVariant(lvaKeyObj(kApplePlain, 0), lgoKeyObj(kMissing)), VESKNGERR_LGO_NOTFOUND);
    EXPECT_EQ(logos->MoveLogoVariant(lvaKeyObj(kMissing, 0), lgoKeyObj(kApple)), VESKNGERR_LVA_NOTFOUND);
    // The refused move to a missing folder has left the plain variant in Apple.
    EXPECT_EQ(Count("lva WHERE lvakeyi = 14800201 AND lvalgokeyi = 14800102"), 1);
}

} // namespace logo_variants_test
