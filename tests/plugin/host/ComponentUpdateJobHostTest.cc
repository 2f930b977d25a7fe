// The components of the autumn flyer kept in step by the document update of the automaton's jobs
// with the loaded plug-in: the pumpkin text is stored for the flyer with its layout but missing
// from the stored layout file, so the update's component step lays it out from its stored layout
// on its element's page, except in a missing-asset job, whose open does without the update; a
// saving job keeps it placed in the database and in the next version of
// the file, whose next update leaves it as it is, and a new version in the database is laid out
// again in place of the old page item in one undo step, and once deleted it leaves the flyer.
// A flyer file the test stores, as a layout artist left it, goes through one update: stacking
// repaired, a replaced layout, a duplicate and a deleted component, all undone in one step.
#include "tests/plugin/host/AutomationHostFixture.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

namespace component_update_job_host_test {

using automationhost::AutomationHostFixture;

// The pumpkins of the flyer's first page: the element, its text (stored with a layout), its
// picture (stored without one).
constexpr int32_t kPumpkins = 21300010, kPumpkinText = 21300101, kPumpkinPicture = 21300102;
constexpr const char16_t *kPumpkinStory = u"Pumpkins from the field, fresh every morning.";
// The storage type of the colour separation's record of a page item.
constexpr int32_t kColorSepSlug = 38;

// A component's page item as the host document holds it.
struct PlacedItem {
    size_t spread = 0;
    std::vector<int32_t> slug;
    std::u16string story;
};

class ComponentUpdateJobHostTest : public AutomationHostFixture {
protected:
    // Every item with the component's slug, with its spread's index and its story's text.
    static std::vector<PlacedItem> ItemsOf(IDataBase *db, int32_t component) {
        std::vector<PlacedItem> out;
        const std::vector<UID> spreads = hostsim::HostLayout::GetSpreads(db);
        for (size_t s = 0; s < spreads.size(); ++s) {
            std::function<void(UID)> walk = [&](UID uid) {
                for (const std::vector<int32_t> &slug : Records(db, uid, kComponentSlug))
                    if (!slug.empty() && slug[0] == component) {
                        const UID story = hostsim::HostText::StoryOfFrame(db, uid);
                        out.push_back({s, slug, story != kInvalidUID ? hostsim::HostText::GetText(db, story) : u""});
                    }
                for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                    walk(child);
            };
            walk(spreads[s]);
        }
        return out;
    }
    // The component's placement state and document, "" without its row.
    std::string Placement(int32_t component) {
        return Text("SELECT komplas || ',' || COALESCE(komdokkeyi, 0) FROM kom WHERE komkeyi = " +
                    std::to_string(component));
    }
    static std::string Utf8(const std::u16string &text) { return std::string(text.begin(), text.end()); }
    // The version of each component slug the component's items carry, with the item, in the
    // document's order.
    static std::vector<std::pair<UID, int32_t>> SlugVersions(IDataBase *db, int32_t component) {
        std::vector<std::pair<UID, int32_t>> out;
        plugintest::ForEachPageItem(db, [&](UID uid) {
            plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *bytes, int32_t size) {
                const auto read = [bytes](int32_t at, int32_t width) {
                    uint32_t value = 0;
                    for (int32_t k = 0; k < width; ++k)
                        value = (value << 8) | bytes[at + k];
                    return value;
                };
                if (size >= 24 && int32_t(read(0, 4)) == kComponentSlug && int32_t(read(4, 4)) == component)
                    out.emplace_back(uid, int32_t(int16_t(read(22, 2))));
                return true;
            });
        });
        return out;
    }
    void ExpectPumpkinTextOnTheCover(IDataBase *db) {
        const std::vector<PlacedItem> items = ItemsOf(db, kPumpkinText);
        ASSERT_EQ(items.size(), 1u) << Log();
        EXPECT_EQ(items[0].spread, 0u) << "the element's page is the cover";
        EXPECT_EQ(items[0].slug, (std::vector<int32_t>{kPumpkinText, kPumpkins, automationhost::kFlyerKav, 0, 1}));
        // The stored story ends in the frame's end of text.
        EXPECT_EQ(Utf8(items[0].story.substr(0, std::u16string(kPumpkinStory).size())), Utf8(kPumpkinStory));
    }

    // A slugged item of the flyer's first spread: the item, its slug's component, project variant
    // and version, and its story's text.
    struct Slugged {
        UID uid = kInvalidUID;
        int32_t component = 0, variant = 0, version = 0;
        std::string story;
    };
    // The slugged items of the first spread from the back to the front.
    static std::vector<Slugged> SluggedItems(IDataBase *db) {
        std::vector<Slugged> out;
        std::function<void(UID)> walk = [&](UID uid) {
            plugintest::ForEachItemRecord(db, uid, [&](const uint8_t *bytes, int32_t size) {
                const auto read = [bytes](int32_t at, int32_t width) {
                    uint32_t value = 0;
                    for (int32_t k = 0; k < width; ++k)
                        value = (value << 8) | bytes[at + k];
                    return value;
                };
                if (size >= 24 && int32_t(read(0, 4)) == kComponentSlug) {
                    const UID story = hostsim::HostText::StoryOfFrame(db, uid);
                    out.push_back({uid, int32_t(read(4, 4)), int32_t(read(12, 4)), int32_t(int16_t(read(22, 2))),
                                   story != kInvalidUID ? Utf8(hostsim::HostText::GetText(db, story)) : ""});
                }
                return true;
            });
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        walk(hostsim::HostLayout::GetSpreads(db).at(0));
        return out;
    }
    // The placement trace as the session's log holds it, from the given size on.
    std::string Trace(size_t from) const {
        std::ifstream in(Profile() + "/CS/ZI6.log", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return from < text.size() ? text.substr(from) : "";
    }
    // The stories of the first spread's text frames from the back to the front, slugged or not.
    static std::vector<std::string> FrameStories(IDataBase *db) {
        std::vector<std::string> out;
        std::vector<UID> seen;
        std::function<void(UID)> walk = [&](UID uid) {
            // A frame and the item inside it answer the same story.
            const UID story = hostsim::HostText::StoryOfFrame(db, uid);
            if (story != kInvalidUID && std::find(seen.begin(), seen.end(), story) == seen.end()) {
                seen.push_back(story);
                out.push_back(Utf8(hostsim::HostText::GetText(db, story)));
            }
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        walk(hostsim::HostLayout::GetSpreads(db).at(0));
        return out;
    }
    static std::vector<Slugged> ItemsOfComponent(const std::vector<Slugged> &items, int32_t component) {
        std::vector<Slugged> out;
        for (const Slugged &item : items)
            if (item.component == component)
                out.push_back(item);
        return out;
    }
    // The components among the given ones in the order their items stack, from the back.
    static std::vector<int32_t> Stacking(const std::vector<Slugged> &items, const std::vector<int32_t> &of) {
        std::vector<int32_t> out;
        for (const Slugged &item : items)
            if (std::find(of.begin(), of.end(), item.component) != of.end())
                out.push_back(item.component);
        return out;
    }
    // A new document of two spreads (two pages, then one) whose document record names the
    // autumn flyer in the given file, variant and file version.
    void NewFlyerDocument(IDataBase *&db, const char *name, int32_t file, int32_t variant, int16_t version) {
        db = host->NewDocument(name);
        ASSERT_NE(db, nullptr);
        ASSERT_NE(host->AddSpread(db, 2), kInvalidUID);
        ASSERT_NE(host->AddSpread(db, 1), kInvalidUID);
        plugintest::AddDocumentRecord(db, plugintest::Record(kDocumentSlug)
                                              .Int(1100)
                                              .Int(automationhost::kFlyerDva)
                                              .Int(file)
                                              .Int(variant)
                                              .Short(version));
    }
    // A text frame of 200 x 30 on the first page, `top` below the page's top and 36 from its
    // left, with the text and the slug of a component of the pumpkins.
    void SluggedFrame(IDataBase *db, double top, int32_t component, int32_t variant, int16_t type, int16_t version,
                      const std::u16string &text, UID *made = nullptr) {
        const std::vector<UID> pages = hostsim::HostLayout::GetPages(db, host->Spreads(db)[0]);
        const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, pages.at(0));
        const UID frame = host->TextFrame(
            db, host->LayerOf(db), PMRect(page.Left() + 36, page.Top() + top, page.Left() + 236, page.Top() + top + 30));
        ASSERT_NE(frame, kInvalidUID);
        if (made)
            *made = frame;
        ASSERT_TRUE(host->SetStoryText(db, host->StoryOf(db, frame), text));
        plugintest::AddRecord(db, frame,
                              plugintest::Record(kComponentSlug)
                                  .Int(component)
                                  .Int(kPumpkins)
                                  .Int(variant)
                                  .Int(0)
                                  .Short(type)
                                  .Short(version));
    }
    // A component of the pumpkins stored for the flyer as placed there, version 1, stacked at
    // `order` in the database, with the stored layout of the pumpkin text.
    void AddPlacedComponent(int32_t key, int type, int order, double top, int32_t variant = automationhost::kFlyerKav) {
        const std::string k = std::to_string(key), kav = std::to_string(variant);
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
            "komplas, komordi, kompoxi, kompoyi, komwidi, komheii) VALUES (" +
            k + ", " + kav + ", " + std::to_string(kPumpkins) + ", 1100, 'Pumpkin part " + k + "', 1, " +
            std::to_string(type) + ", " + (type == 1 ? "1" : "0") + ", 1, " + std::to_string(order) + ", " +
            std::to_string(36 << 16) + ", " + std::to_string(int32_t(top) << 16) + ", " + std::to_string(200 << 16) +
            ", " + std::to_string(30 << 16) + ")");
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) SELECT " + k + ", 2, " + kav +
            ", bloblob FROM blo WHERE bloobjkeyi = " + std::to_string(kPumpkinText) +
            " AND blotyps = 2 AND "
            "blokavkeyi = " +
            std::to_string(automationhost::kFlyerKav));
    }
};

