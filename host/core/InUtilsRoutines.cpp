#include "host/core/InUtilsRoutines.h"

#include "host/core/InAppUtils.h"
#include "host/core/InCmdSeqUtils.h"
#include "host/core/InKeyUtils.h"

IxUtilsHost InUtilsRoutines() {
    IxUtilsHost host;
    host.isShiftKeyPressed = &InKeyUtils::IsShiftKeyPressed;
    host.isControlKeyPressed = &InKeyUtils::IsControlKeyPressed;
    host.isOptionKeyPressed = &InKeyUtils::IsOptionKeyPressed;
    host.getModifierKeys = &InKeyUtils::GetModifierKeys;
    host.beginSequence = &InCmdSeqUtils::BeginSequence;
    host.finishSequence = &InCmdSeqUtils::FinishSequence;
    host.isSequenceOpen = &InCmdSeqUtils::IsSequenceOpen;
    host.documentChanged = &InCmdSeqUtils::DocumentChanged;
    host.notifyDocumentChanged = &InCmdSeqUtils::NotifyDocumentChanged;
    host.clearUndoHistory = &InCmdSeqUtils::ClearUndoHistory;
    host.isHostPlugInLoaded = &InAppUtils::IsHostPluginPresent;
    return host;
}
