// The logo identification texts written for each leaf of the logo tree and read back.
#include "modules/raster/LogoIdentText.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace logo_ident_text_test {

using namespace LogoIdentText;

// Kinds and keys are written with Make() and read back with Parse(), so the two must agree on each
// prefix and on where the number stands.
TEST(LogoIdentText, EachLeafWritesItsTextAndGroupsWriteNone) {
    struct Case {
        int32_t kind, key;
        const char *text;
    } const cases[] = {
        {kElementField, 3, "provf3c"}, {kArticleField, 10, "artvf10c"}, {kAttributeType, 4711, "fty.4711"},
        {kPropertyType, 12, "pty.12"},  {9010, 9010, ""},                {9013, 55, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(testsupport::Narrow(Make(c.kind, c.key)), c.text) << c.kind;
        // An empty text names no leaf, so there is nothing to read back for the two group kinds.
        if (*c.text) {
            const Leaf back = Parse(Make(c.kind, c.key));
            EXPECT_EQ(back.kind, c.kind) << c.text;
            EXPECT_EQ(back.key, c.key) << c.text;
        }
    }
}

// Letter case is ignored, but the whole form counts: "xprovf3c" fails for its extra first letter.
// Field number 10 is accepted, 0 and 11 are not.
TEST(LogoIdentText, StoredTextsInAnyCaseAndThoseThatNameNothing) {
    struct Case {
        const char16_t *text;
        int32_t kind, key;
    } const cases[] = {
        {u"PROVF3C", kElementField, 3}, {u"provf10c", kElementField, 10}, {u"provf11c", 0, 0},
        {u"provf0c", 0, 0},             {u"ARTVF2C", kArticleField, 2},   {u"Fty.4711", kAttributeType, 4711},
        {u"pty.12", kPropertyType, 12}, {u"", 0, 0},                      {u"logo", 0, 0},
        {u"xprovf3c", 0, 0},
    };
    // A text that names nothing gives kind 0 and key 0 together, so a refused number such as the
    // 11 in "provf11c" must not remain in the key.
    for (const Case &c : cases) {
        const Leaf leaf = Parse(ZTWString(c.text));
        EXPECT_EQ(leaf.kind, c.kind) << testsupport::Narrow(ZTWString(c.text));
        EXPECT_EQ(leaf.key, c.key) << testsupport::Narrow(ZTWString(c.text));
    }
}

} // namespace logo_ident_text_test
