// The story reader over real XML: what each element hands to the driver, and the codes and calls
// of malformed texts.
#include "base/core/object/ZTErrors.h"
#include "interchange/ztxp/story/XpXMLStoryReadDriver.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace XpXMLStoryReadDriverTest {

using ztxptest::ReadBody;

// Each successful ReadBody is bracketed by these two calls, so the first table lists just what
// comes between them. The separators belong to the constants: kOpen ends with a bar and kClose
// begins with one, so a case with empty calls would expect two bars in a row.
const std::string kOpen = "BeginDocument(1)|";
const std::string kClose = "|EndDocument(1)";

// Takes a whole document, where ReadBody takes the content of a story: the declaration, the root
// and the story element are the case's own, so the frame itself can be varied. The driver gets no
// translator here.
ztxptest::Read ReadDocument(const std::u16string &text) {
    XpRecordingStoryDriver target;
    XpXMLStoryReadDriver reader(&target, nullptr, nullptr);
    ztxptest::Read r;
    // The code is kept and the calls are joined whether or not the read succeeded, so that a
    // failing case can also check what reached the target before the error.
    r.code = reader.ReadString(testsupport::W(text));
    r.calls = target.Joined();
    return r;
}

TEST(XpXMLStoryReadDriver, EachElementHandsItsValueToTheDriver) {
    // Numbers in range of the parser are narrowed to the width of the driver's parameter: clig 300
    // arrives as 44 (300 - 256) and ctrap 200 as -56 (200 - 256), while pgridtype 70000 arrives
    // whole. The key and modifiers of a style definition are read more leniently than other
    // numbers: "12abc" gives 12 and "abc" gives 0, where csize "12x" is a syntax error in the next
    // test.
    const struct {
        // Some value forms are wider than they look. A decimal comma counts as a point, so "12,5"
        // is 12.5. A flag may be a single character: "0" is 0, "t" and "x" are 1. Face letters add
        // up, "IB" giving 3, and both "P" and an empty face give 0. A line feed in the text
        // reaches the driver as a carriage return, and an ACE instruction without a number is
        // passed over without a call.
        std::u16string body;
        // A tab stop is shown as alignment, align code, two leader codes and position. A backslash
        // before a number gives the code itself, so "\1" is 1, while a lone backslash is the
        // character 92 and the two letters "ab" give 0. A single leader character fills the second
        // leader code: "_" arrives as 0 95. For languages an explicit val wins over the name;
        // without it "Deutsch" gives 3 and a numeric name such as "1031" gives its own number.
        std::string calls;
    } cases[] = {
        {u"Hello", "WriteText(\"Hello\")"},
        {u"A<?ACE 7?>B<?ACE ?>", "WriteText(\"A\")|WriteText(\"\\u0007\")|WriteText(\"B\")"},
        {u"a\nb", "WriteText(\"a\\u000Db\")"},
        {u"<ztxp:csize val=\"12,5\"/><ztxp:endattr val=\"csize\"/>", "BeginCharSize(12.500000)|EndCharSize()"},
        {u"<ztxp:clig val=\"300\"/><ztxp:clig val=\"-1\"/>", "BeginCharLigatures(44)|BeginCharLigatures(-1)"},
        {u"<ztxp:csending val=\"0\"/><ztxp:csending val=\"t\"/>", "BeginCharSending(0)|BeginCharSending(1)"},
        {u"<ztxp:pgridtype val=\"70000\"/>", "BeginParaGridType(70000)"},
        {u"<ztxp:cface face=\"IB\"/><ztxp:cface face=\"P\"/><ztxp:cface face=\"\"/>",
         "BeginCharFace(3)|BeginCharFace(0)|BeginCharFace(0)"},
        {u"<ztxp:ctrap val=\"200\" custom=\"5\"/>", "BeginCharTrap(-56,5)"},
        {u"<ztxp:clang name=\"Deutsch\"/><ztxp:clang name=\"US\"/><ztxp:plang name=\"1031\"/>"
         u"<ztxp:clang val=\"7\" name=\"Deutsch\"/>",
         "BeginCharLanguage(3,\"Deutsch\")|BeginCharLanguage(0,\"US\")|BeginParaLanguage(1031,\"1031\")|"
         "BeginCharLanguage(7,\"Deutsch\")"},
        {u"<ztxp:pktog all=\"2\" start=\"1\" end=\"3\"/><ztxp:pdropcap chars=\"4\" lines=\"2\"/>",
         "BeginParaKeepTogether(2,1,3)|BeginParaDropCap(4,2)"},
        {u"<ztxp:plead val=\"14\" relative=\"0\"/><ztxp:plead val=\"1\" relative=\"x\"/>",
         "BeginParaLeading(14.000000,0)|BeginParaLeading(1.000000,1)"},
        {u"<ztxp:pruleb rule=\"1\" width=\"2\" linestyle=\"3\" colorname=\"Red\" shade=\"4\" opacity=\"5\" "
         u"blendmode=\"6\" leftind=\"7\" rightind=\"8\" position=\"9\" textlen=\"0\" relative=\"1\"/>",
         "BeginParaRuleBelow(1,2.000000,3,\"Red\",4.000000,5.000000,6,7.000000,8.000000,9.000000,0,1)"},
        {u"<ztxp:ptabr><ztxp:tbstp tbalign=\"1\" tbatoc=\"\\1\" tbldr=\".-\" tbpos=\"72\"/>"
         u"<ztxp:tbstp tbalign=\"0\" tbatoc=\"\\\" tbldr=\"_\" tbpos=\"9\"/>"
         u"<ztxp:tbstp tbalign=\"0\" tbatoc=\"ab\" tbpos=\"1\"/></ztxp:ptabr><ztxp:ptabr/>",
         "BeginParaTabs([1 1 46 45 72.000000;0 92 0 95 9.000000;0 0 0 0 1.000000])|BeginParaTabs([])"},
        {u"<ztxp:beginhidden opcode=\"5\" data=\"0a FF\"/><ztxp:endhidden opcode=\"5\"/>",
         "BeginHidden(5,[0a ff])|EndHidden(5,[])"},
        {u"<ztxp:beginmark type=\"9\"><ztxp:genericmark data=\"00 00 00 09 01\"/></ztxp:beginmark>"
         u"<ztxp:endmark type=\"3\"/><ztxp:endmark type=\"9\"><ztxp:genericmark data=\"00 00 00 09\"/></ztxp:endmark>",
         "BeginMark(type=0 [00 00 00 09 01])|EndMarkOfType(3)|EndMark(type=0 [00 00 00 09])"},
        {u"<ztxp:pstyle name=\"Body\"/><ztxp:cstyle name=\"Em\"/>x<ztxp:endattr val=\"cstyle\"/>",
         "SetParaStyle(\"Body\")|BeginCharStyle(\"Em\")|WriteText(\"x\")|EndCharStyle()"},
        {u"<ztxp:pstyledef name=\"Body\" basestyle=\"\" nextstyle=\"Body\" cstyle=\"\" key=\"3\">"
         u"<ztxp:plefti val=\"6\"/><ztxp:cfont name=\"Times\"/></ztxp:pstyledef>",
         "BeginParaStyleDef(\"Body\",\"\",\"Body\",\"\",3,0)|BeginParaLeftIndent(6.000000)|"
         "BeginCharFont(\"Times\")|EndParaStyleDef(\"Body\")"},
        {u"<ztxp:cstyledef name=\"C\" basestyle=\"\" key=\"12abc\" modifiers=\"65536\"/>"
         u"<ztxp:cstyledef name=\"D\" basestyle=\"\" key=\"-1\" modifiers=\"abc\"/>",
         "BeginCharStyleDef(\"C\",\"\",12,0)|EndCharStyleDef(\"C\")|BeginCharStyleDef(\"D\",\"\",-1,0)|"
         "EndCharStyleDef(\"D\")"},
    };
    for (const auto &c : cases) {
        // The body is repeated in each failure message, since the loop gives no other hint of
        // which case failed.
        const ztxptest::Read r = ReadBody(c.body);
        EXPECT_EQ(r.code, 0) << testsupport::Narrow(testsupport::W(c.body));
        EXPECT_EQ(r.calls, kOpen + c.calls + kClose) << testsupport::Narrow(testsupport::W(c.body));
    }
}

