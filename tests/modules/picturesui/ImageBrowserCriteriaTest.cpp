// The image browser's criteria without its palette: the row's saved text, the field and operator
// lists, the queries and their names in a real INI file, the history, and the search's tables.
#include "app/core/AppTxtHand.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTTextHandler.h"
#include "modules/pictures/PictErrors.h"
#include "modules/picturesui/browser/ImageBrowserLists.h"
#include "modules/picturesui/browser/ImageBrowserQueries.h"
#include "modules/picturesui/browser/ImageBrowserSettings.h"
#include "modules/picturesui/browser/ImageRowKinds.h"
#include "modules/picturesui/browser/ImageSearchCriteria.h"
#include "modules/picturesui/browser/ImageSearchRow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace image_browser_criteria_test {

using namespace vesk::modPict;
using testsupport::Narrow;
using testsupport::S;

// Turns a list into pairs of key and text in list order, so that comparing with it checks the
// order of the entries as well as their contents.
std::vector<std::pair<int32_t, std::string>> Of(const LBArray2 &list) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), Narrow(*list.GetTextAt(i)));
    return out;
}

// The keys alone, in list order, for lists whose texts are not of interest. Repeated keys are
// kept.
std::vector<int32_t> KeysOf(const LBArray2 &list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(list.GetKeyAt(i));
    return out;
}

// Formats the rows in use and stops at rowCount. What stands in the rows above is invisible here,
// which is why some tests look at rows[1] separately.
std::vector<std::string> Texts(const ImageCriteria &criteria) {
    std::vector<std::string> out;
    for (int32_t n = 0; n < criteria.rowCount; ++n)
        out.push_back(S(ImageSearchRow::Format(criteria.rows[n])));
    return out;
}

// Fills the criteria from saved row texts. At most eight texts may be passed, since the index is
// not checked here. Rows above the new count keep what they held.
void SetRows(ImageCriteria &criteria, const std::vector<std::string> &texts) {
    criteria.rowCount = static_cast<int32_t>(texts.size());
    for (size_t n = 0; n < texts.size(); ++n) {
        // Parse leaves a row alone when the text has too few fields, so without this reset an
        // earlier row could show through.
        criteria.rows[n].Reset();
        ImageSearchRow::Parse(ZTString(texts[n].c_str()), criteria.rows[n]);
    }
}

