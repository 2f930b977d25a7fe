// The new-document-template dialog run modally in the headless host: the General Template's
// fixed name, the names OK refuses (taken ones exactly, the General Template's name for another
// template, an empty one), the cluster choice with its preselection, and no cluster controls
// without choices.
#include "base/core/container/LBArray2.h"
#include "modules/templateui/DlgNewDocTemplate.h"
#include "modules/templateui/DlgTabPlhSelect.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dlg_new_doc_template_test {

using Dlg = DlgNewDocTemplate;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uidialoghost::Shown;

class DlgNewDocTemplateTest : public ::testing::Test {
protected:
    // The dialogs' view resources have to be with the host before a test runs DoModal.
    void SetUp() override { host.AddViews(TemplateDialogViewResources()); }
    // Keeps the given order, so an entry's position is its index in a popup and its key the
    // dialog's result. It returns void because ASSERT_EQ needs that; a failed Add leaves Fill
    // alone, not the calling test.
    static void Fill(LBArray2 &list, std::initializer_list<std::pair<const char16_t *, int32_t>> entries) {
        for (const auto &[name, key] : entries)
            ASSERT_EQ(list.Add(ZTWString(name), key), 0);
    }

    uidialoghost::UiDialogHost host;
    shippedtexts::ShippedMessages texts{3};
};

TEST_F(DlgNewDocTemplateTest, TheGeneralTemplateKeepsItsNameUnlessThatNameIsTaken) {
    for (const bool taken : {false, true}) {
        std::u16string shown;
        std::vector<int32_t> state;
        // The step is queued first and runs while DoModal has the window open. It only collects
        // values into the captured locals; they are compared after DoModal has returned.
        host.Step([&](IWindow *window) {
            shown = uidialoghost::TextOf(window, view_new_doc_template::kEdit);
            state = {Enabled(window, view_new_doc_template::kEdit) ? 1 : 0,
                     Enabled(window, view_new_doc_template::kGeneralTemplate) ? 1 : 0,
                     Shown(window, view_new_doc_template::kCluster) ? 1 : 0,
                     Shown(window, view_new_doc_template::kClusterLabel) ? 1 : 0,
                     Enabled(window, uitesthooks::kOk) ? 1 : 0};
            // With the name taken OK is disabled, so only Cancel can end this round's DoModal.
            if (taken)
                Click(window, uitesthooks::kCancel);
            else
                Click(window, uitesthooks::kOk);
        });
        Dlg dialog;
        dialog.General() = 1;
        // Neither this name nor cluster 5 may survive: the general flag replaces the name with the
        // fixed one, and the empty cluster list turns 5 into 0.
        dialog.Name() = ZTWString(u"Proposed");
        dialog.Cluster() = 5;
        Fill(dialog.ExistingNames(), {{u"Autumn", 1}});
        if (taken)
            Fill(dialog.ExistingNames(), {{u" <General Template>", 2}});
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(shown, u" <General Template>") << taken;
        EXPECT_EQ(state, (std::vector<int32_t>{0, 0, 0, 0, taken ? 0 : 1}))
            << "fixed name, the flag not the user's, no cluster controls; OK unless the name is taken";
        // Checked in both rounds, so the cluster is cleared after Cancel as well as after OK.
        EXPECT_EQ(dialog.Cluster(), 0) << "without choices no cluster";
        if (!taken) {
            EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
            EXPECT_EQ(testsupport::Narrow(dialog.Name()), " <General Template>");
            EXPECT_EQ(dialog.General(), 1);
        }
    }
}

