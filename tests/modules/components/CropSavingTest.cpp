// Saving image crops with the component and element managers of a login on the demo database: a
// crop of an existing component rewrites its crop text and writes the cropped preview; new crops
// become components in the source's variant or, asked once, in every variant of the element; a
// global source's new crop is made once without a question; and a missing element, an empty image
// or a component gone since end the save with their error instead of closing over lost work.
#include "base/core/container/ZTObjArr.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/komData.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/CompErrors.h"
#include "modules/components/CropSaving.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/support/TestPng.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace crop_saving_test {

using testsupport::Narrow;
using testsupport::W;

// Runs SaveImageCrops against a session on the demo database and reads the result back through the
// component manager. The fixture caches the element and its source components, loads a one-colour
// image and fills a CropSaveInput that points at its own rows and sources, so a test adds crops to
// those lists and saves. A row with a component number is a crop of that component, while a row
// with number 0 asks for a new one, whose keys arrive in created. The question double supplies the
// user's answer and counts how often it was needed.
constexpr int32_t kBase = 11100011, kNorth = 11100012, kWest = 11100013;
constexpr int32_t kPears = 11100101;
constexpr int32_t kText = 11100203;    // local, rows in base and north
constexpr int32_t kPicture = 11100204; // global image component

// Stands in for the question about all variants: it gives a fixed answer without a dialog, and
// asked lets a test prove that the question came once or not at all.
class CountingQuestion : public CropVariantQuestion {
public:
    explicit CountingQuestion(bool answer) : m_answer(answer) {}
    int32_t AskAllVariants(bool &yes) override {
        ++asked;
        yes = m_answer;
        return 0;
    }
    int asked = 0;

private:
    bool m_answer;
};

class CropSavingTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only, so without this check
        // the lines below would run on a session that was not set up.
        if (HasFatalFailure())
            return;
        // The element is cached in all three variants, which is what lets a yes to the question
        // reach each of them.
        for (int32_t variant : {kBase, kNorth, kWest})
            CacheElement(kPears, variant);
        CacheComponent(kText, kBase);
        CacheComponent(kPicture, 0);
        // The image as shown: 400 by 300.
        const std::vector<uint8_t> png = testsupport::OneColourPng(400, 300);
        bitmap.Attach(new ZTBitMap());
        ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &bitmap), 0);
        ASSERT_FALSE(bitmap.IsEmpty());
        // The input keeps pointers to these lists, so rows and sources added later by a test are
        // seen by the save, also through a copy of the input.
        input.rows = &rows;
        input.sources = &sources;
        input.element = proKeyObj(kPears, kBase);
        input.bitmap = bitmap;
        // Shown size and image size are equal and nothing is turned, so a crop rectangle is in
        // image pixels: its fractions are x / 400 and y / 300.
        input.view.imageWidth = input.view.shownWidth = 400;
        input.view.imageHeight = input.view.shownHeight = 300;
        // The first row is the dialog's "<New>" entry and not a crop; the save makes no component
        // for it.
        ASSERT_EQ(rows.AddCopy(CropRectData(W("<New>"), CropRectData::kNewRow)), 0);
    }
    void TearDown() override {
        bitmap.Release();
        bitmap.Detach();
        ComponentSession::TearDown();
    }

    // A component that is not found fails the test but does not stop it; the caller goes on with
    // an empty row.
    komData RowOf(int32_t component, int32_t variant) {
        LComponent *found = ClientComponentMgr(factory).FindComponent(komKeyObj(component, variant), 0);
        EXPECT_NE(found, nullptr);
        return found ? found->GetData() : komData();
    }
    // A new crop of the source row: no component number yet, its own name.
    void AddNewCrop(const komData &source, const char *name, const ZTRealRect &rect) {
        // The copy keeps the source's element and variant; number 0 is what marks the row as a
        // crop still to be created.
        komData row(source);
        row.komkeyi = 0;
        row.kombezc = W(name);
        ASSERT_EQ(rows.AddCopy(CropRectData(row, rect, 0, 0, 0)), 0);
    }
    // Gives the size of the stored preview, or 0 by 0 when the component or its thumbnail cannot
    // be loaded.
    std::vector<int32_t> PreviewSize(const komKeyObj &key) {
        LComponent *found = ClientComponentMgr(factory).FindComponent(key, 0);
        EXPECT_NE(found, nullptr);
        ZTBitMapRef preview;
        int32_t width = 0, height = 0;
        if (found && found->LoadThumbnail(preview) == 0)
            preview.GetSize(width, height);
        preview.Release();
        preview.Detach();
        return {width, height};
    }

    ZTBitMapRef bitmap;
    CropRectDataArr rows;
    ZTObjArr sources, created;
    CropSaveInput input;
};

TEST_F(CropSavingTest, ACropOfAComponentRewritesItsCropTextAndPreview) {
    ASSERT_EQ(sources.Add(komKeyObj(kPicture, 0)), 0);
    CropRectData crop(RowOf(kPicture, 0), ZTRealRect(100, 30, 300, 180), 4, 3, CropRectData::kFixedSize);
    // Without a turn the crop text has no rot entry and starts with Rarea.
    crop.rotation = 0;
    ASSERT_EQ(rows.AddCopy(crop), 0);
    CountingQuestion question(true);
    ASSERT_EQ(SaveImageCrops(factory, input, question, created), 0) << log.All();
    EXPECT_EQ(created.GetCount(), 0);
    EXPECT_EQ(question.asked, 0);
    // The rectangle as fractions of 400 by 300: 100 / 400 = 0.25, 30 / 300 = 0.1, 300 / 400 = 0.75
    // and 180 / 300 = 0.6.
    EXPECT_EQ(Narrow(RowOf(kPicture, 0).komtf1c), "Rarea=0.2500,0.1000,0.7500,0.6000;fixed=1;ratio=4:3;");
    // The preview is the cut-out itself: 300 - 100 = 200 wide and 180 - 30 = 150 high.
    EXPECT_EQ(PreviewSize(komKeyObj(kPicture, 0)), (std::vector<int32_t>{200, 150}));
}

