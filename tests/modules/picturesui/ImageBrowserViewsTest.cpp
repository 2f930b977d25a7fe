// The image browser's two views filled together over a stand-in connector: the detail list
// first, the thumbnails after its rows and order, a reload only when the keys changed, a clear
// during the fill, the selection line and the metadata list.
#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/picturesui/browser/ImageBrowserViews.h"
#include "modules/picturesui/models/ImageBrowserImageListData.h"
#include "modules/picturesui/models/ImageDetailListData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace image_browser_views_test {

using namespace vesk::modPict;
using testsupport::Narrow;

class NamedPict : public ZTPict2 {
public:
    NamedPict(int32_t key, std::u16string name, std::u16string size)
        : m_key(key), m_name(std::move(name)), m_size(std::move(size)) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override { return out = ZTWString(m_name.c_str()); }
    int32_t GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t) override {
        labels.SetSize(0);
        values.SetSize(0);
        int32_t rc = labels.Add(ZTWString(u"Id"));
        if (rc == 0)
            rc = labels.Add(ZTWString(u"Name"));
        if (rc == 0)
            rc = labels.Add(ZTWString(u"Size"));
        if (rc == 0)
            rc = values.Add(ZTWStringFromLong(m_key));
        if (rc == 0)
            rc = values.Add(ZTWString(m_name.c_str()));
        if (rc == 0)
            rc = values.Add(ZTWString(m_size.c_str()));
        return rc;
    }

private:
    int32_t m_key;
    std::u16string m_name;
    std::u16string m_size;
};

class Store : public ZTPictCon2, public ImageDetailSource, public ImageThumbSource {
public:
    Store() : ZTPictCon2(nullptr) {}
    int32_t OpenPicture(int32_t key, ZTPict2 *&image) override {
        ++opens;
        if (onOpen)
            onOpen();
        const auto found = names.find(key);
        image = found == names.end() ? nullptr : new NamedPict(key, found->second.first, found->second.second);
        return image ? 0 : 0xE0063;
    }
    ZTPictCon2 *GetConnector() override { return this; }
    bool MaySeeAllImages() override { return true; }
    bool GetImageRow(int32_t, int32_t &type, int32_t &hidden) override {
        type = 1;
        hidden = 0;
        return true;
    }
    int32_t GetClusterNames(int32_t, ZTWStrArr &) override { return 0; }
    bool UseCluster() override { return false; }
    int32_t GetInfoFlags() override { return 0; }
    bool GetHiddenFlag(int32_t, int32_t &hidden) override {
        hidden = 0;
        return true;
    }
    int32_t GetInfoLines(ZTPict2 &, ZTWStrArr &) override { return 0; }

    std::map<int32_t, std::pair<std::u16string, std::u16string>> names;
    int32_t opens = 0;
    std::function<void()> onOpen;
};

class KeyView : public ZTImageList {
public:
    int32_t IsSelected(int32_t) override { return 0; }
    void GetSelection(ZTKeyArr &) override {}
    void SelectOnly(int32_t) override {}
    void SetSelection(const ZTKeyArr &) override {}
    void Reserved1(int32_t) override {}
    void Reserved2(int32_t) override {}
    void Reserved3(int32_t) override {}
    void Reserved4(int32_t) override {}
    void ClearSelection(int32_t) override {}
    void Refresh() override {}
};

class Events : public ImageListEvents {
public:
    void ReportError(int32_t code) override { errors.push_back(code); }
    int32_t SelectKeys(const ZTKeyArr &keys) override {
        selected.clear();
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            selected.push_back(keys.GetAt(i));
        return 0;
    }
    std::vector<int32_t> errors, selected;
};

class ImageBrowserViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTSetApplicationTextHandler(&texts);
        store.names = {{1, {u"kettle", u"30"}}, {2, {u"Anvil", u"4"}}, {3, {u"bowl", u"100"}}};
        ASSERT_EQ(detail.Init(store), 0);
        thumbs.SetView(&view);
    }
    void TearDown() override {
        thumbs.SetView(nullptr);
        ZTSetApplicationTextHandler(nullptr);
    }
    ZTKeyArr Keys(const std::vector<int32_t> &keys) {
        ZTKeyArr out;
        for (int32_t key : keys)
            EXPECT_EQ(out.Add(key), 0);
        return out;
    }
    std::vector<int32_t> Listed() {
        ZTKeyArr keys;
        EXPECT_EQ(lists.GetListedKeys(keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        return out;
    }

    AppTxtHand texts;
    Store store;
    KeyView view;
    ImageDetailListData detail{"ImageDetailList", nullptr};
    ImageBrowserImageListData thumbs{store};
    ImageBrowserViews lists{detail, thumbs};
    Events events;
};

TEST_F(ImageBrowserViewsTest, ThumbnailsFollowTheSortedDetailListAndReloadOnlyOnChange) {
    lists.sortColumn = 2; // by name
    ASSERT_EQ(lists.ShowImages(Keys({1, 2, 3}), 1, nullptr, 1, events), 0);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2, 3, 1}));
    lists.thumbnailView = false;
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(events.selected, (std::vector<int32_t>{1, 2, 3}));

    // The listed keys in their order: the detail list is not read again, the thumbnails are.
    lists.thumbnailView = true;
    const int32_t opens = store.opens;
    ASSERT_EQ(lists.ShowImages(Keys({2, 3, 1}), 1, nullptr, 0, events), 0);
    EXPECT_EQ(store.opens, opens + 3);
    lists.thumbnailView = false;
    // Another order reloads and sorts again; a missing image is told and the rest listed.
    lists.sortColumn = 3; // by size, a number column
    ASSERT_EQ(lists.ShowImages(Keys({1, 9, 2, 3}), 1, nullptr, 0, events), 0);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(events.errors, (std::vector<int32_t>{0xE0063}));

    // A tree click while the detail list loads: both lists end empty, nothing selected, and a
    // call from inside the fill does nothing.
    lists.thumbnailView = true;
    events.selected.clear();
    int32_t reentered = -1;
    store.onOpen = [&] {
        if (reentered == -1) {
            reentered = lists.ShowImages(Keys({3}), 1, nullptr, 1, events);
            lists.RequestClear();
        }
    };
    ASSERT_EQ(lists.ShowImages(Keys({3, 1}), 1, nullptr, 1, events), 0);
    store.onOpen = nullptr;
    EXPECT_EQ(reentered, 0);
    EXPECT_TRUE(Listed().empty());
    lists.thumbnailView = false;
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(events.selected.empty());
    EXPECT_FALSE(lists.IsShowing());
}

// Stops the load at its second image, as a user pressing cancel there.
class CancelAtSecond : public ZTNotify {
public:
    int32_t Notify(const char *, int16_t) override { return ++m_calls == 2 ? 1 : 0; }
    int16_t GetShowLevel() override { return 1; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return 0; }

private:
    int32_t m_calls = 0;
};

// A load cancelled at its second image keeps the first row, and the thumbnails show that row
// rather than the list from before; nothing is selected.
TEST_F(ImageBrowserViewsTest, ACancelledLoadLeavesBothViewsWithTheRowsItMade) {
    lists.sortColumn = 2;
    ASSERT_EQ(lists.ShowImages(Keys({2, 3}), 1, nullptr, 0, events), 0);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2, 3}));
    CancelAtSecond cancel;
    EXPECT_EQ(lists.ShowImages(Keys({1, 2, 3}), 1, &cancel, 1, events), ZTErr::CMDCANC);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{1})) << "the thumbnails";
    lists.thumbnailView = false;
    EXPECT_EQ(Listed(), (std::vector<int32_t>{1})) << "the detail list";
    EXPECT_TRUE(events.selected.empty());
    EXPECT_FALSE(lists.IsShowing());
}

