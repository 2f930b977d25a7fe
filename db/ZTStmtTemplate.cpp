/*
 * Builds SQL text from a row's column description, binds the row's members by position and reads
 * results back into them. A statement id is looked up in the caller's table, then in the default
 * one; Expander replaces its placeholders, and the bind kind selects the columns to bind. Text and
 * binds are made separately, so both must use the same column lists, order and version column, or
 * values land on the wrong markers. The row operations at the end chain these steps and add key
 * generation for inserts.
 */
#include "db/ZTStmtTemplate.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLAccess.h"
#include "db/ZTKeyMgr.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each entry holds id, bind kind and text, and the kind must fit the markers in the text. Kind 2
// binds the selected columns, 3 the keys, 4 the match columns, 5 the selected columns without the
// version column; kind 1 binds nothing. The entry with a null text ends the table.
const ZTStmtTemplate kDefaultTemplates[] = {
    {0, 1, "SELECT %A FROM %T"},
    {1, 3, "SELECT %A FROM %T WHERE %K"},
    {2, 3, "DELETE FROM %T WHERE %K"},
    {3, 2, "INSERT INTO %T ( %I ) VALUES ( %V )"},
    {4, 2, "UPDATE %T SET %N WHERE %K"},
    {5, 1, "SELECT MAX( %P ) FROM %T"},
    {6, 4, "DELETE FROM %T WHERE %M"},
    {7, 4, "SELECT %A FROM %T WHERE %M"},
    {8, 2, "UPDATE %T SET %F WHERE %C"},
    {9, 5, "UPDATE %T SET %F WHERE %K"},
    {-1, 0, nullptr},
};

bool IsLargeObject(int32_t type) {
    return type == SQL_BIND_BLOB || type == SQL_BIND_MEMO;
}

// Indexes are added in ascending order. The text and the binds both get their key and match
// columns this way, which keeps the two in step.
int32_t CollectFlagged(const ZTDataSet2 &row, ZTKeyArr &out, int32_t flag) {
    out.FreeBlock();
    for (int32_t i = 0, n = row.ColumnCount(); i < n; ++i)
        if (row.ColumnFlags(i) & flag)
            if (int32_t rc = out.Add(i))
                return rc;
    return 0;
}

std::string Text(const ZTString &s) {
    return std::string(s.GetText(), s.GetLength());
}

// One expansion of a template for a row; any failure leaves `failed` set.
class Expander {
public:
    // Row and lists are held by reference or pointer and must outlive the expander. A
    // versionColumn below 0 means that it is looked up when a placeholder needs it.
    Expander(const ZTDataSet2 &row, const ZTKeyArr &selected, const ZTKeyArr *keys, int32_t versionColumn)
        : m_row(row), m_selected(selected), m_callerKeys(keys), m_versionArg(versionColumn) {}

    // Goes through the template once from left to right, so the numbers left by %N or %F affect
    // only the conditions after them. After a false result out may hold part of a text and must
    // not be used.
    bool Run(const char *tmpl, std::string &out) {
        if (!tmpl)
            return false;
        // Indexes given by the caller are checked here once; the names and numbers written later
        // use them without another check.
        if (!ValidList(m_selected) || (m_callerKeys && !ValidList(*m_callerKeys)))
            return false;
        if (CollectFlagged(m_row, m_keyColumns, ZTCOL_KEY) || CollectMatchColumns(m_row, m_matchColumns))
            return false;
        const size_t n = std::strlen(tmpl);
        for (size_t i = 0; i < n; ++i) {
            char c = tmpl[i];
            // A percent sign at the very end has no letter after it and is copied as text.
            if (c != '%' || i + 1 >= n) {
                out += c;
                continue;
            }
            char p = tmpl[i + 1];
            bool ok = true;
            switch (p) {
            case '%':
                out += '%';
                break;
            case 'T':
                out += Table();
                break;
            case 'I':
                ok = Names(out, false);
                break;
            case 'A':
                ok = Names(out, true);
                break;
            case 'V':
                ok = Markers(out);
                break;
            case 'P':
                ok = KeyNames(out);
                break;
            case 'K':
                ok = Condition(out, Keys());
                break;
            case 'C':
                ok = VersionCondition(out);
                break;
            case 'M':
                ok = Condition(out, m_matchColumns);
                break;
            case 'N':
            case 'F':
                // Gets the template after the placeholder, because the condition that follows
                // decides which columns the SET list leaves out.
                ok = Assignments(out, p == 'F', tmpl + i + 2);
                // From here on a condition repeats the number its column already has in place of
                // counting a new one.
                m_byPosition = true;
                break;
            default:
                // Not a placeholder: the percent sign stays and the next character is text.
                out += '%';
                continue;
            }
            if (!ok)
                return false;
            // Steps over the placeholder letter; the loop's own increment steps over the percent
            // sign. The default case skips this line, so "%x" comes out unchanged.
            ++i;
        }
        return true;
    }

private:
    bool ValidList(const ZTKeyArr &list) const {
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (list.GetAt(i) < 0 || list.GetAt(i) >= m_row.ColumnCount())
                return false;
        return true;
    }

