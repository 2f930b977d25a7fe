// The palette sets on the headless host, logged in to a copy of the demo database: the list of
// the sets with the mark of the one in force, each action written at once, and the editor that
// names a set, hides palettes and buttons, stores the set's text with the server's date and puts
// the set in force at once when it is the current one.
#include "modules/settings/DlgConfigPaletteSet.h"
#include "modules/settings/DlgEditPaletteSet.h"
#include "db/LongKeyObj.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/uicData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxControlConfig.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxPaletteSetConfigXMLHandler.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxControl.h"
#include "host/ui/controls/IxTreeCtrlImpl.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTObjectBlob.h"
#include "ix/core/IxViewConfig.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "managers/impl/IDataBaseMgr.h"
#include "managers/proxies/ClientUicMgr.h"
#include "modules/settings/SettingsPerspectiveDialogs.h"
#include "modules/settings/SettingsViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <strings.h>

namespace dlg_palette_set_test {

using uidialoghost::Click;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

// Keys of sets the demo database already holds. The tests expect the name Proof palettes under
// kProofSet and Editor palettes under kEditorSet, so a change to the demo data has to be followed
// here. kLayoutSet also serves as the key of some other set when kEditorSet is edited while not in
// force.
constexpr int32_t kLayoutSet = 7300601, kProofSet = 7300602, kEditorSet = 7300604;
// Two palettes of the element group and one of no group, with their buttons.
constexpr int32_t kElementsPalette = 0xAD7A1, kPricesPalette = 0xAD7A2, kLoosePalette = 0xAD7A3;
// These are the ids under which a set stores the buttons' visibility, and the ones
// IsControlVisible is asked with. They differ from the control ids 0xAD7B1 and 0xAD7B2 that the
// same buttons get in SetUp.
constexpr int32_t kRefreshButton = 23001, kPlaceButton = 23002;

// What the questions answer, in turn; No once the queue is empty. The texts asked are kept.
std::deque<int32_t> g_answers;
// Texts of plain messages land here as well as questions, which is how the test without a server's
// date counts its one error.
std::vector<std::string> g_asked;
// Stands in for the message box through the alert hook. A message without a Yes button is answered
// OK and takes nothing from the queue, so an error box in between cannot use up the answer meant
// for the next question.
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t, int16_t) {
    g_asked.push_back(testsupport::Narrow(text));
    if (!(buttons & IxAlertYes))
        return IxAlertOk;
    // An unplanned question is declined but still recorded in g_asked, so comparing that list
    // shows it.
    if (g_answers.empty())
        return IxAlertNo;
    const int32_t answer = g_answers.front();
    g_answers.pop_front();
    return answer;
}

// A palette that is registered with the window manager but reports itself as not shown. Its menu
// group is given as the parent window's id: 4001 puts it below the element palettes, 0 in no
// group.
class Palette : public IxWindow {
public:
    Palette(int32_t id, int32_t titleTextId, int32_t group) : IxWindow(titleTextId, id), m_id(id), m_group(group) {}
    int32_t GetWindowId() override { return m_id; }
    int32_t GetParentWindowId() override { return m_group; }
    int32_t GetWindowKind() override { return 2; }
    int32_t IsShown() override { return 0; }

private:
    int32_t m_id, m_group;
};

// The palette's list: a column without an entry of the set, and two with one.
constexpr int32_t kPriceList = 77, kNameColumn = 40, kPriceColumn = 41;
// A list with columns and no rows, since a set stores the visibility of columns and not their
// content. The id given to each column is its entry in the set: Name has 40, Price has 41, and
// Mark has -1, which means no entry.
class PriceList : public MCDataBas2 {
public:
    // EXPECT is used because a gtest ASSERT returns from the function it stands in, which a
    // constructor does not allow.
    PriceList() : MCDataBas2(kPriceList) {
        EXPECT_EQ(AddColumnWithTitle(1, 0, ZTWString(u"Mark"), 20, -1, -1), 0);
        // The ampersand is there on purpose: the column test at the end expects the entry's name
        // to be stored as Name, without it.
        EXPECT_EQ(AddColumnWithTitle(2, 0, ZTWString(u"&Name"), 80, kNameColumn, -1), 0);
        EXPECT_EQ(AddColumnWithTitle(3, 0, ZTWString(u"Price"), 60, kPriceColumn, -1), 0);
    }
    int32_t GetRowCount() override { return 0; }
    int32_t GetRowKey(int32_t) override { return -1; }
    int32_t GetRowIndex(int32_t) override { return -1; }
    ZTWString GetCellText(int32_t, int32_t) override { return ZTWString(); }
};

// The server's date cannot be read.
class NoServerDate : public domaindoubles::Double<IDataBaseMgr> {
public:
    using Double::Double;
};

// The drawn texts without the header's title, the mark of the set in force as "*".
std::vector<std::string> Narrowed(const std::vector<std::u16string> &texts) {
    // The order of the drawn texts is kept, so the mark stands directly before the name of its
    // row. For example, the header Name and Date, then the dot and Proof palettes, become "*",
    // "Proof palettes". Header titles are dropped by their whole text, so a set or button called
    // exactly Name or Date would vanish too.
    std::vector<std::string> out;
    for (const std::u16string &text : texts)
        if (text != u"Name" && text != u"Date")
            out.push_back(text == std::u16string(1, PaletteSetListBoxData::kDot) ? std::string("*")
                                                                              : testsupport::Narrow(ZTWString(text.c_str())));
    return out;
}

// Whole texts are compared, so counting Layout palettes does not count Layout palettes, copy.
int32_t Count(const std::vector<std::string> &texts, const std::string &text) {
    return static_cast<int32_t>(std::count(texts.begin(), texts.end(), text));
}

