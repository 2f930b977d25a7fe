// The layout files of documents and templates on the stand-in file server and in the local
// cache: a stored file as it is, the fallbacks for a file the server lacks (the default catalogue
// variant's file, the template, the general template), the temporary copies of a user who may
// change component content only, and what such a user may not store or delete.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWFileCache.h"
#include "datamodel/dokData.h"
#include "db/ClassKeyObj.h"
#include "managers/domain/documents/DocumentFileMgrImpl.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/proxies/DocumentFileMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Settings.h"
#include "services/vfs/FileManager.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/FileServerSession.h"
#include "tests/services/VfsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace document_file_mgr_test {

namespace fs = std::filesystem;

using fileserversession::kVfsUser;

// The demo rows of the document files: a general template, a template at version 1 and one at
// version 2 of the same catalogue type, a template whose type has no general template; a
// document in the default catalogue variant and in a second one, and documents on the other
// templates (one without template).
constexpr int32_t kGeneral = 10800010;
constexpr int32_t kTemplateA4 = 10800011;
constexpr int32_t kTemplateA3 = 10800012; // version 2
constexpr int32_t kPoster = 10800020;     // no general template
constexpr int32_t kMarket = 10801000;     // the document of the two variant files below
constexpr int32_t kMarketDefault = 10801200;
constexpr int32_t kMarketSecond = 10801201;
constexpr int32_t kSecondVariant = 10800201;
constexpr int32_t kA3File = 10801210;
constexpr int32_t kPosterFile = 10801220;
constexpr int32_t kBlankFile = 10801230; // its document variant has no template
constexpr int32_t kUnknownFile = 10809999;

constexpr int32_t kTemplateNotFound = 0xF0020;
constexpr int32_t kCacheConfig = 0xF0024;
constexpr int32_t kNoWritePermission = 0x70014;

// A local path as the system's texts show it: its Windows form.
std::string WindowsText(const std::string &local) {
    return ZTWideToString(servicestest::PathOf(local).GetPathText(ZTWPath::PLATFORM_PATH_TYPE), ZTCodePageMerged)
        .GetText();
}

std::string ReadLocal(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rights manager's answer whether the user may change component content only, by document.
class RightsDouble : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MayUserModifyCompContentOnly(const dokKeyObj &document, int32_t *) override {
        asked.push_back(std::to_string(document.dokkeyi) + "/" + std::to_string(document.dokkavkeyi));
        return contentOnly.count(document.dokkeyi) ? 1 : 0;
    }

    std::set<int32_t> contentOnly;
    std::vector<std::string> asked;
};

struct StoredFile {
    const char *type;
    int32_t key;
    const char *bytes;
};

// A request with what the server holds, and what it gives: result, made-from-another flag and the
// bytes of the file the path names (null when nothing is expected there).
struct FallbackCase {
    const char *name;
    std::vector<StoredFile> served;
    int32_t key;
    int32_t version;
    int32_t result;
    int32_t madeFromOther;
    const char *bytes;
};

