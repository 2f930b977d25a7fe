/*
 * Runs database sessions over a request and response protocol: login, cursors, transactions and
 * the exchange beneath them. BeginRequest takes a response slot in the queue of a cursor id and
 * opens m_writer over m_request; the arguments are then written, SendPending sends them and
 * ReceiveFor reads the answer into the slot. The pending fields name the one answer still on the
 * way, which BeginRequest reads before it builds another request. When the session is gone,
 * SendRequest may log in again, but only with the caller's permission and when no transaction was
 * lost with it.
 */
#include "db/remote/RemoteDb.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "db/remote/RemoteAccess.h"
#include "platform/sys/Memory.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace {

// Native numbers of a refused login, whichever database stands behind the gateway.
constexpr ZTDbErrorPair kLoginMappings[] = {
    {1017, ZTErr::SQL_USRPSW},     {1005, ZTErr::SQL_USRPSW}, {3549, ZTErr::SQL_USRPSW},
    {67175468, ZTErr::SQL_USRPSW}, {4002, ZTErr::SQL_USRPSW}, {0, 0},
};
// Login installs this after the server has accepted the user, so that a 1017 from a later
// statement is not taken for a refused login.
constexpr ZTDbErrorPair kNoMappings[] = {{0, 0}};

// Failures of the carriage after which a request is sent once more.
bool IsRepeatable(int32_t code) {
    // A timeout is left out on purpose: SendRequest and ReceiveResponse add it under their own
    // conditions, and RemoteLogin does not repeat after one.
    return code == ZTErr::ZTNET_CONNBROKEN || code == ZTErr::ZTNET_DISCON || code == ZTErr::ZTNET_CLOSED;
}

// Results that end the session.
bool EndsSession(int32_t code) {
    // DB_PROTOERR is among them, so an answer with the wrong request number also closes the
    // session.
    return code == ZTErr::SQL_DISCON || code == ZTErr::SQL_NOSRV || code == ZTErr::DB_PROTOERR;
}

// Queue of the answers to cursor releases; cursor ids are positive and 0 is the queue of the
// transaction requests.
constexpr int32_t kReleaseQueue = -1;

// The limit counts bytes, not characters, and is applied before the length is narrowed to 16 bits.
ZTString Utf8Cut(const std::string &text) {
    const size_t n = text.size() > ZTStringMaxLength ? ZTStringMaxLength : text.size();
    return ZTString(text.data(), static_cast<uint16_t>(n));
}

} // namespace

// --- _RemResponse ------------------------------------------------------------------------

_RemResponse::_RemResponse() = default;

_RemResponse::~_RemResponse() {
    psys::Delete(m_zip);
}

void *_RemResponse::operator new(std::size_t size) noexcept {
    // Because this operator is noexcept, a null from Alloc makes the new expression yield null
    // without running the constructor; the null test in NextResponse relies on that.
    return psys::Alloc(size);
}

void _RemResponse::operator delete(void *block) noexcept {
    psys::Free(block);
}

// Before a body is loaded this gives the plain reader, which Reset leaves over zero bytes.
ZTReader &_RemResponse::Source() const {
    if (m_compressed && m_zip)
        return *m_zip;
    return m_plain;
}

int16_t _RemResponse::Read(void *dest, int16_t count) {
    // A stored error wins over bytes still in the body, so a caller in the middle of its rows
    // stops with -1 as soon as FailAll has marked the response.
    if (m_errorCode) {
        m_status = m_errorCode;
        return -1;
    }
    ZTReader &source = Source();
    const int16_t n = source.Read(dest, count);
    m_status = source.GetStatus();
    return n;
}

int32_t _RemResponse::ReadByte() {
    if (m_errorCode) {
        m_status = m_errorCode;
        return -1;
    }
    ZTReader &source = Source();
    const int32_t b = source.ReadByte();
    m_status = source.GetStatus();
    return b;
}

int32_t _RemResponse::GetStatus() const {
    // Asking for the status has the side effects of CheckError: a stored error is handed to the
    // error handler again. The m_status kept by the reads is not consulted.
    return CheckError();
}

void _RemResponse::Reset() {
    m_errorCode = 0;
    m_errorText.Empty();
    m_detail.Empty();
    m_compressed = 0;
    // Both readers were set up over the bytes of m_body, so they are reset together with it. The
    // owner is left as it is.
    m_body.Clear();
    m_plain.Init(nullptr, 0);
    psys::Delete(m_zip);
    m_zip = nullptr;
    m_status = 0;
    m_serverStatus = 0;
}

int32_t _RemResponse::Load(ZTReader &reader) {
    // A response is loaded again on a repeat or a continuation; nothing of the earlier body, error
    // or server status may show through.
    Reset();
    int32_t rc = m_body.Read(reader);
    if (rc == 0) {
        const uint8_t *data = m_body.GetData();
        const uint32_t size = m_body.GetSize();
        // Only a zlib stream with the default header counts as compressed; the bytes of any
        // other body are taken as they are.
        if (size > 2 && data[0] == 0x78 && data[1] == 0x9C) {
            m_zip = psys::New<ZTZipReader>(m_body);
            if (!m_zip)
                rc = ZTErr::ALLOCERR;
            else
                m_compressed = 1;
        } else {
            m_plain.Init(data, size);
        }
    }
    // The failure is also kept in the response, so later reads return -1 instead of taking an
    // empty body for a valid one.
    if (rc)
        SetError(rc, ZTString(), ZTString());
    return rc;
}

