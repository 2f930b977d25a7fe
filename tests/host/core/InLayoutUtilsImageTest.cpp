/*
 * Tests how InLayoutUtils and InLayObjUtils carry layout settings to placed images and frames:
 * clipping, text wrap, contour wrap, fitting, graphic layers and the PDF place preferences. Small
 * TIFF and EPS files are written to a temporary folder and placed in frames, then the setters are
 * called and the result is read back through the host's interfaces. For clipping, the requested
 * type and index are first matched against what the file offers, and then the settings and the
 * path are written as two steps. Undo step counts show whether commands ran, and forced command
 * results test the error codes.
 */
#include "host/core/InLayoutUtils.h"

#include <string>
#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/core/InPDFPlacePrefsScope.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "tests/host/ImageFiles.h"
#include "tests/host/TextDocFixture.h"
#include "tests/support/TempFolder.h"

namespace in_layout_utils_image_test {

using hosttest::PhotoshopPath;

// Points are fractions of the image's width and height, from 0 to 1. "Outline" at index 0 covers
// the full image and "Inner" at index 1 is a triangle inside it, so the two cannot be confused
// after scaling.
const std::vector<PhotoshopPath> kTwoPaths{{"Outline", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
                                           {"Inner", {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.75}}}};

class InLayoutUtilsImageTest : public testing::Test {
protected:
    UIDRef Ref(UID uid) const { return UIDRef(t.doc, uid); }
    // Makes a frame of 100 by 100. Tests that need several pass different x values, such as 0, 150
    // and 300, to keep them apart.
    UID Frame(double x) { return t.driver.Frame(t.doc, t.layer, PMRect(x, 500, x + 100, 600)); }
    // A graphic of the file placed in a new frame, as the import leaves it.
    UID Place(const std::string &file, double x = 0) {
        std::string why;
        // Returns the UID of the placed content, not of the frame around it. Clip settings belong
        // to the content and fitting belongs to the frame, so the two must not be mixed up.
        const UID content = hostsim::HostImages::MakeContent(t.doc, file, Frame(x), why);
        EXPECT_NE(content, kInvalidUID) << why;
        return content;
    }
    std::string Tiff(const std::string &name, const std::string &type = "rgb",
                     const std::vector<uint8_t> &resources = {}) {
        const std::string path = folder.Local(name);
        // 40 by 20 pixels at 144 per inch come to 20 by 10 points, since 40 / 144 * 72 = 20. The
        // clipping path tests count on this size.
        hosttest::WriteTiff(path, 40, 20, 144, type, resources);
        return path;
    }
    // Hands back a bare interface pointer, null when the item has no clip settings. Callers put it
    // into an InterfacePtr, which takes care of the release.
    IImageClipSettings *Clip(UID content) {
        return static_cast<IImageClipSettings *>(t.doc->Instantiate(content, IImageClipSettings::kDefaultIID));
    }
    int32_t Steps() { return hostsim::CommandProcessor::Get().CountUndoSteps(t.doc); }

