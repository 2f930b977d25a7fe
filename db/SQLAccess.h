// The cursor of a database connection: one statement at a time is compiled, bound with :n
// values, executed, and its rows fetched and read column by column. The base keeps the bind
// array with its checks, the bind and row-count trace texts, the conversion of wide texts
// into the connection's code page, the user administration through the dialect commands and
// the defaults of the optional operations. Each back end derives its cursor from it.
//
// A back end that overrides one of the overloaded operations (Compile, GetColumnName,
// GetValue, ChangePasswd) but not all of them brings the others in with a using-declaration.
#pragma once

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBindMark.h"
#include "db/SQLBindRec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

class CmdSequ;
class SQLOutParam;
class ZTBlob;
class ZTDatum;
class ZTDb;
class ZTMemo;
class ZTNumber;
class ZTStrArr;

// Statement kinds.
enum : int32_t {
    SQL_KIND_SELECT = 1,
    SQL_KIND_INSERT = 2,
    SQL_KIND_UPDATE = 3,
    SQL_KIND_DELETE = 4,
    SQL_KIND_OTHER = 5,
};

class SQLAccess {
public:
    explicit SQLAccess(ZTDb *connection);
    SQLAccess(const SQLAccess &) = delete;
    SQLAccess &operator=(const SQLAccess &) = delete;

    // Slot 0: the text form of a date for a date bind.
    [[nodiscard]] virtual int32_t DateToText(ZTString &out, const ZTDatum &date) = 0;
    // Slot 1: the text form of a decimal number; the base keeps the digits.
    [[nodiscard]] virtual int32_t NumberToText(ZTString &out, const ZTString &number);
    // Slot 2: a stored date bind for the trace: quoted, or hexadecimal when not printable.
    virtual ZTString &DateBindTraceText(ZTString &out, const ZTString &stored);
    // Slot 3: Compile and Execute, without the operation trace.
    [[nodiscard]] virtual int32_t ExecuteDirect(const char *sql);
    virtual ~SQLAccess(); // slot 4
    // Slot 5: another cursor on the same connection.
    virtual SQLAccess *NewCursor() = 0;
    // Slot 6
    [[nodiscard]] virtual int32_t SetName(const char *name);
    // Slot 7: converted with ToDbText, then slot 8.
    [[nodiscard]] virtual int32_t Compile(const ZTWString &sql);
    // Slot 8: prepares the statement, sets the statement kind, resets the binds.
    [[nodiscard]] virtual int32_t Compile(const char *sql) = 0;
    // Slot 9: prepares a stored-procedure call; positions 0.. become its arguments.
    [[nodiscard]] virtual int32_t LoadCommand(const char *procedure) = 0;
    // Slot 10: a non-zero quiet keeps a failure out of the log.
    [[nodiscard]] virtual int32_t Execute(int32_t quiet = 0) = 0;
    // Slot 11: 0 a row is current, 1 no more rows, else an error.
    [[nodiscard]] virtual int32_t Fetch(int32_t reserved = 0) = 0;
    virtual int16_t GetColumnCount() = 0;                // slot 12
    virtual int32_t GetColumnType(int16_t column) = 0;   // slot 13
    virtual int32_t GetColumnLength(int16_t column) = 0; // slot 14
    virtual int16_t GetColumnScale(int16_t column) = 0;  // slot 15
    // Slots 16 and 17; the base knows no names.
    virtual ZTString &GetColumnName(ZTString &out, int16_t column);
    virtual ZTWString &GetColumnName(ZTWString &out, int16_t column);
    [[nodiscard]] virtual int32_t GetValue(int16_t column, ZTNumber &out) = 0; // slot 18
    [[nodiscard]] virtual int32_t GetValue(int16_t column, ZTMemo &out) = 0;   // slot 19
    [[nodiscard]] virtual int32_t GetValue(int16_t column, ZTBlob &out) = 0;   // slot 20
    [[nodiscard]] virtual int32_t GetValue(int16_t column, ZTDatum &out) = 0;  // slot 21
    // Slot 22: the 8-bit value converted to UTF-16.
    [[nodiscard]] virtual int32_t GetValue(int16_t column, ZTWString &out);
    [[nodiscard]] virtual int32_t GetValue(int16_t column, ZTString &out) = 0;           // slot 23
    [[nodiscard]] virtual int32_t GetValue(int16_t column, char *out, int32_t size) = 0; // slot 24
    [[nodiscard]] virtual int32_t GetValue(int16_t column, double &out) = 0;             // slot 25
    [[nodiscard]] virtual int32_t GetValue(int16_t column, int32_t &out) = 0;            // slot 26
    [[nodiscard]] virtual int32_t GetValue(int16_t column, int16_t &out) = 0;            // slot 27
    virtual int32_t IsNull(int16_t column);                                // slot 28
    // Slot 29: piecewise read of a long column: the byte count, 0 at the end, -1 on an
    // error (the last error holds the code).
    [[nodiscard]] virtual int32_t Read(void *buffer, int32_t length);
    [[nodiscard]] virtual int32_t WriteText(const ZTString &data);         // slot 30
    [[nodiscard]] virtual int32_t Write(const void *data, int32_t length); // slot 31
    virtual int32_t IsDone() = 0;                            // slot 32
    [[nodiscard]] virtual int32_t BeginWork() = 0;           // slot 33
    [[nodiscard]] virtual int32_t Commit() = 0;              // slot 34
    virtual int32_t Rollback() = 0;                          // slot 35
    virtual int32_t EndSelect() = 0;                         // slot 36
    virtual int32_t IsAutoCommit() = 0;                      // slot 37
    virtual int32_t RowsAffected();                          // slot 38: -1 cannot count
    // Slots 39 to 46: user administration through the dialect commands.
    [[nodiscard]] virtual int32_t AddUser(const char *user, const char *password, int32_t rights);
    [[nodiscard]] virtual int32_t DelUser(const char *user);
    [[nodiscard]] virtual int32_t ChangePasswd(const char *newPassword);
    [[nodiscard]] virtual int32_t ChangePasswd(const char *user, const char *newPassword);
    [[nodiscard]] virtual int32_t ChangeRechte(const char *user, int32_t rights);
    [[nodiscard]] virtual int32_t GetCurrentDate(ZTDatum &out);
    virtual int32_t IsUserConnected(const char *user);
    [[nodiscard]] virtual int32_t GetConnectedUsers(ZTStrArr &out);
    // Slot 47: the current binds as text for error contexts; the base has none.
    virtual ZTString &GetBindText(ZTString &out);

