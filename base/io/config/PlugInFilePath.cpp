/*
 * Determines the plug-in's file by asking the provider in the slot, or the platform layer when the
 * slot is empty, and parses the answer into a path.
 */
#include "base/io/config/PlugInFilePath.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/ModulePath.h"

#include <string>

namespace {

int32_t OwnModuleFile(ZTWString &file) {
    std::u16string text;
    if (!psys::GetOwnModuleFile(text))
        return ZTErr::FILE_NOTFOUND;
    file.AssignCount(text.c_str(), static_cast<int32_t>(text.size()));
    return 0;
}

} // namespace

// Constant initialisation makes the slot ready before any dynamic initialiser runs, so start-up
// code can use it early.
constinit ZTHookSlot<ZTPlugInFileProvider> PlugInFileProviderSlot("PlugInFileProviderSlot");

int32_t GetPlugInFilePath(ZTWPath &path) {
    path.Clear();
    ZTWString file;
    const ZTPlugInFileProvider provider = PlugInFileProviderSlot.Get();
    const int32_t err = provider ? provider(file) : OwnModuleFile(file);
    if (err)
        return err;
    if (file.IsEmpty())
        return ZTErr::FILE_NOTFOUND;
    return path.SetPath(file, ZTWPath::PLATFORM_PATH_TYPE);
}
