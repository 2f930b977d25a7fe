// Components saved back from a host document: the demo documents' object model behind the
// commands, a component placed on the first page of a host document, its page item moved and the
// component saved with its placement in 16.16, a blob only when something changed; a copy text's
// marked range saved as its text component with the frame's overflow; and the save of all placed
// components under the user's local and whole-catalogue rights.
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/MessageIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "app/core/AppErrHand.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/value/ZTTagStream.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxModuleManager.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "base/core/container/LBArray2.h"
#include "host/core/InLayerUtils.h"
#include "host/core/IxSaveLayerStatusImpl.h"
#include "ix/core/IxSaveLayerStatus.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/objects/CompZOrder.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "ix/storage/IxBldSlug.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/objects/DocumentVariant.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "app/core/AppTxtHand.h"
#include "base/core/misc/ZTTextHandler.h"
#include "host/values/records/ImageKeySlug.h"
#include "ix/core/IxAlert.h"
#include "modules/compcmds/CmdCreateCompFromBoxCopy.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "modules/compcmds/CmdReadCompFromDoc.h"
#include "host/values/records/OversetMark.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/core/IxCmdUtils.h"
#include "modules/compcmds/CmdSaveAllComps.h"
#include "modules/compcmds/CmdDuplicateComps.h"
#include "modules/compcmds/CmdSaveComp.h"
#include "modules/compcmds/CmdReadAutoComps.h"
#include "modules/compcmds/CmdEnlargeAutoComps.h"
#include "modules/compcmds/CmdUpdateAutoComps.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "ix/core/IxModule.h"
#include "modules/compcmds/CmdSavePrepComp.h"
#include "modules/compcmds/CmdSaveTextComp.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "platform/hostsim/model/documents/HostTransforms.h"
#include "modules/compcmds/CmdSelectComps.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "platform/hostsim/ui/HostTools.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "app/core/ModBoxName.h"
#include "modules/context/ModContext.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/TempFolder.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/PictUIModuleDouble.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "managers/impl/ICompInheritanceMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "host/values/records/PlhMark.h"
#include "modules/components/ModComp.h"
#include "modules/compui/ModCompLayoutEventReceiverUI.h"
#include "modules/compui/ModCompUI.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/ScopedSlot.h"

#include "managers/impl/ICentralConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace save_comp_host_test {

// The north variant's file 600 of the cover (document 1000); component 3003 is local to it.
constexpr int32_t kFile = 600, kNorth = 101, kComponent = 3003, kElement = 2001;
// A copy text of the roses (north), and a global layout component of theirs.
constexpr int32_t kCopyText = 3950, kGlobal = 3960, kCopyBox = 3970;

class FactoryApp : public VeskLayoutAppImpl {
public:
    explicit FactoryApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

// The component rights as the test grants them: the answer for the document's own variant as the
// result, the whole-catalogue answer through the output.
class GrantedRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyTextContent(const dokKeyObj &, int32_t *out) override { return Answer(rights->text, out); }
    int32_t MayModifyImageContent(const dokKeyObj &, int32_t *out) override { return Answer(rights->image, out); }
    int32_t MayModifyAnyContent(const dokKeyObj &, int32_t *out) override {
        CompRightPair any{rights->text.local || rights->image.local, rights->text.global || rights->image.global};
        return Answer(any, out);
    }
    int32_t MayModifyFlaggedTextContent(const dokKeyObj &, int32_t *out) override {
        return Answer(rights->internetText, out);
    }
    int32_t MayModifyFlaggedImageContent(const dokKeyObj &, int32_t *out) override {
        return Answer(rights->internetImage, out);
    }
    int32_t MayModifyInternetAnyContent(const dokKeyObj &, int32_t *out) override { return Answer(internetAny, out); }
    int32_t MaySaveCompLayout(const dokKeyObj &, int32_t *out) override { return Answer(rights->layout, out); }
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override { return Answer(rights->layout, out); }
    int32_t MayLayoutAllVariants(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = allVariants;
        return allVariants;
    }
    int32_t allVariants = 0;
    CompRightPair internetAny{};
    static int32_t Answer(const CompRightPair &pair, int32_t *out) {
        if (out)
            *out = pair.global;
        return pair.local;
    }
    // Owned by the test, which outlives the registry's use of this double.
    CompSaveRights *rights = nullptr;
};

// Blobs kept as the serialised layout objects, read back into a layout object from the cache.
class LayoutBlobMgr : public domaindoubles::BlobMgr {
public:
    using BlobMgr::BlobMgr;
    int32_t WriteObject(ZTBlob &object, ZTBinary &target) override { return WriteObjectToBlobMode(object, 0, target); }
    int32_t ReadBlobObject(const bloKeyObj &key, int32_t, ZTBlob &target) override {
        auto found = loaded.find(Of(key));
        return found == loaded.end() ? VESKNGERR_BLO_NOTFOUND : ReadObjectFromBlob(found->second, target);
    }
};

// A nested command run at once on its target.
int32_t RunAtOnce(const IxUIDRef &target, IxCommand *command, int16_t) {
    command->SetTarget(target);
    const int32_t rc = command->Do();
    delete command;
    return rc;
}

class SaveCompHostTest : public documentmodel::DocumentModel {
protected:
    void SetUp() override {
        DocumentModel::SetUp();
        // As the application's start-up sets it: new layout objects are the host's.
        IxSettings().hostKind = IxHostKind::Host;
        app = std::make_unique<FactoryApp>(factory);
        cover = std::make_unique<Document>(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth));
        db = marks.Document(u"Story", &story);
        ASSERT_NE(layout.GetImpl(), nullptr);
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(layout.GetImpl())
                      ->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 30, 30)),
                  0);
        page = UIDRefToIxUIDRef(UIDRef(db, marks.host.driver.Pages(db, marks.host.driver.Spreads(db)[0])[0]));
        ASSERT_EQ(InLayoutUtils::GetPageOrigin(page, origin), 0);
    }
    void TearDown() override {
        cover.reset();
        DocumentModel::TearDown();
    }
    IxUIDRef Target() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    LComponent &Row(int32_t key, int32_t variant) {
        return *doubles->components->FindComponent(komKeyObj(key, variant), 1);
    }
    LComponent &North() { return Row(kComponent, kNorth); }
    // A copy text's range saved from a frame too small for its story: the start and length of the
    // first overset mark of the stored story (-1 and 0 without one) for each range given.
    std::vector<std::pair<int32_t, int32_t>> StoredOversets(const std::vector<std::pair<int32_t, int32_t>> &ranges,
                                                            int32_t &firstOverset) {
        const UID layer = marks.host.driver.LayerOf(db);
        const UID frameUid = marks.host.driver.TextFrame(
            db, layer, PMRect(origin.x + 50, origin.y + 100, origin.x + 110, origin.y + 114));
        const UID frameStory = marks.host.driver.StoryOf(db, frameUid);
        EXPECT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Roses in bloom, all summer long and into autumn"));
        const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
        const IxUIDRef textStory = UIDRefToIxUIDRef(UIDRef(db, frameStory));
        firstOverset = -1;
        EXPECT_EQ(IxTextUtils::GetOverflowState(frame, &firstOverset), 1) << "the frame is too small";
        std::vector<std::pair<int32_t, int32_t>> found;
        for (const auto &[start, length] : ranges) {
            CmdSaveTextComp save(app.get());
            save.SetDocument(cover.get());
            save.SetComponent(komKeyObj(kCopyText, kNorth));
            save.SetRange(frame, textStory, start, length);
            save.SetTarget(Target());
            EXPECT_EQ(save.Do(), 0);
            IxLayObj layout;
            // The blob double keeps the bytes written.
            const auto written = doubles->blobs->loaded.find({kCopyText, 2, kNorth});
            EXPECT_NE(written, doubles->blobs->loaded.end());
            if (written != doubles->blobs->loaded.end())
                EXPECT_EQ(ReadObjectFromBlob(written->second, *layout.GetData()), 0);
            IxStory story(layout.GetLibType());
            EXPECT_EQ(layout.GetStory(0, story), 0);
            OversetMark mark;
            int32_t markStart = 0, markLength = 0;
            found.emplace_back(-1, 0);
            if (story.FindNextMark(0, markStart, markLength, mark) == 1)
                found.back() = {markStart, markLength};
        }
        return found;
    }
    // The catalogue document names the cover's variant as its own, or another one.
    void MainVariant(bool own) {
        CatalogDocument *document = cover->GetCatalogDocument();
        ASSERT_NE(document, nullptr);
        ASSERT_NE(cover->GetVariant(), nullptr);
        dokData row = document->GetData();
        row.dokdvakeyi = own ? cover->GetVariant()->GetData().dvakeyi : cover->GetVariant()->GetData().dvakeyi + 1;
        document->SetDataRaw(row);
    }
    void SetVersion(LComponent &component, int16_t version) {
        komData row = component.GetData();
        row.komvnrs = version;
        ASSERT_EQ(component.SetData(row, 1), 0);
    }
    void AddComponent(int32_t key, int32_t variant, int16_t type) {
        komData row;
        row.komkeyi = key;
        row.komkavkeyi = variant;
        row.komprokeyi = kElement;
        row.komtyps = type;
        row.komvnrs = 2;
        doubles->components->components.emplace(std::make_pair(key, variant), new LComponent(model, row));
    }
    // The component put 40, 60 from the page's corner without its write-back: the row keeps what
    // the database held.
    IxUIDRef Place(const komKeyObj &key) {
        CmdPutCompIntoDoc put(app.get());
        put.SetDocument(cover.get());
        put.SetComponent(key);
        EXPECT_EQ(put.SetLayout(layout), 0);
        put.SetPosition(ZTRealPoint(origin.x + 40, origin.y + 60));
        put.SetWriteBack(0);
        put.SetTarget(Target());
        EXPECT_EQ(put.Do(), 0);
        EXPECT_EQ(put.GetNewItems().GetCount(), 1);
        return put.GetNewItems().GetCount() > 0 ? *put.GetNewItems().GetAt(0) : IxUIDRef();
    }
    int32_t Save(const IxUIDRef &item, const komKeyObj &key = komKeyObj(kComponent, kNorth)) {
        CmdSaveComp save(app.get());
        save.SetDocument(cover.get());
        save.SetComponent(key);
        EXPECT_EQ(save.SetItems(IxUIDRefList(item)), 0);
        save.SetSwitches(1, 1, 1);
        save.SetTarget(Target());
        return save.Do();
    }
    // The "placed components changed" messages queued since the last call.
    int32_t Changed() {
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            count += m.id == MessageIds::kPlacedComponentsChanged ? 1 : 0;
        messages->RemoveQueued(MessageIds::kPlacedComponentsChanged);
        return count;
    }
    // The checksum of the layout the components module reads from the item.
    int32_t ChecksumOf(const IxUIDRef &item) {
        IxUIDRefList items(item);
        IxLayObj read(1);
        int32_t firstPage = 0;
        EXPECT_EQ(components.ReadComponentLayout(factory, komKeyObj(kComponent, kNorth), North().GetData().komtyps,
                                                 items, read, firstPage, North().GetData().kombfls, Target(), 0),
                  0);
        KomSlug none;
        EXPECT_EQ(read.SetSlugOnAll(none), 0);
        return read.GetData() ? static_cast<int32_t>(read.GetData()->GetChecksum()) : 0;
    }

    markhost::MarkHost marks;
    hosttest::SessionSlots session;
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    ModComp components;
    std::unique_ptr<FactoryApp> app;
    std::unique_ptr<Document> cover;
    IxLayObj layout{1};
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    IxUIDRef page;
    ZTRealPoint origin;
};

// Moved to (10.5, 20.25) from the page's corner, the component is stored there in 16.16 with a
// new blob, a thumbnail and the component slug; saved again unchanged it writes no blob and keeps
// its checksum; moved once more the blob is written again.
TEST_F(SaveCompHostTest, AMovedComponentIsStoredAtItsPlaceAndAnUnchangedOneWritesNoBlob) {
    SetVersion(North(), 2);
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    ASSERT_EQ(IxLayObjUtils::MoveTo(item, origin.x + 10.5, origin.y + 20.25), 0);

    const int32_t writesBefore = doubles->blobs->writes;
    ASSERT_EQ(Save(item), 0);
    const komData &row = North().GetData();
    EXPECT_EQ(row.kompoxi, 688128);
    EXPECT_EQ(row.kompoyi, 1327104);
    EXPECT_EQ(row.komwidi, 30 * 65536);
    EXPECT_EQ(row.komheii, 30 * 65536);
    EXPECT_EQ(doubles->blobs->writes, writesBefore + 1) << "a new blob";
    EXPECT_EQ(doubles->blobs->loaded.count({kComponent, 2, kNorth}), 1u);
    const int32_t checksum = ChecksumOf(item);
    EXPECT_NE(checksum, 0);
    EXPECT_EQ(row.komchki, checksum);
    ZTBitMapRef thumbnail;
    ASSERT_EQ(North().LoadThumbnail(thumbnail), 0);
    int32_t width = 0, height = 0;
    thumbnail.GetSize(width, height);
    thumbnail.Release();
    thumbnail.Detach();
    EXPECT_GT(width, 0) << "a new thumbnail";
    EXPECT_GT(height, 0);
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(item, slug), 1);
    EXPECT_EQ(slug.komkey, kComponent);
    EXPECT_EQ(slug.kavkey, kNorth);
    EXPECT_EQ(slug.prokey, kElement);
    EXPECT_EQ(row.komordi, IxLayObjUtils::GetStackPosition(item)) << "the item's place in the stacking";

    ASSERT_EQ(Save(item), 0);
    EXPECT_EQ(doubles->blobs->writes, writesBefore + 1) << "unchanged: no blob";
    EXPECT_EQ(North().GetData().komchki, checksum);
    EXPECT_EQ(North().GetData().kompoxi, 688128);

    ASSERT_EQ(IxLayObjUtils::MoveTo(item, origin.x + 12, origin.y + 20.25), 0);
    ASSERT_EQ(Save(item), 0);
    EXPECT_EQ(doubles->blobs->writes, writesBefore + 2) << "moved: the blob is written again";
    EXPECT_EQ(North().GetData().kompoxi, 12 * 65536);
}

// The first link holds the first image of the layout for a layout component, but a logo
// component's names its logo variant, which a save keeps (the layout here has no image).
TEST_F(SaveCompHostTest, ASaveKeepsTheLogoVariantOfALogoComponentAndGivesOtherKindsTheirImage) {
    constexpr int32_t kVariant = 14800202, kLogo = 14800104;
    for (const auto &[type, link] : {std::pair<int16_t, int32_t>{5, kVariant}, std::pair<int16_t, int32_t>{2, 0}}) {
        const int32_t key = kComponent + 50 + type;
        AddComponent(key, kNorth, type);
        komData row = Row(key, kNorth).GetData();
        row.komlf1i = kVariant;
        row.komlf2i = kLogo;
        ASSERT_EQ(Row(key, kNorth).SetData(row, 1), 0);
        const IxUIDRef item = Place(komKeyObj(key, kNorth));
        ASSERT_FALSE(item.IsNull());
        ASSERT_EQ(Save(item, komKeyObj(key, kNorth)), 0) << "kind " << type;
        EXPECT_EQ(Row(key, kNorth).GetData().komlf1i, link) << "kind " << type;
        EXPECT_EQ(Row(key, kNorth).GetData().komlf2i, kLogo) << "kind " << type;
    }
}

// A component of version 1, or one whose thumbnail is marked out of date, gets a new thumbnail at
// a save, and with it its blob, even when nothing changed and this session drew its thumbnail from
// the same page items; the mark is cleared.
TEST_F(SaveCompHostTest, AFirstVersionOrAnOutdatedThumbnailForcesTheWrite) {
    struct Case {
        const char *name;
        int16_t version;
        bool outdated;
        bool otherThumbnail; // a thumbnail written since by another way
        int32_t secondWrites;
    };
    const Case cases[] = {
        {"version 2", 2, false, false, 0},
        {"version 1, drawn by the first save from the same items", 1, false, false, 1},
        {"version 1, another thumbnail written since", 1, false, true, 1},
        {"thumbnail out of date", 2, true, false, 1},
        {"version 1, thumbnail out of date", 1, true, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetVersion(North(), c.version);
        const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
        ASSERT_FALSE(item.IsNull());
        ASSERT_EQ(Save(item), 0);
        North().SetFlagBit6(c.outdated ? 1 : 0);
        if (c.otherThumbnail)
            ZTDiscard(North().WriteThumbnail(ZTBitMapRef()),
                      "the test writes the thumbnail; the answer is not what it checks");
        const int32_t writes = doubles->blobs->writes;
        ASSERT_EQ(Save(item), 0);
        EXPECT_EQ(doubles->blobs->writes - writes, c.secondWrites);
        EXPECT_FALSE(North().GetFlagBit6());
        ASSERT_EQ(IxLayObjUtils::RemoveItems(IxUIDRefList(item)), 0);
    }
}

// A thumbnail the host cannot draw fails the save with "Insufficient RAM.": the component stays
// marked for a new thumbnail rather than keeping one that no longer shows it.
TEST_F(SaveCompHostTest, AThumbnailTheHostCannotDrawFailsTheSave) {
    SetVersion(North(), 1);
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    North().SetFlagBit6(1);
    {
        testsupport::ScopedSlot<IxSnapShotHost> none{IxSnapShotHostSlot, [] { return IxSnapShotHost{}; }};
        EXPECT_EQ(Save(item), ZTErr::ALLOCERR);
        EXPECT_TRUE(North().GetFlagBit6());
    }
    EXPECT_EQ(Save(item), 0);
    EXPECT_FALSE(North().GetFlagBit6());
}

// The save of all components asks the rights of internet-only components apart: with the text
// right of those alone, an internet-only component's content is saved.
TEST_F(SaveCompHostTest, SavingAllComponentsSavesAnInternetOnlyComponentByItsOwnRights) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.internetText = {1, 1};
    granted->rights = &rights;
    komData row = North().GetData();
    row.komtyps = 2;
    row.komifls = 1;
    row.kompfls = 1;
    row.komvnrs = 2;
    row.komchki = 0;
    ASSERT_EQ(North().SetData(row, 1), 0);
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    const int32_t writes = doubles->blobs->writes;
    CmdSaveAllComps save(app.get());
    save.SetDocument(cover.get());
    save.SetTarget(Target());
    ASSERT_EQ(save.Do(), 0) << log.All();
    EXPECT_EQ(doubles->blobs->writes, writes + 1);
    EXPECT_NE(North().GetData().komchki, 0);
}

