// The frame pieces every ztxp vocabulary shares: value elements read from real XML, the slug
// element and the object writers' frame and slug output.
#include "base/core/object/ZTErrors.h"
#include "base/io/xml/IZTXmlElement.h"
#include "base/io/xml/ZTXmlParser.h"
#include "host/values/records/OfflineSlug.h"
#include "host/values/records/VeskSlugsXMLAttrReader.h"
#include "host/values/records/VeskSlugsXMLAttrWriter.h"
#include "interchange/ztxp/drivers/IXpTabObjDriver.h"
#include "interchange/ztxp/frame/XpXMLBoolAttr.h"
#include "interchange/ztxp/frame/XpXMLCharAttr.h"
#include "interchange/ztxp/frame/XpXMLDoubleAttr.h"
#include "interchange/ztxp/frame/XpXMLHandler.h"
#include "interchange/ztxp/frame/XpXMLInt64Attr.h"
#include "interchange/ztxp/frame/XpXMLLongAttr.h"
#include "interchange/ztxp/frame/XpXMLNameAttr.h"
#include "interchange/ztxp/frame/XpXMLObjectWriter.h"
#include "interchange/ztxp/frame/XpXMLRealPointAttr.h"
#include "interchange/ztxp/frame/XpXMLRealRectAttr.h"
#include "interchange/ztxp/frame/XpXMLShortAttr.h"
#include "interchange/ztxp/frame/XpXMLSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/interchange/ztxp/ZtxpTestSupport.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <string>

