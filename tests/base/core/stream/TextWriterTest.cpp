/*
 * Writes through the narrow and wide text writers and checks the strings they fill, then exercises
 * the default methods of the two writer interfaces. The string writers work directly on a target
 * string that the test inspects afterwards, and Open empties it. UnitRecorder and CharRecorder
 * override just the methods that the defaults call, so what they record shows how a default
 * forwards its arguments.
 */
#include "base/core/stream/TextWriter.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/StringWriter.h"
#include "base/core/stream/ZTWStringWriter.h"
#include "base/core/stream/ZTWTextWriter.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text_writer_test {

TEST(StringWriter, AppendsAndIgnoresZeroCharacters) {
    ZTString target("old");
    StringWriter w(target);
    EXPECT_EQ(w.Open(), 0);
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(w.WriteChar('a'), 0);
    // Neither the zero character nor the short count leaves a trace: 'a', then both characters of
    // "bc", then "de" give "abcde".
    EXPECT_EQ(w.WriteChar('\0'), 0);
    EXPECT_EQ(w.WriteText("bc", 1), 0); // the count is only a hint
    EXPECT_EQ(w.WriteString(ZTString("de")), 0);
    EXPECT_STREQ(target.GetText(), "abcde");
}

TEST(StringWriter, FullStringReportsInsufficientMemory) {
    ZTString target;
    StringWriter w(target);
    // One character short of the limit, so that a single WriteChar fills the string exactly and
    // the next one is refused.
    std::string nearlyFull(ZTStringMaxLength - 1, 'x');
    EXPECT_EQ(w.WriteText(nearlyFull.c_str(), 0), 0);
    EXPECT_EQ(w.WriteChar('y'), 0);
    EXPECT_EQ(target.GetLength(), ZTStringMaxLength);
    EXPECT_EQ(w.WriteChar('z'), ZTErr::ALLOCERR);
    EXPECT_EQ(w.WriteText("zz", 2), ZTErr::ALLOCERR);
    EXPECT_EQ(w.WriteString(ZTString("zz")), ZTErr::ALLOCERR);
}

TEST(ZTWStringWriter, AppendsUnitsTextsAndStrings) {
    ZTWString target(u"old");
    ZTWStringWriter w(target);
    w.Open();
    EXPECT_TRUE(target.IsEmpty());
    EXPECT_EQ(w.WriteChar(u'a'), 0);
    // Here the count does limit the text: 2 takes "bc" from "bcdef", while -1 below takes all of
    // "xyz".
    EXPECT_EQ(w.WriteText(u"bcdef", 2), 0);
    EXPECT_EQ(w.WriteText(u"xyz", -1), 0);
    EXPECT_EQ(w.WriteString(ZTWString(u"!")), 0);
    EXPECT_EQ(std::u16string(target.GetText()), u"abcxyz!");
}

// Implements only WriteChar, so that the interface's defaults are used; fails on '#'.
class UnitRecorder : public ZTWTextWriter {
public:
    int32_t WriteChar(char16_t unit) override {
        // The unit is stored before the failure is returned, so the '#' that stops a text is still
        // part of the record.
        units.push_back(unit);
        return unit == u'#' ? 0x7000A : 0;
    }
    std::u16string units;
};

TEST(ZTWTextWriter, DefaultsGoThroughWriteChar) {
    struct Case {
        const char16_t *text;
        int32_t count;
        std::u16string expectUnits;
        int32_t expectResult;
    } cases[] = {
        {u"hello", 0, u"hello", 0}, // 0: up to the terminator
        {u"hello", 3, u"hel", 0},
        {u"ab#cd", 0, u"ab#", 0x7000A}, // stops at the first failure
    };
    for (const Case &c : cases) {
        UnitRecorder w;
        EXPECT_EQ(w.WriteText(c.text, c.count), c.expectResult);
        EXPECT_EQ(w.units, c.expectUnits);
    }
    UnitRecorder w;
    EXPECT_EQ(w.Open(), 0);
    EXPECT_EQ(w.Close(), 0);
    EXPECT_EQ(w.Abort(), 0);
}

class CharRecorder : public TextWriter {
public:
    int32_t WriteChar(char ch) override {
        text.push_back(ch);
        return 0;
    }
    int32_t WriteText(const char *t, uint16_t count) override {
        // Copies up to the terminator and keeps the count apart, so a wrong count shows up in
        // counts and not as a shortened text.
        text.append(t);
        counts.push_back(count);
        return 0;
    }
    std::string text;
    std::vector<uint16_t> counts;
};

TEST(TextWriter, WriteStringPassesTextAndLength) {
    CharRecorder w;
    EXPECT_EQ(w.WriteString(ZTString("abcd")), 0);
    EXPECT_EQ(w.text, "abcd");
    ASSERT_EQ(w.counts.size(), 1u);
    EXPECT_EQ(w.counts[0], 4);
}

} // namespace text_writer_test
