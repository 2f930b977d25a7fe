// The asset dialog on the demo database: the asset types offered by mode and by the user's right
// to protected types, the type an archive copy is shown under and handed back with, the validity
// start that only an image administrator may change when editing, and the assignment buttons of
// the Additional tab that follow the same right, the keywords a new asset type drops, the user
// fields' labels in the language the user works in, the asset types a user's project types
// allow, the values a new asset or a copy hands to the connector for the next one, and the
// keywords, project types and selection lists the General tab reads itself.
#include "modules/picturesui/dialogs/DlgImageKeyWords.h"
#include "modules/picturesui/dialogs/DlgZentImage.h"
#include "modules/picturesui/dialogs/ImageDialogViews.h"
#include "platform/sys/LocaleInfo.h"
#include "managers/objects/FieldDef.h"
#include "modules/fields/FieldValueForms.h"
#include "data/views/ZentImage.h"
#include "modules/picturesui/dialogs/PalImageAdditional.h"
#include "modules/picturesui/dialogs/PalZentImage.h"

#include "base/core/string/ZTUtf8.h"
#include "datamodel/bldData.h"
#include "host/document/startup/InLibServiceData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxModuleManager.h"
#include "datamodel/bnuData.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "app/contracts/LanguageContext.h"
#include "modules/context/ModContext.h"
#include "ix/core/IxSessionData.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/pictures/PictDialogHooks.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/Utf8.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/modules/pictures/MemoryConfig.h"
#include "tests/modules/pictures/connectors/PictureConnectorSession.h"
#include "tests/support/ScopedSlot.h"

#include "data/views/DlgSelect2Lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace asset_dialog_rights_test {

using vesk::modPict::DlgImageKeyWords;
using vesk::modPict::DlgZentImage;
using vesk::modPict::PalImageAdditional;
using vesk::modPict::PalZentImage;

IxModuleManager *g_modules = nullptr;
// The host's session services, with the test's module manager.
IxSessionData Session() {
    IxSessionData data = InLibSessionData();
    data.moduleManager = [] { return g_modules; };
    return data;
}

constexpr int32_t kArchive = 31, kProtected = 32, kPackshot = 15300931; // product photo, mood picture, new
constexpr int32_t kKettleAsset = 4101;

// The application whose picture connector is the test's standard one.
class ConnectorApp : public uidialoghost::TestApp {
public:
    CiPicConnector *GetPictureConnector() override { return connector; }
    CiPicConnector *connector = nullptr;
};

struct Shown {
    std::vector<std::string> types;
    std::string selected;
    bool validFromReadOnly = false;
    // "Visible for", "Editable by" and clusters buttons: "x" shown and enabled, " " hidden.
    std::string assignButtons;
};

