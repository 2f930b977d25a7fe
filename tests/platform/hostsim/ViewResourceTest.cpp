#include <gtest/gtest.h>

#include <string>

#include "platform/hostsim/ui/ViewResource.h"

namespace ViewResourceTest {

using hostsim::ViewResourceSet;

TEST(ViewResource, ReadsATreeWithItsAttributes) {
    ViewResourceSet set;
    std::string error;
    ASSERT_TRUE(set.Parse("# settings\n"
                          "view 20001\n"
                          "dialog 0xAD100 class 0xAD0F0 frame 0 0 400 300 text \"Title\"\n"
                          "  radiogroup 0xAD110 frame 10 10 200 80 title 0xAD111 binding 5\n"
                          "    radiobutton 0xAD112 frame 5 20 100 36 text \"One\" hidden\n"
                          "    radiobutton 0xAD113 frame 5 40 100 56 text \"T\\\"w\\\\o\" disabled\n"
                          "  edit 0xAD120 frame 10 100 200 120 max 5\n"
                          "  tabs 0xAD130 frame 0 0 1 1 tab \"A\" tab \"\xC3\xA4\"\n",
                          error))
        << error;
    const hostsim::ViewResource *view = set.Find(20001, 3);
    ASSERT_NE(view, nullptr);
    const hostsim::ViewWidget &root = view->root;
    EXPECT_EQ(root.kind, "dialog");
    EXPECT_EQ(root.id, 0xAD100);
    EXPECT_EQ(root.cls, 0xAD0F0u);
    EXPECT_EQ(root.frame, PMRect(0, 0, 400, 300));
    EXPECT_EQ(root.text, u"Title");
    ASSERT_EQ(root.children.size(), 3u);
    const hostsim::ViewWidget &group = root.children[0];
    EXPECT_EQ(group.title, 0xAD111);
    EXPECT_EQ(group.binding, 5);
    ASSERT_EQ(group.children.size(), 2u);
    EXPECT_TRUE(group.children[0].hidden);
    EXPECT_FALSE(group.children[0].disabled);
    EXPECT_TRUE(group.children[1].disabled);
    EXPECT_EQ(group.children[1].text, u"T\"w\\o");
    EXPECT_EQ(root.children[1].maxChars, 5);
    EXPECT_EQ(root.children[2].tabs, (std::vector<std::u16string>{u"A", u"\u00E4"}));
}

TEST(ViewResource, PrefersTheLocalesOwnResource) {
    ViewResourceSet set;
    std::string error;
    ASSERT_TRUE(set.Parse("view 7\npanel 1\nview 7 locale 9\npanel 2\nview 8 locale 9\npanel 3\n", error)) << error;
    ASSERT_NE(set.Find(7, 9), nullptr);
    EXPECT_EQ(set.Find(7, 9)->root.id, 2);
    EXPECT_EQ(set.Find(7, 3)->root.id, 1);
    EXPECT_EQ(set.Find(8, 3), nullptr) << "a resource of another locale only is missing";
    EXPECT_EQ(set.Find(9, 3), nullptr);
}

TEST(ViewResource, RefusesLinesItCannotRead) {
    const struct {
        const char *text;
        const char *error;
    } cases[] = {
        {"panel 1\n", "line 1: a widget before the first \"view\""},
        {"view\n", "line 1: a view needs a resource id"},
        {"view 1 local 3\n", "line 1: after the view's id only \"locale N\" may follow"},
        {"view 1\npanel\n", "line 2: a widget needs a widget id after its kind"},
        {"view 1\npanel 1\n button 2\n", "line 3: indent by two spaces a level"},
        {"view 1\npanel 1\n    button 2\n", "line 3: a widget indented deeper than a child of the line above"},
        {"view 1\npanel 1\npanel 2\n", "line 3: a view has one top widget"},
        {"view 1\npanel 1 frame 0 0 1\n", "line 2: a frame is left, top, right and bottom"},
        {"view 1\npanel 1 text Title\n", "line 2: a text is written in double quotes"},
        {"view 1\npanel 1 colour 3\n", "line 2: unknown attribute \"colour\""},
        {"view 1\npanel 1 max x\n", "line 2: \"max\" needs a number"},
        {"view 1\n", "view resource 1 has no widget"},
    };
    for (const auto &c : cases) {
        ViewResourceSet set;
        std::string error;
        EXPECT_FALSE(set.Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

} // namespace ViewResourceTest
