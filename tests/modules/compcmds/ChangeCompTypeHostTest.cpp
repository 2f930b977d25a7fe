// A placed component given another type: the slug of its one top-level page item and its row
// change together, Undo and Redo swap back and forth, and a component that is not one top-level
// item changes nothing and loses the command's key.
#include "modules/compcmds/CmdChangeCompType.h"
#include "tests/modules/compcmds/PlacedComponentHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace change_comp_type_host_test {

using placedcomponenthost::kComponent;
using placedcomponenthost::kElement;
using placedcomponenthost::kNorth;

class ChangeCompTypeHostTest : public placedcomponenthost::PlacedComponentHost {
protected:
    // The command as the components module builds it from the confirmed row.
    std::unique_ptr<CmdChangeCompType> Command(const komData &edited) {
        auto command = std::make_unique<CmdChangeCompType>(app.get());
        command->SetComponent(komKeyObj(kComponent, kNorth));
        command->SetFromRow(edited);
        command->SetTarget(Target());
        return command;
    }

};

// The component turned into a layout component of another raster category: slug and row take the
// new values, the row is marked modified; Undo brings both back, Redo makes the change again.
TEST_F(ChangeCompTypeHostTest, TheSlugAndTheRowChangeTogetherAndUndoSwapsBack) {
    const IxUIDRef item = Place(40);
    ASSERT_FALSE(item.IsNull());
    const komData before = North().GetData();
    const int16_t oldSlugType = SlugType(item);
    komData edited = before;
    edited.kombezc = ZTWString(u"Rose layout");
    edited.komtyps = 2;
    edited.komrakkeyi = 0;
    edited.komkypkeyi = 77;
    edited.komlf1i = 5;
    edited.komlf4i = 9;
    edited.komordi = before.komordi + 3; // not a type column: stays as the row has it
    auto command = Command(edited);
    (void)Changed();

    ASSERT_EQ(command->Do(), 0);
    EXPECT_EQ(SlugType(item), 2);
    EXPECT_EQ(Columns(North().GetData()), "Rose layout/2/0/77/5,0,0,9");
    EXPECT_EQ(North().GetData().komordi, before.komordi);
    EXPECT_EQ(North().GetState(), 2) << "modified, for the next save";
    EXPECT_EQ(Changed(), 1);
    EXPECT_EQ(command->GetLogDetails(), ZTString("komkeyi: 3003, komkavkeyi: 101"));

    ASSERT_EQ(command->Undo(), 0);
    EXPECT_EQ(SlugType(item), oldSlugType);
    EXPECT_EQ(Columns(North().GetData()), Columns(before));
    EXPECT_EQ(Changed(), 1);

    ASSERT_EQ(command->Redo(), 0);
    EXPECT_EQ(SlugType(item), 2);
    EXPECT_EQ(Columns(North().GetData()), "Rose layout/2/0/77/5,0,0,9");
}

// Not placed, or placed as two top-level items: neither slug nor row changes and the key is
// cleared, so the command does nothing on its next runs either.
TEST_F(ChangeCompTypeHostTest, AComponentThatIsNotOneTopLevelItemKeepsItsTypeAndClearsTheKey) {
    for (const int32_t placedItems : {0, 2}) {
        SCOPED_TRACE(placedItems);
        IxUIDRefList placed;
        for (int32_t i = 0; i < placedItems; ++i)
            ASSERT_EQ(placed.Add(Place(40 + 50 * i)), 0);
        const komData before = North().GetData();
        komData edited = before;
        edited.komtyps = 3;
        auto command = Command(edited);
        ASSERT_EQ(command->Do(), 0);
        EXPECT_EQ(command->GetComponent().komkeyi, 0);
        EXPECT_EQ(Columns(North().GetData()), Columns(before));
        for (int32_t i = 0; i < placed.GetCount(); ++i)
            EXPECT_EQ(SlugType(*placed.GetAt(i)), before.komtyps);
        ASSERT_EQ(command->Undo(), 0);
        EXPECT_EQ(Columns(North().GetData()), Columns(before));
    }
}

// Placed as a group, the one top-level item is the group, and a group answers no component slug
// of its own: nothing changes, not on the members either.
TEST_F(ChangeCompTypeHostTest, AGroupedComponentKeepsItsTypeOnTheGroupAndItsMembers) {
    const IxUIDRef first = Place(40);
    const IxUIDRef second = Place(90);
    ASSERT_FALSE(first.IsNull());
    ASSERT_FALSE(second.IsNull());
    const UID group = marks.host.driver.Group(db, {IxUIDRefToUIDRef(first).GetUID(), IxUIDRefToUIDRef(second).GetUID()});
    ASSERT_NE(group, kInvalidUID);
    const IxUIDRef groupItem = UIDRefToIxUIDRef(UIDRef(db, group));
    const int16_t type = North().GetData().komtyps;
    KomSlug slug(kComponent, kElement, kNorth, 0, type, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(groupItem, slug), 0);
    komData edited = North().GetData();
    edited.komtyps = 2;
    auto command = Command(edited);
    ASSERT_EQ(command->Do(), 0);
    EXPECT_EQ(command->GetComponent().komkeyi, 0);
    EXPECT_EQ(North().GetData().komtyps, type);
    KomSlug onGroup;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(groupItem, onGroup), 1);
    EXPECT_EQ(onGroup.komtype, type);
    for (const IxUIDRef &item : {first, second})
        EXPECT_EQ(SlugType(item), type);
}

} // namespace change_comp_type_host_test
