// The section colours' configuration, read at login from the central configuration of a copy of
// the demo database: the two switches, the base name and the map from document to element fields
// with the pairs it passes over; the names of the element-specific swatches; and an open document's
// section swatches coloured on request, with the element swatches made, updated and merged back
// and the swatch names a placed or saved component of the element swaps.
#include "app/contracts/IModSectionColor.h"
#include "tests/support/TestText.h"
#include "tests/support/BatchModuleDouble.h"
#include "modules/sections/sections/ModSectionColorMsgEventReceiver.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxAlert.h"
#include "base/core/stream/ZTBuffer.h"
#include "app/core/UIDMessage.h"
#include "datamodel/komData.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/records/DokSlug.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxColor.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/sections/sections/ModSectionColor.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_section_color_test {

class ModSectionColorTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
    }
    void Key(const char *tag, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Document' AND cnftagc = '") + tag + "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', '") +
                tag + "', '" + value + "')");
    }
    void Read() {
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(module.ReadConfiguration(), 0);
    }
    // The map as "D=E" pairs in key order.
    std::string Map() const {
        std::string out;
        const ZTKeyArr &keys = module.GetFieldMap().GetKeys();
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            int32_t value = 0;
            EXPECT_EQ(module.GetFieldMap().Lookup(keys.GetAt(i), value), 1);
            out += (out.empty() ? "" : ",") + std::to_string(keys.GetAt(i)) + "=" + std::to_string(value);
        }
        return out;
    }
    std::unique_ptr<modtest::FactoryApp> app;
    ModSectionColor module;
};

TEST_F(ModSectionColorTest, TheFieldMapTakesOnlyPairsOfFieldNumbersAndOnlyWithBothSwitchesOn) {
    Read();
    EXPECT_EQ(module.GetSectionColors(), 0) << "off without the keys";
    EXPECT_EQ(module.GetElementSectionColors(), 0);
    EXPECT_EQ(Map(), "");

    Key("SectionColors", "1");
    Key("SectionColorsBaseName", "Section");
    struct Case {
        const char *elements, *pairs, *want;
    } cases[] = {
        {"1", "1=3; 2 = 5 ;7=11", "1=3,2=5"},
        {"1", " 3 = 4 ;;5=5;0=1;4=", "3=4,5=5"},
        {"1", "2=3;2=4;x=1;10=10;=2;6", "2=4,10=10"},
        // Leading zeros count as digits; a long run of digits is out of range, not wrapped.
        {"1", "010=007;0003=0001;4294967297=1;8=4294967298", "3=1,10=7"},
        {"0", "1=3", ""},
        {"1", "", ""},
    };
    for (const Case &c : cases) {
        Key("ElementSectionColors", c.elements);
        Key("SectionColorDocFieldToEleField", c.pairs);
        Read();
        EXPECT_EQ(Map(), c.want) << c.pairs;
        EXPECT_EQ(module.GetSectionColors(), 1);
    }
    EXPECT_EQ(module.GetBaseName(), ZTWString(u"Section"));
    EXPECT_EQ(module.MakeSectionSwatchName(2), ZTWString(u"Section2"));
    ElementSectionColorInfo info(proKeyObj(4711, 1), module.GetBaseName());
    EXPECT_EQ(info.MakeSwatchName(2), ZTWString(u"Section2_4711"));
    EXPECT_EQ(info.GetColorName(2), ZTWString());
    ASSERT_EQ(info.SetColorName(2, ZTWString(u"Red")), 0);
    ASSERT_EQ(info.SetColorName(2, ZTWString(u"Blue")), 0);
    EXPECT_EQ(info.GetColors().GetCount(), 1) << "a number's entry is replaced";
    EXPECT_EQ(info.GetColorName(2), ZTWString(u"Blue"));

    // Logging out forgets everything read.
    module.Logout();
    EXPECT_EQ(module.GetSectionColors(), 0);
    EXPECT_EQ(Map(), "");
    EXPECT_TRUE(module.GetBaseName().IsEmpty());
}

