/*
 * Asks the detector in a hook slot for a file's type and turns ids from 220 up into -1.
 */
#include "base/io/file/ZTMediaFileType.h"

// Constant initialisation makes the slot usable before any dynamic initialiser runs.
constinit ZTHookSlot<ZTMediaFileTypeDetector> MediaFileTypeSlot("MediaFileTypeSlot");

int32_t ZTMediaFileType(const ZTWPath &path) {
    const ZTMediaFileTypeDetector detect = MediaFileTypeSlot.Get();
    const int32_t type = detect ? detect(path) : -1;
    return type >= ZTFirstDocumentFileType ? -1 : type;
}
