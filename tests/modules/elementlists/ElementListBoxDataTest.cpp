// The element list over the terrace and the chair corner: the cells of each column, what a user
// without the element type's view right sees, the area in its units, the loads, the field
// captions and the placeholders.
#include "app/core/PlhMessage.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/string/ZTWString.h"
#include "app/contracts/LanguageContext.h"
#include "datamodel/proData.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/objects/plhData.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/support/TestText.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxNotify.h"
#include "platform/hostsim/model/common/HostText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace element_list_box_data_test {

// Narrow gives Latin-1: the superscript two is one byte.

using namespace elementliststest;
using testsupport::Narrow;

class ElementListBoxDataTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        model = std::make_unique<ElementListBoxData>(*app);
        ASSERT_EQ(model->SetupColumns(), 0);
        model->SetListControl(&control);
    }
    void TearDown() override {
        model.reset();
        ElementListsDemoSession::TearDown();
    }
    std::string Cell(int32_t column, int32_t row) { return Narrow(model->GetCellText(column, row)); }

    listtest::RecordingListControl control;
    std::unique_ptr<ElementListBoxData> model;
};

TEST_F(ElementListBoxDataTest, AreasAndSharesAreFormattedInTheConfiguredUnit) {
    struct Case {
        double area;
        const char16_t *unit;
        const char *text;
    };
    const std::vector<Case> cases = {
        {5184, u"inch", "  1 inch\xB2"}, {5184, u"INCH", "  1 inch\xB2"}, {5184, u"cm", "6.452 cm\xB2"},
        {5184, u"mm", "645.16 mm\xB2"},  {5184, u"pt", "645.16 mm\xB2"},  {0, u"", "0.00 mm\xB2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Narrow(FormatElementArea(c.area, ZTWString(c.unit))), c.text) << Narrow(ZTWString(c.unit));
    EXPECT_EQ(Narrow(FormatPageAreaShare(0.125)), "12.5 %");
    EXPECT_EQ(Narrow(FormatPageAreaShare(1)), "100.0 %");
}

TEST_F(ElementListBoxDataTest, CellsFollowTheElementAndARefusedTypeShowsOnlyTheFreeColumns) {
    ASSERT_EQ(model->SetElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}), 0), 0) << log.All();
    EXPECT_EQ(model->GetRowCount(), 2);
    EXPECT_EQ(model->GetSelectedElementKey().prokeyi, kTerrace) << "the current element is selected";
    // The same rows again change nothing; force reloads.
    EXPECT_EQ(model->SetElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}), 0), 0);
    // The load sorts by position order, where the chair corner's hidden position reads 0.
    const int32_t chair = 0, terrace = 1;
    ASSERT_EQ(model->GetRowElementKey(chair).prokeyi, kChairCorner);
    ASSERT_EQ(model->GetRowElementKey(terrace).prokeyi, kTerrace);

    EXPECT_EQ(Cell(ElementListBoxData::kName, terrace), "Terrace");
    EXPECT_EQ(Cell(ElementListBoxData::kPositionNumber, terrace), "3");
    EXPECT_EQ(Cell(ElementListBoxData::kInfo, terrace), "sunny");
    EXPECT_EQ(Cell(ElementListBoxData::kFirstField, terrace), "wide");
    EXPECT_EQ(Cell(ElementListBoxData::kModified, terrace), "!");
    EXPECT_EQ(Cell(ElementListBoxData::kLayoutSaved, terrace), "Yes");
    EXPECT_EQ(Cell(ElementListBoxData::kLayoutReady, terrace), "-");
    EXPECT_EQ(Cell(ElementListBoxData::kArea, terrace), "645.16 mm\xB2") << "no unit configured: mm";
    EXPECT_EQ(Cell(ElementListBoxData::kPageShare, terrace), "12.5 %");
    EXPECT_EQ(Cell(ElementListBoxData::kId, terrace), "15200210" + std::string(CheckDigitText(kTerrace).GetText()));
    EXPECT_EQ(Cell(ElementListBoxData::kAssetSizeChanged, terrace), "-");

    // The chair corner's type is hidden from the editor.
    EXPECT_EQ(Cell(ElementListBoxData::kName, chair), "Chair corner");
    EXPECT_EQ(Cell(ElementListBoxData::kLayoutSaved, chair), "No");
    EXPECT_EQ(Cell(ElementListBoxData::kLayoutReady, chair), "-");
    for (int32_t column : {ElementListBoxData::kPositionNumber, ElementListBoxData::kPositionOrder,
                           ElementListBoxData::kInfo, ElementListBoxData::kFirstField, ElementListBoxData::kModified,
                           ElementListBoxData::kReferences, ElementListBoxData::kRootElement})
        EXPECT_EQ(Cell(column, chair), "-") << "column " << column;
    for (int32_t column : {ElementListBoxData::kArea, ElementListBoxData::kPageShare, ElementListBoxData::kArticle})
        EXPECT_EQ(Cell(column, chair), "") << "column " << column;

    // The drawn columns: suggestions only once they are set, and without reading the element.
    EXPECT_EQ(model->GetCellGraphic(ElementListBoxData::kSplitSuggestions, terrace), nullptr);
    ZTKeyArr suggested;
    ASSERT_EQ(suggested.Add(kTerrace), 0);
    model->SetSplitSuggestions(suggested);
    EXPECT_NE(model->GetCellGraphic(ElementListBoxData::kSplitSuggestions, terrace), nullptr);
    EXPECT_EQ(model->GetLastSymbol(), model->GetFilledCircle());
    EXPECT_NE(model->GetCellGraphic(ElementListBoxData::kSplitSuggestions, chair), nullptr);
    EXPECT_EQ(model->GetLastSymbol(), model->GetEmptyMark());
    EXPECT_NE(model->GetCellGraphic(ElementListBoxData::kSplit, terrace), nullptr);
    EXPECT_EQ(model->GetLastSymbol(), model->GetEmptyMark()) << "not split";
    EXPECT_NE(model->GetCellGraphic(ElementListBoxData::kAssetSizeChanged, chair), nullptr);
    EXPECT_EQ(model->GetLastSymbol(), model->GetEmptyMark()) << "drawn whatever the right";
    EXPECT_EQ(model->GetCellGraphic(ElementListBoxData::kName, terrace), nullptr);
    EXPECT_EQ(model->GetLastSymbol(), nullptr);

    // Without the front document each row takes the document opened for its own element; with
    // neither open the row is empty.
    WithoutFrontDocument();
    EXPECT_EQ(Cell(ElementListBoxData::kName, terrace), "Terrace");
    EXPECT_EQ(Cell(ElementListBoxData::kName, chair), "Chair corner");
    CloseTerraceDocument();
    EXPECT_EQ(Cell(ElementListBoxData::kName, terrace), "");
    EXPECT_EQ(Cell(ElementListBoxData::kName, chair), "Chair corner");
}

