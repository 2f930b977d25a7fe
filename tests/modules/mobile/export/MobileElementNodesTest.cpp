#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExporter.h"

#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/jseData.h"
#include "datamodel/katData.h"
#include "datamodel/lanData.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "datamodel/proData.h"
#include "datamodel/shoData.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/bloData.h"
#include "host/values/records/InternetMark.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "modules/mobile/ReadMobileFiles.h"
#include "modules/pictures/ZTPict2.h"
#include "platform/sys/FileSystem.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/ImageConverterProgram.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ObjectModelSlots.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"
#include "tests/support/WindowsPath.h"

#include <Magick++.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace mobileelementnodestest {

using testsupport::Narrow;

constexpr int32_t kVideo = 7860002; // the one video among the test's images
constexpr int32_t kBroken = 7860009; // an image the pictures module cannot open

// A placed file of version 3: the test's picture, or a clip for the video.
class NodeImage : public ZTPict2 {
public:
    NodeImage(int32_t key, std::string file) : m_key(key), m_file(std::move(file)) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    int16_t GetVersion() override { return 3; }
    int32_t GetAssetType() override { return m_key == kVideo ? kAssetVideo : kAssetImage; }
    int32_t GetAccessPath(int32_t, ZTWPath &path) override {
        path = testsupport::PathOf(m_key == kVideo ? m_file + ".mp4" : m_file);
        return 0;
    }

private:
    int32_t m_key;
    std::string m_file;
};

// The pictures module with its standard connector, opening every image over one local file.
class NodePictures : public ModVeskLayoutBase, public testsupport::PictModuleDouble {
public:
    NodePictures(ZTPictCon2 *connector, std::string file) : ModVeskLayoutBase(1009), m_connector(connector), m_file(std::move(file)) {}
    ZTPictCon2 *GetPictCon() const override { return m_connector; }
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override {
        if (key == kBroken)
            return 0x80004;
        image = new NodeImage(key, m_file);
        return 0;
    }
    bool UseFpoFile(ZTPict2 *) const override { return false; }
    int32_t GetPixelSizeAndResolution(int32_t, int32_t &width, int32_t &height, int32_t &xResolution,
                                      int32_t &yResolution) override {
        width = 3000;
        height = 2000;
        xResolution = yResolution = 72;
        return 0;
    }

private:
    ZTPictCon2 *m_connector;
    std::string m_file;
};

IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The demo's bulb box (element 8200050 in variant 8200030, variant type 12 in the copy) with its
// three articles, three departments of its raster field on the autumn document, two marked free
// fields of its element type, and images: a main photo also linked to the gallery, a video used
// as a main asset (its link made by the export) and a gallery image of a type not configured.
class MobileElementNodesTest : public picturetest::ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("UPDATE kav SET kavkvtkeyi = 12 WHERE kavkeyi = 8200030");
        Sql("UPDATE pro SET prorfns = 5, proetykeyi = 7869001, provf1c = 'Bulbs in a box', provf2c = '', "
            "provf3c = 'forty' WHERE prokeyi = 8200050");
        for (const char *f : {"'provf1c', 'Headline', 1, 64", "'provf3c', 'Count', 6, 64", "'provf4c', 'Secret', 1, 0"})
            Sql(std::string("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdfflgi) VALUES "
                            "(7869001, 2, ") +
                f + ")");
        const char *departments[] = {"7869101, 0, 0, 'Garden', 'Garten'", "7869102, 0, 0, 'auto', ''",
                                     "7869103, 0, 0, 'Bath', 'Bad'"};
        for (int i = 0; i < 3; ++i) {
            Sql(std::string("INSERT INTO dep (depkeyi, depktykeyi, depdepkeyi, depbezc, depinac, depcoli) VALUES (") +
                departments[i] + ", 0)");
            Sql("INSERT INTO rfa (rfakeyi, rfakavkeyi, rfadokkeyi, rfarafkeyi, rfadepkeyi, rfasnrs, rfarfns, rfawidi, "
                "rfaheii, rfapoxi, rfapoii) VALUES (786920" +
                std::to_string(i) + ", 8200030, 8200040, 0, 786910" + std::to_string(i + 1) +
                ", 2, 5, 40, 30, 0, 0)");
        }
        for (const char *row : {"7860001, 31, 'Box front'", "7860002, 31, 'Box clip'", "7860003, 34, 'Box mood'"})
            Sql(std::string("INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvf1c, bldvnrs) VALUES (") + row +
                ", '', 1)");
        for (int i = 1; i <= 3; ++i)
            Sql("INSERT INTO boz (bozbldkeyi, bozobjkeyi, boztyps, boznums) VALUES (786000" + std::to_string(i) +
                ", 8200050, 1, " + std::to_string(i) + ")");
        Sql("INSERT INTO mlk (mlkprokeyi, mlkkavkeyi, mlkbldkeyi, mlktyps, mlknums) VALUES (8200050, 8200030, 7860001, "
            "0, 1)");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, proartkeyi, proprsnums) VALUES (8200052, 8200030, 8200020, 'Bulb bag', 4, 4, 1, 0, 0, 8200061, "
            "3)");
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        context.MainAssetImageTypes.Add(31);
        context.GalleryImageTypes.Add(33);
        context.ElementTitleField = ZTString("provf1c");
        context.ElementSubTitleField = ZTString("provf2c");
        context.CreateThumbnails = 1;
    }
    MobileExportContext context;
};

