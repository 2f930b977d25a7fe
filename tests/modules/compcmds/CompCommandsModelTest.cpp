// The component commands that record placement and deletion, on the object model of the demo
// documents: a copy of the demo database behind the session, the components module as a double
// that finds what the test says, and no host command path, so that every page-item removal fails.
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/MessageIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/InErrors.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdDeleteComp.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"
#include "modules/compcmds/CmdPlaceComp.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace comp_commands_model_test {

// The north variant's file of the cover is 600, of its main document variant; the cover's
// document is 1000. Component 3003 is local to the north variant.
constexpr int32_t kFile = 600, kNorth = 101, kComponent = 3003, kDocumentKey = 1000;

using FactoryApp = modtest::FactoryApp;

// Deleting marks the business object deleted and restoring brings its state back, as the
// component manager does before the objects are saved.
class DeletingComponents : public domaindoubles::ComponentMgr {
public:
    using ComponentMgr::ComponentMgr;
    int32_t DeleteComponent(const komKeyObj &key, int32_t) override {
        deleted.push_back(key.komkeyi);
        LComponent *component = FindComponent(key, 1);
        if (!component)
            return VESKNGERR_KOM_NOTFOUND;
        component->SetDeleted(1);
        return 0;
    }
    int32_t UndeleteComponent(const komKeyObj &key) override {
        LComponent *component = FindComponent(key, 1);
        if (!component)
            return VESKNGERR_KOM_NOTFOUND;
        component->SetDeleted(0);
        return 0;
    }
    std::vector<int32_t> deleted;
};

// The components module as far as the removal asks it: the placed component has one page item.
class FindingComp : public IxModule, public testsupport::CompModuleDouble {
public:
    FindingComp() : IxModule(1004) {}
    int32_t FindDocComponent(const IxUIDRef &, const komKeyObj &component, DocComponent &out, int32_t) override {
        asked.push_back({component.komkeyi, component.komkavkeyi});
        if (!found)
            return 0;
        out = DocComponent(IxUIDRef(1, 77), component, 1);
        return out.PageItems.Add(IxUIDRef(1, 78)) == 0 ? 1 : 0;
    }
    // A copy text: its marked range in a story.
    int32_t FindDocTextComponent(const IxUIDRef &, const komKeyObj &component, DocComponent &out) override {
        asked.push_back({component.komkeyi, component.komkavkeyi});
        if (!found || component.komkavkeyi != textVariant)
            return 0;
        out = DocComponent(component, 1, IxUIDRef(1, 90), 4, 9, 20);
        return 1;
    }
    bool found = true;
    int32_t textVariant = 0;
    std::vector<std::pair<int32_t, int32_t>> asked;
};

IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

class CompCommandsModelTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        components = new DeletingComponents(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentMgr::kInterfaceId, components), 0);
        app = std::make_unique<FactoryApp>(factory);
        g_modules = &modules;
        g_messages = &messages;
        cover = std::make_unique<Document>(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth));
    }
    void TearDown() override {
        cover.reset();
        g_modules = nullptr;
        g_messages = nullptr;
        DocumentModel::TearDown();
    }

    LComponent &North() { return *components->FindComponent(komKeyObj(kComponent, kNorth), 1); }
    int32_t HeldByFile() {
        return dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)))
            ->HasComponentMark(komKeyObj(kComponent, kNorth));
    }
    void PlaceNorth() {
        ASSERT_EQ(cover->SetComponentPlaced(North().GetKey(), kavKeyObj(kNorth), 1, 0, 0, -1), 0);
        ASSERT_EQ(HeldByFile(), 1);
    }
    // The messages queued since the last call, which it takes away.
    std::vector<int32_t> TakeMessages() {
        std::vector<int32_t> ids;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(messages))
            ids.push_back(m.id);
        for (int32_t id : ids)
            messages.RemoveQueued(id);
        return ids;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxModuleManager modules;
    IxMsgEventManager messages;
    DeletingComponents *components = nullptr; // the factory owns it
    std::unique_ptr<FactoryApp> app;
    std::unique_ptr<Document> cover;
    const std::vector<int32_t> kChanged{MessageIds::kPlacedComponentsChanged};
};

