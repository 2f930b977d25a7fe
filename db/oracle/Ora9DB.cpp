/*
 * Runs a connection to an Oracle server through the client library's entry points. Login prepares
 * the environment and error handles, logs on and configures the session; cursors then draw
 * statement handles through GetStatement, which logs on again if the session is gone. CheckStatus
 * translates client statuses, and when it finds the session lost it releases the statements and
 * clears m_svc, so code must look at m_svc again after such a call. The transaction flag, the
 * open-select count and m_transactionLost decide what may commit and whether a silent reconnect is
 * allowed.
 */
#include "db/oracle/Ora9DB.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTWString.h"
#include "db/oracle/Ora9Access.h"
#include "db/oracle/OracleClient.h"
#include "platform/sys/Memory.h"

#include <cstring>
#include <string>

namespace {

constexpr ub4 kErrorBufferSize = 1024;
constexpr uint16_t kMessageLimit = 1000;
constexpr ub4 kErrorRecordLimit = 64;

// A message buffer of the client as 8-bit text: UTF-16 in wide mode (converted with code page
// 1000, at most 1000 characters), else the bytes up to the terminator.
ZTString MessageText(const OraText *buffer, ub4 size, bool wide) {
    if (!wide) {
        const char *text = reinterpret_cast<const char *>(buffer);
        const size_t n = strnlen(text, size);
        return ZTString(text, static_cast<uint16_t>(n > ZTStringMaxLength ? ZTStringMaxLength : n));
    }
    ZTWString units;
    // Testing i + 1 keeps an odd size from reading half a unit, and the memcpy below avoids an
    // unaligned char16_t access.
    for (ub4 i = 0; i + 1 < size; i += 2) {
        char16_t unit;
        std::memcpy(&unit, buffer + i, 2);
        if (unit == 0)
            break;
        units.AppendChar(unit);
    }
    ZTString text = ZTWideToString(units, ZTCodePageMerged);
    if (text.GetLength() > kMessageLimit)
        text = text.Mid(0, kMessageLimit);
    return text;
}

// Text of the client: UTF-16 from the 8-bit text in wide mode.
struct ClientText {
    ZTWString wide;
    const ZTString *narrow;
    bool isWide;

    ClientText(const ZTString &text, bool wideMode) : narrow(&text), isWide(wideMode) {
        if (wideMode)
            wide = ZTStringToWide(text, ZTCodePageWestern);
    }
    const OraText *Data() const {
        return isWide ? reinterpret_cast<const OraText *>(wide.GetText())
                      : reinterpret_cast<const OraText *>(narrow->GetText());
    }
    // The client wants lengths in bytes, so a five-unit user name counts as 10 in wide mode and a
    // five-character one as 5 otherwise.
    ub4 Bytes() const {
        return isWide ? static_cast<ub4>(wide.GetLength()) * 2 : static_cast<ub4>(narrow->GetLength());
    }
};

} // namespace

Ora9DB::Ora9DB(SubErrHand *handler) : ZTDb(handler) {
    m_dbmsName = "Oracle";
}

Ora9DB::~Ora9DB() {
    FreeHandles();
}

// Being noexcept, it lets a new expression yield null when memory runs out instead of running the
// constructor, which the null check in CreateSibling relies on.
void *Ora9DB::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void Ora9DB::operator delete(void *block) noexcept {
    psys::Free(block);
}

SubErrHand *Ora9DB::Handler() const {
    return m_errHand ? m_errHand : SubErrHand::GetInstance();
}

// --- login ---

