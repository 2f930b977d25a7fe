// Components dragged onto the front database document: the drag receiver takes one or several
// components of the current element, hands them to the components module centred on the drop
// point, keeps out what is not for print, and stops at a locked layer before anything is placed.
// Beside it, on the same session: the component actions (unplacing, the translation status), the
// copy-text box frame that keeps its content, the sticker categories resolved by name, and the
// element list's component list and thumbnails over the element's components, and where a
// component was copied from.
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModComp.h"
#include "tests/support/ConfigModuleDouble.h"
#include "app/contracts/IModCompUI.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/core/InLayerUtils.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxTextUtilsHost.h"
#include "ix/objects/IxLayoutFacadeHost.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "db/cnfData.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/CompTemplate.h"
#include "datamodel/kypData.h"
#include "base/core/container/LBArray2.h"
#include "modules/compcmds/CmdPutImageIntoDoc.h"
#include "modules/compcmds/CmdPutTemplIntoDoc.h"
#include "modules/pictures/ZTPict2.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModPictUI.h"
#include "ix/core/IxUtils.h"
#include "ix/core/IxUtilsHost.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "base/core/misc/ZTImageList.h"
#include "datamodel/thnData.h"
#include "managers/sql/VeskNGErrors.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "modules/compcmds/CmdDeleteCompFromDoc.h"
#include "modules/compcmds/CmdDeleteTextCompFromDoc.h"
#include "modules/compcmds/CmdSelectComps.h"
#include "modules/compcmds/CmdUpdateAllCompsOrder.h"
#include "modules/compcmds/CmdUpdateCompsOrder.h"
#include "modules/compui/CompArtAssignListBoxData.h"
#include "modules/compui/CompImageListData.h"
#include "modules/compui/PalEditCompArtAssign.h"
#include "modules/compui/CompListBoxData.h"
#include "ix/window/IxWindowManager.h"
#include "ix/window/IxPallete.h"
#include "app/core/PalElementListSeam.h"
#include "app/contracts/IPalElementList.h"
#include "modules/compui/DlgComponentHistory.h"
#include "base/core/list/MCVarData2.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/objects/Article.h"
#include "managers/sql/KomPredecessorInfoArr.h"
#include "modules/compui/ModCompDocDragReceiver.h"
#include "modules/compui/ModCompLayoutEventReceiverUI.h"
#include "modules/compui/ModCompUI.h"
#include "app/core/CompTemplatePlacementSeam.h"
#include "modules/templateui/PalCompTemplateMakers.h"
#include "modules/context/ModContext.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/CachedWeeklyFlyer.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ElementModuleDouble.h"
#include "tests/support/TextApp.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/RasterModuleDouble.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
// An element layout dropped.
#include "app/contracts/IModRaster.h"
#include "base/core/misc/ZTTextHandler.h"
#include "app/core/CompCommandSeam.h"
#include "datamodel/rafData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCommand.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/impl/IElementRightsMgr.h"
#include "app/core/AppTxtHand.h"
// Components placed from the element browser.
#include "app/contracts/IModElement.h"
#include "base/core/misc/ConfigW.h"
#include "modules/components/CompPropertySetting.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace comp_drop_host_test {

using Flyer = demosession::WeeklyFlyerKeys;
using storagetest::StorageHost;

constexpr int32_t kFruitStand = 18901000;
// The demo logo folders' catalogue types, the apple folder and its variant of every type.
constexpr int32_t kBrandsType = 14800001, kRegionalType = 14800002, kApple = 14800102, kApplePlain = 14800201;
constexpr int32_t kShelf = 17108001, kSign = 17108002, kWebOnly = 17108003, kElsewhere = 17108004;
constexpr int32_t kGlobal = 17108005;
// The fruit stand's two articles.
constexpr int32_t kApples = 18902001, kPears = 18902002;

Document *g_flyer = nullptr;
Document *TheFlyer(DataModelFactory *, const IxUIDRef &) {
    return g_flyer;
}
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = TheFlyer;
    // The flyer in front is the database document: its slug names its variant file.
    routines.readDvfKeyFromDokSlug = [](const IxUIDRef &, dvfKeyObj &key) {
        key = dvfKeyObj(Flyer::kDvf);
        return int32_t{1};
    };
    return routines;
}
IxModuleManager *g_modules = nullptr;
IxWindowManager *g_windows = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    data.windowManager = [] { return g_windows; };
    return data;
}

// A component of the fruit stand: placed in the flyer, placed in another document (0 for none),
// and for print (kompfls 0) or the internet.
std::string Component(int32_t key, int32_t document, int32_t internet) {
    return "INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
           "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
           std::to_string(key) + ", " + std::to_string(Flyer::kVariant) + ", " + std::to_string(kFruitStand) + ", " +
           std::to_string(document) + ", 'Part " + std::to_string(key) + "', 2, 2, 0, 1, 0, 0, 3276800, 3276800, 0, " +
           std::to_string(internet) + ", 0);";
}

// The commands the actions hand to the command path, by kind; none of them runs.
std::vector<std::string> g_commands;
int32_t RecordCommand(const IxUIDRef &, IxCommand *command, int16_t) {
    if (const auto *order = dynamic_cast<CmdUpdateCompsOrder *>(command)) {
        g_commands.push_back("order of " + std::to_string(order->GetBoxes().GetCount()) + " box");
        delete command;
        return 0;
    }
    g_commands.push_back(dynamic_cast<CmdDeleteTextCompFromDoc *>(command) ? "unplace text"
                         : dynamic_cast<CmdDeleteCompFromDoc *>(command)   ? "unplace"
                         : dynamic_cast<CmdSelectComps *>(command)         ? "select"
                                                                           : "other");
    delete command;
    return 0;
}

// The unplace question's texts and the answer the test gives.
std::vector<std::string> g_unplaceQuestions;
int32_t g_unplaceAnswer = IxAlertNo;
int32_t AnswerUnplace(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_unplaceQuestions.push_back(demosession::S(text));
    return g_unplaceAnswer;
}

// The component rights the test grants on the document.
class GrantedRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override { return Answer(layout, out); }
    int32_t MayModifyTextContent(const dokKeyObj &, int32_t *out) override { return Answer(text, out); }
    static int32_t Answer(int32_t granted, int32_t *out) {
        if (out)
            *out = granted;
        return granted;
    }
    int32_t layout = 1;
    int32_t text = 1;
};

// The components module as the drop sees it: the stored union it is told, and what it was asked
// to place.
class Placing : public IxModule, public testsupport::CompModuleDouble {
public:
    Placing() : IxModule(1004) {}
    // The diameter feature's article field and tolerance; off while the field is empty.
    bool GetTamsirowDiameterSettings(ZTWString &field, int32_t &percent) const override {
        field = diameterField;
        percent = diameterTolerance;
        return diameterField.GetLength() != 0;
    }
    ZTWString diameterField;
    int32_t diameterTolerance = 0;
    int32_t GetComponentsBounds(const IxUIDRef &, const ZTObjArr &, ZTRealRect &out) override {
        out = bounds;
        return 0;
    }
    int32_t PutComponentsIntoDoc(const IxUIDRef &, Document &, const ZTObjArr &components, int32_t allVariants,
                                 const ZTRealPoint *drop, IxUIDRefList *newItems, int32_t) override {
        if (newItems && !made.IsNull() && newItems->Add(made) != 0)
            return ZTErr::ALLOCERR;
        placed.clear();
        for (int32_t i = 0; i < components.GetCount(); ++i)
            placed.push_back(static_cast<const komKeyObj &>(*components.GetAt(i)).komkeyi);
        at = drop ? *drop : ZTRealPoint(-1, -1);
        points.push_back(at);
        variants = allVariants;
        ++calls;
        return 0;
    }
    int32_t ApplyElementLayout(const IxUIDRef &, Document &, const proKeyObj &element, const rafKeyObj &layout,
                               const ZTRealRect *area) override {
        applied.push_back({element.prokeyi, layout.rafkeyi, area ? *area : ZTRealRect()});
        return 0;
    }
    struct Applied {
        int32_t element, layout;
        ZTRealRect area;
    };
    std::vector<Applied> applied;
    int32_t PutComponentIntoDoc(const IxUIDRef &, Document &, const komKeyObj &component, int32_t allVariants,
                                const ZTRealPoint *position, IxUIDRefList *, int32_t) override {
        placed = {component.komkeyi};
        at = position ? *position : ZTRealPoint(-1, -1);
        points.push_back(at);
        variants = allVariants;
        ++calls;
        return 0;
    }
    int32_t PutTextComponentIntoDoc(const IxUIDRef &, Document &, const komKeyObj &component, const IxUIDRef &,
                                    int32_t allVariants, int32_t position, int32_t) override {
        intoFrame = {component.komkeyi, allVariants, position};
        ++calls;
        return 0;
    }
    // Component, all-variants flag and text position of the last copy text put into a frame.
    std::vector<int32_t> intoFrame;
    int32_t PutTextComponentsIntoDoc(const IxUIDRef &, Document &, const ZTObjArr &components, const IxUIDRef &,
                                     int32_t allVariants, int32_t local, int32_t copyAll, int32_t placeAll,
                                     int32_t position, int32_t) override {
        placed.clear();
        for (int32_t i = 0; i < components.GetCount(); ++i)
            placed.push_back(static_cast<const komKeyObj &>(*components.GetAt(i)).komkeyi);
        textChoices = {allVariants, local, copyAll, placeAll, position};
        ++calls;
        return 0;
    }
    // The component found placed, when the test gives one.
    int32_t FindDocComponent(const IxUIDRef &, const komKeyObj &component, DocComponent &out, int32_t) override {
        if (component.komkeyi != found.ComponentKey.komkeyi || component.komkavkeyi != found.ComponentKey.komkavkeyi)
            return 0;
        return out.Assign(found) == 0 ? 1 : 0;
    }
    DocComponent found;
    ZTRealRect bounds;
    std::vector<int32_t> textChoices;
    // The page item the placement makes, when the test gives one.
    IxUIDRef made;
    std::vector<int32_t> placed;
    ZTRealPoint at;
    // Every placement's point, in order.
    std::vector<ZTRealPoint> points;
    int32_t variants = -1;
    int32_t calls = 0;
};

class CompDropHostTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql(Component(kShelf, Flyer::kDok, 0));
        Sql(Component(kSign, 0, 0));
        Sql(Component(kWebOnly, 0, 1));
        Sql(Component(kElsewhere, Flyer::kDok + 1, 0));
        // The shelf stands for the stand's pears, then its apples, and for an article the variant lacks.
        Sql("INSERT INTO kaz (kazkomkeyi, kazartkeyi, kazkavkeyi, kaznums) VALUES (" + std::to_string(kShelf) + ", " +
            std::to_string(kPears) + ", 0, 1), (" + std::to_string(kShelf) + ", " + std::to_string(kApples) +
            ", 0, 2), (" + std::to_string(kShelf) + ", 18902999, 0, 3)");
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
            std::to_string(kGlobal) + ", 0, " + std::to_string(kFruitStand) +
            ", 0, 'Global part', 2, 2, 0, 1, 0, 0, "
            "3276800, 3276800, 0, 0, 0);");
        // The element's document reads its components, as the element list palette has them.
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(
                      vgbKeyObj(Flyer::kTemplate), proKeyObj(kFruitStand, Flyer::kVariant), nullptr, &stand, 2, 63),
                  0)
            << log.All();
        ASSERT_NO_FATAL_FAILURE(demosession::OpenCachedWeeklyFlyer(ObjectModel(), factory, nullptr, flyer));
        g_flyer = flyer;
        rights = new GrantedRights(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, rights), 0);
        doc = host.driver.NewDocument("flyer");
        ASSERT_NE(doc, nullptr);
        g_modules = &modules;
        // The session exists once logged in.
        module = std::make_unique<ModCompUI>(factory);
        receiver = std::make_unique<ModCompDocDragReceiver>(*module);
        // Modules register themselves with the session's module manager, which then owns them.
        placing = new Placing;
        context = new ModContext;
        ZTObjArr element;
        ASSERT_EQ(element.Add(proKeyObj(kFruitStand, Flyer::kVariant)), 0);
        context->SetProducts(element);
    }
    void TearDown() override {
        receiver.reset();
        module.reset();
        delete placing;
        delete context;
        g_modules = nullptr;
        g_flyer = nullptr;
        if (stand)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kFruitStand, Flyer::kVariant)),
                      "the session ends next");
        EditorSession::TearDown();
    }
    // A payload of several components (storage type 2) or of one (type 3).
    static ZTBuffer Payload(const std::vector<int32_t> &keys) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        if (keys.size() == 1) {
            KeyMessage one(ModCompDocDragReceiver::kComponent, keys[0], Flyer::kVariant);
            EXPECT_EQ(writer.Write(one), 0);
            return buffer;
        }
        ZTObjArr list;
        for (int32_t key : keys)
            EXPECT_EQ(list.Add(komKeyObj(key, Flyer::kVariant)), 0);
        DataSetArrMessage many(ModCompDocDragReceiver::kComponents, list);
        EXPECT_EQ(writer.Write(many), 0);
        return buffer;
    }
    template <class Message> static ZTBuffer Payload(Message &message) {
        ZTBuffer buffer;
        IxStorageWriter writer(&buffer);
        EXPECT_EQ(writer.Write(message), 0);
        return buffer;
    }
    int32_t Accepts(const ZTBuffer &buffer) {
        IxStorageReader reader(&buffer);
        int32_t cursor = 0;
        return receiver->CanAccept(ZTRealPoint(), reader) && receiver->CanDropAt(ZTRealPoint(), reader, cursor);
    }
    void Drop(const ZTBuffer &buffer, const ZTRealPoint &at) {
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver->OnDrop(at, reader), 0);
    }
    // The outline the drag shows; (-1, -1) when the receiver gives none.
    ZTRealPoint DropSize(const ZTBuffer &buffer) {
        IxStorageReader reader(&buffer);
        ZTRealPoint size;
        return receiver->GetDropSize(reader, size) ? size : ZTRealPoint(-1, -1);
    }
    // A stored layout of one frame at (left, top, right, bottom), as the blob table holds it.
    std::string StoredLayoutHex(double left, double top, double right, double bottom) {
        IxLayObj stored;
        if (!stored.GetImpl()) {
            ADD_FAILURE() << "no host layout objects: the test fills their slot";
            return std::string();
        }
        EXPECT_EQ(static_cast<IxLayObjInImpl *>(stored.GetImpl())
                      ->pageItems.AddCopy(pageitemfixtures::Frame(1, left, top, right, bottom)),
                  0);
        ZTBinary bytes;
        EXPECT_EQ(ClientBlobMgr(factory).WriteObject(*stored.GetData(), bytes), 0);
        std::string hex;
        for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
            static const char digits[] = "0123456789ABCDEF";
            hex += digits[bytes.GetData()[i] >> 4];
            hex += digits[bytes.GetData()[i] & 15];
        }
        return hex;
    }
    // A component template of the type with its size, its stored layout, held as the template
    // palette leaves it.
    void AddTemplate(int32_t key, int32_t type, double width, double height) {
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
            "kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, "
            "kypovrc) VALUES (" +
            std::to_string(key) + ", 0, 8400010, 0, 0, 'Template " + std::to_string(key) + "', " +
            std::to_string(type) + ", 0, 0, 0, '', 1, 0, " + std::to_string(int32_t(width * 65536)) + ", " +
            std::to_string(int32_t(height * 65536)) + ", 0, 1, 0, '', '')");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(key) + ", 1, 0, X'" +
            StoredLayoutHex(0, 0, width, height) + "')");
        kypData row;
        ASSERT_EQ(ClientKypMgr(factory).LoadByKey(kypKeyObj(key, 0), row), 0) << log.All();
        ASSERT_EQ(ObjectMgr(ObjectModel(), CompTemplate::kReadOnlyCache)
                      .Add(kypKeyObj(key, 0), new CompTemplate(ObjectModel(), row, 0)),
                  0);
    }
    static ZTBuffer Templates(const std::vector<int32_t> &keys) {
        ZTObjArr list;
        for (int32_t key : keys)
            EXPECT_EQ(list.Add(kypKeyObj(key, 0)), 0);
        DataSetArrMessage message(ModCompDocDragReceiver::kTemplates, list);
        return Payload(message);
    }
    int32_t Accepts(const std::vector<int32_t> &keys) {
        const ZTBuffer buffer = Payload(keys);
        IxStorageReader reader(&buffer);
        int32_t cursor = 0;
        return receiver->CanAccept(ZTRealPoint(), reader) && receiver->CanDropAt(ZTRealPoint(), reader, cursor);
    }
    void Drop(const std::vector<int32_t> &keys, const ZTRealPoint &at) {
        const ZTBuffer buffer = Payload(keys);
        IxStorageReader reader(&buffer);
        EXPECT_EQ(receiver->OnDrop(at, reader), 0);
    }

    StorageHost host;
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines()};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<CompTemplatePlacementTest> placement{CompTemplatePlacementSlot, &MayPlaceCompTemplates};
    IxModuleManager modules;
    std::unique_ptr<ModCompUI> module;
    std::unique_ptr<ModCompDocDragReceiver> receiver;
    Placing *placing = nullptr;
    GrantedRights *rights = nullptr;
    ModContext *context = nullptr;
    Document *flyer = nullptr;
    Document *stand = nullptr;
    IDataBase *doc = nullptr;
};

