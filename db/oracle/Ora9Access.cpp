// The statement side of the Oracle cursor: compiling, procedure calls, binds, execution and
// transactions.
#include "db/oracle/Ora9Access.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ChunkList.h"
#include "base/core/stream/ChunkWriter.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "db/oracle/Ora9Column.h"
#include "db/oracle/Ora9DB.h"
#include "db/oracle/OracleClient.h"
#include "platform/sys/Memory.h"

#include <cstdio>
#include <string_view>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Texts up to this length are bound as terminated strings, longer ones as long values.
constexpr size_t kMaxStringBind = 2000;
// Preparing again after a lost session stops after this many new sessions.
constexpr int kPrepareRetries = 3;

// Every CR, LF, CR LF and LF CR of the text replaced by `lineEnd`.
template <class Char> std::basic_string<Char> NormaliseLineEnds(const Char *text, size_t length, const Char *lineEnd) {
    std::basic_string<Char> out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        const Char c = text[i];
        if (c == Char('\r') || c == Char('\n')) {
            // A pair needs the two different characters, so "\r\n" is one line end but "\n\n" is
            // two: "a\r\n\nb" comes out with two line ends.
            const Char pair = c == Char('\r') ? Char('\n') : Char('\r');
            if (i + 1 < length && text[i + 1] == pair)
                ++i;
            out += lineEnd;
        } else {
            out += c;
        }
    }
    return out;
}

// The placeholder name of a bind position, ":n" or in a procedure call ":pn" (n from 1), in
// both text forms; the first positions' names are made once.
struct BindName {
    // Both forms hold the same ASCII characters, so the wide one is made by widening the narrow
    // one character by character.
    std::string narrow;
    std::u16string wide;
};

// Positions count from 0 and names from 1: position 0 gives ":1", or ":p1" in a procedure call.
BindName MakeBindName(int16_t position, bool call) {
    char name[24];
    std::snprintf(name, sizeof name, call ? ":p%d" : ":%d", position + 1);
    BindName made;
    made.narrow = name;
    made.wide.assign(made.narrow.begin(), made.narrow.end());
    return made;
}

const BindName &BindNameOf(int16_t position, bool call) {
    constexpr int16_t kMade = 256;
    static const std::vector<BindName> made = [] {
        // The plain names fill indexes 0 to 255 and the call names 256 to 511, so position 2 of a
        // call is found at 258 and reads ":p3".
        std::vector<BindName> names;
        for (const bool inCall : {false, true})
            for (int16_t n = 0; n < kMade; ++n)
                names.push_back(MakeBindName(n, inCall));
        return names;
    }();
    if (position >= 0 && position < kMade)
        return made[static_cast<size_t>((call ? kMade : 0) + position)];
    // Positions outside the table share one object per thread. The returned reference holds its
    // name until the next such request on that thread, so it has to be used at once.
    thread_local BindName other;
    other = MakeBindName(position, call);
    return other;
}

} // namespace

Ora9Access::Ora9Access(Ora9DB *connection) : SQLAccess(connection), m_conn(connection) {}

Ora9Access::~Ora9Access() {
    // A select still counted by the connection would hold back its commits for good.
    if (m_selectPending)
        CancelSelect();
    m_selectPending = 0;
    // Buffers and results go before the statement is given back to the connection. The kept
    // handles are no longer in m_stmt and are therefore freed separately at the end.
    Reset();
    psys::Free(m_memoLine);
    m_memoLine = nullptr;
    if (m_conn)
        m_conn->ReleaseStatement(this);
    FreeKeptStatements();
}

void *Ora9Access::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void Ora9Access::operator delete(void *block) noexcept {
    psys::Free(block);
}

bool Ora9Access::IsWide() const {
    return m_conn && m_conn->IsWideMode();
}

// --- dates ---

int32_t Ora9Access::DateToText(ZTString &out, const ZTDatum &date) {
    const int32_t year = date.GetYear();
    // The limit keeps both year bytes between 1 and 199, also for negative years, where division
    // and remainder carry the sign.
    if (year < -9999 || year > 9999)
        return ZTErr::DAT_INVAL;
    // This is the client's seven-byte date: century and year plus 100, month, day, then hour,
    // minute and second plus 1. GetMonth counts from 0. 15 March 2024 13:05:09 gives 120, 124, 3,
    // 15, 14, 6, 10.
    const char bytes[7] = {
        static_cast<char>(year / 100 + 100),     static_cast<char>(year % 100 + 100),
        static_cast<char>(date.GetMonth() + 1),  static_cast<char>(date.GetDay()),
        static_cast<char>(date.GetHour() + 1),   static_cast<char>(date.GetMinute() + 1),
        static_cast<char>(date.GetSecond() + 1),
    };
    out.AssignCount(bytes, 7);
    return out.IsEmpty() ? ZTErr::ALLOCERR : 0;
}

