/*
 * Checks the XML writer from its single calls up to documents that are parsed again. A table of
 * cases drives the writer on a UTF-16 output and compares text and result code, and an output that
 * fails at a chosen call shows which state an error leaves behind. Further tests compare how the
 * string and file outputs treat encodings, control characters, line ends and long texts. The
 * escaping functions are tested on their own at the end. In all of this the writer only borrows
 * its output, so the output is declared first and outlives it.
 */
#include "base/io/xml/ZTXMLWriter.h"

#include "XmlTestSupport.h"
#include "base/io/xml/ZTXmlWStringOutput.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/xml/ZTUTF8XMLFileWriter.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlWStringWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ztxml_writer_test {

using namespace xmltest;

// Reads the collected text as UTF-8, so that expectations can be written as plain byte strings.
std::string TextOf(_ZTXmlWStringBase &output) {
    ZTWString text;
    output.GetText(text, false);
    return U8(text);
}

// --- The writer's own logic, on a UTF-16 output ---

struct WriterCase {
    const char *name;
    // Returns the result of the last call that matters. Several cases ignore the results of
    // earlier calls, so a failure there shows up only in the text.
    std::function<int32_t(ZTXMLWriter &)> run;
    const char *expected; // UTF-8 of the collected text
    int32_t result;
};

class WriterCases : public ::testing::TestWithParam<WriterCase> {};

// The text is compared for refused calls too, which proves that a refused call adds nothing to
// what was written before it.
TEST_P(WriterCases, WritesExactlyThisText) {
    const WriterCase &c = GetParam();
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    EXPECT_EQ(c.run(writer), c.result);
    EXPECT_EQ(TextOf(output), c.expected);
}

