#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class SQLAccess;
class ZTWString;

// The session lookups of the manager frame (MgrImplFrame.h, which includes this header).
SQLAccess *GetSessionSQLAccess(ZTUnknown *registry);
SQLAccess *GetSessionSQLAccessForUser(ZTUnknown *registry, ZTWString &user);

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
