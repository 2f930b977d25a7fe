// What the framework's small utilities ask of the host: the modifier keys and the plug-in's
// global command sequence. The host library fills the slot; without it no key is down and no
// sequence can be opened.
#pragma once

#include <cstdint>

class IxUIDRef;
class ZTWString;

struct IxUtilsHost {
    int32_t (*isShiftKeyPressed)() = nullptr;
    int32_t (*isControlKeyPressed)() = nullptr;
    int32_t (*isOptionKeyPressed)() = nullptr;
    int16_t (*getModifierKeys)() = nullptr;
    int32_t (*beginSequence)(const ZTWString &name) = nullptr;
    int32_t (*finishSequence)(int32_t flag) = nullptr;
    int32_t (*isSequenceOpen)() = nullptr;
    void (*documentChanged)(const IxUIDRef &document) = nullptr;
    // The document marked modified, then refreshed as documentChanged does.
    void (*notifyDocumentChanged)(const IxUIDRef &document) = nullptr;
    // The document's undo history dropped (after the open command or sequence, when one is open).
    int32_t (*clearUndoHistory)(const IxUIDRef &document) = nullptr;
    // 1 when the host's plug-in manager reports the plug-in id loaded.
    int32_t (*isHostPlugInLoaded)(uint32_t plugInId) = nullptr;
    // The batch print's steps: 1 while the host's active context is no layout (a dialog, say).
    int32_t (*isNonLayoutContext)() = nullptr;
};
