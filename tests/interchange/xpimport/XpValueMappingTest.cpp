/*
 * Checks the value maps with tables of inputs and expected results. The functions under test
 * return success as a bool, or the mapped character, and hand back the rest through reference
 * parameters. Those parameters mostly start with a value that is not a valid result, such as -7, 9
 * or "stale", so a map that leaves one unwritten is noticed. The cases also fix what is written
 * when the map returns false.
 */
#include "interchange/xpimport/XpValueMapping.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace XpValueMappingTest {

using testsupport::W;

// Copies by length and not up to the first zero, so a zero character inside the text would show up
// in the comparison.
std::u16string S(const ZTWString &text) {
    return std::u16string(text.GetText(), text.GetLength());
}

TEST(XpValueMapping, ColorNamesRenameByteForByte) {
    const struct {
        const char16_t *in;
        const char16_t *out;
    } cases[] = {
        {u"White", u"Paper"},
        {u"Wei\u00DF", u"Paper"},
        {u"Gr\u00FCn", u"C=75 M=5 Y=100 K=0"},
        {u"Keine", u"None"},
        {u"Schwarz", u"Black"},
        {u"Passkreuze", u"Registration"},
        {u"Red", u"C=15 M=100 Y=100 K=0"},
        {u"Gelb", u"C=0 M=0 Y=100 K=0"},
        {u"white", u"white"},         // case-sensitive
        {u"Weis", u"Weis"},           // no partial match
        {u"Whitey", u"Whitey"},       // no prefix match
        {u"Gr\u0169n", u"Gr\u0169n"}, // a unit without a byte is not taken for another
        {u"", u""},
    };
    for (const auto &c : cases) {
        ZTWString name = W(c.in);
        // False does not mean that the name is unknown: the result says only whether a colour
        // definition was read, and without definitions it is false for renamed names too.
        EXPECT_FALSE(XpMapColorName(name));
        EXPECT_EQ(S(name), std::u16string(c.out)) << std::string(c.in, c.in + S(W(c.in)).size());
    }
}

TEST(XpValueMapping, ColorDefinitionParsedBeforeRenaming) {
    // "Whit" stands before "White" to show that a definition must match the whole name; taking the
    // first similar one would give the wrong text.
    const std::vector<XpColorDefinition> definitions = {
        {W(u"Whit"), W(u"QRGB###")},
        {W(u"White"), W(u"QRGB!#?%")},
        {W(u"Cyan"), W(u"QCMK!#")},
    };
    XpColorRecord record;
    ZTWString name = W(u"White");
    // The definition is looked up under the old name. After the change to "Paper" there would be
    // no entry for it.
    EXPECT_TRUE(XpMapColorName(name, &definitions, &record));
    EXPECT_EQ(S(name), u"Paper");
    EXPECT_EQ(record.model, 5);
    EXPECT_EQ(record.values, (std::vector<double>{0.0, 1.0, 0.5}));

    // Too few values for the model: not parsed, still renamed.
    XpColorRecord other;
    name = W(u"Cyan");
    EXPECT_FALSE(XpMapColorName(name, &definitions, &other));
    EXPECT_EQ(S(name), u"C=100 M=0 Y=0 K=0");
    // The record keeps its starting model, although the text begins with a known prefix.
    EXPECT_EQ(other.model, 0);
    // Without a record the definitions are not used.
    name = W(u"White");
    EXPECT_FALSE(XpMapColorName(name, &definitions, nullptr));
}

TEST(XpValueMapping, ColorValueTexts) {
    const struct {
        const char16_t *text;
        bool ok;
        int32_t model;
        std::vector<double> values;
    } cases[] = {
        {u"QRGB!#?%", true, 5, {0.0, 1.0, 0.5}},
        {u"QCMK???", true, 6, {0.0}},
        {u"QCMK??@", true, 6, {1.0 / 65536.0}},
        {u"QCMK@??", true, 6, {4096.0 / 65536.0}},
        {u"QCMK???~~~", false, 6, {0.0}}, // 262143 / 65536 is above 1.0
        {u"QCMK??", false, 6, {}},        // ends inside a group
        {u"QRGB\u0020??", false, 5, {}},  // character below 63
        {u"QRG", false, 0, {}},
        {u"QXYZ!", false, 0, {}},
        {u"QRGB", true, 5, {}},
    };
    for (const auto &c : cases) {
        int32_t model = 0;
        std::vector<double> values = {9.0};
        EXPECT_EQ(XpParseColorValues(W(c.text), model, values), c.ok) << S(W(c.text)).size();
        EXPECT_EQ(model, c.model);
        EXPECT_EQ(values, c.values);
    }
}

