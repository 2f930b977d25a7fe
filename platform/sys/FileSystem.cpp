/*
 * Translates between Windows path text and local POSIX paths and runs file operations on the
 * results. Setting texts are parsed into a drive map and a roaming map, which are cached and
 * handed out as shared references. MapPath parses a path against them, encodes its names, applies
 * the roaming redirection and then matches names on disk without regard to case. The file
 * operations map their paths first, call POSIX functions and turn errno into fserr numbers, while
 * the run-time status functions return errno values. MapToWindowsPath goes the opposite way, and
 * the exports at the end wrap such functions for callers that pass plain pointers.
 */
#include "platform/sys/FileSystem.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Settings.h"
#include "platform/sys/Text.h"
#include "platform/sys/Utf8.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace psys {

namespace {

// Counted in bytes of the encoded name, not in UTF-16 units: 100 characters of 3 bytes each make
// 300, and MapPath refuses the name.
constexpr std::size_t kMaxNameBytes = 255;

bool IsSeparator(char16_t c) {
    return c == u'\\' || c == u'/';
}

std::u16string Lowered(std::u16string text) {
    LowerCaseUnits(text.data(), static_cast<int32_t>(text.size()));
    return text;
}

// Lower-casing works in place and keeps the number of units, so names of different length can be
// told apart without it.
bool EqualNoCase(const std::u16string &a, const std::u16string &b) {
    return a.size() == b.size() && Lowered(a) == Lowered(b);
}

std::string JoinLocal(const std::string &folder, const std::string &name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// Splits a local path into its names; "." is dropped and ".." removes the name before it.
std::vector<std::string> LocalComponents(const std::string &local) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    // The bound is inclusive because `pos` may equal the size after a closing slash; that last
    // empty name is dropped, and `pos` then passes the size and ends the loop. "/a/./b/../c/"
    // gives "a" and "c". The work is on text alone: links are not followed, and ".." with no name
    // before it does nothing.
    while (pos <= local.size()) {
        std::size_t end = local.find('/', pos);
        if (end == std::string::npos)
            end = local.size();
        std::string name = local.substr(pos, end - pos);
        if (name == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!name.empty() && name != ".") {
            parts.push_back(name);
        }
        pos = end + 1;
    }
    return parts;
}

// Gives a root in the one form the path joining relies on: a leading slash and no closing one,
// except for "/" itself. "/mnt//data/../win/" becomes "/mnt/win".
std::string NormalizedRoot(const std::string &folder) {
    std::string root;
    for (const std::string &name : LocalComponents(folder))
        root += "/" + name;
    return root.empty() ? "/" : root;
}

std::string Trimmed(const std::string &text) {
    std::size_t b = text.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::string();
    std::size_t e = text.find_last_not_of(" \t");
    return text.substr(b, e - b + 1);
}

// The letter must be upper case, as ParseDriveMap stores it. The result points into `map` and is
// valid only as long as that map is.
const DriveMapping *FindDrive(const std::vector<DriveMapping> &map, char16_t letter) {
    for (const DriveMapping &d : map)
        if (d.letter == letter)
            return &d;
    return nullptr;
}

// The drive that covers a local path and the names below its folder.
const DriveMapping *DriveOfLocal(const std::vector<DriveMapping> &map, const std::string &local,
                                 std::vector<std::string> &below) {
    if (local.empty() || local[0] != '/')
        return nullptr;
    const std::vector<std::string> parts = LocalComponents(local);
    const DriveMapping *best = nullptr;
    std::size_t bestDepth = 0;
    for (const DriveMapping &d : map) {
        const std::vector<std::string> root = LocalComponents(d.root);
        // The deepest covering root wins: with C: on "/" and D: on "/mnt/d", "/mnt/d/x" belongs to
        // D: with "x" below it. Roots of equal depth leave the earlier entry in place. The test of
        // `best` is needed because the root "/" has no names, so its depth 0 would otherwise lose
        // against the starting value.
        if (root.size() > parts.size() || (best && root.size() <= bestDepth))
            continue;
        if (std::equal(root.begin(), root.end(), parts.begin())) {
            best = &d;
            bestDepth = root.size();
        }
    }
    if (best)
        below.assign(parts.begin() + static_cast<std::ptrdiff_t>(bestDepth), parts.end());
    return best;
}

bool CurrentLocalFolder(std::string &out) {
    std::vector<char> buf(PATH_MAX + 1);
    if (!getcwd(buf.data(), buf.size()))
        return false;
    out = buf.data();
    return true;
}

// Adds the components of Windows text from `pos` on to `parts`, resolving "." and "..".
uint32_t AddComponents(const std::u16string &text, std::size_t pos, std::vector<std::u16string> &parts) {
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        std::u16string name = text.substr(pos, end - pos);
        pos = end + 1;
        if (name.empty() || name == u".")
            continue;
        if (name == u"..") {
            // At the drive's folder itself ".." has nothing to remove and is dropped: "C:\..\x"
            // gives just "x". `parts` may already hold the current folder's names, and ".."
            // removes those as well.
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        // Windows ignores trailing blanks and points of a name.
        while (!name.empty() && (name.back() == u' ' || name.back() == u'.'))
            name.pop_back();
        // A name made of points and blanks alone, such as "...", is used up by the trimming and
        // skipped like an empty one.
        if (name.empty())
            continue;
        // The colon is refused here too, so one is accepted only after the drive letter, which the
        // caller has already stepped over.
        for (char16_t c : name)
            if (c < 32 || c == u'<' || c == u'>' || c == u':' || c == u'"' || c == u'|' || c == u'?' || c == u'*')
                return fserr::kInvalidName;
        parts.push_back(name);
    }
    return 0;
}

// The result of ParseWindowsText. `drive` points into the map that was passed in, so the map must
// be held for as long as this is used.
struct ParsedPath {
    const DriveMapping *drive = nullptr;
    std::vector<std::u16string> parts; // below the drive's folder
};

// The drive of the current folder and the folder's names below it (none when no drive covers it).
const DriveMapping *CurrentDrive(const std::vector<DriveMapping> &map, std::vector<std::u16string> *parts) {
    std::string cwd;
    std::vector<std::string> below;
    const DriveMapping *drive = CurrentLocalFolder(cwd) ? DriveOfLocal(map, cwd, below) : nullptr;
    // These names come from the file system and skip the checks of AddComponents, so a current
    // folder whose name holds a colon, for example, still works as the base of a relative path.
    if (drive && parts)
        for (const std::string &name : below)
            parts->push_back(DecodeLocalName(name));
    return drive;
}

// Tells five forms apart, in this order: "\\server\share\rest", "C:\rest", "C:rest", "\rest" and
// "rest". Each picks a drive and leaves the names to AddComponents. `out` must be fresh, because
// the share search takes a null drive to mean that nothing matched.
uint32_t ParseWindowsText(const std::u16string &text, const std::vector<DriveMapping> &map, ParsedPath &out) {
    if (text.empty())
        return fserr::kPathNotFound;
    // The local path is later handed on as a C string, which an embedded NUL would cut short.
    if (text.find(u'\0') != std::u16string::npos)
        return fserr::kInvalidName;
    if (text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1])) {
        // For "\\srv\data\x" the server is units 2 to 4 and the share units 6 to 9. AddComponents
        // then starts at unit 10, a separator, which gives an empty name that it skips.
        std::size_t pos = 2;
        std::size_t end = pos;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        const std::u16string server = text.substr(pos, end - pos);
        pos = end + 1;
        end = pos;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        // Without a share, as in "\\srv", `pos` is already past the end, where substr would throw.
        const std::u16string share = pos < text.size() ? text.substr(pos, end - pos) : std::u16string();
        // Device forms ("\\?\", "\\.\") are not served.
        if (server == u"?" || server == u".")
            return fserr::kInvalidName;
        if (server.empty() || share.empty())
            return fserr::kBadNetworkPath;
        // Rebuilt with backslashes, so that "//srv/data" matches the same drive entry as
        // "\\srv\data".
        const std::u16string unc = u"\\\\" + server + u"\\" + share;
        for (const DriveMapping &d : map)
            if (!d.share.empty() && EqualNoCase(d.share, unc)) {
                out.drive = &d;
                break;
            }
        if (!out.drive)
            return fserr::kBadNetworkPath;
        return AddComponents(text, end, out.parts);
    }
    if (text.size() >= 2 && text[1] == u':') {
        char16_t letter = text[0];
        if (letter >= u'a' && letter <= u'z')
            letter = static_cast<char16_t>(letter - u'a' + u'A');
        if (letter < u'A' || letter > u'Z')
            return fserr::kInvalidName;
        out.drive = FindDrive(map, letter);
        if (!out.drive)
            return fserr::kPathNotFound;
        if (text.size() > 2 && IsSeparator(text[2]))
            return AddComponents(text, 3, out.parts);
        // Relative to the drive: the current folder when it lies on that drive, else the root.
        std::vector<std::u16string> current;
        // Both pointers come from the same map, so comparing addresses compares drives. "D:x" with
        // the current folder on C: therefore starts at the folder of D:.
        if (CurrentDrive(map, &current) == out.drive)
            out.parts = current;
        return AddComponents(text, 2, out.parts);
    }
    if (IsSeparator(text[0])) {
        out.drive = CurrentDrive(map, nullptr);
        // When no drive covers the current folder, the first drive of the setting stands in for
        // it.
        if (!out.drive)
            out.drive = map.empty() ? nullptr : &map.front();
        if (!out.drive)
            return fserr::kPathNotFound;
        return AddComponents(text, 1, out.parts);
    }
    // The current folder's names go in first, so that a leading ".." in the text removes the last
    // of them.
    out.drive = CurrentDrive(map, &out.parts);
    if (!out.drive)
        return fserr::kPathNotFound;
    return AddComponents(text, 0, out.parts);
}

