/*
 * Turns an attachment of catalogue-variant keys into one text per group. DecodeVariantKeys
 * flattens list 1 of the row set into a plain vector of keys, separators included; BestFitTexts
 * walks that vector, looks up each new key in kav and joins the names when a group ends. Both
 * report a failure as false with the reason in error.
 */
#include "platform/server/standin/ReadConnections.h"
#include "platform/server/standin/StandinAdvertising.h"

#include "platform/server/standin/StandinRowSet.h"
#include "platform/sqlengine/Engine.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace pstand {

namespace {

// A request names a few hundred variants at most; anything that inflates beyond this is not one.
constexpr size_t kMaxAdvertisingInflated = 1 << 22;
constexpr int32_t kGroupSeparator = -1;

std::string JoinNames(const std::vector<std::string> &names, const std::string &conjunction) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " " + conjunction + " " : ", ";
        text += names[i];
    }
    return text;
}

} // namespace

bool DecodeVariantKeys(const std::string &attachment, std::vector<int32_t> &keys, std::string &error) {
    keys.clear();
    std::vector<RowSetRow> rows;
    if (!ReadAttachedRowSet(attachment, kMaxAdvertisingInflated, rows, error))
        return false;
    for (const RowSetRow &row : rows) {
        if (row.list != 1)
            continue;
        if (row.className != "KavKeyObj") {
            error = "a row of list 1 is a " + row.className + ", not a catalogue-variant key";
            return false;
        }
        // A column left out of the stream is 0.
        int32_t key = 0;
        for (const RowSetColumn &column : row.columns)
            if (column.name == "kavkeyi")
                key = static_cast<int32_t>(column.integer);
        keys.push_back(key);
    }
    // Separators count as keys here, so an attachment with nothing but -1 passes and is refused
    // later, as an empty group.
    if (keys.empty()) {
        error = "the attachment holds no catalogue-variant key";
        return false;
    }
    return true;
}

AdvertisingCircles::AdvertisingCircles(std::string database) : file_(psql::ResolveDatabasePath(database)) {}

bool AdvertisingCircles::BestFitTexts(const std::vector<int32_t> &keys, const std::string &locale,
                                      std::vector<std::string> &texts, std::string &error) const {
    texts.clear();
    if (locale != "DE" && locale != "EN") {
        error = "no texts in the locale " + locale;
        return false;
    }
    const std::string conjunction = locale == "DE" ? "und" : "and";
    const ReadConnection reader(file_);
    sqlite3 *db = reader.Get();
    if (!db) {
        error = "the database cannot be opened";
        return false;
    }
    sqlite3_stmt *st = nullptr;
    // COALESCE turns a missing name into an empty one, since a string cannot be built from a null
    // pointer.
    bool ok = sqlite3_prepare_v2(db, "SELECT COALESCE(kavbezc, '') FROM kav WHERE kavkeyi = ?1", -1, &st, nullptr) ==
              SQLITE_OK;
    if (!ok)
        error = "the catalogue variants cannot be read";
    std::vector<int32_t> group;
    std::vector<std::string> names;
    // Runs one step past the last key, so that the end closes the last group as a separator does:
    // 5, 7, -1, 9 gives its texts at i = 2 and i = 4. A trailing -1 therefore leaves an empty
    // group, which is refused.
    for (size_t i = 0; ok && i <= keys.size(); ++i) {
        if (i == keys.size() || keys[i] == kGroupSeparator) {
            if (names.empty()) {
                error = "group " + std::to_string(texts.size() + 1) + " names no catalogue variant";
                ok = false;
                break;
            }
            texts.push_back(JoinNames(names, conjunction));
            group.clear();
            names.clear();
            continue;
        }
        // Compared by key, so two variants that share a name are both listed.
        if (std::find(group.begin(), group.end(), keys[i]) != group.end())
            continue;
        // One statement serves all keys, and SQLite refuses to bind a new value until it is reset.
        sqlite3_reset(st);
        sqlite3_bind_int(st, 1, keys[i]);
        const int rc = sqlite3_step(st);
        if (rc != SQLITE_ROW) {
            error = rc == SQLITE_DONE ? "catalogue variant " + std::to_string(keys[i]) + " is not in the database"
                                      : std::string("the catalogue variants cannot be read");
            ok = false;
            break;
        }
        group.push_back(keys[i]);
        names.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    }
    // Must come before reader is destroyed, because a connection with a statement left is closed
    // instead of kept. A null statement after a failed prepare is allowed.
    sqlite3_finalize(st);
    // A failure in a later group also discards the texts of the earlier ones.
    if (!ok)
        texts.clear();
    return ok;
}

} // namespace pstand