    hosttest::TextDoc t;
    testsupport::TempFolder folder{"image74"};
};

TEST_F(InLayoutUtilsImageTest, ExtraChannelsAreThoseBeyondTheColourModel) {
    struct Case {
        const char *type;
        int32_t extra;
    };
    // The fourth channel of "rgba" is one beyond the three of its colour model, while the four
    // channels of "cmyk" all belong to the model and give 0.
    for (const Case &c : {Case{"rgb", 0}, Case{"rgba", 1}, Case{"gray", 0}, Case{"cmyk", 0}}) {
        const UID content = Place(Tiff(std::string(c.type) + ".tif", c.type));
        EXPECT_EQ(InLayoutUtils::GetExtraChannelCount(Ref(content)), c.extra) << c.type;
    }
    // A frame without image attributes has none.
    EXPECT_EQ(InLayoutUtils::GetExtraChannelCount(Ref(Frame(300))), 0);
}

TEST_F(InLayoutUtilsImageTest, EmbeddedPathsAreCountedAndTheMarkedOneFound) {
    struct Case {
        const char *name;
        std::vector<uint8_t> resources;
        int16_t count;
        int32_t marked;
    };
    // The marked path is given by its name in the file and turned into an index: "Inner" gives 1.
    // The name "Gone" matches neither path, so the result is -1 although two paths are counted.
    const std::vector<Case> cases{{"marked.tif", hosttest::PathResources(kTwoPaths, "Inner"), 2, 1},
                                  {"unmarked.tif", hosttest::PathResources(kTwoPaths, ""), 2, -1},
                                  {"foreign.tif", hosttest::PathResources(kTwoPaths, "Gone"), 2, -1},
                                  {"plain.tif", {}, 0, -1}};
    for (const Case &c : cases) {
        const UID content = Place(Tiff(c.name, "rgb", c.resources));
        // Starts at a number that is in no row, so the test sees that the function itself writes
        // -1 when no path is marked.
        int32_t marked = 99;
        EXPECT_EQ(InLayoutUtils::GetEmbeddedPathCount(Ref(content), &marked), c.count) << c.name;
        EXPECT_EQ(marked, c.marked) << c.name;
        // The second argument is optional; the count must not depend on it.
        EXPECT_EQ(InLayoutUtils::GetEmbeddedPathCount(Ref(content), nullptr), c.count) << c.name;
    }
    const std::vector<uint8_t> bytes = hosttest::PathResources(kTwoPaths, "");
    const int32_t length = static_cast<int32_t>(bytes.size());
    // The search works on the raw resource bytes and gives an index from 0. The next lines show
    // its limits: the case of the letters counts, and a path count of 0 finds nothing even though
    // the bytes hold the name.
    EXPECT_EQ(InLayoutUtils::FindEmbeddedPath(bytes.data(), length, 2, PMString("Inner")), 1);
    EXPECT_EQ(InLayoutUtils::FindEmbeddedPath(bytes.data(), length, 2, PMString("inner")), -1);
    EXPECT_EQ(InLayoutUtils::FindEmbeddedPath(bytes.data(), length, 0, PMString("Inner")), -1);
    EXPECT_EQ(InLayoutUtils::FindEmbeddedPath(bytes.data(), length, 2, PMString()), -1);
}

TEST_F(InLayoutUtilsImageTest, ClipSettingsChangeOnlyWhatDiffers) {
    const UID marked = Place(Tiff("marked.tif", "rgb", hosttest::PathResources(kTwoPaths, "Inner")));
    const UID unmarked = Place(Tiff("unmarked.tif", "rgb", hosttest::PathResources(kTwoPaths, "")), 150);
    const UID plain = Place(Tiff("plain.tif"), 300);
    const UID alpha = Place(Tiff("alpha.tif", "rgba"), 450);
    // The first three numbers are the request, the last three what the host must hold afterwards.
    // They differ where the request is first matched against the file.
    struct Case {
        const char *what;
        UID content;
        int16_t type, alphaIndex, pathIndex;
        bool runs;
        int16_t hostType, hostAlpha, hostPath;
    };
    // The order of the rows matters, as those for the same content build on each other. For the
    // marked file, index 5 is too high and is stored as -1, so index 1 is a change and runs. The
    // following -1 resolves to the marked path, index 1, which the host already holds, so nothing
    // runs. Where the file cannot supply what is asked, the type becomes 0, which is what the host
    // has from the start.
    const std::vector<Case> cases{
        {"the first path", marked, 3, -1, 0, true, 3, -1, 0},
        {"the same again", marked, 3, -1, 0, false, 3, -1, 0},
        {"a path beyond the file's is its own", marked, 3, -1, 5, true, 3, -1, -1},
        {"the marked path by its index", marked, 3, -1, 1, true, 3, -1, 1},
        {"the marked path counts as -1", marked, 3, -1, -1, false, 3, -1, 1},
        {"no path marked: no clipping", unmarked, 3, -1, -1, false, 0, -1, -1},
        {"no extra channel: no clipping", plain, 2, 0, -1, false, 0, -1, -1},
        // The channel comes from the alpha index; the path index means nothing here.
        {"the alpha channel", alpha, 2, 0, -1, true, 2, 0, -1},
        {"the alpha channel again", alpha, 2, 0, 3, false, 2, 0, -1},
    };
    // A clipping path kept with the layout, for the clips that take one.
    InPathGeometry stored;
    InPath square;
    // Three points are enough for a path. The geometry is passed in all rows, also to those whose
    // file supplies its own path.
    for (const auto &[x, y] : {std::pair{0.0, 0.0}, std::pair{5.0, 0.0}, std::pair{5.0, 5.0}}) {
        InPathPoint p;
        p.SetAnchor(ZTRealPoint(x, y));
        ASSERT_EQ(square.AddPoint(p), 0);
    }
    ASSERT_EQ(stored.AddPath(square), 0);
    for (const Case &c : cases) {
        InClipSettings settings;
        settings.clipType = c.type;
        settings.alphaIndex = c.alphaIndex;
        settings.embeddedPathIndex = c.pathIndex;
        // The same in all rows, so a difference in tolerance cannot be what makes a repeated
        // request run.
        settings.tolerance = 2.5;
        const int32_t before = Steps();
        EXPECT_EQ(InLayoutUtils::SetClipValues(Ref(c.content), settings, stored), 0) << c.what;
        // The settings, then the path.
        EXPECT_EQ(Steps() - before, c.runs ? 2 : 0) << c.what;
        InterfacePtr<IImageClipSettings> clip(Clip(c.content));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->GetClipType(), c.hostType) << c.what;
        EXPECT_EQ(clip->GetAlphaIndex(), c.hostAlpha) << c.what;
        EXPECT_EQ(clip->GetEmbeddedPathIndex(), c.hostPath) << c.what;
        // Where nothing ran, the tolerance may never have been written, so it is compared only
        // after a run.
        if (c.runs) {
            EXPECT_DOUBLE_EQ(clip->GetTolerance(), 2.5) << c.what;
        }
    }
}

