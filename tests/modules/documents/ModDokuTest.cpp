// The documents module's core on a copy of the demo database: the document settings read at a
// login, the lock test of a variant file in every case it tells apart, the locked-file walk of
// the compression, and the open's refusals that end before the host is reached.
#include "app/contracts/DocParam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/rights/ComponentRightsMgrImpl.h"
#include "managers/domain/rights/ElementRightsMgrImpl.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/checks/OversetCommands.h"
#include "modules/documents/CmdSaveAsPrepDoc.h"
#include "modules/documents/CmdSavePrepDoc.h"
#include "modules/documents/DokuResults.h"
#include "modules/documents/ModDoku.h"
#include "modules/context/ModContext.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "datamodel/kavData.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_doku_test {

using demosession::S;

// The autumn flyer's file (free), two sibling files of one document variant (600 in catalogue
// variant 101, 601 in 100), and a file of another document held by the demo editor.
constexpr int32_t kFlyer = 610, kNorthCover = 600, kBaseCover = 601, kInsideBase = 602;

class DemoApp : public VeskLayoutAppImpl {
public:
    explicit DemoApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }
    int32_t GetAutomationMode() override { return automation; }
    // The two labels of the sibling refusal's explanation as the text resources give them;
    // every other text is its id, so that a test sees which one was shown.
    int32_t GetText(int32_t textId, ZTWString &out) override {
        if (textId == doku::kTextVariant || textId == doku::kTextUser) {
            out = textId == doku::kTextVariant ? u"Variant" : u"User";
        } else {
            const std::string id =
                "#" + std::to_string(textId) + (textId == doku::kTextOtherLock ? " held by <NAME>" : "");
            out = ZTWString();
            for (char c : id)
                out.AppendChar(static_cast<char16_t>(c));
        }
        return 1;
    }
    int32_t automation = 0;

private:
    DataModelFactory *m_factory;
};

// The alerts shown (buttons, kind) and the answer every question gets.
struct Shown {
    std::string text;
    int16_t buttons;
    int16_t icon;
};
inline std::vector<Shown> g_alerts;
inline int32_t g_answer = IxAlertYes;
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t icon, int16_t) {
    g_alerts.push_back({S(text), buttons, icon});
    return g_answer;
}

// The component rights with the layout right scripted: granted or not, and whether for the
// whole catalogue.
class ScriptedComponentRights : public ComponentRightsMgrImpl {
public:
    using ComponentRightsMgrImpl::ComponentRightsMgrImpl;
    ZTObject *Clone() const override { return new ScriptedComponentRights(Registry()); }
    int32_t MayModifyCompLayout() override { return g_layout; }
    int32_t MayUserModifyCompContentOnly() override { return g_contentOnly; }
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = g_layout && g_global;
        return g_layout;
    }
    static inline int32_t g_layout = 0, g_global = 0, g_contentOnly = 0;
};

// The element rights with the element-layout right scripted.
class ScriptedElementRights : public ElementRightsMgrImpl {
public:
    using ElementRightsMgrImpl::ElementRightsMgrImpl;
    ZTObject *Clone() const override { return new ScriptedElementRights(Registry()); }
    int32_t MayApplyEleLayout() override { return g_elementLayout; }
    int32_t MayApplyEleLayout(const dvfKeyObj &, int32_t *) override { return g_elementLayout; }
    static inline int32_t g_elementLayout = 0;
};

class ModDokuTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        g_alerts.clear();
        g_answer = IxAlertYes;
        ScriptedComponentRights::g_layout = ScriptedComponentRights::g_global = 0;
        ScriptedComponentRights::g_contentOnly = ScriptedElementRights::g_elementLayout = 0;
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementRightsMgr::kInterfaceId,
                                                new ScriptedElementRights(ObjectModel())),
                  0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId,
                                                new ScriptedComponentRights(ObjectModel())),
                  0);
        app = std::make_unique<DemoApp>(factory);
        module = std::make_unique<ModDoku>();
        module->SetApp(app.get());
    }
    void TearDown() override {
        module.reset();
        app.reset();
        EditorSession::TearDown();
    }
    void Lock(int32_t file, const char *user) {
        Sql("UPDATE dvf SET dvfbenc = '" + std::string(user) + "' WHERE dvfkeyi = " + std::to_string(file));
        ClientDvfMgr(factory).DropCached(nullptr);
    }
    std::string Holder(int32_t file) { return Text("SELECT dvfbenc FROM dvf WHERE dvfkeyi = " + std::to_string(file)); }
    void SetDocumentKey(const char *key, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Document' AND cnftagc = '") + key + "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', '") +
                key + "', '" + value + "')");
        ClientCentralConfigMgr(factory).Clear();
    }
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAlert};
    std::unique_ptr<DemoApp> app;
    std::unique_ptr<ModDoku> module;
};

