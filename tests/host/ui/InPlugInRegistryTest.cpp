#include "host/ui/registry/InFactoryRecord.h"
#include "host/ui/registry/InPlugInRegistry.h"

#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/StreamUtil.h"
#include "tests/support/HostDriver.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace in_plugin_registry_test {

// The implementation table in registration order: the user-interface implementations, then the
// document implementations.
constexpr ImplementationID kRegistrationOrder[] = {
    0xAD006u, 0xAD057u, 0xAD0B3u, 0xAD0B6u, 0xAD02Cu, 0xAD02Bu, 0xAD052u, 0xAD02Au, 0xAD02Du, 0xAD029u, 0xAD028u,
    0xAD03Fu, 0xAD04Eu, 0xAD04Fu, 0xAD040u, 0xAD03Eu, 0xAD094u, 0xAD004u, 0xAD001u, 0xAD002u, 0xAD007u, 0xAD08Au,
    0xAD07Bu, 0xAD07Au, 0xAD04Au, 0xAD04Bu, 0xAD074u, 0xAD017u, 0xAD016u, 0xAD098u, 0xAD087u, 0xAD086u, 0xAD081u,
    0xAD082u, 0xAD083u, 0xAD014u, 0xAD07Du, 0xAD056u, 0xAD055u, 0xAD003u, 0xAD051u, 0xAD050u, 0xAD018u, 0xAD03Au,
    0xAD05Cu, 0xAD045u, 0xAD046u, 0xAD047u, 0xAD073u, 0xB1D1Eu, 0xB1D00u, 0xB1D01u, 0xB1D64u, 0xAD015u, 0xAD000u,
    0xAD0B8u, 0xAD0B7u, 0xAD069u, 0xAD059u, 0xAD096u, 0xAD06Cu, 0xAD05Du, 0xAD05Eu, 0xAD090u, 0xAD113u, 0xAD107u,
    0xAD06Du, 0xAD09Cu, 0xAD06Fu, 0xAD114u, 0xAD070u, 0xAD06Bu, 0xAD03Bu, 0xAD048u, 0xAD049u, 0xAD03Cu, 0xAD03Du,
    0xAD043u, 0xAD089u, 0xAD09Eu, 0xAD080u, 0xAD106u, 0xAD104u, 0xAD103u, 0xAD105u, 0xAD109u, 0xAD108u, 0xAD066u,
    0xAD067u, 0xAD068u, 0xAD092u, 0xAD091u, 0xAD07Fu, 0xAD07Eu, 0xAD06Eu, 0xAD097u, 0xAD110u, 0xAD0B4u, 0xAD0B5u,
    0xAD10Bu, 0xAD10Eu, 0xAD075u, 0xAD06Au, 0xAD111u, 0xAD063u, 0xAD064u, 0xAD05Fu, 0xAD044u, 0xAD08Bu, 0xAD08Eu,
    0xAD08Fu, 0xAD061u, 0xAD060u, 0xAD062u, 0xAD099u, 0xAD09Au, 0xAD09Du, 0xAD0BAu, 0xAD0B9u};
// Rows whose classes are not written yet: the table makes no record for them.
const std::set<ImplementationID> kNotWrittenYet = {};
// The persistent rows: those that stream themselves and the control views and owned items that
// stream through their host base.
const std::set<ImplementationID> kPersistent = {0xAD08A, 0xB1D1E, 0xAD066, 0xAD068, 0xAD064, 0xAD09D, 0xAD02C,
                                                0xAD02B, 0xAD004, 0xAD003, 0xAD050, 0xAD104, 0xAD103};
// The persistent control views.
constexpr ImplementationID kViews[] = {0xAD02C, 0xAD02B, 0xAD004, 0xAD003, 0xAD050};

std::vector<const InFactoryRecord *> TableRecords() {
    std::vector<const InFactoryRecord *> records;
    for (const InFactoryRecord *r = InFactoryRecord::GetHead(); r; r = r->GetNext())
        records.push_back(r);
    return records;
}

TEST(InPlugInRegistryTest, TheTableWalkedFromItsHeadGivesTheLastRowFirstAndTheFirstRowLast) {
    ASSERT_EQ(std::size(kRegistrationOrder), 119u);
    std::vector<ImplementationID> expected;
    for (auto it = std::rbegin(kRegistrationOrder); it != std::rend(kRegistrationOrder); ++it)
        if (!kNotWrittenYet.count(*it))
            expected.push_back(*it);
    std::vector<ImplementationID> walked;
    for (const InFactoryRecord *r : TableRecords())
        walked.push_back(r->GetRecord().id);
    EXPECT_EQ(walked, expected);
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.front(), 0xAD0B9u);
    EXPECT_EQ(walked.back(), 0xAD006u);
    EXPECT_EQ(std::set<ImplementationID>(walked.begin(), walked.end()).size(), walked.size());
    // Records beyond the table carry host-only ids and never one of the table's: a table class's
    // record is made from its row in data/registry/Implementations.table, not beside the class.
    for (const InFactoryRecord *r = InFactoryRecord::GetBeyondTableHead(); r; r = r->GetNext())
        EXPECT_EQ(std::count(std::begin(kRegistrationOrder), std::end(kRegistrationOrder), r->GetRecord().id), 0)
            << std::hex << r->GetRecord().id;
}