ZTString &Ora9Access::DateBindTraceText(ZTString &out, const ZTString &stored) {
    // Undoes the offsets of DateToText, so the bytes 120, 124, 3, 15, 14, 6, 10 show as
    // "20240315130509". The stored text must hold all seven bytes.
    char text[64];
    std::snprintf(text, sizeof text, "\"%02d%02d%02d%02d%02d%02d%02d\"", stored.GetAt(0) - 100, stored.GetAt(1) - 100,
                  stored.GetAt(2), stored.GetAt(3), stored.GetAt(4) - 1, stored.GetAt(5) - 1, stored.GetAt(6) - 1);
    out = text;
    return out;
}

SQLAccess *Ora9Access::NewCursor() {
    SQLAccess *cursor = m_conn->GetCursor();
    // The connection's error is copied so that the reason for a failed request can be read from
    // this cursor.
    m_lastError = m_conn->GetLastError();
    return cursor;
}

// --- helpers ---

int32_t Ora9Access::CheckStatus(sword status) {
    return m_conn->CheckStatus(status, nullptr, m_quiet);
}

void Ora9Access::ReportError(int32_t code) {
    if (!m_quiet)
        LogErrorWithBinds(code, m_operation);
}

void Ora9Access::CancelSelect() {
    // Fetching 0 rows cancels the open cursor in the client. The status is ignored, and the
    // connection is told in either case that the select is over.
    OciCalls().OCIStmtFetch(m_stmt, m_conn->GetErrorHandle(), 0, OCI_FETCH_NEXT, OCI_DEFAULT);
    m_conn->SelectEnded(this);
}

// The code reported is the one in m_lastError, so callers store their error there before calling
// this.
void Ora9Access::AbortStatement() {
    if (!m_quiet)
        ReportError(m_lastError);
    if (m_selectPending)
        CancelSelect();
    m_selectPending = 0;
    m_rowCurrent = 0;
}

int32_t Ora9Access::EnsureStatement() {
    if (m_stmt)
        return 0;
    // A new handle holds no statement, so the old prepared state must not survive.
    m_prepared = 0;
    return m_lastError = m_conn->GetStatement(m_stmt);
}

int32_t Ora9Access::CheckPendingSelect() {
    // A select still open makes the new operation fail even when ending it succeeds. The callers
    // then go through AbortStatement, which clears the flag, so a second try is not stopped by the
    // same select.
    if (m_selectPending) {
        const int32_t rc = EndSelect();
        return m_lastError = rc ? rc : ZTErr::SQL_RESPENDING;
    }
    return m_lastError = 0;
}

// Takes over the buffer in both outcomes: it is either in the list or already freed, so callers
// must not free it after an error.
int32_t Ora9Access::KeepBindBuffer(void *buffer) {
    const int32_t rc = m_bindBuffers.Add(buffer);
    if (rc)
        psys::Free(buffer);
    return rc;
}

void Ora9Access::ReleaseBindBuffers() {
    ClearBinds();
    for (int32_t i = 0; i < m_bindBuffers.GetCount(); ++i)
        psys::Free(m_bindBuffers.GetAt(i));
    m_bindBuffers.SetSize(0);
    // The indicator array is itself one of the buffers just freed, so the pointer to it must go
    // too.
    m_indicators = nullptr;
}

// Leaves m_statement and m_stmtKind alone. Clearing m_prepared is what makes the next compile
// prepare again, even for the same text.
void Ora9Access::Reset() {
    ReleaseResults();
    ReleaseBindBuffers();
    m_prepared = 0;
    m_rowCurrent = 0;
}

void Ora9Access::StatementReleased() {
    m_prepared = 0;
    m_selectPending = 0;
    m_rowCurrent = 0;
}

void Ora9Access::KeepCurrentStatement() {
    // Keeps just inserts, updates and deletes that are prepared and idle. BindValue clears
    // m_prepared for long texts and for some null values, so statements bound that way are not
    // kept either.
    const bool written =
        m_stmtKind == SQL_KIND_INSERT || m_stmtKind == SQL_KIND_UPDATE || m_stmtKind == SQL_KIND_DELETE;
    if (!m_stmt || !m_prepared || m_procedureCall || m_selectPending || m_columns || m_statement.IsEmpty() || !written)
        return;
    // When the list is full its oldest entry makes room, as new ones are added at the end.
    if (m_kept.size() >= kKeptStatements) {
        OciCalls().OCIHandleFree(m_kept.front().stmt, OCI_HTYPE_STMT);
        m_kept.erase(m_kept.begin());
    }
    KeptStatement kept;
    kept.text = m_statement;
    kept.stmt = m_stmt;
    kept.binds = GetBindCount();
    kept.kind = m_stmtKind;
    m_kept.push_back(std::move(kept));
    // The list now owns the handle. Leaving it here as well would let two places free it, so the
    // caller has to get a new one.
    m_stmt = nullptr;
    Reset();
}

