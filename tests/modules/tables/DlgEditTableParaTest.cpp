// The table-characteristics dialog: its number readers, then the dialog in the headless host
// editing a text table format's name, minimum free space and field settings.
#include "base/core/container/LBArray2.h"
#include "host/core/InUnitsFacadeRoutines.h"
#include "ix/objects/IxUnitUtils.h"
#include "ix/objects/IxUnitsFacadeSlot.h"
#include "modules/tables/DlgEditTablePara.h"
#include "platform/hostsim/model/documents/HostUnits.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSettings.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/modules/tables/TableDialogHost.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace dlg_edit_table_para_test {

using namespace tabledialoghost;
using hostsim::user::Choose;
using hostsim::user::Click;
using hostsim::user::ShownText;
using hostsim::user::Type;
using D = DlgEditTablePara;

// The host's unit class of millimetres.
constexpr int32_t kMillimetres = 0x1205;

// Both readers take a leading number and drop what follows it, and the test compares them on like
// input. A scale of "75,5" stops at the comma and gives 0.75, while a length of "3,5" gives 3.5.
TEST(DlgEditTableParaNumbers, AScaleEndsAtACommaWhileALengthReadsItAsAPoint) {
    // The fraction is the percentage over 100, kept only when it lies strictly between 0 and 1:
    // "99.99" gives 0.9999, but "100", "150", "0", "-5" and unreadable or empty text all give 0,
    // the value for no scaling.
    struct Scale {
        const char16_t *text;
        double fraction;
    } scales[] = {{u"75", 0.75}, {u"75,5", 0.75}, {u"75.5", 0.755}, {u" 50%", 0.5}, {u"100", 0},       {u"150", 0},
                  {u"0", 0},     {u"-5", 0},      {u"abc", 0},      {u"", 0},       {u"99.99", 0.9999}};
    // A leading blank or plus sign is accepted and a trailing unit is skipped, so "+1,25 mm" reads
    // as 1.25; text without a number reads as 0.
    struct Length {
        const char16_t *text;
        double value;
    } lengths[] = {{u"3,5", 3.5}, {u"3.5", 3.5}, {u" 2", 2}, {u"x", 0}, {u"+1,25 mm", 1.25}};
    // Where a German locale is installed it is the process's while the texts are read: it has no
    // say, though the standard readers would take "3.5" there as 3.
    const char *before = std::setlocale(LC_NUMERIC, nullptr);
    // The name has to be copied before the next setlocale call, which may overwrite the string the
    // pointer refers to.
    const std::string saved = before ? before : "C";
    // A null result means the locale is not installed and the current one stays in force, so the
    // checks still run and the trace tells which case it was.
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    SCOPED_TRACE(german ? "under de_DE" : "in the C locale only");
    for (const Scale &s : scales)
        EXPECT_DOUBLE_EQ(D::ParseMinScale(ZTWString(s.text)), s.fraction) << testsupport::Narrow(ZTWString(s.text));
    for (const Length &l : lengths)
        EXPECT_DOUBLE_EQ(D::ParseLength(ZTWString(l.text)), l.value) << testsupport::Narrow(ZTWString(l.text));
    // Formatting is checked while the German locale may still be set: two decimals, rounded, with
    // a point.
    EXPECT_EQ(testsupport::Narrow(D::FormatLength(3.5)), "3.50");
    EXPECT_EQ(testsupport::Narrow(D::FormatLength(9.921259)), "9.92");
    // The locale belongs to the whole process, so it is put back for later tests. The checks above
    // are EXPECTs, which do not return early, so this line is reached even when one fails.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TabTxtFldFormat3 *Field(int32_t fieldId, int32_t lineId, double scale) {
    auto *field = new TabTxtFldFormat3;
    field->FieldId = fieldId;
    field->LineId = lineId;
    field->MinFontScale = scale;
    return field;
}

// The line's id doubles as its row kind. AddField is checked with EXPECT because ASSERT cannot be
// used in a function that returns a value.
TabTxtLineFormat3 *Line(int32_t lineId, std::vector<TabTxtFldFormat3 *> fields, int32_t body) {
    auto *line = new TabTxtLineFormat3;
    line->LineId = lineId;
    line->RowKind = lineId;
    line->BodyLineFlag = body;
    for (TabTxtFldFormat3 *field : fields)
        EXPECT_EQ(0, line->AddField(field));
    return line;
}

