// The image browser's detail list over a stand-in connector: column titles for one and two asset
// types, the cluster column, rows of hidden images, the sort of number, date and text columns,
// and a load cancelled by the user.
#include "app/core/AppTxtHand.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "ix/window/IxPrimitiveBmp.h"
#include "ix/window/IxPrimitiveRender.h"
#include "modules/picturesui/models/ImageDetailListData.h"
#include "tests/support/TestPng.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace image_detail_list_data_test {

using namespace vesk::modPict;
using testsupport::Narrow;

struct Asset {
    int32_t type = 1;
    int32_t hidden = 0;
    std::vector<std::u16string> labels;
    std::vector<std::u16string> values;
    std::vector<std::u16string> clusters;
    ZTBitMapRef picture;
};

class FakePict : public ZTPict2 {
public:
    FakePict(int32_t key, const Asset &asset) : m_key(key), m_asset(asset) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    // The customer edition's criterion: the asset's kind named by its type number.
    bool MatchesCriterion(const ZTWString &criterion, const ZTWString &value) override {
        return Narrow(criterion) == "Kind" && Narrow(value) == "kind " + std::to_string(m_asset.type);
    }
    int32_t GetInfoList(ZTWStrArr &labels, ZTWStrArr &values, int32_t) override {
        labels.SetSize(0);
        values.SetSize(0);
        for (const auto &label : m_asset.labels)
            if (const int32_t rc = labels.Add(ZTWString(label.c_str())))
                return rc;
        for (const auto &value : m_asset.values)
            if (const int32_t rc = values.Add(ZTWString(value.c_str())))
                return rc;
        return 0;
    }

    // A counted reference to the asset's picture, of the kind asked for.
    int32_t GetBitmap(int32_t kind, ZTBitMapRef &bitmap) override {
        kinds.push_back(kind);
        if (m_asset.picture.GetBitMap())
            bitmap.Attach(m_asset.picture.GetBitMap());
        return 0;
    }
    static inline std::vector<int32_t> kinds;

private:
    int32_t m_key;
    const Asset &m_asset;
};

class FakeConnector : public ZTPictCon2 {
public:
    FakeConnector() : ZTPictCon2(nullptr) {}
    int32_t OpenPicture(int32_t key, ZTPict2 *&image) override {
        image = nullptr;
        const auto found = assets.find(key);
        if (found == assets.end())
            return 0x80004; // deleted
        image = new FakePict(key, found->second);
        return 0;
    }
    std::map<int32_t, Asset> assets;
};

// The customer edition's connector: no asset rows, one criterion whose values carry a comment
// after a comma.
class CustomerConnector : public FakeConnector {
public:
    bool IsCustomerConnector() override { return true; }
    ZTWStrArr &GetCriteria(ZTWStrArr &out) override {
        EXPECT_EQ(out.Add(ZTWString(u"Kind")), 0);
        return out;
    }
    ZTWStrArr &GetCriterionValues(ZTWStrArr &out, const ZTWString &) override {
        for (const char16_t *value : {u"kind 1,photos", u"kind 2,drawings"})
            EXPECT_EQ(out.Add(ZTWString(value)), 0);
        return out;
    }
};

class FakeSource : public ImageDetailSource {
public:
    explicit FakeSource(FakeConnector &connector) : m_connector(connector) {}
    ZTPictCon2 *GetConnector() override { return &m_connector; }
    bool MaySeeAllImages() override { return maySeeAll; }
    bool GetImageRow(int32_t key, int32_t &type, int32_t &hidden) override {
        const auto found = m_connector.assets.find(key);
        if (found == m_connector.assets.end())
            return false;
        type = found->second.type;
        hidden = found->second.hidden;
        return true;
    }
    int32_t GetClusterNames(int32_t key, ZTWStrArr &names) override {
        for (const auto &name : m_connector.assets[key].clusters)
            if (const int32_t rc = names.Add(ZTWString(name.c_str())))
                return rc;
        return 0;
    }
    bool UseCluster() override { return useCluster; }
    int32_t GetInfoFlags() override { return 0; }

    bool maySeeAll = true;
    bool useCluster = false;

private:
    FakeConnector &m_connector;
};

