// Loading and releasing document templates on the demo database: references counted per load,
// the template the manager keeps loaded read-only, the graph leaving the caches with the last
// release, the edit lock taken and given back, the component templates prepared once per session,
// and a failed load giving back exactly what it took.
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "tests/managers/domain/CompTemplateVariantsSupport.h"
#include "tests/managers/domain/DocTemplateLoadSupport.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doc_template_load_test {

using namespace templateloading;

// The shipped English messages, also in their 8-bit form, as progress texts are shown.
class Messages : public shippedtexts::ShippedMessagesA {
public:
    Messages() : ShippedMessagesA(3) {}
};

class DocTemplateLoadTest : public LoadingSession {
protected:
    // The objects of the flyer's graph held in the caches of the set.
    std::vector<int32_t> FlyerGraph(int32_t edit) {
        return {FindIn(kTemplates[edit], vgbKeyObj(kFlyer)) != nullptr,
                FindIn(kBlobs[edit], bloKeyObj(kFlyer, 0, 0)) != nullptr,
                FindIn(kDefinitions[edit], tvdKeyObj(kFlyer, 0)) != nullptr,
                FindIn(kDefinitions[edit], tvdKeyObj(kFlyer, kNorth)) != nullptr,
                FindIn(kFolders[edit], thiKeyObj(kFolder)) != nullptr,
                FindIn(kCompTemplates[edit], kypKeyObj(kPriceBox, 0)) != nullptr,
                FindIn(kCompTemplates[edit], kypKeyObj(kPriceBox, kNorth)) != nullptr,
                FindIn(kCompTemplates[edit], kypKeyObj(kHeadline, 0)) != nullptr};
    }
    const std::vector<int32_t> kAll = std::vector<int32_t>(8, 1);
    const std::vector<int32_t> kNone = std::vector<int32_t>(8, 0);

    Messages texts;
};

// Two read-only loads hand out one object with a reference each, and the manager keeps one of
// its own until another template becomes the current one; the graph leaves with the last release.
TEST_F(DocTemplateLoadTest, ReadOnlyLoadsAreCountedAndTheCurrentTemplateIsHeld) {
    DocTemplateMgr proxy(factory);
    DocTemplate *first = nullptr;
    DocTemplate *second = nullptr;
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 0, nullptr, &first), 0) << log.All();
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 0, nullptr, &second), 0) << log.All();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetCount(), 3); // two loads and the manager's own
    EXPECT_EQ(templates->GetCurrentReadOnlyTemplate(), kFlyer);
    EXPECT_EQ(loader->loads, std::vector<int32_t>{kFlyer}); // the second load found it cached
    EXPECT_EQ(types->loads[kLoadingType], 1);
    EXPECT_EQ(FlyerGraph(0), kAll);
    EXPECT_EQ(FlyerGraph(1), kNone);
    EXPECT_EQ(first->GetKvtKey().kvtkeyi, kNorth);
    EXPECT_EQ(LockHolder(kFlyer), ""); // reading takes no lock

    DocTemplate *other = nullptr;
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kSecond), 0, nullptr, &other), 0) << log.All();
    EXPECT_EQ(templates->GetCurrentReadOnlyTemplate(), kSecond);
    EXPECT_EQ(first->GetCount(), 2);
    EXPECT_EQ(other->GetCount(), 2);

    // A release that leaves references removes nothing; the last one empties the caches.
    ASSERT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 0), 0);
    EXPECT_EQ(FlyerGraph(0), kAll);
    EXPECT_EQ(types->releases[kLoadingType], 0);
    ASSERT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 0), 0);
    EXPECT_EQ(FlyerGraph(0), kNone);
    EXPECT_EQ(types->releases[kLoadingType], 1);
    EXPECT_NE(FindIn(kTemplates[0], vgbKeyObj(kSecond)), nullptr);
    EXPECT_NE(FindIn(kDefinitions[0], tvdKeyObj(kSecond, 0)), nullptr);

    // Not loaded in the chosen set, or not at all: nothing changes.
    const int32_t held = CountIn(kTemplates[0]);
    for (const auto &[key, edit] : {std::pair{kSecond, 1}, std::pair{kFlyer, 0}, std::pair{kHeld, 0}}) {
        SCOPED_TRACE(std::to_string(key) + " set " + std::to_string(edit));
        EXPECT_EQ(proxy.ReleaseTemplate(vgbKeyObj(key), edit), 0);
        EXPECT_EQ(CountIn(kTemplates[0]), held);
        EXPECT_EQ(other->GetCount(), 2);
    }
}

