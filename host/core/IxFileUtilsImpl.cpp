#include "host/core/IxFileUtilsImpl.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InTextUtils.h"
#include "host/core/IxPluginImpl.h"
#include "ix/core/IxPlugin.h"
#include "host/core/CSFolderChooser.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/sys/FileSystem.h"

#include <string>
#include <vector>

namespace ix_file_utils_impl {

// The host file of a path: its Windows text mapped to the local file system.
IDFile ToHostFile(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        local.clear();
    return IDFile(local);
}

// Sets the path (type 3) from a host file; the result of setting it.
int32_t SetFromHostFile(ZTWPath &path, const IDFile &file) {
    std::u16string text;
    if (!psys::MapToWindowsPath(file.GetPath(), text))
        return path.SetPath(ZTWStringFromUTF8(ZTString(file.GetPath().c_str())), 3);
    return path.SetPath(ZTWString(text.c_str(), static_cast<int32_t>(text.size())), 3);
}

} // namespace ix_file_utils_impl

namespace fu = ix_file_utils_impl;

int32_t IxFileUtilsImpl::GetPluginFilePath(ZTWPath &path) {
    path.Clear();
    IxPlugin *plugin = IxPlugin::Get();
    if (IxPluginImpl *impl = plugin ? plugin->GetImpl() : nullptr)
        impl->GetPluginPath(path);
    return 0;
}

ZTWPath IxFileUtilsImpl::GetPluginPath() {
    ZTWPath path(3);
    ZTDiscard(GetPluginFilePath(path), "it cannot fail; without a plug-in the path is empty");
    return path;
}

int32_t IxFileUtilsImpl::GetPluginFolder(ZTWPath &path) {
    ZTDiscard(GetPluginFilePath(path), "it cannot fail; without a plug-in the path is empty");
    if (path.GetPartCount() > 0)
        path.RemoveParts(path.GetPartCount() - 1, 1);
    return 0;
}

int32_t IxFileUtilsImpl::GetAppFolder(ZTWPath &path) {
    path.Clear();
    IDFile folder;
    if (FileUtils::GetAppInstallationFolder(folder) && !folder.IsEmpty())
        ZTDiscard(fu::SetFromHostFile(path, folder),
                  "callers check the path; a folder not converted gives no usable path");
    return 0;
}

int32_t IxFileUtilsImpl::SelectFolder(ZTWPath &path) {
    int32_t result = ZTErr::FILE_INVALID;
    CSFolderChooser chooser;
    chooser.SetFile(fu::ToHostFile(path));
    chooser.Choose();
    if (!chooser.IsChosen())
        return ZTErr::CMDCANC;
    const IDFile chosen = chooser.GetFile();
    if (!chosen.IsEmpty())
        result = fu::SetFromHostFile(path, chosen);
    return result;
}

int32_t IxFileUtilsImpl::ChooseFileToOpen(ZTWPath &path, int32_t flags) {
    const ClassID dialogClass = (flags & 2) ? 0xE1B : 0xE11;
    InterfacePtr<IOpenFileDialog> dialog(
        static_cast<IOpenFileDialog *>(::CreateObject(dialogClass, IOpenFileDialog::kDefaultIID)));
    if (!dialog)
        return 0;
    if (flags & 1)
        dialog->AllowMultipleSelection();
    const IDFile start = fu::ToHostFile(path);
    std::vector<IDFile> chosen;
    if (!dialog->DoDialog(&start, chosen) || chosen.size() != 1)
        return ZTErr::CMDCANC;
    return chosen.front().IsEmpty() ? 0 : fu::SetFromHostFile(path, chosen.front());
}

int32_t IxFileUtilsImpl::ChooseFileToSave(ZTWPath &path, const ZTWString *name, const ZTWString *title) {
    InterfacePtr<ISaveFileDialog> dialog(
        static_cast<ISaveFileDialog *>(::CreateObject(0xE12, ISaveFileDialog::kDefaultIID)));
    if (!dialog)
        return 0;
    if (title && !title->IsEmpty())
        dialog->SetTitle(InTextUtils::ToPMString(*title));
    const IDFile start = fu::ToHostFile(path);
    const PMString proposed = name ? InTextUtils::ToPMString(*name) : PMString();
    if (!dialog->DoDialog(&start, name ? &proposed : nullptr, 0, 1, 1))
        return ZTErr::CMDCANC;
    return fu::SetFromHostFile(path, dialog->GetChosenFile());
}