// The open's update lays the stored pumpkin text out on the cover from its stored layout, with
// its component slug; the picture, stored without a layout, has nothing to lay out.
TEST_F(ComponentUpdateJobHostTest, TheUpdateLaysOutAComponentStoredForTheFlyerButMissingFromItsFile) {
    WriteProfile({{"Automat Settings", "JobDelay", "300"}});
    Queue({.key = 11451});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 40)) << Log();
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    ExpectPumpkinTextOnTheCover(flyer);
    EXPECT_TRUE(ItemsOf(flyer, kPumpkinPicture).empty());
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 60)) << Log();
    EXPECT_EQ(Placement(kPumpkinText), "1,1100");
}

// A missing-asset job (type 32) opens the flyer without the open's update: the stored pumpkin text
// stays off the cover while the job holds the document, and the job still completes.
TEST_F(ComponentUpdateJobHostTest, AMissingAssetJobOpensTheFlyerWithoutTheUpdate) {
    WriteProfile({{"Automat Settings", "JobType", "32"}, {"Automat Settings", "JobDelay", "300"}});
    AddJobSetting({.key = 11460, .name = "Flyer assets", .type = 32});
    Queue({.key = 11461, .type = 32, .setting = 11460});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 40)) << Log();
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(DocumentSlugs(flyer), (std::vector<std::vector<int32_t>>{{1100, 63, 610, 110, 1}}));
    EXPECT_TRUE(ItemsOf(flyer, kPumpkinText).empty()) << Log();
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 60)) << Log();
    EXPECT_EQ(Row(11461, "aqukeyi"), "");
    EXPECT_EQ(host->FrontDocument(), nullptr);
}

