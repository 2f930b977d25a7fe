/*
 * Tests how a field-definition row or a field-type row fills a UserFld2 entry. Both conversions
 * write into an entry the caller hands in, so the tests also start from entries that already hold
 * values and expect these to be replaced or emptied. For a definition row, the column name decides
 * whether the label and menu key are carried over.
 */
#include "datamodel/UserFieldFromFieldDefinition.h"

#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "db/UserFld2.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace user_field_from_field_definition_test {

fdfData Definition(const char16_t *column, int16_t type) {
    fdfData row;
    row.fdffldc = column;
    row.fdfbezc = u"Shown name";
    row.fdftyps = type;
    row.fdflens = 30;
    row.fdfflgi = 6;
    row.fdfmnukeys = 9;
    row.fdfscos = 3;
    row.fdfpatc = u"0.00";
    row.fdfppdc = u"preset";
    return row;
}

// The cases fit one rule: the fifth character is f and the sixth is a digit. So xxxxf9 is free
// without any v, while dokvfxc has no digit, abcv1c has its digit one place early and abcvf ends
// before one.
TEST(UserFieldFromFieldDefinitionTest, FreeColumnsKeepTheirDisplayName) {
    struct Case {
        const char16_t *column;
        bool free;
    } cases[] = {
        {u"dokvf1c", true}, {u"katvf0c", true}, {u"dokbenc", false}, {u"dokvfxc", false},
        {u"abcvf", false},  {u"abcv1c", false}, {u"xxxxf9", true},   {u"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        UserFld2 entry;
        // The stale choice shows that the conversion empties the list, since the count has to be 0
        // afterwards.
        entry.choices.Add(ZTWString(u"stale"), 1);
        UserFieldFromFieldDefinition(Definition(c.column, 4), entry);
        EXPECT_EQ(testsupport::U(entry.name), c.column);
        EXPECT_EQ(entry.isUserField, c.free ? 1 : 0);
        EXPECT_EQ(entry.width, 40);
        EXPECT_EQ(testsupport::U(entry.label), c.free ? u"Shown name" : u"");
        EXPECT_EQ(entry.menuKey, c.free ? 9 : 0);
        EXPECT_EQ(entry.type, 4);
        EXPECT_EQ(entry.length, 30);
        EXPECT_EQ(entry.flags, 6);
        EXPECT_EQ(entry.scope, 3);
        EXPECT_EQ(testsupport::U(entry.pattern), u"0.00");
        EXPECT_EQ(testsupport::U(entry.text), u"preset");
        EXPECT_EQ(entry.choices.GetCount(), 0);
    }
}

TEST(UserFieldFromFieldDefinitionTest, TypeZeroLeavesOnlyTheIdentity) {
    UserFld2 entry;
    // Fills the entry first, so that the empty texts and zeros below prove that the second call
    // clears old values.
    UserFieldFromFieldDefinition(Definition(u"dokvf1c", 4), entry);
    UserFieldFromFieldDefinition(Definition(u"dokvf2c", 0), entry);
    EXPECT_EQ(testsupport::U(entry.name), u"dokvf2c");
    EXPECT_EQ(entry.isUserField, 1);
    EXPECT_EQ(entry.width, 40);
    EXPECT_TRUE(entry.label.IsEmpty() && entry.pattern.IsEmpty() && entry.text.IsEmpty());
    // The OR is 0 only when all five numbers are 0.
    EXPECT_EQ(entry.type | entry.menuKey | entry.flags | entry.length | entry.scope, 0);
}

TEST(UserFieldFromFieldDefinitionTest, FieldTypeDescribesTheAttributeValueColumn) {
    ftyData row;
    row.ftybezc = u"Colour";
    row.ftytyps = 2;
    row.ftylens = 80;
    row.ftyflgi = 1;
    row.ftymnukeys = 4;
    row.ftyscos = 5;
    row.ftypatc = u"pat";
    row.ftyppdc = u"help";
    UserFld2 entry(ZTWString(u"other"), 0, 20);
    UserFieldFromFieldType(row, entry);
    // The name is a fixed one: the row is given none, and the entry arrived as "other".
    EXPECT_EQ(testsupport::U(entry.name), u"aflfldc");
    EXPECT_EQ(entry.isUserField, 1);
    EXPECT_EQ(entry.width, 80);
    EXPECT_EQ(testsupport::U(entry.label), u"Colour");
    EXPECT_EQ(entry.menuKey, 4);
    EXPECT_EQ(entry.type, 2);
    EXPECT_EQ(entry.length, 80);
    EXPECT_EQ(entry.scope, 5);
    EXPECT_EQ(testsupport::U(entry.text), u"help");
    EXPECT_EQ(testsupport::U(row.ftybezc), u"Colour");
}

} // namespace user_field_from_field_definition_test