TEST_F(ImageBrowserViewsTest, SelectionLineAndMetadataRows) {
    EXPECT_EQ(Narrow(SelectionInfoText(0, 5)), "0 of 5 objects selected");
    EXPECT_EQ(Narrow(SelectionInfoText(2, 10)), "2 of 10 objects selected");

    ImageMetaDataData meta("MetaDataList", nullptr);
    ASSERT_EQ(meta.DefineColumns(), 0);
    // Two columns "Name" and "Value" that do not sort, so the rows keep the labels' order.
    EXPECT_EQ(meta.m_listId, 20020);
    const struct {
        int32_t id;
        const char *title;
        int32_t paletteId;
    } columns[] = {{ImageMetaDataData::kLabelColumn, "Name", 21202}, {ImageMetaDataData::kValueColumn, "Value", 21203}};
    ASSERT_EQ(meta.GetColumnCount(), 2);
    for (int32_t position = 0; position < 2; ++position) {
        const auto &column = columns[position];
        EXPECT_EQ(meta.GetColumnIdAt(position), column.id);
        EXPECT_EQ(Narrow(GetTextById(meta.GetColumnTitleId(column.id))), column.title);
        EXPECT_EQ(meta.GetColumnFlags(column.id), 0x201) << column.title;
        EXPECT_EQ(meta.GetColumnWidth(column.id), 100) << column.title;
        EXPECT_EQ(meta.GetColumnPaletteId(column.id), column.paletteId) << column.title;
    }
    LBArray2 labels;
    ASSERT_EQ(labels.Add(ZTWString(u"Creator (XMP)"), 1), 0);
    ASSERT_EQ(labels.Add(ZTWString(u"Camera (EXIF)"), 2), 0);
    ASSERT_EQ(labels.Add(ZTWString(u"Title"), 3), 0);
    const std::vector<std::pair<ZTWString, ZTWString>> tags = {{ZTWString(u"dc:Creator"), ZTWString(u"Ann")},
                                                               {ZTWString(u"xmp:Creator"), ZTWString(u"Bob")},
                                                               {ZTWString(u"Title"), ZTWString(u"Kettle")}};
    ASSERT_EQ(meta.Fill(labels, tags), 0);
    ASSERT_EQ(meta.GetRowCount(), 2);
    EXPECT_EQ(Narrow(meta.GetCellText(ImageMetaDataData::kLabelColumn, 0)), "Creator (XMP)");
    EXPECT_EQ(Narrow(meta.GetCellText(ImageMetaDataData::kValueColumn, 0)), "Ann");
    EXPECT_EQ(Narrow(meta.GetCellText(ImageMetaDataData::kValueColumn, 1)), "Kettle");
    ASSERT_EQ(meta.Fill(labels, {}), 0);
    EXPECT_EQ(meta.GetRowCount(), 0);
}

} // namespace image_browser_views_test

