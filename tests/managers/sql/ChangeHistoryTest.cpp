// The change history reads and the read marks: the history statements with their expanded
// history-table names, the common-variant rule, and on the stand-in database the first entry
// after a mark and the mark renewed in the server's time.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/chlData.h"
#include "datamodel/crpData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleChlMgr.h"
#include "managers/sql/SimpleCrpMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace change_history_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// The base row's column list under the history table's name, with the change columns first.
std::string HistoryList(const ZTDataSet2 &base, bool qualified) {
    // The table code is also the prefix of the column names, so "pro" gives the table "proh" and
    // turns "prokeyi" into "prohkeyi".
    const std::string code = base.TableName();
    const std::string history = code + "h";
    std::string out;
    // With qualification a name comes out as "proh.prohkeyi", without it as "prohkeyi". The
    // separator depends on what is already in the list, so the first name gets none.
    auto add = [&](const std::string &name) {
        out += (out.empty() ? "" : ", ") + (qualified ? history + "." : std::string()) + history + name;
    };
    for (const char *change : {"accs", "atsd", "ainc"})
        add(change);
    const std::string plain = ColumnList(base);
    // After the last name the end equals the length of the list, so the next start lies two past
    // it and the loop ends.
    for (size_t start = 0; start <= plain.size();) {
        size_t end = plain.find(", ", start);
        if (end == std::string::npos)
            end = plain.size();
        // Cuts the table code off the column name: "prokeyi" leaves "keyi", which is then given
        // the history prefix.
        add(plain.substr(start + code.size(), end - start - code.size()));
        start = end + 2;
    }
    return out;
}

ZTObjArr Elements(std::initializer_list<std::pair<int32_t, int32_t>> keys) {
    ZTObjArr out;
    for (auto [element, variant] : keys)
        out.Add(proKeyObj(element, variant));
    return out;
}

TEST(ChangeHistoryTest, HistoryStatementsOfOneVariant) {
    RecordingCursor cursor;
    ZTObjArr changes, rows;
    // The keys are out of order and one is repeated, while the expected text has "( 5, 6 )": the
    // method sorts them and drops duplicates. The common variant 2 becomes the single bind.
    const ZTObjArr elements = Elements({{6, 2}, {5, 2}, {5, 2}});
    ASSERT_EQ(SimpleChlMgr(&cursor, nullptr).LoadElementHistory(elements, changes, rows), 0);
    ASSERT_EQ(SimpleChlMgr(&cursor, nullptr).LoadArticleHistory(elements, changes, rows), 0);
    ASSERT_EQ(SimpleChlMgr(&cursor, nullptr).LoadArticleFieldHistory(elements, changes, rows), 0);
    ASSERT_EQ(cursor.statements.size(), 3u);
    // The inner select finds, for each element and variant, the earliest history time later than
    // the mark; the outer one fetches the whole row of that time. Only marks without a user count
    // here.
    EXPECT_EQ(cursor.statements[0].sql,
              "SELECT /*+ Ordered */ " + HistoryList(proData(), true) +
                  " FROM proh WHERE ( prohkeyi, prohkavkeyi, prohatsd ) IN ( SELECT /*+ INDEX(proh proh_i3) */ "
                  "prohkeyi, prohkavkeyi, min( prohatsd ) FROM crp, proh WHERE crpobjkeyi IN ( 5, 6 ) AND crpvarkeyi = "
                  ":1 AND crptyps = 1 AND ( crpbnunamc IS NULL OR crpbnunamc = '' ) AND prohkeyi = crpobjkeyi AND "
                  "prohkavkeyi = crpvarkeyi AND prohatsd > crprtsd GROUP By prohkeyi, prohkavkeyi )");
    // Only the start is compared. The text before the column list has 40 characters and " FROM
    // arth a1 WHERE " has 20, so the cut at 60 plus the length of the list falls right after
    // "WHERE ".
    EXPECT_EQ(cursor.statements[1].sql.substr(0, 60 + HistoryList(artData(), false).size()),
              ("SELECT /*+ Ordered INDEX(a1 arth_i3) */ " + HistoryList(artData(), false) + " FROM arth a1 WHERE ( ar")
                  .substr(0, 60 + HistoryList(artData(), false).size()));
    // The tab is part of the statement as it is sent, so tidying up its white space would break
    // this check.
    EXPECT_NE(cursor.statements[1].sql.find("*/ \ta2.arthkeyi"), std::string::npos);
    for (const auto &s : cursor.statements)
        EXPECT_EQ(s.binds, (Strings{"int 2"}));

    // Elements of two variants: nothing is read.
    RecordingCursor mixed;
    // A leftover row is put in first, so the count of 0 shows that the array is emptied even when
    // no statement is sent. The call still returns 0.
    changes.Add(chlData());
    ASSERT_EQ(SimpleChlMgr(&mixed, nullptr).LoadPriceHistory(Elements({{5, 2}, {6, 3}}), changes, rows), 0);
    EXPECT_TRUE(mixed.statements.empty());
    EXPECT_EQ(changes.GetCount(), 0);
}