// The first bad element stops the read with its code; what came before it reached the driver,
// and EndDocument did not come.
TEST(XpXMLStoryReadDriver, MalformedTextsGiveTheirCodes) {
    // The code tells the kind of error: an unknown element, an attribute that is unknown or
    // missing, a value that does not parse, or content where none may stand. Byte data has a code
    // of its own, FLT_SYNTAX: it must be pairs of hex digits separated by blanks, so "0a FF" reads
    // above but "0aff" and "0a 1" do not.
    const struct {
        // Names are matched exactly. The formatting elements and tbstp need their prefix, the
        // instruction target "ace" is not "ACE", and "CFONT" ends nothing. The name "pstyle" is
        // refused by endattr as well: a paragraph style is set by a single call and has no end.
        std::u16string body;
        // An element's attributes are checked before its driver call, so a bad attribute leaves no
        // call of that element. An error in its content comes after the call: csize with text
        // inside has already sent BeginCharSize, and a style definition has sent its Begin but
        // gets no End. Tab stops and marks are handed over complete, so a bad child leaves no call
        // for them.
        int32_t code;
        // Lists the calls after BeginDocument(1), which every case here reaches, even the text
        // that breaks off inside a tag. A character style definition refuses paragraph attributes
        // and a nested cstyle, while a paragraph style definition accepts character attributes, as
        // the first table shows with cfont.
        std::string calls;
    } cases[] = {
        {u"a<ztxp:foo/>", ZTErr::XML_TAGUNKNOWN, "WriteText(\"a\")"},
        {u"<cfont name=\"x\"/>", ZTErr::XML_TAGUNKNOWN, ""},
        {u"<ztxp:frameidlist/>", ZTErr::XML_TAGUNKNOWN, ""},
        {u"<ztxp:csize val=\"12x\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:csize val=\"1\" x=\"2\"/>", ZTErr::XML_PARAMUNKNOWN, ""},
        {u"<ztxp:cfont/>", ZTErr::XML_PARAMMISSING, ""},
        {u"<ztxp:pgridtype val=\"12.0\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:ctrap val=\"70000\" custom=\"1\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:cface face=\"BQ\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:plead val=\"1\" relative=\"10\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:csending val=\"\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:beginhidden opcode=\"5\" data=\"0aff\"/>", ZTErr::FLT_SYNTAX, ""},
        {u"<ztxp:beginmark type=\"1\"><ztxp:genericmark data=\"0a 1\"/></ztxp:beginmark>", ZTErr::FLT_SYNTAX, ""},
        {u"x<?ACX 9?>", ZTErr::XML_PROCINSTUNEXP, "WriteText(\"x\")"},
        {u"<?ace 9?>", ZTErr::XML_PROCINSTUNEXP, ""},
        {u"<?ACE 0?>", ZTErr::XML_SYNTAX, ""},
        {u"<?ACE x?>", ZTErr::XML_SYNTAX, ""},
        {u"<?ACE 1.5?>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:beginmark type=\"3\"></ztxp:beginmark>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:beginmark type=\"4\"><other/></ztxp:beginmark>", ZTErr::XML_TAGUNKNOWN, ""},
        {u"<ztxp:endattr val=\"pstyle\"/>", ZTErr::XML_PARAMUNKNOWN, ""},
        {u"<ztxp:endattr val=\"CFONT\"/>", ZTErr::XML_PARAMUNKNOWN, ""},
        {u"<ztxp:endattr val=\"\"/>", ZTErr::XML_PARAMUNKNOWN, ""},
        {u"<ztxp:endattr/>", ZTErr::XML_PARAMMISSING, ""},
        {u"<ztxp:cstyle/>", ZTErr::XML_PARAMMISSING, ""},
        {u"<ztxp:pstyledef name=\"B\" basestyle=\"\" cstyle=\"\"/>", ZTErr::XML_PARAMMISSING, ""},
        {u"<ztxp:cstyledef name=\"B\" basestyle=\"\" id=\"1\"/>", ZTErr::XML_PARAMUNKNOWN, ""},
        {u"<ztxp:cstyledef name=\"B\" basestyle=\"\"><ztxp:plefti val=\"1\"/></ztxp:cstyledef>", ZTErr::XML_TAGUNKNOWN,
         "BeginCharStyleDef(\"B\",\"\",0,0)"},
        {u"<ztxp:cstyledef name=\"B\" basestyle=\"\"><ztxp:cstyle name=\"x\"/></ztxp:cstyledef>", ZTErr::XML_TAGUNKNOWN,
         "BeginCharStyleDef(\"B\",\"\",0,0)"},
        {u"<ztxp:pstyledef name=\"B\" basestyle=\"\" nextstyle=\"\" cstyle=\"\">\n<ztxp:plefti val=\"1\"/>"
         u"</ztxp:pstyledef>",
         ZTErr::XML_CONTENTUNEXP, "BeginParaStyleDef(\"B\",\"\",\"\",\"\",0,0)"},
        {u"<ztxp:ptabr x=\"1\"/>", ZTErr::XML_PARAMUNKNOWN, ""},
        {u"<ztxp:ptabr><tbstp tbalign=\"1\" tbpos=\"1\"/></ztxp:ptabr>", ZTErr::XML_TAGUNKNOWN, ""},
        {u"<ztxp:csize val=\"1\">x</ztxp:csize>", ZTErr::XML_CONTENTUNEXP, "BeginCharSize(1.000000)"},
        {u"<ztxp:csize val=\"1\"", ZTErr::XML_FATALERROR, ""},
    };
    for (const auto &c : cases) {
        const ztxptest::Read r = ReadBody(c.body);
        const std::string what = testsupport::Narrow(testsupport::W(c.body));
        EXPECT_EQ(r.code, c.code) << what;
        // The bar is added only when calls follow, so an error in the first element expects the
        // bare "BeginDocument(1)". Comparing the whole string also proves that no EndDocument was
        // sent.
        EXPECT_EQ(r.calls, "BeginDocument(1)" + (c.calls.empty() ? "" : "|" + c.calls)) << what;
    }
}