// An entry of `folder` whose name equals `name` without regard to case; the smallest such name
// when there are several.
bool FindNoCase(const std::string &folder, const std::u16string &name, std::string &found) {
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return false;
    // Both sides are compared as decoded, lower-cased UTF-16 text, while `found` returns the
    // entry's bytes as they are on disk.
    const std::u16string wanted = Lowered(name);
    bool any = false;
    while (dirent *entry = readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (candidate == "." || candidate == "..")
            continue;
        // readdir promises no order, so the smallest byte string is chosen to keep the answer
        // stable: of "README" and "readme" it is "README".
        if (Lowered(DecodeLocalName(candidate)) == wanted && (!any || candidate < found)) {
            found = candidate;
            any = true;
        }
    }
    closedir(dir);
    return any;
}

// The drive map of the current setting text, parsed again only when that text changes: a path
// is mapped many times per file operation and the setting rarely changes. A caller holds its own
// reference, so that another thread's change never moves a map in use. Not thread-local: a
// thread-local with a destructor keeps a plug-in that links this code from ever unloading.
std::shared_ptr<const std::vector<DriveMapping>> CurrentDriveMap() {
    static std::mutex lock;
    static std::string text;
    static std::shared_ptr<const std::vector<DriveMapping>> map;
    // Read before the lock is taken, so that GetSetting does not run while other threads wait for
    // the map.
    std::string now = GetSetting("DRIVES", "C:=/");
    std::lock_guard<std::mutex> guard(lock);
    if (!map || now != text) {
        auto parsed = std::make_shared<std::vector<DriveMapping>>();
        // A setting without a usable entry falls back to C: on "/". The result is stored under
        // that setting text all the same, so the text is not parsed again on every call.
        if (!ParseDriveMap(now, *parsed))
            ParseDriveMap("C:=/", *parsed);
        map = std::move(parsed);
        text = std::move(now);
    }
    return map;
}

// The roaming folder's map: setting ROAMING_APPDATA names the local folder of the roaming
// application data, ROAMING_FOLDERS ("name=local folder", ';' between entries) sends a sub-folder
// of it elsewhere.
struct RoamingMap {
    std::vector<std::string> roaming; // the roaming folder's local names
    // Pairs of a sub-folder's name and the names of its local folder, in setting order;
    // RedirectRoaming takes the first pair whose name matches.
    std::vector<std::pair<std::u16string, std::vector<std::string>>> folders;
};

// Equal bytes settle the common case without decoding either name.
bool SameNameNoCase(const std::string &a, const std::string &b) {
    return a == b || EqualNoCase(DecodeLocalName(a), DecodeLocalName(b));
}

// Fails only when the roaming folder is not an absolute path; entries that cannot be used are
// skipped. "/home/u/.config" with "Foo=/data/foo" gives the roaming names home, u, .config and one
// pair, Foo with data, foo.
bool ParseRoamingMap(const std::string &folder, const std::string &text, RoamingMap &out) {
    if (folder.empty() || folder[0] != '/')
        return false;
    out.roaming = LocalComponents(folder);
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find(';', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = Trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        const std::size_t eq = entry.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string name = Trimmed(entry.substr(0, eq));
        const std::string target = Trimmed(entry.substr(eq + 1));
        // One plain name below the roaming folder, sent to an absolute folder.
        if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
            target.empty() || target[0] != '/')
            continue;
        out.folders.emplace_back(DecodeLocalName(name), LocalComponents(target));
    }
    return true;
}

