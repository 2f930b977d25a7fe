// Prototype objects by class id: Create hands out clones of the prototype registered for a
// class id. The factory owns its prototypes.
#pragma once

#include "base/core/container/ZTObjHashTable.h"

#include <cstdint>

class ZTObject;

class ZTObjectFactory {
public:
    ZTObjectFactory() = default;
    ZTObjectFactory(const ZTObjectFactory &) = delete;
    ZTObjectFactory &operator=(const ZTObjectFactory &) = delete;

    // Slot 0: deletes every prototype.
    virtual ~ZTObjectFactory();
    // Slot 1: removes and deletes every prototype.
    virtual void Clear();
    // Slot 2: the prototype of the class id, or null.
    virtual ZTObject *Find(int32_t classId);
    // Slot 3: a clone of the prototype, owned by the caller; null when none is registered or
    // the clone cannot be made.
    virtual ZTObject *Create(int32_t classId);
    // Slot 4: registers the prototype under its own class id. The factory owns it from the
    // call on, also when the registration fails (it is deleted then): 0x70020 when the class
    // id is taken, 0x70019 when memory runs out.
    virtual int32_t Register(ZTObject *prototype);
    // Slot 5: removes and deletes the prototype of the class id.
    virtual void Unregister(int32_t classId);

private:
    ZTObjHashTable m_prototypes;
};
