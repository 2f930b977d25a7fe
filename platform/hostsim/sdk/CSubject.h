// The base of a subject implementation. Observers are attached per (protocol, attach id) and not held:
// an observer detaches before it goes. Change calls Update of every enabled observer attached for the
// protocol, in attach order; an observer attached or detached during a change counts from the next
// call on. ModelChange does the same and queues its data for one merged LazyUpdate (see
// LazyNotificationData.h).
#pragma once

#include <algorithm>
#include <vector>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UIDList.h"

// The host's queue of lazy model changes (the subject's data is taken over or deleted).
void HostQueueLazyChange(ISubject *subject, PMIID protocol, LazyNotificationData *data);
// A subject that goes drops its queued changes.
void HostForgetSubject(ISubject *subject);

class CSubject : public CPMUnknown<ISubject> {
public:
    using CPMUnknown<ISubject>::CPMUnknown;
    CSubject(const CSubject &) = delete;
    CSubject &operator=(const CSubject &) = delete;

    bool16 IsAttached(IObserver *observer, PMIID protocol, PMIID attachIID) const override {
        return Find(observer, protocol, attachIID) != fAttached.end() ? 1 : 0;
    }
    bool16 IsAttached(IPMUnknown *observerObject, PMIID protocol, PMIID attachIID) const override {
        InterfacePtr<IObserver> observer(observerObject, attachIID);
        return observer ? IsAttached(observer.get(), protocol, attachIID) : 0;
    }
    void AttachObserver(IObserver *observer, PMIID protocol, PMIID attachIID) override {
        if (observer && !IsAttached(observer, protocol, attachIID))
            fAttached.push_back({observer, protocol, attachIID});
    }
    void AttachObserver(IPMUnknown *observerObject, PMIID protocol, PMIID attachIID) override {
        InterfacePtr<IObserver> observer(observerObject, attachIID);
        AttachObserver(observer.get(), protocol, attachIID);
    }
    void DetachObserver(IObserver *observer, PMIID protocol, PMIID attachIID) override {
        auto it = Find(observer, protocol, attachIID);
        if (it != fAttached.end())
            fAttached.erase(it);
    }
    void DetachObserver(IPMUnknown *observerObject, PMIID protocol, PMIID attachIID) override {
        InterfacePtr<IObserver> observer(observerObject, attachIID);
        DetachObserver(observer.get(), protocol, attachIID);
    }
    void Change(ISubject *origin, ClassID theChange, PMIID protocol, void *changedBy) override {
        if (fMuted)
            return;
        for (IObserver *observer : ObserversFor(protocol)) {
            if (StillAttached(observer, protocol) && observer->IsEnabled())
                observer->Update(theChange, origin, protocol, changedBy);
        }
    }
    void Change(ClassID theChange, PMIID protocol, void *changedBy) override {
        Change(this, theChange, protocol, changedBy);
    }
    void Mute(bool16 mute) override { fMuted = mute != 0; }
    bool16 IsMuted() const override { return fMuted ? 1 : 0; }
    void ModelChange(ClassID theChange, PMIID protocol, void *changedBy, LazyNotificationData *data) override {
        Change(theChange, protocol, changedBy);
        if (!data)
            return;
        if (fMuted)
            delete data;
        else
            HostQueueLazyChange(this, protocol, data);
    }
    void ModelChange(ClassID theChange, PMIID protocol, const UIDList *, void *changedBy,
                     LazyNotificationData *data) override {
        ModelChange(theChange, protocol, changedBy, data);
    }
    virtual ~CSubject() { HostForgetSubject(this); }

    // The host's lazy delivery: LazyUpdate of every enabled observer attached for the protocol.
    void DeliverLazy(PMIID protocol, const LazyNotificationData *data) {
        for (IObserver *observer : ObserversFor(protocol)) {
            if (StillAttached(observer, protocol) && observer->IsEnabled())
                observer->LazyUpdate(this, protocol, data);
        }
    }
    int32_t CountObservers() const { return static_cast<int32_t>(fAttached.size()); }

private:
    struct Attachment {
        IObserver *observer;
        PMIID protocol;
        PMIID attachIID;
    };
    std::vector<Attachment>::const_iterator Find(IObserver *observer, PMIID protocol, PMIID attachIID) const {
        return std::find_if(fAttached.begin(), fAttached.end(), [&](const Attachment &a) {
            return a.observer == observer && a.protocol == protocol && a.attachIID == attachIID;
        });
    }
    std::vector<IObserver *> ObserversFor(PMIID protocol) const {
        std::vector<IObserver *> observers;
        for (const Attachment &a : fAttached) {
            if (a.protocol == protocol && std::find(observers.begin(), observers.end(), a.observer) == observers.end())
                observers.push_back(a.observer);
        }
        return observers;
    }
    bool StillAttached(IObserver *observer, PMIID protocol) const {
        return std::any_of(fAttached.begin(), fAttached.end(),
                           [&](const Attachment &a) { return a.observer == observer && a.protocol == protocol; });
    }

    std::vector<Attachment> fAttached;
    bool fMuted = false;
};