bool Ora9Access::TakeKeptStatement(const ZTString &text) {
    for (auto at = m_kept.begin(); at != m_kept.end(); ++at) {
        if (at->text != text)
            continue;
        // The entry is moved out before the erase, which would otherwise destroy the text and
        // handle still needed below.
        KeptStatement kept = std::move(*at);
        m_kept.erase(at);
        if (m_stmt)
            OciCalls().OCIHandleFree(m_stmt, OCI_HTYPE_STMT);
        // Reset clears m_prepared, so it has to run before the kept statement is put in place and
        // marked as prepared.
        Reset();
        (void)SetBindCount(0); // no binds: nothing is allocated, nothing can fail
        // If the binds cannot be set up, the kept handle is freed as well. The previous one is
        // already gone, so m_stmt becomes null and CompileText fetches a new handle.
        if (SetBindCount(kept.binds) != 0) {
            OciCalls().OCIHandleFree(kept.stmt, OCI_HTYPE_STMT);
            m_stmt = nullptr;
            return false;
        }
        m_stmt = kept.stmt;
        m_statement = text;
        m_stmtKind = kept.kind;
        m_procedureCall = 0;
        m_prepared = 1;
        return true;
    }
    return false;
}

void Ora9Access::FreeKeptStatements() {
    for (const KeptStatement &kept : m_kept)
        OciCalls().OCIHandleFree(kept.stmt, OCI_HTYPE_STMT);
    m_kept.clear();
}

int32_t Ora9Access::SetProcedureName(const char *name) {
    m_lastError = 0;
    m_statement = name ? name : "";
    // A non-empty name that ends up empty means that the string could not get its memory.
    if (name && *name && m_statement.IsEmpty())
        return m_lastError = ZTErr::ALLOCERR;
    return 0;
}

// The result serves as the number of binds, so gaps count: a text using :1 and :3 gives 3. Markers
// within quotes are skipped: "a = :1 and b = ':7'" gives 1.
int16_t Ora9Access::HighestBindNumber(const ZTString &sql) {
    const char *text = sql.GetText();
    const uint16_t length = sql.GetLength();
    int32_t highest = 0;
    char quote = 0;
    for (uint16_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (quote) {
            // A doubled quote inside a literal closes and reopens it at once, so 'it''s' needs no
            // special case.
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c != ':' || i + 1 >= length || text[i + 1] < '0' || text[i + 1] > '9')
            continue;
        int32_t number = 0;
        uint16_t j = static_cast<uint16_t>(i + 1);
        while (j < length && text[j] >= '0' && text[j] <= '9') {
            number = number * 10 + (text[j] - '0');
            // Capping inside the loop keeps the next multiplication within 32 bits and the result
            // within the 16-bit return type.
            if (number > 32767)
                number = 32767;
            ++j;
        }
        if (number > highest)
            highest = number;
        i = j; // the character after the digits is passed over
    }
    return static_cast<int16_t>(highest);
}

// For a procedure "upd" with 2 arguments the text is "BEGIN\n upd( :p1, :p2 ); END; ". Without
// arguments the parentheses are left out. The names must match those BindNameOf gives for a call.
ZTString Ora9Access::BuildCallText(const ZTString &procedure, int32_t argumentCount) {
    std::string text = "BEGIN\n ";
    text.append(procedure.GetText(), procedure.GetLength());
    if (argumentCount > 0) {
        text += '(';
        for (int32_t n = 1; n <= argumentCount; ++n) {
            if (n > 1)
                text += ',';
            char argument[24];
            std::snprintf(argument, sizeof argument, " :p%d", static_cast<int>(n));
            text += argument;
        }
        text += " )";
    }
    text += "; END; ";
    return ZTString(text.c_str(),
                    static_cast<uint16_t>(text.size() > ZTStringMaxLength ? ZTStringMaxLength : text.size()));
}

ZTString &Ora9Access::GetBindText(ZTString &out) {
    // In wide mode the statement is held as UTF-8 and has to be converted back for display.
    if (IsWide())
        ToDbTextFromUtf8(out, m_statement);
    else
        out = m_statement;
    if (m_procedureCall)
        out.Append("()");
    if (!m_bindText.IsEmpty()) {
        out.Append("; Bind: ");
        out.Append(m_bindText);
    }
    return out;
}

// --- compiling ---

int32_t Ora9Access::Compile(const char *sql) {
    SetOperation("Compile Text");
    m_lastError = 0;
    m_rowsAffected = 0;
    m_quiet = 0;
    m_bindText.Empty();
    TraceIf(ZTDb::kTraceOps, "Compile Text");
    const size_t length = sql ? std::strlen(sql) : 0;
    int32_t rc = 0;
    ZTString text;
    if (length > ZTStringMaxLength) {
        rc = ZTErr::SQL_SYNTAX; // the text would be cut
    } else {
        const ZTString source(sql ? sql : "", static_cast<uint16_t>(length));
        if (IsWide()) {
            // The UTF-8 text is measured before it is made, so that it is never cut; the UTF-16
            // text the client takes is made from it only when the statement is prepared.
            size_t utf8 = 0;
            bool ascii = true;
            for (size_t i = 0; i < length; ++i) {
                const auto byte = static_cast<uint8_t>(sql[i]);
                // A pure ASCII text is the same in UTF-8, so it can be used as it is; other bytes
                // may need more than one byte, which can push a text within the limit over it.
                ascii = ascii && byte < 0x80;
                utf8 += static_cast<size_t>(ZTUTF8CodePointLength(ZTCodePageToUnit(byte, ZTCodePageWestern)));
            }
            if (utf8 > ZTStringMaxLength)
                rc = ZTErr::SQL_SYNTAX;
            else if (ascii)
                text = source;
            else
                text = ZTCodePageToUTF8(source, ZTCodePageWestern);
        } else {
            m_db->ConvertToDb(text, source, 0);
        }
    }
    if (rc) {
        // The code is stored first because AbortStatement reports it, and returned from rc
        // afterwards so that the clean-up cannot replace it.
        m_lastError = rc;
        AbortStatement();
        Reset();
        return m_lastError = rc;
    }
    return CompileText(text);
}