// BeginDocument is sent when the story element is reached, not at the root. That is why the
// refused frames below expect no call at all.
TEST(XpXMLStoryReadDriver, TheFrameDecidesWhatIsRead) {
    // The line feed after the declaration lies outside the root and is harmless. The same white
    // space between the root and the story is content there and gives XML_CONTENTUNEXP.
    const std::u16string decl = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";
    const struct {
        std::u16string text;
        int32_t code;
        // Unlike in the tables above, the frame calls are written out, because here it is the
        // frame that decides whether they come.
        std::string calls;
    } cases[] = {
        // The root's attributes are not looked at.
        {decl + u"<ztxp:document x=\"1\"><ztxp:story a=\"b\">Hello</ztxp:story></ztxp:document>", 0,
         "BeginDocument(1)|WriteText(\"Hello\")|EndDocument(1)"},
        // A wrapping element is skipped and its children offered again.
        {decl + u"<ztxp:document><wrap><ztxp:story>x</ztxp:story></wrap></ztxp:document>", 0,
         "BeginDocument(1)|WriteText(\"x\")|EndDocument(1)"},
        {decl + u"<ztxp:document>\n  <ztxp:story>x</ztxp:story>\n</ztxp:document>", ZTErr::XML_CONTENTUNEXP, ""},
        {decl + u"<ztxp:doc><ztxp:story>x</ztxp:story></ztxp:doc>", ZTErr::XML_TAGUNKNOWN, ""},
        {decl + u"<ztxp:cfont name=\"x\"/>", ZTErr::XML_TAGUNKNOWN, ""},
        // A document of another kind is not an empty story.
        {decl + u"<ztxp:document ver=\"1.0\" xmlns:ztxp=\"*\"><ztxp:tabobj/></ztxp:document>", ZTErr::XML_TAGUNKNOWN,
         ""},
        // The parser takes no entity declarations from a document.
        {decl + u"<!DOCTYPE ztxp:document [<!ENTITY e \"boom\">]><ztxp:document><ztxp:story>&e;</ztxp:story>"
                u"</ztxp:document>",
         ZTErr::XML_FATALERROR, ""},
    };
    for (const auto &c : cases) {
        const ztxptest::Read r = ReadDocument(c.text);
        const std::string what = testsupport::Narrow(testsupport::W(c.text));
        EXPECT_EQ(r.code, c.code) << what;
        EXPECT_EQ(r.calls, c.calls) << what;
    }
}

