// The threading trees of the demo search-folder hierarchies, loaded from the stand-in server's
// search folder service: rising request ids, what a load keeps when it fails, unloading, and
// the document keys of a hierarchy or one folder group.
#include "datamodel/dokData.h"
#include "datamodel/hirData.h"
#include "datamodel/kavData.h"
#include "datamodel/pavData.h"
#include "datamodel/thrData.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ThreadingTree.h"
#include "managers/values/ValueObject.h"
#include "services/soap/ThreadingTreeMgrImpl.h"
#include "tests/managers/domain/WorkflowSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace threading_tree_test {

using namespace workflowsession;
using Keys = std::vector<int32_t>;

class ThreadingTrees : public WorkflowSession {
protected:
    void SetUp() override {
        WorkflowSession::SetUp();
        if (HasFatalFailure())
            return;
        StartServer();
        trees = MadeManager<ThreadingTreeMgrImpl>(IThreadingTreeMgr::kInterfaceId);
        ASSERT_NE(trees, nullptr);
    }

    Keys Roots(int32_t hierarchy, int32_t reload, int32_t expected = 0) {
        ZTObjArr found;
        EXPECT_EQ(trees->GetRootTrees(hirKeyObj(hierarchy, 0), found, reload), expected) << log.All();
        return FirstKeys(found);
    }
    // The request id of each search-folder call since the last look, by operation.
    std::vector<std::string> Requests() {
        std::vector<std::string> out;
        for (const std::string &call : Calls()) {
            const size_t at = call.find("requestId=");
            out.push_back(call.substr(0, call.find('(')) + " " +
                          (at == std::string::npos ? "" : call.substr(at + 10, call.find(',', at) - at - 10)));
        }
        return out;
    }

    ThreadingTreeMgrImpl *trees = nullptr;
};

TEST_F(ThreadingTrees, LoadsSendRisingRequestIdsAndLaterRequestsRepeatTheirs) {
    EXPECT_EQ(Roots(kRegions, 0), (Keys{kRegion, kArchive}));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"SearchfolderService.getDokFolderGroupsAllVariants 1"}));
    // Loaded: no second question to the server.
    EXPECT_EQ(Roots(kRegions, 0), (Keys{kRegion, kArchive}));
    EXPECT_TRUE(Requests().empty());

    ZTObjArr keys;
    ASSERT_EQ(trees->GetFolderDocKeys(hirKeyObj(kRegions, 0), pavKeyObj(7), kavKeyObj(kVariant), keys), 0) << log.All();
    EXPECT_EQ(FirstKeys(keys), (Keys{kNorthDoc, kSouthDoc}));
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(static_cast<const dokKeyObj *>(keys.GetAt(0))->dokkavkeyi, kVariant);
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    // One catalogue variant, whatever the call.
    EXPECT_NE(calls[0].find("(sid="), std::string::npos);
    EXPECT_NE(calls[0].find(",requestId=1,hirkeyi=" + N(kRegions) + ",kavkeyis=" + N(kVariant) + ",pavkeyi=7)"),
              std::string::npos)
        << calls[0];

    // A reload asks under a new id, and the documents are then asked for under that one.
    EXPECT_EQ(Roots(kRegions, 1), (Keys{kRegion, kArchive}));
    ASSERT_EQ(
        trees->GetGroupDocKeys(hirKeyObj(kRegions, 0), thrKeyObj(kNorth), pavKeyObj(7), kavKeyObj(kOtherVariant), keys),
        0)
        << log.All();
    EXPECT_EQ(FirstKeys(keys), (Keys{kOtherVariantDoc}));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"SearchfolderService.getDokFolderGroupsAllVariants 2",
                                                    "SearchfolderService.getDokFolderGroupDoks 2"}));

    // Another hierarchy not loaded yet: its document request loads it first, under id 3.
    ASSERT_EQ(trees->GetFolderDocKeys(hirKeyObj(kSeasons, 0), pavKeyObj(7), kavKeyObj(kVariant), keys), 0);
    EXPECT_EQ(FirstKeys(keys), (Keys{kSouthDoc}));
    EXPECT_EQ(Requests(), (std::vector<std::string>{"SearchfolderService.getDokFolderGroupsAllVariants 3",
                                                    "SearchfolderService.getDokFolderDoks 3"}));
    EXPECT_EQ(trees->GetNextRequestId(), 4);
}

