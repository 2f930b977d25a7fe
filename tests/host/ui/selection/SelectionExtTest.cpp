// The selection extension on the host's selection parts: the suite's change notice names the
// plug-in's message for the changed protocol once, and the host's selection broadcasts what the
// extension named.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ISelectionMessage.h"
#include "platform/hostsim/sdk/SelectionBroadcast.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "tests/host/ui/dialogs/DialogHost.h"

namespace selection_ext_test {

std::vector<IPMUnknown *> Parts(PMIID iid) {
    std::vector<IPMUnknown *> parts;
    InterfacePtr<IConcreteSuiteSource> suites(hostsim::ui::ActiveSelection(), IConcreteSuiteSource::kDefaultIID);
    if (suites)
        suites->GetConcreteSuites(iid, parts);
    return parts;
}

// Hears the selection's messages and keeps which of the plug-in's suites each one names.
class MessageLog : public IObserver {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    void Update(ClassID, ISubject *, PMIID, void *changedBy) override {
        const auto *message = static_cast<const ISelectionMessage *>(changedBy);
        std::vector<PMIID> named;
        for (PMIID suite : {0xAD01Au, 0xAD01Bu, 0xAD024u})
            if (message && message->WasSuiteAffected(suite))
                named.push_back(suite);
        messages.push_back(named);
    }
    void AutoAttach() override {}
    void AutoDetach() override {}
    void SetAttachIID(PMIID) override {}
    PMIID GetAttachIID() const override { return IObserver::kDefaultIID; }
    void SetEnabled(bool16) override {}
    bool16 IsEnabled() const override { return 1; }
    void LazyUpdate(ISubject *, PMIID, const LazyNotificationData *) override {}
    std::vector<std::vector<PMIID>> messages;
};

class SelectionExtTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.host.NewDocument("extended");
        ASSERT_NE(doc, nullptr);
        layer = host.host.LayerOf(doc, 0);
        a = host.host.Frame(doc, layer, PMRect(0, 0, 50, 50));
        manager = InterfacePtr<ISelectionManager>(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(manager);
    }
    void TearDown() override { manager->DeselectAll(); }

    dialoghost::DialogHost host;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID, a = kInvalidUID;
    InterfacePtr<ISelectionManager> manager;
};

TEST_F(SelectionExtTest, TheChangeNoticeNamesTheMessageOfItsProtocolOnce) {
    manager->Select(testsupport::HostDriver::List(doc, {a}), 0, 1);
    const std::vector<IPMUnknown *> parts = Parts(ISelectionExtension::kDefaultIID);
    ASSERT_EQ(parts.size(), 1u) << "the layout part carries the plug-in's extension";
    InterfacePtr<ISelectionExtension> extension(parts[0], ISelectionExtension::kDefaultIID);
    ASSERT_TRUE(extension);

    struct Case {
        std::vector<PMIID> protocols;
        std::vector<PMIID> named;
    };
    const Case cases[] = {
        {{0x168, 0x2C63}, {0xAD01A}},
        {{0x2B9}, {0xAD01B}},
        {{0xB658, 0x2B9, 0xB658}, {0xAD01B, 0xAD024}},
        {{0x999}, {}},
    };
    for (const Case &c : cases) {
        std::unique_ptr<SelectionBroadcast> data = extension->CreateBroadcast();
        ASSERT_TRUE(data);
        for (PMIID protocol : c.protocols)
            extension->SelectionChanged(data.get(), protocol, 0);
        EXPECT_EQ(data->Ids(), c.named) << c.protocols.size();
        // The second notice never names anything.
        extension->SelectionAttributeChanged(data.get(), 0x168, 0);
        EXPECT_EQ(data->Ids(), c.named);
    }
    // Each broadcast is new and empty; a call without a broadcast or a host object does nothing.
    std::unique_ptr<SelectionBroadcast> first = extension->CreateBroadcast();
    std::unique_ptr<SelectionBroadcast> second = extension->CreateBroadcast();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->IsEmpty());
    extension->SelectionChanged(nullptr, 0x168, 0);
    extension->ExtensionCall(1, 2, 3, 4, nullptr);
    extension->Startup();
    extension->Shutdown();
}

TEST_F(SelectionExtTest, TheHostSelectionBroadcastsWhatTheExtensionNames) {
    MessageLog log;
    InterfacePtr<ISubject> subject(hostsim::ui::ActiveSelection(), ISubject::kDefaultIID);
    ASSERT_TRUE(subject);
    subject->AttachObserver(static_cast<IObserver *>(&log), hostid::kProtocol_7F12A7, IObserver::kDefaultIID);
    manager->Select(testsupport::HostDriver::List(doc, {a}), 0, 1);
    ASSERT_FALSE(log.messages.empty());
    EXPECT_EQ(log.messages.back(), std::vector<PMIID>({0xAD01A}));
    subject->DetachObserver(static_cast<IObserver *>(&log), hostid::kProtocol_7F12A7, IObserver::kDefaultIID);
}

} // namespace selection_ext_test
