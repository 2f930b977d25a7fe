/*
 * Runs the multimedia links and the pinboard export on a copy of the demo database, with doubles
 * for the pictures module. The fixture adds images and ties them to one element.
 * CreateMultimediaLinks turns the images of the configured types into rows of mlk and returns
 * their keys, and the pinboard exports make such links themselves, then fill a VeskMobileNews and
 * write the picture files. The exporter is not handed the pictures module: each test fills the
 * session slot, points g_modules to a manager and only then builds the double, an order that
 * should be kept.
 */
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExporter.h"

#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/mlkData.h"
#include "datamodel/proData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "datamodel/dokData.h"
#include "datamodel/shoData.h"
#include "modules/pictures/ZTPict2.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/ImageConverterProgram.h"
#include "tests/support/TempFolder.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <string>

namespace mobilemultimedialinkstest {

// The pictures module as far as the links ask it: its standard connector.
class ConnectorPictures : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    explicit ConnectorPictures(ZTPictCon2 *connector) : ModVeskLayoutBase(1009), m_connector(connector) {}
    ZTPictCon2 *GetPictCon() const override { return m_connector; }

private:
    // Borrowed: the tests pass the fixture's connector.get(), so the connector must outlive this
    // module.
    ZTPictCon2 *m_connector;
};

IxModuleManager *g_modules = nullptr;
// The lambda captures nothing and reads g_modules when it is called. That is why a test can fill
// the session slot first and set the manager afterwards.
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
        // The last text goes into bldvf1c, the column the tests name as AssetPinboardTypeField. It
        // is empty for the product photos and holds a device format for the mood picture.
        for (const char *row : {"7850001, 31, 'Paddle front', ''", "7850002, 31, 'Paddle side', ''",
                                "7850003, 32, 'Paddle lake', 'Pad all'"})
            Sql(std::string("INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvf1c, bldvnrs) VALUES (") + row +
                ", 1)");
        // Ties images 7850001 to 7850003 to the element, numbered 1 to 3 in boznums.
        for (int i = 1; i <= 3; ++i)
            Sql("INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums) VALUES (785000" + std::to_string(i) +
                ", 7800201, 1, " + std::to_string(i) + ")");
        ASSERT_EQ(MakeConnector(), 0) << log.All();
    }
    // Counts only links to the images added by these tests, whose keys lie above 7850000, so links
    // the demo data may already hold do not disturb the numbers.
    std::string Links() { return Text("SELECT COUNT(*) FROM mlk WHERE mlkprokeyi = 7800201 AND mlkbldkeyi > 7850000"); }
};

// Writes each link as image key, slash, media type and a blank, in the order returned. The
// expected texts therefore end with a blank, and an empty list gives an empty text.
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
    // Clears g_modules even when an ASSERT leaves the test early. Locals are destroyed in reverse
    // order, so the pictures module goes while the manager still exists, and the pointer is
    // cleared after both but before the session slot is released.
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
    // The image column whose text is compared with the format names below. Only pinboard media
    // types depend on it; the main pictures are found although their column is empty.
    context.AssetPinboardTypeField = ZTString("bldvf1c");
    context.PadAll = testsupport::W("Pad all");
    context.PadPortrait = testsupport::W("Pad portrait");
    const proKeyObj paddle(7800201, 7800100);

    ZTObjArr keys;
    // Media type 1 takes the image types of the main assets, here 31, so the mood picture of type
    // 32 is left out.
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 1, keys), 0) << log.All();
    EXPECT_EQ(Images(keys), "7850001/1 7850002/1 ");
    EXPECT_EQ(Links(), "2");
    // A second export finds the links and inserts none.
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 1, keys), 0) << log.All();
    // Two keys again and not four: the list is filled anew by each call, and links found count the
    // same as links made.
    EXPECT_EQ(Images(keys), "7850001/1 7850002/1 ");
    EXPECT_EQ(Links(), "2");
    // Pinboards: the image column names the device format.
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 6, keys), 0) << log.All();
    // Media type 6 looks for the PadAll text, which only image 7850003 carries.
    EXPECT_EQ(Images(keys), "7850003/6 ");
    // Media type 2 looks for "Pad portrait". An image marked "Pad all" is not taken for it at this
    // stage; the two formats are weighed against each other only in the pinboard export.
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 2, keys), 0) << log.All();
    EXPECT_EQ(Images(keys), "");
    // No gallery type configured; media types outside 0 to 6.
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 0, keys), 0);
    EXPECT_EQ(Images(keys), "");
    ASSERT_EQ(exporter.CreateMultimediaLinks(paddle, context, 7, keys), 0);
    // Two main links and one pinboard link. The calls with types 2, 0 and 7 returned 0 and added
    // nothing.
    EXPECT_EQ(Links(), "3");
}

