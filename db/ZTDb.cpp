/*
 * Keeps the part of a database login that is the same for every back end and drives the server
 * through SQLAccess cursors. LoadConfiguration reads the PWCrypt switch and the rows of table dbi,
 * and LoadDbiCommands spreads those rows over the error map, the command table, the name settings
 * and the value conversion. MapError, GetCommand, ConvertToDb and GetCurrentDate later answer from
 * that state. BuildBuiltInDbi makes rows of the same shape from the constant tables, so both
 * sources can go through the same loader. Most operations leave their result in m_lastError, while
 * the trace level is shared by all connections of the process.
 */
#include "db/ZTDb.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "db/SQLAccess.h"
#include "db/ZTWConfigDB.h"
#include "platform/sys/Memory.h"
#include "platform/sys/Settings.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// An object attached to the connection; the entry does not own it.
class DbObjRef : public ZTHashObj {
public:
    // The hash value is the caller's key itself, which is what RegisterObject and GetObject look
    // up.
    DbObjRef(int32_t key, void *obj) : key(key), obj(obj) {}
    int32_t Hash() const override { return key; }

    // Because this operator is noexcept, a new expression yields null on failure and skips the
    // constructor. That is what makes the null check in RegisterObject effective.
    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t key;
    void *obj;
};

// A native error number and its result code.
class ErrTrans : public ZTHashObj {
public:
    ErrTrans(int32_t native, int32_t code) : native(native), code(code) {}
    int32_t Hash() const override { return native; }

    // Non-throwing for the same reason as in DbObjRef: AddErrorMapping tests the result of new for
    // null.
    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t native;
    int32_t code;
};

// One level for the whole process, not per connection. SetTraceLevel replaces all bits at once.
uint16_t g_traceLevel = 0;

constexpr int32_t kDaySeconds = 86400;
// How long a measured clock difference is reused before GetCurrentDate asks the server again.
constexpr int32_t kDateCacheSeconds = 600;

// The entry with native number 0 ends the list, so 0 itself cannot be mapped here. Each native
// number may appear only once, since AddErrorMapping refuses a duplicate and loading stops there.
// 1403 becomes 1, the result the fetch loops below take as the end of the rows.
const ZTDbErrorPair kOracleErrors[] = {
    {1, ZTErr::SQL_NOUNIQ},
    {1017, ZTErr::SQL_USRPSW},
    {1005, ZTErr::SQL_USRPSW},
    {3549, ZTErr::SQL_USRPSW},
    {-100, ZTErr::SQL_DBLOCK},
    {1403, 1},
    {1405, 0},
    {1406, ZTErr::SQL_TRUNCATED},
    {1951, 0},
    {1920, ZTErr::SQL_USREXIST},
    {1013, ZTErr::SQL_USRCANCEL},
    {28, ZTErr::SQL_DISCON},
    {1033, ZTErr::SQL_DISCON},
    {1089, ZTErr::SQL_DISCON},
    {2399, ZTErr::SQL_DISCON},
    {3113, ZTErr::SQL_DISCON},
    {12537, ZTErr::SQL_DISCON},
    {12571, ZTErr::SQL_DISCON},
    {17002, ZTErr::SQL_DISCON},
    {1012, ZTErr::SQL_NOSRV},
    {1034, ZTErr::SQL_NOSRV},
    {3114, ZTErr::SQL_NOSRV},
    {12203, ZTErr::SQL_NOSRV},
    {12500, ZTErr::SQL_NOSRV},
    {24334, -5},
    {0, 0},
};

const ZTDbErrorPair kSybaseErrors[] = {
    {2601, ZTErr::SQL_NOUNIQ},
    {573, ZTErr::SQL_PSWLEN},
    {67175468, ZTErr::SQL_USRPSW},
    {4002, ZTErr::SQL_USRPSW},
    {84083974, ZTErr::SQL_DISCON},
    {2409, 0},
    {11155, 0},
    {0, 0},
};

// One constant row in the layout of table dbi. The meaning of flags depends on the code: for code
// 4 it carries the native error number.
struct DbiRow {
    int32_t code;
    int32_t flags;
    const char *text;
};

