// The image-crop dialog in the headless host over the components of a login on the demo database:
// OK without changes leaves a component's crop text as it was for every quarter turn of an image
// wider than high, two duplicated crops become two new components with their cropped previews, and
// a save that fails keeps the dialog open with its message.
#include "app/core/AppTxtHand.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/geometry/ZTRealPointArr.h"
#include "base/geometry/ZTRealRectArr.h"
#include "app/contracts/IEditComponentHelperUI.h"
#include "base/core/container/LBArray2.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "host/ui/imageview/IInImageViewDataProvider.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "datamodel/komData.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "modules/components/ModComp.h"
#include "modules/components/dialogs/CompDialogViews.h"
#include "modules/components/dialogs/DlgCropComponent.h"
#include "base/core/list/MCDataBas2.h"
#include "ix/window/IxListBox.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestPng.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace crop_dialog_test {

using testsupport::Narrow;
using testsupport::W;
using uidialoghost::Click;
using uitesthooks::kCancel;
using uitesthooks::kOk;

// Second half of the element's key in proKeyObj(kPears, kBase) and of the text component's key
// further down; the global image component is keyed with 0 there instead.
constexpr int32_t kBase = 11100011;
constexpr int32_t kPears = 11100101;
constexpr int32_t kPicture = 11100204; // global image component
using D = DlgCropComponent;

// Fixture for the dialog's tests. A test sets the crop text on the cached picture, queues the
// user's actions with ui.Step, and then calls Open, whose DoModal runs them. Results are read from
// the dialog object and the cached components once Open is back.
class CropDialogTest : public componentsession::ComponentSession {
protected:
    void SetUp() override {
        ComponentSession::SetUp();
        // A fatal assertion leaves just the function it stands in, so a base SetUp that failed
        // would otherwise carry on here without its session.
        if (HasFatalFailure())
            return;
        // The list of alerts lives outside the fixture, so entries of an earlier test would spoil
        // the count of one in AFailedSaveKeepsTheDialogOpenWithItsMessage.
        uitesthooks::Alerts().clear();
        ASSERT_EQ(texts.LoadTextResources(), 0);
        // The expected strings are English ("<New>", "Width: 0 Height: 0 Angle: "), so the
        // language has to be set before a dialog is opened.
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        ui.AddViews(CompDialogViewResources());
        // Open hands the dialog exactly these two keys. An element key that is not cached here is
        // how the failed save is provoked below.
        CacheElement(kPears, kBase);
        CacheComponent(kPicture, 0);
        // The size behind the expected numbers: crop texts hold fractions of it.
        // Rarea=0.2500,0.1000,0.7500,0.6000 covers x 100 to 300 and y 30 to 180, which is 200 by
        // 150 pixels.
        const std::vector<uint8_t> png = testsupport::OneColourPng(400, 300);
        image.Attach(new ZTBitMap());
        ASSERT_EQ(BitmapLoadMemory(png.data(), static_cast<int32_t>(png.size()), &image), 0);
    }
    void TearDown() override {
        // The bitmap attached in SetUp is given up by hand, before the session below it is taken
        // down.
        image.Release();
        image.Detach();
        ComponentSession::TearDown();
    }
    // Looks the component up anew on each call, so a test sees the text as the dialog left it.
    // Callers use the result without a null check and so depend on CacheComponent in SetUp.
    LComponent *Picture() { return ClientComponentMgr(factory).FindComponent(komKeyObj(kPicture, 0), 0); }
    // Width and height of the stored preview, or {0, 0} when the component is not found or its
    // thumbnail does not load, so a failed lookup can't pass for a real size.
    std::vector<int32_t> PreviewSize(const komKeyObj &key) {
        LComponent *found = ClientComponentMgr(factory).FindComponent(key, 0);
        ZTBitMapRef preview;
        int32_t width = 0, height = 0;
        if (found && found->LoadThumbnail(preview) == 0)
            preview.GetSize(width, height);
        preview.Release();
        preview.Detach();
        return {width, height};
    }
    // Fills the dialog's input and runs it to its end. The step with the user's clicks must be
    // queued before the call, because nothing after DoModal can reach the window any more. Success
    // here means that the dialog ran, not that it was confirmed: GetResult tells OK from Cancel.
    void Open(DlgCropComponent &dialog, int16_t rotation) {
        dialog.element = proKeyObj(kPears, kBase);
        ASSERT_EQ(dialog.sources.Add(komKeyObj(kPicture, 0)), 0);
        dialog.rotation = rotation;
        dialog.SetBitmap(image);
        // The host's own errors are printed on failure, as the return code alone does not say
        // which view or step went wrong.
        ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    }

    uidialoghost::UiDialogHost ui;
    AppTxtHand texts;
    // Messages go to uitesthooks::Alerts() through this hook, where tests count them or print them
    // when OK did not close the dialog.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    // The decoded 400 by 300 picture that Open, or a test that fills the dialog itself, passes to
    // SetBitmap.
    ZTBitMapRef image;
};

