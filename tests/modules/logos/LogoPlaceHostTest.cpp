// A logo variant of the demo's library placed into a document of the headless host that has no
// database link: dropped, its frame lands with its centre on the drop point and carries the
// variant's LvaSlug but not the component slug stored with it; the host's undo takes it back. The
// command itself writes the layout instance's InstSlug when it has one and leaves the document
// alone for a variant that does not exist. Page items read back become a new variant (one, or one
// per variant type) and a second reading replaces its layout; each is posted.
#include "app/contracts/IModPictUI.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/MessageIds.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/ktyData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "app/core/KeyMessage.h"
#include "app/ui/DocDbContext.h"
#include "host/values/records/VgbSlug.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/domain/dunka/DunkaVLMgrImpl.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDunkaLogoMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/CmdPutLogoIntoDoc.h"
#include "modules/logos/CmdReadLogoFromDoc.h"
#include "modules/logos/DlgEditLogoVariant.h"
#include "modules/logos/LogoDragData.h"
#include "modules/logos/ModLogo.h"
#include "modules/logos/ModLogoDocDragReceiver.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "plugin/VeskStartup.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/PictUIModuleDouble.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace logo_place_host_test {

// kApplePlain is a variant of the logo kApple. kMissing must stay a key that no stored variant
// has, because the tests expect VESKNGERR_LVA_NOTFOUND for it.
constexpr int32_t kBrandsType = 14800001, kPrint = 14800011, kApple = 14800102, kApplePlain = 14800201, kMissing = 14809999;

// Kept outside the fixture because the alert hook is a free function with no access to the running
// test. SetUp empties it, otherwise the alerts of one test would count in the next.
std::vector<std::string> g_alerts;
// Answers at once with OK, so code that raises an alert carries on without a user, and keeps the
// text for the test to compare.
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(demosession::S(text));
    return IxAlertOk;
}

// The host document has no database link and is no template document.
FrontDocumentRoutines NoDatabaseLink() {
    // Default-constructed routines stand for that state. The template test puts
    // CommonUiDocumentRoutines into the same slot for its own duration.
    return FrontDocumentRoutines{};
}

// Runs the logo module against a headless host document and the demo database together. SetUp
// gives the plain apple a known layout, and the helpers turn the records on a page item into short
// strings or numbers. A test acts through the receiver, the module or a command, then compares the
// document's items, the database rows and the collected alerts.
class LogoPlaceHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the failure has to be
        // asked for here before the factory is used.
        if (HasFatalFailure())
            return;
        g_alerts.clear();
        app = std::make_unique<modtest::FactoryApp>(factory);
        // The receiver is built on this module, so the module comes first here and goes last in
        // TearDown.
        module = std::make_unique<ModLogo>();
        module->SetApp(app.get());
        receiver = std::make_unique<ModLogoDocDragReceiver>(*module);
        doc = host.driver.NewDocument("plain");
        ASSERT_NE(doc, nullptr);
        // The plain apple's stored layout: one 60 x 40 frame that was once a component's.
        IxLayObj stored;
        ASSERT_NE(stored.GetImpl(), nullptr);
        // The cast holds only because the layObjs slot names IxLayObjInImplFamily. The slots are
        // members, so they are filled before SetUp runs. With another family in the slot this
        // would write through a wrong type.
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(stored.GetImpl())
                      ->pageItems.AddCopy(pageitemfixtures::Frame(1, 10, 20, 70, 60)),
                  0);
        // Put on the stored frame on purpose: the tests can show that placing strips the component
        // record only if the layout had one to begin with.
        KomSlug component(17108001, 18901000, 0, 0, 2, 1);
        ASSERT_EQ(stored.SetSlugOnAll(component), 0);
        ZTBinary bytes;
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*stored.GetData(), bytes), 0);
        std::string hex;
        for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
            // Two digits for each byte, the high half first: 0x3C gives 3 and 12, so "3C". The SQL
            // blob literal X'...' needs this even number of hex digits.
            static const char digits[] = "0123456789ABCDEF";
            hex += digits[bytes.GetData()[i] >> 4];
            hex += digits[bytes.GetData()[i] & 15];
        }
        // An UPDATE changes only a row that is already there, so the demo data must hold a layout
        // row for this variant. Without one the statement would change nothing and the tests would
        // see another layout.
        Sql("UPDATE blo SET bloblob = X'" + hex + "' WHERE bloobjkeyi = " + std::to_string(kApplePlain) +
            " AND blotyps = 3 AND blokavkeyi = 0");
        // Logos first, then the variants of the apple, both through the client managers and before
        // any test looks a variant up. The list that comes back is not read further; only the
        // return codes are checked.
        ASSERT_EQ(ClientLogoMgr(factory).LoadLogos(ktyKeyObj(kBrandsType)), 0) << log.All();
        ZTObjArr variants;
        ASSERT_EQ(ClientLogoMgr(factory).GetLogoVariants(lgoKeyObj(kApple), variants), 0) << log.All();
        // Read from the row instead of written as a constant, so the expected slug follows the
        // demo data. The type condition matters because one variant key can have a row for each
        // variant type. If the row were absent, stoi would throw on the empty text and the test
        // would fail here.
        version = static_cast<int16_t>(std::stoi(
            Text("SELECT lvavnrs FROM lva WHERE lvakeyi = " + std::to_string(kApplePlain) + " AND lvakvtkeyi = 0")));
    }
    void TearDown() override {
        receiver.reset();
        module.reset();
        EditorSession::TearDown();
    }

    // A handle on the root of the document. Commands take it as their target, and a slug set on it
    // belongs to the document as a whole, as the template test does with VgbSlug.
    IxUIDRef Document() const { return storagetest::StorageHost::Handle(doc, doc->GetRootUID()); }
    // Reads the layer's children afresh on each call, so a list taken before an action can be
    // compared with one taken after it.
    std::vector<UID> Items() { return hostsim::HostLayout::GetChildren(doc, host.driver.LayerOf(doc)); }
    // Builds the bytes a drag of this variant carries. The key's type is 0, the row common to all
    // variant types. The readers are given the address of the returned buffer, so the caller has
    // to keep it alive while they are in use. EXPECT is used because ASSERT works only in
    // functions that return void.
    static ZTBuffer Payload(int32_t variant) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        LogoDragData dragged(lvaKeyObj(variant, 0));
        EXPECT_EQ(writer.Write(dragged), 0);
        return buffer;
    }
    // "lvakey/lgokey/version", "-" without the record.
    static std::string LogoOf(const IxUIDRef &item) {
        // GetSlug answers 1 when the item has the record. Joining the three fields lets one
        // comparison cover them all: version 1 of the plain apple reads "14800201/14800102/1".
        LvaSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) != 1)
            return "-";
        return std::to_string(slug.lvakey) + "/" + std::to_string(slug.lgokey) + "/" + std::to_string(slug.version);
    }
    // The -1 tells an item without the record from one that carries an instance number, such as
    // the 7 and the 5 used below.
    static int32_t InstanceOf(const IxUIDRef &item) {
        InstSlug slug;
        return IxSlugUtils::GetSlug(item, slug) == 1 ? slug.key : -1;
    }
    // A record whose komkey is 0 counts as no component, so both removing the record and zeroing
    // its key satisfy the tests.
    static bool HasComponent(const IxUIDRef &item) {
        KomSlug slug;
        return IxSlugUtils::GetSlug(item, slug) == 1 && slug.komkey != 0;
    }
    // Has to keep the format of LogoOf, since the two strings are compared directly.
    std::string Expected() const {
        return std::to_string(kApplePlain) + "/" + std::to_string(kApple) + "/" + std::to_string(version);
    }

    // Members are built in the order of declaration and destroyed in reverse. As the first member,
    // this one starts the plug-in before the host and the slots below exist and shuts it down
    // after they are gone. Moving it down would change that order.
    struct Boot {
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    storagetest::StorageHost host;
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    hosttest::HostSlots hostSlots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxInterchangeRoutines> interchange{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, NoDatabaseLink};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ModLogo> module;
    std::unique_ptr<ModLogoDocDragReceiver> receiver;
    // Comes from the host's driver. The fixture only borrows it and does not delete it.
    IDataBase *doc = nullptr;
    int16_t version = 0;
};