class AssetDialogRightsTest : public picturetest::ConnectorSession {
protected:
    void SetUp() override {
        ConnectorSession::SetUp();
        if (HasFatalFailure())
            return;
        // The product photo is an archive type kept under the packshot.
        Sql("INSERT INTO bty (btykeyi, btybezc, btyarcs, btyprts, btyfprs, btybtykeyi) VALUES (15300931, 'Packshot', "
            "0, 0, "
            "0, 0)");
        Sql("UPDATE bty SET btybtykeyi = 15300931 WHERE btykeyi = 31");
        uitesthooks::Alerts().clear();
    }
    void TearDown() override {
        g_modules = nullptr;
        modules.reset();
        ConnectorSession::TearDown();
    }
    // A new login with the editor role's rights to protected types and to administer images as
    // given, the connector and the pictures module on it.
    void LogIn(bool protectedTypes, bool admin) {
        // The editor's rights with bit 0x80 of word 2 and bit 0x400 of word 1 as asked.
        Sql("DELETE FROM rol WHERE rolkeyi = 15300990");
        Sql(std::string("INSERT INTO rol (rolkeyi, rolbezc, rolreci, rolrc2i, rolrc3i, rolrc4i) VALUES (15300990, "
                        "'Asset editor', ") +
            (admin ? "1279" : "255") + ", " + (protectedTypes ? "143" : "15") + ", 0, 0)");
        Sql("DELETE FROM brz WHERE brzbnunamc = 'EDITOR'");
        Sql("INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('EDITOR', 15300990)");
        g_modules = nullptr;
        modules.reset();
        ASSERT_EQ(LoginAgain(), 0) << log.All();
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(ZTWString(u"EDITOR"))), 0) << log.All();
        ASSERT_EQ(MakeConnector(), 0) << log.All();
        ui.app.factory = &factory;
        ui.app.connector = connector.get();
        modules = std::make_unique<IxModuleManager>();
        g_modules = modules.get();
        auto *pictures = new ModPict; // the module manager owns it
        pictures->SetApp(&ui.app);
        pictures->ApplyImageSettings(picturesConfig);
        ASSERT_EQ(pictures->GetConnector(), connector.get());
        ASSERT_EQ(pictures->MayUseProtectedImageType(), protectedTypes ? 1 : 0);
    }
    Shown Run(int32_t mode, int32_t key, const bldData &row, bool ok, bldData *out = nullptr) {
        Shown shown;
        ui.Step([&](IWindow *window) {
            InterfacePtr<IStringListControlData> items(
                hostsim::user::Find(window, view_pal_zent_image::kAssetTypePopup), IStringListControlData::kDefaultIID);
            for (int32_t i = 0; items && i < items->Length(); ++i)
                shown.types.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
            InterfacePtr<IListSelection> selection(dialoghost::Widget(window, view_pal_zent_image::kAssetTypePopup),
                                                   IListSelection::kDefaultIID);
            const int32_t at = selection ? selection->GetSelected() : -1;
            if (at >= 0 && at < int32_t(shown.types.size()))
                shown.selected = shown.types[size_t(at)];
            InterfacePtr<IEditAttributes> validFrom(dialoghost::Widget(window, view_pal_zent_image::kValidFromEdit),
                                                    IEditAttributes::kDefaultIID);
            shown.validFromReadOnly = validFrom && validFrom->GetReadOnly();
            for (WidgetID id : {view_pal_image_additional::kVisibleForButton, view_pal_image_additional::kEditingButton,
                                view_pal_image_additional::kClusterButton})
                shown.assignButtons +=
                    uidialoghost::Shown(window, id) ? (uidialoghost::Enabled(window, id) ? 'x' : '.') : ' ';
            dialoghost::Click(window, ok ? uitesthooks::kOk : uitesthooks::kCancel);
        });
        // Through the module's dialog routines, as the pictures module opens it.
        int32_t ended = 0, rc = 0;
        if (mode == 0) {
            AssetImportChoice choice;
            rc = ZentImageDialogRoutines().import(choice, ended);
        } else if (mode == 1 || mode == 5) {
            ImageEditOptions options;
            options.mode = mode;
            options.key = key;
            options.row = row;
            rc = ZentImageDialogRoutines().edit(options, ended);
            if (out)
                *out = options.row;
        } else {
            ImageCopyOptions options;
            options.mode = mode;
            options.key = key;
            options.row = row;
            rc = ZentImageDialogRoutines().copy(options, ended);
            if (out)
                *out = options.row;
        }
        EXPECT_EQ(rc, 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
        return shown;
    }
    static bldData Row(int32_t type) {
        bldData row;
        row.bldkeyi = kKettleAsset;
        row.bldbezc = ZTWString(u"Kettle");
        row.bldbtykeyi = type;
        return row;
    }
    static bool Holds(const Shown &shown, const char *type) {
        for (const std::string &at : shown.types)
            if (at == type)
                return true;
        return false;
    }

    picturestest::MemoryConfig picturesConfig;
    uidialoghost::AppDialogHostOf<ConnectorApp> ui{std::initializer_list<const char *>{ImageDialogViewResources()}};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    std::unique_ptr<IxModuleManager> modules;
};

