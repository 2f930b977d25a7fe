#include "platform/sqlengine/Error.h"

#include <cstdio>
#include <cstdlib>

namespace psql {

namespace {

struct KindInfo {
    ErrorKind kind;
    const char *name;
    int32_t oracle;
    const char *text;
};

// Locked maps to -100 because that is the number the client side translates into "locked by
// other users"; every other number is the one the server reports.
constexpr KindInfo kKinds[] = {
    {ErrorKind::UniqueViolation, "unique", 1, "unique constraint violated"},
    {ErrorKind::NotNullViolation, "not-null", 1400, "cannot insert NULL"},
    {ErrorKind::CheckViolation, "check", 2290, "check constraint violated"},
    {ErrorKind::ParentKeyMissing, "parent-key", 2291, "integrity constraint violated - parent key not found"},
    {ErrorKind::ChildRecordExists, "child-record", 2292, "integrity constraint violated - child record found"},
    {ErrorKind::NoSuchTable, "no-table", 942, "table or view does not exist"},
    {ErrorKind::NoSuchColumn, "no-column", 904, "invalid identifier"},
    {ErrorKind::NameInUse, "name-in-use", 955, "name is already used by an existing object"},
    {ErrorKind::Syntax, "syntax", 900, "invalid SQL statement"},
    {ErrorKind::Locked, "locked", -100, "resource busy: locked by another session"},
    {ErrorKind::NoData, "no-data", 1403, "no data found"},
    {ErrorKind::LostSession, "lost-session", 3113, "end-of-file on communication channel"},
    {ErrorKind::NotConnected, "not-connected", 3114, "not connected"},
    {ErrorKind::InvalidLogin, "invalid-login", 1017, "invalid username/password; logon denied"},
    {ErrorKind::NoSessionPrivilege, "no-session-privilege", 1045, "user lacks CREATE SESSION privilege; logon denied"},
    {ErrorKind::NoSuchDatabase, "no-database", 12154, "could not resolve the connect identifier specified"},
    {ErrorKind::InsufficientPrivileges, "privileges", 1031, "insufficient privileges"},
    {ErrorKind::UserExists, "user-exists", 1920, "user name conflicts with another user or role name"},
    {ErrorKind::NoSuchUser, "no-user", 1918, "user does not exist"},
    {ErrorKind::UserConnected, "user-connected", 1940, "cannot drop a user that is currently connected"},
    {ErrorKind::NoSuchRole, "no-role", 1919, "role does not exist"},
    {ErrorKind::RoleNotGranted, "role-not-granted", 1951, "role not granted"},
    {ErrorKind::NoSuchSequence, "no-sequence", 2289, "sequence does not exist"},
    {ErrorKind::SequenceNotYetDefined, "no-currval", 8002, "sequence CURRVAL is not yet defined in this session"},
    {ErrorKind::NoSuchProcedure, "no-procedure", 6550, "procedure must be declared"},
    {ErrorKind::UnknownBindName, "bind-name", 1036, "illegal variable name/number"},
    {ErrorKind::MissingBind, "missing-bind", 1008, "not all variables bound"},
    {ErrorKind::InvalidNumber, "invalid-number", 1722, "invalid number"},
    {ErrorKind::InvalidDate, "invalid-date", 1861, "literal does not match format string"},
    {ErrorKind::ColumnNull, "column-null", 1405, "fetched column value is NULL"},
    {ErrorKind::ColumnTruncated, "column-truncated", 1406, "fetched column value was truncated"},
    {ErrorKind::ColumnOverflow, "column-overflow", 1455, "converting column overflows integer datatype"},
    {ErrorKind::Other, "other", 20000, "server error"},
};

const KindInfo *Find(ErrorKind kind) {
    for (const KindInfo &k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

} // namespace

int32_t NativeCode(Dialect, ErrorKind kind) {
    const KindInfo *k = Find(kind);
    return k ? k->oracle : 0;
}

Error MakeError(Dialect dialect, ErrorKind kind, std::string_view detail) {
    Error e;
    e.kind = kind;
    const KindInfo *k = Find(kind);
    if (!k)
        return e;
    e.native = NativeCode(dialect, kind);
    char prefix[32];
    if (e.native > 0)
        std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", static_cast<int>(e.native));
    else
        prefix[0] = '\0';
    e.message = prefix;
    if (kind == ErrorKind::Other && !detail.empty()) {
        e.message.append(detail);
        return e;
    }
    e.message += k->text;
    if (!detail.empty()) {
        e.message += ": ";
        e.message.append(detail);
    }
    return e;
}

bool ErrorKindFromName(std::string_view name, ErrorKind &kind) {
    for (const KindInfo &k : kKinds) {
        if (name == k.name) {
            kind = k.kind;
            return true;
        }
    }
    return false;
}

} // namespace psql
