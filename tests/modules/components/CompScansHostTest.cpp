// Placed components found in a host document by their component slugs and marks: the layout
// scan with its groups, overflow frames and key filters, the text scan with threaded stories and
// repeated marks, the component above another, and the component keys of items and stories.
#include "app/contracts/DocComponent.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/komData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "modules/components/ModComp.h"
#include "modules/compui/CompDeletionFollow.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace comp_scans_host_test {

using storagetest::StorageHost;
using Key = std::pair<int32_t, int32_t>;

// Gives each test a new document with one layer, fills the host slots the scans call through, and
// offers helpers that tag frames with slugs and stories with marks.
class CompScansHostTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("components");
        ASSERT_NE(doc, nullptr);
        layer = host.driver.LayerOf(doc);
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // Tags a page item as belonging to a component. Version 3 is the default that the searches
    // later report back. A failed write ends just this helper; the test itself runs on with the
    // failure recorded.
    void Slug(UID item, int32_t component, int32_t variant, int16_t type = 2, int16_t version = 3) {
        KomSlug slug(component, 77, variant, 0, type, version);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
    }
    // Makes a frame 200 wide and 40 high at the given top and fills its story. It returns the
    // frame, not the story; Mark looks the story up again from the frame.
    UID Text(double top, const std::u16string &text) {
        const UID frame = host.driver.TextFrame(doc, layer, PMRect(0, top, 200, top + 40));
        EXPECT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), text));
        return frame;
    }
    // Marks a range of the frame's story, with start and length counted in characters from 0. The
    // default version 4 differs from the slugs' 3, so a result shows which of the two records it
    // was read from.
    void Mark(UID frame, int32_t start, int32_t length, int32_t component, int32_t variant, int16_t version = 4) {
        KomMark mark(component, 77, variant, version);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(H(host.driver.StoryOf(doc, frame)), start, length, mark), 0);
    }
    // Keeps the order and the repeats of the list, since some tests count a frame listed twice.
    // Tests that do not care about the order sort the result.
    std::vector<UID> Uids(const IxUIDRefList &list) const {
        std::vector<UID> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(IxUIDRefToUIDRef(*list.GetAt(i)).GetUID());
        return out;
    }
    // Each key of a collection with its page items.
    std::map<Key, std::vector<UID>> Entries(ZTObjHashTable &table) const {
        std::map<Key, std::vector<UID>> out;
        ZTObject *key = nullptr;
        // The key handed out by the table is not used; the map is built from the keys stored in
        // each entry. A table entry of another type fails the test and is left out.
        for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key)) {
            auto *component = dynamic_cast<DocComponent *>(entry);
            EXPECT_NE(component, nullptr);
            if (component)
                out[{component->ComponentKey.komkeyi, component->ComponentKey.komkavkeyi}] = Uids(component->PageItems);
        }
        return out;
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the slots are released while the host still exists.
    StorageHost host;
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    ModComp components;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
};

TEST_F(CompScansHostTest, ADocumentWithoutSlugsHasNoComponentsAndSearchesKeepTheRecordsIdentity) {
    // A plain frame without a slug, so the empty result comes from the missing slug and not from
    // an empty page.
    host.driver.TextFrame(doc, layer, PMRect(0, 0, 80, 20));
    ZTObjHashTable table;
    EXPECT_EQ(components.CollectDocComponents(Doc(), table), 0);
    EXPECT_TRUE(Entries(table).empty());
    // The record starts with an old version and an old item. A search without a hit must drop the
    // item but keep the key and version 9.
    DocComponent found(H(layer), komKeyObj(5, 6), 9);
    ASSERT_EQ(found.PageItems.Add(H(layer)), 0);
    EXPECT_EQ(components.FindDocComponent(Doc(), komKeyObj(5, 6), found, 0), 0);
    EXPECT_EQ(found.ComponentKey.komkeyi, 5);
    EXPECT_EQ(found.Version, 9);
    EXPECT_EQ(found.PageItems.GetCount(), 0) << "the record is reset";
}