std::vector<std::string> g_saveQuestions;
int32_t RecordAndAnswerNo(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_saveQuestions.emplace_back(ZTWStringToUTF8(text).GetText());
    return IxAlertNo;
}

// A component whose save fails asks whether to go on with the error's message in the question;
// No ends the save as cancelled.
TEST_F(SaveCompHostTest, AFailedComponentSaveAsksWithTheErrorsMessageAndNoCancels) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 1};
    granted->rights = &rights;
    SetVersion(North(), 1);
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    g_saveQuestions.clear();
    shippedtexts::ShippedMessages texts{3, 30005};
    ASSERT_EQ(texts.loaded, 0);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &RecordAndAnswerNo};
    // The thumbnail cannot be drawn.
    testsupport::ScopedSlot<IxSnapShotHost> none{IxSnapShotHostSlot, [] { return IxSnapShotHost{}; }};
    CmdSaveAllComps save(app.get());
    save.SetDocument(cover.get());
    save.SetTarget(Target());
    EXPECT_EQ(save.Do(), ZTErr::CMDCANC);
    ZTWString message;
    GetErrorMessage(message, ZTErr::ALLOCERR);
    ASSERT_FALSE(message.IsEmpty());
    EXPECT_EQ(g_saveQuestions,
              (std::vector<std::string>{"An error occured while attempting to save (" +
                                        std::string(ZTWStringToUTF8(message).GetText()) + "). Continue?"}));
}

// The host's snapshots, the text ranges asked noted; a text range snapshot that fails while
// g_failTextSnapshot is set.
IxSnapShotHost g_hostSnapshots;
std::vector<std::pair<int32_t, int32_t>> g_textSnapshots;
int32_t g_itemSnapshots = 0;
bool g_failTextSnapshot = false;
IxSnapShotHost NotedSnapshots() {
    g_hostSnapshots = InSnapShotUtilsRoutines();
    IxSnapShotHost host = g_hostSnapshots;
    host.snapshotTextRange = [](const IxUIDRef &story, int32_t position, int32_t length,
                                ZTBitMapRef &bitmap) -> int32_t {
        g_textSnapshots.emplace_back(position, length);
        return g_failTextSnapshot ? ZTErr::ALLOCERR
                                  : g_hostSnapshots.snapshotTextRange(story, position, length, bitmap);
    };
    host.snapshotItems = [](const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high) -> int32_t {
        ++g_itemSnapshots;
        return g_hostSnapshots.snapshotItems(items, bitmap, high);
    };
    return host;
}

// A text component's thumbnail is drawn from its marked range, not from the frame around it; a
// range the host cannot draw fails the save and nothing is written.
TEST_F(SaveCompHostTest, ATextComponentsThumbnailIsDrawnFromItsRangeAndOneThatCannotBeDrawnFails) {
    AddComponent(kCopyText, kNorth, 1);
    const UID layer = marks.host.driver.LayerOf(db);
    const UID frameUid =
        marks.host.driver.TextFrame(db, layer, PMRect(origin.x + 50, origin.y + 100, origin.x + 400, origin.y + 200));
    const UID frameStory = marks.host.driver.StoryOf(db, frameUid);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Tulips and roses in bloom"));
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
    const IxUIDRef textStory = UIDRefToIxUIDRef(UIDRef(db, frameStory));
    testsupport::ScopedSlot<IxSnapShotHost> noted{IxSnapShotHostSlot, NotedSnapshots};
    g_textSnapshots.clear();
    g_itemSnapshots = 0;
    const auto save = [&] {
        CmdSaveTextComp command(app.get());
        command.SetDocument(cover.get());
        command.SetComponent(komKeyObj(kCopyText, kNorth));
        command.SetRange(frame, textStory, 11, 5);
        command.SetTarget(Target());
        return command.Do();
    };
    g_failTextSnapshot = true;
    const int32_t writes = doubles->blobs->writes;
    EXPECT_EQ(save(), ZTErr::ALLOCERR);
    g_failTextSnapshot = false;
    EXPECT_EQ(doubles->blobs->writes, writes);
    EXPECT_EQ(Row(kCopyText, kNorth).GetData().komchki, 0);

    ASSERT_EQ(save(), 0) << log.All();
    EXPECT_EQ(g_textSnapshots, (std::vector<std::pair<int32_t, int32_t>>{{11, 5}, {11, 5}}));
    EXPECT_EQ(g_itemSnapshots, 0) << "the frame is not drawn";
    EXPECT_EQ(doubles->blobs->writes, writes + 1);
    EXPECT_NE(Row(kCopyText, kNorth).GetData().komchki, 0);
}

TEST_F(SaveCompHostTest, WithoutDocumentOrComponentNothingIsWritten) {
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    const int32_t writes = doubles->blobs->writes;
    CmdSaveComp withoutDocument(app.get());
    withoutDocument.SetComponent(komKeyObj(kComponent, kNorth));
    ASSERT_EQ(withoutDocument.SetItems(IxUIDRefList(item)), 0);
    withoutDocument.SetTarget(Target());
    EXPECT_EQ(withoutDocument.Do(), 0);
    EXPECT_EQ(Save(item, komKeyObj(999999, kNorth)), 0);
    EXPECT_EQ(doubles->blobs->writes, writes);
    EXPECT_EQ(North().GetData().kompoxi, 0);
}

// A copy text marked in a frame too small for its text: the marked range becomes the text
// component's layout without the mark, its row records the overflow and the range's place; the
// same range saved again writes no blob.
TEST_F(SaveCompHostTest, ACopyTextsMarkedRangeIsStoredWithItsOverflowState) {
    AddComponent(kCopyText, kNorth, 1);
    const UID layer = marks.host.driver.LayerOf(db);
    const UID frameUid =
        marks.host.driver.TextFrame(db, layer, PMRect(origin.x + 50, origin.y + 100, origin.x + 110, origin.y + 114));
    const UID frameStory = marks.host.driver.StoryOf(db, frameUid);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Roses in bloom, all summer long and into autumn"));
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
    const IxUIDRef textStory = UIDRefToIxUIDRef(UIDRef(db, frameStory));
    int32_t firstOverset = -1;
    ASSERT_EQ(IxTextUtils::GetOverflowState(frame, &firstOverset), 1) << "the frame is too small";
    KomMark mark(kCopyText, kElement, kNorth, 2);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(textStory, 0, 5, mark), 0);

    const int32_t writes = doubles->blobs->writes;
    CmdSaveTextComp save(app.get());
    save.SetDocument(cover.get());
    save.SetComponent(komKeyObj(kCopyText, kNorth));
    save.SetRange(frame, textStory, 0, 5);
    save.SetTarget(Target());
    ASSERT_EQ(save.Do(), 0);
    LComponent &copyText = Row(kCopyText, kNorth);
    EXPECT_EQ(doubles->blobs->writes, writes + 1);
    EXPECT_NE(copyText.GetData().komchki, 0);
    EXPECT_EQ(copyText.GetData().komflgi & 0x20, 0x20) << "the overflow state";

    int32_t start = 0, end = 0;
    KomMark placed;
    EXPECT_EQ(IxMarkTextUtils::GetNextMark(textStory, 0, start, end, placed), 1) << "the page keeps its mark";
    EXPECT_EQ(end - start, 5);
    ZTRealRect bounds;
    ASSERT_EQ(IxTextUtils::GetTextBounds(textStory, 0, 5, bounds), 0);
    EXPECT_EQ(copyText.GetData().kompoxi, DoubleToFixed(bounds.left - origin.x));
    EXPECT_EQ(copyText.GetData().kompoyi, DoubleToFixed(bounds.top - origin.y));

    const int32_t checksum = copyText.GetData().komchki;
    ASSERT_EQ(save.Do(), 0);
    EXPECT_EQ(doubles->blobs->writes, writes + 1) << "the same range: no blob";
    EXPECT_EQ(copyText.GetData().komchki, checksum);

    // With room for its text the frame no longer overflows, and the row says so.
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Roses"));
    ASSERT_EQ(IxMarkTextUtils::CreateMark(textStory, 0, 5, mark), 0);
    ASSERT_EQ(save.Do(), 0);
    EXPECT_EQ(copyText.GetData().komflgi & 0x20, 0);
}

// The blob manager double that serialises what it is given, so that a stored layout can be
// read back.
class SerialisingBlobs : public domaindoubles::BlobMgr {
public:
    using BlobMgr::BlobMgr;
    int32_t WriteObject(ZTBlob &object, ZTBinary &target) override { return WriteObjectToBlob(object, target); }
};

// The edition that marks overflow in saved texts.
class OversetEditionSaveCompHostTest : public SaveCompHostTest {
protected:
    void SetUp() override {
        SaveCompHostTest::SetUp();
        if (HasFatalFailure())
            return;
        auto *blobs = new SerialisingBlobs(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
        doubles->blobs = blobs;
    }
    void BeforeLogin() override {
        Sql("UPDATE cnf SET cnfvalc = 'Brastow' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND "
            "cnftagc = 'Customer'");
    }
};

// In that edition the tail of the range that runs into the overflow is stored marked overset: as
// many characters at its end, the whole range when it lies in the overflow; a range before the
// overflow keeps no mark, nor does any range in another edition.
TEST_F(OversetEditionSaveCompHostTest, TheSavedRangesOverflowingTailIsMarkedOverset) {
    AddComponent(kCopyText, kNorth, 1);
    ASSERT_EQ(CentralConfig(factory).IsCustomer(5), 1);
    int32_t firstOverset = -1;
    const std::vector<std::pair<int32_t, int32_t>> found = StoredOversets({{0, 47}, {40, 5}, {0, 4}}, firstOverset);
    ASSERT_GT(firstOverset, 4);
    ASSERT_LT(firstOverset, 40);
    EXPECT_EQ(found, (std::vector<std::pair<int32_t, int32_t>>{{firstOverset, 47 - firstOverset}, {0, 5}, {-1, 0}}));

    // Another edition: a name of none would leave the loaded edition as it was.
    Sql("UPDATE cnf SET cnfvalc = 'Tevorn' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(CentralConfig(factory).Load(), 0);
    ASSERT_EQ(CentralConfig(factory).IsCustomer(5), 0);
    EXPECT_EQ(StoredOversets({{0, 47}}, firstOverset), (std::vector<std::pair<int32_t, int32_t>>{{-1, 0}}));
}

// What a component is saved with in the rights modes: local components by the answers for the
// document's own variant, global ones by the whole-catalogue answers; the save-everything modes
// leave out the content, the layout or both of an excluded type.
TEST(CompSaveDecision, RightsAndModesGiveTheSwitches) {
    CompSaveRights onlyGlobal;
    onlyGlobal.text.global = 1;
    onlyGlobal.layout.global = 1;
    CompSaveRights onlyLocalText;
    onlyLocalText.text.local = 1;
    komData local, global, picture, internet;
    local.komkavkeyi = kNorth;
    local.komtyps = 2;
    global.komtyps = 2;
    picture.komkavkeyi = kNorth;
    picture.komtyps = 3;
    internet = global;
    internet.komifls = 1;
    internet.kompfls = 1;
    CompSaveOptions byRights{};
    CompSaveOptions allButContent{};
    allButContent[8] = 2;
    allButContent[2] = 1;
    CompSaveOptions allButBoth = allButContent;
    allButBoth[8] = 4;
    struct Case {
        const char *name;
        CompSaveRights rights;
        komData row;
        CompSaveOptions options;
        bool variantFile, elementDocument;
        int32_t content, layout, placement;
    };
    const Case cases[] = {
        {"global rights, global component", onlyGlobal, global, byRights, true, false, 1, 1, 0},
        {"global rights, local component", onlyGlobal, local, byRights, true, false, 0, 0, 0},
        {"global rights, without variant file", onlyGlobal, global, byRights, false, false, 1, 0, 0},
        {"local text right, local layout component", onlyLocalText, local, byRights, true, false, 1, 0, 0},
        {"local text right, picture", onlyLocalText, picture, byRights, true, false, 0, 0, 0},
        {"internet-only component", onlyGlobal, internet, byRights, true, false, 0, 0, 0},
        {"everything but the content of type 2", CompSaveRights{}, local, allButContent, true, false, 0, 1, 1},
        {"everything but both of type 2", CompSaveRights{}, local, allButBoth, true, false, 0, 0, 1},
        {"everything of a picture", CompSaveRights{}, picture, allButBoth, true, false, 1, 1, 1},
        {"everything in an element document", CompSaveRights{}, picture, allButBoth, true, true, 1, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CompSaveSwitches s =
            CmdSaveAllComps::Decide(c.rights, c.row, c.options, c.variantFile, c.elementDocument);
        EXPECT_EQ(s.content, c.content);
        EXPECT_EQ(s.layout, c.layout);
        EXPECT_EQ(s.placement, c.placement);
    }
    EXPECT_EQ(CompSaveRights{}.GrantsAny(), 0);
    EXPECT_EQ(onlyGlobal.GrantsAny(), 1);
}

// The document save's component step saves every placed component by the rights: a user who
// holds only whole-catalogue rights still saves the global component, the local one stays as it
// was; without any right nothing is saved.
TEST_F(SaveCompHostTest, TheSavePreparationSavesByRightsAndOnlyGlobalRightsSaveGlobalComponents) {
    AddComponent(kGlobal, 0, 2);
    SetVersion(North(), 2);
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    granted->rights = &rights;
    const IxUIDRef localItem = Place(komKeyObj(kComponent, kNorth));
    const IxUIDRef globalItem = Place(komKeyObj(kGlobal, 0));
    ASSERT_FALSE(localItem.IsNull());
    ASSERT_FALSE(globalItem.IsNull());
    ASSERT_EQ(IxLayObjUtils::MoveTo(localItem, origin.x + 10.5, origin.y + 20.25), 0);
    ASSERT_EQ(IxLayObjUtils::MoveTo(globalItem, origin.x + 100, origin.y + 200), 0);
    const auto Run = [&] {
        CmdSavePrepComp prepare(app.get());
        prepare.SetDocument(cover.get());
        prepare.SetTarget(Target());
        return prepare.Do();
    };

    struct Case {
        const char *name;
        CompRightPair layout;
        int32_t localX, globalX;
    };
    const Case cases[] = {
        {"no right", {0, 0}, 0, 0},
        {"only global rights", {0, 1}, 0, 100 * 65536},
        {"local and global rights", {1, 1}, 688128, 100 * 65536},
    };
    Changed();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rights.layout = c.layout;
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(Changed(), 1) << "the palettes are told, also when nothing was saved";
        EXPECT_EQ(North().GetData().kompoxi, c.localX);
        EXPECT_EQ(Row(kGlobal, 0).GetData().kompoxi, c.globalX);
    }
    EXPECT_EQ(North().GetData().kompoyi, 1327104);
    EXPECT_EQ(Row(kGlobal, 0).GetData().kompoyi, 200 * 65536);
}

// A partial save takes from the page items only what it was asked for: the layout alone keeps
// their geometry with the stored content, the content alone and the placement alone keep the
// stored geometry; only the layout and the placement write the page items' position.
TEST_F(SaveCompHostTest, APartialSaveTakesTheGeometryOnlyWhenItSavesTheLayout) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, new LayoutBlobMgr(model)), 0);
    SetVersion(North(), 2);
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    UIDList items(IxUIDRefToUIDRef(item).GetDataBase());
    items.Append(IxUIDRefToUIDRef(item).GetUID());
    const auto Resize = [&](double left, double top, double width, double height) {
        return hostsim::ResizeItemsToBounds(
            items, PMRect(origin.x + left, origin.y + top, origin.x + left + width, origin.y + top + height),
            PMMatrix());
    };
    struct Case {
        const char *name;
        int32_t content, layout, placement;
        int32_t x, y, width, height;
    };
    const Case cases[] = {
        {"content alone", 1, 0, 0, 40, 60, 30, 30},
        {"placement alone", 0, 0, 1, 12, 16, 30, 30},
        {"layout alone", 0, 1, 0, 12, 16, 50, 40},
        {"layout and placement", 0, 1, 1, 12, 16, 50, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Stored whole at 40, 60 in 30 x 30, then moved and resized on the page.
        ASSERT_EQ(Resize(40, 60, 30, 30), kSuccess);
        ASSERT_EQ(Save(item), 0);
        ASSERT_EQ(North().GetData().komwidi, 30 * 65536);
        ASSERT_EQ(Resize(12, 16, 50, 40), kSuccess);
        CmdSaveComp save(app.get());
        save.SetDocument(cover.get());
        save.SetComponent(komKeyObj(kComponent, kNorth));
        ASSERT_EQ(save.SetItems(IxUIDRefList(item)), 0);
        save.SetSwitches(c.content, c.layout, c.placement);
        save.SetTarget(Target());
        ASSERT_EQ(save.Do(), 0);
        const komData &row = North().GetData();
        EXPECT_EQ(row.kompoxi, c.x * 65536);
        EXPECT_EQ(row.kompoyi, c.y * 65536);
        EXPECT_EQ(row.komwidi, c.width * 65536);
        EXPECT_EQ(row.komheii, c.height * 65536);
    }
}

