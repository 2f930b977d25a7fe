#include "platform/sys/SharedLibrary.h"

#include "platform/sys/FileSystem.h"
#include "platform/sys/Settings.h"

#include <cctype>
#include <dlfcn.h>
#include <map>
#include <sys/stat.h>

namespace psys {

class SharedLibrary {
public:
    void *handle = nullptr;                // from dlopen; null for a built-in module
    std::map<std::string, void *> builtin; // the functions of a built-in module
};

namespace {

using Table = std::map<std::string, std::vector<BuiltinFunction>>;

std::string Lowered(std::string text) {
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The name as it is looked up: without a trailing ".dll".
std::string BaseName(const std::string &name) {
    if (name.size() > 4 && Lowered(name.substr(name.size() - 4)) == ".dll")
        return name.substr(0, name.size() - 4);
    return name;
}

Table DefaultModules() {
    Table t;
    t["shell32"] = {{"SHGetKnownFolderPath", reinterpret_cast<void *>(&KnownFolderExport)},
                    {"SHGetFolderPathW", reinterpret_cast<void *>(&FolderPathExport)}};
    t["mpr"] = {{"WNetGetUniversalNameW", reinterpret_cast<void *>(&UniversalNameExport)}};
    return t;
}

Table &Modules() {
    static Table modules = DefaultModules();
    return modules;
}

std::string &LastError() {
    static std::string text;
    return text;
}

bool IsWindowsPath(const std::string &name) {
    return name.find('\\') != std::string::npos ||
           (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])));
}

bool IsFile(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> Split(const std::string &text, char separator) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find(separator, pos);
        if (end == std::string::npos)
            end = text.size();
        if (end > pos)
            out.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

// The files to try for a name, in order.
std::vector<std::string> Candidates(const std::string &name) {
    const std::string key = Lowered(name);
    for (const std::string &entry : Split(GetSetting("LIBRARY_MAP"), ';')) {
        const std::size_t eq = entry.find('=');
        if (eq != std::string::npos && Lowered(BaseName(entry.substr(0, eq))) == key)
            return {entry.substr(eq + 1)};
    }
    if (name.find('/') != std::string::npos)
        return {name};
    std::vector<std::string> out;
    for (const std::string &folder : Split(GetSetting("LIBRARY_PATH"), ':'))
        for (const std::string &file : {name, "lib" + name + ".so", name + ".so"}) {
            const std::string path = folder + "/" + file;
            if (IsFile(path))
                out.push_back(path);
        }
    out.push_back(name);
    out.push_back("lib" + name + ".so");
    return out;
}

} // namespace

SharedLibrary *OpenSharedLibrary(const std::string &name) {
    LastError().clear();
    std::string base = BaseName(name);
    if (base.empty()) {
        LastError() = "empty library name";
        return nullptr;
    }
    auto it = Modules().find(Lowered(base));
    if (it != Modules().end()) {
        auto *lib = new SharedLibrary;
        for (const BuiltinFunction &f : it->second)
            lib->builtin[f.name] = f.address;
        return lib;
    }
    if (IsWindowsPath(base)) {
        // Windows text names a file: ".dll" is part of its name there.
        std::string local;
        if (MapToLocalPath(DecodeLocalName(name), local) != 0) {
            LastError() = name + ": no drive covers this path";
            return nullptr;
        }
        base = local;
    }
    for (const std::string &file : Candidates(base)) {
        dlerror();
        if (void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            auto *lib = new SharedLibrary;
            lib->handle = handle;
            return lib;
        }
        if (LastError().empty()) {
            const char *why = dlerror();
            LastError() = why ? why : file + ": cannot be loaded";
        }
    }
    return nullptr;
}

void *FindLibraryFunction(SharedLibrary *library, const char *function) {
    if (!library || !function)
        return nullptr;
    if (!library->handle) {
        auto it = library->builtin.find(function);
        return it == library->builtin.end() ? nullptr : it->second;
    }
    dlerror();
    return dlsym(library->handle, function);
}

void CloseSharedLibrary(SharedLibrary *library) {
    if (!library)
        return;
    if (library->handle)
        dlclose(library->handle);
    delete library;
}

std::string LastSharedLibraryError() {
    return LastError();
}

void RegisterBuiltinLibrary(const std::string &name, const std::vector<BuiltinFunction> &functions) {
    Modules()[Lowered(BaseName(name))] = functions;
}

void RemoveBuiltinLibrary(const std::string &name) {
    Modules().erase(Lowered(BaseName(name)));
}

void RestoreBuiltinLibraries() {
    Modules() = DefaultModules();
}

} // namespace psys