TEST_F(LogoPlaceHostTest, ADroppedVariantIsCentredOnThePointCarriesItsLogoSlugAndOneUndoTakesItBack) {
    IxUIDRef target;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(target)) << "the host's document is in front";
    const ZTBuffer apple = Payload(kApplePlain);
    {
        IxStorageReader reader(&apple);
        int32_t cursor = 0;
        // The three questions share one reader, so each has to cope with the position the one
        // before it left. A call that used the payload up would make GetDropSize fail.
        EXPECT_EQ(receiver->CanAccept(ZTRealPoint(), reader), 1);
        EXPECT_EQ(receiver->CanDropAt(ZTRealPoint(), reader, cursor), 1);
        ZTRealPoint size;
        ASSERT_EQ(receiver->GetDropSize(reader, size), 1);
        // The size is that of the stored frame: 70 - 10 = 60 wide and 60 - 20 = 40 high.
        EXPECT_DOUBLE_EQ(size.x, 60.0);
        EXPECT_DOUBLE_EQ(size.y, 40.0);
    }
    const std::vector<UID> before = Items();
    {
        IxStorageReader reader(&apple);
        // The 0 alone does not prove a placement, because OnDrop returns 0 for the unknown variant
        // below as well. The alerts and the items have to be checked too.
        EXPECT_EQ(receiver->OnDrop(ZTRealPoint(300, 400), reader), 0);
    }
    // The message after the expectation is evaluated only when it fails, that is when there is an
    // alert, so front() is not called on an empty list.
    EXPECT_TRUE(g_alerts.empty()) << g_alerts.front() << log.All();
    std::vector<UID> placed;
    // The new item is found by comparing with the earlier list, so the test does not depend on
    // where the host puts it among the layer's children.
    for (const UID item : Items())
        if (std::find(before.begin(), before.end(), item) == before.end())
            placed.push_back(item);
    ASSERT_EQ(placed.size(), 1u) << log.All();
    const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(doc, placed[0]);
    // Half the size to each side of the drop point (300, 400): 300 - 30 = 270 and 300 + 30 = 330
    // across, 400 - 20 = 380 and 400 + 20 = 420 down. The stored position (10, 20) plays no part
    // here.
    EXPECT_DOUBLE_EQ(bounds.Left(), 270.0);
    EXPECT_DOUBLE_EQ(bounds.Top(), 380.0);
    EXPECT_DOUBLE_EQ(bounds.Right(), 330.0);
    EXPECT_DOUBLE_EQ(bounds.Bottom(), 420.0);
    const IxUIDRef item = storagetest::StorageHost::Handle(doc, placed[0]);
    EXPECT_EQ(LogoOf(item), Expected());
    EXPECT_FALSE(HasComponent(item)) << "the stored component slug is stripped";
    EXPECT_EQ(InstanceOf(item), -1) << "no template document: no layout instance";

    // One call has to remove the item together with its slugs. If placing and marking were
    // separate steps for the host, the frame would still be there after this.
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Items(), before) << "one undo takes the logo back";

    // A variant the library does not hold: the alert ("Logo variant could not be found."), and
    // nothing placed.
    const ZTBuffer missing = Payload(kMissing);
    {
        IxStorageReader reader(&missing);
        ZTRealPoint size;
        EXPECT_EQ(receiver->GetDropSize(reader, size), 0);
    }
    {
        IxStorageReader reader(&missing);
        EXPECT_EQ(receiver->OnDrop(ZTRealPoint(300, 400), reader), 0);
    }
    // One alert for both calls, so asking for the size does not raise a second one. The text is
    // the bare code because this fixture loads no text resources.
    EXPECT_EQ(g_alerts, std::vector<std::string>{"message E004D"});
    EXPECT_EQ(Items(), before);
}

