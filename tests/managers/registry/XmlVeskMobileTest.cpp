// The readers of the mobile publication's variant and element lists, on small XML files read
// through the system's XML parser: what lands in the model, what is passed over, what stops.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/xml/IZTXmlElement.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"
#include "base/io/xml/ZTXmlParser.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "managers/search/XmlVeskMobile.h"
#include "platform/sys/FileSystem.h"

#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace xml_vesk_mobile_test {

std::string A(const ZTWString &text) {
    return testsupport::Narrow(text, ZTCodePageMerged);
}

// The descriptor, as the mobile module makes it: it creates the two lists of this reader.
class Descriptor : public IZTXmlElement {
public:
    // The two lists are borrowed from the handler, which has to outlive this element; nothing here
    // deletes them.
    Descriptor(ZTWString name, ZTXmlEleParserHandler *handler, ZTObjArr *variants, ZTObjArr *elements)
        : IZTXmlElement(name, handler, 1), m_variants(variants), m_elements(elements) {}
    int32_t OnStart(ZTXmlAttributes &) override { return 0; }
    // Each list reader is given the same handler and the target array, and is started at once, so
    // a failure of its OnStart becomes the result for this child. Other names go to the base
    // class, which decides about unknown tags.
    int32_t OnChild(ZTWString name, ZTXmlAttributes &attributes) override {
        if (name == ZTWString(u"variants")) {
            auto *list = new (std::nothrow) XmlVeskMobileVariantList(name, GetHandler(), m_variants);
            return list->OnStart(attributes);
        }
        if (name == ZTWString(u"element_list")) {
            auto *list = new (std::nothrow) XmlVeskMobileElementList(name, GetHandler(), m_elements);
            return list->OnStart(attributes);
        }
        return IZTXmlElement::OnChild(name, attributes);
    }

private:
    ZTObjArr *m_variants;
    ZTObjArr *m_elements;
};

// The using declaration keeps the base class overloads of StartElement visible, which the override
// below would otherwise hide.
class DescriptorHandler : public ZTXmlEleParserHandler {
public:
    using ZTXmlEleParserHandler::StartElement;
    // With no current element, a descriptor tag is the root and gets the test's own class. A
    // descriptor tag deeper down, or another root, takes the base class path.
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        if (!GetCurrent() && name == ZTWString(u"descriptor"))
            return (new (std::nothrow) Descriptor(name, this, &variants, &elements))->OnStart(attributes);
        return ZTXmlEleParserHandler::StartElement(name, attributes);
    }
    // The arrays sit in the handler rather than in the elements, so tests can read them after the
    // parse has ended, even one that stopped with an error.
    ZTObjArr variants;
    ZTObjArr elements;
};

// Returns the parser's own result, so a test can expect success or a certain error. The parser
// lives only for this call, while the handler with its lists belongs to the caller.
int32_t ParseFixture(const char *name, DescriptorHandler &handler) {
    std::u16string path;
    EXPECT_TRUE(psys::MapToWindowsPath(std::string(VESK_FIXTURES) + "/mobile/" + name, path));
    ZTXmlParser parser(&handler);
    return parser.ParseFile(path.c_str());
}

// The cast is unchecked: the caller must name the type the list really holds and pass an index
// within it. Tests therefore assert the count, fatally, before reading.
template <class T> const T &At(const ZTObjArr &list, int32_t i) {
    return *static_cast<const T *>(list.GetAt(i));
}

// Turning the list into pairs lets one comparison check count, order, names and values together.
std::vector<std::pair<std::string, std::string>> Properties(const ZTObjArr &list) {
    std::vector<std::pair<std::string, std::string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(A(At<VeskMobileProperty>(list, i).name), A(At<VeskMobileProperty>(list, i).value));
    return out;
}

// Local midnight of a day: article validity dates are calendar days, read without a zone shift.
ZTDatum LocalMidnight(int year, int month, int day) {
    // SetFromTm wants years since 1900 and months from 0: 2013, 12, 31 is passed as 113, 11, 31.
    ZTDatum d;
    EXPECT_EQ(d.SetFromTm(year - 1900, month - 1, day, 0, 0, 0), 0);
    return d;
}

// The XML system has to be up before a parser is made, and it is shut down after each test.
// Handlers are locals of the test body, so they are destroyed before TearDown runs. The model
// tests below parse no XML and do without this fixture.
class XmlVeskMobileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(ZTXmlInitialize(), 0); }
    void TearDown() override { ZTXmlTerminate(); }
};

