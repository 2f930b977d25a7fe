// The synchronisation dialog in the headless host on a copy of the demo database: the General
// tab's dependent switches, disbanding, the project flags, the customer's pickup switch, a stored
// configuration chosen, changed and reset, and what the INI brings in and keeps.
#include "modules/documents/sync/DlgDocSynch.h"

#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "tests/support/ScopedSlot.h"
#include "base/core/string/ZTString.h"
#include "datamodel/bnuData.h"
#include "ix/core/IxPlugin.h"
#include "managers/impl/ICentralConfig.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_doc_synch_test {

using G = PalDocSynchGeneral;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::Shown;

bool Checked(IWindow *window, WidgetID id) {
    InterfacePtr<ITriStateControlData> box(dialoghost::Widget(window, id), ITriStateControlData::kDefaultIID);
    return box && box->IsSelected();
}

class CustomerDouble : public domaindoubles::Double<ICentralConfig> {
public:
    using Double::Double;
    int16_t GetCustomer() override { return customer; }
    int32_t IsCustomer(int16_t number) override { return number == customer ? 1 : 0; }
    int16_t customer = 0;
};

struct DialogHost {
    DialogHost() {
        std::string error;
        EXPECT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocSynchDialogViewResources());
    }
    void Step(hostsim::HostUI::DialogStep step) { hostsim::HostUI::Get().QueueDialogStep(std::move(step)); }

    dialoghost::UseUI ui;
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    testsupport::ScopedSlot<IxWindowHost> windowSlot{IxWindowHostSlot, IxWindowImplRoutines};
    testsupport::ScopedSlot<IxControlHost> controlSlot{IxControlHostSlot, IxControlImplRoutines};
    uidialoghost::TestApp app;
};

class DlgDocSynchTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.Ok());
        ui.app.factory = &factory;
        customer = new CustomerDouble(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICentralConfig::kInterfaceId, customer), 0);
        uitesthooks::SettingsInUse() = &settings;
        const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><propertyConfig>";
        Sql("INSERT INTO xcg (xcgkeyi, xcgtypc, xcgbezc, xcgusrc, xcgobjc, xcgxmlb) VALUES (9101, 'dialogConfig', "
            "'weekly', 'EDITOR', 'SynchronizeSettingsDialog', CAST('" +
            head +
            "<property><name><![CDATA[1=updateExistingElements]]></name><value><![CDATA[true]]></value></property>"
            "<property><name><![CDATA[7=updateGroupAssignments]]></name><value><![CDATA[true]]></value></property>"
            "</propertyConfig>' AS BLOB) || x'00')");
    }
    void TearDown() override {
        uitesthooks::SettingsInUse() = nullptr;
        EditorSession::TearDown();
    }
    void Store(const std::map<std::string, std::string> &values) {
        ini.m_section = ZTString("DlgDocSynch");
        for (const auto &[key, value] : values)
            ASSERT_NE(ini.SetString(key.c_str(), value.c_str()), 0);
    }
    std::string Stored(const char *key) {
        ini.m_section = ZTString("DlgDocSynch");
        ZTString value;
        ini.GetString(key, value, "");
        return value.GetText();
    }
    int32_t Run(DlgDocSynch &dialog, int32_t projectFlags, int32_t equivalences) {
        ZTKeyArr targets;
        EXPECT_EQ(targets.Add(200), 0);
        dialog.SetInput(targets, LBArray2(), 0, 0, 1, 1, projectFlags, equivalences);
        return dialog.DoModal();
    }

    DialogHost ui;
    CustomerDouble *customer = nullptr;
    testsupport::TempFolder folder{"vesk-docsynch-dialog"};
    ConfigW ini{(folder.Path() + "/ZI6.ini").c_str()};
    UiIniConfig settings{ini};
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
};

// Masters off clear their dependents and on again give them back; disbanding clears every
// object switch and locks them, the document switches stay; OK waits for a target variant.
TEST_F(DlgDocSynchTest, DependentSwitchesFollowTheirMastersAndDisbandingClearsTheObjectSwitches) {
    struct Seen {
        bool groupsOffWithoutMaster = false, groupsBack = false, layoutBack = false;
        bool disbandOffWithoutDocuments = false, disbandOn = false, objectsCleared = false, mastersLocked = false;
        bool documentsKept = false, okEnabled = true, pickupShown = true;
    } seen;
    DlgDocSynch dialog(&ui.app);
    ui.Step([&](IWindow *window) {
        seen.pickupShown = Shown(window, G::kPickupAll);
        seen.okEnabled = Enabled(window, uitesthooks::kOk);
        seen.groupsOffWithoutMaster = !Enabled(window, G::kGroups);
        Click(window, G::kCreateElements);
        Click(window, G::kGroups);
        Click(window, G::kCreateComponents);
        Click(window, G::kOverwriteLayout);
        // Both masters off, then one on again.
        Click(window, G::kCreateElements);
        const bool cleared = !Checked(window, G::kGroups) && !Enabled(window, G::kGroups);
        Click(window, G::kUpdateElements);
        seen.groupsBack = cleared && Checked(window, G::kGroups);
        Click(window, G::kCreateComponents);
        Click(window, G::kUpdateComponents);
        seen.layoutBack = Checked(window, G::kOverwriteLayout);

        seen.disbandOffWithoutDocuments = !Enabled(window, G::kDisband);
        Click(window, G::kUpdateDocuments);
        Click(window, G::kOverwriteFiles);
        seen.disbandOn = Enabled(window, G::kDisband);
        Click(window, G::kDisband);
        seen.objectsCleared = !Checked(window, G::kUpdateElements) && !Checked(window, G::kGroups) &&
                              !Checked(window, G::kUpdateComponents) && !Checked(window, G::kOverwriteLayout);
        seen.mastersLocked = !Enabled(window, G::kCreateElements) && !Enabled(window, G::kUpdateArticles);
        seen.documentsKept = Checked(window, G::kUpdateDocuments) && Checked(window, G::kOverwriteFiles);
        Click(window, uitesthooks::kCancel);
    });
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
    dialog.GetUserConfig().GetOptions(options);
    EXPECT_EQ(options.updateExistingDocuments, 1);
    EXPECT_EQ(options.updateFiles, 1);
    EXPECT_EQ(options.decompressDocuments, 1);
    EXPECT_EQ(options.updateExistingElements, 0);
}

