// The articles of an element: assignments with their chosen price numbers, the article keys in
// assignment order, names and assignment texts, and the main article and price the element
// shows: its own, the configured rule's, the cheapest, or that of a composite's parts.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/pezData.h"
#include "datamodel/proData.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/Element.h"
#include "managers/objects/Price.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace element_articles_test {

using demosession::S;
using demosession::W;

// Builds an assignment row in catalogue 100, the catalogue the fixture uses for its elements and
// articles. The number decides the article's place within the element, whatever the order of
// adding.
aezData Assignment(int32_t element, int32_t article, int16_t number, const char16_t *text1 = u"",
                   const char16_t *text2 = u"") {
    aezData row;
    row.aezprokeyi = element;
    row.aezkavkeyi = 100;
    row.aezartkeyi = article;
    row.aeznums = number;
    row.aezbprc = ZTWString(text1);
    row.aezbpoc = ZTWString(text2);
    return row;
}

std::vector<int32_t> ArticleKeys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    // The cast is unchecked, so the array may hold nothing but article keys.
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<const artKeyObj *>(keys.GetAt(i))->artkeyi);
    return out;
}

// Derived fixtures change only Configuration to run the same elements and articles under a
// different main article rule. The empty default leaves the rule unconfigured, so the tests on
// this class see the plain behaviour.
class ElementArticlesTest : public domaindoubles::DomainSession {
protected:
    // Rows of the "Articles" section of the central configuration, as (key, value).
    virtual std::vector<std::pair<std::string, std::string>> Configuration() { return {}; }

    void BeforeLogin() override {
        for (const auto &[key, value] : Configuration())
            Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Articles', '" + key + "', '" +
                value + "')");
    }
    void SetUp() override {
        // The base set-up has to run first, since the article doubles are filled right after it.
        // Each price is a pair of number and text, and the trailing 1 marks an article as deleted.
        DomainSession::SetUp();
        // Red roses: 3,50 and 2,99; white roses: no price and 1,99; a deleted article.
        doubles->articles->Add(500, u"Red roses", u"R-1", {{1, u"3,50"}, {2, u"2,99"}});
        doubles->articles->Add(501, u"White roses", u"W-2", {{1, u""}, {3, u"1,99"}});
        doubles->articles->Add(502, u"Old roses", u"O-3", {{1, u"0,99"}}, 1);
    }
    void TearDown() override {
        // The switch is set through a free function and is not part of the fixture, so without
        // this reset a test that turns it on would change the cheapest price in later tests.
        SetIgnoreFlashPriceZero(0);
        DomainSession::TearDown();
    }

    // The result is dereferenced unchecked, so the key must name an element the doubles know.
    // Repeated calls reach the same held element, which lets a test change a part and then ask its
    // composite.
    Element &Of(int32_t key) { return *doubles->elements->FindElement(proKeyObj(key, 100), 1); }
    // The roses with all three articles, the white ones first.
    Element &Roses() {
        // The assignments are added as 500, 501, 502 but numbered 2, 1, 3, so a list in order of
        // adding can be told from one in assignment order.
        Element &roses = Of(2001);
        EXPECT_EQ(roses.AddArticleAssignment(Assignment(2001, 500, 2)), 0);
        EXPECT_EQ(roses.AddArticleAssignment(Assignment(2001, 501, 1)), 0);
        EXPECT_EQ(roses.AddArticleAssignment(Assignment(2001, 502, 3)), 0);
        return roses;
    }
    void SetMain(Element &element, int32_t article, int16_t price) {
        // The whole row is copied, changed and set back, so the element's other columns keep their
        // values.
        proData row = element.GetData();
        row.proartkeyi = article;
        row.proprsnums = price;
        ZTDiscard(element.SetData(row), "the test sets the held row; the answer is not what it checks");
    }
};