    std::string Table() const {
        const char *t = m_row.TableName();
        return t ? std::string(t) : std::string();
    }

    std::string Name(int32_t column) const { return Text(m_row.ColumnName(column)); }

    const ZTKeyArr &Keys() const { return m_callerKeys ? *m_callerKeys : m_keyColumns; }

    // -2 stands for not looked up and -1 for none found, so the search through the columns runs at
    // most once.
    int32_t Version() {
        if (m_version == -2)
            m_version = m_versionArg >= 0 ? m_versionArg : FindVersionColumn(m_row);
        return m_version;
    }

    // The 1-based bind number of a column in its condition.
    bool Number(int32_t column, int32_t &number) {
        // Without a SET list before it, each condition column takes the next free number: two keys
        // become :1 and :2.
        if (!m_byPosition) {
            number = ++m_counter;
            return true;
        }
        // After a SET list the column is bound only once, together with the selected ones. A
        // condition column that is not selected would name a marker without a value, so the
        // expansion fails.
        int32_t pos = m_selected.Find(column);
        if (pos < 0)
            return false;
        // The number %N or %F gave the column: its position, less one behind a version
        // column that bind kind 5 leaves out.
        number = static_cast<size_t>(pos) < m_numbers.size() ? m_numbers[size_t(pos)] : pos + 1;
        return true;
    }

    bool Names(std::string &out, bool qualified) const {
        const std::string table = Table();
        for (int32_t i = 0; i < m_selected.GetCount(); ++i) {
            if (i)
                out += ", ";
            if (qualified && m_row.TableName()) {
                out += table;
                out += '.';
            }
            out += Name(m_selected.GetAt(i));
        }
        return true;
    }

    bool Markers(std::string &out) {
        for (int32_t i = 0; i < m_selected.GetCount(); ++i) {
            if (i)
                out += ", ";
            out += ':';
            out += std::to_string(++m_counter);
        }
        return true;
    }

    // Writes names without markers, so it leaves the running number alone.
    bool KeyNames(std::string &out) const {
        const ZTKeyArr &keys = Keys();
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            if (i)
                out += ", ";
            out += Name(keys.GetAt(i));
        }
        return true;
    }

    // Two columns a and b give "a = :1 AND b = :2" when no SET list came before. An empty list
    // writes nothing and still succeeds.
    bool Condition(std::string &out, const ZTKeyArr &columns) {
        for (int32_t i = 0; i < columns.GetCount(); ++i) {
            int32_t number = 0;
            if (!Number(columns.GetAt(i), number))
                return false;
            if (i)
                out += " AND ";
            out += Name(columns.GetAt(i));
            out += " = :";
            out += std::to_string(number);
        }
        return true;
    }

    // Adds the old version to the key condition, so the update finds no row once the stored
    // version has moved on. With id, name and vnrs selected and id as key, template 8 becomes "SET
    // name = :2, vnrs = vnrs + 1 WHERE id = :1 AND vnrs = :3".
    bool VersionCondition(std::string &out) {
        const int32_t v = Version();
        if (v < 0)
            return false;
        const ZTKeyArr &keys = Keys();
        if (!Condition(out, keys))
            return false;
        // The old version value has to be bound too, so the column must be selected. Bind kind 2
        // leaves no column out, which makes its position plus one the right number.
        int32_t pos = m_selected.Find(v);
        if (pos < 0)
            return false;
        if (keys.GetCount() > 0)
            out += " AND ";
        out += Name(v);
        out += " = :";
        out += std::to_string(pos + 1);
        return true;
    }

    // The next %K, %C or %M after `rest`, or 0.
    static char NextCondition(const char *rest) {
        for (const char *p = rest; *p; ++p) {
            if (*p != '%' || !p[1])
                continue;
            // An escaped percent sign is stepped over as a pair, so the K in "%%K" is not taken
            // for a condition.
            if (p[1] == '%') {
                ++p;
                continue;
            }
            if (p[1] == 'K' || p[1] == 'C' || p[1] == 'M')
                return p[1];
        }
        return 0;
    }

    // Writes the SET list without the columns the condition tests; those keep their numbers
    // because they are bound all the same. With id, name and city selected and id as key, template
    // 4 becomes "SET name = :2, city = :3 WHERE id = :1".
    bool Assignments(std::string &out, bool raiseVersion, const char *rest) {
        const char next = NextCondition(rest);
        // For %N the caller's keys are left out whatever follows. Otherwise the next condition
        // decides, and without one no column is left out.
        const ZTKeyArr *excluded = nullptr;
        if (!raiseVersion && m_callerKeys)
            excluded = m_callerKeys;
        else if (next == 'K' || next == 'C')
            excluded = &Keys();
        else if (next == 'M')
            excluded = m_callerKeys ? m_callerKeys : &m_matchColumns;

        int32_t v = -1;
        if (raiseVersion) {
            // Without a version column %F has nothing to raise, and the whole expansion fails.
            v = Version();
            if (v < 0)
                return false;
        }
        // Bind kind 5 (with %K) does not bind the version column, bind kind 2 (with %C) does.
        const bool countVersion = next != 'K';

        int32_t n = 0;
        bool first = true;
        m_numbers.assign(size_t(m_selected.GetCount()), 0);
        for (int32_t i = 0; i < m_selected.GetCount(); ++i) {
            const int32_t column = m_selected.GetAt(i);
            const bool isVersion = raiseVersion && column == v;
            // A version column that is not bound takes no number. For id, vnrs and name with %F
            // and %K the numbers are 1, 1 and 2, which gives "SET vnrs = vnrs + 1, name = :2 WHERE
            // id = :1".
            if (!(isVersion && !countVersion))
                ++n;
            // Stored before the column can be left out, since the condition looks up the numbers
            // of just those columns.
            m_numbers[size_t(i)] = n;
            // The version column is raised even when it is among the excluded columns.
            if (!isVersion && excluded && excluded->Find(column) >= 0)
                continue;
            if (!first)
                out += ", ";
            first = false;
            const std::string name = Name(column);
            out += name;
            if (isVersion) {
                out += " = ";
                out += name;
                out += " + 1";
            } else {
                out += " = :";
                out += std::to_string(n);
            }
        }
        return true;
    }

    const ZTDataSet2 &m_row;
    const ZTKeyArr &m_selected;
    // Null when the caller named no keys; the columns flagged as key are used then.
    const ZTKeyArr *m_callerKeys;
    int32_t m_versionArg;
    int32_t m_version = -2; // not looked up yet
    ZTKeyArr m_keyColumns;
    ZTKeyArr m_matchColumns;
    // The last number given out by %V or by a condition ahead of any SET list.
    int32_t m_counter = 0;
    // Set by %N and %F; from then on Number looks numbers up by column.
    bool m_byPosition = false;
    std::vector<int32_t> m_numbers; // per selected column, set by %N and %F
};