void _RemResponse::SetError(int32_t code, const ZTString &text, const ZTString &detail) {
    m_errorCode = code;
    m_errorText = text;
    m_detail = detail;
}

int32_t _RemResponse::CheckError() const {
    // Without a stored error the result is the state of the current reader, so a failed read of
    // the body shows up here as well.
    if (!m_errorCode)
        return Source().GetStatus();
    // The code is returned even when there is no handler to take the texts. Only ERR_SUBSYS passes
    // on the message text; other codes hand over just the detail, if there is one.
    if (SubErrHand *handler = SubErrHand::GetInstance()) {
        // The server's text is data, never a format.
        if (m_errorCode == ZTErr::ERR_SUBSYS)
            handler->SetMessage("%s", m_errorText.GetText());
        if (!m_detail.IsEmpty())
            handler->SetErrorText(m_detail, m_errorCode);
    }
    return m_errorCode;
}

_RemRespArr::~_RemRespArr() {
    // The array owns its responses. Whoever removes one with RemoveAt must delete it, as
    // TakeFirstResponse does.
    for (int32_t i = 0; i < GetCount(); ++i)
        delete static_cast<_RemResponse *>(GetAt(i));
}

// --- _RemCursor --------------------------------------------------------------------------

void *_RemCursor::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void _RemCursor::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t _RemCursor::NextResponse(RemoteAccess *owner, _RemResponse *&out) {
    out = nullptr;
    // Index 0 may hold the response the caller is still reading, so the new answer goes behind it.
    // With one delivered response the index is 1 and the count 1, and a second is added; if that
    // one is never taken, the next request finds a count of 2 and reuses it. A queue thus holds
    // two responses at most.
    const int32_t index = m_delivered ? 1 : 0;
    _RemResponse *response = nullptr;
    if (index < m_responses.GetCount()) {
        response = static_cast<_RemResponse *>(m_responses.GetAt(index));
        response->Reset();
    } else {
        response = new _RemResponse();
        if (!response)
            return ZTErr::ALLOCERR;
        const int32_t rc = m_responses.Add(response);
        if (rc) {
            // The array did not take it over, so it has to be deleted here.
            delete response;
            return rc;
        }
    }
    response->SetOwner(owner);
    out = response;
    return 0;
}

int32_t _RemCursor::TakeFirstResponse(_RemResponse *&out) {
    out = nullptr;
    // The response delivered last time is freed now, so a pointer from an earlier call must not be
    // used after this one. If nothing came in behind it, the queue is empty and the result is
    // SQL_DISCON.
    if (m_delivered) {
        if (m_responses.GetCount() > 0)
            delete static_cast<_RemResponse *>(m_responses.RemoveAt(0));
    }
    if (m_responses.GetCount() == 0) {
        m_delivered = 0;
        return ZTErr::SQL_DISCON;
    }
    m_delivered = 1;
    out = static_cast<_RemResponse *>(m_responses.GetAt(0));
    return 0;
}

int32_t _RemCursor::LastResponse(_RemResponse *&out) {
    // NextResponse places the slot of the newest request at the end, so this is where a pending
    // answer belongs.
    const int32_t n = m_responses.GetCount();
    out = n > 0 ? static_cast<_RemResponse *>(m_responses.GetAt(n - 1)) : nullptr;
    return out ? 0 : ZTErr::SQL_DISCON;
}

void _RemCursor::FailAll(int32_t code) {
    // A response already delivered is marked too, not just those still waiting.
    for (int32_t i = 0; i < m_responses.GetCount(); ++i)
        static_cast<_RemResponse *>(m_responses.GetAt(i))->SetError(code, ZTString(), ZTString());
}

// --- RemoteDb ----------------------------------------------------------------------------

RemoteDb::RemoteDb(SubErrHand *handler) : ZTDb(handler), m_queues(11) {
    m_dbmsName = "Remote";
}

RemoteDb::~RemoteDb() {
    // The writer may still refer to m_request; the link is cut while both members exist.
    m_writer.SetList(nullptr);
}

void *RemoteDb::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void RemoteDb::operator delete(void *block) noexcept {
    psys::Free(block);
}

void RemoteDb::TraceCode(int32_t code, const char *suffix) {
    ZTString line;
    GetErrorText(code, line);
    // Without a handler or a known text the code itself is traced in hex: 1017 appears as 0x3F9.
    if (line.IsEmpty()) {
        char number[16];
        std::snprintf(number, sizeof number, "0x%X", static_cast<unsigned>(code));
        line = number;
    }
    line.Append(suffix);
    Trace(line.GetText(), nullptr);
}

ZTString RemoteDb::GetDescription() const {
    return ZTString("RemoteDb");
}

void RemoteDb::SwitchEncryption() {}

int32_t RemoteDb::IsEncrypted() const {
    return 0;
}

// --- login and logout ---