// A head line with the name, a body line with price (scaled to 75 %) and size (over 100 %, so
// not scaled); 10 points of free space.
struct EditTableParaTest : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(format.AddLine(Line(1, {Field(7, 1, 0)}, 0)), 0);
        ASSERT_EQ(format.AddLine(Line(2, {Field(8, 2, 0.75), Field(9, 2, 1.2)}, 1)), 0);
        format.MinFreeSpace = 10;
        for (const auto &[text, key] :
             std::vector<std::pair<std::u16string, int32_t>>{{u"Name", 7}, {u"Price", 8}, {u"Size", 9}, {u"Other", 11}})
            ASSERT_EQ(fields.Add(ZTWString(text.c_str()), key), 0);
        ASSERT_EQ(others.Add(ZTWString(u"Other format"), 1), 0);
    }
    void TearDown() override { hostsim::HostUnits::Reset(); }
    // Both settings start at -1, a value no test expects, so a lookup that fills in nothing shows
    // up as a failure.
    TabTxtFldSettings Settings(int32_t fieldId) {
        TabTxtFldSettings s{-1, -1};
        format.GetFieldSettings(fieldId, s);
        return s;
    }

    TableDialogHost host;
    testsupport::ScopedSlot<IxUnitsFacadeHost> units{IxUnitsFacadeSlot, InUnitsFacadeRoutines};
    TableTxtFormat3 format;
    LBArray2 fields;
    LBArray2 others;
};

// The defaulted comparison covers all six members, so one EXPECT_EQ checks the check boxes, their
// locks and the text together.
struct FieldState {
    bool flexibleEnabled, flexibleChecked, scaleEnabled, scaleChecked, minEnabled;
    std::u16string min;
    bool operator==(const FieldState &) const = default;
};

FieldState StateOf(IWindow *window) {
    // The values are matched to the members by position, and swapped bools would still compile, so
    // this order must follow the declaration.
    return {Enabled(window, view_edit_table_para::kFlexible),  Checked(window, view_edit_table_para::kFlexible),
            Enabled(window, view_edit_table_para::kFontScale), Checked(window, view_edit_table_para::kFontScale),
            Enabled(window, view_edit_table_para::kMinScale),  ShownText(window, view_edit_table_para::kMinScale)};
}

