/*
 * Tests what the mobile writers have in common: files that an XML parser can read back, the way a
 * failed step ends the output, the replacement of an existing file, and the form of point lists.
 * The round trip gives a text full of special characters to four writers, parses each file with
 * AttributeValues as the handler and looks for the text among the collected values. The other
 * tests call WriteMobileXmlFile with a small body working on MobileXmlOutput. That body returns
 * nothing, so an error is held in the output object and comes back as the result of
 * WriteMobileXmlFile.
 */
#include "modules/mobile/MobileXmlOutput.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/xml/ZTXmlParser.h"
#include "base/io/xml/ZTXmlParserHandler.h"
#include "datamodel/mobile/VeskMobileDescriptor.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileMedia.h"
#include "datamodel/mobile/VeskMobileMediaList.h"
#include "datamodel/mobile/VeskMobileNews.h"
#include "datamodel/mobile/VeskMobilePinboard.h"
#include "datamodel/mobile/VeskMobilePinboardPage.h"
#include "datamodel/mobile/VeskMobileShop.h"
#include "datamodel/mobile/VeskMobileShopLevel.h"
#include "modules/mobile/MobileMediaWriters.h"
#include "modules/mobile/MobileNewsWriter.h"
#include "modules/mobile/MobileShopWriters.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace writemobilexmlfiletest {

using namespace mobiletest;

// Every attribute value of the document as the XML parser delivers it, by element name.
class AttributeValues : public ZTXmlParserHandler {
public:
    // Entries have the form element@attribute=value, so a search matches the element, the
    // attribute and the complete value at once. The 0 returned lets the parser go on to the next
    // element.
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        for (int32_t i = 0; i < attributes.GetLength(); ++i)
            values.push_back(Text(name) + "@" + Text(attributes.GetName(i)) + "=" + Text(attributes.GetValue(i)));
        return 0;
    }
    std::vector<std::string> values;

private:
    static std::string Text(const ZTWString &w) {
        const ZTString utf8 = ZTWStringToUTF8(w);
        return std::string(utf8.GetText(), utf8.GetLength());
    }
};

// A text with every kind of white space and markup character, and what a reader must get back.
const char16_t kText[] = u"eins\r\nzwei\tdrei\nvier & <f\u00FCnf> \"sechs\" 'sieben' \U0001F600";
// The same text in UTF-8: the u with umlaut takes two bytes, and the emoji, a surrogate pair in
// kText, takes four. An XML parser turns raw tabs and line breaks inside an attribute into spaces,
// so this value comes back only if the writers put them out as character references.
const std::string kTextRead = "eins\r\nzwei\tdrei\nvier & <f\xC3\xBCnf> \"sechs\" 'sieben' \xF0\x9F\x98\x80";

VeskMobileElement ElementWithText() {
    VeskMobileElement element;
    element.protxtc = kText;
    return element;
}

// Each file the writers make is a document that an XML parser reads, and a text with line
// breaks and tabs comes back from it as it was, not with blanks in their place.
TEST(WriteMobileXmlFile, EveryFileReadsBackWithItsLineBreaks) {
    BerlinTime berlin;
    const struct {
        const char *file;
        // The lambdas return the writer's code, and the ASSERT macros of gtest need a function
        // that returns void, so the checks inside them are EXPECT.
        std::function<int32_t(const ZTWPath &)> write;
        std::vector<std::string> attributes;
    } cases[] = {
        {"media list",
         [](const ZTWPath &path) {
             VeskMobileMediaList list;
             VeskMobileMedia media;
             media.kattxtc = kText;
             EXPECT_EQ(list.medias.Add(media), 0);
             return WriteMobileMediaList(list, path);
         },
         {"media@details-string="}},
        {"media",
         [](const ZTWPath &path) {
             ZTObjArr descriptors;
             auto *d = new VeskMobileDescriptor;
             // The array gets the pointer before the object is filled, so it has to hold this very
             // object for the text and the element set afterwards to reach the file.
             EXPECT_EQ(descriptors.AddOwned(d), 0);
             d->katbezc = kText;
             EXPECT_EQ(d->elements.Add(ElementWithText()), 0);
             return WriteMobileMedia(descriptors, path);
         },
         {"media@name=", "element@details-string="}},
        {"shop",
         [](const ZTWPath &path) {
             VeskMobileShop shop;
             VeskMobileShopLevel level;
             level.shobezc = kText;
             EXPECT_EQ(shop.levels.Add(level), 0);
             EXPECT_EQ(shop.elements.Add(ElementWithText()), 0);
             return WriteMobileShop(shop, path);
         },
         {"level@name=", "element@details-string="}},
        {"news",
         [](const ZTWPath &path) {
             VeskMobileNews news;
             news._aCurrency = kText;
             VeskMobilePinboard pinboard;
             VeskMobilePinboardPage page;
             page.asset.bldfilc = kText;
             EXPECT_EQ(pinboard.pages.Add(page), 0);
             EXPECT_EQ(news.pinboards.Add(pinboard), 0);
             return WriteMobileNews(news, path);
         },
         {"news@currency_symbol=", "asset@url="}},
    };
    for (const auto &c : cases) {
        OutputFile file;
        ASSERT_EQ(c.write(file.Path()), 0) << c.file;
        // The handler collects while ParseFile runs. A new one for each case keeps the values of
        // one file from satisfying the search in another.
        AttributeValues read;
        ZTXmlParser parser(&read);
        ASSERT_EQ(parser.ParseFile(file.Path().GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText()), 0) << c.file;
        for (const std::string &attribute : c.attributes)
            EXPECT_NE(std::find(read.values.begin(), read.values.end(), attribute + kTextRead), read.values.end())
                << c.file << " " << attribute;
    }
}