TEST_F(ElementArticlesTest, AssignmentsInTheirOrderWithoutDeletedArticles) {
    Element &roses = Roses();
    // The count covers all assignments, including the one to the deleted article 502, which the
    // collected keys and names below leave out.
    EXPECT_EQ(roses.GetArticleCount(), 3);
    // A second assignment of an article keeps the first.
    EXPECT_EQ(roses.AddArticleAssignment(Assignment(2001, 500, 9)), 0);
    // The repeated call answered 0 but changed nothing: the number is still 2, not 9.
    EXPECT_EQ(roses.FindArticleAssignment(500)->GetData().aeznums, 2);

    ZTObjArr keys;
    ASSERT_EQ(roses.CollectArticleKeys(keys, 0), 0);
    EXPECT_EQ(ArticleKeys(keys), (std::vector<int32_t>{501, 500}));
    // HasArticle goes by the assignment and still finds the deleted article, while GetArticle
    // gives null for it. Callers therefore need a null check even after HasArticle said yes.
    EXPECT_EQ(roses.HasArticle(artKeyObj(502, 100)), 1);
    EXPECT_EQ(roses.GetArticle(artKeyObj(502, 100)), nullptr);
    // The catalogue is part of the match: article 500 is assigned in catalogue 100, so the same
    // number in 101 is not found.
    EXPECT_EQ(roses.HasArticle(artKeyObj(500, 101)), 0);
    EXPECT_EQ(roses.FindArticleAssignmentByKey(artKeyObj(500, 101)), nullptr);

    LBArray2 names;
    ASSERT_EQ(roses.ListArticleNames(names, 1), 0);
    EXPECT_EQ(names.GetCount(), 2);
    EXPECT_GE(names.FindText(W("Red roses (R-1)")), 0);

    Article *red = doubles->articles->articles[{500, 100}];
    // Here the article also lists the element. Removing the article from the element must clear
    // this side too, or the article would go on naming an element that no longer holds it.
    ASSERT_EQ(red->AddElement(Assignment(2001, 500, 2)), 0);
    ZTObjArr elements;
    ASSERT_EQ(red->GetElementKeys(elements), 0);
    EXPECT_EQ(elements.GetCount(), 1);
    roses.RemoveArticle(500);
    EXPECT_EQ(roses.FindArticleAssignment(500), nullptr);
    ASSERT_EQ(red->GetElementKeys(elements), 0);
    EXPECT_EQ(elements.GetCount(), 0);
}

TEST_F(ElementArticlesTest, ChosenPriceNumbersOrAllOfTheArticle) {
    Element &roses = Roses();
    pezData chosen;
    chosen.pezprokeyi = 2001;
    chosen.pezkavkeyi = 100;
    chosen.pezartkeyi = 500;
    chosen.pezprsnums = 2;
    ASSERT_EQ(roses.AddArticlePrice(chosen), 0);
    // Article 999 is not assigned to the element. The price is accepted with 0 but not kept, as
    // the count of 0 at the end shows.
    chosen.pezartkeyi = 999;
    EXPECT_EQ(roses.AddArticlePrice(chosen), 0);
    ZTKeyArr numbers;
    ASSERT_EQ(roses.CollectPriceNumbers(500, numbers), 0);
    // Article 500 has prices 1 and 2, but one chosen number restricts the answer to that number.
    // Article 501 has no choice, so both its prices count, even the one with an empty text.
    EXPECT_EQ(numbers.GetCount(), 1);
    EXPECT_EQ(numbers.GetAt(0), 2);
    EXPECT_EQ(roses.GetPriceNumberCount(500), 1);
    EXPECT_EQ(roses.GetPriceNumberCount(501), 2);
    EXPECT_EQ(roses.GetPriceNumberCount(999), 0);
}

TEST_F(ElementArticlesTest, OwnMainArticleIsCheckedAgainstItsPrices) {
    Element &roses = Roses();
    SetMain(roses, 500, 1);
    artKeyObj article;
    int16_t price = -1;
    EXPECT_TRUE(roses.GetMainArticle(article, price, 0));
    EXPECT_EQ(article.artkeyi, 500);
    EXPECT_EQ(price, 1);
    EXPECT_EQ(S(roses.GetArticleName()), "Red roses");
    // Article 500 has no price 7. Unresolved, the call fails yet still reports the article, with
    // price 0, so false does not mean that the article key is empty.
    SetMain(roses, 500, 7);
    EXPECT_FALSE(roses.GetMainArticle(article, price, 0));
    EXPECT_EQ(article.artkeyi, 500);
    EXPECT_EQ(price, 0);
    // Resolved, the missing price becomes the article's cheapest.
    EXPECT_TRUE(roses.GetMainArticle(article, price, 1));
    // Price 2 is 2,99 and beats price 1 at 3,50. The element's own article is kept, although 501
    // would be cheaper at 1,99.
    EXPECT_EQ(price, 2);
}

