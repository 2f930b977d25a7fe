// Attributes as dialogs show and edit them: names by the current host kind, yes/no and mask
// values, style flags, numbers with their units and the values that mean "none".
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxAttributeText.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace ix_attribute_text_test {

using testsupport::U;
using testsupport::W;

using KindScope = testsupport::ScopedSetting<int32_t>;

// Returns the value half of what AttributeToText writes. A failing return code is recorded but
// does not end the test, so the caller still compares whatever text was left. With mask 0 the
// whole value is shown; a nonzero mask asks about those bits and gets a yes/no answer.
std::u16string Value(const IxAttribute &attribute, int32_t mask = 0) {
    ZTWString name, value;
    EXPECT_EQ(0, AttributeToText(attribute, name, value, mask));
    return U(value);
}

std::u16string Name(const IxAttribute &attribute) {
    ZTWString name, value;
    EXPECT_EQ(0, AttributeToText(attribute, name, value, 0));
    return U(name);
}

// Builds a fresh attribute per call, so no row of a table can inherit a value from the row before.
std::u16string DoubleValue(int32_t id, double number) {
    IxAttributeDouble attribute(id);
    attribute.SetValue(number);
    return Value(attribute);
}

// Serves both directions: for showing, value is the input and text the expectation; for parsing it
// is the other way round. The id decides unit, scaling and the number that means "none".
struct DoubleCase {
    int32_t id;
    double value;
    const char16_t *text;
};

TEST(IxAttributeTextTest, DoublesShowTheirUnitAndNoValue) {
    KindScope host(IxSettings().hostKind, IxHostKind::Host);
    // The same number reads differently by id: -1 is "No" for 6978 but "-1pt" for 7057, whose
    // "none" is -9999. Percent ids are scaled by 100. The 0.29 row guards the rounding: 0.29 * 100
    // is 28.999999999999996 in binary, which cutting off would show as 28%.
    const DoubleCase cases[] = {
        {6978, -1.0, u"No"},    {6978, 0.5, u"50%"},
        {6915, 12.0, u"12pt"},  {6915, 10.25, u"10.25pt"},
        {7057, -9999.0, u"No"}, {7057, -1.0, u"-1pt"},
        {6918, 1.0, u"100%"},   {6981, 45.5, u"45.5"},
        {4711, 0.0, u"0"},      {6923, 1.0 / 3.0, u"0.333333pt"},
        {6978, 0.29, u"29%"},
    };
    for (const DoubleCase &c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.text, DoubleValue(c.id, c.value));
    }
}

TEST(IxAttributeTextTest, DoublesParseBack) {
    KindScope host(IxSettings().hostKind, IxHostKind::Host);
    // "No" turns into the "none" of the id: -9999 for 7057, -1 for 6978, 0 for 6915. Text without
    // a leading number ("abc") gives 0, leading blanks are skipped, and a missing unit is
    // accepted.
    const DoubleCase cases[] = {
        {7057, -9999.0, u"No"}, {6978, -1.0, u"No"},   {6978, 0.5, u"50%"}, {6915, 12.0, u"12pt"},
        {6915, 0.0, u"No"},     {6981, -2.5, u"-2.5"}, {6915, 0.0, u"abc"}, {6915, 3.0, u"  3"},
    };
    for (const DoubleCase &c : cases) {
        SCOPED_TRACE(c.id);
        IxAttributeDouble attribute(c.id);
        // 77 is the expected result of no row, so a parse that answers 0 without writing the
        // attribute is noticed.
        attribute.SetValue(77.0);
        EXPECT_EQ(0, TextToAttribute(attribute, W(c.text), 0));
        EXPECT_DOUBLE_EQ(c.value, attribute.GetValue());
    }
}

TEST(IxAttributeTextTest, NumbersDoNotFollowTheProcessLocale) {
    KindScope host(IxSettings().hostKind, IxHostKind::Host);
    // With nullptr setlocale just reports the current setting. The string it points to may be
    // overwritten by the next call, hence the copy.
    const char *saved = std::setlocale(LC_NUMERIC, nullptr);
    const std::string restore = saved ? saved : "C";
    // German writes a decimal comma: locale-dependent formatting would give "10,25pt", and parsing
    // "2.5pt" would stop at the point and yield 2. A failed setlocale changes nothing, so skipping
    // here needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale on this machine";
    EXPECT_EQ(u"10.25pt", DoubleValue(6915, 10.25));
    IxAttributeDouble attribute(6915);
    EXPECT_EQ(0, TextToAttribute(attribute, W(u"2.5pt"), 0));
    // The locale belongs to the whole process and would leak into later tests. The checks before
    // this are EXPECTs, which do not leave the function, so a failed one still gets here.
    std::setlocale(LC_NUMERIC, restore.c_str());
    EXPECT_EQ(2.5, attribute.GetValue());
}

