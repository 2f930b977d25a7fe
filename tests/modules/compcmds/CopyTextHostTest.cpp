// Copy texts on the headless host over a copy of the demo database, logged in as the demo editor:
// the copy-text box of "Strawberries" placed through the components module puts its copy text
// into the frame its assignment names under one component mark, leaves the copy text the variant
// file already holds where it is, and is stored without its texts; the document saved and opened
// again carries the same slugs and marks. A text component put into a bare frame, and the copy
// texts of a removed box recorded as not placed.
#include "app/contracts/DocComponent.h"
#include "app/core/CompCommandSeam.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/value/ZTBinary.h"
#include "db/cnfData.h"
#include "datamodel/kavData.h"
#include "datamodel/vgbData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/OversetMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/text/IxStoryInImpl.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "app/core/ModBoxName.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "app/contracts/IEditComponentHelperUI.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "datamodel/bloData.h"
#include "host/values/records/TranslateComponent.h"
#include "ix/utils/IxPageUtils.h"
#include "app/contracts/IModBatch.h"
#include "app/contracts/IModBoxName.h"
#include "app/contracts/IModField.h"
#include "app/core/UnattendedWork.h"
#include "app/core/AppTxtHand.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "modules/compcmds/CmdCreateCopytextsFromTextCopy.h"
#include "modules/compcmds/CmdGlobalizeComps.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"
#include "modules/compcmds/CmdMoveComps.h"
#include "modules/compcmds/CmdSaveComp.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "modules/compcmds/CmdModifyComp.h"
#include "modules/compcmds/CmdUpdateComps.h"
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "modules/compcmds/CopyTextRefresh.h"
#include "base/core/object/ZTNotify.h"
#include "platform/sys/Clock.h"
#include "modules/compcmds/CmdPutTextCompIntoDoc.h"
#include "modules/compcmds/CmdReadCompFromDoc.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/BoxNameModuleDouble.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "modules/compcmds/ComponentCommandMakers.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compcmds/CopyTextAssignments.h"
#include "modules/components/CopyTextBoxConverter.h"
#include "modules/components/ModComp.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "plugin/VeskStartup.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "base/core/misc/ConfigW.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

namespace copy_text_host_test {

// The component placement project of the demo (C8, C9): the first variant file of "Strawberry
// week", its project variant, the copy-text box, its copy text and the copy text of the same box
// that the test lets the variant file hold already.
constexpr int32_t kFile = 19100600, kVariant = 19100200, kDocument = 19100400, kTemplate = 7700001;
constexpr int32_t kBox = 19101003, kCopy = 19101004, kEarlyCopy = 19301001;
const char16_t kCopyText[] = u"Sweet and ripe, picked this morning.";

Document *g_document = nullptr;

FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) -> Document * { return g_document; };
    routines.getDocDbContextByDokSlug = routines.getDocDbContext;
    return routines;
}

int32_t Answer(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    return IxAlertOk;
}

struct Marked {
    int32_t komkey, start, end;
    bool operator==(const Marked &other) const {
        return komkey == other.komkey && start == other.start && end == other.end;
    }
};

std::ostream &operator<<(std::ostream &out, const Marked &m) {
    return out << m.komkey << " [" << m.start << ", " << m.end << ")";
}

class CopyTextHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        AddRows();
        app = std::make_unique<modtest::FactoryApp>(factory);
        module = std::make_unique<ModComp>();
        module->SetApp(app.get());
        // The read-only model of the document, on its template, as the document manager loads it.
        DocumentMgr documents(factory);
        DocTemplate *docTemplate = nullptr;
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 0, nullptr, &docTemplate), 0) << log.All();
        ASSERT_EQ(documents.LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
        g_document = documents.FindDocument(dvfKeyObj(kFile));
        ASSERT_NE(g_document, nullptr);
        doc = host.driver.NewDocument("strawberry week");
        ASSERT_NE(doc, nullptr);
        const auto spreads = host.driver.Spreads(doc);
        ASSERT_FALSE(spreads.empty());
        ASSERT_TRUE(host.driver.AddPages(doc, spreads[0], 1, 1));
        ASSERT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
    }
    void TearDown() override {
        g_document = nullptr;
        module.reset();
        app.reset();
        EditorSession::TearDown();
    }

    // Rows a test adds to its copy before the document model is loaded.
    virtual void AddRows() {}
    IxUIDRef Ref(IDataBase *db, UID uid) const { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    IxUIDRef Target() const { return Ref(doc, doc->GetRootUID()); }
    LComponent *Component(int32_t key) {
        return ClientComponentMgr(factory).FindComponent(komKeyObj(key, kVariant), 0);
    }
    int32_t Held(int32_t key) {
        const kavKeyObj variant = g_document->GetVariantKavKey();
        return g_document->FindInVariantFiles(komKeyObj(key, kVariant), &variant);
    }
    // Every component mark of the story, in text order.
    static std::vector<Marked> Marks(const IxUIDRef &story) {
        std::vector<Marked> out;
        int32_t position = 0;
        const int32_t length = IxTextUtils::GetStoryLength(IxUIDRef(), story);
        while (position <= length) {
            KomMark mark;
            int32_t start = 0, end = 0;
            if (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) != 1)
                break;
            if (mark.komkey != 0)
                out.push_back({mark.komkey, start, end});
            position = end > position ? end : position + 1;
        }
        return out;
    }
    static std::u16string Text(const IxUIDRef &story, int32_t start, int32_t count) {
        ZTWString text;
        (void)IxTextUtils::GetStoryText(story, start, count, text);
        std::u16string out;
        for (int32_t i = 0; i < text.GetLength(); ++i)
            out.push_back(text.GetAt(i));
        return out;
    }
    // The frame of the document carrying the box name, with its story.
    static IxUIDRef FrameNamed(const IxUIDRef &document, const char16_t *name, IxUIDRef &story) {
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(document, items, 1);
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            IxBoxNameSlug slug;
            if (IxSlugUtils::GetSlug(*items.GetAt(i), slug) == 1 && slug.GetName() == ZTWString(name)) {
                int32_t start = 0, end = 0, length = 0;
                (void)IxTextUtils::GetStoryOfFrame(*items.GetAt(i), story, start, end, length);
                return *items.GetAt(i);
            }
        }
        return IxUIDRef();
    }
    // The copy-text box placed through the components module.
    void PlaceBox() {
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(komKeyObj(kBox, kVariant)), 0);
        IxUIDRefList placed;
        ASSERT_EQ(module->PutComponentsIntoDoc(Target(), *g_document, keys, 0, nullptr, &placed, 0), 0) << log.All();
        ASSERT_GT(placed.GetCount(), 0);
    }
    // A bare text frame on the first page with the text given.
    IxUIDRef BareFrame(const std::u16string &text, IxUIDRef &story) {
        const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(40, 400, 240, 500));
        const UID storyUid = host.driver.StoryOf(doc, frame);
        if (!text.empty()) {
            EXPECT_TRUE(host.driver.SetStoryText(doc, storyUid, text));
        }
        story = Ref(doc, storyUid);
        return Ref(doc, frame);
    }

    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    storagetest::StorageHost host;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    hosttest::HostSlots hostSlots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxTextFacadeHost> textFacade{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storiesFacade{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxInterchangeRoutines> interchange{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines};
    testsupport::ScopedSlot<CompCommandMakers> makers{CompCommandMakersSlot, ComponentCommandMakers};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ModComp> module;
    IDataBase *doc = nullptr;
};

// The box's assignments name the frame "Copy" for both copy texts; the early copy is already in
// the variant file, so only the ripe copy goes in, under its own mark over exactly its text. The
// box is stored without it, and saved and opened again the document keeps slug and mark.
TEST_F(CopyTextHostTest, TheCopyTextBoxHoldsItsCopyTextAsMarkedTextAndSavedAndReopenedKeepsIt) {
    ASSERT_EQ(
        g_document->SetComponentPlaced(komKeyObj(kEarlyCopy, kVariant), g_document->GetVariantKavKey(), 1, 0, 0, -1),
        0);
    ASSERT_EQ(Held(kCopy), 0);
    PlaceBox();
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull()) << "the box's frame named by the assignment";
    const std::u16string copy(kCopyText);
    const int32_t length = static_cast<int32_t>(copy.size());
    EXPECT_EQ(Marks(story), (std::vector<Marked>{{kCopy, 0, length}})) << "one mark, the early copy not again";
    EXPECT_EQ(Text(story, 0, length), copy);
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
    EXPECT_EQ(slug.komkey, kBox);
    EXPECT_EQ(slug.komtype, 4);
    EXPECT_EQ(Held(kBox), 1);
    EXPECT_EQ(Held(kCopy), 1);
    EXPECT_EQ(Component(kCopy)->GetData().komdokkeyi, kDocument);
    EXPECT_EQ(Component(kCopy)->GetData().komlf1i, 0) << "still a copy text";
    // Where its text lies: the top-left of the box's frame, 300, 60 on the element's page.
    const komData &copyRow = Component(kCopy)->GetData();
    EXPECT_NEAR(copyRow.kompoxi / 65536.0, 300.0, 1.0);
    EXPECT_NEAR(copyRow.kompoyi / 65536.0, 60.0, 1.0);
    EXPECT_EQ(copyRow.komsnrs, 0);
    EXPECT_GT(copyRow.komwidi, 0);
    EXPECT_GT(copyRow.komheii, 0);

    // The box is stored without the text it holds.
    IxLayObj stored(1);
    ASSERT_NE(stored.GetData(), nullptr);
    ASSERT_EQ(Component(kBox)->LoadLayoutBlob(*stored.GetData()), 0);
    ASSERT_GT(stored.GetStoryCount(), 0);
    IxStory storedStory(1);
    ASSERT_EQ(stored.GetStory(0, storedStory), 0);
    EXPECT_EQ(storedStory.GetLength(), 0);
    EXPECT_EQ(Component(kBox)->GetData().komchki, static_cast<int32_t>(stored.GetData()->GetChecksum()));

    testsupport::TempFolder folder("vesk-copy-text");
    ASSERT_TRUE(folder.Ok());
    const std::string path = folder.Local("strawberry-week.doc");
    ASSERT_TRUE(host.driver.SaveAs(doc, path));
    ASSERT_TRUE(host.driver.Close(doc, false));
    std::string error;
    doc = host.driver.Open(path, &error);
    ASSERT_NE(doc, nullptr) << error;
    IxUIDRef reopenedStory;
    const IxUIDRef reopened = FrameNamed(Target(), u"Copy", reopenedStory);
    ASSERT_FALSE(reopened.IsNull());
    EXPECT_EQ(Marks(reopenedStory), (std::vector<Marked>{{kCopy, 0, length}}));
    EXPECT_EQ(Text(reopenedStory, 0, length), copy);
    KomSlug again;
    ASSERT_EQ(IxSlugUtils::GetSlug(reopened, again), 1);
    EXPECT_EQ(again.komkey, slug.komkey);
    EXPECT_EQ(again.kavkey, slug.kavkey);
    EXPECT_EQ(again.prokey, slug.prokey);
    EXPECT_EQ(again.komtype, slug.komtype);
    EXPECT_EQ(again.version, slug.version);
}

// The update of a placed copy-text box compares the copy texts marked in its story with those
// assigned to it: the box showing both stays as it is; a story short of one, or marking another
// component in its place, is taken out and placed again, and the copy text the variant file holds
// stays with the document.
struct BoxUpdateCase {
    const char *name;
    bool earlyHeld;   // the variant file holds the early copy before the box is placed
    bool foreignMark; // the early copy's mark then names another component
    bool replaced;
};

