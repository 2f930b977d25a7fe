/*
 * Holds a path as a list of name parts with a volume flag and an absolute flag, so that a path
 * read in one notation can be written in another. Setting a path clears the old one, picks the
 * parser for the given type and fills the list; with a volume, part 0 names it. The text functions
 * walk the list back into a notation, and the file operations hand the Windows text to the
 * platform layer. Edits to the parts reset the remembered file-or-folder kind, which is otherwise
 * asked for only once.
 */
#include "base/io/file/ZTWPath.h"
#include "base/io/file/_ZTWPathTree.h"

#include "base/core/string/ZTMapError.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/WinSharedLib.h"
#include "platform/sys/FileSystem.h"

#include <cerrno>
#include <ctime>
#include <string>

namespace {

// The longest name the file system takes, in bytes of its encoding (UTF-8): the units of a text
// undercount a name of characters beyond the first 128.
constexpr std::size_t kMaxComponentBytes = 255;

// A part holding only ':' stands for the parent folder.
const char16_t kParentPart[] = u":";

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

ZTWString FromUnits(const std::u16string &text) {
    return ZTWString(text.c_str(), static_cast<int32_t>(text.size()));
}

// Measured after encoding: 100 characters of three bytes each make 300 bytes and are refused,
// although they are only 100 units. A name that cannot be encoded is judged by its unit count
// instead.
bool IsTooLongForName(const ZTWString &component) {
    std::string local;
    if (!psys::EncodeLocalName(Units(component), local))
        return static_cast<std::size_t>(component.GetLength()) > kMaxComponentBytes;
    return local.size() > kMaxComponentBytes;
}

// Matches "a:b" but not "C:\Users\x", because a part with separators inside is a whole path.
bool LooksLikeDrive(const ZTWString &part) {
    return part.GetLength() > 1 && part.GetAt(1) == u':' && part.FindChar(u'\\', 0) < 0 && part.FindChar(u'/', 0) < 0;
}

bool IsParentPart(const ZTWString &part) {
    return part.GetLength() == 1 && part.GetAt(0) == u':';
}

bool IsAsciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Letters are stored in upper case, so "c:" and "C:" give the same part.
ZTWString LetterPart(char16_t c) {
    if (c >= u'a' && c <= u'z')
        c = static_cast<char16_t>(c - u'a' + u'A');
    ZTWString part;
    part.AppendChar(c);
    return part;
}

// Fields a separator divides a text into: occurrences + 1, 0 for an empty text.
int32_t FieldCount(const ZTWString &text, char16_t separator) {
    if (text.IsEmpty())
        return 0;
    int32_t n = 1;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) == separator)
            ++n;
    return n;
}

// A special folder through the shell module: the known-folder function first, the older
// folder-number function next.
bool ShellFolder(psys::KnownFolder known, int32_t folderNumber, ZTWString &out) {
    WinSharedLib shell;
    if (shell.Load("Shell32") != 0)
        return false;
    if (auto known_fn = reinterpret_cast<psys::KnownFolderFunction>(shell.GetFunction("SHGetKnownFolderPath"))) {
        char16_t *text = nullptr;
        const int32_t hr = known_fn(static_cast<int32_t>(known), 0, nullptr, &text);
        if (hr == 0 && text)
            out = ZTWString(text);
        // The shell's buffer is released whether or not the call succeeded. After this, `text` is
        // only compared with null and no longer read.
        psys::FreeFolderText(text);
        if (hr == 0 && text)
            return true;
    }
    if (auto older_fn = reinterpret_cast<psys::FolderPathFunction>(shell.GetFunction("SHGetFolderPathW"))) {
        char16_t buffer[psys::kFolderPathUnits] = {};
        if (older_fn(nullptr, folderNumber, nullptr, 0, buffer) == 0) {
            // Forces a terminator into the last unit, so that building the string cannot run past
            // the buffer.
            buffer[psys::kFolderPathUnits - 1] = 0;
            out = ZTWString(buffer);
            return true;
        }
    }
    return false;
}

// The user's profile folder: the desktop folder without its last name. Empty when the shell
// gives no desktop folder.
ZTWString ProfileFolder() {
    ZTWString desktop;
    if (!ShellFolder(psys::KnownFolder::Desktop, psys::kFolderNumberDesktop, desktop))
        return ZTWString();
    // "C:\Users\x\Desktop" becomes "C:\Users\x". A text without a backslash is returned as it is.
    const int32_t slash = desktop.FindLastChar(u'\\');
    if (slash >= 0)
        desktop.Delete(slash, -1);
    return desktop;
}

// Leaves `out` untouched when the variable is missing, so a caller can try a second name with the
// same text.
bool EnvironmentText(const char *name, ZTWString &out) {
    std::u16string value;
    if (!psys::GetEnvironmentText(name, value))
        return false;
    out = FromUnits(value);
    return true;
}

} // namespace

