// The element browser's criteria rows: their one-line text form, the operator mapping, the search
// parameters each kind of row produces (with the rows that make a search invalid), and on a copy
// of the demo database the status rows, the field rows whose value comes from a menu and a search
// handed to the element search.
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "managers/impl/ElementSearchServices.h"
#include "managers/impl/ISortingProMgr.h"
#include "managers/impl/ZTSearchParamList.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/BrowserFieldInfo.h"
#include "modules/browser/ElementCriteria.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace element_criteria_test {

using namespace element_criteria;

// Only the pointer is passed on, so a text with a NUL inside would end there; the literals used in
// these tests have none.
ZTWString Wide(const std::u16string &text) {
    return ZTWString(text.c_str());
}

// "field op value flag" per parameter; texts quoted, 16-bit values with an s, dates as ISO.
std::vector<std::string> Describe(const ZTSearchParamList &params) {
    // Parameters are written in list order, so a comparison with the result pins their sequence as
    // well as their contents. For example "2 0 12s 0" is field 2, operator 0, the 16-bit value 12,
    // and case respected.
    std::vector<std::string> out;
    for (int32_t i = 0; i < params.GetCount(); ++i) {
        const ZTSearchParam *p = params.GetParam(i);
        const ZTCritValue &v = p->GetValue();
        std::string value;
        switch (v.GetType()) {
        case 1:
            value = std::to_string(v.GetInt());
            break;
        case 2:
            // Read with the same getter as type 1; only the suffix keeps the two widths apart, so
            // a parameter sent in the wrong width fails the comparison.
            value = std::to_string(v.GetInt()) + "s";
            break;
        case 3:
            value = "'" + std::string(v.GetText().GetText()) + "'";
            break;
        case 4:
            value = v.GetDatum().FormatIso(false).GetText();
            break;
        // No expectation contains "?", so a value of a type not listed above shows up as a
        // mismatch instead of passing unnoticed.
        default:
            value = "?";
        }
        out.push_back(std::to_string(p->GetFieldId()) + " " + std::to_string(p->GetOperator()) + " " + value + " " +
                      std::to_string(p->GetIgnoreCase()) + (p->GetDateForm() ? " time" : ""));
    }
    return out;
}

// An aggregate, so a test row can stop after the text. A valueKey other than 0 also tells Fill to
// make the row a list row, which means a list value with key 0 cannot be expressed here.
struct RowSpec {
    int32_t kind;
    int32_t choice;
    std::u16string text;
    int32_t valueKey = 0;
    int32_t ignoreCase = 0;
};

// Reset has to come first because it puts its own defaults into the fields set below. The function
// returns void because ASSERT_EQ needs that, and a failure in it ends only Fill: the caller goes
// on with the row as it is.
void Fill(ECriteriaData &row, const RowSpec &spec) {
    row.Reset(spec.kind);
    row.operatorChoice = spec.choice;
    row.text = Wide(spec.text);
    row.valueKey = spec.valueKey;
    row.ignoreCase = spec.ignoreCase;
    row.valueFromList = 0;
    // The list gets this one entry, so valueKey can be resolved to a text. A campaign row
    // {kCampaign, 1, "Spring", 4} is translated to 'Spring' in this way.
    if (spec.valueKey != 0) {
        row.valueFromList = 1;
        ASSERT_EQ(row.valueList.Add(Wide(spec.text), spec.valueKey), 0);
    }
}

// What one translation gave. The two kinds of failure stay apart: invalid reports input that
// cannot be read as a number or date, rc an error such as a status plan that cannot be loaded.
struct Translation {
    std::vector<std::string> params;
    int32_t invalid = 0;
    int32_t language = 0;
    int32_t rc = 0;
};

// Each call starts with an empty parameter list, so the same criteria can be translated again
// after a change. The list is described even when rc or invalid is set, which lets tests see how
// far the translation got.
Translation Translate(DataModelFactory &factory, ElementCriteria &criteria) {
    ZTSearchParamList params;
    Translation t;
    t.rc = criteria.TranslateRows(factory, params, t.invalid, t.language);
    t.params = Describe(params);
    return t;
}

