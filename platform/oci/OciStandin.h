// What the stand-in Oracle client adds to the published interface of OciApi.h: its control
// calls for tests and the demo, and the described data types it reports.
//
// What this client does beyond the published contract, for those who test against it:
// - The connect identifier names the database file (see VeskStandinCreateDatabase).
// - In UTF-16 mode (OCI_UTF16) every text is UTF-16 and text lengths passed in are in bytes;
//   returned lengths of SQLT_CHR, SQLT_AFC and SQLT_STR values are in UTF-16 units. In 8-bit
//   mode texts are Windows-1252.
// - OCI_ATTR_DATA_SIZE is written as ub2, OCI_ATTR_PRECISION as sb2, OCI_ATTR_SCALE as sb1.
// - A NULL column sets indicator -1 and return code 1405; truncation sets return code 1406 and a
//   value too large for an integer define 1455, and the fetch returns OCI_SUCCESS_WITH_INFO.
//   Without an indicator (NULL) or return code (1406, 1455) the fetch fails with that error.
// - OCIStmtFetch with nrows > 1 fills arrays: values value_sz bytes apart, one indicator, length
//   and return code per row. Fewer rows than asked for at the end give OCI_NO_DATA; the rows of a
//   call are OCI_ATTR_ROWS_FETCHED. A row that fails behind rows already filled is left for the
//   next call, which fails with its error.
// - A select reads its first 256 rows when it runs and the rest as they are fetched; the column
//   sizes described hold the values of those first rows. A write, commit or rollback of the same
//   session first reads the rest, so the rows stay those of the select's start.
// - Sequence steps (NEXTVAL) survive a rollback; sessions on one database file wait for each
//   other's write lock up to the "busy_timeout" option.
// - OCILogoff and the end of a lost session roll back work that was not committed.
// - The LOB calls always fail: large objects are fetched as LONG and LONG RAW values.
// - Memory callbacks given to OCIEnvCreate are not used.
#pragma once

#include "platform/oci/OciApi.h"

#include <cstdint>

// Control of the stand-in for tests and the demo (not part of the client interface). Each returns
// 0 on success, else the server's error number or -1 for a bad argument.
//   VeskStandinCreateDatabase: makes an engine database file whose administrator is `adminUser`.
//   VeskStandinSetOption: "decimal_separator" ("." or ","), "server_version", "sysdate_offset"
//     (seconds), "database_dir", "busy_timeout" (milliseconds a session waits for another session's
//     write lock), "hash_iterations" (count of passwords stored from then on, at most 10000),
//     "synchronous" ("off", "normal", "full", "": how hard sessions force writes to disk; "normal"
//     unless set: a commit survives a crash of the client at once, a crash of the machine only
//     once the write-ahead log's next checkpoint has forced it to disk) and
//     "refuse_utf16" ("1": OCIEnvCreate refuses OCI_UTF16).
//   VeskStandinRehashPassword: the account's own password (its name as stored) stored again at
//     the current "hash_iterations"; refused for any other password.
//   VeskStandinInjectError: the next `count` calls of `operation` ("logon", "prepare", "execute",
//     "fetch", "commit", "rollback") fail with `error` ("lost-session", "locked", "invalid-login",
//     "unique", ...); a lost session is dropped as if the server had gone.
//   VeskStandinReset: options and injected errors back to their defaults.
VESK_OCI_API int32_t VeskStandinCreateDatabase(const char *database, const char *adminUser, const char *adminPassword);
VESK_OCI_API int32_t VeskStandinSetOption(const char *name, const char *value);
VESK_OCI_API int32_t VeskStandinRehashPassword(const char *database, const char *storedName, const char *password);
VESK_OCI_API int32_t VeskStandinInjectError(const char *operation, const char *error, int32_t count);
VESK_OCI_API void VeskStandinReset();

namespace oci {

// Described data types.
constexpr ub2 TYPE_VARCHAR2 = 1;
constexpr ub2 TYPE_NUMBER = 2;
constexpr ub2 TYPE_LONG = 8;
constexpr ub2 TYPE_DATE = 12;
constexpr ub2 TYPE_RAW = 23;
constexpr ub2 TYPE_LONG_RAW = 24;
constexpr ub2 TYPE_CHAR = 96;
constexpr ub2 TYPE_CLOB = 112;
constexpr ub2 TYPE_BLOB = 113;
constexpr ub2 TYPE_TIMESTAMP = 180;

} // namespace oci
