// The document's margin preferences (interface 0x51E of the workspace): four widths and a flag,
// kept with the document, and the command 0x51C (data 0x51F) that sets them.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/IDataBase.h"

namespace hostsim {

class ImplementationTable;

class DocumentMarginPrefs {
public:
    // Sets the preferences of the workspace at the database's root; false without them.
    static bool Set(IDataBase *db, double left, double top, double right, double bottom, int16_t flag);
    static void Register(ImplementationTable &table);
};

} // namespace hostsim
