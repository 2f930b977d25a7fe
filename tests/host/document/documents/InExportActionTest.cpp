// The export action taken over: with a front document the document receivers hear of the export
// (with the document's observer-suppressed flag set meanwhile) before the component the action was
// meant for runs; without one, and for every other action, the filters change nothing.
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/output/InExportActionFilter.h"
#include "host/ui/menus/IxMenuImplRoutines.h"
#include "host/ui/menus/IxMenuItemImpl.h"
#include "ix/core/IxDocEventReceiver.h"
#include "ix/core/IxMenu.h"
#include "ix/core/IxMenuEventReceiver.h"
#include "ix/core/IxMenuItem.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace in_export_action_test {

// Writes a log line when it hears of an export. The log is shared with Menus, so the order of the
// entries shows which of the two ran first.
class Documents : public IxDocEventReceiver {
public:
    explicit Documents(std::vector<std::string> &log) : IxDocEventReceiver(0), m_log(log) {}
    int32_t MayOutputDoc(const IxUIDRef &doc) override {
        // The flag is read during the call because it is set just for that time; the test reads it
        // again after the action and expects it cleared.
        const bool suppressed = InDocData::IsFlagSet(IxUIDRefToUIDRef(doc), InDocData::kObserverSuppressed);
        m_log.push_back(std::string("export heard, suppressed ") + (suppressed ? "1" : "0"));
        // A refusal does not stop the export.
        return 0;
    }

private:
    std::vector<std::string> &m_log;
};

// Stands for the host's own export: a menu item that carries the export action's id.
class Menus : public IxMenuEventReceiver {
public:
    explicit Menus(std::vector<std::string> &log) : m_log(log) {}
    void OnMenuAction(int32_t actionId) override { m_log.push_back("performed " + std::to_string(actionId)); }

private:
    std::vector<std::string> &m_log;
};

// Sets up the plug-in's classes, both receivers, two menu items and two actions of the same
// component class. The second action is the control: it passes through the same filters but must
// not be announced as an export.
struct InExportActionTest : ::testing::Test {
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        documents = new Documents(log);
        menus = new Menus(log);
        export_ = std::make_unique<IxMenuItem>();
        other = std::make_unique<IxMenuItem>();
        // The menu item carries the same id as the action added below, which is how performing the
        // action shows up in OnMenuAction. The log holds ids in decimal: 0x121200 appears as
        // 1184256.
        export_->GetImpl()->SetActionId(static_cast<int32_t>(InExportActionFilter::kExportAction));
        other->GetImpl()->SetActionId(0x121200);
        host.Actions().AddAction(
            {.id = InExportActionFilter::kExportAction, .componentClass = 0xAD005, .name = PMString(u"Export")});
        host.Actions().AddAction({.id = 0x121200, .componentClass = 0xAD005, .name = PMString(u"Other")});
    }
    void TearDown() override {
        // The items go before the receivers, and both receivers are deleted here while the log
        // they refer to still exists.
        other.reset();
        export_.reset();
        delete menus;
        delete documents;
    }

    testsupport::HostDriver host;
    hosttest::SessionSlots session;
    testsupport::ScopedSlot<IxMenuHost> menuSlot{IxMenuHostSlot, IxMenuImplRoutines};
    std::vector<std::string> log;
    std::unique_ptr<IxMenuItem> export_, other;
    Documents *documents = nullptr;
    Menus *menus = nullptr;
};

TEST_F(InExportActionTest, WithAFrontDocumentTheReceiversHearTheExportBeforeItsOwnComponentRuns) {
    IDataBase *doc = host.NewDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(host.PerformAction(InExportActionFilter::kExportAction));
    EXPECT_EQ(log, (std::vector<std::string>{"export heard, suppressed 1", "performed 113411"}));
    // The filter remembers the component class the action had before it was taken over, here the
    // 0xAD005 given in SetUp.
    EXPECT_EQ(InExportActionFilter::GetReplacedComponent(), 0xAD005u);
    EXPECT_FALSE(InDocData::IsFlagSet(UIDRef(doc, doc->GetRootUID()), InDocData::kObserverSuppressed));
    // Emptied so that the next comparison holds the other action's entries alone; an export
    // announcement there would fail it.
    log.clear();
    ASSERT_TRUE(host.PerformAction(0x121200));
    EXPECT_EQ(log, (std::vector<std::string>{"performed 1184256"}));
}

TEST_F(InExportActionTest, WithoutAFrontDocumentTheExportRunsUnchanged) {
    // SetUp opens no document, so the missing "export heard" entry is the point here: the action
    // still reaches its component.
    ASSERT_TRUE(host.PerformAction(InExportActionFilter::kExportAction));
    EXPECT_EQ(log, (std::vector<std::string>{"performed 113411"}));
}

} // namespace in_export_action_test
