// The texts the business objects' field caches show for the flyer's stand, its pears and their
// prices, worked out by hand from the demo rows, through the field evaluator on a copy of the
// demo database; the amount form; and the evaluator behind the caches' slots after start-up.
#include "datamodel/aflData.h"
#include "datamodel/kavData.h"
#include "datamodel/artData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/Article.h"
#include "managers/objects/Document.h"
#include "managers/objects/Price.h"
#include "managers/objects/Element.h"
#include "managers/objects/FieldEvaluation.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/fields/FieldEvaluator.h"
#include "managers/objects/FieldDef.h"
#include "modules/fields/FieldValueForms.h"
#include "plugin/VeskStartup.h"
#include "tests/support/DemoSession.h"
#include "tests/modules/fields/FieldTestTexts.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace field_evaluator_test {

using demosession::S;
using testsupport::W;

// Keys of demo rows. The variant is the second part of the element, article, price and attribute
// keys, so one constant serves them all.
constexpr int32_t kTemplate = 7700001;
constexpr int32_t kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kPears = 18902002;

// The last two digits go behind the decimal delimiter, and short texts are filled with zeros: "5"
// becomes 0,05 and an empty text 0,00. Surplus leading zeros go, so "0012" is 0,12. An empty
// thousands delimiter leaves the digits ungrouped.
TEST(FieldEvaluatorAmounts, DigitsAreHundredthsInTheTemplatesForm) {
    const struct {
        const char16_t *text, *thousands, *decimal;
        const char *shown;
    } cases[] = {
        {u"123456", u".", u",", "1.234,56"},
        {u"5", u".", u",", "0,05"},
        {u"", u".", u",", "0,00"},
        {u"99999", u".", u",", "999,99"},
        {u"100000", u".", u",", "1.000,00"},
        {u"123456789", u" ", u".", "1 234 567.89"},
        {u"123456", u"", u",", "1234,56"},
        {u"0012", u".", u",", "0,12"},
        // Not digits only: as it is.
        {u"12,50", u".", u",", "12,50"},
        {u"-5", u".", u",", "-5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(FieldEvaluator::FormatAmount(ZTWString(c.text), ZTWString(c.thousands), ZTWString(c.decimal))),
                  c.shown)
            << S(ZTWString(c.text));
}

// The checks between start-up and shutdown are EXPECT, not ASSERT: a failed ASSERT would leave the
// test before VeskShutdown and keep the slots filled for later tests.
TEST(FieldEvaluatorStartup, StartUpPutsTheEvaluatorBehindTheFieldCaches) {
    VeskStartup();
    EXPECT_EQ(ElementFieldEvaluatorSlot.Get(), &EvaluateElementFieldText);
    const FieldEvaluation routines = FieldEvaluatorRoutines();
    EXPECT_EQ(GetFieldEvaluation().article, routines.article);
    EXPECT_EQ(GetFieldEvaluation().price, routines.price);
    EXPECT_EQ(GetFieldEvaluation().attribute, routines.attribute);
    // Without this the comparisons above would also hold if both sides were null.
    EXPECT_NE(routines.article, nullptr);
    VeskShutdown();
    EXPECT_EQ(ElementFieldEvaluatorSlot.Get(), nullptr);
}

// Fixture for the tests that need the demo rows. Tests that change rows through Sql do so before
// they open the stand, so that the document is loaded from the changed rows.
class FieldEvaluatorTest : public demosession::EditorSession {
protected:
    // As a member of the derived class it is built after the session and destroyed before it.
    FieldTestTexts texts;

    // The element document of an element of the flyer's project, as the element editor opens it.
    Document *Open(int32_t element) {
        // Stays null if the load hands nothing back, so callers check the result with ASSERT_NE
        // before using it. The load itself is checked with EXPECT because gtest's ASSERT macros
        // need a function that returns void.
        Document *loaded = nullptr;
        EXPECT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(element, kVariant), nullptr,
                                                           &loaded, 2, 63),
                  0)
            << log.All();
        return loaded;
    }
    Document *OpenStand() { return Open(kFruitStand); }
};

