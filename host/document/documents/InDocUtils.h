// The host's documents as the framework sees them. So far the front document and the recovered
// state, which message delivery asks through the framework's host routines.
#pragma once

#include <cstdint>

#include "ix/core/IxEventHostRoutines.h"

class IDataBase;
class IxUIDRef;

class InDocUtils {
public:
    // 1 and the front document's handle (its database and root), or 0 and an empty handle.
    static int32_t GetFrontDocument(IxUIDRef &doc);
    // The document's recovered flag (document interface 0xE02); 0 without document.
    static int32_t IsDocRecovered(const IxUIDRef &doc);
    // 1 when the database is the session's own (session interface 0x7514), else 0.
    static int32_t IsSessionDatabase(const IDataBase *db);
};

// The routines the framework's message delivery asks of the host (the start-up table fills
// IxEventHostRoutinesSlot with it); those whose host utilities do not exist yet stay empty.
IxEventHostRoutines InDocEventHostRoutines();
