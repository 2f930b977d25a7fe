/*
 * Keeps a local cache of the file server's files, one folder for each named type, with key and
 * version in most file names. Get looks in the folder first and otherwise lets the access object
 * download into a transfer file, which is then renamed to the cache name; Put copies into the
 * cache and uploads under a lock. Initialize must succeed before files can be exchanged, since it
 * alone sets the access object here. New files are counted, and past a limit the oldest of a
 * folder are deleted, except protected ones. The modification time serves as the time of last use.
 */
#include "services/vfs/FileManager.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTAtomicFileWriter.h"
#include "services/vfs/VeskVfsHttpAccess.h"
#include "platform/sys/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Indexed by type, 0 to 19. The name is the cache subfolder as well as the word in the log; types
// 5 and 6 have none.
const char *const kTypeNames[] = {"doc",    "templ",  "cor",    "prev",   "hires",  "",       "",
                                  "auxil",  "rawprf", "medjob", "docprv", "fpo",    "tdoiex", "idoiex",
                                  "snpsht", "corswf", "varpdf", "swoswf", "snpjpg", "assimp"};
// Indexed like kTypeNames, so both tables must stay in step. The key comes first and the version
// second: key 12, version 3 of type 3 gives "prev12v3". The patterns of types 7 and 9 take the key
// alone, so all versions share one name. A pattern without extension means that the file in the
// folder may carry any extension.
const char *const kCacheNames[] = {"k%ldv%ld.dku",
                                   "v%ldv%ld.vgb",
                                   "c%ldv%ld.pdf",
                                   "prev%ldv%ld",
                                   "hires%ldv%ld",
                                   "",
                                   "",
                                   "aux%ld",
                                   "rawprf%ldv%ld",
                                   "medjob%ld",
                                   "docprv%ldv%ld.jpg",
                                   "fpo%ldv%ld",
                                   "tdoiex%ldv%ld.dku",
                                   "idoiex%ldv%ld.dku",
                                   "snpsht%ldv%ld.pdf",
                                   "c%ldv%ld.swf",
                                   "varpdf%ldv%ld.pdf",
                                   "swoswf%ldv%ld.swf",
                                   "snpjpg%ldv%ld.jpg",
                                   "assimp%ldv%ld"};
// Trimming order of the types (type 0 is only created).
const int32_t kTrimOrder[] = {1, 2, 15, 3, 11, 4, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19};

// English texts of the progress messages, used when the text source has none.
const char *FallbackText(int32_t code) {
    // These are printf formats: the number, order and kind of their arguments are fixed by the
    // callers.
    switch (code) {
    case 0x500CB:
        return "Delete %ld files in cache";
    case 0x500CC:
        return "Get file: %s %ld/%ld KB";
    case 0x500CD:
        return "Get file: %s %ld KB";
    case 0x500CE:
        return "Put file: %s ";
    case 0x500CF:
        return "Decode file";
    case 0x50137:
        return "Wait for file transfer to server: %s %s KB";
    default:
        return "";
    }
}

std::string Std(const ZTString &s) {
    return std::string(s.GetText(), s.GetLength());
}
std::string Narrow(const ZTWString &s) {
    return Std(ZTWideToString(s, ZTCodePageMerged));
}
ZTWString Wide(const std::string &s) {
    return ZTStringToWide(s.c_str(), ZTCodePageMerged);
}

