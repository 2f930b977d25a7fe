// The section documents' interactive module without a host: the section file names in the cache
// root, the save that keeps the file at the chosen path until the new one is there, the receiver
// registering opened and closed section documents on item and slug tables, and, on a copy of the
// demo database, the section document's variant type and the section module's switch.
#include "app/contracts/DocParam.h"
#include "app/core/MessageIds.h"
#include "app/core/UIDMessage.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxHostAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/sections/sections/ModSection.h"
#include "modules/sections/sections/ModSectionMsgEventReceiver.h"
#include "modules/sections/sections/ModSectionUI.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mod_section_ui_test {

// Format 4 is also what the tests pass to GetPathText, so a path made here can be compared as text
// with the string it came from.
ZTWPath PathOf(const std::string &text) {
    return ZTWPath(testsupport::Widen(text.c_str()), 4);
}

// A missing file reads as an empty string, just like an empty one, so a test that must tell them
// apart also has to look at Names.
std::string Read(const std::string &file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// directory_iterator promises no order, so the names are sorted before they are compared with a
// fixed list. Subfolders are listed but not entered.
std::vector<std::string> Names(const std::string &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The third case is the telling one: with 1 and 3 taken the answer is 2, so the search fills the
// first gap instead of adding one to the highest number.
TEST(ModSectionUIFilesTest, TheSectionFileTakesTheFirstFreeNumberInTheCacheRoot) {
    struct Case {
        std::vector<int> existing;
        std::string name;
    } cases[] = {{{}, "sec_1.dku"}, {{1, 2}, "sec_3.dku"}, {{1, 3}, "sec_2.dku"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so files of the previous case cannot take up numbers.
        testsupport::TempFolder folder;
        for (int n : c.existing)
            std::ofstream(folder.Path() + "/sec_" + std::to_string(n) + ".dku") << "taken";
        ZTWFileCache cache;
        ASSERT_EQ(cache.Setup(PathOf(folder.Path()), 100, 300), 0);
        ZTWPath path;
        ASSERT_EQ(ModSectionUI::MakeSectionFileName(&cache, path), 0);
        EXPECT_EQ(testsupport::Narrow(path.GetPathText(4)), folder.Path() + "/" + c.name);
    }
    testsupport::TempFolder folder;
    const std::string file = folder.Path() + "/root";
    std::ofstream(file) << "not a folder";
    ZTWFileCache cache;
    ZTDiscard(cache.Setup(PathOf(file), 100, 300), "a file for a root cannot be set up");
    // The path starts out filled; otherwise the check that a failure clears it would hold even if
    // nothing touched it.
    ZTWPath path = PathOf(folder.Path());
    EXPECT_EQ(ModSectionUI::MakeSectionFileName(&cache, path), 0x70015);
    EXPECT_TRUE(path.GetPathText(4).IsEmpty()) << "the path is cleared";
    EXPECT_EQ(ModSectionUI::MakeSectionFileName(nullptr, path), 0x70015);
}

TEST(ModSectionUIFilesTest, AFailedSaveKeepsTheFileAtTheChosenPathAndLeavesNothingBeside) {
    struct Case {
        const char *name;
        bool oldFile;
        int32_t result;
        std::string content;
    } cases[] = {
        {"a save over an old file replaces it", true, 0, "new"},
        {"a failed save over an old file keeps it", true, 0x70007, "old"},
        {"a save to a new path", false, 0, "new"},
        {"a failed save to a new path leaves nothing", false, 0x70007, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder folder;
        const std::string target = folder.Path() + "/section.dku";
        if (c.oldFile)
            std::ofstream(target) << "old";
        int32_t saves = 0;
        // The callback writes to the path it is handed, not to the target. In the failing cases it
        // leaves "partial" there, so finding "old" or nothing at the target shows that unfinished
        // content did not get through.
        const int32_t rc = ModSectionUI::SaveKeepingOldFile(PathOf(target), [&](const ZTWPath &path) {
            ++saves;
            // A failing save may still have begun the file.
            std::ofstream(testsupport::Narrow(path.GetPathText(4))) << (c.result == 0 ? "new" : "partial");
            return c.result;
        });
        // The callback's own code comes back unchanged, here 0 or 0x70007.
        EXPECT_EQ(rc, c.result);
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(Read(target), c.content);
        // Empty content stands for no file at all. The listing tells that apart from an empty
        // file, and it also catches any helper file left beside the target.
        const std::vector<std::string> left =
            c.content.empty() ? std::vector<std::string>{} : std::vector<std::string>{"section.dku"};
        EXPECT_EQ(Names(folder.Path()), left);
    }
}

// Page items and document slugs as tables; the scan walks one spread with the listed items.
std::map<std::pair<uintptr_t, int64_t>, SectionInstSlug> g_instances;
// The key holds the database as well as the id, because the tests use id 1 in several databases at
// once.
std::map<std::pair<uintptr_t, int64_t>, SectionSlug> g_documents;
// Kept in the order in which the scan hands them out. Items of all databases share this list and
// are filtered by spread.
std::vector<IxUIDRef> g_items;

// Returns 1 and fills the slug when the item is listed. If the caller asks for another slug type
// or the item is unknown, it returns 0 and leaves the slug as it was.
int32_t ReadItemSlug(const IxUIDRef &item, IxStorageData &slug) {
    auto *instance = dynamic_cast<SectionInstSlug *>(&slug);
    const auto found = g_instances.find({item.GetDatabase(), item.GetId()});
    if (!instance || found == g_instances.end())
        return 0;
    *instance = found->second;
    return 1;
}

// Same contract as ReadItemSlug, but for SectionSlug and the document table.
int32_t ReadDocumentSlug(const IxUIDRef &item, IxStorageData &slug) {
    auto *section = dynamic_cast<SectionSlug *>(&slug);
    const auto found = g_documents.find({item.GetDatabase(), item.GetId()});
    if (!section || found == g_documents.end())
        return 0;
    *section = found->second;
    return 1;
}

// The two tables are reached by different calls: item slugs through getSlug, document slugs
// through getSlugUnchecked. Code that reads a document slug through getSlug would find nothing
// here.
IxSlugUtilsHost SlugTables() {
    IxSlugUtilsHost host;
    host.getSlug = ReadItemSlug;
    host.getSlugUnchecked = ReadDocumentSlug;
    return host;
}

IxBoxScanerHost OneSpread() {
    IxBoxScanerHost h;
    h.getSpreads = [](const IxUIDRef &document, IxUIDRefList &spreads) {
        // The caller may pass a list that is already filled, so it is emptied before the single
        // spread, id 1000 in the document's own database, is added.
        spreads.SetSize(0);
        return spreads.Add(IxUIDRef(document.GetDatabase(), 1000));
    };
    h.getMasterSpreads = [](const IxUIDRef &, IxUIDRefList &masters) {
        masters.SetSize(0);
        return 0;
    };
    h.getSpreadItems = [](const IxUIDRef &spread, IxUIDRefList &items, int32_t) {
        items.SetSize(0);
        // Matching on the database keeps the items of two open documents apart, although their
        // spreads both have id 1000.
        for (const IxUIDRef &item : g_items)
            if (item.GetDatabase() == spread.GetDatabase() && items.Add(item) != 0)
                return 0;
        // This result is a flag, 1 for items found and 0 for none, whereas getSpreads returns an
        // error code in which 0 means success.
        return items.GetCount() > 0 ? 1 : 0;
    };
    // From here on the answers are neutral: no pages, text frames, stories, inline items or
    // children. The scan therefore meets just the items listed in g_items.
    h.getPageCount = [](const IxUIDRef &) { return 0; };
    h.getPage = [](IxUIDRef &page, const IxUIDRef &, int32_t) { page.Clear(); };
    h.getMasterOfPage = [](IxUIDRef &master, const IxUIDRef &) { master.Clear(); };
    h.isTextFrame = [](const IxUIDRef &) { return 0; };
    h.isInFrame = [](const IxUIDRef &) { return 0; };
    h.getStoryOfFrame = [](const IxUIDRef &, IxUIDRef &story, int32_t &length) {
        story.Clear();
        length = 0;
        return 0;
    };
    h.getInlineItems = [](const IxUIDRef &, int32_t, int32_t, IxUIDRefList &, int32_t) { return 0; };
    h.getChildItems = [](const IxUIDRef &, IxUIDRefList &children) { children.SetSize(0); };
    return h;
}

// Borrowed pointers, set by the tests. The session's functions read them when called, so a manager
// can be swapped after the slot has been filled.
IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

class ModSectionReceiverTest : public testing::Test {
protected:
    void SetUp() override {
        // The globals come before the modules: neither constructor is given a manager, so the one
        // that owns them has to be found through the session.
        g_modules = &modules;
        g_messages = &messages;
        sections = new ModSection; // the module manager owns it
        ui = new ModSectionUI;
        ASSERT_EQ(ui->Init(), 0);
    }
    // The tables are globals and outlive the fixture, so without this the next test would see the
    // documents and items of this one.
    void TearDown() override {
        g_instances.clear();
        g_documents.clear();
        g_items.clear();
    }
    // The body runs before the members are destroyed, so while the managers are torn down the
    // session already returns null instead of a half-destroyed manager.
    ~ModSectionReceiverTest() override {
        g_modules = nullptr;
        g_messages = nullptr;
    }
    // Message 2 or 8 for the document, delivered as the application's receiver would.
    void Deliver(int32_t id, const IxUIDRef &document) {
        UIDMessage message(id, document);
        // Write has to come before GetBuffer is used. A failed ASSERT leaves just this helper; the
        // calling test goes on.
        ASSERT_EQ(message.Write(), 0);
        ASSERT_EQ(messages.Deliver(id, message.GetBuffer(), nullptr, ZTWString()), 0);
    }
    // How many messages 1111 wait, and none afterwards.
    int32_t Queued1111() {
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(messages))
            count += m.id == MessageIds::kSectionDocumentsChanged ? 1 : 0;
        // Counting also empties the queue of 1111, so each call reports what was posted since the
        // previous one.
        messages.RemoveQueued(MessageIds::kSectionDocumentsChanged);
        return count;
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugTables};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, OneSpread};
    // Declared before the module manager and therefore destroyed after it, so the message manager
    // still exists while the modules go.
    IxMsgEventManager messages;
    IxModuleManager modules;
    ModSection *sections = nullptr;
    ModSectionUI *ui = nullptr;
};

TEST_F(ModSectionReceiverTest, OpenedSectionDocumentsAreRegisteredWithTheirNextFreeNumberAndLeaveWhenClosed) {
    // Two section documents whose root objects both have id 1, and an ordinary one.
    const IxUIDRef first(0x1000, 1), second(0x2000, 1), ordinary(0x3000, 1);
    g_documents[{0x1000, 1}] = SectionSlug(0, 15100010, 15100011, 15100020);
    g_documents[{0x2000, 1}] = SectionSlug(0, 15100010, 15100011, 15100020);
    // Item 10 gets number 4 and item 14 gets number 0, so the highest number is met first. Taking
    // the last number plus one would give 1; the expected counter is the highest plus one, 5.
    for (int32_t n = 0; n < 5; ++n) {
        g_items.emplace_back(0x1000, 10 + n);
        g_instances[{0x1000, 10 + n}] = SectionInstSlug(15100121, 4 - n);
    }
    // Item 20 has no slug and must not disturb the count. The item in 0x2000 shares id 10 with a
    // numbered item of the first document; a lookup by id alone would wrongly give the second
    // document a counter of 5.
    g_items.emplace_back(0x1000, 20);
    g_items.emplace_back(0x2000, 10);
    EXPECT_EQ(ui->IsSectionDocument(first), 1);
    EXPECT_EQ(ui->IsSectionDocument(ordinary), 0);

    Deliver(2, ordinary);
    EXPECT_EQ(sections->GetOpenDocuments().GetCount(), 0);
    EXPECT_EQ(Queued1111(), 0) << "an ordinary document posts nothing when it opens";
    Deliver(2, first);
    Deliver(2, second);
    EXPECT_EQ(sections->GetOpenDocuments().GetCount(), 2);
    EXPECT_EQ(sections->GetInstanceCounter(first), 5) << "numbers 0 to 4";
    EXPECT_EQ(sections->GetInstanceCounter(second), 1) << "no slugged items";
    EXPECT_EQ(Queued1111(), 1) << "a waiting 1111 is replaced";

    Deliver(8, ordinary);
    EXPECT_EQ(Queued1111(), 1) << "every close posts";
    EXPECT_EQ(sections->GetOpenDocuments().GetCount(), 2);
    // Both documents have id 1, so removal has to compare the database too. The second one then
    // moves up to index 0.
    Deliver(8, first);
    EXPECT_EQ(sections->GetOpenDocuments().Find(first), -1);
    EXPECT_EQ(sections->GetOpenDocuments().Find(second), 0);
    // A counter of 0 means not registered; a registered document without numbered items has 1.
    EXPECT_EQ(sections->GetInstanceCounter(first), 0);
    EXPECT_EQ(sections->GetInstanceCounter(second), 1) << "the other document's counter stays";
}

// The fixture's TearDown does not clear this list, so a test empties it before recording.
std::vector<int32_t> g_alerts;
IxHostAlert AlertRecorder() {
    IxHostAlert alert;
    alert.errorAlert = [](int32_t code) { g_alerts.push_back(code); };
    return alert;
}

TEST_F(ModSectionReceiverTest, ASectionDocumentWhoseScanFailsIsShownAndNotRegistered) {
    const IxUIDRef document(0x1000, 1);
    g_documents[{0x1000, 1}] = SectionSlug(0, 15100010, 15100011, 15100020);
    g_alerts.clear();
    testsupport::ScopedSlot<IxHostAlert> alerts{IxHostAlertSlot, AlertRecorder};
    // A copy of the working host in which just the spread lookup fails, so the error can come from
    // nowhere else in the walk.
    IxBoxScanerHost broken = OneSpread();
    broken.getSpreads = [](const IxUIDRef &, IxUIDRefList &) { return int32_t{0x70019}; };
    // Replaces what the fixture put into the slot. The host is captured by value, so the function
    // does not depend on the local variable.
    walk.Fill([broken] { return broken; });
    // Deliver also asserts a result of 0: the failed scan is reported as an alert, not as a failed
    // delivery.
    Deliver(2, document);
    EXPECT_EQ(g_alerts, std::vector<int32_t>{0x70019});
    EXPECT_EQ(sections->GetOpenDocuments().GetCount(), 0);
    EXPECT_EQ(sections->GetInstanceCounter(document), 0);
    EXPECT_EQ(Queued1111(), 1) << "the palette still hears of it";
}

class ModSectionDemoTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp merely returns from there, so it has to be checked
        // before the factory is used.
        if (HasFatalFailure())
            return;
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
    }
    void TearDown() override {
        g_documents.clear();
        EditorSession::TearDown();
    }
    // Declared before the module, which holds a pointer to it, and so destroyed after it.
    std::unique_ptr<modtest::FactoryApp> app;
    ModSection module;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugTables};
};