int32_t Ora9Access::Compile(const ZTWString &sql) {
    SetOperation("Compile Text");
    m_lastError = 0;
    m_rowsAffected = 0;
    m_quiet = 0;
    m_bindText.Empty();
    TraceIf(ZTDb::kTraceOps, "Compile Text");
    ZTString text;
    int32_t rc = 0;
    if (IsWide()) {
        if (ZTUTF8Length(sql) > ZTStringMaxLength)
            rc = ZTErr::SQL_SYNTAX;
        else
            text = ZTWStringToUTF8(sql);
    } else {
        ZTString narrow;
        ToDbText(narrow, sql);
        // A result exactly at the limit and shorter than the source was cut; one at the limit with
        // as many characters as the source fits exactly and is accepted.
        if (narrow.GetLength() < sql.GetLength() && narrow.GetLength() == ZTStringMaxLength)
            rc = ZTErr::SQL_SYNTAX;
        else
            m_db->ConvertToDb(text, narrow, 0);
    }
    if (rc) {
        m_lastError = rc;
        AbortStatement();
        Reset();
        return m_lastError = rc;
    }
    return CompileText(text);
}

int32_t Ora9Access::CompileText(const ZTString &text, const ZTWString *wide) {
    int32_t rc = CheckPendingSelect();
    if (rc == 0)
        rc = EnsureStatement();
    // The same text still prepared falls through with nothing done, so the handle and its result
    // columns are used again. After a procedure call m_statement holds a procedure name and not
    // SQL, so it is never compared.
    if (rc == 0 && (m_procedureCall || !m_prepared || m_statement != text)) {
        const bool other = !m_procedureCall && m_prepared && m_statement != text;
        if (other)
            KeepCurrentStatement();
        // The kept list is searched before anything is prepared; a hit restores handle, text, kind
        // and bind count in one step.
        if (!TakeKeptStatement(text)) {
            // The handle is missing when KeepCurrentStatement moved it to the list or when taking
            // a kept one failed half-way.
            if (!m_stmt)
                rc = EnsureStatement();
            if (rc == 0) {
                m_stmtKind = 0;
                m_statement = text;
                rc = Prepare(wide);
            }
        }
    }
    m_lastError = rc;
    if (rc) {
        AbortStatement();
        Reset();
    }
    return m_lastError = rc;
}

int32_t Ora9Access::Prepare(const ZTWString *wide) {
    Reset();
    (void)SetBindCount(0); // no binds: nothing is allocated, nothing can fail
    m_procedureCall = 0;
    // This first classification comes from the text, because Execute must know a select before the
    // client can tell the type.
    m_stmtKind = ClassifyStatement(m_statement.GetText());
    if (TraceOn(ZTDb::kTraceSql)) {
        ZTString shown;
        if (IsWide())
            ToDbTextFromUtf8(shown, m_statement);
        else
            shown = m_statement;
        m_conn->Trace(shown.GetText(), nullptr);
    }
    int32_t rc = 0;
    // Attempts run from 0 to 3, so there are at most four prepares with three new sessions between
    // them. Errors other than a lost session end the loop at once.
    for (int attempt = 0;; ++attempt) {
        sword status;
        if (IsWide()) {
            ZTWString converted;
            if (!wide)
                converted = ZTWStringFromUTF8(m_statement);
            // Refers either to the caller's text or to the local conversion, which is declared
            // outside the if so that it lives through the call. The length passed is in bytes,
            // hence the doubling.
            const ZTWString &text = wide ? *wide : converted;
            status = OciCalls().OCIStmtPrepare(m_stmt, m_conn->GetErrorHandle(),
                                               reinterpret_cast<const OraText *>(text.GetText()),
                                               static_cast<ub4>(text.GetLength()) * 2, OCI_NTV_SYNTAX, OCI_DEFAULT);
        } else {
            status = OciCalls().OCIStmtPrepare(m_stmt, m_conn->GetErrorHandle(),
                                               reinterpret_cast<const OraText *>(m_statement.GetText()),
                                               m_statement.GetLength(), OCI_NTV_SYNTAX, OCI_DEFAULT);
        }
        rc = CheckStatus(status);
        if (rc == 0) {
            // Binds are set up from the text after a successful prepare, so the positions exist
            // before a caller fills them.
            rc = SetBindCount(HighestBindNumber(m_statement));
            break;
        }
        if ((rc != ZTErr::SQL_DISCON && rc != ZTErr::SQL_NOSRV) || attempt >= kPrepareRetries)
            break;
        // The connection dropped every statement handle with the session: log on again.
        m_lastError = 0;
        rc = EnsureStatement();
        if (rc)
            break;
    }
    if (rc)
        Reset();
    else
        m_prepared = 1;
    return rc;
}