namespace XpXMLFrameTest {

// Feeds small XML fragments through the real parser into the shared value and slug elements, and
// reads the object writer's output back the same way. Parse wraps a fragment in a "probe" root,
// ProbeHandler creates the Probe for that root, and Probe chooses a reader for each child by its
// local name. Values go to the handler's log and slugs to its sink; Parse joins both, values
// first, so that a case can compare the code together with what was read before a failure. Numbers
// are logged with %g, which turns 12.5 into "12.5" without trailing zeros.
std::string Num(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// Takes the slugs a "ztxp:slug" hands on.
class SlugSink : public IXpTabObjDriver {
public:
    int32_t BeginDocument(int32_t) override { return 0; }
    int32_t EndDocument(int32_t) override { return 0; }
    int32_t BeginTabObj() override { return 0; }
    int32_t EndTabObj() override { return 0; }
    int32_t BeginStory() override { return 0; }
    int32_t EndStory() override { return 0; }
    int32_t AddSlug(IxStorageData &slug) override {
        // An entry holds the slug's type and its buffer size in bytes, so a type 9 slug of six
        // bytes gives "slug 9 6;".
        log += "slug " + std::to_string(slug.GetType()) + " " + std::to_string(slug.GetBuffer().GetSize()) + ";";
        // Type 0 stands for "nothing kept yet". The first slug with another type stays, and later
        // ones show up in the log alone.
        if (first.GetType() == 0)
            first = slug;
        return 0;
    }
    int32_t GetTableDriver(IXpTableDriver *&driver) override {
        driver = nullptr;
        return 0;
    }
    int32_t ReleaseTableDriver() override { return 0; }
    int32_t BeginStoryList() override { return 0; }
    int32_t EndStoryList() override { return 0; }
    int32_t GetStoryDriver(IXpStoryDriver *&driver) override {
        driver = nullptr;
        return 0;
    }
    int32_t ReleaseStoryDriver() override { return 0; }
    std::string log;
    IxStorageData first;
};

// The root "probe": each child named after a value kind is read by that value element, and its
// value is logged; "slug" is read by the slug element into the sink.
class Probe : public IZTXmlElement {
public:
    Probe(const ZTWString &name, ZTXmlEleParserHandler *handler, std::string &log, SlugSink &sink)
        : IZTXmlElement(name, handler, 0), m_log(log), m_sink(sink) {}
    // The choice of reader uses the local name, so "ztxp:long" is matched as "long", while the
    // element itself is built with the full name including its prefix.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override {
        const ZTString local = XpXMLHandler::GetLocalName(name);
        const std::string kind = testsupport::S(local);
        ZTXmlEleParserHandler *h = GetHandler();
        // A slug bypasses Take because it has no value to log here: the slug element delivers its
        // result to the sink.
        if (kind == "slug")
            return (new (std::nothrow) XpXMLSlug(name, h, &m_sink))->OnStart(attributes);
        return Value(kind, name, h, attributes);
    }

private:
    // Starts the element and, if that succeeds, logs its value at once, so a value has to be
    // complete when OnStart returns. A failing start logs nothing and passes its code up. Errors
    // that come later leave the entry in place: val="1" followed by the text x logs "1;" although
    // the parse then ends in XML_CONTENTUNEXP. The element is used again after OnStart and isn't
    // deleted here, so it must outlive that call.
    template <class E, class F> int32_t Take(E *e, ZTXmlAttributes &attributes, F &&text) {
        const int32_t rc = e->OnStart(attributes);
        if (rc == 0)
            m_log += text(*e) + ";";
        return rc;
    }
    // Pairs each kind with its element class and a small formatter, since the value types differ
    // and Take knows just how to start an element and append text.
    int32_t Value(const std::string &kind, const ZTWString &name, ZTXmlEleParserHandler *h, ZTXmlAttributes &a) {
        if (kind == "double")
            return Take(new (std::nothrow) XpXMLDoubleAttr(name, h), a, [](auto &e) { return Num(e.GetValue()); });
        if (kind == "int64")
            return Take(new (std::nothrow) XpXMLInt64Attr(name, h), a,
                        [](auto &e) { return std::to_string(e.GetValue()); });
        if (kind == "long")
            return Take(new (std::nothrow) XpXMLLongAttr(name, h), a,
                        [](auto &e) { return std::to_string(e.GetValue()); });
        if (kind == "short")
            return Take(new (std::nothrow) XpXMLShortAttr(name, h), a,
                        [](auto &e) { return std::to_string(e.GetValue()); });
        // std::to_string promotes the narrow value to int, so -56 is logged as a number and not as
        // a character.
        if (kind == "char")
            return Take(new (std::nothrow) XpXMLCharAttr(name, h), a,
                        [](auto &e) { return std::to_string(e.GetValue()); });
        if (kind == "bool")
            return Take(new (std::nothrow) XpXMLBoolAttr(name, h), a,
                        [](auto &e) { return std::string(e.GetValue() ? "true" : "false"); });
        if (kind == "point")
            return Take(new (std::nothrow) XpXMLRealPointAttr(name, h), a,
                        [](auto &e) { return Num(e.GetValue().x) + "," + Num(e.GetValue().y); });
        if (kind == "rect")
            return Take(new (std::nothrow) XpXMLRealRectAttr(name, h), a, [](auto &e) {
                const ZTRealRect &r = e.GetValue();
                return Num(r.left) + "," + Num(r.top) + "," + Num(r.right) + "," + Num(r.bottom);
            });
        // 65001 is the code page number of UTF-8.
        if (kind == "name")
            return Take(new (std::nothrow) XpXMLNameAttr(name, h), a,
                        [](auto &e) { return testsupport::Narrow(e.GetValue(), 65001); });
        // A child of no listed kind is left to the base class, whose code becomes the result.
        return IZTXmlElement::OnChild(name, a);
    }
    // Both references point into the ProbeHandler that created this element, so the handler must
    // live at least as long as the element.
    std::string &m_log;
    SlugSink &m_sink;
};

// Holds everything a parse delivers, next to the slug translator it offers. The using-declaration
// keeps the base class's other StartElement overloads visible, which the override below would
// otherwise hide.
class ProbeHandler : public XpXMLHandler {
public:
    using XpXMLHandler::StartElement;
    // With no current element this is the root, and it becomes a Probe whatever its name. Later
    // start tags go to the base handler, through which they reach Probe::OnChild.
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        if (GetCurrent())
            return XpXMLHandler::StartElement(name, attributes);
        return (new (std::nothrow) Probe(name, this, log, sink))->OnStart(attributes);
    }
    IxStorageXMLAttrReader *GetMarkAttrReader() override { return nullptr; }
    IxStorageXMLAttrReader *GetSlugAttrReader() override { return slugs; }
    std::string log;
    SlugSink sink;
    // Not owned. While it is null, slugs in the translated form can't be turned into data.
    IxStorageXMLAttrReader *slugs = nullptr;
};

