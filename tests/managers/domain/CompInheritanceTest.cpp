// The component inheritance manager of the login on the demo database (home flyer rows): the
// master flag read and written, the master variant found, and the master's placement, content
// and preview copied onto the components of the other variants, with the switch of the central
// configuration deciding whether anything happens at all.
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/IZentBitmap.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/domain/components/CompInheritanceMgrImpl.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/elements/ElementMgrImpl.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCompInheritanceMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/TestPictures.h"
#include "tests/support/DemoSession.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace comp_inheritance_test {

constexpr int32_t kMaster = 13300100, kNorth = 13300101, kSouth = 13300102;
constexpr int32_t kLamp = 13300200, kChair = 13300201, kTable = 13300202;
constexpr int32_t kLampText = 13300400, kLampLogo = 13300401, kChairText = 13300410, kTableText = 13300420;
constexpr int32_t kLiving = 13300500, kLivingNorth = 13300501;

ZTBinary Bytes(const std::string &text) {
    ZTBinary bytes;
    EXPECT_EQ(bytes.SetData(text.data(), static_cast<uint32_t>(text.size())), 0);
    return bytes;
}

std::string TextOf(const ZTBinary &bytes) {
    return std::string(reinterpret_cast<const char *>(bytes.GetData()), bytes.GetSize());
}

// A one-pixel picture, counted once by the caller.
ZTBitMap *Picture() {
    return testpictures::OnePixel();
}

// What a picture shows, its size and pixels: a thumbnail stored losslessly comes back decoded from
// its row, another bitmap of the same picture.
std::string Shown(const ZTBitMapRef &ref) {
    const ZTBitMap *bitmap = ref.GetBitMap();
    int32_t width = 0, height = 0;
    ZTBinary pixels;
    if (!bitmap || bitmap->GetSize(width, height) != 0 || !bitmap->GetImage() ||
        bitmap->GetImage()->GetPixels(pixels, false) != 0)
        return std::string();
    return std::to_string(width) + "x" + std::to_string(height) + ":" +
           std::string(reinterpret_cast<const char *>(pixels.GetData()), static_cast<size_t>(pixels.GetLength()));
}

ZTObjArr Keys(const std::vector<ZTObject *> &keys) {
    ZTObjArr out;
    for (ZTObject *key : keys) {
        EXPECT_EQ(out.Add(*key), 0);
        delete key;
    }
    return out;
}

// The login with the real element, component and inheritance managers; the blob manager, which
// is not built, is the in-memory stand-in. The switch is on unless the test class turns it off.
class InheritanceSession : public demosession::DemoSession {
protected:
    virtual bool SwitchOn() const { return true; }

    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        if (SwitchOn())
            Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', "
                "'ComponentInheritance', '1')");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        model = ObjectModel();
        inheritance = MadeManager<CompInheritanceMgrImpl>(ICompInheritanceMgr::kInterfaceId);
        elements = MadeManager<ElementMgrImpl>(IElementMgr::kInterfaceId);
        components = MadeManager<ComponentMgrImpl>(IComponentMgr::kInterfaceId);
        ASSERT_NE(inheritance, nullptr);
        ASSERT_NE(elements, nullptr);
        ASSERT_NE(components, nullptr);
        blobs = new domaindoubles::BlobMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
        blobs->stored[{kLampText, 2, kMaster}] = Bytes("LAMP-MASTER");
        blobs->stored[{kTableText, 2, kNorth}] = Bytes("TABLE-MASTER");
    }

    Element *LoadElement(int32_t element, int32_t variant) {
        proData row;
        EXPECT_EQ(ClientProMgr(model).LoadByKey(proKeyObj(element, variant), row), 0) << log.All();
        EXPECT_EQ(elements->RegisterElement(row), 0);
        return elements->FindElement(proKeyObj(element, variant), 0);
    }
    // The cached element with a change of its row that is not saved.
    template <class Change> Element *ChangeCached(int32_t element, int32_t variant, Change change) {
        Element *cached = LoadElement(element, variant);
        proData row;
        if (!cached || (row = cached->GetData()) != 0)
            return nullptr;
        change(row);
        ZTDiscard(cached->SetData(row), "the test sets the held row; the answer is not what it checks");
        return cached;
    }
    LComponent *LoadComponent(int32_t component, int32_t variant) {
        komData row;
        EXPECT_EQ(ClientKomMgr(model).LoadByKey(komKeyObj(component, variant), row, 0), 0) << log.All();
        EXPECT_EQ(components->RegisterComponent(row), 0);
        return components->FindComponent(komKeyObj(component, variant), 0);
    }
    // The lamp in its three variants with its local component, as an open document leaves them.
    void LoadLamp() {
        for (int32_t variant : {kMaster, kNorth, kSouth}) {
            LoadElement(kLamp, variant);
            LoadComponent(kLampText, variant);
        }
    }
    std::string Flag(int32_t element, int32_t variant) {
        return Text("SELECT provf1c FROM pro WHERE prokeyi = " + std::to_string(element) +
                    " AND prokavkeyi = " + std::to_string(variant));
    }

    ZTUnknown *model = nullptr;
    CompInheritanceMgrImpl *inheritance = nullptr;
    ElementMgrImpl *elements = nullptr;
    ComponentMgrImpl *components = nullptr;
    domaindoubles::BlobMgr *blobs = nullptr;
};

