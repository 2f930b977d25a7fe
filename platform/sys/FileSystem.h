// Files and folders for code that names them with Windows path text. Drive letters, volume
// names and UNC shares are mapped to local folders through the drive map (setting DRIVES);
// text that no drive covers reaches nothing. Failures are reported with the error numbers of
// the original platform, so that the library's own translation of them applies.
//
// Drive map: entries separated by ';', each "<letter>:=<local folder>" with an optional
// "|<name>": a volume label, or "\\server\share" for a network drive. Default "C:=/".
// Example: "C:=/;D:=/srv/data|DATA;N:=/mnt/img|\\files\images".
//
// Roaming folder map: setting ROAMING_APPDATA is the local folder of the roaming application data,
// and ROAMING_FOLDERS sends sub-folders of it elsewhere: entries separated by ';', each
// "<name>=<local folder>". Text below "<roaming>\<name>" (the name in any case) reaches the local
// folder, and a path there reads back as text below the roaming folder. A host gives a run a
// profile folder of its own this way. Example: ROAMING_APPDATA=/p/roaming, ROAMING_FOLDERS=maker=/p.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace psys {

// System error numbers of the file and folder calls.
namespace fserr {
constexpr uint32_t kNone = 0;
constexpr uint32_t kFileNotFound = 2;
constexpr uint32_t kPathNotFound = 3;
constexpr uint32_t kTooManyOpen = 4;
constexpr uint32_t kAccessDenied = 5;
constexpr uint32_t kNoMemory = 8;
constexpr uint32_t kNotSameDevice = 17;
constexpr uint32_t kWriteProtected = 19;
constexpr uint32_t kSharingViolation = 32;
constexpr uint32_t kBadNetworkPath = 53;
constexpr uint32_t kFileExists = 80;
constexpr uint32_t kInvalidParameter = 87;
constexpr uint32_t kDiskFull = 112;
constexpr uint32_t kInvalidName = 123;
constexpr uint32_t kFolderNotEmpty = 145;
constexpr uint32_t kAlreadyExists = 183;
constexpr uint32_t kNameTooLong = 206;
constexpr uint32_t kMoreData = 234;
constexpr uint32_t kNotAFolder = 267;
constexpr uint32_t kIoFailure = 1117;
constexpr uint32_t kLinkLoop = 1921;
constexpr uint32_t kNotConnected = 2250;
// A platform error without a counterpart is reported as this bit plus the platform's number.
constexpr uint32_t kPlatformBit = 0x20000000;
} // namespace fserr

// The error number of a failed platform call (errno). `parentMissing` tells a missing entry
// (file not found) from a missing folder on the way to it (path not found).
uint32_t FileErrorFromErrno(int errnum, bool parentMissing = false);

// --- Drive map ---

struct DriveMapping {
    char16_t letter = u'C'; // 'A' to 'Z'
    std::string root;       // local folder; absolute, without a trailing slash except "/"
    std::u16string label;   // volume label (may be empty)
    std::u16string share;   // "\\server\share" of a network drive, else empty
};

// The drive map of setting DRIVES (default "C:=/"); the first entry of a letter counts.
std::vector<DriveMapping> GetDriveMap();
// Parses drive-map text; malformed entries are skipped. False when no entry is usable.
bool ParseDriveMap(const std::string &text, std::vector<DriveMapping> &out);
// Bit n set for each mapped drive letter 'A' + n.
uint32_t LogicalDriveMask();
// The label of the drive whose root is given ("D:\" or "D:"); false when there is no such drive.
bool GetVolumeLabel(const std::u16string &root, std::u16string &label);
// The universal name ("\\server\share\rest") of a path on a network drive; kNotConnected for a
// drive that is not one, kPathNotFound for a drive that does not exist.
uint32_t GetUniversalName(const std::u16string &path, std::u16string &out);

// --- Path text ---

// The local path of Windows path text: "X:\a" below drive X's folder, "\\server\share\a" below
// the network drive of that share, "\a" on the current drive, "a" in the current folder. "." and
// ".." are resolved on the text and never climb above a drive's root; forward slashes count as
// separators; characters Windows refuses in names give kInvalidName. A component that does not
// exist with the given case is matched to an entry that differs only in case.
uint32_t MapToLocalPath(const std::u16string &text, std::string &local);
// The entry of a folder, given as its local names, that MapToLocalPath reaches for the last name
// `name`: the name as written when present, else the smallest entry that differs only in case.
// False when there is none. Lets a caller that lists a folder once look up many names in it.
bool MatchLocalName(const std::vector<std::string> &entries, const std::u16string &name, std::string &found);
// The Windows text of an absolute local path, through the drive with the longest matching
// folder; false when no drive covers it.
bool MapToWindowsPath(const std::string &local, std::u16string &text);
// The current folder as Windows text; false when no drive covers it.
bool GetCurrentFolder(std::u16string &text);

