// The synchronisation dialog in the headless host on a copy of the demo database: the General
// tab's dependent switches, disbanding, the project flags, the customer's pickup switch, a stored
// configuration chosen, changed and reset, and what the INI brings in and keeps.
#include "modules/documents/sync/DlgDocSynch.h"

#include "datamodel/agrData.h"
#include "modules/jobs/DlgJobReceiver.h"
#include "modules/jobs/JobDialogViews.h"
#include "modules/jobs/ModJobUI.h"
#include "tests/modules/jobs/JobTexts.h"

#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "app/ui/UiIniConfig.h"
#include "app/ui/UiViewResources.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "tests/support/ScopedSlot.h"
#include "base/core/string/ZTString.h"
#include "datamodel/bnuData.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxWindowManager.h"
#include "managers/impl/ICentralConfig.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/modules/documents/CustomerConfigDouble.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_doc_synch_test {

using documentstest::CustomerDouble;

using uidialoghost::Click;
using uidialoghost::Enabled;

// A widget that is missing or has no tri-state data reads as unchecked. So "!Checked" alone does
// not show that the switch is there, and the tests pair it with a check that expects the same
// switch on.
bool Checked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

// The entry a popup of the workflow tab shows.
std::u16string Shown(IWindow *window, WidgetID id) {
    // The popup's state comes from two sides: the selected index from the control found in the
    // workflow tab's window, the entry's text from the string list of the widget with the same id.
    // Both have to be there for a text to come back.
    IxWindowManager *windows = IxWindowManager::Get();
    IxWindow *tab = windows ? windows->FindWindow(PalDocSynchWorkflow::kWindowId) : nullptr;
    // The cast is unchecked, so the id passed in has to be that of a popup on the workflow tab.
    auto *popup = tab ? static_cast<IxPopup *>(tab->GetControlManager().FindControl(id)) : nullptr;
    InterfacePtr<IStringListControlData> items(dialoghost::Widget(window, id), IStringListControlData::kDefaultIID);
    const int32_t index = popup ? popup->GetSelectedIndex() : -1;
    return items && index >= 0 && index < items->Length() ? std::u16string(items->GetString(index).GetUTF16())
                                                          : std::u16string();
}

// Shared ground of the tests: an application host, a replaced central configuration, an INI file
// in a temporary folder and one stored configuration in the database. A test first fills the INI
// and queues its steps, then runs the dialog, and mostly judges the results after it has closed.
class DlgDocSynchTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // lines below would go on with a session that is not set up.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        ui.app.factory = &factory;
        // The pointer is kept so that a test can change the number before it opens a dialog. It
        // starts at 0, which is not the customer with the pickup switch; the tests use 5 for that
        // one.
        customer = new CustomerDouble(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICentralConfig::kInterfaceId, customer), 0);
        uitesthooks::SettingsInUse() = &settings;
        const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><propertyConfig>";
        // The configuration "weekly" switches on just options 1 and 7, existing elements and group
        // assignments. A property's name is the option's number, "=" and its name; the
        // user-defined text in the INI uses the same numbers, as in "15=1". The XML is followed by
        // one zero byte.
        Sql("INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (9101, 'dialogConfig', "
            "'weekly', 'EDITOR', 'SynchronizeSettingsDialog', CAST('" +
            head +
            "<property><name><![CDATA[1=updateExistingElements]]></name><value><![CDATA[true]]></value></property>"
            "<property><name><![CDATA[7=updateGroupAssignments]]></name><value><![CDATA[true]]></value></property>"
            "</propertyConfig>' AS BLOB) || x'00')");
    }
    void TearDown() override {
        // The slot points at a member of this fixture. It is cleared while the member still
        // exists, so that no pointer to a destroyed object stays behind for the next test.
        uitesthooks::SettingsInUse() = nullptr;
        EditorSession::TearDown();
    }
    // Writes just the keys given; other keys of the section keep what an earlier call or an
    // earlier dialog left there. SetString reports success with a value other than 0. A failing
    // assertion ends this function but not the calling test.
    void Store(const std::map<std::string, std::string> &values) {
        // The settings wrap this same INI object, so its current section is set anew on each call
        // and not assumed to be left over from the last one.
        ini.m_section = ZTString("DlgDocSynch");
        for (const auto &[key, value] : values)
            ASSERT_NE(ini.SetString(key.c_str(), value.c_str()), 0);
    }
    // A missing key and a key with an empty value both come back as an empty string.
    std::string Stored(const char *key) {
        ini.m_section = ZTString("DlgDocSynch");
        ZTString value;
        ini.GetString(key, value, "");
        return value.GetText();
    }
    // Offers the two target variants 100 and 101 and passes no working plans, which is why the
    // workflow test calls SetInput itself. The steps have to be queued before this call. The tests
    // get 0 after Cancel as well as after OK, so the result does not tell the two apart.
    int32_t Run(DlgDocSynch &dialog, int32_t projectFlags, int32_t equivalences) {
        ZTKeyArr targets;
        EXPECT_EQ(targets.Add(100), 0);
        EXPECT_EQ(targets.Add(101), 0);
        dialog.SetInput(targets, LBArray2(), 0, 0, 1, 1, projectFlags, equivalences);
        return dialog.DoModal();
    }

    uidialoghost::AppDialogHost ui{DocSynchDialogViewResources()};
    CustomerDouble *customer = nullptr;
    // The order of these members matters: the INI path is built from the folder and the settings
    // take the INI, so each has to be constructed after the one it uses and destroyed before it.
    testsupport::TempFolder folder{"vesk-docsynch-dialog"};
    ConfigW ini{(folder.Path() + "/ZI6.ini").c_str()};
    UiIniConfig settings{ini};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    testsupport::ScopedSlot<IxAlertHook> alertSlot{IxAlertHookSlot, &uitesthooks::RecordAlert};
};

