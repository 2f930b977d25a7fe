// The paths a Photoshop file embeds in its image resources (8BIM blocks): path resources 2000 to
// 2997 in file order, resource 2999 naming the clipping path. Path points are big-endian 8.24
// fixed-point fractions of the image's size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"

// The number of paths; the clipping path's name (empty when none is marked) to the output and the
// names in order to the list when one is given.
[[nodiscard]] int32_t GetPSEmbeddedPathNames(const uint8_t *data, int32_t length, std::vector<PMString> *names,
                                             PMString &clipPathName);
// The name of the path at the position; empty beyond the paths.
PMString GetPSEmbeddedPathName(const uint8_t *data, int32_t length, int32_t index);
// Writes the records of the file's clipping path into the attributes: tag 117 the records, tags
// 118 and 119 the reference size of their coordinates (2 to the 24th). False without one.
bool16 ConvertPSResourcesToPMTags(const uint8_t *data, int32_t length, IImageTagStore *attributes);
// The same for the path resource of that number (2000 + position) or, with a name, of that name.
bool16 ConvertPSResourcesToPMTags(const uint8_t *data, int32_t length, IImageTagStore *attributes, const PMString *name,
                                  int32_t pathNumber);