// The points of the item's clipping path, in points of its bounds.
std::vector<std::vector<PMPoint>> Paths(IDataBase *db, UID item) {
    // Collects the anchor points alone; direction points and the open flag are left out and need
    // their own checks. An item without path points gives an empty list.
    std::vector<std::vector<PMPoint>> out;
    InterfacePtr<IItemPathPoints> paths(
        static_cast<IItemPathPoints *>(db->Instantiate(item, IItemPathPoints::kDefaultIID)));
    for (int32_t i = 0; paths && i < paths->GetPathCount(); ++i) {
        out.emplace_back();
        for (int32_t j = 0; j < paths->GetPointCount(i); ++j)
            out.back().push_back(paths->GetPathPoint(i, j).GetAnchorPoint());
    }
    return out;
}

TEST_F(InLayoutUtilsImageTest, TheClippingPathComesFromTheImageScaledToItsBounds) {
    // 40 x 20 pixels at 144 dpi: 20 x 10 points.
    const UID content = Place(Tiff("marked.tif", "rgb", hosttest::PathResources(kTwoPaths, "Inner")));
    InClipSettings settings;
    settings.clipType = 3;
    settings.embeddedPathIndex = 0;
    ASSERT_EQ(InLayoutUtils::SetClipValues(Ref(content), settings, InPathGeometry()), 0);
    using Points = std::vector<PMPoint>;
    // "Outline" multiplied by the image size of 20 by 10 points: (1, 1) becomes (20, 10).
    EXPECT_EQ(Paths(t.doc, content), (std::vector<Points>{{{0, 0}, {20, 0}, {20, 10}, {0, 10}}}));
    // The file's own path, inverted: the frame's rectangle first.
    settings.embeddedPathIndex = -1;
    settings.invert = 1;
    ASSERT_EQ(InLayoutUtils::SetClipValues(Ref(content), settings, InPathGeometry()), 0);
    // The rectangle repeats its first corner and so has five points. The marked triangle follows,
    // scaled by 20 and 10: (0.25, 0.25) becomes (5, 2.5) and (0.5, 0.75) becomes (10, 7.5).
    EXPECT_EQ(Paths(t.doc, content),
              (std::vector<Points>{{{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}}, {{5, 2.5}, {15, 2.5}, {10, 7.5}}}));
    // The image keeps its own bounds under its clipping path.
    InterfacePtr<IItemBoundsSpace> geometry(
        static_cast<IItemBoundsSpace *>(t.doc->Instantiate(content, IItemBoundsSpace::kDefaultIID)));
    EXPECT_EQ(geometry->GetInnerBounds(), PMRect(0, 0, 20, 10));
    // Takes back the last step, which is the path of the second call. The single path set by the
    // first call is there again.
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_EQ(Paths(t.doc, content).size(), 1u);
}

