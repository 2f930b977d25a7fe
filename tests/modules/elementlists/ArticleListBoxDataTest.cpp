// The article list model over the context shop's elements: one row per article whatever the
// number of elements holding it, the typed order of its columns, its cells with and without the
// right to see the article type, and the placeholders its cells give to a drag.
#include "app/contracts/IModChangeNotification.h"
#include "app/core/ModChangeNotification.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/PlhMessage.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "app/contracts/LanguageContext.h"
#include "datamodel/artData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/objects/plhData.h"
#include "modules/elementlists/ArticleListBoxData.h"
#include "modules/elementlists/ListFieldOrder.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/ChangeNotificationModuleDouble.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/TestText.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxNotify.h"
#include "ix/utils/IxDocUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace article_list_box_data_test {

using namespace elementliststest;
using testsupport::Narrow;

int32_t Sign(int32_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

TEST(ListFieldOrderTest, EachFieldKindComparesThreeWay) {
    struct Case {
        int32_t kind;
        const char16_t *a;
        const char16_t *b;
        int32_t order;
    };
    const std::vector<Case> cases = {
        // Digits only, by value: A10 after B9.
        {2, u"A10", u"B9", 1},
        {6, u"No. 007", u"7", 0},
        {2, u"", u"0", 0},
        // Past 64 bits the difference of two atol values would have flipped the sign.
        {2, u"99999999999999999999", u"1", 1},
        {2, u"4294967296", u"1", 1},
        {2, u"1", u"4294967297", -1},
        // Decimals with a point whatever the locale; what is no number is 0.
        {3, u"2.5", u"10", -1},
        {3, u" +3.25", u"3.2", 1},
        {3, u"1,5", u"1", 0},
        {3, u"abc", u"0", 0},
        {3, u"-1", u"", -1},
        // Dates.
        {4, u"01.02.2026", u"15.01.2026", 1},
        {5, u"15.01.2026", u"15.01.2026", 0},
        // Any other kind as texts.
        {1, u"Apple", u"Pear", -1},
        {0, u"B9", u"A10", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Sign(CompareFieldTextsByKind(c.kind, ZTWString(c.a), ZTWString(c.b))), c.order)
            << "kind " << c.kind << ": " << Narrow(ZTWString(c.a)) << " vs " << Narrow(ZTWString(c.b));
    const ZTString digits = KeepDigits(ZTWString(u"No. 1.2-3a"));
    EXPECT_EQ(std::string(digits.GetText(), digits.GetLength()), "123");
}

class ArticleListBoxDataTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        model = std::make_unique<ArticleListBoxData>(*app);
        ASSERT_EQ(model->DefineColumns(), 0);
        model->SetListControl(&control);
    }
    void TearDown() override {
        model.reset();
        ElementListsDemoSession::TearDown();
    }

    std::vector<int32_t> Rows() const {
        std::vector<int32_t> rows;
        for (int32_t i = 0; i < model->GetRowCount(); ++i)
            rows.push_back(model->GetRowArticle(model->GetRowKey(i)).artkeyi);
        return rows;
    }
    std::string Cell(int32_t column, int32_t article) {
        for (int32_t i = 0; i < model->GetRowCount(); ++i)
            if (model->GetRowArticle(model->GetRowKey(i)).artkeyi == article)
                return Narrow(model->GetCellText(column, model->GetRowKey(i)));
        return "(no row)";
    }
    int32_t RowOf(int32_t article) const {
        for (int32_t i = 0; i < model->GetRowCount(); ++i)
            if (model->GetRowArticle(model->GetRowKey(i)).artkeyi == article)
                return i;
        return -1;
    }
    void SortBy(int32_t column, int32_t descending) {
        model->SetSortColumn(model->GetColumnPosition(column));
        model->m_sortDescending = descending;
    }

    listtest::RecordingListControl control;
    std::unique_ptr<ArticleListBoxData> model;
};

