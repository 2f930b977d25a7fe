/*
 * Saves documents of the host to files, reopens them, and checks both what comes back and how
 * unfit files are refused. A typical test builds a document through HostDriver, saves and closes
 * it, alters the file with raw SQLite and opens it again, comparing Dump texts, error messages and
 * file bytes. The helpers that rewrite data leave its checksum stale, so Reseal has to follow when
 * a check behind the checksum is the one to be reached. QueryText, QueryRows and RunSql work on a
 * connection that CloseSqlFile ends before the host reads the file again. Three parameterised
 * suites run one body over tables of damaged files, oversized counts and places that hold no
 * document.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The malloc hooks belong to the sanitizer's runtime, so they are used in sanitized builds alone;
// without this macro LargestAllocation still compiles but records nothing.
#define DOCUMENT_FILE_TEST_HOOKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/allocator_interface.h>)
// A compiler without __has_feature announces the sanitizer by a macro instead. The header is asked
// for as well, because the include below would stop the build where it is not installed.
#define DOCUMENT_FILE_TEST_HOOKS 1
#endif
#ifdef DOCUMENT_FILE_TEST_HOOKS
#include <sanitizer/allocator_interface.h>
#endif

#include "platform/hostsim/io/DocumentFile.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "tests/host/ImageFiles.h"
#include "tests/platform/hostsim/HostDocsSupport.h"
#include "tests/support/HostDriver.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/TempFolder.h"

namespace DocumentFileTest {

using namespace hostdocstest;
using testsupport::HostDriver;
using testsupport::QueryRows;
using testsupport::QueryText;
using testsupport::TempFolder;

// Gives decimal digits, so 255 becomes "255". The callers paste the result into SQL that compares
// it with the integer columns impl_id and class.
std::string Hex(uint32_t v) {
    return std::to_string(v);
}

// Raw access to a saved file beside the host, on a connection of its own closed at once.
struct RawFile {
    // The helper connection is closed first, so this one does not compete with it for the file.
    // SQLITE_OPEN_CREATE is left out: a wrong path fails here rather than making an empty
    // database. A constructor cannot use ASSERT_EQ, which returns from its function, so a failure
    // is recorded and the test runs on.
    explicit RawFile(const std::string &path) {
        testsupport::CloseSqlFile();
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    }
    // sqlite3_close_v2 keeps a connection alive until its last statement is finalized. The helpers
    // below therefore finalize before their RawFile leaves scope, so that the file is really
    // released when they return.
    ~RawFile() { sqlite3_close_v2(db); }
    sqlite3 *db = nullptr;
};

// Gives every row of the file the checksums that fit what it now holds, as a writer that damaged
// the document's structure itself would.
void Reseal(const std::string &path) {
    RawFile f(path);
    // The new sums are gathered here and written after the query is finalized, so no UPDATE
    // touches impls while a SELECT is still stepping through it.
    std::vector<std::tuple<int64_t, int64_t>> sums;
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(f.db, "SELECT rowid, uid, impl_id, iid, data FROM impls", -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW) {
        // The pointer is valid only until the next step or finalize, so the checksum is computed
        // in the same pass. An empty blob comes back as null with length 0.
        const auto *data = static_cast<const uint8_t *>(sqlite3_column_blob(q, 4));
        // The sum covers the row's UID, implementation and interface along with its bytes, so a
        // row moved to another object needs a new one too. The checksums of the objects and meta
        // tables are not renewed here, so damage to those stays detectable after a Reseal.
        sums.emplace_back(sqlite3_column_int64(q, 0),
                          hostsim::DocumentFile::DataChecksum(static_cast<UID>(sqlite3_column_int64(q, 1)),
                                                              static_cast<ImplementationID>(sqlite3_column_int64(q, 2)),
                                                              static_cast<PMIID>(sqlite3_column_int64(q, 3)), data,
                                                              static_cast<size_t>(sqlite3_column_bytes(q, 4))));
    }
    sqlite3_finalize(q);
    // A failed ASSERT_EQ in this helper returns from Reseal alone; the calling test is marked
    // failed but continues.
    for (const auto &[row, sum] : sums)
        ASSERT_EQ(
            sqlite3_exec(
                f.db,
                ("UPDATE impls SET checksum=" + std::to_string(sum) + " WHERE rowid=" + std::to_string(row)).c_str(),
                nullptr, nullptr, nullptr),
            SQLITE_OK);
}

// Replaces the stored bytes of one interface of one object; false when the file has no such row.
bool SetData(const std::string &path, UID uid, PMIID iid, const std::vector<uint8_t> &bytes) {
    RawFile f(path);
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(f.db, "UPDATE impls SET data=? WHERE uid=? AND iid=?", -1, &q, nullptr);
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on how long
    // the caller's vector lives.
    sqlite3_bind_blob(q, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(q, 2, uid);
    sqlite3_bind_int64(q, 3, iid);
    // An UPDATE that matches no row also ends in SQLITE_DONE, so the change count decides: 0 means
    // that the object has no data for the interface. The row's checksum still fits the old bytes
    // afterwards.
    const bool done = sqlite3_step(q) == SQLITE_DONE && sqlite3_changes(f.db) == 1;
    sqlite3_finalize(q);
    return done;
}

// Every stored byte blob of the file, with its row.
std::vector<std::pair<int64_t, std::vector<uint8_t>>> AllData(const std::string &path) {
    RawFile f(path);
    std::vector<std::pair<int64_t, std::vector<uint8_t>>> rows;
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(f.db, "SELECT rowid, data FROM impls", -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW) {
        const auto *data = static_cast<const uint8_t *>(sqlite3_column_blob(q, 1));
        // The bytes are copied because SQLite reuses the column's memory at the next step. The
        // rowid beside them is what SetRowData takes to write a changed copy back.
        rows.emplace_back(sqlite3_column_int64(q, 0), std::vector<uint8_t>(data, data + sqlite3_column_bytes(q, 1)));
    }
    sqlite3_finalize(q);
    return rows;
}

// Addresses the row by rowid, for callers that found it by its content and know neither UID nor
// interface. Like SetData it leaves the old checksum in place, which is what the flipped-bit test
// relies on.
void SetRowData(const std::string &path, int64_t row, const std::vector<uint8_t> &bytes) {
    RawFile f(path);
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(f.db, "UPDATE impls SET data=? WHERE rowid=?", -1, &q, nullptr);
    sqlite3_bind_blob(q, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(q, 2, row);
    EXPECT_EQ(sqlite3_step(q), SQLITE_DONE);
    sqlite3_finalize(q);
}

// Looks for the names SQLite gives its write-ahead log, shared memory and rollback journal. A
// leftover ".saving" file is not covered; the save tests look for that themselves.
bool AnythingBeside(const std::string &path) {
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        if (std::filesystem::exists(path + suffix))
            return true;
    return false;
}

// The largest single allocation made while it watches (under AddressSanitizer, whose allocator
// reports each one; elsewhere it sees nothing and says so).
class LargestAllocation {
public:
    LargestAllocation() {
#ifdef DOCUMENT_FILE_TEST_HOOKS
        // The hooks stay installed for the rest of the process, so the function-local static
        // installs them once however many watchers are made. The call returns 0 when it could not
        // install them.
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
        fWorks = installed;
#endif
        // The maximum is cleared before watching starts, so a figure from an earlier watcher
        // cannot leak into this one. Both values are shared by the whole process, so two watchers
        // must not overlap.
        Largest() = 0;
        Watching() = fWorks;
    }
    // The hook itself cannot be taken out again; it goes idle here. Largest keeps its value until
    // the next watcher is made.
    ~LargestAllocation() {
        Watching() = false;
    }
    // When this is false, Value stays 0 and would meet any upper bound, so a caller has to ask
    // before it compares.
    bool Works() const {
        return fWorks;
    }
    size_t Value() const {
        return Largest();
    }

private:
    // Static, because the hooks are plain functions with no object to reach, and atomic, because
    // allocations may come from several threads.
    static std::atomic<size_t> &Largest() {
        static std::atomic<size_t> largest{0};
        return largest;
    }
    static std::atomic<bool> &Watching() {
        static std::atomic<bool> watching{false};
        return watching;
    }
    // Runs within an allocation, so it must not allocate itself; it touches nothing but the two
    // atomics.
    static void OnMalloc(const volatile void *, size_t size) {
        if (!Watching())
            return;
        size_t seen = Largest();
        // Raises the maximum without a lock. Say 100 is stored and 300 arrives while another
        // thread stores 200: the exchange fails, seen becomes 200, and the loop tries again with
        // 300. Had the other thread stored 400, the loop would end and leave it.
        while (size > seen && !Largest().compare_exchange_weak(seen, size)) {
        }
    }
    static void OnFree(const volatile void *) {}
    bool fWorks = false;
};

// A document with a spread of two pages, a group of two frames, a guide and a storage object.
struct Built {
    // The host owns the document; after Close this pointer is not to be used. The two UIDs are
    // plain numbers and still serve for looking up rows in the saved file.
    IDataBase *doc;
    UID frame;
    UID storage;
};

// The caller must have run AddTestStorageClass on the current host, since the last step makes an
// object of that class. Failures are only recorded here, because a function that returns a value
// cannot use ASSERT.
Built Build(HostDriver &host, const std::string &name) {
    IDataBase *doc = host.NewDocument(name);
    const UID spread = host.Spreads(doc)[0];
    EXPECT_TRUE(host.AddPages(doc, spread, 1, 1));
    const UID layer = host.LayerOf(doc);
    const UID f1 = host.Frame(doc, layer, PMRect(10, 10, 100, 100));
    const UID f2 = host.TextFrame(doc, layer, PMRect(700, 10, 800, 100));
    host.Group(doc, {f1, f2});
    hostsim::GuideValues guide;
    // Index 1 exists only because AddPages ran above, so the guide has to be made after it.
    guide.owner = host.Pages(doc, spread)[1];
    guide.position = 300;
    guide.horizontal = false;
    EXPECT_NE(host.Guide(doc, guide), kInvalidUID);
    // The 99 stored here is what the first test looks for in the file, as the bytes 00000063.
    return {doc, f1, AddStorage(doc, f1, 99)};
}

// Follows one file through its life: saved, read by SQLite, reopened in the same session, reopened
// in a fresh one, marked as another release's and saved once more. The Dump text taken after the
// first save is the measure for all the reopenings.
TEST(HostDocumentFile, ASavedDocumentReopensAsItWasAndTheFileReadsBackThroughSQLite) {
    TempFolder folder("hostdocs");
    const std::string path = folder.Local("flyer.vdoc");
    std::string before;
    std::vector<std::vector<std::string>> objects;
    {
        HostDriver host;
        AddTestStorageClass();
        Built built = Build(host, "Flyer");
        EXPECT_TRUE(host.IsModified(built.doc));
        ASSERT_TRUE(host.SaveAs(built.doc, path));
        EXPECT_FALSE(host.IsModified(built.doc));
        EXPECT_EQ(host.FileOf(built.doc), path);
        // A save writes to this name first and then renames it over the target, so a finished save
        // leaves none behind.
        EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
        before = host.Dump(built.doc);
        ASSERT_TRUE(host.Close(built.doc));

        // The file is plain SQLite in the documented form.
        EXPECT_EQ(QueryText(path, "SELECT value FROM meta WHERE key='format'"), "vesk-hostsim-document");
        EXPECT_EQ(QueryText(path, "SELECT value FROM meta WHERE key='name'"), "Flyer");
        EXPECT_EQ(QueryText(path, "SELECT class FROM objects WHERE uid=" + std::to_string(built.frame)),
                  std::to_string(hostsim::kFrameClass));
        // The value 99 is 0x63, stored as four bytes with the highest first.
        EXPECT_EQ(QueryText(path, "SELECT hex(data) FROM impls WHERE uid=" + std::to_string(built.storage) +
                                      " AND impl_id=" + Hex(kTestValueImpl)),
                  "00000063");
        // Sorted by UID, so the last row holds the highest UID in the file; the new frame further
        // down must get a greater one.
        objects = QueryRows(path, "SELECT uid, class FROM objects ORDER BY uid");
        testsupport::CloseSqlFile();

        // Reopened in the same session: the same objects, data and state.
        IDataBase *again = host.Open(path);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(host.Dump(again), before);
        EXPECT_FALSE(host.IsModified(again));
        EXPECT_FALSE(host.CanUndo(again));
        // New objects never reuse a saved UID.
        const UID made = host.Frame(again, host.LayerOf(again), PMRect(0, 0, 1, 1));
        EXPECT_GT(made, static_cast<UID>(std::stoul(objects.back()[0])));
    }
    // A fresh host reads it too.
    HostDriver host;
    // Class registrations belong to the session, so the new host needs them again. Without them
    // the storage object would not be valid and the dump would differ.
    AddTestStorageClass();
    IDataBase *doc = host.Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(host.Dump(doc), before);
    // A document without the state interface also reads as not converted; the EXPECT_TRUE on the
    // older file is what shows that the interface is there.
    const auto converted = [](IDataBase *document) {
        InterfacePtr<IDocumentState> state(
            static_cast<IDocumentState *>(document->Instantiate(document->GetRootUID(), hostid::kInterface_E02)));
        return state && state->IsConverted() != 0;
    };
    EXPECT_FALSE(converted(doc)) << "a file of this release";
    ASSERT_TRUE(host.Close(doc));

    // The same file as another release wrote it: it opens converted with the same contents, and
    // a save makes it a file of this release again. A file that is no document is refused.
    std::string error;
    // The release is rewritten while the document is closed. That the file then opens at all shows
    // that the call also renewed the checksum over the description, since a changed entry with a
    // stale sum is refused, as in the "renamed" case below.
    ASSERT_TRUE(hostsim::DocumentFile::SetSavedRelease(path, hostsim::DocumentFile::kRelease - 1, error)) << error;
    EXPECT_EQ(hostsim::DocumentFile::SavedRelease(path), hostsim::DocumentFile::kRelease - 1);
    IDataBase *older = host.Open(path, &error);
    ASSERT_NE(older, nullptr) << error << ": the meta checksum fits the rewritten release";
    EXPECT_EQ(host.Dump(older), before);
    EXPECT_TRUE(converted(older));
    ASSERT_TRUE(host.Save(older));
    EXPECT_FALSE(converted(older));
    EXPECT_EQ(hostsim::DocumentFile::SavedRelease(path), hostsim::DocumentFile::kRelease);
    ASSERT_TRUE(host.Close(older));
    const std::string text = folder.Local("plain.txt");
    std::ofstream(text) << "no document";
    EXPECT_FALSE(hostsim::DocumentFile::SetSavedRelease(text, 3, error));
    EXPECT_NE(error.find("no document"), std::string::npos) << error;
}

// Takes data through a session that cannot interpret it. The first host writes it with the test
// classes registered, the second opens and saves it without them, and the rows of both files must
// be equal.
TEST(HostDocumentFile, BytesOfImplementationsAndClassesTheHostDoesNotKnowAreWrittenBackUnchanged) {
    TempFolder folder("hostdocs");
    const std::string first = folder.Local("first.vdoc");
    const std::string second = folder.Local("second.vdoc");
    UID frame = kInvalidUID, storage = kInvalidUID;
    {
        HostDriver host;
        AddTestStorageClass();
        // A plug-in's value on every frame, unknown to the next session.
        host.Host().Classes().Apply(
            {true, hostsim::kFrameClass, "", {{hostsimtest::ITestValue::kDefaultIID, kTestValueImpl}}}, 0);
        Built built = Build(host, "Plugged");
        frame = built.frame;
        storage = built.storage;
        InterfacePtr<hostsimtest::ITestValue> v(static_cast<hostsimtest::ITestValue *>(
            built.doc->Instantiate(frame, hostsimtest::ITestValue::kDefaultIID)));
        // Four different bytes, so that swapped, shifted or dropped ones would show in the hex
        // comparison.
        v->Set(0x01020304);
        v.reset();
        ASSERT_TRUE(host.SaveAs(built.doc, first));
    }
    // Picks rows by unknown implementation or by unknown class, as the two are kept in different
    // ways: a known frame with a foreign value, and a wholly foreign object. The order by UID and
    // implementation makes the two results comparable whatever order the rows were written in.
    const std::string unknown = "SELECT o.uid, o.class, i.impl_id, hex(i.data) FROM impls i JOIN objects o USING (uid) "
                                "WHERE i.impl_id=" +
                                Hex(kTestValueImpl) + " OR o.class=" + Hex(kTestStorageClass) + " ORDER BY 1, 3";
    const auto kept = QueryRows(first, unknown);
    ASSERT_EQ(kept.size(), 4u); // each frame's value; the storage object's UID data and value
    testsupport::CloseSqlFile();
    {
        HostDriver host; // without the test classes
        std::string error;
        IDataBase *doc = host.Open(first, &error);
        ASSERT_NE(doc, nullptr) << error;
        // An object of an unknown class is not available in this session though its rows survive,
        // while a frame stays usable even with an implementation the host cannot read.
        EXPECT_FALSE(doc->IsValidUID(storage));
        EXPECT_TRUE(doc->IsValidUID(frame));
        ASSERT_TRUE(host.SaveAs(doc, second));
    }
    EXPECT_EQ(QueryRows(second, unknown), kept);
    testsupport::CloseSqlFile();
}

// Several interfaces of one object on the same implementation keep their own data in the file.
TEST(HostDocumentFile, InterfacesSharingAnImplementationKeepTheirOwnBytes) {
    TempFolder folder("hostdocs");
    const std::string path = folder.Local("flags.vdoc");
    // Binds two interface IDs of the document class to one implementation. It runs on both hosts,
    // since the second could not otherwise reach either interface.
    auto bind = [](HostDriver &host) {
        host.Host().Classes().Apply(
            {true, hostsim::kDocumentClass, "", {{0xAD010, hostid::kImpl_7F010A}, {0xAD02A, hostid::kImpl_7F010A}}}, 0);
    };
    // A missing interface gives -1, which matches neither expected value, so it cannot pass for a
    // flag that is off.
    auto flag = [](IDataBase *doc, PMIID iid) {
        InterfacePtr<IBooleanValue> data(static_cast<IBooleanValue *>(doc->Instantiate(doc->GetRootUID(), iid)));
        return data ? data->Get() : -1;
    };
    {
        HostDriver host;
        bind(host);
        IDataBase *doc = host.NewDocument();
        InterfacePtr<IBooleanValue> first(static_cast<IBooleanValue *>(doc->Instantiate(doc->GetRootUID(), 0xAD010)));
        // Only one of the two flags is set. If the file told data apart by implementation alone,
        // both would come back equal instead of as 1 and 0.
        first->Set(1);
        first.reset();
        ASSERT_TRUE(host.SaveAs(doc, path));
    }
    HostDriver host;
    bind(host);
    IDataBase *doc = host.Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(flag(doc, 0xAD010), 1);
    EXPECT_EQ(flag(doc, 0xAD02A), 0);
}

struct DamageCase {
    const char *name;
    const char *sql; // run on a good file; null: the file is replaced by bytes
    const char *bytes;
    const char *expected; // part of the reason
    // Needed when the damage lies in impls but the expected reason comes from a later check; a
    // stale checksum would otherwise be reported first.
    bool reseal = false;  // the checksums made to fit the damage
};

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

// Makes a good file, damages it by SQL or replaces it, and then checks the reason given as well as
// the absence of side effects on the file, its folder and the host's open documents.
TEST_P(DamagedFile, FailsToOpenWithAClearReasonAndChangesNothing) {
    const DamageCase &c = GetParam();
    TempFolder folder("hostdocs");
    const std::string path = folder.Local("doc.vdoc");
    HostDriver host;
    {
        IDataBase *doc = host.NewDocument("Good");
        host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10));
        ASSERT_TRUE(host.SaveAs(doc, path));
        ASSERT_TRUE(host.Close(doc));
    }
    if (c.sql) {
        // The helper connection is closed at once, so the damage is fully in the file before
        // Reseal or the byte snapshot below reads it.
        testsupport::RunSql(path, c.sql);
        testsupport::CloseSqlFile();
        if (c.reseal)
            Reseal(path);
    } else {
        folder.Write("doc.vdoc", c.bytes);
    }
    // Taken after the damage, so the later comparison shows whether the refused opening itself
    // wrote to the file.
    const std::string bytes = folder.Read("doc.vdoc");
    // A second document stands open during the attempt; it must remain the only one and stay in
    // front, so a half-read document would be noticed in the list.
    IDataBase *other = host.NewDocument("Other");
    std::string error;
    EXPECT_EQ(host.Open(path, &error), nullptr);
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(hostsim::HostDocuments::Get().GetDocuments(), std::vector<IDataBase *>{other});
    EXPECT_EQ(host.FrontDocument(), other);
    EXPECT_EQ(folder.Read("doc.vdoc"), bytes);
    EXPECT_FALSE(AnythingBeside(path));
}

// The expected text tells which check has to answer. "short" and "zeroedData" damage the same
// implementation's rows: the first is resealed and gets as far as the reader that runs out of
// bytes, the second keeps its old sums and stops at the checksum. The name goes into the test's
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    HostDocumentFile, DamagedFile,
    ::testing::Values(
        DamageCase{"garbage", nullptr, "this is no database at all, just text", "damaged or not a document"},
        DamageCase{"empty", nullptr, "", "is empty: it holds no document"},
        DamageCase{"foreign", "DROP TABLE meta; CREATE TABLE meta(key, value);", nullptr,
                   "not a document of this host"},
        DamageCase{"withoutMeta", "DROP TABLE meta;", nullptr, "is not a document of this host."},
        // Another program's file that borrowed only the format entry.
        DamageCase{"formatOnly", "DROP TABLE impls; DROP TABLE objects; DELETE FROM meta WHERE key<>'format';", nullptr,
                   "is not a document of this host."},
        DamageCase{"newer", "UPDATE meta SET value='9' WHERE key='version'", nullptr, "format version 9"},
        DamageCase{"notANumber", "UPDATE meta SET value='2b' WHERE key='version'", nullptr,
                   "is not a document of this host."},
        // 8323341 is the hierarchy's implementation, 0x7F010D.
        DamageCase{"short", "UPDATE impls SET data=x'0000' WHERE impl_id=8323341", nullptr, "runs short", true},
        DamageCase{"stray", "INSERT INTO impls VALUES (999, 1, 1, x'00', 0)", nullptr, "UID 999", true},
        DamageCase{"rootless", "DELETE FROM objects WHERE uid=1", nullptr, "root"},
        DamageCase{"zeroedData", "UPDATE impls SET data=zeroblob(length(data)) WHERE impl_id=8323341", nullptr,
                   "does not match its checksum"},
        DamageCase{"otherClass", "UPDATE objects SET class=class+1 WHERE uid=1", nullptr,
                   "the object of UID 1 does not match its checksum"},
        DamageCase{"renamed", "UPDATE meta SET value='Goof' WHERE key='name'", nullptr,
                   "its description does not match its checksum"},
        // One bit turns version 2 into 1, which has no checksums to check.
        DamageCase{"olderVersion", "UPDATE meta SET value='1' WHERE key='version'", nullptr,
                   "its version does not fit its tables"}),
    [](const auto &info) { return std::string(info.param.name); });

// Covers three ways a save can go: no file yet, a target that cannot be replaced, and a copy.
// Until the final Save the document must stay modified and its file keep the bytes of the first
// SaveAs.
TEST(HostDocumentFile, AFailedSaveLeavesTheOldFileAndTheDocumentModified) {
    TempFolder folder("hostdocs");
    HostDriver host;
    IDataBase *doc = host.NewDocument("Doc");
    // A document without a file cannot be saved, only saved under a name.
    EXPECT_FALSE(host.Save(doc));
    EXPECT_EQ(host.GlobalError(), kFailure);
    const std::string path = folder.Local("doc.vdoc");
    ASSERT_TRUE(host.SaveAs(doc, path));
    const std::string saved = folder.Read("doc.vdoc");
    // An unsaved change, so that the document and its file differ from here on; without it the
    // final comparison of bytes would prove nothing.
    host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10));
    // A folder in the file's place: the temporary file cannot be renamed over it.
    const std::string blocked = folder.Local("blocked.vdoc");
    // The folder has content, so it cannot be cleared away by a plain remove either.
    std::filesystem::create_directories(blocked + "/inside");
    EXPECT_FALSE(host.SaveAs(doc, blocked));
    EXPECT_EQ(host.GlobalError(), kFailure);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    // A failed save has to take its temporary file away as well.
    EXPECT_FALSE(std::filesystem::exists(blocked + ".saving"));
    EXPECT_TRUE(host.IsModified(doc));
    EXPECT_EQ(host.FileOf(doc), path);
    EXPECT_EQ(folder.Read("doc.vdoc"), saved);
    // A copy goes elsewhere and leaves the document's file and state alone.
    ASSERT_TRUE(host.SaveACopy(doc, folder.Local("copy.vdoc")));
    EXPECT_EQ(host.FileOf(doc), path);
    EXPECT_TRUE(host.IsModified(doc));
    EXPECT_EQ(folder.Read("doc.vdoc"), saved);
    ASSERT_TRUE(host.Save(doc));
    EXPECT_FALSE(host.IsModified(doc));
    EXPECT_NE(folder.Read("doc.vdoc"), saved);
}

TEST(HostDocumentFile, RevertReadsTheFileBackIntoTheSameDocument) {
    TempFolder folder("hostdocs");
    HostDriver host;
    IDataBase *doc = host.NewDocument("Doc");
    const UID kept = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10));
    ASSERT_TRUE(host.SaveAs(doc, folder.Local("doc.vdoc")));
    const std::string saved = host.Dump(doc);
    // One saved object is removed and one unsaved object added, so the revert has to bring back
    // the first and drop the second for the dumps to match.
    ASSERT_TRUE(host.Delete(doc, {kept}));
    host.Frame(doc, host.LayerOf(doc), PMRect(5, 5, 10, 10));
    ASSERT_TRUE(host.Revert(doc));
    EXPECT_EQ(host.Dump(doc), saved);
    EXPECT_FALSE(host.IsModified(doc));
    // The earlier steps refer to objects that the revert replaced, so the undo history must be
    // gone too.
    EXPECT_FALSE(host.CanUndo(doc));
    EXPECT_TRUE(doc->IsValidUID(kept));
}

// Writes each unit with its high byte first and adds neither length nor terminator, so the result
// can be searched for inside a larger blob. "P", 0x0050, becomes 00 50.
std::vector<uint8_t> Utf16(const std::u16string &text) {
    std::vector<uint8_t> out;
    for (char16_t u : text) {
        out.push_back(static_cast<uint8_t>(u >> 8));
        out.push_back(static_cast<uint8_t>(u));
    }
    return out;
}

// A bit flipped in a story's text leaves the file well-formed; only the checksum tells.
TEST(HostDocumentFile, ABitFlippedInAStorysTextRefusesTheDocumentAndLeavesTheFile) {
    TempFolder folder("hostdocs");
    const std::string path = folder.Local("prices.vdoc");
    HostDriver host;
    std::u16string text;
    {
        IDataBase *doc = host.NewDocument("Prices");
        const UID frame = host.TextFrame(doc, host.LayerOf(doc), PMRect(0, 0, 200, 100));
        const UID story = hostsim::HostText::StoryOfFrame(doc, frame);
        ASSERT_TRUE(hostsim::HostText::SetPrimaryText(doc, story, u"Preisliste"));
        // Read back rather than taken from the literal, so the final comparison includes whatever
        // GetText returns beyond the ten characters set.
        text = hostsim::HostText::GetText(doc, story);
        ASSERT_TRUE(host.SaveAs(doc, path));
        ASSERT_TRUE(host.Close(doc));
    }
    const std::vector<uint8_t> word = Utf16(u"Preisliste");
    int flipped = 0;
    for (auto &[row, data] : AllData(path)) {
        auto at = std::search(data.begin(), data.end(), word.begin(), word.end());
        if (at == data.end())
            continue;
        // at[0] is the high byte of the first unit, which is 0; at[1] is its low byte, and 0x50
        // with the lowest bit flipped is 0x51.
        at[1] ^= 0x01; // P becomes Q
        SetRowData(path, row, data);
        ++flipped;
    }
    // Exactly one row must hold the word. With none, nothing would be damaged and the refusal
    // below could not be tested.
    ASSERT_EQ(flipped, 1);
    const std::string bytes = folder.Read("prices.vdoc");
    std::string error;
    EXPECT_EQ(host.Open(path, &error), nullptr);
    EXPECT_NE(error.find("is damaged"), std::string::npos) << error;
    EXPECT_NE(error.find("does not match its checksum"), std::string::npos) << error;
    EXPECT_EQ(folder.Read("prices.vdoc"), bytes);
    EXPECT_FALSE(AnythingBeside(path));
    EXPECT_TRUE(hostsim::HostDocuments::Get().GetDocuments().empty());

    // The same bytes with checksums that fit them open: the checksum alone refused them.
    Reseal(path);
    IDataBase *doc = host.Open(path, &error);
    ASSERT_NE(doc, nullptr) << error;
    const std::vector<UID> stories = hostsim::HostText::GetStories(doc);
    ASSERT_EQ(stories.size(), 1u);
    // The expected text gets the same one-letter change as the file, so the test shows that the
    // altered bytes really are what was read.
    text[0] = u'Q';
    EXPECT_EQ(hostsim::HostText::GetText(doc, stories[0]), text);
}

struct OversizedCase {
    const char *name;
    PMIID iid;
    // The UIDs are not known until the test has built its document, so a case names the kind of
    // object and the test looks up the UID.
    enum Owner { kRoot, kFrame, kImage } owner;
    std::vector<uint8_t> bytes;
};

// Fills up with zeros to the given size; a longer input would be cut. The hierarchy case turns 8
// bytes into 97, which leaves 89 after the count.
std::vector<uint8_t> Padded(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size, 0);
    return bytes;
}

class OversizedCount : public ::testing::TestWithParam<OversizedCase> {};

// Counts that claim more than their bytes hold are refused before anything is sized from them.
TEST_P(OversizedCount, IsRefusedAtOnceWithoutAllocatingBeyondTheFile) {
    const OversizedCase &c = GetParam();
    TempFolder folder("hostdocs");
    const std::string path = folder.Local("doc.vdoc");
    const std::string image = folder.Local("picture.tif");
    hosttest::WriteTiff(image, 8, 8, 72);
    HostDriver host;
    UID owner = kInvalidUID;
    {
        IDataBase *doc = host.NewDocument("Sized");
        const UID frame = host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 100, 100));
        std::string why;
        const UID content = hostsim::HostImages::MakeContent(doc, image, frame, why);
        ASSERT_NE(content, kInvalidUID) << why;
        hostsim::HostImages::SetGraphicLayerCount(doc, content, 2);
        owner = c.owner == OversizedCase::kRoot    ? doc->GetRootUID()
                : c.owner == OversizedCase::kFrame ? frame
                                                   : content;
        ASSERT_TRUE(host.SaveAs(doc, path));
        ASSERT_TRUE(host.Close(doc));
    }
    std::string error;
    size_t intact = 0; // the largest single allocation that reading the undamaged file makes
    {
        LargestAllocation largest;
        IDataBase *doc = host.Open(path, &error);
        ASSERT_NE(doc, nullptr) << error;
        // Read before Close, so that allocations made while closing do not raise the baseline.
        intact = largest.Value();
        ASSERT_TRUE(host.Close(doc));
    }
    ASSERT_TRUE(SetData(path, owner, c.iid, c.bytes)) << "no data of that interface on that object";
    // Without fitting checksums the file would be refused for those, and the count would never be
    // looked at.
    Reseal(path);
    const std::string bytes = folder.Read("doc.vdoc");
    {
        LargestAllocation largest;
        EXPECT_EQ(host.Open(path, &error), nullptr);
        if (largest.Works()) {
            // Opening has a cost of its own, whatever the file holds, so the bound is the greater
            // of the intact run and the file's size. A count of 0x7A7A7A7A is 2,054,847,098, so a
            // buffer sized from it would go far beyond either.
            EXPECT_LE(largest.Value(), std::max(intact, bytes.size()));
        }
    }
    char interface[32];
    // Upper-case hex without leading zeros, as in "(interface 0x1773) runs short". That is 29
    // characters and the terminator, so it fits the 32 bytes; interface IDs of up to six digits
    // still do.
    std::snprintf(interface, sizeof interface, "(interface 0x%X) runs short", static_cast<unsigned>(c.iid));
    EXPECT_NE(error.find(interface), std::string::npos) << error;
    EXPECT_EQ(folder.Read("doc.vdoc"), bytes);
    EXPECT_TRUE(hostsim::HostDocuments::Get().GetDocuments().empty());
}

// The counts are stored with the high byte first and stay below 0x80000000, so they are positive
// even as signed 32-bit numbers. A test for negative values would not catch them; they have to be
// compared with the bytes left. In the last case the size is 2,147,483,647 and four bytes follow
// it.
INSTANTIATE_TEST_SUITE_P(
    HostDocumentFile, OversizedCount,
    ::testing::Values(
        // A state and two billion layer names.
        OversizedCase{"graphicLayers", 0x1773, OversizedCase::kImage, {0x00, 0x00, 0x7A, 0x7A, 0x7A, 0x7A}},
        // The document's spread list, the count alone.
        OversizedCase{"spreadList", 0x501, OversizedCase::kRoot, {0x7A, 0x7A, 0x7A, 0x7A}},
        // A frame's hierarchy: its parent, then a count of children far beyond the 89 bytes after it.
        OversizedCase{"hierarchy", 0x2C04, OversizedCase::kFrame,
                      Padded({0x00, 0x00, 0x00, 0x01, 0x7A, 0x7A, 0x7A, 0x7A}, 97)},
        // One image tag whose size says 2 GB.
        OversizedCase{"imageTagSize",
                      0x1707,
                      OversizedCase::kImage,
                      {0, 0, 0, 1, 0, 0, 0x01, 0x15, 0x7F, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4}}),
    [](const auto &info) { return std::string(info.param.name); });

struct PlaceCase {
    const char *name;
    // A plain function pointer, so the lambdas below may capture nothing and get the host, the
    // folder and the path as arguments.
    void (*make)(HostDriver &host, const TempFolder &folder, const std::string &path); // what stands there
    const char *expected;
    // Part of a message that would belong to a different situation, so a vague or mistaken reason
    // fails even when the expected words are in it.
    const char *notExpected;
};

class NotADocumentPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(NotADocumentPlace, SaysWhatIsThereInstead) {
    const PlaceCase &c = GetParam();
    TempFolder folder("hostdocs");
    const std::string path = folder.Local("dir.vdoc");
    HostDriver host;
    c.make(host, folder, path);
    std::string error;
    EXPECT_EQ(host.Open(path, &error), nullptr);
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(error.find(c.notExpected), std::string::npos) << error;
    // Only "-shm" is looked for, because the pendingJournal case puts a "-wal" file there itself.
    EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
}

INSTANTIATE_TEST_SUITE_P(
    HostDocumentFile, NotADocumentPlace,
    ::testing::Values(
        PlaceCase{"missing", [](HostDriver &, const TempFolder &, const std::string &) {}, "does not exist", "folder"},
        PlaceCase{"folder",
                  [](HostDriver &, const TempFolder &, const std::string &path) {
                      std::filesystem::create_directories(path + "/inside");
                  },
                  "is a folder, not a document", "does not exist"},
        PlaceCase{"empty",
                  [](HostDriver &, const TempFolder &folder, const std::string &) { folder.Write("dir.vdoc", ""); },
                  "is empty", "no such table"},
        PlaceCase{"pendingJournal",
                  [](HostDriver &host, const TempFolder &folder, const std::string &path) {
                      // The document itself is intact, so the file beside it is the sole ground
                      // for refusing, and the reason must not call the document damaged.
                      IDataBase *doc = host.NewDocument("Pending");
                      ASSERT_TRUE(host.SaveAs(doc, path));
                      ASSERT_TRUE(host.Close(doc));
                      folder.Write("dir.vdoc-wal", "changes another program has not put in yet");
                  },
                  "has changes of another program in", "damaged"}),
    [](const auto &info) { return std::string(info.param.name); });

// Another program switched the file to WAL mode; reading it must not make the WAL files, and
// must not change the file.
TEST(HostDocumentFile, ADocumentInWalModeOpensWithoutFilesBesideIt) {
    TempFolder folder("hostdocs");
    const std::string path = folder.Local("wal.vdoc");
    HostDriver host;
    std::string before;
    {
        IDataBase *doc = host.NewDocument("Logged");
        host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10));
        ASSERT_TRUE(host.SaveAs(doc, path));
        before = host.Dump(doc);
        ASSERT_TRUE(host.Close(doc));
    }
    {
        // The block ends the connection before the folder is looked at: SQLite removes the log and
        // shared-memory files when the last connection to a WAL database closes.
        RawFile f(path);
        // WAL mode is recorded in the database file, so it outlasts this connection and the host
        // meets it on opening.
        ASSERT_EQ(sqlite3_exec(f.db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ASSERT_FALSE(AnythingBeside(path));
    const std::string bytes = folder.Read("wal.vdoc");
    // Byte 18 of an SQLite header is the write version: 1 for a rollback journal, 2 for WAL.
    ASSERT_EQ(bytes.at(18), 2) << "not in WAL mode";
    std::string error;
    IDataBase *doc = host.Open(path, &error);
    ASSERT_NE(doc, nullptr) << error;
    EXPECT_EQ(host.Dump(doc), before);
    // Looked for both while the document is open and after it is closed, since either moment could
    // leave files behind.
    EXPECT_FALSE(AnythingBeside(path));
    ASSERT_TRUE(host.Close(doc));
    EXPECT_FALSE(AnythingBeside(path));
    EXPECT_EQ(folder.Read("wal.vdoc"), bytes);
}

// Files of the first version have no checksums; they still open as they were.
TEST(HostDocumentFile, AFileOfTheFirstVersionStillOpens) {
    TempFolder folder("hostdocs");
    const std::string path = folder.Local("old.vdoc");
    HostDriver host;
    AddTestStorageClass();
    std::string before;
    {
        Built built = Build(host, "Old");
        ASSERT_TRUE(host.SaveAs(built.doc, path));
        before = host.Dump(built.doc);
        ASSERT_TRUE(host.Close(built.doc));
    }
    {
        RawFile f(path);
        // All four changes belong together. With the version alone set to 1 the checksum columns
        // would still be there, and the file would be refused because its version does not fit its
        // tables, as in the "olderVersion" case.
        ASSERT_EQ(sqlite3_exec(f.db,
                               "ALTER TABLE impls DROP COLUMN checksum; ALTER TABLE objects DROP COLUMN checksum;"
                               "DELETE FROM meta WHERE key='checksum'; UPDATE meta SET value='1' WHERE key='version';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    std::string error;
    IDataBase *doc = host.Open(path, &error);
    ASSERT_NE(doc, nullptr) << error;
    EXPECT_EQ(host.Dump(doc), before);
    // Saved again, it is a file of the current version with its checksums.
    ASSERT_TRUE(host.Save(doc));
    EXPECT_EQ(QueryText(path, "SELECT value FROM meta WHERE key='version'"), "2");
    // A row written without a sum would hold NULL, so a count of 0 shows that the save filled in
    // the column for the whole table.
    EXPECT_EQ(QueryText(path, "SELECT count(*) FROM impls WHERE checksum IS NULL"), "0");
    testsupport::CloseSqlFile();
}

} // namespace DocumentFileTest
