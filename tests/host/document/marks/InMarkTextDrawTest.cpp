// The mark draw handler and the mark painting on the fixed-metrics composer: a frame ten
// characters wide, "alpha beta " on the first line, "gamma " on the second, "delta" on the third,
// baselines 12 apart.
#include <gtest/gtest.h>

#include "host/document/marks/InMarkPaint.h"
#include "host/document/marks/InMarkTextDrawHandler.h"
#include "host/document/marks/InMarkTextUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "tests/host/document/marks/MarkDrawHost.h"
#include "tests/support/ScopedSetting.h"

namespace in_mark_text_draw_test {

using namespace markdrawhost;

// Each test sets what the receiver answers, lays marks on the story, draws the frame and compares
// the recorded port operations as strings. The receiver lists pairs of type and mode: mode 0
// paints the marks of the type, mode 1 has the receiver decide mark by mark, and mode 2 paints
// none. Its record supplies style, colour, width, opacity and outsets. Listed types and record
// stay as they were last set, so a loop that draws repeatedly changes one property and keeps the
// others. A character is 6 wide, so index 6 on the first line lies at x 36.
constexpr int32_t kType = 3;

class InMarkTextDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = host.Document(u"alpha beta gamma delta", &story, &frame);
        host.receiver.listed = {{kType, 0}};
        host.receiver.record.SetStyle(5);
        host.receiver.record.SetColor(IxRgbColor(0.25, 0.5, 0.75));
    }
    // The legacy height mode is a session setting and not part of the host built for each test. A
    // test below changes it, so the fixture holds a guard on it.
    testsupport::ScopedSetting<int32_t> legacyHeight{IxSettings().markHeightLegacy};
    // The first data byte is what the receiver's decision looks at in mode 1, where 0 refuses the
    // mark. The second keeps a fixed value.
    void Mark(int32_t start, int32_t length, uint8_t first = 1, int32_t type = kType) {
        ASSERT_EQ(MarkHost::CreateMark(db, story, type, start, length, MarkHost::Record({first, 9})), 0);
    }
    std::vector<std::string> Draw() { return host.Draw(db, frame); }

    MarkDrawHost host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID, frame = kInvalidUID;
};

TEST_F(InMarkTextDrawTest, TheHandlerIsRegisteredForTheDrawEventThroughItsProvider) {
    EXPECT_EQ(hostsim::DrawEvents::CountHandlers(InMarkTextDrawHandler::kDrawEvent), 1);
    EXPECT_EQ(hostsim::DrawEvents::CountHandlers(0x2919), 0);
}

TEST_F(InMarkTextDrawTest, AMarkOnOneLineIsOneBoxOverItsGlyphsInTheReceiversColour) {
    // Indexes 6 to 10 give x from 36 to 60. The top is 12 - 0.6875 * 10 = 5.125.
    Mark(6, 4); // "beta"
    const std::vector<std::string> expected = {"gsave", "newpath", "setlinewidth 1", "setopacity 1 0",
                                               "setrgbcolor 0.25 0.5 0.75", "newpath",
                                               // 0.6875 of the 10 point size above the baseline at 12.
                                               "moveto 36 5.125", "lineto 60 5.125", "lineto 60 12", "lineto 36 12",
                                               "closepath", "stroke", "grestore", "newpath"};
    EXPECT_EQ(Draw(), expected);
    EXPECT_EQ(host.receiver.typesAsked, (std::vector<int32_t>{kType}));
    EXPECT_EQ(host.receiver.outputs, (std::vector<int32_t>{0}));
}

TEST_F(InMarkTextDrawTest, AMarkOverThreeLinesGivesARectanglePerLine) {
    host.receiver.record.SetStyle(1);
    // The range 8 to 20 is cut at the line starts 11 and 17. The first piece runs from 8 * 6 = 48
    // to 11 * 6 = 66, past the frame's width of 60, because the space that ends the line counts.
    // The other two start at 0 and cover six and three characters.
    Mark(8, 12); // "ta " / "gamma " / "del"
    EXPECT_EQ(MarkDrawHost::Shapes(Draw()),
              (std::vector<std::string>{"moveto 48 12", "lineto 66 12", "stroke", "moveto 0 24", "lineto 36 24",
                                        "stroke", "moveto 0 36", "lineto 18 36", "stroke"}));
}

