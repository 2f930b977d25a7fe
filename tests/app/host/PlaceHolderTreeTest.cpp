// The placeholder palette's tree over a field listing that answers each group's flag words with
// the fields the test gives it: which groups show for database and template documents and per
// edition, the flag words and filter keys each group asks with, the attribute groups' "<all>"
// entry, order and cache, table formats, stable leaf keys across filter changes, and the
// controller's selection queries on a tree in memory.
#include "modules/fieldsui/PlaceHolderTree.h"
#include "modules/fieldsui/PlaceholderPutting.h"

#include "app/contracts/IModFieldUI.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKey64Arr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/object/ZTErrors.h"
#include "managers/objects/plhData.h"
#include "tests/base/io/file/MemoryTree.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/FieldUIModuleDouble.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace placeholder_tree_test {

using L = PlaceHolderTreeLoader;

// The arguments of one listing call that the tests compare: the two flag words, which tell the
// groups apart, and the filter keys sent along.
struct Listing {
    uint32_t flags1, flags2;
    int32_t elementType, articleType, assetType, image;
};

// Answers a listing by its two flag words; every call is noted with its filter keys.
class ListingFields : public testsupport::FieldModuleDouble {
public:
    int32_t ListFields(const IxUIDRef &, LBArray64 &list, uint32_t flags1, uint32_t flags2, int32_t elementType,
                       int32_t articleType, int32_t, int32_t assetType, int32_t image, int32_t) override {
        // Noted before the failure check, so a listing that fails still counts as a call.
        calls.push_back({flags1, flags2, elementType, articleType, assetType, image});
        // The list is emptied first, so entries of an earlier group cannot mix with this one's,
        // and a failing listing hands back none.
        list.Clear();
        if (flags1 == failing1 && flags2 == failing2)
            return ZTErr::ALLOCERR;
        // Flag words without an entry give an empty list and 0. A group with nothing in it is thus
        // a normal case, not an error.
        const auto it = fields.find({flags1, flags2});
        if (it != fields.end())
            for (const auto &entry : it->second)
                EXPECT_EQ(list.Add(ZTWString(entry.first.c_str()), int64_t(entry.second)), 0);
        return 0;
    }
    int32_t CallsWith(uint32_t flags1, uint32_t flags2) const {
        int32_t n = 0;
        for (const Listing &call : calls)
            n += call.flags1 == flags1 && call.flags2 == flags2;
        return n;
    }

    // Both words make up the key, as one alone is not enough: the element group's first word
    // changes with the edition while its second stays 0x00000008.
    std::map<std::pair<uint32_t, uint32_t>, std::vector<std::pair<std::u16string, uint64_t>>> fields;
    std::vector<Listing> calls;
    // No group in these tests asks with the pair 1 and 1, so no listing fails until a test sets
    // other words.
    uint32_t failing1 = 1, failing2 = 1;
};

// The identities the tests look for. The third part of an attribute's identity is its feature
// type, 77 for the colour and 78 for the weight, and the test of "<all>" matches articles by it.
const uint64_t kElementName = MakePlhFieldId('0', 'A', 0);
const uint64_t kArticleName = MakePlhFieldId('1', 'A', 0);
const uint64_t kFixedArticleName = MakePlhFieldId('3', 'A', 0);
const uint64_t kPageNumber = MakePlhFieldId('E', 'A', 0);
const uint64_t kColour = MakePlhFieldId('A', 'A', 77);
const uint64_t kWeight = MakePlhFieldId('A', 'A', 78);
const uint64_t kAttributeList = MakePlhFieldId('L', 'A', 0);

