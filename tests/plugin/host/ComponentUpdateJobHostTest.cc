// The components of the autumn flyer kept in step by the document update of the automaton's jobs
// with the loaded plug-in: the pumpkin text is stored for the flyer with its layout but missing
// from the stored layout file, so the update's component step lays it out from its stored layout
// on its element's page; a saving job keeps it placed in the database and in the next version of
// the file, whose next update leaves it as it is.
#include "tests/plugin/host/AutomationHostFixture.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"

#include <functional>

namespace component_update_job_host_test {

using automationhost::AutomationHostFixture;

// The pumpkins of the flyer's first page: the element, its text (stored with a layout), its
// picture (stored without one).
constexpr int32_t kPumpkins = 21300010, kPumpkinText = 21300101, kPumpkinPicture = 21300102;
constexpr const char16_t *kPumpkinStory = u"Pumpkins from the field, fresh every morning.";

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
    void ExpectPumpkinTextOnTheCover(IDataBase *db) {
        const std::vector<PlacedItem> items = ItemsOf(db, kPumpkinText);
        ASSERT_EQ(items.size(), 1u) << Log();
        EXPECT_EQ(items[0].spread, 0u) << "the element's page is the cover";
        EXPECT_EQ(items[0].slug, (std::vector<int32_t>{kPumpkinText, kPumpkins, automationhost::kFlyerKav, 0, 1}));
        // The stored story ends in the frame's end of text.
        EXPECT_EQ(Utf8(items[0].story.substr(0, std::u16string(kPumpkinStory).size())), Utf8(kPumpkinStory));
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

// A saving job stores the flyer with the laid-out text, which stays placed in the database; the
// next job's open of the saved version finds it in the file and keeps the one page item.
TEST_F(ComponentUpdateJobHostTest, ASavedFlyerKeepsTheLaidOutComponentPlacedAndTheNextUpdateLeavesItAlone) {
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
}

} // namespace component_update_job_host_test