TEST_F(ElementArticlesTest, WithoutOwnMainArticleTheCheapestPriceWins) {
    Element &roses = Roses();
    artKeyObj article;
    int16_t price;
    // The last argument asks for a fallback. With 0 only the element's own main article counts,
    // and this element has none.
    EXPECT_FALSE(roses.GetMainArticle(article, price, 0));
    EXPECT_TRUE(roses.GetMainArticle(article, price, 1));
    // The lowest valid price is 1,99, number 3 of article 501. Article 502 costs 0,99 but is
    // deleted, and the empty price 1 of 501 does not count as zero.
    EXPECT_EQ(article.artkeyi, 501);
    EXPECT_EQ(price, 3);
    // An element without articles has none.
    EXPECT_FALSE(Of(2004).GetMainArticle(article, price, 1));
    EXPECT_EQ(article.artkeyi, 0);
}

TEST_F(ElementArticlesTest, CompositeTakesTheOnePartWithItsOwnMainArticle) {
    Element &bouquet = Of(2002);
    // Element 2002 becomes a composite of 2003 and 2004 and has no articles itself, so every
    // answer below is drawn from the parts.
    doubles->elements->subElements[2002] = {2003, 2004};
    Element &tulips = Of(2003);
    ASSERT_EQ(tulips.AddArticleAssignment(Assignment(2003, 500, 1, u"A", u"B")), 0);
    SetMain(tulips, 500, 1);
    Element &lilies = Of(2004);
    ASSERT_EQ(lilies.AddArticleAssignment(Assignment(2004, 501, 1, u"A", u"B")), 0);

    artKeyObj article;
    int16_t price;
    EXPECT_TRUE(bouquet.GetMainArticle(article, price, 1));
    // The part with its own main article wins at 3,50, although the other part offers 501 at 1,99.
    // An explicit choice ranks above the cheapest price.
    EXPECT_EQ(article.artkeyi, 500);
    EXPECT_EQ(price, 1);
    ZTObjArr keys;
    ASSERT_EQ(bouquet.CollectArticleKeys(keys, 0), 0);
    // Keys follow the order of the parts, first 2003 with 500, then 2004 with 501.
    EXPECT_EQ(ArticleKeys(keys), (std::vector<int32_t>{500, 501}));
    EXPECT_EQ(bouquet.HasArticle(artKeyObj(501, 100)), 1);
    ZTKeyArr numbers;
    ASSERT_EQ(bouquet.CollectPriceNumbers(501, numbers), 0);
    EXPECT_EQ(numbers.GetCount(), 2);

    ZTWString text1, text2;
    ASSERT_EQ(bouquet.GetArticleAssignmentTexts(artKeyObj(999, 100), text1, text2), 0);
    EXPECT_EQ(S(text1), "");
    // Both parts now hold article 500, with texts A, B and A, C. One differing text clears both,
    // so even the shared A is not returned.
    ASSERT_EQ(lilies.AddArticleAssignment(Assignment(2004, 500, 1, u"A", u"C")), 0);
    ASSERT_EQ(bouquet.GetArticleAssignmentTexts(artKeyObj(500, 100), text1, text2), 0);
    EXPECT_EQ(S(text1) + S(text2), "");
    lilies.RemoveArticle(500);
    ASSERT_EQ(bouquet.GetArticleAssignmentTexts(artKeyObj(500, 100), text1, text2), 0);
    EXPECT_EQ(S(text1) + S(text2), "AB");

    // Two parts with their own: none.
    SetMain(lilies, 501, 3);
    // Both parts now name a main article. The composite does not choose between them, not even by
    // price, and clears article and price although a fallback was asked for.
    EXPECT_FALSE(bouquet.GetMainArticle(article, price, 1));
    EXPECT_EQ(article.artkeyi, 0);
    EXPECT_EQ(price, 0);
}

