// The template settings on a copy of the demo database: the variant popup keeping each variant
// type's edited values, OK writing one definition per shown variant type (an emptied one loses
// its row, the one for all stays), the name rules, and a failing save that keeps the dialog open.
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/tvdData.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/templateui/DlgCloneStyles.h"
#include "modules/templateui/DlgTemplateSettings.h"
#include "modules/templateui/PalPlaceholderTemplateSet.h"
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "tests/support/TempFolder.h"
#include "tests/modules/templateui/TemplateTabDoubles.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/io/config/TextResources.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_template_settings_test {

using D = DlgTemplateSettings;
using G = PalGeneralTemplateSet;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::TextOf;
constexpr int32_t kTemplate = 12200010;
// The edit of the price placeholder's decimal delimiter and of the enumeration's separator.
constexpr int32_t kPriceDecimal = view_pal_general_template_set::kPriceDecimalDelimiter,
                  kSeparator = view_pal_general_template_set::kSeparator;

// The labels and the messages (the General Template's text).
class Texts : public ZTTextHandler {
public:
    Texts() {
        LBArray2 languages;
        ZTSetDefaultTextLanguages(languages);
        EXPECT_EQ(ZTLoadTextResource(labels, languages, 30005), 0);
        EXPECT_EQ(ZTLoadTextResource(messages, languages, 30004), 0);
        SetLanguage(3);
        ZTSetApplicationTextHandler(this);
    }
    ~Texts() override { ZTSetApplicationTextHandler(nullptr); }
    int32_t GetText(int32_t key, ZTWString &out) override {
        return ((key >> 16) == 5 ? messages : labels).GetText(GetLanguage(), key, out);
    }

private:
    ZTTextProvider labels, messages;
};

int32_t Checked(IWindow *window, WidgetID box) {
    InterfacePtr<ITriStateControlData> state(dialoghost::Widget(window, box), ITriStateControlData::kDefaultIID);
    return state ? (state->IsSelected() ? 1 : 0) : -1;
}

class DlgTemplateSettingsTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        host.AddViews(TemplateDialogViewResources());
        uitesthooks::Alerts().clear();
        // Three variant types, a definition for all of them and one of its own for north.
        Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES "
            "(12200904, 12200001, 0, 0, 'alpha west')");
        Sql("DELETE FROM tvd WHERE tvdvgbkeyi = 12200010 AND tvdkvtkeyi = 12200003");
        Sql("INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi, tvdvkvc, tvdvkgc, tvdnknc, tvdnkgc, tvddpgc, tvdtpvc, tvdtpgc, "
            "tvdgrac, tvdgrrc, tvdgrzc, tvdgrvs, tvddpnc, tvdtpnc) VALUES "
            "(12200010, 0, '', '', '', '', '#', '', '', '', '', '', 0, '', '')");
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, &docTemplate), 0) << log.All();
    }
    void TearDown() override {
        if (docTemplate)
            ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTemplate), 1), "the test's copy goes");
        EditorSession::TearDown();
    }
    int32_t IndexOf(const D &dialog, const char16_t *name) {
        const LBArray2 &list = dialog.GetVariantList();
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (*list.GetTextAt(i) == ZTWString(name))
                return i;
        ADD_FAILURE() << testsupport::Narrow(ZTWString(name));
        return 0;
    }
    uidialoghost::UiDialogHost host;
    Texts texts;
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    DocTemplate *docTemplate = nullptr;
};

