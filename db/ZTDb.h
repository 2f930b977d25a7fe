// The database connection: one login to one database through one back end. The base keeps
// what does not depend on the back end: the login texts, trace and error output, the mapping
// of the server's native error numbers to result codes, the dialect commands of table dbi,
// optional value escaping, the server-corrected current date, the session procedures that
// tell the server the application user and module, and objects attached to the connection.
#pragma once

#include "base/core/container/ZTDynArr2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "db/CmdSequ.h"
#include "db/DbiDataArr.h"
#include "db/ZTDbErrorPair.h"

#include <cstddef>
#include <cstdint>

class SQLAccess;
class SubErrHand;
class ZTDatum;

// Value conversion between the program's 8-bit texts and the server's.
using ZTDbConversion = void (*)(ZTString &out, const ZTString &in);

// The escaping pair installed by dbi code 5 for servers that cannot store some 8-bit
// characters: such a byte travels as "|" and two hexadecimal digits, "|" itself doubled.
void EscapeText(ZTString &out, const ZTString &in);
void UnescapeText(ZTString &out, const ZTString &in);

class ZTDb {
public:
    // Bits of the process-wide database trace level.
    static constexpr uint16_t kTraceOps = 0x01;      // compiles, procedure loads, executions, connection steps
    static constexpr uint16_t kTraceTrans = 0x02;    // transactions and the end of selects
    static constexpr uint16_t kTraceSql = 0x04;      // statement texts and bind values
    static constexpr uint16_t kTraceRows = 0x08;     // row counts, server messages, remote session
    static constexpr uint16_t kTraceFetch = 0x10;    // fetches
    static constexpr uint16_t kTraceGetValue = 0x20; // GetValue calls
    static constexpr uint16_t kTraceNoBinds = 0x40;  // no statement or bind texts in error contexts

    // Key of the connection's key manager among the attached objects.
    static constexpr int32_t kKeyMgrObject = 101;

    explicit ZTDb(SubErrHand *handler);
    ZTDb(const ZTDb &) = delete;
    ZTDb &operator=(const ZTDb &) = delete;

    virtual ~ZTDb(); // slot 0
    // Slot 1: logs in with the settings and login texts of another connection.
    [[nodiscard]] virtual int32_t LoginLike(const ZTDb &other);
    // Slot 2: server may be null.
    [[nodiscard]] virtual int32_t Login(const char *database, const char *user, const char *password,
                                        const char *server) = 0;
    // Slot 3: ends the login and clears the database, user, password and server texts.
    virtual void Logout() = 0;
    // Slot 4: a new unconnected connection of the same kind with the same error handler.
    [[nodiscard]] virtual int32_t CreateSibling(ZTDb *&out) = 0;
    // Slot 5: a new cursor owned by the caller; null with the last error set on failure.
    virtual SQLAccess *GetCursor() = 0;
    // Slot 6: drops the server connection; the base has none to drop.
    virtual int32_t Disconnect();
    // Slot 7: non-zero while logged in.
    virtual int32_t IsConnected() const = 0;
    // Slot 8: the message text of `code`, with the context, as one log line.
    virtual void LogError(int32_t code, const char *context);
    // Slot 9: one log line: prefix, a blank (after a non-empty prefix), text.
    virtual void Trace(const char *text, const char *prefix);
    // Slot 10: the server's text of its last error; the base has none.
    [[nodiscard]] virtual int32_t GetErrorText(int32_t nativeCode, ZTString &out);
    // Slots 11 and 12: texts exchanged in UTF-16.
    virtual int32_t IsWideMode() const;
    virtual void SetWideMode(int32_t on);

    // Value conversion; enabled only when both functions are given.
    void SetValueConversion(int32_t alwaysOn, ZTDbConversion toServer, ZTDbConversion fromServer);
    ZTString &ConvertToDb(ZTString &out, const ZTString &in, int32_t force) const;
    ZTString &ConvertFromDb(ZTString &out, const ZTString &in, int32_t force) const;

    // Server-password framing: the characters reversed between two fixed letter pairs. It is
    // a compatibility form the server passwords may have been created in, not a protection.
    static ZTString &FramePassword(ZTString &out, const ZTString &in);
    static bool IsFramedPassword(const ZTString &text);
    // The stored password, framed when asked for and PWCrypt is on.
    ZTString &GetLoginPassword(ZTString &out, int32_t framed) const;

    // Tell the server the application user and module (stored procedures zt_setuser and
    // zt_setmodule); the cursor may be null. Errors of the calls are ignored.
    [[nodiscard]] int32_t SetUser(const ZTWString &name, SQLAccess *cursor);
    void SetModule(const ZTString &name, SQLAccess *cursor);

    // Objects attached to the connection, owned by whoever registered them; a null object
    // removes the entry without deleting the object.
    int32_t RegisterObject(int32_t key, void *obj);
    void *GetObject(int32_t key) const;

