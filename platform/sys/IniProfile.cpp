#include "platform/sys/IniProfile.h"

#include "platform/sys/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace psys {

namespace {

// Lower case of one byte read as Western (Windows-1252) text, as the platform's
// case-insensitive compare of 8-bit names sees it.
unsigned char FoldByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: // S caron
    case 0x8C: // OE
    case 0x8E: // Z caron
        return static_cast<unsigned char>(c + 16);
    case 0x9F: // Y diaeresis
        return 0xFF;
    default:
        return c;
    }
}

bool EqualNoCase(const std::string &a, const std::string &b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldByte(static_cast<unsigned char>(a[i])) != FoldByte(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string &text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

enum class LineKind { Blank, Comment, Section, Key, Loose };

struct Line {
    LineKind kind = LineKind::Blank;
    std::string name; // section or key name, trimmed
    bool hasValue = false;
    std::string value; // trimmed, enclosing quotes removed
};

Line Classify(const std::string &raw) {
    Line line;
    const std::string text = Trim(raw);
    if (text.empty())
        return line;
    if (text[0] == ';') {
        line.kind = LineKind::Comment;
        return line;
    }
    if (text[0] == '[') {
        line.kind = LineKind::Section;
        const std::size_t close = text.rfind(']');
        line.name = Trim(close == std::string::npos ? text.substr(1) : text.substr(1, close - 1));
        return line;
    }
    line.kind = LineKind::Key;
    const std::size_t eq = text.find('=');
    if (eq == std::string::npos) {
        line.name = text;
        return line;
    }
    line.name = Trim(text.substr(0, eq));
    line.hasValue = true;
    line.value = Trim(text.substr(eq + 1));
    const std::size_t n = line.value.size();
    if (n >= 2 && (line.value[0] == '"' || line.value[0] == '\'') && line.value[n - 1] == line.value[0])
        line.value = line.value.substr(1, n - 2);
    return line;
}

struct Profile {
    std::vector<std::string> lines;
    std::vector<Line> parsed;
    bool existed = false;

    // Index of the first section header with the name, or -1.
    long FindSection(const std::string &name) const {
        for (std::size_t i = 0; i < parsed.size(); ++i)
            if (parsed[i].kind == LineKind::Section && EqualNoCase(parsed[i].name, name))
                return static_cast<long>(i);
        return -1;
    }
    // One past the last line of the section whose header is at `header`.
    std::size_t SectionEnd(long header) const {
        std::size_t i = static_cast<std::size_t>(header) + 1;
        while (i < parsed.size() && parsed[i].kind != LineKind::Section)
            ++i;
        return i;
    }
    long FindKey(long header, const std::string &key) const {
        const std::size_t end = SectionEnd(header);
        for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i)
            if (parsed[i].kind == LineKind::Key && EqualNoCase(parsed[i].name, key))
                return static_cast<long>(i);
        return -1;
    }
    void Insert(std::size_t at, const std::string &text) {
        lines.insert(lines.begin() + static_cast<long>(at), text);
        parsed.insert(parsed.begin() + static_cast<long>(at), Classify(text));
    }
    void Erase(std::size_t from, std::size_t to) {
        lines.erase(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(to));
        parsed.erase(parsed.begin() + static_cast<long>(from), parsed.begin() + static_cast<long>(to));
    }
};

// The file's bytes. False for a missing file (`missing` set) or one that cannot be read.
bool ReadBytes(const std::string &local, std::string &data, struct stat &st, bool &missing) {
    missing = false;
    FILE *f = std::fopen(local.c_str(), "rb");
    if (!f) {
        missing = errno == ENOENT || errno == ENOTDIR;
        return false;
    }
    if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return false;
    }
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        data.append(chunk, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return !failed;
}

// Splits the file's bytes into lines.
void Parse(const std::string &data, Profile &profile) {
    profile.existed = true;
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t end = data.find('\n', pos);
        if (end == std::string::npos)
            end = data.size();
        std::string line = data.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        profile.lines.push_back(line);
        profile.parsed.push_back(Classify(line));
        pos = end + 1;
    }
}

// Parsed profiles by local path. An entry is used only while the file keeps its identity (device,
// inode, size, modification and change times), so a file changed by any other means is read
// again. File times come from a clock coarser than the one read here: an entry whose file
// changed shortly before it was read could hide a change made at the same tick, so it is read
// again until its change time lies safely before the read. Such a read, and the first one after a
// write of our own, compares the bytes with the ones the entry was made from and parses again
// only when they differ.
struct CachedProfile {
    std::shared_ptr<const Profile> profile;
    std::shared_ptr<const std::string> bytes;
    struct stat st;
    struct timespec readAt;
    bool verified = true; // false after a write of our own: its bytes were never read back
};

