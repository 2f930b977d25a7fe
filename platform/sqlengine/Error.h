// Errors of the engine: a neutral kind, and the native number and text that the server of a
// dialect would report for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace psql {

// Oracle: names upper-cased, '' is NULL, ORA- numbers. Sybase: names as written, Transact-SQL
// statements, server message numbers with severities.
enum class Dialect { Oracle, Sybase };

enum class ErrorKind {
    None,
    UniqueViolation,
    NotNullViolation,
    CheckViolation,
    ParentKeyMissing,
    ChildRecordExists,
    NoSuchTable,
    NoSuchColumn,
    NameInUse,
    Syntax,
    Locked,
    NoData,
    LostSession,
    NotConnected,
    InvalidLogin,
    NoSessionPrivilege,
    NoSuchDatabase,
    InsufficientPrivileges,
    UserExists,
    NoSuchUser,
    UserConnected,
    NoSuchRole,
    RoleNotGranted,
    NoSuchSequence,
    SequenceNotYetDefined,
    NoSuchProcedure,
    UnknownBindName,
    MissingBind,
    InvalidNumber,
    InvalidDate,
    ColumnNull,
    ColumnTruncated,
    ColumnOverflow,
    PasswordTooShort,
    Other,
};

struct Error {
    ErrorKind kind = ErrorKind::None;
    int32_t native = 0;
    std::string message;
    int32_t severity = 0; // of a Sybase server message; 0 in the Oracle dialect

    bool Failed() const { return kind != ErrorKind::None; }
};

// The native number of `kind` in `dialect` (0 for None). The Sybase numbers of a lost or missing
// connection are client-library message numbers, not server messages.
int32_t NativeCode(Dialect dialect, ErrorKind kind);

// An error with the dialect's number and text; `detail` is appended to the text.
Error MakeError(Dialect dialect, ErrorKind kind, std::string_view detail = {});

// Names used by tests to inject errors: "lost-session", "locked", "invalid-login", ...
bool ErrorKindFromName(std::string_view name, ErrorKind &kind);

} // namespace psql