// Codes below 4 come first; the error mappings are inserted before the first row above 4.
const DbiRow kOracleHead[] = {{1, 0, "Oracle"}, {2, 1, "y"}, {3, 0, "NLS_UPPER"}};
const DbiRow kOracleOldDate = {100, 0, "SELECT SYSDATE FROM dual"};
const DbiRow kOracleNewDate = {100, 0, "SELECT CAST( SYSTIMESTAMP AS TIMESTAMP ) FROM dual"};
// Rows with equal codes form one command and must stay next to each other in their intended order.
// Code 106, for example, becomes a sequence of two statements, the REVOKE before the GRANT.
const DbiRow kOracleTail[] = {
    {101, 0, "SELECT USERNAME FROM V$SESSION"},
    {102, 0, "SELECT 1 FROM V$SESSION WHERE USERNAME = ':1'"},
    {103, 0, "CREATE USER :1 IDENTIFIED BY :5"},
    {104, 0, "ALTER USER :1 IDENTIFIED BY :7"},
    {105, 0, "ALTER USER :1 IDENTIFIED BY :7"},
    {106, 1, "REVOKE DBA, RESOURCE FROM :1"},
    {106, 0, "GRANT CONNECT TO :1"},
    {107, 1, "REVOKE DBA FROM :1"},
    {107, 0, "GRANT CONNECT, RESOURCE TO :1"},
    {108, 0, "GRANT CONNECT, RESOURCE, DBA TO :1"},
    {109, 0, "DROP USER :1"},
};

const DbiRow kSybaseHead[] = {{1, 0, "Sybase"}, {2, 1, "n"}, {3, 0, "upper"}};
const DbiRow kSybaseTail[] = {
    {100, 0, "SELECT getdate()"},
    {101, -1, "sp_who"},
    {101, 0, "loginame"},
    {103, 1, "sp_addlogin ':1', :3, ':4'"},
    {103, 0, "sp_adduser ':1'"},
    {104, 0, "sp_password :4, :5, ':1'"},
    {105, 0, "sp_password :4, :5"},
    {106, 1, "sp_role 'revoke', sa_role, ':1'"},
    {106, 1, "sp_role 'revoke', sso_role, ':1'"},
    {106, 1, "REVOKE create proc, create rule, create table, create view FROM :1"},
    {107, 1, "sp_role 'revoke', sa_role, ':1'"},
    {107, 1, "sp_role 'revoke', sso_role, ':1'"},
    {107, 0, "GRANT create proc, create rule, create table, create view TO :1"},
    {108, 0, "sp_role 'grant', sa_role, ':1'"},
    {108, 0, "sp_role 'grant', sso_role, ':1'"},
    {108, 0, "GRANT create proc, create rule, create table, create view TO :1"},
    {109, 0, "sp_dropuser ':1'"},
    {109, 0, "sp_droplogin ':1'"},
};

