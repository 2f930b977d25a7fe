// Shared libraries opened by name at run time. A name is looked up in this order:
//  1. the built-in modules served in process (the shell and network functions of the file
//     layer, under "Shell32" and "mpr"; tests may register their own);
//  2. the name map, setting LIBRARY_MAP: "name=file;name=file";
//  3. the search folders, setting LIBRARY_PATH (folders separated by ':'), trying
//     "<folder>/<name>", "<folder>/lib<name>.so" and "<folder>/<name>.so";
//  4. the system's own search for "<name>", then "lib<name>.so".
// A trailing ".dll" is dropped, and built-in and mapped names compare without regard to case.
// A name holding a backslash or a drive ("D:\lib\x.so") is Windows path text and reaches the
// local file system through the drive map. The current folder is never searched.
#pragma once

#include <string>
#include <vector>

namespace psys {

class SharedLibrary;

// Null when the library cannot be found or loaded.
SharedLibrary *OpenSharedLibrary(const std::string &name);
// The address of an exported function, null when the library does not export it.
void *FindLibraryFunction(SharedLibrary *library, const char *function);
// Releases the library; null is ignored.
void CloseSharedLibrary(SharedLibrary *library);
// Why the last OpenSharedLibrary failed (for logs).
std::string LastSharedLibraryError();

struct BuiltinFunction {
    std::string name;
    void *address = nullptr;
};

// Serves a module in process under a name (replacing one of the same name).
void RegisterBuiltinLibrary(const std::string &name, const std::vector<BuiltinFunction> &functions);
void RemoveBuiltinLibrary(const std::string &name);
// Back to the modules the file layer provides.
void RestoreBuiltinLibraries();

} // namespace psys
