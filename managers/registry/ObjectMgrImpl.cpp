/*
 * Keeps objects by key in a hash table and takes part in the manager lookup as an object itself.
 * Searches and changes go to the table, with a duplicate check before an insert and the table's
 * cursor put back after a selector search. A request for a foreign interface id is handed on to
 * the owner, which therefore has to outlive the store.
 */
#include "managers/registry/ObjectMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"

#include "platform/sys/Memory.h"

ObjectMgrImpl::ObjectMgrImpl(ZTUnknown *owner, const ZTWString &name, int32_t interfaceId, int32_t buckets)
    : m_owner(owner), m_name(name), m_interfaceId(interfaceId), m_table(buckets > 0 ? buckets : 0) {
    // Keys are unique, not hash values: objects with a key of several columns (a document in
    // each of its variants) share the hash of their first column.
}

ObjectMgrImpl::~ObjectMgrImpl() {
    // Objects deleted while the store empties may still look managers up: clear here, while
    // the store is whole, rather than in the member's destructor.
    m_table.Clear();
}

void *ObjectMgrImpl::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ObjectMgrImpl::operator delete(void *block) noexcept {
    psys::Free(block);
}

// Identity, not content: two stores are equal only when they are the same object, and the order
// between others follows their addresses.
int32_t ObjectMgrImpl::Compare(const ZTObject &other) const {
    const auto self = reinterpret_cast<std::uintptr_t>(this);
    const auto that = reinterpret_cast<std::uintptr_t>(&other);
    return self == that ? 0 : (that < self ? 1 : -1);
}

ZTObject *ObjectMgrImpl::Clone() const {
    return new ObjectMgrImpl(m_owner, m_name, m_interfaceId, 0);
}

ZTUnknown *ObjectMgrImpl::QueryInterface(int32_t id) {
    if (id == m_interfaceId) {
        AddRef();
        return this;
    }
    return m_owner ? m_owner->QueryInterface(id) : nullptr;
}

ZTObject *ObjectMgrImpl::Find(const ZTObject &key) {
    return m_table.Find(key);
}

bool ObjectMgrImpl::AnyMatches(const ZTSelector2 &selector) {
    // Saved and restored around the search so that a walk already under way over the table keeps
    // its place.
    m_table.SaveCursor();
    const bool found = m_table.AnyMatch(selector) != 0;
    m_table.RestoreCursor();
    return found;
}

int32_t ObjectMgrImpl::Select(const ZTSelector2 &selector, ZTObjArr &out, int32_t sort) {
    out.Reset(0);
    // Holds pointers to keys, which are copied into out next; an error in either step leaves out
    // empty rather than partly filled.
    ZTPtrArr keys;
    m_table.SaveCursor();
    int32_t rc = m_table.SelectKeysInto(selector, keys, sort);
    m_table.RestoreCursor();
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        rc = out.Add(*static_cast<const ZTObject *>(keys.GetAt(i)));
    if (rc)
        out.Reset(0);
    return rc;
}

int32_t ObjectMgrImpl::Add(const ZTObject &key, ZTObject *object) {
    // Checked ahead of the table's own Add, so a second object under an equal key is refused and
    // the first one stays.
    if (m_table.Find(key))
        return ZTErr::HSH_DUPKEY;
    return m_table.Add(key, object);
}

void ObjectMgrImpl::Remove(const ZTObject &key) {
    m_table.Remove(key);
}

void ObjectMgrImpl::RemoveMany(const ZTObjArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const ZTObject *key = keys.GetAt(i))
            m_table.Remove(*key);
}

void ObjectMgrImpl::RemoveAll() {
    m_table.Clear();
}

int32_t ObjectMgrImpl::GetCount() {
    return m_table.GetCount();
}

ZTWString ObjectMgrImpl::GetName() {
    return m_name;
}

int32_t ObjectMgrImpl::SetBucketCount(int32_t buckets) {
    return m_table.SetBucketCount(buckets);
}