// A null text matches nothing, so the callers can pass a missing DBMS name without a check of
// their own.
bool StartsWith(const char *text, const char *prefix) {
    return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// A version number: the text up to its first "." read as a decimal number; 0 when none.
int32_t LeadingVersion(const char *text) {
    if (!text)
        return 0;
    int32_t n = 0;
    for (const char *p = text; *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        // Leaving here keeps the next multiplication by ten far inside the 32-bit range, however
        // many digits the text has.
        if (n > 1000000)
            return 0;
    }
    return n;
}

// Only the first character counts, and "j" is accepted as well as "y". Any other text means no.
bool IsYes(const ZTString &text) {
    char c = static_cast<char>(text.GetAt(0));
    return c == 'y' || c == 'Y' || c == 'j' || c == 'J';
}

int32_t AddRow(DbiDataArr &out, int32_t code, int32_t flags, const ZTString &text) {
    DbiData row;
    row.code = code;
    row.flags = flags;
    row.text = text;
    return out.Add(row);
}

template <size_t N> int32_t AddRows(DbiDataArr &out, const DbiRow (&rows)[N]) {
    for (const DbiRow &r : rows)
        if (int32_t rc = AddRow(out, r.code, r.flags, ZTString(r.text)))
            return rc;
    return 0;
}

// Writes each pair the way table dbi holds it: the native number in flags and the result code as
// decimal text, which DbiErrorCode reads back.
int32_t AddErrorRows(DbiDataArr &out, const ZTDbErrorPair *pairs) {
    for (const ZTDbErrorPair *p = pairs; p && p->native != 0; ++p)
        if (int32_t rc = AddRow(out, 4, p->native, ZTStringFromLong(p->code)))
            return rc;
    return 0;
}

// The code of a code-4 row: the texts 1100 to 1128 name the codes 0x70026 to 0x70042.
int32_t DbiErrorCode(const ZTString &text) {
    long n = std::strtol(text.GetText(), nullptr, 10);
    // The offset from 1100 is added to SQL_BNDOFL: 1100 gives that code itself and 1128 the one 28
    // above it. Other numbers are taken literally, so "1" stays 1 and "-5" stays -5.
    if (n >= 1100 && n <= 1128)
        return ZTErr::SQL_BNDOFL + static_cast<int32_t>(n - 1100);
    // long may be wider than 32 bits, so a number that would not survive the cast becomes 0.
    if (n < INT32_MIN || n > INT32_MAX)
        return 0;
    return static_cast<int32_t>(n);
}

// The set of bytes that EscapeText writes as hex digits. UnescapeText does not consult it and
// decodes any valid pair, so texts stored earlier stay readable if the set changes.
bool IsEscapedByte(uint8_t b) {
    if (b >= 128 && b <= 159)
        return true;
    switch (b) {
    case 0xA4:
    case 0xA6:
    case 0xAD:
    case 0xAF:
    case 0xB2:
    case 0xB3:
    case 0xB9:
    case 0xBC:
    case 0xBD:
    case 0xBE:
    case 0xD0:
    case 0xD7:
    case 0xDD:
    case 0xDE:
    case 0xF0:
    case 0xFD:
    case 0xFE:
        return true;
    default:
        return false;
    }
}

// Returns -1 for a character that is no hex digit. Both cases are accepted, although EscapeText
// writes lower case only.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void AssignBytes(ZTString &out, const std::string &bytes) {
    // The count parameter has 16 bits, so a longer result is cut at ZTStringMaxLength. Escaping
    // can reach this, as one byte may grow to three.
    size_t n = bytes.size() > ZTStringMaxLength ? ZTStringMaxLength : bytes.size();
    out.AssignCount(bytes.data(), static_cast<uint16_t>(n));
}

// The two letter pairs around a framed password. A site whose server passwords were
// framed with other letters sets them (four letters: prefix, then suffix).
void FrameLetters(std::string &prefix, std::string &suffix) {
    std::string letters = psys::GetSetting("DB_PASSWORD_FRAME", "ZqxK");
    // A setting of any other length is ignored as a whole. The two substr calls and the two-byte
    // comparisons in IsFramedPassword rely on exactly four letters.
    if (letters.size() != 4)
        letters = "ZqxK";
    prefix = letters.substr(0, 2);
    suffix = letters.substr(2, 2);
}

} // namespace

// --- value escaping ---

void EscapeText(ZTString &out, const ZTString &in) {
    static const char kHex[] = "0123456789abcdef";
    std::string bytes;
    bytes.reserve(in.GetLength());
    for (uint16_t i = 0; i < in.GetLength(); ++i) {
        // Held unsigned so that bytes from 128 up compare and shift correctly. Byte 0xA4 goes out
        // as "|a4": the high half 10 picks "a", the low half 4 picks "4".
        uint8_t b = in.GetAt(i);
        if (b == '|') {
            bytes += "||";
        } else if (IsEscapedByte(b)) {
            bytes += '|';
            bytes += kHex[b >> 4];
            bytes += kHex[b & 0x0F];
        } else {
            bytes += static_cast<char>(b);
        }
    }
    AssignBytes(out, bytes);
}

// Reverses EscapeText. In "|a4" the digits give 10 * 16 + 4 = 164, and the index moves past both
// of them.
void UnescapeText(ZTString &out, const ZTString &in) {
    std::string bytes;
    const char *t = in.GetText();
    const uint16_t n = in.GetLength();
    for (uint16_t i = 0; i < n; ++i) {
        if (t[i] != '|') {
            bytes += t[i];
            continue;
        }
        // The doubled mark is tested before the hex form, so "||80" comes back as the literal text
        // "|80" and not as a byte.
        if (i + 1 < n && t[i + 1] == '|') {
            bytes += '|';
            ++i;
            continue;
        }
        // Both digits must lie inside the text. A mark with fewer than two characters after it
        // yields -1 and is copied unchanged.
        int hi = i + 2 < n ? HexValue(t[i + 1]) : -1;
        int lo = i + 2 < n ? HexValue(t[i + 2]) : -1;
        if (hi >= 0 && lo >= 0) {
            bytes += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            bytes += '|'; // not an escape: copied as it is
        }
    }
    AssignBytes(out, bytes);
}

// --- ZTDb ---