// A logo variant dropped onto a template document is placed there, but not while page items
// are selected in it; no other drag data is taken.
TEST_F(LogoPlaceHostTest, ATemplateWithSelectedItemsRefusesTheDroppedVariant) {
    // Takes the place of the fixture's routines, so that the slug set on the document below is
    // what makes it a template.
    testsupport::ScopedSlot<FrontDocumentRoutines> templates{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines};
    VgbSlug templ(9600102, 1, 2);
    ASSERT_EQ(IxSlugUtils::SetSlug(Document(), templ), 0);
    // Confirms first that the template behind the slug can be loaded. Otherwise the answers below
    // could come from a document that does not count as a template.
    ASSERT_NE(LoadVgbOfObject(factory, Document()), nullptr) << log.All();
    const ZTBuffer apple = Payload(kApplePlain);
    // Asks both questions, each with its own reader, and requires the same answer from both. A
    // drag accepted on entering but refused at the point, or the other way round, fails here.
    const auto takes = [&] {
        IxStorageReader reader(&apple), again(&apple);
        int32_t cursor = 0;
        const int32_t accepted = receiver->CanAccept(ZTRealPoint(), reader);
        EXPECT_EQ(receiver->CanDropAt(ZTRealPoint(), again, cursor), accepted);
        return accepted;
    };
    EXPECT_EQ(takes(), 1) << "nothing selected";
    const std::vector<UID> before = Items();
    {
        IxStorageReader reader(&apple);
        EXPECT_EQ(receiver->OnDrop(ZTRealPoint(300, 400), reader), 0);
    }
    ASSERT_EQ(Items().size(), before.size() + 1) << log.All();
    // back() is valid because the assertion before it proved that the layer has at least one item.
    ASSERT_TRUE(host.driver.SelectItems(doc, {Items().back()}));
    EXPECT_EQ(takes(), 0) << "page items selected";
    ASSERT_TRUE(host.driver.DeselectAll());
    // Accepted again once the selection is gone, so the refusal came from the selection and not
    // from the logo that was placed before.
    EXPECT_EQ(takes(), 1);

    ZTBuffer logo;
    IxStorageWriter writer(&logo);
    // A payload of another kind that carries the key of a logo. The receiver has to tell it from a
    // variant by its content, and it refuses without an alert.
    KeyMessage dragged(21, kApple, 0);
    ASSERT_EQ(writer.Write(dragged), 0);
    IxStorageReader reader(&logo);
    EXPECT_EQ(receiver->CanAccept(ZTRealPoint(), reader), 0) << "a logo is no variant";
    EXPECT_TRUE(g_alerts.empty()) << ::testing::PrintToString(g_alerts);
}

TEST_F(LogoPlaceHostTest, TheCommandWritesTheLayoutInstanceAndUndoesNothingItself) {
    // With a layout instance each item gets it; the caller's position is the logo's top-left.
    CmdPutLogoIntoDoc command(factory);
    // The target, the variant and the placement are set before Do, which reads them. The instance
    // number is optional: the dropped item above had no InstSlug.
    command.SetTarget(Document());
    command.SetVariant(lvaKeyObj(kApplePlain, 0));
    IxLayObjInfo page;
    command.SetPlacement(page.SetPageNum(1), ZTRealPoint(100, 200));
    command.SetInstanceNumber(7);
    ASSERT_EQ(command.Do(), 0) << log.All();
    ASSERT_EQ(command.GetPlacedItems().GetCount(), 1);
    const IxUIDRef item = *command.GetPlacedItems().GetAt(0);
    EXPECT_EQ(LogoOf(item), Expected());
    EXPECT_EQ(InstanceOf(item), 7);
    EXPECT_FALSE(HasComponent(item));
    const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(doc, IxUIDRefToUIDRef(item).GetUID());
    // The given position replaces the stored one and is not added to it: the left edge is 100, not
    // 110, and the top is 200, not 220.
    EXPECT_DOUBLE_EQ(bounds.Left(), 100.0);
    EXPECT_DOUBLE_EQ(bounds.Top(), 200.0);
    // Both return 0 and change nothing. A Redo that placed the logo once more would make the count
    // below 2, and an Undo that removed it would leave 0 if Redo did nothing.
    EXPECT_EQ(command.Undo(), 0);
    EXPECT_EQ(command.Redo(), 0);
    EXPECT_EQ(Items().size(), 1u) << "the command's own undo leaves the items to the host's";

    // Unknown variant: 0xE004D, nothing placed.
    CmdPutLogoIntoDoc unknown(factory);
    unknown.SetTarget(Document());
    unknown.SetVariant(lvaKeyObj(kMissing, 0));
    unknown.SetPlacement(page, ZTRealPoint(100, 200));
    // The command hands the error code to its caller. In the drop test the same code ended as an
    // alert while OnDrop returned 0.
    EXPECT_EQ(unknown.Do(), VESKNGERR_LVA_NOTFOUND);
    EXPECT_EQ(unknown.GetPlacedItems().GetCount(), 0);
    EXPECT_EQ(Items().size(), 1u);
}