TEST_F(InLayoutUtilsImageTest, APlacedEpsGivesThePathsOfItsPhotoshopSection) {
    struct Case {
        const char *name;
        std::vector<uint8_t> resources;
        bool endLine;
        const char *newline;
        int16_t count;
        int32_t marked;
    };
    const std::vector<uint8_t> marked = hosttest::PathResources(kTwoPaths, "Inner");
    // Both kinds of line ending must work. When the section lacks its end line, the file counts as
    // having no paths at all, even though the same bytes were written.
    const std::vector<Case> cases{{"marked.eps", marked, true, "\n", 2, 1},
                                  {"crlf.eps", marked, true, "\r\n", 2, 1},
                                  {"unmarked.eps", hosttest::PathResources(kTwoPaths, ""), true, "\n", 2, -1},
                                  {"unterminated.eps", marked, false, "\n", 0, -1},
                                  {"plain.eps", {}, true, "\n", 0, -1}};
    for (const Case &c : cases) {
        const std::string file = folder.Local(c.name);
        hosttest::WriteEps(file, "10 20 210 120", c.resources, c.endLine, c.newline);
        const UID content = Place(file);
        int32_t found = 99;
        EXPECT_EQ(InLayoutUtils::GetEmbeddedPathCount(Ref(content), &found), c.count) << c.name;
        EXPECT_EQ(found, c.marked) << c.name;
        // Without embedded paths the file's own clipping falls back to none: nothing to run.
        InClipSettings settings;
        settings.clipType = 3;
        const int32_t before = Steps();
        ASSERT_EQ(InLayoutUtils::SetClipValues(Ref(content), settings, InPathGeometry()), 0) << c.name;
        // The marked path decides, not the count: the unmarked file has two embedded paths, yet
        // its clipping falls back to none and runs nothing.
        EXPECT_EQ(Steps() - before, c.marked >= 0 ? 2 : 0) << c.name;
    }
}