// Local names are UTF-8; bytes that are not UTF-8 travel as the units U+DC80 to U+DCFF, so that
// every local name has a text and comes back unchanged. Other unpaired surrogates give false.
bool EncodeLocalName(const std::u16string &text, std::string &local);
std::u16string DecodeLocalName(const std::string &local);

// --- Files and folders (results: 0 or a system error number) ---

struct FileAttributes {
    bool folder = false;
    bool readOnly = false; // the owner's write permission is off
    bool hidden = false;   // the name starts with a point
};

uint32_t QueryFileAttributes(const std::u16string &text, FileAttributes &out);
// Creates one folder; kAlreadyExists when something exists there, kPathNotFound when its parent
// is missing.
uint32_t CreateFolder(const std::u16string &text);
// Deletes a file; a folder or a read-only file gives kAccessDenied.
uint32_t RemoveFile(const std::u16string &text);
// Removes an empty folder; kFolderNotEmpty, or kNotAFolder for a file.
uint32_t RemoveFolder(const std::u16string &text);
// Copies a file with its read-only state and modification time. kFileExists when the target
// exists and failIfExists is set; a read-only or folder target gives kAccessDenied; copying a
// file onto itself gives kSharingViolation.
uint32_t CopyFileTo(const std::u16string &source, const std::u16string &target, bool failIfExists);
// Moves or renames a file or folder; an existing target gives kAlreadyExists (a change of case
// only is allowed). Files move across file systems by copy and delete.
uint32_t MoveFileOrFolder(const std::u16string &source, const std::u16string &target);

struct FolderEntry {
    std::u16string name;
    FileAttributes attributes;
    uint64_t size = 0;
    int64_t modifyTime = 0; // seconds since 1970
};
// The entries of a folder without "." and "..", ordered by their upper-cased names.
uint32_t ListFolder(const std::u16string &folder, std::vector<FolderEntry> &out);

// --- Run-time file status (results: 0 or a C run-time error number) ---

struct FileStatus {
    bool folder = false;
    uint64_t size = 0;
    int64_t modifyTime = 0; // seconds since 1970
};
int ReadFileStatus(const std::u16string &text, FileStatus &out);
// Sets the access and modification times to the wall clock's now; a read-only file gives EACCES.
int TouchFile(const std::u16string &text);

// --- Environment and special folders ---

// The value of an environment variable as the system expects it. TMP and TEMP (from $TMPDIR or
// /tmp), HOMEDRIVE and HOMEPATH, USERPROFILE (from $HOME) are always defined, as Windows defines
// them; a path value that the environment gives as a local folder is turned into Windows text.
bool GetEnvironmentText(const std::string &name, std::u16string &out);

enum class KnownFolder : int32_t {
    Desktop = 0,        // $XDG_DESKTOP_DIR, else ~/Desktop
    RoamingAppData = 1, // setting ROAMING_APPDATA, else $XDG_CONFIG_HOME, else ~/.config
    LocalAppData = 2,   // $XDG_DATA_HOME, else ~/.local/share
    ProgramData = 3,    // setting PROGRAM_DATA, else the first of $XDG_CONFIG_DIRS, else /etc/xdg
};
// A special folder as Windows text (the folder need not exist); false when there is none.
bool GetKnownFolder(KnownFolder which, std::u16string &text);

// Folder numbers of the older folder look-up.
constexpr int32_t kFolderNumberDesktop = 0;
constexpr int32_t kFolderNumberAppData = 26;
constexpr int32_t kFolderNumberLocalAppData = 28;
constexpr int32_t kFolderNumberCommonAppData = 35;
// Units of the text buffer the older look-up fills (with its terminator).
constexpr int32_t kFolderPathUnits = 260;

// The functions of the built-in shell and network modules that the shared-library loader
// serves under the names the system looks up ("Shell32": "SHGetKnownFolderPath",
// "SHGetFolderPathW"; "mpr": "WNetGetUniversalNameW").
//
// Known folder by KnownFolder value; 0 and a text to release with FreeFolderText, else non-zero.
using KnownFolderFunction = int32_t (*)(int32_t folder, uint32_t flags, void *token, char16_t **text);
// Folder by number into a buffer of kFolderPathUnits units; 0, else non-zero.
using FolderPathFunction = int32_t (*)(void *window, int32_t number, void *token, uint32_t flags, char16_t *text);
// Universal name of a path on a network drive into a buffer of *bufferBytes bytes (level 1);
// 0, kMoreData with *bufferBytes set to the bytes needed, or another system error number.
using UniversalNameFunction = uint32_t (*)(const char16_t *path, uint32_t level, char16_t *buffer,
                                           uint32_t *bufferBytes);

int32_t KnownFolderExport(int32_t folder, uint32_t flags, void *token, char16_t **text);
int32_t FolderPathExport(void *window, int32_t number, void *token, uint32_t flags, char16_t *text);
uint32_t UniversalNameExport(const char16_t *path, uint32_t level, char16_t *buffer, uint32_t *bufferBytes);
void FreeFolderText(char16_t *text);

} // namespace psys