TEST_F(AssetDialogRightsTest, NewAssetsAndCopiesAreOfferedOnlyTheTypesTheModeAndTheRightAllow) {
    const struct {
        const char *name;
        int32_t mode;
        bool protectedRight;
        bool archiveOffered, protectedOffered;
    } cases[] = {
        {"import without the right", 0, false, true, false},
        {"import with the right", 0, true, true, true},
        {"copy without the right", 2, false, true, false},
        {"archive copy with the right", 3, true, false, true},
        {"archive copy without the right", 3, false, false, false},
        {"editing offers every type", 1, false, true, true},
        {"viewing offers every type", 5, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LogIn(c.protectedRight, false);
        if (HasFatalFailure())
            return;
        const Shown shown = Run(c.mode, c.mode == 0 ? 0 : kKettleAsset, Row(kPackshot), false);
        EXPECT_TRUE(Holds(shown, "Packshot")) << ::testing::PrintToString(shown.types);
        EXPECT_EQ(Holds(shown, "Product photo"), c.archiveOffered) << ::testing::PrintToString(shown.types);
        EXPECT_EQ(Holds(shown, "Mood picture"), c.protectedOffered) << ::testing::PrintToString(shown.types);
    }
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// A yes/no column shows the entry its value indexes: "Yes" for 1; a value the list has no entry for
// (a template's "any", 2) leaves "No" chosen and is handed back as No, not turned into Yes.
TEST_F(AssetDialogRightsTest, AYesNoColumnShowsTheEntryItsValueIndexes) {
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    bldData row = Row(kPackshot);
    row.bldtmps = 1;
    row.bldnvls = 2;
    bldData copied;
    Run(2, kKettleAsset, row, true, &copied);
    EXPECT_EQ(copied.bldtmps, 1);
    EXPECT_EQ(copied.bldnvls, 0);
}

TEST_F(AssetDialogRightsTest, AnArchiveCopyIsShownAndHandedBackUnderTheTypeItsArchiveTypeBelongsTo) {
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    bldData copied;
    const Shown shown = Run(3, kKettleAsset, Row(kArchive), true, &copied);
    EXPECT_EQ(shown.selected, "Packshot") << ::testing::PrintToString(shown.types);
    EXPECT_EQ(copied.bldbtykeyi, kPackshot);

    // A plain copy keeps the asset's own type.
    const Shown plain = Run(2, kKettleAsset, Row(kProtected), true, &copied);
    EXPECT_EQ(plain.selected, "Mood picture");
    EXPECT_EQ(copied.bldbtykeyi, kProtected);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

TEST_F(AssetDialogRightsTest, OnlyAnImageAdministratorMayChangeTheValidityStartWhenEditing) {
    const struct {
        const char *name;
        int32_t mode;
        bool admin, readOnly;
    } cases[] = {
        {"editing as administrator", 1, true, false},
        {"editing without the right", 1, false, true},
        {"viewing as administrator", 5, true, true},
        {"a copy takes it from the user", 2, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LogIn(false, c.admin);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Run(c.mode, kKettleAsset, Row(kPackshot), false).validFromReadOnly, c.readOnly);
    }
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

TEST_F(AssetDialogRightsTest, OnlyAnImageAdministratorAssignsWorkingGroupsAndANewAssetAlwaysTakesClusters) {
    SetCentral("Admin", "UseCluster", "1");
    const struct {
        const char *name;
        int32_t mode;
        bool admin;
        const char *buttons;
    } cases[] = {
        {"editing as administrator", 1, true, "xxx"},   {"importing without the right", 0, false, "  x"},
        {"importing as administrator", 0, true, "xxx"}, {"copying as administrator", 2, true, "xxx"},
        {"viewing as administrator", 5, true, "   "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LogIn(false, c.admin);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Run(c.mode, c.mode == 0 ? 0 : kKettleAsset, Row(kPackshot), false).assignButtons, c.buttons);
    }
}

// A new asset shows the clusters it takes by name, and "Choose clusters" offers it every cluster
// of a user who has them all, though the asset has none yet.
TEST_F(AssetDialogRightsTest, ANewAssetShowsItsClustersAndIsOfferedEveryClusterOfTheUser) {
    SetCentral("Admin", "UseCluster", "1");
    LogIn(false, true);
    if (HasFatalFailure())
        return;
    ZTKeyArr remembered;
    ASSERT_EQ(remembered.Add(7100012), 0);
    ASSERT_EQ(connector->SetNewPictureClusters(remembered), 0);
    std::string names;
    std::vector<std::string> offered;
    ui.Step([&](IWindow *window) {
        names = psys::Utf16ToUtf8(uidialoghost::TextOf(window, view_pal_image_additional::kClustersEdit));
        dialoghost::Click(window, view_pal_image_additional::kClusterButton);
        dialoghost::Click(window, uitesthooks::kCancel);
    });
    ui.Step([&](IWindow *window) {
        for (const WidgetID list : {view_dlg_select2_lists::kAvailableList, view_dlg_select2_lists::kChosenList})
            for (const std::u16string &text : hostsim::user::DrawnTexts(window, list))
                offered.push_back(psys::Utf16ToUtf8(text));
        dialoghost::Click(window, uitesthooks::kCancel);
    });
    AssetImportChoice choice;
    int32_t ended = 0;
    EXPECT_EQ(ZentImageDialogRoutines().import(choice, ended), 0);
    EXPECT_EQ(names, "South") << "the remembered cluster by name";
    for (const char *cluster : {"North", "South", "Export"})
        EXPECT_NE(std::find(offered.begin(), offered.end(), cluster), offered.end()) << cluster;
}

// On an installation with one cluster a new asset takes it from a user who holds it, though such a
// user counts as holding every cluster.
TEST_F(AssetDialogRightsTest, ANewAssetTakesTheOnlyClusterOfAUserWhoHoldsIt) {
    SetCentral("Admin", "UseCluster", "1");
    Sql("DELETE FROM clt WHERE cltkeyi <> 7100012");
    Sql("DELETE FROM bcz WHERE bczbnunamc = 'EDITOR'");
    Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('EDITOR', 7100012)");
    LogIn(false, false);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(connector->SetNewPictureClusters(ZTKeyArr()), 0);
    std::string names = "not shown";
    ui.Step([&](IWindow *window) {
        names = psys::Utf16ToUtf8(uidialoghost::TextOf(window, view_pal_image_additional::kClustersEdit));
        dialoghost::Click(window, uitesthooks::kCancel);
    });
    AssetImportChoice choice;
    int32_t ended = 0;
    EXPECT_EQ(ZentImageDialogRoutines().import(choice, ended), 0);
    EXPECT_EQ(names, "South");
}

// A new asset's keywords after its asset type is chosen: the common ones and those of the chosen
// type stay, shown in word order whatever the case, and OK hands back only their keys.
TEST_F(AssetDialogRightsTest, ChoosingAnAssetTypeDropsTheKeywordsOfOtherTypes) {
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES "
        "(15300911, 0, 0, 0, 'zz apple'), (15300914, 0, 0, 31, 'Zz copper'), (15300915, 0, 0, 15300931, 'Zz box')");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    std::u16string before, after;
    ui.Step([&](IWindow *window) {
        before = uidialoghost::TextOf(window, view_pal_zent_image::kKeywordsEdit);
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, view_pal_zent_image::kAssetTypePopup),
                                                   IStringListControlData::kDefaultIID);
        int32_t packshot = -1;
        for (int32_t i = 0; items && i < items->Length(); ++i)
            if (psys::Utf16ToUtf8(items->GetString(i).GetUTF16()) == "Packshot")
                packshot = i;
        ASSERT_GE(packshot, 0);
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_zent_image::kAssetTypePopup, packshot));
        after = uidialoghost::TextOf(window, view_pal_zent_image::kKeywordsEdit);
        dialoghost::Click(window, uitesthooks::kOk);
    });
    AssetImportChoice choice;
    for (int32_t key : {15300914, 15300911, 15300915})
        ASSERT_EQ(choice.keywords.Add(key), 0);
    int32_t confirmed = 0;
    ASSERT_EQ(ZentImageDialogRoutines().import(choice, confirmed), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(after, u"zz apple, Zz box") << psys::Utf16ToUtf8(before);
    std::vector<int32_t> kept;
    for (int32_t i = 0; i < choice.keywords.GetCount(); ++i)
        kept.push_back(choice.keywords.GetAt(i));
    EXPECT_EQ(kept, (std::vector<int32_t>{15300911, 15300915}));
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// The Additional tab labels a user field of the asset type in the current content language, and
// falls back to English for a language without a text of its own.
TEST_F(AssetDialogRightsTest, UserFieldLabelsAreInTheLanguageTheUserWorksIn) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (15300931, 3, 'bldvf1c', 0, 'Colour', 1, 0, 40, 0, '', '', '')");
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
        "(3, 15300931, 260, 'bldvf1c', 'Shade', '', ''), (2, 15300931, 260, 'bldvf1c', 'Farbe', '', '')");
    LogIn(false, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    auto *context = new ModContext; // the module manager owns it
    context->SetApp(&ui.app);
    const struct {
        int32_t language;
        const char *label;
    } cases[] = {{2, "Farbe"}, {3, "Shade"}, {4, "Shade"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        LanguageContext language;
        language.m_contentLanguage.lankeyi = c.language;
        context->SetLanguage(language);
        std::u16string label;
        bool shown = false;
        ui.Step([&](IWindow *window) {
            label = uidialoghost::TextOf(window, view_pal_image_additional::kField1Label);
            shown = uidialoghost::Shown(window, view_pal_image_additional::kField1Label);
            dialoghost::Click(window, uitesthooks::kCancel);
        });
        ImageEditOptions options;
        options.mode = 1;
        options.key = kKettleAsset;
        options.row = Row(kPackshot);
        int32_t ended = 0;
        ASSERT_EQ(ZentImageDialogRoutines().edit(options, ended), 0)
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_TRUE(shown);
        EXPECT_EQ(psys::Utf16ToUtf8(label), c.label);
    }
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// An amount and a date user field show the stored values in the user's form, and what the user
// types goes back into the row in the stored form.
TEST_F(AssetDialogRightsTest, UserFieldAmountsAndDatesAreShownAndStoredInTheirForms) {
    // The fields module's forms, as start-up fills them.
    testsupport::ScopedSlot<FieldValueFormatter> display{FieldValueFormatterSlot, &DisplayStoredValue};
    testsupport::ScopedSlot<FieldTextParser> store{FieldTextParserSlot, &StoreFieldText};
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (15300931, 3, 'bldvf1c', 0, 'Price', 6, 4, 20, 0, '', '', ''), "
        "(15300931, 3, 'bldvf2c', 0, 'Shot on', 4, 4, 20, 0, '', '', '')");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    auto *standard = dynamic_cast<ZentPictCon2 *>(connector.get());
    ASSERT_NE(standard, nullptr);
    std::string separator;
    ASSERT_EQ(psys::ReadLocaleItem(psys::LocaleItem::DecimalSeparator, separator), 0);
    std::u16string amount, date;
    ui.Step([&](IWindow *window) {
        amount = uidialoghost::TextOf(window, view_pal_image_additional::kField1Edit);
        date = uidialoghost::TextOf(window, view_pal_image_additional::kField2Edit);
        ASSERT_TRUE(hostsim::user::SelectTab(window, view_zent_image::kTabs, 1));
        ASSERT_TRUE(hostsim::user::Type(window, view_pal_image_additional::kField1Edit, u"7,5"));
        ASSERT_TRUE(hostsim::user::Type(window, view_pal_image_additional::kField2Edit, u"01.02.2027"));
        dialoghost::Click(window, uitesthooks::kOk);
    });
    ImageCopyOptions options;
    options.mode = 2;
    options.key = kKettleAsset;
    options.row = Row(kPackshot);
    options.row.bldvf1c = ZTWString(u"1250");
    options.row.bldvf2c = ZTWString(u"2026-12-15");
    int32_t ended = 0;
    ASSERT_EQ(ZentImageDialogRoutines().copy(options, ended), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(psys::Utf16ToUtf8(amount), "12" + separator + "50");
    EXPECT_EQ(psys::Utf16ToUtf8(date), "15.12.2026");
    ASSERT_NE(standard->GetCopyTemplate(), nullptr);
    EXPECT_EQ(testsupport::Narrow(standard->GetCopyTemplate()->bldvf1c), "750");
    EXPECT_EQ(testsupport::Narrow(standard->GetCopyTemplate()->bldvf2c), "2027-02-01");
}

// Only those keywords known to be of another type go when the asset type changes; a key without
// a keyword row never enters the list, so OK hands back only keywords that exist.
TEST_F(AssetDialogRightsTest, AKeywordThatCannotBeReadStaysWhenTheAssetTypeChanges) {
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES "
        "(15300911, 0, 0, 0, 'zz apple'), (15300914, 0, 0, 31, 'Zz copper')");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    std::u16string after;
    ui.Step([&](IWindow *window) {
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, view_pal_zent_image::kAssetTypePopup),
                                                   IStringListControlData::kDefaultIID);
        int32_t packshot = -1;
        for (int32_t i = 0; items && i < items->Length(); ++i)
            if (psys::Utf16ToUtf8(items->GetString(i).GetUTF16()) == "Packshot")
                packshot = i;
        ASSERT_GE(packshot, 0);
        ASSERT_TRUE(hostsim::user::Choose(window, view_pal_zent_image::kAssetTypePopup, packshot));
        after = uidialoghost::TextOf(window, view_pal_zent_image::kKeywordsEdit);
        dialoghost::Click(window, uitesthooks::kOk);
    });
    AssetImportChoice choice;
    for (int32_t key : {15300914, 15300919, 15300911}) // 15300919 has no row
        ASSERT_EQ(choice.keywords.Add(key), 0);
    int32_t confirmed = 0;
    ASSERT_EQ(ZentImageDialogRoutines().import(choice, confirmed), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(after, u"zz apple");
    std::vector<int32_t> kept;
    for (int32_t i = 0; i < choice.keywords.GetCount(); ++i)
        kept.push_back(choice.keywords.GetAt(i));
    EXPECT_EQ(kept, (std::vector<int32_t>{15300911}));
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// The first keyword that cannot be read ends the load: the dialog does not open with a list cut
// short, and the error is returned.
TEST_F(AssetDialogRightsTest, AKeywordReadErrorEndsTheLoadBeforeTheDialogOpens) {
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES (15300911, 0, 0, 0, 'zz pear')");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    Sql("ALTER TABLE slw RENAME TO slw_away");
    ImageEditOptions options;
    options.mode = 1;
    options.key = kKettleAsset;
    options.row = Row(kPackshot);
    ASSERT_EQ(options.keywords.Add(15300911), 0);
    int32_t ended = 0;
    EXPECT_NE(ZentImageDialogRoutines().edit(options, ended), 0);
    EXPECT_EQ(ended, 0);
    Sql("ALTER TABLE slw_away RENAME TO slw");
}

// A user with a project type of his own is offered only the asset types assigned to it; an asset
// of another type shown to him keeps its own.
TEST_F(AssetDialogRightsTest, AUserWithAProjectTypeIsOfferedOnlyItsAssetTypes) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (31, 3, 'bldvf1c', 0, 'Shelf', 1, 0, 40, 0, '', '', '')");
    Sql("INSERT INTO kty (ktykeyi, ktybezc) VALUES (15300995, 'Harbour brochure')");
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (15300995, 0, 0, 0, "
        "'EDITOR')");
    Sql("INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (15300931, 15300995)");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    const Shown shown = Run(0, 0, bldData(), false);
    EXPECT_EQ(shown.types, std::vector<std::string>{"Packshot"});
    // An asset of another type keeps its type, though the list does not offer it: the
    // Additional tab shows that type's user field.
    std::u16string label;
    bool labelShown = false;
    ui.Step([&](IWindow *window) {
        label = uidialoghost::TextOf(window, view_pal_image_additional::kField1Label);
        labelShown = uidialoghost::Shown(window, view_pal_image_additional::kField1Label);
        dialoghost::Click(window, uitesthooks::kCancel);
    });
    ImageEditOptions options;
    options.key = kKettleAsset;
    options.row = Row(kArchive);
    int32_t ended = 0;
    ASSERT_EQ(ZentImageDialogRoutines().edit(options, ended), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_TRUE(labelShown);
    EXPECT_EQ(psys::Utf16ToUtf8(label), "Shelf");
}

// OK on a new asset hands its row, workflow and keywords to the connector as the next new asset's
// start; a copy also hands its row as the one the copy gets, and so does an archive copy.
TEST_F(AssetDialogRightsTest, ANewAssetOrACopyLeavesItsValuesWithTheConnector) {
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES "
        "(15300911, 0, 0, 0, 'zz apple'), (15300912, 0, 0, 0, 'zz pear')");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    auto *standard = dynamic_cast<ZentPictCon2 *>(connector.get());
    ASSERT_NE(standard, nullptr);
    ui.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::Type(window, view_pal_zent_image::kNameEdit, u"Harbour"));
        dialoghost::Click(window, uitesthooks::kOk);
    });
    AssetImportChoice choice;
    for (int32_t key : {15300912, 15300911, 15300912})
        ASSERT_EQ(choice.keywords.Add(key), 0);
    int32_t confirmed = 0;
    ASSERT_EQ(ZentImageDialogRoutines().import(choice, confirmed), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(confirmed, 1);
    ASSERT_NE(standard->GetImportRow(), nullptr);
    EXPECT_EQ(psys::Utf16ToUtf8(std::u16string(standard->GetImportRow()->bldbezc.GetText())), "Harbour");
    ZTKeyArr remembered;
    standard->GetNewPictureKeywords(remembered);
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < remembered.GetCount(); ++i)
        keys.push_back(remembered.GetAt(i));
    EXPECT_EQ(keys, (std::vector<int32_t>{15300912, 15300911})) << "each keyword once";

    const struct {
        int32_t mode, type;
        const char16_t *name;
    } copies[] = {{2, kPackshot, u"Kettle copy"}, {3, kArchive, u"Kettle out of the archive"}};
    for (const auto &c : copies) {
        SCOPED_TRACE(c.mode);
        ui.Step([&](IWindow *window) {
            ASSERT_TRUE(hostsim::user::Type(window, view_pal_zent_image::kNameEdit, c.name));
            dialoghost::Click(window, uitesthooks::kOk);
        });
        ImageCopyOptions options;
        options.mode = c.mode;
        options.key = kKettleAsset;
        options.row = Row(c.type);
        int32_t ended = 0;
        ASSERT_EQ(ZentImageDialogRoutines().copy(options, ended), 0)
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        ASSERT_NE(standard->GetCopyTemplate(), nullptr);
        EXPECT_EQ(std::u16string(standard->GetCopyTemplate()->bldbezc.GetText()), c.name);
        EXPECT_EQ(standard->GetCopyTemplate()->bldbtykeyi, kPackshot) << "an archive copy leaves the archive";
        EXPECT_EQ(std::u16string(standard->GetImportRow()->bldbezc.GetText()), c.name);
    }
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// The General tab reads the words of the keywords it is given, in word order whatever the case;
// a key without a row shows no word.
TEST_F(AssetDialogRightsTest, TheGeneralTabShowsTheWordsOfTheKeywordsItIsGiven) {
    Sql("INSERT INTO slw (slwkeyi, slwlankeyi, slwktykeyi, slwbtykeyi, slwworc) VALUES "
        "(15300911, 0, 0, 0, 'zz pear'), (15300912, 0, 0, 0, 'Zz apple')");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    for (int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        std::u16string shown;
        ui.Step([&](IWindow *window) {
            shown = uidialoghost::TextOf(window, view_pal_zent_image::kKeywordsEdit);
            dialoghost::Click(window, uitesthooks::kCancel);
        });
        ZTKeyArr keys;
        for (int32_t key : {15300911, 15300919, 15300912})
            ASSERT_EQ(keys.Add(key), 0);
        int32_t ended = 0;
        if (mode == 0) {
            AssetImportChoice choice;
            ASSERT_EQ(choice.keywords.CopyFrom(keys), 0);
            ASSERT_EQ(ZentImageDialogRoutines().import(choice, ended), 0);
        } else {
            ImageEditOptions options;
            options.key = kKettleAsset;
            options.row = Row(kPackshot);
            ASSERT_EQ(options.keywords.CopyFrom(keys), 0);
            ASSERT_EQ(ZentImageDialogRoutines().edit(options, ended), 0);
        }
        EXPECT_EQ(psys::Utf16ToUtf8(shown), "Zz apple, zz pear");
    }
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// The keyword dialog opened from the General tab offers, by name, the project types the chosen
// asset type is assigned to.
TEST_F(AssetDialogRightsTest, TheKeywordDialogOffersTheProjectTypesOfTheAssetType) {
    Sql("INSERT INTO kty (ktykeyi, ktybezc) VALUES (15300995, 'Harbour brochure'), (15300996, 'Autumn leaflet'), "
        "(15300997, 'Winter leaflet')");
    Sql("INSERT INTO bkz (bkzbtykeyi, bkzktykeyi) VALUES (15300931, 15300995), (15300931, 15300996)");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> offered;
    ui.Step([&](IWindow *window) {
        dialoghost::Click(window, view_pal_zent_image::kEditKeywords);
        dialoghost::Click(window, uitesthooks::kCancel);
    });
    ui.Step([&](IWindow *window) {
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, view_image_key_words::kProjectTypePopup),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            offered.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        dialoghost::Click(window, uitesthooks::kCancel);
    });
    ImageEditOptions options;
    options.key = kKettleAsset;
    options.row = Row(kPackshot);
    int32_t ended = 0;
    ASSERT_EQ(ZentImageDialogRoutines().edit(options, ended), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    ASSERT_FALSE(offered.empty());
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Harbour brochure"), offered.end())
        << ::testing::PrintToString(offered);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Autumn leaflet"), offered.end())
        << ::testing::PrintToString(offered);
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "Winter leaflet"), offered.end())
        << ::testing::PrintToString(offered);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// The General tab reads the selection lists again when it opens: a list made after the login is