TEST_F(CompCommandsModelTest, PlaceCompInvertsItselfOnEveryRun) {
    CmdPlaceComp place(cover.get());
    ASSERT_EQ(place.AddComponent(komKeyObj(kComponent, kNorth)), 0);
    place.SetPlaced(1);

    ASSERT_EQ(place.Do(), 0);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(North().GetData().komdokkeyi, kDocumentKey);
    EXPECT_EQ(North().GetPlacementState(), 1);
    EXPECT_EQ(place.GetPlaced(), 0);
    EXPECT_EQ(TakeMessages(), kChanged);

    ASSERT_EQ(place.Undo(), 0);
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(North().GetData().komdokkeyi, 0);
    EXPECT_EQ(North().GetPlacementState(), 2);
    EXPECT_EQ(place.GetPlaced(), 1);
    EXPECT_EQ(TakeMessages(), kChanged);

    ASSERT_EQ(place.Redo(), 0);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(North().GetPlacementState(), 1);
    EXPECT_EQ(place.GetKind(), 26);
}

TEST_F(CompCommandsModelTest, PlaceCompWithoutDocumentOnlyInvertsAndTells) {
    CmdPlaceComp place(nullptr);
    ASSERT_EQ(place.AddComponent(komKeyObj(kComponent, kNorth)), 0);
    place.SetPlaced(1);
    ASSERT_EQ(place.Do(), 0);
    EXPECT_EQ(place.GetPlaced(), 0);
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(North().GetPlacementState(), 0);
    EXPECT_EQ(TakeMessages(), kChanged);
}

