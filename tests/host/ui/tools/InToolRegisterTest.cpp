// The module tools in the host's tool box: one host tool per module tool, named, typed and placed
// under its parent, registered once per start; a tool that cannot be made leaves the registration
// to be tried again.
#include <gtest/gtest.h>

#include "host/ui/tools/InTool.h"
#include "host/ui/tools/InToolRegister.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/core/IxToolEventReceiver.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/host/OutputHost.h"
#include "tests/support/ScopedSlot.h"

namespace in_tool_register_test {

// Checks how InToolRegister turns the tools declared by the receivers into entries of the host's
// tool box. Each test starts with a Fixture, which resets what earlier tests registered and fills
// the session slot with a function that hands out its event manager. That function captures
// nothing, so the manager travels through this global. The receivers are made after the fixture
// and declare their tools as they are constructed; only then does the registration run.
IxToolEventManager *g_tools = nullptr;

// The parent is a module tool's number, with 0 for a tool that has none: parent 1 shows up in the
// box as class 0xB1D1E.
struct ToolRow {
    int32_t number, icon, options, parent;
    const char16_t *name;
};

class ToolReceiver : public IxToolEventReceiver {
public:
    explicit ToolReceiver(std::initializer_list<ToolRow> rows) {
        for (const ToolRow &r : rows)
            EXPECT_EQ(AddTool(r.number, r.icon, ZTWString(r.name), r.options, r.parent), 0);
    }
    int32_t RegisterTools() override { return 0; }
    int32_t PrepareTool(int32_t, IxBox &) override { return 0; }
    void ToolItemCreated(const IxUIDRef &, int32_t, const IxUIDRef &) override {}
};

struct Fixture {
    Fixture() {
        // The registered state outlives a fixture, so it is cleared at both ends and the tests can
        // run in any order.
        InToolRegister::ResetRegistered();
        g_tools = &manager;
        IxSessionData data;
        data.toolEventManager = [] { return g_tools; };
        slot.Fill(data);
    }
    ~Fixture() {
        InToolRegister::ResetRegistered();
        g_tools = nullptr;
    }
    // A new registrar for each call: what is already registered has to be remembered outside the
    // object.
    static bool16 Register() {
        InToolRegister registrar(nullptr);
        return registrar.Register();
    }
    // Tool n has class 0xB1D1D + n. The list leaves out 0xB1D21, the class of tool 4, which one
    // test uses to make a tool fail.
    hosttest::OutputHost host{{0x7F12C9, 0xB1D1E, 0xB1D1F, 0xB1D20, 0xB1D24, 0xB1D25, 0xB1D26, 0xB1D27}};
    IxToolEventManager manager;
    testsupport::ScopedSlot<IxSessionData> slot{IxSessionDataSlot};
};

TEST(InToolRegisterTest, EveryModuleToolIsInTheToolBoxUnderItsParentOncePerStart) {
    Fixture f;
    new ToolReceiver({{1, 20130, 3, 0, u"Normal correction mark"},
                      {2, 20135, 3, 1, u"Graphic correction mark"},
                      {7, 20155, 5, 0, u"Rectangular correction mark"}});
    new ToolReceiver({{10, 23650, 5, 0, u"Element overlay"}});
    hostsim::RegisterToolsAfterLoad();
    const auto &box = hostsim::ui::HostTools::Get().GetToolBox();
    struct Expected {
        ClassID cls, parent;
        RsrcID icon;
        const char16_t *name;
    } expected[] = {{0xB1D1E, kInvalidClass, 20130, u"Normal correction mark"},
                    {0xB1D1F, 0xB1D1E, 20135, u"Graphic correction mark"},
                    {0xB1D24, kInvalidClass, 20155, u"Rectangular correction mark"},
                    {0xB1D27, kInvalidClass, 23650, u"Element overlay"}};
    ASSERT_EQ(box.size(), std::size(expected));
    for (size_t i = 0; i < box.size(); ++i) {
        const hostsim::ui::ToolBoxEntry &e = box[i];
        EXPECT_EQ(e.cls, expected[i].cls);
        EXPECT_EQ(e.widget, static_cast<WidgetID>(expected[i].cls)); // its own class
        EXPECT_EQ(e.parent, expected[i].parent);
        EXPECT_EQ(e.icon, expected[i].icon);
        EXPECT_EQ(e.name.GetUTF16(), std::u16string(expected[i].name));
        EXPECT_EQ(e.type, 0x1D010u);
        EXPECT_EQ(e.plugIn, 0xAD200u);
        EXPECT_EQ(std::vector<int32_t>(e.values, e.values + 3), (std::vector<int32_t>{0x1F, 5, 0}));
    }
    // Registered: a second call registers nothing again.
    new ToolReceiver({{3, 20140, 3, 1, u"Text correction mark"}});
    // The answer is 1 although tool 3 was declared just before, and the box keeps its four
    // entries: the state covers the whole registration, not single tools.
    EXPECT_EQ(Fixture::Register(), 1);
    EXPECT_EQ(box.size(), std::size(expected));
}

TEST(InToolRegisterTest, AToolThatCannotBeMadeLeavesTheOthersRegisteredAndTheNextCallTriesAgain) {
    Fixture f;
    new ToolReceiver({{4, 20145, 3, 0, u"no class"}, {8, 20160, 5, 7, u"Oval correction mark"}});
    // Tool 4 fails for want of its class, yet tool 8 after it is made. Its parent 7 becomes
    // 0xB1D24 although no receiver declares tool 7.
    EXPECT_EQ(Fixture::Register(), 0);
    const auto &box = hostsim::ui::HostTools::Get().GetToolBox();
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].cls, 0xB1D25u);
    EXPECT_EQ(box[0].parent, 0xB1D24u);
    EXPECT_EQ(Fixture::Register(), 0); // still failing, still trying
    // Trying again does not add tool 8 a second time.
    EXPECT_EQ(box.size(), 1u);
}

TEST(InToolRegisterTest, TheToolObjectAnswersItsCursorKindAndKeepsTheHostsOptions) {
    Fixture f;
    InTool tool(nullptr);
    EXPECT_EQ(tool.GetCursorSetKind(), 0x6E6F6E65u);
    EXPECT_EQ(tool.GetOption(0), 64);
    EXPECT_EQ(tool.GetOption(1), 1);
    EXPECT_EQ(tool.GetOption(2), 0);
    tool.SetToolType(0x1D010);
    EXPECT_EQ(tool.IsToolOfType(0x1D010), 1);
    EXPECT_EQ(tool.IsToolOfType(0x1D303), 0);
}

} // namespace in_tool_register_test
