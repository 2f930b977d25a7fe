// Prices of the demo article: values, texts, groups, free fields through the article type,
// stores through the article manager, properties, reloads and the evaluated-field cache.
#include "base/core/object/ZTErrors.h"
#include "datamodel/pflData.h"
#include "managers/objects/ArtPriceGrp.h"
#include "managers/objects/ArtPriceGrpArr.h"
#include "managers/proxies/ClientPflMgr.h"
#include "managers/objects/FieldEvaluation.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/Price.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/ArticleObjectsSupport.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace prices_test {

using namespace articleobjects;
using demosession::S;
using demosession::W;

int g_evaluations = 0;

int32_t CountingPriceEvaluator(ZTWString &text, ZTObject *, int32_t language, int32_t element, const prsKeyObj &key,
                               int32_t field) {
    ++g_evaluations;
    const std::string out = std::to_string(key.prsnums) + "/" + std::to_string(element) + "/" +
                            std::to_string(language) + "/" + std::to_string(field);
    text = W(out.c_str());
    return 0;
}

class Prices : public ArticleSession {
protected:
    Price &P(int16_t number) {
        Price *price = apples->GetPrice(number);
        EXPECT_NE(price, nullptr) << number;
        return *price;
    }
    pflData Property(int32_t priceNumber) {
        ClientPflMgr rows(factory);
        pflData row;
        EXPECT_EQ(rows.LoadByKey(pflKeyObj(kApples, 211, kVariant, priceNumber, 7700040), row), 0);
        return row;
    }
};

TEST_F(Prices, ValuesAndTexts) {
    struct Case {
        int16_t number;
        int32_t value;
        const char *formatted;
    };
    for (const Case &c : {Case{1, -1, "0,00"}, Case{2, 350, "3,50"}, Case{3, 350, "3.,50"}, Case{4, 299, "2,99"}}) {
        EXPECT_EQ(P(c.number).GetPriceValue(), c.value) << c.number;
        ZTWString text;
        P(c.number).GetPriceText(text, 1);
        EXPECT_EQ(S(text), c.formatted) << c.number;
        P(c.number).GetPriceText(text, 0);
        EXPECT_EQ(text, P(c.number).GetData().prsprsc);
    }
    prsData row = P(4).GetData();
    for (const auto &[text, value, ignoring] : std::vector<std::tuple<const char *, int32_t, int32_t>>{
             {"EUR", 0, -1}, {"0,00", 0, -1}, {" 12", 12, 12}, {"99999999999,99", INT32_MAX, INT32_MAX}}) {
        row.prsprsc = W(text);
        Price price(factory, row);
        EXPECT_EQ(price.GetPriceValue(), value) << text;
        SetIgnoreFlashPriceZero(1);
        EXPECT_EQ(price.GetPriceValue(), ignoring) << text;
        SetIgnoreFlashPriceZero(0);
    }
}

TEST_F(Prices, LowestPriceAndGroups) {
    int32_t value = 0;
    EXPECT_EQ(apples->GetLowestPrice(&value, nullptr), 4);
    EXPECT_EQ(value, 299);
    ZTKeyArr numbers;
    for (int32_t n : {1, 2, 3})
        numbers.Add(n);
    EXPECT_EQ(apples->GetLowestPrice(&value, &numbers), 2);
    EXPECT_EQ(value, 350);
    ZTKeyArr onlyEmpty;
    onlyEmpty.Add(1);
    onlyEmpty.Add(9);
    EXPECT_EQ(apples->GetLowestPrice(&value, &onlyEmpty), 1);
    EXPECT_EQ(value, -1);

    ArtPriceGrpArr groups;
    ASSERT_EQ(apples->GetPriceGroups(groups, nullptr), 0);
    ASSERT_EQ(groups.GetCount(), 3);
    std::vector<std::string> got;
    for (int32_t i = 0; i < groups.GetCount(); ++i) {
        const ArtPriceGrp *group = groups.GetGroup(i);
        std::string line = std::to_string(group->value) + ":" + S(group->text) + ":";
        for (int32_t j = 0; j < group->numbers.GetCount(); ++j)
            line += std::to_string(group->numbers.GetAt(j));
        got.push_back(line);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"-1:0,00:1", "299:2,99:4", "350:3,50:23"}));
    EXPECT_FALSE(groups.IsSorted());
    ZTKeyArr filter;
    filter.Add(3);
    ASSERT_EQ(apples->GetPriceGroups(groups, &filter), 0);
    ASSERT_EQ(groups.GetCount(), 1);
    EXPECT_EQ(S(groups.GetGroup(0)->text), "3.,50");

    LBArray2 texts;
    ZTKeyArr some;
    some.Add(4);
    some.Add(2);
    ASSERT_EQ(apples->GetPriceTexts(texts, &some), 0);
    ASSERT_EQ(texts.GetCount(), 2);
    EXPECT_EQ(texts.GetKeyAt(0), 2);
    EXPECT_EQ(S(*texts.GetTextAt(1)), "2,99");
    ZTObjArr keys;
    ASSERT_EQ(apples->GetPriceKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 4);
}

