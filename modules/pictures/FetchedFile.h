#pragma once
// Putting a fetched image file under its name in a folder that other fetches (another host on
// the same cache folder, or an export fetching a missing link again) fill at the same time.
#include "base/io/file/ZTWPath.h"

#include <cstdint>

namespace fetched_file {

// Whether both files hold the same bytes.
bool SameContent(const ZTWPath &a, const ZTWPath &b);

// Renames path to newName beside it. A file of that name with the same content, stored whole by
// another fetch meanwhile, is taken: path then names it (the fetched copy is left). Any other
// clash stays an error and path is unchanged.
[[nodiscard]] int32_t RenameTo(ZTWPath &path, const ZTWString &newName);

// Copies source to a target that must not be written over. A target that appeared meanwhile with
// the same content counts as copied.
[[nodiscard]] int32_t CopyTo(const ZTWPath &source, const ZTWPath &target);

} // namespace fetched_file
