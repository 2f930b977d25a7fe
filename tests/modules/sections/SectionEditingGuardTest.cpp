// The section documents' editing guard on documents of the headless host, logged in to the demo
// database: document actions, typing and deleting around placeholder marks, the text and image
// rights of the database document an item's section instance names (also when that document
// cannot be read), threading across parents, and the section instances of copies and joined
// frames. An ordinary document is never refused and never written.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxHostAlert.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "managers/domain/rights/ComponentRightsMgrImpl.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/sections/sections/ModSection.h"
#include "modules/sections/sections/ModSectionLayoutEventReceiverUI.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/host/document/storage/StorageHost.h"
#include "host/document/startup/InLibServiceData.h"
#include "ix/core/IxLayoutEventManager.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace section_guard_test {

using storagetest::StorageHost;
using K = demosession::WeeklyFlyerKeys;

// A file key without rows: the database cannot name its document.
constexpr int32_t kNoSuchFile = 31999;

IxModuleManager *g_modules = nullptr;
IxMsgEventManager *g_messages = nullptr;
IxSessionData ModuleSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.msgEventManager = [] { return g_messages; };
    return data;
}

std::vector<int32_t> g_alerts;
IxHostAlert AlertRecorder() {
    IxHostAlert alert;
    alert.errorAlert = [](int32_t code) { g_alerts.push_back(code); };
    return alert;
}

// The content rights as the test sets them, with the documents they were asked for.
struct Rights {
    int32_t text = 1, image = 1, confirmed = 1;
    std::vector<std::string> asked;
};
Rights g_rights;

class TestRights : public ComponentRightsMgrImpl {
public:
    using ComponentRightsMgrImpl::ComponentRightsMgrImpl;
    int32_t MayModifyTextContent(const dokKeyObj &document, int32_t *out) override {
        return Answer("text", document, g_rights.text, out);
    }
    int32_t MayModifyImageContent(const dokKeyObj &document, int32_t *out) override {
        return Answer("image", document, g_rights.image, out);
    }

private:
    static int32_t Answer(const char *what, const dokKeyObj &document, int32_t granted, int32_t *out) {
        g_rights.asked.push_back(std::string(what) + " " + std::to_string(document.dokkeyi) + "/" +
                                 std::to_string(document.dokkavkeyi));
        if (out)
            *out = granted && g_rights.confirmed ? 1 : 0;
        return granted;
    }
};

class SectionEditingGuardTest : public demosession::SharedEditorSession {
protected:
    void SetUp() override {
        demosession::SharedEditorSession::SetUp();
        if (HasFatalFailure())
            return;
        g_alerts.clear();
        g_rights = Rights();
        ASSERT_EQ(
            domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, new TestRights(ObjectModel())),
            0);
        doc = host.driver.NewDocument("section");
        ASSERT_NE(doc, nullptr);
        ASSERT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
        ASSERT_NE(host.driver.AddSpread(doc, 2), kInvalidUID);
        ASSERT_EQ(host.driver.Spreads(doc).size(), 3u);
    }

    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    void MakeSection() {
        ZTKeyArr files;
        ASSERT_EQ(files.Add(K::kDvf), 0);
        SectionSlug slug(0, K::kCatalog, K::kVariant, K::kTemplate, &files);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    }
    UID Frame(int32_t spread, double left) {
        return host.driver.Frame(doc, host.driver.LayerOf(doc, spread), PMRect(left, 0, left + 40, 40));
    }
    UID Text(int32_t spread, double left) {
        return host.driver.TextFrame(doc, host.driver.LayerOf(doc, spread), PMRect(left, 0, left + 40, 40));
    }
    void Slug(UID item, int32_t file, int32_t number) {
        SectionInstSlug slug(file, number);
        ASSERT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0);
    }
    int32_t Instance(UID item) {
        SectionInstSlug slug;
        return IxSlugUtils::GetSlug(H(item), slug) ? slug.dvfkey * 100 + slug.secinst : 0;
    }
    // A text frame of the flyer's file with "ab[cd\nef]gh": a placeholder over 2 to 7 whose
    // third character is a forced line break.
    void PlaceholderText() {
        frame = Text(0, 0);
        Slug(frame, K::kDvf, 1);
        story = H(host.driver.StoryOf(doc, frame));
        ASSERT_TRUE(host.driver.SetStoryText(doc, IxUIDRefToUIDRef(story).GetUID(), u"abcd\nefgh"));
        PlhMark mark('2', 'a');
        ASSERT_EQ(IxMarkTextUtils::CreateMark(story, 2, 5, mark), 0);
        frames.SetSize(0);
        ASSERT_EQ(frames.Add(H(frame)), 0);
    }
    int32_t Insert(int32_t position, const char16_t *text, int32_t markKind = 0) {
        ZTKeyArr kinds;
        if (markKind)
            EXPECT_EQ(kinds.Add(markKind), 0);
        return guard.CanInsertText(Doc(), frames, story, position, ZTWString(text), 0, 0, kinds);
    }

    StorageHost host;
    IxModuleManager modules;
    IxMsgEventManager messages;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [this] {
                                                       g_modules = &modules;
                                                       g_messages = &messages;
                                                       return ModuleSession;
                                                   }()};
    testsupport::ScopedSlot<IxHostAlert> alerts{IxHostAlertSlot, AlertRecorder};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> threads{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    modtest::FactoryApp app{factory};
    ModSection sections;
    ModSectionLayoutEventReceiverUI guard{&app};
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID;
    IxUIDRef story;
    IxUIDRefList frames;
};