ZTDb::ZTDb(SubErrHand *handler)
    : m_errHand(handler), m_objects(23), m_commands(23), m_errorMap(0), m_upperFunction("upper") {}

// Does not log out: Logout is pure virtual here, and the derived part is already gone when this
// body runs. A back end has to end its login in its own destructor.
ZTDb::~ZTDb() = default;

// Takes over the settings and login texts of the other connection, then leaves the real work to
// the back end's Login. Module, user and second name are taken only where this object has none.
// Error mappings, dialect commands and attached objects are not copied.
int32_t ZTDb::LoginLike(const ZTDb &other) {
    if (IsConnected())
        Logout();
    // Cleared after Logout, because the test before Login must not see an error left from the
    // earlier session.
    m_lastError = 0;
    m_pwCrypt = other.m_pwCrypt;
    m_errHand = other.m_errHand;
    m_convEnabled = other.m_convEnabled;
    m_convAlways = other.m_convAlways;
    m_toServer = other.m_toServer;
    m_fromServer = other.m_fromServer;
    if (m_secondName.IsEmpty())
        m_secondName = other.m_secondName;
    if (m_moduleName.IsEmpty())
        SetModule(other.m_moduleName, nullptr);
    if (m_userName.IsEmpty())
        (void)SetUser(other.m_userName, nullptr); // the session procedures are optional: nothing to check
    if (m_lastError == 0) {
        // Copies: Login stores the texts into this object's members.
        ZTString database(other.m_database), user(other.m_user), password(other.m_password), server(other.m_server);
        m_lastError = Login(database.GetText(), user.GetText(), password.GetText(),
                            server.IsEmpty() ? nullptr : server.GetText());
    }
    return m_lastError;
}

int32_t ZTDb::Disconnect() {
    return 0;
}

// Writes nothing when there is no handler or when the handler has no message for the code.
void ZTDb::LogError(int32_t code, const char *context) {
    if (!m_errHand)
        return;
    ZTString message;
    // The qualified call bypasses an override of Trace. LogErrorNamed has already put the
    // connection name into the context, and an override that adds the name would repeat it.
    if (m_errHand->GetMessage(code, message, nullptr) == 0)
        ZTDb::Trace(message.GetText(), context);
}

void ZTDb::Trace(const char *text, const char *prefix) {
    if (!m_errHand)
        return;
    ZTString line;
    if (prefix && *prefix) {
        line = prefix;
        line.AppendChar(' ');
    }
    line.Append(text ? text : "");
    m_errHand->WriteLogA(line);
}

// Builds the prefix and passes it to the base Trace: name "Oracle(orcl)" with prefix "Login" gives
// "Oracle(orcl) Login: text". The call is qualified so that a back end can use this method inside
// its own Trace override without endless recursion.
void ZTDb::TraceNamed(const ZTString &name, const char *text, const char *prefix) {
    ZTString line(name);
    if (prefix && *prefix) {
        line.AppendChar(' ');
        line.Append(prefix);
    }
    line.AppendChar(':');
    ZTDb::Trace(text, line.GetText());
}

void ZTDb::LogErrorNamed(const ZTString &name, const char *separator, const char *where, int32_t code) {
    ZTString line(name);
    if (where) {
        line.Append(separator);
        line.Append(where);
    }
    line.AppendChar(':');
    ZTDb::LogError(code, line.GetText());
}

int32_t ZTDb::GetErrorText(int32_t, ZTString &out) {
    out.Empty();
    return 0;
}

int32_t ZTDb::IsWideMode() const {
    return 0;
}

void ZTDb::SetWideMode(int32_t) {}

void ZTDb::SetValueConversion(int32_t alwaysOn, ZTDbConversion toServer, ZTDbConversion fromServer) {
    m_convAlways = alwaysOn;
    m_toServer = toServer;
    m_fromServer = fromServer;
    // Derived from both pointers, so the conversion methods can call either function without a
    // null check. Passing a null function switches conversion off.
    m_convEnabled = toServer && fromServer ? 1 : 0;
}

// Converts when conversion is enabled and either the caller forces it or it is set to be always
// on. Otherwise the text is passed through unchanged.
ZTString &ZTDb::ConvertToDb(ZTString &out, const ZTString &in, int32_t force) const {
    if (m_convEnabled && (force || m_convAlways)) {
        ZTString source(in); // out may be in
        m_toServer(out, source);
    } else if (&out != &in) {
        out = in;
    }
    return out;
}