constexpr long kRacyNanos = 100L * 1000 * 1000;
constexpr std::size_t kMaxCachedProfiles = 64;

std::mutex &CacheLock() {
    static std::mutex lock;
    return lock;
}
std::unordered_map<std::string, CachedProfile> &Cache() {
    static std::unordered_map<std::string, CachedProfile> cache;
    return cache;
}

bool SameTime(const struct timespec &a, const struct timespec &b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && SameTime(a.st_mtim, b.st_mtim) &&
           SameTime(a.st_ctim, b.st_ctim) && a.st_mode == b.st_mode;
}

bool SettledBefore(const struct timespec &changed, const struct timespec &readAt) {
    const long long c = static_cast<long long>(changed.tv_sec) * 1000000000LL + changed.tv_nsec;
    const long long r = static_cast<long long>(readAt.tv_sec) * 1000000000LL + readAt.tv_nsec;
    return c < r - kRacyNanos;
}

void Remember(const std::string &local, CachedProfile entry) {
    std::lock_guard<std::mutex> guard(CacheLock());
    auto &cache = Cache();
    if (cache.size() >= kMaxCachedProfiles && cache.find(local) == cache.end())
        cache.clear();
    cache[local] = std::move(entry);
}

void Forget(const std::string &local) {
    std::lock_guard<std::mutex> guard(CacheLock());
    Cache().erase(local);
}

// The file's profile, from the cache while the file is unchanged. Null for a file that is there
// but cannot be read; an empty profile for a missing one.
std::shared_ptr<const Profile> LoadShared(const std::string &local) {
    struct stat now;
    CachedProfile earlier;
    if (stat(local.c_str(), &now) == 0) {
        std::lock_guard<std::mutex> guard(CacheLock());
        auto &cache = Cache();
        const auto it = cache.find(local);
        if (it != cache.end()) {
            if (it->second.verified && SameFile(it->second.st, now) && SettledBefore(now.st_ctim, it->second.readAt))
                return it->second.profile;
            earlier = it->second;
            cache.erase(it);
        }
    } else {
        Forget(local);
    }
    struct timespec readAt;
    clock_gettime(CLOCK_REALTIME, &readAt);
    auto bytes = std::make_shared<std::string>();
    struct stat st;
    bool missing = false;
    if (!ReadBytes(local, *bytes, st, missing))
        return missing ? std::make_shared<const Profile>() : nullptr;
    std::shared_ptr<const Profile> profile;
    std::shared_ptr<const std::string> kept = bytes;
    if (earlier.bytes && *earlier.bytes == *bytes) {
        profile = earlier.profile;
        kept = earlier.bytes;
    } else {
        auto parsed = std::make_shared<Profile>();
        Parse(*bytes, *parsed);
        profile = std::move(parsed);
    }
    Remember(local, CachedProfile{profile, std::move(kept), st, readAt, true});
    return profile;
}