// A save of the content alone takes the text frame's new text into the stored layout only with
// the text right and when the texts are among the parts asked for; with the image right alone
// the stored text stays.
TEST_F(SaveCompHostTest, AContentSaveTakesTheTextOnlyWithTheTextRight) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, new LayoutBlobMgr(model)), 0);
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    granted->rights = &rights;
    SetVersion(North(), 2);
    const UID frameUid = marks.host.driver.TextFrame(
        db, marks.host.driver.LayerOf(db), PMRect(origin.x + 40, origin.y + 60, origin.x + 140, origin.y + 90));
    const UID frameStory = marks.host.driver.StoryOf(db, frameUid);
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
    const auto storedText = [&] {
        IxLayObj read(1);
        EXPECT_EQ(ComponentLayoutStore::ReadStored(North(), read), 0);
        IxStory first;
        if (read.GetStoryCount() < 1 || read.GetStory(0, first) != 0)
            return std::string("no story");
        return testsupport::Narrow(first.GetText());
    };
    struct Case {
        const char *name;
        CompRightPair text, image;
        int32_t copyFlags;
        const char *stored;
    };
    const Case cases[] = {
        {"the text right", {1, 0}, {0, 0}, 7, "Tulips"},
        {"the image right alone", {0, 0}, {1, 1}, 7, "Roses"},
        {"the text right for global components only", {0, 1}, {0, 0}, 7, "Roses"},
        {"the text right, texts alone asked for", {1, 0}, {0, 0}, 1, "Tulips"},
        {"the text right, the texts not asked for", {1, 0}, {0, 0}, 6, "Roses"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Roses"));
        ASSERT_EQ(Save(frame), 0);
        ASSERT_EQ(storedText().rfind("Roses", 0), 0u) << storedText();
        ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Tulips"));
        rights.text = c.text;
        rights.image = c.image;
        CmdSaveComp save(app.get());
        save.SetDocument(cover.get());
        save.SetComponent(komKeyObj(kComponent, kNorth));
        ASSERT_EQ(save.SetItems(IxUIDRefList(frame)), 0);
        save.SetSwitches(1, 0, 0);
        save.SetCopyFlags(c.copyFlags);
        save.SetTarget(Target());
        ASSERT_EQ(save.Do(), 0);
        EXPECT_EQ(storedText().rfind(c.stored, 0), 0u) << storedText();
    }
}

// On the document's own variant the save leaves a component whose page items carry a version
// more than one behind its row: the database's layout is newer than the document's.
TEST_F(SaveCompHostTest, TheSaveLeavesAComponentTheDatabaseHoldsInANewerLayout) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 1};
    granted->rights = &rights;
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    ASSERT_EQ(IxLayObjUtils::MoveTo(item, origin.x + 10.5, origin.y + 20.25), 0);
    struct Case {
        const char *name;
        int16_t slugVersion;
        bool mainVariant;
        int32_t x;
    };
    const Case cases[] = {
        {"two behind on another variant", 3, false, 688128},
        {"two behind", 3, true, 0},
        {"one behind", 4, true, 688128},
        {"as stored", 5, true, 688128},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        komData row = North().GetData();
        row.komvnrs = 5;
        row.kompoxi = 0;
        ASSERT_EQ(North().SetData(row, 1), 0);
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(item, slug), 1);
        slug.version = c.slugVersion;
        ASSERT_EQ(IxSlugUtils::SetSlugOnItems(item, slug), 0);
        MainVariant(c.mainVariant);
        ASSERT_EQ(cover->IsMainVariant() != 0, c.mainVariant);
        CmdSaveAllComps save(app.get());
        save.SetDocument(cover.get());
        save.SetTarget(Target());
        ASSERT_EQ(save.Do(), 0);
        EXPECT_EQ(North().GetData().kompoxi, c.x);
    }
}

// The components module registered for the session while it lives, with its automatic
// components switch as given.
class RegisteredComponents {
public:
    RegisteredComponents(ModComp &module, const char *automatic) : m_module(module) {
        picturestest::MemoryConfig central;
        central.Put("Components", "AutomaticComponents", automatic);
        EXPECT_EQ(module.ReadSettings(central), 0);
        m_manager = IxModuleManager::Get();
        if (m_manager)
            m_manager->Add(&module);
    }
    ~RegisteredComponents() {
        if (m_manager)
            m_manager->Remove(&m_module);
    }
    RegisteredComponents(const RegisteredComponents &) = delete;
    RegisteredComponents &operator=(const RegisteredComponents &) = delete;
    bool IsRegistered() const { return m_manager != nullptr; }

private:
    ModComp &m_module;
    IxModuleManager *m_manager = nullptr;
};

// The documents manager holding the hand-made document, as it holds every document it opened.
class HoldingDocumentMgr : public documentmodel::ModelDocumentMgr {
public:
    HoldingDocumentMgr(ZTUnknown *model, Document *held) : ModelDocumentMgr(model), m_held(held) {}
    Document *FindDocument(const dvfKeyObj &key) override {
        return key.dvfkeyi == m_held->GetDvfKey().dvfkeyi ? m_held : ModelDocumentMgr::FindDocument(key);
    }

private:
    Document *m_held;
};

// The save sizes the elements of the document's own variant file by the components the file
// holds, after the components and whatever the user may save of them. A document the documents
// manager does not hold has no size to give its elements: the save ends with 0xE0040, and the
// element keeps its size.
TEST_F(SaveCompHostTest, TheSaveSizesTheFilesElementsOfADocumentTheManagerHolds) {
    doubles->elements->documentElements[kFile] = {{kElement, kNorth}};
    ASSERT_TRUE(Place(komKeyObj(kComponent, kNorth)).IsValid());
    ASSERT_EQ(North().SetPosition(40, 60, 0), 0);
    ASSERT_EQ(North().SetSize(120.5, 30), 0);
    Element *element = doubles->elements->FindElement(proKeyObj(kElement, kNorth), 0);
    ASSERT_NE(element, nullptr);
    ASSERT_EQ(element->SetSize(1, 1), 0);
    const auto SaveAll = [this] {
        CmdSaveAllComps save(app.get());
        save.SetDocument(cover.get());
        save.SetTarget(Target());
        return save.Do();
    };
    EXPECT_EQ(SaveAll(), VESKNGERR_DVF_NOTFOUND);
    EXPECT_EQ(element->GetData().prowidi, 65536);

    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new HoldingDocumentMgr(model, cover.get())),
        0);
    EXPECT_EQ(SaveAll(), 0);
    double width = 0, height = 0;
    North().GetSize(width, height);
    ASSERT_GT(width, 1);
    EXPECT_EQ(element->GetData().prowidi, static_cast<int32_t>(width * 65536));
    EXPECT_EQ(element->GetData().proheii, static_cast<int32_t>(height * 65536));
}

// A component on a hidden, locked layer is saved like any other (its blob written, its slug at
// the saved version); the layer is hidden and locked again afterwards.
TEST_F(SaveCompHostTest, AComponentOnAHiddenLockedLayerIsSavedAndTheLayerIsPutBack) {
    testsupport::ScopedSlot<IxSaveLayerStatusHost> layerStatus{IxSaveLayerStatusHostSlot, InSaveLayerStatusRoutines};
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.text = rights.layout = {1, 1};
    granted->rights = &rights;
    SetVersion(North(), 2);
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    ASSERT_EQ(IxLayObjUtils::MoveTo(item, origin.x + 10, origin.y + 20), 0);
    LBArray2 layers;
    ASSERT_EQ(InLayerUtils::GetLayerNames(Target(), layers), 0);
    ASSERT_GT(layers.GetCount(), 0);
    const ZTWString layer = *layers.GetTextAt(0);
    ASSERT_EQ(InLayerUtils::SetLayerLocked(Target(), layer, 1), 0);
    ASSERT_EQ(InLayerUtils::SetLayerVisible(Target(), layer, 0), 0);

    const int32_t writesBefore = doubles->blobs->writes;
    CmdSaveAllComps save(app.get());
    save.SetDocument(cover.get());
    save.SetTarget(Target());
    ASSERT_EQ(save.Do(), 0);
    EXPECT_EQ(save.GetSavedCount(), 1);
    EXPECT_EQ(doubles->blobs->writes, writesBefore + 1);
    EXPECT_EQ(North().GetData().kompoxi, 10 * 65536);
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(item, slug), 1);
    EXPECT_EQ(slug.version, North().GetData().komvnrs);
    EXPECT_EQ(InLayerUtils::IsLayerVisible(Target(), layer), 0);
    EXPECT_EQ(InLayerUtils::IsLayerLocked(Target(), layer), 1);
}

// The cover's document variant uses the template its catalogue document names.
class MatchingSaveCompHostTest : public SaveCompHostTest {
protected:
    void BeforeLogin() override { Sql("UPDATE dok SET dokvgbkeyi = 5 WHERE dokkeyi = 1000"); }
};

// A component the document holds whose page items were deleted is recorded unplaced by the
// document save: no document key, placement state 2.
TEST_F(MatchingSaveCompHostTest, AnAssignedComponentWithoutPageItemsBecomesUnplacedOnSave) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 1};
    granted->rights = &rights;
    ASSERT_EQ(cover->VariantMatchesTemplate(), 1);
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    ASSERT_EQ(North().GetPlacementState(), 1);
    ASSERT_EQ(North().GetData().komdokkeyi, 1000);
    CmdSavePrepComp kept(app.get());
    kept.SetDocument(cover.get());
    kept.SetTarget(Target());
    ASSERT_EQ(kept.Do(), 0);
    EXPECT_EQ(North().GetPlacementState(), 1) << "still on the page";

    ASSERT_EQ(IxLayObjUtils::RemoveItems(IxUIDRefList(item)), 0);
    CmdSavePrepComp gone(app.get());
    gone.SetDocument(cover.get());
    gone.SetTarget(Target());
    ASSERT_EQ(gone.Do(), 0);
    EXPECT_EQ(North().GetPlacementState(), 2);
    EXPECT_EQ(North().GetData().komdokkeyi, 0);
}

// A copy-text box saves the copy text marked in its story through the text-component save and
// keeps its link to it under the frame's box name, as it does for a marked copy text that is not
// loaded; an earlier link to another copy text goes.
TEST_F(SaveCompHostTest, ACopyTextBoxSavesAndLinksTheCopyTextsMarkedInItsText) {
    AddComponent(kCopyText, kNorth, 1);
    AddComponent(kCopyText + 1, kNorth, 1);
    AddComponent(kCopyBox, kNorth, 4);
    const UID layer = marks.host.driver.LayerOf(db);
    const UID frameUid =
        marks.host.driver.TextFrame(db, layer, PMRect(origin.x + 50, origin.y + 100, origin.x + 350, origin.y + 200));
    const UID frameStory = marks.host.driver.StoryOf(db, frameUid);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Roses in bloom"));
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
    const IxUIDRef textStory = UIDRefToIxUIDRef(UIDRef(db, frameStory));
    KomMark mark(kCopyText, kElement, kNorth, 2);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(textStory, 0, 5, mark), 0);
    // A copy text no longer loaded (deleted meanwhile) whose text still stands in the box.
    KomMark unloaded(kCopyText + 2, kElement, kNorth, 2);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(textStory, 9, 5, unloaded), 0);
    // The variant file holds the copy text: it may be saved from this document.
    auto *file = dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)));
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->SetComponentMark(komKeyObj(kCopyText, kNorth), 1), 0);
    LComponent &box = Row(kCopyBox, kNorth);
    ASSERT_EQ(box.SetComponentAssignment(komKeyObj(kCopyText + 1, kNorth), ZTWString(u"old")), 0);

    const int32_t writes = doubles->blobs->writes;
    ASSERT_EQ(Save(frame, komKeyObj(kCopyBox, kNorth)), 0);
    EXPECT_EQ(doubles->blobs->writes, writes + 2) << "the copy text's blob and the box's";
    EXPECT_NE(Row(kCopyText, kNorth).GetData().komchki, 0) << "the copy text was saved";
    IObjectMgr *assignments = documentmodel::StoreOf(model, 4712);
    ASSERT_NE(assignments, nullptr);
    auto *link = dynamic_cast<ComponentAssignment *>(assignments->Find(tczKeyObj(kCopyBox, 180, kNorth, kCopyText)));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetState(), 3) << "a new link";
    EXPECT_EQ(std::u16string(link->GetText(0).GetText()), u"") << "the frame has no box name";
    auto *old = dynamic_cast<ComponentAssignment *>(assignments->Find(tczKeyObj(kCopyBox, 180, kNorth, kCopyText + 1)));
    ASSERT_NE(old, nullptr);
    auto *kept =
        dynamic_cast<ComponentAssignment *>(assignments->Find(tczKeyObj(kCopyBox, 180, kNorth, kCopyText + 2)));
    ASSERT_NE(kept, nullptr) << "the unloaded copy text's mark keeps its link under the mark's key";
    EXPECT_EQ(kept->GetState(), 3);
    // Never stored, the deleted link leaves nothing to write (state 0).
    EXPECT_EQ(old->GetState(), 0) << "the link to a copy text no longer in the box is deleted";
    int32_t start = 0, end = 0;
    KomMark placed;
    EXPECT_EQ(IxMarkTextUtils::GetNextMark(textStory, 0, start, end, placed), 1) << "the page keeps its text";
    EXPECT_EQ(marks.host.driver.StoryText(db, frameStory).substr(0, 14), u"Roses in bloom");
}

// What is stored of a component's text keeps only its own correction marks: those of another
// object or of another component go, text and component marks stay.
TEST_F(SaveCompHostTest, OnlyTheComponentsOwnCorrectionMarksAreStored) {
    IxStory text(IxHostKind::Host);
    ASSERT_EQ(text.AppendText(ZTWString(u"one two three four")), 0);
    CorrectionMark own(1, 11, kCopyText, 180), otherComponent(1, 12, kCopyText + 1, 180), article(1, 13, kCopyText, 3);
    ASSERT_EQ(text.SetMark(0, 3, own), 0);
    ASSERT_EQ(text.SetMark(4, 3, otherComponent), 0);
    ASSERT_EQ(text.SetMark(8, 5, article), 0);
    KomMark component(kCopyText, kElement, kNorth, 2);
    ASSERT_EQ(text.SetMark(14, 4, component), 0);

    int32_t changed = 0;
    ASSERT_EQ(ComponentLayoutStore::StripForeignCorrectionMarks(text, kCopyText, changed), 0);
    EXPECT_EQ(changed, 1);
    std::vector<int32_t> kept;
    int32_t position = 0, start = 0, length = 0;
    for (CorrectionMark mark; text.FindNextMark(position, start, length, mark) == 1; mark = CorrectionMark()) {
        kept.push_back(mark.korkey);
        position = start + length;
    }
    EXPECT_EQ(kept, std::vector<int32_t>{11});
    KomMark left;
    EXPECT_EQ(text.FindNextMark(0, start, length, left), 1);
    EXPECT_EQ(start, 14);
    EXPECT_EQ(std::u16string(text.GetText().GetText()).substr(0, 18), u"one two three four");

    changed = 0;
    ASSERT_EQ(ComponentLayoutStore::StripForeignCorrectionMarks(text, kCopyText, changed), 0);
    EXPECT_EQ(changed, 0) << "nothing foreign left";
}

// A component placed in the document is duplicated as its frames stand there, moved and resized
// since the last save: the copy takes their place, size and layout.
TEST_F(SaveCompHostTest, ADuplicateOfAPlacedComponentTakesItsFramesAsTheDocumentShowsThem) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, new LayoutBlobMgr(model)), 0);
    SetVersion(North(), 2);
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    ASSERT_EQ(Save(item), 0);
    ASSERT_EQ(North().GetData().komwidi, 30 * 65536);
    ASSERT_EQ(cover->FindInVariantFiles(komKeyObj(kComponent, kNorth), nullptr), 1) << "the file lists it";
    UIDList items(IxUIDRefToUIDRef(item).GetDataBase());
    items.Append(IxUIDRefToUIDRef(item).GetUID());
    ASSERT_EQ(hostsim::ResizeItemsToBounds(items, PMRect(origin.x + 12, origin.y + 16, origin.x + 62, origin.y + 56),
                                           PMMatrix()),
              kSuccess);
    CmdDuplicateComps duplicate(app.get());
    duplicate.SetDocument(cover.get());
    ASSERT_EQ(duplicate.AddSource(komKeyObj(kComponent, kNorth)), 0);
    duplicate.SetTarget(Target());
    ASSERT_EQ(duplicate.Do(), 0);
    ASSERT_EQ(duplicate.GetNewComponents().GetCount(), 1);
    const komKeyObj copy = *static_cast<const komKeyObj *>(duplicate.GetNewComponents().GetAt(0));
    const komData &row = doubles->components->FindComponent(copy, 1)->GetData();
    EXPECT_EQ(row.kompoxi, 12 * 65536);
    EXPECT_EQ(row.kompoyi, 16 * 65536);
    EXPECT_EQ(row.komwidi, 50 * 65536);
    EXPECT_EQ(row.komheii, 40 * 65536);
    IxLayObj stored(1);
    ASSERT_EQ(ComponentLayoutStore::ReadStored(*doubles->components->FindComponent(copy, 1), stored), 0);
    ZTRealRect bounds;
    stored.GetBounds(bounds);
    EXPECT_NEAR(bounds.right - bounds.left, 50, 1e-6) << "the frames as the page shows them";
    EXPECT_EQ(North().GetData().komwidi, 30 * 65536) << "the source keeps its stored size";
}