TEST_F(ArticleListBoxDataTest, AnArticleOfTwoElementsIsOneRowWithTheSmallerPositionAndBothNames) {
    SortBy(ArticleListBoxData::kName, 0);
    ASSERT_EQ(model->SetElements(Elements({kChairCorner, kTerrace})), 0) << log.All();
    EXPECT_TRUE(model->IsLoaded());
    EXPECT_EQ(Rows(), (std::vector<int32_t>{kBench, kGardenChair, kSecret, kTable}));

    const ArtListEntry *chair = model->FindEntry(kGardenChair);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->position, 3) << "the terrace's 3 before the chair corner's 5";
    EXPECT_EQ(chair->element.prokeyi, kTerrace);
    EXPECT_EQ(chair->order, 2) << "the terrace's assignment numbers the chair 2";
    EXPECT_EQ(Narrow(chair->elements), "5, Chair corner, 3, Terrace") << "in the order the elements are listed";
    EXPECT_EQ(Cell(ArticleListBoxData::kElements, kGardenChair), "5, Chair corner, 3, Terrace");

    // The rows carry the front document's catalogue variant; the first row is selected.
    EXPECT_EQ(model->GetRowArticle(0).artkavkeyi, kVariant);
    EXPECT_EQ(model->GetCurrentArticle().artkeyi, kBench);
    EXPECT_EQ(model->CanMoveRows(), 0) << "two elements are listed";

    // Descending reverses; the selection stays on its article.
    SortBy(ArticleListBoxData::kName, 1);
    model->Resort();
    EXPECT_EQ(Rows(), (std::vector<int32_t>{kTable, kSecret, kGardenChair, kBench}));
    EXPECT_EQ(model->GetCurrentArticle().artkeyi, kBench);

    // A missing element stops the build, which is then not loaded.
    EXPECT_EQ(model->SetElements(Elements({kTerrace, 15299999})), 0xE0051);
    EXPECT_FALSE(model->IsLoaded());
}

TEST_F(ArticleListBoxDataTest, ColumnsCompareByTheirKindAndTiesGoByPositionThenOrder) {
    ASSERT_EQ(model->SetElements(Elements({kChairCorner, kTerrace})), 0) << log.All();
    struct Case {
        int32_t column;
        int32_t a;
        int32_t b;
        int32_t order;
    };
    const std::vector<Case> cases = {
        {ArticleListBoxData::kFirstField, kBench, kTable, 1},        // "A10" after "B9": digits only
        {ArticleListBoxData::kFirstField + 1, kBench, kTable, -1},   // 2.5 before 10 as decimals
        {ArticleListBoxData::kFirstField, kBench, kGardenChair, -1}, // no type: the tie-break, order 1 before 2
        {ArticleListBoxData::kFirstField + 5, kTable, kBench, 1},    // beyond both types' fields: position 5 after 3
        {ArticleListBoxData::kOrder, kBench, kGardenChair, -1},      // 1 before 2
        {ArticleListBoxData::kArticleNumber, kTable, kBench, 1},     // "TA-3" after "BE-7"
        {ArticleListBoxData::kOrderPrefix, kBench, kGardenChair, 1}, // "ab " after ""
        {ArticleListBoxData::kElements, kTable, kSecret, -1},        // same position, order 2 before 3
        {ArticleListBoxData::kInfo, kSecret, kTable, -1},            // "hidden" before "round"
    };
    for (const Case &c : cases) {
        const ArtListSelector selector(factory, c.column);
        const ArtListEntry *a = model->FindEntry(c.a);
        const ArtListEntry *b = model->FindEntry(c.b);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(Sign(selector.Compare(a, b)), c.order) << "column " << c.column << ": " << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(selector.Compare(b, a)), -c.order) << "column " << c.column << " the other way";
    }
}

