// Mark and slug inventories, the open-document lookup and slug removal, over a small host of
// frames, stories with marks, item slugs and open documents that stands in for the host's slots.
#include "app/core/SlugMarkInventory.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/VgbSlug.h"
#include "managers/objects/Document.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxStorageType.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace slug_mark_inventory_test {

using namespace IxMarkType;
// The mark kind, not the placeholder record the module contracts declare.
using IxMarkType::PlhMark;
namespace st = IxStorageType;

// The position is counted in the story, not in the frame; StoriesHost works out the end as start +
// length.
struct Mark {
    int32_t kind;
    int32_t start;
    int32_t length;
};

// Items and stories are named by their id; the database word is the same for all.
struct World {
    std::map<int64_t, int64_t> frameStory;      // text frame -> story; 0: the story cannot be had
    std::map<int64_t, std::vector<Mark>> marks; // story -> marks in position order
    std::map<int64_t, std::set<int32_t>> slugs; // item -> slug kinds
    // Logs each removal asked for, in call order, including kinds the item does not carry.
    std::vector<std::pair<int64_t, int32_t>> removed;
    std::vector<int64_t> documents;                   // the open documents in host order
    std::map<int64_t, std::vector<ZTBuffer>> records; // item -> written records of its slugs
    // What TextHost returns for a frame whose story is 0; the collector has to pass the same code
    // on.
    int32_t storyError = 0x70009;
    // Counts how often the number of open documents is asked for, which shows whether a lookup
    // started at all.
    int32_t documentWalks = 0;
};

// The host lambdas capture nothing and reach their data through this pointer. The fixture sets it
// and clears it again, so just one World can be in use at a time.
World *g_world = nullptr;

IxUIDRef Ref(int64_t id) {
    return IxUIDRef(0x40, id);
}

IxTextFacadeHost TextHost() {
    IxTextFacadeHost host;
    host.IxTextUtils_GetStoryOfFrame = [](const IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end,
                                          int32_t &length) -> int32_t {
        start = end = length = 0;
        // An item that is not in the map makes at() throw, so code that asks for the story without
        // checking for a text frame first fails the test.
        const int64_t id = g_world->frameStory.at(frame.GetId());
        // Returns before story is written; the caller gets only the error code.
        if (id == 0)
            return g_world->storyError;
        story = Ref(id);
        return 0;
    };
    return host;
}

IxLayObjUtilsHost LayObjHost() {
    IxLayObjUtilsHost host;
    // Being listed makes an item a text frame, even with story 0. That lets a frame pass this
    // check and then fail when its story is asked for.
    host.isTextFrame = [](const IxUIDRef &item) -> int32_t { return g_world->frameStory.count(item.GetId()) ? 1 : 0; };
    return host;
}

IxStoriesFacadeHost StoriesHost() {
    IxStoriesFacadeHost host;
    host.IxMarkTextUtils_GetNextMark = [](const IxUIDRef &story, int32_t position, int32_t &start, int32_t &end,
                                          IxStorageData &mark) -> int32_t {
        // Gives the first mark of the asked kind that starts at or after position, which relies on
        // the list being in position order. A mark that began earlier and reaches over position is
        // not found: with a KomMark at 0 of length 40, a search from 10 goes on to the one at 45.
        for (const Mark &m : g_world->marks[story.GetId()]) {
            if (m.kind == mark.GetType() && m.start >= position) {
                start = m.start;
                end = m.start + m.length;
                return 1;
            }
        }
        return 0;
    };
    return host;
}

IxSlugUtilsHost SlugHost() {
    IxSlugUtilsHost host;
    // Answers only whether the item has a slug of this kind; the slug's contents are not filled
    // in.
    host.getSlug = [](const IxUIDRef &item, IxStorageData &slug) -> int32_t {
        return g_world->slugs[item.GetId()].count(slug.GetType()) ? 1 : 0;
    };
    host.setSlugOnItems = [](const IxUIDRef &item, IxStorageData &slug) -> int32_t {
        // Only a slug in its default state counts as a removal. Anything else is refused with an
        // error, so a caller that hands over a filled slug is noticed.
        if (!slug.IsDefault())
            return ZTErr::ALLOCERR;
        // Logged before the erase and whether or not the item had the kind, so the tests can count
        // the calls apart from the slugs that really went.
        g_world->removed.emplace_back(item.GetId(), slug.GetType());
        g_world->slugs[item.GetId()].erase(slug.GetType());
        return 0;
    };
    // The item's record of the slug's type, decoded by the slug's own class.
    host.getSlugUnchecked = [](const IxUIDRef &item, IxStorageData &slug) -> int32_t {
        // Each record's bytes are put into the slug's buffer and Read decides whether they fit its
        // class; if not, the next record is tried.
        for (const ZTBuffer &record : g_world->records[item.GetId()]) {
            slug.GetBuffer().Assign(record);
            if (slug.Read() == 0)
                return 1;
        }
        // A record that did not fit has left its bytes in the buffer, so they are cleared before
        // reporting that there is no slug.
        slug.ClearBuffer();
        return 0;
    };
    return host;
}

