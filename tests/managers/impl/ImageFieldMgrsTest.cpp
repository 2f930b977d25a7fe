// The image field managers over the recording cursor: the statements they build, the IN lists of
// at most 1000 keys, values before visibility rows, and what a failure or an empty request gives.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bflData.h"
#include "datamodel/bftData.h"
#include "datamodel/bfvData.h"
#include "datamodel/bfzData.h"
#include "managers/impl/IBflMgr.h"
#include "managers/impl/IBftMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace image_field_mgrs_test {

using mgrtest::Reply;
using mgrtest::Row;

// The text stops right after the key column, so a test can append either " = :1" for one image or
// " IN ( ... )" for a list.
constexpr char kValues[] =
    "SELECT bflkeyi, bflbldkeyi, bflbftkeyi, bflfldc, bfldlad, bflimpc FROM bfl WHERE bflbldkeyi";
// The inner select is left open on purpose. Whatever a test appends must end with " )" to close
// it.
constexpr char kVisibility[] = "SELECT bfvbflkeyi, bfvkvtkeyi FROM bfv WHERE bfvbflkeyi IN ( SELECT bflkeyi FROM bfl "
                               "WHERE bflbldkeyi";

// Builds one reply row with its cells in the column order of kValues: the first two are the
// value's key and its image, and the last two, bfldlad and bflimpc, carry no value. Changing the
// column list means changing this row as well.
Row Value(int64_t key, int64_t image) {
    return Row{key, image, int64_t(3), std::string("red"), std::monostate{}, std::monostate{}};
}

// Reduces a result to the class ids of its rows in order, which is enough to show that the bfl
// rows come before the bfv rows.
std::vector<int32_t> ClassIds(const ZTObjArr &rows) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.push_back(rows.GetAt(i)->GetClassId());
    return out;
}

// "( first, ..., last )" of the keys from..to.
std::string InList(int32_t from, int32_t to) {
    std::string out = "( ";
    // The separator is left out before the first key only, so 4 to 6 gives "( 4, 5, 6 )".
    for (int32_t k = from; k <= to; ++k)
        out += (k == from ? "" : ", ") + std::to_string(k);
    return out + " )";
}

// Keeps both managers and one result container for the tests. GoogleTest builds a new fixture for
// each test, so rows starts empty every time.
class ImageFieldMgrsTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        // A fatal failure in the base setup returns only from the base function. Without this
        // check the lookups below would go on with a fixture that is not ready.
        if (HasFatalFailure())
            return;
        bft = Manager<IBftMgr>();
        bfl = Manager<IBflMgr>();
        ASSERT_NE(bft, nullptr);
        ASSERT_NE(bfl, nullptr);
    }

    IBftMgr *bft = nullptr;
    IBflMgr *bfl = nullptr;
    ZTObjArr rows;
};

