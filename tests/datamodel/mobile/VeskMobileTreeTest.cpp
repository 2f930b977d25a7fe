// The trees of the mobile publication's model: what Clear, CopyFrom and CopyColumns keep and
// replace, the deep copies, copies that run out of memory, and the key comparison across the
// classes of one table.
#include "datamodel/mobile/VeskMobileModel.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk_mobile_tree_test {

// Narrows through the merged code page, so that expectations can be written as plain char
// literals.
std::string A(const ZTWString &text) {
    return testsupport::Narrow(text, ZTCodePageMerged);
}

// The cast is unchecked: T must be the class really stored at i, and i must be below the list's
// count. The reference points into the list and ends with its node.
template <class T> T &At(const ZTObjArr &list, int32_t i) {
    return *static_cast<T *>(list.GetAt(i));
}

// An ASSERT can stand only in a function returning void, which is why value-returning helpers such
// as FullDescriptor add through here. A failure ends AddTo alone; the caller goes on.
template <class T> void AddTo(ZTObjArr &list, T *node) {
    ASSERT_EQ(list.AddOwned(node), 0);
}

// Gives the points as a vector, so that one comparison checks count, order and repeated values
// together.
std::vector<int32_t> Points(const ZTKeyArr &points) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < points.GetCount(); ++i)
        out.push_back(points.GetAt(i));
    return out;
}

// The caller owns the returned section, and the section owns its pages. EXPECT is used because the
// function returns a value.
VeskMobileSection *Section(int32_t key, int16_t order, std::initializer_list<int32_t> pages) {
    auto *s = new VeskMobileSection;
    s->strkeyi = key;
    s->strnums = order;
    s->strbezc = ZTWString(u"Section");
    for (int32_t page : pages) {
        auto *p = new VeskMobilePage;
        p->dvfkeyi = page;
        EXPECT_EQ(s->pages.AddOwned(p), 0);
    }
    return s;
}

// A descriptor with every kind of member filled.
std::unique_ptr<VeskMobileDescriptor> FullDescriptor() {
    auto d = std::make_unique<VeskMobileDescriptor>();
    d->katkeyi = 40;
    d->katbezc = ZTWString(u"Autumn");
    // The year counts from 1900 and the month from 0, so this is 1 October 2024, 08:00.
    EXPECT_EQ(d->katexpd.SetFromTm(124, 9, 1, 8, 0, 0), 0);
    d->background._aColor = ZTWString(u"#ffffff");
    d->background._nAlpha = 80;
    d->font._aName = ZTWString(u"Serif");
    d->font._nSize = 11;
    d->font._aColor = ZTWString(u"#000000");
    d->font._nAlpha = 100;
    auto *p = new VeskMobileProperty;
    p->name = ZTWString(u"orientation");
    p->value = ZTWString(u"both");
    AddTo(d->properties, p);
    auto *v = new VeskMobileVariant;
    v->kvtkeyi = 3;
    AddTo(d->variants, v);
    // The list order deliberately disagrees with strnums: key 7 has 2 and comes first, key 8 has 1
    // and comes second. A copy that sorted its sections would therefore show.
    AddTo(d->sections, Section(7, 2, {70, 71}));
    AddTo(d->sections, Section(8, 1, {80}));
    auto *e = new VeskMobileElement;
    e->prokeyi = 500;
    e->prokvtkeyi = 3;
    auto *art = new VeskMobileArticle;
    // The deep copy test expects nUID 502 from this id text.
    art->ParseId(ZTString("5-7-2"));
    AddTo(e->articles, art);
    AddTo(d->elements, e);
    return d;
}

