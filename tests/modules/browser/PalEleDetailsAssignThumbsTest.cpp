// The element browser's assigned-thumbnails palette: which images an element lists and how they
// are marked, the button rules, the item height, and the palette made by the headless host over
// the demo database's assignments (only while it is shown, emptied after logout, dragged as one
// image key).
#include "modules/elementthumbs/PalEleDetailsAssignThumbs.h"

#include "base/core/stream/ZTBuffer.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxPalleteUtils.h"
#include "app/core/KeyMessage.h"
#include "modules/elementthumbs/AssignedThumbsCollect.h"
#include "modules/elementthumbs/AssignedThumbsSources.h"
#include "modules/elementthumbs/AssignedThumbsViews.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/PictErrors.h"
#include "plugin/PlugInViewResources.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pal_ele_details_assign_thumbs_test {

using P = PalEleDetailsAssignThumbs;

// Turns the key array into a vector, so one expectation compares order and content together and
// prints both sides when they differ.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// Answers CollectAssignedThumbs from memory and logs the calls in reads, in the order they arrive,
// so a test can check which reads took place as well as the lists that came out. Return codes are
// set apart from the data, so a read can hand over rows and still report a failure.
class FakeSource : public AssignedThumbsSource {
public:
    int32_t ReadAssignments(const proKeyObj &element, std::vector<AssignedThumbRow> &rows) override {
        reads.push_back("assignments " + std::to_string(element.prokeyi) + "/" + std::to_string(element.prokavkeyi));
        rows = assignments;
        return assignmentsRc;
    }
    int32_t ReadArticles(const proKeyObj &element, std::vector<artKeyObj> &out) override {
        reads.push_back("articles " + std::to_string(element.prokeyi));
        out.clear();
        for (const auto &[key, variant] : articles)
            out.emplace_back(key, variant);
        return 0;
    }
    // The images are looked up by article key alone; the variant shows up in the log but does not
    // choose the list. operator[] makes an empty entry for an article the case did not set, so
    // such an article has no tagged images.
    int32_t ReadTaggedImages(const artKeyObj &article, ZTKeyArr &images) override {
        reads.push_back("tags " + std::to_string(article.artkeyi) + "/" + std::to_string(article.artkavkeyi));
        images.FreeBlock();
        for (int32_t key : tagged[article.artkeyi])
            EXPECT_EQ(images.Add(key), 0);
        return tagRc;
    }

    std::vector<AssignedThumbRow> assignments;
    int32_t assignmentsRc = 0;
    std::vector<std::pair<int32_t, int32_t>> articles;
    std::map<int32_t, std::vector<int32_t>> tagged;
    int32_t tagRc = 0;
    std::vector<std::string> reads;
};