// The roaming map of the current setting texts, parsed again only when one of them changes (as the
// drive map): every path mapping consults it. Null when no roaming folder is set.
std::shared_ptr<const RoamingMap> CurrentRoamingMap() {
    static std::mutex lock;
    static std::string folderText, foldersText;
    static std::shared_ptr<const RoamingMap> map;
    static bool parsed = false;
    std::string folder = GetSetting("ROAMING_APPDATA");
    std::string folders = GetSetting("ROAMING_FOLDERS");
    std::lock_guard<std::mutex> guard(lock);
    // `parsed` is kept apart from `map` because a null map is a valid result; testing the map
    // instead would parse again on each call while no roaming folder is set.
    if (!parsed || folder != folderText || folders != foldersText) {
        auto fresh = std::make_shared<RoamingMap>();
        map = ParseRoamingMap(folder, folders, *fresh) ? std::move(fresh) : nullptr;
        folderText = std::move(folder);
        foldersText = std::move(folders);
        parsed = true;
    }
    return map;
}

// Sends names below the roaming folder's mapped sub-folder to that sub-folder's local folder.
// `root` is the drive's folder and `names` and `parts` the names below it (local and as written).
void RedirectRoaming(const RoamingMap *held, std::string &root, std::vector<std::string> &names,
                     std::vector<std::u16string> &parts) {
    if (!held || held->folders.empty())
        return;
    const RoamingMap &map = *held;
    // Works on the full list of names, since the roaming folder may begin above or below the
    // drive's folder. With root "/home/u", names .config, Foo, x and the roaming folder
    // "/home/u/.config", `below` is 2 and `at` is 3, so whole[3] is Foo, the name to look up among
    // the mapped ones.
    std::vector<std::string> whole = LocalComponents(root);
    const std::size_t below = whole.size();
    whole.insert(whole.end(), names.begin(), names.end());
    const std::size_t at = map.roaming.size();
    // The mapped name itself must be one of the names below the drive's folder.
    if (at < below || at >= whole.size())
        return;
    for (std::size_t i = 0; i < at; ++i)
        if (!SameNameNoCase(map.roaming[i], whole[i]))
            return;
    for (const auto &[name, target] : map.folders) {
        if (!EqualNoCase(name, DecodeLocalName(whole[at])))
            continue;
        root.clear();
        for (const std::string &n : target)
            root += "/" + n;
        if (root.empty())
            root = "/";
        // In the example above `first` is 3 + 1 - 2 = 2, so .config and Foo go and x stays, now
        // below "/data/foo". Both lists lose the same names, because MapPath pairs names[i] with
        // parsed.parts[i] afterwards.
        const std::size_t first = at + 1 - below;
        names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(first));
        parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(first));
        return;
    }
}

// The local path as the roaming folder's map names it: below a mapped sub-folder's local folder,
// the path below the roaming folder; otherwise unchanged.
std::string RoamingTextOf(const std::string &local) {
    if (local.empty() || local[0] != '/')
        return local;
    const std::shared_ptr<const RoamingMap> held = CurrentRoamingMap();
    if (!held)
        return local;
    const RoamingMap &map = *held;
    const std::vector<std::string> parts = LocalComponents(local);
    // Compares whole names, with case, so "/data/foo" covers "/data/foo/x" but not "/data/foobar".
    auto covers = [&](const std::vector<std::string> &folder) {
        return folder.size() <= parts.size() && std::equal(folder.begin(), folder.end(), parts.begin());
    };
    // The deepest folder that covers the path names it: the roaming folder itself may lie inside a
    // mapped folder.
    const bool inRoaming = covers(map.roaming);
    std::size_t depth = inRoaming ? map.roaming.size() : 0;
    const std::pair<std::u16string, std::vector<std::string>> *best = nullptr;
    for (const auto &entry : map.folders) {
        if (!covers(entry.second))
            continue;
        // The first condition lets a mapped folder of depth 0, that is "/", be chosen at all.
        // Otherwise an entry must be strictly deeper, so on equal depth the roaming folder or the
        // earlier entry stays.
        if ((!best && !inRoaming) || entry.second.size() > depth) {
            best = &entry;
            depth = entry.second.size();
        }
    }
    if (!best)
        return local;
    std::string name;
    if (!EncodeLocalName(best->first, name))
        return local;
    std::string text;
    for (const std::string &n : map.roaming)
        text += "/" + n;
    text += "/" + name;
    // Adds what lies below the mapped folder: "/data/foo/x" becomes "/home/u/.config/Foo/x", the
    // reverse of RedirectRoaming.
    for (std::size_t i = best->second.size(); i < parts.size(); ++i)
        text += "/" + parts[i];
    return text;
}

// Paths named from a drive's root or a share that were found as written, by text and the maps
// they were mapped under (held, so that a map in the key is never another map at the same
// address). Such a path maps to the same local path while that still exists, as the look-up as
// written below finds first; anything else is mapped in full.
struct MappedKey {
    std::u16string text;
    std::shared_ptr<const std::vector<DriveMapping>> drives;
    std::shared_ptr<const RoamingMap> roaming;
    // The maps are compared by address, not by content. Once a setting changes and a new map is
    // made, entries stored under the old one no longer match.
    bool operator==(const MappedKey &o) const { return text == o.text && drives == o.drives && roaming == o.roaming; }
};
// Hashes the text alone; the same text under different maps shares a bucket and is told apart by
// the key's comparison.
struct MappedKeyHash {
    std::size_t operator()(const MappedKey &k) const { return std::hash<std::u16string>()(k.text); }
};

// Guards Mapped(). MapPath holds it only to copy a path out or to store one, and makes its lstat
// calls outside it.
std::mutex &MappedLock() {
    static std::mutex lock;
    return lock;
}
std::unordered_map<MappedKey, std::string, MappedKeyHash> &Mapped() {
    static std::unordered_map<MappedKey, std::string, MappedKeyHash> mapped;
    return mapped;
}

// True for text whose meaning does not depend on the current folder. "C:x" and "\x" do depend on
// it, so MapPath must not remember them.
bool IsRootedText(const std::u16string &text) {
    return (text.size() >= 3 && text[1] == u':' && IsSeparator(text[2])) ||
           (text.size() >= 2 && IsSeparator(text[0]) && IsSeparator(text[1]));
}

