#include "base/io/xml/IZTXmlElement.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"

#include "XmlTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTXmlParser.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zt_xml_element_test {

using namespace xmltest;

using Log = std::vector<std::string>;

const ZTXmlAttrDesc kDocAttrs[] = {
    {nullptr, "ver", 1, ZTXmlAttrTypeLong},
    {nullptr, "name", 0, ZTXmlAttrTypeText},
    {u"scale", nullptr, 0, ZTXmlAttrTypeDouble},
    {nullptr, nullptr, 0, 0},
};
const ZTXmlAttrDesc kItemAttrs[] = {
    {u"id", nullptr, 1, ZTXmlAttrTypeLong},
    {nullptr, "price", 0, ZTXmlAttrTypeNumber},
    {nullptr, "when", 0, ZTXmlAttrTypeDateTime},
    {nullptr, nullptr, 0, 0},
};
const ZTXmlAttrDesc kNoAttrs[] = {{nullptr, nullptr, 0, 0}};

// The test format: what each element accepts.
struct ElementKind {
    int32_t acceptsText;
    const ZTXmlAttrDesc *table;
    std::vector<std::string> children; // a child named "skip" is skipped silently
};

const std::map<std::string, ElementKind> &Schema() {
    static const std::map<std::string, ElementKind> schema = {
        {"doc", {0, kDocAttrs, {"item", "note", "free", "empty", "skip"}}},
        {"item", {1, kItemAttrs, {}}},
        {"note", {0, nullptr, {}}},
        {"free", {0, nullptr, {"free"}}},
        {"empty", {0, kNoAttrs, {}}},
    };
    return schema;
}

// Records its life in the log.
class Logged : public IZTXmlElement {
public:
    Logged(ZTWString name, ZTXmlEleParserHandler *handler, Log *log)
        : IZTXmlElement(name, handler, Schema().at(U8(name)).acceptsText), m_log(log), m_kind(Schema().at(U8(name))) {}
    ~Logged() override { m_log->push_back(U8(GetName()) + ":deleted"); }

    const ZTXmlAttrDesc *GetAttrTable() override { return m_kind.table; }
    int32_t OnStart(ZTXmlAttributes &attributes) override {
        m_log->push_back(U8(GetPath()) + ":start");
        return IZTXmlElement::OnStart(attributes);
    }
    int32_t OnEnd() override {
        m_log->push_back(U8(GetName()) + ":end");
        return 0;
    }
    int32_t OnText(ZTWString text) override {
        const int32_t r = IZTXmlElement::OnText(text);
        if (!r)
            m_log->push_back(U8(GetName()) + ":text " + U8(text));
        return r;
    }
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override {
        const std::string child = U8(name);
        for (const std::string &known : m_kind.children) {
            if (known != child)
                continue;
            if (child == "skip")
                return 0;
            Logged *element = new (std::nothrow) Logged(name, GetHandler(), m_log);
            if (!element)
                return ZTErr::ALLOCERR;
            return element->OnStart(attributes);
        }
        return IZTXmlElement::OnChild(name, attributes);
    }

private:
    Log *m_log;
    const ElementKind &m_kind;
};

class DocHandler : public ZTXmlEleParserHandler {
public:
    explicit DocHandler(Log *log) : m_log(log) {}
    using ZTXmlEleParserHandler::StartElement;
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        if (!GetCurrent() && U8(name) == "doc") {
            Logged *root = new (std::nothrow) Logged(name, this, m_log);
            if (!root)
                return ZTErr::ALLOCERR;
            return root->OnStart(attributes);
        }
        return ZTXmlEleParserHandler::StartElement(name, attributes);
    }

private:
    Log *m_log;
};

int32_t Parse(const std::string &doc, Log &log) {
    DocHandler handler(&log);
    ZTXmlParser parser(&handler);
    const int32_t r = parser.ParseString(W(doc.c_str()));
    if (r == 0) {
        EXPECT_EQ(handler.GetCurrent(), nullptr);
    }
    return r;
}

TEST(XmlElements, ChildrenLiveFromTheirStartTagToTheirEndTag) {
    Log log;
    ASSERT_EQ(Parse("<doc ver='1' name='n' scale='2.5'><item id='2' price='9.90' when='2012-03-04 05:06:07'>t"
                    "</item><free x='any'><free/></free></doc>",
                    log),
              0);
    const Log expected = {"doc:start",    "doc/item:start", "item:text t",         "item:end",
                          "item:deleted", "doc/free:start", "doc/free/free:start", "free:end",
                          "free:deleted", "free:end",       "free:deleted",        "doc:end",
                          "doc:deleted"};
    EXPECT_EQ(log, expected);
}

TEST(XmlElements, SkippedChildLeavesItsParentCurrent) {
    Log log;
    // The skipped element's own child goes to doc, and its end tag changes nothing.
    ASSERT_EQ(Parse("<doc ver='1'><skip><item id='3'/></skip></doc>", log), 0);
    const Log expected = {"doc:start", "doc/item:start", "item:end", "item:deleted", "doc:end", "doc:deleted"};
    EXPECT_EQ(log, expected);
}

