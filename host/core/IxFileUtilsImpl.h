// The plug-in's own location, the host application's folder, and the host's folder chooser and
// file open and save dialogs, in terms of the base library's path value.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"

class IxFileUtilsImpl {
public:
    // The plug-in's own file (path type 3); 0.
    static int32_t GetPluginFilePath(ZTWPath &path);
    static ZTWPath GetPluginPath();
    // The folder that holds the plug-in; 0.
    static int32_t GetPluginFolder(ZTWPath &path);
    // The host's installation folder, empty when the host reports none; 0.
    static int32_t GetAppFolder(ZTWPath &path);
    // 0x70001 when the user cancelled, 0x70016 for an empty choice; else the result of setting
    // the path from the choice.
    static int32_t SelectFolder(ZTWPath &path);
    // flags bit 0: several files may be chosen; bit 1: the second kind of open dialog. 0x70001
    // unless exactly one file was chosen.
    static int32_t ChooseFileToOpen(ZTWPath &path, int32_t flags);
    static int32_t ChooseFileToSave(ZTWPath &path, const ZTWString *name, const ZTWString *title = nullptr);
};
