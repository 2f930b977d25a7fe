// The demo article with its type chain: names and free fields stored through the article
// manager, formatted fields, attributes in display order, elements and the field cache.
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/FieldEvaluation.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/ArticleObjectsSupport.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace articles_test {

using namespace articleobjects;
using demosession::S;
using demosession::W;

// The tests work on one article, whose type inherits from a parent type, and check what the type
// chain, the article manager, the element manager and the field cache each add to its answers.
// Changes go through a manager double that records updates and can be told to fail. To tell a kept
// text from a new one, tests install CountingArticleEvaluator in the evaluation slot and watch
// this counter. It outlives a single test, so each test that uses it sets it to 0 first.
int g_evaluations = 0;

// The text spells out the inputs, so a result kept for the wrong element or language shows at
// once: article 7700100 with element 7700200, language 2 and field 30 gives
// "7700100/7700200/2/30". A missing element appears as 0.
int32_t CountingArticleEvaluator(ZTWString &text, ZTObject *, void *, const Element *element, int32_t language,
                                 const artKeyObj &key, int32_t field) {
    ++g_evaluations;
    const std::string out = std::to_string(key.artkeyi) + "/" +
                            std::to_string(element ? element->GetData().prokeyi : 0) + "/" + std::to_string(language) +
                            "/" + std::to_string(field);
    text = W(out.c_str());
    return 0;
}

// Keeps order and duplicates, since the tests compare display order and not just membership.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// The number becomes aflnums, the sort value of the attribute. Passing another article key makes a
// row that the held article has to ignore.
aflData AttributeRow(int32_t type, int16_t number, int32_t article = kApples) {
    aflData row;
    row.aflartkeyi = article;
    row.aflkavkeyi = kVariant;
    row.aflftykeyi = type;
    row.aflnums = number;
    return row;
}

using Articles = ArticleSession;

TEST_F(Articles, TypeChainGivesFieldsAndAttributeOrder) {
    const ArticleType *fruit = apples->GetArticleType();
    ASSERT_NE(fruit, nullptr);
    ASSERT_NE(fruit->GetParentType(), nullptr);
    EXPECT_EQ(apples->GetArticleFieldCount(), 3);
    EXPECT_EQ(fruit->GetPriceFieldUsedCount(), 1);
    EXPECT_EQ(S(fruit->GetArticleField(1)->GetData().fdfbezc), "Taste") << "the parent's definition decides";
    EXPECT_EQ(S(fruit->GetArticleField(2)->GetData().fdfbezc), "Harvest");
    EXPECT_EQ(fruit->GetArticleField(10), nullptr);
    // Starts at a value that is neither 0 nor 1, so an output that was not written would be
    // noticed.
    int16_t mandatory = -1;
    EXPECT_EQ(fruit->HasAttributeType(ftyKeyObj(kOrigin), &mandatory), 1);
    EXPECT_EQ(mandatory, 1) << "the parent's assignment, not the child's optional one";
    ZTKeyArr order;
    // With 0 the list has all types, those of the parent before the child's own; with 1 the
    // optional kColour drops out. The array is reused and goes from three entries to two, so each
    // call has to replace the old content.
    ASSERT_EQ(fruit->GetAttributeTypeKeys(order, 0), 0);
    EXPECT_EQ(Keys(order), (std::vector<int32_t>{kOrigin, kColour, kWeight}));
    ASSERT_EQ(fruit->GetAttributeTypeKeys(order, 1), 0);
    EXPECT_EQ(Keys(order), (std::vector<int32_t>{kOrigin, kWeight}));
    ZTKeyArr optional;
    // The first array receives the mandatory types and the second the optional ones; together they
    // hold the three types of the full list.
    ASSERT_EQ(fruit->SplitAttributeTypeKeys(order, optional), 0);
    EXPECT_EQ(Keys(order), (std::vector<int32_t>{kOrigin, kWeight}));
    EXPECT_EQ(Keys(optional), (std::vector<int32_t>{kColour}));
}

// With the central switch every mandatory attribute type of the chain comes first.
class ArticlesSortedByMandatory : public ArticleSession {
protected:
    // The row is written through the hook before the login, so the switch is already in place when
    // the test asks for an order.
    void BeforeLogin() override {
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Attributes', "
            "'SortAttrByMandatory', '1')");
    }
};