TEST_F(CompDropHostTest, DroppedComponentsAreCentredOnThePointAndWhatIsNotForPrintHereStaysOut) {
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front)) << "the host's document is in front";

    // Two components with a stored union of 200 x 100 dropped at (300, 400).
    placing->bounds = ZTRealRect(40, 60, 240, 160);
    EXPECT_TRUE(Accepts({kShelf, kSign}));
    Drop({kShelf, kSign}, ZTRealPoint(300, 400));
    ASSERT_EQ(placing->calls, 1) << log.All();
    EXPECT_EQ(placing->placed, (std::vector<int32_t>{kShelf, kSign}));
    EXPECT_DOUBLE_EQ(placing->at.x, 200.0);
    EXPECT_DOUBLE_EQ(placing->at.y, 350.0);
    EXPECT_EQ(placing->variants, 0) << "no copies in other variants: nothing asked";

    // One component without stored layout: a 100 x 100 outline.
    placing->bounds = ZTRealRect();
    Drop({kSign}, ZTRealPoint(300, 400));
    ASSERT_EQ(placing->calls, 2);
    EXPECT_DOUBLE_EQ(placing->at.x, 250.0);
    EXPECT_DOUBLE_EQ(placing->at.y, 350.0);

    // Internet-only components and those placed in another document are left out of a drop.
    EXPECT_FALSE(Accepts({kWebOnly}));
    EXPECT_FALSE(Accepts({kElsewhere, kWebOnly}));
    Drop({kWebOnly, kSign, kElsewhere}, ZTRealPoint(300, 400));
    ASSERT_EQ(placing->calls, 3);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{kSign});
    EXPECT_FALSE(Accepts({kShelf + 100})) << "a component that does not exist";

    // On a locked layer nothing reaches the components module.
    ZTWString layer;
    IxDocUtils::GetActiveLayerName(layer, front);
    ASSERT_EQ(InLayerUtils::SetLayerLocked(front, layer, 1), 0);
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(kSign, Flyer::kVariant)), 0);
    EXPECT_EQ(module->PlaceComponents(front, *flyer, keys, nullptr), IxErr::LOCKED_LAYER);
    Drop({kSign}, ZTRealPoint(300, 400));
    EXPECT_EQ(placing->calls, 3);
}

TEST_F(CompDropHostTest, WithSelectingAfterPlacementTheNewItemsAreSelected) {
    // The session's central configuration "VESK" with the switch on.
    auto *central = MadeManager<ICentralConfigMgr>(ICentralConfigMgr::kInterfaceId);
    ASSERT_NE(central, nullptr);
    cnfData row;
    row.cnfnamc = ZTWString(u"VESK");
    row.cnfsecc = ZTWString(u"Components");
    row.cnftagc = ZTWString(u"SelectInDocumentAfterPlacement");
    // A flag as the central configuration writes them.
    row.cnfvalc = ZTWString(u"Y");
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(row), 0);
    ASSERT_EQ(central->LoadFromRows(rows), 0);
    ASSERT_EQ(module->ReadConfiguration(), 0);
    ASSERT_EQ(module->IsSelectAfterPlacement(), 1);
    const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(0, 0, 40, 40));
    placing->made = StorageHost::Handle(doc, frame);
    Drop({kShelf, kSign}, ZTRealPoint(300, 400));
    ASSERT_EQ(placing->calls, 1);
    IxUIDRefList selected;
    ASSERT_EQ(IxLayoutUtils::GetSelection(&selected, 0), 1);
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(*selected.GetAt(0), placing->made);
}

TEST_F(CompDropHostTest, TheDragNeedsACurrentElementAndTheRightsOfItsKindAndStickersAreResolvedByName) {
    rights->layout = 0;
    EXPECT_FALSE(Accepts({kShelf})) << "one component needs the layout right";
    EXPECT_TRUE(Accepts({kShelf, kSign})) << "several take the text right too";
    rights->text = 0;
    EXPECT_FALSE(Accepts({kShelf, kSign}));
    rights->layout = rights->text = 1;
    context->SetProducts(ZTObjArr());
    EXPECT_FALSE(Accepts({kShelf, kSign}));
    EXPECT_FALSE(Accepts({kShelf}));

    // The sticker categories are every category of the configured name, each once.
    Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
        "(17108101, 1, 'Sticker', 1, 2, 40, 40, 0), (17108102, 1, 'Sticker', 1, 3, 40, 40, 0), "
        "(17108103, 1, 'Sticker 2', 1, 2, 40, 40, 0)");
    ASSERT_EQ(module->ResolveStickerCategories(ZTWString(u"Sticker")), 0) << log.All();
    const ZTKeyArr &keys = module->GetStickerCategories();
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_NE(keys.Find(17108101), -1);
    EXPECT_NE(keys.Find(17108102), -1);
    ASSERT_EQ(module->ResolveStickerCategories(ZTWString()), 0);
    EXPECT_EQ(module->GetStickerCategories().GetCount(), 0);
}

