// Rule 700 on section documents of the headless host, with the check log of a login on the demo
// database: the slugged items of a spread that name another file than its first one, and the
// page items that carry no component, section-instance or image slug, each one entry with its
// texts, file key, template key and blocking marker; a spread selection and ordinary documents.
// The section UI module's re-import: its refusals before anything is written (no module,
// switched off, no section slug, a blocking finding of its check), the one section instance of a
// text chain, and text frames that hold nothing but component marks; a spread written back into the database document
// of its file key (a document manager that holds the weekly flyer open), and hand-drawn frames
// that become components of the spread's element document or of the element their image is
// assigned to.
#include "app/core/Log.h"
#include "base/core/misc/ZTDiscard.h"
#include "db/cnfData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "ix/window/IxSnapShotUtils.h"
#include "modules/components/ModComp.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/impl/IDocumentMgr.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "datamodel/artData.h"
#include "datamodel/bldData.h"
#include "datamodel/bozData.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/sections/sections/ModSection.h"
#include "modules/sections/sections/ModSectionUI.h"
#include "modules/sections/sections/SectionReimport.h"
#include "tests/modules/support/FactoryApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/crmData.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/objects/IxUIDRefList.h"
#include "host/values/records/LvaSlug.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "managers/proxies/LogMgr.h"
#include "modules/sections/sections/SectionCheck.h"
#include "modules/sections/sections/PalSectionDocument.h"
#include "app/core/LogSelector.h"
#include "datamodel/dvfData.h"
#include "host/core/InLayoutUtils.h"
#include "tests/host/ImageFiles.h"
#include "tests/support/ObjectModelSlots.h"
#include "tests/support/TempFolder.h"
#include "tests/host/document/storage/StorageHost.h"
#include "managers/domain/rights/ComponentRightsMgrImpl.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace section_check_test {

using storagetest::StorageHost;

constexpr int32_t kTemplate = 4711, kFileA = 31001, kFileB = 31002;

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetAt(i)));
    return out;
}

// What a filed entry says; the page item by its uid.
struct Finding {
    UID item;
    int32_t file;
    int32_t nonBlocking;
    std::string message;
    bool operator==(const Finding &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Finding &f) {
    return out << "{item " << f.item << ", file " << f.file << ", marker " << f.nonBlocking << ", '" << f.message
               << "'}";
}

IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
IxSessionData ModuleSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

std::vector<std::string> g_alerts;
int32_t RecordAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
    std::string narrow;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        narrow.push_back(static_cast<char>(text.GetAt(i)));
    g_alerts.push_back(narrow);
    return defaultButton;
}

// The central configuration's switch of section documents, read by the module.
void SwitchSections(DataModelFactory *factory, ModSection &sections, const char16_t *enabled) {
    auto *config = static_cast<ICentralConfigMgr *>(factory->GetManager(ICentralConfigMgr::kInterfaceId));
    ASSERT_NE(config, nullptr);
    ZTObjArr rows;
    cnfData row;
    row.cnfnamc = ZTWString(u"VESK");
    row.cnfsecc = ZTWString(u"Document");
    row.cnftagc = ZTWString(u"EnableSectionDocuments");
    row.cnfvalc = ZTWString(enabled);
    ASSERT_EQ(rows.Add(row), 0);
    EXPECT_EQ(config->LoadFromRows(rows), 0);
    config->Release();
    ASSERT_EQ(sections.ReadConfiguration(), 0);
}

const std::string kMixed = "Objects on one spread refer to different VESK documents.";
const std::string kForeign =
    "The object is neither a (copy of a) VESK component nor an asset from the VESK asset database.";

class SectionCheckTest : public demosession::SharedEditorSession {
protected:
    void SetUp() override {
        demosession::SharedEditorSession::SetUp();
        if (HasFatalFailure())
            return;
        doc = host.driver.NewDocument("section");
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
        spreads = host.driver.Spreads(doc);
        ASSERT_EQ(spreads.size(), 2u);
    }

    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    UID Frame(int32_t spread, double left) {
        return host.driver.Frame(doc, host.driver.LayerOf(doc, spread), PMRect(left, 0, left + 40, 40));
    }
    void MakeSection() {
        ZTKeyArr files;
        ASSERT_EQ(files.Add(kFileA), 0);
        ASSERT_EQ(files.Add(kFileB), 0);
        SectionSlug slug(0, 1, 2, kTemplate, &files);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    }
    UID Instance(int32_t spread, double left, int32_t file, int32_t number) {
        const UID item = Frame(spread, left);
        SectionInstSlug slug(file, number);
        EXPECT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
        return item;
    }
    std::vector<Finding> Check(const std::vector<int32_t> &rules, const IxUIDRefList &selection = IxUIDRefList()) {
        ZTObjArr keys, logKeys;
        for (int32_t rule : rules)
            EXPECT_EQ(keys.Add(crmKeyObj(rule)), 0);
        SectionCheck(factory, selection).CheckDocument(Doc(), keys, logKeys);
        std::vector<Finding> out;
        for (int32_t i = 0; i < logKeys.GetCount(); ++i) {
            auto *entry = dynamic_cast<Log *>(LogMgr(factory).FindLogEntry(*logKeys.GetAt(i)));
            EXPECT_NE(entry, nullptr) << "entry " << i;
            if (!entry)
                continue;
            EXPECT_EQ(entry->GetTemplateKey().vgbkeyi, kTemplate);
            EXPECT_EQ(entry->kind, 1);
            EXPECT_EQ(Narrow(entry->GetCategory()), "Section document");
            out.push_back({IxUIDRefToUIDRef(entry->GetPageItem()).GetUID(), entry->GetDocumentFileKey().dvfkeyi,
                           entry->marker, Narrow(entry->GetMessage())});
        }
        return out;
    }

