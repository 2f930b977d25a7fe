// The host's file helpers that the plug-in calls.
#pragma once

#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

namespace FileUtils {
// The host application's installation folder: the one a test set, else the setting
// VESK_HOSTSIM_APP_FOLDER; false with an empty folder when there is none.
bool16 GetAppInstallationFolder(IDFile &folder);
// The file of a path text (UTF-16, made a UTF-8 local path); true unless the text is empty.
bool16 PMStringToSysFile(IDFile *file, const PMString &path);
// Whether a file is at the path.
bool16 DoesFileExist(const IDFile &file);
} // namespace FileUtils