// The three settings of the group "Document", each read from the first character of its text.
TEST_F(ModDokuTest, TheDocumentSettingsFollowTheFirstCharacterAndKeepTheirDefaults) {
    struct Case {
        const char *single;
        const char *concurrent;
        const char *pattern;
        int32_t wantSingle, wantConcurrent;
        const char16_t *wantPattern;
    } cases[] = {
        {"yes", "N", "B-", 1, 0, u"B-"}, {"x", nullptr, nullptr, 0, 1, u""}, {"0", "J", "A-Master", 0, 1, u"A-Master"},
        {nullptr, "", "", 0, 1, u""},    {"1", "n", nullptr, 1, 0, u""},
    };
    app->automation = 1; // no rights notes in between
    for (const Case &c : cases) {
        SetDocumentKey("SingleVariantOpen", c.single);
        SetDocumentKey("AllowConcurrentOpenGlobalPerm", c.concurrent);
        SetDocumentKey("MasterPattern", c.pattern);
        ASSERT_EQ(module->ReadConfiguration(), 0);
        EXPECT_EQ(module->IsSingleVariantOpen(), c.wantSingle) << (c.single ? c.single : "absent");
        EXPECT_EQ(module->IsConcurrentOpenAllowed(), c.wantConcurrent) << (c.concurrent ? c.concurrent : "absent");
        EXPECT_TRUE(module->GetMasterPattern().EqualsText(c.wantPattern)) << (c.pattern ? c.pattern : "absent");
    }
    EXPECT_TRUE(g_alerts.empty());
}

// A failing read of the central configuration is shown once and resets both switches.
TEST_F(ModDokuTest, AFailedSettingsReadIsShownAndResetsTheSwitches) {
    app->automation = 1;
    SetDocumentKey("SingleVariantOpen", "1");
    SetDocumentKey("AllowConcurrentOpenGlobalPerm", "0");
    ASSERT_EQ(module->ReadConfiguration(), 0);
    ASSERT_EQ(module->IsSingleVariantOpen(), 1);
    Sql("DELETE FROM cnf");
    ClientCentralConfigMgr(factory).Clear();
    g_alerts.clear();
    EXPECT_EQ(module->ReadConfiguration(), 0);
    EXPECT_EQ(module->IsSingleVariantOpen(), 0);
    EXPECT_EQ(module->IsConcurrentOpenAllowed(), 1);
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_EQ(g_alerts[0].icon, 2);
}

// The notes about missing layout rights at a login: which one each set of rights gets, and
// none in automation mode.
TEST_F(ModDokuTest, ALoginWithoutLayoutRightsIsToldOnceAndTheAutomationIsNot) {
    struct Case {
        const char *what;
        int32_t contentOnly, componentLayout, elementLayout, automation;
        std::vector<std::string> wantNotes;
    } cases[] = {
        {"editor with element layout", 1, 0, 1, 0, {}},
        {"editor without element layout", 1, 1, 0, 0, {"#" + std::to_string(doku::kTextLimitedLayout)}},
        {"component layout", 0, 1, 0, 0, {}},
        {"element layout", 0, 0, 1, 0, {}},
        {"no layout right", 0, 0, 0, 0, {"#" + std::to_string(doku::kTextNoLayout)}},
        {"no layout right, automation", 0, 0, 0, 1, {}},
        {"editor without element layout, automation", 1, 0, 0, 1, {}},
    };
    for (const Case &c : cases) {
        ScriptedComponentRights::g_contentOnly = c.contentOnly;
        ScriptedComponentRights::g_layout = c.componentLayout;
        ScriptedElementRights::g_elementLayout = c.elementLayout;
        app->automation = c.automation;
        g_alerts.clear();
        ASSERT_EQ(module->ReadConfiguration(), 0) << c.what;
        std::vector<std::string> notes;
        for (const Shown &shown : g_alerts)
            notes.push_back(shown.text);
        EXPECT_EQ(notes, c.wantNotes) << c.what;
        for (const Shown &shown : g_alerts) {
            EXPECT_EQ(shown.icon, 3) << c.what;
            EXPECT_EQ(shown.buttons, IxAlertOk) << c.what;
        }
    }
}

