// The insert-table dialog: the count entries and the arrangement word as pure arithmetic, then
// the dialog in the headless host as the user fills it in.
#include "base/core/container/LBArray2.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPopup.h"
#include "modules/tables/DlgTableInsert.h"
#include "modules/tables/TableUIDialogs.h"
#include "tables/creator/TabTxtPlainParams.h"
#include "tests/modules/tables/TableDialogHost.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_table_insert_test {

using namespace tabledialoghost;
using hostsim::user::Choose;
using hostsim::user::Click;
using hostsim::user::Type;
using D = DlgTableInsert;

TEST(DlgTableInsertKeys, TheCountEntriesOfEachArrangement) {
    TableDialogHost host; // the entries' texts
    // Wrapping counts down from the column groups: 4 groups give "none" with key 1, then the keys
    // -1 to -3, shown without their sign. Joining counts up to the run: a run of 3 gives "all"
    // with key 0, then 1 to 3. The flat flag slips 0x10000000 in behind "all", but adds nothing
    // when wrapping or when the run is 0. Key 1 is shared: it reads "none" when wrapping and "1"
    // when joining.
    struct Case {
        int32_t arrangement, groups, run, flat;
        std::vector<int32_t> keys;
        std::vector<std::u16string> texts;
    } cases[] = {
        {D::kWrap, 4, 3, 0, {1, -1, -2, -3}, {u"none", u"1", u"2", u"3"}},
        {D::kWrap, 1, 3, 0, {1}, {u"none"}},
        {D::kWrap, 0, 3, 0, {1}, {u"none"}},
        {D::kWrap, 12, 3, 1, {1, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11}, {}},
        {D::kJoin, 4, 3, 0, {0, 1, 2, 3}, {u"all", u"1", u"2", u"3"}},
        {D::kJoin, 4, 3, 1, {0, 0x10000000, 1, 2, 3}, {u"all", u"all without paragraph", u"1", u"2", u"3"}},
        {D::kJoin, 4, 0, 1, {1}, {u"1"}},
        {D::kJoin, 4, -1, 0, {1}, {u"1"}},
    };
    for (const Case &c : cases) {
        // A fresh array for each case keeps the keys of one case out of the next comparison.
        LBArray2 entries;
        ASSERT_EQ(D::CountEntries(c.arrangement, c.groups, c.run, c.flat, entries), 0);
        std::vector<int32_t> keys;
        std::vector<std::u16string> texts;
        for (int32_t i = 0; i < entries.GetCount(); ++i) {
            keys.push_back(entries.GetKeyAt(i));
            texts.push_back(entries.GetTextAt(i)->GetText());
        }
        EXPECT_EQ(keys, c.keys) << c.arrangement << " " << c.groups << " " << c.run;
        // A case without texts is the long list of 12 groups. Its keys are compared in full above,
        // and of the texts just the last is checked: key -11 must read "11", so the dropped sign
        // also holds for two digits.
        if (!c.texts.empty())
            EXPECT_EQ(texts, c.texts) << c.arrangement << " " << c.groups << " " << c.run;
        else
            EXPECT_EQ(texts.back(), u"11");
    }
}