// A copy text the variant file lists is duplicated as the document shows it: its frame holding
// only its marked text, without the mark.
TEST_F(SaveCompHostTest, ADuplicateOfAPlacedCopyTextTakesItsMarkedTextFromTheDocument) {
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, new LayoutBlobMgr(model)), 0);
    AddComponent(kCopyText, kNorth, 1);
    const UID layer = marks.host.driver.LayerOf(db);
    const UID frameUid =
        marks.host.driver.TextFrame(db, layer, PMRect(origin.x + 50, origin.y + 100, origin.x + 250, origin.y + 160));
    const UID frameStory = marks.host.driver.StoryOf(db, frameUid);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Roses in bloom"));
    const IxUIDRef textStory = UIDRefToIxUIDRef(UIDRef(db, frameStory));
    KomMark mark(kCopyText, kElement, kNorth, 1);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(textStory, 9, 5, mark), 0);
    const komKeyObj source(kCopyText, kNorth);
    ASSERT_EQ(cover->SetComponentPlaced(source, kavKeyObj(kNorth), 1, 0, 0, -1), 0);
    ASSERT_EQ(cover->FindInVariantFiles(source, nullptr), 1) << "the file lists it";

    CmdDuplicateComps duplicate(app.get());
    duplicate.SetDocument(cover.get());
    ASSERT_EQ(duplicate.AddSource(source), 0);
    duplicate.SetTarget(Target());
    ASSERT_EQ(duplicate.Do(), 0) << log.All();
    ASSERT_EQ(duplicate.GetNewComponents().GetCount(), 1);
    const komKeyObj copy = *static_cast<const komKeyObj *>(duplicate.GetNewComponents().GetAt(0));
    IxLayObj stored(1);
    ASSERT_EQ(ComponentLayoutStore::ReadStored(*doubles->components->FindComponent(copy, 1), stored), 0);
    ASSERT_EQ(stored.GetStoryCount(), 1);
    IxStory text(stored.GetLibType());
    ASSERT_EQ(stored.GetStory(0, text), 0);
    EXPECT_EQ(testsupport::Narrow(text.GetText()), "bloom");
    KomMark left;
    int32_t start = 0, length = 0;
    EXPECT_NE(text.FindNextMark(0, start, length, left), 1) << "no component mark is stored";
}

// A component the variant file lists but the document does not show is duplicated from its
// stored layout, and the copy is placed in the document.
TEST_F(SaveCompHostTest, ADuplicateOfAListedComponentTheDocumentLacksIsPlaced) {
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RunAtOnce};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, new LayoutBlobMgr(model)), 0);
    // The component's stored layout is one frame; the file lists it, the document shows none.
    ZTBinary bytes;
    ASSERT_EQ(WriteObjectToBlob(*layout.GetData(), bytes), 0);
    ASSERT_EQ(North().WriteLayoutBlob(bytes, static_cast<int32_t>(layout.GetData()->GetChecksum()), 0), 0);
    ASSERT_EQ(cover->SetComponentPlaced(komKeyObj(kComponent, kNorth), kavKeyObj(kNorth), 1, 0, 0, -1), 0);
    ASSERT_EQ(cover->FindInVariantFiles(komKeyObj(kComponent, kNorth), nullptr), 1) << "the file lists it";
    const auto slugged = [&](int32_t component) {
        IxUIDRefList items;
        EXPECT_EQ(IxLayObjUtils::GetDocumentItems(Target(), items, 0), 1);
        int count = 0;
        for (int32_t i = 0; i < items.GetCount(); ++i) {
            KomSlug slug;
            count += IxSlugUtils::GetSlug(*items.GetAt(i), slug) == 1 && slug.komkey == component ? 1 : 0;
        }
        return count;
    };
    ASSERT_EQ(slugged(kComponent), 0);
    CmdDuplicateComps duplicate(app.get());
    duplicate.SetDocument(cover.get());
    ASSERT_EQ(duplicate.AddSource(komKeyObj(kComponent, kNorth)), 0);
    duplicate.SetTarget(Target());
    ASSERT_EQ(duplicate.Do(), 0) << log.All();
    ASSERT_EQ(duplicate.GetNewComponents().GetCount(), 1);
    const komKeyObj copy = *static_cast<const komKeyObj *>(duplicate.GetNewComponents().GetAt(0));
    EXPECT_EQ(slugged(copy.komkeyi), 1) << "the copy stands in the document";
    EXPECT_EQ(cover->FindInVariantFiles(copy, nullptr), 1);
}

// The images a saved component shows are linked to its element.
TEST_F(SaveCompHostTest, TheImagesOfASavedComponentAreLinkedToItsElement) {
    const IxUIDRef item = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(item.IsNull());
    IxBldSlug picture(5);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(item, picture), 0);
    ASSERT_EQ(Save(item), 0);
    using Link = std::tuple<int32_t, int32_t, int16_t>;
    EXPECT_EQ(doubles->elements->appended, std::vector<Link>{Link(5, kElement, int16_t(1))})
        << "the picture linked as an image of the element";
}

// A global component's stacking order is stored for every project variant that shares the
// document's variant file.
TEST_F(SaveCompHostTest, AGlobalComponentsOrderIsStoredForEveryVariantOfTheFile) {
    AddComponent(3990, 0, 2);
    const IxUIDRef item = Place(komKeyObj(3990, 0));
    ASSERT_FALSE(item.IsNull());
    ASSERT_EQ(Save(item, komKeyObj(3990, 0)), 0);
    ZTObjArr shared;
    ASSERT_EQ(cover->GetKavKeys(shared), 0);
    ASSERT_GT(shared.GetCount(), 1) << "the cover's file serves more than one project variant";
    ClientComponentMgr components(factory);
    for (int32_t i = 0; i < shared.GetCount(); ++i) {
        const int32_t variant = static_cast<const kavKeyObj *>(shared.GetAt(i))->kavkeyi;
        SCOPED_TRACE(variant);
        CompZOrder *order = components.FindComponentZOrder(3990, variant);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->GetOrder(), Row(3990, 0).GetData().komordi);
    }
}

// The mark "fit action still to be defaulted" goes with a layout save; a picture without
// template whose action is still 0 takes the configured default of image boxes.
TEST_F(SaveCompHostTest, APictureStillWaitingForItsFitActionTakesTheConfiguredDefault) {
    const int32_t configured = CentralConfig(factory).GetDefaultImageBoxScaling();
    ASSERT_NE(configured, 0) << "the default must differ from an action never given";
    struct Case {
        const char *name;
        int16_t type;
        int32_t fitAction, templateKey;
        int32_t saved;
    };
    const Case cases[] = {
        {"picture without action", 3, 0, 0, configured},
        {"picture with action", 3, 2, 0, 2},
        {"picture of a template", 3, 0, 7, 0},
        {"layout component", 2, 0, 0, 0},
    };
    int32_t key = 3980;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AddComponent(++key, kNorth, c.type);
        LComponent &component = Row(key, kNorth);
        komData row = component.GetData();
        row.komlf3i = c.fitAction;
        row.komkypkeyi = c.templateKey;
        ASSERT_EQ(component.SetData(row, 1), 0);
        component.SetFlagBit3(1);
        const IxUIDRef item = Place(komKeyObj(key, kNorth));
        ASSERT_FALSE(item.IsNull());
        ASSERT_EQ(Save(item, komKeyObj(key, kNorth)), 0);
        EXPECT_FALSE(component.GetFlagBit3());
        EXPECT_EQ(component.GetData().komlf3i, c.saved);
    }
}

// A user who may change only local texts keeps the local copy texts marked in a global copy-text
// box: they are saved on their own, the box is not.
TEST_F(SaveCompHostTest, OnlyLocalTextRightsSaveTheLocalCopyTextsOfAGlobalCopyTextBox) {
    AddComponent(kCopyText, kNorth, 1);
    AddComponent(kCopyBox, 0, 4);
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.text.local = 1;
    granted->rights = &rights;
    // The box as placed: a text frame with the component's slug, its text marked as the copy text.
    const UID frameUid = marks.host.driver.TextFrame(
        db, marks.host.driver.LayerOf(db), PMRect(origin.x + 50, origin.y + 100, origin.x + 350, origin.y + 200));
    const UID frameStory = marks.host.driver.StoryOf(db, frameUid);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Roses"));
    const IxUIDRef box = UIDRefToIxUIDRef(UIDRef(db, frameUid));
    const IxUIDRef boxStory = UIDRefToIxUIDRef(UIDRef(db, frameStory));
    KomSlug slug(kCopyBox, kElement, 0, 0, 4, 2);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(box, slug), 0);
    KomMark mark(kCopyText, kElement, kNorth, 2);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(boxStory, 0, 5, mark), 0);
    auto *file = dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)));
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->SetComponentMark(komKeyObj(kCopyBox, 0), 1), 0);

    const int32_t writes = doubles->blobs->writes;
    CmdSaveAllComps saveAll(app.get());
    saveAll.SetDocument(cover.get());
    saveAll.SetTarget(Target());
    ASSERT_EQ(saveAll.Do(), 0);
    EXPECT_EQ(doubles->blobs->writes, writes + 1) << "the copy text only";
    EXPECT_NE(Row(kCopyText, kNorth).GetData().komchki, 0);
    EXPECT_EQ(Row(kCopyBox, 0).GetData().komchki, 0) << "the box is not saved";
}

// Selecting a copy text the file holds selects its marked range with the text tool; host undo
// brings back the page item selected before.
TEST_F(SaveCompHostTest, SelectingACopyTextSelectsItsMarkedRangeAndUndoRestoresTheSelection) {
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> selecting{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    AddComponent(kCopyText, kNorth, 1);
    ASSERT_EQ(cover->SetComponentPlaced(komKeyObj(kCopyText, kNorth), kavKeyObj(kNorth), 1, 0, 0, -1), 0);
    const UID layer = marks.host.driver.LayerOf(db);
    const UID other = marks.host.driver.Frame(db, layer, PMRect(origin.x, origin.y, origin.x + 20, origin.y + 20));
    const UID frameUid =
        marks.host.driver.TextFrame(db, layer, PMRect(origin.x + 50, origin.y + 100, origin.x + 400, origin.y + 200));
    const UID frameStory = marks.host.driver.StoryOf(db, frameUid);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Tulips and roses in bloom"));
    const IxUIDRef textStory = UIDRefToIxUIDRef(UIDRef(db, frameStory));
    KomMark mark(kCopyText, kElement, kNorth, 2);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(textStory, 11, 5, mark), 0);
    // The frame selected with the host's selection tool.
    constexpr ClassID kToolBox = 0x1D010, kSelectionTool = 0x1D010;
    ASSERT_TRUE(hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kSelectionTool));
    const IxUIDRef earlier = UIDRefToIxUIDRef(UIDRef(db, other));
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList(earlier)), 0);

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(kCopyText, kNorth)), 0);
    auto *select = new CmdSelectComps(app.get());
    select->SetDocument(cover.get());
    ASSERT_EQ(select->SetComponents(keys), 0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), select, 1), 0);
    EXPECT_TRUE(IxLayoutUtils::IsToolActive(CmdSelectComps::kTextTool));
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    ASSERT_EQ(IxTextUtils::GetTextSelection(frame, story, start, end, length), 1);
    EXPECT_EQ(story, textStory);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(11, 16)) << "the marked roses";

    ASSERT_TRUE(marks.host.driver.Undo(db));
    IxUIDRefList selected;
    ASSERT_EQ(IxLayoutUtils::GetSelection(&selected, 0), 1);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(*selected.GetAt(0), earlier);
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList()), 0);
}

// The kind of a component read from page items: one text frame, picture box, group or anything
// else, by the tool, the element's kind, the configuration and the image slug.
TEST(ReadCompKindTest, TheSelectionDecidesTheKind) {
    struct Case {
        const char *name;
        ReadCompKindFacts facts;
        int16_t rowKind;
        int32_t kind, link1, link3, variant;
    };
    const auto Facts = [](auto change) {
        ReadCompKindFacts f;
        f.itemCount = 1;
        f.defaultScaling = 3;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"two items", Facts([](ReadCompKindFacts &f) {
             f.itemCount = 2;
             f.textFrame = 1;
         }),
         0, 2, 0, 0, 101},
        {"a group", Facts([](ReadCompKindFacts &f) {
             f.groupOrTable = 1;
             f.textFrame = 1;
         }),
         0, 2, 0, 0, 101},
        {"items below it", Facts([](ReadCompKindFacts &f) { f.hasChildren = 1; }), 0, 2, 0, 0, 101},
        {"a logo kept in automatic mode", Facts([](ReadCompKindFacts &f) {
             f.automatic = 1;
             f.textFrame = 1;
         }),
         5, 5, 0, 0, 101},
        {"an empty frame of a page element", Facts([](ReadCompKindFacts &f) {
             f.textFrame = 1;
             f.elementKind = 2;
         }),
         0, 4, 1, 0, 101},
        {"an empty frame, copy-text boxes everywhere", Facts([](ReadCompKindFacts &f) {
             f.textFrame = 1;
             f.copyTextBoxesEverywhere = 1;
         }),
         0, 4, 1, 0, 101},
        {"an empty frame read automatically", Facts([](ReadCompKindFacts &f) {
             f.textFrame = 1;
             f.automatic = 1;
             f.copyTextBoxesEverywhere = 1;
         }),
         0, 1, 1, 0, 101},
        {"text with the text tool: a copy text", Facts([](ReadCompKindFacts &f) {
             f.textFrame = 1;
             f.storyLength = 12;
             f.textToolActive = 1;
         }),
         0, 1, 0, 0, 101},
        {"text with the text tool in a page element", Facts([](ReadCompKindFacts &f) {
             f.textFrame = 1;
             f.storyLength = 12;
             f.textToolActive = 1;
             f.elementKind = 2;
         }),
         0, 1, 1, 0, 101},
        {"text without the text tool", Facts([](ReadCompKindFacts &f) {
             f.textFrame = 1;
             f.storyLength = 12;
         }),
         0, 1, 1, 0, 101},
        {"a database image: global asset", Facts([](ReadCompKindFacts &f) {
             f.graphicFrame = 1;
             f.graphicContent = 1;
             f.imageKey = 77;
         }),
         0, 3, 77, 3, 0},
        {"a database image read automatically keeps the variant", Facts([](ReadCompKindFacts &f) {
             f.graphicFrame = 1;
             f.graphicContent = 1;
             f.imageKey = 77;
             f.automatic = 1;
         }),
         0, 3, 77, 3, 101},
        {"a database image in the edition that keeps its variant", Facts([](ReadCompKindFacts &f) {
             f.graphicFrame = 1;
             f.graphicContent = 1;
             f.imageKey = 77;
             f.keepImageVariant = 1;
         }),
         0, 3, 77, 3, 101},
        {"a foreign image while they are checked", Facts([](ReadCompKindFacts &f) {
             f.graphicFrame = 1;
             f.graphicContent = 1;
             f.checkForeignImages = 1;
         }),
         0, 2, 0, 0, 101},
        {"a foreign image unchecked", Facts([](ReadCompKindFacts &f) {
             f.graphicFrame = 1;
             f.graphicContent = 1;
         }),
         0, 3, 0, 3, 101},
        {"an empty picture box", Facts([](ReadCompKindFacts &f) { f.graphicFrame = 1; }), 0, 3, 0, 0, 101},
        {"a line", Facts([](ReadCompKindFacts &) {}), 0, 2, 0, 0, 101},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        komData row;
        row.komtyps = c.rowKind;
        row.komkavkeyi = 101;
        CmdReadCompFromDoc::DecideKind(c.facts, row);
        EXPECT_EQ(row.komtyps, c.kind);
        EXPECT_EQ(row.komlf1i, c.link1);
        EXPECT_EQ(row.komlf3i, c.link3);
        EXPECT_EQ(row.komkavkeyi, c.variant);
    }
}

// A placed component and a drawn frame read back as one layout component of the element: the
// placed one lying inside is taken over, the items carry the new component's slug, its row the
// place and extent of both and its blob their layout. Undo gives the placement back to the
// taken-over one, Redo takes it again. Read once more in update mode the same component gets the
// new row and its other item is added; Undo and Redo swap the stored rows.
TEST_F(SaveCompHostTest, ReadingItemsBackMakesAComponentTakesOverThePlacedOneAndUpdatesWithSwapUndo) {
    SetVersion(North(), 2);
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 0};
    granted->rights = &rights;
    const komKeyObj north(kComponent, kNorth);
    const IxUIDRef placed = Place(north);
    ASSERT_FALSE(placed.IsNull());
    const DocVarFile *file = cover->GetVariantFile();
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->HasComponentMark(north));
    IxUIDRefList drawn;
    ASSERT_EQ(
        IxLayObjUtils::PutLayObj(Target(), layout, 0, 1, ZTRealPoint(origin.x + 100, origin.y + 200), nullptr, drawn),
        0);
    ASSERT_EQ(drawn.GetCount(), 1);
    const IxUIDRef hand = *drawn.GetAt(0);
    IxUIDRefList selection(placed);
    ASSERT_EQ(selection.Add(hand), 0);

    CmdReadCompFromDoc read(app.get());
    read.SetDocument(cover.get());
    komData row;
    row.komprokeyi = kElement;
    row.komkavkeyi = kNorth;
    read.SetRow(row);
    ASSERT_EQ(read.SetItems(selection), 0);
    read.SetTarget(Target());
    Changed();
    ASSERT_EQ(read.Do(), 0);
    EXPECT_EQ(Changed(), 1);
    ASSERT_EQ(read.GetCreatedKeys().GetCount(), 1);
    const komKeyObj made = *static_cast<const komKeyObj *>(read.GetCreatedKeys().GetAt(0));
    EXPECT_NE(made.komkeyi, kComponent);
    EXPECT_EQ(made.komkavkeyi, kNorth) << "a local component of the document's variant";
    const komData &stored = Row(made.komkeyi, made.komkavkeyi).GetData();
    EXPECT_EQ(stored.komtyps, 2);
    EXPECT_EQ(stored.komprokeyi, kElement);
    EXPECT_EQ(stored.kompoxi, 40 * 65536);
    EXPECT_EQ(stored.kompoyi, 60 * 65536);
    EXPECT_EQ(stored.komwidi, 90 * 65536);
    EXPECT_EQ(stored.komheii, 170 * 65536);
    EXPECT_EQ(doubles->blobs->loaded.count({made.komkeyi, 2, kNorth}), 1u) << "the layout is stored";
    EXPECT_NE(stored.komchki, 0);
    for (const IxUIDRef &item : {placed, hand}) {
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(item, slug), 1);
        EXPECT_EQ(slug.komkey, made.komkeyi);
        EXPECT_EQ(slug.kavkey, kNorth);
    }
    ASSERT_EQ(read.GetAbsorbedKeys().GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj *>(read.GetAbsorbedKeys().GetAt(0))->komkeyi, kComponent);
    EXPECT_TRUE(file->HasComponentMark(made));
    EXPECT_FALSE(file->HasComponentMark(north)) << "taken over";

    ASSERT_EQ(read.Undo(), 0);
    EXPECT_FALSE(file->HasComponentMark(made));
    EXPECT_TRUE(file->HasComponentMark(north));
    ASSERT_EQ(read.Redo(), 0);
    EXPECT_TRUE(file->HasComponentMark(made));
    EXPECT_FALSE(file->HasComponentMark(north));

    komData changed = stored;
    changed.komlf2i = 5;
    CmdReadCompFromDoc update(app.get());
    update.SetDocument(cover.get());
    update.SetRow(changed);
    update.SetUpdateMode(1);
    ASSERT_EQ(update.SetItems(IxUIDRefList(hand)), 0);
    update.SetTarget(Target());
    ASSERT_EQ(update.Do(), 0);
    EXPECT_EQ(update.IsUpdateMode(), 1);
    EXPECT_EQ(update.GetItemsUsed().GetCount(), 2) << "the component's other item joins";
    ASSERT_EQ(update.GetCreatedKeys().GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj *>(update.GetCreatedKeys().GetAt(0))->komkeyi, made.komkeyi);
    EXPECT_EQ(Row(made.komkeyi, kNorth).GetData().komlf2i, 5);
    ASSERT_EQ(update.Undo(), 0);
    EXPECT_EQ(Row(made.komkeyi, kNorth).GetData().komlf2i, 0);
    ASSERT_EQ(update.Redo(), 0);
    EXPECT_EQ(Row(made.komkeyi, kNorth).GetData().komlf2i, 5);
}

