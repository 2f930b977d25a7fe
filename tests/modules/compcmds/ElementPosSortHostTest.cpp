// The element position sort run on a document of the headless host with two single-page spreads,
// logged in to the demo database as the editor: the database document's page mode decides the
// units the element manager orders by where the elements stand, and the palettes hear of it.
#include "app/core/MessageIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "modules/compcmds/CmdUpdateElementPosSort.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace element_pos_sort_host_test {

// The element-order demo document (pages 1 and 2) in its base variant: A and B on page 1, C and
// D on page 2, the master M over both.
constexpr int32_t kBase = 13500011, kBaseFile = 13500321;
constexpr int32_t kA = 13500111, kB = 13500112, kC = 13500113, kM = 13500114, kD = 13500115;

using Values = std::map<int32_t, int32_t>; // element -> pronums

using FactoryApp = modtest::FactoryApp;

class ElementPosSortHostTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        db = driver.NewDocument("sorted");
        ASSERT_NE(db, nullptr);
        ASSERT_NE(driver.AddSpread(db, 1), kInvalidUID);
        target = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        ASSERT_EQ(IxPageUtils::GetPageCount(target), 2);
        opened = Open(kBaseFile);
        ASSERT_NE(opened, nullptr);
        // Page 1: B above A. Page 2: C and D at one height, D further left.
        Place(kA, 10, 100, 1);
        Place(kB, 300, 50, 1);
        Place(kC, 200, 10, 2);
        Place(kD, 100, 10, 2);
        app = std::make_unique<FactoryApp>(factory);
        IxMsgEventManager::Get()->RemoveQueued(MessageIds::kElementsChanged);
    }
    void TearDown() override {
        if (opened)
            opened->Release();
        OpenDocumentSession::TearDown();
    }
    void Place(int32_t key, double x, double y, int16_t page) {
        Element *element = elements->FindElement(proKeyObj(key, kBase), 0);
        ASSERT_NE(element, nullptr);
        element->SetPosition(x, y, page);
    }
    void Arrange(int16_t mode) { ArrangeRanges(opened, mode); }
    Values Numbers() {
        Values out;
        for (int32_t key : {kA, kB, kC, kM, kD})
            if (const Element *element = elements->FindElement(proKeyObj(key, kBase), 1))
                out[key] = element->GetData().pronums;
        return out;
    }
    int32_t Posted() {
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            count += m.id == MessageIds::kElementsChanged ? 1 : 0;
        messages->RemoveQueued(MessageIds::kElementsChanged);
        return count;
    }

    hosttest::SessionSlots session;
    testsupport::HostDriver driver;
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    IDataBase *db = nullptr;
    IxUIDRef target;
    Document *opened = nullptr;
    std::unique_ptr<FactoryApp> app;
};

// Single pages and one spread per page give a unit per page; one range gives both pages as one.
TEST_F(ElementPosSortHostTest, TheDocumentsPageModeDecidesTheUnitsTheElementsAreOrderedIn) {
    struct Case {
        int16_t mode;
        Values numbers;
    };
    const Case cases[] = {
        {0, {{kA, 2}, {kB, 1}, {kC, 2}, {kM, 0}, {kD, 1}}},
        {1, {{kA, 2}, {kB, 1}, {kC, 2}, {kM, 0}, {kD, 1}}},
        {2, {{kA, 2}, {kB, 1}, {kC, 4}, {kM, 0}, {kD, 3}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        Arrange(c.mode);
        CmdUpdateElementPosSort command(app.get());
        command.SetTarget(target);
        command.SetVariantFile(dvfKeyObj(kBaseFile));
        ASSERT_EQ(command.Do(), 0);
        EXPECT_EQ(Numbers(), c.numbers);
        EXPECT_EQ(Posted(), 1);
        // The order stays in the database; Undo and Redo only tell the palettes again.
        ASSERT_EQ(command.Undo(), 0);
        EXPECT_EQ(Numbers(), c.numbers);
        EXPECT_EQ(Posted(), 1);
    }
}

TEST_F(ElementPosSortHostTest, WithoutThePostFlagOrASessionThePalettesHearNothing) {
    Arrange(2);
    const Values before = Numbers();
    CmdUpdateElementPosSort alone(nullptr);
    alone.SetTarget(target);
    alone.SetVariantFile(dvfKeyObj(kBaseFile));
    ASSERT_EQ(alone.Do(), 0);
    EXPECT_EQ(Numbers(), before) << "nothing ordered without a session";
    EXPECT_EQ(Posted(), 0);

    CmdUpdateElementPosSort quiet(app.get());
    quiet.SetTarget(target);
    quiet.SetVariantFile(dvfKeyObj(kBaseFile));
    quiet.SetPostMessage(0);
    ASSERT_EQ(quiet.Do(), 0);
    EXPECT_EQ(Numbers(), (Values{{kA, 2}, {kB, 1}, {kC, 4}, {kM, 0}, {kD, 3}}));
    EXPECT_EQ(Posted(), 0);
}

} // namespace element_pos_sort_host_test
