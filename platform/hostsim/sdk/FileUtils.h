// The host's file helpers that the plug-in calls.
#pragma once

#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

namespace FileUtils {
// The host application's installation folder: the one a test set, else the setting
// VESK_HOSTSIM_APP_FOLDER; false with an empty folder when there is none.
bool16 GetAppInstallationFolder(IDFile &folder);
// The file a path text in the host's form names (here the local path); false for an empty text.
bool16 PMStringToSysFile(const PMString &path, IDFile &file);
} // namespace FileUtils
