#pragma once

#include "base/core/object/ZTUnknown.h"

#include <cstdint>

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
