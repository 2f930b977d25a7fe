// The document's list of storage objects (persistent, on the root of the document's database):
// a 16-bit version, then the host's UID list form. A list of another version is kept as read and
// written back unchanged until it is changed.
#pragma once

#include <unordered_map>
#include <vector>

#include "host/core/IInMultyStorageList.h"
#include "host/document/storage/InUnreadBytes.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/sdk/UIDList.h"

class InMultyStorageList : public CPMUnknown<IInMultyStorageList> {
public:
    static constexpr int16_t kVersion = 1;

    explicit InMultyStorageList(IPMUnknown *boss) : CPMUnknown<IInMultyStorageList>(boss) {}

    IInMultyStorageData *QueryStorageData(int32_t index) const override;
    UID GetAt(int32_t index) const override;
    IInMultyStorageItem *QueryItem(int32_t index) const override;
    UID GetOwner(int32_t index) const override;
    int32_t GetCount() const override { return m_uids.Length(); }
    int32_t IndexOfOwner(UID pageItem) const override;
    int32_t IndexOf(UID storage) const override;
    void Append(UID storage) override;
    void Insert(UID storage, int32_t index) override;
    void Remove(UID storage) override;

    void ReadWrite(IPMStream &stream, ImplementationID implId);

private:
    IDataBase *GetDataBase() const;
    void MarkChanged();
    UID OwnerOf(UID storage) const;
    void BuildOwnerIndex() const;
    int32_t LookUpOwner(UID pageItem) const;
    void NoteAppended(int32_t index) const;

    int16_t m_version = kVersion;
    UIDList m_uids;
    InUnreadBytes m_unread;

    // Owner page item -> its first index, built on the first look-up after the list was read or
    // changed other than at its end. An object's owner is set before it is listed; one without an
    // owner when indexed (deleted, or not yet owned) is kept aside and asked each time.
    mutable bool m_ownerIndexValid = false;
    mutable std::unordered_map<UID, int32_t> m_firstByOwner;
    mutable std::vector<int32_t> m_unowned;
};
