// The base of an implementation: query, add-ref and release go to the object that holds it, so
// that every interface of one object shares one count.
#pragma once

#include <new>

#include "platform/hostsim/sdk/FactoryRecord.h"
#include "platform/hostsim/sdk/IPMUnknown.h"

void HostPreDirty(IPMUnknown *boss, const IPMUnknown *face);

template <class I> class CPMUnknown : public I {
public:
    explicit CPMUnknown(IPMUnknown *boss) : fBoss(boss) {}
    IPMUnknown *QueryInterface(PMIID iid) const override { return fBoss->QueryInterface(iid); }
    void AddRef() const override { fBoss->AddRef(); }
    void Release() const override { fBoss->Release(); }
    IPMUnknown *GetBoss() const { return fBoss; }
    // Call before changing persistent data: the open undo step keeps the bytes as they were.
    void PreDirty() const { HostPreDirty(fBoss, this); }

private:
    IPMUnknown *fBoss;
};

// The factory record of implementation Impl (a CPMUnknown<I>), made in place by the host. An Impl
// with ReadWrite(IPMStream&, ImplementationID) is persistent: the host streams it for undo and files.
template <class Impl, class I> FactoryRecord MakeFactoryRecord(ImplementationID id, const char *name) {
    FactoryRecord r;
    r.id = id;
    r.name = name;
    r.size = sizeof(Impl);
    r.align = alignof(Impl);
    r.create = [](void *place, IPMUnknown *boss) -> IPMUnknown * {
        // Without memory there is nothing to construct in.
        if (!place)
            return nullptr;
        return static_cast<IPMUnknown *>(static_cast<I *>(new (place) Impl(boss)));
    };
    // The place holds exactly the Impl that create made there, never a class derived from it:
    // the qualified call names that destructor and needs no virtual one.
    r.destroy = [](void *place) { static_cast<Impl *>(place)->Impl::~Impl(); };
    if constexpr (requires(Impl & impl, IPMStream & s, ImplementationID i) { impl.ReadWrite(s, i); }) {
        r.readWrite = [](void *place, IPMStream &stream, ImplementationID implId) {
            static_cast<Impl *>(place)->ReadWrite(stream, implId);
        };
    }
    return r;
}