int32_t Ora9Access::LoadCommand(const char *procedure) {
    SetOperation("LoadCommand");
    m_lastError = 0;
    m_rowsAffected = 0;
    m_quiet = 0;
    m_bindText.Empty();
    if (TraceOn(ZTDb::kTraceOps)) {
        ZTString line("LoadCommand ");
        line.Append(procedure ? procedure : "");
        m_conn->Trace(line.GetText(), nullptr);
    }
    int32_t rc = CheckPendingSelect();
    if (rc == 0)
        rc = EnsureStatement();
    ReleaseResults();
    // Calling the same procedure again while it is still prepared keeps the handle. Otherwise just
    // the name is stored, since the call text depends on the number of arguments and is made by
    // PrepareCall during Execute.
    if (rc == 0 && (!m_procedureCall || !m_prepared || !m_statement.EqualsText(procedure ? procedure : ""))) {
        m_stmtKind = 0;
        m_prepared = 0;
        rc = SetProcedureName(procedure);
        if (rc == 0)
            rc = SetBindCount(-1);
        m_procedureCall = 1;
    }
    m_lastError = rc;
    if (rc)
        AbortStatement();
    return m_lastError = rc;
}

// Unlike Prepare this must not call Reset, because the caller's binds are already in place and are
// needed right after.
int32_t Ora9Access::PrepareCall() {
    const ZTString text = BuildCallText(m_statement, GetBindCount());
    sword status;
    if (IsWide()) {
        const ZTWString wide = ZTStringToWide(text, ZTCodePageWestern);
        status = OciCalls().OCIStmtPrepare(m_stmt, m_conn->GetErrorHandle(),
                                           reinterpret_cast<const OraText *>(wide.GetText()),
                                           static_cast<ub4>(wide.GetLength()) * 2, OCI_NTV_SYNTAX, OCI_DEFAULT);
    } else {
        status = OciCalls().OCIStmtPrepare(m_stmt, m_conn->GetErrorHandle(),
                                           reinterpret_cast<const OraText *>(text.GetText()), text.GetLength(),
                                           OCI_NTV_SYNTAX, OCI_DEFAULT);
    }
    const int32_t rc = CheckStatus(status);
    if (rc == 0)
        m_prepared = 1;
    return rc;
}

// --- binds ---

// Whether the text holds the marker ":<number>" not followed by a further digit.
bool Ora9Access::HasMarker(const ZTString &text, int32_t number) {
    char marker[16];
    const int length = std::snprintf(marker, sizeof marker, ":%d", number);
    const std::string_view all(text.GetText(), text.GetLength());
    // The search goes on after a hit that belongs to a longer number: looking for 1 in ":12, :1"
    // rejects the first hit because of the 2 and accepts the second.
    for (size_t at = all.find(marker); at != std::string_view::npos; at = all.find(marker, at + 1)) {
        const size_t after = at + static_cast<size_t>(length);
        if (after >= all.size() || all[after] < '0' || all[after] > '9')
            return true;
    }
    return false;
}