// Wires the tree as the palette would, but in memory: the listing answers the loader, the loader
// and the controller share one node table, and the controller fills the tree. SetFilter starts a
// build, after which the tests read groups from the tree and codes from the loader or the
// controller. Errors of a listing arrive in a vector instead of on the screen.
class PlaceHolderTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One field in every group but the attributes; the element group under either edition.
        fields.fields[{0x01000000u, 0x00001000u}] = {{u"Page number", kPageNumber}};
        fields.fields[{0x00000401u, 0x00000008u}] = {{u"Element name", kElementName}};
        // The first words differ by the bit 0x00000400, which the Dunka edition leaves out. With
        // both pairs filled the element group shows either way.
        fields.fields[{0x00000001u, 0x00000008u}] = {{u"Element name", kElementName}};
        fields.fields[{0x00000002u, 0x00000010u}] = {{u"Article name", kArticleName}};
        fields.fields[{0x00000008u, 0x00000100u}] = {{u"Article name", kFixedArticleName}};
        fields.fields[{0x00000010u, 0x00000200u}] = {{u"Price", MakePlhFieldId('4', 'A', 0)}};
        fields.fields[{0x00000004u, 0x00000020u}] = {{u"Price", MakePlhFieldId('2', 'A', 0)}};
        fields.fields[{0x00000080u, 0u}] = {{u"Price by number", MakePlhFieldId('8', 'A', 0)}};
        // Given in no sorted order, so the order the tests expect has to come from the loader.
        fields.fields[{0x02004000u, 0u}] = {
            {u"weight", kWeight}, {u"Attribute list", kAttributeList}, {u"Colour", kColour}};
        loader.SetDocument(IxUIDRef(1, 42), 5);
        loader.SetErrorSink([this](int32_t code) { errors.push_back(code); });
    }
    // Kept out of SetUp because some tests need the loader alone, and others set the table format
    // lister before the tree is built.
    void Attach() {
        ASSERT_EQ(controller.RegisterIcons(), 0);
        tree.SetMultiSelect(1);
        tree.SetController(&controller);
    }
    // Reads the groups from the children of the root node 0, in the order shown. The class id of a
    // node's key is the group's kind.
    std::vector<int32_t> RootKinds() {
        std::vector<int32_t> kinds;
        for (int32_t i = 0; i < tree.GetChildCount(0); ++i)
            kinds.push_back(controller.GetItemKey(tree.GetChild(0, i))->GetClassId());
        return kinds;
    }
    // Finds the node of a group by its kind, or -1 when the group is not shown. A test whose group
    // may be missing has to check for that before it uses the node.
    int32_t Group(int32_t kind) {
        for (int32_t i = 0; i < tree.GetChildCount(0); ++i)
            if (controller.GetItemKey(tree.GetChild(0, i))->GetClassId() == kind)
                return tree.GetChild(0, i);
        return -1;
    }

    // The order of these members counts: the loader takes the addresses of the listing and the
    // node table, the controller those of the table and the loader, and the tree points to the
    // controller. Destroyed in reverse, none outlives what it points to.
    testsupport::GlobalTextApp texts{nullptr};
    ListingFields fields;
    ZTObjHashTable nodes{101};
    L loader{&fields, &nodes};
    PlaceHolderTreeCtrlData controller{&nodes, &loader};
    memorytree::MemoryTree tree;
    std::vector<int32_t> errors;
};

TEST_F(PlaceHolderTreeTest, RootGroupsFollowTheDocumentKindAndTheEdition) {
    struct Case {
        int32_t database, edition;
        std::vector<int32_t> kinds;
    };
    const Case cases[] = {
        {1, 0,
         {L::kPageGroup, L::kElementGroup, L::kArticleGroup, L::kContextArticleGroup, L::kPriceGroup,
          L::kContextPriceGroup, L::kContextAttributeGroup}},
        // A template document offers only the context variants.
        {0, 0, {L::kPageGroup, L::kElementGroup, L::kContextArticleGroup, L::kContextPriceGroup,
                L::kContextAttributeGroup}},
        {1, L::kDunka,
         {L::kPageGroup, L::kElementGroup, L::kArticleGroup, L::kContextArticleGroup, L::kPriceGroup,
          L::kContextPriceGroup, L::kContextAttributeGroup, L::kPriceAssignmentGroup}},
    };
    Attach();
    // The cases share one tree, going from seven groups to five and then to eight, so groups left
    // over from the case before would show up.
    for (const Case &c : cases) {
        // The edition belongs to the loader and not to the filter, so it has to be set before the
        // SetFilter that builds the groups.
        loader.SetEdition(c.edition);
        PlaceHolderTreeFilter filter;
        filter.databaseDocument = c.database;
        // The 1 asks for a rebuild even if the filter equals the one in force. With 0 an equal
        // filter does nothing.
        ASSERT_EQ(controller.SetFilter(filter, 1), 0);
        EXPECT_EQ(RootKinds(), c.kinds) << "database " << c.database << " edition " << c.edition;
    }
    // The tree still shows the last case here: index 3 is its fourth group, the context articles.
    EXPECT_EQ(tree.Texts(0)[3], u"Article (Context)");
    EXPECT_EQ(controller.GetItemKey(Group(L::kPageGroup))->HashValue(), 0x7FFFFFFF - 5);
    // Without a front document nothing is listed and no group shows.
    loader.SetDocument(IxUIDRef(), 0);
    // The listing would still answer with fields, so it is the empty document handle alone that
    // leaves the tree without groups.
    ASSERT_EQ(controller.SetFilter(PlaceHolderTreeFilter(), 1), 0);
    EXPECT_TRUE(RootKinds().empty());
}

