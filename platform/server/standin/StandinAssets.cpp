/*
 * Works off the asset jobs waiting in the table tsj. RunOnce refreshes the process row, reads the
 * waiting jobs and hands them one by one to Work, which uses a write transaction of its own for
 * each. Work measures the uploaded image, stores it with a preview and a placement copy as
 * numbered versions below store_, and writes the row in bld and the end of the job. Control takes
 * text commands that start a run or change the settings RunOnce and Work go by; mutex_ guards
 * these.
 */
#include "platform/server/standin/StandinAssets.h"

#include "platform/server/standin/SqlStore.h"
#include "platform/sqlengine/Engine.h"

#include <Magick++.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace pstand {

namespace {

// kAssetJob is matched against tsjtyps, the three after it are values of tsjstas. Work moves a job
// from kWaiting to kEnded or kFailed, unless Control has set another state for it.
constexpr int16_t kAssetJob = 15;
constexpr int16_t kWaiting = 2;
constexpr int16_t kEnded = 5;
constexpr int16_t kFailed = 4;
constexpr size_t kPreviewSide = 200;
constexpr int64_t kFpoDpi = 72;

// The highest number among the entries named v and digits, or 0 when there is none or the folder
// cannot be read. Numbers are compared, not names, so v10 beats v9; an entry such as "v2.tmp" is
// passed over.
int32_t LatestIn(const std::string &folder) {
    int32_t latest = 0;
    std::error_code ec;
    for (const auto &entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 2 || name[0] != 'v' || !std::all_of(name.begin() + 1, name.end(), ::isdigit))
            continue;
        latest = std::max(latest, std::stoi(name.substr(1)));
    }
    return latest;
}

bool ReadAll(const std::string &path, std::string &out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream data;
    data << in.rdbuf();
    out = data.str();
    return true;
}

// Stores data as the next version of the key's folder of the type; the version.
int32_t StoreNext(const std::string &store, const char *type, int64_t key, const std::string &data) {
    const std::string folder = store + "/" + type + "/" + std::to_string(key);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return 0;
    // Earlier versions stay as they are and gaps are not filled: with v1 and v3 present, the next
    // is v4.
    const int32_t version = LatestIn(folder) + 1;
    std::ofstream out(folder + "/v" + std::to_string(version), std::ios::binary);
    out.write(data.data(), std::streamsize(data.size()));
    // 0 can stand for a failure because versions start at 1.
    return out ? version : 0;
}

// preview and fpo hold the JPEG bytes themselves, not paths.
struct Measures {
    int64_t width = 0, height = 0, dpi = 0;
    std::string preview, fpo;
};

// Magick++ throws on data it cannot read, and the catch turns that into the reason. out may be
// partly filled by then, so it counts only when the result is true.
bool Measure(const std::string &data, Measures &out, std::string &error) {
    try {
        Magick::Blob blob(data.data(), data.size());
        Magick::Image image(blob);
        out.width = int64_t(image.columns());
        out.height = int64_t(image.rows());
        out.dpi = int64_t(image.density().width());
        // The placement copy keeps the page size at screen resolution, as the layout places it
        // before output.
        {
            Magick::Image fpo(image);
            // At 300 dpi the factor is 0.24, so 3000 pixels become 720. An image at 72 dpi or
            // less, or without a density, keeps its pixels. The sides are rounded and never fall
            // below 1.
            const double factor = out.dpi > kFpoDpi ? double(kFpoDpi) / double(out.dpi) : 1.0;
            Magick::Geometry size(std::max<size_t>(1, size_t(double(image.columns()) * factor + 0.5)),
                                  std::max<size_t>(1, size_t(double(image.rows()) * factor + 0.5)));
            // Makes the resize take exactly these sides instead of fitting the image within them.
            size.aspect(true);
            fpo.resize(size);
            fpo.density(Magick::Geometry(size_t(kFpoDpi), size_t(kFpoDpi)));
            fpo.magick("JPEG");
            Magick::Blob written;
            fpo.write(&written);
            out.fpo.assign(static_cast<const char *>(written.data()), written.length());
        }
        // Here the sides are a box to fit into: 3000 x 1500 becomes 200 x 100, and a smaller image
        // is enlarged. This changes image itself, so it has to follow the placement copy, which
        // needs the full size.
        image.resize(Magick::Geometry(kPreviewSide, kPreviewSide));
        image.magick("JPEG");
        Magick::Blob preview;
        image.write(&preview);
        out.preview.assign(static_cast<const char *>(preview.data()), preview.length());
        return true;
    } catch (const Magick::Exception &e) {
        error = std::string("the file is no image: ") + e.what();
        return false;
    }
}

