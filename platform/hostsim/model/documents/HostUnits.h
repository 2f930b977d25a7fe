// Measurement units: the session's unit list (0x1203) with the eight built-in units, the unit
// objects (0x7F2900) and the ruler units (0x1202) of documents and of the session. A unit added
// at run time stands for a user's own unit; it takes one of three spare unit classes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hostsim/sdk/PMTypes.h"

namespace hostsim {

class ImplementationTable;

class HostUnits {
public:
    // Appends a unit of the next spare class (0 when all three are taken): its own name, its
    // size in points and its flags (bit 0: offered in the lists).
    static ClassID AddUnit(const std::u16string &name, double pointsPerUnit, int32_t flags);
    // Back to the eight built-in units.
    static void Reset();
};

void RegisterUnitImplementations(ImplementationTable &table);

} // namespace hostsim