// One evaluator on the stand's document also answers for other elements: the key in each case
// picks the element, not the document.
TEST_F(FieldEvaluatorTest, ElementColumnsShowTheirOwnTextsAndScripts) {
    // Gives this element values that differ from the stand's. Number 3 in numbering class 1 is
    // expected as the letter "C" in column 18, reference 3 as "for brand" with the name stored
    // here, and pronums as "7" in column 20.
    Sql("UPDATE pro SET provafs = 1, prorefs = 3, provf3c = 'Greengrocer', propnrs = 3, proptys = 1, pronums = 7 "
        "WHERE prokeyi = 18901001");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    // These two documents are opened for their elements, which the cases below read through the
    // stand's evaluator; the returned pointers are just checked.
    ASSERT_NE(Open(18901001), nullptr);
    ASSERT_NE(Open(18901010), nullptr);
    const struct {
        int32_t element, scripts, column;
        const char *text;
    } cases[] = {
        {kFruitStand, 1, 11, "Stand: Fruit stand"},
        // With scripts off the column as it is.
        {kFruitStand, 0, 11, "Fruit stand"},
        {kFruitStand, 1, 3, "Market stand"},
        {kFruitStand, 1, 6, "Williams pears"},
        {kFruitStand, 1, 27, "Mon to Sat 7-13"},
        // The type defines one user field.
        {kFruitStand, 1, 28, ""},
        {kFruitStand, 1, 54, "No"},
        {kFruitStand, 1, 55, "-"},
        {kFruitStand, 1, 39, ""},
        {18901001, 1, 54, "Yes"},
        {18901001, 1, 55, "for brand Greengrocer"},
        {18901001, 1, 18, "C"},
        {18901001, 1, 20, "7"},
        // A group: its type marked as a group's, no article.
        {18901010, 1, 3, "Market stand (Group element)"},
        {18901010, 1, 6, ""},
        {18909999, 1, 11, ""},
    };
    for (const auto &c : cases) {
        // The script switch is fixed when the evaluator is built, so each case builds its own. For
        // column 11 it decides between "Stand: Fruit stand" and the stored "Fruit stand".
        FieldEvaluator evaluator(stand, c.scripts);
        EXPECT_EQ(S(evaluator.GetElementFieldByKey(proKeyObj(c.element, kVariant), c.column)), c.text)
            << c.element << " column " << c.column << " scripts " << c.scripts;
    }
}

// Number 4 shows as "4" in numbering class 0 and as nothing in class 2, while number 0 shows as
// "-". An element of kind 2 has no reference text but "-", no number, and "Page element" in place
// of its name.
TEST_F(FieldEvaluatorTest, ReferencesAndClassesOfElementKinds) {
    const struct {
        int32_t kind, references, numberingClass, number;
        const char *references_text, *number_text, *name;
    } cases[] = {
        {0, 2, 0, 4, "for all brands", "4", "Stand: Apple crate"},
        {0, 4, 2, 4, "for all brands", "", "Stand: Apple crate"},
        {0, 7, 0, 0, "", "-", "Stand: Apple crate"},
        {2, 3, 0, 4, "-", "", "Page element"},
    };
    // Opened first so that the lookup below can find the element.
    ASSERT_NE(Open(18901001), nullptr);
    Element *crate = ClientElementMgr(factory).FindElement(proKeyObj(18901001, kVariant), 0);
    ASSERT_NE(crate, nullptr);
    for (const auto &c : cases) {
        // Works on a copy of the row and builds a separate element from it, so neither the
        // database nor the element found above takes the changed values.
        proData row = crate->GetData();
        row.protyps = static_cast<int16_t>(c.kind);
        row.prorefs = static_cast<int16_t>(c.references);
        row.proptys = static_cast<int16_t>(c.numberingClass);
        row.propnrs = static_cast<int16_t>(c.number);
        Element own(factory, row);
        Element *element = &own;
        // No document is given: these three columns, the scripted name included, are expected to
        // work from the element alone.
        FieldEvaluator evaluator(nullptr, 1);
        const proKeyObj key(18901001, kVariant);
        EXPECT_EQ(S(evaluator.GetElementField(*element, key, 55)), c.references_text) << c.kind << c.references;
        EXPECT_EQ(S(evaluator.GetElementField(*element, key, 18)), c.number_text) << c.kind << c.numberingClass;
        EXPECT_EQ(S(evaluator.GetElementField(*element, key, 11)), c.name) << c.kind;
    }
}

