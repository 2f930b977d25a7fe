// The Oracle connection: owns the client's environment, error and service-context handles,
// logs in with one of two password forms, hands statement handles to its cursors and takes a
// lost session back up on demand, decides when statements commit by themselves, and turns every
// client status into a result code.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTString.h"
#include "db/ZTDb.h"
#include "db/oracle/Ora9CurArr.h"
#include "platform/oci/OciApi.h"

#include <cstddef>
#include <cstdint>

class Ora9Access;

class Ora9DB : public ZTDb {
public:
    explicit Ora9DB(SubErrHand *handler);
    // Frees the error and environment handles; does not log off.
    ~Ora9DB() override;

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t Login(const char *database, const char *user, const char *password, const char *server) override;
    void Logout() override;
    int32_t CreateSibling(ZTDb *&out) override;
    SQLAccess *GetCursor() override;
    int32_t Disconnect() override;
    int32_t IsConnected() const override;
    void LogError(int32_t code, const char *context) override;
    void Trace(const char *text, const char *prefix) override;
    int32_t GetErrorText(int32_t nativeCode, ZTString &out) override;
    int32_t IsWideMode() const override;
    void SetWideMode(int32_t on) override;

    // For the cursors.
    int32_t GetStatement(OCIStmt *&out);
    int32_t ReleaseStatement(Ora9Access *cursor);
    // A client status as a result code; handle is the environment, an error handle or null
    // (the connection's error handle).
    int32_t CheckStatus(sword status, void *handle, int32_t quiet);
    int32_t BeginWork(Ora9Access *cursor);
    int32_t Commit(Ora9Access *cursor);
    int32_t RollBack(Ora9Access *cursor);
    void SelectStarted(Ora9Access *cursor);
    int32_t SelectEnded(Ora9Access *cursor);
    bool MayAutoCommit() const;
    char GetDecimalSeparator();
    void ReleaseStatements();
    int32_t FreeHandles();

    bool InExplicitTransaction() const { return m_explicitTrans != 0; }
    OCIEnv *GetEnvironment() const { return m_env; }
    OCIError *GetErrorHandle() const { return m_err; }
    OCISvcCtx *GetServiceContext() const { return m_svc; }
    const ZTString &GetOperation() const { return m_operation; }

private:
    // "<dbms>(<database>)" in front of every log line.
    ZTString LogName() const;
    int32_t InitClient();
    // One logon attempt with the stored user and database texts.
    int32_t Logon(const ZTString &password);
    // Logs on again after a lost session, trying the other password form when the preferred one
    // is refused.
    int32_t Relogon();
    // The procedures that tell the server the session user and the module; results ignored.
    void RunSessionProcedures(Ora9Access *cursor);
    // Ends the session on the client side, leaving the texts alone.
    void DropSession();
    void SetOperation(const char *name) { m_operation = name; }
    SubErrHand *Handler() const;

    OCIEnv *m_env = nullptr;
    OCIError *m_err = nullptr;
    OCISvcCtx *m_svc = nullptr;
    int32_t m_explicitTrans = 0;
    ZTString m_operation;
    int16_t m_openSelects = 0;
    Ora9CurArr m_cursors;
    char m_decimalSep = 0;
    int32_t m_wide = 0;
    // A session was lost inside an explicit transaction: the caller's work is gone, and every
    // statement fails until the caller rolls back.
    int32_t m_transactionLost = 0;
};