TEST(DlgTableInsertKeys, TheDirectionFlagGoesOnlyOnAJoinOfMoreThanOneRecord) {
    // The flag is the bit 0x10000 set on top of the count, so 3 becomes 0x10003. The counts 1, 0
    // and -2 pass through unchanged even with the flag on. So does 0x10000000: although it is
    // numerically above 1, it is the key for "all without paragraph" and no record count, so a
    // bare test for greater than 1 would wrongly turn it into 0x10010000.
    struct Case {
        int32_t count, flag, word;
    } cases[] = {
        {3, 1, 0x10003}, {3, 0, 3}, {2, 1, 0x10002}, {1, 1, 1}, {0, 1, 0}, {0x10000000, 1, 0x10000000},
        {-2, 1, -2},     {1, 0, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(D::GetArrangementWord(c.count, c.flag), c.word) << c.count << " " << c.flag;
}

// A snapshot of the controls that depend on each other. The start values of the flags are the
// opposite of what a newly opened dialog has to show, so a step that did not run cannot pass the
// checks on the first snapshot.
struct Seen {
    bool tabStopsChecked = false, tabStopsEnabled = false, delimiterEnabled = true, linesEnabled = false,
         thicknessEnabled = true, directionEnabled = true, headlineEnabled = false;
    int32_t countIndex = -1, arrangementIndex = -1;
    std::vector<std::u16string> counts;
};

// Reads the check and enabled states through the window and the popups' selected indexes through
// the dialog's own controls. It has to be called inside a step, while the window exists; the
// returned copy can then be compared after the dialog has closed.
Seen Look(IWindow *window, D &dialog) {
    Seen s;
    s.tabStopsChecked = Checked(window, view_table_insert::kTabStops);
    s.tabStopsEnabled = Enabled(window, view_table_insert::kTabStops);
    s.delimiterEnabled = Enabled(window, view_table_insert::kDelimiter);
    s.linesEnabled = Enabled(window, view_table_insert::kVerticalLines);
    s.thicknessEnabled = Enabled(window, view_table_insert::kThickness);
    s.directionEnabled = Enabled(window, view_table_insert::kDirection);
    s.headlineEnabled = Enabled(window, view_table_insert::kHeadline);
    s.countIndex = ControlOf<IxPopup>(dialog, view_table_insert::kCount)->GetSelectedIndex();
    s.arrangementIndex = ControlOf<IxPopup>(dialog, view_table_insert::kArrangement)->GetSelectedIndex();
    s.counts = Entries(window, view_table_insert::kCount);
    return s;
}

TEST(DlgTableInsert, AFlatListWrappedWithADelimiterAndAHeadline) {
    TableDialogHost host;
    // The 3 is the run and the 4 the column groups, which the two count lists below bear out:
    // joining offers 1 to 3, wrapping offers 1 to 4 - 1 = 3. The last argument marks the flat list
    // and brings in "all without paragraph".
    D dialog(0, 3, 4, 1, 1, 0, 1);
    ASSERT_EQ(dialog.headlines.Add(ZTWString(u"no headline"), 0), 0);
    // The key 7 differs from the entry's index 1, so the check on headlineKey can tell whether the
    // dialog hands back the key or the position.
    ASSERT_EQ(dialog.headlines.Add(ZTWString(u"Field names"), 7), 0);
    Seen start, allFlat, wrapped;
    // The step is handed over before DoModal and plays the user while the dialog is open. What it
    // sees goes into locals that are checked afterwards, and its last click closes the dialog.
    host.Step([&](IWindow *window) {
        start = Look(window, dialog);
        // "all without paragraph" gives up the headline and the tab stops.
        Choose(window, view_table_insert::kCount, 1);
        allFlat = Look(window, dialog);
        Choose(window, view_table_insert::kArrangement, 0);
        wrapped = Look(window, dialog);
        // The count has to be chosen after the arrangement, because the change of arrangement
        // refills the list. Index 2 now means "2" with key -2; in the joining list it would have
        // been "1".
        Choose(window, view_table_insert::kCount, 2);
        Choose(window, view_table_insert::kHeadline, 1);
        // No click on the tab stops is needed before typing: the flat choice has unchecked them.
        // That "R&D" comes back, and not a tab, shows that returning to wrapping does not check
        // them again.
        Type(window, view_table_insert::kDelimiter, u"R&D");
        Click(window, kOkButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);

    // Index 1 is joining and index 0 wrapping. The count starts at the entry with key 1, which
    // sits at index 2 here because "all" and the flat entry stand before it.
    EXPECT_EQ(start.arrangementIndex, 1);
    EXPECT_EQ(start.counts, (std::vector<std::u16string>{u"all", u"all without paragraph", u"1", u"2", u"3"}));
    EXPECT_EQ(start.countIndex, 2); // "1"
    EXPECT_TRUE(start.tabStopsChecked && start.tabStopsEnabled && start.linesEnabled && start.headlineEnabled);
    EXPECT_FALSE(start.delimiterEnabled || start.thicknessEnabled || start.directionEnabled);

    // With the flat choice the delimiter edit is the one way left to separate the values, so it
    // opens just as the tab stops and the lines close.
    EXPECT_FALSE(allFlat.headlineEnabled || allFlat.tabStopsChecked || allFlat.tabStopsEnabled || allFlat.linesEnabled);
    EXPECT_TRUE(allFlat.delimiterEnabled);
    EXPECT_FALSE(allFlat.directionEnabled);

    // Wrapping offers one less than the column groups; the remembered key is not among them.
    EXPECT_EQ(wrapped.counts, (std::vector<std::u16string>{u"none", u"1", u"2", u"3"}));
    EXPECT_EQ(wrapped.countIndex, 0);
    EXPECT_TRUE(wrapped.headlineEnabled && wrapped.tabStopsEnabled);

    EXPECT_EQ(dialog.ok, 1);
    EXPECT_EQ(dialog.arrangement, -2);
    EXPECT_EQ(dialog.headlineKey, 7);
    EXPECT_EQ(testsupport::Narrow(dialog.delimiter), "R&D");
    EXPECT_EQ(dialog.thickness, 0);
    // The typed delimiter is plain text: it enters the aic text escaped, while a format's
    // separator, an aic fragment, enters as it is.
    TabTxtPlainParams plain;
    plain.Separator = dialog.delimiter;
    EXPECT_EQ(testsupport::Narrow(plain.AicText(plain.Separator)), testsupport::Narrow(AicPlainText(dialog.delimiter)));
    EXPECT_NE(testsupport::Narrow(plain.AicText(plain.Separator)), "R&D");
    // The separator stays the same and only the flag changes, so the difference between the two
    // results comes from the flag alone.
    plain.TextsAreAic = 1;
    EXPECT_EQ(testsupport::Narrow(plain.AicText(plain.Separator)), "R&D");
}

TEST(DlgTableInsert, JoiningThreeInTheSecondDirectionWithVerticalLines) {
    TableDialogHost host;
    D dialog(0, 3, 2, 1, 0, 0, 0);
    // Each flag starts as the opposite of its expected value, so that a step that was skipped
    // shows up as a failure.
    bool directionAtOne = true, directionAtThree = false, thicknessOn = false, stillOpen = false;
    int32_t picture = 0;
    size_t alertsAfterBadNumber = 0;
    host.Step([&](IWindow *window) {
        // Without the flat entry the list is "all", "1", "2", "3", so here the index equals the
        // count.
        Choose(window, view_table_insert::kCount, 1); // "1"
        directionAtOne = Enabled(window, view_table_insert::kDirection);
        Choose(window, view_table_insert::kCount, 3); // "3"
        directionAtThree = Enabled(window, view_table_insert::kDirection);
        Click(window, view_table_insert::kDirection);
        picture = ControlOf<IxImageButton>(dialog, view_table_insert::kDirection)->GetValue();
        Click(window, view_table_insert::kVerticalLines);
        thicknessOn = Enabled(window, view_table_insert::kThickness);
        // A thickness that is no number keeps the dialog open.
        Type(window, view_table_insert::kThickness, u"0,5x");
        Click(window, kOkButton);
        alertsAfterBadNumber = uitesthooks::Alerts().size();
        // Both signs are needed: the widget still exists, and ok has not been set by the refused
        // click. Only then can the same window take the corrected number.
        stillOpen = dialoghost::Widget(window, view_table_insert::kThickness) != nullptr && dialog.ok == 0;
        Type(window, view_table_insert::kThickness, u"0,5");
        Click(window, kOkButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(directionAtOne);
    EXPECT_TRUE(directionAtThree);
    EXPECT_EQ(picture, D::kPictureSecondDirection);
    EXPECT_TRUE(thicknessOn);
    EXPECT_EQ(alertsAfterBadNumber, 1u);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.ok, 1);
    // The 3 from the count and the bit 0x10000 from the direction button, put together in one
    // word.
    EXPECT_EQ(dialog.arrangement, 0x10003);
    // Nothing was typed as delimiter and the tab stops stayed on, so the answer is the tab
    // character itself. The thickness was typed with a decimal comma and comes back as 0.5.
    EXPECT_EQ(testsupport::Narrow(dialog.delimiter), "\t");
    EXPECT_DOUBLE_EQ(dialog.thickness, 0.5);
    EXPECT_EQ(dialog.headlineKey, 0); // no headline offered
}

TEST(DlgTableInsert, TableObjectsAndEmptyDelimitersGiveOneBlankAndCancelTouchesNothing) {
    {
        TableDialogHost host;
        // The leading 1 is what makes this the table-objects case. Delimiter, tab stops, lines and
        // thickness are all closed to the user, yet OK has to hand back a usable delimiter, which
        // is the blank.
        D dialog(1, 2, 3, 1, 1, 1, 0);
        bool anyEnabled = true;
        host.Step([&](IWindow *window) {
            anyEnabled =
                Enabled(window, view_table_insert::kDelimiter) || Enabled(window, view_table_insert::kTabStops) ||
                Enabled(window, view_table_insert::kVerticalLines) || Enabled(window, view_table_insert::kThickness);
            Click(window, kOkButton);
        });
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_FALSE(anyEnabled);
        EXPECT_EQ(dialog.ok, 1);
        EXPECT_EQ(testsupport::Narrow(dialog.delimiter), " ");
        EXPECT_EQ(dialog.arrangement, 1);
    }
    {
        TableDialogHost host;
        D dialog(0, 2, 3, 0, 1, 0, 0);
        host.Step([&](IWindow *window) {
            Click(window, view_table_insert::kTabStops); // off: the delimiter edit, left empty
            Click(window, kOkButton);
        });
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(testsupport::Narrow(dialog.delimiter), " ");
    }
    {
        TableDialogHost host;
        D dialog(0, 2, 3, 1, 1, 0, 0);
        // Marker values that the dialog would overwrite on OK: the chosen index 2 stands for the
        // count 2. After Cancel both must still be there.
        dialog.arrangement = 99;
        dialog.delimiter = ZTWString(u"keep");
        host.Step([&](IWindow *window) {
            Choose(window, view_table_insert::kCount, 2);
            Click(window, kCancelButton);
        });
        // DoModal also returns 0 after Cancel, so ok is what tells the two ways out apart.
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(dialog.ok, 0);
        EXPECT_EQ(dialog.arrangement, 99);
        EXPECT_EQ(testsupport::Narrow(dialog.delimiter), "keep");
    }
}

// The table user interface's insert action reaches the dialog through its hook: the layout it is
// told becomes the dialog's, the answers come back into it, and Cancel is the cancel code.
TEST(DlgTableInsert, TheUserInterfacesHookRunsTheDialogAndHandsBackItsAnswers) {
    ModTableUI::Dialogs dialogs = MakeTableUIDialogs();
    // The layout keeps just a pointer to this array, so it has to outlive both blocks that use it.
    LBArray2 headlines;
    ASSERT_EQ(headlines.Add(ZTWString(u"no headline"), 0), 0);
    ASSERT_EQ(headlines.Add(ZTWString(u"Field names"), 7), 0);
    {
        TableDialogHost host;
        ModTableUI::InsertLayout layout;
        layout.rowRun = 3;
        layout.columnGroups = 4;
        layout.tabStops = 1;
        layout.headlineOffered = 1;
        layout.flatList = 1;
        layout.headlines = &headlines;
        std::vector<std::u16string> offered;
        host.Step([&](IWindow *window) {
            offered = Entries(window, view_table_insert::kHeadline);
            // The detour over the flat entry unchecks the tab stops, which this layout switches
            // on; the delimiter typed later depends on it. Index 2 is chosen after the switch to
            // wrapping and therefore gives -2.
            Choose(window, view_table_insert::kCount, 1);
            Choose(window, view_table_insert::kArrangement, 0);
            Choose(window, view_table_insert::kCount, 2);
            Choose(window, view_table_insert::kHeadline, 1);
            Type(window, view_table_insert::kDelimiter, u"R&D");
            Click(window, kOkButton);
        });
        ASSERT_EQ(dialogs.insertTable(layout), 0);
        EXPECT_EQ(offered, (std::vector<std::u16string>{u"no headline", u"Field names"}));
        EXPECT_EQ(layout.arrangement, -2);
        EXPECT_EQ(layout.headline, 7);
        EXPECT_EQ(testsupport::Narrow(layout.delimiter), "R&D");
    }
    {
        TableDialogHost host;
        ModTableUI::InsertLayout layout;
        layout.headlines = &headlines;
        layout.arrangement = 99;
        host.Step([&](IWindow *window) { Click(window, kCancelButton); });
        // Unlike DoModal, the hook reports Cancel in its return value. The 99 shows that the
        // layout was not written on that way.
        EXPECT_EQ(dialogs.insertTable(layout), ZTErr::CMDCANC);
        EXPECT_EQ(layout.arrangement, 99);
    }
}

} // namespace dlg_table_insert_test