int32_t RemoteDb::Login(const char *database, const char *user, const char *password, const char *server) {
    // Copies first: the arguments may point into this connection's own texts.
    const ZTString databaseText(database ? database : ""), userText(user ? user : "");
    const ZTString passwordText(password ? password : ""), serverText(server ? server : "");

    // The setting from before the login. It is compared at the end with the one in force after
    // LoadConfiguration, to decide whether the password must be rewritten.
    int32_t rememberedCrypt = m_pwCrypt;
    m_loginRunning = 0;
    m_transactionLost = 0;
    // The former session is logged off first, while its connection is still open and before the
    // login texts are replaced.
    DropSession();
    int32_t rc = SetErrorMappings(kLoginMappings);
    if (rc)
        return m_lastError = rc;

    SetOperation("Login()");
    SetLoginTexts(databaseText.GetText(), userText.GetText(), passwordText.GetText(), serverText.GetText());
    if (TraceOn(kTraceOps)) {
        ZTString line("Login User = ");
        line.Append(m_user);
        Trace(line.GetText(), nullptr);
    }

    // Both texts are checked before the transport is opened, so a login that lacks one costs no
    // connection.
    if (m_user.IsEmpty())
        rc = ZTErr::SQL_USRPSW;
    else if (m_database.IsEmpty())
        rc = ZTErr::DB_CONFINVAL;
    else
        rc = OpenTransport();

    if (rc == 0) {
        if (IsFramedPassword(m_password)) {
            m_pwCrypt = 0;
            rememberedCrypt = 1;
        }
        rc = RemoteLogin();
        if (rc == ZTErr::DB_PROTOERR) {
            // The gateway could not read the request: try the other cipher setting, but only
            // when that protects the password at least as well as the first try did.
            if (!IsEncrypted()) {
                SwitchEncryption();
                rc = RemoteLogin();
            } else {
                Trace("Login refused as unreadable; not repeated without encryption", nullptr);
            }
        }
    }

    if (rc == 0) {
        SetErrorMappings(kNoMappings);
        SQLAccess *cursor = GetCursor();
        if (!cursor)
            rc = m_lastError ? m_lastError : ZTErr::ALLOCERR;
        if (rc == 0) {
            // Find() == 0 tests for a prefix. A kind of "Oracle" gives way to the version text if
            // the query yields one; a kind starting with "Remote" is emptied, which skips the
            // built-in commands below.
            const ZTString kind = m_dbmsName.Upper();
            if (kind.Find("ORACLE") == 0) {
                ZTString version;
                if (QueryServerVersion(cursor, version, nullptr) == 0 && !version.IsEmpty())
                    m_dbmsName = version;
            } else if (kind.Find("REMOTE") == 0) {
                m_dbmsName.Empty();
            }
            if (!m_dbmsName.IsEmpty()) {
                DbiDataArr rows;
                rc = BuildBuiltInDbi(m_dbmsName.GetText(), rows);
                if (rc == 0 && rows.GetCount() > 0)
                    rc = LoadDbiCommands(rows);
            }
        }
        if (rc == 0)
            rc = LoadConfiguration(cursor);
        // Bring the server password into the form the database-held setting asks for.
        if (rc == 0 && m_readPWCrypt && m_pwCrypt != rememberedCrypt && !m_password.IsEmpty() &&
            !IsFramedPassword(m_password)) {
            // A copy, so that the argument does not point into m_password while the password is
            // being changed.
            const ZTString current(m_password);
            rc = cursor->ChangePasswd(current.GetText());
        }
        // The cursor goes before a possible Logout, while the session it belongs to is still open.
        delete cursor;
        if (rc)
            Logout();
    } else {
        Logout();
    }

    if (rc) {
        // With an empty m_user GetCursor refuses with SQL_DISCON, so no work can start after a
        // failed login. A refused password is an expected outcome and is not logged.
        m_database.Empty();
        m_user.Empty();
        if (rc != ZTErr::SQL_USRPSW)
            LogError(rc, "Login()");
    }
    // Logout has set m_lastError to 0, so the result is stored last.
    return m_lastError = rc;
}

void RemoteDb::Logout() {
    SetOperation("Logout()");
    m_lastError = 0;
    if (TraceOn(kTraceOps))
        Trace("Logout()", nullptr);
    DropSession();
    m_transactionLost = 0;
    ClearLoginTexts();
}

int32_t RemoteDb::Disconnect() {
    // Unlike Logout this keeps the login texts, so a later request that carries permission can log
    // in again through SendRequest.
    m_lastError = 0;
    SetOperation("Disconnect()");
    if (TraceOn(kTraceOps))
        Trace("Disconnect()", nullptr);
    DropSession();
    m_transactionLost = 0;
    return m_lastError;
}

int32_t RemoteDb::IsConnected() const {
    // Tells the last known state without asking the server; a session the server has ended counts
    // as open until an answer shows it.
    return m_sessionId != 0;
}

void RemoteDb::LogError(int32_t code, const char *context) {
    ZTString name(GetDescription());
    name.Append(" Error");
    // Without a context the log names m_operation. SendPending and ReceiveFor leave their suffix
    // there on failure, so a failed release can read "UngetCursor()/Request()".
    LogErrorNamed(name, " in ", context ? context : m_operation.GetText(), code);
}

