// The component areas of a database document, calculated by the automaton's job with the loaded
// plug-in: the weekly flyer is built in code on a two-page spread with component boxes that
// overlap, an unslugged box in front, a box beside the pages and one across both pages, a text
// flow of three marked components, a box on a hidden layer and a picture clipped by the path its
// file carries, stored on the suite's file server and calculated by the job; the rows read back
// are the visible areas worked out by hand, and the element's ratings are those the rating
// service copies from its measured area.
#include "tests/plugin/host/AutomationHostFixture.h"

#include "host/core/IInSingleStorageData.h"
#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/host/ImageFiles.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <tuple>

namespace component_area_job_host_test {

using automationhost::AutomationHostFixture;
using plugintest::Record;

// The weekly flyer of the placeholder project's rows: document, variant, file, project variant,
// its element; four component keys of that variant.
constexpr int32_t kFlyer = 18900400, kFlyerVariant = 18900500, kFlyerFile = 18900600, kVariant = 18900200;
constexpr int32_t kFruitStand = 18901000;
constexpr int32_t kBack = 18905001, kFront = 18905002, kAcross = 18905003, kBeside = 18905004;
constexpr int32_t kFlow = 18905005, kFirstMarked = 18905006, kSecondMarked = 18905007, kThirdMarked = 18905011;
constexpr int32_t kHidden = 18905010, kBreakfastBox = 18905012, kMarketPageBox = 18905013, kClipped = 18905014;
constexpr int32_t kCoffeeBox = 18905015, kCroissantBox = 18905016, kCrateBox = 18905017;
// The breakfast set (a group element, with live sub-elements 18901301 and 18901302 and a deleted
// one, 18901303) and the market page (a page element).
constexpr int32_t kBreakfastSet = 18901300, kMarketPage = 18901304;
constexpr int32_t kCoffeeBeans = 18901301, kCroissants = 18901302, kDeletedMember = 18901303;
// An element of the variant whose component has no stored size: it gets no place.
constexpr int32_t kAppleCrate = 18901001;
// An element of the variant on the flyer's second page, which no box of the flyer carries.
constexpr int32_t kPlums = 18901011;
constexpr int32_t kMarketNorth = 19100010;

class ComponentAreaJobHostTest : public AutomationHostFixture {
protected:
    static void AddRecord(IDataBase *db, UID uid, const Record &record) { plugintest::AddRecord(db, uid, record); }
    // A text frame that shows one character, at the rectangle relative to the first page's
    // top-left corner, with the component's slug (none for component 0).
    void Box(IDataBase *db, const PMRect &onPage, int32_t component, const std::u16string &text = u"x",
             int16_t kind = 1, int32_t element = kFruitStand) {
        const PMRect at(m_origin.X() + onPage.Left(), m_origin.Y() + onPage.Top(), m_origin.X() + onPage.Right(),
                        m_origin.Y() + onPage.Bottom());
        const UID frame = host->TextFrame(db, m_boxLayer != kInvalidUID ? m_boxLayer : host->LayerOf(db), at);
        ASSERT_NE(frame, kInvalidUID);
        // The frame's outline, in its inner coordinates, as a stored layout gives it.
        const double w = onPage.Width(), h = onPage.Height();
        SetPath(db, frame, {PMPoint(0, 0), PMPoint(w, 0), PMPoint(w, h), PMPoint(0, h)});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(host->SetStoryText(db, host->StoryOf(db, frame), text));
        m_last = frame;
        if (component)
            AddRecord(db, frame,
                      Record(kComponentSlug).Int(component).Int(element).Int(kVariant).Int(0).Short(kind).Short(1));
    }