// An editing load takes the lock in the session user's name, prepares the component templates
// (completion once per manager, generic rows beside variant rows marked deleted) and counts in
// the editing caches; its last release gives the lock back.
TEST_F(DocTemplateLoadTest, EditingLoadLocksPreparesAndReleaseUnlocks) {
    DocTemplateMgr proxy(factory);
    const int32_t edited = proxy.GetEditedTemplateCount();
    DocTemplate *loaded = nullptr;
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, &loaded), 0) << log.All();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded, FindIn(kTemplates[1], vgbKeyObj(kFlyer)));
    EXPECT_EQ(loaded->GetCount(), 1);
    EXPECT_EQ(LockHolder(kFlyer), "EDITOR");
    EXPECT_EQ(proxy.GetEditedTemplateCount(), edited + 1);
    EXPECT_EQ(FlyerGraph(1), kAll);
    EXPECT_EQ(FlyerGraph(0), kNone);
    EXPECT_EQ(templates->GetCurrentReadOnlyTemplate(), 0);
    EXPECT_EQ(compTemplates->completed, std::vector<std::string>{"10000010: 10000002 10000003 / 10000003"});
    EXPECT_EQ(compTemplates->deleted, std::vector<std::string>{"10000030/0"});
    EXPECT_EQ(dynamic_cast<CompTemplate *>(FindIn(kCompTemplates[1], kypKeyObj(kPriceBox, 0)))->GetState(), 4);

    // A second editing load of the open template holds one more reference and keeps the lock.
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(loaded->GetCount(), 2);
    ASSERT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);
    EXPECT_EQ(LockHolder(kFlyer), "EDITOR");
    EXPECT_EQ(FlyerGraph(1), kAll);

    ASSERT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);
    EXPECT_EQ(LockHolder(kFlyer), "");
    EXPECT_EQ(proxy.GetEditedTemplateCount(), edited);
    EXPECT_EQ(FlyerGraph(1), kNone);
    EXPECT_EQ(types->loads[kLoadingType], types->releases[kLoadingType]);

    // Opened again in the same session: read from the database, completed no more.
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(loader->loads, (std::vector<int32_t>{kFlyer, kFlyer}));
    EXPECT_EQ(compTemplates->completed.size(), 1u);
    EXPECT_EQ(compTemplates->deleted.size(), 2u);
    EXPECT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);
}

// An editing load copies a read-only template of the stored version into the editing caches
// instead of reading it again, and prepares it as it would a template read from the database; a
// read-only copy of an older version is not copied.
TEST_F(DocTemplateLoadTest, EditingLoadCopiesAReadOnlyTemplateOfTheStoredVersion) {
    DocTemplateMgr proxy(factory);
    DocTemplate *readOnly = nullptr;
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 0, nullptr, &readOnly), 0) << log.All();
    DocTemplate *editing = nullptr;
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, &editing), 0) << log.All();
    ASSERT_NE(editing, nullptr);
    EXPECT_NE(editing, readOnly);
    EXPECT_EQ(editing->GetSetNumber(), 1);
    EXPECT_EQ(editing->GetCount(), 1);
    EXPECT_EQ(readOnly->GetCount(), 2);
    EXPECT_EQ(loader->loads, std::vector<int32_t>{kFlyer});
    EXPECT_EQ(FlyerGraph(1), kAll);
    EXPECT_EQ(FlyerGraph(0), kAll);
    EXPECT_EQ(compTemplates->completed, std::vector<std::string>{"10000010: 10000002 10000003 / 10000003"});
    EXPECT_EQ(compTemplates->deleted, std::vector<std::string>{"10000030/0"});
    EXPECT_EQ(LockHolder(kFlyer), "EDITOR");
    EXPECT_EQ(types->loads[kLoadingType], 2);

    // Closing the editor leaves the read-only template alone.
    ASSERT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);
    EXPECT_EQ(FlyerGraph(1), kNone);
    EXPECT_EQ(FlyerGraph(0), kAll);
    EXPECT_EQ(readOnly->GetCount(), 2);
    EXPECT_EQ(types->releases[kLoadingType], 1);
    EXPECT_EQ(LockHolder(kFlyer), "");

    // The read-only template of an older version: the editor reads the stored one.
    vgbData older = readOnly->GetData();
    older.vgbvnrs = 2;
    readOnly->SetData(older);
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, &editing), 0) << log.All();
    EXPECT_EQ(loader->loads, (std::vector<int32_t>{kFlyer, kFlyer}));
    EXPECT_EQ(editing->GetData().vgbvnrs, 3);
    EXPECT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);
}

