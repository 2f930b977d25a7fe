// The crop-format editor in the headless host: a new format under the proposed name, a proposed
// name already in use refused, a format renamed and changed under its own name, the last format
// deleted with the one before it selected, and "<none>" neither changed nor deleted; the list
// comes back after OK only.
#include "app/core/AppTxtHand.h"
#include "app/ui/DlgEditText.h"
#include "modules/components/CropRectData.h"
#include "modules/components/dialogs/CompDialogViews.h"
#include "modules/components/dialogs/DlgEditCropRect.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace crop_format_dialog_test {

using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::TextOf;
using uitesthooks::kCancel;
using uitesthooks::kOk;

using Format = std::tuple<std::string, int, int, int>; // name, width, height, mode

// Drives the crop-format dialog with scripted steps and checks the list it hands back. A test
// queues its steps first, in the order the modal dialogs open, and then starts the dialog, which
// runs them. A step that clicks New or Change stays inside that click while the next queued step
// answers the name dialog. The steps note what they see in local variables, which are checked
// after the dialog has closed.
class CropFormatDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.AddViews(CompDialogViewResources());
        ASSERT_EQ(texts.LoadTextResources(), 0);
        // The language has to be fixed because the proposed names are compared as English text,
        // such as "400 x 300 Fixed size".
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        ASSERT_EQ(formats.AddCopy(CropRectData(testsupport::W("<none>"), 0, 0, 0)), 0);
        ASSERT_EQ(formats.AddCopy(CropRectData(testsupport::W("16 x 9 Aspect ratio"), 16, 9, 0)), 0);
        ASSERT_EQ(formats.AddCopy(CropRectData(testsupport::W("Square"), 300, 300, 1)), 0);
    }
    // Shows the dialog on the fixture's formats and flattens the returned rows into tuples, which
    // compare as a whole list. The queued steps must end in OK, as the list is read back
    // afterwards; after receives the index of the row selected at the end.
    std::vector<Format> Run(int32_t selected, int32_t &after) {
        DlgEditCropRect dialog;
        EXPECT_EQ(dialog.SetFormats(formats, selected), 0);
        EXPECT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        CropRectDataArr back;
        EXPECT_EQ(dialog.GetFormats(back, after), 0);
        std::vector<Format> out;
        for (int32_t i = 0; i < back.GetCount(); ++i) {
            const CropRectData &f = *back.GetAt(i);
            out.emplace_back(testsupport::Narrow(f.component.kombezc), static_cast<int>(f.formatWidth),
                             static_cast<int>(f.formatHeight), f.formatMode);
        }
        return out;
    }

    uidialoghost::UiDialogHost ui;
    AppTxtHand texts;
    CropRectDataArr formats;
};

TEST_F(CropFormatDialogTest, ANewFormatTakesTheProposedNameUnlessItIsInUse) {
    std::u16string proposed, refused;
    // Starts as the opposite of what is expected, so a step that never ran fails the test.
    bool okForTaken = true;
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_edit_crop_rect::kWidth, u"400");
        hostsim::user::Type(window, view_edit_crop_rect::kHeight, u"300");
        Click(window, view_edit_crop_rect::kFixedSize);
        Click(window, view_edit_crop_rect::kNew);
        // The same size as a ratio is the name of a format there is.
        hostsim::user::Type(window, view_edit_crop_rect::kWidth, u"16");
        hostsim::user::Type(window, view_edit_crop_rect::kHeight, u"9");
        // The first format switched the kind to fixed size, so the ratio has to be chosen again
        // before 16 and 9 propose the name already in use.
        Click(window, view_edit_crop_rect::kAspectRatio);
        Click(window, view_edit_crop_rect::kNew);
        Click(window, kOk);
    });
    ui.Step([&](IWindow *window) {
        proposed = TextOf(window, view_dlg_edit_text::kEdit);
        Click(window, kOk);
    });
    // Answers the second New. With OK disabled for the taken name, Cancel is the way out, and the
    // list checked below has gained one format, not two.
    ui.Step([&](IWindow *window) {
        refused = TextOf(window, view_dlg_edit_text::kEdit);
        okForTaken = Enabled(window, kOk);
        Click(window, kCancel);
    });
    int32_t selected = -1;
    const std::vector<Format> back = Run(0, selected);
    EXPECT_EQ(proposed, u"400 x 300 Fixed size");
    EXPECT_EQ(refused, u"16 x 9 Aspect ratio");
    EXPECT_FALSE(okForTaken);
    EXPECT_EQ(back, (std::vector<Format>{{"<none>", 0, 0, 0},
                                         {"16 x 9 Aspect ratio", 16, 9, 0},
                                         {"Square", 300, 300, 1},
                                         {"400 x 300 Fixed size", 400, 300, 1}}));
    // The new format is appended behind the three existing rows and selected, which gives index 3.
    EXPECT_EQ(selected, 3);
}