class DocumentFiles : public fileserversession::FileServerSession<demosession::EditorSession> {
protected:
    void SetUp() override {
        FileServerSession::SetUp();
        if (HasFatalFailure())
            return;
        rights = new RightsDouble(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
        docs = std::make_unique<DocumentFileMgr>(ObjectModel());
        docs->SetFileManager(&files);
        docs->SetTempCache(&temporary);
    }

    void TearDown() override {
        docs.reset();
        FileServerSession::TearDown();
    }

    // A file the server holds: its only version.
    void Serve(const std::string &type, int32_t key, const std::string &bytes) {
        const std::string folder = m_dir + "/store/" + type + "/" + std::to_string(key);
        fs::create_directories(folder);
        std::ofstream(folder + "/v1", std::ios::binary) << bytes;
    }
    bool Served(const std::string &type, int32_t key) {
        return fs::exists(m_dir + "/store/" + type + "/" + std::to_string(key) + "/v1");
    }
    std::string Local(const std::string &relative) { return m_dir + "/" + relative; }
    void Put(const std::string &relative, const std::string &bytes) {
        fs::create_directories(fs::path(Local(relative)).parent_path());
        std::ofstream(Local(relative), std::ios::binary) << bytes;
    }
    bool Exists(const std::string &relative) { return fs::exists(Local(relative)); }

    // Each case on an empty server and cache; a file ends in the cache folder of its type under the
    // name of the requested key and version, whatever it was made from.
    void CheckFallbacks(int32_t type, const std::vector<FallbackCase> &cases) {
        for (const FallbackCase &c : cases) {
            SCOPED_TRACE(c.name);
            fs::remove_all(Local("store"));
            fs::remove_all(Local("cache/doc"));
            fs::remove_all(Local("cache/templ"));
            for (const StoredFile &s : c.served)
                Serve(s.type, s.key, s.bytes);
            ZTWPath path;
            int32_t made = -1;
            EXPECT_EQ(docs->Get(c.key, type, path, made, c.version, 0, 0, 0, nullptr), c.result) << log.All();
            EXPECT_EQ(made, c.madeFromOther);
            if (!c.bytes)
                continue;
            const std::string name = (type == 0 ? "doc/k" : "templ/v") + std::to_string(c.key) + "v" +
                                     std::to_string(c.version) + (type == 0 ? ".dku" : ".vgb");
            EXPECT_EQ(servicestest::LocalOf(path), Local("cache/" + name));
            EXPECT_EQ(ReadLocal(Local("cache/" + name)), c.bytes);
        }
    }

    RightsDouble *rights = nullptr; // the registry deletes it
    std::unique_ptr<DocumentFileMgr> docs;
};

TEST_F(DocumentFiles, TheLoginMakesTheManagerAndAClonePointsNowhere) {
    ZTUnknown *made = factory->GetManager(IDocumentFileMgr::kInterfaceId);
    ASSERT_NE(made, nullptr);
    made->Release();
    auto *manager = dynamic_cast<DocumentFileMgrImpl *>(made);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetClassId(), 4796);
    EXPECT_EQ(manager->Registry(), ObjectModel());
    EXPECT_EQ(docs->GetFileManager(), &files);
    EXPECT_EQ(docs->GetTempCache(), &temporary);

    std::unique_ptr<ZTObject> clone(manager->Clone());
    auto *copy = dynamic_cast<DocumentFileMgrImpl *>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Registry(), manager->Registry());
    EXPECT_EQ(copy->GetFileManager(), nullptr);
    EXPECT_EQ(copy->GetTempCache(), nullptr);
}

// clang-format off
TEST_F(DocumentFiles, ADocumentVariantFileFallsBackToTheDefaultVariantThenTheTemplates) {
    CheckFallbacks(0, {
        {"its own file", {{"doc", kMarketSecond, "own"}, {"doc", kMarketDefault, "default"}},
         kMarketSecond, 3, 0, 0, "own"},
        {"the default catalogue variant's file", {{"doc", kMarketDefault, "default"}, {"templ", kTemplateA4, "A4"}},
         kMarketSecond, 3, 0, 0, "default"},
        {"no default variant file: the template", {{"templ", kTemplateA4, "A4"}},
         kMarketSecond, 3, 0, 1, "A4"},
        {"the default variant itself: the template", {{"doc", kMarketSecond, "second"}, {"templ", kTemplateA4, "A4"}},
         kMarketDefault, 1, 0, 1, "A4"},
        {"the general template", {{"templ", kGeneral, "general"}},
         kMarketDefault, 1, 0, 1, "general"},
        {"nothing stored", {},
         kMarketDefault, 1, kTemplateNotFound, 0, nullptr},
        {"a template at version 2 has no general fallback", {{"templ", kGeneral, "general"}},
         kA3File, 1, kTemplateNotFound, 0, nullptr},
        {"a catalogue type without general template", {{"templ", kGeneral, "general"}},
         kPosterFile, 1, kTemplateNotFound, 0, nullptr},
        {"a variant file the database does not know", {{"templ", kGeneral, "general"}},
         kUnknownFile, 1, 1, 0, nullptr},
    });
}

