// Read-only registry: keys and values loaded from a text file named by setting REGISTRY_FILE
// (UTF-8, in the form of an exported registry file):
//
//   ; comment
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Adobe\Photoshop\13.0]
//   "ApplicationPath"="C:\\Program Files\\Photoshop\\"
//   "Version"=dword:0000000d
//   @="default value"
//
// Key paths use backslashes and start with a root (HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER,
// HKEY_CLASSES_ROOT, HKEY_USERS, HKEY_CURRENT_CONFIG or their short forms HKLM, HKCU, HKCR,
// HKU, HKCC). Key and value names compare without regard to case. Every folder on the way to a
// listed key exists as a key too. The default value has the empty name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace psys {

struct RegistryValueEntry {
    std::string name;
    bool isDword = false;
    uint32_t dword = 0;
    std::string text;
};

bool RegistryKeyExists(const std::string &key);
// The names of the key's direct subkeys, in file order.
std::vector<std::string> RegistryEnumSubKeys(const std::string &key);
// The key's values, in file order.
std::vector<RegistryValueEntry> RegistryEnumValues(const std::string &key);
std::optional<RegistryValueEntry> RegistryGetValue(const std::string &key, const std::string &name);
// The two views of the machine's software keys: the 64-bit view is the key as written; the
// 32-bit view of a key below HKEY_LOCAL_MACHINE\SOFTWARE is the same key below
// HKEY_LOCAL_MACHINE\SOFTWARE\WOW6432Node, as the original platform keeps it. Other keys are the
// same in both views.
enum class RegistryView { Bits64, Bits32 };
std::string RegistryKeyInView(const std::string &key, RegistryView view);

// Reads the file again (after the setting or the file changed).
void RegistryReload();

} // namespace psys