    // The sections module with its switch as the central configuration says.
    void Sections(const char16_t *enabled) {
        sections.SetApp(&app);
        ui.SetApp(&app);
        SwitchSections(factory, sections, enabled);
    }
    int32_t Reimport(const IxUIDRefList &spreads = IxUIDRefList()) {
        return ui.ReimportSectionDocument(Doc(), spreads);
    }
    int32_t Instance(UID item) {
        SectionInstSlug slug;
        return IxSlugUtils::GetSlug(H(item), slug) ? slug.dvfkey * 100 + slug.secinst : 0;
    }

    StorageHost host;
    IxModuleManager modules;
    IxMsgEventManager messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [this] {
                                                       g_modules = &modules;
                                                       g_messages = &messages;
                                                       return ModuleSession;
                                                   }()};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, [] {
                                                    g_alerts.clear();
                                                    return RecordAlert;
                                                }()};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> threads{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    modtest::FactoryApp app{factory};
    ModSection sections;
    // Its document check answers rule 700 during the re-import.
    ModSectionUI ui;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    IDataBase *doc = nullptr;
    std::vector<UID> spreads;
};

TEST_F(SectionCheckTest, ItemsOfAnotherFileThanTheSpreadsFirstBlockAndUnknownItemsDoNot) {
    // Spread 1: A, A, B, B with a component item and an image frame; spread 2: B, A, A and a
    // frame drawn by hand.
    Instance(0, 0, kFileA, 1);
    Instance(0, 50, kFileA, 1);
    const UID b1 = Instance(0, 100, kFileB, 2), b2 = Instance(0, 150, kFileB, 2);
    KomSlug component(5, 6, 7, 0, 2, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(Frame(0, 200)), component), 0);
    IxBldSlug image(812);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(Frame(0, 250)), image), 0);
    Instance(1, 0, kFileB, 3);
    const UID a3 = Instance(1, 50, kFileA, 4), a4 = Instance(1, 100, kFileA, 4);
    const UID drawn = Frame(1, 150);

    // Not a section document yet: nothing.
    EXPECT_TRUE(Check({700}).empty());
    MakeSection();
    EXPECT_TRUE(Check({200, 201, 699}).empty());
    const std::vector<Finding> all = {{b1, kFileB, 0, kMixed},
                                      {b2, kFileB, 0, kMixed},
                                      {a3, kFileA, 0, kMixed},
                                      {a4, kFileA, 0, kMixed},
                                      {drawn, 0, 1, kForeign}};
    EXPECT_EQ(Check({201, 700}), all);

    // Only the selected spread is looked at.
    IxUIDRefList second;
    ASSERT_EQ(second.Add(H(spreads[1])), 0);
    EXPECT_EQ(Check({700}, second), (std::vector<Finding>{all[2], all[3], all[4]}));
}

TEST_F(SectionCheckTest, ASpreadOfOneFileWithItsGroupedMembersSlugged) {
    MakeSection();
    const UID a1 = Instance(0, 0, kFileA, 1), a2 = Instance(0, 50, kFileA, 1);
    ASSERT_NE(host.driver.Group(doc, {a1, a2}), kInvalidUID);
    Instance(0, 100, kFileA, 2);
    // An item of B in a group on the second spread, after one of A.
    Instance(1, 0, kFileA, 3);
    const UID b = Instance(1, 50, kFileB, 4), loose = Frame(1, 100);
    ASSERT_NE(host.driver.Group(doc, {b, loose}), kInvalidUID);
    EXPECT_EQ(Check({700}), (std::vector<Finding>{{b, kFileB, 0, kMixed}, {loose, 0, 1, kForeign}}));
}