TEST_F(CompDropHostTest, ActionsUnplaceSelectAndSetTheTranslationStatusAndSingleComponentsArePlacedWithoutAsking) {
    // Only what the flyer's variant file holds is unplaced, each by its own command.
    ASSERT_EQ(flyer->SetComponentPlaced(komKeyObj(kShelf, Flyer::kVariant), kavKeyObj(Flyer::kVariant), 1, 1, 0, 0), 0);
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(komKeyObj(kShelf, Flyer::kVariant)), 0);
    ASSERT_EQ(keys.Add(komKeyObj(kSign, Flyer::kVariant)), 0);
    g_commands.clear();
    {
        testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordCommand};
        EXPECT_EQ(module->UnplaceComponents(keys), 0);
        EXPECT_EQ(module->SelectComponents(IxUIDRef(), *flyer, keys), 0);
        // The order of one box's copy texts, on the flyer's document; none without a database document.
        EXPECT_EQ(module->UpdateComponentOrder(IxUIDRef(), IxUIDRef()), 0);
        g_flyer = nullptr;
        EXPECT_EQ(module->UpdateComponentOrder(IxUIDRef(), IxUIDRef()), 0);
        g_flyer = flyer;
    }
    EXPECT_EQ(g_commands, (std::vector<std::string>{"unplace", "select", "order of 1 box"}));

    // With copies in two more project variants the user is asked; No unplaces the given copy,
    // Yes every copy, each by its own command.
    for (const int32_t other : {18900201, 18900202}) {
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
            std::to_string(kShelf) + ", " + std::to_string(other) + ", " + std::to_string(kFruitStand) + ", 0, 'Part " +
            std::to_string(kShelf) + "', 2, 2, 0, 1, 0, 0, 3276800, 3276800, 0, 0, 0);");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, proartkeyi, proprsnums) VALUES (" +
            std::to_string(kFruitStand) + ", " + std::to_string(other) +
            ", 18900100, 'Fruit stand', 1, 1, 1, 18900030, 0, 18902002, 1);");
        // As the element list's document of that variant has them.
        Document *variantStand = nullptr;
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(Flyer::kTemplate), proKeyObj(kFruitStand, other),
                                                           nullptr, &variantStand, 2, 63),
                  0)
            << other;
        ASSERT_NE(ClientComponentMgr(factory).FindComponent(komKeyObj(kShelf, other), 0), nullptr) << other;
    }
    {
        ZTObjArr shelf;
        ASSERT_EQ(shelf.Add(komKeyObj(kShelf, Flyer::kVariant)), 0);
        testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordCommand};
        testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerUnplace};
        AppTxtHand texts;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTTextHandler *before = ZTGetApplicationTextHandler();
        ZTSetApplicationTextHandler(&texts);
        const struct {
            int32_t answer;
            size_t commands;
        } answers[] = {{IxAlertNo, 1}, {IxAlertYes, 3}};
        for (const auto &a : answers) {
            g_commands.clear();
            g_unplaceQuestions.clear();
            g_unplaceAnswer = a.answer;
            EXPECT_EQ(module->UnplaceComponents(shelf), 0);
            EXPECT_EQ(g_commands, std::vector<std::string>(a.commands, "unplace")) << a.answer;
            EXPECT_EQ(g_unplaceQuestions,
                      std::vector<std::string>{
                          "Do you want to unplace the component Part 17108001 in the other project variants too?"})
                << a.answer;
        }
        // A copy only stored, in a variant no document of this session loaded, counts too.
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
            std::to_string(kShelf) + ", 18900203, " + std::to_string(kFruitStand) + ", 0, 'Part " +
            std::to_string(kShelf) + "', 2, 2, 0, 1, 0, 0, 3276800, 3276800, 0, 0, 0);");
        ASSERT_EQ(ClientComponentMgr(factory).FindComponent(komKeyObj(kShelf, 18900203), 0), nullptr);
        g_commands.clear();
        g_unplaceQuestions.clear();
        g_unplaceAnswer = IxAlertYes;
        EXPECT_EQ(module->UnplaceComponents(shelf), 0);
        EXPECT_EQ(g_commands, std::vector<std::string>(4, "unplace"));
        EXPECT_EQ(g_unplaceQuestions.size(), 1u);
        ZTSetApplicationTextHandler(before);
    }

    // Moving to an element: a local copy in a variant without the target element is found; the
    // global component and an element present in the copy's variant find none.
    {
        ZTObjArr local, global;
        ASSERT_EQ(local.Add(komKeyObj(kShelf, Flyer::kVariant)), 0);
        ASSERT_EQ(global.Add(komKeyObj(kGlobal, 0)), 0);
        const struct {
            const char *name;
            const ZTObjArr &keys;
            int32_t element;
            int32_t found;
        } moves[] = {{"element in the variant", local, kFruitStand, 0},
                     {"element missing in the variant", local, kFruitStand + 77, 1},
                     {"global component", global, kFruitStand + 77, 0}};
        for (const auto &m : moves) {
            int32_t error = -1;
            EXPECT_EQ(module->HasVariantsWithoutElement(proKeyObj(m.element, Flyer::kVariant), m.keys, error), m.found)
                << m.name;
            EXPECT_EQ(error, 0) << m.name;
        }
    }

    // Status 1 on the local layout component; 2 then stays without the central switch.
    ClientComponentMgr components(factory);
    LComponent *shelf = components.FindComponent(komKeyObj(kShelf, Flyer::kVariant), 0);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(module->SetTranslationStatus(keys, 1), 0);
    EXPECT_EQ(shelf->GetData().komflgi & 3, 1);
    EXPECT_EQ(module->SetTranslationStatus(keys, 2), 0);
    EXPECT_EQ(shelf->GetData().komflgi & 3, 2);
    EXPECT_EQ(module->SetTranslationStatus(keys, 0), 0);
    EXPECT_EQ(shelf->GetData().komflgi & 3, 2) << "status 2 is kept";

    // The frame of a copy-text box keeps its text content; other frames and plain documents may change.
    {
        testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
        testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
        const IxUIDRef root = StorageHost::Handle(doc, doc->GetRootUID());
        const UID box = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(0, 0, 80, 40));
        const UID picture = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(0, 50, 80, 90));
        KomSlug copyTextBox(kSign, kFruitStand, Flyer::kVariant, 0, 4, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, box), copyTextBox), 0);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, picture), copyTextBox), 0);
        ModCompLayoutEventReceiverUI layout(*module);
        EXPECT_EQ(layout.CanChangeItemContent(root, StorageHost::Handle(doc, box)), 1) << "no database document";
        DokSlug dok(Flyer::kDok, Flyer::kDva, Flyer::kDvf, Flyer::kVariant, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(root, dok), 0);
        EXPECT_EQ(layout.CanChangeItemContent(root, StorageHost::Handle(doc, box)), 0);
        EXPECT_EQ(layout.CanChangeItemContent(root, StorageHost::Handle(doc, picture)), 1);
        EXPECT_EQ(layout.CanPasteIntoItem(root, StorageHost::Handle(doc, box)), 0) << "the paste is not offered";
        // Before the paste runs: into the copy-text box's frame never, without a word; into an
        // asset component's frame only when the user agrees to the change of its type (Cancel is
        // preset).
        AppTxtHand texts;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTTextHandler *before = ZTGetApplicationTextHandler();
        ZTSetApplicationTextHandler(&texts);
        static std::vector<std::u16string> asked;
        asked.clear();
        static int16_t answer = 0;
        testsupport::ScopedSlot<IxAlertHook> alerts{
            IxAlertHookSlot, +[](const ZTWString &text, const ZTWString &, int16_t buttons, int16_t, int16_t preset) {
                asked.emplace_back(text.GetText(), static_cast<size_t>(text.GetLength()));
                EXPECT_EQ(buttons, IxAlertOk | IxAlertCancel);
                EXPECT_EQ(preset, IxAlertCancel);
                return static_cast<int32_t>(answer);
            }};
        EXPECT_EQ(layout.CanPasteIntoItemNow(root, StorageHost::Handle(doc, box)), 0);
        EXPECT_TRUE(asked.empty());
        KomSlug assetSlug(kSign, kFruitStand, Flyer::kVariant, 0, 3, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, picture), assetSlug), 0);
        answer = IxAlertCancel;
        EXPECT_EQ(layout.CanPasteIntoItemNow(root, StorageHost::Handle(doc, picture)), 0);
        answer = IxAlertOk;
        EXPECT_EQ(layout.CanPasteIntoItemNow(root, StorageHost::Handle(doc, picture)), 1);
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked.front(), u"This action leads to a change of the component type. The component is changed "
                                 u"into a layout object.");
        ZTSetApplicationTextHandler(before);
    }

    ZTObjArr missing;
    ASSERT_EQ(missing.Add(komKeyObj(kShelf + 100, Flyer::kVariant)), 0);
    EXPECT_EQ(module->SetTranslationStatus(missing, 1), VESKNGERR_KOM_NOTFOUND);

    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    placing->calls = 0;
    // One component without copies in other variants is placed in all without asking.
    int32_t answer = -1;
    const ZTRealPoint at(12, 34);
    ASSERT_EQ(module->PlaceComponent(front, *flyer, komKeyObj(kShelf, Flyer::kVariant), answer, &at), 0);
    ASSERT_EQ(placing->calls, 1);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{kShelf});
    EXPECT_EQ(placing->variants, 1);
    EXPECT_EQ(answer, -1) << "nothing was asked";
    EXPECT_DOUBLE_EQ(placing->at.x, 12.0);

    // Text components without copies: no choice is read, the text goes into this variant alone.
    int32_t choices[IModCompUI::kCopyTextChoices] = {-1, -1, -1, -1, -1};
    ZTObjArr signs;
    ASSERT_EQ(signs.Add(komKeyObj(kSign, Flyer::kVariant)), 0);
    ASSERT_EQ(module->PlaceTextComponents(front, *flyer, signs, IxUIDRef(), choices, 7), 0);
    ASSERT_EQ(placing->calls, 2);
    EXPECT_EQ(placing->textChoices, (std::vector<int32_t>{0, 0, 0, 0, 7}));
    EXPECT_EQ(choices[1], -1);

    // A logo variant of the logo palette's folders becomes a logo component of the element and
    // is placed at the point; on a locked layer nothing is made. Its layout is read as the host's
    // layout objects read it.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    // The variant's stored layout: one 60 x 40 frame, as the logo editor stores it.
    Sql("UPDATE blo SET bloblob = X'" + StoredLayoutHex(10, 20, 70, 60) +
        "' WHERE bloobjkeyi = " + std::to_string(kApplePlain) + " AND blotyps = 3 AND blokavkeyi = 0");
    for (const int32_t type : {kBrandsType, kRegionalType})
        ASSERT_EQ(ClientLogoMgr(factory).LoadLogos(ktyKeyObj(type)), 0) << log.All();
    ZTObjArr logoVariants;
    ASSERT_EQ(ClientLogoMgr(factory).GetLogoVariants(lgoKeyObj(kApple), logoVariants), 0) << log.All();
    const std::string logoRows = "kom WHERE komtyps = 5 AND komprokeyi = " + std::to_string(kFruitStand) +
                                 " AND komlf1i = " + std::to_string(kApplePlain);
    // The variant has no thumbnail of its own: the shared default picture stands in, and the
    // drop gives back the count it took of it.
    ThumbnailMgr thumbnails(factory);
    ZTBitMapRef standIn;
    ASSERT_EQ(thumbnails.GetThumbnailBitmap(thnKeyObj(7600001, 5, 0), 0, standIn, 0), 0) << log.All();
    ASSERT_FALSE(standIn.IsEmpty());
    thumbnails.SetDefaultThumbnail(standIn);
    const int32_t defaultCount = standIn.GetBitMap()->GetRefCount();
    ASSERT_EQ(module->PutLogoVariantIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant),
                                            lvaKeyObj(kApplePlain, 0), &at, 1),
              0)
        << log.All();
    EXPECT_EQ(standIn.GetBitMap()->GetRefCount(), defaultCount) << "the default picture is not held on to";
    ZTBitMapRef none;
    thumbnails.SetDefaultThumbnail(none);
    standIn.Release();
    standIn.Detach();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM " + logoRows), "1");
    EXPECT_EQ(Text("SELECT komwidi || 'x' || komheii || ' ' || komkavkeyi || ' ' || kombezc FROM " + logoRows),
              std::to_string(60 * 65536) + "x" + std::to_string(40 * 65536) + " 0 Apple plain");
    const int32_t logoComponent = std::stoi(Text("SELECT komkeyi FROM " + logoRows));
    // The element's open document, held under the element key, lists the new component.
    bool listed = false;
    for (int32_t i = 0; i < stand->GetCreatedComponentKeys().GetCount(); ++i)
        listed = listed ||
                 static_cast<const komKeyObj &>(*stand->GetCreatedComponentKeys().GetAt(i)).komkeyi == logoComponent;
    EXPECT_TRUE(listed);
    ASSERT_EQ(placing->calls, 3);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{logoComponent});
    EXPECT_DOUBLE_EQ(placing->at.x, 12.0);

    // The logo palette's "Assign to selected component": the component takes Apple green of
    // Print, its own name kept when the question is answered No.
    {
        constexpr int32_t kAppleGreen = 14800200, kPrint = 14800011;
        g_unplaceQuestions.clear();
        g_unplaceAnswer = IxAlertNo;
        // The update of the placed items runs in the application's session.
        testsupport::TextApp app(factory);
        testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerUnplace};
        module->SetApp(&app);
        const int32_t rc =
            module->AssignLogoVariant(front, *flyer, komKeyObj(logoComponent, 0), lvaKeyObj(kAppleGreen, kPrint));
        module->SetApp(nullptr);
        ASSERT_EQ(rc, 0) << log.All();
        EXPECT_EQ(g_unplaceQuestions,
                  std::vector<std::string>{"Do you want to use the logo variant name as the component name too?"});
        const LComponent *assigned =
            ClientComponentMgr(flyer->GetFactory()).FindComponent(komKeyObj(logoComponent, 0), 0);
        ASSERT_NE(assigned, nullptr);
        EXPECT_EQ(assigned->GetData().komlf1i, kAppleGreen);
        EXPECT_EQ(assigned->GetData().komlf2i, kApple);
        EXPECT_EQ(assigned->GetData().komlf3i, 3) << "the Print variant's version";
        EXPECT_EQ(demosession::S(assigned->GetData().kombezc), "Apple plain");
    }
    ZTWString layer;
    IxDocUtils::GetActiveLayerName(layer, front);
    ASSERT_EQ(InLayerUtils::SetLayerLocked(front, layer, 1), 0);
    EXPECT_EQ(module->PutLogoVariantIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant),
                                            lvaKeyObj(kApplePlain, 0), &at, 1),
              IxErr::LOCKED_LAYER);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM " + logoRows), "1");
    EXPECT_EQ(placing->calls, 3);

    // A component template becomes a new component of the element, placed at the point with
    // the variant answers given; on the locked layer nothing is made.
    constexpr int32_t kBanner = 8400950;
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
        "kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, "
        "kypovrc) VALUES (" +
        std::to_string(kBanner) + ", 0, 8400010, 0, 0, 'Shelf banner', 2, 0, 0, 0, '', 1, 0, 0, 0, 0, 1, 0, '', '')");
    {
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(kBanner) +
            ", 1, 0, X'" + StoredLayoutHex(0, 0, 80, 30) + "')");
        // Held as the template palette leaves it.
        kypData row;
        ASSERT_EQ(ClientKypMgr(factory).LoadByKey(kypKeyObj(kBanner, 0), row), 0) << log.All();
        ASSERT_EQ(ObjectMgr(ObjectModel(), CompTemplate::kReadOnlyCache)
                      .Add(kypKeyObj(kBanner, 0), new CompTemplate(ObjectModel(), row, 0)),
                  0);
    }
    const std::string bannerRows = "kom WHERE komkypkeyi = " + std::to_string(kBanner);
    int32_t answers[IModCompUI::kCopyTextChoices] = {0, 0, 0, 0, 0};
    ZTObjArr made;
    EXPECT_EQ(module->PutTemplateIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant), kypKeyObj(kBanner, 0),
                                         &at, answers, &made),
              IxErr::LOCKED_LAYER);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM " + bannerRows), "0");
    EXPECT_EQ(made.GetCount(), 0);
    ASSERT_EQ(InLayerUtils::SetLayerLocked(front, layer, 0), 0);
    ASSERT_EQ(module->PutTemplateIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant), kypKeyObj(kBanner, 0),
                                         &at, answers, &made),
              0)
        << log.All();
    EXPECT_EQ(Text("SELECT komtyps || ' ' || komwidi || 'x' || komheii || ' ' || komkavkeyi || ' ' || kombezc FROM " +
                   bannerRows),
              "2 " + std::to_string(80 * 65536) + "x" + std::to_string(30 * 65536) + " 0 Shelf banner");
    ASSERT_EQ(made.GetCount(), 1);
    const int32_t banner = static_cast<const komKeyObj &>(*made.GetAt(0)).komkeyi;
    EXPECT_EQ(Text("SELECT komkeyi FROM " + bannerRows), std::to_string(banner));
    ASSERT_EQ(placing->calls, 4);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{banner});
    EXPECT_DOUBLE_EQ(placing->at.x, 12.0);
    EXPECT_EQ(answers[0], 0) << "the answers given come back unchanged";
    EXPECT_EQ(answers[1], 0);

    // A dropped image's asset component is made with the image and the current article and
    // placed at the point.
    constexpr int32_t kPhoto = 8400201, kSofa = 7500300;
    komData asset;
    CmdPutImageIntoDoc::MakeComponentRow(kPhoto, proKeyObj(kFruitStand, Flyer::kVariant), ZTWString(u"Shelf photo"),
                                         LBArray2(), 1, asset);
    ASSERT_EQ(
        module->CreateAndPlaceComponent(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant), kSofa, asset, 0, &at),
        0)
        << log.All();
    const std::string assetRows = "kom WHERE komtyps = 3 AND komprokeyi = " + std::to_string(kFruitStand) +
                                  " AND komlf1i = " + std::to_string(kPhoto);
    ASSERT_EQ(Text("SELECT COUNT(*) FROM " + assetRows), "1");
    const std::string photo = Text("SELECT komkeyi FROM " + assetRows);
    EXPECT_EQ(Text("SELECT kombezc || ' ' || komkavkeyi FROM " + assetRows), "Shelf photo 0");
    EXPECT_EQ(
        Text("SELECT COUNT(*) FROM bvw WHERE bvwobjkeyi = " + photo + " AND bvwbldkeyi = " + std::to_string(kPhoto)),
        "1");
    EXPECT_EQ(
        Text("SELECT COUNT(*) FROM kaz WHERE kazkomkeyi = " + photo + " AND kazartkeyi = " + std::to_string(kSofa)),
        "1");
    ASSERT_EQ(placing->calls, 5);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{std::stoi(photo)});
    EXPECT_DOUBLE_EQ(placing->at.y, 34.0);
    // Without the picture modules a dropped image makes nothing; on a locked layer it is refused.
    ASSERT_EQ(module->PutImageIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant), kSofa, kPhoto, &at), 0);
    ASSERT_EQ(InLayerUtils::SetLayerLocked(front, layer, 1), 0);
    EXPECT_EQ(module->PutImageIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant), kSofa, kPhoto, &at),
              IxErr::LOCKED_LAYER);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM " + assetRows), "1");
    EXPECT_EQ(placing->calls, 5);
}

// The pictures module as the image placing asks it: which asset may no longer be used, and the
// image's name.
class DropPictures : public IxModule, public testsupport::MissingImagePictDouble {
public:
    DropPictures() : IxModule(1009) {}
    class Named : public ZTPict2 {
    public:
        int32_t Hash() const override { return 8400201; }
        bool IsEps() override { return false; }
        ZTWString &GetName(ZTWString &out) override {
            out = ZTWString(u"Shelf photo");
            return out;
        }
    };
    int32_t OpenImage(int32_t, ZTPict2 *&image) override {
        image = new Named;
        return 0;
    }
    int32_t IsImageExpired(int32_t key) override { return key == expired ? 1 : 0; }
    int32_t IsImageMarked(int32_t key) override { return key == marked ? 1 : 0; }
    int32_t expired = 0;
    int32_t marked = 0;
};

class DropPicturesUI : public IxModule, public testsupport::PictUIModuleDouble {
public:
    DropPicturesUI() : IxModule(1010) {}
    // Records the images placed alone and their points.
    int32_t PutImageAsNewBox(int32_t key, int32_t &placed, IxUIDRefList &, const ZTRealPoint *position) override {
        placed = key;
        alone.emplace_back(key, position ? *position : ZTRealPoint(-1, -1));
        return 0;
    }
    std::vector<std::pair<int32_t, ZTRealPoint>> alone;
    // Records the images put into existing frames.
    int32_t PlaceImageIntoFrame(const IxUIDRef &, const IxUIDRef &frame, int32_t key, int32_t &placed) override {
        placed = key;
        intoFrames.emplace_back(frame, key);
        return 0;
    }
    std::vector<std::pair<IxUIDRef, int32_t>> intoFrames;
};

// With both picture modules a dropped image becomes an asset component named after the image and
// is placed at the point; an asset that may no longer be used makes nothing; with Control held the
// image goes to the pictures UI module to be placed alone at the point, and no component is made.
// The asset frames of the given components sized from the picked article's diameter (the free
// field the settings name, in mm), widened by the tolerance on both sides: "4" at 50 % makes an
// 8 mm (22.677 pt) square of the placed asset's frame; a component that is no asset keeps its
// frame; "0" gives 0x100037 and changes nothing; without a picked article nothing happens.
// (The element list's button for it has no body yet.)
TEST_F(CompDropHostTest, AssetFramesTakeThePickedArticlesDiameterWidenedByTheTolerance) {
    // The sign is an asset here; the shelf stays a layout object.
    constexpr int32_t kAsset = kSign;
    LComponent *sign = ClientComponentMgr(factory).FindComponent(komKeyObj(kSign, Flyer::kVariant), 0);
    ASSERT_NE(sign, nullptr);
    komData row = sign->GetData();
    row.komtyps = 3;
    ASSERT_EQ(sign->SetData(row, 1), 0);
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    const IxUIDRef root = StorageHost::Handle(doc, doc->GetRootUID());
    DokSlug dok(Flyer::kDok, Flyer::kDva, Flyer::kDvf, Flyer::kVariant, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(root, dok), 0);
    const UID frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(10, 20, 110, 70));
    placing->diameterField = ZTWString(u"artvf1c");
    placing->diameterTolerance = 50;
    const auto size = [&] {
        const PMRect bounds = hostsim::HostLayout::GetPasteboardBounds(doc, frame);
        return std::make_pair(bounds.Width(), bounds.Height());
    };
    // The apples' field reads "4", the pears' "0", as the session holds them.
    constexpr int32_t kFour = kApples, kZero = kPears;
    for (const auto &[article, diameter] : {std::make_pair(kFour, u"4"), std::make_pair(kZero, u"0")}) {
        Article *held = ClientArticleMgr(factory).FindArticle(artKeyObj(article, Flyer::kVariant), 0);
        ASSERT_NE(held, nullptr) << article;
        artData value = held->GetData();
        value.artvf1c = ZTWString(diameter);
        ASSERT_EQ(held->SetData(value), 0);
    }
    const auto fit = [&](int32_t component, int32_t article) {
        ZTObjArr picked;
        if (article != 0)
            EXPECT_EQ(picked.Add(artKeyObj(article, Flyer::kVariant)), 0);
        context->SetPickedArticles(picked);
        placing->found = DocComponent(StorageHost::Handle(doc, frame), komKeyObj(component, Flyer::kVariant), 1);
        EXPECT_EQ(placing->found.PageItems.Add(StorageHost::Handle(doc, frame)), 0);
        ZTObjArr keys;
        EXPECT_EQ(keys.Add(komKeyObj(component, Flyer::kVariant)), 0);
        return module->FitAssetComponentsToArticleSize(root, keys);
    };
    const std::pair<double, double> before = size();
    EXPECT_EQ(fit(kAsset, 0), 0) << "no picked article";
    EXPECT_EQ(size(), before);
    EXPECT_EQ(fit(kShelf, kFour), 0);
    EXPECT_EQ(size(), before) << "a layout object keeps its frame";
    EXPECT_EQ(fit(kAsset, kZero), 0x100037);
    EXPECT_EQ(size(), before);
    ASSERT_EQ(fit(kAsset, kFour), 0);
    const double side = 8.0 * 72.0 / 25.4;
    EXPECT_NEAR(size().first, side, 1e-9);
    EXPECT_NEAR(size().second, side, 1e-9);
    EXPECT_NEAR(side, 22.677, 1e-3);
}