TEST_F(XmlVeskMobileTest, VariantsWithTheirPropertiesInFileOrder) {
    DescriptorHandler handler;
    ASSERT_EQ(ParseFixture("descriptor.xml", handler), 0);
    ASSERT_EQ(handler.variants.GetCount(), 3);
    const auto &first = At<VeskMobileVariant>(handler.variants, 0);
    EXPECT_EQ(first.kvtkeyi, 7500110);
    EXPECT_EQ(A(first.kvtbezc), "Garden print");
    EXPECT_EQ(A(first.kvtinac), "garden");
    // The list of numbers stays one text with its comma; it is not split.
    EXPECT_EQ(A(first.stolist), "12,14");
    ASSERT_EQ(first.properties.GetCount(), 2);
    EXPECT_EQ(A(At<VeskMobileProperty>(first.properties, 0).name), "currency");
    // Compared as wide text, so the euro sign does not depend on the code page conversion in A.
    EXPECT_TRUE(At<VeskMobileProperty>(first.properties, 1).value == ZTWString(u"\u20AC"));
    // The same id twice gives two variants; an id that is no number gives 0.
    EXPECT_EQ(At<VeskMobileVariant>(handler.variants, 1).kvtkeyi, 7500110);
    EXPECT_EQ(A(At<VeskMobileVariant>(handler.variants, 1).kvtbezc), "Same id again");
    EXPECT_EQ(At<VeskMobileVariant>(handler.variants, 2).kvtkeyi, 0);
}

TEST_F(XmlVeskMobileTest, ElementsWithAssetsArticlesAndProperties) {
    DescriptorHandler handler;
    ASSERT_EQ(ParseFixture("descriptor.xml", handler), 0);
    ASSERT_EQ(handler.elements.GetCount(), 2);
    const auto &chair = At<VeskMobileElement>(handler.elements, 0);
    EXPECT_EQ(chair.prokeyi, 7500200);
    EXPECT_EQ(chair.prokvtkeyi, 7500110);
    EXPECT_EQ(A(chair.protitc), "Garden chair");
    EXPECT_EQ(A(chair.prosutc), "Oak");
    // A bare ampersand is not allowed in XML character data, so the model must hold the decoded
    // text, not the markup.
    EXPECT_EQ(A(chair.protxtc), "Seat & back");
    // This is the same key, variant and price number as in the first article below, but kept here
    // as plain text.
    EXPECT_EQ(A(chair.proartc), "7500300-7500130-2");
    EXPECT_EQ(A(chair.prodepc), "4,5");
    // The property inside the unknown child still reaches the element.
    EXPECT_EQ(Properties(chair.properties), (std::vector<std::pair<std::string, std::string>>{
                                                {"material", "oak"}, {"nested", "reaches the element"}}));

    ASSERT_EQ(chair.assets.GetCount(), 2);
    const auto &thumb = At<VeskMobileAsset>(chair.assets, 0);
    EXPECT_EQ(thumb.nUID, 17);
    EXPECT_EQ(thumb.bldkeyi, 17);
    EXPECT_EQ(A(thumb.bldfilc), "http://files/17.jpg");
    EXPECT_EQ(thumb.bThumbnail, 1);
    EXPECT_EQ(At<VeskMobileAsset>(chair.assets, 1).bThumbnail, 0); // "Thumbnail" is not "thumbnail"

    ASSERT_EQ(chair.articles.GetCount(), 2);
    const auto &article = At<VeskMobileArticle>(chair.articles, 0);
    EXPECT_EQ(article.artkeyi, 7500300);
    EXPECT_EQ(article.artkavkeyi, 7500130);
    EXPECT_EQ(article.artprsnums, 2);
    // Key times 100 plus price number: 7500300 * 100 + 2 = 750030002. The variant has no part in
    // it. Unsigned arithmetic avoids signed overflow for keys above 21474836.
    EXPECT_EQ(article.nUID, int32_t(uint32_t(7500300) * 100u + 2u));
    EXPECT_EQ(A(article.artprsc), "19,99");
    EXPECT_EQ(A(article.artrecprsc), "24,99");
    EXPECT_EQ(A(article.artbezc), "Chair");
    EXPECT_EQ(article.artvfrd.Compare(LocalMidnight(2013, 12, 31)), 0);
    EXPECT_EQ(article.artvtod.Compare(LocalMidnight(2014, 2, 1)), 0);
    EXPECT_EQ(Properties(article.properties), (std::vector<std::pair<std::string, std::string>>{{"colour", "brown"}}));
    // One number: key and price number; dates in other forms give the null date.
    const auto &old = At<VeskMobileArticle>(chair.articles, 1);
    // The last two digits are the price number and the rest is the key: 123456 splits into 1234
    // and 56, and nUID is the undivided number.
    EXPECT_EQ(old.artkeyi, 1234);
    EXPECT_EQ(old.artprsnums, 56);
    EXPECT_EQ(old.nUID, 123456);
    EXPECT_TRUE(old.artvfrd.IsNull());
    EXPECT_TRUE(old.artvtod.IsNull());

    const auto &sofa = At<VeskMobileElement>(handler.elements, 1);
    EXPECT_EQ(sofa.prokeyi, 7500201);
    // An element without a usable variant number has 0 here, and its missing articles give an
    // empty list, not an error.
    EXPECT_EQ(sofa.prokvtkeyi, 0);
    EXPECT_EQ(sofa.articles.GetCount(), 0);
}

