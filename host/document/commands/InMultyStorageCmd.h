// The base of the commands that change a page item's records. The change itself is Apply; the
// storage object, storage list and UID lists keep their own undo through their dirty marks, so
// none of these commands keeps undo state.
#pragma once

#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IInMultyStorageData;
class IInMultyStorageItem;
class IInMultyStorageList;

class InMultyStorageCmd : public Command {
public:
    using Command::Command;

    // The host's target; a document whose save flag (0xAD010) is set gets a change it cannot undo.
    void SetUpTarget() override;
    // Runs Apply unless the host reports the command done already.
    void Do() override;
    // Tells the storage object's subject, with the command's class, that its records changed.
    void DoNotify() override;
    // The change; nothing in the base.
    virtual void Apply() {}

protected:
    // The item interface of the one page item of the item list (counted), else null.
    IInMultyStorageItem *QueryItem() const;
    // The item's records (counted), or null.
    IInMultyStorageData *QueryStorageData() const;
    // The storage list on the root of the item list's database (counted), or null.
    IInMultyStorageList *QueryStorageList() const;
    IDataBase *GetItemDataBase() const;
    UID GetPageItemUID() const;
    // The item's storage object for a command that removes it whole; kInvalidUID (and the
    // command failed) when the database, the item, the storage list or the object is missing.
    UID FindWholeStorage() const;
    // Removes the storage object: out of the item's UID list and the storage list, the item's
    // cache cleared, the object deleted.
    void RemoveStorageObject(UID storage);
    // The host's global error code 1: the command failed.
    static void Fail();
};