// A saving job stores the flyer with the laid-out text, which stays placed in the database; the
// next job's open of the saved version finds it in the file and keeps the one page item, and after
// the text got a new version the next open's update replaces that item; deleted, it goes.
TEST_F(ComponentUpdateJobHostTest, ASavedFlyerKeepsTheLaidOutComponentAndANewVersionReplacesItsItem) {
    AddJobSetting({.key = 11550, .name = "Save flyer", .type = 21});
    Queue({.key = 11551, .type = 21, .setting = 11550});
    // The automaton may store the file only for a variant with a type (see the save job's test).
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 110");
    WriteProfile({{"Automat Settings", "JobType", "21"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 200)) << Log();
    EXPECT_EQ(Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = 610"), "2") << Log();
    EXPECT_EQ(Placement(kPumpkinText), "1,1100");
    // The picture, which has no stored layout to lay out, is recorded as taken out.
    EXPECT_EQ(Placement(kPumpkinPicture), "2,0");
    host.reset();

    const size_t before = Log().size();
    WriteProfile({{"Automat Settings", "JobDelay", "300"}});
    Queue({.key = 11552});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 40, before)) << Log();
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(DocumentSlugs(flyer), (std::vector<std::vector<int32_t>>{{1100, 63, 610, 110, 2}}));
    ExpectPumpkinTextOnTheCover(flyer);
    const std::vector<std::pair<UID, int32_t>> kept = SlugVersions(flyer, kPumpkinText);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(std::to_string(kept[0].second),
              Text("SELECT komvnrs FROM kom WHERE komkeyi = " + std::to_string(kPumpkinText)));
    host.reset();

    // A new version of the text in the database: the next update replaces its page item by the
    // stored layout in one undo step, and the new item carries the new version; undo brings the
    // old item back.
    Sql("UPDATE kom SET komvnrs = komvnrs + 1 WHERE komkeyi = " + std::to_string(kPumpkinText));
    const size_t second = Log().size();
    WriteProfile({{"Automat Settings", "JobDelay", "300"}});
    Queue({.key = 11553});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 40, second)) << Log();
    flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    const std::vector<std::pair<UID, int32_t>> replaced = SlugVersions(flyer, kPumpkinText);
    ASSERT_EQ(replaced.size(), 1u) << Log();
    EXPECT_EQ(replaced[0].second, kept[0].second + 1);
    EXPECT_EQ(ItemsOf(flyer, kPumpkinText)[0].spread, 0u);
    ASSERT_TRUE(host->Undo(flyer));
    const std::vector<std::pair<UID, int32_t>> undone = SlugVersions(flyer, kPumpkinText);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(undone[0].second, kept[0].second);
    EXPECT_NE(undone[0].first, replaced[0].first) << "the old page item is back, the new one gone";
    host.reset();

    // The text deleted from the database: the next update takes its page item out of the flyer.
    Sql("DELETE FROM kom WHERE komkeyi = " + std::to_string(kPumpkinText));
    const size_t third = Log().size();
    WriteProfile({{"Automat Settings", "JobDelay", "300"}});
    Queue({.key = 11554});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 40, third)) << Log();
    flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    EXPECT_TRUE(ItemsOf(flyer, kPumpkinText).empty()) << Log();
}