TEST_F(DocumentFiles, ATemplateFileFallsBackToTheGeneralTemplateOfItsTypeOnly) {
    CheckFallbacks(1, {
        {"its own file", {{"templ", kTemplateA4, "A4"}, {"templ", kGeneral, "general"}},
         kTemplateA4, 1, 0, 0, "A4"},
        {"the general template", {{"templ", kGeneral, "general"}},
         kTemplateA4, 1, 0, 1, "general"},
        {"the general template itself", {},
         kGeneral, 1, kTemplateNotFound, 0, nullptr},
        {"a template at version 2", {{"templ", kGeneral, "general"}},
         kTemplateA3, 2, kTemplateNotFound, 0, nullptr},
        {"no general template", {{"templ", kGeneral, "general"}},
         kPoster, 1, kTemplateNotFound, 0, nullptr},
        {"the general template's file is missing too", {},
         kTemplateA4, 1, kTemplateNotFound, 0, nullptr},
    });
    // Templates are no documents: the rights were never asked.
    EXPECT_TRUE(rights->asked.empty());
}
// clang-format on

TEST_F(DocumentFiles, ATemplateInUseKeepsItsOlderCachedVersions) {
    Serve("templ", kTemplateA4, "A4");
    const std::string older = "cache/templ/v" + std::to_string(kTemplateA4) + "v0.vgb";
    Put(older, "older");
    ZTKeyArr inUse;
    inUse.Add(kTemplateA4);
    ZTWPath path;
    int32_t made = 0;
    ASSERT_EQ(docs->Get(kMarketDefault, 0, path, made, 1, 0, 0, 0, &inUse), 0) << log.All();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(Exists(older));

    // Fetched again for a template nobody uses, the older version goes.
    fs::remove_all(Local("cache/doc"));
    fs::remove(Local("cache/templ/v" + std::to_string(kTemplateA4) + "v1.vgb"));
    ASSERT_EQ(docs->Get(kMarketDefault, 0, path, made, 1, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_FALSE(Exists(older));
}

TEST_F(DocumentFiles, AVariantWithoutTemplateIsNotReportedAsMadeFromOne) {
    // A template row under key 0 makes the template query answer "template 0".
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) "
        "VALUES (0, 10800002, 0, 'Nothing', 1, NULL, 0)");
    Serve("templ", kGeneral, "general");
    ZTWPath path;
    int32_t made = -1;
    EXPECT_EQ(docs->Get(kBlankFile, 0, path, made, 1, 0, 0, 0, nullptr), kTemplateNotFound);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(Exists("cache/doc/k" + std::to_string(kBlankFile) + "v1.dku"));
}

TEST_F(DocumentFiles, TheLockFlagHasTheServerLockTheRequestedFile) {
    Serve("doc", kMarketSecond, "own");
    ZTWPath path;
    int32_t made = 0;
    ASSERT_EQ(docs->Get(kMarketSecond, 0, path, made, 3, 1, kMarket, kSecondVariant, nullptr), 0) << log.All();
    EXPECT_EQ(ReadLocal(Local("store/doc/" + std::to_string(kMarketSecond) + "/lock")), kVfsUser);
    // The document key pair was given: the rights are asked for it without a query.
    EXPECT_EQ(rights->asked, std::vector<std::string>{std::to_string(kMarket) + "/" + std::to_string(kSecondVariant)});
}