TEST(VeskMobileTreeTest, CopyFromMakesADeepCopyInTheSourcesOrder) {
    auto source = FullDescriptor();
    VeskMobileDescriptor copy;
    ASSERT_EQ(copy.CopyFrom(*source), 0);
    EXPECT_EQ(copy.katkeyi, 40);
    EXPECT_EQ(copy.katexpd.Compare(source->katexpd), 0);
    EXPECT_EQ(A(copy.background._aColor), "#ffffff");
    EXPECT_EQ(copy.background._nAlpha, 80);
    EXPECT_EQ(A(copy.font._aName), "Serif");
    EXPECT_EQ(copy.font._nSize, 11);
    EXPECT_EQ(A(copy.font._aColor), "#000000");
    EXPECT_EQ(copy.font._nAlpha, 100);
    // The counts are asserted, not just expected, because At would otherwise read past the end of
    // a short list.
    ASSERT_EQ(copy.properties.GetCount(), 1);
    ASSERT_EQ(copy.variants.GetCount(), 1);
    ASSERT_EQ(copy.sections.GetCount(), 2);
    EXPECT_EQ(At<VeskMobileSection>(copy.sections, 0).strkeyi, 7);
    EXPECT_EQ(At<VeskMobileSection>(copy.sections, 1).strkeyi, 8);
    ASSERT_EQ(At<VeskMobileSection>(copy.sections, 0).pages.GetCount(), 2);
    EXPECT_EQ(At<VeskMobilePage>(At<VeskMobileSection>(copy.sections, 0).pages, 1).dvfkeyi, 71);
    ASSERT_EQ(copy.elements.GetCount(), 1);
    // Reaches from the descriptor through its element to the article, so the nested list must have
    // been copied as well.
    EXPECT_EQ(At<VeskMobileArticle>(At<VeskMobileElement>(copy.elements, 0).articles, 0).nUID, 502);
    // The copy owns its own nodes: the source's tree can go.
    EXPECT_NE(copy.sections.GetAt(0), source->sections.GetAt(0));
    source.reset();
    // The pointer check above covers just the first section. Reading page 80 after the source is
    // gone also shows that the nodes further down are not shared.
    EXPECT_EQ(At<VeskMobilePage>(At<VeskMobileSection>(copy.sections, 1).pages, 0).dvfkeyi, 80);

    // Copying onto itself changes nothing.
    ASSERT_EQ(copy.CopyFrom(copy), 0);
    // A CopyFrom that emptied its target before reading the source would have lost the sections
    // and the font name here.
    EXPECT_EQ(copy.sections.GetCount(), 2);
    EXPECT_EQ(A(copy.font._aName), "Serif");
}

TEST(VeskMobileTreeTest, CopyColumnsKeepsMembersAndListsWhereCopyFromReplacesThem) {
    // Sets just the key and the name. Everything else stays at its default, which shows what each
    // kind of copy does with blank values.
    VeskMobileDescriptor fresh;
    fresh.katkeyi = 40;
    fresh.katbezc = ZTWString(u"Autumn 2");

    auto kept = FullDescriptor();
    ASSERT_EQ(kept->CopyColumns(fresh), 0);
    EXPECT_EQ(A(kept->katbezc), "Autumn 2");
    // The date is a column, so the null in fresh replaces the old value; a blank column is copied
    // like a filled one.
    EXPECT_TRUE(kept->katexpd.IsNullDateTime());
    EXPECT_EQ(kept->sections.GetCount(), 2);
    EXPECT_EQ(kept->variants.GetCount(), 1);
    // Background and font are member objects rather than columns, so they keep their values just
    // as the lists do.
    EXPECT_EQ(A(kept->background._aColor), "#ffffff");
    EXPECT_EQ(A(kept->font._aName), "Serif");

    // Starts from a second full tree, so that whatever is blank afterwards was blanked by
    // CopyFrom.
    auto replaced = FullDescriptor();
    ASSERT_EQ(replaced->CopyFrom(fresh), 0);
    EXPECT_EQ(replaced->sections.GetCount(), 0);
    EXPECT_EQ(replaced->elements.GetCount(), 0);
    EXPECT_EQ(A(replaced->background._aColor), "");
    EXPECT_EQ(A(replaced->font._aName), "");
    EXPECT_EQ(replaced->font._nSize, 0);

    // The same rule one level down: the name and the order number, 2 to 5, come from the header,
    // while the header's empty page list leaves the one page in place.
    std::unique_ptr<VeskMobileSection> section(Section(7, 2, {70}));
    VeskMobileSection header;
    header.strkeyi = 7;
    header.strbezc = ZTWString(u"Renamed");
    header.strnums = 5;
    ASSERT_EQ(section->CopyColumns(header), 0);
    EXPECT_EQ(A(section->strbezc), "Renamed");
    EXPECT_EQ(section->strnums, 5);
    EXPECT_EQ(section->pages.GetCount(), 1);
}