class InheritanceSwitchedOff : public InheritanceSession {
protected:
    bool SwitchOn() const override { return false; }
};

TEST_F(InheritanceSwitchedOff, EveryOperationAnswersNoAndChangesNothing) {
    LoadLamp();
    ClientCompInheritanceMgr proxy(factory);
    EXPECT_EQ(proxy.IsInheritanceMaster(proKeyObj(kLamp, kMaster)), 0);
    proData row;
    row.provf1c = ZTWString(u"True");
    EXPECT_EQ(proxy.IsMasterRow(row), 0);
    EXPECT_EQ(proxy.SetMasterFlag(proKeyObj(kLamp, kNorth), 1), 0);
    EXPECT_EQ(Flag(kLamp, kNorth), "False");
    proKeyObj master(1, 1);
    EXPECT_EQ(proxy.FindMasterElement(proKeyObj(kLamp, kNorth), master), 0);
    EXPECT_EQ(master.prokeyi, 1);
    EXPECT_EQ(proxy.InheritComponent(kLampText, kNorth, kavKeyObj(kMaster), 0), 0);
    EXPECT_EQ(proxy.InheritElementComponents(proKeyObj(kLamp, kNorth), 0), 0);
    EXPECT_EQ(proxy.InheritPageRange(kavKeyObj(kNorth), 1, 4, 0), 0);
    // Not even the missing component is reported.
    EXPECT_EQ(proxy.InheritComponent(kChairText, kNorth, kavKeyObj(kMaster), 0), 0);
    EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kNorth), 0)->GetState(), 1);
    EXPECT_EQ(blobs->writes, 0);
}

TEST_F(InheritanceSession, MasterFlagIsReadWithoutRegardToCase) {
    struct Case {
        const char16_t *text;
        int32_t master;
    } cases[] = {{u"True", 1}, {u"TRUE", 1}, {u"true", 1}, {u"False", 0}, {u"", 0}, {u"True ", 0}, {u"Yes", 0}};
    for (const Case &c : cases) {
        proData row;
        row.provf1c = ZTWString(c.text);
        EXPECT_EQ(inheritance->IsMasterRow(row), c.master) << demosession::S(row.provf1c);
    }
}

TEST_F(InheritanceSession, MasterQuestionReadsTheCachedElementOrTheStoredRow) {
    struct Case {
        int32_t element, variant, master;
    } cases[] = {
        {kLamp, kMaster, 1}, // stored as "TRUE"
        {kLamp, kNorth, 0},   {kLamp, kSouth, 0}, {kTable, kNorth, 1},
        {kTable, kMaster, 0}, {0, kMaster, 0},    {kLamp, 13300199, 0}, // no such row
    };
    for (const Case &c : cases)
        EXPECT_EQ(inheritance->IsInheritanceMaster(proKeyObj(c.element, c.variant)), c.master)
            << c.element << "/" << c.variant;

    // The cached row wins over the stored one; a deleted element is not asked.
    Element *north = ChangeCached(kLamp, kNorth, [](proData &row) { row.provf1c = ZTWString(u"true"); });
    ASSERT_NE(north, nullptr);
    EXPECT_EQ(inheritance->IsInheritanceMaster(proKeyObj(kLamp, kNorth)), 1);
    north->SetDeleted(1);
    EXPECT_EQ(inheritance->IsInheritanceMaster(proKeyObj(kLamp, kNorth)), 0);
}