void RemoteDb::Trace(const char *text, const char *prefix) {
    TraceNamed(GetDescription(), text, prefix);
}

int32_t RemoteDb::GetErrorText(int32_t nativeCode, ZTString &out) {
    out.Empty();
    if (!m_errHand)
        return 0;
    return m_errHand->GetMessage(nativeCode, out, nullptr);
}

int32_t RemoteDb::IsWideMode() const {
    return m_wide;
}

void RemoteDb::SetWideMode(int32_t on) {
    m_wide = on ? 1 : 0;
}

int32_t RemoteDb::RemoteLogin() {
    // Set while RunSessionProcedures is at work; a session lost by its calls must not start a
    // login inside the login.
    if (m_loginRunning)
        return ZTErr::SQL_DISCON;
    // The clock gives the starting number, and the remainder keeps it from 0 to one below the
    // limit, the range AdvanceRequestNumber stays in.
    m_requestNumber = static_cast<int32_t>(std::time(nullptr) % kRemoteRequestNumberLimit);
    ZTString password;
    GetLoginPassword(password, 1);

    // The login has chunks of its own, because m_request may belong to a request that is waiting
    // for this login.
    ChunkList chunks;
    int32_t rc = ResetChunks(chunks);
    if (rc == 0) {
        ChunkWriter writer(&chunks);
        writer.Open();
        rc = WriteWireText(writer, m_database, 1);
        if (rc == 0)
            rc = WriteWireText(writer, m_user, 1);
        if (rc == 0)
            rc = WriteWireText(writer, password, 1);
        if (rc == 0)
            rc = WriteWireText(writer, ZTString("EN"), 1);
        if (rc == 0)
            rc = RemoteWriteInt32(writer, m_blockSize);
        // The writer is closed even after a failed write, but its result counts only if the writes
        // succeeded, so the first error is the one reported.
        const int32_t closed = writer.Close();
        if (rc == 0)
            rc = closed;
    }
    _RemResponse response;
    // Runs twice at most. Send and receive get one try each, and a broken connection on attempt 0
    // leads back to the top. An unfinished login answer is turned into a timeout, which ends the
    // loop.
    for (int32_t attempt = 0; rc == 0; ++attempt) {
        int32_t token = 0;
        rc = SendRequest(chunks, REMOTE_OP_LOGIN, 1, &token);
        if (rc == 0)
            rc = ReceiveResponse(response, chunks, REMOTE_OP_LOGIN, 1, &token);
        if (rc == 1 || response.GetServerStatus() == REMOTE_STATUS_INCOMPLETE)
            rc = ZTErr::ZTNET_TIMEOUT;
        if (attempt == 0 && IsRepeatable(rc)) {
            TraceCode(rc, ", repeat login");
            rc = 0;
            continue;
        }
        break;
    }
    if (rc)
        return rc;

    // Both values are read before either is stored, so an answer cut short leaves m_sessionId as
    // it was.
    int32_t session = 0;
    rc = RemoteReadInt32(response, session);
    ZTString kind;
    if (rc == 0)
        rc = ReadWireText(response, kind);
    if (rc)
        return rc;
    m_sessionId = session;
    m_dbmsName = kind;
    // The id admits to the open session: the trace tells that one began, not which.
    if (TraceOn(kTraceRows))
        Trace("remote session id = ****", nullptr);
    RunSessionProcedures();
    return 0;
}

void RemoteDb::RunSessionProcedures() {
    if (m_userName.IsEmpty() && m_moduleName.IsEmpty())
        return; // no cursor to take and release
    // While this is set, SendPending withholds the permission to reconnect and RemoteLogin refuses
    // to run.
    m_loginRunning = 1;
    SQLAccess *cursor = GetCursor();
    if (cursor) {
        // Failures of these calls are ignored: the session works without them.
        if (!m_userName.IsEmpty() && cursor->LoadCommand("zt_setuser") == 0 && cursor->BindWString(0, m_userName) == 0)
            (void)cursor->Execute(1);
        if (!m_moduleName.IsEmpty() && cursor->LoadCommand("zt_setmodule") == 0 &&
            cursor->BindString(0, m_moduleName) == 0)
            (void)cursor->Execute(1);
        delete cursor;
    }
    m_loginRunning = 0;
}

// --- cursors ---

SQLAccess *RemoteDb::GetCursor() {
    SetOperation("GetCursor()");
    m_lastError = 0;
    if (TraceOn(kTraceOps))
        Trace("GetCursor()", nullptr);
    int32_t rc = 0;
    RemoteAccess *cursor = nullptr;
    if (m_user.IsEmpty()) {
        rc = ZTErr::SQL_DISCON;
    } else {
        cursor = new RemoteAccess(this);
        if (!cursor)
            rc = ZTErr::ALLOCERR;
        else
            rc = m_cursors.Add(cursor);
        if (rc == 0) {
            // Raised before use: a counter at 0 gives the first cursor id 1, which keeps cursors
            // apart from queue 0 and from kReleaseQueue.
            cursor->SetId(++m_cursorCounter);
        } else if (cursor) {
            cursor->SetId(-1); // never known to the server
            delete cursor;
            cursor = nullptr;
        }
    }
    if (rc) {
        m_lastError = rc;
        LogError(rc, nullptr);
    }
    return cursor;
}

