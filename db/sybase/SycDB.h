// The Sybase connection: one server connection of the client library, a command handle for each
// cursor on it (the first, opened at login, is the main one and is lent to the first cursor that
// asks), transactions sent as statements on every cursor, the password switch at login, and the
// translation of the messages the client library reported into result codes. The client library
// is reached only through the virtual entry points that SycDBWin binds.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTString.h"
#include "db/ZTDb.h"
#include "db/sybase/SycCurArr.h"
#include "platform/ctlib/CtApi.h"

#include <cstddef>
#include <cstdint>

class SycAccess;

class SycDB : public ZTDb {
public:
    explicit SycDB(SubErrHand *handler);
    // A subclass closes everything first (CloseAll reaches the client through its entry points).
    ~SycDB() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t Login(const char *database, const char *user, const char *password, const char *server) override;
    void Logout() override;
    SQLAccess *GetCursor() override;
    int32_t Disconnect() override;
    int32_t IsConnected() const override;
    void LogError(int32_t code, const char *context) override;
    void Trace(const char *text, const char *prefix) override;
    int32_t GetErrorText(int32_t nativeCode, ZTString &out) override;
    int32_t IsWideMode() const override;
    void SetWideMode(int32_t on) override;

    // Slot 13: drops every command handle and the server connection.
    virtual void CloseAll();

    // Slots 14 to 43: the client libraries.
    virtual int32_t LoadClientLibraries() = 0;
    virtual CS_RETCODE ct_bind(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT *copied,
                               CS_SMALLINT *indicator) = 0;
    virtual CS_RETCODE ct_callback(CS_CONTEXT *context, CS_CONNECTION *connection, CS_INT action, CS_INT type,
                                   CS_VOID *func) = 0;
    virtual CS_RETCODE ct_cancel(CS_CONNECTION *connection, CS_COMMAND *cmd, CS_INT type) = 0;
    virtual CS_RETCODE ct_close(CS_CONNECTION *connection, CS_INT option) = 0;
    virtual CS_RETCODE ct_cmd_alloc(CS_CONNECTION *connection, CS_COMMAND **cmdptr) = 0;
    virtual CS_RETCODE ct_cmd_drop(CS_COMMAND *cmd) = 0;
    virtual CS_RETCODE ct_cmd_props(CS_COMMAND *cmd, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                                    CS_INT *outlen) = 0;
    virtual CS_RETCODE ct_command(CS_COMMAND *cmd, CS_INT type, CS_CHAR *buffer, CS_INT buflen, CS_INT option) = 0;
    virtual CS_RETCODE ct_con_alloc(CS_CONTEXT *context, CS_CONNECTION **connection) = 0;
    virtual CS_RETCODE ct_con_drop(CS_CONNECTION *connection) = 0;
    virtual CS_RETCODE ct_con_props(CS_CONNECTION *connection, CS_INT action, CS_INT property, CS_VOID *buffer,
                                    CS_INT buflen, CS_INT *outlen) = 0;
    virtual CS_RETCODE ct_config(CS_CONTEXT *context, CS_INT action, CS_INT property, CS_VOID *buffer, CS_INT buflen,
                                 CS_INT *outlen) = 0;
    virtual CS_RETCODE ct_connect(CS_CONNECTION *connection, CS_CHAR *server_name, CS_INT snamelen) = 0;
    virtual CS_RETCODE ct_data_info(CS_COMMAND *cmd, CS_INT action, CS_INT colnum, CS_IODESC *iodesc) = 0;
    virtual CS_RETCODE ct_describe(CS_COMMAND *cmd, CS_INT item, CS_DATAFMT *datafmt) = 0;
    virtual CS_RETCODE ct_exit(CS_CONTEXT *context, CS_INT option) = 0;
    virtual CS_RETCODE ct_fetch(CS_COMMAND *cmd, CS_INT type, CS_INT offset, CS_INT option, CS_INT *rows_read) = 0;
    virtual CS_RETCODE ct_get_data(CS_COMMAND *cmd, CS_INT item, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen) = 0;
    virtual CS_RETCODE ct_init(CS_CONTEXT *context, CS_INT version) = 0;
    virtual CS_RETCODE ct_options(CS_CONNECTION *connection, CS_INT action, CS_INT option, CS_VOID *param,
                                  CS_INT paramlen, CS_INT *outlen) = 0;
    virtual CS_RETCODE ct_param(CS_COMMAND *cmd, CS_DATAFMT *datafmt, CS_VOID *data, CS_INT datalen,
                                CS_SMALLINT indicator) = 0;
    virtual CS_RETCODE ct_res_info(CS_COMMAND *cmd, CS_INT type, CS_VOID *buffer, CS_INT buflen, CS_INT *outlen) = 0;
    virtual CS_RETCODE ct_results(CS_COMMAND *cmd, CS_INT *result_type) = 0;
    virtual CS_RETCODE ct_send(CS_COMMAND *cmd) = 0;
    virtual CS_RETCODE ct_send_data(CS_COMMAND *cmd, CS_VOID *buffer, CS_INT buflen) = 0;
    // Runs in the shared client context.
    virtual CS_RETCODE cs_convert(CS_DATAFMT *srcfmt, CS_VOID *srcdata, CS_DATAFMT *destfmt, CS_VOID *destdata,
                                  CS_INT *resultlen) = 0;
    virtual CS_RETCODE cs_ctx_alloc(CS_INT version, CS_CONTEXT **context) = 0;
    virtual CS_RETCODE cs_ctx_drop(CS_CONTEXT *context) = 0;
    virtual CS_RETCODE cs_setnull(CS_CONTEXT *context, CS_DATAFMT *datafmt, CS_VOID *buffer, CS_INT buflen) = 0;

    // Slot 44
    virtual int32_t IsInTransaction();
    // Slot 45: the recorded client or server message as a result code (0 when none); with a
    // command handle its results are cancelled, and a failed cancel closes everything.
    virtual int32_t CheckError(CS_COMMAND *command);

    // For the cursors.
    int32_t AttachCursor(SycAccess *cursor);
    void DetachCursor(SycAccess *cursor);
    int32_t BeginWork();
    int32_t Commit();
    int32_t Rollback();
    int32_t ExecuteOnAll(const char *text);
    // A connection lost inside a transaction took the caller's work with it: every statement
    // fails until the caller rolls back.
    int32_t IsTransactionLost() const { return m_transactionLost; }
    // CheckError, or the Sybase error code when a call failed without a message.
    int32_t FailedCall(CS_COMMAND *command);
    void SetOperation(const char *name) { m_operation = name; }
    const ZTString &GetOperation() const { return m_operation; }

protected:
    // Dbms name, upper-case function and error mappings.
    int32_t SetDefaults();
    // A command handle on the server connection (connecting first when needed) that has switched
    // to the login's database; null with the last error set on failure.
    CS_COMMAND *OpenCommand(const ZTString *password);
    int32_t DropCommand(CS_COMMAND *command);

private:
    // "<dbms>(<database>)" in front of every log line.
    ZTString LogName() const;
    int32_t m_inTransaction = 0;
    ZTString m_operation;
    int32_t m_mainInUse = 0;
    CS_COMMAND *m_main = nullptr;
    CS_CONNECTION *m_connection = nullptr;
    SycCurArr m_cursors;
    int32_t m_transactionLost = 0;
};