TEST_F(ModSectionDemoTest, TheVariantTypeOfTheSectionsProjectVariantAndTheSwitch) {
    const IxUIDRef document(0x1000, 1), ordinary(0x3000, 1);
    g_documents[{0x1000, 1}] = SectionSlug(0, 15100010, 15100011, 15100020);
    ktyKeyObj type(7);
    cltKeyObj cluster(7);
    kvtKeyObj variantType(7);
    // A result of 1 means found. The slug names project variant 15100011, and the demo data leads
    // from there to the three keys checked below.
    ASSERT_EQ(GetSectionVariantType(app.get(), document, type, cluster, variantType), 1) << log.All();
    EXPECT_EQ(type.ktykeyi, 15100001);
    EXPECT_EQ(cluster.cltkeyi, 15100007);
    EXPECT_EQ(variantType.kvtkeyi, 15100005);
    // A project variant whose variant type does not exist, and a slug of a variant that does not.
    Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (15100099, 15100010, "
        "15100098, 0, 'Untyped')");
    // Each document breaks the lookup at another step: variant 15100099 exists but points to the
    // missing variant type 15100098, while variant 15100097 has no row at all. The ordinary
    // document already fails at the slug.
    const IxUIDRef untyped(0x1000, 2), deleted(0x1000, 3);
    g_documents[{0x1000, 2}] = SectionSlug(0, 15100010, 15100099, 15100020);
    g_documents[{0x1000, 3}] = SectionSlug(0, 15100010, 15100097, 15100020);
    struct Case {
        const char *name;
        IxUIDRef document;
    } cases[] = {{"no section document", ordinary}, {"no such variant type", untyped}, {"no such variant", deleted}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        type = ktyKeyObj(7);
        cluster = cltKeyObj(7);
        variantType = kvtKeyObj(7);
        EXPECT_EQ(GetSectionVariantType(app.get(), c.document, type, cluster, variantType), 0);
        EXPECT_EQ(type.ktykeyi + cluster.cltkeyi + variantType.kvtkeyi, 0) << "all three cleared";
    }

    EXPECT_EQ(module.IsEnabled(), 0) << "off until the configuration is read";
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.IsEnabled(), 1);
    // Logging out switches the module off although the stored value still says on.
    module.Logout();
    EXPECT_EQ(module.IsEnabled(), 0);
    Sql("UPDATE cnf SET cnfvalc = '0' WHERE cnfsecc = 'Document' AND cnftagc = 'EnableSectionDocuments'");
    // The row was changed by plain SQL, past the configuration manager, so its cached values have
    // to go before the next read can see the change.
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(module.IsEnabled(), 0);
    // Switched on again first: with the switch at 0, a failed read that keeps it would look the
    // same as one that turns it off.
    Sql("UPDATE cnf SET cnfvalc = '1' WHERE cnfsecc = 'Document' AND cnftagc = 'EnableSectionDocuments'");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module.ReadConfiguration(), 0);
    Sql("DELETE FROM cnf");
    ClientCentralConfigMgr(factory).Clear();
    EXPECT_NE(module.ReadConfiguration(), 0) << "an unreadable section is returned";
    EXPECT_EQ(module.IsEnabled(), 1) << "and keeps the switch";
}