TEST_F(CropSavingTest, NewCropsGoIntoEveryVariantWhenTheUserSaysSoAskedOnce) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        // Both answers run on one fixture, so the crops and the source of the first pass have to
        // go before the second.
        rows.DeleteAll();
        ASSERT_EQ(rows.AddCopy(CropRectData(W("<New>"), CropRectData::kNewRow)), 0);
        sources.Reset(0);
        ASSERT_EQ(sources.Add(komKeyObj(kText, kBase)), 0);
        const komData source = RowOf(kText, kBase);
        AddNewCrop(source, "Left", ZTRealRect(0, 0, 200, 300));
        // Without a rectangle: no crop text, the whole image as preview.
        AddNewCrop(source, "Whole", ZTRealRect());
        CountingQuestion question(yes);
        ASSERT_EQ(SaveImageCrops(factory, input, question, created), 0) << log.All();
        // One question covers both new crops.
        EXPECT_EQ(question.asked, 1);
        std::map<int32_t, std::set<int32_t>> variantsOf;
        for (const auto &[number, variant] : componentsession::ComponentPairsOf(created))
            variantsOf[number].insert(variant);
        // Two crops make two component numbers, however many variants each has. The list is not
        // emptied between the passes, so this also requires the save to start it afresh.
        ASSERT_EQ(variantsOf.size(), 2u);
        // A yes follows the element's variants and not the source's: the source has no row in the
        // west variant, yet the new crops get one. A no keeps them in the source's variant.
        const std::set<int32_t> expected = yes ? std::set<int32_t>{kBase, kNorth, kWest} : std::set<int32_t>{kBase};
        std::vector<std::string> texts;
        for (const auto &[number, variants] : variantsOf) {
            EXPECT_EQ(variants, expected) << number;
            // The base variant is in both expected sets, so this row exists after either answer.
            const komData row = RowOf(number, kBase);
            texts.push_back(Narrow(row.kombezc) + ":" + Narrow(row.komtf1c));
            EXPECT_EQ(row.komprokeyi, kPears);
        }
        // The map is ordered by component number, which need not follow the order of the names.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (std::vector<std::string>{"Left:Rarea=0.0000,0.0000,0.5000,1.0000;", "Whole:"}));
    }
}

TEST_F(CropSavingTest, AGlobalSourcesNewCropIsMadeOnceWithoutAQuestion) {
    ASSERT_EQ(sources.Add(komKeyObj(kPicture, 0)), 0);
    AddNewCrop(RowOf(kPicture, 0), "Picture crop", ZTRealRect(0, 150, 400, 300));
    CountingQuestion question(true);
    ASSERT_EQ(SaveImageCrops(factory, input, question, created), 0) << log.All();
    EXPECT_EQ(question.asked, 0);
    ASSERT_EQ(created.GetCount(), 1);
    // The created list holds component keys, hence the cast; variant 0 in the key means global.
    const komKeyObj key = *static_cast<const komKeyObj *>(created.GetAt(0));
    EXPECT_EQ(key.komkavkeyi, 0);
    EXPECT_NE(key.komkeyi, kPicture);
    // The lower half of the image: 150 / 300 = 0.5 down to 300 / 300 = 1, over the full width.
    EXPECT_EQ(Narrow(RowOf(key.komkeyi, 0).komtf1c), "Rarea=0.0000,0.5000,1.0000,1.0000;");
}

TEST_F(CropSavingTest, WhatWouldLoseTheCropsIsReportedAndNothingIsCreated) {
    ASSERT_EQ(sources.Add(komKeyObj(kText, kBase)), 0);
    AddNewCrop(RowOf(kText, kBase), "Left", ZTRealRect(0, 0, 200, 300));
    CountingQuestion question(true);

    // Each failing input is a copy with one thing broken, so the error can come from that alone.
    CropSaveInput noElement = input;
    noElement.element = proKeyObj(kPears + 99, kBase);
    EXPECT_EQ(SaveImageCrops(factory, noElement, question, created), VESKNGERR_PRO_NOTFOUND);

    CropSaveInput noImage = input;
    noImage.bitmap = ZTBitMapRef();
    EXPECT_EQ(SaveImageCrops(factory, noImage, question, created), CompErr::NO_CROP_IMAGE);
    EXPECT_EQ(created.GetCount(), 0);
    // The source is local and would raise the question, so a count of 0 shows that both errors end
    // the save before the user is asked.
    EXPECT_EQ(question.asked, 0);

    // A crop of a component that has gone since the dialog opened.
    komData gone = RowOf(kText, kBase);
    // A number other than 0 makes this a crop of an existing component, so the save has to look it
    // up and fails instead of creating one.
    gone.komkeyi = kText + 99;
    rows.DeleteAll();
    ASSERT_EQ(rows.AddCopy(CropRectData(W("<New>"), CropRectData::kNewRow)), 0);
    ASSERT_EQ(rows.AddCopy(CropRectData(gone, ZTRealRect(0, 0, 10, 10), 0, 0, 0)), 0);
    EXPECT_EQ(SaveImageCrops(factory, input, question, created), VESKNGERR_KOM_NOTFOUND);
}

} // namespace crop_saving_test
