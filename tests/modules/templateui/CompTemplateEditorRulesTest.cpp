// The component-template editor's tabs by mode and type, its titles, and the names the general
// tab accepts.
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "modules/templateui/CompTemplateEditorRules.h"

#include <gtest/gtest.h>

#include <string>

namespace comp_template_editor_rules_test {

// Tabs as letters: i image, c copy texts, l limits (L with the limit flag), o overflow,
// p placeholder formats, g general.
std::string Letters(const CompTemplateEditorTabs &tabs) {
    std::string out;
    if (tabs.image)
        out += 'i';
    if (tabs.copyTexts)
        out += 'c';
    if (tabs.limits)
        out += tabs.limitsFlag ? 'L' : 'l';
    else if (tabs.limitsFlag)
        out += '!';
    if (tabs.overflow)
        out += 'o';
    if (tabs.placeholderFormats)
        out += 'p';
    if (tabs.general)
        out += 'g';
    return out;
}

TEST(CompTemplateEditorRulesTest, TheModeAndTypeGiveTheTabs) {
    const struct {
        int32_t mode;
        int32_t type;
        bool limitsInUse;
        const char *tabs;
    } cases[] = {
        // A new template of unknown type shows every tab.
        {1, 0, true, "icLopg"},
        {1, 0, false, "iclopg"},
        {1, 1, true, "Lopg"},
        {1, 2, true, "Lpg"},
        {1, 3, true, "ilpg"},
        {1, 4, true, "clopg"},
        {1, 5, true, "lpg"},
        // Editing a type-3 template: no copy texts and no overflow tab.
        {2, 3, true, "ilg"},
        {2, 4, true, "clog"},
        {2, 1, true, "Log"},
        {2, 0, true, "log"},
        {2, 2, false, "lg"},
        // Reading a template from a document also edits its placeholder formats.
        {4, 1, true, "Lopg"},
        {4, 3, false, "ilpg"},
        // The placeholder formats alone.
        {8, 0, true, "p"},
        {8, 4, true, "p"},
        {3, 1, true, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Letters(GetCompTemplateEditorTabs(c.mode, c.type, c.limitsInUse)), c.tabs)
            << "mode " << c.mode << " type " << c.type << " limits " << c.limitsInUse;
}

TEST(CompTemplateEditorRulesTest, EachModeHasItsTitle) {
    EXPECT_EQ(GetCompTemplateEditorTitle(1), 0x606A4);
    EXPECT_EQ(GetCompTemplateEditorTitle(2), 0x606A5);
    EXPECT_EQ(GetCompTemplateEditorTitle(4), 0x606A6);
    EXPECT_EQ(GetCompTemplateEditorTitle(8), 0x606A7);
    EXPECT_EQ(GetCompTemplateEditorTitle(3), 0);
}

TEST(CompTemplateEditorRulesTest, ANameNeedsThreeToEightyCharactersAndNoOtherTemplatesName) {
    LBArray2 names;
    ASSERT_EQ(names.Add(u"Headline", 1), 0);
    ASSERT_EQ(names.Add(u"Price box", 2), 0);
    const std::u16string eighty(80, u'x');
    const std::u16string eightyOne(81, u'x');
    const struct {
        std::u16string name;
        std::u16string initial;
        bool accepted;
    } cases[] = {
        {u"ab", u"", false},
        {u"abc", u"", true},
        // kypbezc holds 80; a duplicate's name of 80 can be confirmed.
        {eighty, u"", true},
        {eightyOne, u"", false},
        {u"Price box", u"Headline copy", false},
        // The template's own name, typed back.
        {u"Price box", u"Price box", true},
        // Exact comparison: another case is another name.
        {u"price box", u"", true},
        {u"Price box ", u"", true},
        // Even the initial name must have three characters.
        {u"ab", u"ab", false},
    };
    for (const auto &c : cases) {
        const ZTWString name(c.name.c_str(), static_cast<int32_t>(c.name.size()));
        const ZTWString initial(c.initial.c_str(), static_cast<int32_t>(c.initial.size()));
        EXPECT_EQ(IsCompTemplateNameAcceptable(name, names, initial), c.accepted)
            << c.name.size() << " units, initial of " << c.initial.size();
    }
    // A list ordered by text is still compared unit by unit.
    ASSERT_EQ(names.SortByText(1), 0);
    EXPECT_FALSE(IsCompTemplateNameAcceptable(ZTWString(u"Headline"), names, ZTWString()));
    EXPECT_TRUE(IsCompTemplateNameAcceptable(ZTWString(u"HEADLINE"), names, ZTWString()));
}

} // namespace comp_template_editor_rules_test
