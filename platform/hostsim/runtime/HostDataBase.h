// A database of host objects: UIDs from 1 upwards, never reused, one class per UID, a root object
// made with the database. Closing it with an object still referenced is a fault of the holder.
#pragma once

#include <functional>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IDatabaseObserver.h"

namespace hostsim {

class HostDataBase final : public IDataBase {
public:
    // The root gets the class given (the host's plain root class by default).
    explicit HostDataBase(std::string name, ClassID rootClass = 0);
    ~HostDataBase();
    HostDataBase(const HostDataBase &) = delete;
    HostDataBase &operator=(const HostDataBase &) = delete;

    UID GetRootUID() const override { return fRoot; }
    ClassID GetClass(UID uid) const override;
    bool IsValidUID(UID uid) const override;
    IPMUnknown *Instantiate(UID uid, PMIID iid) const override;
    UID NewUID(ClassID cls) override;
    bool DeleteUID(UID uid) override;
    int32_t CountUIDs() const override { return fCount; }
    UID NextUID(UID after) const override;
    void AttachObserver(IDatabaseObserver *observer) override;
    void DetachObserver(IDatabaseObserver *observer) override;
    void BeginTransaction() override;
    void EndTransaction() override;

    const std::string &GetName() const { return fName; }
    void SetName(const std::string &name) { fName = name; }
    HostObject *GetObject(UID uid) const;
    // How deep the current bracket is, and how many brackets have closed.
    int32_t GetTransactionDepth() const { return fDepth; }
    int32_t GetTransactionCount() const { return fClosed; }
    // Set when a command, undo or redo changed the database; observers hear of each change of it.
    bool IsModified() const { return fModified; }
    void SetModified(bool modified);
    // Tells the observers that an object's data is about to change.
    void NotifyDirty(UID uid, PMIID iid);
    int32_t CountObservers() const { return static_cast<int32_t>(fObservers.size()); }
    // Makes an object again under a UID it had (undo of a deletion, redo of a creation, reading a
    // file); false when the UID is taken or the class cannot be made.
    bool RestoreUID(UID uid, ClassID cls, bool notify);
    // Deletes without telling the life listener (undo of a creation).
    bool RemoveUID(UID uid);
    UID GetNextUID() const { return fNext; }
    void SetNextUID(UID next) { fNext = std::max(fNext, next); }
    // Makes the root of another class (a database read from a file); false when it cannot be made.
    bool SetRoot(UID root) {
        if (!GetObject(root))
            return false;
        fRoot = root;
        return true;
    }
    // Bytes of implementations (and objects) this host could not read, written back as they came:
    // uid -> (class, (implementation id, interface id) -> bytes).
    using ImplKey = std::pair<ImplementationID, PMIID>;
    struct Kept {
        ClassID cls = kInvalidClass;
        bool wholeObject = false;
        std::map<ImplKey, std::vector<uint8_t>> impls;
    };
    std::map<UID, Kept> &KeptBytes() { return fKept; }
    // Takes the other database's objects and hands it its own (revert); the name and observers stay.
    void SwapContent(HostDataBase &other);
    // The listener the command processor sets: told after an object was made and before one goes.
    using LifeListener = std::function<void(HostDataBase *, UID, ClassID, bool created)>;
    static void SetLifeListener(LifeListener listener);
    // The database every document's observers of new objects include (the session's).
    static void SetSessionDataBase(HostDataBase *session);
    // The message of the last NewUID that failed.
    const std::string &GetLastError() const { return fError; }
    // Grows with every change that can move a page: the spread list or a spread's or page's
    // place in the hierarchy, an object deleted or brought back, data restored (undo, redo, a
    // file read). The page list is taken again only after it moved.
    uint64_t GetSpreadChangeCount() const { return fSpreadChanges; }
    void NoteSpreadChange() { ++fSpreadChanges; }
    // Grows with every change of any database's objects: each change notice (an implementation
    // about to change), an object made, deleted or brought back, data restored. What is worked
    // out from the model (a story's composition) holds while it stays the same.
    static uint64_t GetModelChangeCount();
    static void NoteModelChange();

private:
    std::vector<IDatabaseObserver *> Observers() const;
    // Puts an object under a free UID; takes it out again (nullptr when there was none).
    // A fresh UID was never in anyone's list of children: making it moves no page.
    void Put(UID uid, HostObject *object, bool fresh);
    HostObject *Take(UID uid);

    std::string fName;
    // UIDs are handed out from 1 upwards and never reused: the objects are found by index. A UID
    // far beyond them (read from a file) is kept apart, so that it costs no index of its size.
    std::vector<HostObject *> fDense;
    std::map<UID, HostObject *> fSparse;
    int32_t fCount = 0;
    uint64_t fSpreadChanges = 0;
    UID fNext = 1;
    UID fRoot = kInvalidUID;
    int32_t fDepth = 0;
    int32_t fClosed = 0;
    std::string fError;
    bool fModified = false;
    std::vector<IDatabaseObserver *> fObservers;
    std::map<UID, Kept> fKept;
};

} // namespace hostsim
