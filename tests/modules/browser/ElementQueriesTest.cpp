// The element browser's stored searches in a real INI file and its history: names read with their
// positions, rows saved and loaded through their text form, names that would break the file or
// overwrite other settings refused, and back and forth through the searches of the session.
#include "app/core/AppTxtHand.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ConfigW.h"
#include "modules/browser/ElementCriteria.h"
#include "modules/browser/ElementCriteriaLists.h"
#include "modules/browser/ElementQueries.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace element_queries_test {

using namespace element_criteria;
using namespace element_queries;

ZTWString W(const char16_t *text) {
    return ZTWString(text);
}

// Flattens the list into key and text pairs in list order, so one comparison checks the keys, the
// texts and their order, and a mismatch prints all three.
std::vector<std::pair<int32_t, std::string>> Of(const LBArray2 &list) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), testsupport::Narrow(*list.GetTextAt(i)));
    return out;
}

// Turns the rows in use back into their text form. It clears valueFromList on a copy, matching
// what SetRows does on the way in, so rows can be compared as the strings they were written from.
std::vector<std::string> Lines(const ElementCriteria &criteria) {
    std::vector<std::string> out;
    // As typed: a row read back is set up for its kind only by the palette.
    for (int32_t i = 0; i < criteria.GetRowsInUse(); ++i) {
        ECriteriaData row;
        // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and does
        // not compile in a function that returns one.
        EXPECT_EQ(row.CopyFrom(criteria.Row(i)), 0);
        row.valueFromList = 0;
        out.push_back(testsupport::Narrow(row.ToText()));
    }
    return out;
}

// The counterpart of Lines: each string becomes one row. Rows past the last string are not written
// here, which is why later tests can look at what the tested code leaves in them.
void SetRows(ElementCriteria &criteria, const std::vector<std::u16string> &lines) {
    criteria.SetRowsInUse(static_cast<int32_t>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i) {
        ECriteriaData &row = criteria.Row(static_cast<int32_t>(i));
        row.FromText(ZTWString(lines[i].c_str()));
        row.valueFromList = 0;
    }
}