// Works without a login or database: the factory is a fresh one, so only rows that need no stored
// data can be tested through it. Spec i becomes row i, and the first spec is normally the project
// type row.
Translation TranslateSpecs(const std::vector<RowSpec> &specs, int32_t ignoreMode = 0) {
    DataModelFactory factory;
    ElementCriteria criteria;
    for (size_t i = 0; i < specs.size(); ++i)
        Fill(criteria.Row(static_cast<int32_t>(i)), specs[i]);
    // Set after the rows are filled, while other tests set it before; the row contents survive
    // either order.
    criteria.SetRowsInUse(static_cast<int32_t>(specs.size()));
    criteria.SetIgnoreCaseMode(ignoreMode);
    return Translate(factory, criteria);
}

// The line holds eight fields separated by ";": kind, operatorChoice, firstKey, secondKey,
// operatorList, valueKey, text and ignoreCase. The text is the seventh, so the number of fields
// decides whether a line is accepted at all.
TEST(ElementCriteriaText, LinesGiveRecordsAndRecordsLines) {
    ECriteriaData row;
    row.FromText(Wide(u"14;2;3;0;1;0;red;1"));
    EXPECT_EQ((std::vector<int32_t>{row.kind, row.operatorChoice, row.firstKey, row.secondKey, row.operatorList,
                                    row.valueKey, row.ignoreCase}),
              (std::vector<int32_t>{14, 2, 3, 0, 1, 0, 1}));
    EXPECT_EQ(testsupport::Narrow(row.text), "red");

    // Seven fields: the record as a reset to the project type leaves it, whatever it held.
    row.FromText(Wide(u"14;2;3;0;1;0;red"));
    // The record still held kind 14, firstKey 3 and operatorList 1 from the line before. Their
    // change to 0, 0 and 2 shows that a short line replaces the old contents and that none of its
    // own fields is taken over.
    EXPECT_EQ((std::vector<int32_t>{row.kind, row.operatorChoice, row.firstKey, row.operatorList, row.ignoreCase}),
              (std::vector<int32_t>{0, 2, 0, 2, 1}));
    EXPECT_TRUE(row.text.IsEmpty());
    // Non-numbers read as 0.
    row.FromText(Wide(u"x;7;;2;3;-5;a;0"));
    // An empty field counts as a non-number too, as the third one shows, while -5 keeps its sign.
    EXPECT_EQ((std::vector<int32_t>{row.kind, row.operatorChoice, row.firstKey, row.secondKey, row.operatorList,
                                    row.valueKey, row.ignoreCase}),
              (std::vector<int32_t>{0, 7, 0, 2, 3, -5, 0}));

    // A list value is written as its entry's text; a key no entry has writes nothing.
    ECriteriaData listed;
    // Reset alone makes this a list row: valueFromList is not set here, yet the first line below
    // carries the entry's text. The other defaults can be read there as well: operatorChoice 2,
    // operatorList 2, ignoreCase 1.
    listed.Reset(kProject);
    ASSERT_EQ(listed.valueList.Add(Wide(u"Spring"), 40), 0);
    listed.valueKey = 40;
    // Must not appear while valueFromList is on. It is written only after the flag is cleared
    // below, and the key 41 is still written beside it.
    listed.text = Wide(u"stale");
    EXPECT_EQ(testsupport::Narrow(listed.ToText()), "2;2;0;0;2;40;Spring;1");
    listed.valueKey = 41;
    EXPECT_EQ(testsupport::Narrow(listed.ToText()), "2;2;0;0;2;41;;1");
    listed.valueFromList = 0;
    listed.ignoreCase = 0;
    EXPECT_EQ(testsupport::Narrow(listed.ToText()), "2;2;0;0;2;41;stale;0");

    // A text with ";" shifts the fields: the text is cut and the flag read from its rest.
    ECriteriaData typed;
    typed.Reset(kElementName);
    typed.valueFromList = 0;
    // Nothing is escaped when the line is written, so it ends in "a;b;0". Read back, the seventh
    // field is "a" and the eighth is "b" instead of the flag.
    typed.text = Wide(u"a;b");
    typed.ignoreCase = 0;
    ECriteriaData back;
    back.FromText(typed.ToText());
    EXPECT_EQ(testsupport::Narrow(back.text), "a");

    // CopyFrom takes the lists along.
    ECriteriaData copy;
    ASSERT_EQ(copy.CopyFrom(listed), 0);
    // Checked on its own because the line comparison below cannot notice a lost list: the source
    // has valueFromList off by now and writes its plain text.
    EXPECT_EQ(copy.valueList.GetCount(), 1);
    EXPECT_EQ(testsupport::Narrow(copy.ToText()), testsupport::Narrow(listed.ToText()));
}

