// A document's identity (0x7F3801 on the document): a number above 0 of its own, given when it is
// first asked and saved with the document.
#pragma once

namespace hostsim {

class ImplementationTable;

class DocumentIdentity {
public:
    static void Register(ImplementationTable &table);
};

} // namespace hostsim
