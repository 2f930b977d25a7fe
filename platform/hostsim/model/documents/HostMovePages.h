// Moving a document page into another spread, or within its own, with the move-pages command
// 0x50A, and the document's page-setup value (0x53A) the command is given.
#pragma once

#include <array>
#include <cstdint>

namespace hostsim {

class ImplementationTable;

class HostMovePages {
public:
    // What the last move-pages command was given after the spread: the position, the two values,
    // the page-setup value and the side; and how many ran.
    static std::array<int32_t, 5> &LastValues();
    static int32_t &Runs();
    static void Register(ImplementationTable &table);
};

} // namespace hostsim
