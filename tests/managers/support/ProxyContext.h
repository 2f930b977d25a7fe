// What the tests of manager proxies share: a data-model context that answers the ids it holds
// with a reference (null for any other) and counts the lookups, and an implementation of any
// declared interface that has built none of its operations.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"

#include <cstdint>
#include <map>

namespace mgrtest {

class ProxyContext : public ZTUnknown {
public:
    int32_t GetClassId() const override { return 1; }
    int32_t HashValue() const override { return 1; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override {
        ++lookups;
        auto it = registered.find(id);
        if (it == registered.end())
            return nullptr;
        it->second->AddRef();
        return it->second;
    }

    std::map<int32_t, ZTUnknown *> registered; // not owned
    int32_t lookups = 0;
};

// Every operation answers from the interface as not built. Like every registered manager it
// passes interface questions on to the context it was built with.
template <class Interface> class UnbuiltImpl : public Interface {
public:
    UnbuiltImpl(ZTUnknown *context, int32_t id) : m_context(context), m_id(id) {}
    int32_t GetClassId() const override { return m_id; }
    int32_t HashValue() const override { return m_id; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return m_context ? m_context->QueryInterface(id) : nullptr; }

private:
    ZTUnknown *m_context;
    int32_t m_id;
};

} // namespace mgrtest