    // The item's closed path of corners, in its inner coordinates.
    static void SetPath(IDataBase *db, UID item, std::initializer_list<PMPoint> corners) {
        InterfacePtr<ICommand> outline(CmdUtils::CreateCommand(hostid::kClass_621A));
        ASSERT_TRUE(outline);
        outline->SetItemList(UIDList(UIDRef(db, item)));
        InterfacePtr<IItemPathPoints> paths(outline.get(), IItemPathPoints::kDefaultIID);
        ASSERT_TRUE(paths);
        const int32_t path = paths->NewPath(8);
        for (const PMPoint &corner : corners) {
            PMPathPoint point;
            point.SetLeftDirPoint(corner);
            point.SetAnchorPoint(corner);
            point.SetRightDirPoint(corner);
            paths->AddPoint(path, point);
        }
        paths->EndClosedPath(path);
        ASSERT_EQ(CmdUtils::ProcessCommand(outline.get()), kSuccess);
    }
    // An image component's frame without fill at the rectangle relative to the first page's
    // top-left corner, holding a picture of 20 x 10 points clipped by the triangle path its file
    // carries: through (5, 2.5), (15, 2.5) and (10, 7.5) of the picture, 25 square points.
    void ClippedPicture(IDataBase *db, const PMRect &onPage, int32_t component) {
        const PMRect at(m_origin.X() + onPage.Left(), m_origin.Y() + onPage.Top(), m_origin.X() + onPage.Right(),
                        m_origin.Y() + onPage.Bottom());
        const UID frame = host->Frame(db, host->LayerOf(db), at);
        ASSERT_NE(frame, kInvalidUID);
        const double w = onPage.Width(), h = onPage.Height();
        SetPath(db, frame, {PMPoint(0, 0), PMPoint(w, 0), PMPoint(w, h), PMPoint(0, h)});
        ASSERT_FALSE(HasFatalFailure());
        const std::string file = folder.Local("triangle.tif");
        hosttest::WriteTiff(file, 40, 20, 144, "rgb",
                            hosttest::PathResources({{"Triangle", {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.75}}}},
                                                    "Triangle"));
        std::string why;
        const UID picture = hostsim::HostImages::MakeContent(db, file, frame, why);
        ASSERT_NE(picture, kInvalidUID) << why;
        // Clipped by the file's first path, whose outline the host keeps on the picture.
        InterfacePtr<ICommand> clip(CmdUtils::CreateCommand(hostid::kClass_2C70));
        ASSERT_TRUE(clip);
        InterfacePtr<IClipPathCmdData> settings(clip.get(), IClipPathCmdData::kDefaultIID);
        ASSERT_TRUE(settings);
        settings->SetItem(db, picture);
        settings->SetValues(3, 0, 0, 0, 0, 0, 0, 0, 0);
        ASSERT_EQ(CmdUtils::ProcessCommand(clip.get()), kSuccess);
        SetPath(db, picture, {PMPoint(5, 2.5), PMPoint(15, 2.5), PMPoint(10, 7.5)});
        ASSERT_FALSE(HasFatalFailure());
        AddRecord(db, frame,
                  Record(kComponentSlug).Int(component).Int(kFruitStand).Int(kVariant).Int(0).Short(3).Short(1));
    }