TEST_F(CopyTextHostTest, AnUpdatedCopyTextBoxIsPlacedAgainWhenItsStoryLacksAnAssignedCopyText) {
    const BoxUpdateCase cases[] = {
        {"both copy texts marked", false, false, false},
        {"the held copy text missing", true, false, true},
        {"another component marked", false, true, true},
    };
    const kavKeyObj variant = g_document->GetVariantKavKey();
    for (const BoxUpdateCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a document of its own.
        if (&c != cases) {
            doc = host.driver.NewDocument(c.name);
            ASSERT_NE(doc, nullptr);
        }
        ASSERT_EQ(
            g_document->SetComponentPlaced(komKeyObj(kEarlyCopy, kVariant), variant, c.earlyHeld ? 1 : 0, 0, 0, -1), 0);
        ASSERT_EQ(g_document->SetComponentPlaced(komKeyObj(kCopy, kVariant), variant, 0, 0, 0, -1), 0);
        PlaceBox();
        IxUIDRef story;
        const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
        ASSERT_FALSE(frame.IsNull());
        ASSERT_EQ(Marks(story).size(), c.earlyHeld ? 1u : 2u);
        if (c.foreignMark) {
            const Marked early = Marks(story)[1];
            const komData &row = Component(kBox)->GetData();
            KomMark foreign(kBox, row.komprokeyi, kVariant, row.komvnrs);
            ASSERT_EQ(IxMarkTextUtils::CreateMark(story, early.start, early.end - early.start, foreign), 0);
        }
        LComponent *earlyCopy = Component(kEarlyCopy);
        ASSERT_NE(earlyCopy, nullptr);
        if (c.earlyHeld)
            ASSERT_EQ(earlyCopy->SetDocument(0, -1), 0);

        CmdUpdateComps update(app.get());
        update.SetDocument(g_document);
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(komKeyObj(kBox, kVariant)), 0);
        ASSERT_EQ(update.SetComponents(keys), 0);
        update.SetAnyVariant(1);
        update.SetTarget(Target());
        ASSERT_EQ(update.Do(), 0) << log.All();

        IxUIDRef after;
        const IxUIDRef again = FrameNamed(Target(), u"Copy", after);
        ASSERT_FALSE(again.IsNull()) << "the box stands in the document";
        EXPECT_EQ(!(again == frame), c.replaced);
        if (c.earlyHeld)
            EXPECT_EQ(earlyCopy->GetData().komdokkeyi, kDocument);
    }
}

// The page items whose document the host was asked to refresh.
std::vector<IxUIDRef> g_refreshed;
IxDocumentsFacadeHost RecordingRefresh() {
    IxDocumentsFacadeHost host = InDocumentsFacadeRoutines();
    host.IxDocUtils_RefreshDocumentOfItems = [](const IxUIDRefList &items) -> int32_t {
        for (int32_t i = 0; i < items.GetCount(); ++i)
            g_refreshed.push_back(*items.GetAt(i));
        return 0;
    };
    return host;
}

// A component placed by its modification is selected, and the host refreshes its document.
TEST_F(CopyTextHostTest, AComponentPlacedByItsModificationIsSelectedAndItsDocumentRefreshed) {
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, RecordingRefresh};
    g_refreshed.clear();
    CmdModifyComp modify(app.get());
    ASSERT_EQ(modify.PlaceComp(Target(), g_document, komKeyObj(kBox, kVariant)), 0) << log.All();
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull());
    IxUIDRefList selected;
    ASSERT_EQ(IxLayoutUtils::GetSelection(&selected, 0), 1);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_TRUE(*selected.GetAt(0) == frame);
    EXPECT_EQ(g_refreshed, std::vector<IxUIDRef>{frame});
    EXPECT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList()), 0);
}

// A progress display that keeps what it was told; each notification moves the pinned clock on,
// so that the next update is due at once.
class RecordingProgress : public ZTNotify {
public:
    RecordingProgress() { psys::SetTickMillisecondsOverride(m_ms); }
    ~RecordingProgress() override { psys::ClearTickMillisecondsOverride(); }
    int32_t Notify(const char *text, int16_t value) override {
        shown.emplace_back(text ? text : "", value);
        psys::SetTickMillisecondsOverride(m_ms += 1000);
        return 0;
    }
    int16_t GetShowLevel() override { return 2; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return 0; }
    std::vector<std::pair<std::string, int16_t>> shown;

private:
    uint32_t m_ms = 100000;
};

// The copy texts as the managers give them, each one's stored text unreadable.
class UnreadableTexts : public CopyTextSource {
public:
    UnreadableTexts(DataModelFactory *factory, const Document &document) : m_managers(factory, document) {}
    CopyTextFound Find(const komKeyObj &mark, int32_t documentVariant) override {
        return m_managers.Find(mark, documentVariant);
    }
    int32_t ReadText(const CopyTextFound &, IxStory &, int32_t &hasText) override {
        hasText = 0;
        ++reads;
        return ZTErr::ALLOCERR;
    }
    int reads = 0;

private:
    ManagerCopyTextSource m_managers;
};

std::vector<std::string> g_continueAsked;
int32_t g_continueAnswer = IxAlertYes;
int32_t AnswerContinue(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_continueAsked.push_back(testsupport::Narrow(text));
    return g_continueAnswer;
}

// Refreshing the placed box shows it in the progress display with its name and count; a box
// whose copy text cannot be refreshed asks whether the update goes on: Yes goes on without the
// error, No ends it cancelled.
TEST_F(CopyTextHostTest, RefreshingABoxShowsItInTheProgressAndAFailureAsksWhetherToGoOn) {
    AppTxtHand shown;
    ASSERT_EQ(shown.LoadTextResources(), 0);
    ASSERT_EQ(shown.SetLanguage(AppLanguageEnglish), 0);
    PlaceBox();
    testsupport::ScopedSlot<IxAlertHook> asked{IxAlertHookSlot, AnswerContinue};
    for (const int32_t answer : {IxAlertYes, IxAlertNo}) {
        SCOPED_TRACE(answer == IxAlertYes ? "Yes" : "No");
        g_continueAsked.clear();
        g_continueAnswer = answer;
        RecordingProgress progress;
        UnreadableTexts texts(factory, *g_document);
        CmdUpdateCopytexts update(app.get());
        update.SetDocument(g_document);
        ZTObjArr boxes;
        ASSERT_EQ(boxes.Add(komKeyObj(kBox, kVariant)), 0);
        ASSERT_EQ(update.SetBoxes(boxes), 0);
        update.SetForce(1);
        update.SetSource(&texts);
        update.SetProgress(&progress);
        const int32_t rc = update.UpdateCopytexts(Target());
        EXPECT_EQ(rc, answer == IxAlertYes ? 0 : ZTErr::CMDCANC);
        EXPECT_GT(texts.reads, 0);
        ASSERT_EQ(progress.shown.size(), 1u);
        const std::string name = testsupport::Narrow(Component(kBox)->GetName());
        EXPECT_EQ(progress.shown[0].first, "Update component: " + name + " (1 of 1)");
        EXPECT_EQ(progress.shown[0].second, 100);
        EXPECT_EQ(progress.GetLevel(), 0) << "the level ended";
        ASSERT_EQ(g_continueAsked.size(), 1u);
        EXPECT_EQ(g_continueAsked[0].rfind("Updating components: ", 0), 0u) << g_continueAsked[0];
    }
}

// Removing the placed box takes its frame and the copy text in it away, and the copy text is no
// longer held by the variant file; host undo brings both back.
TEST_F(CopyTextHostTest, RemovingTheBoxRecordsItsCopyTextNotPlaced) {
    PlaceBox();
    ASSERT_EQ(Held(kCopy), 1);
    ASSERT_EQ(Held(kBox), 1);
    const komKeyObj box(kBox, kVariant);
    ASSERT_EQ(module->RemoveComponentFromDoc(Target(), *g_document, box, box, 0, 0, 0), 0) << log.All();
    IxUIDRef story;
    EXPECT_TRUE(FrameNamed(Target(), u"Copy", story).IsNull());
    EXPECT_EQ(Held(kBox), 0);
    EXPECT_EQ(Held(kCopy), 0) << "the copy text went with its box";
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_FALSE(FrameNamed(Target(), u"Copy", story).IsNull());
    EXPECT_EQ(Held(kBox), 1);
    EXPECT_EQ(Held(kCopy), 1);
}

// A component that the variant file lists but the document no longer shows is recorded as not
// placed by its removal, a box as well as a copy text.
TEST_F(CopyTextHostTest, RemovingAComponentFoundNowhereRecordsItNotPlaced) {
    for (const int32_t key : {kBox, kCopy}) {
        SCOPED_TRACE(key);
        ASSERT_EQ(g_document->SetComponentPlaced(komKeyObj(key, kVariant), g_document->GetVariantKavKey(), 1, 0, 0, -1),
                  0);
        ASSERT_EQ(Held(key), 1);
        const komKeyObj component(key, kVariant);
        if (key == kBox) {
            ASSERT_EQ(module->RemoveComponentFromDoc(Target(), *g_document, component, component, 0, 0, 0), 0)
                << log.All();
        } else {
            auto *removal = new CmdDeleteTextCompFromDoc(g_document);
            removal->SetKey(component);
            ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), removal, 1), 0) << log.All();
        }
        EXPECT_EQ(Held(key), 0);
    }
}

// A box whose story runs on into a frame that is not the box's: removing the box leaves the story,
// and with it the copy text's placement.
TEST_F(CopyTextHostTest, RemovingABoxWhoseStoryRunsOnElsewhereLeavesItsCopyTextPlaced) {
    PlaceBox();
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull());
    const UID elsewhere = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(40, 600, 240, 700));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, IxUIDRefToUIDRef(frame).GetUID(), elsewhere));
    const komKeyObj box(kBox, kVariant);
    ASSERT_EQ(module->RemoveComponentFromDoc(Target(), *g_document, box, box, 0, 0, 0), 0) << log.All();
    EXPECT_EQ(Held(kBox), 0);
    EXPECT_EQ(Held(kCopy), 1) << "the copy text still stands in the story";
}

