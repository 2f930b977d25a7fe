// The layout product data source on the product tables of the demo database (C3, C4): the
// elements come into the managers' caches as an element document loads them, then the data
// source reads them into records; the stored matrices make logical tables of them.
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/tbmData.h"
#include "managers/impl/ITableMatrixMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "tables/builder/TMRow3.h"
#include "tables/builder/TREle3.h"
#include "tables/builder/TableBuilder3.h"
#include "tables/builder/_TMRowArr3.h"
#include "tables/data/LayProTableData.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/data/TableErrors.h"
#include "tables/data/_PTBColInfo3.h"
#include "tables/data/_TabProData3.h"
#include "tables/matrix/LineId.h"
#include "tables/matrix/TableMatrix3.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/tables/data/FixtureProData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace LayProTableDataTest {

constexpr int32_t kBase = 16500011, kRegion = 16500031, kCatalogType = 16500001, kTemplate = 16500050;
constexpr int32_t kDinnerSet = 16500101, kTeaSet = 16500102, kCup = 16500111, kSaucer = 16500112;
constexpr int32_t kKnife = 16500201, kFork = 16500202, kSpoon = 16500203;
constexpr int32_t kCutlery = 16500042, kSize = 16500061, kShare = 16500062;
constexpr int32_t kPriceMatrix = 16500081, kSetMatrix = 16500082;

std::string U8(const ZTWString &text) {
    return demosession::S(text);
}

// The position number request as the loader makes it.
ZTWString RecordedPositionNumber(int32_t number, int32_t type, int32_t capitals, int32_t reserved) {
    return demosession::W(("n" + std::to_string(number) + "t" + std::to_string(type) + "c" + std::to_string(capitals) +
                           "r" + std::to_string(reserved))
                              .c_str());
}

// The texts of the application's resources as the fixture names them.
class DemoProData : public LayProTableData {
public:
    using LayProTableData::LayProTableData;
    int32_t GetText(int32_t textId, ZTWString &text) override { return texts.GetText(textId, text); }
    fixturepro::FixtureProData texts;
};

class LayProTableDataTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        data = std::make_unique<DemoProData>(factory);
    }
    void TearDown() override {
        data.reset();
        EditorSession::TearDown();
    }

    // The element document of the element under the template, as the layout opens it.
    int32_t Open(int32_t element) {
        Document *document = nullptr;
        return DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(element, kBase), nullptr,
                                                        &document, 2, 63);
    }
    int32_t Load(int32_t element) { return data->Load(proKeyObj(element, kBase), vgbKeyObj(kTemplate)); }

    // The records' values of a field, in key order.
    std::vector<std::string> Column(int32_t fieldId, bool bare = true) {
        std::vector<std::string> out;
        for (int32_t key = 1; key <= data->GetRecordCount(); ++key)
            out.push_back(U8(data->GetValueText(key, fieldId, bare)));
        return out;
    }
    // The field id of a catalogue entry by its name; 0 when none.
    int32_t FieldNamed(const std::string &name) {
        LBArray2 names;
        EXPECT_EQ(data->GetFieldList(names), 0);
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (U8(*names.GetTextAt(i)) == name)
                return names.GetKeyAt(i);
        return 0;
    }
    // A matrix of the catalogue type through the table matrix manager the login made.
    void ReadStoredMatrix(int32_t key, TableMatrix3 &matrix) {
        ZTUnknown *made = factory->GetManager(ITableMatrixMgr::kInterfaceId);
        ASSERT_NE(made, nullptr);
        made->Release(); // the registry keeps it
        auto *matrices = static_cast<ITableMatrixMgr *>(made);
        ASSERT_EQ(matrices->LoadProjectType(ktyKeyObj(kCatalogType)), 0) << log.All();
        ASSERT_EQ(matrices->GetMatrix(tbmKeyObj(key), matrix), 0) << log.All();
    }

    testsupport::ScopedSlot<PositionNumberTextMaker> positions{PositionNumberTextSlot, RecordedPositionNumber};
    std::unique_ptr<DemoProData> data;
};

