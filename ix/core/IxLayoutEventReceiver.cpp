#include "ix/core/IxLayoutEventReceiver.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxLayoutEventManager.h"

IxLayoutEventReceiver::IxLayoutEventReceiver() {
    if (IxLayoutEventManager *manager = IxLayoutEventManager::Get())
        ZTDiscard(manager->Register(this), "a constructor cannot fail; an unregistered receiver is simply not called");
}

IxLayoutEventReceiver::~IxLayoutEventReceiver() {
    if (IxLayoutEventManager *manager = IxLayoutEventManager::Get())
        manager->Unregister(this);
}

int32_t IxLayoutEventReceiver::IsPlainDocument(const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::MayQuit() {
    return 1;
}
int32_t IxLayoutEventReceiver::CanRunDocumentCommand(const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanModifyDocument(const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanEditTextRange(const IxUIDRef &, const IxUIDRef &, const IxUIDRef &, int32_t,
                                                int32_t) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanModifyItems(const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanInsertText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t,
                                             const ZTWString &, int32_t, int32_t, const ZTKeyArr &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanCreateItems(const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanSelectFrames(const IxUIDRef &, const IxUIDRefList &, const IxUIDRefList &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanPasteIntoItem(const IxUIDRef &, const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanArrangeItems(const IxUIDRef &, const IxUIDRefList &, int32_t) {
    return 1;
}
int32_t IxLayoutEventReceiver::ApproveItems(const IxUIDRef &, const IxUIDRefList &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanChangeItemsOfKind(const IxUIDRef &, const IxUIDRefList &, int32_t) {
    return 1;
}
int32_t IxLayoutEventReceiver::MayDeleteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t,
                                             int32_t) {
    return 1;
}
int32_t IxLayoutEventReceiver::MayJoinItems(const IxUIDRef &, const IxUIDRefList &) {
    return 1;
}
int32_t IxLayoutEventReceiver::MayApplyAttributes(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t,
                                                  int32_t) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanSelectContent(const IxUIDRef &, const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanChangeItem(const IxUIDRef &, const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanSelectObject(const IxUIDRef &, const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanChangeItemContent(const IxUIDRef &, const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanChangeTextAt(const IxUIDRef &, const IxUIDRef &, int32_t, int32_t, int32_t, int32_t) {
    return 1;
}
int32_t IxLayoutEventReceiver::AdjustInsertPosition(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &,
                                                    int32_t value, int32_t, int32_t, int32_t, int32_t &out) {
    out = value;
    return 1;
}
int32_t IxLayoutEventReceiver::GetImageStatus(const IxUIDRef &, const IxUIDRef &) {
    return 0;
}
int32_t IxLayoutEventReceiver::ResolveImageSlug(const IxBldSlug &, ZTWString &, ZTWString &) {
    return 0;
}
int32_t IxLayoutEventReceiver::CanPasteIntoItemNow(const IxUIDRef &, const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::CanArrangeItemsNow(const IxUIDRef &, const IxUIDRefList &, int32_t) {
    return 1;
}

void IxLayoutEventReceiver::Reserved27(const IxUIDRef &, int32_t) {}
void IxLayoutEventReceiver::OnPagesChanged(const IxUIDRef &, int32_t, int32_t) {}
void IxLayoutEventReceiver::OnPutText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t, int32_t) {}
void IxLayoutEventReceiver::OnPutIntoDoc(const IxUIDRef &, const IxUIDRefList &) {}
void IxLayoutEventReceiver::OnDeleteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t, int32_t) {}
void IxLayoutEventReceiver::OnDeleteFromDoc(const IxUIDRef &, const IxUIDRefList &) {}
void IxLayoutEventReceiver::OnBoxCopyIntoContainer(const IxUIDRef &doc, const IxUIDRef &, const IxUIDRefList &items,
                                                   const IxUIDRefList &) {
    OnPutIntoDoc(doc, items);
}
void IxLayoutEventReceiver::OnBoxCopy(const IxUIDRefList &, const IxUIDRef &, const IxUIDRefList &, int32_t) {}
void IxLayoutEventReceiver::OnTextPasted(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t, int32_t) {}
void IxLayoutEventReceiver::OnItemsJoined(const IxUIDRef &, const IxUIDRefList &) {}
void IxLayoutEventReceiver::OnDeleteImageItems(const IxUIDRef &, const IxUIDRefList &) {}
void IxLayoutEventReceiver::ReloadImage(const IxUIDRef &, const IxUIDRef &, int32_t *) {}
void IxLayoutEventReceiver::Reserved39(const IxUIDRef &, int32_t) {}
void IxLayoutEventReceiver::OnImagePlaced(const IxUIDRef &, const IxUIDRef &, const IxUIDRef &, const ZTWString &) {}

int32_t IxLayoutEventReceiver::MayPasteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t) {
    return 1;
}
int32_t IxLayoutEventReceiver::MayPlaceImage(const IxUIDRef &, const IxUIDRef &) {
    return 1;
}
int32_t IxLayoutEventReceiver::MayImportImageIntoDoc(const IxUIDRef &) {
    return 1;
}
