// What every manager proxy shares: it looks its implementation up once, on the data-model
// context it is built with, holds that one reference, and forwards. Detached (no context, or
// nothing registered under the id) a result code says the manager is not available, a right is
// refused and any other result is 0 or empty. The proxy's own count never touches the
// implementation's.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/proxies/ProxySlots.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

// Base is the interface, or ZTUnknown for a proxy that only mirrors the interface's operations.
template <class Interface, class Self, ProxyMembers Members = ProxyMembers::ImplFirst, class Base = Interface>
class ProxyBase : public Base {
public:
    explicit ProxyBase(ZTUnknown *factory) {
        if constexpr (Members != ProxyMembers::NoContext)
            m_slots.context = factory;
        if (factory)
            m_slots.impl = static_cast<Interface *>(factory->QueryInterface(Interface::kInterfaceId));
    }
    ~ProxyBase() override {
        // Every proxy gives its reference back, also those built on every database call or
        // configuration read, so that the implementation's count cannot run away.
        if (m_slots.impl)
            m_slots.impl->Release();
    }
    ProxyBase(const ProxyBase &) = delete;
    ProxyBase &operator=(const ProxyBase &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return Interface::kInterfaceId; }
    int32_t HashValue() const override { return Interface::kInterfaceId; }
    // A proxy without context clones through its implementation, which passes the lookup on to
    // the factory it was built with, so the clone finds the same manager again.
    ZTObject *Clone() const override {
        if constexpr (Members == ProxyMembers::NoContext)
            return new Self(m_slots.impl);
        else
            return new Self(m_slots.context);
    }
    ZTUnknown *QueryInterface(int32_t id) override { return m_slots.impl ? m_slots.impl->QueryInterface(id) : nullptr; }

    bool IsAttached() const { return m_slots.impl != nullptr; }
    // The context the proxy was built with; null for a proxy that keeps none.
    ZTUnknown *Factory() const {
        if constexpr (Members == ProxyMembers::NoContext)
            return nullptr;
        else
            return m_slots.context;
    }

protected:
    Interface *Impl() const { return m_slots.impl; }

private:
    ProxySlots<Interface, Members> m_slots;
};
