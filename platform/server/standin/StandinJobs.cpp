/*
 * Answers the SOAP calls that start, store, finish, delete and list jobs, and the asset search,
 * from the database file. JobCall checks the parameters, the session, the attached rows and the
 * right to edit, then hands over to a JobServices method and turns its row set or error text into
 * the response. Methods that change rows open a JobStore for writing, read the answer rows back
 * through it and commit last, so every refusal returns before the commit. Listing takes two calls:
 * Preload keeps the found job keys in results_ under a new request number, and Page reads one
 * slice of them. The caller's name must be set before MayEdit and Preload, which decide by it.
 */
#include "platform/server/standin/StandinJobs.h"

#include "platform/server/standin/RowSetWriter.h"
#include "platform/server/standin/SqlStore.h"
#include "platform/server/standin/StandinParams.h"
#include "platform/server/standin/StandinRowSet.h"
#include "platform/server/standin/StandinSoap.h"
#include "platform/server/standin/StoreStatement.h"
#include "platform/sqlengine/Engine.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace pstand {

namespace {

// A request of a few rows; anything that inflates beyond this is not one.
constexpr size_t kMaxJobsInflated = 1 << 20;
// These are the values stored in wobtyps and aattyps. CheckLocked and Page spell the document type
// as a literal 150 inside their SQL, so a change here has to be made there too.
constexpr int64_t kDocumentType = 150, kImageType = 140, kElementType = 170;

// Folds byte by byte; the lambda takes an unsigned char because tolower is undefined for negative
// values, which a plain char holding a UTF-8 byte can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Class names compare without regard to the case of their first letter ("stringstringData").
bool IsClass(const RowSetRow &row, const std::string &name) {
    // Both names are folded whole, so a difference of case anywhere in the name is ignored, not
    // just in the first letter.
    return Lower(row.className) == Lower(name);
}

// The name must be given in lower case, because only the row's side is folded: a column
// "catalogTypeKey" is found by "catalogtypekey". The first match wins, and the pointer is good
// only as long as the row's column list is left alone. Null means the row does not carry the
// column.
const RowSetColumn *ColumnOf(const RowSetRow &row, const std::string &name) {
    for (const RowSetColumn &column : row.columns)
        if (Lower(column.name) == name)
            return &column;
    return nullptr;
}

// A missing column reads as 0, so callers cannot tell it from a stored 0. They use that on
// purpose: a plan, a catalogue type or a due filter of 0 means that none was given.
int64_t Number(const RowSetRow &row, const std::string &name) {
    const RowSetColumn *column = ColumnOf(row, name);
    return column ? column->integer : 0;
}

// A missing column reads as an empty text, which the criteria treat as no condition.
std::string Text(const RowSetRow &row, const std::string &name) {
    const RowSetColumn *column = ColumnOf(row, name);
    return column ? column->text : std::string();
}

// The image browser's search fields (table 19) that are columns of bld, by field number.
struct BrowserField {
    int field;
    const char *column;
    // True for a column that is compared as an integer when the operand is made of digits; such a
    // column is also left out of case folding.
    bool number;
};
constexpr BrowserField kBrowserFields[] = {
    {1, "bldbtykeyi", true}, {5, "bldbezc", false},  {6, "bldinfc", false},   {10, "blderfd", false},
    {11, "blderbc", false},  {12, "blddlad", false}, {13, "bldnlbc", false},  {24, "bldfnmc", false},
    {25, "bldvf1c", false},  {26, "bldvf2c", false}, {27, "bldvf3c", false},  {28, "bldvf4c", false},
    {29, "bldvf5c", false},  {30, "bldvf6c", false}, {31, "bldvf7c", false},  {32, "bldvf8c", false},
    {33, "bldvf9c", false},  {34, "bldvf10c", false}};

// Compares the spelled number, so "5" finds its entry while "05" or an empty text finds none and
// the search is refused.
const BrowserField *FindBrowserField(const std::string &field) {
    for (const BrowserField &entry : kBrowserFields)
        if (field == std::to_string(entry.field))
            return &entry;
    return nullptr;
}

// One criterion of the image browser in its operator codes (0 to 16), the value as a bound text.
bool AddBrowserCondition(const BrowserField &field, int64_t op, bool ignoreCase, std::string value,
                         std::string &where, std::vector<std::string> &texts, std::string &error) {
    // The clause and its operand grow together: the placeholder number is the size of texts plus
    // one, and the value is pushed after the clause is written. With two texts already bound,
    // field 5 and operator 10 add " AND INSTR(COALESCE(bldbezc, ''), ?3) > 0". Column names come
    // from the fixed table above, so no request text enters the SQL.
    const std::string raw = field.column;
    const std::string column = ignoreCase && !field.number ? "LOWER(COALESCE(" + raw + ", ''))"
                                                           : "COALESCE(" + raw + ", '')";
    if (ignoreCase && !field.number)
        value = Lower(value);
    const std::string mark = "?" + std::to_string(texts.size() + 1);
    // A number needs both sides as numbers. Every operand is bound as text, and SQLite ranks any
    // integer below any text, so the operand is cast and the bare column is used instead of the
    // COALESCE expression, which has no numeric affinity. As a result a null number meets no
    // comparison, not even "<>".
    const bool digits = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
    const std::string operand = field.number && digits ? "CAST(" + mark + " AS INTEGER)" : mark;
    const std::string compared = field.number && digits ? raw : column;
    static const char *const kCompare[] = {" = ", " <> ", " < ", " <= ", " > ", " >= "};
    // The codes fall into groups: 0 to 5 compare, 10 and 11 ask whether the value is contained, 12
    // and 13 whether it stands at the start, 14 and 15 at the end; the odd code of each of the
    // last three pairs is the negation. 6 and 8 ask for a filled column, 7 and 16 for an empty
    // one.
    bool bound = true;
    if (op >= 0 && op <= 5) {
        where += " AND " + compared + kCompare[op] + operand;
    } else if (op == 10 || op == 11) {
        where += " AND INSTR(" + column + ", " + mark + ")" + (op == 10 ? " > 0" : " = 0");
    } else if (op == 12 || op == 13) {
        where += " AND INSTR(" + column + ", " + mark + ")" + (op == 12 ? " = 1" : " <> 1");
    } else if (op == 14 || op == 15) {
        where += " AND SUBSTR(" + column + ", -LENGTH(" + mark + "))" + (op == 14 ? " = " : " <> ") + mark;
    } else if (op == 6 || op == 8 || op == 7 || op == 16) {
        where += " AND " + column + (op == 6 || op == 8 ? " <> ''" : " = ''");
        // These tests have no placeholder, so the operand is dropped and its number stays free for
        // the next condition.
        bound = false;
    } else {
        error = "no operator " + std::to_string(op);
        return false;
    }
    if (bound)
        texts.push_back(value);
    return true;
}

// The comma-separated entries of a criterion, blanks trimmed, empty ones dropped.
std::vector<std::string> Entries(const std::string &list) {
    std::vector<std::string> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        // Only the space character is trimmed, and blanks inside an entry stay: "a, ,b c " gives
        // "a" and "b c".
        const size_t first = item.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        out.push_back(item.substr(first, item.find_last_not_of(' ') - first + 1));
    }
    return out;
}

// The entries as a list of checked decimal numbers for an IN list; false when one is none.
bool NumberList(const std::vector<std::string> &values, std::string &list) {
    // The list is spliced into the SQL unbound, so this check is what keeps anything but digits
    // out of the statement. Signs and more than nine digits are refused as well. {"12", "7"}
    // becomes "12, 7"; no values give an empty list and true, so callers must test for emptiness
    // before they write an IN clause.
    list.clear();
    for (const std::string &value : values) {
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 9)
            return false;
        list += (list.empty() ? "" : ", ") + value;
    }
    return true;
}

