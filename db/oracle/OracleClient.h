// The binding to the Oracle client library: the library "oci" is loaded on the first Oracle
// login and its 25 entry points are taken by name into one process-wide table. The connection
// and its cursors call the client only through this table.
#pragma once

#include "db/oracle/OciEntryPoints.h"
#include "platform/oci/OciApi.h"

#include <cstdint>

// Loads "oci" and fills the table: 0, 0x70019, 0x7006E (library missing) or 0x7006F (an entry
// point missing; the library name and the function name are left as detail text). A failed
// binding leaves the client unbound, so the next login tries again.
int32_t BindOracleClient();
bool IsOracleClientBound();
// True when the client is bound, or when "oci" can be opened and exports OCIEnvCreate; the
// probe itself binds nothing.
bool ProbeOracleClient();

// The table. Until the client is bound every entry answers OCI_INVALID_HANDLE, so that no call
// ever reaches an entry point that was not found.
const OciEntryPoints &OciCalls();
