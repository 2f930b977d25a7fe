// Inval handlers attached to databases.
#pragma once

#include <cstdint>

class IDataBase;
class IInvalHandler;

class DBUtils {
public:
    // Registers the handler with the database under its id; false when the id is taken.
    static bool AttachInvalHandler(IDataBase *db, int32_t handlerId, IInvalHandler *handler);
    static void DetachInvalHandler(IDataBase *db, int32_t handlerId);
    // Starts collecting for the handler until the current step ends; false outside a step or when
    // the handler is not attached to the database.
    static bool StartCollectingInvals(IDataBase *db, IInvalHandler *handler);
};
