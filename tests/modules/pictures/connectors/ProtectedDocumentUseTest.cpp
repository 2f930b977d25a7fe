// Whether an asset is used in a protected document, on a copy of the demo database: a component
// that shows the asset is placed in a document, or belongs to an element on no document's pages,
// whose workflow status forbids changing images (bit 8 of its third rights word). The pictures
// module asks only while "MayChangeInProtectedDocs" is off and the standard connector is in use.
#include "modules/pictures/ModPict.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/pictures/connectors/DunkaPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"

#include <gtest/gtest.h>

#include <string>

namespace protected_document_use_test {

using namespace picturetest;

constexpr int32_t kVariant = 16170200;
constexpr int32_t kDocument = 16170100;
constexpr int32_t kPlacedElement = 16170300; // page 2, inside the document's pages 1 to 4
constexpr int32_t kLooseElement = 16170301;  // page 9, on no document's pages
constexpr int32_t kLocking = 16171;
constexpr int32_t kOpen = 16172;

class SessionApp : public VeskLayoutAppImpl {
public:
    DataModelFactory *GetDataModelFactory() override { return factory; }
    CiPicConnector *GetPictureConnector() override { return connector; }
    DataModelFactory *factory = nullptr;
    CiPicConnector *connector = nullptr;
};

class ProtectedDocumentUseTest : public ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stacoli, starc3i) VALUES (" +
            std::to_string(kLocking) + ", 16170500, 0, 'Released', 1, 0, 8)");
        Sql("INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums, stacoli, starc3i) VALUES (" +
            std::to_string(kOpen) + ", 16170500, 0, 'In work', 2, 0, 7)");
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, doksnei, doksnli) VALUES (" +
            std::to_string(kDocument) + ", " + std::to_string(kVariant) + ", 0, 0, 1, 4)");
        Element(kPlacedElement, 2);
        Element(kLooseElement, 9);
        // The teapot's component is placed in the document; the kettle's belongs to the loose
        // element; the first demo asset (4101) is shown by a component of another usage kind.
        Component(16170400, kPlacedElement, kTeapot, 0);
        Component(16170401, kLooseElement, kKettle, 0);
        Component(16170402, kPlacedElement, 4101, 1);
        Workflow(16170600, kDocument, 150, kLocking);
        Workflow(16170601, kLooseElement, 170, kLocking);
        SetCentral("Images", "MayChangeInProtectedDocs", "0");
        ASSERT_EQ(LoginAgain(), 0) << log.All();
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        app.factory = factory;
        app.connector = connector.get();
        module.SetApp(&app);
        ApplySettings();
    }
    void Element(int32_t key, int page) {
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys) VALUES "
            "(" +
            std::to_string(key) + ", " + std::to_string(kVariant) + ", 0, 0, 1, " + std::to_string(page) + ", " +
            std::to_string(page) + ", 0)");
    }
    void Component(int32_t key, int32_t element, int32_t asset, int usage) {
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs, kompfls, komplas, komifls, "
            "komdokkeyi) VALUES (" +
            std::to_string(key) + ", " + std::to_string(kVariant) + ", " + std::to_string(element) + ", 3, 1, 0, " +
            (element == kPlacedElement ? "1, 0, " + std::to_string(kDocument) : std::string("0, 0, 0")) + ")");
        Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (" + std::to_string(key) + ", " +
            std::to_string(usage) + ", " + std::to_string(kVariant) + ", " + std::to_string(asset) + ")");
    }
    void Workflow(int32_t key, int32_t object, int type, int32_t status) {
        Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (" +
            std::to_string(key) + ", 16170500, " + std::to_string(status) + ", " + std::to_string(object) + ", " +
            std::to_string(type) + ", 0)");
    }
    void ApplySettings() {
        ZTWConfig *central = nullptr;
        ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
        ASSERT_NE(central, nullptr);
        module.ApplyImageSettings(*central);
    }

    SessionApp app;
    ModPict module;
};

TEST_F(ProtectedDocumentUseTest, AnAssetCountsAsProtectedByTheDocumentsOrTheLooseElementsStatus) {
    ASSERT_FALSE(module.GetMayChangeInProtectedDocs());
    const struct {
        const char *what;
        int32_t key;
        int32_t used;
    } cases[] = {
        {"placed in the released document", kTeapot, 1},
        {"its element on no document's pages, the element released", kKettle, 1},
        {"shown by a component of another usage kind", 4101, 0},
        {"used nowhere", kNoFiles, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(module.IsUsedInProtectedDocument(c.key), c.used) << c.what;

    // A status without the bit protects nothing.
    Sql("UPDATE wob SET wobstakeys = " + std::to_string(kOpen) + " WHERE wobkeyi IN (16170600, 16170601)");
    EXPECT_EQ(module.IsUsedInProtectedDocument(kTeapot), 0);
    EXPECT_EQ(module.IsUsedInProtectedDocument(kKettle), 0);

    // Uses that cannot be read keep the asset as if protected.
    Sql("DROP TABLE bvw");
    EXPECT_EQ(module.IsUsedInProtectedDocument(kNoFiles), 1);
}

TEST_F(ProtectedDocumentUseTest, NothingIsProtectedWhileChangesAreAllowedOrAnotherConnectorIsInUse) {
    ASSERT_EQ(module.IsUsedInProtectedDocument(kTeapot), 1);
    SetCentral("Images", "MayChangeInProtectedDocs", "1");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    app.factory = factory;
    app.connector = connector.get();
    ApplySettings();
    EXPECT_EQ(module.IsUsedInProtectedDocument(kTeapot), 0);

    // The customer edition's connector.
    SetCentral("Images", "MayChangeInProtectedDocs", "0");
    SetCentral("Images", "Connector", "Dunka");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    DunkaPictCon2 customer(pictures.get(), factory, ZTWString());
    app.factory = factory;
    app.connector = &customer;
    ApplySettings();
    ASSERT_EQ(module.GetCustomerConnector(), &customer);
    EXPECT_EQ(module.GetConnector(), nullptr);
    EXPECT_EQ(module.IsUsedInProtectedDocument(kTeapot), 0);
    // Before login.
    ModPict fresh;
    EXPECT_EQ(fresh.IsUsedInProtectedDocument(kTeapot), 0);
}

} // namespace protected_document_use_test
