// The link list of the current element on the demo's tent and its links to the stove and the
// lantern: only links placed under the element's variant and the front pagination are listed,
// with the destination's name, its pages ("12,13,(14)"), the destination key and the number,
// and sorting goes by the numbers the texts start with.
#include "app/core/AppTxtHand.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/lnkData.h"
#include "managers/domain/elements/LinkMgrImpl.h"
#include "managers/proxies/ClientLnkMgr.h"
#include "modules/linkui/LinkListBoxData.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace link_list_box_data_test {

constexpr int32_t kMaster = 13300100, kNorth = 13300101;
constexpr int32_t kTent = 13300300, kStove = 13300301, kLantern = 13300302;
constexpr int32_t kToStove = 13300700, kToLantern = 13300701, kToStoveAgain = 13300702;
constexpr int32_t kFolio = 13300600;

using testsupport::U;

class LinkListBoxDataTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        links = MadeManager<LinkMgrImpl>(ILinkMgr::kInterfaceId);
        ASSERT_NE(links, nullptr);
        for (int32_t key : {kToStove, kToLantern, kToStoveAgain}) {
            lnkData row;
            ASSERT_EQ(ClientLnkMgr(ObjectModel()).LoadByKey(lnkKeyObj(key), row), 0) << log.All();
            ASSERT_EQ(links->AddLink(row), 0);
        }
        // The stove on the paginated pages 12 and 13 and the unpaginated 14 of the folio; the
        // lantern on page 3; the second stove link only in the north variant.
        for (const LinkInfoData &info :
             {Info(kToStove, kFolio, kMaster, u"12 Stove", 12, 1), Info(kToStove, kFolio, kMaster, u"12 Stove", 14, 0),
              Info(kToStove, kFolio, kMaster, u"12 Stove", 13, 1),
              Info(kToLantern, kFolio, kMaster, u"3 Lantern", 3, 1),
              Info(kToStoveAgain, kFolio, kNorth, u"Stove north", 5, 1)})
            ASSERT_EQ(links->AddLinkInfo(info), 0);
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
    std::vector<std::u16string> Rows(LinkListBoxData &list, int32_t column) {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            out.push_back(U(list.GetCellText(column, list.GetRowKey(i))));
        return out;
    }
    std::vector<int32_t> Sorted(LinkListBoxData &list) {
        ZTKeyArr rows;
        EXPECT_EQ(list.GetAllRowKeys(rows), 0);
        list.SortRows(rows);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            out.push_back(rows.GetAt(i));
        return out;
    }
    AppTxtHand texts;
    LinkMgrImpl *links = nullptr;
};

TEST_F(LinkListBoxDataTest, ListsThePlacedLinksWithTheirFiveColumnsAndSortsByNumber) {
    modtest::FactoryApp app(factory);
    LinkListBoxData list(app);
    ASSERT_EQ(list.DefineColumns(), 0);
    ASSERT_EQ(list.GetColumnCount(), 5);
    EXPECT_EQ(list.GetColumnPaletteId(LinkListBoxData::kPage), 21348);
    // The column kinds: texts, and numbers for the page and the position number.
    for (const auto &[column, kind] : {std::pair{LinkListBoxData::kId, 1}, std::pair{LinkListBoxData::kName, 1},
                                       std::pair{LinkListBoxData::kPage, 3}, std::pair{LinkListBoxData::kElementId, 1},
                                       std::pair{LinkListBoxData::kNumber, 3}})
        EXPECT_EQ(list.GetColumnFlags(column), kind) << column;

    // Without a pagination nothing of the tent is placed; the folio lists two of its three links.
    ASSERT_EQ(list.SetElement(proKeyObj(kTent, kMaster), 0), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
    list.SetPagination(kFolio);
    ASSERT_EQ(list.SetElement(proKeyObj(kTent, kMaster), 0), 0);
    EXPECT_EQ(list.GetRowCount(), 0) << "the same element without force keeps its rows";
    ASSERT_EQ(list.SetElement(proKeyObj(kTent, kMaster), 1), 0);
    EXPECT_EQ(Rows(list, LinkListBoxData::kId),
              (std::vector<std::u16string>{std::u16string(u"13300700"), std::u16string(u"13300701")}));
    EXPECT_EQ(Rows(list, LinkListBoxData::kName), (std::vector<std::u16string>{u"12 Stove", u"3 Lantern"}));
    EXPECT_EQ(Rows(list, LinkListBoxData::kPage), (std::vector<std::u16string>{u"12,13,(14)", u"3"}));
    EXPECT_EQ(Rows(list, LinkListBoxData::kElementId),
              (std::vector<std::u16string>{std::u16string(u"13300301"), std::u16string(u"13300302")}));
    EXPECT_EQ(Rows(list, LinkListBoxData::kNumber), (std::vector<std::u16string>{u"1", u"2"}));
    EXPECT_TRUE(U(list.GetCellText(9, kToStove)).empty());
    EXPECT_TRUE(U(list.GetCellText(LinkListBoxData::kName, 13300799)).empty());

    // By name: the leading numbers, not the texts; descending turns it round.
    list.SetSortColumn(list.GetColumnPosition(LinkListBoxData::kName));
    EXPECT_EQ(Sorted(list), (std::vector<int32_t>{kToLantern, kToStove}));
    list.m_sortDescending = 1;
    EXPECT_EQ(Sorted(list), (std::vector<int32_t>{kToStove, kToLantern}));

    // The north variant lists its own link; a cleared element lists nothing.
    ASSERT_EQ(list.SetElement(proKeyObj(kTent, kNorth), 0), 0);
    EXPECT_EQ(Rows(list, LinkListBoxData::kName), (std::vector<std::u16string>{u"Stove north"}));
    ASSERT_EQ(list.SetElement(proKeyObj(0, 0), 0), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
}

TEST_F(LinkListBoxDataTest, PagesAndNumbersAsTheListShowsThem) {
    struct Case {
        std::vector<int32_t> paginated, other;
        std::u16string text;
    };
    const Case cases[] = {
        {{12, 13}, {14}, u"12,13,(14)"}, {{}, {3, 4}, u"(3),(4)"}, {{7}, {}, u"7"}, {{}, {}, u"not paginated"}};
    for (const Case &c : cases) {
        ZTKeyArr paginated, other;
        for (int32_t page : c.paginated)
            ASSERT_EQ(paginated.Add(page), 0);
        for (int32_t page : c.other)
            ASSERT_EQ(other.Add(page), 0);
        EXPECT_EQ(U(LinkListBoxData::PagesText(paginated, other)), c.text);
    }
    struct Numbers {
        const char16_t *a, *b;
        int32_t sign;
    };
    for (const Numbers &n : {Numbers{u"12 Stove", u"3 Lantern", 1}, Numbers{u"Stove", u"Lantern", 0},
                             Numbers{u"-2", u"0 x", -1}, Numbers{u"7", u"7b", 0}}) {
        const int32_t d = NumberComparator::Difference(ZTWString(n.a), ZTWString(n.b));
        EXPECT_EQ((d > 0) - (d < 0), n.sign) << testsupport::Narrow(ZTWString(n.a));
    }
}

} // namespace link_list_box_data_test