// Copied copy-text boxes give new copy texts: the marked text of the placed box becomes a copy
// text of the same element under a name of its own, a copy of its source, listed as placed where
// the source is, with that text (and no component mark) as its stored story. A mark whose element
// is not in the document's project variant gives nothing.
TEST_F(CopyTextHostTest, CopiedCopyTextBoxesGiveNewCopyTextsOfTheirMarkedTexts) {
    PlaceBox();
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull());
    IxUIDRef foreignStory;
    const IxUIDRef foreign = BareFrame(u"Elsewhere", foreignStory);
    KomMark stranger(kCopy, 999999, kVariant, 1);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(foreignStory, 0, 4, stranger), 0);

    const std::vector<Marked> before = Marks(story);
    CmdCreateCopytextsFromTextCopy command(app.get());
    command.SetDocument(g_document);
    command.SetTarget(Target());
    IxUIDRefList copies;
    ASSERT_EQ(copies.Add(frame), 0);
    // The same frame twice: its story is read once.
    ASSERT_EQ(copies.Add(frame), 0);
    ASSERT_EQ(copies.Add(foreign), 0);
    ASSERT_EQ(command.SetFrames(copies), 0);
    ASSERT_EQ(command.Do(), 0) << log.All();

    // The box holds both of its copy texts: one new copy text each, in their order.
    ASSERT_EQ(command.GetCreated().GetCount(), 2) << "one project variant, two marked ranges of the element";
    const auto &key = static_cast<const komKeyObj &>(*command.GetCreated().GetAt(0));
    const auto &second = static_cast<const komKeyObj &>(*command.GetCreated().GetAt(1));
    LComponent *secondRow = ClientComponentMgr(factory).FindComponent(second, 0);
    ASSERT_NE(secondRow, nullptr);
    EXPECT_EQ(secondRow->GetData().komkopi, kEarlyCopy);
    EXPECT_NE(key.komkeyi, kCopy);
    EXPECT_EQ(key.komkavkeyi, kVariant);
    LComponent *created = ClientComponentMgr(factory).FindComponent(key, 0);
    ASSERT_NE(created, nullptr);
    const komData &row = created->GetData();
    const komData &source = Component(kCopy)->GetData();
    EXPECT_EQ(row.komkopi, kCopy);
    EXPECT_EQ(row.komprokeyi, source.komprokeyi);
    EXPECT_EQ(row.komtyps, 1);
    EXPECT_EQ(row.komlf1i, 0) << "a copy text";
    EXPECT_EQ(row.komdokkeyi, 0);
    EXPECT_EQ(row.komplas, 2) << "the source is placed in the variant file";
    ZTWString unique(source.kombezc);
    unique.Append(u"_1");
    EXPECT_TRUE(row.kombezc == unique);

    IxLayObj stored(1);
    ASSERT_EQ(ComponentLayoutStore::ReadStored(*created, stored), 0);
    ASSERT_GT(stored.GetStoryCount(), 0);
    IxStory first(1);
    ASSERT_EQ(stored.GetStory(0, first), 0);
    EXPECT_TRUE(first.GetText() == ZTWString(kCopyText));
    KomMark left;
    int32_t start = 0, length = 0;
    EXPECT_TRUE(first.FindNextMark(0, start, length, left) == 0 || left.komkey == 0) << "no component mark kept";
    // The box in the document is as it was.
    EXPECT_EQ(Marks(story), before);
}

// The frames of one thread carry one box: a later frame with another component's slug, or none,
// gets the first frame's, and the text goes in under its mark.
TEST_F(CopyTextHostTest, TheFramesOfAThreadTakeTheSlugOfItsFirstBox) {
    IxUIDRef story;
    const IxUIDRef first = BareFrame(u"", story);
    const UID second = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(260, 400, 460, 500));
    const UID third = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(480, 400, 560, 500));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, IxUIDRefToUIDRef(first).GetUID(), second));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, second, third));
    const LComponent &boxRow = *Component(kBox);
    const komData &row = boxRow.GetData();
    KomSlug boxSlug(row.komkeyi, row.komprokeyi, row.komkavkeyi, row.komkypkeyi, row.komtyps, row.komvnrs);
    ASSERT_EQ(IxSlugUtils::SetSlug(first, boxSlug), 0);
    KomSlug other(19101001, 19100800, kVariant, 0, 2, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(Ref(doc, second), other), 0);
    auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
    command->SetDocument(g_document);
    command->SetComponent(komKeyObj(kEarlyCopy, kVariant));
    command->SetFrame(Ref(doc, second));
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
    for (const IxUIDRef &frame : {first, Ref(doc, second), Ref(doc, third)}) {
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
        EXPECT_EQ(slug.komkey, kBox);
        EXPECT_EQ(slug.komtype, 4);
    }
    const int32_t length = IxTextUtils::GetStoryLength(IxUIDRef(), story);
    ASSERT_GT(length, 0);
    EXPECT_EQ(Marks(story), (std::vector<Marked>{{kEarlyCopy, 0, length}}));
    EXPECT_EQ(Held(kEarlyCopy), 1);
}

// Host undo of the placement takes the copy text out of the variant file but leaves the box's
// stored assignment of it: placed again, the box fills its frame again; redo brings it back too.
TEST_F(CopyTextHostTest, UndoingThePlacementKeepsTheAssignmentTheBoxHadBefore) {
    const auto Assigned = [&] {
        std::vector<CopyTextAssignment> assigned;
        EXPECT_EQ(CopyTextAssignments::Select(factory, kBox, kVariant, kVariant, assigned), 0);
        std::vector<int32_t> texts;
        for (const CopyTextAssignment &entry : assigned)
            texts.push_back(entry.text);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    const std::vector<int32_t> both = {kCopy, kEarlyCopy};
    ASSERT_EQ(Assigned(), both);
    PlaceBox();
    ASSERT_EQ(Held(kCopy), 1);
    ASSERT_TRUE(host.driver.Undo(doc));
    IxUIDRef story;
    EXPECT_TRUE(FrameNamed(Target(), u"Copy", story).IsNull());
    EXPECT_EQ(Held(kCopy), 0);
    EXPECT_EQ(Held(kBox), 0);
    EXPECT_EQ(Assigned(), both) << "the stored assignment is not the placement's to take";
    ASSERT_TRUE(host.driver.Redo(doc));
    EXPECT_EQ(Held(kCopy), 1);
    ASSERT_FALSE(FrameNamed(Target(), u"Copy", story).IsNull());
    EXPECT_EQ(Marks(story).size(), 2u) << "both copy texts, the early one not yet held by the file";
    ASSERT_TRUE(host.driver.Undo(doc));
    PlaceBox();
    ASSERT_FALSE(FrameNamed(Target(), u"Copy", story).IsNull());
    EXPECT_EQ(Marks(story).size(), 2u) << "placed again, the box finds its copy texts again";
}

// A text component into a bare frame: the frame becomes a new copy-text box of the document's
// element, named apart from the element's other components, and at the end or the start of the
// empty story the text stands under its own mark; a frame that holds text of no copy-text box
// refuses with 0x10000A and keeps it.
TEST_F(CopyTextHostTest, ATextComponentGoesIntoAnEmptyFrameUnderItsMarkAndAFrameWithTextRefuses) {
    const struct Case {
        const char *name;
        std::u16string before;
        int32_t position;
        int32_t result;
    } cases[] = {
        {"appended to an empty frame", u"", -1, 0},
        {"at the start of an empty frame", u"", 0, 0},
        {"a frame with text", u"Price list\r", -1, 0x10000A},
    };
    const std::u16string copy(kCopyText);
    const int32_t length = static_cast<int32_t>(copy.size());
    std::vector<std::string> names;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IxUIDRef story;
        const IxUIDRef frame = BareFrame(c.before, story);
        const int32_t before = IxTextUtils::GetStoryLength(IxUIDRef(), story);
        auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
        command->SetDocument(g_document);
        command->SetComponent(komKeyObj(kCopy, kVariant));
        command->SetFrame(frame);
        command->SetTextPosition(c.position);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), c.result) << log.All();
        if (c.result != 0) {
            EXPECT_EQ(IxTextUtils::GetStoryLength(IxUIDRef(), story), before);
            EXPECT_TRUE(Marks(story).empty());
            EXPECT_EQ(Held(kCopy), 0);
            continue;
        }
        EXPECT_EQ(Marks(story), (std::vector<Marked>{{kCopy, 0, length}}));
        EXPECT_EQ(Text(story, 0, length), copy);
        EXPECT_EQ(Held(kCopy), 1);
        // The bare frame became a new copy-text box of the element that holds the text.
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
        EXPECT_EQ(slug.komtype, 4);
        EXPECT_NE(slug.komkey, kBox);
        EXPECT_EQ(slug.kavkey, kVariant) << "local in the element's project variant";
        // The document's first element: the page element of its variant file.
        proKeyObj first;
        ASSERT_EQ(g_document->GetFirstElementKey(first), 0);
        EXPECT_NE(first.prokeyi, 19100800);
        EXPECT_EQ(slug.prokey, first.prokeyi);
        LComponent *made = Component(slug.komkey);
        ASSERT_NE(made, nullptr);
        names.push_back(demosession::S(made->GetName()));
        EXPECT_EQ(Held(slug.komkey), 1);
        EXPECT_EQ(made->GetData().komprokeyi, first.prokeyi);
        ASSERT_TRUE(host.driver.Undo(doc));
        EXPECT_EQ(IxTextUtils::GetStoryLength(IxUIDRef(), story), before);
        EXPECT_EQ(Held(kCopy), 0) << "undo takes the placement back";
    }
    // The rows of a new box stay after undo: the second is named apart from the first.
    EXPECT_EQ(names, (std::vector<std::string>{"Copy text box", "Copy text box_1"}));
}

// A new copy-text box takes the creation defaults remembered for its text's kind: the template,
// the category and, for the channels with internet, the internet flag; never the print flag.
// Without a remembered record the box takes none.
TEST_F(CopyTextHostTest, ANewCopyTextBoxTakesTheCreationDefaultsRememberedForItsText) {
    testsupport::TempFolder folder("vesk-copy-text-defaults");
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/VeskCS.ini").c_str());
    const struct Case {
        const char *name;
        const char *remembered;
        int32_t docTemplate, category, internet;
    } cases[] = {
        {"print and internet", "Copy:31:41:2:0:0:0", 41, 31, 1},
        {"print only, no category", "Copy:-1:42:0:0:0:0", 42, 0, 0},
        {"nothing remembered", "", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ini.m_section = "PalEditCompGeneralProp";
        ASSERT_NE(ini.SetString("Ele_LT_Property_Text", c.remembered), 0);
        IxUIDRef story;
        const IxUIDRef frame = BareFrame(u"", story);
        auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
        command->SetDocument(g_document);
        command->SetComponent(komKeyObj(kCopy, kVariant));
        command->SetFrame(frame);
        command->SetConfiguration(&ini);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
        LComponent *made = Component(slug.komkey);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetData().komtyps, 4);
        EXPECT_EQ(made->GetData().komkypkeyi, c.docTemplate);
        EXPECT_EQ(made->GetData().komrakkeyi, c.category);
        EXPECT_EQ(made->GetData().komifls, c.internet);
        EXPECT_EQ(made->GetData().kompfls, 0);
        ASSERT_TRUE(host.driver.Undo(doc));
    }
}

// A text whose layout was read while overset is placed without its overset marks.
TEST_F(CopyTextHostTest, ATextComponentIsPlacedWithoutTheOversetMarksOfItsLayout) {
    IxLayObj layout(1);
    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
    IxStory text(1);
    ASSERT_EQ(text.AppendText(ZTWString(u"Sweet and ripe, picked this morning.")), 0);
    OversetMark overset(1);
    ASSERT_EQ(text.SetMark(15, 21, overset), 0);
    ASSERT_EQ(layout.AddFrame(box, text), 0);
    IxUIDRef story;
    const IxUIDRef frame = BareFrame(u"", story);
    auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
    command->SetDocument(g_document);
    command->SetComponent(komKeyObj(kCopy, kVariant));
    command->SetFrame(frame);
    ASSERT_EQ(command->SetLayout(layout), 0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
    ASSERT_EQ(IxTextUtils::GetStoryLength(IxUIDRef(), story), 36);
    OversetMark found;
    int32_t start = 0, end = 0;
    const bool marked = IxMarkTextUtils::GetNextMark(story, 0, start, end, found) == 1 && end > start;
    EXPECT_FALSE(marked && !found.IsDefault()) << "an overset mark over " << start << ".." << end;
}

// In the element document of "Strawberries" a text component put into a bare frame stands there
// under its own mark, the frame carrying the text component's own slug; the element document
// holds the text until the undo.
TEST_F(CopyTextHostTest, InAnElementDocumentTheFrameCarriesTheTextComponentsOwnSlug) {
    Document *element = nullptr;
    const proKeyObj strawberries(19100800, kVariant);
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), strawberries, nullptr, &element, 2, 63), 0)
        << log.All();
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(element->IsElementDocument());
    g_document = element;
    const komKeyObj copyKey(kCopy, kVariant);
    ASSERT_EQ(element->FindInVariantFiles(copyKey, nullptr), 0);
    IxUIDRef story;
    const IxUIDRef frame = BareFrame(u"", story);
    auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
    command->SetDocument(element);
    command->SetComponent(copyKey);
    command->SetFrame(frame);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
    const std::u16string copy(kCopyText);
    const int32_t length = static_cast<int32_t>(copy.size());
    EXPECT_EQ(Marks(story), (std::vector<Marked>{{kCopy, 0, length}}));
    EXPECT_EQ(Text(story, 0, length), copy);
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
    EXPECT_EQ(slug.komkey, kCopy);
    EXPECT_EQ(slug.komtype, 1) << "the text component's own slug";
    EXPECT_EQ(slug.prokey, strawberries.prokeyi);
    EXPECT_EQ(slug.kavkey, kVariant);
    EXPECT_EQ(element->FindInVariantFiles(copyKey, nullptr), 1);
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_TRUE(Marks(story).empty());
    EXPECT_EQ(element->FindInVariantFiles(copyKey, nullptr), 0) << "undo takes the text out of the document";
    g_document = nullptr;
    ZTDiscard(DocumentMgr(factory).UnloadElementDocument(strawberries), "the session ends next");
}