// "<all>" first; each variant type keeps what was typed for it across switches; OK writes the
// shown ones: north emptied of everything loses its row, south shown but never filled gets
// none, the row for all keeps the typed value.
TEST_F(DlgTemplateSettingsTest, EachVariantTypeKeepsItsValuesAndOkWritesTheShownOnes) {
    std::vector<std::u16string> seen;
    std::vector<int32_t> resetStates;
    int32_t noRanges = -1;
    D dialog(factory);
    host.Step([&](IWindow *window) {
        seen.push_back(TextOf(window, kPriceDecimal));
        resetStates.push_back(Enabled(window, view_template_settings::kBackToAll) ? 1 : 0);
        ASSERT_TRUE(hostsim::user::Type(window, kPriceDecimal, u"X"));
        ASSERT_TRUE(
            hostsim::user::Choose(window, view_template_settings::kVariantPopup, IndexOf(dialog, u"Copy north")));
        resetStates.push_back(Enabled(window, view_template_settings::kBackToAll) ? 1 : 0);
        seen.push_back(TextOf(window, kPriceDecimal));
        seen.push_back(TextOf(window, kSeparator));
        // The values for all are shown; north takes them when it is left.
        ASSERT_TRUE(Click(window, view_template_settings::kBackToAll));
        seen.push_back(TextOf(window, kPriceDecimal));
        ASSERT_TRUE(hostsim::user::Choose(window, view_template_settings::kVariantPopup, IndexOf(dialog, u"<all>")));
        seen.push_back(TextOf(window, kPriceDecimal));
        ASSERT_TRUE(
            hostsim::user::Choose(window, view_template_settings::kVariantPopup, IndexOf(dialog, u"Copy north")));
        seen.push_back(TextOf(window, kPriceDecimal));
        for (int32_t i = 0; i < G::kEditCount; ++i)
            ASSERT_TRUE(hostsim::user::Type(window, view_pal_general_template_set::kPriceFractionIs00 + i, u""));
        // "Do not use ranges" is off since north took the values for all.
        noRanges = Checked(window, view_pal_general_template_set::kDoNotUseRanges);
        ASSERT_TRUE(
            hostsim::user::Choose(window, view_template_settings::kVariantPopup, IndexOf(dialog, u"Copy south")));
        seen.push_back(TextOf(window, kPriceDecimal));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
    });
    dialog.Template() = vgbKeyObj(kTemplate);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    ASSERT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(*dialog.GetVariantList().GetTextAt(0), ZTWString(u"<all>"));
    EXPECT_EQ(dialog.GetVariantList().GetCount(), 4);
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"#", u",", u"A4", u"X", u"X", u"X", u""}))
        << "the values for all, shown by the reset, became north's on leaving it";
    EXPECT_EQ(resetStates, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(noRanges, 0);
    DocTemplateMgr templates(factory);
    const DocTemplateDefinition *all = templates.FindTemplateDefinition(tvdKeyObj(kTemplate, 0), 1);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(testsupport::Narrow(all->GetData().tvddpgc), "X");
    EXPECT_EQ(templates.FindTemplateDefinition(tvdKeyObj(kTemplate, 12200002), 1), nullptr) << "north emptied: gone";
    EXPECT_EQ(templates.FindTemplateDefinition(tvdKeyObj(kTemplate, 12200003), 1), nullptr) << "south never filled";
    EXPECT_EQ(testsupport::Narrow(docTemplate->GetData().vgbbezc), "Copy source");
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << ::testing::PrintToString(uitesthooks::Alerts());
}

// OK needs a name that is neither empty, nor another template's of the catalogue type, nor the
// General Template's text.
TEST_F(DlgTemplateSettingsTest, TheNameRulesKeepOkDisabled) {
    const struct {
        const char16_t *name;
        int32_t ok;
    } cases[] = {{u"", 0}, {u"Copy target", 0}, {u" <General Template>", 0}, {u"copy target", 1}, {u"Fresh", 1}};
    std::vector<int32_t> states;
    host.Step([&](IWindow *window) {
        for (const auto &c : cases) {
            ASSERT_TRUE(hostsim::user::Type(window, view_template_settings::kNameEdit, c.name));
            states.push_back(Enabled(window, uitesthooks::kOk) ? 1 : 0);
        }
        ASSERT_TRUE(Click(window, uitesthooks::kCancel));
    });
    D dialog(factory);
    dialog.Template() = vgbKeyObj(kTemplate);
    ASSERT_EQ(dialog.DoModal(), 0);
    std::vector<int32_t> expected;
    for (const auto &c : cases)
        expected.push_back(c.ok);
    EXPECT_EQ(states, expected);
}

// A definition that cannot be stored is shown and keeps the dialog open: OK is not the result.
TEST_F(DlgTemplateSettingsTest, AFailingSaveKeepsTheDialogOpenWithTheError) {
    // Removed earlier in the session: the editable set still holds its key.
    ASSERT_EQ(DocTemplateMgr(factory).RemoveTemplateDefinition(tvdKeyObj(kTemplate, 12200002)), 0);
    bool open = false;
    std::vector<std::string> shown;
    D dialog(factory);
    host.Step([&](IWindow *window) {
        ASSERT_TRUE(
            hostsim::user::Choose(window, view_template_settings::kVariantPopup, IndexOf(dialog, u"Copy north")));
        ASSERT_TRUE(hostsim::user::Type(window, kSeparator, u"-"));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
        open = window->IsOpen();
        shown = uitesthooks::Alerts();
        ASSERT_TRUE(Click(window, uitesthooks::kCancel));
    });
    dialog.Template() = vgbKeyObj(kTemplate);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(open);
    EXPECT_EQ(shown.size(), 1u) << "the error shown";
    EXPECT_NE(dialog.GetResult(), dialog.GetOkButtonId());
}