TEST(VeskMobileTreeTest, ClearEmptiesListsAndMembersButASectionKeepsItsPages) {
    auto d = FullDescriptor();
    d->Clear();
    EXPECT_EQ(d->katkeyi, 0);
    EXPECT_TRUE(d->katexpd.IsNullDateTime());
    // Counts are not negative, so a sum of 0 means that all four lists are empty.
    EXPECT_EQ(d->properties.GetCount() + d->variants.GetCount() + d->sections.GetCount() + d->elements.GetCount(), 0);
    EXPECT_EQ(A(d->background._aColor), "");
    EXPECT_EQ(d->background._nAlpha, 0);
    EXPECT_EQ(A(d->font._aName), "");
    EXPECT_EQ(d->font._nSize, 0);
    EXPECT_EQ(A(d->font._aColor), "");
    EXPECT_EQ(d->font._nAlpha, 0);

    // Clear on a section resets its columns but leaves both child lists alone. Code that reuses a
    // section object must empty pages and assets itself.
    std::unique_ptr<VeskMobileSection> section(Section(7, 2, {70, 71}));
    AddTo(section->assets, new VeskMobileAsset);
    section->Clear();
    EXPECT_EQ(section->strkeyi, 0);
    EXPECT_EQ(A(section->strbezc), "");
    EXPECT_EQ(section->strnums, 0);
    EXPECT_EQ(section->pages.GetCount(), 2);
    EXPECT_EQ(section->assets.GetCount(), 1);

    // A pinboard page behaves differently from a section: Clear also resets its embedded asset and
    // empties its coords.
    VeskMobilePinboardPage page;
    page.nID = 2;
    page.asset.nUID = 9;
    page.asset.bldfilc = ZTWString(u"board.jpg");
    AddTo(page.coords, new VeskMobilePinboardCoords);
    page.Clear();
    EXPECT_EQ(page.asset.nUID, 0);
    EXPECT_EQ(A(page.asset.bldfilc), "");
    EXPECT_EQ(page.coords.GetCount(), 0);

    // The points of page coords go with Clear too.
    VeskMobilePageCoords coords;
    ASSERT_EQ(coords.points.Add(1), 0);
    ASSERT_EQ(coords.points.Add(2), 0);
    coords.Clear();
    EXPECT_EQ(coords.points.GetCount(), 0);
}

TEST(VeskMobileTreeTest, PointsKeepTheOrderTheyWereAddedInAndCopyWithTheirNode) {
    VeskMobilePinboardCoords coords;
    coords._nLovKey = 4;
    // The values are unsorted and 10 occurs twice, so an array that sorted its keys or dropped
    // duplicates would fail the comparison.
    for (int32_t v : {30, 10, 20, 10})
        ASSERT_EQ(coords.points.Add(v), 0);
    VeskMobilePinboardCoords copy;
    ASSERT_EQ(copy.CopyFrom(coords), 0);
    EXPECT_EQ(Points(copy.points), (std::vector<int32_t>{30, 10, 20, 10}));
    EXPECT_EQ(copy._nLovKey, 4);
    // Adding to the copy must leave the source at 4 points, which shows that the two arrays do not
    // share storage.
    ASSERT_EQ(copy.points.Add(5), 0);
    EXPECT_EQ(Points(copy.points), (std::vector<int32_t>{30, 10, 20, 10, 5}));
    EXPECT_EQ(coords.points.GetCount(), 4);
}

// The equality and ordering of records look at the columns only.
TEST(VeskMobileTreeTest, EqualityAndOrderLeaveListsAndMembersOut) {
    auto a = FullDescriptor();
    auto b = FullDescriptor();
    // Makes b differ from a in a list and in a member object, while the columns stay the same.
    b->sections.Reset(0);
    b->font._nSize = 30;
    EXPECT_TRUE(a->IsEqual(static_cast<const ZTObject &>(*b)));
    EXPECT_EQ(a->Compare(*b), 0);
    // One differing column is enough: 40 against 41 makes them unequal and puts a before b.
    b->katkeyi = 41;
    EXPECT_FALSE(a->IsEqual(static_cast<const ZTObject &>(*b)));
    EXPECT_LT(a->Compare(*b), 0);
    // A media entry with equal columns is still another class.
    VeskMobileMedia media;
    VeskMobileDescriptor descriptor;
    EXPECT_FALSE(media.IsEqual(static_cast<const ZTObject &>(descriptor)));
    EXPECT_LT(media.Compare(descriptor), 0);
}

