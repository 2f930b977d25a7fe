#include "platform/hostsim/io/DocumentFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/runtime/ObjectBytes.h"

namespace hostsim {

namespace {

constexpr const char *kFormat = "vesk-hostsim-document";
constexpr const char *kVersion = "1";

// One connection, closed however the function ends.
struct Connection {
    sqlite3 *db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
    std::string Error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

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
    error = message ? message : c.Error();
    sqlite3_free(message);
    return false;
}

bool InsertImpl(Connection &c, Statement &insert, UID uid, HostDataBase::ImplKey key,
                const std::vector<uint8_t> &bytes) {
    sqlite3_reset(insert.stmt);
    sqlite3_bind_int64(insert.stmt, 1, uid);
    sqlite3_bind_int64(insert.stmt, 2, key.first);
    sqlite3_bind_int64(insert.stmt, 3, key.second);
    sqlite3_bind_blob(insert.stmt, 4, bytes.empty() ? "" : static_cast<const void *>(bytes.data()),
                      static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    (void)c;
    return sqlite3_step(insert.stmt) == SQLITE_DONE;
}

bool WriteAll(Connection &c, HostDataBase &db, std::string &error) {
    if (!Exec(c,
              "PRAGMA journal_mode=OFF; BEGIN;"
              "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
              "CREATE TABLE objects(uid INTEGER PRIMARY KEY, class INTEGER NOT NULL);"
              "CREATE TABLE impls(uid INTEGER NOT NULL, impl_id INTEGER NOT NULL, iid INTEGER NOT NULL,"
              " data BLOB NOT NULL, PRIMARY KEY (uid, impl_id, iid));",
              error))
        return false;
    Statement meta(c.db, "INSERT INTO meta(key, value) VALUES (?, ?)");
    Statement object(c.db, "INSERT INTO objects(uid, class) VALUES (?, ?)");
    Statement impl(c.db, "INSERT INTO impls(uid, impl_id, iid, data) VALUES (?, ?, ?, ?)");
    if (!meta || !object || !impl) {
        error = c.Error();
        return false;
    }
    const std::pair<std::string, std::string> values[] = {{"format", kFormat},
                                                          {"version", kVersion},
                                                          {"root", std::to_string(db.GetRootUID())},
                                                          {"next", std::to_string(db.GetNextUID())},
                                                          {"name", db.GetName()}};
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
        return sqlite3_step(object.stmt) == SQLITE_DONE;
    };
    auto &kept = db.KeptBytes();
    for (UID uid = db.NextUID(kInvalidUID); uid != kInvalidUID; uid = db.NextUID(uid)) {
        HostObject *o = db.GetObject(uid);
        if (!addObject(uid, o->GetClass())) {
            error = c.Error();
            return false;
        }
        std::set<HostDataBase::ImplKey> written;
        for (PMIID iid : o->GetInterfaces()) {
            std::vector<uint8_t> bytes;
            if (!SaveObjectBytes(*o, iid, bytes))
                continue;
            const HostDataBase::ImplKey key(o->GetImplementation(iid), iid);
            written.insert(key);
            if (!InsertImpl(c, impl, uid, key, bytes)) {
                error = c.Error();
                return false;
            }
        }
        // What this host could not read of the object goes back as it came.
        if (auto k = kept.find(uid); k != kept.end()) {
            for (const auto &[id, bytes] : k->second.impls) {
                if (!written.count(id) && !InsertImpl(c, impl, uid, id, bytes)) {
                    error = c.Error();
                    return false;
                }
            }
        }
    }
    for (const auto &[uid, k] : kept) {
        if (!k.wholeObject || db.IsValidUID(uid))
            continue;
        if (!addObject(uid, k.cls)) {
            error = c.Error();
            return false;
        }
        for (const auto &[id, bytes] : k.impls) {
            if (!InsertImpl(c, impl, uid, id, bytes)) {
                error = c.Error();
                return false;
            }
        }
    }
    return Exec(c, "COMMIT;", error);
}

} // namespace

bool DocumentFile::Write(HostDataBase &db, const std::string &path, std::string &error) {
    namespace fs = std::filesystem;
    const std::string temp = path + ".saving";
    std::error_code ec;
    fs::remove(temp, ec);
    bool ok = false;
    {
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

std::unique_ptr<HostDataBase> DocumentFile::Read(const std::string &path, std::string &error) {
    const std::string damaged = "The file " + path + " is damaged or not a document: ";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "The file " + path + " does not exist.";
        return nullptr;
    }
    Connection c;
    if (sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = damaged + c.Error();
        return nullptr;
    }
    std::map<std::string, std::string> meta;
    {
        Statement q(c.db, "SELECT key, value FROM meta");
        if (!q) {
            error = damaged + c.Error();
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
    if (meta["format"] != kFormat) {
        error = "The file " + path + " is not a document of this host.";
        return nullptr;
    }
    if (meta["version"] != kVersion) {
        error = "The file " + path + " is a document of format version " + meta["version"] +
                ", which this host cannot read.";
        return nullptr;
    }
    UID root = kInvalidUID, next = kInvalidUID;
    try {
        root = static_cast<UID>(std::stoul(meta["root"]));
        next = static_cast<UID>(std::stoul(meta["next"]));
    } catch (...) {
        error = damaged + "its root is unreadable";
        return nullptr;
    }
    std::map<UID, ClassID> objects;
    {
        Statement q(c.db, "SELECT uid, class FROM objects ORDER BY uid");
        int rc = q ? SQLITE_ROW : SQLITE_ERROR;
        while (q && (rc = sqlite3_step(q.stmt)) == SQLITE_ROW)
            objects[static_cast<UID>(sqlite3_column_int64(q.stmt, 0))] =
                static_cast<ClassID>(sqlite3_column_int64(q.stmt, 1));
        if (rc != SQLITE_DONE) {
            error = damaged + c.Error();
            return nullptr;
        }
    }
    if (!objects.count(root) || root != 1 || (!objects.empty() && objects.rbegin()->first >= next)) {
        error = damaged + "its objects do not fit its root";
        return nullptr;
    }
    HostRuntime &rt = HostRuntime::Get();
    if (!rt.Classes().Contains(objects[root])) {
        error = "The file " + path + " is a document whose root class this host does not know.";
        return nullptr;
    }
    auto db = std::make_unique<HostDataBase>(meta["name"], objects[root]);
    if (db->GetRootUID() != root) {
        error = damaged + "its root cannot be made";
        return nullptr;
    }
    auto &kept = db->KeptBytes();
    for (const auto &[uid, cls] : objects) {
        if (uid == root)
            continue;
        if (!db->RestoreUID(uid, cls, false)) {
            kept[uid].cls = cls;
            kept[uid].wholeObject = true;
        }
    }
    Statement q(c.db, "SELECT uid, impl_id, iid, data FROM impls ORDER BY uid, impl_id, iid");
    int rc = q ? SQLITE_ROW : SQLITE_ERROR;
    while (q && (rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
        const UID uid = static_cast<UID>(sqlite3_column_int64(q.stmt, 0));
        const ImplementationID id = static_cast<ImplementationID>(sqlite3_column_int64(q.stmt, 1));
        const PMIID iid = static_cast<PMIID>(sqlite3_column_int64(q.stmt, 2));
        const auto *data = static_cast<const uint8_t *>(sqlite3_column_blob(q.stmt, 3));
        std::vector<uint8_t> bytes(data, data + sqlite3_column_bytes(q.stmt, 3));
        if (!objects.count(uid)) {
            error = damaged + "data of UID " + std::to_string(uid) + ", which it does not hold";
            return nullptr;
        }
        HostObject *o = db->GetObject(uid);
        if (!o || o->GetImplementation(iid) != id) {
            kept[uid].cls = objects[uid];
            kept[uid].impls[{id, iid}] = std::move(bytes);
            continue;
        }
        if (!LoadObjectBytes(*o, iid, bytes)) {
            error = damaged + "the data of UID " + std::to_string(uid) + " runs short";
            return nullptr;
        }
    }
    if (rc != SQLITE_DONE) {
        error = damaged + c.Error();
        return nullptr;
    }
    db->SetNextUID(next);
    return db;
}

} // namespace hostsim