// Takes 1 to 12 digits; a sign, a blank or a longer text gives 0. The length limit keeps
// std::stoll within its range.
int64_t Number(const std::string &text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), ::isdigit) || text.size() > 12)
        return 0;
    return std::stoll(text);
}

} // namespace

// file_ is the database in use, which Control can change; own_ keeps the first one for the way
// back. As file_ is copied from own_, own_ has to be initialised first.
AssetServer::AssetServer(std::string database, std::string store)
    : own_(psql::ResolveDatabasePath(database)), file_(own_), store_(std::move(store)) {}

// A plain text search, not an XML parse: it takes the first opening tag without attributes, up to
// the next closing tag of that name. A missing element and an empty one both give an empty string.
std::string AssetServer::ElementText(const std::string &record, const std::string &name) {
    const std::string open = "<" + name + ">";
    const size_t start = record.find(open);
    if (start == std::string::npos)
        return std::string();
    const size_t from = start + open.size();
    const size_t end = record.find("</" + name + ">", from);
    if (end == std::string::npos)
        return std::string();
    std::string text;
    // Decoded text is not scanned again, so an escaped ampersand followed by "lt;" stays those
    // characters. An entity not in the table, such as a numeric one, is kept as written.
    for (size_t i = from; i < end; ++i) {
        if (record[i] != '&') {
            text += record[i];
            continue;
        }
        static const std::pair<const char *, char> entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        bool known = false;
        for (const auto &entity : entities)
            if (record.compare(i, std::char_traits<char>::length(entity.first), entity.first) == 0) {
                text += entity.second;
                // One less than the entity's length, because the loop's own ++i adds the last
                // step.
                i += std::char_traits<char>::length(entity.first) - 1;
                known = true;
                break;
            }
        if (!known)
            text += '&';
    }
    return text;
}

bool AssetServer::RefreshProcessRow(std::string &error) {
    SqlStore db(file_, true);
    if (!db.Open()) {
        error = "the database cannot be written";
        return false;
    }
    const std::string name = std::string("'") + kProcessName + "'";
    // The insert also works on an empty table: MAX without GROUP BY still returns one row, and
    // COALESCE makes the first key 1.
    const bool good =
        db.Exists("SELECT 1 FROM epr WHERE eprbezc = " + name, {})
            ? db.Exec("UPDATE epr SET eprupdd = datetime('now', 'localtime'), eprvf1c = 'Update', eprrfgs = 0 WHERE eprbezc = " +
                      name)
            : db.Exec("INSERT INTO epr (eprkeyi, epraidi, eprbezc, eprlgdd, eprupdd, eprrfgs, eprvf1c) SELECT "
                      "COALESCE(MAX(eprkeyi), 0) + 1, 0, " +
                      name + ", datetime('now', 'localtime'), datetime('now', 'localtime'), 0, 'Login' FROM epr");
    // When this returns without a commit, the destructor of SqlStore rolls the change back.
    if (!good || !db.Commit()) {
        error = "the process row cannot be written";
        return false;
    }
    return true;
}

// Gives the number of jobs handled, 0 while held, or -1 with the reason. Refused jobs count as
// handled. A -1 ends the pass, but jobs committed before it stay done.
int32_t AssetServer::RunOnce(std::string &error, bool forced) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Alive while running, also while the jobs are held; not a write every pass, which would
    // only contend with the clients for the database.
    const auto now = std::chrono::steady_clock::now();
    if (refresh_ && (forced || refreshed_ == std::chrono::steady_clock::time_point{} ||
                     now - refreshed_ >= std::chrono::seconds(30))) {
        if (!RefreshProcessRow(error))
            return -1;
        // Set only after a successful write, so a failed refresh is tried again on the next pass
        // and not 30 seconds later.
        refreshed_ = now;
    }
    if (hold_)
        return 0;
    // The jobs are copied out and the reading connection is closed before Work opens its own
    // connections for writing.
    std::vector<Job> jobs;
    {
        SqlStore db(file_, false);
        if (!db.Open()) {
            error = "the database cannot be read";
            return -1;
        }
        StoreStatement st(db.Get(), "SELECT tsjkeyi, tsjmemb FROM tsj WHERE tsjtyps = ?1 AND tsjstas = ?2 ORDER BY tsjkeyi",
                          {kAssetJob, kWaiting});
        while (st.Step()) {
            Job job;
            job.key = st.Int(0);
            const void *blob = sqlite3_column_blob(st.Get(), 1);
            // SQLite gives a null pointer for a null or empty blob, which assign must not get.
            job.record.assign(blob ? static_cast<const char *>(blob) : "", size_t(sqlite3_column_bytes(st.Get(), 1)));
            jobs.push_back(std::move(job));
        }
    }
    int32_t done = 0;
    for (const Job &job : jobs) {
        if (!Work(job, error))
            return -1;
        ++done;
    }
    return done;
}