// Runs CollectAssignedThumbs over a fresh fake source per case and compares three ordered lists.
// The second number of an assignment row decides the mark: 1 goes to the element marks, 2 to the
// article marks, and the row with 4 appears in none of the lists.
TEST(AssignedThumbsCollectTest, ListsEachImageOnceInReadingOrderWithTheMarksOfWhereItComesFrom) {
    struct Case {
        const char *name;
        std::vector<AssignedThumbRow> assignments;
        int32_t assignmentsRc;
        std::vector<std::pair<int32_t, int32_t>> articles;
        std::map<int32_t, std::vector<int32_t>> tagged;
        int32_t tagRc;
        std::vector<int32_t> images, elementMarks, articleMarks;
    };
    // In the tagged case the assignment puts 10 first with an element mark. Article 500 then adds
    // 40 and meets 10 again, which earns 10 an article mark but no second place; article 501 meets
    // 40 again and adds 41. Images end as 10, 40, 41 and article marks as 40, 10, 41. In the last
    // case the tag read returns a code after filling in 40, and 40 is still listed.
    const Case cases[] = {
        {"nothing assigned, no articles", {}, 0, {}, {}, 0, {}, {}, {}},
        {"element and article rows in their order", {{30, 1}, {10, 2}, {20, 1}}, 0, {}, {}, 0,
         {30, 10, 20}, {30, 20}, {10}},
        {"one image on the element and an article: once, both marks", {{10, 1}, {10, 2}}, 0, {}, {}, 0,
         {10}, {10}, {10}},
        {"tagged images of each article after the assignments, each once", {{10, 1}}, 0,
         {{500, 7}, {501, 7}}, {{500, {40, 10}}, {501, {40, 41}}}, 0, {10, 40, 41}, {10}, {40, 10, 41}},
        {"other assignment kinds are not the palette's", {{10, 4}, {11, 1}}, 0, {}, {}, 0, {11}, {11}, {}},
        {"failed reads leave their images out and are no error", {}, 0x70001, {{500, 7}}, {{500, {40}}},
         0x70001, {40}, {}, {40}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSource source;
        source.assignments = c.assignments;
        source.assignmentsRc = c.assignmentsRc;
        source.articles = c.articles;
        source.tagged = c.tagged;
        source.tagRc = c.tagRc;
        AssignedThumbKeys keys;
        ASSERT_EQ(CollectAssignedThumbs(source, proKeyObj(2001, 100), keys), 0);
        EXPECT_EQ(Keys(keys.images), c.images);
        EXPECT_EQ(Keys(keys.elementMarks), c.elementMarks);
        EXPECT_EQ(Keys(keys.articleMarks), c.articleMarks);
    }

    // No element: nothing is read, and what the lists held is gone.
    FakeSource source;
    source.assignments = {{10, 1}};
    AssignedThumbKeys keys;
    ASSERT_EQ(CollectAssignedThumbs(source, proKeyObj(2001, 100), keys), 0);
    // Without articles there are no tag reads, so the log holds two entries. Assignments come
    // before articles, and the images are listed in that reading order.
    EXPECT_EQ(source.reads, (std::vector<std::string>{"assignments 2001/100", "articles 2001"}));
    source.reads.clear();
    ASSERT_EQ(CollectAssignedThumbs(source, proKeyObj(), keys), 0);
    EXPECT_TRUE(source.reads.empty());
    EXPECT_EQ(keys.images.GetCount(), 0);
    EXPECT_EQ(keys.elementMarks.GetCount(), 0);
}

TEST(AssignedThumbsButtonsTest, TheButtonsFollowTheSelectionTheDocumentAndTheFrame) {
    struct Case {
        const char *name;
        // Going by the cases, the four values are the key of a single selected image (0 when none
        // or two are selected), the number selected, whether a database document is in front, and
        // whether a graphic frame is there to take the image.
        AssignedThumbsState state;
        bool create, lightTable, place, preview;
    };
    // The light table needs at least one image, the preview exactly one. A component also needs
    // the database document, and placing needs the graphic frame on top of that, so the rows bring
    // the conditions in step by step.
    const Case cases[] = {
        {"nothing selected", {0, 0, true, true}, false, false, false, false},
        {"one image, no database document", {5, 1, false, true}, false, true, false, true},
        {"one image, database document, no frame", {5, 1, true, false}, true, true, false, true},
        {"one image into a graphic frame", {5, 1, true, true}, true, true, true, true},
        {"two selected: only the light table", {0, 2, true, true}, false, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AssignedThumbsButtons b = EvaluateAssignedThumbsButtons(c.state);
        EXPECT_EQ(b.createComponent, c.create);
        EXPECT_EQ(b.lightTable, c.lightTable);
        EXPECT_EQ(b.place, c.place);
        EXPECT_EQ(b.preview, c.preview);
    }
}

// The height is the thumbnail size plus lines times line height: 100 + 4 * 12 = 148. As an int16_t
// 65500 is -36, and -36 + 48 gives the same 12 as the unsigned wrap.
TEST(AssignedThumbsButtonsTest, TheItemHeightAddsTheInfoLinesAndWrapsAtSixteenBits) {
    EXPECT_EQ(AssignedThumbItemHeight(100, 4, 12), 148);
    EXPECT_EQ(AssignedThumbItemHeight(100, 0, 12), 100);
    // 65500 + 48 wraps to 12, as the 16-bit list keeps it.
    EXPECT_EQ(AssignedThumbItemHeight(static_cast<int16_t>(65500), 4, 12), 12);
}

// The demo's assets by name; a key without a row is deleted.
class NamedPict : public ZTPict2 {
public:
    NamedPict(int32_t key, std::u16string name) : m_key(key), m_name(std::move(name)) {}
    int32_t Hash() const override { return m_key; }
    bool IsEps() override { return false; }
    ZTWString &GetName(ZTWString &out) override { return out = ZTWString(m_name.c_str()); }

private:
    int32_t m_key;
    std::u16string m_name;
};

class NamedConnector : public ZTPictCon2 {
public:
    NamedConnector() : ZTPictCon2(nullptr) {}
    // image is set to null before the lookup, so a caller that gets ASSET_DELETED holds no stale
    // pointer. On success the picture comes from new and the connector keeps no pointer to it, so
    // it passes to the caller.
    int32_t OpenPicture(int32_t key, ZTPict2 *&image) override {
        image = nullptr;
        const auto found = names.find(key);
        if (found == names.end())
            return PictErr::ASSET_DELETED;
        image = new NamedPict(key, found->second);
        return 0;
    }
    std::map<int32_t, std::u16string> names{{14900812, u"Assigned image"}};
};

class SeeAllThumbs : public vesk::modPict::ImageThumbSource {
public:
    ZTPictCon2 *GetConnector() override { return &connector; }
    bool MaySeeAllImages() override { return true; }
    bool GetHiddenFlag(int32_t, int32_t &hidden) override {
        hidden = 0;
        return true;
    }
    int32_t GetInfoLines(ZTPict2 &, ZTWStrArr &lines) override {
        lines.SetSize(0);
        return 0;
    }
    NamedConnector connector;
};

// Read through the session data's moduleManager function, whose lambda captures nothing and so
// needs a variable at namespace scope. Null stands for a session without modules. The tests point
// it at a local manager and must set it back to null before that local goes out of scope.
IxModuleManager *g_thumbsModules = nullptr;

IxSessionData ThumbsSession() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_thumbsModules; };
    return data;
}

