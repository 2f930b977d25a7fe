#include "modules/debug/ModDebugReceivers.h"

#include "app/core/MessageIds.h"
#include "ix/core/IxAlert.h"
#include "modules/debug/ModDebug.h"

int32_t DebugSwitchValue(ModDebug &debug, int32_t id) {
    return debug.GetSwitches().Get(id);
}

int32_t ModDebugLayoutEventReceiver::CanEditTextRange(const IxUIDRef &, const IxUIDRef &, const IxUIDRef &, int32_t,
                                                      int32_t) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayModifyText);
}

int32_t ModDebugLayoutEventReceiver::CanInsertText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t,
                                                   const ZTWString &, int32_t, int32_t, const ZTKeyArr &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayModifyTextContent);
}

int32_t ModDebugLayoutEventReceiver::CanCreateItems(const IxUIDRef &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayPutIntoDocument);
}

int32_t ModDebugLayoutEventReceiver::CanSelectFrames(const IxUIDRef &, const IxUIDRefList &, const IxUIDRefList &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMaySelect);
}

int32_t ModDebugLayoutEventReceiver::CanPasteIntoItem(const IxUIDRef &, const IxUIDRef &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayPaste);
}

int32_t ModDebugLayoutEventReceiver::MayDeleteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t,
                                                   int32_t) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayDeleteText);
}

int32_t ModDebugLayoutEventReceiver::MayJoinItems(const IxUIDRef &, const IxUIDRefList &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayLinkBoxes);
}

int32_t ModDebugLayoutEventReceiver::CanChangeItemContent(const IxUIDRef &, const IxUIDRef &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayModifyImage);
}

int32_t ModDebugLayoutEventReceiver::CanChangeItemsOfKind(const IxUIDRef &, const IxUIDRefList &, int32_t) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayConvertContent);
}

int32_t ModDebugLayoutEventReceiver::MayPasteText(const IxUIDRef &, const IxUIDRefList &, const IxUIDRef &, int32_t) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayPasteText);
}

int32_t ModDebugLayoutEventReceiver::MayPlaceImage(const IxUIDRef &, const IxUIDRef &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayPlaceImage);
}

int32_t ModDebugLayoutEventReceiver::MayImportImageIntoDoc(const IxUIDRef &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMayImportImageIntoDoc);
}

int32_t ModDebugDocEventReceiver::MaySaveDoc(const IxUIDRef &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMaySave);
}

int32_t ModDebugDocEventReceiver::ConfirmSaveDocAs(const IxUIDRef &) {
    return DebugSwitchValue(m_module, DebugUiSwitches::kMaySaveAs);
}

int32_t ModDebugMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    (void)reader;
    int32_t rc = 0;
    switch (id) {
    case MessageIds::kDebugOpenNext:
        rc = m_module.OpenNextDocument();
        break;
    case MessageIds::kDebugUpdateFront:
        rc = m_module.UpdateFrontDocument();
        break;
    case MessageIds::kDebugCloseFront:
        rc = m_module.CloseFrontDocument();
        break;
    case MessageIds::kDbDocumentOpened:
    case MessageIds::kDbDocumentAfterSave:
        rc = m_module.OnDocumentReported(id);
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}