ZTString &ZTDb::ConvertFromDb(ZTString &out, const ZTString &in, int32_t force) const {
    if (m_convEnabled && (force || m_convAlways)) {
        ZTString source(in);
        m_fromServer(out, source);
    } else if (&out != &in) {
        out = in;
    }
    return out;
}

ZTString &ZTDb::FramePassword(ZTString &out, const ZTString &in) {
    std::string prefix, suffix;
    FrameLetters(prefix, suffix);
    std::string framed = prefix;
    // Counts down from the length and reads at i - 1, which keeps the unsigned index from wrapping
    // below 0. "abc" becomes the prefix, "cba" and the suffix.
    for (uint16_t i = in.GetLength(); i > 0; --i)
        framed += static_cast<char>(in.GetAt(static_cast<uint16_t>(i - 1)));
    framed += suffix;
    AssignBytes(out, framed);
    return out;
}

bool ZTDb::IsFramedPassword(const ZTString &text) {
    std::string prefix, suffix;
    FrameLetters(prefix, suffix);
    const uint16_t n = text.GetLength();
    // At least one character must stand between the letter pairs. This also guarantees that both
    // two-byte comparisons stay inside the text.
    if (n <= 4)
        return false;
    return std::memcmp(text.GetText(), prefix.data(), 2) == 0 &&
           std::memcmp(text.GetText() + n - 2, suffix.data(), 2) == 0;
}

// An empty password is returned empty, and one that already carries the frame is not framed a
// second time.
ZTString &ZTDb::GetLoginPassword(ZTString &out, int32_t framed) const {
    if (framed && m_pwCrypt && !m_password.IsEmpty() && !IsFramedPassword(m_password))
        return FramePassword(out, m_password);
    out = m_password;
    return out;
}

// Exactly one of wide and narrow must be given, since narrow is dereferenced whenever wide is
// null. A cursor passed in stays with the caller, and only a temporary one is deleted.
void ZTDb::CallSessionProcedure(const char *procedure, const ZTWString *wide, const ZTString *narrow,
                                SQLAccess *cursor) {
    const int32_t keptError = m_lastError;
    SQLAccess *own = nullptr;
    if (!cursor)
        cursor = own = GetCursor();
    if (cursor && cursor->LoadCommand(procedure) == 0) {
        int32_t rc = wide ? cursor->BindWString(0, *wide) : cursor->BindString(0, *narrow);
        if (rc == 0)
            (void)cursor->Execute(0); // optional on the server: a failure is only logged
    }
    delete own;
    m_lastError = keptError; // the session procedures are optional on the server
}

// The procedure is called even when the name has not changed, so calling this with the current
// name after a login announces it to the new session. Without a connection the name is only
// stored.
int32_t ZTDb::SetUser(const ZTWString &name, SQLAccess *cursor) {
    if (name != m_userName)
        m_userName = name;
    if (IsConnected())
        CallSessionProcedure("zt_setuser", &m_userName, nullptr, cursor);
    return 0;
}

void ZTDb::SetModule(const ZTString &name, SQLAccess *cursor) {
    if (name != m_moduleName)
        m_moduleName = name;
    if (IsConnected())
        CallSessionProcedure("zt_setmodule", nullptr, &m_moduleName, cursor);
}

// Adds, replaces or removes the entry for a key. The replaced or removed object is not deleted, so
// whoever registered it must still release it.
int32_t ZTDb::RegisterObject(int32_t key, void *obj) {
    auto *entry = static_cast<DbObjRef *>(m_objects.Find(key));
    if (!obj) {
        if (entry)
            m_objects.Remove(key); // deletes the entry, not the object
        return m_lastError = 0;
    }
    if (entry) {
        entry->obj = obj;
        return m_lastError = 0;
    }
    entry = new DbObjRef(key, obj);
    if (!entry)
        return m_lastError = ZTErr::ALLOCERR;
    // The table takes the entry over only when Insert succeeds. After a failure it is still ours
    // to delete.
    int32_t rc = m_objects.Insert(entry);
    if (rc)
        delete entry;
    return m_lastError = rc;
}

void *ZTDb::GetObject(int32_t key) const {
    auto *entry = static_cast<const DbObjRef *>(m_objects.Find(key));
    return entry ? entry->obj : nullptr;
}