// A document that hides the boxes of local components hides those of a component newly read
// back as local; one that shows every kind leaves them shown.
TEST_F(SaveCompHostTest, AComponentReadBackFollowsTheDocumentsShownKindsOfBoxes) {
    // The nested commands run at once; a hidden box leaves the selection.
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RunAtOnce};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 0};
    granted->rights = &rights;
    for (const int32_t options : {0x37, 0x36}) {
        SCOPED_TRACE(options);
        cover->SetOutputOptions(options);
        IxUIDRefList drawn;
        ASSERT_EQ(IxLayObjUtils::PutLayObj(Target(), layout, 0, 1, ZTRealPoint(origin.x + 100, origin.y + 200), nullptr,
                                           drawn),
                  0);
        ASSERT_EQ(drawn.GetCount(), 1);
        const IxUIDRef item = *drawn.GetAt(0);
        ASSERT_EQ(IxLayObjUtils::HasNoItemData(item), 1) << "a drawn frame is shown";
        CmdReadCompFromDoc read(app.get());
        read.SetDocument(cover.get());
        komData row;
        row.komprokeyi = kElement;
        row.komkavkeyi = kNorth;
        read.SetRow(row);
        ASSERT_EQ(read.SetItems(IxUIDRefList(item)), 0);
        read.SetTarget(Target());
        ASSERT_EQ(read.Do(), 0) << log.All();
        ASSERT_EQ(read.GetCreatedKeys().GetCount(), 1);
        EXPECT_EQ(static_cast<const komKeyObj *>(read.GetCreatedKeys().GetAt(0))->komkavkeyi, kNorth);
        EXPECT_EQ(IxLayObjUtils::HasNoItemData(item), options == 0x37 ? 1 : 0);
    }
}

int g_questions = 0;
int32_t AnswerNo(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    ++g_questions;
    return IxAlertNo;
}

// A pasted copy of a placed component's frame still carries the source's slug: with the
// components UI there, it becomes a new component of the same element and kind under the next
// free name, the copy carries the new slug and the source keeps its own placement. Without the
// components UI nothing is made.
TEST_F(SaveCompHostTest, APastedCopyOfAComponentsFrameBecomesANewComponent) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 0};
    granted->rights = &rights;
    const komKeyObj north(kComponent, kNorth);
    const IxUIDRef source = Place(north);
    const IxUIDRef copy = Place(north);
    ASSERT_FALSE(source.IsNull());
    ASSERT_FALSE(copy.IsNull());
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(copy, slug), 1);
    ASSERT_EQ(slug.komkey, kComponent);
    const std::string sourceName = testsupport::Narrow(North().GetData().kombezc);

    auto run = [&](ZTObjArr &created) {
        CmdCreateCompFromBoxCopy command(app.get());
        command.SetDocument(cover.get());
        command.SetSlug(slug);
        EXPECT_EQ(command.SetItems(IxUIDRefList(copy)), 0);
        command.SetCreatedOut(&created);
        command.SetTarget(Target());
        return command.Do();
    };
    ZTObjArr none;
    ASSERT_EQ(run(none), 0);
    EXPECT_EQ(none.GetCount(), 0) << "without the components UI";

    ModCompUI ui(factory); // registers with the session's modules
    // The cover has two variants: the question for the others is answered No.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerNo};
    g_questions = 0;
    // The cover's variant file lists the source's element.
    doubles->elements->documentElements[kFile] = {{kElement, kNorth}};
    ZTObjArr created;
    Changed();
    ASSERT_EQ(run(created), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1);
    const komKeyObj made = *static_cast<const komKeyObj *>(created.GetAt(0));
    EXPECT_NE(made.komkeyi, kComponent);
    EXPECT_EQ(made.komkavkeyi, kNorth) << "a local source gives a local copy";
    const komData &row = Row(made.komkeyi, made.komkavkeyi).GetData();
    EXPECT_EQ(testsupport::Narrow(row.kombezc), sourceName + "_1");
    EXPECT_EQ(row.komprokeyi, kElement);
    EXPECT_EQ(row.komkypkeyi, slug.kypkey);
    KomSlug after;
    ASSERT_EQ(IxSlugUtils::GetSlug(copy, after), 1);
    EXPECT_EQ(after.komkey, made.komkeyi);
    ASSERT_EQ(IxSlugUtils::GetSlug(source, after), 1);
    EXPECT_EQ(after.komkey, kComponent) << "the source keeps its frame";
    EXPECT_TRUE(cover->GetVariantFile()->HasComponentMark(north));
    EXPECT_GE(Changed(), 1);
    EXPECT_EQ(g_questions, 1) << "only the question for the other variants";
}

// A pasted copy of the roses' text frame whose article placeholder names a rose article: in a
// document that does not list the roses the copy becomes a component of the current element,
// the lilies, and the placeholder names the lily article paired with it on the match field, in
// the frame and in the stored layout. Copied for the roses themselves, the placeholder stays.
TEST_F(SaveCompHostTest, ACopyForAnotherElementHasItsArticlePlaceholdersFollowThatElement) {
    // The lilies are the cover's other element in the north variant.
    constexpr int32_t kLilies = 2002, kRoseArticle = 7001, kLilyArticle = 7002;
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, new LayoutBlobMgr(model)), 0);
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 0};
    granted->rights = &rights;
    ModCompUI ui(factory); // registers with the session's modules
    ModContext context;
    ZTObjArr current;
    ASSERT_EQ(current.Add(proKeyObj(kLilies, kNorth)), 0);
    context.SetProducts(current);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerNo};
    doubles->elements->matchedArticles[{kElement, kLilies}] = {{kRoseArticle, kLilyArticle}};

    const UID layer = marks.host.driver.LayerOf(db);
    const auto copyOf = [&](double top) {
        const UID frame = marks.host.driver.TextFrame(
            db, layer, PMRect(origin.x + 10, origin.y + top, origin.x + 200, origin.y + top + 40));
        const UID text = marks.host.driver.StoryOf(db, frame);
        EXPECT_TRUE(marks.host.driver.SetStoryText(db, text, u"Rose price"));
        PlhMark mark('3', 'N');
        mark.artkeyi = kRoseArticle;
        EXPECT_EQ(IxMarkTextUtils::CreateMark(UIDRefToIxUIDRef(UIDRef(db, text)), 0, 4, mark), 0);
        KomSlug slug(kComponent, kElement, kNorth, 0, 2, North().GetData().komvnrs);
        EXPECT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(db, frame)), slug), 0);
        return std::make_tuple(UIDRefToIxUIDRef(UIDRef(db, frame)), UIDRefToIxUIDRef(UIDRef(db, text)), text);
    };
    const auto articleIn = [](const IxUIDRef &text) {
        PlhMark mark;
        int32_t start = 0, end = 0;
        return IxMarkTextUtils::GetMarkAt(text, 1, start, end, mark) == 1 ? mark.artkeyi : 0;
    };
    const auto run = [&](const IxUIDRef &copy, ZTObjArr &created) {
        KomSlug slug;
        EXPECT_EQ(IxSlugUtils::GetSlug(copy, slug), 1);
        CmdCreateCompFromBoxCopy command(app.get());
        command.SetDocument(cover.get());
        command.SetSlug(slug);
        EXPECT_EQ(command.SetItems(IxUIDRefList(copy)), 0);
        command.SetCreatedOut(&created);
        command.SetTarget(Target());
        return command.Do();
    };

    // The cover's variant file does not list the roses.
    doubles->elements->documentElements[kFile] = {};
    const auto [moved, movedText, movedUid] = copyOf(100);
    const std::u16string shown = markhost::MarkHost::Text(db, movedUid);
    ZTObjArr created;
    ASSERT_EQ(run(moved, created), 0);
    ASSERT_EQ(created.GetCount(), 1);
    const komKeyObj made = *static_cast<const komKeyObj *>(created.GetAt(0));
    EXPECT_EQ(Row(made.komkeyi, made.komkavkeyi).GetData().komprokeyi, kLilies);
    ASSERT_EQ(doubles->elements->matchAsked.size(), 1u);
    EXPECT_EQ(doubles->elements->matchAsked[0], (std::vector<int32_t>{kElement, kNorth, kLilies, kNorth}));
    EXPECT_EQ(testsupport::Narrow(doubles->elements->matchColumns[0]), "artanrc") << "the match field by default";
    EXPECT_EQ(articleIn(movedText), kLilyArticle) << "the frame names the lily article";
    EXPECT_EQ(markhost::MarkHost::Text(db, movedUid), shown) << "the text stays";
    IxLayObj stored(1);
    ASSERT_EQ(ComponentLayoutStore::ReadStored(Row(made.komkeyi, made.komkavkeyi), stored), 0);
    ASSERT_EQ(stored.GetStoryCount(), 1);
    IxStory story(IxHostKind::Host);
    ASSERT_EQ(stored.GetStory(0, story), 0);
    PlhMark kept;
    int32_t start = 0, length = 0;
    ASSERT_EQ(story.FindNextMark(0, start, length, kept), 1);
    EXPECT_EQ(kept.artkeyi, kLilyArticle) << "so does the stored layout";

    // Copied for the roses, which the variant file lists: no pairing, the rose article stays.
    doubles->elements->documentElements[kFile] = {{kElement, kNorth}};
    const auto [own, ownText, ownUid] = copyOf(200);
    ZTObjArr again;
    ASSERT_EQ(run(own, again), 0);
    ASSERT_EQ(again.GetCount(), 1);
    EXPECT_EQ(Row(static_cast<const komKeyObj *>(again.GetAt(0))->komkeyi, kNorth).GetData().komprokeyi, kElement);
    EXPECT_EQ(doubles->elements->matchAsked.size(), 1u) << "not asked again";
    EXPECT_EQ(articleIn(ownText), kRoseArticle);
    EXPECT_EQ(markhost::MarkHost::Text(db, ownUid), shown);
}

std::vector<int32_t> g_answers;
std::vector<std::string> g_asked;
int32_t AnswerInTurn(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t defaultButton) {
    g_asked.push_back(testsupport::Narrow(text));
    if (g_answers.empty())
        return defaultButton;
    const int32_t answer = g_answers.front();
    g_answers.erase(g_answers.begin());
    return answer;
}

// The master variant of every element is the base variant.
class BaseIsMaster : public domaindoubles::Double<ICompInheritanceMgr> {
public:
    using Double::Double;
    int32_t FindMasterElement(const proKeyObj &element, proKeyObj &master) override {
        master = proKeyObj(element.prokeyi, 100);
        return 0;
    }
};

// The edition in which duplicates may inherit from the master variant.
class InheritingEditionBoxCopyHostTest : public SaveCompHostTest {
protected:
    void BeforeLogin() override {
        Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    }
};

// The source's north row inherits from the base variant (bit value 4 of komflgi): the user is
// asked whether the duplicate inherits too, and its row takes the answer. Without the right to
// lay out every project variant the user is told the duplicate stays in this variant, and is not
// asked about the others; with it, the question comes.
TEST_F(InheritingEditionBoxCopyHostTest, ADuplicateOfAnInheritingComponentInheritsWhenTheUserSaysSo) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICompInheritanceMgr::kInterfaceId, new BaseIsMaster(model)), 0);
    CompSaveRights rights;
    rights.layout = {1, 0};
    granted->rights = &rights;
    ASSERT_EQ(CentralConfig(factory).IsCustomer(4), 1);
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    ModCompUI ui(factory); // registers with the session's modules
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerInTurn};
    doubles->elements->documentElements[kFile] = {{kElement, kNorth}};
    North().SetFlagBit2Clear(0);
    const IxUIDRef copy = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(copy.IsNull());
    const std::string inherit = testsupport::Narrow(GetTextById(CmdCreateCompFromBoxCopy::kTextInheritFromMaster));
    const std::string refused = testsupport::Narrow(GetTextById(CmdCreateCompFromBoxCopy::kTextNotAllVariants));
    const std::string others = testsupport::Narrow(GetTextById(CmdCreateCompFromBoxCopy::kTextOtherVariants));
    ASSERT_NE(inherit.find("inherit changes from the master variant?"), std::string::npos) << inherit;
    ASSERT_NE(refused.find("not allowed to layout all project variants"), std::string::npos) << refused;

    const auto run = [&](int32_t &flags) {
        KomSlug slug;
        EXPECT_EQ(IxSlugUtils::GetSlug(copy, slug), 1);
        CmdCreateCompFromBoxCopy command(app.get());
        command.SetDocument(cover.get());
        command.SetSlug(slug);
        EXPECT_EQ(command.SetItems(IxUIDRefList(copy)), 0);
        ZTObjArr created;
        command.SetCreatedOut(&created);
        command.SetTarget(Target());
        EXPECT_EQ(command.Do(), 0);
        EXPECT_EQ(created.GetCount(), 1);
        const auto *made = created.GetCount() > 0 ? static_cast<const komKeyObj *>(created.GetAt(0)) : nullptr;
        flags = made ? Row(made->komkeyi, made->komkavkeyi).GetData().komflgi : -1;
    };
    struct Case {
        const char *name;
        int32_t answer, mayLayoutAll;
        std::vector<std::string> asked;
        int32_t inherits;
    };
    const Case cases[] = {
        {"Yes, not every variant", IxAlertYes, 0, {inherit, refused}, 4},
        {"No, every variant", IxAlertNo, 1, {inherit, others}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        granted->allVariants = c.mayLayoutAll;
        g_asked.clear();
        g_answers = {c.answer, IxAlertNo};
        int32_t flags = -1;
        run(flags);
        EXPECT_EQ(g_asked, c.asked);
        EXPECT_EQ(flags & 4, c.inherits);
    }

    // A source that inherits nowhere asks nothing about it.
    North().SetFlagBit2Clear(1);
    g_asked.clear();
    g_answers = {IxAlertNo};
    int32_t flags = -1;
    run(flags);
    EXPECT_EQ(g_asked, std::vector<std::string>{others});
    EXPECT_EQ(flags & 4, 0);
}

// The host's box copy of a placed component's frame in a database document: the components' layout
// receiver asks whether to duplicate the component. No leaves the copy with the source's slug;
// Yes makes it a new component of its own. Copies of items without a component ask nothing.
TEST_F(SaveCompHostTest, TheBoxCopyNotificationAsksAndMakesTheCopyANewComponent) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 0};
    granted->rights = &rights;
    DokSlug own(1001, 60, kFile, kNorth, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Target(), own), 0);
    Register(new Document(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth)));
    doubles->elements->documentElements[kFile] = {{kElement, kNorth}};
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    ModCompUI ui(factory); // registers with the session's modules
    ui.SetApp(app.get());
    ModCompLayoutEventReceiverUI receiver(ui);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerInTurn};
    const komKeyObj north(kComponent, kNorth);
    const IxUIDRef source = Place(north);
    const IxUIDRef copy = Place(north);
    ASSERT_FALSE(source.IsNull());
    ASSERT_FALSE(copy.IsNull());
    const std::string sourceName = testsupport::Narrow(North().GetData().kombezc);
    const std::string duplicateToo = testsupport::Narrow(GetTextById(ModCompLayoutEventReceiverUI::kTextDuplicateToo));
    ASSERT_EQ(duplicateToo, "Do you want to duplicate the component as well?");

    g_asked.clear();
    g_answers = {IxAlertNo};
    receiver.OnBoxCopy(IxUIDRefList(source), Target(), IxUIDRefList(copy), 0);
    EXPECT_EQ(g_asked, std::vector<std::string>{duplicateToo});
    KomSlug after;
    ASSERT_EQ(IxSlugUtils::GetSlug(copy, after), 1);
    EXPECT_EQ(after.komkey, kComponent) << "No keeps a plain copy";

    // Yes, then No for the cover's other variant.
    g_asked.clear();
    g_answers = {IxAlertYes, IxAlertNo};
    receiver.OnBoxCopy(IxUIDRefList(source), Target(), IxUIDRefList(copy), 0);
    ASSERT_FALSE(g_asked.empty());
    EXPECT_EQ(g_asked[0], duplicateToo);
    ASSERT_EQ(IxSlugUtils::GetSlug(copy, after), 1);
    EXPECT_NE(after.komkey, kComponent);
    const LComponent *made = doubles->components->FindComponent(komKeyObj(after.komkey, after.kavkey), 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(testsupport::Narrow(made->GetData().kombezc), sourceName + "_1");
    ASSERT_EQ(IxSlugUtils::GetSlug(source, after), 1);
    EXPECT_EQ(after.komkey, kComponent) << "the source keeps its frame";

    g_asked.clear();
    IxUIDRefList drawn;
    ASSERT_EQ(
        IxLayObjUtils::PutLayObj(Target(), layout, 0, 1, ZTRealPoint(origin.x + 100, origin.y + 200), nullptr, drawn),
        0);
    ASSERT_EQ(drawn.GetCount(), 1);
    receiver.OnBoxCopy(drawn, Target(), drawn, 0);
    EXPECT_TRUE(g_asked.empty()) << "an item without a component is copied without a question";
}