// Takes the text after the last dot, so "a.b.tif" gives "tif". A name without a dot and one that
// ends in a dot both give an empty text.
std::string Extension(const std::string &name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}
// Cuts at the last dot only, which makes "prev12v3.tif" comparable with the bare cache name
// "prev12v3".
std::string WithoutExtension(const std::string &name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// For log lines only; empty when the file's time cannot be read.
std::string DateText(const fs::path &file) {
    std::error_code ec;
    const auto time = fs::last_write_time(file, ec);
    if (ec)
        return std::string();
    // The file clock may count from another epoch than the system clock, so the time is carried
    // over as its distance from now.
    const auto system = std::chrono::time_point_cast<std::chrono::seconds>(time - fs::file_time_type::clock::now() +
                                                                           std::chrono::system_clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%d.%m.%Y %H:%M:%S", &local);
    return buffer;
}

// Declared first to carry the format attribute, so that the compiler checks each call whose format
// is a literal.
ZTString Fmt(const char *format, ...) __attribute__((format(printf, 1, 2)));
ZTString Fmt(const char *format, ...) {
    ZTString out;
    va_list args;
    va_start(args, format);
    out.FormatV(format, args);
    va_end(args);
    return out;
}

// Gives an empty text when there is no error handler.
ZTString Message(int32_t rc) {
    ZTString text;
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->GetMessage(rc, text, nullptr);
    return text;
}

// The entries of a folder; `ec` tells only whether it opened. A folder that fails while it is
// read gives what was read so far, instead of the exception the range form throws.
std::vector<fs::directory_entry> Entries(const fs::path &folder, std::error_code &ec) {
    std::vector<fs::directory_entry> out;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return out;
    // The increment gets an error code of its own, so that a failure on the way does not look like
    // a folder that did not open.
    std::error_code step;
    while (it != fs::directory_iterator()) {
        out.push_back(*it);
        if (it.increment(step); step)
            break;
    }
    return out;
}

// The names in a cache folder, read once, so that the look-ups of one Get read the folder once
// instead of once for each name that is not there yet (each such name is a case-insensitive
// search of the folder).
struct FolderNames {
    std::string folder;
    std::vector<std::string> names;
    bool listed = false;
};

// An existing folder without files counts as listed, with no names. An empty path or a folder that
// does not open leaves listed false, which sends LocalIn to the file system instead.
FolderNames ListFolder(const std::string &folder) {
    FolderNames out;
    out.folder = folder;
    if (folder.empty())
        return out;
    std::error_code ec;
    for (const auto &entry : Entries(folder, ec))
        out.names.push_back(entry.path().filename().string());
    out.listed = !ec;
    return out;
}

// The local path of `path`, a file in the listed folder, found as the file system's own look-up
// finds it; without a listing that look-up itself.
std::string LocalIn(const FolderNames &listing, const ZTWPath &path) {
    if (!listing.listed)
        return VfsLocalPath(path);
    // A match returns the name as the folder spells it. Without a match the name is encoded for a
    // file that is yet to be made, so a result does not mean that the file exists.
    const ZTWString name = path.GetName();
    const std::u16string text(name.GetText(), static_cast<size_t>(name.GetLength()));
    std::string found;
    if (psys::MatchLocalName(listing.names, text, found))
        return listing.folder + "/" + found;
    if (!psys::EncodeLocalName(text, found))
        return VfsLocalPath(path);
    return listing.folder + "/" + found;
}

} // namespace

// Sets the values that hold until settings are taken over.
FileManager::FileManager() {
    m_param.cacheEntries = 200;
    m_param.numberOfFileVersions = 1;
    m_param.timeout = 15;
    m_param.httpMode = 1;
    m_param.tryLater = 5;
    // Runs that start at different times begin at different transfer numbers, which makes clashes
    // on a shared cache folder rare; MakeTransferPath handles those that remain. The mask keeps
    // the number from being negative.
    std::mt19937 random(static_cast<uint32_t>(std::time(nullptr)));
    m_transferCounter = static_cast<int32_t>(random() & 0x7FFFFFFF);
}

// The access object belongs to the manager.
FileManager::~FileManager() {
    delete m_access;
}

// A derived manager puts its own client in here. The caller owns the object and must expect null
// when memory runs out.
VeskVfsHttpAccess *FileManager::CreateAccess() {
    return new (std::nothrow) VeskVfsHttpAccess(this);
}

// With false as second argument the line is written even when cache logging is off; settings and
// start results are logged that way.
void FileManager::Log(const ZTString &line, bool onlyWithCacheLog) const {
    if (onlyWithCacheLog && !m_param.cacheLog)
        return;
    if (SubErrHand *h = SubErrHand::GetInstance())
        h->WriteLogA(line);
}

// Drops the old access object before anything can fail, so after an error no request runs with
// outdated settings. The settings are stored even when user, password or host is missing and
// 0xF0024 is returned.
int32_t FileManager::TakeSettings(const FileManagerParam &param, ZTNotify *notifier, SubErrHand *textSource) {
    delete m_access;
    m_access = nullptr;
    m_param = param;
    // The interval is held to half the cache size at most: 20 entries allow 10. DeleteOldFiles
    // would otherwise aim at clearing more than half the folder.
    if (m_param.cacheEntries / 2 < m_checkInterval)
        m_checkInterval = m_param.cacheEntries / 2;
    m_notifier = notifier;
    m_texts = textSource;
    if (m_param.userName.GetLength() == 0 || m_param.password.GetLength() == 0 || m_param.hostUrl.GetLength() == 0)
        return 0xF0024;
    return 0;
}

// Runs in stages, each only if the one before gave 0: settings, cache folder, type folders, access
// object. The settings are logged in any case, which shows on a failure what was used.
int32_t FileManager::Initialize(const FileManagerParam &param, ZTNotify *notifier, SubErrHand *textSource) {
    int32_t rc = TakeSettings(param, notifier, textSource);
    const std::string cache = VfsLocalPath(m_param.cachePath);
    if (rc == 0) {
        std::error_code ec;
        if (!cache.empty())
            fs::create_directory(cache, ec);
        if (cache.empty() || !fs::is_directory(cache, ec))
            rc = 0xF0023;
    }
    if (rc == 0) {
        std::error_code ec;
        fs::create_directory(cache + "/" + kTypeNames[0], ec);
        for (int32_t type : kTrimOrder) {
            // An existing folder is trimmed down at the start, a missing one is made. The first
            // error ends the loop.
            const std::string folder = cache + "/" + kTypeNames[type];
            if (fs::is_directory(folder, ec))
                rc = DeleteOldFiles(type, 0, 0);
            else if (!fs::create_directory(folder, ec))
                rc = 0xF0023;
            if (rc)
                break;
        }
    }
    if (rc == 0) {
        VeskVfsHttpAccess *access = CreateAccess();
        if (!access) {
            rc = ZTErr::ALLOCERR;
        } else {
            // The object becomes m_access only once it is initialised. Otherwise m_access stays
            // null, and requests to the server answer with ZTNET_CONNBROKEN.
            rc = access->Initialize(m_param);
            if (rc == 0) {
                m_access = access;
                m_access->SetNotifier(m_notifier);
            } else {
                delete access;
            }
        }
    }
    // The settings go to the log, the password never.
    Log(ZTString("FileManager parameter:"), false);
    Log(Fmt("Path = %s", cache.c_str()), false);
    Log(Fmt("CacheEntries = %ld", static_cast<long>(m_param.cacheEntries)), false);
    Log(Fmt("NumberOfFileVersions = %ld", static_cast<long>(m_param.numberOfFileVersions)), false);
    Log(ZTString(m_param.cacheLog ? "Logging switched on" : "Logging switched off"), false);
    Log(Fmt("User = %s", m_param.userName.GetText()), false);
    Log(Fmt("Host URL = %s", m_param.hostUrl.GetText()), false);
    Log(Fmt("Proxy URL = %s", m_param.proxyUrl.GetText()), false);
    Log(Fmt("Files types with resources = %s", m_param.formatsWithResource.GetText()), false);
    Log(Fmt("Time out = %ld seconds", static_cast<long>(m_param.timeout)), false);
    Log(Fmt("Http client mode = %ld", static_cast<long>(m_param.httpMode)), false);
    Log(Fmt("Http logging = %ld", static_cast<long>(m_param.httpLogging)), false);
    Log(Fmt("MacBinary logging = %ld", static_cast<long>(m_param.macBinLogging)), false);
    Log(Fmt("VFS try later = %ld seconds", static_cast<long>(m_param.tryLater)), false);
    Log(Fmt("Check cache after %ld get actions", static_cast<long>(m_checkInterval)), false);
    if (rc == 0)
        Log(ZTString("FileManager: Initialize OK"), false);
    else
        Log(Fmt("FileManager: Initialize failed with error: %s", Message(rc).GetText()), false);
    return rc;
}

// Manager and access object report to the same notifier, so a change has to reach both. Without an
// access object it is stored, and Initialize replaces it with its own argument.
void FileManager::SetNotifier(ZTNotify *notifier) {
    m_notifier = notifier;
    if (m_access)
        m_access->SetNotifier(notifier);
}

// An unknown type, such as -1 or 20, gives an empty name instead of reading beyond the table.
ZTString FileManager::GetTypeName(int32_t type) const {
    return ZTString(type >= 0 && type <= 19 ? kTypeNames[type] : "");
}
ZTWString FileManager::GetTypeNameW(int32_t type) const {
    return Wide(Std(GetTypeName(type)));
}

ZTString FileManager::GetCacheFileName(int32_t key, int32_t type, int32_t version) const {
    if (type < 0 || type > 19 || kCacheNames[type][0] == '\0')
        return ZTString();
    // Patterns with a single %ld ignore the version passed after the key. The casts match %ld
    // where long is wider than int32_t.
    return Fmt(kCacheNames[type], static_cast<long>(key), static_cast<long>(version));
}
ZTWString FileManager::GetCacheFileNameW(int32_t key, int32_t type, int32_t version) const {
    return Wide(Std(GetCacheFileName(key, type, version)));
}

ZTWPath FileManager::GetCacheFolder(int32_t type) const {
    std::string local;
    return CacheFolder(type, local);
}

// Makes the type's folder if it is missing. When that fails the cache folder itself is the answer,
// so the caller still gets a place for its files. local receives the local path of the same
// folder, which spares the caller a second look-up.
ZTWPath FileManager::CacheFolder(int32_t type, std::string &local) const {
    ZTWPath folder(m_param.cachePath);
    folder.Append(GetTypeNameW(type));
    local = VfsLocalPath(folder);
    std::error_code ec;
    if (local.empty() || (!fs::is_directory(local, ec) && !fs::create_directory(local, ec))) {
        local = VfsLocalPath(m_param.cachePath);
        return m_param.cachePath;
    }
    return folder;
}

// For types whose pattern has no extension the path is only the stem of the real file; Delete
// completes it from the folder.
ZTWPath FileManager::GetCachePath(int32_t key, int32_t type, int32_t version) const {
    ZTWPath path = GetCacheFolder(type);
    path.Append(GetCacheFileNameW(key, type, version));
    return path;
}

// The text source comes first; a failed look-up and an empty text both lead to the English one.
ZTString FileManager::GetText(int32_t code) const {
    ZTString text;
    if (m_texts && m_texts->LookupText(code, text) == 0 && text.GetLength() > 0)
        return text;
    return ZTString(FallbackText(code));
}

// Reads the digits between the prefix and the next "v": "prev12v3.tif" gives 12. The result is 0
// when no prefix is found or no "v" follows the key.
int32_t FileManager::KeyFromFileName(const ZTWString &name) {
    const std::string text = Narrow(name);
    for (const char *prefix : {"fpo", "hires", "lay", "prev"}) {
        const size_t at = text.find(prefix);
        if (at == std::string::npos)
            continue;
        // The search for "v" starts behind the prefix because "prev" holds one itself. The
        // position counts from the start of the name, so the prefix is expected there.
        const size_t start = std::char_traits<char>::length(prefix);
        const size_t v = text.find('v', start);
        if (v == std::string::npos)
            return 0;
        return std::atoi(text.substr(start, v - start).c_str());
    }
    return 0;
}

// Documents' and templates' files are named by their own pattern ("k<key>v<version>.dku",
// "v<key>v<version>.vgb"), which the image prefixes of KeyFromFileName never match: without this
// their protection would keep nothing.
int32_t FileManager::ProtectedKeyOf(int32_t type, const std::string &name) {
    if (type != 0 && type != 1)
        return KeyFromFileName(Wide(name));
    // Taken from the pattern itself: "k" for type 0, "v" for type 1.
    const char prefix = kCacheNames[type][0];
    if (name.size() < 2 || name[0] != prefix)
        return 0;
    // Starts at the second character, since template names begin with a "v" of their own. In
    // "v12v3.vgb" it finds position 3 and the key is 12; a "v" at position 1 means that there is
    // no key.
    const size_t v = name.find('v', 1);
    if (v == std::string::npos || v == 1)
        return 0;
    const std::string digits = name.substr(1, v - 1);
    // Nine digits always fit into an int32_t, so atoi cannot overflow. Names with other characters
    // in place of the key, or with a longer number, count as having no key.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9)
        return 0;
    return std::atoi(digits.c_str());
}

// For key 12 and kind 0 the prefix is "k12v", so "k12v3.dku" gives 3; any other kind looks for
// "v12v". The name is expected to begin with the prefix. -1 means that the prefix is missing or
// nothing follows it.
int32_t FileManager::VersionFromFileName(int32_t key, int32_t kind, const ZTWString &name) {
    const std::string text = Narrow(name);
    const std::string prefix = (kind == 0 ? "k" : "v") + std::to_string(key) + "v";
    if (text.find(prefix) == std::string::npos || text.size() <= prefix.size())
        return -1;
    return std::atoi(text.c_str() + prefix.size());
}

void FileManager::Protect(ZTKeyArr &list, int32_t key, int32_t add) {
    if (add)
        list.AddUnique(key);
    else
        list.RemoveKey(key);
}

// Types 3, 4 and 11 share the list of images, so protecting one image key keeps its files in all
// three folders. Types not named here have no protection and can be trimmed at any time.
bool FileManager::IsProtected(int32_t type, int32_t key) const {
    switch (type) {
    case 0:
        return IsProtectedDocument(key);
    case 1:
        return IsProtectedTemplate(key);
    case 3:
    case 4:
    case 11:
        return IsProtectedImage(key);
    case 9:
        return IsProtectedMediaJob(key);
    default:
        return false;
    }
}

// Puts the file name behind the error's text, parted by ": ", or stores the name alone when there
// is no text. Does nothing for rc 0, so a success leaves the stored text as it is.
void FileManager::AddDetail(int32_t rc, const ZTString &fileName) const {
    SubErrHand *h = SubErrHand::GetInstance();
    if (!h || rc == 0)
        return;
    ZTString detail;
    h->GetErrorText(rc, detail);
    std::string text = Std(detail);
    text += text.empty() ? Std(fileName) : ": " + Std(fileName);
    h->SetErrorText(text.c_str(), rc);
}

int32_t FileManager::Delete(int32_t type, ZTWPath &cachePath) {
    return Delete(type, cachePath, VfsLocalPath(cachePath));
}

// A look-up in spite of its name: 1 means that a usable copy is in the cache, 0 that the file must
// be fetched. For types other than 0, 1, 7 and 9 it reads the folder, and cachePath receives the
// name found there, with its extension. `local` must be the local path of cachePath.
int32_t FileManager::Delete(int32_t type, ZTWPath &cachePath, const std::string &local) {
    std::error_code ec;
    if (type == 0 || type == 1)
        return fs::is_regular_file(local, ec) ? 1 : 0;
    const std::string name = Narrow(cachePath.GetName());
    // The type's own pattern gives names like "aux12", which hold no "s", so such a name is a miss
    // and is fetched again.
    if (type == 7)
        return name.find('s') != std::string::npos && fs::is_regular_file(local, ec) ? 1 : 0;
    if (type == 9) {
        // Media jobs are always fetched anew.
        fs::remove(local, ec);
        return 0;
    }
    const fs::path folder = fs::path(local).parent_path();
    // Decides how names are compared below: "c12v3.pdf" must match in full, while "prev12v3"
    // matches "prev12v3.tif" as well as a file without extension.
    const bool hasExtension = !Extension(name).empty();
    std::vector<std::string> files;
    for (const auto &entry : Entries(folder, ec))
        if (entry.is_regular_file(ec))
            files.push_back(entry.path().filename().string());
    // The order in which a folder lists its files is not fixed; sorted, the same one wins each
    // time, for example "prev12v3.jpg" before "prev12v3.tif".
    std::sort(files.begin(), files.end());
    int32_t found = 0;
    for (const std::string &file : files) {
        if (Extension(file) == "hqx") {
            fs::remove(folder / file, ec);
            Log(Fmt("FileManager::Delete unexpected hqx file=%s", (folder / file).c_str()));
            continue;
        }
        // The loop goes on after a hit so that the remaining hqx files are removed too.
        if (found)
            continue;
        if (hasExtension ? file == name : WithoutExtension(file) == name) {
            cachePath.SetPartText(Wide(file), INT_MAX, 1);
            found = 1;
        }
    }
    return found;
}

// Reserves an empty file named "trf" and a number, with the extension of cachePath, and puts that
// name into cachePath. The caller then owns the file and must rename or remove it. On failure
// cachePath is unchanged. A folder that yields no free number in 10000 tries gives FILE_BUSY.
int32_t FileManager::MakeTransferPath(ZTWPath &cachePath, const std::string &folderLocal,
                                      const std::vector<std::string> *listing, std::string *localOut) {
    const std::string extension = Extension(Narrow(cachePath.GetName()));
    const fs::path folder(folderLocal);
    for (int32_t attempt = 0; attempt < 10000; ++attempt) {
        if (m_transferCounter < 0)
            m_transferCounter = 1;
        std::string name = "trf" + std::to_string(m_transferCounter++);
        if (!extension.empty())
            name += "." + extension;
        std::error_code ec;
        const fs::path candidate = folder / name;
        std::string found;
        // A name that the folder holds in another case would be looked up as that file: skipped,
        // so that the transfer file is the name as written and needs no look-up of its own.
        if (listing && psys::MatchLocalName(*listing, Wide(name).GetText(), found) && found != name)
            continue;
        if (fs::exists(candidate, ec)) {
            // A transfer file older than two hours is left over from an earlier run.
            const auto age = fs::file_time_type::clock::now() - fs::last_write_time(candidate, ec);
            // The file is removed only when its age could be read and is beyond the limit. In the
            // other cases it may belong to a running download, and the next number is tried.
            if (ec || age < std::chrono::seconds(7200) || !fs::remove(candidate, ec))
                continue;
        }
        // The name is taken by creating the file: another process on the same cache folder may
        // have chosen it meanwhile, and two downloads into one file give neither whole.
        const int reserved = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (reserved < 0) {
            // Only a name taken in the meantime is worth another number; errors such as missing
            // rights would come back with each of them.
            if (errno == EEXIST)
                continue;
            return ZTErr::FILE_BUSY;
        }
        ::close(reserved);
        cachePath.SetPartText(Wide(name), INT_MAX, 1);
        if (localOut)
            *localOut = candidate.string();
        return 0;
    }
    return ZTErr::FILE_BUSY;
}

// With an interval of 100 the 101st new file starts the trimming, which sets the counter back to
// 0. While files are being kept, DeleteOldFiles returns before that, so each further file asks
// again. The key is passed on to spare the file that has just arrived.
void FileManager::CountNewFile(int32_t type, int32_t key) {
    if (++m_newFiles > m_checkInterval)
        DeleteOldFiles(type, 0, key);
}

// Answers with version + 1 if the cache has it, else with the version itself, else with a
// download. The download goes to a transfer file first, so other users of the folder do not see a
// partial file under a cache name. pathOut is set only on success, and downloaded tells a fetched
// file from a cached one.
int32_t FileManager::Get(int32_t key, int32_t type, ZTWPath &pathOut, int32_t version, int32_t forEdit,
                         int32_t deleteOld, int32_t *downloaded) {
    const ZTString typeName = GetTypeName(type);
    if (downloaded)
        *downloaded = 0;
    Log(ZTString("     --------------------------------------------------------"));
    Log(Fmt("FileManager::Get key=%ld, type=%s, vers=%ld", static_cast<long>(key), typeName.GetText(),
            static_cast<long>(version)));
    int32_t used = version;
    std::string folderLocal;
    const ZTWPath folder = CacheFolder(type, folderLocal);
    // The names of both versions are looked up in one reading of the folder.
    const FolderNames listing = ListFolder(folderLocal);
    ZTWPath cached = folder;
    cached.Append(GetCacheFileNameW(key, type, version + 1));
    std::string cachedLocal = LocalIn(listing, cached);
    bool hit = Delete(type, cached, cachedLocal) != 0;
    if (hit) {
        used = version + 1;
    } else {
        cached = folder;
        cached.Append(GetCacheFileNameW(key, type, version));
        cachedLocal = LocalIn(listing, cached);
        hit = Delete(type, cached, cachedLocal) != 0;
    }
    const ZTString fileName = GetCacheFileName(key, type, used);
    int32_t rc = 0;
    m_lastFetched.clear();
    // Asked for even when the file is in the cache; an error here bars both the cached copy and
    // the download.
    if (forEdit) {
        rc = m_access ? m_access->Master(key, type) : ZTErr::ZTNET_CONNBROKEN;
        if (rc == 0)
            rc = m_access->Lock(key, type, 1);
    }
    if (rc == 0 && hit) {
        pathOut = cached;
        const std::string local = VfsLocalPath(cached);
        // DeleteOldFiles removes the oldest files first, so the new time keeps a used file longer.
        // Protected files are spared there by their key and need no touch.
        if (m_touchFiles >= 0 && !IsProtected(type, key)) {
            std::error_code ec;
            fs::last_write_time(local, fs::file_time_type::clock::now(), ec);
            Log(Fmt("Get %s already in cache, touch it (%s)", local.c_str(), DateText(local).c_str()));
        } else {
            Log(Fmt("Get %s already in cache, do not touch it (%s)", local.c_str(), DateText(local).c_str()));
        }
    } else if (rc == 0) {
        if (!m_access)
            return ZTErr::ZTNET_CONNBROKEN;
        // Starts as the cache path, so that the transfer file lies in the same folder and the
        // later rename stays within it.
        ZTWPath transfer = cached;
        std::string transferLocal;
        rc =
            MakeTransferPath(transfer, folderLocal.empty() ? fs::path(cachedLocal).parent_path().string() : folderLocal,
                             listing.listed ? &listing.names : nullptr, listing.listed ? &transferLocal : nullptr);
        if (rc == 0 && !transferLocal.empty())
            m_access->SetTargetLocal(transfer, transferLocal);
        // Remembers that a transfer file was really made. If not, `transfer` still names the cache
        // path, and the clean-up below would remove a cache file.
        const bool reserved = rc == 0;
        if (rc == 0)
            rc = m_access->Get(key, type, transfer, used);
        if (rc != 0 && reserved) {
            std::error_code ec;
            fs::remove(transferLocal.empty() ? VfsLocalPath(transfer) : transferLocal, ec);
        }
        if (rc == 0) {
            if (downloaded)
                *downloaded = 1;
            // The download may have found out the format: "prev12v3" fetched as tif becomes
            // "prev12v3.tif". A name that already has an extension keeps it.
            ZTWPath final = cached;
            const ZTWString gained = m_access->GetLastPath().GetExtension();
            if (cached.GetExtension().GetLength() == 0 && gained.GetLength() > 0)
                final.SetPartText(Wide(Narrow(cached.GetName()) + "." + Narrow(gained)), INT_MAX, 1);
            std::error_code ec;
            // Read anew: another process may have put a copy of any case there meanwhile.
            const std::string target = LocalIn(ListFolder(folderLocal), final);
            // Replaced in one step: a reader in another process finds the old file or the new
            // one, never none.
            const std::string &fetched = m_access->GetLastLocalPath();
            fs::rename(fetched.empty() ? VfsLocalPath(m_access->GetLastPath()) : fetched, target, ec);
            if (ec) {
                rc = ZTErr::FILE_NOTFOUND;
            } else {
                pathOut = final;
                // Kept so that RemoveDamagedCopy can tell a file fresh from the server from one
                // that was in the cache before. It is cleared at the start of the next Get.
                m_lastFetched = target;
                if (deleteOld)
                    DeleteOldVersions(key, type, used);
                Log(Fmt("Get %s in cache", target.c_str()));
                CountNewFile(type, key);
            }
        }
    }
    if (rc) {
        Log(Fmt("FileManager::Get error=%s", Message(rc).GetText()));
        AddDetail(rc, fileName);
    }
    return rc;
}

// Deletes a copy only when it lies directly in the cache folder of its type; any other path is
// left alone and still gives 0. fromServer is set in either case, by comparing with the file that
// the last Get downloaded.
int32_t FileManager::RemoveDamagedCopy(int32_t type, const ZTWPath &copy, int32_t &fromServer) {
    const std::string local = VfsLocalPath(copy);
    fromServer = !local.empty() && local == m_lastFetched ? 1 : 0;
    std::string folderLocal;
    CacheFolder(type, folderLocal);
    std::error_code ec;
    // Compares the folders themselves and not their spelling, so a link or another notation of the
    // same folder counts. If the comparison fails it gives false and nothing is deleted.
    if (local.empty() || folderLocal.empty() || !fs::equivalent(fs::path(local).parent_path(), folderLocal, ec))
        return 0;
    Log(Fmt("FileManager::RemoveDamagedCopy %s (%s)", local.c_str(),
            fromServer ? "fetched from the file server" : "held by the cache"),
        false);
    // A file that is already gone gives false without an error code and counts as removed.
    if (!fs::remove(local, ec) && ec)
        return ZTErr::FILE_BUSY;
    if (fromServer)
        m_lastFetched.clear();
    return 0;
}

// Copies the source into the cache if wanted, then uploads. Replacing an existing file runs as
// lock, put, master, unlock; a new file is only put. An error while copying does not stop the
// upload, which then reads from the source itself.
int32_t FileManager::Put(int32_t key, int32_t type, const ZTWPath &source, int32_t version, int32_t inCache,
                         int32_t putNew, int32_t deleteOld) {
    if (!m_access)
        return ZTErr::ZTNET_CONNBROKEN;
    const ZTString typeName = GetTypeName(type);
    const std::string sourceLocal = VfsLocalPath(source);
    Log(ZTString("     --------------------------------------------------------"));
    Log(Fmt("FileManager::Put key=%ld, type=%s, vers=%ld, path=%s, incache=%ld, putnew=%ld deleteold=%ld",
            static_cast<long>(key), typeName.GetText(), static_cast<long>(version), sourceLocal.c_str(),
            static_cast<long>(inCache), static_cast<long>(putNew), static_cast<long>(deleteOld)));
    if (m_access->IsCachedFile(source))
        inCache = 1;
    Log(Fmt(inCache ? "Put %s from cache to VFS" : "Put %s directly to VFS (not in cache)", sourceLocal.c_str()));
    ZTWPath from = source;
    int32_t rc = 0;
    if (inCache) {
        std::string cacheName = Std(GetCacheFileName(key, type, version));
        const std::string sourceExtension = Extension(Narrow(source.GetName()));
        // Type 15 takes the extension of the source in place of its own: "c12v3.swf" with a png
        // source becomes "c12v3.png". Other patterns without extension gain it, so "prev12v3"
        // becomes "prev12v3.tif"; types 7 and 9 keep their bare names.
        if (type == 15)
            cacheName = WithoutExtension(cacheName) + (sourceExtension.empty() ? "" : "." + sourceExtension);
        else if (Extension(cacheName).empty() && type != 7 && type != 9 && !sourceExtension.empty())
            cacheName += "." + sourceExtension;
        ZTWPath cachePath = GetCacheFolder(type);
        cachePath.Append(Wide(cacheName));
        const std::string cacheLocal = VfsLocalPath(cachePath);
        std::error_code ec;
        // These names carry no version, so a file found there may hold older content. It has to
        // go, or the check below would take it for the new copy.
        if (type == 7 || type == 9)
            fs::remove(cacheLocal, ec);
        if (fs::exists(cacheLocal, ec)) {
            Log(Fmt("%s already copied into cache", cacheLocal.c_str()));
            from = cachePath;
        } else {
            Log(Fmt("Copy %s into %s", sourceLocal.c_str(), cacheLocal.c_str()));
            // The cache name appears only with the whole copy: an existing file of that name is
            // taken as copied above, so half a copy must never stand there.
            if (ZTAtomicFileWriter::CopyFile(sourceLocal, cacheLocal))
                from = cachePath;
        }
        CountNewFile(type, key);
    }
    bool locked = false;
    if (!putNew) {
        rc = m_access->Lock(key, type, 1);
        // The server does not have the file yet, so there is nothing to lock: the call goes on as
        // a new put, without master and unlock.
        if (rc == VfsErr::FILE_NOT_FOUND) {
            putNew = 1;
            rc = 0;
        } else if (rc == 0) {
            locked = true;
        }
    }
    if (rc == 0)
        rc = m_access->Put(key, type, from, version);
    if (rc == 0 && !putNew)
        rc = m_access->Master(key, type);
    // Unlocks after a failed upload too, but only a lock that was taken here. An earlier error is
    // not replaced by the result of unlocking.
    if (locked) {
        const int32_t unlocked = m_access->Lock(key, type, 0);
        if (rc == 0)
            rc = unlocked;
    }
    // Older copies go only once the server has accepted the new version.
    if (rc == 0 && !putNew && deleteOld)
        DeleteOldVersions(key, type, version);
    if (rc) {
        AddDetail(rc, GetCacheFileName(key, type, version));
        Log(Fmt("FileManager::Put error=%s", Message(rc).GetText()));
    }
    return rc;
}

// Removes the version from the cache, then the older ones, and at last the server's file if inVfs
// is set. A cached file that is missing or cannot be removed does not stop the rest.
int32_t FileManager::Del(int32_t key, int32_t type, int32_t version, int32_t inVfs) {
    Log(Fmt("FileManager::Del key=%ld, type=%s, vers=%ld, inVFS=%ld", static_cast<long>(key),
            GetTypeName(type).GetText(), static_cast<long>(version), static_cast<long>(inVfs)));
    ZTWPath cached = GetCachePath(key, type, version);
    const std::string name = Narrow(cached.GetName());
    const fs::path folder = fs::path(VfsLocalPath(cached)).parent_path();
    std::error_code ec;
    // A full name can be removed directly. A bare one such as "prev12v3" has to be looked for in
    // the folder, whatever its extension, and the first match is taken.
    if (!Extension(name).empty()) {
        if (fs::remove(folder / name, ec))
            Log(Fmt("Delete %s in cache", (folder / name).c_str()));
    } else {
        for (const auto &entry : Entries(folder, ec))
            if (WithoutExtension(entry.path().filename().string()) == name) {
                const fs::path hit = entry.path();
                fs::remove(hit, ec);
                Log(Fmt("Delete %s in cache", hit.c_str()));
                break;
            }
    }
    // DeleteOldVersions reads the number of versions to keep from the settings. With 3 and version
    // 7 it would start at 4 and leave 5 and 6; with 1 it starts at 6. The setting is put back
    // right after the call.
    const int32_t versions = m_param.numberOfFileVersions;
    m_param.numberOfFileVersions = 1;
    int32_t rc = DeleteOldVersions(key, type, version);
    m_param.numberOfFileVersions = versions;
    if (rc == 0 && inVfs)
        rc = m_access ? m_access->Del(key, type, version) : ZTErr::ZTNET_CONNBROKEN;
    if (rc) {
        AddDetail(rc, GetCacheFileName(key, type, version));
        Log(Fmt("FileManager::Del error=%s", Message(rc).GetText()));
    }
    return rc;
}

// Answers 1 or 0, where 0 covers both a missing file and a failed request; codeOut tells them
// apart. A missing file is a normal answer and is not logged as an error.
int32_t FileManager::Exist(int32_t key, int32_t type, int32_t *codeOut, int32_t local) {
    Log(Fmt("FileManager::Exist key=%ld, type=%s", static_cast<long>(key), GetTypeName(type).GetText()));
    const int32_t rc = m_access ? m_access->Exist(key, type, local) : ZTErr::ZTNET_CONNBROKEN;
    if (codeOut)
        *codeOut = rc;
    if (rc != 0 && rc != VfsErr::FILE_NOT_FOUND) {
        AddDetail(rc, GetCacheFileName(key, type, 0));
        Log(Fmt("FileManager::Exist error=%s", Message(rc).GetText()));
    }
    Log(Fmt("FileManager::Exist return=%ld", static_cast<long>(rc == 0)));
    return rc == 0 ? 1 : 0;
}

int32_t FileManager::Export(int32_t key, int32_t type, const ZTWString &target) {
    Log(Fmt("FileManager::Export key=%ld, type=%s to %s", static_cast<long>(key), GetTypeName(type).GetText(),
            Narrow(target).c_str()));
    const int32_t rc = m_access ? m_access->Export(key, type, target) : ZTErr::ZTNET_CONNBROKEN;
    if (rc) {
        AddDetail(rc, GetCacheFileName(key, type, 0));
        Log(Fmt("FileManager::Export error=%s", Message(rc).GetText()));
    }
    return rc;
}

// Deletes the oldest files of one type's folder until room for about one check interval is free
// again. Files that hold keyToKeep in their name and protected ones are skipped without a
// substitute, so fewer than planned may go. Only a folder that cannot be opened gives an error;
// files that cannot be removed are just logged.
int32_t FileManager::DeleteOldFiles(int32_t type, int32_t withProgress, int32_t keyToKeep) {
    Log(Fmt("FileManager::DeleteOldFiles type=%s", GetTypeName(type).GetText()));
    Log(Fmt(m_keepFiles > 0 ? "Keep files is switch on (_nKeepFiles=%ld)"
                            : "Keep files is switch off (_nKeepFiles=%ld)",
            static_cast<long>(m_keepFiles)));
    // Also leaves the counter of new files as it is, so the trimming is asked for again with the
    // next new file after the switch is off.
    if (m_keepFiles > 0)
        return 0;
    const std::string folder = VfsLocalPath(m_param.cachePath) + "/" + Std(GetTypeName(type));
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    const std::vector<fs::directory_entry> found = Entries(folder, ec);
    if (ec) {
        const int32_t rc = ZTErr::FILE_NOTFOUND;
        Log(Fmt("FileManager::DeleteOldFiles error=%s", Message(rc).GetText()));
        return rc;
    }
    for (const auto &entry : found)
        if (entry.is_regular_file(ec))
            files.emplace_back(entry.last_write_time(ec), entry.path());
    // Sorts by time first, so the least recently used files stand at the front; equal times are
    // ordered by path.
    std::sort(files.begin(), files.end());
    const int32_t entries = m_param.cacheEntries;
    const int32_t count = static_cast<int32_t>(files.size());
    // With 200 entries and an interval of 100, 100 files are left alone. At 101 a tenth of the
    // entries, 20, is deleted, as it is more than the 1 needed; at 150 it is 50, which leaves 100.
    // The limit count - 1 spares the newest file and gives no work for an empty folder.
    int32_t n = 0;
    if (entries - count < m_checkInterval)
        n = std::min(std::max(entries / 10, count - entries + m_checkInterval), count - 1);
    if (n > 0) {
        Log(Fmt("Delete %ld of %ld files", static_cast<long>(n), static_cast<long>(count)));
        const bool progress = withProgress && m_notifier;
        if (progress) {
            if (!m_notifier->IsBusy())
                m_notifier->SetHostBarFlag(1);
            m_notifier->Begin(0);
            m_notifier->Update(Fmt(Std(GetText(0x500CB)).c_str(), static_cast<long>(n)).GetText(), 0);
        }
        // Compared as plain text anywhere in the name, so key 12 also spares "prev120v1.tif": too
        // much may be kept, but not too little. Key 0 means that there is none to keep.
        const std::string keep = keyToKeep ? std::to_string(keyToKeep) : std::string();
        for (int32_t i = 0; i < n; ++i) {
            const fs::path &file = files[static_cast<size_t>(i)].second;
            const std::string name = file.filename().string();
            if ((!keep.empty() && name.find(keep) != std::string::npos) ||
                IsProtected(type, ProtectedKeyOf(type, name))) {
                Log(Fmt("Keep file %s (%s) in cache", file.c_str(), DateText(file).c_str()));
            } else {
                // Read before the removal, since the file has no time afterwards.
                const std::string date = DateText(file);
                if (fs::remove(file, ec))
                    Log(Fmt("Delete %s (%s)", file.c_str(), date.c_str()));
                else
                    Log(Fmt("Error by delete = %s", ec.message().c_str()));
            }
            // A non-zero answer stops the deleting early; the result is still 0 and the files
            // already removed stay removed.
            if (progress && m_notifier->Update(name.c_str(), static_cast<int16_t>(i * 100 / n)) != 0)
                break;
        }
        if (progress)
            m_notifier->End();
    }
    // One counter serves all types, so trimming any folder starts the count anew.
    m_newFiles = 0;
    return 0;
}

// Lifts all protection before trimming, so files in use by their key can be deleted afterwards.
// Type 0 comes first because kTrimOrder leaves it out. Files are still kept while the keep switch
// is on.
int32_t FileManager::TrimCache() {
    for (ZTKeyArr *list : {&m_protectedImages, &m_protectedMediaJobs, &m_protectedTemplates, &m_protectedDocuments})
        while (list->GetCount() > 0)
            list->RemoveAt(list->GetCount() - 1);
    int32_t rc = DeleteOldFiles(0, 0, 0);
    for (int32_t type : kTrimOrder) {
        if (rc)
            break;
        rc = DeleteOldFiles(type, 0, 0);
    }
    return rc;
}

// Works for these three types because their folder name is also the start of their file names, as
// in "hires12v3". Failed removals are logged and do not change the result.
int32_t FileManager::DeleteAllVersions(int32_t imageKey) {
    for (int32_t type : {4, 11, 3}) {
        const std::string typeName = Std(GetTypeName(type));
        Log(Fmt("  - DeleteFiles of type=%s", typeName.c_str()));
        // The key must end where its version begins: image 12 is not image 120.
        const std::string marker = typeName + std::to_string(imageKey) + "v";
        const std::string folder = VfsLocalPath(m_param.cachePath) + "/" + typeName;
        std::error_code ec;
        std::vector<fs::path> doomed;
        for (const auto &entry : Entries(folder, ec))
            if (entry.path().filename().string().find(marker) != std::string::npos)
                doomed.push_back(entry.path());
        for (const fs::path &file : doomed) {
            if (fs::remove(file, ec))
                Log(Fmt("FileManager::DeleteAllVersions bldkeyi=%ld", static_cast<long>(imageKey)));
            else
                Log(Fmt("Error by delete = %s", ec.message().c_str()));
        }
    }
    return 0;
}

int32_t FileManager::DeleteAllVersions(const ZTKeyArr &imageKeys) {
    for (int32_t i = 0; i < imageKeys.GetCount(); ++i)
        DeleteAllVersions(imageKeys.GetAt(i));
    return 0;
}

// For documents and templates the newest numberOfFileVersions are kept: with 3 and version 7 it
// deletes 4 down to 0. Other types keep only the given version. Nothing happens when the start is
// below 0, and the result is 0 even if a removal fails.
int32_t FileManager::DeleteOldVersions(int32_t key, int32_t type, int32_t version) {
    Log(Fmt("FileManager::DeleteOldVersions key=%ld, type=%s, vers=%ld", static_cast<long>(key),
            GetTypeName(type).GetText(), static_cast<long>(version)));
    const int32_t start = (type == 0 || type == 1) ? version - m_param.numberOfFileVersions : version - 1;
    const fs::path folder = VfsLocalPath(m_param.cachePath) + "/" + Std(GetTypeName(type));
    std::error_code ec;
    for (int32_t v = start; v >= 0; --v) {
        const std::string name = Std(GetCacheFileName(key, type, v));
        if (name.empty())
            break;
        // With a full name each version down to 0 is checked by itself, so a gap does not end the
        // search. A bare name costs one reading of the folder per version, and there the first
        // missing version ends it.
        if (!Extension(name).empty()) {
            if (fs::exists(folder / name, ec)) {
                if (fs::remove(folder / name, ec))
                    Log(Fmt("Delete old version %s", (folder / name).c_str()));
                else
                    Log(Fmt("Error by delete = %s", ec.message().c_str()));
            }
            continue;
        }
        fs::path hit;
        for (const auto &entry : Entries(folder, ec))
            if (WithoutExtension(entry.path().filename().string()) == name) {
                hit = entry.path();
                break;
            }
        if (hit.empty())
            break;
        fs::remove(hit, ec);
        Log(Fmt("Delete old version %s", hit.c_str()));
    }
    return 0;
}

// Counts instead of setting a flag, so calls can be nested: trimming stays off until each
// switch-on has been matched by a switch-off.
void FileManager::SwitchKeepFiles(int32_t on) {
    m_keepFiles += on ? 1 : -1;
    Log(Fmt(on ? "FileManager: Switch on keep files (_nKeepFiles=%ld)"
               : "FileManager: Switch off keep files (_nKeepFiles=%ld)",
            static_cast<long>(m_keepFiles)));
}

// Nested like the keep switch, but Get touches files as long as the counter is not negative, so at
// 0 a single switch-off is enough to stop it.
void FileManager::SwitchTouchFiles(int32_t on) {
    m_touchFiles += on ? 1 : -1;
    Log(Fmt(on ? "FileManager: Switch on touch files (_nTouchFiles=%ld)"
               : "FileManager: Switch off touch files (_nTouchFiles=%ld)",
            static_cast<long>(m_touchFiles)));
}