TEST_F(InMarkTextDrawTest, AMarkEndingOnARunsLastGlyphReachesTheNextRun) {
    host.receiver.record.SetStyle(1);
    Mark(0, 6); // "alpha " ends the first run; the next starts at 36
    // This mark ends on the last glyph of its line, where no run follows on the same baseline, so
    // its right edge has to come from the glyphs: 6 * 6 = 36.
    Mark(11, 6, 1, kType + 1);
    host.receiver.listed = {{kType, 0}, {kType + 1, 0}};
    EXPECT_EQ(MarkDrawHost::Shapes(Draw()), (std::vector<std::string>{"moveto 0 12", "lineto 36 12", "stroke",
                                                                      "moveto 0 24", "lineto 36 24", "stroke"}));
}

TEST_F(InMarkTextDrawTest, TheMarkHeightIsTheLargerOfTheLineAndTheRatioOnlyWithoutLegacyModeAndFixedRatio) {
    Mark(6, 4);
    struct Case {
        bool fixedRatio;
        int32_t legacy;
        const char *top;
    } cases[] = {{true, 0, "moveto 36 5.125"},
                 {false, 0, "moveto 36 0"},
                 {false, 1, "moveto 36 5.125"},
                 {true, 1, "moveto 36 5.125"}};
    // The line gives a height of 12 and the ratio 6.875. Only the second case takes the larger, so
    // its top is 12 - 12 = 0. A fixed ratio or the legacy mode, alone or together, leaves the
    // ratio's 5.125.
    for (const Case &c : cases) {
        host.receiver.record.SetFixedRatioHeight(c.fixedRatio);
        InMarkTextUtils::SetMarkHeightLegacyMode(c.legacy); // as the strike module sets it
        EXPECT_EQ(MarkDrawHost::Shapes(Draw()).at(0), c.top) << c.fixedRatio << " " << c.legacy;
    }
}

TEST_F(InMarkTextDrawTest, OutsetsEnlargeTheRectangleOnEachSide) {
    // The order is left, top, right, bottom: 36 - 1, 5.125 - 2, 60 + 3 and 12 + 4.
    host.receiver.record.SetOutsets(1, 2, 3, 4);
    Mark(6, 4);
    EXPECT_EQ(MarkDrawHost::Shapes(Draw()),
              (std::vector<std::string>{"moveto 35 3.125", "lineto 63 3.125", "lineto 63 16", "lineto 35 16",
                                        "closepath", "stroke"}));
}

TEST_F(InMarkTextDrawTest, EachStyleStrokesItsShapeAndUnknownStylesOnlySaveAndRestore) {
    Mark(6, 4);
    const double l = 36, t = 5.125, r = 60, b = 12, m = (t + b) / 2;
    // An operation with an empty name prints as a space and its numbers. Dropping that space gives
    // the numbers in the recorder's own format, so 8.5625 is spelled alike on both sides.
    auto mv = [](double x, double y) { return "moveto " + hostsim::ui::DrawOp{"", {x, y}}.ToString().substr(1); };
    auto ln = [](double x, double y) { return "lineto " + hostsim::ui::DrawOp{"", {x, y}}.ToString().substr(1); };
    struct Case {
        int32_t style;
        std::vector<std::string> shape;
    } cases[] = {
        {1, {mv(l, b), ln(r, b), "stroke"}},
        {2, {mv(l, b), ln(r, t), "stroke"}},
        {3, {mv(l, t), ln(r, b), "stroke"}},
        {4, {mv(l, t), ln(r, b), mv(l, b), ln(r, t), "stroke"}},
        {7, {mv(l, m), ln(r, m), "stroke"}},
        {0, {}},
        {6, {}},
        {8, {}},
    };
    for (const Case &c : cases) {
        host.receiver.record.SetStyle(c.style);
        const std::vector<std::string> ops = Draw();
        EXPECT_EQ(MarkDrawHost::Shapes(ops), c.shape) << c.style;
        ASSERT_GE(ops.size(), 2u);
        EXPECT_EQ(ops.front(), "gsave") << c.style;
        // A newpath follows the final grestore, hence the last but one. The size check above keeps
        // the unsigned subtraction from wrapping.
        EXPECT_EQ(ops[ops.size() - 2], "grestore") << c.style;
    }
}