TEST_F(ThreadingTrees, TreeQuestionsAreAnsweredFromTheHeldTrees) {
    ASSERT_EQ(Roots(kRegions, 0), (Keys{kRegion, kArchive}));
    ZTObjArr children;
    ASSERT_EQ(trees->GetSubTrees(thrKeyObj(kRegion), children), 0);
    EXPECT_EQ(FirstKeys(children), (Keys{kNorth, kSouth}));
    EXPECT_EQ(trees->HasSubTrees(thrKeyObj(kRegion)), 1);
    EXPECT_EQ(trees->HasSubTrees(thrKeyObj(kNorth)), 0);
    const ThreadingTree *north = trees->FindTree(thrKeyObj(kNorth));
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(north->GetParentKey(), kRegion);
    EXPECT_EQ(north->GetHierarchyKey(), kRegions);
    EXPECT_EQ(demosession::S(north->GetRow().thrbezc), "North");
    // Copies: the held tree is not handed out.
    EXPECT_NE(children.GetAt(0), static_cast<const void *>(north));

    // A hierarchy whose tree is empty is loaded and has no trees.
    EXPECT_EQ(trees->HasTrees(hirKeyObj(kEmpty, 0)), 0);
    EXPECT_TRUE(trees->IsLoaded(kEmpty));
    EXPECT_EQ(trees->HasTrees(hirKeyObj(kSeasons, 0)), 1);

    // Unloaded: the trees and the parents they brought are gone.
    ASSERT_EQ(trees->UnloadHierarchy(hirKeyObj(kRegions, 0)), 0);
    EXPECT_FALSE(trees->IsLoaded(kRegions));
    EXPECT_EQ(trees->FindTree(thrKeyObj(kNorth)), nullptr);
    EXPECT_EQ(trees->HasSubTrees(thrKeyObj(kRegion)), 0);
    EXPECT_NE(trees->FindTree(thrKeyObj(kSpring)), nullptr);

    // Everything, keeping the request ids rising.
    const int32_t next = trees->GetNextRequestId();
    trees->UnloadAll();
    EXPECT_EQ(trees->FindTree(thrKeyObj(kSpring)), nullptr);
    EXPECT_FALSE(trees->IsLoaded(kSeasons));
    EXPECT_EQ(trees->GetNextRequestId(), next);
}

TEST_F(ThreadingTrees, ANodeKeyHeldAlreadyStopsTheLoad) {
    // A node of another tree holds the key of the Spring node.
    thrData clash;
    clash.thrkeyi = kSpring;
    clash.thrhirkeyi = 15100099;
    auto *held = new ThreadingTree(model, clash);
    ASSERT_EQ(ObjectMgr(model, ThreadingTree::kStoreId).Add(thrKeyObj(kSpring), held), 0);
    held->AddRef();

    EXPECT_EQ(Roots(kSeasons, 0, 0x70020), Keys{});
    EXPECT_FALSE(trees->IsLoaded(kSeasons));
    EXPECT_EQ(trees->GetNextRequestId(), 1);
    EXPECT_EQ(trees->FindTree(thrKeyObj(kSpring))->GetHierarchyKey(), 15100099) << "the held node stays";
    // Trees of other hierarchies load as before, under the id the failed load did not use.
    EXPECT_EQ(Roots(kRegions, 0), (Keys{kRegion, kArchive}));
    EXPECT_EQ(Requests().back(), "SearchfolderService.getDokFolderGroupsAllVariants 1");
}

TEST_F(ThreadingTrees, TheHierarchiesOfACatalogTypeAreUnloadedTogether) {
    ASSERT_EQ(Roots(kRegions, 0), (Keys{kRegion, kArchive}));
    ASSERT_EQ(Roots(kSeasons, 0), (Keys{kSpring}));
    ASSERT_EQ(Roots(kEmpty, 0), Keys{});
    // The hierarchy manager answers from the hierarchies it holds.
    ASSERT_EQ(HierarchyMgr(model).LoadHierarchiesOfMaster(kCatalogType, 3, 3, 0), 0) << log.All();
    ASSERT_EQ(HierarchyMgr(model).LoadHierarchiesOfMaster(15100901, 3, 3, 0), 0) << log.All();
    trees->UnloadHierarchiesOf(kCatalogType);
    EXPECT_FALSE(trees->IsLoaded(kRegions));
    EXPECT_FALSE(trees->IsLoaded(kSeasons));
    EXPECT_TRUE(trees->IsLoaded(kEmpty)) << "of another catalogue type";
    EXPECT_EQ(trees->FindTree(thrKeyObj(kSpring)), nullptr);
}

} // namespace threading_tree_test