IxDocumentsFacadeHost DocumentsHost() {
    IxDocumentsFacadeHost host;
    host.IxDocUtils_GetDocCount = []() -> int32_t {
        ++g_world->documentWalks;
        return static_cast<int32_t>(g_world->documents.size());
    };
    host.IxDocUtils_GetDocAt = [](int32_t index, IxUIDRef &doc) -> int32_t {
        // An index out of range clears the reference, so no earlier document is left in it.
        if (index < 0 || index >= static_cast<int32_t>(g_world->documents.size())) {
            doc.Clear();
            return 0;
        }
        doc = Ref(g_world->documents[index]);
        return 1;
    };
    return host;
}

class SlugMarkInventoryTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the slots are filled while g_world is still
    // null. The host functions above may therefore only build their tables and must not touch the
    // world outside the lambdas.
    SlugMarkInventoryTest() { g_world = &world; }
    // Runs before the slots are released; no host call may come after this point.
    ~SlugMarkInventoryTest() override { g_world = nullptr; }

    // The items of the call under test.
    const IxUIDRefList &Items(std::initializer_list<int64_t> ids) {
        // The list is a member used again by each call, so it is emptied from its end first. The
        // returned reference shows the new items after the next call, hence one list at a time.
        while (items.GetCount() > 0)
            items.RemoveAt(items.GetCount() - 1);
        for (int64_t id : ids)
            EXPECT_EQ(0, items.Add(Ref(id)));
        return items;
    }
    static std::vector<int32_t> List(const ZTKeyArr &keys) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        return out;
    }
    // Stores the slug as written bytes, so a lookup has to decode it as it would a real one. The
    // rvalue reference takes a temporary of any slug class without cutting it down to the base. A
    // failed assertion leaves only this function, with the document already listed but without a
    // record.
    void Open(int64_t id, IxStorageData &&slug) {
        world.documents.push_back(id);
        ASSERT_EQ(0, slug.Write());
        world.records[id].push_back(slug.GetBuffer());
    }
    // A list that already holds -99, which no test expects, so a call that adds to its output
    // without emptying it first is caught.
    static ZTKeyArr Stale() {
        ZTKeyArr out;
        EXPECT_EQ(0, out.Add(-99));
        return out;
    }

    World world;
    IxUIDRefList items;
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, TextHost};
    testsupport::ScopedSlot<IxLayObjUtilsHost> layObj{IxLayObjUtilsHostSlot, LayObjHost};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, StoriesHost};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugHost{IxSlugUtilsHostSlot, SlugHost};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, DocumentsHost};
};

TEST_F(SlugMarkInventoryTest, MarkKindsOfTextFramesEachOnceInTheOrderFirstFound) {
    world.frameStory = {{1, 100}, {2, 200}};
    // Story 100 has its marks past what the frame shows: the whole story counts. Overset marks
    // are not inspected.
    world.marks[100] = {{StrikeMark, 900, 3}, {PlhMark, 950, 2}, {OversetMark, 960, 4}};
    world.marks[200] = {{KomMark, 0, 10}, {PlhMark, 12, 1}, {SpellMark, 20, 2}};
    ZTKeyArr kinds = Stale();
    // Item 3 is no text frame and is skipped.
    ASSERT_EQ(0, SlugMarkInventory::CollectMarkKindsOfItems(Items({1, 3, 2}), kinds));
    // PlhMark comes before StrikeMark although it stands later in story 100, at 950 against 900:
    // within a story the order is that in which the kinds are looked up, not their position. Story
    // 200 then adds only KomMark and SpellMark, as its PlhMark is known already.
    EXPECT_EQ((std::vector<int32_t>{PlhMark, StrikeMark, KomMark, SpellMark}), List(kinds));
}