// Fixture for the dialog tests. SetUp logs in, redirects the configuration folder and registers
// three palettes; a test then queues its steps with ui.Step and runs a dialog with DoModal, during
// which the steps act on the open window. What the dialog stored is read back with StoredVisible,
// KeyOf or Text.
class DlgPaletteSetTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // A failed ASSERT in the base class leaves just the base's SetUp, so this one has to ask
        // before it builds on the session.
        if (HasFatalFailure())
            return;
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        // The dialogs and the tests share one factory. A manager replaced in it by a test is
        // therefore the one the dialog meets.
        ui.app.factory = &factory;
        ASSERT_TRUE(folder.Ok());
        // Whether the variable was set at all is remembered apart from its value, because an empty
        // variable and an unset one are restored differently. The value is copied into a string,
        // as the pointer from getenv may not survive the setenv below.
        const char *old = std::getenv("XDG_CONFIG_HOME");
        if ((hadHome = old != nullptr))
            oldHome = old;
        // The set in force is written below the roaming folder: the test's own.
        setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
        // The same folder in which the test of the set in force later looks for
        // Default_Palette_Set.xml.
        std::filesystem::create_directories(
            folder.Local("zentavia/" + testsupport::Narrow(IxPlugin::Get()->GetConfigName())));
        // A text id is a group number in the upper 16 bits and a number within the group in the
        // lower ones: (6 << 16) | 33 is 393249. The ids 0x7F0001 to 0x7F0005 are the test's own,
        // for its palettes and buttons. Some texts carry an ampersand so that the tests can see it
        // left out of the drawn name.
        for (const auto &[id, text] : std::vector<std::pair<int32_t, std::u16string>>{
                 {(6 << 16) | 33, u"Name"}, {(6 << 16) | 18, u"Date"}, {(6 << 16) | 2, u"Yes"}, {(6 << 16) | 3, u"No"},
                 {(6 << 16) | 1731, u"Delete the sets?"}, {(6 << 16) | 1735, u"Duplicate the sets?"},
                 {0x7F0001, u"&Elements"}, {0x7F0002, u"Prices"}, {0x7F0003, u"Loose"}, {0x7F0004, u"Refresh"},
                 {0x7F0005, u"Place"},
                 {(262 << 16) | 3, u"&Element palettes"}})
            ui.app.texts[id] = text;
        // These lists are global and outlive a test. Without clearing them, a count such as the
        // single error expected in g_asked would include what an earlier test left behind.
        g_answers.clear();
        g_asked.clear();
        uitesthooks::Alerts().clear();
        // Palettes are listed in their menu group's order, whatever order they were made in.
        AddPalette(new Palette(kLoosePalette, 0x7F0003, 0));
        // Prices is added before Elements, and the tree is expected to list them in that order
        // within their group. Loose was added before both and still comes last, since it has no
        // group.
        AddPalette(new Palette(kPricesPalette, 0x7F0002, 4001));
        // Made with its controls first and registered last, so the window manager is given a
        // complete palette.
        auto *elements = new Palette(kElementsPalette, 0x7F0001, 4001);
        // Refresh shows a picture of the plug-in's resources, Place none.
        (new IxImageButton(elements, 0xAD7B1, 0x7F0004, kRefreshButton))->SetValue(DlgEditPaletteSet::kGroupIcon);
        (void)new IxImageButton(elements, 0xAD7B2, 0x7F0005, kPlaceButton);
        (new IxListBox(elements, 0xAD7B3))->SetListData(&prices);
        AddPalette(elements);
    }
    void TearDown() override {
        // Each palette leaves the window manager before it is deleted; the other way round the
        // manager would hold a pointer to a dead window. This also has to happen before the
        // fixture's members go, since Elements' list points to prices.
        for (IxWindow *palette : palettes) {
            IxWindowManager::Get()->RemoveWindow(palette);
            delete palette;
        }
        if (hadHome)
            setenv("XDG_CONFIG_HOME", oldHome.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        DemoSession::TearDown();
    }
    // A palette joins the list after the window manager has taken it, so TearDown removes just
    // those that were registered. From then on the fixture owns it.
    void AddPalette(IxWindow *palette) {
        ASSERT_EQ(IxWindowManager::Get()->AddWindow(palette), 0);
        palettes.push_back(palette);
    }
    // Finds the list dialog while it is open, which lets a step reach the object behind the window
    // it is handed. It is for use inside a step, as the dialog has to be on screen.
    static DlgConfigPaletteSet *Sets() {
        return dynamic_cast<DlgConfigPaletteSet *>(IxWindowManager::Get()->FindWindow(DlgConfigPaletteSet::kWindowId));
    }
    // The result is null when no editor is found, and the test without a server's date relies on
    // that: a non-null result after OK means the editor stayed open.
    static DlgEditPaletteSet *Editor() {
        return dynamic_cast<DlgEditPaletteSet *>(IxWindowManager::Get()->FindWindow(DlgEditPaletteSet::kWindowId));
    }
    // The stored set's palette entry as the live palettes and the stored text give it.
    int32_t StoredVisible(int32_t key, int32_t paletteId, int32_t controlId = 0) {
        // The answer is -1 when the row cannot be loaded, holds no text, cannot be read or does
        // not know the palette. That keeps a failure apart from hidden (0) and visible (1). A
        // controlId of 0 asks for the palette itself.
        uicData row;
        if (ClientUicMgr(factory).LoadByKey(uicKeyObj(key), row) != 0 || row.uicuicb.GetSize() == 0)
            return -1;
        // The reader writes into text, so text is filled once ReadObjectFromBlob has succeeded.
        ZTWString text;
        ZTWStringWR reader(&text);
        IxPaletteSetConfig set;
        // The order of the three calls matters. The text is read from the blob first, then the set
        // is filled from the registered palettes, and last the stored text is laid over it;
        // filling after parsing would bring the palettes' own state over the stored one.
        if (ReadObjectFromBlob(row.uicuicb, reader) != 0 || IxPalleteUtils::FillPaletteSetConfig(set) != 0 ||
            IxPaletteSetConfigXMLHandler(set).ParseText(text) != 0)
            return -1;
        const IxPaletteConfig *palette = set.FindPalette(paletteId);
        if (!palette)
            return -1;
        return controlId ? palette->IsControlVisible(controlId) : palette->GetVisible();
    }
    // The key of the palette set with this name, or 0 when there is none. The name goes into the
    // statement as it stands, so it must not hold an apostrophe.
    int32_t KeyOf(const std::string &name) {
        const std::string key = Text("SELECT uickeyi FROM uic WHERE uictyps = 2001 AND uicbezc = '" + name + "'");
        return key.empty() ? 0 : std::stoi(key);
    }

    uidialoghost::AppDialogHost ui{std::initializer_list<const char *>{SettingsViewResources()}};
    testsupport::TempFolder folder{"vesk-palette-sets"};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &Answer};
    testsupport::ScopedSlot<IxPaletteSetFile> files{IxPaletteSetFileSlot, IxPalleteUtilsFileRoutines()};
    // Elements' list box is given the address of this object. It stays valid for as long as needed
    // because TearDown deletes the palettes before the fixture's members are destroyed.
    PriceList prices;
    // The palettes the fixture owns, in the order they were registered.
    std::vector<IxWindow *> palettes;
    bool hadHome = false;
    std::string oldHome;
};