TEST(ElementCriteriaText, ChoicesMapToTheSearchsOperators) {
    // Choices 1 and 3 share operator 7, and 8 and 13 pass through unchanged. Values outside the
    // known choices, such as 14, -1 and 1000, fall back to 0, the operator of choice 0.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 0},  {1, 7},   {2, 3},   {3, 7},  {4, 6},
                                                            {5, 2},  {6, 5},   {7, 1},   {8, 8},  {13, 13},
                                                            {14, 0}, {-1, 0}, {1000, 0}};
    for (const auto &[choice, op] : cases)
        EXPECT_EQ(MapOperator(choice), op) << choice;
    int32_t count = 0;
    const int32_t *list = OperatorListChoices(3, count);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::vector<int32_t>(list, list + count), (std::vector<int32_t>{0, 1, 6, 7, 4, 5}));
    // An unknown list gives a null pointer, and count is written as well: it still held 6 from the
    // call above, so a caller looping up to count does nothing.
    EXPECT_EQ(OperatorListChoices(6, count), nullptr);
    EXPECT_EQ(count, 0);
}

// Parameters follow the order of the rows, and "106 0 1 0" closes every valid list, even when no
// row contributes anything. An empty value is treated by kind: an element name is still searched
// for as '', while position number, retail price, order number and full text add no parameter.
TEST(ElementCriteriaTranslation, EachKindGivesItsParameters) {
    struct Case {
        std::vector<RowSpec> rows;
        std::vector<std::string> params;
    };
    // Choice 2 would map to operator 3, but the expected "0 0 1 0" has operator 0: the project
    // type is compared for equality whatever choice the row carries.
    const RowSpec type{kProjectType, 2, u"Flowers", 1};
    // Position "12" gives 12 in field 2 and 0 in field 87; a leading letter gives 1 in field 87
    // and its character code less 64 in field 2, so "B7" gives 2 and "b" 34. Equality with working
    // page 5 takes two conditions, on fields 3 and 4, but choices 6 and 4 need only one. Prices
    // are sent as text in hundredths with further decimals cut: "9,9" becomes '990' and "12,345"
    // becomes '1234'. A campaign is sent by its text, a project by its key, and a negative variant
    // key goes to field 108 instead of 107.
    const std::vector<Case> cases = {
        {{type}, {"0 0 1 0", "106 0 1 0"}},
        {{{kProjectType, 0, u"", 0}}, {"106 0 1 0"}},
        {{type, {kPositionNumber, 0, u"12"}}, {"0 0 1 0", "2 0 12s 0", "87 0 0s 0", "106 0 1 0"}},
        {{type, {kPositionNumber, 6, u"B7"}}, {"0 0 1 0", "2 5 2s 0", "87 5 1s 0", "106 0 1 0"}},
        {{type, {kPositionNumber, 0, u"b"}}, {"0 0 1 0", "2 0 34s 0", "87 0 1s 0", "106 0 1 0"}},
        {{type, {kPositionNumber, 0, u""}}, {"0 0 1 0", "106 0 1 0"}},
        {{type, {kWorkingPage, 0, u"5"}}, {"0 0 1 0", "3 2 5 0", "4 1 5 0", "106 0 1 0"}},
        {{type, {kWorkingPage, 6, u"5"}}, {"0 0 1 0", "4 5 5 0", "106 0 1 0"}},
        {{type, {kWorkingPage, 4, u"5"}}, {"0 0 1 0", "3 6 5 0", "106 0 1 0"}},
        {{type, {kFolio, 0, u"0012"}}, {"0 0 1 0", "5 0 12 0", "106 0 1 0"}},
        {{type, {kFolio, 7, u"3"}}, {"0 0 1 0", "5 1 3 0", "106 0 1 0"}},
        {{type, {kFolio, 5, u"3"}}, {"0 0 1 0", "6 2 3 0", "106 0 1 0"}},
        {{type, {kElementName, 2, u"", 0, 1}}, {"0 0 1 0", "26 3 '' 1", "106 0 1 0"}},
        {{type, {kArticleInfo, 1, u"new", 0, 0}}, {"0 0 1 0", "13 7 'new' 0", "106 0 1 0"}},
        {{type, {kRetailPrice, 6, u"9,9"}}, {"0 0 1 0", "120 5 '990' 0", "106 0 1 0"}},
        {{type, {kRetailPrice, 6, u"12,345"}}, {"0 0 1 0", "120 5 '1234' 0", "106 0 1 0"}},
        {{type, {kRetailPrice, 6, u""}}, {"0 0 1 0", "106 0 1 0"}},
        {{type, {kOrderNumber, 0, u""}}, {"0 0 1 0", "106 0 1 0"}},
        {{type, {kPriceNumber, 0, u"3"}}, {"0 0 1 0", "121 0 '3' 0", "106 0 1 0"}},
        {{type, {kCampaign, 1, u"Spring", 4}}, {"0 0 1 0", "39 7 'Spring' 0", "106 0 1 0"}},
        {{type, {kCampaign, 0, u"", 4}}, {"0 0 1 0", "106 0 1 0"}},
        {{type, {kProject, 0, u"Demo", 10}}, {"0 0 1 0", "1 0 10 0", "106 0 1 0"}},
        {{type, {kProjectVariant, 0, u"<head variants>", -5}}, {"0 0 1 0", "108 0 -5 0", "106 0 1 0"}},
        {{type, {kProjectVariant, 1, u"North", 101}}, {"0 0 1 0", "107 7 101 0", "106 0 1 0"}},
        {{type, {kFolioVersion, 0, u"", 0}}, {"0 0 1 0", "106 0 1 0"}},
        // Two full-text rows: the last one's text replaces the first one's.
        {{type, {kFullText, 9, u"red"}, {kFullText, 10, u"sofa"}}, {"0 0 1 0", "142 10 'sofa' 0", "106 0 1 0"}},
        {{type, {kFullText, 9, u""}}, {"0 0 1 0", "106 0 1 0"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Translation t = TranslateSpecs(cases[i].rows);
        EXPECT_EQ(t.rc, 0) << i;
        EXPECT_EQ(t.invalid, 0) << i;
        EXPECT_EQ(t.params, cases[i].params) << i;
    }
}

// Translation stops at the bad row. What earlier rows gave stays in the list, but the closing 106
// parameter is missing, so a caller has to look at invalid before using the list. An empty text is
// an error for a working page or price number, unlike for a position number.
TEST(ElementCriteriaTranslation, UnreadableNumbersAndDatesMakeTheSearchInvalid) {
    const RowSpec type{kProjectType, 2, u"Flowers", 1};
    const std::vector<RowSpec> invalidRows = {
        {kWorkingPage, 0, u"1a"}, {kWorkingPage, 0, u""}, {kFolio, 0, u"12a"}, {kPriceNumber, 0, u""},
        {kPriceNumber, 0, u"-3"},
    };
    for (const RowSpec &bad : invalidRows) {
        // A later row is not translated any more.
        const Translation t = TranslateSpecs({type, bad, {kElementName, 2, u"ros"}});
        EXPECT_EQ(t.invalid, 1) << testsupport::Narrow(Wide(bad.text));
        EXPECT_EQ(t.params, (std::vector<std::string>{"0 0 1 0"}));
    }

    // A date field: a date it can read is sent as a date, one it cannot makes the search invalid.
    DataModelFactory factory;
    ElementCriteria criteria;
    criteria.SetRowsInUse(2);
    ECriteriaData &row = criteria.Row(1);
    row.Reset(kArticleField);
    // The key is not an index into fieldTypes. It is found in secondList first, and the type is
    // taken from the same position: key 3 is entry 1, whose type is 5, a date. Both lists must
    // therefore be filled in step.
    row.secondKey = 3;
    ASSERT_EQ(row.secondList.Add(Wide(u"Text"), 0), 0);
    ASSERT_EQ(row.secondList.Add(Wide(u"Valid from"), 3), 0);
    ASSERT_EQ(row.fieldTypes.Add(1), 0);
    ASSERT_EQ(row.fieldTypes.Add(5), 0);
    row.valueFromList = 0;
    row.operatorChoice = kGreaterOrEqual;
    // An empty expectation stands for an invalid search. The valid date keeps its closing 106
    // parameter, and "45.13.2024" is rejected because it has no such day or month. Only the text
    // changes between the rounds.
    for (const auto &[text, expected] : std::vector<std::pair<std::u16string, std::vector<std::string>>>{
             {u"2024-05-01", {"19 1 2024-05-01 0 time", "106 0 1 0"}},
             {u"no date", {}},
             {u"", {}},
             {u"45.13.2024", {}}}) {
        row.text = Wide(text);
        const Translation t = Translate(factory, criteria);
        EXPECT_EQ(t.invalid, expected.empty() ? 1 : 0) << testsupport::Narrow(Wide(text));
        EXPECT_EQ(t.params, expected) << testsupport::Narrow(Wide(text));
    }
}

// The two name rows carry opposite flags, so either override changes exactly one of them: mode 2
// turns the first to 1, mode 1 turns the second to 0. The project type row has key 0 and adds no
// parameter.
TEST(ElementCriteriaTranslation, TheConfiguredModeOverridesEachRowsIgnoreCase) {
    const std::vector<RowSpec> rows = {
        {kProjectType, 0, u"", 0}, {kElementName, 2, u"ros", 0, 0}, {kArticleName, 2, u"Red", 0, 1}};
    EXPECT_EQ(TranslateSpecs(rows, 0).params,
              (std::vector<std::string>{"26 3 'ros' 0", "12 3 'Red' 1", "106 0 1 0"}));
    EXPECT_EQ(TranslateSpecs(rows, 2).params,
              (std::vector<std::string>{"26 3 'ros' 1", "12 3 'Red' 1", "106 0 1 0"}));
    EXPECT_EQ(TranslateSpecs(rows, 1).params,
              (std::vector<std::string>{"26 3 'ros' 0", "12 3 'Red' 0", "106 0 1 0"}));
    // Any other mode leaves the rows' own flags.
    EXPECT_EQ(TranslateSpecs(rows, 3).params, TranslateSpecs(rows, 0).params);
}

// For a full-text row firstKey is the language. The last row that has a text decides, as it does
// for the searched text.
TEST(ElementCriteriaTranslation, ALanguageComesWithTheLastFullTextRow) {
    DataModelFactory factory;
    ElementCriteria criteria;
    criteria.SetRowsInUse(3);
    Fill(criteria.Row(1), {kFullText, 8, u"red"});
    criteria.Row(1).firstKey = 2;
    Fill(criteria.Row(2), {kFullText, 8, u"rot"});
    criteria.Row(2).firstKey = 3;
    EXPECT_EQ(Translate(factory, criteria).language, 3);
    // A row without text is skipped together with its language, so the answer goes back from 3 to
    // the 2 of the row before.
    criteria.Row(2).text = Wide(u"");
    EXPECT_EQ(Translate(factory, criteria).language, 2);
}

// SetUp and TearDown call DemoSession directly and not EditorSession, because this fixture does
// its own login, after its extra rows are in the database.
class ElementCriteriaDemoTest : public demosession::EditorSession {
protected:
    using App = testsupport::GlobalTextApp;

    // The order matters: rows first, then the login, then the catalogue type and menus, which are
    // read from the database and must find the new rows. The alert list is shared between tests
    // and is emptied at the start. The check for a fatal failure is needed because an ASSERT in
    // the base SetUp returns only from that function.
    void SetUp() override {
        uitesthooks::Alerts().clear();
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        // A plan whose statuses are the variants' workflow states, and an element type whose only
        // menu field is its fifth.
        Sql(R"(
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (13490200, 0, 1, 'Variant workflow', 0, 0, 170);
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13490201, 1, 'Gapped');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490201, 2, 'provf2c', 0, 'Note', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490201, 2, 'provf5c', 3492, 'Colour', 2, 0, 40, 0, '', '', '');
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (3492, 1, 1, 'Bloom colours');
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490211, 0, 3492, 0, 1, 'Blue', 'blue', 0, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490212, 0, 3492, 0, 2, 'red', 'red', 0, NULL);
)");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(1), 0), 0) << log.All();
        ASSERT_EQ(MenuInfoMgr(factory).LoadMenus(kvtKeyObj(0)), 0) << log.All();
        app = std::make_unique<App>(factory);
    }
    void TearDown() override {
        // The application was built on the session's factory, so it goes before the session is
        // taken down.
        app.reset();
        DemoSession::TearDown();
    }

    // Alerts go to a recorder while the fixture exists, so a test can compare their texts and no
    // dialog is needed.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    std::unique_ptr<App> app;
};