TEST_F(InLayoutUtilsImageTest, AnEpsClippingPathIsScaledToItsBoundingBox) {
    const std::string file = folder.Local("clipped.eps");
    // The box runs from (10, 20) to (210, 120), so the image is 200 by 100. Paths are expected
    // relative to its corner, without the offset of 10 and 20.
    hosttest::WriteEps(file, "10 20 210 120", hosttest::PathResources(kTwoPaths, "Inner"));
    const UID content = Place(file);
    InClipSettings settings;
    settings.clipType = 3;
    settings.embeddedPathIndex = 0;
    ASSERT_EQ(InLayoutUtils::SetClipValues(Ref(content), settings, InPathGeometry()), 0);
    using Points = std::vector<PMPoint>;
    EXPECT_EQ(Paths(t.doc, content), (std::vector<Points>{{{0, 0}, {200, 0}, {200, 100}, {0, 100}}}));
    InterfacePtr<IImageClipSettings> clip(Clip(content));
    EXPECT_EQ(clip->GetClipType(), 3);
    EXPECT_EQ(clip->GetEmbeddedPathIndex(), 0);
    // The file's own path; a stored path does not replace the one the file gives.
    InPathGeometry stored;
    InPath square;
    for (const auto &[x, y] : {std::pair{1.0, 1.0}, std::pair{2.0, 1.0}, std::pair{2.0, 2.0}}) {
        InPathPoint p;
        p.SetAnchor(ZTRealPoint(x, y));
        ASSERT_EQ(square.AddPoint(p), 0);
    }
    ASSERT_EQ(stored.AddPath(square), 0);
    settings.embeddedPathIndex = -1;
    ASSERT_EQ(InLayoutUtils::SetClipValues(Ref(content), settings, stored), 0);
    // The triangle scaled by 200 and 100: (0.25, 0.25) becomes (50, 25) and (0.5, 0.75) becomes
    // (100, 75). None of the stored points, which lie between 1 and 2, appear.
    EXPECT_EQ(Paths(t.doc, content), (std::vector<Points>{{{50, 25}, {150, 25}, {100, 75}}}));
    // The same settings again run nothing.
    const int32_t before = Steps();
    ASSERT_EQ(InLayoutUtils::SetClipValues(Ref(content), settings, stored), 0);
    EXPECT_EQ(Steps(), before);
    // One undo brings back the path of the first call. The settings of the second call are a
    // separate, earlier step.
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_EQ(Paths(t.doc, content), (std::vector<Points>{{{0, 0}, {200, 0}, {200, 100}, {0, 100}}}));
}

TEST_F(InLayoutUtilsImageTest, AStoredPathIsCopiedWithItsOpenFlagWhenTheImageHasNone) {
    // This file has an extra channel but no embedded path, so a clip by alpha channel has to take
    // its path from the stored geometry.
    const UID content = Place(Tiff("alpha.tif", "rgba"));
    InPathGeometry stored;
    InPath line;
    for (const auto &[x, y] : {std::pair{1.0, 2.0}, std::pair{3.0, 4.0}}) {
        InPathPoint p;
        p.SetAnchor(ZTRealPoint(x, y));
        // Both direction points are set off from the anchor by 1, so a copy that took over the
        // anchor alone would be noticed. For the second point at (3, 4) they are (2, 4) and (4,
        // 4).
        p.SetLeftDirection(ZTRealPoint(x - 1, y));
        p.SetRightDirection(ZTRealPoint(x + 1, y));
        p.SetAnchorType(0);
        ASSERT_EQ(line.AddPoint(p), 0);
    }
    // An open path must stay open. The flag belongs to the path as a whole and is copied
    // separately from the points.
    line.SetOpen(true);
    ASSERT_EQ(stored.AddPath(line), 0);
    InClipSettings settings;
    settings.clipType = 2;
    settings.alphaIndex = 0;
    ASSERT_EQ(InLayoutUtils::SetClipValues(Ref(content), settings, stored), 0);
    InterfacePtr<IItemPathPoints> paths(
        static_cast<IItemPathPoints *>(t.doc->Instantiate(content, IItemPathPoints::kDefaultIID)));
    ASSERT_EQ(paths->GetPathCount(), 1);
    EXPECT_EQ(paths->IsPathOpen(0), 1);
    const PMPathPoint second = paths->GetPathPoint(0, 1);
    EXPECT_EQ(second.GetAnchorType(), 0);
    EXPECT_EQ(second.GetAnchorPoint(), PMPoint(3, 4));
    EXPECT_EQ(second.GetLeftDirPoint(), PMPoint(2, 4));
    EXPECT_EQ(second.GetRightDirPoint(), PMPoint(4, 4));
}