// An existing mapping is never overwritten. To change one, the map has to be cleared first, as
// SetErrorMappings and LoadDbiCommands do.
int32_t ZTDb::AddErrorMapping(int32_t native, int32_t code) {
    if (m_errorMap.Find(native))
        return m_lastError = ZTErr::HSH_DUPKEY;
    auto *entry = new ErrTrans(native, code);
    if (!entry)
        return m_lastError = ZTErr::ALLOCERR;
    int32_t rc = m_errorMap.Insert(entry);
    if (rc)
        delete entry;
    return m_lastError = rc;
}

int32_t ZTDb::SetErrorMappings(const ZTDbErrorPair *pairs) {
    if (!pairs)
        return m_lastError = 0;
    // Cleared only after the null check, so a null list keeps the present mappings. If a pair
    // fails, the pairs added before it remain.
    m_errorMap.Clear();
    for (const ZTDbErrorPair *p = pairs; p->native != 0; ++p)
        if (int32_t rc = AddErrorMapping(p->native, p->code))
            return rc;
    return m_lastError = 0;
}

const ZTDbErrorPair *ZTDb::BuiltInErrorMappings(const char *dbmsName) {
    if (StartsWith(dbmsName, "Oracle"))
        return kOracleErrors;
    if (StartsWith(dbmsName, "Sybase"))
        return kSybaseErrors;
    return nullptr;
}

// The return value tells a mapped number from an unknown one. The code alone cannot, because an
// unknown number is passed through and a known one may map to 0.
bool ZTDb::MapError(int32_t native, int32_t &out) const {
    auto *entry = static_cast<const ErrTrans *>(m_errorMap.Find(native));
    out = entry ? entry->code : native;
    return entry != nullptr;
}

const CmdSequ *ZTDb::GetCommand(int32_t code) const {
    return static_cast<const CmdSequ *>(m_commands.Find(code));
}

// A command of several statements yields an empty text here, so callers that need all rows must
// use GetCommand.
ZTString &ZTDb::GetCommandText(ZTString &out, int32_t code) const {
    const CmdSequ *cmd = GetCommand(code);
    if (cmd && cmd->GetCount() == 1)
        out = cmd->GetAt(0).text;
    else
        out.Empty();
    return out;
}

// Applies the rows in their order and stops at the first error; settings already applied stay.
// Rows of one command, and the error rows of code 4, must be adjacent, which the ORDER BY of
// ReadDbiTable and the order of the built-in tables provide.
int32_t ZTDb::LoadDbiCommands(const DbiDataArr &rows) {
    bool commandsCleared = false;
    CmdSequ *pending = nullptr;
    int32_t rc = 0;

    // Adds the finished command list; the table owns it from then on.
    auto flush = [&]() -> int32_t {
        if (!pending)
            return 0;
        int32_t r = m_commands.AddUnique(pending);
        if (r)
            delete pending;
        pending = nullptr;
        return r;
    };

    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const DbiData &row = rows[i];
        switch (row.code) {
        case 1:
            // A name that is already set wins over the one in the table.
            if (m_dbmsName.IsEmpty())
                m_dbmsName = row.text;
            break;
        case 2:
            m_upperUser = IsYes(row.text) ? 1 : 0;
            // Changes the user name stored now. A name stored later by SetLoginTexts is not
            // converted.
            if (m_upperUser)
                m_user.MakeUpper();
            break;
        case 3:
            m_upperFunction = row.text;
            break;
        case 4:
            // The first row of a run of error rows drops the old mappings. Without any code 4 row,
            // the existing mappings stay.
            if (i == 0 || rows[i - 1].code != 4)
                m_errorMap.Clear();
            rc = AddErrorMapping(row.flags, DbiErrorCode(row.text));
            break;
        case 5:
            if (IsYes(row.text))
                SetValueConversion(1, EscapeText, UnescapeText);
            break;
        default:
            if (row.code < 100)
                break;
            // The old commands go only when the first new command row appears, so rows that hold
            // settings alone leave the command table as it was.
            if (!commandsCleared) {
                m_commands.Clear();
                commandsCleared = true;
            }
            // A change of code completes the previous command. With codes 106, 106, 107, both 106
            // rows collect in one sequence, which is added to the table when 107 arrives.
            if (pending && pending->GetCode() != row.code)
                rc = flush();
            if (rc == 0 && !pending) {
                pending = new CmdSequ(row.code);
                if (!pending)
                    rc = ZTErr::ALLOCERR;
            }
            if (rc == 0)
                rc = pending->Add(row.flags, row.text);
            break;
        }
    }
    // The last command has no following code to complete it, so it is added here.
    if (rc == 0)
        rc = flush();
    // Not null only when an error ended the loop with a half-built command. After a flush the
    // pointer is null and this does nothing.
    delete pending;
    return m_lastError = rc;
}

