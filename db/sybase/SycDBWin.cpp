#include "db/sybase/SycDBWin.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/WinSharedLib.h"
#include "platform/sys/Memory.h"

#include <cstring>

namespace {

// Answers every call while the libraries are not loaded, so that no call reaches a missing
// entry point.
template <class Fn> struct Unbound;
template <class... Args> struct Unbound<CS_RETCODE (*)(Args...)> {
    static CS_RETCODE Call(Args...) { return CS_FAIL; }
};

// Signatures of the entry points, from their published declarations.
using ct_bind_fn = decltype(&::ct_bind);
using ct_callback_fn = decltype(&::ct_callback);
using ct_cancel_fn = decltype(&::ct_cancel);
using ct_close_fn = decltype(&::ct_close);
using ct_cmd_alloc_fn = decltype(&::ct_cmd_alloc);
using ct_cmd_drop_fn = decltype(&::ct_cmd_drop);
using ct_cmd_props_fn = decltype(&::ct_cmd_props);
using ct_command_fn = decltype(&::ct_command);
using ct_con_alloc_fn = decltype(&::ct_con_alloc);
using ct_con_drop_fn = decltype(&::ct_con_drop);
using ct_con_props_fn = decltype(&::ct_con_props);
using ct_config_fn = decltype(&::ct_config);
using ct_connect_fn = decltype(&::ct_connect);
using ct_data_info_fn = decltype(&::ct_data_info);
using ct_describe_fn = decltype(&::ct_describe);
using ct_exit_fn = decltype(&::ct_exit);
using ct_fetch_fn = decltype(&::ct_fetch);
using ct_get_data_fn = decltype(&::ct_get_data);
using ct_init_fn = decltype(&::ct_init);
using ct_options_fn = decltype(&::ct_options);
using ct_param_fn = decltype(&::ct_param);
using ct_res_info_fn = decltype(&::ct_res_info);
using ct_results_fn = decltype(&::ct_results);
using ct_send_fn = decltype(&::ct_send);
using ct_send_data_fn = decltype(&::ct_send_data);
using cs_convert_fn = decltype(&::cs_convert);
using cs_ctx_alloc_fn = decltype(&::cs_ctx_alloc);
using cs_ctx_drop_fn = decltype(&::cs_ctx_drop);
using cs_setnull_fn = decltype(&::cs_setnull);
using cs_loc_alloc_fn = decltype(&::cs_loc_alloc);
using cs_config_fn = decltype(&::cs_config);
using cs_dt_info_fn = decltype(&::cs_dt_info);
using cs_loc_drop_fn = decltype(&::cs_loc_drop);

// The entry points in the order they are taken: libct's, then libcs's, then the four locale
// functions that only the library load calls.
struct EntryPoints {
    ct_bind_fn ct_bind;
    ct_callback_fn ct_callback;
    ct_cancel_fn ct_cancel;
    ct_close_fn ct_close;
    ct_cmd_alloc_fn ct_cmd_alloc;
    ct_cmd_drop_fn ct_cmd_drop;
    ct_cmd_props_fn ct_cmd_props;
    ct_command_fn ct_command;
    ct_con_alloc_fn ct_con_alloc;
    ct_con_drop_fn ct_con_drop;
    ct_con_props_fn ct_con_props;
    ct_config_fn ct_config;
    ct_connect_fn ct_connect;
    ct_data_info_fn ct_data_info;
    ct_describe_fn ct_describe;
    ct_exit_fn ct_exit;
    ct_fetch_fn ct_fetch;
    ct_get_data_fn ct_get_data;
    ct_init_fn ct_init;
    ct_options_fn ct_options;
    ct_param_fn ct_param;
    ct_res_info_fn ct_res_info;
    ct_results_fn ct_results;
    ct_send_fn ct_send;
    ct_send_data_fn ct_send_data;
    cs_convert_fn cs_convert;
    cs_ctx_alloc_fn cs_ctx_alloc;
    cs_ctx_drop_fn cs_ctx_drop;
    cs_setnull_fn cs_setnull;
    cs_loc_alloc_fn cs_loc_alloc;
    cs_config_fn cs_config;
    cs_dt_info_fn cs_dt_info;
    cs_loc_drop_fn cs_loc_drop;
};

constexpr EntryPoints kUnbound = {
    Unbound<ct_bind_fn>::Call,      Unbound<ct_callback_fn>::Call,  Unbound<ct_cancel_fn>::Call,
    Unbound<ct_close_fn>::Call,     Unbound<ct_cmd_alloc_fn>::Call, Unbound<ct_cmd_drop_fn>::Call,
    Unbound<ct_cmd_props_fn>::Call, Unbound<ct_command_fn>::Call,   Unbound<ct_con_alloc_fn>::Call,
    Unbound<ct_con_drop_fn>::Call,  Unbound<ct_con_props_fn>::Call, Unbound<ct_config_fn>::Call,
    Unbound<ct_connect_fn>::Call,   Unbound<ct_data_info_fn>::Call, Unbound<ct_describe_fn>::Call,
    Unbound<ct_exit_fn>::Call,      Unbound<ct_fetch_fn>::Call,     Unbound<ct_get_data_fn>::Call,
    Unbound<ct_init_fn>::Call,      Unbound<ct_options_fn>::Call,   Unbound<ct_param_fn>::Call,
    Unbound<ct_res_info_fn>::Call,  Unbound<ct_results_fn>::Call,   Unbound<ct_send_fn>::Call,
    Unbound<ct_send_data_fn>::Call, Unbound<cs_convert_fn>::Call,   Unbound<cs_ctx_alloc_fn>::Call,
    Unbound<cs_ctx_drop_fn>::Call,  Unbound<cs_setnull_fn>::Call,   Unbound<cs_loc_alloc_fn>::Call,
    Unbound<cs_config_fn>::Call,    Unbound<cs_dt_info_fn>::Call,   Unbound<cs_loc_drop_fn>::Call,
};

struct EntryName {
    const char *name;
    bool common; // in libcs
};

const EntryName kEntryNames[] = {
    {"ct_bind", false},      {"ct_callback", false},  {"ct_cancel", false},    {"ct_close", false},
    {"ct_cmd_alloc", false}, {"ct_cmd_drop", false},  {"ct_cmd_props", false}, {"ct_command", false},
    {"ct_con_alloc", false}, {"ct_con_drop", false},  {"ct_con_props", false}, {"ct_config", false},
    {"ct_connect", false},   {"ct_data_info", false}, {"ct_describe", false},  {"ct_exit", false},
    {"ct_fetch", false},     {"ct_get_data", false},  {"ct_init", false},      {"ct_options", false},
    {"ct_param", false},     {"ct_res_info", false},  {"ct_results", false},   {"ct_send", false},
    {"ct_send_data", false}, {"cs_convert", true},    {"cs_ctx_alloc", true},  {"cs_ctx_drop", true},
    {"cs_setnull", true},    {"cs_loc_alloc", true},  {"cs_config", true},     {"cs_dt_info", true},
    {"cs_loc_drop", true},
};
constexpr int kEntryCount = sizeof(kEntryNames) / sizeof(kEntryNames[0]);
static_assert(kEntryCount == 33, "one name per entry point");
static_assert(sizeof(EntryPoints) == kEntryCount * sizeof(void *), "one pointer per entry point");

const char *const kCommonLibrary = "libcs";
const char *const kClientLibrary = "libct";

// Process-wide state of all Sybase connections.
WinSharedLib *g_common = nullptr;
WinSharedLib *g_client = nullptr;
bool g_loaded = false;
EntryPoints g_calls = kUnbound;
CS_CONTEXT *g_context = nullptr;
int32_t g_instances = 0;
SubErrHand *g_messageHandler = nullptr;
SybaseClientError g_error;

constexpr uint16_t kRecordedTextLimit = 255;

void FreeLibraries() {
    psys::Delete(g_client);
    psys::Delete(g_common);
    g_client = nullptr;
    g_common = nullptr;
    g_calls = kUnbound;
    g_loaded = false;
}

template <class Fn> void Take(Fn &slot, void *address) {
    slot = reinterpret_cast<Fn>(address);
}

void TakeAll(EntryPoints &calls, void *const *found) {
    Take(calls.ct_bind, found[0]);
    Take(calls.ct_callback, found[1]);
    Take(calls.ct_cancel, found[2]);
    Take(calls.ct_close, found[3]);
    Take(calls.ct_cmd_alloc, found[4]);
    Take(calls.ct_cmd_drop, found[5]);
    Take(calls.ct_cmd_props, found[6]);
    Take(calls.ct_command, found[7]);
    Take(calls.ct_con_alloc, found[8]);
    Take(calls.ct_con_drop, found[9]);
    Take(calls.ct_con_props, found[10]);
    Take(calls.ct_config, found[11]);
    Take(calls.ct_connect, found[12]);
    Take(calls.ct_data_info, found[13]);
    Take(calls.ct_describe, found[14]);
    Take(calls.ct_exit, found[15]);
    Take(calls.ct_fetch, found[16]);
    Take(calls.ct_get_data, found[17]);
    Take(calls.ct_init, found[18]);
    Take(calls.ct_options, found[19]);
    Take(calls.ct_param, found[20]);
    Take(calls.ct_res_info, found[21]);
    Take(calls.ct_results, found[22]);
    Take(calls.ct_send, found[23]);
    Take(calls.ct_send_data, found[24]);
    Take(calls.cs_convert, found[25]);
    Take(calls.cs_ctx_alloc, found[26]);
    Take(calls.cs_ctx_drop, found[27]);
    Take(calls.cs_setnull, found[28]);
    Take(calls.cs_loc_alloc, found[29]);
    Take(calls.cs_config, found[30]);
    Take(calls.cs_dt_info, found[31]);
    Take(calls.cs_loc_drop, found[32]);
}

// The text of a message record: at most the record's buffer, up to its terminator.
ZTString MessageText(const char *text, CS_INT length) {
    size_t n = strnlen(text, CS_MAX_MSG);
    if (length >= 0 && static_cast<size_t>(length) < n)
        n = static_cast<size_t>(length);
    if (n > ZTStringMaxLength)
        n = ZTStringMaxLength;
    return ZTString(text, static_cast<uint16_t>(n));
}

void LogMessage(const char *kind, const ZTString &text, const ZTString &numbers) {
    if (!(ZTDb::GetTraceLevel() & ZTDb::kTraceRows) || !g_messageHandler)
        return;
    ZTString line(kind);
    line.Append(text);
    line.AppendChar('(');
    line.Append(numbers);
    line.AppendChar(')');
    g_messageHandler->WriteLogA(line);
}

bool MapsToNothing(int32_t number) {
    for (const ZTDbErrorPair *p = ZTDb::BuiltInErrorMappings("Sybase"); p && p->native != 0; ++p)
        if (p->native == number)
            return p->code == 0;
    return false;
}

} // namespace