// Another user's lock refuses an editing load: nothing of the template stays in the editing
// caches, the lock stays with its holder and what the load took is given back. Reading the
// template stays possible.
TEST_F(DocTemplateLoadTest, AnotherUsersLockRefusesTheEditingLoad) {
    DocTemplateMgr proxy(factory);
    DocTemplate *untouched = nullptr;
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kSecond), 0, nullptr, &untouched), 0) << log.All();
    DocTemplate *loaded = untouched;
    EXPECT_EQ(proxy.LoadTemplate(vgbKeyObj(kHeld), 1, nullptr, &loaded), VESKNGERR_VGB_LOCKED);
    EXPECT_EQ(loaded, untouched);
    EXPECT_EQ(LockHolder(kHeld), "LAYOUT");
    EXPECT_EQ(FindIn(kTemplates[1], vgbKeyObj(kHeld)), nullptr);
    EXPECT_EQ(FindIn(kDefinitions[1], tvdKeyObj(kHeld, 0)), nullptr);
    EXPECT_EQ(types->loads[kLoadingType], 2);
    EXPECT_EQ(types->releases[kLoadingType], 1); // the refused load's, not the read-only one's
    ZTWString holder;
    ASSERT_EQ(proxy.GetTemplateLockUser(vgbKeyObj(kHeld), holder), 0);
    EXPECT_EQ(demosession::S(holder), "LAYOUT");

    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kHeld), 0, nullptr, &loaded), 0) << log.All();
    EXPECT_EQ(loaded, FindIn(kTemplates[0], vgbKeyObj(kHeld)));

    // Once the layouter has given it back, the editor may open it.
    Sql("UPDATE vgb SET vgbbenc = NULL WHERE vgbkeyi = " + std::to_string(kHeld));
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kHeld), 1, nullptr, &loaded), 0) << log.All();
    EXPECT_EQ(LockHolder(kHeld), "EDITOR");
    EXPECT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kHeld), 1), 0);
}