TEST_F(SlugMarkInventoryTest, MarkKindsStopAtAStoryThatCannotBeHad) {
    world.frameStory = {{1, 100}, {2, 0}, {4, 400}};
    world.marks[100] = {{TableMark, 5, 1}};
    world.marks[400] = {{KomMark, 5, 1}};
    ZTKeyArr kinds;
    EXPECT_EQ(world.storyError, SlugMarkInventory::CollectMarkKindsOfItems(Items({1, 2, 4}), kinds));
    // What was found before the error stays in the list, and item 4 behind the failing frame is
    // not reached.
    EXPECT_EQ((std::vector<int32_t>{TableMark}), List(kinds));
}

TEST_F(SlugMarkInventoryTest, MarksInARangeGroupedByKindWithTheirFullLengths) {
    // The PlhMark at 18 has length 0. The host finds marks by start, so a search that went on from
    // its end, 18 again, would find the same mark forever; it has to be stepped past and listed
    // once.
    world.marks[100] = {{KomMark, 0, 40}, {PlhMark, 12, 3},    {PlhMark, 18, 0}, {OversetMark, 22, 12},
                        {PlhMark, 25, 4}, {StrikeMark, 29, 1}, {PlhMark, 30, 2}, {KomMark, 45, 5}};
    struct Case {
        const char *name;
        int32_t start, length;
        std::vector<int32_t> kinds, starts, lengths;
    };
    // Start 10 and length 20 cover positions 10 to 29: the PlhMark at 30 is out, and the
    // OversetMark at 22 keeps its length 12 although it ends at 34. In the second row 12 + 13 = 25
    // leaves out the mark that starts at 25. Within one kind the marks follow their positions.
    const std::vector<Case> cases = {
        {"a mark starting before the range is not listed; one reaching past it keeps its length",
         10,
         20,
         {PlhMark, PlhMark, PlhMark, StrikeMark, OversetMark},
         {12, 18, 25, 29, 22},
         {3, 0, 4, 1, 12}},
        {"the range's end is not in it", 12, 13, {PlhMark, PlhMark, OversetMark}, {12, 18, 22}, {3, 0, 12}},
        {"length 0 lists nothing", 12, 0, {}, {}, {}},
        {"the whole story, placeholders first",
         0,
         100,
         {PlhMark, PlhMark, PlhMark, PlhMark, KomMark, KomMark, StrikeMark, OversetMark},
         {12, 18, 25, 30, 0, 45, 29, 22},
         {3, 0, 4, 2, 40, 5, 1, 12}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The four lists run in parallel, one entry for each mark, and all start with a leftover
        // entry that has to go, even where nothing is listed.
        ZTKeyArr kinds = Stale(), starts = Stale(), lengths = Stale(), fourth = Stale();
        EXPECT_EQ(0, SlugMarkInventory::ListMarksInRange(Ref(100), c.start, c.length, kinds, starts, lengths, fourth));
        EXPECT_EQ(c.kinds, List(kinds));
        EXPECT_EQ(c.starts, List(starts));
        EXPECT_EQ(c.lengths, List(lengths));
        // The fourth list gets a 0 for each mark, so its length matches the others.
        EXPECT_EQ(std::vector<int32_t>(c.kinds.size(), 0), List(fourth));
    }
}

TEST_F(SlugMarkInventoryTest, SlugKindsOfEveryItemEachOnce) {
    world.frameStory = {{1, 100}};
    world.slugs[1] = {st::KomSlug, st::BriefingSlug};
    // Item 2 is no text frame and counts all the same; document slugs are not inspected.
    world.slugs[2] = {st::BldSlug, st::KomSlug, st::DokSlug, st::RafInstSlug};
    ZTKeyArr kinds = Stale();
    EXPECT_EQ(0, SlugMarkInventory::CollectSlugKindsOfItems(Items({1, 2}), kinds));
    // The KomSlug of both items appears once, and item 2 adds only the two kinds not seen on item
    // 1.
    EXPECT_EQ((std::vector<int32_t>{st::KomSlug, st::BriefingSlug, st::BldSlug, st::RafInstSlug}), List(kinds));
}

TEST_F(SlugMarkInventoryTest, RemovingObjectSlugsLeavesDocumentAndFrameworkSlugsAndTheKindsToKeep) {
    world.slugs[1] = {st::BldSlug, st::NameSlug, st::KomSlug,     st::KypSlug,
                      st::DokSlug, st::VgbSlug,  st::TempDocSlug, st::BriefingSlug};
    world.slugs[2] = {st::KomSlug, st::SectionInstSlug, st::SavedBoxFrameSlug};
    ZTKeyArr keep;
    ASSERT_EQ(0, keep.Add(st::KomSlug));
    EXPECT_EQ(0, SlugMarkInventory::RemoveObjectSlugs(Items({1, 2}), &keep));
    // Only KypSlug and BriefingSlug went from item 1; KomSlug is still there because it is in the
    // keep list.
    EXPECT_EQ((std::set<int32_t>{st::BldSlug, st::NameSlug, st::KomSlug, st::DokSlug, st::VgbSlug, st::TempDocSlug}),
              world.slugs[1]);
    EXPECT_EQ((std::set<int32_t>{st::KomSlug, st::SavedBoxFrameSlug}), world.slugs[2]);
    // Sixteen kinds less the one kept, on each item, in the removal order.
    ASSERT_EQ(30u, world.removed.size());
    // The first and last entries show that the work goes item by item, not kind by kind. They also
    // show that removal is asked for without checking first: item 2 carries three slugs but gets
    // fifteen calls.
    EXPECT_EQ(std::make_pair(int64_t{1}, st::KypSlug), world.removed.front());
    EXPECT_EQ(std::make_pair(int64_t{2}, st::SectionInstSlug), world.removed.back());

    // The log adds up over calls, so it is emptied before the next removal is counted.
    world.removed.clear();
    // A null keep list keeps nothing: all sixteen kinds are asked for, and the KomSlug spared
    // before now goes too.
    EXPECT_EQ(0, SlugMarkInventory::RemoveObjectSlugs(Items({2}), nullptr));
    EXPECT_EQ(16u, world.removed.size());
    EXPECT_EQ((std::set<int32_t>{st::SavedBoxFrameSlug}), world.slugs[2]);
}

// Documents 7 to 12 in host order: a plain one, two of variant file 32, a temporary document of
// element 500 in two catalogue variants and a template document.
class OpenDocumentLookupTest : public SlugMarkInventoryTest {
protected:
    // The base constructor has set g_world by now, so Open can write its records into the world.
    OpenDocumentLookupTest() {
        // Added without Open and so without a record: every lookup has to get past a document that
        // carries no slug.
        world.documents.push_back(7);
        Open(8, DokSlug(1, 2, 31, 4));
        Open(9, DokSlug(1, 2, 32, 4));
        Open(10, DokSlug(5, 6, 32, 4));
        Open(11, TempDocSlug(1, 500, 101, 0));
        Open(12, TempDocSlug(1, 500, 100, 0));
        Open(13, VgbSlug(77));
    }
};

TEST_F(OpenDocumentLookupTest, EachLookupFindsTheFirstDocumentWhoseSlugNamesItsObject) {
    struct Case {
        const char *name;
        // Wraps each lookup with its own key type, so that all of them share one table.
        std::function<int32_t(IxUIDRef &)> find;
        int64_t expected; // 0: none
    };
    // Documents 9 and 10 both name variant file 32, and the first in host order wins. Element 500
    // in variant 100 passes over document 11, which has the same element in variant 101; with
    // variant 102 nothing is found, so both keys have to match.
    const std::vector<Case> cases = {
        {"variant file", [](IxUIDRef &d) { return SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(32), d); }, 9},
        {"variant file of no open document",
         [](IxUIDRef &d) { return SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(33), d); }, 0},
        {"element in its catalogue variant",
         [](IxUIDRef &d) { return SlugMarkInventory::FindOpenTempDocument(proKeyObj(500, 100), d); }, 12},
        {"element in another catalogue variant",
         [](IxUIDRef &d) { return SlugMarkInventory::FindOpenTempDocument(proKeyObj(500, 102), d); }, 0},
        {"template", [](IxUIDRef &d) { return SlugMarkInventory::FindOpenTemplateDocument(vgbKeyObj(77), d); }, 13},
        {"template of no open document",
         [](IxUIDRef &d) { return SlugMarkInventory::FindOpenTemplateDocument(vgbKeyObj(78), d); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IxUIDRef found;
        EXPECT_EQ(c.expected ? 1 : 0, c.find(found));
        // A lookup that finds nothing leaves the reference null.
        EXPECT_EQ(c.expected ? Ref(c.expected) : IxUIDRef(), found);
    }
}

TEST_F(OpenDocumentLookupTest, ADatabaseDocumentIsFoundByItsVariantFileOrItsElement) {
    IxUIDRef found;
    Document variantFile(nullptr, dvfKeyObj(31), kavKeyObj(101), kavKeyObj(100));
    EXPECT_EQ(1, SlugMarkInventory::FindOpenDocumentOfDocument(variantFile, found));
    EXPECT_EQ(Ref(8), found);

    IxUIDRef temporary;
    // Template 77 is open as document 13, yet 11 is found: the element decides, not the template
    // the document was made from.
    Document element(nullptr, vgbKeyObj(77), proKeyObj(500, 101));
    EXPECT_EQ(1, SlugMarkInventory::FindOpenDocumentOfDocument(element, temporary));
    EXPECT_EQ(Ref(11), temporary);

    // Neither a variant file nor an element: no document is looked at.
    world.documentWalks = 0;
    IxUIDRef none;
    // Both element keys are 0 here, and the template key alone does not start a search although
    // its template document is open.
    Document neither(nullptr, vgbKeyObj(77), proKeyObj(0, 0));
    EXPECT_EQ(0, SlugMarkInventory::FindOpenDocumentOfDocument(neither, none));
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(0, world.documentWalks);
}

} // namespace slug_mark_inventory_test