TEST_F(SectionEditingGuardTest, AnOrdinaryDocumentIsNeverRefusedNorWritten) {
    ASSERT_NO_FATAL_FAILURE(PlaceholderText());
    Slug(frame, kNoSuchFile, 1);
    g_rights.text = g_rights.image = 0;
    EXPECT_EQ(guard.CanRunDocumentCommand(Doc()), 1);
    EXPECT_EQ(guard.CanEditTextRange(Doc(), H(frame), story, 4, 1), 1);
    EXPECT_EQ(Insert(4, u"x"), 1);
    EXPECT_EQ(guard.MayDeleteText(Doc(), frames, story, 0, 4), 1);
    EXPECT_EQ(guard.MayApplyAttributes(Doc(), frames, story, 0, 4), 1);
    EXPECT_EQ(guard.CanChangeItem(Doc(), H(frame)), 1);
    EXPECT_EQ(guard.CanSelectObject(Doc(), H(frame)), 1);
    const UID other = Text(1, 0);
    IxUIDRefList two(H(frame));
    ASSERT_EQ(two.Add(H(other)), 0);
    EXPECT_EQ(guard.MayJoinItems(Doc(), two), 1);
    guard.OnItemsJoined(Doc(), two);
    EXPECT_EQ(Instance(other), 0);
    EXPECT_TRUE(g_rights.asked.empty());
    EXPECT_TRUE(g_alerts.empty());
}

TEST_F(SectionEditingGuardTest, PlaceholderMarksStayWholeUnlessOnlyBreaksAreConcerned) {
    MakeSection();
    ASSERT_NO_FATAL_FAILURE(PlaceholderText());
    EXPECT_EQ(guard.CanRunDocumentCommand(Doc()), 0) << "document actions 0x1803 and 0x5F1A";

    struct InsertCase {
        int32_t position;
        const char16_t *text;
        int32_t markKind;
        int32_t allowed;
    } inserts[] = {
        {4, u"x", 0, 0}, {4, u"\n\u00AD", 0, 1}, {4, u"\nx", 0, 0}, {2, u"x", 0, 1},
        {7, u"x", 0, 1}, {1, u"x", 0, 1},        {4, u"x", 2, 1},
    };
    for (const InsertCase &c : inserts) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(Insert(c.position, c.text, c.markKind), c.allowed);
    }
    // Cut and paste over a selection starting inside the mark; at its edges they are free.
    EXPECT_EQ(guard.CanEditTextRange(Doc(), H(frame), story, 4, 1), 0);
    EXPECT_EQ(guard.CanEditTextRange(Doc(), H(frame), story, 2, 1), 1);

    struct DeleteCase {
        int32_t start, length, allowed;
    } deletes[] = {
        {1, 7, 1}, // the whole mark
        {0, 2, 1}, // before it
        {7, 2, 1}, // after it
        {0, 4, 0}, // into its start
        {6, 3, 0}, // out of its end
        {5, 1, 0}, // inside it
        {4, 1, 1}, // the line break alone
    };
    for (const DeleteCase &c : deletes) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(guard.MayDeleteText(Doc(), frames, story, c.start, c.length), c.allowed);
    }
}

