/*
 * Builds an object from its class's list of interfaces, each implementation constructed by its
 * factory record in a block of memory of its own. Queries search that list by interface id, and
 * every hit raises the one count of the whole object. The records belong to the implementation
 * table, so the table must outlive the objects made from it. A process-wide counter tells when
 * answers remembered from earlier queries no longer hold.
 */
#include "platform/hostsim/runtime/HostObject.h"

#include "platform/hostsim/sdk/HostIds.h"

#include <cstdio>
#include <new>

#include "platform/hostsim/runtime/ClassTable.h"
#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/ImplementationTable.h"

namespace hostsim {

namespace {
uint64_t sInterfaceChanges = 0;

std::string HexId(uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}
} // namespace

HostObject *HostObject::Make(ClassID cls, IDataBase *db, UID uid, const ClassTable &classes,
                             const ImplementationTable &impls, std::string &error) {
    const ClassDef *def = classes.Find(cls);
    if (!def) {
        error = "unknown class " + HexId(cls);
        return nullptr;
    }
    auto *object = new HostObject(cls, db, uid);
    if (!object->AddFaces(def->interfaces, impls, error)) {
        // The destructor takes down the implementations made before the one that failed.
        delete object;
        return nullptr;
    }
    return object;
}

bool HostObject::AddFace(PMIID iid, ImplementationID impl, const ImplementationTable &impls, std::string &error) {
    const ImplementationTable::Entry *entry = impls.Find(impl);
    if (!entry || !entry->record.create || !entry->record.destroy) {
        error = "class " + HexId(fClass) + " names implementation " + HexId(impl) + ", which nobody registered";
        return false;
    }
    const FactoryRecord &rec = entry->record;
    // Size and alignment of 0 are raised to 1. The destructor must free with the same alignment,
    // so it applies the same rule.
    void *place = ::operator new(rec.size ? rec.size : 1, std::align_val_t(rec.align ? rec.align : 1));
    IPMUnknown *face = rec.create(place, this);
    // Both pointers are kept because they may differ: place is the start of the block, needed to
    // destroy, stream and free it, while face is the interface pointer handed to callers.
    fFaces.push_back({iid, &rec, place, face});
    return true;
}

bool HostObject::AddFaces(const std::vector<std::pair<PMIID, ImplementationID>> &interfaces,
                          const ImplementationTable &impls, std::string &error) {
    fFaces.reserve(fFaces.size() + interfaces.size());
    for (const auto &[iid, impl] : interfaces) {
        // The first entry for an interface wins, and later ones are skipped. A stripped interface
        // counts as lacking, so Extend can add it again.
        if (!HasInterface(iid) && !AddFace(iid, impl, impls, error))
            return false;
    }
    return true;
}

bool HostObject::Extend(const std::vector<std::pair<PMIID, ImplementationID>> &interfaces,
                        const ImplementationTable &impls, std::string &error) {
    const size_t before = fFaces.size();
    const bool ok = AddFaces(interfaces, impls, error);
    // Compares sizes and not the result, because AddFaces may add some interfaces before it fails.
    if (fFaces.size() != before)
        ++sInterfaceChanges;
    return ok;
}

HostObject::~HostObject() {
    // Last made, first gone: a later implementation may lean on an earlier one.
    for (auto it = fFaces.rbegin(); it != fFaces.rend(); ++it) {
        it->record->destroy(it->place);
        ::operator delete(it->place, std::align_val_t(it->record->align ? it->record->align : 1));
    }
}

// A miss answers null and leaves the count alone; a hit obliges the caller to call Release.
IPMUnknown *HostObject::QueryInterface(PMIID iid) const {
    // Any interface leads back to its object: the SDK's functions on an object take either.
    if (iid == hostid::kInterface_7F07FF) {
        AddRef();
        return const_cast<HostObject *>(this);
    }
    // Asked for on every interface pointer: a plain pointer walk, no iterator calls in unoptimised builds.
    for (const Face *f = fFaces.data(), *end = f + fFaces.size(); f != end; ++f) {
        if (f->iid == iid && !f->stripped) {
            AddRef();
            return f->face;
        }
    }
    return nullptr;
}

void HostObject::AddRef() const {
    ++fCount;
}

void HostObject::Release() const {
    if (fCount <= 0) {
        ReportFault("release below zero on an object of class " + HexId(fClass) +
                    (fUID != kInvalidUID ? " (UID " + std::to_string(fUID) + ")" : std::string()));
        return;
    }
    // An object made by CreateObject starts at 1 and dies here at its last Release. One in a
    // database or marked by Keep rests at 0 and can be queried again.
    if (--fCount == 0 && !fDB && !fKept)
        delete this;
}

// Only marks the entry: the implementation stays alive, so pointers handed out earlier keep
// working. FindFace, ReadWrite and IsPersistent ignore the mark and still find it.
bool HostObject::Strip(PMIID iid) {
    for (Face &f : fFaces) {
        if (f.iid == iid && !f.stripped) {
            f.stripped = true;
            ++sInterfaceChanges;
            return true;
        }
    }
    return false;
}

uint64_t HostObject::InterfaceChanges() {
    return sInterfaceChanges;
}

bool HostObject::HasInterface(PMIID iid) const {
    return GetImplementation(iid) != kInvalidImpl;
}

ImplementationID HostObject::GetImplementation(PMIID iid) const {
    for (const Face *f = fFaces.data(), *end = f + fFaces.size(); f != end; ++f) {
        if (f->iid == iid && !f->stripped)
            return f->record->id;
    }
    return kInvalidImpl;
}

PMIID HostObject::FindFace(const IPMUnknown *face) const {
    for (const Face &f : fFaces) {
        if (f.face == face)
            return f.iid;
    }
    return kInvalidInterfaceID;
}

bool HostObject::ReadWrite(PMIID iid, IPMStream &stream) {
    for (const Face &f : fFaces) {
        if (f.iid == iid) {
            if (!f.record->readWrite)
                return false;
            // One function serves both directions; the stream decides whether it reads or writes.
            // It gets the start of the block, not the interface pointer.
            f.record->readWrite(f.place, stream, f.record->id);
            return true;
        }
    }
    return false;
}

bool HostObject::IsPersistent(PMIID iid) const {
    for (const Face &f : fFaces)
        if (f.iid == iid)
            return f.record->readWrite != nullptr;
    return false;
}

void HostObject::Destroy() {
    delete this;
}

} // namespace hostsim