void RemoteDb::UngetCursor(RemoteAccess *cursor) {
    const ZTString saved(m_operation);
    SetOperation("UngetCursor()");
    if (TraceOn(kTraceOps))
        Trace("UngetCursor()", nullptr);
    int32_t rc = 0;
    const int32_t id = cursor->GetId();
    // Only an open session is told of the release. SendPending gets no token, so a lost session is
    // not reopened just to give a cursor back.
    if (m_sessionId && id > 0) {
        // The answer waits in a queue of its own: a release may run inside a reconnect, while
        // an answer of the simple requests is being received.
        rc = BeginRequest(REMOTE_OP_UNGET, kReleaseQueue, nullptr);
        if (rc == 0)
            rc = RemoteWriteInt32(m_writer, id);
        if (rc == 0)
            rc = SendPending(nullptr);
        if (rc == 0)
            rc = ReceiveFor(kReleaseQueue, nullptr, 0);
    }
    if (id > 0) {
        // A response of this cursor still on the way is read first, so that the next request
        // does not try to park it in a queue that is gone.
        if (m_responsePending && m_pendingCursor == id)
            ReceiveFor(id, nullptr, 0);
        m_queues.Remove(id);
    }
    cursor->SetId(-1);
    const int32_t index = m_cursors.IndexOf(cursor);
    if (index >= 0)
        m_cursors.RemoveAt(index);
    if (rc)
        LogError(rc, nullptr);
    else
        m_operation = saved;
}

_RemCursor *RemoteDb::FindQueue(int32_t cursorId) const {
    return static_cast<_RemCursor *>(m_queues.Find(cursorId));
}

// --- requests ---

int32_t RemoteDb::ResetChunks(ChunkList &chunks) {
    chunks.Clear();
    // The header is the first chunk and goes in before it is filled. SendRequest writes m_header
    // ahead of each send, so a repeat after a reconnect carries the new session id.
    return chunks.Insert(ChunkList::kEnd, m_header, kRemoteHeaderSize, 0);
}

void RemoteDb::AdvanceRequestNumber() {
    // The number one below the limit is followed by 0.
    if (++m_requestNumber >= kRemoteRequestNumberLimit)
        m_requestNumber = 0;
}

int32_t RemoteDb::BeginRequest(int16_t opcode, int32_t cursorId, RemoteAccess *owner) {
    // The answer still on the way is read before anything else is sent; its errors stay with
    // it and do not stop the new request.
    if (m_responsePending) {
        if (_RemCursor *pending = FindQueue(m_pendingCursor)) {
            _RemResponse *last = nullptr;
            if (pending->LastResponse(last) == 0) {
                int32_t token = 0;
                // This must come before m_request is reset below, since the receive may have to
                // send the former request again. The token of 0 rules out a reconnect for it.
                ReceiveResponse(*last, m_request, m_pendingOpcode, 3, &token);
                if (last->GetServerStatus() == REMOTE_STATUS_INCOMPLETE)
                    Continue(*last);
            }
        }
        // Cleared even when the queue no longer exists, so that a vanished cursor cannot hold up
        // later requests.
        m_responsePending = 0;
    }

    // A queue is created with the first request of its cursor id and then used again.
    _RemCursor *queue = FindQueue(cursorId);
    if (!queue) {
        queue = new _RemCursor(cursorId);
        if (!queue)
            return ZTErr::ALLOCERR;
        const int32_t rc = m_queues.Insert(queue);
        if (rc) {
            delete queue;
            return rc;
        }
    }
    _RemResponse *slot = nullptr;
    // The slot is claimed before anything is sent, so that ReceiveFor later finds it as the last
    // response of the queue.
    int32_t rc = queue->NextResponse(owner, slot);
    if (rc)
        return rc;

    m_pendingOpcode = opcode;
    m_pendingCursor = cursorId;
    rc = ResetChunks(m_request);
    if (rc == 0)
        rc = m_writer.SetList(&m_request);
    if (rc == 0)
        rc = m_writer.Open();
    return rc;
}

int32_t RemoteDb::StartStatementRequest(ZTWriter *&out, int32_t cursorId, RemoteAccess *owner) {
    out = nullptr;
    m_operation.Empty();
    const int32_t rc = BeginRequest(REMOTE_OP_STATEMENT, cursorId, owner);
    // The writer remains this object's own and is handed out only on success. The caller writes
    // into it and then calls SendPending; the next request, of whichever cursor, opens it anew.
    if (rc == 0)
        out = &m_writer;
    return rc;
}

int32_t RemoteDb::SendPending(int32_t *token) {
    const ZTString saved(m_operation);
    m_operation.Append("/Request()");
    // The number moves once for each request. Repeats in SendRequest keep it, unless a reconnect
    // starts the numbering afresh, and the answer must bring it back.
    AdvanceRequestNumber();
    int32_t none = 0;
    // No token, or a login in progress, means no permission to reconnect: the local 0 stands in.
    if (!token || m_loginRunning)
        token = &none;
    int32_t rc = m_writer.Close();
    if (rc == 0)
        rc = SendRequest(m_request, m_pendingOpcode, 2, token);
    if (rc == 0)
        m_operation = saved;
    return rc;
}