TEST_F(SectionEditingGuardTest, TheRightsOfTheSpreadsDatabaseDocumentDecideAndAReadErrorRefuses) {
    MakeSection();
    ASSERT_NO_FATAL_FAILURE(PlaceholderText());
    const std::string flyer = std::to_string(K::kDok) + "/" + std::to_string(K::kVariant);
    EXPECT_EQ(Insert(0, u"x"), 1);
    EXPECT_EQ(g_rights.asked, std::vector<std::string>{"text " + flyer}) << "the file's document and variant";

    g_rights.text = 0;
    EXPECT_EQ(Insert(0, u"x"), 0);
    EXPECT_EQ(guard.MayDeleteText(Doc(), frames, story, 0, 1), 0);
    EXPECT_EQ(guard.MayApplyAttributes(Doc(), frames, story, 0, 1), 0);
    EXPECT_EQ(guard.CanChangeItem(Doc(), H(frame)), 0);
    EXPECT_EQ(guard.CanEditTextRange(Doc(), H(frame), story, 0, 1), 0);
    g_rights.text = 1;

    // A text right not confirmed for the whole project: cut and paste stay open in a component of
    // the project variant, closed in a global one and in the frame of a global component.
    g_rights.confirmed = 0;
    EXPECT_EQ(guard.CanEditTextRange(Doc(), H(frame), story, 0, 1), 1) << "no element owns the text";
    KomMark local(7, 8, K::kVariant, 1);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(story, 0, 2, local), 0);
    EXPECT_EQ(guard.CanEditTextRange(Doc(), H(frame), story, 0, 1), 1);
    KomMark global(7, 9, 0, 1);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(story, 7, 2, global), 0);
    EXPECT_EQ(guard.CanEditTextRange(Doc(), H(frame), story, 7, 1), 0);
    KomSlug globalFrame(10, 11, 0, 0, 2, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(frame), globalFrame), 0);
    EXPECT_EQ(guard.CanEditTextRange(Doc(), H(frame), story, 0, 1), 1) << "the mark decides over the slug";
    EXPECT_EQ(guard.CanEditTextRange(Doc(), H(frame), story, 2, 1), 0) << "no component mark there: the frame's slug";
    g_rights.confirmed = 1;

    // Selecting: the image right, and a component's items need it confirmed for the project.
    const UID picture = Frame(0, 100);
    Slug(picture, K::kDvf, 2);
    KomSlug component(5, 6, K::kVariant, 0, 3, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(picture), component), 0);
    EXPECT_EQ(guard.CanSelectObject(Doc(), H(picture)), 1);
    g_rights.confirmed = 0;
    EXPECT_EQ(guard.CanSelectObject(Doc(), H(picture)), 0);
    EXPECT_EQ(guard.CanSelectObject(Doc(), H(frame)), 1) << "no component";
    g_rights.image = 0;
    EXPECT_EQ(guard.CanSelectObject(Doc(), H(frame)), 0);
    // Items of no database document keep the document's own rules.
    EXPECT_EQ(guard.CanSelectObject(Doc(), H(Frame(0, 200))), 1);
    g_rights = Rights();

    // A file the database cannot name refuses, and is told once however often it is asked.
    Slug(frame, kNoSuchFile, 1);
    EXPECT_EQ(Insert(0, u"x"), 0);
    EXPECT_EQ(guard.MayDeleteText(Doc(), frames, story, 0, 1), 0);
    EXPECT_EQ(guard.CanSelectObject(Doc(), H(frame)), 0);
    EXPECT_EQ(g_alerts, std::vector<int32_t>{VESKNGERR_DVF_NOT_IN_DB});
    EXPECT_TRUE(g_rights.asked.empty());
}