SubErrHand *Handler() {
    return SubErrHand::GetInstance();
}

// Turns a missing table name into an empty text, so that callers can pass the result on without a
// null test.
const char *TableOf(const ZTDataSet2 &row) {
    const char *t = row.TableName();
    return t ? t : "";
}

// Must get the lists and the version column that the text was expanded with, or the positions no
// longer match its markers.
int32_t BindByKind(const ZTDataSet2 &row, SQLAccess *cursor, int32_t bindKind, const ZTKeyArr *columns,
                   const ZTKeyArr *keys, int32_t versionColumn) {
    switch (bindKind) {
    case 2:
        // An explicit list binds empty references and dates as they are; only the path over all
        // columns lets them become NULL.
        return columns ? BindColumns(row, cursor, *columns, 0, 0) : BindAllColumns(row, cursor, 0, versionColumn);
    case 3:
        return keys ? BindColumns(row, cursor, *keys, 0, 0) : BindKeyColumns(row, cursor);
    case 4:
        return BindMatchColumns(row, cursor);
    case 5: {
        if (!columns)
            return BindAllColumns(row, cursor, 1, versionColumn);
        // The list closes the gap the version column leaves: columns 0, 3, 1 with version column 3
        // put column 0 at position 0 and column 1 at position 1, just as Assignments numbers them.
        ZTKeyArr list;
        for (int32_t i = 0; i < columns->GetCount(); ++i)
            if (columns->GetAt(i) != versionColumn)
                if (int32_t rc = list.Add(columns->GetAt(i)))
                    return rc;
        return BindColumns(row, cursor, list, 0, 0);
    }
    default:
        return 0;
    }
}

} // namespace

// --- templates ---

const ZTStmtTemplate *DefaultStmtTemplates() {
    return kDefaultTemplates;
}

// The null text ends the search, not the id, and a null table counts as an empty one. The first
// entry with the id wins.
const ZTStmtTemplate *FindStmtTemplate(int16_t id, const ZTStmtTemplate *table) {
    for (const ZTStmtTemplate *t = table; t && t->sql; ++t)
        if (t->id == id)
            return t;
    return nullptr;
}

// An entry in the caller's table replaces the default one with the same id; ids it lacks fall back
// to the default.
const ZTStmtTemplate *LookupStmtTemplate(int16_t id, const ZTStmtTemplate *own) {
    const ZTStmtTemplate *t = FindStmtTemplate(id, own);
    return t ? t : FindStmtTemplate(id, kDefaultTemplates);
}