    int32_t AddErrorMapping(int32_t native, int32_t code);
    // Clears the mappings and adds the pairs up to the one with native number 0; a null list
    // changes nothing.
    int32_t SetErrorMappings(const ZTDbErrorPair *pairs);
    // The built-in list of the dialect whose name begins with "Oracle" or "Sybase", else null.
    static const ZTDbErrorPair *BuiltInErrorMappings(const char *dbmsName);
    // True and the mapped code when known; else false and out = native.
    bool MapError(int32_t native, int32_t &out) const;

    const CmdSequ *GetCommand(int32_t code) const;
    // The text when the command has exactly one row, else empty.
    ZTString &GetCommandText(ZTString &out, int32_t code) const;
    [[nodiscard]] int32_t LoadDbiCommands(const DbiDataArr &rows);
    // Reads PWCrypt from the database-held configuration and the dbi table.
    [[nodiscard]] int32_t LoadConfiguration(SQLAccess *cursor);
    // The local date and time corrected by the server's clock.
    [[nodiscard]] int32_t GetCurrentDate(SQLAccess *cursor, ZTDatum &out);
    [[nodiscard]] int32_t ReadDbiTable(SQLAccess *cursor, DbiDataArr &out);
    [[nodiscard]] int32_t QueryServerVersion(SQLAccess *cursor, ZTString &name, int16_t *major);
    [[nodiscard]] static int32_t BuildBuiltInDbi(const char *dbmsName, DbiDataArr &out);

    // The process-wide trace level, read at start from the INI file.
    static void SetTraceLevel(uint16_t level);
    static uint16_t GetTraceLevel();
    // Whether the trace level has one of the bits.
    static bool TraceOn(uint16_t bits) { return (GetTraceLevel() & bits) != 0; }

    int32_t GetLastError() const { return m_lastError; }
    int32_t SetLastError(int32_t code) { return m_lastError = code; }
    SubErrHand *GetErrorHandler() const { return m_errHand; }
    const ZTString &GetDbmsName() const { return m_dbmsName; }
    const ZTString &GetUpperFunction() const { return m_upperFunction; }
    int32_t IsUpperCaseUser() const { return m_upperUser; }
    const ZTString &GetUser() const { return m_user; }
    const ZTString &GetDatabase() const { return m_database; }
    const ZTString &GetServer() const { return m_server; }
    const ZTString &GetModuleName() const { return m_moduleName; }
    const ZTWString &GetUserName() const { return m_userName; }
    const ZTString &GetSecondName() const { return m_secondName; }
    void SetSecondName(const ZTString &name) { m_secondName = name; }
    int32_t GetCodePage() const { return m_codePage; }
    void SetCodePage(int32_t codePage) { m_codePage = codePage; }
    int32_t IsPWCrypt() const { return m_pwCrypt; }
    void SetPWCrypt(int32_t on) { m_pwCrypt = on ? 1 : 0; }
    int32_t GetReadPWCrypt() const { return m_readPWCrypt; }
    void SetReadPWCrypt(int32_t on) { m_readPWCrypt = on ? 1 : 0; }
    int32_t GetSkipDbi() const { return m_skipDbi; }
    void SetSkipDbi(int32_t on) { m_skipDbi = on ? 1 : 0; }
    int32_t IsConversionEnabled() const { return m_convEnabled; }

protected:
    friend class SQLAccess; // the user administration updates the stored password

    // Stores the login texts (server emptied when null).
    void SetLoginTexts(const char *database, const char *user, const char *password, const char *server);
    void ClearLoginTexts();

    // The log lines of every back end carry its name ("Oracle(orcl)", say) in front: a trace
    // line under "<name>[ <prefix>]:", an error under "<name>[<separator><where>]:" (the where
    // part only when where is given).
    void TraceNamed(const ZTString &name, const char *text, const char *prefix);
    void LogErrorNamed(const ZTString &name, const char *separator, const char *where, int32_t code);

    int32_t m_convEnabled = 0;
    ZTString m_moduleName;
    ZTString m_secondName;
    ZTWString m_userName;
    SubErrHand *m_errHand = nullptr;
    int32_t m_convAlways = 1;
    ZTDbConversion m_toServer = nullptr;
    ZTDbConversion m_fromServer = nullptr;
    int32_t m_pwCrypt = 0;
    ZTHashTable m_objects;
    ZTHashTable m_commands;
    ZTHashTable m_errorMap;
    int32_t m_readPWCrypt = 1;
    int32_t m_dateLocalDay = 0;
    int32_t m_dateLocalSeconds = 0;
    int32_t m_dateDayOffset = 0;
    int32_t m_dateSecondsOffset = 0;
    int32_t m_codePage = 1000;
    int32_t m_skipDbi = 0;
    int32_t m_lastError = 0;
    ZTString m_user;
    ZTString m_password;
    ZTString m_database;
    ZTString m_server;
    int32_t m_upperUser = 0;
    ZTString m_dbmsName;
    ZTString m_upperFunction;

private:
    // Runs a session procedure with one bound name on the given or a temporary cursor.
    void CallSessionProcedure(const char *procedure, const ZTWString *wide, const ZTString *narrow, SQLAccess *cursor);
};