namespace slug_mark_inventory_test {

// A frame's text as the briefing reads it at the story's first character; a read fails with its
// code when one is set for it.
struct BriefingText {
    bool textFrame = true;
    ZTWString font{u"Minion"};
    int16_t faceFlags = 0;
    double size = 11.5;
    int16_t alignment = 2;
    int16_t transparency = 40;
    ZTWString color{u"Red"};
    // Keyed by the names the hosts pass to Fails, such as "font" or "colour"; a name no host uses
    // would make nothing fail.
    std::map<std::string, int32_t> errors;
    std::vector<int32_t> positions; // where the story was read
};

// Serves the briefing hosts as g_world serves the others. This fixture does not set g_world, so
// the two groups of host functions cannot be mixed.
BriefingText *g_text = nullptr;

// Gives 0, meaning success, for a read with no error set. find is used so that asking does not add
// an entry.
int32_t Fails(const char *read) {
    const auto found = g_text->errors.find(read);
    return found == g_text->errors.end() ? 0 : found->second;
}

IxTextFacadeHost BriefingTextHost() {
    IxTextFacadeHost host;
    host.IxTextUtils_GetStoryOfFrame = [](const IxUIDRef &, IxUIDRef &story, int32_t &start, int32_t &end,
                                          int32_t &length) -> int32_t {
        start = end = length = 0;
        story = Ref(500);
        return Fails("story");
    };
    // Like the other reads here it fills the output before it returns its code, so a failing read
    // has already changed the variable it was given.
    host.IxTextUtils_GetCharAttribute = [](const IxUIDRef &, int32_t position, double &size) -> int32_t {
        g_text->positions.push_back(position);
        size = g_text->size;
        return Fails("size");
    };
    host.IxTextUtils_GetCharAttributeFlag = [](const IxUIDRef &, int32_t position, int16_t &alignment) -> int32_t {
        g_text->positions.push_back(position);
        alignment = g_text->alignment;
        return Fails("alignment");
    };
    host.IxTextUtils_GetTextColor = [](const IxUIDRef &, int32_t position, ZTWString &name) -> int32_t {
        g_text->positions.push_back(position);
        name = g_text->color;
        return Fails("colour");
    };
    return host;
}

IxTextUtilsHost BriefingFontHost() {
    IxTextUtilsHost host;
    // Family and face flags come from one call, so font and face together add a single entry to
    // positions.
    host.getFontStyle = [](const IxUIDRef &, int32_t position, ZTWString &family, int16_t &flags) -> int32_t {
        g_text->positions.push_back(position);
        family = g_text->font;
        flags = g_text->faceFlags;
        return Fails("font");
    };
    return host;
}

IxLayObjFacadeHost BriefingFrameHost() {
    IxLayObjFacadeHost host;
    // Transparency belongs to the frame and not to a character, so no position is logged for it.
    host.IxLayObjUtils_GetTransparency = [](const IxUIDRef &, int16_t &transparency) -> int32_t {
        transparency = g_text->transparency;
        return Fails("transparency");
    };
    return host;
}

IxLayObjUtilsHost BriefingLayObjHost() {
    IxLayObjUtilsHost host;
    host.isTextFrame = [](const IxUIDRef &) -> int32_t { return g_text->textFrame ? 1 : 0; };
    return host;
}

class BriefingSlugFromFrameTest : public ::testing::Test {
protected:
    BriefingSlugFromFrameTest() { g_text = &text; }
    ~BriefingSlugFromFrameTest() override { g_text = nullptr; }

