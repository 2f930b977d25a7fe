// The host's file helpers that the plug-in calls.
#pragma once

#include "platform/hostsim/sdk/IDFile.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

namespace FileUtils {
// The host application's installation folder: the one a test set, else the setting
// VESK_HOSTSIM_APP_FOLDER; false with an empty folder when there is none.
bool16 GetAppInstallationFolder(IDFile &folder);

// Output: the host file of a host text naming a local path.
void PMStringToSysFile(IDFile *file, const PMString &text);
} // namespace FileUtils
