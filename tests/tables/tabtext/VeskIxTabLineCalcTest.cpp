/*
 * Drives the rule line calculation with one prepared character and compares the text it builds
 * with text written by hand. A test first fills the character's local runs and its paragraph
 * style, gives the calculation its glyph rows where it needs them, and then asks for the line,
 * because the source hands out the character as it stands at the moment of the read. The expected
 * text goes through the same writer class that the calculation's element sink receives, so the
 * kind, value and order of the elements all count. One test puts a refusing sink in between to see
 * an error code come back.
 */
#include "tables/tabtext/VeskIxTabLineCalc.h"

#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "datamodel/szfData.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "interchange/drivers/InStoryDriverForwarder.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxUIDRef.h"
#include "tables/tabtext/ITabLineCharSource.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk_ix_tab_line_calc_test {

using testsupport::U;

// One character with local character and paragraph attributes and a paragraph style's ones.
class OneCharacter : public ITabLineCharSource {
public:
    // Each run list gets one run at position 0, which the helpers below reach with GetAt(0);
    // without these runs they would have nothing to add to. EXPECT is used because the ASSERT
    // macros return from the function and cannot stand in a constructor.
    OneCharacter() {
        EXPECT_EQ(character.AppendText(ZTWString(u"x")), 0);
        EXPECT_EQ(character.charAttrRuns.Add(psys::New<InTextRunStyle>(0, 0)), 0);
        EXPECT_EQ(character.paraAttrRuns.Add(psys::New<InTextRunStyle>(0, 0)), 0);
        EXPECT_EQ(character.paraStyleRuns.Add(psys::New<InTextRunStyle>(0, 0)), 0);
    }
    // The story reference is ignored here and in ReadCharacter, so the tests can pass empty
    // references throughout.
    int32_t GetStoryLength(const IxUIDRef &) override { return storyLength; }
    int32_t ReadCharacter(const IxUIDRef &, int32_t position, InStoryThread &out) override {
        // Keeps the positions in call order, so that a test can see which character was really
        // asked for and not only the result.
        readAt.push_back(position);
        out = character;
        return 0;
    }

    void Char(int32_t id, double value) {
        ASSERT_EQ(character.charAttrRuns.GetAt(0)->AddCharAttribute(Real(id, value)), 0);
    }
    // Puts the value into the paragraph style instead of the local run. The difference shows at
    // the end of a line: a local value is written back, while one from the style is restored by
    // clearing the element.
    void StyleChar(int32_t id, double value) {
        ASSERT_EQ(character.paraStyleRuns.GetAt(0)->paraStyle.charAttributes.Add(Real(id, value)), 0);
    }
    void Para(int32_t id, double value) {
        ASSERT_EQ(character.paraAttrRuns.GetAt(0)->AddParaAttribute(Real(id, value)), 0);
    }
    void ParaShort(int32_t id, int16_t value) {
        auto *attribute = psys::New<IxAttributeShort>(id);
        attribute->SetValue(value);
        ASSERT_EQ(character.paraAttrRuns.GetAt(0)->AddParaAttribute(attribute), 0);
    }
    // A negative tint stands for a colour that carries none, as the rule colour test uses it with
    // -1.0; a tint such as 30 travels with the colour itself.
    void ParaColor(int32_t id, const char16_t *name, double tint) {
        auto *attribute = psys::New<InAttributeColor>(id);
        attribute->SetName(ZTWString(name));
        attribute->SetTint(tint);
        ASSERT_EQ(character.paraAttrRuns.GetAt(0)->AddParaAttribute(attribute), 0);
    }
    void Font(const char16_t *name) {
        auto *attribute = psys::New<IxAttributeIdName>(0x1B2B);
        attribute->SetName(ZTWString(name));
        ASSERT_EQ(character.charAttrRuns.GetAt(0)->AddCharAttribute(attribute), 0);
    }

    // The attribute is made with psys::New and passed on as a raw pointer; nothing on this side
    // deletes it after it has been added to a list.
    static IxAttribute *Real(int32_t id, double value) {
        auto *attribute = psys::New<IxAttributeDouble>(id);
        attribute->SetValue(value);
        return attribute;
    }

    InStoryThread character;
    // Long enough that position 0, the default of Calc::Line, lies inside the story; the test of
    // the story's end sets its own length.
    int32_t storyLength = 10;
    std::vector<int32_t> readAt;
};

// The last two numbers are in thousandths of the type size. At 12 pt, vhpi 250 comes to 3 pt of
// height and lspi 2000 to a glyph 24 pt wide.
szfData Row(const char16_t *font, const char16_t *glyph, int32_t vhpi, int32_t lspi) {
    szfData row;
    row.szffntc = ZTWString(font);
    row.szfchrc = ZTWString(glyph);
    row.szfvhpi = vhpi;
    row.szflspi = lspi;
    return row;
}