TEST(ChangeHistoryTest, ElementMarks) {
    RecordingCursor cursor;
    ZTObjArr rows;
    // Every element is paired with its own variant in the list, and the numbers stand in the text
    // itself.
    ASSERT_EQ(SimpleCrpMgr(&cursor, nullptr).LoadElementMarks(Elements({{5, 2}, {6, 2}}), rows), 0);
    ASSERT_EQ(cursor.Texts(), (Strings{"SELECT " + ColumnList(crpData(), "crp") +
                                       " FROM crp WHERE crptyps = 1 AND ( crpobjkeyi, crpvarkeyi ) IN ( ( 5, 2 ), ( 6, "
                                       "2 ) )"}));
}

class ChangeHistoryDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Mark(int32_t element, int32_t variant, const char *user, int32_t hour, int32_t minute) {
        crpData mark;
        mark.crpobjkeyi = element;
        mark.crpvarkeyi = variant;
        mark.crptyps = 1;
        mark.crpbnunamc = ZTWString(u"");
        // The name is widened character by character, which suits plain ASCII names such as the
        // ones used here. Without a name the mark is a general one.
        if (user)
            mark.crpbnunamc = ZTWString(std::u16string(user, user + std::char_traits<char>::length(user)).c_str());
        // The date follows the conventions of struct tm, with years from 1900 and months from 0:
        // 124, 5, 1 is 1 June 2024, the day of the changes in these tests.
        mark.crprtsd.SetFromTm(124, 5, 1, hour, minute, 0);
        Put(mark);
    }
    void ElementChange(int32_t element, int32_t variant, const char *when, const char *info) {
        // The time and the info text are pasted into the statement between quotes, so they must
        // not contain a quote themselves.
        Sql("INSERT INTO proh (prohaccs, prohatsd, prohainc, prohkeyi, prohkavkeyi) VALUES (1, '" + std::string(when) +
            "', '" + info + "', " + std::to_string(element) + ", " + std::to_string(variant) + ")");
    }
};

// Element 5 changed at 10:00 and 11:00, marked at 10:30: its 11:00 entry; element 6 has no
// entry after its mark.
// Without the server's time no mark is renewed: the caller's clock never stands in for it.
TEST(ChangeHistoryTest, MarkWithoutTheServerTimeIsNotRenewed) {
    RecordingCursor cursor;
    // Asking for the server's time fails, and UpdateMark hands that error on before it sends a
    // statement.
    cursor.currentDateError = ZTErr::SQL_DISCON;
    crpData mark;
    mark.crpobjkeyi = 5;
    EXPECT_EQ(SimpleCrpMgr(&cursor, nullptr).UpdateMark(mark), ZTErr::SQL_DISCON);
    EXPECT_TRUE(cursor.statements.empty());
}