TEST_F(LogoPlaceHostTest, PutIntoAPlainDocumentTheLogoTakesItsStoredPlaceOnTheCurrentPage) {
    const std::vector<UID> spreads = host.driver.Spreads(doc);
    ASSERT_FALSE(spreads.empty());
    const std::vector<UID> pages = host.driver.Pages(doc, spreads.front());
    ASSERT_FALSE(pages.empty());
    // The placement depends on the page being shown, so a page is brought up and confirmed as the
    // current one first. GetCurrentPage reports success with 1, GetOrigin with 0.
    ASSERT_TRUE(host.driver.ShowPage(doc, pages.front()));
    IxUIDRef page;
    ASSERT_EQ(IxDocUtils::GetCurrentPage(page), 1);
    ZTRealPoint origin;
    ASSERT_EQ(IxLayObjUtils::GetOrigin(page, origin), 0);
    const std::vector<UID> before = Items();
    ASSERT_EQ(module->PutVariantIntoDoc(Document(), lvaKeyObj(kApplePlain, 0)), 0) << log.All();
    std::vector<UID> placed;
    for (const UID item : Items())
        if (std::find(before.begin(), before.end(), item) == before.end())
            placed.push_back(item);
    ASSERT_EQ(placed.size(), 1u) << log.All();
    // The stored frame (10, 20, 70, 60) from the page's corner.
    const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(doc, placed[0]);
    // Without a drop point the frame keeps its stored offset, measured from the page's origin and
    // not from the pasteboard's. The origin is added here because the bounds are in pasteboard
    // coordinates.
    EXPECT_DOUBLE_EQ(bounds.Left(), origin.x + 10);
    EXPECT_DOUBLE_EQ(bounds.Top(), origin.y + 20);
    EXPECT_EQ(LogoOf(storagetest::StorageHost::Handle(doc, placed[0])), Expected());
    ASSERT_TRUE(host.driver.Undo(doc));
    EXPECT_EQ(Items(), before);
}

// The reading command with the user's answer to the variant dialog: the row as the test fills it,
// OK or Cancel; what the dialog was given is kept.
class AnsweredRead : public CmdReadLogoFromDoc {
public:
    // Only the pointer to the name is kept, so the text has to outlive the command. The tests pass
    // literals.
    AnsweredRead(DataModelFactory *factory, const char16_t *name, int32_t variantType, bool ok)
        : CmdReadLogoFromDoc(factory), m_name(name), m_variantType(variantType), m_ok(ok) {}

    // RunDialog appends to these lists, so a command that ran twice would hold both sets; the
    // tests make a new command for each reading. A mode still 0 after Do means that the dialog was
    // not reached.
    std::vector<std::string> names, categories;
    int32_t mode = 0;

protected:
    // Called by the reading in place of showing the dialog. It first notes what the command filled
    // in, then writes the name and the type as a user would. The row is written for Cancel too, so
    // the cancelled reading proves that the command drops the edits.
    int32_t RunDialog(DlgEditLogoVariant &dialog) override {
        mode = dialog.modeTextId;
        for (int32_t i = 0; i < dialog.existingNames.GetCount(); ++i)
            names.push_back(demosession::S(*dialog.existingNames.GetTextAt(i)));
        for (int32_t i = 0; i < dialog.categories.GetCount(); ++i)
            categories.push_back(demosession::S(*dialog.categories.GetTextAt(i)));
        dialog.editedVariant.lvabezc = ZTWString(m_name);
        dialog.editedVariant.lvakvtkeyi = m_variantType;
        return m_ok ? 1 : 0;
    }

private:
    const char16_t *m_name;
    int32_t m_variantType;
    bool m_ok;
};