    // n > 0: n fixed positions; n < 0: positions grow on demand; 0: none.
    [[nodiscard]] int32_t SetBindCount(int16_t n);
    void ClearBinds();
    int16_t GetBindCount() const;
    [[nodiscard]] int32_t EnsureBind(int16_t position);

    [[nodiscard]] int32_t BindShort(int16_t position, int16_t value, int32_t nullIfZero = 0);
    [[nodiscard]] int32_t BindInt(int16_t position, int32_t value, int32_t nullIfZero = 0);
    [[nodiscard]] int32_t BindDouble(int16_t position, double value, int32_t nullIfZero = 0);
    [[nodiscard]] int32_t BindString(int16_t position, const ZTString &value, int32_t nullIfEmpty = 0);
    [[nodiscard]] int32_t BindWString(int16_t position, const ZTWString &value, int32_t nullIfEmpty = 0);
    [[nodiscard]] int32_t BindDatum(int16_t position, const ZTDatum &value, int32_t nullIfNull = 0);
    // Blobs, memos and output parameters are bound by address and must live until executed.
    [[nodiscard]] int32_t BindBlob(int16_t position, ZTBlob *value, int32_t nullIfEmpty = 0);
    [[nodiscard]] int32_t BindMemo(int16_t position, ZTMemo *value, int32_t nullIfEmpty = 0);
    [[nodiscard]] int32_t BindNumber(int16_t position, const ZTNumber &value, int32_t nullIfEmpty = 0);
    [[nodiscard]] int32_t BindOutParam(int16_t position, SQLOutParam *target);
    [[nodiscard]] int32_t BindNull(int16_t position);

    // Each unit in the connection's code page, else code page 1000, else dropped.
    ZTString &ToDbText(ZTString &out, const ZTWString &text) const;
    ZTString &ToDbTextFromUtf8(ZTString &out, const ZTString &utf8) const;

    ZTString &FormatBinds(ZTString &out);
    void TraceBinds();
    ZTString &RowCountText(ZTString &out);

    static int32_t ClassifyStatement(const char *sql);
    static int32_t ClassifyStatement(const ZTWString &sql);

    // Runs a dialect command with its :n arguments. hideText keeps the statements (which
    // then carry secrets) out of the trace and the error contexts.
    int32_t RunCommand(const CmdSequ *command, const ZTStrArr &args, int32_t hideText = 0);
    static int32_t ExpandArgs(const ZTString &text, const ZTStrArr &args, ZTString &out);
    // 0x7003D with the detail "SQLAccess::" + operation.
    int32_t NotImplemented(const char *operation);

    int32_t GetLastError() const { return m_lastError; }
    int32_t SetLastError(int32_t code) { return m_lastError = code; }
    ZTDb *GetConnection() const { return m_db; }
    int32_t GetStatementKind() const { return m_stmtKind; }
    int16_t GetBindsUsed() const { return m_bindsUsed; }
    // Null for a position without a record.
    SQLBindRec *GetBind(int16_t position) const;