const WriterCase kWriterCases[] = {
    {"EmptyElement",
     [](ZTXMLWriter &w) {
         // StartElement leaves the tag open as "<a". Only the next call decides between "/>" for
         // an element without content and ">" for one with content.
         int32_t r = w.StartElement("a");
         return r ? r : w.EndElement("a");
     },
     "<a/>", 0},
    {"EmptyElementWithAttribute",
     [](ZTXMLWriter &w) {
         w.StartElement("a");
         const int32_t r = w.WriteAttributeLong("x", -12);
         return r ? r : w.EndElement("a");
     },
     "<a x=\"-12\"/>", 0},
    {"ElementWithEmptyTextHasBothTags", [](ZTXMLWriter &w) { return w.WriteElement("n", ZTWString(), false); },
     "<n></n>", 0},
    {"ElementTextEscapedOnRequest",
     [](ZTXMLWriter &w) {
         // The flag decides about escaping: with true "<" becomes "&lt;", with false the text is
         // passed on as it is and the caller answers for its markup.
         w.WriteElement("n", W("a<b"), true);
         return w.WriteElement("m", W("a<b"), false);
     },
     "<n>a&lt;b</n><m>a<b</m>", 0},
    {"NestedContent",
     [](ZTXMLWriter &w) {
         // The text "t" closes the start tag of a, while b ends with nothing inside and becomes
         // "<b/>". The line feed then belongs to the content of a, whose end tag needs no name.
         w.StartElement("a");
         w.WriteAttribute("k", W("v\xE2\x82\xAC"), false);
         w.WriteText(W("t"), false);
         w.StartElement("b");
         w.EndElement("b");
         w.NewLine();
         return w.EndElement();
     },
     "<a k=\"v\xE2\x82\xAC\">t<b/>\n</a>", 0},
    {"EndTagOfAnOuterElementIsRefused",
     [](ZTXMLWriter &w) {
         // The refusal comes before any output: even the start tag of b stays open, and the text
         // ends with "<b".
         w.StartElement("a");
         w.StartElement("b");
         return w.EndElement("a");
     },
     "<a><b", ZTXMLWriterBadEndTag},
    {"EndElementWithoutNameClosesInnermost",
     [](ZTXMLWriter &w) {
         w.StartElement("a");
         w.StartElement("b");
         // This call is refused because b is innermost, and it leaves the open elements as they
         // are. The two calls without a name then close b and a in that order.
         w.EndElement("a");
         w.EndElement();
         return w.EndElement();
     },
     "<a><b/></a>", 0},
    {"EndTagWithNothingOpen", [](ZTXMLWriter &w) { return w.EndElement(); }, "", ZTXMLWriterBadEndTag},
    {"NamedEndTagWithNothingOpen", [](ZTXMLWriter &w) { return w.EndElement("a"); }, "", ZTXMLWriterBadEndTag},
    {"AttributeWithoutStartTag",
     [](ZTXMLWriter &w) {
         w.StartElement("a");
         // Once the ">" is written, no attribute can be placed any more, although the element a
         // itself is still open.
         w.CloseStartTag();
         return w.WriteAttribute("x", W("1"), false);
     },
     "<a>", ZTXMLWriterNoStartTag},
    {"AttributeA8BitWithoutStartTag", [](ZTXMLWriter &w) { return w.WriteAttributeA("x", "1", false, 0); }, "",
     ZTXMLWriterNoStartTag},
    {"DeclarationStatesTheOutputsEncoding", [](ZTXMLWriter &w) { return w.WriteDeclaration("1.0"); },
     "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n", 0},
    {"TextIsWrittenUnchanged", [](ZTXMLWriter &w) { return w.WriteText(W("a<b & c"), false); }, "a<b & c", 0},
    {"EmptyCdataWritesNothingButClosesTheStartTag",
     [](ZTXMLWriter &w) {
         // An empty CDATA text produces no section but still counts as content, so the result is
         // <a></a> and not <a/>.
         w.StartElement("a");
         w.WriteText(ZTWString(), true);
         return w.EndElement();
     },
     "<a></a>", 0},
    {"CdataSection", [](ZTXMLWriter &w) { return w.WriteText(W("x<&y"), true); }, "<![CDATA[x<&y]]>", 0},
    {"CdataEndMarkerInsideTextIsSplit", [](ZTXMLWriter &w) { return w.WriteText(W("a]]>b]]>"), true); },
     "<![CDATA[a]]]]><![CDATA[>b]]]]><![CDATA[>]]>", 0},
    {"EscapedAttributeValue",
     [](ZTXMLWriter &w) {
         // The start tag is not finished here, so the expected text ends with the quote of the
         // value. Character 1 is replaced by "?", while tab, line feed and carriage return stay.
         w.StartElement("a");
         return w.WriteAttribute("v", W("x\"y&z'<>\t\n\r\x01"), true);
     },
     "<a v=\"x&quot;y&amp;z&apos;&lt;&gt;\t\n\r?\"", 0},
    {"Escaped8BitAttributeInItsCodePage",
     [](ZTXMLWriter &w) {
         w.StartElement("a");
         // 0xC0 is a Cyrillic capital A in code page 2.
         return w.WriteAttributeA("v", "\xC0&", true, 2);
     },
     "<a v=\"\xD0\x90&amp;\"", 0},
    {"ProcessingInstruction",
     [](ZTXMLWriter &w) {
         // The instruction is content of a, so the start tag has to be closed first.
         w.StartElement("a");
         return w.WriteProcessingInstruction("ACE", "9", 0);
     },
     "<a><?ACE 9?>", 0},
    {"ProcessingInstructionWithoutTargetOnlyClosesTheStartTag",
     [](ZTXMLWriter &w) {
         w.StartElement("a");
         return w.WriteProcessingInstruction("", "9", 0);
     },
     "<a>", 0},
};

// The case name becomes part of the gtest name, so it must be unique and consist only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(XMLWriter, WriterCases, ::testing::ValuesIn(kWriterCases),
                         [](const ::testing::TestParamInfo<WriterCase> &info) { return info.param.name; });

// --- Failing outputs ---