TEST_F(Prices, OnlyNewPricesOfTheArticleAreAdded) {
    prsData again = P(2).GetData();
    again.prsprsc = W("9,99");
    EXPECT_EQ(apples->AddPrice(again), 0);
    EXPECT_EQ(S(P(2).GetData().prsprsc), "3,50") << "the first price of a number stays";
    prsData otherVariant = again;
    otherVariant.prsnums = 7;
    otherVariant.prskavkeyi = 101;
    EXPECT_EQ(apples->AddPrice(otherVariant), 0);
    EXPECT_FALSE(apples->HasPrice(7));
    otherVariant.prskavkeyi = kVariant;
    EXPECT_EQ(apples->AddPrice(otherVariant), 0);
    EXPECT_TRUE(apples->HasPrice(7));
    apples->RemovePrice(7);
    EXPECT_EQ(apples->GetPrice(7), nullptr);
    ZTKeyArr numbers;
    ASSERT_EQ(apples->GetPriceNumbers(numbers), 0);
    EXPECT_EQ(numbers.GetCount(), 4);
}

// Values at both ends of the range still group in value order.
TEST_F(Prices, GroupsOfValuesFarApart) {
    Article *far = doubles->articles->Add(7700101, u"Far apart", u"F-1",
                                          {{1, u"99999999999"}, {2, u""}, {3, u"5"}, {4, u"99.999.999.999,99"}});
    ArtPriceGrpArr groups;
    ASSERT_EQ(far->GetPriceGroups(groups, nullptr), 0);
    ASSERT_EQ(groups.GetCount(), 3);
    EXPECT_EQ(groups.GetGroup(0)->value, -1);
    EXPECT_EQ(groups.GetGroup(1)->value, 5);
    EXPECT_EQ(groups.GetGroup(2)->value, INT32_MAX);
    EXPECT_EQ(groups.GetGroup(2)->numbers.GetCount(), 2);
    int32_t value = 0;
    EXPECT_EQ(far->GetLowestPrice(&value, nullptr), 3);
    EXPECT_EQ(value, 5);
}

TEST_F(Prices, FreeFieldsThroughTheArticleType) {
    ZTWString text;
    P(1).GetFieldText(0, text, 0);
    EXPECT_EQ(S(text), "[199|Unit price|6|1|2]");
    P(1).GetFieldText(1, text, 1);
    EXPECT_EQ(S(text), "[kg||0|0|2]") << "an undefined field keeps its default definition";
    for (int32_t index : {-1, 20, 25}) {
        P(1).GetFieldText(index, text, 0);
        EXPECT_TRUE(text.IsEmpty()) << index;
    }
    EXPECT_EQ(P(1).GetFieldCount(), 1);
    EXPECT_EQ(P(1).GetArticle(), apples);

    prsData orphan = P(1).GetData();
    orphan.prsartkeyi = 7799999;
    Price alone(factory, orphan);
    EXPECT_EQ(alone.GetArticle(), nullptr);
    alone.GetFieldText(1, text, 0);
    EXPECT_EQ(S(text), "kg") << "without article the stored text";
    EXPECT_EQ(alone.GetFieldCount(), 0);
}