// Free files, files the user holds and files another user holds, with and without a user, with
// the answers the own-lock question gets.
TEST_F(ModDokuTest, TheLockTestTellsOwnOtherAndFreeLocksApart) {
    struct Case {
        const char *what;
        const char *holder;
        int32_t layout, automation, readOnly, answer;
        int32_t wantRc, wantNoLock;
        const char *wantHolder;
        std::vector<int16_t> wantIcons;
    } cases[] = {
        {"a free file", "", 1, 0, 0, IxAlertYes, 0, 0, "", {}},
        {"own lock released", "EDITOR", 1, 0, 0, IxAlertYes, 0, 0, "", {1}},
        {"own lock kept, layout right", "EDITOR", 1, 0, 0, IxAlertNo, doku::kErrLocked, 1, "EDITOR", {1}},
        {"own lock kept, no layout right", "EDITOR", 0, 0, 0, IxAlertNo, 0, 1, "EDITOR", {1}},
        {"another user's lock, layout right", "OTHER", 1, 0, 0, IxAlertYes, doku::kErrLocked, 1, "OTHER", {2}},
        {"another user's lock, no layout right", "OTHER", 0, 0, 0, IxAlertYes, 0, 1, "OTHER", {2}},
        {"another user's lock, read-only", "OTHER", 1, 0, 1, IxAlertNo, 0, 1, "OTHER", {1}},
        {"automation: own lock released", "EDITOR", 1, 1, 0, IxAlertNo, 0, 0, "", {}},
        {"automation: another user's lock", "OTHER", 0, 1, 0, IxAlertNo, doku::kErrLocked, 1, "OTHER", {}},
        {"automation read-only: nothing released", "EDITOR", 1, 1, 1, IxAlertNo, 0, 1, "EDITOR", {}},
    };
    for (const Case &c : cases) {
        Lock(kFlyer, c.holder);
        ScriptedComponentRights::g_layout = c.layout;
        app->automation = c.automation;
        g_answer = c.answer;
        g_alerts.clear();
        int32_t noLock = -1, alreadyLoaded = -1;
        EXPECT_EQ(module->LockDocumentVariant(dvfKeyObj(kFlyer), noLock, alreadyLoaded, c.readOnly), c.wantRc)
            << c.what;
        EXPECT_EQ(noLock, c.wantNoLock) << c.what;
        EXPECT_EQ(alreadyLoaded, 0) << c.what;
        EXPECT_EQ(Holder(kFlyer), c.wantHolder) << c.what;
        std::vector<int16_t> icons;
        for (const Shown &s : g_alerts)
            icons.push_back(s.icon);
        EXPECT_EQ(icons, c.wantIcons) << c.what;
        // The question is the own-lock text; the note names whoever holds the file.
        for (const Shown &shown : g_alerts)
            EXPECT_EQ(shown.text, shown.icon == 1 ? "#" + std::to_string(doku::kTextOwnLock)
                                                  : "#" + std::to_string(doku::kTextOtherLock) + " held by OTHER")
                << c.what;
    }
}