// Cancels at its n-th notification (from 1), never with 0.
class CancellingNotify : public ZTNotify {
public:
    explicit CancellingNotify(int32_t at) : m_at(at) {}
    int32_t Notify(const char *text, int16_t) override {
        texts.emplace_back(text);
        return ++m_calls == m_at ? 1 : 0;
    }
    int16_t GetShowLevel() override { return 1; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return 0; }
    std::vector<std::string> texts;

private:
    int32_t m_at;
    int32_t m_calls = 0;
};

// Column 1 the key (number), 2 the name, 3 a number, 6 a date; the marker (an empty label) at 4,
// the asset type's own fields after it.
Asset Image(const char16_t *id, const char16_t *name, const char16_t *number, const char16_t *date, int32_t type,
            int32_t hidden = 0) {
    Asset asset;
    asset.type = type;
    asset.hidden = hidden;
    asset.labels = {u"Id", u"Name", u"Size", u"", u"Owner", u"Created"};
    if (type == 2)
        asset.labels[4] = u"Photographer";
    asset.values = {id, name, number, u"", u"Ann", date};
    return asset;
}

class ImageDetailListDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTSetApplicationTextHandler(&texts);
        connector.assets[11] = Image(u"10", u"abc", u"9", u"03.02.2026", 1);
        connector.assets[12] = Image(u"9", u"ABD", u"10", u"", 1);
        connector.assets[13] = Image(u"100", u"Kettle", u"2", u"01.01.2025", 1);
        connector.assets[14] = Image(u"7", u"hidden kettle", u"1", u"01.01.2024", 1, 1);
        connector.assets[15] = Image(u"8", u"photo", u"3", u"05.05.2025", 2);
        ASSERT_EQ(list.Init(source), 0);
    }
    void TearDown() override { ZTSetApplicationTextHandler(nullptr); }
    ZTKeyArr Keys(const std::vector<int32_t> &keys) {
        ZTKeyArr out;
        for (int32_t key : keys)
            EXPECT_EQ(out.Add(key), 0);
        return out;
    }
    std::vector<int32_t> Rows() {
        ZTKeyArr keys;
        EXPECT_EQ(list.GetRowKeys(keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        return out;
    }
    std::string Title(int32_t column) { return Narrow(list.GetColumnTitle(column)); }

    AppTxtHand texts;
    FakeConnector connector;
    FakeSource source{connector};
    ImageDetailListData list{"ImageDetailList", nullptr};
};

TEST_F(ImageDetailListDataTest, ColumnsRowsAndHiddenImages) {
    EXPECT_EQ(list.GetColumnCount(), 63);
    EXPECT_EQ(list.GetColumnIdAt(0), ImageDetailListData::kPreviewColumn);
    EXPECT_EQ(list.GetColumnFlags(13), 513);
    EXPECT_EQ(list.GetColumnFlags(12), 1);
    // No column names a feature: a palette set hides none of them for an ungranted one.
    for (int32_t p = 0; p < list.GetColumnCount(); ++p)
        EXPECT_EQ(list.HasColumnPaletteKeys(list.GetColumnIdAt(p)), 0) << list.GetColumnIdAt(p);

    // Two asset types: the fields after the marker are numbered.
    ASSERT_EQ(list.ShowImages(Keys({11, 15, 14}), 1, nullptr), 0);
    EXPECT_EQ(Rows(), (std::vector<int32_t>{11, 15, 14}));
    EXPECT_EQ(Title(2), "Name");
    EXPECT_EQ(Title(5), "F1");
    EXPECT_EQ(Title(6), "F2");
    EXPECT_EQ(Title(7), " ");
    EXPECT_EQ(Narrow(list.GetCellText(2, 15)), "photo");
    // One asset type: its own labels.
    ASSERT_EQ(list.SetupColumns(Keys({11, 12}), 1), 0);
    EXPECT_EQ(Title(5), "Owner");
    ASSERT_EQ(list.SetupColumns(Keys({15, 11}), 1), 0);
    EXPECT_EQ(Title(5), "F1");
    // The images chosen in the list title the columns: one type's own labels again.
    ASSERT_EQ(list.RetitleColumns(Keys({12})), 0);
    EXPECT_EQ(Title(5), "Owner");

    // Without the right to see all images the hidden one gets no row; an unreadable image is
    // left out and its code comes back after the others were listed.
    source.maySeeAll = false;
    EXPECT_EQ(list.ShowImages(Keys({14, 11, 99, 12}), 1, nullptr), 0);
    EXPECT_EQ(Rows(), (std::vector<int32_t>{11, 12}));
    source.maySeeAll = true;
    EXPECT_EQ(list.ShowImages(Keys({11, 99, 12}), 1, nullptr), 0x80004);
    EXPECT_EQ(Rows(), (std::vector<int32_t>{11, 12}));

    // Clusters: sorted and joined, "<global>" without any; off leaves the column empty.
    connector.assets[11].clusters = {u"north", u"East"};
    source.useCluster = true;
    ASSERT_EQ(list.ShowImages(Keys({11, 12}), 1, nullptr), 0);
    EXPECT_EQ(Title(ImageDetailListData::kClusterColumn), "Cluster");
    EXPECT_EQ(Narrow(list.GetCellText(ImageDetailListData::kClusterColumn, 11)), "East, north");
    EXPECT_EQ(Narrow(list.GetCellText(ImageDetailListData::kClusterColumn, 12)), "<global>");

    // The preview fits the column width and the row height less a point each side.
    struct Fit {
        int32_t w, h, column, row;
        double outW, outH;
    };
    const Fit fits[] = {{400, 200, 70, 16, 28.5, 14.5}, {100, 400, 70, 102, 25.5, 100.5}, {0, 10, 70, 16, 0, 0}};
    for (const Fit &f : fits) {
        double w = -1;
        double h = -1;
        ImageDetailListData::PreviewPictureSize(f.w, f.h, f.column, f.row, w, h);
        EXPECT_DOUBLE_EQ(w, f.outW) << f.w << "x" << f.h;
        EXPECT_DOUBLE_EQ(h, f.outH) << f.w << "x" << f.h;
    }
    EXPECT_EQ(list.GetPictureRowHeight(), 16);

    // A refreshed row takes the new texts.
    connector.assets[12].values[1] = u"renamed";
    ASSERT_EQ(list.UpdateRows(Keys({12})), 0);
    EXPECT_EQ(Narrow(list.GetCellText(2, 12)), "renamed");
}

TEST_F(ImageDetailListDataTest, SortsNumbersDatesAndTextAndCancelsCleanly) {
    ASSERT_EQ(list.ShowImages(Keys({11, 12, 13, 15}), 1, nullptr), 0);
    struct Case {
        int32_t column;
        bool descending;
        std::vector<int32_t> order;
    };
    const Case cases[] = {
        {1, false, {15, 12, 11, 13}},                                // 8, 9, 10, 100 as numbers
        {1, true, {13, 11, 12, 15}},   {3, false, {13, 15, 11, 12}}, // 2, 3, 9, 10
        {6, false, {12, 13, 15, 11}},                                // the empty date first
        {2, false, {11, 12, 13, 15}},                                // abc before ABD, case ignored
        {64, false, {13, 15, 12, 11}},                               // the preview column keeps the order
        {-1, false, {13, 15, 12, 11}},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(list.ShowImages(Keys({13, 15, 12, 11}), 1, nullptr), 0);
        list.m_sortDescending = c.descending ? 1 : 0;
        list.SortByColumn(c.column);
        EXPECT_EQ(Rows(), c.order) << c.column << (c.descending ? " descending" : "");
    }
    list.m_sortDescending = 0;
    EXPECT_EQ(ImageDetailListData::SortKindOf(41), ImageDetailListData::kSortDate);
    EXPECT_EQ(ImageDetailListData::SortKindOf(44), ImageDetailListData::kSortNumber);
    EXPECT_EQ(ImageDetailListData::SortKindOf(2), ImageDetailListData::kSortText);

    // The header click: the column at the sort position.
    list.SetSortColumn(list.GetColumnPosition(3));
    list.Resort();
    EXPECT_EQ(Rows(), (std::vector<int32_t>{13, 15, 11, 12}));
    list.ReverseOrder();
    EXPECT_EQ(Rows(), (std::vector<int32_t>{12, 11, 15, 13}));

    // Cancelled at the second step: the first row stays, nothing half-filled.
    CancellingNotify progress(2);
    EXPECT_EQ(list.ShowImages(Keys({11, 12, 13}), 1, &progress), ZTErr::CMDCANC);
    EXPECT_EQ(Rows(), (std::vector<int32_t>{11}));
    EXPECT_EQ(Narrow(list.GetCellText(2, 11)), "abc");
    ASSERT_EQ(progress.texts.size(), 2u);
    EXPECT_EQ(progress.texts[1], "1 of 3 assets loaded");
}

// With the customer edition's connector the images are of one kind when each matches the first
// image's value of the connector's first criterion (the value taken up to its comma).
TEST_F(ImageDetailListDataTest, CustomerEditionImagesAreOfOneKindByTheirCriterionValue) {
    CustomerConnector customer;
    customer.assets = connector.assets;
    FakeSource customerSource{customer};
    ImageDetailListData customerList{"ImageDetailList", nullptr};
    ASSERT_EQ(customerList.Init(customerSource), 0);
    const auto title = [&](int32_t column) { return Narrow(customerList.GetColumnTitle(column)); };
    ASSERT_EQ(customerList.SetupColumns(Keys({11, 12}), 1), 0);
    EXPECT_EQ(title(5), "Owner") << "both of kind 1";
    ASSERT_EQ(customerList.SetupColumns(Keys({11, 15}), 1), 0);
    EXPECT_EQ(title(5), "F1") << "kind 1 and kind 2";
    ASSERT_EQ(customerList.SetupColumns(Keys({15}), 1), 0);
    EXPECT_EQ(title(5), "Photographer");
    EXPECT_EQ(customerList.SetupColumns(Keys({11, 99}), 1), 0x80004) << "an image that cannot be opened";
}

} // namespace image_detail_list_data_test