// "Copy style sheets..." runs the cloning dialog for the current variant type; a second choice of
// the same style sheet replaces the destinations of the first; the caller reads both switches
// and the recorded copies after OK.
TEST_F(DlgTemplateSettingsTest, StyleCopiesAreRecordedOncePerStyleAndVariantType) {
    Sql("UPDATE vgb SET vgbflgi = 1 WHERE vgbkeyi = 12200010");
    ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTemplate), 1), "opened again with its flags");
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, &docTemplate), 0);
    D dialog(factory);
    std::vector<int32_t> enabled;
    host.Step([&](IWindow *window) {
        enabled.push_back(Enabled(window, view_pal_general_template_set::kCopyStyleSheets) ? 1 : 0);
        ASSERT_TRUE(
            hostsim::user::Choose(window, view_template_settings::kVariantPopup, IndexOf(dialog, u"Copy north")));
        ASSERT_TRUE(Click(window, view_pal_general_template_set::kCopyStyleSheets));
    });
    // Both choices take "Copy body" of north: first to one variant type, then to both others.
    for (const bool both : {false, true}) {
        host.Step([&, both](IWindow *window) {
            templatetabdoubles::ListClicks screen{window};
            screen.ClickRow(view_clone_styles::kSelectStyleSheetSPanel, 0);
            screen.ClickRow(view_clone_styles::kDestinations, 0);
            if (both)
                screen.CtrlClickRow(view_clone_styles::kDestinations, 1);
            ASSERT_TRUE(Click(window, uitesthooks::kOk));
        });
        if (!both)
            host.Step(
                [&](IWindow *window) { ASSERT_TRUE(Click(window, view_pal_general_template_set::kCopyStyleSheets)); });
    }
    host.Step([&](IWindow *window) { ASSERT_TRUE(Click(window, uitesthooks::kOk)); });
    dialog.Template() = vgbKeyObj(kTemplate);
    ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
    int32_t paragraphs = -1, characters = -1;
    ZTHashTable clones(17);
    ASSERT_EQ(dialog.GetStyleSettings(paragraphs, characters, clones), 0);
    EXPECT_EQ(enabled, std::vector<int32_t>{1});
    EXPECT_EQ(paragraphs, 1);
    EXPECT_EQ(characters, 0);
    ASSERT_EQ(clones.GetCount(), 1);
    const auto *info = static_cast<const StyleCloneInfo *>(clones.First());
    EXPECT_EQ(info->GetStyle().stlkeyi, 12200040);
    EXPECT_EQ(info->GetStyle().stlkvtkeyi, 12200002);
    EXPECT_EQ(info->GetDestinations().GetCount(), 2) << "the second choice replaced the first";
}