ZTWPath::ZTWPath(int32_t pathType) : m_pathType(pathType) {}

ZTWPath::ZTWPath(const ZTWString &text, int32_t pathType) {
    SetPath(text, pathType);
}

ZTWPath::ZTWPath(const ZTWPath &other)
    : m_hasVolume(other.m_hasVolume), m_absolute(other.m_absolute), m_error(other.m_error),
      m_pathType(other.m_pathType), m_kind(other.m_kind) {
    m_parts.CopyFrom(other.m_parts);
}

ZTWPath::~ZTWPath() {
    Clear();
}

void ZTWPath::Clear() {
    m_hasVolume = 0;
    m_absolute = 0;
    m_error = 0;
    m_kind = KIND_UNKNOWN;
    m_parts.SetSize(0);
}

// --- Parsing ---

int32_t ZTWPath::SetPath(const ZTWString &text, int32_t pathType) {
    m_pathType = pathType;
    // The parsers append to the list and mostly only raise the flags, so they need an empty path
    // to start from.
    Clear();
    int32_t rc;
    switch (pathType) {
    case 1:
        rc = ParseDos(text);
        break;
    case 2:
        rc = ParseColon(text);
        break;
    case 3:
        rc = ParseWindows(text);
        break;
    case 4:
        rc = ParseSlash(text);
        break;
    default:
        rc = ParseInternal(text);
        break;
    }
    // A refused text leaves no path: the parts read before the refusal name another place (the
    // parent of a name too long, say), and a caller that writes there would hit a folder.
    if (rc != 0 && rc != ZTErr::FILE_NOSVOL)
        Clear();
    // Stored after the clearing above, which would reset it to 0. With FILE_NOSVOL the flags that
    // were read stay set, although the volume itself gave no part.
    m_error = rc;
    return m_error;
}

int32_t ZTWPath::SetPathText(const char16_t *text, int32_t pathType) {
    return SetPath(ZTWString(text), pathType);
}

int32_t ZTWPath::AddPart(const ZTWString &part) {
    return m_parts.Add(part);
}

// Reads an optional drive or a leading "\\name", then splits the rest at both kinds of separator.
// "c:\a\.\b/c" gives the parts C, a, b, c with both flags set; "c:a" gives C and a without the
// absolute flag.
int32_t ZTWPath::ParseWindows(const ZTWString &text) {
    const int32_t len = text.GetLength();
    int32_t pos = 0;
    if (len > 1 && text.GetAt(1) == u':') {
        if (!IsAsciiLetter(text.GetAt(0)))
            return ZTErr::FILE_INVALID;
        if (int32_t rc = AddPart(LetterPart(text.GetAt(0))))
            return rc;
        m_hasVolume = 1;
        pos = 2;
    } else if (len >= 2 && text.GetAt(0) == u'\\' && text.GetAt(1) == u'\\') {
        // The name after the two backslashes is looked up among the present drives and replaced by
        // a letter: "\\Data\x" gives the letter of the drive named Data, then x. Without such a
        // drive the text is refused.
        int32_t end = text.FindChar(u'\\', 2);
        if (end < 0)
            end = len;
        const ZTWString letter = MapVolume(text.Mid(2, end - 2), 0);
        if (letter.IsEmpty())
            return ZTErr::FILE_INVALID;
        if (int32_t rc = AddPart(LetterPart(letter.GetAt(0))))
            return rc;
        m_hasVolume = 1;
        pos = end;
    }
    m_absolute = pos < len && text.GetAt(pos) == u'\\';
    while (pos < len) {
        int32_t end = pos;
        while (end < len && text.GetAt(end) != u'\\' && text.GetAt(end) != u'/')
            ++end;
        const ZTWString component = text.Mid(pos, end - pos);
        // Steps over the separator. After the last component this is len + 1, which ends the loop
        // as well.
        pos = end + 1;
        if (component.IsEmpty() || component.EqualsText(u"."))
            continue;
        if (IsTooLongForName(component))
            return ZTErr::FILE_INVALID;
        int32_t rc;
        // The profile folder goes in as a single part that keeps its own separators, so the number
        // of parts can be lower than the number of folders in the written path.
        if (component.EqualsText(u".."))
            rc = AddPart(kParentPart);
        else if (component.Compare(u"%USERPROFILE%") == 0)
            rc = AddPart(ProfileFolder());
        else
            rc = AddPart(component);
        if (rc)
            return rc;
    }
    return 0;
}

