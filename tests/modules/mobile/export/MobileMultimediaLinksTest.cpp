#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExporter.h"

#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/mlkData.h"
#include "datamodel/proData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <string>

namespace mobilemultimedialinkstest {

// The pictures module as far as the links ask it: its standard connector.
class ConnectorPictures : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    explicit ConnectorPictures(ZTPictCon2 *connector) : ModVeskLayoutBase(1009), m_connector(connector) {}
    ZTPictCon2 *GetPictCon() const override { return m_connector; }

private:
    ZTPictCon2 *m_connector;
};

IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The demo's paddle (element 7800201) using three images of the copy: two product photos (type
// 31) and a mood picture (type 32) meant for the pad in both orientations.
class MobileMultimediaLinksTest : public picturetest::ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *row : {"7850001, 31, 'Paddle front', ''", "7850002, 31, 'Paddle side', ''",
                                "7850003, 32, 'Paddle lake', 'Pad all'"})
            Sql(std::string("INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvf1c, bldvnrs) VALUES (") + row +
                ", 1)");
        for (int i = 1; i <= 3; ++i)
            Sql("INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums) VALUES (785000" + std::to_string(i) +
                ", 7800201, 1, " + std::to_string(i) + ")");
        ASSERT_EQ(MakeConnector(), 0) << log.All();
    }
    std::string Links() { return Text("SELECT COUNT(*) FROM mlk WHERE mlkprokeyi = 7800201 AND mlkbldkeyi > 7850000"); }
};

std::string Images(const ZTObjArr &keys) {
    std::string out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = *static_cast<const mlkKeyObj *>(keys.GetAt(i));
        out += std::to_string(key.mlkbldkeyi) + "/" + std::to_string(key.mlktyps) + " ";
    }
    return out;
}

TEST_F(MobileMultimediaLinksTest, LinksOfTheChosenImagesAreMadeOnce) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    ConnectorPictures module(connector.get());
    testsupport::TextApp app(factory);
    MobileExporter exporter(&app);
    MobileExportContext context;
    ASSERT_EQ(context.MainAssetImageTypes.Add(31), 0);
    ASSERT_EQ(context.PinboardImageTypes.Add(32), 0);
    context.AssetPinboardTypeField = ZTString("bldvf1c");
    context.PadAll = testsupport::W("Pad all");
    context.PadPortrait = testsupport::W("Pad portrait");
    const proKeyObj paddle(7800201, 7800100);

    ZTObjArr keys;
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 1, keys), 0) << log.All();
    EXPECT_EQ(Images(keys), "7850001/1 7850002/1 ");
    EXPECT_EQ(Links(), "2");
    // A second export finds the links and inserts none.
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 1, keys), 0) << log.All();
    EXPECT_EQ(Images(keys), "7850001/1 7850002/1 ");
    EXPECT_EQ(Links(), "2");
    // Pinboards: the image column names the device format.
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 6, keys), 0) << log.All();
    EXPECT_EQ(Images(keys), "7850003/6 ");
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 2, keys), 0) << log.All();
    EXPECT_EQ(Images(keys), "");
    // No gallery type configured; media types outside 0 to 6.
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 0, keys), 0);
    EXPECT_EQ(Images(keys), "");
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 7, keys), 0);
    EXPECT_EQ(Links(), "3");
}

// The customer edition 4 chooses its assets itself: no link is made.
TEST_F(MobileMultimediaLinksTest, TheFourthEditionMakesNoLinks) {
    SetCentral("Admin", "Customer", "Dunka");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    ConnectorPictures module(connector.get());
    testsupport::TextApp app(factory);
    MobileExportContext context;
    ASSERT_EQ(context.MainAssetImageTypes.Add(31), 0);
    ZTObjArr keys;
    ASSERT_EQ(MobileExporter(&app).CreateMultimediaLinks(proKeyObj(7800201, 7800100), context, 1, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(Links(), "0");
}

} // namespace mobilemultimedialinkstest