TEST_F(LogoPlaceHostTest, ReadItemsBecomeANewVariantAndASecondReadingReplacesItsLayout) {
    IxMsgEventManager *messages = IxMsgEventManager::Get();
    ASSERT_NE(messages, nullptr);
    // Returns the ids in the queue and empties it, so each call reports just what was posted since
    // the last one. The ids are gathered before the first removal, so the queue does not change
    // while it is being walked.
    const auto posted = [&] {
        std::vector<int32_t> ids;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            ids.push_back(m.id);
        for (int32_t id : ids)
            messages->RemoveQueued(id);
        return ids;
    };
    // Drops whatever is queued already, so the first check counts only the messages of the
    // reading.
    posted();
    // A frame once placed from a component template.
    const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(40, 50, 140, 100));
    const IxUIDRef item = storagetest::StorageHost::Handle(doc, frame);
    KypSlug fromTemplate(8400950, 2);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(item, fromTemplate), 0);
    const IxUIDRefList items(item);
    // An empty key in replaced asks for a new variant, a stored key for a new layout of that one.
    // The command comes in by reference because the tests look at its names, mode and result keys
    // afterwards.
    const auto read = [&](AnsweredRead &command, const lvaKeyObj &replaced) {
        command.SetTarget(Document());
        command.SetLogo(lgoKeyObj(kApple));
        command.SetCatalogType(ktyKeyObj(kBrandsType));
        command.SetVariantType(kvtKeyObj(kPrint));
        command.SetVariant(replaced);
        EXPECT_EQ(command.SetPageItems(items), 0);
        return command.Do();
    };
    // Chosen to show both the filter and the sorting. 'Boxes' has another raktyps and must not
    // appear. 'Stickers' goes in first but has to come after 'seals', which holds only when case
    // is ignored: compared byte by byte, the capital S would sort before the small s.
    Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
        "(14800901, " + std::to_string(kBrandsType) + ", 'Stickers', 1, 5, 0, 0, 0), "
        "(14800902, " + std::to_string(kBrandsType) + ", 'seals', 1, 5, 0, 0, 0), "
        "(14800903, " + std::to_string(kBrandsType) + ", 'Boxes', 1, 2, 0, 0, 0)");
    // Only the tail of a query. It is used after "SELECT COUNT(*) FROM ".
    const std::string variants = "lva WHERE lvalgokeyi = " + std::to_string(kApple);
    const std::string before = Text("SELECT COUNT(*) FROM " + variants);

    // Cancel stores nothing and tells nobody.
    AnsweredRead cancelled(factory, u"Apple seal", 0, false);
    EXPECT_EQ(read(cancelled, lvaKeyObj()), 0);
    EXPECT_EQ(cancelled.mode, DlgEditLogoVariant::kNewMode);
    // Names, not rows: Apple green is stored once for each of its two types but is listed once.
    EXPECT_EQ(cancelled.names, (std::vector<std::string>{"Apple green", "Apple plain"}));
    // The logo categories of the project type by name, and the entry for none (its text is the
    // shipped "<none>", empty here without the text resources).
    EXPECT_EQ(cancelled.categories, (std::vector<std::string>{"", "seals", "Stickers"}));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM " + variants), before);
    EXPECT_TRUE(posted().empty());
    EXPECT_EQ(LogoOf(item), "-");

    // Identical for all project variants: one new variant, its layout and the item marked.
    AnsweredRead identical(factory, u"Apple seal", 0, true);
    ASSERT_EQ(read(identical, lvaKeyObj()), 0) << log.All();
    ASSERT_EQ(identical.GetResultKeys().GetCount(), 1);
    // Copied out of the result list, because the key is needed for the later readings by other
    // commands.
    const lvaKeyObj made = *static_cast<const lvaKeyObj *>(identical.GetResultKeys().GetAt(0));
    EXPECT_EQ(Text("SELECT lvabezc || '/' || lvakvtkeyi FROM lva WHERE lvakeyi = " + std::to_string(made.lvakeyi)),
              "Apple seal/0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM blo WHERE blotyps = 3 AND bloobjkeyi = " + std::to_string(made.lvakeyi)),
              "1");
    EXPECT_EQ(posted(), std::vector<int32_t>{MessageIds::kLogoVariantCreated});
    const std::string version =
        Text("SELECT lvavnrs FROM lva WHERE lvakeyi = " + std::to_string(made.lvakeyi) + " AND lvakvtkeyi = 0");
    // The item in the document now points to the variant made from it, with the version the new
    // row has.
    EXPECT_EQ(LogoOf(item), std::to_string(made.lvakeyi) + "/" + std::to_string(kApple) + "/" + version);
    KypSlug templateLeft;
    EXPECT_NE(IxSlugUtils::GetSlug(item, templateLeft), 1) << "a new variant's items lose their template slug";

    // Bound to the print type: a row for each variant type of the project type.
    AnsweredRead typed(factory, u"Apple stamp", kPrint, true);
    ASSERT_EQ(read(typed, lvaKeyObj()), 0) << log.All();
    // Two keys, one for Print and one for Web, although the dialog's answer named only Print. The
    // message below is still posted once for the whole variant and not once for each row.
    EXPECT_EQ(typed.GetResultKeys().GetCount(), 2);
    EXPECT_EQ(posted(), std::vector<int32_t>{MessageIds::kLogoVariantCreated});

    // A second reading replaces the seal's layout: its own name is free, and the same name posts
    // only the replacement; a new name is posted first.
    const std::string layoutBefore =
        Text("SELECT hex(bloblob) FROM blo WHERE blotyps = 3 AND bloobjkeyi = " + std::to_string(made.lvakeyi));
    // The frame was 100 x 50. Without a change of size the new layout could equal the old one, and
    // the comparison of the stored bytes would show nothing.
    ASSERT_EQ(IxLayObjUtils::SetSize(item, 200, 80), 0);
    AnsweredRead same(factory, u"Apple seal", 0, true);
    // In a template document the items take the layout instance.
    same.SetInstanceNumber(5);
    ASSERT_EQ(read(same, made), 0) << log.All();
    EXPECT_EQ(InstanceOf(item), 5);
    // Replacing opens the dialog in another mode than kNewMode.
    EXPECT_EQ(same.mode, 0x603DF);
    // The variant's own name is left out of the taken names, so keeping it is no conflict.
    EXPECT_EQ(std::count(same.names.begin(), same.names.end(), "Apple seal"), 0);
    EXPECT_EQ(posted(), std::vector<int32_t>{MessageIds::kLogoVariantReplaced});
    EXPECT_NE(Text("SELECT hex(bloblob) FROM blo WHERE blotyps = 3 AND bloobjkeyi = " + std::to_string(made.lvakeyi)),
              layoutBefore);
    // Three more rows than at the start: one for the seal and two for the stamp. The replacement
    // wrote into the existing row and added none.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM " + variants), std::to_string(std::stoi(before) + 3));
    AnsweredRead renamed(factory, u"Apple seal 2", 0, true);
    ASSERT_EQ(read(renamed, made), 0) << log.All();
    // The order counts: the rename is posted before the replacement, and the vectors are compared
    // element by element.
    EXPECT_EQ(posted(), (std::vector<int32_t>{MessageIds::kLogoVariantRenamed, MessageIds::kLogoVariantReplaced}));
    // Read again after the replacement, because the item has to carry the version the row has now
    // and not the one it was first marked with.
    const std::string raised =
        Text("SELECT lvavnrs FROM lva WHERE lvakeyi = " + std::to_string(made.lvakeyi) + " AND lvakvtkeyi = 0");
    EXPECT_EQ(LogoOf(item), std::to_string(made.lvakeyi) + "/" + std::to_string(kApple) + "/" + raised);

    // Another logo's variant cannot be replaced when it is not there.
    AnsweredRead missing(factory, u"Gone", 0, true);
    EXPECT_EQ(read(missing, lvaKeyObj(kMissing, 0)), VESKNGERR_LVA_NOTFOUND);
}

