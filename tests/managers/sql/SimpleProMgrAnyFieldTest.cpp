// The element search by any of several fields: on the recording cursor the statement with each
// field tested for holding at least one character and the refusals before any statement, and on the
// stand-in database the elements whose fields hold a text.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleProMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace simple_pro_mgr_any_field_test {

using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// Runs the search with the field names given.
int32_t Search(SimpleProMgr &mgr, int32_t catalog, std::initializer_list<const char16_t *> names, ZTObjArr &rows) {
    // An empty name list leaves fields empty, which is how the test below reaches the case without
    // any field.
    ZTWStrArr fields;
    for (const char16_t *name : names)
        fields.Add(ZTWString(name));
    return mgr.LoadWithAnyField(catalog, fields, rows);
}

TEST(SimpleProMgrAnyFieldTest, StatementAndRefusals) {
    RecordingCursor cursor;
    SimpleProMgr mgr(&cursor, nullptr);
    ZTObjArr rows;
    // The second name is passed in upper case and expected in lower case in the statement.
    ASSERT_EQ(Search(mgr, 12, {u"provf1c", u"PROVF2C"}, rows), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    // This reference points into the recorded statements, so it must not be used after the clear()
    // further down.
    const std::string &sql = cursor.statements[0].sql;
    // The search starts at FROM, which leaves the selected columns ahead of it unchecked.
    EXPECT_NE(sql.find(" FROM pro WHERE prokatkeyi = :1 AND (( provf1c IS NOT NULL AND provf1c LIKE '_%' ) OR ( "
                       "provf2c IS NOT NULL AND provf2c LIKE '_%' ))"),
              std::string::npos)
        << sql;
    // Only the catalog is bound. The field names become part of the statement text, which is why
    // the names themselves have to be checked.
    EXPECT_EQ(cursor.statements[0].binds, Strings{"int 12"});

    // Without this the statement recorded above would make the emptiness check below fail.
    cursor.statements.clear();
    // One name that is not a plain column refuses the whole search, even beside a valid one.
    // Refusals return 0, so only the missing statement and the empty rows tell them apart from a
    // search.
    EXPECT_EQ(Search(mgr, 12, {u"provf1c", u"provf1c) OR (1=1"}, rows), 0);
    EXPECT_EQ(Search(mgr, 12, {}, rows), 0);
    EXPECT_EQ(Search(mgr, 0, {u"provf1c"}, rows), 0);
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(rows.GetCount(), 0);
}

class SimpleProMgrAnyFieldDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

// Elements 1 and 2 have one field set each, 3 has neither and 4 has both.
TEST_F(SimpleProMgrAnyFieldDatabaseTest, ElementsWithAnyFieldSet) {
    const std::vector<std::pair<const char16_t *, const char16_t *>> values = {
        {u"x", u""}, {u"", u"y"}, {u"", u""}, {u"z", u"z"}};
    int32_t key = 1;
    for (const auto &[vf1, vf2] : values) {
        proData row;
        // Keys count up from 1 in list order, so the expected numbers are positions in values.
        row.prokeyi = key++;
        row.prokavkeyi = 7;
        row.prokatkeyi = 12;
        row.provf1c = ZTWString(vf1);
        row.provf2c = ZTWString(vf2);
        Put(row);
    }
    SimpleProMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(Search(mgr, 12, {u"provf1c", u"provf2c"}, rows), 0) << m_log.All();
    std::vector<int32_t> found;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        found.push_back(static_cast<proData *>(rows.GetAt(i))->prokeyi);
    // The test does not depend on the order in which the rows arrive.
    std::sort(found.begin(), found.end());
    // Element 4 matches both conditions but must appear once, and 3 must be absent.
    EXPECT_EQ(found, (std::vector<int32_t>{1, 2, 4}));
}

} // namespace simple_pro_mgr_any_field_test
