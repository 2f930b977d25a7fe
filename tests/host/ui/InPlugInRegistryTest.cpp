#include "host/ui/registry/InFactoryRecord.h"
#include "host/ui/registry/InPlugInRegistry.h"

#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "tests/support/HostDriver.h"

#include <set>

namespace in_plugin_registry_test {

TEST(InPlugInRegistryTest, EveryRecordIsRegisteredOnceUnderACataloguedId) {
    std::set<ImplementationID> ids;
    for (const InFactoryRecord *r = InFactoryRecord::GetHead(); r; r = r->GetNext()) {
        const FactoryRecord &record = r->GetRecord();
        EXPECT_TRUE(ids.insert(record.id).second) << std::hex << record.id;
        EXPECT_TRUE(hostsim::IsCataloguedImplementation(record.id)) << std::hex << record.id;
        EXPECT_NE(record.create, nullptr);
        EXPECT_NE(record.destroy, nullptr);
        EXPECT_GT(record.size, 0u);
    }
    // The implementations of the start-up, the session data and the application observer.
    for (ImplementationID id : {0xAD043u, 0xAD044u, 0xAD059u, 0xAD05Fu, 0xAD080u, 0xAD098u})
        EXPECT_TRUE(ids.count(id)) << std::hex << id;
}

TEST(InPlugInRegistryTest, TheClassResourceNamesOnlyRegisteredImplementations) {
    testsupport::HostDriver host;
    std::vector<hostsim::ClassEdit> edits;
    std::string error;
    ASSERT_TRUE(hostsim::ParseClassResource(InPlugInClassResource(), edits, error)) << error;
    std::set<ImplementationID> ids;
    for (const InFactoryRecord *r = InFactoryRecord::GetHead(); r; r = r->GetNext())
        ids.insert(r->GetRecord().id);
    std::set<std::pair<ClassID, PMIID>> interfaces;
    for (const hostsim::ClassEdit &edit : edits) {
        for (const auto &[iid, impl] : edit.interfaces) {
            // The plug-in's own, or one the host has (the host's command data).
            EXPECT_TRUE(ids.count(impl) || host.Host().Implementations().Contains(impl))
                << std::hex << edit.cls << " " << iid << " " << impl;
            interfaces.insert({edit.cls, iid});
        }
    }
    // The session carries the plug-in's session data, UI data and idle task.
    EXPECT_TRUE(interfaces.count({0x7F0001, 0xAD021}));
    EXPECT_TRUE(interfaces.count({0x7F0001, 0xAD032}));
    EXPECT_TRUE(interfaces.count({0x7F0001, 0xAD008}));
    // The host's start-up services are the classes with the start-up service interface.
    EXPECT_TRUE(interfaces.count({0xAD1F0, 0x7F1001}));
    EXPECT_TRUE(interfaces.count({0xAD029, 0x7F1002}));
    // The command that carries a framework command, and the documents' observers.
    EXPECT_TRUE(interfaces.count({0xAD028, 0x7F1002}));
    EXPECT_TRUE(interfaces.count({0xAD028, 0xAD014}));
    EXPECT_TRUE(interfaces.count({0x7F0003, 0xAD00A}));
}

TEST(InPlugInRegistryTest, TheRegistryProviderGivesBothRoutines) {
    const InPlugInResources resources = InPlugInRegistry();
    EXPECT_EQ(resources.registerImplementations, &InFactoryRecord::RegisterAll);
    ASSERT_NE(resources.classResource, nullptr);
    EXPECT_STREQ(resources.classResource(), InPlugInClassResource());
}

} // namespace in_plugin_registry_test
