// The base of an observer of the active selection: attached to the selection's subject, it hands
// each selection message to the handler of its kind.
#pragma once

#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ISelectionMessage.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

class ActiveSelectionObserver : public CObserver {
public:
    explicit ActiveSelectionObserver(IPMUnknown *boss, PMIID attachIID = IObserver::kDefaultIID)
        : CObserver(boss, attachIID) {}

    void AutoAttach() override {
        // The query answers a counted reference, which the InterfacePtr takes over and releases at
        // the end of the scope.
        InterfacePtr<ISubject> subject(static_cast<ISubject *>(QueryAbstractSelection(ISubject::kDefaultIID)));
        // Tested first so that repeated calls do not attach this observer twice. The protocol and
        // attach id must stay the same as in AutoDetach, or the detach would not match.
        if (subject && !subject->IsAttached(this, hostid::kProtocol_7F12A7, GetAttachIID()))
            subject->AttachObserver(this, hostid::kProtocol_7F12A7, GetAttachIID());
    }
    void AutoDetach() override {
        InterfacePtr<ISubject> subject(static_cast<ISubject *>(QueryAbstractSelection(ISubject::kDefaultIID)));
        if (subject)
            subject->DetachObserver(this, hostid::kProtocol_7F12A7, GetAttachIID());
    }
    void Update(ClassID, ISubject *, PMIID protocol, void *changedBy) override {
        if (protocol != hostid::kProtocol_7F12A7)
            return;
        // This cast checks nothing itself; it relies on the protocol test above to rule out other
        // kinds of data.
        const auto *message = static_cast<const ISelectionMessage *>(changedBy);
        // A null message is treated as a general selection change, and so is any type without a
        // case of its own. HandleSelectionChanged must therefore cope with null, while the other
        // two handlers get a real message from here.
        switch (message ? message->GetMessageType() : ISelectionMessage::kSelectionChanged) {
        case ISelectionMessage::kFrequentSelectionChanged:
            HandleFrequentSelectionChanged(message);
            break;
        case ISelectionMessage::kSelectionAttributeChanged:
            HandleSelectionAttributeChanged(message);
            break;
        default:
            HandleSelectionChanged(message);
            break;
        }
    }

protected:
    // Empty defaults, so a derived class overrides just the kinds it cares about.
    virtual void HandleSelectionChanged(const ISelectionMessage *) {}
    virtual void HandleFrequentSelectionChanged(const ISelectionMessage *) {}
    virtual void HandleSelectionAttributeChanged(const ISelectionMessage *) {}

    // The interface of the active selection, counted; null without one.
    IPMUnknown *QueryAbstractSelection(PMIID iid) const {
        InterfacePtr<ISelectionRoutines> utility(
            static_cast<ISelectionRoutines *>(UtilsBoss::QueryUtils(ISelectionRoutines::kDefaultIID)));
        InterfacePtr<IPMUnknown> selection(utility ? utility->QueryActiveSelection() : nullptr);
        // The answer carries its own count, which the caller must release; the selection and
        // utility references held here end on return.
        return selection ? selection->QueryInterface(iid) : nullptr;
    }
};