// Stricter than the Windows form: only backslashes separate, a leading "\\name" is not looked up,
// and each name has to fit the 8.3 pattern.
int32_t ZTWPath::ParseDos(const ZTWString &text) {
    const int32_t len = text.GetLength();
    int32_t pos = 0;
    if (len > 1 && text.GetAt(1) == u':') {
        if (!IsAsciiLetter(text.GetAt(0)))
            return ZTErr::FILE_INVALID;
        if (int32_t rc = AddPart(LetterPart(text.GetAt(0))))
            return rc;
        m_hasVolume = 1;
        pos = 2;
    }
    m_absolute = pos < len && text.GetAt(pos) == u'\\';
    while (pos < len) {
        int32_t end = text.FindChar(u'\\', pos);
        if (end < 0)
            end = len;
        const ZTWString component = text.Mid(pos, end - pos);
        pos = end + 1;
        if (component.IsEmpty() || component.EqualsText(u"."))
            continue;
        if (component.EqualsText(u"..")) {
            if (int32_t rc = AddPart(kParentPart))
                return rc;
            continue;
        }
        // 8.3: up to 8 characters, or a name of at most 12 with exactly 3 after its last point.
        const int32_t n = component.GetLength();
        const int32_t point = component.FindLastChar(u'.');
        // A part of just ":" would be taken for the parent folder from here on, so a colon within
        // a name is refused.
        if (component.FindChar(u':') >= 0)
            return ZTErr::FILE_INVALID;
        // "README" (6, no point) and "SETUP.EXE" (9, with 3 after the point) pass. "LONGFILENAME"
        // (12, no point) and "a.c" (1 after the point) are refused.
        if (point < 0 ? n > 8 : (n - point - 1 != 3 || n > 12))
            return ZTErr::FILE_INVALID;
        if (int32_t rc = AddPart(component))
            return rc;
    }
    return 0;
}

// Without a leading colon the first field is a volume name and the path is absolute; with one the
// path is relative. "Data:a:b" gives the letter of the drive named Data, then a and b. ":a::b"
// gives a, the parent part and b, since an empty field is one step up.
int32_t ZTWPath::ParseColon(const ZTWString &text) {
    const int32_t len = text.GetLength();
    if (len == 0)
        return 0;
    int32_t pos = 0;
    bool volumeNext = false;
    if (text.GetAt(0) == u':') {
        pos = 1;
    } else {
        m_absolute = 1;
        m_hasVolume = 1;
        volumeNext = true;
    }
    while (pos < len) {
        int32_t end = text.FindChar(u':', pos);
        if (end < 0)
            end = len;
        const ZTWString component = text.Mid(pos, end - pos);
        pos = end + 1;
        int32_t rc;
        if (volumeNext) {
            volumeNext = false;
            const ZTWString letter = MapVolume(component, 0);
            if (letter.IsEmpty())
                return ZTErr::FILE_INVALID;
            rc = AddPart(LetterPart(letter.GetAt(0)));
        } else {
            rc = AddPart(component.IsEmpty() ? ZTWString(kParentPart) : component);
        }
        if (rc)
            return rc;
    }
    return 0;
}

int32_t ZTWPath::ParseSlash(const ZTWString &text) {
    // Colon texts are recognised here too: "Data:docs" has two colon fields against one field for
    // either slash, so it goes to the colon parser whole.
    if (GuessPathType(text, 0) == 2)
        return ParseColon(text);
    const int32_t len = text.GetLength();
    m_absolute = len > 0 && text.GetAt(0) == u'/';
    // "/Volumes/<name>": the name is the volume part. "Volumes" is only dropped when a name
    // follows it.
    bool volumesSeen = false;
    int32_t pos = 0;
    while (pos < len) {
        int32_t end = text.FindChar(u'/', pos);
        if (end < 0)
            end = len;
        const ZTWString component = text.Mid(pos, end - pos);
        pos = end + 1;
        if (component.IsEmpty() || component.EqualsText(u"."))
            continue;
        if (IsTooLongForName(component))
            return ZTErr::FILE_INVALID;
        const bool parent = component.EqualsText(u"..");
        // Only the first component of an absolute path gets this treatment. "/Volumes/Data/x"
        // gives the parts Data and x with the volume flag, while "/a/Volumes" keeps Volumes as an
        // ordinary name.
        if (m_absolute && GetPartCount() == 0 && !volumesSeen && !m_hasVolume && component.EqualsText(u"Volumes")) {
            volumesSeen = true;
            continue;
        }
        if (volumesSeen) {
            volumesSeen = false;
            // No volume name follows, so "Volumes" was a plain folder after all and is put back
            // before the step up: "/Volumes/.." gives Volumes and the parent part.
            if (parent) {
                if (int32_t rc = AddPart(u"Volumes"))
                    return rc;
            } else {
                m_hasVolume = 1;
            }
        }
        if (int32_t rc = AddPart(parent ? ZTWString(kParentPart) : component))
            return rc;
    }
    // The text ended right after "/Volumes", so it means that folder itself and the name held back
    // is added now.
    if (volumesSeen)
        return AddPart(u"Volumes");
    return 0;
}