TEST_F(ElementListBoxDataTest, LoadsCaptionsAndPlaceholdersFollowTheElementType) {
    ASSERT_EQ(model->SetSingleElement(ElementKey(kTerrace), 0), 0);
    EXPECT_EQ(model->GetRowCount(), 1);
    EXPECT_EQ(model->GetSelectedElementKey().prokeyi, kTerrace);
    ASSERT_EQ(model->SetSingleElement(proKeyObj(), 0), 0);
    EXPECT_EQ(model->GetRowCount(), 0) << "an empty key lists nothing";

    ASSERT_EQ(model->SetElements(ElementKey(kTerrace), Elements({kTerrace, kChairCorner}), 0), 0);
    // In position order: the chair corner's hidden position reads 0.
    const int32_t chair = 0, terrace = 1;
    ASSERT_EQ(model->GetRowElementKey(terrace).prokeyi, kTerrace);
    model->SelectElements(Elements({kTerrace}));
    EXPECT_EQ(Narrow(model->GetColumnTitle(ElementListBoxData::kFirstField)), "Width");
    EXPECT_EQ(Narrow(model->GetColumnTitle(ElementListBoxData::kFirstField + 2)), "Element field 3");
    ZTObjArr selected;
    EXPECT_EQ(model->GetSelectedElementKeys(selected), 1);
    // The type's label of the field in the content language comes first.
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
        "(2, 15200060, 900, 'provf1c', 'Breite', '', '')");
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    LanguageContext german;
    german.m_contentLanguage.lankeyi = 2;
    model->SetLanguageContext(german);
    model->SelectElements(Elements({kTerrace}));
    EXPECT_EQ(Narrow(model->GetColumnTitle(ElementListBoxData::kFirstField)), "Breite");
    // Two types: the default captions.
    model->SelectElements(Elements({kTerrace, kChairCorner}));
    EXPECT_EQ(Narrow(model->GetColumnTitle(ElementListBoxData::kFirstField)), "Element field 1");
    EXPECT_EQ(model->GetSelectedElementKeys(selected), 2);

    struct Case {
        int32_t column;
        char letter; // 0: no drag
    };
    const std::vector<Case> cases = {
        {ElementListBoxData::kPositionNumber, 'A'},
        {ElementListBoxData::kName, 'C'},
        {ElementListBoxData::kReferences, 'E'},
        {ElementListBoxData::kFirstField, 'K'},
        {ElementListBoxData::kFirstField + 1, 0}, // its definition keeps it out
        {ElementListBoxData::kFirstField + 2, 0}, // the field count of the type
        {ElementListBoxData::kInfo, 0},
    };
    for (const Case &c : cases) {
        PlhMessage message(8, 0, 7, 7, 7);
        EXPECT_EQ(model->FillPlaceholderMessage(terrace, model->GetColumnPosition(c.column), message), c.letter != 0)
            << "column " << c.column;
        if (c.letter == 0) {
            EXPECT_EQ(message.m_value1, 7) << "a refused cell leaves the message";
            continue;
        }
        EXPECT_EQ(message.m_code, int64_t(MakePlhFieldId('0', c.letter, 0)));
        EXPECT_EQ(message.m_value1, kTerrace) << "the element in the first number";
        EXPECT_EQ(message.m_value2, -1);
        EXPECT_EQ(message.m_value3, 7) << "the third number is left";
    }
    // The chair corner's type has no fields: nothing to drag from its field cells.
    PlhMessage message(8);
    EXPECT_FALSE(
        model->FillPlaceholderMessage(chair, model->GetColumnPosition(ElementListBoxData::kFirstField), message));

    // A configured set: exactly those columns.
    ElementListBoxData configured(*app);
    for (int32_t id : std::vector<int32_t>{ElementListBoxData::kName, ElementListBoxData::kArea, 77,
                                           ElementListBoxData::kFirstField})
        ASSERT_EQ(configured.ConfiguredColumns().Add(id), 0);
    EXPECT_EQ(configured.SetupColumns(), 0);
    EXPECT_EQ(configured.GetColumnCount(), 3) << "77 is no column";
    EXPECT_NE(configured.GetColumnFlags(ElementListBoxData::kName) & 0x200, 0);
    EXPECT_EQ(configured.GetColumnFlags(ElementListBoxData::kArea) & 0x200, 0);
}

