// What the element-type and article-type scope managers share: one scope object per type,
// built on the first request and kept until it is dropped or the types are cleared. The
// scope table owns the scopes; callers borrow them.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "managers/impl/MgrImplFrame.h"
#include "managers/objects/BusinessObject.h"

#include <cstdint>

template <class Interface, class Scope, class TypeKey> class TypeScopeMgrFrame : public MgrImplBase<Interface> {
public:
    static constexpr int32_t kBuckets = 101;

    // context: the object-model factory the scopes are built on; not owned.
    explicit TypeScopeMgrFrame(ZTUnknown *context) : MgrImplBase<Interface>(context), m_scopes(kBuckets) {}

    // The cached scopes belong to this one manager: no second manager is made.
    ZTObject *Clone() const override { return nullptr; }

    [[nodiscard]] int32_t GetTypeScope(const TypeKey &type, Scope **out) override {
        if (out)
            *out = nullptr;
        if (auto *cached = dynamic_cast<Scope *>(m_scopes.Find(type.HashValue()))) {
            if (out)
                *out = cached;
            return 0;
        }
        auto *made = new Scope(this->Registry());
        if (!made)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = made->Load(type)) {
            delete made;
            return rc;
        }
        if (const int32_t rc = InsertOwned(m_scopes, made))
            return rc;
        if (out)
            *out = made;
        return 0;
    }

    void ClearTypeScopes() override { m_scopes.Clear(); }

    void DropTypeScope(const TypeKey &type) override { m_scopes.Remove(type.HashValue()); }

    // How many types have a scope built (statistics and tests).
    int32_t GetScopeCount() const { return m_scopes.GetCount(); }

private:
    ZTHashTable m_scopes; // scope objects by type key, owned
};