// The text is compared character by character, so the order of the parts and the four decimals
// count as well. Rotation 90 expects "rot=90;Rarea=0.1000,...", while rotation 0 expects no "rot="
// part at all.
TEST_F(CropDialogTest, OkWithoutChangesKeepsTheCropTextForEveryQuarterTurn) {
    for (int16_t rotation : {0, 90, 180, 270}) {
        SCOPED_TRACE(rotation);
        std::string text = "Rarea=0.1000,0.2000,0.4000,0.7000;fixed=1;ratio=16:9;";
        if (rotation != 0)
            text = "rot=" + std::to_string(rotation) + ";" + text;
        // Set on the cached component before the dialog opens. Each round overwrites the text of
        // the round before.
        Picture()->SetText(0, W(text));
        std::u16string shown;
        // The lambda runs later, inside DoModal, and captures by reference, so the locals it fills
        // must be declared before it and outlive Open. The information text is read before OK
        // closes the window.
        ui.Step([&](IWindow *window) {
            shown = uidialoghost::TextOf(window, view_crop_component::kInfo);
            Click(window, kOk);
        });
        DlgCropComponent dialog(factory);
        Open(dialog, rotation);
        EXPECT_EQ(dialog.GetResult(), kOk);
        EXPECT_EQ(Narrow(Picture()->GetData().komtf1c), text);
        // The picture's own crop is saved back into the picture; a crop counts as created only
        // when it becomes a component of its own.
        EXPECT_EQ(dialog.GetCreated().GetCount(), 0);
        // "<New>" chosen at the start: the information shows its empty rectangle and the rotation.
        EXPECT_EQ(shown, u"Width: 0 Height: 0 Angle: " + std::u16string(W(std::to_string(rotation)).GetText()) + u" º");
    }
}

// The component dialog as the crops meet it: its title and locked fields, and the user's answer.
IxModuleManager *g_cropModules = nullptr;
// Takes the session data as it is and replaces just the module manager. The lambda reads
// g_cropModules when it is called, so the pointer must be set before the dialog asks for a module
// and stay valid until the dialog has closed.
IxSessionData CropSession() {
    IxSessionData data = IxSessionDataSlot.Get();
    data.moduleManager = [] { return g_cropModules; };
    return data;
}
// Plays the component dialog for the crops: it writes down how it was called and answers with a
// cancel or with the name "Renamed", as the test sets between two clicks.
class CropComponentDialog : public IxModule, public IEditComponentHelperUI {
public:
    CropComponentDialog() : IxModule(1047) {}
    // The call is recorded before the cancel is looked at, so a cancelled attempt also leaves an
    // entry. That is why the test expects two entries for the new crop although only the second
    // one was made.
    int32_t EditComponent(int32_t mode, Element *, const ZTKeyArr &locked, komData &row, ZTKeyArr &, int32_t &,
                          int32_t &, int32_t &, int32_t &, int32_t &, int32_t &) override {
        std::string call = std::to_string(mode) + " locked";
        // The keys are kept in the order they arrive, so the expected strings pin the order too:
        // new crops give "4 6 7 8 9", the edited one "4 7 8 6 9 5".
        for (int32_t i = 0; i < locked.GetCount(); ++i)
            call += " " + std::to_string(locked.GetAt(i));
        calls.push_back(call);
        // Returning before the row is touched leaves the crop's name alone; the caller learns of
        // the cancel from the code.
        if (cancel)
            return ZTErr::CMDCANC;
        // The same name for every call, so after one duplicate and one edit the list shows
        // "Renamed" twice.
        row.kombezc = ZTWString(u"Renamed");
        return 0;
    }
    // Leaves no entry in calls, as the crops are expected to come through EditComponentWithNames.
    int32_t EditComponentOfItems(int32_t, Element *, const ZTKeyArr &, const ZTObjArr &, komData &, ZTKeyArr &,
                                 int32_t &, int32_t &, int32_t &, int32_t &, int32_t &, int32_t &) override {
        return 0;
    }
    // The names in use as the crops hand them: name and row.
    int32_t EditComponentWithNames(int32_t mode, Element *element, const ZTKeyArr &locked, const LBArray2 &names,
                                   komData &row, ZTKeyArr &articles, int32_t &local, int32_t &create, int32_t &place,
                                   int32_t &boxLocal, int32_t &boxCreate, int32_t &boxPlace) override {
        // Collected apart from the call itself, because the entry it belongs to is pushed by
        // EditComponent further down.
        std::string taken = " in use";
        // The number after the @ is the crop's row in the list. Editing row 1 gives "Renamed@2"
        // alone, since the edited crop's own name is not among those in use.
        for (int32_t i = 0; i < names.GetCount(); ++i)
            taken += " " + Narrow(*names.GetTextAt(i)) + "@" + std::to_string(names.GetKeyAt(i));
        // Passes through EditComponent so that cancelling and renaming work the same on both ways
        // in.
        const int32_t rc =
            EditComponent(mode, element, locked, row, articles, local, create, place, boxLocal, boxCreate, boxPlace);
        // EditComponent pushes its entry on the cancel path too, so back() is this call's entry
        // whatever rc says.
        calls.back() += taken;
        return rc;
    }
    std::vector<std::string> calls;
    // Read on each call, so a step can change the answer from one click to the next.
    bool cancel = false;
};

