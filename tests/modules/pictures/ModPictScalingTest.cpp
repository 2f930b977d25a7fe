// The pictures module's scaling table: good and bad scaling values of a section with the log
// line of each bad one, the lookup of a percent in a set, the factor rounded to a percent, the
// axis chosen for a box's scale, the conversion request with its instruction text, and the
// document check's scaling findings.
#include "modules/pictures/ModPict.h"

#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/string/ZTString.h"
#include "base/geometry/bitmap/ConversionRequest.h"
#include "base/io/config/ZTWConfig.h"
#include "modules/pictures/ImageCheck.h"
#include "modules/pictures/ScalingData.h"
#include "modules/pictures/ZTPict2.h"
#include "tests/modules/pictures/RecordingErrHand.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mod_pict_scaling_test {

using testsupport::Narrow;
using testsupport::W;

// A central configuration section as the server's: the empty key answers the key names joined
// by tabs, in the order they were put.
class ScalingSection : public ZTWConfig {
public:
    void Put(const std::string &key, const std::string &value) { m_entries.emplace_back(key, value); }
    int32_t GetSections(ZTWStrArr &) override { return 0; }
    int32_t GetEntries(const ZTWString &, ZTWStrArr &, ZTWStrArr &) override { return 0; }
    int32_t GetKeys(const ZTWString &, ZTWStrArr &) override { return 0; }
    using ZTWConfig::GetString;
    int32_t GetString(const ZTWString &key, ZTWString &out, const char16_t *fallback) override {
        const std::string name = Narrow(key);
        if (name.empty()) {
            std::string keys;
            for (const auto &[k, v] : m_entries)
                keys += (keys.empty() ? "" : "\t") + k;
            out = W(keys);
            return keys.empty() ? 0 : 1;
        }
        for (const auto &[k, v] : m_entries)
            if (k == name) {
                out = W(v);
                return 1;
            }
        out = fallback ? ZTWString(fallback) : ZTWString();
        return 0;
    }
    int32_t SetString(const ZTWString &, const ZTWString &) override { return 0; }

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
};

using picturestest::RecordingErrHand;

class LogApp : public VeskLayoutAppImpl {
public:
    AppErrHand *GetErrorHandler() override { return errors; }
    AppErrHand *errors = nullptr;
};

// An image of a given pixel size and resolution; a size read that fails when asked.
class SizedImage : public ZTPict2 {
public:
    SizedImage(int32_t width, int32_t height, int32_t resolution) : m_w(width), m_h(height), m_res(resolution) {}
    int32_t Hash() const override { return 3; }
    bool IsEps() override { return false; }
    int32_t GetPixelSize(int32_t *width, int32_t *height) override {
        *width = m_w;
        *height = m_h;
        return sizeFailure;
    }
    int32_t GetResolution(int32_t *x, int32_t *y) override {
        *x = *y = m_res;
        return 0;
    }
    int32_t sizeFailure = 0;

private:
    int32_t m_w, m_h, m_res;
};

std::string Text(const ConversionRequest &request) {
    ZTString text;
    request.BuildText(text);
    return text.GetText();
}

class ModPictScalingTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.errors = &errors;
        module.SetApp(&app);
    }
    void Load(const std::vector<std::pair<std::string, std::string>> &values, const char *setName = "") {
        ScalingSection section;
        for (const auto &[key, value] : values)
            section.Put(key, value);
        ASSERT_EQ(module.ParseImageScalings(ZTString(setName), section), 0);
    }

    AppTxtHand texts;
    RecordingErrHand errors{&texts};
    LogApp app;
    ModPict module;
};

TEST_F(ModPictScalingTest, BadValuesAreLoggedAndSkippedWhileTheOtherKeysLoad) {
    Load({{"small", "S,A,10,60,0"},
          {"four", "S,A,10,20"},
          {"seven", "S,A,10,20,300,1,9"},
          {"empty range", "S,A,40,40,300"},
          {"no runs", ",,40,80,300,0"},
          {"large", ",,150,400,150,2"},
          {"digits", "x,y,7abc,9,72"}});
    ScalingDataArr &table = module.GetScalings();
    ASSERT_EQ(table.GetCount(), 3);
    const ScalingData *small = table.GetAt(0);
    EXPECT_EQ(std::string(small->Set.GetText()), "S");
    EXPECT_EQ(std::string(small->Action.GetText()), "A");
    EXPECT_EQ(small->MinScale, 10);
    EXPECT_EQ(small->MaxScale, 60);
    EXPECT_EQ(small->Res, 0);
    EXPECT_EQ(small->Runs, 1) << "five fields keep the default runs";
    EXPECT_EQ(table.GetAt(1)->Runs, 2);
    EXPECT_EQ(table.GetAt(1)->Res, 150);
    EXPECT_TRUE(table.GetAt(1)->Set.IsEmpty());
    EXPECT_EQ(table.GetAt(2)->MinScale, 7) << "numbers are their leading digits";
    const std::vector<std::string> bad = {"S,A,10,20", "S,A,10,20,300,1,9", "S,A,40,40,300", ",,40,80,300,0"};
    ASSERT_EQ(errors.lines.size(), bad.size());
    for (size_t i = 0; i < bad.size(); ++i) {
        const std::string &line = errors.lines[i];
        ASSERT_GE(line.size(), bad[i].size() + 2) << line;
        EXPECT_EQ(line.substr(line.size() - bad[i].size() - 2), ": " + bad[i]) << line;
    }
}