namespace image_browser_views_test {

// The lower part of the palette: kept heights or what the tree leaves, the main area taking
// height from the usage list first and then from the metadata list, each down to 100, and the
// heights above 99 stored back.
TEST(ImageBrowserInfoListLayoutTest, TheListsShareThePaletteBelowTheListArea) {
    struct Case {
        const char *name;
        int32_t height, top, tree;
        bool usage, metaData, applied;
        int32_t usageIn, metaDataIn;
        vesk::modPict::InfoListLayout expected;
        int32_t usageOut, metaDataOut;
    };
    const Case cases[] = {
        {"no lists", 560, 226, 244, false, false, true, 140, 100, {320, 546, 0, 0, 0, 0, 0, 0}, 140, 100},
        {"kept usage height", 560, 226, 244, true, false, true, 140, 100, {174, 400, 414, 420, 140, 0, 0, 0}, 140, 100},
        {"both give height", 560, 226, 244, true, true, true, 140, 120, {100, 326, 340, 346, 100, 446, 452, 108}, 100,
         108},
        {"what the tree leaves", 700, 226, 200, true, false, false, 100, 100, {200, 426, 440, 446, 254, 0, 0, 0}, 254,
         100},
        {"at least 100", 560, 226, 400, true, false, false, 140, 100, {214, 440, 454, 460, 100, 0, 0, 0}, 100, 100},
    };
    for (const Case &c : cases) {
        int32_t usage = c.usageIn, metaData = c.metaDataIn;
        const vesk::modPict::InfoListLayout got = vesk::modPict::LayoutInfoLists(
            c.height, c.top, c.tree, c.usage, c.metaData, c.applied, usage, metaData);
        const std::vector<int32_t> gotValues{got.mainHeight,          got.infoTop,     got.usageSplitterTop,
                                             got.usageTop,            got.usageHeight, got.metaDataSplitterTop,
                                             got.metaDataTop,         got.metaDataHeight};
        const std::vector<int32_t> wanted{c.expected.mainHeight,          c.expected.infoTop,
                                          c.expected.usageSplitterTop,    c.expected.usageTop,
                                          c.expected.usageHeight,         c.expected.metaDataSplitterTop,
                                          c.expected.metaDataTop,         c.expected.metaDataHeight};
        EXPECT_EQ(gotValues, wanted) << c.name;
        EXPECT_EQ(usage, c.usageOut) << c.name;
        EXPECT_EQ(metaData, c.metaDataOut) << c.name;
    }
}

// The criteria start a row and 11 points below the bar; the toggles sit right of the bar, the
// usage toggle one step further left while the metadata toggle shows.
TEST(ImageBrowserButtonBarTest, TheCriteriaAndTheTogglesFollowTheBar) {
    EXPECT_EQ(CriteriaRowHeight(22, false), 22);
    EXPECT_EQ(CriteriaRowHeight(18, false), 21) << "close rows count as the standard row";
    EXPECT_EQ(CriteriaRowHeight(0, false), 21);
    EXPECT_EQ(CriteriaRowHeight(22, true), 0) << "no criteria rows in that edition";
    const struct {
        int32_t width, barBottom, rowHeight;
        bool metaData;
        int32_t top, usageX, metaDataX;
    } cases[] = {{700, 22, 22, true, 55, 639, 667}, {700, 22, 22, false, 55, 667, 667},
                 {1000, 46, 21, true, 78, 939, 967}, {364, 0, 0, true, 11, 303, 331}};
    for (const auto &c : cases) {
        const ButtonBarPlaces places = PlaceButtonBar(c.width, c.barBottom, c.rowHeight, c.metaData);
        EXPECT_EQ(places.criteriaTop, c.top) << c.width;
        EXPECT_EQ(places.criteriaLeft, 3) << c.width;
        EXPECT_EQ(places.usageToggleX, c.usageX) << c.width << " " << c.metaData;
        EXPECT_EQ(places.metaDataToggleX, c.metaDataX) << c.width;
    }
}

// A row's controls go left to right from the criteria's left edge at the row's top: a plain
// field gives field, operator, the value edit and value popup at one place, ignore case and the
// two buttons; an item kind puts its label and popups after the field; the full-text kind has no
// operator and an edit as wide as operator and value popup; an operator without a value leaves
// only 10 points for it.
TEST(ImageBrowserButtonBarTest, ACriteriaRowsControlsFollowEachOtherByKind) {
    //                    field item-l item sub other-l op  edit value ignore add remove
    const int32_t widths[11] = {100, 60, 90, 80, 50, 70, 120, 110, 20, 18, 16};
    struct Case {
        const char *name;
        int32_t kind;
        bool noValue, ignoreCase;
        std::vector<std::pair<int32_t, int32_t>> placed; // offset, x
        int32_t editWidth;
    };
    const Case cases[] = {
        {"name contains", 1, false, true, {{0, 3}, {5, 107}, {6, 181}, {7, 181}, {8, 311}, {9, 343}, {10, 369}}, 120},
        {"no value, no ignore case", 1, true, false, {{0, 3}, {5, 107}, {6, 181}, {7, 181}, {9, 191}, {10, 217}}, 120},
        {"asset field", 13, false, false,
         {{0, 3}, {1, 107}, {2, 171}, {3, 265}, {5, 349}, {6, 423}, {7, 423}, {9, 553}, {10, 579}}, 120},
        {"working plan", 25, false, false,
         {{0, 3}, {1, 107}, {2, 171}, {4, 265}, {5, 319}, {6, 393}, {7, 393}, {9, 523}, {10, 549}}, 120},
        {"full text", 31, false, true, {{0, 3}, {6, 107}, {8, 301}, {9, 333}, {10, 359}}, 184},
    };
    for (const Case &c : cases) {
        const CriteriaRowPlaces places = PlaceCriteriaRow(c.kind, c.noValue, c.ignoreCase, widths, 3, 80);
        std::vector<std::pair<int32_t, int32_t>> got;
        for (int32_t offset = 0; offset < CriteriaRowPlaces::kControls; ++offset)
            if (places.placed[offset]) {
                got.emplace_back(offset, places.x[offset]);
                const bool lower = offset == 6 || offset >= 8;
                EXPECT_EQ(places.y[offset], lower ? 81 : 80) << c.name << " " << offset;
            }
        EXPECT_EQ(got, c.placed) << c.name;
        EXPECT_EQ(places.valueEditWidth, c.editWidth) << c.name;
    }
}

} // namespace image_browser_views_test