namespace image_detail_list_data_test {

// The preview column draws the image's small picture through the one renderer of the list,
// fitted into the column's width and the picture row height less a point each side; an image
// without a picture, or any other column, draws nothing.
TEST_F(ImageDetailListDataTest, ThePreviewCellIsTheImagesPictureFittedIntoTheRow) {
    const std::vector<uint8_t> png = testsupport::OneColourPng(40, 20);
    Asset &pictured = connector.assets[11];
    pictured.picture.Attach(new ZTBitMap);
    ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &pictured.picture), 0);
    list.SetPictureRowHeight(40);
    FakePict::kinds.clear();
    ZTCellRenderer2 *cell = list.GetCellGraphic(ImageDetailListData::kPreviewColumn, 11);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(FakePict::kinds, std::vector<int32_t>{ZTPict2::kKindThumbnail});
    const auto frame = [&] {
        ZTRealRect out;
        list.GetCellPicture()->GetFrame(out);
        return std::vector<double>{out.left, out.top, out.right, out.bottom};
    };
    // 68 wide and 38 high for the picture: the width limits, 40 x 1.7, rounded by a half.
    EXPECT_EQ(frame(), (std::vector<double>{0, 0, 68.5, 34.5}));
    EXPECT_EQ(list.GetCellGraphic(ImageDetailListData::kPreviewColumn, 11), cell) << "one renderer for every cell";
    auto *renderer = dynamic_cast<IxPrimitiveRender *>(cell);
    ASSERT_NE(renderer, nullptr);
    ZTBitMapRef fromList;
    list.GetPreview(11, fromList);
    EXPECT_EQ(fromList.GetBitMap(), pictured.picture.GetBitMap());
    fromList.Release();
    fromList.Detach();

    list.SetPictureRowHeight(12);
    EXPECT_NE(list.GetCellGraphic(ImageDetailListData::kPreviewColumn, 11), nullptr);
    EXPECT_EQ(frame(), (std::vector<double>{0, 0, 20.5, 10.5})) << "the height limits: 20 x 0.5";
    EXPECT_EQ(list.GetCellGraphic(ImageDetailListData::kPreviewColumn, 12), nullptr) << "no picture";
    EXPECT_EQ(list.GetCellGraphic(ImageDetailListData::kPreviewColumn, 99), nullptr) << "no image";
    EXPECT_EQ(list.GetCellGraphic(2, 11), nullptr) << "a text column";
    ZTBitMapRef none;
    list.GetPreview(99, none);
    EXPECT_TRUE(none.IsEmpty());
    pictured.picture.Release();
    pictured.picture.Detach();
}

} // namespace image_detail_list_data_test
