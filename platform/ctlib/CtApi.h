// The Sybase client libraries as the Sybase back end takes them: the Client-Library (libct) and
// the Common Library (libcs), loaded at run time and called by name. This header holds the
// types, structures, constants and entry-point signatures the back end uses; the stand-in
// libraries built from this folder implement them, so both sides share one layout.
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

#include <cstdint>

using CS_INT = int32_t;
using CS_UINT = uint32_t;
using CS_SMALLINT = int16_t;
using CS_TINYINT = uint8_t;
using CS_BYTE = uint8_t;
using CS_CHAR = char;
using CS_BOOL = int32_t;
using CS_RETCODE = int32_t;
using CS_FLOAT = double;
using CS_VOID = void;

struct CS_CONTEXT;
struct CS_CONNECTION;
struct CS_COMMAND;
struct CS_LOCALE;
struct CS_IODESC;

constexpr CS_INT CS_MAX_NAME = 132;
constexpr CS_INT CS_MAX_MSG = 1024;

// Description of a value: a result column, a bind target or a conversion operand.
struct CS_DATAFMT {
    CS_CHAR name[CS_MAX_NAME];
    CS_INT namelen;
    CS_INT datatype;
    CS_INT format;
    CS_INT maxlength;
    CS_INT scale;
    CS_INT precision;
    CS_INT status;
    CS_INT count;
    CS_INT usertype;
    CS_LOCALE *locale;
};

// A message of the client library.
struct CS_CLIENTMSG {
    CS_INT severity;
    CS_INT msgnumber; // layer, origin, severity and number, one byte each from the highest
    CS_CHAR msgstring[CS_MAX_MSG];
    CS_INT msgstringlen;
    CS_INT osnumber;
    CS_CHAR osstring[CS_MAX_MSG];
    CS_INT osstringlen;
    CS_INT status;
};

// A message of the server.
struct CS_SERVERMSG {
    CS_INT msgnumber;
    CS_INT state;
    CS_INT severity;
    CS_CHAR text[CS_MAX_MSG];
    CS_INT textlen;
    CS_CHAR svrname[CS_MAX_NAME];
    CS_INT svrnlen;
    CS_CHAR proc[CS_MAX_NAME];
    CS_INT proclen;
    CS_INT line;
    CS_INT status;
};

// Days since 1 January 1900 and 300ths of a second since midnight.
struct CS_DATETIME {
    CS_INT dtdays;
    CS_INT dttime;
};

using CS_CLIENTMSG_FUNC = CS_RETCODE (*)(CS_CONTEXT *, CS_CONNECTION *, CS_CLIENTMSG *);
using CS_SERVERMSG_FUNC = CS_RETCODE (*)(CS_CONTEXT *, CS_CONNECTION *, CS_SERVERMSG *);

// Return codes.
constexpr CS_RETCODE CS_SUCCEED = 1;
constexpr CS_RETCODE CS_FAIL = 0;
constexpr CS_RETCODE CS_MEM_ERROR = -1;
constexpr CS_RETCODE CS_ROW_FAIL = -203;
constexpr CS_RETCODE CS_END_DATA = -204;
constexpr CS_RETCODE CS_END_RESULTS = -205;
constexpr CS_RETCODE CS_END_ITEM = -206;

constexpr CS_INT CS_CURRENT_VERSION = 112;

// Actions and markers.
constexpr CS_INT CS_GET = 33;
constexpr CS_INT CS_SET = 34;
constexpr CS_INT CS_UNUSED = -99999;
constexpr CS_INT CS_NULLTERM = -9;

// Callbacks.
constexpr CS_INT CS_SERVERMSG_CB = 2;
constexpr CS_INT CS_CLIENTMSG_CB = 3;

// Commands, cancels, closes.
constexpr CS_INT CS_LANG_CMD = 148;
constexpr CS_INT CS_FORCE_EXIT = 300;
constexpr CS_INT CS_FORCE_CLOSE = 301;
constexpr CS_INT CS_CANCEL_ALL = 6001;

// Properties and options.
constexpr CS_INT CS_USERNAME = 9100;
constexpr CS_INT CS_PASSWORD = 9101;
constexpr CS_INT CS_APPNAME = 9102;
constexpr CS_INT CS_HOSTNAME = 9103;
constexpr CS_INT CS_LOC_PROP = 9125;
constexpr CS_INT CS_OPT_TEXTSIZE = 5002;
constexpr CS_INT CS_DT_CONVFMT = 7345;
constexpr CS_INT CS_DATEFMT_ISO = 9; // "YYYY-MM-DD HH:MM:SS"

// Result types and result information.
constexpr CS_INT CS_ROW_RESULT = 4040;
constexpr CS_INT CS_STATUS_RESULT = 4043;
constexpr CS_INT CS_CMD_SUCCEED = 4046;
constexpr CS_INT CS_CMD_DONE = 4047;
constexpr CS_INT CS_CMD_FAIL = 4048;
constexpr CS_INT CS_ROW_COUNT = 800;
constexpr CS_INT CS_NUMDATA = 803;

// Formats and column status.
constexpr CS_INT CS_FMT_UNUSED = 0;
constexpr CS_INT CS_FMT_NULLTERM = 1;
constexpr CS_INT CS_TIMESTAMP = 0x2000;