// A duplicated crop goes through the new-component dialog and is not made when it is cancelled; a
// double click on a crop edits its row; flipping and undoing the rotation are the dialog's state
// too; the dialog keeps its size within its limits and lays its controls out for it.
TEST_F(CropDialogTest, NewAndEditedCropsGoThroughTheComponentDialogAndTheLayoutFollowsTheSize) {
    Picture()->SetText(0, W("Rarea=0.2500,0.1000,0.7500,0.6000;"));
    // Declared before the dialog and therefore destroyed after it. It owns the helper, so the
    // reference to it holds for the expectations at the end as well.
    IxModuleManager modules;
    g_cropModules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, CropSession};
    auto &helper = *new CropComponentDialog; // the module manager owns it
    std::vector<std::u16string> cancelled, made, edited;
    PMRect list, view, info, smallest, largest;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_crop_component::kList});
        // First the cancelled attempt: the list must still have its two rows, "<New>" and the
        // picture's crop, before the same click is repeated with an answer.
        helper.cancel = true;
        screen.ClickRow(view_crop_component::kList, 1);
        Click(window, view_crop_component::kDuplicate);
        cancelled = selectionuser::Rows(window, view_crop_component::kList, D::kNameColumn);
        helper.cancel = false;
        screen.ClickRow(view_crop_component::kList, 1);
        Click(window, view_crop_component::kDuplicate);
        made = selectionuser::Rows(window, view_crop_component::kList, D::kNameColumn);
        // Row 1 is the picture's own crop. It takes the name "Renamed" in place and no row is
        // added.
        screen.DoubleClickRow(view_crop_component::kList, 1);
        edited = selectionuser::Rows(window, view_crop_component::kList, D::kNameColumn);
        // Flipping and undoing the rotation follow each other so that the undo is seen to reset
        // the angle alone: the dialog opens at 90 degrees and ends with rotation 0 but
        // flipHorizontal 1.
        Click(window, view_crop_component::kFlipHorizontal);
        Click(window, view_crop_component::kUndoRotate);
        // A size within the limits on both axes, so the window takes it unchanged and the frames
        // below can be worked out from 900 by 600.
        EXPECT_TRUE(hostsim::user::Resize(window, 900, 600));
        list = uidialoghost::Frame(window, view_crop_component::kList);
        view = uidialoghost::Frame(window, view_crop_component::kImage);
        info = uidialoghost::Frame(window, view_crop_component::kInfo);
        // Too small on both axes, so width and height are each held at their lower limit; the next
        // size does the same for the upper one.
        EXPECT_TRUE(hostsim::user::Resize(window, 300, 200));
        smallest = uidialoghost::WindowFrame(window);
        EXPECT_TRUE(hostsim::user::Resize(window, 3000, 1500));
        largest = uidialoghost::WindowFrame(window);
        // Cancel ends the dialog, yet its public members keep the last state, which is read after
        // Open.
        Click(window, kCancel);
    });
    DlgCropComponent dialog(factory);
    Open(dialog, 90);
    EXPECT_EQ(cancelled, (std::vector<std::u16string>{u"<New>", u"Pear picture"}));
    EXPECT_EQ(made, (std::vector<std::u16string>{u"<New>", u"Pear picture", u"Renamed"}));
    EXPECT_EQ(edited, (std::vector<std::u16string>{u"<New>", u"Renamed", u"Renamed"}));
    // The other crops' names are in use, stored or not.
    EXPECT_EQ(helper.calls, (std::vector<std::string>{"393721 locked 4 6 7 8 9 in use Pear picture@1",
                                                      "393721 locked 4 6 7 8 9 in use Pear picture@1",
                                                      "393724 locked 4 7 8 6 9 5 in use Renamed@2"}))
        << "a crop of an existing component keeps its scope";
    EXPECT_EQ(dialog.flipHorizontal, 1);
    EXPECT_EQ(dialog.rotation, 0);
    // Distances to the window's edges with two points of tolerance: the list ends at 600 - 45 =
    // 555, the information line at 900 - 235 = 665 from the left.
    EXPECT_NEAR(list.Bottom(), 600 - 45, 2);
    EXPECT_NEAR(view.Right(), 900 - 15, 2);
    EXPECT_NEAR(view.Bottom(), 600 - 45, 2);
    EXPECT_NEAR(info.Top(), 600 - 35, 2);
    EXPECT_NEAR(info.Right(), 900 - 235, 2);
    EXPECT_NEAR(smallest.Width(), 670, 2);
    EXPECT_NEAR(smallest.Height(), 320, 2);
    EXPECT_NEAR(largest.Width(), 2500, 2);
    EXPECT_NEAR(largest.Height(), 1000, 2);
    // The manager is a local of this test, so the global pointer must not outlast it.
    g_cropModules = nullptr;
}

