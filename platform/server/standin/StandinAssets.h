// The asset server of the stand-in, on the database file and the file store: it works off the
// asset jobs (tsj type 15, state 2) in key order. A job's record ("MediaImportData" or
// "MediaUpdateData") names the uploaded file, which lies in the store as type 19 under the job
// key. An import makes the asset row under a key from the key counter, with the record's values
// and the file's measures; an update stores the file as the asset's next high-resolution
// version. Either stores the high-resolution file (type 4) and a preview (type 3) and ends the
// job (state 5, the asset key in tsjlf1i) in one transaction.
// Control ("assets ..."): "run" works off the waiting jobs now; "fail TEXT" ends the next job
// with state 4 and the text; "state N" ends it with state N (7, 10); "hold" leaves the jobs
// open; "clear" drops what was scripted; "database=FILE" works on that database file (a test's
// copy) from now on, "database=" on the server's own again; "refresh off" stops refreshing the process row,
// "refresh on" starts again.
// Every pass refreshes the server's process row (epr "AssetServerMediaImportJobs": state
// "Login" when made, "Update" afterwards, the local time of the pass, as the clients read it), by which clients see it alive.
// Clients take a row older than a quarter of an hour for a stopped server.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace pstand {

class AssetServer {
public:
    // database: as the database stand-ins resolve it; store: the file server's store root.
    AssetServer(std::string database, std::string store);

    // The waiting jobs worked off; how many ended, or -1 with the reason. The process row is
    // refreshed at most every half minute unless the pass is forced (the control's "run").
    int32_t RunOnce(std::string &error, bool forced = false);
    std::string Control(const std::string &command);

    // The value of the record's element, unescaped ("" when it has none).
    static std::string ElementText(const std::string &record, const std::string &name);

    static constexpr const char *kProcessName = "AssetServerMediaImportJobs";

private:
    struct Job {
        int64_t key = 0;
        std::string record;
    };
    bool Work(const Job &job, std::string &error);
    bool RefreshProcessRow(std::string &error);

    std::string own_;
    std::string file_;
    std::string store_;
    std::mutex mutex_;
    bool hold_ = false;
    bool refresh_ = true;
    std::chrono::steady_clock::time_point refreshed_{};
    int32_t endState_ = 0;
    std::string failText_;
};

} // namespace pstand