std::string Assets(const VeskMobileElement &node) {
    std::string out;
    for (int32_t i = 0; i < node.assets.GetCount(); ++i) {
        const auto &asset = *static_cast<const VeskMobileAsset *>(node.assets.GetAt(i));
        out += std::to_string(asset.nUID) + " " + Narrow(asset.bldfilc) + (asset.bThumbnail ? " thumb" : "") + "\n";
    }
    return out;
}

// Id, image key and file name of each asset.
std::string Assets(const ZTObjArr &assets) {
    std::string out;
    for (int32_t i = 0; i < assets.GetCount(); ++i) {
        const auto &asset = *static_cast<const VeskMobileAsset *>(assets.GetAt(i));
        out += std::to_string(asset.nUID) + " " + std::to_string(asset.bldkeyi) + " " + Narrow(asset.bldfilc) + "\n";
    }
    return out;
}

std::string Keys(const ZTKeyArr &keys) {
    std::string out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out += std::to_string(keys.GetAt(i)) + " ";
    return out;
}

TEST_F(MobileElementNodesTest, ANodeFromTheElementsRowsArticlesAndMedia) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::TempFolder folder("mobile-nodes");
    NodePictures module(connector.get(), folder.Local("box.png"));
    testsupport::TextApp app(factory);
    MobileExporter exporter(&app);

    VeskMobileElement node;
    ZTKeyArr keys, kinds;
    ASSERT_EQ(exporter.BuildElement(proKeyObj(8200050, 8200030), context, lanKeyObj(0), node, keys, kinds), 0)
        << log.All();
    EXPECT_EQ(node.prokeyi, 8200050);
    EXPECT_EQ(node.prokvtkeyi, 12);
    EXPECT_EQ(Narrow(node.protitc), "Bulbs in a box");
    EXPECT_EQ(Narrow(node.prosutc), ""); // the configured column is empty
    EXPECT_EQ(Narrow(node.prodepc), "auto Bad Garten");
    // Without an own article price the first article node's reference.
    EXPECT_EQ(Narrow(node.proartc), "8200060-12-1");
    EXPECT_EQ(node.articles.GetCount(), 5); // 2 + 2 + 1 prices
    std::string properties;
    for (int32_t i = 0; i < node.properties.GetCount(); ++i) {
        const auto &p = *static_cast<const VeskMobileProperty *>(node.properties.GetAt(i));
        properties += Narrow(p.name) + "=" + Narrow(p.value) + " ";
    }
    EXPECT_EQ(properties, "Headline=Bulbs in a box Count=forty "); // free fields are not amounts
    // Main assets first (the video's link made, the photo's found), then the gallery whose photo
    // is already there; a picture has its thumbnail, the video its own extension.
    EXPECT_EQ(Assets(node), "7860001 pro-7860001-3.jpg\n7860001 pro-7860001-3-thumb.jpg thumb\n7860002 pro-7860002-3.mp4\n");
    EXPECT_EQ(Keys(keys), "7860001 7860002 ");
    EXPECT_EQ(Keys(kinds), "1 2 ");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM mlk WHERE mlkprokeyi = 8200050 AND mlktyps = 1"), "2");

    // A second build of the box lists no image again.
    ASSERT_EQ(exporter.BuildElement(proKeyObj(8200050, 8200030), context, lanKeyObj(0), node, keys, kinds), 0)
        << log.All();
    EXPECT_EQ(Keys(keys), "7860001 7860002 ");
    // The title column names no column of the element: the element name. An own article price.
    context.ElementTitleField = ZTString("artbezc");
    ASSERT_EQ(exporter.BuildElement(proKeyObj(8200052, 8200030), context, lanKeyObj(0), node, keys, kinds), 0)
        << log.All();
    EXPECT_EQ(Narrow(node.protitc), "Bulb bag");
    EXPECT_EQ(Narrow(node.proartc), "8200061-12-3");
    EXPECT_EQ(node.articles.GetCount(), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM mlk WHERE mlkprokeyi = 8200050"), "3"); // nothing made again

    ASSERT_EQ(exporter.BuildElement(proKeyObj(0, 0), context, lanKeyObj(0), node, keys, kinds), 0);
    EXPECT_EQ(node.prokeyi, 0);
    EXPECT_EQ(node.assets.GetCount(), 0);
}

