/*
 * Checks how the window manager looks up, removes and finally deletes its windows, and where the
 * shared manager comes from. The test windows write their id into a vector when destroyed, which
 * makes the order of deletion visible. That vector must outlive the manager, so it is declared
 * first.
 */
#include "ix/window/IxWindowManager.h"

#include "ix/core/IxSessionData.h"
#include "ix/window/IxWindow.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace ix_window_manager_test {

class Window : public IxWindow {
public:
    Window(int32_t id, std::vector<int32_t> &deleted) : IxWindow(-1, -1), m_id(id), m_deleted(deleted) {}
    // The virtual call is resolved to this class while its destructor runs, so it still answers
    // m_id.
    ~Window() override { m_deleted.push_back(GetWindowId()); }
    int32_t GetWindowId() override { return m_id; }
    int32_t GetWindowKind() override { return 2; }
    int32_t IsShown() override { return 0; }

private:
    int32_t m_id;
    std::vector<int32_t> &m_deleted;
};

TEST(IxWindowManagerTest, WindowsAreFoundByIdFirstMatchFirst) {
    std::vector<int32_t> deleted;
    IxWindowManager manager;
    auto *a = new Window(1, deleted);
    auto *b = new Window(2, deleted);
    // Shares id 1 with the first window, which makes the lookup and the removal ambiguous on
    // purpose.
    auto *again = new Window(1, deleted);
    ASSERT_EQ(manager.AddWindow(a), 0);
    ASSERT_EQ(manager.AddWindow(b), 0);
    ASSERT_EQ(manager.AddWindow(again), 0);
    EXPECT_EQ(manager.FindWindow(1), a);
    EXPECT_EQ(manager.FindWindow(2), b);
    EXPECT_EQ(manager.FindWindow(3), nullptr);
    // Removing takes the first window with the id off, whichever object was named.
    manager.RemoveWindow(again);
    EXPECT_EQ(manager.GetCount(), 2);
    EXPECT_EQ(manager.FindWindow(1), again);
    manager.RemoveWindow(nullptr);
    EXPECT_EQ(manager.GetCount(), 2);
    // It was taken off the list without being deleted, so the test must do it. The other two still
    // belong to the manager.
    delete a;
    deleted.clear();
}

TEST(IxWindowManagerTest, TheManagerDeletesTheWindowsStillListedFirstOneFirst) {
    std::vector<int32_t> deleted;
    {
        IxWindowManager manager;
        ASSERT_EQ(manager.AddWindow(new Window(7, deleted)), 0);
        ASSERT_EQ(manager.AddWindow(new Window(5, deleted)), 0);
        ASSERT_EQ(manager.AddWindow(new Window(6, deleted)), 0);
    }
    EXPECT_EQ(deleted, (std::vector<int32_t>{7, 5, 6}));
}

TEST(IxWindowManagerTest, WithoutSessionDataThereIsNoWindowManager) {
    testsupport::ScopedSlot<IxSessionData> none(IxSessionDataSlot);
    EXPECT_EQ(IxWindowManager::Get(), nullptr);
    IxWindowManager manager;
    testsupport::ScopedSlot<IxSessionData> data(IxSessionDataSlot, [&] {
        IxSessionData d;
        // The routine is a lambda without captures, so it reaches the manager through a static
        // variable.
        static IxWindowManager *current = nullptr;
        current = &manager;
        d.windowManager = [] { return current; };
        return d;
    });
    EXPECT_EQ(IxWindowManager::Get(), &manager);
}

} // namespace ix_window_manager_test
