/*
 * Keeps one client library connection and the command handles its cursors run on. Login opens the
 * first handle, m_main, which is lent to one cursor at a time; AttachCursor opens further handles
 * on the same connection while m_main is taken. CloseAll drops the handles but leaves the cursors
 * listed, so they can attach again later. Failures are read from the client error record, which is
 * cleared before an operation and turned into a code by CheckError. m_inTransaction and
 * m_transactionLost together track an open transaction and whether its connection has gone.
 */
#include "db/sybase/SycDB.h"

#include "base/core/misc/ZTSqlQuoteText.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "db/sybase/SycAccess.h"
#include "db/sybase/SycDBWin.h"
#include "platform/sys/Memory.h"

namespace {

// A password as a string literal, through the one quoting function: quotes doubled, a zero byte
// refused.
int32_t Quoted(const ZTString &text, ZTString &out) {
    // For a'b the doubled text is a''b, four characters, so the finished literal must be six long;
    // any other length means an append fell short.
    ZTString doubled;
    if (const int32_t rc = ZTSqlQuoteText(text, 1, doubled))
        return rc;
    out = ZTString("'");
    out.Append(doubled);
    out.AppendChar('\'');
    // A cut literal would end early.
    return out.GetLength() == doubled.GetLength() + 2 ? 0 : ZTErr::ALLOCERR;
}

} // namespace

SycDB::SycDB(SubErrHand *handler) : ZTDb(handler) {
    m_dbmsName = "Sybase";
    m_upperFunction = "upper";
}

SycDB::~SycDB() = default;

// Because this is noexcept, a null block makes the new expression yield null without running the
// constructor.
void *SycDB::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void SycDB::operator delete(void *block) noexcept {
    psys::Free(block);
}

// Login runs this before opening a handle, so the error mappings are in place when CheckError has
// to translate a failed connect.
int32_t SycDB::SetDefaults() {
    m_dbmsName = "Sybase";
    m_upperFunction = "upper";
    m_upperUser = 0;
    return SetErrorMappings(BuiltInErrorMappings("Sybase"));
}

// --- login ---

int32_t SycDB::Login(const char *database, const char *user, const char *password, const char *server) {
    // Copies first: the arguments may point into this connection's own texts.
    const ZTString databaseText(database ? database : ""), userText(user ? user : "");
    const ZTString passwordText(password ? password : ""), serverText(server ? server : "");

    // Must precede the two resets below: closing a connection with an open transaction sets
    // m_transactionLost, which would otherwise carry over into the new login.
    CloseAll();
    m_transactionLost = 0;
    m_inTransaction = 0;
    ClearClientError();
    int32_t rc = SetDefaults();
    if (rc)
        return m_lastError = rc;
    m_database = databaseText;
    m_user = userText;
    m_password = passwordText;
    m_server = serverText;
    if (TraceOn(kTraceOps)) {
        ZTString line("Login User = ");
        line.Append(userText);
        Trace(line.GetText(), nullptr);
    }
    SetOperation("Login");

    // An empty user name is refused as by the other back ends, never taken as a fixed login.
    if (m_user.IsEmpty())
        rc = ZTErr::SQL_USRPSW;

    // Server passwords exist in a plain and a framed form; try the one the setting prefers.
    ZTString framed;
    // False for an empty or already framed password; then there is no second form to try and
    // nothing to convert afterwards.
    const bool hasFramed = !m_password.IsEmpty() && !IsFramedPassword(m_password);
    if (hasFramed)
        FramePassword(framed, m_password);
    const bool framedFirst = m_pwCrypt && hasFramed;
    bool usedFramed = framedFirst;
    if (rc == 0) {
        m_main = OpenCommand(framedFirst ? &framed : &m_password);
        rc = m_main ? 0 : m_lastError;
        // Only a refused login leads to the other form; different errors end the attempt. CloseAll
        // comes first because OpenCommand reuses a connection it still finds, and the password
        // counts only when a connection is made.
        if (rc == ZTErr::SQL_USRPSW && hasFramed) {
            CloseAll();
            m_main = OpenCommand(framedFirst ? &m_password : &framed);
            rc = m_main ? 0 : m_lastError;
            if (rc == 0)
                usedFramed = !framedFirst;
        }
        if (rc == 0 && !m_main)
            rc = ZTErr::DB_SYBERR;
    }

    SQLAccess *cursor = nullptr;
    if (rc == 0) {
        cursor = GetCursor();
        if (!cursor)
            rc = m_lastError ? m_lastError : ZTErr::DB_SYBERR;
    }
    if (rc == 0) {
        DbiDataArr rows;
        rc = BuildBuiltInDbi("Sybase", rows);
        if (rc == 0)
            rc = LoadDbiCommands(rows);
    }
    if (rc == 0)
        rc = LoadConfiguration(cursor);
    // Bring the server password into the form the setting asks for.
    if (rc == 0 && m_readPWCrypt && hasFramed && usedFramed != (m_pwCrypt != 0)) {
        // m_pwCrypt is compared again here, after LoadConfiguration. If the plain form logged in
        // and the setting asks for framing, current is the plain password and fresh the framed
        // one. A failure here fails the whole login.
        ZTString current, fresh;
        rc = Quoted(usedFramed ? framed : m_password, current);
        if (rc == 0)
            rc = Quoted(usedFramed ? m_password : framed, fresh);
        if (rc == 0) {
            ZTString text("sp_password ");
            text.Append(current);
            text.Append(", ");
            text.Append(fresh);
            rc = cursor->ExecuteDirect(text.GetText());
        }
    }
    // Goes before Logout, while the connection still stands; deleting a null cursor does nothing.
    delete cursor;
    if (rc) {
        // A failed login leaves no session and no login texts.
        Logout();
        ClearLoginTexts();
    }
    // Stored last, since Logout sets m_lastError to 0.
    return m_lastError = rc;
}