TEST_F(CompScansHostTest, GroupMembersAreListedOnceAndOverflowFramesOnlyWhenAskedFor) {
    const UID a = host.driver.TextFrame(doc, layer, PMRect(0, 0, 80, 20));
    const UID b = host.driver.Frame(doc, layer, PMRect(0, 30, 80, 60));
    const UID c = host.driver.Frame(doc, layer, PMRect(0, 70, 80, 90));
    // The groups are nested: outer holds a and inner, and inner holds b and c. A scan that visited
    // b and c both through the groups and by themselves would list them twice.
    const UID inner = host.driver.Group(doc, {b, c});
    const UID outer = host.driver.Group(doc, {a, inner});
    (void)outer;
    // Every member carries the slug of component 10 in variant 2.
    for (UID item : {a, b, c})
        Slug(item, 10, 2);
    const UID overflow = host.driver.TextFrame(doc, layer, PMRect(300, 0, 380, 20));
    // The overflow frame carries the same component slug as the members, so it is the extra
    // overflow slug alone that keeps it out of the plain scan.
    Slug(overflow, 10, 2);
    IxOverflowSlug mark(1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(overflow), mark), 0);
    const UID other = host.driver.Frame(doc, layer, PMRect(300, 100, 380, 140));
    Slug(other, 11, 0);

    ZTObjHashTable table;
    ASSERT_EQ(components.CollectDocComponents(Doc(), table), 0);
    std::map<Key, std::vector<UID>> entries = Entries(table);
    // One entry for component 10 in variant 2 and one for component 11 in variant 0; the groups
    // themselves add none.
    ASSERT_EQ(entries.size(), 2u);
    std::vector<UID> members = entries[Key(10, 2)];
    // Both sides are sorted, as this test is about which items are listed and not about their
    // order.
    std::sort(members.begin(), members.end());
    std::vector<UID> expected{b, c};
    expected.push_back(a);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(members, expected) << "each member once, the overflow frame left out";
    EXPECT_EQ(entries[Key(11, 0)], std::vector<UID>{other});

    DocComponent found;
    // The last argument asks for overflow frames too; the collecting scan above has no such switch
    // and leaves them out.
    ASSERT_EQ(components.FindDocComponent(Doc(), komKeyObj(10, 2), found, 1), 1);
    std::vector<UID> withOverflow = Uids(found.PageItems);
    EXPECT_NE(std::find(withOverflow.begin(), withOverflow.end(), overflow), withOverflow.end());
    EXPECT_EQ(found.Version, 3);
    ASSERT_EQ(components.FindDocComponent(Doc(), komKeyObj(10, 2), found, 0), 1);
    // The same record is used again. It now holds a, b and c, so the overflow frame from the
    // search before is gone and nothing was added on top.
    EXPECT_EQ(found.PageItems.GetCount(), 3);
    // The table is keyed by both keys: the variant-less search does not find variant 2's slugs.
    EXPECT_EQ(components.FindDocComponent(Doc(), komKeyObj(10, 0), found, 0), 0);
    // A slug of variant 0 passes a variant filter.
    EXPECT_EQ(components.FindDocComponent(Doc(), komKeyObj(11, 0), found, 0), 1);
}

TEST_F(CompScansHostTest, TheTopItemOfALooseComponentGivesItsStackingPositionAndName) {
    // Frames made later lie higher in the stack. The one in between has no slug, so the two items
    // of the component are not direct neighbours.
    const UID low = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
    const UID between = host.driver.Frame(doc, layer, PMRect(5, 5, 55, 55));
    const UID high = host.driver.Frame(doc, layer, PMRect(10, 10, 60, 60));
    (void)between;
    Slug(low, 80, 2);
    Slug(high, 80, 2);
    IxBoxNameSlug lowName(ZTWString(u"Base"), 1);
    // The two items get different names, so the name in the result tells which item it was taken
    // from.
    ASSERT_EQ(InSlugUtils::WriteSlug(H(low), lowName), 0);
    IxBoxNameSlug highName(ZTWString(u"Price"), 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(high), highName), 0);
    DocComponent found;
    ASSERT_EQ(components.FindDocComponent(Doc(), komKeyObj(80, 2), found, 0), 1);
    EXPECT_EQ(found.HostItem, H(layer)) << "the host parent of the first item";
    // The position is that of the highest item of the component, not of the first one found.
    EXPECT_EQ(found.TopPosition, IxLayObjUtils::GetStackPosition(H(high)));
    EXPECT_GT(found.TopPosition, IxLayObjUtils::GetStackPosition(H(low)));
    EXPECT_EQ(found.TopItemName, ZTWString(u"Price"));
}

