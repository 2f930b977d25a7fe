/*
 * Copies the export settings field by field.
 */
#include "ix/core/IxSwfExportSettings.h"

IxSwfExportSettings::IxSwfExportSettings() : path(3) {}

// A new field must be added here and in operator=. If left out here it would take its default in
// the copy; if left out there the target would keep its old value.
IxSwfExportSettings::IxSwfExportSettings(const IxSwfExportSettings &other)
    : path(other.path), presetName(other.presetName), bySpreads(other.bySpreads), firstIndex(other.firstIndex),
      lastIndex(other.lastIndex), resolution(other.resolution), tolerateErrors(other.tolerateErrors) {}

IxSwfExportSettings &IxSwfExportSettings::operator=(const IxSwfExportSettings &other) {
    if (this == &other)
        return *this;
    path = other.path;
    presetName = other.presetName;
    bySpreads = other.bySpreads;
    firstIndex = other.firstIndex;
    lastIndex = other.lastIndex;
    resolution = other.resolution;
    tolerateErrors = other.tolerateErrors;
    return *this;
}
