#include "platform/server/standin/StandinVfs.h"

#include "platform/server/standin/StandinUsers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>

namespace fs = std::filesystem;

namespace pstand {

namespace {

constexpr size_t kMaxPlain = 511;

const char *const kTypeNames[] = {"doc",    "templ",  "cor",    "prev",   "hires",  "",       "",
                                  "auxil",  "rawprf", "medjob", "docprv", "fpo",    "tdoiex", "idoiex",
                                  "snpsht", "corswf", "varpdf", "swoswf", "snpjpg", "assimp"};

bool KnownType(const std::string &name) {
    if (name.empty())
        return false;
    for (const char *t : kTypeNames)
        if (name == t)
            return true;
    return false;
}

bool ValidId(const std::string &text) {
    uint64_t id = 0;
    return ParseBoundedNumber(text, 2147483647ull, id) && id > 0;
}

// One pass from the left, so that an escaped backslash is never read as the start of another escape.
std::string Unescape(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char n = text[i + 1];
            if (n == '\\' || n == '-' || n == '+') {
                out += n == '\\' ? '\\' : n == '-' ? '=' : '&';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Versions are files "v<n>" in the key's folder; the highest is the current file. Read with
// the plain directory calls: every request asks, and the stream form costs twice the calls.
int32_t LatestVersion(const std::string &folder) {
    int32_t best = 0;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        uint64_t n = 0;
        if (name[0] == 'v' && name[1] != '\0' && ParseBoundedNumber(name + 1, 1000000000ull, n))
            best = std::max(best, static_cast<int32_t>(n));
    }
    ::closedir(dir);
    return best;
}

// Read in one piece into a string of the file's size.
bool ReadFile(const std::string &path, std::string &out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (ok) {
        out.clear();
        out.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (ok && done < out.size()) {
            const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            ok = n > 0;
            done += ok ? static_cast<size_t>(n) : 0;
        }
    }
    ::close(fd);
    return ok;
}

// Written under a new name beside the file first and renamed when complete, so that a reader,
// or a crashed server, never finds half a file under its name; the new name is made, never
// followed. Not flushed to the disk: a test peer's store need not outlive a power cut, and a
// flush per lock, version and master mark cost a save milliseconds.
bool WriteFile(const std::string &path, const std::string &data) {
    static std::atomic<uint32_t> counter{0};
    const std::string temporary =
        path + ".part-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = true;
    for (size_t done = 0; ok && done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

// A query with every value of the password field replaced, wherever the field stands.
std::string MaskPassword(const std::string &query) {
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t end = query.find('&', start);
        const std::string part = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
        out += part.compare(0, 4, "pwd=") == 0 ? std::string("pwd=***") : part;
        if (end == std::string::npos)
            return out;
        out += '&';
        start = end + 1;
    }
}

// Stores data as the next version of the key's folder.
bool StoreVersion(const std::string &folder, const std::string &data) {
    if (folder.empty())
        return false;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return false;
    return WriteFile(folder + "/v" + std::to_string(LatestVersion(folder) + 1), data);
}

} // namespace

VfsServlet::VfsServlet(std::string path, std::string storeRoot, std::string exportRoot, std::string key,
                       std::string version)
    : path_(std::move(path)), store_(std::move(storeRoot)), export_(std::move(exportRoot)), key_(std::move(key)),
      version_(std::move(version)) {}

void VfsServlet::AddUser(const std::string &name, const std::string &password) {
    users_[name] = password;
}

std::string VfsServlet::Cipher(const std::string &key, const std::string &data) {
    uint8_t s[256];
    for (int n = 0; n < 256; ++n)
        s[n] = static_cast<uint8_t>(n);
    int j = 0;
    for (int n = 0; n < 256; ++n) {
        j = (j + s[n] + static_cast<uint8_t>(key[static_cast<size_t>(n) % key.size()])) & 255;
        std::swap(s[n], s[j]);
    }
    int i = 255;
    j = 0;
    std::string out = data;
    for (char &c : out) {
        i = (i + 1) & 255;
        j = (j + s[i]) & 255;
        std::swap(s[i], s[j]);
        c = static_cast<char>(static_cast<uint8_t>(c) ^ s[(s[i] + s[j]) & 255]);
    }
    return out;
}

Response VfsServlet::Reply(int32_t error, const std::string &info, std::string data) const {
    Response answer;
    const size_t prolog = 22 + info.size() + 1;
    std::string head(prolog, '\0');
    head[0] = static_cast<char>(prolog & 0xFF);
    head[1] = static_cast<char>((prolog >> 8) & 0xFF);
    head[2] = 1;
    head[4] = static_cast<char>(error & 0xFF);
    head[5] = static_cast<char>((error >> 8) & 0xFF);
    std::memcpy(&head[22], info.data(), info.size());
    // The prolog leads the data without a copy of the data.
    answer.lead = std::move(head);
    answer.body = std::move(data);
    // The servlet answers failures with status 500 and a prolog; clients read both.
    if (error != 0) {
        answer.status = 500;
        answer.reason = "Internal Server Error";
    }
    return answer;
}

namespace {

// The real form of a root folder, found once and kept while the root is the same folder (same
// device and node): every request asks, and finding it costs a look-up per name on its way.
// A root not made yet is looked up each time and not kept.
fs::path RealRoot(const std::string &root, std::error_code &ec) {
    struct stat info {};
    if (::stat(root.c_str(), &info) != 0)
        return fs::weakly_canonical(root, ec);
    struct Known {
        dev_t device;
        ino_t node;
        fs::path real;
    };
    static std::mutex mutex;
    static std::map<std::string, Known> known;
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = known.find(root);
    if (it != known.end() && it->second.device == info.st_dev && it->second.node == info.st_ino)
        return it->second.real;
    fs::path real = fs::weakly_canonical(root, ec);
    if (!ec)
        known[root] = Known{info.st_dev, info.st_ino, real};
    return real;
}

} // namespace

std::string PathInsideFolder(const std::string &root, const std::string &relative) {
    if (root.empty() || relative.empty() || relative[0] == '/' || relative.find('\0') != std::string::npos)
        return std::string();
    const fs::path name = fs::path(relative).lexically_normal();
    for (const fs::path &part : name)
        if (part == "..")
            return std::string();
    std::error_code ec;
    const fs::path base = RealRoot(root, ec);
    if (ec)
        return std::string();
    const fs::path full = base / name;
    // A root not made yet holds nothing, so no link either: it is made on the first store.
    if (!fs::exists(base, ec))
        return full.string();
    // Below the real root, names that are no links lead where they say: the path is inside when
    // none on the way is a link, up to the first that does not exist (nothing lies below it).
    // Only a link on the way needs the full look-up below.
    {
        std::string at = base.string();
        bool link = false;
        for (const fs::path &part : name) {
            if (at.empty() || at.back() != '/')
                at += '/';
            at += part.string();
            struct stat info {};
            if (::lstat(at.c_str(), &info) != 0)
                break;
            if (S_ISLNK(info.st_mode)) {
                link = true;
                break;
            }
        }
        if (!link)
            return full.string();
    }
    // The deepest existing entry on the way decides: links are followed to where they end.
    fs::path existing = full;
    while (!fs::exists(fs::symlink_status(existing, ec)) && existing != base)
        existing = existing.parent_path();
    if (fs::is_symlink(fs::symlink_status(existing, ec)) && !fs::exists(existing, ec))
        return std::string(); // a dangling link would make its target wherever it points
    const fs::path real = fs::canonical(existing, ec);
    if (ec)
        return std::string();
    const std::string inside = real.string(), prefix = base.string() + (base.string().back() == '/' ? "" : "/");
    if (inside != base.string() && inside.compare(0, prefix.size(), prefix) != 0)
        return std::string();
    return full.string();
}

// A key's folder, "" when it would lie outside the store (a link planted in its place).
std::string VfsServlet::Folder(const std::string &type, const std::string &id) const {
    return PathInsideFolder(store_, type + "/" + id);
}

// A request the servlet cannot decode is the client's fault: a standard peer answers 400, still with
// the prolog's error so a client reading it finds the reason.
Response VfsServlet::Undecodable() const {
    Response answer = Reply(9, "", "");
    answer.status = 400;
    answer.reason = "Bad Request";
    return answer;
}

Response VfsServlet::Handle(const Request &r) {
    std::string hex;
    const std::string query = r.Query();
    for (size_t start = 0; start <= query.size();) {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        if (query.compare(start, 2, "p=") == 0)
            hex = query.substr(start + 2, end - start - 2);
        start = end + 1;
    }
    std::string plain;
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 2 * kMaxPlain)
        return Undecodable();
    for (size_t k = 0; k < hex.size(); k += 2) {
        const int hi = HexDigit(hex[k]), lo = HexDigit(hex[k + 1]);
        if (hi < 0 || lo < 0)
            return Undecodable();
        plain += static_cast<char>(hi * 16 + lo);
    }
    plain = Cipher(key_, plain);

    // Fields in the fixed order; an export target may hold any text up to the "&type=" that follows it.
    std::map<std::string, std::string> fields;
    std::string rest = plain;
    const size_t targetAt = rest.find("&target=");
    if (targetAt != std::string::npos) {
        const size_t typeAt = rest.rfind("&type=");
        if (typeAt == std::string::npos || typeAt < targetAt)
            return Undecodable();
        fields["target"] = rest.substr(targetAt + 8, typeAt - targetAt - 8);
        rest.erase(targetAt, typeAt - targetAt);
    }
    std::istringstream parts(rest);
    std::string part;
    while (std::getline(parts, part, '&')) {
        const size_t eq = part.find('=');
        if (eq == std::string::npos)
            return Undecodable();
        fields[part.substr(0, eq)] = part.substr(eq + 1);
    }
    const std::string command = fields.count("cmd") ? fields["cmd"] : std::string();

    VfsFault fault;
    bool faulted = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        plain_.Add(r.method + " " + MaskPassword(plain));
        ++counts_["requests"];
        ++counts_["cmd." + command];
        for (auto it = faults_.begin(); it != faults_.end(); ++it) {
            if (!it->command.empty() && it->command != command)
                continue;
            fault = *it;
            faulted = true;
            if (--it->count <= 0)
                faults_.erase(it);
            break;
        }
    }
    if (faulted) {
        Response answer;
        if (fault.html) {
            answer.status = 500;
            answer.type = "text/html";
            answer.body = "<HTML><BODY>Servlet error</BODY></HTML>";
        } else if (fault.markup) {
            answer.status = 502;
            answer.reason = "Bad Gateway";
            answer.type = "text/html";
            answer.body = "<html>proxy error</html>";
        } else if (fault.status > 0) {
            answer.status = fault.status;
            answer.reason = "Fault";
            answer.type = "text/plain";
        } else if (fault.error >= 0) {
            answer = Reply(fault.error, "", fault.data);
        } else {
            std::string info, data;
            const int32_t error = Run(fields, command, r, info, data);
            answer = Reply(error, info, std::move(data));
        }
        answer.delayMs = fault.delayMs;
        answer.drop = fault.drop;
        if (fault.truncate)
            answer.truncateTo = std::max<size_t>(1, (answer.lead.size() + answer.body.size()) / 2);
        return answer;
    }
    std::string info, data, file;
    const int32_t error = Run(fields, command, r, info, data, &file);
    Response answer = Reply(error, info, std::move(data));
    if (error == 0)
        answer.file = std::move(file);
    return answer;
}

int32_t VfsServlet::Run(const std::map<std::string, std::string> &fields, const std::string &command, const Request &r,
                        std::string &info, std::string &data, std::string *dataFile) {
    auto field = [&](const char *name) {
        const auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    };
    if (command == "Version") {
        data = version_ + std::string(1, '\0');
        return 0;
    }
    static const char *const kCommands[] = {"Get", "Put", "Del", "Copy", "Lock", "Master", "Exist", "Export"};
    if (std::find_if(std::begin(kCommands), std::end(kCommands), [&](const char *c) { return command == c; }) ==
        std::end(kCommands))
        return 1;
    // Every other command names a user of the server.
    const std::string user = Unescape(field("usr"));
    const std::string password = Unescape(field("pwd"));
    const auto known = users_.find(user);
    const bool accepted = known != users_.end() ? known->second == password : table_ && table_->Check(user, password);
    if (user.empty() || !accepted)
        return 8;

    std::lock_guard<std::mutex> lock(mutex_);
    if (command == "Copy") {
        if (!KnownType(field("fromtype")) || !KnownType(field("totype")))
            return 2;
        if (!ValidId(field("fromid")) || !ValidId(field("toid")))
            return 3;
        const std::string from = Folder(field("fromtype"), field("fromid"));
        const int32_t v = LatestVersion(from);
        std::string content;
        if (v == 0 || !ReadFile(from + "/v" + std::to_string(v), content))
            return 4;
        return StoreVersion(Folder(field("totype"), field("toid")), content) ? 0 : 5;
    }
    const std::string type = field("type");
    if (!KnownType(type))
        return 2;
    if (!ValidId(field("id")))
        return 3;
    const std::string folder = Folder(type, field("id"));
    if (folder.empty())
        return command == "Put" ? 5 : 4;
    const int32_t latest = LatestVersion(folder);
    const std::string lockFile = folder + "/lock";
    std::string holder;
    const bool locked = ReadFile(lockFile, holder);

    if (command == "Get") {
        const std::string file = folder + "/v" + std::to_string(latest);
        std::error_code ec;
        if (latest == 0 || (dataFile ? !fs::is_regular_file(file, ec) : !ReadFile(file, data)))
            return 4;
        if (dataFile)
            *dataFile = file;
        // A file kept coded (BinHex or MacBinary) has its info text beside it.
        if (!ReadFile(file + ".info", info) || info.empty() || info.size() > 64)
            info = "II";
        return 0;
    }
    if (command == "Exist")
        return latest == 0 ? 4 : 0;
    if (command == "Put") {
        if (r.method != "POST")
            return 1;
        if (field("info") != "II")
            return 9;
        if (r.body.empty())
            return 10;
        if (locked && holder != user)
            return 13;
        return StoreVersion(folder, r.body) ? 0 : 5;
    }
    if (command == "Del") {
        if (latest == 0)
            return 4;
        if (locked && holder != user)
            return 13;
        std::error_code ec;
        fs::remove_all(folder, ec);
        return ec ? 6 : 0;
    }
    if (command == "Lock") {
        if (latest == 0)
            return 4;
        if (field("lock") == "yes") {
            if (locked && holder != user)
                return 13;
            return WriteFile(lockFile, user) ? 0 : 7;
        }
        if (!locked || holder != user)
            return 12;
        std::error_code ec;
        fs::remove(lockFile, ec);
        return ec ? 7 : 0;
    }
    if (command == "Master") {
        if (latest == 0)
            return 4;
        return WriteFile(folder + "/master", "1") ? 0 : 7;
    }
    // Export: a relative path below the export folder, never above it.
    const std::string target = field("target");
    if (export_.empty() || target.empty())
        return 8;
    const std::string inside = PathInsideFolder(export_, target);
    if (inside.empty() || fs::path(target).lexically_normal().filename().empty())
        return 8;
    if (latest == 0 || !ReadFile(folder + "/v" + std::to_string(latest), data))
        return 4;
    const fs::path destination = inside;
    std::error_code ec;
    fs::create_directories(destination.parent_path(), ec);
    // Checked again once the folders exist: none of them may have been a link out meanwhile.
    const bool written = !ec && PathInsideFolder(export_, target) == inside && WriteFile(destination.string(), data);
    data.clear();
    return written ? 0 : 5;
}

bool VfsServlet::ParseFault(const std::string &spec, VfsFault &out) const {
    std::istringstream words(spec);
    std::string word;
    while (words >> word) {
        const size_t eq = word.find('=');
        const std::string name = word.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : word.substr(eq + 1);
        uint64_t n = 0;
        if (name == "cmd")
            out.command = value;
        else if (name == "data")
            out.data = value;
        else if (name == "html")
            out.html = true;
        else if (name == "markup")
            out.markup = true;
        else if (name == "truncate")
            out.truncate = true;
        else if (name == "drop")
            out.drop = true;
        else if (ParseBoundedNumber(value, 100000, n)) {
            if (name == "count")
                out.count = static_cast<int32_t>(n);
            else if (name == "error")
                out.error = static_cast<int32_t>(n);
            else if (name == "status")
                out.status = static_cast<int32_t>(n);
            else if (name == "delay")
                out.delayMs = static_cast<int32_t>(n);
            else
                return false;
        } else
            return false;
    }
    return true;
}

void VfsServlet::AddFault(const VfsFault &fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.push_back(fault);
}

void VfsServlet::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    faults_.clear();
    plain_.Clear();
    counts_.clear();
}

std::string VfsServlet::Plain() {
    std::lock_guard<std::mutex> lock(mutex_);
    return plain_.Lines();
}

std::string VfsServlet::Stats() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string out;
    for (const auto &[name, count] : counts_)
        out += name + "=" + std::to_string(count) + "\n";
    return out;
}

} // namespace pstand
