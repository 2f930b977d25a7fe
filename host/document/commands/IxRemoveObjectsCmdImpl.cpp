/*
 * Deletes the plug-in's records and text marks from a document by running host commands one after
 * another. Do handles the records of page items first, then the marks and table records of each
 * story, then the storage of the document root, and last the mark items left in no text. Record
 * errors are remembered while the work goes on, whereas a failure in the story or orphan step ends
 * the run. RepairRegistry and DeleteOrphanedMarks are static and need no command object, so other
 * commands can use them on a database.
 */
#include "host/document/commands/IxRemoveObjectsCmdImpl.h"

#include "base/core/object/ZTErrors.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/IInMultyStorageList.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InMarkTextCmdUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxRemoveObjectsCmd.h"
#include "ix/storage/IxStorageData.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

#include <vector>

namespace ix_remove_objects_cmd_impl {

constexpr ClassID kStorageClass = hostid::kClass_AD02F;
constexpr ClassID kUnregisterCommand = hostid::kClass_AD044;
constexpr ClassID kDeleteCommand = 0x13F;
constexpr ClassID kMarkStartBase = hostid::kClass_AD1A0;
constexpr ClassID kMarkEndBase = hostid::kClass_AD1BE;
// Start and end classes each take this many consecutive ids from their base, and MarkTypeOf and
// the attribute loop in RemoveStoryMarks count types from 0 up to it.
constexpr int32_t kMarkTypes = 10;

// Runs a command made by the host and gives it back; the runner's code.
int32_t Run(ICommand *command) {
    // Callers pass the result of a Create call straight in, so a failed creation turns into an
    // error code here.
    if (!command)
        return ZTErr::ALLOCERR;
    const int32_t rc = InCmdRunner::Process(command, 0);
    // Run gives up the caller's reference, so the command must not be used after this call.
    command->Release();
    return rc;
}

UID OwnerOf(IDataBase *db, UID storage) {
    HostInterfacePtr<IPartnerUIDData> owner(db, storage);
    return owner ? owner->Get() : kInvalidUID;
}

bool Exists(IDataBase *db, UID uid) {
    return uid != kInvalidUID && db->IsValidUID(uid);
}

// Command 0xAD044 taking the storage object out of the document's list.
int32_t Unregister(IDataBase *db, UID storage) {
    ICommand *command = CmdUtils::CreateCommand(kUnregisterCommand);
    if (!command)
        return ZTErr::ALLOCERR;
    InterfacePtr<ICmdItemRefData> target(
        static_cast<ICmdItemRefData *>(command->QueryInterface(ICmdItemRefData::kDefaultIID)));
    if (target)
        target->Set(UIDRef(db, storage));
    // The item list names the document root, while the storage object travels separately in the
    // reference data set above.
    command->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
    return Run(command);
}

int32_t DeleteObjects(const UIDList &uids) {
    // An empty list counts as success, so callers hand over their orphans without checking.
    if (uids.Length() == 0)
        return 0;
    ICommand *command = CmdUtils::CreateCommand(kDeleteCommand);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetItemList(uids);
    return Run(command);
}

// The first error of a sequence of steps.
void Keep(int32_t &first, int32_t rc) {
    // Results 0, 5, 7 leave 5 in first; the later steps still run.
    if (first == 0)
        first = rc;
}

} // namespace ix_remove_objects_cmd_impl

int32_t IxRemoveObjectsCmdImpl::MarkTypeOf(uint32_t cls) {
    using namespace ix_remove_objects_cmd_impl;
    // The start base plus 3 and the end base plus 3 both give type 3, so the two ends of a mark
    // share one type.
    if (cls >= kMarkStartBase && cls < kMarkStartBase + kMarkTypes)
        return static_cast<int32_t>(cls - kMarkStartBase);
    if (cls >= kMarkEndBase && cls < kMarkEndBase + kMarkTypes)
        return static_cast<int32_t>(cls - kMarkEndBase);
    return -1;
}