TEST_F(ElementCriteriaDemoTest, StatusRowsCompareByThePlansKind) {
    ElementCriteria criteria;
    criteria.SetRowsInUse(2);
    ECriteriaData &row = criteria.Row(1);
    Fill(row, {kDocumentStatus, 0, u"Approved", 52, 1});
    // Set after Fill, whose Reset would otherwise overwrite it. This plan's statuses are compared
    // by name, so the row's text and its ignoreCase flag reach field 9 and the key 52 is not used.
    row.firstKey = 5;
    Translation t = Translate(*factory, criteria);
    EXPECT_EQ(t.rc, 0);
    EXPECT_EQ(t.params, (std::vector<std::string>{"9 0 'Approved' 1", "106 0 1 0"}));
    // A plan of the variants' workflow compares the status key itself.
    row.firstKey = 13490200;
    t = Translate(*factory, criteria);
    EXPECT_EQ(t.rc, 0) << log.All();
    EXPECT_EQ(t.params, (std::vector<std::string>{"8 0 52 0", "106 0 1 0"}));
    // A plan that cannot be read: its error, the name compared, and a later field row and the
    // switch left out.
    row.firstKey = 13490299;
    criteria.SetRowsInUse(3);
    ECriteriaData &field = criteria.Row(2);
    Fill(field, {kElementField, 2, u"x"});
    t = Translate(*factory, criteria);
    EXPECT_NE(t.rc, 0);
    EXPECT_EQ(t.params, (std::vector<std::string>{"9 0 'Approved' 1"}));

    // Through the element search the manager keeps what it had, and the error comes back.
    auto *search = static_cast<ISortingProMgr *>(factory->GetManager(ISortingProMgr::kInterfaceId));
    ASSERT_NE(search, nullptr);
    int32_t invalid = 0;
    // A read error is reported through the return code alone: invalid stays 0 and no alert is
    // shown, since the user's input was not at fault.
    EXPECT_NE(criteria.BuildSearchParameters(*factory, *search, invalid), 0);
    EXPECT_EQ(invalid, 0);
    EXPECT_TRUE(uitesthooks::Alerts().empty());
    search->Release();
}

