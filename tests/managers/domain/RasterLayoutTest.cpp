// The raster layout service against the stand-in server's layout service on the demo page grids:
// what is sent (parameters in order, the change set), how the answer is merged into the caches,
// the calls that must not be made, and the answers that cannot be merged.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/gkoData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/tczData.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/domain/raster/RasterLayoutMgrImpl.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/CompZOrder.h"
#include "managers/objects/Element.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "base/core/misc/PwCrypt.h"
#include "platform/sys/Settings.h"
#include "services/soap/ZTSoapClient.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/domain/RasterSession.h"

#include <cstdio>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace raster_layout_test {

using namespace rastersession;

constexpr int32_t kElement = 14700951, kVariant = 14700960, kPlaced = 14700961, kLoose = 14700962;
constexpr int32_t kProjectDocument = 14700902;
constexpr int32_t kAssignments = 4712;
constexpr const char *kNs = "http://layout.vesk.test/xsd";

class RasterLayoutTest : public RasterSession {
protected:
    void SetUp() override {
        RasterSession::SetUp();
        if (HasFatalFailure())
            return;
        layouts = MadeManager<RasterLayoutMgrImpl>(IRasterLayoutMgr::kInterfaceId);
        elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
        components = MadeManager<ComponentMgrImpl>(IComponentMgr::kInterfaceId);
        ASSERT_NE(layouts, nullptr);
        ASSERT_NE(elements, nullptr);
        ASSERT_NE(components, nullptr);
        templatecaches::TemplateCaches rows(model, DataBaseMgr(factory).GetSessionSQLAccess());
        for (const proData &row : rows.Rows<proData>("prokeyi = 14700951"))
            ASSERT_EQ(elements->RegisterElement(row), 0);
        ZTObjArr parts;
        for (const komData &row : rows.Rows<komData>("komprokeyi = 14700951"))
            ASSERT_EQ(parts.Add(row), 0);
        ASSERT_EQ(components->RegisterComponentObjects(parts), 0);
    }

    void TearDown() override {
        psys::ClearSettingOverride("WS_NAMESPACE_EleLayoutService");
        documentservices::ClearSettings();
        RasterSession::TearDown();
        server.Stop();
    }

    // The layout service works for the user of a web-service session: with login, the session's
    // user logs in to the server first.
    void StartServer(bool login = true) {
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
        psys::SetSettingOverride("WS_NAMESPACE_EleLayoutService", kNs);
        if (login)
            ASSERT_EQ(ClientWebServiceConnectMgr(factory).Login(), 0) << log.All();
        server.TakeSoapCalls();
    }

    // A session of the connection service opened by hand for another user of the demo.
    void LogInAs(const char *user, const char *password) {
        PwCrypt scrambler(40);
        ZTString name, secret;
        ASSERT_EQ(scrambler.Encrypt(ZTString(user), name), 0);
        ASSERT_EQ(scrambler.Encrypt(ZTString(password), secret), 0);
        ZTSoapClient client(ZTString((services.url + "/ConnectionService").c_str()), ZTString(kNs), 1, 15);
        ASSERT_EQ(client.AddString("cryptedUserName", name), 0);
        ASSERT_EQ(client.AddString("cryptedPassword", secret), 0);
        int32_t sid = 0;
        ASSERT_EQ(client.CallInt("loginToServer", "loginToServerResponse", sid), 0);
        EXPECT_GT(sid, 0);
    }

    // The layout service's calls, without the attachment's size.
    std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (std::string call : server.TakeSoapCalls()) {
            if (call.rfind("EleLayoutService.", 0) != 0)
                continue;
            const size_t attachment = call.find("[attachment");
            out.push_back(attachment == std::string::npos ? call : call.substr(0, attachment) + "[attached]");
        }
        return out;
    }

    LComponent *Component(int32_t key) { return components->FindComponent(komKeyObj(key, kVariant), 1); }
    Element *TheElement() { return elements->FindElement(proKeyObj(kElement, kVariant), 1); }

    // A linked-component assignment of the component in the cache.
    void CacheLink(int32_t component, int32_t target) {
        tczData row;
        row.Clear();
        row.tczcobkeyi = component;
        row.tcztyps = 180;
        row.tczvarkeyi = kVariant;
        row.tcztobkeyi = target;
        ASSERT_EQ(ObjectMgr(model, kAssignments)
                      .Add(tczKeyObj(component, 180, kVariant, target), new ComponentAssignment(model, row, 0)),
                  0);
    }
    bool HasLink(int32_t component, int32_t target) {
        return ObjectMgr(model, kAssignments).Find(tczKeyObj(component, 180, kVariant, target)) != nullptr;
    }

    RasterLayoutMgrImpl *layouts = nullptr;
    ElementMgrImpl *elements = nullptr;
    ComponentMgrImpl *components = nullptr;
    servicestest::StandinServer server;
    servicestest::ServicesAt services;
};

