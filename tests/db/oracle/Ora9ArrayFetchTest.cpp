// Rows reach the cursor in arrays of many rows; each Fetch hands out one of them. These tests
// read across the arrays' boundaries and check that every row keeps its own values and states.
#include "tests/db/oracle/OracleTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"

#include <string>

namespace ora9_array_fetch_test {

using namespace oratest;

// Long texts make rows of about 4 KB (8 KB in wide mode), so that an array holds a few dozen rows;
// with more rows than the client reads ahead the later ones are read while they are fetched.
constexpr int kRows = 300;

class ArrayFetchTest : public OracleModeTest {
protected:
    static bool IsNullText(int k) { return k % 5 == 0 || k == 31 || k == 32 || k == 33; }
    static std::string TextOf(int k) {
        if (k % 7 == 0)
            return std::string(3000 + k, static_cast<char>('a' + k % 26));
        return "row " + std::to_string(k);
    }

    void Fill(SQLAccess &c) {
        ASSERT_EQ(Exec(c, "CREATE TABLE a(k NUMBER(9), t VARCHAR2(4000), s VARCHAR2(20), n NUMBER(12,2))"), 0);
        ASSERT_EQ(c.Compile("INSERT INTO a VALUES(:1, :2, :3, :4)"), 0);
        for (int k = 1; k <= kRows; ++k) {
            ASSERT_EQ(c.BindInt(0, k), 0);
            ASSERT_EQ(c.BindString(1, ZTString(TextOf(k).c_str())), 0);
            ASSERT_EQ(c.BindString(2, IsNullText(k) ? ZTString() : ZTString(("s" + std::to_string(k)).c_str())), 0);
            ASSERT_EQ(c.BindString(3, ZTString((std::to_string(k) + ".5").c_str())), 0);
            ASSERT_EQ(c.Execute(0), 0) << m_log.All();
        }
        ASSERT_EQ(c.Commit(), 0);
    }
};

TEST_P(ArrayFetchTest, EveryRowKeepsItsValuesNullsAndLengths) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    Fill(*c);
    ASSERT_EQ(Exec(*c, "SELECT k, t, s, n FROM a ORDER BY k"), 0) << m_log.All();
    for (int k = 1; k <= kRows; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(c->Fetch(0), 0) << m_log.All();
        int32_t key = 0;
        EXPECT_EQ(c->GetValue(0, key), 0);
        EXPECT_EQ(key, k);
        ZTString text;
        EXPECT_EQ(c->GetValue(1, text), 0);
        EXPECT_EQ(S(text), TextOf(k));
        EXPECT_EQ(c->GetColumnLength(1), static_cast<int32_t>(TextOf(k).size()));
        EXPECT_EQ(c->IsNull(2), IsNullText(k) ? 1 : 0);
        // The string still holds the long text: a short value or NULL must not leave any of it.
        EXPECT_EQ(c->GetValue(2, text), 0);
        EXPECT_EQ(S(text), IsNullText(k) ? "" : "s" + std::to_string(k));
        double n = 0;
        EXPECT_EQ(c->GetValue(3, n), 0);
        EXPECT_EQ(n, k + 0.5);
    }
    EXPECT_EQ(c->Fetch(0), 1);
    EXPECT_EQ(c->Fetch(0), 1);
}