// Two marks open the text, the first for a volume and the second for an absolute path; a backslash
// means yes and a slash no. Each part then ends with a backslash: "//a\b\" is the relative path a,
// b. GetPathText writes the same form in its default case.
int32_t ZTWPath::ParseInternal(const ZTWString &text) {
    if (text.GetLength() < 2)
        return ZTErr::FILE_INVALID;
    const char16_t volume = text.GetAt(0);
    const char16_t root = text.GetAt(1);
    if ((volume != u'\\' && volume != u'/') || (root != u'\\' && root != u'/'))
        return ZTErr::FILE_INVALID;
    m_hasVolume = volume == u'\\';
    m_absolute = root == u'\\';
    // Text after the last backslash is not part of the path.
    const int32_t last = text.FindLastChar(u'\\');
    int32_t pos = 2;
    while (pos <= last) {
        // The search cannot fail, because `last` is itself a backslash and pos is not beyond it.
        // That is why a negative result is not checked.
        const int32_t end = text.FindChar(u'\\', pos);
        const ZTWString part = text.Mid(pos, end - pos);
        pos = end + 1;
        if (part.IsEmpty()) {
            Clear();
            return ZTErr::FILE_INVALID;
        }
        // This form carries the drive's name instead of its letter, so the first part has to be
        // looked up among the drives present now.
        if (m_hasVolume && GetPartCount() == 0) {
            const ZTWString letter = MapVolume(part, 0);
            if (letter.IsEmpty())
                return ZTErr::FILE_NOSVOL; // the text counts as read
            if (int32_t rc = AddPart(LetterPart(letter.GetAt(0))))
                return rc;
            continue;
        }
        if (int32_t rc = AddPart(part))
            return rc;
    }
    return 0;
}

// --- Writing ---

ZTWString ZTWPath::GetPathText(int32_t pathType) const {
    const int32_t n = GetPartCount();
    const bool volume = HasVolumePart();
    ZTWString out;
    // The parent part is ".." everywhere but in the colon form.
    auto part = [&](int32_t i) -> ZTWString {
        const ZTWString &p = m_parts.GetAt(i);
        return IsParentPart(p) ? ZTWString(u"..") : p;
    };
    // The parts C, a, b with both flags set give "C:\a\b" for types 3 and 1, "C:a:b" for 2,
    // "/Volumes/C/a/b" for 4, and two backslashes, the drive's name and "\a\b\" for the default.
    switch (pathType) {
    case 3: {
        int32_t first = 0;
        if (volume) {
            out += m_parts.GetAt(0);
            out.AppendChar(u':');
            first = 1;
            // A bare root needs its backslash, because "C:" alone means the current folder on that
            // drive.
            if (n == 1 && m_absolute)
                out.AppendChar(u'\\');
        }
        // A first name with a colon second would read back as a drive: it follows the current
        // folder's ".". A part holding separators (the profile folder) is a path of its own.
        if (!volume && !m_absolute && n > 0 && LooksLikeDrive(m_parts.GetAt(0)))
            out += u".";
        for (int32_t i = first; i < n; ++i) {
            if (!out.IsEmpty() || m_absolute)
                out.AppendChar(u'\\');
            out += part(i);
        }
        break;
    }
    case 1: {
        int32_t first = 0;
        if (volume) {
            out += m_parts.GetAt(0);
            out.AppendChar(u':');
            first = 1;
        }
        // Decides between "C:\a" and "C:a", which name different places when the drive's current
        // folder is not its root.
        if (m_absolute)
            out.AppendChar(u'\\');
        for (int32_t i = first; i < n; ++i) {
            if (i > first)
                out.AppendChar(u'\\');
            out += part(i);
        }
        break;
    }
    case 2:
        for (int32_t i = 0; i < n; ++i) {
            if (volume && i == 0) {
                out += m_parts.GetAt(0);
                continue;
            }
            // A parent part leaves its field empty, so the relative parts a, parent, b are written
            // as ":a::b", which ParseColon reads back the same way.
            out.AppendChar(u':');
            if (!IsParentPart(m_parts.GetAt(i)))
                out += m_parts.GetAt(i);
        }
        break;
    case 4:
        if (m_absolute)
            out.AppendChar(u'/');
        if (volume)
            out += u"Volumes/";
        for (int32_t i = 0; i < n; ++i) {
            if (i > 0)
                out.AppendChar(u'/');
            out += part(i);
        }
        break;
    default:
        out.AppendChar(volume ? u'\\' : u'/');
        out.AppendChar(m_absolute ? u'\\' : u'/');
        for (int32_t i = 0; i < n; ++i) {
            // The letter is exchanged for the drive's name here, the reverse of the lookup in
            // ParseInternal. A drive without a name leaves this field empty.
            if (volume && i == 0)
                out += GetDriveName(m_parts.GetAt(0).GetAt(0));
            else
                out += part(i);
            out.AppendChar(u'\\');
        }
        break;
    }
    return out;
}

