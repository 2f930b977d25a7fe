// The image browser's search over stand-in pictures modules: which searches run with which
// criteria, how their keys combine for the three modes, the light table's limit, and what is
// stored before the search.
#include "app/core/AppTxtHand.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "managers/impl/AssetSearchCriterium.h"
#include "managers/impl/MetadataSearchCriterium.h"
#include "modules/pictures/PictErrors.h"
#include "modules/picturesui/browser/ImageSearch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <set>
#include <string>
#include <vector>

namespace image_search_test {

using namespace vesk::modPict;
using testsupport::Narrow;

// Keeps the order of the keys, which the tests compare as well as their values.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// Stops at the first key that cannot be added and returns that code, which the fake then passes on
// as the answer of its search.
int32_t Fill(ZTKeyArr &out, const std::vector<int32_t> &keys) {
    for (int32_t key : keys)
        if (const int32_t rc = out.Add(key))
            return rc;
    return 0;
}

// Answers from its public fields and notes what the search asked for. Only clearing, preparing and
// the asset search go into calls; the metadata search leaves its trace in metadataCriteria alone.
// The lists grow over several searches, so a test that reuses the object has to clear those it
// compares.
class FakePorts : public ImageSearchPorts {
public:
    ZTUnknown *GetFactory() override { return nullptr; }
    bool MaySeeAllImages() override { return maySeeAll; }
    int32_t GetUserFieldType(int32_t, int32_t) override { return 1; }
    void AlertNoCriteria() override { ++alerts; }
    void PrepareConnector(int32_t field, int32_t direction) override {
        calls.push_back("prepare");
        sortField = field;
        sortDirection = direction;
    }
    void SetSearchIgnoreCase(int32_t flag) override { ignoreCase = flag; }
    // Each criterion is flattened to "field operator value flag", so a whole query compares as a
    // list of strings. The cast is unchecked and relies on the array holding nothing but asset
    // criteria.
    int32_t SearchAssets(const ZTObjArr &criteria, ZTKeyArr &keys) override {
        calls.push_back("assets");
        ++assetSearches;
        for (int32_t i = 0; i < criteria.GetCount(); ++i) {
            const auto *c = static_cast<const AssetSearchCriterium *>(criteria.GetAt(i));
            assetCriteria.push_back(std::to_string(c->GetSearchFieldId()) + " " + std::to_string(c->GetOperator()) +
                                    " " + Narrow(c->GetValue()) + " " + std::to_string(c->GetFlag()));
        }
        // A scripted failure returns before any key is added, but after the call and its criteria
        // were noted, so tests can still see that the search was reached.
        if (assetAnswer)
            return assetAnswer;
        return Fill(keys, assetKeys);
    }
    int32_t SearchMetadata(const ZTObjArr &criteria, ZTKeyArr &keys) override {
        for (int32_t i = 0; i < criteria.GetCount(); ++i) {
            const auto *c = static_cast<const MetadataSearchCriterium *>(criteria.GetAt(i));
            metadataCriteria.push_back(Narrow(c->GetTagName()) + " " + std::to_string(c->GetOperator()) + " " +
                                       Narrow(c->GetValue()));
        }
        return Fill(keys, metadataKeys);
    }
    int32_t GetListedKeys(ZTKeyArr &keys) override { return Fill(keys, listedKeys); }
    void ClearSelection() override { calls.push_back("clear"); }
    int32_t GetMaxLightTableEntries() override { return maxEntries; }
    // The return value says whether the row could be read, the flag whether the image is hidden.
    // The two are set independently, so the caller has to look at the return value first.
    bool GetHiddenFlag(int32_t key, int32_t &flag) override {
        flag = hidden.count(key) ? 1 : 0;
        return unreadable.count(key) == 0;
    }
    bool UpdateAssetDataAfterSearch() override { return updateAfterSearch; }
    int32_t RefreshAssetData(const ZTKeyArr &keys) override {
        refreshed = Keys(keys);
        return 0;
    }
    void ReportError(int32_t code) override { errors.push_back(code); }