// The pictures UI as the reading reaches it: its import of the items' foreign images answers the
// scripted code.
class ImportingPictUI : public ModVeskLayoutBase, public testsupport::PictUIModuleDouble {
public:
    // Registered under the id of the pictures UI, so the reading finds this double when it asks
    // the module manager for that module.
    ImportingPictUI() : ModVeskLayoutBase(ModuleIds::kModPictUI) {}
    // Notes how many items came with each call and returns what the test set in answer. The length
    // of offered is therefore the number of calls.
    int32_t ImportNonDatabaseImages(const IxUIDRefList &items) override {
        offered.push_back(items.GetCount());
        return answer;
    }
    int32_t answer = 0;
    std::vector<int32_t> offered;
};

// Lets the session's callback reach a module manager that is local to the test below. Null
// whenever that test is not running.
IxModuleManager *g_modules = nullptr;

TEST_F(LogoPlaceHostTest, WithTheCheckAskedForTheItemsForeignImagesAreOfferedFirstAndTheirCodeEndsTheReading) {
    ImportingPictUI pictures;
    IxModuleManager modules;
    // Starts from a copy of the current session data and replaces only the callback, so the other
    // entries set up by the fixture stay in force.
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_modules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_modules = &modules;
    modules.Add(&pictures);
    const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(40, 50, 140, 100));
    const IxUIDRefList items(storagetest::StorageHost::Handle(doc, frame));
    const std::string variants = "SELECT COUNT(*) FROM lva WHERE lvalgokeyi = " + std::to_string(kApple);
    const std::string before = Text(variants);
    // Each call makes a new command, so its mode starts at 0 and tells whether this reading got as
    // far as the dialog.
    const auto read = [&](int32_t answer, bool check) {
        pictures.answer = answer;
        AnsweredRead command(factory, u"Apple seal", 0, true);
        command.SetTarget(Document());
        command.SetLogo(lgoKeyObj(kApple));
        command.SetCatalogType(ktyKeyObj(kBrandsType));
        command.SetCheckImages(check ? 1 : 0);
        EXPECT_EQ(command.SetPageItems(items), 0);
        const int32_t rc = command.Do();
        EXPECT_EQ(command.mode != 0, answer == 0) << "the dialog only after the import";
        return rc;
    };
    // Any code other than 0 and the cancel would do here: Do has to pass it on unchanged, while
    // the user's cancel is turned into 0.
    constexpr int32_t kNotInserted = 0x10001C;
    EXPECT_EQ(read(kNotInserted, true), kNotInserted);
    EXPECT_EQ(read(ZTErr::CMDCANC, true), 0) << "the user's cancel ends it quietly";
    EXPECT_EQ(Text(variants), before);
    EXPECT_EQ(pictures.offered, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(read(0, false), 0) << log.All();
    EXPECT_EQ(pictures.offered.size(), 2u) << "not offered without the check";
    // Of the three readings only the last one stored a variant. The first two ended before the
    // dialog and wrote no row.
    EXPECT_EQ(std::stoi(Text(variants)), std::stoi(before) + 1);
    // The double is a local of this test, so it is taken out of the manager and the global pointer
    // is cleared before both go out of scope. The test uses only EXPECT, so a failed check does
    // not skip these two lines.
    modules.Remove(&pictures);
    g_modules = nullptr;
}

