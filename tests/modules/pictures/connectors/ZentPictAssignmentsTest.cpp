/*
 * Checks what is assigned to an asset through the standard connector: keywords, workgroups, users,
 * saved values with a workflow status, and the asset types offered to a user or a project type.
 * The fixture adds four keywords and links two of them to the kettle before it builds the
 * connector. The tests then change assignments through the connector and compare its answers with
 * the cached record or the rows in the database, so that a cache and a table drifting apart show
 * up. Where new rows decide which types a user sees, the test logs in again and builds a new
 * connector first.
 */
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/bldData.h"
#include "datamodel/wobData.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"

#include <gtest/gtest.h>

#include <string>

namespace zent_pict_assignments_test {

using namespace picturetest;
using demosession::S;

// Keeps the array's order and puts a comma after the last key too, so {8} gives "8," and an empty
// array gives "". Where the order is not part of the expectation, the caller sorts first.
std::string KeysOf(const ZTKeyArr &keys) {
    std::string out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out += std::to_string(keys.GetAt(i)) + ",";
    return out;
}

// Uses EXPECT because a fatal assertion returns without a value and so cannot stand in a function
// that returns an array.
ZTKeyArr Keys(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t k : keys)
        EXPECT_EQ(out.Add(k), 0);
    return out;
}

class AssignmentsTest : public ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        // A fatal failure in the base set-up ends just that function; without this check the
        // inserts below would run on a session that was not set up.
        if (HasFatalFailure())
            return;
        // Words: 901 and 902 general, 903 of the kettle's type, 904 of another type.
        Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwbtykeyi, slwworc) VALUES (16100901, 0, 0, 'steel')");
        // A NULL type counts like type 0: the type filter tested below keeps both words whichever
        // type is asked for.
        Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwbtykeyi, slwworc) VALUES (16100902, 0, NULL, 'red')");
        Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwbtykeyi, slwworc) VALUES (16100903, 0, 16100900, 'kitchen')");
        Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwbtykeyi, slwworc) VALUES (16100904, 0, 16100901, 'tea')");
        Sql("INSERT INTO sbz (sbzbldkeyi, sbzslwkeyi) VALUES (16100001, 16100901)");
        Sql("INSERT INTO sbz (sbzbldkeyi, sbzslwkeyi) VALUES (16100001, 16100902)");
        ASSERT_EQ(MakeConnector(), 0) << log.All();
    }
    std::string Links() {
        return Text("SELECT group_concat(sbzslwkeyi) FROM (SELECT sbzslwkeyi FROM sbz WHERE sbzbldkeyi = 16100001 "
                    "ORDER BY sbzslwkeyi)");
    }
};

TEST_F(AssignmentsTest, KeywordsAreReadFromTheRecordOrTheLinksAndReplacedByTheDifference) {
    ZTKeyArr words;
    // Nothing has loaded the kettle's record yet, so this answer comes from the two links the
    // set-up wrote.
    ASSERT_EQ(connector->GetPictureKeywords(bldKeyObj(kKettle), words), 0);
    words.Sort();
    EXPECT_EQ(KeysOf(words), "16100901,16100902,");
    // Cached: the record's keys, joined with what the array held.
    ZTKeyArr preload = Keys({kKettle});
    ASSERT_EQ(connector->PreloadPictures(preload), 0);
    // 904 is not linked to the kettle; finding it afterwards shows that the call adds to the array
    // instead of clearing it.
    ZTKeyArr joined = Keys({16100904});
    ASSERT_EQ(connector->GetPictureKeywords(bldKeyObj(kKettle), joined), 0);
    joined.Sort();
    EXPECT_EQ(KeysOf(joined), "16100901,16100902,16100904,");

    // From 901 and 902 to 902 and 903: one link goes, one stays, one is new. The cached record has
    // to follow, or later reads would still give the old words.
    ASSERT_EQ(connector->SetPictureKeywords(bldKeyObj(kKettle), Keys({16100902, 16100903})), 0) << log.All();
    EXPECT_EQ(Links(), "16100902,16100903");
    ZTKeyArr cached(connector->FindRecord(kKettle)->GetKeywordKeys());
    EXPECT_EQ(KeysOf(cached), "16100902,16100903,");
    // The same words again change no row.
    const std::string before = Text("SELECT count(*) FROM sbz");
    ASSERT_EQ(connector->SetPictureKeywords(bldKeyObj(kKettle), Keys({16100903, 16100902})), 0);
    EXPECT_EQ(Links(), "16100902,16100903");
    EXPECT_EQ(Text("SELECT count(*) FROM sbz"), before);
}

