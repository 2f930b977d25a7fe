// A component put into a host document: the demo documents' object model behind the command, a
// layout object of one frame placed at a point of the first page, its slug read back from the
// new page item, and the placement recorded, taken back and recorded again.
#include "app/core/AppErrHand.h"
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/MessageIds.h"
#include "app/core/FrontDocumentSeam.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/support/ScopedSetting.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTStruct.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/Element.h"
#include "base/core/value/ZTTagStream.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/OversetMark.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "host/ui/snapshots/InSnapShotRoutines.h"
#include "ix/window/IxSnapShotUtils.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTRealPoint.h"
#include "host/core/InLayerUtils.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/KomSlug.h"
#include "host/values/text/IxStoryInImpl.h"
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModBatch.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModSectionColor.h"
#include "app/core/UnattendedWork.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "managers/proxies/ClientElementMgr.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/objects/IxBox.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "base/core/value/ZTObjectBlob.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "tests/support/ScopedSetting.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Element.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "modules/compcmds/CmdAutoPlace.h"
#include "modules/compcmds/CmdDeleteAllFromDoc.h"
#include "modules/compcmds/CmdPlaceElem.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "modules/compcmds/CmdPutTextCompIntoDoc.h"
#include "modules/compcmds/CmdSelectComp.h"
#include "modules/compcmds/CmdSelectComps.h"
#include "modules/compcmds/CmdSetElemSize.h"
#include "modules/compcmds/CmdUnplaceElem.h"
#include "modules/compcmds/CmdUpdateCorrectionLayerComps.h"
#include "modules/compcmds/CmdUpdateComp.h"
#include "modules/compcmds/ComponentCommandMakers.h"
#include "modules/components/ModComp.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "base/core/container/ZTObjArr.h"
#include "ix/core/IxCmdUtils.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/misc/ZTRealRect.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "platform/hostsim/ui/HostTools.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "tests/support/BatchModuleDouble.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/ConfigModuleDouble.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/managers/objects/DocumentModel.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/SectionColorModuleDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace put_comp_host_test {

// The north variant's file 600 of the cover (document 1000); component 3003 is local to it.
constexpr int32_t kFile = 600, kNorth = 101, kComponent = 3003, kDocumentKey = 1000;

// The application's log as the placement trace writes it.
class RecordingErrors : public AppErrHand {
public:
    RecordingErrors() : AppErrHand(nullptr) {}
    int32_t WriteLogA(const ZTString &text) override {
        lines.emplace_back(text.GetText());
        return 0;
    }
    std::vector<std::string> lines;
};

class FactoryApp : public VeskLayoutAppImpl {
public:
    explicit FactoryApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }
    AppErrHand *GetErrorHandler() override { return &errors; }
    int32_t GetComponentPlacementTrace() override { return placementTrace; }
    RecordingErrors errors;
    int32_t placementTrace = 0;

private:
    DataModelFactory *m_factory;
};

// The pictures module as the place command asks it: the size of each image in points.
class SizingPict : public IxModule, public testsupport::MissingImagePictDouble {
public:
    SizingPict() : IxModule(1009) {}
    int32_t GetImageSize(int32_t key, double &w, double &h) override {
        asked.push_back(key);
        w = width;
        h = height;
        return 0;
    }
    int32_t GetPixelSizeAndResolution(int32_t key, int32_t &w, int32_t &h, int32_t &x, int32_t &y) override {
        w = h = 0;
        x = y = 72;
        return key == failingPixelSize ? 0x80007 : 0;
    }
    int32_t LoadImage(const IxUIDRef &box, int32_t kind, int32_t, int32_t) override {
        IxBldSlug image;
        loaded.push_back(IxSlugUtils::GetSlug(box, image) == 1 ? image.GetImageKey() : -1);
        loadKinds.push_back(kind);
        return loadResult;
    }
    int32_t IsImageExpired(int32_t key) override {
        return std::find(expired.begin(), expired.end(), key) != expired.end() ? 1 : 0;
    }
    int32_t GetPlacementFile(int32_t key, int16_t &version, int16_t &kind) override {
        version = placedVersion;
        kind = placedKind;
        return key == failingPlacementFile ? 0x80004 : 0;
    }

    double width = 100, height = 100;
    std::vector<int32_t> asked;
    std::vector<int32_t> expired;
    std::vector<int32_t> loaded, loadKinds;
    int32_t loadResult = 0;
    int16_t placedVersion = 0, placedKind = 0;
    int32_t failingPlacementFile = 0, failingPixelSize = 0;
};

// The settings module with the largest side of a new picture box.
class LimitingSettings : public IxModule, public testsupport::ConfigModuleDouble {
public:
    LimitingSettings() : IxModule(1013) {
        data.BoxMaxSizeSet = 1;
        data.BoxMaxSize = "300.0";
    }
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

// The components module finds the placed component where the test put it.
class PlacedComp : public IxModule, public testsupport::CompModuleDouble {
public:
    PlacedComp() : IxModule(1004) {}
    int32_t FindDocComponent(const IxUIDRef &, const komKeyObj &component, DocComponent &out, int32_t) override {
        if (items.empty() || component.komkeyi != kComponent)
            return 0;
        out = DocComponent(IxUIDRef(), component, 1);
        for (const IxUIDRef &item : items)
            if (out.PageItems.Add(item) != 0)
                return 0;
        return 1;
    }
    std::vector<IxUIDRef> items;
};

class PutCompHostTest : public documentmodel::DocumentModel {
protected:
    // Images fitted with action 1 are not centred unless a test says so.
    void BeforeLogin() override { CentreImages("0"); }
    void CentreImages(const char *value) {
        Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Components' AND "
            "cnftagc = 'CenterImageWhenScaling'");
        Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', "
                        "'CenterImageWhenScaling', '") +
            value + "')");
    }
    void SetUp() override {
        DocumentModel::SetUp();
        app = std::make_unique<FactoryApp>(factory);
        cover = std::make_unique<Document>(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth));
        db = marks.Document(u"Story", &story);
        ASSERT_NE(layout.GetImpl(), nullptr);
        ASSERT_EQ(static_cast<IxLayObjInImpl *>(layout.GetImpl())
                      ->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 30, 30)),
                  0);
        ZTRealPoint origin;
        const UID page = marks.host.driver.Pages(db, marks.host.driver.Spreads(db)[0])[0];
        ASSERT_EQ(InLayoutUtils::GetPageOrigin(UIDRefToIxUIDRef(UIDRef(db, page)), origin), 0);
        point = ZTRealPoint(origin.x + 40, origin.y + 60);
    }
    void TearDown() override {
        cover.reset();
        DocumentModel::TearDown();
    }
    IxUIDRef Target() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    LComponent &North() { return *doubles->components->FindComponent(komKeyObj(kComponent, kNorth), 1); }
    int32_t HeldByFile() {
        return dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)))
            ->HasComponentMark(komKeyObj(kComponent, kNorth));
    }
    std::unique_ptr<CmdPutCompIntoDoc> Command() {
        auto command = std::make_unique<CmdPutCompIntoDoc>(app.get());
        command->SetDocument(cover.get());
        command->SetComponent(komKeyObj(kComponent, kNorth));
        EXPECT_EQ(command->SetLayout(layout), 0);
        command->SetPosition(point);
        command->SetTarget(Target());
        return command;
    }
    // The command placing the asset component at the point on the cover.
    void AimAtAsset(CmdPutCompIntoDoc &command) {
        command.SetDocument(cover.get());
        command.SetComponent(komKeyObj(3900, kNorth));
        command.SetPosition(point);
        command.SetTarget(Target());
    }
    // An asset component of the roses (north) showing image 5, fitted with action 1.
    void AddAssetComponent() {
        komData row;
        row.komkeyi = 3900;
        row.komkavkeyi = kNorth;
        row.komprokeyi = 2001;
        row.komtyps = 3;
        row.komlf1i = 5;
        row.komlf3i = 1;
        row.komvnrs = 1;
        doubles->components->components.emplace(std::make_pair(3900, kNorth), new LComponent(model, row));
    }
    // The fit action the asset's image got when placed from an image of that size.
    int32_t PlaceAsset(double width, double height) {
        SizingPict pictures;
        pictures.width = width;
        pictures.height = height;
        CmdPutCompIntoDoc command(app.get());
        AimAtAsset(command);
        EXPECT_EQ(command.Do(), 0);
        EXPECT_EQ(command.GetNewItems().GetCount(), 1);
        EXPECT_EQ(command.Undo(), 0);
        return command.GetAssetFitAction();
    }
    int32_t Changed() {
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            count += m.id == MessageIds::kPlacedComponentsChanged ? 1 : 0;
        messages->RemoveQueued(MessageIds::kPlacedComponentsChanged);
        return count;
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
    std::unique_ptr<FactoryApp> app;
    std::unique_ptr<Document> cover;
    IxLayObj layout{1};
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
    ZTRealPoint point;
};

TEST_F(PutCompHostTest, ThePlacedItemCarriesTheComponentSlugAndThePlacementIsRecordedAndUndone) {
    auto command = Command();
    ASSERT_EQ(North().GetPlacementState(), 0) << "never placed";
    ASSERT_EQ(command->Do(), 0);
    ASSERT_EQ(command->GetNewItems().GetCount(), 1);
    const IxUIDRef item = *command->GetNewItems().GetAt(0);
    ZTRealRect bounds;
    ASSERT_EQ(InLayoutUtils::GetItemBounds(item, bounds), 0);
    EXPECT_NEAR(bounds.left, point.x, 1e-6);
    EXPECT_NEAR(bounds.top, point.y, 1e-6);
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(item, slug), 1);
    const komData &row = North().GetData();
    EXPECT_EQ(slug.komkey, kComponent);
    EXPECT_EQ(slug.kavkey, kNorth);
    EXPECT_EQ(slug.prokey, row.komprokeyi);
    EXPECT_EQ(slug.kypkey, row.komkypkeyi);
    EXPECT_EQ(slug.komtype, row.komtyps);
    EXPECT_EQ(slug.version, row.komvnrs);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(North().GetData().komdokkeyi, kDocumentKey);
    EXPECT_EQ(North().GetPlacementState(), 1);
    EXPECT_EQ(Changed(), 1);
    EXPECT_EQ(std::string(command->GetLogDetails().GetText()), "komkeyi: 3003, komkavkeyi: 101");

    ASSERT_EQ(command->Undo(), 0);
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(North().GetData().komdokkeyi, 0);
    EXPECT_EQ(North().GetPlacementState(), 0) << "a first placement undone: never placed again";
    EXPECT_EQ(Changed(), 1);
    ASSERT_EQ(command->Redo(), 0);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(North().GetPlacementState(), 1);
    EXPECT_EQ(North().GetData().komdokkeyi, kDocumentKey);
}