TEST(IxAttributeTextTest, NamesComeFromTheCatalogueOfTheCurrentKind) {
    // One object is named under both kinds, which shows that the name is looked up when asked for
    // and not fixed at construction. Id 3 has a name for XPress; on the host it falls back to
    // "Attribute" and the id.
    IxAttributeShort attribute(3);
    {
        KindScope xpress(IxSettings().hostKind, IxHostKind::XPress);
        EXPECT_EQ(u"Font size", Name(attribute));
    }
    {
        KindScope host(IxSettings().hostKind, IxHostKind::Host);
        EXPECT_EQ(u"Attribute 3", Name(attribute));
        EXPECT_EQ(u"Attribute 4711", Name(IxAttributeShort(4711)));
        EXPECT_EQ(u"Attribute -5", Name(IxAttributeShort(-5)));
        EXPECT_EQ(u"Underline gap offset", Name(IxAttributeDouble(7057)));
        EXPECT_EQ(u"Color shade", Name(IxAttributeDouble(6978)));
    }
}

// A text handler of another language: the names of block 2 come from it.
class GermanTexts : public ZTTextHandler {
public:
    // Knows two keys. For another key the text stays empty and the result is nonzero, which is
    // what sends the caller to the catalogue's English name, as for "Kerning" below.
    int32_t GetText(int32_t key, ZTWString &out) override {
        out.Empty();
        if (key == 0x20028)
            out = u"Schriftgr\u00f6\u00dfe";
        else if (key == 0x20003)
            out = u"Nein";
        return out.IsEmpty() ? 0x7001E : 0;
    }
};

TEST(IxAttributeTextTest, FrameworkNamesAndYesNoComeFromTheTexts) {
    KindScope host(IxSettings().hostKind, IxHostKind::Host);
    GermanTexts texts;
    ZTTextHandler *saved = ZTGetApplicationTextHandler();
    // The handler is a local object registered by its address, so the saved one has to be put back
    // before this function ends.
    ZTSetApplicationTextHandler(&texts);
    EXPECT_EQ(u"Schriftgr\u00f6\u00dfe", Name(IxAttributeDouble(6915)));
    // No text of the host model's own block here: the catalogue's English name.
    EXPECT_EQ(u"Kerning", Name(IxAttributeDouble(6931)));
    IxAttributeShort ligatures(6920);
    EXPECT_EQ(u"Nein", Value(ligatures));
    // Set to 1 first, so that the 0 afterwards can come from nothing but the parse recognising the
    // translated word.
    ligatures.SetValue(1);
    EXPECT_EQ(0, TextToAttribute(ligatures, W(u"Nein"), 0));
    EXPECT_EQ(0, ligatures.GetValue());
    ZTSetApplicationTextHandler(saved);
}