// The opening characters decide first, since a drive, a double backslash or a leading separator is
// clearer than any count. Otherwise the separator with the most fields wins, and a text that stays
// undecided gets the platform's type.
int32_t ZTWPath::GuessPathType(const ZTWString &text, int32_t flag) {
    if (text.GetLength() >= 2) {
        const char16_t c0 = text.GetAt(0);
        if ((c0 == u'\\' && text.GetAt(1) == u'\\') || (text.GetAt(1) == u':' && IsAsciiLetter(c0)))
            return 3;
        if (c0 == u':')
            return 2;
        if (c0 == u'/')
            return 4;
    }
    const int32_t b = FieldCount(text, u'\\');
    const int32_t s = FieldCount(text, u'/');
    const int32_t c = FieldCount(text, u':');
    // One colon is enough when there are no slashes, but the slashes need three fields: "a\b\c" is
    // type 3, while "a\b" with two falls through to the platform type. An empty text has 0 fields
    // of each kind and falls through too.
    if (c >= 1 && c > b && c > s)
        return flag && PLATFORM_PATH_TYPE == 4 ? 4 : 2;
    if (b > 2 && b > c && b > s)
        return 3;
    if (s > 2 && s > c && s > b)
        return 4;
    return PLATFORM_PATH_TYPE;
}

char16_t ZTWPath::GetSeparator(int32_t pathType) {
    return pathType == 2 ? u':' : pathType == 4 ? u'/' : u'\\';
}

// --- Parts ---

int32_t ZTWPath::ResolveIndex(int32_t index) const {
    // INT_MAX stands for the last part. On an empty path that gives -1, the same as an index out
    // of range, so callers only test for a negative result.
    const int32_t n = GetPartCount();
    if (index == INT_MAX)
        return n - 1;
    return index >= 0 && index < n ? index : -1;
}

ZTWString ZTWPath::GetPartText(int32_t index, int32_t withExtension) const {
    const int32_t i = ResolveIndex(index);
    if (i < 0)
        return ZTWString();
    const ZTWString &part = m_parts.GetAt(i);
    if (withExtension)
        return part;
    // Cuts at the last point only: "a.tar.gz" gives "a.tar". A name such as ".cfg" gives an empty
    // text.
    const int32_t point = part.FindLastChar(u'.');
    return point < 0 ? part : part.Mid(0, point);
}

ZTWString ZTWPath::GetExtension(int32_t index) const {
    const int32_t i = ResolveIndex(index);
    if (i < 0)
        return ZTWString();
    const ZTWString &part = m_parts.GetAt(i);
    const int32_t point = part.FindLastChar(u'.');
    // A name that ends in its point, such as "a.", counts as having no extension.
    if (point < 0 || point == part.GetLength() - 1)
        return ZTWString();
    return part.Mid(point + 1);
}

void ZTWPath::SetExtension(const ZTWString &extension, int32_t index) {
    const int32_t i = ResolveIndex(index);
    if (i < 0)
        return;
    // The extension is passed without its point: "a.txt" with "md" becomes "a.md", and with an
    // empty text it becomes "a".
    ZTWString part = m_parts.GetAt(i);
    const int32_t point = part.FindLastChar(u'.');
    if (point >= 0)
        part.Delete(point, -1);
    if (!extension.IsEmpty()) {
        part.AppendChar(u'.');
        part += extension;
    }
    m_parts.SetAt(i, part);
    m_kind = KIND_UNKNOWN;
}

void ZTWPath::SetPartText(const ZTWString &text, int32_t index, int32_t whole) {
    const int32_t i = ResolveIndex(index);
    if (i < 0)
        return;
    if (whole) {
        m_parts.SetAt(i, text);
    } else {
        // Replaces only the base and keeps the old extension: "b.md" set over "a.txt" gives
        // "b.txt".
        ZTWString part = ZTFileNameBase(text);
        const ZTWString &old = m_parts.GetAt(i);
        const int32_t point = old.FindLastChar(u'.');
        if (point >= 0)
            part += old.Mid(point);
        m_parts.SetAt(i, part);
    }
    m_kind = KIND_UNKNOWN;
}