// The ten buttons show their pictures, and the list's mark column a dot on every crop with a
// rectangle: not on "<New>", and no longer on a crop whose frame was deleted.
TEST_F(CropDialogTest, TheButtonsShowTheirPicturesAndTheListMarksTheCropsWithARectangle) {
    Picture()->SetText(0, W("Rarea=0.2500,0.1000,0.7500,0.6000;"));
    // Built before the step, unlike in most tests here, because the lambda reads the dialog's own
    // controls and list model.
    DlgCropComponent dialog(factory);
    // Control and picture number in pairs. The step collects the same pairs from the window, so a
    // mismatch names the button along with the wrong picture.
    const std::vector<std::pair<int32_t, int32_t>> pictures = {
        {view_crop_component::kSelectAreaTool, 23400}, {view_crop_component::kRotateTool, 23405},
        {view_crop_component::kZoomTool, 23410},       {view_crop_component::kSettings, 23415},
        {view_crop_component::kFlipHorizontal, 23420}, {view_crop_component::kFlipVertical, 23425},
        {view_crop_component::kDuplicate, 23430},      {view_crop_component::kUndoRotate, 23435},
        {view_crop_component::kDeleteFrame, 23440},    {view_crop_component::kDeleteComponent, 20005}};
    std::vector<std::pair<int32_t, int32_t>> shown;
    std::vector<bool> marked, markedAfterDelete;
    std::vector<int32_t> tags;
    ui.Step([&](IWindow *window) {
        for (const int32_t id : {dialog.GetOkButtonId(), dialog.GetCancelButtonId()}) {
            const IxControl *button = dialog.GetControlManager().FindControl(id);
            // -1 marks a button that was not found, so it can't be mistaken for one with a
            // different tag.
            tags.push_back(button ? button->GetTag() : -1);
        }
        for (const auto &[id, picture] : pictures) {
            IControlView *button = dialoghost::Widget(window, id);
            shown.emplace_back(id, button ? static_cast<int32_t>(button->GetRsrcID()) : -1);
        }
        // Reads column 1 of rows 0 and 1 from the list's model at the time of the call. Without a
        // list or a model the result is empty and fails the comparison, which expects two values.
        const auto marks = [&dialog] {
            std::vector<bool> out;
            auto *list = static_cast<IxListBox *>(dialog.GetControlManager().FindControl(view_crop_component::kList));
            MCDataBas2 *model = list ? list->GetListData() : nullptr;
            for (int32_t row = 0; model && row < 2; ++row)
                out.push_back(model->GetCellGraphic(1, row) != nullptr);
            return out;
        };
        // Taken before the frame is deleted; the second reading then shows that the mark goes with
        // the rectangle.
        marked = marks();
        selectionuser::Screen screen(window, {view_crop_component::kList});
        screen.ClickRow(view_crop_component::kList, 1);
        Click(window, view_crop_component::kDeleteFrame);
        markedAfterDelete = marks();
        Click(window, kCancel);
    });
    Open(dialog, 0);
    EXPECT_EQ(tags, (std::vector<int32_t>{10, 10})) << "OK and Cancel";
    EXPECT_EQ(shown, pictures);
    EXPECT_EQ(marked, (std::vector<bool>{false, true}));
    EXPECT_EQ(markedAfterDelete, (std::vector<bool>{false, false}));
}

// With the select-area tool the view adjusts the chosen crop and draws on "<New>" or on a crop
// without rectangle, whether the choice is made in the list or in the view; with nothing chosen it
// adjusts.
TEST_F(CropDialogTest, TheSelectAreaToolDrawsOnNewOrOnACropWithoutRectangleAndElseAdjusts) {
    // Gives row 1 a rectangle, which the first step needs and the last steps take away again.
    Picture()->SetText(0, W("Rarea=0.2500,0.1000,0.7500,0.6000;"));
    // The two values expected from the view's GetMode.
    constexpr int16_t kDraw = 1, kAdjust = 2;
    std::vector<std::pair<std::string, int16_t>> modes;
    ui.Step([&](IWindow *window) {
        InterfacePtr<IInImageViewDataProvider> view(dialoghost::Widget(window, view_crop_component::kImage),
                                                    IInImageViewDataProvider::kDefaultIID);
        ASSERT_TRUE(view);
        InterfacePtr<IInListBoxDataProvider> list(dialoghost::Widget(window, view_crop_component::kList),
                                                  IInListBoxDataProvider::kDefaultIID);
        ASSERT_TRUE(list);
        selectionuser::Screen screen(window, {view_crop_component::kList});
        // Keeps the mode together with the name of its step, so a failure shows which choice led
        // to it.
        const auto seen = [&](const char *step) { modes.emplace_back(step, view->GetMode()); };
        // Chooses a frame as a user would in the view: SelectFrame changes the choice, and the
        // message sent afterwards lets the dialog react to it. In that order, the dialog finds the
        // new choice when it looks.
        const auto chooseInView = [&](int32_t frame) {
            view->SelectFrame(frame);
            dialoghost::Send(window, view_crop_component::kImage, inid::kMessageImageViewSelectionChanged,
                             inid::kProtocolImageView);
        };
        // The steps are ordered so that the expected mode changes every time: adjust, draw,
        // adjust, draw, adjust, draw. A choice the dialog did not react to would keep the mode of
        // the step before and be noticed.
        screen.ClickRow(view_crop_component::kList, 1);
        seen("a crop with rectangle in the list");
        screen.ClickRow(view_crop_component::kList, 0);
        seen("<New> in the list");
        list->ClearSelection(1);
        seen("no row in the list");
        // Frames are counted like the list's rows, so 0 is "<New>"; -1 stands for no frame.
        chooseInView(0);
        seen("<New> in the view");
        chooseInView(-1);
        seen("no frame in the view");
        screen.ClickRow(view_crop_component::kList, 1);
        Click(window, view_crop_component::kDeleteFrame);
        // Going to "<New>" and back makes the dialog work out the mode from a fresh choice of the
        // crop, not from the deletion itself.
        screen.ClickRow(view_crop_component::kList, 0);
        screen.ClickRow(view_crop_component::kList, 1);
        seen("a crop without rectangle in the list");
        Click(window, kCancel);
    });
    DlgCropComponent dialog(factory);
    Open(dialog, 0);
    const std::vector<std::pair<std::string, int16_t>> expected = {{"a crop with rectangle in the list", kAdjust},
                                                                   {"<New> in the list", kDraw},
                                                                   {"no row in the list", kAdjust},
                                                                   {"<New> in the view", kDraw},
                                                                   {"no frame in the view", kAdjust},
                                                                   {"a crop without rectangle in the list", kDraw}};
    EXPECT_EQ(modes, expected);
}