// Each test gets its own temporary folder and INI file. Tests write through settings and either
// load back through it or look at the raw file with Contents; Open can be called again in the
// middle of a test to start over from what is on disk.
class ElementQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ZTSetApplicationTextHandler(&texts);
        ASSERT_TRUE(folder.Ok());
        Open();
        uitesthooks::Alerts().clear();
    }
    void Open() {
        // settings is built on *ini, so it has to go before ini is replaced; otherwise it would
        // outlive the object it was made from.
        settings.reset();
        ini = std::make_unique<ConfigW>(File().c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        // The section is chosen on the settings object, so every reopened one needs it again
        // before a query is read or written.
        ASSERT_EQ(settings->SetSection(W(u"PalElementBrowser")), 0);
    }
    // The handler is a plain pointer to the member texts. TearDown runs before the members are
    // destroyed, so the global pointer never outlives its target.
    void TearDown() override { ZTSetApplicationTextHandler(nullptr); }
    std::string File() const { return folder.Path() + "/VeskCS.ini"; }
    // Reads the file past the settings object, so a check sees what is really stored. A file that
    // does not exist yet gives an empty string, which still works for a before and after
    // comparison.
    std::string Contents() const {
        std::ifstream in(File());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    AppTxtHand texts;
    testsupport::TempFolder folder{"vesk-element-queries"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    // Alerts end up in the list behind uitesthooks::Alerts, where tests count and read them. SetUp
    // empties that list because it is shared between tests.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
};

TEST_F(ElementQueriesTest, NamesKeepTheirPositionsAndRowsComeBackAsSaved) {
    // A name, an empty part, a second name and a final ";": keys 1 and 3.
    ASSERT_EQ(settings->SetString(W(u"QueryNames"), W(u"Roses;;Tulips;")), 0);
    LBArray2 names;
    ASSERT_EQ(ReadQueryNames(*settings, names), 0);
    EXPECT_EQ(Of(names), (std::vector<std::pair<int32_t, std::string>>{{1, "Roses"}, {3, "Tulips"}}));
    // The free key is the lowest gap, not the highest key plus one: 1 and 3 are taken, so 2. Once
    // Lilies fills the gap, the next is 4.
    EXPECT_EQ(FreeQueryKey(names), 2);
    ASSERT_EQ(names.Add(W(u"Lilies"), FreeQueryKey(names)), 0);
    EXPECT_EQ(FreeQueryKey(names), 4);
    ASSERT_EQ(WriteQueryNames(*settings, names), 0);
    ASSERT_EQ(ReadQueryNames(*settings, names), 0);
    // Writing follows the order of the list and closes gaps. Lilies was added last with key 2, yet
    // comes back as 3, and Tulips moves from 3 to 2. A key held from before a write may therefore
    // name another query afterwards.
    EXPECT_EQ(Of(names), (std::vector<std::pair<int32_t, std::string>>{{1, "Roses"}, {2, "Tulips"}, {3, "Lilies"}}));

    // Five rows, then three over them: loading gives three, the stored fourth and fifth stay.
    ElementCriteria criteria;
    SetRows(criteria, {u"0;0;0;0;0;1;Flowers;0", u"12;2;0;0;1;0;ros;1", u"8;6;0;0;3;0;4;0", u"13;2;0;0;1;0;new;1",
                       u"19;0;0;0;1;0;A-1;0"});
    ASSERT_EQ(SaveQuery(*settings, W(u"Roses"), criteria, 1), 0);
    SetRows(criteria, {u"0;0;0;0;0;1;Flowers;0", u"12;2;0;0;1;0;tul;0", u"21;2;0;0;1;0;vase;1"});
    // The last argument is the flag LoadQuery hands back in shown. It was 1 in the first save and
    // is 0 here, so the 0 read below proves that the second save replaced it.
    ASSERT_EQ(SaveQuery(*settings, W(u"Roses"), criteria, 0), 0);
    // Reopening makes the load depend on the file and not on anything the earlier settings object
    // still holds.
    Open();
    ElementCriteria loaded;
    int32_t shown = -1;
    ASSERT_EQ(LoadQuery(*settings, W(u"Roses"), loaded, shown), 0);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Lines(loaded), (std::vector<std::string>{"0;0;0;0;0;1;Flowers;0", "12;2;0;0;1;0;tul;0",
                                                       "21;2;0;0;1;0;vase;1"}));
    // Row keys are the name plus the row's index from 0, so Roses3 is the fourth row of the first
    // save. It is still in the file although the load returned three rows, so leftover keys must
    // not decide how many rows a query has.
    EXPECT_NE(Contents().find("Roses3=13;2;0;0;1;0;new;1"), std::string::npos) << Contents();

    // An unknown name: one project-type row, the criteria shown by default only when no flag is stored.
    ASSERT_EQ(LoadQuery(*settings, W(u"Never saved"), loaded, shown), 0);
    // loaded still holds the three rows of Roses at this point, so the single row shows that an
    // unknown name resets the criteria instead of leaving the previous query in place.
    EXPECT_EQ(loaded.GetRowsInUse(), 1);
    EXPECT_EQ(loaded.Row(0).kind, kProjectType);
    EXPECT_EQ(loaded.Row(1).kind, kCampaign);
    // Deleted: its rows read as nothing any more.
    ASSERT_EQ(DeleteQuery(*settings, W(u"Roses")), 0);
    // The search is case-sensitive: "tul" occurs in the second row of Roses, while the name Tulips
    // in the name list does not match it.
    EXPECT_EQ(Contents().find("tul"), std::string::npos) << Contents();
}

TEST_F(ElementQueriesTest, NamesThatWouldBreakTheFileAreRefusedAndNothingIsStored) {
    // A name becomes both a part of the ";" separated name list and the start of INI keys, so ";",
    // "=" and line breaks are refused. Reserved names are compared ignoring case: SearchCriteria
    // only as the whole name, so SearchCriteria2 passes, but the list box names as a beginning, so
    // EleListBoxDataOrder fails and "My EleListBoxData" passes.
    const std::vector<std::pair<std::u16string, bool>> cases = {
        {u"Roses", true},
        {u"Roses 2", true},
        {u"Red;Blue", false},
        {u"a=b", false},
        {u"two\nlines", false},
        {u"two\rlines", false},
        {u"", false},
        {u"SearchCriteria", false},
        {u"searchcriteria", false},
        {u"SearchCriteria2", true},
        {u"EleListBoxDataOrder", false},
        {u"elelistboxdata", false},
        {u"EleDetailsCompListBoxDataWidth", false},
        {u"My EleListBoxData", true},
    };
    for (const auto &[name, valid] : cases)
        EXPECT_EQ(IsValidQueryName(ZTWString(name.c_str())), valid) << testsupport::Narrow(ZTWString(name.c_str()));

    const std::string before = Contents();
    EXPECT_FALSE(CheckQueryName(W(u"Red;Blue")));
    // Exactly one alert also shows that the fourteen IsValidQueryName calls above raised none:
    // that function only answers, and CheckQueryName is the one that tells the user.
    ASSERT_EQ(uitesthooks::Alerts().size(), 1u);
    EXPECT_NE(uitesthooks::Alerts()[0].find("cannot be saved"), std::string::npos);
    EXPECT_EQ(Contents(), before);
    uitesthooks::Alerts().clear();
    EXPECT_TRUE(CheckQueryName(W(u"Roses")));
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

TEST_F(ElementQueriesTest, TheGridsVocabulariesFollowTheTypesAndTheConfiguration) {
    using namespace element_criteria_lists;
    LBArray2 list;
    FullTextIndexes none;
    // The number of each entry is the stored operator code, not its position: "greater than" is 6
    // but is listed before "less than" with 4. The outer number selects the vocabulary; 5 is the
    // full-text one and stays empty without an index.
    const std::vector<std::pair<int32_t, std::vector<std::pair<int32_t, std::string>>>> lists = {
        {0, {{0, "equals"}}},
        {1, {{0, "equals"}, {1, "not equals"}, {2, "contains"}}},
        {2, {{0, "equals"}, {1, "not equals"}}},
        {3, {{0, "equals"}, {1, "not equals"}, {6, "greater than"}, {7, "greater or equal"}, {4, "less than"},
             {5, "less or equal"}}},
        {4, {{0, "equals"}, {6, "greater than"}, {7, "greater or equal"}, {4, "less than"}, {5, "less or equal"}}},
        {5, {}},
    };
    for (const auto &[index, entries] : lists) {
        // The same list is passed each time and compared exactly, so a fill has to replace the
        // earlier entries and not append to them.
        ASSERT_EQ(FillOperatorList(index, none, list), 0);
        EXPECT_EQ(Of(list), entries) << index;
    }

    // The indexes and the ignore-case mode as the configuration gives them.
    ASSERT_EQ(settings->SetSection(W(u"IndexedSearch")), 0);
    ASSERT_EQ(settings->SetString(W(u"EnableArticleIndexing"), W(u"Y")), 0);
    ASSERT_EQ(settings->SetString(W(u"EnableComponentIndexing"), W(u"1")), 0);
    ASSERT_EQ(settings->SetString(W(u"EnableElementIndexing"), W(u"N")), 0);
    ASSERT_EQ(settings->SetSection(W(u"Admin")), 0);
    // Admin is the current section here, so the function has to find the IndexedSearch values by
    // itself whatever section the caller left selected.
    const FullTextIndexes indexes = ReadFullTextIndexes(*settings);
    EXPECT_TRUE(indexes.Any());
    ASSERT_EQ(FillOperatorList(5, indexes, list), 0);
    // "Y" and "1" both switch an index on and "N" leaves it out, so the list has Article and
    // Component but no entry for elements. The entry for all comes first.
    EXPECT_EQ(Of(list), (std::vector<std::pair<int32_t, std::string>>{{8, "<All>"}, {10, "Article"}, {13, "Component"}}));
    // Only 1 and 2 are taken over as modes. A number beyond them, such as 3, and text that is no
    // number both fall back to 0.
    for (const auto &[stored, mode] : std::vector<std::pair<const char16_t *, int32_t>>{
             {u"1", 1}, {u"2", 2}, {u"3", 0}, {u"x", 0}, {u"0", 0}}) {
        // Selected again on every pass, so that storing the value does not depend on which section
        // the previous read left current.
        ASSERT_EQ(settings->SetSection(W(u"Admin")), 0);
        ASSERT_EQ(settings->SetString(W(u"IgnoreCaseBySearch"), W(stored)), 0);
        EXPECT_EQ(ReadIgnoreCaseMode(*settings), mode) << testsupport::Narrow(W(stored));
    }

    // The kinds that need several types or an index only with them, in the popup's order.
    LBArray2 first, others;
    ASSERT_EQ(FillCriterionKindLists(first, others, false, true, false), 0);
    EXPECT_EQ(Of(first), (std::vector<std::pair<int32_t, std::string>>{{0, "Project type"}}));
    std::vector<int32_t> kinds;
    for (const auto &entry : Of(others))
        kinds.push_back(entry.first);
    // The order is that of the popup, not numeric: 15 precedes 14, and 21 and 22 precede 18. With
    // these flags 11 and 27 are missing and 18 is offered; the opposite flags below turn that
    // round.
    EXPECT_EQ(kinds, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 14, 16, 17, 21, 22, 18, 19, 20,
                                           23, 24, 25, 26}));
    EXPECT_EQ(Of(others)[11], (std::pair<int32_t, std::string>{13, "Element info"}));
    ASSERT_EQ(FillCriterionKindLists(first, others, true, false, true), 0);
    // FindKey gives a position, so 0 or more means the kind is offered and a negative result means
    // it is not.
    EXPECT_GE(others.FindKey(11), 0);
    EXPECT_LT(others.FindKey(18), 0);
    EXPECT_EQ(others.GetKeyAt(others.GetCount() - 1), 27);
}