// Masters off clear their dependents and on again give them back; disbanding clears every
// object switch and locks them, the document switches stay; OK waits for a target variant.
TEST_F(DlgDocSynchTest, DependentSwitchesFollowTheirMastersAndDisbandingClearsTheObjectSwitches) {
    // Each flag starts at the opposite of what is expected, so a step that never runs fails the
    // test instead of passing unnoticed.
    struct Seen {
        bool groupsOffWithoutMaster = false, groupsBack = false, layoutBack = false;
        bool disbandOffWithoutDocuments = false, disbandOn = false, objectsCleared = false, mastersLocked = false;
        bool documentsKept = false, okEnabled = true, pickupShown = true;
    } seen;
    DlgDocSynch dialog(&ui.app);
    // The lambda is only queued here and runs inside DoModal. It captures by reference, so the
    // dialog and the record have to live until Run has returned.
    ui.Step([&](IWindow *window) {
        seen.pickupShown = uidialoghost::Shown(window, view_pal_doc_synch_general::kPickupAllComponents);
        seen.okEnabled = Enabled(window, uitesthooks::kOk);
        seen.groupsOffWithoutMaster = !Enabled(window, view_pal_doc_synch_general::kCopyGroupAssignments);
        // The masters are clicked before their dependents, because a dependent is locked as long
        // as no master is on.
        Click(window, view_pal_doc_synch_general::kCreateElements);
        Click(window, view_pal_doc_synch_general::kCopyGroupAssignments);
        Click(window, view_pal_doc_synch_general::kCreateMissingComponents);
        Click(window, view_pal_doc_synch_general::kOverwriteLayout);
        // Both masters off, then one on again.
        Click(window, view_pal_doc_synch_general::kCreateElements);
        // The second click on the create switch turned it off, and the update switch was never on.
        // With no master left, the dependent has to be both cleared and locked.
        const bool cleared = !Checked(window, view_pal_doc_synch_general::kCopyGroupAssignments) &&
                             !Enabled(window, view_pal_doc_synch_general::kCopyGroupAssignments);
        Click(window, view_pal_doc_synch_general::kUpdateElements);
        // The dependent is checked again without a click of its own, and through the other master
        // than the one it was set under. Its earlier choice is therefore remembered while it is
        // locked, and either master gives it back.
        seen.groupsBack = cleared && Checked(window, view_pal_doc_synch_general::kCopyGroupAssignments);
        // The same exchange for components: creating goes off, updating comes on, and the layout
        // switch set under the first returns under the second.
        Click(window, view_pal_doc_synch_general::kCreateMissingComponents);
        Click(window, view_pal_doc_synch_general::kUpdateComponents);
        seen.layoutBack = Checked(window, view_pal_doc_synch_general::kOverwriteLayout);

        seen.disbandOffWithoutDocuments = !Enabled(window, view_pal_doc_synch_general::kDisbandDocumentEquivalences);
        Click(window, view_pal_doc_synch_general::kUpdateDocuments);
        Click(window, view_pal_doc_synch_general::kOverwriteDocumentFiles);
        seen.disbandOn = Enabled(window, view_pal_doc_synch_general::kDisbandDocumentEquivalences);
        Click(window, view_pal_doc_synch_general::kDisbandDocumentEquivalences);
        // All four switches were on just before the click: the two update masters and their
        // dependents that had come back. So finding them off is the effect of disbanding and not
        // their starting state.
        seen.objectsCleared = !Checked(window, view_pal_doc_synch_general::kUpdateElements) &&
                              !Checked(window, view_pal_doc_synch_general::kCopyGroupAssignments) &&
                              !Checked(window, view_pal_doc_synch_general::kUpdateComponents) &&
                              !Checked(window, view_pal_doc_synch_general::kOverwriteLayout);
        seen.mastersLocked = !Enabled(window, view_pal_doc_synch_general::kCreateElements) &&
                             !Enabled(window, view_pal_doc_synch_general::kUpdateArticlesAndProperties);
        seen.documentsKept = Checked(window, view_pal_doc_synch_general::kUpdateDocuments) &&
                             Checked(window, view_pal_doc_synch_general::kOverwriteDocumentFiles);
        Click(window, uitesthooks::kCancel);
    });
    // Both project bits are set, so no switch is locked by the flags, and the last argument is 1
    // here, while the other tests pass 0.
    ASSERT_EQ(Run(dialog, 3, 1), 0);
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    EXPECT_FALSE(seen.pickupShown) << "only the one customer picks up components";
    EXPECT_FALSE(seen.okEnabled) << "no target variant chosen";
    EXPECT_TRUE(seen.groupsOffWithoutMaster);
    EXPECT_TRUE(seen.groupsBack);
    EXPECT_TRUE(seen.layoutBack);
    EXPECT_TRUE(seen.disbandOffWithoutDocuments);
    EXPECT_TRUE(seen.disbandOn);
    EXPECT_TRUE(seen.objectsCleared);
    EXPECT_TRUE(seen.mastersLocked);
    EXPECT_TRUE(seen.documentsKept);
    // The working configuration followed every click.
    synchronizeData options;
    // The dialog was cancelled, yet its working configuration can still be read. The three ones
    // come from the document switches and the disband switch, the 0 for elements from the clearing
    // that disbanding did.
    dialog.GetUserConfig().GetOptions(options);
    EXPECT_EQ(options.updateExistingDocuments, 1);
    EXPECT_EQ(options.updateFiles, 1);
    EXPECT_EQ(options.decompressDocuments, 1);
    EXPECT_EQ(options.updateExistingElements, 0);
}