int32_t IxRemoveObjectsCmdImpl::RepairRegistry(IDataBase *db) {
    using namespace ix_remove_objects_cmd_impl;
    int32_t first = 0;
    UIDList orphans(db);
    for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid)) {
        // OwnerOf is asked for storage objects alone, and one whose owner still exists is left as
        // it is.
        if (db->GetClass(uid) != kStorageClass || Exists(db, OwnerOf(db, uid)))
            continue;
        Keep(first, Unregister(db, uid));
        // Orphans are collected and deleted after the walk, so NextUID continues from an object
        // that is still there.
        orphans.Append(uid);
    }
    // Entries naming objects that are gone leave through the same command, so an undo brings
    // them back.
    HostInterfacePtr<IInMultyStorageList> list(db, db->GetRootUID());
    // Running backwards keeps the remaining indexes valid: with dead entries at 1 and 3, removing
    // 3 first leaves the other at 1. A missing list starts n at -1 and skips the loop.
    for (int32_t n = list ? list->GetCount() - 1 : -1; n >= 0; --n) {
        const UID uid = list->GetAt(n);
        if (!Exists(db, uid))
            Keep(first, Unregister(db, uid));
    }
    Keep(first, DeleteObjects(orphans));
    return first;
}

int32_t IxRemoveObjectsCmdImpl::RemoveRecords(IDataBase *db) {
    using namespace ix_remove_objects_cmd_impl;
    HostInterfacePtr<IInMultyStorageList> list(db, db->GetRootUID());
    if (!list)
        return 0;
    int32_t first = 0;
    UIDList orphans(db);
    for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid)) {
        if (db->GetClass(uid) != kStorageClass)
            continue;
        const UID item = OwnerOf(db, uid);
        // Storage without a living owner cannot be reached through a page item, so it is
        // unregistered here and deleted after the walk.
        if (!Exists(db, item)) {
            Keep(first, Unregister(db, uid));
            orphans.Append(uid);
            continue;
        }
        HostInterfacePtr<IInMultyStorageItem> storage(db, item);
        if (!storage) {
            // An owner that exists but offers no storage interface is noted as an error, and the
            // walk goes on to the next object.
            Keep(first, ZTErr::ALLOCERR);
            continue;
        }
        // With no types to keep, one command clears the whole storage and no record has to be
        // read.
        if (m_keptRecords.GetCount() == 0) {
            Keep(first, Run(storage->CreateDelAllCmd()));
            continue;
        }
        // The types are read first: removing the last record deletes the storage object.
        std::vector<int32_t> doomed;
        {
            HostInterfacePtr<IInMultyStorageData> records(db, uid);
            // Indexes are gathered from the highest down, and the deletions below follow that
            // order. With records 1 and 4 doomed, 4 goes first and 1 keeps its place.
            for (int32_t n = records ? records->GetCount() - 1 : -1; n >= 0; --n) {
                const ZTBuffer *buffer = records->GetAt(n);
                IxStorageData record;
                if (buffer)
                    record.GetBuffer() = *buffer;
                // A record that is absent or cannot be read has no type to compare, so it is
                // removed like one whose type is not kept.
                if (!buffer || record.Read() != 0 || !IsKeptRecord(record.GetType()))
                    doomed.push_back(n);
            }
        }
        for (int32_t n : doomed)
            Keep(first, Run(storage->CreateDelCmd(n)));
    }
    Keep(first, DeleteObjects(orphans));
    return first;
}

int32_t IxRemoveObjectsCmdImpl::RemoveStoryMarks(IDataBase *db) {
    using namespace ix_remove_objects_cmd_impl;
    HostInterfacePtr<IDocStoryRoster> stories(db, db->GetRootUID());
    if (!stories)
        return 0;
    for (int32_t s = 0; s < stories->GetStoryCount(); ++s) {
        const UIDRef story = stories->GetNthStory(s);
        HostInterfacePtr<IStoryTextStore> model(db, story.GetUID());
        if (!model)
            continue;
        // The length is read once and serves both the search for owned items and the attribute
        // commands below.
        const int32_t length = model->TotalLength();
        InterfacePtr<IOwnedItemRuns> strand(
            static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID)));
        OwnedItemList items;
        if (strand)
            strand->GetOwnedItems(0, length, items);
        const UIDRef none(db, kInvalidUID);
        for (const OwnedItemInfo &info : items) {
            const int32_t type = MarkTypeOf(info.cls);
            // Items of other classes and marks of a kept type stay in the text.
            if (type < 0 || IsKeptMark(type))
                continue;
            const UIDRef item(db, info.uid);
            // The order is text position, partner link, then the item itself, so DeleteItem comes
            // after both have been set to the invalid UID.
            if (int32_t rc = InMarkTextCmdUtils::InsertItem(story, info.position, info.cls, none, false))
                return rc;
            if (int32_t rc = InMarkTextCmdUtils::SetPartner(item, none, false))
                return rc;
            if (int32_t rc = InMarkTextCmdUtils::DeleteItem(item))
                return rc;
        }
        for (int32_t type = 0; type < kMarkTypes; ++type) {
            if (IsKeptMark(type))
                continue;
            // Each mark type has its own attribute class, the base plus the type, and the command
            // covers the story from 0 to its length. Type 3, for instance, uses the base plus 3.
            if (int32_t rc =
                    InMarkTextCmdUtils::RunTextCmd(story, 0, length, inid::kClassMarkAttributeBase + type, false))
                return rc;
        }
        // The records of the tables anchored in the story go with it.
        HostInterfacePtr<IStoryTableRoster> related(db, story.GetUID());
        for (int32_t i = 0; related && i < related->GetTableCount(); ++i) {
            UID uid = kInvalidUID;
            related->GetTableUID(uid, i);
            HostInterfacePtr<IInMultyStorageItem> storage(db, uid);
            if (!storage)
                break;
            // A table without a storage object has no records, so no command is run for it.
            if (storage->GetStorageUID() == kInvalidUID)
                continue;
            if (int32_t rc = Run(storage->CreateDelAllCmd()))
                return rc;
        }
    }
    return 0;
}

