// Limits of the XML reading layer: nesting depth, entity declarations, and a handler's stop
// that ends the parser's reading and not only the delivery of events.
#include "XmlTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/_ZTXercesHandler.h"
#include "platform/sys/Settings.h"

#include <xercesc/util/BinInputStream.hpp>

#include <algorithm>
#include <cstring>
#include <string>

namespace xml_limits_test {

using namespace xmltest;

// Builds depth elements inside one another at 7 bytes a level, so Nested(2) is "<e><e></e></e>",
// 14 bytes long.
std::string Nested(int depth) {
    std::string doc;
    doc.reserve(static_cast<size_t>(depth) * 7);
    for (int i = 0; i < depth; ++i)
        doc += "<e>";
    for (int i = 0; i < depth; ++i)
        doc += "</e>";
    return doc;
}

// Counts element starts only: the prefix ends in a space, so "startdoc" does not match it.
int Starts(const Recorder &handler) {
    return static_cast<int>(std::count_if(handler.events.begin(), handler.events.end(),
                                          [](const std::string &e) { return e.rfind("start ", 0) == 0; }));
}

// The depth setting goes back to its default after each test.
class XmlDepthLimit : public ::testing::Test {
protected:
    // Googletest runs this after a failed assertion too, so an override from one test cannot
    // change the limit for the next.
    void TearDown() override { psys::ClearSettingOverride("XML_MAX_DEPTH"); }
};

TEST_F(XmlDepthLimit, ElementsDeeperThanTheSettingEndTheParse) {
    struct Case {
        const char *setting; // nullptr: not set
        int depth;
        int expectedDepthReached; // -1: the document is read whole
    };
    // A limit of 10 lets ten levels through and fails on the eleventh. Text, zero and a negative
    // number count as not set, so "abc" with 257 levels stops at 256 just as the default does.
    const Case cases[] = {
        {nullptr, 256, -1}, {nullptr, 257, 256}, {nullptr, 20000, 256}, {"10", 10, -1},   {"10", 11, 10},
        {"1", 2, 1},        {"abc", 257, 256},   {"0", 257, 256},       {"-4", 300, 256},
    };
    for (const Case &c : cases) {
        if (c.setting)
            psys::SetSettingOverride("XML_MAX_DEPTH", c.setting);
        else
            psys::ClearSettingOverride("XML_MAX_DEPTH");
        const std::string label = std::string(c.setting ? c.setting : "default") + "/" + std::to_string(c.depth);
        ErrorTexts errors;
        Recorder handler;
        ZTXmlParser parser(&handler);
        const int32_t r = parser.ParseString(W(Nested(c.depth).c_str()));
        if (c.expectedDepthReached < 0) {
            EXPECT_EQ(r, 0) << label;
            EXPECT_EQ(Starts(handler), c.depth) << label;
            continue;
        }
        EXPECT_EQ(r, ZTErr::XML_FATALERROR) << label;
        // The too-deep element never reaches the handler, and nothing after it does.
        EXPECT_EQ(Starts(handler), c.expectedDepthReached) << label;
        // All start tags of the document come before its first end tag, so a parse that fails on
        // the way down has no end to report.
        EXPECT_EQ(std::count(handler.events.begin(), handler.events.end(), "end e"), 0) << label;
        EXPECT_EQ(handler.events.back(), "enddoc") << label;
        EXPECT_NE(errors.Detail(ZTErr::XML_FATALERROR).find("nested deeper than"), std::string::npos) << label;
    }
}

// One <a> and 1000 pairs of <b> and <c> give 2001 starts, yet no element lies deeper than 3. A
// depth count that did not go down at end tags would fail at the second <b>, which would be its
// fourth.
TEST_F(XmlDepthLimit, SiblingsDoNotAddUp) {
    psys::SetSettingOverride("XML_MAX_DEPTH", "3");
    std::string doc = "<a>";
    for (int i = 0; i < 1000; ++i)
        doc += "<b><c/></b>";
    doc += "</a>";
    Recorder handler;
    ZTXmlParser parser(&handler);
    EXPECT_EQ(parser.ParseString(W(doc.c_str())), 0);
    EXPECT_EQ(Starts(handler), 2001);
}

TEST(XmlEntityDeclarations, DocumentsDeclaringEntitiesAreRefused) {
    const std::string big(60000, 'x');
    // About 70 KB of source: 60000 characters are declared once, then referenced 990 times in the
    // attribute and 990 times in the text. Expanded, each of the two places would hold 59.4
    // million characters.
    std::string bomb = "<!DOCTYPE a [<!ENTITY big \"" + big + "\">]><a t=\"";
    for (int i = 0; i < 990; ++i)
        bomb += "&big;";
    bomb += "\">";
    for (int i = 0; i < 990; ++i)
        bomb += "&big;";
    bomb += "</a>";
    struct Case {
        const char *label;
        std::string doc;
    };
    const Case cases[] = {
        {"internal", "<!DOCTYPE a [<!ENTITY co \"Vesk &amp; Co\">]><a>&co;</a>"},
        {"unused", "<!DOCTYPE a [<!ENTITY co \"Co\">]><a>text</a>"},
        {"external", "<!DOCTYPE a [<!ENTITY ext SYSTEM \"no-such-file.txt\">]><a/>"},
        {"parameter", "<!DOCTYPE a [<!ENTITY % p \"<!ELEMENT a ANY>\">]><a/>"},
        {"unparsed", "<!DOCTYPE a [<!NOTATION gif SYSTEM \"viewer\"><!ENTITY pic SYSTEM \"p.gif\" NDATA gif>]><a/>"},
        {"size bomb", bomb},
    };
    for (const Case &c : cases) {
        ErrorTexts errors;
        Recorder handler;
        ZTXmlParser parser(&handler);
        EXPECT_EQ(parser.ParseString(W(c.doc.c_str())), ZTErr::XML_FATALERROR) << c.label;
        // The declaration stands before the root element, so a refusal there leaves no element
        // start. The "unused" case shows that declaring is enough, without any reference.
        EXPECT_EQ(Starts(handler), 0) << c.label;
        EXPECT_TRUE(handler.Text().empty()) << c.label;
        EXPECT_NE(errors.Detail(ZTErr::XML_FATALERROR).find("entity declarations"), std::string::npos) << c.label;
    }
}

TEST(XmlEntityDeclarations, DoctypesWithoutEntitiesAndBuiltInReferencesStillRead) {
    const char *doc = "<!DOCTYPE a [<!ELEMENT a ANY><!ATTLIST a x CDATA \"dflt\">]>"
                      "<a>&lt;&amp;&gt;&quot;&apos;&#65;&#x42;</a>";
    Recorder handler;
    ZTXmlParser parser(&handler);
    EXPECT_EQ(parser.ParseString(W(doc)), 0);
    EXPECT_EQ(handler.Text(), "<&>\"'AB");
    // Entry 0 is "startdoc". The value dflt is written only in the ATTLIST, so the internal subset
    // is still applied and not just skipped.
    EXPECT_EQ(handler.events[1], "start a x=dflt");
}

// A document of `total` bytes made up as it is read: "<r>", then "<e>x</e>" as long as there
// is room, then "</r>". Counts the bytes the parser asked for.
class GeneratedStream : public xercesc::BinInputStream {
public:
    // The byte counter belongs to the caller: the parser deletes the stream when it is done, and
    // the count has to be readable after that.
    GeneratedStream(size_t total, size_t &delivered) : m_total(total), m_delivered(delivered) {}