TEST_F(ChangeHistoryDatabaseTest, FirstEntryAfterTheMark) {
    // Both marks are general ones, the kind that LoadElementHistory looks at.
    Mark(5, 2, nullptr, 10, 30);
    Mark(6, 2, nullptr, 10, 30);
    ElementChange(5, 2, "2024-06-01 10:00:00", "early");
    ElementChange(5, 2, "2024-06-01 11:00:00", "late");
    ElementChange(6, 2, "2024-06-01 09:00:00", "before");
    ZTObjArr changes, rows;
    ASSERT_EQ(SimpleChlMgr(cursor.get(), nullptr).LoadElementHistory(Elements({{5, 2}, {6, 2}}), changes, rows), 0)
        << m_log.All();
    ASSERT_EQ(changes.GetCount(), 1);
    // Changes and rows run in step: one history entry gives one element in each array, with the
    // info text in the first and the element's data in the second.
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_TRUE(static_cast<const chlData *>(changes.GetAt(0))->chlainc == ZTWString(u"late"));
    EXPECT_EQ(static_cast<const proData *>(rows.GetAt(0))->prokeyi, 5);

    // The article references also follow a user's mark; the other reads only general ones.
    Mark(7, 2, "anna", 10, 30);
    Sql("INSERT INTO aezh (aezhaccs, aezhatsd, aezhainc, aezhprokeyi, aezhartkeyi, aezhkavkeyi) VALUES (1, "
        "'2024-06-01 11:00:00', 'ref', 7, 40, 2)");
    // Element 7 gets an entry after its mark in this table too. The empty result of
    // LoadElementHistory below is therefore due to the mark belonging to a user, not to a lack of
    // changes.
    ElementChange(7, 2, "2024-06-01 11:00:00", "user");
    ASSERT_EQ(SimpleChlMgr(cursor.get(), nullptr).LoadArticleRefHistory(Elements({{7, 2}}), changes, rows), 0)
        << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<const aezData *>(rows.GetAt(0))->aezartkeyi, 40);
    ASSERT_EQ(SimpleChlMgr(cursor.get(), nullptr).LoadElementHistory(Elements({{7, 2}}), changes, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(ChangeHistoryDatabaseTest, MarkRenewedInTheServerTime) {
    // The stored mark has no user. The update finds it by element, variant and type and also
    // writes the new user name.
    Mark(5, 2, nullptr, 10, 30);
    crpData mark;
    mark.crpobjkeyi = 5;
    mark.crpvarkeyi = 2;
    mark.crptyps = 1;
    mark.crpbnunamc = u"bert";
    mark.crprtsd.SetFromTm(101, 0, 1, 0, 0, 0); // 2001: not what is written
    ASSERT_EQ(SimpleCrpMgr(cursor.get(), nullptr).UpdateMark(mark), 0) << m_log.All();
    // The limit lies after the stored mark of 1 June 2024 and after the 2001 value passed in, so
    // neither of them can satisfy the condition.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM crp WHERE crpbnunamc = 'bert' AND crprtsd > '2024-06-02'"), 1);
    ZTObjArr rows;
    ASSERT_EQ(SimpleCrpMgr(cursor.get(), nullptr).LoadElementMarks(Elements({{5, 2}}), rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);

    // No mark to renew: the caller is told, so that it inserts one; nothing is written.
    for (auto [element, type] : {std::pair<int32_t, int16_t>{6, 1}, {5, 2}}) {
        crpData missing(mark);
        missing.crpobjkeyi = element;
        missing.crptyps = type;
        EXPECT_EQ(SimpleCrpMgr(cursor.get(), nullptr).UpdateMark(missing), 0x7002F) << element << "/" << type;
    }
    // Still the one mark from the start: a failed renewal does not turn into an insert.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM crp"), 1);
}

} // namespace change_history_test