// Maps Windows text to a local path; with resolveLast false the last name stays as written.
uint32_t MapPath(const std::u16string &text, std::string &local, bool resolveLast) {
    // Both maps are taken once and held to the end: parsed.drive points into the drive map, and
    // the cache key must name the very maps the result was made with.
    const std::shared_ptr<const std::vector<DriveMapping>> held = CurrentDriveMap();
    const std::shared_ptr<const RoamingMap> roaming = CurrentRoamingMap();
    const bool rooted = IsRootedText(text);
    struct stat st;
    if (rooted) {
        std::string known;
        {
            std::lock_guard<std::mutex> guard(MappedLock());
            const auto it = Mapped().find(MappedKey{text, held, roaming});
            if (it != Mapped().end())
                known = it->second;
        }
        // A remembered path is used only while it still exists; otherwise the full mapping runs,
        // which may find the name in another case. Entries suit either value of resolveLast,
        // because they are paths found as written, with no name replaced.
        if (!known.empty() && lstat(known.c_str(), &st) == 0) {
            local = std::move(known);
            return 0;
        }
    }
    const std::vector<DriveMapping> &map = *held;
    ParsedPath parsed;
    if (uint32_t rc = ParseWindowsText(text, map, parsed))
        return rc;
    std::vector<std::string> names;
    for (const std::u16string &part : parsed.parts) {
        std::string name;
        // Fails for a lone surrogate that does not stand for a raw byte, which has no local
        // spelling.
        if (!EncodeLocalName(part, name))
            return fserr::kInvalidName;
        if (name.size() > kMaxNameBytes)
            return fserr::kNameTooLong;
        names.push_back(name);
    }
    std::string root = parsed.drive->root;
    // Has to come before any look-up, because it can replace the root and shorten both lists of
    // names.
    RedirectRoaming(roaming.get(), root, names, parsed.parts);
    // Usually the path exists as written: one look-up, and the folders on the way are not
    // spelt out one by one.
    std::string whole = root;
    for (const std::string &name : names) {
        // After the root "/" no slash is added, which would give "//a" instead of "/a".
        if (whole.size() != 1 || whole[0] != '/')
            whole += '/';
        whole += name;
    }
    if (lstat(whole.c_str(), &st) == 0) {
        if (rooted) {
            std::lock_guard<std::mutex> guard(MappedLock());
            auto &mapped = Mapped();
            // Dropping everything at 512 entries bounds the memory; a dropped path is simply
            // mapped in full the next time.
            if (mapped.size() >= 512)
                mapped.clear();
            mapped[MappedKey{text, held, roaming}] = whole;
        }
        local = std::move(whole);
        return 0;
    }
    // prefixes[i] is the root followed by the first i names as written, so there is one more
    // prefix than names.
    std::vector<std::string> prefixes(1, root);
    for (const std::string &name : names)
        prefixes.push_back(JoinLocal(prefixes.back(), name));
    // Windows names ignore case: a missing name is looked for among its folder's entries. The
    // longest prefix that exists as written is found first (usually the folder, one lookup),
    // so that only the names below it are searched.
    std::size_t exact = names.empty() ? 0 : names.size() - 1;
    while (exact > 0 && lstat(prefixes[exact].c_str(), &st) != 0)
        --exact;
    std::string current = prefixes[exact];
    bool searching = true;
    for (std::size_t i = exact; i < names.size(); ++i) {
        std::string candidate = JoinLocal(current, names[i]);
        const bool last = i + 1 == names.size();
        // The whole path as written was looked up above.
        const bool missing = last && candidate == prefixes.back();
        // Once a name is not found in any case, nothing can exist below it, so the remaining names
        // are added as written without further searches.
        if (searching && (resolveLast || !last) && (missing || lstat(candidate.c_str(), &st) != 0)) {
            std::string found;
            if (FindNoCase(current, parsed.parts[i], found))
                candidate = JoinLocal(current, found);
            else
                searching = false;
        }
        current = candidate;
    }
    // A path that does not exist is still a success, since callers that create files or folders
    // need the name to create.
    local = current;
    return 0;
}

// A missing entry's number: file not found when its folder exists, else path not found.
uint32_t MissingError(const std::string &local, int errnum) {
    // For "/a/b/c" with "/a/b" missing the answer is path not found, and with "/a/b" present file
    // not found. An entry directly below "/" counts as having its folder. Other error numbers are
    // passed on without looking at the folder.
    bool parentMissing = false;
    if (errnum == ENOENT) {
        std::size_t slash = local.find_last_of('/');
        if (slash != std::string::npos && slash > 0) {
            struct stat st;
            const std::string parent = local.substr(0, slash);
            parentMissing = stat(parent.c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
        }
    }
    return FileErrorFromErrno(errnum, parentMissing);
}

// The run-time library reports a path that reaches nothing as a missing file.
int ErrnoOfMapping(uint32_t) {
    return ENOENT;
}

// Looks at the owner's write bit alone, not at what this process may do: a file of mode 0444
// counts as read-only for every user. LocalFile::Open applies the same test.
bool IsReadOnly(const struct stat &st) {
    return (st.st_mode & S_IWUSR) == 0;
}

std::string LastName(const std::string &local) {
    std::size_t slash = local.find_last_of('/');
    return slash == std::string::npos ? local : local.substr(slash + 1);
}

// write may take fewer bytes than offered, so it is repeated until all are gone. On failure errno
// is left as write set it, for the caller to read.
bool WriteAll(int fd, const char *data, std::size_t n) {
    while (n > 0) {
        ssize_t w = write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Copies a local file's bytes, permissions and modification time; errno on failure (0 on
// success). A partly written target is removed.
// The copy is written under a name of its own beside the target and put in place only when
// whole, so that no reader, in this process or another, finds half a copy under the target's
// name; an exclusive copy is put in place only while the name is still free.
int CopyLocalFile(const std::string &source, const std::string &target, bool exclusive, const struct stat &srcSt) {
    // Process number and counter together keep the temporary names of threads and processes apart,
    // and O_EXCL refuses a name that is already there. The name lies in the target's folder
    // because rename works only within one file system.
    static std::atomic<unsigned> counter{0};
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string temporary =
        folder + ".~cp" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1)) + ".tmp";
    int in = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (out < 0) {
        int e = errno;
        close(in);
        return e;
    }
    std::vector<char> buf(1 << 16);
    int err = 0;
    for (;;) {
        ssize_t r = read(in, buf.data(), buf.size());
        if (r < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            break;
        }
        if (r == 0)
            break;
        if (!WriteAll(out, buf.data(), static_cast<std::size_t>(r))) {
            err = errno;
            break;
        }
    }
    // The umask has reduced the mode given to open, so the source's mode is set explicitly. The
    // times come last, since each write would change the modification time again.
    if (err == 0 && fchmod(out, srcSt.st_mode & 07777) != 0)
        err = errno;
    if (err == 0) {
        const struct timespec times[2] = {srcSt.st_atim, srcSt.st_mtim};
        if (futimens(out, times) != 0)
            err = errno;
    }
    close(in);
    // close can report a write failure that was held back, so its error counts as a failed copy
    // unless an earlier one is already kept.
    if (close(out) != 0 && err == 0)
        err = errno;
    if (err == 0 && exclusive) {
        // With RENAME_NOREPLACE a name taken since the caller's check gives EEXIST instead of
        // being replaced, and CopyFileTo reports that as an existing file.
        if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
            err = errno;
            // A file system that cannot refuse to replace still refuses a link to a taken name.
            if (err == EINVAL || err == ENOSYS)
                err = link(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
        }
    } else if (err == 0 && rename(temporary.c_str(), target.c_str()) != 0) {
        err = errno;
    }
    // Serves every outcome: after a rename the name is already gone, after link it removes the
    // second name of the finished file, and after a failure it removes the incomplete copy. The
    // result is ignored, and `err` was saved before.
    unlink(temporary.c_str());
    return err;
}

// Prefers an absolute HOME, then the user's entry in the password database. The result is empty
// when neither gives an absolute path, which callers have to test.
std::string HomeFolder() {
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/')
        return home;
    struct passwd pw;
    struct passwd *result = nullptr;
    std::vector<char> buf(16384);
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result && result->pw_dir &&
        result->pw_dir[0] == '/')
        return result->pw_dir;
    return std::string();
}