int32_t Ora9DB::InitClient() {
    int32_t rc = 0;
    // m_dbmsName is "Oracle" at first, but the version query in Login may replace it, so a later
    // login looks the mappings up under that text.
    if (const ZTDbErrorPair *pairs = BuiltInErrorMappings(m_dbmsName.GetText())) {
        rc = SetErrorMappings(pairs);
        if (rc)
            return rc;
    }
    m_upperUser = 1;
    m_upperFunction = "NLS_UPPER";
    if (!IsOracleClientBound()) {
        rc = BindOracleClient();
        if (rc)
            return rc;
    }
    const OciEntryPoints &oci = OciCalls();
    // Handles left from an earlier login or a half-finished attempt are reused, so a call creates
    // just what is lacking.
    if (!m_env) {
        const ub4 mode = OCI_THREADED | (m_wide ? OCI_UTF16 : 0);
        sword status = oci.OCIEnvCreate(&m_env, mode, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
        if (status == OCI_ERROR && m_wide && !m_env) {
            // A client without UTF-16 environments: carry on with 8-bit texts.
            status = oci.OCIEnvCreate(&m_env, OCI_THREADED, nullptr, nullptr, nullptr, nullptr, 0, nullptr);
            if (status == OCI_SUCCESS || status == OCI_SUCCESS_WITH_INFO)
                m_wide = 0;
        }
        if (status != OCI_SUCCESS) {
            rc = CheckStatus(status, m_env, 0);
            if (rc)
                return rc;
        }
        if (!m_env)
            return ZTErr::ALLOCERR;
    }
    if (!m_err) {
        rc = CheckStatus(oci.OCIHandleAlloc(m_env, reinterpret_cast<void **>(&m_err), OCI_HTYPE_ERROR, 0, nullptr),
                         m_env, 0);
        if (rc)
            return rc;
        if (!m_err)
            return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t Ora9DB::Logon(const ZTString &password) {
    const bool wide = m_wide != 0;
    // The converted texts must stay alive across the call, because the client gets bare pointers
    // into them.
    const ClientText user(m_user, wide), pw(password, wide), db(m_database, wide);
    const sword status = OciCalls().OCILogon(m_env, m_err, &m_svc, user.Data(), user.Bytes(), pw.Data(), pw.Bytes(),
                                             db.Data(), db.Bytes());
    const int32_t rc = CheckStatus(status, nullptr, 0);
    // A non-null m_svc counts as an open session in the rest of the class, so a failed attempt
    // must not leave one.
    if (rc)
        m_svc = nullptr;
    return rc;
}

int32_t Ora9DB::Relogon() {
    ZTString preferred;
    GetLoginPassword(preferred, 1);
    int32_t rc = Logon(preferred);
    // Only a refused login is tried again, and an already framed password has no second form. If
    // GetLoginPassword gave back the plain password, the framed form is the one left to try;
    // otherwise it is the plain one.
    if (rc == ZTErr::SQL_USRPSW && !m_password.IsEmpty() && !IsFramedPassword(m_password)) {
        // The server may still hold the other form, as at login.
        ZTString other;
        if (preferred == m_password)
            FramePassword(other, m_password);
        else
            other = m_password;
        rc = Logon(other);
    }
    return rc;
}

void Ora9DB::RunSessionProcedures(Ora9Access *cursor) {
    if (!m_userName.IsEmpty() && cursor->LoadCommand("zt_setuser") == 0 && cursor->BindWString(0, m_userName) == 0)
        cursor->Execute(0);
    if (!m_moduleName.IsEmpty() && cursor->LoadCommand("zt_setmodule") == 0 && cursor->BindString(0, m_moduleName) == 0)
        cursor->Execute(0);
}

void Ora9DB::DropSession() {
    ReleaseStatements();
    // Tested after ReleaseStatements, since freeing a handle may reveal a lost session, and
    // CheckStatus has then already logged off and cleared m_svc.
    if (m_svc)
        OciCalls().OCILogoff(m_svc, m_err);
    m_svc = nullptr;
}

int32_t Ora9DB::Login(const char *database, const char *user, const char *password, const char *server) {
    // Copies first: the arguments may point into this connection's own texts.
    const ZTString databaseText(database ? database : ""), passwordText(password ? password : "");
    const ZTString serverText(server ? server : "");
    ZTString userText(user ? user : "");

    ReleaseStatements();
    // Forgotten here so that GetDecimalSeparator asks the new session, whose number format may
    // differ.
    m_decimalSep = 0;
    m_transactionLost = 0;
    SetOperation("Login");
    // A session still open would otherwise stay behind on the server.
    if (m_svc)
        DropSession();
    int32_t rc = InitClient();
    if (rc)
        return m_lastError = rc;

    userText.MakeUpper();
    if (userText.IsEmpty())
        return m_lastError = ZTErr::SQL_USRPSW;
    m_database = databaseText;
    m_user = userText;
    m_password = passwordText;
    m_server = serverText;
    if (TraceOn(kTraceOps)) {
        ZTString line("Login User = ");
        line.Append(m_user);
        Trace(line.GetText(), nullptr);
    }

    // Server passwords exist in a plain and a framed form; try the one the setting prefers.
    ZTString framed;
    const bool hasFramed = !m_password.IsEmpty() && !IsFramedPassword(m_password);
    if (hasFramed)
        FramePassword(framed, m_password);
    const bool framedFirst = m_pwCrypt && hasFramed;
    // Follows which form the server accepted. With m_pwCrypt set and a plain password given, the
    // framed form goes first; if it is refused and the plain one works, usedFramed ends up false.
    // That differs from the setting, so the later step changes the password when m_readPWCrypt is
    // set.
    bool usedFramed = framedFirst;
    rc = Logon(framedFirst ? framed : m_password);
    if (rc == ZTErr::SQL_USRPSW && hasFramed) {
        rc = Logon(framedFirst ? m_password : framed);
        if (rc == 0)
            usedFramed = !framedFirst;
    }

    if (rc == 0) {
        auto *cursor = static_cast<Ora9Access *>(GetCursor());
        if (!cursor) {
            rc = m_lastError;
        } else {
            ZTString version;
            rc = QueryServerVersion(cursor, version, nullptr);
            if (rc == 0 && !version.IsEmpty())
                m_dbmsName = version;
            if (rc == 0) {
                DbiDataArr rows;
                rc = BuildBuiltInDbi(m_dbmsName.GetText(), rows);
                if (rc == 0)
                    rc = LoadDbiCommands(rows);
            }
            if (rc == 0)
                rc = LoadConfiguration(cursor);
            // Bring the server password into the form the setting asks for.
            if (rc == 0 && m_readPWCrypt && hasFramed && usedFramed != (m_pwCrypt != 0)) {
                const ZTString current(m_password);
                rc = cursor->ChangePasswd(current.GetText());
            }
            if (rc == 0)
                RunSessionProcedures(cursor);
            delete cursor;
        }
    }
    if (rc) {
        // A failure after the logon leaves no session behind.
        if (m_svc)
            Logout();
        m_database.Empty();
        m_user.Empty();
    }
    return m_lastError = rc;
}

// Also calls ClearLoginTexts, which Disconnect leaves out: after Disconnect the user, database and
// password are still there for Relogon.
void Ora9DB::Logout() {
    SetOperation("Logout");
    m_lastError = 0;
    if (TraceOn(kTraceOps))
        Trace("Logout", nullptr);
    ReleaseStatements();
    m_transactionLost = 0;
    if (m_svc) {
        const int32_t rc = CheckStatus(OciCalls().OCILogoff(m_svc, m_err), nullptr, 0);
        m_lastError = rc;
        if (rc)
            LogError(rc, nullptr);
    }
    m_svc = nullptr;
    ClearLoginTexts();
}

// The sibling shares only the error handler; it starts without a session, handles or wide mode and
// needs its own Login.
int32_t Ora9DB::CreateSibling(ZTDb *&out) {
    out = new Ora9DB(m_errHand);
    if (!out)
        return m_lastError = ZTErr::ALLOCERR;
    return 0;
}

SQLAccess *Ora9DB::GetCursor() {
    m_lastError = 0;
    SetOperation("GetCursor");
    if (TraceOn(kTraceOps))
        Trace("GetCursor", nullptr);
    auto *cursor = new Ora9Access(this);
    if (!cursor) {
        m_lastError = ZTErr::ALLOCERR;
        return nullptr;
    }
    // Registration lets ReleaseStatements reach the cursor when the session ends. The caller still
    // owns the cursor and deletes it.
    const int32_t rc = m_cursors.Add(cursor);
    if (rc) {
        delete cursor;
        m_lastError = rc;
        return nullptr;
    }
    return cursor;
}

int32_t Ora9DB::Disconnect() {
    SetOperation("Disconnect");
    ReleaseStatements();
    int32_t rc = 0;
    // Without a session there is nothing to drop.
    if (m_svc)
        rc = CheckStatus(OciCalls().OCILogoff(m_svc, m_err), nullptr, 0);
    m_svc = nullptr;
    if (rc)
        LogError(rc, nullptr);
    return m_lastError = rc;
}

// Tells whether a service context is held and does not ask the server, so a broken session still
// counts as connected until a client call reports the loss.
int32_t Ora9DB::IsConnected() const {
    return m_svc != nullptr;
}

ZTString Ora9DB::LogName() const {
    ZTString name(m_dbmsName);
    name.AppendChar('(');
    name.Append(m_database);
    name.AppendChar(')');
    return name;
}

void Ora9DB::LogError(int32_t code, const char *context) {
    ZTString name = LogName();
    name.Append(" Error");
    const char *where = context ? context : m_operation.GetText();
    LogErrorNamed(name, " in ", where && *where ? where : nullptr, code);
}

void Ora9DB::Trace(const char *text, const char *prefix) {
    TraceNamed(LogName(), text, prefix);
}

int32_t Ora9DB::GetErrorText(int32_t nativeCode, ZTString &out) {
    out.Empty();
    if (m_svc) {
        sb4 code = 0;
        OraText buffer[kErrorBufferSize] = {};
        // Reads whatever the error handle last recorded; nativeCode serves only the fallback text,
        // so 942 with an empty message gives "Oracle error 942".
        OciCalls().OCIErrorGet(m_err, 1, nullptr, &code, buffer, kErrorBufferSize, OCI_HTYPE_ERROR);
        out = MessageText(buffer, kErrorBufferSize, m_wide != 0);
        if (out.IsEmpty()) {
            out = "Oracle error ";
            out.Append(ZTStringFromLong(nativeCode));
        }
    } else {
        out = "Error: Oracle not connected";
    }
    return out.IsEmpty() ? ZTErr::ALLOCERR : 0;
}

int32_t Ora9DB::IsWideMode() const {
    return m_wide;
}

void Ora9DB::SetWideMode(int32_t on) {
    on = on ? 1 : 0;
    if (on == m_wide)
        return;
    // The session belongs to the environment that is freed now.
    if (m_svc)
        DropSession();
    // The text encoding is fixed when the environment is created, so the environment must be
    // discarded along with its error handle. A Login has to follow, because Relogon uses m_env
    // without creating it.
    FreeHandles();
    m_wide = on;
}

// --- statement handles and statuses ---

int32_t Ora9DB::GetStatement(OCIStmt *&out) {
    SetOperation("GetStatement");
    m_lastError = 0;
    const OciEntryPoints &oci = OciCalls();
    int32_t rc = 0;
    bool reopened = false;
    // Once work in an explicit transaction is lost, reconnecting here would let the caller's
    // remaining statements run without the earlier ones. The flag therefore blocks a new logon
    // until RollBack, Login or Logout clears it.
    if (m_transactionLost) {
        rc = ZTErr::SQL_DISCON;
    } else if (!m_svc) {
        rc = Relogon();
        reopened = rc == 0;
    }
    if (rc == 0)
        rc = CheckStatus(oci.OCIHandleAlloc(m_env, reinterpret_cast<void **>(&out), OCI_HTYPE_STMT, 0, nullptr), m_env,
                         0);
    if (rc == 0) {
        ub4 memory = 32768;
        ub4 rows = 20;
        rc = CheckStatus(oci.OCIAttrSet(out, OCI_HTYPE_STMT, &memory, 0, OCI_ATTR_PREFETCH_MEMORY, m_err), nullptr, 0);
        if (rc == 0)
            rc = CheckStatus(oci.OCIAttrSet(out, OCI_HTYPE_STMT, &rows, 0, OCI_ATTR_PREFETCH_ROWS, m_err), nullptr, 0);
        // A handle that could not be configured is freed, so the caller does not receive both an
        // error and a handle.
        if (rc && out) {
            oci.OCIHandleFree(out, OCI_HTYPE_STMT);
            out = nullptr;
        }
    }
    if (rc == 0 && reopened) {
        // The new session learns the user and module again, on the new handle.
        Ora9Access temporary(this);
        temporary.m_stmt = out;
        RunSessionProcedures(&temporary);
        // The handle goes to the caller through out, so the temporary cursor gives it up before
        // its destructor runs.
        temporary.m_stmt = nullptr;
        if (!out)
            rc = ZTErr::SQL_DISCON; // lost again meanwhile
    }
    if (rc)
        LogError(rc, nullptr);
    return m_lastError = rc;
}

// A cursor that is not in the list is left untouched, so a repeated call just returns 0. Removal
// must happen before the cursor is destroyed, as ReleaseStatements dereferences every listed
// pointer.
int32_t Ora9DB::ReleaseStatement(Ora9Access *cursor) {
    m_lastError = 0;
    const int32_t index = m_cursors.IndexOf(cursor);
    if (index < 0)
        return 0;
    int32_t rc = 0;
    if (cursor->m_stmt) {
        rc = CheckStatus(OciCalls().OCIHandleFree(cursor->m_stmt, OCI_HTYPE_STMT), nullptr, 0);
        cursor->m_stmt = nullptr;
    }
    cursor->FreeKeptStatements();
    m_cursors.RemoveAt(index);
    return m_lastError = rc;
}

// Gives 1 for no data, so callers can tell the end of a fetch from an error. A result of
// SQL_DISCON or SQL_NOSRV also ends the session here, changing m_svc and the listed cursors'
// handles under the caller.
int32_t Ora9DB::CheckStatus(sword status, void *handle, int32_t quiet) {
    if (status == OCI_SUCCESS || status == OCI_SUCCESS_WITH_INFO)
        return 0;
    if (status == OCI_NO_DATA)
        return 1;
    std::string text;
    int32_t result = 0;
    switch (status) {
    case OCI_NEED_DATA:
        text = "OCI error - Need data";
        break;
    case OCI_CONTINUE:
        text = "OCI error - Continue";
        break;
    case OCI_STILL_EXECUTING:
        text = "OCI error - Still executing";
        break;
    case OCI_INVALID_HANDLE:
        text = "OCI error - Invalid handle";
        break;
    case OCI_ERROR:
        break;
    default:
        return 0;
    }
    if (!text.empty()) {
        result = ZTErr::ERR_SUBSYS;
    } else {
        void *source = handle;
        ub4 type = OCI_HTYPE_ERROR;
        // InitClient passes the environment while there is no error handle yet, and its own
        // records are read then. A null handle stands for m_err.
        if (!m_env || handle == m_env) {
            type = OCI_HTYPE_ENV;
        } else if (!source) {
            source = m_err;
        }
        for (ub4 record = 1; record <= kErrorRecordLimit; ++record) {
            sb4 native = 0;
            OraText buffer[kErrorBufferSize] = {};
            if (OciCalls().OCIErrorGet(source, record, nullptr, &native, buffer, kErrorBufferSize, type) != OCI_SUCCESS)
                break;
            int32_t code = 0;
            if (!MapError(native, code))
                code = ZTErr::ERR_SUBSYS;
            // With several records the last one read sets the result, while text joins the
            // collected messages as "first; second".
            result = code;
            if (code == 0 || code == 1 || code == -5)
                continue;
            ZTString message = MessageText(buffer, kErrorBufferSize, m_wide != 0);
            if (!text.empty())
                text += "; ";
            if (message.IsEmpty())
                text += "OCI error - error code " + std::to_string(native);
            else
                text.append(message.GetText(), message.GetLength());
        }
        if (text.empty()) {
            text = "OCI error - error number " + std::to_string(status);
            result = ZTErr::ERR_SUBSYS;
        }
    }

    if (result == ZTErr::ERR_SUBSYS) {
        // The "%s" keeps percent signs in a server message from being taken as format directives.
        // The quiet argument has no effect on this branch; it only suppresses the trace of mapped
        // codes.
        if (SubErrHand *handler = Handler())
            handler->SetMessage("%s", text.c_str());
    } else if (result != 0 && result != 1 && !quiet) {
        const ZTString line(text.c_str(),
                            static_cast<uint16_t>(text.size() > ZTStringMaxLength ? ZTStringMaxLength : text.size()));
        Trace(line.GetText(), "Error from Oracle");
    }

    if (result == ZTErr::SQL_DISCON || result == ZTErr::SQL_NOSRV) {
        Trace("Error - Disconnect", nullptr);
        // Has to come before ReleaseStatements, which resets m_explicitTrans. Outside an explicit
        // transaction the flag is not set, and the next GetStatement may log on again.
        if (m_explicitTrans && m_svc)
            m_transactionLost = 1;
        ReleaseStatements();
        OciCalls().OCILogoff(m_svc, m_err);
        m_svc = nullptr;
    }
    return result;
}

// --- transactions ---

int32_t Ora9DB::BeginWork(Ora9Access *) {
    // Nothing is sent, because Oracle opens a transaction with the first change. The flag holds
    // back the commits that SelectEnded and MayAutoCommit would otherwise allow.
    m_explicitTrans = 1;
    m_lastError = 0;
    return 0;
}

int32_t Ora9DB::Commit(Ora9Access *) {
    // Cleared before the client call, so a session lost during the commit itself does not set
    // m_transactionLost, and a later GetStatement may reconnect.
    m_explicitTrans = 0;
    m_openSelects = 0;
    SetOperation("Commit");
    int32_t rc;
    if (m_transactionLost)
        rc = ZTErr::SQL_DISCON; // the work went with the session
    else
        rc = CheckStatus(OciCalls().OCITransCommit(m_svc, m_err, OCI_DEFAULT), nullptr, 0);
    if (rc)
        LogError(rc, nullptr);
    return m_lastError = rc;
}

int32_t Ora9DB::RollBack(Ora9Access *) {
    m_explicitTrans = 0;
    m_openSelects = 0;
    SetOperation("RollBack");
    if (m_transactionLost) {
        // The server discarded the work with the session; the caller now knows.
        m_transactionLost = 0;
        return m_lastError = 0;
    }
    const int32_t rc = CheckStatus(OciCalls().OCITransRollback(m_svc, m_err, OCI_DEFAULT), nullptr, 0);
    if (rc)
        LogError(rc, nullptr);
    return m_lastError = rc;
}

void Ora9DB::SelectStarted(Ora9Access *) {
    // Selects inside an explicit transaction are not counted, because their end must not commit
    // the caller's work.
    if (m_svc && !m_explicitTrans)
        ++m_openSelects;
}

int32_t Ora9DB::SelectEnded(Ora9Access *cursor) {
    int32_t result = 0;
    // With two selects open, the first end lowers the count to 1 and returns 0; the second commits
    // and returns 1. Commit zeroes the count itself, so the decrement below is then skipped. A
    // failed commit returns its own code.
    if (m_svc && !m_explicitTrans && m_openSelects == 1) {
        const int32_t rc = Commit(cursor);
        result = rc ? rc : 1;
    }
    if (m_openSelects > 0)
        --m_openSelects;
    return result;
}

bool Ora9DB::MayAutoCommit() const {
    return m_openSelects <= 0 && !m_explicitTrans;
}

char Ora9DB::GetDecimalSeparator() {
    if (m_decimalSep)
        return m_decimalSep;
    if (!m_svc)
        return '.';
    SQLAccess *cursor = GetCursor();
    if (cursor) {
        if (cursor->Compile("SELECT to_char( 1 / 2 ) FROM DUAL") == 0 && cursor->Execute(0) == 0 &&
            cursor->Fetch(0) == 0) {
            ZTString text;
            if (cursor->GetValue(0, text) == 0) {
                uint16_t i = 0;
                // Skipping leading zeros leaves the separator in front, so both ",5" and "0,5"
                // give a comma.
                while (text.GetAt(i) == '0')
                    ++i;
                m_decimalSep = static_cast<char>(text.GetAt(i));
            }
            cursor->EndSelect();
        }
        delete cursor;
    }
    return m_decimalSep ? m_decimalSep : '.';
}

// Frees the handles but keeps the cursors listed, unlike ReleaseStatement, so they can be given
// new handles after a reconnect.
void Ora9DB::ReleaseStatements() {
    const OciEntryPoints &oci = OciCalls();
    for (int32_t i = 0; i < m_cursors.GetCount(); ++i) {
        auto *cursor = static_cast<Ora9Access *>(m_cursors.GetAt(i));
        if (cursor->m_stmt) {
            CheckStatus(oci.OCIHandleFree(cursor->m_stmt, OCI_HTYPE_STMT), nullptr, 0);
            cursor->m_stmt = nullptr;
        }
        cursor->FreeKeptStatements();
        cursor->StatementReleased();
    }
    m_explicitTrans = 0;
    m_openSelects = 0;
}

int32_t Ora9DB::FreeHandles() {
    const OciEntryPoints &oci = OciCalls();
    // The error handle was allocated from the environment and goes first. Both pointers are
    // cleared, so a second call does nothing and InitClient builds them anew. An open session has
    // to be dropped beforehand, since logging off uses m_err.
    if (m_err) {
        oci.OCIHandleFree(m_err, OCI_HTYPE_ERROR);
        m_err = nullptr;
    }
    if (m_env) {
        oci.OCIHandleFree(m_env, OCI_HTYPE_ENV);
        m_env = nullptr;
    }
    return 0;
}
