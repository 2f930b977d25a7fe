// The link manager of the login on the demo database: the tent's links (numbers 1, 2 and 5 to
// the stove and the lantern) taken into memory as a document's objects bring them, then
// listed, created with the placements of their destination, deleted, forgotten and renumbered.
// Writes that fail part way leave neither rows nor cached links behind.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/lnkData.h"
#include "managers/domain/elements/LinkMgrImpl.h"
#include "managers/proxies/ClientLinkMgr.h"
#include "managers/proxies/ClientLnkMgr.h"
#include "managers/objects/LinkHLO.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace link_mgr_test {

constexpr int32_t kCatalog = 13300010, kMaster = 13300100, kNorth = 13300101;
constexpr int32_t kTent = 13300300, kStove = 13300301, kLantern = 13300302, kLamp = 13300200;
constexpr int32_t kToStove = 13300700, kToLantern = 13300701, kToStoveAgain = 13300702;
constexpr int32_t kFolio = 13300600;

using Numbers = std::vector<std::pair<int32_t, int32_t>>; // (lnkkeyi, lnknums)

std::vector<int32_t> Values(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

Numbers NumbersOf(const ZTPtrArr &links) {
    Numbers out;
    for (int32_t i = 0; i < links.GetCount(); ++i) {
        const lnkData &row = static_cast<LinkHLO *>(static_cast<ZTObject *>(links.GetAt(i)))->GetData();
        out.emplace_back(row.lnkkeyi, row.lnknums);
    }
    return out;
}

// The element manager of a later module as far as links need it: the pagination variants of
// the open documents that show an element.
class PaginationElements : public domaindoubles::ElementMgr {
public:
    using ElementMgr::ElementMgr;
    int32_t GetDocumentsOfElement(int32_t prokeyi, ZTKeyArr &paginations) override {
        asked.push_back(prokeyi);
        paginations.FreeBlock();
        for (int32_t key : shown)
            paginations.Add(key);
        return error;
    }
    std::vector<int32_t> shown;
    std::vector<int32_t> asked;
    int32_t error = 0;
};

class LinkMgrTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        model = ObjectModel();
        links = MadeManager<LinkMgrImpl>(ILinkMgr::kInterfaceId);
        ASSERT_NE(links, nullptr);
        elements = new PaginationElements(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementMgr::kInterfaceId, elements), 0);
    }

    // The tent's stored links with the placement of the stove under the folio pagination, as
    // the document-object creation hands them over.
    void LoadTentLinks() {
        for (int32_t key : {kToStove, kToLantern, kToStoveAgain}) {
            lnkData row;
            ASSERT_EQ(ClientLnkMgr(model).LoadByKey(lnkKeyObj(key), row), 0) << log.All();
            ASSERT_EQ(links->AddLink(row), 0);
        }
        ASSERT_EQ(links->AddLinkInfo(Info(kToStove, kFolio, kMaster, u"Stove", 12, 1)), 0);
    }
    static LinkInfoData Info(int32_t link, int32_t pagination, int32_t variant, const char16_t *name, int32_t page,
                             int16_t flag) {
        LinkInfoData info;
        info.lnkkeyi = link;
        info.pavkeyi = pagination;
        info.kavkeyi = variant;
        info.probez = ZTWString(name);
        info.pagenum = page;
        info.pagflag = flag;
        return info;
    }
    Numbers Listed(int32_t source, int32_t sorted) {
        ZTPtrArr out;
        EXPECT_EQ(ClientLinkMgr(factory).GetLinks(source, out, sorted), 0);
        return NumbersOf(out);
    }
    std::string StoredNumber(int32_t link) {
        return Text("SELECT lnknums FROM lnk WHERE lnkkeyi = " + std::to_string(link));
    }
    std::string StoredLinks(int32_t source) {
        return Text("SELECT count(*) FROM lnk WHERE lnksobkeyi = " + std::to_string(source));
    }
    // Pages filed under (pagination, variant) of a cached link: paginated ones, then the others.
    std::pair<std::vector<int32_t>, std::vector<int32_t>> Pages(int32_t link, int32_t pagination, int32_t variant) {
        ZTKeyArr paginated, other;
        LinkHLO *found = links->FindLink(link);
        EXPECT_NE(found, nullptr);
        if (found) {
            EXPECT_EQ(found->GetPages(pagination, variant, paginated, other), 0);
        }
        return {Values(paginated), Values(other)};
    }

    ZTUnknown *model = nullptr;
    LinkMgrImpl *links = nullptr;
    PaginationElements *elements = nullptr;
};