// One update of a flyer file as a layout artist left it, with the placement trace on: of the
// pumpkins' parts A, B and C (ascending in the database) stacked A, C, B from the back, B is
// taken out and placed again behind C; the layout object whose stored layout was replaced since
// its placement shows the new layout in place of its old item, with the new version; a part
// placed twice, once with the slug of another project variant's file, is laid out once; the item of
// a component the database no longer holds goes; A and C keep their items; of a group of three
// members that all carry the slug of one part only the member met first keeps it, and the group
// stays whole. Host undo takes the whole update back.
TEST_F(ComponentUpdateJobHostTest, OneUpdateRestacksReplacesDeduplicatesAndRemovesAndUndoTakesItAllBack) {
    constexpr int32_t kA = 21300111, kB = 21300112, kC = 21300113, kArrangement = 21300114, kTwice = 21300115,
                      kGone = 21300116, kGrouped = 21300117;
    // The file's version the test stores, and the project variant of the second copy's slug.
    constexpr int16_t kFileVersion = 7;
    constexpr int32_t kOtherVariant = 111;
    const int32_t kav = automationhost::kFlyerKav;
    AddPlacedComponent(kA, 1, 11, 300);
    AddPlacedComponent(kB, 1, 12, 340);
    AddPlacedComponent(kC, 1, 13, 380);
    AddPlacedComponent(kArrangement, 2, 14, 420);
    AddPlacedComponent(kTwice, 1, 15, 460);
    AddPlacedComponent(kGrouped, 1, 16, 580);
    Sql("UPDATE dvf SET dvfvnrs = " + std::to_string(kFileVersion) + " WHERE dvfkeyi = 610");
    WriteProfile({{"Automat Settings", "JobDelay", "300"}, {"LogFile", "ComponentPlacement", "1"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    {
        IDataBase *db = nullptr;
        ASSERT_NO_FATAL_FAILURE(NewFlyerDocument(db, "Autumn flyer", 610, kav, kFileVersion));
        const std::u16string text = kPumpkinStory;
        for (const auto &[top, component, variant, type] :
             {std::tuple{300.0, kA, kav, 1}, {380.0, kC, kav, 1}, {340.0, kB, kav, 1}, {420.0, kArrangement, kav, 2},
              {460.0, kTwice, kOtherVariant, 1}, {500.0, kTwice, kav, 1}, {540.0, kGone, kav, 1}}) {
            SluggedFrame(db, top, component, variant, int16_t(type), 1, text);
            ASSERT_FALSE(HasFatalFailure());
        }
        UIDList group(db);
        for (const auto &[top, text] : {std::pair{580.0, u"Grouped part one."}, {620.0, u"Grouped part two."},
                                        {660.0, u"Grouped part three."}}) {
            UID member = kInvalidUID;
            SluggedFrame(db, top, kGrouped, kav, 1, 1, text, &member);
            ASSERT_FALSE(HasFatalFailure());
            group.Append(member);
        }
        ASSERT_NE(hostsim::HostLayout::Group(group), kInvalidUID);
        const std::string folder = Store() + "/doc/610";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(host->SaveACopy(db, folder + "/v" + std::to_string(kFileVersion)));
        host->CloseDocument(db);
    }
    // The layout object's next layout, taken over after its placement: the early-harvest text.
    Sql("UPDATE blo SET bloblob = (SELECT bloblob FROM blo WHERE bloobjkeyi = 19301001 AND blotyps = 2 AND "
        "blokavkeyi = 19100200) WHERE bloobjkeyi = " +
        std::to_string(kArrangement) + " AND blotyps = 2");
    Sql("UPDATE kom SET komvnrs = 2 WHERE komkeyi = " + std::to_string(kArrangement));

    const size_t from = Log().size(), traced = Trace(0).size();
    Queue({.key = 11561});
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 60, from)) << Log().substr(from);
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    const std::vector<Slugged> updated = SluggedItems(flyer);
    const std::string trace = Trace(traced);

    // B goes behind C, and the pumpkin text the file lacked behind A: the database's order.
    EXPECT_EQ(Stacking(updated, {kPumpkinText, kA, kB, kC, kArrangement, kTwice}),
              (std::vector<int32_t>{kPumpkinText, kA, kB, kC, kArrangement, kTwice}))
        << trace;
    EXPECT_NE(trace.find("Unplace for z-order correction: (komkeyi=" + std::to_string(kB) + ")"), std::string::npos)
        << trace;
    EXPECT_NE(trace.find("Putting component (" + std::to_string(kB) + ", 110) \"Pumpkin part " + std::to_string(kB) +
                         "\" behind component (" + std::to_string(kC) + ", 110)"),
              std::string::npos)
        << trace;
    const std::vector<Slugged> arrangement = ItemsOfComponent(updated, kArrangement);
    ASSERT_EQ(arrangement.size(), 1u) << trace;
    EXPECT_EQ(arrangement[0].version, 2);
    EXPECT_EQ(arrangement[0].story.rfind("Early harvest from the south slope.", 0), 0u) << arrangement[0].story;
    // The copy with the other project variant's slug is taken into the flyer's variant one version
    // back before the update, which then lays the part out once anew in place of both copies.
    const std::vector<Slugged> twice = ItemsOfComponent(updated, kTwice);
    ASSERT_EQ(twice.size(), 1u) << trace;
    EXPECT_EQ(twice[0].variant, kav);
    EXPECT_EQ(twice[0].version, 1);
    EXPECT_NE(trace.find("Unplace component for update: komkeyi=" + std::to_string(kTwice) + ", komkavkeyi=110"),
              std::string::npos)
        << trace;
    EXPECT_TRUE(ItemsOfComponent(updated, kGone).empty());
    const std::vector<Slugged> grouped = ItemsOfComponent(updated, kGrouped);
    ASSERT_EQ(grouped.size(), 1u) << trace;
    EXPECT_EQ(grouped[0].story.rfind("Grouped part one.", 0), 0u) << grouped[0].story;
    std::vector<std::string> members;
    for (const std::string &story : FrameStories(flyer))
        if (story.rfind("Grouped part ", 0) == 0)
            members.push_back(story.substr(0, story.find('.') + 1));
    EXPECT_EQ(members, (std::vector<std::string>{"Grouped part one.", "Grouped part two.", "Grouped part three."}));
    for (int32_t kept : {kB, kTwice, kArrangement})
        EXPECT_EQ(Placement(kept), "1,1100") << kept;

    // Undo: the file's items as they were, in their stacking; A and C were never touched.
    ASSERT_TRUE(host->Undo(flyer));
    const std::vector<Slugged> undone = SluggedItems(flyer);
    EXPECT_EQ(Stacking(undone, {kA, kB, kC}), (std::vector<int32_t>{kA, kC, kB}));
    for (int32_t untouched : {kA, kC}) {
        ASSERT_EQ(ItemsOfComponent(undone, untouched).size(), 1u) << untouched;
        EXPECT_EQ(ItemsOfComponent(undone, untouched)[0].uid, ItemsOfComponent(updated, untouched)[0].uid)
            << untouched;
    }
    ASSERT_EQ(ItemsOfComponent(undone, kB).size(), 1u);
    EXPECT_NE(ItemsOfComponent(undone, kB)[0].uid, ItemsOfComponent(updated, kB)[0].uid);
    const std::vector<Slugged> old = ItemsOfComponent(undone, kArrangement);
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old[0].version, 1);
    EXPECT_EQ(old[0].story.rfind(Utf8(kPumpkinStory), 0), 0u) << old[0].story;
    ASSERT_EQ(ItemsOfComponent(undone, kTwice).size(), 2u);
    for (const Slugged &copy : ItemsOfComponent(undone, kTwice))
        EXPECT_NE(copy.uid, twice[0].uid);
    EXPECT_EQ(ItemsOfComponent(undone, kGone).size(), 1u);
}