// Unlike Disconnect, this also forgets the login texts and a lost transaction, so no Rollback is
// needed before the next Login.
void SycDB::Logout() {
    ClearClientError();
    SetOperation("Logout");
    if (TraceOn(kTraceOps))
        Trace("Logout", nullptr);
    CloseAll();
    m_transactionLost = 0;
    m_inTransaction = 0;
    ClearLoginTexts();
    m_lastError = 0;
}

// The caller owns the cursor. A null result has its reason in m_lastError.
SQLAccess *SycDB::GetCursor() {
    m_lastError = 0;
    if (TraceOn(kTraceOps))
        Trace("GetCursor", nullptr);
    auto *cursor = new SycAccess(this);
    if (!cursor) {
        m_lastError = ZTErr::ALLOCERR;
        return nullptr;
    }
    // A constructor returns no code, so its failure is read from the cursor, and copied before the
    // cursor is deleted.
    if (cursor->GetLastError()) {
        m_lastError = cursor->GetLastError();
        delete cursor;
        return nullptr;
    }
    return cursor;
}

// Keeps the login texts, so a later AttachCursor can connect again. An open transaction is marked
// lost by CloseAll.
int32_t SycDB::Disconnect() {
    CloseAll();
    return m_lastError = 0;
}

int32_t SycDB::IsConnected() const {
    return m_main != nullptr;
}

ZTString SycDB::LogName() const {
    ZTString name("Sybase(");
    name.Append(m_database);
    name.AppendChar(')');
    return name;
}

// A null context falls back to the current operation name; an empty name is passed on as null.
void SycDB::LogError(int32_t code, const char *context) {
    const char *where = context ? context : m_operation.GetText();
    LogErrorNamed(LogName(), " ", where && *where ? where : nullptr, code);
}

void SycDB::Trace(const char *text, const char *prefix) {
    TraceNamed(LogName(), text, prefix);
}

// The client record holds a single error, so its text is used only if the number matches;
// otherwise 123 gives "Sybase Error 123".
int32_t SycDB::GetErrorText(int32_t nativeCode, ZTString &out) {
    const SybaseClientError &e = GetClientError();
    if (e.severity != 0 && e.number == nativeCode)
        out = e.text;
    else
        out.Format("Sybase Error %d", static_cast<int>(nativeCode));
    return out.IsEmpty() ? ZTErr::ALLOCERR : 0;
}

int32_t SycDB::IsWideMode() const {
    return 0;
}

void SycDB::SetWideMode(int32_t) {}

// --- handles ---

void SycDB::CloseAll() {
    // Noted now because the loop below clears m_main when a cursor holds it, and the ct_close
    // further down depends on it.
    const bool hadMain = m_main != nullptr;
    // Work of an open transaction goes with the connection.
    if (m_inTransaction && (m_connection || hadMain))
        m_transactionLost = 1;
    for (int32_t i = 0; i < m_cursors.GetCount(); ++i) {
        auto *cursor = static_cast<SycAccess *>(m_cursors.GetAt(i));
        if (cursor->m_command) {
            ct_cmd_drop(cursor->m_command);
            // A lent m_main is dropped here through its cursor; clearing it keeps the code after
            // the loop from dropping it twice.
            if (cursor->m_command == m_main)
                m_main = nullptr;
            cursor->m_command = nullptr;
        }
    }
    if (m_main)
        ct_cmd_drop(m_main);
    m_main = nullptr;
    if (m_connection) {
        if (hadMain)
            ct_close(m_connection, CS_FORCE_CLOSE);
        ct_con_drop(m_connection);
        m_connection = nullptr;
    }
    // A lost transaction stays open until the caller rolls back, so that the caller (a table
    // copy, say) still sees that its work is pending and gone, not committed.
    if (!m_transactionLost)
        m_inTransaction = 0;
    m_mainInUse = 0;
}