void ZTWPath::InsertPart(const ZTWString &text, int32_t position) {
    ZTWString part = text;
    // Windows drops trailing spaces from names, so they are cut here. A text of spaces alone adds
    // nothing.
    part.TrimRight(u' ');
    if (part.IsEmpty())
        return;
    if (position == INT_MAX || position >= GetPartCount())
        m_parts.Add(part);
    else
        m_parts.InsertAt(position < 0 ? 0 : position, part);
    m_kind = KIND_UNKNOWN;
}

void ZTWPath::RemoveParts(int32_t position, int32_t count) {
    const int32_t n = GetPartCount();
    if (n == 0 || count <= 0)
        return;
    const int32_t pos = position == INT_MAX ? n - 1 : position;
    if (pos < 0 || pos >= n)
        return;
    // Limits the count to what is left: with 5 parts, position 3 and count 9, two parts go.
    // Subtracting avoids the sum pos + count, which could overflow.
    const int32_t remove = count < n - pos ? count : n - pos;
    // The same index is removed each time, because the later parts move down by one.
    for (int32_t k = 0; k < remove; ++k)
        m_parts.RemoveAt(pos);
    // The volume is part 0, so it went with this removal. A flag left set would make the next name
    // pass for a volume.
    if (pos == 0)
        m_hasVolume = 0;
    m_kind = KIND_UNKNOWN;
}

void ZTWPath::CopyParentTo(ZTWPath &destination, int32_t n) const {
    const int32_t count = GetPartCount();
    // INT_MAX takes all but the last part, and another n takes the first n - 1. From C, a, b that
    // is C, a for INT_MAX and C alone for n = 2.
    const int32_t take = (n == INT_MAX ? count : n) - 1;
    destination.m_hasVolume = m_hasVolume;
    destination.m_absolute = m_absolute;
    destination.m_error = m_error;
    destination.m_pathType = m_pathType;
    destination.m_kind = KIND_UNKNOWN;
    if (take <= 0 || take > count)
        return;
    for (int32_t i = 0; i < take; ++i) {
        const ZTWString part = m_parts.GetAt(i); // a copy: the destination may be this path
        destination.m_parts.Add(part);
    }
}

ZTWPath &ZTWPath::Assign(const ZTWPath &other) {
    if (this == &other)
        return *this;
    m_hasVolume = other.m_hasVolume;
    m_absolute = other.m_absolute;
    m_error = other.m_error;
    m_pathType = other.m_pathType;
    m_kind = other.m_kind;
    if (m_parts.CopyFrom(other.m_parts) != 0)
        m_error = ZTErr::ALLOCERR;
    return *this;
}

void ZTWPath::Append(const ZTWPath &other) {
    if (other.m_error)
        m_error = other.m_error;
    // Fixed before the loop: when other is this path, its list grows with each addition and a live
    // count would never be reached.
    const int32_t n = other.GetPartCount();
    // The appended path's volume is skipped, since this path keeps its own: "C:\a" with "D:\b"
    // appended gives C, a, b.
    for (int32_t i = other.HasVolumePart() ? 1 : 0; i < n; ++i) {
        const ZTWString part = other.m_parts.GetAt(i); // a copy: other may be this path
        if (m_parts.Add(part) != 0) {
            m_error = ZTErr::ALLOCERR;
            break;
        }
    }
    m_kind = KIND_UNKNOWN;
}

void ZTWPath::Append(const ZTWString &text) {
    const ZTWPath parsed(text, PLATFORM_PATH_TYPE);
    // A text that does not parse changes only the error and leaves the parts alone. One that
    // parses also clears an earlier error.
    m_error = parsed.m_error;
    if (m_error == 0)
        Append(parsed);
}

bool ZTWPath::IsEqual(const ZTWPath &other) const {
    // Checking the counts first keeps the index valid in both lists. Names are compared without
    // regard to case, as Windows treats them.
    const int32_t n = GetPartCount();
    if (n != other.GetPartCount())
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (m_parts.GetAt(i).Lower() != other.m_parts.GetAt(i).Lower())
            return false;
    return true;
}

// --- File-system operations ---

bool ZTWPath::Exists() const {
    psys::FileAttributes attributes;
    return psys::QueryFileAttributes(Units(WindowsText()), attributes) == 0;
}

int32_t ZTWPath::GetKind() {
    if (m_kind != KIND_UNKNOWN)
        return m_kind;
    psys::FileAttributes attributes;
    // A failed query is not remembered, so something created later is still found by the next
    // call.
    if (psys::QueryFileAttributes(Units(WindowsText()), attributes) != 0)
        return KIND_UNKNOWN;
    m_kind = attributes.folder ? KIND_FOLDER : KIND_FILE;
    return m_kind;
}

int32_t ZTWPath::CreateDirectory() const {
    return ZTMapWinError(psys::CreateFolder(Units(WindowsText())));
}