// Project flags with only bit 0 lock the shop switch, only bit 1 the document files and the
// placed-only switch; the customer sees the pickup switch, and it follows the components.
TEST_F(DlgDocSynchTest, TheProjectFlagsLockSwitchesAndTheCustomerGetsThePickupSwitch) {
    // Set before the dialogs are made, since the number decides whether the pickup switch is
    // shown.
    customer->customer = 5;
    // The expected values say whether a switch is enabled. Flags 1 lock the shops alone, flags 2
    // the files and the placed-only switch; 3 and 0 both lock nothing, so a lock needs exactly one
    // of the two bits to be set.
    struct Case {
        int32_t flags;
        bool shops, files, placedOnly;
    } const cases[] = {{1, false, true, true}, {2, true, false, false}, {3, true, true, true}, {0, true, true, true}};
    for (const Case &c : cases) {
        // Declared inside the loop, so a result of the case before cannot stand in for one that
        // was not recorded.
        bool shops = false, files = false, placedOnly = false, pickupShown = false, pickupFollows = false;
        // Each case starts all off, whatever the case before left in the INI.
        Store({{"UserDefinedSettings", ""}});
        DlgDocSynch dialog(&ui.app);
        ui.Step([&](IWindow *window) {
            // The masters for documents, elements and components are switched on first. What is
            // still locked after that is locked by the project flags and not by a missing master.
            Click(window, view_pal_doc_synch_general::kCreateMissingDocuments);
            Click(window, view_pal_doc_synch_general::kCreateElements);
            Click(window, view_pal_doc_synch_general::kCreateMissingComponents);
            shops = Enabled(window, view_pal_doc_synch_general::kCopyShopAssignments);
            files = Enabled(window, view_pal_doc_synch_general::kOverwriteDocumentFiles);
            placedOnly = Enabled(window, view_pal_doc_synch_general::kUpdatePlacedComponentsOnly);
            pickupShown = uidialoghost::Shown(window, view_pal_doc_synch_general::kPickupAllComponents);
            // Pickup is switched on, then the second click on the components master turns that
            // off, and pickup has to be cleared and locked with it.
            Click(window, view_pal_doc_synch_general::kPickupAllComponents);
            Click(window, view_pal_doc_synch_general::kCreateMissingComponents);
            pickupFollows = !Checked(window, view_pal_doc_synch_general::kPickupAllComponents) &&
                            !Enabled(window, view_pal_doc_synch_general::kPickupAllComponents);
            Click(window, uitesthooks::kCancel);
        });
        ASSERT_EQ(Run(dialog, c.flags, 0), 0);
        // The flags are printed on failure to tell which of the four cases it was.
        EXPECT_EQ(shops, c.shops) << c.flags;
        EXPECT_EQ(files, c.files) << c.flags;
        EXPECT_EQ(placedOnly, c.placedOnly) << c.flags;
        EXPECT_TRUE(pickupShown);
        EXPECT_TRUE(pickupFollows);
    }
}