TEST_F(MobileElementNodesTest, AnImageThatCannotBeOpenedEndsTheElementWithTheAssetStage) {
    Sql("INSERT INTO mlk (mlkprokeyi, mlkkavkeyi, mlkbldkeyi, mlktyps, mlknums) VALUES (8200050, 8200030, 7860009, "
        "1, 1)");
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::TempFolder folder("mobile-nodes");
    NodePictures module(connector.get(), folder.Local("box.png"));
    testsupport::TextApp app(factory);
    VeskMobileElement node;
    ZTKeyArr keys, kinds;
    // The stage texts as the recorder names them; nothing is logged.
    testsupport::ErrorRecorder errors(testsupport::ErrorRecorder::Catalogue::HexMessages);
    EXPECT_EQ(MobileExporter(&app).BuildElement(proKeyObj(8200050, 8200030), context, lanKeyObj(0), node, keys, kinds),
              0x80004);
    EXPECT_EQ(errors.Detail(0x80004), "message 100041");
    // An element that is not there: the element stage.
    const int32_t missing =
        MobileExporter(&app).BuildElement(proKeyObj(8209999, 8200030), context, lanKeyObj(0), node, keys, kinds);
    EXPECT_NE(missing, 0);
    EXPECT_NE(errors.Detail(missing).find("message 10003F"), std::string::npos) << errors.Detail(missing);
    EXPECT_TRUE(errors.lines.empty()) << errors.All();
}