// A text with box put into a frame becomes a copy text also where no copy-text box can be made
// for the frame (an element document whose element is gone).
TEST_F(CopyTextHostTest, ATextPutIntoAFrameBecomesACopyTextWithoutACopyTextBox) {
    constexpr int32_t kStory = 19101006;
    LComponent *text = Component(kStory);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->GetData().komlf1i, 1) << "a text with box";
    Document gone(factory, vgbKeyObj(kTemplate), proKeyObj(999999, kVariant));
    ASSERT_TRUE(gone.IsElementDocument());
    IxLayObj layout(1);
    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
    IxStory content(1);
    ASSERT_EQ(content.AppendText(ZTWString(u"Picked at dawn.")), 0);
    ASSERT_EQ(layout.AddFrame(box, content), 0);
    IxUIDRef story;
    const IxUIDRef frame = BareFrame(u"", story);
    auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
    command->SetDocument(&gone);
    command->SetComponent(komKeyObj(kStory, kVariant));
    command->SetFrame(frame);
    ASSERT_EQ(command->SetLayout(layout), 0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
    EXPECT_EQ(Marks(story), (std::vector<Marked>{{kStory, 0, 15}}));
    EXPECT_EQ(text->GetData().komlf1i, 0) << "now a copy text";
    EXPECT_EQ(text->GetData().komlf2i, 0);
    ASSERT_TRUE(host.driver.Undo(doc));
}

// The copy-text box flag of the rights as a test sets it.
class CopyTextBoxRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t GetCopyTextBoxGlobalFlag(const dokKeyObj &document, int32_t &out) override {
        asked.push_back(document.dokkeyi);
        out = flag;
        return 0;
    }
    int32_t flag = 0;
    std::vector<int32_t> asked;
};

// A bare frame becomes a global copy-text box when the rights flag is set and the local option is
// off; either of them otherwise keeps it local in the element's project variant.
TEST_F(CopyTextHostTest, ANewCopyTextBoxIsGlobalOnlyWhenTheRightsSaySoAndTheLocalOptionIsOff) {
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    auto *rights = new CopyTextBoxRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, rights), 0);
    const struct Case {
        const char *name;
        int32_t flag, local;
        int32_t variant;
    } cases[] = {
        {"no rights flag", 0, 0, kVariant},
        {"the rights flag", 1, 0, 0},
        {"the rights flag and the local option", 1, 1, kVariant},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rights->flag = c.flag;
        rights->asked.clear();
        IxUIDRef story;
        const IxUIDRef frame = BareFrame(u"", story);
        auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
        command->SetDocument(g_document);
        command->SetComponent(komKeyObj(kCopy, kVariant));
        command->SetFrame(frame);
        command->SetCopyTextBoxOptions(c.local, 0, 0);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
        EXPECT_EQ(rights->asked, std::vector<int32_t>{kDocument});
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
        EXPECT_EQ(slug.komtype, 4);
        EXPECT_EQ(slug.kavkey, c.variant);
        LComponent *made = ClientComponentMgr(factory).FindComponent(komKeyObj(slug.komkey, c.variant), 0);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetData().komkavkeyi, c.variant);
        EXPECT_EQ(Marks(story),
                  (std::vector<Marked>{{kCopy, 0, static_cast<int32_t>(std::u16string(kCopyText).size())}}));
        ASSERT_TRUE(host.driver.Undo(doc));
    }
}

// The box-name module names the story's frames before the text goes in, so a bare frame becomes a
// named copy-text box; without the module it stays unnamed.
TEST_F(CopyTextHostTest, TheBoxNameModuleNamesABareFrameBeforeItTakesTheText) {
    for (const bool withModule : {false, true}) {
        SCOPED_TRACE(withModule ? "with the box-name module" : "without it");
        std::unique_ptr<ModBoxName> names;
        if (withModule) {
            names = std::make_unique<ModBoxName>();
            ASSERT_EQ(names->Init(), 0);
        }
        IxUIDRef story;
        const IxUIDRef frame = BareFrame(u"", story);
        IxBoxNameSlug before;
        ASSERT_TRUE(IxSlugUtils::GetSlug(frame, before) != 1 || before.GetName().IsEmpty());
        auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
        command->SetDocument(g_document);
        command->SetComponent(komKeyObj(kCopy, kVariant));
        command->SetFrame(frame);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
        IxBoxNameSlug after;
        const bool named = IxSlugUtils::GetSlug(frame, after) == 1 && !after.GetName().IsEmpty();
        EXPECT_EQ(named, withModule);
        if (withModule) {
            // The first default name of a text frame: the type word of text frames (empty where
            // the test has no texts) and count 1.
            EXPECT_EQ(demosession::S(after.GetName()), demosession::S(GetTextById(0x60050)) + "1");
        }
        KomSlug slug;
        EXPECT_EQ(IxSlugUtils::GetSlug(frame, slug), 1) << "the frame became a copy-text box";
        ASSERT_TRUE(host.driver.Undo(doc));
    }
}

// Whether the variant file's status lets the user edit its components, as a test sets it.
class StatusRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t StatusAllowsComponentEdit(const dvfKeyObj &file) override {
        asked.push_back(file.dvfkeyi);
        return allows;
    }
    int32_t allows = 1;
    std::vector<int32_t> asked;
};

// A bare frame made a local copy-text box marks the document for compression when the central
// configuration has compression on and the variant file's status allows component edits;
// compression off, a refusing status or a global box leave the mark off.
TEST_F(CopyTextHostTest, ANewLocalCopyTextBoxMarksTheDocumentForCompressionWhereThatIsOn) {
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    auto *rights = new CopyTextBoxRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, rights), 0);
    auto *status = new StatusRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, status), 0);
    const struct Case {
        const char *name;
        const char16_t *compression;
        int32_t globalFlag;
        int32_t allows;
        int32_t marked;
    } cases[] = {
        {"compression off", u"0", 0, 1, 0},
        {"a global box", u"1", 1, 1, 0},
        {"a status that refuses", u"1", 0, 0, 0},
        {"a local box with compression on", u"1", 0, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        cnfData row;
        row.cnfnamc = ZTWString(u"VESK");
        row.cnfsecc = ZTWString(u"Compressor");
        row.cnftagc = ZTWString(u"CompressionEnabled");
        row.cnfvalc = c.compression;
        ZTObjArr rows;
        ASSERT_EQ(rows.Add(row), 0);
        ZTUnknown *central = factory->GetManager(ICentralConfigMgr::kInterfaceId);
        ASSERT_NE(central, nullptr);
        central->Release();
        ASSERT_EQ(static_cast<ICentralConfigMgr *>(central)->LoadFromRows(rows), 0);
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        ASSERT_EQ(CentralConfig(factory).GetCompressionEnabled(), c.compression[0] == u'1' ? 1 : 0);
        g_document->SetMarked(7, 0);
        rights->flag = c.globalFlag;
        status->allows = c.allows;
        IxUIDRef story;
        const IxUIDRef frame = BareFrame(u"", story);
        auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
        command->SetDocument(g_document);
        command->SetComponent(komKeyObj(kCopy, kVariant));
        command->SetFrame(frame);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
        EXPECT_EQ(slug.kavkey, c.globalFlag ? 0 : kVariant);
        EXPECT_EQ(g_document->IsMarked(7), c.marked);
        ASSERT_TRUE(host.driver.Undo(doc));
    }
}

// The fields module as the place commands ask it: the frames whose placeholders are to be
// brought up to date, with the document and its template.
class FieldUpdates : public IxModule, public testsupport::FieldModuleDouble {
public:
    FieldUpdates() : IxModule(1011) {}
    void GetDocumentRights(const IxUIDRef &, int32_t &mayUpdate, int32_t &restricted1, int32_t &restricted2,
                           int32_t &fourth) override {
        mayUpdate = 1;
        restricted1 = restricted2 = fourth = 0;
    }
    int32_t StartUpdateFields(const IxUIDRef &, Document *document, DocTemplate *docTemplate, const IxUIDRefList &items,
                              int32_t, int32_t) override {
        Call call{document, docTemplate, {}};
        for (int32_t i = 0; i < items.GetCount(); ++i)
            call.frames.push_back(*items.GetAt(i));
        calls.push_back(call);
        return 0;
    }
    struct Call {
        Document *document;
        DocTemplate *docTemplate;
        std::vector<IxUIDRef> frames;
    };
    std::vector<Call> calls;
};

// The box placed through the components module has its new text frames' placeholders brought up
// to date once, with the document and its template; the copy text it puts in does not ask again.
// A text put into a bare frame asks for that frame when asked to, and not otherwise.
TEST_F(CopyTextHostTest, PlacedTextFramesHaveTheirPlaceholdersUpdatedWithTheDocumentsTemplate) {
    FieldUpdates fields;
    PlaceBox();
    ASSERT_EQ(fields.calls.size(), 1u);
    EXPECT_EQ(fields.calls[0].document, g_document);
    EXPECT_NE(fields.calls[0].docTemplate, nullptr);
    EXPECT_EQ(fields.calls[0].docTemplate, g_document->GetTemplate());
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull());
    ASSERT_FALSE(fields.calls[0].frames.empty());
    EXPECT_NE(std::find(fields.calls[0].frames.begin(), fields.calls[0].frames.end(), frame),
              fields.calls[0].frames.end());
    for (const IxUIDRef &each : fields.calls[0].frames)
        EXPECT_EQ(IxLayObjUtils::IsTextFrame(each), 1);
    ASSERT_TRUE(host.driver.Undo(doc));

    for (const int32_t update : {0, 1}) {
        SCOPED_TRACE(update);
        fields.calls.clear();
        IxUIDRef bareStory;
        const IxUIDRef bare = BareFrame(u"", bareStory);
        auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
        command->SetDocument(g_document);
        command->SetComponent(komKeyObj(kCopy, kVariant));
        command->SetFrame(bare);
        command->SetUpdateFields(update);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
        if (update) {
            ASSERT_EQ(fields.calls.size(), 1u);
            EXPECT_EQ(fields.calls[0].frames, std::vector<IxUIDRef>{bare});
        } else {
            EXPECT_TRUE(fields.calls.empty());
        }
        ASSERT_TRUE(host.driver.Undo(doc));
    }
}

// The box-name module is asked while the text command runs: it notes whether the document's
// error handler shows its reports then. The batch module's job list says whether unattended work
// runs.
class NamesProbe : public IxModule, public testsupport::BoxNameModuleDouble {
public:
    explicit NamesProbe(const IxUIDRef &document) : IxModule(1033), m_document(document) {}
    int32_t MakeUniqueBoxNames(const IxUIDRefList &) override {
        IxLayObjErrHandler *errors = GetLayObjErrHandler(m_document);
        during.push_back(errors ? errors->IsInteractive() : -1);
        return 0;
    }
    std::vector<int32_t> during;

private:
    IxUIDRef m_document;
};