// The palette's check button: rule 700 through the application's document check, the findings
// of no document file from an earlier check taken out of the log first.
TEST_F(SectionCheckTest, ThePalettesCheckRunsRule700AndReplacesTheFindingsOfNoFile) {
    Sections(u"1");
    PalSectionDocument palette(app, ui);
    MakeSection();
    Instance(0, 0, kFileA, 1);
    Instance(0, 50, kFileB, 2);
    Frame(1, 0);
    auto Entries = [&](const dvfKeyObj &file) {
        ZTObjArr entries;
        EXPECT_EQ(LogMgr(factory).SelectLogEntries(LogSelector(file, ZTWString()), entries), 0);
        return entries.GetCount();
    };
    // The session's log is shared with the other tests.
    const int32_t ofFile = Entries(dvfKeyObj(kFileB));
    for (int32_t run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_EQ(palette.RunSectionCheck(Doc()), 0);
        EXPECT_EQ(Entries(dvfKeyObj()), 1) << "the foreign frame once, whatever the runs";
        EXPECT_EQ(Entries(dvfKeyObj(kFileB)), ofFile + run + 1) << "findings of a file stay until its document says";
    }
}

TEST_F(SectionCheckTest, AReimportThatCanImportNothingSaysWhyAndShowsNoSuccess) {
    // Without the module's switch, then switched on but on an ordinary document.
    Instance(0, 0, kFileA, 1);
    Sections(u"0");
    EXPECT_EQ(Reimport(), VESKNGERR_SECTION_DOCUMENTS_OFF);
    Sections(u"1");
    EXPECT_EQ(Reimport(), VESKNGERR_NOT_SECTION_DOCUMENT);
    // The error is shown (the test's error handler names the code) in place of the success.
    EXPECT_EQ(g_alerts, (std::vector<std::string>{"message F0091", "message F0090"}));
    g_alerts.clear();
    // A spread of two files blocks; only the selected spreads are checked, and the selection is
    // empty again afterwards.
    MakeSection();
    Instance(0, 50, kFileB, 2);
    EXPECT_EQ(Reimport(), VESKNGERR_DOC_CHECK_FAILED);
    IxUIDRefList second;
    ASSERT_EQ(second.Add(H(spreads[1])), 0);
    Frame(1, 0);
    const int32_t rc = Reimport(second);
    EXPECT_NE(rc, 0) << "the second spread's file is no database document";
    EXPECT_NE(rc, VESKNGERR_DOC_CHECK_FAILED) << "a foreign frame does not block";
    EXPECT_EQ(ui.ReimportSelection.GetCount(), 0);
    // The failed open may tell the user; the success message never comes.
    for (const std::string &alert : g_alerts)
        EXPECT_EQ(alert.find("imported"), std::string::npos) << alert;
}

TEST_F(SectionCheckTest, TheFramesOfATextChainShareTheLowestInstanceOfTheFirstFoundFile) {
    auto Text = [&](int32_t spread, double left) {
        return host.driver.TextFrame(doc, host.driver.LayerOf(doc, spread), PMRect(left, 0, left + 40, 40));
    };
    auto Slug = [&](UID item, int32_t file, int32_t number) {
        SectionInstSlug slug(file, number);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
    };
    // A chain over both spreads: A5, none, A3 (A3 wins); one starting B7 then A2 (B7 stays); a
    // frame of its own.
    const UID a = Text(0, 0), b = Text(0, 50), c = Text(1, 0);
    const UID d = Text(0, 100), e = Text(1, 50), lone = Text(1, 100);
    ASSERT_TRUE(host.driver.ThreadFrames(doc, a, b));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, b, c));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, d, e));
    Slug(a, kFileA, 5);
    Slug(c, kFileA, 3);
    Slug(d, kFileB, 7);
    Slug(e, kFileA, 2);
    Slug(lone, kFileA, 9);
    ASSERT_EQ(SectionReimport::UnifyTextChainInstances(Doc()), 0);
    const int32_t a3 = kFileA * 100 + 3, b7 = kFileB * 100 + 7;
    EXPECT_EQ((std::vector<int32_t>{Instance(a), Instance(b), Instance(c), Instance(d), Instance(e), Instance(lone)}),
              (std::vector<int32_t>{a3, a3, a3, b7, b7, kFileA * 100 + 9}));
}

TEST_F(SectionCheckTest, OnlyTextFramesOfMarksWithoutGapsAreCopyTextOnly) {
    struct Case {
        const char *name;
        std::u16string text;
        std::vector<std::pair<int32_t, int32_t>> marks; // start, length
        int32_t expected;
    };
    const Case cases[] = {
        {"two marks end to end", u"AppleTea", {{0, 5}, {5, 3}}, 1},
        {"a gap between", u"Apple Tea", {{0, 5}, {6, 3}}, 0},
        {"text before", u" AppleTea", {{1, 8}}, 0},
        {"text after", u"AppleTea.", {{0, 8}}, 0},
        {"no mark", u"AppleTea", {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc, 0), PMRect(0, 0, 200, 100));
        const UID story = host.driver.StoryOf(doc, frame);
        ASSERT_TRUE(host.driver.SetStoryText(doc, story, c.text));
        int32_t key = 1;
        for (const auto &[start, length] : c.marks) {
            KomMark mark(key++, 2, 3);
            ASSERT_EQ(IxMarkTextUtils::CreateMark(H(story), start, length, mark), 0);
        }
        int32_t flag = -1;
        ASSERT_EQ(SectionReimport::IsCopyTextOnly(Doc(), IxUIDRefList(H(frame)), flag), 0);
        EXPECT_EQ(flag, c.expected);
        // Behind a frame of marks only, a frame with other text decides; a graphic frame ends the look.
        IxUIDRefList items(H(frame));
        ASSERT_EQ(items.Add(H(Frame(0, 300))), 0);
        ASSERT_EQ(SectionReimport::IsCopyTextOnly(Doc(), items, flag), 0);
        EXPECT_EQ(flag, c.expected);
    }
}