TEST_F(ArticlesSortedByMandatory, MandatoryTypesOfTheChainFirst) {
    const ArticleType *fruit = apples->GetArticleType();
    ASSERT_NE(fruit, nullptr);
    ZTKeyArr order;
    ASSERT_EQ(fruit->GetAttributeTypeKeys(order, 0), 0);
    // Without the switch the order is kOrigin, kColour, kWeight. Here the child's mandatory
    // kWeight moves ahead of the parent's optional kColour.
    EXPECT_EQ(Keys(order), (std::vector<int32_t>{kOrigin, kWeight, kColour}));
    ASSERT_EQ(fruit->GetAttributeTypeKeys(order, 1), 0);
    EXPECT_EQ(Keys(order), (std::vector<int32_t>{kOrigin, kWeight}));
    // The parent doesn't know the child's types, so kWeight is absent.
    ASSERT_EQ(fruit->GetParentType()->GetAttributeTypeKeys(order, 0), 0);
    EXPECT_EQ(Keys(order), (std::vector<int32_t>{kOrigin, kColour})) << "a root type lists its own";
}

// Parent chains stored in a loop end instead of running until the stack overflows.
TEST_F(Articles, LoopingParentChainEnds) {
    // Each of the two types names the other as its parent, and the first is added while its parent
    // doesn't exist yet.
    ASSERT_EQ(AddArticleType(7700022, 7700023), 0);
    ASSERT_EQ(AddArticleType(7700023, 7700022), 0);
    ObjectMgr cache(doubles->model, ArticleType::kCacheId);
    const auto *looped = dynamic_cast<ArticleType *>(cache.Find(atyKeyObj(7700022)));
    ASSERT_NE(looped, nullptr);
    EXPECT_EQ(looped->GetArticleFieldUsedCount(), 0);
    // A field is still returned although no field of the chain is in use, so a non-null result
    // doesn't mean that a definition was found.
    EXPECT_NE(looped->GetArticleField(3), nullptr);
    EXPECT_EQ(looped->HasAttributeType(ftyKeyObj(kColour), nullptr), 0);
    ZTKeyArr keys;
    // The loop is not reported as an error: the call succeeds with an empty list.
    EXPECT_EQ(looped->GetAttributeTypeKeys(keys, 0), 0);
    EXPECT_EQ(keys.GetCount(), 0);
}

