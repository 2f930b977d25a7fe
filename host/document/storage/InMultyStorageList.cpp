#include "host/document/storage/InMultyStorageList.h"

#include <algorithm>

#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/ui/registry/InFactoryRecord.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_multy_storage_list {

const InFactory<InMultyStorageList, IInMultyStorageList> gFactory(hostid::kImpl_AD068, "InMultyStorageList");

} // namespace in_multy_storage_list

IDataBase *InMultyStorageList::GetDataBase() const {
    return ::GetDataBase(GetBoss());
}

void InMultyStorageList::MarkChanged() {
    PreDirty();
    m_version = kVersion;
    m_unread.clear();
}

IInMultyStorageData *InMultyStorageList::QueryStorageData(int32_t index) const {
    IDataBase *db = GetDataBase();
    const UID storage = GetAt(index);
    if (!db || storage == kInvalidUID)
        return nullptr;
    return static_cast<IInMultyStorageData *>(db->Instantiate(storage, IInMultyStorageData::kDefaultIID));
}

UID InMultyStorageList::GetAt(int32_t index) const {
    return index >= 0 && index < GetCount() ? m_uids[static_cast<size_t>(index)] : kInvalidUID;
}

UID InMultyStorageList::GetOwner(int32_t index) const {
    IDataBase *db = GetDataBase();
    const UID storage = GetAt(index);
    if (!db || storage == kInvalidUID)
        return kInvalidUID;
    InterfacePtr<IHost133> owner(static_cast<IHost133 *>(db->Instantiate(storage, IHost133::kDefaultIID)));
    return owner ? owner->Get() : kInvalidUID;
}

IInMultyStorageItem *InMultyStorageList::QueryItem(int32_t index) const {
    IDataBase *db = GetDataBase();
    const UID owner = GetOwner(index);
    if (!db || owner == kInvalidUID)
        return nullptr;
    return static_cast<IInMultyStorageItem *>(db->Instantiate(owner, IInMultyStorageItem::kDefaultIID));
}

int32_t InMultyStorageList::IndexOfOwner(UID pageItem) const {
    for (int32_t i = 0; i < GetCount(); ++i) {
        const UID owner = GetOwner(i);
        if (owner != kInvalidUID && owner == pageItem)
            return i;
    }
    return -1;
}

int32_t InMultyStorageList::IndexOf(UID storage) const {
    auto it = std::find(m_uids.begin(), m_uids.end(), storage);
    return it == m_uids.end() ? -1 : static_cast<int32_t>(it - m_uids.begin());
}

void InMultyStorageList::Append(UID storage) {
    MarkChanged();
    m_uids.push_back(storage);
}

void InMultyStorageList::Insert(UID storage, int32_t index) {
    MarkChanged();
    const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), m_uids.size());
    m_uids.insert(m_uids.begin() + static_cast<std::ptrdiff_t>(at), storage);
}

void InMultyStorageList::Remove(UID storage) {
    const int32_t index = IndexOf(storage);
    if (index < 0)
        return;
    MarkChanged();
    m_uids.erase(m_uids.begin() + index);
}

void InMultyStorageList::ReadWrite(IPMStream &stream, ImplementationID) {
    // The UID list in the host's transfer form: a 32-bit count, then each UID.
    if (stream.IsReading()) {
        int16_t version = 0;
        stream.XferInt16(version);
        m_version = version;
        m_uids.clear();
        m_unread.clear();
        if (version != kVersion) {
            for (;;) {
                uint8_t byte = 0;
                stream.XferByte(byte);
                if (stream.GetStreamState() != IXferBytes::kStreamStateGood)
                    break;
                m_unread.push_back(byte);
            }
            return;
        }
        int32_t count = 0;
        stream.XferInt32(count);
        for (int32_t i = 0; i < count && stream.GetStreamState() == IXferBytes::kStreamStateGood; ++i) {
            UID uid = kInvalidUID;
            stream.XferReference(uid);
            if (stream.GetStreamState() == IXferBytes::kStreamStateGood)
                m_uids.push_back(uid);
        }
        return;
    }
    int16_t version = m_version;
    stream.XferInt16(version);
    if (m_version != kVersion) {
        for (uint8_t byte : m_unread)
            stream.XferByte(byte);
        return;
    }
    int32_t count = GetCount();
    stream.XferInt32(count);
    for (UID uid : m_uids)
        stream.XferReference(uid);
}
