// The process-colour list of the colour module through the INI section "ModColor" and back: a
// repeated name kept once with a gap in the keys, and each name saved once in list order.
#include "app/core/ModColor.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/string/ZTString.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mod_color_test {

std::string Read(ConfigW &ini) {
    ini.m_section = "ModColor";
    ZTString value;
    ini.GetString("ProcColors", value, "");
    return std::string(value.GetText(), value.GetLength());
}

std::vector<std::pair<int32_t, std::u16string>> Entries(const LBArray2 &list) {
    std::vector<std::pair<int32_t, std::u16string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const ZTWString *name = list.GetTextAt(i);
        out.emplace_back(list.GetKeyAt(i),
                         name ? std::u16string(name->GetText(), static_cast<size_t>(name->GetLength())) : u"");
    }
    return out;
}

TEST(ModColorTest, TheProcessColoursGoToTheIniAndBack) {
    testsupport::TempFolder folder("modcolor");
    ASSERT_TRUE(folder.Ok());
    const std::string path = folder.Local("VeskCS.ini");
    struct Case {
        const char *stored;
        std::vector<std::pair<int32_t, std::u16string>> loaded;
        const char *saved;
    };
    const std::vector<Case> cases = {
        {"Cyan,Magenta,Yellow", {{1, u"Cyan"}, {2, u"Magenta"}, {3, u"Yellow"}}, "Cyan,Magenta,Yellow"},
        // The keys follow the positions: the repeat at position 3 leaves key 3 out.
        {"Cyan,Magenta,Cyan,Deep Blue", {{1, u"Cyan"}, {2, u"Magenta"}, {4, u"Deep Blue"}}, "Cyan,Magenta,Deep Blue"},
        // No blanks are added or taken away; names differ by case.
        {"Cyan , cyan", {{1, u"Cyan "}, {2, u" cyan"}}, "Cyan , cyan"},
        {"cyan,Cyan", {{1, u"cyan"}, {2, u"Cyan"}}, "cyan,Cyan"},
        {"", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        {
            ConfigW ini(path.c_str());
            ini.m_section = "ModColor";
            ASSERT_NE(ini.SetString("ProcColors", c.stored), 0);
        }
        ModColor colors;
        ConfigW ini(path.c_str());
        colors.LoadState(ini);
        EXPECT_EQ(Entries(colors.GetProcessColors()), c.loaded);
        ConfigW other(folder.Local("saved.ini").c_str());
        colors.SaveState(other);
        EXPECT_EQ(Read(other), c.saved);
    }

    // A missing key empties what an earlier load gave.
    ModColor colors;
    ConfigW stored(path.c_str());
    stored.m_section = "ModColor";
    ASSERT_NE(stored.SetString("ProcColors", "Cyan"), 0);
    colors.LoadState(stored);
    ConfigW empty(folder.Local("empty.ini").c_str());
    colors.LoadState(empty);
    EXPECT_EQ(colors.GetProcessColors().GetCount(), 0);
}

} // namespace mod_color_test