// The conditions of the catalogue and page criteria on one document row (dok) of a job, each
// beginning with " AND "; empty when the criteria name none. Working pages are the document's
// pages; its folios run from the folio number of its first page. Bounds are positive numbers,
// an open bound is empty.
bool DocumentConditions(const RowSetRow &criteria, std::string &conditions, std::string &error) {
    conditions.clear();
    // The conditions name columns of dok without an alias, so they work only inside a query that
    // has dok in its FROM clause, as the one in Preload does.
    if (const int64_t type = Number(criteria, "catalogtypekey"))
        conditions += " AND dokkatkeyi IN (SELECT katkeyi FROM kat WHERE katktykeyi = " + std::to_string(type) + ")";
    std::string catalogs, variantTypes;
    if (!NumberList(Entries(Text(criteria, "catalogkeys")), catalogs) ||
        !NumberList(Entries(Text(criteria, "variantkeys")), variantTypes)) {
        error = "a catalogue or variant type of the criteria is no number";
        return false;
    }
    if (!catalogs.empty())
        conditions += " AND dokkatkeyi IN (" + catalogs + ")";
    if (!variantTypes.empty())
        conditions += " AND dokkavkeyi IN (SELECT kavkeyi FROM kav WHERE kavkvtkeyi IN (" + variantTypes + "))";
    int64_t bounds[4] = {0, 0, 0, 0};
    const char *const kBounds[4] = {"wpfrom", "wpto", "foliofrom", "folioto"};
    for (int i = 0; i < 4; ++i) {
        const std::string bound = Text(criteria, kBounds[i]);
        if (bound.empty())
            continue;
        // The limit of nine digits also keeps stoll within its range, so it cannot throw here. A
        // bound of 0 is refused rather than read as open, because 0 in the array stands for an
        // open bound.
        if (bound.find_first_not_of("0123456789") != std::string::npos || bound.size() > 9 ||
            std::stoll(bound) == 0) {
            error = "a page or folio bound of the criteria is no positive number";
            return false;
        }
        bounds[i] = std::stoll(bound);
    }
    // The page bounds test for overlap, not containment: the document's last page must reach the
    // lower bound and its first page must not lie beyond the upper one. A document on pages 8 to
    // 12 matches 10 to 20, since 12 >= 10 and 8 <= 20.
    if (bounds[0] != 0)
        conditions += " AND doksnli >= " + std::to_string(bounds[0]);
    if (bounds[1] != 0)
        conditions += " AND doksnei <= " + std::to_string(bounds[1]);
    if (bounds[2] != 0 || bounds[3] != 0) {
        // Both folio bounds go into one EXISTS, so the same page row has to meet them. The last
        // folio is computed from the first: with folio 5 on a document of pages 8 to 12 it is 5 +
        // 12 - 8 = 9, so a lower bound of 9 matches and 10 does not. Rows with folio 0 or null
        // take no part.
        conditions += " AND EXISTS (SELECT 1 FROM pag WHERE pagdokkeyi = dokkeyi AND pagkavkeyi IN (0, dokkavkeyi) "
                      "AND COALESCE(pagpags, 0) <> 0";
        if (bounds[2] != 0)
            conditions += " AND pagpags + doksnli - doksnei >= " + std::to_string(bounds[2]);
        if (bounds[3] != 0)
            conditions += " AND pagpags <= " + std::to_string(bounds[3]);
        conditions += ")";
    }
    return true;
}

// The time as the database stores it, UTC; seconds 0 mean the system's time.
std::string TimeText(int64_t seconds) {
    // The format has fixed width with the largest unit first, so its texts sort in time order; the
    // due conditions in Preload compare them as plain text and take the first ten characters as
    // the day.
    const std::time_t now = seconds != 0 ? static_cast<std::time_t>(seconds) : std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// One statement with bound values of any kind.
class Bound {
public:
    // A failed prepare or bind sticks in ok_: later binds are skipped and Run gives false, so
    // callers can bind without checking and test the result of Run alone.
    Bound(sqlite3 *db, const std::string &sql) {
        ok_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr) == SQLITE_OK;
    }
    ~Bound() { sqlite3_finalize(st_); }
    // A copy would finalize the same statement twice.
    Bound(const Bound &) = delete;
    Bound &operator=(const Bound &) = delete;

    void Int(int at, int64_t value) { ok_ = ok_ && sqlite3_bind_int64(st_, at, value) == SQLITE_OK; }
    void Real(int at, double value) { ok_ = ok_ && sqlite3_bind_double(st_, at, value) == SQLITE_OK; }
    // An empty text is stored as null, which is why queries on such columns wrap them in COALESCE.
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the argument may be a temporary.
    void Text(int at, const std::string &value) {
        ok_ = ok_ && (value.empty() ? sqlite3_bind_null(st_, at)
                                    : sqlite3_bind_text(st_, at, value.c_str(), static_cast<int>(value.size()),
                                                        SQLITE_TRANSIENT)) == SQLITE_OK;
    }
    bool Run() {
        if (!ok_)
            return false;
        while (sqlite3_step(st_) == SQLITE_ROW) {
        }
        // The loop ends on completion and on an error alike; sqlite3_reset returns the error of
        // the last step, so it tells the two apart. Any rows are discarded.
        return sqlite3_reset(st_) == SQLITE_OK;
    }

private:
    sqlite3_stmt *st_ = nullptr;
    bool ok_ = false;
};

// Adds to the store what writing client rows needs: the table's columns, new keys and a generic
// insert or update. Table and key names are put into the SQL as they are, and the callers here
// pass literals.
class JobStore : public SqlStore {
public:
    using SqlStore::SqlStore;