class JobsWaiting : public IxModule, public testsupport::BatchModuleDouble {
public:
    JobsWaiting() : IxModule(1028) {}
};

// While unattended work runs the text command's layout errors go to the log; the handler shows
// them again once the command is done.
TEST_F(CopyTextHostTest, UnattendedWorkSilencesTheErrorHandlerWhileATextIsPut) {
    // The application object is the plug-in object that keeps the document's error handler.
    ASSERT_EQ(IxPlugin::Get(), app.get());
    NamesProbe probe(Target());
    JobsWaiting batch;
    IxLayObjErrHandler *errors = GetLayObjErrHandler(Target());
    ASSERT_NE(errors, nullptr);
    for (const int32_t jobs : {0, 3}) {
        SCOPED_TRACE(jobs);
        batch.jobs = jobs;
        probe.during.clear();
        IxUIDRef story;
        const IxUIDRef frame = BareFrame(u"", story);
        auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
        command->SetDocument(g_document);
        command->SetComponent(komKeyObj(kCopy, kVariant));
        command->SetFrame(frame);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
        EXPECT_EQ(probe.during, std::vector<int32_t>{jobs ? 0 : 1});
        EXPECT_EQ(errors->IsInteractive(), 1);
        ASSERT_TRUE(host.driver.Undo(doc));
    }
}

// The raspberries, a second element of the strawberry week's project variant.
class CopyTextMoveHostTest : public CopyTextHostTest {
protected:
    static constexpr int32_t kRaspberries = 19100801;
    void AddRows() override {
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps) SELECT " +
            std::to_string(kRaspberries) +
            ", prokavkeyi, prokatkeyi, 'Raspberries', prosnei, prosnli, 1, proetykeyi, proptys, protyps FROM pro "
            "WHERE prokeyi = 19100800 AND prokavkeyi = 19100200");
    }
};

// A copy text moved to another element keeps its place in the box, its mark now naming that
// element; undone, the mark names the strawberries again.
TEST_F(CopyTextMoveHostTest, AMovedCopyTextsMarkNamesTheNewElement) {
    PlaceBox();
    IxUIDRef story;
    ASSERT_FALSE(FrameNamed(Target(), u"Copy", story).IsNull());
    const auto prokeyOfCopy = [&] {
        KomMark mark;
        int32_t start = 0, end = 0;
        int32_t position = 0;
        while (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) == 1) {
            if (mark.komkey == kCopy)
                return mark.prokey;
            position = end > position ? end : position + 1;
        }
        return 0;
    };
    ASSERT_EQ(prokeyOfCopy(), 19100800);
    auto *move = new CmdMoveComp(app.get());
    move->SetDocument(g_document);
    move->SetElement(proKeyObj(kRaspberries, kVariant));
    move->SetComponent(komKeyObj(kCopy, kVariant));
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), move, 1), 0) << log.All();
    EXPECT_EQ(Component(kCopy)->GetData().komprokeyi, kRaspberries);
    EXPECT_EQ(prokeyOfCopy(), kRaspberries);
    const int32_t length = static_cast<int32_t>(std::u16string(kCopyText).size());
    EXPECT_EQ(Text(story, 0, length), std::u16string(kCopyText));
    ASSERT_FALSE(Marks(story).empty());
    EXPECT_EQ(Marks(story)[0], (Marked{kCopy, 0, length})) << "the new mark over the whole text";
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Component(kCopy)->GetData().komprokeyi, 19100800);
    EXPECT_EQ(prokeyOfCopy(), 19100800);
}

// A moved component has the placeholders of its text frames brought up to date for the
// document and its template: a copy text those of its box's frames, a box its own.
TEST_F(CopyTextMoveHostTest, AMovedComponentsTextFramesHaveTheirPlaceholdersUpdated) {
    PlaceBox();
    FieldUpdates fields;
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull());
    for (const int32_t component : {kCopy, kBox}) {
        SCOPED_TRACE(component);
        fields.calls.clear();
        auto *move = new CmdMoveComp(app.get());
        move->SetDocument(g_document);
        move->SetElement(proKeyObj(kRaspberries, kVariant));
        move->SetComponent(komKeyObj(component, kVariant));
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), move, 1), 0) << log.All();
        EXPECT_EQ(Component(component)->GetData().komprokeyi, kRaspberries);
        ASSERT_EQ(fields.calls.size(), 1u);
        EXPECT_EQ(fields.calls[0].document, g_document);
        EXPECT_EQ(fields.calls[0].docTemplate, g_document->GetTemplate());
        EXPECT_NE(std::find(fields.calls[0].frames.begin(), fields.calls[0].frames.end(), frame),
                  fields.calls[0].frames.end());
        ASSERT_TRUE(host.driver.Undo(doc));
    }
}

// A copy text made global is put in again as the global row's text where it stood in its box.
TEST_F(CopyTextHostTest, ACopyTextMadeGlobalIsPutInAgainUnderTheGlobalKey) {
    PlaceBox();
    IxUIDRef story;
    ASSERT_FALSE(FrameNamed(Target(), u"Copy", story).IsNull());
    const auto variantOfCopy = [&](int32_t &start) {
        KomMark mark;
        int32_t end = 0, position = 0;
        while (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) == 1) {
            if (mark.komkey == kCopy)
                return mark.kavkey;
            position = end > position ? end : position + 1;
        }
        return -1;
    };
    int32_t before = -1;
    ASSERT_EQ(variantOfCopy(before), kVariant);
    auto *globalize = new CmdGlobalizeComps(app.get());
    globalize->SetDocument(g_document);
    ASSERT_EQ(globalize->AddComponent(komKeyObj(kCopy, kVariant)), 0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), globalize, 1), 0) << log.All();
    ASSERT_NE(ClientComponentMgr(factory).FindComponent(komKeyObj(kCopy, 0), 0), nullptr) << "global now";
    int32_t after = -1;
    EXPECT_EQ(variantOfCopy(after), 0) << "the mark names the global row";
    EXPECT_EQ(after, before) << "at the same place in the box";
    const std::u16string copy(kCopyText);
    const int32_t length = static_cast<int32_t>(copy.size());
    EXPECT_EQ(Text(story, after, length), copy);
    ASSERT_FALSE(Marks(story).empty());
    EXPECT_EQ(Marks(story)[0], (Marked{kCopy, after, after + length})) << "the mark over the whole text";
    // The global row holds the whole text saved from the box.
    LComponent *global = ClientComponentMgr(factory).FindComponent(komKeyObj(kCopy, 0), 0);
    IxLayObj stored(1);
    ASSERT_EQ(ComponentLayoutStore::ReadStored(*global, stored), 0);
    ASSERT_GT(stored.GetStoryCount(), 0);
    IxStory first(1);
    ASSERT_EQ(stored.GetStory(0, first), 0);
    EXPECT_TRUE(first.GetText() == ZTWString(kCopyText));
    // Undone, the local row and its mark are back.
    ASSERT_TRUE(host.driver.Undo(doc));
    int32_t undone = -1;
    EXPECT_EQ(variantOfCopy(undone), kVariant);
    EXPECT_EQ(undone, before);
}

// A copy text whose marked text is gone but whose frame carries its slug is saved from that frame
// when made global, and the frame is replaced by a placement of the global row.
TEST_F(CopyTextHostTest, ACopyTextStandingAsAFrameIsReplacedByTheGlobalRowsFrame) {
    PlaceBox();
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull());
    // No marks any more; the frame is the copy text's own.
    for (const Marked &m : Marks(story)) {
        KomMark empty;
        ASSERT_EQ(IxMarkTextUtils::CreateMark(story, m.start, m.end - m.start, empty), 0);
    }
    ASSERT_TRUE(Marks(story).empty());
    const LComponent *copy = Component(kCopy);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->IsKindOneUnlinked());
    KomSlug own(kCopy, copy->GetData().komprokeyi, kVariant, 0, 1, copy->GetData().komvnrs);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(frame, own), 0);
    ASSERT_EQ(Held(kCopy), 1);
    const auto slugged = [&](int32_t variant) {
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(Target(), items, 1);
        int32_t count = 0;
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            KomSlug slug;
            if (IxSlugUtils::GetSlug(*items.GetAt(i), slug) == 1 && slug.komkey == kCopy && slug.kavkey == variant)
                ++count;
        }
        return count;
    };
    ASSERT_EQ(slugged(kVariant), 1);
    auto *globalize = new CmdGlobalizeComps(app.get());
    globalize->SetDocument(g_document);
    ASSERT_EQ(globalize->AddComponent(komKeyObj(kCopy, kVariant)), 0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), globalize, 1), 0) << log.All();
    ASSERT_NE(ClientComponentMgr(factory).FindComponent(komKeyObj(kCopy, 0), 0), nullptr) << "global now";
    EXPECT_EQ(slugged(kVariant), 0) << "the local row's frame is gone";
    EXPECT_EQ(slugged(0), 1) << "the global row stands in its place";
}

// A box made global is put in again under the global key, and the document of its new items is
// refreshed once they stand.
TEST_F(CopyTextHostTest, ABoxMadeGlobalIsPutInAgainAndItsDocumentRefreshed) {
    PlaceBox();
    int32_t refreshes = 0;
    hostsim::HostViews::DocumentUtilityWatcher() = [&](IDataBase *db) { refreshes += db == doc; };
    auto *globalize = new CmdGlobalizeComps(app.get());
    globalize->SetDocument(g_document);
    ASSERT_EQ(globalize->AddComponent(komKeyObj(kBox, kVariant)), 0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), globalize, 1), 0) << log.All();
    hostsim::HostViews::DocumentUtilityWatcher() = nullptr;
    ASSERT_NE(ClientComponentMgr(factory).FindComponent(komKeyObj(kBox, 0), 0), nullptr) << "global now";
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull()) << "the box stands again";
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
    EXPECT_EQ(slug.kavkey, 0) << "under the global key";
    EXPECT_GT(refreshes, 0);
}

// Saving the box lets the page-item names module make its frames' names unique first.
TEST_F(CopyTextHostTest, SavingTheBoxHasTheNamesModuleNameItsFramesFirst) {
    PlaceBox();
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull());
    NamesProbe probe(Target());
    CmdSaveComp save(app.get());
    save.SetDocument(g_document);
    save.SetComponent(komKeyObj(kBox, kVariant));
    ASSERT_EQ(save.SetItems(IxUIDRefList(frame)), 0);
    save.SetSwitches(1, 1, 1);
    save.SetTarget(Target());
    ASSERT_EQ(save.Do(), 0) << log.All();
    EXPECT_FALSE(probe.during.empty()) << "the names module was not asked";
}

// The strawberries, the copy-text box and the ripe copy also in the southern project variant,
// whose variant file shares the document, in this test's copy.
class CopyTextAllVariantsTest : public CopyTextHostTest {
protected:
    static constexpr int32_t kSouth = 19100201, kSouthFile = 19100601;
    void AddRows() override {
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, "
            "dokvgbkeyi, dokdvakeyi) VALUES (19100400, 19100201, 19100100, 'Strawberry week', 1, 4, 1, '', 7700001, "
            "19100500)");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps) VALUES (19100800, 19100201, 19100100, 'Strawberries', 2, 2, 1, 0, 0, 0)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES "
            "(19101004, 19100201, 19100800, 0, 'Ripe copy', 1, 1, 0, 0, 0, 0, 4, 19660800, 19660800, 0, 13107200, "
            "1966080, 0)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki) VALUES "
            "(19101003, 19100201, 19100800, 0, 'Copy text box', 1, 4, 0, 0, 0, 0, 3, 19660800, 3932160, 0, 13107200, "
            "9175040, 0)");
    }
    LComponent *South(int32_t key) { return ClientComponentMgr(factory).FindComponent(komKeyObj(key, kSouth), 0); }
};