int32_t ZTDb::LoadConfiguration(SQLAccess *cursor) {
    // Starts from off, so a value copied by LoginLike or set by SetPWCrypt does not survive unless
    // the database confirms it.
    m_pwCrypt = 0;
    if (m_readPWCrypt && cursor) {
        ZTWConfigDB config(cursor, "Global", ZTCodePageWestern);
        int32_t rc = config.SetSection(ZTWString(u"Database"));
        // An untranslated server error on a live connection is a database without table cnf,
        // where nothing is configured. Any other failure is the caller's to see: taking it for
        // "off" would switch the password form because of a passing fault.
        if (rc == ZTErr::ERR_SUBSYS && IsConnected())
            rc = 0;
        if (rc)
            return m_lastError = rc;
        int32_t flag = 0;
        config.GetBool(ZTWString(u"PWCrypt"), flag, 0);
        m_pwCrypt = flag ? 1 : 0;
    }
    int32_t rc = 0;
    if (!m_skipDbi) {
        DbiDataArr rows;
        rc = ReadDbiTable(cursor, rows);
        if (rc == 0)
            rc = LoadDbiCommands(rows);
        else if (rc == ZTErr::ERR_SUBSYS && IsConnected())
            rc = 0; // no dbi table: the built-in dialect stays in force
    }
    return m_lastError = rc;
}

// Reads the local clock and adds the last measured difference to the server's clock. Without a
// cursor or a usable command 100, the plain local time is returned as a success.
int32_t ZTDb::GetCurrentDate(SQLAccess *cursor, ZTDatum &out) {
    out.SetNow();
    const CmdSequ *cmd = GetCommand(100);
    if (!cmd || cmd->GetCount() == 0 || cmd->GetAt(0).text.IsEmpty() || !cursor)
        return m_lastError = 0;

    int32_t rc = 0;
    const int32_t day = out.GetDayNumber();
    const int32_t seconds = static_cast<int32_t>(out.GetTime());
    // With an answer taken at second 36000, a call at 36600 reuses the difference and one at 36601
    // asks again. A new local day also asks again, as the seconds then restart at 0.
    if (day != m_dateLocalDay || seconds - m_dateLocalSeconds > kDateCacheSeconds) {
        if (g_traceLevel & kTraceOps)
            Trace("CurrentDate", nullptr);
        rc = cursor->ExecuteDirect(cmd->GetAt(0).text.GetText());
        if (rc == 0) {
            rc = cursor->Fetch(0);
            if (rc == 0) {
                // The local clock is read again right after the fetch, so the time the query took
                // does not count as clock difference.
                out.SetNow();
                ZTDatum server;
                rc = cursor->GetValue(0, server);
                int32_t endRc = cursor->EndSelect();
                if (rc == 0)
                    rc = endRc;
                if (rc == 0) {
                    m_dateLocalDay = out.GetDayNumber();
                    m_dateLocalSeconds = static_cast<int32_t>(out.GetTime());
                    // Days and seconds are joined before the split, which handles midnight. Server
                    // 10 seconds into the next day and local time at 86390 give 86400 + 10 - 86390
                    // = 20, stored as 0 days and 20 seconds. When the server is behind, both parts
                    // are zero or negative.
                    int64_t diff = (int64_t{server.GetDayNumber()} - m_dateLocalDay) * kDaySeconds +
                                   (int64_t{server.GetTime()} - m_dateLocalSeconds);
                    m_dateDayOffset = static_cast<int32_t>(diff / kDaySeconds);
                    m_dateSecondsOffset = static_cast<int32_t>(diff % kDaySeconds);
                }
            } else if (rc != 1) {
                cursor->EndSelect();
            }
        }
    }
    if (rc == 0)
        rc = out.AddDaysSeconds(m_dateDayOffset, m_dateSecondsOffset);
    return m_lastError = rc;
}