int32_t IxRemoveObjectsCmdImpl::DeleteOrphanedMarks(IDataBase *db, bool clearPartner) {
    // Only a document whose registry knows the plug-in holds its mark items; another plug-in's
    // classes are left to it.
    HostInterfacePtr<IClassOwnerLookup> owners(db, db->GetRootUID());
    HostInterfacePtr<IDocPlugInDependencies> registry(db, owners ? owners->GetPlugInListUID() : kInvalidUID);
    PlugInEntryRecord entry;
    // The registry pointer is built even without owners, on the invalid UID, so both are tested
    // here before the entry is looked up.
    if (!owners || !registry || !registry->GetPlugInEntry(IxPlugin::PluginId, entry))
        return 0;
    std::vector<UID> orphans;
    for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid)) {
        const ClassID cls = db->GetClass(uid);
        // Both tests must hold: the class belongs to this plug-in and is one of its mark classes.
        if (owners->GetOwner(cls) != static_cast<PluginID>(IxPlugin::PluginId) || MarkTypeOf(cls) < 0)
            continue;
        HostInterfacePtr<IOwnedItem> owned(db, uid);
        // Text index -1 marks an item that sits in no text; objects without the owned-item
        // interface are passed over.
        if (owned && owned->GetTextIndex() == -1)
            orphans.push_back(uid);
    }
    const UIDRef none(db, kInvalidUID);
    for (UID uid : orphans) {
        // The list was made before the first deletion, so each UID is checked again in case an
        // earlier command took the object away.
        if (!db->IsValidUID(uid))
            continue;
        if (clearPartner) {
            HostInterfacePtr<IPartnerUIDData> partner(db, uid);
            const UID other = partner ? partner->Get() : kInvalidUID;
            // The link is cleared on the partner's side, so a surviving partner does not keep
            // pointing at the item deleted next.
            if (ix_remove_objects_cmd_impl::Exists(db, other))
                if (int32_t rc = InMarkTextCmdUtils::SetPartner(UIDRef(db, other), none, false))
                    return rc;
        }
        if (int32_t rc = InMarkTextCmdUtils::DeleteItem(UIDRef(db, uid)))
            return rc;
    }
    return 0;
}

int32_t IxRemoveObjectsCmdImpl::Do() {
    const UIDRef target = m_command ? IxUIDRefToUIDRef(m_command->GetTarget()) : UIDRef();
    IDataBase *db = target.GetDataBase();
    // A missing command gives an empty reference and so no database, which ends here with the same
    // code.
    if (!db)
        return ZTErr::ALLOCERR;
    int32_t first = RemoveRecords(db);
    // A document without a story list has nothing more to clean.
    HostInterfacePtr<IDocStoryRoster> stories(db, db->GetRootUID());
    if (!stories)
        return first;
    if (int32_t rc = RemoveStoryMarks(db))
        return rc;
    HostInterfacePtr<IInMultyStorageItem> own(db, db->GetRootUID());
    if (own && own->GetStorageUID() != kInvalidUID)
        ix_remove_objects_cmd_impl::Keep(first, ix_remove_objects_cmd_impl::Run(own->CreateDelAllCmd()));
    if (int32_t rc = DeleteOrphanedMarks(db, false))
        return rc;
    return first;
}