TEST_F(DocumentFiles, AContentOnlyUserWorksOnTemporaryCopies) {
    rights->contentOnly.insert(kMarket);
    Serve("doc", kMarketSecond, "own");
    const std::string key = std::to_string(kMarketSecond);
    for (int n = 0; n < 3; ++n)
        Put("temporary/k" + key + "v" + std::to_string(n) + ".dku", "old");
    Put("temporary/k" + std::to_string(kMarketDefault) + "v0.dku", "other document");

    ZTWPath path;
    int32_t made = -1;
    ASSERT_EQ(docs->Get(kMarketSecond, 0, path, made, 3, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(servicestest::LocalOf(path), Local("temporary/k" + key + "v3.dku"));
    EXPECT_EQ(ReadLocal(Local("temporary/k" + key + "v3.dku")), "own");
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(Exists("temporary/k" + key + "v" + std::to_string(n) + ".dku")) << n;
    EXPECT_TRUE(Exists("temporary/k" + std::to_string(kMarketDefault) + "v0.dku"));
    // Version 3 as the server has it may stay in the cache.
    EXPECT_TRUE(Exists("cache/doc/k" + key + "v3.dku"));
    EXPECT_EQ(servicestest::LocalOf(docs->GetPath(kMarketSecond, 0, 3, 0, 0)), Local("temporary/k" + key + "v3.dku"));
    EXPECT_EQ(rights->asked.front(), std::to_string(kMarket) + "/" + std::to_string(kSecondVariant));

    // A file made from the template does not stay in the cache as if the server had it.
    Serve("templ", kTemplateA4, "A4");
    const std::string made1 = "k" + std::to_string(kMarketDefault) + "v1.dku";
    ASSERT_EQ(docs->Get(kMarketDefault, 0, path, made, 1, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(ReadLocal(Local("temporary/" + made1)), "A4");
    EXPECT_FALSE(Exists("cache/doc/" + made1));

    // Nothing to fetch: an earlier temporary copy of the version still serves; without one the
    // fetch's code stands, and so it does without a temporary folder.
    rights->contentOnly.insert(10801001);
    const std::string kept = "temporary/k" + std::to_string(kA3File) + "v1.dku";
    Put(kept, "kept");
    ASSERT_EQ(docs->Get(kA3File, 0, path, made, 1, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(servicestest::LocalOf(path), Local(kept));
    fs::remove(Local(kept));
    EXPECT_EQ(docs->Get(kA3File, 0, path, made, 1, 0, 0, 0, nullptr), kTemplateNotFound);
    docs->SetTempCache(nullptr);
    Put(kept, "kept");
    EXPECT_EQ(docs->Get(kA3File, 0, path, made, 1, 0, 0, 0, nullptr), kTemplateNotFound);
}

// A layout user's save replaces the stored file; another workstation with an empty cache then
// gets the saved layout under the saved version.
TEST_F(DocumentFiles, ASavedLayoutIsWhatTheNextOpenGets) {
    Serve("doc", kMarketSecond, "first layout");
    ZTWPath path;
    int32_t made = 0;
    ASSERT_EQ(docs->Get(kMarketSecond, 0, path, made, 3, 1, 0, 0, nullptr), 0) << log.All();
    ASSERT_EQ(ReadLocal(servicestest::LocalOf(path)), "first layout");

    Put("edited.dku", "second layout");
    ASSERT_EQ(docs->Put(kMarketSecond, 0, servicestest::PathOf(Local("edited.dku")), 4, 1, 0, 1, 0, 0), 0) << log.All();
    EXPECT_FALSE(Exists("store/doc/" + std::to_string(kMarketSecond) + "/lock")) << "the save gives the lock back";
    // Kept in the cache as version 4, the older version gone.
    EXPECT_EQ(ReadLocal(Local("cache/doc/k" + std::to_string(kMarketSecond) + "v4.dku")), "second layout");
    EXPECT_FALSE(Exists("cache/doc/k" + std::to_string(kMarketSecond) + "v3.dku"));

    fs::remove_all(Local("cache/doc"));
    ASSERT_EQ(docs->Get(kMarketSecond, 0, path, made, 4, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(servicestest::LocalOf(path), Local("cache/doc/k" + std::to_string(kMarketSecond) + "v4.dku"));
    EXPECT_EQ(ReadLocal(servicestest::LocalOf(path)), "second layout");
}

struct WriteCase {
    const char *name;
    bool contentOnly;
    bool rightsManager;
    int32_t key;
    int32_t type;
    int32_t putResult;
    int32_t delResult; // with the file server
};

// A content-only user's document never reaches the file server, and he is told so; a check that
// cannot be made counts as content-only. Deleting asks no right.
TEST_F(DocumentFiles, StoringNeedsLayoutPermissionDeletingNone) {
    const WriteCase cases[] = {
        {"a layout user", false, true, kMarketSecond, 0, 0, 0},
        {"a content-only user", true, true, kMarketSecond, 0, kNoWritePermission, 0},
        {"a variant file of no known document", false, true, kUnknownFile, 0, kNoWritePermission, 0},
        {"a content-only user's template", true, true, kTemplateA4, 1, 0, 0},
        // Last: the registry deletes the rights manager it drops.
        {"no rights manager to ask", false, false, kMarketSecond, 0, kNoWritePermission, 0},
    };
    const std::string source = Local("layout.dku");
    Put("layout.dku", "saved layout");
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Local("store"));
        if (c.rightsManager) {
            rights->contentOnly.clear();
            if (c.contentOnly)
                rights->contentOnly.insert(kMarket);
        } else {
            factory->GetRegistry()->Remove(ClassKeyObj(IDocumentRightsMgr::kInterfaceId));
            rights = nullptr;
        }
        const char *type = c.type == 0 ? "doc" : "templ";
        const int32_t put = docs->Put(c.key, c.type, servicestest::PathOf(source), 4, 0, 1, 0, 0, 0);
        EXPECT_EQ(put, c.putResult) << log.All();
        EXPECT_EQ(Served(type, c.key), put == 0);
        // A refusal names the stored file and the local file it would have written from.
        const std::string stored =
            (c.type == 0 ? "k" : "v") + std::to_string(c.key) + (c.type == 0 ? "v4.dku" : "v4.vgb");
        if (put == kNoWritePermission)
            EXPECT_EQ(log.Detail(put), stored + " \"" + WindowsText(source) + "\"");

        Serve(type, c.key, "stored");
        const int32_t del = docs->Del(c.key, c.type, 4, 1);
        EXPECT_EQ(del, c.delResult) << log.All();
        EXPECT_EQ(Served(type, c.key), del != 0);
        // The local cache alone is anyone's to clear.
        EXPECT_EQ(docs->Del(c.key, c.type, 4, 0), 0);
    }
}

TEST_F(DocumentFiles, UnhandledTypesAreLeftAloneAndNoFileManagerIsAnError) {
    const int32_t unhandled[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 19};
    Serve("prev", kMarketSecond, "preview");
    const long before = server.Stat("requests");
    for (int32_t type : unhandled) {
        SCOPED_TRACE(type);
        ZTWPath path = servicestest::PathOf(Local("untouched"));
        int32_t made = 7;
        EXPECT_EQ(docs->Get(kMarketSecond, type, path, made, 1, 0, 0, 0, nullptr), 0);
        EXPECT_EQ(servicestest::LocalOf(path), Local("untouched"));
        EXPECT_EQ(made, 7);
        EXPECT_EQ(docs->Put(kMarketSecond, type, servicestest::PathOf(Local("untouched")), 1, 0, 1, 0, 0, 0), 0);
        EXPECT_EQ(docs->Del(kMarketSecond, type, 1, 1), 0);
        EXPECT_EQ(docs->GetPath(kMarketSecond, type, 1, 0, 0).GetPartCount(), 0);
    }
    EXPECT_EQ(server.Stat("requests"), before);
    EXPECT_TRUE(Served("prev", kMarketSecond));
    EXPECT_TRUE(rights->asked.empty());

    docs->SetFileManager(nullptr);
    for (int32_t type : {0, 1, 2, 3, 14, 19}) {
        SCOPED_TRACE(type);
        ZTWPath path;
        int32_t made = 0;
        EXPECT_EQ(docs->Get(kMarketSecond, type, path, made, 1, 0, 0, 0, nullptr), kCacheConfig);
        EXPECT_EQ(docs->Put(kMarketSecond, type, path, 1, 0, 1, 0, 0, 0), kCacheConfig);
        EXPECT_EQ(docs->Del(kMarketSecond, type, 1, 1), kCacheConfig);
        EXPECT_EQ(docs->GetPath(kMarketSecond, type, 1, 0, 0).GetPartCount(), 0);
    }
}

TEST_F(DocumentFiles, TheQueriesFindTheDefaultVariantFileAndTheGeneralTemplate) {
    ZTUnknown *made = factory->GetManager(IDocumentFileMgr::kInterfaceId);
    ASSERT_NE(made, nullptr);
    made->Release();
    auto *manager = dynamic_cast<DocumentFileMgrImpl *>(made);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetDefaultVariantFileKey(kMarketSecond), kMarketDefault);
    EXPECT_EQ(manager->GetDefaultVariantFileKey(kMarketDefault), kMarketDefault);
    EXPECT_EQ(manager->GetDefaultVariantFileKey(kUnknownFile), 0);

    int32_t vgb = -1;
    int16_t version = -1;
    EXPECT_EQ(manager->GetTemplateOfVariantFile(kA3File, vgb, version), 0);
    EXPECT_EQ(vgb, kTemplateA3);
    EXPECT_EQ(version, 2);
    EXPECT_EQ(manager->GetTemplateOfVariantFile(kUnknownFile, vgb, version), 1);

    int32_t general = -1, generalVersion = -1, own = -1;
    EXPECT_EQ(manager->GetGeneralTemplate(kTemplateA3, general, generalVersion, own), 0);
    EXPECT_EQ(general, kGeneral);
    EXPECT_EQ(generalVersion, 1);
    EXPECT_EQ(own, 2);
    // No general template row: the outputs stay.
    general = generalVersion = own = -5;
    EXPECT_EQ(manager->GetGeneralTemplate(kPoster, general, generalVersion, own), 1);
    EXPECT_EQ(general, -5);
    EXPECT_EQ(own, -5);
}

// With the file manager's logging switch on, the log tells which file stood in for which.
TEST_F(DocumentFiles, TheLogTellsWhatAFileWasMadeFrom) {
    Serve("doc", kMarketDefault, "default");
    ZTWPath path;
    int32_t made = 0;
    ASSERT_EQ(docs->Get(kMarketSecond, 0, path, made, 3, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(log.Count("Document not found"), 0) << "logging is off";

    param.cacheLog = 1;
    ASSERT_EQ(files.Initialize(param, nullptr, nullptr), 0) << log.All();
    fs::remove_all(Local("cache/doc"));
    log.ClearLines();
    ASSERT_EQ(docs->Get(kMarketSecond, 0, path, made, 3, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(log.Count("Document not found, get dva of default catalog variant"), 1) << log.All();
    const auto copied = log.LinesWith("Copy document from default catalog variant =");
    ASSERT_EQ(copied.size(), 1u) << log.All();
    EXPECT_NE(copied[0].find("k" + std::to_string(kMarketDefault) + "v3.dku to document="), std::string::npos);
    EXPECT_NE(copied[0].find("k" + std::to_string(kMarketSecond) + "v3.dku"), std::string::npos);

    // The template, then the general template of a template.
    fs::remove_all(Local("store"));
    Serve("templ", kGeneral, "general");
    log.ClearLines();
    ASSERT_EQ(docs->Get(kMarketDefault, 0, path, made, 1, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(log.Count("Document not found, get template via FileMgr"), 1) << log.All();
    EXPECT_EQ(log.LinesWith("Copy template=").size(), 1u) << log.All();
    log.ClearLines();
    ASSERT_EQ(docs->Get(kTemplateA4, 1, path, made, 1, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(log.Count("Template not found, get general template via FileMgr"), 1) << log.All();

    // A content-only user's copy.
    rights->contentOnly.insert(kMarket);
    log.ClearLines();
    fs::remove_all(Local("cache/doc"));
    ASSERT_EQ(docs->Get(kMarketDefault, 0, path, made, 1, 0, 0, 0, nullptr), 0) << log.All();
    EXPECT_EQ(log.Count("temporary, no layout permission"), 1) << log.All();
    EXPECT_EQ(log.LinesWith("Remove ").size(), 1u) << log.All();
    EXPECT_EQ(log.Count("DocumentFileMgrImpl::Put key=" + std::to_string(kMarketDefault) + " refused"), 0);
    EXPECT_EQ(docs->Put(kMarketDefault, 0, path, 2, 0, 1, 0, 0, 0), kNoWritePermission);
    EXPECT_EQ(log.Count("DocumentFileMgrImpl::Put key=" + std::to_string(kMarketDefault) + " refused"), 1);
}

} // namespace document_file_mgr_test