// The document manager's open, save and release of database documents, as the re-import calls
// them, on the weekly flyer as the documents module holds it open.
class FlyerDocuments : public domaindoubles::Double<IDocumentMgr> {
public:
    FlyerDocuments(ZTUnknown *context, Document *flyer) : Double(context), m_flyer(flyer) {}
    Document *FindDocument(const dvfKeyObj &key) override {
        return key.dvfkeyi == demosession::WeeklyFlyerKeys::kDvf ? m_flyer : nullptr;
    }
    Document *GetLoadedDocument(const dvfKeyObj &key) override { return FindDocument(key); }
    // The flyer shows every element the test creates components of.
    int32_t SelectDocuments(const ZTSelector2 &, ZTObjArr &keys, int32_t) override {
        keys.Reset(0);
        return keys.Add(dvfKeyObj(demosession::WeeklyFlyerKeys::kDvf));
    }
    // The flyer's rows as its open cached them.
    DocVarFile *FindVariantFile(const dvfKeyObj &key) override {
        return dynamic_cast<DocVarFile *>(ObjectMgr(context, demosession::WeeklyFlyerKeys::kFileStore).Find(key));
    }
    CatalogDocument *FindCatalogDocument(const dokKeyObj &key) override {
        return dynamic_cast<CatalogDocument *>(
            ObjectMgr(context, demosession::WeeklyFlyerKeys::kCatalogDocumentStore).Find(key));
    }
    CatalogDocument *FindCatalogDocumentOfVariantFile(const dvfKeyObj &key) override {
        const DocVarFile *file = FindVariantFile(key);
        const DocumentVariant *variant =
            file ? dynamic_cast<DocumentVariant *>(ObjectMgr(context, demosession::WeeklyFlyerKeys::kVariantStore)
                                                       .Find(dvaKeyObj(file->GetData().dvfdvakeyi)))
                 : nullptr;
        return variant ? FindCatalogDocument(dokKeyObj(variant->GetData().dvadokkeyi, file->GetData().dvfkavkeyi))
                       : nullptr;
    }
    int32_t LoadDocumentDefaultPagination(const dvfKeyObj &file, const kavKeyObj &, const kavKeyObj &,
                                          ZTNotify *notifier, Document **loaded, int32_t, int32_t) override {
        calls.push_back("load " + std::to_string(file.dvfkeyi) + Progress(notifier));
        *loaded = file.dvfkeyi == demosession::WeeklyFlyerKeys::kDvf ? m_flyer
                  : stand && file.dvfkeyi == kStand                  ? stand
                                                                     : nullptr;
        return *loaded ? 0 : VESKNGERR_DVF_NOTFOUND;
    }
    int32_t SaveDocument(const dvfKeyObj &file, ZTNotify *notifier, IMergeObjectHelper *merge) override {
        calls.push_back("save " + std::to_string(file.dvfkeyi) + Progress(notifier) + (merge ? " merging" : ""));
        return 0;
    }
    void ReleaseDocument(const dvfKeyObj &file, int32_t unlock) override {
        calls.push_back("release " + std::to_string(file.dvfkeyi) + " " + std::to_string(unlock));
    }
    // " at level n" for the application's notifier.
    static std::string Progress(ZTNotify *notifier) {
        return notifier ? " at level " + std::to_string(notifier->GetLevel()) : "";
    }
    std::vector<std::string> calls;
    // The fruit stand's element document, opened under its element's number when set.
    static constexpr int32_t kStand = 18901000;
    Document *stand = nullptr;

private:
    Document *m_flyer;
};

// The layout right on the flyer, which the demo editor lacks: components read back from page
// items are local ones of the document's variant.
class LayoutRight : public ComponentRightsMgrImpl {
public:
    using ComponentRightsMgrImpl::ComponentRightsMgrImpl;
    using ComponentRightsMgrImpl::MayModifyCompLayout;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *global) override {
        if (global)
            *global = 0;
        return 1;
    }
};