// Gives each test its own folder with a real INI file, the settings opened over it and the
// application's texts. Tests write through settings, then either read the file itself with
// Contents or call Open to read it back through new objects.
class ImageBrowserCriteriaTest : public ::testing::Test {
protected:
    // The texts must be loaded and registered before a list is built, because the operator and
    // field names come from them. The folder has to exist before Open names a file in it.
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTSetApplicationTextHandler(&texts);
        ASSERT_TRUE(folder.Ok());
        Open();
    }
    // The handler is a plain pointer to a member of this fixture, so it is taken back before that
    // member is destroyed.
    void TearDown() override { ZTSetApplicationTextHandler(nullptr); }
    // Settings is built over *ini and is therefore dropped before ini is replaced. Calling this in
    // the middle of a test shows whether a value really reached the file and was not just kept in
    // memory.
    void Open() {
        settings.reset();
        ini = std::make_unique<ConfigW>(File().c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
    }
    std::string File() const { return folder.Path() + "/VeskCS.ini"; }
    // Reads the file past the settings objects, so tests can check exact keys and lines. A file
    // that does not exist yet gives an empty string.
    std::string Contents() const {
        std::ifstream in(File());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Puts a raw value into the image browser's section, for contents the saving functions would
    // not write themselves. A failed assertion in here ends only this helper, not the calling
    // test, though the test is still marked as failed.
    void Store(const char16_t *key, const char16_t *value) {
        ASSERT_EQ(settings->SetSection(ZTWString(kImageBrowserSection)), 0);
        ASSERT_EQ(settings->SetString(ZTWString(key), ZTWString(value)), 0);
    }

    // Members are destroyed from the bottom up: settings before the ini it is built over, and both
    // before the folder that holds their file.
    AppTxtHand texts;
    testsupport::TempFolder folder{"vesk-image-browser-criteria"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
};

// A row is saved as eight numbers and a text, separated by ";": first the field, then the
// operator, the value-list flag, the value kind and the flag for ignoring case; the sixth is the
// item key and the eighth the key of a chosen value. The ninth part is the value.
TEST_F(ImageBrowserCriteriaTest, RowTextReadsBackFieldByField) {
    ImageSearchRow row;
    // The default row. Its value is empty, so the text ends with the separator after the eighth
    // number.
    EXPECT_EQ(S(ImageSearchRow::Format(row)), "1;10;0;0;1;0;0;0;");
    EXPECT_EQ(Narrow(ImageSearchRow::FormatWide(row)), "1;10;0;0;1;0;0;0;");

    struct Case {
        const char *text;
        const char *readBack; // as Format writes the row afterwards
    };
    const Case cases[] = {
        // The value-list flag comes before the value kind.
        {"12;0;1;4;0;7;2;33;", "12;0;1;4;0;7;2;33;"},
        {"1;10;0;0;1;0;0;0;kettle", "1;10;0;0;1;0;0;0;kettle"},
        // A number field that is no number reads as 0.
        {"x;12;0;0;1;0;0;0;tea", "0;12;0;0;1;0;0;0;tea"},
        // Fewer than nine fields leave the row as it was.
        {"3;0;0;0;1;0;0", "1;10;0;0;1;0;0;0;"},
        {"", "1;10;0;0;1;0;0;0;"},
        // A value holding ";" comes back whole.
        {"3;10;0;0;0;0;0;0;a;b;c", "3;10;0;0;0;0;0;0;a;b;c"},
    };
    for (const Case &c : cases) {
        // Parsed into a new row, so a text that is refused shows up as the default row.
        ImageSearchRow parsed;
        ImageSearchRow::Parse(ZTString(c.text), parsed);
        EXPECT_EQ(S(ImageSearchRow::Format(parsed)), c.readBack) << c.text;
    }

    // Reset keeps the lists and restores every field.
    ImageSearchRow::Parse(ZTString("12;0;1;4;0;7;2;33;x"), row);
    // The entry is added after parsing so that there is something in the list which Reset must
    // leave in place.
    ASSERT_EQ(row.values.Add(ZTWString(u"v"), 5), 0);
    row.Reset();
    EXPECT_EQ(S(ImageSearchRow::Format(row)), "1;10;0;0;1;0;0;0;");
    EXPECT_EQ(row.values.GetCount(), 1);

    // Stored row counts are pulled into 0 to 8: -3 becomes 0, 9 and 1000 become 8, and 0 itself is
    // allowed.
    const std::pair<int32_t, int32_t> clamps[] = {{-3, 0}, {0, 0}, {5, 5}, {8, 8}, {9, 8}, {1000, 8}};
    for (const auto &[stored, used] : clamps)
        EXPECT_EQ(ClampRowCount(stored), used) << stored;
}

TEST_F(ImageBrowserCriteriaTest, FieldAndOperatorListsFollowTheConfiguration) {
    LBArray2 fields;
    // The order is the one shown to the user, not the numeric one: 15 stands between 11 and 12.
    // Keys 16, 23, 29 and 31 are absent in this configuration.
    ASSERT_EQ(BuildFieldList(0, false, fields), 0);
    EXPECT_EQ(KeysOf(fields), (std::vector<int32_t>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 15, 12, 13,
                                                    14, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 30}));
    EXPECT_EQ(Narrow(*fields.GetTextAt(0)), "Name");
    EXPECT_EQ(Narrow(*fields.GetTextAt(fields.GetCount() - 1)), "Metadata type");
    // The same list object is used again, so the builder has to replace the old entries. The full
    // text field is inserted as the fourth entry instead of at the end.
    ASSERT_EQ(BuildFieldList(1, true, fields), 0);
    EXPECT_EQ(fields.GetKeyAt(3), kFieldFullText);
    EXPECT_EQ(Narrow(*fields.GetTextAt(3)), "Fulltext search");
    // FindKey gives an index, so anything from 0 upwards means the cluster field is in the list.
    EXPECT_GE(fields.FindKey(kFieldClusters), 0);

    // The position in this table is the list number that MakeOperatorList takes and
    // OperatorListOfRow returns. The order inside a list matters, because a row whose operator is
    // missing from its list takes the first entry.
    const std::vector<std::vector<int32_t>> lists = {{0, 1, 10, 11, 12, 13, 14, 15, 4, 5, 2, 3, 6, 16, 7, 8},
                                                     {0, 1, 10, 11, 12, 13, 14, 15, 7, 8},
                                                     {0, 1, 4, 5, 2, 3, 7, 8},
                                                     {0, 1, 4, 5, 2, 3, 7, 8},
                                                     {0, 1},
                                                     {6, 16},
                                                     {0, 1, 6, 16},
                                                     {0, 10, 12, 14, 4, 2}};
    for (size_t list = 0; list < lists.size(); ++list) {
        // Built into a new list each time; checking the texts as well catches an operator number
        // that has no text resource.
        LBArray2 ops;
        ASSERT_EQ(MakeOperatorList(static_cast<int32_t>(list), ops), 0);
        EXPECT_EQ(KeysOf(ops), lists[list]) << "list " << list;
        for (int32_t i = 0; i < ops.GetCount(); ++i)
            EXPECT_FALSE(ops.GetTextAt(i)->IsEmpty()) << "list " << list << " entry " << i;
    }
    // Key 16 has two wordings: "does not contain" in this list and "is not defined" in the
    // complete one below. A text can therefore not be derived from the key alone.
    LBArray2 exact;
    ASSERT_EQ(MakeExactOperatorList(exact), 0);
    EXPECT_EQ(Of(exact), (std::vector<std::pair<int32_t, std::string>>{
                             {0, "is exactly"}, {1, "is not exactly"}, {6, "contains"}, {16, "does not contain"}}));
    LBArray2 all;
    ASSERT_EQ(MakeAllOperatorList(all), 0);
    EXPECT_EQ(Narrow(*all.GetTextAt(all.FindKey(16))), "is not defined");
    LBArray2 yesNo;
    ASSERT_EQ(MakeYesNoList(yesNo), 0);
    EXPECT_EQ(Of(yesNo), (std::vector<std::pair<int32_t, std::string>>{{0, "No"}, {1, "Yes"}}));

    // Keywords: key 0 left out, sorted ignoring case; an empty list holds "-" and no error.
    using Words = std::vector<std::pair<ZTWString, int32_t>>;
    // Deliberately unsorted and with one entry of key 0. The sorted result puts Kettle before tea
    // although its capital letter is not what decides.
    const Words words = {{ZTWString(u"tea"), 3}, {ZTWString(u"none"), 0}, {ZTWString(u"Kettle"), 5}};
    LBArray2 keywords;
    ASSERT_EQ(MakeKeywordList(words, 0, false, keywords), 0);
    EXPECT_EQ(Of(keywords), (std::vector<std::pair<int32_t, std::string>>{{5, "Kettle"}, {3, "tea"}}));
    // The error is dropped here because no word was read at all; the caller gets success and the
    // placeholder entry with key 0.
    EXPECT_EQ(MakeKeywordList(Words{}, PictErr::ASSET_KEY_INVALID, false, keywords), 0);
    EXPECT_EQ(Of(keywords), (std::vector<std::pair<int32_t, std::string>>{{0, "-"}}));
    // A read that failed after some words: those words, unsorted, and the failure.
    EXPECT_EQ(MakeKeywordList(words, PictErr::ASSET_KEY_INVALID, false, keywords), PictErr::ASSET_KEY_INVALID);
    EXPECT_EQ(Of(keywords), (std::vector<std::pair<int32_t, std::string>>{{3, "tea"}, {5, "Kettle"}}));
    // With the third argument set the list stays empty, without even the placeholder, and the call
    // still succeeds.
    ASSERT_EQ(MakeKeywordList(words, 0, true, keywords), 0);
    EXPECT_EQ(keywords.GetCount(), 0);
    LBArray2 clusters;
    // The entry "global" with key 0 is put in front. The clusters follow in the order given, North
    // before East, without sorting.
    ASSERT_EQ(MakeClusterList({{ZTWString(u"North"), 4}, {ZTWString(u"East"), 2}}, clusters), 0);
    EXPECT_EQ(Of(clusters), (std::vector<std::pair<int32_t, std::string>>{{0, "global"}, {4, "North"}, {2, "East"}}));

    // value kind, field -> list
    const std::vector<std::vector<int32_t>> rowLists = {{0, 1, 1},  {1, 12, 4}, {1, 23, 6}, {4, 21, 4}, {4, 23, 0},
                                                        {2, 10, 2}, {3, 5, 3},  {5, 13, 5}, {6, 30, 7}, {9, 1, 0}};
    // The value kind alone does not decide: kind 1 gives list 4 for field 12 but list 6 for field
    // 23. An unknown kind such as 9 falls back to list 0.
    for (const auto &c : rowLists)
        EXPECT_EQ(OperatorListOfRow(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

// Follows one query through its life in the file: missing, saved, saved again with fewer rows,
// read with damaged counts, and deleted. The steps build on each other, so their order matters.
TEST_F(ImageBrowserCriteriaTest, QueriesComeBackByNameWithTheirRows) {
    // A missing count: one default row.
    ImageCriteria criteria;
    // A wrong count on purpose: loading must set it to 1 and not leave the 5 in place.
    criteria.rowCount = 5;
    ASSERT_EQ(LoadQuery(*settings, ZTWString(kCurrentQuery), criteria), 0);
    EXPECT_EQ(Texts(criteria), (std::vector<std::string>{"1;10;0;0;1;0;0;0;"}));
    EXPECT_EQ(criteria.criteriaShown, 1);

    // Three rows, then one over them: the old keys stay, loading gives one.
    SetRows(criteria, {"1;10;0;0;1;0;0;0;kettle", "12;0;1;4;0;0;0;2;", "3;11;0;0;1;0;0;0;it's 100% tea; cold"});
    // Differs from the value a missing entry gives, so the 0 read back further down must come from
    // the file.
    criteria.criteriaShown = 0;
    ASSERT_EQ(SaveQuery(*settings, ZTWString(u"Kettles"), criteria), 0);
    // Reopened, so the three rows are read from what was written and not from memory.
    Open();
    ImageCriteria loaded;
    ASSERT_EQ(LoadQuery(*settings, ZTWString(u"Kettles"), loaded), 0);
    EXPECT_EQ(Texts(loaded), Texts(criteria));
    EXPECT_EQ(Narrow(loaded.rows[2].valueText), "it's 100% tea; cold");
    EXPECT_EQ(loaded.criteriaShown, 0);
    SetRows(criteria, {"2;12;0;0;1;0;0;0;img"});
    ASSERT_EQ(SaveQuery(*settings, ZTWString(u"Kettles"), criteria), 0);
    // Row keys are the query's name plus the row number from 0, so Kettles2 is the third row.
    // Saving fewer rows does not remove it; only the stored count keeps it from being loaded.
    EXPECT_NE(Contents().find("Kettles2=3;11;0;0;1;0;0;0;it's 100% tea; cold"), std::string::npos) << Contents();
    ASSERT_EQ(LoadQuery(*settings, ZTWString(u"Kettles"), loaded), 0);
    EXPECT_EQ(Texts(loaded), (std::vector<std::string>{"2;12;0;0;1;0;0;0;img"}));
    // The criteria object held three rows from the load before. Loading one row also resets those
    // above it, although the file still has texts for them.
    EXPECT_EQ(S(ImageSearchRow::Format(loaded.rows[1])), "1;10;0;0;1;0;0;0;");

    // Stored counts outside the eight rows are clamped.
    const std::pair<const char16_t *, int32_t> counts[] = {{u"42", 8}, {u"-2", 0}, {u"8", 8}};
    // The count is written past SaveQuery, under the key made of the query's name and "Number". A
    // count of 42 loads successfully with eight rows, although the file has far fewer row keys.
    for (const auto &[stored, used] : counts) {
        Store(u"KettlesNumber", stored);
        ASSERT_EQ(LoadQuery(*settings, ZTWString(u"Kettles"), loaded), 0);
        EXPECT_EQ(loaded.rowCount, used) << Narrow(ZTWString(stored));
    }
    // The edition without criteria keeps none, whatever the file says.
    ImageCriteria dunka;
    // Has to be set before loading, since LoadQuery and ResetRows both look at it to keep the row
    // count at 0.
    dunka.dunkaEdition = true;
    ASSERT_EQ(LoadQuery(*settings, ZTWString(u"Kettles"), dunka), 0);
    EXPECT_EQ(dunka.rowCount, 0);
    dunka.ResetRows();
    EXPECT_EQ(dunka.rowCount, 0);

    // Deleted: the count and rows go, the open flag stays.
    ASSERT_EQ(DeleteQuery(*settings, ZTWString(u"Kettles")), 0);
    EXPECT_EQ(Contents().find("Kettles"), std::string::npos) << Contents();
    // This flag's key does not contain a query name; it belongs to the section and not to one
    // query, so deleting Kettles must leave it.
    EXPECT_NE(Contents().find("SearchCriteriaOpen=n"), std::string::npos) << Contents();
}

TEST_F(ImageBrowserCriteriaTest, QueryNamesKeepPositionsAndRefuseWhatWouldBreakTheFile) {
    // A name's key is its position in the text, counted from 1. The empty place between the two
    // separators is skipped as an entry but still counted, so Beta gets 3 and 2 is free.
    Store(u"QueryNames", u"Alpha;;Beta;");
    LBArray2 names;
    ASSERT_EQ(LoadQueryNames(*settings, names), 0);
    EXPECT_EQ(Of(names), (std::vector<std::pair<int32_t, std::string>>{{1, "Alpha"}, {3, "Beta"}}));
    EXPECT_EQ(FreeQueryKey(names), 2);
    // Gamma gets key 2 but is appended as the last entry. With 1, 2 and 3 taken, the next free key
    // is 4.
    ASSERT_EQ(names.Add(ZTWString(u"Gamma"), FreeQueryKey(names)), 0);
    EXPECT_EQ(FreeQueryKey(names), 4);
    // Saving writes the names in list order and without gaps. After loading, Beta therefore has 2
    // and Gamma 3: keys in memory and after a reload can differ.
    ASSERT_EQ(SaveQueryNames(*settings, names), 0);
    ASSERT_EQ(LoadQueryNames(*settings, names), 0);
    EXPECT_EQ(Of(names), (std::vector<std::pair<int32_t, std::string>>{{1, "Alpha"}, {2, "Beta"}, {3, "Gamma"}}));

    // The semicolon separates the stored names, while "=", brackets and line breaks have a meaning
    // in the INI file. Blanks and digits are allowed, an empty name is not.
    const std::pair<const char16_t *, bool> cases[] = {{u"Kettles 2", true}, {u"a;b", false}, {u"a=b", false},
                                                       {u"[x", false},       {u"x]", false},  {u"two\nl", false},
                                                       {u"two\rl", false},   {u"", false}};
    ImageCriteria criteria;
    SetRows(criteria, {"1;10;0;0;1;0;0;0;kettle"});
    for (const auto &[name, valid] : cases) {
        const std::string shown = Narrow(ZTWString(name));
        EXPECT_EQ(IsValidQueryName(ZTWString(name)), valid) << shown;
        // Taken anew for each name, because the one valid name does change the file.
        const std::string before = Contents();
        EXPECT_EQ(SaveQuery(*settings, ZTWString(name), criteria), valid ? 0 : PictErr::REFUSED_QUERY_NAME) << shown;
        if (!valid)
            EXPECT_EQ(Contents(), before) << shown;
    }
    ZTWString refused;
    // The code for a refused name needs a text resource, otherwise the user would get an empty
    // message.
    EXPECT_EQ(GetTextById(refused, PictErr::REFUSED_QUERY_NAME).IsEmpty(), false);
    // A refused name never reaches the list of names.
    LBArray2 bad;
    // One good and one bad name: the bad one refuses the whole list, and the good one is not
    // written either.
    ASSERT_EQ(bad.Add(ZTWString(u"ok"), 1), 0);
    ASSERT_EQ(bad.Add(ZTWString(u"x;y"), 2), 0);
    const std::string before = Contents();
    EXPECT_EQ(SaveQueryNames(*settings, bad), PictErr::REFUSED_QUERY_NAME);
    EXPECT_EQ(Contents(), before);
}

// "Save" and "Delete" of a named query: a new name takes the lowest free number and is written
// with the names, an existing one keeps its number and gets the new rows, a refused name writes
// nothing; deleting a name that was never saved leaves everything as it was.
TEST_F(ImageBrowserCriteriaTest, NamedQueriesAreSavedUnderTheLowestFreeNumberAndDeletedByName) {
    // The gap at position 2 is what the new name has to fill.
    Store(u"QueryNames", u"Alpha;;Beta;");
    LBArray2 names;
    ASSERT_EQ(LoadQueryNames(*settings, names), 0);
    ImageCriteria criteria;
    SetRows(criteria, {"1;10;0;0;1;0;0;0;kettle", "3;11;0;0;1;0;0;0;old"});
    ASSERT_EQ(SaveNamedQuery(*settings, names, ZTWString(u"Kettles"), criteria), 0);
    // Kettles takes key 2 but stands last, since new names are appended to the list and not sorted
    // in by key.
    EXPECT_EQ(Of(names), (std::vector<std::pair<int32_t, std::string>>{{1, "Alpha"}, {3, "Beta"}, {2, "Kettles"}}));
    // The file shows list order without the old gap, so after the next load Beta would have key 2
    // and Kettles 3.
    EXPECT_NE(Contents().find("QueryNames=Alpha;Beta;Kettles;"), std::string::npos) << Contents();
    SetRows(criteria, {"2;12;0;0;1;0;0;0;img"});
    // Saving under an existing name must replace the two rows by one and add no second entry to
    // the names.
    ASSERT_EQ(SaveNamedQuery(*settings, names, ZTWString(u"Kettles"), criteria), 0);
    EXPECT_EQ(names.GetCount(), 3);
    ImageCriteria loaded;
    ASSERT_EQ(LoadQuery(*settings, ZTWString(u"Kettles"), loaded), 0);
    EXPECT_EQ(Texts(loaded), (std::vector<std::string>{"2;12;0;0;1;0;0;0;img"}));

    const std::string before = Contents();
    // The refusal has to come before any change, so both the list in memory and the file are
    // compared afterwards.
    EXPECT_EQ(SaveNamedQuery(*settings, names, ZTWString(u"a;b"), criteria), PictErr::REFUSED_QUERY_NAME);
    EXPECT_EQ(names.GetCount(), 3);
    EXPECT_EQ(Contents(), before);
    // An unknown name counts as success and writes nothing, so callers need not look the name up
    // first.
    ASSERT_EQ(DeleteNamedQuery(*settings, names, ZTWString(u"Gamma")), 0);
    EXPECT_EQ(Contents(), before);

    ASSERT_EQ(DeleteNamedQuery(*settings, names, ZTWString(u"Kettles")), 0);
    // Beta keeps key 3 in memory; deleting does not renumber the remaining names.
    EXPECT_EQ(Of(names), (std::vector<std::pair<int32_t, std::string>>{{1, "Alpha"}, {3, "Beta"}}));
    EXPECT_EQ(Contents().find("Kettles"), std::string::npos) << Contents();
}

// Adding a row copies the row below itself and moves the rest down; removing moves the rest up.
// The rows stay between one and eight.
TEST_F(ImageBrowserCriteriaTest, AddedRowsCopyTheirRowAndTheCountStaysBetweenOneAndEight) {
    ImageCriteria criteria;
    SetRows(criteria, {"1;10;0;0;1;0;0;0;a", "1;10;0;0;1;0;0;0;b", "1;10;0;0;1;0;0;0;c", "1;10;0;0;1;0;0;0;d"});
    // Row 1 is copied to position 2, and the old rows 2 and 3 move to 3 and 4: a b c d becomes a b
    // b c d.
    ASSERT_TRUE(AddRowCopy(criteria, 1));
    EXPECT_EQ(Texts(criteria),
              (std::vector<std::string>{"1;10;0;0;1;0;0;0;a", "1;10;0;0;1;0;0;0;b", "1;10;0;0;1;0;0;0;b",
                                        "1;10;0;0;1;0;0;0;c", "1;10;0;0;1;0;0;0;d"}));
    ASSERT_TRUE(RemoveRow(criteria, 0));
    EXPECT_EQ(Texts(criteria), (std::vector<std::string>{"1;10;0;0;1;0;0;0;b", "1;10;0;0;1;0;0;0;b",
                                                         "1;10;0;0;1;0;0;0;c", "1;10;0;0;1;0;0;0;d"}));
    // Four rows are in use, so the last valid index is 3. The count is the limit here, not the
    // eight places that exist.
    EXPECT_FALSE(AddRowCopy(criteria, 4)) << "not a row in use";
    // Copying the last row each time fills b b c d up with four more d.
    while (criteria.rowCount < kMaxRows)
        ASSERT_TRUE(AddRowCopy(criteria, criteria.rowCount - 1));
    EXPECT_FALSE(AddRowCopy(criteria, 0));
    EXPECT_EQ(criteria.rowCount, kMaxRows);
    // Removing from the front seven times leaves the last d, which shows that the rows really move
    // up.
    while (criteria.rowCount > 1)
        ASSERT_TRUE(RemoveRow(criteria, 0));
    // The last row cannot be removed; the call reports that with false and changes nothing.
    EXPECT_FALSE(RemoveRow(criteria, 0));
    EXPECT_EQ(Texts(criteria), (std::vector<std::string>{"1;10;0;0;1;0;0;0;d"}));
    EXPECT_EQ(S(ImageSearchRow::Format(criteria.rows[1])), "1;10;0;0;1;0;0;0;") << "a removed row is reset";
}

// The history keeps whole sets of rows and a position counted from 0. Push goes to the newest
// entry, while Back and Forward move the position and copy that entry into the criteria passed in.
// Both return false at their end.
TEST_F(ImageBrowserCriteriaTest, HistoryStepsBackAndForthAndAppendsAfterGoingBack) {
    QueryHistory history;
    ImageCriteria criteria;
    // An empty history has nowhere to go in either direction and must say so without touching an
    // entry.
    EXPECT_FALSE(history.Back(criteria));
    EXPECT_FALSE(history.Forward(criteria));
    SetRows(criteria, {"1;10;0;0;1;0;0;0;one"});
    history.Push(criteria);
    // The same criteria object is refilled after each push. The earlier entries come back
    // unchanged later, so Push has to keep a copy.
    SetRows(criteria, {"1;10;0;0;1;0;0;0;two", "3;12;0;0;0;0;0;0;x;y"});
    history.Push(criteria);
    SetRows(criteria, {"2;0;0;0;1;0;0;0;three"});
    history.Push(criteria);
    EXPECT_EQ(history.GetPosition(), 2);
    EXPECT_FALSE(history.Forward(criteria));

    ASSERT_TRUE(history.Back(criteria));
    EXPECT_EQ(Texts(criteria), (std::vector<std::string>{"1;10;0;0;1;0;0;0;two", "3;12;0;0;0;0;0;0;x;y"}));
    ASSERT_TRUE(history.Back(criteria));
    EXPECT_EQ(Texts(criteria), (std::vector<std::string>{"1;10;0;0;1;0;0;0;one"}));
    // The entry before had two rows. Going back to one row must also clear the second, or it would
    // reappear when the count grows.
    EXPECT_EQ(S(ImageSearchRow::Format(criteria.rows[1])), "1;10;0;0;1;0;0;0;");
    EXPECT_FALSE(history.Back(criteria));
    // The step forward brings back the entry with two rows, so the count is restored together with
    // the rows.
    ASSERT_TRUE(history.Forward(criteria));
    EXPECT_EQ(criteria.rowCount, 2);

    // The position is at the second of three entries now. Pushing here appends at the end and does
    // not cut off what lies ahead, so "three" stays and is the entry before "four".
    SetRows(criteria, {"1;10;0;0;1;0;0;0;four"});
    history.Push(criteria);
    EXPECT_EQ(history.GetCount(), 4);
    EXPECT_EQ(history.GetPosition(), 3);
    ASSERT_TRUE(history.Back(criteria));
    EXPECT_EQ(Texts(criteria), (std::vector<std::string>{"2;0;0;0;1;0;0;0;three"}));
}

// Checks the last step before a search: each row becomes a field number, a text value and an
// operator. Rows with a chosen key pass the key as text, the others the typed value.
TEST_F(ImageBrowserCriteriaTest, RowsBecomeAssetAndMetadataCriteria) {
    struct Case {
        const char *row;
        int32_t userFieldType;
        bool maySeeAll;
        int32_t fieldId;
        const char *value;
        int32_t op;
    };
    // The numbers after the row text are its user field type, whether the user may see all, and
    // then the expected field number, value and operator.
    const Case cases[] = {
        {"1;10;0;0;1;0;0;0;kettle", 0, true, 130, "kettle", 10},
        {"2;12;0;0;1;0;0;0;k_", 0, true, 139, "k_", 12},
        {"0;10;0;0;1;0;0;0;x", 0, true, 166, "x", 10},
        {"29;10;0;0;1;0;0;0;x", 0, true, 169, "x", 10},
        {"31;10;0;0;1;0;0;0;it's 100%", 0, true, 165, "it's 100%", 10},
        {"12;0;1;4;1;0;0;7;", 0, true, 129, "7", 0},
        {"23;6;1;1;1;0;0;4;", 0, true, 88, "4", 6},
        // Keywords: equals and not equals become defined and not defined.
        {"14;0;1;4;1;2;0;9;", 0, true, 163, "9", 6},
        {"14;1;1;4;1;2;0;9;", 0, true, 163, "9", 16},
        {"14;10;1;4;1;2;0;9;", 0, true, 163, "9", 10},
        // Visible for all: yes 0, no 1, other 2; without the right always 0.
        {"22;0;1;4;1;0;0;1;", 0, true, 151, "0", 0},
        {"22;0;1;4;1;0;0;0;", 0, true, 151, "1", 0},
        {"22;0;1;4;1;0;0;5;", 0, true, 151, "2", 0},
        {"22;0;1;4;1;0;0;0;", 0, false, 151, "0", 0},
        // A date row is written back in the standard date form.
        {"5;4;0;3;1;0;0;0;2026-03-04", 0, true, 133, "04.03.2026", 4},
        {"13;0;0;0;1;3;4;0;2026-03-04", 4, true, 157, "04.03.2026", 0},
        {"13;10;0;0;1;3;2;0;abc", 1, true, 155, "abc", 10},
    };
    for (const Case &c : cases) {
        ImageSearchRow row;
        ImageSearchRow::Parse(ZTString(c.row), row);
        AssetCriterionValues values;
        // Whether a row holds a date is worked out first and passed in. For field 13 it depends on
        // the user field type: type 4 turns 2026-03-04 into 04.03.2026, type 1 passes its text
        // through.
        ASSERT_EQ(MakeAssetCriterionValues(row, IsDateRow(row, c.userFieldType), c.maySeeAll, values), 0) << c.row;
        EXPECT_EQ(values.fieldId, c.fieldId) << c.row;
        EXPECT_EQ(Narrow(values.value), c.value) << c.row;
        EXPECT_EQ(values.op, c.op) << c.row;
        // The flag for ignoring case goes through unchanged.
        EXPECT_EQ(values.flag, row.ignoreCase) << c.row;
    }
    // A text that cannot be read as a date must give an error, so that the search does not run
    // with a meaningless value.
    ImageSearchRow badDate;
    ImageSearchRow::Parse(ZTString("5;4;0;3;1;0;0;0;not a date"), badDate);
    AssetCriterionValues values;
    EXPECT_NE(MakeAssetCriterionValues(badDate, true, true, values), 0);

    // Usable rows: a value, a chosen key, or an operator without a value.
    ImageCriteria criteria;
    // The first row has neither value nor key and does not count. The second has no value either,
    // but operator 7 needs none, so three rows remain.
    SetRows(criteria, {"1;10;0;0;1;0;0;0;", "1;7;0;0;1;0;0;0;", "12;0;1;4;1;0;0;3;", "1;10;0;0;1;0;0;0;a"});
    EXPECT_EQ(CountUsableRows(criteria), 3);
    // "Contains"-like and "equals" operators both need something to compare with, so neither empty
    // row is usable.
    SetRows(criteria, {"1;10;0;0;1;0;0;0;", "1;0;0;0;1;0;0;0;"});
    EXPECT_EQ(CountUsableRows(criteria), 0);

    // Metadata searches use their own operator numbers. 0 means there is no counterpart, as for 1
    // and 16.
    const std::pair<int32_t, int32_t> ops[] = {{0, 1}, {2, 6}, {4, 5}, {10, 2}, {12, 3}, {14, 4}, {1, 0}, {16, 0}};
    for (const auto &[row, meta] : ops)
        EXPECT_EQ(MetadataOperatorCode(row), meta) << row;
    ImageSearchRow meta;
    // The name is looked up in the row's own items by itemKey. The addition in brackets and the
    // blank before it are cut off, and a key that is not in the list gives an empty name.
    ASSERT_EQ(meta.items.Add(ZTWString(u"Creator (Dublin Core)"), 4), 0);
    ASSERT_EQ(meta.items.Add(ZTWString(u"Title"), 5), 0);
    meta.itemKey = 4;
    EXPECT_EQ(Narrow(MetadataFieldName(meta)), "Creator");
    meta.itemKey = 5;
    EXPECT_EQ(Narrow(MetadataFieldName(meta)), "Title");
    meta.itemKey = 6;
    EXPECT_TRUE(MetadataFieldName(meta).IsEmpty());
}

TEST_F(ImageBrowserCriteriaTest, SortFieldsAndTheLightTableLimit) {
    // Columns the connector cannot sort by give 0. That holds for columns 0 and 1 and for numbers
    // outside the known range, such as 62 and -1.
    const std::pair<int32_t, int32_t> sorts[] = {{0, 0},   {1, 0},   {2, 4},   {3, 6},   {9, 51},
                                                 {13, 67}, {27, 2},  {28, 1},  {46, 59}, {47, 68},
                                                 {51, 72}, {52, 24}, {61, 33}, {62, 0},  {-1, 0}};
    for (const auto &[column, field] : sorts)
        EXPECT_EQ(SortFieldOfColumn(column), field) << column;
    // Back from a sort number to the column the detail list starts sorted by: every column the
    // connector sorts by comes back to itself, sort number 20 to the column of 19, 0 to the
    // order column and a number no column gives to the name column.
    for (int32_t column = 2; column <= 61; ++column)
        EXPECT_EQ(ColumnOfSortField(SortFieldOfColumn(column)), column) << column;
    const std::pair<int32_t, int32_t> columns[] = {{4, 2}, {19, 22}, {20, 22}, {0, 1}, {58, 2}, {-3, 2}, {99, 2}};
    for (const auto &[field, column] : columns)
        EXPECT_EQ(ColumnOfSortField(field), column) << field;

    // The two lists are in different orders on purpose. The result 30, 20, 50 follows the first,
    // so the order of the search result survives the filter, and 99, which is only allowed, is not
    // added.
    ZTKeyArr keys;
    for (int32_t key : {30, 10, 20, 40, 50})
        ASSERT_EQ(keys.Add(key), 0);
    ZTKeyArr allowed;
    for (int32_t key : {50, 20, 30, 99})
        ASSERT_EQ(allowed.Add(key), 0);
    ASSERT_EQ(KeepKeysIn(keys, allowed), 0);
    ASSERT_EQ(keys.GetCount(), 3);
    EXPECT_EQ(keys.GetAt(0), 30);
    EXPECT_EQ(keys.GetAt(1), 20);
    EXPECT_EQ(keys.GetAt(2), 50);

    // The limit itself is still accepted; three keys with a limit of three are left alone.
    EXPECT_EQ(CutToLightTable(keys, 3), 0);
    EXPECT_EQ(keys.GetCount(), 3);
    // The code is a notice as much as an error: the list is already cut to its first two keys, 30
    // and 20, and can be used.
    EXPECT_EQ(CutToLightTable(keys, 2), PictErr::TOO_MANY_ASSETS);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(keys.GetAt(1), 20);
}

TEST_F(ImageBrowserCriteriaTest, WindowSettingsComeBackAndFlagsReadByTheirFirstLetter) {
    // Load and Save take no section name and work in the one selected on the settings, so it must
    // be chosen before each of them.
    ASSERT_EQ(settings->SetSection(ZTWString(kImageBrowserSection)), 0);
    // Nothing has been written yet, so Load has to keep the values the object was constructed
    // with.
    ImageBrowserSettings defaults;
    defaults.Load(*settings);
    EXPECT_EQ(defaults.thumbnailView, 1);
    EXPECT_EQ(defaults.usageListHeight, 100);
    EXPECT_EQ(defaults.treeSplitterX, 0);

    // Values that differ from the defaults, so that a setting which is not written or not read
    // cannot pass unnoticed.
    ImageBrowserSettings stored;
    stored.thumbnailView = 0;
    stored.showUsage = 1;
    stored.usageListHeight = 140;
    stored.showMetaData = 1;
    stored.metaDataListHeight = 90;
    stored.treeSplitterX = 210;
    ASSERT_EQ(stored.Save(*settings), 0);
    // The key is spelled exactly like this in the file; under another spelling, heights already
    // stored would not be found.
    EXPECT_NE(Contents().find("MetaDataListHeigt=90"), std::string::npos) << Contents();
    EXPECT_NE(Contents().find("ThumbView=n"), std::string::npos) << Contents();
    Open();
    // Open created a new settings object, which has no section selected yet.
    ASSERT_EQ(settings->SetSection(ZTWString(kImageBrowserSection)), 0);
    ImageBrowserSettings read;
    read.Load(*settings);
    EXPECT_EQ(read.thumbnailView, 0);
    EXPECT_EQ(read.showUsage, 1);
    EXPECT_EQ(read.usageListHeight, 140);
    EXPECT_EQ(read.showMetaData, 1);
    EXPECT_EQ(read.metaDataListHeight, 90);
    EXPECT_EQ(read.treeSplitterX, 210);

    // 1, J or Y true, 0 or N false, anything else keeps what was there.
    const std::pair<const char16_t *, int32_t> flags[] = {{u"J", 1},  {u"yes", 1}, {u"1", 1},
                                                          {u"No", 0}, {u"0", 0},   {u"x", 1}};
    for (const auto &[text, value] : flags) {
        Store(u"ThumbView", text);
        // A new object for each text. The "x" comes right after a 0 and still expects 1, because
        // it keeps this object's default and not the last value read.
        ImageBrowserSettings flagged;
        flagged.Load(*settings);
        EXPECT_EQ(flagged.thumbnailView, value) << Narrow(ZTWString(text));
    }
}

// ApplyRowKind brings a row in line with its field: value list, value kind, operators and case
// flag. The saved text afterwards shows all the corrections, and the list of operators is compared
// separately.
TEST_F(ImageBrowserCriteriaTest, RowKindsTakeTheirListsValuesAndOperators) {
    LBArray2 assetTypes;
    ASSERT_EQ(assetTypes.Add(ZTWString(u"Photo"), 4), 0);
    ASSERT_EQ(assetTypes.Add(ZTWString(u"Logo"), 7), 0);
    LBArray2 plans;
    ASSERT_EQ(plans.Add(ZTWString(u"Spring"), 140), 0);
    // The struct only holds pointers, so both arrays must live as long as it is used. No clusters
    // are set, which the last case relies on.
    ImageRowLists lists;
    lists.assetTypes = &assetTypes;
    lists.workingPlans = &plans;

    struct Case {
        const char *row;
        bool forget;
        int32_t policy;
        const char *after; // the row's saved text afterwards
        std::vector<int32_t> operators;
    };
    // The date row shows several corrections at once: operator 10 is not in the list for dates and
    // becomes 0, and the value kind becomes 3, while the typed text stays.
    const Case cases[] = {
        // A typed value keeps its text; the case flag follows the policy.
        {"1;10;0;0;0;0;0;0;kettle", false, 0, "1;10;0;0;1;0;0;0;kettle", {0, 1, 10, 11, 12, 13, 14, 15, 7, 8}},
        {"1;10;0;0;1;0;0;0;kettle", false, 1, "1;10;0;0;0;0;0;0;kettle", {0, 1, 10, 11, 12, 13, 14, 15, 7, 8}},
        // A chosen asset type comes back by its text; its key becomes the item too.
        {"12;0;1;1;1;0;0;7;Logo", false, 0, "12;0;1;1;1;7;0;7;Logo", {0, 1}},
        // Forgetting the value takes the first entry.
        {"12;0;1;1;1;0;0;7;Logo", true, 0, "12;0;1;1;1;4;0;4;Photo", {0, 1}},
        // An unknown text: the first entry.
        {"12;1;1;1;1;0;0;9;Gone", false, 0, "12;1;1;1;1;4;0;4;Photo", {0, 1}},
        {"19;0;1;4;1;0;0;1;Yes", false, 0, "19;0;1;4;1;0;0;1;Yes", {0, 1}},
        {"24;0;1;1;1;0;0;140;Spring", false, 0, "24;0;1;1;1;0;0;140;Spring", {0, 1}},
        {"5;10;0;0;1;0;0;0;01.02.2026", false, 0, "5;0;0;3;1;0;0;0;01.02.2026", {0, 1, 4, 5, 2, 3, 7, 8}},
        // Full text: always "equals" and ignoring case.
        {"31;12;0;0;0;0;0;0;tea", false, 1, "31;0;0;0;1;0;0;0;tea", {0, 1, 10, 11, 12, 13, 14, 15, 7, 8}},
        {"30;13;0;0;1;4;0;0;Ann", false, 0, "30;0;0;6;1;4;0;0;Ann", {0, 10, 12, 14, 4, 2}},
        // Without clusters the list holds nothing to choose.
        {"23;6;1;1;1;0;0;3;North", false, 0, "23;6;1;1;1;0;0;0;", {0, 1, 6, 16}},
    };
    for (const Case &c : cases) {
        ImageSearchRow row;
        ImageSearchRow::Parse(ZTString(c.row), row);
        // The lists are shared by all cases and only this policy changes. 0 sets the row's flag
        // for ignoring case to 1, 1 sets it to 0, except for full text.
        lists.ignoreCaseBySearch = c.policy;
        ASSERT_EQ(ApplyRowKind(row, c.forget, lists), 0) << c.row;
        EXPECT_EQ(S(ImageSearchRow::Format(row)), c.after) << c.row;
        EXPECT_EQ(KeysOf(row.operators), c.operators) << c.row;
    }
    // The stored operator is the shown one: a list without it takes its first.
    ImageSearchRow defined;
    // Value kind 5 offers only 6 and 16. The row's operator 10 is not among them, so 6 is stored
    // and shown.
    ImageSearchRow::Parse(ZTString("1;10;0;5;1;0;0;0;"), defined);
    ASSERT_EQ(FillRowOperators(defined), 0);
    EXPECT_EQ(defined.operatorCode, 6);

    // The arguments are two pairs, one for each row. The first number of a pair decides, so 1
    // comes before 2 despite the 9; the second breaks ties, with -1 before 1, and equal pairs give
    // 0.
    EXPECT_LT(CompareStatusRows(1, 9, 2, 1), 0);
    EXPECT_GT(CompareStatusRows(3, 1, 2, 9), 0);
    EXPECT_LT(CompareStatusRows(2, -1, 2, 1), 0);
    EXPECT_EQ(CompareStatusRows(2, 4, 2, 4), 0);
}

} // namespace image_browser_criteria_test