// Given page items to go behind, the new items are stacked below the listed one on their spread,
// above what lies lower; without, they go on top.
TEST_F(PutCompHostTest, TheNewItemsGoBehindTheGivenItemOfTheirSpread) {
    auto &driver = marks.host.driver;
    const UID layer = driver.LayerOf(db, 0);
    const IxUIDRef lower = UIDRefToIxUIDRef(UIDRef(db, driver.Frame(db, layer, PMRect(0, 200, 50, 250))));
    const IxUIDRef upper = UIDRefToIxUIDRef(UIDRef(db, driver.Frame(db, layer, PMRect(60, 200, 110, 250))));
    const auto placed = [&](const IxUIDRefList &behind) {
        auto command = Command();
        EXPECT_EQ(command->SetBehind(behind), 0);
        EXPECT_EQ(command->Do(), 0);
        EXPECT_EQ(command->GetNewItems().GetCount(), 1);
        const int32_t position = command->GetNewItems().GetCount() == 1
                                     ? IxLayObjUtils::GetStackPosition(*command->GetNewItems().GetAt(0))
                                     : -1;
        EXPECT_EQ(command->Undo(), 0);
        return position;
    };
    IxUIDRefList behind;
    ASSERT_EQ(behind.Add(upper), 0);
    const int32_t between = placed(behind);
    EXPECT_GT(between, IxLayObjUtils::GetStackPosition(lower));
    EXPECT_LT(between, IxLayObjUtils::GetStackPosition(upper));
    EXPECT_GT(placed(IxUIDRefList()), IxLayObjUtils::GetStackPosition(upper));
}

TEST_F(PutCompHostTest, ALockedLayerRefusesThePlacementAndNothingIsRecorded) {
    ZTWString layerName;
    InDocUtils::GetActiveLayerName(layerName, Target());
    ASSERT_FALSE(layerName.IsEmpty());
    ASSERT_EQ(InLayerUtils::SetLayerLocked(Target(), layerName, 1), 0);
    auto command = Command();
    EXPECT_EQ(command->Do(), 0xA002D);
    EXPECT_EQ(command->GetNewItems().GetCount(), 0);
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(North().GetData().komdokkeyi, 0);
    EXPECT_EQ(Changed(), 0);
}

TEST_F(PutCompHostTest, WithoutDocumentOrComponentNothingIsPlaced) {
    auto withoutDocument = Command();
    withoutDocument->SetDocument(nullptr);
    EXPECT_EQ(withoutDocument->Do(), 0);
    EXPECT_EQ(withoutDocument->GetNewItems().GetCount(), 0);
    EXPECT_EQ(Changed(), 0) << "no document: no message";
    auto unknown = Command();
    unknown->SetComponent(komKeyObj(999999, kNorth));
    EXPECT_EQ(unknown->Do(), 0);
    EXPECT_EQ(unknown->GetNewItems().GetCount(), 0);
    EXPECT_EQ(HeldByFile(), 0);
}

TEST_F(PutCompHostTest, AnAssetComponentGetsAPictureBoxSizedFromItsImage) {
    AddAssetComponent();
    SizingPict pictures;
    struct Case {
        const char *name;
        double width, height;
        bool limited;
        double boxWidth, boxHeight;
        int32_t fitAction;
    };
    const Case cases[] = {
        {"600 x 400 under a limit of 300", 600, 400, true, 300, 200, 2},
        {"305 x 200 keeps its size", 305, 200, true, 305, 200, 1},
        {"without the settings module", 600, 400, false, 600, 400, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pictures.width = c.width;
        pictures.height = c.height;
        std::unique_ptr<LimitingSettings> settings;
        if (c.limited)
            settings = std::make_unique<LimitingSettings>();
        CmdPutCompIntoDoc command(app.get());
        AimAtAsset(command);
        ASSERT_EQ(command.Do(), 0);
        ASSERT_EQ(command.GetNewItems().GetCount(), 1);
        const IxUIDRef item = *command.GetNewItems().GetAt(0);
        ZTRealRect bounds;
        ASSERT_EQ(InLayoutUtils::GetItemBounds(item, bounds), 0);
        EXPECT_NEAR(bounds.right - bounds.left, c.boxWidth, 1e-6);
        EXPECT_NEAR(bounds.bottom - bounds.top, c.boxHeight, 1e-6);
        EXPECT_NEAR(bounds.left, point.x, 1e-6);
        EXPECT_EQ(command.GetAssetFitAction(), c.fitAction);
        IxBldSlug image;
        ASSERT_EQ(IxSlugUtils::GetSlug(item, image), 1);
        EXPECT_EQ(image.GetImageKey(), 5);
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(item, slug), 1);
        EXPECT_EQ(slug.komkey, 3900);
        EXPECT_EQ(slug.komtype, 3);
        ASSERT_EQ(command.Undo(), 0);
    }
    EXPECT_EQ(pictures.asked, (std::vector<int32_t>{5, 5, 5}));
}

TEST_F(PutCompHostTest, UpdatingReplacesThePlacedItemsByTheNewLayoutAtTheSamePlace) {
    auto put = Command();
    ASSERT_EQ(put->Do(), 0);
    ASSERT_EQ(put->GetNewItems().GetCount(), 1);
    const IxUIDRef old = *put->GetNewItems().GetAt(0);
    IxUIDRefList before;
    (void)IxLayObjUtils::GetDocumentItems(Target(), before, 0);

    IxLayObj larger(1);
    ASSERT_EQ(
        static_cast<IxLayObjInImpl *>(larger.GetImpl())->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 50, 40)),
        0);
    PlacedComp components;
    // Not placed: nothing happens.
    CmdUpdateComp notPlaced(app.get());
    notPlaced.SetComponent(komKeyObj(kComponent, kNorth));
    ASSERT_EQ(notPlaced.SetLayout(larger), 0);
    notPlaced.SetTarget(Target());
    EXPECT_EQ(notPlaced.Do(), 0);
    EXPECT_EQ(notPlaced.GetNewItems().GetCount(), 0);

    components.items = {old};
    CmdUpdateComp update(app.get());
    update.SetComponent(komKeyObj(kComponent, kNorth));
    ASSERT_EQ(update.SetLayout(larger), 0);
    update.SetTarget(Target());
    ASSERT_EQ(update.Do(), 0);
    ASSERT_EQ(update.GetNewItems().GetCount(), 1);
    const IxUIDRef made = *update.GetNewItems().GetAt(0);
    ZTRealRect bounds;
    ASSERT_EQ(InLayoutUtils::GetItemBounds(made, bounds), 0);
    EXPECT_NEAR(bounds.left, point.x, 1e-6);
    EXPECT_NEAR(bounds.top, point.y, 1e-6);
    EXPECT_NEAR(bounds.right - bounds.left, 50, 1e-6);
    EXPECT_NEAR(bounds.bottom - bounds.top, 40, 1e-6);
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(made, slug), 1);
    EXPECT_EQ(slug.komkey, kComponent);
    EXPECT_EQ(slug.kavkey, kNorth);
    IxUIDRefList after;
    (void)IxLayObjUtils::GetDocumentItems(Target(), after, 0);
    EXPECT_EQ(after.GetCount(), before.GetCount()) << "the old item went, the new one came";
    bool oldLeft = false;
    for (int32_t i = 0; i < after.GetCount(); ++i)
        oldLeft = oldLeft || *after.GetAt(i) == old;
    EXPECT_FALSE(oldLeft);

    CmdUpdateComp gone(app.get());
    gone.SetComponent(komKeyObj(999999, kNorth));
    ASSERT_EQ(gone.SetLayout(larger), 0);
    EXPECT_EQ(gone.Do(), VESKNGERR_KOM_NOTFOUND);
}

// The central configuration asks for images fitted with action 1 to be centred.
class CentredPutCompHostTest : public PutCompHostTest {
protected:
    void BeforeLogin() override { CentreImages("1"); }
};

TEST_F(CentredPutCompHostTest, TheCentralSwitchTurnsActionOneIntoFive) {
    AddAssetComponent();
    EXPECT_EQ(PlaceAsset(200, 100), 5);
}

TEST_F(PutCompHostTest, WithoutTheCentralSwitchActionOneStays) {
    AddAssetComponent();
    EXPECT_EQ(PlaceAsset(200, 100), 1);
}

// The components module removes the component through the remove command the makers build, in a
// host command of its own: host undo brings the page item back and the command's Undo the
// placement, redo takes both away again.
TEST_F(PutCompHostTest, RemovingThroughTheComponentsModuleIsUndoneAndRedoneWithThePlacement) {
    testsupport::ScopedSlot<CompCommandMakers> makers{CompCommandMakersSlot, ComponentCommandMakers};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    auto put = Command();
    ASSERT_EQ(put->Do(), 0);
    ASSERT_EQ(put->GetNewItems().GetCount(), 1);
    const IxUIDRef item = *put->GetNewItems().GetAt(0);
    ASSERT_EQ(HeldByFile(), 1);
    const auto Shown = [&] {
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(Target(), items, 0);
        for (int32_t i = 0; i < items.GetCount(); ++i)
            if (*items.GetAt(i) == item)
                return true;
        return false;
    };
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Changed(), 1);

    ModComp components;
    const komKeyObj key(kComponent, kNorth);
    ASSERT_EQ(components.RemoveComponentFromDoc(Target(), *cover, key, key, 0, 0, 0), 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(North().GetData().komdokkeyi, 0);
    EXPECT_EQ(North().GetPlacementState(), 2);
    EXPECT_EQ(Changed(), 1);

    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(North().GetPlacementState(), 1);
    EXPECT_EQ(North().GetData().komdokkeyi, kDocumentKey);

    ASSERT_TRUE(marks.host.driver.Redo(db));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(North().GetPlacementState(), 2);
}