// A composite's texts for an article come from its parts in order: taken while none are held,
// and none once a later part says otherwise.
TEST_F(ElementArticlesTest, CompositeAssignmentTextsAreTakenWhileNoneAreHeld) {
    Element &bouquet = Of(2002);
    doubles->elements->subElements[2002] = {2003, 2004, 2001};
    struct Texts {
        const char16_t *text1;
        const char16_t *text2;
    };
    // Null texts stand for a part without the article, which is not the same as a part that has it
    // with empty texts.
    constexpr Texts kNone{nullptr, nullptr};
    struct Case {
        const char *what;
        Texts parts[3];
        const char *expected; // text1|text2
    };
    // A pair counts as held as soon as one of its texts is filled, so "a" with an empty second
    // text conflicts with "a", "b". In the last row, x, y clears the held a, b and the search must
    // stop there: going on, the third part would find nothing held and supply x|y.
    const Case cases[] = {
        {"empty texts, then a part's texts", {{u"", u""}, {u"a", u"b"}, kNone}, "a|b"},
        {"a part without the article, then one with", {kNone, {u"a", u"b"}, kNone}, "a|b"},
        {"the same texts in every part", {{u"a", u"b"}, {u"a", u"b"}, {u"a", u"b"}}, "a|b"},
        {"texts, then empty ones", {{u"a", u"b"}, {u"", u""}, kNone}, "|"},
        {"one text held, then both", {{u"a", u""}, {u"a", u"b"}, kNone}, "|"},
        {"a difference ends the search", {{u"a", u"b"}, {u"x", u"y"}, {u"x", u"y"}}, "|"},
    };
    const int32_t parts[] = {2003, 2004, 2001};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            // The elements are shared by all rows, and a second assignment of an article keeps the
            // first. Without the removal, texts of the previous row would survive.
            Of(parts[i]).RemoveArticle(500);
            if (c.parts[i].text1)
                ASSERT_EQ(
                    Of(parts[i]).AddArticleAssignment(Assignment(parts[i], 500, 1, c.parts[i].text1, c.parts[i].text2)),
                    0);
        }
        // The preset texts make sure that an expected "|" means the call cleared both, not that it
        // left them alone.
        ZTWString text1(u"kept"), text2(u"kept");
        ASSERT_EQ(bouquet.GetArticleAssignmentTexts(artKeyObj(500, 100), text1, text2), 0);
        EXPECT_EQ(S(text1) + "|" + S(text2), c.expected);
    }
}