TEST_F(CropDialogTest, TwoDuplicatedCropsBecomeTwoNewComponentsWithTheirCroppedPreviews) {
    Picture()->SetText(0, W("Rarea=0.2500,0.1000,0.7500,0.6000;"));
    std::vector<std::u16string> rows;
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_crop_component::kList});
        screen.ClickRow(view_crop_component::kList, 1);
        Click(window, view_crop_component::kDuplicate);
        // Row 1 is chosen again so that the second copy also comes from the picture's crop. "Pear
        // picture_1" is taken by then, so this copy gets "_2".
        screen.ClickRow(view_crop_component::kList, 1);
        Click(window, view_crop_component::kDuplicate);
        rows = selectionuser::Rows(window, view_crop_component::kList, D::kNameColumn);
        Click(window, kOk);
    });
    DlgCropComponent dialog(factory);
    Open(dialog, 0);
    EXPECT_EQ(dialog.GetResult(), kOk) << ::testing::PrintToString(uitesthooks::Alerts());
    EXPECT_EQ(rows, (std::vector<std::u16string>{u"<New>", u"Pear picture", u"Pear picture_1", u"Pear picture_2"}));
    const auto created = componentsession::ComponentPairsOf(dialog.GetCreated());
    // Fatal, because the loop would otherwise pass without checking anything when nothing was
    // created.
    ASSERT_EQ(created.size(), 2u);
    for (const auto &[number, variant] : created) {
        EXPECT_EQ(variant, 0);
        // A copy must be stored under a number of its own, next to the picture and not over it.
        EXPECT_NE(number, kPicture);
        LComponent *crop = ClientComponentMgr(factory).FindComponent(komKeyObj(number, 0), 0);
        ASSERT_NE(crop, nullptr);
        EXPECT_EQ(Narrow(crop->GetData().komtf1c), "Rarea=0.2500,0.1000,0.7500,0.6000;");
        // Half of 400 and half of 300: (0.75 - 0.25) * 400 = 200 and (0.6 - 0.1) * 300 = 150.
        EXPECT_EQ(PreviewSize(komKeyObj(number, 0)), (std::vector<int32_t>{200, 150}));
    }
    // The source's preview is cut to its own crop as well; the whole image would give other
    // proportions.
    EXPECT_EQ(PreviewSize(komKeyObj(kPicture, 0)), (std::vector<int32_t>{200, 150}));
}

// Shows that OK is no sure end of the dialog: the save fails, the window stays, and a second
// click, on Cancel, is needed to close it.
TEST_F(CropDialogTest, AFailedSaveKeepsTheDialogOpenWithItsMessage) {
    bool openAfterOk = false;
    ui.Step([&](IWindow *window) {
        Click(window, kOk);
        // Asked between the two clicks, as a visible Cancel button proves that OK left the window
        // open.
        openAfterOk = uidialoghost::Shown(window, kCancel);
        Click(window, kCancel);
    });
    DlgCropComponent dialog(factory);
    // Open is not used here since it would set the cached element. The key kPears + 99 was never
    // cached, and that makes the save fail.
    dialog.element = proKeyObj(kPears + 99, kBase);
    ASSERT_EQ(dialog.sources.Add(komKeyObj(kPicture, 0)), 0);
    dialog.SetBitmap(image);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(dialog.GetResult(), kCancel);
    // One message (the session's error handler has no texts), nothing written.
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
    EXPECT_EQ(dialog.GetCreated().GetCount(), 0);
}

