// Saving an element document of the demo database (keys 11800600 on): a group element with two
// sub-elements, their components and a correction, changed in memory and written through the
// object-save and cache-update managers the login made; what reaches the database and the
// caches, and that a document without changes or without its element document writes nothing.
#include "datamodel/komData.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/korData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/LComponent.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/managers/domain/SaveRecorders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace element_save_test {

using demosession::W;

constexpr int32_t kAlpha = 11800011, kTemplate = 11800050;
constexpr int32_t kGroup = 11800601, kPartOne = 11800602, kPartTwo = 11800603;
constexpr int32_t kGroupBox = 11800701, kPartBox = 11800702, kMark = 11800801;

template <int32_t Id> using Recorder = saverecorders::Writer<Id>;
using saverecorders::Merge;

class ElementSaveTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        components = dynamic_cast<ComponentMgrImpl *>(Registered(IComponentMgr::kInterfaceId));
        ASSERT_NE(components, nullptr);
        // The group, its parts and their assignments as an element document's load caches them.
        ZTObjArr rows;
        for (int32_t key : {kGroup, kPartOne, kPartTwo}) {
            proData row;
            ASSERT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(key, kAlpha), row), 0) << log.All();
            ASSERT_EQ(elements->RegisterElement(row), 0);
        }
        for (int32_t part : {kPartOne, kPartTwo}) {
            ppzData row;
            row.ppzprokeyi = kGroup;
            row.ppzsubkeyi = part;
            row.ppzkavkeyi = kAlpha;
            ASSERT_EQ(rows.Add(row), 0);
        }
        ASSERT_EQ(CreateObjectMgr(factory, objectlifecycle::kCreateDocument).CreateObjects(rows, 0), 0) << log.All();
        for (int32_t key : {kGroupBox, kPartBox}) {
            komData row;
            ASSERT_EQ(ClientKomMgr(model).LoadByKey(komKeyObj(key, kAlpha), row, 0), 0) << log.All();
            ASSERT_EQ(components->RegisterComponent(row), 0);
        }
        korData mark;
        ASSERT_EQ(ClientKorMgr(model).LoadByKey(korKeyObj(kMark, 0), mark), 0) << log.All();
        ASSERT_EQ(
            ObjectMgr(model, DocumentMgrImpl::kCorrectionStore).Add(korKeyObj(kMark, 0), new Correction(model, mark)),
            0);
        ASSERT_EQ(
            ObjectMgr(model, DocumentMgrImpl::kDocumentStore)
                .Add(proKeyObj(kGroup, kAlpha), new Document(model, vgbKeyObj(kTemplate), proKeyObj(kGroup, kAlpha))),
            0);
    }

    Element *Cached(int32_t key) { return elements->FindElement(proKeyObj(key, kAlpha), 1); }
    Correction *CachedMark() {
        return dynamic_cast<Correction *>(
            ObjectMgr(model, DocumentMgrImpl::kCorrectionStore).Find(korKeyObj(kMark, 0)));
    }
    // Changes in memory: the first part renamed, the second deleted, the part's component
    // renumbered and the mark on the group's component retitled.
    void ChangeEverything() {
        proData renamed = Cached(kPartOne)->GetData();
        renamed.probezc = W("Part one renamed");
        ZTDiscard(Cached(kPartOne)->SetData(renamed), "the test sets the held row; the answer is not what it checks");
        Cached(kPartTwo)->SetDeleted(1);
        components->FindComponent(komKeyObj(kPartBox, kAlpha), 1)->SetNumber(4);
        korData retitled = CachedMark()->GetData();
        retitled.korbezc = W("Mark retitled");
        ASSERT_EQ(CachedMark()->SetData(retitled), 0);
    }
    void Record(std::vector<std::string> &calls) {
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, objectlifecycle::kSaveObjects,
                                                new Recorder<objectlifecycle::kSaveObjects>(model, &calls)),
                  0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, objectlifecycle::kUpdateObjects,
                                                new Recorder<objectlifecycle::kUpdateObjects>(model, &calls)),
                  0);
    }

    ComponentMgrImpl *components = nullptr;
};

