#include "platform/sys/Registry.h"

#include "platform/sys/Settings.h"

#include <unicode/unistr.h>

#include <fstream>
#include <mutex>
#include <unordered_map>

namespace psys {
namespace {

struct Key {
    std::string name; // last part as first written
    std::vector<RegistryValueEntry> values;
    std::vector<size_t> children;
};

struct Store {
    bool loaded = false;
    std::string file;
    std::vector<Key> keys;
    std::unordered_map<std::string, size_t> byPath; // folded full path -> index
};

std::mutex g_mutex;
Store g_store;

std::string Fold(const std::string &text) {
    std::string out;
    icu::UnicodeString::fromUTF8(text).foldCase().toUTF8String(out);
    return out;
}

std::vector<std::string> SplitKey(const std::string &key) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : key) {
        if (c == '\\') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    if (!parts.empty()) {
        static const struct {
            const char *shortName;
            const char *longName;
        } kRoots[] = {{"hklm", "HKEY_LOCAL_MACHINE"},
                      {"hkcu", "HKEY_CURRENT_USER"},
                      {"hkcr", "HKEY_CLASSES_ROOT"},
                      {"hku", "HKEY_USERS"},
                      {"hkcc", "HKEY_CURRENT_CONFIG"}};
        std::string first = Fold(parts[0]);
        for (const auto &root : kRoots)
            if (first == root.shortName)
                parts[0] = root.longName;
    }
    return parts;
}

bool IsRootName(const std::string &folded) {
    return folded == "hkey_local_machine" || folded == "hkey_current_user" || folded == "hkey_classes_root" ||
           folded == "hkey_users" || folded == "hkey_current_config";
}

// The index of the key, created with every missing parent when `create` is set.
std::optional<size_t> FindKey(Store &store, const std::string &key, bool create) {
    std::vector<std::string> parts = SplitKey(key);
    if (parts.empty())
        return std::nullopt;
    std::string path;
    std::optional<size_t> parent;
    for (const std::string &part : parts) {
        if (!path.empty())
            path += '\\';
        path += Fold(part);
        auto it = store.byPath.find(path);
        if (it == store.byPath.end()) {
            // Roots exist even in an empty file.
            if (!create && !(parent == std::nullopt && IsRootName(path)))
                return std::nullopt;
            store.keys.push_back(Key{part, {}, {}});
            size_t index = store.keys.size() - 1;
            it = store.byPath.emplace(path, index).first;
            if (parent)
                store.keys[*parent].children.push_back(index);
        }
        parent = it->second;
    }
    return parent;
}

std::string Trim(const std::string &text) {
    size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    size_t e = text.find_last_not_of(" \t\r\n");
    return text.substr(b, e - b + 1);
}

// A quoted text starting at `pos` with \\ and \" escapes; pos ends after the closing quote.
bool ParseQuoted(const std::string &line, size_t &pos, std::string &out) {
    if (pos >= line.size() || line[pos] != '"')
        return false;
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < line.size() && (line[pos + 1] == '\\' || line[pos + 1] == '"'))
            c = line[++pos];
        out += c;
    }
    return false;
}

bool ParseValueLine(const std::string &line, RegistryValueEntry &entry) {
    size_t pos = 0;
    if (line[0] == '@') {
        entry.name.clear();
        pos = 1;
    } else if (!ParseQuoted(line, pos, entry.name)) {
        return false;
    }
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    if (pos >= line.size() || line[pos] != '=')
        return false;
    std::string rest = Trim(line.substr(pos + 1));
    if (!rest.empty() && rest[0] == '"') {
        size_t p = 0;
        if (!ParseQuoted(rest, p, entry.text))
            return false;
        entry.isDword = false;
        return true;
    }
    static const std::string kDword = "dword:";
    if (rest.size() > kDword.size() && Fold(rest.substr(0, kDword.size())) == kDword) {
        std::string digits = rest.substr(kDword.size());
        if (digits.size() > 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return false;
        entry.isDword = true;
        entry.dword = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
        entry.text.clear();
        return true;
    }
    // Other value kinds (binary, expandable, multi-text) are not carried.
    return false;
}

void Load(Store &store, const std::string &file) {
    store = Store();
    store.loaded = true;
    store.file = file;
    if (file.empty())
        return;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return;
    std::optional<size_t> current;
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (first && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        first = false;
        line = Trim(line);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            current.reset();
            if (line.back() != ']' || line.size() < 3 || line[1] == '-')
                continue; // a deletion entry or a broken header: its values are skipped
            current = FindKey(store, line.substr(1, line.size() - 2), true);
            continue;
        }
        if (!current || (line[0] != '"' && line[0] != '@'))
            continue;
        RegistryValueEntry entry;
        if (!ParseValueLine(line, entry))
            continue;
        auto &values = store.keys[*current].values;
        std::string folded = Fold(entry.name);
        bool replaced = false;
        for (auto &v : values) {
            if (Fold(v.name) == folded) {
                entry.name = v.name; // the later data wins, under the first spelling and place
                v = entry;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            values.push_back(entry);
    }
}

Store &Current() {
    std::string file = GetSetting("REGISTRY_FILE");
    if (!g_store.loaded || g_store.file != file)
        Load(g_store, file);
    return g_store;
}

} // namespace

bool RegistryKeyExists(const std::string &key) {
    std::lock_guard<std::mutex> lock(g_mutex);
    return FindKey(Current(), key, false).has_value();
}

std::vector<std::string> RegistryEnumSubKeys(const std::string &key) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Store &store = Current();
    std::vector<std::string> names;
    if (auto index = FindKey(store, key, false))
        for (size_t child : store.keys[*index].children)
            names.push_back(store.keys[child].name);
    return names;
}

std::vector<RegistryValueEntry> RegistryEnumValues(const std::string &key) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Store &store = Current();
    if (auto index = FindKey(store, key, false))
        return store.keys[*index].values;
    return {};
}

std::optional<RegistryValueEntry> RegistryGetValue(const std::string &key, const std::string &name) {
    std::lock_guard<std::mutex> lock(g_mutex);
    Store &store = Current();
    auto index = FindKey(store, key, false);
    if (!index)
        return std::nullopt;
    std::string folded = Fold(name);
    for (const auto &v : store.keys[*index].values)
        if (Fold(v.name) == folded)
            return v;
    return std::nullopt;
}

std::string RegistryKeyInView(const std::string &key, RegistryView view) {
    std::vector<std::string> parts = SplitKey(key);
    if (view == RegistryView::Bits64 || parts.size() < 2 || parts[0] != "HKEY_LOCAL_MACHINE" ||
        Fold(parts[1]) != "software" || (parts.size() > 2 && Fold(parts[2]) == "wow6432node"))
        return key;
    std::string out = parts[0] + "\\" + parts[1] + "\\WOW6432Node";
    for (size_t i = 2; i < parts.size(); ++i)
        out += "\\" + parts[i];
    return out;
}

void RegistryReload() {
    std::lock_guard<std::mutex> lock(g_mutex);
    Load(g_store, GetSetting("REGISTRY_FILE"));
}

} // namespace psys