TEST_F(InheritanceSession, SetMasterFlagWritesOnlyTheFlag) {
    // Not cached: "TRUE" counts as master but is written again in its exact form.
    ASSERT_EQ(inheritance->SetMasterFlag(proKeyObj(kLamp, kMaster), 1), 0) << log.All();
    EXPECT_EQ(Flag(kLamp, kMaster), "True");
    ASSERT_EQ(inheritance->SetMasterFlag(proKeyObj(kLamp, kSouth), 0), 0);
    EXPECT_EQ(Flag(kLamp, kSouth), "False");

    // Cached with a change not saved yet: the database gets the flag and keeps the old name;
    // the cached element shows both and waits for its save.
    Element *north = ChangeCached(kLamp, kNorth, [](proData &row) { row.probezc = ZTWString(u"Lamp renamed"); });
    ASSERT_NE(north, nullptr);
    ASSERT_EQ(inheritance->SetMasterFlag(proKeyObj(kLamp, kNorth), 1), 0) << log.All();
    EXPECT_EQ(Flag(kLamp, kNorth), "True");
    EXPECT_EQ(Text("SELECT probezc FROM pro WHERE prokeyi = 13300200 AND prokavkeyi = 13300101"), "Lamp north");
    EXPECT_EQ(demosession::S(north->GetData().provf1c), "True");
    EXPECT_EQ(demosession::S(north->GetData().probezc), "Lamp renamed");
    EXPECT_EQ(north->GetState(), 2);

    // Nothing to do for key 0; a missing element is reported.
    EXPECT_EQ(inheritance->SetMasterFlag(proKeyObj(0, kNorth), 1), 0);
    EXPECT_EQ(inheritance->SetMasterFlag(proKeyObj(kLamp, 13300199), 1), VESKNGERR_PRO_NOT_IN_DB);
}

TEST_F(InheritanceSession, SetMasterVariantMovesTheFlagAmongOneElementsVariants) {
    const auto lampVariants = [] {
        return Keys({new proKeyObj(kLamp, kMaster), new proKeyObj(kLamp, kNorth), new proKeyObj(kLamp, kSouth)});
    };
    struct Case {
        const char *name;
        ZTObjArr variants;
        proKeyObj master;
        std::vector<std::string> flags; // master, north, south of the lamp afterwards
    } cases[] = {
        {"empty list", ZTObjArr(), proKeyObj(kLamp, kSouth), {"TRUE", "False", ""}},
        {"master key 0", lampVariants(), proKeyObj(0, kSouth), {"TRUE", "False", ""}},
        {"two elements",
         Keys({new proKeyObj(kLamp, kMaster), new proKeyObj(kChair, kNorth)}),
         proKeyObj(kLamp, kNorth),
         {"TRUE", "False", ""}},
        {"other element's master", lampVariants(), proKeyObj(kChair, kSouth), {"TRUE", "False", ""}},
        {"south", lampVariants(), proKeyObj(kLamp, kSouth), {"False", "False", "True"}},
        {"back to the master", lampVariants(), proKeyObj(kLamp, kMaster), {"True", "False", "False"}},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(inheritance->SetMasterVariant(c.variants, c.master), 0) << c.name << log.All();
        EXPECT_EQ((std::vector<std::string>{Flag(kLamp, kMaster), Flag(kLamp, kNorth), Flag(kLamp, kSouth)}), c.flags)
            << c.name;
    }
    EXPECT_EQ(Flag(kChair, kNorth), "False");
}

TEST_F(InheritanceSession, SetMasterVariantThatFailsPartWayKeepsTheOldMaster) {
    Element *north = LoadElement(kLamp, kNorth);
    ASSERT_NE(north, nullptr);
    // The second variant has no row: the flags written before it are taken back.
    ZTObjArr variants = Keys({new proKeyObj(kLamp, kMaster), new proKeyObj(kLamp, kNorth),
                              new proKeyObj(kLamp, 13300199), new proKeyObj(kLamp, kSouth)});
    EXPECT_EQ(inheritance->SetMasterVariant(variants, proKeyObj(kLamp, kNorth)), VESKNGERR_PRO_NOT_IN_DB);
    EXPECT_EQ((std::vector<std::string>{Flag(kLamp, kMaster), Flag(kLamp, kNorth), Flag(kLamp, kSouth)}),
              (std::vector<std::string>{"TRUE", "False", ""}));
    EXPECT_EQ(demosession::S(north->GetData().provf1c), "False") << "the cached element waits for the commit";
    EXPECT_EQ(inheritance->IsInheritanceMaster(proKeyObj(kLamp, kMaster)), 1);

    ZTObjArr valid = Keys({new proKeyObj(kLamp, kMaster), new proKeyObj(kLamp, kNorth), new proKeyObj(kLamp, kSouth)});
    ASSERT_EQ(inheritance->SetMasterVariant(valid, proKeyObj(kLamp, kNorth)), 0) << log.All();
    EXPECT_EQ((std::vector<std::string>{Flag(kLamp, kMaster), Flag(kLamp, kNorth), Flag(kLamp, kSouth)}),
              (std::vector<std::string>{"False", "True", "False"}));
    EXPECT_EQ(demosession::S(north->GetData().provf1c), "True");
}