// In automation mode every automaton logs in as the one user: the login's own lock is a crash
// leftover to release only while no other automaton holds a waiting job of the file's document
// variant; a row stopped as crashed, a row handed back or one of another variant does not count.
TEST_F(ModDokuTest, TheAutomationReleasesTheLoginsLockOnlyWhenNoOtherAutomatonWorksOnTheVariant) {
    const std::string variant = Text("SELECT dvfdvakeyi FROM dvf WHERE dvfkeyi = " + std::to_string(kFlyer));
    ASSERT_FALSE(variant.empty());
    struct Case {
        const char *what;
        const char *worker;
        int32_t stopped;
        bool sameVariant;
        int32_t wantRc, wantNoLock;
        const char *wantHolder;
    } cases[] = {
        {"no job of the variant", nullptr, 0, true, 0, 0, ""},
        {"another automaton at work on it", "Night-Run-2", 0, true, doku::kErrLocked, 1, "EDITOR"},
        {"another automaton's job stopped as crashed", "Night-Run-2", 1, true, 0, 0, ""},
        {"a job handed back to the queue", "", 0, true, 0, 0, ""},
        {"another automaton at work on another variant", "Night-Run-2", 0, false, 0, 0, ""},
    };
    app->automation = 1;
    ScriptedComponentRights::g_layout = 1;
    for (const Case &c : cases) {
        Sql("DELETE FROM aqu");
        if (c.worker)
            Sql("INSERT INTO aqu (aqukeyi, aqujsekeyi, aqujobs, aquwrkc, aqutrys, aqunxtd, aquspes, aquerrc, aqulf1i, "
                "aqulf2i, aqulf3i, aqulf4i, aqulf5i, aqulf6i, aqutf1c, aqutf2c, aqutf3c, aquflgi, aqupris, aquwtci) "
                "VALUES (24100900, 0, 11, '" +
                std::string(c.worker) + "', 3, '2020-01-01 08:00:00', " + std::to_string(c.stopped) + ", '', " +
                (c.sameVariant ? variant : std::string("24100999")) + ", 110, 0, 0, 0, 0, 'EDITOR', '', '', 0, 0, 0)");
        Lock(kFlyer, "EDITOR");
        g_alerts.clear();
        int32_t noLock = -1, alreadyLoaded = -1;
        EXPECT_EQ(module->LockDocumentVariant(dvfKeyObj(kFlyer), noLock, alreadyLoaded, 0), c.wantRc) << c.what;
        EXPECT_EQ(noLock, c.wantNoLock) << c.what;
        EXPECT_EQ(Holder(kFlyer), c.wantHolder) << c.what;
        EXPECT_TRUE(g_alerts.empty()) << c.what;
    }
    Sql("DELETE FROM aqu");
}

// Without concurrent open, a sibling file held by another user refuses the file with the
// variant and the user in the explanation; one the login user holds does not count.
TEST_F(ModDokuTest, ASiblingFileHeldByAnotherUserRefusesTheOpenWhenConcurrentOpenIsOff) {
    app->automation = 1;
    SetDocumentKey("AllowConcurrentOpenGlobalPerm", "0");
    ASSERT_EQ(module->ReadConfiguration(), 0);
    ASSERT_EQ(module->IsConcurrentOpenAllowed(), 0);
    app->automation = 0;
    ScriptedComponentRights::g_layout = 1;
    Lock(kNorthCover, "OTHER");
    int32_t noLock = -1, alreadyLoaded = -1;

    // Only a layout right for the whole catalogue looks at the siblings.
    EXPECT_EQ(module->LockDocumentVariant(dvfKeyObj(kBaseCover), noLock, alreadyLoaded, 0), 0);
    EXPECT_EQ(noLock, 0);

    ScriptedComponentRights::g_global = 1;
    EXPECT_EQ(module->LockDocumentVariant(dvfKeyObj(kBaseCover), noLock, alreadyLoaded, 0), doku::kErrVariantInUse);
    EXPECT_EQ(noLock, 1);
    ZTString detail;
    ASSERT_NE(SubErrHand::GetInstance(), nullptr);
    ASSERT_EQ(SubErrHand::GetInstance()->GetErrorText(doku::kErrVariantInUse, detail), 1);
    const std::string name = Text("SELECT kavbezc FROM kav WHERE kavkeyi = 101");
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(std::string(detail.GetText()), "(Variant: " + name + ", User: OTHER)");
    EXPECT_TRUE(g_alerts.empty());

    // The editor's own lock of the sibling is no refusal, and nothing is released.
    Lock(kNorthCover, "EDITOR");
    EXPECT_EQ(module->LockDocumentVariant(dvfKeyObj(kBaseCover), noLock, alreadyLoaded, 0), 0);
    EXPECT_EQ(noLock, 0);
    EXPECT_EQ(Holder(kNorthCover), "EDITOR");
    EXPECT_EQ(Holder(kBaseCover), "");

    // With concurrent open allowed the siblings are not read.
    Lock(kNorthCover, "OTHER");
    app->automation = 1;
    SetDocumentKey("AllowConcurrentOpenGlobalPerm", nullptr);
    ASSERT_EQ(module->ReadConfiguration(), 0);
    EXPECT_EQ(module->LockDocumentVariant(dvfKeyObj(kBaseCover), noLock, alreadyLoaded, 0), 0);
    EXPECT_EQ(noLock, 0);
}