TEST_F(LinkMgrTest, AddedLinksAreFoundAndListedBySource) {
    LoadTentLinks();
    EXPECT_EQ(ClientLinkMgr(factory).GetLinkCount(), 3);
    ASSERT_NE(links->FindLink(kToLantern), nullptr);
    EXPECT_EQ(links->FindLink(kToLantern)->GetData().lnkdobkeyi, kLantern);
    EXPECT_EQ(links->FindLink(13300799), nullptr);

    // A link already cached stays as it is.
    lnkData again;
    ASSERT_EQ(again = links->FindLink(kToStove)->GetData(), 0);
    again.lnknums = 40;
    EXPECT_EQ(links->AddLink(again), 0);
    EXPECT_EQ(links->FindLink(kToStove)->GetData().lnknums, 1);
    EXPECT_EQ(links->GetLinkCount(), 3);
    ZTWString report;
    ASSERT_EQ(factory->GetStatisticsText(1, report), 0);
    EXPECT_NE(demosession::S(report).find("Element/Artikel Links: 3\r\n"), std::string::npos) << demosession::S(report);

    EXPECT_EQ(Listed(kTent, 1), (Numbers{{kToStove, 1}, {kToLantern, 2}, {kToStoveAgain, 5}}));
    Numbers unsorted = Listed(kTent, 0);
    std::sort(unsorted.begin(), unsorted.end());
    EXPECT_EQ(unsorted, (Numbers{{kToStove, 1}, {kToLantern, 2}, {kToStoveAgain, 5}}));
    // The output is emptied first.
    ZTPtrArr out;
    ASSERT_EQ(out.Add(links->FindLink(kToStove)), 0);
    ASSERT_EQ(links->GetLinks(kStove, out, 1), 0);
    EXPECT_EQ(out.GetCount(), 0);
}

TEST_F(LinkMgrTest, PlacementsAreFiledPerPaginationAndVariant) {
    LoadTentLinks();
    struct Case {
        LinkInfoData info;
    } cases[] = {
        {Info(kToStove, kFolio, kMaster, u"Stove", 12, 1)},   // again: no second page 12
        {Info(kToStove, kFolio, kMaster, u"Renamed", 14, 0)}, // a later name does not rename the entry
        {Info(kToStove, kFolio, kMaster, u"Stove", 3, 0)},    {Info(kToStove, 0, kNorth, u"Stove north", 0, 0)},
        {Info(13300799, kFolio, kMaster, u"Nobody", 7, 1)}, // no such link cached: left out
    };
    for (const Case &c : cases)
        EXPECT_EQ(links->AddLinkInfo(c.info), 0);
    EXPECT_EQ(Pages(kToStove, kFolio, kMaster),
              (std::make_pair(std::vector<int32_t>{12}, std::vector<int32_t>{3, 14})));
    EXPECT_EQ(Pages(kToStove, 0, kNorth), (std::make_pair(std::vector<int32_t>{}, std::vector<int32_t>{0})));
    // The first placement of a pair names the entry.
    EXPECT_EQ(demosession::S(links->FindLink(kToStove)->GetElementName(kMaster, kFolio)), "Stove");
    EXPECT_EQ(links->FindLink(13300799), nullptr);
}