TEST_F(PlaceHolderTreeTest, EachGroupAsksWithItsFlagWordsAndFilterKeys) {
    // In member, -1 means no group member is chosen. contextType is the article type of the
    // context groups, where 0 means none is set.
    struct Case {
        int32_t kind, edition, member, contextType;
        Listing expected;
    };
    // Filter: element type 11, article type 12, asset type 14, image 15 (context type per case).
    const Case cases[] = {
        {L::kDocumentGroup, 0, -1, 0, {0xC85F0860u, 0x00030800u, 11, 12, 14, 15}},
        {L::kDocumentGroup, L::kAmbrisk, -1, 0, {0xC85F0860u, 0x00030802u, 11, 12, 14, 15}},
        {L::kElementGroup, 0, -1, 0, {0x00000401u, 0x00000008u, 11, 12, 14, 15}},
        {L::kElementGroup, L::kDunka, -1, 0, {0x00000001u, 0x00000008u, 11, 12, 14, 15}},
        {L::kElementGroup, 0, 2, 0, {0x00002000u, 0u, 11, 12, 14, 15}},
        {L::kArticleGroup, 0, -1, 13, {0x00000008u, 0x00000100u, 11, 12, 14, 15}},
        {L::kContextArticleGroup, 0, -1, 13, {0x00000002u, 0x00000010u, 11, 13, 14, 15}},
        {L::kContextArticleGroup, 0, -1, 0, {0x00000002u, 0x00000010u, 11, 12, 14, 15}},
        {L::kContextPriceGroup, 0, -1, 13, {0x00000004u, 0x00000020u, 11, 13, 14, 15}},
        {L::kVariantTypeGroup, 0, -1, 0, {0u, 0x00008001u, 11, 12, 14, 15}},
        {L::kContextAssetGroup, 0, -1, 0, {0u, 0x00040000u, 11, 12, 14, 15}},
        {L::kPriceAssignmentGroup, L::kDunka, -1, 0, {0x00000080u, 0u, 11, 12, 14, 15}},
    };
    for (const Case &c : cases) {
        loader.SetEdition(c.edition);
        // The filter keys all have different values, so two keys passed in the wrong order would
        // show in the comparison.
        loader.SetFilter(PlaceHolderTreeFilter{11, 12, c.contextType, c.member, 14, 15, 1});
        // Emptied for each case, so that calls[0] is the listing of this group and the count of 1
        // proves there was no other.
        fields.calls.clear();
        LBArray64 entries;
        // Asked of the loader directly, without a tree. Many of these flag words have no fields in
        // the double, and the result is 0 all the same.
        ASSERT_EQ(loader.GetGroupEntries(c.kind, entries), 0);
        ASSERT_EQ(fields.calls.size(), 1u) << c.kind;
        const Listing &call = fields.calls[0];
        // The edition and the member change single words: Dunka turns 0x00000401 into 0x00000001,
        // a chosen member asks with 0x00002000 and 0 instead, and Ambrisk adds the bit 2 to the
        // document group's second word.
        EXPECT_EQ(call.flags1, c.expected.flags1) << c.kind << " edition " << c.edition;
        EXPECT_EQ(call.flags2, c.expected.flags2) << c.kind << " edition " << c.edition;
        EXPECT_EQ(call.elementType, c.expected.elementType);
        // With a context type of 13 the context groups ask for 13 while the plain article group
        // stays at 12. With a context type of 0 the context group falls back to 12 too.
        EXPECT_EQ(call.articleType, c.expected.articleType) << c.kind;
        EXPECT_EQ(call.assetType, c.expected.assetType);
        EXPECT_EQ(call.image, c.expected.image);
    }
    // Outside the Dunka edition there is nothing to list for price assignments.
    loader.SetEdition(0);
    fields.calls.clear();
    LBArray64 entries;
    // The group is refused before the listing is reached: the result is 0 and no call is noted.
    EXPECT_EQ(loader.GetGroupEntries(L::kPriceAssignmentGroup, entries), 0);
    EXPECT_TRUE(fields.calls.empty());
}