// The project type names element columns per language: a new language context captions the
// position number, both working pages, the name, the info and the article column with its
// names; a column it leaves unnamed, or a context without names, gets the column's own caption.
TEST_F(ElementListBoxDataTest, TheLanguageContextCaptionsTheColumnsTheProjectTypeNames) {
    constexpr int32_t kType = 15200001, kGerman = 2, kEnglish = 3;
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
        "(2, 15200001, 900, 'propnrs', 'Pos.-Nr.', '', ''), (2, 15200001, 900, 'prosnei', 'AS von', '', ''), "
        "(2, 15200001, 900, 'prosnli', 'AS bis', '', ''), (2, 15200001, 900, 'probezc', 'Benennung', '', ''), "
        "(2, 15200001, 900, 'proinfc', 'Hinweis', '', ''), (2, 15200001, 900, 'proartkeyi', 'Artikel', '', ''), "
        "(3, 15200001, 900, 'probezc', 'Piece', '', '')");
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    const std::vector<int32_t> columns = {ElementListBoxData::kPositionNumber, ElementListBoxData::kPageFrom,
                                          ElementListBoxData::kPageTo,         ElementListBoxData::kName,
                                          ElementListBoxData::kInfo,           ElementListBoxData::kArticle};
    // A caption of its own text, or "#" and the text code of the column's own caption.
    const auto captions = [&]() {
        std::vector<std::string> out;
        for (int32_t column : columns) {
            const int32_t id = model->GetColumnTitleId(column);
            out.push_back(id == -1 ? Narrow(model->GetColumnTitle(column)) : "#" + std::to_string(id));
        }
        return out;
    };
    const std::vector<std::string> own = captions();
    struct Case {
        const char *name;
        int32_t type, language;
        std::vector<std::string> shown; // empty: the own captions
    };
    const Case cases[] = {
        {"German", kType, kGerman, {"Pos.-Nr.", "AS von", "AS bis", "Benennung", "Hinweis", "Artikel"}},
        {"English names the name only", kType, kEnglish, {own[0], own[1], own[2], "Piece", own[4], own[5]}},
        {"another project type", 15200099, kGerman, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LanguageContext context;
        context.m_catalogType.ktykeyi = c.type;
        context.m_contentLanguage.lankeyi = c.language;
        model->SetLanguageContext(context);
        EXPECT_EQ(captions(), c.shown.empty() ? own : c.shown);
    }
    EXPECT_EQ(own,
              (std::vector<std::string>{"#" + std::to_string((6 << 16) | 1106), "#" + std::to_string((6 << 16) | 74),
                                        "#" + std::to_string((6 << 16) | 75), "#" + std::to_string((6 << 16) | 1107),
                                        "#" + std::to_string((6 << 16) | 36), "#" + std::to_string((6 << 16) | 77)}));
}

