#include "host/ui/registry/InLibUIServiceData.h"

#include "host/document/startup/InLibServiceData.h"
#include "ix/core/IxToolEventReceiver.h"
#include "ix/window/IxWindow.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_lib_ui_service_data_test {

// Every manager the framework reaches through the session, as an address.
std::vector<const void *> AllManagers() {
    return {IxDocEventManager::Get(),      IxIdleEventManager::Get(),  IxLayoutEventManager::Get(),
            IxModuleManager::Get(),        IxMsgEventManager::Get(),   IxDocCommandManager::Get(),
            IxMarkTextEventManager::Get(), IxLimitEventManager::Get(), IxWindowManager::Get(),
            IxDocDragManager::Get(),       IxMenuManager::Get(),       IxMenuEventManager::Get(),
            IxSelectEventManager::Get(),   IxToolEventManager::Get()};
}

TEST(InLibUIServiceDataTest, BeforeTheHostMadeTheSessionDataEveryManagerIsMissing) {
    testsupport::HostDriver host;
    hosttest::SessionSlots slots;
    for (const void *manager : AllManagers())
        EXPECT_EQ(manager, nullptr);
    EXPECT_EQ(IInLibServiceData::QueryFromSession(), nullptr);
    EXPECT_EQ(IInLibUIServiceData::QueryFromSession(), nullptr);
}

TEST(InLibUIServiceDataTest, TheSessionsManagersAreTheSameObjectsForTheWholeSession) {
    testsupport::HostDriver host;
    hosttest::SessionSlots slots;
    std::string error;
    ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    const std::vector<const void *> first = AllManagers();
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_NE(first[i], nullptr) << "manager " << i;
    EXPECT_EQ(AllManagers(), first);
    // The accessors answer the service data's own members.
    InterfacePtr<IInLibServiceData> data(IInLibServiceData::QueryFromSession());
    InterfacePtr<IInLibUIServiceData> ui(IInLibUIServiceData::QueryFromSession());
    ASSERT_TRUE(data);
    ASSERT_TRUE(ui);
    EXPECT_EQ(data->GetMsgEventManager(), IxMsgEventManager::Get());
    EXPECT_EQ(data->GetModuleManager(), IxModuleManager::Get());
    EXPECT_EQ(ui->GetWindowManager(), IxWindowManager::Get());
    EXPECT_EQ(ui->GetToolEventManager(), IxToolEventManager::Get());
    EXPECT_EQ(ui->GetToolEventManager(), ui->GetToolEventManager());
}

class Tools : public IxToolEventReceiver {
public:
    explicit Tools(bool &gone) : m_gone(gone) {}
    ~Tools() override { m_gone = true; }
    int32_t RegisterTools() override { return 0; }
    int32_t PrepareTool(int32_t, IxBox &) override { return 0; }
    void ToolItemCreated(const IxUIDRef &, int32_t, const IxUIDRef &) override {}

private:
    bool &m_gone;
};

class Window : public IxWindow {
public:
    Window(int32_t id, bool &gone) : IxWindow(-1, -1), m_id(id), m_gone(gone) {}
    ~Window() override { m_gone = true; }
    int32_t GetWindowId() override { return m_id; }
    int32_t GetWindowKind() override { return 2; }
    int32_t IsShown() override { return 0; }

private:
    int32_t m_id;
    bool &m_gone;
};

TEST(InLibUIServiceDataTest, TheSessionTakesToolReceiversAndWindowsWithIt) {
    bool toolsGone = false, windowGone = false;
    {
        testsupport::HostDriver host;
        hosttest::SessionSlots slots;
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        new Tools(toolsGone);
        ASSERT_EQ(IxWindowManager::Get()->AddWindow(new Window(0xAD4DA, windowGone)), 0);
        EXPECT_EQ(IxToolEventManager::Get()->GetCount(), 1);
        EXPECT_EQ(IxWindowManager::Get()->FindWindow(0xAD4DA)->GetWindowId(), 0xAD4DA);
        // The session ends with the host.
    }
    EXPECT_TRUE(toolsGone);
    EXPECT_TRUE(windowGone);
}

} // namespace in_lib_ui_service_data_test