// The dialog opens only over image components that show one image in one way.
TEST_F(CropDialogTest, TheCommonImageSettingsOfTheChosenComponents) {
    // A second image component of the same image, turned otherwise, and a text component.
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, komnums, "
        "komrakkeyi, komplas, komtf1c) VALUES (11100208, 0, 11100101, 0, 'Pear turned', 1, 3, 11100901, 6, 0, 0, "
        "'rot=180;hflip=1;')");
    // The row inserted above is cached under the same variant 0 as the picture; the text component
    // that follows belongs to variant kBase.
    CacheComponent(11100208, 0);
    CacheComponent(11100203, kBase);
    // Rotation and flip match the second component, but this one alone has a rectangle. The two
    // still count as common, so the crop area plays no part in the comparison.
    Picture()->SetText(0, W("rot=180;hflip=1;Rarea=0.0000,0.0000,0.5000,0.5000;"));
    // The expected image, flip and rotation matter just where common is 1. The rows stand for one
    // component, two alike plus an unknown key that is passed over, an image beside a text
    // component, and an unknown key alone, which gives 0.
    struct Case {
        std::vector<komKeyObj> keys;
        int32_t common, image, flip, rotation;
    } cases[] = {
        {{komKeyObj(kPicture, 0)}, 1, 11100901, 1, 180},
        {{komKeyObj(kPicture, 0), komKeyObj(11100208, 0), komKeyObj(kPicture + 999, 0)}, 1, 11100901, 1, 180},
        {{komKeyObj(kPicture, 0), komKeyObj(11100203, kBase)}, 0, 11100901, 1, 180},
        {{komKeyObj(kPicture + 999, 0)}, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        ZTObjArr keys;
        for (const komKeyObj &key : c.keys)
            ASSERT_EQ(keys.Add(key), 0);
        // All start at -1, which no expected value equals, so a 0 such as vflip's must have been
        // written by the call.
        int32_t image = -1, hflip = -1, vflip = -1, rotation = -1;
        EXPECT_EQ(ModComp::GetCommonImageSettings(factory, keys, image, hflip, vflip, rotation), c.common);
        if (c.common) {
            EXPECT_EQ(image, c.image);
            EXPECT_EQ(hflip, c.flip);
            EXPECT_EQ(vflip, 0);
            EXPECT_EQ(rotation, c.rotation);
        }
    }
    // Turned the other way, the two no longer share their settings.
    Picture()->SetText(0, W("rot=90;hflip=1;"));
    ZTObjArr both;
    ASSERT_EQ(both.Add(komKeyObj(kPicture, 0)), 0);
    ASSERT_EQ(both.Add(komKeyObj(11100208, 0)), 0);
    // Image and flip start at 0 and rotation at -1, the opposite of what is expected, so each of
    // the three shows that it was set even though the result is 0.
    int32_t image = 0, hflip = 0, vflip = 0, rotation = -1;
    EXPECT_EQ(ModComp::GetCommonImageSettings(factory, both, image, hflip, vflip, rotation), 0);
    // The values the two share stay; the rotation they differ in is 0.
    EXPECT_EQ(image, 11100901);
    EXPECT_EQ(hflip, 1);
    EXPECT_EQ(vflip, 0);
    EXPECT_EQ(rotation, 0);
}

// A crop format of the user's settings laid on a crop: its rectangle takes the format's proportions
// and the crop text its format; the formats go back into the settings when the dialog closes.
TEST_F(CropDialogTest, AFormatFromTheSettingsShapesTheCropAndIsWrittenWithIt) {
    testsupport::TempFolder folder{"vesk-crop-dialog"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    // Points to a local, so it is set back to null below before the settings go out of scope.
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    ini.m_section = ZTString("DlgCropComponent");
    // SetString reports success with a value other than 0, the reverse of the calls checked
    // against 0 elsewhere. The count of 2 takes in entry 0, for which no keys are written; "Photo"
    // is entry 1.
    ASSERT_NE(ini.SetString("CropTypeArrayCount", "2"), 0);
    ASSERT_NE(ini.SetString("CropTypeName1", "Photo"), 0);
    ASSERT_NE(ini.SetString("CropTypeWidth1", "400"), 0);
    ASSERT_NE(ini.SetString("CropTypeHeight1", "300"), 0);
    ASSERT_NE(ini.SetString("CropType1", "1"), 0);

    // 200 by 120 pixels of the image, not yet in its proportions.
    Picture()->SetText(0, W("Rarea=0.2500,0.1000,0.7500,0.5000;"));
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_crop_component::kList});
        screen.ClickRow(view_crop_component::kList, 1);
        // Position 1 in the popup is the "Photo" entry. The crop of 200 by 120 keeps its top-left
        // corner and its height; 120 * 400 / 300 gives a width of 160, and 160 / 400 = 0.4 moves
        // the right edge from 0.75 to 0.65.
        hostsim::user::Choose(window, view_crop_component::kFormat, 1);
        Click(window, kOk);
    });
    DlgCropComponent dialog(factory);
    Open(dialog, 0);
    // Only after Open, because the dialog writes its formats back into these settings while it
    // closes.
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_EQ(dialog.GetResult(), kOk) << ::testing::PrintToString(uitesthooks::Alerts());
    EXPECT_EQ(Narrow(Picture()->GetData().komtf1c), "Rarea=0.2500,0.1000,0.6500,0.5000;fixed=1;ratio=400:300;");
    // The section is chosen again, as the dialog has worked on the same ConfigW in between.
    ini.m_section = ZTString("DlgCropComponent");
    ZTString value;
    // With an empty default, a key that was not there would read as "" and fail the comparison.
    ini.GetString("CropTypeArrayCount", value, "");
    EXPECT_STREQ(value.GetText(), "2");
    ini.GetString("CropTypeName1", value, "");
    EXPECT_STREQ(value.GetText(), "Photo");
}

