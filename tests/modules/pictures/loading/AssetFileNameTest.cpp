// Asset file names from the database reduced to one path component of the local cache folder.
#include "modules/pictures/AssetFileName.h"

#include "base/core/string/ZTWString.h"

#include <gtest/gtest.h>

#include <string>

namespace asset_file_name_test {

// The text pointer may be null, which the string constructor must not be given, so an empty
// literal stands in for it.
std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

TEST(AssetFileName, ANameFromTheDatabaseStaysInsideTheFolder) {
    // Separators and colons are dropped, while a control character becomes an underscore: the tab
    // and the 0x01 give "tab_here_.jpg". A single dot inside the name stays, so "a/./b.png" gives
    // "a.b.png".
    struct Case {
        const char16_t *name;
        const char16_t *local; // nullptr: nothing usable, the cache name stays
    } cases[] = {
        {u"kettle.jpg", u"kettle.jpg"},
        {u"Red kettle \u00E4.tif", u"Red kettle \u00E4.tif"},
        {u"../../etc/passwd", u"etcpasswd"},
        {u"..\\..\\Windows\\win.ini", u"Windowswin.ini"},
        {u"C:\\temp\\x.jpg", u"Ctempx.jpg"},
        {u"/abs/path.png", u"abspath.png"},
        {u"a/./b.png", u"a.b.png"},
        // Removing one ".." must not leave another behind.
        {u"....//x", u"x"},
        {u".../evil", u"evil"},
        {u"tab\there\x01.jpg", u"tab_here_.jpg"},
        {u"  .hidden.jpg. ", u"hidden.jpg"},
        {u"..", nullptr},
        {u"/", nullptr},
        {u" . ", nullptr},
        {u"", nullptr},
    };
    for (const Case &c : cases) {
        // Each UTF-16 unit is cut to one char, which is good enough for a failure message only.
        SCOPED_TRACE(std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name)));
        // The old text must be gone even when the name is refused, so the output starts out
        // filled.
        ZTWString local(u"stale");
        const bool usable = AssetFileName::ToLocalName(ZTWString(c.name), local);
        EXPECT_EQ(usable, c.local != nullptr);
        EXPECT_EQ(Units(local), c.local ? std::u16string(c.local) : std::u16string());
        if (usable) {
            const std::u16string text = Units(local);
            // These two checks state the rule itself and hold whatever the table expects.
            EXPECT_EQ(text.find_first_of(u"/\\:"), std::u16string::npos);
            EXPECT_EQ(text.find(u".."), std::u16string::npos);
        }
    }
}

} // namespace asset_file_name_test
