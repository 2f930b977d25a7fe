#include "base/core/misc/ZTSqlQuoteText.h"

#include "base/core/object/ZTErrors.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_sql_quote_text_test {

using testsupport::S;

struct QuoteCase {
    const char *in;
    int32_t quote;
    const char *out;
};

TEST(ZTSqlQuoteText, DoublesApostrophesOnlyWhenQuoting) {
    const QuoteCase cases[] = {
        {"plain", 1, "plain"},
        {"O'Brien", 1, "O''Brien"},
        {"''", 1, "''''"},
        {"x' OR '1'='1", 1, "x'' OR ''1''=''1"},
        // A backslash is no escape in SQL: it must not swallow the doubled apostrophe.
        {"a\\'b", 1, "a\\''b"},
        {"ends\\", 1, "ends\\"},
        {"", 1, ""},
        {"prokeyi DESC", 0, "prokeyi DESC"},
    };
    for (const QuoteCase &c : cases) {
        ZTString out("stale");
        EXPECT_EQ(ZTSqlQuoteText(ZTString(c.in), c.quote, out), 0) << c.in;
        EXPECT_EQ(S(out), c.out) << c.in;
    }
}

TEST(ZTSqlQuoteText, RefusesAZeroByte) {
    // Most ways of making a string stop at a zero byte; a character set in place does not.
    ZTString text("abcX' OR 1=1");
    text.SetAt('\0', 3);
    ASSERT_EQ(text.GetLength(), 12);
    for (int32_t quote : {0, 1}) {
        ZTString out("stale");
        EXPECT_EQ(ZTSqlQuoteText(text, quote, out), ZTErr::STRINGRW_BADCHARACTER);
        EXPECT_TRUE(out.IsEmpty());
    }
}

TEST(ZTSqlQuoteText, RefusesRatherThanCutsAnOverlongLiteral) {
    // Cutting after the first half of a doubled apostrophe would end the literal early.
    std::string longText(ZTStringMaxLength - 1, 'a');
    longText += "'";
    const ZTString text(longText.c_str(), uint16_t(longText.size()));
    ZTString out("stale");
    EXPECT_EQ(ZTSqlQuoteText(text, 1, out), ZTErr::ALLOCERR);
    EXPECT_TRUE(out.IsEmpty());

    longText.erase(0, 1);
    const ZTString fits(longText.c_str(), uint16_t(longText.size()));
    EXPECT_EQ(ZTSqlQuoteText(fits, 1, out), 0);
    EXPECT_EQ(out.GetLength(), ZTStringMaxLength);
}

} // namespace zt_sql_quote_text_test