// Needs no fixture: the function is static and works on the text alone.
TEST(LogoPlaceholderTokensTest, TokensAreTheTextsBetweenTwoHashesEachOnce) {
    // In "#A# and #B##A#" the pairs give A, B and A again, and the second A is dropped. A closing
    // hash does not open the next token: in "#A#y#B" the y stands between two used hashes and is
    // no token, and B has no closing hash. Nothing between two hashes gives no token, and the
    // order is that of first appearance.
    const struct {
        const char16_t *text;
        std::vector<std::u16string> tokens;
    } cases[] = {
        {u"#A# and #B##A#", {u"A", u"B"}},
        {u"#A", {}},
        {u"##", {}},
        {u"a ## b", {}},
        {u"#A#y#B", {u"A"}},
        {u"#Width# #Height#", {u"Width", u"Height"}},
        {u"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CmdReadLogoFromDoc::PlaceholderTokens(ZTWString(c.text)), c.tokens)
            << demosession::S(ZTWString(c.text));
}

TEST_F(LogoPlaceHostTest, OnlyThePlaceholdersOfTheVariantsOrderMayStandInItsTexts) {
    // The order's fields of the demo's customer-edition variant: Width and Height as
    // placeholders, Depth of another kind.
    constexpr int32_t kOrdered = 15400830;
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), ModLogo::kDunkaEdition), 0) << log.All();
    // Builds the layout in memory, one box with one story, so the check runs without a document or
    // a stored variant layout.
    const auto check = [&](const std::u16string &text, int32_t variant) {
        IxLayObj layout(1);
        IxBox box(1);
        EXPECT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
        IxStory story(1);
        EXPECT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
        EXPECT_EQ(layout.AddFrame(box, story), 0);
        CmdReadLogoFromDoc command(factory);
        return command.CheckPlaceholderTokens(lvaKeyObj(variant, 0), layout);
    };
    // Tokens may repeat and may follow each other directly; here Height appears twice.
    EXPECT_EQ(check(u"#Height# and #Width##Height#", kOrdered), 0) << log.All();
    // One token outside the permitted ones is enough to fail, even beside a valid one. Depth is a
    // field of the order, but not a placeholder.
    EXPECT_EQ(check(u"#Width# deep #Depth#", kOrdered), CmdReadLogoFromDoc::kPlaceholdersDiffer);
    // The check works in one direction only: the texts need not contain the order's placeholders.
    EXPECT_EQ(check(u"no placeholders", kOrdered), 0);
    // With key 0 the result is 0 although the same token failed above.
    EXPECT_EQ(check(u"#Depth#", 0), 0) << "no variant, nothing to check";
}

TEST_F(LogoPlaceHostTest, TheCustomerEditionsPlaceholdersGoBeforeTheFramesText) {
    constexpr int32_t kOrdered = 15400830;
    const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(40, 50, 240, 150));
    const UID story = host.driver.StoryOf(doc, frame);
    ASSERT_TRUE(host.driver.SetStoryText(doc, story, u"Sun"));
    // Read back instead of taken to be "Sun", so the comparisons hold whatever else the host keeps
    // in a story's text.
    const std::u16string before = host.driver.StoryText(doc, story);
    const IxUIDRef item = storagetest::StorageHost::Handle(doc, frame);
    // Outside the edition nothing happens.
    EXPECT_EQ(module->InsertDunkaPlaceholders(item, lvaKeyObj(kOrdered, 0)), 0);
    EXPECT_EQ(host.driver.StoryText(doc, story), before);
    // Changing the row is not enough by itself. The configuration is cleared and loaded again, and
    // IsCustomer confirms the edition before its managers are created. The call above, made before
    // this, left the text alone.
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    ASSERT_EQ(CentralConfig(factory).IsCustomer(ModLogo::kDunkaEdition), 1);
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), ModLogo::kDunkaEdition), 0) << log.All();
    ASSERT_EQ(module->InsertDunkaPlaceholders(item, lvaKeyObj(kOrdered, 0)), 0) << log.All();
    // The placeholders are separated by one blank, with nothing between the last one and the old
    // text: "#Height# #Width#Sun".
    EXPECT_EQ(host.driver.StoryText(doc, story), u"#Height# #Width#" + before) << "in the order's sequence";
    EXPECT_TRUE(g_alerts.empty());
    // A variant whose order names none: the user is told and the text stays.
    ASSERT_EQ(module->InsertDunkaPlaceholders(item, lvaKeyObj(kApplePlain, 0)), 0);
    EXPECT_EQ(g_alerts.size(), 1u) << "one alert (its text is the shipped one, not loaded here)";
    EXPECT_EQ(host.driver.StoryText(doc, story), u"#Height# #Width#" + before);
    // Not a text frame: nothing.
    const UID picture = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(300, 50, 400, 150));
    EXPECT_EQ(module->InsertDunkaPlaceholders(storagetest::StorageHost::Handle(doc, picture), lvaKeyObj(kOrdered, 0)),
              0);
    // Still the one alert from before: a frame without text is passed over silently, unlike a
    // variant without placeholders.
    EXPECT_EQ(g_alerts.size(), 1u);
}

} // namespace logo_place_host_test