// The pictures user-interface module, recording what the light-table button hands it.
class LightTablePictures : public IxModule, public testsupport::LightTableRecorder {
public:
    LightTablePictures() : IxModule(1010) {}
};

// Logs in an editor and has the headless host build the palette over the demo database, with
// pictures served by SeeAllThumbs. The palette holds pointers to source and thumbs, so it is
// declared after both and destroyed before them.
class PalEleDetailsAssignThumbsTest : public demosession::DemoSession {
protected:
    static constexpr int32_t kElement = 14900601, kVariant = 14900001;

    void SetUp() override {
        DemoSession::SetUp();
        // A failed ASSERT leaves just the function it stands in, so the base's failure has to be
        // asked for here before the login is tried.
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ui.app.factory = &factory;
        ui.app.SetLoggedIn(1);
        source = std::make_unique<AssignedThumbsDbSource>(ui.app);
        palette = std::make_unique<P>(ui.app, source.get(), &thumbs);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        ASSERT_EQ(palette->AreControlsCreated(), 1);
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        ASSERT_NE(ui.host.Panel(P::kWindowId), nullptr) << ui.host.DumpPanels();
    }
    void TearDown() override {
        // The palette goes while the session is still open, because its source reads through the
        // session's database.
        palette.reset();
        DemoSession::TearDown();
    }
    std::vector<int32_t> Listed() {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < palette->GetModel().GetCount(); ++i)
            out.push_back(palette->GetModel().GetKeyAt(i));
        return out;
    }
    int32_t Enabled(int32_t id) {
        // -1 tells a missing control apart from a disabled one, which gives 0.
        IxControl *control = palette->GetControlManager().FindControl(id);
        return control ? control->IsEnabled() : -1;
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{AssignedThumbsViewResources()}};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ThumbsSession()};
    SeeAllThumbs thumbs;
    std::unique_ptr<AssignedThumbsDbSource> source;
    std::unique_ptr<P> palette;
};

