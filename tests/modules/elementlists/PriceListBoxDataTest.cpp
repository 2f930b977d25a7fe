// The price list model over the context shop: the prices an element assigns or all of the
// article's, the stored amounts ordered by value, and the placeholders of its cells.
#include "app/contracts/LanguageContext.h"
#include "app/core/PlhMessage.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/artData.h"
#include "datamodel/prsData.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/LanguageMgr.h"
#include "modules/elementlists/PriceListBoxData.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace price_list_box_data_test {

using namespace elementliststest;
using testsupport::Narrow;

ZTObjArr Articles(const std::vector<int32_t> &keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(artKeyObj(key, kVariant)), 0);
    return out;
}

class PriceListBoxDataTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        model = std::make_unique<PriceListBoxData>(*app);
        ASSERT_EQ(model->DefineColumns(), 0);
        model->SetListControl(&control);
    }
    void TearDown() override {
        model.reset();
        ElementListsDemoSession::TearDown();
    }

    // (article, price number) of each row in display order.
    std::vector<std::pair<int32_t, int32_t>> Rows() const {
        std::vector<std::pair<int32_t, int32_t>> rows;
        for (int32_t i = 0; i < model->GetRowCount(); ++i) {
            const prsKeyObj key = model->GetRowPrice(model->GetRowKey(i));
            rows.emplace_back(key.prsartkeyi, key.prsnums);
        }
        return rows;
    }
    void SortBy(int32_t column, int32_t descending) {
        model->SetSortColumn(model->GetColumnPosition(column));
        model->m_sortDescending = descending;
    }

    listtest::RecordingListControl control;
    std::unique_ptr<PriceListBoxData> model;
};

TEST_F(PriceListBoxDataTest, TheElementsAssignedPricesOrAllOfTheArticleAreListed) {
    SortBy(PriceListBoxData::kNumber, 0);
    // The chair corner assigns price 1 of the garden chair; an article given twice is listed once.
    ASSERT_EQ(model->SetArticles(Articles({kGardenChair, kGardenChair}), ElementKey(kChairCorner)), 0) << log.All();
    EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, int32_t>>{{kGardenChair, 1}}));
    EXPECT_EQ(Narrow(model->GetCellText(PriceListBoxData::kRetailPrice, 0)), "49,00") << "the field text of the amount";
    EXPECT_EQ(Narrow(model->GetCellText(PriceListBoxData::kArticleName, 0)), "Garden chair");
    EXPECT_EQ(control.selection.size(), 0u) << "nothing was selected before";

    // The terrace assigns none of the chair's prices: all three, by number through the tie-break.
    ASSERT_EQ(model->SetArticles(Articles({kGardenChair}), ElementKey(kTerrace)), 0) << log.All();
    EXPECT_EQ(Rows(),
              (std::vector<std::pair<int32_t, int32_t>>{{kGardenChair, 1}, {kGardenChair, 2}, {kGardenChair, 3}}));
    const PriceListEntry *second = model->FindEntryByKey(prsKeyObj(kGardenChair, kVariant, 2));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->element.prokeyi, kTerrace);

    // A selected price that is still listed stays selected; the rows share one article.
    control.selection = {1};
    ASSERT_EQ(model->SetArticles(Articles({kGardenChair}), ElementKey(kTerrace)), 0);
    EXPECT_EQ(control.selection, (std::vector<int32_t>{1}));
    artKeyObj article;
    proKeyObj element;
    model->GetCommonArticle(article, element);
    EXPECT_EQ(article.artkeyi, kGardenChair);
    EXPECT_EQ(element.prokeyi, kTerrace);

    // Without a front document no element is found for the article: no price, and no text.
    WithoutFrontDocument();
    EXPECT_EQ(Narrow(model->GetCellText(PriceListBoxData::kRetailPrice, 0)), "");
    ASSERT_EQ(model->SetArticles(Articles({kGardenChair}), proKeyObj()), 0);
    EXPECT_EQ(model->GetRowCount(), 0);
    EXPECT_EQ(model->SetArticles(Articles({15299999}), proKeyObj()), 0xE0039);

    // The project type names the retail price and three article columns per language (German
    // here, the order number left unnamed); every other language shows the own captions ("#"
    // and the text code).
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
        "(2, 15200001, 900, 'prsprsc', 'VK', '', ''), (2, 15200001, 900, 'artanrc', 'Art.-Nr.', '', ''), "
        "(2, 15200001, 900, 'artbezc', 'Benennung', '', '')");
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    const auto captions = [&]() {
        std::vector<std::string> out;
        for (int32_t column : {PriceListBoxData::kRetailPrice, PriceListBoxData::kArticleNumber,
                               PriceListBoxData::kArticleName, PriceListBoxData::kOrderNumber}) {
            const int32_t id = model->GetColumnTitleId(column);
            out.push_back(id == -1 ? Narrow(model->GetColumnTitle(column)) : "#" + std::to_string(id & 0xFFFF));
        }
        return out;
    };
    const std::vector<std::string> own = {"#1130", "#1136", "#1135", "#1137"};
    EXPECT_EQ(captions(), own);
    for (const int32_t language : {2, 3}) {
        SCOPED_TRACE(language);
        LanguageContext context;
        context.m_catalogType.ktykeyi = 15200001;
        context.m_contentLanguage.lankeyi = language;
        model->SetLanguageContext(context);
        EXPECT_EQ(captions(), language == 2 ? (std::vector<std::string>{"VK", "Art.-Nr.", "Benennung", "#1137"}) : own);
    }
}