// A relative value counts as unset, so the caller falls through to its default.
std::string AbsoluteEnv(const char *name) {
    const char *value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

// Each case goes from the most specific source to a default, and nothing checks that the folder
// exists. False means that no source gave a path, for instance when no home folder is known.
bool LocalKnownFolder(KnownFolder which, std::string &out) {
    const std::string home = HomeFolder();
    switch (which) {
    case KnownFolder::Desktop:
        out = AbsoluteEnv("XDG_DESKTOP_DIR");
        if (out.empty() && !home.empty())
            out = home + "/Desktop";
        break;
    case KnownFolder::RoamingAppData:
        // The same setting that CurrentRoamingMap reads, so an absolute value gives both the same
        // roaming folder.
        out = GetSetting("ROAMING_APPDATA");
        if (out.empty() || out[0] != '/')
            out = AbsoluteEnv("XDG_CONFIG_HOME");
        if (out.empty() && !home.empty())
            out = home + "/.config";
        break;
    case KnownFolder::LocalAppData:
        out = AbsoluteEnv("XDG_DATA_HOME");
        if (out.empty() && !home.empty())
            out = home + "/.local/share";
        break;
    case KnownFolder::ProgramData: {
        out = GetSetting("PROGRAM_DATA");
        if (out.empty() || out[0] != '/') {
            const char *dirs = std::getenv("XDG_CONFIG_DIRS");
            // The variable is a list separated by colons and the first entry is taken:
            // "/opt/a:/opt/b" gives "/opt/a". If that entry is not absolute, the default is used,
            // not the second entry.
            std::string first = dirs ? std::string(dirs).substr(0, std::string(dirs).find(':')) : std::string();
            out = !first.empty() && first[0] == '/' ? first : "/etc/xdg";
        }
        break;
    }
    default:
        return false;
    }
    return !out.empty();
}

} // namespace

// `parentMissing` matters for ENOENT alone, where one errno stands for two results: a missing file
// or a missing folder on the way.
uint32_t FileErrorFromErrno(int errnum, bool parentMissing) {
    switch (errnum) {
    case 0:
        return 0;
    case ENOENT:
        return parentMissing ? fserr::kPathNotFound : fserr::kFileNotFound;
    case ENOTDIR:
        return fserr::kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return fserr::kAccessDenied;
    case EEXIST:
        return fserr::kAlreadyExists;
    case ENOTEMPTY:
        return fserr::kFolderNotEmpty;
    case ENOSPC:
    case EDQUOT:
        return fserr::kDiskFull;
    case ENAMETOOLONG:
        return fserr::kNameTooLong;
    case EINVAL:
        return fserr::kInvalidParameter;
    case EBUSY:
    case ETXTBSY:
        return fserr::kSharingViolation;
    case EROFS:
        return fserr::kWriteProtected;
    case EMFILE:
    case ENFILE:
        return fserr::kTooManyOpen;
    case ENOMEM:
        return fserr::kNoMemory;
    case EXDEV:
        return fserr::kNotSameDevice;
    case ELOOP:
        return fserr::kLinkLoop;
    case EIO:
        return fserr::kIoFailure;
    case EILSEQ:
        return fserr::kInvalidName;
    default:
        // A number without a counterpart is kept and marked with kPlatformBit, so the cause is not
        // lost.
        return fserr::kPlatformBit | static_cast<uint32_t>(errnum);
    }
}

// --- Drive map ---

bool ParseDriveMap(const std::string &text, std::vector<DriveMapping> &out) {
    // Entries that cannot be used are skipped, and the result is false only when none is left.
    // "C:=/; D:=/mnt/d|\\srv\data; E:=/x|Music" gives C: on "/", D: on "/mnt/d" with a share, and
    // E: on "/x" with the label Music.
    out.clear();
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find(';', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = Trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        const std::size_t eq = entry.find('=');
        if (eq == std::string::npos)
            continue;
        std::string letter = Trimmed(entry.substr(0, eq));
        if (letter.size() == 2 && letter[1] == ':')
            letter.resize(1);
        if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0])))
            continue;
        std::string value = entry.substr(eq + 1);
        std::string name;
        const std::size_t bar = value.find('|');
        if (bar != std::string::npos) {
            name = Trimmed(value.substr(bar + 1));
            value = value.substr(0, bar);
        }
        value = Trimmed(value);
        if (value.empty() || value[0] != '/')
            continue;
        DriveMapping d;
        // Stored in upper case, which FindDrive's exact comparison and the shift in
        // LogicalDriveMask rely on.
        d.letter = static_cast<char16_t>(std::toupper(static_cast<unsigned char>(letter[0])));
        // The first entry for a letter wins; later ones are ignored.
        if (FindDrive(out, d.letter))
            continue;
        d.root = NormalizedRoot(value);
        std::u16string decoded = DecodeLocalName(name);
        // Two leading backslashes make the name a share, anything else a label, so a drive has one
        // or the other. Closing separators are removed because ParseWindowsText compares with a
        // share text that has none.
        if (decoded.size() > 2 && decoded[0] == u'\\' && decoded[1] == u'\\') {
            while (decoded.size() > 2 && IsSeparator(decoded.back()))
                decoded.pop_back();
            d.share = decoded;
        } else {
            d.label = decoded;
        }
        out.push_back(d);
    }
    return !out.empty();
}

// Returns a copy, so callers can keep pointers into it while another thread brings in a new map.
std::vector<DriveMapping> GetDriveMap() {
    return *CurrentDriveMap();
}

uint32_t LogicalDriveMask() {
    uint32_t mask = 0;
    // Bit 0 stands for A:, so drives C: and E: set bits 2 and 4 and give 0x14.
    for (const DriveMapping &d : GetDriveMap())
        mask |= 1u << (d.letter - u'A');
    return mask;
}