TEST_F(InLayoutUtilsImageTest, AFailingClipCommandIsReportedAndAnItemWithoutClipSettingsIsLeftAlone) {
    const UID content = Place(Tiff("marked.tif", "rgb", hosttest::PathResources(kTwoPaths, "Inner")));
    InClipSettings settings;
    settings.clipType = 3;
    settings.embeddedPathIndex = 0;
    t.driver.SetCommandClassResult(hostid::kClass_2C70, kFailure);
    // The refused command comes back as an error code, and the clip type checked below is still 0.
    EXPECT_EQ(InLayoutUtils::SetClipValues(Ref(content), settings, InPathGeometry()), 0x90005);
    t.driver.SetCommandClassResult(hostid::kClass_2C70, kSuccess);
    InterfacePtr<IImageClipSettings> clip(Clip(content));
    EXPECT_EQ(clip->GetClipType(), 0);
    // An empty frame has no clip settings. That counts as success with nothing to do, unlike the
    // refused command above.
    const UID frame = Frame(300);
    const int32_t before = Steps();
    EXPECT_EQ(InLayoutUtils::SetClipValues(Ref(frame), settings, InPathGeometry()), 0);
    EXPECT_EQ(Steps(), before);
}

TEST_F(InLayoutUtilsImageTest, TextWrapSettersReachTheItemEachByItsCommand) {
    const UID frame = Frame(0);
    ASSERT_EQ(InLayObjUtils::SetStandOffMode(Ref(frame), 2), 0);
    ASSERT_EQ(InLayObjUtils::SetStandOffForm(Ref(frame), -1), 0);
    ASSERT_EQ(InLayObjUtils::SetStandOffSetting3(Ref(frame), 5), 0);
    ASSERT_EQ(InLayObjUtils::SetStandOffSetting4(Ref(frame), 1), 0);
    // Offsets as (left, top, right, bottom) reach the host as top, left, bottom, right.
    ASSERT_EQ(InLayObjUtils::SetStandOffOffsets(Ref(frame), PMRect(1, 2, 3, 4)), 0);
    InterfacePtr<IItemTextWrap> wrap(
        static_cast<IItemTextWrap *>(t.doc->Instantiate(frame, IItemTextWrap::kDefaultIID)));
    ASSERT_TRUE(wrap);
    EXPECT_EQ(wrap->GetWrapMode(), 2);
    EXPECT_EQ(wrap->GetWrapForm(), -1);
    EXPECT_EQ(wrap->GetWrapSide(), 5);
    EXPECT_EQ(wrap->GetWrapInverted(), 1);
    const double expected[4] = {1, 2, 3, 4}; // left, top, right, bottom
    for (int32_t side = 0; side < 4; ++side) {
        // Set to -1 before each call, so a margin that was not delivered cannot pass for a real
        // one.
        double value = -1;
        wrap->GetWrapMargin(value, side, 0);
        EXPECT_DOUBLE_EQ(value, expected[side]) << side;
    }
    // Takes back the last of the five setters alone, which shows that the offsets are an undo step
    // of their own: the left margin is 0 again.
    ASSERT_TRUE(t.driver.Undo(t.doc));
    double left = -1;
    wrap->GetWrapMargin(left, 0, 0);
    EXPECT_DOUBLE_EQ(left, 0);
    // A group wraps as one; a layer has no wrap: the command fails and says so.
    const UID group = t.driver.Group(t.doc, {Frame(150), Frame(300)});
    EXPECT_EQ(InLayObjUtils::SetStandOffMode(Ref(group), 1), 0);
    EXPECT_EQ(InLayObjUtils::SetStandOffMode(Ref(t.layer), 1), 0x90005);
}