// A login of its own: the flyer's components change.
class SectionReimportTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        using K = demosession::WeeklyFlyerKeys;
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps) VALUES (" +
            std::to_string(kLeftOut) + ", " + std::to_string(K::kVariant) + ", 18901000, " + std::to_string(K::kDok) +
            ", 'Pear headline', 1, 2);");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, kompoxi, "
            "kompoyi) VALUES (" +
            std::to_string(kKept) + ", " + std::to_string(K::kVariant) + ", 18901000, " + std::to_string(K::kDok) +
            ", 'Crate picture', 1, 2, 0, 0);");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES "
            "(" +
            std::to_string(kTexts) + ", " + std::to_string(K::kVariant) + ", 18901000, " + std::to_string(K::kDok) +
            ", 'Pear texts', 1, 1, 1);");
        // As the application's start-up sets it: new layout objects are the host's.
        IxSettings().hostKind = IxHostKind::Host;
        // The fruit stand's components come with it, as the flyer's open loads its elements.
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(K::kTemplate), proKeyObj(18901000, K::kVariant),
                                                           nullptr, &stand, 2, 63),
                  0)
            << log.All();
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        documents = new FlyerDocuments(ObjectModel(), flyer);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, documents), 0);
        doc = host.driver.NewDocument("section");
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
        spreads = host.driver.Spreads(doc);
        ASSERT_EQ(spreads.size(), 2u);
        // The login's factory exists from here on.
        app = std::make_unique<modtest::FactoryApp>(factory);
        // The application owns it.
        app->SetProgressNotifier(new IxNotify);
        sections.SetApp(app.get());
        ui.SetApp(app.get());
        ASSERT_NO_FATAL_FAILURE(SwitchSections(factory, sections, u"1"));
        components = std::make_unique<ModComp>(factory);
    }
    void TearDown() override {
        components.reset();
        EditorSession::TearDown();
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    // The document as an element document of the file's section, with the right to make layout
    // components.
    void MakeElementDocumentOf(int32_t file) {
        using K = demosession::WeeklyFlyerKeys;
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new LayoutRight(ObjectModel())),
            0);
        ZTKeyArr files;
        ASSERT_EQ(files.Add(file), 0);
        SectionSlug section(0, K::kCatalog, K::kVariant, K::kTemplate, &files);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), section), 0);
    }

    static constexpr int32_t kLeftOut = 18907101, kKept = 18907102, kTexts = 18907103;
    StorageHost host;
    IxModuleManager modules;
    IxMsgEventManager messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [this] {
                                                       g_modules = &modules;
                                                       g_messages = &messages;
                                                       return ModuleSession;
                                                   }()};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, [] {
                                                    g_alerts.clear();
                                                    return RecordAlert;
                                                }()};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ObjectModelSlots objects;
    testsupport::ScopedSlot<IxTextUtilsHost> threads{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ModComp> components;
    ModSection sections;
    ModSectionUI ui;
    Document *flyer = nullptr;
    Document *stand = nullptr;
    FlyerDocuments *documents = nullptr;
    IDataBase *doc = nullptr;
    std::vector<UID> spreads;
};