// The user draws a rectangle while "<New>" is chosen: the crop list gets a new crop under a name
// of its own, the drawn rectangle is free again, and OK makes the crop a component of its own.
TEST_F(CropDialogTest, ARectangleDrawnOnNewBecomesANewComponent) {
    Picture()->SetText(0, W("Rarea=0.2500,0.1000,0.7500,0.6000;"));
    std::vector<std::u16string> rows;
    // Starts as a rectangle that is not zero, so IsZero below can hold only if the step has read
    // the frame back.
    ZTRealRect newAfter(1, 1, 2, 2);
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_crop_component::kList});
        InterfacePtr<IInImageViewDataProvider> view(dialoghost::Widget(window, view_crop_component::kImage),
                                                    IInImageViewDataProvider::kDefaultIID);
        ASSERT_TRUE(view);
        // As the select-area tool leaves it: the "<New>" frame drawn and chosen.
        ZTRealRectArr frames;
        ASSERT_EQ(view->GetFrames(frames), 0);
        // SetFrames takes three lists that run in parallel, so sizes and modes get one entry for
        // each frame.
        ZTRealPointArr sizes;
        ZTKeyArr modes;
        for (int32_t i = 0; i < frames.GetCount(); ++i) {
            ASSERT_EQ(sizes.Add(ZTRealPoint(0, 0)), 0);
            ASSERT_EQ(modes.Add(0), 0);
        }
        // Frame 0 is "<New>" and frame 1 the picture's crop; SetAt(0) below relies on that.
        ASSERT_EQ(frames.GetCount(), 2);
        // In pixels of the 400 by 300 image: 40 / 400 and 30 / 300 are 0.1, 240 / 400 and 180 /
        // 300 are 0.6, which gives the crop text expected at the end.
        frames.SetAt(0, ZTRealRect(40, 30, 240, 180));
        ASSERT_EQ(view->SetFrames(frames, sizes, modes), 0);
        view->SelectFrame(0);
        // Changing the frames from here is no user action, so the message that a drawn region
        // would cause is sent by hand. The new row and the emptied "<New>" frame are read after
        // it.
        dialoghost::Send(window, view_crop_component::kImage, inid::kMessageImageViewRegionChanged,
                         inid::kProtocolImageView);
        rows = selectionuser::Rows(window, view_crop_component::kList, D::kNameColumn);
        ZTRealRectArr after;
        ASSERT_EQ(view->GetFrames(after), 0);
        if (after.GetCount() > 0)
            newAfter = after[0];
        Click(window, kOk);
    });
    DlgCropComponent dialog(factory);
    Open(dialog, 0);
    EXPECT_EQ(dialog.GetResult(), kOk) << ::testing::PrintToString(uitesthooks::Alerts());
    EXPECT_EQ(rows, (std::vector<std::u16string>{u"<New>", u"Pear picture", u"Pear picture_1"}));
    EXPECT_TRUE(newAfter.IsZero());
    const auto created = componentsession::ComponentPairsOf(dialog.GetCreated());
    ASSERT_EQ(created.size(), 1u);
    LComponent *crop = ClientComponentMgr(factory).FindComponent(komKeyObj(created[0].first, 0), 0);
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(Narrow(crop->GetName()), "Pear picture_1");
    EXPECT_EQ(Narrow(crop->GetData().komtf1c), "Rarea=0.1000,0.1000,0.6000,0.6000;");
    EXPECT_EQ(PreviewSize(komKeyObj(created[0].first, 0)), (std::vector<int32_t>{200, 150}));
}

