// Article references of an element (aez) and article assignments of a component (kaz) read
// from the demo database (keys 9200000 on): the price numbers of a reference, the order of a
// component's articles in their store, and the change state of the assignment's setters.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/aezData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/objects/ArticleAssignment.h"
#include "managers/objects/CompArtAssignmentSelector.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientKazMgr.h"
#include "managers/objects/CompArtAssignment.h"
#include "managers/proxies/ObjectMgr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace article_assignments_demo_test {

// The missing article has a reference row in the database, but the tests never add an article for
// it.
constexpr int32_t kElement = 9200500, kArticle = 9200200, kMissingArticle = 9200299;
constexpr int32_t kComponent = 9200100, kOtherComponent = 9200101, kVariant = 9200300;
constexpr int32_t kStore = 4709;

std::vector<int32_t> Numbers(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

class ArticleAssignmentsDemoTest : public domaindoubles::DomainSession {
protected:
    // The rows are read once for each test: references go into a map by article, assignments
    // become objects in the store. The tests then work on these without reading the database
    // again.
    void SetUp() override {
        DomainSession::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this return the
        // code below would use doubles that may not be there.
        if (HasFatalFailure())
            return;
        model = doubles->model;
        ClientAezMgr references(factory);
        ZTObjArr rows;
        ASSERT_EQ(references.LoadByElement(proKeyObj(kElement, 100), rows), 0);
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto &row = *static_cast<const aezData *>(rows.GetAt(i));
            // The row is copied into the map, since the array it comes from ends with SetUp. A
            // second row for the same article would be dropped, because emplace keeps the first.
            byArticle.emplace(row.aezartkeyi, row);
        }
        // The tests call byArticle.at for the article and the missing article, which throws if a
        // row is absent; the count is checked here first.
        ASSERT_EQ(byArticle.size(), 2u);
        ClientKazMgr assignments(factory);
        ObjectMgr store(model, kStore);
        ASSERT_TRUE(store.IsAttached());
        // Two components are loaded so that a selection by article has something to find in more
        // than one of them.
        for (int32_t component : {kComponent, kOtherComponent}) {
            ZTObjArr found;
            ASSERT_EQ(assignments.LoadByKom(komKeyObj(component, 0), found), 0);
            for (int32_t i = 0; i < found.GetCount(); ++i) {
                const auto &row = *static_cast<const kazData *>(found.GetAt(i));
                // The key is the triple of component, article and variant, so one article can be
                // stored once under each component. The store gets the new object as a plain
                // pointer and nothing in the fixture deletes it.
                ASSERT_EQ(store.Add(kazKeyObj(row.kazkomkeyi, row.kazartkeyi, row.kazkavkeyi),
                                    new CompArtAssignment(model, row)),
                          0);
            }
        }
    }

    CompArtAssignment *Stored(int32_t component, int32_t article) {
        // A new ObjectMgr with the same store id reaches the objects put in by SetUp. The result
        // is the stored object itself, not a copy, so setters called on it show in later
        // selections.
        ObjectMgr store(model, kStore);
        return dynamic_cast<CompArtAssignment *>(store.Find(kazKeyObj(component, article, kVariant)));
    }

    // (component, article) of the selected assignments, in the selector's order.
    std::vector<std::pair<int32_t, int32_t>> Select(const CompArtAssignmentSelector &selector) {
        ObjectMgr store(model, kStore);
        ZTObjArr keys;
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = static_cast<const kazKeyObj *>(keys.GetAt(i));
            // Only components from 9200000 to 9299999 count, so other entries in the store cannot
            // disturb the expected lists.
            if (key->kazkomkeyi >= 9200000 && key->kazkomkeyi < 9300000)
                out.emplace_back(key->kazkomkeyi, key->kazartkeyi);
        }
        return out;
    }

    ZTUnknown *model = nullptr;
    std::map<int32_t, aezData> byArticle;
};

