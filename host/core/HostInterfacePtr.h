// Holds at most one counted host interface and releases it when it goes, so that every early
// return of a host utility gives back what it obtained.
#pragma once

#include <utility>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/IPMUnknown.h"

template <class T> class HostInterfacePtr {
public:
    HostInterfacePtr() = default;
    // Takes over a reference the caller holds (null: an empty holder).
    explicit HostInterfacePtr(IPMUnknown *counted) : fFace(static_cast<T *>(counted)) {}
    // The interface of the object with that UID: null when the database is null or the object lacks it.
    HostInterfacePtr(IDataBase *db, UID uid, PMIID iid = T::kDefaultIID)
        : fFace(db ? static_cast<T *>(db->Instantiate(uid, iid)) : nullptr) {}
    HostInterfacePtr(const HostInterfacePtr &) = delete;
    HostInterfacePtr &operator=(const HostInterfacePtr &) = delete;
    HostInterfacePtr(HostInterfacePtr &&other) noexcept : fFace(std::exchange(other.fFace, nullptr)) {}
    HostInterfacePtr &operator=(HostInterfacePtr &&other) noexcept {
        std::swap(fFace, other.fFace);
        return *this;
    }
    ~HostInterfacePtr() { Reset(); }

    T *Get() const { return fFace; }
    T *operator->() const { return fFace; }
    explicit operator bool() const { return fFace != nullptr; }
    void Reset(IPMUnknown *counted = nullptr) {
        if (fFace)
            fFace->Release();
        fFace = static_cast<T *>(counted);
    }

private:
    T *fFace = nullptr;
};

// The swatch interfaces the palette and attribute code keep: the gradient (0x5501) and the colour
// (0x1F01) of a swatch.
using HostGradientPtr = HostInterfacePtr<IGradientStops>;
using HostColorPtr = HostInterfacePtr<ISwatchColorValues>;