TEST(XpXMLStoryReadDriver, ADocumentWithoutAStoryNamesItsRoot) {
    // Must exist before the read, so that it is in place when the error is reported.
    testsupport::ErrorRecorder errors;
    const ztxptest::Read r =
        ReadDocument(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<ztxp:document><ztxp:layobj/></ztxp:document>");
    EXPECT_EQ(r.code, ZTErr::XML_TAGUNKNOWN);
    // The detail is the root's name, not that of ztxp:layobj, the child found in place of a story.
    EXPECT_EQ(errors.Detail(ZTErr::XML_TAGUNKNOWN), "ztxp:document");
}

TEST(XpXMLStoryReadDriver, MarksReadThroughTheTranslatorWithOrWithoutThePrefix) {
    // The translator turns the child element into the bytes of the mark. It takes boxname bare in
    // the first mark and with the prefix in the second, while the reader's own elements need the
    // prefix.
    ztxptest::FakeReader marks;
    const ztxptest::Read r = ReadBody(u"<ztxp:beginmark type=\"4\"><boxname name=\"a&amp;&quot;\" count=\"2\"/>"
                                      u"</ztxp:beginmark><ztxp:endmark type=\"4\"><ztxp:boxname name=\"b\" "
                                      u"count=\"1\"/></ztxp:endmark>",
                                      &marks);
    EXPECT_EQ(r.code, 0);
    // The entities are resolved before the translator sees the name: a, & and the quote arrive as
    // 00 61 00 26 00 22, with the length 3 in front and the count 2 behind. The first four bytes
    // carry the type 4 of the element.
    EXPECT_EQ(r.calls, kOpen +
                           "BeginMark(type=0 [00 00 00 04 00 00 00 03 00 61 00 26 00 22 00 02])|"
                           "EndMark(type=0 [00 00 00 04 00 00 00 01 00 62 00 01])" +
                           kClose);
    // A reader without translator refuses the element it does not know.
    EXPECT_EQ(ReadBody(u"<ztxp:beginmark type=\"4\"><boxname name=\"x\" count=\"1\"/></ztxp:beginmark>").code,
              ZTErr::XML_TAGUNKNOWN);
}

// A null target drops the calls but not the parsing of values, so a text can be checked without
// being delivered.
TEST(XpXMLStoryReadDriver, WithoutATargetTheDocumentIsStillChecked) {
    XpXMLStoryReadDriver reader(nullptr, nullptr, nullptr);
    EXPECT_EQ(reader.ReadString(XpXMLStoryReadDriver::WrapContent(
                  ZTWString(u"<ztxp:csize val=\"1\"/>a<ztxp:endattr val=\"csize\"/>"))),
              0);
    // The same reader is used a second time, after a read that succeeded. The bad value is found
    // by the reader itself, with no driver involved.
    EXPECT_EQ(reader.ReadString(XpXMLStoryReadDriver::WrapContent(ZTWString(u"<ztxp:csize val=\"x\"/>"))),
              ZTErr::XML_SYNTAX);
}

} // namespace XpXMLStoryReadDriverTest

