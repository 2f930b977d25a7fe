#include "modules/debug/ModDebugReceivers.h"

#include "app/core/MessageIds.h"
#include "app/core/ModDebugPtr.h"
#include "ix/core/IxAlert.h"
#include "modules/debug/ModDebug.h"

namespace mod_debug_receivers {

ModDebug *RunningDebug() {
    ModDebugPtr handle;
    return dynamic_cast<ModDebug *>(handle.Get());
}

} // namespace mod_debug_receivers

using mod_debug_receivers::RunningDebug;

int32_t DebugSwitchValue(int32_t id) {
    ModDebug *debug = RunningDebug();
    return debug ? debug->GetSwitches().Get(id) : 1;
}

int32_t ModDebugLayoutEventReceiver::CanEditTextRange(const IxUIDRef &, const IxUIDRef &, const IxUIDRef &, int32_t,
                                                      int32_t) {
    return DebugSwitchValue(DebugUiSwitches::kMayModifyText);
}

int32_t ModDebugLayoutEventReceiver::CanInsertText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t,
                                                   const ZTWString &, int32_t, int32_t, const ZTKeyArr &) {
    return DebugSwitchValue(DebugUiSwitches::kMayModifyTextContent);
}

int32_t ModDebugLayoutEventReceiver::CanCreateItems(const IxUIDRef &) {
    return DebugSwitchValue(DebugUiSwitches::kMayPutIntoDocument);
}

int32_t ModDebugLayoutEventReceiver::CanSelectFrames(const IxUIDRef &, const IxUIDRefList &, const IxUIDRefList &) {
    return DebugSwitchValue(DebugUiSwitches::kMaySelect);
}

int32_t ModDebugLayoutEventReceiver::CanPasteIntoItem(const IxUIDRef &, const IxUIDRef &) {
    return DebugSwitchValue(DebugUiSwitches::kMayPaste);
}

int32_t ModDebugLayoutEventReceiver::MayDeleteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t,
                                                   int32_t) {
    return DebugSwitchValue(DebugUiSwitches::kMayDeleteText);
}

int32_t ModDebugLayoutEventReceiver::MayJoinItems(const IxUIDRef &, const IxUIDRefList &) {
    return DebugSwitchValue(DebugUiSwitches::kMayLinkBoxes);
}

int32_t ModDebugLayoutEventReceiver::CanChangeItemContent(const IxUIDRef &, const IxUIDRef &) {
    return DebugSwitchValue(DebugUiSwitches::kMayModifyImage);
}

int32_t ModDebugLayoutEventReceiver::CanChangeItemsOfKind(const IxUIDRef &, const IxUIDRefList &, int32_t) {
    return DebugSwitchValue(DebugUiSwitches::kMayConvertContent);
}

int32_t ModDebugLayoutEventReceiver::MayPasteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t) {
    return DebugSwitchValue(DebugUiSwitches::kMayPasteText);
}

int32_t ModDebugLayoutEventReceiver::MayPlaceImage(const IxUIDRef &, const IxUIDRef &) {
    return DebugSwitchValue(DebugUiSwitches::kMayPlaceImage);
}

int32_t ModDebugLayoutEventReceiver::MayImportImageIntoDoc(const IxUIDRef &) {
    return DebugSwitchValue(DebugUiSwitches::kMayImportImageIntoDoc);
}

int32_t ModDebugDocEventReceiver::MaySaveDoc(const IxUIDRef &) {
    return DebugSwitchValue(DebugUiSwitches::kMaySave);
}

int32_t ModDebugDocEventReceiver::ConfirmSaveDocAs(const IxUIDRef &) {
    return DebugSwitchValue(DebugUiSwitches::kMaySaveAs);
}

int32_t ModDebugMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)reader;
    ModDebug *debug = RunningDebug();
    if (!debug)
        return 0;
    int32_t rc = 0;
    switch (id) {
    case MessageIds::kDebugOpenNext:
        rc = debug->OpenNextDocument();
        break;
    case MessageIds::kDebugUpdateFront:
        rc = debug->UpdateFrontDocument();
        break;
    case MessageIds::kDebugCloseFront:
        rc = debug->CloseFrontDocument();
        break;
    case MessageIds::kDbDocumentOpened:
    case MessageIds::kDbDocumentAfterSave:
        rc = debug->OnDocumentReported(id);
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