// True means the job was ended, even as failed, or was no longer waiting; false ends the pass. A
// return without a commit leaves the rollback to the destructor of SqlStore.
bool AssetServer::Work(const Job &job, std::string &error) {
    SqlStore db(file_, true);
    if (!db.Open()) {
        error = "the database cannot be written";
        return false;
    }
    // A job taken back or ended since it was read is left alone.
    if (!db.Exists("SELECT 1 FROM tsj WHERE tsjkeyi = ?1 AND tsjtyps = ?2 AND tsjstas = ?3", {job.key, kAssetJob, kWaiting}))
        return true;
    // An end state set through Control serves one job: it is cleared before the write, and the
    // upload is not looked at.
    if (endState_ != 0) {
        const int64_t state = endState_;
        endState_ = 0;
        // The parameter list carries integers only, so the text takes the number after them and is
        // bound by hand before the first step.
        StoreStatement st(db.Get(), "UPDATE tsj SET tsjstas = ?1, tsjerrc = ?3 WHERE tsjkeyi = ?2", {state, job.key});
        sqlite3_bind_text(st.Get(), 3, failText_.c_str(), -1, SQLITE_TRANSIENT);
        failText_.clear();
        while (st.Step()) {
        }
        return !st.Failed() && db.Commit();
    }
    std::string data;
    const std::string uploaded = store_ + "/assimp/" + std::to_string(job.key);
    const int32_t uploadedVersion = LatestIn(uploaded);
    Measures measures;
    std::string reason;
    const bool update = job.record.find("<MediaUpdateData>") != std::string::npos;
    const bool import = job.record.find("<MediaImportData>") != std::string::npos;
    // Each part runs only if the one before it held. Only Measure fills reason, so if it is still
    // empty below, the file or the kind of record was at fault.
    bool good = (update || import) && uploadedVersion > 0 &&
                ReadAll(uploaded + "/v" + std::to_string(uploadedVersion), data) && Measure(data, measures, reason);
    if (!good && reason.empty())
        reason = update || import ? "the uploaded file is missing" : "the record is neither an import nor an update";
    int64_t asset = 0;
    if (good && import) {
        int64_t highest = 0, counter = 0;
        db.Single("SELECT COALESCE(MAX(bldkeyi), 0) FROM bld", {}, highest);
        db.Exec("INSERT OR IGNORE INTO svw (svwtabc, svwmkyi) VALUES ('bld', 0)");
        good = db.Single("SELECT svwmkyi FROM svw WHERE svwtabc = 'bld'", {}, counter);
        // The new key lies above both the highest key in bld and the counter, so the key of a row
        // since removed is not used again: 40 and 45 give 46. The write transaction keeps two
        // writers from drawing the same key.
        asset = std::max(highest, counter) + 1;
        good = good && db.Exec("UPDATE svw SET svwmkyi = ?1 WHERE svwtabc = 'bld'", {asset});
        const std::string file = ElementText(job.record, "File");
        std::string name = ElementText(job.record, "EnforcedName");
        // Without an enforced name the file name up to its last dot is used: "logo.v2.tif" gives
        // "logo.v2". With no dot, substr gets npos and takes it whole.
        if (name.empty())
            name = file.substr(0, file.find_last_of('.'));
        // Each copy is stored only if the one before got a version, so a nonzero fpo means that
        // all three did.
        const int32_t hires = good ? StoreNext(store_, "hires", asset, data) : 0;
        const int32_t preview = hires ? StoreNext(store_, "prev", asset, measures.preview) : 0;
        const int32_t fpo = preview ? StoreNext(store_, "fpo", asset, measures.fpo) : 0;
        // Values 1 to 9 come from the list, 10 to 13 are bound below. The insert runs even when
        // storing failed; the rollback further down then removes the row.
        StoreStatement st(db.Get(),
                          "INSERT INTO bld (bldkeyi, bldbtykeyi, bldbldkeyi, bldvnrs, bldpvni, bldbrei, bldhoei, bldaufi, "
                          "bldfszi, blddels, bldbezc, bldfnmc, bldinfc, bldfvni) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
                          "0, ?10, ?11, ?12, ?13)",
                          {asset, Number(ElementText(job.record, "Type")), Number(ElementText(job.record, "VariantOf")),
                           hires, preview, measures.width, measures.height, measures.dpi, int64_t(data.size())});
        sqlite3_bind_int64(st.Get(), 13, fpo);
        sqlite3_bind_text(st.Get(), 10, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st.Get(), 11, file.c_str(), -1, SQLITE_TRANSIENT);
        const std::string info = ElementText(job.record, "Info");
        sqlite3_bind_text(st.Get(), 12, info.c_str(), -1, SQLITE_TRANSIENT);
        while (st.Step()) {
        }
        good = good && fpo && !st.Failed();
        if (!good && reason.empty())
            reason = "the asset cannot be stored";
    } else if (good) {
        // An update keeps the asset's key and name and moves its row to the new version numbers.
        // The target is checked first, so nothing is stored for one that is not in bld.
        asset = Number(ElementText(job.record, "Target"));
        good = asset != 0 && db.Exists("SELECT 1 FROM bld WHERE bldkeyi = ?1", {asset});
        const int32_t hires = good ? StoreNext(store_, "hires", asset, data) : 0;
        const int32_t preview = hires ? StoreNext(store_, "prev", asset, measures.preview) : 0;
        const int32_t fpo = preview ? StoreNext(store_, "fpo", asset, measures.fpo) : 0;
        good = fpo && db.Exec("UPDATE bld SET bldvnrs = ?2, bldpvni = ?3, bldbrei = ?4, bldhoei = ?5, bldaufi = ?6, "
                              "bldfszi = ?7, bldfvni = ?8 WHERE bldkeyi = ?1",
                              {asset, hires, preview, measures.width, measures.height, measures.dpi,
                               int64_t(data.size()), fpo});
        if (!good)
            reason = "the target asset cannot be updated";
    }
    if (!good) {
        // A refused job ends as failed with its reason; nothing else of it is written.
        if (!db.Exec("ROLLBACK") || !db.Exec("BEGIN IMMEDIATE")) {
            error = "the job cannot be ended";
            return false;
        }
        StoreStatement st(db.Get(), "UPDATE tsj SET tsjstas = ?1, tsjerrc = ?3 WHERE tsjkeyi = ?2", {kFailed, job.key});
        sqlite3_bind_text(st.Get(), 3, reason.c_str(), -1, SQLITE_TRANSIENT);
        while (st.Step()) {
        }
        return !st.Failed() && db.Commit();
    }
    // The end of the job and the asset's row are committed together, so no reader finds an ended
    // job without its asset.
    if (!db.Exec("UPDATE tsj SET tsjstas = ?1, tsjlf1i = ?2 WHERE tsjkeyi = ?3", {kEnded, asset, job.key}) ||
        !db.Commit()) {
        error = "the job cannot be ended";
        return false;
    }
    return true;
}