TEST_F(XmlVeskMobileTest, AChildOfALeafStopsTheParse) {
    DescriptorHandler handler;
    // The error raised at the nested tag must come out of ParseFile unchanged. Since the lists are
    // not emptied, a caller has to judge success by this code and not by what the lists contain.
    EXPECT_EQ(ParseFixture("asset-with-child.xml", handler), ZTErr::XML_TAGUNKNOWN);
    // What was read before the refusal stays.
    ASSERT_EQ(handler.elements.GetCount(), 1);
    EXPECT_EQ(At<VeskMobileElement>(handler.elements, 0).assets.GetCount(), 1);
}

TEST(VeskMobileModelTest, IdTexts) {
    // One or two parts are accepted, and a missing variant becomes 0. Three parts clear both
    // numbers, whereas a part that is no number clears just itself: "x-3" still gives variant 3.
    struct ElementCase {
        const char *text;
        int32_t key;
        int32_t variant;
    } elements[] = {{"12-3", 12, 3}, {"12", 12, 0}, {"12-3-4", 0, 0}, {"", 0, 0}, {"-", 0, 0}, {"x-3", 0, 3}};
    for (const auto &c : elements) {
        VeskMobileElement e;
        e.ParseId(ZTString(c.text));
        EXPECT_EQ(std::make_pair(e.prokeyi, e.prokvtkeyi), std::make_pair(c.key, c.variant)) << c.text;
    }
    // An article id has one part or three; "5-7" has two and leaves all fields at 0. For "5-7-2"
    // the uid is 5 * 100 + 2 = 502, and for "a-7-2" it is 0 * 100 + 2 = 2.
    struct ArticleCase {
        const char *text;
        int32_t key;
        int32_t variant;
        int16_t number;
        int32_t uid;
    } articles[] = {{"1234", 12, 0, 34, 1234}, {"5-7-2", 5, 7, 2, 502}, {"5-7", 0, 0, 0, 0}, {"a-7-2", 0, 7, 2, 2}};
    for (const auto &c : articles) {
        VeskMobileArticle a;
        a.ParseId(ZTString(c.text));
        EXPECT_EQ(a.artkeyi, c.key) << c.text;
        EXPECT_EQ(a.artkavkeyi, c.variant) << c.text;
        EXPECT_EQ(a.artprsnums, c.number) << c.text;
        EXPECT_EQ(a.nUID, c.uid) << c.text;
    }
    // A new element starts with both numbers at 0, and the text form writes both parts even then.
    VeskMobileElement cleared;
    EXPECT_EQ(A(cleared.FormatId()), "0-0");
    VeskMobileArticle article;
    article.ParseId(ZTString("5-7-2"));
    EXPECT_EQ(A(article.FormatId()), "5-7-2");
}

TEST(VeskMobileModelTest, ACopyOwnsItsOwnSubtree) {
    auto *element = new VeskMobileElement;
    element->prokeyi = 4;
    auto *article = new VeskMobileArticle;
    article->artbezc = ZTWString(u"Lamp");
    VeskMobileProperty p;
    p.name = ZTWString(u"k");
    ASSERT_EQ(article->properties.Add(p), 0);
    // The list takes over the pointer, so the article is not deleted separately; it goes with the
    // element.
    ASSERT_EQ(element->articles.AddOwned(article), 0);
    std::unique_ptr<VeskMobileElement> copy(element->Clone());
    // The original is destroyed before the copy is read. A copy that shared the article or its
    // properties would now point to freed memory.
    delete element;
    ASSERT_EQ(copy->articles.GetCount(), 1);
    EXPECT_EQ(A(At<VeskMobileArticle>(copy->articles, 0).artbezc), "Lamp");
    EXPECT_EQ(At<VeskMobileArticle>(copy->articles, 0).properties.GetCount(), 1);
    EXPECT_EQ(copy->HashValue(), 4);
    EXPECT_EQ(copy->ColumnCount(), 7);
    // Column indexes start at 0, so 4 is the fifth of the seven columns.
    EXPECT_EQ(std::string(copy->ColumnName(4).GetText()), "protxtc");

    VeskMobileVariant variant;
    VeskMobileProperty set;
    set.name = ZTWString(u"a");
    set.value = ZTWString(u"1");
    ASSERT_EQ(variant.SetProperty(set), 0);
    set.value = ZTWString(u"2");
    // The second call with the name "a" overwrites the value 1 with 2 and adds no entry.
    ASSERT_EQ(variant.SetProperty(set), 0);
    // Names are matched with regard to case, so "A" becomes an entry of its own. The same local
    // object is reused for each call, and the first entry must keep its name "a", which shows that
    // the variant stores copies.
    set.name = ZTWString(u"A");
    ASSERT_EQ(variant.SetProperty(set), 0);
    EXPECT_EQ(Properties(variant.properties),
              (std::vector<std::pair<std::string, std::string>>{{"a", "2"}, {"A", "2"}}));
}

} // namespace xml_vesk_mobile_test