TEST_F(CompDropHostTest, ADroppedImageBecomesAnAssetComponentUnlessTheAssetMayNoLongerBeUsed) {
    constexpr int32_t kPhoto = 8400201, kSofa = 7500300;
    const std::string assetRows = "kom WHERE komtyps = 3 AND komprokeyi = " + std::to_string(kFruitStand) +
                                  " AND komlf1i = " + std::to_string(kPhoto);
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    const ZTRealPoint at(40, 60);
    auto pictures = std::make_unique<DropPictures>();
    const auto picturesUI = std::make_unique<DropPicturesUI>();
    pictures->expired = kPhoto;
    EXPECT_EQ(module->PutImageIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant), kSofa, kPhoto, &at),
              0x80032);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM " + assetRows), "0");
    pictures->expired = 0;
    {
        // Control held, as the host's key state tells.
        IxUtilsHost keys;
        keys.getModifierKeys = [] { return int16_t(32); };
        testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, keys};
        EXPECT_EQ(module->PutImageIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant), kSofa, kPhoto, &at),
                  0);
        EXPECT_EQ(Text("SELECT COUNT(*) FROM " + assetRows), "0") << "no component with Control held";
        ASSERT_EQ(picturesUI->alone.size(), 1u);
        EXPECT_EQ(picturesUI->alone[0].first, kPhoto);
        EXPECT_DOUBLE_EQ(picturesUI->alone[0].second.x, at.x);
        EXPECT_DOUBLE_EQ(picturesUI->alone[0].second.y, at.y);
    }
    placing->calls = 0;
    ASSERT_EQ(module->PutImageIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant), kSofa, kPhoto, &at), 0)
        << log.All();
    ASSERT_EQ(Text("SELECT COUNT(*) FROM " + assetRows), "1");
    const std::string photo = Text("SELECT komkeyi FROM " + assetRows);
    EXPECT_EQ(Text("SELECT kombezc FROM " + assetRows), "Shelf photo");
    EXPECT_EQ(
        Text("SELECT COUNT(*) FROM kaz WHERE kazkomkeyi = " + photo + " AND kazartkeyi = " + std::to_string(kSofa)),
        "1");
    ASSERT_EQ(placing->calls, 1);
    EXPECT_EQ(picturesUI->alone.size(), 1u) << "with an element and no modifier nothing is placed alone";
    EXPECT_EQ(placing->placed, std::vector<int32_t>{std::stoi(photo)});
    EXPECT_DOUBLE_EQ(placing->at.x, 40.0);
}

// Component templates dropped together land PlaceStaggeredOffset apart around the drop point as
// new components of the element, selected afterwards; a text template among box templates, or a
// copy-text box template for an element that takes none, refuses the whole drag.
TEST_F(CompDropHostTest, TemplatesDroppedTogetherLandStaggeredAndWhatCannotGoInAsBoxesRefusesTheDrag) {
    auto *central = MadeManager<ICentralConfigMgr>(ICentralConfigMgr::kInterfaceId);
    ASSERT_NE(central, nullptr);
    cnfData setting;
    setting.cnfnamc = ZTWString(u"VESK");
    setting.cnfsecc = ZTWString(u"Components");
    setting.cnftagc = ZTWString(u"PlaceStaggeredOffset");
    setting.cnfvalc = ZTWString(u"25");
    ZTObjArr settings;
    ASSERT_EQ(settings.Add(setting), 0);
    ASSERT_EQ(central->LoadFromRows(settings), 0);
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    constexpr int32_t kFirst = 8400961, kSecond = 8400962, kThird = 8400963, kRawText = 8400964, kBoxes = 8400965;
    for (const int32_t key : {kFirst, kSecond, kThird})
        ASSERT_NO_FATAL_FAILURE(AddTemplate(key, 2, 80, 30));
    ASSERT_NO_FATAL_FAILURE(AddTemplate(kRawText, 1, 80, 30));
    ASSERT_NO_FATAL_FAILURE(AddTemplate(kBoxes, 4, 80, 30));

    const ZTBuffer three = Templates({kFirst, kSecond, kThird});
    EXPECT_TRUE(Accepts(three));
    // The outline holds all three: 80 + 2 * 25 by 30 + 2 * 25.
    const ZTRealPoint outline = DropSize(three);
    EXPECT_DOUBLE_EQ(outline.x, 130.0);
    EXPECT_DOUBLE_EQ(outline.y, 80.0);
    Drop(three, ZTRealPoint(300, 400));
    ASSERT_EQ(placing->points.size(), 3u) << log.All();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(placing->points[i].x, 235.0 + 25.0 * double(i)) << "template " << i;
        EXPECT_DOUBLE_EQ(placing->points[i].y, 360.0 + 25.0 * double(i)) << "template " << i;
    }
    for (const int32_t key : {kFirst, kSecond, kThird})
        EXPECT_EQ(Text("SELECT COUNT(*) FROM kom WHERE komprokeyi = " + std::to_string(kFruitStand) +
                       " AND komkypkeyi = " + std::to_string(key)),
                  "1")
            << "template " << key;

    // Text with boxes, or a copy-text box for an element of another kind: refused, nothing made.
    EXPECT_FALSE(Accepts(Templates({kFirst, kRawText})));
    EXPECT_FALSE(Accepts(Templates({kBoxes})));
    EXPECT_FALSE(Accepts(Templates({kFirst, kFirst + 1000}))) << "a template that does not exist";
    placing->points.clear();
    Drop(Templates({kFirst, kRawText}), ZTRealPoint(300, 400));
    EXPECT_TRUE(placing->points.empty());
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kom WHERE komkypkeyi = " + std::to_string(kRawText)), "0");
    // The template palette's placement test: without the layout right box templates are refused
    // whatever the text right; a text template needs the text right.
    const ZTBuffer text = Templates({kRawText});
    auto canAccept = [&](const ZTBuffer &payload) {
        IxStorageReader reader(&payload);
        return receiver->CanAccept(ZTRealPoint(), reader);
    };
    rights->layout = 0;
    EXPECT_FALSE(canAccept(three));
    EXPECT_TRUE(canAccept(text));
    rights->text = 0;
    EXPECT_FALSE(canAccept(text));
    rights->layout = rights->text = 1;
    EXPECT_TRUE(canAccept(three));
    // The palette's test itself: a template that is gone, texts with boxes, and a copy-text box
    // for an element of another kind refuse the whole drag.
    EXPECT_FALSE(canAccept(Templates({kFirst, kFirst + 1000}))) << "a template that does not exist";
    EXPECT_FALSE(canAccept(Templates({kFirst, kRawText}))) << "text and box templates together";
    EXPECT_FALSE(canAccept(Templates({kBoxes}))) << "the current element is not of kind 2";
    // Without the palette's test no template is taken.
    testsupport::ScopedSlot<CompTemplatePlacementTest> none{CompTemplatePlacementSlot, nullptr};
    EXPECT_FALSE(canAccept(three));
}

// A dropped image goes in as an asset component at 50, 50 above the drop point, several images to
// the same corner one after the other; a logo variant is centred on the drop point by its stored
// layout, and with Control held it is taken without a current element.
TEST_F(CompDropHostTest, DroppedImagesAndLogoVariantsBecomeComponentsAtTheirCorners) {
    constexpr int32_t kPhoto = 8400201, kSofa = 7500300;
    auto pictures = std::make_unique<DropPictures>();
    const auto picturesUI = std::make_unique<DropPicturesUI>();
    context->SetSingleArticle(artKeyObj(kSofa, Flyer::kVariant), 1);
    const std::string assetRows = "kom WHERE komtyps = 3 AND komprokeyi = " + std::to_string(kFruitStand) +
                                  " AND komlf1i = " + std::to_string(kPhoto);
    KeyMessage image(ModCompDocDragReceiver::kImage, kPhoto);
    const ZTBuffer one = Payload(image);
    EXPECT_TRUE(Accepts(one));
    const ZTRealPoint outline = DropSize(one);
    EXPECT_DOUBLE_EQ(outline.x, 100.0);
    Drop(one, ZTRealPoint(300, 400));
    ASSERT_EQ(Text("SELECT COUNT(*) FROM " + assetRows), "1") << log.All();
    const std::string photo = Text("SELECT komkeyi FROM " + assetRows);
    EXPECT_EQ(
        Text("SELECT COUNT(*) FROM kaz WHERE kazkomkeyi = " + photo + " AND kazartkeyi = " + std::to_string(kSofa)),
        "1")
        << "the current article goes with it";
    ASSERT_EQ(placing->points.size(), 1u);
    EXPECT_DOUBLE_EQ(placing->points[0].x, 250.0);
    EXPECT_DOUBLE_EQ(placing->points[0].y, 350.0);

    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(kPhoto), 0);
    ASSERT_EQ(keys.Add(kPhoto), 0);
    KeyArrMessage images(ModCompDocDragReceiver::kImages, keys, 0);
    placing->points.clear();
    Drop(Payload(images), ZTRealPoint(120, 80));
    EXPECT_EQ(Text("SELECT COUNT(*) FROM " + assetRows), "3") << log.All();
    ASSERT_EQ(placing->points.size(), 2u);
    for (const ZTRealPoint &p : placing->points) {
        EXPECT_DOUBLE_EQ(p.x, 70.0);
        EXPECT_DOUBLE_EQ(p.y, 30.0);
    }
    rights->layout = 0;
    EXPECT_FALSE(Accepts(one)) << "images need the layout right";
    rights->layout = 1;

    // The logo variant's stored layout: one 60 x 40 frame.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    Sql("UPDATE blo SET bloblob = X'" + StoredLayoutHex(10, 20, 70, 60) +
        "' WHERE bloobjkeyi = " + std::to_string(kApplePlain) + " AND blotyps = 3 AND blokavkeyi = 0");
    for (const int32_t type : {kBrandsType, kRegionalType})
        ASSERT_EQ(ClientLogoMgr(factory).LoadLogos(ktyKeyObj(type)), 0) << log.All();
    // The logo palette holds the folder's variants it shows.
    ZTObjArr shown;
    ASSERT_EQ(ClientLogoMgr(factory).GetLogoVariants(lgoKeyObj(kApple), shown), 0) << log.All();
    KeyMessage logo(ModCompDocDragReceiver::kLogoVariant, kApplePlain, 0);
    const ZTBuffer variant = Payload(logo);
    EXPECT_TRUE(Accepts(variant));
    const ZTRealPoint logoOutline = DropSize(variant);
    EXPECT_DOUBLE_EQ(logoOutline.x, 60.0);
    EXPECT_DOUBLE_EQ(logoOutline.y, 40.0);
    placing->points.clear();
    Drop(variant, ZTRealPoint(300, 400));
    const std::string logoRows = "kom WHERE komtyps = 5 AND komprokeyi = " + std::to_string(kFruitStand) +
                                 " AND komlf1i = " + std::to_string(kApplePlain);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM " + logoRows), "1") << log.All();
    ASSERT_EQ(placing->points.size(), 1u);
    EXPECT_DOUBLE_EQ(placing->points[0].x, 270.0);
    EXPECT_DOUBLE_EQ(placing->points[0].y, 380.0);
    KeyMessage missing(ModCompDocDragReceiver::kLogoVariant, kApplePlain + 5000, 0);
    EXPECT_FALSE(Accepts(Payload(missing)));

    // Without a current element only Control lets the logo variant in.
    context->SetProducts(ZTObjArr());
    EXPECT_FALSE(Accepts(variant));
    IxUtilsHost keysHost;
    keysHost.getModifierKeys = [] { return int16_t(32); };
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, keysHost};
    EXPECT_TRUE(Accepts(variant));
    EXPECT_FALSE(Accepts(one)) << "images still need the element";
}

// The commands the component list hands to the command path, by whether they put the copy texts
// into order; none of them runs.
std::vector<std::string> g_listCommands;
int32_t RecordListCommand(const IxUIDRef &, IxCommand *command, int16_t) {
    g_listCommands.push_back(dynamic_cast<CmdUpdateAllCompsOrder *>(command) ? "order copy texts" : "other");
    delete command;
    return 0;
}
std::vector<std::string> g_questions;
int32_t AnswerNo(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_questions.push_back(demosession::S(text));
    return IxAlertNo;
}

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

std::vector<int32_t> ListRows(MCData2 &list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.GetRowCount(); ++i)
        out.push_back(list.GetRowKey(i));
    return out;
}