TEST_F(AssignmentsTest, WordsOfAnotherAssetTypeAreDropped) {
    // The number handed back tells whether something was dropped, not how much: for type 0 both
    // 903 and 904 go and it is still 1.
    const struct {
        int32_t type;
        const char *kept;
        int32_t removed;
    } cases[] = {{16100900, "16100901,16100902,16100903,", 1},
                 {0, "16100901,16100902,", 1},
                 {16100901, "16100901,16100902,16100904,", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        ZTKeyArr words = Keys({16100901, 16100902, 16100903, 16100904});
        // Neither 0 nor 1, so a call that leaves the value alone is noticed.
        int32_t removed = -1;
        ASSERT_EQ(connector->DropForeignKeywords(c.type, words, &removed), 0);
        EXPECT_EQ(KeysOf(words), c.kept);
        EXPECT_EQ(removed, c.removed);
    }
    ZTKeyArr general = Keys({16100901});
    int32_t removed = -1;
    ASSERT_EQ(connector->DropForeignKeywords(0, general, &removed), 0);
    EXPECT_EQ(removed, 0);
}

TEST_F(AssignmentsTest, WorkgroupsAndUsersOfAnAssetAreReplacedWhole) {
    ASSERT_EQ(connector->SetPictureReadGroups(bldKeyObj(kKettle), Keys({7, 8})), 0) << log.All();
    ASSERT_EQ(connector->SetPictureEditGroups(bldKeyObj(kKettle), Keys({8})), 0) << log.All();
    // Narrows the read groups from 7 and 8 to 8. The edit group set in between must survive this,
    // which is checked further down.
    ASSERT_EQ(connector->SetPictureReadGroups(bldKeyObj(kKettle), Keys({8})), 0) << log.All();
    ZTKeyArr groups;
    ASSERT_EQ(connector->GetPictureReadGroups(bldKeyObj(kKettle), groups), 0);
    EXPECT_EQ(KeysOf(groups), "8,");
    ZTKeyArr edit;
    ASSERT_EQ(connector->GetPictureEditGroups(bldKeyObj(kKettle), edit), 0);
    EXPECT_EQ(KeysOf(edit), "8,");
    LBArray2 names;
    ASSERT_EQ(connector->GetPictureReadGroupNames(bldKeyObj(kKettle), names), 0);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(S(*names.GetTextAt(0)), "Text team");

    ZTWStrArr users;
    ASSERT_EQ(users.Add(ZTWString(u"EDITOR")), 0);
    ASSERT_EQ(connector->SetPictureUsers(bldKeyObj(kKettle), users), 0) << log.All();
    ZTWStrArr back;
    ASSERT_EQ(connector->GetPictureUsers(bldKeyObj(kKettle), back), 0);
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_EQ(S(back.GetAt(0)), "EDITOR");
    // One read group, one edit group and one user. If the second call had added to the first read
    // groups instead of replacing them, there would be more.
    EXPECT_EQ(Text("SELECT count(*) FROM obz WHERE obzobjkeyi = 16100001"), "3");
}

TEST_F(AssignmentsTest, SavedAssetValuesAreStampedAndShowInTheRecordWithTheirStatus) {
    ZTKeyArr keys = Keys({kKettle});
    ASSERT_EQ(connector->PreloadPictures(keys), 0);
    // A copy of the cached row: the new name found in the record after the save can therefore come
    // from the save alone.
    bldData row(connector->FindRecord(kKettle)->GetRow());
    row.bldbezc = ZTWString(u"Kettle, saved");
    wobData workflow;
    workflow.wobstakeys = 16101;
    ASSERT_EQ(connector->SavePictureData(row, workflow), 0) << log.All();
    EXPECT_EQ(Text("SELECT bldbezc || '/' || bldnlbc FROM bld WHERE bldkeyi = 16100001"), "Kettle, saved/EDITOR");
    EXPECT_NE(Text("SELECT blddlad FROM bld WHERE bldkeyi = 16100001"), "");
    EXPECT_EQ(S(connector->FindRecord(kKettle)->GetRow().bldbezc), "Kettle, saved");
    // The state is the colour of the status, not its key: status 16101 comes back as 255.
    EXPECT_EQ(connector->GetPictureState(kKettle), 255);
}

// Needs no connector and no database, as the mapping is static. The kinds in the table either move
// up by one, as 4 to 5 and 51 to 52, keep their number, as 1, or fall back to 200, as 2, 13 and
// 52.
TEST(ZentPictSearchCodes, TheSearchKindIsSentAsTheServicesCode) {
    const struct {
        int32_t kind, code;
    } cases[] = {{1, 1},   {4, 5},   {5, 6},   {14, 15},  {19, 20}, {37, 38},
                 {51, 52}, {2, 200}, {3, 200}, {13, 200}, {52, 200}};
    for (const auto &c : cases)
        EXPECT_EQ(ZentPictCon2::SearchCodeOf(c.kind), c.code) << c.kind;
}

} // namespace zent_pict_assignments_test

