// An implementation's persisted bytes (its ReadWrite through the host's byte streams).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/hostsim/runtime/HostObject.h"

namespace hostsim {

// False when the implementation behind iid keeps nothing.
bool SaveObjectBytes(HostObject &object, PMIID iid, std::vector<uint8_t> &bytes);
// Reads the bytes back; with a map, every UID reference read goes through it (a UID it lacks reads as
// kInvalidUID), as when the object is a copy in another database. False when the bytes ran short.
bool LoadObjectBytes(HostObject &object, PMIID iid, const std::vector<uint8_t> &bytes,
                     const std::map<UID, UID> *remap = nullptr);

} // namespace hostsim
