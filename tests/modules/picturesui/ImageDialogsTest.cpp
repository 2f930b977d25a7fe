// The check-in and import image dialogs: what they offer from the caller's record, the open
// document and the stored choices, what OK leaves in the record and what is stored again, the
// check-in preview fitted into its box, and the slots they fill for the pictures module.
#include "modules/picturesui/dialogs/DlgCheckinImage.h"
#include "modules/picturesui/dialogs/DlgImportImage.h"
#include "modules/picturesui/dialogs/DlgZentImage.h"
#include "modules/picturesui/dialogs/PalZentImage.h"
#include "modules/picturesui/dialogs/ImageDialogViews.h"
#include "modules/picturesui/models/ImageFileListData.h"

#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/window/BmpStore.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/hostsim/ui/ViewResource.h"
#include "plugin/PlugInViewResources.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPng.h"
#include "tests/support/TestText.h"
#include "tests/support/WindowsPath.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace image_dialogs_test {

using uitesthooks::kCancel;
using uitesthooks::kOk;
using vesk::modPict::DlgCheckinImage;
using vesk::modPict::DlgImportImage;

// A widget that lacks the tri-state interface gives a null pointer and reads as not selected, so a
// wrong id looks like an unticked box here rather than crashing the test.
bool Selected(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}
// Per widget: "x" chosen, "-" not chosen, upper case or "." when disabled ("X" chosen, "."
// not chosen), " " hidden.
std::string States(IWindow *window, std::initializer_list<WidgetID> ids) {
    std::string out;
    for (WidgetID id : ids) {
        // Visibility is asked first, and a hidden widget still adds its one character. The string
        // therefore has as many characters as there are ids, and a position can be matched to its
        // widget: "-x.x  " for six ids means that the last two are hidden.
        if (!uidialoghost::Shown(window, id)) {
            out += ' ';
            continue;
        }
        const bool on = Selected(window, id), enabled = uidialoghost::Enabled(window, id);
        // A ticked box gives "x" while enabled and "X" while disabled; an empty one gives "-" and
        // ".". A disabled box can still hold a choice that ends up in the record, so the two facts
        // are kept apart.
        out += on ? (enabled ? 'x' : 'X') : (enabled ? '-' : '.');
    }
    return out;
}

using Stored = std::map<std::string, std::string>;

// Members are built in the order they are declared and destroyed in reverse: the slots first, then
// the settings, the configuration they are built on, the folder holding its file, and last the
// dialog host. Keep that order when adding a member that refers to another one.
class ImageDialogsTest : public ::testing::Test {
protected:
    // The settings object is built from the configuration, which in turn needs the folder, so the
    // three steps cannot be swapped. The alert list belongs to the hooks and not to the fixture,
    // and is emptied so that a test counts its own alerts.
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        uitesthooks::SettingsInUse() = settings.get();
        uitesthooks::Alerts().clear();
    }
    // The hooks hold a raw pointer into this fixture. It is cleared here, while the settings still
    // exist, because the members are destroyed only after TearDown.
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }
    // Every key of the section set, the absent ones emptied.
    void Store(const char *section, const Stored &stored) {
        // The section is state of the configuration object, not an argument of SetString, so it
        // has to be set before the keys are written. Read does the same before fetching them.
        ini->m_section = ZTString(section);
        for (const char *key : {"NewVar", "DelPlace", "UpdComp"}) {
            auto it = stored.find(key);
            ASSERT_NE(ini->SetString(key, it == stored.end() ? "" : it->second.c_str()), 0);
        }
    }
    // An empty value is left out of the result, so a key that Store emptied compares equal to one
    // that is not listed. An expected map therefore names just the keys that hold text after the
    // dialog has closed.
    Stored Read(const char *section) {
        ini->m_section = ZTString(section);
        Stored out;
        for (const char *key : {"NewVar", "DelPlace", "UpdComp"}) {
            ZTString value;
            ini->GetString(key, value, "");
            if (value.GetLength() > 0)
                out[key] = value.GetText();
        }
        return out;
    }
    // Makes a document with one spread, brings it to the front and then confirms through
    // IxDocUtils that a front document is found. It returns void because the ASSERT macros need
    // that.
    void OpenDocument() {
        IDataBase *document = ui.host.NewDocument("Autumn flyer");
        ASSERT_NE(document, nullptr);
        ASSERT_NE(ui.host.AddSpread(document, 1), kInvalidUID);
        ui.host.FrontDocument(document);
        IxUIDRef front;
        ASSERT_TRUE(IxDocUtils::GetFrontDocument(front));
    }
    // The bytes are PNG whatever extension the name carries, so "C17.tif" below holds a PNG
    // picture too. The stream is a temporary that closes at the end of its statement, so the file
    // is complete when the path is returned.
    std::string WritePng(const char *name, int width, int height) {
        const std::string path = folder.Path() + "/" + name;
        const std::vector<uint8_t> bytes = testsupport::OneColourPng(width, height);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        return path;
    }
    static ZTWPath PathOf(const std::string &local) { return testsupport::PathOf(local); }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{ImageDialogViewResources()}};
    testsupport::TempFolder folder{"vesk-image-dialogs"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    // The three slots put the test's settings, alert recorder and document facade in place for as
    // long as the fixture lives.
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
};