    // The table's column names in their order.
    std::vector<std::string> Columns(const std::string &table) {
        // The order matters to SearchAssets, which takes a field number as an index into this
        // list. A table that does not exist gives an empty list, not an error.
        std::vector<std::string> out;
        StoreStatement st(Get(), "SELECT name FROM pragma_table_info(?1)", {});
        sqlite3_bind_text(st.Get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
        while (st.Step())
            out.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st.Get(), 0)));
        return out;
    }

    // A key above the table's highest and above the key counter, which is raised to it.
    bool NextKey(const std::string &table, const std::string &keyColumn, int64_t &key) {
        // Taking the larger of both values covers rows stored without raising the counter, and
        // keys handed out whose rows were deleted since. With a highest key of 40 and a counter of
        // 45 the next key is 46, and the counter becomes 46. The INSERT OR IGNORE makes sure that
        // there is a counter row for the update to hit.
        int64_t highest = 0, counter = 0;
        Single("SELECT COALESCE(MAX(" + keyColumn + "), 0) FROM " + table, {}, highest);
        Exec("INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('" + table + "', 0)");
        if (!Single("SELECT svwmkyi FROM svw WHERE svwtabc = '" + table + "'", {}, counter))
            return false;
        key = std::max(highest, counter) + 1;
        return Exec("UPDATE svw SET svwmkyi = ?1 WHERE svwtabc = '" + table + "'", {key});
    }

    // The row's columns that the table has (names as the table spells them, values bound), the
    // fixed ones given instead of the row's. An update sets them on the row the where clause
    // names; an insert stores a new row.
    bool Store(const std::string &table, const RowSetRow &row, const std::map<std::string, int64_t> &fixed,
               const std::string &where = std::string(), int64_t whereKey = 0) {
        std::vector<std::string> names;
        std::vector<const RowSetColumn *> values;
        std::vector<std::string> required;
        std::set<std::string> empty;
        {
            // "notnull" has to be quoted because NOTNULL is an operator in SQLite's grammar.
            StoreStatement st(Get(), "SELECT name FROM pragma_table_info(?1) WHERE \"notnull\" = 1", {});
            sqlite3_bind_text(st.Get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
            while (st.Step())
                required.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st.Get(), 0)));
        }
        // The loop runs over the table's columns, so a column of the row that the table lacks is
        // passed over. It also means that an update replaces the whole row: a column the request
        // leaves out is set to 0 or null, not kept.
        for (const std::string &name : Columns(table)) {
            // A row set leaves empty values out: the stored row takes 0 in a required column
            // and null in any other.
            if (!fixed.count(name) && !ColumnOf(row, name)) {
                names.push_back(name);
                values.push_back(nullptr);
                empty.insert(name);
                continue;
            }
            if (fixed.count(name)) {
                names.push_back(name);
                values.push_back(nullptr);
            } else if (const RowSetColumn *column = ColumnOf(row, name)) {
                names.push_back(name);
                values.push_back(column);
            }
        }
        std::string sql;
        // The presence of a where column chooses between insert and update. The update's key takes
        // the placeholder after the last column, so it is bound after the loop over the names.
        if (where.empty()) {
            std::string list, marks;
            for (size_t i = 0; i < names.size(); ++i) {
                list += (i ? ", " : "") + names[i];
                marks += (i ? ", ?" : "?") + std::to_string(i + 1);
            }
            sql = "INSERT INTO " + table + " (" + list + ") VALUES (" + marks + ")";
        } else {
            std::string sets;
            for (size_t i = 0; i < names.size(); ++i)
                sets += (i ? ", " : "") + names[i] + " = ?" + std::to_string(i + 1);
            sql = "UPDATE " + table + " SET " + sets + " WHERE " + where + " = ?" + std::to_string(names.size() + 1);
        }
        Bound st(Get(), sql);
        for (size_t i = 0; i < names.size(); ++i) {
            const int at = static_cast<int>(i + 1);
            const RowSetColumn *column = values[i];
            // A null entry in values has two meanings, and the set of empty names is asked first
            // to separate them: a name in it gets the default, any other null entry takes its
            // number from fixed.
            if (empty.count(names[i])) {
                if (std::find(required.begin(), required.end(), names[i]) != required.end())
                    st.Int(at, 0);
                else
                    st.Text(at, std::string());
            } else if (!column) {
                st.Int(at, fixed.at(names[i]));
            } else if (column->bindType == 1 || column->bindType == 2) {
                st.Int(at, column->integer);
            } else if (column->bindType == 4) {
                st.Real(at, column->real);
            } else if (column->bindType == 8) {
                // Stored as the database stand-in keeps dates: "YYYY-MM-DD HH:MM:SS".
                std::string date = column->text;
                // Turns "YYYY-MM-DDTHH:MM:SS.mmm" into "YYYY-MM-DD HH:MM:SS", cutting off
                // fractions and any zone mark. A text of another shape is stored as it came.
                if (date.size() >= 19 && date[10] == 'T')
                    date = date.substr(0, 10) + " " + date.substr(11, 8);
                st.Text(at, date);
            } else {
                st.Text(at, column->text);
            }
        }
        if (!where.empty())
            st.Int(static_cast<int>(names.size() + 1), whereKey);
        return st.Run();
    }

    bool JobExists(int64_t job) { return Exists("SELECT 1 FROM auf WHERE aufkeyi = ?1", {job}); }
};

// The kind of a job attachment as stored; the client holds them as 0, 1 and 2.
int64_t StoredAttachmentType(int64_t kind) {
    // Any other value passes through, so an attachment that already carries a stored type such as
    // 150 keeps it.
    switch (kind) {
    case 0:
        return kDocumentType;
    case 1:
        return kImageType;
    case 2:
        return kElementType;
    default:
        return kind;
    }
}

constexpr const char *kJobRow = "SELECT * FROM auf WHERE aufkeyi = ?1";

} // namespace

