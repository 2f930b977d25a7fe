/*
 * Saves a document database as an SQLite file and reads it back. Write fills a temporary file
 * beside the target and renames it into place at the end. Read checks the description, the objects
 * and the stored data before it builds a database, and answers a whole document or null with the
 * reason. What the running host cannot turn into objects is held as raw bytes in KeptBytes and
 * written out again at the next save. The two release functions work on the meta table alone.
 */
#include "platform/hostsim/io/DocumentFile.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <new>
#include <set>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ObjectBytes.h"

namespace hostsim {

namespace {

// Tells this host's files from other SQLite databases; a file with any other text under the key
// "format" is refused.
constexpr const char *kFormat = "vesk-hostsim-document";
// Version 2 adds the checksums; files of version 1 carry none and are read as they are.
constexpr int kVersion = 2;
constexpr int kUncheckedVersion = 1;

// CRC-32 (the polynomial of zip and PNG): any burst of up to 32 flipped bits changes it.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    // Entry i is the result of pushing the byte i through eight shift steps, lowest bit first. For
    // i = 128, seven shifts leave 1, and the eighth gives 0xEDB88320.
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Runs a series of values through one CRC; Add returns the object so that calls can be chained.
// The order of the calls is part of the file format: the same values in another order give another
// sum, and files already written would no longer match.
class Checksum {
public:
    Checksum &Add(const uint8_t *data, size_t size) {
        for (size_t i = 0; i < size; ++i)
            fCrc = kCrcTable[(fCrc ^ data[i]) & 0xFF] ^ (fCrc >> 8);
        return *this;
    }
    Checksum &Add(uint32_t v) {
        // Highest byte first on every machine, so a file's sums do not depend on the byte order:
        // 0x01020304 goes in as 1, 2, 3, 4.
        const uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                              static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
        return Add(b, sizeof b);
    }
    Checksum &Add(const std::string &s) {
        // The length goes in ahead of the text so that neighbouring strings cannot run together:
        // "ab" then "c" differs from "a" then "bc".
        Add(static_cast<uint32_t>(s.size()));
        return Add(reinterpret_cast<const uint8_t *>(s.data()), s.size());
    }
    // The inversion that ends a CRC-32, widened to SQLite's signed 64-bit integer; the value is
    // never negative. It does not change fCrc.
    int64_t Value() const { return static_cast<int64_t>(fCrc ^ 0xFFFFFFFFu); }

private:
    uint32_t fCrc = 0xFFFFFFFFu;
};

} // namespace

int64_t DocumentFile::MetaChecksum(const std::map<std::string, std::string> &meta) {
    Checksum sum;
    // The map yields its keys in sorted order, so the order of the rows in the table does not
    // matter. The entry "checksum" is left out because it holds this very sum.
    for (const auto &[key, value] : meta)
        if (key != "checksum")
            sum.Add(key).Add(value);
    return sum.Value();
}

int64_t DocumentFile::ObjectChecksum(UID uid, ClassID cls) {
    return Checksum().Add(uid).Add(cls).Value();
}

int64_t DocumentFile::DataChecksum(UID uid, ImplementationID impl, PMIID iid, const uint8_t *data, size_t size) {
    // The identifiers are summed with the bytes, so data that turns up under another object or
    // interface fails the check even when the bytes are intact.
    return Checksum().Add(uid).Add(impl).Add(iid).Add(data, size).Value();
}

namespace {

int64_t ObjectSum(UID uid, ClassID cls) {
    return DocumentFile::ObjectChecksum(uid, cls);
}

int64_t ImplSum(UID uid, HostDataBase::ImplKey key, const uint8_t *data, size_t size) {
    return DocumentFile::DataChecksum(uid, key.first, key.second, data, size);
}

int64_t MetaSum(const std::map<std::string, std::string> &meta) {
    return DocumentFile::MetaChecksum(meta);
}

// One connection, closed however the function ends.
struct Connection {
    sqlite3 *db = nullptr;
    // SQLite can hand out a handle even when opening fails, so it is closed in every case; closing
    // null does nothing. Statements declared after the connection are destroyed before it.
    ~Connection() { sqlite3_close_v2(db); }
    // Without a handle SQLite could not even allocate the connection, so there is nothing to ask
    // for a message.
    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

// A prepared statement, finalized at the end of its scope. When preparing fails, stmt stays null
// and the object tests false; callers check that before they bind or step, and take the reason
// from the connection.
struct Statement {
    sqlite3_stmt *stmt = nullptr;
    Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    explicit operator bool() const { return stmt != nullptr; }
};

bool Exec(Connection &c, const char *sql, std::string &error) {
    char *message = nullptr;
    if (sqlite3_exec(c.db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // The message belongs to SQLite, so it is copied before it is freed. Freeing null is allowed.
    error = message ? message : c.Error();
    sqlite3_free(message);
    return false;
}

bool InsertImpl(Statement &insert, UID uid, HostDataBase::ImplKey key, const std::vector<uint8_t> &bytes) {
    // One statement serves all rows: the reset makes it ready to run again, and every parameter is
    // then bound anew.
    sqlite3_reset(insert.stmt);
    sqlite3_bind_int64(insert.stmt, 1, uid);
    sqlite3_bind_int64(insert.stmt, 2, key.first);
    sqlite3_bind_int64(insert.stmt, 3, key.second);
    // An empty vector may give a null pointer, which SQLite would bind as NULL, and the data
    // column refuses NULL. Any non-null pointer with size 0 stores an empty blob instead.
    sqlite3_bind_blob(insert.stmt, 4, bytes.empty() ? "" : static_cast<const void *>(bytes.data()),
                      static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert.stmt, 5, ImplSum(uid, key, bytes.data(), bytes.size()));
    return sqlite3_step(insert.stmt) == SQLITE_DONE;
}

bool WriteAll(Connection &c, HostDataBase &db, std::string &error) {
    // Without a journal SQLite cannot roll back, which is bearable here because Write throws the
    // whole temporary file away on failure. The tables are created unconditionally, so the file
    // must be new.
    if (!Exec(c,
              "PRAGMA journal_mode=OFF; BEGIN;"
              "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
              "CREATE TABLE objects(uid INTEGER PRIMARY KEY, class INTEGER NOT NULL, checksum INTEGER NOT NULL);"
              "CREATE TABLE impls(uid INTEGER NOT NULL, impl_id INTEGER NOT NULL, iid INTEGER NOT NULL,"
              " data BLOB NOT NULL, checksum INTEGER NOT NULL, PRIMARY KEY (uid, impl_id, iid));",
              error))
        return false;
    Statement meta(c.db, "INSERT INTO meta(key, value) VALUES (?, ?)");
    Statement object(c.db, "INSERT INTO objects(uid, class, checksum) VALUES (?, ?, ?)");
    Statement impl(c.db, "INSERT INTO impls(uid, impl_id, iid, data, checksum) VALUES (?, ?, ?, ?, ?)");
    if (!meta || !object || !impl) {
        error = c.Error();
        return false;
    }
    std::map<std::string, std::string> values = {{"format", kFormat},
                                                 {"version", std::to_string(kVersion)},
                                                 {"root", std::to_string(db.GetRootUID())},
                                                 {"next", std::to_string(db.GetNextUID())},
                                                 {"name", db.GetName()},
                                                 {"release", std::to_string(DocumentFile::kRelease)}};
    // Must come after all other entries are set; an entry added later would make the file fail its
    // own check on reading.
    values["checksum"] = std::to_string(MetaSum(values));
    for (const auto &[key, value] : values) {
        sqlite3_reset(meta.stmt);
        sqlite3_bind_text(meta.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(meta.stmt, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(meta.stmt) != SQLITE_DONE) {
            error = c.Error();
            return false;
        }
    }
    auto addObject = [&](UID uid, ClassID cls) {
        sqlite3_reset(object.stmt);
        sqlite3_bind_int64(object.stmt, 1, uid);
        sqlite3_bind_int64(object.stmt, 2, cls);
        sqlite3_bind_int64(object.stmt, 3, ObjectSum(uid, cls));
        return sqlite3_step(object.stmt) == SQLITE_DONE;
    };
    auto &kept = db.KeptBytes();
    // kInvalidUID both starts the walk and ends it.
    for (UID uid = db.NextUID(kInvalidUID); uid != kInvalidUID; uid = db.NextUID(uid)) {
        HostObject *o = db.GetObject(uid);
        if (!addObject(uid, o->GetClass())) {
            error = c.Error();
            return false;
        }
        // The keys written from the live object. Kept bytes under the same key are skipped below,
        // so the live state wins and the table's primary key is not used twice.
        std::set<HostDataBase::ImplKey> written;
        for (PMIID iid : o->GetInterfaces()) {
            std::vector<uint8_t> bytes;
            // An interface that yields no bytes gets no row and is not marked as written, so kept
            // bytes under its key may still go out.
            if (!SaveObjectBytes(*o, iid, bytes))
                continue;
            const HostDataBase::ImplKey key(o->GetImplementation(iid), iid);
            written.insert(key);
            if (!InsertImpl(impl, uid, key, bytes)) {
                error = c.Error();
                return false;
            }
        }
        // What this host could not read of the object goes back as it came.
        if (auto k = kept.find(uid); k != kept.end()) {
            for (const auto &[id, bytes] : k->second.impls) {
                if (!written.count(id) && !InsertImpl(impl, uid, id, bytes)) {
                    error = c.Error();
                    return false;
                }
            }
        }
    }
    // Objects that could not be made at all are not found by the walk above and get their rows
    // here, under the class they were read with. A UID that is valid in the database already has
    // its row and is passed over.
    for (const auto &[uid, k] : kept) {
        if (!k.wholeObject || db.IsValidUID(uid))
            continue;
        if (!addObject(uid, k.cls)) {
            error = c.Error();
            return false;
        }
        for (const auto &[id, bytes] : k.impls) {
            if (!InsertImpl(impl, uid, id, bytes)) {
                error = c.Error();
                return false;
            }
        }
    }
    return Exec(c, "COMMIT;", error);
}

} // namespace

// Answers true when the target is a complete new file; on failure the target has not been touched
// and error says why. The temporary file lies in the same folder, so the rename stays within one
// file system.
bool DocumentFile::Write(HostDataBase &db, const std::string &path, std::string &error) {
    namespace fs = std::filesystem;
    const std::string temp = path + ".saving";
    std::error_code ec;
    // A leftover of an interrupted save would make the creation of the tables fail. That there is
    // usually none to remove is no error, so ec is not looked at.
    fs::remove(temp, ec);
    bool ok = false;
    {
        // The connection lives in a block of its own so that the file is closed before it is
        // renamed or removed.
        Connection c;
        if (sqlite3_open_v2(temp.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            error = "The document cannot be written to " + path + ": " + c.Error();
        else if (!WriteAll(c, db, error))
            error = "The document cannot be written to " + path + ": " + error;
        else
            ok = true;
    }
    if (ok) {
        fs::rename(temp, path, ec);
        if (ec) {
            error = "The document cannot be written to " + path + ": " + ec.message();
            ok = false;
        }
    }
    if (!ok)
        fs::remove(temp, ec);
    return ok;
}

namespace {

// What one file says about itself before any of it is read.
std::string CheckPlace(const std::string &path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // Tested before ec, because a missing file can set ec as well and would then get the vaguer
    // message.
    if (status.type() == fs::file_type::not_found)
        return "The file " + path + " does not exist.";
    if (ec)
        return "The file " + path + " cannot be read: " + ec.message() + ".";
    if (status.type() == fs::file_type::directory)
        return path + " is a folder, not a document.";
    if (status.type() != fs::file_type::regular)
        return path + " is not a plain file, so not a document.";
    const uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return "The file " + path + " cannot be read: " + ec.message() + ".";
    if (size == 0)
        return "The file " + path + " is empty: it holds no document.";
    // A journal beside the file holds changes another program has not yet put into it; reading
    // past them would show an older state, and taking them in would change the file.
    for (const char *suffix : {"-wal", "-journal"}) {
        const std::string beside = path + suffix;
        // An empty journal holds no changes and is let pass. The check is needed because a file
        // opened through ReadOnlyUri is read without regard to its journals.
        if (fs::is_regular_file(beside, ec) && fs::file_size(beside, ec) > 0 && !ec)
            return "The file " + path + " has changes of another program in " + beside +
                   " that are not in the file yet; close that program first.";
    }
    return {};
}

// A file URI that opens the file as it stands: no locks, no journal or WAL files made beside it, and
// nothing written back.
std::string ReadOnlyUri(const std::string &path) {
    static const char *hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char ch : path) {
        // Other bytes become a percent sign and two hex digits, since a "?" or "#" in a name would
        // end the path within the URI: "a b?" becomes "a%20b%3F". Characters outside ASCII are
        // escaped byte by byte.
        if (std::isalnum(ch) || ch == '/' || ch == '.' || ch == '-' || ch == '_' || ch == '~') {
            uri += static_cast<char>(ch);
        } else {
            uri += '%';
            uri += hex[ch >> 4];
            uri += hex[ch & 15];
        }
    }
    return uri + "?immutable=1";
}

// Takes one to ten digits without sign or spaces, and leaves uid alone when it answers false. Ten
// digits always fit the wide type, so stoull cannot throw; the range test then refuses what a UID
// cannot hold, such as 4294967296 for one of 32 bits.
bool ToUID(const std::string &text, UID &uid) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long long v = std::stoull(text);
    if (v > std::numeric_limits<UID>::max())
        return false;
    uid = static_cast<UID>(v);
    return true;
}

// Checks in stages: the place, the description, the objects, then their data. Every refusal sets
// error and returns null, and the database is built only after all rows have passed. Exceptions
// are left to Read.
std::unique_ptr<HostDataBase> ReadFile(const std::string &path, std::string &error) {
    const std::string damaged = "The file " + path + " is damaged or not a document: ";
    const std::string foreign = "The file " + path + " is not a document of this host.";
    if (std::string why = CheckPlace(path); !why.empty()) {
        error = why;
        return nullptr;
    }
    Connection c;
    // Opening can succeed for a file that is no database, because SQLite looks at its content only
    // with the first statement; the query of meta then fails.
    if (sqlite3_open_v2(ReadOnlyUri(path).c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        error = damaged + c.Error();
        return nullptr;
    }
    std::map<std::string, std::string> meta;
    {
        Statement q(c.db, "SELECT key, value FROM meta");
        if (!q) {
            // A database, but not one with this host's tables.
            error = sqlite3_errcode(c.db) == SQLITE_ERROR ? foreign : damaged + c.Error();
            return nullptr;
        }
        int rc;
        while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
            const auto *k = sqlite3_column_text(q.stmt, 0);
            const auto *v = sqlite3_column_text(q.stmt, 1);
            meta[k ? reinterpret_cast<const char *>(k) : ""] = v ? reinterpret_cast<const char *>(v) : "";
        }
        if (rc != SQLITE_DONE) {
            error = damaged + c.Error();
            return nullptr;
        }
    }
    // The reference stays valid although later lookups with [] may add entries, because a std::map
    // does not move its elements.
    const std::string &versionText = meta["version"];
    if (meta["format"] != kFormat || versionText.empty() || versionText.size() > 9 ||
        versionText.find_first_not_of("0123456789") != std::string::npos) {
        error = foreign;
        return nullptr;
    }
    // At most nine digits get this far, so the number fits an int and stoi cannot throw.
    const int version = std::stoi(versionText);
    if (version != kVersion && version != kUncheckedVersion) {
        error = "The file " + path + " is a document of format version " + versionText +
                (version > kVersion ? ", newer than this host can read." : ", which this host cannot read.");
        return nullptr;
    }
    const bool checked = version == kVersion;
    if (!checked) {
        // A file of the first version has no checksums; one that has them was damaged into it.
        Statement sums(c.db, "SELECT checksum FROM impls");
        // The statement can be prepared only when the table has a checksum column. Without this
        // test, a version entry changed from 2 to 1 would switch off every checksum comparison.
        if (sums || meta.count("checksum")) {
            error = damaged + "its version does not fit its tables";
            return nullptr;
        }
    } else if (meta["checksum"] != std::to_string(MetaSum(meta))) {
        error = damaged + "its description does not match its checksum";
        return nullptr;
    }
    UID root = kInvalidUID, next = kInvalidUID;
    // These lookups add an empty entry for a missing key, which would change the sum, so they come
    // after the checksum is compared. The empty text is then refused by ToUID.
    if (!ToUID(meta["root"], root) || !ToUID(meta["next"], next)) {
        error = damaged + "its root is unreadable";
        return nullptr;
    }
    std::map<UID, ClassID> objects;
    {
        Statement q(c.db, checked ? "SELECT uid, class, checksum FROM objects ORDER BY uid"
                                  : "SELECT uid, class FROM objects ORDER BY uid");
        // A failed prepare skips the loop and is reported by the test for SQLITE_DONE below,
        // together with a read that breaks off halfway.
        int rc = q ? SQLITE_ROW : SQLITE_ERROR;
        while (q && (rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
            const int64_t uid = sqlite3_column_int64(q.stmt, 0);
            const int64_t cls = sqlite3_column_int64(q.stmt, 1);
            // The values are compared as 64-bit integers before they are narrowed, so an oversized
            // one cannot wrap into a valid UID. With next at 8, the UIDs 1 to 7 are accepted.
            if (uid <= 0 || uid >= next || cls < 0 || cls > std::numeric_limits<ClassID>::max()) {
                error = damaged + "it holds an object outside its UIDs";
                return nullptr;
            }
            if (checked &&
                sqlite3_column_int64(q.stmt, 2) != ObjectSum(static_cast<UID>(uid), static_cast<ClassID>(cls))) {
                error = damaged + "the object of UID " + std::to_string(uid) + " does not match its checksum";
                return nullptr;
            }
            objects[static_cast<UID>(uid)] = static_cast<ClassID>(cls);
        }
        if (rc != SQLITE_DONE) {
            error = damaged + c.Error();
            return nullptr;
        }
    }
    if (!objects.count(root) || root != 1) {
        error = damaged + "its objects do not fit its root";
        return nullptr;
    }
    HostRuntime &rt = HostRuntime::Get();
    // Other objects of an unknown class can be kept as bytes, but without a root there is no
    // database to keep them in, so the file is refused.
    if (!rt.Classes().Contains(objects[root])) {
        error = "The file " + path + " is a document whose root class this host does not know.";
        return nullptr;
    }
    // Every stored byte is checked before any of them is read into an object.
    struct Row {
        UID uid;
        HostDataBase::ImplKey key;
        std::vector<uint8_t> bytes;
    };
    std::vector<Row> rows;
    {
        Statement q(c.db, checked ? "SELECT uid, impl_id, iid, data, checksum FROM impls ORDER BY uid, impl_id, iid"
                                  : "SELECT uid, impl_id, iid, data FROM impls ORDER BY uid, impl_id, iid");
        int rc = q ? SQLITE_ROW : SQLITE_ERROR;
        while (q && (rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
            const int64_t uid = sqlite3_column_int64(q.stmt, 0);
            const int64_t id = sqlite3_column_int64(q.stmt, 1);
            const int64_t iid = sqlite3_column_int64(q.stmt, 2);
            // The pointer is null for an empty blob and is good only until the next step, which is
            // why the bytes are copied into the row.
            const auto *data = static_cast<const uint8_t *>(sqlite3_column_blob(q.stmt, 3));
            const auto size = static_cast<size_t>(sqlite3_column_bytes(q.stmt, 3));
            if (uid <= 0 || uid > std::numeric_limits<UID>::max() || !objects.count(static_cast<UID>(uid))) {
                error = damaged + "data of UID " + std::to_string(uid) + ", which it does not hold";
                return nullptr;
            }
            if (id < 0 || id > std::numeric_limits<ImplementationID>::max() || iid < 0 ||
                iid > std::numeric_limits<PMIID>::max()) {
                error = damaged + "the data of UID " + std::to_string(uid) + " names no interface";
                return nullptr;
            }
            const HostDataBase::ImplKey key(static_cast<ImplementationID>(id), static_cast<PMIID>(iid));
            if (checked && sqlite3_column_int64(q.stmt, 4) != ImplSum(static_cast<UID>(uid), key, data, size)) {
                error = damaged + "the data of UID " + std::to_string(uid) + " does not match its checksum";
                return nullptr;
            }
            rows.push_back({static_cast<UID>(uid), key, std::vector<uint8_t>(data, data + size)});
        }
        if (rc != SQLITE_DONE) {
            error = damaged + c.Error();
            return nullptr;
        }
    }
    // The database makes its own root object from this class, so the loop over the objects leaves
    // the root out.
    auto db = std::make_unique<HostDataBase>(meta["name"], objects[root]);
    if (db->GetRootUID() != root) {
        error = damaged + "its root cannot be made";
        return nullptr;
    }
    auto &kept = db->KeptBytes();
    for (const auto &[uid, cls] : objects) {
        if (uid == root)
            continue;
        // An object that cannot be restored is noted with its class and marked as whole, so that
        // WriteAll writes its row in objects again and not just its data.
        if (!db->RestoreUID(uid, cls, false)) {
            kept[uid].cls = cls;
            kept[uid].wholeObject = true;
        }
    }
    for (Row &row : rows) {
        HostObject *o = db->GetObject(row.uid);
        // The bytes are kept when the object could not be restored, or when its interface is
        // missing or has another implementation than the one that wrote them. Handing them to a
        // different implementation would misread them.
        if (!o || o->GetImplementation(row.key.second) != row.key.first) {
            kept[row.uid].cls = objects[row.uid];
            kept[row.uid].impls[row.key] = std::move(row.bytes);
            continue;
        }
        // The implementation is the right one here, so data it cannot load counts as damage and
        // refuses the whole file. The half-filled database goes with its unique_ptr.
        if (!LoadObjectBytes(*o, row.key.second, row.bytes)) {
            char iid[16];
            std::snprintf(iid, sizeof iid, "0x%X", static_cast<unsigned>(row.key.second));
            error = damaged + "the data of UID " + std::to_string(row.uid) + " (interface " + iid +
                    ") runs short of what it declares";
            return nullptr;
        }
    }
    // Set after all objects are restored, so that numbering goes on from the saved value.
    db->SetNextUID(next);
    return db;
}

} // namespace

std::unique_ptr<HostDataBase> DocumentFile::Read(const std::string &path, std::string &error) {
    // A library's exception (memory above all) refuses this file and leaves the host running.
    try {
        return ReadFile(path, error);
    } catch (const std::bad_alloc &) {
        error = "The file " + path + " cannot be read: there is not enough memory.";
    } catch (const std::exception &e) {
        error = "The file " + path + " cannot be read: " + e.what();
    }
    return nullptr;
}

} // namespace hostsim

namespace hostsim {

// Answers -1 when the file cannot be read as a document of this host, 0 when it is one without a
// usable release, and otherwise the release. It reads two entries and compares no checksum, so an
// answer does not mean that Read will accept the file.
int DocumentFile::SavedRelease(const std::string &path) {
    if (!CheckPlace(path).empty())
        return -1;
    Connection c;
    if (sqlite3_open_v2(ReadOnlyUri(path).c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
        return -1;
    Statement q(c.db, "SELECT key, value FROM meta WHERE key IN ('format', 'release')");
    if (!q)
        return -1;
    std::string format, release;
    while (sqlite3_step(q.stmt) == SQLITE_ROW) {
        const auto *k = reinterpret_cast<const char *>(sqlite3_column_text(q.stmt, 0));
        // The query yields only two keys, so a row that is not the format is the release.
        const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(q.stmt, 1));
        (k && std::string(k) == "format" ? format : release) = v ? v : "";
    }
    if (format != kFormat)
        return -1;
    // Four digits at most keep stoi within range; "12a" and "12345" both answer 0.
    if (release.empty() || release.size() > 4 || release.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoi(release);
}

// Rewrites the meta table of an existing file with another release; objects and their data stay as
// they are. SavedRelease serves as the test that the file is a document of this host.
bool DocumentFile::SetSavedRelease(const std::string &path, int release, std::string &error) {
    if (SavedRelease(path) < 0) {
        error = "The file " + path + " is no document of this host.";
        return false;
    }
    Connection c;
    if (sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = c.Error();
        return false;
    }
    std::map<std::string, std::string> meta;
    {
        Statement q(c.db, "SELECT key, value FROM meta");
        if (!q) {
            error = c.Error();
            return false;
        }
        while (sqlite3_step(q.stmt) == SQLITE_ROW) {
            const auto *k = reinterpret_cast<const char *>(sqlite3_column_text(q.stmt, 0));
            const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(q.stmt, 1));
            meta[k ? k : ""] = v ? v : "";
        }
    }
    meta["release"] = std::to_string(release);
    // Only a file that had a checksum gets a new one. Adding one to a version 1 file would make
    // ReadFile refuse it, and leaving the old one in a version 2 file would do the same.
    const bool sealed = meta.count("checksum") != 0;
    if (sealed)
        meta["checksum"] = std::to_string(MetaSum(meta));
    // Works on the document itself and not on a temporary copy, so the journal keeps SQLite's
    // default, unlike in WriteAll, and the emptied table can be rolled back.
    if (!Exec(c, "BEGIN; DELETE FROM meta;", error))
        return false;
    // Returning before the commit closes the connection, which rolls the transaction back.
    Statement insert(c.db, "INSERT INTO meta(key, value) VALUES (?, ?)");
    if (!insert) {
        error = c.Error();
        return false;
    }
    for (const auto &[key, value] : meta) {
        sqlite3_reset(insert.stmt);
        sqlite3_bind_text(insert.stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert.stmt, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert.stmt) != SQLITE_DONE) {
            error = c.Error();
            return false;
        }
    }
    return Exec(c, "COMMIT;", error);
}

} // namespace hostsim