// --- column sets ---

int32_t CollectColumns(const ZTDataSet2 &row, ZTKeyArr &out, int32_t skipLargeObjects) {
    out.FreeBlock();
    for (int32_t i = 0, n = row.ColumnCount(); i < n; ++i) {
        // Leaving columns out shifts the positions of those behind them, so such a text no longer
        // fits BindAllColumns or ReadAllColumns, which count every column.
        if (skipLargeObjects && IsLargeObject(row.ColumnType(i)))
            continue;
        if (int32_t rc = out.Add(i))
            return rc;
    }
    return 0;
}

int32_t CollectKeyColumns(const ZTDataSet2 &row, ZTKeyArr &out) {
    return CollectFlagged(row, out, ZTCOL_KEY);
}

int32_t CollectMatchColumns(const ZTDataSet2 &row, ZTKeyArr &out) {
    return CollectFlagged(row, out, ZTCOL_MATCH);
}

// Gives the first column whose name ends in "vnrs", or -1. Key and reference columns are passed
// over even if their name fits.
int32_t FindVersionColumn(const ZTDataSet2 &row) {
    for (int32_t i = 0, n = row.ColumnCount(); i < n; ++i) {
        if (row.ColumnFlags(i) & (ZTCOL_KEY | ZTCOL_REFERENCE))
            continue;
        const ZTString name = row.ColumnName(i);
        const uint16_t at = name.Find("vnrs");
        // The match must reach the end of the name: in a name of nine characters it has to start
        // at 5.
        if (at != ZTString::npos && at + 4 == name.GetLength())
            return i;
    }
    return -1;
}

// The own key is the first key column, provided it is no reference and each further key column is
// one. Own alone or own before references gives its index; a leading reference, two own keys or no
// key at all give -1.
int32_t FindOwnKeyColumn(const ZTDataSet2 &row) {
    int32_t own = -1;
    for (int32_t i = 0, n = row.ColumnCount(); i < n; ++i) {
        const int32_t flags = row.ColumnFlags(i);
        if (!(flags & ZTCOL_KEY))
            continue;
        if (own < 0) {
            if (flags & ZTCOL_REFERENCE)
                return -1;
            own = i;
        } else if (!(flags & ZTCOL_REFERENCE)) {
            return -1;
        }
    }
    return own;
}

// --- expansion ---

ZTString &ExpandStatementPlaceholders(ZTString &out, const ZTDataSet2 &row, const char *tmpl, const ZTKeyArr *columns,
                                      const ZTKeyArr *keys, int32_t skipLargeObjects, int32_t versionColumn) {
    // Emptied first, so each failure leaves an empty text, which is how BuildStatement and
    // CompileForDataSet notice it.
    out.Empty();
    // Declared at this level because the expander keeps a reference to the list until it has run.
    ZTKeyArr derived;
    if (!columns) {
        if (CollectColumns(row, derived, skipLargeObjects))
            return out;
        columns = &derived;
    }
    std::string sql;
    Expander expander(row, *columns, keys, versionColumn);
    // A text that does not fit whole is no statement to run.
    if (expander.Run(tmpl, sql) && sql.size() <= ZTStringMaxLength)
        out.AssignCount(sql.data(), static_cast<uint16_t>(sql.size()));
    return out;
}

// The work is done in UTF-8 by the narrow version, so the limit ZTStringMaxLength counts UTF-8
// bytes and not wide characters.
ZTWString &ExpandStatementPlaceholdersW(ZTWString &out, const ZTDataSet2 &row, const ZTWString &tmpl,
                                        const ZTKeyArr *columns, const ZTKeyArr *keys, int32_t skipLargeObjects,
                                        int32_t versionColumn) {
    const ZTString utf8 = ZTWStringToUTF8(tmpl);
    ZTString expanded;
    ExpandStatementPlaceholders(expanded, row, utf8.GetText(), columns, keys, skipLargeObjects, versionColumn);
    out = ZTWStringFromUTF8(expanded);
    return out;
}

// --- compiling ---

int32_t BuildStatement(const ZTDataSet2 &row, int16_t id, ZTString &out, const ZTStmtTemplate *own,
                       const ZTKeyArr *columns, const ZTKeyArr *keys, int32_t versionColumn) {
    const ZTStmtTemplate *t = LookupStmtTemplate(id, own);
    if (!t) {
        out.Empty();
        return ReportNoTemplate(id, row.TableName());
    }
    // Large objects stay in, so the text has the same columns that BindAllColumns and
    // ReadAllColumns go through.
    ExpandStatementPlaceholders(out, row, t->sql, columns, keys, 0, versionColumn);
    // An empty text does not tell its cause: a bad column index, a missing version column and a
    // text that is too long all come back as ALLOCERR.
    return out.IsEmpty() ? ZTErr::ALLOCERR : 0;
}

