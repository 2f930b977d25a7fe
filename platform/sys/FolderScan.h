// What folder walks and cleanups need beyond the plain attributes: telling a symbolic link
// from what it points at, so that a walk through a tree never leaves it through a link, and a
// plain file from a device, so that removing a partial file never removes anything else.
#pragma once

#include <string>

namespace psys {

// True when the Windows path text names a symbolic link (the link itself is looked at, not
// its target); false for anything else and for text that reaches nothing.
bool IsSymbolicLink(const std::u16string &text);

// True when the Windows path text names a plain file (not a folder, link or device).
bool IsRegularFile(const std::u16string &text);

// True when the place `inner` names is the folder `outer` names, or lies below it. Links and
// differently spelt paths count by where they lead; the part of `inner` that does not exist
// yet is taken as written. False when `outer` does not exist or either text reaches nothing.
bool IsSameOrInside(const std::u16string &inner, const std::u16string &outer);

} // namespace psys