TEST_F(CompScansHostTest, ATextComponentListsEveryFrameOfItsThreadAndAFrameOncePerMark) {
    const UID first = Text(0, u"Alpha beta gamma delta epsilon");
    const UID second = host.driver.TextFrame(doc, layer, PMRect(0, 100, 200, 140));
    const UID third = host.driver.TextFrame(doc, layer, PMRect(0, 200, 200, 240));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, first, second));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, second, third));
    // "Alpha " takes positions 0 to 5, so start 6 and length 4 cover the word "beta".
    Mark(first, 6, 4, 20, 2);
    const UID single = Text(400, u"one two three four");
    // Two marks of one component in one story: 0 to 2 is "one", and 8 with length 5 is "three".
    Mark(single, 0, 3, 21, 2);
    Mark(single, 8, 5, 21, 2);

    DocComponent found;
    ASSERT_EQ(components.FindDocTextComponent(Doc(), komKeyObj(20, 2), found), 1);
    EXPECT_EQ(found.IsTextComponent, 1);
    // A component in text has no host item of its own, unlike a layout component, which reports
    // the parent of its first item.
    EXPECT_TRUE(found.HostItem.IsNull());
    EXPECT_EQ(found.TextStart, 6);
    EXPECT_EQ(found.TextLength, 4);
    // The end is the last marked character and not the one after it: 6 + 4 - 1 = 9.
    EXPECT_EQ(found.TextEnd, 9);
    EXPECT_EQ(found.Version, 4);
    std::vector<UID> frames = Uids(found.PageItems);
    std::sort(frames.begin(), frames.end());
    std::vector<UID> thread{first, second, third};
    std::sort(thread.begin(), thread.end());
    // The mark lies in the story that the three frames share, so the whole thread is listed, not
    // just the frame showing the word.
    EXPECT_EQ(frames, thread);

    ASSERT_EQ(components.FindDocTextComponent(Doc(), komKeyObj(21, 2), found), 1);
    EXPECT_EQ(Uids(found.PageItems), (std::vector<UID>{single, single})) << "two marks, two listings";
    // With several marks the range is that of the first one, "one", though the frame is listed for
    // both.
    EXPECT_EQ(found.TextStart, 0);
    EXPECT_EQ(found.TextLength, 3);

    // The search is limited to this one frame. Component 20 exists in the document but in another
    // story, so it must not be found.
    IxUIDRefList only(H(single));
    EXPECT_EQ(components.FindTextComponentInObject(only, komKeyObj(20, 2), found), 0);
    EXPECT_EQ(components.FindTextComponentInObject(only, komKeyObj(21, 2), found), 1);

    ZTObjHashTable table;
    ASSERT_EQ(components.CollectDocTextComponents(Doc(), table), 0);
    // The two marks of component 21 share one entry, so three marks give two keys.
    EXPECT_EQ(Entries(table).size(), 2u);
}

TEST_F(CompScansHostTest, TheComponentAboveIsTheNextSluggedItemUpwardsPassingTheExcludedKeys) {
    // The frames are stacked in the order they are made: low, middle, plain, top. The plain one
    // has no slug and must be stepped over.
    const UID low = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
    const UID middle = host.driver.Frame(doc, layer, PMRect(10, 10, 60, 60));
    const UID plain = host.driver.Frame(doc, layer, PMRect(15, 15, 65, 65));
    const UID top = host.driver.Frame(doc, layer, PMRect(20, 20, 70, 70));
    (void)plain;
    Slug(low, 30, 1);
    Slug(middle, 31, 1);
    Slug(top, 32, 1);
    DocComponent above;
    ASSERT_EQ(components.FindDocComponentAbove(Doc(), komKeyObj(30, 1), above, nullptr), 1);
    EXPECT_EQ(above.ComponentKey.komkeyi, 31);
    ZTKeyArr excluded;
    // Only the component key is excluded, without a variant. With 31 passed by, the walk goes on
    // over the plain frame and stops at 32.
    ASSERT_EQ(excluded.Add(31), 0);
    ASSERT_EQ(components.FindDocComponentAbove(Doc(), komKeyObj(30, 1), above, &excluded), 1);
    EXPECT_EQ(above.ComponentKey.komkeyi, 32);
    // Nothing lies above the top frame, which gives 0 and no error.
    EXPECT_EQ(components.FindDocComponentAbove(Doc(), komKeyObj(32, 1), above, nullptr), 0) << "the topmost";
}