// The placement written back: the layout read back from the new page item by the components
// module, stored as the type-2 blob with its checksum, a thumbnail drawn from the item, the image
// keys of the layout, position and size in 16.16 on the page, and the order of the item's stacking.
TEST_F(PutCompHostTest, TheWriteBackStoresLayoutThumbnailImageKeysPositionSizeAndOrder) {
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    IxUIDRefList refs;
    ASSERT_EQ(layout.GetPageItemRefs(refs, -1), 0);
    ASSERT_EQ(refs.GetCount(), 1);
    IxBldSlug image(7);
    ASSERT_EQ(layout.SetSlug(*refs.GetAt(0), image), 0);
    ModComp components;
    const int32_t writesBefore = doubles->blobs->writes;
    auto command = Command();
    ASSERT_EQ(command->Do(), 0);
    ASSERT_EQ(command->GetNewItems().GetCount(), 1);
    const IxUIDRef item = *command->GetNewItems().GetAt(0);

    EXPECT_EQ(doubles->blobs->writes, writesBefore + 1);
    EXPECT_EQ(doubles->blobs->loaded.count({kComponent, 2, kNorth}), 1u) << "the type-2 blob of the component";
    IxUIDRefList items;
    ASSERT_EQ(items.Add(item), 0);
    IxLayObj readBack(1);
    int32_t firstPage = 0;
    ASSERT_EQ(components.ReadComponentLayout(factory, komKeyObj(kComponent, kNorth), North().GetData().komtyps, items,
                                             readBack, firstPage, North().GetData().kombfls, Target(), 0),
              0);
    ASSERT_NE(readBack.GetData(), nullptr);
    EXPECT_EQ(North().GetData().komchki, static_cast<int32_t>(readBack.GetData()->GetChecksum()));

    ZTBitMapRef thumbnail;
    ASSERT_EQ(North().LoadThumbnail(thumbnail), 0);
    int32_t width = 0, height = 0;
    thumbnail.GetSize(width, height);
    thumbnail.Release();
    thumbnail.Detach();
    EXPECT_GT(width, 0) << "a type-5 thumbnail of the placed item";
    EXPECT_GT(height, 0);

    ZTKeyArr keys;
    ASSERT_EQ(North().GetImageKeys(keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(keys.GetAt(0), 7);

    // Placed 40, 60 from the first page's top-left corner, a frame of 30 by 30.
    const komData &row = North().GetData();
    EXPECT_EQ(row.kompoxi, DoubleToFixed(40));
    EXPECT_EQ(row.kompoyi, DoubleToFixed(60));
    EXPECT_EQ(row.komwidi, DoubleToFixed(30));
    EXPECT_EQ(row.komheii, DoubleToFixed(30));
    int32_t elementPage = 0;
    Element *element = North().GetElement(kNorth);
    ASSERT_NE(element, nullptr);
    cover->GetElementPageIndex(element, elementPage);
    EXPECT_EQ(row.komsnrs, 1 - elementPage) << "the page offset from the element's page";

    CompZOrder *order = doubles->components->FindComponentZOrder(kComponent, kNorth);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetOrder(), IxLayObjUtils::GetStackPosition(item));
    EXPECT_EQ(row.komordi, order->GetOrder());
}

TEST_F(PutCompHostTest, WithoutWriteBackNoLayoutIsStored) {
    const int32_t writesBefore = doubles->blobs->writes;
    const int32_t checksum = North().GetData().komchki;
    ASSERT_EQ(doubles->components->FindComponentZOrder(kComponent, kNorth), nullptr);
    auto command = Command();
    command->SetWriteBack(0);
    ASSERT_EQ(command->Do(), 0);
    ASSERT_EQ(command->GetNewItems().GetCount(), 1);
    EXPECT_EQ(doubles->blobs->writes, writesBefore);
    EXPECT_EQ(North().GetData().komchki, checksum);
    EXPECT_EQ(HeldByFile(), 1) << "the placement is recorded all the same";
    // A re-placement (an update) keeps the stacking order of the new items all the same.
    CompZOrder *order = doubles->components->FindComponentZOrder(kComponent, kNorth);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetOrder(), IxLayObjUtils::GetStackPosition(*command->GetNewItems().GetAt(0)));
}

// An element document shows the element on a page of its own: the layout is written back, but the
// component keeps the place, page offset and size it has in the catalogue pages.
TEST_F(PutCompHostTest, AnElementDocumentWritesTheLayoutBackButKeepsTheStoredPlaceAndSize) {
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    ASSERT_EQ(North().SetPosition(111, 222, 3), 0);
    ASSERT_EQ(North().SetSize(77, 88), 0);
    const komData stored = North().GetData();
    Document stand(model, vgbKeyObj(40), proKeyObj(2001, kNorth));
    ASSERT_TRUE(stand.IsElementDocument());
    const int32_t writesBefore = doubles->blobs->writes;
    auto command = Command();
    command->SetDocument(&stand);
    ASSERT_EQ(command->Do(), 0);
    ASSERT_EQ(command->GetNewItems().GetCount(), 1);
    EXPECT_EQ(doubles->blobs->writes, writesBefore + 1) << "the layout is written back";
    const komData &row = North().GetData();
    EXPECT_EQ(row.kompoxi, stored.kompoxi);
    EXPECT_EQ(row.kompoyi, stored.kompoyi);
    EXPECT_EQ(row.komsnrs, stored.komsnrs);
    EXPECT_EQ(row.komwidi, stored.komwidi);
    EXPECT_EQ(row.komheii, stored.komheii);
}

// Undoing a text placement tells the palettes even when the document cannot record the text
// unplaced: the rows of the other variants were put back before that.
TEST_F(PutCompHostTest, UndoingATextPlacementPostsTheChangeEvenWhenTheRecordFails) {
    Document lost(model, dvfKeyObj(999999), kavKeyObj(kNorth), kavKeyObj(kNorth));
    CmdPutTextCompIntoDoc command(app.get(), 0);
    command.SetDocument(&lost);
    command.SetComponent(komKeyObj(kComponent, kNorth));
    Changed();
    EXPECT_EQ(command.Undo(), 0);
    EXPECT_EQ(Changed(), 1);
}

// A stored briefing does not travel with the component: every placed item carries the briefing
// slug's default values, which the host keeps as no slug at all.
TEST_F(PutCompHostTest, EveryPlacedItemGetsTheDefaultBriefing) {
    IxUIDRefList refs;
    ASSERT_EQ(layout.GetPageItemRefs(refs, -1), 0);
    BriefingSlug stored(BriefingSlug::kCurrentVersion, ZTWString(u"Serif"), 14.0);
    ASSERT_EQ(layout.SetSlug(*refs.GetAt(0), stored), 0);
    BriefingSlug before;
    ASSERT_EQ(layout.GetSlug(*refs.GetAt(0), before), 1);
    auto command = Command();
    ASSERT_EQ(command->Do(), 0);
    ASSERT_EQ(command->GetNewItems().GetCount(), 1);
    BriefingSlug placed(BriefingSlug::kCurrentVersion, ZTWString(u"Sans"), 9.0);
    EXPECT_EQ(IxSlugUtils::GetSlug(*command->GetNewItems().GetAt(0), placed), 0);
    KomSlug slug;
    EXPECT_EQ(IxSlugUtils::GetSlug(*command->GetNewItems().GetAt(0), slug), 1);
}