// The central configuration of the Dunka edition.
class DunkaEdition : public domaindoubles::Double<ICentralConfig> {
public:
    explicit DunkaEdition(ZTUnknown *context) : Double(context) {}
    int16_t GetCustomer() override { return ModCompLayoutEventReceiverUI::kDuplicateUnaskedEdition; }
    int32_t IsCustomer(int16_t number) override { return number == GetCustomer() ? 1 : 0; }
};

// One copy of two components' frames asks once: No leaves both as plain copies, which keep the
// images of their sources; the Dunka edition duplicates both without a question; copies of a
// group's members stay plain copies without a question.
TEST_F(SaveCompHostTest, TheBoxCopyAsksOnceForTheWholeCopy) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 0};
    granted->rights = &rights;
    DokSlug own(1001, 60, kFile, kNorth, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Target(), own), 0);
    Register(new Document(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth)));
    doubles->elements->documentElements[kFile] = {{kElement, kNorth}};
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    ModCompUI ui(factory); // registers with the session's modules
    ui.SetApp(app.get());
    ModCompLayoutEventReceiverUI receiver(ui);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerInTurn};
    constexpr int32_t kOther = kComponent + 90;
    AddComponent(kOther, kNorth, 2);
    const komKeyObj north(kComponent, kNorth), other(kOther, kNorth);
    IxUIDRefList sources, copies;
    for (const komKeyObj &key : {north, other}) {
        ASSERT_EQ(sources.Add(Place(key)), 0);
        ASSERT_EQ(copies.Add(Place(key)), 0);
    }
    IxBldSlug image(77);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(*sources.GetAt(0), image), 0);
    // A text frame of the component whose copy brought a component mark along.
    const UID layer = marks.host.driver.LayerOf(db);
    const auto markedFrame = [&](double x, IxUIDRef &text) {
        const UID frameUid = marks.host.driver.TextFrame(
            db, layer, PMRect(origin.x + x, origin.y + 300, origin.x + x + 100, origin.y + 340));
        const UID storyUid = marks.host.driver.StoryOf(db, frameUid);
        EXPECT_TRUE(marks.host.driver.SetStoryText(db, storyUid, u"Marked words"));
        text = UIDRefToIxUIDRef(UIDRef(db, storyUid));
        const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
        KomSlug slug(kComponent, kElement, kNorth, 0, 2, 1);
        EXPECT_EQ(IxSlugUtils::SetSlugOnItems(frame, slug), 0);
        KomMark mark(kCopyText, kElement, kNorth, 1);
        EXPECT_EQ(IxMarkTextUtils::CreateMark(text, 0, 6, mark), 0);
        return frame;
    };
    const auto markCount = [](const IxUIDRef &text) {
        int32_t count = 0, position = 0, start = 0, end = 0;
        KomMark mark;
        while (IxMarkTextUtils::GetNextMark(text, position, start, end, mark) == 1) {
            count += mark.komkey != 0;
            position = end > position ? end : position + 1;
        }
        return count;
    };
    IxUIDRef sourceText, copyText;
    ASSERT_EQ(sources.Add(markedFrame(0, sourceText)), 0);
    ASSERT_EQ(copies.Add(markedFrame(150, copyText)), 0);
    ASSERT_EQ(markCount(copyText), 1);
    const std::string duplicateToo = testsupport::Narrow(GetTextById(ModCompLayoutEventReceiverUI::kTextDuplicateToo));
    const auto keyOf = [](const IxUIDRef &item) {
        KomSlug slug;
        return IxSlugUtils::GetSlug(item, slug) == 1 ? slug.komkey : 0;
    };

    g_asked.clear();
    g_answers = {IxAlertNo, IxAlertNo};
    receiver.OnBoxCopy(sources, Target(), copies, 0);
    EXPECT_EQ(g_asked, std::vector<std::string>{duplicateToo}) << "one question for the copy";
    EXPECT_EQ(keyOf(*copies.GetAt(0)), kComponent);
    EXPECT_EQ(keyOf(*copies.GetAt(1)), kOther);
    IxBldSlug copied;
    ASSERT_EQ(IxSlugUtils::GetSlug(*copies.GetAt(0), copied), 1);
    EXPECT_EQ(copied.GetImageKey(), 77) << "the source's image";
    EXPECT_EQ(markCount(copyText), 0) << "a plain copy's text carries no component marks";
    EXPECT_EQ(markCount(sourceText), 1);

    // The Dunka edition: both duplicated without the question.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICentralConfig::kInterfaceId, new DunkaEdition(model)), 0);
    g_asked.clear();
    g_answers = {IxAlertNo, IxAlertNo, IxAlertNo, IxAlertNo};
    receiver.OnBoxCopy(sources, Target(), copies, 0);
    EXPECT_TRUE(std::find(g_asked.begin(), g_asked.end(), duplicateToo) == g_asked.end());
    EXPECT_NE(keyOf(*copies.GetAt(0)), kComponent);
    EXPECT_NE(keyOf(*copies.GetAt(1)), kOther);

    // The members of a copied group.
    const IxUIDRef member = Place(north), partner = Place(north);
    const IxUIDRef memberCopy = Place(north), partnerCopy = Place(north);
    ASSERT_NE(marks.host.driver.Group(db, {IxUIDRefToUIDRef(member).GetUID(), IxUIDRefToUIDRef(partner).GetUID()}),
              kInvalidUID);
    g_asked.clear();
    IxUIDRefList groupSources, groupCopies;
    ASSERT_EQ(groupSources.Add(member), 0);
    ASSERT_EQ(groupCopies.Add(memberCopy), 0);
    receiver.OnBoxCopy(groupSources, Target(), groupCopies, 0);
    EXPECT_TRUE(g_asked.empty()) << "a grouped member is copied plainly";
    EXPECT_EQ(keyOf(memberCopy), kComponent);
    (void)partnerCopy;
}

// Items pasted into an asset component's frame make the component a layout object, also when
// the component dialog is not confirmed: the row then goes in as prepared.
TEST_F(SaveCompHostTest, PastingIntoAnAssetsFrameMakesItALayoutObjectEvenWithoutTheDialogsOk) {
    DokSlug own(1001, 60, kFile, kNorth, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Target(), own), 0);
    Register(new Document(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth)));
    ModCompUI ui(factory); // registers with the session's modules
    ui.SetApp(app.get());
    ModCompLayoutEventReceiverUI receiver(ui);
    constexpr int32_t kAsset = kComponent + 95;
    AddComponent(kAsset, kNorth, 3);
    const IxUIDRef frame = Place(komKeyObj(kAsset, kNorth));
    ASSERT_FALSE(frame.IsNull());
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(frame, slug), 1);
    ASSERT_EQ(slug.komtype, 3);
    IxUIDRefList pasted;
    ASSERT_EQ(
        IxLayObjUtils::PutLayObj(Target(), layout, 0, 1, ZTRealPoint(origin.x + 100, origin.y + 200), nullptr, pasted),
        0);
    ASSERT_EQ(pasted.GetCount(), 1);
    // No dialog comes up here: the dialog ends unconfirmed.
    receiver.OnBoxCopyIntoContainer(Target(), frame, pasted, IxUIDRefList());
    const LComponent *asset = doubles->components->FindComponent(komKeyObj(kAsset, kNorth), 0);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->GetData().komtyps, 2) << "a layout object now";
}

// The pictures module as reading an image back asks it: the image's name.
class NamingPict : public IxModule, public testsupport::PictModuleDouble {
public:
    NamingPict() : IxModule(1009) {}
    int32_t GetImageName(int32_t key, ZTWString &name) override {
        asked.push_back(key);
        name = ZTWString(u"Rose bed");
        return 0;
    }
    std::vector<int32_t> asked;
};

// A picture box showing database image 5 read back from the document becomes a global asset
// component of the image: named after the image when the row has no name, the image linked to
// the element and the palettes told of the link (1048, with the element's key). A named row
// keeps its name.
TEST_F(SaveCompHostTest, APictureBoxReadBackBecomesAnAssetComponentOfItsImageLinkedToTheElement) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 1};
    granted->rights = &rights;
    NamingPict pictures;
    testsupport::TempFolder folder("vesk-read-picture");
    ASSERT_TRUE(folder.Ok());
    const std::string file = folder.Local("rose.eps");
    std::ofstream(file) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n";
    const UID layer = marks.host.driver.LayerOf(db);
    const auto pictureBox = [&](double left) {
        const UID frame = marks.host.driver.Frame(
            db, layer, PMRect(origin.x + left, origin.y + 50, origin.x + left + 40, origin.y + 90));
        std::string why;
        EXPECT_NE(hostsim::HostImages::MakeContent(db, file, frame, why), kInvalidUID) << why;
        const IxUIDRef box = UIDRefToIxUIDRef(UIDRef(db, frame));
        IxBldSlug image(5);
        EXPECT_EQ(IxSlugUtils::SetSlugOnItems(box, image), 0);
        return box;
    };
    struct Case {
        const char16_t *name;
        std::string stored;
        size_t asked;
    };
    const Case cases[] = {{u"", "Rose bed", 1}, {u"Bed picture", "Bed picture", 0}};
    double left = 50;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        pictures.asked.clear();
        doubles->elements->appended.clear();
        const IxUIDRef box = pictureBox(left);
        left += 100;
        ASSERT_EQ(IxLayObjUtils::HasGraphicContent(box), 1);
        komData row;
        row.komprokeyi = kElement;
        row.komkavkeyi = kNorth;
        row.kombezc = ZTWString(c.name);
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        messages->RemoveQueued(1048);
        CmdReadCompFromDoc read(app.get());
        read.SetDocument(cover.get());
        read.SetRow(row);
        read.SetShowDialog(0);
        ASSERT_EQ(read.SetItems(IxUIDRefList(box)), 0);
        read.SetTarget(Target());
        ASSERT_EQ(read.Do(), 0);
        ASSERT_EQ(read.GetCreatedKeys().GetCount(), 1);
        const komKeyObj made = *static_cast<const komKeyObj *>(read.GetCreatedKeys().GetAt(0));
        EXPECT_EQ(made.komkavkeyi, 0) << "a database image gives a global component";
        const komData &stored = Row(made.komkeyi, made.komkavkeyi).GetData();
        EXPECT_EQ(stored.komtyps, 3);
        EXPECT_EQ(stored.komlf1i, 5);
        EXPECT_EQ(testsupport::Narrow(stored.kombezc), c.stored);
        EXPECT_EQ(pictures.asked.size(), c.asked);
        using Link = std::tuple<int32_t, int32_t, int16_t>;
        EXPECT_EQ(doubles->elements->appended, std::vector<Link>{Link(5, kElement, int16_t(1))});
        std::vector<std::vector<uint8_t>> linked;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            if (m.id == 1048)
                linked.push_back(m.payload);
        EXPECT_EQ(linked, std::vector<std::vector<uint8_t>>{
                              testsupport::PayloadBytes().Int(1048).Int(kElement).Int(kNorth).Bytes()});
    }
}

// Without the layout right nothing is stored and the items stay as they were; without element
// the command ends with nothing done.
TEST_F(SaveCompHostTest, ReadingItemsBackWithoutRightOrElementStoresNothing) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    granted->rights = &rights;
    IxUIDRefList drawn;
    ASSERT_EQ(
        IxLayObjUtils::PutLayObj(Target(), layout, 0, 1, ZTRealPoint(origin.x + 100, origin.y + 200), nullptr, drawn),
        0);
    ASSERT_EQ(drawn.GetCount(), 1);
    for (const int32_t element : {kElement, 987654}) {
        SCOPED_TRACE(element);
        CmdReadCompFromDoc read(app.get());
        read.SetDocument(cover.get());
        komData row;
        row.komprokeyi = element;
        row.komkavkeyi = kNorth;
        read.SetRow(row);
        ASSERT_EQ(read.SetItems(drawn), 0);
        read.SetTarget(Target());
        ASSERT_EQ(read.Do(), 0);
        EXPECT_EQ(read.GetCreatedKeys().GetCount(), 0);
        KomSlug slug;
        EXPECT_NE(IxSlugUtils::GetSlug(*drawn.GetAt(0), slug), 1);
    }
}

// In a document whose variant matches its template, every hand-made text frame or group becomes
// one automatic component of the document's element, each under a name of its own; placed
// components and picture items stay as they are, and a second run finds nothing new.
TEST_F(MatchingSaveCompHostTest, HandMadeItemsBecomeAutomaticComponentsOnceEach) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 1};
    granted->rights = &rights;
    doubles->elements->documentElements[kFile] = {{kElement, kNorth}, {2003, kNorth}};
    const RegisteredComponents registered(components, "0");
    ASSERT_TRUE(registered.IsRegistered());
    proKeyObj element;
    ASSERT_EQ(cover->GetFirstElementKey(element), 0);
    ASSERT_EQ(element.prokeyi, kElement) << "a page document's first element";
    komData taken = North().GetData();
    taken.kombezc = ZTWString(u"AutoText");
    ASSERT_EQ(North().SetData(taken, 1), 0);
    const IxUIDRef placed = Place(komKeyObj(kComponent, kNorth));
    ASSERT_FALSE(placed.IsNull());
    const UID layer = marks.host.driver.LayerOf(db);
    const auto at = [&](double x, double y) {
        return PMRect(origin.x + x, origin.y + y, origin.x + x + 50, origin.y + y + 40);
    };
    const IxUIDRef text = UIDRefToIxUIDRef(UIDRef(db, marks.host.driver.TextFrame(db, layer, at(100, 100))));
    const IxUIDRef lonePicture = UIDRefToIxUIDRef(UIDRef(db, marks.host.driver.Frame(db, layer, at(300, 300))));
    ASSERT_EQ(IxLayObjUtils::IsGraphicFrame(lonePicture), 1);
    // A group holding a picture counts as picture items; one of texts only is read whole.
    const UID caption = marks.host.driver.TextFrame(db, layer, at(200, 100));
    const IxUIDRef withPicture = UIDRefToIxUIDRef(
        UIDRef(db, marks.host.driver.Group(db, {caption, marks.host.driver.Frame(db, layer, at(200, 150))})));
    const IxUIDRef texts = UIDRefToIxUIDRef(
        UIDRef(db, marks.host.driver.Group(db, {marks.host.driver.TextFrame(db, layer, at(400, 100)),
                                                marks.host.driver.TextFrame(db, layer, at(400, 150))})));

    CmdReadAutoComps read(app.get());
    read.SetDocument(cover.get());
    read.SetTarget(Target());
    ASSERT_EQ(read.Do(), 0);
    const auto componentOf = [](const IxUIDRef &item) {
        KomSlug slug;
        return IxSlugUtils::GetSlug(item, slug) == 1 ? slug.komkey : 0;
    };
    EXPECT_EQ(componentOf(placed), kComponent) << "a placed component keeps its items";
    EXPECT_EQ(componentOf(lonePicture), 0) << "a lone picture frame is no automatic component";
    EXPECT_EQ(componentOf(withPicture), 0);
    EXPECT_EQ(componentOf(UIDRefToIxUIDRef(UIDRef(db, caption))), 0) << "a group with a picture is picture items";
    const int32_t textKey = componentOf(text);
    ASSERT_NE(textKey, 0);
    IxUIDRefList members;
    IxLayObjUtils::ExpandItem(texts, members, 1);
    ASSERT_EQ(members.GetCount(), 2);
    const int32_t groupKey = componentOf(*members.GetAt(0));
    ASSERT_NE(groupKey, 0);
    EXPECT_EQ(componentOf(*members.GetAt(1)), groupKey) << "the group is one component";
    bool textListed = false, groupListed = false;
    std::set<std::string> names;
    for (int32_t i = 0; i < read.GetCreatedKeys().GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(read.GetCreatedKeys().GetAt(i));
        ASSERT_NE(key, nullptr);
        SCOPED_TRACE(key->komkeyi);
        textListed = textListed || key->komkeyi == textKey;
        LComponent *made = doubles->components->FindComponent(*key, 1);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetData().komprokeyi, kElement);
        EXPECT_EQ(made->GetData().komspes & 2, 2) << "marked as read automatically";
        const std::string name = testsupport::Narrow(made->GetData().kombezc);
        if (key->komkeyi == groupKey) {
            groupListed = true;
            EXPECT_EQ(made->GetData().komtyps, 2);
            EXPECT_EQ(name, "AutoLayoutObject");
        } else {
            EXPECT_EQ(name.rfind("AutoText_", 0), 0u) << name << ": \"AutoText\" is taken";
        }
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    EXPECT_TRUE(textListed);
    EXPECT_TRUE(groupListed);

    CmdReadAutoComps again(app.get());
    again.SetDocument(cover.get());
    again.SetTarget(Target());
    ASSERT_EQ(again.Do(), 0);
    EXPECT_EQ(again.GetCreatedKeys().GetCount(), 0);
    EXPECT_EQ(componentOf(text), textKey);
}

// The pictures UI module whose import of images foreign to the asset database fails, as the
// automatic components meet it.
class FailingImportPictUI : public IxModule, public testsupport::PictUIModuleDouble {
public:
    FailingImportPictUI() : IxModule(1010) {}
    int32_t ImportNonDatabaseImages(const IxUIDRefList &items) override {
        imported += items.GetCount();
        return 0x80004;
    }
    int32_t imported = 0;
};

int32_t g_errorAlerts = 0;
int32_t CountAlert(const ZTWString &, const ZTWString &, int16_t, int16_t, int16_t) {
    ++g_errorAlerts;
    return IxAlertOk;
}

