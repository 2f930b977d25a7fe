/*
 * Reads, writes and removes typed records in the storage of a page item. Each call goes from the
 * item's UID to its storage item and record list, then searches the list for the slug's type. The
 * public getters and setters end in ReadSlug and WriteSlug, some after a check for a group or a
 * table. Reads decode a copy of the record, while changes go through a command made by the storage
 * item.
 */
#include "host/core/InSlugUtils.h"

#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace in_slug_utils {

IInMultyStorageItem *QueryStorageItem(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    if (!db || !db->IsValidUID(ref.GetUID()))
        return nullptr;
    return static_cast<IInMultyStorageItem *>(db->Instantiate(ref.GetUID(), IInMultyStorageItem::kDefaultIID));
}

// The type is known only after decoding, so each record is copied into a fresh probe and read
// there. Records that fail to decode are passed over, and the first match wins.
int32_t FindIndex(IInMultyStorageData *data, int32_t type) {
    if (!data)
        return -1;
    for (int32_t i = 0; i < data->GetCount(); ++i) {
        IxStorageData probe(0);
        probe.GetBuffer() = *data->GetAt(i);
        // A record of type 0 takes the stored type.
        if (probe.Read() == 0 && probe.GetType() == type)
            return i;
    }
    return -1;
}

} // namespace in_slug_utils

int32_t InSlugUtils::FindSlugIndex(const IxUIDRef &item, int32_t type) {
    InterfacePtr<IInMultyStorageItem> storageItem(in_slug_utils::QueryStorageItem(item));
    InterfacePtr<IInMultyStorageData> data(storageItem ? storageItem->QueryStorageData() : nullptr);
    return in_slug_utils::FindIndex(data.get(), type);
}

int32_t InSlugUtils::ReadSlug(const IxUIDRef &item, IxStorageData &slug) {
    InterfacePtr<IInMultyStorageItem> storageItem(in_slug_utils::QueryStorageItem(item));
    InterfacePtr<IInMultyStorageData> data(storageItem ? storageItem->QueryStorageData() : nullptr);
    const int32_t index = in_slug_utils::FindIndex(data.get(), slug.GetType());
    if (index < 0)
        return 0;
    // The members as they are, to put back when the record does not decode.
    ZTBuffer before;
    // The slug is encoded first so that its present members can be restored. If even that fails,
    // there is nothing to go back to and a failed read only clears the buffer.
    const bool kept = slug.Write() == 0;
    if (kept)
        before = slug.GetBuffer();
    slug.GetBuffer() = *data->GetAt(index);
    if (slug.Read() != 0) {
        // A record that does not decode is no slug: the caller must not take half-read members
        // (a key cut short) for the item's identity, so they go back to what they were.
        if (kept) {
            slug.GetBuffer() = before;
            (void)slug.Read();
        }
        slug.ClearBuffer();
        return 0;
    }
    return 1;
}

// A result of 0 does not prove that a record was written: an item without storage also gives 0.
int32_t InSlugUtils::WriteSlug(const IxUIDRef &item, IxStorageData &slug) {
    if (const int32_t rc = slug.Write(); rc != 0)
        return rc;
    ZTBuffer buffer;
    if (const int32_t rc = buffer.SetData(slug.GetBuffer().GetData(), slug.GetBuffer().GetSize()); rc != 0)
        return rc;
    InterfacePtr<IInMultyStorageItem> storageItem(in_slug_utils::QueryStorageItem(item));
    if (!storageItem)
        return 0;
    int32_t index = -1;
    {
        // Let go of the records before the command runs: a delete takes the object away.
        InterfacePtr<IInMultyStorageData> data(storageItem->QueryStorageData());
        index = in_slug_utils::FindIndex(data.get(), slug.GetType());
    }
    // The record's presence and the slug's default state choose the command. With a record at
    // index 2, a default slug deletes record 2 and another slug replaces it; with index -1, a
    // default slug needs no command and another slug is added.
    const bool isDefault = slug.IsDefault();
    ICommand *command = nullptr;
    if (index < 0 && !isDefault)
        command = storageItem->CreateAddCmd(buffer);
    else if (index >= 0 && !isDefault)
        command = storageItem->CreateSetCmd(index, buffer);
    else if (index >= 0)
        command = storageItem->CreateDelCmd(index);
    else
        return 0;
    const int32_t rc = InCmdRunner::Process(command, 0);
    if (command)
        command->Release();
    return rc;
}

int32_t InSlugUtils::GetSlugUnchecked(const IxUIDRef &item, IxStorageData &slug) {
    return ReadSlug(item, slug);
}

int32_t InSlugUtils::GetSlug(const IxUIDRef &item, IxStorageData &slug) {
    return InLayObjUtils::IsGroup(item) ? 0 : ReadSlug(item, slug);
}

int32_t InSlugUtils::GetTableSlug(const IxUIDRef &item, IxStorageData &slug) {
    return InLayObjUtils::IsTableObject(item) ? ReadSlug(item, slug) : 0;
}

int32_t InSlugUtils::SetSlug(const IxUIDRef &item, IxStorageData &slug) {
    return WriteSlug(item, slug);
}

int32_t InSlugUtils::SetTableSlug(const IxUIDRef &item, IxStorageData &slug) {
    return InLayObjUtils::IsTableObject(item) ? WriteSlug(item, slug) : 0;
}

// Members are written one command at a time, and nothing here takes back the earlier writes when a
// later one fails.
int32_t InSlugUtils::SetSlugOnItems(const IxUIDRef &item, IxStorageData &slug) {
    IxUIDRefList items;
    InLayObjUtils::ExpandItem(item, items, 1);
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        if (const int32_t rc = WriteSlug(*items.GetAt(i), slug); rc != 0)
            return rc;
    }
    return 0;
}