// Each row's cells as value texts, or as mark texts.
std::vector<std::vector<std::string>> Texts(const _TMRowArr3 &table, bool marks = false) {
    std::vector<std::vector<std::string>> out;
    for (int32_t r = 0; r < table.GetCount(); ++r) {
        std::vector<std::string> row;
        for (int32_t c = 0; c < table.GetRow(r)->GetCellCount(); ++c) {
            const TREle3 &cell = *table.GetRow(r)->GetCell(c);
            row.push_back(U8(marks ? cell.GetMarkText() : cell.GetValueText()));
        }
        out.push_back(row);
    }
    return out;
}

std::vector<int32_t> Kinds(const _TMRowArr3 &table) {
    std::vector<int32_t> out;
    for (int32_t r = 0; r < table.GetCount(); ++r)
        out.push_back(table.GetRow(r)->Kind);
    return out;
}

TEST_F(LayProTableDataTest, LoadsThePlainElementOneRecordPerArticleAndPrice) {
    ASSERT_EQ(Open(kDinnerSet), 0) << log.All();
    ASSERT_EQ(Load(kDinnerSet), 0) << log.All();
    EXPECT_EQ(data->ktykeyi, kCatalogType);
    EXPECT_EQ(data->kvtkeyi, kRegion);
    EXPECT_EQ(data->ElementKey.prokeyi, kDinnerSet);
    ASSERT_EQ(data->GetRecordCount(), 6);
    EXPECT_EQ(Column(ProTableData3::ArticleName),
              (std::vector<std::string>{"Knife", "Knife", "Fork", "Fork", "Spoon", "Spoon"}));
    EXPECT_EQ(Column(ProTableData3::PriceNumber), (std::vector<std::string>{"1", "2", "1", "2", "1", "2"}));
    // Hundredths with the separator; a short price padded with zeros.
    EXPECT_EQ(Column(ProTableData3::RetailPrice),
              (std::vector<std::string>{"12,99", "14,99", "0,05", "12,99", "8,99", "8,99"}));
    // The reference's prefix and suffix around the order number.
    EXPECT_EQ(Column(ProTableData3::OrderNumber),
              (std::vector<std::string>{"DS-1001/a", "DS-1001/a", "1002", "1002", "1003", "1003"}));
    // The fork's second price is the element's flash price.
    EXPECT_EQ(Column(ProTableData3::FlashPrice)[0], "12,99");
    EXPECT_EQ(Column(ProTableData3::ElementName)[5], "Dinner set");
    // Number, type and capitals from the element and the central configuration.
    EXPECT_EQ(Column(ProTableData3::PositionNumber)[0], "n28t1c1r0");
    // Attribute values of the articles that have them; the spoon has no article type.
    ASSERT_EQ(FieldNamed("Size"), ProTableData3::Attribute + kSize);
    ASSERT_EQ(FieldNamed("Share"), ProTableData3::Attribute + kShare);
    EXPECT_EQ(Column(ProTableData3::Attribute + kSize),
              (std::vector<std::string>{"Size 9", "Size 9", "Size 10", "Size 10", "", ""}));
    EXPECT_EQ(Column(ProTableData3::Attribute + kShare),
              (std::vector<std::string>{"1/2", "1/2", "3/4", "3/4", "", ""}));
    // Price groups by amount: the spoon's equal prices make one group.
    std::vector<int32_t> groups;
    for (int32_t key = 1; key <= 6; ++key)
        groups.push_back(data->GetRecord(key)->PriceGroup);
    EXPECT_EQ(groups, (std::vector<int32_t>{0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(data->GetRecord(1)->ArticleKey, kKnife);
    EXPECT_EQ(data->GetRecord(5)->ArticleKey, kSpoon);
    EXPECT_EQ(data->GetRecord(6)->ArticleIndex, 2);
    EXPECT_EQ(data->HasArticles, 1);
    EXPECT_EQ(data->HasPrices, 1);
    EXPECT_EQ(data->SeveralPrices, 1);
    EXPECT_EQ(data->GroupElement, 0);
    // User fields by their types' definitions: the element's, cutlery's own article field and
    // the price field cutlery takes from its parent type.
    ASSERT_EQ(FieldNamed("Pattern"), 3);
    ASSERT_EQ(FieldNamed("Steel"), 204);
    ASSERT_EQ(FieldNamed("Packing"), 302);
    EXPECT_EQ(Column(3)[4], "Willow");
    EXPECT_EQ(Column(204), (std::vector<std::string>{"Inox", "Inox", "", "", "", ""}));
    EXPECT_EQ(Column(302), (std::vector<std::string>{"gift box", "", "", "bag", "", ""}));
    // The packings the other articles have and this one lacks; empty ones are no packing.
    EXPECT_EQ(U8(data->GetFieldName(ProTableData3::MissingValues)), "missing (Packing)");
    EXPECT_EQ(Column(ProTableData3::MissingValues),
              (std::vector<std::string>{"bag", "bag", "gift box", "gift box", "gift box, bag", "gift box, bag"}));
    // The article type's attribute types, its parent's first.
    ZTKeyArr types;
    ASSERT_EQ(data->GetAttributeTypeKeys(kCutlery, types), 0);
    ASSERT_EQ(types.GetCount(), 2);
    EXPECT_EQ(types.GetAt(0), kSize);
    EXPECT_EQ(types.GetAt(1), kShare);
    EXPECT_EQ(data->GetAttributeTypeKeys(kKnife, types), 0);
    EXPECT_EQ(types.GetCount(), 0);
}

TEST_F(LayProTableDataTest, PlaceholderTemplatesOfTheVariantTypeOrOfVariantTypeZero) {
    ASSERT_EQ(Open(kDinnerSet), 0) << log.All();
    ASSERT_EQ(Load(kDinnerSet), 0) << log.All();
    // Element name: the variant type's own row.
    EXPECT_EQ(U8(data->GetPrefixText(ProTableData3::ElementName)), "#");
    // Article name and price: only rows of variant type 0.
    EXPECT_EQ(U8(data->GetPrefixText(ProTableData3::ArticleName)), "<");
    EXPECT_EQ(U8(data->GetSuffixText(ProTableData3::ArticleName)), ">");
    EXPECT_EQ(U8(data->GetSeparatorText(ProTableData3::ArticleName)), " / ");
    EXPECT_EQ(U8(data->GetSeparatorText(ProTableData3::RetailPrice)), ", ");
    EXPECT_EQ(U8(data->GetValueText(2, ProTableData3::RetailPrice, false)), "EUR 14,99 net");
    EXPECT_EQ(U8(data->GetValueText(2, ProTableData3::RetailPrice, true)), "14,99");
    // No row at all: no texts, the default separator.
    EXPECT_EQ(U8(data->GetPrefixText(ProTableData3::ArticleNumber)), "");
    EXPECT_EQ(U8(data->GetSeparatorText(ProTableData3::ArticleNumber)), ", ");
}

TEST_F(LayProTableDataTest, LoadsTheGroupElementOneRecordPerSubElement) {
    ASSERT_EQ(Open(kTeaSet), 0) << log.All();
    ASSERT_EQ(Load(kTeaSet), 0) << log.All();
    EXPECT_EQ(data->GroupElement, 1);
    EXPECT_EQ(data->SeveralPrices, 0);
    EXPECT_EQ(Column(ProTableData3::ElementName), (std::vector<std::string>{"Cup", "Saucer", "Pot"}));
    EXPECT_EQ(Column(ProTableData3::RetailPrice), (std::vector<std::string>{"4,50", "2,50", "19,50"}));
    EXPECT_EQ(Column(ProTableData3::PositionNumber), (std::vector<std::string>{"n1t0c1r0", "n2t0c1r0", "n0t0c1r0"}));
    std::vector<int32_t> subs;
    for (int32_t key = 1; key <= data->GetRecordCount(); ++key)
        subs.push_back(data->GetRecord(key)->SubElement);
    EXPECT_EQ(subs, (std::vector<int32_t>{0, 1, 2}));
}

// Database rows changed before the element document opens, and what the load makes of them.
struct Change {
    const char *what;
    std::string sql;
    int32_t element;
    int32_t rc;
    std::vector<int32_t> subElements; // of the records, in key order
};

TEST_F(LayProTableDataTest, ElementsTheLoadRefusesOrReadsInPart) {
    const std::string cup = std::to_string(kCup), saucer = std::to_string(kSaucer);
    const std::vector<Change> changes = {
        // The element manager lists only the sub-elements it holds.
        {"a sub-element without its row", "DELETE FROM pro WHERE prokeyi = " + saucer, kTeaSet, 0, {0, 1}},
        {"sub-elements with and without articles",
         "DELETE FROM aez WHERE aezprokeyi = " + saucer,
         kTeaSet,
         TableErr::NODATA,
         {}},
        {"the first sub-element without articles",
         "DELETE FROM aez WHERE aezprokeyi = " + cup,
         kTeaSet,
         TableErr::NODATA,
         {}},
        {"articles with and without prices",
         "DELETE FROM prs WHERE prsartkeyi = " + std::to_string(kSpoon),
         kDinnerSet,
         TableErr::NODATA,
         {}},
        // The reference assigns the price numbers 2 and 7; the knife has no price 7.
        {"price numbers of the reference",
         "INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (" + std::to_string(kDinnerSet) +
             ", " + std::to_string(kBase) + ", " + std::to_string(kKnife) + ", 2), (" + std::to_string(kDinnerSet) +
             ", " + std::to_string(kBase) + ", " + std::to_string(kKnife) + ", 7)",
         kDinnerSet,
         0,
         {0, 0, 0, 0, 0}},
        {"an element of kind 2",
         "UPDATE pro SET protyps = 2 WHERE prokeyi = " + std::to_string(kDinnerSet),
         kDinnerSet,
         TableErr::NODATA,
         {}},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        Sql(change.sql);
        ASSERT_EQ(Open(change.element), 0) << log.All();
        ASSERT_EQ(Load(change.element), change.rc);
        std::vector<int32_t> subs;
        for (int32_t key = 1; key <= data->GetRecordCount(); ++key)
            subs.push_back(data->GetRecord(key)->SubElement);
        EXPECT_EQ(subs, change.subElements);
        // A failed load leaves no element, so the next request loads again.
        EXPECT_EQ(data->ElementKey.prokeyi, change.rc ? 0 : change.element);
    }
}

TEST_F(LayProTableDataTest, AnElementThatIsNotHeldGivesTheLoadersCodeAndNoTable) {
    EXPECT_EQ(data->Load(proKeyObj(0, kBase), vgbKeyObj(kTemplate)), TableErr::NODATA);
    EXPECT_EQ(data->Load(proKeyObj(kDinnerSet, kBase), vgbKeyObj(0)), TableErr::NODATA);
    EXPECT_EQ(data->ElementKey.prokeyi, 0);
    // Without its catalogue variant the keys stay, the records are gone.
    EXPECT_EQ(Load(kDinnerSet), TableErr::NODATA);
    EXPECT_EQ(data->ElementKey.prokeyi, kDinnerSet);
    EXPECT_EQ(data->TemplateKey.vgbkeyi, kTemplate);
    EXPECT_EQ(data->GetRecordCount(), 0);
    // With the catalogue held but not the element: the element key goes.
    ASSERT_EQ(Open(kTeaSet), 0) << log.All();
    EXPECT_EQ(Load(kDinnerSet), TableErr::NODATA);
    EXPECT_EQ(data->ElementKey.prokeyi, 0);
    EXPECT_EQ(data->TemplateKey.vgbkeyi, kTemplate);
    TableMatrix3 matrix;
    ReadStoredMatrix(kSetMatrix, matrix);
    TableBuilder3 builder;
    EXPECT_EQ(builder.SetData(data.get()), TableErr::NODATA);
    EXPECT_EQ(builder.GetRowCount(), 0);
}

TEST_F(LayProTableDataTest, StoredMatricesMakeTheLogicalTablesOfTheElements) {
    ASSERT_EQ(Open(kDinnerSet), 0) << log.All();
    ASSERT_EQ(Open(kTeaSet), 0) << log.All();
    ASSERT_EQ(Load(kDinnerSet), 0) << log.All();
    // Price numbers across, articles down by name, the retail price in the body.
    TableMatrix3 prices;
    ReadStoredMatrix(kPriceMatrix, prices);
    ASSERT_EQ(prices.GetCriterionCount(), 2);
    TableBuilder3 builder;
    ASSERT_EQ(builder.SetData(data.get()), 0);
    ASSERT_EQ(builder.ApplyMatrix(prices, true, true), 0);
    _TMRowArr3 *rows = nullptr;
    ASSERT_EQ(builder.BuildRows(rows), 0);
    std::unique_ptr<_TMRowArr3> table(rows);
    EXPECT_EQ(Texts(*table), (std::vector<std::vector<std::string>>{{"<Fork>", "EUR 0,05 net", "EUR 12,99 net"},
                                                                    {"<Knife>", "EUR 12,99 net", "EUR 14,99 net"},
                                                                    {"<Spoon>", "EUR 8,99 net", "EUR 8,99 net"}}));
    EXPECT_EQ(table->LeftColumnCount, 1);
    const TMRow3 &knife = *table->GetRow(1);
    EXPECT_EQ(knife.FirstLineId, MakeLineId(1, 1, 1));
    EXPECT_EQ(knife.GetCell(0)->LineId, MakeLineId(1, 1, 1));
    EXPECT_EQ(knife.GetCell(2)->BodyCell, 1);
    // The choice lists offer the fields of the loaded element under their database names.
    auto entries = [](const LBArray2 &list) {
        std::map<int32_t, std::string> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out[list.GetKeyAt(i)] = U8(*list.GetTextAt(i));
        return out;
    };
    LBArray2 choices;
    ASSERT_EQ(builder.GetBodyFieldChoices(choices), 0);
    std::map<int32_t, std::string> body = entries(choices);
    EXPECT_EQ(body[ProTableData3::RetailPrice], "Retail price");
    EXPECT_EQ(body[ProTableData3::Attribute + kSize], "Size");
    EXPECT_EQ(body[302], "Packing");
    EXPECT_EQ(body.count(ProTableData3::PriceNumber), 0u);
    ASSERT_EQ(builder.GetGroupFieldChoices(0, choices), 0);
    std::map<int32_t, std::string> group = entries(choices);
    EXPECT_EQ(group[ProTableData3::PriceNumber], "Price number");
    EXPECT_EQ(group[ProTableData3::Attribute + kShare], "Share");
    // The marks lead back to the fields and name the records' article and price.
    PlhMarkArr marks;
    ASSERT_EQ(knife.GetCell(2)->GetMarks(marks), 0);
    ASSERT_EQ(marks.GetCount(), 1);
    EXPECT_EQ(data->GetFieldIdOfMark(marks[0]), ProTableData3::RetailPrice);
    EXPECT_EQ(marks[0].artkeyi, kKnife);
    ASSERT_EQ(knife.GetCell(0)->GetMarks(marks), 0);
    ASSERT_EQ(marks.GetCount(), 1);
    EXPECT_EQ(data->GetFieldIdOfMark(marks[0]), ProTableData3::ArticleName);
    // The mark text: the template's prefix and suffix escaped around the placeholder marks.
    const std::string mark = U8(knife.GetCell(0)->GetMarkText());
    EXPECT_EQ(mark.rfind("&lt;<aic:beginmark", 0), 0u) << mark;
    EXPECT_NE(mark.find(".<aic:endmark type=\"2\"/>&gt;"), std::string::npos) << mark;

    // The group element with the sets matrix: a group row per sub-element, sorted by name.
    ASSERT_EQ(Load(kTeaSet), 0) << log.All();
    TableMatrix3 sets;
    ReadStoredMatrix(kSetMatrix, sets);
    TableBuilder3 setBuilder;
    ASSERT_EQ(setBuilder.SetData(data.get()), 0);
    ASSERT_EQ(setBuilder.ApplyMatrix(sets, true, true), 0);
    ASSERT_EQ(setBuilder.BuildRows(rows), 0);
    table.reset(rows);
    EXPECT_EQ(Texts(*table), (std::vector<std::vector<std::string>>{{"#Cup", ""},
                                                                    {"<Cup>", "EUR 4,50 net"},
                                                                    {"#Pot", ""},
                                                                    {"<Pot>", "EUR 19,50 net"},
                                                                    {"#Saucer", ""},
                                                                    {"<Saucer>", "EUR 2,50 net"}}));
    std::vector<int32_t> groupRows;
    for (int32_t r = 0; r < table->GetCount(); ++r)
        groupRows.push_back(table->GetRow(r)->GroupRow);
    EXPECT_EQ(groupRows, (std::vector<int32_t>{1, 0, 1, 0, 1, 0}));
    ASSERT_EQ(table->GetRow(2)->GetCell(0)->GetMarks(marks), 0);
    ASSERT_EQ(marks.GetCount(), 1);
    EXPECT_EQ(data->GetFieldIdOfMark(marks[0]), ProTableData3::ElementName);

    // A criterion on an attribute the tea set's articles do not have: refused when strict;
    // a lenient fit reports it too but cuts the matrix there and still makes the table.
    TableMatrix3 misfit;
    ASSERT_EQ(misfit.Assign(sets), 0);
    ASSERT_EQ(misfit.SetCriterion(1, {ProTableData3::Attribute + kShare, 0, _FieldEntry3::Vertical}), 0);
    TableBuilder3 fitting;
    ASSERT_EQ(fitting.SetData(data.get()), 0);
    EXPECT_EQ(fitting.ApplyMatrix(misfit, true, true), TableErr::MATRIX_NOTFIT);
    EXPECT_EQ(fitting.ApplyMatrix(misfit, false, true), TableErr::MATRIX_NOTFIT);
    EXPECT_EQ(fitting.GetMatrix().GetCriterionCount(), 1);
    EXPECT_EQ(fitting.GetMatrix().GetBodyFieldCount(), 2);
    ASSERT_EQ(fitting.BuildRows(rows), 0);
    table.reset(rows);
    EXPECT_EQ(Texts(*table)[3], (std::vector<std::string>{"<Pot>", "EUR 19,50 net"}));
}

TEST_F(LayProTableDataTest, OnlyAnotherLanguageResetsTheDataSource) {
    ASSERT_EQ(Open(kDinnerSet), 0) << log.All();
    ASSERT_EQ(Load(kDinnerSet), 0) << log.All();
    data->SetLanguage(lanKeyObj(0));
    EXPECT_EQ(data->GetRecordCount(), 6);
    EXPECT_EQ(data->ElementKey.prokeyi, kDinnerSet);
    data->SetLanguage(lanKeyObj(2));
    EXPECT_EQ(data->GetRecordCount(), 0);
    EXPECT_EQ(data->ElementKey.prokeyi, 0);
    EXPECT_EQ(data->LanguageKey.lankeyi, 2);
    EXPECT_EQ(data->TemplateKey.vgbkeyi, kTemplate);
}

} // namespace LayProTableDataTest