TEST_F(LinkMgrTest, CreateLinkNumbersAfterTheHighestAndReadsTheDestinationsPlacements) {
    LoadTentLinks();
    int32_t key = -1;
    ASSERT_EQ(ClientLinkMgr(factory).CreateLink(kCatalog, kTent, kStove, key), 0) << log.All();
    ASSERT_NE(key, 0);
    // The pagination came from the links the tent has: the element manager is not asked.
    EXPECT_TRUE(elements->asked.empty());
    EXPECT_EQ(Text("SELECT lnksobkeyi || '/' || lnkdobkeyi || '/' || lnknums || '/' || lnkmaskeyi || '/' || lnkmtys "
                   "FROM lnk WHERE lnkkeyi = " +
                   std::to_string(key)),
              "13300300/13300301/6/13300010/0");
    LinkHLO *made = links->FindLink(key);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetData().lnknums, 6);
    // Page 1 of the component on the stove's page 2, in a document whose pages start at 1 and
    // whose folio numbering starts at 10; the north variant is placed nowhere.
    EXPECT_EQ(Pages(key, kFolio, kMaster), (std::make_pair(std::vector<int32_t>{12}, std::vector<int32_t>{})));
    EXPECT_EQ(Pages(key, 0, kNorth), (std::make_pair(std::vector<int32_t>{}, std::vector<int32_t>{0})));
    EXPECT_EQ(demosession::S(made->GetElementName(kNorth, 0)), "Stove north");
    EXPECT_EQ(links->GetLinkCount(), 4);
    EXPECT_EQ(Listed(kTent, 1).back(), std::make_pair(key, 6));
}

