// Style groups: the name and nested sub-groups in the tagged stream, deep copies, and a stream
// that breaks off inside a sub-group.
#include "host/values/layout/InStyleGroup.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sys/Memory.h"
#include "tests/host/values/ValueBytes.h"

namespace in_style_group_test {

using valuebytes::ReadHex;
using valuebytes::WriteHex;

InStyleGroup *Group(const char16_t *name) {
    auto *g = psys::New<InStyleGroup>();
    g->name = name;
    return g;
}

TEST(InStyleGroupTest, NamesAndNestedGroupsTravelThroughTheStream) {
    InStyleGroup root;
    root.name = u"R";
    InStyleGroup *g = Group(u"G");
    ASSERT_EQ(g->subGroups.Add(Group(u"I")), 0);
    ASSERT_EQ(root.subGroups.Add(g), 0);
    ASSERT_EQ(root.subGroups.Add(Group(u"H")), 0);
    const std::string hex = WriteHex(root);
    InStyleGroup back;
    back.name = u"stale";
    ASSERT_EQ(ReadHex(back, hex), 0);
    EXPECT_TRUE(back == root);
    ASSERT_EQ(back.subGroups.GetCount(), 2);
    EXPECT_EQ(back.subGroups.GetAt(0)->subGroups.GetAt(0)->name.Compare(u"I"), 0);
    EXPECT_EQ(back.subGroups.GetAt(1)->name.Compare(u"H"), 0);

    // Order and names count; a copy is deep.
    InStyleGroup copy(root);
    EXPECT_TRUE(copy == root);
    copy.subGroups.GetAt(0)->subGroups.GetAt(0)->name = u"J";
    EXPECT_FALSE(copy == root);
    EXPECT_EQ(root.subGroups.GetAt(0)->subGroups.GetAt(0)->name.Compare(u"I"), 0);
    InStyleGroup empty;
    EXPECT_TRUE(empty.IsDefault());
    EXPECT_FALSE(root.IsDefault());
    copy = empty;
    EXPECT_TRUE(copy.IsDefault());

    // A stream cut inside the nested group leaves the group cleared.
    InStyleGroup cut;
    EXPECT_NE(ReadHex(cut, hex.substr(0, hex.size() / 2)), 0);
    EXPECT_TRUE(cut.IsDefault());
}

} // namespace in_style_group_test