// --- messages ---

CS_RETCODE CliMsgCB(CS_CONTEXT *, CS_CONNECTION *, CS_CLIENTMSG *message) {
    if (!message)
        return CS_SUCCEED;
    const int32_t severity = message->severity;
    int32_t number = message->msgnumber;
    ZTString text = MessageText(message->msgstring, message->msgstringlen);
    if (number == 0 && message->osnumber != 0) {
        number = message->osnumber;
        text = MessageText(message->osstring, message->osstringlen);
    }
    ZTString numbers = ZTStringFromLong(severity);
    numbers.AppendChar('/');
    numbers.Append(ZTStringFromLong(number));
    LogMessage("Sybase Client Mesage: ", text, numbers);
    if (severity != 0 && number != 0)
        RecordClientError(number, severity, text.GetText());
    return severity == 2 ? CS_FAIL : CS_SUCCEED;
}

CS_RETCODE SrvMsgCB(CS_CONTEXT *, CS_CONNECTION *, CS_SERVERMSG *message) {
    if (!message)
        return CS_SUCCEED;
    const ZTString text = MessageText(message->text, message->textlen);
    ZTString numbers = ZTStringFromLong(message->severity);
    numbers.AppendChar('/');
    numbers.Append(ZTStringFromLong(message->state));
    numbers.AppendChar('/');
    numbers.Append(ZTStringFromLong(message->msgnumber));
    LogMessage("Sybase Server Mesage: ", text, numbers);
    if (message->severity > 10)
        RecordClientError(message->msgnumber, message->severity, text.GetText());
    return CS_SUCCEED;
}

