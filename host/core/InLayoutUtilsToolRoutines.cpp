/*
 * Fills the table of tool functions with InLayoutUtils methods, so the framework can call them
 * through pointers.
 */
#include "host/core/InLayoutUtilsToolRoutines.h"

#include "host/core/InLayoutUtils.h"

IxLayoutUtilsHost InLayoutUtilsToolRoutines() {
    IxLayoutUtilsHost host;
    host.getActiveToolKinds = &InLayoutUtils::GetActiveToolKinds;
    host.switchTool = &InLayoutUtils::SwitchTool;
    host.switchToolUnless = &InLayoutUtils::SwitchToolUnless;
    return host;
}