TEST_F(PlaceHolderTreeTest, AttributeGroupsStartWithAllThenTheListThenByNameFromTheCache) {
    Attach();
    PlaceHolderTreeFilter filter;
    filter.elementType = 3;
    ASSERT_EQ(controller.SetFilter(filter, 1), 0);
    const int32_t group = Group(L::kContextAttributeGroup);
    ASSERT_GE(group, 0);
    // The group is opened first, as its entries are read as child nodes below.
    tree.ExpandNode(group);
    // The listing had no "<all>" and began with the weight. The loader puts "<all>" in front, lets
    // the attribute list follow and sorts the rest.
    EXPECT_EQ(tree.Texts(group), (std::vector<std::u16string>{u"<all>", u"Attribute list", u"Colour", u"weight"}));
    ZTKey64Arr codes;
    // The codes run parallel to the texts above: index 0 is "<all>", 1 the attribute list and 3
    // the weight. Code that puts the whole group relies on this order.
    ASSERT_EQ(controller.GetGroupCodes(L::kContextAttributeGroup, codes), 0);
    ASSERT_EQ(codes.GetCount(), 4);
    EXPECT_EQ(uint64_t(codes.GetAt(0)), controller.GetAllContextAttributesCode());
    EXPECT_EQ(uint64_t(codes.GetAt(0)), 0x41FFu);
    EXPECT_EQ(uint64_t(codes.GetAt(1)), kAttributeList);
    EXPECT_EQ(uint64_t(codes.GetAt(3)), kWeight);
    // The cache does not depend on the filter: a refilter lists the attributes no more, the reset does.
    const int32_t listed = fields.CallsWith(0x02004000u, 0u);
    filter.elementType = 4;
    // The element type has changed, so this does rebuild the tree, yet the attributes come from
    // the cache.
    ASSERT_EQ(controller.SetFilter(filter, 0), 0);
    EXPECT_EQ(fields.CallsWith(0x02004000u, 0u), listed);
    loader.ClearAttributeCache();
    // The filter is the one already in force, so without the 1 nothing would be rebuilt and the
    // emptied cache would not be filled again.
    ASSERT_EQ(controller.SetFilter(filter, 1), 0);
    EXPECT_EQ(fields.CallsWith(0x02004000u, 0u), listed + 1);
}

TEST_F(PlaceHolderTreeTest, TableFormatsAreSortedLeavesOfTheirKeyAbove40000) {
    // The lister has to be set before the tree is built. The first test's groups show that without
    // one there is no group of table formats.
    loader.SetTableFormatLister([](const IxUIDRef &, LBArray64 &formats) {
        EXPECT_EQ(formats.Add(u"prices", 7), 0);
        EXPECT_EQ(formats.Add(u"Contents", 3), 0);
        return 0;
    });
    Attach();
    ASSERT_EQ(controller.SetFilter(PlaceHolderTreeFilter(), 1), 0);
    const int32_t group = Group(L::kTableFormatGroup);
    ASSERT_GE(group, 0);
    tree.ExpandNode(group);
    EXPECT_EQ(tree.Texts(group), (std::vector<std::u16string>{u"Contents", u"prices"}));
    // Index 1 is "prices" with the key 7, as the sorting has put "Contents" first.
    const auto &leaf = static_cast<const ZTNodeDataSet &>(*controller.GetItemKey(tree.GetChild(group, 1)));
    EXPECT_EQ(leaf.GetClassId(), L::kTableFormatLeaf);
    // The leaf's code is its format key plus 40000, here 40000 + 7.
    EXPECT_EQ(loader.GetCode(leaf.nNodekey), 40007u);
    EXPECT_EQ(loader.GetCodeLow(leaf.nNodekey), 40007);
    // The two lookups report a miss in different ways: an unknown node key gives the code 0, an
    // unknown code gives the key -1.
    EXPECT_EQ(loader.GetCode(9999), 0u);
    EXPECT_EQ(loader.FindCode(123456), -1);
}