// Collects 8-bit text of every write; the call numbered failAt (0-based) and every later one fail.
class FailingOutput : public ZTXMLWriterOutputStream {
public:
    // failAt counts from 0, unlike a count of calls: with 0 the very first write fails.
    explicit FailingOutput(int failAt) : m_failAt(failAt) {}
    ZTString GetEncoding() override { return ZTString("X"); }
    int32_t WriteWString(const ZTWString &text) override { return Step(U8(text)); }
    int32_t WriteString(const ZTString &text) override { return Step(S(text)); }
    int32_t WriteChar(char ch) override { return Step(std::string(1, ch)); }
    int32_t WriteStringCP(const ZTString &text, int32_t) override { return Step(S(text)); }
    int32_t Close() override { return Step("<close>"); }

    std::string text;
    int calls = 0;

private:
    int32_t Step(const std::string &piece) {
        // The counter also rises on failing calls, so a test can see from it whether the writer
        // went on after an error. Nothing of a failing piece is stored.
        if (calls++ >= m_failAt)
            return ZTErr::FILE_IOERR;
        text += piece;
        return 0;
    }
    int m_failAt;
};

TEST(XMLWriterFailures, FirstFailingStepEndsTheOperation) {
    struct Case {
        int failAt;
        std::string written;
        int calls;
    };
    // StartElement("a") is '<' and "a"; WriteAttribute is ' ', name, '=', '"', value, '"'.
    const Case cases[] = {{0, "", 1}, {1, "<", 2}, {2, "<a", 3}, {5, "<a x=", 6}, {7, "<a x=\"1", 8}};
    // With failAt 5 the calls 0 to 4 write "<", "a", a space, "x" and "=", and the opening quote
    // fails as the sixth call. A count above 6 would mean that the writer had carried on after the
    // error.
    for (const Case &c : cases) {
        FailingOutput output(c.failAt);
        ZTXMLWriter writer(&output);
        int32_t r = writer.StartElement("a");
        // For failAt 0 and 1 the error already comes from StartElement, so the attribute must not
        // be tried; its calls would spoil the count.
        if (!r)
            r = writer.WriteAttribute("x", W("1"), false);
        EXPECT_EQ(r, ZTErr::FILE_IOERR) << c.failAt;
        EXPECT_EQ(output.text, c.written) << c.failAt;
        EXPECT_EQ(output.calls, c.calls) << c.failAt;
    }
}

TEST(XMLWriterFailures, FailedStartElementOpensNothing) {
    // The "<" gets through and the name fails. The element is then neither open nor able to take
    // attributes, as the two codes below show.
    FailingOutput output(1);
    ZTXMLWriter writer(&output);
    EXPECT_EQ(writer.StartElement("a"), ZTErr::FILE_IOERR);
    EXPECT_EQ(writer.EndElement("a"), ZTXMLWriterBadEndTag);
    EXPECT_EQ(writer.WriteAttribute("x", W("1"), false), ZTXMLWriterNoStartTag);
}

TEST(XMLWriterFailures, FailingCloseOfAnEndTagIsReportedAndTheElementStillEnds) {
    // "<", "a", ">", "<", "b", ">", "</", "b" and the failing ">" (call 8).
    FailingOutput output(8);
    ZTXMLWriter writer(&output);
    ASSERT_EQ(writer.StartElement("a"), 0);
    ASSERT_EQ(writer.StartElement("b"), 0);
    ASSERT_EQ(writer.CloseStartTag(), 0);
    // CloseStartTag has already written the ">" of b, so the end tag takes the long form "</b>",
    // and only its last character is lost.
    EXPECT_EQ(writer.EndElement("b"), ZTErr::FILE_IOERR);
    EXPECT_EQ(output.text, "<a><b></b");
    // b is no longer open: the next end tag is a's.
    EXPECT_EQ(writer.EndElement("b"), ZTXMLWriterBadEndTag);
    // The code is the output's error and not ZTXMLWriterBadEndTag, so the writer accepted a as the
    // innermost open element.
    EXPECT_EQ(writer.EndElement("a"), ZTErr::FILE_IOERR);
}