// The document manager as it answers when its lock write changed no row: the file was taken
// between the lock test and the load. What it was asked is recorded.
class LockLostDocumentMgr : public DocumentMgrImpl {
public:
    using DocumentMgrImpl::DocumentMgrImpl;
    ZTObject *Clone() const override { return new LockLostDocumentMgr(Registry()); }
    int32_t LoadDocument(const dvfKeyObj &file, const kavKeyObj &, const kavKeyObj &, const pavKeyObj &, ZTNotify *,
                         Document **loaded, int32_t edit, int32_t lock) override {
        g_asked.push_back(std::to_string(file.dvfkeyi) + " edit " + std::to_string(edit) + " lock " +
                          std::to_string(lock));
        if (loaded)
            *loaded = nullptr;
        return VESKNGERR_DVF_LOCKED;
    }
    static inline std::vector<std::string> g_asked;
};

// A file taken by someone else between the test and the open's lock write: the open ends with
// the lock refusal naming whoever holds it now, loads nothing and leaves that lock alone.
TEST_F(ModDokuTest, AnOpenWhoseLockWriteChangesNoRowIsRefusedAsLocked) {
    LockLostDocumentMgr::g_asked.clear();
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new LockLostDocumentMgr(ObjectModel())), 0);
    Lock(kFlyer, "OTHER");
    DocParam param;
    param._nDvfKey = kFlyer;
    IxUIDRef document;
    EXPECT_EQ(module->OpenDocument(param, document, nullptr, 0), doku::kErrLocked) << log.All();
    EXPECT_EQ(LockLostDocumentMgr::g_asked, std::vector<std::string>{"610 edit 1 lock 1"});
    EXPECT_TRUE(document.IsNull());
    EXPECT_EQ(DocumentMgr(factory).GetLoadedDocumentCount(), 0);
    EXPECT_EQ(Holder(kFlyer), "OTHER");
    ZTString detail;
    ASSERT_NE(SubErrHand::GetInstance(), nullptr);
    ASSERT_EQ(SubErrHand::GetInstance()->GetErrorText(doku::kErrLocked, detail), 1);
    EXPECT_STREQ(detail.GetText(), "OTHER");
    EXPECT_EQ(app->IsOpeningDocument(), 0);
    EXPECT_EQ(app->IsBusy(), 0);
}

// Without a login the open refuses at once and leaves the application's flags as they were.
TEST_F(ModDokuTest, AnOpenWithoutALoginIsRefused) {
    DemoApp loggedOut(nullptr);
    ModDoku alone;
    alone.SetApp(&loggedOut);
    DocParam param;
    param._nDvfKey = kFlyer;
    IxUIDRef document;
    EXPECT_EQ(alone.OpenDocument(param, document, nullptr, 0), ZTErr::SQL_NOSRV);
    EXPECT_EQ(loggedOut.IsOpeningDocument(), 0);
    EXPECT_EQ(loggedOut.IsBusy(), 0);
    int32_t noLock = -1, alreadyLoaded = -1;
    EXPECT_EQ(alone.LockDocumentVariant(dvfKeyObj(kFlyer), noLock, alreadyLoaded, 0), ZTErr::SQL_NOSRV);
    EXPECT_EQ(Holder(kFlyer), "");
}