// The "Type" column names the element type in the content language where the type has a name in
// it, else as the element's field shows it.
TEST_F(ElementListBoxDataTest, TheTypeColumnNamesTheTypeInTheContentLanguage) {
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
        "(2, 15200060, 230, 'etybezc', 'Terrassendeck', '', '')");
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    ASSERT_EQ(model->SetElements(ElementKey(kTerrace), Elements({kTerrace}), 0), 0) << log.All();
    const std::string own = Cell(ElementListBoxData::kType, 0);
    EXPECT_EQ(own, "Deck");
    struct Case {
        int32_t language;
        const char *shown;
    } cases[] = {{2, "Terrassendeck"}, {3, "Deck"}, {0, "Deck"}};
    for (const Case &c : cases) {
        LanguageContext context;
        context.m_catalogType.ktykeyi = 15200001;
        context.m_contentLanguage.lankeyi = c.language;
        model->SetLanguageContext(context);
        EXPECT_EQ(Cell(ElementListBoxData::kType, 0), c.shown) << "language " << c.language;
    }
}

} // namespace element_list_box_data_test

namespace element_list_box_data_test {

// An element whose ID with its check digit passes 2^31, and one of the whole-sequence kind.
constexpr int32_t kAwning = 300000000, kZone = 15200290;

class ElementListSortingTest : public ElementListBoxDataTest {
protected:
    void BeforeLogin() override {
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, proartkeyi, proprsnums, probezc, prosnei, "
            "prosnli, provnrs, proptys, protyps, prodels, propnrs) VALUES (300000000, 15200003, 15200002, 15200060, 0, "
            "0, 'awning', 1, 1, 1, 0, 0, 0, 1)");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, proartkeyi, proprsnums, probezc, prosnei, "
            "prosnli, provnrs, proptys, protyps, prodels, propnrs) VALUES (15200290, 15200003, 15200002, 15200060, 0, "
            "0, 'Zone', 1, 1, 1, 0, 2, 0, 9)");
    }
    // Loaded as the session loads the terrace: each with a document of its own.
    void SetUp() override {
        ElementListBoxDataTest::SetUp();
        for (const int32_t key : {kAwning, kZone}) {
            if (HasFatalFailure())
                return;
            Document *loaded = nullptr;
            ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), ElementKey(key), nullptr, &loaded,
                                                               1, 63),
                      0)
                << log.All();
            m_loaded.push_back(key);
        }
    }
    void TearDown() override {
        for (const int32_t key : m_loaded)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(ElementKey(key)), "the session goes with the factory");
        ElementListBoxDataTest::TearDown();
    }
    std::vector<int32_t> m_loaded;
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < model->GetRowCountOfElements(); ++i)
            out.push_back(Cell(ElementListBoxData::kName, i));
        return out;
    }
};

