// The module tools' tracker registration on the headless host: after the load every tool of every
// tool receiver runs tracker 0xB1D64 for a layout drag.
#include <gtest/gtest.h>

#include "host/ui/tools/InToolTrackerRegister.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/core/IxToolEventReceiver.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/host/OutputHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_tool_tracker_register_test {

IxToolEventManager *g_tools = nullptr;

class ToolReceiver : public IxToolEventReceiver {
public:
    explicit ToolReceiver(std::initializer_list<int32_t> numbers) {
        for (int32_t n : numbers)
            EXPECT_EQ(AddTool(n, 20000 + n, ZTWString(u"tool"), 3, 0), 0);
    }
    int32_t RegisterTools() override { return 0; }
    int32_t PrepareTool(int32_t, IxBox &) override { return 0; }
    void ToolItemCreated(const IxUIDRef &, int32_t, const IxUIDRef &) override {}
};

TEST(InToolTrackerRegisterTest, EveryToolOfEveryReceiverRunsTheModuleTrackerAfterTheLoad) {
    hosttest::OutputHost host{0x7F12C7};
    IxToolEventManager manager;
    g_tools = &manager;
    IxSessionData data;
    data.toolEventManager = [] { return g_tools; };
    testsupport::ScopedSlot<IxSessionData> slot{IxSessionDataSlot};
    slot.Fill(data);
    new ToolReceiver({1, 2}); // the manager owns them
    new ToolReceiver({10});

    auto &tools = hostsim::ui::HostTools::Get();
    EXPECT_FALSE(tools.IsTrackerRegistered(0x1D003, 0xB1D1E));
    hostsim::RegisterTrackersAfterLoad();
    for (int32_t n : {1, 2, 10})
        EXPECT_EQ(tools.GetTracker(0x1D003, 0xB1D1D + static_cast<ClassID>(n)), 0xB1D64u) << n;
    EXPECT_FALSE(tools.IsTrackerRegistered(0x1D003, 0xB1D1D + 3));

    // Without a tool event manager nothing is registered, and nothing fails.
    g_tools = nullptr;
    tools.Unregister(0x1D003, 0xB1D1E);
    InToolTrackerRegister registrar(nullptr);
    InterfacePtr<ITrackerPairRegistry> trackers(GetExecutionContextSession(), ITrackerPairRegistry::kDefaultIID);
    ASSERT_TRUE(trackers);
    registrar.Register(trackers.get());
    registrar.Register(nullptr);
    EXPECT_FALSE(tools.IsTrackerRegistered(0x1D003, 0xB1D1E));
    g_tools = &manager;
}

} // namespace in_tool_tracker_register_test