    XMLFilePos curPos() const override { return m_position; }
    // Fills at most maxToRead bytes and returns 0 once the whole document is delivered, which
    // Xerces takes as the end of the input.
    XMLSize_t readBytes(XMLByte *const toFill, const XMLSize_t maxToRead) override {
        XMLSize_t n = 0;
        while (n < maxToRead && m_position < m_total) {
            toFill[n++] = static_cast<XMLByte>(At(m_position));
            ++m_position;
        }
        m_delivered += n;
        return n;
    }
    const XMLCh *getContentType() const override { return nullptr; }

private:
    // Works out one byte from its position, so no document is held in memory. The total has to be
    // 3 + 8n + 4, or the last item is cut short: with 15, positions 0 to 2 are the head, 3 to 10
    // one item and 11 to 14 the tail.
    char At(size_t i) const {
        static const char kHead[] = "<r>";
        static const char kItem[] = "<e>x</e>";
        static const char kTail[] = "</r>";
        if (i < 3)
            return kHead[i];
        if (i >= m_total - 4)
            return kTail[i - (m_total - 4)];
        return kItem[(i - 3) % 8];
    }

    size_t m_total;
    size_t &m_delivered;
    size_t m_position = 0;
};

class GeneratedSource : public xercesc::InputSource {
public:
    GeneratedSource(size_t total, size_t &delivered)
        : xercesc::InputSource(u"generated"), m_total(total), m_delivered(delivered) {}
    xercesc::BinInputStream *makeStream() const override { return new GeneratedStream(m_total, m_delivered); }

private:
    size_t m_total;
    size_t &m_delivered;
};

TEST(XmlHandlerStop, ParserStopsReadingWhenTheHandlerStops) {
    constexpr size_t kItems = 1000000;
    // This makes 8,000,007 bytes, so the bound of one twentieth checked below is 400,000.
    constexpr size_t kTotal = 3 + 8 * kItems + 4;
    struct Case {
        int stopAt;
        std::vector<std::string> expected;
    };
    // stopAt is the number of the event that is answered with the error, counting "startdoc" as 0.
    // That event is still recorded, later ones are not, and "enddoc" comes regardless.
    const Case cases[] = {
        {0, {"startdoc", "enddoc"}},
        {2, {"startdoc", "start r", "start e", "enddoc"}},
        {3, {"startdoc", "start r", "start e", "text x", "enddoc"}},
        {4, {"startdoc", "start r", "start e", "text x", "end e", "enddoc"}},
    };
    // The sources below are Xerces objects made outside ZTXmlParser, and their default memory
    // manager exists only once the platform has started.
    ASSERT_EQ(ZTXmlInitialize(), 0);
    for (const Case &c : cases) {
        size_t delivered = 0;
        Recorder handler(ZTErr::XML_TAGUNKNOWN, c.stopAt);
        GeneratedSource source(kTotal, delivered);
        EXPECT_EQ(_ZTXmlParseSource(&handler, source), ZTErr::XML_TAGUNKNOWN) << c.stopAt;
        EXPECT_EQ(handler.events, c.expected) << c.stopAt;
        // The parser reads ahead a buffer or so, never the whole document.
        EXPECT_LT(delivered, kTotal / 20) << c.stopAt;
    }
    {
        // The parser is in order afterwards: the same kind of document reads whole.
        size_t delivered = 0;
        Recorder handler;
        GeneratedSource source(3 + 8 * 1000 + 4, delivered);
        EXPECT_EQ(_ZTXmlParseSource(&handler, source), 0);
        EXPECT_EQ(Starts(handler), 1001);
        // Equality, not a bound: a whole read takes every byte, and takes it once.
        EXPECT_EQ(delivered, size_t(3 + 8 * 1000 + 4));
    }
    ZTXmlTerminate();
}

} // namespace xml_limits_test
