// The story writer's output compared byte for byte with short golden texts.
#include "base/core/container/ZTKey64Arr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "interchange/xp/records/XpTabSpec.h"
#include "interchange/ztxp/story/XpXMLStoryWriteDriver.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"
#include "tests/support/XmlNamespaceCheck.h"

#include <gtest/gtest.h>

namespace XpXMLStoryWriteDriverTest {

using ztxptest::TextOut;

// The frame that BeginDocument writes, with kTail as its end. The root and the story element must
// stay adjacent: the reader refuses white space between them with XML_CONTENTUNEXP.
const char *const kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<ztxp:document ver=\"1.0\" xmlns:ztxp=\"*\"><ztxp:story xml:space=\"preserve\">";
const char *const kTail = "</ztxp:story></ztxp:document>";

TEST(XpXMLStoryWriteDriver, ADocumentIsTheFrameAroundTheStoryWithNoWhiteSpace) {
    TextOut out;
    // With a null second stream the driver writes whole documents. Given two streams it writes a
    // fragment pair instead, as a later test shows.
    XpXMLStoryWriteDriver w(&out.writer, nullptr, nullptr);
    ASSERT_EQ(w.BeginDocument(1), 0);
    ASSERT_EQ(w.WriteText(ZTWString(u"Hello")), 0);
    ASSERT_EQ(w.EndDocument(1), 0);
    EXPECT_EQ(out.Str(), std::string(kHead) + "Hello" + kTail);
    // The byte comparison fixes the text, and this checks the use of namespaces in it separately.
    // An empty string means that nothing was found.
    EXPECT_EQ(testsupport::NamespaceProblems(out.Str(), testsupport::NamespaceForm::Reference), "");
}

TEST(XpXMLStoryWriteDriver, StyleDefinitionsCarryAllNamesAndTheirAttributesWithoutEnds) {
    TextOut out;
    XpXMLStoryWriteDriver w(&out.writer, nullptr, nullptr);
    // Empty names are written as empty attributes, not left out. The reader relies on this: a
    // pstyledef without nextstyle gives XML_PARAMMISSING. The key and modifiers are written even
    // when 0.
    ASSERT_EQ(w.BeginParaStyleDef(ZTWString(u"Body"), ZTWString(), ZTWString(u"Body"), ZTWString(), 3, 0), 0);
    // Inside a definition an attribute needs no endattr, since the end of the definition closes
    // them all.
    ASSERT_EQ(w.BeginParaLeftIndent(6), 0);
    ASSERT_EQ(w.BeginCharFont(ZTWString(u"Times")), 0);
    ASSERT_EQ(w.EndParaStyleDef(ZTWString(u"Body")), 0);
    ASSERT_EQ(w.BeginCharStyleDef(ZTWString(u"A&B <\"x\">"), ZTWString(u"Base"), -1, 2), 0);
    // The face is a set of bits written as letters: 0x21 is 0x01 for B plus 0x20 for the plus
    // sign.
    ASSERT_EQ(w.BeginCharFace(0x0021), 0);
    // The name given to the end is not needed: an empty one still closes the open cstyledef.
    ASSERT_EQ(w.EndCharStyleDef(ZTWString()), 0);
    EXPECT_EQ(out.Str(), "<ztxp:pstyledef name=\"Body\" basestyle=\"\" nextstyle=\"Body\" cstyle=\"\" key=\"3\" "
                         "modifiers=\"0\"><ztxp:plefti val=\"6.000000\"/><ztxp:cfont name=\"Times\"/></ztxp:pstyledef>"
                         "<ztxp:cstyledef name=\"A&amp;B &lt;&quot;x&quot;&gt;\" basestyle=\"Base\" key=\"-1\" "
                         "modifiers=\"2\"><ztxp:cface face=\"B+\"/></ztxp:cstyledef>");
}

TEST(XpXMLStoryWriteDriver, RunsWriteTheirValueFormsAndEndAttr) {
    TextOut out;
    XpXMLStoryWriteDriver w(&out.writer, nullptr, nullptr);
    ASSERT_EQ(w.SetParaStyle(ZTWString(u"Body")), 0);
    // Fractional values are written with a point and six decimals, so -0.5 becomes "-0.500000" and
    // 12 becomes "12.000000".
    ASSERT_EQ(w.BeginParaLeading(-0.5, 1), 0);
    ASSERT_EQ(w.BeginCharStyle(ZTWString(u"Em")), 0);
    ASSERT_EQ(w.BeginCharSize(12), 0);
    // A face with no bits set is written as "P", which the reader takes back as 0.
    ASSERT_EQ(w.BeginCharFace(0), 0);
    ASSERT_EQ(w.BeginCharLigatures(-1), 0);
    ASSERT_EQ(w.BeginCharTrap(-56, 7), 0);
    ASSERT_EQ(w.BeginCharLanguage(1033, ZTWString(u"US")), 0);
    ASSERT_EQ(w.BeginParaGridType(70000), 0);
    // A flag is written as 0 or 1, whatever nonzero value was given: 5 becomes "1".
    ASSERT_EQ(w.BeginCharSending(5), 0);
    ASSERT_EQ(w.WriteText(ZTWString(u"ab")), 0);
    ASSERT_EQ(w.EndCharSize(), 0);
    ASSERT_EQ(w.EndCharStyle(), 0);
    // No tabs were begun here. An endattr is an element of its own that names what ends, so the
    // writer needs no matching begin, unlike the style definitions, which are real element pairs.
    ASSERT_EQ(w.EndParaTabs(), 0);
    ASSERT_EQ(w.BeginParaRuleAbove(1, 0.25, 2, ZTWString(u"Red"), 50, 0, 0, 1, 2, 3, 0, 1), 0);
    // The first value is a flag and 2 is written as "1", while start and end are numbers and keep
    // their values.
    ASSERT_EQ(w.BeginParaKeepTogether(2, 1, 3), 0);
    ASSERT_EQ(w.BeginParaDropCap(4, 2), 0);
    EXPECT_EQ(out.Str(), "<ztxp:pstyle name=\"Body\"/><ztxp:plead val=\"-0.500000\" relative=\"1\"/>"
                         "<ztxp:cstyle name=\"Em\"/><ztxp:csize val=\"12.000000\"/><ztxp:cface face=\"P\"/>"
                         "<ztxp:clig val=\"-1\"/><ztxp:ctrap val=\"-56\" custom=\"7\"/>"
                         "<ztxp:clang val=\"1033\" name=\"US\"/><ztxp:pgridtype val=\"70000\"/>"
                         "<ztxp:csending val=\"1\"/>ab<ztxp:endattr val=\"csize\"/><ztxp:endattr val=\"cstyle\"/>"
                         "<ztxp:endattr val=\"ptabr\"/><ztxp:prulea rule=\"1\" width=\"0.250000\" linestyle=\"2\" "
                         "colorname=\"Red\" shade=\"50.000000\" opacity=\"0.000000\" blendmode=\"0\" "
                         "leftind=\"1.000000\" rightind=\"2.000000\" position=\"3.000000\" textlen=\"0\" "
                         "relative=\"1\"/><ztxp:pktog all=\"1\" start=\"1\" end=\"3\"/>"
                         "<ztxp:pdropcap chars=\"4\" lines=\"2\"/>");
}

TEST(XpXMLStoryWriteDriver, TabStopsWriteOnlyTheCodesThatAreSet) {
    TextOut out;
    XpXMLStoryWriteDriver w(&out.writer, nullptr, nullptr);
    XpTabSpec tabs;
    // The align code 1 is not a printable character, so it is written as a backslash and its
    // number, "\1". The comma below stands for itself.
    ASSERT_EQ(tabs.AddTab(XpTabAttrib(1, 1, u'.', u'-', 72)), 0);
    // Codes of 0 mean not set, and their attributes are left out altogether.
    ASSERT_EQ(tabs.AddTab(XpTabAttrib(0, 0, 0, 0, 36.5)), 0);
    // Only the second leader is set, so tbldr is the single "_". The reader puts a lone leader
    // character in the second place again, so the stop survives the round trip.
    ASSERT_EQ(tabs.AddTab(XpTabAttrib(3, u',', 0, u'_', 10)), 0);
    ASSERT_EQ(w.BeginParaTabs(tabs), 0);
    // An empty list still writes its element, which the reader turns into a BeginParaTabs without
    // stops.
    ASSERT_EQ(w.BeginParaTabs(XpTabSpec()), 0);
    EXPECT_EQ(out.Str(), "<ztxp:ptabr><ztxp:tbstp tbalign=\"1\" tbatoc=\"\\1\" tbldr=\".-\" tbpos=\"72.000000\"/>"
                         "<ztxp:tbstp tbalign=\"0\" tbpos=\"36.500000\"/>"
                         "<ztxp:tbstp tbalign=\"3\" tbatoc=\",\" tbldr=\"_\" tbpos=\"10.000000\"/></ztxp:ptabr>"
                         "<ztxp:ptabr/>");
}

// Marks in the translator's form and generic form, hidden data with and without bytes, frames.
TEST(XpXMLStoryWriteDriver, MarksHiddenDataAndFramesWriteTheirElements) {
    TextOut out;
    // This translator has an element for the slug of type 4 but none for type 9, so the two marks
    // below show both forms.
    ztxptest::FakeWriter marks;
    XpXMLStoryWriteDriver w(&out.writer, nullptr, &marks);
    IxBoxNameSlug named(ZTWString(u"a\"<&b"), 2);
    IxStorageData typed = ztxptest::Written(named);
    IxStorageData other(9);
    // The length is passed because the data begins with zero bytes, at which a plain C string
    // would end. The first four bytes hold the type 9.
    ASSERT_EQ(other.GetBuffer().SetData("\0\0\0\x09\x0a\xff", 6), 0);
    ZTKey64Arr ids;
    // This is 2^32 + 1, which would come out as 1 if the id passed through 32 bits.
    ASSERT_EQ(ids.Add(4294967297LL), 0);
    ASSERT_EQ(ids.Add(5), 0);
    // The story reader does not take this element back: it answers a frameidlist with
    // XML_TAGUNKNOWN.
    ASSERT_EQ(w.WriteFrameIdList(ids), 0);
    ASSERT_EQ(w.BeginMark(typed), 0);
    // The generic form carries all six bytes, the leading type included, in addition to the type
    // attribute.
    ASSERT_EQ(w.BeginMark(other), 0);
    const uint8_t bytes[] = {0x0a, 0x1b, 0xff};
    ASSERT_EQ(w.BeginHidden(64, bytes, 3), 0);
    // With no bytes the data attribute is left out, not written empty.
    ASSERT_EQ(w.EndHidden(64, nullptr, 0), 0);
    // Just the type is known here, so the end mark has no child element.
    ASSERT_EQ(w.EndMarkOfType(9), 0);
    ASSERT_EQ(w.EndMark(typed), 0);
    EXPECT_EQ(out.Str(), "<ztxp:frameidlist><ztxp:frameid val=\"4294967297\"/><ztxp:frameid val=\"5\"/>"
                         "</ztxp:frameidlist><ztxp:beginmark type=\"4\"><boxname name=\"a&quot;&lt;&amp;b\" "
                         "count=\"2\"/></ztxp:beginmark><ztxp:beginmark type=\"9\"><ztxp:genericmark "
                         "data=\"00 00 00 09 0a ff\"/></ztxp:beginmark><ztxp:beginhidden opcode=\"64\" "
                         "data=\"0a 1b ff\"/><ztxp:endhidden opcode=\"64\"/><ztxp:endmark type=\"9\"/>"
                         "<ztxp:endmark type=\"4\"><boxname name=\"a&quot;&lt;&amp;b\" count=\"2\"/>"
                         "</ztxp:endmark>");
}

// Control characters become "ACE" instructions; the carriage return stays; U+0000 is left out,
// since no reader takes it back.
TEST(XpXMLStoryWriteDriver, ControlCharactersTravelAsInstructions) {
    TextOut out;
    XpXMLStoryWriteDriver w(&out.writer, nullptr, nullptr);
    // Eight units, with the full stop at index 5 as the place for U+0000. The escape \x07 ends
    // before the y because y is not a hex digit.
    ZTWString text(u"x&\t<\r.\x07y");
    // The string's own constructors stop at U+0000; a unit set in place keeps it.
    text.SetAt(0, 5);
    ASSERT_EQ(text.GetLength(), 8);
    ASSERT_EQ(w.WriteText(text), 0);
    // The tab becomes instruction 9 although XML would allow it as it is, and nothing stands
    // between the carriage return and instruction 7, where the U+0000 was.
    EXPECT_EQ(out.Str(), "x&amp;<?ACE 9?>&lt;\r<?ACE 7?>y");
}

TEST(XpXMLStoryWriteDriver, FragmentPairsCarryTheLeadingCharacterFormattingOnly) {
    TextOut begin;
    TextOut end;
    // The first stream takes what opens the formatting, the second what ends it. Neither gets a
    // declaration or frame elements, so BeginDocument and EndDocument add nothing.
    XpXMLStoryWriteDriver w(&begin.writer, &end.writer);
    ASSERT_EQ(w.BeginDocument(0), 0);
    ASSERT_EQ(w.BeginCharFont(ZTWString(u"Times")), 0);
    ASSERT_EQ(w.BeginCharSize(12), 0);
    // Paragraph formatting goes to neither stream, and so its end below is dropped as well.
    ASSERT_EQ(w.BeginParaLeftIndent(6), 0);
    ASSERT_EQ(w.BeginHidden(64, nullptr, 0), 0);
    // The first text closes the leading part. The text itself is not written, nor is anything
    // begun after it, here the kerning and hidden data 65.
    ASSERT_EQ(w.WriteText(ZTWString(u"#")), 0);
    ASSERT_EQ(w.BeginCharKern(1), 0);
    ASSERT_EQ(w.BeginHidden(65, nullptr, 0), 0);
    // The end of an attribute begun after the text must be dropped too, or the second stream would
    // end something the first never began.
    ASSERT_EQ(w.EndCharKern(), 0);
    ASSERT_EQ(w.EndCharSize(), 0);
    ASSERT_EQ(w.EndParaLeftIndent(), 0);
    ASSERT_EQ(w.EndCharFont(), 0);
    ASSERT_EQ(w.EndDocument(0), 0);
    EXPECT_EQ(begin.Str(),
              "<ztxp:cfont name=\"Times\"/><ztxp:csize val=\"12.000000\"/><ztxp:beginhidden opcode=\"64\"/>");
    // Only attributes that the first stream opened are ended, in the order of the End calls: size,
    // then font.
    EXPECT_EQ(end.Str(), "<ztxp:endattr val=\"csize\"/><ztxp:endattr val=\"cfont\"/>");
}

TEST(XpXMLStoryWriteDriver, WriterErrorsStopTheOperation) {
    TextOut out;
    XpXMLStoryWriteDriver w(&out.writer, nullptr, nullptr);
    // Nothing is open: the end of the style definition has nothing to end.
    EXPECT_EQ(w.EndCharStyleDef(ZTWString()), ZTXMLWriterBadEndTag);
    EXPECT_EQ(w.EndDocument(1), ZTXMLWriterBadEndTag);
    // The nested table-object writer goes to the same stream; fragments have none.
    IXpTabObjDriver *nested = nullptr;
    EXPECT_EQ(w.GetTabObjDriver(nested), 0);
    EXPECT_NE(nested, nullptr);
    EXPECT_EQ(w.ReleaseTabObjDriver(), 0);
    XpXMLStoryWriteDriver fragments(&out.writer, &out.writer);
    // The pointer is still set from the call above, so the null found afterwards comes from this
    // call. Having no nested writer is not an error.
    EXPECT_EQ(fragments.GetTabObjDriver(nested), 0);
    EXPECT_EQ(nested, nullptr);
}

} // namespace XpXMLStoryWriteDriverTest