// offered by the Additional tab's user field that chooses from it.
TEST_F(AssetDialogRightsTest, AUserFieldOffersASelectionListMadeAfterTheLogin) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (15300931, 3, 'bldvf1c', 9181, 'Colour', 1, 0, 40, 0, '', '', '')");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    Sql("INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (9181, 0, 1, 'Colours')");
    Sql("INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) "
        "VALUES (15300981, 0, 9181, 0, 1, 'Harbour blue', 'blue', 0, NULL), "
        "(15300982, 0, 9181, 0, 2, 'Sand', 'sand', 0, NULL)");
    std::vector<std::string> offered;
    bool popupShown = false;
    ui.Step([&](IWindow *window) {
        popupShown = uidialoghost::Shown(window, view_pal_image_additional::kField1Popup);
        InterfacePtr<IStringListControlData> items(hostsim::user::Find(window, view_pal_image_additional::kField1Popup),
                                                   IStringListControlData::kDefaultIID);
        for (int32_t i = 0; items && i < items->Length(); ++i)
            offered.push_back(psys::Utf16ToUtf8(items->GetString(i).GetUTF16()));
        dialoghost::Click(window, uitesthooks::kCancel);
    });
    ImageEditOptions options;
    options.key = kKettleAsset;
    options.row = Row(kPackshot);
    int32_t ended = 0;
    ASSERT_EQ(ZentImageDialogRoutines().edit(options, ended), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_TRUE(popupShown);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Harbour blue"), offered.end())
        << ::testing::PrintToString(offered);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Sand"), offered.end()) << ::testing::PrintToString(offered);
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// A user field whose selection list cannot be read ends the tab's fill with its error, shown: the
// fields from it on stay hidden, and OK stores them back as they were, an amount too.
TEST_F(AssetDialogRightsTest, AUserFieldsListThatCannotBeReadEndsTheFillWithItsErrorShown) {
    testsupport::ScopedSlot<FieldValueFormatter> display{FieldValueFormatterSlot, &DisplayStoredValue};
    testsupport::ScopedSlot<FieldTextParser> store{FieldTextParserSlot, &StoreFieldText};
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (15300931, 3, 'bldvf1c', 9183, 'Colour', 1, 4, 40, 0, '', '', ''), "
        "(15300931, 3, 'bldvf2c', 0, 'Price', 6, 4, 20, 0, '', '', '')");
    LogIn(true, false);
    ASSERT_FALSE(HasFatalFailure());
    auto *standard = dynamic_cast<ZentPictCon2 *>(connector.get());
    ASSERT_NE(standard, nullptr);
    bool priceShown = true;
    ui.Step([&](IWindow *window) {
        priceShown = uidialoghost::Shown(window, view_pal_image_additional::kField2Edit);
        dialoghost::Click(window, uitesthooks::kOk);
    });
    ImageCopyOptions options;
    options.mode = 2;
    options.key = kKettleAsset;
    options.row = Row(kPackshot);
    options.row.bldvf2c = ZTWString(u"1250");
    int32_t ended = 0;
    ASSERT_EQ(ZentImageDialogRoutines().copy(options, ended), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_FALSE(priceShown);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u) << ::testing::PrintToString(uitesthooks::Alerts());
    ASSERT_NE(standard->GetCopyTemplate(), nullptr);
    EXPECT_EQ(testsupport::Narrow(standard->GetCopyTemplate()->bldvf2c), "1250") << "stored back as it was";
}