// A header click sorts by the column both ways: IDs past 2^31 as 64-bit numbers, names ignoring
// case, columns without an order kept; the whole-sequence element ("Seitenelement") stays on top.
TEST_F(ElementListSortingTest, HeaderSortsOrderTheRowsAndKeepTheWholeSequenceElementOnTop) {
    struct Case {
        int32_t column;
        int32_t descending;
        std::vector<std::string> names;
    } cases[] = {
        {ElementListBoxData::kId, 0, {"Seitenelement", "Terrace", "awning"}},
        {ElementListBoxData::kId, 1, {"Seitenelement", "awning", "Terrace"}},
        {ElementListBoxData::kName, 0, {"Seitenelement", "awning", "Terrace"}},
        {ElementListBoxData::kName, 1, {"Seitenelement", "Terrace", "awning"}},
        // No position order on either: the IDs decide.
        {ElementListBoxData::kPositionOrder, 0, {"Seitenelement", "Terrace", "awning"}},
        {ElementListBoxData::kPositionNumber, 1, {"Seitenelement", "awning", "Terrace"}},
        // Kept in the order of the load, which sorted by the first column, the position order.
        {ElementListBoxData::kArea, 0, {"Seitenelement", "Terrace", "awning"}},
        {ElementListBoxData::kArea, 1, {"Seitenelement", "Terrace", "awning"}},
    };
    for (const Case &c : cases) {
        model->SetSortColumn(-1);
        model->m_sortDescending = 0;
        ASSERT_EQ(model->SetElements(ElementKey(kTerrace), Elements({kAwning, kTerrace, kZone}), 1), 0) << log.All();
        model->SelectElement(ElementKey(kTerrace));
        // As a header click: the sort column set, then the model sorts itself.
        const int32_t position = model->GetColumnPosition(c.column);
        ASSERT_GE(position, 0) << c.column;
        model->SetSortColumn(position);
        model->m_sortDescending = c.descending;
        model->Resort();
        EXPECT_EQ(Names(), c.names) << c.column << (c.descending ? " descending" : "");
        EXPECT_EQ(model->GetSelectedElementKey().prokeyi, kTerrace) << "the selection follows its element";
    }
}

TEST_F(ElementListSortingTest, CellTextsAreReadByTheirLeadingInteger) {
    struct Case {
        const char16_t *text;
        int64_t value;
    } cases[] = {
        {u"12a", 12},
        {u"-", 0},
        {u"", 0},
        {u"  7", 7},
        {u"-42", -42},
        {u"3000000003", 3000000003LL},
        {u"99999999999999999999999", INT64_MAX},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElementListBoxData::ReadCellInteger(ZTWString(c.text)), c.value) << Narrow(ZTWString(c.text));
}

// Rows move only in position order, with a selection free of the whole-sequence element.
TEST_F(ElementListSortingTest, RowsMoveOnlyInPositionOrderWithoutTheWholeSequenceElement) {
    ASSERT_EQ(model->SetElements(ElementKey(kTerrace), Elements({kAwning, kTerrace, kZone}), 1), 0) << log.All();
    struct Case {
        const char *what;
        int32_t column;
        std::vector<int32_t> selected;
        int32_t movable;
    } cases[] = {
        {"one element in position order", ElementListBoxData::kPositionOrder, {kTerrace}, 1},
        {"two by position number", ElementListBoxData::kPositionNumber, {kTerrace, kAwning}, 1},
        {"with the whole-sequence element", ElementListBoxData::kPositionOrder, {kTerrace, kZone}, 0},
        {"nothing selected", ElementListBoxData::kPositionOrder, {}, 0},
        {"sorted by name", ElementListBoxData::kName, {kTerrace}, 0},
    };
    for (const Case &c : cases) {
        const int32_t position = model->GetColumnPosition(c.column);
        ASSERT_GE(position, 0) << c.what;
        model->SetSortColumn(position);
        model->SelectElements(Elements(c.selected));
        EXPECT_EQ(model->CanMoveRows(), c.movable) << c.what;
    }
}

} // namespace element_list_box_data_test

