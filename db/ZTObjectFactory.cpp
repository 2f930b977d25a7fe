/*
 * Keeps one prototype per class id in a hash table and answers Create with a clone of it.
 */
#include "db/ZTObjectFactory.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTObject.h"
#include "db/ClassKeyObj.h"

ZTObjectFactory::~ZTObjectFactory() = default;

void ZTObjectFactory::Clear() {
    m_prototypes.Clear();
}

ZTObject *ZTObjectFactory::Find(int32_t classId) {
    return m_prototypes.Find(ClassKeyObj(classId));
}

ZTObject *ZTObjectFactory::Create(int32_t classId) {
    const ZTObject *prototype = Find(classId);
    return prototype ? prototype->Clone() : nullptr;
}

int32_t ZTObjectFactory::Register(ZTObject *prototype) {
    if (!prototype)
        return ZTErr::ERR_SUBSYS;
    const int32_t rc = m_prototypes.Add(ClassKeyObj(prototype->GetClassId()), prototype);
    // A failed Add leaves the prototype with this method, so deleting it here keeps the rule that
    // the caller never has to.
    if (rc)
        delete prototype;
    return rc;
}

void ZTObjectFactory::Unregister(int32_t classId) {
    m_prototypes.Remove(ClassKeyObj(classId));
}