// Stored prices are hundredths, so 299 shows as 2,99. The script's "12.5" has a decimal point and
// is taken as the amount itself, giving 12,50. A price number or article that is not found gives
// an empty text.
TEST_F(FieldEvaluatorTest, PricesAndArticleFieldsAreAmountsAndADecimalScriptResultIsNoHundredths) {
    // Attaches a script to the price column itself, so the same price can be read with scripts on
    // and off.
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'prsprsc', 0, 'Shown price', 6, 48, 20, 0, '', "
        "'$(result) = \"12.5\";', '')");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    // Two evaluators on one document, differing just in the script switch.
    FieldEvaluator scripts(stand, 1);
    FieldEvaluator plain(stand, 0);
    const prsKeyObj first(kPears, kVariant, 1);
    EXPECT_EQ(S(scripts.GetPriceFieldByKey(kFruitStand, first, 4)), "12,50");
    EXPECT_EQ(S(plain.GetPriceFieldByKey(kFruitStand, first, 4)), "2,99");
    EXPECT_EQ(S(plain.GetPriceFieldByKey(kFruitStand, prsKeyObj(kPears, kVariant, 2), 4)), "4,50");
    // The deposit is a price user field of type 6.
    EXPECT_EQ(S(plain.GetPriceFieldByKey(kFruitStand, first, 5)), "0,25");
    EXPECT_EQ(S(plain.GetPriceFieldByKey(kFruitStand, prsKeyObj(kPears, kVariant, 7), 4)), "");
    // The price total sums the pears' prices 299 and 450.
    EXPECT_EQ(S(scripts.GetArticleFieldByKey(kFruitStand, artKeyObj(kPears, kVariant), 13)), "7,49");
    EXPECT_EQ(S(scripts.GetArticleFieldByKey(kFruitStand, artKeyObj(kPears, kVariant), 4)), "Stand goods");
    EXPECT_EQ(S(scripts.GetArticleFieldByKey(kFruitStand, artKeyObj(kPears, kVariant), 7)), "Williams pears");
    EXPECT_EQ(S(scripts.GetArticleFieldByKey(kFruitStand, artKeyObj(18909999, kVariant), 7)), "");
}

// Article and price user fields without a script show their display form, as the element's do: a
// date field its date as the user reads it.
TEST_F(FieldEvaluatorTest, ArticleAndPriceUserFieldsShowTheirDisplayForm) {
    // The fields module's display form, as start-up fills it.
    testsupport::ScopedSlot<FieldTextFormatter> formatter{FieldTextFormatterSlot, &DisplayFieldText};
    // Both fields have type 4 and an empty script, so the text comes from the display form and not
    // from a script result.
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'artvf2c', 0, 'Harvest', 4, 48, 20, 0, '', '', ''), "
        "(18900020, 1, 'prsvf2c', 0, 'Valid from', 4, 48, 20, 0, '', '', '')");
    // Dates are stored year first and shown day first: 2026-12-15 is expected as 15.12.2026.
    Sql("UPDATE art SET artvf2c = '2026-12-15' WHERE artkeyi = " + std::to_string(kPears));
    Sql("UPDATE prs SET prsvf2c = '2027-01-04' WHERE prsartkeyi = " + std::to_string(kPears) + " AND prsnums = 1");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    FieldEvaluator plain(stand, 0);
    EXPECT_EQ(S(plain.GetArticleFieldByKey(kFruitStand, artKeyObj(kPears, kVariant), 14)), "15.12.2026");
    EXPECT_EQ(S(plain.GetPriceFieldByKey(kFruitStand, prsKeyObj(kPears, kVariant, 1), 6)), "04.01.2027");
}

// Amounts take the template's price delimiters: an empty decimal delimiter is ",", the thousands
// delimiter groups by three. The numeric delimiters go to the scripts, not to the amounts.
TEST_F(FieldEvaluatorTest, AmountsTakeTheTemplatesPriceDelimiters) {
    // Six digits are needed for the thousands delimiter to appear at all: 123456 hundredths are 1
    // 234,56.
    Sql("UPDATE prs SET prsprsc = '123456' WHERE prsartkeyi = 18902002 AND prsnums = 1");
    // The numeric delimiters are set to differ from the price ones, so an amount that took the
    // wrong pair would read 1234.56.
    Sql("UPDATE tvd SET tvddpgc = '', tvdtpgc = ' ', tvddpnc = '.', tvdtpnc = '' WHERE tvdvgbkeyi = 7700001");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    FieldEvaluator plain(stand, 0);
    EXPECT_EQ(S(plain.GetPriceFieldByKey(kFruitStand, prsKeyObj(kPears, kVariant, 1), 4)), "1 234,56");
    EXPECT_EQ(S(plain.GetPriceFieldByKey(kFruitStand, prsKeyObj(kPears, kVariant, 2), 4)), "4,50");
}