TEST(XmlElements, StoppedParseDeletesOpenElementsWithoutEndingThem) {
    Log log;
    EXPECT_EQ(Parse("<doc ver='1'><item id='x'/></doc>", log), ZTErr::XML_SYNTAX);
    const Log expected = {"doc:start", "doc/item:start", "item:deleted", "doc:deleted"};
    EXPECT_EQ(log, expected);
}

struct ErrorCase {
    const char *name;
    std::string doc;
    int32_t code;
    std::string detail; // code page 1000 bytes
};

class ElementErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ElementErrors, StopTheParseWithTheirCodeAndDetail) {
    const ErrorCase &c = GetParam();
    ErrorTexts errors;
    Log log;
    EXPECT_EQ(Parse(c.doc, log), c.code);
    EXPECT_EQ(errors.Detail(c.code), c.detail);
}

const std::string kFifty = "0123456789abcdefghij0123456789ABCDEFGHIJ-123456789";

const ErrorCase kErrorCases[] = {
    {"UnknownRoot", "<other/>", ZTErr::XML_TAGUNKNOWN, "other"},
    {"UnknownChild", "<doc ver='1'><item id='1'/><bogus/></doc>", ZTErr::XML_TAGUNKNOWN, "doc: bogus"},
    {"MissingRequiredAttribute", "<doc/>", ZTErr::XML_PARAMMISSING, "ver"},
    {"MissingRequiredWideNamedAttribute", "<doc ver='1'><item/></doc>", ZTErr::XML_PARAMMISSING, "id"},
    {"UnknownAttribute", "<doc ver='1' extra='x' name='n'/>", ZTErr::XML_PARAMUNKNOWN, "extra"},
    {"AnyAttributeAgainstAnEmptyTable", "<doc ver='1'><empty a='1'/></doc>", ZTErr::XML_PARAMUNKNOWN, "a"},
    {"IntegerAttributeWithFraction", "<doc ver='1.5'/>", ZTErr::XML_SYNTAX, "ver=\"1.5\""},
    {"DoubleAttributeByWideName", "<doc ver='1' scale='1e3'/>", ZTErr::XML_SYNTAX, "scale=\"1e3\""},
    {"BadNumber", "<doc ver='1'><item id='1' price='x'/></doc>", ZTErr::XML_SYNTAX, "price=\"x\""},
    {"BadDate", "<doc ver='1'><item id='1' when='2012-02-30 00:00:00'/></doc>", ZTErr::XML_SYNTAX,
     "when=\"2012-02-30 00:00:00\""},
    {"LineBreakBeforeAChild", "<doc ver='1'>\n<item id='1'/></doc>", ZTErr::XML_CONTENTUNEXP, "doc: \n"},
    {"LongTextIsQuotedByItsBeginning", "<doc ver='1'><note>" + kFifty + "</note></doc>", ZTErr::XML_CONTENTUNEXP,
     "doc/note: " + kFifty.substr(0, 40) + "..."},
    {"ProcessingInstruction", "<doc ver='1'><?t d\xC3\xA9?></doc>", ZTErr::XML_PROCINSTUNEXP, "doc: <?t d\xE9?>"},
    {"LongProcessingInstruction", "<doc ver='1'><note><?t " + kFifty + "?></note></doc>", ZTErr::XML_PROCINSTUNEXP,
     "doc/note: <?t " + kFifty.substr(0, 40) + "...?>"},
};

INSTANTIATE_TEST_SUITE_P(XmlElements, ElementErrors, ::testing::ValuesIn(kErrorCases),
                         [](const ::testing::TestParamInfo<ErrorCase> &info) { return info.param.name; });

TEST(XmlElements, ParserErrorsAreKeptByTheHandler) {
    ErrorTexts errors;
    Log log;
    DocHandler handler(&log);
    ZTXmlParser parser(&handler);
    EXPECT_EQ(parser.ParseString(W("<doc ver='1'><item id='1'></doc>")), ZTErr::XML_FATALERROR);
    EXPECT_FALSE(handler.GetErrorText().IsEmpty());
    EXPECT_NE(errors.Detail(ZTErr::XML_FATALERROR).find(" [doc/item]"), std::string::npos);

    // Recoverable errors are kept and let the parse go on.
    EXPECT_EQ(handler.Error(W("recoverable")), 0);
    EXPECT_EQ(U8(handler.GetErrorText()), "recoverable");
}

TEST(XmlElements, ElementsComeFromTheLibrarysAllocator) {
    Log log;
    DocHandler handler(&log);
    {
        psys::ScopedAllocFailure failing(0);
        EXPECT_EQ(new (std::nothrow) Logged(ZTWString(u"doc"), &handler, &log), nullptr);
    }
    // Nothing was pushed.
    EXPECT_EQ(handler.GetCurrent(), nullptr);
    EXPECT_TRUE(log.empty());

    // Without a handler an element stands alone: it is its own root.
    Logged *alone = new (std::nothrow) Logged(ZTWString(u"note"), nullptr, &log);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetParent(), nullptr);
    EXPECT_EQ(U8(alone->GetPath()), "note");
    delete alone;
    EXPECT_EQ(log, Log{"note:deleted"});
}

} // namespace zt_xml_element_test
