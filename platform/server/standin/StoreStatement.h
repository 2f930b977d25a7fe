// A prepared statement on the stand-in's database file, with integer parameters.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pstand {

// One prepared statement with int parameters; finalised on destruction.
class StoreStatement {
public:
    StoreStatement(sqlite3 *db, const std::string &sql, const std::vector<int64_t> &params) {
        ok_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr) == SQLITE_OK;
        for (size_t i = 0; ok_ && i < params.size(); ++i)
            ok_ = sqlite3_bind_int64(st_, static_cast<int>(i + 1), params[i]) == SQLITE_OK;
    }
    ~StoreStatement() { sqlite3_finalize(st_); }
    StoreStatement(const StoreStatement &) = delete;
    StoreStatement &operator=(const StoreStatement &) = delete;

    // The next row; false at the end or on an error (Failed tells them apart).
    bool Step() {
        if (!ok_)
            return false;
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW)
            return true;
        ok_ = rc == SQLITE_DONE;
        return false;
    }
    bool Failed() const { return !ok_; }
    int64_t Int(int column) const { return sqlite3_column_int64(st_, column); }
    sqlite3_stmt *Get() const { return st_; }

private:
    sqlite3_stmt *st_ = nullptr;
    bool ok_ = false;
};

} // namespace pstand