TEST_F(SectionEditingGuardTest, ThreadingStaysInOneParentAndJoinedFramesShareTheLowestInstance) {
    MakeSection();
    const UID a = Text(0, 0), b = Text(0, 100), c = Text(1, 0);
    Slug(a, K::kDvf, 7);
    Slug(b, K::kDvf, 4);
    IxUIDRefList same(H(a));
    ASSERT_EQ(same.Add(H(b)), 0);
    EXPECT_EQ(guard.MayJoinItems(Doc(), same), 1);
    IxUIDRefList across(H(a));
    ASSERT_EQ(across.Add(H(c)), 0);
    EXPECT_EQ(guard.MayJoinItems(Doc(), across), 0) << "another spread";
    EXPECT_EQ(guard.MayJoinItems(Doc(), IxUIDRefList(H(a))), 1);

    guard.OnItemsJoined(Doc(), same);
    EXPECT_EQ(Instance(a), K::kDvf * 100 + 4);
    EXPECT_EQ(Instance(b), K::kDvf * 100 + 4);
}

TEST_F(SectionEditingGuardTest, CopiesGetANewInstanceWithTheFileOfTheirSpreadOrOfTheNearestOne) {
    MakeSection();
    constexpr int32_t kOther = 31002;
    ASSERT_EQ(sections.SetInstanceCounter(Doc(), 10), 0);
    // Spread 0 has no slugged item; spread 1 is of the flyer, spread 2 of another file.
    const UID source = Frame(1, 0), partner = Frame(1, 50);
    Slug(source, K::kDvf, 3);
    Slug(partner, K::kDvf, 3);
    KomSlug component(5, 6, K::kVariant, 0, 2, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(source), component), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(partner), component), 0);
    Slug(Frame(2, 0), kOther, 9);

    // Both copies of the component's items, on spread 2, share one new instance of its file.
    const UID copyA = Frame(2, 100), copyB = Frame(2, 150);
    IxUIDRefList sources(H(source)), copies(H(copyA));
    ASSERT_EQ(sources.Add(H(partner)), 0);
    ASSERT_EQ(copies.Add(H(copyB)), 0);
    guard.OnBoxCopy(sources, Doc(), copies, 0);
    EXPECT_EQ(Instance(copyA), kOther * 100 + 10);
    EXPECT_EQ(Instance(copyB), kOther * 100 + 10);
    KomSlug copied;
    ASSERT_TRUE(IxSlugUtils::GetSlug(H(copyA), copied));
    EXPECT_EQ(copied, component);
    EXPECT_EQ(sections.GetInstanceCounter(Doc()), 11);

    // A copy on the first spread, which has no slugged item, takes the first following one's file.
    const UID first = Frame(0, 0);
    guard.OnBoxCopy(IxUIDRefList(H(source)), Doc(), IxUIDRefList(H(first)), 0);
    EXPECT_EQ(Instance(first), K::kDvf * 100 + 11);
    EXPECT_TRUE(g_alerts.empty());

    // An image component copied onto a spread that already shows it keeps the slugs it has.
    KomSlug image(8, 6, K::kVariant, 0, 3, 1);
    const UID picture = Frame(2, 200), picCopy = Frame(2, 250);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(picture), image), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(picCopy), image), 0);
    Slug(picture, kOther, 9);
    Slug(picCopy, kOther, 9);
    guard.OnBoxCopy(IxUIDRefList(H(picture)), Doc(), IxUIDRefList(H(picCopy)), 0);
    EXPECT_EQ(Instance(picCopy), kOther * 100 + 9);
}