TEST_F(RasterLayoutTest, ALayoutMovesPlacedComponentsAndAddsMissingOnes) {
    StartServer();
    ASSERT_EQ(layouts->ApplyElementLayout(vgbKeyObj(kTemplate), proKeyObj(kElement, kVariant), rafKeyObj(kZebra), 0, 1),
              0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "EleLayoutService.applyElementLayout(attachmentId=8650158750002030483895161215936,"
                           "vgbKey=14700100,elementKey=14700951,variantKey=14700960,username=EDITOR,applyGlobal=false,"
                           "addMissingComponents=true)[attached]"}));
    // The element names its layout; the component of category beta stands where zebra places it
    // and carries the update mark; the loose one is untouched.
    EXPECT_EQ(TheElement()->GetData().prorafkeyi, kZebra);
    ASSERT_NE(Component(kPlaced), nullptr);
    EXPECT_EQ(Component(kPlaced)->GetData().kompoxi, 65536);
    EXPECT_EQ(Component(kPlaced)->GetData().kompoyi, 131072);
    EXPECT_EQ(Component(kPlaced)->GetState(), 2);
    EXPECT_EQ(Component(kPlaced)->GetTransientValue(), 1);
    EXPECT_EQ(Component(kLoose)->GetState(), 1);
    EXPECT_EQ(Component(kLoose)->GetTransientValue(), 0);

    // Alpha and gamma came new, alpha with the raster component's content as its blob.
    ZTKeyArr variants;
    ASSERT_EQ(variants.Add(kVariant), 0);
    ComponentSelector ofElement(model, kElement, variants);
    ZTObjArr keys;
    ASSERT_EQ(components->SelectComponents(ofElement, keys, 0, 0), 0);
    ASSERT_EQ(keys.GetCount(), 4);
    int32_t alpha = 0, made = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const LComponent *component = components->FindComponent(*static_cast<const komKeyObj *>(keys.GetAt(i)), 1);
        ASSERT_NE(component, nullptr);
        if (component->GetKey().komkeyi == kPlaced || component->GetKey().komkeyi == kLoose)
            continue;
        ++made;
        EXPECT_EQ(component->GetState(), 3);
        EXPECT_NE(components->FindComponentZOrder(component->GetKey().komkeyi, kVariant), nullptr);
        if (component->GetData().komrakkeyi == kAlpha)
            alpha = component->GetKey().komkeyi;
    }
    EXPECT_EQ(made, 2);
    ASSERT_NE(alpha, 0);
    const auto *blob = dynamic_cast<const LBlob *>(ObjectMgr(model, 4655).Find(bloKeyObj(alpha, 2, kVariant)));
    ASSERT_NE(blob, nullptr);
    // The raster component's stored layout, byte for byte.
    std::string hex;
    for (uint32_t i = 0; i < blob->GetData().bloblob.GetSize(); ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", blob->GetData().bloblob.GetData()[i]);
        hex += pair;
    }
    EXPECT_EQ(hex, Text("SELECT hex(bloblob) FROM blo WHERE bloobjkeyi = 14700302 AND blotyps = 8"));
    EXPECT_FALSE(hex.empty());
    EXPECT_EQ(blob->GetState(), 3);
    // The server kept nothing but the keys it handed out.
    EXPECT_EQ(Text("SELECT count(*) FROM kom WHERE komprokeyi = 14700951"), "2");
    EXPECT_EQ(Text("SELECT count(*) FROM kom WHERE komkeyi = 14700961 AND kompoxi = 65536"), "0");
}

