/*
 * Registers a limit receiver with the session's manager and supplies default answers for derived
 * classes to override. Questions about whether an edit may go ahead answer 1, while queries about
 * limits, rights and styles answer 0. MayEditItems holds the logic: it flattens the object list
 * through the host routines and passes frames on to MayEditTextFrame or MayEditGraphicFrame, so
 * overriding those two changes its result.
 */
#include "ix/core/IxLimitEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxEventHostRoutines.h"
#include "ix/core/IxLimitEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"

// Registration runs before the derived constructor's body, so a virtual call arriving in between
// would reach the base answers, not the overrides.
IxLimitEventReceiver::IxLimitEventReceiver() {
    if (IxLimitEventManager *manager = IxLimitEventManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

IxLimitEventReceiver::~IxLimitEventReceiver() {
    if (IxLimitEventManager *manager = IxLimitEventManager::Get())
        manager->Unregister(this);
}

int32_t IxLimitEventReceiver::MayEditItem(const IxUIDRef &, const IxUIDRef &) {
    return 1;
}

int32_t IxLimitEventReceiver::MayEditItems(int32_t actionId, const IxUIDRefList &objects) {
    const IxEventHostRoutines &host = IxEventHostRoutinesSlot.Get();
    IxUIDRefList flat;
    if (!host.expandGroups || host.expandGroups(objects, flat) != 0) {
        // Without the host's group expansion the objects are taken as they are.
        flat.SetSize(0);
        // The reset before this loop drops whatever a failed expansion had already added, so no
        // object is listed twice. If an Add fails, the edit is refused rather than judged on an
        // incomplete list.
        for (int32_t i = 0; i < objects.GetCount(); ++i)
            if (flat.Add(*objects.GetAt(i)) != 0)
                return 0;
    }
    int32_t result = 1;
    // With answers 1, 0 for the first two of three frames, the third is not asked and 0 is
    // returned.
    for (int32_t i = 0; i < flat.GetCount() && result != 0; ++i) {
        const IxUIDRef &object = *flat.GetAt(i);
        // The content kind is tested first, so an object with both a content kind and a frame
        // state counts as text. A missing host routine counts as a no; with both missing, the
        // result stays 1.
        if (host.getFrameContentKind && host.getFrameContentKind(object) != 0)
            result = MayEditTextFrame(actionId, object);
        else if (host.getFrameState && host.getFrameState(object) != 0)
            result = MayEditGraphicFrame(actionId, object);
    }
    return result;
}

int32_t IxLimitEventReceiver::MayEditTextFrame(int32_t, const IxUIDRef &) {
    return 1;
}
int32_t IxLimitEventReceiver::MayEditGraphicFrame(int32_t, const IxUIDRef &) {
    return 1;
}
int32_t IxLimitEventReceiver::MayModifyImage(const IxUIDRef &, const IxUIDRef &) {
    return 1;
}

int32_t IxLimitEventReceiver::GetImageScaleLimits(int32_t, const IxUIDRef &, double &minimum, double &maximum,
                                                  int32_t &equalScaling) {
    minimum = 0.0;
    maximum = 0.0;
    equalScaling = 0;
    return 0;
}

int32_t IxLimitEventReceiver::IsLimitTextOn() {
    return 0;
}
int32_t IxLimitEventReceiver::IsLimitLanguageOn() {
    return 0;
}
int32_t IxLimitEventReceiver::IsUserRestricted(const IxUIDRef &) {
    return 0;
}
int32_t IxLimitEventReceiver::HasFreeEditRight(const IxUIDRef &) {
    return 0;
}
int32_t IxLimitEventReceiver::IsDatabaseDocument(const IxUIDRef &) {
    return 0;
}
int32_t IxLimitEventReceiver::IsLimitActive(const IxUIDRef &) {
    return 0;
}
int32_t IxLimitEventReceiver::Reserved13(const IxUIDRef &) {
    return 0;
}
int32_t IxLimitEventReceiver::HasLimitDefinition(const IxUIDRef &, const IxUIDRef &) {
    return 0;
}
int32_t IxLimitEventReceiver::GetForbiddenFaceMask() {
    return 0;
}
int32_t IxLimitEventReceiver::Reserved16(const IxUIDRef &) {
    return 0;
}
int32_t IxLimitEventReceiver::IsParagraphStyleAllowed(const IxUIDRef &, const IxUIDRef &, const ZTWString &) {
    return 0;
}
int32_t IxLimitEventReceiver::IsCharacterStyleAllowed(const IxUIDRef &, const IxUIDRef &, const ZTWString &,
                                                      const ZTWString &) {
    return 0;
}
int32_t IxLimitEventReceiver::GetDefaultParagraphStyle(const IxUIDRef &, const IxUIDRef &, ZTWString &name) {
    name = ZTWString();
    return 0;
}