TEST_F(ElementCriteriaDemoTest, AMenuFieldsValueIsTheEntryOfItsFieldNotOfItsPopupPosition) {
    ElementFieldInfo elements(*app);
    ASSERT_EQ(elements.LoadFields(13490201), 0) << log.All();
    ElementCriteria criteria;
    // Only the element fields are supplied; the other two can be null because no row here is of a
    // kind that would use them.
    criteria.SetFieldInfos(&elements, nullptr, nullptr);
    criteria.SetRowsInUse(2);
    ECriteriaData &row = criteria.Row(1);
    row.Reset(kElementField);
    row.firstKey = 13490201;
    ASSERT_EQ(elements.GetFieldLabels(row.secondList), 0);
    ASSERT_EQ(elements.GetFieldTypes(row.fieldTypes), 0);
    // The second popup entry, "Colour", is field index 4.
    row.secondKey = elements.FieldIndexAt(1);
    ASSERT_EQ(row.secondKey, 4);
    // Takes the field index, 4, and not the popup position, 1; the entries then come from the menu
    // of provf5c.
    ASSERT_EQ(elements.GetFieldValues(row.valueList, row.secondKey), 0);
    row.valueFromList = 1;
    const int32_t red = row.valueList.FindText(Wide(u"red"));
    ASSERT_GE(red, 0);
    // The key is looked up through the text, so the test does not depend on the order of the menu
    // entries. The search still receives the text 'red', not this key.
    row.valueKey = row.valueList.GetKeyAt(red);
    row.operatorChoice = kEquals;
    row.ignoreCase = 0;
    const Translation t = Translate(*factory, criteria);
    EXPECT_EQ(t.rc, 0);
    EXPECT_EQ(t.params, (std::vector<std::string>{"32 0 'red' 0", "106 0 1 0"}));
}