TEST_F(PlaceHolderTreeTest, SelectionsByIdentitySurviveARebuildAndTheSameFilterDoesNotRebuild) {
    Attach();
    ASSERT_EQ(controller.SetFilter(PlaceHolderTreeFilter(), 1), 0);
    tree.ExpandNode(Group(L::kElementGroup));
    tree.ExpandNode(Group(L::kContextArticleGroup));
    // The node key of the leaf, kept to show further down that a rebuild gives the same field the
    // same key.
    const int32_t elementKey = loader.FindCode(kElementName);
    ASSERT_GE(elementKey, 0);
    // Selection order is kept.
    tree.SetNodeSelected(tree.GetChild(Group(L::kContextArticleGroup), 0), 1);
    // Selected second although its group stands above the other in the tree, so the order of the
    // codes below can only be the order of selection.
    tree.SetNodeSelected(tree.GetChild(Group(L::kElementGroup), 0), 1);
    tree.SetNodeSelected(Group(L::kPageGroup), 1); // a group is no selected code
    ZTKey64Arr codes;
    ASSERT_EQ(controller.GetSelectedCodes(codes), 0);
    ASSERT_EQ(codes.GetCount(), 2);
    EXPECT_EQ(uint64_t(codes.GetAt(0)), kArticleName);
    EXPECT_EQ(uint64_t(codes.GetAt(1)), kElementName);
    ZTObjArr selected;
    ASSERT_EQ(controller.GetSelectedNodes(selected), 0);
    EXPECT_EQ(selected.GetCount(), 2);

    // The same filter again lists nothing; a new one rebuilds with open groups kept open.
    const size_t calls = fields.calls.size();
    // With 0 an equal filter returns before anything is listed, so the number of calls stays the
    // same.
    ASSERT_EQ(controller.SetFilter(PlaceHolderTreeFilter(), 0), 0);
    EXPECT_EQ(fields.calls.size(), calls);
    PlaceHolderTreeFilter other;
    other.elementType = 9;
    ASSERT_EQ(controller.SetFilter(other, 0), 0);
    EXPECT_GT(fields.calls.size(), calls);
    EXPECT_EQ(fields.calls.back().elementType, 9);
    // The field was listed again under the new filter but kept its node key. Selections made by
    // identity depend on this.
    EXPECT_EQ(loader.FindCode(kElementName), elementKey);
    ZTKey64Arr wanted;
    ASSERT_EQ(wanted.Add(int64_t(kElementName)), 0);
    ASSERT_EQ(wanted.Add(int64_t(MakePlhFieldId('9', 'A', 0))), 0); // never listed: skipped
    // Selects by identity in the rebuilt tree. Afterwards only the element name is selected, so
    // the article name chosen before the rebuild does not come back, and the identity that was
    // never listed causes no error.
    ASSERT_EQ(controller.SelectCodes(wanted), 0);
    ASSERT_EQ(controller.GetSelectedCodes(codes), 0);
    ASSERT_EQ(codes.GetCount(), 1);
    EXPECT_EQ(uint64_t(codes.GetAt(0)), kElementName);
}

TEST_F(PlaceHolderTreeTest, AFailedListingHidesTheGroupAndIsShown) {
    fields.failing1 = 0x00000002u;
    fields.failing2 = 0x00000010u;
    Attach();
    // The failure of one listing is not passed on as the result: SetFilter returns 0, the group is
    // left out and the others are built.
    ASSERT_EQ(controller.SetFilter(PlaceHolderTreeFilter(), 1), 0);
    const std::vector<int32_t> kinds = RootKinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), L::kContextArticleGroup), 0);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), L::kElementGroup), 1);
    // The test asks for at least one report and looks at the first. It does not fix how often a
    // failure is reported.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], int32_t(ZTErr::ALLOCERR));
}

// Notes every put.
class PutRecorder : public testsupport::FieldUIModuleDouble {
public:
    // What one put was given. The meaning of key and second depends on the kind of entry: article
    // and price number for an article field, format and chosen entry for a table with a selection.
    struct Put {
        uint64_t identity;
        int32_t key, second, page;
        // Lets whole lists of puts be compared at once, order included.
        bool operator==(const Put &) const = default;
    };
    int32_t PutField(const IxUIDRef &, uint64_t identity, int32_t key, int32_t second, int32_t page,
                     const ZTWString *) override {
        // Noted before the failure is returned. A failed put is therefore in puts, although the
        // functions under test do not count it as put.
        puts.push_back({identity, key, second, page});
        return identity == failing ? ZTErr::ALLOCERR : 0;
    }
    std::vector<Put> puts;
    // 0 stands for no failing put.
    uint64_t failing = 0;
};

