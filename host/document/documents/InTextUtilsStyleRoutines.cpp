#include "host/document/documents/InTextUtilsStyleRoutines.h"

#include "host/core/InTextUtils.h"

IxTextUtilsHost InTextUtilsStyleRoutines() {
    IxTextUtilsHost host;
    host.getStyleNamesAt = &InTextUtils::GetStyleNamesAt;
    host.getTextSelection = &InTextUtils::GetTextSelection;
    host.getSelectedRange = &InTextUtils::GetSelectedRange;
    return host;
}