// The section swatches of an open database document coloured through the module's contract: the
// leaflet's first document field names "Red", so its swatch "Section1" takes red once the colours
// are read; without reading them first nothing is known of the document and nothing changes.
IxModuleManager *g_modules = nullptr;
IxSessionData ModuleSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

class SectionColoursOfADocumentTest : public opendocuments::OpenDocumentSession {
protected:
    static constexpr int32_t kLeaflet = 22700100, kLayout = 22700200, kFile = 22700300, kCoast = 22700011;
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Document' AND cnftagc LIKE 'SectionColors%'");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', 'SectionColors', '1')");
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', "
            "'SectionColorsBaseName', 'Section')");
        // The project type's first document field, which names the first section's colour.
        Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
            "fdfpatc, fdfppdc, fdfinac) VALUES (16500001, 0, 'dokvf1c', 0, 'Section colour', 1, 0, 40, 0, '', '', '')");
        Sql("UPDATE dok SET dokvf1c = 'Red' WHERE dokkeyi = 22700100");
        // A place setting on the leaflet's page whose pattern field may name its own colour.
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, probezc, provnrs, prosnei, prosnli, "
            "proptys, provf1c) VALUES (22700500, 22700011, 22700010, 16500021, 'Breakfast set', 1, 1, 1, 0, '')");
        leaflet = Open(kFile);
        ASSERT_NE(leaflet, nullptr);
        // The login loads the project types; the fields' count comes from the leaflet's.
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(leaflet->GetKtyKey(), 0), 0) << log.All();
        ClientCentralConfigMgr(factory).Clear();
        module = new ModSectionColor; // the module manager owns it
        app = std::make_unique<modtest::FactoryApp>(factory);
        module->SetApp(app.get());
        ASSERT_EQ(module->ReadConfiguration(), 0);
        ASSERT_EQ(module->GetSectionColors(), 1);
        db = host.driver.NewDocument("Leaflet");
        ASSERT_NE(db, nullptr);
        ASSERT_NE(hostsim::Swatches::AddColor(db, u"Section1", 5, {1.0, 1.0, 1.0}), kInvalidUID);
        ASSERT_NE(hostsim::Swatches::AddColor(db, u"Red", 5, {1.0, 0.0, 0.0}), kInvalidUID);
    }
    void TearDown() override {
        if (db && host.driver.IsOpen(db))
            host.driver.CloseDocument(db);
        if (leaflet)
            leaflet->Release();
        OpenDocumentSession::TearDown();
    }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    std::vector<double> ColourOf(const char16_t *name) const {
        InterfacePtr<IDocSwatchRoster> list(
            static_cast<IDocSwatchRoster *>(db->Instantiate(db->GetRootUID(), IDocSwatchRoster::kDefaultIID)));
        const UID swatch = list ? list->FindSwatch(PMString(std::u16string(name))) : kInvalidUID;
        InterfacePtr<ISwatchColorValues> colour(
            swatch != kInvalidUID
                ? static_cast<ISwatchColorValues *>(db->Instantiate(swatch, ISwatchColorValues::kDefaultIID))
                : nullptr);
        return colour ? colour->GetComponents() : std::vector<double>();
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [] { return ModuleSession; }()};
    IxModuleManager modules;
    bool registered = [this] {
        g_modules = &modules;
        return true;
    }();
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    // The colour a swatch hands on is read and written through the host's attributes.
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> handles{IxColorHostSlot, IxColorInImplFamily()};
    std::unique_ptr<modtest::FactoryApp> app;
    ModSectionColor *module = nullptr;
    Document *leaflet = nullptr;
    IDataBase *db = nullptr;
};