// The two checks for recording a copy text in another variant's document, as a test answers
// them; a new copy-text box is local, and every other right is refused.
class CopyTextRecordRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t GetCopyTextBoxGlobalFlag(const dokKeyObj &, int32_t &flag) override {
        flag = 0;
        return 0;
    }
    int32_t MayRecordCopyText(const dokKeyObj &document, int32_t *) override {
        asked.push_back(document.dokkeyi);
        return record;
    }
    int32_t MayRecordCopyTextInVariant(const dokKeyObj &document, int32_t *) override {
        asked.push_back(document.dokkeyi);
        return inVariant;
    }
    int32_t record = 1, inVariant = 1;
    std::vector<int32_t> asked;
};

// The ripe copy put into a frame of the copy-text box with the all-variants options: its southern
// row is assigned to the box's southern row, and with the all-variants field recorded placed in
// this document; without an option, or where either right refuses, the southern row is left
// alone. Undo takes the southern placement back; the assignment stays with the box.
TEST_F(CopyTextAllVariantsTest, ACopyTextIsRecordedForTheOtherProjectVariantsWhereTheOptionsAndRightsSay) {
    // The southern variant file's model brings its rows into the session.
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kSouthFile)), 0) << log.All();
    ASSERT_NE(South(kCopy), nullptr) << "the southern row is in the document's model";
    ASSERT_NE(South(kBox), nullptr);
    ZTObjArr variants;
    ASSERT_EQ(g_document->GetKavKeys(variants), 0);
    ASSERT_EQ(variants.GetCount(), 2) << "the document is in both project variants";
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    auto *rights = new CopyTextRecordRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, rights), 0);
    // The box whose southern row holds the southern copy text, 0 for none.
    const auto SouthHolder = [&] {
        const ComponentAssignment *assignment =
            ClientComponentMgr(factory).FindComponentAssignment(komKeyObj(kCopy, kSouth), 0);
        return assignment ? assignment->GetData().tczcobkeyi : 0;
    };
    ASSERT_EQ(SouthHolder(), 0);
    // In this order: the southern assignment, once made, stays.
    const struct Case {
        const char *name;
        int32_t allVariants, boxInAllVariants, record, inVariant;
        bool placed, assigned;
    } cases[] = {
        {"no option", 0, 0, 1, 1, false, false},
        {"all variants, recording refused", 1, 0, 0, 1, false, false},
        {"all variants, recording in the variant refused", 1, 0, 1, 0, false, false},
        {"the box in all variants", 0, 1, 1, 1, false, true},
        {"all variants", 1, 0, 1, 1, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rights->record = c.record;
        rights->inVariant = c.inVariant;
        rights->asked.clear();
        IxUIDRef story;
        const IxUIDRef frame = BareFrame(u"", story);
        const komData &boxRow = Component(kBox)->GetData();
        KomSlug boxSlug(boxRow.komkeyi, boxRow.komprokeyi, boxRow.komkavkeyi, 0, boxRow.komtyps, boxRow.komvnrs);
        ASSERT_EQ(IxSlugUtils::SetSlugOnItems(frame, boxSlug), 0);
        auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
        command->SetDocument(g_document);
        command->SetComponent(komKeyObj(kCopy, kVariant));
        command->SetFrame(frame);
        command->SetAllVariants(c.allVariants);
        command->SetCopyTextBoxOptions(0, c.boxInAllVariants, 0);
        ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
        EXPECT_EQ(Held(kCopy), 1);
        LComponent *south = South(kCopy);
        ASSERT_NE(south, nullptr);
        EXPECT_EQ(south->GetData().komdokkeyi, c.placed ? kDocument : 0);
        EXPECT_EQ(south->GetPlacementState(), c.placed ? 1 : 0);
        EXPECT_EQ(SouthHolder(), c.assigned ? kBox : 0) << "the box's southern row holds the copy text";
        // Only the southern row is new to its file; the rights of its document decide.
        if (c.allVariants || c.boxInAllVariants) {
            ASSERT_FALSE(rights->asked.empty());
            EXPECT_EQ(rights->asked.front(), kDocument);
        } else {
            EXPECT_TRUE(rights->asked.empty());
        }
        ASSERT_TRUE(host.driver.Undo(doc));
        EXPECT_EQ(Held(kCopy), 0);
        EXPECT_EQ(south->GetData().komdokkeyi, 0) << "undo takes the southern placement back";
        EXPECT_EQ(south->GetPlacementState(), 0);
    }
}

// A bare frame taking a copy text with the box local in all variants makes a copy-text box row in
// each of the document's project variants, on the document's first element, and every row gets
// the frames' thumbnail, not only the one the frame shows.
TEST_F(CopyTextAllVariantsTest, EveryRowOfANewCopyTextBoxGetsTheThumbnailOfItsFrames) {
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kSouthFile)), 0) << log.All();
    ZTObjArr variants;
    ASSERT_EQ(g_document->GetKavKeys(variants), 0);
    ASSERT_EQ(variants.GetCount(), 2);
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new CopyTextRecordRights(model)), 0);
    IxUIDRef story;
    const IxUIDRef frame = BareFrame(u"", story);
    auto *command = new CmdPutTextCompIntoDoc(app.get(), 0);
    command->SetDocument(g_document);
    command->SetComponent(komKeyObj(kCopy, kVariant));
    command->SetFrame(frame);
    command->SetCopyTextBoxOptions(1, 1, 0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), command, 1), 0) << log.All();
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
    EXPECT_EQ(slug.komtype, 4);
    proKeyObj first;
    ASSERT_EQ(g_document->GetFirstElementKey(first), 0);
    for (const int32_t variant : {kVariant, kSouth}) {
        SCOPED_TRACE(variant);
        LComponent *made = ClientComponentMgr(factory).FindComponent(komKeyObj(slug.komkey, variant), 1);
        ASSERT_NE(made, nullptr) << log.All();
        EXPECT_EQ(made->GetData().komprokeyi, first.prokeyi) << "the document's first element";
        ZTBitMapRef thumbnail;
        ASSERT_EQ(made->LoadThumbnail(thumbnail), 0) << log.All();
        int32_t width = 0, height = 0;
        thumbnail.GetSize(width, height);
        thumbnail.Release();
        thumbnail.Detach();
        EXPECT_GT(width, 0);
        EXPECT_GT(height, 0);
    }
}

// The layout right on the document, granted, without global components.
class LayoutRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *global) override {
        if (global)
            *global = 0;
        return 1;
    }
};

// A frame read back as a new component is placed as it: its page item and every item of the
// stored layout carry the new component's slug, stored under the checksum of what is stored, and
// the new row has the frame's thumbnail.
TEST_F(CopyTextHostTest, AFrameReadBackStoresItsLayoutUnderTheNewComponentsSlug) {
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new LayoutRights(model)), 0);
    IxUIDRef story;
    const IxUIDRef frame = BareFrame(u"Fresh today", story);
    CmdReadCompFromDoc read(app.get());
    read.SetDocument(g_document);
    komData row;
    row.komprokeyi = 19100800;
    row.komkavkeyi = kVariant;
    row.komtyps = 2;
    read.SetRow(row);
    ASSERT_EQ(read.SetItems(IxUIDRefList(frame)), 0);
    read.SetTarget(Target());
    ASSERT_EQ(read.Do(), 0) << log.All();
    ASSERT_EQ(read.GetCreatedKeys().GetCount(), 1);
    const komKeyObj made = *static_cast<const komKeyObj *>(read.GetCreatedKeys().GetAt(0));
    KomSlug onPage;
    ASSERT_EQ(IxSlugUtils::GetSlug(frame, onPage), 1);
    EXPECT_EQ(onPage.komkey, made.komkeyi);
    LComponent *component = ClientComponentMgr(factory).FindComponent(made, 1);
    ASSERT_NE(component, nullptr);
    IxLayObj kept(1);
    ASSERT_EQ(ComponentLayoutStore::ReadStored(*component, kept), 0);
    IxUIDRefList items;
    ASSERT_EQ(kept.GetPageItemRefs(items, -1), 0);
    ASSERT_EQ(items.GetCount(), 1);
    KomSlug stored;
    ASSERT_EQ(kept.GetSlug(*items.GetAt(0), stored), 1);
    EXPECT_EQ(stored.komkey, made.komkeyi);
    EXPECT_EQ(stored.kavkey, made.komkavkeyi);
    ZTBinary bytes;
    int32_t checksum = 0;
    ASSERT_EQ(ComponentLayoutStore(factory).Serialise(kept, bytes, checksum), 0);
    EXPECT_EQ(component->GetData().komchki, checksum);
    ZTBitMapRef thumbnail;
    ASSERT_EQ(component->LoadThumbnail(thumbnail), 0) << log.All();
    int32_t width = 0, height = 0;
    thumbnail.GetSize(width, height);
    thumbnail.Release();
    thumbnail.Detach();
    EXPECT_GT(width, 0);
}

// The new-component dialog of items read back, answered with a local component in all variants.
class AllVariantsDialog : public IxModule, public IEditComponentHelperUI {
public:
    AllVariantsDialog() : IxModule(1047) {}
    int32_t EditComponent(int32_t, Element *, const ZTKeyArr &, komData &, ZTKeyArr &, int32_t &, int32_t &, int32_t &,
                          int32_t &, int32_t &, int32_t &) override {
        return 0x70001;
    }
    int32_t EditComponentOfItems(int32_t, Element *, const ZTKeyArr &, const ZTObjArr &, komData &, ZTKeyArr &,
                                 int32_t &local, int32_t &createAll, int32_t &placeAll, int32_t &, int32_t &,
                                 int32_t &) override {
        local = createAll = 1;
        placeAll = 0;
        return 0;
    }
};

// The layout right on the document, granted, with global components.
class GlobalLayoutRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *global) override {
        if (global)
            *global = 1;
        return 1;
    }
};

// A frame read back as a local component in all variants gets one row per project variant of the
// element, and every row has the frame's thumbnail.
TEST_F(CopyTextAllVariantsTest, EveryRowOfAComponentReadBackInAllVariantsHasTheThumbnail) {
    ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kSouthFile)), 0) << log.All();
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new GlobalLayoutRights(model)),
              0);
    AllVariantsDialog dialog;
    IxUIDRef story;
    const IxUIDRef frame = BareFrame(u"Fresh today", story);
    CmdReadCompFromDoc read(app.get());
    read.SetDocument(g_document);
    komData row;
    row.komprokeyi = 19100800;
    row.komkavkeyi = kVariant;
    row.komtyps = 2;
    read.SetRow(row);
    read.SetShowDialog(1);
    ASSERT_EQ(read.SetItems(IxUIDRefList(frame)), 0);
    read.SetTarget(Target());
    ASSERT_EQ(read.Do(), 0) << log.All();
    ASSERT_EQ(read.GetCreatedKeys().GetCount(), 2) << "a row in each project variant of the element";
    for (int32_t i = 0; i < read.GetCreatedKeys().GetCount(); ++i) {
        const komKeyObj made = *static_cast<const komKeyObj *>(read.GetCreatedKeys().GetAt(i));
        SCOPED_TRACE(made.komkavkeyi);
        LComponent *component = ClientComponentMgr(factory).FindComponent(made, 1);
        ASSERT_NE(component, nullptr);
        ZTBitMapRef thumbnail;
        ASSERT_EQ(component->LoadThumbnail(thumbnail), 0) << log.All();
        int32_t width = 0, height = 0;
        thumbnail.GetSize(width, height);
        thumbnail.Release();
        thumbnail.Detach();
        EXPECT_GT(width, 0);
    }
}

