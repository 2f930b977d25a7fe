// ZTWPath: the value type of every file and folder path. A path is a list of parts plus two
// flags, so that it can be read from and written to five textual forms (path types):
//   0 internal  "\\DATA\Jobs\page.pdf\"  a drive named by its volume name (portable)
//   1 DOS 8.3   "C:\JOBS\PAGE.PDF"
//   2 colon     "DATA:Jobs:page.pdf", ":Jobs:page.pdf"
//   3 Windows   "C:\Jobs\page.pdf"       the platform's type
//   4 slash     "/Volumes/DATA/Jobs/page.pdf"
// On top of it sit the file-system operations (existence, folders, copy, rename, size, time)
// and the user's special folders. File operations work on the Windows text of the path.
#pragma once

#include <climits>
#include <cstdint>

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"

class ZTDatum;

class ZTWPath {
public:
    // The type of the platform's own path text.
    static constexpr int32_t PLATFORM_PATH_TYPE = 3;

    // Kind cache values (GetKind).
    static constexpr int32_t KIND_UNKNOWN = 0;
    static constexpr int32_t KIND_FOLDER = 1;
    static constexpr int32_t KIND_FILE = 2;

    explicit ZTWPath(int32_t pathType = PLATFORM_PATH_TYPE);
    // Parses the text as SetPath does; a refused text leaves 0x70016 in the error field.
    ZTWPath(const ZTWString &text, int32_t pathType);
    ZTWPath(const ZTWPath &other);
    ZTWPath &operator=(const ZTWPath &other) { return Assign(other); }
    virtual ~ZTWPath();

    // --- Construction and text ---

    // No volume, not absolute, no error, no kind, no parts; the path type stays.
    void Clear();
    // Stores the type, clears and parses. Returns the error field: 0, 0x70016 for a refused
    // text (the parts read before the failure stay), or 0x70008 for an internal text whose
    // volume no drive bears.
    int32_t SetPath(const ZTWString &text, int32_t pathType);
    int32_t SetPathText(const char16_t *text, int32_t pathType);
    // The whole path in a form; types other than 1 to 4 give the internal form.
    ZTWString GetPathText(int32_t pathType) const;
    // The path type a text looks like; 3 when nothing else fits.
    static int32_t GuessPathType(const ZTWString &text, int32_t flag);
    // ':' for type 2, '/' for type 4, '\' for any other.
    static char16_t GetSeparator(int32_t pathType);

    // --- Parts (INT_MAX: the last part) ---

    int32_t GetPartCount() const { return m_parts.GetCount(); }
    bool HasVolume() const { return m_hasVolume != 0; }
    bool IsAbsolute() const { return m_absolute != 0; }
    int32_t GetError() const { return m_error; }
    int32_t GetPathType() const { return m_pathType; }

    // The part's text; without extension cut before its last point. Empty without parts.
    ZTWString GetPartText(int32_t index, int32_t withExtension) const;
    ZTWString GetName() const { return GetPartText(INT_MAX, 1); }
    // The text after the part's last point; empty without a point or when it ends the part.
    ZTWString GetExtension(int32_t index = INT_MAX) const;
    // Removes the part's extension and appends a non-empty one after a point.
    void SetExtension(const ZTWString &extension, int32_t index = INT_MAX);
    // whole: the part becomes the text; else the text's base followed by the part's old extension.
    void SetPartText(const ZTWString &text, int32_t index, int32_t whole);
    // Trailing blanks are removed; an empty text adds nothing. INT_MAX appends.
    void InsertPart(const ZTWString &text, int32_t position);
    // Removes up to `count` parts from the position; removing the volume part clears has-volume.
    void RemoveParts(int32_t position, int32_t count);
    // The destination takes the flags, error and type, and the first n-1 parts are appended to
    // its parts (INT_MAX: all but the last, the parent folder).
    void CopyParentTo(ZTWPath &destination, int32_t n) const;
    ZTWPath &Assign(const ZTWPath &other);
    // The other path's parts without its volume; its error becomes this path's error.
    void Append(const ZTWPath &other);
    // The text read as a Windows path; its parse result becomes this path's error.
    void Append(const ZTWString &text);
    // Same number of parts, each equal after lower-casing; flags and types are not compared.
    bool IsEqual(const ZTWPath &other) const;

    // --- File-system operations ---

    bool Exists() const;
    // 1 folder, 2 file, 0 nothing there. A found kind is cached until the parts change.
    int32_t GetKind();
    int32_t CreateDirectory() const;
    // Creates the folder and every missing parent; 0x7000D when no existing ancestor is found.
    int32_t CreateFolders() const;
    // Deletes the file (kind 2) or the empty folder.
    int32_t Remove();
    int32_t CopyFile(const ZTWPath &target, int32_t overwrite) const;
    // Deletes a file, or a folder with everything below it; the result is also the error field.
    int32_t DeleteTree();
    // Copies a file, or a folder tree into the target folder.
    int32_t Copy(const ZTWPath &target, int32_t overwriteFiles, int32_t replaceFolders);
    // Renames the file or folder to a sibling; the new name must be one plain part.
    int32_t Rename(const ZTWString &newName) const;
    // Rename when the name differs, then the last part becomes the new name; the result is
    // also stored in the error field.
    int32_t RenameTo(const ZTWString &newName);
    // 0x7000D when nothing exists there; else the run-time status gives the size, and the result
    // is stored in the error field. A size beyond 32 bits is refused rather than cut.
    int32_t GetSize(int32_t &size);
    // 0 and the local modification time, or -1 (the date stays null).
    int32_t GetModifyTime(ZTDatum &date) const;
    // Modification time to now: 0 or -1.
    int32_t Touch() const;
    // Every file counts as complete on this platform.
    int32_t CheckComplete() const { return 0; }

    // --- Special folders (each first clears the path) ---

    int32_t SetTempFolder();
    int32_t SetAppDataFolder(int32_t common);
    int32_t SetLocalAppDataFolder();
    int32_t SetHomeFolder();

    // --- Volumes ---

    // The volume name of a drive: the share name of a network drive, else its label; empty
    // when it has none.
    static ZTWString GetDriveName(char16_t letter);
    // toName: the name of the drive of the text's first character; else the letter of the first
    // drive C to Z whose name equals the text without regard to case (empty when none).
    static ZTWString MapVolume(const ZTWString &text, int32_t toName);

private:
    // Parsers: 0, 0x70016 for a refused text, 0x70008 (internal form) or 0x70019.
    int32_t ParseWindows(const ZTWString &text);
    int32_t ParseDos(const ZTWString &text);
    int32_t ParseColon(const ZTWString &text);
    int32_t ParseSlash(const ZTWString &text);
    int32_t ParseInternal(const ZTWString &text);
    int32_t AddPart(const ZTWString &part);
    int32_t ResolveIndex(int32_t index) const;
    bool HasVolumePart() const { return m_hasVolume && m_parts.GetCount() > 0; }
    ZTWString WindowsText() const { return GetPathText(PLATFORM_PATH_TYPE); }
    int32_t SetFolderFromShell(int32_t knownFolder, int32_t folderNumber);

    int32_t m_hasVolume = 0;
    int32_t m_absolute = 0;
    int32_t m_error = 0;
    int32_t m_pathType = PLATFORM_PATH_TYPE;
    int32_t m_kind = KIND_UNKNOWN;
    ZTWStrArr m_parts;
};

// The text up to its last point (the whole text when there is none).
ZTWString ZTFileNameBase(const ZTWString &name);
// The text after its last point (the whole text when there is none).
ZTWString ZTFileNameExtension(const ZTWString &name);
