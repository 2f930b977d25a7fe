// The plug-in's event handlers let a second handler of the same boss take every event first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CEventHandler.h"
#include "platform/hostsim/sdk/IEvent.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_ctrl_event_handler_test {

constexpr ImplementationID kSecondImpl = 0xAD7FB;
constexpr ClassID kWithSecond = 0xAD7FC;
constexpr ClassID kWithout = 0xAD7FD;

// The runtime creates the handlers through their factory, so the test reaches them through this
// shared log. The test clears it first so that a repeated run starts empty.
std::vector<std::string> gSeen;

// Each override answers 1, where the plug-in's handler alone answers 0 to the same key and button
// events. The return value therefore tells who answered.
class SecondHandler : public CEventHandler {
public:
    using CEventHandler::CEventHandler;
    bool16 KeyDown(IEvent *) override {
        gSeen.push_back("key");
        return 1;
    }
    bool16 RButtonUp(IEvent *) override {
        gSeen.push_back("rup");
        return 1;
    }
    bool16 GetKeyFocus() override {
        gSeen.push_back("focus");
        return 1;
    }
};

TEST(InCtrlEventHandlerTest, ASecondHandlerOfTheBossAnswersElseTheHostDefault) {
    testsupport::HostDriver host;
    gSeen.clear();
    std::string error;
    // The class edits below name implementation 0xAD029, which the test does not register itself,
    // so the plug-in's classes must be installed first.
    ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
    EXPECT_TRUE(rt.Implementations().Add(MakeFactoryRecord<SecondHandler, IEventHandler>(kSecondImpl, "Second"),
                                         IxPlugin::PluginId));
    hostsim::ClassEdit with;
    with.cls = kWithSecond;
    with.name = "TestWithSecondHandler";
    // The entry under 0xAD006 is the only difference between the two classes; the plug-in's
    // handler sits under 0x108 in both.
    with.interfaces = {{0x108, 0xAD029}, {0xAD006, kSecondImpl}};
    rt.Classes().Apply(with, IxPlugin::PluginId);
    hostsim::ClassEdit without;
    without.cls = kWithout;
    without.name = "TestWithoutSecondHandler";
    without.interfaces = {{0x108, 0xAD029}};
    rt.Classes().Apply(without, IxPlugin::PluginId);

    IEvent key(IEvent::kKeyDown, SysPoint{0, 0});
    IEvent up(IEvent::kRButtonUp, SysPoint{0, 0});
    // Both objects are asked for 0x108, so each call enters through the plug-in's handler. The
    // variable "second" is not the SecondHandler itself but the handler that has one beside it.
    InterfacePtr<IEventHandler> second(static_cast<IEventHandler *>(CreateObject(kWithSecond, 0x108)));
    InterfacePtr<IEventHandler> alone(static_cast<IEventHandler *>(CreateObject(kWithout, 0x108)));
    ASSERT_TRUE(second && alone);
    EXPECT_EQ(second->KeyDown(&key), 1);
    // Overridden by the control's handler: without view or provider nothing is offered, and the
    // default it falls back on is the second handler's.
    EXPECT_EQ(second->RButtonUp(&up), 1);
    EXPECT_EQ(second->GetKeyFocus(), 1);
    // One entry per call, in call order: each event is passed on exactly once.
    EXPECT_EQ(gSeen, (std::vector<std::string>{"key", "rup", "focus"}));
    EXPECT_EQ(alone->KeyDown(&key), 0);
    EXPECT_EQ(alone->RButtonUp(&up), 0);
    // Still three entries: the calls on the object without a second handler reached no
    // SecondHandler.
    EXPECT_EQ(gSeen.size(), 3u);
}

} // namespace in_ctrl_event_handler_test