void RecordClientError(int32_t number, int32_t severity, const char *text) {
    if (g_error.severity != 0 || MapsToNothing(number))
        return;
    g_error.number = number;
    g_error.severity = severity;
    const size_t n = text ? strnlen(text, kRecordedTextLimit) : 0;
    g_error.text = ZTString(text ? text : "", static_cast<uint16_t>(n));
}

void ClearClientError() {
    g_error.number = 0;
    g_error.severity = 0;
    g_error.text.Empty();
}

const SybaseClientError &GetClientError() {
    return g_error;
}

CS_CONTEXT *SybaseClientContext() {
    return g_context;
}

bool IsSybaseClientLoaded() {
    return g_loaded;
}

bool ProbeSybaseClient() {
    if (IsSybaseClientLoaded())
        return true;
    WinSharedLib common; // both are freed again when they go
    WinSharedLib client;
    return common.Load(ZTString(kCommonLibrary)) == 0 && client.Load(ZTString(kClientLibrary)) == 0;
}

// --- the connection ---

SycDBWin::SycDBWin(SubErrHand *handler) : SycDB(handler) {
    ++g_instances;
    g_messageHandler = handler;
}

SycDBWin::~SycDBWin() {
    CloseAll();
    ClearLoginTexts();
    if (--g_instances > 0)
        return;
    g_instances = 0;
    if (g_context) {
        if (g_calls.ct_exit(g_context, CS_UNUSED) != CS_SUCCEED)
            g_calls.ct_exit(g_context, CS_FORCE_EXIT);
        g_calls.ct_callback(g_context, nullptr, CS_SET, CS_CLIENTMSG_CB, nullptr);
        g_calls.ct_callback(g_context, nullptr, CS_SET, CS_SERVERMSG_CB, nullptr);
        g_calls.cs_ctx_drop(g_context);
        g_context = nullptr;
    }
    FreeLibraries();
    g_messageHandler = nullptr;
}

