// The attributes of a list as the host hands them out: attribute objects, each of the class that
// names the attribute, answering the value interfaces of its kind. The list counts its objects.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

class AttributeBossList {
public:
    AttributeBossList() = default;
    AttributeBossList(const AttributeBossList &other) : fBosses(other.fBosses) {
        for (const Entry &e : fBosses)
            e.second->AddRef();
    }
    AttributeBossList &operator=(const AttributeBossList &other) {
        if (this != &other) {
            AttributeBossList copy(other);
            std::swap(fBosses, copy.fBosses);
        }
        return *this;
    }
    ~AttributeBossList() { ClearAll(); }
    // No overrides.
    static inline const std::shared_ptr<AttributeBossList> kNil_shared_ptr{};

    int32_t CountBosses() const { return static_cast<int32_t>(fBosses.size()); }
    // kInvalidClass outside the list.
    ClassID GetClassN(int32_t n) const { return InRange(n) ? fBosses[static_cast<size_t>(n)].first : kInvalidClass; }
    // The attribute's interface, counted; null outside the list or when the attribute lacks it.
    IPMUnknown *QueryBossN(int32_t n, PMIID iid) const {
        return InRange(n) ? fBosses[static_cast<size_t>(n)].second->QueryInterface(iid) : nullptr;
    }
    // The list counts the attribute object.
    void ApplyAttribute(ClassID cls, IPMUnknown *attribute) {
        if (!attribute)
            return;
        attribute->AddRef();
        fBosses.emplace_back(cls, attribute);
    }
    // Text attributes: the interface of the list's object of that class, counted; null when the
    // class is absent or its object lacks the interface.
    IPMUnknown *QueryByClassID(ClassID cls, PMIID iid) const {
        for (const Entry &e : fBosses) {
            if (e.first == cls)
                return e.second->QueryInterface(iid);
        }
        return nullptr;
    }
    // The object replaces one of the same class (kInvalidClass: the object's own class).
    void ApplyAttribute(IPMUnknown *attribute, ClassID cls) {
        if (!attribute)
            return;
        if (cls == kInvalidClass)
            cls = GetClass(attribute);
        attribute->AddRef();
        for (Entry &e : fBosses) {
            if (e.first == cls) {
                e.second->Release();
                e.second = attribute;
                return;
            }
        }
        fBosses.emplace_back(cls, attribute);
    }
    void ClearAll() {
        for (const Entry &e : fBosses)
            e.second->Release();
        fBosses.clear();
    }

private:
    using Entry = std::pair<ClassID, IPMUnknown *>;
    bool InRange(int32_t n) const { return n >= 0 && n < CountBosses(); }
    std::vector<Entry> fBosses;
};