// For calls known to have failed: CheckError returns 0 when no message was recorded, and this
// still yields a non-zero code.
int32_t SycDB::FailedCall(CS_COMMAND *command) {
    const int32_t rc = CheckError(command);
    return rc ? rc : ZTErr::DB_SYBERR;
}

// Connects if there is no connection yet, then allocates a command and selects the database. A
// null password means the stored login password. The caller gets the handle, or null with the
// reason in m_lastError.
CS_COMMAND *SycDB::OpenCommand(const ZTString *password) {
    ZTString stored;
    if (!password)
        password = &GetLoginPassword(stored, 1);
    // An error left from earlier would make the CheckError calls below report a failure that is
    // not theirs.
    ClearClientError();
    m_lastError = 0;
    SetOperation("NewCursor");
    int32_t rc = 0;
    if (!SybaseClientContext())
        rc = LoadClientLibraries();
    if (rc)
        return m_lastError = rc, nullptr;

    if (!m_connection) {
        if (ct_con_alloc(SybaseClientContext(), &m_connection) != CS_SUCCEED) {
            m_connection = nullptr;
            return m_lastError = ZTErr::ALLOCERR, nullptr;
        }
        const struct {
            CS_INT property;
            const ZTString *text;
        } props[] = {
            {CS_APPNAME, &m_moduleName},
            {CS_HOSTNAME, &m_secondName},
            {CS_USERNAME, &m_user},
            {CS_PASSWORD, password},
        };
        for (const auto &p : props) {
            if (ct_con_props(m_connection, CS_SET, p.property, const_cast<char *>(p.text->GetText()), CS_NULLTERM,
                             nullptr) != CS_SUCCEED) {
                rc = FailedCall(nullptr);
                break;
            }
        }
        if (rc == 0) {
            const bool defaultServer = m_server.IsEmpty();
            if (ct_connect(m_connection, defaultServer ? nullptr : const_cast<char *>(m_server.GetText()),
                           defaultServer ? CS_UNUSED : CS_NULLTERM) != CS_SUCCEED) {
                rc = CheckError(nullptr);
                // A connect that fails without a message counts as a refused login, which lets
                // Login try the other password form.
                if (rc == 0)
                    rc = ZTErr::SQL_USRPSW;
            }
        }
        if (rc == 0) {
            // Lifts the server's limit on text and image data returned by a select to 2^28 - 1
            // bytes. It is set once, when the connection is made.
            CS_INT textSize = 268435455;
            if (ct_options(m_connection, CS_SET, CS_OPT_TEXTSIZE, &textSize, CS_UNUSED, nullptr) != CS_SUCCEED)
                rc = FailedCall(nullptr);
        }
        if (rc) {
            // An unconnected connection is not kept: the next attempt starts afresh.
            ct_con_drop(m_connection);
            m_connection = nullptr;
            return m_lastError = rc, nullptr;
        }
    }

    CS_COMMAND *command = nullptr;
    if (ct_cmd_alloc(m_connection, &command) != CS_SUCCEED || !command)
        return m_lastError = FailedCall(nullptr), nullptr;
    ZTString use("use ");
    use.Append(m_database);
    CS_INT type = 0;
    if (ct_command(command, CS_LANG_CMD, const_cast<char *>(use.GetText()), use.GetLength(), CS_UNUSED) == CS_SUCCEED &&
        ct_send(command) == CS_SUCCEED) {
        // The results must be read to the end before the handle can take another command.
        while (ct_results(command, &type) == CS_SUCCEED) {
        }
    }
    rc = CheckError(command);
    if (rc) {
        ct_cmd_drop(command);
        return m_lastError = rc, nullptr;
    }
    return command;
}

int32_t SycDB::DropCommand(CS_COMMAND *command) {
    if (ct_cmd_drop(command) != CS_SUCCEED)
        return CheckError(nullptr);
    return 0;
}

int32_t SycDB::IsInTransaction() {
    return m_inTransaction;
}

