// The object the application's interface 0x1012 names: its begin and end bracket the opening of
// a document. The host counts them and notes whether each open ran inside a bracket.
#pragma once

#include <cstdint>

namespace hostsim {

class ImplementationTable;

class OpenBracket {
public:
    // Begins not yet ended.
    static int32_t Depth();
    // How often begin was called, and how many open commands ran inside a bracket.
    static int32_t CountBegins();
    static int32_t CountOpensInside();
    // Called by the open command.
    static void NoteOpen();
    static void Reset();
    static void Register(ImplementationTable &table);
};

} // namespace hostsim
