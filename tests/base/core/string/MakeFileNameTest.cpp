// A wide text made into one file name: the character table, the kept extension and the length.
#include "base/core/string/MakeFileName.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace make_file_name_test {

using testsupport::U;

// The expected texts show when a part after the last point counts as an extension. In x.a:b the
// colon becomes an underscore, so the result is x.a_b, and x.€ comes back whole although its sign
// gives no extension. Umlauts grow the text, since ü becomes ue, so a result can be longer than
// its input.
TEST(MakeFileName, DropsControlsAndMapsEveryCharacterThroughTheTable) {
    struct Case {
        const char *what;
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {"plain text stays", u"Autumn flyer 2024", u"Autumn flyer 2024"},
        {"separators and wild cards", u"a/b\\c:d*e?f|g\"h$i", u"a_b_c_d_e_f_g_h_i"},
        {"a climb out of the folder is flattened", u"../../x", u".._.._x"},
        {"C0 and C1 controls and DEL are dropped", u"a\tb\nc\u0085d\u007fe", u"abcde"},
        {"umlauts and sharp s spelt out", u"Fr\u00fchjahr \u00c4pfel Stra\u00dfe", u"Fruehjahr Aepfel Strasse"},
        {"Western letters beyond Latin-1", u"\u0160ko\u0161", u"Skos"},
        {"the backtick becomes an apostrophe", u"it`s", u"it's"},
        {"characters outside the Western page stay", u"\u041a\u0430\u0442", u"\u041a\u0430\u0442"},
        {"a pair of surrogates stays, half of one goes", std::u16string(u"a\U0001F600b") + char16_t(0xD800) + u"c",
         u"a\U0001F600bc"},
        // The file system takes them; a name of euro signs alone is still a name.
        {"signs the table has no entry for stay", u"\u00a9 2024\u00b0", u"\u00a9 2024\u00b0"},
        {"euro signs alone", u"\u20ac\u20ac\u20ac", u"\u20ac\u20ac\u20ac"},
        {"a euro sign keeps no extension", u"x.\u20ac", u"x.\u20ac"},
        {"a point alone is left to the caller", u".", u"."},
        {"the kept extension", u"Catalogue.pdf", u"Catalogue.pdf"},
        {"a long extension is just text", u"x.html", u"x.html"},
        {"an extension with a mapped character is cleaned", u"x.a:b", u"x.a_b"},
    };
    for (const auto &c : cases) {
        // The text goes in through c_str(), so a case cannot hold an embedded zero; everything
        // behind it would be lost before the call.
        const ZTWString text(c.text.c_str());
        EXPECT_EQ(U(MakeFileName(text)), c.expected) << c.what;
        // The text is read again after the call because MakeFileName must build its result apart
        // from the argument, which a caller may still show or store.
        EXPECT_EQ(U(text), c.text) << c.what << ": the argument is left alone";
    }
}

// The limit of 255 counts UTF-8 bytes, not units. With 200 Cyrillic letters of two bytes, 127 fit
// in 254 bytes and one more would need 256. In the last case 1 + 126 * 2 = 253 bytes are used and
// the pair needs four, so it goes as a whole. A kept .pdf takes its four bytes from the name,
// which leaves 251.
TEST(MakeFileNameLength, NameAndKeptExtensionFitIn255) {
    struct Case {
        const char *what;
        std::u16string text;
        std::u16string expected;
    } cases[] = {
        {"cut at 255", std::u16string(300, u'a'), std::u16string(255, u'a')},
        {"the extension kept at the end", std::u16string(300, u'a') + u".pdf", std::u16string(251, u'a') + u".pdf"},
        {"a four-letter extension is cut with the name", std::u16string(300, u'a') + u".abcd",
         std::u16string(255, u'a')},
        {"a spelt-out letter is cut after its first half", std::u16string(254, u'a') + u"\u00e4",
         std::u16string(254, u'a') + u"a"},
        // Each Cyrillic letter takes two bytes in the file system's UTF-8 form.
        {"wide characters count by their bytes", std::u16string(200, u'\u0416'), std::u16string(127, u'\u0416')},
        {"a pair is never split", u"a" + std::u16string(126, u'\u0416') + u"\U0001F600",
         u"a" + std::u16string(126, u'\u0416')},
    };
    for (const auto &c : cases)
        EXPECT_EQ(U(MakeFileName(ZTWString(c.text.c_str()))), c.expected) << c.what;
}

// A file name from a pattern loses the controls a folder name loses, and nothing else.
TEST(DropFileNameControls, DropsWhatMakeFileNameDropsAsControls) {
    // Carriage return, line feed, escape, DEL and U+0085 go, and only those. The escape loses just
    // its first character, so [2J stays as plain text. The colons and the slash stay too, so a
    // result can still contain a path separator.
    const std::u16string text = u"Winter\r\n03.01.2027 15:36:22  x\u001b[2J\u007f\u0085\u20ac/\u00e4.pdf";
    EXPECT_EQ(U(DropFileNameControls(ZTWString(text.c_str()))), u"Winter03.01.2027 15:36:22  x[2J\u20ac/\u00e4.pdf");
}

} // namespace make_file_name_test
