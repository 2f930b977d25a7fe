/*
 * Creates, attaches, finds and releases the key manager of a connection, and holds the helpers for
 * counter work. SetupSessionKeyMgr reads the configured name, lets CreateKeyMgrByName choose the
 * class, releases the old manager and stores the new one in the connection's object slot, where
 * GetKeyMgr finds it. InitCounter joins MaxKeyQuery with the strategy's SetCounter. OpenKeyCursor
 * and CloseKeyCursor belong together as a pair around work that must stay out of the caller's
 * transaction.
 */
#include "db/ZTKeyMgr.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "db/SQLAccess.h"
#include "db/SeqKeyMgr.h"
#include "db/SvwKeyMgr.h"
#include "db/ZTDb.h"
#include "db/ZTWConfigDB.h"
#include "platform/sys/Memory.h"

#include <memory>

ZTKeyMgr::~ZTKeyMgr() = default;

void *ZTKeyMgr::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void ZTKeyMgr::operator delete(void *block) noexcept {
    psys::Free(block);
}

int32_t ZTKeyMgr::IsTableBased() const {
    return 0;
}

// A table without rows gives 0 as its largest key, so its counter is set to 0. When the query
// fails the counter is not touched.
int32_t ZTKeyMgr::InitCounter(SQLAccess *cursor, const char *table, const char *keyColumn) {
    int32_t largest = 0;
    int32_t rc = MaxKeyQuery(cursor, table, keyColumn, largest);
    if (rc == 0)
        rc = SetCounter(cursor, table, largest);
    return rc;
}

int32_t ZTKeyMgr::AttachTo(ZTDb *connection) {
    return connection ? connection->RegisterObject(ZTDb::kKeyMgrObject, this) : ZTErr::DB_KEYNOTINIT;
}

int32_t CreateKeyMgrByName(ZTKeyMgr *&out, SQLAccess *cursor, const char *name) {
    out = nullptr;
    ZTString chosen(name ? name : "");
    if (chosen.IsEmpty() && cursor) {
        if (cursor->GetDbmsName() == ZTString("Oracle")) {
            chosen = "seq";
        } else {
            // A database without the counter table is expected here: the probe stays quiet.
            int32_t rc = cursor->Compile("SELECT count(*) FROM svw");
            if (rc == 0)
                rc = cursor->Execute(1);
            // A failed probe leaves the name empty, so the caller gets DB_KEYNOTAVAIL below and
            // not the server's error.
            if (rc == 0) {
                cursor->EndSelect();
                chosen = "svw";
            }
        }
    }
    if (chosen.IsEmpty())
        return ZTErr::DB_KEYNOTAVAIL;

    // Only the copy is lowered, so the error detail shows the name as it was given.
    ZTString lower(chosen);
    lower.MakeLower();
    if (lower == ZTString("svw"))
        out = new SvwKeyMgr;
    else if (lower == ZTString("seq"))
        out = new SeqKeyMgr;
    else {
        if (SubErrHand *handler = SubErrHand::GetInstance())
            handler->SetErrorText(chosen, ZTErr::DB_KEYUNDEF);
        return ZTErr::DB_KEYUNDEF;
    }
    return out ? 0 : ZTErr::ALLOCERR;
}