int32_t SycDBWin::CreateSibling(ZTDb *&out) {
    out = new SycDBWin(m_errHand);
    if (!out)
        return m_lastError = ZTErr::ALLOCERR;
    return 0;
}

int32_t SycDBWin::LoadClientLibraries() {
    if (!g_loaded) {
        m_loadStatus = 0;
        if (!g_common)
            g_common = psys::New<WinSharedLib>();
        if (!g_client)
            g_client = psys::New<WinSharedLib>();
        if (!g_common || !g_client)
            m_loadStatus = ZTErr::ALLOCERR;
        if (m_loadStatus == 0)
            m_loadStatus = g_common->Load(ZTString(kCommonLibrary));
        if (m_loadStatus == 0)
            m_loadStatus = g_client->Load(ZTString(kClientLibrary));
        void *found[kEntryCount] = {};
        for (int i = 0; i < kEntryCount && m_loadStatus == 0; ++i) {
            found[i] = (kEntryNames[i].common ? g_common : g_client)->GetFunction(kEntryNames[i].name);
            if (!found[i])
                m_loadStatus = ZTErr::SHLIB_FUNCNOTFOUND;
        }
        if (m_loadStatus) {
            // Nothing stays loaded, so that the next connection tries again.
            FreeLibraries();
            return m_loadStatus;
        }
        TakeAll(g_calls, found);
        g_loaded = true;
    }
    if (m_loadStatus == 0 && !g_context) {
        CS_CONTEXT *context = nullptr;
        CS_RETCODE rc = g_calls.cs_ctx_alloc(CS_CURRENT_VERSION, &context);
        if (rc == CS_SUCCEED)
            rc = g_calls.ct_init(context, CS_CURRENT_VERSION);
        if (rc == CS_SUCCEED)
            rc = g_calls.ct_callback(context, nullptr, CS_SET, CS_CLIENTMSG_CB, reinterpret_cast<CS_VOID *>(&CliMsgCB));
        if (rc == CS_SUCCEED)
            rc = g_calls.ct_callback(context, nullptr, CS_SET, CS_SERVERMSG_CB, reinterpret_cast<CS_VOID *>(&SrvMsgCB));
        if (rc != CS_SUCCEED) {
            m_loadStatus = rc == CS_MEM_ERROR ? ZTErr::ALLOCERR : ZTErr::DB_SYBERR;
            // A half-made context is given back rather than used.
            if (context) {
                g_calls.ct_exit(context, CS_FORCE_EXIT);
                g_calls.cs_ctx_drop(context);
            }
            return m_loadStatus;
        }
        g_context = context;
        // Date literals are written in the format set here; a failure leaves the default.
        CS_LOCALE *locale = nullptr;
        if (g_calls.cs_loc_alloc(g_context, &locale) == CS_SUCCEED) {
            CS_INT format = CS_DATEFMT_ISO;
            if (g_calls.cs_config(g_context, CS_GET, CS_LOC_PROP, locale, CS_UNUSED, nullptr) == CS_SUCCEED &&
                g_calls.cs_dt_info(g_context, CS_SET, locale, CS_DT_CONVFMT, CS_UNUSED, &format, sizeof format,
                                   nullptr) == CS_SUCCEED)
                g_calls.cs_config(g_context, CS_SET, CS_LOC_PROP, locale, CS_UNUSED, nullptr);
            g_calls.cs_loc_drop(g_context, locale);
        }
    }
    return m_loadStatus;
}

