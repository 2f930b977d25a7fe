/*
 * Imports a print preset file through a host command, then drops the removable presets that the
 * session's list held before. The list is read first, the command runs second, and the removal
 * comes last and only on result 0. Between these steps presets are kept as references, not as
 * indexes, because an import can change positions in the list. The name of the last PostScript
 * preset is passed on from InDocUtils.
 */
#include "host/document/documents/output/InPrintUtils.h"

#include <string>
#include <vector>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/InCmdRunner.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/core/IxTexts.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/FileUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/sys/FileSystem.h"

namespace in_print_utils {

// The host file of a path's full text, mapped to the local file system (not translatable).
IDFile HostFile(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    // A path that cannot be mapped gives a default-constructed IDFile, not an error code.
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return IDFile();
    const ZTWString wide = ZTWStringFromUTF8(ZTString(local.c_str()));
    IDFile file;
    (void)FileUtils::PMStringToSysFile(
        &file,
        PMString(std::u16string_view(wide.GetText(), static_cast<size_t>(wide.GetLength())), PMString::kNoTranslate));
    return file;
}

// The presets the list may remove, from the last to the first.
std::vector<UIDRef> RemovablePresets(IPrintPresetRoster *list) {
    std::vector<UIDRef> presets;
    // A null list starts the index at -1, so the loop does not run and the result is empty.
    for (int32_t i = list ? list->GetNumPresets() - 1 : -1; i >= 0; --i)
        if (list->IsPresetRemovable(i))
            presets.push_back(list->GetNthPresetRef(i));
    return presets;
}

void RemovePresets(IPrintPresetRoster *list, const std::vector<UIDRef> &presets) {
    for (const UIDRef &preset : presets) {
        // Looked up again by reference for each preset, since the import and each removal can
        // shift the indexes. A preset the import has already replaced is not found and is passed
        // over.
        for (int32_t i = list->GetNumPresets() - 1; i >= 0; --i) {
            if (list->GetNthPresetRef(i) == preset) {
                ZTDiscard(list->RemovePreset(i), "a preset not removed stays in the list");
                break;
            }
        }
    }
}

} // namespace in_print_utils

int32_t InPrintUtils::ImportPrintPresets(const ZTWPath &path) {
    using namespace in_print_utils;
    if (!path.Exists()) {
        if (SubErrHand *handler = SubErrHand::GetInstance()) {
            ZTString detail;
            ZTDiscard(handler->GetMessage(IxErr::POSTSCRIPT_PRESET_IMPORT, detail, nullptr),
                      "a code without a message leaves the detail empty");
            handler->SetErrorText(detail, ZTErr::FILE_NOTFOUND);
        }
        return ZTErr::FILE_NOTFOUND;
    }
    const IDFile file = HostFile(path);
    InterfacePtr<IPrintPresetRoster> list(GetExecutionContextSession(), IPrintPresetRoster::kDefaultIID);
    // Remembered now, removed only after the import: a failed import must not cost the user's
    // presets. A preset of the file with a taken name replaces the earlier one itself.
    const std::vector<UIDRef> earlier = RemovablePresets(list.get());

    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_13D08));
    // The file and the preferences id travel on the command's own data interface, so they must be
    // set before Process runs it.
    if (InterfacePtr<IPresetImportCmdData> data{command.get(), IPresetImportCmdData::kDefaultIID}) {
        data->SetPrefsIID(static_cast<int32_t>(hostid::kInterface_BD01));
        data->SetSysFile(file);
    }
    const int32_t result = InCmdRunner::Process(command.get(), IxErr::POSTSCRIPT_PRESET_IMPORT);
    // The null test belongs here: RemovePresets uses the list without a check.
    if (result == 0 && list)
        RemovePresets(list.get(), earlier);
    return result;
}

ZTWString InPrintUtils::GetLastPostScriptSetting() {
    return InDocUtils::GetLastPrintPresetName();
}