    bool maySeeAll = true;
    int32_t alerts = 0;
    // The -1 values mean "never set"; the metadata-only search relies on this to show that the
    // case flag is left untouched.
    int32_t sortField = -1, sortDirection = -1, ignoreCase = -1;
    int32_t assetSearches = 0;
    int32_t assetAnswer = 0;
    std::vector<std::string> assetCriteria, metadataCriteria;
    std::vector<int32_t> assetKeys, metadataKeys, listedKeys, refreshed, errors;
    // High enough that the limit plays no part unless a test lowers it.
    int32_t maxEntries = 1000;
    bool updateAfterSearch = false;
    std::set<int32_t> hidden, unreadable;
    std::vector<std::string> calls;
};

// Gives each test its own ini file in a temporary folder, an empty history and fresh ports, so
// stored rows and counts never carry over from one test to the next.
class ImageSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        // The handler is global and points into this fixture, which is why TearDown has to reset
        // it before the member goes away.
        ZTSetApplicationTextHandler(&texts);
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/VeskCS.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
    }
    void TearDown() override { ZTSetApplicationTextHandler(nullptr); }
    // Reads the file from disk each time, so it sees only what has really been written out and not
    // what the settings hold in memory.
    std::string Contents() const {
        std::ifstream in(folder.Path() + "/VeskCS.ini");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Sets rowCount to the number of texts and resets each row before parsing. Rows beyond that
    // number keep their old content, and anything a test adds to a row by hand must be added after
    // this call.
    void Rows(const std::vector<const char *> &texts, ImageCriteria &criteria) {
        criteria.rowCount = static_cast<int32_t>(texts.size());
        for (size_t n = 0; n < texts.size(); ++n) {
            criteria.rows[n].Reset();
            ImageSearchRow::Parse(ZTString(texts[n]), criteria.rows[n]);
        }
    }

    AppTxtHand texts;
    testsupport::TempFolder folder{"vesk-image-search"};
    std::unique_ptr<ConfigW> ini;
    // Built on *ini and declared after it, so it is destroyed first.
    std::unique_ptr<UiIniConfig> settings;
    QueryHistory history;
    FakePorts ports;
};

TEST_F(ImageSearchTest, WithoutUsableRowsOnlyTheAlertComesUp) {
    ImageCriteria criteria;
    for (int32_t count : {0, 2}) {
        Rows({"1;10;0;0;1;0;0;0;", "3;12;0;0;1;0;0;0;"}, criteria);
        // Overrides the count Rows has just set: 0 means no rows at all, 2 means two rows whose
        // text is empty. Each pass raises one alert, hence the 2 below.
        criteria.rowCount = count;
        ImageSearchResult result;
        ASSERT_EQ(SearchImages(kSearchFind, criteria, 4, 1, *settings, history, ports, result), 0);
        EXPECT_FALSE(result.ran);
    }
    EXPECT_EQ(ports.alerts, 2);
    EXPECT_EQ(history.GetCount(), 0);
    EXPECT_EQ(ports.assetSearches, 0);
    EXPECT_EQ(Contents().find("SearchCriteria"), std::string::npos) << Contents();

    // The edition without criteria searches nothing and stores nothing, without the alert.
    ImageCriteria dunka;
    dunka.dunkaEdition = true;
    dunka.ResetRows();
    for (int32_t mode : {kSearchFind, kSearchAdditional, kSearchInResults}) {
        ImageSearchResult result;
        ASSERT_EQ(SearchImages(mode, dunka, 0, 0, *settings, history, ports, result), 0);
        // Unlike the alert case, the search counts as run with no keys. Together with replace this
        // empties the lists for two modes, while the additional search adds nothing.
        EXPECT_TRUE(result.ran);
        EXPECT_EQ(result.keys.GetCount(), 0);
        EXPECT_EQ(result.replace, mode != kSearchAdditional);
    }
    // Still the two alerts from the first loop.
    EXPECT_EQ(ports.alerts, 2);
    EXPECT_EQ(history.GetCount(), 0);
    EXPECT_EQ(Contents().find("SearchCriteria"), std::string::npos) << Contents();
}