TEST_F(ArticleAssignmentsDemoTest, AReferenceGivesItsOwnPriceNumbersOrThoseOfItsArticle) {
    // The prices are given in the order 3, 1, 7, so the ascending result below cannot come from
    // the order of entry.
    doubles->articles->Add(kArticle, u"Boot", u"B-1", {{3, u"10,00"}, {1, u"12,00"}, {7, u"9,00"}});
    ArticleAssignment boot(model, byArticle.at(kArticle));
    EXPECT_EQ(boot.GetClassId(), 4553);
    EXPECT_EQ(boot.HashValue(), kArticle);
    EXPECT_EQ(boot.Clone(), nullptr);

    ZTKeyArr numbers;
    // The 99 must be gone after the call, which shows that GetPriceNumbers replaces the contents
    // and does not append.
    numbers.AddUnique(99);
    EXPECT_EQ(boot.GetPriceNumberCount(), 3);
    EXPECT_EQ(boot.GetPriceNumbers(numbers), 0);
    EXPECT_EQ(Numbers(numbers), (std::vector<int32_t>{1, 3, 7}));

    // Own numbers: kept once each, ascending, and given instead of the article's.
    for (int16_t number : {7, 2, 7})
        EXPECT_EQ(boot.AddPriceNumber(number), 0);
    // Three calls with 7, 2 and 7 leave two numbers. Once a reference has numbers of its own, the
    // article's 1, 3 and 7 no longer appear.
    EXPECT_EQ(boot.GetPriceNumberCount(), 2);
    EXPECT_EQ(boot.GetPriceNumbers(numbers), 0);
    EXPECT_EQ(Numbers(numbers), (std::vector<int32_t>{2, 7}));

    // Without an article there are no prices.
    ArticleAssignment lost(model, byArticle.at(kMissingArticle));
    // An article that cannot be found is no error: the count is 0, the call still returns 0, and
    // the array is emptied of the 2 and 7 from before.
    EXPECT_EQ(lost.GetPriceNumberCount(), 0);
    EXPECT_EQ(lost.GetPriceNumbers(numbers), 0);
    EXPECT_EQ(numbers.GetCount(), 0);

    lost.SetNumber(5);
    EXPECT_EQ(lost.GetData().aeznums, 5);
    // SetData replaces the whole row, including the article key. The hash value follows from the
    // missing article to kArticle, and the number goes from 5 to 4.
    aezData moved = byArticle.at(kArticle);
    moved.aeznums = 4;
    ZTDiscard(lost.SetData(moved), "the test sets the held row; the answer is not what it checks");
    EXPECT_EQ(lost.HashValue(), kArticle);
    EXPECT_EQ(lost.GetData().aeznums, 4);
}

TEST_F(ArticleAssignmentsDemoTest, TheArticlesOfAComponentComeInTheirOrderNumbers) {
    using Keys = std::vector<std::pair<int32_t, int32_t>>;
    CompArtAssignmentSelector ofComponent(komKeyObj(kComponent, 0));
    // Article 9200201 comes before 9200200, so the order is that of the rows' numbers and not of
    // the article keys.
    EXPECT_EQ(Select(ofComponent), (Keys{{kComponent, 9200201}, {kComponent, 9200200}, {kComponent, 9200202}}));

    // With component key 0 the component does not restrict the selection, and the article key
    // alone decides. The same article is then found under both components.
    CompArtAssignmentSelector ofArticle(komKeyObj(0, 0));
    ofArticle.articleKey = kArticle;
    EXPECT_EQ(Select(ofArticle), (Keys{{kComponent, kArticle}, {kOtherComponent, kArticle}}));

    // A deleted assignment is left out unless asked for, and comes back in its place.
    CompArtAssignment *first = Stored(kComponent, 9200201);
    ASSERT_NE(first, nullptr);
    // The flag is set on the object in the store, so the next selection sees it without any
    // further call to the store.
    first->SetDeleted(1);
    EXPECT_EQ(Select(ofComponent), (Keys{{kComponent, 9200200}, {kComponent, 9200202}}));
    ofComponent.includeDeleted = 1;
    EXPECT_EQ(Select(ofComponent).size(), 3u);
    // Taking the deletion back also returns the state to 1, as if nothing had been changed.
    first->SetDeleted(0);
    EXPECT_EQ(first->GetState(), 1);
}

TEST_F(ArticleAssignmentsDemoTest, AnAssignmentIsMarkedOnlyByRealChanges) {
    CompArtAssignment *boot = Stored(kComponent, kArticle);
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->GetClassId(), 4587);
    EXPECT_EQ(boot->GetState(), 1);
    // Neither the number 2 nor the object's own row handed back moves the state from 1: a setter
    // compares with what is held before it marks. The 5 below differs and gives state 2.
    boot->SetNumber(2);
    boot->SetData(boot->GetData());
    EXPECT_EQ(boot->GetState(), 1);
    boot->SetNumber(5);
    EXPECT_EQ(boot->GetState(), 2);
    EXPECT_EQ(boot->GetNumber(), 5);

    CompArtAssignment *other = Stored(kOtherComponent, kArticle);
    ASSERT_NE(other, nullptr);
    // GetData is copied, so changing the number here does not touch the assignment until SetData
    // is called.
    kazData row = other->GetData();
    row.kaznums = 8;
    other->SetData(row);
    EXPECT_EQ(other->GetState(), 2);
    // Switching tracking off does not block the setter: the 9 is still written to the row. The
    // state stays at 2 from the change before.
    other->SetTracking(0);
    row.kaznums = 9;
    other->SetData(row);
    EXPECT_EQ(other->GetData().kaznums, 9);

    // An assignment takes key, row, tracking and state.
    CompArtAssignment copy(*Stored(kComponent, 9200202));
    copy.Assign(*other);
    EXPECT_EQ(copy.GetKey().kazkomkeyi, kOtherComponent);
    EXPECT_EQ(copy.GetNumber(), 9);
    EXPECT_EQ(copy.GetTracking(), 0);
    EXPECT_EQ(copy.GetState(), 2);
}

} // namespace article_assignments_demo_test
