// The style cloning dialog on a copy of the demo database: the localized kinds of style sheets
// of the template, the source variant type with its fall-backs, the destinations without the
// source and their names in the "To" field, and the choice read after OK.
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "tests/support/TempFolder.h"
#include "host/ui/controls/IxListBoxImpl.h"
#include "ix/window/IxWindowManager.h"
#include "ix/window/IxControl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "datamodel/kvtData.h"
#include "datamodel/stlData.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/templateui/DlgCloneStyles.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/modules/templateui/TemplateTabDoubles.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_clone_styles_test {

using D = DlgCloneStyles;
using Names = std::vector<std::u16string>;
// kWest is the variant type that SetUp inserts as "alpha west"; kSouth is the one listed as "Copy
// south".
constexpr int32_t kTemplate = 12200010, kSouth = 12200003, kWest = 12200904;

// Runs each test on a session whose database gets one more variant type and three more style
// sheets, with the template loaded for as long as the test lasts.
class DlgCloneStylesTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before the database is used.
        if (HasFatalFailure())
            return;
        host.AddViews(TemplateDialogViewResources());
        // The recorded alerts are shared between tests. Without clearing them, the checks for no
        // alert and for exactly one would count those of earlier tests.
        uitesthooks::Alerts().clear();
        // The lower-case name tells how the list is ordered: "alpha west" is expected before "Copy
        // south", though its key is higher and 'a' follows 'C' by code unit.
        Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES "
            "(12200904, 12200001, 0, 0, 'alpha west')");
        // "alpha lead" is a paragraph style that has to be listed. The two bracketed names, one
        // with stlcsts 0 and one with 1, stand for "no style" and must not appear among the rows.
        Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES "
            "(12200943, 0, 12200010, 'alpha lead', 0, NULL), (12200944, 0, 12200010, '[Kein Absatzstil]', 0, NULL), "
            "(12200945, 0, 12200010, '[No character style]', 1, NULL)");
        // Comes after the inserts, so the template is loaded from a database that already has the
        // new rows.
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, &docTemplate), 0) << log.All();
    }
    void TearDown() override {
        // Releases only what SetUp managed to load, and does so before the base TearDown because
        // the release still needs the session's factory.
        if (docTemplate)
            ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTemplate), 1), "the test's copy goes");
        EditorSession::TearDown();
    }
    // Flattens a result list into numbers: a style gives two, its own key and then its variant
    // type's key, while a variant type gives one. So {12200040, 12200904} is one style and not
    // two. Entries of other types are left out.
    static std::vector<int32_t> KeysOf(const ZTObjArr &list) {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < list.GetCount(); ++i) {
            if (const auto *style = dynamic_cast<const stlKeyObj *>(list.GetAt(i)))
                out.insert(out.end(), {style->stlkeyi, style->stlkvtkeyi});
            else if (const auto *type = dynamic_cast<const kvtKeyObj *>(list.GetAt(i)))
                out.push_back(type->kvtkeyi);
        }
        return out;
    }

    uidialoghost::UiDialogHost host;
    shippedtexts::ShippedMessages texts{3, 30005};
    // Sends alerts to the recorder for the fixture's lifetime, so that tests can count them.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    DocTemplate *docTemplate = nullptr;
};

