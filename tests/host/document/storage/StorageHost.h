// A headless host with the plug-in's implementations and classes as its class resource gives
// them, the command path's slot filled, and small helpers for the records on page items: a record
// class with two members, page items made straight in a document's database, the records read back.
#pragma once

#include <string>
#include <vector>

#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/IInMultyStorageList.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InUIDRefConvert.h"
#include "host/ui/registry/InFactoryRecord.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxWriter.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace storagetest {

// A record of a type of its own: a 32-bit key and a 16-bit flag; default while both are 0.
class KeySlug : public IxStorageData {
public:
    explicit KeySlug(int32_t type = 901, int32_t k = 0, int16_t f = 0) : IxStorageData(type), key(k), flag(f) {}
    bool IsDefault() const override { return key == 0 && flag == 0; }
    int32_t ReadMembers(IxReader &reader) override {
        int32_t rc = reader.ReadInt(key);
        if (rc == 0)
            rc = reader.ReadShort(flag);
        return rc;
    }
    int32_t WriteMembers(IxWriter &writer) override {
        int32_t rc = writer.WriteInt(key);
        if (rc == 0)
            rc = writer.WriteShort(flag);
        return rc;
    }
    int32_t key = 0;
    int16_t flag = 0;
};

// The written form of a record.
inline ZTBuffer Bytes(IxStorageData &slug) {
    EXPECT_EQ(slug.Write(), 0);
    return slug.GetBuffer();
}

inline std::vector<uint8_t> ToVector(const ZTBuffer &buffer) {
    return std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + buffer.GetSize());
}

class StorageHost {
public:
    static constexpr PluginID kPluginId = 0xAD200;

    StorageHost() {
        auto &host = driver.Host();
        for (const InFactoryRecord *head : {InFactoryRecord::GetHead(), InFactoryRecord::GetBeyondTableHead()})
            for (const InFactoryRecord *record = head; record; record = record->GetNext())
                host.Implementations().Add(record->GetRecord(), kPluginId);
        std::vector<hostsim::ClassEdit> edits;
        std::string error;
        EXPECT_TRUE(hostsim::ParseClassResource(InPlugInClassResource(), edits, error)) << error;
        for (const hostsim::ClassEdit &edit : edits)
            host.Classes().Apply(edit, kPluginId);
        EXPECT_TRUE(host.Classes().Contains(hostid::kClass_AD02F));
        // The document's save flag, which the document side binds, as host boolean data.
        if (!GetObjectModelInstance()->ClassHasInterface(hostid::kClass_7F0003, hostid::kInterface_AD010)) {
            hostsim::ClassEdit flag;
            flag.addIn = true;
            flag.cls = hostid::kClass_7F0003;
            flag.interfaces.emplace_back(hostid::kInterface_AD010, hostid::kImpl_7F010A);
            host.Classes().Apply(flag, kPluginId);
        }
    }

    // A bare document.
    IDataBase *Document() { return driver.OpenDocument("Doc-" + std::to_string(++m_documents)); }
    // A graphic frame (or an object of another class) made straight in the database.
    static UID Item(IDataBase *db, ClassID cls = hostid::kClass_6201) { return db->NewUID(cls); }
    static IxUIDRef Handle(IDataBase *db, UID uid) { return UIDRefToIxUIDRef(UIDRef(db, uid)); }

    template <class I> static InterfacePtr<I> Query(IDataBase *db, UID uid, PMIID iid = I::kDefaultIID) {
        return InterfacePtr<I>(static_cast<I *>(db->Instantiate(uid, iid)));
    }
    static InterfacePtr<IInMultyStorageItem> ItemOf(IDataBase *db, UID item) {
        return Query<IInMultyStorageItem>(db, item);
    }
    static InterfacePtr<IInMultyStorageList> ListOf(IDataBase *db) {
        return Query<IInMultyStorageList>(db, db->GetRootUID());
    }
    // The item's records as byte vectors; empty without storage object.
    static std::vector<std::vector<uint8_t>> Records(IDataBase *db, UID item) {
        std::vector<std::vector<uint8_t>> out;
        InterfacePtr<IInMultyStorageItem> storageItem(ItemOf(db, item));
        InterfacePtr<IInMultyStorageData> data(storageItem ? storageItem->QueryStorageData() : nullptr);
        for (int32_t i = 0; data && i < data->GetCount(); ++i)
            out.push_back(ToVector(*data->GetAt(i)));
        return out;
    }
    // Processes a command made by a factory and releases it: the command path's code.
    static int32_t Run(ICommand *command) {
        const int32_t rc = InCmdRunner::Process(command, 0);
        if (command)
            command->Release();
        return rc;
    }

    // Declared first: the host deletes what it still holds when the driver goes.
    testsupport::HexErrorRecorder log;
    testsupport::HostDriver driver;
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess};

private:
    int m_documents = 0;
};

} // namespace storagetest

#include <memory>

#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/StreamUtil.h"

namespace storagetest {

// The bytes an object's implementation behind the interface writes into a document.
inline std::vector<uint8_t> Persisted(IDataBase *db, UID uid, PMIID iid) {
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    IPMStream *stream = StreamUtil::CreateMemoryStreamWrite(bytes.get());
    EXPECT_TRUE(static_cast<hostsim::HostDataBase *>(db)->GetObject(uid)->ReadWrite(iid, *stream));
    stream->Release();
    std::vector<uint8_t> out;
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    uint8_t byte = 0;
    while (bytes->Read(&byte, 1) == 1)
        out.push_back(byte);
    return out;
}

// Reads the bytes back into the implementation, as opening a document does.
inline void Restore(IDataBase *db, UID uid, PMIID iid, const std::vector<uint8_t> &data) {
    std::unique_ptr<IXferBytes> bytes(StreamUtil::CreateMemoryBytes());
    if (!data.empty())
        bytes->Write(data.data(), static_cast<uint32_t>(data.size()));
    bytes->Seek(0, IXferBytes::kSeekFromStart);
    IPMStream *stream = StreamUtil::CreateMemoryStreamRead(bytes.get());
    EXPECT_TRUE(static_cast<hostsim::HostDataBase *>(db)->GetObject(uid)->ReadWrite(iid, *stream));
    stream->Release();
}

} // namespace storagetest