// An expired asset, as the asset itself or as an image of the layout, ends the placement with
// 0x80032 before anything is put or recorded, unless the command is told to skip the test.
TEST_F(PutCompHostTest, AnExpiredAssetIsNotPlaced) {
    AddAssetComponent();
    struct Case {
        const char *name;
        int32_t component;
        bool imageInLayout;
        int32_t skipExpiry;
        int32_t result;
    };
    const Case cases[] = {
        {"the asset's own image", 3900, false, 0, 0x80032},
        {"an image of the stored layout", kComponent, true, 0, 0x80032},
        {"the test skipped", 3900, false, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SizingPict pictures;
        pictures.expired = {5};
        IxLayObj withImage(1);
        withImage = layout;
        if (c.imageInLayout) {
            IxUIDRefList refs;
            ASSERT_EQ(withImage.GetPageItemRefs(refs, -1), 0);
            IxBldSlug image(5);
            ASSERT_EQ(withImage.SetSlug(*refs.GetAt(0), image), 0);
        }
        CmdPutCompIntoDoc command(app.get());
        command.SetDocument(cover.get());
        command.SetComponent(komKeyObj(c.component, kNorth));
        if (c.component == kComponent) {
            ASSERT_EQ(command.SetLayout(withImage), 0);
        }
        command.SetPosition(point);
        command.SetTarget(Target());
        command.SetSkipExpiry(c.skipExpiry);
        IxUIDRefList before;
        (void)IxLayObjUtils::GetDocumentItems(Target(), before, 0);
        ASSERT_EQ(command.Do(), c.result);
        IxUIDRefList after;
        (void)IxLayObjUtils::GetDocumentItems(Target(), after, 0);
        LComponent *placed = doubles->components->FindComponent(komKeyObj(c.component, kNorth), 1);
        ASSERT_NE(placed, nullptr);
        if (c.result != 0) {
            EXPECT_EQ(after.GetCount(), before.GetCount()) << "no page item put";
            EXPECT_EQ(placed->GetData().komdokkeyi, 0);
            EXPECT_EQ(Changed(), 0);
        } else {
            EXPECT_EQ(after.GetCount(), before.GetCount() + 1);
            EXPECT_EQ(placed->GetData().komdokkeyi, kDocumentKey);
            ASSERT_EQ(command.Undo(), 0);
            Changed();
        }
    }
}

// An asset with a stored layout: the first picture box shows the asset's image, a box that shows
// another image or none gets it and its file is loaded and fitted; one that shows it already is
// left as stored and not fitted again.
TEST_F(PutCompHostTest, AnAssetsStoredPictureBoxShowsTheAssetsImage) {
    AddAssetComponent();
    app->placementTrace = 1;
    const struct Case {
        const char *name;
        int32_t shown;
        bool fitted;
    } cases[] = {{"another image", 7, true}, {"no image", 0, true}, {"the asset's image", 5, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IxLayObj stored(1);
        stored = layout;
        IxUIDRefList refs;
        ASSERT_EQ(stored.GetPageItemRefs(refs, 2), 0);
        ASSERT_EQ(refs.GetCount(), 1) << "the fixture's frame is a picture box";
        if (c.shown != 0) {
            IxBldSlug image(c.shown);
            ASSERT_EQ(stored.SetSlug(*refs.GetAt(0), image), 0);
        }
        SizingPict pictures;
        app->errors.lines.clear();
        CmdPutCompIntoDoc command(app.get());
        AimAtAsset(command);
        ASSERT_EQ(command.SetLayout(stored), 0);
        ASSERT_EQ(command.Do(), 0);
        ASSERT_EQ(command.GetNewItems().GetCount(), 1);
        IxBldSlug placed;
        ASSERT_EQ(IxSlugUtils::GetSlug(*command.GetNewItems().GetAt(0), placed), 1);
        EXPECT_EQ(placed.GetImageKey(), 5);
        EXPECT_EQ(pictures.loaded, std::vector<int32_t>{5});
        const bool fitted = std::find(app->errors.lines.begin(), app->errors.lines.end(),
                                      "Fit pict to document box with action 1") != app->errors.lines.end();
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_EQ(command.GetAssetFitAction(), -1) << "no new box was made";
        ASSERT_EQ(command.Undo(), 0);
    }
}

// A text component in a box of its own, linked to a raw text, is placed as a text with box that
// no longer names the raw text; a copy text keeps its links.
TEST_F(PutCompHostTest, ATextWithBoxIsNoLongerLinkedToItsRawTextOncePlaced) {
    const struct Case {
        int32_t key;
        int32_t withBox;
        int32_t link2After;
    } cases[] = {{3901, 1, 0}, {3902, 0, 9}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        komData row;
        row.komkeyi = c.key;
        row.komkavkeyi = kNorth;
        row.komprokeyi = 2001;
        row.komtyps = 1;
        row.komlf1i = c.withBox;
        row.komlf2i = 9;
        row.komvnrs = 1;
        doubles->components->components.emplace(std::make_pair(c.key, kNorth), new LComponent(model, row));
        auto command = Command();
        command->SetComponent(komKeyObj(c.key, kNorth));
        ASSERT_EQ(command->Do(), 0);
        ASSERT_EQ(command->GetNewItems().GetCount(), 1);
        const komData &placed = doubles->components->FindComponent(komKeyObj(c.key, kNorth), 1)->GetData();
        EXPECT_EQ(placed.komlf1i, c.withBox);
        EXPECT_EQ(placed.komlf2i, c.link2After);
        ASSERT_EQ(command->Undo(), 0);
    }
}

// A stored story's correction marks of other objects are not placed with the component; the
// component's own correction stays over its text.
TEST_F(PutCompHostTest, OnlyTheComponentsOwnCorrectionMarksArePlacedAndNoOversetMarks) {
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    IxLayObj withText(1);
    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
    IxStory story(1);
    ASSERT_EQ(story.AppendText(ZTWString(u"Own word, other word, next word")), 0);
    CorrectionMark own(1, 71, kComponent, 180);
    CorrectionMark otherComponent(1, 72, 4711, 180);
    CorrectionMark otherKind(1, 73, kComponent, 150);
    ASSERT_EQ(story.SetMark(0, 8, own), 0);
    ASSERT_EQ(story.SetMark(10, 10, otherComponent), 0);
    ASSERT_EQ(story.SetMark(22, 9, otherKind), 0);
    // What was overset where the layout was read.
    OversetMark overset(1);
    ASSERT_EQ(story.SetMark(10, 21, overset), 0);
    ASSERT_EQ(withText.AddFrame(box, story), 0);
    auto command = Command();
    ASSERT_EQ(command->SetLayout(withText), 0);
    ASSERT_EQ(command->Do(), 0);
    ASSERT_EQ(command->GetNewItems().GetCount(), 1);
    IxUIDRef placedStory;
    int32_t start = 0, end = 0, length = 0;
    ASSERT_EQ(IxTextUtils::GetStoryOfFrame(*command->GetNewItems().GetAt(0), placedStory, start, end, length), 0);
    ASSERT_FALSE(placedStory.IsNull());
    std::vector<int32_t> kept;
    for (int32_t position = 0; position <= length;) {
        CorrectionMark mark;
        int32_t from = 0, to = 0;
        if (IxMarkTextUtils::GetNextMark(placedStory, position, from, to, mark) != 1)
            break;
        if (!mark.IsDefault())
            kept.push_back(mark.korkey);
        position = to > position ? to : position + 1;
    }
    EXPECT_EQ(kept, std::vector<int32_t>{71});
    OversetMark found;
    int32_t from = 0, to = 0;
    const bool marked = IxMarkTextUtils::GetNextMark(placedStory, 0, from, to, found) == 1 && to > from;
    EXPECT_FALSE(marked && !found.IsDefault()) << "an overset mark over " << from << ".." << to;
}

// The new picture box of an asset gets its image from the pictures module, which gives the file;
// a file that cannot be had ends the placement with the module's code.
TEST_F(PutCompHostTest, ThePicturesModuleLoadsTheImageOfEveryNewPictureBox) {
    AddAssetComponent();
    for (const int32_t result : {0, 0x80004}) {
        SCOPED_TRACE(result);
        SizingPict pictures;
        pictures.loadResult = result;
        CmdPutCompIntoDoc command(app.get());
        AimAtAsset(command);
        ASSERT_EQ(command.Do(), result);
        EXPECT_EQ(pictures.loaded, (std::vector<int32_t>{5}));
        EXPECT_EQ(pictures.loadKinds, (std::vector<int32_t>{2})) << "the high-resolution file";
        LComponent *asset = doubles->components->FindComponent(komKeyObj(3900, kNorth), 1);
        EXPECT_EQ(asset->GetData().komdokkeyi, result == 0 ? kDocumentKey : 0);
        if (result == 0) {
            ASSERT_EQ(command.Undo(), 0);
        }
    }
}

// With the component-placement trace on, the placement's lines go to the application's log in
// their order; with it off nothing is written.
TEST_F(PutCompHostTest, ThePlacementTraceWritesItsLinesOnlyWhenSwitchedOn) {
    AddAssetComponent();
    doubles->components->FindComponent(komKeyObj(3900, kNorth), 1)->SetFlagBit3(1);
    const std::vector<std::string> expected = {
        "Component was never placed",
        "Fit pict to new box with action 1",
    };
    for (const int32_t on : {0, 1}) {
        SCOPED_TRACE(on);
        app->placementTrace = on;
        app->errors.lines.clear();
        SizingPict pictures;
        CmdPutCompIntoDoc command(app.get());
        AimAtAsset(command);
        ASSERT_EQ(command.Do(), 0);
        ASSERT_EQ(command.Undo(), 0);
        // The host's own reports go to the same log.
        std::vector<std::string> lines;
        for (const std::string &line : app->errors.lines)
            if (line.rfind("InLayObjUtils::", 0) != 0)
                lines.push_back(line);
        if (!on) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0], expected[0]);
        EXPECT_EQ(lines[1], expected[1]);
        const LComponent &asset = *doubles->components->FindComponent(komKeyObj(3900, kNorth), 1);
        Element *element = asset.GetElement(kNorth);
        ASSERT_NE(element, nullptr);
        const std::string putting = "CmdPutCompIntoDoc::PutIntoDoc(): putting component into doc \"" +
                                    std::string(ZTWideToString(asset.GetName(), 0).GetText()) +
                                    "\", key = (3900,101), element \"" +
                                    std::string(ZTWideToString(element->GetData().probezc, 0).GetText()) + "\" (2001)";
        EXPECT_EQ(lines[2], putting);
        EXPECT_EQ(lines[3], "Fit pict to document box with action 1");
    }
}

// Emptying a document takes every page item of every spread away in one host command: a placed
// component, a group with its members, a text frame and a frame on a second spread. Host undo
// brings them all back with the group whole; the database hears nothing of it.
TEST_F(PutCompHostTest, DeletingAllLayoutObjectsEmptiesEverySpreadAndHostUndoBringsThemBack) {
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    auto put = Command();
    ASSERT_EQ(put->Do(), 0);
    ASSERT_EQ(put->GetNewItems().GetCount(), 1);
    EXPECT_EQ(Changed(), 1);
    auto &driver = marks.host.driver;
    const UID layer = driver.LayerOf(db, 0);
    const UID left = driver.Frame(db, layer, PMRect(0, 200, 50, 250));
    const UID right = driver.Frame(db, layer, PMRect(60, 200, 110, 250));
    ASSERT_NE(driver.Group(db, {left, right}), kInvalidUID);
    ASSERT_NE(driver.AddSpread(db, 1), kInvalidUID);
    ASSERT_NE(driver.Frame(db, driver.LayerOf(db, 1), PMRect(0, 0, 40, 40)), kInvalidUID);
    const auto Count = [&](int32_t members) {
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(Target(), items, members);
        return items.GetCount();
    };
    const int32_t topLevel = Count(0), all = Count(1);
    // The story's frame, the component, the group and the second spread's frame.
    ASSERT_EQ(topLevel, 4);
    ASSERT_EQ(all, 5);
    const int32_t placed = North().GetPlacementState();

    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), new CmdDeleteAllFromDoc, 1), 0);
    EXPECT_EQ(Count(1), 0);
    EXPECT_EQ(driver.Spreads(db).size(), 2u) << "the spreads stay";
    EXPECT_EQ(North().GetPlacementState(), placed);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(Changed(), 0);

    ASSERT_TRUE(driver.Undo(db));
    EXPECT_EQ(Count(0), topLevel);
    EXPECT_EQ(Count(1), all);
    ASSERT_TRUE(driver.Redo(db));
    EXPECT_EQ(Count(1), 0);
}

