// What every manager proxy shares: it looks its implementation up once, on the data-model
// context it is built with, holds that one reference, and forwards. Detached (no context, or
// nothing registered under the id) a result code says the manager is not available, a right is
// refused and any other result is 0 or empty. The proxy's own count never touches the
// implementation's.
#pragma once

#include "base/core/object/ZTObject.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

// The order of a proxy's two pointers, or a proxy that keeps no context: a few proxies declare
// the context first, and a proxy without context keeps the implementation only and clones
// through it (the implementation passes the lookup on to the factory it was built with).
enum class ProxyMembers { ImplFirst, ContextFirst, NoContext };

template <class Interface, ProxyMembers Members> struct ProxySlots {
    Interface *impl = nullptr;
    ZTUnknown *context = nullptr;
};
template <class Interface> struct ProxySlots<Interface, ProxyMembers::ContextFirst> {
    ZTUnknown *context = nullptr;
    Interface *impl = nullptr;
};
template <class Interface> struct ProxySlots<Interface, ProxyMembers::NoContext> {
    Interface *impl = nullptr;
};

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

// Where a proxy built with a given interface id keeps the id.
enum class GivenIdMembers { ImplIdContext, ImplContextId };

template <class Interface, GivenIdMembers Members> struct GivenIdSlots {
    Interface *impl = nullptr;
    int32_t id = 0;
    ZTUnknown *context = nullptr;
};
template <class Interface> struct GivenIdSlots<Interface, GivenIdMembers::ImplContextId> {
    Interface *impl = nullptr;
    ZTUnknown *context = nullptr;
    int32_t id = 0;
};

// A proxy of an interface that several implementations serve under ids of their own: the
// caller names the id. It is never cloned. An object registered under the id that does not
// implement the interface leaves the proxy detached and gets its reference back.
template <class Interface, class Self, GivenIdMembers Members> class GivenIdProxyBase : public Interface {
public:
    GivenIdProxyBase(ZTUnknown *factory, int32_t interfaceId) {
        m_slots.context = factory;
        m_slots.id = interfaceId;
        if (!factory)
            return;
        if (ZTUnknown *found = factory->QueryInterface(interfaceId)) {
            m_slots.impl = dynamic_cast<Interface *>(found);
            if (!m_slots.impl)
                found->Release();
        }
    }
    ~GivenIdProxyBase() override {
        if (m_slots.impl)
            m_slots.impl->Release();
    }
    GivenIdProxyBase(const GivenIdProxyBase &) = delete;
    GivenIdProxyBase &operator=(const GivenIdProxyBase &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return m_slots.id; }
    int32_t HashValue() const override { return m_slots.id; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_slots.impl ? m_slots.impl->QueryInterface(id) : nullptr; }

    bool IsAttached() const { return m_slots.impl != nullptr; }
    ZTUnknown *Factory() const { return m_slots.context; }

protected:
    Interface *Impl() const { return m_slots.impl; }

private:
    GivenIdSlots<Interface, Members> m_slots;
};