// The session's implementation registry, noting what it is handed.
class RecordingRegistry final : public IPlugInFactoryRegistry {
public:
    IPMUnknown *QueryInterface(PMIID iid) const override {
        return iid == IPlugInFactoryRegistry::kDefaultIID ? const_cast<RecordingRegistry *>(this) : nullptr;
    }
    void AddRef() const override {}
    void Release() const override {}
    int32_t AddFactory(const FactoryRecord &record) override {
        ids.push_back(record.id);
        return 0;
    }
    int32_t GetCommandClassName(ClassID, PMString &) override { return 0; }

    std::vector<ImplementationID> ids;
};

TEST(InPlugInRegistryTest, RegisteringHandsTheTableHeadFirstThenTheRecordsBeyondItTheSameEachTime) {
    std::vector<ImplementationID> expected;
    for (const InFactoryRecord *r : TableRecords())
        expected.push_back(r->GetRecord().id);
    for (const InFactoryRecord *r = InFactoryRecord::GetBeyondTableHead(); r; r = r->GetNext())
        expected.push_back(r->GetRecord().id);
    RecordingRegistry registry;
    InFactoryRecord::RegisterAll(&registry);
    EXPECT_EQ(registry.ids, expected);
    InFactoryRecord::RegisterAll(&registry);
    ASSERT_EQ(registry.ids.size(), 2 * expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), registry.ids.begin() + expected.size()));
}

TEST(InPlugInRegistryTest, OnlyTheRowsThatStreamThemselvesHaveAReadWriteFunction) {
    for (const InFactoryRecord *r : TableRecords()) {
        const FactoryRecord &record = r->GetRecord();
        EXPECT_EQ(record.readWrite != nullptr, kPersistent.count(record.id) == 1) << std::hex << record.id;
    }
}

// An object that answers nothing: the views under test ask their boss for nothing here.
class SilentBoss final : public IPMUnknown {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

// A view made in place by its record, destroyed by it.
class MadeView {
public:
    MadeView(const FactoryRecord &record, IPMUnknown *boss)
        : m_record(record), m_place(::operator new(record.size, std::align_val_t(record.align))),
          m_view(static_cast<IControlView *>(record.create(m_place, boss))) {}
    ~MadeView() {
        m_record.destroy(m_place);
        ::operator delete(m_place, std::align_val_t(m_record.align));
    }
    MadeView(const MadeView &) = delete;
    MadeView &operator=(const MadeView &) = delete;
    IControlView *operator->() const { return m_view; }
    void Stream(IPMStream &stream) { m_record.readWrite(m_place, stream, m_record.id); }

private:
    const FactoryRecord &m_record;
    void *m_place;
    IControlView *m_view;
};

TEST(InPlugInRegistryTest, AControlViewsReadWriteFunctionCarriesItsStateIntoAnotherView) {
    SilentBoss boss;
    for (const ImplementationID id : kViews) {
        SCOPED_TRACE(testing::Message() << std::hex << id);
        const InFactoryRecord *row = nullptr;
        for (const InFactoryRecord *r : TableRecords())
            if (r->GetRecord().id == id)
                row = r;
        ASSERT_NE(row, nullptr);
        const FactoryRecord &record = row->GetRecord();
        ASSERT_NE(record.readWrite, nullptr);
        MadeView written(record, &boss);
        written->Init(0x4711, PMRect(1.5, 2, 30, 40.25), 77);
        written->SetRsrcPluginID(0xAD000);
        written->SetFrameBinding(5);
        written->Enable(0, 0);
        std::unique_ptr<IXferBytes> memory(StreamUtil::CreateMemoryBytes());
        {
            InterfacePtr<IPMStream> out(StreamUtil::CreateMemoryStreamWrite(memory.get()));
            written.Stream(*out);
        }
        memory->Seek(0, IXferBytes::kSeekFromStart);
        MadeView read(record, &boss);
        InterfacePtr<IPMStream> in(StreamUtil::CreateMemoryStreamRead(memory.get()));
        read.Stream(*in);
        EXPECT_EQ(in->GetStreamState(), IXferBytes::kStreamStateGood);
        EXPECT_EQ(read->GetWidgetID(), 0x4711);
        EXPECT_EQ(read->GetFrame(), PMRect(1.5, 2, 30, 40.25));
        EXPECT_EQ(read->GetRsrcID(), 77);
        EXPECT_EQ(read->GetRsrcPluginID(), 0xAD000u);
        EXPECT_EQ(read->GetFrameBinding(), 5);
        EXPECT_EQ(read->IsEnabled(), 0);
        EXPECT_EQ(read->IsVisible(0), 1);
    }
}

TEST(InPlugInRegistryTest, CreateWithoutMemoryConstructsNothing) {
    for (const InFactoryRecord *r : TableRecords())
        EXPECT_EQ(r->GetRecord().create(nullptr, nullptr), nullptr) << std::hex << r->GetRecord().id;
}

TEST(InPlugInRegistryTest, EveryRecordIsRegisteredOnceUnderACataloguedId) {
    std::set<ImplementationID> ids;
    std::vector<const InFactoryRecord *> records = TableRecords();
    for (const InFactoryRecord *r = InFactoryRecord::GetBeyondTableHead(); r; r = r->GetNext())
        records.push_back(r);
    for (const InFactoryRecord *r : records) {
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
    for (const InFactoryRecord *head : {InFactoryRecord::GetHead(), InFactoryRecord::GetBeyondTableHead()})
        for (const InFactoryRecord *r = head; r; r = r->GetNext())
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
