/*
 * Finds objects by UID, through an array indexed by UID and an ordered map for UIDs far ahead of
 * it. NewUID and RestoreUID make an object and store it through Put; RemoveUID gets it out through
 * Take, and these two keep the count and the change counters in step. News goes out on two
 * channels: one life listener for the whole process, told by NewUID and DeleteUID, and the
 * observers attached to a database. The set of open databases, the session pointer and the model
 * counter are shared by the databases of the process.
 */
#include "platform/hostsim/runtime/HostDataBase.h"

#include <algorithm>
#include <unordered_set>

#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/DataBaseTable.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace hostsim {

namespace {
// Empty until SetLifeListener is called, so callers test it first: calling an empty std::function
// throws.
HostDataBase::LifeListener &Listener() {
    static HostDataBase::LifeListener listener;
    return listener;
}
// Every database from its construction to its destruction; kept beyond the end of main, as
// databases held by static objects close after it.
std::unordered_set<const IDataBase *> &OpenDataBases() {
    static auto *open = new std::unordered_set<const IDataBase *>;
    return *open;
}
// Null until the session database is made; HostRuntime::Stop sets it back to null before that
// database is freed.
HostDataBase *&SessionDB() {
    static HostDataBase *session = nullptr;
    return session;
}
} // namespace

void HostDataBase::SetLifeListener(LifeListener listener) {
    Listener() = std::move(listener);
}

void HostDataBase::SetSessionDataBase(HostDataBase *session) {
    SessionDB() = session;
}

namespace {
// How far past the UIDs handed out so far a UID still goes into the index.
constexpr UID kDenseReach = 1u << 16;
} // namespace

namespace {
// Of all databases: a composition reads the session's styles and fonts with the document's text.
uint64_t gModelChanges = 0;
} // namespace

uint64_t HostDataBase::GetModelChangeCount() {
    return gModelChanges;
}

void HostDataBase::NoteModelChange() {
    ++gModelChanges;
}

// The UID must be free: the array slot is overwritten unasked and the count goes up regardless.
// NewUID passes fNext, and RestoreUID asks GetObject first.
void HostDataBase::Put(UID uid, HostObject *object, bool fresh) {
    NoteModelChange();
    if (!fresh)
        NoteSpreadChange();
    ++fCount;
    // The min turns a UID below fNext into a distance of 0, where a plain unsigned subtraction
    // would wrap. With an empty array and fNext 10, UID 7 gives 0 and UID 65545 gives 65535, both
    // indexed; UID 65546 gives 65536 and goes to the map.
    if (uid < fDense.size() || uid - std::min<UID>(uid, fNext) < kDenseReach) {
        // Growing to at least double keeps handing out UIDs one by one cheap: at size 4, UID 4
        // makes it 8, not 5.
        if (uid >= fDense.size())
            fDense.resize(std::max<size_t>(uid + 1, fDense.size() * 2), nullptr);
        fDense[uid] = object;
        return;
    }
    fSparse.emplace(uid, object);
}

// Hands the object back undestroyed. fNext stays as it is, so the freed UID is not handed out
// again.
HostObject *HostDataBase::Take(UID uid) {
    NoteModelChange();
    HostObject *object = nullptr;
    if (uid < fDense.size()) {
        object = fDense[uid];
        fDense[uid] = nullptr;
    } else if (auto it = fSparse.find(uid); it != fSparse.end()) {
        object = it->second;
        fSparse.erase(it);
    }
    if (object) {
        NoteSpreadChange();
        --fCount;
    }
    return object;
}

// The UID counter, the root and the kept bytes must travel with the objects they describe. The
// spread counters are not swapped but raised on both sides, so a page list taken from either
// database counts as outdated.
void HostDataBase::SwapContent(HostDataBase &other) {
    std::swap(fDense, other.fDense);
    std::swap(fSparse, other.fSparse);
    std::swap(fCount, other.fCount);
    std::swap(fNext, other.fNext);
    std::swap(fRoot, other.fRoot);
    std::swap(fKept, other.fKept);
    NoteSpreadChange();
    other.NoteSpreadChange();
    // Objects point back at their database, and the swaps above leave that pointer at the former
    // owner.
    for (HostDataBase *db : {this, &other})
        for (UID uid = db->NextUID(kInvalidUID); uid != kInvalidUID; uid = db->NextUID(uid))
            db->GetObject(uid)->SetDataBase(db);
}