// Writes the lines with CR LF through a temporary file in the same folder, so that a failed
// write never leaves a half-written profile behind.
bool Save(const std::string &local, const Profile &profile) {
    auto written = std::make_shared<std::string>();
    std::string &data = *written;
    for (const std::string &line : profile.lines) {
        data += line;
        data += "\r\n";
    }
    mode_t mode = 0666;
    struct stat st;
    const bool existed = stat(local.c_str(), &st) == 0;
    std::string target = local;
    if (existed) {
        mode = st.st_mode & 07777;
        // Replace the file a link points to, not the link.
        if (char *real = realpath(local.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    std::string temp = target + ".XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    temp.assign(name.data());
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < data.size()) {
        const ssize_t w = write(fd, data.data() + done, data.size() - done);
        if (w < 0 && errno == EINTR)
            continue;
        ok = w > 0;
        if (ok)
            done += static_cast<std::size_t>(w);
    }
    if (ok) {
        if (!existed) {
            // A new file may come to hold scrambled credentials: readable by its owner only,
            // and never more than the process's umask allows.
            const mode_t mask = umask(0);
            umask(mask);
            mode = 0600 & ~mask;
        }
        ok = fchmod(fd, mode) == 0;
    }
    ok = close(fd) == 0 && ok;
    if (ok)
        ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        unlink(temp.c_str());
    Forget(local);
    // A line break inside a value splits its line when the file is read back.
    const bool readsBackSame = std::none_of(profile.lines.begin(), profile.lines.end(), [](const std::string &line) {
        return line.find('\n') != std::string::npos;
    });
    if (ok && readsBackSame) {
        // The next read compares the file with what was written here and so keeps the parsed form.
        auto kept = std::make_shared<Profile>(profile);
        kept->existed = true;
        Remember(local, CachedProfile{std::move(kept), std::move(written), {}, {}, false});
    }
    return ok;
}

// Copies text into the buffer, cut to size - 1 bytes; returns the bytes copied.
uint32_t CopyValue(const std::string &text, char *buffer, uint32_t size) {
    if (size == 0)
        return 0;
    const std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<uint32_t>(n);
}

// Writes the names, each with its terminator, and a final terminator. When they do not fit,
// the last name is cut and followed by two terminators; the result is then size - 2.
uint32_t CopyList(const std::vector<std::string> &names, char *buffer, uint32_t size) {
    if (size == 0)
        return 0;
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    std::string all;
    for (const std::string &name : names) {
        all += name;
        all += '\0';
    }
    if (all.size() + 1 <= size) {
        std::memcpy(buffer, all.data(), all.size());
        buffer[all.size()] = '\0';
        return static_cast<uint32_t>(all.size());
    }
    std::memcpy(buffer, all.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

std::string Fallback(const char *fallback) {
    std::string text = fallback ? fallback : "";
    while (!text.empty() && IsBlank(text.back()))
        text.pop_back();
    return text;
}

} // namespace

uint32_t ReadIniText(const char *section, const char *key, const char *fallback, char *buffer, uint32_t size,
                     const std::u16string &file) {
    std::string local;
    std::shared_ptr<const Profile> loaded;
    if (MapToLocalPath(file, local) == 0)
        loaded = LoadShared(local);
    static const Profile kEmpty;
    const Profile &profile = loaded ? *loaded : kEmpty;

    if (!section) {
        std::vector<std::string> names;
        for (const Line &line : profile.parsed)
            if (line.kind == LineKind::Section)
                names.push_back(line.name);
        return CopyList(names, buffer, size);
    }
    const long header = profile.FindSection(Trim(section));
    if (!key) {
        std::vector<std::string> names;
        if (header >= 0) {
            const std::size_t end = profile.SectionEnd(header);
            for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i)
                if (profile.parsed[i].kind == LineKind::Key && !profile.parsed[i].name.empty())
                    names.push_back(profile.parsed[i].name);
        }
        if (names.empty())
            return CopyValue(Fallback(fallback), buffer, size);
        return CopyList(names, buffer, size);
    }
    const long at = header >= 0 ? profile.FindKey(header, Trim(key)) : -1;
    if (at >= 0 && profile.parsed[static_cast<std::size_t>(at)].hasValue)
        return CopyValue(profile.parsed[static_cast<std::size_t>(at)].value, buffer, size);
    return CopyValue(Fallback(fallback), buffer, size);
}

bool WriteIniText(const char *section, const char *key, const char *value, const std::u16string &file) {
    std::string local;
    if (MapToLocalPath(file, local) != 0)
        return false;
    const std::shared_ptr<const Profile> loaded = LoadShared(local);
    if (!loaded)
        return false;
    Profile profile = *loaded;

    if (!section) {
        if (key || value)
            return false;
        return profile.existed || Save(local, profile);
    }
    const std::string sectionName = Trim(section);
    const long header = profile.FindSection(sectionName);
    if (!key) {
        if (header < 0)
            return true;
        profile.Erase(static_cast<std::size_t>(header), profile.SectionEnd(header));
        return Save(local, profile);
    }
    const std::string keyName = Trim(key);
    if (!value) {
        const long at = header >= 0 ? profile.FindKey(header, keyName) : -1;
        if (at < 0)
            return true;
        profile.Erase(static_cast<std::size_t>(at), static_cast<std::size_t>(at) + 1);
        return Save(local, profile);
    }
    if (header < 0) {
        profile.Insert(profile.lines.size(), "[" + sectionName + "]");
        profile.Insert(profile.lines.size(), keyName + "=" + value);
        return Save(local, profile);
    }
    const long at = profile.FindKey(header, keyName);
    if (at >= 0) {
        // The stored spelling of the key stays.
        const std::size_t i = static_cast<std::size_t>(at);
        const std::string line = profile.parsed[i].name + "=" + value;
        // The file already says it: writing it out again would only cost a rewrite.
        if (profile.existed && profile.lines[i] == line)
            return true;
        profile.lines[i] = line;
        profile.parsed[i] = Classify(profile.lines[i]);
        return Save(local, profile);
    }
    // A new key goes after the last non-blank line of its section.
    std::size_t after = static_cast<std::size_t>(header);
    const std::size_t end = profile.SectionEnd(header);
    for (std::size_t i = after + 1; i < end; ++i)
        if (profile.parsed[i].kind != LineKind::Blank)
            after = i;
    profile.Insert(after + 1, keyName + "=" + value);
    return Save(local, profile);
}

} // namespace psys