// A plain copy of the outcome, so that it stays valid after Parse has destroyed its handler and
// sink.
struct Parsed {
    int32_t code;
    std::string log;
    IxStorageData first;
};

// Each call builds its own handler and parser, so a parse that stopped halfway leaves nothing
// behind for the next case.
Parsed Parse(const std::u16string &children, IxStorageXMLAttrReader *slugs = nullptr) {
    ProbeHandler handler;
    handler.slugs = slugs;
    ZTXmlParser parser(&handler);
    // The fragments use the ztxp prefix without declaring it, which is an error under XML
    // namespace rules, so names have to pass as plain text.
    parser.SetNamespaceProcessing(false);
    const int32_t rc = parser.ParseString(testsupport::W(u"<probe>" + children + u"</probe>"));
    return {rc, handler.log + handler.sink.log, handler.sink.first};
}

TEST(XpXMLValueElements, ReadTheirValueOrFailWithTheirCode) {
    // The log shows how far a case got. With two longs, -2147483648 is the smallest int32 and is
    // logged, then 2147483648 is one too large and ends the parse, leaving "-2147483648;". A
    // double takes a comma or a point, while a long takes neither. A char is signed, so -56 fits
    // and 200 doesn't. For bool, "1", "t" and "x" are true and "0" is false, but empty or
    // two-character text is an error. The rect shows that attributes may come in any order.
    const struct {
        std::u16string element;
        int32_t code;
        std::string log;
    } cases[] = {
        {u"<ztxp:double val=\"12,5\"/><ztxp:double val=\"-0.25\"/>", 0, "12.5;-0.25;"},
        {u"<ztxp:long val=\"12,5\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:long val=\"12.0\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:long val=\"-2147483648\"/><ztxp:long val=\"2147483648\"/>", ZTErr::XML_SYNTAX, "-2147483648;"},
        {u"<ztxp:int64 val=\"4294967297\"/>", 0, "4294967297;"},
        {u"<ztxp:short val=\"-32768\"/><ztxp:short val=\"32768\"/>", ZTErr::XML_SYNTAX, "-32768;"},
        {u"<ztxp:char val=\"-56\"/><ztxp:char val=\"200\"/>", ZTErr::XML_SYNTAX, "-56;"},
        {u"<ztxp:bool val=\"1\"/><ztxp:bool val=\"t\"/><ztxp:bool val=\"x\"/><ztxp:bool val=\"0\"/>", 0,
         "true;true;true;false;"},
        {u"<ztxp:bool val=\"\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:bool val=\"10\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:double val=\"1\" x=\"2\"/>", ZTErr::XML_PARAMUNKNOWN, ""},
        {u"<ztxp:double/>", ZTErr::XML_PARAMMISSING, ""},
        {u"<ztxp:point x=\"1.5\" y=\"2\"/><ztxp:point y=\"2\"/>", ZTErr::XML_PARAMMISSING, "1.5,2;"},
        {u"<ztxp:rect bottom=\"4\" right=\"3\" top=\"2\" left=\"1\"/>", 0, "1,2,3,4;"},
        {u"<ztxp:rect left=\"1\" top=\"x\" right=\"3\" bottom=\"4\"/>", ZTErr::XML_SYNTAX, ""},
        {u"<ztxp:name name=\"A &amp; &lt;B&gt; &quot;\"/>", 0, "A & <B> \";"},
        {u"<ztxp:double val=\"1\">x</ztxp:double>", ZTErr::XML_CONTENTUNEXP, "1;"},
    };
    for (const auto &c : cases) {
        const Parsed p = Parse(c.element);
        const std::string what = testsupport::Narrow(testsupport::W(c.element));
        EXPECT_EQ(p.code, c.code) << what;
        EXPECT_EQ(p.log, c.log) << what;
    }
}

