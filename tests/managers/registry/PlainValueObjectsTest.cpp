// The plain value objects of the object model: their keys and hashes, what copying takes
// along, and the small list operations some of them have.
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/artData.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "datamodel/rszData.h"
#include "datamodel/thrData.h"
#include "managers/values/CatalogInfo.h"
#include "managers/values/Cluster.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/values/ClusterSelector.h"
#include "managers/values/ElementChangeInfo.h"
#include "managers/values/LBObjArrObject.h"
#include "managers/values/ObjArrObject.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "managers/registry/ObjectModelFactory.h"
#include "managers/values/RasterSize.h"
#include "managers/values/TableFieldColor.h"
#include "managers/values/TableFieldColorSet.h"
#include "managers/values/ThreadingTree.h"
#include "managers/values/ThreadingTreeSelector.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueSelectors.h"
#include "tests/managers/support/ObjectModelFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace plain_value_objects_test {

// Clone returns a base pointer that the caller owns. The unchecked cast is right only while T is
// the object's real class, so pass the object as its own type and not through a base reference.
template <class T> std::unique_ptr<T> CloneOf(const T &object) {
    return std::unique_ptr<T>(static_cast<T *>(object.Clone()));
}

// Reads just the article number and drops the variant, so (5, 7) and (5, 8) both come out as 5.
// Order and repeats are kept. The cast is unchecked: the list may hold nothing but artKeyObj.
std::vector<int32_t> ArticleKeys(const ZTObjArr &list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(static_cast<const artKeyObj *>(list.GetAt(i))->artkeyi);
    return out;
}

class PlainValueObjectsTest : public mgrtest::ObjectModelTest {};

// The row's own key becomes the hash value, and the parent key comes from a separate column. Using
// different numbers for the two, 7500013 and 7500014, shows up any mix-up between them.
TEST_F(PlainValueObjectsTest, RowObjectsTakeTheirKeyFromTheRowAndAnswerTheirClassId) {
    cltData clt;
    clt.cltkeyi = 7500011;
    clt.cltktykeyi = 12;
    Cluster cluster(model, clt);
    EXPECT_EQ(cluster.GetKey().cltkeyi, 7500011);
    EXPECT_EQ(cluster.HashValue(), 7500011);
    EXPECT_EQ(cluster.SelectedState(), nullptr);
    rszData rsz;
    rsz.rszkeyi = 7500012;
    RasterSize size(model, rsz);
    thrData thr;
    thr.thrkeyi = 7500013;
    thr.thrthrkeyi = 7500014;
    thr.thrhirkeyi = 3;
    ThreadingTree node(model, thr);
    EXPECT_EQ(node.HashValue(), 7500013);
    EXPECT_EQ(node.GetParentKey(), 7500014);
    EXPECT_EQ(node.GetState().GetState(), 1);
    // The three classes share no closer type here than ZTUnknown, so the table holds base pointers
    // and the checks go through virtual calls.
    struct Case {
        ZTUnknown *object;
        int32_t classId;
    } cases[] = {{&cluster, 4588}, {&size, 4548}, {&node, 4591}};
    for (const Case &k : cases) {
        EXPECT_EQ(k.object->GetClassId(), k.classId);
        ZTUnknown *self = k.object->QueryInterface(k.classId);
        EXPECT_EQ(self, k.object);
        // Balances the reference handed out by the query for the object's own id. The objects are
        // on the stack, so an unbalanced count would outlive the loop round that caused it.
        EXPECT_EQ(k.object->Release(), 1);
        // Any other id goes to the object model: here the store of the clusters.
        ZTUnknown *store = k.object->QueryInterface(Cluster::kStoreId);
        EXPECT_EQ(store, Store(Cluster::kStoreId));
        // The store came through QueryInterface as well, so its reference has to be returned in
        // every round.
        store->Release();
    }
    // Real objects answer the selectors made for them.
    ASSERT_EQ(Store(Cluster::kStoreId)->Add(cluster.GetKey(), CloneOf(cluster).release()), 0);
    ZTObjArr keys;
    // The 12 is the cltktykeyi of the row, not its key 7500011, so the selector has to look into
    // the stored object. What was filed is a heap clone whose ownership was released to the store,
    // since the original is a local variable.
    ASSERT_EQ(Store(Cluster::kStoreId)->Select(ClusterSelector(12), keys, 1), 0);
    EXPECT_EQ(keys.GetCount(), 1);
    ASSERT_EQ(Store(ThreadingTree::kStoreId)->Add(thrKeyObj(thr.thrkeyi), CloneOf(node).release()), 0);
    // The selector is given the parent key 7500014, and the node filed under 7500013 matches
    // because its thrthrkeyi holds that number.
    EXPECT_TRUE(Store(ThreadingTree::kStoreId)->AnyMatches(ThreadingTreeSelector(thrKeyObj(7500014), 0)));
}