// Four steps are queued, in the order their dialogs open: the list, the editor from New, the
// editor of the copy, and the editor from the double click. The list's step is still running while
// an editor's step runs, because its click returns after the editor has closed. Moving an action
// in the first step therefore means moving the editor's step as well.
TEST_F(DlgPaletteSetTest, TheListMarksTheSetInForceAndEachActionIsWrittenAtOnce) {
    std::vector<std::string> first, afterNew;
    // The steps run inside DoModal and write to these variables, which are checked afterwards.
    // Each flag starts with the opposite of what is expected, so a step that never ran makes the
    // test fail instead of passing unnoticed.
    bool editAtFirst = true, duplicateAtFirst = true, deleteAtFirst = true, duplicateWithTwo = true;
    bool okEmpty = true, okTaken = true, okTooLong = true, okNamed = false;
    std::u16string nameLabel;
    int32_t nameLabelText = 0;
    std::vector<std::string> paletteRows, buttonRows;
    int32_t madeKey = 0, layoutCopies = 0;
    std::vector<int32_t> stored;
    std::string keptSelection, editedSelection, editedName;
    bool editOkUnchanged = true;
    std::string madeDated;
    std::vector<std::string> afterDelete;
    ui.Step([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        // Taken before any click. Nothing is selected yet, which is why Edit, Duplicate and Delete
        // are expected to be off.
        first = Narrowed(hostsim::user::DrawnTexts(window, view_config_palette_set::kList));
        editAtFirst = Enabled(window, view_config_palette_set::kEdit);
        duplicateAtFirst = Enabled(window, view_config_palette_set::kDuplicate);
        deleteAtFirst = Enabled(window, view_config_palette_set::kDelete);
        // New: the editor below names the set and hides a palette.
        ASSERT_TRUE(Click(window, view_config_palette_set::kNew));
        // The editor has closed and the set is written by now, so the list and the database can
        // both be asked for it while the list dialog is still open.
        afterNew = Narrowed(hostsim::user::DrawnTexts(window, view_config_palette_set::kList));
        madeKey = KeyOf("Night palettes");
        // Expected as 0, 0, 1, 1. Refresh still reads 1 although its palette is hidden: a button's
        // visibility is stored apart from that of its palette.
        stored = {StoredVisible(madeKey, kElementsPalette), StoredVisible(madeKey, kElementsPalette, kPlaceButton),
                  StoredVisible(madeKey, kElementsPalette, kRefreshButton), StoredVisible(madeKey, kPricesPalette)};
        // Gives "1" when the new row has a date and "0" when the date was left empty.
        madeDated = Text("SELECT COUNT(*) FROM uic WHERE uicdlad IS NOT NULL AND uickeyi = " + std::to_string(madeKey));
        // Duplicate: No first changes nothing; Yes opens the editor on a copy.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_config_palette_set::kList, u"Layout palettes"));
        // The answer No must not open an editor. If it did, that editor would use up the step
        // queued for the copy, and the steps after it would meet the wrong dialogs.
        g_answers = {IxAlertNo};
        ASSERT_TRUE(Click(window, view_config_palette_set::kDuplicate));
        g_answers = {IxAlertYes};
        ASSERT_TRUE(Click(window, view_config_palette_set::kDuplicate));
        // This says whether a copy with that name exists; the number of sets checked at the end
        // covers a surplus one.
        layoutCopies = KeyOf("Layout palettes, copy") != 0 ? 1 : 0;
        uicData kept;
        // The selection is expected to be the source, not the copy. If no single row is selected
        // the name stays empty and the comparison fails.
        if (Sets()->GetListData()->GetSelectedRow(kept) == 1)
            keptSelection = testsupport::Narrow(kept.uicbezc);
        // A double click edits like Edit: the set renamed in place, still selected.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_config_palette_set::kList, u"Proof palettes", 2));
        // The row is found again although its name has changed, which shows that the selection
        // follows the key.
        if (Sets()->GetListData()->GetSelectedRow(kept) == 1)
            editedSelection = testsupport::Narrow(kept.uicbezc);
        // Asked by key, because the name is the very thing the edit changed.
        editedName = Text("SELECT uicbezc FROM uic WHERE uickeyi = " + std::to_string(kProofSet));
        // Two sets selected: Duplicate is off, Delete removes both after Yes.
        // The host's list takes one row per click: the second row joins through the list.
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_config_palette_set::kList, u"Night palettes"));
        ZTKeyArr two;
        PaletteSetListBoxData &sets = *Sets()->GetListData();
        // A set's place in the data and its row in the list can differ once the list is sorted.
        // SetSelection works on rows, so each place found is turned into a row first.
        for (int32_t i = 0; i < sets.GetSetCount(); ++i)
            if (sets.GetSet(i)->uicbezc.Compare(u"Night palettes") == 0 ||
                sets.GetSet(i)->uicbezc.Compare(u"Layout palettes, copy") == 0)
                ASSERT_EQ(two.Add(sets.GetRowIndex(i)), 0);
        // Makes sure both sets were found; with one of them missing, the check of Duplicate below
        // would test a single selection.
        ASSERT_EQ(two.GetCount(), 2);
        ASSERT_EQ(sets.GetListControl()->SetSelection(two), 0);
        // The second row was selected by code and not by a click, so the buttons are brought up to
        // date here before Duplicate is looked at.
        Sets()->UpdateControls();
        duplicateWithTwo = Enabled(window, view_config_palette_set::kDuplicate);
        // One answer is enough for two sets: Delete asks once for the whole selection.
        g_answers = {IxAlertYes};
        ASSERT_TRUE(Click(window, view_config_palette_set::kDelete));
        afterDelete = Narrowed(hostsim::user::DrawnTexts(window, view_config_palette_set::kList));
        // Closes the list dialog, which lets DoModal below return.
        Click(window, kOk);
    });
    // The editor of the new set.
    ui.Step([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        paletteRows = Narrowed(hostsim::user::DrawnTexts(window, view_edit_palette_set::kPalettes));
        // A new set starts without a name, and OK has to be off until it has one.
        okEmpty = Enabled(window, kOk);
        nameLabel = hostsim::user::ShownText(window, view_edit_palette_set::kNameLabel);
        // The label is checked by its text id as well as by its shown text, so a fixed word in its
        // place would not pass.
        if (const IxControl *label = Editor()->GetControlManager().FindControl(view_edit_palette_set::kNameLabel))
            nameLabelText = label->GetTextId();
        // The name of a set that already exists. OK must stay off for it.
        hostsim::user::Type(window, DlgEditPaletteSet::kName, u"Proof palettes");
        // The test asks for the new button states itself after typing, and reads OK afterwards.
        Editor()->UpdateControls();
        okTaken = Enabled(window, kOk);
        // A name of 81 characters that no other set has, so the length is the one reason left to
        // refuse it.
        hostsim::user::Type(window, DlgEditPaletteSet::kName, std::u16string(81, u'n'));
        Editor()->UpdateControls();
        okTooLong = Enabled(window, kOk);
        hostsim::user::Type(window, DlgEditPaletteSet::kName, u"Night palettes");
        Editor()->UpdateControls();
        okNamed = Enabled(window, kOk);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_edit_palette_set::kPalettes, u"Elements"));
        // The list of buttons belongs to the selected palette, so it is read after the click on
        // Elements.
        buttonRows = Narrowed(hostsim::user::DrawnTexts(window, view_edit_palette_set::kControls));
        // The palette hidden, and its Place button.
        ASSERT_TRUE(Click(window, view_edit_palette_set::kPaletteVisible));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_edit_palette_set::kControls, u"Place"));
        ASSERT_TRUE(Click(window, view_edit_palette_set::kControlVisible));
        Click(window, kOk);
    });
    // The editor of the copy: its source's name is taken, a new one is given.
    bool copyOkAtFirst = true;
    // Typing the source's name first shows that a copy is held to the same rule as a new set,
    // although its content comes from that source.
    ui.Step([&](IWindow *window) {
        hostsim::user::Type(window, DlgEditPaletteSet::kName, u"Layout palettes");
        Editor()->UpdateControls();
        copyOkAtFirst = Enabled(window, kOk);
        hostsim::user::Type(window, DlgEditPaletteSet::kName, u"Layout palettes, copy");
        Editor()->UpdateControls();
        Click(window, kOk);
    });
    // The editor of the set double-clicked: its own name is not taken by another set.
    ui.Step([&](IWindow *window) {
        // Read before anything is typed: the name is valid, but an unchanged set leaves nothing to
        // confirm.
        editOkUnchanged = Enabled(window, kOk);
        hostsim::user::Type(window, DlgEditPaletteSet::kName, u"Proof palettes, B");
        Editor()->UpdateControls();
        Click(window, kOk);
    });
    DlgConfigPaletteSet dialog(&ui.app);
    // Puts Proof palettes in force for this dialog, before it opens, so that the first drawing
    // already shows the dot in that row.
    dialog.SetCurrentKey(uicKeyObj(kProofSet));
    ASSERT_EQ(dialog.DoModal(), 0);

    EXPECT_EQ(Count(first, "Layout palettes"), 1);
    EXPECT_EQ(Count(first, "Editor palettes"), 1);
    EXPECT_EQ(Count(first, "Debug palettes"), 0) << "a set of another type";
    const auto proof = std::find(first.begin(), first.end(), "Proof palettes");
    EXPECT_EQ(Count(first, "*"), 1) << "one dot";
    // The next check reads the entry before the name, so the name must not be the first text.
    ASSERT_NE(proof, first.begin());
    EXPECT_EQ(*(proof - 1), "*") << "the dot in the row of the set in force";
    EXPECT_FALSE(editAtFirst);
    EXPECT_FALSE(duplicateAtFirst);
    EXPECT_FALSE(deleteAtFirst);

    EXPECT_EQ(paletteRows, (std::vector<std::string>{"Element palettes", "Prices", "Elements", "Loose"}))
        << "the group with its palettes, then the palette of no group; no empty group";
    EXPECT_EQ(testsupport::Narrow(ZTWString(nameLabel.c_str())), "Name") << "the name field is labelled";
    EXPECT_EQ(nameLabelText, (6 << 16) | 33);
    EXPECT_FALSE(okEmpty);
    EXPECT_FALSE(okTaken);
    EXPECT_FALSE(okTooLong);
    EXPECT_TRUE(okNamed);
    EXPECT_EQ(buttonRows, (std::vector<std::string>{"Refresh", "Yes", "Place", "Yes"}));
    EXPECT_EQ(Count(afterNew, "Night palettes"), 1);
    ASSERT_NE(madeKey, 0);
    EXPECT_EQ(stored, (std::vector<int32_t>{0, 0, 1, 1}))
        << "the palette and its Place button hidden, the rest shown, as the stored text reads";
    EXPECT_EQ(madeDated, "1");

    EXPECT_FALSE(copyOkAtFirst) << "the copy needs a name of its own";
    EXPECT_EQ(layoutCopies, 1) << "one copy: No asked first made none";
    EXPECT_EQ(keptSelection, "Layout palettes") << "the list read again keeps its selection by key";
    // Two questions for the two clicks on Duplicate and one for Delete. New and the double click
    // ask nothing.
    EXPECT_EQ(g_asked, (std::vector<std::string>{"Duplicate the sets?", "Duplicate the sets?", "Delete the sets?"}));
    EXPECT_FALSE(editOkUnchanged) << "nothing changed yet";
    EXPECT_EQ(editedName, "Proof palettes, B");
    EXPECT_EQ(editedSelection, "Proof palettes, B");
    EXPECT_FALSE(duplicateWithTwo);
    EXPECT_EQ(Count(afterDelete, "Night palettes"), 0);
    EXPECT_EQ(Count(afterDelete, "Layout palettes, copy"), 0);
    EXPECT_EQ(Count(afterDelete, "Layout palettes"), 1);
    EXPECT_EQ(Count(afterDelete, "*"), 1) << "the renamed set in force keeps its dot";
    // The two sets made here were deleted again and the rename adds no row, so the count is that
    // of the demo data. A copy left over from the question answered No would make it 5.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM uic WHERE uictyps = 2001"), "4");
}