// A load that fails gives back the references and the cached graph it made, and never a
// catalogue type, table formats or lock it did not take, which other holders may own.
TEST_F(DocTemplateLoadTest, FailedLoadGivesBackOnlyWhatItTook) {
    DocTemplateMgr proxy(factory);
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 0, nullptr, nullptr), 0) << log.All();

    compTemplates->completeFailure = ZTErr::ALLOCERR;
    EXPECT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), ZTErr::ALLOCERR);
    EXPECT_EQ(FlyerGraph(1), kNone);
    EXPECT_EQ(FlyerGraph(0), kAll);
    EXPECT_EQ(types->loads[kLoadingType], 1);
    EXPECT_EQ(types->releases[kLoadingType], 0);
    EXPECT_EQ(LockHolder(kFlyer), "");
    // The completion counts as done even when it failed.
    compTemplates->completeFailure = 0;
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(compTemplates->completed.size(), 1u);
    ASSERT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);

    // A failing catalogue type ends a read-only load: the template it created leaves again, and
    // the current template keeps its references.
    DocTemplate *cached = static_cast<DocTemplate *>(FindIn(kTemplates[0], vgbKeyObj(kFlyer)));
    const int32_t before = cached->GetCount();
    types->loadFailure = VESKNGERR_KTY_NOT_IN_DB;
    EXPECT_EQ(proxy.LoadTemplate(vgbKeyObj(kSecond), 0, nullptr, nullptr), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(FindIn(kTemplates[0], vgbKeyObj(kSecond)), nullptr);
    EXPECT_EQ(FindIn(kDefinitions[0], tvdKeyObj(kSecond, 0)), nullptr);
    EXPECT_EQ(cached->GetCount(), before);
    EXPECT_EQ(templates->GetCurrentReadOnlyTemplate(), kFlyer);

    // A creator that built no template: not found, instead of going on without one.
    const int32_t typeLoads = types->loads[kLoadingType];
    creator->buildNothing = true;
    EXPECT_EQ(proxy.LoadTemplate(vgbKeyObj(kSecond), 0, nullptr, nullptr), VESKNGERR_VGB_NOTFOUND);
    EXPECT_EQ(proxy.LoadTemplate(vgbKeyObj(kSecond), 1, nullptr, nullptr), VESKNGERR_VGB_NOTFOUND);
    EXPECT_EQ(types->loads[kLoadingType], typeLoads);
    EXPECT_EQ(LockHolder(kSecond), "");
    creator->buildNothing = false;

    // Unknown template: the loader's code, nothing cached.
    types->loadFailure = 0;
    EXPECT_EQ(proxy.LoadTemplate(vgbKeyObj(10099999), 0, nullptr, nullptr), VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_EQ(proxy.LoadTemplate(vgbKeyObj(10099999), 1, nullptr, nullptr), VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_EQ(FindIn(kTemplates[0], vgbKeyObj(10099999)), nullptr);
}

// The variant types the component templates are completed for: the catalogue type's without
// clusters, the cluster's with clusters, none for a template outside every cluster.
TEST_F(DocTemplateLoadTest, ComponentTemplatesAreCompletedForTheTemplatesVariantTypes) {
    const struct {
        int32_t key;
        int32_t failure;
        int32_t rc;
        const char *completed; // empty: no completion asked
    } cases[] = {
        {kFlyer, 0, 0, "10000010: 10000002 10000003 / 10000003"},
        {kClusterFlyer, 0, 0, "10000013: 10000007 10000008 / 10000008"},
        {kClusterless, 0, 0, ""},
        {kSecond, ZTErr::ALLOCERR, ZTErr::ALLOCERR, "10000011: 10000002 10000003 / 10000003"},
        {kTypeless, 0, VESKNGERR_KTY_NOT_IN_DB, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        compTemplates->completed.clear();
        compTemplates->completeFailure = c.failure;
        EXPECT_EQ(templates->CompleteCompTemplateVariants(vgbKeyObj(c.key)), c.rc);
        EXPECT_EQ(compTemplates->completed, std::string(c.completed).empty() ? std::vector<std::string>{}
                                                                             : std::vector<std::string>{c.completed});
        // Done once per manager whatever the completion answered; a template without type is not.
        const bool listed = c.rc != VESKNGERR_KTY_NOT_IN_DB;
        compTemplates->completed.clear();
        compTemplates->completeFailure = 0;
        EXPECT_EQ(templates->CompleteCompTemplateVariants(vgbKeyObj(c.key)), listed ? 0 : c.rc);
        EXPECT_TRUE(compTemplates->completed.empty());
    }
}

// Progress of a load, begun in mode 0 and ended also when the load fails; the first step is shown
// at once.
TEST_F(DocTemplateLoadTest, ProgressIsShownAndEnded) {
    DocTemplateMgr proxy(factory);
    for (const auto &[key, rc] : {std::pair{kFlyer, 0}, std::pair{kHeld, VESKNGERR_VGB_LOCKED}}) {
        SCOPED_TRACE(key);
        RecordingNotify notify;
        EXPECT_EQ(proxy.LoadTemplate(vgbKeyObj(key), 1, &notify, nullptr), rc);
        ASSERT_FALSE(notify.shown.empty());
        EXPECT_EQ(notify.shown.front(), "Start document template loading 10");
        EXPECT_EQ(notify.modes, std::vector<std::string>{"level 1: mode 0 first"});
        EXPECT_EQ(notify.GetLevel(), 0);
    }
    EXPECT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);
}

// With the real component-template manager: an editing load adds the row a component template
// lacks for the template's variant types and marks the generic row beside variant rows deleted in
// the editing caches; the last release takes both out again.
class DocTemplateLoadRealCompTemplatesTest : public DocTemplateLoadTest {
protected:
    DocTemplateLoadRealCompTemplatesTest() { realCompTemplates = true; }
    void SetUp() override {
        DocTemplateLoadTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IPlhFormatMgr::kInterfaceId,
                                                new comp_template_variants::PlhFormats(model)),
                  0);
        for (int32_t variantType : {0, kNorth})
            doubles->blobs->loaded[domaindoubles::BlobMgr::Of(bloKeyObj(kPriceBox, 1, variantType))] =
                comp_template_variants::Binary("price box layout " + std::to_string(variantType));
    }
    int32_t StateOf(int32_t key, int32_t variantType) {
        auto *found = dynamic_cast<CompTemplate *>(FindIn(kCompTemplates[1], kypKeyObj(key, variantType)));
        return found ? found->GetState() : -1;
    }
};

TEST_F(DocTemplateLoadRealCompTemplatesTest, EditingLoadCompletesTheComponentTemplates) {
    DocTemplateMgr proxy(factory);
    ASSERT_EQ(proxy.LoadTemplate(vgbKeyObj(kFlyer), 1, nullptr, nullptr), 0) << log.All();
    EXPECT_NE(StateOf(kPriceBox, kSouth), -1);
    EXPECT_EQ(StateOf(kPriceBox, kNorth), 1);
    EXPECT_EQ(StateOf(kPriceBox, 0), 4);
    EXPECT_EQ(StateOf(kHeadline, 0), 1);
    EXPECT_EQ(StateOf(kHeadline, kSouth), -1);
    EXPECT_EQ(Text("SELECT kypbezc FROM kyp WHERE kypkeyi = " + std::to_string(kPriceBox) +
                   " AND kypkvtkeyi = " + std::to_string(kSouth)),
              "Price box");
    ASSERT_EQ(proxy.ReleaseTemplate(vgbKeyObj(kFlyer), 1), 0);
    EXPECT_EQ(StateOf(kPriceBox, kSouth), -1);
    EXPECT_EQ(StateOf(kPriceBox, 0), -1);
}

} // namespace doc_template_load_test