// Compiles only and does not apply the template's bind kind. The caller has to follow with the
// matching bind, as LoadDataSetByKey does with the keys.
int32_t CompileStatement(const ZTDataSet2 &row, SQLAccess *cursor, int16_t id, const ZTStmtTemplate *own,
                         const ZTKeyArr *columns, const ZTKeyArr *keys, int32_t versionColumn) {
    ZTString sql;
    int32_t rc = BuildStatement(row, id, sql, own, columns, keys, versionColumn);
    return rc ? rc : cursor->Compile(sql.GetText());
}

int32_t CompileForDataSet(const ZTDataSet2 &row, SQLAccess *cursor, const ZTString &tmpl, const ZTKeyArr *columns,
                          const ZTKeyArr *keys, int32_t versionColumn) {
    ZTString sql;
    ExpandStatementPlaceholders(sql, row, tmpl.GetText(), columns, keys, 0, versionColumn);
    if (sql.IsEmpty())
        return ZTErr::ALLOCERR;
    return cursor->Compile(sql.GetText());
}

int32_t CompileForDataSetW(const ZTDataSet2 &row, SQLAccess *cursor, const ZTWString &tmpl, const ZTKeyArr *columns,
                           const ZTKeyArr *keys, int32_t versionColumn) {
    ZTWString sql;
    ExpandStatementPlaceholdersW(sql, row, tmpl, columns, keys, 0, versionColumn);
    if (sql.IsEmpty())
        return ZTErr::ALLOCERR;
    return cursor->Compile(sql);
}

int32_t CompileSelectWithSuffix(const ZTDataSet2 &row, SQLAccess *cursor, const char *suffix,
                                const ZTStmtTemplate *own) {
    ZTString sql;
    // The default template 0 has no markers, so with it a suffix numbers its own from :1.
    int32_t rc = BuildStatement(row, 0, sql, own);
    if (rc)
        return rc;
    if (suffix && *suffix) {
        // Worked out before appending, to notice a suffix that was cut off: a shortened condition
        // could still compile and select other rows.
        const size_t wanted = size_t{sql.GetLength()} + 1 + std::strlen(suffix);
        sql.AppendChar(' ');
        sql.Append(suffix);
        if (sql.GetLength() != wanted)
            return ZTErr::ALLOCERR;
    }
    return cursor->Compile(sql.GetText());
}

int32_t CompileBindExecute(const ZTDataSet2 &row, SQLAccess *cursor, const ZTString &tmpl, int32_t bindKind,
                           const ZTKeyArr *columns, const ZTKeyArr *keys, int32_t versionColumn) {
    // Kind 5 needs the version column for the text and for the binds. It is settled here once so
    // that both leave out the same column, and without one nothing is compiled.
    if (bindKind == 5) {
        if (versionColumn < 0)
            versionColumn = FindVersionColumn(row);
        if (versionColumn < 0)
            return ZTErr::SQL_NOVERSION;
    }
    int32_t rc = CompileForDataSet(row, cursor, tmpl, columns, keys, versionColumn);
    if (rc == 0)
        rc = BindByKind(row, cursor, bindKind, columns, keys, versionColumn);
    if (rc == 0)
        rc = cursor->Execute(0);
    return rc;
}

// Unlike CompileStatement this also binds, by the kind stored with the template, and executes.
int32_t RunStatement(const ZTDataSet2 &row, SQLAccess *cursor, int16_t id, const ZTStmtTemplate *own,
                     const ZTKeyArr *columns, const ZTKeyArr *keys, int32_t versionColumn) {
    const ZTStmtTemplate *t = LookupStmtTemplate(id, own);
    if (!t)
        return ReportNoTemplate(id, row.TableName());
    return CompileBindExecute(row, cursor, ZTString(t->sql), t->bindKind, columns, keys, versionColumn);
}

// --- binding ---

