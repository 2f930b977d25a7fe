/*
 * Checks the breaking of a text into lines of limited width. Wrap sets width and text, then calls
 * NextLine until its flag drops to 0, and the tests compare the collected lines. Continuation
 * lines are indented, and each line ends with the line end set on the wrapper, CR LF unless
 * changed.
 */
#include "base/core/misc/ZTLineWrapper.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zt_line_wrapper_test {

using testsupport::U;

std::vector<std::u16string> Wrap(const std::u16string &text, int32_t width = 80) {
    ZTLineWrapper wrapper;
    wrapper.SetWidth(width);
    wrapper.SetText(ZTWString(text.c_str()));
    std::vector<std::u16string> lines;
    int32_t more = 1;
    // The cap of 100 lines stops the loop should the flag stay set.
    while (more && lines.size() < 100)
        lines.push_back(U(wrapper.NextLine(more)));
    return lines;
}

std::u16string Repeat(char16_t c, size_t n) {
    return std::u16string(n, c);
}

TEST(ZTLineWrapper, LongTextWithoutBlanksIsCutAtTheWidth) {
    const std::u16string hundred = Repeat(u'a', 80) + Repeat(u'b', 20);
    EXPECT_EQ(Wrap(hundred),
              (std::vector<std::u16string>{Repeat(u'a', 80) + u"\r\n", u"  " + Repeat(u'b', 20) + u"\r\n"}));

    // Indentation comes on top of the width: the middle line is four blanks plus 80 characters.
    // The last piece, which fits, gets two blanks.
    const std::u16string twoHundred = Repeat(u'a', 80) + Repeat(u'b', 80) + Repeat(u'c', 40);
    EXPECT_EQ(Wrap(twoHundred),
              (std::vector<std::u16string>{Repeat(u'a', 80) + u"\r\n", u"    " + Repeat(u'b', 80) + u"\r\n",
                                           u"  " + Repeat(u'c', 40) + u"\r\n"}));
}

TEST(ZTLineWrapper, CutsAtTheLastBlankInReach) {
    // The blank at 50 ends the first piece and starts the rest, which fits after two blanks.
    const std::u16string text = Repeat(u'a', 50) + u" " + Repeat(u'b', 60);
    EXPECT_EQ(Wrap(text),
              (std::vector<std::u16string>{Repeat(u'a', 50) + u"\r\n", u"   " + Repeat(u'b', 60) + u"\r\n"}));

    // A blank right behind the width still cuts there.
    const std::u16string exact = Repeat(u'a', 80) + u" " + Repeat(u'b', 100);
    const std::vector<std::u16string> lines = Wrap(exact);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Repeat(u'a', 80) + u"\r\n");
    // The blank stays at the head of the rest and counts toward the width, so this line takes 79
    // of the 100 letters and the last one takes 21.
    EXPECT_EQ(lines[1], u"    " + Repeat(u'b', 79) + u"\r\n");
    EXPECT_EQ(lines[2], u"  " + Repeat(u'b', 21) + u"\r\n");

    // A blank among the first 21 characters is too early to cut at.
    const std::u16string early = Repeat(u'a', 10) + u" " + Repeat(u'b', 89);
    // 10 letters, the blank and 69 more make 80, so the cut falls at the width.
    EXPECT_EQ(Wrap(early)[0], Repeat(u'a', 10) + u" " + Repeat(u'b', 69) + u"\r\n");
}

TEST(ZTLineWrapper, LineBreaksOfTheTextStartNewLines) {
    // The break at the very end adds no empty fourth line.
    EXPECT_EQ(Wrap(u"first\r\nsecond\nthird\n\r"),
              (std::vector<std::u16string>{u"first\r\n", u"  second\r\n", u"  third\r\n"}));
    // A line feed followed by a carriage return counts as one break.
    EXPECT_EQ(Wrap(u"a\n\rb"), (std::vector<std::u16string>{u"a\r\n", u"  b\r\n"}));
    EXPECT_EQ(Wrap(u""), (std::vector<std::u16string>{u"\r\n"}));
}

TEST(ZTLineWrapper, LineEndAndMoreFlag) {
    ZTLineWrapper wrapper;
    wrapper.SetLineEnd(ZTWString(u"|"));
    wrapper.SetText(ZTWString(u"one\ntwo"));
    int32_t more = 0;
    EXPECT_EQ(U(wrapper.NextLine(more)), u"one|");
    EXPECT_EQ(more, 1);
    EXPECT_EQ(U(wrapper.NextLine(more)), u"  two|");
    EXPECT_EQ(more, 0);
}

TEST(ZTLineWrapper, ANonPositiveWidthStillMakesProgress) {
    // Width 0 gives one character per line, so three letters take three lines.
    const std::vector<std::u16string> lines = Wrap(u"abc", 0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], u"    b\r\n");
    EXPECT_EQ(lines[2], u"  c\r\n");
}

} // namespace zt_line_wrapper_test
