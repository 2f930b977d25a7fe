// The schema version check on the stand-in database (one row, none, two; the major/minor and
// host comparisons) and the split of dotted version texts.
#include "base/core/string/ZTWString.h"
#include "managers/sql/SimpleDbvMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace database_version_test {

TEST(DatabaseVersionTest, ParseVersionText) {
    struct Case {
        const char16_t *text;
        std::array<int32_t, 4> numbers;
    };
    // A part that is missing, empty or not a number gives -1. Digits before other characters still
    // count ("2x" is 2), a leading blank and a minus sign are accepted, a fifth part is ignored,
    // and a number too large for int32_t ends at 2147483647.
    const std::vector<Case> cases = {
        {u"4.13.1.226", {4, 13, 1, 226}}, {u"4.13", {4, 13, -1, -1}},     {u"4..2", {4, -1, 2, -1}},
        {u"4.13.beta", {4, 13, -1, -1}},  {u"7.2x", {7, 2, -1, -1}},      {u"", {-1, -1, -1, -1}},
        {u"1.2.3.4.5", {1, 2, 3, 4}},     {u" 5.-3", {5, -3, -1, -1}},    {u"99999999999.1", {2147483647, 1, -1, -1}},
    };
    // Parsing touches neither cursor nor cache, so both may be null.
    SimpleDbvMgr mgr(nullptr, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)).c_str());
        // No case expects a 7, so an output that the parser failed to set would show up.
        std::array<int32_t, 4> got = {7, 7, 7, 7};
        // The result is 0 even for an empty text; callers recognise missing parts by the -1
        // values.
        EXPECT_EQ(mgr.ParseVersionText(ZTWString(c.text), got[0], got[1], got[2], got[3]), 0);
        EXPECT_EQ(got, c.numbers);
    }
}

class DatabaseVersionDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Version(int32_t major, int32_t minor, int32_t third) {
        Sql("INSERT INTO dbv (dbvmavi, dbvmivi, dbvxpvi) VALUES (" + std::to_string(major) + ", " +
            std::to_string(minor) + ", " + std::to_string(third) + ")");
    }
    // The first two outputs also carry the program's major and minor number into the call. The
    // third starts as 77, a number no case expects, so it must be overwritten.
    int32_t Check(int32_t host, int32_t major, int32_t minor, std::array<int32_t, 3> &outs) {
        outs = {major, minor, 77};
        SimpleDbvMgr mgr(cursor.get(), nullptr);
        return mgr.CheckVersion(ZTWString(u"x"), host, outs[0], outs[1], outs[2]);
    }
};

// Major and minor first, then the host's number; the outs always carry the database's numbers.
TEST_F(DatabaseVersionDatabaseTest, ComparesWithTheOneRow) {
    struct Case {
        int32_t dbThird;
        int32_t host;
        int32_t major;
        int32_t minor;
        int32_t code;
    };
    // The database is always 4.13 here. Major decides before minor: 5.0 is newer although 0 is
    // below 13, and 3.99 is older. A difference there wins over the host number, as host 999 with
    // 4.12 shows. With equal versions the host number is compared with the third number, and hosts
    // 300 and 301 get different codes for the same result. A -1 on either side skips this last
    // comparison.
    const std::vector<Case> cases = {
        {226, 226, 4, 13, 0},
        {226, 226, 4, 12, VESKNGERR_DBV_PRG_OLD},
        {226, 999, 4, 12, VESKNGERR_DBV_PRG_OLD},
        {226, 226, 5, 0, VESKNGERR_DBV_DB_OLD},
        {226, 226, 3, 99, VESKNGERR_DBV_PRG_OLD},
        {226, 226, 4, 14, VESKNGERR_DBV_DB_OLD},
        {226, 300, 4, 13, VESKNGERR_DBV_XTLIB_NEWER_THAN_DB},
        {226, 301, 4, 13, VESKNGERR_DBV_INDESIGN_NEWER_THAN_DB},
        {400, 301, 4, 13, VESKNGERR_DBV_INDESIGN_OLDER_THAN_DB},
        {400, 300, 4, 13, VESKNGERR_DBV_XTLIB_OLDER_THAN_DB},
        {400, -1, 4, 13, 0},
        {-1, 300, 4, 13, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.dbThird) + " host " + std::to_string(c.host) + " program " +
                     std::to_string(c.major) + "." + std::to_string(c.minor));
        // The check needs exactly one row, so the row of the previous case has to go first.
        Sql("DELETE FROM dbv");
        Version(4, 13, c.dbThird);
        std::array<int32_t, 3> outs{};
        EXPECT_EQ(Check(c.host, c.major, c.minor, outs), c.code) << m_log.All();
        EXPECT_EQ(outs, (std::array<int32_t, 3>{4, 13, c.dbThird}));
    }
    // A negative major number in the database skips the major/minor comparison.
    Sql("DELETE FROM dbv");
    // Program 9.9 would otherwise be newer than the database. Host and third number are both 5, so
    // the remaining comparison passes too.
    Version(-1, 0, 5);
    std::array<int32_t, 3> outs{};
    EXPECT_EQ(Check(5, 9, 9, outs), 0);
}

TEST_F(DatabaseVersionDatabaseTest, NoneOrSeveralRows) {
    std::array<int32_t, 3> outs{};
    EXPECT_EQ(Check(226, 4, 13, outs), VESKNGERR_DBV_NOTFOUND) << m_log.All();
    // Without a single valid row the outputs are set to zero; the 4, 13 and 77 passed in don't
    // remain.
    EXPECT_EQ(outs, (std::array<int32_t, 3>{0, 0, 0}));
    // Two identical rows are still too many: the number of rows counts, not whether they differ.
    Version(4, 13, 226);
    Version(4, 13, 226);
    EXPECT_EQ(Check(226, 4, 13, outs), VESKNGERR_DBV_TOOMUCH);
    EXPECT_EQ(outs, (std::array<int32_t, 3>{0, 0, 0}));
}

} // namespace database_version_test
