/*
 * Keeps the ordered list of storage object UIDs and finds the entry that belongs to a page item.
 * The list does not store owners, as each storage object names its own, so IndexOfOwner uses an
 * index built when first needed: m_firstByOwner, plus m_unowned for entries that gave no owner.
 * Append extends that index, while Insert, Remove and reading drop it. Owners can change without
 * the list being told, so a hit is compared with the object's present owner.
 */
#include "host/document/storage/InMultyStorageList.h"

#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

IDataBase *InMultyStorageList::GetDataBase() const {
    return ::GetDataBase(GetBoss());
}

// PreDirty must see the old state, so it comes before the other lines. The index goes because
// positions may shift, and Append restores it. A list of another version is empty, so its first
// change starts a new list of kVersion and gives up the unread bytes.
void InMultyStorageList::MarkChanged() {
    PreDirty();
    m_ownerIndexValid = false;
    m_version = kVersion;
    m_unread.Clear();
}

IInMultyStorageData *InMultyStorageList::QueryStorageData(int32_t index) const {
    IDataBase *db = GetDataBase();
    const UID storage = GetAt(index);
    if (!db || storage == kInvalidUID)
        return nullptr;
    return static_cast<IInMultyStorageData *>(db->Instantiate(storage, IInMultyStorageData::kDefaultIID));
}

// The range check here lets GetOwner, QueryItem and QueryStorageData take any index: a bad one
// becomes kInvalidUID and ends as kInvalidUID or null.
UID InMultyStorageList::GetAt(int32_t index) const {
    return index >= 0 && index < GetCount() ? m_uids.At(index) : kInvalidUID;
}

UID InMultyStorageList::GetOwner(int32_t index) const {
    return OwnerOf(GetAt(index));
}

UID InMultyStorageList::OwnerOf(UID storage) const {
    IDataBase *db = GetDataBase();
    if (!db || storage == kInvalidUID)
        return kInvalidUID;
    InterfacePtr<IPartnerUIDData> owner(
        static_cast<IPartnerUIDData *>(db->Instantiate(storage, IPartnerUIDData::kDefaultIID)));
    return owner ? owner->Get() : kInvalidUID;
}

IInMultyStorageItem *InMultyStorageList::QueryItem(int32_t index) const {
    IDataBase *db = GetDataBase();
    const UID owner = GetOwner(index);
    if (!db || owner == kInvalidUID)
        return nullptr;
    return static_cast<IInMultyStorageItem *>(db->Instantiate(owner, IInMultyStorageItem::kDefaultIID));
}

void InMultyStorageList::BuildOwnerIndex() const {
    m_firstByOwner.clear();
    m_unowned.clear();
    m_ownerIndexValid = true;
    // Entries are noted in rising order, which both NoteAppended and LookUpOwner depend on.
    for (int32_t i = 0; i < GetCount(); ++i)
        NoteAppended(i);
}

// emplace leaves an existing key alone, so the map holds the first position of each owner: owners
// 120, 130, 120 give 120 at 0 and 130 at 1. Indexes must arrive in rising order for this to hold.
void InMultyStorageList::NoteAppended(int32_t index) const {
    const UID owner = GetOwner(index);
    if (owner == kInvalidUID)
        m_unowned.push_back(index);
    else
        m_firstByOwner.emplace(owner, index);
}

int32_t InMultyStorageList::LookUpOwner(UID pageItem) const {
    const auto found = m_firstByOwner.find(pageItem);
    const int32_t indexed = found == m_firstByOwner.end() ? -1 : found->second;
    // Objects without an owner when indexed may have one now (an undone delete brings one back).
    for (const int32_t index : m_unowned) {
        // m_unowned rises, so past the indexed hit no earlier match can follow. With a hit at 4
        // and unowned entries 2 and 6, entry 2 is asked and 6 ends the loop.
        if (indexed >= 0 && index > indexed)
            break;
        if (GetOwner(index) == pageItem)
            return index;
    }
    return indexed;
}

int32_t InMultyStorageList::IndexOfOwner(UID pageItem) const {
    // Entries without an owner also report kInvalidUID, so without this test LookUpOwner could
    // match one of them.
    if (pageItem == kInvalidUID)
        return -1;
    if (!m_ownerIndexValid)
        BuildOwnerIndex();
    int32_t index = LookUpOwner(pageItem);
    // One rebuild is enough, as it asks every listed object for its present owner.
    if (index >= 0 && GetOwner(index) != pageItem) {
        // The object at the index changed under the list (deleted, or its UID given again).
        BuildOwnerIndex();
        index = LookUpOwner(pageItem);
    }
    return index;
}

int32_t InMultyStorageList::IndexOf(UID storage) const {
    return m_uids.Location(storage);
}

void InMultyStorageList::Append(UID storage) {
    // A new slug's object goes at the end: the index follows it rather than being built again.
    const bool keepIndex = m_ownerIndexValid;
    // Clears m_ownerIndexValid, which is why its value was saved beforehand.
    MarkChanged();
    m_uids.Append(storage);
    if (keepIndex) {
        m_ownerIndexValid = true;
        // The UID must be in the list by now, because NoteAppended reads the owner through the
        // index. An object that names no owner yet goes to m_unowned and is asked again in later
        // lookups.
        NoteAppended(GetCount() - 1);
    }
}

// Entries behind the new one move up by one, so the index stays invalid until the next
// IndexOfOwner builds it again.
void InMultyStorageList::Insert(UID storage, int32_t index) {
    MarkChanged();
    m_uids.Insert(storage, index);
}

void InMultyStorageList::Remove(UID storage) {
    const int32_t index = IndexOf(storage);
    // Leaves before MarkChanged, so removing a UID that is not listed does not dirty the object.
    if (index < 0)
        return;
    MarkChanged();
    m_uids.Remove(index);
}

void InMultyStorageList::ReadWrite(IPMStream &stream, ImplementationID) {
    if (stream.IsReading()) {
        // The indexed positions belong to the content being replaced, so they are dropped on both
        // reading paths.
        m_ownerIndexValid = false;
        int16_t version = 0;
        stream.XferInt16(version);
        m_version = version;
        // Starts from an empty list tied to this object's database, which is also what remains
        // when the version is another one.
        m_uids = UIDList(GetDataBase());
        m_unread.Clear();
        if (version != kVersion) {
            // Not ours to understand: kept as read and written back as read.
            m_unread.Read(stream);
            return;
        }
        m_uids.ReadWriteXferObject(stream);
        return;
    }
    int16_t version = m_version;
    stream.XferInt16(version);
    if (m_version != kVersion) {
        m_unread.Write(stream);
        return;
    }
    // The same call as in the reading branch; the stream decides the direction.
    m_uids.ReadWriteXferObject(stream);
}