int32_t RemoteDb::SendRequest(ChunkList &chunks, int16_t opcode, int32_t tries, int32_t *token) {
    // The token is the caller's permission for one new login, set to 0 once used. The number of
    // tries limits the sends: with 2, a broken connection at attempts 1 is repeated and at
    // attempts 2 is returned.
    int32_t attempts = 0;
    for (;;) {
        if (!m_sessionId && opcode != REMOTE_OP_LOGIN) {
            // After a lost session inside a transaction the caller's work is gone: nothing
            // may run on a new session until the caller has rolled back.
            if (!token || !*token || m_transactionLost)
                return ZTErr::SQL_DISCON;
            Trace("Internal reconnect", nullptr);
            *token = 0;
            // RemoteLogin can run the session procedures, which build their requests in m_request,
            // and that may be this very list. The chunks are therefore parked outside it and
            // brought back even when the login fails; the pending fields are restored for the same
            // reason.
            ChunkList aside;
            int32_t rc = chunks.MoveTo(aside);
            if (rc)
                return rc;
            const int32_t pendingCursor = m_pendingCursor;
            const int16_t pendingOpcode = m_pendingOpcode;
            rc = RemoteLogin();
            chunks.Clear();
            const int32_t back = aside.MoveTo(chunks);
            m_pendingCursor = pendingCursor;
            m_pendingOpcode = pendingOpcode;
            if (rc == 0)
                rc = back;
            if (rc)
                return rc;
        }
        // Filled inside the loop, because a reconnect just above changes both the session id and
        // the request number.
        RemoteFillHeader(m_header, m_sessionId, m_requestNumber, opcode);
        ++attempts;
        const int32_t rc = SendRequestData(chunks);
        if (rc == 0) {
            m_responsePending = 1;
            return 0;
        }
        // A login is not sent again after a timeout, though it is after a broken connection.
        const bool repeat = IsRepeatable(rc) || (rc == ZTErr::ZTNET_TIMEOUT && opcode != REMOTE_OP_LOGIN);
        if (attempts < tries && repeat) {
            TraceCode(rc, ", repeat request");
            continue;
        }
        return rc;
    }
}

int32_t RemoteDb::ReadResponseHeader(_RemResponse &response, ZTString &text, ZTString &detail, int32_t &mapped) {
    // The return value tells whether the header could be read. An error reported by the server
    // comes back in mapped, with a return value of 0.
    mapped = 0;
    int32_t number = 0;
    int16_t unused = 0;
    int32_t status = 0;
    int32_t vendor = 0;
    int32_t rc = RemoteReadInt32(response, number);
    if (rc)
        return rc;
    // An answer to some other request; nothing after it can be matched any more, so the session
    // ends with DB_PROTOERR.
    if (number != m_requestNumber) {
        detail = "request number mismatch";
        return ZTErr::DB_PROTOERR;
    }
    rc = RemoteReadInt16(response, unused);
    if (rc == 0)
        rc = RemoteReadInt32(response, status);
    if (rc == 0)
        rc = RemoteReadInt32(response, vendor);
    if (rc == 0)
        rc = ReadWireText(response, text);
    if (rc)
        return rc;
    response.SetServerStatus(status);
    if (status == REMOTE_STATUS_OK)
        return 0;

    ZTString message("Servlet error ");
    message.Append(ZTStringFromLong(status));
    int32_t code = 0;
    switch (status) {
    case REMOTE_STATUS_LOGIN:
        code = ZTErr::SQL_USRPSW;
        break;
    case REMOTE_STATUS_DISCONNECTED:
        code = ZTErr::SQL_DISCON;
        // The server has already closed the session; with the id at 0, DropSession sends no logoff
        // for it.
        m_sessionId = 0;
        detail = "disconnected by server";
        break;
    case REMOTE_STATUS_DATABASE:
        // During a login a vendor number 1017 becomes SQL_USRPSW here. An unmapped number, say
        // 5000, gives ERR_SUBSYS and the message "Vendor error 5000", which is used only if the
        // server sent no text.
        if (!MapError(vendor, code)) {
            code = ZTErr::ERR_SUBSYS;
            message = "Vendor error ";
            message.Append(ZTStringFromLong(vendor));
        }
        break;
    case REMOTE_STATUS_PROTOCOL:
    case REMOTE_STATUS_PROTOCOL2:
        code = ZTErr::DB_PROTOERR;
        detail = "protocoll error";
        break;
    case REMOTE_STATUS_INCOMPLETE:
        // Not an error but a sign that more is to come; the callers see the status and go on with
        // Continue.
        code = 1;
        break;
    default:
        // Upper() makes the search independent of case. A match yields SQL_NOSRV, which ends the
        // session, while ERR_SUBSYS leaves it open.
        code = text.Upper().Find("IO EXCEPTION:") != ZTString::npos ? ZTErr::SQL_NOSRV : ZTErr::ERR_SUBSYS;
        break;
    }
    if (text.IsEmpty())
        text = message;
    const RemoteAccess *owner = response.GetOwner();
    if (code != 1 && !(owner && owner->IsSilent())) {
        ZTString line("Error from server: ");
        line.Append(text);
        Trace(line.GetText(), nullptr);
    }
    mapped = code;
    return 0;
}

