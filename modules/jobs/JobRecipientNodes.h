// The node table the recipients dialog's tree loaders share.
#pragma once

#include <cstdint>

class ZTObjGroup;
class ZTObjHashTable;

namespace jobrecipients {

// Drops the loaded children of group, and theirs, from nodes and clears group; always 0.
[[nodiscard]] int32_t ReleaseLoadedGroup(ZTObjHashTable *nodes, ZTObjGroup &group);

} // namespace jobrecipients
