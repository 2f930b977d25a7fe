// Deleting and re-activating elements as one command of the headless host over the element-order
// demo document: what Do leaves, what the host's undo and redo bring back, and the messages the
// palettes hear, in their order.
#include "modules/elementdata/CmdActivateElement.h"
#include "modules/elementdata/ModEleArtData.h"

#include "app/core/FrontDocumentSeam.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "datamodel/proData.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cmd_activate_element_test {

constexpr int32_t kBase = 13500011, kBaseFile = 13500321;
constexpr int32_t kA = 13500111, kB = 13500112, kC = 13500113;

// What the element manager holds of an element: active, deleted by prodels, or marked deleted.
enum class Held { Active, Deleted, Marked, Missing };

class CmdActivateElementTest : public opendocuments::OpenDocumentSession {
protected:
    // The plug-in's classes are installed before the session opens. An ASSERT inside the base
    // SetUp leaves just that function, so its failure has to be asked for again here before the
    // host document and the demo document are used.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        db = driver.NewDocument("elements");
        ASSERT_NE(db, nullptr);
        // The command's target is the root of the new host document, the same database the tests
        // later hand to the driver's Undo and Redo.
        target = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        opened = Open(kBaseFile);
        ASSERT_NE(opened, nullptr);
        app = std::make_unique<modtest::FactoryApp>(factory);
        // Empties the queue of whatever opening the document may have posted, so that a test's
        // first look at the messages shows what its own command sent.
        Messages();
    }
    void TearDown() override {
        // TearDown also runs after a SetUp that stopped early, when nothing was opened yet. The
        // document is given back while the session it came from still stands.
        if (opened)
            opened->Release();
        OpenDocumentSession::TearDown();
    }
    Held State(int32_t key) {
        const Element *element = elements->FindElement(proKeyObj(key, kBase), 1);
        if (!element)
            return Held::Missing;
        const int32_t state = const_cast<Element *>(element)->GetState();
        // The state is looked at before prodels, so an element that carries both a deletion mark
        // and a set prodels counts as Marked. Deleted therefore means prodels alone.
        if (state == 4 || state == 5)
            return Held::Marked;
        return element->GetData().prodels == 0 ? Held::Active : Held::Deleted;
    }
    // The module messages queued since the last call, in order; taken away.
    std::vector<int32_t> Messages() {
        // The queue is read first and the two ids are removed afterwards; messages with other ids
        // stay queued. Since each call empties what it reports, a test has to call this between
        // two steps to tell their messages apart.
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        std::vector<int32_t> out;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            if (m.id == CmdActivateElement::kElementsChanged || m.id == CmdActivateElement::kElementsDeleted)
                out.push_back(m.id);
        messages->RemoveQueued(CmdActivateElement::kElementsChanged);
        messages->RemoveQueued(CmdActivateElement::kElementsDeleted);
        return out;
    }
    // With activate 0 the command deletes, with 1 it activates. All keys go into one command, so a
    // single Undo takes them back together. The command is created here and handed to
    // ProcessCommand, whose result is returned.
    int32_t Run(int32_t activate, const std::vector<int32_t> &keys, int32_t allVariants, int32_t permanently) {
        auto *command = new CmdActivateElement(app.get(), opened, activate);
        ZTObjArr list;
        for (int32_t key : keys)
            EXPECT_EQ(list.Add(proKeyObj(key, kBase)), 0);
        EXPECT_EQ(command->SetElements(list, allVariants, permanently), 0);
        return IxCmdUtils::ProcessCommand(target, command, 1);
    }

    // Members are built in this order and destroyed in reverse: the session's slots are in place
    // before the driver and the two scoped slots, and go last.
    hosttest::SessionSlots session;
    testsupport::HostDriver driver;
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    IDataBase *db = nullptr;
    IxUIDRef target;
    Document *opened = nullptr;
    std::unique_ptr<modtest::FactoryApp> app;
};

