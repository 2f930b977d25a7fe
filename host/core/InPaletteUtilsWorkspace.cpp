// Workspace files the plug-in ships beside its module file, installed into the host's presets.
#include <climits>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InPaletteUtils.h"
#include "host/core/IxFileUtilsImpl.h"

int32_t InPaletteUtils::InstallWorkspace(const ZTWString &name) {
    ZTWPath target(3), source(3);
    (void)IxFileUtilsImpl::GetAppFolder(target);
    ZTDiscard(IxFileUtilsImpl::GetPluginFolder(source), "an unknown folder is an empty path, checked below");
    // An unknown folder would leave a relative path that names the current folder.
    if (target.GetPartCount() == 0 || source.GetPartCount() == 0)
        return ZTErr::FILE_DIRNOTF;
    target.InsertPart(ZTWString(u"Presets"), INT_MAX);
    target.InsertPart(ZTWString(u"InDesign Workspaces"), INT_MAX);
    target.InsertPart(name, INT_MAX);
    source.InsertPart(name, INT_MAX);
    if (!source.Exists())
        return 0;
    return source.Copy(target, 1, 0);
}