TEST_F(CompDropHostTest, TheComponentListShowsTheElementsComponentsSortsThemAndStoresADraggedOrder) {
    // A sticker and a deleted component of the same element are not listed.
    Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
        "(17108101, 1, 'Sticker', 1, 2, 40, 40, 0)");
    Sql(Component(17108008, 0, 0) + " UPDATE kom SET komrakkeyi = 17108101 WHERE komkeyi = 17108008;");
    Sql(Component(17108009, 0, 0) + " UPDATE kom SET kombfls = 1 WHERE komkeyi = 17108009;");
    ClientComponentMgr components(factory);
    ZTObjArr extra;
    ASSERT_EQ(extra.Add(komKeyObj(17108008, Flyer::kVariant)), 0);
    ASSERT_EQ(extra.Add(komKeyObj(17108009, Flyer::kVariant)), 0);
    ASSERT_EQ(components.RegisterComponentObjects(extra), 0) << log.All();
    ASSERT_NE(components.FindComponent(komKeyObj(17108008, Flyer::kVariant), 0), nullptr) << "the sticker is cached";
    ASSERT_EQ(module->ResolveStickerCategories(ZTWString(u"Sticker")), 0) << log.All();
    ASSERT_EQ(flyer->SetComponentPlaced(komKeyObj(kShelf, Flyer::kVariant), kavKeyObj(Flyer::kVariant), 1, 1, 0, 0), 0);

    CompListBoxData list(*module);
    listtest::RecordingListControl control;
    list.SetListControl(&control);
    ASSERT_EQ(list.InitColumns(), 0);
    ASSERT_EQ(list.GetColumnCount(), CompListBoxData::kColumns);
    const std::vector<int32_t> order = {1, 2, 3, 4, 6, 5, 7, 9, 10, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    for (int32_t i = 0; i < CompListBoxData::kColumns; ++i)
        EXPECT_EQ(list.GetColumnIdAt(i), order[size_t(i)]) << "position " << i;

    const proKeyObj stand(kFruitStand, Flyer::kVariant);
    ASSERT_EQ(list.SetElement(stand, 0), 0) << log.All();
    std::vector<int32_t> rows = ListRows(list);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int32_t>{kShelf, kSign, kWebOnly, kElsewhere, kGlobal}));

    // Placed here: dot and "y"; placed in another document: dash and "n"; placed nowhere: nothing.
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kPlaced, kShelf)), u"y");
    ASSERT_NE(list.GetCellGraphic(CompListBoxData::kPlaced, kShelf), nullptr);
    EXPECT_EQ(list.GetLastSymbol(), list.GetDot());
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kPlaced, kElsewhere)), u"n");
    ASSERT_NE(list.GetCellGraphic(CompListBoxData::kPlaced, kElsewhere), nullptr);
    EXPECT_EQ(list.GetLastSymbol(), list.GetDash());
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kPlaced, kSign)), u"");
    EXPECT_EQ(list.GetCellGraphic(CompListBoxData::kPlaced, kSign), nullptr);
    {
        // Taken out again after its placement elsewhere: the ring, and it still sorts as placed
        // in another document.
        LComponent *elsewhere = components.FindComponent(komKeyObj(kElsewhere, Flyer::kVariant), 0);
        ASSERT_NE(elsewhere, nullptr);
        const komData kept = elsewhere->GetData();
        komData taken = kept;
        taken.komplas = 2;
        ASSERT_EQ(elsewhere->SetData(taken, 1), 0);
        EXPECT_EQ(U(list.GetCellText(CompListBoxData::kPlaced, kElsewhere)), u"n");
        ASSERT_NE(list.GetCellGraphic(CompListBoxData::kPlaced, kElsewhere), nullptr);
        EXPECT_EQ(list.GetLastSymbol(), list.GetRing());
        ASSERT_EQ(elsewhere->SetData(kept, 1), 0);
    }
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kName, kSign)), u"Part 17108002");
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kId, kSign)), u"17108002");
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kGlobal, kSign)), u"n") << "a component of the variant";
    ASSERT_NE(list.GetCellGraphic(CompListBoxData::kGlobal, kSign), nullptr);
    EXPECT_EQ(list.GetLastSymbol(), list.GetDash());
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kGlobal, kGlobal)), u"y");
    ASSERT_NE(list.GetCellGraphic(CompListBoxData::kGlobal, kGlobal), nullptr);
    EXPECT_EQ(list.GetLastSymbol(), list.GetDot());
    // The original of a copy updated since: a dot, icon only.
    LComponent *shelf = ClientComponentMgr(factory).FindComponent(komKeyObj(kShelf, Flyer::kVariant), 0);
    ASSERT_NE(shelf, nullptr);
    shelf->SetOriginalChanged(1, Flyer::kVariant);
    ASSERT_NE(list.GetCellGraphic(CompListBoxData::kOriginalUpdated, kShelf), nullptr);
    EXPECT_EQ(list.GetLastSymbol(), list.GetDot());
    ASSERT_NE(list.GetCellGraphic(CompListBoxData::kOriginalUpdated, kSign), nullptr);
    EXPECT_EQ(list.GetLastSymbol(), list.GetDash());
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kOriginalUpdated, kShelf)), u"");
    shelf->SetOriginalChanged(0, 0);
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kPrint, kSign)), u"y");
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kPrint, kWebOnly)), u"n");
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kInternet, kWebOnly)), u"n") << "komifls is not set";
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kPage, kShelf)), u"1") << "the element's first page and page 0";
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kPage, kSign)), u"") << "not placed here";
    EXPECT_EQ(U(list.GetCellText(CompListBoxData::kId, 99)), u"") << "no such row";

    // Sorted by name, descending: rows cannot be dragged and a drop stores nothing.
    list.SetSortColumn(list.GetColumnPosition(CompListBoxData::kName));
    list.m_sortDescending = 1;
    list.Resort();
    EXPECT_EQ(ListRows(list), (std::vector<int32_t>{kElsewhere, kWebOnly, kSign, kShelf, kGlobal}));
    EXPECT_EQ(list.CanMoveRows(), 0);
    g_listCommands.clear();
    g_questions.clear();
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordListCommand};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerNo};
    ZTKeyArr last;
    ASSERT_EQ(last.InsertAt(0, 4), 0);
    EXPECT_EQ(list.MoveRows(0, last), 0);
    EXPECT_TRUE(g_listCommands.empty());

    // The selection names the row's listed key whatever variant the caller gave, and survives a refill.
    ZTObjArr pick;
    ASSERT_EQ(pick.Add(komKeyObj(kSign, 0)), 0);
    list.SelectComponents(pick);
    ZTObjArr selected;
    ASSERT_TRUE(list.GetSelectedComponents(&selected));
    ASSERT_EQ(selected.GetCount(), 1);
    EXPECT_EQ(static_cast<const komKeyObj &>(*selected.GetAt(0)).komkavkeyi, Flyer::kVariant);

    // Sorted by "Pos. No." ascending, the last row dragged to the top numbers all five anew; the
    // element has one project variant, so nothing is asked, and the front document's copy texts
    // are put into the new order.
    list.SetSortColumn(list.GetColumnPosition(CompListBoxData::kPosNo));
    list.m_sortDescending = 0;
    list.Resort();
    ASSERT_EQ(list.CanMoveRows(), 1);
    std::vector<int32_t> before = ListRows(list);
    ASSERT_EQ(list.MoveRows(0, last), 0) << log.All();
    EXPECT_TRUE(g_questions.empty());
    EXPECT_EQ(g_listCommands, (std::vector<std::string>{"order copy texts"}));
    const std::vector<int32_t> expected = {before[4], before[0], before[1], before[2], before[3]};
    EXPECT_EQ(ListRows(list), expected) << "refilled and sorted by the stored numbers";
    for (size_t i = 0; i < expected.size(); ++i) {
        const LComponent *component =
            components.FindComponent(komKeyObj(expected[i], expected[i] == kGlobal ? 0 : Flyer::kVariant), 0);
        ASSERT_NE(component, nullptr);
        EXPECT_EQ(component->GetData().komnums, int16_t(i + 1));
        EXPECT_EQ(U(list.GetCellText(CompListBoxData::kPosNo, expected[i])), std::u16string(1, char16_t(u'1' + i)));
    }
    selected.Reset(0);
    ASSERT_TRUE(list.GetSelectedComponents(&selected)) << "the selection stays on its component";
    EXPECT_EQ(static_cast<const komKeyObj &>(*selected.GetAt(0)).komkeyi, kSign);

    // No element: an empty list.
    ASSERT_EQ(list.SetElement(proKeyObj(0, 0), 1), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_FALSE(list.GetSelectedComponents(nullptr));
}

TEST_F(CompDropHostTest, TheComponentListSortsNamesInTheUsersLocaleAndTheDunkaEditionByTheirParts) {
    const std::pair<int32_t, const char16_t *> names[] = {
        {kShelf, u"10-2"}, {kSign, u"9-15"}, {kWebOnly, u"10-15"}, {kElsewhere, u"\u00E4pfel"}, {kGlobal, u"Birne"}};
    ClientComponentMgr components(factory);
    for (const auto &[key, name] : names) {
        LComponent *component = components.FindComponent(komKeyObj(key, key == kGlobal ? 0 : Flyer::kVariant), 0);
        ASSERT_NE(component, nullptr) << key;
        component->SetName(ZTWString(name));
    }
    CompListBoxData list(*module);
    listtest::RecordingListControl control;
    list.SetListControl(&control);
    ASSERT_EQ(list.InitColumns(), 0);
    ASSERT_EQ(list.SetElement(proKeyObj(kFruitStand, Flyer::kVariant), 0), 0) << log.All();
    ASSERT_EQ(U(list.GetCellText(CompListBoxData::kName, kElsewhere)), u"\u00E4pfel");
    list.SetSortColumn(list.GetColumnPosition(CompListBoxData::kName));
    list.m_sortDescending = 0;
    list.Resort();
    // The umlaut sorts with its letter, not after the z; digits before letters.
    EXPECT_EQ(ListRows(list), (std::vector<int32_t>{kWebOnly, kShelf, kSign, kElsewhere, kGlobal}));

    // Customer 4: the parts between the dashes compare by their numbers.
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    ClientCentralConfigMgr(factory).Clear();
    CentralConfig central(factory);
    ASSERT_EQ(central.Load(), 0) << log.All();
    ASSERT_EQ(central.IsCustomer(4), 1);
    list.Resort();
    EXPECT_EQ(ListRows(list), (std::vector<int32_t>{kSign, kShelf, kWebOnly, kElsewhere, kGlobal}));
    list.m_sortDescending = 1;
    list.Resort();
    EXPECT_EQ(ListRows(list), (std::vector<int32_t>{kGlobal, kElsewhere, kWebOnly, kShelf, kSign}));
    // In another edition the names sort as text again (a name of none would keep the edition).
    list.m_sortDescending = 0;
    Sql("UPDATE cnf SET cnfvalc = 'Tevorn' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(central.Load(), 0) << log.All();
    list.Resort();
    EXPECT_EQ(ListRows(list), (std::vector<int32_t>{kWebOnly, kShelf, kSign, kElsewhere, kGlobal}));
}

class ThumbnailView : public ZTImageList {
public:
    int32_t IsSelected(int32_t index) override { return std::count(selection.begin(), selection.end(), index) > 0; }
    void GetSelection(ZTKeyArr &keys) override {
        keys.FreeBlock();
        for (int32_t i : selection)
            EXPECT_EQ(keys.Add(i), 0);
    }
    void SelectOnly(int32_t key) override { selection = {key}; }
    void SetSelection(const ZTKeyArr &keys) override { selection = listtest::Keys(keys); }
    void Reserved1(int32_t) override {}
    void Reserved2(int32_t) override {}
    void Reserved3(int32_t) override {}
    void Reserved4(int32_t) override {}
    void ClearSelection(int32_t) override { selection.clear(); }
    void Refresh() override {}
    std::vector<int32_t> selection;
};

TEST_F(CompDropHostTest, TheThumbnailsShowThePlacedStateAndAnAssetWithoutItsOwnTakesItsImagesOnce) {
    // The shared default picture, and an asset component whose image has a thumbnail of its own
    // while the component has none; a sticker is left out as in the component list.
    constexpr int32_t kAsset = 17108007, kImage = 17108050, kStickerComp = 17108008;
    ThumbnailMgr thumbnails(factory);
    ZTBitMapRef standIn;
    ASSERT_EQ(thumbnails.GetThumbnailBitmap(thnKeyObj(7600001, 5, 0), 0, standIn, 0), 0) << log.All();
    ASSERT_FALSE(standIn.IsEmpty());
    thumbnails.SetDefaultThumbnail(standIn);
    Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) SELECT " + std::to_string(kImage) +
        ", 6, 0, thnthnb FROM thn WHERE thnobjkeyi = 7600002 AND thntyps = 5 AND thnkavkeyi = 7600010;");
    Sql(Component(kAsset, 0, 0) + " UPDATE kom SET komtyps = 3, komlf1i = " + std::to_string(kImage) +
        " WHERE komkeyi = " + std::to_string(kAsset) + ";");
    Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES "
        "(17108101, 1, 'Sticker', 1, 2, 40, 40, 0)");
    Sql(Component(kStickerComp, 0, 0) + " UPDATE kom SET komrakkeyi = 17108101 WHERE komkeyi = 17108008;");
    ZTObjArr extra;
    ASSERT_EQ(extra.Add(komKeyObj(kAsset, Flyer::kVariant)), 0);
    ASSERT_EQ(extra.Add(komKeyObj(kStickerComp, Flyer::kVariant)), 0);
    ASSERT_EQ(ClientComponentMgr(factory).RegisterComponentObjects(extra), 0) << log.All();
    ASSERT_EQ(module->ResolveStickerCategories(ZTWString(u"Sticker")), 0) << log.All();
    ASSERT_EQ(flyer->SetComponentPlaced(komKeyObj(kShelf, Flyer::kVariant), kavKeyObj(Flyer::kVariant), 1, 1, 0, 0), 0);

    {
        CompImageListData list(*module);
        ThumbnailView view;
        list.SetView(&view);
        EXPECT_EQ(list.GetCellWidth(), 100);
        ASSERT_EQ(list.SetElement(proKeyObj(kFruitStand, Flyer::kVariant), 0), 0) << log.All();
        std::map<int32_t, int32_t> states;
        int32_t assetIndex = -1;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            const komKeyObj *key = list.GetComponentKey(i);
            ASSERT_NE(key, nullptr);
            states[key->komkeyi] = list.GetState(i);
            if (key->komkeyi == kAsset)
                assetIndex = i;
            else
                EXPECT_EQ(list.GetBitmap(i).GetBitMap(), standIn.GetBitMap()) << "no thumbnail: the default";
            EXPECT_EQ(demosession::S(list.GetName(i)),
                      key->komkeyi == kGlobal ? std::string("Global part") : "Part " + std::to_string(key->komkeyi));
        }
        EXPECT_EQ(states, (std::map<int32_t, int32_t>{
                              {kShelf, 1}, {kSign, 2}, {kWebOnly, 2}, {kElsewhere, 2}, {kGlobal, 2}, {kAsset, 2}}));
        ASSERT_GE(assetIndex, 0);
        for (int32_t i = 0; i < list.GetCount(); ++i)
            EXPECT_FALSE(list.IsMarked(i)) << "no pictures module: nothing marked";
        const ZTBitMap *imageThumbnail = list.GetBitmap(assetIndex).GetBitMap();
        ASSERT_NE(imageThumbnail, nullptr);
        EXPECT_NE(imageThumbnail, standIn.GetBitMap()) << "the image's own thumbnail";
        // The same picture, as its size and pixels show it (a picture kept as its lossless
        // encoding comes back decoded from it).
        const auto picture = [](const ZTBitMap *bitmap) {
            int32_t width = 0, height = 0;
            ZTBinary pixels;
            if (!bitmap || bitmap->GetSize(width, height) != 0 || !bitmap->GetImage() ||
                bitmap->GetImage()->GetPixels(pixels, false) != 0)
                return std::string();
            return std::to_string(width) + "x" + std::to_string(height) + ":" +
                   std::string(reinterpret_cast<const char *>(pixels.GetData()),
                               static_cast<size_t>(pixels.GetLength()));
        };
        const std::string imagePicture = picture(imageThumbnail);
        ASSERT_FALSE(imagePicture.empty());
        ZTBitMapRef preview;
        ASSERT_EQ(thumbnails.GetThumbnailBitmap(thnKeyObj(kAsset, 5, Flyer::kVariant), 1, preview, 0), 0) << log.All();
        EXPECT_EQ(picture(preview.GetBitMap()), imagePicture) << "kept as the component's preview";
        const ZTBitMap *kept = preview.GetBitMap();
        preview.Release();
        preview.Detach();

        // The selection is by key and survives a refill; the preview is read back, not fetched again.
        ZTObjArr pick;
        ASSERT_EQ(pick.Add(komKeyObj(kAsset, Flyer::kVariant)), 0);
        list.SelectComponents(pick);
        ASSERT_EQ(list.SetElement(proKeyObj(kFruitStand, Flyer::kVariant), 1), 0) << log.All();
        ZTObjArr selected;
        ASSERT_TRUE(list.GetSelectedComponents(&selected));
        ASSERT_EQ(selected.GetCount(), 1);
        EXPECT_EQ(static_cast<const komKeyObj &>(*selected.GetAt(0)).komkeyi, kAsset);
        const int32_t again = view.selection.empty() ? -1 : view.selection[0];
        EXPECT_EQ(list.GetBitmap(again).GetBitMap(), kept) << "the preview the store holds";

        // The image the picture connector marks carries the flag on its asset component only.
        {
            DropPictures pictures;
            pictures.marked = kImage;
            ASSERT_EQ(list.SetElement(proKeyObj(kFruitStand, Flyer::kVariant), 1), 0) << log.All();
            std::vector<int32_t> marked;
            for (int32_t i = 0; i < list.GetCount(); ++i)
                if (list.IsMarked(i))
                    marked.push_back(list.GetComponentKey(i)->komkeyi);
            EXPECT_EQ(marked, std::vector<int32_t>{kAsset});
            pictures.marked = 0;
            ASSERT_EQ(list.SetElement(proKeyObj(kFruitStand, Flyer::kVariant), 1), 0) << log.All();
            for (int32_t i = 0; i < list.GetCount(); ++i)
                EXPECT_FALSE(list.IsMarked(i)) << "the marks are read anew on every fill";
        }

        // No element: nothing shown and nothing selected.
        ASSERT_EQ(list.SetElement(proKeyObj(0, 0), 1), 0);
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_FALSE(list.GetSelectedComponents(nullptr));
    }
    ZTBitMapRef none;
    thumbnails.SetDefaultThumbnail(none);
    standIn.Release();
    standIn.Detach();
}