// With no set in force the editor puts a new set, or a copy, in force at once; the dialog then
// records it as the set in force, so that it shows the dot and the next editor is told so.
TEST_F(DlgPaletteSetTest, ASetMadeWhileNoneIsInForceBecomesTheSetInForce) {
    // Both turns work on the same database, which keeps the sets of the first turn. The names
    // therefore differ between the turns, or KeyOf could find a set of the earlier one.
    for (const bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "a copy" : "a new set");
        const char16_t *firstWide = copy ? u"First copy" : u"First new";
        const char16_t *secondWide = copy ? u"Second copy" : u"Second new";
        const std::string firstName = testsupport::Narrow(ZTWString(firstWide)),
                          secondName = testsupport::Narrow(ZTWString(secondWide));
        // No current key is set on this dialog, so it starts with no set in force.
        DlgConfigPaletteSet dialog(&ui.app);
        std::vector<int32_t> handed, recorded;
        // Takes the place of the editor window, so a single step for the list is enough here. It
        // notes the key in force it was handed, fills the row as a confirmed editor would, and
        // reports success with rc 0 and a result of 1.
        dialog.SetEditor([&](const uicKeyObj &current, const LBArray2 &, uicData &row, int32_t &rc) {
            handed.push_back(current.uickeyi);
            row.uictyps = PaletteSetListBoxData::kPaletteSetType;
            // The call has already been added to handed, so a size of 1 means the first call. The
            // name is set for a copy too, which replaces the one taken from its source.
            row.uicbezc = ZTWString(handed.size() == 1 ? firstWide : secondWide);
            rc = 0;
            return 1;
        });
        // Keeps the key instead of writing it, so the test can see how often and with what the
        // dialog records the set in force.
        dialog.SetInForceRecord([&recorded](const uicKeyObj &key) {
            recorded.push_back(key.uickeyi);
            return 0;
        });
        std::vector<std::string> afterFirst, afterSecond;
        ui.Step([&](IWindow *window) {
            if (copy) {
                ASSERT_TRUE(hostsim::user::ClickDrawnText(window->GetDialogPanel(), view_config_palette_set::kList,
                                                          u"Layout palettes"));
                // Duplicate asks before it copies and New does not, so an answer is queued in this
                // branch alone.
                g_answers = {IxAlertYes};
                ASSERT_TRUE(Click(window, view_config_palette_set::kDuplicate));
            } else {
                ASSERT_TRUE(Click(window, view_config_palette_set::kNew));
            }
            afterFirst = Narrowed(hostsim::user::DrawnTexts(window, view_config_palette_set::kList));
            // The second set is made with New in both turns. What matters is that a set is in
            // force by now, not how the second one is made.
            ASSERT_TRUE(Click(window, view_config_palette_set::kNew));
            afterSecond = Narrowed(hostsim::user::DrawnTexts(window, view_config_palette_set::kList));
            Click(window, kOk);
        });
        ASSERT_EQ(dialog.DoModal(), 0);
        // The key is given by the insert and unknown beforehand, so it is read from the database
        // by name.
        const int32_t first = KeyOf(firstName);
        ASSERT_NE(first, 0);
        ASSERT_NE(KeyOf(secondName), 0);
        // The first call is handed 0 for no set in force, the second the key of the set just made.
        EXPECT_EQ(handed, (std::vector<int32_t>{0, first})) << "the second editor is told the set in force";
        // The second set must not be recorded: once a set is in force, making another one leaves
        // it there.
        EXPECT_EQ(recorded, std::vector<int32_t>{first}) << "recorded once, with the key the insert gave";
        EXPECT_EQ(dialog.GetCurrentKey().uickeyi, first);
        // The dot has to stand in the first set's row after both actions, so the second New may
        // not move it.
        for (const std::vector<std::string> *shown : {&afterFirst, &afterSecond}) {
            EXPECT_EQ(Count(*shown, "*"), 1);
            const auto at = std::find(shown->begin(), shown->end(), firstName);
            ASSERT_NE(at, shown->begin());
            ASSERT_NE(at, shown->end());
            EXPECT_EQ(*(at - 1), "*") << "the dot in the made set's row";
        }
        EXPECT_TRUE(uitesthooks::Alerts().empty());
    }
}