// The aic text the calls give, written by hand in the expected order.
std::u16string Expect(const std::function<void(IInStoryDriver &)> &calls) {
    // The writer holds the output and the driver holds the writer, so they are built in this order
    // and all live until the text has been taken out.
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    InXMLStoryWriteDriver driver(&writer);
    calls(driver);
    static_cast<void>(writer.WriteText(ZTWString(), false));
    ZTWString text;
    output.GetText(text, true);
    return U(text);
}

constexpr int32_t kLeading = 0x1B1B, kSize = 0x1B03, kHScale = 0x1B06, kShift = 0x1B10;

// The source is declared before the calculation that keeps a pointer to it, so it is built first
// and destroyed last. Both are fresh in each test, and attributes may still be added after the
// calculation exists.
struct Calc {
    OneCharacter source;
    VeskIxTabLineCalc calc{&source};

    // The helper returns void because ASSERT needs that. A failed ASSERT leaves only this helper,
    // not the calling test, which goes on with the rows it has.
    void Rows(std::initializer_list<szfData> rows) {
        ZTObjArr list;
        for (const szfData &row : rows)
            ASSERT_EQ(list.Add(row), 0);
        ASSERT_EQ(calc.SetRows(list), 0);
    }
    // Checks for the return code 0 itself, so callers compare only the text. It must use EXPECT,
    // as it returns a value.
    std::u16string Line(double width, int32_t position = 0) {
        ZTWString out;
        EXPECT_EQ(calc.BuildRuleLineText(out, width, IxUIDRef(), IxUIDRef(), position), 0);
        return U(out);
    }
};

TEST(VeskIxTabLineCalc, TheNearestGlyphIsStretchedShiftedAndRestored) {
    Calc c;
    // The wanted width is 30 / 12 x 1000 = 2500, which lies 500 from either row. The order of the
    // rows therefore decides, and "a" must stay first for this test to hold.
    c.Rows({Row(u"Rules", u"a", 250, 2000), Row(u"Rules", u"b", 250, 3000)});
    c.source.Char(kLeading, 12);
    c.source.Char(kSize, 10);
    c.source.Font(u"Minion");
    // This scale sits only in the style, whereas the size and font are local. The three together
    // show both ways of restoring after the glyph.
    c.source.StyleChar(kHScale, 0.9);
    c.source.ParaShort(0x1B5D, 1);
    c.source.Para(0x1B56, 2);
    c.source.Para(0x1B54, 1);
    // 30 pt at 12 pt leading: w = 2500, as near 2000 as 3000; the first row wins.
    const std::u16string expected = Expect([](IInStoryDriver &d) {
        EXPECT_EQ(d.SetCfont(ZTWString(u"Rules")), 0);
        EXPECT_EQ(d.SetCsize(12), 0);
        // The glyph is 2000 wide where 2500 is wanted, so it is stretched by 2500 / 2000 = 1.25.
        // The 0.9 of the style does not enter into it.
        EXPECT_EQ(d.SetChscale(1.25), 0);
        // (12 - (2 + 0.5)) - 250 x 12 / 1000
        EXPECT_EQ(d.SetCbshift(6.5), 0);
        EXPECT_EQ(d.AddText(ZTWString(u"a")), 0);
        // From here on the character's own look comes back, in the same order of elements as
        // before the glyph: font, size, scale, shift. Local values are set again, the others
        // cleared.
        EXPECT_EQ(d.SetCfont(ZTWString(u"Minion")), 0);
        EXPECT_EQ(d.SetCsize(10), 0);
        // The scale came from the style, so it is cleared.
        EXPECT_EQ(d.ClearChscale(), 0);
        EXPECT_EQ(d.ClearCbshift(), 0);
    });
    EXPECT_EQ(c.Line(30), expected);
}

TEST(VeskIxTabLineCalc, ASizeEqualToTheLeadingAndAnExactGlyphNeedNoElements) {
    Calc c;
    c.Rows({Row(u"Rules", u"-", 0, 1000)});
    c.source.Char(kLeading, 12);
    // The size comes from the style here; it still counts as equal to the leading, so no size
    // element is written before or after the glyph.
    c.source.StyleChar(kSize, 12);
    const std::u16string expected = Expect([](IInStoryDriver &d) {
        EXPECT_EQ(d.SetCfont(ZTWString(u"Rules")), 0);
        EXPECT_EQ(d.AddText(ZTWString(u"-")), 0);
        // No font was given locally, so the glyph's font is taken off again by clearing it.
        EXPECT_EQ(d.ClearCfont(), 0);
    });
    EXPECT_EQ(c.Line(12), expected);
}

