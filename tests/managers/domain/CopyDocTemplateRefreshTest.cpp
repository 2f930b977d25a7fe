// The editing caches after a template copy was saved: deleted keys leave them, cached objects
// take the saved rows, new rows become cached objects.
#include "managers/values/PlacementRuleAssignment.h"
#include "tests/managers/domain/TemplateCopyRowsSupport.h"

#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"
#include "managers/impl/ICopyDocTemplateMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace copy_doc_template_refresh_test {

using namespace templatecopyrows;

// The numbers differ from one kind of object to the next, so no two kinds share a key.
constexpr int32_t kCompTemplate = 12300901, kLayout = 12300902, kFolder = 12300903, kCategory = 12300904,
                  kNode = 12300905;

// Each test fills the inserts, updates and deletes lists, calls Refresh once, or the manager's own
// call in the last test, and then looks the keys up in the editing caches. The lists have to be
// complete before that call, because the checks read the caches only as they stand after it.
class RefreshCachesTest : public TemplateCopySession {
protected:
    // Null has two meanings here: nothing is stored under the key, or the stored object is not a
    // T, since the dynamic_cast gives null in both cases.
    template <class T> T *Cached(int32_t store, const ZTObject &key) {
        return dynamic_cast<T *>(ObjectMgr(model, store).Find(key));
    }
    int32_t Refresh() { return templatecopy::RefreshCaches(model, kTarget, nullptr, inserts, updates, deletes); }
};

// Three kinds of delete go into one call: a cached key, the same template with a variant that was
// never cached, and a hierarchy node. The return value of 0 shows that neither of the last two
// counts as an error.
TEST_F(RefreshCachesTest, DeletedKeysLeaveTheirCachesAndOtherKindsStay) {
    Template(1, kCompTemplate, kRed, kTarget, "Teaser");
    Node(1, kNode, kTarget, 0, 4, "Group");
    deletes.Add(kypKeyObj(kCompTemplate, kRed));
    deletes.Add(kypKeyObj(kCompTemplate, kGreen)); // not cached: nothing happens
    deletes.Add(hirKeyObj(kNode, 0));              // hierarchies are not removed by a copy
    ASSERT_EQ(Refresh(), 0);
    EXPECT_EQ(Cached<CompTemplate>(CompTemplate::kEditingCache, kypKeyObj(kCompTemplate, kRed)), nullptr);
    EXPECT_NE(Cached<HierarchyTree>(HierarchyTree::kEditingNodeStore, hirKeyObj(kNode, 0)), nullptr);
}

TEST_F(RefreshCachesTest, CachedObjectsTakeTheSavedRowsAndAreUnchanged) {
    CompTemplate *cached = Template(1, kCompTemplate, kRed, kTarget, "Old name", 0, 3);
    cached->SetName(W("Edited"));
    // The edit has to put the object into state 2 first. Otherwise the state 1 expected after the
    // refresh would not show that the refresh resets it.
    ASSERT_EQ(cached->GetState(), 2);
    // This is a separate copy of the row, so the changes below reach the cached object only
    // through Refresh. It keeps the key columns, by which the object is found again.
    kypData saved = cached->GetData();
    saved.kypbezc = W("Copied");
    saved.kypvnrs = 4;
    updates.Add(saved);
    rafData layout; // not cached: no object is made for it
    layout.rafkeyi = kLayout;
    layout.rafvgbkeyi = kTarget;
    updates.Add(layout);

    ASSERT_EQ(Refresh(), 0);
    EXPECT_EQ(demosession::S(cached->GetData().kypbezc), "Copied");
    EXPECT_EQ(cached->GetData().kypvnrs, 4);
    EXPECT_EQ(cached->GetState(), 1);
    // An update without a cached object creates nothing, unlike an insert, which does.
    EXPECT_EQ(Cached<RasterElement>(RasterElement::kEditingStore, rafKeyObj(kLayout)), nullptr);
}