// A template without a cluster of a catalogue type with clusters keeps its settings for all
// variant types only: "<all>" alone, the popup, the reset and the localisation disabled.
TEST_F(DlgTemplateSettingsTest, WithoutAClusterOfItsOwnOnlyTheValuesForAllAreOffered) {
    Sql("INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES "
        "(12200996, 12200001, 0, 0, 'Harbour')");
    std::vector<int32_t> states;
    std::u16string shown;
    host.Step([&](IWindow *window) {
        for (const WidgetID id : {view_template_settings::kVariantPopup, view_template_settings::kBackToAll,
                                  view_pal_general_template_set::kParagraphStyleSheetsAreLocalized,
                                  view_pal_general_template_set::kCopyStyleSheets})
            states.push_back(Enabled(window, id) ? 1 : 0);
        states.push_back(uidialoghost::Shown(window, view_template_settings::kBackToAll) ? 1 : 0);
        shown = TextOf(window, kPriceDecimal);
        ASSERT_TRUE(Click(window, uitesthooks::kCancel));
    });
    D dialog(factory);
    dialog.Template() = vgbKeyObj(kTemplate);
    ASSERT_EQ(dialog.DoModal(), 0);
    ASSERT_EQ(dialog.GetVariantList().GetCount(), 1);
    EXPECT_EQ(*dialog.GetVariantList().GetTextAt(0), ZTWString(u"<all>"));
    EXPECT_EQ(states, (std::vector<int32_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(shown, u"#") << "the values for all";
}

std::vector<std::string> &Asked() {
    static std::vector<std::string> asked;
    return asked;
}
int32_t AnswerNo(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    Asked().push_back(testsupport::Narrow(text));
    return IxAlertNo;
}

// Making localized style sheets global asks first; No stores nothing (not even the name), closes
// the dialog with OK and hands on the template's own localization, so the caller changes nothing.
TEST_F(DlgTemplateSettingsTest, NoToMakingLocalizedStylesGlobalStoresNothing) {
    Sql("UPDATE vgb SET vgbflgi = 1 WHERE vgbkeyi = 12200010");
    ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTemplate), 1), "opened again with its flags");
    ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, &docTemplate), 0);
    Asked().clear();
    testsupport::ScopedSlot<IxAlertHook> no{IxAlertHookSlot, &AnswerNo};
    bool open = false;
    host.Step([&](IWindow *window) {
        ASSERT_TRUE(hostsim::user::Type(window, view_template_settings::kNameEdit, u"Renamed"));
        ASSERT_TRUE(Click(window, view_pal_general_template_set::kParagraphStyleSheetsAreLocalized));
        ASSERT_TRUE(Click(window, uitesthooks::kOk));
        open = window->IsOpen();
    });
    D dialog(factory);
    dialog.Template() = vgbKeyObj(kTemplate);
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(open);
    EXPECT_EQ(Asked(), std::vector<std::string>{"If you change localized style sheets to global, settings that "
                                                "differ in other variants will be lost. Are you sure?"});
    EXPECT_EQ(testsupport::Narrow(docTemplate->GetData().vgbbezc), "Copy source");
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    int32_t paragraphs = -1, characters = -1;
    ZTHashTable clones(17);
    ASSERT_EQ(dialog.GetStyleSettings(paragraphs, characters, clones), 0);
    EXPECT_EQ(paragraphs, 1) << "the paragraph style sheets stay localized";
    EXPECT_EQ(characters, 0);
    EXPECT_EQ(clones.First(), nullptr) << "no style copy";
}

// The placeholder grid's column widths kept at close come back with the next dialog; a first
// dialog without kept ones shows the grid's own widths.
TEST_F(DlgTemplateSettingsTest, ThePlaceholderGridKeepsItsColumnLayout) {
    testsupport::TempFolder folder{"vesk-template-settings"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    UiIniConfig settings(ini);
    uitesthooks::SettingsInUse() = &settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    std::vector<int16_t> widths;
    for (const int16_t set : {int16_t(0), int16_t(77)}) {
        D dialog(factory);
        host.Step([&](IWindow *window) {
            PlaceholderPvgData *grid = dialog.GetPlaceholderTab() ? dialog.GetPlaceholderTab()->GetGrid() : nullptr;
            ASSERT_NE(grid, nullptr);
            widths.push_back(grid->GetColumnWidth(PlaceholderPvgData::kDummyColumn));
            if (set != 0)
                grid->SetColumnWidth(PlaceholderPvgData::kDummyColumn, set);
            ASSERT_TRUE(Click(window, uitesthooks::kCancel));
        });
        dialog.Template() = vgbKeyObj(kTemplate);
        ASSERT_EQ(dialog.DoModal(), 0);
    }
    D again(factory);
    host.Step([&](IWindow *window) {
        widths.push_back(again.GetPlaceholderTab()->GetGrid()->GetColumnWidth(PlaceholderPvgData::kDummyColumn));
        ASSERT_TRUE(Click(window, uitesthooks::kCancel));
    });
    again.Template() = vgbKeyObj(kTemplate);
    ASSERT_EQ(again.DoModal(), 0);
    uitesthooks::SettingsInUse() = nullptr;
    EXPECT_EQ(widths, (std::vector<int16_t>{100, 100, 77})) << "the Part's width until one is kept";
    // The host gives the tab its own section, so the dialog does not forward a second time.
    ini.m_section = ZTString("PalPlaceholderTemplateSet");
    ZTString stored;
    EXPECT_NE(ini.GetString("Width2", stored, ""), 0);
    EXPECT_EQ(std::string(stored.GetText()), "77");
}

} // namespace dlg_template_settings_test