int32_t BindColumn(const ZTDataSet2 &row, SQLAccess *cursor, int32_t column, int16_t position, int32_t nullIfZero) {
    void *p = row.ColumnAddress(column);
    // A column without an address is passed over without an error. Callers count its position all
    // the same, so the columns after it keep theirs.
    if (!p)
        return 0;
    const int32_t flags = row.ColumnFlags(column);
    const int32_t type = row.ColumnType(column);
    // Only dates and references may turn into NULL; a plain number in a nullable column keeps its
    // 0.
    const bool isDate = type == SQL_BIND_DATE || type == SQL_BIND_TIME || type == SQL_BIND_DATETIME;
    // An empty date of a column that may hold NULL is stored as NULL, not as 1 January 1900:
    // readers ask for "IS NULL" to find a date not set.
    const int32_t asNull = nullIfZero && (flags & ZTCOL_NULLABLE) && ((flags & ZTCOL_REFERENCE) || isDate) ? 1 : 0;
    switch (type) {
    case SQL_BIND_SHORT:
        return cursor->BindShort(position, *static_cast<int16_t *>(p), asNull);
    case SQL_BIND_INT:
        return cursor->BindInt(position, *static_cast<int32_t *>(p), asNull);
    // A float column is kept in a double member; ReadColumn relies on the same.
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        return cursor->BindDouble(position, *static_cast<double *>(p), asNull);
    case SQL_BIND_STRING:
        return cursor->BindString(position, *static_cast<ZTString *>(p), asNull);
    case SQL_BIND_DATE:
    case SQL_BIND_TIME:
    case SQL_BIND_DATETIME:
        return cursor->BindDatum(position, *static_cast<ZTDatum *>(p), asNull);
    case SQL_BIND_BLOB:
        return cursor->BindBlob(position, static_cast<ZTBlob *>(p), asNull);
    case SQL_BIND_MEMO:
        return cursor->BindMemo(position, static_cast<ZTMemo *>(p), asNull);
    case SQL_BIND_NUMBER:
        return cursor->BindNumber(position, *static_cast<ZTNumber *>(p), asNull);
    case SQL_BIND_WSTRING:
        return cursor->BindWString(position, *static_cast<ZTWString *>(p), asNull);
    default:
        return 0;
    }
}

// The place in the list decides the position, not the column index: the list 4, 2 with
// firstPosition 0 binds column 4 at 0 and column 2 at 1.
int32_t BindColumns(const ZTDataSet2 &row, SQLAccess *cursor, const ZTKeyArr &columns, int16_t firstPosition,
                    int32_t nullIfZero) {
    for (int32_t i = 0; i < columns.GetCount(); ++i)
        if (int32_t rc = BindColumn(row, cursor, columns.GetAt(i), static_cast<int16_t>(firstPosition + i), nullIfZero))
            return rc;
    return 0;
}

int32_t BindAllColumns(const ZTDataSet2 &row, SQLAccess *cursor, int32_t skipVersion, int32_t versionColumn) {
    if (skipVersion) {
        // Settled before the first bind, so a row without a version column leaves the cursor's
        // binds untouched.
        if (versionColumn < 0)
            versionColumn = FindVersionColumn(row);
        if (versionColumn < 0)
            return ZTErr::SQL_NOVERSION;
    }
    int16_t position = 0;
    for (int32_t i = 0, n = row.ColumnCount(); i < n; ++i) {
        if (skipVersion && i == versionColumn)
            continue;
        // The position runs apart from the column index: with version column 2 skipped out of
        // four, columns 0, 1 and 3 go to positions 0, 1 and 2.
        if (int32_t rc = BindColumn(row, cursor, i, position++, 1))
            return rc;
    }
    return 0;
}

// Fits a text whose only markers come from %K, such as templates 1 and 2. After a SET list the
// keys carry other numbers.
int32_t BindKeyColumns(const ZTDataSet2 &row, SQLAccess *cursor) {
    ZTKeyArr keys;
    int32_t rc = CollectKeyColumns(row, keys);
    return rc ? rc : BindColumns(row, cursor, keys, 0, 0);
}

int32_t BindMatchColumns(const ZTDataSet2 &row, SQLAccess *cursor) {
    ZTKeyArr match;
    int32_t rc = CollectMatchColumns(row, match);
    return rc ? rc : BindColumns(row, cursor, match, 0, 0);
}

int32_t BindKeysExecute(const ZTDataSet2 &row, SQLAccess *cursor) {
    int32_t rc = BindKeyColumns(row, cursor);
    return rc ? rc : cursor->Execute(0);
}

// versionColumn matters only when skipVersion is set; otherwise each column is bound, the version
// column included.
int32_t BindAllExecute(const ZTDataSet2 &row, SQLAccess *cursor, int32_t skipVersion, int32_t versionColumn) {
    int32_t rc = BindAllColumns(row, cursor, skipVersion, versionColumn);
    return rc ? rc : cursor->Execute(0);
}

int32_t BindMatchExecute(const ZTDataSet2 &row, SQLAccess *cursor) {
    int32_t rc = BindMatchColumns(row, cursor);
    return rc ? rc : cursor->Execute(0);
}

// --- reading ---

int32_t FetchIntoDataSet(ZTDataSet2 &row, SQLAccess *cursor, const ZTKeyArr *columns) {
    int32_t rc = cursor->Fetch(0);
    // Code 1, no further row, is passed on as it is, and the row keeps its old values. The select
    // stays open; ending it is up to the caller.
    if (rc)
        return rc;
    return columns ? ReadColumns(row, cursor, *columns) : ReadAllColumns(row, cursor);
}