// The request names its user, but the server lays out only for the user of a live session: a
// request without a session, or naming another user than the logged-in one, changes nothing.
TEST_F(RasterLayoutTest, TheServerLaysOutOnlyForTheUserOfALiveSession) {
    StartServer(false);
    const auto apply = [this] {
        return layouts->ApplyElementLayout(vgbKeyObj(kTemplate), proKeyObj(kElement, kVariant), rafKeyObj(kZebra), 0,
                                           1);
    };
    const auto untouched = [this] {
        ASSERT_NE(Component(kPlaced), nullptr);
        EXPECT_NE(Component(kPlaced)->GetData().kompoxi, 65536);
        EXPECT_EQ(Component(kPlaced)->GetTransientValue(), 0);
    };
    EXPECT_EQ(apply(), SoapErr::FAULT);
    untouched();
    LogInAs("ADMIN", "Admin-Pass1");
    if (HasFatalFailure())
        return;
    server.TakeSoapCalls();
    EXPECT_EQ(apply(), SoapErr::FAULT);
    untouched();
    ASSERT_EQ(ClientWebServiceConnectMgr(factory).Login(), 0) << log.All();
    EXPECT_EQ(apply(), 0);
    EXPECT_EQ(Component(kPlaced)->GetData().kompoxi, 65536);
}