TEST_F(LinkMgrTest, FirstLinkOfASourceAsksWhereTheSourceIsShown) {
    elements->shown = {kFolio};
    int32_t key = 0;
    ASSERT_EQ(links->CreateLink(kCatalog, kLantern, kStove, key), 0) << log.All();
    EXPECT_EQ(elements->asked, std::vector<int32_t>{kLantern});
    ASSERT_NE(links->FindLink(key), nullptr);
    EXPECT_EQ(links->FindLink(key)->GetData().lnknums, 1);
    EXPECT_EQ(StoredNumber(key), "1");
    EXPECT_EQ(Pages(key, kFolio, kMaster), (std::make_pair(std::vector<int32_t>{12}, std::vector<int32_t>{})));

    // The element manager's failure ends the creation before anything is written.
    elements->error = VESKNGERR_MGR_NOT_AVAILABLE;
    int32_t second = -1;
    EXPECT_EQ(links->CreateLink(kCatalog, kLamp, kStove, second), VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(StoredLinks(kLamp), "0");
}

TEST_F(LinkMgrTest, FailedCreationLeavesNoRowAndNoLink) {
    LoadTentLinks();
    struct Case {
        const char *name;
        int32_t source, destination, code;
        const char *before; // statement run on the database first
    } cases[] = {
        {"link to itself", kTent, kTent, VESKNGERR_LNK_TO_ITSELF, ""},
        // The placement read after the insert fails: the insert is rolled back.
        {"placements unreadable", kTent, kLantern, -1, "DROP TABLE pag"},
    };
    for (const Case &c : cases) {
        if (*c.before)
            Sql(c.before);
        int32_t key = -1;
        const int32_t rc = links->CreateLink(kCatalog, c.source, c.destination, key);
        if (c.code >= 0)
            EXPECT_EQ(rc, c.code) << c.name;
        else
            EXPECT_NE(rc, 0) << c.name;
        EXPECT_EQ(key, 0) << c.name;
        EXPECT_EQ(StoredLinks(c.source), c.source == kTent ? "3" : "0") << c.name;
        EXPECT_EQ(links->GetLinkCount(), 3) << c.name;
        EXPECT_EQ(Listed(kTent, 1), (Numbers{{kToStove, 1}, {kToLantern, 2}, {kToStoveAgain, 5}})) << c.name;
    }
}

TEST_F(LinkMgrTest, DeleteRemovesOnlyCachedLinksAndForgetTouchesNoRow) {
    LoadTentLinks();
    ASSERT_EQ(ClientLinkMgr(factory).DeleteLink(kToLantern), 0) << log.All();
    EXPECT_EQ(links->FindLink(kToLantern), nullptr);
    EXPECT_EQ(Text("SELECT count(*) FROM lnk WHERE lnkkeyi = 13300701"), "0");
    EXPECT_EQ(Listed(kTent, 1), (Numbers{{kToStove, 1}, {kToStoveAgain, 5}}));

    ASSERT_EQ(links->ForgetLinks(kTent), 0);
    EXPECT_EQ(links->GetLinkCount(), 0);
    EXPECT_TRUE(Listed(kTent, 0).empty());
    EXPECT_EQ(StoredLinks(kTent), "2");
    // Not in memory: nothing is deleted.
    EXPECT_EQ(links->DeleteLink(kToStove), 0);
    EXPECT_EQ(StoredLinks(kTent), "2");
    EXPECT_EQ(links->ForgetLinks(kTent), 0);
}

TEST_F(LinkMgrTest, RenumberFollowsTheListThenTheRemainingOrder) {
    struct Case {
        const char *name;
        std::vector<int32_t> order;
        Numbers expected; // in the new order
    } cases[] = {
        {"no list", {}, {{kToStove, 1}, {kToLantern, 2}, {kToStoveAgain, 3}}},
        {"two listed", {kToStoveAgain, kToStove}, {{kToStoveAgain, 1}, {kToStove, 2}, {kToLantern, 3}}},
        {"unknown key listed", {13300799, kToLantern}, {{kToLantern, 2}, {kToStove, 3}, {kToStoveAgain, 4}}},
    };
    for (const Case &c : cases) {
        LoadTentLinks();
        // Only changed numbers are written: a stored number the cache does not know stays.
        Sql("UPDATE lnk SET lnknums = 9 WHERE lnkkeyi = 13300700");
        ZTKeyArr order;
        for (int32_t key : c.order)
            ASSERT_EQ(order.Add(key), 0);
        ASSERT_EQ(ClientLinkMgr(factory).RenumberLinks(kTent, order), 0) << c.name << log.All();
        EXPECT_EQ(Listed(kTent, 1), c.expected) << c.name;
        for (const auto &[key, number] : c.expected) {
            const std::string stored = key == kToStove && number == 1 ? "9" : std::to_string(number);
            EXPECT_EQ(StoredNumber(key), stored) << c.name << " " << key;
        }
        // Back to the stored state for the next case.
        ASSERT_EQ(links->ForgetLinks(kTent), 0);
        Sql("UPDATE lnk SET lnknums = 1 WHERE lnkkeyi = 13300700; UPDATE lnk SET lnknums = 2 WHERE lnkkeyi = 13300701; "
            "UPDATE lnk SET lnknums = 5 WHERE lnkkeyi = 13300702");
    }
}

TEST_F(LinkMgrTest, RenumberThatFailsPartWayChangesNothing) {
    LoadTentLinks();
    // The first write (the stove's link to 2) goes through, the lantern's is refused.
    Sql("CREATE TRIGGER refuse_lantern BEFORE UPDATE ON lnk WHEN NEW.lnkkeyi = 13300701 BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    ZTKeyArr order;
    ASSERT_EQ(order.Add(kToStoveAgain), 0);
    EXPECT_NE(links->RenumberLinks(kTent, order), 0);
    EXPECT_EQ(Listed(kTent, 1), (Numbers{{kToStove, 1}, {kToLantern, 2}, {kToStoveAgain, 5}}));
    EXPECT_EQ(StoredNumber(kToStove), "1");
    EXPECT_EQ(StoredNumber(kToStoveAgain), "5");
}

} // namespace link_mgr_test