TEST_F(InheritanceSession, FindMasterElementWalksTheCatalogueVariants) {
    struct Case {
        proKeyObj element;
        int32_t code;
        int32_t variant; // of the master found; -1 when out stays as it was
    } cases[] = {
        {proKeyObj(kLamp, kNorth), 0, kMaster},  {proKeyObj(kLamp, kMaster), 0, kMaster},
        {proKeyObj(kTable, kMaster), 0, kNorth}, {proKeyObj(kChair, kNorth), 0, -1},
        {proKeyObj(0, kNorth), 0, -1},           {proKeyObj(kLamp, 13300199), VESKNGERR_PRO_NOT_IN_DB, -1},
    };
    for (const Case &c : cases) {
        proKeyObj master(7, 7);
        EXPECT_EQ(inheritance->FindMasterElement(c.element, master), c.code) << c.element.prokeyi;
        if (c.variant < 0) {
            EXPECT_EQ(master.prokeyi, 7);
            EXPECT_EQ(master.prokavkeyi, 7);
        } else {
            EXPECT_EQ(master.prokeyi, c.element.prokeyi);
            EXPECT_EQ(master.prokavkeyi, c.variant);
        }
    }
}

TEST_F(InheritanceSession, InheritComponentCopiesPlacementContentAndPreview) {
    LoadLamp();
    LComponent *master = components->FindComponent(komKeyObj(kLampText, kMaster), 0);
    LComponent *north = components->FindComponent(komKeyObj(kLampText, kNorth), 0);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(north, nullptr);
    ZTBitMapRef picture;
    picture.Attach(Picture());
    ASSERT_EQ(master->WriteThumbnail(picture), 0);

    // The master variant is found when none is given.
    ASSERT_EQ(inheritance->InheritComponent(kLampText, kNorth, kavKeyObj(0), 1), 0) << log.All();
    const komData &from = master->GetData();
    const komData &row = north->GetData();
    EXPECT_EQ(row.kompoxi, from.kompoxi);
    EXPECT_EQ(row.kompoyi, from.kompoyi);
    EXPECT_EQ(row.komsnrs, from.komsnrs);
    EXPECT_EQ(row.komwidi, from.komwidi);
    EXPECT_EQ(row.komheii, from.komheii);
    EXPECT_EQ(row.komdokkeyi, kLiving);
    EXPECT_EQ(row.komplas, 1);
    EXPECT_EQ(row.komflgi, 1); // bit 3 cleared
    EXPECT_EQ(row.komchki, 111);
    EXPECT_EQ(demosession::S(row.kombezc), "Lamp text north");
    EXPECT_EQ(north->GetState(), 2);
    ZTBinary content;
    ASSERT_EQ(north->LoadLayoutBinary(content), 0);
    EXPECT_EQ(TextOf(content), "LAMP-MASTER");
    ZTBitMapRef preview;
    ASSERT_EQ(north->LoadThumbnail(preview), 0);
    ASSERT_FALSE(Shown(picture).empty());
    EXPECT_EQ(Shown(preview), Shown(picture));
    preview.Release();
    preview.Detach();

    // Equal checksums: the content is not written again.
    const int32_t writes = blobs->writes;
    ASSERT_EQ(inheritance->InheritComponent(kLampText, kNorth, kavKeyObj(kMaster), 1), 0);
    EXPECT_EQ(blobs->writes, writes);

    // The master's own component and a component that keeps its own placement stay as they are.
    ASSERT_EQ(inheritance->InheritComponent(kLampText, kMaster, kavKeyObj(0), 1), 0);
    EXPECT_EQ(master->GetState(), 1);
    LComponent *south = components->FindComponent(komKeyObj(kLampText, kSouth), 0);
    ASSERT_EQ(inheritance->InheritComponent(kLampText, kSouth, kavKeyObj(kMaster), 1), 0);
    EXPECT_EQ(south->GetState(), 1);
    EXPECT_EQ(south->GetData().kompoxi, 131072);
    // Without the respect flag it follows too; bit 2 stays, bit 3 goes.
    ASSERT_EQ(inheritance->InheritComponent(kLampText, kSouth, kavKeyObj(kMaster), 0), 0);
    EXPECT_EQ(south->GetData().kompoxi, from.kompoxi);
    EXPECT_EQ(south->GetData().komflgi, 4);
    EXPECT_EQ(south->GetState(), 2);
    picture.Release();
    picture.Detach();
}