TEST(VeskIxTabLineCalc, ARuleColourWithoutTintBringsTheRulesTint) {
    Calc c;
    c.Rows({Row(u"Rules", u"-", 500, 1000)});
    c.source.Char(kLeading, 10);
    c.source.Char(kSize, 10);
    // The character has a shift of its own, yet the line must come out without any shift element,
    // neither to set one nor to restore this one.
    c.source.Char(kShift, 1.5);
    c.source.ParaShort(0x1B5C, 1);
    c.source.Para(0x1B4F, 5);
    // The colour comes without a tint, so the separate 40 set below has to appear as an element of
    // its own, directly after the colour and before the glyph.
    c.source.ParaColor(0x1B4C, u"Red", -1.0);
    c.source.Para(0x1B4E, 40);
    ZTWString line;
    ASSERT_EQ(c.calc.BuildRuleLineText(line, 10, IxUIDRef(), IxUIDRef(), 0), 0);
    const std::u16string text = U(line);
    // A rule above at offset 5: the shift is 5 - 500 x 10 / 1000 = 0, so no shift elements.
    EXPECT_EQ(text.find(u"cbshift"), std::u16string::npos) << testsupport::Narrow(line);
    const std::u16string colour = Expect([](IInStoryDriver &d) {
        // Only this stretch of the text is searched for, since the elements before it are not the
        // subject here; finding it in one piece also proves that nothing is written between
        // colour, tint and glyph.
        EXPECT_EQ(d.SetCclr(ZTWString(u"Red"), InColorData()), 0);
        EXPECT_EQ(d.SetCclrtint(40), 0);
        EXPECT_EQ(d.AddText(ZTWString(u"-")), 0);
    });
    EXPECT_NE(text.find(colour), std::u16string::npos) << testsupport::Narrow(line);
    const std::u16string restore = Expect([](IInStoryDriver &d) {
        EXPECT_EQ(d.ClearCclr(), 0);
        EXPECT_EQ(d.ClearCclrtint(), 0);
    });
    // The character has neither colour nor tint, so both are cleared, and these two must be the
    // very last elements of the text.
    EXPECT_EQ(text.substr(text.size() - restore.size()), restore);
}

TEST(VeskIxTabLineCalc, NoRowsNoLeadingOrAGridGiveNoRuleLine) {
    struct Case {
        const char *name;
        bool rows;
        double leading;
        int16_t grid, gridFirst;
        int32_t can;
    };
    // The first case is the one the others vary: each of the next three changes a single condition
    // and turns the answer to 0. The last keeps the grid but spares the first line, and position 0
    // may then be drawn again.
    for (const Case k : {Case{"drawable", true, 12, 0, 0, 1}, Case{"no rows", false, 12, 0, 0, 0},
                         Case{"no leading", true, 0, 0, 0, 0}, Case{"grid", true, 12, 1, 0, 0},
                         Case{"grid sparing the first line", true, 12, 1, 1, 1}}) {
        SCOPED_TRACE(k.name);
        Calc c;
        if (k.rows)
            c.Rows({Row(u"Rules", u"-", 0, 1000)});
        // A leading of 0 means that the attribute is left out altogether, not that it is present
        // with the value 0.
        if (k.leading)
            c.source.Char(kLeading, k.leading);
        c.source.ParaShort(0x4266, k.grid);
        c.source.ParaShort(0x4265, k.gridFirst);
        EXPECT_EQ(c.calc.CanDrawRuleLine(IxUIDRef(), IxUIDRef(), 0), k.can);
        // Without rows or leading, building the text is no error: Line still expects code 0 and
        // the result is empty. The grid cases are asked only through CanDrawRuleLine.
        if (!k.rows || !k.leading) {
            EXPECT_EQ(c.Line(30), u"");
        }
    }
}

TEST(VeskIxTabLineCalc, APositionAtTheStoriesEndReadsThePreviousCharacter) {
    Calc c;
    c.Rows({Row(u"Rules", u"-", 0, 1000)});
    c.source.Char(kLeading, 12);
    c.source.storyLength = 4;
    EXPECT_EQ(c.calc.CanDrawRuleLine(IxUIDRef(), IxUIDRef(), 4), 1);
    EXPECT_EQ(c.calc.CanDrawRuleLine(IxUIDRef(), IxUIDRef(), 9), 1);
    EXPECT_EQ(c.calc.CanDrawRuleLine(IxUIDRef(), IxUIDRef(), 2), 1);
    // With length 4 the last character is at 3, so positions 4 and 9 both read 3, while 2 lies
    // inside the story and is read as it is.
    EXPECT_EQ(c.source.readAt, (std::vector<int32_t>{3, 3, 2}));
    // An empty story has no previous character to fall back on; the answer is 0 instead of an
    // error.
    c.source.storyLength = 0;
    EXPECT_EQ(c.calc.CanDrawRuleLine(IxUIDRef(), IxUIDRef(), 0), 0);
}

