// Lists the entries of one folder (not recursively) and hands every entry that passes the
// attribute filter to OnEntry; subclasses collect the names into lists.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"

class ZTWPath;

class ZTFileScaner {
public:
    // Scan flags.
    static constexpr int32_t SCAN_FILES = 1;    // plain files: not read-only, system or temporary
    static constexpr int32_t SCAN_READONLY = 2; // keep read-only entries
    static constexpr int32_t SCAN_FOLDERS = 4;  // report folders
    static constexpr int32_t SCAN_HIDDEN = 8;   // keep hidden entries

    // Entry kinds.
    static constexpr int32_t KIND_FOLDER = 1;
    static constexpr int32_t KIND_FILE = 2;

    ZTFileScaner() = default;
    ZTFileScaner(const ZTFileScaner &) = delete;
    ZTFileScaner &operator=(const ZTFileScaner &) = delete;

    // A non-zero result ends the listing and becomes the scan's result.
    virtual int32_t OnEntry(const ZTWPath &folder, const ZTWString &name, int32_t kind) = 0;
    // A non-zero result skips the listing.
    virtual int32_t Begin() { return 0; }
    // Receives the listing's result; its own result is the scan's.
    virtual int32_t End(int32_t result) { return result; }
    virtual ~ZTFileScaner() = default;

    // Lists the folder. Entries come in the order of the system's listing; "." and ".." and
    // every name starting with ".." are never reported, nor are names the original platform
    // cannot hold (with a separator, a reserved character, or a trailing blank or point).
    int32_t Scan(const ZTWPath &folder, int32_t flags);
};
