#include "platform/server/standin/StandinTextExport.h"

#include "platform/server/standin/StandinRowSet.h"
#include "platform/server/standin/StandinSoap.h"
#include "platform/sqlengine/Engine.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>

namespace pstand {

namespace {

// A request names a few hundred elements at most; anything that inflates beyond this is not one.
constexpr size_t kMaxTextExportInflated = 1 << 20;

// The name of each element row, in request order; false when one is missing.
bool ReadNames(const std::string &file, const std::vector<std::pair<int64_t, int64_t>> &elements,
               std::vector<std::string> &names, std::string &error) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        error = "the database cannot be read";
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "SELECT probezc FROM pro WHERE prokeyi = ?1 AND prokavkeyi = ?2", -1, &st,
                                 nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < elements.size(); ++i) {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, elements[i].first);
        sqlite3_bind_int64(st, 2, elements[i].second);
        if (sqlite3_step(st) != SQLITE_ROW) {
            error =
                "no element " + std::to_string(elements[i].first) + " in variant " + std::to_string(elements[i].second);
            ok = false;
            break;
        }
        const unsigned char *text = sqlite3_column_text(st, 0);
        names.emplace_back(text ? reinterpret_cast<const char *>(text) : "");
    }
    if (!st && error.empty())
        error = "the elements cannot be read";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

} // namespace

TextExports::TextExports(std::string database, std::string folder)
    : file_(psql::ResolveDatabasePath(database)), folder_(std::move(folder)) {}

bool TextExports::ElementKeys(const std::string &attachment, std::vector<std::pair<int64_t, int64_t>> &elements,
                              std::string &error) {
    elements.clear();
    std::vector<RowSetRow> rows;
    if (!ReadAttachedRowSet(attachment, kMaxTextExportInflated, rows, error))
        return false;
    for (const RowSetRow &row : rows) {
        std::string kind = row.className;
        std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
        if (row.list != 2 || (kind != "prokeyobj" && kind != "prodata")) {
            error = "the elements belong in list 2 as element keys";
            return false;
        }
        int64_t key = 0, variant = 0;
        for (const RowSetColumn &column : row.columns) {
            if (column.name == "prokeyi")
                key = column.integer;
            else if (column.name == "prokavkeyi")
                variant = column.integer;
        }
        elements.emplace_back(key, variant);
    }
    if (elements.empty()) {
        error = "no element named";
        return false;
    }
    return true;
}

bool TextExports::Export(const std::vector<std::pair<int64_t, int64_t>> &elements, std::string &error) const {
    std::vector<std::string> names;
    if (!ReadNames(file_, elements, names, error))
        return false;
    std::ofstream out(folder_ + "/exported-texts.txt", std::ios::app | std::ios::binary);
    for (size_t i = 0; out && i < elements.size(); ++i)
        out << elements[i].first << '\t' << elements[i].second << '\t' << names[i] << '\n';
    out.flush();
    if (!out) {
        error = "the export file cannot be written";
        return false;
    }
    return true;
}

Response SoapServices::TextExportCall(const std::vector<std::pair<std::string, std::string>> &params, bool attached,
                                      const std::string &attachment, const std::string &attachmentId) {
    if (params.size() != 2 || params[0].first != "sid" || params[1].first != "attachmentId")
        return Fault("SOAP-ENV:Client", "exportTexts takes sid and attachmentId");
    char *end = nullptr;
    errno = 0;
    const long sid = std::strtol(params[0].second.c_str(), &end, 10);
    if (params[0].second.empty() || *end != '\0' || errno != 0 || sid < INT32_MIN || sid > INT32_MAX)
        return Fault("SOAP-ENV:Client", "sid is no 32-bit number");
    if (sessions_.count(static_cast<int32_t>(sid)) == 0)
        return Fault("ns1:VEZError_1", "session is not valid");
    if (!attached || attachmentId != "<" + params[1].second + ">")
        return Fault("SOAP-ENV:Client", "no attachment under the id " + params[1].second);
    std::vector<std::pair<int64_t, int64_t>> elements;
    std::string error;
    if (!TextExports::ElementKeys(attachment, elements, error) || !textExports_->Export(elements, error))
        return Fault("ns1:VWSError_10", error);
    return Answer("exportTexts", {});
}

} // namespace pstand