// Placing the element places its asset component through a nested place command, leaves the
// component the variant file already holds where it is, and records the element placed. Host
// undo takes the new box back and the element's state with it; redo brings both again.
TEST_F(PutCompHostTest, PlacingTheElementPlacesWhatTheFileLacksAndRecordsTheElementPlaced) {
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    SizingPict pictures;
    auto put = Command();
    ASSERT_EQ(put->Do(), 0);
    ASSERT_EQ(HeldByFile(), 1);
    EXPECT_EQ(Changed(), 1);
    AddAssetComponent();
    const auto Items = [&] {
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(Target(), items, 0);
        return items.GetCount();
    };
    const auto AssetHeld = [&] {
        return dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)))
            ->HasComponentMark(komKeyObj(3900, kNorth));
    };
    const int32_t before = Items();
    Element *element = doubles->elements->FindElement(proKeyObj(2001, kNorth), 0);
    ASSERT_NE(element, nullptr);
    // The component's write-back recorded its element placed already, which the element
    // command finds after its own placements and so brings back on Undo.
    const int16_t oldState = element->GetData().propfgs;
    EXPECT_EQ(oldState, CmdPlaceElem::kElementPlaced);
    IxMsgEventManager::Get()->RemoveQueued(MessageIds::kElementsChanged);

    // Through the components module, as the element list and the section code place an element.
    testsupport::ScopedSlot<CompCommandMakers> makers{CompCommandMakersSlot, ComponentCommandMakers};
    ModComp components;
    components.SetApp(app.get());
    ASSERT_EQ(components.PlaceElement(Target(), cover.get(), proKeyObj(2001, kNorth), 0, 0, 1), 0);
    EXPECT_EQ(Items(), before + 1) << "only the asset's box is new";
    EXPECT_EQ(AssetHeld(), 1);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(pictures.asked, std::vector<int32_t>{5});
    EXPECT_EQ(element->GetData().propfgs, CmdPlaceElem::kElementPlaced);
    int32_t posted = 0;
    for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*IxMsgEventManager::Get()))
        posted += m.id == MessageIds::kElementsChanged ? 1 : 0;
    EXPECT_EQ(posted, 1);

    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_EQ(Items(), before);
    EXPECT_EQ(AssetHeld(), 0);
    EXPECT_EQ(element->GetData().propfgs, oldState);
    ASSERT_TRUE(marks.host.driver.Redo(db));
    EXPECT_EQ(Items(), before + 1);
    EXPECT_EQ(AssetHeld(), 1);
    EXPECT_EQ(element->GetData().propfgs, CmdPlaceElem::kElementPlaced);
}

// The element's components are placed in the document's stacking order, not in key order: the
// one stored backmost goes in first and so lies behind the other.
TEST_F(PutCompHostTest, PlacingTheElementPlacesItsComponentsInTheirStackingOrder) {
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    SizingPict pictures;
    AddAssetComponent();
    LComponent *asset = doubles->components->FindComponent(komKeyObj(3900, kNorth), 1);
    ASSERT_NE(asset, nullptr);
    // A second asset of the element, stored behind the first.
    komData row = asset->GetData();
    row.komkeyi = 3901;
    doubles->components->components.emplace(std::make_pair(3901, kNorth), new LComponent(model, row));
    LComponent *behind = doubles->components->FindComponent(komKeyObj(3901, kNorth), 1);
    ASSERT_NE(behind, nullptr);
    ASSERT_EQ(asset->SetOrder(kNorth, 9), 0);
    ASSERT_EQ(behind->SetOrder(kNorth, 1), 0);
    CmdPlaceElem place(app.get());
    place.SetTarget(Target());
    place.SetDocument(cover.get());
    place.SetElement(proKeyObj(2001, kNorth));
    ASSERT_EQ(place.Do(), 0);
    IxUIDRefList items;
    (void)IxLayObjUtils::GetDocumentItems(Target(), items, 0);
    int32_t frontAt = -1, behindAt = -1;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        KomSlug slug;
        if (IxSlugUtils::GetSlug(*items.GetAt(i), slug) != 1)
            continue;
        const int32_t at = IxLayObjUtils::GetStackPosition(*items.GetAt(i));
        if (slug.komkey == 3900)
            frontAt = at;
        else if (slug.komkey == 3901)
            behindAt = at;
    }
    ASSERT_GE(frontAt, 0);
    ASSERT_GE(behindAt, 0);
    EXPECT_LT(behindAt, frontAt) << "the backmost component is placed first";
}

// Without a document or with an element that does not exist nothing is placed.
TEST_F(PutCompHostTest, PlacingAnElementThatIsNotThereFindsNoElement) {
    const struct {
        bool document;
        int32_t element;
    } cases[] = {{false, 2001}, {true, 999999}};
    for (const auto &c : cases) {
        CmdPlaceElem place(app.get());
        place.SetTarget(Target());
        place.SetDocument(c.document ? cover.get() : nullptr);
        place.SetElement(proKeyObj(c.element, kNorth));
        EXPECT_EQ(place.Do(), VESKNGERR_PRO_NOTFOUND);
    }
    EXPECT_EQ(HeldByFile(), 0);
}

// The section colours are asked for while the placement runs, after the document's error
// handler was switched; the batch module's job list says whether unattended work runs.
class HandlerProbe : public IxModule, public testsupport::SectionColorModuleDouble {
public:
    HandlerProbe() : IxModule(1049) {}
    IxLayObjReplaceHandler *GetReplaceHandler(const IxUIDRef &document, const komKeyObj &, int32_t) override {
        IxLayObjErrHandler *errors = GetLayObjErrHandler(document);
        during.push_back(errors ? errors->IsInteractive() : -1);
        return nullptr;
    }
    std::vector<int32_t> during;
};

class BusyBatch : public IxModule, public testsupport::BatchModuleDouble {
public:
    BusyBatch() : IxModule(1028) {}
};

// While unattended work runs the document's layout-object errors go to the log instead of an
// alert nobody answers; the handler shows them again afterwards, also after a failed placement.
TEST_F(PutCompHostTest, UnattendedWorkSilencesTheErrorHandlerForThePlacementOnly) {
    // The application object is the plug-in object that keeps the document's error handler.
    ASSERT_EQ(IxPlugin::Get(), app.get());
    HandlerProbe probe;
    BusyBatch batch;
    IxLayObjErrHandler *errors = GetLayObjErrHandler(Target());
    ASSERT_NE(errors, nullptr);
    ASSERT_EQ(errors->IsInteractive(), 1);
    const struct Case {
        const char *name;
        int32_t jobs;
        bool locked;
        int32_t result;
        int32_t during;
    } cases[] = {
        {"with a user", 0, false, 0, 1},
        {"during a batch run", 2, false, 0, 0},
        {"during a batch run on a locked layer", 2, true, 0xA002D, 0},
    };
    ZTWString layerName;
    InDocUtils::GetActiveLayerName(layerName, Target());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        batch.jobs = c.jobs;
        probe.during.clear();
        ASSERT_EQ(InLayerUtils::SetLayerLocked(Target(), layerName, c.locked ? 1 : 0), 0);
        auto command = Command();
        ASSERT_EQ(command->Do(), c.result);
        EXPECT_EQ(probe.during, std::vector<int32_t>{c.during});
        EXPECT_EQ(errors->IsInteractive(), 1) << "the handler's own switch is back";
        if (c.result == 0) {
            ASSERT_EQ(command->Undo(), 0);
        }
        Changed();
    }
    ASSERT_EQ(InLayerUtils::SetLayerLocked(Target(), layerName, 0), 0);
}

// The asset's image slug records the version and kind of the file the pictures module places,
// on a new box and on a stored picture box alike; a file that cannot be found ends the placement
// before anything is put.
TEST_F(PutCompHostTest, TheAssetsImageSlugCarriesThePlacedFilesVersionAndKind) {
    AddAssetComponent();
    SizingPict pictures;
    pictures.placedVersion = 4;
    pictures.placedKind = 3;
    const struct Case {
        const char *name;
        bool stored;
    } cases[] = {{"a new box", false}, {"a stored picture box", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CmdPutCompIntoDoc command(app.get());
        AimAtAsset(command);
        if (c.stored) {
            ASSERT_EQ(command.SetLayout(layout), 0);
        }
        ASSERT_EQ(command.Do(), 0);
        ASSERT_EQ(command.GetNewItems().GetCount(), 1);
        IxBldSlug image;
        ASSERT_EQ(IxSlugUtils::GetSlug(*command.GetNewItems().GetAt(0), image), 1);
        EXPECT_EQ(image.GetImageKey(), 5);
        EXPECT_EQ(image.GetVersion(), 4);
        EXPECT_EQ(image.GetImageType(), 3);
        ASSERT_EQ(command.Undo(), 0);
        Changed();
    }
    // The file to place, or the image's pixel size and resolution, that cannot be had ends the
    // placement with its error and nothing on the page.
    const struct Failure {
        const char *name;
        int32_t placementFile, pixelSize, error;
    } failures[] = {{"no placement file", 5, 0, 0x80004}, {"no pixel size", 0, 5, 0x80007}};
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.name);
        pictures.failingPlacementFile = f.placementFile;
        pictures.failingPixelSize = f.pixelSize;
        IxUIDRefList before, after;
        (void)IxLayObjUtils::GetDocumentItems(Target(), before, 0);
        CmdPutCompIntoDoc failing(app.get());
        AimAtAsset(failing);
        EXPECT_EQ(failing.Do(), f.error);
        (void)IxLayObjUtils::GetDocumentItems(Target(), after, 0);
        EXPECT_EQ(after.GetCount(), before.GetCount());
        EXPECT_EQ(doubles->components->FindComponent(komKeyObj(3900, kNorth), 1)->GetData().komdokkeyi, 0);
    }
}

