// What every manager implementation shares: the slots of ZTObject and ZTUnknown (hash and class
// id are the interface id, equality by identity, a clone over the same registry, interface
// lookups answered by the registry, a reference count that never deletes) and the cursor of
// the open session. A manager holds its registry as the ZTUnknown that answers interface ids.
#pragma once

#include "base/core/object/ZTObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class SQLAccess;
class ZTWString;
class ZTObjHashTable;

// The cursor of the session open in the registry (through the session manager), null
// without one. The reference taken for the lookup is given back at once.
SQLAccess *GetSessionSQLAccess(ZTUnknown *registry);
// The same cursor and the login user's name from one lookup of the session manager (an empty
// name and null without one), for the operations that act for the login user.
SQLAccess *GetSessionSQLAccessForUser(ZTUnknown *registry, ZTWString &user);
// Runs body on the session's cursor as one transaction: begun here when none is open on the
// cursor, then committed when body gave 0 (a failing commit is the result) and rolled back
// otherwise; inside a transaction the caller opened, the caller ends it. Without a session
// nothing runs and the result is SQL_DISCON: work that was asked for is not reported done.
int32_t RunInSessionTransaction(ZTUnknown *registry, const std::function<int32_t(SQLAccess *)> &body);

template <class Interface> class MgrImplBase : public Interface {
public:
    explicit MgrImplBase(ZTUnknown *registry) : m_registry(registry) {}

    // Managers come from the library allocator: running out of memory is a null result.
    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return Interface::kInterfaceId; }
    int32_t HashValue() const override { return Interface::kInterfaceId; }
    // A manager equals only itself: 1 when the other lies at a lower address.
    int32_t Compare(const ZTObject &other) const override {
        const auto self = reinterpret_cast<std::uintptr_t>(this);
        const auto that = reinterpret_cast<std::uintptr_t>(&other);
        return self == that ? 0 : (that < self ? 1 : -1);
    }
    ZTUnknown *QueryInterface(int32_t id) override { return m_registry ? m_registry->QueryInterface(id) : nullptr; }

    ZTUnknown *Registry() const { return m_registry; }

protected:
    SQLAccess *GetSessionSQLAccess() const { return ::GetSessionSQLAccess(m_registry); }
    SQLAccess *GetSessionSQLAccessForUser(ZTWString &user) const {
        return ::GetSessionSQLAccessForUser(m_registry, user);
    }

private:
    ZTUnknown *m_registry; // not owned, no reference counted
};

// Another manager of the registry, looked up by its interface id for the span of one operation
// and given back on destruction (null when nothing is registered under the id).
template <class Interface> class MgrRef {
public:
    explicit MgrRef(ZTUnknown *registry) : MgrRef(registry, Interface::kInterfaceId) {}
    // For interfaces registered under several ids (the object managers).
    MgrRef(ZTUnknown *registry, int32_t id)
        : m_mgr(registry ? static_cast<Interface *>(registry->QueryInterface(id)) : nullptr) {}
    ~MgrRef() {
        if (m_mgr)
            m_mgr->Release();
    }
    MgrRef(const MgrRef &) = delete;
    MgrRef &operator=(const MgrRef &) = delete;

    Interface *operator->() const { return m_mgr; }
    explicit operator bool() const { return m_mgr != nullptr; }

private:
    Interface *m_mgr;
};

// A manager over the registry and the object cache.
template <class Interface, class Impl> class MgrImplCached : public MgrImplBase<Interface> {
public:
    MgrImplCached(ZTUnknown *registry, ZTObjHashTable *cache) : MgrImplBase<Interface>(registry), m_cache(cache) {}

    ZTObject *Clone() const override { return new Impl(this->Registry(), m_cache); }

protected:
    ZTObjHashTable *Cache() const { return m_cache; }

private:
    ZTObjHashTable *m_cache; // not owned; may be null
};

// A manager over the registry alone; its SQL classes run without the object cache.
template <class Interface, class Impl> class MgrImplFactoryOnly : public MgrImplBase<Interface> {
public:
    explicit MgrImplFactoryOnly(ZTUnknown *registry) : MgrImplBase<Interface>(registry) {}

    ZTObject *Clone() const override { return new Impl(this->Registry()); }
};
