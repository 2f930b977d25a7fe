// A logo variant of the demo's library placed into a document of the headless host that has no
// database link: dropped, its frame lands with its centre on the drop point and carries the
// variant's LvaSlug but not the component slug stored with it; the host's undo takes it back. The
// command itself writes the layout instance's InstSlug when it has one and leaves the document
// alone for a variant that does not exist.
#include "app/core/FrontDocumentSeam.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/ktyData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/InLayObjUtilsRoutines.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LvaSlug.h"
#include "interchange/aic/objects/InXMLInterchange.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/logos/CmdPutLogoIntoDoc.h"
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
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace logo_place_host_test {

constexpr int32_t kBrandsType = 14800001, kApple = 14800102, kApplePlain = 14800201, kMissing = 14809999;

std::vector<std::string> g_alerts;
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(demosession::S(text));
    return IxAlertOk;
}

// The host document has no database link and is no template document.
FrontDocumentRoutines NoDatabaseLink() {
    return FrontDocumentRoutines{};
}

class LogoPlaceHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        g_alerts.clear();
        app = std::make_unique<modtest::FactoryApp>(factory);
        module = std::make_unique<ModLogo>();
        module->SetApp(app.get());
        receiver = std::make_unique<ModLogoDocDragReceiver>(*module);
        doc = host.driver.NewDocument("plain");
        ASSERT_NE(doc, nullptr);
        // The plain apple's stored layout: one 60 x 40 frame that was once a component's.
        IxLayObj stored;
        ASSERT_NE(stored.GetImpl(), nullptr);
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(stored.GetImpl())
                      ->pageItems.AddCopy(pageitemfixtures::Frame(1, 10, 20, 70, 60)),
                  0);
        KomSlug component(17108001, 18901000, 0, 0, 2, 1);
        ASSERT_EQ(stored.SetSlugOnAll(component), 0);
        ZTBinary bytes;
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*stored.GetData(), bytes), 0);
        std::string hex;
        for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
            static const char digits[] = "0123456789ABCDEF";
            hex += digits[bytes.GetData()[i] >> 4];
            hex += digits[bytes.GetData()[i] & 15];
        }
        Sql("UPDATE blo SET bloblob = X'" + hex + "' WHERE bloobjkeyi = " + std::to_string(kApplePlain) +
            " AND blotyps = 3 AND blokavkeyi = 0");
        ASSERT_EQ(ClientLogoMgr(factory).LoadLogos(ktyKeyObj(kBrandsType)), 0) << log.All();
        ZTObjArr variants;
        ASSERT_EQ(ClientLogoMgr(factory).GetLogoVariants(lgoKeyObj(kApple), variants), 0) << log.All();
        version = static_cast<int16_t>(std::stoi(
            Text("SELECT lvavnrs FROM lva WHERE lvakeyi = " + std::to_string(kApplePlain) + " AND lvakvtkeyi = 0")));
    }
    void TearDown() override {
        receiver.reset();
        module.reset();
        EditorSession::TearDown();
    }

    IxUIDRef Document() const { return storagetest::StorageHost::Handle(doc, doc->GetRootUID()); }
    std::vector<UID> Items() { return hostsim::HostLayout::GetChildren(doc, host.driver.LayerOf(doc)); }
    static ZTBuffer Payload(int32_t variant) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        LogoDragData dragged(lvaKeyObj(variant, 0));
        EXPECT_EQ(writer.Write(dragged), 0);
        return buffer;
    }
    // "lvakey/lgokey/version", "-" without the record.
    static std::string LogoOf(const IxUIDRef &item) {
        LvaSlug slug;
        if (IxSlugUtils::GetSlug(item, slug) != 1)
            return "-";
        return std::to_string(slug.lvakey) + "/" + std::to_string(slug.lgokey) + "/" + std::to_string(slug.version);
    }
    static int32_t InstanceOf(const IxUIDRef &item) {
        InstSlug slug;
        return IxSlugUtils::GetSlug(item, slug) == 1 ? slug.key : -1;
    }
    static bool HasComponent(const IxUIDRef &item) {
        KomSlug slug;
        return IxSlugUtils::GetSlug(item, slug) == 1 && slug.komkey != 0;
    }
    std::string Expected() const {
        return std::to_string(kApplePlain) + "/" + std::to_string(kApple) + "/" + std::to_string(version);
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
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxInterchangeRoutines> interchange{IxHostInterchangeSlot, InXMLInterchangeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, NoDatabaseLink};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    std::unique_ptr<modtest::FactoryApp> app;
    std::unique_ptr<ModLogo> module;
    std::unique_ptr<ModLogoDocDragReceiver> receiver;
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
        EXPECT_EQ(receiver->CanAccept(ZTRealPoint(), reader), 1);
        EXPECT_EQ(receiver->CanDropAt(ZTRealPoint(), reader, cursor), 1);
        ZTRealPoint size;
        ASSERT_EQ(receiver->GetDropSize(reader, size), 1);
        EXPECT_DOUBLE_EQ(size.x, 60.0);
        EXPECT_DOUBLE_EQ(size.y, 40.0);
    }
    const std::vector<UID> before = Items();
    {
        IxStorageReader reader(&apple);
        EXPECT_EQ(receiver->OnDrop(ZTRealPoint(300, 400), reader), 0);
    }
    EXPECT_TRUE(g_alerts.empty()) << g_alerts.front() << log.All();
    std::vector<UID> placed;
    for (const UID item : Items())
        if (std::find(before.begin(), before.end(), item) == before.end())
            placed.push_back(item);
    ASSERT_EQ(placed.size(), 1u) << log.All();
    const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(doc, placed[0]);
    EXPECT_DOUBLE_EQ(bounds.Left(), 270.0);
    EXPECT_DOUBLE_EQ(bounds.Top(), 380.0);
    EXPECT_DOUBLE_EQ(bounds.Right(), 330.0);
    EXPECT_DOUBLE_EQ(bounds.Bottom(), 420.0);
    const IxUIDRef item = storagetest::StorageHost::Handle(doc, placed[0]);
    EXPECT_EQ(LogoOf(item), Expected());
    EXPECT_FALSE(HasComponent(item)) << "the stored component slug is stripped";
    EXPECT_EQ(InstanceOf(item), -1) << "no template document: no layout instance";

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
    EXPECT_EQ(g_alerts, std::vector<std::string>{"message E004D"});
    EXPECT_EQ(Items(), before);
}

TEST_F(LogoPlaceHostTest, TheCommandWritesTheLayoutInstanceAndUndoesNothingItself) {
    // With a layout instance each item gets it; the caller's position is the logo's top-left.
    CmdPutLogoIntoDoc command(factory);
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
    EXPECT_DOUBLE_EQ(bounds.Left(), 100.0);
    EXPECT_DOUBLE_EQ(bounds.Top(), 200.0);
    EXPECT_EQ(command.Undo(), 0);
    EXPECT_EQ(command.Redo(), 0);
    EXPECT_EQ(Items().size(), 1u) << "the command's own undo leaves the items to the host's";

    // Unknown variant: 0xE004D, nothing placed.
    CmdPutLogoIntoDoc unknown(factory);
    unknown.SetTarget(Document());
    unknown.SetVariant(lvaKeyObj(kMissing, 0));
    unknown.SetPlacement(page, ZTRealPoint(100, 200));
    EXPECT_EQ(unknown.Do(), VESKNGERR_LVA_NOTFOUND);
    EXPECT_EQ(unknown.GetPlacedItems().GetCount(), 0);
    EXPECT_EQ(Items().size(), 1u);
}

} // namespace logo_place_host_test
