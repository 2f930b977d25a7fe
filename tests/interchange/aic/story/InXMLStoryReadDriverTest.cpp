/*
 * Feeds small aic XML documents to the read driver and compares the calls it makes on a recording
 * target, kept as text lines, with the lines expected. A body usually goes through ReadStory,
 * which wraps it in kOpen and kClose, and then ReadInto, which runs the parse and collects the
 * return code and the lines. Framed completes the expectation for one story read to its end, while
 * parses that stop early are compared without an end line. FakeMarks converts marks for the reader
 * and the writer alike, so both directions are checked against one record layout.
 */
#include "interchange/aic/story/InXMLStoryReadDriver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AicStoryTestSupport.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/IXMLAttrReader.h"
#include "base/io/xml/IXMLAttrWriter.h"
#include "base/io/xml/ZTXmlHex.h"
#include "interchange/drivers/InRecordingStoryDriver.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxStorageXMLAttrReader.h"
#include "ix/core/IxStorageXMLAttrWriter.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

namespace inxml_story_read_driver_test {

using testsupport::W;

// Ends inside an open story element, so whatever follows is story content until kClose. Tests that
// need another root or declaration write their own header and may still append kClose.
const std::u16string kOpen = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
                             u"<aic:document name=\"IxStory\" ver=\"3.0\" page=\"0\" xmlns:aic=\"C:\\testfile.xml\">"
                             u"<aic:story>";
const std::u16string kClose = u"</aic:story></aic:document>";

// Keeps the return code beside the lines, because a failed parse is checked for both its code and
// what the target had received by then.
struct Read {
    int32_t result = 0;
    std::vector<std::string> lines;
};

// The lines are copied whatever the result is. The caller owns the target, so it can arm a failure
// with FailOn before the parse or look at the target afterwards.
Read ReadInto(InRecordingStoryDriver &target, const std::u16string &text, IxStorageXMLAttrReader *marks = nullptr) {
    InXMLStoryReadDriver reader(&target, nullptr, marks);
    Read read;
    read.result = reader.ReadText(W(text));
    read.lines = target.GetLines();
    return read;
}

Read ReadStory(const std::u16string &body, IxStorageXMLAttrReader *marks = nullptr) {
    InRecordingStoryDriver target;
    return ReadInto(target, kOpen + body + kClose, marks);
}

using Lines = std::vector<std::string>;

// Takes its argument by value, so the insertions work on a copy. It fits only one story that was
// read completely: a stopped parse records no "EndDocument 1", and two stories record two pairs.
Lines Framed(Lines inner) {
    inner.insert(inner.begin(), "BeginDocument 1");
    inner.push_back("EndDocument 1");
    return inner;
}

TEST(InXMLStoryReadDriver, AnEmptyOrMissingNamespaceReadsBack) {
    for (const std::u16string declaration : {u" xmlns:aic=\"\"", u""}) {
        InRecordingStoryDriver target;
        const Read read =
            ReadInto(target, u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<aic:document name=\"IxStory\"" +
                                 declaration + u"><aic:story><aic:csize val=\"1.20e+1\"/>x" + kClose);
        EXPECT_EQ(read.result, 0);
        // The value "1.20e+1" is a decimal with an exponent, 1.2 times 10, and arrives as 12.
        EXPECT_EQ(read.lines, Framed({"SetCsize 12", "AddText \"x\""}));
    }
}

TEST(InXMLStoryReadDriver, TextLineEndsAndInstructions) {
    const Read read = ReadStory(u"x\ny\u2029z\u2028<?ACE 7?><?ACE 0?><?ACE ?><?ace 7?><?ACE 19?>");
    EXPECT_EQ(read.result, 0);
    // The line feed and U+2029 both arrive as 0x0d, while U+2028 arrives as 0x0a. An ACE number is
    // decimal, so 19 gives 0x13, and each such character comes in an AddText of its own, apart
    // from the text before it. The number 0, a missing number and the lower-case target name add
    // nothing.
    EXPECT_EQ(read.lines,
              Framed({"AddText \"x\\u000dy\\u000dz\\u000a\"", "AddText \"\\u0007\"", "AddText \"\\u0013\""}));
}

TEST(InXMLStoryReadDriver, UnknownElementsAreTransparentAndLeavesIgnoreTheirContent) {
    const Read read =
        ReadStory(u"<aic:foo>ab<aic:csize val=\"2\">ignored<aic:clead val=\"3\"/></aic:csize></aic:foo>"
                  u"<aic:cautopk val=\"12abc\"/><aic:csize/><aic:csthru val=\"70000\"/><aic:cfont fontname=\"\"/>");
    EXPECT_EQ(read.result, 0);
    // The text in the unknown element still arrives, but the text and the clead inside csize do
    // not. Numbers are read up to the first character that does not fit, so "12abc" gives 12, and
    // a missing val gives 0. The csthru value keeps its low 16 bits: 70000 - 65536 = 4464. An
    // empty font name makes no call.
    EXPECT_EQ(read.lines, Framed({"AddText \"ab\"", "SetCsize 2", "SetCautopk 12", "SetCsize 0", "SetCsthru 4464"}));
}

TEST(InXMLStoryReadDriver, EndAttrNamesItsOwnAttributeExactly) {
    const Read read =
        ReadStory(u"<aic:endattr val=\"pautolp\"/><aic:endattr val=\"csize\"/><aic:endattr val=\"CSIZE\"/>"
                  u"<aic:endattr val=\"aic:csize\"/><aic:endattr/><aic:endattr val=\"cclr\"/>"
                  u"<aic:endattr val=\"ntype\"/>");
    EXPECT_EQ(read.result, 0);
    // Four of the seven elements clear something. "CSIZE", the prefixed "aic:csize" and the
    // element without val match no attribute and are passed over without an error.
    EXPECT_EQ(read.lines, Framed({"ClearPautolp", "ClearCsize", "ClearCclr", "ClearNtype"}));
}

TEST(InXMLStoryReadDriver, OnlyStoriesOfAnAicDocumentAreRead) {
    InRecordingStoryDriver a;
    EXPECT_EQ(ReadInto(a, u"<aic:doc><aic:story>x</aic:story></aic:doc>").result, 0);
    // With another root name not even BeginDocument is called, though the result is still 0.
    EXPECT_TRUE(a.GetLines().empty());
    InRecordingStoryDriver b;
    EXPECT_EQ(ReadInto(b, u"<aic:document><aic:table/></aic:document>").result, 0);
    EXPECT_TRUE(b.GetLines().empty());
    InRecordingStoryDriver c;
    EXPECT_EQ(ReadInto(c, u"<aic:document><aic:story>a</aic:story><aic:story/></aic:document>").result, 0);
    // Begin and end calls belong to the story element, not to the document: two stories give two
    // pairs, and the empty second story still gets its own.
    EXPECT_EQ(c.GetLines(),
              (Lines{"BeginDocument 1", "AddText \"a\"", "EndDocument 1", "BeginDocument 1", "EndDocument 1"}));
}

// A target that cannot take the text stops the parse: nothing after it is read.
TEST(InXMLStoryReadDriver, ATargetFailureStopsTheParse) {
    // The two bodies reach AddText by different routes, plain text and an ACE instruction, and
    // both must pass the failure on.
    for (const std::u16string body : {u"x<aic:csize val=\"1\"/>", u"<?ACE 7?><aic:csize val=\"1\"/>"}) {
        InRecordingStoryDriver target;
        target.FailOn("AddText", ZTErr::ALLOCERR);
        const Read read = ReadInto(target, kOpen + body + kClose);
        EXPECT_EQ(read.result, ZTErr::ALLOCERR);
        // The failing AddText is itself recorded, which makes the second line. A third would mean
        // that csize or EndDocument was still handled. The assertion also protects the index
        // below.
        ASSERT_EQ(read.lines.size(), 2u);
        EXPECT_EQ(read.lines[0], "BeginDocument 1");
    }
    InRecordingStoryDriver target;
    // An arbitrary code shows that the target's own value is returned unchanged rather than mapped
    // to a general error.
    target.FailOn("SetCclr", 0x70123);
    const Read read = ReadInto(target, kOpen + u"<aic:cclr><aic:tint name=\"a\"/></aic:cclr>x" + kClose);
    EXPECT_EQ(read.result, 0x70123);
    // A tint element without a tint attribute is handed over as -1.
    EXPECT_EQ(read.lines, (Lines{"BeginDocument 1", "SetCclr \"a\" -1"}));
}

TEST(InXMLStoryReadDriver, ColourValuesInTheirThreeForms) {
    // Doubles are written as two hexadecimal words, high word first: "40590000 0" is
    // 0x4059000000000000, which is 100, and "3fe00000 0" is 0.5. A list separates its doubles with
    // commas.
    const Read read = ReadStory(
        u"<aic:cclr><aic:tint name=\"T\" tint=\"40590000 0\"/></aic:cclr>"
        u"<aic:cstrokeclr><aic:color name=\"C\" cspace=\"cmyk\" type=\"process\" vals=\"3fe00000 0,3FF00000 0\"/>"
        u"</aic:cstrokeclr>"
        u"<aic:tcuc><aic:color name=\"K\" cspace=\"lab\" type=\"process\"/></aic:tcuc>"
        u"<aic:tcugc><aic:color name=\"X\" cspace=\"rgb\" type=\"spot\"/></aic:tcugc>"
        u"<aic:praclr><aic:gradient name=\"G\" type=\"odd\"><aic:stp loc=\"0 0\"><aic:color name=\"n\" cspace=\"rgb\" "
        u"type=\"process\" vals=\"0 0,0 0,3ff00000 0\"/></aic:stp><aic:mid loc=\"40490000 0\"/>"
        u"<aic:stp loc=\"40590000 0\"/><aic:mid loc=\"1 0\"/></aic:gradient></aic:praclr>"
        u"<aic:prbclr/>");
    EXPECT_EQ(read.result, 0);
    // A process colour without vals keeps its space and has a single 0, while the spot colour
    // loses its name and becomes color(0). In the gradient, the stop without a colour child also
    // gets color(0), so stops and colours stay equal in number. The last mid, "1 0", has only the
    // lowest bit of its high word set, hence the tiny 2.121995791e-314. The empty prbclr makes no
    // call.
    EXPECT_EQ(read.lines,
              Framed({"SetCclr \"T\" 100", "SetCstrokeclr \"C\" color(6 0.5 1)", "SetTcuc \"K\" color(7 0)",
                      "SetTcugc \"\" color(0)",
                      "SetPraclr \"G\" gradient(1 stops 0 100 mid 50 2.121995791e-314 color(5 0 0 1) color(0))"}));
}

TEST(InXMLStoryReadDriver, TabStopsAreHandedOverAtTheEndInDocumentOrder) {
    const Read read = ReadStory(u"<aic:ptabr><aic:tbstp tbalign=\"3\" tbatoc=\"44\" tbidef=\"65537\" tbldr=\".&#9;\" "
                                u"tbnldr=\"9\" tbpos=\"40280000 0\"/><aic:other/><aic:tbstp/></aic:ptabr>"
                                u"<aic:ptabr><aic:x/></aic:ptabr>");
    EXPECT_EQ(read.result, 0);
    // The stops of one ptabr arrive in a single call, and the unknown element between them leaves
    // no gap. "40280000 0" is the double 12, and tbidef keeps its low 16 bits, so 65537 becomes 1.
    // The bare tbstp still counts as a stop with empty and zero fields, but a ptabr without any
    // tbstp makes no call.
    EXPECT_EQ(read.lines, Framed({"SetPtabr tabs([\".\\u0009\" 12 3 44 1] [\"\" 0 0 0 0])"}));
}

// A converter for the one mark type 9: its record is the type word and one byte, written as
// the attribute "b".
class FakeMarks : public IxStorageXMLAttrReader, public IxStorageXMLAttrWriter {
public:
    bool IsHandled(int32_t type) const override { return type == 9; }
    ZTString GetName(int32_t type) const override { return type == 9 ? ZTString("fake") : ZTString(); }
    int32_t ReadAttributes(IXMLAttrReader &source, int32_t type, IxStorageWriter &target) override {
        int32_t b = 0;
        // A nonzero code from the attribute reader goes straight back to the caller, and no record
        // is written.
        if (const int32_t r = source.ReadLong("b", b))
            return r;
        IxStorageData record(type);
        // The type word is stored high byte first, so b="7" gives the bytes 00 00 00 09 07.
        const uint8_t bytes[] = {0, 0, 0, 9, static_cast<uint8_t>(b)};
        // The buffer needs its five bytes before the copy below may write into it.
        if (record.GetBuffer().SetSize(5) != 0)
            return ZTErr::ALLOCERR;
        std::memcpy(record.GetBuffer().GetData(), bytes, 5);
        return target.Write(record);
    }
    int32_t WriteAttributes(const IxStorageReader &source, int32_t, IXMLAttrWriter &target) override {
        const ZTBuffer *bytes = source.GetBuffer();
        // The payload byte sits at index 4, behind the type word. A record that holds no more than
        // the type word is written as 0.
        return target.WriteLong("b", bytes->GetSize() > 4 ? bytes->GetData()[4] : 0);
    }
};

TEST(InXMLStoryReadDriver, MarksInHexAndAttributeForm) {
    FakeMarks marks;
    const Read read = ReadStory(u"<aic:beginmark type=\"1\" data=\"00 00 00 01 0A ff\"/><aic:endmark type=\"3\"/>"
                                u"<aic:beginmark type=\"9\" b=\"7\"/><aic:endmark type=\"9\" b=\"8\"/>"
                                u"<aic:endmark type=\"1\" data=\"\"/>",
                                &marks);
    EXPECT_EQ(read.result, 0);
    // Hex digits are accepted in either case. An endmark with only a type calls EndMark with the
    // number, but an empty data attribute still counts as the hex form and hands over an empty
    // record. Type 9 goes through the converter for both begin and end.
    EXPECT_EQ(read.lines,
              Framed({"BeginMark mark([00 00 00 01 0a ff])", "EndMark 3", "BeginMark mark([00 00 00 09 07])",
                      "EndMark mark([00 00 00 09 08])", "EndMark mark([])"}));
}

TEST(InXMLStoryReadDriver, TheWriterUsesTheConverterForTheTypesItHandlesOnly) {
    FakeMarks marks;
    aicstorytest::TextOut out;
    InXMLStoryWriteDriver writer(&out.writer, nullptr, &marks);
    IxStorageData handled(9);
    ASSERT_EQ(handled.GetBuffer().SetSize(5), 0);
    // The length is passed explicitly because the bytes start with zeros, where a string function
    // would stop.
    std::memcpy(handled.GetBuffer().GetData(), "\0\0\0\x09\x07", 5);
    IxStorageData other(4);
    ASSERT_EQ(other.GetBuffer().SetSize(1), 0);
    other.GetBuffer().GetData()[0] = 0xAB;
    ASSERT_EQ(writer.BeginMark(handled), 0);
    ASSERT_EQ(writer.EndMark(handled), 0);
    ASSERT_EQ(writer.BeginMark(other), 0);
    // Only the number is given here, so the element carries the type alone and no converter
    // attribute, although type 9 is a handled type.
    ASSERT_EQ(writer.EndMark(9), 0);
    // A record read back from aic text has type 0; the type word of its bytes travels.
    IxStorageData loaded(0);
    ASSERT_EQ(loaded.GetBuffer().SetSize(4), 0);
    std::memcpy(loaded.GetBuffer().GetData(), "\0\0\0\x0d", 4);
    ASSERT_EQ(writer.BeginMark(loaded), 0);
    // The type 4 record goes out as hex under the type it was constructed with. The record of type
    // 0 takes its type from its four bytes, 00 00 00 0d, which is 13, and those bytes are still
    // written in full as data.
    EXPECT_EQ(out.Text(), u"<aic:beginmark type=\"9\" b=\"7\"/><aic:endmark type=\"9\" b=\"7\"/>"
                          u"<aic:beginmark type=\"4\" data=\"ab\"/><aic:endmark type=\"9\"/>"
                          u"<aic:beginmark type=\"13\" data=\"00 00 00 0d\"/>");
}

TEST(InXMLStoryReadDriver, AMarkNoConverterReadsIsDroppedWithALogLine) {
    // Must exist before the parse, since the messages counted below are logged while it runs.
    testsupport::ErrorRecorder log;
    // An extra attribute beside "data" is not the hex form either.
    const Read read = ReadStory(u"<aic:beginmark type=\"9\" b=\"7\"/><aic:beginmark type=\"4\" data=\"00\" x=\"1\"/>y");
    EXPECT_EQ(read.result, 0);
    // A dropped mark is not an error: the result stays 0 and the text behind the marks is still
    // delivered.
    EXPECT_EQ(read.lines, Framed({"AddText \"y\""}));
    EXPECT_EQ(log.Count("mark of type 9 dropped"), 1) << log.All();
    EXPECT_EQ(log.Count("mark of type 4 dropped"), 1) << log.All();
}

// Bad data stops the parse with its code and keeps what the target got before it.
TEST(InXMLStoryReadDriver, BadMarksAndBadXmlGiveTheirCodes) {
    // The first two bodies lack a type. The next three break the hex form, which wants two digits
    // for each byte and exactly one blank between bytes: no blank, two blanks, and a lone digit at
    // the end. The last is not well-formed XML, as a name cannot start with a digit, and gives the
    // parser's own code.
    const struct {
        std::u16string body;
        int32_t code;
    } cases[] = {
        {u"<aic:beginmark data=\"00\"/>", ZTErr::FLT_SYNTAX},
        {u"<aic:endmark/>", ZTErr::FLT_SYNTAX},
        {u"<aic:beginmark type=\"1\" data=\"0aff\"/>", ZTErr::FLT_SYNTAX},
        {u"<aic:beginmark type=\"1\" data=\"0a  ff\"/>", ZTErr::FLT_SYNTAX},
        {u"<aic:endmark type=\"1\" data=\"0a f\"/>", ZTErr::FLT_SYNTAX},
        {u"<1/>", ZTErr::XML_FATALERROR},
    };
    for (const auto &c : cases) {
        const Read read = ReadStory(u"a" + c.body + u"b");
        EXPECT_EQ(read.result, c.code);
        // The text in front of the bad element has already been delivered, while neither the "b"
        // behind it nor EndDocument follows.
        EXPECT_EQ(read.lines, (Lines{"BeginDocument 1", "AddText \"a\""}));
    }
}

TEST(InXMLStoryReadDriver, AFileIsReadAndAMissingOneFails) {
    testsupport::TempFolder folder;
    // The file is UTF-8, unlike the 16-bit strings of the other tests, so the two bytes c3 a4 must
    // arrive as the one character U+00E4.
    const std::string path = folder.Write("story.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                       "<aic:document xmlns:aic=\"\"><aic:story>\xc3\xa4</aic:story>"
                                                       "</aic:document>");
    InRecordingStoryDriver target;
    InXMLStoryReadDriver reader(&target);
    std::u16string windowsPath;
    // ReadFile is given a Windows path, so the path of the temporary file is mapped first. Without
    // the mapping the reads below would prove nothing, hence the assertion.
    ASSERT_TRUE(psys::MapToWindowsPath(path, windowsPath));
    EXPECT_EQ(reader.ReadFile(W(windowsPath)), 0);
    EXPECT_EQ(target.GetLines(), Framed({"AddText \"\\u00e4\""}));
    EXPECT_NE(reader.ReadFile(W(windowsPath + u".missing")), 0);
}

} // namespace inxml_story_read_driver_test