namespace logo_place_host_test {

// The customer edition reads the items through its own logo manager: a new variant is ordered
// for every variant type and its placeholders are checked after the save (a failed check is
// only shown); a second reading replaces its layout.
TEST_F(LogoPlaceHostTest, TheCustomerEditionOrdersTheReadVariantAndReplacesItsLayout) {
    constexpr int32_t kShelves = 15400001, kNorthFolder = 15400801, kSun = 15400810;
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    ASSERT_EQ(factory->CreateEditionManagers(ZTWString(u"VESK CS"), ModLogo::kDunkaEdition), 0) << log.All();
    // The VL records are loaded before the logo manager is asked for the VL folders below the
    // root.
    ASSERT_EQ(MadeManager<DunkaVLMgrImpl>(4828)->LoadAll(0), 0);
    // The palette's tree has the logo and its variants in the manager's cache.
    ClientDunkaLogoMgr dunka(factory);
    DunkaLogoKeyObj root;
    // From the top down: the root's key is fetched first and passed to the folder call, then come
    // the logos of the folder and at last the variants of the one logo. The reading below takes
    // its list of used names from this logo.
    ASSERT_EQ(dunka.GetSymbolRootKey(root), 0) << log.All();
    ASSERT_EQ(dunka.LoadVLFolders(root), 0);
    ASSERT_EQ(dunka.LoadChildLogos(DunkaLogoKeyObj(kNorthFolder)), 0);
    ASSERT_EQ(dunka.LoadLogoVariants(DunkaLogoKeyObj(kSun)), 0);

    const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(40, 50, 240, 150));
    // The token is there to make the placeholder check fail after the variant is saved, which
    // shows that a failed check does not undo the save.
    ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), u"#Depth# of the sun"));
    const IxUIDRef item = storagetest::StorageHost::Handle(doc, frame);
    KypSlug fromTemplate(8400950, 2);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(item, fromTemplate), 0);
    const IxUIDRefList items(item);
    const auto read = [&](AnsweredRead &command, const lvaKeyObj &replaced) {
        command.SetTarget(Document());
        command.SetLogo(lgoKeyObj(kSun));
        command.SetCatalogType(ktyKeyObj(kShelves));
        command.SetVariantType(kvtKeyObj(0));
        command.SetVariant(replaced);
        EXPECT_EQ(command.SetPageItems(items), 0);
        return command.Do();
    };

    AnsweredRead created(factory, u"Sun seal", 0, true);
    ASSERT_EQ(read(created, lvaKeyObj()), 0) << log.All();
    EXPECT_EQ(created.names, (std::vector<std::string>{"Sun blue", "Sun own", "Sun red"}));
    ASSERT_EQ(created.GetResultKeys().GetCount(), 1);
    const lvaKeyObj made = *static_cast<const lvaKeyObj *>(created.GetResultKeys().GetAt(0));
    const std::string key = std::to_string(made.lvakeyi);
    // The name was given as "Sun seal" and is stored with an underscore for the blank. Later
    // comparisons have to use the stored form.
    EXPECT_EQ(Text("SELECT lvabezc || '/' || lvakvtkeyi || '/' || lvalgokeyi FROM lva WHERE lvakeyi = " + key),
              "Sun_seal/0/" + std::to_string(kSun));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM blo WHERE blotyps = 3 AND bloobjkeyi = " + key), "1");
    // A new variant starts at version 1. The replacement below raises it to 2, and the item's slug
    // has to follow both times.
    EXPECT_EQ(LogoOf(item), key + "/" + std::to_string(kSun) + "/1");
    KypSlug templateLeft;
    EXPECT_NE(IxSlugUtils::GetSlug(item, templateLeft), 1) << "a new variant's items lose their template slug";
    // The order names no placeholders: told, and the variant stays.
    EXPECT_EQ(g_alerts.size(), 1u);

    // Replaced: its own name is free, its version goes up.
    const std::string layoutBefore = Text("SELECT hex(bloblob) FROM blo WHERE blotyps = 3 AND bloobjkeyi = " + key);
    // Changes the height from 100 to 80 so that the layout read next differs from the stored one.
    ASSERT_EQ(IxLayObjUtils::SetSize(item, 200, 80), 0);
    // Gives the stored name, with its underscore, so this reading changes the layout and not the
    // name.
    AnsweredRead replaced(factory, u"Sun_seal", 0, true);
    ASSERT_EQ(read(replaced, made), 0) << log.All();
    EXPECT_EQ(replaced.mode, 0x603DF);
    EXPECT_EQ(std::count(replaced.names.begin(), replaced.names.end(), "Sun_seal"), 0);
    EXPECT_NE(Text("SELECT hex(bloblob) FROM blo WHERE blotyps = 3 AND bloobjkeyi = " + key), layoutBefore);
    EXPECT_EQ(LogoOf(item), key + "/" + std::to_string(kSun) + "/2");
    AnsweredRead missing(factory, u"Gone", 0, true);
    // An unknown key ends with the same code as in the standard edition, although another manager
    // does the work.
    EXPECT_EQ(read(missing, lvaKeyObj(15400999, 0)), VESKNGERR_LVA_NOTFOUND);
}

} // namespace logo_place_host_test