TEST_F(PriceListBoxDataTest, AmountsAndDigitFieldsSortByValueAndCellsGiveTheirPlaceholders) {
    SortBy(PriceListBoxData::kRetailPrice, 0);
    ASSERT_EQ(model->SetArticles(Articles({kBench}), ElementKey(kTerrace)), 0) << log.All();
    // 999 hundredths before 1000.
    EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, int32_t>>{{kBench, 2}, {kBench, 1}}));
    SortBy(PriceListBoxData::kFirstField, 0);
    model->Resort();
    // "B9" before "A10": only the digits count.
    EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, int32_t>>{{kBench, 2}, {kBench, 1}}));
    SortBy(PriceListBoxData::kFirstField, 1);
    model->Resort();
    EXPECT_EQ(Rows(), (std::vector<std::pair<int32_t, int32_t>>{{kBench, 1}, {kBench, 2}}));
    // One article: its type's labels.
    EXPECT_EQ(Narrow(model->GetColumnTitle(PriceListBoxData::kFirstField)), "Price code");
    EXPECT_EQ(Narrow(model->GetColumnTitle(PriceListBoxData::kFirstField + 1)), "Price field 2");

    struct Case {
        int32_t column;
        char letter; // 0: no drag
    };
    const std::vector<Case> cases = {
        {PriceListBoxData::kRetailPrice, 'A'},    {PriceListBoxData::kFirstField, 'K'},
        {PriceListBoxData::kFirstField + 2, 'M'}, {PriceListBoxData::kFirstField + 10, '0'},
        {PriceListBoxData::kFirstField + 11, 0}, // beyond the type's eleven price fields
        {PriceListBoxData::kNumber, 0},           {PriceListBoxData::kArticleName, 0},
    };
    for (const Case &c : cases) {
        PlhMessage message(8);
        EXPECT_EQ(model->FillPlaceholderMessage(0, model->GetColumnPosition(c.column), message), c.letter != 0)
            << "column " << c.column;
        if (c.letter == 0)
            continue;
        EXPECT_EQ(message.m_code, int64_t(MakePlhFieldId('4', c.letter, 0))) << "column " << c.column;
        EXPECT_NE(message.m_code, 0);
        EXPECT_EQ(message.m_value2, kBench);
        EXPECT_EQ(message.m_value3, kVariant);
        EXPECT_EQ(message.m_short1, 1) << "the first row is price 1";
    }
}

} // namespace price_list_box_data_test
