// The element list models on a copy of the demo database with the context shop's elements grown
// in the copy: a second element sharing the garden chair, articles of a furniture type whose
// first free field sorts by its digits and whose second is a decimal kept out of placeholders,
// and a type the editor may not see. A headless host gives the front document, which stands for
// the context element's loaded document.
#pragma once

#include "app/core/AppTxtHand.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dvfData.h"
#include "datamodel/proData.h"
#include "datamodel/atyData.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/ClientAtyMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/FieldEvaluation.h"
#include "modules/fields/FieldEvaluator.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TextApp.h"
#include "tests/support/ScopedSlot.h"

#include <memory>
#include <vector>

namespace elementliststest {

// The module manager the session hands out; a test may take it away for a while.
inline IxModuleManager *g_sessionModules = nullptr;

// While this lives the session hands out the test's module manager.
class SessionModules {
public:
    explicit SessionModules(IxModuleManager &modules) : m_slot(IxSessionDataSlot, WithModules()) {
        g_sessionModules = &modules;
    }
    ~SessionModules() { g_sessionModules = nullptr; }
    SessionModules(const SessionModules &) = delete;
    SessionModules &operator=(const SessionModules &) = delete;

private:
    static IxSessionData WithModules() {
        IxSessionData data = IxSessionDataSlot.Get();
        data.moduleManager = [] { return g_sessionModules; };
        return data;
    }
    testsupport::ScopedSlot<IxSessionData> m_slot;
};

// The context shop's variant, its element and article, and the template the element is loaded with.
constexpr int32_t kVariant = 15200003;
constexpr int32_t kChairCorner = 15200200;
constexpr int32_t kGardenChair = 15200100;
constexpr int32_t kTemplate = 15200010;
// Rows of the copy.
constexpr int32_t kTerrace = 15200210;
constexpr int32_t kBench = 15200110;
constexpr int32_t kTable = 15200111;
constexpr int32_t kSecret = 15200112;
constexpr int32_t kFurniture = 15200040;
constexpr int32_t kHiddenType = 15200041;
// Attribute types of the copy: an integer one, and a decimal one with two fields kept out of
// placeholders by its own flag and the second field's.
constexpr int32_t kLength = 15200050;
constexpr int32_t kLoad = 15200051;
constexpr int32_t kColour = 15200030;
constexpr int32_t kSize = 15200031;
// The terrace's element type with two fields, the second kept out of placeholders; the chair
// corner's type, which the editor may not see.
constexpr int32_t kDeck = 15200060;
constexpr int32_t kHiddenCorner = 15200061;
// Components of the copy: the terrace's layout part and copy-text box, the chair corner's layout.
constexpr int32_t kLayoutPart = 15209001, kTextBox = 15209002, kOwnPart = 15209003;

inline Document *g_front = nullptr;

inline FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
    return routines;
}

using DemoApp = testsupport::TextApp;

// The catchword tree Outdoor > Garden > Tables and Chairs, Outdoor > Lamps, and Loose under a
// parent that is not there; the terrace holds Tables, Chairs and Loose, its bench Chairs and
// Garden, its garden chair Chairs.
constexpr int32_t kOutdoor = 15200900, kGarden = 15200901, kTables = 15200902, kChairs = 15200903,
                  kLoose = 15200904, kLamps = 15200905;
inline constexpr const char *kCatchwordRows = R"(
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (15200900, 0, 15200001, 0, 'Outdoor', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (15200901, 0, 15200001, 15200900, 'Garden', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (15200902, 0, 15200001, 15200901, 'Tables', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (15200903, 0, 15200001, 15200901, 'Chairs', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (15200904, 0, 15200001, 15200999, 'Loose', 0);
INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (15200905, 0, 15200001, 15200900, 'Lamps', 0);
INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi) VALUES (15200902, 15200210, 170, 15200003);
INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi) VALUES (15200903, 15200210, 170, 15200003);
INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi) VALUES (15200904, 15200210, 170, 15200003);
INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi) VALUES (15200903, 15200110, 210, 15200003);
INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi) VALUES (15200903, 15200100, 210, 15200003);
INSERT INTO coz (cozcwokeyi, cozobjkeyi, coztyps, cozkavkeyi) VALUES (15200901, 15200110, 210, 15200003);
)";

// A variant file of the shop's pages and a porch on them that, like the terrace once its garden
// chair is gone, shows the bench alone: the two are each other's linked offers, the chair corner
// (two articles) has none.
constexpr int32_t kPorch = 15200211;
constexpr int32_t kGardenPagesFile = 15200502;
inline constexpr const char *kLinkedOfferRows = R"(
INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi) VALUES (15200500, 15200003, 15200002, 'Garden pages', 1, 9, 1, '', 0);
INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (15200501, 15200500, 15200003, 'Garden', 0);
INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (15200502, 15200501, 15200003, '', '', 1);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, proartkeyi, proprsnums, probezc, prosnei, prosnli, provnrs, proptys, protyps, prodels, propnrs) VALUES (15200211, 15200003, 15200002, 0, 15200110, 1, 'Porch', 1, 1, 1, 0, 0, 0, 4);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (15200211, 15200003, 15200110, 0, 1);
DELETE FROM aez WHERE aezprokeyi = 15200210 AND aezartkeyi = 15200100;
)";