// Fit to element: a single new picture box larger than its element is scaled down with its image
// by the smaller ratio; a box that fits, or fitting not asked for, keeps the image's size.
TEST_F(PutCompHostTest, FitToElementScalesASinglePictureBoxDownToItsElement) {
    AddAssetComponent();
    SizingPict pictures;
    pictures.width = 600;
    pictures.height = 400;
    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(2001, kNorth), 0);
    ASSERT_NE(element, nullptr);
    const struct Case {
        const char *name;
        int32_t fit;
        double elementWidth, elementHeight;
        double width, height;
    } cases[] = {
        {"narrower and lower element", 1, 200, 100, 150, 100},
        {"narrower element", 1, 300, 1000, 300, 200},
        {"an element that holds the box", 1, 800, 500, 600, 400},
        {"fitting not asked for", 0, 200, 100, 600, 400},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(element->SetSize(c.elementWidth, c.elementHeight), 0);
        CmdPutCompIntoDoc command(app.get());
        AimAtAsset(command);
        command.SetFitToElement(c.fit);
        ASSERT_EQ(command.Do(), 0);
        ASSERT_EQ(command.GetNewItems().GetCount(), 1);
        ZTRealRect bounds;
        ASSERT_EQ(InLayoutUtils::GetItemBounds(*command.GetNewItems().GetAt(0), bounds), 0);
        EXPECT_NEAR(bounds.right - bounds.left, c.width, 1e-6);
        EXPECT_NEAR(bounds.bottom - bounds.top, c.height, 1e-6);
        EXPECT_NEAR(bounds.left, point.x, 1e-6) << "the box goes where the placement puts it";
        ASSERT_EQ(command.Undo(), 0);
        Changed();
    }
}

// All variants: the local component's row of the document's other project variant is recorded
// in that variant's file too and, never placed before, takes the placed row's position and size
// and marks its element placed; undo and redo take both records back and forth. Without the
// option the other file is left alone.
TEST_F(PutCompHostTest, AllVariantsRecordsTheComponentInTheFileOfEveryProjectVariant) {
    constexpr int32_t kOtherVariant = 100, kOtherFile = 601;
    const komKeyObj other(kComponent, kOtherVariant);
    const auto HeldBy = [&](int32_t file, const komKeyObj &key) {
        return dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(file)))
            ->HasComponentMark(key);
    };
    LComponent *otherRow = doubles->components->FindComponent(other, 1);
    ASSERT_NE(otherRow, nullptr);
    ASSERT_EQ(otherRow->GetPlacementState(), 0);
    Element *otherElement = ClientElementMgr(factory).FindElement(proKeyObj(2001, kOtherVariant), 0);
    ASSERT_NE(otherElement, nullptr);

    auto alone = Command();
    ASSERT_EQ(alone->Do(), 0);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(HeldBy(kOtherFile, other), 0) << "without the option";
    ASSERT_EQ(alone->Undo(), 0);

    auto command = Command();
    command->SetAllVariants(1);
    ASSERT_EQ(command->Do(), 0);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(HeldBy(kOtherFile, other), 1);
    double x = 0, y = 0, ox = 0, oy = 0, w = 0, h = 0, ow = 0, oh = 0;
    int16_t page = 0, otherPage = 0;
    North().GetPosition(x, y, page);
    North().GetSize(w, h);
    otherRow->GetPosition(ox, oy, otherPage);
    otherRow->GetSize(ow, oh);
    EXPECT_NEAR(ox, x, 1e-3);
    EXPECT_NEAR(oy, y, 1e-3);
    EXPECT_EQ(otherPage, page);
    EXPECT_NEAR(ow, w, 1e-3);
    EXPECT_NEAR(oh, h, 1e-3);
    EXPECT_GT(w, 0);
    EXPECT_EQ(otherElement->GetData().propfgs, 2) << "its element counts as placed";

    ASSERT_EQ(command->Undo(), 0);
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(HeldBy(kOtherFile, other), 0);
    ASSERT_EQ(command->Redo(), 0);
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(HeldBy(kOtherFile, other), 1);
}

// The document manager of the model whose document's catalogue document links the test's project
// variants; the variant files asked are recorded.
class LinkingDocumentMgr : public documentmodel::ModelDocumentMgr {
public:
    using ModelDocumentMgr::ModelDocumentMgr;
    int32_t GetLinkedVariantKeys(const dvfKeyObj &file, ZTObjArr &keys) override {
        asked.push_back(file.dvfkeyi);
        keys.Reset(0);
        for (int32_t variant : linked)
            if (const int32_t rc = keys.Add(kavKeyObj(variant)))
                return rc;
        return 0;
    }
    std::vector<int32_t> linked, asked;
};

// With the catalogue document linking project variants, each of the document's project variants
// records the row of every linked variant, not its own.
TEST_F(PutCompHostTest, AllVariantsRecordsTheRowsOfTheVariantsTheDocumentLinks) {
    constexpr int32_t kOtherVariant = 100, kOtherFile = 601;
    auto *documents = new LinkingDocumentMgr(model);
    documents->linked = {kOtherVariant};
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentMgr::kInterfaceId, documents), 0);
    const komKeyObj other(kComponent, kOtherVariant);
    const auto HeldBy = [&](int32_t file, const komKeyObj &key) {
        return dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(file)))
            ->HasComponentMark(key);
    };
    auto command = Command();
    command->SetAllVariants(1);
    ASSERT_EQ(command->Do(), 0);
    EXPECT_EQ(documents->asked, std::vector<int32_t>{kFile});
    EXPECT_EQ(HeldBy(kFile, other), 1) << "the north file records the linked variant's row";
    EXPECT_EQ(HeldBy(kOtherFile, other), 1);
    EXPECT_EQ(HeldBy(kOtherFile, komKeyObj(kComponent, kNorth)), 0) << "the other file records no north row";
    EXPECT_EQ(HeldByFile(), 1) << "the placed row itself";
    ASSERT_EQ(command->Undo(), 0);
    EXPECT_EQ(HeldBy(kFile, other), 0);
    EXPECT_EQ(HeldBy(kOtherFile, other), 0);
}

// The components module as the overflow follow-up asks it: the frames it was given, one item
// resolved each, or a failure.
class OverflowComp : public IxModule, public testsupport::CompModuleDouble {
public:
    OverflowComp() : IxModule(1004) {}
    int32_t ResolveTextOverflow(const IxUIDRef &, const IxUIDRef &frame, int32_t *count) override {
        frames.push_back(frame);
        if (count)
            *count = 1;
        return result;
    }
    std::vector<IxUIDRef> frames;
    int32_t result = 0;
};

// A text component or a copy-text box has the overflow of its new text frame resolved through the
// components module, counted when asked; other kinds, or resolving switched off, ask nothing; a
// failure of the module ends the placement with its code.
TEST_F(PutCompHostTest, ANewTextFrameOfATextComponentHasItsOverflowResolved) {
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    IxLayObj withText(1);
    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
    IxStory story(1);
    ASSERT_EQ(story.AppendText(ZTWString(u"A headline that runs on")), 0);
    ASSERT_EQ(withText.AddFrame(box, story), 0);
    const struct Case {
        const char *name;
        int16_t kind;
        int32_t resolve, count, failure;
        size_t asked;
        int32_t result, counted;
    } cases[] = {
        {"a text component, counted", 1, 1, 1, 0, 1, 0, 1},    {"a copy-text box, not counted", 4, 1, 0, 0, 1, 0, 0},
        {"a layout component", 2, 1, 1, 0, 0, 0, 0},           {"resolving switched off", 1, 0, 1, 0, 0, 0, 0},
        {"the module fails", 1, 1, 1, 0x70019, 1, 0x70019, 0},
    };
    int32_t key = 3910;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        komData row;
        row.komkeyi = ++key;
        row.komkavkeyi = kNorth;
        row.komprokeyi = 2001;
        row.komtyps = c.kind;
        row.komlf1i = c.kind == 1 ? 1 : 0;
        row.komvnrs = 1;
        doubles->components->components.emplace(std::make_pair(key, kNorth), new LComponent(model, row));
        OverflowComp components;
        components.result = c.failure;
        auto command = Command();
        command->SetComponent(komKeyObj(key, kNorth));
        ASSERT_EQ(command->SetLayout(withText), 0);
        command->SetResolveOverflow(c.resolve);
        command->SetCountOverflow(c.count);
        ASSERT_EQ(command->Do(), c.result);
        ASSERT_EQ(components.frames.size(), c.asked);
        EXPECT_EQ(command->GetOverflowCount(), c.counted);
        if (c.result == 0) {
            ASSERT_EQ(command->GetNewItems().GetCount(), 1);
            if (c.asked == 1) {
                EXPECT_TRUE(components.frames[0] == *command->GetNewItems().GetAt(0)) << "the new frame";
            }
            ASSERT_EQ(command->Undo(), 0);
        }
        Changed();
    }
}

// Unplacing the element takes its placed component out through the removal command and marks
// the element unplaced, with one message to the palettes; host undo brings the item back and the
// element's earlier state, redo takes both away again. An element that is not there is no error.
TEST_F(PutCompHostTest, UnplacingTheElementTakesItsComponentsOutAndMarksItUnplaced) {
    testsupport::ScopedSlot<CompCommandMakers> makers{CompCommandMakersSlot, ComponentCommandMakers};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    ModComp components;
    auto put = Command();
    ASSERT_EQ(put->Do(), 0);
    ASSERT_EQ(put->GetNewItems().GetCount(), 1);
    const IxUIDRef item = *put->GetNewItems().GetAt(0);
    ASSERT_EQ(HeldByFile(), 1);
    const auto Shown = [&] {
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(Target(), items, 0);
        return items.Find(item) >= 0;
    };
    ASSERT_TRUE(Shown());
    Element *element = doubles->elements->FindElement(proKeyObj(2001, kNorth), 0);
    ASSERT_NE(element, nullptr);
    element->SetPfg(CmdPlaceElem::kElementPlaced);
    IxMsgEventManager::Get()->RemoveQueued(MessageIds::kElementsChanged);
    const auto Posted = [] {
        int32_t posted = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*IxMsgEventManager::Get()))
            posted += m.id == MessageIds::kElementsChanged ? 1 : 0;
        IxMsgEventManager::Get()->RemoveQueued(MessageIds::kElementsChanged);
        return posted;
    };

    auto *unplace = new CmdUnplaceElem(app.get());
    unplace->SetDocument(cover.get());
    unplace->SetElement(proKeyObj(2001, kNorth));
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), unplace, 1), 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(North().GetPlacementState(), 2);
    EXPECT_EQ(element->GetData().propfgs, CmdUnplaceElem::kElementUnplaced);
    EXPECT_EQ(Posted(), 1);

    ASSERT_TRUE(marks.host.driver.Undo(db));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(HeldByFile(), 1);
    EXPECT_EQ(element->GetData().propfgs, CmdPlaceElem::kElementPlaced);
    EXPECT_EQ(Posted(), 1);
    ASSERT_TRUE(marks.host.driver.Redo(db));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(HeldByFile(), 0);
    EXPECT_EQ(element->GetData().propfgs, CmdUnplaceElem::kElementUnplaced);
    EXPECT_EQ(Posted(), 1);

    CmdUnplaceElem missing(app.get());
    missing.SetTarget(Target());
    missing.SetDocument(cover.get());
    missing.SetElement(proKeyObj(999999, kNorth));
    EXPECT_EQ(missing.Do(), 0);
    EXPECT_EQ(missing.GetSavedState(), -1);
    EXPECT_EQ(Posted(), 0);
}