int32_t ZTWPath::CreateFolders() const {
    // Climbs until a parent exists, then creates on the way back. With only "C:\a" present,
    // "C:\a\b\c" first has its parent create b, and then creates c itself.
    ZTWPath parent(m_pathType);
    CopyParentTo(parent, INT_MAX);
    if (!parent.Exists()) {
        // Ends the climb: the parent of a path without parts is again without parts, so the
        // recursion would not stop by itself.
        if (parent.GetPartCount() == 0)
            return ZTErr::FILE_NOTFOUND;
        if (int32_t rc = parent.CreateFolders())
            return rc;
    }
    return CreateDirectory();
}

int32_t ZTWPath::Remove() {
    const std::u16string text = Units(WindowsText());
    // When the kind cannot be found out, the folder removal is tried, and its error is what the
    // caller gets.
    return ZTMapWinError(GetKind() == KIND_FILE ? psys::RemoveFile(text) : psys::RemoveFolder(text));
}

int32_t ZTWPath::CopyFile(const ZTWPath &target, int32_t overwrite) const {
    return ZTMapWinError(psys::CopyFileTo(Units(WindowsText()), Units(target.WindowsText()), overwrite == 0));
}

int32_t ZTWPath::Rename(const ZTWString &newName) const {
    // Only a sibling: the new name must be one plain part (not the parent, and this path must
    // have a name to replace). Anything else leaves no target and the move fails.
    const ZTWPath name(newName, PLATFORM_PATH_TYPE);
    std::u16string target;
    const int32_t n = GetPartCount();
    if (name.m_error == 0 && name.GetPartCount() == 1 && !IsParentPart(name.m_parts.GetAt(0)) && n > 0 &&
        !(HasVolumePart() && n == 1)) {
        // The new name goes into a copy, so this path still has the old one after a successful
        // move. RenameTo is the call that also updates it.
        ZTWPath sibling(*this);
        sibling.SetPartText(name.m_parts.GetAt(0), INT_MAX, 1);
        target = Units(sibling.WindowsText());
    }
    return ZTMapWinError(psys::MoveFileOrFolder(Units(WindowsText()), target));
}

int32_t ZTWPath::RenameTo(const ZTWString &newName) {
    if (newName == GetName())
        return m_error;
    // The last part changes only after the move has succeeded, so a failure leaves the path naming
    // the file under its old name.
    const int32_t rc = Rename(newName);
    if (rc == 0)
        SetPartText(newName, INT_MAX, 1);
    m_error = rc;
    return rc;
}

int32_t ZTWPath::GetSize(int32_t &size) {
    if (!Exists())
        return ZTErr::FILE_NOTFOUND;
    // A missing file returns before this and leaves the caller's value as it was; the failures
    // below leave 0.
    size = 0;
    psys::FileStatus status;
    int32_t rc = 0;
    if (int e = psys::ReadFileStatus(Units(WindowsText()), status))
        rc = ZTMapErrno(e);
    else if (status.size > static_cast<uint64_t>(INT32_MAX))
        rc = ZTMapErrno(EOVERFLOW); // a cut size would look valid
    else
        size = static_cast<int32_t>(status.size);
    m_error = rc;
    return rc;
}

int32_t ZTWPath::GetModifyTime(ZTDatum &date) const {
    // Set to null first, so that a failed status read does not leave an old date behind. Only that
    // failure gives -1; a time that cannot be converted still returns 0.
    date.SetNull();
    psys::FileStatus status;
    if (psys::ReadFileStatus(Units(WindowsText()), status) != 0)
        return -1;
    const time_t seconds = static_cast<time_t>(status.modifyTime);
    // gmtime_r fills this local structure instead of the shared one of gmtime, so other threads
    // cannot change it in between.
    tm utc;
    if (!gmtime_r(&seconds, &utc))
        return 0;
    if (date.SetFromTm(utc) != 0)
        return 0;
    // Has to come after the fields are set, because they hold UTC until this point.
    date.UtcToLocal();
    return 0;
}

int32_t ZTWPath::Touch() const {
    // The platform's error number is not passed on: each failure becomes -1.
    return psys::TouchFile(Units(WindowsText())) == 0 ? 0 : -1;
}

// --- Special folders ---

int32_t ZTWPath::SetTempFolder() {
    Clear();
    ZTWString text;
    // TMP is asked before TEMP. With neither set the path stays empty and the result is still 0,
    // so callers that need a folder must look at the parts.
    if (!EnvironmentText("TMP", text) && !EnvironmentText("TEMP", text))
        return 0;
    return SetPath(text, PLATFORM_PATH_TYPE);
}

int32_t ZTWPath::SetFolderFromShell(int32_t knownFolder, int32_t folderNumber) {
    // Cleared before the lookup, so that a failure leaves an empty path and not the previous one.
    Clear();
    ZTWString text;
    if (!ShellFolder(static_cast<psys::KnownFolder>(knownFolder), folderNumber, text))
        return ZTErr::FILE_DIRNOTF;
    return SetPath(text, PLATFORM_PATH_TYPE);
}

