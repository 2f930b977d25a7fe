/*
 * Runs documents through the string, memo and file entry points of the parser and compares the
 * returned code, the events noted by a recording handler and the collected error text with what
 * each case expects. A handler is built first, then a parser that gets its address, and the events
 * are read after the parse returns. A nonzero answer from the handler ends delivery and becomes
 * the result, while "enddoc" still arrives. Later tests cover entities, declared encodings, the
 * counted start and end of the platform, and string conversions. The number of platform starts is
 * state shared by the whole process.
 */
#include "base/io/xml/ZTXmlParser.h"

#include "XmlTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemo.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace zt_xml_parser_test {

using namespace xmltest;

using Events = std::vector<std::string>;

enum class Entry { String, Memo, File };

// Parses a UTF-8 document through one entry point: as UTF-16 text with a UTF-16 declaration,
// as a memo of small pieces, or as a file whose name is not plain ASCII.
int32_t ParseVia(Entry entry, ZTXmlParserHandler &handler, const std::string &utf8Body) {
    ZTXmlParser parser(&handler);
    switch (entry) {
    case Entry::String:
        return parser.ParseString(W(("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + utf8Body).c_str()));
    case Entry::Memo: {
        const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + utf8Body;
        ZTMemo memo;
        // Pieces of 5 bytes, so multi-byte characters are split across pieces.
        for (size_t i = 0; i < doc.size(); i += 5)
            memo.Append(ZTString(doc.substr(i, 5).c_str()));
        return parser.ParseMemo(memo);
    }
    case Entry::File: {
        // The folder has to outlive the parse. It does, because the return expression below is
        // evaluated before the local variables are destroyed.
        TempFolder folder;
        const std::string name = "Kat\xC3\xA4log \xE2\x82\xAC.xml";
        folder.Write(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + utf8Body);
        // GetText points into a temporary string that lives until the end of this full expression,
        // and so through the whole ParseFile call.
        return parser.ParseFile(folder.Windows(name).GetText());
    }
    }
    // Reached only with a value outside the enumeration. The result is not 0, so a test that
    // expects success would fail.
    return -1;
}

class EveryEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(EveryEntry, DeliversEventsInDocumentOrder) {
    ErrorTexts errors;
    Recorder handler;
    // Sent as a memo, this body puts a character across two pieces: the declaration takes 38 bytes
    // and 16 more precede the euro sign, whose three bytes therefore sit at offsets 54 to 56.
    // Pieces of 5 cut it after offset 54.
    const std::string body = "<a x=\"1\" y=\"&lt;\xE2\x82\xAC&gt;\"><b>t\xC3\xA9xt &amp; more</b>"
                             "<?target some data?><c/></a>";
    ASSERT_EQ(ParseVia(GetParam(), handler, body), 0);
    // The text on both sides of &amp; is expected as a single entry with the reference already
    // replaced, and the empty element <c/> gives a start as well as an end.
    const Events expected = {"startdoc", "start a x=1 y=<\xE2\x82\xAC>",
                             "start b",  "text t\xC3\xA9xt & more",
                             "end b",    "pi target some data",
                             "start c",  "end c",
                             "end a",    "enddoc"};
    EXPECT_EQ(handler.events, expected);
}

TEST_P(EveryEntry, FirstNonZeroResultStopsDeliveryButNotEndDocument) {
    ErrorTexts errors;
    // Event 2 is the start of the second element.
    Recorder handler(ZTErr::XML_TAGUNKNOWN, 2);
    EXPECT_EQ(ParseVia(GetParam(), handler, "<a><b/><c>text</c><?p d?></a>"), ZTErr::XML_TAGUNKNOWN);
    // The element that gets the nonzero answer is itself recorded, but its own end is not, nor is
    // the end of the still open <a>. Only "enddoc" follows.
    const Events expected = {"startdoc", "start a", "start b", "enddoc"};
    EXPECT_EQ(handler.events, expected);
}

TEST_P(EveryEntry, MalformedDocumentEndsWithFatalErrorAndElementPath) {
    ErrorTexts errors;
    Recorder handler;
    // The reference has no semicolon, so the error is found while <a> and <b> are both open. That
    // is where the path a/b comes from.
    EXPECT_EQ(ParseVia(GetParam(), handler, "<a><b>x &broken</b></a>"), ZTErr::XML_FATALERROR);
    const std::string detail = errors.Detail(ZTErr::XML_FATALERROR);
    // Guards the next line: with a detail shorter than 6 characters, size() - 6 would wrap round
    // to a huge number and substr would throw instead of reporting a failed check.
    ASSERT_GT(detail.size(), std::string(" [a/b]").size());
    EXPECT_EQ(detail.substr(detail.size() - 6), " [a/b]");
    EXPECT_NE(std::find(handler.events.begin(), handler.events.end(), "fatal"), handler.events.end());
}

INSTANTIATE_TEST_SUITE_P(XmlParser, EveryEntry, ::testing::Values(Entry::String, Entry::Memo, Entry::File),
                         [](const ::testing::TestParamInfo<Entry> &info) {
                             // Gives the three runs readable names such as "Memo"; without it
                             // googletest would number them 0 to 2. Names may hold only ASCII
                             // letters, digits and underscores.
                             return std::string(info.param == Entry::String ? "String"
                                                : info.param == Entry::Memo ? "Memo"
                                                                            : "File");
                         });

TEST(XmlParserErrors, FatalErrorBeforeFirstElementHasNoPath) {
    ErrorTexts errors;
    Recorder handler;
    ZTXmlParser parser(&handler);
    // The second "<" directly after the first is the error, and at that point no element is open,
    // so there is no path to append.
    EXPECT_EQ(parser.ParseString(W("<?xml version=\"1.0\"?><<a/>")), ZTErr::XML_FATALERROR);
    const std::string detail = errors.Detail(ZTErr::XML_FATALERROR);
    EXPECT_FALSE(detail.empty());
    EXPECT_EQ(detail.find(" ["), std::string::npos) << detail;
}

TEST(XmlParserErrors, FatalErrorAnsweredWithZeroStillFails) {
    struct Lenient : Recorder {
        // Answering 0 normally means "go on", but it cannot turn a fatal error into success: the
        // parser puts its own code in place of the 0.
        int32_t FatalError(ZTWString) override { return 0; }
    };
    ErrorTexts errors;
    Lenient handler;
    ZTXmlParser parser(&handler);
    // The end tag of <a> arrives while <b> is still open, so the path names both.
    EXPECT_EQ(parser.ParseString(W("<a><b></a>")), ZTErr::XML_FATALERROR);
    EXPECT_NE(errors.Detail(ZTErr::XML_FATALERROR).find("[a/b]"), std::string::npos);
}

TEST(XmlParserErrors, HandlersOwnCodeForFatalErrorIsKeptWithTheDetail) {
    struct OwnCode : Recorder {
        // A nonzero answer takes the place of XML_FATALERROR, both as the result of the parse and
        // as the code under which the detail is looked up below.
        int32_t FatalError(ZTWString) override { return 0x12345; }
    };
    ErrorTexts errors;
    OwnCode handler;
    ZTXmlParser parser(&handler);
    EXPECT_EQ(parser.ParseString(W("<a>&x</a>")), 0x12345);
    EXPECT_NE(errors.Detail(0x12345).find(" [a]"), std::string::npos);
}

TEST(XmlParserErrors, WorksWithoutAnErrorHandler) {
    // Checks the precondition that no earlier test left an error handler installed. This test
    // declares no ErrorTexts, so the fatal error has to be returned with nobody to report it to.
    ASSERT_EQ(SubErrHand::GetInstance(), nullptr);
    Recorder handler;
    ZTXmlParser parser(&handler);
    EXPECT_EQ(parser.ParseString(W("<a>&x</a>")), ZTErr::XML_FATALERROR);
}

TEST(XmlParserErrors, WarningsReachTheHandlerAndStopOnlyWhenItSaysSo) {
    // An attribute declared twice is a warning; the parse goes on.
    const ZTWString doc = W("<!DOCTYPE a [<!ATTLIST a x CDATA #IMPLIED x CDATA #IMPLIED>]><a>t</a>");
    {
        Recorder handler;
        ZTXmlParser parser(&handler);
        EXPECT_EQ(parser.ParseString(doc), 0);
        const Events expected = {"startdoc", "warning", "start a", "text t", "end a", "enddoc"};
        EXPECT_EQ(handler.events, expected);
    }
    {
        // The override does not call the recorder's version, so no "warning" entry appears in the
        // list below. The warning arises inside the DOCTYPE, before the root, and so no element
        // start is recorded either.
        struct Strict : Recorder {
            int32_t Warning(ZTWString) override { return 0x7ABCD; }
        };
        Strict handler;
        ZTXmlParser parser(&handler);
        EXPECT_EQ(parser.ParseString(doc), 0x7ABCD);
        const Events expected = {"startdoc", "enddoc"};
        EXPECT_EQ(handler.events, expected);
    }
}

TEST(XmlParserFile, MissingOrUnmappedFileIsAFatalError) {
    ErrorTexts errors;
    TempFolder folder;
    const ZTWString missing = folder.Windows("absent.xml");
    // Three ways for a file not to be there: a missing name in an existing folder, a path on
    // another drive, and an empty path. All give the same code.
    for (const ZTWString &path : {missing, W("Q:\\nowhere\\absent.xml"), ZTWString()}) {
        Recorder handler;
        ZTXmlParser parser(&handler);
        EXPECT_EQ(parser.ParseFile(path.GetText()), ZTErr::XML_FATALERROR) << U8(path);
        EXPECT_FALSE(errors.Detail(ZTErr::XML_FATALERROR).empty());
    }
}

TEST(XmlParserMemory, MemoBlockThatCannotBeAllocatedGivesInsufficientRam) {
    ZTMemo memo;
    memo.Append(ZTString("<a/>"));
    Recorder handler;
    // Memo and parser are built before the failure scope opens, so the allocation that fails is
    // one made by ParseMemo itself.
    ZTXmlParser parser(&handler);
    {
        psys::ScopedAllocFailure failing(0);
        EXPECT_EQ(parser.ParseMemo(memo), ZTErr::ALLOCERR);
    }
    // The allocation error comes before any delivery: not even "startdoc" or "enddoc" is sent,
    // unlike a parse that the handler stops.
    EXPECT_TRUE(handler.events.empty());
}

TEST(XmlParserString, EncodingIsTheStringsOwnWhateverTheDeclarationSays) {
    const char *docs[] = {
        "<a>x\xE2\x82\xAC</a>", "<?xml version=\"1.0\"?><a>x\xE2\x82\xAC</a>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>x\xE2\x82\xAC</a>",
        "\xEF\xBB\xBF<a>x\xE2\x82\xAC</a>", // a byte-order mark as the first unit
    };
    for (const char *doc : docs) {
        Recorder handler;
        ZTXmlParser parser(&handler);
        // ParseString reads UTF-16 units in each case, even where the declaration says UTF-8.
        // Following that declaration would misread the units.
        EXPECT_EQ(parser.ParseString(W(doc)), 0) << doc;
        // The same text is expected from all four documents, so a leading byte-order mark is
        // consumed and does not become content.
        EXPECT_EQ(handler.Text(), "x\xE2\x82\xAC") << doc;
    }
}

TEST(XmlParserString, EmptyStringIsAFatalError) {
    ErrorTexts errors;
    Recorder handler;
    ZTXmlParser parser(&handler);
    // XML requires a root element, so a document of no characters is an error and not an empty
    // success.
    EXPECT_EQ(parser.ParseString(ZTWString()), ZTErr::XML_FATALERROR);
}

TEST(XmlParserAttributes, NamespacedNamesArriveAsWritten) {
    std::vector<std::string> checks;
    Recorder handler;
    handler.onStart = [&](const ZTWString &name, ZTXmlAttributes &attrs) {
        // The handler also runs for the outer <r>, whose attributes are not of interest. Without
        // this return the list would hold a second set of entries.
        if (U8(name) != "x:y")
            return;
        checks.push_back("p:a@" + std::to_string(attrs.IndexOf("p:a")));
        checks.push_back("b@" + std::to_string(attrs.IndexOf(W("b"))));
        // "a" lives in a namespace, so its local name alone does not find it.
        checks.push_back("a@" + std::to_string(attrs.IndexOf("a")));
        checks.push_back("zz@" + std::to_string(attrs.IndexOf("zz")));
        // Starts with old content to show that a failed lookup empties the output instead of
        // leaving it alone: the expected entry is "absent[]", not "absent[stale]".
        ZTWString wide(u"stale");
        const bool zz = attrs.GetValue("zz", wide);
        checks.push_back(std::string(zz ? "found" : "absent") + "[" + U8(wide) + "]");
        ZTString narrow("stale");
        const bool b = attrs.GetValue("b", narrow);
        checks.push_back(std::string(b ? "found" : "absent") + "[" + S(narrow) + "]");
        const bool pa = attrs.GetValue(W("p:a"), wide);
        checks.push_back(std::string(pa ? "found" : "absent") + "[" + U8(wide) + "]");
        // An index past the end or below zero gives an empty string, so a caller may pass on the
        // -1 from IndexOf without checking it first.
        checks.push_back("out-of-range[" + U8(attrs.GetName(9)) + U8(attrs.GetValue(-1)) + "]");
    };
    ZTXmlParser parser(&handler);
    ASSERT_EQ(
        parser.ParseString(W("<r xmlns:x='urn:x' xmlns:p='urn:p'><x:y p:a='1' b='\xE2\x82\xAC\xE2\x98\x83!'/></r>")),
        0);
    // Entries 0 and 1 are "startdoc" and the start of <r>. The ASSERT above ends the test after a
    // failed parse, before this index could run past a short list.
    EXPECT_EQ(handler.events[2], "start x:y p:a=1 b=\xE2\x82\xAC\xE2\x98\x83!");
    // The 8-bit value: the euro sign has a byte in code page 1000, the snowman none and is dropped.
    const std::vector<std::string> expected = {"p:a@0",    "b@1",          "a@-1",     "zz@-1",
                                               "absent[]", "found[\x80!]", "found[1]", "out-of-range[]"};
    EXPECT_EQ(checks, expected);
}

TEST(XmlParserHandlerDefaults, WideEventsReachThe8BitFormsInCodePage1000) {
    // Overrides only the 8-bit forms. The parser delivers wide strings, so the events arrive here
    // only if the base class's wide forms convert them and pass them on.
    struct Narrow : ZTXmlParserHandler {
        int32_t StartElement(ZTString name, ZTXmlAttributes &) override { return Note("start " + S(name)); }
        int32_t EndElement(ZTString name) override { return Note("end " + S(name)); }
        int32_t Characters(ZTString text) override { return Note("text " + S(text)); }
        int32_t ProcessingInstruction(ZTString target, ZTString data) override {
            return Note("pi " + S(target) + "|" + S(data));
        }
        int32_t Note(std::string line) {
            events.push_back(std::move(line));
            return 0;
        }
        std::vector<std::string> events;
    };
    Narrow handler;
    ZTXmlParser parser(&handler);
    ASSERT_EQ(parser.ParseString(W("<caf\xC3\xA9>\xE2\x82\xAC<?t \xC3\xBC?></caf\xC3\xA9>")), 0);
    const std::vector<std::string> expected = {"start caf\xE9", "text \x80", "pi t|\xFC", "end caf\xE9"};
    EXPECT_EQ(handler.events, expected);
}

TEST(XmlParserHandlerDefaults, AttributeListIndexOfSearchesFromTheLast) {
    // The name "a" appears twice, which a well-formed element cannot have. Only such a hand-made
    // list shows the direction of the search: from the end it gives 2, from the front it would
    // give 0.
    PairAttributes attrs{{"a", "1"}, {"b", "2"}, {"a", "3"}};
    EXPECT_EQ(attrs.IndexOf("a"), 2);
    EXPECT_EQ(attrs.IndexOf(W("b")), 1);
    EXPECT_EQ(attrs.IndexOf("c"), -1);
    // The 8-bit name is read in code page 0.
    PairAttributes accented{{"\xC3\xA9t\xC3\xA9", "x"}};
    EXPECT_EQ(accented.IndexOf("\xE9t\xE9"), 0);
}

// --- Documents from outside never reach beyond themselves ---

TEST(XmlParserSecurity, ExternalEntitiesAndDtdsAreNeverRead) {
    struct Case {
        const char *fixture;
        const char *forbidden;
    };
    const Case cases[] = {
        {"external-entity.xml", "TOP-SECRET"},
        {"external-dtd.xml", "DTD-WAS-LOADED"},
        {"parameter-entity.xml", "DTD-WAS-LOADED"},
    };
    for (const Case &c : cases) {
        ErrorTexts errors;
        Recorder handler;
        ZTXmlParser parser(&handler);
        const int32_t r = parser.ParseFile(TempFolder::WindowsPathOf(Fixture(c.fixture)).GetText());
        EXPECT_EQ(handler.Text().find(c.forbidden), std::string::npos) << c.fixture;
        // Looks through all events and not only the text, since the forbidden content could also
        // arrive in an attribute or a processing instruction.
        for (const std::string &event : handler.events)
            EXPECT_EQ(event.find(c.forbidden), std::string::npos) << c.fixture << ": " << event;
        // An entity that cannot be resolved is an error of the document; a DTD that is not read is not.
        EXPECT_EQ(r, std::string(c.fixture) == "external-dtd.xml" ? 0 : ZTErr::XML_FATALERROR) << c.fixture;
    }
}

TEST(XmlParserSecurity, ExternalEntityWithAbsolutePathInMemoryIsNotResolved) {
    TempFolder folder;
    // The file really exists at the path named in the entity. With an absent file the parse could
    // fail for that reason alone and the test would show nothing.
    folder.Write("secret.txt", "TOP-SECRET");
    const std::string doc = "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"file://" +
                            folder.Local("secret.txt") + "\">]><a>[&e;]</a>";
    ZTMemo memo;
    memo.Append(ZTString(doc.c_str()));
    ErrorTexts errors;
    Recorder handler;
    ZTXmlParser parser(&handler);
    EXPECT_EQ(parser.ParseMemo(memo), ZTErr::XML_FATALERROR);
    EXPECT_EQ(handler.Text().find("TOP-SECRET"), std::string::npos);
}

TEST(XmlParserSecurity, EntityExpansionBombFailsCleanly) {
    ErrorTexts errors;
    Recorder handler;
    ZTXmlParser parser(&handler);
    EXPECT_EQ(parser.ParseFile(TempFolder::WindowsPathOf(Fixture("billion-laughs.xml")).GetText()),
              ZTErr::XML_FATALERROR);
    // Far less than the expansion limit's worth of text ever reaches the handler.
    EXPECT_LT(handler.Text().size(), size_t(3) * ZTXmlEntityExpansionLimit);
    EXPECT_FALSE(errors.Detail(ZTErr::XML_FATALERROR).empty());
}

TEST(XmlParserSecurity, OrdinaryReferencesAreNotLimited) {
    // Declared entities are refused outright (see the limits tests). Predefined entities and
    // character references, far more of them than the limit, are not.
    std::string doc = "<a>";
    // Each turn adds two references and two characters, so 2 * limit turns give 4 * limit
    // characters, the size expected below.
    for (uint32_t i = 0; i < 2 * ZTXmlEntityExpansionLimit; ++i)
        doc += "&amp;&#65;";
    doc += "</a>";
    Recorder handler;
    ZTXmlParser parser(&handler);
    EXPECT_EQ(parser.ParseString(W(doc.c_str())), 0);
    EXPECT_EQ(handler.Text().size(), 4 * size_t(ZTXmlEntityExpansionLimit));
}

// 8-bit bytes that declare an encoding of 16- or 32-bit units are refused before the parse, as
// the XML rules ask; the parser alone would only warn and read them as UTF-8.
TEST(XmlParserEncoding, EightBitBytesThatDeclareAWideEncodingAreRefused) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string bytes;
        int32_t result;
    };
    // The refused forms vary in quotes, letter case, spaces around the equals sign and a leading
    // UTF-8 mark. In the case without a declaration, encoding is an ordinary attribute of the root
    // and has no such effect.
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>\xC3\xA4</a>", ZTErr::XML_FATALERROR},
        {"<?xml version='1.0' encoding = 'utf-16le' standalone='yes'?><a/>", ZTErr::XML_FATALERROR},
        {bom + "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>", ZTErr::XML_FATALERROR},
        {"<?xml version=\"1.0\" encoding=\"UCS-4\"?><a/>", ZTErr::XML_FATALERROR},
        {"<?xml version=\"1.0\" encoding=\"ISO-10646-UCS-2\"?><a/>", ZTErr::XML_FATALERROR},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xC3\xA4</a>", 0},
        {bom + "<?xml version=\"1.0\"?><a/>", 0},
        {"<a encoding=\"UTF-16\"/>", 0},
        // Real UTF-16 bytes with their mark, declared as such: "<?xml ... UTF-16?><a/>".
        {[] {
             const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><a/>";
             // FF FE is the little-endian mark, so each character is followed by its zero byte.
             // Adding '\0' as a single char keeps that byte; as a string literal it would end at
             // once and add nothing.
             std::string wide = "\xFF\xFE";
             for (char c : text)
                 wide += std::string(1, c) + '\0';
             return wide;
         }(),
         0},
    };
    for (const Case &c : cases) {
        const std::string label = c.bytes.substr(0, 48);
        {
            ErrorTexts errors;
            TempFolder folder;
            folder.Write("doc.xml", c.bytes);
            Recorder handler;
            ZTXmlParser parser(&handler);
            EXPECT_EQ(parser.ParseFile(folder.Windows("doc.xml").GetText()), c.result) << label;
            if (c.result) {
                EXPECT_NE(errors.Detail(c.result).find("16- or 32-bit"), std::string::npos) << label;
                // Being refused before the parse means that not even "startdoc" is sent.
                EXPECT_TRUE(handler.events.empty()) << label;
            } else {
                EXPECT_EQ(handler.events.front(), "startdoc") << label;
            }
        }
        // A memo holds 8-bit text, no zero bytes.
        if (c.bytes.find('\0') != std::string::npos)
            continue;
        ErrorTexts errors;
        ZTMemo memo;
        // The length is passed as 16 bits. These documents are far below 65536 bytes, so the cast
        // does not shorten them.
        memo.Append(ZTString(c.bytes.data(), static_cast<uint16_t>(c.bytes.size())));
        Recorder handler;
        ZTXmlParser parser(&handler);
        EXPECT_EQ(parser.ParseMemo(memo), c.result) << label;
    }
}