// The compression's lock walk: one locked file anywhere in the documents' variants stops it.
TEST_F(ModDokuTest, AnyLockedVariantFileOfTheDocumentsIsFound) {
    struct Case {
        const char *what;
        std::vector<std::pair<int32_t, int32_t>> documents;
        int32_t want;
    } cases[] = {
        {"the cover alone", {{1000, 100}}, 0},
        {"the flyer, whose second layout variant's file the layouter holds", {{1100, 110}}, 1},
        {"the inside pages, held by the editor", {{1001, 100}}, 1},
        {"the flyer, then the inside pages", {{1100, 110}, {1001, 100}}, 1},
        {"nothing", {}, 0},
    };
    for (const Case &c : cases) {
        ZTObjArr documents;
        for (const auto &[key, variant] : c.documents)
            ASSERT_EQ(documents.Add(dokKeyObj(key, variant)), 0);
        int32_t error = -1;
        EXPECT_EQ(module->AnyVariantFileLocked(documents, &error), c.want) << c.what;
        EXPECT_EQ(error, 0) << c.what;
    }
    ASSERT_EQ(Holder(kInsideBase), "EDITOR");
    // A locked document is not compressed: nothing is asked of the server, nothing fails.
    ZTObjArr locked;
    ASSERT_EQ(locked.Add(dokKeyObj(1001, 100)), 0);
    EXPECT_EQ(module->CompressDocuments(locked), 0);
    EXPECT_EQ(module->CompressDocuments(ZTObjArr()), 0);
}

// Saving under another name first deletes the overflow frames, nested on the document; when that
// fails nothing else runs and its code is the result.
std::vector<std::string> g_preparationSteps;
int32_t g_overflowAnswer = 0;
int32_t TakeSaveAsSteps(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    const int32_t kind = command->GetKind();
    g_preparationSteps.push_back(std::to_string(kind) + (plain == 1 ? " nested" : " undoable") +
                                 (target.IsNull() ? " nowhere" : " on target"));
    delete command;
    return kind == CmdHideOverflow::kKind ? g_overflowAnswer : 0;
}

TEST(ModDokuSavePreparation, SavingUnderAnotherNameDeletesTheOverflowFramesFirst) {
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &TakeSaveAsSteps};
    g_preparationSteps.clear();
    g_overflowAnswer = 0x7001B;
    CmdSaveAsPrepDoc prepare;
    prepare.SetLoadImages(0);
    prepare.SetTarget(IxUIDRef(5, 1));
    EXPECT_EQ(prepare.Do(), 0x7001B);
    EXPECT_EQ(g_preparationSteps, std::vector<std::string>{"54 nested on target"}) << "nothing after the failure";
}

// The document manager with the flyer loaded for editing: the switches of its content variant
// are recorded.
class LoadedFlyerDocumentMgr : public DocumentMgrImpl {
public:
    using DocumentMgrImpl::DocumentMgrImpl;
    ZTObject *Clone() const override { return new LoadedFlyerDocumentMgr(Registry()); }
    Document *FindDocument(const dvfKeyObj &file) override { return file.dvfkeyi == kFlyer ? g_loaded : nullptr; }
    int32_t ChangeDocumentVariant(Document &, const kavKeyObj &variant) override {
        g_switched.push_back(variant.kavkeyi);
        return 0;
    }
    static inline Document *g_loaded = nullptr;
    static inline std::vector<int32_t> g_switched;
};

IxModuleManager *g_contextModules = nullptr;