// A stored configuration named in the INI is chosen; a change shows the user-defined setting and
// enables Reset, which brings the stored values back; closed on the stored one, the INI keeps its
// user-defined text; a key deleted meanwhile opens everything off.
TEST_F(DlgDocSynchTest, AStoredConfigurationIsChosenChangedAndResetAndTheIniKeepsTheUserSetting) {
    // The key is 0 and only the name is given, so the dialog has to find key 9101 by the name
    // "weekly". The user text sets option 15, which "weekly" does not, so the two sources can be
    // told apart.
    Store({{"SelectedConfiguKey", "0"}, {"SelectedConfiguration", "weekly"}, {"UserDefinedSettings", "15=1"}});
    struct Seen {
        bool stored = false, resetOff = false, modified = false, resetOn = false, back = false;
    } seen;
    {
        DlgDocSynch dialog(&ui.app);
        ui.Step([&](IWindow *window) {
            // Elements and groups are on from options 1 and 7 of the stored row. The disband
            // switch, option 15, is off although the user text sets it: the stored configuration
            // wins and the two are not mixed.
            seen.stored = dialog.GetSelectedKey() == 9101 &&
                          Checked(window, view_pal_doc_synch_general::kUpdateElements) &&
                          Checked(window, view_pal_doc_synch_general::kCopyGroupAssignments) &&
                          !Checked(window, view_pal_doc_synch_general::kDisbandDocumentEquivalences);
            seen.resetOff = !Enabled(window, view_dlg_doc_synch::kResetId);
            Click(window, view_pal_doc_synch_general::kCopyCatchwordAssignments);
            // A change drops the shown key to 0, the user-defined setting. The selected key is not
            // looked at here, as it is a separate value that can differ from the shown one.
            seen.modified = dialog.IsModified() && dialog.GetShownKey() == 0;
            seen.resetOn = Enabled(window, view_dlg_doc_synch::kResetId);
            Click(window, view_dlg_doc_synch::kResetId);
            // Reset has to undo the change, keep the stored switches, lock itself again and show
            // the stored key, all in the one click.
            seen.back = !Checked(window, view_pal_doc_synch_general::kCopyCatchwordAssignments) &&
                        Checked(window, view_pal_doc_synch_general::kCopyGroupAssignments) &&
                        !Enabled(window, view_dlg_doc_synch::kResetId) && dialog.GetShownKey() == 9101;
            Click(window, uitesthooks::kCancel);
        });
        ASSERT_EQ(Run(dialog, 3, 0), 0);
    }
    EXPECT_TRUE(seen.stored);
    EXPECT_TRUE(seen.resetOff);
    EXPECT_TRUE(seen.modified);
    EXPECT_TRUE(seen.resetOn);
    EXPECT_TRUE(seen.back);
    // The key started as 0, so 9101 shows that the dialog writes back the key it found by name.
    EXPECT_EQ(Stored("SelectedConfiguKey"), "9101");
    EXPECT_EQ(Stored("UserDefinedSettings"), "15=1") << "kept while a stored configuration is chosen";

    // Cancelled at once, the configuration tab never shown: the chosen configuration is kept and
    // the user's own setting left alone.
    Store({{"SelectedConfiguKey", "0"}, {"SelectedConfiguration", "weekly"}, {"UserDefinedSettings", "15=1"}});
    {
        DlgDocSynch dialog(&ui.app);
        ui.Step([&](IWindow *window) { Click(window, uitesthooks::kCancel); });
        ASSERT_EQ(Run(dialog, 3, 0), 0);
    }
    EXPECT_EQ(Stored("SelectedConfiguKey"), "9101");
    EXPECT_EQ(Stored("UserDefinedSettings"), "15=1");

    // The key of a configuration deleted meanwhile: the key is kept, nothing is fetched, the popup
    // shows the user-defined setting and every option is off, also the one the user's own text
    // sets; closed, the INI gets that setting's text.
    Sql("DELETE FROM xcg WHERE xcgkeyi = 9101");
    // This time the key is given and the name is empty, so there is no name through which another
    // row could be found.
    Store({{"SelectedConfiguKey", "9101"}, {"SelectedConfiguration", ""}, {"UserDefinedSettings", "15=1"}});
    bool allOff = false;
    {
        DlgDocSynch dialog(&ui.app);
        ui.Step([&](IWindow *window) {
            // The selected key keeps the number from the INI while the shown key is 0. This is the
            // case in which the two differ.
            allOff = dialog.GetSelectedKey() == 9101 && dialog.GetShownKey() == 0 &&
                     !Checked(window, view_pal_doc_synch_general::kUpdateElements) &&
                     !Checked(window, view_pal_doc_synch_general::kCopyGroupAssignments) &&
                     !Checked(window, view_pal_doc_synch_general::kDisbandDocumentEquivalences);
            // One click makes a setting that differs from "all off", so the text written at
            // closing can be traced to it.
            Click(window, view_pal_doc_synch_general::kUpdatePages);
            Click(window, uitesthooks::kCancel);
        });
        ASSERT_EQ(Run(dialog, 3, 0), 0);
    }
    EXPECT_TRUE(allOff);
    EXPECT_EQ(Stored("SelectedConfiguKey"), "0");
    // The text lists options 0 to 28 as number=value, parted by semicolons. Only 12 is 1, from the
    // click on the pages switch; 15 is back to 0, so the old "15=1" was replaced and not added to.
    // Options 22 and 23 are written with an empty value.
    EXPECT_EQ(Stored("UserDefinedSettings"), "0=0;1=0;2=0;3=0;4=0;5=0;6=0;7=0;8=0;9=0;10=0;11=0;12=1;13=0;14=0;15=0;"
                                             "16=0;17=0;18=0;19=0;20=0;21=0;22=;23=;24=0;25=0;26=0;27=0;28=0");
}