TEST_F(CropFormatDialogTest, AFormatIsChangedUnderItsOwnNameAndTheLastDeletedSelectsTheOneBefore) {
    std::u16string shownWidth, shownHeight;
    bool ownNameAllowed = false;
    ui.Step([&](IWindow *window) {
        hostsim::user::Choose(window, view_edit_crop_rect::kFormats, 1);
        shownWidth = TextOf(window, view_edit_crop_rect::kWidth);
        shownHeight = TextOf(window, view_edit_crop_rect::kHeight);
        hostsim::user::Type(window, view_edit_crop_rect::kWidth, u"4");
        hostsim::user::Type(window, view_edit_crop_rect::kHeight, u"3");
        Click(window, view_edit_crop_rect::kChange);
        // The change is finished by now, because the name dialog has closed inside the click
        // before; Square is still at index 2.
        hostsim::user::Choose(window, view_edit_crop_rect::kFormats, 2);
        Click(window, view_edit_crop_rect::kDelete);
        Click(window, kOk);
    });
    ui.Step([&](IWindow *window) {
        // Read before anything is typed, so it judges the name the dialog opened with.
        ownNameAllowed = Enabled(window, kOk);
        hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Photo");
        Click(window, kOk);
    });
    int32_t selected = -1;
    const std::vector<Format> back = Run(0, selected);
    EXPECT_EQ(shownWidth, u"16");
    EXPECT_EQ(shownHeight, u"9");
    EXPECT_TRUE(ownNameAllowed);
    EXPECT_EQ(back, (std::vector<Format>{{"<none>", 0, 0, 0}, {"Photo", 4, 3, 0}}));
    // Deleting index 2, the last of three rows, leaves 0 and 1, and the selection falls back to 1.
    EXPECT_EQ(selected, 1);
}

TEST_F(CropFormatDialogTest, NoneIsNeitherChangedNorDeletedAndCancelKeepsTheCallersList) {
    // The button states at three moments; all start as false, so the expectations of true also
    // prove that the step ran.
    struct Seen {
        bool change, remove, create;
    } atNone{}, withoutSize{}, atSquare{};
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, view_edit_crop_rect::kWidth, u"10");
        hostsim::user::Type(window, view_edit_crop_rect::kHeight, u"10");
        atNone = {Enabled(window, view_edit_crop_rect::kChange), Enabled(window, view_edit_crop_rect::kDelete),
                  Enabled(window, view_edit_crop_rect::kNew)};
        hostsim::user::Choose(window, view_edit_crop_rect::kFormats, 2);
        atSquare = {Enabled(window, view_edit_crop_rect::kChange), Enabled(window, view_edit_crop_rect::kDelete),
                    Enabled(window, view_edit_crop_rect::kNew)};
        // With a height of 0 there is no size to store, which turns off Change and New; Delete
        // needs none and stays enabled.
        hostsim::user::Type(window, view_edit_crop_rect::kHeight, u"0");
        withoutSize = {Enabled(window, view_edit_crop_rect::kChange), Enabled(window, view_edit_crop_rect::kDelete),
                       Enabled(window, view_edit_crop_rect::kNew)};
        // Deletes Square in the dialog before cancelling, so the count of 3 at the end shows that
        // the caller's list was not edited in place.
        Click(window, view_edit_crop_rect::kDelete);
        Click(window, kCancel);
    });
    // Run is not used here because it reads the list back, which belongs to a dialog closed with
    // OK.
    DlgEditCropRect dialog;
    ASSERT_EQ(dialog.SetFormats(formats, 0), 0);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetResult(), kCancel);
    EXPECT_FALSE(atNone.change);
    EXPECT_FALSE(atNone.remove);
    EXPECT_TRUE(atNone.create);
    EXPECT_TRUE(atSquare.change);
    EXPECT_TRUE(atSquare.remove);
    EXPECT_FALSE(withoutSize.change);
    EXPECT_TRUE(withoutSize.remove);
    EXPECT_FALSE(withoutSize.create);
    // The caller's own list is what it handed in.
    EXPECT_EQ(formats.GetCount(), 3);
}

} // namespace crop_format_dialog_test