int32_t RemoteDb::ReceiveResponse(_RemResponse &response, ChunkList &chunks, int16_t opcode, int32_t tries,
                                  int32_t *token) {
    int32_t attempts = 0;
    int32_t rc = 0;
    int32_t mapped = 0;
    ZTString text, detail;
    for (;;) {
        // The answer counts as consumed from here on, even if reading it fails. A repeat through
        // SendRequest sets the mark again.
        m_responsePending = 0;
        text.Empty();
        detail.Empty();
        mapped = 0;
        ZTReader *reader = nullptr;
        rc = ReceiveResponseData(reader);
        // A timeout weighs double. With 3 tries, broken connections are repeated at 1 and 2 and
        // end at 3, while timeouts are repeated at 2 and end at 4, so there are three waits in one
        // case and two in the other.
        attempts += rc == ZTErr::ZTNET_TIMEOUT ? 2 : 1;
        if (rc == 0 && !reader)
            rc = ZTErr::ZTNET_CONNBROKEN;
        if (rc == 0)
            rc = response.Load(*reader);
        if (rc == 0)
            rc = ReadResponseHeader(response, text, detail, mapped);
        // These statuses end the session and may be repeated on a new one.
        if (rc == 0 && EndsSession(mapped))
            rc = mapped;
        // The logoff is excluded because DropSession itself sends it and would otherwise call
        // itself again from here.
        if (opcode != REMOTE_OP_LOGOFF && EndsSession(rc)) {
            if (rc == ZTErr::DB_PROTOERR) {
                ZTString line(detail);
                line.Append(" - disconnect");
                Trace(line.GetText(), nullptr);
            } else {
                Trace("session invalid - disconnect", nullptr);
            }
            // Noted before DropSession, which clears m_inTransaction.
            if (m_inTransaction)
                m_transactionLost = 1;
            DropSession();
        }
        if (rc == 0)
            break;
        const bool repeatable = IsRepeatable(rc) || rc == ZTErr::ZTNET_TIMEOUT;
        if (attempts < tries && repeatable) {
            TraceCode(rc, ", repeat request");
            rc = SendRequest(chunks, opcode, 2, token);
            if (token)
                *token = 0;
            if (rc)
                break;
            continue;
        }
        // SendRequest logs in anew and sets the token to 0, so this path cannot be taken again on
        // the same permission. If a transaction was lost it returns SQL_DISCON instead, and the
        // loop ends.
        if (!m_sessionId && token && *token && opcode != REMOTE_OP_LOGIN && opcode != REMOTE_OP_LOGOFF) {
            Trace("database disconnected, repeat request", nullptr);
            rc = SendRequest(chunks, opcode, 2, token);
            if (rc)
                break;
            continue;
        }
        break;
    }
    // A refused statement leaves rc at 0 and arrives here through mapped; the session stays open
    // for it.
    const int32_t code = rc ? rc : mapped;
    if (code) {
        response.SetError(code, text, detail);
        return response.CheckError();
    }
    return 0;
}

int32_t RemoteDb::Continue(_RemResponse &response) {
    const ZTString saved(m_operation);
    SetOperation("Continue()");
    // The request is a bare header. Its number is not advanced, so each further part must still
    // carry the number of the request it belongs to.
    ChunkList chunks;
    int32_t rc = ResetChunks(chunks);
    if (rc)
        response.SetError(rc, ZTString(), ZTString());
    while (rc == 0 || rc == 1) {
        if (TraceOn(kTraceOps))
            Trace("Continue()", nullptr);
        // No reconnect: the rest of the answer exists only in the session that began it.
        int32_t token = 0;
        rc = SendRequest(chunks, REMOTE_OP_CONTINUE, 2, &token);
        if (rc) {
            response.SetError(rc, ZTString(), ZTString());
            break;
        }
        rc = ReceiveResponse(response, chunks, REMOTE_OP_CONTINUE, 3, &token);
        // Each part replaces the body of the one before. Status INCOMPLETE comes with a return
        // value of 1 and leads to another round; any other status ends the loop.
        if (response.GetServerStatus() != REMOTE_STATUS_INCOMPLETE)
            break;
    }
    m_operation = saved;
    return rc;
}

int32_t RemoteDb::ReceiveFor(int32_t cursorId, _RemResponse **out, int32_t permission) {
    const ZTString saved(m_operation);
    m_operation.Append("/Receive()");
    if (out)
        *out = nullptr;
    _RemCursor *queue = FindQueue(cursorId);
    if (!queue)
        return ZTErr::SQL_DISCON;
    int32_t token = permission;
    // If the mark names another cursor or is clear, this cursor's answer was already read into its
    // slot by BeginRequest.
    if (m_responsePending && m_pendingCursor == cursorId) {
        _RemResponse *last = nullptr;
        if (queue->LastResponse(last) == 0) {
            // The result is not looked at here, because an error stays in the response and comes
            // out of CheckError below.
            ReceiveResponse(*last, m_request, m_pendingOpcode, 3, &token);
            if (last->GetServerStatus() == REMOTE_STATUS_INCOMPLETE)
                Continue(*last);
        }
        m_responsePending = 0;
    }
    _RemResponse *first = nullptr;
    int32_t rc = queue->TakeFirstResponse(first);
    if (rc == 0)
        rc = first->CheckError();
    if (rc == 0) {
        // The queue keeps ownership; the pointer holds until the next response is taken from this
        // queue.
        if (out)
            *out = first;
        m_operation = saved;
    }
    return rc;
}