// A job whose settings name a group of component rules checks the flyer after its open's update:
// of a file the test stores, a frame that is no component, a part whose two frames have that frame
// between them, and parts stored 300 and 300.5 pt right of their element's grid rectangle; the
// pumpkins' picture and price, which nothing lays out, are not placed; the split part, whose frames
// the colour separation found in other colours, is a coloured local component, reported once. Each
// finding is logged with its object and text, the one exactly 300 pt outside passes, and the job
// ends with the check's code.
TEST_F(ComponentUpdateJobHostTest, AJobsComponentRulesFindUnplacedFarAndIntertwinedComponentsOfTheFlyer) {
    constexpr int32_t kEdge = 21300121, kFar = 21300122, kSplit = 21300123, kSetting = 11600;
    // A version of the flyer's file of this test's own on the shared file server.
    constexpr int16_t kFileVersion = 8;
    for (const auto &[key, order, top] : {std::tuple{kEdge, 21, 300.0}, {kFar, 22, 340.0}, {kSplit, 23, 380.0}})
        AddPlacedComponent(key, 1, order, top);
    // The element's grid rectangle: 100 x 100 pt at the page's origin; the parts 200 pt wide.
    Sql("UPDATE pro SET prorafkeyi = 1, prorfns = 1, propoxi = 0, propoyi = 0, prowidi = " + std::to_string(100 << 16) +
        ", proheii = " + std::to_string(100 << 16) + " WHERE prokeyi = " + std::to_string(kPumpkins));
    Sql("UPDATE kom SET kompoxi = " + std::to_string(400 << 16) + " WHERE komkeyi = " + std::to_string(kEdge));
    Sql("UPDATE kom SET kompoxi = " + std::to_string((400 << 16) + (1 << 15)) +
        " WHERE komkeyi = " + std::to_string(kFar));
    Sql("INSERT INTO crc (crckeyi, crcktykeyi, crcbezc) VALUES (11600001, 1, 'Component rules')");
    for (int32_t rule : {201, 202, 207, 212, 600}) {
        Sql("INSERT INTO crm (crmkeyi, crmbezc, crmflgi, crmmodc) VALUES (" + std::to_string(rule) + ", 'Rule " +
            std::to_string(rule) + "', 0, '')");
        Sql("INSERT INTO cmz (cmzcrckeyi, cmzcrmkeyi, cmznums) VALUES (11600001, " + std::to_string(rule) + ", " +
            std::to_string(rule - 200) + ")");
    }
    Sql("UPDATE dvf SET dvfvnrs = " + std::to_string(kFileVersion) + " WHERE dvfkeyi = 610");
    AddJobSetting({.key = kSetting, .name = "Checked open"});
    Sql("UPDATE jse SET jsechkc = 'Component rules' WHERE jsekeyi = " + std::to_string(kSetting));
    WriteProfile({{"Automat Settings", "JobDelay", "300"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    {
        IDataBase *db = nullptr;
        ASSERT_NO_FATAL_FAILURE(
            NewFlyerDocument(db, "Autumn flyer", automationhost::kFlyerDvf, automationhost::kFlyerKav, kFileVersion));
        // The frame drawn by hand lies between the split part's two frames in the stacking.
        for (const auto &[top, component] :
             {std::pair{300.0, kEdge}, {340.0, kFar}, {380.0, kSplit}, {420.0, 0}, {460.0, kSplit}}) {
            if (component != 0) {
                UID frame = kInvalidUID;
                SluggedFrame(db, top, component, automationhost::kFlyerKav, 1, 1, kPumpkinStory, &frame);
                ASSERT_FALSE(HasFatalFailure());
                // The colour separation's record: the split part in other colours (2), the far
                // part black only (1).
                if (component != kEdge)
                    plugintest::AddRecord(db, frame,
                                          plugintest::Record(kColorSepSlug)
                                              .Int(component == kSplit ? 2 : 1)
                                              .Int(component == kSplit ? 2 : 1));
                continue;
            }
            const std::vector<UID> pages = hostsim::HostLayout::GetPages(db, host->Spreads(db)[0]);
            const PMRect page = hostsim::HostLayout::GetPasteboardBounds(db, pages.at(0));
            const UID plain = host->TextFrame(db, host->LayerOf(db),
                                              PMRect(page.Left() + 36, page.Top() + top, page.Left() + 236,
                                                     page.Top() + top + 30));
            ASSERT_NE(plain, kInvalidUID);
            ASSERT_TRUE(host->SetStoryText(db, host->StoryOf(db, plain), u"Drawn by hand."));
        }
        const std::string folder = Store() + "/doc/610";
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(host->SaveACopy(db, folder + "/v" + std::to_string(kFileVersion)));
        host->CloseDocument(db);
    }
    const size_t from = Log().size();
    Queue({.key = 11601, .setting = kSetting});
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 60, from)) << Log().substr(from);
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 60, from)) << Log().substr(from);
    const std::string log = Log().substr(from);
    const std::string part = " (Element 'Pumpkins' ), ";
    for (const std::string &finding : std::vector<std::string>{"-, The object is not a component",
          "Pumpkins, The component (Pumpkin picture)has not been placed (in position) yet.",
          "Pumpkins, The component (Pumpkin price)has not been placed (in position) yet.",
          "Pumpkin part " + std::to_string(kFar) + part +
              "The component lies more than 300.000000 pts outside of the grid rectangle.",
          "Pumpkin part " + std::to_string(kSplit) + part +
              "The boxes of the component are intertwined with other boxes, inconsistent z-order.",
          "Pumpkin part " + std::to_string(kSplit) + part + "The local component is colored."})
        EXPECT_NE(log.find(finding), std::string::npos) << finding << "\n" << log;
    const std::string colored = part + "The local component is colored.";
    EXPECT_EQ(log.find(colored), log.rfind(colored)) << "the split part once, the far part not: " << log;
    EXPECT_EQ(log.find("Pumpkin part " + std::to_string(kEdge) + part), std::string::npos) << log;
    EXPECT_EQ(log.find("Pumpkin text)has not been placed"), std::string::npos) << log;
    EXPECT_EQ(Row(11601, "aquerrc"), "Document check failed.") << log;
}

