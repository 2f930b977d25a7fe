#include "base/core/string/ZTMapError.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"

namespace {

struct ErrorPair {
    uint32_t system;
    int32_t code;
};

// Run-time library numbers as the original C library numbers them (the same values as here).
constexpr ErrorPair kErrnoTable[] = {
    {2, ZTErr::FILE_NOTFOUND},  // no such file
    {13, ZTErr::FILE_PERM},     // permission denied
    {24, ZTErr::FILE_TOMANY},   // too many open files
    {28, ZTErr::FILE_DISKFULL}, // no space left
    {17, ZTErr::FILE_EXISTS},   // file exists
    {12, ZTErr::ALLOCERR},      // not enough memory
};

constexpr ErrorPair kWinErrorTable[] = {
    {39, ZTErr::FILE_DISKFULL},  // handle disk full
    {112, ZTErr::FILE_DISKFULL}, // disk full
    {15, ZTErr::FILE_NOSVOL},    // invalid drive
    {1127, ZTErr::FILE_IOERR},   // disk operation failed
    {4, ZTErr::FILE_TOMANY},     // too many open files
    {2, ZTErr::FILE_NOTFOUND},   // file not found
    {3, ZTErr::FILE_DIRNOTF},    // path not found
    {33, ZTErr::FILE_FILELOCK},  // lock violation
    {108, ZTErr::FILE_VOLLOCK},  // drive locked
    {32, ZTErr::FILE_BUSY},      // sharing violation
    {80, ZTErr::FILE_EXISTS},    // file exists
    {183, ZTErr::FILE_EXISTS},   // already exists
    {5, ZTErr::FILE_PERM},       // access denied
    {19, ZTErr::FILE_WRPERM},    // write protect
    {110, ZTErr::FILE_NOOPEN},   // open failed
    {111, ZTErr::FILE_INVALID},  // buffer overflow
    {123, ZTErr::FILE_INVALID},  // invalid name
    {206, ZTErr::FILE_INVALID},  // file name exceeds range
    {267, ZTErr::FILE_INVALID},  // not a directory
    {8, ZTErr::ALLOCERR},        // not enough memory
    {14, ZTErr::ALLOCERR},       // out of memory
    {1223, ZTErr::CMDCANC},      // cancelled
    {18, 0},                     // no more files
    {38, 0},                     // end of file
};

template <std::size_t N> int32_t MapWith(const ErrorPair (&table)[N], uint32_t system) {
    if (system == 0)
        return 0;
    for (const ErrorPair &pair : table)
        if (pair.system == system)
            return pair.code;
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorNumber(static_cast<int32_t>(system), ZTErr::SYSTEM_ERR);
    return ZTErr::SYSTEM_ERR;
}

} // namespace

int32_t ZTMapErrno(int32_t err) {
    return MapWith(kErrnoTable, static_cast<uint32_t>(err));
}

int32_t ZTMapWinError(uint32_t code) {
    return MapWith(kWinErrorTable, code);
}
