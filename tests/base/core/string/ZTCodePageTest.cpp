/*
 * Checks the conversion between 8-bit code pages and UTF-16 units in both directions. Encoding
 * looks a unit up in a table of pairs sorted by unit, then falls back to similar characters or
 * passes Latin-1 values through, and yields 0 when there is no byte. The merged page joins the
 * single pages under a fixed precedence, so it can encode more but cannot be reversed. The string
 * functions at the end apply the same rules character by character.
 */
#include "base/core/string/ZTCodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_code_page_test {

// The four single pages and the merged one, for checks that must hold whatever the page.
const int32_t kPages[] = {ZTCodePageWestern, ZTCodePageCentralEuropean, ZTCodePageCyrillic, ZTCodePageTurkish,
                          ZTCodePageMerged};

TEST(ZTCodePage, EncodeTablesHoldTheirPairsSortedByUnit) {
    struct Case {
        int32_t page, pairs;
    } cases[] = {{0, 54}, {1, 111}, {2, 126}, {3, 54}, {1000, 322}, {7, 322}, {-1, 322}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        int32_t count = 0;
        const ZTCodePagePair *pairs = ZTCodePageEncodeTable(c.page, count);
        ASSERT_EQ(count, c.pairs);
        // Strictly ascending also means that no unit occurs twice. A search by halving relies on
        // this order, and an entry out of place could become unreachable.
        for (int32_t i = 1; i < count; ++i)
            EXPECT_LT(pairs[i - 1].unit, pairs[i].unit) << i;
        // The search must find every pair of the table.
        for (int32_t i = 0; i < count; ++i)
            EXPECT_EQ(ZTUnitToCodePage(pairs[i].unit, c.page), pairs[i].byte) << std::hex << int(pairs[i].unit);
    }
}

TEST(ZTCodePage, EveryByteSurvivesDecodeAndEncode) {
    // The merged page is left out because it cannot round-trip: U+00D5 and U+0150 both encode to
    // 0xD5 there, and decoding can give back only one of them.
    for (int32_t page : {0, 1, 2, 3}) {
        // Starts at 1 because the encoder uses 0 to say that a unit has no byte.
        for (int b = 1; b < 256; ++b) {
            const char16_t unit = ZTCodePageToUnit(static_cast<uint8_t>(b), page);
            EXPECT_EQ(ZTUnitToCodePage(unit, page), b) << "page " << page << " byte " << b;
        }
    }
}

// Page 5 is unknown and decodes 0x9D like the Western page. The merged page reads 0xC0 as U+00C0,
// although the Cyrillic page has U+0410 at that byte, so the precedence matters for decoding too.
TEST(ZTCodePage, DecodeTables) {
    struct Case {
        int32_t page;
        uint8_t byte;
        char16_t unit;
    } cases[] = {
        {0, 0x41, u'A'},   {0, 0x80, 0x20AC},    {0, 0x81, 0x221E},    {0, 0x8D, 0x2264}, {0, 0x8F, 0x2211},
        {0, 0x90, 0x220F}, {0, 0x9D, 0x222B},    {0, 0x9F, 0x0178},    {0, 0xE4, 0x00E4}, {1, 0x81, 0x012F},
        {1, 0x83, 0x0112}, {1, 0x88, 0x0116},    {1, 0x90, 0x00F5},    {1, 0x98, 0x00A3}, {1, 0x8A, 0x0160},
        {1, 0xD5, 0x0150}, {1, 0xFF, 0x02D9},    {2, 0x98, 0x2202},    {2, 0xC0, 0x0410}, {2, 0x88, 0x20AC},
        {2, 0xFF, 0x044F}, {3, 0x81, 0x221E},    {3, 0x8E, 0x2265},    {3, 0x9E, 0x03A9}, {3, 0xD0, 0x011E},
        {3, 0xFD, 0x0131}, {1000, 0x80, 0x20AC}, {1000, 0xC0, 0x00C0}, {5, 0x9D, 0x222B},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZTCodePageToUnit(c.byte, c.page), c.unit) << "page " << c.page << " byte " << int(c.byte);
}