// The automaton's raw proof of the flyer, with the plug-in loaded, has the server lay out the
// document's page layout after the save and before the proof is made: for the flyer's document
// and project variant, all element layouts forced, in the variant only, missing components added,
// and as the user of the automaton's session.
TEST_F(ComponentUpdateJobHostTest, ARawProofHasTheServerApplyTheFlyersPageLayoutAsTheSessionsUser) {
    constexpr int32_t kTemplate = 20, kTemplateVersion = 3;
    WriteProfile({{"Automat Settings", "JobType", "8"}});
    Sql("UPDATE dva SET dvavgbkeyi = " + std::to_string(kTemplate) + " WHERE dvakeyi = " +
        std::to_string(automationhost::kFlyerDva));
    // A document of a template loads the template's stored layout.
    Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(kTemplate) +
        ", 0, 0, X'00')");
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    {
        IDataBase *db = host->NewDocument("Flyer");
        ASSERT_NE(db, nullptr);
        const std::string folder = Store() + "/templ/" + std::to_string(kTemplate);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(host->SaveACopy(db, folder + "/v" + std::to_string(kTemplateVersion)));
        host->CloseDocument(db);
    }
    Control("soap clear");
    Queue({.key = 11571, .type = 8, .dva = 11, .kav = automationhost::kFlyerKav, .pav = 1, .tries = 3});
    Sql("UPDATE aqu SET aqulf4i = 8, aqutf1c = 'RPPLAIN' WHERE aqukeyi = 11571");
    const size_t from = Log().size();
    ASSERT_TRUE(IdleUntilLogged(" The jobs are done\r\n", 200, from)) << Log().substr(from);
    const std::string calls = Control("soap calls");
    const std::string expected = "EleLayoutService.applyPageLayout(attachmentId=8650158750002030483895161215936,"
                                 "documentKey=1100,variantKey=110,forceApplyElementLayout=true,username=AUTOMAT,"
                                 "applyGlobal=false,addMissingComponents=true)";
    const size_t call = calls.find(expected);
    ASSERT_NE(call, std::string::npos) << calls;
    EXPECT_EQ(calls.find("applyPageLayout", call + expected.size()), std::string::npos) << "one call: " << calls;
    // The document's changes go with it, as the layout service reads them.
    EXPECT_EQ(calls.compare(call + expected.size(), 12, "[attachment "), 0) << calls;
    const std::string log = Log().substr(from);
    EXPECT_NE(log.find("WP1-4Autumn base_NM.pdf\r\n"), std::string::npos) << log;
}
// With automatic placement configured, the open's update places the components of the flyer's
// elements that no variant file holds yet: a free text of the pumpkins goes onto the cover, a
// component not for print and an automatic one stay out.
TEST_F(ComponentUpdateJobHostTest, WithAutomaticPlacementTheUpdatePlacesTheElementsFreePrintComponents) {
    constexpr int32_t kFree = 21300132, kWeb = 21300133, kAutomatic = 21300134;
    for (int32_t key : {kFree, kWeb, kAutomatic})
        AddPlacedComponent(key, 1, key - 21300100, 600);
    Sql("UPDATE kom SET komplas = 0, komdokkeyi = 0 WHERE komkeyi >= 21300132 AND komkeyi <= 21300134");
    Sql("UPDATE kom SET kompfls = 1 WHERE komkeyi = " + std::to_string(kWeb));
    Sql("UPDATE kom SET komspes = 4 WHERE komkeyi = " + std::to_string(kAutomatic));
    SetCentral("Placement", "Auto", "1");
    WriteProfile({{"Automat Settings", "JobDelay", "300"}});
    Queue({.key = 11581});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 40)) << Log();
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    const std::vector<PlacedItem> free = ItemsOf(flyer, kFree);
    ASSERT_EQ(free.size(), 1u) << Log();
    EXPECT_EQ(free[0].spread, 0u);
    for (int32_t out : {kWeb, kAutomatic})
        EXPECT_TRUE(ItemsOf(flyer, out).empty()) << out;
    ExpectPumpkinTextOnTheCover(flyer);
}

