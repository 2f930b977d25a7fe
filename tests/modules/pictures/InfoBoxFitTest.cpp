// The info box fitted to its text on a frame whose text fits when the box is at least as wide as
// its longest word and its area holds the text: long texts widen at most twice and then grow,
// short ones narrow, every fit ends within 30 pt of the narrowest width that fits, and a failing
// frame call ends the fit with its code.
#include "modules/pictures/InfoBoxFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace info_box_fit_test {

class TextFrame : public InfoBoxFit::Frame {
public:
    TextFrame(double width, double height, double area, double longestWord)
        : w(width), h(height), m_area(area), m_word(longestWord) {}
    int32_t Resize(double width, double height) override {
        if (failResize)
            return failResize;
        w = width;
        h = height;
        sizes.emplace_back(w, h);
        return 0;
    }
    int32_t IsOverset(bool &overset) override {
        overset = !Fits(w, h);
        return failOverset;
    }
    bool Fits(double width, double height) const { return width >= m_word && width * height >= m_area; }
    // The narrowest width that fits at the height.
    double Narrowest(double height) const { return std::max(m_word, m_area / height); }

    double w, h;
    int32_t failResize = 0, failOverset = 0;
    std::vector<std::pair<double, double>> sizes;

private:
    double m_area, m_word;
};

TEST(InfoBoxFitTest, EveryTextEndsFittedWithinThirtyPointsOfItsNarrowestWidth) {
    const struct {
        const char *what;
        double area, word;
        bool fits;
    } cases[] = {
        {"a long text: widened twice, then grown", 13500, 100, true},
        {"a text that fits only wider", 5000, 60, true},
        {"a short text: narrowed", 1000, 40, true},
        {"a long word", 900, 149, true},
        {"an empty text", 0, 0, true},
        {"more text than the box can hold", 1e7, 10, false},
    };
    for (const auto &c : cases) {
        TextFrame frame(150, 26, c.area, c.word);
        ASSERT_EQ(InfoBoxFit::Fit(150, 26, frame), 0) << c.what;
        EXPECT_EQ(frame.Fits(frame.w, frame.h), c.fits) << c.what;
        for (const auto &[w, h] : frame.sizes) {
            EXPECT_LE(w, 150 * 2.25) << c.what;
            EXPECT_LE(h, 5 * 26 + 3) << c.what;
        }
        if (c.fits)
            EXPECT_LE(frame.w - frame.Narrowest(frame.h), 30) << c.what << ": " << frame.w << " x " << frame.h;
        else
            EXPECT_EQ(frame.w, 150 * 2.25) << "the widest box is kept: " << c.what;
    }
}

TEST(InfoBoxFitTest, AnOversetBoxWidensByHalvesThenGrowsInThreePointSteps) {
    TextFrame frame(150, 26, 13500, 100);
    ASSERT_EQ(InfoBoxFit::Fit(150, 26, frame), 0);
    ASSERT_GE(frame.sizes.size(), 8u);
    const std::vector<std::pair<double, double>> first = {{225, 26},   {337.5, 26}, {337.5, 29}, {337.5, 32},
                                                          {337.5, 35}, {337.5, 38}, {337.5, 41}};
    const std::vector<std::pair<double, double>> begun(frame.sizes.begin(), frame.sizes.begin() + 7);
    EXPECT_EQ(begun, first);
    // The later widths are tried at the height that fitted plus 2 pt.
    for (size_t i = 7; i < frame.sizes.size(); ++i)
        EXPECT_EQ(frame.sizes[i].second, 43) << i;
}

TEST(InfoBoxFitTest, AFailingFrameCallEndsTheFitWithItsCode) {
    TextFrame resizing(150, 26, 13500, 100);
    resizing.failResize = 0x70019;
    EXPECT_EQ(InfoBoxFit::Fit(150, 26, resizing), 0x70019);
    EXPECT_TRUE(resizing.sizes.empty());
    TextFrame reading(150, 26, 100, 10);
    reading.failOverset = 0x7000D;
    EXPECT_EQ(InfoBoxFit::Fit(150, 26, reading), 0x7000D);
    EXPECT_TRUE(reading.sizes.empty());
}

} // namespace info_box_fit_test
