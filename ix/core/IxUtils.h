// Process-wide utility operations of the framework.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/core/IxUtilsHost.h"

extern ZTHookSlot<IxUtilsHost> IxUtilsHostSlot;

class IxUtils {
public:
    // Asks the host application to quit through the plug-in's implementation; the host's quit
    // receivers may refuse. 1 when the application will quit, 0 when refused or without a
    // plug-in implementation.
    [[nodiscard]] static int32_t QuitApplication();
    // The same quit, after which the application ends with a failure status: the unattended
    // work it was started for could not start.
    [[nodiscard]] static int32_t QuitApplicationFailed();

    // The modifier keys held down (IxUtilsKeys.cpp): 1 or 0 each; together 16 shift, 32 control,
    // 64 option/alt, added. None without the host.
    static int32_t IsShiftKeyPressed();
    static int32_t IsControlKeyPressed();
    static int32_t IsOptionKeyPressed();
    static int16_t GetModifierKeys();
    // Set while a batch-document run's dialog loop is active; the document-open and print hooks
    // skip their per-document work meanwhile.
    // 1 while the host's active context is not a layout context, so that a step that needs
    // the front layout waits; 0 without the host.
    static int32_t IsNonLayoutContext();
    static int32_t IsBatchRun();
    static void SetBatchRun(int32_t on);

    // 1 when the host has loaded the plug-in of that id (its plug-in manager), else 0; 0 also
    // without the host.
    static int32_t IsHostPlugInLoaded(uint32_t plugInId);

    // The framework always runs inside the host application.
    static int32_t IsHostAvailable() { return 1; }

    // Kept for the modules that still call it: does nothing.
    [[nodiscard]] static int32_t ReservedA() { return 0; }
};