int32_t AllDocuments(ZTUnknown *) {
    return 1;
}

TEST_F(ElementCriteriaDemoTest, ASearchFindsTheNamedElementsAndAnInvalidOneKeepsTheEarlierSearch) {
    // A user who may access every document, so that elements on pages are found too.
    ElementSearchServices services = GetElementSearchServices();
    // Only this one service is exchanged in a copy of the current set, so the others keep working
    // as before.
    services.mayAccessAllDocumentsGlobal = &AllDocuments;
    testsupport::ScopedSlot withRights(ElementSearchServicesSlot, services);
    auto *search = static_cast<ISortingProMgr *>(factory->GetManager(ISortingProMgr::kInterfaceId));
    ASSERT_NE(search, nullptr);
    ElementCriteria criteria;
    criteria.SetRowsInUse(2);
    Fill(criteria.Row(0), {kProjectType, 0, u"Flowers", 1});
    Fill(criteria.Row(1), {kElementName, kContains, u"ROS", 0, 1});
    // Starts at 1 so that the 0 expected below proves the call writes it on success too.
    int32_t invalid = 1;
    ASSERT_EQ(criteria.BuildSearchParameters(*factory, *search, invalid), 0) << log.All();
    EXPECT_EQ(invalid, 0);
    ZTObjArr found;
    ASSERT_EQ(search->GetResult(found), 0) << log.All();
    // An element is identified by its key and its variant key together, so both are kept and both
    // are used to read the name back.
    std::vector<std::pair<int32_t, int32_t>> keys;
    for (int32_t i = 0; i < found.GetCount(); ++i) {
        const auto *key = static_cast<const proKeyObj *>(found.GetAt(i));
        keys.emplace_back(key->prokeyi, key->prokavkeyi);
    }
    // Each found element's name holds the text in any case, and no other element of the type does.
    std::vector<std::string> names;
    for (const auto &[element, variant] : keys)
        names.push_back(Text("SELECT probezc FROM pro WHERE prokeyi = " + std::to_string(element) +
                             " AND prokavkeyi = " + std::to_string(variant)));
    // Compared in the order of the search result, so this also fixes "Roses" before "Roses north".
    EXPECT_EQ(names, (std::vector<std::string>{"Roses", "Roses north"}));
    // A working page "1a": the alert, and the search keeps its criteria and result.
    criteria.SetRowsInUse(3);
    Fill(criteria.Row(2), {kWorkingPage, 0, u"1a"});
    // Bad input is not an error of the call: it returns 0 and reports through invalid and the
    // alert. Rows 0 and 1 are still valid, but they are not handed over without row 2.
    EXPECT_EQ(criteria.BuildSearchParameters(*factory, *search, invalid), 0);
    EXPECT_EQ(invalid, 1);
    EXPECT_EQ(uitesthooks::Alerts(), (std::vector<std::string>{"Invalid search criterium."}));
    ZTObjArr again;
    ASSERT_EQ(search->GetResult(again), 0);
    EXPECT_EQ(again.GetCount(), found.GetCount());
    search->Release();
}

} // namespace element_criteria_test
