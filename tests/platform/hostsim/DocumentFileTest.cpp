#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

std::string Hex(uint32_t v) {
    return std::to_string(v);
}

// A document with a spread of two pages, a group of two frames, a guide and a storage object.
struct Built {
    IDataBase *doc;
    UID frame;
    UID storage;
};

Built Build(HostDriver &host, const std::string &name) {
    IDataBase *doc = host.NewDocument(name);
    const UID spread = host.Spreads(doc)[0];
    EXPECT_TRUE(host.AddPages(doc, spread, 1, 1));
    const UID layer = host.LayerOf(doc);
    const UID f1 = host.Frame(doc, layer, PMRect(10, 10, 100, 100));
    const UID f2 = host.TextFrame(doc, layer, PMRect(700, 10, 800, 100));
    host.Group(doc, {f1, f2});
    hostsim::GuideValues guide;
    guide.owner = host.Pages(doc, spread)[1];
    guide.position = 300;
    guide.horizontal = false;
    EXPECT_NE(host.Guide(doc, guide), kInvalidUID);
    return {doc, f1, AddStorage(doc, f1, 99)};
}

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
        EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
        before = host.Dump(built.doc);
        ASSERT_TRUE(host.Close(built.doc));

        // The file is plain SQLite in the documented form.
        EXPECT_EQ(QueryText(path, "SELECT value FROM meta WHERE key='format'"), "vesk-hostsim-document");
        EXPECT_EQ(QueryText(path, "SELECT value FROM meta WHERE key='name'"), "Flyer");
        EXPECT_EQ(QueryText(path, "SELECT class FROM objects WHERE uid=" + std::to_string(built.frame)),
                  std::to_string(hostsim::kFrameClass));
        EXPECT_EQ(QueryText(path, "SELECT hex(data) FROM impls WHERE uid=" + std::to_string(built.storage) +
                                      " AND impl_id=" + Hex(kTestValueImpl)),
                  "00000063");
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
    AddTestStorageClass();
    IDataBase *doc = host.Open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(host.Dump(doc), before);
}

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
        v->Set(0x01020304);
        v.reset();
        ASSERT_TRUE(host.SaveAs(built.doc, first));
    }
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
    auto bind = [](HostDriver &host) {
        host.Host().Classes().Apply(
            {true, hostsim::kDocumentClass, "", {{0xAD010, hostid::kImpl_7F010A}, {0xAD02A, hostid::kImpl_7F010A}}}, 0);
    };
    auto flag = [](IDataBase *doc, PMIID iid) {
        InterfacePtr<IBooleanValue> data(static_cast<IBooleanValue *>(doc->Instantiate(doc->GetRootUID(), iid)));
        return data ? data->Get() : -1;
    };
    {
        HostDriver host;
        bind(host);
        IDataBase *doc = host.NewDocument();
        InterfacePtr<IBooleanValue> first(static_cast<IBooleanValue *>(doc->Instantiate(doc->GetRootUID(), 0xAD010)));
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
};

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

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
        testsupport::RunSql(path, c.sql);
        testsupport::CloseSqlFile();
    } else {
        folder.Write("doc.vdoc", c.bytes);
    }
    const std::string bytes = folder.Read("doc.vdoc");
    IDataBase *other = host.NewDocument("Other");
    std::string error;
    EXPECT_EQ(host.Open(path, &error), nullptr);
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(hostsim::HostDocuments::Get().GetDocuments(), std::vector<IDataBase *>{other});
    EXPECT_EQ(host.FrontDocument(), other);
    EXPECT_EQ(folder.Read("doc.vdoc"), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    HostDocumentFile, DamagedFile,
    ::testing::Values(DamageCase{"garbage", nullptr, "this is no database at all, just text",
                                 "damaged or not a document"},
                      DamageCase{"empty", nullptr, "", "damaged or not a document"},
                      DamageCase{"foreign", "DROP TABLE meta; CREATE TABLE meta(key, value);", nullptr,
                                 "not a document of this host"},
                      DamageCase{"newer", "UPDATE meta SET value='9' WHERE key='version'", nullptr, "format version 9"},
                      // 8323341 is the hierarchy's implementation, 0x7F010D.
                      DamageCase{"short", "UPDATE impls SET data=x'0000' WHERE impl_id=8323341", nullptr, "runs short"},
                      DamageCase{"stray", "INSERT INTO impls VALUES (999, 1, 1, x'00')", nullptr, "UID 999"},
                      DamageCase{"rootless", "DELETE FROM objects WHERE uid=1", nullptr, "root"}),
    [](const auto &info) { return std::string(info.param.name); });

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
    host.Frame(doc, host.LayerOf(doc), PMRect(0, 0, 10, 10));
    // A folder in the file's place: the temporary file cannot be renamed over it.
    const std::string blocked = folder.Local("blocked.vdoc");
    std::filesystem::create_directories(blocked + "/inside");
    EXPECT_FALSE(host.SaveAs(doc, blocked));
    EXPECT_EQ(host.GlobalError(), kFailure);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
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
    ASSERT_TRUE(host.Delete(doc, {kept}));
    host.Frame(doc, host.LayerOf(doc), PMRect(5, 5, 10, 10));
    ASSERT_TRUE(host.Revert(doc));
    EXPECT_EQ(host.Dump(doc), saved);
    EXPECT_FALSE(host.IsModified(doc));
    EXPECT_FALSE(host.CanUndo(doc));
    EXPECT_TRUE(doc->IsValidUID(kept));
}

} // namespace DocumentFileTest