bool GetVolumeLabel(const std::u16string &root, std::u16string &label) {
    if (root.size() < 2 || root[1] != u':')
        return false;
    const std::vector<DriveMapping> map = GetDriveMap();
    char16_t letter = root[0];
    if (letter >= u'a' && letter <= u'z')
        letter = static_cast<char16_t>(letter - u'a' + u'A');
    const DriveMapping *d = FindDrive(map, letter);
    if (!d)
        return false;
    // A drive without a label, or one that has a share instead, still succeeds, with empty text.
    label = d->label;
    return true;
}

uint32_t GetUniversalName(const std::u16string &path, std::u16string &out) {
    if (path.size() < 2 || path[1] != u':')
        return fserr::kNotConnected;
    const std::vector<DriveMapping> map = GetDriveMap();
    char16_t letter = path[0];
    if (letter >= u'a' && letter <= u'z')
        letter = static_cast<char16_t>(letter - u'a' + u'A');
    const DriveMapping *d = FindDrive(map, letter);
    if (!d)
        return fserr::kPathNotFound;
    if (d->share.empty())
        return fserr::kNotConnected;
    // The rest keeps its leading separator: "D:\x" with the share "\\srv\data" becomes
    // "\\srv\data\x". This is text work alone; nothing checks that the path exists.
    out = d->share + path.substr(2);
    return 0;
}

// --- Path text ---

uint32_t MapToLocalPath(const std::u16string &text, std::string &local) {
    return MapPath(text, local, true);
}

bool MatchLocalName(const std::vector<std::string> &entries, const std::u16string &name, std::string &found) {
    std::string written;
    // Follows the order MapPath uses, on a list the caller has already read: the name as written
    // first, then the smallest entry that is equal without regard to case. No file system access
    // is made here.
    if (EncodeLocalName(name, written) && written != "." && written != ".." &&
        std::find(entries.begin(), entries.end(), written) != entries.end()) {
        found = written;
        return true;
    }
    const std::u16string wanted = Lowered(name);
    bool any = false;
    for (const std::string &candidate : entries) {
        if (candidate == "." || candidate == "..")
            continue;
        if (Lowered(DecodeLocalName(candidate)) == wanted && (!any || candidate < found)) {
            found = candidate;
            any = true;
        }
    }
    return any;
}

bool MapToWindowsPath(const std::string &local, std::u16string &text) {
    const std::vector<DriveMapping> map = GetDriveMap();
    std::vector<std::string> below;
    const DriveMapping *d = DriveOfLocal(map, RoamingTextOf(local), below);
    if (!d)
        return false;
    // The backslash after the colon belongs to the root, so a drive's own folder gives "C:\" while
    // other paths have no closing backslash.
    text.assign(1, d->letter);
    text += u":\\";
    for (std::size_t i = 0; i < below.size(); ++i) {
        if (i > 0)
            text += u'\\';
        text += DecodeLocalName(below[i]);
    }
    return true;
}

bool GetCurrentFolder(std::u16string &text) {
    std::string cwd;
    return CurrentLocalFolder(cwd) && MapToWindowsPath(cwd, text);
}

bool EncodeLocalName(const std::u16string &text, std::string &local) {
    local.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // Pairs are tested first, so a unit from 0xDC80 to 0xDCFF counts as a raw byte only when
        // it is not the second half of a pair. 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200
        // = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else if (c >= 0xDC80 && c <= 0xDCFF) {
            local.push_back(static_cast<char>(c - 0xDC00)); // a byte that was not UTF-8
            continue;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            // Any other lone surrogate cannot be encoded; `local` then holds just the names' units
            // before it.
            return false;
        }
        AppendUtf8(local, c);
    }
    return true;
}

std::u16string DecodeLocalName(const std::string &local) {
    std::u16string out;
    const auto *s = reinterpret_cast<const unsigned char *>(local.data());
    const std::size_t n = local.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        std::size_t len = 0;
        uint32_t c = 0;
        // The smallest value allowed for the length; it refuses longer spellings than needed, such
        // as E0 80 80, which decodes to 0. A lead byte outside the three ranges leaves `len` at 0
        // and fails as well.
        uint32_t min = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2, c = b & 0x1F, min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, c = b & 0x0F, min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, c = b & 0x07, min = 0x10000;
        }
        // The length is tested before the loop, so a sequence cut off at the end of the name is
        // not read past its last byte.
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (s[i + k] & 0x3F);
        }
        if (ok && (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            ok = false;
        // Turns one byte into one unit and goes on with the next byte, so valid text after it is
        // still decoded. The byte 0xE9 on its own becomes 0xDCE9, and EncodeLocalName makes 0xE9
        // of it again. That round trip lets files with names that are not UTF-8 be listed and then
        // opened.
        if (!ok) {
            out.push_back(static_cast<char16_t>(0xDC00 + b));
            ++i;
            continue;
        }
        // Splits the value into a pair: 0x1F600 less 0x10000 is 0xF600, whose upper bits give
        // 0xD83D and whose lower ten bits give 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += len;
    }
    return out;
}

// --- Files and folders ---

uint32_t QueryFileAttributes(const std::u16string &text, FileAttributes &out) {
    std::string local;
    if (uint32_t rc = MapToLocalPath(text, local))
        return rc;
    struct stat st;
    if (stat(local.c_str(), &st) != 0) {
        // Saved because the lstat below can overwrite errno. A link that leads nowhere fails stat
        // but passes lstat, and is then reported with its own attributes instead of as missing.
        const int e = errno;
        if (lstat(local.c_str(), &st) != 0)
            return MissingError(local, e);
    }
    out.folder = S_ISDIR(st.st_mode);
    out.readOnly = IsReadOnly(st);
    const std::string name = LastName(local);
    out.hidden = !name.empty() && name[0] == '.';
    return 0;
}

uint32_t CreateFolder(const std::u16string &text) {
    std::string local;
    if (uint32_t rc = MapToLocalPath(text, local))
        return rc;
    if (mkdir(local.c_str(), 0777) == 0)
        return 0;
    // The folder to create need not exist, so ENOENT from mkdir means that a folder above it is
    // missing, and path not found follows without another look-up.
    return FileErrorFromErrno(errno, true);
}

uint32_t RemoveFile(const std::u16string &text) {
    std::string local;
    if (uint32_t rc = MapToLocalPath(text, local))
        return rc;
    struct stat st;
    if (lstat(local.c_str(), &st) != 0)
        return MissingError(local, errno);
    // unlink asks for write permission on the folder, not on the file, so the refusal for
    // read-only files has to be made here. lstat was used above so that a link is judged and
    // removed itself, whatever it leads to.
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && IsReadOnly(st)))
        return fserr::kAccessDenied;
    if (unlink(local.c_str()) != 0)
        return MissingError(local, errno);
    return 0;
}