// The walk goes through the start item's following siblings only: from inside a group it ends at
// the group's last member, and a group above a top-level item is passed by as an item without a
// component slug.
TEST_F(CompScansHostTest, TheComponentAboveIsLookedForAmongTheStartItemsSiblings) {
    const UID member = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
    const UID partner = host.driver.Frame(doc, layer, PMRect(10, 10, 60, 60));
    host.driver.Group(doc, {member, partner});
    const UID above = host.driver.Frame(doc, layer, PMRect(20, 20, 70, 70));
    const UID groupedAbove = host.driver.Frame(doc, layer, PMRect(30, 30, 80, 80));
    const UID plainAbove = host.driver.Frame(doc, layer, PMRect(40, 40, 90, 90));
    host.driver.Group(doc, {groupedAbove, plainAbove});
    Slug(member, 40, 1);
    // The partner belongs to the same component as the member, so it cannot be the answer to a
    // search above component 40.
    Slug(partner, 40, 1);
    Slug(above, 41, 1);
    // The slug sits on a frame inside the group and not on the group, which is why the walk from
    // component 41 does not see component 42.
    Slug(groupedAbove, 42, 1);
    DocComponent found;
    // The frame with component 41 is higher up in the layer, but it is no sibling of the grouped
    // frames, so the walk ends before reaching it.
    EXPECT_EQ(components.FindDocComponentAbove(Doc(), komKeyObj(40, 1), found, nullptr), 0)
        << "nothing above the partner inside the group";
    EXPECT_EQ(components.FindDocComponentAbove(Doc(), komKeyObj(41, 1), found, nullptr), 0)
        << "the group above carries no component slug of its own";
}