// The automatic placement reads the stored layouts of all the components it places at once: each
// free component is laid out from its own, and one stored without a layout in the flyer's variant
// (only with one in another) is placed with none, beside the others.
TEST_F(ComponentUpdateJobHostTest, TheAutomaticPlacementLaysEachComponentOutFromItsOwnStoredLayout) {
    constexpr int32_t kFirst = 21300135, kSecond = 21300136, kBare = 21300137;
    for (int32_t key : {kFirst, kSecond, kBare})
        AddPlacedComponent(key, 1, key - 21300100, 600);
    Sql("UPDATE kom SET komplas = 0, komdokkeyi = 0 WHERE komkeyi >= 21300135 AND komkeyi <= 21300137");
    Sql("UPDATE blo SET blokavkeyi = 0 WHERE blotyps = 2 AND bloobjkeyi = " + std::to_string(kBare));
    SetCentral("Placement", "Auto", "1");
    WriteProfile({{"Automat Settings", "JobDelay", "300"}});
    Queue({.key = 11582});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 40)) << Log();
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    for (int32_t key : {kFirst, kSecond}) {
        const std::vector<PlacedItem> items = ItemsOf(flyer, key);
        ASSERT_EQ(items.size(), 1u) << key << Log();
        EXPECT_EQ(items[0].spread, 0u);
        EXPECT_EQ(Utf8(items[0].story.substr(0, std::u16string(kPumpkinStory).size())), Utf8(kPumpkinStory)) << key;
    }
    EXPECT_TRUE(ItemsOf(flyer, kBare).empty()) << "no layout of its own to lay out";
    ExpectPumpkinTextOnTheCover(flyer);
}