TEST_F(InLayoutUtilsImageTest, ContourWrapPassesThePathIndexForPathsAndTheAlphaIndexOtherwise) {
    const UID content = Place(Tiff("plain.tif"));
    struct Case {
        int16_t type;
        int16_t option5, option6;
    };
    // The settings hold 4 as the alpha index and 7 as the path index in both rows. Type 3 replaces
    // the alpha index with -1, type 2 passes it on as 4, and the path index arrives as 7 either
    // way.
    for (const Case &c : {Case{3, -1, 7}, Case{2, 4, 7}}) {
        InStandOffContourWrapSettings settings;
        settings.contourType = c.type;
        settings.alphaIndex = 4;
        settings.pathIndex = 7;
        settings.contourValue = 1.5;
        settings.contourOption1 = 1;
        ASSERT_EQ(InLayoutUtils::SetContourWrap(Ref(content), settings), 0);
        InterfacePtr<IContourWrapOptions> contour(
            static_cast<IContourWrapOptions *>(t.doc->Instantiate(content, IContourWrapOptions::kDefaultIID)));
        EXPECT_EQ(contour->GetContourType(), c.type);
        EXPECT_EQ(contour->GetContourAlphaIndex(), c.option5);
        EXPECT_EQ(contour->GetContourPathIndex(), c.option6);
        double value = 0;
        contour->GetContourValue(value);
        EXPECT_DOUBLE_EQ(value, 1.5);
        EXPECT_EQ(contour->GetContourInsideEdges(), 1);
    }
}

TEST_F(InLayoutUtilsImageTest, FrameFittingGoesToTheFrameWithItsRectangleInOrder) {
    const UID frame = Frame(0);
    InFrameFittingOptions options;
    options.fittingType = 4;
    // Four different sides, so that a swapped pair would show in the comparison.
    options.crop = ZTRealRect(1, 2, 3, 4);
    options.fittingOption1 = -1;
    options.fittingOption2 = 1;
    ASSERT_EQ(InLayoutUtils::SetFrameFitting(Ref(frame), options), 0);
    InterfacePtr<IFrameFitOptions> fitting(
        static_cast<IFrameFitOptions *>(t.doc->Instantiate(frame, IFrameFitOptions::kDefaultIID)));
    ASSERT_TRUE(fitting);
    EXPECT_EQ(fitting->GetKind(), 4);
    EXPECT_EQ(fitting->GetCrop(), PMRect(1, 2, 3, 4));
    EXPECT_EQ(fitting->GetValue(), -1);
    EXPECT_EQ(fitting->GetFlag(), 1);
    // A content has no fitting of its own.
    EXPECT_EQ(InLayoutUtils::SetFrameFitting(Ref(Place(Tiff("plain.tif"), 150)), options), 0x90005);
}

TEST_F(InLayoutUtilsImageTest, GraphicLayersAreTakenOverThenSetSkippingMissingEntries) {
    const UID content = Place(Tiff("plain.tif"));
    // Gives the content three graphic layers, the same number as the entries that are added below.
    hostsim::HostImages::SetGraphicLayerCount(t.doc, content, 3);
    const int32_t before = Steps();
    // Without entries the function returns 0 before any command, so the layers are not taken over
    // either.
    EXPECT_EQ(InLayoutUtils::SetGraphicLayers(Ref(content), InGraphicLayerInfo(), 0), 0);
    EXPECT_EQ(Steps(), before);

    InGraphicLayerInfo info;
    InGraphicLayer hidden, missing, shown;
    hidden.SetName(u"Back");
    hidden.SetVisibility(0);
    shown.SetName(u"Front");
    shown.SetVisibility(1);
    ASSERT_EQ(info.AddLayer(hidden), 0);
    // Added without a name or a visibility. It still takes up the second place, so that the entry
    // after it reaches the third layer.
    ASSERT_EQ(info.AddLayer(missing), 0);
    ASSERT_EQ(info.AddLayer(shown), 0);
    ASSERT_EQ(InLayoutUtils::SetGraphicLayers(Ref(content), info, 0), 0);
    // The first layer is hidden (0), the second keeps the 2 it had because its entry was skipped,
    // and the third is shown (1).
    EXPECT_EQ(hostsim::HostImages::GetGraphicLayerValues(t.doc, content), (std::vector<int16_t>{0, 2, 1}));
    EXPECT_EQ(Steps() - before, 2); // taken over, then set
    // The second call finds the layers already taken over and adds only the step that sets them,
    // making three steps in total.
    ASSERT_EQ(InLayoutUtils::SetGraphicLayers(Ref(content), info, 0), 0);
    EXPECT_EQ(Steps() - before, 3); // already taken over

    // A failing take-over ends it before the layers are set.
    const UID other = Place(Tiff("other.tif"), 150);
    hostsim::HostImages::SetGraphicLayerCount(t.doc, other, 3);
    t.driver.SetCommandClassResult(hostid::kClass_1770, kFailure);
    EXPECT_EQ(InLayoutUtils::SetGraphicLayers(Ref(other), info, 0), 0x90005);
    t.driver.SetCommandClassResult(hostid::kClass_1770, kSuccess);
    // All three values are still 2: the function returned at the failed take-over, before setting
    // any layer.
    EXPECT_EQ(hostsim::HostImages::GetGraphicLayerValues(t.doc, other), (std::vector<int16_t>{2, 2, 2}));
}