// "Visible for" offers the working groups as they stand when it is clicked, in the order of their
// names whatever the case.
TEST_F(AssetDialogRightsTest, ChoosingWorkingGroupsOffersTheGroupsAsTheyStandByName) {
    LogIn(false, true);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::string> offered;
    ui.Step([&](IWindow *window) {
        Sql("INSERT INTO agr (agrkeyi, agradrkeyi, agrcltkeyi, agrbezc, agrflgi) VALUES (15300971, 0, 0, "
            "'archive team', 0), (15300972, 0, 0, 'Zinc desk', 0)");
        dialoghost::Click(window, view_pal_image_additional::kVisibleForButton);
        dialoghost::Click(window, uitesthooks::kCancel);
    });
    ui.Step([&](IWindow *window) {
        for (const std::u16string &text : hostsim::user::DrawnTexts(window, view_dlg_select2_lists::kAvailableList))
            offered.push_back(psys::Utf16ToUtf8(text));
        dialoghost::Click(window, uitesthooks::kCancel);
    });
    ImageEditOptions options;
    options.key = kKettleAsset;
    options.row = Row(kPackshot);
    int32_t ended = 0;
    ASSERT_EQ(ZentImageDialogRoutines().edit(options, ended), 0)
        << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_NE(std::find(offered.begin(), offered.end(), "archive team"), offered.end())
        << ::testing::PrintToString(offered);
    const auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    EXPECT_TRUE(std::is_sorted(offered.begin(), offered.end(), [&](const std::string &a, const std::string &b) {
        return lower(a) < lower(b);
    })) << ::testing::PrintToString(offered);
    EXPECT_GE(offered.size(), 3u) << ::testing::PrintToString(offered);
}