TEST_F(SectionReimportTest, ASpreadIsWrittenBackIntoItsDocumentAndAGoneComponentsItemsBecomeNew) {
    using K = demosession::WeeklyFlyerKeys;
    // The flyer on the first spread, another document on the second; the first spread holds an
    // instance of a component that is no longer in the database.
    ZTKeyArr files;
    ASSERT_EQ(files.Add(K::kDvf), 0);
    ASSERT_EQ(files.Add(kFileB), 0);
    SectionSlug section(0, K::kCatalog, K::kVariant, K::kTemplate, &files);
    ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), section), 0);
    const UID gone = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(0, 0, 40, 40));
    KomSlug component(18907999, 18901000, K::kVariant, 0, 2, 1);
    SectionInstSlug instance(K::kDvf, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(gone), component), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(gone), instance), 0);
    ZTObjArr flyerComponents;
    ASSERT_EQ(ClientComponentMgr(factory).SelectDocumentComponents(flyer->GetDvfKey(), flyerComponents), 0);
    LComponent *leftOut = ClientComponentMgr(factory).FindComponent(komKeyObj(kLeftOut, K::kVariant), 0);
    ASSERT_NE(leftOut, nullptr);
    ASSERT_EQ(leftOut->GetData().komdokkeyi, K::kDok);
    // A component of the flyer on its spread, moved there by the user.
    const UID kept = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(100, 50, 160, 90));
    KomSlug keptSlug(kKept, 18901000, K::kVariant, 0, 2, 1);
    SectionInstSlug keptInstance(K::kDvf, 2);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(kept), keptSlug), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(kept), keptInstance), 0);
    LComponent *keptRow = ClientComponentMgr(factory).FindComponent(komKeyObj(kKept, K::kVariant), 0);
    ASSERT_NE(keptRow, nullptr);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new LayoutRight(ObjectModel())),
              0);
    // A copy of it on the same spread, as a further instance.
    const UID copy = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(300, 50, 360, 90));
    SectionInstSlug copyInstance(K::kDvf, 3);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(copy), keptSlug), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(copy), copyInstance), 0);
    // A text component whose frame holds nothing but copy texts.
    const UID texts = host.driver.TextFrame(doc, host.driver.LayerOf(doc, 0), PMRect(0, 200, 200, 300));
    const UID textStory = host.driver.StoryOf(doc, texts);
    ASSERT_TRUE(host.driver.SetStoryText(doc, textStory, u"AppleTea"));
    KomMark apple(18907990, 2, 3), tea(18907991, 2, 3);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(H(textStory), 0, 5, apple), 0);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(H(textStory), 5, 3, tea), 0);
    KomSlug textSlug(kTexts, 18901000, K::kVariant, 0, 1, 1);
    SectionInstSlug textInstance(K::kDvf, 4);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(texts), textSlug), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(texts), textInstance), 0);

    IxUIDRefList first;
    ASSERT_EQ(first.Add(H(spreads[0])), 0);
    ASSERT_EQ(ui.ReimportSectionDocument(Doc(), first), 0) << log.All() << testing::PrintToString(documents->calls);
    const std::string file = std::to_string(K::kDvf);
    EXPECT_EQ(documents->calls,
              (std::vector<std::string>{"load " + file + " at level 1", "save " + file + " at level 1 merging",
                                        "release " + file + " 1"}))
        << "only the selected spread's document, under one level of the application's progress";
    EXPECT_EQ(app->GetProgressNotifier()->GetLevel(), 0);
    KomSlug noComponent;
    SectionInstSlug noInstance;
    EXPECT_EQ(IxSlugUtils::GetSlug(H(gone), noComponent), 0);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(gone), noInstance), 0);
    EXPECT_EQ(leftOut->GetData().komdokkeyi, 0) << "not on its spread: no longer placed in the flyer";
    EXPECT_EQ(keptRow->GetData().komdokkeyi, K::kDok) << "on its spread: still placed";
    SectionInstSlug after;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(kept), after), 1);
    // Whichever of the two placements came first stays the component, the other becomes a new
    // one of the same element under the component's name made unique, keeping its instance.
    KomSlug keptAfter, copyAfter;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(kept), keptAfter), 1);
    ASSERT_EQ(IxSlugUtils::GetSlug(H(copy), copyAfter), 1);
    ASSERT_TRUE(keptAfter.komkey == kKept || copyAfter.komkey == kKept);
    const int32_t made = keptAfter.komkey == kKept ? copyAfter.komkey : keptAfter.komkey;
    ASSERT_NE(made, kKept) << "a new component for the further placement";
    ASSERT_NE(made, 0);
    const LComponent *madeRow = ClientComponentMgr(factory).FindComponent(komKeyObj(made, K::kVariant), 0);
    ASSERT_NE(madeRow, nullptr) << log.All();
    EXPECT_EQ(madeRow->GetName(), ZTWString(u"Crate picture_1"));
    EXPECT_EQ(madeRow->GetData().komprokeyi, 18901000);
    SectionInstSlug copyInstanceAfter;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(copy), copyInstanceAfter), 1);
    EXPECT_EQ(copyInstanceAfter, copyInstance);
    EXPECT_EQ(after, keptInstance) << "the instance keeps its number";
    const LComponent *textRow = ClientComponentMgr(factory).FindComponent(komKeyObj(kTexts, K::kVariant), 0);
    ASSERT_NE(textRow, nullptr);
    EXPECT_EQ(textRow->GetData().komtyps, 4) << "copy texts only: a copy-text box";
    EXPECT_EQ(textRow->GetData().komlf1i, 0);
    EXPECT_EQ(textRow->GetName(), ZTWString(u"Copy text box"));
    // Converted just now, the box takes the texts it shows as its assigned text components.
    for (const int32_t mark : {18907990, 18907991}) {
        const ComponentAssignment *assigned =
            ClientComponentMgr(factory).FindComponentAssignment(komKeyObj(mark, 0), 0);
        ASSERT_NE(assigned, nullptr) << mark;
        EXPECT_EQ(assigned->GetData().tczcobkeyi, kTexts) << mark;
    }
    EXPECT_EQ(g_alerts, std::vector<std::string>{"The changes in section document were imported"});

    // All spreads: the second one's document cannot be opened; the flyer was written first.
    documents->calls.clear();
    g_alerts.clear();
    EXPECT_EQ(ui.ReimportSectionDocument(Doc(), IxUIDRefList()), VESKNGERR_DVF_NOTFOUND);
    EXPECT_EQ(documents->calls,
              (std::vector<std::string>{"load " + file + " at level 1", "save " + file + " at level 1 merging",
                                        "release " + file + " 1", "load " + std::to_string(kFileB) + " at level 1"}));
    EXPECT_EQ(app->GetProgressNotifier()->GetLevel(), 0) << "also after an error";
    EXPECT_TRUE(g_alerts.empty());
}