// --- The outputs ---

TEST(XMLWriterOutputs, EncodingsAndTheControlCharacter4) {
    // The literal is split because a hex escape takes as many hex digits as follow: "\x04b" would
    // be the single character 0x4B.
    const ZTString withFour("a\x04"
                            "b");
    {
        ZTXmlWStringWriter output;
        EXPECT_EQ(S(output.GetEncoding()), "UTF-16");
        output.WriteString(withFour);
        output.WriteStringCP(withFour, 1);
        ZTWString text;
        output.GetText(text, true);
        // Two writes of three characters each: this output keeps character 4, which the UTF-8
        // output further down drops.
        EXPECT_EQ(text.GetLength(), 6);
        EXPECT_EQ(text.GetAt(1), u'\x04');
        // The call with true has handed the text over and emptied the output, so a second read
        // finds nothing.
        output.GetText(text, false);
        EXPECT_TRUE(text.IsEmpty());
    }
    {
        ZTXmlWStringOutput output;
        EXPECT_EQ(S(output.GetEncoding()), "UTF-16");
        // A null character writes nothing, while the byte 0x80 goes through the code page and
        // arrives as the euro sign.
        output.WriteChar('\0');
        output.WriteChar('\x80');
        EXPECT_EQ(TextOf(output), "\xE2\x82\xAC");
    }
    {
        ZTString target("kept:");
        // The writer appends to the caller's string and does not clear it, hence the "kept:" in
        // front of the result.
        ZTUTF8XMLStringWriter output(target);
        ZTXMLWriter writer(&output);
        EXPECT_EQ(writer.WriteDeclaration("1.0"), 0);
        EXPECT_EQ(output.WriteString(withFour), 0);
        // Character 4 is dropped here as well, and the byte 0xC0 is converted from code page 2 to
        // the two UTF-8 bytes D0 90.
        EXPECT_EQ(output.WriteStringCP(ZTString("\x04\xC0"), 2), 0);
        EXPECT_EQ(output.WriteChar('\0'), 0);
        EXPECT_EQ(output.WriteWString(W("\xE2\x82\xAC")), 0);
        EXPECT_EQ(S(target), "kept:<?xml version=\"1.0\" encoding=\"UTF-8\"?>\nab\xD0\x90\xE2\x82\xAC");
    }
}

// Written documents parse back to what was written.
TEST(XMLWriterOutputs, WrittenDocumentsReadBack) {
    // Combines the characters that need escaping with one beyond 16 bits, a surrogate pair in
    // UTF-16 and four bytes in UTF-8.
    const ZTWString tricky = W("x\"<&>'\xF0\x9F\x98\x80\xE2\x82\xAC");
    // One sequence of calls serves both outputs, so any difference after parsing comes from the
    // output or the encoding.
    auto write = [&](ZTXMLWriter &w) {
        w.WriteDeclaration("1.0");
        w.StartElement("doc");
        w.WriteAttribute("v", tricky, true);
        // The end marker inside the text forces a split into several sections: "]]>" is written as
        // "]]", the section is closed and reopened, and ">" follows. The parser must join the
        // parts to "]]>a]]>" again.
        w.WriteText(W("]]>a]]>"), true);
        // This text is escaped beforehand and written with false. Escaping it a second time would
        // turn "&lt;" into "&amp;lt;".
        w.WriteText(ZTXmlEscapeWString(tricky), false);
        w.EndElement();
    };
    // The section and the escaped text follow each other directly, so the recorder joins them into
    // one text without the section marks.
    const std::string expectedText = "]]>a]]>" + U8(tricky);

    ZTXmlWStringWriter wide;
    ZTXMLWriter wideWriter(&wide);
    write(wideWriter);
    ZTWString wideText;
    wide.GetText(wideText, false);

    ZTString utf8;
    ZTUTF8XMLStringWriter narrow(utf8);
    ZTXMLWriter narrowWriter(&narrow);
    write(narrowWriter);
    ZTMemo memo;
    memo.Append(utf8);

    for (int via = 0; via < 2; ++via) {
        Recorder handler;
        ZTXmlParser parser(&handler);
        ASSERT_EQ(via == 0 ? parser.ParseString(wideText) : parser.ParseMemo(memo), 0) << via;
        // Stops the test before events[1] is read from a list that is too short. Index 0 holds the
        // start of the document.
        ASSERT_GE(handler.events.size(), 2u);
        EXPECT_EQ(handler.events[1], "start doc v=" + U8(tricky)) << via;
        EXPECT_EQ(handler.Text(), expectedText) << via;
    }
}