TEST_F(RefreshCachesTest, InsertedRowsBecomeStoredObjectsOfTheEditingSet) {
    thiData folder;
    folder.thikeyi = kFolder;
    folder.thivgbkeyi = kTarget;
    inserts.Add(folder);
    kypData compTemplate;
    compTemplate.kypkeyi = kCompTemplate;
    compTemplate.kypkvtkeyi = kBlue;
    compTemplate.kypvgbkeyi = kTarget;
    inserts.Add(compTemplate);
    rkpData category;
    category.rkpkeyi = kCategory;
    // No row for this layout is among the inserts, yet the category still becomes an object.
    category.rkprafkeyi = kLayout;
    inserts.Add(category);
    rozData rule;
    rule.rozmaskeyi = kCategory;
    rule.rozmtys = 410;
    rule.rozprukeyi = 7;
    inserts.Add(rule);
    bvwData usage;
    usage.bvwobjkeyi = kCompTemplate;
    usage.bvwtyps = 1;
    usage.bvwkavkeyi = kBlue;
    usage.bvwbldkeyi = 12300999;
    inserts.Add(usage);
    thnData thumbnail; // thumbnails are read when asked for, never made from a copy
    thumbnail.thnobjkeyi = kCompTemplate;
    thumbnail.thntyps = 4;
    thumbnail.thnkavkeyi = kBlue;
    inserts.Add(thumbnail);

    ASSERT_EQ(Refresh(), 0);
    auto *madeFolder = Cached<CompTemplateTree>(CompTemplateTree::kEditingStore, thiKeyObj(kFolder));
    ASSERT_NE(madeFolder, nullptr);
    EXPECT_EQ(madeFolder->GetState(), 1);
    EXPECT_EQ(madeFolder->GetSetNumber(), 1);
    auto *madeTemplate = Cached<CompTemplate>(CompTemplate::kEditingCache, kypKeyObj(kCompTemplate, kBlue));
    ASSERT_NE(madeTemplate, nullptr);
    EXPECT_EQ(madeTemplate->GetState(), 1);
    EXPECT_NE(Cached<RasterComponent>(RasterComponent::kEditingStore, rkpKeyObj(kCategory)), nullptr);
    auto *madeRule =
        Cached<PlacementRuleAssignment>(PlacementRuleAssignment::kEditingStore, rozKeyObj(kCategory, 410, 7, 0, 0));
    ASSERT_NE(madeRule, nullptr);
    EXPECT_EQ(madeRule->GetEditing(), 1);
    EXPECT_NE(Cached<LImageUse>(4701, bvwKeyObj(kCompTemplate, 1, kBlue, 12300999)), nullptr);
    // Looks the key up without a cast, so an object of whatever type under this key would fail the
    // check.
    EXPECT_EQ(ObjectMgr(model, 4657).Find(thnKeyObj(kCompTemplate, 4, kBlue)), nullptr);
}

TEST_F(RefreshCachesTest, AnInsertedKeyThatIsCachedKeepsTheCachedObject) {
    CompTemplate *cached = Template(1, kCompTemplate, kRed, kTarget, "Held");
    kypData row = cached->GetData();
    row.kypbezc = W("Copied");
    inserts.Add(row);
    ASSERT_EQ(Refresh(), 0);
    // Compares addresses, not contents: the insert must neither replace the object nor, as the
    // next check shows, copy its row into it. Only an update changes a cached object's data.
    EXPECT_EQ(Cached<CompTemplate>(CompTemplate::kEditingCache, kypKeyObj(kCompTemplate, kRed)), cached);
    EXPECT_EQ(demosession::S(cached->GetData().kypbezc), "Held");
}

TEST_F(RefreshCachesTest, TheManagerRefreshesTheCachesOfItsLogin) {
    auto *manager = MadeManager<CopyDocTemplateMgrImpl>(ICopyDocTemplateMgr::kInterfaceId);
    ASSERT_NE(manager, nullptr);
    Template(1, kCompTemplate, kRed, kTarget, "Teaser");
    deletes.Add(kypKeyObj(kCompTemplate, kRed));
    // Only the lists are passed, so the manager has to supply the context itself. The template
    // disappearing from the test's own model shows that both work on the same caches.
    ASSERT_EQ(manager->RefreshCaches(inserts, updates, deletes), 0);
    EXPECT_EQ(Cached<CompTemplate>(CompTemplate::kEditingCache, kypKeyObj(kCompTemplate, kRed)), nullptr);
}

} // namespace copy_doc_template_refresh_test
