// The mark painting on lines a composer hands over as test objects: a line whose runs need their
// glyphs placed one by one is painted glyph by glyph through the glyph, run, line and drawing
// matrices; an excluded line is left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/document/marks/InMarkPaint.h"
#include "ix/storage/IxMarkDrawData.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMMatrix.h"
#include "platform/hostsim/ui/RecordingPort.h"

namespace in_mark_paint_test {

// The composer's objects stay with the test; counting is left out.
#define IN_MARK_PAINT_TEST_UNCOUNTED                                                                                   \
    IPMUnknown *QueryInterface(PMIID iid) const override {                                                             \
        return Face(iid);                                                                                              \
    }                                                                                                                  \
    void AddRef() const override {}                                                                                    \
    void Release() const override {}

// A run with one glyph per character, each 6 wide. Positions can therefore be worked out by hand:
// glyph 2 of a run at x = 30 starts at 30 + 2 * 6 = 42.
class WaxRun final : public IWaxRun, public IGlyphRunMetrics, public IGlyphPlacementInfo {
public:
    WaxRun(int32_t start, int32_t count, double x, bool placed)
        : fStart(start), fCount(count), fX(x), fPlaced(placed) {}
    IN_MARK_PAINT_TEST_UNCOUNTED
    int32_t CountChars() const override { return fCount; }
    int32_t GetTextStart() const override { return fStart; }
    double GetWidth() const override { return 6.0 * fCount; }
    double GetXPosition() const override { return fX; }
    double GetYPosition() const override { return 0; }
    double GetPointSize() const override { return 10; }
    // Holds only the horizontal shift of the run. The glyph matrix adds the shift inside the run
    // and the line matrix the baseline, so leaving one of them out, or applying it twice, changes
    // the painted coordinates.
    void GetRunMatrix(PMMatrix &m) const override { m = PMMatrix::Translation(fX, 0); }
    void GetTransform(PMMatrix &m) const override { m = PMMatrix(); }
    double GetGlyphWidth(int32_t) const override { return 6; }
    int32_t GetGlyphCount() const override { return fCount; }
    void GetGlyphMatrix(int32_t index, PMMatrix &m) const override { m = PMMatrix::Translation(6.0 * index, 0); }
    bool16 IsGlyphPlacement() const override { return fPlaced; }
    int32_t CountPlacedGlyphs() const override { return fCount; }
    int32_t GetPlacementKind() const override { return kind; }
    // Public so that a test can set it to 0. The run then still reports placed glyphs and still
    // offers the placement interface, yet its line is painted as one rectangle.
    int32_t kind = 1;

private:
    // The casts name the base explicitly because the class has several interface bases, each with
    // its own IPMUnknown; a direct conversion would be ambiguous.
    IPMUnknown *Face(PMIID iid) const {
        auto *self = const_cast<WaxRun *>(this);
        if (iid == IWaxRun::kDefaultIID)
            return static_cast<IWaxRun *>(self);
        if (iid == IGlyphRunMetrics::kDefaultIID)
            return static_cast<IGlyphRunMetrics *>(self);
        // A run built without placement answers null here, so the code that paints has to cope
        // with runs that lack this interface.
        if (iid == IGlyphPlacementInfo::kDefaultIID && fPlaced)
            return static_cast<IGlyphPlacementInfo *>(self);
        return nullptr;
    }
    int32_t fStart, fCount;
    double fX;
    bool fPlaced;
};

class Line final : public IWaxLine {
public:
    Line(int32_t start, int32_t count, double baseline, bool skipped, std::vector<WaxRun *> runs)
        : fStart(start), fCount(count), fBaseline(baseline), fSkipped(skipped), fRuns(std::move(runs)) {}
    IN_MARK_PAINT_TEST_UNCOUNTED
    void GetParcelKey(ParcelKey &key) const override { key = ParcelKey(1); }
    IWaxRun *QueryRun(int32_t i) const override {
        return i >= 0 && i < CountRuns() ? fRuns[static_cast<size_t>(i)] : nullptr;
    }
    int32_t CountRuns() const override { return static_cast<int32_t>(fRuns.size()); }
    // Ignores the run index and gives the start of the line. Lines::QueryLineContaining relies on
    // this to work out the range of each line.
    int32_t GetTextStart(int32_t) const override { return fStart; }
    int32_t GetCharCount() const override { return fCount; }
    double GetXOrigin() const override { return 0; }
    double GetYPosition() const override { return fBaseline; }
    void GetLineMatrix(PMMatrix &m) const override { m = PMMatrix::Translation(0, fBaseline); }
    double GetHeight() const override { return 12; }
    bool16 IsSkipped() const override { return fSkipped; }

private:
    IPMUnknown *Face(PMIID iid) const { return iid == IWaxLine::kDefaultIID ? const_cast<Line *>(this) : nullptr; }
    int32_t fStart, fCount;
    double fBaseline;
    bool fSkipped;
    std::vector<WaxRun *> fRuns;
};

// Serves as both the source of the iterator and the iterator itself. There is one position, fNext,
// shared by every user, so two walks at the same time would disturb each other.
class Lines final : public IComposedLineWalker, public ILineIteratorSource {
public:
    explicit Lines(std::vector<Line *> lines) : fLines(std::move(lines)) {}
    IN_MARK_PAINT_TEST_UNCOUNTED
    IWaxLine *QueryLineContaining(int32_t position, int32_t) override {
        // The search leaves fNext on the line it found, and QueryNextLine then returns that line
        // and moves on. Position 12 gives the excluded line (10 to 19), and the next call gives
        // the third. If no line matches, fNext is at the end and the next call gives null too.
        for (fNext = 0; fNext < fLines.size(); ++fNext) {
            Line *l = fLines[fNext];
            if (position >= l->GetTextStart(0) && position < l->GetTextStart(0) + l->GetCharCount())
                return QueryNextLine();
        }
        return nullptr;
    }
    IWaxLine *QueryNextLine() override { return fNext < fLines.size() ? fLines[fNext++] : nullptr; }
    IComposedLineWalker *QueryLineIterator(int32_t) const override { return const_cast<Lines *>(this); }

private:
    IPMUnknown *Face(PMIID iid) const {
        auto *self = const_cast<Lines *>(this);
        if (iid == ILineIteratorSource::kDefaultIID)
            return static_cast<ILineIteratorSource *>(self);
        // Any id other than that of the source gets the walker, so this object never answers null.
        return static_cast<IComposedLineWalker *>(self);
    }
    std::vector<Line *> fLines;
    size_t fNext = 0;
};

class InMarkPaintTest : public ::testing::Test {
protected:
    // "xxxxx" and "yyyyy" on the first line, the second placed glyph by glyph; an excluded line;
    // a third line of one run.
    WaxRun a{0, 5, 0, false}, b{5, 5, 30, true}, c{10, 10, 0, false}, d{20, 10, 0, false};
    // Characters 0 to 9 lie on baseline 12, 10 to 19 on 24 and 20 to 29 on 36. The lines keep
    // pointers to the runs and Lines keeps pointers to the lines, so this order of declaration has
    // to stay.
    Line first{0, 10, 12, false, {&a, &b}}, excluded{10, 10, 24, true, {&c}}, third{20, 10, 36, false, {&d}};
    Lines lines{{&first, &excluded, &third}};