std::string AssetServer::Control(const std::string &command) {
    // Handled before the lock below, because RunOnce locks mutex_ itself and one thread must not
    // lock a std::mutex twice.
    if (command == "run") {
        std::string error;
        const int32_t done = RunOnce(error, true);
        return done < 0 ? "error " + error + "\n" : "done " + std::to_string(done) + "\n";
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (command.rfind("fail ", 0) == 0) {
        endState_ = kFailed;
        failText_ = command.substr(5);
    } else if (command.rfind("state ", 0) == 0) {
        // 0 means that no end state is set, so it cannot be asked for; text that is no number ends
        // up here too.
        endState_ = int32_t(Number(command.substr(6)));
        if (endState_ == 0)
            return "bad\n";
    } else if (command.rfind("database=", 0) == 0) {
        // The prefix has 9 characters; with nothing after it, the first database is used again.
        file_ = command.size() > 9 ? psql::ResolveDatabasePath(command.substr(9)) : own_;
    } else if (command == "refresh off" || command == "refresh on") {
        refresh_ = command == "refresh on";
    } else if (command == "hold")
        hold_ = true;
    else if (command == "clear") {
        // Leaves refresh_ and file_ as they are; these have commands of their own.
        hold_ = false;
        endState_ = 0;
        failText_.clear();
    } else
        return "bad\n";
    return "ok\n";
}

} // namespace pstand
