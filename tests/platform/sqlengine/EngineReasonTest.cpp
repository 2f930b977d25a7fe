// A database that is there but cannot be written (a folder the client may not write to, a full
// disk) is refused at the logon with the engine's own reason, as a real client gives its own; the
// answer for a connect identifier that names no database stays for that alone.
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Session.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace engine_reason_test {

using namespace psql;
namespace fs = std::filesystem;

// The engine's file layer with a fault of the disk under it: every write, and every mapping of
// the index beside a write-ahead log (which the first read of a session makes), fails with the
// code the disk would give.
struct FaultyDisk {
    static int &Fault() {
        static int fault = SQLITE_OK;
        return fault;
    }
    static sqlite3_vfs *&Real() {
        static sqlite3_vfs *real = nullptr;
        return real;
    }
    struct File {
        sqlite3_file base;
        sqlite3_file *real;
    };
    static sqlite3_file *R(sqlite3_file *f) { return reinterpret_cast<File *>(f)->real; }

    static int Close(sqlite3_file *f) { return R(f)->pMethods->xClose(R(f)); }
    static int Read(sqlite3_file *f, void *b, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), b, n, o); }
    static int Write(sqlite3_file *f, const void *b, int n, sqlite3_int64 o) {
        return Fault() != SQLITE_OK ? Fault() : R(f)->pMethods->xWrite(R(f), b, n, o);
    }
    static int Truncate(sqlite3_file *f, sqlite3_int64 size) { return R(f)->pMethods->xTruncate(R(f), size); }
    static int Sync(sqlite3_file *f, int flags) { return R(f)->pMethods->xSync(R(f), flags); }
    static int FileSize(sqlite3_file *f, sqlite3_int64 *size) { return R(f)->pMethods->xFileSize(R(f), size); }
    static int Lock(sqlite3_file *f, int level) { return R(f)->pMethods->xLock(R(f), level); }
    static int Unlock(sqlite3_file *f, int level) { return R(f)->pMethods->xUnlock(R(f), level); }
    static int Reserved(sqlite3_file *f, int *out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); }
    static int Control(sqlite3_file *f, int op, void *arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); }
    static int Sector(sqlite3_file *f) { return R(f)->pMethods->xSectorSize(R(f)); }
    static int Device(sqlite3_file *f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
    static int ShmMap(sqlite3_file *f, int page, int size, int extend, void volatile **out) {
        return Fault() != SQLITE_OK ? Fault() : R(f)->pMethods->xShmMap(R(f), page, size, extend, out);
    }
    static int ShmLock(sqlite3_file *f, int offset, int n, int flags) {
        return R(f)->pMethods->xShmLock(R(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file *f) { R(f)->pMethods->xShmBarrier(R(f)); }
    static int ShmUnmap(sqlite3_file *f, int remove) { return R(f)->pMethods->xShmUnmap(R(f), remove); }
    static int Fetch(sqlite3_file *f, sqlite3_int64 offset, int n, void **out) {
        return R(f)->pMethods->xFetch(R(f), offset, n, out);
    }
    static int Unfetch(sqlite3_file *f, sqlite3_int64 offset, void *p) {
        return R(f)->pMethods->xUnfetch(R(f), offset, p);
    }

    static int Open(sqlite3_vfs *, const char *name, sqlite3_file *f, int flags, int *outFlags) {
        static const sqlite3_io_methods methods = {
            3,        &Close,  &Read,   &Write,  &Truncate, &Sync,       &FileSize, &Lock,  &Unlock, &Reserved,
            &Control, &Sector, &Device, &ShmMap, &ShmLock,  &ShmBarrier, &ShmUnmap, &Fetch, &Unfetch};
        File *file = reinterpret_cast<File *>(f);
        file->base.pMethods = nullptr;
        file->real = reinterpret_cast<sqlite3_file *>(file + 1);
        const int rc = Real()->xOpen(Real(), name, file->real, flags, outFlags);
        if (file->real->pMethods)
            file->base.pMethods = &methods;
        return rc;
    }
};

class EngineReasonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_temp.Ok());
        ResetOptions();
        ClearInjectedFailures();
        ASSERT_TRUE(SetOption("hash_iterations", "1"));
        m_file = m_temp.Local("demo.db");
        ASSERT_FALSE(CreateDatabase(m_file, "system", "manager", Dialect::Oracle).Failed());
        // Closed by its last session: the log and its index are gone, the next session makes them.
        ASSERT_FALSE(fs::exists(m_file + "-shm"));
        FaultyDisk::Real() = sqlite3_vfs_find(nullptr);
        m_vfs = *FaultyDisk::Real();
        m_vfs.szOsFile = static_cast<int>(sizeof(FaultyDisk::File)) + FaultyDisk::Real()->szOsFile;
        m_vfs.zName = "vesk-faulty-disk";
        m_vfs.pNext = nullptr;
        m_vfs.xOpen = &FaultyDisk::Open;
        ASSERT_EQ(sqlite3_vfs_register(&m_vfs, 1), SQLITE_OK);
    }
    void TearDown() override {
        FaultyDisk::Fault() = SQLITE_OK;
        sqlite3_vfs_unregister(&m_vfs);
        ResetOptions();
    }

    testsupport::TempFolder m_temp{"vesk-engine-reason"};
    std::string m_file;
    sqlite3_vfs m_vfs{};
};

TEST_F(EngineReasonTest, AnUnwritableOrFullDatabaseGivesTheEnginesReason) {
    const struct {
        const char *what;
        int fault;
        const char *reason;
    } cases[] = {
        {"a folder the client may not write to", SQLITE_READONLY_DIRECTORY, "attempt to write a readonly database"},
        {"a full disk", SQLITE_FULL, "database or disk is full"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const Dialect dialect : {Dialect::Oracle, Dialect::Sybase}) {
            FaultyDisk::Fault() = c.fault;
            Error e;
            auto s = Session::Open(m_file, "SYSTEM", "manager", dialect, e);
            EXPECT_EQ(s, nullptr);
            EXPECT_NE(e.kind, ErrorKind::NoSuchDatabase);
            EXPECT_NE(e.native, NativeCode(dialect, ErrorKind::NoSuchDatabase));
            EXPECT_NE(e.message.find(c.reason), std::string::npos) << e.message;
            // The disk mended, the same database serves again.
            FaultyDisk::Fault() = SQLITE_OK;
            auto again = Session::Open(m_file, "SYSTEM", "manager", dialect, e);
            EXPECT_NE(again, nullptr) << e.message;
        }
    }
    // A name that leads to no database is still that.
    Error e;
    EXPECT_EQ(Session::Open(m_temp.Local("missing.db"), "system", "manager", Dialect::Oracle, e), nullptr);
    EXPECT_EQ(e.native, 12154);
}

} // namespace engine_reason_test
