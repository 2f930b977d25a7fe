// The Sybase connection with the run-time binding of the client libraries: "libcs" and "libct"
// are loaded by name, their entry points taken into one process-wide table, and one client
// context shared by every Sybase connection of the process is set up with the message callbacks
// CliMsgCB and SrvMsgCB. The callbacks log what the client library or the server reports and
// record the first error, which SycDB::CheckError turns into a result code.
#pragma once

#include "base/core/string/ZTString.h"
#include "db/sybase/SybaseClientError.h"
#include "db/sybase/SycDB.h"
#include "platform/ctlib/CtApi.h"

#include <cstdint>

class SycDBWin : public SycDB {
public:
    explicit SycDBWin(SubErrHand *handler);
    // Closes the connection; the last one also ends the client context and frees the libraries.
    ~SycDBWin() override;

    int32_t CreateSibling(ZTDb *&out) override;

    int32_t LoadClientLibraries() override;
    CS_RETCODE ct_bind(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT *copied,
                       CS_SMALLINT *indicator) override;
    CS_RETCODE ct_callback(CS_CONTEXT *context, CS_CONNECTION *connection, CS_INT action, CS_INT type,
                           CS_VOID *func) override;
    CS_RETCODE ct_cancel(CS_CONNECTION *connection, CS_COMMAND *cmd, CS_INT type) override;
    CS_RETCODE ct_close(CS_CONNECTION *connection, CS_INT option) override;
    CS_RETCODE ct_cmd_alloc(CS_CONNECTION *connection, CS_COMMAND **cmdptr) override;
    CS_RETCODE ct_cmd_drop(CS_COMMAND *cmd) override;
    CS_RETCODE ct_cmd_props(CS_COMMAND *cmd, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                            CS_INT *outlen) override;
    CS_RETCODE ct_command(CS_COMMAND *cmd, CS_INT type, CS_CHAR *buffer, CS_INT buflen, CS_INT option) override;
    CS_RETCODE ct_con_alloc(CS_CONTEXT *context, CS_CONNECTION **connection) override;
    CS_RETCODE ct_con_drop(CS_CONNECTION *connection) override;
    CS_RETCODE ct_con_props(CS_CONNECTION *connection, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                            CS_INT *outlen) override;
    CS_RETCODE ct_config(CS_CONTEXT *context, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                         CS_INT *outlen) override;
    CS_RETCODE ct_connect(CS_CONNECTION *connection, CS_CHAR *server_name, CS_INT snamelen) override;
    CS_RETCODE ct_data_info(CS_COMMAND *cmd, CS_INT action, CS_INT colnum, CS_IODESC *iodesc) override;
    CS_RETCODE ct_describe(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt) override;
    CS_RETCODE ct_exit(CS_CONTEXT *context, CS_INT option) override;
    CS_RETCODE ct_fetch(CS_COMMAND *cmd, CS_INT type, CS_INT offset, CS_INT option, CS_INT *rows_read) override;
    CS_RETCODE ct_get_data(CS_COMMAND *cmd, CS_INT item, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen) override;
    CS_RETCODE ct_init(CS_CONTEXT *context, CS_INT version) override;
    CS_RETCODE ct_options(CS_CONNECTION *connection, CS_INT action, CS_INT option, CS_VOID *param, CS_INT paramlen,
                          CS_INT *outlen) override;
    CS_RETCODE ct_param(CS_COMMAND *cmd, CS_DATAFMT *datafmt, CS_VOID *data, CS_INT datalen,
                        CS_SMALLINT indicator) override;
    CS_RETCODE ct_res_info(CS_COMMAND *cmd, CS_INT type, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen) override;
    CS_RETCODE ct_results(CS_COMMAND *cmd, CS_INT *result_type) override;
    CS_RETCODE ct_send(CS_COMMAND *cmd) override;
    CS_RETCODE ct_send_data(CS_COMMAND *cmd, CS_VOID *buffer, CS_INT buflen) override;
    CS_RETCODE cs_convert(CS_DATAFMT *srcfmt, CS_VOID *srcdata, CS_DATAFMT *destfmt, CS_VOID *destdata,
                          CS_INT *resultlen) override;
    CS_RETCODE cs_ctx_alloc(CS_INT version, CS_CONTEXT **context) override;
    CS_RETCODE cs_ctx_drop(CS_CONTEXT *context) override;
    CS_RETCODE cs_setnull(CS_CONTEXT *context, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT buflen) override;

    // The result of the last library load of this connection, 0 when fine.
    int32_t GetLoadStatus() const { return m_loadStatus; }

private:
    int32_t m_loadStatus = 0;
};

// The message callbacks handed to the client library.
extern "C" __attribute__((visibility("default"))) CS_RETCODE CliMsgCB(CS_CONTEXT *context, CS_CONNECTION *connection,
                                                                      CS_CLIENTMSG *message);
extern "C" __attribute__((visibility("default"))) CS_RETCODE SrvMsgCB(CS_CONTEXT *context, CS_CONNECTION *connection,
                                                                      CS_SERVERMSG *message);

// Keeps the first error only; a number that the Sybase error mappings map to 0 is ignored.
void RecordClientError(int32_t number, int32_t severity, const char *text);
void ClearClientError();
const SybaseClientError &GetClientError();

// The shared client context, null until a connection needs it.
CS_CONTEXT *SybaseClientContext();
bool IsSybaseClientLoaded();
// True when the client is loaded or both libraries can be opened (and are freed again).
bool ProbeSybaseClient();