TEST_F(InLayoutUtilsImageTest, PdfPlacePreferencesAreKeptForTheScopeAndSetBack) {
    // Read first for two reasons: to check that the session begins with the default values, and to
    // have something to set back at the end.
    InPDFPlacePrefs start;
    ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(start), 0);
    EXPECT_EQ(start, InPDFPlacePrefs());
    InPDFPlacePrefs other;
    other.pageNumber = 3;
    other.cropTo = 2;
    other.transparentBackground = 7; // any non-zero value is true
    {
        // With 1 the scope saves the present preferences when it is made. Setting them back
        // happens when it goes out of scope, so the block must close before the result is read.
        InPDFPlacePrefsScope scope(1);
        EXPECT_EQ(scope.IsSaved(), 1);
        ASSERT_EQ(InLayoutUtils::SetPDFPlacePrefs(other), 0);
        // Asks the scope to set the saved values back at its end. It is called after the change,
        // and the change stays in force until the block closes, as the checks below show.
        scope.SetRestore(1);
        InPDFPlacePrefs now;
        ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(now), 0);
        EXPECT_EQ(now.pageNumber, 3);
        EXPECT_EQ(now.cropTo, 2);
        // Any non-zero value is stored as a plain 1, so the 7 does not come back as it was given.
        EXPECT_EQ(now.transparentBackground, 1);
    }
    InPDFPlacePrefs back;
    ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(back), 0);
    EXPECT_EQ(back, start);
    {
        // Without the flag nothing is saved, and nothing is set back unless the owner asks.
        InPDFPlacePrefsScope scope(0);
        EXPECT_EQ(scope.IsSaved(), 0);
        ASSERT_EQ(InLayoutUtils::SetPDFPlacePrefs(other), 0);
    }
    ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(back), 0);
    // Page 3 from inside the block is still in place after it, as nothing was saved or set back.
    EXPECT_EQ(back.pageNumber, 3);
    // The preferences are read and set without naming a document, so the changed values are put
    // back here instead of being left in force after the test.
    ASSERT_EQ(InLayoutUtils::SetPDFPlacePrefs(start), 0);
}

TEST_F(InLayoutUtilsImageTest, AFailedPdfPlacePreferenceCommandIsReportedAndChangesNothing) {
    InPDFPlacePrefs start;
    ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(start), 0);
    InPDFPlacePrefs other;
    other.pageNumber = 4;
    t.driver.SetCommandClassResult(hostid::kClass_2590, kFailure);
    EXPECT_EQ(InLayoutUtils::SetPDFPlacePrefs(other), 0x90005);
    t.driver.SetCommandClassResult(hostid::kClass_2590, kSuccess);
    InPDFPlacePrefs now;
    ASSERT_EQ(InLayoutUtils::GetPDFPlacePrefs(now), 0);
    // All preferences are compared, not just the page number, so a partly applied change would be
    // noticed too.
    EXPECT_EQ(now, start);
}

} // namespace in_layout_utils_image_test