// Opening the loaded flyer in another content variant switches the loaded document and tells the
// context module, whose palettes then show that variant; nothing is fetched.
TEST_F(ModDokuTest, OpeningTheLoadedFileInAnotherContentVariantTellsTheContext) {
    constexpr int32_t kOwn = 101, kOther = 102;
    std::unique_ptr<Document> loaded =
        std::make_unique<Document>(factory, dvfKeyObj(kFlyer), kavKeyObj(kOwn), kavKeyObj(kOwn));
    LoadedFlyerDocumentMgr::g_loaded = loaded.get();
    LoadedFlyerDocumentMgr::g_switched.clear();
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new LoadedFlyerDocumentMgr(ObjectModel())),
        0);
    IxModuleManager modules;
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_contextModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_contextModules = &modules;
    auto *context = new ModContext; // registers itself; the manager deletes it
    context->SetApp(app.get());

    DocParam param;
    param._nDvfKey = kFlyer;
    param._nContentKavKey = kOther;
    IxUIDRef document;
    EXPECT_EQ(module->OpenDocument(param, document, nullptr, 0), 0) << log.All();
    EXPECT_EQ(LoadedFlyerDocumentMgr::g_switched, std::vector<int32_t>{kOther});
    dvfKeyObj file;
    kavKeyObj variant;
    context->GetDocumentFile(file);
    context->GetCatalogVariant(variant);
    EXPECT_EQ(file.dvfkeyi, kFlyer);
    EXPECT_EQ(variant.kavkeyi, kOther);

    // The same content variant again: no switch, nothing told.
    context->SetDocument(dvfKeyObj(), kavKeyObj());
    param._nContentKavKey = kOwn;
    EXPECT_EQ(module->OpenDocument(param, document, nullptr, 0), 0) << log.All();
    EXPECT_EQ(LoadedFlyerDocumentMgr::g_switched, std::vector<int32_t>{kOther});
    context->GetDocumentFile(file);
    EXPECT_EQ(file.dvfkeyi, 0);
    g_contextModules = nullptr;
    LoadedFlyerDocumentMgr::g_loaded = nullptr;
}

} // namespace mod_doku_test

namespace mod_doku_test {

// The documents module's out-of-date report over the demo rows: the flyer's element and a price
// of an article on the spring inside pages changed after their files were stored; the spring
// cover did not change.
TEST_F(ModDokuTest, TheOutOfDateReportNamesEachChangedDocumentAndItsObject) {
    Sql("UPDATE dvf SET dvfdlad = '2026-01-01 00:00:00' WHERE dvfkeyi IN (601, 602, 610)");
    Sql("UPDATE pro SET prodlad = '2026-02-01 00:00:00' WHERE prokeyi = 21300010 AND prokavkeyi = 110");
    Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi) VALUES (2001, 100, 990001)");
    Sql("INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsdlad) VALUES (990001, 100, 2, '2026-02-01 00:00:00')");
    ZTObjArr documents;
    for (const auto &[key, variant] : {std::pair{1000, 100}, {1100, 110}, {1001, 100}})
        ASSERT_EQ(documents.Add(dokKeyObj(key, variant)), 0);
    auto keys = [](const ZTObjArr &found) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < found.GetCount(); ++i) {
            const auto *key = static_cast<const dokKeyObj *>(found.GetAt(i));
            out.push_back(std::to_string(key->dokkeyi) + "/" + std::to_string(key->dokkavkeyi));
        }
        return out;
    };
    const std::vector<std::string> want{"1100/110", "1001/100"};

    ZTObjArr outdated;
    log.ClearLines();
    ASSERT_EQ(module->DescribeOutOfDate(documents, outdated, 0), 0) << log.All();
    EXPECT_EQ(keys(outdated), want);
    EXPECT_TRUE(log.LinesWith("out of date").empty());

    ASSERT_EQ(module->DescribeOutOfDate(documents, outdated, 1), 0) << log.All();
    EXPECT_EQ(keys(outdated), want);
    EXPECT_EQ(log.LinesWith("out of date"),
              (std::vector<std::string>{
                  "Document (1100,110) \"Autumn flyer\", WP 1 - 4 is out of date because element (21300010,110) has "
                  "been modified.",
                  "Document (1001,100) \"Spring flyer\", WP 3 - 6 is out of date because price (990001,100,2) has "
                  "been modified."}));

    // No documents: the out array is emptied and nothing is asked or written.
    log.ClearLines();
    EXPECT_EQ(module->DescribeOutOfDate(ZTObjArr(), outdated, 1), 0);
    EXPECT_EQ(outdated.GetCount(), 0);
    EXPECT_TRUE(log.LinesWith("out of date").empty());
}