TEST_F(ModPictScalingTest, APercentFindsTheFirstEntryOfItsSetWhoseRangeHoldsIt) {
    Load({{"a", ",,10,60,0"}, {"b", "S,A,50,100,300"}, {"c", ",,95,105,200"}, {"d", ",,150,400,0"}});
    Load({{"job", ",,1,1000,96"}}, "Catalogue");
    const struct {
        int32_t percent;
        const char *set;
        int32_t res; // -1: none found
    } cases[] = {{10, "", 0},        {59, "", 0},   {60, "", 300},  {99, "", 300},  {100, "", 200},
                 {104, "", 200},     {105, "", -1}, {9, "", -1},    {150, "", 0},   {400, "", -1},
                 {500, "Catalogue", 96}, {0, "Catalogue", -1}, {50, "Other", -1}};
    for (const auto &c : cases) {
        const ScalingData *found = module.FindScaling(c.percent, ZTString(c.set));
        EXPECT_EQ(found ? found->Res : -1, c.res) << c.percent << " in '" << c.set << "'";
    }
    EXPECT_TRUE(module.HasScalingSet(ZTString("")));
    EXPECT_TRUE(module.HasScalingSet(ZTString("Catalogue")));
    EXPECT_FALSE(module.HasScalingSet(ZTString("catalogue"))) << "set names compare exactly";
}

TEST_F(ModPictScalingTest, AFactorIsRoundedToAPercentOfTheGlobalSetOutsideAJob) {
    Load({{"under", ",,1,100,72"}, {"whole", ",,100,101,300"}});
    const struct {
        double factor;
        int32_t res;
    } cases[] = {{1.0, 300}, {0.995, 300}, {0.9949, 72}, {1.0049, 300}, {1.006, -1}, {0.004, -1}};
    for (const auto &c : cases) {
        const ScalingData *found = module.GetScalingForFactor(c.factor, nullptr);
        EXPECT_EQ(found ? found->Res : -1, c.res) << c.factor;
    }
}

TEST_F(ModPictScalingTest, TheLargerFactorIsTriedFirstAndTheOtherOnlyFarFromFullSize) {
    Load({{"reduce", ",,10,60,0"}, {"enlarge", ",,140,400,0"}});
    const struct {
        double x, y;
        int32_t axis;
    } cases[] = {
        {0.5, 0.5, 2},     // equal: the vertical factor first
        {0.5, 0.4, 1},     // the larger one found
        {0.8, 0.5, 2},     // the larger one finds nothing, the other is below 0.999
        {0.9995, 0.5, 2},  // the larger one finds nothing at 100 %, the other is tried
        {1.0005, 0.5, 0},  // enlargement branch: 0.5 is not above 1.001, so not tried
        {1.5, 1.0, 1},     // enlargement of the horizontal axis
        {1.2, 1.5, 2},     // the vertical one is larger and found
        {1.2, 1.0005, 0},  // neither: the other is not above 1.001
        {4.5, 1.5, 2},     // the larger one finds nothing, the other is above 1.001
        {1.0, 1.0, 0},     // full size has no entry here
        {-0.5, -0.5, 2},   // a mirrored image counts by its size
    };
    for (const auto &c : cases)
        EXPECT_EQ(module.ChooseScalingAxis(c.x, c.y), c.axis) << c.x << " x " << c.y;
    Load({{"full", ",,100,101,0"}});
    EXPECT_EQ(module.ChooseScalingAxis(1.0, 1.0), 2) << "a range holding 100 % applies to factor 1.0";
}