TEST_F(ArticleListBoxDataTest, CellsNeedTheFrontDocumentAndARefusedTypeShowsADashButForNameTypeAndDepartment) {
    SortBy(ArticleListBoxData::kName, 0);
    ASSERT_EQ(model->SetElements(Elements({kChairCorner, kTerrace})), 0) << log.All();
    EXPECT_EQ(Cell(ArticleListBoxData::kName, kBench), "Bench");
    EXPECT_EQ(Cell(ArticleListBoxData::kArticleNumber, kBench), "BE-7");
    EXPECT_EQ(Cell(ArticleListBoxData::kOrderNumber, kBench), "B-700");
    EXPECT_EQ(Cell(ArticleListBoxData::kOrder, kBench), "1");
    EXPECT_EQ(Cell(ArticleListBoxData::kOrderPrefix, kBench), "ab ");
    EXPECT_EQ(Cell(ArticleListBoxData::kOrderPostfix, kBench), " cd");
    EXPECT_EQ(Cell(ArticleListBoxData::kFirstField, kBench), "A10");
    EXPECT_EQ(Cell(ArticleListBoxData::kInfo, kTable), "round");

    // The editor may not see the reserved type.
    for (int32_t column :
         {ArticleListBoxData::kOrder, ArticleListBoxData::kArticleNumber, ArticleListBoxData::kOrderNumber,
          ArticleListBoxData::kInfo, ArticleListBoxData::kElements, ArticleListBoxData::kFirstField})
        EXPECT_EQ(Cell(column, kSecret), "-") << "column " << column;
    EXPECT_EQ(Cell(ArticleListBoxData::kName, kSecret), "Parasol");
    EXPECT_EQ(Cell(ArticleListBoxData::kType, kSecret), "Reserved");

    WithoutFrontDocument();
    EXPECT_EQ(Cell(ArticleListBoxData::kName, kBench), "");
    EXPECT_EQ(Cell(ArticleListBoxData::kOrder, kSecret), "");
}

// The change-notification module as the list meets it: it notes what it is asked and answers
// with the row's dependents or without them.
class ChangeTexts : public ModVeskLayoutBase, public testsupport::ChangeNotificationModuleDouble {
public:
    ChangeTexts() : ModVeskLayoutBase(ModChangeNotification::kModuleId) {}
    int32_t GetChangeText(int32_t kind, const ZTObject &key, int32_t withDependents, ZTWString &text) override {
        const auto *article = dynamic_cast<const artKeyObj *>(&key);
        asked.push_back({kind, withDependents, article ? article->artkeyi : 0});
        text += withDependents ? u"Price del." : u"-";
        return 0;
    }
    struct Asked {
        int32_t kind, withDependents, article;
        bool operator==(const Asked &) const = default;
    };
    std::vector<Asked> asked;
};

// The article list's change columns read the additions and deletions (kind 5) and the changes
// (kind 6) of the row's article with its prices and attributes, as the element list does.
TEST_F(ArticleListBoxDataTest, TheChangeColumnsAskForTheArticlesChangesWithItsPricesAndAttributes) {
    SortBy(ArticleListBoxData::kName, 0);
    ASSERT_EQ(model->SetElements(Elements({kTerrace})), 0) << log.All();
    EXPECT_EQ(Cell(ArticleListBoxData::kAddDel, kBench), "") << "without the module";
    IxModuleManager modules;
    SessionModules session(modules);
    auto *changes = new ChangeTexts; // the manager owns it
    EXPECT_EQ(Cell(ArticleListBoxData::kAddDel, kBench), "Price del.");
    EXPECT_EQ(Cell(ArticleListBoxData::kChanges, kBench), "Price del.");
    using Asked = ChangeTexts::Asked;
    EXPECT_EQ(changes->asked, (std::vector<Asked>{{5, 1, kBench}, {6, 1, kBench}}));
}

