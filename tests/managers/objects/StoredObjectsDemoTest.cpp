// Hierarchy assignments, blobs, styles, an element link and component z-order entries read from
// the demo database through the table managers' proxies, put into the object stores the way
// their managers do, and picked, changed and written back.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/bloData.h"
#include "datamodel/ftyData.h"
#include "datamodel/gkoData.h"
#include "datamodel/hirData.h"
#include "datamodel/lnkData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/BlobSelector.h"
#include "managers/objects/StyleSelector.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientGkoMgr.h"
#include "managers/proxies/ClientLnkMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/proxies/ClientStlMgr.h"
#include "managers/objects/CompZOrder.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LStyle.h"
#include "managers/objects/LinkHLO.h"
#include "managers/objects/ObjectManagerMakers.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/HierarchyAssignment.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace stored_objects_demo_test {

using demosession::BackEnd;
using Assignment = std::tuple<int32_t, int32_t, int32_t, int16_t>; // hierarchy, variant, object, type

// kNode has assignments both in variant 0 and in kNodeVariant, so the selectors can be tested with
// and without a variant. kOtherNode shares the layout and the attribute with it.
constexpr int32_t kNode = 9000001, kNodeVariant = 9000002, kOtherNode = 9000003;
// kLayout is assigned once as an element layout with type 4 and once as a page layout with type
// 10. A selector that compared the object key alone would mix up the two.
constexpr int32_t kLayout = 9000010, kPage = 9000011, kAttribute = 9000012;
constexpr int32_t kTemplate = 9000210;
// These numbers choose the object store that an ObjectMgr works on. Loading and selecting have to
// use the same number, or a selector would look in a store that the test did not fill.
constexpr int32_t kBlobStore = 4654, kStyleEditStore = 4673;

// The upper end is excluded, so keys from 9000000 to 9099999 count. The stores may hold other
// objects, and the select helpers drop those by this test.
bool Ours(int32_t key) {
    return key >= 9000000 && key < 9100000;
}

using testsupport::U;

// Copies the content, so the result can be compared by value. An empty binary gives an empty
// vector.
std::vector<uint8_t> Bytes(const ZTBinary &value) {
    return std::vector<uint8_t>(value.GetData(), value.GetData() + value.GetSize());
}

// Keeps the order of the array and does not sort, so the comparisons below also check that keys
// and pages come out ascending.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// A style whose serialised form cannot be written.
class UnwritableStyle : public ZTBlob {
public:
    // Clear and Read succeed, which leaves the nonzero result of Write as the one failure that
    // SetStyle can meet with this object.
    int32_t Clear() override { return 0; }
    int32_t Read(ZTReader &) override { return 0; }
    int32_t Write(ZTWriter &) override { return 0x70035; }
};