TEST_F(CmdActivateElementTest, APermanentDeleteIsUndoneToActiveAndRedoneToMarked) {
    ASSERT_EQ(State(kA), Held::Active);
    EXPECT_EQ(Run(0, {kA}, 0, 1), 0) << log.All();
    EXPECT_EQ(State(kA), Held::Marked);
    EXPECT_EQ(State(kB), Held::Active) << "only the given element";
    EXPECT_EQ(Messages(), (std::vector<int32_t>{1026, 1028})) << "changed, then deleted";

    ASSERT_TRUE(driver.Undo(db));
    EXPECT_EQ(State(kA), Held::Active) << "back with prodels 0 and no deletion mark";
    EXPECT_EQ(Messages(), (std::vector<int32_t>{1026})) << "undoing a deletion activates";
    ASSERT_TRUE(driver.Redo(db));
    EXPECT_EQ(State(kA), Held::Marked);
    // The redo posts the pair a second time; the first pair was already taken away by the look at
    // the queue before the undo.
    EXPECT_EQ(Messages(), (std::vector<int32_t>{1026, 1028}));

    // Not permanently: prodels only.
    EXPECT_EQ(Run(0, {kB}, 0, 0), 0) << log.All();
    EXPECT_EQ(State(kB), Held::Deleted);
}

TEST_F(CmdActivateElementTest, UndoingAnActivationMarksAgainWhatWasMarkedAndSetsProdelsOnTheRest) {
    // Both starting states are made directly through the element manager: the last argument 1
    // leaves kB marked, 0 leaves kC with prodels alone. The command has to remember this
    // difference, because after the activation both look the same.
    ASSERT_EQ(elements->DeleteElement(proKeyObj(kB, kBase), 1), 0);
    ASSERT_EQ(elements->DeleteElement(proKeyObj(kC, kBase), 0), 0);
    ASSERT_EQ(State(kB), Held::Marked);
    ASSERT_EQ(State(kC), Held::Deleted);
    Messages();

    EXPECT_EQ(Run(1, {kB, kC}, 0, 0), 0) << log.All();
    EXPECT_EQ(State(kB), Held::Active);
    EXPECT_EQ(State(kC), Held::Active);
    EXPECT_EQ(Messages(), (std::vector<int32_t>{1026})) << "an activation posts no deletion";

    ASSERT_TRUE(driver.Undo(db));
    EXPECT_EQ(State(kB), Held::Marked) << "its deletion mark restored";
    EXPECT_EQ(State(kC), Held::Deleted);
    ASSERT_TRUE(driver.Redo(db));
    EXPECT_EQ(State(kB), Held::Active);
    EXPECT_EQ(State(kC), Held::Active);
}

// The lambda put into the routine slot captures nothing and reads the document from here, so the
// test can change its answer between two calls of the module.
inline Document *g_database = nullptr;

TEST_F(CmdActivateElementTest, TheModuleDeletesTheListsRowsAsTheCommandOnTheHostDocument) {
    // Starts from the routines already in the slot and replaces one of them, so the others go on
    // working as the session set them up.
    FrontDocumentRoutines routines = FrontDocumentRoutinesSlot.Get();
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_database; };
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, routines};
    ModEleArtData module;
    module.SetApp(app.get());
    const Element *element = elements->FindElement(proKeyObj(kA, kBase), 0);
    ASSERT_NE(element, nullptr);
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(element->GetData()), 0);

    // Without the database document nothing happens.
    g_database = nullptr;
    // The call returns 0 here as it does after a real deletion, so the result alone does not show
    // that nothing was done; the element's state and the empty undo history do.
    EXPECT_EQ(module.DeleteElements(target, 0, rows, 0, 1), 0);
    EXPECT_EQ(State(kA), Held::Active);
    EXPECT_FALSE(driver.CanUndo(db));

    g_database = opened;
    EXPECT_EQ(module.DeleteElements(target, 0, rows, 1, 1), 0) << log.All();
    EXPECT_EQ(State(kA), Held::Marked);
    EXPECT_EQ(Messages(), (std::vector<int32_t>{1026, 1028}));
    ASSERT_TRUE(driver.Undo(db)) << "one step of the host's history";
    EXPECT_EQ(State(kA), Held::Active);
    // The pointer is dropped before TearDown releases the document it points to.
    g_database = nullptr;
}

} // namespace cmd_activate_element_test