// A section document without a counter entry yet hands out its numbers from 0 on.
TEST_F(SectionEditingGuardTest, TheFirstCopyInADocumentWithoutCounterTakesNumberZero) {
    MakeSection();
    ASSERT_EQ(sections.GetInstanceCounter(Doc()), 0);
    // A picture's copy is an instance of its own.
    const UID source = Frame(1, 0);
    Slug(source, K::kDvf, 3);
    const ZTWString name(u"crate.jpg");
    IxBldSlug picture(4711, 1, 1, &name, &name);
    ASSERT_EQ(InSlugUtils::WriteSlug(H(source), picture), 0);
    const UID first = Frame(1, 100), second = Frame(1, 200);
    guard.OnBoxCopy(IxUIDRefList(H(source)), Doc(), IxUIDRefList(H(first)), 0);
    guard.OnBoxCopy(IxUIDRefList(H(source)), Doc(), IxUIDRefList(H(second)), 0);
    EXPECT_EQ(Instance(first), K::kDvf * 100 + 0);
    EXPECT_EQ(Instance(second), K::kDvf * 100 + 1);
    EXPECT_EQ(sections.GetInstanceCounter(Doc()), 2);
    EXPECT_TRUE(g_alerts.empty());
}

// The guard as the host asks it: typing and deleting through the host's text commands in a
// document of the headless host, the guard registered with the session's layout event manager.
class SectionGuardOnTheHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = marks.Document(u"ab cd\u00ADef gh", &story);
        const IxUIDRef s = StorageHost::Handle(db, story);
        // The placeholder over "cd-ef" (3 to 8), its third character a soft hyphen.
        PlhMark mark('2', 'a');
        ASSERT_EQ(IxMarkTextUtils::CreateMark(s, 3, 5, mark), 0);
        guard = new ModSectionLayoutEventReceiverUI(nullptr); // the manager owns it
    }
    void TearDown() override {
        if (IxLayoutEventManager *manager = IxLayoutEventManager::Get())
            manager->Unregister(guard);
        delete guard;
    }
    void MakeSection() {
        ZTKeyArr files;
        ASSERT_EQ(files.Add(K::kDvf), 0);
        SectionSlug slug(0, K::kCatalog, K::kVariant, K::kTemplate, &files);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(db, db->GetRootUID()), slug), 0);
    }
    std::u16string Text() { return markhost::MarkHost::Text(db, story); }

    markhost::MarkHost marks;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, InLibSessionData};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> threads{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    ModSectionLayoutEventReceiverUI *guard = nullptr;
};

TEST_F(SectionGuardOnTheHostTest, TheHostRefusesWhatTheGuardRefusesInASectionDocumentOnly) {
    using markhost::MarkHost;
    // An ordinary document: everything goes.
    ASSERT_EQ(MarkHost::Insert(db, story, 4, u"x"), kSuccess);
    EXPECT_EQ(Text(), u"ab cxd\u00ADef gh\r");
    ASSERT_EQ(MarkHost::Delete(db, story, 4, 5), kSuccess);
    EXPECT_EQ(Text(), u"ab cd\u00ADef gh\r");

    MakeSection();
    // Inside the mark only break characters; at its edges anything.
    ASSERT_EQ(MarkHost::Insert(db, story, 4, u"x"), kSuccess);
    EXPECT_EQ(Text(), u"ab cd\u00ADef gh\r");
    ASSERT_EQ(MarkHost::Insert(db, story, 4, u"\u00AD"), kSuccess);
    EXPECT_EQ(Text(), u"ab c\u00ADd\u00ADef gh\r");
    ASSERT_EQ(MarkHost::Insert(db, story, 0, u"x"), kSuccess);
    EXPECT_EQ(Text(), u"xab c\u00ADd\u00ADef gh\r");
    // Deleting across the mark's start is refused; its soft hyphens alone may go; the whole mark too.
    ASSERT_EQ(MarkHost::Delete(db, story, 2, 5), kSuccess);
    EXPECT_EQ(Text(), u"xab c\u00ADd\u00ADef gh\r");
    ASSERT_EQ(MarkHost::Delete(db, story, 5, 6), kSuccess);
    EXPECT_EQ(Text(), u"xab cd\u00ADef gh\r");
    ASSERT_EQ(MarkHost::Delete(db, story, 2, 10), kSuccess);
    EXPECT_EQ(Text(), u"xagh\r");
}

} // namespace section_guard_test