// Each case stores the settings, queues a step that works the dialog, and then runs the dialog,
// which carries out the step while it is open. The record and the stored keys are compared
// afterwards, so one case covers what is read, what is offered and what is written.
TEST_F(ImageDialogsTest, TheImportDialogOffersWhatTheRecordAndTheDocumentAllowAndKeepsTheChoice) {
    struct Case {
        const char *name;
        bool document;
        int32_t variantOnly;
        Stored stored;
        std::string shown;            // replace, new variant, placeholder, components
        std::vector<WidgetID> clicks; // then OK
        std::string beforeOk;
        int32_t newVariant, updateComponents, deletePlaceholder;
        Stored storedAfter;
    };
    // The strings follow the order replace, new variant, placeholder, components. In the last case
    // "-x.x" becomes "x-xX": choosing to replace enables the placeholder box, which the second
    // click ticks, and disables the components box, which stays ticked.
    const Case cases[] = {
        // Replacing is not offered whatever was stored, and without a document the components
        // box is neither read nor written.
        {"variant only, no document",
         false,
         1,
         {{"NewVar", "n"}, {"UpdComp", "n"}},
         ".x..",
         {},
         ".x..",
         1,
         0,
         0,
         {{"NewVar", "y"}, {"UpdComp", "n"}}},
        // "J" is on; choosing the variant disables the placeholder box, which keeps its state.
        {"replace stored, variant chosen",
         false,
         0,
         {{"NewVar", "0"}, {"DelPlace", "J"}},
         "x-x.",
         {view_import_image::kAsNewAssetVariant},
         "-xX.",
         1,
         0,
         1,
         {{"NewVar", "y"}, {"DelPlace", "J"}}},
        // The stored new variant with the document's components; the user replaces instead and
        // deletes the placeholder flag; the components choice stays as stored.
        {"new variant stored, replaced",
         true,
         0,
         {{"NewVar", "Y"}},
         "-x.x",
         {view_import_image::kReplaceOriginal, view_import_image::kDeletePlaceholderFlag},
         "x-xX",
         0,
         1,
         1,
         {{"NewVar", "n"}, {"DelPlace", "y"}}},
    };
    // The cases without a document come first: a document stays open for the rest.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the order of the table: a case that needs no document fails here if an earlier
        // one has already opened it.
        ASSERT_TRUE(c.document || !ui.host.FrontDocument());
        if (c.document && !ui.host.FrontDocument())
            OpenDocument();
        // All three keys are written anew, so what the previous case left behind on OK cannot
        // reach this one.
        Store("DlgImportImage", c.stored);
        std::string shown, beforeOk;
        // The step is queued before the dialog runs and hands its findings out through captured
        // locals. Those hold nothing useful until run has returned.
        ui.Step([&](IWindow *window) {
            shown = States(window, {view_import_image::kReplaceOriginal, view_import_image::kAsNewAssetVariant,
                                    view_import_image::kDeletePlaceholderFlag, view_import_image::kFillComponents});
            // The order of the clicks matters: the placeholder box is disabled while the new
            // variant is chosen, so the replace button has to be clicked before it.
            for (WidgetID id : c.clicks)
                uidialoghost::Click(window, id);
            // Taken before the click on OK, since that click ends the dialog and with it the
            // widgets being read.
            beforeOk = States(window, {view_import_image::kReplaceOriginal, view_import_image::kAsNewAssetVariant,
                                       view_import_image::kDeletePlaceholderFlag, view_import_image::kFillComponents});
            dialoghost::Click(window, kOk);
        });
        ImportImageChoice choice;
        choice.variantOnly = c.variantOnly;
        choice.file = PathOf(folder.Path() + "/new.jpg");
        // Starts at the opposite of the expected result, here 0 for OK and 1 for Cancel further
        // down, so a routine that never sets it is noticed.
        int32_t confirmed = 0;
        ASSERT_EQ(ImportImageDialogRoutines().run(choice, confirmed), 0)
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(beforeOk, c.beforeOk);
        EXPECT_EQ(choice.newVariant, c.newVariant);
        // A disabled box still counts with its tick: the last case ends with the components box at
        // "X" and expects 1 here, although "UpdComp" is not stored.
        EXPECT_EQ(choice.updateComponents, c.updateComponents);
        // The same holds for the placeholder: "replace stored, variant chosen" ends with "X" in
        // that position and expects 1.
        EXPECT_EQ(choice.deletePlaceholder, c.deletePlaceholder);
        EXPECT_EQ(choice.variantOnly, c.variantOnly);
        EXPECT_EQ(testsupport::Narrow(choice.file.GetName()), "new.jpg");
        // The stored spelling shows whether a key was rewritten. The dialog writes "y" and "n", so
        // the "J" that survives in the second case means that the disabled placeholder box was not
        // stored again.
        EXPECT_EQ(Read("DlgImportImage"), c.storedAfter);
    }

    // Cancel gives the record back as the caller filled it.
    Store("DlgImportImage", {{"NewVar", "y"}});
    // With "y" stored, OK would set newVariant to 1. The 0 expected below shows that Cancel does
    // not carry the dialog's state into the record.
    ui.Step([](IWindow *window) { dialoghost::Click(window, kCancel); });
    ImportImageChoice choice;
    int32_t confirmed = 1;
    ASSERT_EQ(ImportImageDialogRoutines().run(choice, confirmed), 0);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(choice.newVariant, 0);
}