bool HostDataBase::RestoreUID(UID uid, ClassID cls, bool notify) {
    if (uid == kInvalidUID || GetObject(uid))
        return false;
    HostRuntime &rt = HostRuntime::Get();
    HostObject *object = HostObject::Make(cls, this, uid, rt.Classes(), rt.Implementations(), fError);
    if (!object)
        return false;
    Put(uid, object, false);
    // Later new UIDs must start past the restored one: with fNext 12, restoring 40 makes it 41,
    // while restoring 5 leaves it at 12.
    fNext = std::max(fNext, uid + 1);
    if (notify) {
        for (IDatabaseObserver *observer : Observers())
            observer->UndeleteUID(this, uid);
    }
    return true;
}

bool HostDataBase::RemoveUID(UID uid) {
    if (!GetObject(uid) || uid == fRoot)
        return false;
    // Observers are told while the object is still in place, so they can still read it.
    for (IDatabaseObserver *observer : Observers())
        observer->DeleteUID(this, uid);
    // Asked again because an observer may have removed the object during the round; Take then
    // answers null and there is nothing left to destroy.
    HostObject *object = Take(uid);
    if (!object)
        return false;
    // With a handler that returns, the object is destroyed all the same, and pointers still held
    // to it dangle.
    if (object->GetRefCount() > 0)
        ReportFault("UID " + std::to_string(uid) + " of " + fName + " is deleted while referenced");
    object->Destroy();
    return true;
}

HostDataBase::HostDataBase(std::string name, ClassID rootClass) : fName(std::move(name)) {
    OpenDataBases().insert(this);
    // fRoot is still invalid while NewUID runs, which keeps the root from the life listener, the
    // plug-in list and the session's observers. As fNext starts at 1, the root gets UID 1.
    fRoot = NewUID(rootClass ? rootClass : kDataBaseRootClass);
    if (fRoot == kInvalidUID)
        ReportFault("database " + fName + " has no root: " + fError);
}

HostDataBase::~HostDataBase() {
    // From the last UID to the first.
    const auto close = [this](UID uid, HostObject *object) {
        if (object->GetRefCount() > 0)
            ReportFault("database " + fName + " closes while UID " + std::to_string(uid) + " holds " +
                        std::to_string(object->GetRefCount()) + " reference(s)");
        object->Destroy();
    };
    for (auto it = fSparse.rbegin(); it != fSparse.rend(); ++it)
        close(it->first, it->second);
    // The test comes before the decrement, so the body sees size - 1 down to 0 without the
    // unsigned index wrapping.
    for (size_t uid = fDense.size(); uid-- > 0;)
        if (fDense[uid])
            close(static_cast<UID>(uid), fDense[uid]);
    // Struck off last, so FindOpenDataBase still answers this database while its objects are being
    // destroyed.
    OpenDataBases().erase(this);
}

HostObject *HostDataBase::GetObject(UID uid) const {
    if (uid < fDense.size())
        return fDense[uid];
    if (fSparse.empty())
        return nullptr;
    auto it = fSparse.find(uid);
    return it == fSparse.end() ? nullptr : it->second;
}

ClassID HostDataBase::GetClass(UID uid) const {
    HostObject *object = GetObject(uid);
    return object ? object->GetClass() : kInvalidClass;
}

bool HostDataBase::IsValidUID(UID uid) const {
    return GetObject(uid) != nullptr;
}

// A hit raises the object's count, and the caller owes a Release; a reference left over is
// reported when the object is deleted or the database closes.
IPMUnknown *HostDataBase::Instantiate(UID uid, PMIID iid) const {
    HostObject *object = GetObject(uid);
    return object ? object->QueryInterface(iid) : nullptr;
}