    // Takes a start and a length, not an end: (3, 4) covers the characters 3 to 6. The returned
    // strings hold the path's points in painting order.
    std::vector<std::string> Paint(int32_t start, int32_t length, const PMMatrix &m = PMMatrix()) {
        IxMarkDrawData data;
        data.SetStyle(1);
        hostsim::ui::RecordingPort port;
        // The cast selects one interface base of Lines; without it the conversion to a common base
        // would be ambiguous.
        PaintMarkText(nullptr, static_cast<ILineIteratorSource *>(&lines), start, length, &port, m, data);
        std::vector<std::string> out;
        for (const auto &op : port.GetOps()) {
            // Other operations on the port are dropped, so the tests don't depend on colours, line
            // widths or state calls.
            if (op.name == "moveto" || op.name == "lineto")
                out.push_back(op.ToString());
        }
        return out;
    }
};

// Character 3 starts at 3 * 6 = 18, and the drawing matrix moves it to 118; the baseline 12
// becomes 212. Character 5 is glyph 0 of the second run: 30 + 100 = 130. Run a has no placement of
// its own but is also painted by glyph, since one placed run decides for the whole line.
TEST_F(InMarkPaintTest, PlacedGlyphsArePaintedOneByOneAndTheEndPositionGetsNone) {
    // Characters 3 to 6: two glyphs of each run, each through its own matrices, then the drawing's.
    EXPECT_EQ(Paint(3, 4, PMMatrix::Translation(100, 200)),
              (std::vector<std::string>{"moveto 118 212", "lineto 124 212", "moveto 124 212", "lineto 130 212",
                                        "moveto 130 212", "lineto 136 212", "moveto 136 212", "lineto 142 212"}));
}

TEST_F(InMarkPaintTest, WithoutPlacementTheLineIsOneRectangle) {
    // With kind 0 the four characters merge into one stroke, from 3 * 6 = 18 in the first run to
    // 30 + 2 * 6 = 42 in the second.
    b.kind = 0;
    EXPECT_EQ(Paint(3, 4), (std::vector<std::string>{"moveto 18 12", "lineto 42 12"}));
}

TEST_F(InMarkPaintTest, AnExcludedLineIsSkippedAndTheLinesAfterAreVisited) {
    b.kind = 0;
    // From the first line's end over the excluded line into the third.
    EXPECT_EQ(Paint(8, 15), (std::vector<std::string>{"moveto 48 12", "lineto 60 12", "moveto 0 36", "lineto 18 36"}));
    // A mark wholly on the excluded line paints nothing.
    EXPECT_TRUE(Paint(12, 3).empty());
}

} // namespace in_mark_paint_test