// Result columns are counted by place in the list, so the select must have named the columns in
// the same order.
int32_t ReadColumns(ZTDataSet2 &row, SQLAccess *cursor, const ZTKeyArr &columns) {
    for (int32_t i = 0; i < columns.GetCount(); ++i)
        if (int32_t rc = ReadColumn(row, cursor, columns.GetAt(i), static_cast<int16_t>(i)))
            return rc;
    return 0;
}

// Expects one result column for each column of the row in the row's own order, as %A writes them
// without a column list.
int32_t ReadAllColumns(ZTDataSet2 &row, SQLAccess *cursor) {
    for (int32_t i = 0, n = row.ColumnCount(); i < n; ++i)
        if (int32_t rc = ReadColumn(row, cursor, i, static_cast<int16_t>(i)))
            return rc;
    return 0;
}

int32_t ReadColumn(ZTDataSet2 &row, SQLAccess *cursor, int32_t column, int16_t resultColumn) {
    void *p = row.ColumnAddress(column);
    if (!p)
        return 0;
    // The type tag alone decides how the address is cast, so the tag and the real type of the
    // member must agree.
    switch (row.ColumnType(column)) {
    case SQL_BIND_SHORT:
        return cursor->GetValue(resultColumn, *static_cast<int16_t *>(p));
    case SQL_BIND_INT:
        return cursor->GetValue(resultColumn, *static_cast<int32_t *>(p));
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        return cursor->GetValue(resultColumn, *static_cast<double *>(p));
    case SQL_BIND_STRING:
        return cursor->GetValue(resultColumn, *static_cast<ZTString *>(p));
    case SQL_BIND_DATE:
    case SQL_BIND_TIME:
    case SQL_BIND_DATETIME:
        return cursor->GetValue(resultColumn, *static_cast<ZTDatum *>(p));
    case SQL_BIND_BLOB:
        return cursor->GetValue(resultColumn, *static_cast<ZTBlob *>(p));
    case SQL_BIND_MEMO:
        return cursor->GetValue(resultColumn, *static_cast<ZTMemo *>(p));
    case SQL_BIND_NUMBER:
        return cursor->GetValue(resultColumn, *static_cast<ZTNumber *>(p));
    case SQL_BIND_WSTRING:
        return cursor->GetValue(resultColumn, *static_cast<ZTWString *>(p));
    default:
        return 0;
    }
}

// --- keys ---

int32_t GenerateNewKey(ZTDataSet2 &row, SQLAccess *cursor, int16_t *count) {
    const int32_t column = FindOwnKeyColumn(row);
    if (column < 0)
        return ZTErr::DB_KEYNOTAVAIL;
    const int32_t type = row.ColumnType(column);
    void *p = row.ColumnAddress(column);
    // Only short and int members can take a key, and this is tested before the manager is asked,
    // so no key is used up for a column that cannot hold it.
    if ((type != SQL_BIND_SHORT && type != SQL_BIND_INT) || !p)
        return ZTErr::DB_KEYNOTAVAIL;
    ZTKeyMgr *mgr = GetKeyMgr(cursor);
    if (!mgr)
        return ZTErr::DB_KEYNOTINIT;
    // A count below one would reserve no key and hand out the last one again.
    if (count && *count < 1)
        *count = 1;
    const ZTString name = row.ColumnName(column);
    const char *table = TableOf(row);
    int32_t key = 0;
    int32_t rc = mgr->GetNextKey(cursor, table, key, count, name.GetText());
    // The table has no counter yet: it is set from the largest key in use and the request is made
    // once more. A second failure goes to the caller, so this cannot loop.
    if (rc == ZTErr::DB_KEYNOTINIT) {
        rc = mgr->InitCounter(cursor, table, name.GetText());
        if (rc == 0)
            rc = mgr->GetNextKey(cursor, table, key, count, name.GetText());
    }
    if (rc)
        return rc;
    if (type == SQL_BIND_SHORT) {
        // The key 32767 still fits a short, 32768 does not: the member becomes 0 and the call
        // fails. The key taken from the counter is not given back.
        if (key < 0 || key > 32767) {
            *static_cast<int16_t *>(p) = 0;
            return ZTErr::SQL_TRUNCATED;
        }
        *static_cast<int16_t *>(p) = static_cast<int16_t>(key);
    } else {
        *static_cast<int32_t *>(p) = key;
    }
    return 0;
}