TEST_P(ArrayFetchTest, SelectEndedEarlyStartsAgainFromTheFirstRow) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    CursorPtr w = Cursor(*db);
    Fill(*c);
    // Ended within the second array, then again within the first one.
    for (int stop : {40, 3}) {
        SCOPED_TRACE(stop);
        ASSERT_EQ(Exec(*c, "SELECT k FROM a ORDER BY k"), 0);
        for (int k = 1; k <= stop; ++k) {
            ASSERT_EQ(c->Fetch(0), 0);
            int32_t key = 0;
            ASSERT_EQ(c->GetValue(0, key), 0);
            EXPECT_EQ(key, k);
        }
        ASSERT_EQ(c->EndSelect(), 0);
        // Rows already in the cursor's arrays are not handed out after the end.
        EXPECT_EQ(c->Fetch(0), 1);
    }
    // The session is free for writes, and the same prepared select reads everything from the start.
    ASSERT_EQ(Exec(*w, "DELETE FROM a WHERE k > 250"), 0);
    ASSERT_EQ(w->Commit(), 0);
    ASSERT_EQ(Exec(*c, "SELECT k, s FROM a ORDER BY k"), 0);
    int rows = 0;
    int32_t key = 0;
    while (c->Fetch(0) == 0) {
        ++rows;
        ASSERT_EQ(c->GetValue(0, key), 0);
        ASSERT_EQ(key, rows);
    }
    EXPECT_EQ(rows, 250);
}

// A value that does not fit its integer define fails only its own row, inside an array.
TEST_P(ArrayFetchTest, OverflowStaysWithItsRow) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE o(k NUMBER(9), v NUMBER(4))"), 0);
    ASSERT_EQ(c->Compile("INSERT INTO o VALUES(:1, :2)"), 0);
    for (int k = 1; k <= 20; ++k) {
        ASSERT_EQ(c->BindInt(0, k), 0);
        ASSERT_EQ(c->BindInt(1, k == 7 ? 40000 : k * 10), 0); // the server would refuse it; SQLite keeps it
        ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    }
    ASSERT_EQ(c->Commit(), 0);
    ASSERT_EQ(Exec(*c, "SELECT k, v FROM o ORDER BY k"), 0);
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(c->Fetch(0), 0) << m_log.All();
        int32_t key = 0;
        EXPECT_EQ(c->GetValue(0, key), 0);
        EXPECT_EQ(key, k);
        int16_t v = -1;
        if (k == 7) {
            EXPECT_NE(c->GetValue(1, v), 0);
            EXPECT_EQ(v, 0);
        } else {
            EXPECT_EQ(c->GetValue(1, v), 0);
            EXPECT_EQ(v, k * 10);
        }
    }
    EXPECT_EQ(c->Fetch(0), 1);
}

// Whole numbers of wide number columns arrive as 8-byte integers; each reads as the same int32 or
// is refused.
TEST_P(ArrayFetchTest, WholeNumberTextsReadAsIntegers) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE w(k NUMBER(9), v NUMBER(12))"), 0);
    struct Case {
        const char *text;
        int32_t rc;
        int32_t value;
    };
    const Case cases[] = {
        {"0", 0, 0},
        {"-5", 0, -5},
        {"7", 0, 7},
        {"999999999", 0, 999999999},
        {"-999999999", 0, -999999999},
        {"1000000000", 0, 1000000000},
        {"2147483647", 0, 2147483647},
        {"-2147483648", 0, -2147483647 - 1},
        {"2147483648", ZTErr::SQL_TYPMIS, 0},
        {"-99999999999", ZTErr::SQL_TYPMIS, 0},
    };
    ASSERT_EQ(c->Compile("INSERT INTO w VALUES(:1, :2)"), 0);
    int k = 0;
    for (const Case &x : cases) {
        ASSERT_EQ(c->BindInt(0, ++k), 0);
        ASSERT_EQ(c->BindString(1, ZTString(x.text)), 0);
        ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    }
    ASSERT_EQ(Exec(*c, "SELECT v FROM w ORDER BY k"), 0);
    for (const Case &x : cases) {
        SCOPED_TRACE(x.text);
        ASSERT_EQ(c->Fetch(0), 0);
        int32_t v = -1;
        EXPECT_EQ(c->GetValue(0, v), x.rc);
        EXPECT_EQ(v, x.value);
    }
    EXPECT_EQ(c->Fetch(0), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, ArrayFetchTest, ::testing::Bool(), ModeName);

} // namespace ora9_array_fetch_test
