// One read-only connection to a database file, kept from request to request as a server keeps its
// connections: the schema is read when the file is opened, not for every request. The file is
// opened again when the path names another file or the file was written outside its log (another
// inode, size or modification time), so a database put in place of the old one is the one read.
#pragma once

#include <sqlite3.h>
#include <sys/types.h>

#include <ctime>
#include <functional>
#include <mutex>
#include <string>

namespace pstand {

class SharedReader {
public:
    explicit SharedReader(std::string file) : file_(std::move(file)) {}
    ~SharedReader();
    SharedReader(const SharedReader &) = delete;
    SharedReader &operator=(const SharedReader &) = delete;

    // Runs use with the open connection, one caller at a time; false without calling it when the
    // file cannot be opened. The statements use makes are its own to finalise.
    bool With(const std::function<void(sqlite3 *)> &use);

private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        bool operator==(const Identity &other) const;
    };
    static bool IdentityOf(const std::string &file, Identity &identity);
    void Close();

    std::string file_;
    std::mutex mutex_;
    sqlite3 *db_ = nullptr;
    Identity opened_;
};

} // namespace pstand