CS_RETCODE SycDBWin::ct_bind(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT *copied,
                             CS_SMALLINT *indicator) {
    return g_calls.ct_bind(cmd, item, datafmt, buffer, copied, indicator);
}

CS_RETCODE SycDBWin::ct_callback(CS_CONTEXT *context, CS_CONNECTION *connection, CS_INT action, CS_INT type,
                                 CS_VOID *func) {
    return g_calls.ct_callback(context, connection, action, type, func);
}

CS_RETCODE SycDBWin::ct_cancel(CS_CONNECTION *connection, CS_COMMAND *cmd, CS_INT type) {
    return g_calls.ct_cancel(connection, cmd, type);
}

CS_RETCODE SycDBWin::ct_close(CS_CONNECTION *connection, CS_INT option) {
    return g_calls.ct_close(connection, option);
}

CS_RETCODE SycDBWin::ct_cmd_alloc(CS_CONNECTION *connection, CS_COMMAND **cmdptr) {
    return g_calls.ct_cmd_alloc(connection, cmdptr);
}

CS_RETCODE SycDBWin::ct_cmd_drop(CS_COMMAND *cmd) {
    return g_calls.ct_cmd_drop(cmd);
}

CS_RETCODE SycDBWin::ct_cmd_props(CS_COMMAND *cmd, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                                  CS_INT *outlen) {
    return g_calls.ct_cmd_props(cmd, action, property, buffer, buflen, outlen);
}

CS_RETCODE SycDBWin::ct_command(CS_COMMAND *cmd, CS_INT type, CS_CHAR *buffer, CS_INT buflen, CS_INT option) {
    return g_calls.ct_command(cmd, type, buffer, buflen, option);
}

CS_RETCODE SycDBWin::ct_con_alloc(CS_CONTEXT *context, CS_CONNECTION **connection) {
    return g_calls.ct_con_alloc(context, connection);
}

CS_RETCODE SycDBWin::ct_con_drop(CS_CONNECTION *connection) {
    return g_calls.ct_con_drop(connection);
}