// Works like the import test, with two more things to follow: the file type popup, which changes
// the file named in the record, and the preview frame, which is read both before and after the
// user's actions.
TEST_F(ImageDialogsTest, TheCheckinDialogOffersTheChoicesTheFileTypesAndAFittedPreview) {
    // Fitted into the 120 x 120 box the scale is min(120/300, 120/100) = 0.4, which gives 120 x
    // 40. The picture keeps the box's top left corner at 15, 15, hence the frame (15, 15, 135,
    // 55).
    const std::string wide = WritePng("C17.png", 300, 100);
    // This path is not handed to the dialog. The file has to lie beside "C17.png" under the same
    // base name, because choosing "tif" turns the candidate into "C17.tif". Its scale is
    // min(120/20, 120/40) = 3, so the frame becomes 60 x 120.
    const std::string small = WritePng("C17.tif", 20, 40);
    struct Case {
        const char *name;
        bool document;
        int32_t forceVariant;
        std::vector<const char *> extensions;
        Stored stored;
        std::string shown; // replace, new variant, placeholder, components, label, popup
        PMRect preview;    // the view's frame, empty when hidden
        std::function<void(IWindow *)> act;
        std::string beforeOk;
        int32_t newVariant, fillComponents, deletePlaceholder, chosen;
        const char *file;
        Stored storedAfter;
    };
    // In the third case the components box starts disabled and empty, is enabled by the variant
    // button and then ticked, so "UpdComp" goes from "0" to "y". The placeholder box ends up
    // disabled, and "DelPlace" keeps its "1" instead of becoming "y".
    const Case cases[] = {
        // Only a new variant whatever "NewVar" says; no document: the components box is off and
        // "UpdComp" neither read nor written. One file type: shown, not to be changed.
        {"variant only, one file",
         false,
         1,
         {"png"},
         {{"NewVar", "n"}, {"UpdComp", "n"}},
         ".x....",
         PMRect(15, 15, 135, 55),
         nullptr,
         ".x....",
         1,
         0,
         0,
         0,
         "C17.png",
         {{"NewVar", "y"}, {"UpdComp", "n"}}},
        // "NewVar" on by default with the components of the open document; the user replaces
        // and deletes the placeholder flag; no file type: label and popup hidden.
        {"defaults, replaced",
         true,
         0,
         {},
         {},
         "-x.x  ",
         PMRect(15, 15, 135, 55),
         [](IWindow *window) {
             // Replacing comes first because the placeholder box is disabled as long as the new
             // variant is chosen.
             uidialoghost::Click(window, view_checkin_image::kReplaceOriginal);
             uidialoghost::Click(window, view_checkin_image::kDeletePlaceholderFlag);
         },
         "x-xX  ",
         0,
         1,
         1,
         0,
         "C17.png",
         {{"NewVar", "n"}, {"DelPlace", "y"}}},
        // The second file type chosen: the file follows it and the small, tall picture is
        // enlarged into the box keeping its proportions.
        {"second file type",
         true,
         0,
         {"png", "tif"},
         {{"NewVar", "n"}, {"DelPlace", "1"}, {"UpdComp", "0"}},
         "x-x.--",
         PMRect(15, 15, 75, 135),
         [](IWindow *window) {
             // The index counts from 0 in the order the extensions were added, so 1 is "tif" and
             // is also the value expected in options.chosen.
             hostsim::user::Choose(window, view_checkin_image::kFileTypes, 1);
             // The variant has to be chosen before the components box is clicked, which is
             // disabled while replacing.
             uidialoghost::Click(window, view_checkin_image::kAsNewAssetVariant);
             uidialoghost::Click(window, view_checkin_image::kFillComponentInDocumentWithTheNewVariant);
         },
         "-xXx--",
         1,
         1,
         1,
         1,
         "C17.tif",
         {{"NewVar", "y"}, {"DelPlace", "1"}, {"UpdComp", "y"}}},
    };
    // The cases without a document come first: a document stays open for the rest.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.document || !ui.host.FrontDocument());
        if (c.document && !ui.host.FrontDocument())
            OpenDocument();
        Store("DlgCheckinImage", c.stored);
        CheckinOptions options;
        options.forceVariant = c.forceVariant;
        // Each case starts with the wide picture, whatever file types it offers. That is why the
        // first preview is compared with one fixed frame and only the later one with the case's
        // own.
        options.firstCandidate = PathOf(wide);
        for (const char *extension : c.extensions)
            options.extensions.Add(ZTWStringFromUTF8(ZTString(extension)));
        std::string shown, beforeOk;
        PMRect preview, previewAfter;
        ui.Step([&](IWindow *window) {
            // The order is that of the characters in the expected strings; the label and the popup
            // of the file types come last, so two trailing blanks mean that neither is shown.
            const auto ids = {view_checkin_image::kReplaceOriginal,
                              view_checkin_image::kAsNewAssetVariant,
                              view_checkin_image::kDeletePlaceholderFlag,
                              view_checkin_image::kFillComponentInDocumentWithTheNewVariant,
                              view_checkin_image::kFileType,
                              view_checkin_image::kFileTypes};
            shown = States(window, ids);
            preview = uidialoghost::Frame(window, view_checkin_image::kPanel);
            // The first case has no action, and calling an empty std::function would throw.
            if (c.act)
                c.act(window);
            beforeOk = States(window, ids);
            // Read again after the actions, since choosing another file type loads another picture
            // and resizes the view.
            previewAfter = uidialoghost::Frame(window, view_checkin_image::kPanel);
            dialoghost::Click(window, kOk);
        });
        int32_t confirmed = 0;
        ASSERT_EQ(CheckinImageDialogRoutines().run(options, confirmed), 0)
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(preview, PMRect(15, 15, 135, 55)) << "300 x 100 fitted into 120 x 120";
        EXPECT_EQ(previewAfter, c.preview);
        EXPECT_EQ(beforeOk, c.beforeOk);
        EXPECT_EQ(options.newVariant, c.newVariant);
        EXPECT_EQ(options.fillComponents, c.fillComponents);
        EXPECT_EQ(options.deletePlaceholderFlag, c.deletePlaceholder);
        EXPECT_EQ(options.chosen, c.chosen);
        EXPECT_EQ(testsupport::Narrow(options.firstCandidate.GetName()), c.file);
        EXPECT_EQ(Read("DlgCheckinImage"), c.storedAfter);
        // An unreadable picture raises an alert, as the next test shows, so an empty list also
        // confirms that the previews could be read.
        EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
    }
    (void)small; // the second file type's file
}

