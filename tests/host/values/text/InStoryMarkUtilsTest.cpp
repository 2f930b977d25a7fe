// Internet text and placeholder keys on real host stories and tables; the layout object that
// holds the stories is a double that keeps copies of them.
#include "host/values/text/InStoryMarkUtils.h"

#include "base/core/container/ZTKeyValueMap.h"
#include "host/values/records/InternetMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IIxLayObj.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

namespace in_story_mark_utils_test {

// A host-kind layout object of stories only; GetStory can be made to fail for one index.
class LayObjDouble : public IIxLayObj {
public:
    int32_t Clear() override {
        stories.clear();
        return 0;
    }
    bool IsEmpty() const override { return stories.empty(); }
    ZTStruct *GetData() override { return nullptr; }
    int32_t GetLibType() const override { return 1; }
    int32_t CopyStoriesFrom(const IxLayObj &, int32_t) override { return 0; }
    void GetBounds(ZTRealRect &, int32_t *) override {}
    ZTRealPoint &GetOrigin(ZTRealPoint &origin, int32_t *) override { return origin; }
    void SetSize(double, double) override {}
    int32_t GetStoryCount() override { return static_cast<int32_t>(stories.size()); }
    int32_t CountSluggedItems() override { return 0; }
    int32_t CountTableFrames() override { return 0; }
    int32_t CollectSlugIds(ZTKeyArr &) override { return 0; }
    int32_t IsTableStory(int32_t) override { return 0; }
    int32_t GetStory(int32_t index, IxStory &story) override {
        // The failing index is tested before the range. An index outside the range still returns 0
        // and leaves story as the caller passed it. A found story is copied out, so a change to it
        // reaches the stories here only through SetStory.
        if (index == failingIndex)
            return 0x70035;
        if (index >= 0 && index < GetStoryCount())
            story = stories[static_cast<size_t>(index)];
        return 0;
    }
    int32_t SetStory(int32_t index, const IxStory &story) override {
        // Counted before the range check, so even a write to an index that does not exist shows up
        // in the count.
        ++writes;
        if (index >= 0 && index < GetStoryCount())
            stories[static_cast<size_t>(index)] = story;
        return 0;
    }
    int32_t GetStoryFrames(int32_t, IxUIDRefList &) override { return 0; }
    int32_t SetSlugOnStoryFrames(int32_t, IxStorageData &) override { return 0; }
    int32_t GetTableOfFrame(int32_t, IxTabObj &) override { return 0; }
    int32_t SetTableOfFrame(int32_t, const IxTabObj &) override { return 0; }
    int32_t AddFrame(const IxBox &, const IxStory &) override { return 0; }
    int32_t AddBox(const IxBox &) override { return 0; }
    int32_t AddTableFrame(const IxTabObj &) override { return 0; }
    int32_t CountPageItems(int32_t) override { return 0; }
    int32_t GetPageItem(const IxUIDRef &, IxBox &) override { return 0; }
    int32_t GetPageItemAt(int32_t, IxBox &) override { return 0; }
    int32_t SetPageItem(const IxUIDRef &, const IxBox &) override { return 0; }
    int32_t SetPageItemAt(int32_t, const IxBox &) override { return 0; }
    int32_t GetPageItemRefs(IxUIDRefList &, int32_t) override { return 0; }
    int32_t GetSlug(const IxUIDRef &, IxStorageData &) override { return 0; }
    int32_t SetSlugOnAll(IxStorageData &) override { return 0; }
    int32_t SetSlug(const IxUIDRef &, IxStorageData &) override { return 0; }
    ZTWString GetName(const IxUIDRef &) override { return ZTWString(); }
    int32_t SetName(const IxUIDRef &, const ZTWString &) override { return 0; }
    int32_t TakeContentFrom(const IxLayObj &, int32_t, int32_t) override { return 0; }