TEST_F(CompCommandsModelTest, PlaceCompStopsAtTheFirstErrorAndTellsNobody) {
    // A second file of the same document variant and project variant: the placement cannot
    // choose and fails.
    dvfData row;
    row.dvfkeyi = 699;
    row.dvfdvakeyi = 60;
    row.dvfkavkeyi = kNorth;
    auto *twin = new DocVarFile(model, row);
    ASSERT_EQ(documentmodel::StoreOf(model, 4640)->Add(twin->GetKey(), twin), 0);
    CmdPlaceComp place(cover.get());
    ASSERT_EQ(place.AddComponent(komKeyObj(kComponent, kNorth)), 0);
    place.SetPlaced(1);
    EXPECT_EQ(place.Do(), VESKNGERR_DVF_NOTFOUND);
    EXPECT_EQ(place.GetPlaced(), 0) << "inverted all the same";
    EXPECT_EQ(North().GetData().komdokkeyi, 0);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(CompCommandsModelTest, RemovalWhosePageItemsStayRecordsNothingAndLeavesNothingToUndo) {
    PlaceNorth();
    FindingComp module;
    CmdDeleteCompFromDoc remove(app.get());
    remove.SetDocument(cover.get());
    remove.SetKeys(komKeyObj(kComponent, kNorth), komKeyObj(kComponent, kNorth));
    // Without a host the page items cannot be deleted.
    EXPECT_EQ(remove.Do(), ZTErr::ALLOCERR);
    EXPECT_EQ(HeldByFile(), 1) << "the document still shows it, so it stays placed";
    EXPECT_EQ(North().GetData().komdokkeyi, kDocumentKey);
    EXPECT_EQ(North().GetPlacementState(), 1);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(remove.GetDocument(), nullptr);
    ASSERT_EQ(remove.Undo(), 0);
    ASSERT_EQ(remove.Redo(), 0);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(North().GetPlacementState(), 1);
    EXPECT_EQ(module.asked, (std::vector<std::pair<int32_t, int32_t>>{{kComponent, kNorth}}));
}

TEST_F(CompCommandsModelTest, RemovalThatFindsNothingTriesEveryKeyAndRecordsItNotPlaced) {
    PlaceNorth();
    FindingComp module;
    module.found = false;
    CmdDeleteCompFromDoc remove(app.get());
    remove.SetDocument(cover.get());
    remove.SetKeys(komKeyObj(kComponent, 55), komKeyObj(kComponent, kNorth));
    EXPECT_EQ(remove.Do(), 0);
    EXPECT_EQ(module.asked,
              (std::vector<std::pair<int32_t, int32_t>>{{kComponent, 55}, {kComponent, kNorth}, {kComponent, 0}}));
    EXPECT_EQ(HeldByFile(), 0) << "the document does not show it: not placed";
    EXPECT_TRUE(TakeMessages().empty());
    const int16_t state = North().GetPlacementState();
    ASSERT_EQ(remove.Undo(), 0);
    EXPECT_EQ(North().GetPlacementState(), state) << "Undo of a removal that found nothing changes nothing";
    EXPECT_EQ(HeldByFile(), 0);
}

TEST_F(CompCommandsModelTest, RemovalWithoutComponentsModuleDoesNothing) {
    PlaceNorth();
    CmdDeleteCompFromDoc remove(app.get());
    remove.SetDocument(cover.get());
    remove.SetKeys(komKeyObj(kComponent, kNorth), komKeyObj(kComponent, kNorth));
    EXPECT_EQ(remove.Do(), 0);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(remove.GetKind(), 14);
}

TEST_F(CompCommandsModelTest, DeletingAComponentTheDocumentDoesNotHoldMarksItDeletedAndUndoBringsItBack) {
    CmdDeleteComp del(app.get());
    del.SetDocument(cover.get());
    ASSERT_EQ(del.AddComponent(komKeyObj(kComponent, kNorth)), 0);
    const int32_t before = North().GetState();
    ASSERT_EQ(del.Do(), 0);
    EXPECT_EQ(North().GetState(), 4);
    EXPECT_EQ(TakeMessages(), kChanged);
    ASSERT_EQ(del.Undo(), 0);
    EXPECT_EQ(North().GetState(), before);
    EXPECT_EQ(TakeMessages(), kChanged);
    ASSERT_EQ(del.Redo(), 0);
    EXPECT_EQ(North().GetState(), 4);
    EXPECT_EQ(components->deleted, (std::vector<int32_t>{kComponent, kComponent}));
}

TEST_F(CompCommandsModelTest, DeletingStopsWhenThePlacedComponentCannotBeTakenOutOfTheDocument) {
    PlaceNorth();
    FindingComp module;
    CmdDeleteComp del(app.get());
    del.SetDocument(cover.get());
    ASSERT_EQ(del.AddComponent(komKeyObj(kComponent, kNorth)), 0);
    const int32_t before = North().GetState();
    // No host command path: the nested removal cannot run.
    EXPECT_EQ(del.Do(), InErr::COMMAND_FAILED);
    EXPECT_NE(North().GetState(), 4);
    EXPECT_EQ(North().GetState(), before);
    EXPECT_TRUE(components->deleted.empty());
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(CompCommandsModelTest, DeletingWithoutDocumentOrComponentDoesNothing) {
    CmdDeleteComp withoutDocument(app.get());
    ASSERT_EQ(withoutDocument.AddComponent(komKeyObj(kComponent, kNorth)), 0);
    ASSERT_EQ(withoutDocument.Do(), 0);
    CmdDeleteComp unknown(app.get());
    unknown.SetDocument(cover.get());
    ASSERT_EQ(unknown.AddComponent(komKeyObj(999999, kNorth)), 0);
    ASSERT_EQ(unknown.Do(), 0);
    EXPECT_TRUE(components->deleted.empty());
    EXPECT_NE(North().GetState(), 4);
}

TEST_F(CompCommandsModelTest, ACopyTextWhoseTextStaysIsNotRecordedUnplaced) {
    PlaceNorth();
    FindingComp module;
    CmdDeleteTextCompFromDoc remove(cover.get());
    remove.SetKey(komKeyObj(kComponent, kNorth));
    // The mark is found under the global key; without a host its text cannot be deleted.
    EXPECT_EQ(remove.Do(), ZTErr::ALLOCERR);
    EXPECT_EQ(module.asked, (std::vector<std::pair<int32_t, int32_t>>{{kComponent, kNorth}, {kComponent, 0}}));
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(North().GetPlacementState(), 1);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(remove.GetDocument(), nullptr) << "nothing to undo";
    ASSERT_EQ(remove.Undo(), 0);
    EXPECT_EQ(HeldByFile(), 1);
}

TEST_F(CompCommandsModelTest, ACopyTextNotInTheDocumentIsRecordedNotPlaced) {
    PlaceNorth();
    FindingComp module;
    module.found = false;
    CmdDeleteTextCompFromDoc remove(cover.get());
    remove.SetKey(komKeyObj(kComponent, kNorth));
    EXPECT_EQ(remove.Do(), 0);
    EXPECT_EQ(HeldByFile(), 0) << "the document does not show it: not placed";
    EXPECT_TRUE(TakeMessages().empty());
    const int16_t state = North().GetPlacementState();
    ASSERT_EQ(remove.Redo(), 0);
    EXPECT_EQ(North().GetPlacementState(), state) << "Redo of a removal that found nothing changes nothing";
    EXPECT_EQ(remove.GetKind(), 14);
}

} // namespace comp_commands_model_test