    // The flyer on one spread of two pages, stored as version 1 of its file and closed. Stacked
    // from the back: a box, a box of another component over its lower right, a box across both
    // pages, one beside the pages, an unslugged box over the first box's top left corner and a
    // correction.
    void StoreFlyer() {
        IDataBase *db = host->NewDocument("Weekly flyer");
        ASSERT_NE(db, nullptr);
        const std::vector<UID> spreads = host->Spreads(db);
        ASSERT_EQ(spreads.size(), 1u);
        ASSERT_TRUE(host->AddPages(db, spreads[0], 1, 1));
        const std::vector<UID> pages = hostsim::HostLayout::GetPages(db, spreads[0]);
        ASSERT_EQ(pages.size(), 2u);
        const PMRect first = hostsim::HostLayout::GetPasteboardBounds(db, pages[0]);
        const PMRect second = hostsim::HostLayout::GetPasteboardBounds(db, pages[1]);
        ASSERT_EQ(second.Left(), first.Right()) << "the pages lie side by side";
        m_origin = PMPoint(first.Left(), first.Top());
        AddRecord(db, db->GetRootUID(),
                  Record(kDocumentSlug).Int(kFlyer).Int(kFlyerVariant).Int(kFlyerFile).Int(kVariant).Short(1));
        Box(db, PMRect(100, 100, 300, 200), kBack);
        Box(db, PMRect(200, 150, 400, 250), kFront);
        Box(db, PMRect(500, 300, 700, 400), kAcross);
        Box(db, PMRect(-400, 100, -200, 200), kBeside);
        Box(db, PMRect(100, 100, 150, 120), 0);
        // In front of all, a proof correction over the front box and the back box's right part:
        // it hides nothing.
        Box(db, PMRect(150, 140, 450, 260), 0);
        ASSERT_FALSE(HasFatalFailure());
        AddRecord(db, m_last, Record(kCorrectionSlug).Short(1).Short(1).Int(77).Int(0).Short(0));
        // A text flow of three components, each marked in its text: ten characters of six points
        // fill the first line of twelve, five and four blanks the second, eight after the
        // paragraph's end the third.
        Box(db, PMRect(100, 400, 160, 448), kFlow, u"aaaaaaaaaabbbbb    \rcccccccc", kTextFlow);
        ASSERT_FALSE(HasFatalFailure());
        const UID story = host->StoryOf(db, m_last);
        Mark(db, story, Record(IxMarkType::KomMark).Int(kFirstMarked).Int(kFruitStand).Int(kVariant).Short(1), 0, 10);
        Mark(db, story, Record(IxMarkType::KomMark).Int(kSecondMarked).Int(kFruitStand).Int(kVariant).Short(1), 10, 9);
        Mark(db, story, Record(IxMarkType::KomMark).Int(kThirdMarked).Int(kFruitStand).Int(kVariant).Short(1), 20, 8);
        ASSERT_FALSE(HasFatalFailure());
        // On a layer in front that is not shown, a box over the back box's upper right corner: it
        // neither covers the back box nor gets an area.
        const UID hidden = hostsim::HostLayers::AddLayer(db, u"Proofs");
        ASSERT_NE(hidden, kInvalidUID);
        ASSERT_TRUE(hostsim::HostViews::SetLayerShown(db, hidden, false));
        m_boxLayer = Layout::GetSpreadLayers(db, spreads[0]).back();
        Box(db, PMRect(250, 100, 300, 150), kHidden);
        m_boxLayer = kInvalidUID;
        // A box of the group element and one of the page element, apart from all others.
        Box(db, PMRect(300, 500, 400, 550), kBreakfastBox, u"x", 1, kBreakfastSet);
        Box(db, PMRect(50, 600, 100, 650), kMarketPageBox, u"x", 1, kMarketPage);
        ASSERT_FALSE(HasFatalFailure());
        ClippedPicture(db, PMRect(450, 600, 550, 700), kClipped);
        ASSERT_FALSE(HasFatalFailure());
        // The breakfast set's two live sub-elements with boxes of their own, and the apple crate's.
        // In front of the picture, as their keys are higher: the rows give no stacking of their
        // own, so the key order is the stored one, and the document update would re-place a
        // component stacked against it (the picture, of no stored layout, would be gone).
        Box(db, PMRect(100, 700, 200, 750), kCoffeeBox, u"x", 1, kCoffeeBeans);
        Box(db, PMRect(250, 700, 300, 750), kCroissantBox, u"x", 1, kCroissants);
        Box(db, PMRect(50, 500, 100, 520), kCrateBox, u"x", 1, kAppleCrate);
        ASSERT_FALSE(HasFatalFailure());
        const std::string folder = Store() + "/doc/" + std::to_string(kFlyerFile);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(host->SaveACopy(db, folder + "/v1"));
        host->CloseDocument(db);
    }
    // The copy as every run reads it: no job delay, the variant's type, and the components the
    // flyer shows.
    void PrepareCopy() {
        WriteProfile({{"Automat Settings", "JobDelay", "0"}});
        Sql("UPDATE kav SET kavkvtkeyi = " + std::to_string(kMarketNorth) + " WHERE kavkeyi = " +
            std::to_string(kVariant));
        // The components the flyer shows, as the database holds them placed in it: the document
        // update's component step keeps what the database has and takes out what it does not.
        // Stored places on the first page, in points: the coffee beans above the breakfast set, the
        // breakfast set above the fruit stand, the croissants below it; the crate's component has no
        // size, so its element gets no place.
        struct Stored {
            int32_t component, kind, box, element, x, y, width, height;
        };
        for (const Stored &c : {Stored{kBack, 1, 1, kFruitStand, 100, 50, 50, 20},
                                {kFront, 1, 1, kFruitStand, 100, 50, 50, 20},
                                {kAcross, 1, 1, kFruitStand, 100, 50, 50, 20},
                                {kBeside, 1, 1, kFruitStand, 100, 50, 50, 20},
                                {kFlow, 4, 0, kFruitStand, 100, 50, 50, 20},
                                {kFirstMarked, 1, 0, kFruitStand, 100, 50, 50, 20},
                                {kSecondMarked, 1, 0, kFruitStand, 100, 50, 50, 20},
                                {kThirdMarked, 1, 0, kFruitStand, 100, 50, 50, 20},
                                {kHidden, 1, 1, kFruitStand, 100, 50, 50, 20},
                                {kBreakfastBox, 1, 1, kBreakfastSet, 200, 20, 50, 20},
                                {kMarketPageBox, 1, 1, kMarketPage, 100, 50, 50, 20},
                                {kClipped, 3, 0, kFruitStand, 100, 50, 50, 20},
                                {kCoffeeBox, 1, 1, kCoffeeBeans, 300, 10, 50, 20},
                                {kCroissantBox, 1, 1, kCroissants, 100, 80, 50, 20},
                                {kCrateBox, 1, 1, kAppleCrate, 100, 50, 0, 0}})
            Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
                "komplas, kompoxi, kompoyi, komwidi, komheii) VALUES (" +
                std::to_string(c.component) + ", " + std::to_string(kVariant) + ", " + std::to_string(c.element) + ", " +
                std::to_string(kFlyer) + ", 'Stand part', 1, " + std::to_string(c.kind) + ", " + std::to_string(c.box) +
                ", 1, " + std::to_string(c.x << 16) + ", " + std::to_string(c.y << 16) + ", " +
                std::to_string(c.width << 16) + ", " + std::to_string(c.height << 16) + ")");
        // The flow's marked components are the copy texts assigned to it: a copy-text box whose
        // story marks others than its assigned ones would be placed again by the update.
        for (const int32_t text : {kFirstMarked, kSecondMarked, kThirdMarked})
            Sql("INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi, tcztf1c, tcztf2c, tczlf1i, tczlf2i) "
                "VALUES (" +
                std::to_string(kFlow) + ", 180, " + std::to_string(kVariant) + ", " + std::to_string(text) +
                ", '', '', 0, 0)");
    }
    // The automaton started, the flyer stored and its job run; the run's log says it calculated.
    // The rating service rates the test's copy, as the server's own database would be, until the
    // test ends.
    void RunJob() {
        ASSERT_EQ(Control("soap ratings-database=" + m_database), "ok\n");
        Load();
        ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
        StoreFlyer();
        ASSERT_FALSE(HasFatalFailure());
        Queue({.key = 11951, .dva = kFlyerVariant, .kav = kVariant});
        const size_t from = Log().size();
        ASSERT_TRUE(IdleUntilLogged(" jobs executed\r\n", 100, from)) << Log().substr(from);
        EXPECT_NE(Log().find("  Component areas are calculated\r\n", from), std::string::npos) << Log().substr(from);
    }
    // The group element's and its neighbours' shares and areas.
    std::string GroupShares() {
        return Text("SELECT group_concat(spzprokeyi || ' ' || spzwgtf, '; ') FROM (SELECT * FROM spz WHERE "
                    "spzkavkeyi = " +
                    std::to_string(kVariant) + " AND spzprokeyi BETWEEN " + std::to_string(kBreakfastSet) + " AND " +
                    std::to_string(kMarketPage) + " ORDER BY spzprokeyi, spzwgtf)");
    }
    std::string GroupAreas() {
        return Text("SELECT group_concat(prokeyi || ' ' || CAST(ROUND(proaraf) AS INTEGER), '; ') FROM (SELECT * "
                    "FROM pro WHERE prokavkeyi = " +
                    std::to_string(kVariant) + " AND prokeyi BETWEEN " + std::to_string(kBreakfastSet) + " AND " +
                    std::to_string(kMarketPage) + " ORDER BY prokeyi)");
    }
    struct RatingsReset {
        ~RatingsReset() { Control("soap ratings-database="); }
    } m_ratingsReset;
    std::string Areas(const std::string &where) {
        return Text("SELECT group_concat(srfkomkeyi || ' ' || srfsnei || '-' || srfsnli || ' ' || "
                    "CAST(ROUND(srfaref) AS INTEGER), '; ') FROM (SELECT * FROM srf WHERE srfkavkeyi = " +
                    std::to_string(kVariant) + where + " ORDER BY srfkomkeyi)");
    }

    // The plug-in's component mark over [start, start + length).
    static void Mark(IDataBase *db, UID story, const Record &record, int32_t start, int32_t length) {
        plugintest::MarkStory(db, story, record, IxMarkType::KomMark, start, length);
    }
    static constexpr int32_t kCorrectionSlug = 26;
    static constexpr int16_t kTextFlow = 4;
    using Layout = hostsim::HostLayout;
    PMPoint m_origin;
    UID m_last = kInvalidUID;
    UID m_boxLayer = kInvalidUID;
};

