#include "ix/objects/IxPsExportSettings.h"

IxPsExportSettings::IxPsExportSettings() : path(3) {}

IxPsExportSettings::IxPsExportSettings(const IxPsExportSettings &other)
    : path(other.path), presetName(other.presetName), bySpreads(other.bySpreads), firstIndex(other.firstIndex),
      lastIndex(other.lastIndex) {}

IxPsExportSettings &IxPsExportSettings::operator=(const IxPsExportSettings &other) {
    if (this == &other)
        return *this;
    path = other.path;
    presetName = other.presetName;
    bySpreads = other.bySpreads;
    firstIndex = other.firstIndex;
    lastIndex = other.lastIndex;
    return *this;
}