std::vector<std::u16string> g_told;
int32_t Told(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_told.emplace_back(text.GetText(), static_cast<size_t>(text.GetLength()));
    return IxAlertOk;
}

// The box's stored layout with its story holding the text given, marked as the copy text's
// when asked.
void StoreBoxText(DataModelFactory *factory, LComponent &box, const char16_t *text, bool marked) {
    IxLayObj stored(1);
    ASSERT_NE(stored.GetData(), nullptr);
    ASSERT_EQ(box.LoadLayoutBlob(*stored.GetData()), 0);
    IxStory story(1);
    ASSERT_EQ(stored.GetStory(0, story), 0);
    ASSERT_EQ(story.Clear(), 0);
    ASSERT_EQ(story.AppendText(ZTWString(text)), 0);
    if (marked) {
        KomMark mark(kCopy, 0, kVariant, 1);
        ASSERT_EQ(story.SetMark(0, story.GetLength(), mark), 0);
    }
    ASSERT_EQ(stored.SetStory(0, story), 0);
    ZTBinary bytes;
    int32_t checksum = 0;
    ASSERT_EQ(ComponentLayoutStore(factory).Serialise(stored, bytes, checksum), 0);
    ASSERT_EQ(box.WriteLayoutBlob(bytes, checksum, 0), 0);
}

// In the edition that has it, the document update turns a copy-text box whose stored story
// holds text of its own, with no component mark, into a text component with box: its row, the
// slugs of its items and one message that names it and its element, none in unattended work.
// A box whose story is empty or holds only marked copy text stays as it is.
TEST_F(CopyTextHostTest, ACopyTextBoxWithTextOfItsOwnBecomesATextComponentWithBox) {
    testsupport::ScopedSlot<IxAlertHook> record{IxAlertHookSlot, Told};
    shippedtexts::ShippedMessages texts{3, 30005};
    ASSERT_EQ(texts.loaded, 0);
    PlaceBox();
    IxUIDRef story;
    const IxUIDRef frame = FrameNamed(Target(), u"Copy", story);
    ASSERT_FALSE(frame.IsNull());
    CopyTextBoxConverter converter(app.get());
    LComponent *box = Component(kBox);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetData().komtyps, 4);
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        if (marked)
            ASSERT_NO_FATAL_FAILURE(StoreBoxText(factory, *box, u"Sweet and ripe.", true));
        g_told.clear();
        ASSERT_EQ(converter.Run(Target()), 0) << log.All();
        EXPECT_EQ(box->GetData().komtyps, 4) << "an empty or marked story is no text of its own";
        EXPECT_TRUE(g_told.empty());
    }

    JobsWaiting batch;
    for (const int32_t jobs : {3, 0}) {
        SCOPED_TRACE(jobs);
        batch.jobs = jobs;
        ASSERT_NO_FATAL_FAILURE(StoreBoxText(factory, *box, u"Our own words.", false));
        komData row(box->GetData());
        row.komtyps = 4;
        row.komlf1i = 0;
        row.komlf2i = 5;
        ASSERT_EQ(box->SetData(row, 0), 0);
        g_told.clear();
        ASSERT_EQ(converter.Run(Target()), 0) << log.All();
        EXPECT_EQ(box->GetData().komtyps, 1);
        EXPECT_EQ(box->GetData().komlf1i, 1);
        EXPECT_EQ(box->GetData().komlf2i, 0);
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
        EXPECT_EQ(slug.komtype, 1);
        EXPECT_EQ(slug.komkey, kBox);
        if (jobs) {
            EXPECT_TRUE(g_told.empty()) << "unattended work is told nothing";
            continue;
        }
        ASSERT_EQ(g_told.size(), 1u);
        const std::u16string name(box->GetName().GetText(), static_cast<size_t>(box->GetName().GetLength()));
        EXPECT_NE(g_told[0].find(u"\"" + name + u"\" (Element \""), std::u16string::npos)
            << testsupport::Narrow(ZTWString(g_told[0].c_str()));
        EXPECT_EQ(g_told[0].find(u"<ELENAME>"), std::u16string::npos);
        EXPECT_EQ(g_told[0].find(u"\"\")"), std::u16string::npos) << "the element is named";
    }
}

// How the test's copy gives the project its source variant for the translation export: every
// way names the southern variant, and without one there is none.
struct TranslateSource {
    const char *name;
    std::vector<std::string> sql;
    bool brastow;
    int32_t result;
};

// The northern box, its ripe copy and the early copy await translation, the text component with
// the growing frame too but it is not placed, and the strawberry layout is translated already.
// The southern rows' layouts are only in the blob store: the session does not hold those rows.
class TranslateComponentsTest : public CopyTextAllVariantsTest, public ::testing::WithParamInterface<TranslateSource> {
protected:
    void AddRows() override {
        CopyTextAllVariantsTest::AddRows();
        Sql("UPDATE kom SET komflgi = 1 WHERE komkavkeyi = 19100200 AND komkeyi IN (19101003, 19101004, 19301001, "
            "19101006)");
        Sql("UPDATE kom SET komflgi = 2 WHERE komkavkeyi = 19100200 AND komkeyi = 19101001");
        // The global market note too, but it has no variant of its own to translate.
        Sql("UPDATE kom SET komflgi = 1 WHERE komkavkeyi = 0 AND komkeyi = 19101005");
        for (const std::string &sql : GetParam().sql)
            Sql(sql);
    }
    // Writes the layout as the stored layout of the component in the southern variant.
    void StoreSouthLayout(int32_t komkey, const IxLayObj &layout) {
        ZTBinary bytes;
        int32_t checksum = 0;
        ASSERT_EQ(ComponentLayoutStore(factory).Serialise(layout, bytes, checksum), 0);
        ASSERT_EQ(ClientBlobMgr(factory).WriteBlob(bloKeyObj(komkey, 2, kSouth), bytes, 0), 0) << log.All();
    }
};

struct TranslateEntry {
    int32_t komkey, kavkey, komkind, relkey;
    std::u16string name, title;
    std::vector<std::pair<std::u16string, std::u16string>> texts;
    bool operator==(const TranslateEntry &o) const {
        return komkey == o.komkey && kavkey == o.kavkey && komkind == o.komkind && relkey == o.relkey &&
               name == o.name && title == o.title && texts == o.texts;
    }
};

std::ostream &operator<<(std::ostream &out, const TranslateEntry &e) {
    out << e.komkey << "/" << e.kavkey << " kind " << e.komkind << " linked " << e.relkey << " "
        << testsupport::Narrow(ZTWString(e.name.c_str())) << " (" << testsupport::Narrow(ZTWString(e.title.c_str()))
        << ")";
    for (const auto &t : e.texts)
        out << " [" << testsupport::Narrow(ZTWString(t.first.c_str())) << ": "
            << testsupport::Narrow(ZTWString(t.second.c_str())) << "]";
    return out;
}

std::u16string U16(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// The components of the northern document that await translation, with the southern texts: the
// copy-text box with its named frame's text, the ripe copy in that box linked to it with its two
// stories in story order (the name of the first named frame of each), the early copy that the
// file holds but no box shows linked to none and without a southern layout; neither the placed
// but translated layout, the held global note nor the copy text the file does not hold. Without a source variant the
// list is empty, also of what it held before.
TEST_P(TranslateComponentsTest, TheDocumentsComponentsAwaitingTranslationComeWithTheSourceVariantsTexts) {
    const TranslateSource &source = GetParam();
    shippedtexts::ShippedMessages texts{3, 30005};
    ASSERT_EQ(texts.loaded, 0);
    if (source.brastow) {
        Sql("UPDATE cnf SET cnfvalc = 'Brastow' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = "
            "'Customer'");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        ASSERT_TRUE(CentralConfig(factory).IsCustomer(5));
    }
    // Held by the file before the box goes in, the early copy stays out of the box.
    ASSERT_EQ(
        g_document->SetComponentPlaced(komKeyObj(kEarlyCopy, kVariant), g_document->GetVariantKavKey(), 1, 0, 0, -1),
        0);
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(kBox, kVariant)), 0);
    ASSERT_EQ(keys.Add(komKeyObj(19101001, kVariant)), 0);
    IxUIDRefList placed;
    ASSERT_EQ(module->PutComponentsIntoDoc(Target(), *g_document, keys, 0, nullptr, &placed, 0), 0) << log.All();
    ASSERT_EQ(g_document->SetComponentPlaced(komKeyObj(19101005, 0), g_document->GetVariantKavKey(), 1, 0, 0, -1), 0);
    const kavKeyObj target = g_document->GetVariantKavKey();
    ASSERT_EQ(g_document->FindInVariantFiles(komKeyObj(19101005, 0), &target), 1);
    ASSERT_EQ(Held(kCopy), 1);
    ASSERT_EQ(Held(19101001), 1);
    ASSERT_EQ(Held(19101006), 0);

    // The southern layouts: frames like the northern box's, one story each, named as given.
    IxLayObj north(1);
    ASSERT_NE(north.GetData(), nullptr);
    ASSERT_EQ(Component(kBox)->LoadLayoutBlob(*north.GetData()), 0);
    IxBox frame(1);
    ASSERT_EQ(north.GetPageItemAt(0, frame), 0);
    const auto Store = [&](int32_t komkey, const std::vector<std::pair<std::u16string, std::u16string>> &frames) {
        IxLayObj layout(1);
        ASSERT_NE(layout.GetData(), nullptr);
        for (const auto &named : frames) {
            IxStory story(1);
            ASSERT_EQ(story.AppendText(ZTWString(named.second.c_str())), 0);
            ASSERT_EQ(layout.AddFrame(frame, story), 0);
            IxUIDRefList shown;
            ASSERT_EQ(layout.GetStoryFrames(layout.GetStoryCount() - 1, shown), 0);
            ASSERT_EQ(shown.GetCount(), 1);
            ASSERT_EQ(layout.SetName(*shown.GetAt(0), ZTWString(named.first.c_str())), 0);
        }
        ASSERT_EQ(layout.GetStoryCount(), static_cast<int32_t>(frames.size()));
        ASSERT_NO_FATAL_FAILURE(StoreSouthLayout(komkey, layout));
    };
    ASSERT_NO_FATAL_FAILURE(Store(kBox, {{u"Copy", u"S\u00FC\u00DF und reif."}}));
    ASSERT_NO_FATAL_FAILURE(Store(kCopy, {{u"", u"Frisch gepfl\u00FCckt."}, {u"Price line", u"2,99"}}));

    ZTObjArr out;
    ASSERT_EQ(out.Add(TranslateComponent(1, 2, 3, 4, ZTWString(u"stale"), ZTWString())), 0);
    ASSERT_EQ(module->CollectTranslateComponents(factory, Target(), out), source.result) << log.All();
    std::vector<TranslateEntry> found;
    for (int32_t i = 0; i < out.GetCount(); ++i) {
        const auto *entry = dynamic_cast<const TranslateComponent *>(out.GetAt(i));
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->frameNames.GetCount(), entry->frameTexts.GetCount());
        TranslateEntry e{
            entry->komkey, entry->kavkey, entry->komkind, entry->relkey, U16(entry->name), U16(entry->title), {}};
        for (int32_t j = 0; j < entry->frameNames.GetCount(); ++j)
            e.texts.emplace_back(U16(entry->frameNames.GetAt(j)), U16(entry->frameTexts.GetAt(j)));
        found.push_back(e);
    }
    std::sort(found.begin(), found.end(),
              [](const TranslateEntry &a, const TranslateEntry &b) { return a.komkey < b.komkey; });
    if (source.result != 0) {
        EXPECT_TRUE(found.empty()) << "the list is emptied on an error";
        return;
    }
    const std::vector<TranslateEntry> expected{
        {kBox, kVariant, 4, 0, u"Copy text box", u"Strawberries", {{u"Copy", u"S\u00FC\u00DF und reif."}}},
        {kCopy,
         kVariant,
         1,
         kBox,
         u"Ripe copy",
         u"Strawberries",
         {{u"", u"Frisch gepfl\u00FCckt."}, {u"Price line", u"2,99"}}},
        {kEarlyCopy, kVariant, 1, -1, u"Early copy", u"Strawberries", {{u"", u"(Original text not found)"}}},
    };
    EXPECT_EQ(found, expected);
}