TEST_F(ImageSearchTest, RowsBecomeCriteriaAndTheModesCombineTheKeys) {
    ImageCriteria criteria;
    // The three criteria expected below stand in the order of these rows. The second row carries a
    // 1 as its eighth number, yet 151 is asked with value 0, because maySeeAll is off. Only the
    // first row has 0 in fifth place, and the case flag is expected to be 0.
    Rows({"1;10;0;0;0;0;0;0;it's 100% kettle", "22;0;1;4;1;0;0;1;", "14;1;1;4;1;2;0;9;"}, criteria);
    ports.assetKeys = {7, 3, 9, 5};
    ports.maySeeAll = false;
    ImageSearchResult result;
    ASSERT_EQ(SearchImages(kSearchFind, criteria, 4, 1, *settings, history, ports, result), 0);
    EXPECT_TRUE(result.ran);
    EXPECT_TRUE(result.replace);
    // The keys are unsorted on purpose: the order in which the asset search found them must
    // survive.
    EXPECT_EQ(Keys(result.keys), (std::vector<int32_t>{7, 3, 9, 5}));
    // The text goes as it was typed; without the right only visible images are asked for.
    EXPECT_EQ(ports.assetCriteria, (std::vector<std::string>{"130 10 it's 100% kettle 0", "151 0 0 1", "163 16 9 1"}));
    EXPECT_EQ(ports.ignoreCase, 0);
    EXPECT_EQ(ports.sortField, 4);
    EXPECT_EQ(ports.sortDirection, 1);
    // One search makes one history entry, however many rows it has; the ini file counts the rows,
    // here 3.
    EXPECT_EQ(history.GetCount(), 1);
    EXPECT_NE(Contents().find("SearchCriteria0=1;10;0;0;0;0;0;0;it's 100% kettle"), std::string::npos) << Contents();
    EXPECT_NE(Contents().find("SearchCriteriaNumber=3"), std::string::npos) << Contents();

    // The assets are what the asset search would deliver if it ran; assetSearchRuns says whether
    // it may run at all.
    struct Case {
        const char *what;
        int32_t mode;
        std::vector<const char *> rows;
        std::vector<int32_t> assets, metadata, listed;
        bool assetSearchRuns;
        std::vector<int32_t> result;
    };
    // The order follows the asset search when two sets are combined: found 9, 2, 5, 1 with 1, 5, 9
    // listed gives 9, 5, 1, and assets 5, 6, 7 with metadata 7, 5 give 5, 7. Metadata rows are
    // searched first, and if they find nothing the asset search is skipped, since the result can
    // only be empty.
    const std::vector<Case> cases = {
        {"additional", kSearchAdditional, {"1;10;0;0;1;0;0;0;k"}, {4, 2}, {}, {}, true, {4, 2}},
        {"in results keeps the found order",
         kSearchInResults,
         {"1;10;0;0;1;0;0;0;k"},
         {9, 2, 5, 1},
         {},
         {1, 5, 9},
         true,
         {9, 5, 1}},
        {"in results of an empty list", kSearchInResults, {"1;10;0;0;1;0;0;0;k"}, {9, 2}, {}, {}, true, {}},
        {"metadata alone", kSearchFind, {"30;10;0;6;1;4;0;0;Ann"}, {1}, {8, 6}, {}, false, {8, 6}},
        {"metadata that finds nothing",
         kSearchFind,
         {"30;10;0;6;1;4;0;0;Ann", "1;10;0;0;1;0;0;0;k"},
         {1, 2},
         {},
         {},
         false,
         {}},
        {"metadata narrows the assets",
         kSearchFind,
         {"1;10;0;0;1;0;0;0;k", "30;0;0;6;1;4;0;0;Ann"},
         {5, 6, 7},
         {7, 5},
         {},
         true,
         {5, 7}},
    };
    for (const Case &c : cases) {
        // New ports for each case, so that the number of asset searches starts at 0 and no
        // criteria are left from the case before.
        FakePorts fresh;
        fresh.assetKeys = c.assets;
        fresh.metadataKeys = c.metadata;
        fresh.listedKeys = c.listed;
        Rows(c.rows, criteria);
        ImageSearchResult found;
        ASSERT_EQ(SearchImages(c.mode, criteria, 0, 0, *settings, history, fresh, found), 0) << c.what;
        // For the additional mode the result holds just the new keys; replace = false tells the
        // caller to keep what is already listed.
        EXPECT_EQ(found.replace, c.mode != kSearchAdditional) << c.what;
        EXPECT_EQ(fresh.assetSearches, c.assetSearchRuns ? 1 : 0) << c.what;
        EXPECT_EQ(Keys(found.keys), c.result) << c.what;
    }
    // The metadata row's tag is the chosen item cut before " (", with the metadata operator.
    FakePorts meta;
    Rows({"30;12;0;6;1;4;0;0;Ann"}, criteria);
    // The item's number 4 matches the sixth number of the row, which makes it the chosen one. The
    // row's operator 12 arrives as 3 in the metadata criterion.
    ASSERT_EQ(criteria.rows[0].items.Add(ZTWString(u"Creator (XMP)"), 4), 0);
    ImageSearchResult found;
    ASSERT_EQ(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, meta, found), 0);
    EXPECT_EQ(meta.metadataCriteria, (std::vector<std::string>{"Creator 3 Ann"}));
    EXPECT_EQ(meta.ignoreCase, -1);
}