// --- Platform start and end ---

TEST(XmlParserPlatform, InitialisationIsCountedAndUnmatchedTerminateIsHarmless) {
    ASSERT_EQ(ZTXmlInitialize(), 0);
    ASSERT_EQ(ZTXmlInitialize(), 0);
    // Round 0 parses with two starts open and round 1 with one, so the first end must not disturb
    // the start that is still open. After the loop the count is balanced.
    for (int round = 0; round < 2; ++round) {
        Recorder handler;
        ZTXmlParser parser(&handler);
        EXPECT_EQ(parser.ParseString(W("<a/>")), 0);
        ZTXmlTerminate();
    }
    // More ends than starts: nothing is torn down twice, and parsing still works.
    ZTXmlTerminate();
    ZTXmlTerminate();
    // No new initialisation comes before this parse, so it works with no start open at all.
    Recorder handler;
    ZTXmlParser parser(&handler);
    EXPECT_EQ(parser.ParseString(W("<a>ok</a>")), 0);
    EXPECT_EQ(handler.Text(), "ok");
}

// Starting and ending the platform costs more than a small parse: it is started once, and no
// parse, initialisation or end of one starts it again.
TEST(XmlParserPlatform, ThePlatformStartsOncePerProcessWhateverParsesAndEndsCome) {
    {
        Recorder handler;
        ZTXmlParser parser(&handler);
        ASSERT_EQ(parser.ParseString(W("<a/>")), 0);
    }
    // The parse above makes sure the platform is running even when this test runs alone. The count
    // covers the whole process and so must be 1 whatever ran earlier.
    EXPECT_EQ(ZTXmlPlatformStarts(), 1u);
    TempFolder folder;
    folder.Write("doc.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>file</a>");
    for (int round = 0; round < 5; ++round) {
        for (Entry entry : {Entry::String, Entry::Memo, Entry::File}) {
            Recorder handler;
            EXPECT_EQ(ParseVia(entry, handler, "<a>x</a>"), 0);
            EXPECT_EQ(handler.Text(), "x");
        }
        // One start against two ends, so each round has a surplus end, and the file parse after it
        // must still find the platform running. With four parses a round the test makes 21 in all.
        ASSERT_EQ(ZTXmlInitialize(), 0);
        ZTXmlTerminate();
        ZTXmlTerminate();
        Recorder handler;
        ZTXmlParser parser(&handler);
        EXPECT_EQ(parser.ParseFile(folder.Windows("doc.xml").GetText()), 0);
        EXPECT_EQ(handler.Text(), "file");
    }
    EXPECT_EQ(ZTXmlPlatformStarts(), 1u);
}