JobServices::JobServices(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

bool JobServices::Serves(const std::string &service, const std::string &operation) {
    // Names must match exactly here, unlike the class names of rows. JobCall ends in a plain else
    // that pages through a result and reads two numbers beyond the session, so an operation added
    // to this set needs its own branches there, both for its parameters and for its call.
    static const std::set<std::string> kJobs = {
        "startWorkflow", "createJob",  "updateJob",   "checkLockedDocuments",        "maySetToDone",
        "setJobsToDone", "deleteJobs", "preloadJobs", "preloadJobsForUserCriterium", "getJobsPaged"};
    if (service == "JobsExtService")
        return kJobs.count(operation) != 0;
    return service == "AssetBinaryService" && operation == "search";
}

// Gives every document or element in list 2 the wanted status: its workflow object is changed or
// made, its open jobs follow, and a new job is added in both cases. One status and one plan apply
// to all objects, whatever the order of the rows; if several are sent, the last one counts.
bool JobServices::StartWorkflow(const std::vector<RowSetRow> &request, std::string &answer, std::string &error) {
    std::vector<std::pair<int64_t, std::pair<int64_t, int64_t>>> objects; // type, (object, variant)
    int64_t start = 0, plan = 0;
    for (const RowSetRow &row : request) {
        if (row.list != 2)
            continue;
        if (IsClass(row, "DokKeyObj"))
            objects.push_back({kDocumentType, {Number(row, "dokkeyi"), Number(row, "dokkavkeyi")}});
        else if (IsClass(row, "ProKeyObj"))
            objects.push_back({kElementType, {Number(row, "prokeyi"), Number(row, "prokavkeyi")}});
        else if (IsClass(row, "StaKeyObj"))
            start = Number(row, "stakeys");
        else if (IsClass(row, "ZplKeyObj"))
            plan = Number(row, "zplkeyi");
    }
    JobStore db(file_, true);
    if (!db.Open()) {
        error = "the database cannot be written";
        return false;
    }
    int64_t workPlan = 0;
    // The work plan belongs to the status, so the status is looked up before anything is written;
    // an unknown one, or 0 when no status row was sent, stops the call.
    if (!db.Single("SELECT staabpkeyi FROM sta WHERE stakeys = ?1", {start}, workPlan)) {
        error = "status " + std::to_string(start) + " is not in the database";
        return false;
    }
    RowSetWriter out;
    std::vector<int64_t> created, changed;
    for (const auto &[type, key] : objects) {
        int64_t wob = 0;
        // A workflow object is identified by key, variant and type together, because a document
        // and an element can carry the same number.
        const std::vector<int64_t> match = {key.first, key.second, type};
        if (db.Single("SELECT wobkeyi FROM wob WHERE wobobjkeyi = ?1 AND wobvarkeyi = ?2 AND wobtyps = ?3", match,
                      wob)) {
            // A plan of 0 means that the request named none, and the object then keeps the plan it
            // has.
            if (!db.Exec("UPDATE wob SET wobstakeys = ?1, wobabpkeyi = ?2, wobzplkeyi = CASE WHEN ?3 = 0 THEN "
                         "wobzplkeyi ELSE ?3 END WHERE wobkeyi = ?4",
                         {start, workPlan, plan, wob})) {
                error = "the workflow object cannot be changed";
                return false;
            }
            // The open jobs are noted before the new job is inserted, so that one is reported as
            // created and not as changed. An object named twice is the exception: the second pass
            // finds the first pass's job open and lists it as changed as well.
            std::vector<int64_t> open;
            db.Column("SELECT aufkeyi FROM auf WHERE aufwobkeyi = ?1 AND aufstas <> ?2 ORDER BY aufkeyi", {wob, kDone},
                      open);
            if (!db.Exec("UPDATE auf SET aufstakeys = ?1 WHERE aufwobkeyi = ?2 AND aufstas <> ?3", {start, wob, kDone}))
                return (error = "the jobs cannot be changed"), false;
            changed.insert(changed.end(), open.begin(), open.end());
        } else if (!db.NextKey("wob", "wobkeyi", wob) ||
                   !db.Exec("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobzplkeyi, wobobjkeyi, wobtyps, "
                            "wobvarkeyi) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                            {wob, workPlan, start, plan, key.first, type, key.second})) {
            error = "no workflow object can be made";
            return false;
        }
        int64_t job = 0;
        if (!db.NextKey("auf", "aufkeyi", job) ||
            !db.Exec("INSERT INTO auf (aufkeyi, aufaufkeyi, aufwobkeyi, aufstakeys, aufbnunamc, auferlbnuc, "
                     "aufendstas, aufbezc, aufaufd, aufstas, aufflgi, aufduri, auftyps, aufcons) VALUES (?1, 0, ?2, "
                     "?3, '', '', 0, 'Workflow started', datetime('now'), 0, 0, 0, 1, 0)",
                     {job, wob, start})) {
            error = "no job can be made";
            return false;
        }
        created.push_back(job);
    }
    // The rows are read after all objects are done, so they show the final state, and before the
    // commit, so a failed read still refuses the whole request.
    bool ok = true;
    for (int64_t job : created)
        ok = ok && db.WriteRows(out, 1, "AufData", kJobRow, {job});
    for (int64_t job : changed)
        ok = ok && db.WriteRows(out, 2, "AufData", kJobRow, {job});
    if (!ok || !db.Commit()) {
        error = "the workflow cannot be started";
        return false;
    }
    answer = out.Finish();
    return true;
}

bool JobServices::SaveJob(bool create, const std::vector<RowSetRow> &request, std::string &answer, std::string &error) {
    // The first job row of list 2 counts and further ones are ignored. The pointer leads into the
    // request, which outlives its use here.
    const RowSetRow *job = nullptr;
    for (const RowSetRow &row : request)
        if (row.list == 2 && IsClass(row, "AufData") && !job)
            job = &row;
    if (!job) {
        error = "the request holds no job row";
        return false;
    }
    JobStore db(file_, true);
    if (!db.Open()) {
        error = "the database cannot be written";
        return false;
    }
    // For a new job the key sent by the client is replaced by a fresh one; for a change it names
    // the row to overwrite.
    int64_t key = Number(*job, "aufkeyi");
    if (create) {
        if (!db.NextKey("auf", "aufkeyi", key) || !db.Store("auf", *job, {{"aufkeyi", key}})) {
            error = std::string("the job cannot be stored: ") + sqlite3_errmsg(db.Get());
            return false;
        }
    } else if (!db.JobExists(key)) {
        error = "job " + std::to_string(key) + " is not in the database";
        // A change deletes all recipients and attachments first, and the loop below stores those
        // of the request. The request must therefore carry the complete lists: a recipient left
        // out is removed from the job.
        return false;
    } else if (!db.Store("auf", *job, {{"aufkeyi", key}}, "aufkeyi", key) ||
               !db.Exec("DELETE FROM afn WHERE afnaufkeyi = ?1", {key}) ||
               !db.Exec("DELETE FROM aat WHERE aataufkeyi = ?1", {key})) {
        error = "the job cannot be changed";
        return false;
    }
    for (const RowSetRow &row : request) {
        if (row.list != 2)
            continue;
        bool stored = true;
        // The job's key overrides whatever the row carries, which matters for a new job, whose key
        // the client cannot know yet.
        if (IsClass(row, "AfnData"))
            stored = db.Store("afn", row, {{"afnaufkeyi", key}});
        else if (IsClass(row, "AatData"))
            stored =
                db.Store("aat", row, {{"aataufkeyi", key}, {"aattyps", StoredAttachmentType(Number(row, "aattyps"))}});
        if (!stored) {
            error = std::string("a recipient or attachment of the job cannot be stored: ") + sqlite3_errmsg(db.Get());
            return false;
        }
    }
    RowSetWriter out;
    // The row is answered as stored, with the filled-in defaults, in list 1 for a new job and list
    // 2 for a changed one.
    if (!db.WriteRows(out, create ? 1 : 2, "AufData", kJobRow, {key}) || !db.Commit()) {
        error = "the job cannot be stored";
        return false;
    }
    answer = out.Finish();
    return true;
}

bool JobServices::CheckLocked(const std::vector<int32_t> &jobs, std::string &message, std::string &error) {
    message.clear();
    SqlStore db(file_, false);
    if (!db.Open()) {
        error = "the database cannot be read";
        return false;
    }
    for (int32_t job : jobs) {
        // Looks at the documents attached to the job, not at the object of its workflow. Any lock
        // is reported, the caller's own included, and a document attached to two of the jobs is
        // named twice. An empty message means that none is locked.
        StoreStatement st(db.Get(),
                          "SELECT dokkeyi, COALESCE(dokbenc, ''), doknlbc FROM aat, dok WHERE aataufkeyi = ?1 AND "
                          "aattyps = 150 AND dokkeyi = aatobjkeyi AND dokkavkeyi = aatvarkeyi AND "
                          "COALESCE(doknlbc, '') <> '' ORDER BY dokkeyi",
                          {job});
        while (st.Step())
            message += "Document " + std::to_string(st.Int(0)) + " (" +
                       reinterpret_cast<const char *>(sqlite3_column_text(st.Get(), 1)) + ") is locked by " +
                       reinterpret_cast<const char *>(sqlite3_column_text(st.Get(), 2)) + ".\n";
        if (st.Failed()) {
            error = "the documents cannot be read";
            return false;
        }
    }
    return true;
}

bool JobServices::MayFinish(const std::vector<int32_t> &jobs, std::vector<int32_t> &allowed, std::string &error) {
    allowed.clear();
    SqlStore db(file_, false);
    if (!db.Open()) {
        error = "the database cannot be read";
        return false;
    }
    // Jobs that are unknown, already done or held in unfinishable_ are left out without an error;
    // the rest keep the order of the request.
    for (int32_t job : jobs)
        if (unfinishable_.count(job) == 0 &&
            db.Exists("SELECT 1 FROM auf WHERE aufkeyi = ?1 AND COALESCE(aufstas, 0) <> ?2", {job, kDone}))
            allowed.push_back(job);
    return true;
}

// Asks MayFinish again instead of relying on an earlier call by the client, so jobs that may not
// be finished are skipped and not refused. If none remain, the call succeeds with an answer
// without rows.
bool JobServices::Finish(const std::vector<int32_t> &jobs, std::string &answer, std::string &error) {
    std::vector<int32_t> allowed;
    if (!MayFinish(jobs, allowed, error))
        return false;
    JobStore db(file_, true);
    if (!db.Open()) {
        error = "the database cannot be written";
        return false;
    }
    // One reading of the clock serves all jobs, so they get the same time in the database and in
    // the answer.
    const std::string now = TimeText(clock_);
    RowSetWriter out;
    for (int32_t job : allowed) {
        // A finisher already entered stays; without one the job's submitter is entered as
        // finisher.
        Bound done(db.Get(), "UPDATE auf SET aufstas = ?1, auferld = ?2, auferlbnuc = CASE WHEN COALESCE(auferlbnuc, "
                             "'') = '' THEN aufbnunamc ELSE auferlbnuc END WHERE aufkeyi = ?3");
        done.Int(1, kDone);
        done.Text(2, now);
        done.Int(3, job);
        std::string finisher;
        StoreStatement st(db.Get(), "SELECT COALESCE(auferlbnuc, '') FROM auf WHERE aufkeyi = ?1", {job});
        // The order of the two calls counts: the update runs first, so the select returns the
        // finisher just entered. A step without a row means that the job vanished after the check,
        // and the whole call is refused.
        if (!done.Run() || !st.Step()) {
            error = "job " + std::to_string(job) + " cannot be finished";
            return false;
        }
        finisher = reinterpret_cast<const char *>(sqlite3_column_text(st.Get(), 0));
        out.BeginRow(2, "JobListRowData");
        out.Int("jobKey", job);
        out.Short("jobState", kDone);
        out.WideText("finisher", psys::Utf8ToUtf16(finisher));
        out.WideText("finishedDate", psys::Utf8ToUtf16(now));
    }
    // The full job rows follow the short list rows, both in list 2, so the reader has to tell them
    // apart by class.
    bool ok = true;
    for (int32_t job : allowed)
        ok = ok && db.WriteRows(out, 2, "AufData", kJobRow, {job});
    if (!ok || !db.Commit()) {
        error = "the jobs cannot be finished";
        return false;
    }
    answer = out.Finish();
    return true;
}

namespace {
// The rights of word 2 the job services check.
constexpr int64_t kSeeAllJobs = 0x10000000, kEditAllJobs = 0x20000000;
} // namespace

// Gives the rights of all roles joined to the user, combined bit by bit. Without a caller, or with
// a database that cannot be opened, the answer is 0, so a failure grants nothing.
int64_t JobServices::CallerRights() const {
    SqlStore db(file_, false);
    if (caller_.empty() || !db.Open())
        return 0;
    StoreStatement st(db.Get(), "SELECT COALESCE(rolrc2i, 0) FROM brz JOIN rol ON rolkeyi = brzrolkeyi "
                                "WHERE brzbnunamc = ?1", {});
    sqlite3_bind_text(st.Get(), 1, caller_.c_str(), -1, SQLITE_TRANSIENT);
    int64_t words = 0;
    // The mask drops the sign extension of a word stored as a negative 32-bit number: -1 becomes
    // 0xFFFFFFFF.
    while (st.Step())
        words |= st.Int(0) & 0xFFFFFFFF;
    return words;
}

bool JobServices::MayEdit(const std::vector<int32_t> &jobs, std::string &error) {
    // An empty caller name means that no user is set, and then nothing is restricted.
    if (caller_.empty() || (CallerRights() & kEditAllJobs) != 0)
        return true;
    SqlStore db(file_, false);
    if (!db.Open()) {
        error = "the database cannot be read";
        return false;
    }
    for (int32_t job : jobs) {
        StoreStatement st(db.Get(), "SELECT COALESCE(aufbnunamc, '') FROM auf WHERE aufkeyi = ?1", {job});
        // The comparison is with the submitter; being a recipient does not give the right to edit.
        // A job without a submitter is refused to everybody who lacks the general right, while a
        // key with no row passes and is left to the method that follows. The first refusal ends
        // the check.
        if (st.Step() && reinterpret_cast<const char *>(sqlite3_column_text(st.Get(), 0)) != caller_) {
            error = "the user " + caller_ + " may not edit job " + std::to_string(job);
            return false;
        }
    }
    return true;
}

bool JobServices::Delete(const std::vector<int32_t> &jobs, std::string &answer, std::string &error) {
    JobStore db(file_, true);
    if (!db.Open()) {
        error = "the database cannot be written";
        return false;
    }
    std::vector<int64_t> deleted, orphans;
    // Unknown and repeated keys are dropped. The full list has to exist before the first deletion,
    // because the loop below uses it to tell deleted children from those that stay.
    for (int32_t job : jobs)
        if (db.JobExists(job) && std::find(deleted.begin(), deleted.end(), job) == deleted.end())
            deleted.push_back(job);
    for (int64_t job : deleted) {
        // The children are read before the last statement sets their parent to 0, since the link
        // to them is gone afterwards.
        std::vector<int64_t> children;
        if (!db.Column("SELECT aufkeyi FROM auf WHERE aufaufkeyi = ?1", {job}, children) ||
            !db.Exec("DELETE FROM afn WHERE afnaufkeyi = ?1", {job}) ||
            !db.Exec("DELETE FROM aat WHERE aataufkeyi = ?1", {job}) ||
            !db.Exec("DELETE FROM auf WHERE aufkeyi = ?1", {job}) ||
            !db.Exec("UPDATE auf SET aufaufkeyi = 0 WHERE aufaufkeyi = ?1", {job})) {
            error = "job " + std::to_string(job) + " cannot be deleted";
            return false;
        }
        // If jobs 5 and 6 are deleted and 6 and 7 are children of 5, only 7 is left as an orphan.
        // Its changed row is answered in list 2, the deleted keys in list 3.
        for (int64_t child : children)
            if (std::find(deleted.begin(), deleted.end(), child) == deleted.end())
                orphans.push_back(child);
    }
    RowSetWriter out;
    bool ok = true;
    for (int64_t job : orphans)
        ok = ok && db.WriteRows(out, 2, "AufData", kJobRow, {job});
    for (int64_t job : deleted) {
        out.BeginRow(3, "AufKeyObj");
        out.Int("aufkeyi", static_cast<int32_t>(job));
    }
    if (!ok || !db.Commit()) {
        error = "the jobs cannot be deleted";
        return false;
    }
    answer = out.Finish();
    return true;
}

bool JobServices::Preload(int32_t filter, const std::vector<RowSetRow> &context, const RowSetRow *criteria,
                          int32_t sortField, bool completedToo, bool descending, std::string &answer,
                          std::string &error) {
    SqlStore db(file_, false);
    if (!db.Open()) {
        error = "the database cannot be read";
        return false;
    }
    // The sort field is the column index of JobListRowData; only the job's own columns sort here.
    static const std::map<int32_t, const char *> kOrder = {
        {0, "aufkeyi"},    {1, "aufbezc"},    {2, "aufstas"},  {3, "aufstas"},  {7, "aufbnunamc"},
        {8, "auferlbnuc"}, {9, "aufaufd"},    {10, "aufvond"}, {11, "aufbisd"}, {12, "auferld"},
        {13, "aufduri"},   {14, "aufinfm"},   {15, "aufkomm"}};
    // The field number is translated through the fixed map because a column name in ORDER BY
    // cannot be bound. An unlisted number is refused, not replaced by a default order.
    const auto order = kOrder.find(sortField);
    if (order == kOrder.end()) {
        error = "no sort field " + std::to_string(sortField);
        return false;
    }
    // Conditions and their bound texts; the numbers of the criteria are checked digits.
    std::string where = completedToo ? "1 = 1" : "COALESCE(aufstas, 0) <> 3";
    // The order of texts is the numbering of the placeholders: the helpers push a value first and
    // then use the new size as its number, so clauses can be added in any sequence.
    std::vector<std::string> texts;
    // The column argument may be the open beginning of a subquery, as with the recipients; the
    // caller then adds the missing closing bracket. The list must not be empty.
    auto inTexts = [&](const std::string &column, const std::vector<std::string> &values) {
        std::string marks;
        for (const std::string &value : values) {
            texts.push_back(value);
            marks += (marks.empty() ? "?" : ", ?") + std::to_string(texts.size());
        }
        where += " AND " + column + " IN (" + marks + ")";
    };
    auto inNumbers = [&](const std::string &column, const std::vector<std::string> &values) {
        std::string list;
        if (!NumberList(values, list))
            return false;
        where += " AND " + column + " IN (" + list + ")";
        return true;
    };
    // The due conditions: 1 current open (started, or without a start date, and not done), 2
    // overdue (due before now and not done, also when done jobs are listed), 3 due today, 4
    // future (starting after now, not done).
    auto due = [&](int64_t code) {
        // A missing start date reads as an empty text, which sorts before any time, so such a job
        // counts as started and not as future. A missing due date is excluded explicitly from the
        // overdue jobs, because it would otherwise sort before now as well.
        const std::string now = TimeText(clock_);
        texts.push_back(code == 3 ? now.substr(0, 10) : now);
        const std::string mark = "?" + std::to_string(texts.size());
        if (code == 1)
            where += " AND COALESCE(aufstas, 0) <> 3 AND COALESCE(aufvond, '') <= " + mark;
        else if (code == 2)
            where += " AND COALESCE(aufstas, 0) <> 3 AND COALESCE(aufbisd, '') <> '' AND aufbisd < " + mark;
        else if (code == 3)
            where += " AND substr(COALESCE(aufbisd, ''), 1, 10) = " + mark;
        else
            where += " AND COALESCE(aufstas, 0) <> 3 AND COALESCE(aufvond, '') > " + mark;
    };
    // With criteria the filter number is not consulted; all criteria that are given must hold
    // together, while the entries within one of them are alternatives.
    if (criteria) {
        const std::vector<std::string> submitters = Entries(Text(*criteria, "submittedusers"));
        const std::vector<std::string> recipients = Entries(Text(*criteria, "recipients"));
        const std::vector<std::string> statuses = Entries(Text(*criteria, "objstatuskeys"));
        const std::vector<std::string> types = Entries(Text(*criteria, "workflowobjtypes"));
        const int64_t dueFilter = Number(*criteria, "duefilter");
        if (dueFilter < 0 || dueFilter > 4) {
            error = "no due filter " + std::to_string(dueFilter);
            return false;
        }
        if (dueFilter != 0)
            due(dueFilter);
        if (!submitters.empty())
            inTexts("aufbnunamc", submitters);
        if (!recipients.empty()) {
            inTexts("aufkeyi IN (SELECT afnaufkeyi FROM afn WHERE afnbnunamc", recipients);
            where += ")";
        }
        if ((!statuses.empty() && !inNumbers("aufstakeys", statuses)) ||
            (!types.empty() && !inNumbers("aufwobkeyi IN (SELECT wobkeyi FROM wob WHERE wobtyps", types))) {
            error = "a status or object type of the criteria is no number";
            return false;
        }
        if (!types.empty())
            where += ")";
        if (const int64_t plan = Number(*criteria, "workplankey"))
            where += " AND aufstakeys IN (SELECT stakeys FROM sta WHERE staabpkeyi = " + std::to_string(plan) + ")";
        std::string document;
        // A job belongs to a document either through its workflow object or through an attachment.
        // The UNION gathers both kinds of pairs, and the join to dok on key and variant lets the
        // document conditions apply to exactly that version.
        if (!DocumentConditions(*criteria, document, error))
            return false;
        if (!document.empty())
            where += " AND aufkeyi IN (SELECT job FROM (SELECT aufkeyi AS job, wobobjkeyi AS dk, wobvarkeyi AS dv "
                     "FROM auf JOIN wob ON wobkeyi = aufwobkeyi WHERE wobtyps = " +
                     std::to_string(kDocumentType) +
                     " UNION SELECT aataufkeyi, aatobjkeyi, aatvarkeyi FROM aat WHERE aattyps = " +
                     std::to_string(kDocumentType) + ") JOIN dok ON dokkeyi = dk AND dokkavkeyi = dv WHERE 1 = 1" +
                     document + ")";
    } else if (filter == 1 || filter == 7) {
        due(1);
    } else if (filter == 2 || filter == 8) {
        due(3);
    } else if (filter == 3 || filter == 9) {
        due(2);
    } else if (filter == 5) {
        texts.push_back(caller_);
        where += " AND aufbnunamc = ?" + std::to_string(texts.size());
    } else if (filter == 14 || filter == 15) {
        // The selected jobs themselves.
        std::string keys;
        for (const RowSetRow &row : context)
            if (IsClass(row, "AufKeyObj"))
                keys += (keys.empty() ? "" : ", ") + std::to_string(Number(row, "aufkeyi"));
        where += " AND aufkeyi IN (" + (keys.empty() ? std::string("0") : keys) + ")";
    } else if (filter == 4 || filter == 10 || filter == 11 || filter == 12 || filter == 16 || filter == 17) {
        // The jobs of the documents (4, 10) or of the workflow objects (16, 17) sent along.
        std::string objects;
        // Each row sent along becomes one bracketed alternative. Elements and images count only
        // for filters 16 and 17, and an image is matched by its key alone. Without any usable row
        // the condition is "0 = 1", so nothing is found rather than everything.
        for (const RowSetRow &row : context) {
            std::string object;
            if (IsClass(row, "DokKeyObj"))
                object = "wobtyps = " + std::to_string(kDocumentType) + " AND wobobjkeyi = " +
                         std::to_string(Number(row, "dokkeyi")) + " AND wobvarkeyi = " +
                         std::to_string(Number(row, "dokkavkeyi"));
            else if (IsClass(row, "ProKeyObj") && (filter == 16 || filter == 17))
                object = "wobtyps = " + std::to_string(kElementType) + " AND wobobjkeyi = " +
                         std::to_string(Number(row, "prokeyi")) + " AND wobvarkeyi = " +
                         std::to_string(Number(row, "prokavkeyi"));
            else if (IsClass(row, "BldKeyObj") && (filter == 16 || filter == 17))
                object = "wobtyps = " + std::to_string(kImageType) + " AND wobobjkeyi = " +
                         std::to_string(Number(row, "bldkeyi"));
            if (!object.empty())
                objects += std::string(objects.empty() ? "" : " OR ") + "(" + object + ")";
        }
        where += " AND aufwobkeyi IN (SELECT wobkeyi FROM wob WHERE " + (objects.empty() ? "0 = 1" : objects) + ")";
    } else if (filter != 0 && filter != 6) {
        // Filters 0 and 6 add no condition of their own; any number without a branch is refused.
        error = "no job filter " + std::to_string(filter);
        return false;
    }
    // Without the right to see all jobs only the caller's own: submitted by or sent to it; the
    // "my" filters of selected jobs and objects ask for that themselves.
    const bool mine = filter == 1 || filter == 2 || filter == 3 || filter == 4 || filter == 11 || filter == 14 ||
                      filter == 17;
    // The right is looked up only when the filter does not ask for the caller's jobs anyway.
    // Without a caller name no restriction is added.
    if (!caller_.empty() && (mine || (CallerRights() & kSeeAllJobs) == 0)) {
        texts.push_back(caller_);
        // A numbered placeholder may occur twice and is bound once, so the name is pushed a single
        // time.
        const std::string mark = "?" + std::to_string(texts.size());
        where += " AND (aufbnunamc = " + mark + " OR aufkeyi IN (SELECT afnaufkeyi FROM afn WHERE afnbnunamc = " +
                 mark + "))";
    }
    // The key breaks ties in the same direction, so equal titles or dates have a fixed order and
    // the split into pages is well defined.
    const std::string sql = "SELECT aufkeyi FROM auf WHERE " + where + " ORDER BY " + order->second +
                            (descending ? " DESC" : "") + ", aufkeyi" + (descending ? " DESC" : "");
    StoreStatement st(db.Get(), sql, {});
    for (size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(st.Get(), static_cast<int>(i + 1), texts[i].c_str(), -1, SQLITE_TRANSIENT);
    std::vector<int32_t> found;
    while (st.Step())
        found.push_back(static_cast<int32_t>(st.Int(0)));
    if (st.Failed()) {
        error = "the jobs cannot be searched";
        return false;
    }
    // Just the keys are kept, under a number that Page has to be given. The slices therefore stay
    // the same across calls even if jobs are added, while the contents of the rows are read
    // afresh.
    const int32_t request = ++nextRequest_;
    results_[request] = found;
    RowSetWriter out;
    out.BeginRow(2, "JobPreloadData");
    out.Int("totalJobs", static_cast<int32_t>(found.size()));
    out.Int("jobsProPage", pageSize_);
    out.Int("requestID", request);
    answer = out.Finish();
    return true;
}

bool JobServices::Page(int32_t requestId, int32_t page, std::string &answer, std::string &error) {
    const auto result = results_.find(requestId);
    if (result == results_.end()) {
        error = "no job search " + std::to_string(requestId);
        return false;
    }
    SqlStore db(file_, false);
    if (!db.Open()) {
        error = "the database cannot be read";
        return false;
    }
    const std::vector<int32_t> &found = result->second;
    RowSetWriter out;
    // Pages count from 0: with 20 jobs a page, page 2 covers the indexes 40 to 59. The arithmetic
    // is done in 64 bits because the page number comes from the client and the product could
    // exceed 32. A negative page or one past the end gives no job rows and is no error.
    for (int64_t i = static_cast<int64_t>(page) * pageSize_;
         page >= 0 && i < static_cast<int64_t>(found.size()) && i < (static_cast<int64_t>(page) + 1) * pageSize_; ++i) {
        // The left joins keep a job that has no workflow object or whose object is no document.
        // The last column gives "8 - 12" for pages 8 to 12, "8" when both ends are equal or the
        // last is missing, and an empty text without a document.
        StoreStatement st(db.Get(),
                          "SELECT aufkeyi, COALESCE(aufbezc, ''), COALESCE(aufstas, 0), COALESCE(aufbnunamc, ''), "
                          "COALESCE(auferlbnuc, ''), COALESCE(auferld, ''), COALESCE(wobtyps, 0), "
                          "COALESCE(wobobjkeyi, 0), COALESCE(wobvarkeyi, 0), COALESCE(aufinfm, ''), "
                          "COALESCE(aufkomm, ''), COALESCE(aufaufd, ''), COALESCE(aufbisd, ''), "
                          "COALESCE(aufduri, 0), CASE WHEN doksnei IS NULL THEN '' WHEN doksnli IS NULL OR "
                          "doksnli = doksnei THEN CAST(doksnei AS TEXT) ELSE doksnei || ' - ' || doksnli END "
                          "FROM auf LEFT JOIN wob ON wobkeyi = aufwobkeyi LEFT JOIN dok ON wobtyps = 150 AND "
                          "dokkeyi = wobobjkeyi AND dokkavkeyi = wobvarkeyi WHERE aufkeyi = ?1",
                          {found[static_cast<size_t>(i)]});
        if (!st.Step())
            continue; // deleted since the search
        // Every column read through this helper comes from a COALESCE or from a CASE with text in
        // all branches, so the pointer is not null. A new text column needs the same treatment in
        // the query.
        auto text = [&](int column) {
            return psys::Utf8ToUtf16(reinterpret_cast<const char *>(sqlite3_column_text(st.Get(), column)));
        };
        out.BeginRow(2, "JobListRowData");
        out.Int("jobKey", static_cast<int32_t>(st.Int(0)));
        out.WideText("jobTitle", text(1));
        out.Short("jobState", static_cast<int16_t>(st.Int(2)));
        out.WideText("submitter", text(3));
        out.WideText("finisher", text(4));
        out.WideText("finishedDate", text(5));
        out.Short("objectType", static_cast<int16_t>(st.Int(6)));
        out.Int("objectKey", static_cast<int32_t>(st.Int(7)));
        out.Int("objectVariantKey", static_cast<int32_t>(st.Int(8)));
        out.WideText("info", text(9));
        out.WideText("comment", text(10));
        out.WideText("creationDate", text(11));
        out.WideText("dueDate", text(12));
        out.Int("duration", static_cast<int32_t>(st.Int(13)));
        // A document job's working pages: the first page, or first and last.
        out.WideText("workingPages", text(14));
    }
    // The result's own numbers close every page.
    out.BeginRow(2, "JobPreloadData");
    // The total is that of the search; jobs deleted since are missing from their page but still
    // counted.
    out.Int("totalJobs", static_cast<int32_t>(found.size()));
    out.Int("jobsProPage", pageSize_);
    out.Int("requestID", requestId);
    answer = out.Finish();
    return true;
}

bool JobServices::SearchAssets(const std::vector<RowSetRow> &request, int32_t sortItem, std::string &answer,
                               std::string &error) {
    SqlStore db(file_, false);
    if (!db.Open()) {
        error = "the database cannot be read";
        return false;
    }
    const std::vector<std::string> columns = JobStore(file_, false).Columns("bld");
    // The option takes effect for the criteria that come after its row, since each condition is
    // written as it is met.
    bool ignoreCase = false;
    bool browser = false;
    std::string where = "1 = 1";
    std::vector<std::string> texts;
    for (const RowSetRow &row : request) {
        if (row.list != 2)
            continue;
        if (IsClass(row, "stringstringData")) {
            if (Lower(Text(row, "value1")) == "ignorecase")
                ignoreCase = Lower(Text(row, "value2")) == "true";
            continue;
        }
        if (!IsClass(row, "searchItem2Data"))
            continue;
        const std::string table = Text(row, "table"), field = Text(row, "field");
        // Table 19 uses the browser's fixed field numbers and operator codes, table 1 the position
        // of a column in bld. The codes differ: 1 is "equal" for table 1 and "not equal" for table
        // 19. Both kinds can be mixed in a request and share one list of bound texts.
        if (table == "19") {
            const BrowserField *known = FindBrowserField(field);
            if (!known) {
                error = "field " + field + " of table " + table + " is not searchable";
                return false;
            }
            if (!AddBrowserCondition(*known, Number(row, "operator"), ignoreCase || Number(row, "flags") != 0,
                                     Text(row, "stroperand"), where, texts, error))
                return false;
            browser = true;
            continue;
        }
        // At most three digits keep stoul from failing. Anything else gets an index past the last
        // column, so the check below refuses it together with numbers that are too high.
        const bool digits =
            !field.empty() && field.size() < 4 && field.find_first_not_of("0123456789") == std::string::npos;
        const size_t index = digits ? std::stoul(field) : columns.size();
        if (table != "1" || index >= columns.size()) {
            error = "field " + field + " of table " + table + " is not searchable";
            return false;
        }
        const std::string column =
            ignoreCase ? "LOWER(COALESCE(" + columns[index] + ", ''))" : "COALESCE(" + columns[index] + ", '')";
        std::string value = Text(row, "stroperand");
        if (ignoreCase)
            value = Lower(value);
        const int64_t op = Number(row, "operator");
        // Not every operator uses this number; those that do push the value themselves, and 7 and
        // 8 leave it free.
        std::string mark = "?" + std::to_string(texts.size() + 1);
        switch (op) {
        case 1:
        case 2:
        case 3:
        case 4: {
            // The empty first entry lets the operator code serve as the index: code 3 is " < ".
            static const char *const kCompare[] = {"", " = ", " <> ", " < ", " > "};
            // Numbers compare as numbers.
            if (Number(row, "numoperand") == 1 && value.find_first_not_of("-0123456789") == std::string::npos &&
                !value.empty())
                where += " AND " + columns[index] + kCompare[op] + "CAST(" + mark + " AS INTEGER)";
            else
                where += " AND " + column + kCompare[op] + mark;
            texts.push_back(value);
            break;
        }
        case 5:
        case 6:
            where += " AND INSTR(" + column + ", " + mark + ")" + (op == 5 ? " > 0" : " = 1");
            texts.push_back(value);
            break;
        case 7:
            where += " AND " + column + " = ''";
            break;
        case 8:
            where += " AND " + column + " <> ''";
            break;
        default:
            error = "no operator " + std::to_string(op);
            return false;
        }
    }
    // The browser finds no deleted asset.
    if (browser)
        where += " AND COALESCE(blddels, 0) = 0";
    // A sort item of 0 or past the last column is ignored, unlike the sort field of a job search,
    // and the assets then come in key order. Otherwise the key breaks ties.
    const std::string order = sortItem > 0 && static_cast<size_t>(sortItem) < columns.size()
                                  ? columns[static_cast<size_t>(sortItem)] + ", "
                                  : std::string();
    StoreStatement st(db.Get(), "SELECT bldkeyi FROM bld WHERE " + where + " ORDER BY " + order + "bldkeyi", {});
    for (size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(st.Get(), static_cast<int>(i + 1), texts[i].c_str(), -1, SQLITE_TRANSIENT);
    RowSetWriter out;
    while (st.Step()) {
        out.BeginRow(2, "BldKeyObj");
        out.Int("bldkeyi", static_cast<int32_t>(st.Int(0)));
    }
    // Step also ends the loop on an error, so the answer is used only after this check; an empty
    // result without an error is a valid answer.
    if (st.Failed()) {
        error = "the assets cannot be searched";
        return false;
    }
    answer = out.Finish();
    return true;
}

// --- The calls ---

Response SoapServices::JobCall(const std::string &service, const std::string &operation,
                               const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                               const std::string &attachment, const std::string &attachmentId) {
    // The order of the declarations fixes where a value lands: numbers and booleans share
    // in.numbers, texts go to in.texts and key lists to in.lists. The session is declared first
    // for every operation and so is numbers[0]; moving an entry shifts the indexes used below.
    std::vector<std::pair<const char *, char>> declared = {{"sid", 'i'}};
    const bool keyed = operation == "checkLockedDocuments" || operation == "maySetToDone" ||
                       operation == "setJobsToDone" || operation == "deleteJobs";
    if (service == "AssetBinaryService")
        declared.insert(declared.end(), {{"searchConfigAttachmentId", 's'}, {"bldSortItemDataExt", 'i'}});
    else if (keyed)
        declared.push_back({"jobKeys", 'k'});
    else if (operation == "preloadJobs")
        declared.insert(declared.end(), {{"selectionFilterItem", 'i'},
                                         {"contextKeysAttachmentId", 's'},
                                         {"sortJobFieldId", 'i'},
                                         {"completedJobsToo", 'b'},
                                         {"descending", 'b'}});
    else if (operation == "preloadJobsForUserCriterium")
        declared.insert(
            declared.end(),
            {{"attachmentId", 's'}, {"sortJobFieldId", 'i'}, {"completedJobsToo", 'b'}, {"descending", 'b'}});
    else if (operation == "getJobsPaged")
        declared.insert(declared.end(), {{"requestUID", 'i'}, {"pageNumber", 'i'}, {"fillFieldsIdxs", 'k'}});
    else
        declared.push_back({"attachmentId", 's'});
    Declared in;
    std::string error;
    if (!Parse(params, declared, in, error))
        return Fault("SOAP-ENV:Client", operation + ": " + error);
    if (sessions_.count(in.numbers[0]) == 0)
        return Fault("ns1:VWSError_1", "session is not valid");
    // The row set of a request, when its id names one; an empty id (a filter search without
    // context) asks for none.
    std::vector<RowSetRow> rows;
    // The first text parameter is the attachment id in all operations that have one. With an empty
    // id the rows stay empty, and the operations that need a certain row refuse the request
    // themselves.
    const bool wantsRows = !keyed && operation != "getJobsPaged" && !in.texts.empty() && !in.texts[0].empty();
    if (wantsRows) {
        // The attachment's content id stands in angle brackets, as in MIME, while the parameter
        // holds it bare.
        if (!attached || attachmentId != "<" + in.texts[0] + ">")
            return Fault("SOAP-ENV:Client", "no attachment under the id " + in.texts[0]);
        if (!ReadAttachedRowSet(attachment, kMaxJobsInflated, rows, error))
            return Fault("SOAP-ENV:Client", error);
    } else if (attached) {
        // An attachment that no parameter names is refused instead of being silently ignored.
        return Fault("SOAP-ENV:Client", operation + " takes no attachment");
    }
    const std::vector<int32_t> &n = in.numbers;
    std::string answer;
    bool done = false;
    // The same jobs_ object serves all sessions, so the caller has to be set on every call before
    // a right is checked or a list is restricted; otherwise the previous caller's name would
    // apply.
    jobs_->SetCaller(sessions_.at(in.numbers[0]).user);
    // The server refuses a change of a job the caller may not edit, whatever the client checked.
    std::vector<int32_t> changing;
    if (operation == "setJobsToDone" || operation == "deleteJobs")
        changing = in.lists[0];
    // All job rows of the request are checked, although SaveJob stores the first, so a foreign job
    // anywhere in it refuses the change. Creating a job needs no such right.
    if (operation == "updateJob")
        for (const RowSetRow &row : rows)
            if (row.list == 2 && IsClass(row, "AufData"))
                changing.push_back(static_cast<int32_t>(Number(row, "aufkeyi")));
    if (!changing.empty() && !jobs_->MayEdit(changing, error))
        return Fault("ns1:VWSError_10", error);
    if (service == "AssetBinaryService") {
        // Assets may live in a database of their own. The temporary object has neither caller nor
        // kept results, which does no harm because SearchAssets uses only the file. Declared
        // outside the if, it lives until the search is over.
        std::optional<JobServices> own;
        if (!assetsDatabase_.empty())
            own.emplace(assetsDatabase_);
        done = (own ? *own : *jobs_).SearchAssets(rows, n[1], answer, error);
    } else if (operation == "startWorkflow") {
        done = jobs_->StartWorkflow(rows, answer, error);
    } else if (operation == "createJob" || operation == "updateJob") {
        done = jobs_->SaveJob(operation == "createJob", rows, answer, error);
    } else if (operation == "checkLockedDocuments") {
        std::string message;
        if (!jobs_->CheckLocked(in.lists[0], message, error))
            return Fault("ns1:VWSError_10", error);
        // The answer is the message itself, without a row set, so the branch returns here instead
        // of running on to the common end; the check for finishing does the same.
        return Answer(operation, {message});
    } else if (operation == "maySetToDone") {
        std::vector<int32_t> allowed;
        if (!jobs_->MayFinish(in.lists[0], allowed, error))
            return Fault("ns1:VWSError_10", error);
        std::vector<std::string> returns;
        for (int32_t key : allowed)
            returns.push_back(std::to_string(key));
        return Answer(operation, returns);
    } else if (operation == "setJobsToDone") {
        done = jobs_->Finish(in.lists[0], answer, error);
    } else if (operation == "deleteJobs") {
        done = jobs_->Delete(in.lists[0], answer, error);
    } else if (operation == "preloadJobs") {
        if (n[2] < INT16_MIN || n[2] > INT16_MAX)
            return Fault("SOAP-ENV:Client", "sortJobFieldId is no 16-bit number");
        // The numbers after the session are the filter, the sort field and the two flags, in the
        // order declared above. The criteria search below has no filter, so its indexes are one
        // lower.
        done = jobs_->Preload(n[1], rows, nullptr, n[2], n[3] != 0, n[4] != 0, answer, error);
    } else if (operation == "preloadJobsForUserCriterium") {
        const RowSetRow *criteria = nullptr;
        // If several criteria rows are sent, the last one counts. The pointer leads into rows,
        // which lives until the function returns.
        for (const RowSetRow &row : rows)
            if (row.list == 2 && IsClass(row, "JobUserCriteriumData"))
                criteria = &row;
        if (!criteria)
            return Fault("SOAP-ENV:Client", "the request holds no criteria row");
        done = jobs_->Preload(0, {}, criteria, n[1], n[2] != 0, n[3] != 0, answer, error);
    } else {
        done = jobs_->Page(n[1], n[2], answer, error);
    }
    // The clients read the rows; the text answer only says the call went through.
    return done ? AnswerWithAttachment(operation, answer, {"ok"}) : Fault("ns1:VWSError_10", error);
}

} // namespace pstand
