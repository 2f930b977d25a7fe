/*
 * Keeps a receiver registered for its lifetime and supplies a default for each document event.
 * Notifications do nothing, the questions about saving, closing, reverting and output answer 1,
 * and the two ownership queries answer 0, so a derived class overrides only what it needs.
 */
#include "ix/core/IxDocEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxDocEventManager.h"

// The priority is set before registering because the manager orders its list by it. Overrides of
// the derived class are not in effect yet, so an event arriving now would meet the defaults below.
IxDocEventReceiver::IxDocEventReceiver(int32_t priority) : m_priority(priority) {
    if (IxDocEventManager *manager = IxDocEventManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

// The derived part is already gone here; until the receiver is delisted, an event would again
// reach only the defaults.
IxDocEventReceiver::~IxDocEventReceiver() {
    if (IxDocEventManager *manager = IxDocEventManager::Get())
        manager->Unregister(this);
}

void IxDocEventReceiver::OnNewDoc(const IxUIDRef &) {}
void IxDocEventReceiver::OnOpenDoc(const IxUIDRef &) {}
// 1 lets the save go ahead; an override answers 0 to refuse.
int32_t IxDocEventReceiver::MaySaveDoc(const IxUIDRef &) {
    return 1;
}
void IxDocEventReceiver::OnBeforeSaveDoc(const IxUIDRef &) {}
void IxDocEventReceiver::OnSaveDoc(const IxUIDRef &) {}
int32_t IxDocEventReceiver::MaySaveDocAs(const IxUIDRef &) {
    return 1;
}
// A question separate from MaySaveDocAs: overriding one leaves the other at 1.
int32_t IxDocEventReceiver::ConfirmSaveDocAs(const IxUIDRef &) {
    return 1;
}
void IxDocEventReceiver::OnBeforeSaveDocAs(const IxUIDRef &) {}
void IxDocEventReceiver::OnSaveDocAs(const IxUIDRef &) {}
int32_t IxDocEventReceiver::MayCloseDoc(const IxUIDRef &) {
    return 1;
}
void IxDocEventReceiver::OnBeforeCloseDoc(const IxUIDRef &) {}
void IxDocEventReceiver::OnCloseDoc(const IxUIDRef &) {}
int32_t IxDocEventReceiver::MaySaveDocCopy(const IxUIDRef &) {
    return 1;
}
int32_t IxDocEventReceiver::MayRevertDoc(const IxUIDRef &) {
    return 1;
}
int32_t IxDocEventReceiver::MayOutputDoc(const IxUIDRef &) {
    return 1;
}
// Leaves the text as the caller passed it.
void IxDocEventReceiver::OnBeforeOutputDoc(const IxUIDRef &, ZTWString &) {}
void IxDocEventReceiver::Reserved17(const IxUIDRef &, int32_t) {}
void IxDocEventReceiver::OnAfterOutputDoc(const IxUIDRef &) {}
void IxDocEventReceiver::Reserved19(const IxUIDRef &, int32_t) {}
// Answers 0 by default, unlike slots 21 to 24, which answer 1.
int32_t IxDocEventReceiver::Reserved20(const IxUIDRef &, int32_t, int32_t) {
    return 0;
}
int32_t IxDocEventReceiver::Reserved21(const IxUIDRef &, int32_t) {
    return 1;
}
int32_t IxDocEventReceiver::Reserved22(const IxUIDRef &, int32_t) {
    return 1;
}
int32_t IxDocEventReceiver::Reserved23(const IxUIDRef &, int32_t) {
    return 1;
}
int32_t IxDocEventReceiver::Reserved24(const IxUIDRef &, int32_t) {
    return 1;
}
// 0 means the receiver does not claim the document; a module that does must override this.
int32_t IxDocEventReceiver::IsOwnDoc(const IxUIDRef &) {
    return 0;
}
int32_t IxDocEventReceiver::IsOwnDocOnClose(const IxUIDRef &) {
    return 0;
}
