// The option-text form of the host model's character attributes: what a story writes reads back
// onto another story as the same attributes; a text that does not read changes nothing.
#include "host/values/text/IxStoryInImpl.h"

#include "ix/objects/IxErrors.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace in_char_options_test {

// Keeps the low byte of each unit, which is enough for the ASCII texts used here; a unit above
// 0xFF would lose its high byte.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

ZTWString Wide(const std::string &text) {
    ZTWString out;
    // The step through unsigned char stops sign extension: where char is signed, the byte 0xE9
    // would otherwise become 0xFFE9 and not 0x00E9.
    for (char c : text)
        out.AppendChar(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return out;
}

// Every character attribute the form carries, read at one position.
struct Shown {
    std::string font, face, color, style;
    double size, tint, hscale, vscale, track, shift;
    uint16_t flags;
    // The reals are compared exactly, with no tolerance. A size of 0.1 + 0.2 therefore passes only
    // if the text carries all seventeen digits, 0.30000000000000004.
    bool operator==(const Shown &o) const {
        return font == o.font && face == o.face && color == o.color && style == o.style && size == o.size &&
               tint == o.tint && hscale == o.hscale && vscale == o.vscale && track == o.track && shift == o.shift &&
               flags == o.flags;
    }
};

// The values fill Shown by position, so their order has to follow its fields. Six doubles stand in
// a row, and two of them swapped would still compile.
Shown Read(const IxStory &story, int32_t at) {
    return {Narrow(story.GetFontName(at)),
            Narrow(story.GetFontFace(at)),
            Narrow(story.GetColorName(at)),
            Narrow(story.GetCharStyleName(at)),
            story.GetFontSize(at),
            story.GetColorTint(at),
            story.GetHScale(at),
            story.GetVScale(at),
            story.GetTracking(at),
            story.GetBaselineShift(at),
            story.GetFontStyle(at)};
}

class InCharOptionsTest : public ::testing::Test {
protected:
    // Uses EXPECT_EQ since a function that returns a story can't hold an ASSERT.
    static IxStory Story(const char16_t *text) {
        IxStory story;
        EXPECT_EQ(story.AppendText(ZTWString(text)), 0);
        return story;
    }

    // A story gets its implementation through the slot that the host kind selects. As members of
    // the fixture these are set before the test body makes its first story, and they outlive the
    // stories of that body.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_host{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_xpress{IxStoryXPressSlot};
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(InCharOptionsTest, WhatAStoryWritesLaysTheSameAttributesOntoAnother) {
    struct Case {
        const char *name;
        std::function<int32_t(IxStory &, int32_t)> set;
        const char *options;
        const char *colors;
    };
    // The form is a run of key=value entries parted by semicolons, and what was not changed is
    // left out, so an untouched story gives an empty text. A colour goes by its index: color=0
    // means the first name in the separate text of colours.
    const std::vector<Case> cases = {
        {"nothing", [](IxStory &, int32_t) { return 0; }, "", ""},
        {"font and face", [](IxStory &s, int32_t n) { return s.SetFont(0, n, ZTWString(u"Serif#Bold")); },
         "font=Serif#Bold;style=2", ""},
        {"size", [](IxStory &s, int32_t n) { return s.SetFontSize(0, n, 12.5); }, "size=12.5", ""},
        {"a size that needs every digit", [](IxStory &s, int32_t n) { return s.SetFontSize(0, n, 0.1 + 0.2); },
         "size=0.30000000000000004", ""},
        {"bold italic by style", [](IxStory &s, int32_t n) { return s.SetFontStyle(0, n, 0x3, 0); }, "style=3", ""},
        {"colour and tint",
         [](IxStory &s, int32_t n) {
             int32_t rc = s.SetColor(0, n, ZTWString(u"Red"));
             return rc ? rc : s.SetColorTint(0, n, 40);
         },
         "color=0;tint=40", "Red"},
        {"scales, tracking and shift",
         [](IxStory &s, int32_t n) {
             // The chain keeps the first error and skips the calls after it.
             int32_t rc = s.SetHScale(0, n, 90);
             rc = rc ? rc : s.SetVScale(0, n, 110);
             rc = rc ? rc : s.SetTracking(0, n, -20);
             return rc ? rc : s.SetBaselineShift(0, n, 2.25);
         },
         "hscale=90;vscale=110;track=-20;shift=2.25", ""},
        {"names holding the form's own signs",
         [](IxStory &s, int32_t n) {
             // A semicolon, an equals sign and a backslash inside a name each get a backslash in
             // front. Without it, the semicolon in "Price=big;" would end the entry early.
             int32_t rc = s.SetColor(0, n, ZTWString(u"Sea;blue=1\\"));
             return rc ? rc : s.SetCharStyle(0, n, ZTWString(u"Price=big;"));
         },
         "color=0;cstyle=Price\\=big\\;", "Sea\\;blue\\=1\\\\"},
    };
    for (const Case &c : cases) {
        // One character is enough, since the attributes are written from a single position, 0.
        IxStory shown = Story(u"#");
        ASSERT_EQ(c.set(shown, shown.GetLength()), 0) << c.name;
        ZTWString options, colors;
        ASSERT_EQ(shown.WriteAttributeOptions(0, options, colors), 0) << c.name;
        EXPECT_EQ(Narrow(options), c.options) << c.name;
        EXPECT_EQ(Narrow(colors), c.colors) << c.name;

        // Laid over the middle of another text: the range takes them, its neighbours do not.
        IxStory again = Story(u"Stand: Pears");
        const Shown before = Read(again, 0);
        // The arguments are a start and a length: 2 and 5 cover positions 2 to 6. The checks below
        // take the first and last of these, then position 7 just behind the range and 0 in front
        // of it.
        ASSERT_EQ(again.ApplyAttributeOptions(2, 5, options, colors), 0) << c.name;
        EXPECT_TRUE(Read(again, 2) == Read(shown, 0)) << c.name;
        EXPECT_TRUE(Read(again, 6) == Read(shown, 0)) << c.name;
        EXPECT_TRUE(Read(again, 0) == before) << c.name;
        EXPECT_TRUE(Read(again, 7) == before) << c.name;
    }
}

TEST_F(InCharOptionsTest, ATextThatDoesNotReadChangesNothing) {
    struct Case {
        const char *options;
        const char *colors;
        int32_t result;
    };
    // Most refused rows start with a sound size=12 before the part that fails. Refused are a
    // missing or non-numeric value, a colour index that is negative or has no name in the list, a
    // style that is not whole, and a size that is not a number.
    const std::vector<Case> cases = {
        {"size=12;track=abc", "", IxErr::INVALID},
        {"size=12;track", "", IxErr::INVALID},
        {"size=12;track=", "", IxErr::INVALID},
        {"size=12;color=1", "Red", IxErr::INVALID},
        {"size=12;color=0", "", IxErr::INVALID},
        {"size=12;color=-1", "Red", IxErr::INVALID},
        {"size=12;style=1.5", "", IxErr::INVALID},
        {"size=12;size=nan", "", IxErr::INVALID},
        // Another host kind's options are passed over; what this form knows is laid on.
        {"fraction=sup;size=12", "", 0},
        {"", "", 0},
    };
    for (const Case &c : cases) {
        IxStory story = Story(u"2,99");
        // The story starts at 9, so a size of 12 after a refusal would show that entries were laid
        // on before the whole text had been read.
        ASSERT_EQ(story.SetFontSize(0, story.GetLength(), 9), 0);
        EXPECT_EQ(story.ApplyAttributeOptions(0, story.GetLength(), Wide(c.options), Wide(c.colors)), c.result)
            << c.options;
        // The empty text succeeds as well but has nothing to lay on, so the size stays 9 there.
        const bool applied = c.result == 0 && *c.options != '\0';
        EXPECT_EQ(story.GetFontSize(0), applied ? 12.0 : 9.0) << c.options;
        EXPECT_TRUE(story.GetColorName(0).IsEmpty()) << c.options;
    }
}

// A handle without implementation has no form: it writes empty texts and lays nothing on.
TEST(InCharOptionsNoModelTest, AStoryWithoutModelWritesAndLaysNothing) {
    // With no family given, the host slot is empty, so the story made below has no implementation.
    // The fixture above would fill that slot, which is why this test does without it.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> host{IxStoryHostSlot};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    IxStory story;
    // Both texts start with content, so finding them empty shows that the call cleared them and
    // did not merely leave them alone.
    ZTWString options(u"x"), colors(u"y");
    EXPECT_EQ(story.WriteAttributeOptions(0, options, colors), 0);
    EXPECT_TRUE(options.IsEmpty());
    EXPECT_TRUE(colors.IsEmpty());
    // The option text is a valid one, yet the result is 0: having no model is not treated as an
    // error.
    EXPECT_EQ(story.ApplyAttributeOptions(0, 1, ZTWString(u"size=12"), ZTWString()), 0);
}

} // namespace in_char_options_test