// A list field taking a custom value shows, when editing, a popup of half its width less 10 and
// the value's edit of that width beside it, right edge where it was; without the flag both keep
// the view's places.
TEST_F(AssetDialogRightsTest, AListFieldTakingACustomValueSharesItsPlaceWithTheEdit) {
    Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
        "fdfpatc, fdfppdc, fdfinac) VALUES (15300931, 3, 'bldvf1c', 9181, 'Colour', 1, 4, 40, 0, '', '', '')");
    Sql("INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (9181, 0, 1, 'Colours')");
    Sql("INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) "
        "VALUES (15300981, 0, 9181, 0, 1, 'Harbour blue', 'blue', 0, NULL)");
    struct Place {
        PMRect popup, edit;
        bool editShown = false;
    };
    const auto open = [&](int32_t flags) {
        Sql("UPDATE fdf SET fdfflgi = " + std::to_string(flags) + " WHERE fdffldc = 'bldvf1c'");
        LogIn(true, false);
        Place place;
        ui.Step([&](IWindow *window) {
            place.popup = uidialoghost::Frame(window, view_pal_image_additional::kField1Popup);
            place.edit = uidialoghost::Frame(window, view_pal_image_additional::kField1Edit);
            place.editShown = uidialoghost::Shown(window, view_pal_image_additional::kField1Edit);
            dialoghost::Click(window, uitesthooks::kCancel);
        });
        ImageEditOptions options;
        options.mode = 1;
        options.key = kKettleAsset;
        options.row = Row(kPackshot);
        options.row.bldvf1c = ZTWString(u"teal");
        int32_t ended = 0;
        EXPECT_EQ(ZentImageDialogRoutines().edit(options, ended), 0)
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        return place;
    };
    const Place plain = open(4);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(plain.editShown);
    ASSERT_GT(plain.popup.Width(), 40);
    const Place custom = open(4 | 0x400);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(custom.editShown);
    const double width = static_cast<int32_t>(plain.popup.Width()) / 2 - 10;
    EXPECT_EQ(custom.popup.Left(), plain.popup.Left());
    EXPECT_EQ(custom.popup.Width(), width);
    EXPECT_EQ(custom.edit.Width(), width);
    EXPECT_EQ(custom.edit.Right(), plain.edit.Right());
    EXPECT_EQ(custom.edit.Top(), plain.edit.Top());
}

} // namespace asset_dialog_rights_test