// 0 means that a key was generated and stored. -1 means that the row was left as it is, because
// its key is set already or it has no own key column of type short or int; other codes are errors
// from GenerateNewKey.
int32_t GenerateKeyIfZero(ZTDataSet2 &row, SQLAccess *cursor) {
    const int32_t column = FindOwnKeyColumn(row);
    if (column < 0)
        return -1;
    void *p = row.ColumnAddress(column);
    if (!p)
        return -1;
    bool zero = false;
    switch (row.ColumnType(column)) {
    case SQL_BIND_SHORT:
        zero = *static_cast<int16_t *>(p) == 0;
        break;
    case SQL_BIND_INT:
        zero = *static_cast<int32_t *>(p) == 0;
        break;
    default:
        break;
    }
    return zero ? GenerateNewKey(row, cursor, nullptr) : -1;
}

// --- row operations ---

int32_t LoadDataSetByKey(ZTDataSet2 &row, SQLAccess *cursor) {
    // The row is input and output at once: its key members are bound for the search, then all its
    // columns are read over.
    int32_t rc = CompileStatement(row, cursor, 1);
    if (rc == 0)
        rc = BindKeysExecute(row, cursor);
    if (rc)
        return rc;
    rc = FetchIntoDataSet(row, cursor);
    if (rc == 0)
        return cursor->EndSelect();
    // Code 1 says that no row has this key and, as in ZTFetchAllRows, needs no EndSelect. After
    // any other failure the select is ended and the first error is kept.
    if (rc != 1)
        cursor->EndSelect();
    return rc;
}

// Does not look at the number of rows, so a key that matches nothing still gives 0, unlike in
// UpdateDataSet.
int32_t DeleteDataSetByKey(const ZTDataSet2 &row, SQLAccess *cursor) {
    int32_t rc = CompileStatement(row, cursor, 2);
    return rc ? rc : BindKeysExecute(row, cursor);
}

int32_t InsertDataSet(ZTDataSet2 &row, SQLAccess *cursor, int32_t generateKey) {
    bool generated = false;
    if (generateKey) {
        int32_t rc = GenerateKeyIfZero(row, cursor);
        // -1 only says that no key was generated, and the insert goes on with the key in the row.
        // Other non-zero codes end it before anything is compiled.
        if (rc > 0 || rc < -1)
            return rc;
        generated = rc == 0;
    }
    int32_t rc = CompileStatement(row, cursor, 3);
    if (rc == 0)
        rc = BindAllExecute(row, cursor, 0, -1);
    if (rc == ZTErr::SQL_NOUNIQ) {
        // Only a generated key says something about the counter; a duplicate key set by the caller
        // does not. The insert is not repeated and the row keeps the refused key, so a caller who
        // tries again must set it to 0 first to draw a new one.
        if (generated) {
            // The counter lags behind the keys in use: bring it up to the largest one.
            if (ZTKeyMgr *mgr = GetKeyMgr(cursor)) {
                const ZTString name = row.ColumnName(FindOwnKeyColumn(row));
                (void)mgr->InitCounter(cursor, TableOf(row), name.GetText()); // a repair: the insert's code stands
            }
        }
        // Comes after the repair, so the insert's error is the last one this function hands to the
        // handler.
        ReportRowError(row, ZTErr::SQL_NOUNIQ);
    }
    return rc;
}

int32_t UpdateDataSet(const ZTDataSet2 &row, SQLAccess *cursor) {
    int32_t rc = CompileStatement(row, cursor, 4);
    // Binds all columns and not the keys separately, because in template 4 the condition reuses
    // the numbers the key columns have among all columns.
    if (rc == 0)
        rc = BindAllExecute(row, cursor, 0, -1);
    // An update that hits no row is no error for the database but one for the caller, who expects
    // the row to exist.
    if (rc == 0 && cursor->RowsAffected() == 0)
        rc = ReportRowError(row, ZTErr::SQL_NOUPD);
    return rc;
}

// Deletes each row that agrees in all match columns, which may be several or none; the number is
// not checked.
int32_t DeleteMatchingDataSets(const ZTDataSet2 &row, SQLAccess *cursor) {
    int32_t rc = CompileStatement(row, cursor, 6);
    return rc ? rc : BindMatchExecute(row, cursor);
}

// Returns the code with or without a handler, so callers can return the call itself. The detail is
// table and id, such as "T/12".
int32_t ReportNoTemplate(int16_t id, const char *table) {
    if (SubErrHand *handler = Handler()) {
        ZTString detail(table ? table : "");
        detail.AppendChar('/');
        detail.Append(ZTStringFromShort(id));
        handler->SetErrorText(detail, ZTErr::SQL_IDNOTF);
    }
    return ZTErr::SQL_IDNOTF;
}

// Hands back the code it was given, so UpdateDataSet can report and set its result in one step.
int32_t ReportRowError(const ZTDataSet2 &row, int32_t code) {
    if (SubErrHand *handler = Handler()) {
        ZTString detail(TableOf(row));
        detail.AppendChar(' ');
        detail.Append(row.DescribeKey());
        handler->SetErrorText(detail, code);
    }
    return code;
}