// Each test copies rows from the database into object stores of the session's model and works on
// the objects there. The helpers hand new objects to a store and do not delete them, and the
// pointers they return are borrowed from it.
class StoredObjectsDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // A fatal assertion inside the base SetUp leaves just that function, so its failure has to
        // be checked here before the session is used.
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        model = ObjectModel();
        ASSERT_NE(model, nullptr);
    }

    // The assignments of the demo nodes in the read-only assignment store.
    void LoadAssignments() {
        // The map is keyed by all four key parts, so a row delivered by more than one of the three
        // queries is stored once and not added to the store twice.
        std::map<Assignment, ohzData> rows;
        ClientOhzMgr assignments(factory);
        for (auto [node, variant] : std::vector<std::pair<int32_t, int32_t>>{
                 {kNode, 0}, {kNode, kNodeVariant}, {kOtherNode, 0}}) {
            ZTObjArr found;
            ASSERT_EQ(assignments.LoadByHir(hirKeyObj(node, variant), found), 0);
            for (int32_t i = 0; i < found.GetCount(); ++i) {
                const auto &row = *static_cast<const ohzData *>(found.GetAt(i));
                rows[{row.ohzhirkeyi, row.ohzvarkeyi, row.ohzobjkeyi, row.ohztyps}] = row;
            }
        }
        // The six rows are the ones in the expected sets below: four of kNode, two in each
        // variant, and two of kOtherNode.
        ASSERT_EQ(rows.size(), 6u);
        ObjectMgr store(model, HierarchyAssignment::kReadOnlyStore);
        for (const auto &[key, row] : rows)
            ASSERT_EQ(store.Add(ohzKeyObj(row.ohzhirkeyi, row.ohzvarkeyi, row.ohzobjkeyi, row.ohztyps),
                                new HierarchyAssignment(model, row, 0)),
                      0);
    }

    std::set<Assignment> SelectAssignments(const HierarchyAssignSelector &selector) {
        ObjectMgr store(model, HierarchyAssignment::kReadOnlyStore);
        ZTObjArr keys;
        // This helper returns a value, and gtest's fatal assertions work only in functions
        // returning void. A failed select is therefore recorded and the set compared anyway.
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        std::set<Assignment> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *k = static_cast<const ohzKeyObj *>(keys.GetAt(i));
            if (Ours(k->ohzhirkeyi))
                out.insert({k->ohzhirkeyi, k->ohzvarkeyi, k->ohzobjkeyi, k->ohztyps});
        }
        return out;
    }

    // The blob from the database in the read blob store, borrowed.
    LBlob *LoadBlob(int32_t object, int16_t type, int32_t variant) {
        // Failures are recorded without leaving the helper, and the cast gives null if the store
        // holds no such blob. Callers have to check the pointer before they use it.
        bloData row;
        EXPECT_EQ(ClientBloMgr(factory).LoadByKey(bloKeyObj(object, type, variant), row), 0);
        ObjectMgr store(model, kBlobStore);
        EXPECT_EQ(store.Add(bloKeyObj(object, type, variant), new LBlob(model, row, 0)), 0);
        return dynamic_cast<LBlob *>(store.Find(bloKeyObj(object, type, variant)));
    }

    // The pairs leave out the variant, so two blobs of one object and type in different variants
    // would count as one. The blobs loaded for these tests differ in object or type.
    std::set<std::pair<int32_t, int16_t>> SelectBlobs(const BlobSelector &selector) {
        ObjectMgr store(model, kBlobStore);
        ZTObjArr keys;
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        std::set<std::pair<int32_t, int16_t>> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *k = static_cast<const bloKeyObj *>(keys.GetAt(i));
            if (Ours(k->bloobjkeyi))
                out.insert({k->bloobjkeyi, k->blotyps});
        }
        return out;
    }

    // The template's styles in the editing style store; the style of the key, borrowed.
    LStyle *LoadStyles(int32_t key) {
        ZTObjArr rows;
        EXPECT_EQ(ClientStlMgr(factory).LoadByVgb(vgbKeyObj(kTemplate), rows), 0);
        EXPECT_EQ(rows.GetCount(), 3);
        ObjectMgr store(model, kStyleEditStore);
        // Stays null if no row has the requested key, which the callers test. The remaining styles
        // are added to the store all the same, because the selector test needs all three.
        LStyle *wanted = nullptr;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto &row = *static_cast<const stlData *>(rows.GetAt(i));
            // The last argument is 1 for objects of the editing store, where the styles and blobs
            // built from rows elsewhere in these tests pass 0.
            auto *style = new LStyle(model, row, 1);
            EXPECT_EQ(store.Add(stlKeyObj(row.stlkeyi, row.stlkvtkeyi), style), 0);
            if (row.stlkeyi == key)
                wanted = style;
        }
        return wanted;
    }

    ZTUnknown *model = nullptr;
};