// A hand-made frame that shows a database image by key is left to the image; a failed import of
// foreign images is shown and the automatic component is read all the same.
TEST_F(MatchingSaveCompHostTest, AutomaticComponentsLeaveImageKeyFramesAndGoOnAfterAFailedImport) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 1};
    granted->rights = &rights;
    doubles->elements->documentElements[kFile] = {{kElement, kNorth}};
    const RegisteredComponents registered(components, "0");
    ASSERT_TRUE(registered.IsRegistered());
    FailingImportPictUI picturesUI;
    g_errorAlerts = 0;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &CountAlert};
    const UID layer = marks.host.driver.LayerOf(db);
    const auto at = [&](double x, double y) {
        return PMRect(origin.x + x, origin.y + y, origin.x + x + 50, origin.y + y + 40);
    };
    const IxUIDRef keyed = UIDRefToIxUIDRef(UIDRef(db, marks.host.driver.TextFrame(db, layer, at(100, 100))));
    ImageKeySlug image(64);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(keyed, image), 0);
    const IxUIDRef text = UIDRefToIxUIDRef(UIDRef(db, marks.host.driver.TextFrame(db, layer, at(300, 100))));

    CmdReadAutoComps read(app.get());
    read.SetDocument(cover.get());
    read.SetTarget(Target());
    ASSERT_EQ(read.Do(), 0);
    KomSlug slug;
    EXPECT_NE(IxSlugUtils::GetSlug(keyed, slug), 1) << "the image's frame is no automatic component";
    ASSERT_EQ(IxSlugUtils::GetSlug(text, slug), 1);
    EXPECT_NE(slug.komkey, 0);
    // Each hand-made item read (the fixture's own among them) was offered for import first.
    const int32_t made = read.GetCreatedKeys().GetCount();
    EXPECT_GE(made, 1);
    EXPECT_EQ(picturesUI.imported, made);
    EXPECT_EQ(g_errorAlerts, made) << "each failed import is shown";
}

// Without a variant matching its template the document's hand-made items stay as they are.
TEST_F(SaveCompHostTest, AutomaticComponentsNeedAVariantMatchingItsTemplate) {
    ASSERT_EQ(cover->VariantMatchesTemplate(), 0);
    const UID frame = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db),
                                                  PMRect(origin.x, origin.y, origin.x + 50, origin.y + 40));
    CmdReadAutoComps read(app.get());
    read.SetDocument(cover.get());
    read.SetTarget(Target());
    ASSERT_EQ(read.Do(), 0);
    EXPECT_EQ(read.GetCreatedKeys().GetCount(), 0);
    KomSlug slug;
    EXPECT_NE(IxSlugUtils::GetSlug(UIDRefToIxUIDRef(UIDRef(db, frame)), slug), 1);
}

// The document save reads hand-made items into automatic components first, only while the
// components module has its switch on, the save asks for it and no automation runs.
TEST_F(MatchingSaveCompHostTest, TheSaveReadsAutomaticComponentsOnlyWhenAllThreeConditionsHold) {
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.layout = {1, 1};
    granted->rights = &rights;
    doubles->elements->documentElements[kFile] = {{kElement, kNorth}};
    // The save sizes the file's element, which needs the document held.
    ASSERT_EQ(
        domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, new HoldingDocumentMgr(model, cover.get())),
        0);
    // An automatic component no variant file holds any more.
    constexpr int32_t kGone = 3050;
    AddComponent(kGone, kNorth, 2);
    komData automatic = Row(kGone, kNorth).GetData();
    automatic.komspes = 4;
    ASSERT_EQ(Row(kGone, kNorth).SetData(automatic, 1), 0);
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(
        db, marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db),
                                        PMRect(origin.x + 100, origin.y + 100, origin.x + 150, origin.y + 140))));
    struct Case {
        const char *moduleSwitch;
        int32_t asked;
        int32_t automation;
        bool read;
    };
    for (const Case &c :
         {Case{"0", 1, 0, false}, Case{"1", 0, 0, false}, Case{"1", 1, 1, false}, Case{"1", 1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.moduleSwitch << c.asked << c.automation);
        const RegisteredComponents registered(components, c.moduleSwitch);
        ASSERT_TRUE(registered.IsRegistered());
        static_cast<void>(app->SetAutomationMode(c.automation));
        ASSERT_EQ(app->GetAutomationMode(), c.automation);
        CmdSavePrepComp save(app.get());
        save.SetDocument(cover.get());
        save.SetWithAutomaticComponents(c.asked);
        save.SetTarget(Target());
        ASSERT_EQ(save.Do(), 0);
        static_cast<void>(app->SetAutomationMode(0));
        KomSlug slug;
        const bool read = IxSlugUtils::GetSlug(frame, slug) == 1 && slug.komkey != 0;
        ASSERT_EQ(read, c.read);
        const auto gone = std::make_pair(kGone, kNorth);
        EXPECT_EQ(std::count(doubles->components->deleted.begin(), doubles->components->deleted.end(), gone),
                  c.read ? 1 : 0);
        EXPECT_EQ(save.GetAutomaticComponentsDeleted(), c.read ? 1 : 0);
        if (read) {
            LComponent *made = doubles->components->FindComponent(komKeyObj(slug.komkey, slug.kavkey), 1);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->GetData().komspes & 2, 2);
            EXPECT_EQ(testsupport::Narrow(made->GetData().kombezc).rfind("AutoText", 0), 0u);
        }
    }
}

// The settings module with the overflow switch for automatic components.
class OverflowSettings : public IxModule, public testsupport::ConfigModuleDouble {
public:
    explicit OverflowSettings(int32_t enlarge) : IxModule(1013) { data.EnlargeOversetAutomaticComponents = enlarge; }
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

// An automatic component (komspes value 4) of the cover's element, placed.
class AutomaticCompHostTest : public MatchingSaveCompHostTest {
protected:
    static constexpr int32_t kAuto = 3050;
    void SetUp() override {
        MatchingSaveCompHostTest::SetUp();
        doubles->elements->documentElements[kFile] = {{kElement, kNorth}};
        AddComponent(kAuto, kNorth, 2);
        komData automatic = Row(kAuto, kNorth).GetData();
        automatic.komspes = 4;
        ASSERT_EQ(Row(kAuto, kNorth).SetData(automatic, 1), 0);
        layer = marks.host.driver.LayerOf(db);
    }
    bool IsPlaced(int32_t key) {
        DocComponent placed;
        return components.FindDocComponent(Target(), komKeyObj(key, kNorth), placed, 0) == 1 &&
               placed.PageItems.GetCount() > 0;
    }
    int32_t Deleted(int32_t key) {
        return static_cast<int32_t>(std::count(doubles->components->deleted.begin(), doubles->components->deleted.end(),
                                               std::make_pair(key, kNorth)));
    }
    PMRect At(double x, double y, double w, double h) const {
        return PMRect(origin.x + x, origin.y + y, origin.x + x + w, origin.y + y + h);
    }
    UID layer = kInvalidUID;
};

// Once the layout artist put an image into the page by hand, the automatic components leave the
// document and are marked deleted (not erased); before that, in a document whose variant does
// not match its template, and for other components, nothing changes.
TEST_F(AutomaticCompHostTest, AHandMadeImageTakesTheAutomaticComponentsOutAndMarksThemDeleted) {
    const RegisteredComponents registered(components, "1");
    ASSERT_TRUE(registered.IsRegistered());
    ASSERT_FALSE(Place(komKeyObj(kAuto, kNorth)).IsNull());
    ASSERT_FALSE(Place(komKeyObj(kComponent, kNorth)).IsNull());
    const auto run = [&](Document *document) {
        CmdUpdateAutoComps update(app.get());
        update.SetDocument(document);
        update.SetTarget(Target());
        return update.Do();
    };
    ASSERT_EQ(run(cover.get()), 0);
    EXPECT_TRUE(IsPlaced(kAuto)) << "the placed components' frames are no hand-made images";
    EXPECT_EQ(Deleted(kAuto), 0);

    marks.host.driver.Frame(db, layer, At(300, 300, 60, 40));
    ASSERT_EQ(run(nullptr), 0);
    EXPECT_TRUE(IsPlaced(kAuto)) << "without a document nothing is done";
    ASSERT_EQ(run(cover.get()), 0);
    EXPECT_FALSE(IsPlaced(kAuto)) << "taken out of the document";
    EXPECT_EQ(Deleted(kAuto), 1);
    EXPECT_TRUE(IsPlaced(kComponent)) << "a component that is not automatic stays";
    EXPECT_EQ(Deleted(kComponent), 0);
}

// The placed text frames of the automatic components grow until their text fits only with the
// settings' switch on; the frames of other components stay as they are.
TEST_F(AutomaticCompHostTest, OversetFramesOfAutomaticComponentsGrowOnlyWithTheSwitchOn) {
    const RegisteredComponents registered(components, "1");
    ASSERT_TRUE(registered.IsRegistered());
    const std::u16string text =
        u"Our strawberries grow in the open field and are picked by hand every morning, so they reach the "
        u"shop ripe, sweet and full of flavour.";
    const auto frameOf = [&](int32_t key, double x) {
        const UID frame = marks.host.driver.TextFrame(db, layer, At(x, 100, 120, 12));
        EXPECT_TRUE(marks.host.driver.SetStoryText(db, marks.host.driver.StoryOf(db, frame), text));
        KomSlug slug(key, kElement, kNorth, 0, 1, 2);
        EXPECT_EQ(IxSlugUtils::SetSlugOnItems(UIDRefToIxUIDRef(UIDRef(db, frame)), slug), 0);
        return UIDRefToIxUIDRef(UIDRef(db, frame));
    };
    const IxUIDRef automatic = frameOf(kAuto, 100), other = frameOf(kComponent, 300);
    ASSERT_EQ(IxTextUtils::GetOverflowState(automatic, nullptr), 1);
    const auto height = [](const IxUIDRef &frame) {
        ZTRealRect bounds;
        EXPECT_EQ(IxLayObjUtils::GetPasteboardBounds(frame, bounds), 0);
        return bounds.bottom - bounds.top;
    };
    for (const int32_t on : {0, 1}) {
        SCOPED_TRACE(on);
        OverflowSettings settings(on);
        IxModuleManager::Get()->Add(&settings);
        CmdEnlargeAutoComps enlarge(app.get());
        enlarge.SetDocument(cover.get());
        enlarge.SetTarget(Target());
        const int32_t rc = enlarge.Do();
        IxModuleManager::Get()->Remove(&settings);
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(IxTextUtils::GetOverflowState(automatic, nullptr), on ? 0 : 1);
        EXPECT_EQ(height(automatic) > 12.5, on == 1);
        EXPECT_NEAR(height(other), 12, 1e-6);
    }
}

// The host's snapshots of page items, each one drawn noted.
struct NotedSnapshots {
    static inline int32_t drawn = 0;
    static inline int32_t (*draw)(const IxUIDRefList &, ZTBitMapRef &, int32_t) = nullptr;
    static int32_t Items(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high) {
        ++drawn;
        return draw(items, bitmap, high);
    }
    static IxSnapShotHost Routines() {
        IxSnapShotHost routines = InSnapShotUtilsRoutines();
        draw = routines.snapshotItems;
        routines.snapshotItems = &Items;
        return routines;
    }
};

// A text component placed with its write-back (layout and thumbnail stored), then saved with the
// box-name module naming its frame, as the update-and-save job does.
class PlacedThenSavedHostTest : public SaveCompHostTest {
protected:
    void SetUp() override {
        SaveCompHostTest::SetUp();
        ASSERT_EQ(names.Init(), 0);
        InStory tulips = pageitemfixtures::Story(u"Tulips 2,99", {2});
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(text.GetImpl())
                      ->AddItemWithStory(pageitemfixtures::TextFrame(1, 2, 0, 0, 160, 30), tulips),
                  0);
        SetVersion(North(), 2);
        NotedSnapshots::drawn = 0;
    }
    // The component put 40, 60 from the page's corner with its write-back.
    IxUIDRef PlaceWithWriteBack() {
        CmdPutCompIntoDoc put(app.get());
        put.SetDocument(cover.get());
        put.SetComponent(komKeyObj(kComponent, kNorth));
        EXPECT_EQ(put.SetLayout(text), 0);
        put.SetPosition(ZTRealPoint(origin.x + 40, origin.y + 60));
        put.SetTarget(Target());
        EXPECT_EQ(put.Do(), 0);
        EXPECT_EQ(put.GetNewItems().GetCount(), 1);
        return put.GetNewItems().GetCount() > 0 ? *put.GetNewItems().GetAt(0) : IxUIDRef();
    }
    // The checksum of the layout stored last.
    int32_t StoredChecksum() { return North().GetData().komchki; }
    // The checksum of the layout read from the item as the save stores it.
    int32_t ReadChecksum(const IxUIDRef &item) {
        IxUIDRefList items(item);
        IxLayObj read{1};
        int32_t firstPage = 0;
        EXPECT_EQ(components.ReadComponentLayout(factory, komKeyObj(kComponent, kNorth), North().GetData().komtyps,
                                                 items, read, firstPage, North().GetData().kombfls, Target(), 0),
                  0);
        EXPECT_EQ(ComponentLayoutStore::ClearPlacementSlugs(read), 0);
        return read.GetData() ? static_cast<int32_t>(read.GetData()->GetChecksum()) : 0;
    }
    std::pair<int32_t, int32_t> ThumbnailSize() {
        ZTBitMapRef thumbnail;
        EXPECT_EQ(North().LoadThumbnail(thumbnail), 0);
        int32_t width = 0, height = 0;
        thumbnail.GetSize(width, height);
        thumbnail.Release();
        thumbnail.Detach();
        return {width, height};
    }

    testsupport::ScopedSlot<IxSnapShotHost> noted{IxSnapShotHostSlot, NotedSnapshots::Routines()};
    ModBoxName names;
    IxLayObj text{1};
};

// The placement draws the thumbnail; the save that only names the frame stores the named layout
// but draws nothing again, and a second save of the same items writes nothing. Whatever changed
// the items since the placement is drawn and stored again: the frame moved, resized, restyled,
// its text changed, a change undone and redone, a second placement of the component.
TEST_F(PlacedThenSavedHostTest, ASaveDrawsAndStoresAgainOnlyWhatChangedSinceThePlacement) {
    const IxUIDRef item = PlaceWithWriteBack();
    ASSERT_FALSE(item.IsNull());
    EXPECT_EQ(NotedSnapshots::drawn, 1) << "the placement's thumbnail";
    const std::pair<int32_t, int32_t> placedThumbnail = ThumbnailSize();
    EXPECT_GT(placedThumbnail.first, 0);
    const int32_t placedLayout = StoredChecksum();

    int32_t writes = doubles->blobs->writes;
    ASSERT_EQ(Save(item), 0);
    ZTWString name;
    ASSERT_EQ(IxLayObjUtils::GetBoxName(item, nullptr, name), 0);
    EXPECT_FALSE(name.IsEmpty()) << "the save names the frame";
    EXPECT_EQ(doubles->blobs->writes, writes + 1) << "the named layout is stored";
    EXPECT_NE(StoredChecksum(), placedLayout);
    EXPECT_EQ(StoredChecksum(), ReadChecksum(item));
    EXPECT_EQ(NotedSnapshots::drawn, 1) << "a name shows nothing new";
    EXPECT_EQ(ThumbnailSize(), placedThumbnail);

    writes = doubles->blobs->writes;
    ASSERT_EQ(Save(item), 0);
    EXPECT_EQ(doubles->blobs->writes, writes) << "unchanged: nothing written";
    EXPECT_EQ(NotedSnapshots::drawn, 1);

    const UID frame = IxUIDRefToUIDRef(item).GetUID();
    const UID storyOfFrame = marks.host.driver.StoryOf(db, frame);
    ASSERT_NE(storyOfFrame, kInvalidUID);
    struct Change {
        const char *name;
        std::function<void()> make;
        bool drawn;
    };
    const Change changes[] = {
        {"moved", [&] { ASSERT_EQ(IxLayObjUtils::MoveTo(item, origin.x + 50, origin.y + 60), 0); }, true},
        {"text changed",
         [&] { ASSERT_TRUE(marks.host.driver.SetStoryText(db, storyOfFrame, u"Tulips 1,99 from the valley")); }, true},
        {"resized", [&] { ASSERT_EQ(IxLayObjUtils::SetSize(item, 160, 80), 0); }, true},
        {"restyled", [&] { ASSERT_EQ(IxLayObjUtils::SetStrokeWeight(item, 3), 0); }, true},
        {"restyled and undone",
         [&] {
             ASSERT_EQ(IxLayObjUtils::SetStrokeWeight(item, 5), 0);
             ASSERT_TRUE(marks.host.driver.Undo(db));
         },
         false},
        {"restyled, undone and redone",
         [&] {
             ASSERT_EQ(IxLayObjUtils::SetStrokeWeight(item, 5), 0);
             ASSERT_TRUE(marks.host.driver.Undo(db));
             ASSERT_TRUE(marks.host.driver.Redo(db));
         },
         true},
    };
    for (const Change &c : changes) {
        SCOPED_TRACE(c.name);
        const int32_t before = StoredChecksum();
        const int32_t drawn = NotedSnapshots::drawn;
        writes = doubles->blobs->writes;
        c.make();
        ASSERT_EQ(Save(item), 0);
        EXPECT_EQ(NotedSnapshots::drawn - drawn, c.drawn ? 1 : 0);
        EXPECT_EQ(StoredChecksum(), ReadChecksum(item)) << "the stored layout is what the page shows";
        if (c.drawn && std::string(c.name) != "moved") {
            EXPECT_NE(StoredChecksum(), before);
            EXPECT_GT(doubles->blobs->writes, writes);
        }
    }
    EXPECT_NE(ThumbnailSize(), placedThumbnail) << "the resized frame's thumbnail";

    // Placed a second time, the component's new frame shows the stored layout, not what the
    // thumbnail was drawn from last: drawn again at the placement, and stored as its save reads it.
    const int32_t drawn = NotedSnapshots::drawn;
    const IxUIDRef second = PlaceWithWriteBack();
    ASSERT_FALSE(second.IsNull());
    EXPECT_EQ(NotedSnapshots::drawn, drawn + 1);
    ASSERT_EQ(Save(second), 0);
    EXPECT_EQ(StoredChecksum(), ReadChecksum(second));
    EXPECT_EQ(NotedSnapshots::drawn, drawn + 1) << "named only: nothing new to draw";
}