// Fills the list completely or leaves it empty. A missing cursor gives ERR_SUBSYS, the same code
// LoadConfiguration accepts on a live connection as "no table".
int32_t ZTDb::ReadDbiTable(SQLAccess *cursor, DbiDataArr &out) {
    out.SetSize(0);
    if (!cursor)
        return m_lastError = ZTErr::ERR_SUBSYS;
    int32_t rc = cursor->Compile("SELECT dbicodi, dbiflgi, dbitxtc FROM dbi ORDER BY dbicodi, dbinums");
    if (rc == 0)
        rc = cursor->Execute(1); // a database without table dbi is expected
    while (rc == 0) {
        rc = cursor->Fetch(0);
        if (rc == 1) {
            rc = 0;
            break;
        }
        if (rc)
            break;
        DbiData row;
        rc = cursor->GetValue(0, row.code);
        if (rc == 0)
            rc = cursor->GetValue(1, row.flags);
        if (rc == 0)
            rc = cursor->GetValue(2, row.text);
        if (rc == 0)
            rc = out.Add(row);
    }
    if (rc) {
        cursor->EndSelect();
        out.SetSize(0);
    }
    return m_lastError = rc;
}

// Looks for the first product whose name begins with "Oracle" and forms a name such as "Oracle19"
// from version "19.0". If none is found or the number lies outside 1 to 19, the name stays empty
// and major 0, still without an error.
int32_t ZTDb::QueryServerVersion(SQLAccess *cursor, ZTString &name, int16_t *major) {
    name.Empty();
    if (major)
        *major = 0;
    if (!cursor)
        return m_lastError = ZTErr::ERR_SUBSYS;
    int32_t rc = cursor->Compile("SELECT * FROM product_component_version");
    if (rc == 0)
        rc = cursor->Execute(0);
    ZTString version;
    bool found = false;
    while (rc == 0) {
        rc = cursor->Fetch(0);
        if (rc)
            break;
        ZTString product;
        rc = cursor->GetValue(0, product);
        if (rc == 0 && StartsWith(product.GetText(), "Oracle")) {
            rc = cursor->GetValue(1, version);
            found = true;
            break;
        }
    }
    if (rc == 1) {
        rc = 0; // the rows ran out
    } else {
        // Leaving the loop early keeps the select open, so it is ended here. An earlier error
        // takes precedence over the result of ending it.
        int32_t endRc = cursor->EndSelect();
        if (rc == 0)
            rc = endRc;
    }
    if (rc == 0 && found) {
        int32_t n = LeadingVersion(version.GetText());
        if (n >= 1 && n <= 19) {
            name = ZTStringConcat(ZTString("Oracle"), ZTStringFromLong(n));
            if (major)
                *major = static_cast<int16_t>(n);
        }
    }
    return m_lastError = rc;
}

// Produces rows in ascending code order, as ReadDbiTable does. An unknown or null name gives an
// empty list and 0.
int32_t ZTDb::BuildBuiltInDbi(const char *dbmsName, DbiDataArr &out) {
    out.SetSize(0);
    int32_t rc = 0;
    if (StartsWith(dbmsName, "Oracle")) {
        // Skips the six letters of "Oracle". "Oracle8" gives 8 and the old date query, while a
        // bare "Oracle" gives 0 and the newer one.
        int32_t version = LeadingVersion(dbmsName + 6);
        rc = AddRows(out, kOracleHead);
        if (rc == 0)
            rc = AddErrorRows(out, kOracleErrors);
        if (rc == 0) {
            const DbiRow &date = version >= 1 && version <= 8 ? kOracleOldDate : kOracleNewDate;
            rc = AddRow(out, date.code, date.flags, ZTString(date.text));
        }
        if (rc == 0)
            rc = AddRows(out, kOracleTail);
    } else if (StartsWith(dbmsName, "Sybase")) {
        rc = AddRows(out, kSybaseHead);
        if (rc == 0)
            rc = AddErrorRows(out, kSybaseErrors);
        if (rc == 0)
            rc = AddRows(out, kSybaseTail);
    }
    if (rc)
        out.SetSize(0);
    return rc;
}

void ZTDb::SetTraceLevel(uint16_t level) {
    g_traceLevel = level;
}

uint16_t ZTDb::GetTraceLevel() {
    return g_traceLevel;
}

// Null texts are stored as empty ones, so the getters need no separate state for "not given".
void ZTDb::SetLoginTexts(const char *database, const char *user, const char *password, const char *server) {
    m_database = database ? database : "";
    m_user = user ? user : "";
    m_password = password ? password : "";
    m_server = server ? server : "";
}

void ZTDb::ClearLoginTexts() {
    m_database.Empty();
    m_user.Empty();
    m_password.Empty();
    m_server.Empty();
}
