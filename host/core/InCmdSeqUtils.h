// The plug-in's open abortable command sequence as the framework's utilities reach it: end it,
// abort it, or tell it that a document changed (refreshed at once when no sequence is open, after
// the outermost one otherwise).
#pragma once

#include "ix/objects/IxUIDRef.h"

class InCmdSeqUtils {
public:
    static void EndSequence();
    static void AbortSequence();
    static void DocumentChanged(const IxUIDRef &document);
};