// Converts one value to a form the client takes and binds it by name. The client reads the memory
// at execution, so the data stays in the bind record or in a buffer given to KeepBindBuffer, never
// in a local. The record's texts may be rewritten on the way.
int32_t Ora9Access::BindValue(int16_t position) {
    m_lastError = 0;
    SQLBindRec *rec = GetBind(position);
    // A position never bound for this execution: the client would still hold the value of the
    // one before, whose memory is gone.
    if (!rec || rec->type == SQL_BIND_UNDEFINED)
        return m_lastError = ZTErr::SQL_BNDNUL;
    // Output parameters are left to DefineOutParams, which Execute calls after all positions went
    // through here.
    if (rec->type == SQL_BIND_OUTPARAM)
        return 0;
    const bool wide = IsWide();
    bool isNull = rec->isNull != 0;
    int32_t type = rec->type;
    // Numbers are bound as text with the session's decimal separator: "3.14" becomes "3,14" where
    // that is a comma. An empty number is sent as "0".
    if (type == SQL_BIND_NUMBER) {
        const uint16_t point = rec->text.FindChar('.');
        if (point != ZTString::npos) {
            const char separator = m_conn->GetDecimalSeparator();
            if (separator != '.')
                rec->text.SetAt(separator, point);
        }
        if (rec->text.IsEmpty())
            rec->text = "0";
        type = SQL_BIND_STRING;
    }
    // Brings the text to the form of the connection. This follows the number step because a number
    // has become a plain string there and may have to be widened too.
    if (type == SQL_BIND_STRING && wide) {
        rec->wtext = ZTStringToWide(rec->text, ZTCodePageWestern);
        type = SQL_BIND_WSTRING;
    } else if (type == SQL_BIND_WSTRING && !wide) {
        ToDbText(rec->text, rec->wtext);
        type = SQL_BIND_STRING;
    }

    void *value = nullptr;
    sb4 size = 0;
    ub2 dty = 0;
    int32_t rc = 0;
    switch (type) {
    case SQL_BIND_SHORT:
        value = &rec->value.s;
        size = 2;
        dty = SQLT_INT;
        break;
    case SQL_BIND_INT:
        value = &rec->value.i;
        size = 4;
        dty = SQLT_INT;
        break;
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        value = &rec->value.d;
        size = 8;
        dty = SQLT_FLT;
        break;
    case SQL_BIND_STRING: {
        if (isNull) {
            dty = SQLT_CHR;
            break;
        }
        ZTString converted;
        m_db->ConvertToDb(converted, rec->text, 0);
        // The length is tested after conversion and line end replacement, as both can change it.
        const std::string text = NormaliseLineEnds(converted.GetText(), converted.GetLength(), "\n");
        if (text.size() <= kMaxStringBind) {
            // Copied back into the record because the local text is gone before the statement
            // runs. The size bound includes the terminator, which SQLT_STR expects.
            rec->text.AssignCount(text.data(), static_cast<uint16_t>(text.size()));
            value = const_cast<char *>(rec->text.GetText());
            size = static_cast<sb4>(text.size() + 1);
            dty = SQLT_STR;
        } else {
            void *buffer = psys::Alloc(text.size());
            if (!buffer)
                return m_lastError = ZTErr::ALLOCERR;
            std::memcpy(buffer, text.data(), text.size());
            rc = KeepBindBuffer(buffer);
            if (rc)
                return m_lastError = rc;
            value = buffer;
            size = static_cast<sb4>(text.size());
            dty = SQLT_LNG;
            // Marks the statement as not reusable: the next compile of the same text prepares
            // again, and a procedure call is rebuilt by the next Execute.
            m_prepared = 0;
        }
        break;
    }
    case SQL_BIND_WSTRING: {
        if (isNull) {
            dty = SQLT_CHR;
            break;
        }
        // Wide strings get CR LF where narrow ones get LF, so the text can grow: 1999 units with
        // two single LFs become 2001 and are bound as a long value.
        const std::u16string text =
            NormaliseLineEnds(rec->wtext.GetText(), static_cast<size_t>(rec->wtext.GetLength()), u"\r\n");
        if (text.size() <= kMaxStringBind) {
            rec->wtext.AssignCount(text.data(), static_cast<int32_t>(text.size()));
            value = const_cast<char16_t *>(rec->wtext.GetText());
            // Sizes are in bytes: 10 units take 20 plus 2 for the terminator.
            size = static_cast<sb4>(text.size() * 2 + 2);
            dty = SQLT_STR;
        } else {
            const size_t bytes = text.size() * 2;
            auto *buffer = static_cast<char16_t *>(psys::Alloc(bytes + 2));
            if (!buffer)
                return m_lastError = ZTErr::ALLOCERR;
            std::memcpy(buffer, text.data(), bytes);
            buffer[text.size()] = 0;
            rc = KeepBindBuffer(buffer);
            if (rc)
                return m_lastError = rc;
            value = buffer;
            size = static_cast<sb4>(bytes);
            dty = SQLT_LNG;
            m_prepared = 0;
        }
        break;
    }
    case SQL_BIND_DATE:
    case SQL_BIND_TIME:
    case SQL_BIND_DATETIME:
        dty = SQLT_DAT;
        if (!isNull) {
            // The record must already hold the seven bytes of the client's date format, as
            // DateToText makes them.
            value = const_cast<char *>(rec->text.GetText());
            size = 7;
        }
        break;
    case SQL_BIND_BLOB: {
        auto *blob = static_cast<ZTBlob *>(rec->value.p);
        uint32_t length = 0;
        ChunkList chain;
        if (!isNull && blob && !blob->IsEmpty()) {
            // The blob is written into a chain of chunks first, which gives its total size, and is
            // then copied into one block, as the bind needs contiguous memory.
            ChunkWriter writer(&chain);
            rc = writer.Open();
            if (rc == 0)
                rc = blob->Write(writer);
            // The writer is closed even after a failed write; the earlier error takes precedence.
            const int32_t closed = writer.Close();
            if (rc == 0)
                rc = closed;
            if (rc)
                return m_lastError = rc;
            length = chain.GetTotalSize();
        }
        // A null, missing or empty blob is bound as null, and the statement is marked for a new
        // prepare.
        if (length == 0) {
            isNull = true;
            dty = SQLT_CHR;
            m_prepared = 0;
            break;
        }
        auto *buffer = static_cast<char *>(psys::Alloc(length));
        if (!buffer)
            return m_lastError = ZTErr::ALLOCERR;
        uint32_t at = 0;
        for (int32_t i = 0; i < chain.GetChunkCount(); ++i) {
            const void *data = nullptr;
            const int32_t n = chain.GetChunk(i, data);
            std::memcpy(buffer + at, data, static_cast<size_t>(n));
            at += static_cast<uint32_t>(n);
        }
        rc = KeepBindBuffer(buffer);
        if (rc)
            return m_lastError = rc;
        value = buffer;
        size = static_cast<sb4>(length);
        dty = SQLT_LBI;
        break;
    }
    case SQL_BIND_MEMO: {
        auto *memo = static_cast<ZTMemo *>(rec->value.p);
        std::string joined;
        if (!isNull && memo) {
            for (uint16_t i = 0; i < memo->GetCount(); ++i) {
                const ZTString &line = memo->GetPiece(i);
                if (wide) {
                    joined.append(line.GetText(), line.GetLength());
                } else {
                    ZTString converted;
                    m_db->ConvertToDb(converted, line, 0);
                    joined.append(converted.GetText(), converted.GetLength());
                }
            }
        }
        if (joined.empty()) {
            isNull = true;
            dty = SQLT_CHR;
            m_prepared = 0;
            break;
        }
        // Line ends are replaced after the pieces are joined, so a CR LF split between two pieces
        // still counts as one. Here LF is used in wide mode as well.
        const std::string text = NormaliseLineEnds(joined.data(), joined.size(), "\n");
        void *buffer = nullptr;
        size_t bytes = 0;
        if (wide) {
            std::u16string units;
            units.reserve(text.size());
            // In wide mode the pieces stayed in single-byte form until now, so each byte gives one
            // UTF-16 unit.
            for (unsigned char c : text)
                units += ZTCodePageToUnit(c, ZTCodePageWestern);
            bytes = units.size() * 2;
            buffer = psys::Alloc(bytes);
            if (buffer)
                std::memcpy(buffer, units.data(), bytes);
        } else {
            bytes = text.size();
            buffer = psys::Alloc(bytes);
            if (buffer)
                std::memcpy(buffer, text.data(), bytes);
        }
        if (!buffer)
            return m_lastError = ZTErr::ALLOCERR;
        rc = KeepBindBuffer(buffer);
        if (rc)
            return m_lastError = rc;
        value = buffer;
        size = static_cast<sb4>(bytes);
        dty = SQLT_LNG;
        break;
    }
    case SQL_BIND_NULL:
        isNull = true;
        dty = SQLT_CHR;
        m_prepared = 0;
        break;
    default:
        return 0; // nothing the client could take
    }

    // The client keeps this address until execution, which is why the indicators live in a kept
    // buffer and not on the stack. Null is signalled by -1.
    sb2 *indicator = m_indicators + position;
    *indicator = isNull ? -1 : 0;
    if (isNull) {
        value = nullptr;
        size = 0;
    }
    const BindName &bindName = BindNameOf(position, m_procedureCall != 0);
    const OraText *nameData = wide ? reinterpret_cast<const OraText *>(bindName.wide.data())
                                   : reinterpret_cast<const OraText *>(bindName.narrow.data());
    // The name length is in bytes too: ":p12" has 4 units and gives 8 in wide mode.
    const sb4 nameLength = static_cast<sb4>(wide ? bindName.wide.size() * 2 : bindName.narrow.size());
    // Passed as null, so the client makes the bind handle itself and frees it together with the
    // statement.
    OCIBind *bind = nullptr;
    rc = CheckStatus(OciCalls().OCIBindByName(m_stmt, &bind, m_conn->GetErrorHandle(), nameData, nameLength, value,
                                              size, dty, indicator, nullptr, nullptr, 0, nullptr, OCI_DEFAULT));
    return m_lastError = rc;
}