TEST(XpXMLValueElements, ASyntaxErrorNamesTheAttributeAndItsText) {
    // Has to exist before Parse runs, so that it is there when the error is raised.
    testsupport::ErrorRecorder errors;
    EXPECT_EQ(Parse(u"<ztxp:char val=\"200\"/>").code, ZTErr::XML_SYNTAX);
    EXPECT_EQ(errors.Detail(ZTErr::XML_SYNTAX), "val=\"200\"");
}

TEST(XpXMLSlugElement, ReadsTheGenericAndTheTranslatedForm) {
    ztxptest::FakeReader translator;
    // The generic form spells out the whole buffer in hex, and its first four bytes repeat the
    // type: 00 00 00 09 for type 9, plus two more bytes, gives size 6. Empty data or an extra
    // attribute ends in SQL_BLSTRUCT, and a group with a single digit, as in "0a 1", in
    // FLT_SYNTAX. The type 5 case returns 0 with an empty log, so a zero code alone doesn't prove
    // that a slug arrived.
    const struct {
        std::u16string slug;
        int32_t code;
        std::string log;
    } cases[] = {
        {u"<ztxp:slug type=\"9\"><ztxp:genericslug data=\"00 00 00 09 0A ff\"/></ztxp:slug>", 0, "slug 9 6;"},
        {u"<ztxp:slug type=\"9\"><ztxp:genericslug data=\"\"/></ztxp:slug>", ZTErr::SQL_BLSTRUCT, ""},
        {u"<ztxp:slug type=\"9\"><ztxp:genericslug data=\"00 00 00 09\" x=\"1\"/></ztxp:slug>", ZTErr::SQL_BLSTRUCT,
         ""},
        {u"<ztxp:slug type=\"9\"><ztxp:genericslug data=\"0a 1\"/></ztxp:slug>", ZTErr::FLT_SYNTAX, ""},
        {u"<ztxp:slug type=\"4\"><anything name=\"x\" count=\"2\"/></ztxp:slug>", 0, "slug 4 12;"},
        {u"<ztxp:slug type=\"5\"><anything name=\"x\"/></ztxp:slug>", 0, ""},
    };
    for (const auto &c : cases) {
        const Parsed p = Parse(c.slug, &translator);
        const std::string what = testsupport::Narrow(testsupport::W(c.slug));
        EXPECT_EQ(p.code, c.code) << what;
        EXPECT_EQ(p.log, c.log) << what;
    }
    // Without a translator the translated form is skipped and the slug lost without an error.
    const Parsed lost = Parse(u"<ztxp:slug type=\"4\"><boxname name=\"x\" count=\"2\"/></ztxp:slug>");
    EXPECT_EQ(lost.code, 0);
    EXPECT_EQ(lost.log, "");
}