namespace XpXMLStoryReadDriverTest {

// A failing target ends the read with its code: no later element reaches it, not even the
// story's end.
TEST(XpXMLStoryReadDriver, AFailingTargetStopsTheRead) {
    XpRecordingStoryDriver target;
    // Calls are counted from 1: BeginDocument, BeginCharSize and then BeginCharKern, the one that
    // fails.
    target.failAt = 3;
    target.failCode = 0x12345;
    XpXMLStoryReadDriver reader(&target, nullptr, nullptr);
    // The target's code comes back unchanged, not mapped to one of the XML codes.
    EXPECT_EQ(reader.ReadString(XpXMLStoryReadDriver::WrapContent(
                  ZTWString(u"<ztxp:csize val=\"1\"/><ztxp:ckern val=\"2\"/>ab<ztxp:endattr val=\"csize\"/>"))),
              0x12345);
    // The failing call is recorded too. The text, the endattr and EndDocument after it are
    // missing.
    EXPECT_EQ(target.Joined(), "BeginDocument(1)|BeginCharSize(1.000000)|BeginCharKern(2.000000)");
}

} // namespace XpXMLStoryReadDriverTest

namespace XpXMLStoryReadDriverTest {

TEST(XpXMLStoryReadDriver, ANestedDriverComesOnlyFromTheTarget) {
    XpRecordingStoryDriver target;
    XpXMLStoryReadDriver reader(&target, nullptr, nullptr);
    // A pointer that is not null, so that the check below can see the reader reset it. It is never
    // dereferenced.
    IXpTabObjDriver *nested = reinterpret_cast<IXpTabObjDriver *>(1);
    EXPECT_EQ(reader.GetTabObjDriver(nested), 0);
    EXPECT_EQ(nested, nullptr);
    // The count runs on from the call above, so the second GetTabObjDriver is the one to fail.
    target.failAt = 2;
    target.failCode = 0x4711;
    EXPECT_EQ(reader.GetTabObjDriver(nested), 0x4711);
    EXPECT_EQ(nested, nullptr);
    EXPECT_EQ(target.Joined(), "GetTabObjDriver()|GetTabObjDriver()");
    // With no target to ask, both getting and releasing a nested driver succeed.
    XpXMLStoryReadDriver alone(nullptr, nullptr, nullptr);
    EXPECT_EQ(alone.GetTabObjDriver(nested), 0);
    EXPECT_EQ(alone.ReleaseTabObjDriver(), 0);
}

TEST(XpXMLStoryReadDriver, AFileThatIsNotThereFailsTheRead) {
    XpRecordingStoryDriver target;
    XpXMLStoryReadDriver reader(&target, nullptr, nullptr);
    // Only failure as such is required; the code is left open.
    EXPECT_NE(reader.ReadFile(ZTWString(u"C:\\no\\such\\ztxp-story.xml")), 0);
    // Not even BeginDocument is sent for a file that cannot be read.
    EXPECT_EQ(target.Joined(), "");
}

} // namespace XpXMLStoryReadDriverTest