// The job's areas: the back box loses what the front box and the unslugged box cover
// (20000 - 5000 - 1000), the front box keeps its whole area, the box across both pages is one
// area of pages 1 and 2, the box beside the pages and the unslugged box get no row, the
// correction in front hides nothing. The flow's frame gets no area itself; each marked component
// gets its own lines, the second without its trailing blanks (60 x 12, 30 x 12 and 48 x 12). The
// box on the hidden layer gets no row and hides nothing. The clipped picture's frame covers what
// its clipping path does, not its whole rectangle. The old row of the document's page range
// is replaced; a row outside the range stays. The element's ratings, stale before, are the areas
// the run measured once the rating service has rated it.
TEST_F(ComponentAreaJobHostTest, TheJobWritesTheVisibleAreasOfTheComponentsInPlaceOfTheOldRows) {
    ASSERT_NO_FATAL_FAILURE(PrepareCopy());
    Sql("INSERT INTO srf (srfkeyi, srfkomkeyi, srfkavkeyi, srfsnei, srfsnli, srfinfc, srfaref, srfflgi) VALUES "
        "(18909001, 18905009, " +
        std::to_string(kVariant) +
        ", 2, 2, 'old', 777, 0), "
        "(18909002, 18905008, " +
        std::to_string(kVariant) + ", 9, 9, 'outside', 888, 0)");
    const std::string element =
        " WHERE prokeyi = " + std::to_string(kFruitStand) + " AND prokavkeyi = " + std::to_string(kVariant);
    Sql("UPDATE pro SET proraaf = -1, prorarf = -1" + element);
    Sql("UPDATE pro SET proapns = 5 WHERE prokeyi = " + std::to_string(kMarketPage));
    // The fruit stand already holds the number the order gives it; the breakfast set has none;
    // its sub-elements and the crate hold numbers they lose.
    Sql("UPDATE pro SET proapns = 2" + element);
    // The plums, an element of the flyer's second page with no component on it, hold a number
    // they lose as well.
    for (const auto &[key, number] : {std::pair{kCoffeeBeans, 3}, {kCroissants, 4}, {kAppleCrate, 6}, {kPlums, 7}})
        Sql("UPDATE pro SET proapns = " + std::to_string(number) + " WHERE prokeyi = " + std::to_string(key) +
            " AND prokavkeyi = " + std::to_string(kVariant));
    const std::string numbers =
        "SELECT group_concat(prokeyi || ' ' || IFNULL(proapns, 0) || ' ' || provnrs, '; ') FROM (SELECT * "
        "FROM pro WHERE prokavkeyi = " +
        std::to_string(kVariant) + " AND prokeyi IN (" + std::to_string(kFruitStand) + ", " +
        std::to_string(kAppleCrate) + ", " + std::to_string(kBreakfastSet) + ", " + std::to_string(kCoffeeBeans) +
        ", " + std::to_string(kCroissants) + ") ORDER BY prokeyi)";
    const std::string numbered = Text(numbers);
    ASSERT_NO_FATAL_FAILURE(RunJob());
    EXPECT_EQ(Areas(" AND srfsnei <= 4"), "18905001 1-1 14000; 18905002 1-1 20000; 18905003 1-2 20000; "
                                          "18905006 1-1 720; 18905007 1-1 360; 18905011 1-1 576; "
                                          "18905012 1-1 5000; 18905013 1-1 2500; 18905014 1-1 25; "
                                          "18905015 1-1 5000; 18905016 1-1 2500; 18905017 1-1 1000");
    EXPECT_EQ(Areas(" AND srfsnei > 4"), "18905008 9-9 888");
    EXPECT_EQ(Text("SELECT CAST(ROUND(proaraf) AS INTEGER) || ' ' || (proraaf = proaraf) || ' ' || "
                   "(prorarf = proarrf AND prorarf > 0) FROM pro" +
                   element),
              "55681 1 1");
    // With the demo's group-element handling 1 the group element's area is shared among its live
    // sub-elements, which keep their own boxes' areas; the page element keeps its own.
    EXPECT_EQ(GroupShares(), "18901301 0.5; 18901301 1.0; 18901302 0.5; 18901302 1.0; 18901304 1.0");
    // The group element's area went to its sub-elements (the deleted one gets nothing); the page
    // element, numbered 5 before, gets the demo's page-element number from the placement order.
    EXPECT_EQ(GroupAreas(), "18901300 0; 18901301 7500; 18901302 5000; 18901303 0; 18901304 2500");
    EXPECT_EQ(Text("SELECT proapns FROM pro WHERE prokeyi = " + std::to_string(kMarketPage) +
                   " AND prokavkeyi = " + std::to_string(kVariant)),
              "99");
    // The placement order in reading order: the breakfast set takes the place of its first
    // sub-element, the coffee beans above it, and is first, its number written with a new
    // version; its sub-elements get 0, the croissants below the fruit stand moving no number on.
    // The fruit stand's number is unchanged, so its row is not written again. The crate, of no
    // place, loses its number.
    EXPECT_EQ(numbered, "18901000 2 1; 18901001 6 1; 18901300 0 1; 18901301 3 1; 18901302 4 1");
    EXPECT_EQ(Text(numbers), "18901000 2 1; 18901001 0 2; 18901300 1 2; 18901301 0 2; 18901302 0 2");
    EXPECT_EQ(Text("SELECT IFNULL(proapns, 0) || ' ' || provnrs FROM pro WHERE prokeyi = " + std::to_string(kPlums) +
                   " AND prokavkeyi = " + std::to_string(kVariant)),
              "0 2")
        << "an element of the document's file without a place loses its number";
}