int32_t SetupSessionKeyMgr(ZTDb *connection, const char *configName) {
    if (!connection)
        return ZTErr::ERR_SUBSYS;
    std::unique_ptr<SQLAccess> cursor(connection->GetCursor());
    if (!cursor) {
        // A missing cursor must not end in 0, which would read as success, so a connection without
        // an error code gives ERR_SUBSYS.
        const int32_t rc = connection->GetLastError();
        return rc ? rc : ZTErr::ERR_SUBSYS;
    }

    ZTString name;
    {
        // The block ends config, which works on the same cursor, before CreateKeyMgrByName uses
        // that cursor for its probe.
        ZTWConfigDB config(cursor.get(), configName ? configName : "Global", ZTCodePageWestern);
        int32_t rc = config.SetSection(ZTWString(u"Database"));
        // An untranslated server error on a live connection is a database without table cnf:
        // nothing is configured there. Any other failure must not pass for an empty setting,
        // or a passing fault would switch the way keys are issued.
        if (rc == ZTErr::ERR_SUBSYS && connection->IsConnected())
            rc = 0;
        if (rc)
            return rc;
        ZTWString value;
        config.GetString(ZTWString(u"KeyMgr"), value, u"");
        name = ZTWideToString(value, ZTCodePageMerged);
    }

    ZTKeyMgr *mgr = nullptr;
    int32_t rc = CreateKeyMgrByName(mgr, cursor.get(), name.IsEmpty() ? nullptr : name.GetText());
    // The old manager goes only once a new one exists: an unknown name leaves the connection as it
    // was, while a failed attach leaves it without a manager.
    if (rc == 0) {
        // Attaching replaces the entry: a manager set up before would be lost, not deleted.
        ReleaseSessionKeyMgr(connection);
        rc = mgr->AttachTo(connection);
        if (rc)
            delete mgr;
    }
    return rc;
}

void ReleaseSessionKeyMgr(ZTDb *connection) {
    ZTKeyMgr *mgr = GetKeyMgr(connection);
    if (!mgr)
        return;
    // The entry is cleared before the delete, so the connection does not keep a pointer to a
    // deleted manager.
    connection->RegisterObject(ZTDb::kKeyMgrObject, nullptr);
    delete mgr;
}

// Both parameters are set only at the end, when the second connection is logged in and has a
// cursor. A null sibling tells CloseKeyCursor that the cursor is still the caller's own.
int32_t OpenKeyCursor(SQLAccess *&cursor, ZTDb *&sibling) {
    sibling = nullptr;
    if (!cursor || cursor->IsAutoCommit())
        return 0;
    ZTDb *connection = cursor->GetConnection();
    if (!connection)
        return 0;
    ZTDb *second = nullptr;
    if (connection->CreateSibling(second) != 0 || !second) {
        delete second;
        return 0;
    }
    if (second->LoginLike(*connection) != 0) {
        delete second;
        return 0;
    }
    SQLAccess *secondCursor = second->GetCursor();
    if (!secondCursor) {
        second->Logout();
        delete second;
        return 0;
    }
    cursor = secondCursor;
    sibling = second;
    return 0;
}

void CloseKeyCursor(SQLAccess *cursor, ZTDb *sibling) {
    if (!sibling)
        return;
    // The cursor works on the sibling's connection, so it goes first, while that connection is
    // still open.
    delete cursor;
    sibling->Logout();
    delete sibling;
}

int32_t MaxKeyQuery(SQLAccess *cursor, const char *table, const char *column, int32_t &out) {
    out = 0;
    if (!cursor || !table || !column)
        return ZTErr::ERR_SUBSYS;
    // Table and column come from the row class's description, never from outside input.
    ZTString sql("SELECT max( ");
    sql.Append(column);
    sql.Append(" ) FROM ");
    sql.Append(table);
    int32_t rc = cursor->Compile(sql.GetText());
    if (rc == 0)
        rc = cursor->Execute(0);
    if (rc == 0)
        rc = cursor->Fetch(0);
    if (rc == 1) {
        out = 0;
        return 0;
    }
    if (rc == 0)
        rc = cursor->GetValue(0, out);
    // Runs after a failure too; its own code counts only when nothing failed before, so the first
    // error is the one returned.
    int32_t endRc = cursor->EndSelect();
    if (rc == 0)
        rc = endRc;
    if (rc)
        out = 0;
    return rc;
}

ZTKeyMgr *GetKeyMgr(const ZTDb *connection) {
    return connection ? static_cast<ZTKeyMgr *>(connection->GetObject(ZTDb::kKeyMgrObject)) : nullptr;
}

ZTKeyMgr *GetKeyMgr(const SQLAccess *cursor) {
    return cursor ? GetKeyMgr(cursor->GetConnection()) : nullptr;
}