TEST_F(InMarkTextDrawTest, LineWidthAndOpacityOutsideTheirRangeBecomeOne) {
    Mark(6, 4);
    struct Case {
        double width, opacity;
        const char *widthOp, *opacityOp;
    } cases[] = {{0, 0, "setlinewidth 1", "setopacity 1 0"},
                 {2.5, 1.5, "setlinewidth 2.5", "setopacity 1 0"},
                 {0.5, 0.5, "setlinewidth 0.5", "setopacity 0.5 0"}};
    // An opacity of 0 paints fully opaque, not invisible, and 1.5 falls back to 1 as well. Values
    // within the range, such as 0.5, pass unchanged.
    for (const Case &c : cases) {
        host.receiver.record.SetLineWidth(c.width);
        host.receiver.record.SetOpacity(c.opacity);
        const std::vector<std::string> ops = Draw();
        ASSERT_GE(ops.size(), 4u);
        EXPECT_EQ(ops[2], c.widthOp);
        EXPECT_EQ(ops[3], c.opacityOp);
    }
}

TEST_F(InMarkTextDrawTest, ASwatchNameGivesTheSwatchColourAndBlackOverprints) {
    Mark(6, 4);
    ASSERT_NE(hostsim::Swatches::AddColor(db, u"Leaf", 6, {0.5, 0.0, 1.0, 0.25}), kInvalidUID);
    ASSERT_NE(hostsim::Swatches::AddColor(db, u"Clay", 7, {50.0, 20.0, -10.0}), kInvalidUID);
    ASSERT_NE(hostsim::Swatches::AddColor(db, u"Sky", 5, {0.1, 0.2, 0.3}), kInvalidUID);
    struct Case {
        const char16_t *name;
        std::vector<std::string> colour;
    } cases[] = {
        {u"Leaf", {"setoverprintmode 0", "setoverprint 0", "setcmykcolor 0.5 0 1 0.25"}},
        {u"Clay", {"setoverprintmode 0", "setoverprint 0", "setlabcolor 50 20 -10"}},
        {u"Sky", {"setoverprintmode 0", "setoverprint 0", "setrgbcolor 0.1 0.2 0.3"}},
        // No swatch of that name: the record's colour.
        {u"Red", {"setoverprintmode 0", "setoverprint 0", "setrgbcolor 0.25 0.5 0.75"}},
        {u"sChWaRz", {"setoverprintmode 1", "setoverprint 1", "setrgbcolor 0.25 0.5 0.75"}},
        {u"NOIR", {"setoverprintmode 1", "setoverprint 1", "setrgbcolor 0.25 0.5 0.75"}},
    };
    for (const Case &c : cases) {
        host.receiver.record.SetColorName(ZTWString(c.name));
        const std::vector<std::string> ops = Draw();
        ASSERT_GE(ops.size(), 7u);
        // With a colour name set, two overprint operations come before the colour, so the three
        // sit at 4 to 6. Without a name the colour itself is at 4.
        EXPECT_EQ(std::vector<std::string>(ops.begin() + 4, ops.begin() + 7), c.colour)
            << PMString(c.name).GetUTF8String();
    }
    // The document's own Black swatch is found by its exact name; other spellings overprint alike
    // but find no swatch.
    struct Black {
        const char16_t *name;
        const char *colour;
    } blacks[] = {{u"Black", "setrgbcolor 0 0 0"}, {u"bLACK", "setrgbcolor 0.25 0.5 0.75"}};
    // Two separate lookups are at work: overprinting ignores case, while the swatch needs the
    // exact spelling. "bLACK" therefore overprints in the record's colour.
    for (const Black &c : blacks) {
        host.receiver.record.SetColorName(ZTWString(c.name));
        const std::vector<std::string> ops = Draw();
        ASSERT_GE(ops.size(), 7u);
        EXPECT_EQ(ops[4], "setoverprintmode 1");
        EXPECT_EQ(ops[5], "setoverprint 1");
        EXPECT_EQ(ops[6], c.colour);
    }
}

