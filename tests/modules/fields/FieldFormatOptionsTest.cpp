// Placeholder formats in the old form (one column per attribute) brought to the host's option
// texts: the columns become an option text and colour list, the columns are cleared, and the
// converted row lays onto a field text what the old columns would have.
#include "datamodel/plfData.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "managers/objects/PlhFormat.h"
#include "modules/fields/ModField.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace field_format_options_test {

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

constexpr int32_t kUnset = INT32_MIN;

// A row of the old form with nothing set.
plfData OldRow() {
    plfData row;
    row.plfmtys = 1;
    row.plfmaskeyi = 8500005;
    row.plftyps = static_cast<int16_t>('0' << 8 | 'C');
    row.plfatrs = -1;
    row.plfsgri = row.plfshai = row.plfhsci = row.plfvsci = row.plftrki = row.plfblsi = kUnset;
    return row;
}

bool Cleared(const plfData &row) {
    return row.plffntc.IsEmpty() && row.plfcolc.IsEmpty() && row.plfcstc.IsEmpty() && row.plfatrs == -1 &&
           row.plfsgri == kUnset && row.plfshai == kUnset && row.plfhsci == kUnset && row.plfvsci == kUnset &&
           row.plftrki == kUnset && row.plfblsi == kUnset;
}

// The attributes a text shows at a position, as one line to compare.
std::string Shown(const IxStory &story, int32_t at) {
    return Narrow(story.GetFontName(at)) + "|" + Narrow(story.GetFontFace(at)) + "|" +
           std::to_string(story.GetFontSize(at)) + "|" + std::to_string(story.GetFontStyle(at)) + "|" +
           Narrow(story.GetColorName(at)) + "|" + std::to_string(story.GetColorTint(at)) + "|" +
           std::to_string(story.GetHScale(at)) + "|" + std::to_string(story.GetVScale(at)) + "|" +
           std::to_string(story.GetTracking(at)) + "|" + std::to_string(story.GetBaselineShift(at)) + "|" +
           Narrow(story.GetCharStyleName(at));
}

class FieldFormatOptionsTest : public ::testing::Test {
protected:
    static IxStory Text(const char16_t *text) {
        IxStory story;
        EXPECT_EQ(story.AppendText(ZTWString(text)), 0);
        return story;
    }