UID HostDataBase::NewUID(ClassID cls) {
    HostRuntime &rt = HostRuntime::Get();
    // Made under fNext before the counter moves, so a class that cannot be made uses up no UID and
    // leaves its message in fError.
    HostObject *object = HostObject::Make(cls, this, fNext, rt.Classes(), rt.Implementations(), fError);
    if (!object)
        return kInvalidUID;
    Put(fNext, object, true);
    const UID uid = fNext++;
    if (Listener() && fRoot != kInvalidUID)
        Listener()(this, uid, cls, true);
    // An object of a plug-in's class puts the plug-in's data into the document: its plug-in list
    // names the plug-in from now on, as one the document depends on.
    if (const ClassDef *def = fRoot != kInvalidUID ? rt.Classes().Find(cls) : nullptr; def && def->owner != 0) {
        InterfacePtr<IDocPlugInDependencies> plugIns(
            static_cast<IDocPlugInDependencies *>(Instantiate(fRoot, IDocPlugInDependencies::kDefaultIID)));
        if (plugIns)
            plugIns->AddPlugIn(def->owner);
    }
    for (IDatabaseObserver *observer : Observers())
        observer->NewUID(this, uid, cls);
    // An observer of the session database hears every document's new objects.
    if (HostDataBase *session = SessionDB(); session && session != this && fRoot != kInvalidUID) {
        // The session database is excluded above because its observers were told in the previous
        // loop and would hear twice. They get this database as the argument, not their own.
        for (IDatabaseObserver *observer : session->Observers())
            observer->NewUID(this, uid, cls);
    }
    return uid;
}

// The refusals come first, so the listener hears of no deletion that is turned down here. It runs
// before the observers and with the object intact.
bool HostDataBase::DeleteUID(UID uid) {
    HostObject *object = GetObject(uid);
    if (!object || uid == fRoot)
        return false;
    if (Listener())
        Listener()(this, uid, object->GetClass(), false);
    return RemoveUID(uid);
}

// Searches from a number, not an iterator, so the current UID may be deleted during a walk. With
// objects at 1 and 4 in the array, asking after 1 skips the empty slots 2 and 3 and answers 4.
UID HostDataBase::NextUID(UID after) const {
    for (size_t uid = static_cast<size_t>(after) + 1; uid < fDense.size(); ++uid)
        if (fDense[uid])
            return static_cast<UID>(uid);
    auto it = fSparse.upper_bound(after);
    return it == fSparse.end() ? kInvalidUID : it->first;
}

// Null and repeated attachments are ignored, so an observer is told once per event and AttachedTo
// runs once per attachment.
void HostDataBase::AttachObserver(IDatabaseObserver *observer) {
    if (!observer || std::find(fObservers.begin(), fObservers.end(), observer) != fObservers.end())
        return;
    fObservers.push_back(observer);
    observer->AttachedTo(this);
}

// A round of notices walks a copy, so an observer detached by another during the round may still
// be called in it and must stay alive until the round ends.
void HostDataBase::DetachObserver(IDatabaseObserver *observer) {
    fObservers.erase(std::remove(fObservers.begin(), fObservers.end(), observer), fObservers.end());
}

std::vector<IDatabaseObserver *> HostDataBase::Observers() const {
    // A copy: an observer may detach itself while it is told.
    return fObservers;
}

void HostDataBase::SetModified(bool modified) {
    if (fModified == modified)
        return;
    fModified = modified;
    for (IDatabaseObserver *observer : Observers())
        observer->SetModified(this, modified ? 1 : 0);
}

void HostDataBase::NotifyDirty(UID uid, PMIID iid) {
    for (IDatabaseObserver *observer : Observers())
        observer->SetDirty(this, uid, iid);
}

// Brackets nest, and observers hear of the outermost one only. Begin, Begin, End, End takes the
// depth through 1, 2, 1, 0 and gives one BeginTransaction, one EndTransaction and one closed
// bracket.
void HostDataBase::BeginTransaction() {
    if (fDepth++ == 0) {
        for (IDatabaseObserver *observer : Observers())
            observer->BeginTransaction(this);
    }
}

void HostDataBase::EndTransaction() {
    if (fDepth == 0) {
        ReportFault("database " + fName + ": end of a bracket that never began");
        return;
    }
    if (--fDepth == 0) {
        // Counted before the observers are told, so they already see the new number.
        ++fClosed;
        for (IDatabaseObserver *observer : Observers())
            observer->EndTransaction(this);
    }
}

} // namespace hostsim

// The word may be a stale address, so it is compared and not dereferenced. A match means that a
// database lives at that address now, not that it is the one the word was taken from.
IDataBase *FindOpenDataBase(uintptr_t word) {
    auto &open = hostsim::OpenDataBases();
    auto it = open.find(reinterpret_cast<const IDataBase *>(word));
    return it == open.end() ? nullptr : const_cast<IDataBase *>(*it);
}
