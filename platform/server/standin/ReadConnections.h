// Read-only connections to the database file, kept open between calls: opening one reads the
// whole schema again, which costs far more than the small reads the services make, and many
// openings at once wait on each other's file locks. A connection given back has no statement or
// transaction open, so each read sees what is committed when it runs.
#pragma once

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pstand {

class ReadConnection {
public:
    explicit ReadConnection(const std::string &file) : file_(file) {
        {
            std::lock_guard<std::mutex> lock(Mutex());
            std::vector<sqlite3 *> &idle = Idle()[file_];
            if (!idle.empty()) {
                db_ = idle.back();
                idle.pop_back();
                return;
            }
        }
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(db_, 2000);
    }
    ~ReadConnection() {
        if (!db_)
            return;
        // Only a connection left clean goes back; any other is closed.
        if (sqlite3_get_autocommit(db_) && !sqlite3_next_stmt(db_, nullptr)) {
            std::lock_guard<std::mutex> lock(Mutex());
            Idle()[file_].push_back(db_);
            return;
        }
        sqlite3_close_v2(db_);
    }
    ReadConnection(const ReadConnection &) = delete;
    ReadConnection &operator=(const ReadConnection &) = delete;

    sqlite3 *Get() const { return db_; }

private:
    static std::mutex &Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static std::map<std::string, std::vector<sqlite3 *>> &Idle() {
        static auto *idle = new std::map<std::string, std::vector<sqlite3 *>>;
        return *idle;
    }
    std::string file_;
    sqlite3 *db_ = nullptr;
};

} // namespace pstand