TEST_F(CompDropHostTest, TheHistoryListsWhereAComponentWasCopiedFromAndTheFrontDocumentsCopiesGetTheirOrigins) {
    // The sign was copied from a label of the apple crate, itself a copy of the shelf.
    constexpr int32_t kLabel = 17108060, kAppleCrate = 18901001;
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komkopi) VALUES (" +
        std::to_string(kLabel) + ", " + std::to_string(Flyer::kVariant) + ", " + std::to_string(kAppleCrate) +
        ", 0, 'Crate label', 1, 2, " + std::to_string(kShelf) + ");");
    Sql("UPDATE kom SET komkopi = " + std::to_string(kLabel) + " WHERE komkeyi = " + std::to_string(kSign) + ";");

    KomPredecessorInfoArr chain;
    ASSERT_EQ(ClientKomMgr(factory).LoadPredecessorChain(proKeyObj(kFruitStand, Flyer::kVariant),
                                                         komKeyObj(kSign, Flyer::kVariant), chain),
              0)
        << log.All();
    ASSERT_EQ(chain.GetCount(), 2);
    DlgComponentHistory dialog;
    ASSERT_EQ(dialog.SetHistory(chain), 0);
    chain.SetSize(0);
    EXPECT_EQ(dialog.GetHistory().GetCount(), 2) << "the dialog keeps its own copy";
    MCVarData2 *made = nullptr;
    ASSERT_EQ(DlgComponentHistory::MakeListData(made), 0);
    std::unique_ptr<MCVarData2> rows(made);
    ASSERT_EQ(rows->GetColumnCount(), 4);
    ASSERT_EQ(DlgComponentHistory::FillRows(*rows, dialog.GetHistory()), 0);
    ASSERT_EQ(rows->GetRowCount(), 2);
    auto cell = [&](int32_t column, int32_t row) { return demosession::S(rows->GetCellText(column, row)); };
    EXPECT_EQ(cell(DlgComponentHistory::kId, 0), std::to_string(kSign));
    EXPECT_EQ(cell(DlgComponentHistory::kName, 0), "Crate label");
    EXPECT_EQ(cell(DlgComponentHistory::kElement, 0), "Apple crate");
    EXPECT_EQ(cell(DlgComponentHistory::kProject, 0), "Market hall flyer");
    EXPECT_EQ(cell(DlgComponentHistory::kId, 1), std::to_string(kLabel));
    EXPECT_EQ(cell(DlgComponentHistory::kName, 1), "Part " + std::to_string(kShelf));
    EXPECT_EQ(cell(DlgComponentHistory::kElement, 1), "Fruit stand");
    ASSERT_EQ(DlgComponentHistory::FillRows(*rows, KomPredecessorInfoArr()), 0);
    EXPECT_EQ(rows->GetRowCount(), 0) << "filled again, not added to";

    // The copies among the front document's components get their origin as predecessor texts,
    // which the component list shows.
    module->LoadPredecessorInfo();
    const LComponent *sign = ClientComponentMgr(factory).FindComponent(komKeyObj(kSign, Flyer::kVariant), 0);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(demosession::S(sign->GetPredecessorText()), "Market hall flyer") << log.All();
    EXPECT_EQ(demosession::S(sign->GetPredecessorText2()), "Crate label");
    CompListBoxData list(*module);
    ASSERT_EQ(list.InitColumns(), 0);
    ASSERT_EQ(list.SetElement(proKeyObj(kFruitStand, Flyer::kVariant), 0), 0);
    EXPECT_EQ(demosession::S(list.GetCellText(CompListBoxData::kPredecessorElement, kSign)), "Apple crate");
    EXPECT_EQ(demosession::S(list.GetCellText(CompListBoxData::kPredecessorComponent, kSign)), "Crate label");
    EXPECT_EQ(demosession::S(list.GetCellText(CompListBoxData::kPredecessorComponent, kShelf)), "") << "not a copy";
}

// The article assignment list: the component's articles of the element's variant in their stored
// order, sorted by any column with the sorting numbers breaking ties; without one component the
// list is empty and the free fields keep their default titles.
TEST_F(CompDropHostTest, TheArticleAssignmentListShowsTheComponentsArticlesInOrderAndSortsByAnyColumn) {
    using L = CompArtAssignListBoxData;
    L list(*module);
    ASSERT_EQ(list.AddColumns(), 0);
    EXPECT_EQ(list.GetColumnCount(), 16) << "no article type column";
    EXPECT_EQ(list.GetColumnTitleId(L::kFirstField + 2), (301 << 16) | 3);
    ASSERT_EQ(list.SetComponent(komKeyObj(0, 0), proKeyObj(0, 0)), 0);
    EXPECT_TRUE(ListRows(list).empty());

    ASSERT_EQ(list.SetComponent(komKeyObj(kShelf, Flyer::kVariant), proKeyObj(kFruitStand, Flyer::kVariant)), 0)
        << log.All();
    EXPECT_EQ(ListRows(list), (std::vector<int32_t>{kPears, kApples}))
        << "the stored order; the missing article left out";
    EXPECT_EQ(U(list.GetCellText(L::kSortingNumber, kApples)), u"2");
    EXPECT_EQ(U(list.GetCellText(L::kName, kApples)), u"Cox apples");
    EXPECT_EQ(U(list.GetCellText(L::kArticleNumber, kPears)), u"MH-102");
    EXPECT_EQ(U(list.GetCellText(L::kOrderNumber, kPears)), u"4712");
    EXPECT_EQ(U(list.GetCellText(L::kName, 18902999)), u"");
    // Both are stand goods: the type's one named field titles its column, the others keep theirs.
    EXPECT_EQ(U(list.GetColumnTitle(L::kFirstField)), u"Price total");
    EXPECT_EQ(list.GetColumnTitleId(L::kFirstField + 1), (301 << 16) | 2);
    list.SetFieldTitles(0);
    EXPECT_EQ(list.GetColumnTitleId(L::kFirstField), (301 << 16) | 1);
    list.SetFieldTitles(18902999);
    EXPECT_EQ(list.GetColumnTitleId(L::kFirstField), (301 << 16) | 1) << "a missing article changes nothing";
    list.SetFieldTitles(kApples);
    EXPECT_EQ(U(list.GetColumnTitle(L::kFirstField)), u"Price total");

    // By name, both ways.
    list.SetSortColumn(1);
    list.Resort();
    EXPECT_EQ(ListRows(list), (std::vector<int32_t>{kApples, kPears}));
    list.m_sortDescending = 1;
    list.Resort();
    EXPECT_EQ(ListRows(list), (std::vector<int32_t>{kPears, kApples}));
    list.m_sortDescending = 0;
    EXPECT_LT(list.CompareArticles(kPears, kApples, L::kInfo), 0) << "empty infos: the sorting numbers decide";
    EXPECT_LT(list.CompareArticles(kPears, kApples, L::kSortingNumber), 0);
    // Equal article numbers come out by their sorting numbers.
    EXPECT_GT(list.CompareArticles(kPears, kApples, L::kArticleNumber), 0);
    Article *apples = ClientArticleMgr(factory).FindArticle(artKeyObj(kApples, Flyer::kVariant), 0);
    ASSERT_NE(apples, nullptr);
    artData row = apples->GetData();
    row.artanrc = ZTWString(u"MH-102");
    ASSERT_EQ(apples->SetData(row), 0);
    EXPECT_LT(list.CompareArticles(kPears, kApples, L::kArticleNumber), 0);
    EXPECT_GT(list.CompareArticles(kApples, kPears, L::kArticleNumber), 0);
    list.SetSortColumn(2);
    list.Resort();
    EXPECT_EQ(ListRows(list), (std::vector<int32_t>{kPears, kApples}));
    // The selected article stays selected when the component is listed again.
    listtest::RecordingListControl control;
    list.SetListControl(&control);
    control.selection = {list.GetRowIndex(kApples)};
    ASSERT_EQ(list.SetComponent(komKeyObj(kShelf, Flyer::kVariant), proKeyObj(kFruitStand, Flyer::kVariant)), 0);
    ZTObjArr chosen;
    ASSERT_TRUE(list.GetSelectedArticles(&chosen));
    ASSERT_EQ(chosen.GetCount(), 1);
    EXPECT_EQ(static_cast<const artKeyObj &>(*chosen.GetAt(0)).artkeyi, kApples);
    EXPECT_EQ(static_cast<const artKeyObj &>(*chosen.GetAt(0)).artkavkeyi, Flyer::kVariant);
    EXPECT_EQ(control.selection, std::vector<int32_t>{list.GetRowIndex(kApples)});
    // Another component of the element without assignments: empty again.
    ASSERT_EQ(list.SetComponent(komKeyObj(kSign, Flyer::kVariant), proKeyObj(kFruitStand, Flyer::kVariant)), 0);
    EXPECT_FALSE(list.GetSelectedArticles(nullptr)) << "no rows, nothing selected";
    list.SetListControl(nullptr);
    EXPECT_TRUE(ListRows(list).empty());
    EXPECT_EQ(list.GetColumnTitleId(L::kFirstField), (301 << 16) | 1);
}

std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

ZTKeyArr KeyList(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.InsertAt(out.GetCount(), key), 0);
    return out;
}

// The edit dialog's article page: the element's articles split into the component's, in their
// stored order, and the others by name. Moving an article out and back puts it where it was;
// new ones follow the stored ones, so the order handed back changes only where the user changed it.
TEST_F(CompDropHostTest, TheArticlePageKeepsTheStoredOrderOfUnchangedAssignmentsAndAddsNewOnesByName) {
    PalEditCompArtAssign page(*module, 0xAD309, nullptr);
    ZTKeyArr selected, available;
    ASSERT_EQ(page.Load(komKeyObj(kShelf, Flyer::kVariant), proKeyObj(kFruitStand, Flyer::kVariant)), 0) << log.All();
    ASSERT_EQ(page.GetSelectedKeys(selected), 0);
    ASSERT_EQ(page.GetAvailableKeys(available), 0);
    EXPECT_EQ(Keys(selected), (std::vector<int32_t>{kPears, kApples})) << "the stored order, not by name";
    EXPECT_TRUE(Keys(available).empty());
    EXPECT_EQ(U(page.GetSelectedData().GetCellText(CompArtAssignData::kName, kApples)), u"Cox apples");
    EXPECT_EQ(page.GetSelectedData().GetColumnCount(), 3) << "no sorting-number column";

    ASSERT_EQ(page.RemoveArticles(KeyList({kPears})), 0);
    ASSERT_EQ(page.GetSelectedKeys(selected), 0);
    ASSERT_EQ(page.GetAvailableKeys(available), 0);
    EXPECT_EQ(Keys(selected), std::vector<int32_t>{kApples});
    EXPECT_EQ(Keys(available), std::vector<int32_t>{kPears});
    ASSERT_EQ(page.SelectArticles(KeyList({kPears})), 0);
    ASSERT_EQ(page.GetSelectedKeys(selected), 0);
    EXPECT_EQ(Keys(selected), (std::vector<int32_t>{kPears, kApples})) << "back in its stored place";
    ASSERT_EQ(page.RemoveAll(), 0);
    ASSERT_EQ(page.GetSelectedKeys(selected), 0);
    ASSERT_EQ(page.GetAvailableKeys(available), 0);
    EXPECT_TRUE(Keys(selected).empty());
    EXPECT_EQ(Keys(available), (std::vector<int32_t>{kApples, kPears})) << "available by name";
    ASSERT_EQ(page.SelectAll(), 0);
    ASSERT_EQ(page.GetSelectedKeys(selected), 0);
    EXPECT_EQ(Keys(selected), (std::vector<int32_t>{kPears, kApples}));

    // A component without assignments: everything available; chosen articles go in by name.
    ASSERT_EQ(page.Load(komKeyObj(kSign, Flyer::kVariant), proKeyObj(kFruitStand, Flyer::kVariant)), 0);
    ASSERT_EQ(page.GetSelectedKeys(selected), 0);
    ASSERT_EQ(page.GetAvailableKeys(available), 0);
    EXPECT_TRUE(Keys(selected).empty());
    EXPECT_EQ(Keys(available), (std::vector<int32_t>{kApples, kPears}));
    ASSERT_EQ(page.SelectArticles(KeyList({kPears})), 0);
    ASSERT_EQ(page.SelectArticles(KeyList({kApples})), 0);
    ASSERT_EQ(page.GetSelectedKeys(selected), 0);
    EXPECT_EQ(Keys(selected), (std::vector<int32_t>{kApples, kPears}));
    // Without an element nothing is listed.
    ASSERT_EQ(page.Load(komKeyObj(kSign, Flyer::kVariant), proKeyObj(0, 0)), 0);
    ASSERT_EQ(page.GetAvailableKeys(available), 0);
    ASSERT_EQ(page.SelectAll(), 0);
    ASSERT_EQ(page.GetSelectedKeys(selected), 0);
    EXPECT_TRUE(Keys(selected).empty());
}

// What is under the mouse and which tool is active, as the text drops ask the layout.
IxUIDRef g_underMouse;
int16_t g_tools = 1;
IxLayoutFacadeHost MouseOver() {
    IxLayoutFacadeHost routines = InLayoutFacadeRoutines();
    routines.IxLayoutUtils_GetItemUnderCursor = [](IxUIDRef &out) {
        out = g_underMouse;
        return g_underMouse.IsNull() ? 0 : 1;
    };
    routines.IxLayoutUtils_GetActiveToolKinds = [] { return g_tools; };
    routines.IxLayoutUtils_SwitchTool = [](int16_t wanted) {
        const int16_t before = g_tools;
        g_tools = wanted;
        return before;
    };
    return routines;
}