TEST(ZTCodePage, EncodeLookupWithFallbacksAndPassThrough) {
    struct Case {
        char16_t unit;
        int32_t page;
        uint8_t byte; // 0: no byte
    } cases[] = {
        {0x20AC, 0, 0x80},
        {0x20AC, 1, 0x80},
        {0x20AC, 2, 0x88},
        {0x20AC, 3, 0x80},
        {0x20AC, 1000, 0x80},
        {0x0416, 2, 0xC6},
        {0x0416, 0, 0},
        {0x0416, 1000, 0xC6},
        {0x00E9, 2, 0xE9}, // Latin-1 pass-through, even
                           // where the byte means
                           // something else
        {0x0100, 0, 0},
        {0x0100, 1, 0x80}, // fallback of the Central European page
        {0x00FF, 0, 0xFF},
        {0x00FF, 3, 0xFF}, // y-diaeresis is part of the Western and Turkish pages
        {0x03C0, 0, 0x9A},
        {0x00D5, 1, 0xC3},
        {0x2265, 2, 0x9B},
        {0xF8FF, 3, 0x80},
        {0xFB02, 0, 0xBE},
        {0x0131, 0, 0xA6},
        {0x0131, 3, 0xFD},
        {0x0131, 1000, 0xA6}, // Western wins in the merged set
        {0x00D5, 1000, 0xD5}, // the Latin-1 identities come before Central European
        {0x00A3, 1000, 0xA3}, // ... and before Cyrillic
        {0x2265, 1000, 0x8E}, // Western fallback before the others
        {0x0150, 1000, 0xD5}, // only Central European has O-double-acute
        {0x2116, 1000, 0xB9}, // only Cyrillic has the numero sign
        {0x011E, 1000, 0xD0}, // only Turkish has G-breve
        {0x4E00, 1000, 0},
        {0xFFFF, 0, 0},
        {u'z', 2, u'z'},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ZTUnitToCodePage(c.unit, c.page), c.byte) << std::hex << "unit " << int(c.unit) << " page " << c.page;
    // The Unicode line and paragraph separators become line feed and carriage return on each page,
    // so a line break survives the step down to 8 bits.
    for (int32_t page : kPages) {
        EXPECT_EQ(ZTUnitToCodePage(0x2028, page), 0x0A) << page;
        EXPECT_EQ(ZTUnitToCodePage(0x2029, page), 0x0D) << page;
    }
}

TEST(ZTCodePage, StringConversions) {
    const ZTString western = ZTWideToString(ZTWString(u"Gr\u00FC\u00DFe \u20AC\u0416\u4E00"), 0);
    // The literal is split because a hex escape takes in all hex digits that follow, so the e
    // would become part of the number. U+0416 and U+4E00 have no Western byte and each turns into
    // a question mark.
    EXPECT_EQ(std::string(western.GetText()), "Gr\xFC\xDF"
                                              "e \x80??");
    const ZTString merged = ZTWideToString(ZTWString(u"\u0416\u0150\u20AC"), 1000);
    // One string may mix letters of several pages here. The page of each byte is not recorded, so
    // the text cannot be decoded reliably afterwards.
    EXPECT_EQ(std::string(merged.GetText()), "\xC6\xD5\x80");
    EXPECT_TRUE(ZTWideToString(ZTWString(), 0).IsEmpty());

    const ZTWString wide = ZTStringToWide(ZTString("a\x80\xE4\x81"), 0);
    EXPECT_EQ(std::u16string(wide.GetText()), u"a\u20AC\u00E4\u221E");
    EXPECT_EQ(std::u16string(ZTStringToWide("\xC0\xFF", 2).GetText()), u"\u0410\u044F");
    EXPECT_EQ(std::u16string(ZTStringToWide("\x80", 1000).GetText()), u"\u20AC");
    // The cast selects the overload for plain character pointers; a null pointer gives an empty
    // string.
    EXPECT_TRUE(ZTStringToWide(static_cast<const char *>(nullptr), 0).IsEmpty());
}

} // namespace zt_code_page_test
