// The file-server servlet of the stand-in: deciphers the one query parameter, checks the user,
// and keeps one folder per file type with one folder per key holding its versions, its lock
// and its master mark. A version "v<n>" may have an info text "v<n>.info" that says how the
// file is coded ("MM" BinHex, "II" plus "B" and a format MacBinary); "II" when there is none.
#pragma once

#include "platform/server/common/RequestLog.h"
#include "platform/server/standin/StandinHttp.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace pstand {

class UserTable;

// The entry `relative` names below the folder `root`, or "" when it would lie outside: an
// absolute name, a ".." part, or a symbolic link (of the entry or of a folder on the way) that
// ends outside the root. A missing entry is allowed when its existing parent lies inside.
std::string PathInsideFolder(const std::string &root, const std::string &relative);

// A scripted fault: applies to the next `count` requests of the command (empty: any command).
struct VfsFault {
    std::string command;
    int32_t count = 1;
    int32_t error = -1;    // VFS error to answer with
    std::string data;      // data after the prolog (the "done/total" text of error 15)
    int32_t status = 0;    // HTTP status of a bare answer
    bool html = false;     // an error page of the servlet container
    bool markup = false;   // some other markup
    bool truncate = false; // a body shorter than announced
    bool drop = false;     // close without answer
    int32_t delayMs = 0;
};

class VfsServlet {
public:
    VfsServlet(std::string path, std::string storeRoot, std::string exportRoot, std::string key, std::string version);

    void AddUser(const std::string &name, const std::string &password);
    // Users not named by AddUser are checked against the table (not owned; may be null).
    void SetUserTable(const UserTable *table) { table_ = table; }
    bool Handles(const Request &r) const { return r.Path() == path_; }
    Response Handle(const Request &r);

    // Control: "fault cmd=Get error=15 data=1/4 count=2", "clear", "plain" (the deciphered
    // requests, passwords masked), "stats".
    bool ParseFault(const std::string &spec, VfsFault &out) const;
    void AddFault(const VfsFault &fault);
    void Clear();
    std::string Plain();
    std::string Stats();

    // The request cipher shared with the clients: RC4's key schedule, the keystream one step early.
    static std::string Cipher(const std::string &key, const std::string &data);

private:
    Response Reply(int32_t error, const std::string &info, std::string data) const;
    Response Undecodable() const;
    // With `dataFile`, a stored file to answer with is named there instead of read into `data`.
    int32_t Run(const std::map<std::string, std::string> &fields, const std::string &command, const Request &r,
                std::string &info, std::string &data, std::string *dataFile = nullptr);
    std::string Folder(const std::string &type, const std::string &id) const;

    std::string path_;
    std::string store_;
    std::string export_;
    std::string key_;
    std::string version_;
    std::map<std::string, std::string> users_;
    const UserTable *table_ = nullptr;
    std::mutex mutex_;
    std::vector<VfsFault> faults_;
    psrv::RequestLog plain_; // the plain requests, the oldest dropped first
    std::map<std::string, int64_t> counts_;
};

} // namespace pstand
