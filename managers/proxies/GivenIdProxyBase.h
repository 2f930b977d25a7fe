// A proxy built with a given interface id looks its implementation up once, holds that one
// reference and forwards; detached, it answers as every manager proxy does (ProxyBase).
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "managers/proxies/GivenIdSlots.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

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