TEST(VeskMobileTreeTest, KeysCompareAcrossClassesOfOneTableAndKeyCount) {
    const ZTDataSetKeyComparator byKey;
    VeskMobileMedia media;
    media.katkeyi = 40;
    // The descriptor's name stays blank. The result must still be 0, because the key alone is
    // compared when the table has one.
    media.katbezc = ZTWString(u"Shown");
    VeskMobileDescriptor descriptor;
    descriptor.katkeyi = 40;
    EXPECT_EQ(byKey.Compare(&media, &descriptor), 0);
    descriptor.katkeyi = 41;
    EXPECT_NE(byKey.Compare(&media, &descriptor), 0);

    // Both carry prokeyi 500, yet they must not match: an equal number in that column is not
    // enough across these two classes.
    VeskMobileElement element;
    element.prokeyi = 500;
    VeskMobilePageCoords coords;
    coords.prokeyi = 500;
    EXPECT_NE(byKey.Compare(&element, &coords), 0);

    // Without a key column both columns are compared.
    VeskMobileProperty p, q;
    p.name = q.name = ZTWString(u"size");
    p.value = ZTWString(u"1");
    q.value = ZTWString(u"2");
    EXPECT_NE(byKey.Compare(&p, &q), 0);
    q.value = p.value;
    EXPECT_EQ(byKey.Compare(&p, &q), 0);

    // The merge finds a descriptor's entry in a list of media entries by its key.
    ZTObjArr medias;
    ASSERT_EQ(medias.Add(media), 0);
    // Puts the key back to 40 after the mismatch above, so that it meets the entry in the list
    // again.
    descriptor.katkeyi = 40;
    EXPECT_EQ(medias.FindWith(descriptor, &byKey), 0);
}

// A copy that runs out of memory says so: the failed list is left empty and its code returned.
TEST(VeskMobileTreeTest, ACopyThatRunsOutOfMemoryReturnsTheFailureAndLeavesTheListEmpty) {
    // The two functions capture by reference and run later, so the copy happens while allocation
    // fails and remaining sees the target as the copy left it.
    struct Case {
        const char *what;
        std::function<int32_t()> copy;
        std::function<int32_t()> remaining;
    };
    auto descriptor = FullDescriptor();
    VeskMobileDescriptor intoDescriptor;
    VeskMobileMediaList list, intoList;
    // The source needs at least one node: an empty list could be copied without allocating, and
    // nothing would fail.
    AddTo(list.medias, new VeskMobileMedia);
    VeskMobileNews news, intoNews;
    AddTo(news.pinboards, new VeskMobilePinboard);
    VeskMobilePageCoords coords, intoCoords;
    ASSERT_EQ(coords.points.Add(1), 0);
    const Case cases[] = {
        {"descriptor", [&] { return intoDescriptor.CopyFrom(*descriptor); },
         [&] { return intoDescriptor.sections.GetCount() + intoDescriptor.elements.GetCount(); }},
        {"media list", [&] { return intoList.CopyFrom(list); }, [&] { return intoList.medias.GetCount(); }},
        {"news", [&] { return intoNews.CopyFrom(news); }, [&] { return intoNews.pinboards.GetCount(); }},
        {"points", [&] { return intoCoords.CopyFrom(coords); }, [&] { return intoCoords.points.GetCount(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int32_t rc;
        {
            // With 0 the first allocation already fails. The inner block ends the shortage before
            // the expectations run, so that it covers the copy alone.
            psys::ScopedAllocFailure noMemory(0);
            rc = c.copy();
        }
        EXPECT_EQ(rc, ZTErr::ALLOCERR);
        EXPECT_EQ(c.remaining(), 0);
    }
    // The columns came over all the same.
    EXPECT_EQ(intoDescriptor.katkeyi, 40);
    // A failed CopyFrom does not leave the target as it was: columns and member objects already
    // hold the source's values. A caller must go by the returned code.
    EXPECT_EQ(A(intoDescriptor.font._aName), "Serif");
}

TEST(VeskMobileTreeTest, CloneGivesNullRatherThanAnIncompleteTree) {
    auto descriptor = FullDescriptor();
    // Clone returns a pointer and no code, so null is the sole sign of failure. The count is how
    // many allocations still succeed: 0 stops at once, while higher values let the copy get
    // further before it has to be given up.
    for (long ok : {0L, 1L, 2L, 3L}) {
        SCOPED_TRACE(ok);
        VeskMobileDescriptor *clone;
        {
            psys::ScopedAllocFailure noMemory(ok);
            clone = descriptor->Clone();
        }
        EXPECT_EQ(clone, nullptr);
    }
    // The failed attempts must not have harmed the source: with memory available again, the same
    // descriptor clones in full.
    std::unique_ptr<VeskMobileDescriptor> clone(descriptor->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->sections.GetCount(), 2);

    // A list that cannot clone a node reports it and keeps nothing half-made.
    ZTObjArr target;
    {
        // One allocation is not enough for two sections with pages, so the copy breaks off after
        // it has begun and the target must still end up empty.
        psys::ScopedAllocFailure noMemory(1);
        EXPECT_EQ(target.CopyFrom(descriptor->sections), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(target.GetCount(), 0);
}

} // namespace vesk_mobile_tree_test
