// Modules register with the session's manager from construction to destruction; the manager
// finds them by id and deletes what is still registered, first registered first.
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ix_module_test {

// Checks how IxModule objects enter and leave an IxModuleManager. The manager is reached through
// the session slot: Session() hands out a callback that reads g_manager at each call, so a test
// removes the manager by changing that pointer alone. CountedModule notes its id in g_deleted as
// it dies, which makes visible what the manager deletes and in which order.
IxModuleManager *g_manager = nullptr;

IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_manager; };
    return data;
}

std::vector<int32_t> g_deleted;

class CountedModule : public IxModule {
public:
    explicit CountedModule(int32_t id) : IxModule(id) {}
    ~CountedModule() override { g_deleted.push_back(GetModuleId()); }
};

class IxModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_deleted.clear();
        manager = std::make_unique<IxModuleManager>();
        g_manager = manager.get();
    }
    void TearDown() override {
        // The manager goes first, while g_manager still points at it, so the modules it deletes
        // are destroyed with a session manager in place. Only then is the pointer cleared.
        manager.reset();
        g_manager = nullptr;
    }
    std::unique_ptr<IxModuleManager> manager;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
};

TEST_F(IxModuleTest, ModulesAreListedInRegistrationOrderAndFoundByIdFirstRegisteredFirst) {
    auto *a = new CountedModule(1000);
    auto *b = new CountedModule(1001);
    auto *c = new CountedModule(1000);
    ASSERT_EQ(IxModuleManager::Get(), manager.get());
    ASSERT_EQ(manager->GetCount(), 3);
    EXPECT_EQ(manager->GetAt(0), a);
    EXPECT_EQ(manager->GetAt(1), b);
    EXPECT_EQ(manager->GetAt(2), c);
    EXPECT_EQ(manager->FindModule(1000), a);
    EXPECT_EQ(manager->FindModule(1001), b);
    EXPECT_EQ(manager->FindModule(1056), nullptr);
}

TEST_F(IxModuleTest, ADeletedModuleLeavesTheListAndASecondOfTheSameIdTakesOnlyItsOwnEntry) {
    auto *a = new CountedModule(1000);
    auto *b = new CountedModule(1001);
    // Shares its id with a, so removal has to go by object: a search for 1000 would find a first
    // and leave the deleted twin in the list.
    auto *twin = new CountedModule(1000);
    delete twin;
    ASSERT_EQ(manager->GetCount(), 2);
    EXPECT_EQ(manager->FindModule(1000), a);
    delete a;
    ASSERT_EQ(manager->GetCount(), 1);
    EXPECT_EQ(manager->GetAt(0), b);
    EXPECT_EQ(manager->FindModule(1000), nullptr);
}

TEST_F(IxModuleTest, DestroyingTheManagerDeletesEveryRegisteredModuleInRegistrationOrder) {
    new CountedModule(1003);
    auto *gone = new CountedModule(1001);
    new CountedModule(1002);
    delete gone;
    // Forgets the 1001 just noted for gone, so that the list compared below holds only what the
    // manager itself deleted.
    g_deleted.clear();
    manager.reset();
    EXPECT_EQ(g_deleted, (std::vector<int32_t>{1003, 1002}));
}

TEST_F(IxModuleTest, WithoutAManagerModulesAreNeitherRegisteredNorUnregistered) {
    g_manager = nullptr;
    EXPECT_EQ(IxModuleManager::Get(), nullptr);
    {
        // May live on the stack because no manager lists it and would delete it.
        CountedModule alone(1000);
        EXPECT_EQ(manager->GetCount(), 0);
    }
    // Empties the slot itself; before this line the callback was there and answered null.
    session.Clear();
    EXPECT_EQ(IxModuleManager::Get(), nullptr);
}

} // namespace ix_module_test