// Data types.
constexpr CS_INT CS_CHAR_TYPE = 0;
constexpr CS_INT CS_BINARY_TYPE = 1;
constexpr CS_INT CS_TEXT_TYPE = 4;
constexpr CS_INT CS_IMAGE_TYPE = 5;
constexpr CS_INT CS_TINYINT_TYPE = 6;
constexpr CS_INT CS_SMALLINT_TYPE = 7;
constexpr CS_INT CS_INT_TYPE = 8;
constexpr CS_INT CS_REAL_TYPE = 9;
constexpr CS_INT CS_FLOAT_TYPE = 10;
constexpr CS_INT CS_BIT_TYPE = 11;
constexpr CS_INT CS_DATETIME_TYPE = 12;
constexpr CS_INT CS_DATETIME4_TYPE = 13;
constexpr CS_INT CS_MONEY_TYPE = 14;
constexpr CS_INT CS_MONEY4_TYPE = 15;
constexpr CS_INT CS_NUMERIC_TYPE = 16;
constexpr CS_INT CS_DECIMAL_TYPE = 17;
constexpr CS_INT CS_BIGINT_TYPE = 30;

// Client-library message numbers the back end maps: a refused login and a broken connection.
constexpr CS_INT CS_MSG_LOGIN_FAILED = 67175468;    // layer 4, origin 1, severity 4, number 44
constexpr CS_INT CS_MSG_CONNECTION_LOST = 84083974; // layer 5, origin 3, severity 5, number 6

// Signatures of the entry points, as the back end takes them by name.
using ct_bind_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT *copied,
                                  CS_SMALLINT *indicator);
using ct_callback_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_CONNECTION *connection, CS_INT action, CS_INT type,
                                      CS_VOID *func);
using ct_cancel_fn = CS_RETCODE (*)(CS_CONNECTION *connection, CS_COMMAND *cmd, CS_INT type);
using ct_close_fn = CS_RETCODE (*)(CS_CONNECTION *connection, CS_INT option);
using ct_cmd_alloc_fn = CS_RETCODE (*)(CS_CONNECTION *connection, CS_COMMAND **cmdptr);
using ct_cmd_drop_fn = CS_RETCODE (*)(CS_COMMAND *cmd);
using ct_cmd_props_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                                       CS_INT *outlen);
using ct_command_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_INT type, CS_CHAR *buffer, CS_INT buflen, CS_INT option);
using ct_con_alloc_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_CONNECTION **connection);
using ct_con_drop_fn = CS_RETCODE (*)(CS_CONNECTION *connection);
using ct_con_props_fn = CS_RETCODE (*)(CS_CONNECTION *connection, CS_INT action, CS_INT property, CS_VOID *buffer,
                                       CS_INT buflen, CS_INT *outlen);
using ct_config_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                                    CS_INT *outlen);
using ct_connect_fn = CS_RETCODE (*)(CS_CONNECTION *connection, CS_CHAR *server_name, CS_INT snamelen);
using ct_data_info_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_INT action, CS_INT colnum, CS_IODESC *iodesc);
using ct_describe_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt);
using ct_exit_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_INT option);
using ct_fetch_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_INT type, CS_INT offset, CS_INT option, CS_INT *rows_read);
using ct_get_data_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_INT item, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen);
using ct_init_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_INT version);
using ct_options_fn = CS_RETCODE (*)(CS_CONNECTION *connection, CS_INT action, CS_INT option, CS_VOID *param,
                                     CS_INT paramlen, CS_INT *outlen);
using ct_param_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_DATAFMT *datafmt, CS_VOID *data, CS_INT datalen,
                                   CS_SMALLINT indicator);
using ct_res_info_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_INT type, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen);
using ct_results_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_INT *result_type);
using ct_send_fn = CS_RETCODE (*)(CS_COMMAND *cmd);
using ct_send_data_fn = CS_RETCODE (*)(CS_COMMAND *cmd, CS_VOID *buffer, CS_INT buflen);
using cs_convert_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_DATAFMT *srcfmt, CS_VOID *srcdata, CS_DATAFMT *destfmt,
                                     CS_VOID *destdata, CS_INT *resultlen);
using cs_ctx_alloc_fn = CS_RETCODE (*)(CS_INT version, CS_CONTEXT **context);
using cs_ctx_drop_fn = CS_RETCODE (*)(CS_CONTEXT *context);
using cs_setnull_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT buflen);
using cs_loc_alloc_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_LOCALE **locale);
using cs_config_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                                    CS_INT *outlen);
using cs_dt_info_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_INT action, CS_LOCALE *locale, CS_INT type, CS_INT item,
                                     CS_VOID *buffer, CS_INT buflen, CS_INT *outlen);
using cs_loc_drop_fn = CS_RETCODE (*)(CS_CONTEXT *context, CS_LOCALE *locale);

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
#define VESK_CT_EXPORT extern "C" __attribute__((visibility("default")))
VESK_CT_EXPORT int32_t VeskStandinCreateDatabase(const char *database, const char *adminUser,
                                                 const char *adminPassword);
VESK_CT_EXPORT int32_t VeskStandinSetOption(const char *name, const char *value);
VESK_CT_EXPORT int32_t VeskStandinInjectError(const char *operation, const char *error, int32_t count);
VESK_CT_EXPORT void VeskStandinReset();
VESK_CT_EXPORT int32_t VeskStandinStatementCount();
VESK_CT_EXPORT const char *VeskStandinStatement(int32_t index);
