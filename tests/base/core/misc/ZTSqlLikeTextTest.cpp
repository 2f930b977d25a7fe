/*
 * Checks that a text is prepared for a LIKE pattern by putting a backslash before each percent
 * sign, underscore and backslash.
 */
#include "base/core/misc/ZTSqlLikeText.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_sql_like_text_test {

TEST(ZTSqlEscapeLike, EscapesTheWildcardsAndTheEscapeOnly) {
    struct Case {
        const char16_t *in;
        const char16_t *out;
    };
    // Apostrophes and dashes pass unchanged: the function escapes wildcards and does no quoting.
    const Case cases[] = {
        {u"", u""},
        {u"plain text", u"plain text"},
        {u"50%", u"50\\%"},
        {u"a_b", u"a\\_b"},
        {u"c:\\dir", u"c:\\\\dir"},
        {u"%_\\", u"\\%\\_\\\\"},
        {u"it's; --", u"it's; --"},
        {u"Größe 5%", u"Größe 5\\%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZTSqlEscapeLike(ZTWString(c.in)), ZTWString(c.out)) << std::u16string(c.in).size();
}

} // namespace zt_sql_like_text_test