// The application with a file cache of its own.
class CacheApp : public modtest::FactoryApp {
public:
    // The cache is borrowed and must outlive the application. The factory may be null, which the
    // test uses for nobody being logged in.
    CacheApp(DataModelFactory *factory, ZTWFileCache *cache) : FactoryApp(factory), m_cache(cache) {}
    ZTWFileCache *GetFileCache() override { return m_cache; }

private:
    ZTWFileCache *m_cache;
};

TEST_F(ModSectionDemoTest, NothingIsCreatedWhileSectionDocumentsAreOffAndAnUnreadableTemplateStopsBeforeAnyFile) {
    testsupport::TempFolder folder;
    ZTWFileCache cache;
    ASSERT_EQ(cache.Setup(PathOf(folder.Path()), 100, 300), 0);
    // Both applications share one cache and differ just in the factory, so the refusal further
    // down can be put down to the missing login.
    CacheApp withCache(factory, &cache), loggedOut(nullptr, &cache);
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    auto *sections = new ModSection; // the module manager owns it
    auto *ui = new ModSectionUI;
    sections->SetApp(&withCache);
    DocParam param;
    param._nKatKey = 15100010;
    param._nKavKey = 15100011;
    param._nVgbKey = 15100099;
    ASSERT_EQ(param._aDokKeys.Add(15100101), 0);

    ui->SetApp(&withCache);
    // Refusals return 0, not an error, so the result alone does not show that nothing was created;
    // the folder check at the end covers these calls as well.
    EXPECT_EQ(ui->CreateSectionDocument(param), 0) << "off until the configuration is read";
    ASSERT_EQ(sections->ReadConfiguration(), 0);
    ASSERT_EQ(sections->IsEnabled(), 1);
    ui->SetApp(&loggedOut);
    EXPECT_EQ(ui->CreateSectionDocument(param), 0) << "nobody logged in";
    ui->SetApp(&withCache);
    const int32_t rc = ui->CreateSectionDocument(param);
    EXPECT_NE(rc, 0) << "a template that cannot be read";
    // 0x70015 is what MakeSectionFileName returns for an unusable cache. Another code shows that
    // the call did not stop at naming the file.
    EXPECT_NE(rc, 0x70015);
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{}) << "no file was made";
    EXPECT_EQ(sections->GetOpenDocuments().GetCount(), 0);
    EXPECT_EQ(withCache.IsBusy(), 0) << "the busy flag is put back";
    // Cleared while the local manager is still alive, so the global does not point to a destroyed
    // object once the test returns.
    g_modules = nullptr;
}

} // namespace mod_section_ui_test
