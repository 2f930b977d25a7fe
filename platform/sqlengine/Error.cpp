/*
 * Turns an error kind into the number and message that an Oracle or Sybase client expects. Two
 * constant tables hold the data: the general one has a short name, an Oracle number and a text for
 * a kind, the Sybase one a number, a severity and a text for some of the kinds. MakeError chooses
 * the path by dialect, and the Sybase path borrows the general text where its own table has no
 * row. Nothing here changes after start, so calls from several threads need no lock.
 */
#include "platform/sqlengine/Error.h"

#include <cstdio>
#include <cstdlib>

namespace psql {

namespace {

// `name` is what ErrorKindFromName matches, `oracle` goes into the message prefix only when
// positive, and `text` also serves Sybase for kinds without a row there. A new kind needs a row in
// this table: without one, MakeError for Oracle returns before it sets a number or a text.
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
    {ErrorKind::PasswordTooShort, "password-too-short", 28003,
     "password verification for the specified password failed"},
    {ErrorKind::Other, "other", 20000, "server error"},
};

// Numbers are not unique: InvalidLogin and NoSessionPrivilege share 4002, InvalidNumber and
// InvalidDate share 249. A number therefore cannot be turned back into one kind, and code that
// must tell them apart has to look at the kind in the Error.
struct SybaseInfo {
    ErrorKind kind;
    int32_t number;
    int32_t severity;
    const char *text;
};

// Server message numbers and severities; a lost or missing connection is the client library's
// message of a broken network connection (severity 5). Kinds without an entry are reported as
// a user-level server error.
constexpr SybaseInfo kSybase[] = {
    {ErrorKind::UniqueViolation, 2601, 14, "Attempt to insert duplicate key row in object with unique index"},
    {ErrorKind::NotNullViolation, 515, 16, "Attempt to insert NULL value into a column that does not allow nulls"},
    {ErrorKind::CheckViolation, 548, 16, "Check constraint violation occurred"},
    {ErrorKind::ParentKeyMissing, 546, 16, "Foreign key constraint violation occurred"},
    {ErrorKind::ChildRecordExists, 547, 16, "Dependent foreign key constraint violation"},
    {ErrorKind::NoSuchTable, 208, 16, "Object not found"},
    {ErrorKind::NoSuchColumn, 207, 16, "Invalid column name"},
    {ErrorKind::NameInUse, 2714, 16, "There is already an object with this name in the database"},
    {ErrorKind::Syntax, 102, 15, "Incorrect syntax"},
    {ErrorKind::Locked, 12205, 17, "Could not acquire a lock within the specified wait period"},
    {ErrorKind::LostSession, 84083974, 5,
     "ct_send(): network packet layer: internal net library error: Net-Library operation terminated due to "
     "disconnect"},
    {ErrorKind::NotConnected, 84083974, 5,
     "ct_send(): network packet layer: internal net library error: Net-Library operation terminated due to "
     "disconnect"},
    {ErrorKind::InvalidLogin, 4002, 14, "Login failed."},
    {ErrorKind::NoSessionPrivilege, 4002, 14, "Login failed."},
    {ErrorKind::NoSuchDatabase, 911, 11,
     "Attempt to locate entry in sysdatabases for database by name failed - no entry found under that name"},
    {ErrorKind::InsufficientPrivileges, 10330, 14, "Permission denied"},
    {ErrorKind::UserExists, 15025, 16, "Login already exists"},
    {ErrorKind::NoSuchUser, 15007, 16, "No such account -- nothing changed"},
    {ErrorKind::UserConnected, 15431, 16, "The login is in use and cannot be dropped"},
    {ErrorKind::NoSuchRole, 15405, 16, "Role does not exist"},
    {ErrorKind::NoSuchProcedure, 2812, 16, "Stored procedure not found"},
    {ErrorKind::UnknownBindName, 137, 15, "Must declare variable"},
    {ErrorKind::MissingBind, 137, 15, "Must declare variable"},
    {ErrorKind::InvalidNumber, 249, 16, "Syntax error during explicit conversion"},
    {ErrorKind::InvalidDate, 249, 16, "Syntax error during explicit conversion"},
    {ErrorKind::PasswordTooShort, 573, 16, "Password is too short"},
};

// Null for a kind without a row, which includes None, so callers must check the result.
const KindInfo *Find(ErrorKind kind) {
    for (const KindInfo &k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// Null is an ordinary result here: NoData, NoSuchSequence and ColumnNull, among others, have no
// Sybase row, and callers then use the number 20000.
const SybaseInfo *FindSybase(ErrorKind kind) {
    for (const SybaseInfo &k : kSybase)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// Expects a real failure: None has no row either and would come out as server error 20000, which
// is why MakeError does not pass it on.
Error MakeSybaseError(ErrorKind kind, std::string_view detail) {
    Error e;
    e.kind = kind;
    const SybaseInfo *info = FindSybase(kind);
    const KindInfo *k = Find(kind);
    e.native = info ? info->number : 20000;
    e.severity = info ? info->severity : 16;
    // Without a Sybase row the detail becomes the whole message: RoleNotGranted with the detail
    // "clerk" reads just "clerk", with number 20000 and severity 16.
    if (!detail.empty() && (kind == ErrorKind::Other || !info)) {
        e.message.assign(detail);
        return e;
    }
    // A kind with a row keeps its text in front of the detail: NoSuchTable with "orders" gives
    // "Object not found: orders". A kind without one gets here only when the detail is empty and
    // takes the general text, such as "role not granted".
    e.message = info ? info->text : (k ? k->text : "server error");
    if (!detail.empty()) {
        e.message += ": ";
        e.message.append(detail);
    }
    return e;
}

} // namespace

// Gives the number that MakeError stores for the same kind: Locked is 12205 for Sybase and -100
// for Oracle. A kind without a row gives 20000 for Sybase but 0 for Oracle, the same as None.
int32_t NativeCode(Dialect dialect, ErrorKind kind) {
    if (kind == ErrorKind::None)
        return 0;
    if (dialect == Dialect::Sybase) {
        const SybaseInfo *info = FindSybase(kind);
        return info ? info->number : 20000;
    }
    const KindInfo *k = Find(kind);
    return k ? k->oracle : 0;
}

Error MakeError(Dialect dialect, ErrorKind kind, std::string_view detail) {
    // None takes the path below in both dialects, finds no row and returns an Error with no number
    // or text filled in, so it can stand for success.
    if (dialect == Dialect::Sybase && kind != ErrorKind::None)
        return MakeSybaseError(kind, detail);
    Error e;
    e.kind = kind;
    const KindInfo *k = Find(kind);
    if (!k)
        return e;
    e.native = NativeCode(dialect, kind);
    // Ten digits, the most a positive 32-bit number has, make a prefix of 16 characters and a
    // terminator, so 32 bytes are enough.
    char prefix[32];
    // Numbers are padded to five digits: 942 becomes "ORA-00942: ". The -100 of Locked is not a
    // server number, so that message starts directly with its text.
    if (e.native > 0)
        std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", static_cast<int>(e.native));
    else
        prefix[0] = '\0';
    e.message = prefix;
    // For Other the detail replaces the general text, so "disk full" gives "ORA-20000: disk full";
    // "server error" appears only when there is no detail.
    if (kind == ErrorKind::Other && !detail.empty()) {
        e.message.append(detail);
        return e;
    }
    // Other kinds keep their text and add the detail: NoSuchTable with "orders" gives "ORA-00942:
    // table or view does not exist: orders".
    e.message += k->text;
    if (!detail.empty()) {
        e.message += ": ";
        e.message.append(detail);
    }
    return e;
}

// Compares the whole name, case included, with the short names of the general table, for either
// dialect. On a miss `kind` keeps its old value, so the caller must look at the result first. None
// has no name and cannot be asked for.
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