TEST_F(PalEleDetailsAssignThumbsTest, TheShownPaletteListsTheElementsAssignedImagesUntilLogout) {
    // Hidden: the element is taken, nothing is read.
    ui.host.HidePanel(P::kWindowId);
    ASSERT_EQ(palette->IsShown(), 0);
    palette->SetElement(proKeyObj(kElement, kVariant));
    EXPECT_TRUE(Listed().empty());

    // Shown: its image (on the element and its article) once with both marks; the article's
    // image without a row is left out.
    ui.host.ShowPanel(P::kWindowId);
    ASSERT_EQ(palette->Reload(), 0);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{14900812}));
    EXPECT_EQ(palette->GetModel().GetBadgeOf(14900812), vesk::modPict::ImageBrowserImageListData::kMarkedBadge2);
    EXPECT_EQ(Enabled(view_pal_ele_details_assign_thumbs::kLightTable), 0) << "nothing selected";

    // One selected: the light table and the preview; no front document for the rest. The drag
    // carries its key.
    ZTKeyArr one;
    ASSERT_EQ(one.Add(14900812), 0);
    ASSERT_EQ(palette->GetModel().SelectImages(one), 0);
    palette->UpdateButtons();
    EXPECT_EQ(Enabled(view_pal_ele_details_assign_thumbs::kLightTable), 1);
    EXPECT_EQ(Enabled(view_pal_ele_details_assign_thumbs::kPreview), 1);
    EXPECT_EQ(Enabled(view_pal_ele_details_assign_thumbs::kImagebutton), 0);
    EXPECT_EQ(Enabled(view_pal_ele_details_assign_thumbs::kPlace), 0);
    ZTBuffer buffer;
    {
        IxStorageWriter writer(&buffer);
        ASSERT_EQ(palette->GetDragData(view_pal_ele_details_assign_thumbs::kPanel, writer), 1);
    }
    IxStorageReader reader(&buffer);
    KeyMessage dragged(P::kImagePayload);
    ASSERT_EQ(reader.Read(dragged), 0);
    EXPECT_EQ(dragged.m_key, 14900812);
    EXPECT_EQ(dragged.m_secondKey, 0);

    // The light table is handed the selection, replacing what it lists; without the pictures
    // user-interface module the button does nothing.
    palette->OnControlEvent(view_pal_ele_details_assign_thumbs::kLightTable, 0);
    IxModuleManager modules;
    LightTablePictures pictures;
    modules.Add(&pictures);
    g_thumbsModules = &modules;
    palette->OnControlEvent(view_pal_ele_details_assign_thumbs::kLightTable, 0);
    g_thumbsModules = nullptr;
    modules.Remove(&pictures);
    // One record proves both halves: the click before the module was registered left nothing, and
    // the second handed over key 14900812 with the flag 1.
    EXPECT_EQ(pictures.calls, (std::vector<std::pair<std::vector<int32_t>, int32_t>>{{{14900812}, 1}}));

    // An element without images empties the list; logged out, the next reload too.
    palette->SetElement(proKeyObj(2000, 100));
    // SetElement on a shown palette loads at once, so the list is checked without a Reload, unlike
    // at the hidden start of this test.
    EXPECT_TRUE(Listed().empty());
    palette->SetElement(proKeyObj(kElement, kVariant));
    ASSERT_EQ(Listed().size(), 1u);
    ui.app.SetLoggedIn(0);
    ASSERT_EQ(palette->Reload(), 0);
    EXPECT_TRUE(Listed().empty());
}

// The pictures module showing two information lines under a thumbnail.
class TwoLinePictures : public IxModule, public testsupport::PictModuleDouble {
public:
    TwoLinePictures() : IxModule(1009) {}
    int32_t GetImageDetailCount() const override { return 2; }
};

TEST_F(PalEleDetailsAssignThumbsTest, AThumbnailIsAsHighAsItsSizeAndThePictureModulesInfoLines) {
    const int32_t line = vesk::modPict::ImageBrowserImageListData::GetInfoLineHeight();
    palette->SetThumbnailSize(120);
    EXPECT_EQ(palette->GetModel().GetCellHeight(), 120) << "without the pictures module";
    IxModuleManager modules;
    TwoLinePictures pictures;
    modules.Add(&pictures);
    g_thumbsModules = &modules;
    // The cell height is worked out when the size is set, so the same size is set again once the
    // module can be reached. With a line height of 12 the cell would grow from 120 to 144, while
    // the width stays 120.
    palette->SetThumbnailSize(120);
    g_thumbsModules = nullptr;
    modules.Remove(&pictures);
    EXPECT_EQ(palette->GetModel().GetCellHeight(), 120 + 2 * line);
    EXPECT_EQ(palette->GetModel().GetCellWidth(), 120);
}

} // namespace pal_ele_details_assign_thumbs_test
