// The user's recent-documents list in the INI file, one section per database configuration
// ("RecentFiles" + prefix + database name), one key "RecentFile<n>" per entry; an entry names a
// document job as "$(file)$(pagination)$(variant)$(content variant)$(name)".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class DataModelFactory;
class DocParam;
class ZTConfig;

// The entries in the order of their sorted key names; 0, or 0x70019 without an INI.
[[nodiscard]] int32_t ReadRecentFiles(ZTConfig *ini, const char *prefix, const char *database,
                                      std::vector<std::string> &entries);
// The entries as "RecentFile0", "RecentFile1", ...; an empty entry leaves its key out.
[[nodiscard]] int32_t WriteRecentFiles(ZTConfig *ini, const char *prefix, const char *database,
                                       const std::vector<std::string> &entries);
// Every key of the section emptied.
[[nodiscard]] int32_t ClearRecentFiles(ZTConfig *ini, const char *prefix, const char *database);
// The entry of the job's file, pagination, content and second content variant keys and the document's name.
std::string FormatRecentFileEntry(const std::string &name, const DocParam &job);
// 1 and the name for an entry of two to four numbers and a name; each number read goes back into the
// field it was written from, a field whose number the entry lacks keeps its value. Else 0.
[[nodiscard]] int32_t ParseRecentFileEntry(const std::string &entry, std::string &name, DocParam &job);

// The session's database configuration name as the sections name it; empty without a session.
std::string RecentFilesDatabase(DataModelFactory *factory);
// The job's document put at the front of the list, once, with at most ten entries kept. Nothing
// is changed when the list cannot be read or the job's file is no loaded document; the write's
// error is the result.
[[nodiscard]] int32_t AddRecentFile(ZTConfig *ini, DataModelFactory *factory, const char *prefix, const DocParam &job);
