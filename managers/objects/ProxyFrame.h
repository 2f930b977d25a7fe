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

template <class Interface, class Self> class ProxyBase : public Interface {
public:
    explicit ProxyBase(ZTUnknown *factory) : m_factory(factory) {
        if (factory)
            m_impl = static_cast<Interface *>(factory->QueryInterface(Interface::kInterfaceId));
    }
    ~ProxyBase() override {
        // Every proxy gives its reference back, also those built on every database call or
        // configuration read, so that the implementation's count cannot run away.
        if (m_impl)
            m_impl->Release();
    }
    ProxyBase(const ProxyBase &) = delete;
    ProxyBase &operator=(const ProxyBase &) = delete;

    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return Interface::kInterfaceId; }
    int32_t HashValue() const override { return Interface::kInterfaceId; }
    ZTObject *Clone() const override { return new Self(m_factory); }
    ZTUnknown *QueryInterface(int32_t id) override { return m_impl ? m_impl->QueryInterface(id) : nullptr; }

    bool IsAttached() const { return m_impl != nullptr; }
    ZTUnknown *Factory() const { return m_factory; }

protected:
    Interface *Impl() const { return m_impl; }

private:
    Interface *m_impl = nullptr;
    ZTUnknown *m_factory;
};
