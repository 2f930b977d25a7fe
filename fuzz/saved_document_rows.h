// The rows of a saved document as fuzz input, so that damage can reach the objects' own readers
// behind the checksums: each row is a kind byte, then for an object (even kind) its UID and class,
// for stored data (odd kind) its UID, implementation, interface, a 16-bit length and the bytes;
// numbers are 32-bit big-endian. A file is written from them with correct checksums.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/hostsim/io/DocumentFile.h"

namespace fuzzsupport {

// Holds a document as plain rows on their way between the byte form and a SQLite file. DecodeRows
// builds it from fuzz input and WriteRows turns it into a file; EncodeRows goes the other way, so
// a seed tool can write a real document's rows as bytes that DecodeRows reads back. Nothing here
// checks that a data row's UID has an object row: stray and repeated rows are passed on as they
// come.
struct DocumentRows {
    struct Object {
        uint32_t uid, cls;
    };
    struct Data {
        uint32_t uid, impl, iid;
        std::vector<uint8_t> bytes;
    };
    std::vector<Object> objects;
    std::vector<Data> data;
};

inline DocumentRows DecodeRows(Input &in) {
    DocumentRows rows;
    while (in.Size() > 0) {
        if (in.Byte() % 2 == 0) {
            // The UID goes into a local first, as the class word follows it in the input.
            const uint32_t uid = in.Word();
            rows.objects.push_back({uid, in.Word()});
            continue;
        }
        DocumentRows::Data d;
        d.uid = in.Word();
        d.impl = in.Word();
        d.iid = in.Word();
        // Two statements keep the high byte first; two Byte() calls in one expression could run in
        // either order. Bytes 01 02 give 0x0102 = 258.
        size_t length = static_cast<size_t>(in.Byte()) << 8;
        length |= in.Byte();
        // The length may claim more than the input holds: 65535 with 3 bytes left gives a row of 3
        // bytes and ends the decoding.
        for (size_t i = 0; i < length && in.Size() > 0; ++i)
            d.bytes.push_back(in.Byte());
        rows.data.push_back(std::move(d));
    }
    return rows;
}

inline void EncodeRows(const DocumentRows &rows, std::vector<uint8_t> &out) {
    auto word = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(v >> shift));
    };
    // Objects go first, then data, so the order within each kind survives a round trip but a mix
    // of the two kinds does not.
    for (const auto &o : rows.objects) {
        out.push_back(0);
        word(o.uid);
        word(o.cls);
    }
    for (const auto &d : rows.data) {
        out.push_back(1);
        word(d.uid);
        word(d.impl);
        word(d.iid);
        // The length field has 16 bits, so longer data is cut to match it: 70000 bytes become
        // 65535. Unclamped, 65536 would be written as length 0 and its bytes decoded as further
        // rows.
        const size_t n = d.bytes.size() > 0xFFFF ? 0xFFFF : d.bytes.size();
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.push_back(static_cast<uint8_t>(n));
        out.insert(out.end(), d.bytes.begin(), d.bytes.begin() + static_cast<std::ptrdiff_t>(n));
    }
}

// A file of the current version holding exactly these rows (duplicates left out), root 1.
inline bool WriteRows(const DocumentRows &rows, const std::string &path) {
    // A file left from an earlier input would already have the tables, and CREATE TABLE would
    // fail.
    std::remove(path.c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        return false;
    }
    // Ends one above the highest object UID, and at least 2 because the root is 1: UIDs 5 and 3
    // give 6. 0xFFFFFFFF is passed over, since adding 1 would wrap to 0.
    uint32_t next = 2;
    for (const auto &o : rows.objects)
        next = o.uid >= next && o.uid < 0xFFFFFFFFu ? o.uid + 1 : next;
    std::map<std::string, std::string> meta = {{"format", "vesk-hostsim-document"},
                                               {"version", "2"},
                                               {"root", "1"},
                                               {"next", std::to_string(next)},
                                               {"name", "Fuzzed"}};
    // The right side is evaluated first, so the checksum covers the map before it has a "checksum"
    // entry.
    meta["checksum"] = std::to_string(hostsim::DocumentFile::MetaChecksum(meta));
    // With the journal off no -journal file appears beside the document. BEGIN puts the inserts
    // below into one transaction, which the COMMIT at the end closes.
    bool ok = sqlite3_exec(db,
                           "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
                           "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                           "CREATE TABLE objects(uid INTEGER PRIMARY KEY, class INTEGER NOT NULL,"
                           " checksum INTEGER NOT NULL);"
                           "CREATE TABLE impls(uid INTEGER NOT NULL, impl_id INTEGER NOT NULL, iid INTEGER NOT NULL,"
                           " data BLOB NOT NULL, checksum INTEGER NOT NULL, PRIMARY KEY (uid, impl_id, iid));",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt *m = nullptr, *o = nullptr, *d = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO meta VALUES (?, ?)", -1, &m, nullptr);
    // On a repeated key the first row stays and the step still reports SQLITE_DONE, so duplicates
    // do not make the write fail. For impls the key is UID, implementation and interface together;
    // differing bytes do not make a row distinct.
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO objects VALUES (?, ?, ?)", -1, &o, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO impls VALUES (?, ?, ?, ?, ?)", -1, &d, nullptr);
    ok = ok && m && o && d;
    for (const auto &[key, value] : meta) {
        if (!ok)
            break;
        // A statement that has been stepped must be reset before it takes new bindings.
        sqlite3_reset(m);
        sqlite3_bind_text(m, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(m, 2, value.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(m) == SQLITE_DONE;
    }
    for (const auto &row : rows.objects) {
        if (!ok)
            break;
        sqlite3_reset(o);
        // The 64-bit binding keeps UIDs above 0x7FFFFFFF positive.
        sqlite3_bind_int64(o, 1, row.uid);
        sqlite3_bind_int64(o, 2, row.cls);
        sqlite3_bind_int64(o, 3, hostsim::DocumentFile::ObjectChecksum(row.uid, row.cls));
        ok = sqlite3_step(o) == SQLITE_DONE;
    }
    for (const auto &row : rows.data) {
        if (!ok)
            break;
        sqlite3_reset(d);
        sqlite3_bind_int64(d, 1, row.uid);
        sqlite3_bind_int64(d, 2, row.impl);
        sqlite3_bind_int64(d, 3, row.iid);
        // An empty vector may give a null pointer, which SQLite binds as NULL; NOT NULL with OR
        // IGNORE would then silently drop the row. A non-null pointer with length 0 stores an
        // empty blob.
        sqlite3_bind_blob(d, 4, row.bytes.empty() ? "" : static_cast<const void *>(row.bytes.data()),
                          static_cast<int>(row.bytes.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(
            d, 5, hostsim::DocumentFile::DataChecksum(row.uid, row.impl, row.iid, row.bytes.data(), row.bytes.size()));
        ok = sqlite3_step(d) == SQLITE_DONE;
    }
    // Finalized on failure as well, where null statements are harmless; sqlite3_close refuses a
    // connection that still has open statements.
    sqlite3_finalize(m);
    sqlite3_finalize(o);
    sqlite3_finalize(d);
    ok = ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace fuzzsupport
