// The connection factory of the login: the type text of the database configuration names the
// back end; without one, the first back end whose client library is installed is taken.
#pragma once

#include <cstdint>

class ZTDb;

// Types (any case): "ORACLE", "ORACLE9", "ORACLE9W" (UTF-16 texts), "SYBASE", "HTTP", "HTTPW"
// (UTF-16 texts). out is null on failure, else a new unconnected connection with the process's
// error handler, owned by the caller. 0x70049 for an unknown type (the type text is left as
// detail), 0x70048 when no type is given and no client is installed, 0x70019.
int32_t CreateDbByType(ZTDb *&out, const char *type);