// Refuses one operation, as a writer that cannot take more text would.
class FailingSink : public InStoryDriverForwarder {
public:
    using InStoryDriverForwarder::InStoryDriverForwarder;
    // The other operations go on to the wrapped writer, so text has already been written by the
    // time a shift is refused.
    int32_t SetCbshift(double) override { return 0x70019; }
};

class FailingCalc : public VeskIxTabLineCalc {
public:
    using VeskIxTabLineCalc::VeskIxTabLineCalc;

protected:
    // The calculation gets back a plain reference, so the sink has to outlive this call; the
    // vector owns it. Holding it by unique_ptr keeps its address when the vector grows.
    IInStoryDriver &ElementSink(InXMLStoryWriteDriver &writer) override {
        sinks.push_back(std::make_unique<FailingSink>(&writer));
        return *sinks.back();
    }

private:
    std::vector<std::unique_ptr<FailingSink>> sinks;
};

TEST(VeskIxTabLineCalc, AFailingElementWriteGivesItsCodeAndNoHalfSetText) {
    OneCharacter source;
    // These attributes make a shift necessary, which is the one operation that FailingSink
    // refuses; a line without a shift would succeed.
    source.Char(kLeading, 12);
    source.ParaShort(0x1B5D, 1);
    source.Para(0x1B56, 2);
    FailingCalc calc(&source);
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Row(u"Rules", u"a", 250, 2000)), 0);
    ASSERT_EQ(calc.SetRows(rows), 0);
    // Starts with other text, so that an empty result proves the output was cleared and not merely
    // left untouched.
    ZTWString out(u"old");
    EXPECT_EQ(calc.BuildRuleLineText(out, 30, IxUIDRef(), IxUIDRef(), 0), 0x70019);
    EXPECT_TRUE(out.IsEmpty()) << testsupport::Narrow(out);
}

TEST(VeskIxTabLineCalc, TheRuleBelowBecomesARuleAboveWhenItFitsTheLeading) {
    // No glyph rows are set: the rule above is derived from the paragraph and character attributes
    // alone.
    Calc c;
    c.source.Char(kLeading, 12);
    c.source.ParaShort(0x1B5D, 1);
    c.source.Para(0x1B54, 1);
    c.source.Para(0x1B56, 2);
    c.source.ParaColor(0x1B53, u"Blue", 30);
    // Must not show up in the expected text, because the colour just set brings its own tint of
    // 30.
    c.source.Para(0x1B55, 70);
    c.source.Para(0x1B57, 4);
    ZTWString out;
    ASSERT_EQ(c.calc.BuildRuleAboveText(out, IxUIDRef(), IxUIDRef(), 0), 0);
    const std::u16string expected = Expect([](IInStoryDriver &d) {
        EXPECT_EQ(d.SetPrulea(1), 0);
        EXPECT_EQ(d.SetPrastroke(1), 0);
        // The colour carries its tint, so the rule's tint does not come along.
        EXPECT_EQ(d.SetPraclr(ZTWString(u"Blue"), 30.0), 0);
        // The offset is the leading less the rule below's own offset and its weight, here 12 - 2 -
        // 1 = 9.
        EXPECT_EQ(d.SetPraoff(12 - 2 - 1), 0);
        EXPECT_EQ(d.SetPralefti(4), 0);
    });
    EXPECT_EQ(U(out), expected);

    struct Case {
        const char *name;
        double stroke;
        bool above;
    };
    // Both cases give code 0 and an empty text. A weight of 7 is too much for 12 pt leading where
    // 1 fitted above; in the other case the weight fits, but a rule above that is already on is
    // not replaced.
    for (const Case k : {Case{"too heavy for the leading", 7, false}, Case{"rule above already on", 1, true}}) {
        SCOPED_TRACE(k.name);
        Calc d;
        d.source.Char(kLeading, 12);
        d.source.ParaShort(0x1B5D, 1);
        d.source.ParaShort(0x1B5C, k.above ? 1 : 0);
        d.source.Para(0x1B54, k.stroke);
        ZTWString text(u"old");
        ASSERT_EQ(d.calc.BuildRuleAboveText(text, IxUIDRef(), IxUIDRef(), 0), 0);
        EXPECT_TRUE(text.IsEmpty());
    }
}

} // namespace vesk_ix_tab_line_calc_test