// A failing step ends the body: nothing after it reaches the output, and its code is the result.
// The file of the previous export stays as it was, and no temporary file is left beside it.
TEST(WriteMobileXmlFile, FirstFailingStepIsTheResult) {
    OutputFile file;
    const std::string previous = kDeclaration + "<news date=\"01/01/2026 10:00:00\"/>";
    file.folder.Write(file.name, previous);
    int stepsAfterFailure = 0;
    const int32_t result = WriteMobileXmlFile(file.Path(), [&](MobileXmlOutput &out) {
        out.Start("a");
        out.Number("n", 1);
        out.End("b"); // not the open element: the writer's own code
        // Result keeps the first error: the calls after this line must neither clear nor replace
        // it, and stepsAfterFailure becomes 1 if they do.
        const int32_t failed = out.Result();
        out.Start("c");
        out.Text("t", u"x");
        out.End("a");
        stepsAfterFailure += out.Result() != failed ? 1 : 0;
    });
    EXPECT_EQ(result, ZTXMLWriterBadEndTag);
    EXPECT_EQ(stepsAfterFailure, 0);
    EXPECT_EQ(file.Bytes(), previous);
    // Counting the entries of the folder finds a leftover file whatever its name is; the one entry
    // allowed is the previous export.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.folder.Local("")),
                            std::filesystem::directory_iterator()),
              1);
}

// A complete file replaces the previous one under its name.
TEST(WriteMobileXmlFile, CompleteFileReplacesThePreviousOne) {
    OutputFile file;
    file.folder.Write(file.name, "old content, longer than the new one");
    ASSERT_EQ(WriteMobileXmlFile(file.Path(),
                                 [](MobileXmlOutput &out) {
                                     out.Start("a");
                                     out.End("a");
                                 }),
              0);
    EXPECT_EQ(file.Bytes(), kDeclaration + "<a/>");
}

// Points go out in list order, joined without blanks, and an empty list gives the attribute with
// empty text. The lowest int32_t is spelled -2147483647 - 1 because 2147483648 does not fit a
// 32-bit int before the minus is applied.
TEST(WriteMobileXmlFile, PointsAreJoinedByCommas) {
    const struct {
        std::vector<int32_t> points;
        const char *written;
    } cases[] = {
        {{}, ""},
        {{0}, "0"},
        {{4, -3, 2147483647, -2147483647 - 1}, "4,-3,2147483647,-2147483648"},
    };
    for (const auto &c : cases) {
        OutputFile file;
        ZTKeyArr points;
        for (int32_t v : c.points)
            ASSERT_EQ(points.Add(v), 0);
        ASSERT_EQ(WriteMobileXmlFile(file.Path(),
                                     [&](MobileXmlOutput &out) {
                                         out.Start("c");
                                         out.Points("points", points);
                                         out.End("c");
                                     }),
                  0);
        EXPECT_EQ(file.Bytes(), kDeclaration + "<c points=\"" + c.written + "\"/>");
    }
}

} // namespace writemobilexmlfiletest
