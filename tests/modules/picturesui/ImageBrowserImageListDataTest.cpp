// The image browser's thumbnails over a stand-in connector and view: what a load lists and
// withholds, the marks and badges, refreshing, and the selection kept by key across a removal.
#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTImageList.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxAlert.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/picturesui/models/ImageBrowserImageListData.h"
#include "modules/picturesui/models/ImageDetailListData.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace image_browser_image_list_data_test {

using namespace vesk::modPict;
using testsupport::Narrow;

// Runs an ImageBrowserImageListData over fakes and compares what it lists, marks, alerts and
// selects. The connector's asset map is the single store: the connector opens images from it and
// the source reads the hidden flags from it, so a test changes that map or the right and then
// loads or refreshes again. The view holds selected indexes only, which leaves the translation to
// and from keys to the list under test. Alerts go into one static list that outlives each test, so
// it has to be emptied before use.
std::vector<std::string> &Alerts() {
    static std::vector<std::string> alerts;
    return alerts;
}

// Installed as a plain function pointer, so it cannot reach the fixture and writes to the static
// list instead. Only the text is kept; the title and button arguments play no part in the checks.
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    Alerts().push_back(Narrow(text));
    return IxAlertOk;
}

struct Asset {
    std::u16string name;
    int32_t hidden = 0; // -1: no row at hand
    bool expired = false;
    int32_t state = ZTPictCon2::kNoState;
};

class ThumbPict : public ZTPict2 {
public:
    ThumbPict(int32_t key, const std::u16string &name) : m_key(key), m_name(name) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override { return out = ZTWString(m_name.c_str()); }
    // The record's own thumbnail, counted once more for the caller as the connector hands it.
    int32_t GetBitmap(int32_t kind, ZTBitMapRef &bitmap) override {
        // Without a thumbnail the call still succeeds and leaves the caller's reference untouched,
        // so the other tests can load images with no bitmap set up.
        if (kind != kKindThumbnail || !Thumbnail())
            return 0;
        bitmap.Release();
        bitmap.Detach();
        bitmap.Attach(Thumbnail());
        return 0;
    }
    // Shared by every record, because the connector creates the records itself and a test has no
    // other way to hand them a bitmap. A test that sets it must put it back to null, or later
    // tests would get a pointer to its bitmap.
    static ZTBitMap *&Thumbnail() {
        static ZTBitMap *thumbnail = nullptr;
        return thumbnail;
    }

private:
    int32_t m_key;
    std::u16string m_name;
};

class ThumbConnector : public ZTPictCon2 {
public:
    ThumbConnector() : ZTPictCon2(nullptr) {}
    int32_t OpenPicture(int32_t key, ZTPict2 *&image) override {
        image = nullptr;
        // Tested before the map, so this key fails with a code other than the deleted one.
        if (key == 666)
            return PictErr::ASSET_KEY_INVALID;
        const auto found = assets.find(key);
        if (found == assets.end())
            return PictErr::ASSET_DELETED;
        // Each open builds a new record with the name as it is now; the connector keeps no pointer
        // to it. A renamed asset therefore shows its new name only once it is opened again.
        image = new ThumbPict(key, found->second.name);
        return 0;
    }
    int32_t PreloadPictures(const ZTKeyArr &) override {
        // Counts calls, not keys, so a test can tell one read for the whole list from one read per
        // image.
        ++preloads;
        return preloadAnswer;
    }
    bool IsPictureExpired(int32_t key) override { return assets[key].expired; }
    int32_t GetPictureState(int32_t key) override { return assets[key].state; }

    std::map<int32_t, Asset> assets;
    int32_t preloads = 0;
    int32_t preloadAnswer = 0;
};

class ThumbSource : public ImageThumbSource {
public:
    explicit ThumbSource(ThumbConnector &connector) : m_connector(connector) {}
    ZTPictCon2 *GetConnector() override { return &m_connector; }
    bool MaySeeAllImages() override { return maySeeAll; }
    // False means the row is not at hand and leaves the output alone; that is a different answer
    // from a row whose flag is 0.
    bool GetHiddenFlag(int32_t key, int32_t &hidden) override {
        const auto found = m_connector.assets.find(key);
        if (found == m_connector.assets.end() || found->second.hidden < 0)
            return false;
        hidden = found->second.hidden;
        return true;
    }
    int32_t GetInfoLines(ZTPict2 &image, ZTWStrArr &lines) override {
        ZTWString name;
        ZTWString line(u"about ");
        line += image.GetName(name);
        return lines.Add(line);
    }
    bool maySeeAll = true;

private:
    ThumbConnector &m_connector;
};