TEST_F(DlgNewDocTemplateTest, OkRefusesTakenNamesExactlyAndTheGeneralNameAndGivesTheChosenCluster) {
    const struct {
        const char16_t *typed;
        int32_t ok;
    } cases[] = {
        {u"Autumn", 0},
        {u"autumn", 1},
        {u" <General Template>", 0},
        {u" <general template>", 1},
        {u"", 0},
        {u"Winter", 1},
    };
    std::vector<int32_t> okStates;
    int32_t preselected = -1;
    host.Step([&](IWindow *window) {
        // Tells that the cluster popup is shown and the name field enabled. Which entry is
        // preselected is tested by the loop at the end.
        preselected =
            Shown(window, view_new_doc_template::kCluster) && Enabled(window, view_new_doc_template::kEdit) ? 1 : 0;
        // One open dialog takes all the names in turn. The comparison is exact: "Autumn" is listed
        // and refused, "autumn" passes. The last name has to be an acceptable one, since it stays
        // in the field for the OK click below and becomes the result.
        for (const auto &c : cases) {
            ASSERT_TRUE(hostsim::user::Type(window, view_new_doc_template::kEdit, c.typed));
            okStates.push_back(Enabled(window, uitesthooks::kOk) ? 1 : 0);
        }
        ASSERT_TRUE(hostsim::user::Choose(window, view_new_doc_template::kCluster, 1));
        Click(window, uitesthooks::kOk);
    });
    Dlg dialog;
    dialog.Cluster() = 9600012;
    Fill(dialog.ExistingNames(), {{u"Autumn", 1}});
    Fill(dialog.Clusters(), {{u"<none>", 0}, {u"Harbour", 9600011}, {u"Inland", 9600012}});
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(preselected, 1) << "the cluster choice shown, the name editable";
    std::vector<int32_t> expected;
    for (const auto &c : cases)
        expected.push_back(c.ok);
    EXPECT_EQ(okStates, expected);
    ASSERT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(testsupport::Narrow(dialog.Name()), "Winter");
    EXPECT_EQ(dialog.Cluster(), 9600011);
    EXPECT_EQ(dialog.General(), 0);

    // The preselected cluster is taken when listed; one that is not leaves the first entry.
    for (const auto &[wanted, result] : {std::pair{9600012, 9600012}, std::pair{777, 0}}) {
        host.Step([](IWindow *window) { Click(window, uitesthooks::kCancel); });
        Dlg again;
        again.Cluster() = wanted;
        Fill(again.Clusters(), {{u"<none>", 0}, {u"Harbour", 9600011}, {u"Inland", 9600012}});
        ASSERT_EQ(again.DoModal(), 0);
        EXPECT_EQ(again.Cluster(), result) << wanted;
    }
}

// The table placeholder's choice: the offered fields with the first selected, OK only with a
// value typed, and the chosen field's key with the value after OK; Cancel gives nothing.
TEST_F(DlgNewDocTemplateTest, TheTablePlaceholderChoiceGivesTheChosenFieldAndTheTypedValue) {
    using P = DlgTabPlhSelect;
    LBArray2 fields;
    Fill(fields, {{u"Article number", 0x3201}, {u"Price", 0x3243}});
    const struct {
        int32_t chosen; // the popup's entry chosen, -1 for none
        bool ok;
        int32_t key;
        const char *value;
    } cases[] = {
        {-1, true, 0x3201, "12"},
        {1, true, 0x3243, "12"},
        {1, false, 0, ""},
    };
    // Each case opens a new dialog over the same field list, so no choice or value carries over
    // from the case before.
    for (const auto &c : cases) {
        std::vector<int32_t> okStates;
        host.Step([&](IWindow *window) {
            // Read once before and once after typing, which gives the expected pair 0, 1.
            okStates.push_back(Enabled(window, uitesthooks::kOk) ? 1 : 0);
            ASSERT_TRUE(hostsim::user::Type(window, view_tab_plh_select::kValue, u"12"));
            okStates.push_back(Enabled(window, uitesthooks::kOk) ? 1 : 0);
            // With -1 the popup is left alone and the first field, 0x3201, is the result; index 1
            // gives 0x3243.
            if (c.chosen >= 0)
                ASSERT_TRUE(hostsim::user::Choose(window, view_tab_plh_select::kFieldPopup, c.chosen));
            // The last case cancels with Price chosen and "12" typed, and must still give key 0
            // and an empty value.
            Click(window, c.ok ? uitesthooks::kOk : uitesthooks::kCancel);
        });
        P dialog(fields);
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(okStates, (std::vector<int32_t>{0, 1})) << "OK waits for a value";
        EXPECT_EQ(dialog.GetFieldKey(), c.key) << c.chosen << c.ok;
        EXPECT_EQ(testsupport::Narrow(dialog.GetValue()), c.value);
    }
}

} // namespace dlg_new_doc_template_test