// A click on a column title sorts the sets by it, names ignoring case and dates as dates; the list
// read again after an action keeps that order.
TEST_F(DlgPaletteSetTest, TheListSortsByTheClickedColumnAndStaysSortedWhenReadAgain) {
    DlgConfigPaletteSet dialog(&ui.app);
    // The name is chosen to come first in the order by name, while the set's date is newer than
    // the stored ones. Its place therefore tells the two orders apart.
    dialog.SetEditor([](const uicKeyObj &, const LBArray2 &, uicData &row, int32_t &rc) {
        row.uictyps = PaletteSetListBoxData::kPaletteSetType;
        row.uicbezc = ZTWString(u"aaa palettes");
        rc = 0;
        return 1;
    });
    // With no set in force the dialog records the one it makes; this answers that with success and
    // writes nothing.
    dialog.SetInForceRecord([](const uicKeyObj &) { return 0; });
    // The names as the list shows them, top to bottom.
    const auto names = [](IWindow *window) {
        std::vector<std::string> out;
        // Dots and dates are left out by keeping the texts that contain "palettes". A set without
        // that word in its name would be missing here, yet still be in storedNames, and the
        // comparison would fail.
        for (const std::string &text : Narrowed(hostsim::user::DrawnTexts(window, view_config_palette_set::kList)))
            if (text.find("palettes") != std::string::npos)
                out.push_back(text);
        return out;
    };
    std::vector<std::string> byName, byNameDown, afterNew, byDate;
    ui.Step([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        ASSERT_TRUE(hostsim::user::ClickHeaderCell(panel, view_config_palette_set::kList, 0));
        byName = names(window);
        // A second click on the same title turns the order round.
        ASSERT_TRUE(hostsim::user::ClickHeaderCell(panel, view_config_palette_set::kList, 0));
        byNameDown = names(window);
        // The third click returns to the ascending order, which is the one the list is expected to
        // keep when New makes it read the sets again.
        ASSERT_TRUE(hostsim::user::ClickHeaderCell(panel, view_config_palette_set::kList, 0));
        ASSERT_TRUE(Click(window, view_config_palette_set::kNew));
        afterNew = names(window);
        // Index 1 is the title of the date column. The first click on it sorts upwards, whatever
        // order the names had before.
        ASSERT_TRUE(hostsim::user::ClickHeaderCell(panel, view_config_palette_set::kList, 1));
        byDate = names(window);
        Click(window, kOk);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    // The stored sets' names in the order the statement gives.
    const auto storedNames = [&](const std::string &order) {
        std::vector<std::string> out;
        // The subquery sorts and group_concat joins the names in that order with a bar between
        // them, so a name must not contain a bar itself.
        const std::string all = Text("SELECT group_concat(uicbezc, '|') FROM (SELECT uicbezc FROM uic WHERE uictyps = "
                                     "2001 ORDER BY " + order + ")");
        // Splits the text at the bars. With "a|b" the first turn takes "a" and moves to 2; the
        // second finds no bar, takes "b" up to the end and moves to 4, which ends the loop. An
        // empty text gives one empty name.
        for (size_t at = 0; at <= all.size();) {
            // Without a further bar, find returns npos, the largest value, and the minimum turns
            // it into the end of the text.
            const size_t bar = std::min(all.find('|', at), all.size());
            out.push_back(all.substr(at, bar - at));
            at = bar + 1;
        }
        return out;
    };
    // With fewer than three names an order and its reverse would prove little.
    ASSERT_GE(byName.size(), 3u);
    // The expected order is made from the list's own names, so this check does not depend on how
    // the database compares text.
    std::vector<std::string> sorted = byName;
    std::sort(sorted.begin(), sorted.end(), [](const std::string &a, const std::string &b) {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    });
    EXPECT_EQ(byName, sorted) << "by name, ignoring case";
    EXPECT_EQ(byNameDown, std::vector<std::string>(sorted.rbegin(), sorted.rend())) << "a second click turns it";
    ASSERT_FALSE(afterNew.empty());
    EXPECT_EQ(afterNew, storedNames("lower(uicbezc)")) << "the list read again after New keeps the order by name";
    EXPECT_EQ(afterNew.front(), "aaa palettes");
    EXPECT_EQ(byDate, storedNames("uicdlad")) << "by date as dates, oldest first";
}

TEST_F(DlgPaletteSetTest, ConfirmingTheSetInForcePutsItInForceAtOnceAndAnotherSetDoesNot) {
    IxPlugin *plugin = IxPlugin::Get();
    ASSERT_NE(plugin, nullptr);
    // The turn with another set has to come first: it expects that no file has been written and
    // that Prices is still visible, and the second turn changes both.
    for (const bool inForce : {false, true}) {
        SCOPED_TRACE(inForce ? "the set in force" : "another set");
        uicData row;
        // The row is loaded again for each turn, so both start from the same stored set with
        // Prices visible. Hiding it is a click on a check box, which would show it again if it
        // were hidden already.
        ASSERT_EQ(ClientUicMgr(factory).LoadByKey(uicKeyObj(kEditorSet), row), 0);
        LBArray2 names;
        std::vector<std::string> hiddenStays, onlyVisible;
        ui.Step([&](IWindow *window) {
            IControlView *panel = window->GetDialogPanel();
            ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_edit_palette_set::kPalettes, u"Prices"));
            ASSERT_TRUE(Click(window, view_edit_palette_set::kPaletteVisible));
            // Read before the filter is switched on. Compared with the next reading, it shows that
            // hiding a palette does not take it out of the tree by itself.
            hiddenStays = Narrowed(hostsim::user::DrawnTexts(window, view_edit_palette_set::kPalettes));
            ASSERT_TRUE(Click(window, view_edit_palette_set::kOnlyVisible));
            onlyVisible = Narrowed(hostsim::user::DrawnTexts(window, view_edit_palette_set::kPalettes));
            Click(window, kOk);
        });
        DlgEditPaletteSet editor(&ui.app);
        // The first key says which set is in force. When it equals the key of the row being
        // edited, OK must act on the running palettes as well. No names are listed as taken, and
        // -1 leaves all palettes in the editor.
        ASSERT_EQ(editor.Setup(uicKeyObj(inForce ? kEditorSet : kLayoutSet), row, names, -1), 0);
        ASSERT_EQ(editor.DoModal(), 0);
        // DoModal also gives 0 after Cancel, so the button that closed the dialog is checked
        // separately.
        ASSERT_EQ(editor.GetResult(), editor.GetOkButtonId());
        const std::filesystem::path file = folder.Local("zentavia/" + testsupport::Narrow(plugin->GetConfigName()) +
                                                        "/Default_Palette_Set.xml");
        // Asks the running plug-in, not the edited row: 0 when the set in force was edited, 1 when
        // it was another set.
        EXPECT_EQ(plugin->GetPaletteSetConfig().IsPaletteVisible(kPricesPalette), inForce ? 0 : 1);
        EXPECT_EQ(std::filesystem::exists(file), inForce) << file;
        EXPECT_EQ(editor.GetRow().uictyps, PaletteSetListBoxData::kPaletteSetType);
        EXPECT_GT(editor.GetRow().uicuicb.GetSize(), 0);
        EXPECT_EQ(hiddenStays, (std::vector<std::string>{"Element palettes", "Prices", "Elements", "Loose"}))
            << "a palette hidden stays in the tree until the filter is switched";
        EXPECT_EQ(onlyVisible, (std::vector<std::string>{"Element palettes", "Elements", "Loose"}));
    }
}

