/*
 * Parses web service lists from XML in memory and checks the two outputs of the handler: the base
 * URL taken from a wslist element, and the list of service numbers with their URLs. Both outputs
 * belong to the test and are passed by pointer, and either may be null. Entries turns the filled
 * list into plain pairs in list order, so order and duplicates are compared along with the
 * contents.
 */
#include "base/io/config/ZTWebServiceXMLHandler.h"

#include "base/core/container/LBArray.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zt_web_service_xml_handler_test {

ZTMemo MemoOf(const std::string &xml) {
    ZTMemo memo;
    EXPECT_EQ(memo.Append(ZTString(xml.c_str())), 0);
    return memo;
}

// Walks by index rather than by number, so repeated numbers stay visible as separate pairs.
std::vector<std::pair<int32_t, std::string>> Entries(const LBArray &list) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), std::string(list.GetTextAt(i)->GetText()));
    return out;
}

using EntryList = std::vector<std::pair<int32_t, std::string>>;

TEST(ZTWebServiceXMLHandler, ReadsServicesAndTheBaseUrl) {
    const std::string xml = "<?xml version=\"1.0\"?>\n"
                            "<wslists>\n"
                            "  <wslist user=\"anna\" url=\"http://srv/ws/\">\n"
                            "    <ws id=\"12\" url=\"http://srv/ws/flow\" name=\"Workflow\"/>\n"
                            "    <ws id=\" 7\" url=\"http://srv/ws/preview\"/>\n"
                            "    <other id=\"99\"/>\n"
                            "  </wslist>\n"
                            "  <unknown/>\n"
                            "</wslists>\n";
    // Starts with a text so that the test shows the handler overwriting it.
    ZTString base("stale");
    LBArray list;
    ZTWebServiceXMLHandler handler(&base, &list);
    EXPECT_EQ(ParseMemoWithHandler(&handler, MemoOf(xml)), 0);
    EXPECT_STREQ(base.GetText(), "http://srv/ws/");
    // The leading blank in " 7" is skipped, and the other and unknown elements add nothing and
    // cause no error.
    EXPECT_EQ(Entries(list), (EntryList{{12, "http://srv/ws/flow"}, {7, "http://srv/ws/preview"}}));
}

TEST(ZTWebServiceXMLHandler, SeveralListsAddToOneListAndTheLastUrlWins) {
    const std::string xml = "<wslists>"
                            "<wslist url=\"http://a/\"><ws id=\"1\" url=\"u1\"/><ws url=\"noid\"/></wslist>"
                            "<wslist><ws id=\"1\" url=\"u1b\"/><ws id=\"4x\" url=\"u4\"/></wslist>"
                            "</wslists>";
    ZTString base("stale");
    LBArray list;
    ZTWebServiceXMLHandler handler(&base, &list);
    EXPECT_EQ(ParseMemoWithHandler(&handler, MemoOf(xml)), 0);
    // The second list has no url: the base URL becomes empty.
    EXPECT_TRUE(base.IsEmpty());
    // A missing id is service 0; a repeated one is appended again, and a look-up by number
    // finds the later entry.
    EXPECT_EQ(Entries(list), (EntryList{{1, "u1"}, {0, "noid"}, {1, "u1b"}, {4, "u4"}}));
    // Index 2 is the third entry, u1b; the first one with number 1 sits at index 0.
    EXPECT_EQ(list.FindKey(1), 2);
}

TEST(ZTWebServiceXMLHandler, WithoutAListOnlyTheBaseUrlIsKept) {
    ZTString base;
    ZTWebServiceXMLHandler handler(&base, nullptr);
    EXPECT_EQ(ParseMemoWithHandler(&handler,
                                   MemoOf("<wslists><wslist url=\"b\"><ws id=\"3\" url=\"x\"/></wslist></wslists>")),
              0);
    EXPECT_STREQ(base.GetText(), "b");

    LBArray list;
    // The reverse case: without a target for the base URL the services are still collected.
    ZTWebServiceXMLHandler noBase(nullptr, &list);
    EXPECT_EQ(
        ParseMemoWithHandler(&noBase, MemoOf("<wslists><wslist url=\"b\"><ws id=\"3\" url=\"x\"/></wslist></wslists>")),
        0);
    EXPECT_EQ(Entries(list), (EntryList{{3, "x"}}));
}

TEST(ZTWebServiceXMLHandler, AnotherRootElementIsUnknown) {
    LBArray list;
    ZTWebServiceXMLHandler handler(nullptr, &list);
    EXPECT_EQ(ParseMemoWithHandler(&handler, MemoOf("<services><ws id=\"1\" url=\"x\"/></services>")),
              ZTErr::XML_TAGUNKNOWN);
    // The parse stops at the root, so the ws element inside it never reaches the list.
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(ZTWebServiceXMLHandler, OutOfRangeNumbersAreHeldAtTheLimits) {
    LBArray list;
    ZTWebServiceXMLHandler handler(nullptr, &list);
    // Both ids lie far outside 32 bits and are clamped with their sign kept; a plain cut of the
    // bits would turn 99999999999 into 1215752191.
    EXPECT_EQ(ParseMemoWithHandler(&handler, MemoOf("<wslists><wslist>"
                                                    "<ws id=\"99999999999\" url=\"hi\"/>"
                                                    "<ws id=\"-99999999999\" url=\"lo\"/>"
                                                    "</wslist></wslists>")),
              0);
    EXPECT_EQ(Entries(list), (EntryList{{INT32_MAX, "hi"}, {INT32_MIN, "lo"}}));
}

} // namespace zt_web_service_xml_handler_test