// Selecting components selects their items on the lowest spread met, with the layout tool; the
// selection before is kept, host undo brings it back and redo the components' again. A component
// the variant file does not hold leaves the selection alone.
TEST_F(PutCompHostTest, SelectingComponentsSelectsTheirItemsOnTheFirstSpreadAndUndoRestoresTheSelection) {
    // The host's tool box and its text tool.
    constexpr ClassID kToolBox = 0x1D010, kTextToolClass = 0x1D303;
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    IxUIDRefList before;
    (void)IxLayObjUtils::GetDocumentItems(Target(), before, 0);
    ASSERT_EQ(before.GetCount(), 1);
    const IxUIDRef storyFrame = *before.GetAt(0);
    auto put = Command();
    ASSERT_EQ(put->Do(), 0);
    ASSERT_EQ(put->GetNewItems().GetCount(), 1);
    const IxUIDRef item = *put->GetNewItems().GetAt(0);
    auto &driver = marks.host.driver;
    ASSERT_NE(driver.AddSpread(db, 1), kInvalidUID);
    const IxUIDRef later = UIDRefToIxUIDRef(UIDRef(db, driver.Frame(db, driver.LayerOf(db, 1), PMRect(0, 0, 40, 40))));
    PlacedComp components;
    // The second spread's item comes first: the first spread's, met later, replaces it.
    components.items = {later, item};
    const auto Selected = [] {
        IxUIDRefList list;
        (void)IxLayoutUtils::GetSelection(&list, 0);
        std::vector<IxUIDRef> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(*list.GetAt(i));
        return out;
    };
    // The story's frame selected, then the text tool taken.
    const IxUIDRefList earlier(storyFrame);
    ASSERT_EQ(IxLayoutUtils::SetSelection(earlier), 0);
    ASSERT_TRUE(hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kTextToolClass));
    ASSERT_EQ(Selected(), std::vector<IxUIDRef>{storyFrame});
    ASSERT_EQ(IxLayoutUtils::GetActiveToolKinds(), CmdSelectComps::kTextTool);

    ZTObjArr unheld;
    ASSERT_EQ(unheld.Add(komKeyObj(kComponent + 1, kNorth)), 0);
    CmdSelectComps nothing(app.get());
    nothing.SetTarget(Target());
    nothing.SetDocument(cover.get());
    ASSERT_EQ(nothing.SetComponents(unheld), 0);
    EXPECT_EQ(nothing.Do(), 0);
    EXPECT_EQ(Selected(), std::vector<IxUIDRef>{storyFrame});
    EXPECT_EQ(nothing.GetSavedTool(), CmdSelectComps::kNoTool);

    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(kComponent, kNorth)), 0);
    auto *select = new CmdSelectComps(app.get());
    select->SetDocument(cover.get());
    ASSERT_EQ(select->SetComponents(keys), 0);
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), select, 1), 0);
    EXPECT_EQ(Selected(), std::vector<IxUIDRef>{item});
    EXPECT_TRUE(IxLayoutUtils::IsToolActive(CmdSelectComps::kLayoutTool));

    ASSERT_TRUE(driver.Undo(db));
    EXPECT_EQ(Selected(), std::vector<IxUIDRef>{storyFrame});
    ASSERT_TRUE(driver.Redo(db));
    EXPECT_EQ(Selected(), std::vector<IxUIDRef>{item});
    EXPECT_TRUE(IxLayoutUtils::IsToolActive(CmdSelectComps::kLayoutTool));
    const IxUIDRefList none;
    EXPECT_EQ(IxLayoutUtils::SetSelection(none), 0);
}

// Selecting one component selects its items on the first spread with the layout tool; the text
// selected before, a range of a story, is kept: undo brings the text tool and that range back.
TEST_F(PutCompHostTest, SelectingOneComponentSelectsItsFirstSpreadItemsAndUndoBringsTheTextRangeBack) {
    constexpr ClassID kToolBox = 0x1D010, kTextToolClass = 0x1D303;
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> selecting{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    IxUIDRefList before;
    (void)IxLayObjUtils::GetDocumentItems(Target(), before, 0);
    ASSERT_EQ(before.GetCount(), 1);
    const IxUIDRef storyFrame = *before.GetAt(0);
    auto put = Command();
    ASSERT_EQ(put->Do(), 0);
    ASSERT_EQ(put->GetNewItems().GetCount(), 1);
    const IxUIDRef item = *put->GetNewItems().GetAt(0);
    auto &driver = marks.host.driver;
    ASSERT_NE(driver.AddSpread(db, 1), kInvalidUID);
    const IxUIDRef later = UIDRefToIxUIDRef(UIDRef(db, driver.Frame(db, driver.LayerOf(db, 1), PMRect(0, 0, 40, 40))));
    PlacedComp components;
    components.items = {later, item};
    const auto Selected = [] {
        IxUIDRefList list;
        (void)IxLayoutUtils::GetSelection(&list, 0);
        std::vector<IxUIDRef> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(*list.GetAt(i));
        return out;
    };
    const IxUIDRefList earlier(storyFrame);
    ASSERT_EQ(IxLayoutUtils::SetSelection(earlier), 0);
    ASSERT_TRUE(hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, kTextToolClass));
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    ASSERT_EQ(IxTextUtils::GetStoryOfFrame(storyFrame, story, start, end, length), 0);
    ASSERT_GE(end - start, 3);
    ASSERT_EQ(IxTextUtils::SetTextSelection(story, start + 1, start + 3), 0);

    auto *select = new CmdSelectComp(app.get());
    select->SetDocument(cover.get());
    select->SetComponent(komKeyObj(kComponent, kNorth));
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), select, 1), 0);
    EXPECT_EQ(Selected(), std::vector<IxUIDRef>{item});
    EXPECT_TRUE(IxLayoutUtils::IsToolActive(CmdSelectComp::kLayoutTool));

    ASSERT_TRUE(driver.Undo(db));
    EXPECT_EQ(Selected(), std::vector<IxUIDRef>{storyFrame});
    EXPECT_TRUE(IxLayoutUtils::IsToolActive(CmdSelectComp::kTextTool));
    IxUIDRef frame, selectedStory;
    int32_t from = 0, to = 0, storyLength = 0;
    ASSERT_EQ(IxTextUtils::GetTextSelection(frame, selectedStory, from, to, storyLength), 1);
    EXPECT_TRUE(selectedStory == story);
    EXPECT_EQ(from, start + 1);
    EXPECT_EQ(to, start + 3);
    const IxUIDRefList none;
    EXPECT_EQ(IxLayoutUtils::SetSelection(none), 0);
}

// The automatic placement places the components of the elements on the document's pages that its
// file does not hold yet, and leaves an automatic component out; run again it places nothing more.
TEST_F(PutCompHostTest, TheAutomaticPlacementPlacesWhatTheFileDoesNotHoldYet) {
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> storyFacades{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    SizingPict pictures;
    AddAssetComponent();
    komData automatic = doubles->components->FindComponent(komKeyObj(3900, kNorth), 0)->GetData();
    automatic.komkeyi = 3901;
    automatic.komspes = 4;
    doubles->components->components.emplace(std::make_pair(3901, kNorth), new LComponent(model, automatic));
    const auto Items = [&] {
        IxUIDRefList items;
        (void)IxLayObjUtils::GetDocumentItems(Target(), items, 0);
        return items.GetCount();
    };
    const auto Held = [&](int32_t component) {
        return dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)))
            ->HasComponentMark(komKeyObj(component, kNorth));
    };
    const int32_t before = Items();
    ASSERT_EQ(Held(3900), 0);
    // The roses stand on the cover's first page.
    Element *roses = doubles->elements->FindElement(proKeyObj(2001, kNorth), 0);
    ASSERT_NE(roses, nullptr);
    roses->SetPageRange(1, 1);

    auto *place = new CmdAutoPlace(app.get());
    place->SetDocument(cover.get());
    ASSERT_EQ(IxCmdUtils::ProcessCommand(Target(), place, 1), 0);
    EXPECT_EQ(Held(3900), 1);
    EXPECT_EQ(Held(3901), 0) << "an automatic component is left out";
    const int32_t placed = Items();
    EXPECT_GT(placed, before);

    CmdAutoPlace again(app.get());
    again.SetTarget(Target());
    again.SetDocument(cover.get());
    ASSERT_EQ(again.Do(), 0);
    EXPECT_EQ(Items(), placed) << "what the file holds is not placed twice";
}