TEST_F(StoredObjectsDemoTest, AssignmentSelectorsOfNodeLayoutsAndAttributeTypes) {
    LoadAssignments();
    // A fatal assertion in LoadAssignments returns from that helper only. Without this check the
    // test would go on with a store that is partly filled.
    if (HasFatalFailure())
        return;
    // The variant filter is the selector's second argument, not the variant inside hirKeyObj,
    // which is 0 in both node cases. With 0 the node gives its four rows, with 9000002 the two of
    // that variant. The class of a layout or attribute key decides the type: rafKeyObj stands for
    // 4, rasKeyObj for 10 and ftyKeyObj for 7. So kPage as a rafKeyObj finds nothing, although it
    // is assigned with type 10.
    struct Case {
        const char *what;
        HierarchyAssignSelector selector;
        std::set<Assignment> expected;
    } cases[] = {
        {"node, any variant",
         HierarchyAssignSelector(hirKeyObj(kNode, 0), 0),
         {{kNode, 0, kLayout, 4}, {kNode, 0, kPage, 10}, {kNode, kNodeVariant, kAttribute, 7},
          {kNode, kNodeVariant, kLayout, 10}}},
        {"node in one variant",
         HierarchyAssignSelector(hirKeyObj(kNode, 0), kNodeVariant),
         {{kNode, kNodeVariant, kAttribute, 7}, {kNode, kNodeVariant, kLayout, 10}}},
        {"element layout, every hierarchy",
         HierarchyAssignSelector(rafKeyObj(kLayout)),
         {{kNode, 0, kLayout, 4}, {kOtherNode, 0, kLayout, 4}}},
        {"page layout of the same key", HierarchyAssignSelector(rasKeyObj(kLayout)), {{kNode, kNodeVariant, kLayout, 10}}},
        {"page layout", HierarchyAssignSelector(rasKeyObj(kPage)), {{kNode, 0, kPage, 10}}},
        {"attribute type",
         HierarchyAssignSelector(ftyKeyObj(kAttribute)),
         {{kNode, kNodeVariant, kAttribute, 7}, {kOtherNode, 0, kAttribute, 7}}},
        {"type 10",
         HierarchyAssignSelector(int32_t{10}),
         {{kNode, 0, kPage, 10}, {kNode, kNodeVariant, kLayout, 10}}},
        {"no such layout", HierarchyAssignSelector(rafKeyObj(kPage)), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SelectAssignments(c.selector), c.expected) << c.what;
}

TEST_F(StoredObjectsDemoTest, DeletedAssignmentsOnlyWhenIncludedAndOrderByHash) {
    LoadAssignments();
    if (HasFatalFailure())
        return;
    ObjectMgr store(model, HierarchyAssignment::kReadOnlyStore);
    auto *deleted = dynamic_cast<HierarchyAssignment *>(store.Find(ohzKeyObj(kOtherNode, 0, kLayout, 4)));
    ASSERT_NE(deleted, nullptr);
    // State 4 is what the selector takes as deleted. The object stays in the store, so switching
    // on the deleted ones brings the count for this layout from one back to two.
    deleted->GetState().SetState(4);
    HierarchyAssignSelector selector{rafKeyObj(kLayout)};
    EXPECT_EQ(SelectAssignments(selector), (std::set<Assignment>{{kNode, 0, kLayout, 4}}));
    selector.SetIncludeDeleted(1);
    EXPECT_EQ(SelectAssignments(selector).size(), 2u);

    auto *other = store.Find(ohzKeyObj(kNode, 0, kLayout, 4));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(selector.Compare(deleted, other), 1); // node 9000003 after node 9000001
    EXPECT_EQ(selector.Compare(other, deleted), -1);
    EXPECT_EQ(selector.Compare(other, other), 0);
}

TEST_F(StoredObjectsDemoTest, BlobSelectorPicksByTypeAndLeavesDeletedOut) {
    LBlob *logo = LoadBlob(9000100, 3, 0);
    LBlob *raster = LoadBlob(9000100, 8, 0);
    LBlob *variant = LoadBlob(9000101, 3, 9000102);
    ASSERT_TRUE(logo && raster && variant);
    using Picked = std::set<std::pair<int32_t, int16_t>>;
    // Type 3 finds blobs of two objects, and type 8 the second blob of the first object. Type 0
    // sets no limit and gives all three.
    EXPECT_EQ(SelectBlobs(BlobSelector(3)), (Picked{{9000100, 3}, {9000101, 3}}));
    EXPECT_EQ(SelectBlobs(BlobSelector(8)), (Picked{{9000100, 8}}));
    EXPECT_EQ(SelectBlobs(BlobSelector(0)).size(), 3u);

    variant->SetDeleted(1);
    EXPECT_EQ(SelectBlobs(BlobSelector(3)), (Picked{{9000100, 3}}));
    BlobSelector withDeleted(3);
    withDeleted.SetIncludeDeleted(1);
    EXPECT_EQ(SelectBlobs(withDeleted).size(), 2u);
    // The order follows the object key: 9000100 comes before 9000101. The logo and the raster blob
    // share object 9000100 and compare as equal although their types are 3 and 8.
    EXPECT_EQ(withDeleted.Compare(logo, variant), -1);
    EXPECT_EQ(withDeleted.Compare(logo, raster), 0);
}

TEST_F(StoredObjectsDemoTest, BlobContentIsSharedAndRowChangesAreTracked) {
    LBlob *logo = LoadBlob(9000100, 3, 0);
    LBlob *empty = LoadBlob(9000100, 8, 0);
    ASSERT_TRUE(logo && empty);
    ZTBinary bytes;
    EXPECT_EQ(logo->GetBinary(bytes), 0);
    EXPECT_EQ(Bytes(bytes), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(bytes.GetData(), logo->GetData().bloblob.GetData()); // shared, not copied
    ZTBinary none;
    // One byte is put in first, so size 0 afterwards shows that an empty blob clears the target
    // and does not leave the old content.
    none.SetData("x", 1);
    EXPECT_EQ(empty->GetBinary(none), 0);
    EXPECT_EQ(none.GetSize(), 0u);

    // The clone belongs to the caller, hence the unique_ptr. It points to the same bytes as its
    // source but has a state of its own, which is why it is still 1 when the source has gone to 2.
    std::unique_ptr<LBlob> copy(static_cast<LBlob *>(logo->Clone()));
    EXPECT_EQ(copy->GetData().bloblob.GetData(), logo->GetData().bloblob.GetData());
    EXPECT_EQ(copy->IsEditing(), 0);

    // Setting equal data leaves the state at 1. The row is then copied and its content replaced by
    // one other byte, and that difference moves the state to 2.
    logo->SetData(logo->GetData());
    EXPECT_EQ(logo->GetState(), 1);
    bloData changed = logo->GetData();
    changed.bloblob.SetData("\x07", 1);
    logo->SetData(changed);
    EXPECT_EQ(logo->GetState(), 2);
    EXPECT_EQ(copy->GetState(), 1);
}

TEST_F(StoredObjectsDemoTest, BlobObjectsReadBackPlainAndCompressedFromTheDatabase) {
    ClientBloMgr blobs(factory);
    for (int32_t compress : {0, 1}) {
        ZTWString text(compress ? u"compressed description" : u"plain description");
        ZTBinary value;
        // The mode is passed in directly, so the result does not depend on the general compression
        // setting that the style test changes.
        ASSERT_EQ(WriteObjectToBlobMode(ZTWStringWR(&text), compress, value), 0);
        EXPECT_EQ(IsCompressedBlob(value), compress);
        bloData row;
        row.bloobjkeyi = 9000103;
        row.blotyps = 3;
        // The mode doubles as the variant key, which gives the plain and the compressed blob
        // separate rows and separate places in the store.
        row.blokavkeyi = compress;
        row.bloblob = value;
        ASSERT_EQ(blobs.InsertOrUpdate(row), 0);

        // LoadBlob fetches the row from the database again, so the text read below has gone
        // through the table. ReadObject is not told which mode was used and has to cope with both.
        LBlob *stored = LoadBlob(9000103, 3, compress);
        ASSERT_NE(stored, nullptr);
        ZTWString read;
        ZTWStringWR reader(&read);
        EXPECT_EQ(stored->ReadObject(reader), 0);
        EXPECT_EQ(U(read), U(text));
    }
}

TEST_F(StoredObjectsDemoTest, StyleBlockIsWrittenOnlyWhenItsChecksumDiffers) {
    LStyle *style = LoadStyles(9000201);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->GetData().stlstlb.GetSize(), 0u);
    // The setting is kept so that it can be put back after the compressed write below. It is
    // switched off first so that the first block is written plain.
    const int32_t compression = GetBlobCompression();
    SetBlobCompression(0);

    ZTWString text(u"Serif 10/12, justified");
    ZTWStringWR written(&text);
    EXPECT_EQ(style->SetStyle(written), 0);
    // The stored block was empty, so the new style changes the row: the state becomes 2 and the
    // checksum is that of the written object. The update then takes this row to the database.
    EXPECT_EQ(style->GetState(), 2);
    EXPECT_EQ(style->GetStyleChecksum(), written.GetChecksum());
    ASSERT_EQ(ClientStlMgr(factory).Update(0, style->GetData()), 0);

    stlData row;
    ASSERT_EQ(ClientStlMgr(factory).LoadByKey(stlKeyObj(9000201, 0), row), 0);
    // A new object built from the reloaded row starts in state 1, so the checks below see the
    // stored block and not what the first object still holds.
    LStyle stored(model, row, 0);
    ZTWString read;
    ZTWStringWR reader(&read);
    EXPECT_EQ(stored.GetStyle(reader), 0);
    EXPECT_EQ(U(read), U(text));

    // The same style again changes nothing.
    EXPECT_EQ(stored.SetStyle(written), 0);
    EXPECT_EQ(stored.GetState(), 1);
    // A style that cannot be written keeps the stored block and the state.
    UnwritableStyle broken;
    // The checksum is taken before the failed write so that it can be compared afterwards.
    // Together with the unchanged state it shows that SetStyle does not touch the row until the
    // new block has been produced.
    const uint32_t before = stored.GetStyleChecksum();
    EXPECT_NE(stored.SetStyle(broken), 0);
    EXPECT_EQ(stored.GetState(), 1);
    EXPECT_EQ(stored.GetStyleChecksum(), before);

    // Compressed blocks are read back too.
    SetBlobCompression(1);
    ZTWString other(u"Sans 9/11");
    ZTWStringWR otherStyle(&other);
    EXPECT_EQ(stored.SetStyle(otherStyle), 0);
    // The old setting is back before the block is read. GetStyle therefore has to recognise the
    // compressed block from its content.
    SetBlobCompression(compression);
    EXPECT_EQ(stored.GetState(), 2);
    EXPECT_EQ(IsCompressedBlob(stored.GetData().stlstlb), 1);
    EXPECT_EQ(stored.GetStyle(reader), 0);
    EXPECT_EQ(U(read), U(other));
}

TEST_F(StoredObjectsDemoTest, StyleSelectorOverTheTemplatesStyles) {
    ASSERT_NE(LoadStyles(9000201), nullptr);
    // Returns the keys in the order in which the store delivers them, so the expected vectors also
    // fix that order. The store was filled by the LoadStyles call above.
    auto select = [&](const StyleSelector &selector) {
        ObjectMgr store(model, kStyleEditStore);
        ZTObjArr keys;
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(static_cast<const stlKeyObj *>(keys.GetAt(i))->stlkeyi);
        return out;
    };
    // The third argument limits the result to two of the template's three styles. With 0, as in
    // the next selector, it sets no limit.
    EXPECT_EQ(select(StyleSelector(kTemplate, 0, 9000211)), (std::vector<int32_t>{9000201, 9000202}));
    StyleSelector kinds(kTemplate, 0, 0);
    EXPECT_EQ(select(kinds), (std::vector<int32_t>{9000201, 9000202, 9000203}));
    kinds.SetKindFilter(1);
    EXPECT_EQ(select(kinds), (std::vector<int32_t>{9000203}));
    // A negative filter lifts the limit on kinds and gives all three styles again. 0 is different:
    // it is a kind of its own and picks the two styles that filter 1 leaves out.
    kinds.SetKindFilter(-5);
    EXPECT_EQ(select(kinds).size(), 3u);
    kinds.SetKindFilter(0);
    EXPECT_EQ(select(kinds), (std::vector<int32_t>{9000201, 9000202}));
}

TEST_F(StoredObjectsDemoTest, LinkGathersPagesPerPaginationAndVariant) {
    lnkData row;
    ASSERT_EQ(ClientLnkMgr(factory).LoadByKey(lnkKeyObj(9000300), row), 0);
    LinkHLO link(model, row);
    EXPECT_EQ(link.Hash(), 9000300);
    EXPECT_EQ(link.GetData().lnkdobkeyi, 9000302);
    // A link is not copied: Clone gives null, so code that clones objects of mixed classes has to
    // allow for that.
    EXPECT_EQ(link.Clone(), nullptr);

    // The six occurrences make three entries by pagination and variant: (7, 100), (0, 100) and (3,
    // 200). For (7, 100) the pages with flag 1 are 12, 12 and 3, which become 3 and 12, and the
    // page with flag 0 is 12. Page 12 thus stands in both lists, but once in each.
    struct Occurrence {
        int32_t pagination, variant;
        const char16_t *name;
        int32_t page;
        int16_t flag;
    } occurrences[] = {
        {7, 100, u"Drill", 12, 1}, {7, 100, u"Renamed", 12, 1}, {7, 100, u"Drill", 12, 0},
        {7, 100, u"Drill", 3, 1},  {0, 100, u"Drill", 40, 0},   {3, 200, u"Saw", 5, 0},
    };
    for (const auto &o : occurrences) {
        LinkInfoData info;
        info.lnkkeyi = 9000300;
        info.pavkeyi = o.pagination;
        info.kavkeyi = o.variant;
        info.probez = o.name;
        info.pagenum = o.page;
        info.pagflag = o.flag;
        EXPECT_EQ(link.AddOccurrence(info), 0);
    }
    ZTKeyArr paginations;
    EXPECT_EQ(link.GetPaginationKeys(paginations), 0);
    // The keys come out distinct and ascending, and pagination 0 is listed like the others.
    EXPECT_EQ(Keys(paginations), (std::vector<int32_t>{0, 3, 7}));

    // GetElementName takes the variant first and then the pagination, while HasEntry and GetPages
    // take them the other way round. The HasEntry call with 100 and 7 shows that swapped numbers
    // find no entry.
    EXPECT_EQ(U(link.GetElementName(100, 7)), u"Drill"); // the first occurrence names the entry
    EXPECT_EQ(U(link.GetElementName(200, 7)), u"");
    EXPECT_EQ(link.HasEntry(7, 100), 1);
    EXPECT_EQ(link.HasEntry(100, 7), 0);

    ZTKeyArr paginated, other;
    EXPECT_EQ(link.GetPages(7, 100, paginated, other), 0);
    EXPECT_EQ(Keys(paginated), (std::vector<int32_t>{3, 12}));
    EXPECT_EQ(Keys(other), (std::vector<int32_t>{12}));
    // The same two arrays are passed again, and the pages of the previous call are gone from them:
    // GetPages replaces their content.
    EXPECT_EQ(link.GetPages(0, 100, paginated, other), 0);
    EXPECT_EQ(Keys(paginated), std::vector<int32_t>{});
    EXPECT_EQ(Keys(other), (std::vector<int32_t>{40}));
    // Pagination 3 exists for variant 200 but not for 100. A missing entry is no error and leaves
    // both lists empty.
    EXPECT_EQ(link.GetPages(3, 100, paginated, other), 0);
    EXPECT_EQ(paginated.GetCount() + other.GetCount(), 0);
}

TEST_F(StoredObjectsDemoTest, ZOrderEntryStatesAndWriteBack) {
    ClientGkoMgr orders(factory);
    gkoData row;
    ASSERT_EQ(orders.LoadByKey(gkoKeyObj(9000400, 9000401), row), 0);
    EXPECT_EQ(row.gkoordi, 5);

    // An entry built from a row counts as new, state 3, until MarkSaved is called, even if the row
    // came from the database. Changing the order does not turn a new entry into a modified one.
    CompZOrder fresh(model, row);
    EXPECT_EQ(fresh.Hash(), 9000400);
    EXPECT_EQ(fresh.GetState(), 3);
    fresh.SetOrder(6);
    EXPECT_EQ(fresh.GetState(), 3);

    CompZOrder entry(model, row);
    // From here the entry counts as stored, state 1. Setting the order it already has, 5, keeps
    // that state, and 9 moves it to 2.
    entry.MarkSaved(row);
    EXPECT_EQ(entry.GetState(), 1);
    entry.SetOrder(5);
    EXPECT_EQ(entry.GetState(), 1);
    entry.SetOrder(9);
    EXPECT_EQ(entry.GetState(), 2);
    ASSERT_EQ(orders.Update(0, entry.GetData()), 0);
    gkoData stored;
    ASSERT_EQ(orders.LoadByKey(gkoKeyObj(9000400, 9000401), stored), 0);
    EXPECT_EQ(stored.gkoordi, 9);
    entry.MarkSaved(stored);
    EXPECT_EQ(entry.GetState(), 1);
    // The neighbouring entry has the same first key part. Its order is still 7, so the update went
    // by both parts of the key.
    ASSERT_EQ(orders.LoadByKey(gkoKeyObj(9000400, 9000402), stored), 0);
    EXPECT_EQ(stored.gkoordi, 7);
}

} // namespace stored_objects_demo_test