class FakeView : public ZTImageList {
public:
    int32_t IsSelected(int32_t index) override { return selected.count(index) ? 1 : 0; }
    // The array carries list indexes here, not image keys. They come out ascending because the set
    // is ordered, whatever order they were selected in.
    void GetSelection(ZTKeyArr &keys) override {
        for (int32_t index : selected)
            (void)keys.Add(index);
    }
    void SelectOnly(int32_t index) override { selected = {index}; }
    void SetSelection(const ZTKeyArr &keys) override {
        selected.clear();
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            selected.insert(keys.GetAt(i));
    }
    void Reserved1(int32_t) override {}
    void Reserved2(int32_t) override {}
    void Reserved3(int32_t) override {}
    void Reserved4(int32_t) override {}
    void ClearSelection(int32_t) override { selected.clear(); }
    void Refresh() override { ++redraws; }
    std::set<int32_t> selected;
    int32_t redraws = 0;
};

class ImageBrowserImageListDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        // The handler is a fixture member behind a global pointer, so TearDown has to reset it
        // before the fixture goes away.
        ZTSetApplicationTextHandler(&texts);
        Alerts().clear();
        connector.assets[1] = {u"kettle", 0, false, 0xFF8000};
        connector.assets[2] = {u"teapot", 0, true, 0};
        connector.assets[3] = {u"hidden", 1, false, ZTPictCon2::kNoState};
        connector.assets[4] = {u"uncached", -1, false, ZTPictCon2::kNoState};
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
        std::vector<int32_t> out;
        for (int32_t i = 0; i < thumbs.GetCount(); ++i)
            out.push_back(thumbs.GetKeyAt(i));
        return out;
    }

    AppTxtHand texts;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    ThumbConnector connector;
    // Declaration order matters: the source refers to the connector and the list to the source, so
    // each is built after, and destroyed before, what it uses.
    ThumbSource source{connector};
    FakeView view;
    ImageBrowserImageListData thumbs{source};
};

TEST_F(ImageBrowserImageListDataTest, LoadsListOnceWithMarksAndWithholdsHiddenImages) {
    // A key twice, a deleted one (dropped silently) and one that fails otherwise (its code).
    EXPECT_EQ(thumbs.LoadImages(Keys({2, 1, 2, 99, 666, 3}), 0), PictErr::ASSET_KEY_INVALID);
    // The second 2 adds nothing, 99 is not in the map, and 666 gives the load its return code
    // without stopping it, since 3 comes later and is still listed.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(connector.preloads, 1);
    const CThumbImage *kettle = thumbs.FindEntry(1);
    ASSERT_NE(kettle, nullptr);
    EXPECT_EQ(Narrow(kettle->GetCaption()), "kettle");
    ASSERT_EQ(kettle->GetInfoLines().GetCount(), 1);
    EXPECT_EQ(Narrow(kettle->GetInfoLines().GetAt(0)), "about kettle");
    EXPECT_EQ(kettle->GetMarkKind(), 3);
    // 0xFF8000 splits into red 255, green 128 and blue 0, each divided by 255.
    EXPECT_EQ(kettle->GetMarkColour(), IxRgbColor(1.0, 128 / 255.0, 0.0));
    EXPECT_EQ(kettle->GetCrossed(), 0);
    // Mark 0 is black, the "none" value no mark.
    EXPECT_EQ(thumbs.FindEntry(2)->GetMarkKind(), 3);
    EXPECT_EQ(thumbs.FindEntry(2)->GetMarkColour(), IxRgbColor(0.0, 0.0, 0.0));
    EXPECT_EQ(thumbs.FindEntry(2)->GetCrossed(), 1);
    EXPECT_EQ(thumbs.FindEntry(3)->GetMarkKind(), 0);
    EXPECT_TRUE(Alerts().empty());

    // Already listed keys stay as they were.
    connector.assets[1].name = u"renamed";
    ASSERT_EQ(thumbs.LoadImages(Keys({1}), 0), 0);
    EXPECT_EQ(Narrow(thumbs.FindEntry(1)->GetCaption()), "kettle");
    // Key 7 is neither listed nor in the map, yet the refresh succeeds: keys that are not listed
    // are passed over rather than opened.
    ASSERT_EQ(thumbs.RefreshImages(Keys({1, 7})), 0);
    EXPECT_EQ(Narrow(thumbs.FindEntry(1)->GetCaption()), "renamed");

    // Without the right: hidden rows and rows not at hand are withheld, with one alert.
    source.maySeeAll = false;
    struct Case {
        std::vector<int32_t> keys;
        std::vector<int32_t> listed;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {{3}, {}, {"You may not see this asset."}},
        {{1, 3, 4}, {1}, {"You may not see all assets."}},
        {{1, 2}, {1, 2}, {}},
    };
    for (const Case &c : cases) {
        Alerts().clear();
        // The 1 replaces the list, so each case starts afresh; with 0, as above, the entries
        // already there stay.
        ASSERT_EQ(thumbs.LoadImages(Keys(c.keys), 1), 0);
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(Alerts(), c.alerts);
    }
    // The detail list's rows: filtered the same way, without an alert.
    ImageDetailListData rows("ImageDetailList", nullptr);
    for (int32_t key : {3, 2, 4, 1})
        ASSERT_EQ(rows.AddRow(key), 0);
    Alerts().clear();
    ASSERT_EQ(thumbs.LoadListImages(rows), 0);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{2, 1}));
    EXPECT_TRUE(Alerts().empty());
    source.maySeeAll = true;
    ASSERT_EQ(thumbs.LoadListImages(rows), 0);
    // Row order is kept, and the former 2, 1 are gone from the front, so this load replaces the
    // list too.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{3, 2, 4, 1}));

    // The connector failing to read the rows: nothing new is listed.
    connector.preloadAnswer = PictErr::ASSET_KEY_INVALID;
    EXPECT_EQ(thumbs.LoadImages(Keys({1, 2}), 1), PictErr::ASSET_KEY_INVALID);
    // The old entries are dropped even though the read fails, so the list ends empty rather than
    // showing the previous images.
    EXPECT_TRUE(Listed().empty());
}