TEST_F(CompScansHostTest, TheKeysOfItemsAndStoriesAreEachListedOnce) {
    const UID box = Text(0, u"copy one copy two");
    // The box is a component itself and also holds two marked components in its text, so its keys
    // must be split between the two lists.
    Slug(box, 40, 2, 4);
    // "copy one" takes 0 to 7 and "copy two" 9 to 16, with the unmarked space at 8 between them.
    Mark(box, 0, 8, 41, 2);
    Mark(box, 9, 8, 42, 2);
    const UID frame = host.driver.Frame(doc, layer, PMRect(300, 0, 380, 40));
    const UID frame2 = host.driver.Frame(doc, layer, PMRect(300, 50, 380, 90));
    host.driver.Group(doc, {frame, frame2});
    // Both frames of the group carry the same key, which must come out once.
    Slug(frame, 43, 2);
    Slug(frame2, 43, 2);
    IxUIDRefList all;
    // Here 1 is the good answer, whereas the collecting calls below return 0 when there is no
    // error.
    ASSERT_EQ(IxLayObjUtils::GetDocumentItems(Doc(), all, 0), 1);
    ZTObjArr layoutKeys, textKeys;
    ASSERT_EQ(components.CollectComponentKeysOfItems(all, &layoutKeys, &textKeys), 0);
    // Turns the key objects into sorted pairs, so the comparisons do not depend on the order of
    // the scan. The cast requires an array of komKeyObj.
    auto keys = [](const ZTObjArr &arr) {
        std::vector<Key> out;
        for (int32_t i = 0; i < arr.GetCount(); ++i) {
            const auto &k = static_cast<const komKeyObj &>(*arr.GetAt(i));
            out.emplace_back(k.komkeyi, k.komkavkeyi);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    // 40 comes from the slug of the text box and 43 from the grouped frames; the marks inside the
    // box do not belong here.
    EXPECT_EQ(keys(layoutKeys), (std::vector<Key>{{40, 2}, {43, 2}}));
    EXPECT_EQ(keys(textKeys), (std::vector<Key>{{41, 2}, {42, 2}}));
    ZTObjArr storyKeys;
    ASSERT_EQ(components.CollectComponentKeysOfStory(H(host.driver.StoryOf(doc, box)), storyKeys), 0);
    // Asking for the story gives its marks alone: key 40 is missing because it belongs to the
    // frame, not to the text.
    EXPECT_EQ(keys(storyKeys), (std::vector<Key>{{41, 2}, {42, 2}}));
}

TEST_F(CompScansHostTest, RemovingComponentItemsKeepsOnlyFreeItems) {
    const UID free = host.driver.Frame(doc, layer, PMRect(0, 0, 50, 50));
    const UID owned = host.driver.Frame(doc, layer, PMRect(100, 0, 150, 50));
    const UID copyBox = host.driver.TextFrame(doc, layer, PMRect(200, 0, 250, 50));
    // The types differ on purpose: 2 for the owned frame and 4 for the copy box. The second case
    // below depends on that difference.
    Slug(owned, 50, 1, 2);
    Slug(copyBox, 51, 1, 4);
    struct Case {
        int32_t onlyCopyTextBoxes;
        std::vector<UID> kept;
    };
    // With the flag at 0 both slugged frames go. With 1 just the frame of type 4 goes, and the
    // owned frame of type 2 stays beside the free one.
    for (const Case &c : {Case{0, {free}}, Case{1, {free, owned}}}) {
        IxUIDRefList list;
        for (UID uid : {free, owned, copyBox})
            ASSERT_EQ(list.Add(H(uid)), 0);
        // The function changes the list it is given, so each case builds a new one. It returns 1
        // when items are left and 0 when the list ends up empty, as the last check shows.
        EXPECT_EQ(components.RemoveComponentItems(list, 1, c.onlyCopyTextBoxes), 1);
        std::vector<UID> kept = Uids(list);
        std::sort(kept.begin(), kept.end());
        std::vector<UID> expected = c.kept;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(kept, expected) << c.onlyCopyTextBoxes;
    }
    IxUIDRefList none(H(owned));
    EXPECT_EQ(components.RemoveComponentItems(none, 1, 0), 0);
    EXPECT_EQ(none.GetCount(), 0);
}

} // namespace comp_scans_host_test

namespace comp_scans_host_test {

// Deleted in one document, a component leaves the other open documents that belong to the
// database: exactly its key, overflow frames included; other keys and variants stay.
TEST_F(CompScansHostTest, DeletedComponentsLeaveTheOtherOpenDocumentsOfTheDatabase) {
    IDataBase *other = host.driver.NewDocument("other variant");
    ASSERT_NE(other, nullptr);
    const UID otherLayer = host.driver.LayerOf(other);
    // The fixture's Slug writes to its own document, so the second document needs a helper that
    // takes the database. It writes the same type and version.
    auto slugIn = [](IDataBase *in, UID item, int32_t component, int32_t variant) {
        KomSlug slug(component, 77, variant, 0, 2, 3);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(in, item), slug), 0);
    };
    const UID here = host.driver.Frame(doc, layer, PMRect(0, 0, 80, 40));
    Slug(here, 10, 2);
    const UID there = host.driver.Frame(other, otherLayer, PMRect(0, 0, 80, 40));
    const UID overflow = host.driver.TextFrame(other, otherLayer, PMRect(300, 0, 380, 20));
    // The same component in another variant and another component in the same variant: each
    // differs from the deleted key in one half, so a comparison of just one half would remove too
    // much.
    const UID otherVariant = host.driver.Frame(other, otherLayer, PMRect(0, 50, 80, 90));
    const UID otherKey = host.driver.Frame(other, otherLayer, PMRect(0, 100, 80, 140));
    slugIn(other, there, 10, 2);
    slugIn(other, overflow, 10, 2);
    IxOverflowSlug mark(1);
    ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(other, overflow), mark), 0);
    slugIn(other, otherVariant, 10, 3);
    slugIn(other, otherKey, 11, 2);
    const IxUIDRef otherDoc = StorageHost::Handle(other, other->GetRootUID());

    // The current document is in the list as well, so the function has to leave it out by
    // comparing with its first document argument.
    IxUIDRefList open;
    ASSERT_EQ(open.Add(Doc()), 0);
    ASSERT_EQ(open.Add(otherDoc), 0);
    ZTObjArr deleted;
    ASSERT_EQ(deleted.Add(komKeyObj(10, 2)), 0);

    // A document without its Document is left alone.
    ASSERT_EQ(compdeletion::RemoveFromOtherDocuments(components, Doc(), open, deleted,
                                                     [](const IxUIDRef &) { return false; }),
              0);
    DocComponent found;
    // The callback answered false, so the call returns 0 without an error and the component is
    // still there.
    EXPECT_EQ(components.FindDocComponent(otherDoc, komKeyObj(10, 2), found, 1), 1);

    ASSERT_EQ(compdeletion::RemoveFromOtherDocuments(components, Doc(), open, deleted,
                                                     [](const IxUIDRef &) { return true; }),
              0);
    // Searching with overflow frames included makes this check cover both tagged items: a
    // remaining overflow frame would still give 1.
    EXPECT_EQ(components.FindDocComponent(otherDoc, komKeyObj(10, 2), found, 1), 0);
    EXPECT_EQ(components.FindDocComponent(otherDoc, komKeyObj(10, 3), found, 1), 1);
    EXPECT_EQ(components.FindDocComponent(otherDoc, komKeyObj(11, 2), found, 1), 1);
    // The current document is the deleting command's: its items are not touched here.
    EXPECT_EQ(components.FindDocComponent(Doc(), komKeyObj(10, 2), found, 1), 1);
}

} // namespace comp_scans_host_test