// With the group-element handling 0 in the central configuration the breakfast set keeps its
// box's area as its own and shares nothing: each element has the whole share of its own box, the
// sub-elements only their own boxes' areas.
TEST_F(ComponentAreaJobHostTest, AGroupElementKeepsItsOwnAreaWhenTheHandlingSaysSo) {
    ASSERT_NO_FATAL_FAILURE(PrepareCopy());
    SetCentral("Zereder", "GroupElementHandling", "0");
    ASSERT_NO_FATAL_FAILURE(RunJob());
    EXPECT_EQ(GroupShares(), "18901300 1.0; 18901301 1.0; 18901302 1.0; 18901304 1.0");
    EXPECT_EQ(GroupAreas(), "18901300 5000; 18901301 5000; 18901302 2500; 18901303 0; 18901304 2500");
}

// With the handling 2 the group element keeps its box's area, and the market page, which is no
// group element, shares its box's area among the elements assigned to it that are live: the
// coffee beans and the croissants each get half of it beside their own boxes' areas, the deleted
// one nothing; the market page itself keeps none.
TEST_F(ComponentAreaJobHostTest, AnElementSharesItsAreaAmongItsAssignedElementsWithHandlingTwo) {
    ASSERT_NO_FATAL_FAILURE(PrepareCopy());
    SetCentral("Zereder", "GroupElementHandling", "2");
    for (const auto &[sub, position] : {std::pair{kCoffeeBeans, 1}, {kCroissants, 2}, {kDeletedMember, 3}})
        Sql("INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (" + std::to_string(kMarketPage) +
            ", " + std::to_string(sub) + ", " + std::to_string(kVariant) + ", " + std::to_string(position) + ")");
    ASSERT_NO_FATAL_FAILURE(RunJob());
    EXPECT_EQ(GroupShares(), "18901300 1.0; 18901301 0.5; 18901301 1.0; 18901302 0.5; 18901302 1.0");
    EXPECT_EQ(GroupAreas(), "18901300 5000; 18901301 6250; 18901302 3750; 18901303 0; 18901304 0");
}

} // namespace component_area_job_host_test