TEST(XMLWriterFile, LongTextArrivesAsOneContinuousUtf8Text) {
    TempFolder folder;
    // Forty thousand units with a surrogate pair across the first piece boundary.
    std::u16string units;
    // The pattern mixes one-byte and two-byte characters, so positions in the UTF-8 text drift
    // away from positions in the UTF-16 text.
    for (int i = 0; units.size() < 40000; ++i)
        units += (i % 7 == 0) ? u'\u00E9' : static_cast<char16_t>(u'a' + i % 26);
    // The high half is the last unit of the first piece and the low half the first unit of the
    // second. Converting each piece on its own would not yield the character U+1F600.
    units[ZTUTF8XMLFilePieceUnits - 1] = 0xD83D;
    units[ZTUTF8XMLFilePieceUnits] = 0xDE00;
    const ZTWString text(units.c_str(), static_cast<int32_t>(units.size()));
    {
        // The block ends the output before the file is read, so nothing can still be waiting in
        // it.
        ZTUTF8XMLFileWriter output(folder.Windows("long.xml"), true);
        EXPECT_EQ(S(output.GetEncoding()), "UTF-8");
        ZTXMLWriter writer(&output);
        EXPECT_EQ(writer.WriteElement("t", text, false), 0);
        EXPECT_EQ(writer.Close(), 0);
    }
    const std::string bytes = folder.Read("long.xml");
    std::string expected = "<t>";
    // The expected text is converted in steps of 1000 units. This works as long as no step border
    // falls between the two halves of the pair, so the piece size must not be a multiple of 1000.
    for (int32_t i = 0; i < text.GetLength(); i += 1000)
        expected += U8(text.Mid(i, 1000));
    expected += "</t>";
    EXPECT_EQ(bytes, expected);
    EXPECT_NE(bytes.find("\xF0\x9F\x98\x80"), std::string::npos);
}

TEST(XMLWriterFile, ModeDecidesTheLineEnds) {
    TempFolder folder;
    for (bool binary : {true, false}) {
        const std::string name = binary ? "b.xml" : "t.xml";
        {
            ZTUTF8XMLFileWriter output(folder.Windows(name), binary);
            ZTXMLWriter writer(&output);
            writer.WriteDeclaration("1.0");
            writer.StartElement("a");
            writer.EndElement();
            writer.NewLine();
        } // the destructor closes the file
        // Both line feeds, the one after the declaration and the one from NewLine, follow the
        // mode: text mode writes each as carriage return and line feed.
        const std::string eol = binary ? "\n" : "\r\n";
        EXPECT_EQ(folder.Read(name), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + eol + "<a/>" + eol) << name;
    }
}

TEST(XMLWriterFile, FileThatCannotBeCreatedFailsAtTheFirstWrite) {
    TempFolder folder;
    ZTUTF8XMLFileWriter output(folder.Windows("missing-folder/x.xml"), true);
    ZTXMLWriter writer(&output);
    // The constructor has no result, so the missing folder is first noticed here. The next write
    // fails as well instead of being taken silently.
    EXPECT_NE(writer.StartElement("a"), 0);
    EXPECT_NE(output.WriteWString(W("x")), 0);
}

