// Tests of the host's current context that the text-limit action component and the idle delivery
// of posted messages consult.
#pragma once

#include <cstdint>

class IxPaletteConfig;
class IxPaletteSetConfig;
class IxWindow;
class ZTWString;
class ZTKeyArr;

class InPaletteUtils {
public:
    // 1 when the application's current context is a window of a type other than 2 whose view is
    // not a layout view (0x13D); 0 otherwise, also when any step is missing.
    static int32_t TestActiveContext();
    // 1 when the application has a current object carrying interface 0x638, else 0.
    static int32_t TestFrontObject();
    // Copies the file of that name beside the plug-in's module file into the host's workspace
    // folder ("Presets", then "InDesign Workspaces", below its installation folder). 0 when there
    // is no such file; 0x70015 when either folder is not known; else the copy's result (body in
    // host/core/InPaletteUtilsWorkspace.cpp).
    [[nodiscard]] static int32_t InstallWorkspace(const ZTWString &name);
};