TEST_F(Prices, FieldStoresGoThroughTheArticleManager) {
    auto &manager = *doubles->articles;
    int32_t changed = -1;
    EXPECT_EQ(P(1).SetFieldText(1, W("kg"), &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(manager.priceUpdates.empty()) << "an equal text is not stored";

    ZTWString cached;
    testsupport::ScopedSlot evaluation(FieldEvaluationSlot, FieldEvaluation{nullptr, CountingPriceEvaluator, nullptr});
    P(1).EvaluateField(cached, nullptr, kCrate, 1, 6);
    EXPECT_EQ(P(1).SetFieldText(1, W("piece"), &changed), 0);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(manager.priceUpdates.size(), 1u);
    EXPECT_EQ(S(P(1).GetData().prsvf2c), "piece") << "refreshed by the manager";
    const int before = g_evaluations;
    P(1).EvaluateField(cached, nullptr, kCrate, 1, 6);
    EXPECT_EQ(g_evaluations, before + 1) << "the text kept for the changed column went";

    manager.updateError = VESKNGERR_PRS_NOT_IN_DB;
    EXPECT_EQ(P(1).SetFieldTextWith(2, W("x"), proKeyObj(kCrate, kVariant), &changed), VESKNGERR_PRS_NOT_IN_DB);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(manager.priceElements, std::vector<int32_t>{kCrate});
    EXPECT_TRUE(P(1).GetData().prsvf3c.IsEmpty()) << "a failed store leaves the price as it was";

    // An index past the free fields would name prsimpc or the date: refused, nothing sent.
    manager.updateError = 0;
    const size_t sent = manager.priceUpdates.size();
    for (int32_t index : {20, 21, -1}) {
        changed = -1;
        EXPECT_EQ(P(1).SetFieldText(index, W("x"), &changed), ZTErr::ARR_OVERFL) << index;
        EXPECT_EQ(changed, 0);
    }
    EXPECT_EQ(manager.priceUpdates.size(), sent);
    EXPECT_TRUE(P(1).GetData().prsimpc.IsEmpty());
}

TEST_F(Prices, EvaluatedFieldsAreKeptUntilTheRowChanges) {
    testsupport::ScopedSlot evaluation(FieldEvaluationSlot, FieldEvaluation{nullptr, CountingPriceEvaluator, nullptr});
    g_evaluations = 0;
    ZTWString text;
    P(2).EvaluateField(text, nullptr, kCrate, 3, 40);
    EXPECT_EQ(S(text), "2/7700201/3/40");
    P(2).EvaluateField(text, nullptr, kStand, 1, 40);
    EXPECT_EQ(S(text), "2/7700201/3/40") << "kept whatever element";
    EXPECT_EQ(g_evaluations, 1);
    std::unique_ptr<Price> copy(static_cast<Price *>(P(2).Clone()));
    copy->EvaluateField(text, nullptr, kStand, 1, 40);
    EXPECT_EQ(g_evaluations, 1) << "a clone keeps the evaluated texts";
    P(2).DropEvaluatedField(40);
    P(2).EvaluateField(text, nullptr, kStand, 1, 40);
    EXPECT_EQ(S(text), "2/7700200/1/40");
    P(2).SetData(P(2).GetData());
    P(2).EvaluateField(text, nullptr, 7799997, 1, 40);
    EXPECT_EQ(g_evaluations, 3);
}

TEST_F(Prices, PropertiesOfThePriceOnly) {
    Price &price = P(2);
    EXPECT_EQ(price.AddProperty(Property(2)), 0);
    GenericProperty *organic = price.FindProperty(ptyKeyObj(7700040));
    ASSERT_NE(organic, nullptr);
    EXPECT_EQ(S(organic->GetValue()), "organic");
    EXPECT_EQ(organic->GetState(), 1);

    Price &other = P(4);
    EXPECT_EQ(other.AddProperty(Property(3)), 0);
    EXPECT_EQ(other.FindProperty(ptyKeyObj(7700040)), nullptr) << "a value of price 3 is not price 4's";
    pflData elementValue = Property(2);
    elementValue.pfltyps = 210;
    elementValue.pflosckeyi = 4;
    elementValue.pflptykeyi = 7700041;
    EXPECT_EQ(other.AddProperty(elementValue), 0);
    EXPECT_EQ(other.FindProperty(ptyKeyObj(7700041)), nullptr);

    pflData changedValue = Property(2);
    changedValue.pflfldc = W("conventional");
    EXPECT_EQ(price.AddProperty(changedValue), 0);
    EXPECT_EQ(S(organic->GetValue()), "conventional") << "the held property takes the value";
    EXPECT_EQ(organic->GetState(), 2);

    std::unique_ptr<Price> copy(static_cast<Price *>(price.Clone()));
    EXPECT_EQ(copy->FindProperty(ptyKeyObj(7700040)), nullptr) << "a clone starts without properties";
    EXPECT_TRUE(
        static_cast<const ZTDataSet2 &>(copy->GetData()).IsEqual(static_cast<const ZTDataSet2 &>(price.GetData())));
    price.RemoveProperty(7700040);
    EXPECT_EQ(price.FindProperty(ptyKeyObj(7700040)), nullptr);
}

TEST_F(Prices, ReloadTakesTheStoredRowOrLeavesTheHeldOne) {
    Sql("UPDATE prs SET prsprsc = '4,25' WHERE prsartkeyi = 7700100 AND prsnums = 4");
    prsData out;
    ASSERT_EQ(P(4).GetData(out, 0), 0);
    EXPECT_EQ(S(out.prsprsc), "299");
    ASSERT_EQ(P(4).GetData(out, 1), 0);
    EXPECT_EQ(S(out.prsprsc), "4,25");
    EXPECT_EQ(P(4).GetPriceValue(), 425);

    Sql("DELETE FROM prs WHERE prsartkeyi = 7700100 AND prsnums = 4");
    out = prsData();
    EXPECT_NE(P(4).GetData(out, 1), 0);
    EXPECT_TRUE(out.prsprsc.IsEmpty()) << "nothing copied after a failed read";
    EXPECT_EQ(S(P(4).GetData().prsprsc), "4,25") << "the held row stays";

    // Without a table manager nothing is read, and the held row is not replaced by an empty one.
    Price detached(nullptr, P(4).GetData());
    ASSERT_EQ(detached.GetData(out, 1), 0);
    EXPECT_EQ(S(out.prsprsc), "4,25");
}

} // namespace prices_test
