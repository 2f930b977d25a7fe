// The reading layer's text conversions: the bulk 8-bit conversion against the unit-by-unit
// rule, and names and blank runs that are shared between events staying unchanged whatever a
// handler does with its copies.
#include "XmlTestSupport.h"

#include "base/core/string/ZTCodePage.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/_ZTXmlText.h"

#include <string>
#include <vector>

namespace xml_text_test {

using namespace xmltest;

// The rule, one unit at a time.
std::string Reference(const std::u16string &units, char unmapped) {
    std::string out;
    for (size_t i = 0; i < units.size() && i < ZTStringMaxLength; ++i) {
        const uint8_t byte = ZTUnitToCodePage(units[i], ZTCodePageMerged);
        if (byte)
            out += static_cast<char>(byte);
        else if (unmapped)
            out += unmapped;
    }
    return out;
}

TEST(XmlTextConversion, BulkConversionFollowsTheUnitRule) {
    std::vector<std::u16string> texts = {
        u"",
        u"a",
        u"plain ascii text of more than sixteen units, several blocks long",
        u"Gr\u00FCner Tee f\u00FCr M\u00FCnchen \u00E9t\u00E9 \u00FF end",
        u"\u20AC\u2013\u201E quotes \u201C and dashes",
        u"CJK \u4E00\u4E8C has no byte in the code page",
        std::u16string(u"zero\0inside", 11),
        std::u16string(16, u'x') + u'\u00E4' + std::u16string(15, u'y'),
        std::u16string(15, u'x') + u'\u0100' + std::u16string(17, u'y'),
        std::u16string(32, u'q') + u'\u0000',
        std::u16string(70000, u'w'),
    };
    for (char16_t unit = 1; unit < 0x3000; unit += 7)
        texts.back().push_back(unit);
    for (const std::u16string &text : texts) {
        for (char unmapped : {'?', '\0'}) {
            const ZTString got = _ZTXmlUnitsToMerged(text.data(), static_cast<int32_t>(text.size()), unmapped);
            EXPECT_EQ(S(got), Reference(text, unmapped)) << text.size() << " units, unmapped " << int(unmapped);
        }
    }
    // The public conversions keep their own rules on top of it.
    const std::u16string mixed = u"a\u4E00b\u00FC";
    EXPECT_EQ(S(ZTXmlToString(mixed.c_str())), "ab\xFC");
    EXPECT_EQ(S(ZTXmlToString(mixed.c_str(), 2)), "a");
    EXPECT_EQ(S(ZTXmlToString(nullptr)), "");
}

// Keeps every name and text it gets in both forms and writes to its own copies afterwards.
class Meddler : public ZTXmlParserHandler {
public:
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        wideNames.push_back(U8(name));
        kept.push_back(name);
        name.Append(u"-changed");
        return ZTXmlParserHandler::StartElement(name.Mid(0, name.GetLength() - 8), attributes);
    }
    int32_t StartElement(ZTString name, ZTXmlAttributes &) override {
        names.push_back(S(name));
        keptNarrow.push_back(name);
        name.Append("-changed");
        return 0;
    }
    int32_t EndElement(ZTWString name) override {
        ends.push_back(U8(name));
        name.SetAt(u'#', 0);
        return ZTXmlParserHandler::EndElement(name);
    }
    int32_t EndElement(ZTString name) override {
        narrowEnds.push_back(S(name));
        return 0;
    }
    int32_t Characters(ZTString text) override {
        texts.push_back(S(text));
        text.Append("!");
        return 0;
    }

    std::vector<std::string> wideNames, names, ends, narrowEnds, texts;
    std::vector<ZTWString> kept;
    std::vector<ZTString> keptNarrow;
};

TEST(XmlTextConversion, SharedNamesAndBlanksStayWhatTheDocumentSays) {
    std::string doc = "<list>";
    for (int i = 0; i < 50; ++i)
        doc += "\n  <item>t\xC3\xBC" + std::to_string(i) + "</item>";
    doc += "\n</list>";
    Meddler handler;
    ZTXmlParser parser(&handler);
    ASSERT_EQ(parser.ParseString(W(doc.c_str())), 0);
    ASSERT_EQ(handler.names.size(), 51u);
    EXPECT_EQ(handler.names[0], "list");
    for (size_t i = 1; i < handler.names.size(); ++i) {
        EXPECT_EQ(handler.names[i], "item") << i;
        EXPECT_EQ(handler.wideNames[i], "item") << i;
    }
    // The end events name what the start events named, in the changed handler's own copies too.
    for (size_t i = 0; i + 1 < handler.ends.size(); ++i) {
        EXPECT_EQ(handler.ends[i], "item") << i;
        EXPECT_EQ(handler.narrowEnds[i], "#tem") << i;
    }
    EXPECT_EQ(handler.ends.back(), "list");
    // Blank runs and texts arrive as written, in code page 1000.
    ASSERT_EQ(handler.texts.size(), 101u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(handler.texts[2 * i], "\n  ") << i;
        EXPECT_EQ(handler.texts[2 * i + 1], "t\xFC" + std::to_string(i)) << i;
    }
    EXPECT_EQ(handler.texts.back(), "\n");
    // What the handler kept is unchanged.
    for (const ZTWString &name : handler.kept)
        EXPECT_TRUE(U8(name) == "item" || U8(name) == "list");
    for (const ZTString &name : handler.keptNarrow)
        EXPECT_TRUE(S(name) == "item" || S(name) == "list");
}

} // namespace xml_text_test
