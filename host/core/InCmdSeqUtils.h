// The plug-in's open abortable command sequence as the framework's utilities reach it: end it,
// abort it, or tell it that a document changed (refreshed at once when no sequence is open, after
// the outermost one otherwise).
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

class InCmdSeqUtils {
public:
    static void EndSequence();
    static void AbortSequence();
    static void DocumentChanged(const IxUIDRef &document);
    // DocumentChanged after marking the document modified.
    static void NotifyDocumentChanged(const IxUIDRef &document);
    // The document's undo history dropped by the session's command processor.
    [[nodiscard]] static int32_t ClearUndoHistory(const IxUIDRef &document);

    // The framework's sequence entries: open, begin by name, and end (flag set) or abort.
    static int32_t IsSequenceOpen();
    [[nodiscard]] static int32_t BeginSequence(const ZTWString &name);
    static int32_t FinishSequence(int32_t flag);
};