// Placed again unchanged, a component whose thumbnail this session drew from items showing the
// same gets its layout stored without a new drawing; one whose thumbnail is marked out of date is
// drawn again.
TEST_F(PlacedThenSavedHostTest, APlacementShowingWhatTheThumbnailShowsDrawsNoNewOne) {
    for (const bool outdated : {false, true}) {
        SCOPED_TRACE(outdated ? "out of date" : "up to date");
        const IxUIDRef first = PlaceWithWriteBack();
        ASSERT_FALSE(first.IsNull());
        const int32_t placed = StoredChecksum();
        ASSERT_EQ(IxLayObjUtils::RemoveItems(IxUIDRefList(first)), 0);
        North().SetFlagBit6(outdated ? 1 : 0);
        const int32_t drawn = NotedSnapshots::drawn, writes = doubles->blobs->writes;
        const IxUIDRef again = PlaceWithWriteBack();
        ASSERT_FALSE(again.IsNull());
        EXPECT_EQ(NotedSnapshots::drawn - drawn, outdated ? 1 : 0);
        EXPECT_EQ(doubles->blobs->writes, writes + 1) << "the layout is stored either way";
        EXPECT_EQ(StoredChecksum(), placed);
        ASSERT_EQ(IxLayObjUtils::RemoveItems(IxUIDRefList(again)), 0);
        North().SetFlagBit6(0);
    }
}

// Saved unchanged right after its placement, a component keeps the thumbnail drawn from the same
// items; saved into a first version of the variant file, or as a first version of the component,
// it gets a new one all the same.
TEST_F(PlacedThenSavedHostTest, AFirstVersionGetsANewThumbnailEvenWhenTheSessionDrewOne) {
    auto *file = dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)));
    ASSERT_NE(file, nullptr);
    const dvfData stored = file->GetData();
    ASSERT_GE(stored.dvfvnrs, 2);
    const struct {
        const char *name;
        int16_t fileVersion, componentVersion;
        bool drawn;
    } cases[] = {
        {"later versions", stored.dvfvnrs, 2, false},
        {"first version of the file", 1, 2, true},
        {"first version of the component", stored.dvfvnrs, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetVersion(North(), 2);
        const IxUIDRef placed = PlaceWithWriteBack();
        ASSERT_FALSE(placed.IsNull());
        dvfData row = stored;
        row.dvfvnrs = c.fileVersion;
        file->SetData(row);
        SetVersion(North(), c.componentVersion);
        const int32_t drawn = NotedSnapshots::drawn;
        ASSERT_EQ(Save(placed), 0) << log.All();
        EXPECT_EQ(NotedSnapshots::drawn - drawn, c.drawn ? 1 : 0);
        file->SetData(stored);
        ASSERT_EQ(IxLayObjUtils::RemoveItems(IxUIDRefList(placed)), 0);
    }
    SetVersion(North(), 2);
}

} // namespace save_comp_host_test

namespace save_comp_host_test {

// The pictures module as a picture component's save asks it: the placement file of an image
// found by its file name, the size of an opened image, and the text of the rendering options,
// which it keeps to show what the command computed.
class RenderingPict : public IxModule, public testsupport::PictModuleDouble {
public:
    RenderingPict() : IxModule(1009) {}
    int32_t GetPlacementFilePath(int32_t key, int16_t &version, ZTWString &path, int16_t &kind) override {
        version = 3;
        kind = 2;
        path = ZTWString(u"/cache/hires");
        path.Append(ZTWStringFromLong(key));
        path.Append(ZTWString(u"v3.tif"));
        return 0;
    }
    int32_t GetOpenedImageSize(int32_t key, int32_t &opened, double &width, double &height) override {
        opened = key == kOpens ? 1 : 0;
        width = height = opened ? 40 : 0;
        return 0;
    }
    ZTWString FormatImageOptions(const ImageRenderOptions &options) const override {
        formatted.push_back(options);
        ZTWString text(u"options ");
        text.Append(ZTWStringFromLong(static_cast<int32_t>(formatted.size())));
        return text;
    }
    static constexpr int32_t kOpens = 4001;
    mutable std::vector<ImageRenderOptions> formatted;
};

class PictureSaveCompHostTest : public SaveCompHostTest {
protected:
    static constexpr int32_t kPicture = kComponent + 80;
    void SetUp() override {
        SaveCompHostTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        AddComponent(kPicture, kNorth, 3);
        auto *blobs = new SerialisingBlobs(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
        doubles->blobs = blobs;
    }
    // A 40 x 40 picture frame on the page showing the file, at 100 % in its top-left corner.
    IxUIDRef PictureBox(const std::string &name, double left, double top, double size = 40, UID *content = nullptr) {
        const std::string file = folder.Local(name);
        std::ofstream(file) << "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 40 40\n";
        const UID frame = marks.host.driver.Frame(
            db, marks.host.driver.LayerOf(db),
            PMRect(origin.x + left, origin.y + top, origin.x + left + size, origin.y + top + size));
        std::string why;
        const UID made = hostsim::HostImages::MakeContent(db, file, frame, why);
        EXPECT_NE(made, kInvalidUID) << why;
        if (content)
            *content = made;
        const IxUIDRef box = UIDRefToIxUIDRef(UIDRef(db, frame));
        // Placed as the picture component.
        KomSlug placed(kPicture, kElement, kNorth, 0, 3, 2);
        EXPECT_EQ(IxSlugUtils::SetSlugOnItems(box, placed), 0);
        return box;
    }
    int32_t SavePicture(const IxUIDRefList &items, int32_t refresh) {
        CmdSaveComp save(app.get());
        save.SetDocument(cover.get());
        save.SetComponent(komKeyObj(kPicture, kNorth));
        EXPECT_EQ(save.SetItems(items), 0);
        save.SetSwitches(1, 1, 1);
        save.SetRefreshImageSlugs(refresh);
        save.SetTarget(Target());
        return save.Do();
    }
    // The image paths of the picture boxes of the stored layout.
    std::vector<std::string> StoredPaths() {
        std::vector<std::string> paths;
        const auto written = doubles->blobs->loaded.find({kPicture, 2, kNorth});
        EXPECT_NE(written, doubles->blobs->loaded.end());
        if (written == doubles->blobs->loaded.end())
            return paths;
        IxLayObj stored;
        EXPECT_EQ(ReadObjectFromBlob(written->second, *stored.GetData()), 0);
        IxUIDRefList frames;
        EXPECT_EQ(stored.GetPageItemRefs(frames, 2), 0);
        for (int32_t i = 0; i < frames.GetCount(); ++i) {
            IxBox box(stored.GetLibType());
            EXPECT_EQ(stored.GetPageItem(*frames.GetAt(i), box), 0);
            ZTWString path;
            EXPECT_EQ(box.GetString(9, path), 0);
            paths.push_back(testsupport::Narrow(path));
        }
        return paths;
    }
    testsupport::TempFolder folder{"vesk-save-picture"};
};

// A picture component saved with its image slugs refreshed takes, for a box showing the file of
// an image row (roses.eps for the roses' "roses.tif", 4001), that image's slug with its name,
// file name, placement version and kind, on the page item and in the stored layout with the
// placement file's path; the first image link follows. A file no row names is no failure and
// its box keeps its file and stays without slug. Without the switch nothing is read again.
TEST_F(PictureSaveCompHostTest, RefreshedImageSlugsFollowTheFileNamesTheBoxesShow) {
    RenderingPict pictures;
    const IxUIDRef roses = PictureBox("roses.eps", 40, 60);
    const IxUIDRef lilies = PictureBox("lilies.eps", 100, 60);
    IxUIDRefList items(roses);
    ASSERT_EQ(items.Add(lilies), 0);

    ASSERT_EQ(SavePicture(items, 0), 0);
    IxBldSlug slug;
    EXPECT_EQ(IxSlugUtils::GetSlug(roses, slug), 0) << "without the switch no slug is read again";

    ASSERT_EQ(SavePicture(items, 1), 0);
    ASSERT_EQ(IxSlugUtils::GetSlug(roses, slug), 1);
    EXPECT_EQ(slug.GetImageKey(), 4001);
    EXPECT_EQ(slug.GetVersion(), 3);
    EXPECT_EQ(slug.GetImageType(), 2);
    EXPECT_EQ(testsupport::Narrow(slug.GetImageName()), "Roses");
    EXPECT_EQ(testsupport::Narrow(slug.GetFileName()), "roses.tif");
    EXPECT_EQ(IxSlugUtils::GetSlug(lilies, slug), 0) << "no image row is named after lilies";
    EXPECT_EQ(Row(kPicture, kNorth).GetData().komlf1i, 4001);
    const std::vector<std::string> paths = StoredPaths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], "/cache/hires4001v3.tif");
    EXPECT_EQ(paths[1], folder.Local("lilies.eps")) << "the box without image row keeps its file";
}

// A picture component whose element neither the document's variant nor the file's holds reads no
// image slug again and keeps its first image link, with or without the switch.
TEST_F(PictureSaveCompHostTest, WithoutItsElementAPictureKeepsItsImageSlugsAndFirstLink) {
    RenderingPict pictures;
    komData row = Row(kPicture, kNorth).GetData();
    row.komprokeyi = kElement + 7000;
    row.komlf1i = 77;
    ASSERT_EQ(Row(kPicture, kNorth).SetData(row, 1), 0);
    const IxUIDRef roses = PictureBox("roses.eps", 40, 60);
    for (const int32_t refresh : {0, 1}) {
        ASSERT_EQ(SavePicture(IxUIDRefList(roses), refresh), 0) << "refresh " << refresh;
        IxBldSlug slug;
        EXPECT_EQ(IxSlugUtils::GetSlug(roses, slug), 0) << "refresh " << refresh;
        EXPECT_EQ(Row(kPicture, kNorth).GetData().komlf1i, 77) << "refresh " << refresh;
    }
    EXPECT_TRUE(doubles->elements->appended.empty());
}

// A content save of an internet-only component holding both pictures and text takes the
// document's content by the internet any-content right alone: its text and image rights do not
// stand in for it.
TEST_F(PictureSaveCompHostTest, AnInternetOnlyMixOfPictureAndTextIsTakenByTheInternetAnyContentRight) {
    // The stored layout is read back for the content save.
    auto *blobs = new LayoutBlobMgr(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
    doubles->blobs = blobs;
    auto *granted = new GrantedRights(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, granted), 0);
    CompSaveRights rights;
    rights.internetText = {1, 1};
    rights.internetImage = {1, 1};
    granted->rights = &rights;
    komData row = Row(kPicture, kNorth).GetData();
    row.komtyps = 2;
    row.komifls = 1;
    row.kompfls = 1;
    ASSERT_EQ(Row(kPicture, kNorth).SetData(row, 1), 0);
    const IxUIDRef roses = PictureBox("roses.eps", 40, 60);
    IxBldSlug image(4001);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(roses, image), 0);
    const UID frameUid = marks.host.driver.TextFrame(
        db, marks.host.driver.LayerOf(db), PMRect(origin.x + 100, origin.y + 60, origin.x + 200, origin.y + 90));
    const UID frameStory = marks.host.driver.StoryOf(db, frameUid);
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
    IxUIDRefList items(roses);
    ASSERT_EQ(items.Add(frame), 0);
    const auto storedText = [&] {
        const auto written = doubles->blobs->loaded.find({kPicture, 2, kNorth});
        if (written == doubles->blobs->loaded.end())
            return std::string("no layout");
        IxLayObj stored;
        EXPECT_EQ(ReadObjectFromBlob(written->second, *stored.GetData()), 0);
        IxStory first(stored.GetLibType());
        if (stored.GetStoryCount() < 1 || stored.GetStory(0, first) != 0)
            return std::string("no story");
        return testsupport::Narrow(first.GetText());
    };
    const auto saveContent = [&] {
        CmdSaveComp save(app.get());
        save.SetDocument(cover.get());
        save.SetComponent(komKeyObj(kPicture, kNorth));
        EXPECT_EQ(save.SetItems(items), 0);
        save.SetSwitches(1, 0, 0);
        save.SetCopyFlags(7);
        save.SetTarget(Target());
        return save.Do();
    };
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Roses"));
    ASSERT_EQ(SavePicture(items, 0), 0);
    ASSERT_EQ(storedText().rfind("Roses", 0), 0u) << storedText();
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, frameStory, u"Tulips"));

    ASSERT_EQ(saveContent(), 0);
    EXPECT_EQ(storedText().rfind("Roses", 0), 0u) << "the text and image rights alone: " << storedText();
    granted->internetAny = {1, 0};
    ASSERT_EQ(saveContent(), 0);
    EXPECT_EQ(storedText().rfind("Tulips", 0), 0u) << "the internet any-content right: " << storedText();
}

// The options of the last picture whose image opens go into komtf2c: quality 100, 72 dpi, the
// frame's size, and the part of the image the frame shows; a box whose image does not open and
// a box without slug change nothing, nor does a component none of whose images opens.
TEST_F(PictureSaveCompHostTest, TheOptionsOfTheLastOpenedPictureAreStored) {
    RenderingPict pictures;
    const IxUIDRef plain = PictureBox("plain.eps", 20, 60);
    const IxUIDRef closed = PictureBox("closed.eps", 70, 60);
    // 20 pt of the 40 pt image is shown: the frame holds its top-left quarter.
    const IxUIDRef cropped = PictureBox("cropped.eps", 120, 60, 20);
    const IxUIDRef later = PictureBox("later.eps", 170, 60);
    IxBldSlug shut(4000), opens(RenderingPict::kOpens);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(closed, shut), 0);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(cropped, opens), 0);

    komData row = Row(kPicture, kNorth).GetData();
    row.komtf2c = ZTWString(u"kept");
    ASSERT_EQ(Row(kPicture, kNorth).SetData(row, 1), 0);
    ASSERT_EQ(SavePicture(IxUIDRefList(closed), 0), 0);
    EXPECT_EQ(testsupport::Narrow(Row(kPicture, kNorth).GetData().komtf2c), "kept") << "no image opens";
    EXPECT_TRUE(pictures.formatted.empty());

    IxUIDRefList items(plain);
    for (const IxUIDRef &item : {closed, cropped})
        ASSERT_EQ(items.Add(item), 0);
    ASSERT_EQ(SavePicture(items, 0), 0);
    ASSERT_EQ(pictures.formatted.size(), 1u) << "only the opened picture";
    EXPECT_EQ(testsupport::Narrow(Row(kPicture, kNorth).GetData().komtf2c), "options 1");
    const ImageRenderOptions &shown = pictures.formatted[0];
    EXPECT_EQ(shown.quality, 100);
    EXPECT_EQ(shown.resolution, 72);
    EXPECT_EQ(shown.width, 20);
    EXPECT_EQ(shown.height, 20);
    EXPECT_EQ(shown.rotation, 0);
    EXPECT_EQ(shown.flipHorizontal, 0);
    EXPECT_EQ(shown.flipVertical, 0);
    EXPECT_DOUBLE_EQ(shown.areaLeft, 0);
    EXPECT_DOUBLE_EQ(shown.areaTop, 0);
    EXPECT_DOUBLE_EQ(shown.areaRight, 0.5);
    EXPECT_DOUBLE_EQ(shown.areaBottom, 0.5);

    // With two opened pictures the second one's options are stored.
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(later, opens), 0);
    ASSERT_EQ(items.Add(later), 0);
    ASSERT_EQ(SavePicture(items, 0), 0);
    ASSERT_EQ(pictures.formatted.size(), 3u);
    EXPECT_EQ(testsupport::Narrow(Row(kPicture, kNorth).GetData().komtf2c), "options 3");
    EXPECT_EQ(pictures.formatted[2].width, 40);
    EXPECT_DOUBLE_EQ(pictures.formatted[2].areaRight, 1);
}

// The turn stored is the picture's rotation turned back, and the flips are the box's: a
// mirrored image's turn is counted as the host reports it for mirrored images.
TEST_F(PictureSaveCompHostTest, TheStoredOptionsTurnAndFlipAsThePictureShowsItsImage) {
    RenderingPict pictures;
    struct Case {
        double angle, yScale;
        int16_t rotation;
        int32_t flipHorizontal, flipVertical;
    };
    const Case cases[] = {{0, 1, 0, 0, 0}, {30, 1, 30, 0, 0}, {30, -1, 330, 1, 0}, {200, -1, 340, 0, 1}};
    double left = 20;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle * c.yScale);
        UID content = kInvalidUID;
        const IxUIDRef box = PictureBox("turned.eps", left, 60, 40, &content);
        left += 60;
        IxBldSlug opens(RenderingPict::kOpens);
        ASSERT_EQ(IxSlugUtils::SetSlugOnItems(box, opens), 0);
        InMatrix turn;
        turn.SetRotationAngle(c.angle);
        turn.SetYScale(c.yScale);
        ASSERT_EQ(InLayObjUtils::SetItemMatrix(UIDRef(db, content), turn), 0);
        pictures.formatted.clear();
        ASSERT_EQ(SavePicture(IxUIDRefList(box), 0), 0);
        ASSERT_EQ(pictures.formatted.size(), 1u);
        EXPECT_EQ(pictures.formatted[0].rotation, c.rotation);
        EXPECT_EQ(pictures.formatted[0].flipHorizontal, c.flipHorizontal);
        EXPECT_EQ(pictures.formatted[0].flipVertical, c.flipVertical);
        EXPECT_EQ(pictures.formatted[0].width, 40);
    }
}

} // namespace save_comp_host_test