// The customer edition 4 chooses its assets itself: no link is made.
TEST_F(MobileMultimediaLinksTest, TheFourthEditionMakesNoLinks) {
    // The customer setting chooses the edition. It is changed in the database, so a new login and
    // a new connector have to follow before the exporter is used.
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
    // The same image type gave two links in the test above, so the empty result here comes from
    // the edition and not from missing settings.
    ASSERT_EQ(context.MainAssetImageTypes.Add(31), 0);
    ZTObjArr keys;
    ASSERT_EQ(MobileExporter(&app).CreateMultimediaLinks(proKeyObj(7800201, 7800100), context, 1, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(Links(), "0");
}

#ifdef VESK_IMAGECONVERTER
// A picture whose placed file is one local file, version 3.
class PinboardImage : public ZTPict2 {
public:
    PinboardImage(int32_t key, std::string file) : m_key(key), m_file(std::move(file)) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    // This version ends up in the file names, as in pinboard-7850005-3.jpg, although the rows in
    // bld carry version 1.
    int16_t GetVersion() override { return 3; }
    int32_t GetAssetType() override { return kAssetImage; }
    int32_t GetAccessPath(int32_t, ZTWPath &path) override {
        path = testsupport::PathOf(m_file);
        return 0;
    }

private:
    int32_t m_key;
    std::string m_file;
};

// The pictures module with its connector, opening every image as the one picture of 800 × 600.
class PinboardPictures : public ConnectorPictures {
public:
    PinboardPictures(ZTPictCon2 *connector, std::string file) : ConnectorPictures(connector), m_file(std::move(file)) {}
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        // The double keeps no pointer to the new image, so the caller has to release it.
        image = new PinboardImage(key, m_file);
        return 0;
    }
    bool UseFpoFile(ZTPict2 *) const override { return false; }
    // Size and pixel size both say 800 × 600, the same as the PNG the test writes, so the area and
    // the converted picture have one ratio.
    int32_t GetImageSize(int32_t, double &width, double &height) override {
        width = 800;
        height = 600;
        return 0;
    }
    int32_t GetPixelSizeAndResolution(int32_t, int32_t &width, int32_t &height, int32_t &xResolution,
                                      int32_t &yResolution) override {
        width = 800;
        height = 600;
        xResolution = yResolution = 72;
        return 0;
    }

private:
    std::string m_file;
};

// The paddle, marked as a pinboard element of the media flyer, with pictures for the pad (both
// orientations, portrait) and the phone (portrait): their links are made, the pad-all picture
// suppresses the pad portrait one, and each page links the whole picture to the element its
// overlay names.
TEST_F(MobileMultimediaLinksTest, PinboardPagesOfTheDeviceFormats) {
    // Names the element column that marks pinboard elements. It is set in the central
    // configuration and not in the context built below, hence the new login.
    SetCentral("VeskMobile", "ElementPinboardField", "provf1c");
    Sql("UPDATE pro SET provf1c = 'Yes' WHERE prokeyi = 7800201");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    for (const char *row :
         {"7850004, 32, 'Paddle tall', 'Pad portrait'", "7850005, 32, 'Paddle phone', 'Phone portrait'"})
        Sql(std::string("INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvf1c, bldvnrs) VALUES (") + row + ", 1)");
    for (int i = 4; i <= 5; ++i)
        Sql("INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums) VALUES (785000" + std::to_string(i) +
            ", 7800201, 1, " + std::to_string(i) + ")");
    // The overlay lies on the paddle, 7800201, but names element 7800200. The expected pages must
    // therefore link to 7800200.
    Sql("INSERT INTO lov (lovkeyi, lovprokeyi, lovkavkeyi, lovkomkeyi, lovtyps, lovobjkeyi, lovbezc, lovsnrs, lovpoxi, "
        "lovpoyi, lovwidi, lovheii) VALUES (7859001, 7800201, 7800100, 0, 170, 7800200, 'Element overlay', 0, 0, 0, "
        "65536, 65536)");
    testsupport::TempFolder folder("mobile-pinboards");
    testsupport::ImageConverterProgram converter(VESK_IMAGECONVERTER, folder.Local("tools"));
    ASSERT_TRUE(converter.Ok());
    const std::string source = folder.Local("lake.png");
    Magick::Image(Magick::Geometry(800, 600), Magick::Color("green")).write(source);
    std::filesystem::create_directories(folder.Local("News"));

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    PinboardPictures module(connector.get(), source);
    testsupport::TextApp app(factory);
    MobileExportContext context;
    ASSERT_EQ(context.PinboardImageTypes.Add(32), 0);
    context.AssetPinboardTypeField = ZTString("bldvf1c");
    context.PadPortrait = testsupport::W("Pad portrait");
    context.PadLandscape = testsupport::W("Pad landscape");
    context.PhonePortrait = testsupport::W("Phone portrait");
    context.PhoneLandscape = testsupport::W("Phone landscape");
    context.PadAll = testsupport::W("Pad all");
    dokData document;
    document.dokkatkeyi = 7800010;
    document.dokkavkeyi = 7800100;
    VeskMobileNews news;
    ASSERT_EQ(
        MobileExporter(&app).ExportCatalogPinboards(document, context, testsupport::PathOf(folder.Local("News")), news),
        0)
        << log.All();

    std::string pinboards;
    for (int32_t i = 0; i < news.pinboards.GetCount(); ++i) {
        const auto &pinboard = *static_cast<const VeskMobilePinboard *>(news.pinboards.GetAt(i));
        for (int32_t p = 0; p < pinboard.pages.GetCount(); ++p) {
            const auto &page = *static_cast<const VeskMobilePinboardPage *>(pinboard.pages.GetAt(p));
            // Each page is expected to have at least one area; only the first is written out.
            const auto &coords = *static_cast<const VeskMobilePinboardCoords *>(page.coords.GetAt(0));
            pinboards += std::to_string(pinboard.nID) + ":" + std::to_string(page.nID) + " " +
                         testsupport::Narrow(page.asset.bldfilc) + " " + std::to_string(coords._nKatKey) + "/" +
                         std::to_string(coords._nProKey);
            // The four points are left, top, right and bottom in pixels.
            for (int32_t k = 0; k < coords.points.GetCount(); ++k)
                pinboards += " " + std::to_string(coords.points.GetAt(k));
            pinboards += "\n";
        }
    }
    // The number before the colon is the media type: 4 for phone portrait, 6 for the pad in both
    // orientations. The pad portrait picture would have been type 2. The longer side of 800 × 600
    // becomes 1024 and the other 600 × 1024 / 800 = 768.
    EXPECT_EQ(pinboards, "4:7850005 pinboard-7850005-3.jpg 7800010/7800200 0 0 1024 768\n"
                         "6:7850003 pinboard-7850003-3.jpg 7800010/7800200 0 0 1024 768\n");
    // The made links stay for the next run; the suppressed picture is linked but gives no page.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM mlk WHERE mlkprokeyi = 7800201 AND mlktyps IN (2, 4, 6)"), "3");
    for (const char *file : {"News/pinboard-7850005-3.jpg", "News/pinboard-7850003-3.jpg"})
        EXPECT_TRUE(std::filesystem::exists(folder.Local(file))) << file;
    // The suppressed picture is not converted either, so no unused file is left in the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Local("News/pinboard-7850004-3.jpg")));

    // The same element in the shop entry 57 below 12 and 31: its pages link to the entry's first
    // element and carry the entry's path.
    for (const char *row : {"12, 0, 0", "31, 0, 12", "57, 7800100, 31"})
        Sql(std::string("INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shobezc, shomaskeyi, shomtys, shonumi, "
                        "shogfgs) VALUES (") +
            row + ", 'Entry', 7800010, 130, 0, 0)");
    // The element numbered 2 is inserted before the one numbered 1, so that the entry's first
    // element has to be found by psznumi and not by the order of insertion.
    Sql("INSERT INTO psz (pszshokeyi, pszprokeyi, pszkavkeyi, psznumi) VALUES (57, 7800201, 7800100, 2)");
    Sql("INSERT INTO psz (pszshokeyi, pszprokeyi, pszkavkeyi, psznumi) VALUES (57, 7800200, 7800100, 1)");
    // Filled by hand with the values of row 57 above; the two have to agree, since the path is
    // followed upwards from shoshokeyi.
    shoData entry;
    entry.shokeyi = 57;
    entry.shovarkeyi = 7800100;
    entry.shoshokeyi = 31;
    entry.shomaskeyi = 7800010;
    entry.shomtys = 130;
    // A fresh object, so that the pinboards counted below come from the shop export alone.
    VeskMobileNews shopNews;
    ASSERT_EQ(
        MobileExporter(&app).ExportShopPinboards(entry, context, testsupport::PathOf(folder.Local("News")), shopNews),
        0)
        << log.All();
    ASSERT_EQ(shopNews.pinboards.GetCount(), 2);
    // Index 1 is the pad pinboard, as in the catalogue export, where type 4 comes before type 6.
    const auto &pad = *static_cast<const VeskMobilePinboard *>(shopNews.pinboards.GetAt(1));
    const auto &page = *static_cast<const VeskMobilePinboardPage *>(pad.pages.GetAt(0));
    const auto &coords = *static_cast<const VeskMobilePinboardCoords *>(page.coords.GetAt(0));
    // The path runs from the top down: 57 lies below 31, 31 below 12, and 12 has parent 0, which
    // ends the climb.
    EXPECT_EQ(testsupport::Narrow(coords._aShopName), "12-31-57");
    EXPECT_EQ(coords._nProKey, 7800200);
}
#endif

} // namespace mobilemultimedialinkstest