    testsupport::ScopedSlot<IxImplFamily<IIxStory>> m_host{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
};

TEST_F(FieldFormatOptionsTest, OldColumnsBecomeOptionTextsThatLayTheSameFormatOnText) {
    struct Case {
        const char *name;
        std::function<void(plfData &)> columns;
        const char *options;
        const char *colors;
        // What the text shows, set on it by hand.
        std::function<int32_t(IxStory &, int32_t, int32_t)> expected;
    };
    const std::vector<Case> cases = {
        {"font, size and colour with its shade",
         [](plfData &r) {
             r.plffntc = u"Sans";
             r.plfsgri = 9 * 65536;
             r.plfcolc = u"Red";
             r.plfshai = 80 * 65536;
         },
         "font=Sans;size=9;color=0;tint=80", "Red",
         [](IxStory &s, int32_t a, int32_t n) {
             int32_t rc = s.SetFont(a, n, ZTWString(u"Sans"));
             rc = rc ? rc : s.SetFontSize(a, n, 9);
             rc = rc ? rc : s.SetColor(a, n, ZTWString(u"Red"));
             return rc ? rc : s.SetColorTint(a, n, 80);
         }},
        // The style column lays every part of the style on: bold here.
        {"a bold style", [](plfData &r) { r.plfatrs = 2; }, "style=2", "",
         [](IxStory &s, int32_t a, int32_t n) { return s.SetFontFace(a, n, ZTWString(u"Bold")); }},
        {"a font with its face and an italic style kept from the face",
         [](plfData &r) {
             r.plffntc = u"Serif#Light Italic";
             r.plfatrs = 1;
         },
         "font=Serif#Light Italic;style=1", "",
         [](IxStory &s, int32_t a, int32_t n) { return s.SetFont(a, n, ZTWString(u"Serif#Light Italic")); }},
        // 16.16 values that are no whole points keep their fraction.
        {"scales, tracking and baseline shift",
         [](plfData &r) {
             r.plfhsci = 90 * 65536;
             r.plfvsci = 110 * 65536 + 32768;
             r.plftrki = -5 * 65536;
             r.plfblsi = 16384;
         },
         "hscale=90;vscale=110.5;track=-5;shift=0.25", "",
         [](IxStory &s, int32_t a, int32_t n) {
             int32_t rc = s.SetHScale(a, n, 90);
             rc = rc ? rc : s.SetVScale(a, n, 110.5);
             rc = rc ? rc : s.SetTracking(a, n, -5);
             return rc ? rc : s.SetBaselineShift(a, n, 0.25);
         }},
        {"a character style", [](plfData &r) { r.plfcstc = u"Price"; }, "cstyle=Price", "",
         [](IxStory &s, int32_t a, int32_t n) { return s.SetCharStyle(a, n, ZTWString(u"Price")); }},
    };
    for (const Case &c : cases) {
        plfData row = OldRow();
        c.columns(row);
        const plfData old(row);
        ASSERT_EQ(ModField::ConvertFormatToOptions(row), 0) << c.name;
        EXPECT_EQ(Narrow(row.plfoptc), c.options) << c.name;
        EXPECT_EQ(Narrow(row.plfcltc), c.colors) << c.name;
        EXPECT_TRUE(Cleared(row)) << c.name;
        EXPECT_EQ(row.plfmtys, old.plfmtys) << c.name;
        EXPECT_EQ(row.plfmaskeyi, old.plfmaskeyi) << c.name;
        EXPECT_EQ(row.plftyps, old.plftyps) << c.name;

        // Laid onto a field text's middle, the converted row and the old one give the text
        // what the attributes set by hand give it; the text around it keeps its own.
        IxStory byHand = Text(u"Stand: Pears");
        ASSERT_EQ(c.expected(byHand, 2, 5), 0) << c.name;
        IxStory converted = Text(u"Stand: Pears"), unconverted = Text(u"Stand: Pears");
        ASSERT_EQ(ModField::ApplyFormatRow(row, converted, 2, 5), 0) << c.name;
        ASSERT_EQ(ModField::ApplyFormatRow(old, unconverted, 2, 5), 0) << c.name;
        for (int32_t at : {0, 2, 6, 7}) {
            EXPECT_EQ(Shown(converted, at), Shown(byHand, at)) << c.name << " at " << at;
            EXPECT_EQ(Shown(unconverted, at), Shown(byHand, at)) << c.name << " at " << at;
        }
    }
}

// A row with an option text is in the new form already; one with nothing set has nothing to
// write and keeps its columns, as does every row when the host kind has no option texts.
TEST_F(FieldFormatOptionsTest, RowsThatNeedNoConversionStayAsTheyAre) {
    plfData newForm = OldRow();
    newForm.plffntc = u"Sans";
    newForm.plfoptc = u"size=12";
    ASSERT_EQ(ModField::ConvertFormatToOptions(newForm), 0);
    EXPECT_EQ(Narrow(newForm.plfoptc), "size=12");
    EXPECT_EQ(Narrow(newForm.plffntc), "Sans");

    plfData empty = OldRow();
    ASSERT_EQ(ModField::ConvertFormatToOptions(empty), 0);
    EXPECT_TRUE(empty.plfoptc.IsEmpty());
    EXPECT_TRUE(Cleared(empty));

    // The module's list form, as the format editor reaches it through the contract: each row of
    // the list as alone.
    ModField module;
    IModField &contract = module;
    plfData old = OldRow();
    old.plffntc = u"Serif#Light Italic";
    old.plfatrs = 1;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(newForm), 0);
    ASSERT_EQ(rows.Add(old), 0);
    ASSERT_EQ(contract.ConvertFormatsToOptions(rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(Narrow(static_cast<const plfData *>(rows.GetAt(0))->plfoptc), "size=12");
    EXPECT_EQ(Narrow(static_cast<const plfData *>(rows.GetAt(1))->plfoptc), "font=Serif#Light Italic;style=1");
    EXPECT_TRUE(Cleared(*static_cast<const plfData *>(rows.GetAt(1))));

    testsupport::ScopedSlot<IxImplFamily<IIxStory>> noModel{IxStoryHostSlot};
    plfData kept = OldRow();
    kept.plffntc = u"Sans";
    kept.plfsgri = 9 * 65536;
    ASSERT_EQ(ModField::ConvertFormatToOptions(kept), 0);
    EXPECT_TRUE(kept.plfoptc.IsEmpty());
    EXPECT_EQ(Narrow(kept.plffntc), "Sans");
    EXPECT_EQ(kept.plfsgri, 9 * 65536);
}

// The stored format is upgraded once: its row takes the option texts and the format counts as
// changed; a format in the new form is not touched.
TEST_F(FieldFormatOptionsTest, UpgradingAFormatStoresTheConvertedRowOnce) {
    plfData row = OldRow();
    row.plffntc = u"Mono";
    row.plfsgri = 8 * 65536;
    PlhFormat format(nullptr, row, 0);
    const int32_t unchanged = format.GetState();
    ASSERT_EQ(ModField::UpgradeFormat(format), 0);
    EXPECT_EQ(Narrow(format.GetData().plfoptc), "font=Mono;size=8");
    EXPECT_TRUE(Cleared(format.GetData()));
    EXPECT_NE(format.GetState(), unchanged);

    plfData newer = OldRow();
    newer.plfoptc = u"size=12";
    PlhFormat current(nullptr, newer, 0);
    const int32_t before = current.GetState();
    ASSERT_EQ(ModField::UpgradeFormat(current), 0);
    EXPECT_EQ(current.GetState(), before);
    EXPECT_EQ(Narrow(current.GetData().plfoptc), "size=12");

    // Laid on through the format, the upgraded row formats the text.
    IxStory text = Text(u"Mono text");
    ASSERT_EQ(ModField::GetFormatTextAttributes(format, text, 0, text.GetLength()), 0);
    EXPECT_EQ(Narrow(text.GetFontName(0)), "Mono");
    EXPECT_EQ(text.GetFontSize(0), 8.0);
}

// A format stored as the interchange pair, as the template editor writes it, lays its size on
// the range it is applied to and leaves the rest of the text as it was.
TEST_F(FieldFormatOptionsTest, AnInterchangePairLaysItsAttributesOnTheRange) {
    testsupport::ScopedSlot<IxInterchangeRoutines> aic{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    IxStory sample = Text(u"#");
    ASSERT_EQ(sample.SetFontSize(0, 1, 9), 0);
    plfData row = OldRow();
    ASSERT_EQ(StoryToXMLParts(sample, row.plfoptc, row.plfcltc), 0);
    ASSERT_FALSE(row.plfoptc.IsEmpty());
    ASSERT_EQ(row.plfoptc.GetAt(0), u'<') << Narrow(row.plfoptc);
    IxStory text = Text(u"Now 2,99");
    ASSERT_EQ(text.SetFontSize(0, 8, 14), 0);
    ASSERT_EQ(ModField::ApplyFormatRow(row, text, 4, 4), 0);
    EXPECT_EQ(text.GetFontSize(0), 14);
    EXPECT_EQ(text.GetFontSize(4), 9);
    EXPECT_EQ(text.GetFontSize(7), 9);
}

} // namespace field_format_options_test
