#include "db/SeqKeyMgr.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "db/SQLAccess.h"
#include "db/ZTDb.h"

namespace {

constexpr int32_t kNextValueCommand = 110;
constexpr int32_t kCurrentValueCommand = 111;

int32_t NoSequenceCommand() {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText("No command for sequence handling (dbi).", ZTErr::SQL_NOTIMPL);
    return ZTErr::SQL_NOTIMPL;
}

// The command's text with every ":1" replaced by the sequence name; empty when the connection
// has no such command.
ZTString SequenceStatement(SQLAccess *cursor, int32_t code, const char *table) {
    ZTString sql;
    if (ZTDb *connection = cursor->GetConnection())
        connection->GetCommandText(sql, code);
    if (!sql.IsEmpty()) {
        ZTString sequence(table);
        sequence.Append("_seq");
        sql.Replace(":1", sequence, 1);
    }
    return sql;
}

// One value from a sequence statement.
int32_t ReadSequence(SQLAccess *cursor, const ZTString &sql, int32_t &out) {
    out = 0;
    int32_t rc = cursor->Compile(sql.GetText());
    if (rc == 0)
        rc = cursor->Execute(0);
    if (rc == 0)
        rc = cursor->Fetch(0);
    if (rc == 1)
        rc = ZTErr::DB_NOKEYAVAIL;
    if (rc == 0)
        rc = cursor->GetValue(0, out);
    const int32_t endRc = cursor->EndSelect();
    if (rc == 0)
        rc = endRc;
    if (rc)
        out = 0;
    return rc;
}

// Advances the sequence once; a value that does not grow (a sequence that cycles or a
// command that does not advance) would keep the callers' loops from ever ending.
int32_t Advance(SeqKeyMgr &mgr, SQLAccess *cursor, const char *table, int32_t &current) {
    int32_t next = 0;
    int32_t rc = mgr.GetNextKey(cursor, table, next, nullptr, nullptr);
    if (rc == 0 && next <= current)
        rc = ZTErr::DB_NOKEYAVAIL;
    if (rc == 0)
        current = next;
    return rc;
}

} // namespace

const char *SeqKeyMgr::GetKeyMgrName() const {
    return "seq";
}

int32_t SeqKeyMgr::GetNextKey(SQLAccess *cursor, const char *table, int32_t &out, int16_t *count, const char *) {
    out = 0;
    int32_t rc = 0;
    if (!cursor || !table) {
        rc = ZTErr::ERR_SUBSYS;
    } else {
        const ZTString sql = SequenceStatement(cursor, kNextValueCommand, table);
        rc = sql.IsEmpty() ? NoSequenceCommand() : ReadSequence(cursor, sql, out);
    }
    if (count)
        *count = rc ? 0 : 1;
    return rc;
}

int32_t SeqKeyMgr::GetCounter(SQLAccess *cursor, const char *table, int32_t &out) {
    out = 0;
    if (!cursor || !table)
        return ZTErr::ERR_SUBSYS;
    const ZTString current = SequenceStatement(cursor, kCurrentValueCommand, table);
    if (!current.IsEmpty() && ReadSequence(cursor, current, out) == 0)
        return 0;
    // Without a way to read the current value, taking the next one (which advances the
    // sequence) still gives a value no key has been issued from.
    const ZTString next = SequenceStatement(cursor, kNextValueCommand, table);
    return next.IsEmpty() ? NoSequenceCommand() : ReadSequence(cursor, next, out);
}

int32_t SeqKeyMgr::SetCounter(SQLAccess *cursor, const char *table, int32_t value) {
    int32_t current = 0;
    int32_t rc = GetCounter(cursor, table, current);
    if (rc || current >= value)
        return rc;
    SQLAccess *use = cursor;
    ZTDb *sibling = nullptr;
    OpenKeyCursor(use, sibling);
    while (rc == 0 && current < value)
        rc = Advance(*this, use, table, current);
    CloseKeyCursor(use, sibling);
    return rc;
}

int32_t SeqKeyMgr::InitCounter(SQLAccess *cursor, const char *table, const char *keyColumn) {
    int32_t current = 0;
    int32_t rc = GetCounter(cursor, table, current);
    if (rc)
        return rc;
    SQLAccess *use = cursor;
    ZTDb *sibling = nullptr;
    bool firstPass = true;
    bool begun = false;
    while (rc == 0) {
        int32_t largest = 0;
        rc = MaxKeyQuery(use, table, keyColumn, largest);
        if (rc || current >= largest)
            break;
        if (firstPass) {
            firstPass = false;
            OpenKeyCursor(use, sibling);
            // A transaction still open here is the caller's own (no second connection could be
            // opened): the sequence advances inside it rather than rolling back the caller's
            // work, and the caller ends it.
            if (use->IsAutoCommit()) {
                rc = use->BeginWork();
                begun = rc == 0;
            }
            if (rc)
                break;
        }
        rc = Advance(*this, use, table, current);
    }
    if (begun) {
        if (rc)
            use->Rollback();
        else
            rc = use->Commit();
    }
    CloseKeyCursor(use, sibling);
    return rc;
}
