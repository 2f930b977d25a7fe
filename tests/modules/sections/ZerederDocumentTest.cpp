// The component-area run on an open database document of a copy of the demo database: with areas
// per page the elements' page ranges are set from their components first, but only while the
// document's variant uses the template its catalogue document names.
#include "app/contracts/IModDoku.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/records/DokSlug.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/sections/zereder/ModZereder.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zereder_document_test {

IxModuleManager *g_modules = nullptr;
IxSessionData ModuleSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The documents module, noting the page-range requests it gets.
class PageRangeDoku : public IxModule, public testsupport::DokuModuleDouble {
public:
    PageRangeDoku() : IxModule(IModDoku::kModuleId) {}
    int32_t SetPageRangeFromComponents(const IxUIDRef &, Document *loaded, int16_t threshold) override {
        requests.push_back(std::to_string(loaded ? loaded->GetDvfKey().dvfkeyi : 0) + "@" + std::to_string(threshold));
        return 0;
    }
    std::vector<std::string> requests;
};

class ZerederDocumentTest : public opendocuments::OpenDocumentSession {
protected:
    static constexpr int32_t kLeaflet = 22700100, kLayout = 22700200, kFile = 22700300, kCoast = 22700011;
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        Key("Zereder", "ElementAreaCalculationMode", "0");
        Key("Zereder", "PageBasedRelativeElementArea", "Y");
        Key("Elements", "SetPageRangeFromComponents", "Y");
        Key("Elements", "PercentThresholdComponentWidth", "40");
        Key("Elements", "PlacementOrderCalculation", "N");
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
        doku = new PageRangeDoku; // the module manager owns it
    }
    void TearDown() override {
        if (db && host.driver.IsOpen(db))
            host.driver.CloseDocument(db);
        if (leaflet)
            leaflet->Release();
        OpenDocumentSession::TearDown();
    }
    void Key(const char *section, const char *tag, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + section + "' AND cnftagc = '" +
            tag + "'");
        Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + section + "', '" +
            tag + "', '" + value + "')");
    }
    // The leaflet opened with its layout variant on the given template, and a host document of it.
    void OpenLeaflet(int32_t layoutTemplate) {
        Sql("UPDATE dva SET dvavgbkeyi = " + std::to_string(layoutTemplate) + " WHERE dvakeyi = 22700200");
        leaflet = Open(kFile);
        ASSERT_NE(leaflet, nullptr);
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(module.ReadConfiguration(), 0);
        ASSERT_EQ(module.GetElementAreaCalculationMode(), 0);
        ASSERT_EQ(module.GetPageBasedRelativeElementArea(), 1);
        db = host.driver.NewDocument("Leaflet");
        ASSERT_NE(db, nullptr);
        DokSlug slug(kLeaflet, kLayout, kFile, kCoast, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    }
    // The page ranges are set before the spreads are measured; this bare host has no page
    // geometry, so the spreads' own result is not this test's business.
    void Run() { ZTDiscard(module.ZerederDocument(Doc()), "the spreads are measured in the run's own tests"); }
    IxUIDRef Doc() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, [] { return ModuleSession; }()};
    IxModuleManager modules;
    bool registered = [this] {
        g_modules = &modules;
        return true;
    }();
    storagetest::StorageHost host;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    std::unique_ptr<modtest::FactoryApp> app;
    ModZereder module;
    PageRangeDoku *doku = nullptr;
    Document *leaflet = nullptr;
    IDataBase *db = nullptr;
};

TEST_F(ZerederDocumentTest, ThePageRangesComeFromTheComponentsOfADocumentOnItsOwnTemplate) {
    ASSERT_NO_FATAL_FAILURE(OpenLeaflet(16500050));
    Run();
    EXPECT_EQ(doku->requests, std::vector<std::string>{std::to_string(kFile) + "@40"});
}

TEST_F(ZerederDocumentTest, ADocumentOnAnotherTemplateKeepsItsPageRanges) {
    ASSERT_NO_FATAL_FAILURE(OpenLeaflet(16500051));
    Run();
    EXPECT_TRUE(doku->requests.empty());
}

} // namespace zereder_document_test
