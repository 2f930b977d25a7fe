#include "base/io/config/PlugInFilePath.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "platform/sys/ModulePath.h"

#include <string>

namespace {

ZTPlugInFileProvider g_provider = nullptr;

int32_t OwnModuleFile(ZTWString &file) {
    std::u16string text;
    if (!psys::GetOwnModuleFile(text))
        return ZTErr::FILE_NOTFOUND;
    file.AssignCount(text.c_str(), static_cast<int32_t>(text.size()));
    return 0;
}

} // namespace

void SetPlugInFileProvider(ZTPlugInFileProvider provider) {
    g_provider = provider;
}

int32_t GetPlugInFilePath(ZTWPath &path) {
    path.Clear();
    ZTWString file;
    const int32_t err = g_provider ? g_provider(file) : OwnModuleFile(file);
    if (err)
        return err;
    if (file.IsEmpty())
        return ZTErr::FILE_NOTFOUND;
    return path.SetPath(file, ZTWPath::PLATFORM_PATH_TYPE);
}