// A format chosen while "<New>" is selected shapes the crop drawn next: the new crop takes it.
TEST_F(CropDialogTest, ARectangleDrawnOnNewTakesTheFormatChosenForNew) {
    testsupport::TempFolder folder{"vesk-crop-dialog"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    ini.m_section = ZTString("DlgCropComponent");
    ASSERT_NE(ini.SetString("CropTypeArrayCount", "2"), 0);
    ASSERT_NE(ini.SetString("CropTypeName1", "Photo"), 0);
    ASSERT_NE(ini.SetString("CropTypeWidth1", "400"), 0);
    ASSERT_NE(ini.SetString("CropTypeHeight1", "300"), 0);
    ASSERT_NE(ini.SetString("CropType1", "1"), 0);
    Picture()->SetText(0, W("Rarea=0.2500,0.1000,0.7500,0.6000;"));
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_crop_component::kList});
        // "<New>" must be the chosen row before the popup is used, or the format would go to
        // another crop.
        screen.ClickRow(view_crop_component::kList, 0);
        hostsim::user::Choose(window, view_crop_component::kFormat, 1);
        InterfacePtr<IInImageViewDataProvider> view(dialoghost::Widget(window, view_crop_component::kImage),
                                                    IInImageViewDataProvider::kDefaultIID);
        ASSERT_TRUE(view);
        ZTRealRectArr frames;
        ASSERT_EQ(view->GetFrames(frames), 0);
        ZTRealPointArr sizes;
        ZTKeyArr modes;
        for (int32_t i = 0; i < frames.GetCount(); ++i) {
            ASSERT_EQ(sizes.Add(ZTRealPoint(0, 0)), 0);
            ASSERT_EQ(modes.Add(0), 0);
        }
        ASSERT_EQ(frames.GetCount(), 2);
        // 200 by 150 is already 400:300, so the rectangle has no need to change and the test looks
        // for the format in the text, not for the whole text.
        frames.SetAt(0, ZTRealRect(40, 30, 240, 180));
        ASSERT_EQ(view->SetFrames(frames, sizes, modes), 0);
        view->SelectFrame(0);
        dialoghost::Send(window, view_crop_component::kImage, inid::kMessageImageViewRegionChanged,
                         inid::kProtocolImageView);
        Click(window, kOk);
    });
    DlgCropComponent dialog(factory);
    Open(dialog, 0);
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_EQ(dialog.GetResult(), kOk) << ::testing::PrintToString(uitesthooks::Alerts());
    const auto created = componentsession::ComponentPairsOf(dialog.GetCreated());
    ASSERT_EQ(created.size(), 1u);
    LComponent *crop = ClientComponentMgr(factory).FindComponent(komKeyObj(created[0].first, 0), 0);
    ASSERT_NE(crop, nullptr);
    EXPECT_NE(Narrow(crop->GetData().komtf1c).find("fixed=1;ratio=400:300;"), std::string::npos)
        << Narrow(crop->GetData().komtf1c);
}

// "50 %" chosen in the zoom popup zooms the image to 50 percent; zoomed with the zoom tool to 137
// percent, the popup's last entry shows "137 %" and is selected; "Fit size" hands the view 0.
TEST_F(CropDialogTest, TheZoomPopupZoomsTheImageAndFollowsTheZoomTool) {
    // -1 shows a value that the step never filled in.
    double chosen = -1, fitted = -1;
    std::u16string last;
    int32_t selected = -1, count = 0;
    ui.Step([&](IWindow *window) {
        InterfacePtr<IInImageViewDataProvider> view(dialoghost::Widget(window, view_crop_component::kImage),
                                                    IInImageViewDataProvider::kDefaultIID);
        ASSERT_TRUE(view);
        // Besides the popup, the tool is under test: GetTool must still say kZoomIn after the
        // dialog has closed.
        Click(window, view_crop_component::kZoomTool);
        hostsim::user::Choose(window, view_crop_component::kZoom, 4);
        chosen = view->GetZoom();
        // The odd fraction shows the rounding: the popup is expected to read "137 %" for 137.4.
        // The message after it tells the dialog of the new zoom, as SetZoom is called from
        // outside.
        view->SetZoom(137.4);
        dialoghost::Send(window, view_crop_component::kImage, inid::kMessageImageViewZoomChanged,
                         inid::kProtocolImageView);
        InterfacePtr<IStringListControlData> list(dialoghost::Widget(window, view_crop_component::kZoom),
                                                  IStringListControlData::kDefaultIID);
        InterfacePtr<IListSelection> selection(dialoghost::Widget(window, view_crop_component::kZoom),
                                               IListSelection::kDefaultIID);
        ASSERT_TRUE(list && selection);
        // Read before the next choice changes the popup again. The 14 entries include the last
        // one, which carries the zoom that is not in the fixed list.
        count = list->Length();
        last = count > 0 ? list->GetString(count - 1).GetUTF16() : std::u16string();
        selected = selection->GetSelected();
        hostsim::user::Choose(window, view_crop_component::kZoom, 0);
        fitted = view->GetZoom();
        Click(window, kCancel);
    });
    DlgCropComponent dialog(factory);
    Open(dialog, 0);
    EXPECT_EQ(dialog.GetTool(), D::kZoomIn);
    EXPECT_DOUBLE_EQ(chosen, 50.0);
    EXPECT_EQ(count, 14);
    EXPECT_EQ(last, u"137 %");
    EXPECT_EQ(selected, count - 1);
    // What the fitted zoom comes to depends on the view's size, so the test asks just that the
    // tool's value is gone.
    EXPECT_NE(fitted, 137.4) << "fitted to the view";
}

} // namespace crop_dialog_test
