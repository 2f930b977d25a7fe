#include "db/SQBindText.h"
#include "db/SQLReader.h"

#include "FakeDb.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTBinary.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sq_bind_text_test {

using testsupport::W;

using testsupport::U;

struct Seg {
    std::u16string text;
    int32_t number;
    bool operator==(const Seg &) const = default;
};

std::vector<Seg> Segments(const SQBindText &b) {
    std::vector<Seg> out;
    for (int32_t i = 0; i < b.GetCount(); ++i)
        out.push_back({U(b.SegmentText(i)), b.NumberAt(i)});
    return out;
}

void PrintTo(const Seg &s, std::ostream *os) {
    *os << "{\"" << std::string(s.text.begin(), s.text.end()) << "\", " << s.number << "}";
}

struct ParseCase {
    const char *name;
    std::u16string input;
    std::u16string text; // normalised
    std::vector<Seg> segments;
};

class SQBindTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SQBindTextParse, NormalisesAndSplits) {
    const ParseCase &c = GetParam();
    SQBindText b;
    ASSERT_EQ(b.Parse(W(c.input)), 0);
    EXPECT_EQ(U(b.GetText()), c.text);
    EXPECT_EQ(Segments(b), c.segments);
}

const ParseCase kParseCases[] = {
    {"TwoPlaceholdersAtEnd",
     u"SELECT a FROM t WHERE k = :1 AND n = :2",
     u"SELECT a FROM t WHERE k = :1 AND n = :2",
     {{u"SELECT a FROM t WHERE k = ", 1}, {u" AND n = ", 2}}},
    {"TrailingSegment", u"x = :12 ORDER BY y", u"x = :12 ORDER BY y", {{u"x = ", 12}, {u" ORDER BY y", 0}}},
    {"SameNumberTwice", u":1 + :1", u":1 + :1", {{u"", 1}, {u" + ", 1}}},
    {"ColonInsideSingleQuotes", u"a = ':1' AND b", u"a = ':1' AND b", {{u"a = ':1' AND b", 0}}},
    {"ColonInsideDoubleQuotes", u"\"x:1\" = 2", u"\"x:1\" = 2", {{u"\"x:1\" = 2", 0}}},
    {"DoubledQuoteStaysInLiteral", u"a = 'O''Neil' AND :3", u"a = 'O''Neil' AND :3", {{u"a = 'O''Neil' AND ", 3}}},
    {"TwoColonsAreNoPlaceholder", u"a::12", u"a::12", {{u"a::12", 0}}},
    {"LoneColonStays", u"a : b", u"a : b", {{u"a : b", 0}}},
    {"BackslashShieldsColon", u"t = \\:5", u"t = :5", {{u"t = :5", 0}}},
    {"LineBreaksOutsideQuotes", u"a\tb\nc\r:1\nd", u"a b c :1 d", {{u"a b c ", 1}, {u" d", 0}}},
    {"LineBreaksInsideQuotesStay", u"'a\nb' x", u"'a\nb' x", {{u"'a\nb' x", 0}}},
    {"Empty", u"", u"", {}},
    // Backslashes are ordinary characters in literals: the server knows no escapes.
    {"BackslashInLiteral",
     u"a = 'C:\\temp\\' AND b = :1",
     u"a = 'C:\\temp\\' AND b = :1",
     {{u"a = 'C:\\temp\\' AND b = ", 1}}},
    {"BackslashBeforeQuoteOpensLiteral", u"a = \\' :1 ' b", u"a = \\' :1 ' b", {{u"a = \\' :1 ' b", 0}}},
    {"QuoteRightAfterPlaceholder", u":1' :2 '", u":1' :2 '", {{u"", 1}, {u"' :2 '", 0}}},
    // An unterminated literal goes to the server as written.
    {"UnterminatedLiteralKept",
     u"a = :1 AND b = 'x :2",
     u"a = :1 AND b = 'x :2",
     {{u"a = ", 1}, {u" AND b = 'x :2", 0}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SQBindTextParse, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase> &info) { return info.param.name; });

TEST(SQBindText, Counts) {
    SQBindText b;
    ASSERT_EQ(b.Parse(W(u"a = :2 OR b = :7 OR c = :2 ORDER BY d")), 0);
    EXPECT_EQ(b.MaxNumber(), 7);
    EXPECT_EQ(b.DistinctCount(), 2);
    EXPECT_EQ(b.HasNumber(2), 1);
    EXPECT_EQ(b.HasNumber(0), 1);
    EXPECT_EQ(b.HasNumber(1), 0);

    ASSERT_EQ(b.Parse(W(u"a = ':1'")), 0);
    EXPECT_EQ(b.MaxNumber(), 0);
    EXPECT_EQ(b.DistinctCount(), 0);
}

TEST(SQBindText, ParseTextNullClearsAndTextIsWestern) {
    SQBindText b;
    ASSERT_EQ(b.ParseText("x = :1", nullptr), 0);
    EXPECT_EQ(b.GetCount(), 1);
    EXPECT_EQ(b.ParseText(nullptr, nullptr), 0);
    EXPECT_EQ(b.GetCount(), 0);
    EXPECT_TRUE(b.GetText().IsEmpty());

    ASSERT_EQ(b.ParseText("a = '\x80\xE9'", nullptr), 0);
    EXPECT_EQ(U(b.GetText()), u"a = '\u20AC\u00E9'");
}

TEST(SQBindText, ParseTextAppliesTheConnectionsConversionForced) {
    dbtest::FakeDb db;
    // Not always on: only a forced conversion applies it.
    db.SetValueConversion(0, EscapeText, UnescapeText);
    SQBindText b;
    ASSERT_EQ(b.ParseText("a = '|' AND b = :1", &db), 0);
    EXPECT_EQ(U(b.GetText()), u"a = '||' AND b = :1");
}

TEST(SQBindText, ParseTextRefusesTooLongTextAndKeepsState) {
    SQBindText b;
    ASSERT_EQ(b.ParseText("k = :4", nullptr), 0);
    const std::string huge(ZTStringMaxLength + 1, 'a');
    EXPECT_EQ(b.ParseText(huge.c_str(), nullptr), ZTErr::ALLOCERR);
    EXPECT_EQ(U(b.GetText()), u"k = :4");
    EXPECT_EQ(b.MaxNumber(), 4);
}

// A cursor whose piecewise read delivers scripted results.
class PieceCursor : public dbtest::FakeCursor {
public:
    explicit PieceCursor(dbtest::FakeDb *db) : FakeCursor(db) {}
    int32_t Read(void *buffer, int32_t length) override {
        if (next >= results.size())
            return 0;
        const int32_t r = results[next++];
        if (r < 0) {
            m_lastError = failure;
            return -1;
        }
        const int32_t n = r < length ? r : length;
        std::memset(buffer, 'a' + static_cast<int>(next), static_cast<size_t>(n));
        return n;
    }
    std::vector<int32_t> results;
    size_t next = 0;
    int32_t failure = 0;
};

TEST(SQLReader, DeliversPiecesThenEnd) {
    dbtest::FakeDb db;
    PieceCursor cursor(&db);
    cursor.results = {3, 2};
    SQLReader reader(&cursor);
    char buf[8];
    EXPECT_EQ(reader.Read(buf, 8), 3);
    EXPECT_EQ(reader.GetStatus(), 0);
    EXPECT_EQ(reader.Read(buf, 8), 2);
    EXPECT_EQ(reader.Read(buf, 8), -1);
    EXPECT_EQ(reader.GetStatus(), 1);
}

TEST(SQLReader, BlobReadsThroughItAndSeesErrors) {
    dbtest::FakeDb db;
    PieceCursor cursor(&db);
    cursor.results = {4, 4, 1};
    SQLReader reader(&cursor);
    ZTBinary blob;
    EXPECT_EQ(blob.Read(reader), 0);
    EXPECT_EQ(blob.GetSize(), 9u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(blob.GetData()), 9), "bbbbccccd");

    PieceCursor failing(&db);
    failing.results = {4, -1};
    failing.failure = ZTErr::SQL_DISCON;
    SQLReader broken(&failing);
    ZTBinary other;
    EXPECT_EQ(other.Read(broken), ZTErr::SQL_DISCON);
    EXPECT_EQ(broken.GetStatus(), ZTErr::SQL_DISCON);
}

} // namespace sq_bind_text_test