// Document and catalogue-variant columns: only the user fields give a text.
TEST_F(FieldEvaluatorTest, OnlyTheUserFieldsOfDocumentsAndVariantsGiveTexts) {
    // Column 10 is a user field with a value and 11 gives nothing. The columns in the loop must
    // stay empty even though the variant exists, and an unknown variant gives an empty text
    // instead of an error.
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    FieldEvaluator evaluator(stand, 1);
    const kavKeyObj variant(kVariant);
    EXPECT_EQ(S(evaluator.GetCatalogVariantField(variant, 10)), "North");
    EXPECT_EQ(S(evaluator.GetCatalogVariantField(variant, 11)), "");
    for (const int32_t column : {0, 2, 9, 20})
        EXPECT_EQ(S(evaluator.GetCatalogVariantField(variant, column)), "") << column;
    EXPECT_EQ(S(evaluator.GetCatalogVariantField(kavKeyObj(18909999), 10)), "");
}

// Unlike "12.5", the result "abc" cannot become an amount, so it passes through without delimiters
// or added zeros.
TEST_F(FieldEvaluatorTest, APriceScriptThatGivesNoNumberIsShownAsItIs) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (18900020, 1, 'prsprsc', 0, 'Shown price', 6, 48, 20, 0, '', "
        "'$(result) = \"abc\";', '')");
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    FieldEvaluator scripts(stand, 1);
    EXPECT_EQ(S(scripts.GetPriceFieldByKey(kFruitStand, prsKeyObj(kPears, kVariant, 1), 4)), "abc");
}

// The element reaches the evaluator through the slot, so the slot is filled before the first
// GetFieldText call.
TEST_F(FieldEvaluatorTest, TheElementsFieldCacheAsksTheEvaluatorThroughItsSlot) {
    testsupport::ScopedSlot<ElementFieldEvaluator> slot{ElementFieldEvaluatorSlot, EvaluateElementFieldText};
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(kFruitStand, kVariant), 0);
    ASSERT_NE(element, nullptr);
    ZTWString text;
    // The return value 0 means success and the text comes back through the first argument. The
    // expected texts match those of columns 11 and 27 when the evaluator is asked directly.
    ASSERT_EQ(element->GetFieldText(text, stand, stand, 1, Element::kNameField), 0);
    EXPECT_EQ(S(text), "Stand: Fruit stand");
    ASSERT_EQ(element->GetFieldText(text, stand, stand, 1, 27), 0);
    EXPECT_EQ(S(text), "Mon to Sat 7-13");
}

// An attribute key is the article key plus the attribute's own number. Column 2 gives the name and
// column 3 the value; an attribute number the pears lack gives an empty text.
TEST_F(FieldEvaluatorTest, AttributeColumnsShowTheTypesNameAndTheValue) {
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    FieldEvaluator evaluator(stand, 1);
    const aflKeyObj colour(kPears, kVariant, 7700030);
    EXPECT_EQ(S(evaluator.GetAttributeFieldByKey(kFruitStand, colour, 2)), "Colour");
    EXPECT_EQ(S(evaluator.GetAttributeFieldByKey(kFruitStand, colour, 3)), "green");
    // The type defines no user fields of the attribute.
    EXPECT_EQ(S(evaluator.GetAttributeFieldByKey(kFruitStand, colour, 7)), "");
    EXPECT_EQ(S(evaluator.GetAttributeFieldByKey(kFruitStand, aflKeyObj(kPears, kVariant, 18909999), 3)), "");
}

// This slot takes the function that supplies the article, price and attribute routines, where the
// element's slot takes the evaluating function itself.
TEST_F(FieldEvaluatorTest, TheArticlesFieldCacheAsksTheEvaluatorThroughTheRoutines) {
    testsupport::ScopedSlot<FieldEvaluation> slot{FieldEvaluationSlot, FieldEvaluatorRoutines};
    Document *stand = OpenStand();
    ASSERT_NE(stand, nullptr);
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(kFruitStand, kVariant), 0);
    Article *pears = ClientArticleMgr(factory).FindArticle(artKeyObj(kPears, kVariant), 0);
    ASSERT_NE(element, nullptr);
    ASSERT_NE(pears, nullptr);
    // The price total of the pears' prices through the type's script.
    EXPECT_EQ(S(pears->EvaluateField(stand, nullptr, element, 0, 13)), "7,49");
    // Looks the price up by its number, 1, which is the one stored as 299.
    Price *price = pears->GetPrice(1);
    ASSERT_NE(price, nullptr);
    ZTWString text;
    // The article returns its text, while the price writes it into the first argument and is given
    // the element's key instead of the element.
    price->EvaluateField(text, stand, kFruitStand, 0, 4);
    EXPECT_EQ(S(text), "2,99");
}

} // namespace field_evaluator_test