// --- execution ---

int32_t Ora9Access::Execute(int32_t quiet) {
    SetOperation("Execute");
    ub4 iterations = 1;
    ub4 mode = OCI_DEFAULT;
    m_lastError = 0;
    m_quiet = quiet;
    if (TraceOn(ZTDb::kTraceSql))
        TraceBinds();
    // The binds are turned into text before the loop below, because BindValue can rewrite them,
    // for instance the separator of a number.
    FormatBinds(m_bindText);
    TraceIf(ZTDb::kTraceOps, "Execute");
    m_endOfData = 0;
    m_rowsFetched = 0;
    m_arrayCount = 0;
    m_arrayNext = 0;
    m_clientEnded = 0;
    m_rowsAffected = 0;
    const OciEntryPoints &oci = OciCalls();
    OCIError *err = m_conn->GetErrorHandle();

    int32_t rc = CheckPendingSelect();
    if (rc == 0 && m_procedureCall && !m_prepared)
        rc = PrepareCall();
    const int16_t binds = GetBindCount();
    if (rc == 0) {
        // Room for at least one entry is requested, so a statement without binds does not ask for
        // 0 bytes.
        auto *indicators = static_cast<sb2 *>(psys::Alloc(sizeof(sb2) * static_cast<size_t>(binds > 0 ? binds : 1)));
        rc = indicators ? KeepBindBuffer(indicators) : ZTErr::ALLOCERR;
        m_indicators = rc ? nullptr : indicators;
    }
    for (int16_t n = 0; rc == 0 && n < binds; ++n) {
        // A position the statement has no marker for (":1" and ":3" used, ":2" not) is left
        // out; one whose marker is there must be bound.
        const SQLBindRec *rec = GetBind(n);
        if (!m_procedureCall && (!rec || rec->type == SQL_BIND_UNDEFINED) && !HasMarker(m_statement, n + 1))
            continue;
        rc = BindValue(n);
    }
    if (rc == 0 && m_procedureCall)
        rc = DefineOutParams();
    // A select runs with 0 iterations, which executes it without fetching into buffers that are
    // not defined yet; other statements need at least 1. Commit on success is asked for
    // non-selects alone.
    if (m_stmtKind == SQL_KIND_SELECT)
        iterations = 0;
    else if (m_conn->MayAutoCommit())
        mode = OCI_COMMIT_ON_SUCCESS;
    if (rc == 0)
        rc = CheckStatus(
            oci.OCIStmtExecute(m_conn->GetServiceContext(), m_stmt, err, iterations, 0, nullptr, nullptr, mode));
    if (rc == 0) {
        ub2 type = 0;
        rc = CheckStatus(oci.OCIAttrGet(m_stmt, OCI_HTYPE_STMT, &type, nullptr, OCI_ATTR_STMT_TYPE, err));
        // The client's answer replaces the guess made from the text and decides what follows.
        switch (type) {
        case OCI_STMT_SELECT:
            m_stmtKind = SQL_KIND_SELECT;
            break;
        case OCI_STMT_UPDATE:
            m_stmtKind = SQL_KIND_UPDATE;
            break;
        case OCI_STMT_DELETE:
            m_stmtKind = SQL_KIND_DELETE;
            break;
        case OCI_STMT_INSERT:
            m_stmtKind = SQL_KIND_INSERT;
            break;
        default:
            m_stmtKind = SQL_KIND_OTHER;
            break;
        }
    }
    if (rc == 0 && m_procedureCall)
        rc = ReadOutParams();
    if (rc == 0) {
        if (m_stmtKind == SQL_KIND_SELECT) {
            m_conn->SelectStarted(this);
            // Set before the columns are defined, so that a failure there makes AbortStatement
            // cancel the open select.
            m_selectPending = 1;
            // Columns from an earlier run of the same prepared statement are still valid and are
            // not defined again.
            if (!m_columns)
                rc = DefineColumns();
        } else {
            if (mode == OCI_COMMIT_ON_SUCCESS)
                TraceIf(ZTDb::kTraceTrans, "AutoCommit");
            ub4 rows = 0;
            rc = CheckStatus(oci.OCIAttrGet(m_stmt, OCI_HTYPE_STMT, &rows, nullptr, OCI_ATTR_ROW_COUNT, err));
            m_rowsAffected = static_cast<int32_t>(rows);
        }
    }
    m_lastError = rc;
    if (rc) {
        AbortStatement();
        Reset();
    } else {
        // After success just the bind memory goes; the prepared statement and the columns stay for
        // fetching and for another run.
        ReleaseBindBuffers();
        if (TraceOn(ZTDb::kTraceRows)) {
            ZTString line;
            RowCountText(line);
            m_conn->Trace(line.GetText(), nullptr);
        }
    }
    // For an open select the bind text stays available, so that GetBindText can still show it
    // while rows are fetched.
    if (rc || m_stmtKind != SQL_KIND_SELECT)
        m_bindText.Empty();
    // Quiet mode covers a single execution.
    m_quiet = 0;
    return m_lastError = rc;
}