TEST_F(EditTableParaTest, EditsAreWrittenBackOnOk) {
    D dialog(ZTWString(u"Mine"), format, others, fields);
    FieldState name{}, price{}, priceUnscaled{}, priceFlexible{}, size{};
    std::u16string shownPoints, shownMm;
    std::vector<std::u16string> unitNames;
    // The two counts start out different, so their comparison fails if the step never gets as far
    // as filling them.
    int32_t unitCount = 0, offeredCount = -1;
    std::vector<bool> okStates;
    bool bothEverChecked = false;
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_edit_table_para::kFields});
        shownPoints = ShownText(window, view_edit_table_para::kMinFree);
        unitNames = Entries(window, view_edit_table_para::kUnit);
        name = StateOf(window);
        // The free space in millimetres, typed with a decimal comma.
        ZTKeyArr offered;
        ASSERT_EQ(IxUnitUtils::GetUnitClasses(offered), 0);
        // The position in the offered classes is used as the entry to choose, which holds only
        // while the combo box lists the units in the same order.
        const int32_t mm = offered.Find(kMillimetres);
        ASSERT_GE(mm, 0);
        unitCount = static_cast<int32_t>(unitNames.size());
        offeredCount = offered.GetCount();
        // Changing the unit converts the number shown: 10 points * 25.4 / 72 = 3.53 mm.
        Choose(window, view_edit_table_para::kUnit, mm);
        shownMm = ShownText(window, view_edit_table_para::kMinFree);
        Type(window, view_edit_table_para::kMinFree, u"3,5");

        screen.ClickRow(view_edit_table_para::kFields, 1);
        price = StateOf(window);
        // Unchecking the scale unlocks the flexible width and disables the minimum, whose text
        // "75" stays visible.
        Click(window, view_edit_table_para::kFontScale);
        priceUnscaled = StateOf(window);
        Click(window, view_edit_table_para::kFlexible);
        priceFlexible = StateOf(window);
        for (const FieldState &s : {name, price, priceUnscaled, priceFlexible})
            bothEverChecked = bothEverChecked || (s.flexibleChecked && s.scaleChecked);

        // Going to another row must keep the edits made to price, which are checked in the format
        // after OK.
        screen.ClickRow(view_edit_table_para::kFields, 2);
        size = StateOf(window);
        Click(window, view_edit_table_para::kFontScale);
        // As a scale this ends at the comma, so 0.60 is stored, not 0.607.
        Type(window, view_edit_table_para::kMinScale, u"60,7");
        // The name: another format's is refused, an empty one too, the own one and a new one not.
        for (const char16_t *typed : {u"Other format", u"", u"Mine", u"Renamed"}) {
            // The last name typed has to be an accepted one, since OK is clicked next and that
            // name is the result.
            Type(window, view_edit_table_para::kName, typed);
            okStates.push_back(Enabled(window, kOkButton));
        }
        Click(window, kOkButton);
    });
    // Zero comes back after Cancel as well, so the result does not tell which button closed the
    // dialog.
    ASSERT_EQ(dialog.DoModal(), 0);

    // The host's units without custom ones, in its order; the ruler's points at first.
    EXPECT_EQ(unitCount, offeredCount);
    EXPECT_EQ(shownPoints, u"10.00");
    EXPECT_EQ(shownMm, u"3.53");
    // The head line's field may not take a flexible width; it is not scaled.
    EXPECT_EQ(name, (FieldState{false, false, true, false, false, u""}));
    EXPECT_EQ(price, (FieldState{false, false, true, true, true, u"75"}));
    EXPECT_EQ(priceUnscaled, (FieldState{true, false, true, false, false, u"75"}));
    EXPECT_EQ(priceFlexible.scaleEnabled, false);
    EXPECT_EQ(priceFlexible.flexibleChecked, true);
    // Whichever is checked locks the other.
    EXPECT_FALSE(bothEverChecked);
    // Over 100 % counts as no scaling.
    EXPECT_EQ(size, (FieldState{true, false, true, false, false, u""}));
    EXPECT_EQ(okStates, (std::vector<bool>{false, false, true, true}));

    EXPECT_EQ(testsupport::Narrow(dialog.name), "Renamed");
    // The value comes from the typed 3.5 mm, about 9.92126 points. The tight tolerance would
    // reject one rounded to the displayed 9.92.
    EXPECT_NEAR(format.MinFreeSpace, 3.5 * 72.0 / 25.4, 1e-9);
    EXPECT_EQ(Settings(8).FlexibleWidth, 1);
    // The flexible width wins: the scale is written as 0 although "75" was still in the disabled
    // box after unchecking.
    EXPECT_DOUBLE_EQ(Settings(8).MinFontScale, 0);
    EXPECT_EQ(Settings(9).FlexibleWidth, 0);
    EXPECT_DOUBLE_EQ(Settings(9).MinFontScale, 0.60);
    EXPECT_DOUBLE_EQ(Settings(7).MinFontScale, 0);
}

TEST_F(EditTableParaTest, CancelLeavesTheFormatAsItWas) {
    D dialog(ZTWString(u"Mine"), format, others, fields);
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_edit_table_para::kFields});
        // The unit has not been changed here, so 99 is in points and reaches the working copy
        // unconverted.
        Type(window, view_edit_table_para::kMinFree, u"99");
        screen.ClickRow(view_edit_table_para::kFields, 1);
        Click(window, view_edit_table_para::kFontScale);
        // Leaving the price row before Cancel checks that an edit already left behind is discarded
        // too.
        screen.ClickRow(view_edit_table_para::kFields, 0);
        Click(window, kCancelButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_DOUBLE_EQ(format.MinFreeSpace, 10);
    // The format keeps 0.75 while the working copy holds 0, which shows that edits reach the
    // caller's format only through OK.
    EXPECT_DOUBLE_EQ(Settings(8).MinFontScale, 0.75);
    EXPECT_EQ(testsupport::Narrow(dialog.name), "Mine");
    // The dialog's own copy took the edits.
    EXPECT_DOUBLE_EQ(dialog.GetWorkingCopy().MinFreeSpace, 99);
    TabTxtFldSettings copied{};
    dialog.GetWorkingCopy().GetFieldSettings(8, copied);
    EXPECT_DOUBLE_EQ(copied.MinFontScale, 0);
}

} // namespace dlg_edit_table_para_test
