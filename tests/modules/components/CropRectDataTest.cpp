// The crop of an image component between its stored text and the crop dialog's rectangle: a load
// and a save without changes give back the same text for every quarter turn and both mirrors of
// images wider or taller than high, a mirrored crop lands on the other edge, a rectangle beyond the
// image is kept inside it, and the crop-format editor's name proposal.
#include "app/core/AppTxtHand.h"
#include "modules/components/CropRectData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace crop_rect_data_test {

using testsupport::Narrow;
using testsupport::W;

struct Turned {
    int32_t width, height, rotation, flipH, flipV;
};

CropView ViewOf(const Turned &t) {
    CropView view;
    view.imageWidth = t.width;
    view.imageHeight = t.height;
    const bool across = t.rotation == 90 || t.rotation == 270;
    view.shownWidth = across ? t.height : t.width;
    view.shownHeight = across ? t.width : t.height;
    view.flipHorizontal = t.flipH;
    view.flipVertical = t.flipV;
    view.rotation = t.rotation;
    return view;
}

class CropRoundTripTest : public testing::TestWithParam<Turned> {};

TEST_P(CropRoundTripTest, SavingWhatWasLoadedKeepsTheStoredText) {
    const Turned &t = GetParam();
    const CropView view = ViewOf(t);
    for (const char *area : {"0.1000,0.2000,0.4000,0.7000", "0.0000,0.0000,1.0000,1.0000", "0.6250,0.0500,0.9000,0.3333"}) {
        std::string stored = std::string("rot=") + std::to_string(t.rotation) + ";Rarea=" + area + ";";
        if (t.flipH)
            stored += "hflip=1;";
        if (t.flipV)
            stored += "vflip=1;";
        stored += "fixed=1;ratio=16:9;";
        if (t.rotation == 0)
            stored.erase(0, 6);
        const CropText crop = ReadCropText(W(stored));
        ASSERT_EQ(crop.rotation, t.rotation);
        const ZTRealRect rect = CropAreaToRect(view, crop.area);
        CropText saved = crop;
        saved.area = CropRectToArea(view, rect);
        EXPECT_EQ(Narrow(WriteCropText(saved)), stored) << t.width << "x" << t.height << " at " << t.rotation;
    }
}

INSTANTIATE_TEST_SUITE_P(QuarterTurns, CropRoundTripTest,
                         testing::Values(Turned{400, 300, 0, 0, 0}, Turned{400, 300, 90, 0, 0},
                                         Turned{400, 300, 180, 0, 0}, Turned{400, 300, 270, 0, 0},
                                         Turned{300, 400, 90, 0, 0}, Turned{300, 400, 270, 0, 0},
                                         Turned{400, 300, 90, 1, 0}, Turned{300, 400, 270, 0, 1},
                                         Turned{400, 300, 180, 1, 1}, Turned{300, 400, 0, 1, 0}));

// A quarter turn keeps the crop's size and moves its centre with the image: turned clockwise, the
// stored image's bottom left is shown at the top left.
TEST(CropRectDataTest, AQuarterTurnMovesTheCentreWithTheImage) {
    const CropView view = ViewOf(Turned{400, 300, 90, 0, 0});
    // Shown: 300 wide, 400 high.
    const ZTRealRect rect = CropAreaToRect(view, ZTRealRect(0.0, 0.0, 0.5, 0.5));
    EXPECT_NEAR(rect.right - rect.left, 150.0, 1e-9);
    EXPECT_NEAR(rect.bottom - rect.top, 200.0, 1e-9);
    // The shown centre (75, 100) turned back about (150, 200) onto (200, 150).
    EXPECT_NEAR((rect.left + rect.right) / 2, 100.0, 1e-9);
    EXPECT_NEAR((rect.top + rect.bottom) / 2, 225.0, 1e-9);
}

// Mirrored left to right, a crop at the left edge of what is shown is stored at the right edge;
// a rectangle reaching beyond the image is stored inside it.
TEST(CropRectDataTest, MirrorsAndEdgesOfTheStoredArea) {
    CropView mirrored = ViewOf(Turned{400, 300, 0, 1, 0});
    ZTRealRect area = CropRectToArea(mirrored, ZTRealRect(0, 30, 100, 150));
    EXPECT_DOUBLE_EQ(area.left, 0.75);
    EXPECT_DOUBLE_EQ(area.right, 1.0);
    EXPECT_DOUBLE_EQ(area.top, 0.1);
    EXPECT_DOUBLE_EQ(area.bottom, 0.5);

    const CropView plain = ViewOf(Turned{400, 300, 0, 0, 0});
    area = CropRectToArea(plain, ZTRealRect(-40, -10, 500, 320));
    EXPECT_EQ(area, ZTRealRect(0, 0, 1, 1));
    // No shown image: no area.
    EXPECT_EQ(CropRectToArea(CropView{}, ZTRealRect(0, 0, 10, 10)), ZTRealRect());
}

TEST(CropRectDataTest, ACropWithoutAreaReadsAsAnEmptyRectangleAndFormatsTruncated) {
    const CropText none = ReadCropText(W(""));
    EXPECT_TRUE(none.area.IsZero());
    CropText crop;
    crop.area = ZTRealRect(0.25, 0.125, 0.5, 0.75);
    crop.flipVertical = 1;
    crop.rotation = 270;
    crop.ratioX = 400;
    crop.ratioY = 300;
    EXPECT_EQ(Narrow(WriteCropText(crop)), "rot=270;Rarea=0.2500,0.1250,0.5000,0.7500;vflip=1;ratio=400:300;");
}

TEST(CropRectDataTest, TheProposedFormatNameTellsSizeAndKind) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    EXPECT_EQ(Narrow(ProposeCropFormatName(16, 9, CropRectData::kAspectRatio)), "16 x 9 Aspect ratio");
    EXPECT_EQ(Narrow(ProposeCropFormatName(400, 300, CropRectData::kFixedSize)), "400 x 300 Fixed size");
}

// Rows own nothing but their own fields; the array deletes what it holds.
TEST(CropRectDataTest, RowsAndTheirEmptyRectangle) {
    CropRectDataArr rows;
    ASSERT_EQ(rows.AddCopy(CropRectData(W("<New>"), CropRectData::kNewRow)), 0);
    komData row;
    row.komkeyi = 7;
    ASSERT_EQ(rows.AddCopy(CropRectData(row, ZTRealRect(10, 10, 10, 10), 16, 9, CropRectData::kAspectRatio)), 0);
    ASSERT_EQ(rows.AddCopy(CropRectData(row, ZTRealRect(10, 10, 20, 10), 0, 0, 0)), 0);
    ASSERT_EQ(rows.GetCount(), 3);
    EXPECT_EQ(rows.GetAt(0)->kind, CropRectData::kNewRow);
    EXPECT_TRUE(rows.GetAt(0)->IsRectEmpty());
    EXPECT_TRUE(rows.GetAt(1)->IsRectEmpty());
    EXPECT_FALSE(rows.GetAt(2)->IsRectEmpty());
    EXPECT_EQ(rows.GetAt(1)->component.komkeyi, 7);
    rows.DeleteAt(0);
    EXPECT_EQ(rows.GetCount(), 2);
}

} // namespace crop_rect_data_test
