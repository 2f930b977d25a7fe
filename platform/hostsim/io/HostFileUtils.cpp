/*
 * Makes a file from the path's UTF-8 text; an empty path still overwrites the file and answers 0.
 */
#include "platform/hostsim/sdk/FileUtils.h"

bool16 FileUtils::PMStringToSysFile(const PMString &path, IDFile &file) {
    file = IDFile(path.GetUTF8String());
    return path.IsEmpty() ? 0 : 1;
}
