// What the stand-in Sybase client libraries add to the published interface of CtApi.h: their
// control calls for tests and the demo.
//
// What the stand-in does beyond the published contract, for those who test against it:
// - The server name given to ct_connect names the database file that holds the logins; without
//   one the option "default_server" (VeskStandinSetOption), else the environment's DSQUERY.
//   "use <db>" accepts that database's name (the file name, with or without its extension).
// - Statements run when they are sent; server messages come with the first ct_results call,
//   client messages inside the failing call. A lost connection is the client message 84083974
//   and fails every later call on it but ct_close and ct_con_drop.
// - A failed login raises the server message 4002 and then the client message 67175468.
// - Character columns bound with CS_FMT_NULLTERM count the terminator in the copied length.
//   A value that does not fit is cut, its full length goes to the indicator and the row is
//   answered with CS_ROW_FAIL. Binary values bound as characters become hexadecimal digits.
// - cs_convert writes CS_DATETIME as "YYYY-MM-DD HH:MM:SS" once the context's locale has the date
//   conversion format CS_DATEFMT_ISO, else as "Mon dd yyyy hh:mmAM".
#pragma once

#include "platform/ctlib/CtApi.h"

#include <cstdint>

// Control of the stand-in for tests and the demo, exported by libct (not part of the client
// interface). Each returns 0 on success, else the server's message number or -1 for a bad argument.
//   VeskStandinCreateDatabase: makes a database file whose login `adminUser` has every role.
//   VeskStandinSetOption: "default_server" and the engine's options ("database_dir", ...).
//   VeskStandinInjectError: the next `count` calls of `operation` fail with `error`: the engine's
//     operations ("logon", "execute", ...) with its error names ("lost-session", "unique" ...),
//     and "cancel" with any error name: ct_cancel answers CS_FAIL.
//   VeskStandinReset: options, injected errors and the statement log back to their defaults.
//   VeskStandinStatementCount / VeskStandinStatement: the language commands sent since the last
//     reset, oldest first, as the client sent them (null for an index outside the log).
VESK_CT_API int32_t VeskStandinCreateDatabase(const char *database, const char *adminUser, const char *adminPassword);
VESK_CT_API int32_t VeskStandinSetOption(const char *name, const char *value);
VESK_CT_API int32_t VeskStandinInjectError(const char *operation, const char *error, int32_t count);
VESK_CT_API void VeskStandinReset();
VESK_CT_API int32_t VeskStandinStatementCount();
VESK_CT_API const char *VeskStandinStatement(int32_t index);