TEST_F(ImageSearchTest, LimitCancelAndFailures) {
    ImageCriteria criteria;
    Rows({"1;10;0;0;1;0;0;0;kettle"}, criteria);
    ports.maxEntries = 3;
    ports.updateAfterSearch = true;
    ports.assetKeys = {1, 2, 3, 4};
    ImageSearchResult result;
    ASSERT_EQ(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), 0);
    // Four keys against a limit of 3: the first three stay and the rest is cut. The search still
    // returns 0, as the excess is only reported through the port, and the refresh gets the
    // shortened list.
    EXPECT_EQ(Keys(result.keys), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(ports.errors, (std::vector<int32_t>{PictErr::TOO_MANY_ASSETS}));
    EXPECT_EQ(ports.refreshed, (std::vector<int32_t>{1, 2, 3}));

    ports.errors.clear();
    // Exactly as many keys as the limit allows: nothing is cut and nothing reported.
    ports.assetKeys = {1, 2, 3};
    ASSERT_EQ(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), 0);
    EXPECT_TRUE(ports.errors.empty());

    // Hidden images the user may not see are taken out before the cut, so they neither fill the
    // light table nor make it too small; one whose row cannot be read is kept for the lists to
    // judge; with the right hidden images count.
    ports.assetKeys = {1, 2, 3, 4, 5};
    ports.hidden = {1};
    ports.unreadable = {4};
    ports.maySeeAll = false;
    ASSERT_EQ(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), 0);
    // Of 1 to 5 the hidden 1 goes first, leaving 2, 3, 4, 5; the cut then drops 5 and reports it.
    // Cutting first would have left only 2 and 3.
    EXPECT_EQ(Keys(result.keys), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(ports.errors, (std::vector<int32_t>{PictErr::TOO_MANY_ASSETS}));
    ports.errors.clear();
    // After the hidden 1 is removed three keys remain, which fit exactly, so there is no report
    // although four were found.
    ports.assetKeys = {1, 2, 3, 4};
    ASSERT_EQ(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), 0);
    EXPECT_EQ(Keys(result.keys), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_TRUE(ports.errors.empty());
    ports.maySeeAll = true;
    ASSERT_EQ(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), 0);
    EXPECT_EQ(Keys(result.keys), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(ports.errors, (std::vector<int32_t>{PictErr::TOO_MANY_ASSETS}));
    ports.errors.clear();
    ports.hidden.clear();
    ports.unreadable.clear();

    // Cancelled by the user: no error, nothing to show, so the lists keep what they list; the
    // rows were stored all the same.
    ports.assetAnswer = ZTErr::CMDCANC;
    const int32_t stored = history.GetCount();
    // The result object still holds the keys of the search before, so the empty list and ran =
    // false also prove that SearchImages clears it.
    ASSERT_EQ(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), 0);
    EXPECT_EQ(result.keys.GetCount(), 0);
    EXPECT_FALSE(result.ran);
    EXPECT_EQ(history.GetCount(), stored + 1);
    ports.assetAnswer = PictErr::ASSET_KEY_INVALID;
    // Only the cancel code is turned into 0; other failures come back unchanged.
    EXPECT_EQ(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), PictErr::ASSET_KEY_INVALID);

    // A date that is none: its code, after the rows were stored.
    ports.assetAnswer = 0;
    const int32_t before = history.GetCount();
    Rows({"5;4;0;3;1;0;0;0;someday"}, criteria);
    EXPECT_NE(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), 0);
    EXPECT_EQ(history.GetCount(), before + 1);
    // The newest search takes index 0, where the kettle row stood before.
    EXPECT_NE(Contents().find("SearchCriteria0=5;4;0;3;1;0;0;0;someday"), std::string::npos) << Contents();
}