// The box's text component of the main-text category holds a stored layout of one text frame
// whose story has its core text under an internet mark.
TEST_F(MobileElementNodesTest, TheMainTextFromTheStoredLayoutsFirstInternetMark) {
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ObjectModelSlots objects;
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) VALUES "
        "(7869401, 8200030, 8200050, 8200040, 'Box picture', 1, 0, 7869501)");
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komrakkeyi) VALUES "
        "(7869402, 8200030, 8200050, 8200040, 'Box story', 1, 1, 7869501)");
    IxLayObj layout(IxHostKind::Host);
    ASSERT_NE(layout.GetData(), nullptr);
    IxBox box(IxHostKind::Host);
    ASSERT_EQ(box.SetShape(ZTRealRect(0.0, 0.0, 200.0, 80.0), 1, 1), 0);
    IxStory story(IxHostKind::Host);
    ASSERT_EQ(story.AppendText(ZTWString(u"New: Forty bulbs of spring. Order now")), 0);
    InternetMark mark(1);
    ASSERT_EQ(story.SetMark(5, 22, mark), 0);
    ASSERT_EQ(layout.AddFrame(box, story), 0);
    ZTBinary bytes;
    ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0) << log.All();
    ASSERT_EQ(ClientBlobMgr(factory).WriteBlob(bloKeyObj(7869402, 2, 8200030), bytes, 0), 0) << log.All();

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::TempFolder folder("mobile-main-text");
    NodePictures module(connector.get(), folder.Local("box.png"));
    testsupport::TextApp app(factory);
    MobileExporter exporter(&app);
    context.MainTextCategoryKey = 7869501;
    const struct {
        int32_t coreText;
        const char *text;
    } cases[] = {{1, "Forty bulbs of spring."}, {0, "New: Forty bulbs of spring. Order now"}};
    for (const auto &c : cases) {
        context.UseCoreTextForMainText = c.coreText;
        VeskMobileElement node;
        ZTKeyArr keys, kinds;
        ASSERT_EQ(exporter.BuildElement(proKeyObj(8200050, 8200030), context, lanKeyObj(0), node, keys, kinds), 0)
            << log.All();
        EXPECT_EQ(Narrow(node.protxtc), c.text) << c.coreText;
    }
    // Another category: no main text.
    context.MainTextCategoryKey = 7869599;
    VeskMobileElement node;
    ZTKeyArr keys, kinds;
    ASSERT_EQ(exporter.BuildElement(proKeyObj(8200050, 8200030), context, lanKeyObj(0), node, keys, kinds), 0);
    EXPECT_EQ(Narrow(node.protxtc), "");
}

#ifdef VESK_IMAGECONVERTER