uint32_t RemoveFolder(const std::u16string &text) {
    std::string local;
    if (uint32_t rc = MapToLocalPath(text, local))
        return rc;
    struct stat st;
    if (lstat(local.c_str(), &st) != 0)
        return MissingError(local, errno);
    // A link to a folder is removed as a link and the folder it leads to stays as it is; rmdir
    // would refuse the link. A link to a file, or to nothing, is not a folder.
    if (S_ISLNK(st.st_mode)) {
        struct stat target;
        if (stat(local.c_str(), &target) != 0 || !S_ISDIR(target.st_mode))
            return fserr::kNotAFolder;
        return unlink(local.c_str()) == 0 ? 0 : FileErrorFromErrno(errno);
    }
    if (!S_ISDIR(st.st_mode))
        return fserr::kNotAFolder;
    if (rmdir(local.c_str()) == 0)
        return 0;
    const int e = errno;
    // POSIX allows either EEXIST or ENOTEMPTY for a folder with entries. FileErrorFromErrno would
    // turn EEXIST into already exists, so it is handled here.
    return e == EEXIST ? fserr::kFolderNotEmpty : FileErrorFromErrno(e);
}

namespace {

// Both ends of a copy or move; the source's mapping error wins.
uint32_t MapPairToLocal(const std::u16string &source, const std::u16string &target, std::string &src,
                        std::string &dst) {
    if (uint32_t rc = MapToLocalPath(source, src))
        return rc;
    return MapToLocalPath(target, dst);
}

} // namespace

uint32_t CopyFileTo(const std::u16string &source, const std::u16string &target, bool failIfExists) {
    std::string src;
    std::string dst;
    if (uint32_t rc = MapPairToLocal(source, target, src, dst))
        return rc;
    struct stat srcSt;
    if (stat(src.c_str(), &srcSt) != 0)
        return MissingError(src, errno);
    if (S_ISDIR(srcSt.st_mode))
        return fserr::kAccessDenied;
    struct stat dstSt;
    if (stat(dst.c_str(), &dstSt) == 0) {
        // The same device and inode mean one file under two names, such as another case or a link.
        // This comes before failIfExists, so copying a file onto itself gives the same answer
        // either way.
        if (dstSt.st_dev == srcSt.st_dev && dstSt.st_ino == srcSt.st_ino)
            return fserr::kSharingViolation;
        if (failIfExists)
            return fserr::kFileExists;
        // The copy is put in place by rename, which would replace a read-only file without asking,
        // so that file is refused here.
        if (S_ISDIR(dstSt.st_mode) || IsReadOnly(dstSt))
            return fserr::kAccessDenied;
    }
    // `failIfExists` is passed on because the target may appear after the check above; the copy
    // then ends with EEXIST.
    const int e = CopyLocalFile(src, dst, failIfExists, srcSt);
    if (e == EEXIST)
        return fserr::kFileExists;
    return e == 0 ? 0 : MissingError(dst, e);
}

