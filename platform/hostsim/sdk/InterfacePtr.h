// Holds one counted reference to a host interface and releases it when it goes.
#pragma once

#include <utility>

#include "platform/hostsim/sdk/IPMUnknown.h"

template <class T> class InterfacePtr {
public:
    InterfacePtr() = default;
    // Takes over a reference the caller already holds (the answer of a query or a create).
    explicit InterfacePtr(T *counted) : fFace(counted) {}
    // Queries the object for the interface of that id.
    InterfacePtr(const IPMUnknown *object, PMIID iid)
        : fFace(object ? static_cast<T *>(object->QueryInterface(iid)) : nullptr) {}
    // Queries by the interface's own id.
    explicit InterfacePtr(const IPMUnknown *object) : InterfacePtr(object, T::kDefaultIID) {}
    InterfacePtr(const InterfacePtr &other) : fFace(other.fFace) {
        if (fFace)
            fFace->AddRef();
    }
    InterfacePtr(InterfacePtr &&other) noexcept : fFace(std::exchange(other.fFace, nullptr)) {}
    InterfacePtr &operator=(InterfacePtr other) noexcept {
        std::swap(fFace, other.fFace);
        return *this;
    }
    ~InterfacePtr() { reset(); }

    T *get() const { return fFace; }
    T *operator->() const { return fFace; }
    T &operator*() const { return *fFace; }
    explicit operator bool() const { return fFace != nullptr; }
    // Gives the reference to the caller.
    T *forget() { return std::exchange(fFace, nullptr); }
    void reset(T *counted = nullptr) {
        if (fFace)
            fFace->Release();
        fFace = counted;
    }

private:
    T *fFace = nullptr;
};