TEST(ElementSearchHistory, BackAndForthStopAtTheEndsAndANewSearchGoesLast) {
    SearchHistory history;
    ElementCriteria criteria;
    // With nothing pushed yet, restoring and both moves must refuse instead of reaching for an
    // entry that does not exist.
    EXPECT_FALSE(history.Restore(criteria, false));
    EXPECT_FALSE(history.Back());
    EXPECT_FALSE(history.Forward());
    for (const std::u16string &text : {u"ros", u"tul", u"lil"}) {
        SetRows(criteria, {u"0;0;0;0;0;1;Flowers;0", u"12;2;0;0;1;0;" + text + u";1"});
        history.Push(criteria);
    }
    // Positions count from 0 and a push makes the new entry current, so three pushes end at 2. Two
    // steps back reach 0 and the third is refused.
    EXPECT_EQ(history.GetPosition(), 2);
    EXPECT_FALSE(history.Forward());
    ASSERT_TRUE(history.Back());
    ASSERT_TRUE(history.Back());
    EXPECT_FALSE(history.Back());
    ElementCriteria restored;
    // Filled with three foreign rows first, more than the entry has, so the restore must overwrite
    // two rows and also clear the third.
    SetRows(restored, {u"0;0;0;0;0;7;Other;0", u"13;2;0;0;1;0;x;1", u"13;2;0;0;1;0;y;1"});
    ASSERT_TRUE(history.Restore(restored, false));
    EXPECT_EQ(Lines(restored), (std::vector<std::string>{"0;0;0;0;0;1;Flowers;0", "12;2;0;0;1;0;ros;1"}));
    // Rows beyond the entry are reset.
    EXPECT_EQ(restored.Row(2).kind, kCampaign);
    EXPECT_TRUE(restored.Row(2).text.IsEmpty());

    // With an implicit project type row 0 stays as it is.
    SetRows(restored, {u"0;0;0;0;0;7;Other;0"});
    ASSERT_TRUE(history.Forward());
    ASSERT_TRUE(history.Restore(restored, true));
    // Row 1 comes from the second entry, "tul", while row 0 keeps type 7 and does not take the
    // Flowers type that was stored with that entry.
    EXPECT_EQ(Lines(restored), (std::vector<std::string>{"0;0;0;0;0;7;Other;0", "12;2;0;0;1;0;tul;1"}));

    // Searching after going back appends and makes the new search current.
    SetRows(criteria, {u"0;0;0;0;0;1;Flowers;0", u"12;2;0;0;1;0;new;1"});
    history.Push(criteria);
    // The push happens at position 1 of three entries. The later entry "lil" is not cut off: the
    // new search goes behind it at index 3, and one step back from there finds "lil" again.
    EXPECT_EQ(history.GetCount(), 4);
    EXPECT_EQ(history.GetPosition(), 3);
    ASSERT_TRUE(history.Back());
    ASSERT_TRUE(history.Restore(restored, false));
    EXPECT_EQ(Lines(restored).back(), "12;2;0;0;1;0;lil;1");
}

} // namespace element_queries_test