// Without a part of its own main article, a composite takes the first part that resolves to an
// article, priced or not, unless a later part resolves to a priced one.
TEST_F(ElementArticlesTest, CompositeDefaultsToTheFirstPartThatResolvesToAnArticle) {
    doubles->articles->Add(503, u"Bare roses", u"B-4", {}); // no price at all
    Element &bouquet = Of(2002);
    doubles->elements->subElements[2002] = {2003, 2004};
    struct Case {
        const char *what;
        int32_t first, second; // the one article of each part, 0 for none
        int32_t article;
        int16_t price;
        bool found;
    };
    // The found column is the return value, which is true only with a priced article. Article 503
    // alone thus gives its key with price 0 and false. Next to 500 it loses in either order, and
    // 500 comes with price 2, its cheaper one at 2,99.
    const Case cases[] = {
        {"an unpriced part alone", 503, 0, 503, 0, false},
        {"no article in the first part", 0, 503, 503, 0, false},
        {"an unpriced part, then a priced one", 503, 500, 500, 2, true},
        {"a priced part, then an unpriced one", 500, 503, 500, 2, true},
        {"no part with an article", 0, 0, 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (auto [part, article] : {std::pair{2003, c.first}, std::pair{2004, c.second}}) {
            // Whichever article the previous row gave this part has to go first, since either one
            // would affect the result.
            for (int32_t old : {500, 503})
                Of(part).RemoveArticle(old);
            if (article)
                ASSERT_EQ(Of(part).AddArticleAssignment(Assignment(part, article, 1)), 0);
        }
        artKeyObj article;
        // Starting at -1 shows that the price is written even when nothing is found.
        int16_t price = -1;
        EXPECT_EQ(bouquet.GetMainArticle(article, price, 1), c.found);
        EXPECT_EQ(article.artkeyi, c.article);
        EXPECT_EQ(price, c.price);
    }
}

TEST_F(ElementArticlesTest, ZeroPricesCountAsNoneWhenConfigured) {
    Article *white = doubles->articles->articles[{501, 100}];
    prsData zero;
    zero.prsartkeyi = 501;
    zero.prskavkeyi = 100;
    zero.prsnums = 4;
    zero.prsprsc = W("0,00");
    ASSERT_EQ(white->AddPrice(zero), 0);
    int32_t value = 0;
    // The zero price 4 wins while the switch is off. Turned on, the same article answers with
    // price 3 without being loaded again, and 1,99 is returned as 199, in hundredths. Price 1,
    // with its empty text, is passed over both times.
    EXPECT_EQ(white->GetLowestPrice(&value, nullptr), 4);
    EXPECT_EQ(value, 0);
    SetIgnoreFlashPriceZero(1);
    EXPECT_EQ(white->GetLowestPrice(&value, nullptr), 3);
    EXPECT_EQ(value, 199);
}

class FlashRuleEqualTest : public ElementArticlesTest {
protected:
    // Field, operator and operand together form the rule: the article whose artbnrc equals R-1 is
    // wanted, which is 500. The rule picks only the article; its price is still the cheapest one.
    std::vector<std::pair<std::string, std::string>> Configuration() override {
        return {{"ConditionalFlashArticleField", "artbnrc"},
                {"ConditionalFlashArticleFieldOperator", "equal"},
                {"ConditionalFlashArticleFieldOperand", "R-1"}};
    }
};

TEST_F(FlashRuleEqualTest, TheArticleWithTheValueIsTheMainArticle) {
    artKeyObj article;
    int16_t price;
    // Not the cheapest (white), but the one with the order number, at its cheapest price.
    EXPECT_TRUE(Roses().GetMainArticle(article, price, 1));
    EXPECT_EQ(article.artkeyi, 500);
    EXPECT_EQ(price, 2);
}

class FlashRuleEmptyOperandTest : public ElementArticlesTest {
protected:
    // The operand is left out on purpose. An equal rule without one must not match articles by an
    // empty value; the result is the same as with no rule, 501 at price 3.
    std::vector<std::pair<std::string, std::string>> Configuration() override {
        return {{"ConditionalFlashArticleField", "artbnrc"}, {"ConditionalFlashArticleFieldOperator", "equal"}};
    }
};

TEST_F(FlashRuleEmptyOperandTest, IsNotApplied) {
    artKeyObj article;
    int16_t price;
    EXPECT_TRUE(Roses().GetMainArticle(article, price, 1));
    EXPECT_EQ(article.artkeyi, 501);
    EXPECT_EQ(price, 3);
}

class FlashRuleMinimumTest : public ElementArticlesTest {
protected:
    // This rule reads a field of the price rows rather than of the article, so it settles article
    // and price number together. It needs no operand.
    std::vector<std::pair<std::string, std::string>> Configuration() override {
        return {{"ConditionalFlashArticleField", "prsvf1c"}, {"ConditionalFlashArticleFieldOperator", "min"}};
    }
};

TEST_F(FlashRuleMinimumTest, TheSmallestNumberOfAPriceFieldWins) {
    Element &roses = Roses();
    auto field = [&](int32_t article, int16_t number, const char16_t *text) {
        Price *p = doubles->articles->articles[{article, 100}]->GetPrice(number);
        // The held price is changed in place through the cast, so the next GetMainArticle call
        // sees the new text. The price must exist, as the pointer is not checked.
        const_cast<prsData &>(p->GetData()).prsvf1c = ZTWString(text);
    };
    // The values compare as numbers: 9 is below 10 and 12, whereas as text "10" would come first.
    // "x7" is not a number and cannot win.
    field(500, 1, u"12");
    field(500, 2, u"x7");
    field(501, 1, u"9");
    field(501, 3, u"10");
    artKeyObj article;
    int16_t price;
    EXPECT_TRUE(roses.GetMainArticle(article, price, 1));
    EXPECT_EQ(article.artkeyi, 501);
    // The winning price stands even without a price text.
    EXPECT_EQ(price, 1);
    // With 8 below 9 the result moves to article 500 at price 1, the price carrying the smallest
    // value, although its price 2 is cheaper. The winner is worked out anew on each call.
    field(500, 1, u"8");
    EXPECT_TRUE(roses.GetMainArticle(article, price, 1));
    EXPECT_EQ(article.artkeyi, 500);
    EXPECT_EQ(price, 1);
}

} // namespace element_articles_test