// A component for text goes into the text frame under the mouse at its text offset, with the
// text tool made active; a frame of another component than a copy-text box, a frame that is no
// text frame, or nothing under the mouse refuses it. A type 2 drag of text components alone goes
// into text the same way.
TEST_F(CompDropHostTest, ATextComponentGoesIntoTheTextFrameUnderTheMouseUnlessAnotherComponentHoldsIt) {
    testsupport::ScopedSlot<IxLayoutFacadeHost> mouse{IxLayoutFacadeSlot, MouseOver()};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> caret{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    const UID text = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(0, 0, 80, 40));
    const UID picture = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(0, 50, 80, 90));
    const UID boxOfOther = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(100, 0, 180, 40));
    const UID copyTextBox = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(100, 50, 180, 90));
    KomSlug layoutSlug(kShelf, kFruitStand, Flyer::kVariant, 0, 2, 1);
    KomSlug boxSlug(kShelf, kFruitStand, Flyer::kVariant, 0, 4, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, boxOfOther), layoutSlug), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, copyTextBox), boxSlug), 0);
    KeyMessage one(ModCompDocDragReceiver::kTextComponent, kSign, Flyer::kVariant);
    const ZTBuffer sign = Payload(one);

    const struct {
        const char *name;
        UID under;
        bool taken;
    } targets[] = {{"a plain text frame", text, true},
                   {"a copy-text box", copyTextBox, true},
                   {"a frame of a layout component", boxOfOther, false},
                   {"a picture frame", picture, false},
                   {"nothing", kInvalidUID, false}};
    for (const auto &t : targets) {
        g_underMouse = t.under == kInvalidUID ? IxUIDRef() : StorageHost::Handle(doc, t.under);
        g_tools = 1;
        EXPECT_EQ(Accepts(sign) != 0, t.taken) << t.name;
        if (t.taken)
            EXPECT_EQ(g_tools, 2) << t.name << ": the text tool is made active";
        placing->calls = 0;
        placing->placed.clear();
        Drop(sign, ZTRealPoint(20, 20));
        if (t.under == text || t.under == copyTextBox) {
            EXPECT_EQ(placing->calls, 1) << t.name;
            EXPECT_EQ(placing->placed, std::vector<int32_t>{kSign}) << t.name;
            ASSERT_EQ(placing->textChoices.size(), 5u);
            EXPECT_EQ(placing->textChoices[4], 0) << t.name << ": at the frame's text offset";
        }
        if (t.under == picture || t.under == kInvalidUID)
            EXPECT_EQ(placing->calls, 0) << t.name;
    }
    // The caret each drag above put into a story selects no page item; a selected frame refuses every drag.
    g_underMouse = StorageHost::Handle(doc, text);
    EXPECT_TRUE(Accepts(sign)) << "with the caret in the story";
    IxUIDRefList frames;
    ASSERT_EQ(frames.Add(StorageHost::Handle(doc, picture)), 0);
    ASSERT_EQ(IxLayoutUtils::SetSelection(frames), 0);
    EXPECT_FALSE(Accepts(sign)) << "a page item is selected";
    EXPECT_FALSE(Accepts({kShelf})) << "a page item is selected";
    ASSERT_EQ(IxLayoutUtils::SetSelection(IxUIDRefList()), 0);
    EXPECT_TRUE(Accepts(sign)) << "nothing selected any more";

    rights->text = 0;
    EXPECT_FALSE(Accepts(sign)) << "a text drop needs the text right";
    rights->text = 1;

    // Text components alone in a type 2 drag: into the frame; with a box component only the box goes.
    Sql("UPDATE kom SET komtyps = 1, komlf1i = 0 WHERE komkeyi = " + std::to_string(kSign));
    ClientComponentMgr components(factory);
    LComponent *signRow = components.FindComponent(komKeyObj(kSign, Flyer::kVariant), 0);
    ASSERT_NE(signRow, nullptr);
    komData row = signRow->GetData();
    row.komtyps = 1;
    row.komlf1i = 0;
    ASSERT_EQ(signRow->SetData(row, 1), 0);
    placing->calls = 0;
    Drop({kSign, kWebOnly}, ZTRealPoint(20, 20));
    EXPECT_EQ(placing->calls, 1);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{kSign}) << "into the text frame";
    Drop({kShelf, kSign}, ZTRealPoint(20, 20));
    EXPECT_EQ(placing->calls, 2);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{kShelf}) << "the box component alone";
    // Dragged as one component, a copy text is placed as page items like any other component.
    EXPECT_TRUE(Accepts({kSign})) << "a text component dragged as one component";
    Drop({kSign}, ZTRealPoint(20, 20));
    EXPECT_EQ(placing->calls, 3);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{kSign}) << "through the placement of components";
}

// With Alt held over a frame a dropped image goes into that frame through the pictures UI module,
// with the image-into-frame feedback, and no component is made; into a text frame the text tool
// is made active first. Without Alt the image becomes an asset component as before.
TEST_F(CompDropHostTest, AnAltDroppedImageGoesIntoTheFrameUnderTheMouse) {
    constexpr int32_t kPhoto = 8400201, kSofa = 7500300;
    auto pictures = std::make_unique<DropPictures>();
    const auto picturesUI = std::make_unique<DropPicturesUI>();
    context->SetSingleArticle(artKeyObj(kSofa, Flyer::kVariant), 1);
    testsupport::ScopedSlot<IxLayoutFacadeHost> mouse{IxLayoutFacadeSlot, MouseOver()};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> caret{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    const IxUIDRef picture =
        StorageHost::Handle(doc, host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(0, 50, 80, 90)));
    const IxUIDRef text =
        StorageHost::Handle(doc, host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(0, 0, 80, 40)));
    const std::string assetRows =
        "SELECT COUNT(*) FROM kom WHERE komtyps = 3 AND komprokeyi = " + std::to_string(kFruitStand) +
        " AND komlf1i = " + std::to_string(kPhoto);
    KeyMessage image(ModCompDocDragReceiver::kImage, kPhoto);
    const ZTBuffer one = Payload(image);
    ZTKeyArr keys;
    ASSERT_EQ(keys.Add(kPhoto), 0);
    ASSERT_EQ(keys.Add(kPhoto + 1), 0);
    KeyArrMessage images(ModCompDocDragReceiver::kImages, keys, 0);
    const ZTBuffer two = Payload(images);
    const auto feedback = [&](const ZTBuffer &buffer) {
        IxStorageReader reader(&buffer);
        int32_t cursor = -1;
        return receiver->CanDropAt(ZTRealPoint(), reader, cursor) ? cursor : -1;
    };
    static int16_t s_keys = 0;
    IxUtilsHost keysHost;
    keysHost.getModifierKeys = [] { return s_keys; };
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, keysHost};

    s_keys = ModCompDocDragReceiver::kAltKey;
    g_underMouse = picture;
    EXPECT_EQ(feedback(one), IxLayObjUtils::GetBoxClassId(3));
    placing->points.clear();
    Drop(one, ZTRealPoint(300, 400));
    ASSERT_EQ(picturesUI->intoFrames.size(), 1u);
    EXPECT_EQ(picturesUI->intoFrames[0], std::make_pair(picture, kPhoto));
    EXPECT_EQ(Text(assetRows), "0") << "no component is made";
    EXPECT_TRUE(placing->points.empty());

    g_underMouse = text;
    g_tools = 1;
    picturesUI->intoFrames.clear();
    Drop(two, ZTRealPoint(300, 400));
    EXPECT_EQ(g_tools, 2) << "the text tool takes the inline images";
    EXPECT_EQ(picturesUI->intoFrames, (std::vector<std::pair<IxUIDRef, int32_t>>{{text, kPhoto}, {text, kPhoto + 1}}));
    EXPECT_EQ(Text(assetRows), "0");

    // Alt over nothing: the image alone at the corner, as the place command does with Alt.
    picturesUI->intoFrames.clear();
    g_underMouse = IxUIDRef();
    EXPECT_EQ(feedback(one), IxLayObjUtils::GetBoxClassId(2));
    Drop(one, ZTRealPoint(300, 400));
    ASSERT_EQ(picturesUI->alone.size(), 1u);
    EXPECT_DOUBLE_EQ(picturesUI->alone[0].second.x, 250.0);
    // A frame under the mouse without Alt: a new asset component at the corner.
    s_keys = 0;
    g_underMouse = picture;
    EXPECT_EQ(feedback(one), IxLayObjUtils::GetBoxClassId(2));
    Drop(one, ZTRealPoint(300, 400));
    EXPECT_TRUE(picturesUI->intoFrames.empty());
    EXPECT_EQ(Text(assetRows), "1") << log.All();
    ASSERT_EQ(placing->points.size(), 1u);
    EXPECT_DOUBLE_EQ(placing->points[0].x, 250.0);
    EXPECT_DOUBLE_EQ(placing->points[0].y, 350.0);
}

// The template commands the drops hand to the command path: the story and text offset of each;
// none of them runs.
std::vector<std::pair<IxUIDRef, int32_t>> g_templateTargets;
int32_t RecordTemplateCommand(const IxUIDRef &, IxCommand *command, int16_t) {
    if (const auto *put = dynamic_cast<CmdPutTemplIntoDoc *>(command))
        g_templateTargets.emplace_back(put->GetTextTarget(), put->GetTextIndex());
    delete command;
    return 0;
}

// The element list palette as a template drop asks it: the current component's row.
class CurrentComponentList : public IxPallete, public IPalElementList {
public:
    CurrentComponentList() : IxPallete(IPalElementList::kWindowId, 0, 0, 2, 0, 0) {}
    // Found by its id without a host window behind it.
    int32_t GetWindowId() override { return IPalElementList::kWindowId; }
    void RefreshPalette(int32_t, int32_t) override {}
    void RefreshForDocument(const dvfKeyObj &, const kavKeyObj &, int32_t, int32_t) override {}
    void ShowSingleElement(const proKeyObj &) override {}
    void ShowElementWithSubElements(const proKeyObj &, const ZTObjArr &) override {}
    void SelectElements(const ZTObjArr &, int32_t) override {}
    void SelectComponents(const ZTObjArr &, int32_t) override {}
    void GetCurrentComponentData(komData &row) const override { row = current; }
    void ApplyPendingLayout() override {}
    void SetShowScripts(int32_t) override {}
    void SetContentLanguage(const LanguageContext &) override {}
    void SetThumbnailSize(int16_t) override {}
    void UpdateLinkedOfferColumn() override {}
    komData current;
};
IPalElementList *ListOf(IxPallete *palette) {
    return dynamic_cast<IPalElementList *>(palette);
}

// A text template goes into the text frame under the mouse at its text offset, with the text
// tool made active and the text feedback; a picture frame or nothing under the mouse refuses it.
// Text and box templates together stay refused.
TEST_F(CompDropHostTest, ATextTemplateGoesIntoTheTextFrameUnderTheMouse) {
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxLayoutFacadeHost> mouse{IxLayoutFacadeSlot, MouseOver()};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> caret{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    constexpr int32_t kHeadline = 8400971, kBox = 8400972;
    ASSERT_NO_FATAL_FAILURE(AddTemplate(kHeadline, 1, 80, 30));
    ASSERT_NO_FATAL_FAILURE(AddTemplate(kBox, 2, 80, 30));
    const IxUIDRef text =
        StorageHost::Handle(doc, host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(0, 0, 80, 40)));
    const IxUIDRef picture =
        StorageHost::Handle(doc, host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(0, 50, 80, 90)));
    const ZTBuffer headline = Templates({kHeadline});
    const auto feedback = [&](const ZTBuffer &buffer) {
        IxStorageReader reader(&buffer);
        int32_t cursor = -1;
        return receiver->CanDropAt(ZTRealPoint(), reader, cursor) ? cursor : -1;
    };

    g_underMouse = text;
    g_tools = 1;
    EXPECT_TRUE(Accepts(headline));
    EXPECT_EQ(feedback(headline), IxLayObjUtils::GetBoxClassId(1));
    EXPECT_EQ(g_tools, 2) << "the text tool is made active";
    g_templateTargets.clear();
    {
        testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordTemplateCommand};
        Drop(headline, ZTRealPoint(20, 20));
    }
    ASSERT_EQ(g_templateTargets.size(), 1u) << "one placement for the one current element";
    EXPECT_FALSE(g_templateTargets[0].first.IsNull()) << "into the frame's story";
    EXPECT_EQ(g_templateTargets[0].second, 0) << "at the frame's text offset";

    for (const IxUIDRef &under : {picture, IxUIDRef()}) {
        g_underMouse = under;
        EXPECT_FALSE(Accepts(headline));
        g_templateTargets.clear();
        testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordTemplateCommand};
        Drop(headline, ZTRealPoint(20, 20));
        EXPECT_TRUE(g_templateTargets.empty());
    }
    g_underMouse = text;
    EXPECT_FALSE(Accepts(Templates({kHeadline, kBox}))) << "text and box templates together";

    // The element list's current component is a raw text: it goes into the text instead of the
    // template, behind the insertion point at the frame's offset; another current component
    // leaves the template's drop as it was.
    testsupport::ScopedSlot<PalElementListMakers> makers{PalElementListMakersSlot,
                                                         PalElementListMakers{nullptr, &ListOf}};
    CurrentComponentList list;
    IxWindowManager windows;
    g_windows = &windows;
    ASSERT_EQ(windows.AddWindow(&list), 0);
    list.current.komkeyi = kSign;
    list.current.komkavkeyi = Flyer::kVariant;
    list.current.komlf2i = 1;
    g_templateTargets.clear();
    placing->calls = 0;
    placing->placed.clear();
    {
        testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RecordTemplateCommand};
        Drop(headline, ZTRealPoint(20, 20));
        list.current.komlf2i = 0;
        Drop(headline, ZTRealPoint(20, 20));
    }
    windows.RemoveWindow(&list);
    g_windows = nullptr;
    EXPECT_EQ(placing->calls, 1);
    EXPECT_EQ(placing->placed, std::vector<int32_t>{kSign}) << "the raw text, not the template";
    ASSERT_EQ(placing->textChoices.size(), 5u);
    EXPECT_EQ(placing->textChoices[4], 0) << "at the frame's text offset";
    EXPECT_EQ(g_templateTargets.size(), 1u) << "only the drop without a raw text places the template";
}

// The raster module as an element layout drop sees it: every layout 200 x 100 pt.
class DropRaster : public IxModule, public testsupport::RasterModuleDouble {
public:
    DropRaster() : IxModule(1025) {}
    int32_t GetElementLayoutBounds(const rafKeyObj &, int32_t, ZTRealRect &bounds) override {
        bounds = ZTRealRect(0.0, 0.0, 200.0, 100.0);
        return 0;
    }
};

// The element unplaced before a layout is applied: the element each run was made for.
std::vector<int32_t> g_unplaced;
class UnplaceRecorder : public IxCommand {
public:
    explicit UnplaceRecorder(int32_t element) : IxCommand(ZTWString(u"Unplace element"), 36), m_element(element) {}
    int32_t Do() override {
        g_unplaced.push_back(m_element);
        return 0;
    }
    int32_t Undo() override { return 0; }
    int32_t Redo() override { return 0; }

private:
    int32_t m_element;
};
IxCommand *MakeUnplace(IModuleApp *, Document &, const proKeyObj &element) {
    return new UnplaceRecorder(element.prokeyi);
}
int32_t AnswerYes(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_questions.push_back(demosession::S(text));
    return IxAlertYes;
}

// An element layout dropped for the current element: it outlines the layout's size; when the
// element, placed with components, changes its layout the question comes first and No ends the
// drop; Yes unplaces the element and applies the layout centred on the drop point. An element of
// kind 2 refuses the drag.
TEST_F(CompDropHostTest, AnElementLayoutDroppedReLaysTheCurrentElementCentredOnThePoint) {
    constexpr int32_t kLayout = 14700201;
    const auto raster = std::make_unique<DropRaster>();
    CompCommandMakers makers{};
    makers.unplaceElem = &MakeUnplace;
    testsupport::ScopedSlot<CompCommandMakers> commands{CompCommandMakersSlot, makers};
    g_unplaced.clear();
    g_questions.clear();
    KeyMessage message(ModCompDocDragReceiver::kElementLayout, kLayout);
    const ZTBuffer payload = Payload(message);
    auto *elementRights = new domaindoubles::ElementEditRights(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementRightsMgr::kInterfaceId, elementRights), 0);
    elementRights->granted = 0;
    EXPECT_FALSE(Accepts(payload)) << "the element right on the variant file";
    elementRights->granted = 1;
    ASSERT_TRUE(Accepts(payload)) << log.All();
    const ZTRealPoint outline = DropSize(payload);
    EXPECT_DOUBLE_EQ(outline.x, 200.0);
    EXPECT_DOUBLE_EQ(outline.y, 100.0);

    Element *element = ClientElementMgr(factory).FindElement(proKeyObj(kFruitStand, Flyer::kVariant), 0);
    ASSERT_NE(element, nullptr);
    ZTDiscard(element->SetPfg(2), "the element counts as placed");
    {
        testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerNo};
        Drop(payload, ZTRealPoint(300, 400));
    }
    ASSERT_EQ(g_questions.size(), 1u);
    EXPECT_EQ(g_questions[0], demosession::S(GetTextById(0x607CE))) << "the question about unplacing";
    EXPECT_TRUE(g_unplaced.empty()) << "No ends the drop";
    EXPECT_TRUE(placing->applied.empty());
    {
        testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerYes};
        Drop(payload, ZTRealPoint(300, 400));
    }
    EXPECT_EQ(g_unplaced, std::vector<int32_t>{kFruitStand});
    ASSERT_EQ(placing->applied.size(), 1u) << log.All();
    EXPECT_EQ(placing->applied[0].element, kFruitStand);
    EXPECT_EQ(placing->applied[0].layout, kLayout);
    EXPECT_DOUBLE_EQ(placing->applied[0].area.left, 200.0);
    EXPECT_DOUBLE_EQ(placing->applied[0].area.top, 350.0);
    EXPECT_DOUBLE_EQ(placing->applied[0].area.Width(), 200.0);
    EXPECT_DOUBLE_EQ(placing->applied[0].area.Height(), 100.0);

    rights->layout = 0;
    EXPECT_FALSE(Accepts(payload)) << "the layout right";
    rights->layout = 1;
    context->SetProducts(ZTObjArr());
    EXPECT_FALSE(Accepts(payload)) << "no current element";
}

} // namespace comp_drop_host_test