// Each column gets a value of its own, so two swapped fields would fail.
TEST_F(PlainValueObjectsTest, CatalogInfoCopiesTheSummaryOfItsRow) {
    katData kat;
    kat.katkeyi = 7500021;
    kat.katbezc = ZTWString(u"Spring flyer");
    kat.katktykeyi = 12;
    kat.katcltkeyi = 4;
    kat.katsaikeyi = 9;
    kat.katspes = 2;
    const CatalogInfo info(model, kat);
    const auto copy = CloneOf(info);
    // The same checks run on the original and on its clone, so a field that is forgotten when
    // copying fails in the second round only.
    for (const CatalogInfo *i : std::vector<const CatalogInfo *>{&info, copy.get()}) {
        EXPECT_EQ(i->HashValue(), 7500021);
        EXPECT_TRUE(i->GetName() == ZTWString(u"Spring flyer"));
        EXPECT_EQ(i->GetCatalogTypeKey(), 12);
        EXPECT_EQ(i->GetClusterKey(), 4);
        EXPECT_EQ(i->GetGroupKey(), 9);
        EXPECT_EQ(i->GetStatus(), 2);
        EXPECT_EQ(i->GetClassId(), 4600);
    }
}

TEST_F(PlainValueObjectsTest, ElementChangeInfoListsEachArticleOnceAndCopiesItsLists) {
    // The key has two parts, 7500031 and 7. Only the first is the hash value, and the second is
    // checked on the copy at the end.
    ElementChangeInfo info(model, proKeyObj(7500031, 7));
    EXPECT_EQ(info.HashValue(), 7500031);
    EXPECT_EQ(info.GetChangeFlag(), 1);
    EXPECT_TRUE(info.GetChangeDate().IsNull());
    EXPECT_EQ(info.GetNumber(), 0);
    for (int32_t key : {5, 6, 5})
        EXPECT_EQ(info.AddExistingArticle(artKeyObj(key, 7)), 0);
    EXPECT_EQ(info.AddExistingArticle(artKeyObj(5, 8)), 0); // another variant is another key
    EXPECT_EQ(info.AddMissingArticle(artKeyObj(9, 7)), 0);
    EXPECT_EQ(info.AddMissingArticle(artKeyObj(9, 7)), 0);
    // Four adds leave three entries: (5, 7), (6, 7) and (5, 8). The repeated (5, 7) returned 0 but
    // was not listed again, and the order is that of the first adds.
    EXPECT_EQ(ArticleKeys(info.GetExistingArticles()), (std::vector<int32_t>{5, 6, 5}));
    EXPECT_EQ(ArticleKeys(info.GetMissingArticles()), (std::vector<int32_t>{9}));
    info.SetNumber(3);
    // The getter gives access to the list itself, so this add changes info, and the copy made next
    // must bring the one column along.
    info.GetChangedColumns().Add(4);
    auto copy = CloneOf(info);
    // Added after the clone was made: if the two shared a list, 10 would appear in the copy too.
    info.AddMissingArticle(artKeyObj(10, 7));
    EXPECT_EQ(ArticleKeys(copy->GetMissingArticles()), (std::vector<int32_t>{9}));
    EXPECT_EQ(ArticleKeys(copy->GetExistingArticles()), (std::vector<int32_t>{5, 6, 5}));
    EXPECT_EQ(copy->GetNumber(), 3);
    EXPECT_EQ(copy->GetChangedColumns().GetCount(), 1);
    EXPECT_EQ(copy->GetKey().prokavkeyi, 7);
}