// The first parse may come from any thread: the platform is started once, under a lock.
TEST(XmlParserPlatform, ParsesRunOnSeveralThreadsAtOnce) {
    constexpr int kThreads = 4;
    constexpr int kParses = 40;
    // One slot for each thread, sized before any thread starts. A thread writes only to its own
    // slot, so no lock is needed, and the checks wait until the threads have ended.
    std::vector<int> good(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &good] {
            for (int i = 0; i < kParses; ++i) {
                Recorder handler;
                ZTXmlParser parser(&handler);
                // Thread number and turn make the documents differ: thread 2 at turn 7 must read
                // back "7". Text that strayed in from another parse would usually not match, and
                // the slot would stay below 40.
                const std::string text = "<a n=\"" + std::to_string(t) + "\"><b>" + std::to_string(i) + "</b></a>";
                if (parser.ParseString(W(text.c_str())) == 0 && handler.Text() == std::to_string(i))
                    ++good[t];
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(good, std::vector<int>(kThreads, kParses));
    EXPECT_EQ(ZTXmlPlatformStarts(), 1u);
}

// --- Conversions of parser strings ---

TEST(XmlParserStrings, ConversionsBetweenParserAndLibraryStrings) {
    EXPECT_EQ(ZTXmlStrLen(nullptr), 0);
    EXPECT_EQ(ZTXmlStrLen(u""), 0);
    EXPECT_EQ(ZTXmlStrLen(u"abc"), 3);

    EXPECT_TRUE(ZTXmlToWString(nullptr).IsEmpty());
    EXPECT_EQ(U8(ZTXmlToWString(u"abcdef", 3)), "abc");
    EXPECT_EQ(U8(ZTXmlToWString(u"abcdef")), "abcdef");
    // An explicit length of 0 means no characters. It is not taken as a request to measure the
    // string, as leaving the length out is.
    EXPECT_TRUE(ZTXmlToWString(u"abc", 0).IsEmpty());

    // Each unit alone in code page 1000; a unit without a byte is dropped.
    EXPECT_EQ(S(ZTXmlToString(u"a\u20ACb\u2603c")), "a\x80"
                                                    "bc");
    EXPECT_EQ(S(ZTXmlToString(u"abcdef", 2)), "ab");
    EXPECT_TRUE(ZTXmlToString(nullptr).IsEmpty());
    // Longer than an 8-bit string can hold. The result is cut at 65523 and the length does not
    // wrap: 70000 taken modulo 65536 would give 4464.
    std::u16string longText(70000, u'x');
    EXPECT_EQ(ZTXmlToString(longText.c_str()).GetLength(), 65523);

    // The result is a new buffer that the caller must give back with ZTXmlReleaseString. Byte 80
    // becomes the euro sign U+20AC and E9 becomes U+00E9.
    char16_t *s = ZTXmlFromString(ZTString("a\x80\xE9"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::u16string(s), std::u16string(u"a\u20AC\u00E9"));
    ZTXmlReleaseString(s);
    // Built before the failure scope, so that its own allocation succeeds and only the one in
    // ZTXmlFromString fails. That failure shows as null.
    const ZTString one("x");
    {
        psys::ScopedAllocFailure failing(0);
        EXPECT_EQ(ZTXmlFromString(one), nullptr);
    }

    const ZTWString text(u"keep");
    // Compares addresses, not contents: the wide conversion returns the string's own buffer. It
    // must not be released, and it is valid only while the string lives unchanged.
    EXPECT_EQ(ZTXmlFromWString(text), text.GetText());
}

} // namespace zt_xml_parser_test
