#include "platform/server/standin/StandinVerification.h"

#include "platform/sqlengine/Engine.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

namespace pstand {

namespace {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::set<std::string> Names(const std::string &list) {
    std::set<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        if (!name.empty())
            out.insert(LowerCase(name));
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

class Db {
public:
    explicit Db(const std::string &file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        } else {
            sqlite3_busy_timeout(db_, 2000);
        }
    }
    ~Db() { sqlite3_close(db_); }
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;
    sqlite3 *get() const { return db_; }

private:
    sqlite3 *db_ = nullptr;
};

// The rows of a query over integer parameters, each row as its integer columns.
bool Query(sqlite3 *db, const char *sql, const std::vector<int64_t> &params, int columns,
           std::vector<std::vector<int64_t>> &rows) {
    rows.clear();
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return false;
    }
    for (size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_int64(st, static_cast<int>(i + 1), params[i]);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<int64_t> row;
        for (int c = 0; c < columns; ++c)
            row.push_back(sqlite3_column_int64(st, c));
        rows.push_back(row);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE;
}

} // namespace

std::vector<int32_t> IntegersOf(const std::vector<std::string> &values) {
    std::vector<int32_t> out;
    for (const std::string &value : values) {
        // Tags of nested items are skipped; what stands between them is read as numbers.
        std::string plain;
        bool inTag = false;
        for (char c : value) {
            if (c == '<')
                inTag = true;
            plain += inTag ? ' ' : c;
            if (c == '>')
                inTag = false;
        }
        const char *at = plain.c_str();
        while (*at) {
            char *end = nullptr;
            const long number = std::strtol(at, &end, 10);
            if (end == at) {
                ++at;
                continue;
            }
            out.push_back(static_cast<int32_t>(number));
            at = end;
        }
    }
    return out;
}

std::string VerificationChecks::Line(const std::string &category, const std::string &object,
                                     const std::string &message) {
    return category + ";" + object + ";;;" + message;
}

VerificationChecks::VerificationChecks(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

std::string VerificationChecks::EncodedEntries() {
    return "PageRange,Page range,First page \\( last page;"
           "VariantInCatalogue,Catalogue variant,The variants belong to the catalogue\\c as planned;"
           "DocumentOverlap,Overlapping documents,No two documents share a page \\(same variant\\)";
}

bool VerificationChecks::Verify(const std::string &whatToCheck, int32_t catalogue, const std::vector<int32_t> &variants,
                                const std::vector<int32_t> &pageRange, std::vector<std::string> &findings,
                                std::string &error, int32_t layoutConflicts) const {
    findings.clear();
    const std::set<std::string> names = Names(whatToCheck);
    if (names.count("10103"))
        for (int32_t i = 1; i <= layoutConflicts; ++i)
            findings.push_back(Line("Ele", "0,,Catalogue " + std::to_string(catalogue),
                                    "Element layout conflict " + std::to_string(i) + " of " +
                                        std::to_string(layoutConflicts) + " in catalogue " +
                                        std::to_string(catalogue) + "."));
    const int32_t first = pageRange.size() > 0 ? pageRange[0] : 0;
    const int32_t last = pageRange.size() > 1 ? pageRange[1] : first;
    const std::string range = std::to_string(first) + "-" + std::to_string(last);
    if (names.count("pagerange") && (first > last || first < 0))
        findings.push_back(Line("Doc", "0,,Pages " + range, "Page range " + range + " is invalid."));
    const bool variantsWanted = names.count("variantincatalogue") != 0;
    const bool overlapWanted = names.count("documentoverlap") != 0;
    if (!variantsWanted && !overlapWanted)
        return true;
    Db db(file_);
    if (!db.get()) {
        error = "the database cannot be opened";
        return false;
    }
    std::vector<std::vector<int64_t>> rows;
    for (const int32_t variant : variants) {
        if (variantsWanted) {
            if (!Query(db.get(), "SELECT kavkatkeyi FROM kav WHERE kavkeyi = ?1", {variant}, 1, rows)) {
                error = "the catalogue variants cannot be read";
                return false;
            }
            if (rows.empty())
                findings.push_back(Line("Doc", "0,,Catalogue variant " + std::to_string(variant),
                                        "Catalogue variant " + std::to_string(variant) + " does not exist."));
            else if (rows[0][0] != catalogue)
                findings.push_back(Line("Doc", "0,,Catalogue variant " + std::to_string(variant),
                                        "Catalogue variant " + std::to_string(variant) +
                                            " does not belong to catalogue " + std::to_string(catalogue) + "."));
        }
        if (overlapWanted) {
            if (!Query(db.get(),
                       "SELECT dokkeyi, doksnei, doksnli FROM dok WHERE dokkatkeyi = ?1 AND dokkavkeyi = ?2 "
                       "AND doksnei <= ?4 AND doksnli >= ?3 ORDER BY dokkeyi",
                       {catalogue, variant, first, last}, 3, rows)) {
                error = "the documents cannot be read";
                return false;
            }
            if (rows.size() > 1)
                for (const auto &row : rows)
                    findings.push_back(Line("Doc", "1,dok," + std::to_string(row[0]) + ",Document " + std::to_string(row[0]),
                                            "Document " + std::to_string(row[0]) + " (pages " +
                                                std::to_string(row[1]) + "-" + std::to_string(row[2]) +
                                                ") overlaps pages " + range + "."));
        }
    }
    return true;
}

} // namespace pstand