int32_t ZTWPath::SetAppDataFolder(int32_t common) {
    if (common)
        return SetFolderFromShell(static_cast<int32_t>(psys::KnownFolder::ProgramData),
                                  psys::kFolderNumberCommonAppData);
    return SetFolderFromShell(static_cast<int32_t>(psys::KnownFolder::RoamingAppData), psys::kFolderNumberAppData);
}

int32_t ZTWPath::SetLocalAppDataFolder() {
    return SetFolderFromShell(static_cast<int32_t>(psys::KnownFolder::LocalAppData), psys::kFolderNumberLocalAppData);
}

int32_t ZTWPath::SetHomeFolder() {
    Clear();
    ZTWString text;
    if (!EnvironmentText("HOMEPATH", text) && !EnvironmentText("HOMEDRIVE", text))
        return SetTempFolder();
    // A home text that does not parse or names nothing on disk gives way to the temporary folder.
    // SetTempFolder clears the path first, so nothing of the rejected text remains.
    if (SetPath(text, PLATFORM_PATH_TYPE) != 0 || !Exists())
        return SetTempFolder();
    return 0;
}

// --- Volumes ---

ZTWString ZTWPath::GetDriveName(char16_t letter) {
    ZTWString root;
    root.AppendChar(letter);
    root += u":\\";
    ZTWString name;
    WinSharedLib network;
    if (network.Load("mpr") == 0) {
        if (auto fn = reinterpret_cast<psys::UniversalNameFunction>(network.GetFunction("WNetGetUniversalNameW"))) {
            char16_t buffer[1024] = {};
            uint32_t bytes = sizeof(buffer);
            if (fn(root.GetText(), 1, buffer, &bytes) == 0) {
                buffer[1023] = 0;
                name = ZTWString(buffer);
            }
        }
    }
    // The volume label is asked for only when the step above gave no name.
    if (name.IsEmpty()) {
        std::u16string label;
        if (psys::GetVolumeLabel(Units(root), label))
            name = FromUnits(label.substr(0, 2047));
    }
    // Trailing separators go first, or the cut after the last separator would leave nothing:
    // "\\srv\data\" is trimmed to "\\srv\data" and then cut to "data".
    while (!name.IsEmpty() && (name.GetAt(name.GetLength() - 1) == u'\\' || name.GetAt(name.GetLength() - 1) == u'/'))
        name.Delete(name.GetLength() - 1, 1);
    const int32_t back = name.FindLastChar(u'\\');
    const int32_t slash = name.FindLastChar(u'/');
    const int32_t cut = back > slash ? back : slash;
    if (cut >= 0)
        name.Delete(0, cut + 1);
    return name;
}

// Works in both directions: with toName set, the text's first character is a drive letter and its
// name is returned; otherwise the text is a name and the matching letter is returned. An empty
// result means that no drive matched.
ZTWString ZTWPath::MapVolume(const ZTWString &text, int32_t toName) {
    if (toName)
        return text.IsEmpty() ? ZTWString() : GetDriveName(text.GetAt(0));
    // An unnamed drive bears no name, so an empty text matches none.
    if (text.IsEmpty())
        return ZTWString();
    const uint32_t mask = psys::LogicalDriveMask();
    const ZTWString wanted = text.Lower();
    // Bit 0 of the mask is A, so D is tested with 1 << 3 = 8. The search begins at C and leaves
    // out A and B. When two drives bear the same name, the lower letter wins.
    for (char16_t letter = u'C'; letter <= u'Z'; ++letter) {
        if ((mask & (1u << (letter - u'A'))) == 0)
            continue;
        if (GetDriveName(letter).Lower() == wanted)
            return LetterPart(letter);
    }
    return ZTWString();
}

// --- Name helpers ---

ZTWString ZTFileNameBase(const ZTWString &name) {
    // Only the last point counts, so "a.tar.gz" gives "a.tar". SetPartText relies on this to drop
    // the extension of a new name.
    const int32_t point = name.FindLastChar(u'.');
    return point < 0 ? name : name.Mid(0, point);
}

ZTWString ZTFileNameExtension(const ZTWString &name) {
    const int32_t point = name.FindLastChar(u'.');
    return point < 0 ? name : name.Mid(point + 1);
}

int32_t ZTWPath::DeleteTree() { return _ZTDeleteTree(*this, m_error); }

int32_t ZTWPath::Copy(const ZTWPath &target, int32_t overwriteFiles, int32_t replaceFolders) {
    return _ZTCopyTree(*this, target, overwriteFiles, replaceFolders, m_error);
}