// --- Escaping functions ---

TEST(XmlEscape, CharacterTable) {
    // The range runs past 255 to show that units beyond the 8-bit table have no replacement.
    for (char16_t unit = 0; unit < 300; ++unit) {
        const char *replacement = ZTXmlEscapeChar(unit);
        std::string expected;
        switch (unit) {
        case u'"':
            expected = "&quot;";
            break;
        case u'&':
            expected = "&amp;";
            break;
        case u'\'':
            expected = "&apos;";
            break;
        case u'<':
            expected = "&lt;";
            break;
        case u'>':
            expected = "&gt;";
            break;
        default:
            // Below 32 only tab (9), line feed (10) and carriage return (13) stay; the other
            // controls become "?".
            expected = (unit < 32 && unit != 9 && unit != 10 && unit != 13) ? "?" : "";
        }
        // A null pointer means that the character stays as it is; it is mapped to an empty string
        // here, because a std::string cannot be built from null.
        EXPECT_EQ(replacement ? std::string(replacement) : std::string(), expected) << int(unit);
    }
}

// The low byte of U+013C is 0x3C, the code of "<", so a lookup by the low byte alone would wrongly
// turn it into "&lt;".
TEST(XmlEscape, StringsAndWideStrings) {
    EXPECT_EQ(S(ZTXmlEscapeString(ZTString("a<b>&\"'\x01\t\xE9"))), "a&lt;b&gt;&amp;&quot;&apos;?\t\xE9");
    EXPECT_TRUE(ZTXmlEscapeString(ZTString()).IsEmpty());
    // Only units below 256 are looked up: U+013C is not a less-than sign.
    EXPECT_EQ(U8(ZTXmlEscapeWString(ZTWString(u"<\u013C&\u2603\x02"))), "&lt;\xC4\xBC&amp;\xE2\x98\x83?");
}

TEST(XmlEscape, KeepMarkupEscapesOnlyWhatIsNotMarkup) {
    struct Case {
        const char16_t *in;
        const char *out;
        // The expected return value: true as soon as one reference or tag was left as markup, even
        // if other characters were escaped, as in "&a<b>".
        bool kept;
    };
    const Case cases[] = {
        {u"a & b", "a &amp; b", false},
        {u"&amp;", "&amp;", true},
        {u"&#x41;&#65;&#X4f;", "&#x41;&#65;&#X4f;", true},
        {u"<b>x</b>", "<b>x</b>", true},
        {u"1 < 2", "1 &lt; 2", false},
        {u"<a", "&lt;a", false},
        {u"a > b 'q' \"d\"", "a &gt; b &apos;q&apos; &quot;d&quot;", false},
        {u"<>", "&lt;&gt;", false},
        {u"<a 'x' \"y\"", "&lt;a &apos;x&apos; &quot;y&quot;", false},
        {u"<a href=\"u\">", "<a href=\"u\">", true},
        {u"&#12a;", "&amp;#12a;", false},
        {u"&#xZ;", "&amp;#xZ;", false},
        {u"&1;", "&amp;1;", false},
        {u"&name", "&amp;name", false},
        {u"&a<b>", "&amp;a<b>", true},
        {u"<a<b>", "&lt;a<b>", true},
        {u"x&", "x&amp;", false},
        {u"", "", false},
    };
    // A reference needs its semicolon and fitting digits, so "&name" and "&#12a;" are escaped. In
    // "<a<b>" a second "<" comes before any ">", so the first is plain text and only "<b>" is a
    // tag.
    for (const Case &c : cases) {
        // Starts with old content so that every case, the empty input included, also shows that
        // the result replaces it.
        ZTWString out(u"old");
        EXPECT_EQ(ZTXmlEscapeKeepMarkup(ZTWString(c.in), out), c.kept) << c.out;
        EXPECT_EQ(U8(out), c.out);
    }
}

} // namespace ztxml_writer_test