TEST_F(PlainValueObjectsTest, TableFieldColoursKeepTheirNumberAndEachValueOrColourOnce) {
    TableFieldColor color(model, 7500041);
    ZTWStrArr values;
    values.Add(ZTWString(u"red"));
    // The two values differ in more than case; the lookups below show that case counts, since
    // "Rot" is found and "rot" is not.
    values.Add(ZTWString(u"Rot"));
    ASSERT_EQ(color.SetValues(values), 0);
    ASSERT_EQ(color.SetValues(values), 0); // replaces, does not append
    EXPECT_EQ(color.GetValues().GetCount(), 2);
    EXPECT_TRUE(color.HasValue(ZTWString(u"Rot")));
    EXPECT_FALSE(color.HasValue(ZTWString(u"rot")));
    // Moved away from 1.0 first, so that the check after Reset proves the value was set back and
    // not merely left alone.
    color.SetFraction(0.5);
    color.Reset();
    // Reset clears the values and the fraction but must leave the number, because the hash value
    // is taken from it.
    EXPECT_EQ(color.GetNumber(), 7500041);
    EXPECT_EQ(color.HashValue(), 7500041);
    EXPECT_EQ(color.GetValues().GetCount(), 0);
    EXPECT_EQ(color.GetFraction(), 1.0);
    EXPECT_EQ(color.GetOption(), 0.0);
    EXPECT_EQ(color.QueryInterface(TableFieldColor::kClassId), &color);

    TableFieldColorSet set(model, ZTWString(u"ab"));
    // Worked out for "ab": 1 + 97 + (98 << 1) = 1 + 97 + 196 = 294.
    EXPECT_EQ(set.HashValue(), 1 + u'a' + (u'b' << 1)); // the library's string hash
    // The second 3 is accepted with 0 but adds nothing. The list stays in order of arrival, 3 then
    // 1, and is not sorted.
    for (int32_t n : {3, 1, 3})
        EXPECT_EQ(set.AddColor(n), 0);
    EXPECT_EQ(set.GetColors().GetCount(), 2);
    EXPECT_EQ(set.GetColors().GetAt(0), 3);
}

TEST_F(PlainValueObjectsTest, ListHoldersOwnTheirKeyAndObjectsAndCopiesAreIndependent) {
    // Held by pointer so that the original can be destroyed halfway through while the copy is
    // still in use. The class id is passed in, as the holder has no fixed one.
    auto original = std::make_unique<ObjArrObject>(model, 4738, dokKeyObj(7500051, 7));
    EXPECT_EQ(original->GetClassId(), 4738);
    EXPECT_EQ(original->HashValue(), dokKeyObj(7500051, 7).HashValue());
    ZTObjArr given;
    given.Add(artKeyObj(1, 7));
    given.Add(artKeyObj(2, 7));
    ASSERT_EQ(original->SetObjects(given), 0);
    given.DeleteAt(0); // the holder has its own clones
    EXPECT_EQ(original->GetObjects()->GetCount(), 2);
    std::unique_ptr<ObjArrObject> copy(static_cast<ObjArrObject *>(original->Clone()));
    ASSERT_NE(copy, nullptr);
    // The copy needs a key object of its own. With a shared one, the hash value read after
    // original.reset() would come from a deleted key.
    const ZTDataSet2 *originalKey = original->GetKey();
    EXPECT_NE(copy->GetKey(), originalKey);
    original.reset();
    EXPECT_EQ(copy->HashValue(), dokKeyObj(7500051, 7).HashValue());
    ZTObjArr out;
    // A leftover that must vanish: CopyObjectsTo replaces the contents of the target, so the
    // result is 1 and 2 without 99.
    out.Add(artKeyObj(99, 7));
    ASSERT_EQ(copy->CopyObjectsTo(out), 0);
    EXPECT_EQ(ArticleKeys(out), (std::vector<int32_t>{1, 2}));

    LBObjArrObject names(model, 4738, dokKeyObj(7500052, 7));
    ASSERT_EQ(names.GetObjects()->Add(ZTWString(u"Flyer"), dokKeyObj(5, 7)), 0);
    std::unique_ptr<LBObjArrObject> namesCopy(static_cast<LBObjArrObject *>(names.Clone()));
    // Emptying the original's list after cloning shows that the copy holds its own entries, names
    // included.
    names.GetObjects()->DeleteAll();
    ASSERT_EQ(namesCopy->GetObjects()->GetCount(), 1);
    EXPECT_TRUE(namesCopy->GetObjects()->GetName(0) == ZTWString(u"Flyer"));
    EXPECT_EQ(namesCopy->GetClassId(), 4738);
}

} // namespace plain_value_objects_test