// Lets a failed comparison print the puts in readable form. The identity is written in hex, then
// the stream goes back to decimal for the keys.
std::ostream &operator<<(std::ostream &out, const PutRecorder::Put &p) {
    return out << std::hex << p.identity << std::dec << " " << p.key << " " << p.second << " " << p.page;
}

// "Put into doc." puts the selected entries in selection order with the keys of their kind; a
// table format becomes a table placeholder in a template document only; a page entry asks for its
// page and is skipped when that is cancelled; the first error stops the rest.
TEST_F(PlaceHolderTreeTest, SelectedEntriesArePutInSelectionOrderWithTheirKeys) {
    const uint64_t pageEntry = MakePlhFieldId('6', 'A', 0);
    ASSERT_NE(pageEntry, 0u);
    // The flag words of the document group, for which the fixture has no fields. Without this
    // entry the group would not show and could not be opened.
    fields.fields[{0xC85F0860u, 0x00030800u}] = {{u"Working page", pageEntry}};
    loader.SetTableFormatLister([](const IxUIDRef &, LBArray64 &formats) { return formats.Add(u"Prices", 7); });
    Attach();
    ASSERT_EQ(controller.SetFilter(PlaceHolderTreeFilter(), 1), 0);
    for (int32_t kind : {L::kElementGroup, L::kArticleGroup, L::kDocumentGroup, L::kTableFormatGroup})
        tree.ExpandNode(Group(kind));
    // Selected in the order article, table format, page entry, element, which is not the order of
    // the groups in the tree. The puts below have to follow the selection.
    tree.SetNodeSelected(tree.GetChild(Group(L::kArticleGroup), 0), 1);
    tree.SetNodeSelected(tree.GetChild(Group(L::kTableFormatGroup), 0), 1);
    tree.SetNodeSelected(tree.GetChild(Group(L::kDocumentGroup), 0), 1);
    tree.SetNodeSelected(tree.GetChild(Group(L::kElementGroup), 0), 1);
    ZTObjArr selected;
    ASSERT_EQ(controller.GetSelectedNodes(selected), 0);
    ASSERT_EQ(selected.GetCount(), 4);

    placeholder_palette::PutContext context;
    // The values the keys are taken from: an article field gets the article 601 and the price
    // number 2, an element field the member index 1. The database flag is set again for each case.
    context.database = true;
    context.groupMemberIndex = 1;
    context.currentArticle = 601;
    context.currentPriceNumber = 2;
    struct Case {
        const char *name;
        bool database, pageChosen;
        std::vector<PutRecorder::Put> puts;
    };
    const Case cases[] = {
        {"database document",
         true,
         true,
         {{kFixedArticleName, 601, 2, 0}, {pageEntry, 0, 0, 12}, {kElementName, 1, 0, 0}}},
        {"page not chosen", true, false, {{kFixedArticleName, 601, 2, 0}, {kElementName, 1, 0, 0}}},
        {"template document",
         false,
         true,
         {{kFixedArticleName, 601, 2, 0}, {MakePlhFieldId('T', 'T', 0), 7, 0, 0}, {kElementName, 1, 0, 0}}},
    };
    for (const Case &c : cases) {
        PutRecorder recorder;
        context.database = c.database;
        int32_t put = -1;
        ASSERT_EQ(PutSelectedEntries(recorder, IxUIDRef(1, 42), selected, loader, context,
                                     [&](int32_t &page) {
                                         // The page is written even when the answer is false, so a
                                         // caller that looked at the number and not at the answer
                                         // would put the entry on page 12.
                                         page = 12;
                                         return c.pageChosen;
                                     },
                                     put),
                  0)
            << c.name;
        // The database document leaves out the table format and puts three entries. In the
        // template document the format goes in with its key 7, and the page entry is left out
        // although a page would be given.
        EXPECT_EQ(recorder.puts, c.puts) << c.name;
        EXPECT_EQ(put, int32_t(c.puts.size())) << c.name;
    }
    PutRecorder failing;
    failing.failing = kFixedArticleName;
    int32_t put = -1;
    // No page question is passed. None is needed, as the article field comes first in the
    // selection and its failure ends the run.
    EXPECT_EQ(PutSelectedEntries(failing, IxUIDRef(1, 42), selected, loader, context, nullptr, put),
              int32_t(ZTErr::ALLOCERR));
    // One put was tried and none succeeded, so the count that started at -1 is 0.
    EXPECT_EQ(failing.puts.size(), 1u);
    EXPECT_EQ(put, 0);
}