TEST_F(InMarkTextDrawTest, PerMarkDecisionsSeeTheMarkStartAndItsRecord) {
    host.receiver.listed = {{kType, 1}};
    Mark(0, 5, 1);
    Mark(11, 5, 0); // refused by its record
    const std::vector<std::string> ops = Draw();
    EXPECT_EQ(host.receiver.asked, (std::vector<int32_t>{0, 11}));
    EXPECT_EQ(MarkDrawHost::Shapes(ops).size(), 6u); // one box
}

TEST_F(InMarkTextDrawTest, WhatIsNotDrawn) {
    Mark(6, 4);
    // A type listed with another mode, a type of no mark, an empty list.
    for (auto listed : std::vector<std::vector<std::pair<int32_t, int32_t>>>{{{kType, 2}}, {{kType + 1, 0}}, {}}) {
        host.receiver.listed = listed;
        // Not even a gsave is recorded here, unlike a listed mark with an unknown style.
        EXPECT_TRUE(Draw().empty());
    }
    // A type listed twice is painted twice.
    host.receiver.listed = {{kType, 0}, {kType, 0}};
    EXPECT_EQ(MarkDrawHost::Shapes(Draw()).size(), 12u);
    host.receiver.listed = {{kType, 0}};
    // Another event, a frame without text, the receivers switched off.
    hostsim::ui::RecordingPort port;
    InterfacePtr<IPMUnknown> object(db->Instantiate(frame, hostid::kInterface_7F07FF));
    GraphicsData gd(&port);
    DrawEventData data{object.get(), &gd, 0};
    EXPECT_FALSE(hostsim::DrawEvents::Send(0x2919, data));
    EXPECT_TRUE(port.GetOps().empty());
    const UID graphic = host.marks.host.driver.Frame(db, host.marks.host.driver.LayerOf(db), PMRect(0, 0, 50, 50));
    EXPECT_TRUE(host.Draw(db, graphic).empty());
    IxMarkTextEventManager *manager = IxMarkTextEventManager::Get();
    ASSERT_NE(manager, nullptr);
    // The manager is reached through a static Get, so the switch outlasts this test's host. Only
    // an EXPECT stands between switching off and restoring, because an ASSERT could leave early
    // with the receivers still off.
    const int32_t was = manager->SetEnabled(0);
    EXPECT_TRUE(Draw().empty());
    (void)manager->SetEnabled(was);
    EXPECT_FALSE(Draw().empty());
}

TEST_F(InMarkTextDrawTest, OnCairoTheBoxIsPaintedInItsColourAndItsInsideStaysBlank) {
    Mark(6, 4);
    host.receiver.record.SetColor(IxRgbColor(1.0, 0.0, 0.0));
    // A stroke of 2 centred on x 36 covers 35 to 37 and fills pixel 36 completely. A width of 1
    // would cover half of it and blend the red with the background.
    host.receiver.record.SetLineWidth(2);
    hostsim::ui::CairoPort pixels(80, 20);
    EXPECT_FALSE(hostsim::DrawEvents::DrawItem(db, frame, &pixels));
    EXPECT_EQ(pixels.GetPixel(36, 9), 0xFFFF0000u);  // the left side
    EXPECT_EQ(pixels.GetPixel(48, 12), 0xFFFF0000u); // the bottom, on the baseline
    EXPECT_EQ(pixels.GetPixel(48, 9), 0xFFFFFFFFu);  // inside
    EXPECT_EQ(pixels.GetPixel(70, 9), 0xFFFFFFFFu);  // after the mark
}

TEST_F(InMarkTextDrawTest, AStoryOfOneCharacterDrawsNothing) {
    UID emptyStory = kInvalidUID, emptyFrame = kInvalidUID;
    IDataBase *other = host.Document(u"", &emptyStory, &emptyFrame);
    ASSERT_EQ(MarkHost::Text(other, emptyStory), u"\r");
    EXPECT_TRUE(host.Draw(other, emptyFrame).empty());
    // The handler stops before it asks the receiver for anything, so the empty drawing isn't due
    // to the missing marks.
    EXPECT_TRUE(host.receiver.typesAsked.empty());
}

} // namespace in_mark_text_draw_test
