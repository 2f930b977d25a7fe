// The document's frame values (interface 0x520 of the workspace): an integer, a real and a flag,
// kept with the document.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class ImplementationTable;

class FrameValues {
public:
    // Sets the values of the workspace at the database's root; false without them.
    static bool Set(IDataBase *db, int32_t integer, double real, int16_t flag);
    static void Register(ImplementationTable &table);
};

// The frame-values command 0x51D and its data 0x521 (FrameValuesCommand.cpp).
void RegisterFrameValueCommand(ImplementationTable &table);

} // namespace hostsim