TEST_F(ImageSearchTest, TheSelectionIsDroppedOnceTheRowsAreStored) {
    using Calls = std::vector<std::string>;
    ImageCriteria criteria;
    ImageSearchResult result;
    // Nothing to search: the selection stays.
    Rows({"1;10;0;0;1;0;0;0;"}, criteria);
    ASSERT_EQ(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), 0);
    EXPECT_EQ(ports.calls, Calls{});
    // Before the criteria are made, so that a row that fails leaves no selection either.
    Rows({"1;10;0;0;1;0;0;0;kettle", "5;4;0;3;1;0;0;0;someday"}, criteria);
    // The second row fails while the criteria are made, after the selection was cleared and the
    // connector prepared; "assets" is missing because the search itself is never reached.
    EXPECT_NE(SearchImages(kSearchFind, criteria, 0, 0, *settings, history, ports, result), 0);
    EXPECT_EQ(ports.calls, (Calls{"clear", "prepare"}));
    ports.calls.clear();
    Rows({"1;10;0;0;1;0;0;0;kettle"}, criteria);
    for (int32_t mode : {kSearchFind, kSearchAdditional, kSearchInResults}) {
        ports.calls.clear();
        ASSERT_EQ(SearchImages(mode, criteria, 0, 0, *settings, history, ports, result), 0) << mode;
        // The order is the point here: the selection goes first, in all three modes, even in the
        // additional one that keeps the lists.
        EXPECT_EQ(ports.calls, (Calls{"clear", "prepare", "assets"})) << mode;
    }
    ports.calls.clear();
    ports.assetAnswer = PictErr::ASSET_KEY_INVALID;
    EXPECT_EQ(SearchImages(kSearchAdditional, criteria, 0, 0, *settings, history, ports, result),
              PictErr::ASSET_KEY_INVALID);
    // A failing asset search does not bring the selection back; it was dropped before the answer
    // was known.
    EXPECT_EQ(ports.calls, (Calls{"clear", "prepare", "assets"}));

    // Without a criteria area only the searches that empty the lists drop it.
    ImageCriteria dunka;
    dunka.dunkaEdition = true;
    dunka.ResetRows();
    for (int32_t mode : {kSearchFind, kSearchAdditional, kSearchInResults}) {
        ports.calls.clear();
        ASSERT_EQ(SearchImages(mode, dunka, 0, 0, *settings, history, ports, result), 0);
        // The additional search changes nothing in the lists without criteria, so the selection in
        // them stays valid; the other two modes empty the lists and must clear it. Neither
        // "prepare" nor "assets" appears, as nothing is searched.
        EXPECT_EQ(ports.calls, mode == kSearchAdditional ? Calls{} : Calls{"clear"}) << mode;
    }
}

} // namespace image_search_test