// The document manager's loads recorded; none succeeds.
class RecordingLoadDocumentMgr : public DocumentMgrImpl {
public:
    using DocumentMgrImpl::DocumentMgrImpl;
    ZTObject *Clone() const override { return new RecordingLoadDocumentMgr(Registry()); }
    int32_t LoadDocument(const dvfKeyObj &file, const kavKeyObj &, const kavKeyObj &, const pavKeyObj &, ZTNotify *,
                         Document **loaded, int32_t, int32_t) override {
        g_loads.push_back(file.dvfkeyi);
        if (loaded)
            *loaded = nullptr;
        return VESKNGERR_DVF_NOTFOUND;
    }
    int32_t LoadDocumentDefaultPagination(const dvfKeyObj &file, const kavKeyObj &, const kavKeyObj &, ZTNotify *,
                                          Document **loaded, int32_t, int32_t) override {
        g_loads.push_back(file.dvfkeyi);
        if (loaded)
            *loaded = nullptr;
        return VESKNGERR_DVF_NOTFOUND;
    }
    static inline std::vector<int32_t> g_loads;
};

// A layout variant's file that another user holds is never remade from its template: without
// layout rights the lock test hands it out without the lock, and the recovery stops there; with
// them the lock test refuses it. Either way nothing is loaded and the lock stays his.
TEST_F(ModDokuTest, RecoveringAVariantAnotherUserHoldsLoadsNothing) {
    RecordingLoadDocumentMgr::g_loads.clear();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId,
                                            new RecordingLoadDocumentMgr(ObjectModel())),
              0);
    ASSERT_EQ(Holder(22600613), "LAYOUT");
    DocParam param;
    param._nDokKey = 1100;
    param._nKavKey = param._nContentKavKey = 110;
    param._nDvaKey = 22600064;
    param._nDvfKey = 22600613;
    for (int32_t layout : {0, 1}) {
        ScriptedComponentRights::g_layout = layout;
        g_alerts.clear();
        EXPECT_EQ(module->RecoverDocumentVariant(param), 0);
        EXPECT_TRUE(RecordingLoadDocumentMgr::g_loads.empty()) << "layout right " << layout;
        EXPECT_EQ(Holder(22600613), "LAYOUT");
        ASSERT_FALSE(g_alerts.empty());
        EXPECT_EQ(g_alerts[0].text, "#" + std::to_string(doku::kTextOtherLock) + " held by LAYOUT");
    }
    // A free file is loaded for its recovery (the recording manager then refuses it).
    Lock(22600613, "");
    ScriptedComponentRights::g_layout = 0;
    EXPECT_EQ(module->RecoverDocumentVariant(param), 0);
    EXPECT_EQ(RecordingLoadDocumentMgr::g_loads, std::vector<int32_t>{22600613});
    EXPECT_EQ(app->IsBusy(), 0);
}

// Another module's save preparation: the documents module's own command on the given document,
// nested, with the nine options unchanged; the command path's answer is the result.
std::string g_savePreparation;
int32_t TakeSavePreparation(const IxUIDRef &target, IxCommand *command, int16_t plain) {
    if (auto *prepare = dynamic_cast<CmdSavePrepDoc *>(command)) {
        g_savePreparation = "prepare";
        for (int32_t i = 0; i < CmdSavePrepDoc::kTransferOptionCount; ++i)
            g_savePreparation += " " + std::to_string(prepare->GetTransferOptions()[i]);
    }
    g_savePreparation += plain == 1 ? " nested" : " undoable";
    g_savePreparation += target.IsNull() ? " nowhere" : " on target";
    delete command;
    return 0x7001B;
}

TEST(ModDokuSavePreparation, TheSavePreparationCommandRunsNestedWithTheOptionsUnchanged) {
    ModDoku module;
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &TakeSavePreparation};
    const int32_t options[9] = {1, 0, 3, 0, 5, 0, 7, 8, 2};
    EXPECT_EQ(module.PrepareSave(IxUIDRef(), nullptr, options, nullptr), 0x7001B);
    EXPECT_EQ(g_savePreparation, "prepare 1 0 3 0 5 0 7 8 2 nested nowhere");
}

} // namespace mod_doku_test
