/*
 * Keeps one SQLite handle per object and lends it to callers under a mutex. With compares the
 * file's present identity with the one noted at opening, and replaces the handle when they differ.
 */
#include "platform/server/standin/SharedReader.h"

#include <sys/stat.h>

namespace pstand {

bool SharedReader::Identity::operator==(const Identity &other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

SharedReader::~SharedReader() {
    Close();
}

bool SharedReader::IdentityOf(const std::string &file, Identity &identity) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return false;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.modified = st.st_mtim;
    return true;
}

void SharedReader::Close() {
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SharedReader::With(const std::function<void(sqlite3 *)> &use) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Taken before the file is opened: if another file is swapped in between, opened_ holds the
    // older identity and the next call opens again.
    Identity now;
    const bool present = IdentityOf(file_, now);
    if (db_ && (!present || !(now == opened_)))
        Close();
    if (!db_) {
        if (!present)
            return false;
        if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, so it has to be closed
            // here too.
            Close();
            return false;
        }
        sqlite3_busy_timeout(db_, 2000);
        opened_ = now;
    }
    use(db_);
    return true;
}

} // namespace pstand