// The source falls back to the catalogue type's variant type; the destinations leave it out and
// name the chosen ones; another source empties the choice; OK gives the styles of the source.
TEST_F(DlgCloneStylesTest, TheChosenStylesOfTheSourceAndTheDestinationsComeBack) {
    Names styles, sources, destinations, destinationsAfter;
    std::u16string to, toAfter, toAtEnd;
    std::vector<int32_t> okStates;
    // Runs inside DoModal below, so it has to be registered first. It only collects what the
    // screen shows at each stage, and the comparisons follow once the dialog has closed.
    host.Step([&](IWindow *window) {
        templatetabdoubles::ListClicks screen{window};
        styles = selectionuser::Rows(window, view_clone_styles::kSelectStyleSheetSPanel);
        destinations = selectionuser::Rows(window, view_clone_styles::kDestinations);
        okStates.push_back(uidialoghost::Enabled(window, uitesthooks::kOk) ? 1 : 0);
        screen.ClickRow(view_clone_styles::kDestinations, 0);
        // The Ctrl click adds to the selection, so both destinations are chosen and the "To" field
        // joins their names with a comma.
        screen.CtrlClickRow(view_clone_styles::kDestinations, 1);
        to = uidialoghost::TextOf(window, view_clone_styles::kToEdit);
        // Row 0 makes "alpha west" the source. It leaves the destinations, and "Copy north", the
        // source until now, takes its place among them.
        ASSERT_TRUE(hostsim::user::Choose(window, view_clone_styles::kFromPopup, 0));
        destinationsAfter = selectionuser::Rows(window, view_clone_styles::kDestinations);
        toAfter = uidialoghost::TextOf(window, view_clone_styles::kToEdit);
        // Row 1 is "Copy body". OK stays disabled although a style is now selected, because the
        // change of source has emptied the destinations.
        screen.ClickRow(view_clone_styles::kSelectStyleSheetSPanel, 1);
        okStates.push_back(uidialoghost::Enabled(window, uitesthooks::kOk) ? 1 : 0);
        // Row 1 is now "Copy south". With a style and a destination both chosen, OK is enabled,
        // which gives the third state, 1.
        screen.ClickRow(view_clone_styles::kDestinations, 1);
        okStates.push_back(uidialoghost::Enabled(window, uitesthooks::kOk) ? 1 : 0);
        toAtEnd = uidialoghost::TextOf(window, view_clone_styles::kToEdit);
        ASSERT_TRUE(uidialoghost::Click(window, uitesthooks::kOk));
    });
    D dialog(factory);
    dialog.Template() = vgbKeyObj(kTemplate);
    // This key isn't kept as the source. The fall-back shows in the first destinations list, where
    // "Copy north" is missing.
    dialog.SourceVariantType() = kvtKeyObj(12200099);
    dialog.SetLocalized(1, 1);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    EXPECT_EQ(styles, (Names{u"alpha lead", u"Copy body", u"Copy emphasis north"}))
        << "each key once, paragraph styles first, no \"no style\" entry";
    EXPECT_EQ(destinations, (Names{u"alpha west", u"Copy south"})) << "the catalogue type's variant type is the source";
    EXPECT_EQ(to, u"alpha west, Copy south");
    EXPECT_EQ(destinationsAfter, (Names{u"Copy north", u"Copy south"}));
    EXPECT_EQ(toAfter, u"") << "another source empties the choice";
    EXPECT_EQ(okStates, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(toAtEnd, u"Copy south");
    // The second number is kWest, so the chosen style comes back with the source picked in the
    // popup, not with the one the dialog opened with.
    EXPECT_EQ(KeysOf(dialog.GetChosenStyles()), (std::vector<int32_t>{12200040, kWest}));
    EXPECT_EQ(KeysOf(dialog.GetChosenDestinations()), (std::vector<int32_t>{kSouth}));
    EXPECT_TRUE(uitesthooks::Alerts().empty());
}

// The style list keeps its column layout in the dialog's settings: a stored width is shown, and
// a width the user changed is stored when the dialog closes.
TEST_F(DlgCloneStylesTest, TheStyleListsColumnLayoutComesFromTheSettingsAndGoesBack) {
    testsupport::TempFolder folder{"vesk-clone-styles"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    // The hook reads this pointer to a local object, so it's set back to null before the test
    // ends.
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    ini.m_section = ZTString("DlgCloneStyles");
    // Stored before the dialog opens, since the layout is read from here. SetString reports
    // success with a nonzero value, unlike the calls that return 0.
    for (const auto &[key, value] : {std::pair{"Order1", "0"}, {"Width1", "140"}, {"Order2", "1"}, {"Width2", "60"}})
        ASSERT_NE(ini.SetString(key, value), 0);
    int16_t shown = 0;
    host.Step([&](IWindow *window) {
        // The step gets only the window interface, so the dialog is looked up by its id to reach
        // the list's column data, which the screen helpers don't give.
        D *open = dynamic_cast<D *>(IxWindowManager::Get()->FindWindow(D::kWindowId));
        ASSERT_NE(open, nullptr);
        IxControl *list = open->GetControlManager().FindControl(view_clone_styles::kSelectStyleSheetSPanel);
        auto *impl = list ? dynamic_cast<IxListBoxImpl *>(list->GetImpl()) : nullptr;
        ASSERT_NE(impl, nullptr);
        ASSERT_NE(impl->GetListData(), nullptr);
        // Column 1 belongs to "Width1": 140 is expected here, and the 180 set next has to end up
        // under the same key.
        shown = impl->GetListData()->GetColumnWidth(1);
        // The user widens the name column.
        impl->GetListData()->SetColumnWidth(1, 180);
        // Leaves by Cancel, which shows that the layout is stored even when the choice of styles
        // is dropped.
        ASSERT_TRUE(uidialoghost::Click(window, uitesthooks::kCancel));
    });
    D dialog(factory);
    dialog.Template() = vgbKeyObj(kTemplate);
    dialog.SourceVariantType() = kvtKeyObj(12200099);
    dialog.SetLocalized(1, 1);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_EQ(shown, 140);
    // Selected again before reading, because the dialog has worked through the same ini object in
    // the meantime.
    ini.m_section = ZTString("DlgCloneStyles");
    ZTString stored;
    EXPECT_NE(ini.GetString("Width1", stored, ""), 0);
    EXPECT_EQ(std::string(stored.GetText()), "180");
}

// Only the localized kinds are offered: without either, nothing, and OK stays disabled.
TEST_F(DlgCloneStylesTest, OnlyTheLocalizedKindsAreOffered) {
    // The first flag admits the paragraph styles and the second the character styles, so the two
    // single-flag lists together make up the full list of the first test.
    const struct {
        int32_t paragraphs, characters;
        Names styles;
    } cases[] = {
        {0, 0, {}},
        {1, 0, {u"alpha lead", u"Copy body"}},
        {0, 1, {u"Copy emphasis north"}},
    };
    for (const auto &c : cases) {
        Names styles;
        int32_t ok = -1;
        host.Step([&](IWindow *window) {
            styles = selectionuser::Rows(window, view_clone_styles::kSelectStyleSheetSPanel);
            // A destination is chosen on purpose, so that the missing style is the only reason
            // left for OK to be disabled.
            templatetabdoubles::ListClicks{window}.ClickRow(view_clone_styles::kDestinations, 0);
            ok = uidialoghost::Enabled(window, uitesthooks::kOk) ? 1 : 0;
            ASSERT_TRUE(uidialoghost::Click(window, uitesthooks::kCancel));
        });
        D dialog(factory);
        dialog.Template() = vgbKeyObj(kTemplate);
        dialog.SourceVariantType() = kvtKeyObj(kSouth);
        dialog.SetLocalized(c.paragraphs, c.characters);
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(styles, c.styles) << c.paragraphs << c.characters;
        EXPECT_EQ(ok, 0) << "no style selected";
    }
}

// Without a template key the dialog says so and closes.
TEST_F(DlgCloneStylesTest, WithoutATemplateTheDialogClosesWithTheError) {
    // The template key is left unset and no step is registered, as the dialog has to close by
    // itself. DoModal still returns 0, so the error shows only as the one recorded alert.
    D dialog(factory);
    dialog.SetLocalized(1, 1);
    ASSERT_EQ(dialog.DoModal(), 0);
    ASSERT_EQ(uitesthooks::Alerts().size(), 1u);
}

} // namespace dlg_clone_styles_test