inline proKeyObj ElementKey(int32_t key) {
    return proKeyObj(key, kVariant);
}

inline ZTObjArr Elements(const std::vector<int32_t> &keys) {
    ZTObjArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(ElementKey(key)), 0);
    return out;
}

class ElementListsDemoSession : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql(R"(
UPDATE pro SET propnrs = 5, proptys = 0 WHERE prokeyi = 15200200;
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (15200040, 15200001, 0, 'Furniture', 0, '', 1);
INSERT INTO aty (atykeyi, atyktykeyi, atyatykeyi, atybezc, atyflgi, atyinac, atynums) VALUES (15200041, 15200001, 0, 'Reserved', 0, '', 2);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (15200040, 1, 'artvf1c', 0, 'Sort code', 2, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (15200040, 1, 'artvf2c', 0, 'Weight', 3, 1, 40, 0, '', '', '');
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (15200110, 15200003, 15200001, 0, 15200040, 0, 0, 'Bench', 'long', 'BE-7', 'B-700', 1, 'A10', '2.5', '', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (15200111, 15200003, 15200001, 0, 15200040, 0, 0, 'Table', 'round', 'TA-3', 'T-300', 1, 'B9', '10', '', 0);
INSERT INTO art (artkeyi, artkavkeyi, artktykeyi, artunjkeyi, artatykeyi, artdepkeyi, artkopi, artbezc, artinfc, artanrc, artbnrc, artvnrs, artvf1c, artvf2c, artvf3c, artdels) VALUES (15200112, 15200003, 15200001, 0, 15200041, 0, 0, 'Parasol', 'hidden', 'PA-1', 'P-100', 1, '', '', '', 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, proartkeyi, proprsnums, probezc, prosnei, prosnli, provnrs, proptys, protyps, prodels, propnrs) VALUES (15200210, 15200003, 15200002, 0, 15200110, 1, 'Terrace', 1, 1, 1, 0, 0, 0, 3);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums, aezbprc, aezbpoc) VALUES (15200210, 15200003, 15200110, 0, 1, 'ab ', ' cd');
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (15200210, 15200003, 15200100, 0, 2);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (15200200, 15200003, 15200111, 0, 2);
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (15200200, 15200003, 15200112, 0, 3);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (15200040, 1, 'prsvf1c', 0, 'Price code', 2, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (15200040, 1, 'prsvf11c', 0, 'Season', 1, 0, 40, 0, '', '', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (15200110, 15200003, 1, 0, '1000', 'A10', '');
INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsunjkeyi, prsprsc, prsvf1c, prsvf2c) VALUES (15200110, 15200003, 2, 0, '999', 'B9', '');
INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (15200210, 15200003, 15200110, 1);
INSERT INTO pez (pezprokeyi, pezkavkeyi, pezartkeyi, pezprsnums) VALUES (15200210, 15200003, 15200110, 2);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (15200050, 15200001, 0, 0, 0, 0, 'Length', 2, 0, 40, 0, 0, 0);
INSERT INTO fty (ftykeyi, ftyktykeyi, ftyfcakeyi, ftymnukeys, ftyucakeyi, ftyftykeyi, ftybezc, ftytyps, ftyflgi, ftylens, ftyscos, ftyfg1s, ftyfg2s) VALUES (15200051, 15200001, 0, 0, 0, 0, 'Load', 3, 1, 40, 0, 0, 0);
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (15200051, 4, 'aflvf1c', 0, 'Grade', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (15200051, 4, 'aflvf2c', 0, 'Note', 1, 1, 40, 0, '', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (15200110, 15200003, 15200050, '10', 1, '', '', '', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (15200110, 15200003, 15200051, '2.5', 2, 'heavy', '', 'A', 'B', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (15200111, 15200003, 15200050, '9', 1, '', '', '', '', '');
INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums, aflinfc, aflimpc, aflvf1c, aflvf2c, aflvf3c) VALUES (15200111, 15200003, 15200051, '10', 2, '', '', '', '', '');
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (15200040, 15200050, 0, 0, 1, 0, 1, 0, 0, 0, 0);
INSERT INTO faz (fazatykeyi, fazftykeyi, fazmnikeyi, fazmans, faznums, fazfg1s, fazfg2s, fazfg3s, fazfg4s, fazfg5s, fazflgi) VALUES (15200040, 15200051, 0, 0, 2, 0, 2, 0, 0, 0, 0);
INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'AttributeTypes', 'AttrUsrFld2', 'Eco');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (15200060, 15200001, 'Deck');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (15200061, 15200001, 'Hidden corner');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (15200060, 2, 'provf1c', 0, 'Width', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (15200060, 2, 'provf2c', 0, 'Secret', 1, 1, 40, 0, '', '', '');
UPDATE pro SET proetykeyi = 15200060, provf1c = 'wide', proaraf = 5184, proarrf = 0.125, proakzs = 1, proflgi = 16, proinfc = 'sunny' WHERE prokeyi = 15200210;
UPDATE pro SET proetykeyi = 15200061 WHERE prokeyi = 15200200;
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (15200061, 230, 0, 0, 'EDITOR', 0, 1);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (15200041, 220, 0, 0, 'EDITOR', 0, 1);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (15209001, 15200003, 15200210, 0, 'Deck layout', 1, 2, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (15209002, 15200003, 15200210, 0, 'Deck box', 1, 4, 0);
INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i) VALUES (15209003, 15200003, 15200200, 0, 'Corner layout', 1, 2, 0);
)");
        BeforeLogin();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        Document *loaded = nullptr;
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), ElementKey(kChairCorner), nullptr,
                                                           &loaded, 1, 63),
                  0)
            << log.All();
        m_loaded = loaded;
        // The terrace is held as a second loaded document holds it.
        Document *terrace = nullptr;
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), ElementKey(kTerrace), nullptr,
                                                           &terrace, 1, 63),
                  0)
            << log.All();
        m_terrace = terrace;
        // The user's rights, as the application's login reads them; the rights manager reads a
        // type's restriction flags over the types it has cached.
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(testsupport::W("EDITOR"))), 0) << log.All();
        atyData reserved;
        ASSERT_EQ(ClientAtyMgr(factory).LoadByKey(atyKeyObj(kHiddenType), reserved), 0);
        m_type = std::make_unique<ArticleType>(factory, reserved);
        ASSERT_EQ(ObjectMgr(factory, ArticleType::kCacheId).Add(atyKeyObj(kHiddenType), m_type.get()), 0);
        app = std::make_unique<DemoApp>(factory);
        m_document = m_host.Document();
        g_front = loaded;
    }
    void TearDown() override {
        g_front = nullptr;
        app.reset();
        if (factory && m_type)
            ObjectMgr(factory, ArticleType::kCacheId).Remove(atyKeyObj(kHiddenType));
        m_type.reset();
        if (factory && m_gardenPages)
            ZTDiscard(DocumentMgr(factory).UnloadDocument(dvfKeyObj(kGardenPagesFile)),
                      "the session goes with the factory");
        m_gardenPages = nullptr;
        if (factory && m_terrace)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(ElementKey(kTerrace)),
                      "the session goes with the factory");
        if (factory && m_loaded)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(ElementKey(kChairCorner)),
                      "the session goes with the factory");
        DemoSession::TearDown();
    }

    // A test's own rows of the copy, read at login.
    virtual void BeforeLogin() {}
    // No front database document: every cell is empty.
    void WithoutFrontDocument() { g_front = nullptr; }
    // The chair corner's document in front again.
    Document *ChairCornerInFront() {
        g_front = m_loaded;
        return g_front;
    }
    // The terrace's own document closed as well.
    void CloseTerraceDocument() {
        if (m_terrace)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(ElementKey(kTerrace)), "loaded by the set-up");
        m_terrace = nullptr;
    }
    // The garden pages (kLinkedOfferRows) loaded as the document manager loads a document's model;
    // closed with the session.
    Document *OpenGardenPages() {
        EXPECT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kGardenPagesFile)), 0) << log.All();
        m_gardenPages = DocumentMgr(factory).FindDocument(dvfKeyObj(kGardenPagesFile));
        return m_gardenPages;
    }

    std::unique_ptr<DemoApp> app;
    // The host document that stands for the loaded one.
    IDataBase *HostDocument() const { return m_document; }

private:
    storagetest::StorageHost m_host;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> m_documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<FieldEvaluation> m_fields{FieldEvaluationSlot, FieldEvaluatorRoutines};
    testsupport::ScopedSlot<ElementFieldEvaluator> m_elementFields{ElementFieldEvaluatorSlot, EvaluateElementFieldText};
    testsupport::ScopedSlot<FrontDocumentRoutines> m_front{FrontDocumentRoutinesSlot, Routines()};
    IDataBase *m_document = nullptr;
    Document *m_loaded = nullptr;
    Document *m_terrace = nullptr;
    Document *m_gardenPages = nullptr;
    // Held by the cache while the test runs, not owned by it.
    std::unique_ptr<ArticleType> m_type;
};

} // namespace elementliststest