    std::vector<IxStory> stories;
    // Stories are numbered from 0, so with -1 no fetch of an existing story fails.
    int32_t failingIndex = -1;
    int32_t writes = 0;
};

IxImplFamily<IIxLayObj> LayObjFamily() {
    IxImplFamily<IIxLayObj> family;
    // Only create is set; the rest of the family stays as its default constructor leaves it.
    family.create = []() -> IIxLayObj * { return new (std::nothrow) LayObjDouble(); };
    return family;
}

LayObjDouble &Of(IxLayObj &layObj) {
    // The cast holds only while the fixture has LayObjFamily in the host slot and the host kind
    // selected, because that is what makes the implementation behind layObj a LayObjDouble. The
    // reference lives no longer than that implementation.
    return *static_cast<LayObjDouble *>(layObj.GetImpl());
}

std::u16string Text(const IxStory &story) {
    const ZTWString text = story.GetText();
    // The string is built from pointer and length while the local text is still alive, so the
    // result owns its characters and can be compared with a u"" literal.
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

IxStory Story(const char16_t *text) {
    IxStory story;
    // A function that returns a value cannot use ASSERT, so a failed append is recorded and the
    // story is returned all the same.
    EXPECT_EQ(0, story.AppendText(ZTWString(text)));
    return story;
}

void MarkInternet(IxStory &story, int32_t start, int32_t length) {
    InternetMark real(1);
    ASSERT_EQ(0, story.SetMark(start, length, real));
}

// Position 0 is a valid start, so "not found" needs a value of its own, -1.
struct Found {
    int32_t start = -1;
    int32_t length = -1;
};

// The first internet mark, or -1, -1.
Found InternetRange(const IxStory &story) {
    Found found;
    InternetMark mark;
    // The search writes into found directly. Resetting it drops whatever a search without a result
    // may have left there, so callers can rely on -1.
    if (!story.FindNextMark(0, found.start, found.length, mark))
        found = Found();
    return found;
}

// The keys default to 0, so a call names only those its placeholder type uses: article and price
// for '4', group for '+' and '-'.
PlhMark Plh(char type, int32_t article = 0, int32_t price = 0, int16_t group = 0) {
    PlhMark mark(type, 'a');
    mark.artkeyi = article;
    mark.prsnums = price;
    mark.progrp = group;
    return mark;
}

// Each placeholder over two characters of its own, in order.
IxStory PlaceholderStory(const std::vector<PlhMark> &marks) {
    IxStory story;
    std::u16string text;
    for (size_t i = 0; i < marks.size(); ++i)
        text += u"ab";
    EXPECT_EQ(0, story.AppendText(ZTWString(text.c_str())));
    for (size_t i = 0; i < marks.size(); ++i) {
        PlhMark mark = marks[i];
        // Mark i covers characters 2*i and 2*i+1. Three marks give the text "ababab" with marks at
        // 0, 2 and 4, which are the positions the tests later pass to PlhAt.
        EXPECT_EQ(0, story.SetMark(static_cast<int32_t>(2 * i), 2, mark));
    }
    return story;
}

PlhMark PlhAt(const IxStory &story, int32_t position) {
    PlhMark mark;
    int32_t start = 0;
    int32_t length = 0;
    // Without a mark at the position the check fails and a default mark is returned, so the
    // comparisons that follow may fail as well.
    EXPECT_TRUE(story.FindMarkAt(position, start, length, mark));
    return mark;
}

// Start-up as this host leaves it, with a layout-object double of the host kind.
class InStoryMarkUtilsTest : public ::testing::Test {
protected:
    // The members are set up before the test body and restored after its locals are gone. Stories,
    // tables and layout objects made in a test are thus created and destroyed with the host kind
    // and the slots in place.
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxTabObj>> m_tables{IxTabObjHostSlot, IxTabObjInImplFamily};
    testsupport::ScopedSlot<IxInlineObjFactory::Routines> m_inlineTables{IxTabObjInImplInlineSlot,
                                                                         IxTabObjInImplInlineRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> m_layObjs{IxLayObjHostSlot, LayObjFamily};
};

TEST_F(InStoryMarkUtilsTest, FindsTheStoryWithInternetText) {
    IxLayObj layObj;
    EXPECT_EQ(-1, InStoryMarkUtils::FindInternetStory(layObj));
    IxStory plain = Story(u"plain");
    IxStory marked = Story(u"web text");
    // Three marked characters out of eight are enough for the story to count as one with internet
    // text.
    MarkInternet(marked, 0, 3);
    EXPECT_EQ(0, InStoryMarkUtils::HasInternetText(plain));
    EXPECT_EQ(1, InStoryMarkUtils::HasInternetText(marked));
    // Two stories qualify and the lower index wins. With index 1 failing below, the search goes on
    // to index 2 and does not report the error.
    Of(layObj).stories = {plain, marked, marked};
    EXPECT_EQ(1, InStoryMarkUtils::FindInternetStory(layObj));
    // A story that cannot be fetched is passed over.
    Of(layObj).failingIndex = 1;
    EXPECT_EQ(2, InStoryMarkUtils::FindInternetStory(layObj));
}

TEST_F(InStoryMarkUtilsTest, ExtractsTheMarkedRangeWithoutItsMark) {
    IxStory source = Story(u"before WEB after");
    // "before " is seven characters long, so the mark covers exactly WEB.
    MarkInternet(source, 7, 3);
    IxStory target = Story(u"old");
    int32_t found = 0;
    ASSERT_EQ(0, InStoryMarkUtils::ExtractInternetText(source, target, found));
    EXPECT_EQ(1, found);
    EXPECT_EQ(u"WEB", Text(target));
    EXPECT_EQ(-1, InternetRange(target).start);

    // Without internet text the target is only cleared.
    found = 1;
    // found is set to 1 beforehand to show that the call itself writes the 0, and target still
    // holds WEB, so the empty text shows the clearing.
    ASSERT_EQ(0, InStoryMarkUtils::ExtractInternetText(Story(u"none"), target, found));
    EXPECT_EQ(0, found);
    EXPECT_EQ(u"", Text(target));

    IxLayObj layObj;
    // The marked story stands second, so the layout object variant has to search for it and cannot
    // just take the first.
    Of(layObj).stories = {Story(u"x"), source};
    ASSERT_EQ(0, InStoryMarkUtils::ExtractInternetTextOfLayObj(layObj, target, found));
    EXPECT_EQ(1, found);
    EXPECT_EQ(u"WEB", Text(target));
}

TEST_F(InStoryMarkUtilsTest, ReplacesAWholeInternetStoryByTheUnmarkedSource) {
    IxStory target = Story(u"old text");
    // The mark covers all eight characters of the target. In this case the text is replaced as a
    // whole and no mark remains, neither the target's nor the one the source brings along.
    MarkInternet(target, 0, 8);
    IxStory source = Story(u"new");
    MarkInternet(source, 0, 3);
    int32_t replaced = 0;
    ASSERT_EQ(0, InStoryMarkUtils::ReplaceInternetText(source, target, replaced));
    EXPECT_EQ(1, replaced);
    EXPECT_EQ(u"new", Text(target));
    EXPECT_EQ(-1, InternetRange(target).start);
}

TEST_F(InStoryMarkUtilsTest, ReplacesAnInternetRangeInTheMiddleAndKeepsItMarked) {
    IxStory target = Story(u"Intro OLD outro");
    // Text before and after the mark must survive. The source has no mark, so the one found
    // afterwards stands for the target's own range: it still starts at 6 and its length goes from
    // 3 to the 5 characters of "fresh".
    MarkInternet(target, 6, 3);
    int32_t replaced = 0;
    ASSERT_EQ(0, InStoryMarkUtils::ReplaceInternetText(Story(u"fresh"), target, replaced));
    EXPECT_EQ(1, replaced);
    EXPECT_EQ(u"Intro fresh outro", Text(target));
    const Found range = InternetRange(target);
    EXPECT_EQ(6, range.start);
    EXPECT_EQ(5, range.length);

    // An empty source leaves no range to mark, so no mark of no characters is made.
    IxStory middle = Story(u"ab OLD cd");
    MarkInternet(middle, 3, 3);
    // Removing the range counts as a replacement, so replaced is 1. The two spaces that stood
    // around OLD now meet in the result.
    ASSERT_EQ(0, InStoryMarkUtils::ReplaceInternetText(IxStory(), middle, replaced));
    EXPECT_EQ(1, replaced);
    EXPECT_EQ(u"ab  cd", Text(middle));
    EXPECT_EQ(-1, InternetRange(middle).start);

    // A target without internet text is left alone.
    IxStory plain = Story(u"plain");
    // replaced is still 1 from the call before, so the 0 below must come from this one.
    ASSERT_EQ(0, InStoryMarkUtils::ReplaceInternetText(Story(u"x"), plain, replaced));
    EXPECT_EQ(0, replaced);
    EXPECT_EQ(u"plain", Text(plain));
}

TEST_F(InStoryMarkUtilsTest, ReplacesInTheLayoutObjectAndWritesTheStoryBack) {
    IxStory marked = Story(u"a OLD b");
    MarkInternet(marked, 2, 3);
    IxLayObj layObj;
    Of(layObj).stories = {Story(u"first"), marked};
    int32_t replaced = 0;
    // The double hands out copies, so the new text can be seen in stories[1] only if the changed
    // story was written back under its own index.
    ASSERT_EQ(0, InStoryMarkUtils::ReplaceInternetTextOfLayObj(Story(u"NEW"), layObj, replaced));
    EXPECT_EQ(1, replaced);
    EXPECT_EQ(u"a NEW b", Text(Of(layObj).stories[1]));
    EXPECT_EQ(u"first", Text(Of(layObj).stories[0]));
}

TEST_F(InStoryMarkUtilsTest, FillsTheFirstHashPlaceholderOfTheRunningText) {
    IxStory story = Story(u"Price: ## now");
    // "Price: " takes seven characters, so the mark covers just the two hash signs.
    PlhMark hash('#', 'a');
    ASSERT_EQ(0, story.SetMark(7, 2, hash));
    IxLayObj layObj;
    Of(layObj).stories = {Story(u"no placeholder"), story};
    int32_t done = 0;
    // The first story has no placeholder and is passed over; the search goes on to the second. The
    // source is unmarked, so the internet mark found on the inserted text is one that the fill has
    // set.
    ASSERT_EQ(0, InStoryMarkUtils::FillHashPlaceholders(Story(u"web"), layObj, done));
    EXPECT_EQ(1, done);
    const IxStory &filled = Of(layObj).stories[1];
    EXPECT_EQ(u"Price: web now", Text(filled));
    // The placeholder is gone and the inserted text is internet text.
    PlhMark left;
    int32_t s = 0;
    int32_t l = 0;
    EXPECT_FALSE(filled.FindNextMark(0, s, l, left));
    const Found range = InternetRange(filled);
    EXPECT_EQ(7, range.start);
    EXPECT_EQ(3, range.length);
}

TEST_F(InStoryMarkUtilsTest, InsideAnInternetRangeTheFilledTextGetsNoMarkOfItsOwn) {
    IxStory story = Story(u"web: ## end");
    // The range covers all eleven characters, with the placeholder at 5 and 6 lying inside it. The
    // source has an internet mark too, which must not end up as a second range within the first.
    MarkInternet(story, 0, 11);
    PlhMark hash('#', 'a');
    ASSERT_EQ(0, story.SetMark(5, 2, hash));
    IxLayObj layObj;
    Of(layObj).stories = {story};
    IxStory source = Story(u"xyz");
    MarkInternet(source, 0, 3);
    int32_t done = 0;
    ASSERT_EQ(0, InStoryMarkUtils::FillHashPlaceholders(source, layObj, done));
    EXPECT_EQ(1, done);
    EXPECT_EQ(u"web: xyz end", Text(Of(layObj).stories[0]));
    // Only the enclosing range remains; it grew by the inserted text.
    const Found range = InternetRange(Of(layObj).stories[0]);
    EXPECT_EQ(0, range.start);
    IxStory rest(Of(layObj).stories[0]);
    InternetMark mark;
    int32_t s = 0;
    int32_t l = 0;
    // The search starts right behind the first range. Had the inserted text kept or received a
    // mark of its own that split the range, another one would turn up here.
    EXPECT_FALSE(rest.FindNextMark(range.start + range.length, s, l, mark));
}

TEST_F(InStoryMarkUtilsTest, FillsAHashPlaceholderInATableCell) {
    IxTabObj table;
    ASSERT_EQ(0, table.Create(2, 2, 0.0, 0.0));
    // The story is built from the inside out: the cell gets its mark, goes into the table, the
    // table into the story, and the story into the double, which stores a copy.
    IxStory cell = Story(u"#");
    PlhMark hash('#', 'a');
    ASSERT_EQ(0, cell.SetMark(0, 1, hash));
    ASSERT_EQ(0, table.SetCellStory(0, 1, cell));
    IxStory story = Story(u"text ");
    ASSERT_EQ(0, story.AppendTable(table));
    IxLayObj layObj;
    Of(layObj).stories = {story};

    int32_t done = 0;
    ASSERT_EQ(0, InStoryMarkUtils::FillHashPlaceholders(Story(u"filled"), layObj, done));
    EXPECT_EQ(1, done);
    IxTabObj back;
    // Read from the stored story and not from the local one, so the filled cell must have gone
    // back through the table and the story into the layout object.
    ASSERT_EQ(0, Of(layObj).stories[0].GetInlineTable(0, back));
    IxStory backCell;
    ASSERT_EQ(0, back.GetCellStory(0, 1, backCell));
    EXPECT_EQ(u"filled", Text(backCell));

    // Nothing left to fill: nothing changes and done is 0.
    const int32_t writes = Of(layObj).writes;
    // done is still 1 from the first call and must be set to 0. The unchanged write count shows
    // that no story is written back when nothing was filled.
    ASSERT_EQ(0, InStoryMarkUtils::FillHashPlaceholders(Story(u"again"), layObj, done));
    EXPECT_EQ(0, done);
    EXPECT_EQ(writes, Of(layObj).writes);
}

// Inputs and expected results of one call. For the three keys -1 means that no placeholder gave
// one, and -2 that it comes from a context placeholder, type '1' or '2', which names no key
// itself.
struct CollectCase {
    const char *name;
    std::vector<PlhMark> marks;
    int32_t noContext;
    int32_t rc;
    int32_t article;
    int32_t element;
    int32_t price;
};

TEST_F(InStoryMarkUtilsTest, CollectsTheOneArticleElementAndPrice) {
    // Only one article, element and price may occur. A second, different one returns 0xC0002,
    // 0xC0004 or 0xC0005, and the key found first stays in the output. A context article counts as
    // different from a keyed one: '1' gives -2, then '3' with 5 is refused. With noContext set,
    // '1' is skipped and the result is 5.
    const std::vector<CollectCase> cases = {
        {"article and price", {Plh('3', 5), Plh('4', 5, 2)}, 0, 0, 5, -1, 2},
        {"second article", {Plh('3', 5), Plh('4', 5, 2), Plh('3', 6)}, 0, 0xC0002, 5, -1, 2},
        {"context against key", {Plh('1'), Plh('3', 5)}, 0, 0xC0002, -2, -1, -1},
        {"no context", {Plh('1'), Plh('3', 5)}, 1, 0, 5, -1, -1},
        {"elements", {Plh('+', 0, 0, 7), Plh('-', 0, 0, 7)}, 0, 0, -1, 7, -1},
        {"second element", {Plh('+', 0, 0, 7), Plh('-', 0, 0, 8)}, 0, 0xC0004, -1, 7, -1},
        {"context price", {Plh('2')}, 0, 0, -2, -1, -2},
        {"second price", {Plh('4', 5, 2), Plh('4', 5, 3)}, 0, 0xC0005, 5, -1, 2},
        {"others ignored", {Plh('#'), Plh('T')}, 0, 0, -1, -1, -1},
    };
    for (const CollectCase &c : cases) {
        const IxStory story = PlaceholderStory(c.marks);
        // No case expects 0, so a key that the call does not write makes the check fail.
        int32_t article = 0;
        int32_t element = 0;
        int32_t price = 0;
        EXPECT_EQ(c.rc, InStoryMarkUtils::CollectPlaceholderKeys(story, c.noContext, &article, &element, &price))
            << c.name;
        EXPECT_EQ(c.article, article) << c.name;
        EXPECT_EQ(c.element, element) << c.name;
        EXPECT_EQ(c.price, price) << c.name;
    }
}

TEST_F(InStoryMarkUtilsTest, TypeTwoCountsOnlyWhenArticleAndPriceAreAskedFor) {
    const IxStory story = PlaceholderStory({Plh('2'), Plh('4', 5, 2)});
    int32_t article = 0;
    int32_t price = 0;
    // Type '2' gives -2 for both keys and type '4' then brings article 5 and price 2. Both differ,
    // and the price code is the one returned. A null pointer stands for a key that is not asked
    // for.
    EXPECT_EQ(0xC0005, InStoryMarkUtils::CollectPlaceholderKeys(story, 0, &article, nullptr, &price));
    // Without the article, type '2' is passed over and the price of type '4' is the only one left.
    EXPECT_EQ(0, InStoryMarkUtils::CollectPlaceholderKeys(story, 0, nullptr, nullptr, &price));
    EXPECT_EQ(2, price);
}

TEST_F(InStoryMarkUtilsTest, RetargetsPlaceholdersToTheNewKeys) {
    IxStory story = PlaceholderStory({Plh('2'), Plh('+', 0, 0, 3), Plh('A'), Plh('L')});
    // The new keys are article 9, group 4 and price 1. Context types turn into their keyed forms,
    // '2' into '4', 'A' into 'B' and 'L' into 'l', while '+' keeps its type and only takes the new
    // group.
    ASSERT_EQ(0, InStoryMarkUtils::RetargetPlaceholders(story, 0, 9, 4, 1));
    const PlhMark two = PlhAt(story, 0);
    EXPECT_EQ('4', two.plhtype);
    EXPECT_EQ(9, two.artkeyi);
    EXPECT_EQ(1, two.prsnums);
    EXPECT_EQ(4, PlhAt(story, 2).progrp);
    EXPECT_EQ('B', PlhAt(story, 4).plhtype);
    EXPECT_EQ(9, PlhAt(story, 4).artkeyi);
    EXPECT_EQ('l', PlhAt(story, 6).plhtype);

    // Without context the context placeholders stay as they are; keyed ones take the article.
    IxStory keyed = PlaceholderStory({Plh('1'), Plh('9', 3)});
    // The 1 switches context off, so '1' and the keyed '9' may stand in one story. The same pair
    // is refused further down when context counts.
    ASSERT_EQ(0, InStoryMarkUtils::RetargetPlaceholders(keyed, 1, 9, -1, -1));
    EXPECT_EQ('1', PlhAt(keyed, 0).plhtype);
    EXPECT_EQ(9, PlhAt(keyed, 2).artkeyi);

    // With context a keyed placeholder beside a context one names two articles.
    EXPECT_EQ(0xC0002, InStoryMarkUtils::RetargetPlaceholders(keyed, 0, 9, -1, -1));

    // -1 leaves a key alone; a type-4 placeholder without a new price is an article one.
    IxStory priced = PlaceholderStory({Plh('4', 5, 2)});
    // Only the article is given: 5 becomes 8 and the price stays 2.
    ASSERT_EQ(0, InStoryMarkUtils::RetargetPlaceholders(priced, 0, 8, -1, -1));
    EXPECT_EQ(8, PlhAt(priced, 0).artkeyi);
    EXPECT_EQ(2, PlhAt(priced, 0).prsnums);

    // Placeholders of two articles are refused.
    IxStory mixed = PlaceholderStory({Plh('3', 5), Plh('3', 6)});
    // One new article cannot stand for both 5 and 6, so the call returns the same code as
    // collecting two articles does.
    EXPECT_EQ(0xC0002, InStoryMarkUtils::RetargetPlaceholders(mixed, 0, 9, -1, -1));
}

TEST_F(InStoryMarkUtilsTest, RemapsArticleKeysThroughTheMap) {
    // Four placeholders, but only 5 and 6 have an entry in the map. Type '1' carries no article
    // key and 7 is not in the map, so both stay as they are and count is 2.
    IxStory story = PlaceholderStory({Plh('3', 5), Plh('4', 6, 1), Plh('1'), Plh('l', 7)});
    ZTKeyValueMap map;
    ASSERT_EQ(0, map.Set(5, 50));
    ASSERT_EQ(0, map.Set(6, 60));
    int32_t count = 0;
    ASSERT_EQ(0, InStoryMarkUtils::RemapPlaceholderArticles(map, story, count));
    EXPECT_EQ(2, count);
    EXPECT_EQ(50, PlhAt(story, 0).artkeyi);
    EXPECT_EQ(60, PlhAt(story, 2).artkeyi);
    EXPECT_EQ(7, PlhAt(story, 6).artkeyi);
}

} // namespace in_story_mark_utils_test