TEST_F(InheritanceSession, InheritComponentReportsWhatStopsIt) {
    LoadLamp();
    // Not cached, keys 0, no master component cached, a failing content write.
    EXPECT_EQ(inheritance->InheritComponent(kChairText, kNorth, kavKeyObj(kMaster), 0), VESKNGERR_KOM_NOTFOUND);
    EXPECT_EQ(inheritance->InheritComponent(0, kNorth, kavKeyObj(kMaster), 0), 0);
    EXPECT_EQ(inheritance->InheritComponent(kLampText, 0, kavKeyObj(kMaster), 0), 0);
    EXPECT_EQ(inheritance->InheritComponent(kLampText, kNorth, kavKeyObj(13300199), 0), 0);
    EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kNorth), 0)->GetState(), 1);
    blobs->writeError = ZTErr::ALLOCERR;
    EXPECT_EQ(inheritance->InheritComponent(kLampText, kNorth, kavKeyObj(kMaster), 0), ZTErr::ALLOCERR);

    // An element without master: its component follows nothing.
    LoadElement(kChair, kNorth);
    LComponent *chair = LoadComponent(kChairText, kNorth);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(inheritance->InheritComponent(kChairText, kNorth, kavKeyObj(0), 0), 0);
    EXPECT_EQ(chair->GetState(), 1);
}

TEST_F(InheritanceSession, MasterWithoutPreviewLeavesTheOwnOne) {
    LoadLamp();
    LComponent *north = components->FindComponent(komKeyObj(kLampText, kNorth), 0);
    ASSERT_NE(north, nullptr);
    ZTBitMapRef own;
    own.Attach(Picture());
    ASSERT_EQ(north->WriteThumbnail(own), 0);
    ASSERT_EQ(inheritance->InheritComponent(kLampText, kNorth, kavKeyObj(kMaster), 0), 0) << log.All();
    EXPECT_EQ(north->GetData().komdokkeyi, kLiving);
    ZTBitMapRef preview;
    ASSERT_EQ(north->LoadThumbnail(preview), 0);
    ASSERT_FALSE(Shown(own).empty());
    EXPECT_EQ(Shown(preview), Shown(own));
    preview.Release();
    preview.Detach();
    own.Release();
    own.Detach();
}

TEST_F(InheritanceSession, DocumentOfTheMasterDecidesThePlacementState) {
    struct Case {
        const char *name;
        int32_t masterDocument;
        int32_t document; // of the north component before
        int32_t expectedDocument;
        int16_t expectedState;
    } cases[] = {
        {"placed by the master", kLiving, 0, kLiving, 1},
        {"taken out while placed", 0, kLivingNorth, 0, 2},
        {"neither placed", 0, 0, 0, 0},
        {"moved to the master's document", kLiving, kLivingNorth, kLiving, 1},
    };
    LoadLamp();
    LComponent *master = components->FindComponent(komKeyObj(kLampText, kMaster), 0);
    LComponent *north = components->FindComponent(komKeyObj(kLampText, kNorth), 0);
    ASSERT_NE(master, nullptr);
    ASSERT_NE(north, nullptr);
    for (const Case &c : cases) {
        // Both rows as stored, then the documents of the case.
        for (LComponent *component : {master, north}) {
            komData stored;
            ASSERT_EQ(ClientKomMgr(model).LoadByKey(component->GetKey(), stored, 0), 0);
            ASSERT_EQ(component->SetData(stored, 1), 0);
        }
        ZTDiscard(master->SetDocument(c.masterDocument, 2),
                  "the test places the held component; the answer is not what it checks");
        ZTDiscard(north->SetDocument(c.document, 0),
                  "the test places the held component; the answer is not what it checks");
        ASSERT_EQ(inheritance->InheritComponent(kLampText, kNorth, kavKeyObj(kMaster), 0), 0) << c.name;
        EXPECT_EQ(north->GetData().komdokkeyi, c.expectedDocument) << c.name;
        EXPECT_EQ(north->GetData().komplas, c.expectedState) << c.name;
    }
}