TEST(XpXMLObjectWriter, WritesTheFrameAndSlugsThatReadBack) {
    ztxptest::TextOut out;
    VeskSlugsXMLAttrWriter slugs;
    // The object writer and the test write to the same XML writer, which is why the test can open
    // and close ztxp:tabobj itself between the calls.
    XpXMLObjectWriter writer(&out.writer, &slugs);
    IxBoxNameSlug named(ZTWString(u"a\"<&b"), 3);
    IxStorageData translated = ztxptest::Written(named);
    IxStorageData generic(77);
    // 0x4d is 77, so the bytes open with the type given to the constructor. The length is passed
    // explicitly because the data starts with zero bytes, which would end a C string.
    ASSERT_EQ(generic.GetBuffer().SetData("\0\0\0\x4d\x01\xff", 6), 0);
    ASSERT_EQ(writer.WriteBeginDocument(1), 0);
    ASSERT_EQ(out.writer.StartElement(ZTString("ztxp:tabobj")), 0);
    ASSERT_EQ(writer.WriteSlug(translated), 0);
    ASSERT_EQ(writer.WriteSlug(generic), 0);
    // Refused while ztxp:tabobj is still open. The refusal does no lasting damage: once the
    // element is closed, the same call succeeds.
    EXPECT_EQ(writer.WriteEndDocument(1), ZTXMLWriterBadEndTag);
    ASSERT_EQ(out.writer.EndElement(), 0);
    ASSERT_EQ(writer.WriteEndDocument(1), 0);
    // With 0 the call succeeds but writes no frame; the text compared below is taken after it and
    // still ends at the closing document tag.
    EXPECT_EQ(writer.WriteBeginDocument(0), 0);
    const std::string text = out.Str();
    EXPECT_EQ(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ztxp:document ver=\"1.0\" xmlns:ztxp=\"*\">"
                    "<ztxp:tabobj><ztxp:slug type=\"4\"><boxnameslug name=\"a&quot;&lt;&amp;b\" count=\"3\"/>"
                    "</ztxp:slug><ztxp:slug type=\"77\"><ztxp:genericslug data=\"00 00 00 4d 01 ff\"/></ztxp:slug>"
                    "</ztxp:tabobj></ztxp:document>");
    // The slugs read back through the real translator, the box name unchanged.
    VeskSlugsXMLAttrReader reader;
    // Cuts out the two slug elements alone, since Parse supplies a root of its own.
    const std::size_t from = text.find("<ztxp:slug");
    const std::size_t to = text.find("</ztxp:tabobj>");
    const std::string body = text.substr(from, to - from);
    // The text is pure ASCII, so widening it char by char gives correct UTF-16.
    const Parsed p = Parse(std::u16string(body.begin(), body.end()), &reader);
    ASSERT_EQ(p.code, 0);
    // Compares from the first semicolon on, which leaves the type and size of the first slug open
    // and pins down the second.
    EXPECT_EQ(p.log.substr(p.log.find(';')), ";slug 77 6;");
    IxBoxNameSlug back;
    // Assign supplies the raw bytes and Read decodes them into name and count, so the getters mean
    // nothing before Read has succeeded.
    back.GetBuffer().Assign(p.first.GetBuffer());
    ASSERT_EQ(back.Read(), 0);
    EXPECT_EQ(testsupport::U(back.GetName()), u"a\"<&b");
    EXPECT_EQ(back.GetCount(), 3);
}

// The offline slug has no translated form: its bytes travel in the generic form and read back
// into the same record.
TEST(XpXMLObjectWriter, TheOfflineSlugTravelsAsItsBytes) {
    ztxptest::TextOut out;
    VeskSlugsXMLAttrWriter slugs;
    XpXMLObjectWriter writer(&out.writer, &slugs);
    OfflineSlug offline;
    offline.offpassword = ZTWString(u"pw");
    offline.mayEditText = 1;
    // Packs the fields into the slug's buffer. It has to come before WriteSlug, because the
    // generic form carries the buffer's bytes and not the fields.
    ASSERT_EQ(offline.Write(), 0);
    ASSERT_EQ(out.writer.StartElement(ZTString("ztxp:tabobj")), 0);
    ASSERT_EQ(writer.WriteSlug(offline), 0);
    ASSERT_EQ(out.writer.EndElement(), 0);
    const std::string text = out.Str();
    // 39 is 0x27, so the type attribute and the first four data bytes name the same type.
    const std::size_t from = text.find("<ztxp:slug type=\"39\"><ztxp:genericslug data=\"00 00 00 27");
    // Must stop the test here, since substr below throws std::out_of_range when given npos as its
    // start.
    ASSERT_NE(from, std::string::npos) << text;
    const std::string body = text.substr(from, text.find("</ztxp:tabobj>") - from);
    VeskSlugsXMLAttrReader reader;
    const Parsed p = Parse(std::u16string(body.begin(), body.end()), &reader);
    ASSERT_EQ(p.code, 0);
    OfflineSlug back;
    back.GetBuffer().Assign(p.first.GetBuffer());
    ASSERT_EQ(back.Read(), 0);
    EXPECT_TRUE(back == offline);
}

} // namespace XpXMLFrameTest