// Project flags with only bit 0 lock the shop switch, only bit 1 the document files and the
// placed-only switch; the customer sees the pickup switch, and it follows the components.
TEST_F(DlgDocSynchTest, TheProjectFlagsLockSwitchesAndTheCustomerGetsThePickupSwitch) {
    customer->customer = 5;
    struct Case {
        int32_t flags;
        bool shops, files, placedOnly;
    } const cases[] = {{1, false, true, true}, {2, true, false, false}, {3, true, true, true}, {0, true, true, true}};
    for (const Case &c : cases) {
        bool shops = false, files = false, placedOnly = false, pickupShown = false, pickupFollows = false;
        // Each case starts all off, whatever the case before left in the INI.
        Store({{"UserDefinedSettings", ""}});
        DlgDocSynch dialog(&ui.app);
        ui.Step([&](IWindow *window) {
            Click(window, G::kCreateDocuments);
            Click(window, G::kCreateElements);
            Click(window, G::kCreateComponents);
            shops = Enabled(window, G::kShops);
            files = Enabled(window, G::kOverwriteFiles);
            placedOnly = Enabled(window, G::kPlacedOnly);
            pickupShown = Shown(window, G::kPickupAll);
            Click(window, G::kPickupAll);
            Click(window, G::kCreateComponents);
            pickupFollows = !Checked(window, G::kPickupAll) && !Enabled(window, G::kPickupAll);
            Click(window, uitesthooks::kCancel);
        });
        ASSERT_EQ(Run(dialog, c.flags, 0), 0);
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
    Store({{"SelectedConfiguKey", "0"}, {"SelectedConfiguration", "weekly"}, {"UserDefinedSettings", "15=1"}});
    struct Seen {
        bool stored = false, resetOff = false, modified = false, resetOn = false, back = false;
    } seen;
    {
        DlgDocSynch dialog(&ui.app);
        ui.Step([&](IWindow *window) {
            seen.stored = dialog.GetSelectedKey() == 9101 && Checked(window, G::kUpdateElements) &&
                          Checked(window, G::kGroups) && !Checked(window, G::kDisband);
            seen.resetOff = !Enabled(window, DlgDocSynch::kResetId);
            Click(window, G::kCatchwords);
            seen.modified = dialog.IsModified() && dialog.GetShownKey() == 0;
            seen.resetOn = Enabled(window, DlgDocSynch::kResetId);
            Click(window, DlgDocSynch::kResetId);
            seen.back = !Checked(window, G::kCatchwords) && Checked(window, G::kGroups) &&
                        !Enabled(window, DlgDocSynch::kResetId) && dialog.GetShownKey() == 9101;
            Click(window, uitesthooks::kCancel);
        });
        ASSERT_EQ(Run(dialog, 3, 0), 0);
    }
    EXPECT_TRUE(seen.stored);
    EXPECT_TRUE(seen.resetOff);
    EXPECT_TRUE(seen.modified);
    EXPECT_TRUE(seen.resetOn);
    EXPECT_TRUE(seen.back);
    EXPECT_EQ(Stored("SelectedConfiguKey"), "9101");
    EXPECT_EQ(Stored("UserDefinedSettings"), "15=1") << "kept while a stored configuration is chosen";

    // The key of a configuration deleted meanwhile: the user-defined setting, all off; closed,
    // the INI gets that setting's text.
    Sql("DELETE FROM xcg WHERE xcgkeyi = 9101");
    Store({{"SelectedConfiguKey", "9101"}, {"SelectedConfiguration", ""}, {"UserDefinedSettings", ""}});
    bool allOff = false;
    {
        DlgDocSynch dialog(&ui.app);
        ui.Step([&](IWindow *window) {
            allOff = dialog.GetSelectedKey() == 0 && !Checked(window, G::kUpdateElements) &&
                     !Checked(window, G::kGroups);
            Click(window, G::kUpdatePages);
            Click(window, uitesthooks::kCancel);
        });
        ASSERT_EQ(Run(dialog, 3, 0), 0);
    }
    EXPECT_TRUE(allOff);
    EXPECT_EQ(Stored("SelectedConfiguKey"), "0");
    EXPECT_EQ(Stored("UserDefinedSettings"), "0=0;1=0;2=0;3=0;4=0;5=0;6=0;7=0;8=0;9=0;10=0;11=0;12=1;13=0;14=0;15=0;"
                                             "16=0;17=0;18=0;19=0;20=0;21=0;22=;23=;24=0;25=0;26=0;27=0;28=0");
}

} // namespace dlg_doc_synch_test