TEST_F(ImageBrowserImageListDataTest, BadgesSelectionAndRemoval) {
    ASSERT_EQ(thumbs.LoadImages(Keys({1, 2, 3, 4}), 0), 0);
    ASSERT_EQ(thumbs.SetMarkedImages(Keys({1, 2}), Keys({2})), 0);
    // Key 2 is in both sets and the second one wins.
    EXPECT_EQ(thumbs.GetBadgeOf(2), ImageBrowserImageListData::kMarkedBadge2);
    EXPECT_EQ(thumbs.GetBadgeOf(1), ImageBrowserImageListData::kMarkedBadge1);
    EXPECT_EQ(thumbs.GetBadgeOf(3), 0);

    ASSERT_EQ(thumbs.SelectImages(Keys({1, 3, 4, 77})), 0);
    // Keys 1, 3 and 4 sit at indexes 0, 2 and 3; 77 is not listed and is ignored.
    EXPECT_EQ(view.selected, (std::set<int32_t>{0, 2, 3}));
    // A key comes back only for a single selected image; with three selected the answer is 0.
    EXPECT_EQ(thumbs.GetSelectedImage(), 0);
    // Removing key 3 moves key 4 from index 3 to 2, so the selection has to be set again by key;
    // the old indexes would no longer point at the same images.
    ASSERT_EQ(thumbs.RemoveImages(Keys({3})), 0);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(thumbs.FindEntry(3), nullptr);
    ZTKeyArr selected;
    ASSERT_EQ(thumbs.GetSelectedImageKeys(selected), 0);
    ASSERT_EQ(selected.GetCount(), 2);
    EXPECT_EQ(selected.GetAt(0), 1);
    EXPECT_EQ(selected.GetAt(1), 4);
    ASSERT_EQ(thumbs.SelectImages(Keys({2})), 0);
    EXPECT_EQ(thumbs.GetSelectedImage(), 2);

    // Refreshing stops at a deleted image; the ones after it keep their texts.
    connector.assets[1].name = u"new 1";
    connector.assets[4].name = u"new 4";
    connector.assets.erase(2);
    EXPECT_EQ(thumbs.RefreshImages(Keys({1, 2, 4})), PictErr::ASSET_DELETED);
    EXPECT_EQ(Narrow(thumbs.FindEntry(1)->GetCaption()), "new 1");
    EXPECT_EQ(Narrow(thumbs.FindEntry(4)->GetCaption()), "uncached");

    ASSERT_EQ(thumbs.ClearAndRedraw(), 0);
    EXPECT_EQ(thumbs.GetCount(), 0);
    EXPECT_TRUE(view.selected.empty());
    // Badges are kept by key apart from the entries, so they survive the clearing.
    EXPECT_EQ(thumbs.GetBadgeOf(2), ImageBrowserImageListData::kMarkedBadge2);
}

TEST_F(ImageBrowserImageListDataTest, DrawingACellLeavesTheThumbnailsCountAsTheRecordHoldsIt) {
    ZTBitMap *held = new ZTBitMap;
    ZTBitMapRef record;
    record.Attach(held);
    ThumbPict::Thumbnail() = held;
    ASSERT_EQ(thumbs.LoadImages(Keys({1}), 0), 0);
    // If each draw left a count behind, three draws would push the total past the limit of two.
    for (int i = 0; i < 3; ++i)
        static_cast<void>(thumbs.GetItem(0));
    // The record's count and the cell's own, however often the cell is drawn.
    EXPECT_LE(held->GetRefCount(), 2);
    ThumbPict::Thumbnail() = nullptr;
    thumbs.Clear();
    record.Release();
    record.Detach();
}

} // namespace image_browser_image_list_data_test