TEST_F(RasterLayoutTest, NothingChangesForADocumentThatIsNotLoaded) {
    StartServer();
    EXPECT_EQ(layouts->ApplyElementLayoutInDocument(dokKeyObj(kProjectDocument, kVariant),
                                                    proKeyObj(kElement, kVariant), rafKeyObj(kZebra), 0, 0),
              VESKNGERR_DOK_NOTFOUND);
    EXPECT_EQ(TheElement()->GetData().prorafkeyi, 0);
    EXPECT_EQ(TheElement()->GetState(), 1);
    EXPECT_EQ(layouts->ApplyPageLayout(dokKeyObj(kProjectDocument, kVariant), 0, 0, 0), VESKNGERR_DOK_NOTFOUND);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(RasterLayoutTest, WithoutTheServiceNothingIsCalledOrChanged) {
    EXPECT_EQ(layouts->ApplyElementLayout(vgbKeyObj(kTemplate), proKeyObj(kElement, kVariant), rafKeyObj(kZebra), 0, 0),
              VESKNGERR_WS_ELELAYOUT_CONFIG);
    EXPECT_EQ(TheElement()->GetData().prorafkeyi, 0);
    EXPECT_EQ(layouts->ApplyPlacementRules(dokKeyObj(kProjectDocument, kVariant), kavKeyObj(kVariant), 2),
              VESKNGERR_WS_ELELAYOUT_CONFIG);
}

TEST_F(RasterLayoutTest, AnElementMissingFromTheCachesIsReported) {
    StartServer();
    EXPECT_EQ(layouts->ApplyElementLayout(vgbKeyObj(kTemplate), proKeyObj(14700959, kVariant), rafKeyObj(kZebra), 0, 0),
              VESKNGERR_PRO_NOTFOUND);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(RasterLayoutTest, PlacementRulesSendTheLocaleAndDropLinksOfCopyTextComponents) {
    StartServer();
    ZTDiscard(TheElement()->SetRasterField(kZebra), "the test sets the held field; the answer is not what it checks");
    CacheLink(kPlaced, 14700990);
    CacheLink(kLoose, 14700991);
    EXPECT_EQ(layouts->ApplyPlacementRules(dokKeyObj(0, kVariant), kavKeyObj(kVariant), 2), VESKNGERR_DOK_NOTFOUND);
    ASSERT_EQ(layouts->ApplyPlacementRules(dokKeyObj(kProjectDocument, kVariant), kavKeyObj(kVariant), 2), 0);
    ASSERT_EQ(layouts->ApplyPlacementRules(dokKeyObj(kProjectDocument, kVariant), kavKeyObj(kVariant), 1), 0);
    const std::string call = "EleLayoutService.applyPlacementRules(attachmentId=8650158750002030483895161215936,"
                             "documentKey=14700902,variantKey=14700960,username=EDITOR,locale=";
    EXPECT_EQ(Calls(), (std::vector<std::string>{call + "DE)[attached]", call + "EN)[attached]"}));
    // The server answered no link: the component a copy-text rule governs loses its link, the
    // other keeps its own.
    EXPECT_FALSE(HasLink(kPlaced, 14700990));
    EXPECT_TRUE(HasLink(kLoose, 14700991));
}

TEST_F(RasterLayoutTest, AnswersThatCannotBeMergedStopAtTheFirstAndKeepWhatCameBefore) {
    tczData link;
    link.Clear();
    link.tczcobkeyi = kLoose;
    link.tcztyps = 180;
    link.tczvarkeyi = kVariant;
    link.tcztobkeyi = 14700992;
    bloData orphan;
    orphan.Clear();
    orphan.bloobjkeyi = 14700998;
    orphan.blotyps = 2;
    orphan.blokavkeyi = kVariant;
    ZTObjArr added, none;
    ASSERT_EQ(added.Add(link), 0);
    ASSERT_EQ(added.Add(orphan), 0);
    EXPECT_EQ(layouts->ApplyServiceChanges(added, none, none), VESKNGERR_KOM_NOTFOUND);
    EXPECT_TRUE(HasLink(kLoose, 14700992));

    // A component of an element that is not loaded, and a row of a kind the service never sends.
    komData stranger;
    stranger.Clear();
    stranger.komkeyi = 14700997;
    stranger.komkavkeyi = kVariant;
    stranger.komprokeyi = 14700959;
    ZTObjArr strangers;
    ASSERT_EQ(strangers.Add(stranger), 0);
    EXPECT_EQ(layouts->ApplyServiceChanges(strangers, none, none), VESKNGERR_PRO_NOTFOUND);
    ZTObjArr unknown;
    ASSERT_EQ(unknown.Add(rafData()), 0);
    EXPECT_EQ(layouts->ApplyServiceChanges(none, unknown, none), ZTErr::WEBSERVICE_DATA_ERR);

    // Dropped links leave the cache.
    ZTObjArr dropped;
    ASSERT_EQ(dropped.Add(tczKeyObj(kLoose, 180, kVariant, 14700992)), 0);
    EXPECT_EQ(layouts->ApplyServiceChanges(none, none, dropped), 0);
    EXPECT_FALSE(HasLink(kLoose, 14700992));
}

TEST_F(RasterLayoutTest, TheChangeSetHoldsWhatTheCachesChanged) {
    // The element modified, the loose component deleted, a new stacking entry of the placed one.
    ZTDiscard(TheElement()->SetRasterField(kApple), "the test sets the held field; the answer is not what it checks");
    Component(kLoose)->SetDeleted(1);
    gkoData order;
    order.Clear();
    order.gkokomkeyi = kPlaced;
    order.gkokavkeyi = kVariant;
    order.gkoordi = 4;
    ASSERT_EQ(components->RegisterComponentZOrder(order), 0);
    // Image assignments of the element: a new one and a deleted one go along, a modified one not.
    for (auto [image, state] : {std::pair{14700981, 3}, {14700982, 2}, {14700983, 4}}) {
        bozData row;
        row.Clear();
        row.bozbldkeyi = image;
        row.bozobjkeyi = kElement;
        row.boztyps = 1;
        auto *assignment = new ImageAssignment(model, row);
        assignment->GetState().SetState(state);
        ASSERT_EQ(ObjectMgr(model, ImageAssignment::kStore).Add(bozKeyObj(image, kElement, 1), assignment), 0);
    }
    ZTObjArr elementKeys;
    ASSERT_EQ(elementKeys.Add(proKeyObj(kElement, kVariant)), 0);
    RasterLayoutMgrImpl::ChangeSet changes;
    ASSERT_EQ(layouts->CollectElementChanges(elementKeys, changes), 0);
    ASSERT_EQ(changes.changed.GetCount(), 1);
    EXPECT_EQ(static_cast<const proData *>(changes.changed.GetAt(0))->prorafkeyi, kApple);
    ASSERT_EQ(changes.dropped.GetCount(), 2);
    EXPECT_EQ(static_cast<const komData *>(changes.dropped.GetAt(0))->komkeyi, kLoose);
    EXPECT_EQ(static_cast<const bozData *>(changes.dropped.GetAt(1))->bozbldkeyi, 14700983);
    ASSERT_EQ(changes.added.GetCount(), 2);
    EXPECT_EQ(static_cast<const gkoData *>(changes.added.GetAt(0))->gkoordi, 4);
    EXPECT_EQ(static_cast<const bozData *>(changes.added.GetAt(1))->bozbldkeyi, 14700981);

    // A deleted element goes alone.
    TheElement()->SetDeleted(1);
    RasterLayoutMgrImpl::ChangeSet gone;
    ASSERT_EQ(layouts->CollectElementChanges(elementKeys, gone), 0);
    EXPECT_EQ(gone.added.GetCount(), 0);
    EXPECT_EQ(gone.changed.GetCount(), 0);
    ASSERT_EQ(gone.dropped.GetCount(), 1);
    EXPECT_NE(dynamic_cast<const proData *>(gone.dropped.GetAt(0)), nullptr);
}

} // namespace raster_layout_test