TEST_F(SectionColoursOfADocumentTest, TheSectionSwatchTakesTheColourTheDocumentsFieldNamesOnceTheColoursAreRead) {
    IModSectionColor &contract = *module;
    const std::vector<double> white{1.0, 1.0, 1.0}, red{1.0, 0.0, 0.0};
    EXPECT_EQ(contract.SetSectionColors(Doc(), 1), 0) << "a document of no database document";
    EXPECT_EQ(ColourOf(u"Section1"), white);

    DokSlug slug(kLeaflet, kLayout, kFile, kCoast, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    EXPECT_EQ(contract.SetSectionColors(Doc(), 0), 0);
    EXPECT_EQ(ColourOf(u"Section1"), white) << "nothing read yet for the leaflet";
    EXPECT_EQ(contract.SetSectionColors(Doc(), 1), 0) << log.All();
    EXPECT_EQ(ColourOf(u"Section1"), red) << log.All();
    EXPECT_EQ(ColourOf(u"Red"), red) << "the named swatch itself is left alone";

    // What was read stays until the document closes (1008): a fresh white section swatch takes
    // the colour again without reading, and no longer once the close made the module forget.
    const auto freshSectionSwatch = [&](const char16_t *oldName) {
        InterfacePtr<IDocSwatchRoster> list(
            static_cast<IDocSwatchRoster *>(db->Instantiate(db->GetRootUID(), IDocSwatchRoster::kDefaultIID)));
        ASSERT_TRUE(list.get() != nullptr);
        ASSERT_TRUE(hostsim::Swatches::Rename(db, list->FindSwatch(PMString(std::u16string(u"Section1"))), oldName));
        ASSERT_NE(hostsim::Swatches::AddColor(db, u"Section1", 5, {1.0, 1.0, 1.0}), kInvalidUID);
    };
    ASSERT_NO_FATAL_FAILURE(freshSectionSwatch(u"Section1 first"));
    EXPECT_EQ(contract.SetSectionColors(Doc(), 0), 0);
    EXPECT_EQ(ColourOf(u"Section1"), red) << "kept while the document is open";
    ASSERT_NO_FATAL_FAILURE(freshSectionSwatch(u"Section1 second"));
    module->OnDocumentClosed(Doc());
    EXPECT_EQ(contract.SetSectionColors(Doc(), 0), 0);
    EXPECT_EQ(ColourOf(u"Section1"), white) << "forgotten on close";
}

// An element whose pattern field names another colour than the document's gets its own swatch of
// that colour; named back to the document's colour, its swatch goes and its uses take the section's.
TEST_F(SectionColoursOfADocumentTest, AnElementsOwnColourMakesFollowsAndMergesItsOwnSwatch) {
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', 'ElementSectionColors', "
        "'1')");
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', "
        "'SectionColorDocFieldToEleField', '1=1')");
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(module->ReadConfiguration(), 0);
    ASSERT_EQ(module->GetElementSectionColors(), 1);
    const std::vector<double> red{1.0, 0.0, 0.0}, blue{0.0, 0.0, 1.0}, green{0.0, 1.0, 0.0};
    ASSERT_NE(hostsim::Swatches::AddColor(db, u"Blue", 5, {0.0, 0.0, 1.0}), kInvalidUID);
    ASSERT_NE(hostsim::Swatches::AddColor(db, u"Green", 5, {0.0, 1.0, 0.0}), kInvalidUID);
    const proKeyObj key(22700500, 22700011);
    Element *element = elements->FindElement(key, 1);
    ASSERT_NE(element, nullptr);
    ASSERT_EQ(element->SetFreeField(0, ZTWString(u"Blue"), nullptr, nullptr), 0) << log.All();
    DokSlug slug(kLeaflet, kLayout, kFile, kCoast, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);

    // Opening the document colours its section swatch and makes the element's own one.
    ASSERT_EQ(module->OnDocumentOpened(Doc()), 0) << log.All();
    EXPECT_EQ(ColourOf(u"Section1"), red);
    EXPECT_EQ(ColourOf(u"Section1_22700500"), blue) << log.All();

    IModSectionColor &contract = *module;
    struct Step {
        const char16_t *named;
        std::vector<double> own; // empty: the element's swatch is gone
    } steps[] = {
        {u"Green", green},  // the own swatch follows the element's colour
        {u"Violet", green}, // a colour of no swatch changes nothing
        {u"Red", {}},       // the document's colour again: merged into the section's swatch
        {u"Violet", {}},    // still no swatch to make one of
        {u"Blue", blue},    // made anew
    };
    int32_t n = 0;
    for (const Step &step : steps) {
        ++n;
        ASSERT_EQ(element->SetFreeField(0, ZTWString(step.named), nullptr, nullptr), 0) << log.All();
        EXPECT_EQ(contract.UpdateElementColors(Doc(), key), 0) << log.All();
        EXPECT_EQ(ColourOf(u"Section1_22700500"), step.own) << "step " << n;
        EXPECT_EQ(ColourOf(u"Section1"), red) << "the section's swatch keeps the document's colour";
    }

    // Another element's update leaves this one's swatch alone.
    EXPECT_EQ(contract.UpdateElementColors(Doc(), proKeyObj(22700501, 22700011)), 0);
    EXPECT_EQ(ColourOf(u"Section1_22700500"), blue);

    // A component of the element, known only to the database, gets the element's swatch when it
    // is placed and hands the section's back when it is saved; at the document's colour it only
    // hands back.
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, kombezc, komvnrs) VALUES (22700600, 22700011, "
        "22700500, 2, 'Breakfast set layout', 1)");
    const komKeyObj component(22700600, 22700011);
    const auto replaced = [&](int32_t direction, const char16_t *from) {
        IxLayObjReplaceHandler *handler = contract.GetReplaceHandler(Doc(), component, direction);
        ZTWString to;
        if (handler && handler->GetReplacement(IxLayObjReplaceHandler::ColorKind, ZTWString(from), to) == 1)
            return to;
        return ZTWString(u"-");
    };
    EXPECT_EQ(replaced(1, u"Section1"), ZTWString(u"Section1_22700500"));
    EXPECT_EQ(replaced(0, u"Section1_22700500"), ZTWString(u"Section1"));
    ASSERT_EQ(element->SetFreeField(0, ZTWString(u"Red"), nullptr, nullptr), 0);
    ASSERT_EQ(contract.UpdateElementColors(Doc(), key), 0);
    EXPECT_EQ(contract.GetReplaceHandler(Doc(), component, 1), nullptr) << "nothing to swap at the document's colour";
    EXPECT_EQ(replaced(0, u"Section1_22700500"), ZTWString(u"Section1"));
    EXPECT_EQ(contract.GetReplaceHandler(Doc(), komKeyObj(22700601, 22700011), 0), nullptr) << "no such component";
}