TEST_F(Articles, NamesAndFieldsAreStoredThroughTheManager) {
    auto &manager = *doubles->articles;
    int32_t changed = -1;
    // The article already has this name and this field text. An equal value counts as success,
    // reports no change and never reaches the manager.
    EXPECT_EQ(apples->SetName(W("Apples"), &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(apples->SetFieldText(0, W("crisp"), &changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(manager.articleUpdates.empty());

    testsupport::ScopedSlot evaluation(FieldEvaluationSlot,
                                       FieldEvaluation{CountingArticleEvaluator, nullptr, nullptr});
    g_evaluations = 0;
    // This first evaluation puts the name text into the cache; the rename below must drop it,
    // which makes the next call the second evaluation.
    apples->EvaluateFieldNoElement(nullptr, nullptr, 1, Article::kNameField);
    EXPECT_EQ(apples->SetName(W("Red apples"), &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(S(apples->GetData().artbezc), "Red apples") << "refreshed by the manager";
    apples->EvaluateFieldNoElement(nullptr, nullptr, 1, Article::kNameField);
    EXPECT_EQ(g_evaluations, 2) << "the kept name text went";

    // Free-field indexes start at 0, so index 4 writes artvf5c. The element key is handed on to
    // the manager, which records it.
    EXPECT_EQ(apples->SetFieldTextWith(4, W("stored cool"), proKeyObj(kCrate, kVariant), &changed), 0);
    EXPECT_EQ(S(apples->GetData().artvf5c), "stored cool");
    EXPECT_EQ(manager.articleElements, std::vector<int32_t>{kCrate});

    // From here on the manager refuses updates. The article must then report no change and keep
    // its old name, so the held row never runs ahead of the stored one.
    manager.updateError = VESKNGERR_ART_NOT_IN_DB;
    EXPECT_EQ(apples->SetNameWith(W("Pears"), proKeyObj(kCrate, kVariant), &changed), VESKNGERR_ART_NOT_IN_DB);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(S(apples->GetData().artbezc), "Red apples");

    // A free-field index past the ten would name artimpc or the deleted flag.
    manager.updateError = 0;
    // Taken before the bad indexes are tried, to show that they are turned down before anything is
    // sent to the manager.
    const size_t sent = manager.articleUpdates.size();
    for (int32_t index : {10, 11, -1}) {
        // Reset in each round, so the 0 below proves that the refused call wrote the output
        // itself.
        changed = -1;
        EXPECT_EQ(apples->SetFieldText(index, W("1"), &changed), ZTErr::ARR_OVERFL) << index;
        EXPECT_EQ(changed, 0);
    }
    EXPECT_EQ(manager.articleUpdates.size(), sent);
    EXPECT_EQ(apples->GetData().artdels, 0);
}

TEST_F(Articles, FieldTextsAndRelatedRows) {
    // The second part is the name from the field definition. Index 0 has no definition name, so
    // that part is empty while the value still appears.
    EXPECT_EQ(S(apples->GetFieldText(1, 0)), "[sweet|Taste|1|1|2]");
    EXPECT_EQ(S(apples->GetFieldText(2, 1)), "[2026-09-01|Harvest|4|0|2]");
    EXPECT_EQ(S(apples->GetFieldText(0, 0)), "[crisp||0|1|2]");
    for (int32_t index : {-1, 10, 12})
        EXPECT_TRUE(apples->GetFieldText(index, 0).IsEmpty()) << index;
    EXPECT_EQ(S(apples->GetDepartmentName()), "Fresh produce");
    EXPECT_EQ(S(apples->GetOrderNumber()), "A-100");
    EXPECT_EQ(apples->Clone(), nullptr);

    // The row changes behind the article's back; GetData with 1 as its second argument reads it
    // again from the database.
    Sql("UPDATE art SET artbezc = 'Green apples' WHERE artkeyi = 7700100");
    artData out;
    ASSERT_EQ(apples->GetData(out, 1), 0);
    EXPECT_EQ(S(out.artbezc), "Green apples");
    Sql("DELETE FROM art WHERE artkeyi = 7700100");
    EXPECT_NE(apples->GetData(out, 1), 0);
    // The failed read leaves the held row alone. It shows the name of the read before, which means
    // that a successful read also refreshes the article itself.
    EXPECT_EQ(S(apples->GetData().artbezc), "Green apples");

    // The type and department keys point to no row. The article must still work: the field text
    // comes back raw, without the bracketed format, and the department name is empty.
    artData orphan = apples->GetData();
    orphan.artatykeyi = 7799999;
    orphan.artdepkeyi = 7799999;
    Article untyped(doubles->model, orphan);
    EXPECT_EQ(S(untyped.GetFieldText(1, 0)), "sweet");
    EXPECT_EQ(untyped.GetArticleFieldCount(), 0);
    EXPECT_TRUE(untyped.GetDepartmentName().IsEmpty());
}

TEST_F(Articles, AttributesInDisplayOrder) {
    // The rows arrive out of order with the numbers 5, 1, 3 and 3. Sorted, they give kOrigin, then
    // the two with number 3, then kColour; in the tie 7700033 comes before kWeight although it was
    // added later.
    EXPECT_EQ(apples->AddAttribute(AttributeRow(kColour, 5)), 0);
    EXPECT_EQ(apples->AddAttribute(AttributeRow(kOrigin, 1)), 0);
    EXPECT_EQ(apples->AddAttribute(AttributeRow(kWeight, 3)), 0);
    EXPECT_EQ(apples->AddAttribute(AttributeRow(7700033, 3)), 0);
    EXPECT_EQ(apples->AddAttribute(AttributeRow(7700034, 2, 7799999)), 0) << "another article's row is ignored";
    EXPECT_EQ(apples->AddAttribute(AttributeRow(kColour, 0)), 0) << "a held type is ignored";
    ZTKeyArr order;
    ASSERT_EQ(apples->GetAttributeOrder(order), 0);
    EXPECT_EQ(Keys(order), (std::vector<int32_t>{kOrigin, 7700033, kWeight, kColour}));
    // Still 5, so the second kColour row with number 0 didn't overwrite the first.
    EXPECT_EQ(apples->GetAttribute(kColour)->GetData().aflnums, 5);

    // The type lists kOrigin, kColour, kWeight, counted from 0, which gives kWeight the number 2.
    ASSERT_EQ(apples->NumberAttribute(apples->GetAttribute(kWeight)), 0);
    EXPECT_EQ(apples->GetAttribute(kWeight)->GetData().aflnums, 2) << "its place in the type's list";
    // This type is not in the list of three, so its own number 3 is added to the length of the
    // list: 3 + 3 = 6.
    ASSERT_EQ(apples->NumberAttribute(apples->GetAttribute(7700033)), 0);
    EXPECT_EQ(apples->GetAttribute(7700033)->GetData().aflnums, 6) << "after the list, by its own number";

    apples->RemoveAttribute(kOrigin);
    EXPECT_FALSE(apples->HasAttribute(kOrigin));
    ZTObjArr keys;
    ASSERT_EQ(apples->GetAttributeKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 3);
    // The new numbers don't move anything: by 6, 2 and 5 the attribute 7700033 would now come
    // last, yet the order from the time of adding stays.
    ASSERT_EQ(apples->GetAttributeOrder(order), 0);
    EXPECT_EQ(Keys(order), (std::vector<int32_t>{7700033, kWeight, kColour}));
}

TEST_F(Articles, ElementsAreCheckedAgainstTheElementManager) {
    // The list has one element that the element manager doesn't know and kCrate twice. Every add
    // succeeds, but the repeated key is held only once, which leaves three.
    for (int32_t element : {kCrate, 7799998, kStand, kCrate}) {
        aezData row;
        row.aezartkeyi = kApples;
        row.aezkavkeyi = kVariant;
        row.aezprokeyi = element;
        EXPECT_EQ(apples->AddElement(row), 0);
    }
    aezData other;
    other.aezartkeyi = 7799999;
    other.aezkavkeyi = kVariant;
    other.aezprokeyi = 7799997;
    ZTDiscard(apples->AddElement(other), "the test adds the use; the answer is not what it checks");
    ZTObjArr keys;
    ASSERT_EQ(apples->GetElementKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 3);
    // The keys come back in ascending order and not as added: kStand was added third but is first.
    EXPECT_EQ(static_cast<const proKeyObj *>(keys.GetAt(0))->prokeyi, kStand);
    // The check drops 7799998, which the element manager can't find, and returns the number of
    // elements left.
    EXPECT_EQ(apples->CheckElements(), 2);
    ASSERT_EQ(apples->GetElementKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<const proKeyObj *>(keys.GetAt(1))->prokeyi, kCrate);
}

TEST_F(Articles, FieldTextsAreKeptPerElement) {
    testsupport::ScopedSlot evaluation(FieldEvaluationSlot,
                                       FieldEvaluation{CountingArticleEvaluator, nullptr, nullptr});
    g_evaluations = 0;
    Element *stand = doubles->elements->FindElement(proKeyObj(kStand, kVariant), 0);
    Element *crate = doubles->elements->FindElement(proKeyObj(kCrate, kVariant), 0);
    ASSERT_TRUE(stand && crate);
    EXPECT_EQ(S(apples->EvaluateField(nullptr, nullptr, stand, 2, 30)), "7700100/7700200/2/30");
    // The same element, language and field again: the text comes from the cache and the counter
    // stays at 1.
    EXPECT_EQ(S(apples->EvaluateField(nullptr, nullptr, stand, 2, 30)), "7700100/7700200/2/30");
    EXPECT_EQ(g_evaluations, 1);
    EXPECT_EQ(S(apples->EvaluateField(nullptr, nullptr, crate, 2, 30)), "7700100/7700201/2/30");
    EXPECT_EQ(g_evaluations, 2);
    // The answer carries the crate's key 7700201 although no element was given, as it is the text
    // kept for the crate.
    EXPECT_EQ(S(apples->EvaluateFieldNoElement(nullptr, nullptr, 2, 30)), "7700100/7700201/2/30");
    EXPECT_EQ(g_evaluations, 2) << "without element any kept text counts";
    // Nothing is kept for field 31, so this call does evaluate, with 0 for the missing element,
    // and brings the counter to 3.
    EXPECT_EQ(S(apples->EvaluateField(nullptr, nullptr, nullptr, 2, 31)), "7700100/0/2/31");
    ZTDiscard(apples->SetData(apples->GetData()), "the test sets the held row; the answer is not what it checks");
    EXPECT_EQ(S(apples->EvaluateField(nullptr, nullptr, crate, 2, 30)), "7700100/7700201/2/30");
    EXPECT_EQ(g_evaluations, 3) << "an equal row keeps the texts";
    // One differing column in the row is enough to drop the kept texts, so the crate's text is
    // evaluated a fourth time.
    artData changed = apples->GetData();
    changed.artinfc = W("new");
    ZTDiscard(apples->SetData(changed), "the test sets the held row; the answer is not what it checks");
    apples->EvaluateField(nullptr, nullptr, crate, 2, 30);
    EXPECT_EQ(g_evaluations, 4);
}

} // namespace articles_test