namespace comp_drop_host_test {

// The element module as the browser's placing sees it: each copy it is asked for, with the
// answers it was handed, and the keys it gives back.
// The settings module with its record.
class SettingsRecord : public IxModule, public testsupport::ConfigModuleDouble {
public:
    SettingsRecord() : IxModule(1013) {}
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

class ElementCopies : public IxModule, public testsupport::ElementModuleDouble {
public:
    ElementCopies() : IxModule(1020) {}
    int32_t CopyComponentForElement(const IxUIDRef &, Document &, const proKeyObj &target, const komKeyObj &source,
                                    int32_t sourceHasVariant, int32_t placeAfterwards, const ZTRealPoint *point,
                                    int32_t placement, ZTObjArr &made, int32_t &copyToAll,
                                    int32_t &placeInAll) override {
        copies.push_back({target.prokeyi, source.komkeyi, sourceHasVariant, placeAfterwards, placement, copyToAll,
                          placeInAll, point ? *point : ZTRealPoint(-1, -1)});
        if (source.komkeyi == failing)
            return VESKNGERR_MGR_NOT_AVAILABLE;
        return made.Add(komKeyObj(source.komkeyi + 1000, source.komkavkeyi));
    }
    int32_t GetBrowserGroupingKey() const override { return grouping; }
    int32_t grouping = 0;
    struct Copy {
        int32_t element, source, hasVariant, placeAfterwards, placement, copyToAll, placeInAll;
        ZTRealPoint at;
    };
    std::vector<Copy> copies;
    int32_t failing = 0;
};

// The browser's components taken over for the current element in the order given, or in the
// component order of the browser element's project variant when it has one: a local one
// with its kind's remembered flags asks nothing and hands them on, with Control held it asks both
// questions and remembers the answers; a global one takes the copy-text choices; the first failing
// copy ends the run with its code; without one current element nothing is copied.
TEST_F(CompDropHostTest, ElementBrowserComponentsAreCopiedForTheCurrentElementInTheirOrder) {
    ElementCopies elements;
    testsupport::TempFolder inis{"vesk-browser-components"};
    ASSERT_TRUE(inis.Ok());
    ConfigW config((inis.Path() + "/ZI6.ini").c_str());
    ZTConfig *ini = &config;
    // The layout kind remembers "create in all variants" and "place in all variants".
    {
        CompPropertySetting kind(CompPropertySetting::ModeCopiedFromElement);
        kind.SetKey(2);
        kind.name = ZTWString(u"Part");
        kind.category = 1;
        kind.docTemplate = 1;
        kind.channel = 0;
        kind.createInAllVariants = 1;
        kind.placeInAllVariants = 1;
        kind.Save(*ini);
    }
    const auto keys = [](std::initializer_list<komKeyObj> list) {
        ZTObjArr out;
        for (const komKeyObj &key : list)
            EXPECT_EQ(out.Add(key), 0);
        return out;
    };
    const ZTRealPoint at(120, 80);
    g_questions.clear();
    {
        testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerYes};
        ASSERT_EQ(module->PlaceBrowserComponents(ini,
                                                 keys({komKeyObj(kSign, Flyer::kVariant), komKeyObj(kGlobal, 0),
                                                       komKeyObj(kShelf, Flyer::kVariant)}),
                                                 &at),
                  0)
            << log.All();
    }
    EXPECT_TRUE(g_questions.empty()) << "remembered flags ask nothing";
    ASSERT_EQ(elements.copies.size(), 3u);
    const int32_t order[] = {kSign, kGlobal, kShelf};
    for (size_t i = 0; i < 3; ++i) {
        const ElementCopies::Copy &c = elements.copies[i];
        EXPECT_EQ(c.source, order[i]) << "in the order given";
        EXPECT_EQ(c.element, kFruitStand) << i;
        EXPECT_EQ(c.placeAfterwards, 1) << "no copy text";
        EXPECT_EQ(c.placement, 1);
        EXPECT_DOUBLE_EQ(c.at.x, 120.0);
        EXPECT_DOUBLE_EQ(c.at.y, 80.0);
    }
    EXPECT_EQ(elements.copies[0].hasVariant, 1);
    EXPECT_EQ(elements.copies[0].copyToAll, 1) << "the kind's flags";
    EXPECT_EQ(elements.copies[0].placeInAll, 1);
    EXPECT_EQ(elements.copies[1].hasVariant, 0) << "global";
    EXPECT_EQ(elements.copies[1].copyToAll, -1) << "the copy-text choice, not asked";

    // With the browser's element in the flyer's variant, the keys follow that variant's component
    // order; a key without an order row comes after them as given.
    Sql("INSERT INTO gko (gkokomkeyi, gkokavkeyi, gkoordi) VALUES (" + std::to_string(kShelf) + ", " +
        std::to_string(Flyer::kVariant) + ", 1), (" + std::to_string(kSign) + ", " + std::to_string(Flyer::kVariant) +
        ", 2), (" + std::to_string(kGlobal) + ", " + std::to_string(Flyer::kVariant + 1) + ", 0)");
    elements.grouping = Flyer::kVariant;
    elements.copies.clear();
    ASSERT_EQ(module->PlaceBrowserComponents(
                  ini,
                  keys({komKeyObj(kSign, Flyer::kVariant), komKeyObj(kGlobal, 0), komKeyObj(kShelf, Flyer::kVariant)}),
                  &at),
              0)
        << log.All();
    std::vector<int32_t> grouped;
    for (const ElementCopies::Copy &c : elements.copies)
        grouped.push_back(c.source);
    EXPECT_EQ(grouped, (std::vector<int32_t>{kShelf, kSign, kGlobal})) << "in the variant's component order";
    elements.grouping = 0;

    // Control held asks again: Yes to creating, then the placing question, and both remembered.
    elements.copies.clear();
    {
        IxUtilsHost control;
        control.getModifierKeys = [] { return int16_t(32); };
        testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, control};
        testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerNo};
        ASSERT_EQ(module->PlaceBrowserComponents(ini, keys({komKeyObj(kSign, Flyer::kVariant)}), nullptr), 0);
    }
    ASSERT_EQ(g_questions.size(), 1u) << "No to creating skips the placing question";
    EXPECT_EQ(g_questions[0], demosession::S(GetTextById(0x602D8)));
    ASSERT_EQ(elements.copies.size(), 1u);
    EXPECT_EQ(elements.copies[0].copyToAll, 0);
    EXPECT_EQ(elements.copies[0].placeInAll, 0);
    EXPECT_DOUBLE_EQ(elements.copies[0].at.x, -1.0) << "no drop point";
    {
        CompPropertySetting kind(CompPropertySetting::ModeCopiedFromElement);
        kind.SetKey(2);
        kind.Load(*ini);
        EXPECT_EQ(kind.createInAllVariants, 0) << "the answer remembered";
    }
    // The settings' switch for the component settings dialog, on or off, leaves the remembered
    // answers in force: only a key held asks again.
    for (const int32_t show : {0, 1}) {
        SettingsRecord settings;
        settings.data.ShowCompSettingDlg = show;
        g_questions.clear();
        elements.copies.clear();
        testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &AnswerNo};
        ASSERT_EQ(module->PlaceBrowserComponents(ini, keys({komKeyObj(kSign, Flyer::kVariant)}), nullptr), 0);
        EXPECT_EQ(g_questions.size(), 0u) << show;
        ASSERT_EQ(elements.copies.size(), 1u) << show;
        EXPECT_EQ(elements.copies[0].copyToAll, 0) << "the remembered answer";
    }

    // A copy text whose copy is placed as one text frame goes on into that frame, at its end,
    // with the text tool made active; the copy text is no copy to place itself.
    {
        testsupport::ScopedSlot<IxLayoutFacadeHost> tools{IxLayoutFacadeSlot, MouseOver()};
        testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, InTextFacadeRoutines};
        testsupport::ScopedSlot<IxTextUtilsHost> caret{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
        testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
        LComponent *signRow = ClientComponentMgr(factory).FindComponent(komKeyObj(kSign, Flyer::kVariant), 0);
        ASSERT_NE(signRow, nullptr);
        komData row = signRow->GetData();
        row.komtyps = 1;
        row.komlf1i = 0;
        ASSERT_EQ(signRow->SetData(row, 1), 0);
        const UID frame = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(0, 0, 80, 40));
        ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, frame), u"Fresh"));
        placing->found.ComponentKey = komKeyObj(kSign + 1000, Flyer::kVariant);
        ASSERT_EQ(placing->found.PageItems.Add(StorageHost::Handle(doc, frame)), 0);
        elements.copies.clear();
        placing->calls = 0;
        g_tools = 1;
        ASSERT_EQ(module->PlaceBrowserComponents(ini, keys({komKeyObj(kSign, Flyer::kVariant)}), &at), 0) << log.All();
        ASSERT_EQ(elements.copies.size(), 1u);
        EXPECT_EQ(elements.copies[0].placeAfterwards, 0) << "a copy text";
        EXPECT_EQ(placing->calls, 1);
        EXPECT_EQ(placing->placed, std::vector<int32_t>{kSign});
        ASSERT_EQ(placing->textChoices.size(), 5u);
        EXPECT_EQ(placing->textChoices[4], 5) << "at the end of the frame's text";
        EXPECT_EQ(g_tools, 2) << "the text tool";
        placing->found = DocComponent();

        // A copy that made no single page item: the copy text goes into the one selected item
        // while the text tool is active; a plain frame or copy text box takes it at the insertion
        // point, another component's text frame at the end of its text; anything else takes none.
        testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
        const UID plain = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(0, 100, 80, 140));
        const UID box = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(0, 150, 80, 190));
        const UID other = host.driver.TextFrame(doc, host.driver.LayerOf(doc), PMRect(0, 200, 80, 240));
        ASSERT_TRUE(host.driver.SetStoryText(doc, host.driver.StoryOf(doc, other), u"Shelf"));
        KomSlug boxSlug(kShelf, kFruitStand, Flyer::kVariant, 0, 4, 1);
        KomSlug layoutSlug(kShelf, kFruitStand, Flyer::kVariant, 0, 2, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, box), boxSlug), 0);
        ASSERT_EQ(InSlugUtils::WriteSlug(StorageHost::Handle(doc, other), layoutSlug), 0);
        const struct {
            const char *name;
            UID selected;
            int16_t tools;
            int32_t atCaret, atEnd;
        } targets[] = {{"a plain frame", plain, 2, 1, 0},
                       {"a copy text box", box, 2, 1, 0},
                       {"another component's frame", other, 2, 0, 1},
                       {"the selection tool", plain, 1, 0, 0}};
        for (const auto &t : targets) {
            SCOPED_TRACE(t.name);
            ASSERT_TRUE(host.driver.SelectItems(doc, {t.selected}));
            g_tools = t.tools;
            placing->calls = 0;
            placing->textChoices.clear();
            placing->intoFrame.clear();
            ASSERT_EQ(module->PlaceBrowserComponents(ini, keys({komKeyObj(kSign, Flyer::kVariant)}), nullptr), 0)
                << log.All();
            EXPECT_EQ(placing->calls, t.atCaret + t.atEnd);
            if (t.atCaret) {
                ASSERT_EQ(placing->textChoices.size(), 5u);
                EXPECT_EQ(placing->textChoices[4], -1) << "at the insertion point";
            }
            if (t.atEnd)
                EXPECT_EQ(placing->intoFrame, (std::vector<int32_t>{kSign, 0, 5}))
                    << "local: not in all variants; at the end of \"Shelf\"";
        }
    }

    // The first failing copy ends the run.
    elements.copies.clear();
    elements.failing = kGlobal;
    EXPECT_EQ(
        module->PlaceBrowserComponents(ini, keys({komKeyObj(kGlobal, 0), komKeyObj(kShelf, Flyer::kVariant)}), nullptr),
        VESKNGERR_MGR_NOT_AVAILABLE);
    EXPECT_EQ(elements.copies.size(), 1u);

    // Without exactly one current element, or without keys, nothing is copied.
    elements.copies.clear();
    ZTObjArr two;
    ASSERT_EQ(two.Add(proKeyObj(kFruitStand, Flyer::kVariant)), 0);
    ASSERT_EQ(two.Add(proKeyObj(kFruitStand + 1, Flyer::kVariant)), 0);
    context->SetProducts(two);
    EXPECT_EQ(module->PlaceBrowserComponents(ini, keys({komKeyObj(kShelf, Flyer::kVariant)}), nullptr), 0);
    context->SetProducts(ZTObjArr());
    EXPECT_EQ(module->PlaceBrowserComponents(ini, keys({komKeyObj(kShelf, Flyer::kVariant)}), nullptr), 0);
    EXPECT_TRUE(elements.copies.empty());
}

// The template context names the context's one element, also without the template-document
// module; several elements name none.
TEST_F(CompDropHostTest, TheTemplateContextNamesTheContextsOnlyElement) {
    const ModCompUI::TemplateContext *one = module->GetTemplateContext();
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->element, kFruitStand);
    EXPECT_EQ(one->article, 0);
    ZTObjArr two;
    ASSERT_EQ(two.Add(proKeyObj(kFruitStand, Flyer::kVariant)), 0);
    ASSERT_EQ(two.Add(proKeyObj(kFruitStand + 1, Flyer::kVariant)), 0);
    context->SetProducts(two);
    EXPECT_EQ(module->GetTemplateContext()->element, 0);
}

// A box template is not placed when the central configuration cannot be read: the placement
// reports 0x70019 and makes no component.
TEST_F(CompDropHostTest, ATemplateIsNotPlacedWithoutTheCentralConfiguration) {
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    constexpr int32_t kBanner = 8400951;
    Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps, kyplf1i, "
        "kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, kyppfls, kypifls, kypbfls, kypnlbc, "
        "kypovrc) VALUES (" +
        std::to_string(kBanner) + ", 0, 8400010, 0, 0, 'Shelf banner', 2, 0, 0, 0, '', 1, 0, 0, 0, 0, 1, 0, '', '')");
    Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(kBanner) + ", 1, 0, X'" +
        StoredLayoutHex(0, 0, 80, 30) + "')");
    kypData row;
    ASSERT_EQ(ClientKypMgr(factory).LoadByKey(kypKeyObj(kBanner, 0), row), 0) << log.All();
    ASSERT_EQ(ObjectMgr(ObjectModel(), CompTemplate::kReadOnlyCache)
                  .Add(kypKeyObj(kBanner, 0), new CompTemplate(ObjectModel(), row, 0)),
              0);
    Sql("DELETE FROM cnf");
    ClientCentralConfigMgr(factory).Clear();
    IxUIDRef front;
    ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    int32_t answers[IModCompUI::kCopyTextChoices] = {0, 0, 0, 0, 0};
    ZTObjArr made;
    const ZTRealPoint at(12, 34);
    EXPECT_EQ(module->PutTemplateIntoDoc(front, *flyer, proKeyObj(kFruitStand, Flyer::kVariant), kypKeyObj(kBanner, 0),
                                         &at, answers, &made),
              ZTErr::ALLOCERR);
    EXPECT_EQ(made.GetCount(), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kom WHERE komkypkeyi = " + std::to_string(kBanner)), "0");
}

} // namespace comp_drop_host_test