TEST_F(ImageFieldMgrsTest, DefinitionTablesAreReadWhole) {
    // The reply has eight cells, one for each column of the bft select checked below. Replies are
    // queued before the load that consumes them.
    cursor.Queue({{Row{int64_t(1), std::string("Photographer"), int64_t(0), int64_t(0), int64_t(40), std::string(""),
                       int64_t(0), std::string("")}}});
    ASSERT_EQ(bft->LoadAllFieldTypes(rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<bftData *>(rows.GetAt(0))->bftkeyi, 1);
    cursor.Queue({{Row{int64_t(31), int64_t(1), int64_t(2)}, Row{int64_t(32), int64_t(1), int64_t(1)}}});
    ASSERT_EQ(bft->LoadAllFieldTypeLinks(rows), 0);
    // Two ids and not three: the bft row of the previous load is gone, so a load replaces the
    // contents of its output.
    EXPECT_EQ(ClassIds(rows), (std::vector<int32_t>{bfzData::kClassId, bfzData::kClassId}));
    EXPECT_EQ(cursor.Texts(),
              (std::vector<std::string>{
                  "SELECT bft.bftkeyi, bft.bftbezc, bft.bfttyps, bft.bftflgi, bft.bftlens, bft.bftppdc, bft.bfthiss, "
                  "bft.bftinac FROM bft",
                  "SELECT bfz.bfzbtykeyi, bfz.bfzbftkeyi, bfz.bfznums FROM bfz"}));
    // A failing fetch empties what was read.
    Reply failing{{Row{int64_t(31), int64_t(1), int64_t(2)}, Row{int64_t(32), int64_t(1), int64_t(1)}}};
    failing.failAtFetch = 1;
    failing.fetchError = ZTErr::SQL_CMDINVAL;
    cursor.Queue(failing);
    EXPECT_EQ(bft->LoadAllFieldTypeLinks(rows), ZTErr::SQL_CMDINVAL);
    // The container held two rows from the load before, so a count of 0 rules out both old rows
    // and partly read ones.
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(ImageFieldMgrsTest, OneImageBindsItsKeyAndGivesValuesBeforeVisibility) {
    cursor.Queue({{Value(70, 5), Value(71, 5)}});
    // Replies are handed out in statement order, so this row answers the second statement, the
    // visibility select.
    cursor.Queue({{Row{int64_t(70), int64_t(9)}}});
    ASSERT_EQ(bfl->LoadByImage(5, rows), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(cursor.statements[0].sql, std::string(kValues) + " = :1");
    EXPECT_EQ(cursor.statements[1].sql, std::string(kVisibility) + " = :1 )");
    EXPECT_EQ(cursor.statements[0].binds, (std::vector<std::string>{"int 5"}));
    EXPECT_EQ(cursor.statements[1].binds, (std::vector<std::string>{"int 5"}));
    EXPECT_EQ(ClassIds(rows), (std::vector<int32_t>{bflData::kClassId, bflData::kClassId, bfvData::kClassId}));

    // The list form with one key is the single form.
    cursor.statements.clear();
    // Only the value select gets a reply. The result then holds that single row, and the three
    // rows of the previous load are gone.
    cursor.Queue({{Value(70, 5)}});
    ZTKeyArr one;
    one.Add(5);
    ASSERT_EQ(bfl->LoadByImages(one, rows), 0);
    EXPECT_EQ(cursor.statements[0].sql, std::string(kValues) + " = :1");
    EXPECT_EQ(ClassIds(rows), (std::vector<int32_t>{bflData::kClassId}));
}

TEST_F(ImageFieldMgrsTest, NothingToLoadRunsNoStatement) {
    // The row added beforehand makes the check meaningful: the output must be emptied even though
    // nothing is read, both for image key 0 and for an empty list.
    rows.Add(bflData());
    ASSERT_EQ(bfl->LoadByImage(0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    rows.Add(bflData());
    ASSERT_EQ(bfl->LoadByImages(ZTKeyArr(), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(ImageFieldMgrsTest, LongKeyListsRunPerThousandValuesFirst) {
    ZTKeyArr images;
    // 2500 keys split into 1000, 1000 and 500. Values and visibility each need three statements,
    // so six are expected, with the three for values first.
    for (int32_t k = 1; k <= 2500; ++k)
        images.Add(k);
    cursor.Queue({{Value(1, 1)}});
    // The second chunk finds nothing, which must not stop the load: the next reply belongs to the
    // third chunk, where image 2100 lies.
    cursor.Queue({{}});
    cursor.Queue({{Value(3, 2100)}});
    // This answers the fourth statement, the first one for visibility. The last two have no reply
    // and add no rows.
    cursor.Queue({{Row{int64_t(3), int64_t(8)}}});
    ASSERT_EQ(bfl->LoadByImages(images, rows), 0);
    const std::vector<std::string> expected{std::string(kValues) + " IN " + InList(1, 1000),
                                            std::string(kValues) + " IN " + InList(1001, 2000),
                                            std::string(kValues) + " IN " + InList(2001, 2500),
                                            std::string(kVisibility) + " IN " + InList(1, 1000) + " )",
                                            std::string(kVisibility) + " IN " + InList(1001, 2000) + " )",
                                            std::string(kVisibility) + " IN " + InList(2001, 2500) + " )"};
    EXPECT_EQ(cursor.Texts(), expected);
    EXPECT_EQ(ClassIds(rows), (std::vector<int32_t>{bflData::kClassId, bflData::kClassId, bfvData::kClassId}));

    // The second chunk fails: nothing further runs and the output is empty.
    cursor.statements.clear();
    cursor.Queue({{Value(1, 1)}});
    Reply failing;
    // The error comes from executing the statement this time, not from fetching a row.
    failing.executeError = ZTErr::SQL_CMDINVAL;
    cursor.Queue(failing);
    EXPECT_EQ(bfl->LoadByImages(images, rows), ZTErr::SQL_CMDINVAL);
    EXPECT_EQ(cursor.statements.size(), 2u);
    // The row read by the first chunk is dropped too, so a caller never sees part of a result
    // after an error.
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(ImageFieldMgrsTest, NeitherManagerClones) {
    EXPECT_EQ(bft->Clone(), nullptr);
    EXPECT_EQ(bfl->Clone(), nullptr);
}

} // namespace image_field_mgrs_test