// "<all>" of the attribute groups: from the group's own listing ("<all>" first, the attribute list
// entry, then the attributes by name), only the attributes whose feature type the article has go
// in, in group order, ", " between two puts and none around them; a failing put stops the rest.
TEST_F(PlaceHolderTreeTest, AllAttributesPutsThoseTheArticleHasSeparatedByCommas) {
    const uint64_t kSize = MakePlhFieldId('A', 'A', 79);
    // Replaces the fixture's attributes. This has to happen before SetFilter, since the loader
    // keeps the first attribute listing in its cache.
    fields.fields[{0x02004000u, 0u}] = {
        {u"weight", kWeight}, {u"Attribute list", kAttributeList}, {u"Colour", kColour}, {u"Size", kSize}};
    Attach();
    PlaceHolderTreeFilter filter;
    filter.elementType = 3;
    ASSERT_EQ(controller.SetFilter(filter, 1), 0);
    ZTKey64Arr codes;
    ASSERT_EQ(controller.GetGroupCodes(L::kContextAttributeGroup, codes), 0);
    ASSERT_GE(codes.GetCount(), 5) << "<all>, the list and three attributes";

    struct Case {
        const char *name;
        // The feature types the article has. The second case names 78 before 77, yet the colour
        // goes in first, so the group's order decides and not the article's.
        std::vector<int32_t> has;
        std::vector<uint64_t> puts; // in order
    };
    // The group lists the attributes by name: Colour, Size, weight.
    const Case cases[] = {
        {"all three", {77, 78, 79}, {kColour, kSize, kWeight}},
        {"two", {78, 77}, {kColour, kWeight}},
        {"one", {79}, {kSize}},
        {"none", {}, {}},
    };
    for (const Case &c : cases) {
        PutRecorder recorder;
        std::vector<size_t> separatorsAfter;
        int32_t put = -1;
        ASSERT_EQ(PutAllAttributes(
                      recorder, IxUIDRef(1, 42), codes,
                      [&](int32_t type) { return std::find(c.has.begin(), c.has.end(), type) != c.has.end(); }, 601,
                      3,
                      [&]() {
                          // Notes how many puts were done when the separator came. For three
                          // attributes that is 1 and then 2: one after the first put, one after
                          // the second and none at the end.
                          separatorsAfter.push_back(recorder.puts.size());
                          return 0;
                      },
                      put),
                  0)
            << c.name;
        std::vector<PutRecorder::Put> want;
        std::vector<size_t> wantSeparators;
        for (uint64_t identity : c.puts) {
            // A separator is expected before each put but the first. Attributes the article does
            // not have must not leave one behind.
            if (!want.empty())
                wantSeparators.push_back(want.size());
            want.push_back({identity, 601, 3, 0});
        }
        EXPECT_EQ(recorder.puts, want) << c.name;
        EXPECT_EQ(separatorsAfter, wantSeparators) << c.name;
        EXPECT_EQ(put, int32_t(want.size())) << c.name;
    }

    PutRecorder failing;
    failing.failing = kSize;
    // The separator function below counts itself and returns 0 for success, so the failure can
    // only come from the put.
    int32_t separators = 0, put = -1;
    EXPECT_EQ(PutAllAttributes(
                  failing, IxUIDRef(1, 42), codes, [](int32_t) { return true; }, 601, 3,
                  [&]() { return ++separators, 0; }, put),
              int32_t(ZTErr::ALLOCERR));
    EXPECT_EQ(failing.puts.size(), 2u) << "Colour, then the failing Size";
    // The separator goes in before the put it leads to, so one stands after Colour even though
    // Size then fails.
    EXPECT_EQ(separators, 1);
    // Only the colour counts, as the failed put is not added.
    EXPECT_EQ(put, 1);
}