TEST_F(ArticleListBoxDataTest, FieldCaptionsFollowACommonTypeAndPlaceholdersFollowTheColumn) {
    // The chair corner's rows are of three types: numbered captions.
    ASSERT_EQ(model->SetElements(Elements({kChairCorner})), 0) << log.All();
    EXPECT_EQ(Narrow(model->GetColumnTitle(ArticleListBoxData::kFirstField)), "Article field 1");
    EXPECT_EQ(Narrow(model->GetColumnTitle(ArticleListBoxData::kLastField)), "Article field 10");
    // One furniture article: its type's labels where it has them, the titles elsewhere.
    ASSERT_EQ(model->SetFieldCaptions(artKeyObj(kBench, kVariant)), 0);
    EXPECT_EQ(Narrow(model->GetColumnTitle(ArticleListBoxData::kFirstField)), "Sort code");
    EXPECT_EQ(Narrow(model->GetColumnTitle(ArticleListBoxData::kFirstField + 1)), "Weight");
    EXPECT_EQ(Narrow(model->GetColumnTitle(ArticleListBoxData::kFirstField + 2)), "Article field 3");

    // One element sorted by Order: rows may move.
    SortBy(ArticleListBoxData::kOrder, 0);
    ASSERT_EQ(model->SetElements(Elements({kTerrace})), 0) << log.All();
    EXPECT_EQ(model->CanMoveRows(), 1);
    const int32_t bench = RowOf(kBench);
    ASSERT_GE(bench, 0);
    struct Case {
        int32_t column;
        int32_t result;
        char letter; // 0: the message's id is 0
    };
    const std::vector<Case> cases = {
        {ArticleListBoxData::kOrder, 1, 'D'},
        {ArticleListBoxData::kName, 1, 'C'},
        {ArticleListBoxData::kArticleNumber, 1, 'A'},
        {ArticleListBoxData::kOrderNumber, 1, 'B'},
        {ArticleListBoxData::kFirstField, 1, 'K'},
        {ArticleListBoxData::kFirstField + 1, 0, 0}, // the weight's definition keeps it out
        {ArticleListBoxData::kFirstField + 2, 1, 'M'},
        {ArticleListBoxData::kModified, 0, 0},
        {ArticleListBoxData::kElements, 1, 0}, // a letter kind 3 does not take
    };
    for (const Case &c : cases) {
        PlhMessage message(8);
        const int32_t position = model->GetColumnPosition(c.column);
        ASSERT_GE(position, 0) << c.column;
        EXPECT_EQ(model->FillPlaceholderMessage(bench, position, message), c.result != 0) << "column " << c.column;
        if (c.result == 0)
            continue;
        EXPECT_EQ(message.m_code, c.letter ? int64_t(MakePlhFieldId('3', c.letter, 0)) : 0) << "column " << c.column;
        EXPECT_EQ(message.m_value2, kBench);
        EXPECT_EQ(message.m_value3, kVariant);
    }

    // The project type names columns per language (German here); a column it leaves unnamed,
    // and every column in a language without names, shows its own caption ("#" and its code).
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
        "(2, 15200001, 900, 'artanrc', 'Art.-Nr.', '', ''), (2, 15200001, 900, 'artbezc', 'Benennung', '', ''), "
        "(2, 15200001, 900, 'artbnrc', 'Best.-Nr.', '', '')");
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    const std::vector<int32_t> named = {ArticleListBoxData::kArticleNumber, ArticleListBoxData::kName,
                                        ArticleListBoxData::kOrderNumber, ArticleListBoxData::kInfo};
    const auto captions = [&]() {
        std::vector<std::string> out;
        for (int32_t column : named) {
            const int32_t id = model->GetColumnTitleId(column);
            out.push_back(id == -1 ? Narrow(model->GetColumnTitle(column)) : "#" + std::to_string(id & 0xFFFF));
        }
        return out;
    };
    const std::vector<std::string> own = captions();
    EXPECT_EQ(own, (std::vector<std::string>{"#1136", "#1135", "#1137", "#36"}));
    const struct {
        int32_t language;
        std::vector<std::string> shown;
    } languages[] = {{2, {"Art.-Nr.", "Benennung", "Best.-Nr.", own[3]}},
                     {3, own},
                     {2, {"Art.-Nr.", "Benennung", "Best.-Nr.", own[3]}},
                     {4, own}};
    for (const auto &l : languages) {
        SCOPED_TRACE(l.language);
        LanguageContext context;
        context.m_catalogType.ktykeyi = 15200001;
        context.m_contentLanguage.lankeyi = l.language;
        model->SetLanguageContext(context);
        EXPECT_EQ(captions(), l.shown);
    }
}

} // namespace article_list_box_data_test

