/*
 * Checks the cleaning of 8-bit and wide names into usable file names. Separators and wild cards
 * become underscores, letters with accents are spelt in plain ones, and characters without a
 * counterpart vanish. The 255-character limit applies to the finished text, after letters have
 * grown. Wide names pass through the merged code page first, which decides what happens to letters
 * from other scripts.
 */
#include "base/core/string/ZTSafeFileName.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_safe_file_name_test {

// Takes the result by its stored length, so stray characters behind the end would be noticed.
std::string Safe(const std::string &name) {
    const ZTString s = ZTSafeFileName(ZTString(name.c_str()));
    return std::string(s.GetText(), s.GetLength());
}

TEST(ZTSafeFileName, ReplacesAndKeepsShortExtensions) {
    struct Case {
        std::string name;
        std::string expected;
    } cases[] = {
        {"a:b*c.txt", "a_b_c.txt"},
        {"report.final.doc", "report.final.doc"},
        {"x.jpeg", "x.jpeg"},
        {"\xC4rger.pdf", "Aerger.pdf"},
        {"a\"b$c/d?e\\f|g.h", "a_b_c_d_e_f_g.h"},
        {"`quoted`", "'quoted'"},
        {"tab\there\x7F\x81.txt", "tabhere.txt"},
        {"price.t$t", "price.t_t"}, // an extension that would change is not kept
        {"a.{b}", "a.{b}"},         // '{' lies above 'z': not an extension, but a kept character
        {"a.", "a."},
        {"noext", "noext"},
        {"\x8C"
         "uvre \x96 \xAB"
         "a\xBB \xB1"
         "5",
         "OEuvre - <<a>> +-5"},
        {"\xC0\xC5\xC6\xC7\xD0\xD1\xD6\xD8\xDC\xDD\xDF", "AAAECDNOeOUeYss"},
        {"\xE0\xE5\xE6\xE7\xF1\xF6\xF8\xFC\xFD\xFF\x9F\x9A\x8A\x88\x8B\x9B\xA0", "aaaecnoeoueyyYsS^<> "},
        {"\xA9\xAE\x80", ""},
        {".txt", ".txt"},
    };
    // A name made only of dropped signs, such as \xA9\xAE\x80, comes out empty, so a caller has to
    // cope with an empty result.
    for (const Case &c : cases)
        EXPECT_EQ(Safe(c.name), c.expected) << c.name;
}

TEST(ZTSafeFileName, LimitsTheNameTo255Characters) {
    const std::string longName(300, 'n');
    std::string expected(251, 'n');
    // The four characters of .pdf are reserved first, which leaves 251 for the name.
    EXPECT_EQ(Safe(longName + ".pdf"), expected + ".pdf");
    EXPECT_EQ(Safe(longName), std::string(255, 'n'));
    EXPECT_EQ(Safe(longName + ".jpeg").size(), 255u);
    // A spelt-out letter that crosses the limit is cut too.
    EXPECT_EQ(Safe(std::string(250, 'n') + "\xC4" + ".pdf"), std::string(250, 'n') + "A.pdf");
}

TEST(ZTSafeFileName, WideNamesGoThroughTheMergedPage) {
    // The Cyrillic letter U+0416 gets byte 0xC6 in the merged page. The cleaning reads that byte
    // as the Western ligature and writes AE. The no-break space becomes a plain one and the euro
    // sign is dropped.
    const ZTWString safe = ZTSafeFileNameW(ZTWString(u"Stra\u00DFe/\u0416\u00A0\u20AC.txt"));
    EXPECT_EQ(std::u16string(safe.GetText()), u"Strasse_AE .txt");

    ZTString out("old");
    // The path is copied unchanged, colon and backslashes included, and replaces the old content
    // of the output.
    EXPECT_EQ(ZTNativeFileName(ZTString("C:\\temp\\a.txt"), out), 0);
    EXPECT_EQ(std::string(out.GetText()), "C:\\temp\\a.txt");
}

} // namespace zt_safe_file_name_test