// "Insert table with selection": placeholder entries go in with no keys, a table format as the
// selection placeholder of its format with the chosen entry (offered largest key first); nothing
// listed or nothing chosen puts nothing for the format.
TEST_F(PlaceHolderTreeTest, TableFormatsGoInWithTheChosenSelectionEntry) {
    loader.SetTableFormatLister([](const IxUIDRef &, LBArray64 &formats) { return formats.Add(u"Prices", 7); });
    Attach();
    ASSERT_EQ(controller.SetFilter(PlaceHolderTreeFilter(), 1), 0);
    for (int32_t kind : {L::kElementGroup, L::kTableFormatGroup})
        tree.ExpandNode(Group(kind));
    tree.SetNodeSelected(tree.GetChild(Group(L::kTableFormatGroup), 0), 1);
    tree.SetNodeSelected(tree.GetChild(Group(L::kElementGroup), 0), 1);
    ZTObjArr selected;
    ASSERT_EQ(controller.GetSelectedNodes(selected), 0);
    ASSERT_EQ(selected.GetCount(), 2);

    const ListSelections list = [](int32_t format, LBArray2 &entries) {
        EXPECT_EQ(format, 7);
        // The keys come in no order, so the falling order checked below has to be made by the
        // function under test. A failing Add is passed on as the error of the listing.
        for (int32_t key : {3, 9, 5})
            if (const int32_t rc = entries.Add(ZTWString(key == 9 ? u"Nine" : u"other"), key))
                return rc;
        return 0;
    };
    std::vector<int32_t> offered;
    // Notes the entries in the order offered and takes the first. As the largest key comes first,
    // that is 9 with the text "Nine".
    const ChooseSelection chooseFirst = [&](const LBArray2 &entries, int32_t &key, ZTWString &text) {
        for (int32_t i = 0; i < entries.GetCount(); ++i)
            offered.push_back(entries.GetKeyAt(i));
        key = entries.GetKeyAt(0);
        text = *entries.GetTextAt(0);
        return true;
    };
    struct Case {
        const char *name;
        bool listed, chosen;
        std::vector<PutRecorder::Put> puts;
    };
    const Case cases[] = {
        {"chosen", true, true, {{MakePlhFieldId('t', 'T', 0), 7, 9, 0}, {kElementName, 0, 0, 0}}},
        {"cancelled", true, false, {{kElementName, 0, 0, 0}}},
        {"nothing listed", false, true, {{kElementName, 0, 0, 0}}},
    };
    for (const Case &c : cases) {
        PutRecorder recorder;
        // Emptied for each case, or the entries offered in an earlier one would be compared again.
        offered.clear();
        int32_t put = -1;
        ASSERT_EQ(PutEntriesWithSelection(recorder, IxUIDRef(1, 42), selected, loader, c.listed ? list : nullptr,
                                          c.chosen ? chooseFirst
                                                   : ChooseSelection([](const LBArray2 &, int32_t &, ZTWString &) {
                                                         return false;
                                                     }),
                                          put),
                  0)
            << c.name;
        // The format goes in with its own key 7 and the chosen entry 9. The element name gets 0
        // here, where the plain put used the member index. Without a choice the format is skipped,
        // but the entries after it are still put.
        EXPECT_EQ(recorder.puts, c.puts) << c.name;
        EXPECT_EQ(put, int32_t(c.puts.size())) << c.name;
        // In the other cases chooseFirst is not reached, so there is nothing to compare.
        if (c.listed && c.chosen)
            EXPECT_EQ(offered, (std::vector<int32_t>{9, 5, 3})) << "largest key first";
    }
    // The table text is the chosen entry's.
    class TextRecorder : public PutRecorder {
    public:
        int32_t PutField(const IxUIDRef &document, uint64_t identity, int32_t key, int32_t second, int32_t page,
                         const ZTWString *text) override {
            // A put without a text of its own passes null. Just the table's text is noted, copied
            // at once so that it does not depend on the caller's string.
            if (text)
                texts.push_back(std::u16string(text->GetText()));
            return PutRecorder::PutField(document, identity, key, second, page, text);
        }
        std::vector<std::u16string> texts;
    } withText;
    int32_t put = 0;
    ASSERT_EQ(PutEntriesWithSelection(withText, IxUIDRef(1, 42), selected, loader, list, chooseFirst, put), 0);
    // One text for two puts: the element name has none.
    EXPECT_EQ(withText.texts, std::vector<std::u16string>{u"Nine"});
}

} // namespace placeholder_tree_test
