/*
 * Parses short element lists held in string literals and checks the objects, property counts and
 * error codes that come out, along with a table of pinboard numbers. A handler templated on the
 * root class starts the list element itself and leaves the other tags to its base class, while the
 * objects read collect in the caller's array. The checks look at that array after the handler and
 * parser are gone.
 */
#include "managers/search/XmlVeskMobile.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/xml/ZTXmlEleParserHandler.h"
#include "base/io/xml/ZTXmlParser.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "tests/support/PinnedTimeZone.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace xml_vesk_mobile_search_test {

// A document whose root is one of the list elements, read into a list.
template <class Root> class ListHandler : public ZTXmlEleParserHandler {
public:
    ListHandler(const char16_t *root, ZTObjArr *target) : m_root(root), m_target(target) {}
    using ZTXmlEleParserHandler::StartElement;
    // A tag becomes the root only if it has the expected name and arrives while nothing is
    // current. Once an element is current, even a nested tag of that name goes to the base class.
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override {
        if (GetCurrent() || !name.EqualsText(m_root))
            return ZTXmlEleParserHandler::StartElement(name, attributes);
        auto *root = new (std::nothrow) Root(name, this, m_target);
        return root ? root->OnStart(attributes) : ZTErr::ALLOCERR;
    }

private:
    // Both pointers are borrowed: the name and the array must outlive the handler.
    const char16_t *m_root;
    ZTObjArr *m_target;
};

int32_t ReadElements(const char *xml, ZTObjArr &elements) {
    ListHandler<XmlVeskMobileElementList> handler(u"element_list", &elements);
    ZTXmlParser parser(&handler);
    return parser.ParseString(testsupport::W(xml));
}

// The index and the type are not checked, so callers make sure first that the list holds the
// entry.
const VeskMobileElement &ElementAt(const ZTObjArr &list, int32_t i) {
    return *static_cast<const VeskMobileElement *>(list.GetAt(i));
}

TEST(XmlVeskMobileTest, ArticleValidityDatesAreTheWrittenCalendarDays) {
    // East of UTC a day is still that day: the dates are not shifted by the zone.
    for (const char *zone : {"Europe/Berlin", "America/New_York", "UTC"}) {
        SCOPED_TRACE(zone);
        testsupport::PinnedTimeZone tz(zone);
        ZTObjArr list;
        ASSERT_EQ(ReadElements("<element_list><element id=\"1\"><article id=\"1-2-3\" valid_from=\"31/12/2013\""
                               " valid_to=\"30/02/2014\"/></element></element_list>",
                               list),
                  0);
        const auto &a = *static_cast<const VeskMobileArticle *>(ElementAt(list, 0).articles.GetAt(0));
        EXPECT_EQ(a.artvfrd.GetYear(), 2013);
        // Months count from zero, so the written 12 reads back as 11.
        EXPECT_EQ(a.artvfrd.GetMonth(), 11);
        EXPECT_EQ(a.artvfrd.GetDay(), 31);
        EXPECT_EQ(a.artvfrd.GetTime(), 0u);
        // 30 February does not exist: the date stays null, yet the parse as a whole still returns
        // 0.
        EXPECT_TRUE(a.artvtod.IsNull());
    }
}

TEST(XmlVeskMobileTest, UnknownChildrenAreSkippedAndLeavesRefuseAny) {
    struct Case {
        const char *xml;
        int32_t code;
        // Counts the element's own properties only: one that belongs to an article inside it
        // leaves this at 0.
        int32_t properties;
    };
    const Case cases[] = {
        // The property inside an unknown child of an element is the element's own.
        {"<element_list><element id=\"1\"><group><property name=\"n\" value=\"v\"/></group></element></element_list>",
         0, 1},
        {"<element_list><element id=\"1\"><asset id=\"1\"><property name=\"n\"/></asset></element></element_list>",
         ZTErr::XML_TAGUNKNOWN, 0},
        {"<element_list><element id=\"1\"><property name=\"n\"><property name=\"m\"/></property></element>"
         "</element_list>",
         ZTErr::XML_TAGUNKNOWN, 1},
        {"<element_list><element id=\"1\"><article id=\"1\"><property name=\"n\"><x/></property></article>"
         "</element></element_list>",
         ZTErr::XML_TAGUNKNOWN, 0},
        {"<element_list><element id=\"1\"><?pi data?></element></element_list>", ZTErr::XML_PROCINSTUNEXP, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xml);
        ZTObjArr list;
        EXPECT_EQ(ReadElements(c.xml, list), c.code);
        // A refused document still leaves its element in the list, with what was read before the
        // error. The assertion keeps ElementAt from reading a missing entry.
        ASSERT_EQ(list.GetCount(), 1);
        EXPECT_EQ(ElementAt(list, 0).properties.GetCount(), c.properties);
    }
}

// The pair must match exactly: capitals or a trailing blank give 0, the value for no pinboard.
// "all" has a number for the pad but none for the phone.
TEST(XmlVeskMobileTest, PinboardCodes) {
    struct Case {
        const char16_t *type;
        const char16_t *orientation;
        int32_t id;
    };
    const Case cases[] = {
        {u"pad", u"portrait", 2},    {u"pad", u"landscape", 3}, {u"pad", u"all", 6},      {u"phone", u"portrait", 4},
        {u"phone", u"landscape", 5}, {u"phone", u"all", 0},     {u"PAD", u"portrait", 0}, {u"", u"", 0},
        {u"pad", u"portrait ", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(XmlVeskMobilePinboardId(ZTWString(c.type), ZTWString(c.orientation)), c.id)
            << testsupport::Narrow(ZTWString(c.type)) << "/" << testsupport::Narrow(ZTWString(c.orientation));
}

} // namespace xml_vesk_mobile_search_test