// The configuration tab: OK waits for a target variant chosen through the selection; a stored
// configuration chosen in the popup fills the General tab and can be deleted, not saved over;
// saving under a taken name asks first (No stores nothing), under a new name stores and
// chooses it; OK then gives the chosen variants and that configuration.
TEST_F(DlgDocSynchTest, TheConfigurationTabChoosesTargetsAndSavesChoosesAndDeletesConfigurations) {
    struct Seen {
        bool okBefore = true, okAfter = false, deleteAtUser = true, storedShown = false, saveAtStored = true;
        bool deleteAtStored = false, savedChosen = false;
        int32_t savedKey = 0;
        bool deletedBack = false;
        std::u16string targets;
        selectionuser::Texts offered;
    } seen;
    hosttest::AlertHookRecorder questions;
    shippedtexts::ShippedMessages labels(3, 30005);
    ASSERT_EQ(labels.loaded, 0);
    // Declared outside any inner block, because GetResult is called on it after it has closed.
    DlgDocSynch dialog(&ui.app);
    // Steps are used up in the order in which dialogs open: this one, the selection of variants,
    // then the two name dialogs. A click that opens another dialog returns only once that one has
    // closed, so the lines after it see its outcome.
    ui.Step([&](IWindow *window) {
        seen.okBefore = Enabled(window, uitesthooks::kOk);
        hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 0);
        seen.deleteAtUser = Enabled(window, view_pal_doc_synch_config::kDelete);
        // Opens the selection, whose step picks "North". The text and the state of OK are
        // therefore read after this click.
        Click(window, view_pal_doc_synch_config::kButton);
        seen.targets = uidialoghost::TextOf(window, view_pal_doc_synch_config::kTargets);
        seen.okAfter = Enabled(window, uitesthooks::kOk);
        // "User defined setting", "-", "weekly".
        hostsim::user::Choose(window, view_pal_doc_synch_config::kNamePopup, 2);
        seen.storedShown =
            dialog.GetSelectedKey() == 9101 && Checked(window, view_pal_doc_synch_general::kUpdateElements);
        seen.saveAtStored = Enabled(window, view_pal_doc_synch_config::kSave);
        seen.deleteAtStored = Enabled(window, view_pal_doc_synch_config::kDelete);
        // Back to the user-defined setting first, because Save is locked while a stored
        // configuration is chosen.
        hostsim::user::Choose(window, view_pal_doc_synch_config::kNamePopup, 0);
        hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 1);
        // This switch is what sets "monthly" apart from "weekly". It is looked for later both in
        // the stored XML and in the options the dialog returns.
        Click(window, view_pal_doc_synch_general::kUpdatePages);
        hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 0);
        Click(window, view_pal_doc_synch_config::kSave); // "weekly": asked, and No
        Click(window, view_pal_doc_synch_config::kSave); // "monthly"
        // After a save the new configuration is the shown one, so this key has to be that of the
        // new row.
        seen.savedKey = dialog.GetShownKey();
        seen.savedChosen =
            Enabled(window, view_pal_doc_synch_config::kDelete) && !Enabled(window, view_pal_doc_synch_config::kSave);
        // Deleting the weekly one, asked and confirmed: the popup is back on the user setting.
        hostsim::user::Choose(window, view_pal_doc_synch_config::kNamePopup, 3);
        // Yes holds for this one question. The recorder is put back to No right after it, so that
        // a later question would not be confirmed by accident.
        hosttest::AlertHookRecorder::Answer() = IxAlertYes;
        Click(window, view_pal_doc_synch_config::kDelete);
        hosttest::AlertHookRecorder::Answer() = IxAlertNo;
        seen.deletedBack = dialog.GetShownKey() == 0 && Enabled(window, view_pal_doc_synch_config::kSave) &&
                           !Enabled(window, view_pal_doc_synch_config::kDelete);
        // With "weekly" gone, index 2 is "monthly". It is chosen again because the deletion went
        // back to the user-defined setting, and OK has to return the stored options.
        hostsim::user::Choose(window, view_pal_doc_synch_config::kNamePopup, 2);
        Click(window, uitesthooks::kOk);
    });
    ui.Step([&](IWindow *window) {
        seen.offered = selectionuser::Rows(window, view_dlg_select::kList);
        selectionuser::Screen screen(window, {view_dlg_select::kList});
        // The second row, "North", is variant 101 of the two that Run offers.
        screen.ClickRow(view_dlg_select::kList, 1);
        Click(window, uitesthooks::kOk);
    });
    for (const char16_t *name : {u"weekly", u"monthly"})
        ui.Step([name](IWindow *window) {
            hostsim::user::Type(window, view_dlg_edit_text::kEdit, name);
            Click(window, uitesthooks::kOk);
        });
    // The answer for the overwrite question. It has to be set before Run, in which the question is
    // asked.
    hosttest::AlertHookRecorder::Answer() = IxAlertNo;
    ASSERT_EQ(Run(dialog, 3, 0), 0);
    // A step left over would mean that one of the expected dialogs never opened.
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    EXPECT_FALSE(seen.okBefore);
    EXPECT_FALSE(seen.deleteAtUser);
    EXPECT_EQ(seen.offered, (selectionuser::Texts{u"Base", u"North"}));
    EXPECT_EQ(seen.targets, u"North");
    EXPECT_TRUE(seen.okAfter);
    EXPECT_TRUE(seen.storedShown);
    EXPECT_FALSE(seen.saveAtStored);
    EXPECT_TRUE(seen.deleteAtStored);
    EXPECT_TRUE(seen.savedChosen);
    EXPECT_EQ(std::to_string(seen.savedKey), Text("SELECT xcgkeyi FROM xcg WHERE xcgbezc = 'monthly'"));
    // Two questions for three actions: overwriting "weekly" and deleting it are asked, saving
    // under the free name "monthly" is not.
    ASSERT_EQ(hosttest::AlertHookRecorder::Questions().size(), 2u);
    EXPECT_EQ(hosttest::AlertHookRecorder::Questions()[0].text,
              "There is already a configuration \"weekly\". Do you want to overwrite it?");
    EXPECT_EQ(hosttest::AlertHookRecorder::Questions()[1].text,
              "Are you sure you want to delete the configuration \"weekly\"?");
    EXPECT_TRUE(seen.deletedBack);
    EXPECT_EQ(Text("SELECT count(*) FROM xcg WHERE xcgbezc = 'weekly'"), "0") << "No kept it, Yes deleted it";
    // The column holds a blob, so the XML and the text searched for are both turned into hex and
    // compared in that form.
    EXPECT_EQ(Text("SELECT hex(xcgxmlb) LIKE '%' || hex('12=updateExistingPages]]></name><value><![CDATA[true') || '%' "
                   "FROM xcg WHERE xcgbezc = 'monthly'"),
              "1");

    ZTKeyArr targets;
    synchronizeData options;
    ZTObjArr users, groups;
    dialog.GetResult(targets, options, users, groups);
    // Only the chosen variant comes back, not the two that were offered.
    ASSERT_EQ(targets.GetCount(), 1);
    EXPECT_EQ(targets.GetAt(0), 101);
    EXPECT_EQ(options.updateExistingPages, 1);
}