namespace zent_pict_assignments_test {

TEST_F(AssignmentsTest, AUserSeesTheAssetTypesOfHisProjectTypesSortedByName) {
    // Without a project type of his own the user may use every type his rights allow.
    LBArray2 list;
    bool all = false;
    ASSERT_EQ(connector->GetUserImageTypes(list, ZTWString(u"EDITOR"), &all), 0) << log.All();
    EXPECT_TRUE(all);
    ASSERT_GE(list.GetCount(), 3);
    EXPECT_GE(list.FindKey(16100900), 0);
    // Compares neighbours without regard to case, so the loop starts at the second entry.
    for (int32_t i = 1; i < list.GetCount(); ++i)
        EXPECT_LE(list.GetTextAt(i - 1)->CompareNoCase(*list.GetTextAt(i)), 0) << i;

    // A project type of his offers the kitchen photos only.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (14900990, 0, 0, 0, "
        "'EDITOR')");
    // Together with the row above, this links the user to project type 14900990 and that project
    // type to one asset type, which is enough to end the unrestricted answer.
    Sql("INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (16100900, 14900990)");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    LBArray2 restricted;
    ASSERT_EQ(connector->GetUserImageTypes(restricted, ZTWString(u"EDITOR"), &all), 0) << log.All();
    EXPECT_FALSE(all);
    ASSERT_EQ(restricted.GetCount(), 1);
    EXPECT_EQ(restricted.GetKeyAt(0), 16100900);
    EXPECT_EQ(S(*restricted.GetTextAt(0)), "Kitchen photo");
}

// The image-type set of a project type is its bkz rows; project type 0 names none (the rows read
// for it would be the asset types no project type lists), and so does a type without rows.
TEST_F(AssignmentsTest, AProjectTypeOffersTheAssetTypesAssignedToIt) {
    // These rows are written after the set-up built the connector, and are found without a new
    // login.
    Sql("INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (16100900, 14900990)");
    Sql("INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (16100902, 14900990)");
    Sql("INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (16100901, 14900991)");
    const struct {
        int32_t projectType;
        const char *offered;
    } cases[] = {{14900990, "16100900,16100902,"}, {14900991, "16100901,"}, {14900992, ""}, {0, ""}};
    for (const auto &c : cases) {
        // The array starts with a key that no case expects: unlike the keyword read, this call
        // replaces what the array held, also when the answer is empty.
        ZTKeyArr types = Keys({1});
        ASSERT_EQ(connector->GetCatalogTypeImageTypes(c.projectType, types), 0) << log.All();
        types.Sort();
        EXPECT_EQ(KeysOf(types), c.offered) << c.projectType;
    }
}

} // namespace zent_pict_assignments_test