// Returns 0 when the record has severity 0. An unmapped number becomes DB_SYBERR, or ERR_SUBSYS
// when a handler can carry the server's text.
int32_t SycDB::CheckError(CS_COMMAND *command) {
    const SybaseClientError &e = GetClientError();
    if (e.severity == 0)
        return 0;
    ZTString text(e.text);
    text.Append(" (");
    text.Append(ZTStringFromLong(e.number));
    text.AppendChar(')');
    if (m_errHand)
        Trace(text.GetText(), m_operation.GetText());
    int32_t code = 0;
    if (!MapError(e.number, code))
        code = ZTErr::DB_SYBERR;
    if (code == ZTErr::DB_SYBERR && m_errHand && !e.text.IsEmpty()) {
        // The server's text, taken literally.
        m_errHand->SetMessage("%s", e.text.GetText());
        code = ZTErr::ERR_SUBSYS;
    }
    // Cancelling discards pending results so the handle can be used again. CS_FAIL means the
    // connection is unusable; CloseAll then takes the handles from all listed cursors, so a
    // caller's m_command may be null afterwards.
    if (command && ct_cancel(nullptr, command, CS_CANCEL_ALL) == CS_FAIL) {
        Trace("Error - Disconnect", nullptr);
        CloseAll();
    }
    return code;
}

// --- cursors and transactions ---

int32_t SycDB::AttachCursor(SycAccess *cursor) {
    // A cursor attaching again after CloseAll is still listed and must not be entered twice, as
    // DetachCursor removes one entry.
    if (m_cursors.IndexOf(cursor) < 0) {
        const int32_t rc = m_cursors.Add(cursor);
        if (rc)
            return rc;
    }
    CS_COMMAND *command = nullptr;
    if (m_main && !m_mainInUse) {
        command = m_main;
        m_mainInUse = 1;
    } else {
        command = OpenCommand(nullptr);
        // If the first call found the connection broken and CheckError closed it, this one
        // connects afresh.
        if (!command && m_lastError == ZTErr::SQL_DISCON)
            command = OpenCommand(nullptr);
        if (!command)
            return m_lastError ? m_lastError : ZTErr::DB_SYBERR;
        // After CloseAll there is no main handle, so the first one opened takes that role, already
        // lent to this cursor.
        if (!m_main) {
            m_main = command;
            m_mainInUse = 1;
        }
    }
    cursor->m_command = command;
    // Needs m_command set above. It turns off the server's character set conversion; the result
    // does not affect attaching.
    cursor->ExecuteDirect("set char_convert off");
    // BeginWork and Commit send one statement per attached cursor, and the server counts nested
    // levels. If two cursors began and a third attaches now, its own BEGIN makes three, matching
    // the three COMMITs sent later.
    if (m_inTransaction)
        return cursor->ExecuteDirect("BEGIN TRANSACTION ");
    return 0;
}

// The main handle is only marked free, ready for the next cursor; any other is dropped. After
// CloseAll there is no handle and only the list entry goes.
void SycDB::DetachCursor(SycAccess *cursor) {
    const int32_t index = m_cursors.IndexOf(cursor);
    if (index >= 0)
        m_cursors.RemoveAt(index);
    if (!cursor->m_command)
        return;
    if (cursor->m_command == m_main)
        m_mainInUse = 0;
    else
        DropCommand(cursor->m_command);
    cursor->m_command = nullptr;
}

// Stops at the first failure, with earlier cursors already done. Cursors without a handle are
// skipped.
int32_t SycDB::ExecuteOnAll(const char *text) {
    for (int32_t i = 0; i < m_cursors.GetCount(); ++i) {
        auto *cursor = static_cast<SycAccess *>(m_cursors.GetAt(i));
        if (!cursor->m_command)
            continue;
        const int32_t rc = cursor->ExecuteDirect(text);
        if (rc)
            return rc;
    }
    return 0;
}

// Refused until Rollback has acknowledged a lost transaction. With no cursor attached nothing is
// sent; the flag makes AttachCursor send the BEGIN later.
int32_t SycDB::BeginWork() {
    if (m_transactionLost)
        return m_lastError = ZTErr::SQL_DISCON;
    const int32_t rc = ExecuteOnAll("BEGIN TRANSACTION ");
    if (rc == 0)
        m_inTransaction = 1;
    return m_lastError = rc;
}

// Leaves m_transactionLost set, so further commits and BeginWork keep failing until Rollback.
int32_t SycDB::Commit() {
    m_inTransaction = 0;
    // The work went with the connection; the caller learns it here and rolls back.
    if (m_transactionLost)
        return m_lastError = ZTErr::SQL_DISCON;
    return m_lastError = ExecuteOnAll("COMMIT TRANSACTION ");
}

int32_t SycDB::Rollback() {
    m_inTransaction = 0;
    if (m_transactionLost) {
        // The server discarded the work with the connection.
        m_transactionLost = 0;
        return m_lastError = 0;
    }
    return m_lastError = ExecuteOnAll("ROLLBACK TRANSACTION ");
}
