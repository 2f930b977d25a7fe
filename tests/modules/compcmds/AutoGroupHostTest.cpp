// The automatic grouping on a host document: like components of the cover's element ("Box_1",
// "Box_2") placed in the document end up in one host group; an unlike one, one placed in another
// document, and kinds the configuration does not name stay apart.
#include "modules/compcmds/CmdAutoGroupComponent.h"
#include "tests/modules/compcmds/PlacedComponentHost.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace auto_group_host_test {

using placedcomponenthost::kElement;
using placedcomponenthost::kFile;
using placedcomponenthost::kNorth;

class AutoGroupHostTest : public placedcomponenthost::PlacedComponentHost {
protected:
    void SetUp() override {
        PlacedComponentHost::SetUp();
        if (HasFatalFailure())
            return;
        doubles->elements->documentElements[kFile].push_back({kElement, kNorth});
    }
    IxUIDRef Add(int32_t key, const char16_t *name, int32_t document, double x) {
        komData row;
        row.komkeyi = key;
        row.komkavkeyi = kNorth;
        row.komprokeyi = kElement;
        row.komtyps = 2;
        row.komvnrs = 2;
        row.kombezc = ZTWString(name);
        doubles->components->components.emplace(std::make_pair(key, kNorth), new LComponent(model, row));
        const IxUIDRef item = Place(komKeyObj(key, kNorth), x);
        // The placement as the document's load records it.
        LComponent *component = doubles->components->FindComponent(komKeyObj(key, kNorth), 1);
        komData placed = component->GetData();
        placed.komplas = 1;
        placed.komdokkeyi = document;
        EXPECT_EQ(component->SetData(placed, 1), 0);
        return item;
    }
    static IxUIDRef GroupOf(const IxUIDRef &item) { return IxLayObjUtils::GetParentGroup(item); }
};

TEST_F(AutoGroupHostTest, LikeComponentsOfTheElementAreGroupedAndOthersStayApart) {
    const int32_t own = cover->GetDokKeyValue();
    const IxUIDRef first = Add(3101, u"Box_1", own, 0);
    const IxUIDRef second = Add(3102, u"Box_2", own, 40);
    const IxUIDRef unlike = Add(3103, u"Label_1", own, 80);
    const IxUIDRef elsewhere = Add(3104, u"Box_3", own + 1, 120);
    for (const IxUIDRef &item : {first, second, unlike, elsewhere})
        ASSERT_FALSE(item.IsNull());

    // Kinds the value does not name leave everything as it is.
    CmdAutoGroupComponent other(app.get());
    other.SetDocument(cover.get());
    ASSERT_EQ(other.SetKinds(ZTWString(u"1,3")), 0);
    other.SetTarget(Target());
    ASSERT_EQ(other.Do(), 0);
    EXPECT_TRUE(GroupOf(first).IsNull());

    CmdAutoGroupComponent group(app.get());
    group.SetDocument(cover.get());
    ASSERT_EQ(group.SetKinds(ZTWString(u"2")), 0);
    group.SetTarget(Target());
    ASSERT_EQ(group.Do(), 0);
    const IxUIDRef made = GroupOf(first);
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(GroupOf(second), made);
    EXPECT_TRUE(GroupOf(unlike).IsNull());
    EXPECT_TRUE(GroupOf(elsewhere).IsNull()) << "placed for another document";
    IxUIDRefList members;
    IxLayObjUtils::ExpandItem(made, members, 0);
    EXPECT_EQ(members.GetCount(), 2);
}

// The components of the document are loaded before they are selected: components that the
// manager has not cached yet are grouped all the same.
TEST_F(AutoGroupHostTest, TheDocumentsComponentsAreLoadedBeforeTheyAreSelected) {
    const int32_t own = cover->GetDokKeyValue();
    const IxUIDRef first = Add(3111, u"Tag_1", own, 0);
    const IxUIDRef second = Add(3112, u"Tag_2", own, 40);
    auto &cache = doubles->components->components;
    for (const int32_t key : {3111, 3112}) {
        const auto id = std::make_pair(key, kNorth);
        doubles->components->documentComponents.emplace(id, cache.at(id));
        cache.erase(id);
    }
    CmdAutoGroupComponent group(app.get());
    group.SetDocument(cover.get());
    ASSERT_EQ(group.SetKinds(ZTWString(u"2")), 0);
    group.SetTarget(Target());
    ASSERT_EQ(group.Do(), 0);
    const IxUIDRef made = GroupOf(first);
    ASSERT_FALSE(made.IsNull());
    EXPECT_EQ(GroupOf(second), made);
}

} // namespace auto_group_host_test