// Separates two situations: a file that does not exist hides the preview without a word, while one
// that exists but holds no picture keeps the view and raises one alert.
TEST_F(ImageDialogsTest, TheCheckinPreviewIsHiddenForAMissingFileAndAnUnreadableOneIsReported) {
    std::ofstream(folder.Path() + "/C18.png") << "not a picture";
    struct Case {
        const char *name, *file;
        bool shown;
        size_t alerts;
    };
    const Case cases[] = {{"missing", "C19.png", false, 0}, {"damaged", "C18.png", true, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The number of alerts is compared per case, so those of the previous case must not be
        // carried along.
        uitesthooks::Alerts().clear();
        // Starts as true so that the missing file passes only if the step has really run and found
        // the view hidden.
        bool shown = true;
        ui.Step([&](IWindow *window) {
            shown = uidialoghost::Shown(window, view_checkin_image::kPanel);
            dialoghost::Click(window, kCancel);
        });
        CheckinOptions options;
        options.firstCandidate = PathOf(folder.Path() + "/" + c.file);
        // A value that is neither 0 nor 1, so that any write to the field after Cancel would show
        // up, even one that stores a valid choice.
        options.newVariant = 7;
        int32_t confirmed = 1;
        ASSERT_EQ(CheckinImageDialogRoutines().run(options, confirmed), 0);
        EXPECT_EQ(confirmed, 0) << "Cancel";
        EXPECT_EQ(options.newVariant, 7) << "the record is not touched after Cancel";
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(uitesthooks::Alerts().size(), c.alerts);
    }
}

// Needs no fixture: it parses the plug-in's view resources and looks at the widget tree without
// opening a dialog.
TEST(ImageDialogViews, ThePlugInCarriesBothDialogsWithTheirChoiceButtons) {
    hostsim::ViewResourceSet views;
    std::string error;
    ASSERT_TRUE(views.Parse(PlugInViewResources(), error)) << error;
    struct Case {
        int32_t resource, window;
        std::vector<int32_t> buttons;
    };
    const Case cases[] = {
        {DlgCheckinImage::kResourceId,
         DlgCheckinImage::kWindowId,
         {view_checkin_image::kReplaceOriginal, view_checkin_image::kAsNewAssetVariant}},
        {DlgImportImage::kResourceId,
         DlgImportImage::kWindowId,
         {view_import_image::kReplaceOriginal, view_import_image::kAsNewAssetVariant}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.resource);
        const hostsim::ViewResource *view = views.Find(c.resource, 0);
        // Has to stop the test on failure, because the next lines follow the pointer.
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->root.id, static_cast<WidgetID>(c.window));
        std::vector<int32_t> buttons;
        // Looks for radio buttons exactly two levels below the root, inside the root's direct
        // children. A button moved to another depth would no longer be collected, and the
        // comparison would fail.
        for (const hostsim::ViewWidget &child : view->root.children)
            for (const hostsim::ViewWidget &inner : child.children)
                if (inner.kind == "radiobutton")
                    buttons.push_back(static_cast<int32_t>(inner.id));
        // Comparing whole vectors checks the order and the number as well: replace comes before
        // new variant, and a third radio button would fail.
        EXPECT_EQ(buttons, c.buttons);
    }
}

} // namespace image_dialogs_test

