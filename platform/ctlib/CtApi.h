// The Sybase client libraries as they are published: the Client-Library (libct) and the Common
// Library (libcs), with the types, structures, constants and entry points the system uses.
// Declarations only. The Sybase back end includes this and takes every entry point by name from
// the libraries it loads at run time; the stand-in libraries in this folder define them, so both
// sides are held to the same signatures and layouts by the compiler.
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

// The entry points, exported with default visibility so that a library built with hidden
// symbols still exports its definitions.
#define VESK_CT_API extern "C" __attribute__((visibility("default")))
VESK_CT_API CS_RETCODE ct_bind(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT *copied,
                               CS_SMALLINT *indicator);
VESK_CT_API CS_RETCODE ct_callback(CS_CONTEXT *context, CS_CONNECTION *connection, CS_INT action, CS_INT type,
                                   CS_VOID *func);
VESK_CT_API CS_RETCODE ct_cancel(CS_CONNECTION *connection, CS_COMMAND *cmd, CS_INT type);
VESK_CT_API CS_RETCODE ct_close(CS_CONNECTION *connection, CS_INT option);
VESK_CT_API CS_RETCODE ct_cmd_alloc(CS_CONNECTION *connection, CS_COMMAND **cmdptr);
VESK_CT_API CS_RETCODE ct_cmd_drop(CS_COMMAND *cmd);
VESK_CT_API CS_RETCODE ct_cmd_props(CS_COMMAND *cmd, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                                    CS_INT *outlen);
VESK_CT_API CS_RETCODE ct_command(CS_COMMAND *cmd, CS_INT type, CS_CHAR *buffer, CS_INT buflen, CS_INT option);
VESK_CT_API CS_RETCODE ct_con_alloc(CS_CONTEXT *context, CS_CONNECTION **connection);
VESK_CT_API CS_RETCODE ct_con_drop(CS_CONNECTION *connection);
VESK_CT_API CS_RETCODE ct_con_props(CS_CONNECTION *connection, CS_INT action, CS_INT property, CS_VOID *buffer,
                                    CS_INT buflen, CS_INT *outlen);
VESK_CT_API CS_RETCODE ct_config(CS_CONTEXT *context, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                                 CS_INT *outlen);
VESK_CT_API CS_RETCODE ct_connect(CS_CONNECTION *connection, CS_CHAR *server_name, CS_INT snamelen);
VESK_CT_API CS_RETCODE ct_data_info(CS_COMMAND *cmd, CS_INT action, CS_INT colnum, CS_IODESC *iodesc);
VESK_CT_API CS_RETCODE ct_describe(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt);
VESK_CT_API CS_RETCODE ct_exit(CS_CONTEXT *context, CS_INT option);
VESK_CT_API CS_RETCODE ct_fetch(CS_COMMAND *cmd, CS_INT type, CS_INT offset, CS_INT option, CS_INT *rows_read);
VESK_CT_API CS_RETCODE ct_get_data(CS_COMMAND *cmd, CS_INT item, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen);
VESK_CT_API CS_RETCODE ct_init(CS_CONTEXT *context, CS_INT version);
VESK_CT_API CS_RETCODE ct_options(CS_CONNECTION *connection, CS_INT action, CS_INT option, CS_VOID *param,
                                  CS_INT paramlen, CS_INT *outlen);
VESK_CT_API CS_RETCODE ct_param(CS_COMMAND *cmd, CS_DATAFMT *datafmt, CS_VOID *data, CS_INT datalen,
                                CS_SMALLINT indicator);
VESK_CT_API CS_RETCODE ct_res_info(CS_COMMAND *cmd, CS_INT type, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen);
VESK_CT_API CS_RETCODE ct_results(CS_COMMAND *cmd, CS_INT *result_type);
VESK_CT_API CS_RETCODE ct_send(CS_COMMAND *cmd);
VESK_CT_API CS_RETCODE ct_send_data(CS_COMMAND *cmd, CS_VOID *buffer, CS_INT buflen);
VESK_CT_API CS_RETCODE cs_convert(CS_CONTEXT *context, CS_DATAFMT *srcfmt, CS_VOID *srcdata, CS_DATAFMT *destfmt,
                                  CS_VOID *destdata, CS_INT *resultlen);
VESK_CT_API CS_RETCODE cs_ctx_alloc(CS_INT version, CS_CONTEXT **context);
VESK_CT_API CS_RETCODE cs_ctx_drop(CS_CONTEXT *context);
VESK_CT_API CS_RETCODE cs_setnull(CS_CONTEXT *context, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT buflen);
VESK_CT_API CS_RETCODE cs_loc_alloc(CS_CONTEXT *context, CS_LOCALE **locale);
VESK_CT_API CS_RETCODE cs_config(CS_CONTEXT *context, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                                 CS_INT *outlen);
VESK_CT_API CS_RETCODE cs_dt_info(CS_CONTEXT *context, CS_INT action, CS_LOCALE *locale, CS_INT type, CS_INT item,
                                  CS_VOID *buffer, CS_INT buflen, CS_INT *outlen);
VESK_CT_API CS_RETCODE cs_loc_drop(CS_CONTEXT *context, CS_LOCALE *locale);