// The batch-printing module with jobs on its list: unattended work runs.
class WorkingBatch : public IxModule, public testsupport::BatchModuleDouble {
public:
    WorkingBatch() : IxModule(1028) {}
};

std::vector<std::string> g_shown;
int32_t Recording(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_shown.push_back(testsupport::Narrow(text));
    return 0;
}

// The colours of an opened document that cannot be read are told to a user, and to nobody while
// a batch print works through its list.
TEST_F(SectionColoursOfADocumentTest, AFailedOpeningIsShownOnlyWhenNoUnattendedWorkRuns) {
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, Recording};
    DokSlug slug(kLeaflet, kLayout, kFile, kCoast, 1);
    ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    // Without its project type the document's fields cannot be read.
    ASSERT_EQ(ClientCatalogTypeMgr(factory).ReleaseCatalogType(leaflet->GetKtyKey()), 0);
    ASSERT_EQ(ClientCatalogTypeMgr(factory).FindCatalogType(leaflet->GetKtyKey()), nullptr);
    auto *batch = new WorkingBatch; // the module manager owns it
    modules.Add(batch);
    ModSectionColorMsgEventReceiver receiver(*module);
    const auto opened = [&] {
        UIDMessage message(MessageIds::kDbDocumentOpened, Doc());
        EXPECT_EQ(message.Write(), 0);
        ZTBuffer bytes;
        EXPECT_EQ(bytes.SetData(message.GetBuffer().GetData(), message.GetBuffer().GetSize()), 0);
        IxStorageReader reader(&bytes);
        EXPECT_EQ(receiver.OnMessage(MessageIds::kDbDocumentOpened, reader), 0);
    };
    g_shown.clear();
    batch->jobs = 2;
    opened();
    EXPECT_TRUE(g_shown.empty()) << g_shown.front();
    batch->jobs = 0;
    opened();
    EXPECT_EQ(g_shown.size(), 1u);
}

} // namespace mod_section_color_test