TEST_F(DlgPaletteSetTest, WithoutTheServersDateOkStaysOpenAndTheRowKeepsItsDate) {
    uicData row;
    ASSERT_EQ(ClientUicMgr(factory).LoadByKey(uicKeyObj(kEditorSet), row), 0);
    // Kept apart from the row so the date the editor gives back has something to be compared with.
    const ZTDatum before = row.uicdlad;
    // Replaced after the row has been loaded, so the loss of the server's date concerns the editor
    // alone.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDataBaseMgr::kInterfaceId, new NoServerDate(ObjectModel())), 0);
    bool stayedOpen = false;
    ui.Step([&](IWindow *window) {
        // A changed name is needed for OK to be enabled; otherwise the click would not reach the
        // saving at all.
        hostsim::user::Type(window, DlgEditPaletteSet::kName, u"Editor palettes, renamed");
        Editor()->UpdateControls();
        Click(window, kOk);
        // Looked up through the window manager right after OK: the editor can be found there
        // because the failed date kept it open.
        stayedOpen = Editor() != nullptr;
        // The editor has to be closed this way, as DoModal does not return while it is open.
        Click(window, kCancel);
    });
    DlgEditPaletteSet editor(&ui.app);
    ASSERT_EQ(editor.Setup(uicKeyObj(0), row, LBArray2(), -1), 0);
    ASSERT_EQ(editor.DoModal(), 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(editor.GetResult(), editor.GetCancelButtonId());
    // The error comes through the same hook as the questions. Having no Yes button, it is answered
    // OK.
    EXPECT_EQ(g_asked.size(), 1u) << "the error shown";
    // The typed name must not reach the row either: a failed OK followed by Cancel gives back the
    // row as it was set up.
    EXPECT_EQ(testsupport::Narrow(editor.GetRow().uicbezc), "Editor palettes");
    EXPECT_EQ(editor.GetRow().uicdlad.Compare(before), 0);
}

// A palette's own "Configuration..." edits its part of the set in force: that palette alone,
// selected, its buttons listed, the name kept; a button hidden by its Visible cell, another by the
// check box; on OK the row holds the edited set.
// A palette's configurable controls come into the list in the order of the list's sort settings:
// by name, then by name descending; a list without sorting keeps the palette's order.
TEST(EditPaletteSetListBoxDataTest, ThePalettesControlsAreListedByTheListsSortSettings) {
    // Opens the sort settings of the list to the test, which are otherwise reached from derived
    // classes. No dialog or login is needed, so this test does without the fixture.
    struct Sortable : EditPaletteSetListBoxData {
        Sortable(int32_t sortable, int32_t descending) {
            m_sortable = sortable;
            m_sortDescending = descending;
        }
    };
    IxPaletteConfig palette(ZTWString(u"Elements"), -1, 1, 1, 1);
    // Aaron is marked as not available. By name it would come first, so a list that failed to
    // leave it out would show at once.
    for (const auto &[name, available] : std::vector<std::pair<const char16_t *, int16_t>>{
             {u"Bravo", 1}, {u"Alpha", 1}, {u"Aaron", 0}, {u"Charlie", 1}})
        ASSERT_EQ(palette.GetControls().Add(new IxControlConfig(ZTWString(name), 0, 100, 1, available)), 0);
    // The rows are places in the palette's own order: 0 Bravo, 1 Alpha, 2 Aaron, 3 Charlie. By
    // name that gives 1, 0, 3, descending 3, 0, 1, and without sorting 0, 1, 3; place 2 is absent
    // from all of them.
    const struct {
        int32_t sortable, descending;
        std::vector<int32_t> rows;
    } cases[] = {{1, 0, {1, 0, 3}}, {1, 1, {3, 0, 1}}, {0, 0, {0, 1, 3}}};
    for (const auto &c : cases) {
        Sortable list(c.sortable, c.descending);
        ASSERT_EQ(list.SetColumns(), 0);
        // The sort column has to be chosen before SetPalette, because the controls are put in
        // order as they come into the list.
        list.SetSortColumn(1);
        ASSERT_EQ(list.SetPalette(&palette), 0);
        std::vector<int32_t> rows;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            rows.push_back(list.GetRowKey(i));
        EXPECT_EQ(rows, c.rows) << c.sortable << c.descending;
    }
}

// The editor is opened here through editPaletteSet, as the perspective does it, and not built by
// the test. The step therefore finds it through the window manager, and the result comes back in
// ok and row.
TEST_F(DlgPaletteSetTest, OpenedForOnePaletteTheEditorShowsItAloneAndKeepsTheName) {
    uicData row;
    ASSERT_EQ(ClientUicMgr(factory).LoadByKey(uicKeyObj(kEditorSet), row), 0);
    std::vector<std::string> paletteRows, buttonRows;
    bool nameEnabled = true, filterEnabled = true, okAtFirst = true, okAfterChoice = false;
    int32_t refreshChoice = -1;
    std::vector<std::string> buttonRowsAfter;
    // The tree's pictures by node kind: a group's, a palette's, none for any other kind.
    bool groupPicture = false, palettePicture = false, otherPicture = true;
    bool refreshIcon = false, refreshDrawn = false, placeDrawn = true;
    std::vector<int32_t> treeOptions;
    ui.Step([&](IWindow *window) {
        IControlView *panel = window->GetDialogPanel();
        auto *editor = dynamic_cast<DlgEditPaletteSet *>(IxWindowManager::Get()->FindWindow(DlgEditPaletteSet::kWindowId));
        ASSERT_TRUE(editor && editor->GetTree());
        // If the tree or its implementation is not found, the options stay empty and the
        // comparison with four values fails.
        if (const IxControl *tree = editor->GetControlManager().FindControl(view_edit_palette_set::kPalettes))
            if (const auto *impl = dynamic_cast<const IxTreeCtrlImpl *>(tree->GetImpl()))
                treeOptions = {impl->GetClickSelect(), impl->GetClearOnEmptyClick(), impl->GetMultiSelect(),
                               impl->GetAllowSelectExtend()};
        // A node is looked up by its id together with its kind. The kind decides the picture,
        // which is why the same id 1 without the group's kind must get none below.
        const ZTBitMapRef *group = editor->GetTree()->GetNodeIcon(LongKeyObj(1, EditPaletteSetTreeCtrlLoader::kGroupKind));
        const ZTBitMapRef *palette =
            editor->GetTree()->GetNodeIcon(LongKeyObj(kElementsPalette, EditPaletteSetTreeCtrlLoader::kPaletteKind));
        groupPicture = group && !group->IsEmpty();
        // The palette's picture has to be another one than the group's, not merely present.
        palettePicture = palette && !palette->IsEmpty() && palette != group;
        otherPicture = editor->GetTree()->GetNodeIcon(LongKeyObj(1)) != nullptr;
        // Each button's icon cell draws the picture of its own resource.
        if (EditPaletteSetListBoxData *list = editor->GetControlData()) {
            // SetUp gave Refresh the very resource that the tree uses for groups, so both must
            // share one bitmap. Row 0 is Refresh and row 1 is Place.
            refreshIcon = list->GetIcon(0) && group && list->GetIcon(0)->GetBitMap() == group->GetBitMap();
            refreshDrawn = list->GetCellGraphic(EditPaletteSetListBoxData::kIcon, 0) != nullptr;
            placeDrawn = list->GetCellGraphic(EditPaletteSetListBoxData::kIcon, 1) != nullptr;
        }
        paletteRows = Narrowed(hostsim::user::DrawnTexts(window, view_edit_palette_set::kPalettes));
        buttonRows = Narrowed(hostsim::user::DrawnTexts(window, view_edit_palette_set::kControls));
        nameEnabled = Enabled(window, DlgEditPaletteSet::kName);
        filterEnabled = Enabled(window, view_edit_palette_set::kOnlyVisible);
        okAtFirst = Enabled(window, kOk);
        // "No" chosen in Place's Visible cell hides it; "Control is visible" unticked hides Refresh.
        EditPaletteSetListBoxData *controls = editor->GetControlData();
        ASSERT_NE(controls, nullptr);
        // Row 1 is Place and choice 0 is No. This is the way through the list; Refresh is hidden
        // through the check box afterwards, so both ways of hiding a button are used.
        ASSERT_EQ(controls->SetCellChoice(EditPaletteSetListBoxData::kVisible, 1, 0), 0);
        editor->UpdateControls();
        okAfterChoice = Enabled(window, kOk);
        ASSERT_TRUE(hostsim::user::ClickDrawnText(panel, view_edit_palette_set::kControls, u"Refresh"));
        ASSERT_TRUE(Click(window, view_edit_palette_set::kControlVisible));
        LBArray2 choices;
        // Asks row 0 for its current choice after the check box was used, to show that the list
        // and the check box work on the same value.
        ASSERT_EQ(controls->GetCellChoices(EditPaletteSetListBoxData::kVisible, 0, choices, refreshChoice), 0);
        buttonRowsAfter = Narrowed(hostsim::user::DrawnTexts(window, view_edit_palette_set::kControls));
        Click(window, kOk);
    });
    const PalettePerspectiveDialogs dialogs = SettingsPerspectiveDialogs();
    ASSERT_NE(dialogs.editPaletteSet, nullptr);
    int32_t ok = 0;
    // The key in force is that of another set than the row's. The palette's id takes the place of
    // the -1 used elsewhere and limits the editor to that palette.
    ASSERT_EQ(dialogs.editPaletteSet(ui.app, uicKeyObj(kProofSet), kElementsPalette, row, ok), 0);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(paletteRows, (std::vector<std::string>{"Elements"})) << "the palette alone, without its group";
    EXPECT_EQ(treeOptions, (std::vector<int32_t>{0, 0, 1, 0}))
        << "the one palette's node neither taken nor cleared by a click; several selectable, not as a range";
    EXPECT_TRUE(groupPicture);
    EXPECT_TRUE(palettePicture);
    EXPECT_FALSE(otherPicture);
    EXPECT_TRUE(refreshIcon);
    EXPECT_TRUE(refreshDrawn);
    EXPECT_FALSE(placeDrawn) << "a button without a picture draws none";
    EXPECT_EQ(buttonRows, (std::vector<std::string>{"Refresh", "Yes", "Place", "Yes"}));
    EXPECT_FALSE(nameEnabled);
    EXPECT_FALSE(filterEnabled);
    EXPECT_FALSE(okAtFirst) << "nothing changed yet";
    EXPECT_TRUE(okAfterChoice) << "a choice in the list is a change";
    EXPECT_EQ(refreshChoice, 0) << "the cell's choice follows the check box";
    EXPECT_EQ(buttonRowsAfter, (std::vector<std::string>{"Refresh", "No", "Place", "No"}));
    EXPECT_EQ(testsupport::Narrow(row.uicbezc), "Editor palettes");
    // The result is in the row handed back, not in the database, so StoredVisible cannot be used
    // and the text is read from the row directly.
    ZTWString text;
    ZTWStringWR reader(&text);
    ASSERT_EQ(ReadObjectFromBlob(row.uicuicb, reader), 0);
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    ASSERT_EQ(IxPaletteSetConfigXMLHandler(set).ParseText(text), 0);
    ASSERT_NE(set.FindPalette(kElementsPalette), nullptr);
    EXPECT_EQ(set.FindPalette(kElementsPalette)->IsControlVisible(kRefreshButton), 0);
    EXPECT_EQ(set.FindPalette(kElementsPalette)->IsControlVisible(kPlaceButton), 0);
}

// "Show only visible palettes" with two palettes selected: no palette's controls are listed and
// "Palette is visible" is unticked, whichever palette comes first; the tree's selection shows the
// first one's visibility.
TEST_F(DlgPaletteSetTest, TheFilterWithTwoPalettesSelectedListsNoControlsAndUnticksPaletteIsVisible) {
    uicData row;
    ASSERT_EQ(ClientUicMgr(factory).LoadByKey(uicKeyObj(kEditorSet), row), 0);
    // The start values are neither 0 nor 1, so a step that stops early cannot look like a result.
    int32_t tickedBySelection = -1, tickedByFilter = -1, rowsByFilter = -1;
    ui.Step([&](IWindow *window) {
        DlgEditPaletteSet *editor = Editor();
        ASSERT_TRUE(editor && editor->GetTree() && editor->GetControlData());
        ZTObjArr two;
        // Elements is added first although the tree lists Prices first, so the first selected
        // palette here is not the first one drawn.
        for (const int32_t id : {kElementsPalette, kPricesPalette}) {
            const IxPaletteConfig *palette = editor->GetConfiguration().FindPalette(id);
            ASSERT_NE(palette, nullptr);
            ASSERT_EQ(two.Add(ZTNodeDataSet(id, palette->GetName(), EditPaletteSetTreeCtrlLoader::kPaletteKind)), 0);
        }
        // The answer is 1 for two keys, so it is no count; the number of selected palettes is
        // checked on its own.
        ASSERT_EQ(editor->GetTree()->SelectKeys(two), 1);
        ASSERT_EQ(editor->GetTree()->GetSelectedPaletteIds().size(), 2u);
        // The selection was made by code, so the tree's event is passed to the editor by hand to
        // make it take up the new selection.
        editor->OnControlEvent(view_edit_palette_set::kPalettes, 1);
        const auto *visible = dynamic_cast<const IxCheckBox *>(
            editor->GetControlManager().FindControl(view_edit_palette_set::kPaletteVisible));
        ASSERT_NE(visible, nullptr);
        // Read before the filter is switched, then again after it: the same selection has to give
        // 1 the first time and 0 the second.
        tickedBySelection = visible->IsChecked();
        ASSERT_TRUE(Click(window, view_edit_palette_set::kOnlyVisible));
        ASSERT_EQ(editor->GetTree()->GetSelectedPaletteIds().size(), 2u) << "the filter keeps the selection";
        tickedByFilter = visible->IsChecked();
        rowsByFilter = editor->GetControlData()->GetRowCount();
        Click(window, kCancel);
    });
    DlgEditPaletteSet editor(&ui.app);
    ASSERT_EQ(editor.Setup(uicKeyObj(0), row, LBArray2(), -1), 0);
    ASSERT_EQ(editor.DoModal(), 0);
    EXPECT_EQ(tickedBySelection, 1) << "the first selected palette is visible";
    EXPECT_EQ(tickedByFilter, 0);
    EXPECT_EQ(rowsByFilter, 0);
}

// The palettes' lists are views of the set with their columns: a column the set hides stays
// hidden through the editor's save, and a column without an entry of the set is no part of it.
TEST_F(DlgPaletteSetTest, AHiddenColumnOfAPalettesListSurvivesTheEditorsSave) {
    uicData row;
    ASSERT_EQ(ClientUicMgr(factory).LoadByKey(uicKeyObj(kEditorSet), row), 0);
    // The ids are those of the fixture: view 710561 is the palette Elements, view 77 its price
    // list and action 41 the Price column, stored as hidden. The Name column has no entry here, so
    // its visibility has to come from the list itself.
    ZTWString stored(u"<?xml version=\"1.0\"?><uiconfig id=\"7300604\" name=\"Editor palettes\"><controls>"
                     u"<view id=\"710561\" name=\"Elements\" visible=\"1\"><view id=\"77\" name=\"\" visible=\"1\">"
                     u"<action id=\"41\" name=\"Price\" visible=\"0\"/></view></view></controls></uiconfig>");
    // The stored text holds the palette's id as a decimal number: 0xAD7A1 is 710561. This stops
    // the test if the constant is changed without the text.
    ASSERT_EQ(kElementsPalette, 710561);
    // Replaces the text in the loaded row; the set in the database stays as it is.
    ASSERT_EQ(WriteObjectToBlobMode(ZTWStringWR(&stored), 0, row.uicuicb), 0);
    ui.Step([&](IWindow *window) {
        // The name is the one thing changed, enough to enable OK, and the columns are not touched
        // by the user at all.
        hostsim::user::Type(window, DlgEditPaletteSet::kName, u"Editor palettes, columns");
        Editor()->UpdateControls();
        Click(window, kOk);
    });
    DlgEditPaletteSet editor(&ui.app);
    ASSERT_EQ(editor.Setup(uicKeyObj(0), row, LBArray2(), -1), 0);
    ASSERT_EQ(editor.DoModal(), 0);
    ASSERT_EQ(editor.GetResult(), editor.GetOkButtonId());
    ZTWString text;
    ZTWStringWR reader(&text);
    ASSERT_EQ(ReadObjectFromBlob(editor.GetRow().uicuicb, reader), 0);
    IxPaletteSetConfig set;
    // The set is filled from the registered palettes before the saved text is parsed over it, so
    // the hidden Price column has to come from that text.
    ASSERT_EQ(IxPalleteUtils::FillPaletteSetConfig(set), 0);
    ASSERT_EQ(IxPaletteSetConfigXMLHandler(set).ParseText(text), 0);
    const IxPaletteConfig *palette = set.FindPalette(kElementsPalette);
    ASSERT_NE(palette, nullptr);
    const IxViewConfig *view = palette->FindView(kPriceList);
    ASSERT_NE(view, nullptr) << testsupport::Narrow(text);
    // Three columns were added to the list, but Mark has the id -1 and gives no entry.
    EXPECT_EQ(view->GetActions().GetCount(), 2) << "the columns with an entry id";
    EXPECT_EQ(view->IsActionVisible(kPriceColumn), 0) << testsupport::Narrow(text);
    // Name had no entry in the text the editor was given and still comes out visible.
    EXPECT_EQ(view->IsActionVisible(kNameColumn), 1);
    ASSERT_NE(view->FindAction(kNameColumn), nullptr);
    EXPECT_EQ(testsupport::Narrow(view->FindAction(kNameColumn)->GetName()), "Name") << "the title without \"&\"";
    // The stored text itself holds the hidden column.
    EXPECT_NE(testsupport::Narrow(text).find("id=\"41\""), std::string::npos) << testsupport::Narrow(text);
}

} // namespace dlg_palette_set_test