// A frame drawn by hand on the spread of an element document becomes a component of that element
// named by its kind, made unique, and a new instance of the file; items of components stay theirs.
TEST_F(SectionReimportTest, AHandDrawnFrameBecomesAComponentOfTheSpreadsElementDocument) {
    using K = demosession::WeeklyFlyerKeys;
    ASSERT_NE(stand, nullptr);
    documents->stand = stand;
    ASSERT_NO_FATAL_FAILURE(MakeElementDocumentOf(FlyerDocuments::kStand));
    const UID kept = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(100, 50, 160, 90));
    KomSlug keptSlug(kKept, 18901000, K::kVariant, 0, 2, 1);
    SectionInstSlug keptInstance(FlyerDocuments::kStand, 5);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(kept), keptSlug), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(kept), keptInstance), 0);
    const UID drawn = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(200, 50, 260, 90));

    IxUIDRefList first;
    ASSERT_EQ(first.Add(H(spreads[0])), 0);
    ASSERT_EQ(ui.ReimportSectionDocument(Doc(), first), 0) << log.All() << testing::PrintToString(documents->calls);
    KomSlug made;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(drawn), made), 1);
    EXPECT_NE(made.komkey, 0);
    EXPECT_NE(made.komkey, kKept);
    const LComponent *row = ClientComponentMgr(factory).FindComponent(komKeyObj(made.komkey, made.kavkey), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetData().komprokeyi, 18901000);
    EXPECT_EQ(row->GetName(), ZTWString(u"AutoLayoutObject"));
    SectionInstSlug instance;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(drawn), instance), 1);
    EXPECT_EQ(instance, SectionInstSlug(FlyerDocuments::kStand, 6)) << "the next number free in the document";
    KomSlug keptAfter;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(kept), keptAfter), 1);
    EXPECT_EQ(keptAfter.komkey, kKept);
}

// Hand-drawn frames on the spread of a project document, which has no element of its own, go to
// the element their image is assigned to, a frame holding the image as an image component of it;
// a frame whose image no element of the document has becomes nothing.
TEST_F(SectionReimportTest, AHandDrawnImageFrameGoesToTheElementItsImageIsAssignedTo) {
    using K = demosession::WeeklyFlyerKeys;
    constexpr int32_t kStandElement = 18901000, kStandImage = 18907201, kLooseImage = 18907202, kPearImage = 18907203,
                      kPears = 18902002;
    ASSERT_NO_FATAL_FAILURE(MakeElementDocumentOf(K::kDvf));
    const ZTWString standName(u"stand.jpg"), looseName(u"loose.jpg");
    const UID assigned = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(200, 50, 260, 90));
    IxBldSlug standImage(kStandImage, 1, 1, &standName, &standName),
        looseImage(kLooseImage, 1, 1, &looseName, &looseName);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(assigned), standImage), 0);
    // A frame holding the stand's image: an image component of the stand with the image's key.
    testsupport::TempFolder pictures("vesk-section-image");
    const std::string tiff = pictures.Local("stand.tif");
    hosttest::WriteTiff(tiff, 40, 20, 144);
    const UID picture = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(200, 150, 260, 190));
    ASSERT_EQ(InLayoutUtils::ImportFile(UIDRef(doc, picture), IDFile(tiff.c_str()), nullptr), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(picture), standImage), 0);
    const UID loose = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(300, 50, 360, 90));
    ASSERT_EQ(InSlugUtils::WriteSlug(H(loose), looseImage), 0);
    // A frame showing an image of one of the stand's articles, which the stand itself lacks.
    const ZTWString pearName(u"pears.jpg");
    IxBldSlug pearImage(kPearImage, 1, 1, &pearName, &pearName);
    const UID pear = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(400, 50, 460, 90));
    ASSERT_EQ(InSlugUtils::WriteSlug(H(pear), pearImage), 0);

    // The stand's image, assigned in the session.
    ZTObjArr images;
    ASSERT_EQ(images.Add(bldKeyObj(kStandImage)), 0);
    ASSERT_EQ(
        ClientElementMgr(factory).InsertImageAssignments(proKeyObj(kStandElement, K::kVariant), bozKeyObj(), images),
        0);
    // The pears' image, assigned to the article in the session.
    ZTObjArr articleImages;
    ASSERT_EQ(articleImages.Add(bozKeyObj(kPearImage, kPears, 2)), 0);
    ASSERT_EQ(ClientArticleMgr(factory).AppendArticleImageAssignments(artKeyObj(kPears, K::kVariant), articleImages),
              0);

    IxUIDRefList first;
    ASSERT_EQ(first.Add(H(spreads[0])), 0);
    ASSERT_EQ(ui.ReimportSectionDocument(Doc(), first), 0) << log.All() << testing::PrintToString(documents->calls);
    KomSlug made;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(assigned), made), 1) << log.All();
    const LComponent *row = ClientComponentMgr(factory).FindComponent(komKeyObj(made.komkey, made.kavkey), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetData().komprokeyi, kStandElement);
    EXPECT_EQ(row->GetData().komdokkeyi, K::kDok);
    EXPECT_EQ(row->GetName(), ZTWString(u"AutoLayoutObject"));
    SectionInstSlug instance;
    EXPECT_EQ(IxSlugUtils::GetSlug(H(assigned), instance), 1);
    KomSlug image;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(picture), image), 1) << log.All();
    const LComponent *imageRow = ClientComponentMgr(factory).FindComponent(komKeyObj(image.komkey, image.kavkey), 0);
    ASSERT_NE(imageRow, nullptr);
    EXPECT_EQ(imageRow->GetData().komtyps, 3);
    EXPECT_EQ(imageRow->GetData().komlf1i, kStandImage);
    EXPECT_EQ(imageRow->GetData().komprokeyi, kStandElement);
    EXPECT_EQ(imageRow->GetName(), ZTWString(u"AutoImage")) << "without the pictures module the kind names it";
    KomSlug none;
    EXPECT_EQ(IxSlugUtils::GetSlug(H(loose), none), 0) << "no element of the document has its image";
    EXPECT_EQ(IxSlugUtils::GetSlug(H(loose), instance), 0);
    KomSlug ofArticle;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(pear), ofArticle), 1) << "its article brings the element";
    const LComponent *pearRow =
        ClientComponentMgr(factory).FindComponent(komKeyObj(ofArticle.komkey, ofArticle.kavkey), 0);
    ASSERT_NE(pearRow, nullptr);
    EXPECT_EQ(pearRow->GetData().komprokeyi, kStandElement);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(pear), instance), 1);
}

