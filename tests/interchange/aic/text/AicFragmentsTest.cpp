// Single aic elements built into content nodes, as text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "interchange/aic/text/AicFragments.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

namespace aic_fragments_test {

using testsupport::U;
using testsupport::W;

// Runs one builder on a node that already holds an old integer element, then returns the
// serialised text, so anything left over from before shows up in the comparison. The checks in
// here are EXPECTs: a failing builder is reported, yet the text is still returned and compared by
// the caller.
std::u16string Text(const std::function<int32_t(ZTXMLContentNode &)> &build) {
    ZTXMLContentNode node;
    // A node is reused: every builder clears what the last one left.
    EXPECT_EQ(IntFragment(node, "aic:old", 1), 0);
    EXPECT_EQ(build(node), 0);
    ZTWString text;
    EXPECT_EQ(node.WriteTo(text), 0);
    return U(text);
}

// The stop is allocated here and handed on as a raw pointer; the tests pass it straight to the Add
// of an InTabStopArr and never free it themselves. The fixed align character 44 is what turns up
// as tbatoc="44" in the expected text.
InTabStop *Tab(const char16_t *leader, double position, int16_t alignment) {
    InTabStop *tab = psys::New<InTabStop>();
    tab->leader = W(leader);
    tab->position = position;
    tab->alignment = alignment;
    tab->alignOnChar = 44;
    return tab;
}

TEST(AicFragments, BuildTheElementsTheStoryWriterWrites) {
    InColorData none;
    InColorData cmyk;
    // Colour space 6 is written as cspace="cmyk". The single value 12.0 has the bits
    // 0x4028000000000000, written as two hex halves, hence "40280000 0".
    cmyk.SetColorSpace(6);
    ASSERT_EQ(cmyk.AddValue(12.0), 0);
    // Doubles come out in two forms: the size as decimal with a three-digit exponent, colour
    // values as hex halves. An empty colour name or font face drops its attribute altogether, and
    // a colour without a space drops cspace but keeps an empty vals. The 0xFFFF case must print as
    // -1, which shows the value is treated as signed.
    const struct {
        std::function<int32_t(ZTXMLContentNode &)> build;
        std::u16string text;
    } cases[] = {
        {[](ZTXMLContentNode &n) { return EndCClrFragment(n); }, u"<aic:endattr val=\"cclr\"/>"},
        {[](ZTXMLContentNode &n) { return SetPRuleAFragment(n, static_cast<int16_t>(0xFFFF)); },
         u"<aic:prulea val=\"-1\"/>"},
        {[](ZTXMLContentNode &n) { return SetCSizeFragment(n, 12.0); }, u"<aic:csize val=\"1.200000e+001\"/>"},
        {[&](ZTXMLContentNode &n) { return ColorFragment(n, ZTWString(), none); },
         u"<aic:color type=\"process\" vals=\"\"/>"},
        {[&](ZTXMLContentNode &n) { return ColorFragment(n, W(u"A&B"), cmyk); },
         u"<aic:color name=\"A&amp;B\" cspace=\"cmyk\" type=\"process\" vals=\"40280000 0\"/>"},
        {[](ZTXMLContentNode &n) { return SetCFontAndFaceFragment(n, W(u"Minion"), ZTWString()); },
         u"<aic:cfont fontname=\"Minion\"/>"},
        {[](ZTXMLContentNode &n) { return EndMarkFragment(n, 7); }, u"<aic:endmark type=\"7\"/>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Text(c.build), c.text) << testsupport::Narrow(W(c.text));
}

TEST(AicFragments, ColourAttributeAndGradientNestOnLinesOfTheirOwn) {
    EXPECT_EQ(Text([](ZTXMLContentNode &n) { return SetCClrTintFragment(n, W(u"Red"), 12.0); }),
              u"<aic:cclr>\n<aic:tint name=\"Red\" tint=\"40280000 0\"/>\n</aic:cclr>");
    // Three locations, three colours and two midpoints: colours pair up with locations, while
    // midpoints lie between them and so number one less.
    InGradientData gradient;
    gradient.SetGradientType(2);
    for (double at : {0.0, 50.0, 100.0}) {
        ASSERT_EQ(gradient.GetLocations().Add(at), 0);
        ASSERT_EQ(gradient.GetColors().AddCopy(InColorData()), 0);
    }
    ASSERT_EQ(gradient.GetMidpoints().Add(50.0), 0);
    ASSERT_EQ(gradient.GetMidpoints().Add(50.0), 0);
    const std::u16string text = Text([&](ZTXMLContentNode &n) { return GradientFragment(n, ZTWString(), gradient); });
    std::u16string order;
    // Collects the three letters after each "\n<aic:", which is six characters long, hence the at
    // + 6. Closing tags start with "</" and do not match, and the root element has no newline
    // before it, so it is checked separately below. The result has a "mid" after the last stop
    // too, although only two midpoints were added.
    for (size_t at = 0; (at = text.find(u"\n<aic:", at)) != std::u16string::npos; ++at)
        order += text.substr(at + 6, 3) + u" ";
    EXPECT_EQ(order, u"stp col mid stp col mid stp col ") << testsupport::Narrow(W(text));
    EXPECT_EQ(text.rfind(u"<aic:gradient type=\"rad\">", 0), 0u);

    // Short of colours: refused, not read past the list.
    ASSERT_EQ(gradient.GetLocations().Add(120.0), 0);
    ZTXMLContentNode node;
    EXPECT_EQ(GradientFragment(node, ZTWString(), gradient), 0x70021);
}

TEST(AicFragments, TabStopsAsElementAndAsTabulators) {
    InTabStopArr tabs;
    ASSERT_EQ(tabs.Add(Tab(u"..", 10.0, 3)), 0);
    ASSERT_EQ(tabs.Add(Tab(u"", 30.0, 7)), 0);
    ASSERT_EQ(tabs.Add(Tab(u"", 35.0, 1)), 0);
    const std::u16string text = Text([&](ZTXMLContentNode &n) { return SetPTabRFragment(n, tabs); });
    // A prefix comparison: rfind from position 0 can only match at the very start. tbnldr is the
    // length of the leader, 2 for ".." and 0 for an empty one. The text is cut off before the
    // second stop's position.
    EXPECT_EQ(text.rfind(u"<aic:ptabr>\n<aic:tbstp tbalign=\"3\" tbatoc=\"44\" tbidef=\"0\" tbldr=\"..\" tbnldr=\"2\" "
                         u"tbpos=\"40240000 0\"/>\n<aic:tbstp tbalign=\"7\" tbatoc=\"44\" tbidef=\"0\" tbldr=\"\" "
                         u"tbnldr=\"0\"",
                         0),
              0u)
        << testsupport::Narrow(W(text));

    IxTextTabArr tabulators;
    // With the last argument 1 each position becomes the distance from the stop before: 10, 30 -
    // 10 = 20, 35 - 30 = 5. Alignment 3 is carried over, while 7 falls back to 0.
    ASSERT_EQ(TabStopsToTabulators(tabs, tabulators, 1), 0);
    ASSERT_EQ(tabulators.GetCount(), 3);
    EXPECT_EQ(tabulators[0].position, 10.0);
    EXPECT_EQ(tabulators[1].position, 20.0);
    EXPECT_EQ(tabulators[2].position, 5.0);
    EXPECT_EQ(tabulators[0].alignment, 3);
    EXPECT_EQ(tabulators[1].alignment, 0);
    EXPECT_EQ(U(tabulators[0].leader), u"..");
    // With 0 the positions stay absolute. The same output array is used again, so the 5.0 of the
    // call before must not survive at index 2.
    ASSERT_EQ(TabStopsToTabulators(tabs, tabulators, 0), 0);
    EXPECT_EQ(tabulators[2].position, 35.0);
}

// Takes its arguments in a different order from Set, which wants the align character before the
// text and the position.
IxTextTabulator Definition(uint16_t kind, double position, const char16_t *text, uint16_t alignChar) {
    IxTextTabulator definition;
    // The stored flag is no part of a field's tab definition and must not reach the stop.
    definition.Set(kind, alignChar, W(text), position, 9);
    return definition;
}

TEST(AicFragments, FieldTabsBecomeTabStops) {
    IxTextTabArr definitions;
    ASSERT_EQ(definitions.Add(Definition(3, 10.0, u"..", u'.')), 0);
    ASSERT_EQ(definitions.Add(Definition(4, 20.0, u"", 0xFFFF)), 0);
    ASSERT_EQ(definitions.Add(Definition(1, 5.0, u"-", 44)), 0);
    // With the flag 0 the definitions' positions are taken as they are; with 1 they are summed up:
    // 10, 10 + 20 = 30, 30 + 5 = 35.
    const struct {
        int32_t cumulative;
        double positions[3];
    } cases[] = {{0, {10.0, 20.0, 5.0}}, {1, {10.0, 30.0, 35.0}}};
    for (const auto &c : cases) {
        InTabStopArr tabs;
        ASSERT_EQ(tabs.Add(Tab(u"old", 99.0, 2)), 0); // emptied first
        ASSERT_EQ(FieldTabsToTabStops(definitions, tabs, c.cumulative), 0);
        ASSERT_EQ(tabs.GetCount(), 3);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(tabs.GetAt(i)->position, c.positions[i]) << c.cumulative << " " << i;
            // The definitions were all set with 9 as their last value, so a 0 here shows that it
            // was not copied.
            EXPECT_EQ(tabs.GetAt(i)->tbidef, 0);
        }
        EXPECT_EQ(tabs.GetAt(0)->alignment, 3);
        EXPECT_EQ(tabs.GetAt(1)->alignment, 0); // an unknown kind aligns left
        EXPECT_EQ(tabs.GetAt(2)->alignment, 1);
        EXPECT_EQ(U(tabs.GetAt(0)->leader), u"..");
        EXPECT_EQ(U(tabs.GetAt(1)->leader), u"");
        EXPECT_EQ(tabs.GetAt(0)->alignOnChar, u'.');
        EXPECT_EQ(tabs.GetAt(1)->alignOnChar, 0xFFFF); // a character code, not a negative number
    }

    // Summed positions taken back relative give the definitions' positions again.
    InTabStopArr tabs;
    ASSERT_EQ(FieldTabsToTabStops(definitions, tabs, 1), 0);
    IxTextTabArr back;
    ASSERT_EQ(TabStopsToTabulators(tabs, back, 1), 0);
    ASSERT_EQ(back.GetCount(), 3);
    // The sums 10, 30, 35 turn back into 10, 20, 5. Exact comparison of doubles is fine here
    // because small whole numbers add and subtract without rounding.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(back[i].position, definitions[i].position);

    // The array still holds three stops from the call above, so a count of 0 means that an empty
    // definition list clears the target as well.
    ASSERT_EQ(FieldTabsToTabStops(IxTextTabArr(), tabs, 1), 0);
    EXPECT_EQ(tabs.GetCount(), 0);
}

TEST(AicFragments, FieldTabsOutOfMemoryReportAndLeakNothing) {
    IxTextTabArr definitions;
    for (double position : {10.0, 20.0, 5.0})
        ASSERT_EQ(definitions.Add(Definition(1, position, u"x", 44)), 0);
    bool failed = false;
    bool passed = false;
    // Each round lets the failure strike one step later, until the call gets through. The limit of
    // 40 ends the loop even if it never succeeds.
    for (long ok = 0; ok < 40 && !passed; ++ok) {
        InTabStopArr tabs;
        int32_t r = 0;
        {
            // The inner block confines the failure to the call under test, so that the checks and
            // gtest's own messages run with allocation back to normal.
            psys::ScopedAllocFailure failing(ok);
            r = FieldTabsToTabStops(definitions, tabs, 1);
        }
        if (r == 0) {
            passed = true;
            EXPECT_EQ(tabs.GetCount(), 3);
        } else {
            failed = true;
            EXPECT_EQ(r, 0x70019) << ok;
            // Stops made before the failure may remain in the array, but never the full three
            // along with an error.
            EXPECT_LT(tabs.GetCount(), 3) << ok;
        }
    }
    // Both flags are needed: without a failing round the error path was not exercised, and without
    // a passing one the loop merely ran out.
    EXPECT_TRUE(failed);
    EXPECT_TRUE(passed);
}

} // namespace aic_fragments_test