uint32_t MoveFileOrFolder(const std::u16string &source, const std::u16string &target) {
    std::string src;
    std::string dst;
    if (uint32_t rc = MapPairToLocal(source, target, src, dst))
        return rc;
    struct stat srcSt;
    // lstat, because a link is moved as a link and not followed.
    if (lstat(src.c_str(), &srcSt) != 0)
        return MissingError(src, errno);
    struct stat dstSt;
    if (lstat(dst.c_str(), &dstSt) == 0) {
        // Unlike a copy, a move does not replace anything: a different entry under the target's
        // name ends it.
        if (dstSt.st_dev != srcSt.st_dev || dstSt.st_ino != srcSt.st_ino)
            return fserr::kAlreadyExists;
        // The same entry under another case: rename to the name as written.
        std::string written;
        // Moving "a.txt" to "A.TXT" maps both to the existing "a.txt". Mapping again with the last
        // name left as written gives the new spelling to rename to; if that equals the source,
        // there is nothing to do.
        if (uint32_t rc = MapPath(target, written, false))
            return rc;
        if (written == src)
            return 0;
        return rename(src.c_str(), written.c_str()) == 0 ? 0 : FileErrorFromErrno(errno);
    }
    if (renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    int e = errno;
    if (e == EINVAL || e == ENOSYS) {
        // The file system cannot refuse to replace: check first.
        if (lstat(dst.c_str(), &dstSt) == 0)
            return fserr::kAlreadyExists;
        e = rename(src.c_str(), dst.c_str()) == 0 ? 0 : errno;
    }
    // rename cannot cross file systems, so a regular file is copied and then deleted. Folders and
    // links are not copied and end with the not-same-device error.
    if (e == EXDEV && S_ISREG(srcSt.st_mode)) {
        e = CopyLocalFile(src, dst, true, srcSt);
        // If the source cannot be deleted, the copy is removed again, so that a failed move does
        // not leave two files.
        if (e == 0 && unlink(src.c_str()) != 0) {
            e = errno;
            unlink(dst.c_str());
        }
    }
    if (e == 0)
        return 0;
    return e == EEXIST ? fserr::kAlreadyExists : MissingError(dst, e);
}

uint32_t ListFolder(const std::u16string &folder, std::vector<FolderEntry> &out) {
    out.clear();
    std::string local;
    if (uint32_t rc = MapToLocalPath(folder, local))
        return rc;
    DIR *dir = opendir(local.c_str());
    if (!dir) {
        const int e = errno;
        // ENOENT becomes path not found, since the missing thing is itself a folder.
        return e == ENOTDIR ? fserr::kNotAFolder : FileErrorFromErrno(e, true);
    }
    // The descriptor belongs to `dir` and is closed by closedir. Looking entries up relative to it
    // needs no joined path.
    const int fd = dirfd(dir);
    while (dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st;
        // The first call follows links, so a link to a folder is listed as a folder. The second
        // describes the link itself when it leads nowhere.
        if (fstatat(fd, entry->d_name, &st, 0) != 0 && fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // vanished while listing
        FolderEntry e;
        e.name = DecodeLocalName(name);
        e.attributes.folder = S_ISDIR(st.st_mode);
        e.attributes.readOnly = IsReadOnly(st);
        e.attributes.hidden = name[0] == '.';
        e.size = e.attributes.folder ? 0 : static_cast<uint64_t>(st.st_size);
        e.modifyTime = st.st_mtim.tv_sec;
        out.push_back(std::move(e));
    }
    closedir(dir);
    auto upper = [](std::u16string s) {
        UpperCaseUnits(s.data(), static_cast<int32_t>(s.size()));
        return s;
    };
    // Sorted by upper-case text, since readdir gives no order. Names that differ only in case fall
    // back to their own units, which keeps the order fixed: "b", "a", "A" becomes "A", "a", "b".
    std::sort(out.begin(), out.end(), [&](const FolderEntry &a, const FolderEntry &b) {
        const std::u16string ua = upper(a.name);
        const std::u16string ub = upper(b.name);
        return ua != ub ? ua < ub : a.name < b.name;
    });
    return 0;
}

// --- Run-time file status ---

int ReadFileStatus(const std::u16string &text, FileStatus &out) {
    std::string local;
    // This function and TouchFile return errno values, not fserr numbers, so the mapping's result
    // is converted first.
    if (uint32_t rc = MapToLocalPath(text, local))
        return ErrnoOfMapping(rc);
    struct stat st;
    if (stat(local.c_str(), &st) != 0)
        return errno;
    out.folder = S_ISDIR(st.st_mode);
    out.size = out.folder ? 0 : static_cast<uint64_t>(st.st_size);
    out.modifyTime = st.st_mtim.tv_sec;
    return 0;
}

int TouchFile(const std::u16string &text) {
    std::string local;
    if (uint32_t rc = MapToLocalPath(text, local))
        return ErrnoOfMapping(rc);
    struct stat st;
    if (stat(local.c_str(), &st) != 0)
        return errno;
    // Setting the times needs a file that can be opened for writing.
    if (S_ISDIR(st.st_mode) || IsReadOnly(st))
        return EACCES;
    // Taken in whole seconds, with access and modification time both set to the same moment.
    const int64_t now = SecondsSince1970();
    const struct timespec times[2] = {{static_cast<time_t>(now), 0}, {static_cast<time_t>(now), 0}};
    return utimensat(AT_FDCWD, local.c_str(), times, 0) == 0 ? 0 : errno;
}

// --- Environment and special folders ---

bool GetEnvironmentText(const std::string &name, std::u16string &out) {
    // The upper-case copy serves the comparisons only. getenv gets the name as written and tells
    // case apart, so "temp" does not find a variable TEMP but still reaches the defaults below.
    std::string upper = name;
    for (char &c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool pathValue = upper == "TMP" || upper == "TEMP" || upper == "USERPROFILE" || upper == "HOMEPATH";
    const char *value = std::getenv(name.c_str());
    // An empty temporary folder would put temporary files into the current folder.
    if (value && !value[0] && (upper == "TMP" || upper == "TEMP"))
        value = nullptr;
    if (value) {
        // A path variable that does not begin with a slash is passed on unchanged, as is the value
        // of any other variable.
        if (!pathValue || value[0] != '/') {
            out = DecodeLocalName(value);
            return true;
        }
        std::u16string text;
        if (!MapToWindowsPath(value, text))
            return false;
        out = upper == "HOMEPATH" ? text.substr(2) : text;
        return true;
    }
    std::string local;
    if (upper == "TMP" || upper == "TEMP") {
        local = AbsoluteEnv("TMPDIR");
        if (local.empty())
            local = "/tmp";
    } else if (upper == "HOMEDRIVE" || upper == "HOMEPATH" || upper == "USERPROFILE") {
        local = HomeFolder();
    } else {
        return false;
    }
    std::u16string text;
    // Fails for the home variables when no home folder is known or no drive covers it.
    if (local.empty() || !MapToWindowsPath(local, text)) {
        // A TMPDIR that no drive shows gives way to the system's temporary folder.
        if ((upper != "TMP" && upper != "TEMP") || local == "/tmp" || !MapToWindowsPath("/tmp", text))
            return false;
    }
    if (upper == "HOMEDRIVE")
        out = text.substr(0, 2);
    else if (upper == "HOMEPATH")
        out = text.substr(2);
    else
        out = text;
    return true;
}

bool GetKnownFolder(KnownFolder which, std::u16string &text) {
    std::string local;
    return LocalKnownFolder(which, local) && MapToWindowsPath(local, text);
}

int32_t KnownFolderExport(int32_t folder, uint32_t, void *, char16_t **text) {
    constexpr int32_t kNotFound = static_cast<int32_t>(0x80070002u);
    if (!text)
        return kNotFound;
    *text = nullptr;
    std::u16string found;
    // The number is checked against the range before the cast, so that no other value reaches
    // GetKnownFolder.
    if (folder < 0 || folder > static_cast<int32_t>(KnownFolder::ProgramData) ||
        !GetKnownFolder(static_cast<KnownFolder>(folder), found))
        return kNotFound;
    // Allocated with malloc because the caller owns the text and gives it back through
    // FreeFolderText. The extra unit holds the closing zero.
    auto *copy = static_cast<char16_t *>(std::malloc((found.size() + 1) * sizeof(char16_t)));
    if (!copy)
        return static_cast<int32_t>(0x8007000Eu);
    std::memcpy(copy, found.c_str(), (found.size() + 1) * sizeof(char16_t));
    *text = copy;
    return 0;
}

int32_t FolderPathExport(void *, int32_t number, void *, uint32_t, char16_t *text) {
    constexpr int32_t kInvalidArgument = static_cast<int32_t>(0x80070057u);
    if (!text)
        return kInvalidArgument;
    KnownFolder which;
    switch (number) {
    case kFolderNumberDesktop:
        which = KnownFolder::Desktop;
        break;
    case kFolderNumberAppData:
        which = KnownFolder::RoamingAppData;
        break;
    case kFolderNumberLocalAppData:
        which = KnownFolder::LocalAppData;
        break;
    case kFolderNumberCommonAppData:
        which = KnownFolder::ProgramData;
        break;
    default:
        return kInvalidArgument;
    }
    std::u16string found;
    // The buffer comes without a size and must hold kFolderPathUnits units. The comparison
    // includes equality, which leaves room for the closing zero.
    if (!GetKnownFolder(which, found) || found.size() >= static_cast<std::size_t>(kFolderPathUnits))
        return static_cast<int32_t>(0x80070002u);
    std::memcpy(text, found.c_str(), (found.size() + 1) * sizeof(char16_t));
    return 0;
}

uint32_t UniversalNameExport(const char16_t *path, uint32_t level, char16_t *buffer, uint32_t *bufferBytes) {
    if (!path || !bufferBytes || level != 1)
        return fserr::kInvalidParameter;
    std::u16string name;
    if (uint32_t rc = GetUniversalName(path, name))
        return rc;
    // Counted in bytes with the closing zero: "\\srv\data\x" has 12 units and needs 26 bytes.
    const uint32_t needed = static_cast<uint32_t>((name.size() + 1) * sizeof(char16_t));
    // A missing or short buffer gets the needed size back, so a caller can ask first and call
    // again. On success *bufferBytes is left as it was.
    if (!buffer || *bufferBytes < needed) {
        *bufferBytes = needed;
        return fserr::kMoreData;
    }
    std::memcpy(buffer, name.c_str(), needed);
    return 0;
}

// Pairs with the malloc in KnownFolderExport; null is allowed, as free ignores it.
void FreeFolderText(char16_t *text) {
    std::free(text);
}

} // namespace psys