// The workflow tab: the shared working plan with its lowest status, its time plans, a time plan
// kept across plans with that key; an unreadable due date keeps OK off; stored assignments shown
// by name, a workgroup gone dropped; for the customer the plan starts at "<none>" and a chosen
// plan leaves the status at "<none>".
TEST_F(DlgDocSynchTest, TheWorkflowTabChoosesPlanTimePlanStatusDatesAndShowsTheAssignments) {
    // Plan 5 gets two time plans and plan 6 one with a key of its own, so no time plan key fits
    // both. Workgroup 17 exists for the assignments further down; 99 is left out on purpose.
    Sql("INSERT INTO zpl (zplkeyi, zplabpkeyi, zplbezc) VALUES (701, 5, 'Weekly'), (702, 5, 'Daily'), (703, 6, 'x');"
        "INSERT INTO agr (agrkeyi, agradrkeyi, agrcltkeyi, agrbezc, agrflgi) VALUES (17, 0, 0, 'Satz', 0);");
    shippedtexts::ShippedMessages labels(3, 30005);
    ASSERT_EQ(labels.loaded, 0);
    LBArray2 plans;
    // Added in the reverse order of their names. The popup sorts them, so index 1 is "Flyer
    // proofing", key 5, and index 2 is "Image retouching", key 6.
    ASSERT_EQ(plans.Add(ZTWString(u"Image retouching"), 6), 0);
    ASSERT_EQ(plans.Add(ZTWString(u"Flyer proofing"), 5), 0);
    ZTKeyArr targets;
    ASSERT_EQ(targets.Add(101), 0);
    struct Seen {
        std::u16string plan, status, statusAfter, assignments;
        bool okWithBadDate = true, okCleared = false, removeOn = false;
    } seen;
    {
        DlgDocSynch dialog(&ui.app);
        // The 5 after the plans is the shared working plan, and the popup has to open on "Flyer
        // proofing" for it.
        dialog.SetInput(targets, plans, 5, 0, 1, 1, 3, 0);
        ui.Step([&](IWindow *window) {
            hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 0);
            // A target variant is chosen first. Without one OK would be off anyway, and the check
            // with the bad date would prove nothing.
            Click(window, view_pal_doc_synch_config::kButton);
            hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 2);
            seen.plan = Shown(window, view_pal_doc_synch_workflow::kPopup);
            seen.status = Shown(window, view_pal_doc_synch_workflow::kDocumentStatusPopup);
            // "<none>", "Flyer proofing", "Image retouching": the other plan has no status.
            hostsim::user::Choose(window, view_pal_doc_synch_workflow::kPopup, 2);
            seen.statusAfter = Shown(window, view_pal_doc_synch_workflow::kDocumentStatusPopup);
            hostsim::user::Type(window, view_pal_doc_synch_workflow::kDueDateEdit, u"not a date");
            seen.okWithBadDate = Enabled(window, uitesthooks::kOk);
            // An empty date is valid and gives OK back; the end date then comes out as null.
            hostsim::user::Type(window, view_pal_doc_synch_workflow::kDueDateEdit, u"");
            seen.okCleared = Enabled(window, uitesthooks::kOk);
            hostsim::user::Choose(window, view_pal_doc_synch_workflow::kPopup, 1);
            hostsim::user::Type(window, view_pal_doc_synch_workflow::kStartDateEdit, u"05.03.2012");
            Click(window, uitesthooks::kOk);
        });
        ui.Step([&](IWindow *window) {
            selectionuser::Screen screen(window, {view_dlg_select::kList});
            // Only one variant is offered in this test, so it is row 0 here, not row 1.
            screen.ClickRow(view_dlg_select::kList, 0);
            Click(window, uitesthooks::kOk);
        });
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
        EXPECT_EQ(seen.plan, u"Flyer proofing");
        EXPECT_EQ(seen.status, u"<none>") << "the user's setting names no status";
        EXPECT_EQ(seen.statusAfter, u"Retouching");
        EXPECT_FALSE(seen.okWithBadDate);
        EXPECT_TRUE(seen.okCleared);
        ZTKeyArr chosen;
        synchronizeData options;
        ZTObjArr users, groups;
        dialog.GetResult(chosen, options, users, groups);
        EXPECT_EQ(options.abpkeyi, 5);
        EXPECT_EQ(options.stakeys, 51) << "a chosen plan takes its status with the lowest number";
        EXPECT_EQ(options.zplkeyi, 0);
        ZTString start;
        EXPECT_EQ(options.startDate.Format(start, "%d.%m.%Y"), 0);
        EXPECT_EQ(std::string(start.GetText()), "05.03.2012");
        EXPECT_TRUE(options.endDate.IsNull());
    }

    // A stored configuration with assignments and a time plan; for the customer.
    customer->customer = 5;
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><propertyConfig>";
    // The assignments are parted by semicolons. An entry with a leading 0 is a user's name, such
    // as "0Ruzad" for Ruzad; a plain number is a workgroup's key. So 17 becomes "Satz", and 99,
    // for which there is no row, is dropped.
    Sql("INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (9102, 'dialogConfig', "
        "'assigned', 'EDITOR', 'SynchronizeSettingsDialog', CAST('" + head +
        "<property><name><![CDATA[19=abpkeyi]]></name><value><![CDATA[5]]></value></property>"
        "<property><name><![CDATA[20=zplkeyi]]></name><value><![CDATA[701]]></value></property>"
        "<property><name><![CDATA[OBJ_USER_ASSIGNMENTS]]></name><value><![CDATA[0Ruzad;0Dive;17;99]]></value>"
        "</property></propertyConfig>' AS BLOB) || x'00')");
    // Only the key is replaced; the other values of the section stay as the dialog before left
    // them.
    Store({{"SelectedConfiguKey", "9102"}});
    std::u16string planAtOpen, timePlan, timePlanAfter, statusOfCustomer;
    {
        DlgDocSynch dialog(&ui.app);
        dialog.SetInput(targets, plans, 5, 0, 1, 1, 3, 0);
        ui.Step([&](IWindow *window) {
            hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 2);
            seen.assignments = uidialoghost::TextOf(window, view_pal_doc_synch_workflow::kUserAssignmentsEdit);
            planAtOpen = Shown(window, view_pal_doc_synch_workflow::kPopup);
            timePlan = Shown(window, view_pal_doc_synch_workflow::kTimePlanPopup);
            statusOfCustomer = Shown(window, view_pal_doc_synch_workflow::kDocumentStatusPopup);
            // The other plan has no time plan of that key.
            hostsim::user::Choose(window, view_pal_doc_synch_workflow::kPopup, 2);
            timePlanAfter = Shown(window, view_pal_doc_synch_workflow::kTimePlanPopup);
            // Read before the click below, while there are still assignments to remove.
            seen.removeOn = Enabled(window, view_pal_doc_synch_workflow::kRemoveAllUserAssignments);
            Click(window, view_pal_doc_synch_workflow::kRemoveAllUserAssignments);
            Click(window, uitesthooks::kCancel);
        });
        ASSERT_EQ(dialog.DoModal(), 0);
    }
    EXPECT_EQ(seen.assignments, u"Dive, Ruzad, Satz") << "users, then workgroups, each by name; group 99 is gone";
    EXPECT_EQ(planAtOpen, u"Flyer proofing") << "the stored configuration's plan";
    EXPECT_EQ(timePlan, u"Weekly");
    EXPECT_EQ(statusOfCustomer, u"<none>");
    EXPECT_EQ(timePlanAfter, u"<none>");
    EXPECT_TRUE(seen.removeOn);
}

