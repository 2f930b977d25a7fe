// The placed-component record: deep copies and clones, a reset that keeps its identity, and the
// two kinds the constructors make.
#include "app/contracts/DocComponent.h"
#include "tests/support/SelfAssign.h"

#include <gtest/gtest.h>

#include <memory>

namespace doc_component_test {

// Checks DocComponent by filling a component, copying it by constructor, Clone and assignment, and
// then changing one side to see that the other stays as it was. Reset is run last, on values that
// were set to something other than their defaults, so each cleared field shows a real change.
TEST(DocComponentTest, CopiesAreDeepAndResetKeepsHandleKeyAndVersion) {
    DocComponent layout(IxUIDRef(1, 7), komKeyObj(10, 2), 3);
    ASSERT_EQ(layout.PageItems.Add(IxUIDRef(1, 8)), 0);
    // Add answers 0 for success and not a position: the second item gets 0 as well.
    ASSERT_EQ(layout.PageItems.Add(IxUIDRef(1, 9)), 0);
    layout.TopPosition = 4;
    layout.TopItemName = ZTWString(u"Head");
    EXPECT_EQ(layout.IsTextComponent, 0);
    EXPECT_EQ(layout.HashValue(), 10);
    EXPECT_EQ(layout.GetClassId(), 9001);

    DocComponent copy(layout);
    // The third item goes into the copy alone, so later counts tell the sources apart: 2 comes
    // from layout, 3 from copy.
    ASSERT_EQ(copy.PageItems.Add(IxUIDRef(1, 10)), 0);
    EXPECT_EQ(layout.PageItems.GetCount(), 2) << "the copy owns its list";
    std::unique_ptr<ZTObject> clone(layout.Clone());
    auto *cloned = dynamic_cast<DocComponent *>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->PageItems.GetCount(), 2);
    EXPECT_EQ(cloned->TopItemName, ZTWString(u"Head"));

    DocComponent assigned;
    assigned = copy;
    EXPECT_EQ(assigned.PageItems.GetCount(), 3);
    testsupport::AssignToItself(assigned);
    EXPECT_EQ(assigned.PageItems.GetCount(), 3) << "assignment to itself changes nothing";

    layout.Reset();
    EXPECT_EQ(layout.HostItem, IxUIDRef(1, 7));
    EXPECT_EQ(layout.ComponentKey.komkavkeyi, 2);
    EXPECT_EQ(layout.Version, 3);
    EXPECT_EQ(layout.PageItems.GetCount(), 0);
    EXPECT_EQ(layout.TopPosition, 0);
    EXPECT_EQ(layout.TopItemName.GetLength(), 0);
}

TEST(DocComponentTest, ATextComponentHasItsRangeAndNoHostItem) {
    // The length is passed in, not worked out here: positions 6 to 9 with both ends counted make
    // 4.
    DocComponent text(komKeyObj(20, 2), 4, IxUIDRef(1, 30), 6, 9, 4);
    EXPECT_TRUE(text.HostItem.IsNull());
    EXPECT_EQ(text.IsTextComponent, 1);
    EXPECT_EQ(text.Story, IxUIDRef(1, 30));
    EXPECT_EQ(text.TextStart, 6);
    EXPECT_EQ(text.TextEnd, 9);
    EXPECT_EQ(text.TextLength, 4);
    EXPECT_EQ(text.TopPosition, 0);
    text.Reset();
    EXPECT_EQ(text.IsTextComponent, 0);
    EXPECT_TRUE(text.Story.IsNull());
    EXPECT_EQ(text.TextLength, 0);
}

} // namespace doc_component_test
