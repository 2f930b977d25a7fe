// The title of a document's layout window (0x112 on the window class 0x7F0006): the document's
// name, as a host titles its layout windows, unless the window was given a title of its own.
#pragma once

namespace hostsim {

class ImplementationTable;

class LayoutWindowTitle {
public:
    static void Register(ImplementationTable &table);
};

} // namespace hostsim