TEST_F(ElementSaveTest, TheGroupsPartsComponentsAndCorrectionsReachTheDatabaseAndTheCaches) {
    ChangeEverything();
    ASSERT_EQ(manager->SaveElementWithSubElements(proKeyObj(kGroup, kAlpha), nullptr), 0) << log.All();

    EXPECT_EQ(Text("SELECT probezc FROM pro WHERE prokeyi = 11800602 AND prokavkeyi = 11800011"), "Part one renamed");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM pro WHERE prokeyi = 11800603"), "0");
    EXPECT_EQ(Text("SELECT komnums FROM kom WHERE komkeyi = 11800702"), "4");
    EXPECT_EQ(Text("SELECT korbezc FROM kor WHERE korkeyi = 11800801"), "Mark retitled");
    // The group itself was not changed and stays as it was.
    EXPECT_EQ(Text("SELECT probezc || '/' || provnrs FROM pro WHERE prokeyi = 11800601"), "Create group/1");

    // The caches hold what was saved as unchanged; the deleted part is gone from them.
    ASSERT_NE(Cached(kPartOne), nullptr);
    EXPECT_EQ(Cached(kPartOne)->GetState(), 1);
    EXPECT_EQ(demosession::S(Cached(kPartOne)->GetSavedData().probezc), "Part one renamed");
    EXPECT_EQ(Cached(kPartTwo), nullptr);
    EXPECT_EQ(components->FindComponent(komKeyObj(kPartBox, kAlpha), 1)->GetState(), 1);
    EXPECT_EQ(CachedMark()->GetState(), 1);

    // Saved once, nothing is left to write.
    std::vector<std::string> calls;
    Record(calls);
    EXPECT_EQ(manager->SaveElementWithSubElements(proKeyObj(kGroup, kAlpha), nullptr), 0) << log.All();
    EXPECT_EQ(calls, std::vector<std::string>{});
}

TEST_F(ElementSaveTest, TheChangeSetGoesToTheSaveThenTheUpdateWithTheMergeHelper) {
    std::vector<std::string> calls;
    Record(calls);
    Merge merge;
    // Nothing changed: neither manager is called.
    EXPECT_EQ(manager->SaveElementWithSubElements(proKeyObj(kGroup, kAlpha), &merge), 0) << log.All();
    EXPECT_EQ(calls, std::vector<std::string>{});

    // Changed part (row and base row), its component (row and base row), the mark, the deleted part.
    ChangeEverything();
    EXPECT_EQ(manager->SaveElementWithSubElements(proKeyObj(kGroup, kAlpha), &merge), 0) << log.All();
    EXPECT_EQ(calls, (std::vector<std::string>{"4840 0/3/2/1 merge", "4841 0/3/2/1 merge"}));
}

TEST_F(ElementSaveTest, AFailingSaveSkipsTheUpdateAndAnUnloadedElementDocumentIsAnError) {
    std::vector<std::string> calls;
    auto *saver = new Recorder<objectlifecycle::kSaveObjects>(model, &calls);
    saver->answer = VESKNGERR_PRO_NOT_IN_DB;
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, objectlifecycle::kSaveObjects, saver), 0);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, objectlifecycle::kUpdateObjects,
                                            new Recorder<objectlifecycle::kUpdateObjects>(model, &calls)),
              0);
    ChangeEverything();
    EXPECT_EQ(manager->SaveElementWithSubElements(proKeyObj(kGroup, kAlpha), nullptr), VESKNGERR_PRO_NOT_IN_DB);
    EXPECT_EQ(calls, std::vector<std::string>{"4840 0/3/2/1"});

    // A sub-element is no element document of its own.
    calls.clear();
    EXPECT_EQ(manager->SaveElementWithSubElements(proKeyObj(kPartOne, kAlpha), nullptr), VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(manager->SaveElementWithSubElements(proKeyObj(11899999, kAlpha), nullptr), VESKNGERR_PRO_NOTFOUND);
    EXPECT_EQ(calls, std::vector<std::string>{});
}

} // namespace element_save_test

namespace element_save_test {

// A save inside a caller's transaction: the deleted part leaves the element cache only with the
// commit; rolled back, its row is stored again and the part stays cached, still marked deleted,
// so the next save deletes it once more.
TEST_F(ElementSaveTest, ADeletedPartLeavesTheCacheOnlyWithTheCallersCommit) {
    ChangeEverything();
    Element *deleted = Cached(kPartTwo);
    ASSERT_NE(deleted, nullptr);
    const int32_t state = deleted->GetState();
    DataBaseMgr session(factory);
    for (int32_t rollback : {1, 0}) {
        SCOPED_TRACE(rollback ? "rolled back" : "committed");
        DBTransaction *outer = session.BeginTransaction();
        ASSERT_NE(outer, nullptr);
        ASSERT_TRUE(outer->HasBegun());
        ASSERT_EQ(manager->SaveElementWithSubElements(proKeyObj(kGroup, kAlpha), nullptr), 0) << log.All();
        EXPECT_EQ(Cached(kPartTwo), deleted);
        ASSERT_EQ(session.EndTransaction(outer, rollback), 0);
        EXPECT_EQ(Text("SELECT COUNT(*) FROM pro WHERE prokeyi = 11800603"), rollback ? "1" : "0");
        if (rollback) {
            EXPECT_EQ(Cached(kPartTwo), deleted);
            EXPECT_EQ(deleted->GetState(), state);
            EXPECT_EQ(elements->FindElement(proKeyObj(kPartTwo, kAlpha), 0), nullptr);
        } else {
            EXPECT_EQ(Cached(kPartTwo), nullptr);
        }
    }
}

} // namespace element_save_test