// --- transactions ---

int32_t Ora9Access::BeginWork() {
    SetOperation("BeginWork");
    m_lastError = 0;
    m_quiet = 0;
    TraceIf(ZTDb::kTraceTrans, "BeginWork");
    // A pending select makes this fail, and the connection is not asked to begin anything.
    int32_t rc = CheckPendingSelect();
    if (rc == 0)
        rc = EnsureStatement();
    if (rc) {
        m_lastError = rc;
        AbortStatement();
        return m_lastError = rc;
    }
    return m_lastError = m_conn->BeginWork(this);
}

int32_t Ora9Access::Commit() {
    SetOperation("Commit");
    TraceIf(ZTDb::kTraceTrans, "Commit");
    // The cursor gives up its current row and pending flag before the connection commits, whatever
    // the outcome. Bind buffers are released here just on failure.
    m_rowCurrent = 0;
    m_selectPending = 0;
    m_quiet = 0;
    m_bindText.Empty();
    const int32_t rc = m_conn->Commit(this);
    if (rc)
        ReleaseBindBuffers();
    return m_lastError = rc;
}

int32_t Ora9Access::Rollback() {
    SetOperation("Rollback");
    TraceIf(ZTDb::kTraceTrans, "Rollback");
    // Same order as in Commit: the cursor's own state is cleared first, so it no longer counts on
    // a row even if the rollback fails.
    m_rowCurrent = 0;
    m_selectPending = 0;
    m_quiet = 0;
    m_bindText.Empty();
    const int32_t rc = m_conn->RollBack(this);
    if (rc)
        ReleaseBindBuffers();
    return m_lastError = rc;
}

int32_t Ora9Access::IsAutoCommit() {
    // Gives 1 as long as no explicit transaction is open on the connection, so the answer is
    // shared by its cursors.
    return !m_conn->InExplicitTransaction();
}

int32_t Ora9Access::RowsAffected() {
    // Holds the count of the last successful non-select; compiling, loading a procedure or
    // starting an execution sets it back to 0, and a select leaves it there.
    return m_rowsAffected;
}