namespace element_list_box_data_test {

// The garden pages with the terrace and the porch, which show the bench alone, and the chair
// corner with two articles; linked offers switched on.
class ElementListLinkedOfferTest : public ElementListBoxDataTest {
protected:
    void BeforeLogin() override {
        Sql(kLinkedOfferRows);
        Sql("UPDATE pro SET prosnei = 1, prosnli = 1 WHERE prokeyi = 15200200 AND prokavkeyi = 15200003");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', "
            "'SyncLayoutIfSameArticle', 'Y')");
    }
    void SetUp() override {
        ElementListBoxDataTest::SetUp();
        if (HasFatalFailure())
            return;
        pages = OpenGardenPages();
        ASSERT_NE(pages, nullptr);
        ASSERT_EQ(model->UpdateLinkedOfferColumn(), 0);
        ASSERT_GE(model->GetColumnPosition(ElementListBoxData::kLinkedOffer), 0) << "the switch adds the column";
        ASSERT_EQ(model->Load(dvfKeyObj(kGardenPagesFile), kavKeyObj(kVariant), 1), 0) << log.All();
    }
    int32_t RowOf(int32_t element) {
        for (int32_t i = 0; i < model->GetRowCountOfElements(); ++i)
            if (model->GetRowElementKey(i).prokeyi == element)
                return i;
        ADD_FAILURE() << element << " is not listed";
        return -1;
    }
    // Which mark the linked-offer cell of the element's row draws; null when none.
    const IxPrimitive *Mark(int32_t element) {
        const int32_t row = RowOf(element);
        if (row < 0 || !model->GetCellGraphic(ElementListBoxData::kLinkedOffer, row))
            return nullptr;
        return model->GetLastSymbol();
    }
    std::vector<int32_t> Order() {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < model->GetRowCountOfElements(); ++i)
            out.push_back(model->GetRowElementKey(i).prokeyi);
        return out;
    }
    Document *pages = nullptr;
};

// The document load gives the elements that share their only article each other's keys: the
// column marks them, and the chair corner with its two articles gets the empty mark.
TEST_F(ElementListLinkedOfferTest, ElementsSharingTheirOnlyArticleAreMarkedAsLinkedOffers) {
    EXPECT_EQ(Mark(kTerrace), model->GetFilledCircle());
    EXPECT_EQ(Mark(kPorch), model->GetFilledCircle());
    EXPECT_EQ(Mark(kChairCorner), model->GetEmptyMark());
    // Every other element of the pages shows an article of its own, or none.
    for (int32_t i = 0; i < model->GetRowCountOfElements(); ++i) {
        const int32_t element = model->GetRowElementKey(i).prokeyi;
        if (element != kTerrace && element != kPorch)
            EXPECT_EQ(Mark(element), model->GetEmptyMark()) << element;
    }
    EXPECT_EQ(Cell(ElementListBoxData::kLinkedOffer, RowOf(kTerrace)), "-") << "the column draws, it has no text";
    // The rows are read from the open variant file, whatever the front document is.
    WithoutFrontDocument();
    CloseTerraceDocument();
    EXPECT_EQ(Cell(ElementListBoxData::kName, RowOf(kPorch)), "Porch");
    EXPECT_EQ(Cell(ElementListBoxData::kName, RowOf(kTerrace)), "Terrace");
}

// An element shown with the elements that hang below it: those without a document of their own
// (the porch) are read in the document opened for the current element (the terrace), never in
// the front document; with that document closed they are empty.
TEST_F(ElementListLinkedOfferTest, RowsWithoutADocumentOfTheirOwnAreReadInTheCurrentElementsDocument) {
    ASSERT_EQ(model->SetElements(ElementKey(kTerrace), Elements({kTerrace, kPorch}), 1), 0) << log.All();
    WithoutFrontDocument();
    EXPECT_EQ(Cell(ElementListBoxData::kName, RowOf(kPorch)), "Porch");
    EXPECT_EQ(Cell(ElementListBoxData::kPositionNumber, RowOf(kPorch)), "4");
    CloseTerraceDocument();
    EXPECT_EQ(Cell(ElementListBoxData::kName, RowOf(kPorch)), "");
    // The chair corner's document in front does not stand in for the terrace's.
    ASSERT_NE(ChairCornerInFront(), nullptr);
    EXPECT_EQ(Cell(ElementListBoxData::kName, RowOf(kPorch)), "");
}