TEST(XpValueMapping, FrameStylesArrowsCorners) {
    // Style 3 is refused but still gives the type of style 2, so a caller can use the type after
    // false. Numbers outside 0 to 10 give false and type 0.
    const struct {
        int32_t style;
        bool ok;
        int32_t type;
    } styles[] = {{0, true, 0},       {1, true, 0x5A37}, {2, true, 0x5A38}, {3, false, 0x5A38}, {4, true, 0x5A3F},
                  {5, true, 0xB007},  {6, true, 0xB005}, {7, true, 0xB006}, {8, true, 0xB008},  {9, true, 0xB009},
                  {10, true, 0xB01A}, {11, false, 0},    {-1, false, 0}};
    for (const auto &c : styles) {
        int32_t type = -7;
        EXPECT_EQ(XpMapFrameStyle(c.style, type), c.ok) << c.style;
        EXPECT_EQ(type, c.type) << c.style;
    }
    // Codes 1 and 3 give an arrow at the end, 2 and 4 one at the start, 5 at both. 0x105 acts like
    // 5, so only the low byte counts.
    const struct {
        int32_t code;
        bool ok;
        int32_t start, end;
    } arrows[] = {{0, true, 0, 0},      {1, true, 0, 0x5A07}, {2, true, 0x5A07, 0},
                  {3, true, 0, 0x5A07}, {4, true, 0x5A07, 0}, {5, true, 0x5A07, 0x5A07},
                  {6, false, 0, 0},     {255, false, 0, 0},   {0x105, true, 0x5A07, 0x5A07}};
    for (const auto &c : arrows) {
        int32_t start = -1, end = -1;
        EXPECT_EQ(XpMapArrowEnds(c.code, start, end), c.ok) << c.code;
        EXPECT_EQ(start, c.start) << c.code;
        EXPECT_EQ(end, c.end) << c.code;
    }
    // Of the shapes 0 to 12 only 7 and 8 have a corner; the others must write 0 over the -1 as
    // well as return false.
    for (uint8_t shape = 0; shape < 13; ++shape) {
        int32_t corner = -1;
        const bool ok = XpMapCornerShape(shape, corner);
        EXPECT_EQ(ok, shape == 7 || shape == 8);
        EXPECT_EQ(corner, shape == 7 ? 0x5A16 : shape == 8 ? 0x5A18 : 0);
    }
}

TEST(XpValueMapping, Languages) {
    // A known name wins over the number: "Deutsch" gives the same language with 6 and with 99, and
    // number 1 is French only without the name "US". True can come with an empty result, as for
    // "US", so callers have to look at both.
    const struct {
        int32_t number;
        const char16_t *name;
        bool ok;
        const char16_t *host;
    } cases[] = {
        {6, u"Deutsch", true, u"German: Traditional"},
        {99, u"Deutsch", true, u"German: Traditional"},
        {1, u"US", true, u""},
        {6, u"Other", false, u""},
        {1, u"", true, u"French"},
        {2, u"x", true, u"English: UK"},
        {12, u"", true, u"Norwegian: Nynorsk"},
        {19, u"", true, u"German: Swiss"},
        {70, u"", true, u"German: Reformed"},
        {8, u"", true, u"Spanish: Castilian"},
    };
    for (const auto &c : cases) {
        ZTWString host = W(u"stale");
        EXPECT_EQ(XpMapLanguage(c.number, W(c.name), host), c.ok) << c.number;
        EXPECT_EQ(S(host), std::u16string(c.host)) << c.number;
    }
}

TEST(XpValueMapping, SpecialCharacters) {
    // noBreak goes in and out. When the character has a no-break form of its own, that form is
    // returned and the flag is cleared: 32 becomes 0xA0 and 45 becomes 0x2011. For 'a' the flag
    // stays set, which tells the caller to use the attribute instead. The result 0 stands for
    // codes that give no character.
    const struct {
        char16_t code;
        bool noBreakIn;
        char16_t out;
        bool noBreakOut;
        int32_t breakKind, pageKind;
    } cases[] = {
        {0, false, 0, false, 0, 0},        {14, false, 0, false, 0, 0},      {17, false, 0, false, 0, 0},
        {28, false, 0, false, 0, 0},       {1, false, 0x18, false, 0, 1},    {2, false, 0x18, false, 0, 0},
        {3, false, 0x18, false, 0, 2},     {5, false, 0x04, false, 0, 0},    {7, false, 0x0A, false, 0, 0},
        {9, false, 0x09, false, 0, 0},     {9, true, 0x08, false, 0, 0},     {10, false, 10, false, 0, 0},
        {13, false, 13, false, 0, 0},      {11, false, 0x0D, false, 1, 0},   {12, false, 0x0D, false, 3, 0},
        {15, false, 0x2005, false, 0, 0},  {16, false, 0x2008, false, 0, 0}, {29, false, 0x200B, false, 0, 0},
        {30, false, 0x07, false, 0, 0},    {31, false, 0xAD, false, 0, 0},   {32, false, 0x20, false, 0, 0},
        {32, true, 0xA0, false, 0, 0},     {45, false, 0x2D, false, 0, 0},   {45, true, 0x2011, false, 0, 0},
        {160, false, 0x2002, false, 0, 0}, {u'a', true, u'a', true, 0, 0},   {0x20AC, false, 0x20AC, false, 0, 0},
    };
    for (const auto &c : cases) {
        bool noBreak = c.noBreakIn;
        // Both kinds start at 9 because they must be set back to 0 for ordinary characters; a
        // break kind left from the character before would otherwise pass on.
        int32_t breakKind = 9, pageKind = 9;
        EXPECT_EQ(XpMapSpecialChar(c.code, noBreak, breakKind, pageKind), c.out) << int(c.code);
        EXPECT_EQ(noBreak, c.noBreakOut) << int(c.code);
        EXPECT_EQ(breakKind, c.breakKind) << int(c.code);
        EXPECT_EQ(pageKind, c.pageKind) << int(c.code);
    }
}

} // namespace XpValueMappingTest