TEST_F(InheritanceSession, ComponentListsFindTheirMasterOncePerElement) {
    LoadLamp();
    for (int32_t variant : {kMaster, kNorth}) {
        LoadElement(kTable, variant);
        LoadComponent(kTableText, variant);
    }
    // Components of two elements: each finds the master of its own element. Global components
    // are never inherited.
    ZTObjArr list =
        Keys({new komKeyObj(kLampText, kNorth), new komKeyObj(kTableText, kMaster), new komKeyObj(kLampLogo, 0)});
    ASSERT_EQ(inheritance->InheritComponents(list, kavKeyObj(0), 1), 0) << log.All();
    EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kNorth), 0)->GetData().komdokkeyi, kLiving);
    const komData &table = components->FindComponent(komKeyObj(kTableText, kMaster), 0)->GetData();
    EXPECT_EQ(table.komdokkeyi, kLivingNorth);
    EXPECT_EQ(table.kompoxi, 327680);
    EXPECT_EQ(table.komchki, 555);
    ZTBinary content;
    ASSERT_EQ(components->FindComponent(komKeyObj(kTableText, kMaster), 0)->LoadLayoutBinary(content), 0);
    EXPECT_EQ(TextOf(content), "TABLE-MASTER");

    // One element's components given as rows, the master found for the list once.
    komData south;
    ASSERT_EQ(ClientKomMgr(model).LoadByKey(komKeyObj(kLampText, kSouth), south, 0), 0);
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(south), 0);
    ASSERT_EQ(inheritance->InheritComponents(rows, kavKeyObj(0), 0), 0);
    EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kSouth), 0)->GetData().komdokkeyi, kLiving);
    EXPECT_EQ(inheritance->InheritComponents(ZTObjArr(), kavKeyObj(0), 0), 0);
}

TEST_F(InheritanceSession, GlobalComponentAtTheHeadOfAListDoesNotHideTheMaster) {
    LoadLamp();
    // The global logo names no element variant; the lamp's master is still found for the list.
    ZTObjArr list = Keys({new komKeyObj(kLampLogo, 0), new komKeyObj(kLampText, kNorth)});
    ASSERT_EQ(inheritance->InheritComponents(list, kavKeyObj(0), 1), 0) << log.All();
    EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kNorth), 0)->GetData().komdokkeyi, kLiving);
    EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kNorth), 0)->GetState(), 2);
}

TEST_F(InheritanceSession, ElementsAndPageRangesFollowTheirMasters) {
    LoadLamp();
    // The master element itself is left alone; an element without master too.
    ASSERT_EQ(inheritance->InheritElementComponents(proKeyObj(kLamp, kMaster), 1), 0);
    ASSERT_EQ(inheritance->InheritElementComponents(proKeyObj(kChair, kNorth), 1), 0) << log.All();
    EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kNorth), 0)->GetState(), 1);
    ASSERT_EQ(inheritance->InheritElementComponents(proKeyObj(kLamp, kNorth), 1), 0) << log.All();
    EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kNorth), 0)->GetData().komdokkeyi, kLiving);
    // The respect flag keeps the south copy.
    ASSERT_EQ(inheritance->InheritElementComponents(proKeyObj(kLamp, kSouth), 1), 0);
    EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kSouth), 0)->GetState(), 1);

    struct Case {
        const char *name;
        int32_t variant, first, last;
        bool southFollows;
    } cases[] = {
        {"backwards range", kSouth, 5, 3, false},  {"no variant", 0, 1, 4, false},
        {"no first page", kSouth, 0, 4, false},    {"pages after the lamp", kSouth, 3, 4, false},
        {"pages of the lamp", kSouth, 2, 9, true},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(inheritance->InheritPageRange(kavKeyObj(c.variant), c.first, c.last, 0), 0) << c.name << log.All();
        EXPECT_EQ(components->FindComponent(komKeyObj(kLampText, kSouth), 0)->GetState() == 2, c.southFollows)
            << c.name;
    }
    // The north range holds the chair (no master), the stove (no components there) and the
    // table, which is the master itself.
    ASSERT_EQ(inheritance->InheritPageRange(kavKeyObj(kNorth), 1, 4, 1), 0) << log.All();
    EXPECT_EQ(inheritance->InheritPageRange(kavKeyObj(13300199), 1, 4, 1), VESKNGERR_KAV_NOT_IN_DB);
}

} // namespace comp_inheritance_test
