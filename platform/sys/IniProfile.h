// Section/key files ("INI" profiles) as the original platform reads and writes them: sections
// and keys match without regard to case, the first match wins, values are trimmed (and lose
// one pair of enclosing quotes), reads are cut to the caller's buffer, a file is created by
// its first write, and written lines end with CR LF. Every call sees the file as it is now (a
// parsed copy is kept only while the file stays unchanged) and every change is written through at
// once, so there is no cache to flush.
//
// The file is named by Windows path text, mapped through the drive map of FileSystem.h;
// section, key and value texts are 8-bit and stored as they are.
#pragma once

#include <cstdint>
#include <string>

namespace psys {

// Reads into `buffer` (of `size` bytes):
//  - section and key given: the key's value, or `fallback` (trailing blanks removed; null
//    counts as empty) when the key is missing or has no "=". Cut to size - 1 bytes.
//  - key null: the names of the section's keys, each followed by a 0 byte, and a final 0;
//    the fallback when the section is missing or has no keys.
//  - section null: the names of all sections in the same form.
// Returns the bytes stored before the (last) terminator: size - 1 for a cut value, size - 2
// for a cut list.
uint32_t ReadIniText(const char *section, const char *key, const char *fallback, char *buffer, uint32_t size,
                     const std::u16string &file);

// Writes `key=value` into the section (replacing the first matching key, else adding the key
// at the end of the section, else adding the section at the end of the file).
//  - value null: deletes the key;
//  - key null: deletes the whole section;
//  - section, key and value null: makes sure the file exists (an empty one when it is missing),
//    as writing out a cached copy would.
// False when the file cannot be read or written (its folder missing, no permission) or when
// only the section is null.
bool WriteIniText(const char *section, const char *key, const char *value, const std::u16string &file);

} // namespace psys