// The element's extent is that of its components the file holds, at their stored positions and
// sizes: nothing (0 x 0) before the roses' component is placed, its rectangle after; one a page
// further lies a page width to the right. A file or an element that is not there is refused.
TEST_F(PutCompHostTest, TheElementsSizeIsTheExtentOfItsPlacedComponents) {
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    Element *roses = doubles->elements->FindElement(proKeyObj(2001, kNorth), 0);
    ASSERT_NE(roses, nullptr);
    ZTRealRect bounds(1, 1, 2, 2);
    ASSERT_EQ(CmdSetElemSize::ComputeElementBounds(Target(), *cover, *roses, bounds), 0);
    EXPECT_EQ(bounds, ZTRealRect()) << "no component placed";

    auto put = Command();
    ASSERT_EQ(put->Do(), 0);
    ASSERT_EQ(HeldByFile(), 1);
    IxUIDRef page;
    const double width = IxPageUtils::GetPageWidth(IxUIDRefUtils::GetRelatedOne(page, Target(), 0));
    ASSERT_GT(width, 0);
    const struct {
        int16_t offset;
        double left;
    } cases[] = {{0, 40}, {1, 40 + width}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset);
        ASSERT_EQ(North().SetPosition(40, 60, c.offset), 0);
        ASSERT_EQ(North().SetSize(120.5, 30), 0);
        ASSERT_EQ(CmdSetElemSize::ComputeElementBounds(Target(), *cover, *roses, bounds), 0);
        EXPECT_DOUBLE_EQ(bounds.left, c.left);
        EXPECT_DOUBLE_EQ(bounds.top, 60);
        EXPECT_DOUBLE_EQ(bounds.right - bounds.left, 120.5);
        EXPECT_DOUBLE_EQ(bounds.bottom - bounds.top, 30);
    }

    CmdSetElemSize unknownFile(app.get());
    unknownFile.SetTarget(Target());
    unknownFile.SetVariantFile(dvfKeyObj(999999));
    unknownFile.SetElement(proKeyObj(2001, kNorth));
    EXPECT_EQ(unknownFile.Do(), VESKNGERR_DVF_NOTFOUND);
}

// A stored layout counts as on the correction layer when one of its boxes lies on it, whichever;
// the layer's name comes from the central configuration, and a document whose variant does not
// match its template is left as it is.
class CorrectionLayerPutCompHostTest : public PutCompHostTest {
protected:
    void BeforeLogin() override {
        PutCompHostTest::BeforeLogin();
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', "
            "'CorrectionLayerName', 'Corrections')");
    }
};

TEST_F(CorrectionLayerPutCompHostTest, TheCorrectionLayerIsFoundAmongTheBoxesOfALayout) {
    IxLayObj boxes(1);
    auto *impl = static_cast<IxLayObjInImpl *>(boxes.GetImpl());
    ASSERT_NE(impl, nullptr);
    for (const char16_t *name : {u"Layer 1", u"Corrections"}) {
        InPageItem item = pageitemfixtures::Frame(impl->pageItems.GetCount() + 1, 0, 0, 30, 30);
        item.layer = ZTWString(name);
        ASSERT_EQ(impl->pageItems.AddCopy(item), 0);
    }
    const struct {
        const char16_t *layer;
        int32_t found;
    } cases[] = {{u"Corrections", 1}, {u"Layer 1", 1}, {u"Layer 2", 0}, {u"corrections", 0}};
    for (const auto &c : cases)
        EXPECT_EQ(CmdUpdateCorrectionLayerComps::HasBoxOnLayer(boxes, ZTWString(c.layer)), c.found)
            << ZTWStringToUTF8(ZTWString(c.layer)).GetText();
    EXPECT_EQ(CmdUpdateCorrectionLayerComps::HasBoxOnLayer(layout, ZTWString(u"Corrections")), 0);

    CmdUpdateCorrectionLayerComps update(app.get());
    ZTWString name;
    ASSERT_EQ(update.ReadLayerName(name), 0);
    EXPECT_EQ(std::string(ZTWStringToUTF8(name).GetText()), "Corrections");

    ASSERT_EQ(HeldByFile(), 0);
    auto put = Command();
    ASSERT_EQ(put->Do(), 0);
    ASSERT_EQ(HeldByFile(), 1);
    ASSERT_FALSE(cover->VariantMatchesTemplate());
    update.SetTarget(Target());
    update.SetDocument(cover.get());
    EXPECT_EQ(update.Do(), 0);
    EXPECT_EQ(HeldByFile(), 1);
}

// Layouts kept as serialised bytes by the blob double and read back from them.
class StoredLayouts : public domaindoubles::BlobMgr {
public:
    using BlobMgr::BlobMgr;
    int32_t ReadBlobObject(const bloKeyObj &key, int32_t, ZTBlob &target) override {
        auto found = loaded.find(Of(key));
        return found == loaded.end() ? VESKNGERR_BLO_NOTFOUND : ReadObjectFromBlob(found->second, target);
    }
};

class CorrectionLayerMatchingTest : public CorrectionLayerPutCompHostTest {
protected:
    void BeforeLogin() override {
        CorrectionLayerPutCompHostTest::BeforeLogin();
        Sql("UPDATE dok SET dokvgbkeyi = 5 WHERE dokkeyi = 1000");
    }
};

// Of the components on the correction layer that the document lacks, those of its variant file's
// elements are recorded not placed; one of another element of the document keeps its placement.
TEST_F(CorrectionLayerMatchingTest, OnlyTheVariantFilesComponentsAreRecordedNotPlaced) {
    ASSERT_EQ(cover->VariantMatchesTemplate(), 1);
    // As the application's start-up sets it: the layouts read are the host's.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    auto *blobs = new StoredLayouts(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
    const komKeyObj own(kComponent, kNorth), other(kComponent + 7, kNorth);
    komData row = North().GetData();
    row.komkeyi = other.komkeyi;
    doubles->components->components.emplace(std::make_pair(other.komkeyi, other.komkavkeyi),
                                            new LComponent(model, row));
    IxLayObj corrections(1);
    InPageItem item = pageitemfixtures::Frame(1, 0, 0, 30, 30);
    item.layer = ZTWString(u"Corrections");
    ASSERT_EQ(static_cast<IxLayObjInImpl *>(corrections.GetImpl())->pageItems.AddCopy(item), 0);
    for (const komKeyObj &key : {own, other}) {
        ASSERT_EQ(WriteObjectToBlob(*corrections.GetData(), blobs->loaded[{key.komkeyi, 2, key.komkavkeyi}]), 0);
        ASSERT_EQ(cover->SetComponentPlaced(key, kavKeyObj(kNorth), 1, 0, 0, -1), 0);
    }
    doubles->components->variantFileComponents[kFile] = {own};
    doubles->components->documentComponentKeys[kFile] = {own, other};

    CmdUpdateCorrectionLayerComps update(app.get());
    update.SetTarget(Target());
    update.SetDocument(cover.get());
    ASSERT_EQ(update.Do(), 0) << log.All();
    auto *file = dynamic_cast<DocVarFile *>(documentmodel::StoreOf(model, 4640)->Find(dvfKeyObj(kFile)));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->HasComponentMark(own), 0);
    EXPECT_EQ(file->HasComponentMark(other), 1);
}

Document *g_front = nullptr;

FrontDocumentRoutines FrontRoutines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) -> Document * { return g_front; };
    routines.getDocDbContextByDokSlug = routines.getDocDbContext;
    return routines;
}

// The layout the components module builds for an asset without a stored layout: one picture box
// whose image slug names the file the pictures module places the image from.
TEST_F(PutCompHostTest, AFreshAssetBoxOfTheComponentsModuleNamesThePlacementFile) {
    AddAssetComponent();
    SizingPict pictures;
    pictures.placedVersion = 4;
    pictures.placedKind = 3;
    g_front = cover.get();
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, FrontRoutines};
    // The layout objects the module makes are the host's.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    ModComp components;
    components.SetApp(app.get());
    IxLayObj built(1);
    int32_t pictureBox = 0;
    ASSERT_EQ(components.GetComponentLayObj(Target(), komKeyObj(3900, kNorth), built, 0, &pictureBox), 0);
    EXPECT_EQ(pictureBox, 1);
    IxUIDRefList refs;
    ASSERT_EQ(built.GetPageItemRefs(refs, -1), 0);
    ASSERT_EQ(refs.GetCount(), 1);
    IxBldSlug image;
    ASSERT_EQ(built.GetSlug(*refs.GetAt(0), image), 1);
    EXPECT_EQ(image.GetImageKey(), 5);
    EXPECT_EQ(image.GetVersion(), 4);
    EXPECT_EQ(image.GetImageType(), 3);
    // A placement file the pictures module cannot tell ends the building.
    pictures.failingPlacementFile = 5;
    EXPECT_EQ(components.GetComponentLayObj(Target(), komKeyObj(3900, kNorth), built, 0, &pictureBox), 0x80004);
    g_front = nullptr;
}

// Placed through the components module, the position is written back into the component when the
// document's own list of component keys holds it, not because a variant file does.
TEST_F(PutCompHostTest, TheComponentsModuleWritesBackWhenTheDocumentListsTheComponentKey) {
    testsupport::ScopedSlot<CompCommandMakers> makers{CompCommandMakersSlot, ComponentCommandMakers};
    testsupport::ScopedSlot<IxSnapShotHost> snapshots{IxSnapShotHostSlot, InSnapShotUtilsRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    g_front = cover.get();
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, FrontRoutines};
    // The layout objects the module makes are the host's.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    ASSERT_EQ(cover->VariantMatchesTemplate(), 0);
    const komKeyObj key(kComponent, kNorth);
    const struct Case {
        const char *name;
        bool inVariantFile, inDocumentKeys, writesBack;
    } cases[] = {{"held by the variant file", true, false, false}, {"listed by the document", false, true, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(cover->SetComponentPlaced(key, kavKeyObj(kNorth), c.inVariantFile ? 1 : 0, 0, 0, -1), 0);
        cover->GetComponentKeys().Reset(0);
        if (c.inDocumentKeys) {
            ASSERT_EQ(cover->GetComponentKeys().Add(key), 0);
        }
        ModComp components;
        components.SetApp(app.get());
        ZTObjArr keys;
        ASSERT_EQ(keys.Add(key), 0);
        IxUIDRefList placed;
        const int32_t writesBefore = doubles->blobs->writes;
        ASSERT_EQ(components.PutComponentsIntoDoc(Target(), *cover, keys, 0, &point, &placed, 0), 0);
        ASSERT_GT(placed.GetCount(), 0);
        EXPECT_EQ(doubles->blobs->writes > writesBefore, c.writesBack);
        ASSERT_TRUE(marks.host.driver.Undo(db));
        Changed();
    }
    g_front = nullptr;
}

} // namespace put_comp_host_test
