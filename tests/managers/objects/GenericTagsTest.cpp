// Generic tags through their client proxy: found or created by name and value, and read by the
// objects they are assigned to.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/gtaData.h"
#include "managers/proxies/ClientGtaMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace generic_tags_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

class GenericTagsTest : public demosession::DemoSession {
protected:
    // The configuration has to be there before the login that names it. A failed login ends the
    // setup with the log as its message.
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

TEST_F(GenericTagsTest, FindOrCreateMakesEachTagOnce) {
    ClientGtaMgr tags(factory);
    // Counting first keeps the checks independent of how many tags the demo database already
    // holds.
    const int32_t before = std::stoi(Text("SELECT count(*) FROM gta"));
    gtaKeyObj colour, again, size;
    ASSERT_EQ(tags.FindOrCreate(W("Colour"), W("red"), colour), 0) << log.All();
    EXPECT_GT(colour.gtakeyi, 9000);
    ASSERT_EQ(tags.FindOrCreate(W("Colour"), W("red"), again), 0);
    // The second call with the same name and value must hand back the first key, so three calls
    // add two rows.
    EXPECT_EQ(again.gtakeyi, colour.gtakeyi);
    // Quotes in a value are data, never statement text.
    ASSERT_EQ(tags.FindOrCreate(W("Size"), W("12' OR '1'='1"), size), 0);
    EXPECT_NE(size.gtakeyi, colour.gtakeyi);
    EXPECT_EQ(std::stoi(Text("SELECT count(*) FROM gta")), before + 2);

    gtaData row;
    EXPECT_EQ(tags.LoadByKey(size, row), 0);
    EXPECT_EQ(S(row.gtavalc), "12' OR '1'='1");
    EXPECT_EQ(tags.LoadByKey(gtaKeyObj(424242), row), 0xE0077);

    ZTObjArr rows, keys;
    EXPECT_EQ(tags.LoadAll(rows), 0);
    EXPECT_EQ(rows.GetCount(), before + 2);
    EXPECT_EQ(tags.KeysAll(keys), 0);
    ASSERT_EQ(keys.GetCount(), before + 2);
    // A set drops repeated keys, so its size matches the list count just when each key was
    // returned once.
    std::set<int32_t> seen;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        seen.insert(static_cast<const gtaKeyObj *>(keys.GetAt(i))->gtakeyi);
    EXPECT_EQ(seen.size(), size_t(before + 2));
    EXPECT_EQ(seen.count(colour.gtakeyi), 1u);
    EXPECT_EQ(seen.count(size.gtakeyi), 1u);
}

TEST_F(GenericTagsTest, TagsOfAnObjectInOneVariantAndType) {
    Sql("CREATE TABLE IF NOT EXISTS goz (gozgtakeyi INTEGER, gozobjkeyi INTEGER, goztyps INTEGER, gozvarkeyi INTEGER)");
    Sql("INSERT INTO gta (gtakeyi, gtatagc, gtavalc) VALUES (1, 'Colour', 'red'), (2, 'Colour', 'blue'), "
        "(3, 'Size', 'L')");
    // The values are tag, object, type and variant. For object 500, type 210 and variant 100 the
    // tags 1 and 3 match, giving red and L; tag 2 is tied to another variant in one row and to
    // another type in the other.
    Sql("INSERT INTO goz VALUES (1, 500, 210, 100), (3, 500, 210, 100), (2, 500, 210, 101), (2, 500, 140, 100)");
    ClientGtaMgr tags(factory);
    ZTObjArr rows;
    ASSERT_EQ(tags.LoadByObject(500, 100, 210, rows), 0) << log.All();
    std::set<std::string> values;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        values.insert(S(static_cast<const gtaData *>(rows.GetAt(i))->gtavalc));
    EXPECT_EQ(values, (std::set<std::string>{"red", "L"}));
    // Variant 101 and type 140 both occur, but not in one row, so nothing matches. The list still
    // holds the two tags read before, and a count of 0 shows that it is emptied.
    EXPECT_EQ(tags.LoadByObject(500, 101, 140, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    // No assignment has object 0; the call still succeeds and gives an empty list.
    EXPECT_EQ(tags.LoadByObject(0, 100, 210, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

} // namespace generic_tags_test