TEST(IxAttributeTextTest, YesNoAndMaskValues) {
    KindScope host(IxSettings().hostKind, IxHostKind::Host);
    // Id 6980 is a yes/no attribute, so 3 reads "Yes" just as 1 would. Id 4711 is a plain number,
    // and its char counts as unsigned: 200 is shown, not -56.
    IxAttributeChar overprint(6980);
    EXPECT_EQ(u"No", Value(overprint));
    overprint.SetValue(3);
    EXPECT_EQ(u"Yes", Value(overprint));
    IxAttributeChar plain(4711);
    plain.SetValue(200);
    EXPECT_EQ(u"200", Value(plain));

    // 0x6 holds the bits 0x2 and 0x4, so mask 0x2 reads "Yes" and 0x8 "No". Parsing with a mask
    // touches the masked bit alone: "No" with 0x2 leaves 0x4, then "Yes" with 0x10 gives 0x14.
    IxAttributeShort flags(4711);
    flags.SetValue(0x6);
    EXPECT_EQ(u"Yes", Value(flags, 0x2));
    EXPECT_EQ(u"No", Value(flags, 0x8));
    EXPECT_EQ(u"6", Value(flags));
    EXPECT_EQ(0, TextToAttribute(flags, W(u"No"), 0x2));
    EXPECT_EQ(0x4, flags.GetValue());
    EXPECT_EQ(0, TextToAttribute(flags, W(u"Yes"), 0x10));
    EXPECT_EQ(0x14, flags.GetValue());

    IxAttributeLong word(4711);
    // -12 is 0xFFFFFFF4 in two's complement, so bit 0x4 is set, and so is 0x1000 already: setting
    // it again must leave -12 as it was.
    word.SetValue(-12);
    EXPECT_EQ(u"-12", Value(word));
    EXPECT_EQ(u"Yes", Value(word, 0x4));
    EXPECT_EQ(0, TextToAttribute(word, W(u"Yes"), 0x1000));
    EXPECT_EQ(-12 | 0x1000, word.GetValue());
    // Parsing skips the blank, keeps the sign and stops at the first character that is no digit.
    // Without a number at the start the result is 0 and not the old -42.
    EXPECT_EQ(0, TextToAttribute(word, W(u" -42x"), 0));
    EXPECT_EQ(-42, word.GetValue());
    EXPECT_EQ(0, TextToAttribute(word, W(u"x42"), 0));
    EXPECT_EQ(0, word.GetValue());

    EXPECT_EQ(0, TextToAttribute(plain, W(u"17"), 0));
    EXPECT_EQ(17, plain.GetValue());
    // For a yes/no attribute, text other than the word for "no" counts as yes and stores 1.
    EXPECT_EQ(0, TextToAttribute(overprint, W(u"anything"), 0));
    EXPECT_EQ(1, overprint.GetValue());
}

TEST(IxAttributeTextTest, XPressFontAttributesShowTheirStyleFlags) {
    KindScope xpress(IxSettings().hostKind, IxHostKind::XPress);
    IxAttributeShort style(2);
    EXPECT_EQ(u"Font attributes", Name(style));
    EXPECT_EQ(u"Plain", Value(style));
    // 0x3 is 0x1 for bold plus 0x2 for italic. Each flag's name is preceded by " +", the first one
    // too, so the text starts with a blank.
    style.SetValue(0x3);
    EXPECT_EQ(u" +Bold +Italic", Value(style));
    style.SetValue(0x1000 | 0x800 | 0x20);
    EXPECT_EQ(u" +Word underl. +Small Caps +Superscript", Value(style));

    // The text replaces the whole flag word: nothing of the earlier 0x1820 survives, and the
    // result is 0x402.
    EXPECT_EQ(0, TextToAttribute(style, W(u" +Italic +All Caps"), 0));
    EXPECT_EQ(0x2 | 0x400, style.GetValue());
    EXPECT_EQ(0, TextToAttribute(style, W(u"Plain"), 0));
    EXPECT_EQ(0, style.GetValue());

    // The same id on the host is a plain number.
    KindScope host(IxSettings().hostKind, IxHostKind::Host);
    // Under XPress the same 3 read " +Bold +Italic" above.
    style.SetValue(3);
    EXPECT_EQ(u"3", Value(style));
}

TEST(IxAttributeTextTest, PointsNamesAndTheModelsOwnValues) {
    KindScope host(IxSettings().hostKind, IxHostKind::Host);
    IxAttributePoint point(4711);
    point.SetPoint(1.5, -2.0);
    EXPECT_EQ(u"X = 1.500000, Y = -2.000000", Value(point));

    IxAttributeIdName style(517);
    style.SetName(W(u"Emphasis"));
    EXPECT_EQ(u"Emphasis", Value(style));
    EXPECT_EQ(0, TextToAttribute(style, W(u"Strong"), 0));
    EXPECT_EQ(u"Strong", U(style.GetName()));

    // A buffer has no text; an attribute of a model without its slot neither.
    EXPECT_EQ(u"", Value(IxAttributeBuffer(1)));
    testsupport::ScopedSlot<IxAttributeValueText> text(InAttributeValueTextSlot,
                                                       [](const IxAttribute &attribute, ZTWString &value) -> int32_t {
                                                           // Answering 0 declines the attribute; 1 says that
                                                           // the text has been supplied. That 1 is not passed
                                                           // on as a result code, since Value still expects 0
                                                           // from AttributeToText.
                                                           if (attribute.GetType() != IxAttributeType::Buffer)
                                                               return 0;
                                                           value = u"model";
                                                           return 1;
                                                       });
    EXPECT_EQ(u"model", Value(IxAttributeBuffer(1)));
}

} // namespace ix_attribute_text_test
