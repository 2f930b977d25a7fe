// The components of the autumn flyer kept in step by the document update of the automaton's jobs
// with the loaded plug-in: the pumpkin text is stored for the flyer with its layout but missing
// from the stored layout file, so the update's component step lays it out from its stored layout
// on its element's page; a saving job keeps it placed in the database and in the next version of
// the file, whose next update leaves it as it is, and a new version in the database is laid out
// again in place of the old page item in one undo step, and once deleted it leaves the flyer.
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
    // The version of each component slug the component's items carry, with the item, in the
    // document's order.
    static std::vector<std::pair<UID, int32_t>> SlugVersions(IDataBase *db, int32_t component) {
        std::vector<std::pair<UID, int32_t>> out;
        std::function<void(UID)> walk = [&](UID uid) {
            InterfacePtr<IInMultyStorageItem> item(
                static_cast<IInMultyStorageItem *>(db->Instantiate(uid, IInMultyStorageItem::kDefaultIID)));
            InterfacePtr<IInMultyStorageData> data(item ? item->QueryStorageData() : nullptr);
            for (int32_t i = 0; data && i < data->GetCount(); ++i) {
                const ZTBuffer *buffer = data->GetAt(i);
                const uint8_t *bytes = buffer ? buffer->GetData() : nullptr;
                const auto read = [bytes](int32_t at, int32_t width) {
                    uint32_t value = 0;
                    for (int32_t k = 0; k < width; ++k)
                        value = (value << 8) | bytes[at + k];
                    return value;
                };
                if (bytes && buffer->GetSize() >= 24 && int32_t(read(0, 4)) == kComponentSlug &&
                    int32_t(read(4, 4)) == component)
                    out.emplace_back(uid, int32_t(int16_t(read(22, 2))));
            }
            for (UID child : hostsim::HostLayout::GetChildren(db, uid))
                walk(child);
        };
        for (UID spread : hostsim::HostLayout::GetSpreads(db))
            walk(spread);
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

} // namespace component_update_job_host_test
