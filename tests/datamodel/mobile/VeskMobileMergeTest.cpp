// What the export's merge with the previous files relies on: the id texts the files carry, a
// variant's properties by name and the content comparisons that decide whether a node read back
// is replaced.
#include "datamodel/mobile/VeskMobileModel.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk_mobile_merge_test {

std::string A(const ZTWString &text) {
    return testsupport::Narrow(text, ZTCodePageMerged);
}

// The cast is unchecked: T must be the class of the stored object and i a valid index. The
// reference points at the list's own object, so the cases below use it to change a record in
// place.
template <class T> T &At(const ZTObjArr &list, int32_t i) {
    return *static_cast<T *>(list.GetAt(i));
}

// At most one dash is accepted, and it splits the text into two numbers. A part that is not
// entirely digits becomes 0 by itself, so "x-3" gives 0 and 3. "12-3-4" has a dash too many and
// gives 0 and 0, not its first two numbers.
TEST(VeskMobileMergeTest, TwoNumberIdTextsOfPagesAndCoordinates) {
    struct Case {
        const char *text;
        int32_t first;
        int32_t second;
    } cases[] = {{"12-3", 12, 3}, {"12", 12, 0}, {"12-3-4", 0, 0}, {"", 0, 0},
                 {"-", 0, 0},     {"x-3", 0, 3}, {"12-y", 12, 0},  {"1a", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        VeskMobilePage page;
        // Starts from 99 so that a number ParseId leaves alone is noticed: even an empty text has
        // to set both to 0.
        page.dvfkeyi = page.dokkvtkeyi = 99;
        page.ParseId(ZTString(c.text));
        EXPECT_EQ(page.dvfkeyi, c.first);
        EXPECT_EQ(page.dokkvtkeyi, c.second);
        VeskMobilePageCoords coords;
        coords.prokeyi = coords.prokvtkeyi = 99;
        coords.ParseId(ZTString(c.text));
        EXPECT_EQ(coords.prokeyi, c.first);
        EXPECT_EQ(coords.prokvtkeyi, c.second);
        VeskMobilePinboardCoords board;
        board._nProKey = board._nProKvtKey = 99;
        // These two are not part of the id text, so parsing must leave them at 5.
        board._nLovKey = board._nKatKey = 5;
        board.ParseId(ZTString(c.text));
        EXPECT_EQ(board._nProKey, c.first);
        EXPECT_EQ(board._nProKvtKey, c.second);
        EXPECT_EQ(board._nLovKey, 5);
        EXPECT_EQ(board._nKatKey, 5);
    }
}

TEST(VeskMobileMergeTest, FormattedIdTexts) {
    VeskMobilePage page;
    // A page writes its id even when both numbers are 0. The two coordinate classes below differ:
    // without a first number they give an empty text, whatever the second one is.
    EXPECT_EQ(A(page.FormatId()), "0-0");
    page.dvfkeyi = 31;
    page.dokkvtkeyi = 2;
    EXPECT_EQ(A(page.FormatId()), "31-2");

    VeskMobilePageCoords coords;
    coords.prokvtkeyi = 4;
    EXPECT_EQ(A(coords.FormatId()), "");
    coords.prokeyi = 500;
    EXPECT_EQ(A(coords.FormatId()), "500-4");

    VeskMobilePinboardCoords board;
    board._nProKvtKey = 4;
    EXPECT_EQ(A(board.FormatId()), "");
    board._nProKey = 500;
    board._nProKvtKey = 0;
    // Only the first number decides: a second number of 0 is still written out.
    EXPECT_EQ(A(board.FormatId()), "500-0");

    VeskMobileElement element;
    element.prokeyi = -7;
    element.prokvtkeyi = 2147483647;
    // The sign and the separator are the same character, and the largest int32 value is printed in
    // full.
    EXPECT_EQ(A(element.FormatId()), "-7-2147483647");

    VeskMobileArticle article;
    article.artkeyi = 12;
    article.artprsnums = 34;
    // The article's id has three parts. The middle one is 0 here, since only the outer two numbers
    // were set.
    EXPECT_EQ(A(article.FormatId()), "12-0-34");
    // The article's id text reads back to the same article.
    VeskMobileArticle back;
    back.ParseId(ZTString(A(article.FormatId()).c_str()));
    EXPECT_EQ(back.artkeyi, 12);
    EXPECT_EQ(back.artprsnums, 34);
    // Parsing sets nUID as well, here to 1234 for 12 and 34, although the source article never had
    // it set.
    EXPECT_EQ(back.nUID, 1234);
}

// The three calls leave two properties: the second call finds "colour" and replaces red with blue,
// while "Colour" differs in case and is appended.
TEST(VeskMobileMergeTest, AVariantsPropertyIsSetByItsExactName) {
    VeskMobileVariant variant;
    VeskMobileProperty p;
    p.name = ZTWString(u"colour");
    p.value = ZTWString(u"red");
    ASSERT_EQ(variant.SetProperty(p), 0);
    p.value = ZTWString(u"blue");
    ASSERT_EQ(variant.SetProperty(p), 0);
    p.name = ZTWString(u"Colour");
    ASSERT_EQ(variant.SetProperty(p), 0);
    // Has to be an ASSERT, because At would reach past the end of a shorter list.
    ASSERT_EQ(variant.properties.GetCount(), 2);
    EXPECT_EQ(A(At<VeskMobileProperty>(variant.properties, 0).value), "blue");
    EXPECT_EQ(A(At<VeskMobileProperty>(variant.properties, 1).name), "Colour");
    // The caller keeps its object: the variant holds a copy.
    EXPECT_NE(variant.properties.GetAt(1), &p);

    p.name = ZTWString(u"size");
    {
        psys::ScopedAllocFailure noMemory(0);
        // A new name needs an object of its own, so without memory the call reports the error. The
        // count checked afterwards shows that no partial entry was left behind.
        EXPECT_EQ(variant.SetProperty(p), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(variant.properties.GetCount(), 2);
    // Replacing a value needs no memory.
    p.name = ZTWString(u"colour");
    p.value = ZTWString(u"green");
    {
        psys::ScopedAllocFailure noMemory(0);
        EXPECT_EQ(variant.SetProperty(p), 0);
    }
    EXPECT_EQ(A(At<VeskMobileProperty>(variant.properties, 0).value), "green");
}

// Returns void because ASSERT_EQ leaves the function with a plain return. The asset is a local
// object, so the list has to keep a copy of it.
void AddAsset(VeskMobileMedia &media, int32_t uid, const char16_t *file) {
    VeskMobileAsset asset;
    asset.nUID = uid;
    asset.bldkeyi = uid;
    asset.bldfilc = ZTWString(file);
    ASSERT_EQ(media.assets.Add(asset), 0);
}

// Builds equal media on each call, so every case can change its own. EXPECT_EQ is used here
// because ASSERT_EQ does not compile in a function that returns a value. The end date is left
// unset, which the "valid to" case relies on.
VeskMobileMedia Media() {
    VeskMobileMedia m;
    m.katkeyi = 40;
    m.katbezc = ZTWString(u"Autumn");
    m.katinac = ZTWString(u"autumn");
    m.kattxtc = ZTWString(u"Line one\nline two");
    EXPECT_EQ(m.katexpd.SetFromTm(124, 9, 1, 8, 0, 0), 0);
    EXPECT_EQ(m.katvfrd.SetFromTm(124, 9, 1, 0, 0, 0), 0);
    AddAsset(m, 1, u"cover.jpg");
    AddAsset(m, 2, u"thumb.jpg");
    return m;
}

// All columns count, down to a trailing space, a different line break or one second in a date.
// Assets are compared only by their number: their file name and their order do not matter, but the
// set of numbers has to match.
TEST(VeskMobileMergeTest, MediaEntriesAreTheSameByColumnsAndAssetKeys) {
    struct Case {
        const char *what;
        std::function<void(VeskMobileMedia &)> change;
        bool same;
    } cases[] = {
        {"unchanged", [](VeskMobileMedia &) {}, true},
        {"assets with other files",
         [](VeskMobileMedia &m) { At<VeskMobileAsset>(m.assets, 0).bldfilc = ZTWString(u"new.jpg"); }, true},
        {"assets in another order", [](VeskMobileMedia &m) { m.assets.Reverse(); }, true},
        {"name", [](VeskMobileMedia &m) { m.katbezc = ZTWString(u"autumn"); }, false},
        {"import name", [](VeskMobileMedia &m) { m.katinac = ZTWString(u"autumn "); }, false},
        {"details text", [](VeskMobileMedia &m) { m.kattxtc = ZTWString(u"Line one\rline two"); }, false},
        {"export date", [](VeskMobileMedia &m) { m.katexpd.AddDaysSeconds(0, 1); }, false},
        {"valid from", [](VeskMobileMedia &m) { m.katvfrd.SetNull(); }, false},
        {"valid to", [](VeskMobileMedia &m) { m.katvtod.AddDaysSeconds(1, 0); }, false},
        {"key", [](VeskMobileMedia &m) { m.katkeyi = 41; }, false},
        {"one asset more", [](VeskMobileMedia &m) { AddAsset(m, 3, u"x.jpg"); }, false},
        {"another asset", [](VeskMobileMedia &m) { At<VeskMobileAsset>(m.assets, 1).nUID = 3; }, false},
        // Equal counts do not hide a changed set: [1, 1] is not [1, 2].
        {"an asset twice", [](VeskMobileMedia &m) { At<VeskMobileAsset>(m.assets, 1).nUID = 1; }, false},
    };
    const VeskMobileMedia base = Media();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VeskMobileMedia other = Media();
        c.change(other);
        EXPECT_EQ(base.IsSame(other), c.same);
        // Asks in both directions, because a one-way search can miss a difference: each entry of
        // [1, 1] is found in [1, 2], but the 2 is not found in [1, 1].
        EXPECT_EQ(other.IsSame(base), c.same);
        EXPECT_EQ(base.IsDifferent(other), !c.same);
    }
}

// The new level takes over the sub-levels passed in, so nested calls build a tree from the inside
// out and deleting the root frees all of it. The caller owns the returned level.
VeskMobileShopLevel *Level(int32_t key, const char16_t *name, std::initializer_list<VeskMobileShopLevel *> subs) {
    auto *level = new VeskMobileShopLevel;
    level->shokeyi = key;
    level->shobezc = ZTWString(name);
    for (VeskMobileShopLevel *sub : subs)
        EXPECT_EQ(level->levels.AddOwned(sub), 0);
    return level;
}

// The tree is Home (1) with Garden (2) and Kitchen (3) below it, and Tools (4) below Garden. Only
// the root needs an owner.
std::unique_ptr<VeskMobileShopLevel> Shop() {
    return std::unique_ptr<VeskMobileShopLevel>(
        Level(1, u"Home", {Level(2, u"Garden", {Level(4, u"Tools", {})}), Level(3, u"Kitchen", {})}));
}

// Each level compares its own columns and then its sub-levels, matched without regard to order. A
// change at any depth therefore makes the roots differ.
TEST(VeskMobileMergeTest, ShopLevelsAreTheSameDownTheWholeTree) {
    struct Case {
        const char *what;
        std::function<void(VeskMobileShopLevel &)> change;
        bool same;
    } cases[] = {
        {"unchanged", [](VeskMobileShopLevel &) {}, true},
        {"sub-levels in another order", [](VeskMobileShopLevel &l) { l.levels.Reverse(); }, true},
        {"linked element", [](VeskMobileShopLevel &l) { l.shoprokeyi = 9; }, false},
        {"a name deep down",
         [](VeskMobileShopLevel &l) {
             // Index 0 twice leads from Home to Garden to Tools, two levels below the compared
             // root.
             At<VeskMobileShopLevel>(At<VeskMobileShopLevel>(l.levels, 0).levels, 0).shobezc = ZTWString(u"tools");
         },
         false},
        {"a sub-level less", [](VeskMobileShopLevel &l) { l.levels.DeleteAt(1); }, false},
        {"a sub-level with another key",
         [](VeskMobileShopLevel &l) { At<VeskMobileShopLevel>(l.levels, 1).shokeyi = 5; }, false},
        {"a sub-level twice",
         [](VeskMobileShopLevel &l) {
             // Replaces Kitchen by a second Garden. The number of sub-levels stays at two, so a
             // comparison of counts would miss it; Kitchen of the other tree finds no partner.
             l.levels.DeleteAt(1);
             ASSERT_EQ(l.levels.AddOwned(Level(2, u"Garden", {Level(4, u"Tools", {})})), 0);
         },
         false},
    };
    const auto base = Shop();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto other = Shop();
        c.change(*other);
        EXPECT_EQ(base->IsSame(*other), c.same);
        EXPECT_EQ(other->IsSame(*base), c.same);
        EXPECT_EQ(base->IsDifferent(*other), !c.same);
    }
}

// The caller owns the returned area. The points are plain numbers stored in the order given, so
// one changed number or one more at the end makes two areas differ.
VeskMobilePinboardCoords *Area(int32_t pro, std::initializer_list<int32_t> points, int32_t lov = 0) {
    auto *area = new VeskMobilePinboardCoords;
    area->_nLovKey = lov;
    area->_nKatKey = 40;
    area->_nProKey = pro;
    area->_nProKvtKey = 3;
    area->_aShopName = ZTWString(u"Home/Garden");
    for (int32_t p : points)
        EXPECT_EQ(area->points.Add(p), 0);
    return area;
}

// Builds a page with one image and two areas, 500 and 501. The page takes over both areas, so they
// are deleted with it.
std::unique_ptr<VeskMobilePinboardPage> Board() {
    auto page = std::make_unique<VeskMobilePinboardPage>();
    page->nID = 1;
    page->asset.nUID = 8;
    page->asset.bldkeyi = 8;
    page->asset.bldfilc = ZTWString(u"board.jpg");
    EXPECT_EQ(page->coords.AddOwned(Area(500, {0, 0, 10, 10})), 0);
    EXPECT_EQ(page->coords.AddOwned(Area(501, {10, 0, 20, 10})), 0);
    return page;
}

// Unlike the assets of a media entry, the image of a page is compared with its file name and
// flags. Areas are matched in any order by element, shop path and points, while _nLovKey is
// ignored, so a page with other area keys still counts as unchanged.
TEST(VeskMobileMergeTest, PinboardPagesAreTheSameByImageAndAreas) {
    struct Case {
        const char *what;
        std::function<void(VeskMobilePinboardPage &)> change;
        bool same;
    } cases[] = {
        {"unchanged", [](VeskMobilePinboardPage &) {}, true},
        {"areas in another order", [](VeskMobilePinboardPage &p) { p.coords.Reverse(); }, true},
        {"the export's own area key",
         [](VeskMobilePinboardPage &p) { At<VeskMobilePinboardCoords>(p.coords, 0)._nLovKey = 77; }, true},
        {"image file", [](VeskMobilePinboardPage &p) { p.asset.bldfilc = ZTWString(u"Board.jpg"); }, false},
        {"thumbnail flag", [](VeskMobilePinboardPage &p) { p.asset.bThumbnail = 1; }, false},
        {"background flag", [](VeskMobilePinboardPage &p) { p.asset.bBackground = 1; }, false},
        {"image number", [](VeskMobilePinboardPage &p) { p.asset.nUID = 9; }, false},
        {"page id", [](VeskMobilePinboardPage &p) { p.nID = 2; }, false},
        {"an area without counterpart",
         [](VeskMobilePinboardPage &p) { At<VeskMobilePinboardCoords>(p.coords, 1)._nProKey = 502; }, false},
        {"an area's shop path",
         [](VeskMobilePinboardPage &p) { At<VeskMobilePinboardCoords>(p.coords, 1)._aShopName = ZTWString(u"Home"); },
         false},
        {"moved points",
         [](VeskMobilePinboardPage &p) { At<VeskMobilePinboardCoords>(p.coords, 0).points.SetAt(2, 11); }, false},
        {"a point more",
         [](VeskMobilePinboardPage &p) { ASSERT_EQ(At<VeskMobilePinboardCoords>(p.coords, 0).points.Add(1), 0); },
         false},
        {"an area less", [](VeskMobilePinboardPage &p) { p.coords.DeleteAt(0); }, false},
        {"one area twice",
         [](VeskMobilePinboardPage &p) {
             // Drops area 501 and adds a second, identical 500. There are still two areas, but 501
             // of the other page has no partner left.
             p.coords.DeleteAt(1);
             ASSERT_EQ(p.coords.AddOwned(Area(500, {0, 0, 10, 10})), 0);
         },
         false},
    };
    const auto base = Board();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto other = Board();
        c.change(*other);
        EXPECT_EQ(base->IsSame(*other), c.same);
        EXPECT_EQ(other->IsSame(*base), c.same);
        EXPECT_EQ(base->IsDifferent(*other), !c.same);
    }

    // Two areas of one element at different places match one for one, in any order.
    auto twice = Board();
    // Both pages end up with element 500 twice, once at 0 to 10 and once at 50 to 60, but in
    // opposite order.
    twice->coords.DeleteAt(1);
    ASSERT_EQ(twice->coords.AddOwned(Area(500, {50, 50, 60, 60})), 0);
    auto swapped = Board();
    swapped->coords.DeleteAt(1);
    // InsertAt is given the object, not its ownership. The area still belongs to this pointer and
    // is deleted with it, so the list must hold a copy.
    const std::unique_ptr<VeskMobilePinboardCoords> moved(Area(500, {50, 50, 60, 60}));
    ASSERT_EQ(swapped->coords.InsertAt(0, *moved), 0);
    // Stopping at the first area with the same element would pair the wrong two and report a
    // difference. The search has to go on until the points match as well.
    EXPECT_TRUE(twice->IsSame(*swapped));
}

} // namespace vesk_mobile_merge_test
