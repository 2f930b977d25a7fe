// A host object (a boss): one object of a class, answering each interface of its class with the
// implementation the class table names, all sharing one reference count. An object of a database
// lives until its database deletes it; an object of no database dies when its count falls to 0.
// A release below zero is a fault of the caller (ReportFault).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/FactoryRecord.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/IPMUnknown.h"

namespace hostsim {

class ClassTable;
class ImplementationTable;

class HostObject final : public IPMUnknown {
public:
    // Makes an object of the class with every implementation made in place; null with a message when
    // the class is unknown or names an implementation the table lacks. The count starts at 0.
    static HostObject *Make(ClassID cls, IDataBase *db, UID uid, const ClassTable &classes,
                            const ImplementationTable &impls, std::string &error);

    IPMUnknown *QueryInterface(PMIID iid) const override;
    void AddRef() const override;
    void Release() const override;

    ClassID GetClass() const { return fClass; }
    IDataBase *GetDataBase() const { return fDB; }
    UID GetUID() const { return fUID; }
    int32_t GetRefCount() const { return fCount; }
    bool HasInterface(PMIID iid) const;
    // The implementation id behind an interface; kInvalidImpl when the object lacks it.
    ImplementationID GetImplementation(PMIID iid) const;

    // Every interface id of the object, in the order made.
    std::vector<PMIID> GetInterfaces() const {
        std::vector<PMIID> iids;
        for (const Face &f : fFaces)
            iids.push_back(f.iid);
        return iids;
    }
    // The interface id under which the object answers that implementation face; 0 when none.
    PMIID FindFace(const IPMUnknown *face) const;

    // Adds the interfaces of a class edit that the object lacks (a plug-in adding to a host class).
    bool Extend(const std::vector<std::pair<PMIID, ImplementationID>> &interfaces, const ImplementationTable &impls,
                std::string &error);

    // Streams the persisted data of the implementation behind iid; false when it keeps none.
    bool ReadWrite(PMIID iid, IPMStream &stream);

    // The object no longer answers the interface (a test's way to reach a caller's branch for a
    // missing interface); false when it had none.
    bool Strip(PMIID iid);

    // Counts every change of the interfaces an object answers after it was made (Extend, Strip):
    // what is kept of objects' answers holds only while the count stays the same.
    static uint64_t InterfaceChanges();

    // The database takes over the object (a document reverted to its file).
    void SetDataBase(IDataBase *db) { fDB = db; }
    // The maker keeps the object (the session): it outlives a count of 0 until Destroy.
    void Keep() { fKept = true; }
    // The command step (its serial, 0 for none) that made the object: an undo of that step takes
    // the object away whole, so the step keeps no bytes of its changes.
    void SetMadeInStep(uint32_t step) { fMadeInStep = step; }
    uint32_t GetMadeInStep() const { return fMadeInStep; }
    // Whether the interface's bytes can be read and written (what the undo history keeps).
    bool IsPersistent(PMIID iid) const;
    // Destroys the object whatever its count; the owner (database, maker or count) calls it.
    void Destroy();

private:
    struct Face {
        PMIID iid;
        const FactoryRecord *record;
        void *place;
        IPMUnknown *face;
        bool stripped = false;
    };
    HostObject(ClassID cls, IDataBase *db, UID uid) : fClass(cls), fDB(db), fUID(uid) {}
    ~HostObject();
    bool AddFace(PMIID iid, ImplementationID impl, const ImplementationTable &impls, std::string &error);
    bool AddFaces(const std::vector<std::pair<PMIID, ImplementationID>> &interfaces, const ImplementationTable &impls,
                  std::string &error);

    ClassID fClass;
    IDataBase *fDB;
    UID fUID;
    mutable int32_t fCount = 0;
    bool fKept = false;
    uint32_t fMadeInStep = 0;
    std::vector<Face> fFaces;
};

} // namespace hostsim