// The autumn catalogue's media entry: its text and its detail picture from the configured
// columns; the picture's name holds an apostrophe, which stays inside the name.
TEST_F(MobileElementNodesTest, TheMediaEntryWithItsDetailPicture) {
    Sql("INSERT INTO bld (bldkeyi, bldbtykeyi, bldbezc, bldvf1c, bldvnrs) VALUES (7860004, 31, 'Tom''s box', '', 1)");
    testsupport::TempFolder folder("mobile-media");
    testsupport::ImageConverterProgram converter(VESK_IMAGECONVERTER, folder.Local("tools"));
    ASSERT_TRUE(converter.Ok());
    const std::string source = folder.Local("box.png");
    Magick::Image(Magick::Geometry(3000, 2000), Magick::Color("orange")).write(source);
    std::filesystem::create_directories(folder.Local("Navigation"));
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    NodePictures module(connector.get(), source);
    testsupport::TextApp app(factory);
    MobileExporter exporter(&app);
    katData catalog;
    ASSERT_EQ(ClientKatMgr(factory).LoadByKey(katKeyObj(8200020), catalog, 0), 0) << log.All();
    catalog.katinfc = testsupport::W("Info");
    catalog.katvf1c = testsupport::W("Bulbs for the autumn");
    catalog.katvf2c = testsupport::W("Tom's box");
    context.CatalogDetailTextField = ZTString("katvf1c");
    context.CatalogDetailAssetField = ZTString("katvf2c");
    ZTDatum runDate;
    runDate.SetNow();
    VeskMobileMediaList list;
    VeskMobileMedia media;
    const ZTWPath navigation = testsupport::PathOf(folder.Local("Navigation"));
    ASSERT_EQ(exporter.BuildMediaOfCatalog(context, catalog, runDate, list, navigation, media), 0) << log.All();
    EXPECT_EQ(media.katkeyi, 8200020);
    EXPECT_EQ(Narrow(media.katbezc), "Shop autumn");
    EXPECT_EQ(Narrow(media.kattxtc), "Bulbs for the autumn");
    EXPECT_FALSE(media.katexpd.IsNull());
    EXPECT_EQ(Assets(media.assets), "2 7860004 media-8200020-7860004-3-details.jpg\n");
    Magick::Image detail(folder.Local("Navigation/media-8200020-7860004-3-details.jpg"));
    EXPECT_EQ(detail.columns(), 399u); // asked for at 400 pixels, fitted by the converter

    // No image of that name, no column named: no detail picture; the info text.
    catalog.katvf2c = testsupport::W("Tom's box' OR bldkeyi > '0");
    context.CatalogDetailTextField = ZTString("probezc");
    ASSERT_EQ(exporter.BuildMediaOfCatalog(context, catalog, runDate, list, navigation, media), 0) << log.All();
    EXPECT_EQ(media.assets.GetCount(), 0);
    EXPECT_EQ(Narrow(media.kattxtc), "Info");
}
// The shop entry 12 of the autumn catalogue (master type 130) with the child 31; the bulb box is
// assigned to both, a pinboard element to the root only. The job setting's root
// is a fresh folder.
TEST_F(MobileElementNodesTest, TheShopExportWritesItsLevelsElementsAndImages) {
    SetCentral("VeskMobile", "ElementPinboardField", "provf5c");
    ASSERT_EQ(LoginAgain(), 0) << log.All();
    ASSERT_EQ(MakeConnector(), 0) << log.All();
    for (const char *row : {"12, 8200030, 0, 'Autumn'", "31, 8200030, 12, 'Bulbs'"})
        Sql(std::string("INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shobezc, shomaskeyi, shomtys, shonumi, "
                        "shogfgs) VALUES (") +
            row + ", 8200020, 130, 0, 0)");
    Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, "
        "provf5c) VALUES (8200051, 8200030, 8200020, 'Bulb board', 3, 3, 1, 0, 0, 'Yes')");
    for (const char *row : {"12, 8200050, 8200030, 1", "12, 8200051, 8200030, 2", "31, 8200050, 8200030, 1"})
        Sql(std::string("INSERT INTO psz (pszshokeyi, pszprokeyi, pszkavkeyi, psznumi) VALUES (") + row + ")");
    // The video as the box's main asset, the photo its gallery picture.
    Sql("INSERT INTO mlk (mlkprokeyi, mlkkavkeyi, mlkbldkeyi, mlktyps, mlknums) VALUES (8200050, 8200030, 7860002, "
        "1, 1)");
    testsupport::TempFolder folder("mobile-shop-export");
    testsupport::ImageConverterProgram converter(VESK_IMAGECONVERTER, folder.Local("tools"));
    ASSERT_TRUE(converter.Ok());
    const std::string source = folder.Local("box.png");
    Magick::Image(Magick::Geometry(3000, 2000), Magick::Color("orange")).write(source);
    std::ofstream(source + ".mp4") << "any bytes";
    std::filesystem::create_directories(folder.Local("out"));
    std::u16string windows;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("out"), windows));
    const std::string rootFolder(windows.begin(), windows.end());
    Sql("INSERT INTO jse (jsekeyi, jsebezc, jsetyps, jsewrkc, jself1i, jself2i, jself3i, jself4i, jsetf1c, jsetf2c, "
        "jsetf3c, jsetf4c, jsepris, jseplhc, jsefnmc) VALUES (7869501, 'Shop', 31, '', 0, 0, 0, 0, '', '" +
        rootFolder + "', '', '', 0, '', '')");
    ASSERT_EQ(AutomatMgr(factory).LoadJobSettings(nullptr), 0) << log.All();

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    struct Forget {
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    NodePictures module(connector.get(), source);
    testsupport::TextApp app(factory);
    MobileExporter exporter(&app);
    EXPECT_EQ(exporter.ExportMobileNewsAndShop(shoKeyObj(12, 8200030), jseKeyObj(7869599)), 0x100009);
    EXPECT_FALSE(std::filesystem::exists(folder.Local("out/Shop")));
    ASSERT_EQ(exporter.ExportMobileNewsAndShop(shoKeyObj(12, 8200030), jseKeyObj(7869501)), 0) << log.All();

    VeskMobileShop shop;
    ASSERT_EQ(ReadMobileShop(testsupport::PathOf(folder.Local("out/Shop/shop.xml")), shop), 0);
    ASSERT_EQ(shop.levels.GetCount(), 1);
    const auto &root = *static_cast<const VeskMobileShopLevel *>(shop.levels.GetAt(0));
    std::string tree = std::to_string(root.shokeyi) + " " + Narrow(root.shobezc) + ":";
    for (int32_t i = 0; i < root.levels.GetCount(); ++i) {
        const auto &sub = *static_cast<const VeskMobileShopLevel *>(root.levels.GetAt(i));
        tree += " [" + std::to_string(sub.shokeyi) + " " + Narrow(sub.shobezc) + " " + std::to_string(sub.shoprokeyi);
        for (int32_t k = 0; k < sub.levels.GetCount(); ++k) {
            const auto &leaf = *static_cast<const VeskMobileShopLevel *>(sub.levels.GetAt(k));
            tree += " (" + std::to_string(leaf.shokeyi) + " " + std::to_string(leaf.shoprokeyi) + ")";
        }
        tree += "]";
    }
    // The child first, then a leaf keyed above it for the box; the pinboard element gets none.
    EXPECT_EQ(tree, "12 Autumn: [31 Bulbs 0 (1 8200050)] [32 Bulb box 8200050]");
    // The elements of every level, the box once, its assets numbered in list order.
    std::string elements;
    for (int32_t i = 0; i < shop.elements.GetCount(); ++i) {
        const auto &e = *static_cast<const VeskMobileElement *>(shop.elements.GetAt(i));
        elements += std::to_string(e.prokeyi) + ":";
        for (int32_t a = 0; a < e.assets.GetCount(); ++a)
            elements += " " + std::to_string(static_cast<const VeskMobileAsset *>(e.assets.GetAt(a))->nUID);
        elements += "\n";
    }
    EXPECT_EQ(elements, "8200050: 1 2 3\n8200051:\n");
    VeskMobileNews news;
    ASSERT_EQ(ReadMobileNews(testsupport::PathOf(folder.Local("out/News/news.xml")), news), 0);
    EXPECT_FALSE(news._nShopExportDate.IsNull());
    // The photo asked for at 400 × 266 (the converter fits it into that) with its thumbnail at
    // 200 pixels; the video copied.
    Magick::Image photo(folder.Local("out/Shop/Elements/pro-7860001-3.jpg"));
    EXPECT_EQ(photo.columns(), 399u);
    EXPECT_EQ(photo.rows(), 266u);
    Magick::Image thumb(folder.Local("out/Shop/Elements/pro-7860001-3-thumb.jpg"));
    EXPECT_EQ(std::to_string(thumb.columns()) + "x" + std::to_string(thumb.rows()), "200x133");
    EXPECT_TRUE(std::filesystem::exists(folder.Local("out/Shop/Elements/pro-7860002-3.mp4")));

    // A second run for the same shop keeps one level and lists the box once.
    ASSERT_EQ(exporter.ExportMobileNewsAndShop(shoKeyObj(12, 8200030), jseKeyObj(7869501)), 0) << log.All();
    VeskMobileShop again;
    ASSERT_EQ(ReadMobileShop(testsupport::PathOf(folder.Local("out/Shop/shop.xml")), again), 0);
    EXPECT_EQ(again.levels.GetCount(), 1);
    EXPECT_EQ(again.elements.GetCount(), 2);

    // Another shop of no known master: no category, no variants (its elements of every variant,
    // no children); its level follows the stored one.
    Sql("INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shobezc, shomaskeyi, shomtys, shonumi, shogfgs) VALUES "
        "(90, 0, 0, 'Other', 0, 7, 0, 0)");
    Sql("INSERT INTO psz (pszshokeyi, pszprokeyi, pszkavkeyi, psznumi) VALUES (90, 8200052, 8200030, 1)");
    ASSERT_EQ(exporter.ExportMobileNewsAndShop(shoKeyObj(90, 0), jseKeyObj(7869501)), 0) << log.All();
    VeskMobileShop both;
    ASSERT_EQ(ReadMobileShop(testsupport::PathOf(folder.Local("out/Shop/shop.xml")), both), 0);
    ASSERT_EQ(both.levels.GetCount(), 2);
    const auto &other = *static_cast<const VeskMobileShopLevel *>(both.levels.GetAt(1));
    ASSERT_EQ(other.levels.GetCount(), 1);
    const auto &bag = *static_cast<const VeskMobileShopLevel *>(other.levels.GetAt(0));
    EXPECT_EQ(std::to_string(other.shokeyi) + " " + std::to_string(bag.shokeyi) + " " + std::to_string(bag.shoprokeyi),
              "90 1 8200052");
    EXPECT_EQ(both.elements.GetCount(), 3);
}
#endif

} // namespace mobileelementnodestest