CS_RETCODE SycDBWin::ct_con_props(CS_CONNECTION *connection, CS_INT action, CS_INT property, CS_VOID *buffer,
                                  CS_INT buflen, CS_INT *outlen) {
    return g_calls.ct_con_props(connection, action, property, buffer, buflen, outlen);
}

CS_RETCODE SycDBWin::ct_config(CS_CONTEXT *context, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                               CS_INT *outlen) {
    return g_calls.ct_config(context, action, property, buffer, buflen, outlen);
}

CS_RETCODE SycDBWin::ct_connect(CS_CONNECTION *connection, CS_CHAR *server_name, CS_INT snamelen) {
    return g_calls.ct_connect(connection, server_name, snamelen);
}

CS_RETCODE SycDBWin::ct_data_info(CS_COMMAND *cmd, CS_INT action, CS_INT colnum, CS_IODESC *iodesc) {
    return g_calls.ct_data_info(cmd, action, colnum, iodesc);
}

CS_RETCODE SycDBWin::ct_describe(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt) {
    return g_calls.ct_describe(cmd, item, datafmt);
}

CS_RETCODE SycDBWin::ct_exit(CS_CONTEXT *context, CS_INT option) {
    return g_calls.ct_exit(context, option);
}

CS_RETCODE SycDBWin::ct_fetch(CS_COMMAND *cmd, CS_INT type, CS_INT offset, CS_INT option, CS_INT *rows_read) {
    return g_calls.ct_fetch(cmd, type, offset, option, rows_read);
}

CS_RETCODE SycDBWin::ct_get_data(CS_COMMAND *cmd, CS_INT item, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen) {
    return g_calls.ct_get_data(cmd, item, buffer, buflen, outlen);
}

CS_RETCODE SycDBWin::ct_init(CS_CONTEXT *context, CS_INT version) {
    return g_calls.ct_init(context, version);
}

CS_RETCODE SycDBWin::ct_options(CS_CONNECTION *connection, CS_INT action, CS_INT option, CS_VOID *param,
                                CS_INT paramlen, CS_INT *outlen) {
    return g_calls.ct_options(connection, action, option, param, paramlen, outlen);
}

CS_RETCODE SycDBWin::ct_param(CS_COMMAND *cmd, CS_DATAFMT *datafmt, CS_VOID *data, CS_INT datalen,
                              CS_SMALLINT indicator) {
    return g_calls.ct_param(cmd, datafmt, data, datalen, indicator);
}

CS_RETCODE SycDBWin::ct_res_info(CS_COMMAND *cmd, CS_INT type, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen) {
    return g_calls.ct_res_info(cmd, type, buffer, buflen, outlen);
}

CS_RETCODE SycDBWin::ct_results(CS_COMMAND *cmd, CS_INT *result_type) {
    return g_calls.ct_results(cmd, result_type);
}

CS_RETCODE SycDBWin::ct_send(CS_COMMAND *cmd) {
    return g_calls.ct_send(cmd);
}

CS_RETCODE SycDBWin::ct_send_data(CS_COMMAND *cmd, CS_VOID *buffer, CS_INT buflen) {
    return g_calls.ct_send_data(cmd, buffer, buflen);
}

CS_RETCODE SycDBWin::cs_convert(CS_DATAFMT *srcfmt, CS_VOID *srcdata, CS_DATAFMT *destfmt, CS_VOID *destdata,
                                CS_INT *resultlen) {
    return g_calls.cs_convert(g_context, srcfmt, srcdata, destfmt, destdata, resultlen);
}

CS_RETCODE SycDBWin::cs_ctx_alloc(CS_INT version, CS_CONTEXT **context) {
    return g_calls.cs_ctx_alloc(version, context);
}

CS_RETCODE SycDBWin::cs_ctx_drop(CS_CONTEXT *context) {
    return g_calls.cs_ctx_drop(context);
}

CS_RETCODE SycDBWin::cs_setnull(CS_CONTEXT *context, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT buflen) {
    return g_calls.cs_setnull(context, datafmt, buffer, buflen);
}