TEST_F(ModPictScalingTest, TheRequestScalesThePixelSizeToTheTargetResolution) {
    Load({{"half", "S,A,40,60,0"}});
    // A job's set is not consulted outside a job.
    Load({{"other", ",,40,60,150,3"}}, "Lower");
    SizedImage image(2400, 1600, 300);
    ConversionRequest request;
    double width = 0, height = 0;
    ASSERT_EQ(module.BuildScaleInstructions(&image, 0.5, 0.5, request, &width, &height), 0);
    EXPECT_EQ(width, 1200);
    EXPECT_EQ(height, 800);
    EXPECT_EQ(Text(request), "scale 3 1200 800 1 action 2 S A res 1 300 format 1 6 quality 1 100");

    // The global entry at 150 dpi halves the size again; no action without both texts.
    module.GetScalings().DeleteAll(0);
    Load({{"half", ",A,40,60,150"}});
    ASSERT_EQ(module.BuildScaleInstructions(&image, 0.5, 0.5, request, &width, &height), 0);
    EXPECT_EQ(width, 600);
    EXPECT_EQ(height, 400);
    EXPECT_EQ(Text(request), "scale 3 600 400 1 res 1 150 format 1 6 quality 1 100");

    // Different factors: the scaling is the horizontal one's, each axis keeps its own factor.
    ASSERT_EQ(module.BuildScaleInstructions(&image, 0.5, 0.25, request, &width, &height), 0);
    EXPECT_EQ(height, 200);

    // An image without resolution counts as 72 dpi: 150 / 72 of the scaled pixels.
    SizedImage unknown(720, 360, 0);
    ASSERT_EQ(module.BuildScaleInstructions(&unknown, 0.5, 0.5, request, &width, &height), 0);
    EXPECT_EQ(width, 750);
    EXPECT_EQ(height, 375);
}

TEST_F(ModPictScalingTest, WithoutScalingOrImageTheRequestIsOnlyResetAndAFailedReadIsReturned) {
    Load({{"half", "S,A,40,60,0"}});
    SizedImage image(2400, 1600, 300);
    ConversionRequest request;
    AppendScale(request.options, 1, 2, 3);
    request.res = 600;
    double width = -1;
    ASSERT_EQ(module.BuildScaleInstructions(&image, 0.9, 0.9, request, &width, nullptr), 0);
    EXPECT_EQ(Text(request), " res 1 72 format 1 1 quality 1 100") << "no scale operation without a scaling";
    EXPECT_EQ(width, -1) << "nothing computed";
    AppendScale(request.options, 1, 2, 3);
    ASSERT_EQ(module.BuildScaleInstructions(nullptr, 0.5, 0.5, request, nullptr, nullptr), 0);
    EXPECT_TRUE(request.options.IsEmpty());
    image.sizeFailure = 0x80031;
    EXPECT_EQ(module.BuildScaleInstructions(&image, 0.5, 0.5, request, nullptr, nullptr), 0x80031);
}

TEST_F(ModPictScalingTest, ExtraActionsNeedANameAndAValue) {
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"a:1,:x,c:", " action 2 a 1"},
        {"sharpen:2  ,  blur:0.5", " action 2 sharpen 2 action 2   blur 0.5"},
        {"no colon,:,::", ""},
        {"k:v:w", " action 2 k v:w"},
        {"", ""},
    };
    for (const auto &c : cases) {
        ConversionRequest request;
        request.Reset();
        ModPict::AddExtraActions(request, W(c.text));
        ZTString text;
        request.BuildText(text);
        const std::string built = text.GetText();
        const std::string tail = built.substr(std::string(" res 1 72 format 1 1 quality 1 100").size());
        EXPECT_EQ(tail, c.expected) << c.text;
    }
}

} // namespace mod_pict_scaling_test

namespace image_check_scaling_test {

TEST(ImageCheckScalingTest, TheFirstBrokenScalingRuleNamesTheFinding) {
    const struct {
        double x, y;
        int32_t min, max, finding;
    } cases[] = {
        {0.5, 0.502, 0, 0, ImageCheck::kDifferentScalingText},
        {0.5, 0.5005, 0, 0, 0},
        {-0.5, 0.5, 0, 0, 0},                             // mirrored: by its size
        {0.2, 0.2, 0, 0, 0},                              // no limits: only the difference
        {0.2, 0.2, 25, 0, ImageCheck::kTooSmallText},
        {0.25, 0.25, 25, 0, 0},                           // the limit itself is allowed
        {2.0, 2.0, 25, 150, ImageCheck::kTooLargeText},
        {1.5, 1.5, 25, 150, 0},
        {0.2, 0.3, 25, 150, ImageCheck::kDifferentScalingText}, // difference first
        {-2.0, -2.0, 0, 150, ImageCheck::kTooLargeText},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ImageCheck::ScalingFinding(c.x, c.y, c.min, c.max), c.finding)
            << c.x << " x " << c.y << " in " << c.min << ".." << c.max;
}

} // namespace image_check_scaling_test