const TranslateSource kTranslateSources[] = {
    {"the project's own variant key", {"UPDATE kat SET katkavkeyi = 19100201 WHERE katkeyi = 19100100"}, false, 0},
    {"the variant named like the project type's variant type",
     {"UPDATE kty SET ktykvtkeyi = 19100011 WHERE ktykeyi = 7700001"},
     false,
     0},
    {"the variant named D in the edition that has it",
     {"UPDATE kav SET kavbezc = 'D' WHERE kavkeyi = 19100201"},
     true,
     0},
    {"no source variant", {"UPDATE kav SET kavbezc = 'D' WHERE kavkeyi = 19100201"}, false, 0xE0046},
};

INSTANTIATE_TEST_SUITE_P(Sources, TranslateComponentsTest, ::testing::ValuesIn(kTranslateSources),
                         [](const ::testing::TestParamInfo<TranslateSource> &info) {
                             return std::to_string(info.index);
                         });

} // namespace copy_text_host_test

namespace copy_text_host_test {

// The market note made global of a sticker category, and a second element on the document's
// pages with a placed global note of the same category, in this test's copy.
class CategorySyncHostTest : public CopyTextHostTest {
protected:
    static constexpr int32_t kSource = 19101005, kTarget = 19101105, kBlueberries = 19100801, kCategory = 14700011;
    void AddRows() override {
        Sql("UPDATE kom SET komrakkeyi = 14700011 WHERE komkeyi = 19101005");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps) VALUES (19100801, 19100200, 19100100, 'Blueberries', 3, 3, 1, 0, 0, 0)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki, komrakkeyi) "
            "VALUES (19101105, 0, 19100801, 0, 'Blueberry note', 1, 2, 0, 0, 0, 1, 1, 2621440, 2621440, 0, 0, 0, 0, "
            "14700011)");
        // A third element whose only component is of no category.
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps) VALUES (19100802, 19100200, 19100100, 'Cherries', 3, 3, 1, 0, 0, 0)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komlf2i, komlf3i, komplas, komordi, kompoxi, kompoyi, komsnrs, komwidi, komheii, komchki, komrakkeyi) "
            "VALUES (19101106, 0, 19100802, 0, 'Cherry sign', 1, 2, 0, 0, 0, 1, 1, 19660800, 26214400, 0, 0, 0, 0, "
            "0)");
    }
    // A stored layout of one text frame with the text.
    void StoreLayout(int32_t component, const std::u16string &text) {
        IxLayObj layout(1);
        IxBox box(1);
        ASSERT_EQ(box.SetShape(ZTRealRect(40, 40, 240, 100), 1, 1), 0);
        IxStory story(1);
        ASSERT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
        ASSERT_EQ(layout.AddFrame(box, story), 0);
        ZTBinary bytes;
        int32_t checksum = 0;
        ASSERT_EQ(ComponentLayoutStore(factory).Serialise(layout, bytes, checksum), 0);
        LComponent *row = ClientComponentMgr(factory).FindComponent(komKeyObj(component, 0), 0);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->WriteLayoutBlob(bytes, checksum, 0), 0);
    }
    std::vector<IxUIDRef> Place(int32_t component) {
        ZTObjArr keys;
        EXPECT_EQ(keys.Add(komKeyObj(component, 0)), 0);
        IxUIDRefList placed;
        EXPECT_EQ(module->PutComponentsIntoDoc(Target(), *g_document, keys, 0, nullptr, &placed, 0), 0) << log.All();
        std::vector<IxUIDRef> out;
        for (int32_t i = 0; i < placed.GetCount(); ++i)
            out.push_back(*placed.GetAt(i));
        return out;
    }
    std::u16string PlacedText(int32_t component) {
        DocComponent placed;
        if (module->FindDocComponent(Target(), komKeyObj(component, 0), placed, 0) != 1 ||
            placed.PageItems.GetCount() == 0)
            return u"<not placed>";
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        if (IxTextUtils::GetStoryOfFrame(*placed.PageItems.GetAt(0), story, start, end, length) != 0)
            return u"<no story>";
        return Text(story, 0, IxTextUtils::GetStoryLength(IxUIDRef(), story));
    }
};

// The placed note of the other element is replaced by a copy of the market note as placed: a new
// row of that element takes the old one's place, the old items go, and the new ones stand where
// the old stood in the stacking, below the item that lay on it. The source stays as it is.
TEST_F(CategorySyncHostTest, TheReplacedComponentTakesTheSourcesLayoutAndKeepsItsStackingPlace) {
    StoreLayout(kSource, u"Fresh from the market");
    StoreLayout(kTarget, u"Old blueberry note");
    ASSERT_FALSE(Place(kSource).empty());
    const std::vector<IxUIDRef> old = Place(kTarget);
    ASSERT_FALSE(old.empty());
    ASSERT_EQ(PlacedText(kTarget), u"Old blueberry note");
    // A free frame laid over the target afterwards.
    const IxUIDRef cover = Ref(doc, host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(300, 300, 400, 400)));
    ASSERT_GT(IxLayObjUtils::GetStackPosition(cover), IxLayObjUtils::GetStackPosition(old[0]));

    ZTObjArr replace;
    ASSERT_EQ(replace.Add(komKeyObj(kTarget, 0)), 0);
    int32_t replaced = -1, created = -1;
    ASSERT_EQ(module->SyncComponents(Target(), komKeyObj(kSource, 0), replace, ZTKeyArr(), 0, replaced, created), 0)
        << log.All();
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(PlacedText(kSource), u"Fresh from the market");
    EXPECT_EQ(PlacedText(kTarget), u"<not placed>") << "the replaced row and its items are gone";
    // The copy is a new global component of the other element, placed instead.
    ZTObjHashTable table;
    ASSERT_EQ(module->CollectDocComponents(Target(), table), 0);
    int32_t copyKey = 0;
    ZTObject *tableKey = nullptr;
    for (ZTObject *entry = table.FirstEntry(&tableKey); entry; entry = table.NextEntry(&tableKey)) {
        const auto *component = dynamic_cast<DocComponent *>(entry);
        if (component && component->ComponentKey.komkeyi != kSource)
            copyKey = component->ComponentKey.komkeyi;
    }
    ASSERT_NE(copyKey, 0);
    EXPECT_NE(copyKey, kTarget);
    EXPECT_EQ(PlacedText(copyKey), u"Fresh from the market");
    LComponent *row = ClientComponentMgr(factory).FindComponent(komKeyObj(copyKey, 0), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetData().komprokeyi, kBlueberries) << "still the other element's";
    EXPECT_EQ(row->GetData().komrakkeyi, kCategory);
    EXPECT_EQ(row->GetData().komkopi, kSource);
    DocComponent now;
    ASSERT_EQ(module->FindDocComponent(Target(), komKeyObj(copyKey, 0), now, 0), 1);
    ASSERT_GT(now.PageItems.GetCount(), 0);
    EXPECT_LT(IxLayObjUtils::GetStackPosition(*now.PageItems.GetAt(0)), IxLayObjUtils::GetStackPosition(cover))
        << "stacked below the item that lay on the old one";
}

// The same copy, where the database refuses every row copied from the market note.
class CategorySyncRefusedTest : public CategorySyncHostTest {
protected:
    void AddRows() override {
        CategorySyncHostTest::AddRows();
        Sql("CREATE TRIGGER refuse_copies BEFORE INSERT ON kom WHEN NEW.komkopi = 19101005 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
};

// The copy is made before the old placement goes: when copying over a component fails, the
// component stays placed as it was, and the failure is returned.
TEST_F(CategorySyncRefusedTest, AFailingCopyLeavesTheReplacedComponentPlaced) {
    StoreLayout(kSource, u"Fresh from the market");
    StoreLayout(kTarget, u"Old blueberry note");
    ASSERT_FALSE(Place(kSource).empty());
    ASSERT_FALSE(Place(kTarget).empty());

    ZTObjArr replace;
    ASSERT_EQ(replace.Add(komKeyObj(kTarget, 0)), 0);
    int32_t replaced = -1, created = -1;
    EXPECT_NE(module->SyncComponents(Target(), komKeyObj(kSource, 0), replace, ZTKeyArr(), 0, replaced, created), 0);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(PlacedText(kTarget), u"Old blueberry note") << "still placed";
}

// With "create missing" an element without a component of the category gets a new copy of the
// source, placed at the top-left of the element's other placed components.
TEST_F(CategorySyncHostTest, AnElementWithoutSuchAComponentGetsANewOneAtItsComponentsCorner) {
    constexpr int32_t kCherries = 19100802, kSign = 19101106;
    StoreLayout(kSource, u"Fresh from the market");
    StoreLayout(kSign, u"Cherries, sweet");
    ASSERT_FALSE(Place(kSource).empty());
    const std::vector<IxUIDRef> sign = Place(kSign);
    ASSERT_FALSE(sign.empty());
    ZTRealRect signBounds;
    ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(sign[0], signBounds), 0);

    ZTKeyArr elements;
    ASSERT_EQ(elements.Add(kCherries), 0);
    int32_t replaced = -1, created = -1;
    ASSERT_EQ(module->SyncComponents(Target(), komKeyObj(kSource, 0), ZTObjArr(), elements, 1, replaced, created), 0)
        << log.All();
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(created, 1);
    ZTObjHashTable table;
    ASSERT_EQ(module->CollectDocComponents(Target(), table), 0);
    int32_t copyKey = 0;
    ZTObject *tableKey = nullptr;
    for (ZTObject *entry = table.FirstEntry(&tableKey); entry; entry = table.NextEntry(&tableKey)) {
        const auto *component = dynamic_cast<DocComponent *>(entry);
        if (component && component->ComponentKey.komkeyi != kSource && component->ComponentKey.komkeyi != kSign)
            copyKey = component->ComponentKey.komkeyi;
    }
    ASSERT_NE(copyKey, 0);
    LComponent *row = ClientComponentMgr(factory).FindComponent(komKeyObj(copyKey, 0), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetData().komprokeyi, kCherries);
    EXPECT_EQ(row->GetData().komrakkeyi, kCategory);
    EXPECT_EQ(PlacedText(copyKey), u"Fresh from the market");
    DocComponent placed;
    ASSERT_EQ(module->FindDocComponent(Target(), komKeyObj(copyKey, 0), placed, 0), 1);
    ASSERT_GT(placed.PageItems.GetCount(), 0);
    ZTRealRect bounds;
    ASSERT_EQ(IxLayObjUtils::GetPasteboardBounds(*placed.PageItems.GetAt(0), bounds), 0);
    EXPECT_NEAR(bounds.left, signBounds.left, 0.5);
    EXPECT_NEAR(bounds.top, signBounds.top, 0.5);
}

} // namespace copy_text_host_test