// Sorting by the column puts the linked offers ("ja") before the others ("nein"), and after them
// when descending; a row whose element cannot be read sorts empty, that is first.
TEST_F(ElementListLinkedOfferTest, SortingByTheLinkedOfferColumnGroupsTheLinkedOffers) {
    const int32_t position = model->GetColumnPosition(ElementListBoxData::kLinkedOffer);
    for (const int32_t descending : {0, 1}) {
        model->SetSortColumn(-1);
        model->m_sortDescending = 0;
        ASSERT_EQ(model->SetElements(ElementKey(kChairCorner), Elements({kChairCorner, kTerrace, kPorch}), 1), 0);
        model->SetSortColumn(position);
        model->m_sortDescending = descending;
        model->Resort();
        const std::vector<int32_t> order = Order();
        ASSERT_EQ(order.size(), 3u);
        if (descending) {
            EXPECT_EQ(order[0], kChairCorner);
        } else {
            EXPECT_EQ(order[2], kChairCorner);
            EXPECT_EQ((std::vector<int32_t>{order[0], order[1]}), (std::vector<int32_t>{kTerrace, kPorch}))
                << "equal texts keep their order";
        }
    }
    // An element nobody holds sorts before the "ja" rows.
    model->SetSortColumn(-1);
    ASSERT_EQ(model->SetElements(ElementKey(kPorch), Elements({kPorch, 15200999}), 1), 0);
    model->SetSortColumn(position);
    model->m_sortDescending = 0;
    model->Resort();
    EXPECT_EQ(Order(), (std::vector<int32_t>{15200999, kPorch}));
    EXPECT_EQ(model->GetCellGraphic(ElementListBoxData::kLinkedOffer, 0), nullptr) << "an unreadable element";
}

} // namespace element_list_box_data_test

namespace element_list_box_data_test {

// The fields module as the row moves reach it: the updates asked and the progress display given.
class ProgressFields : public IxModule, public testsupport::FieldModuleDouble {
public:
    ProgressFields() : IxModule(1011) {}
    int32_t UpdateAllFields(const IxUIDRef &, Document &, DocTemplate *, int32_t, int32_t, ZTNotify *given) override {
        progress.push_back(given);
        return 0;
    }
    std::vector<ZTNotify *> progress;
};

class ElementListRowMovesTest : public ElementListLinkedOfferTest {
protected:
    void SetUp() override {
        ElementListLinkedOfferTest::SetUp();
        if (HasFatalFailure())
            return;
        session = std::make_unique<SessionModules>(modules);
        // The module registers itself with the manager, which deletes it.
        fields = new ProgressFields;
        app->SetProgressNotifier(new IxNotify);
    }
    void TearDown() override {
        session.reset();
        ElementListLinkedOfferTest::TearDown();
    }
    IxModuleManager modules;
    std::unique_ptr<SessionModules> session;
    ProgressFields *fields = nullptr;
};

// The porch dragged to the top: after the component order and after the placeholders, each run
// with the application's progress display, the host brings the document's text up to date.
TEST_F(ElementListRowMovesTest, MovedRowsUpdateTheDocumentAfterEachCommand) {
    const int32_t porch = RowOf(kPorch);
    ASSERT_GT(porch, RowOf(kTerrace)) << "listed below the terrace";
    ZTKeyArr moved;
    ASSERT_EQ(moved.Add(porch), 0);
    hostsim::HostText::TextUpdateCalls().clear();
    ASSERT_EQ(model->MoveRows(0, moved), 0) << log.All();
    const std::vector<int32_t> order = Order();
    const auto at = [&](int32_t element) { return std::find(order.begin(), order.end(), element) - order.begin(); };
    EXPECT_LT(at(kPorch), at(kTerrace)) << "the porch moved above the terrace";
    ASSERT_NE(app->GetProgressNotifier(), nullptr);
    EXPECT_EQ(fields->progress, (std::vector<ZTNotify *>{app->GetProgressNotifier()}));
    EXPECT_EQ(hostsim::HostText::TextUpdateCalls(), (std::vector<int32_t>{3, 8, 3, 8}))
        << "the text updated after each of the two commands";
}

} // namespace element_list_box_data_test