// "..." hands the assignments shown to the jobs module's recipients dialog: what is chosen there
// and confirmed replaces them, shown by name and taken into the setting; Cancel there changes
// nothing.
TEST_F(DlgDocSynchTest, TheRecipientsChosenInTheJobsDialogBecomeTheUserAssignments) {
    // The recipients dialog belongs to the jobs module, so its view resources are registered with
    // the host here in addition to those of the synchronisation dialog.
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, JobDialogViewResources());
    jobtests::JobTexts texts;
    // Declared before the dialog and kept to the end of the test, so that it is there whenever
    // "..." is clicked.
    ModJobUI jobs;
    jobs.SetApp(&ui.app);
    std::u16string afterOk, afterCancel;
    bool removeOn = false;
    DlgDocSynch dialog(&ui.app);
    ui.Step([&](IWindow *window) {
        hostsim::user::SelectTab(window, view_dlg_doc_synch::kRiderId, 2);
        Click(window, view_pal_doc_synch_workflow::kButton);
        afterOk = uidialoghost::TextOf(window, view_pal_doc_synch_workflow::kUserAssignmentsEdit);
        removeOn = Enabled(window, view_pal_doc_synch_workflow::kRemoveAllUserAssignments);
        // The second click opens the recipients dialog again, now with the assignments of the
        // first round, and uses up the third queued step.
        Click(window, view_pal_doc_synch_workflow::kButton);
        afterCancel = uidialoghost::TextOf(window, view_pal_doc_synch_workflow::kUserAssignmentsEdit);
        Click(window, uitesthooks::kCancel);
    });
    // The recipients dialog, first: a work group and the user EDITOR chosen, confirmed.
    ui.Step([&](IWindow *window) {
        // A group's icon is clicked first so that its entries are drawn and can be clicked by
        // their text; the button then takes over the marked entry. A failing assertion leaves only
        // this lambda, not the test.
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(window, view_job_receiver::kPanel, u"Groups"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_job_receiver::kPanel, u"Layout team"));
        ASSERT_TRUE(Click(window, view_job_receiver::kButton));
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(window, view_job_receiver::kPanel, u"User"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_job_receiver::kPanel, u"EDITOR"));
        ASSERT_TRUE(Click(window, view_job_receiver::kButton));
        Click(window, uitesthooks::kOk);
    });
    // Then: another group added, but cancelled.
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::ClickIconBeforeText(window, view_job_receiver::kPanel, u"Groups"));
        ASSERT_TRUE(hostsim::user::ClickDrawnText(window, view_job_receiver::kPanel, u"Text team"));
        ASSERT_TRUE(Click(window, view_job_receiver::kButton));
        Click(window, uitesthooks::kCancel);
    });
    ASSERT_EQ(Run(dialog, 3, 0), 0) << log.All();
    EXPECT_EQ(hostsim::HostUI::Get().CountDialogSteps(), 0u);
    // The user comes first although the workgroup was picked first: the order is users, then
    // groups, not the order of the clicks.
    EXPECT_EQ(afterOk, u"EDITOR, Layout team");
    EXPECT_TRUE(removeOn);
    EXPECT_EQ(afterCancel, u"EDITOR, Layout team");
    synchronizeData options;
    ZTObjArr users, groups;
    // The synchronisation dialog itself was cancelled, so the assignments are read from its
    // working configuration, which keeps what the recipients dialog confirmed.
    dialog.GetUserConfig().GetOptions(options);
    dialog.GetUserConfig().GetAssignments(users, groups);
    ASSERT_EQ(users.GetCount(), 1);
    // The arrays hold general object pointers, so the cast relies on users and groups being kept
    // apart. The count is asserted first because entry 0 has to exist.
    EXPECT_EQ(static_cast<const bnuKeyObj *>(users.GetAt(0))->bnunamc, ZTWString(u"EDITOR"));
    ASSERT_EQ(groups.GetCount(), 1);
    // Key 7 is "Layout team". That it is the only group also shows that "Text team" from the
    // cancelled round was not taken in.
    EXPECT_EQ(static_cast<const agrKeyObj *>(groups.GetAt(0))->agrkeyi, 7);
}

} // namespace dlg_doc_synch_test