// New objects of an element document's spread: a picture placed without image slug is found by
// its file's name and becomes an image component of that image, one whose file the database does
// not know stays as it is; a placed logo becomes a logo component named after its variant, a
// logo the database does not know a layout object without the logo's slug.
TEST_F(SectionReimportTest, UnsluggedPicturesAreFoundByTheirFileAndPlacedLogosBecomeLogoComponents) {
    constexpr int32_t kRoses = 4001, kSunnyFruit = 7300311, kBrands = 7300301;
    ASSERT_NE(stand, nullptr);
    documents->stand = stand;
    ASSERT_NO_FATAL_FAILURE(MakeElementDocumentOf(FlyerDocuments::kStand));
    testsupport::TempFolder pictures("vesk-section-unslugged");
    const auto placed = [&](const char *file, double x) {
        const std::string path = pictures.Local(file);
        hosttest::WriteTiff(path, 40, 20, 144);
        const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(x, 150, x + 60, 190));
        EXPECT_EQ(InLayoutUtils::ImportFile(UIDRef(doc, frame), IDFile(path.c_str()), nullptr), 0);
        return frame;
    };
    const UID roses = placed("roses.tif", 100), unknown = placed("nowhere-known.tif", 300);
    const UID logo = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(100, 250, 160, 290));
    LvaSlug sunnySlug(kSunnyFruit, kBrands, 1), goneSlug(7399999, kBrands, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(logo), sunnySlug), 0);
    const UID gone = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(300, 250, 360, 290));
    ASSERT_EQ(InSlugUtils::WriteSlug(H(gone), goneSlug), 0);

    IxUIDRefList first;
    ASSERT_EQ(first.Add(H(spreads[0])), 0);
    ASSERT_EQ(ui.ReimportSectionDocument(Doc(), first), 0) << log.All() << testing::PrintToString(documents->calls);
    const auto component = [&](UID item) -> const LComponent * {
        KomSlug slug;
        if (IxSlugUtils::GetSlug(H(item), slug) != 1 || slug.komkey == 0)
            return nullptr;
        return ClientComponentMgr(factory).FindComponent(komKeyObj(slug.komkey, slug.kavkey), 0);
    };
    IxBldSlug found;
    ASSERT_EQ(IxSlugUtils::GetSlug(H(roses), found), 1) << log.All();
    EXPECT_EQ(found.GetImageKey(), kRoses);
    const LComponent *image = component(roses);
    ASSERT_NE(image, nullptr) << log.All();
    EXPECT_EQ(image->GetData().komtyps, 3);
    EXPECT_EQ(image->GetData().komlf1i, kRoses);
    EXPECT_EQ(image->GetData().komprokeyi, 18901000);
    EXPECT_EQ(component(unknown), nullptr);
    SectionInstSlug instance;
    EXPECT_EQ(IxSlugUtils::GetSlug(H(unknown), instance), 0);
    EXPECT_EQ(IxSlugUtils::GetSlug(H(unknown), found), 0);

    const LComponent *sunny = component(logo);
    ASSERT_NE(sunny, nullptr) << log.All();
    EXPECT_EQ(sunny->GetData().komtyps, 5);
    EXPECT_EQ(sunny->GetName(), ZTWString(u"Sunny Fruit"));
    EXPECT_EQ(sunny->GetData().komlf1i, kSunnyFruit);
    EXPECT_EQ(sunny->GetData().komlf2i, kBrands);
    EXPECT_EQ(sunny->GetData().komlf3i, 1);
    const LComponent *plain = component(gone);
    ASSERT_NE(plain, nullptr) << log.All();
    EXPECT_NE(plain->GetData().komtyps, 5) << "the component command decides its kind as for any frame";
    EXPECT_EQ(plain->GetData().komlf1i, 0);
    EXPECT_EQ(plain->GetName(), ZTWString(u"AutoLayoutObject"));
    LvaSlug left;
    EXPECT_EQ(IxSlugUtils::GetSlug(H(gone), left), 0) << "the unknown logo's slug is removed";
}

} // namespace section_check_test