// With automatic placement, a saving job stores the free component the update placed with its
// thumbnail as the page shows it, beside its row and its layout, as it does for the pumpkin text
// the update laid out.
TEST_F(ComponentUpdateJobHostTest, ASavingJobStoresTheThumbnailsOfTheComponentsTheAutomaticPlacementMade) {
    constexpr int32_t kFree = 21300132;
    AddPlacedComponent(kFree, 1, 32, 600);
    Sql("UPDATE kom SET komplas = 0, komdokkeyi = 0 WHERE komkeyi = " + std::to_string(kFree));
    const auto thumbnail = [&](int32_t component) {
        return Text("SELECT COUNT(*) FROM thn WHERE thnobjkeyi = " + std::to_string(component) +
                    " AND thntyps = 5 AND thnkavkeyi = " + std::to_string(automationhost::kFlyerKav) +
                    " AND length(thnthnb) > 0");
    };
    ASSERT_EQ(thumbnail(kFree), "0");
    SetCentral("Placement", "Auto", "1");
    AddJobSetting({.key = 11560, .name = "Save flyer", .type = 21});
    Queue({.key = 11561, .type = 21, .setting = 11560});
    Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 110");
    WriteProfile({{"Automat Settings", "JobType", "21"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged("----- 1 jobs executed\r\n", 200)) << Log();
    EXPECT_EQ(Text("SELECT dvfvnrs FROM dvf WHERE dvfkeyi = 610"), "2") << Log();
    EXPECT_EQ(Placement(kFree), "1,1100");
    EXPECT_EQ(Placement(kPumpkinText), "1,1100");
    EXPECT_EQ(thumbnail(kFree), "1") << "the placed component's thumbnail";
    EXPECT_EQ(thumbnail(kPumpkinText), "1") << "the laid-out text's thumbnail";
}

// The flyer's file copied into a second project variant and opened there: the update's component
// step takes every local component's slug into that variant one version back, so the component
// update lays them out anew from the database at their version; the global component keeps its
// slug and its item. The variant's document row has the document's template, as every variant's
// has, so a component the database stores as placed in another document is taken out.
TEST_F(ComponentUpdateJobHostTest, TheFileOpenedAsTheSecondVariantTakesItsLocalSlugsIntoThatVariantOneVersionBack) {
    constexpr int32_t kNorth = 111, kNorthFile = 611, kFirst = 21300141, kSecond = 21300142, kGlobal = 21300143,
                      kElsewhere = 21300144;
    const int32_t kav = automationhost::kFlyerKav;
    Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (111, 11, 0, 110, "
        "'Autumn north')");
    Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokinfc, dokvgbkeyi, "
        "dokdvakeyi) SELECT 1100, 111, 11, 'Autumn cover', 1, 4, 1, 'Autumn pages', dokvgbkeyi, 63 FROM dok WHERE "
        "dokkeyi = 1100 AND dokkavkeyi = 110");
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (611, 63, 111, NULL, '', "
        "1)");
    // The pumpkins are an element of the second variant too.
    Sql("CREATE TEMP TABLE north AS SELECT * FROM pro WHERE prokeyi = " + std::to_string(kPumpkins) +
        " AND prokavkeyi = 110; UPDATE north SET prokavkeyi = 111; INSERT INTO pro SELECT * FROM north");
    for (int32_t key : {kFirst, kSecond}) {
        AddPlacedComponent(key, 1, key - 21300100, 300 + (key - kFirst) * 40.0);
        AddPlacedComponent(key, 1, key - 21300100, 300 + (key - kFirst) * 40.0, kNorth);
    }
    AddPlacedComponent(kGlobal, 1, 43, 380, 0);
    // Placed, as the database says, in the spring flyer's cover.
    AddPlacedComponent(kElsewhere, 1, 44, 420, kNorth);
    Sql("UPDATE kom SET komdokkeyi = 1000 WHERE komkeyi = " + std::to_string(kElsewhere));
    WriteProfile({{"Automat Settings", "JobDelay", "300"}, {"LogFile", "ComponentPlacement", "1"}});
    Load();
    ASSERT_TRUE(IdleUntilLogged(" No suitable job is read", 20)) << Log();
    {
        IDataBase *db = nullptr;
        ASSERT_NO_FATAL_FAILURE(NewFlyerDocument(db, "Autumn flyer north", kNorthFile, kNorth, 1));
        // As copied from the base variant's file: the local slugs still name the base variant.
        for (const auto &[top, component, variant] :
             {std::tuple{300.0, kFirst, kav}, {340.0, kSecond, kav}, {380.0, kGlobal, 0}, {420.0, kElsewhere, kNorth}}) {
            SluggedFrame(db, top, component, variant, 1, 1, kPumpkinStory);
            ASSERT_FALSE(HasFatalFailure());
        }
        const std::string folder = Store() + "/doc/" + std::to_string(kNorthFile);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(host->SaveACopy(db, folder + "/v1"));
        host->CloseDocument(db);
    }
    // The page placeholders of the open are evaluated by the server, which must know the copy's
    // second variant.
    struct PlaceholdersOfTheCopy {
        ~PlaceholdersOfTheCopy() { Control("soap placeholders-database="); }
    } const placeholdersOfTheCopy;
    ASSERT_EQ(Control("soap placeholders-database=" + m_database), "ok\n");
    const size_t from = Log().size(), traced = Trace(0).size();
    Queue({.key = 11591, .kav = kNorth});
    ASSERT_TRUE(IdleUntilLogged(" Update document\r\n", 60, from)) << Log().substr(from);
    IDataBase *flyer = host->FrontDocument();
    ASSERT_NE(flyer, nullptr);
    const std::vector<Slugged> updated = SluggedItems(flyer);
    const std::string trace = Trace(traced);
    for (const auto &[component, variant, relaid] :
         {std::tuple{kFirst, kNorth, true}, {kSecond, kNorth, true}, {kGlobal, 0, false}}) {
        const std::vector<Slugged> items = ItemsOfComponent(updated, component);
        ASSERT_EQ(items.size(), 1u) << component << Log().substr(from);
        EXPECT_EQ(items[0].variant, variant) << component;
        EXPECT_EQ(items[0].version, 1) << component;
        EXPECT_EQ(items[0].story.rfind(Utf8(kPumpkinStory), 0), 0u) << items[0].story;
        EXPECT_EQ(trace.find("Unplace component for update: komkeyi=" + std::to_string(component) + ", komkavkeyi=" +
                             std::to_string(variant)) != std::string::npos,
                  relaid)
            << component << "\n"
            << trace;
    }
    EXPECT_TRUE(ItemsOfComponent(updated, kElsewhere).empty()) << Log().substr(from);
}

} // namespace component_update_job_host_test
