// A group element's member lists: the autumn cover's elements that may join a group (no group,
// no element with a master, not the group itself nor its members), and the moves between the
// lists and within the members' order.
#include "modules/elementdata/ElementGroupMembers.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace element_group_members_test {

constexpr int32_t kFile = 610, kVariant = 110;
constexpr int32_t kApples = 21320011, kPears = 21320012, kBasket = 21320013, kCopy = 21320014, kCrate = 21320015;

ZTObjArr Keys(const std::vector<int32_t> &keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(proKeyObj(key, kVariant)), 0);
    return out;
}

std::vector<int32_t> Numbers(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const proKeyObj &>(*keys.GetAt(i)).prokeyi);
    return out;
}

ZTKeyArr Rows(const std::vector<int32_t> &rows) {
    ZTKeyArr out;
    for (int32_t row : rows)
        EXPECT_EQ(out.Add(row), 0);
    return out;
}

class ElementGroupMembersTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        const char *rows[] = {
            "(21320011, 110, 11, 'Apples', 2, 2, 1, 0, 0, 0, 0)", "(21320012, 110, 11, 'Pears', 2, 2, 1, 0, 0, 0, 0)",
            "(21320013, 110, 11, 'Basket', 2, 2, 1, 0, 2, 1, 0)", "(21320014, 110, 11, 'Copy', 2, 2, 1, 0, 0, 2, 21320011)",
            "(21320015, 110, 11, 'Crate', 2, 2, 1, 0, 2, 1, 0)"};
        for (const char *row : rows)
            Sql(std::string("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                            "proetykeyi, proptys, protyps, promaskeyi) VALUES ") +
                row);
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
        document = DocumentMgr(factory).FindDocument(dvfKeyObj(kFile));
        ASSERT_NE(document, nullptr);
        ZTKeyArr members;
        ASSERT_EQ(members.Add(kPears), 0);
        ASSERT_EQ(ClientElementMgr(factory).StoreSubElements(proKeyObj(kCrate, kVariant), members), 0) << log.All();
    }
    Document *document = nullptr;
};

TEST_F(ElementGroupMembersTest, OnlyOrdinaryElementsOutsideTheGroupAreOffered) {
    ZTObjArr all, available;
    ASSERT_EQ(document->LoadElements(all), 0);
    ASSERT_EQ(elementdata::AvailableGroupMembers(factory, *document, proKeyObj(kCrate, kVariant), available), 0)
        << log.All();
    const std::vector<int32_t> offered = Numbers(available);
    const auto has = [&](int32_t key) { return std::find(offered.begin(), offered.end(), key) != offered.end(); };
    EXPECT_TRUE(has(kApples));
    EXPECT_FALSE(has(kPears)) << "already a member";
    EXPECT_FALSE(has(kBasket)) << "a group element";
    EXPECT_FALSE(has(kCopy)) << "an element with a master";
    EXPECT_FALSE(has(kCrate)) << "the group itself";
    const std::vector<int32_t> every = Numbers(all);
    for (int32_t key : offered)
        EXPECT_NE(std::find(every.begin(), every.end(), key), every.end()) << key << " is the document's";

    // A new element (no key yet) has no members: the pears are offered again.
    ZTObjArr forNew;
    ASSERT_EQ(elementdata::AvailableGroupMembers(factory, *document, proKeyObj(0, kVariant), forNew), 0);
    const std::vector<int32_t> again = Numbers(forNew);
    EXPECT_NE(std::find(again.begin(), again.end(), kPears), again.end());
    EXPECT_EQ(std::find(again.begin(), again.end(), kCrate), again.end());
}

TEST(ElementGroupMovesTest, ChosenMembersMoveBetweenTheListsAndWithinTheOrder) {
    // Adding the chosen available elements appends them in their order and takes them out.
    ZTObjArr available = Keys({1, 2, 3, 4}), members = Keys({9});
    ASSERT_EQ(elementdata::MoveEntries(available, Rows({1, 3}), members), 0);
    EXPECT_EQ(Numbers(members), (std::vector<int32_t>{9, 2, 4}));
    EXPECT_EQ(Numbers(available), (std::vector<int32_t>{1, 3}));
    ASSERT_EQ(elementdata::MoveEntries(available, Rows({5}), members), 0);
    EXPECT_EQ(Numbers(available), (std::vector<int32_t>{1, 3})) << "a row that is not there moves nothing";

    const struct {
        bool up;
        std::vector<int32_t> rows, expected;
    } cases[] = {
        {true, {2}, {1, 3, 2, 4, 5}},       // the member at position 2 goes to 1
        {true, {0}, {1, 2, 3, 4, 5}},       // the top one stays
        {true, {}, {1, 2, 3, 4, 5}},        // nothing chosen
        {true, {1, 3}, {2, 4, 1, 3, 5}},    // a block before the first chosen
        {true, {2, 3}, {1, 3, 4, 2, 5}},    // two neighbours up together
        {false, {1}, {1, 3, 2, 4, 5}},      // one down
        {false, {4}, {1, 2, 3, 4, 5}},      // the last one stays
        {false, {0, 1}, {3, 1, 2, 4, 5}},   // two neighbours down together
        {false, {1, 3}, {1, 3, 5, 2, 4}},   // a block after the follower of the last, in its order
        {false, {2, 3}, {1, 2, 5, 3, 4}},   // past the end the block keeps its order
        {false, {3, 2}, {1, 2, 3, 4, 5}},   // rows out of order are refused
    };
    for (const auto &c : cases) {
        ZTObjArr order = Keys({1, 2, 3, 4, 5});
        const ZTKeyArr rows = Rows(c.rows);
        ASSERT_EQ(c.up ? elementdata::MoveMembersUp(order, rows) : elementdata::MoveMembersDown(order, rows), 0);
        EXPECT_EQ(Numbers(order), c.expected) << (c.up ? "up" : "down") << " " << c.rows.size();
    }
}

} // namespace element_group_members_test