int32_t RemoteDb::RunSimpleRequest(int16_t opcode, int32_t permission) {
    int32_t rc = BeginRequest(opcode, 0, nullptr);
    int32_t token = permission;
    if (rc == 0)
        rc = SendPending(&token);
    // SendPending may have used up the permission, so what is left of it is passed on and one
    // request cannot log in twice.
    if (rc == 0)
        rc = ReceiveFor(0, nullptr, token);
    return rc;
}

int32_t RemoteDb::BeginWork() {
    SetOperation("BeginWork()");
    // Work after a lost session waits until the caller has rolled the old work back.
    int32_t rc = m_transactionLost ? ZTErr::SQL_DISCON : RunSimpleRequest(REMOTE_OP_BEGIN, 1);
    if (rc == 0)
        m_inTransaction = 1;
    return m_lastError = rc;
}

int32_t RemoteDb::Commit() {
    SetOperation("Commit()");
    // Cleared before the request, so a session lost during the commit is reported by this result
    // alone and does not also set m_transactionLost.
    m_inTransaction = 0;
    int32_t rc;
    if (m_transactionLost) {
        m_transactionLost = 0;
        rc = ZTErr::SQL_DISCON; // the work went with the session
    } else {
        rc = RunSimpleRequest(REMOTE_OP_COMMIT, 0);
    }
    return m_lastError = rc;
}

int32_t RemoteDb::Rollback() {
    SetOperation("Rollback()");
    m_inTransaction = 0;
    if (m_transactionLost) {
        // The server dropped the work with the session; the caller knows now.
        m_transactionLost = 0;
        return m_lastError = 0;
    }
    return m_lastError = RunSimpleRequest(REMOTE_OP_ROLLBACK, 0);
}

void RemoteDb::DropSession() {
    if (m_sessionId) {
        ChunkList chunks;
        _RemResponse response;
        if (ResetChunks(chunks) == 0) {
            // The logoff is a request of its own and needs a new number. Its outcome is not passed
            // on: the session counts as closed here even if the server never answers.
            AdvanceRequestNumber();
            for (int32_t attempt = 0; attempt < 2 && m_sessionId; ++attempt) {
                int32_t token = 0;
                int32_t rc = SendRequest(chunks, REMOTE_OP_LOGOFF, 1, &token);
                if (rc == 0)
                    rc = ReceiveResponse(response, chunks, REMOTE_OP_LOGOFF, 1, &token);
                if (attempt == 0 && IsRepeatable(rc)) {
                    TraceCode(rc, ", repeat logoff");
                    continue;
                }
                break;
            }
        }
        m_sessionId = 0;
    }
    CloseTransport();
    m_inTransaction = 0;
    m_responsePending = 0;
    m_queues.SaveCursor();
    for (ZTHashObj *obj = m_queues.First(); obj; obj = m_queues.Next())
        static_cast<_RemCursor *>(obj)->FailAll(ZTErr::SQL_DISCON);
    m_queues.RestoreCursor();
}

void RemoteDb::SetBlockSize(int32_t n) {
    m_blockSize = n > 0 ? n : kDefaultBlockSize;
    // The block size is sent only with the login, so the session is dropped and the new size
    // applies from the next one. Zero or less selects the default.
    DropSession();
}

// --- wire texts ---

int32_t RemoteDb::WriteWireText(ZTWriter &writer, const ZTString &text, int32_t raw) const {
    ZTString converted;
    // Raw texts, such as those of the login, skip the conversion for the database; both kinds are
    // then turned into UTF-8.
    if (raw)
        converted = text;
    else
        ConvertToDb(converted, text, 1);
    return RemoteWriteString(writer, RemoteUtf8FromCodePage(converted.GetText(), converted.GetLength()));
}

int32_t RemoteDb::WriteWireWText(ZTWriter &writer, const ZTWString &text) const {
    return RemoteWriteString(writer, RemoteUtf8FromUnits(text.GetText(), static_cast<size_t>(text.GetLength())));
}

int32_t RemoteDb::ReadWireText(ZTReader &reader, ZTString &out, bool *truncated) const {
    out.Empty();
    if (truncated)
        *truncated = false;
    std::string bytes;
    const int32_t rc = RemoteReadString(reader, bytes);
    if (rc)
        return rc;
    const std::string text = RemoteCodePageFromUtf8(bytes);
    // Measured in code page bytes, where a character can be shorter than in UTF-8, and before the
    // cut, which would hide the excess. One byte over ZTStringMaxLength sets the mark and loses
    // that byte.
    if (truncated && text.size() > ZTStringMaxLength)
        *truncated = true;
    const ZTString cut = Utf8Cut(text);
    ConvertFromDb(out, cut, 1);
    return 0;
}