namespace article_list_box_data_test {

// The terrace's garden chair dragged above its bench: the element's articles are renumbered in
// the database at once, the list shows the new order with the chair selected.
TEST_F(ArticleListBoxDataTest, MovedRowsRenumberTheElementsArticles) {
    const std::string stored = "SELECT group_concat(aezartkeyi, ' ') FROM (SELECT aezartkeyi FROM aez WHERE "
                               "aezprokeyi = 15200210 AND aezkavkeyi = 15200003 ORDER BY aeznums)";
    SortBy(ArticleListBoxData::kOrder, 0);
    ASSERT_EQ(model->SetElements(Elements({kTerrace})), 0) << log.All();
    ASSERT_EQ(Rows(), (std::vector<int32_t>{kBench, kGardenChair}));
    ASSERT_EQ(Text(stored), "15200110 15200100");
    ZTKeyArr chair;
    ASSERT_EQ(chair.Add(RowOf(kGardenChair)), 0);
    ASSERT_EQ(model->MoveRows(0, chair), 0) << log.All();
    EXPECT_EQ(Rows(), (std::vector<int32_t>{kGardenChair, kBench}));
    EXPECT_EQ(Text(stored), "15200100 15200110");
    ZTObjArr selected;
    ASSERT_TRUE(model->GetSelectedArticles(selected, nullptr));
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(static_cast<const artKeyObj &>(*selected.GetAt(0)).artkeyi, kGardenChair);

    // Back below the bench, the target past the last row.
    ZTKeyArr first;
    ASSERT_EQ(first.Add(0), 0);
    ASSERT_EQ(model->MoveRows(2, first), 0);
    EXPECT_EQ(Rows(), (std::vector<int32_t>{kBench, kGardenChair}));
    EXPECT_EQ(Text(stored), "15200110 15200100");

    // A front document without a database document is marked modified too.
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    WithoutFrontDocument();
    IxDocUtils::SetModified(front, 0);
    ASSERT_EQ(model->MoveRows(0, chair), 0) << log.All();
    EXPECT_EQ(IxDocUtils::IsModified(front), 1);
    ASSERT_EQ(model->MoveRows(2, first), 0);
    ChairCornerInFront();

    // While the articles are sorted at every document open, only the loaded element takes the
    // new order: the list follows it, the database keeps its numbers.
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', "
        "'SortArticlesOnDocumentOpen', 'Y')");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    ASSERT_EQ(CentralConfig(factory).GetSortArticlesOnDocumentOpen(), 1);
    ASSERT_EQ(model->MoveRows(0, chair), 0) << log.All();
    EXPECT_EQ(Rows(), (std::vector<int32_t>{kGardenChair, kBench}));
    EXPECT_EQ(Text(stored), "15200110 15200100");
}

} // namespace article_list_box_data_test

namespace article_list_box_data_test {

// The fields module as the row moves reach it: the progress display each update was given.
class ProgressFields : public IxModule, public testsupport::FieldModuleDouble {
public:
    ProgressFields() : IxModule(1011) {}
    int32_t UpdateAllFields(const IxUIDRef &, Document &, DocTemplate *, int32_t, int32_t, ZTNotify *given) override {
        progress.push_back(given);
        return 0;
    }
    std::vector<ZTNotify *> progress;
};

// The placeholders of the front database document follow moved rows on the application's
// progress display.
TEST_F(ArticleListBoxDataTest, MovedRowsUpdateThePlaceholdersWithTheProgressDisplay) {
    IxModuleManager modules;
    SessionModules session(modules);
    // The module registers itself with the manager, which deletes it.
    auto *fields = new ProgressFields;
    app->SetProgressNotifier(new IxNotify);
    SortBy(ArticleListBoxData::kOrder, 0);
    ASSERT_EQ(model->SetElements(Elements({kTerrace})), 0) << log.All();
    ZTKeyArr chair;
    ASSERT_EQ(chair.Add(RowOf(kGardenChair)), 0);
    ASSERT_EQ(model->MoveRows(0, chair), 0) << log.All();
    ASSERT_NE(app->GetProgressNotifier(), nullptr);
    EXPECT_EQ(fields->progress, (std::vector<ZTNotify *>{app->GetProgressNotifier()}));
}

} // namespace article_list_box_data_test