    // Read from the connection.
    int32_t IsUpperCaseUser() const;
    const ZTString &GetDbmsName() const;
    const ZTString &GetUser() const;
    ZTString &GetLoginPassword(ZTString &out, int32_t framed) const;
    void *GetObject(int32_t key) const;
    ZTString &GetUpperFunction(ZTString &out) const;

protected:
    void SetStatementKind(int32_t kind) { m_stmtKind = kind; }
    // Trace line through the connection when the trace level has one of the bits.
    void TraceIf(uint16_t bits, const char *text, const char *prefix = nullptr);
    static bool TraceOn(uint16_t bits);
    // Logs an error through the connection with the operation as its context, followed by
    // " [" the bind text "]" unless there are no binds or trace bit 0x40 keeps them out.
    void LogErrorWithBinds(int32_t code, const ZTString &operation);

    // What the back ends' typed getters share. The frame: the output is reset first and again
    // on a failure; `begin` (Column *&, bool &isNull) finds the column and its NULL state, a
    // NULL column leaves the output reset, and only a column holding a value reaches `read`.
    template <class Begin, class ReadFn, class Reset> static int32_t ReadColumnValue(Begin begin, ReadFn read, Reset reset);
    // A whole number into a narrower type; SQL_TYPMIS when it does not fit.
    template <class T> static int32_t NarrowWhole(int64_t value, T &out);
    // A double that holds a whole number within the type's range; SQL_TYPMIS otherwise.
    template <class T> static int32_t WholeFromDouble(double value, T &out);

    int16_t m_bindLimit = 0;
    int16_t m_bindCapacity = 0;
    int16_t m_bindsUsed = 0;
    ZTDb *m_db = nullptr;
    int32_t m_lastError = 0;
    int32_t m_stmtKind = SQL_KIND_OTHER;
    SQLBindRec *m_binds = nullptr;

private:
    // What the marks of the bound blobs and memos name: a value going away reaches its cursor.
    class BoundValues final : public ZTBindHolder {
    public:
        explicit BoundValues(SQLAccess &cursor) : m_cursor(cursor) {}
        void ForgetBound(const void *value) override { m_cursor.ForgetBound(value); }

    private:
        SQLAccess &m_cursor;
    };

    void FreeBinds();
    // EnsureBind, then the reset record at the position.
    SQLBindRec *PrepareRecord(int16_t position);
    // Resets the record; a blob or memo it held, and no other position holds, is let go.
    void ReleaseRecord(SQLBindRec &rec);
    // Every position bound to the value, which is going away, becomes unbound.
    void ForgetBound(const void *value);
    // The checks and trace line every administration operation starts with.
    int32_t CheckAdminText(const char *text, bool isUser);
    // A password for the command: the strict check when a row puts one of the arguments firstRaw
    // to lastRaw (the password as given) in as it is, else only printable characters.
    int32_t CheckPasswordText(const char *password, const CmdSequ &command, int32_t firstRaw, int32_t lastRaw);
    const CmdSequ *AdminCommand(int32_t code, const char *operation);
    ZTString AdminUser(const char *user) const;
    ZTString FramedIfAsked(const char *password) const;

    BoundValues m_boundValues{*this};
};

namespace sqlaccess_detail {
// The column type of a getter's `begin`, read from its call operator.
template <class F> struct BeginColumn : BeginColumn<decltype(&F::operator())> {};
template <class C, class R, class Column> struct BeginColumn<R (C::*)(Column *&, bool &) const> {
    using type = Column;
};
template <class C, class R, class Column> struct BeginColumn<R (C::*)(Column *&, bool &)> { using type = Column; };
} // namespace sqlaccess_detail

template <class Begin, class ReadFn, class Reset>
int32_t SQLAccess::ReadColumnValue(Begin begin, ReadFn read, Reset reset) {
    reset();
    typename sqlaccess_detail::BeginColumn<Begin>::type *column = nullptr;
    bool isNull = false;
    int32_t rc = begin(column, isNull);
    if (rc == 0 && !isNull)
        rc = read(*column);
    if (rc)
        reset();
    return rc;
}

template <class T> int32_t SQLAccess::NarrowWhole(int64_t value, T &out) {
    static_assert(std::is_integral_v<T>);
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return ZTErr::SQL_TYPMIS;
    out = static_cast<T>(value);
    return 0;
}

template <class T> int32_t SQLAccess::WholeFromDouble(double value, T &out) {
    static_assert(std::is_integral_v<T>);
    if (!(value == std::trunc(value)) || value < static_cast<double>(std::numeric_limits<T>::min()) ||
        value > static_cast<double>(std::numeric_limits<T>::max()))
        return ZTErr::SQL_TYPMIS;
    out = static_cast<T>(value);
    return 0;
}