    // A slug read from stored bytes, so that clearing them shows.
    static BriefingSlug Stored() {
        // The members differ from what the hosts report, so a value that was not taken over shows
        // up.
        BriefingSlug slug(1, ZTWString(u"Old font"), 7.0, ZTWString(u"ITALIC"), 1, 100, ZTWString(u"Old colour"));
        EXPECT_EQ(slug.Write(), 0);
        return slug;
    }

    BriefingText text;
    testsupport::ScopedSlot<IxTextFacadeHost> textSlot{IxTextFacadeSlot, BriefingTextHost};
    testsupport::ScopedSlot<IxTextUtilsHost> fontSlot{IxTextUtilsHostSlot, BriefingFontHost};
    testsupport::ScopedSlot<IxLayObjFacadeHost> frameSlot{IxLayObjFacadeSlot, BriefingFrameHost};
    testsupport::ScopedSlot<IxLayObjUtilsHost> layObjSlot{IxLayObjUtilsHostSlot, BriefingLayObjHost};
};

TEST_F(BriefingSlugFromFrameTest, ATextFramesFirstCharacterGivesFontFaceSizeAlignmentTransparencyAndColour) {
    // Bit 1 stands for bold and bit 2 for italic; 3 gives both names, joined by a comma without a
    // blank.
    const struct {
        int16_t flags;
        const char16_t *face;
    } faces[] = {{0, u""}, {1, u"BOLD"}, {2, u"ITALIC"}, {3, u"BOLD,ITALIC"}};
    for (const auto &c : faces) {
        text.faceFlags = c.flags;
        // Emptied for each face, as the check below expects exactly the reads of one call.
        text.positions.clear();
        // Starts with the face ITALIC, so flags 0 must actively empty it and not just leave it
        // alone.
        BriefingSlug slug = Stored();
        ASSERT_EQ(SlugMarkInventory::FillBriefingSlugFromFrame(Ref(1), slug), 0);
        EXPECT_EQ(slug.face, ZTWString(c.face)) << c.flags;
        EXPECT_EQ(slug.font, ZTWString(u"Minion"));
        EXPECT_EQ(slug.size, 11.5);
        EXPECT_EQ(slug.align, 2);
        EXPECT_EQ(slug.transparent, 40);
        EXPECT_EQ(slug.color, ZTWString(u"Red"));
        EXPECT_EQ(slug.GetBuffer().GetSize(), 0) << "the stored bytes are cleared";
        // Four reads at position 0: font with face, size, alignment and colour.
        EXPECT_EQ(text.positions, (std::vector<int32_t>{0, 0, 0, 0})) << "everything at the story's start";
    }
}

TEST_F(BriefingSlugFromFrameTest, AnItemWithoutTextKeepsTheMembersAndAFailedReadEndsWithItsCode) {
    text.textFrame = false;
    BriefingSlug slug = Stored();
    ASSERT_EQ(SlugMarkInventory::FillBriefingSlugFromFrame(Ref(2), slug), 0);
    EXPECT_EQ(slug,
              BriefingSlug(1, ZTWString(u"Old font"), 7.0, ZTWString(u"ITALIC"), 1, 100, ZTWString(u"Old colour")));
    // The stored bytes are dropped even though the members did not change.
    EXPECT_EQ(slug.GetBuffer().GetSize(), 0);

    text.textFrame = true;
    for (const char *read : {"story", "font", "size", "alignment", "transparency", "colour"}) {
        SCOPED_TRACE(read);
        // Replaces the whole map, so exactly one read fails in each round.
        text.errors = {{read, 0x70009}};
        BriefingSlug failed = Stored();
        EXPECT_EQ(SlugMarkInventory::FillBriefingSlugFromFrame(Ref(3), failed), 0x70009);
        // In the last round the host has already handed out "Red" when it reports the error. The
        // old colour survives only if the reads go into variables of their own and reach the slug
        // after the last one has worked.
        EXPECT_EQ(failed.color, ZTWString(u"Old colour")) << "nothing is stored before every read has worked";
    }
}

} // namespace slug_mark_inventory_test
