// The capitals of a field text: where a sentence starts, and which characters the every-word
// rule adds.
#include "modules/fields/FieldCapitals.h"

#include <gtest/gtest.h>

#include <vector>

namespace field_capitals_test {

// The text in front of the field decides: a full stop, exclamation or question mark counts when a
// blank follows it, so ". " starts a sentence, but "." alone and a full stop with a tab do not. A
// carriage return at the end is enough by itself. Empty text in front counts just at the story
// start.
TEST(FieldCapitals, ASentenceStartsAtTheStoryStartAfterItsEndOrANewParagraph) {
    const struct {
        bool storyStart;
        const char16_t *before;
        bool starts;
    } cases[] = {
        {true, u"", true},     {false, u". ", true},  {false, u"! ", true},  {false, u"? ", true},
        {false, u"x\r", true}, {false, u"\r", true},  {false, u", ", false}, {false, u".", false},
        {false, u" .", false}, {false, u"a ", false}, {false, u"", false},   {false, u".\t", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FieldCapitals::StartsSentence(c.storyStart, ZTWString(c.before)), c.starts)
            << c.storyStart << " [" << ZTWString(c.before).GetLength() << "]";
}

// Positions are zero-based indexes into the field text. In "apples and pears" the blanks at 6 and
// 10 make 7 and 11 due; 0 comes from the sentence start or from a blank in front of the field,
// which is why "x," leaves 0 out.
TEST(FieldCapitals, TheFirstCharacterAloneOrEveryWordAfterABlankOrASlash) {
    const struct {
        const char16_t *text;
        bool sentenceStart, everyWord;
        const char16_t *before;
        std::vector<int32_t> due;
    } cases[] = {
        {u"apples and pears", true, false, u". ", {0}},
        {u"apples and pears", false, false, u", ", {}},
        {u"apples and pears", true, true, u". ", {0, 7, 11}},
        // The blank in front of the field counts for its first character.
        {u"apples/pears", false, true, u"x ", {0, 7}},
        {u"apples/pears", false, true, u"x,", {7}},
        {u"", true, true, u"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FieldCapitals::DuePositions(ZTWString(c.text), c.sentenceStart, c.everyWord, ZTWString(c.before)),
                  c.due);
    // Letters outside ASCII are raised too, and a character without a capital comes back
    // unchanged.
    EXPECT_EQ(FieldCapitals::Upper(u'a'), u'A');
    EXPECT_EQ(FieldCapitals::Upper(u'\u00e4'), u'\u00c4');
    EXPECT_EQ(FieldCapitals::Upper(u'7'), u'7');
}

} // namespace field_capitals_test