namespace image_dialogs_test {

using vesk::modPict::DlgZentImage;
using vesk::modPict::PalZentImage;

// The row behind the information lines checked below. 1200 / 300 * 25.4 gives 101.6 mm, 800 / 300
// * 25.4 gives 67.7 mm after rounding, and 1536 / 1024 gives 1.5 KB. The "editor" in blderbc is
// the name that the locked asset test compares with the user.
bldData KettleRow() {
    bldData row;
    row.bldkeyi = 41;
    row.bldbezc = ZTWString(u"Red kettle");
    row.blderbc = ZTWString(u"editor");
    row.bldbrei = 1200;
    row.bldhoei = 800;
    row.bldaufi = 300;
    row.blddeps = 24;
    row.bldfszi = 1536;
    row.bldftyc = ZTWString(u"JPEG");
    row.bldhids = 1;
    return row;
}

// Runs the copy and edit routines on the same row. The first must hand back what was typed and
// ticked, the second must return the row unchanged even though OK is clicked.
TEST_F(ImageDialogsTest, TheAssetDialogCopiesWithTheEnteredRowAndItsBoxesAndViewingWritesNothing) {
    // A copy: the copy boxes shown, the information lines from the row, the entered name and
    // the boxes handed back.
    std::u16string pixels, size, millimetres;
    std::string copyBoxes;
    ui.Step([&](IWindow *window) {
        pixels = uidialoghost::TextOf(window, DlgZentImage::kInfoIds[0]);
        millimetres = uidialoghost::TextOf(window, DlgZentImage::kInfoIds[1]);
        size = uidialoghost::TextOf(window, DlgZentImage::kInfoIds[3]);
        // Read before any click, so "---" stands for three boxes that are visible, enabled and not
        // ticked.
        copyBoxes =
            States(window, {view_zent_image::kAsVariant, view_zent_image::kCheckOut, view_zent_image::kReplaceInFrame});
        ASSERT_TRUE(hostsim::user::Type(window, view_pal_zent_image::kNameEdit, u"Kettle copy"));
        // Only this one of the three boxes is ticked, so asVariant must come back as 1 and
        // checkout as 0, which also shows that the boxes are not mixed up.
        uidialoghost::Click(window, view_zent_image::kAsVariant);
        dialoghost::Click(window, kOk);
    });
    ImageCopyOptions options;
    options.key = 41;
    options.row = KettleRow();
    int32_t ended = 0;
    ASSERT_EQ(ZentImageDialogRoutines().copy(options, ended), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(ended, DlgZentImageHook::kOk);
    EXPECT_EQ(pixels, u"1200 x 800 pixels");
    EXPECT_EQ(millimetres, u"101.6 x 67.7 mm");
    EXPECT_EQ(size, u"1.5 KB");
    EXPECT_EQ(copyBoxes, "---");
    EXPECT_EQ(testsupport::Narrow(options.row.bldbezc), "Kettle copy");
    EXPECT_EQ(options.asVariant, 1);
    EXPECT_EQ(options.checkout, 0);
    EXPECT_EQ(options.row.bldhids, 1) << "\"Visible for all\" No keeps the asset hidden";

    // Viewing: the name cannot be typed over and OK leaves the row as it was.
    ImageEditOptions view;
    view.mode = 5;
    view.key = 41;
    view.row = KettleRow();
    std::string boxes;
    ui.Step([&](IWindow *window) {
        // Two blanks are expected: when viewing, both boxes are hidden and not merely disabled.
        boxes = States(window, {view_zent_image::kAsVariant, view_pal_zent_image::kUseValuesForOtherAssets});
        dialoghost::Click(window, kOk);
    });
    ASSERT_EQ(ZentImageDialogRoutines().edit(view, ended), 0);
    EXPECT_EQ(ended, DlgZentImageHook::kOk);
    EXPECT_EQ(boxes, "  ");
    EXPECT_EQ(testsupport::Narrow(view.row.bldbezc), "Red kettle");
    // Saving an edited asset without a connector raises an alert, as the last test shows. None
    // appears here, which fits with viewing not saving at all.
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// A new asset's file beside the tabs: fitted into the 120 x 120 box right of them and centred
// there; the placeholder for a file that cannot be read; nothing for a picture wider
// than 3000 pixels, whose header alone is read, for a TIFF file or a missing one.
TEST_F(ImageDialogsTest, TheAssetDialogPreviewsTheImportFileFittedIntoItsBox) {
    // The scale is min(120/200, 120/100) = 0.6, which gives 120 x 60. Centred in the box, 30 is
    // left free above and below, so the frame runs from 40 to 100 between the box edges 10 and
    // 130.
    WritePng("wide.png", 200, 100);
    // Cut in its pixel data: were it decoded, it would show the placeholder.
    {
        const std::vector<uint8_t> bytes = testsupport::OneColourPng(4000, 10);
        const std::string text(bytes.begin(), bytes.end());
        const size_t pixels = text.find("IDAT");
        ASSERT_NE(pixels, std::string::npos);
        // Keeps everything up to the chunk name, its four letters and two bytes of data. The
        // header with the width of 4000 is intact while the picture itself cannot be decoded.
        std::ofstream(folder.Path() + "/strip.png", std::ios::binary).write(text.data(), std::streamsize(pixels + 6));
    }
    // The signature is that of a PNG file but no valid chunk follows, so the file is taken for a
    // picture and fails on reading, which brings up the placeholder.
    std::ofstream(folder.Path() + "/damaged.png") << "\x89PNG\r\n\x1a\n not a picture";
    std::ofstream(folder.Path() + "/scan.tif") << "II*\0 not read";
    // The whole 120 x 120 box. A frame equal to it means that no picture was fitted, since fitting
    // the files used here would give a different one or the placeholder's.
    const PMRect untouched(568, 10, 688, 130);
    // The placeholder is the store's, at whatever size the build made it.
    ZTBitMapRef placeholder;
    ASSERT_EQ(BmpStore::Register(vesk::modPict::ImageFileListData::kPlaceholderBitmap, placeholder), 0);
    int32_t width = 0, height = 0;
    placeholder.GetSize(width, height);
    placeholder.Release();
    placeholder.Detach();
    // Both sizes are divisors below.
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    const double scale = std::min(120.0 / width, 120.0 / height);
    // Adding 0.5 before the cast rounds to the nearest whole number, where the cast alone would
    // cut off.
    const auto fittedWidth = int32_t(width * scale + 0.5), fittedHeight = int32_t(height * scale + 0.5);
    // Halving the gap and the sum separately keeps the width for odd sizes too: a fitted width of
    // 101 gives 19 / 2 = 9 on the left and 221 / 2 = 110 on the right, which are 101 apart.
    const PMRect placeholderFrame(568 + (120 - fittedWidth) / 2, 10 + (120 - fittedHeight) / 2,
                                  568 + (120 + fittedWidth) / 2, 10 + (120 + fittedHeight) / 2);
    const struct {
        const char *file;
        PMRect frame;
    } cases[] = {{"wide.png", PMRect(568, 40, 688, 100)},
                 {"damaged.png", placeholderFrame},
                 {"strip.png", untouched},
                 {"scan.tif", untouched},
                 {"missing.png", untouched}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        PMRect frame;
        ui.Step([&](IWindow *window) {
            frame = uidialoghost::Frame(window, view_zent_image::kPanel);
            dialoghost::Click(window, kCancel);
        });
        AssetImportChoice choice;
        choice.path = PathOf(folder.Path() + "/" + c.file);
        int32_t confirmed = 1;
        ASSERT_EQ(ZentImageDialogRoutines().import(choice, confirmed), 0);
        EXPECT_EQ(confirmed, 0);
        EXPECT_EQ(frame, c.frame);
    }
    // The damaged file is covered by the placeholder alone; unlike the check-in dialog, this one
    // raises no alert for it.
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// The first part checks when OK is available for a locked asset, the second what happens when OK
// is clicked and the save fails.
TEST_F(ImageDialogsTest, TheAssetDialogKeepsALockedAssetFromOthersAndStaysOpenWhenSavingFails) {
    struct Case {
        const char *name;
        int16_t locked;
        const char *user;
        int32_t mayEditLocked;
        bool okEnabled;
    };
    // OK is withheld only when three things come together: the asset is locked, the user is not
    // the "editor" named in the row, and the right to edit locked assets is missing. Each later
    // case changes one of them and gets OK back.
    const Case cases[] = {
        {"locked, another user", 1, "guest", 0, false},
        {"locked, its creator", 1, "editor", 0, true},
        {"locked, with the right", 1, "guest", 1, true},
        {"not locked", 0, "guest", 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ImageEditOptions edit;
        edit.key = 41;
        edit.row = KettleRow();
        edit.row.bldspes = c.locked;
        edit.userName = testsupport::W(c.user);
        edit.mayEditLocked = c.mayEditLocked;
        bool enabled = false;
        ui.Step([&](IWindow *window) {
            // Any edit of the name asks the dialog for OK again.
            ASSERT_TRUE(hostsim::user::Type(window, view_pal_zent_image::kNameEdit, u"Red kettle 2"));
            // Has to be read after the typing, which makes the dialog decide on OK anew.
            enabled = uidialoghost::Enabled(window, kOk);
            dialoghost::Click(window, kCancel);
        });
        int32_t ended = 0;
        ASSERT_EQ(ZentImageDialogRoutines().edit(edit, ended), 0);
        EXPECT_EQ(enabled, c.okEnabled);
        EXPECT_EQ(ended, DlgZentImageHook::kCancel);
    }

    // Without a connector the save fails: the error is shown and the dialog stays open until
    // Cancel.
    ImageEditOptions edit;
    edit.key = 41;
    edit.row = KettleRow();
    bool stillOpen = false;
    ui.Step([&](IWindow *window) {
        dialoghost::Click(window, kOk);
        // Looks for the name field after the failed OK. If the dialog had closed, the field would
        // no longer be shown.
        stillOpen = uidialoghost::Shown(window, view_pal_zent_image::kNameEdit);
        // Since the failed save leaves the dialog open, this click is what ends it and lets the
        // edit routine return, with kCancel as the result.
        dialoghost::Click(window, kCancel);
    });
    int32_t ended = 0;
    ASSERT_EQ(ZentImageDialogRoutines().edit(edit, ended), 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ended, DlgZentImageHook::kCancel);
    // The list was last emptied in SetUp, so the count covers the whole test: the four cancelled
    // cases add nothing and the failed save adds exactly one.
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
}

} // namespace image_dialogs_test
