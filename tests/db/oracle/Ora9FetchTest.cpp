#include "tests/db/oracle/OracleTestSupport.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

namespace ora9_fetch_test {

using namespace oratest;

// More rows than the client reads ahead, so that most are read while they are fetched.
constexpr int kRows = 400;

class FetchTest : public OracleModeTest {};

std::u16string TextOf(int k) {
    if (k % 9 == 0)
        return u"Gr\u00FC\u00DFe \u20AC" + std::u16string(1, char16_t(u'0' + k % 10));
    const std::string ascii = "row " + std::to_string(k);
    return std::u16string(ascii.begin(), ascii.end());
}

int64_t NumberOf(int k) {
    return k % 100 == 0 ? 5000000000LL + k : (k % 2 ? k : -k) * 1000;
}

TEST_P(FetchTest, LargeResultsKeepEveryValue) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE f(k NUMBER(10), n INTEGER, t VARCHAR2(20), ch CHAR(3))"), 0);
    ASSERT_EQ(c->Compile("INSERT INTO f VALUES(:1, :2, :3, :4)"), 0);
    for (int k = 1; k <= kRows; ++k) {
        ASSERT_EQ(c->BindInt(0, k), 0);
        ASSERT_EQ(c->BindString(1, ZTString(std::to_string(NumberOf(k)).c_str())), 0);
        const std::u16string t = TextOf(k);
        ASSERT_EQ(c->BindWString(2, k % 13 == 0 ? ZTWString() : W(t)), 0);
        ASSERT_EQ(c->BindString(3, ZTString(k % 2 ? "x" : "yz")), 0);
        ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    }
    ASSERT_EQ(c->Commit(), 0);

    ASSERT_EQ(Exec(*c, "SELECT k, n, t, ch FROM f ORDER BY k"), 0) << m_log.All();
    for (int k = 1; k <= kRows; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(c->Fetch(0), 0) << m_log.All();
        int32_t key = 0;
        EXPECT_EQ(c->GetValue(0, key), 0);
        EXPECT_EQ(key, k);

        const int64_t n = NumberOf(k);
        ZTString text;
        EXPECT_EQ(c->GetValue(1, text), 0);
        EXPECT_EQ(S(text), std::to_string(n));
        double d = 0;
        EXPECT_EQ(c->GetValue(1, d), 0);
        EXPECT_EQ(d, static_cast<double>(n));
        int32_t small = 0;
        if (n > INT32_MAX) {
            EXPECT_NE(c->GetValue(1, small), 0); // beyond a 32-bit integer
        } else {
            EXPECT_EQ(c->GetValue(1, small), 0);
            EXPECT_EQ(small, n);
        }

        ZTWString wide;
        EXPECT_EQ(c->GetValue(2, wide), 0);
        EXPECT_EQ(U(wide), k % 13 == 0 ? std::u16string() : TextOf(k));
        EXPECT_EQ(c->GetValue(3, text), 0);
        EXPECT_EQ(S(text), k % 2 ? "x  " : "yz ");
    }
    EXPECT_EQ(c->Fetch(0), 1);
}

TEST_P(FetchTest, EndingEarlyFreesTheSessionForWrites) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    CursorPtr w = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE e(k NUMBER(10))"), 0);
    ASSERT_EQ(c->Compile("INSERT INTO e VALUES(:1)"), 0);
    for (int k = 1; k <= kRows; ++k) {
        ASSERT_EQ(c->BindInt(0, k), 0);
        ASSERT_EQ(c->Execute(0), 0);
    }
    ASSERT_EQ(c->Commit(), 0);
    // A write of the same session while the rows are fetched does not change them.
    ASSERT_EQ(Exec(*c, "SELECT k FROM e"), 0);
    int32_t sum = 0;
    for (int k = 1; k <= kRows; ++k) {
        ASSERT_EQ(c->Fetch(0), 0);
        int32_t v = 0;
        ASSERT_EQ(c->GetValue(0, v), 0);
        sum += v;
        if (k == 350) {
            ASSERT_EQ(Exec(*w, "DELETE FROM e WHERE k > 300"), 0);
        }
    }
    EXPECT_EQ(c->Fetch(0), 1);
    EXPECT_EQ(sum, kRows * (kRows + 1) / 2);
    ASSERT_EQ(c->Rollback(), 0);
    // Ended after a few rows, the select leaves nothing behind.
    ASSERT_EQ(Exec(*c, "SELECT k FROM e"), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    ASSERT_EQ(c->EndSelect(), 0);
    EXPECT_EQ(Exec(*w, "DELETE FROM e WHERE k > 10"), 0);
    ASSERT_EQ(c->Commit(), 0);
    EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM e"), 10);
}

INSTANTIATE_TEST_SUITE_P(Modes, FetchTest, ::testing::Bool(), ModeName);

} // namespace ora9_fetch_test
