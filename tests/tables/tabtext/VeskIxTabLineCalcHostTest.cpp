// Rule lines built from a character of a story on the headless host: its paragraph's leading and
// rule below set by command, read back through the story reader.
#include "tables/tabtext/VeskIxTabLineCalc.h"

#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "datamodel/szfData.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/text/IxStoryInImpl.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "platform/sys/Memory.h"
#include "tables/tabtext/TabHostCharSource.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vesk_ix_tab_line_calc_host_test {

using testsupport::U;

constexpr int32_t kLeading = 0x1B1B, kRuleBelow = 0x1B5D, kRuleBelowOffset = 0x1B56, kRuleBelowStroke = 0x1B54;

// The two numbers are in thousandths of the type size, as the sums in the tests below show: at 12
// pt, a vhpi of 250 comes to 3 pt and an lspi of 2000 to 24 pt.
szfData Row(const char16_t *glyph, int32_t vhpi, int32_t lspi) {
    szfData row;
    row.szffntc = ZTWString(u"Rules");
    row.szfchrc = ZTWString(glyph);
    row.szfvhpi = vhpi;
    row.szflspi = lspi;
    return row;
}

// Replays the expected calls on the real story writer and returns what it wrote. Comparing with
// that keeps the tests independent of how the tags are spelled, though not of the order of the
// calls.
std::u16string Expect(const std::function<void(IInStoryDriver &)> &calls) {
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    InXMLStoryWriteDriver driver(&writer);
    calls(driver);
    static_cast<void>(writer.WriteText(ZTWString(), false));
    ZTWString text;
    output.GetText(text, true);
    return U(text);
}

class VeskIxTabLineCalcHost : public testing::Test {
protected:
    void SetUp() override {
        doc = driver.NewDocument("rules");
        const UID frame = driver.TextFrame(doc, driver.LayerOf(doc), PMRect(0, 0, 300, 200));
        const UID uid = driver.StoryOf(doc, frame);
        ASSERT_TRUE(driver.SetStoryText(doc, uid, u"ab"));
        story = UIDRefToIxUIDRef(UIDRef(doc, uid));
        ZTObjArr rows;
        // The order of the rows matters: a wanted width of 2500 lies midway between 2000 and 3000,
        // and the first row wins such a tie.
        ASSERT_EQ(rows.Add(Row(u"a", 250, 2000)), 0);
        ASSERT_EQ(rows.Add(Row(u"b", 250, 3000)), 0);
        ASSERT_EQ(calc.SetRows(rows), 0);
    }
    // The paragraph's leading and its rule below with its offset and stroke.
    void Paragraph(double leading, double offset, double stroke) {
        IxAttributeArr attributes;
        // The ASSERT inside returns from the lambda only, so a failed Add does not stop Paragraph.
        auto real = [&](int32_t id, double value) {
            auto *attribute = psys::New<IxAttributeDouble>(id);
            attribute->SetValue(value);
            ASSERT_EQ(attributes.Add(attribute), 0);
        };
        real(kLeading, leading);
        auto *on = psys::New<IxAttributeShort>(kRuleBelow);
        on->SetValue(1);
        ASSERT_EQ(attributes.Add(on), 0);
        real(kRuleBelowOffset, offset);
        real(kRuleBelowStroke, stroke);
        // The attributes go to the paragraph of character 0 in one call. Since all four are set
        // each time, a later Paragraph call replaces the values of an earlier one.
        ASSERT_EQ(InStoryDocUtils::ApplyParaAttributes(story, 0, attributes), 0);
    }

    testsupport::HostDriver driver;
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> values{IxStoryHostSlot, IxStoryInImplFamily};
    IDataBase *doc = nullptr;
    IxUIDRef story;
    // Members are built in the order of declaration, before SetUp runs, and destroyed in reverse.
    // The source has to stand before calc, which takes its address and must not outlive it.
    TabHostCharSource source;
    VeskIxTabLineCalc calc{&source};
};

TEST_F(VeskIxTabLineCalcHost, TheHostCharactersRuleBelowPlacesTheStretchedGlyph) {
    Paragraph(12, 2, 1);
    EXPECT_EQ(calc.CanDrawRuleLine(IxUIDRef(), story, 0), 1);
    ZTWString out;
    ASSERT_EQ(calc.BuildRuleLineText(out, 30, IxUIDRef(), story, 0), 0);
    // 30 pt at 12 pt leading: w = 2500, as near 2000 as 3000, the first wins; the character has
    // no font, size or scale of its own, so the restoring half clears them.
    const std::u16string expected = Expect([](IInStoryDriver &d) {
        EXPECT_EQ(d.SetCfont(ZTWString(u"Rules")), 0);
        EXPECT_EQ(d.SetCsize(12), 0);
        // The chosen glyph is 2000 x 12 / 1000 = 24 pt wide, and 30 / 24 = 1.25.
        EXPECT_EQ(d.SetChscale(1.25), 0);
        // (12 - (2 + 0.5)) - 250 x 12 / 1000
        EXPECT_EQ(d.SetCbshift(6.5), 0);
        EXPECT_EQ(d.AddText(ZTWString(u"a")), 0);
        EXPECT_EQ(d.ClearCfont(), 0);
        EXPECT_EQ(d.ClearCsize(), 0);
        EXPECT_EQ(d.ClearChscale(), 0);
        EXPECT_EQ(d.ClearCbshift(), 0);
    });
    EXPECT_EQ(U(out), expected);
    // At the story's end the character before it is read: the same text.
    ZTWString atEnd;
    // Index 2 is one past b, the last character. Both characters belong to one paragraph, so
    // leading and rule are the same.
    ASSERT_EQ(calc.BuildRuleLineText(atEnd, 30, IxUIDRef(), story, 2), 0);
    EXPECT_EQ(U(atEnd), expected);
}

// The rule above is built only while twice the stroke fits within the leading: 2 x 6 = 12 just
// fits into 12, 2 x 7 = 14 does not.
TEST_F(VeskIxTabLineCalcHost, TheRuleBelowBecomesARuleAboveWhereItsStrokeFitsTheLeadingTwice) {
    struct Case {
        const char *what;
        double stroke;
        bool built;
    } cases[] = {{"6 of 12", 6, true}, {"7 of 12", 7, false}};
    for (const Case &c : cases) {
        Paragraph(12, 2, c.stroke);
        ZTWString out;
        // A return of 0 covers both outcomes; a stroke that does not fit shows in the empty text,
        // not in an error code.
        ASSERT_EQ(calc.BuildRuleAboveText(out, IxUIDRef(), story, 0), 0) << c.what;
        if (!c.built) {
            EXPECT_EQ(U(out), u"") << c.what;
            continue;
        }
        const std::u16string expected = Expect([&](IInStoryDriver &d) {
            EXPECT_EQ(d.SetPrulea(1), 0);
            EXPECT_EQ(d.SetPrastroke(c.stroke), 0);
            // 12 - 2 - 6
            EXPECT_EQ(d.SetPraoff(4), 0);
        });
        EXPECT_EQ(U(out), expected) << c.what;
    }
}

} // namespace vesk_ix_tab_line_calc_host_test
