// Placed vector graphics: an EPS keeps the Photoshop resources of its %BeginPhotoshop section (the
// paths it embeds) and its bounding box, as the host's vector graphic data and bounds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMRect.h"

namespace hostsim {

class ImplementationTable;

class HostVectorGraphics {
public:
    // The bytes of the file's %BeginPhotoshop section (hex digits on "%" lines); empty when it has none.
    static std::vector<uint8_t> ReadPhotoshopSection(const std::string &path);
    // Gives a placed graphic the file's resources and its bounds, where its class keeps them.
    static void SetVectorData(IDataBase *db, UID content, const std::string &path, const PMRect &bounds);
};

void RegisterVectorGraphicImplementations(ImplementationTable &table);

} // namespace hostsim
