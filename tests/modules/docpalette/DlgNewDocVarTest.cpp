// The new layout variant dialog on the demo database in the headless host: the document's
// layout-variant names refuse a new name only when equal in case too, the name's length, the
// template the caller brings, and the fixed template that OK leaves alone.
#include "modules/docpalette/dialogs/DlgNewDocVar.h"
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_new_doc_var_test {

// The autumn flyer with its two layout variants "Autumn main" and "Autumn second layout"; the
// flyer templates of its catalogue type: "Flyer A4" (20) listed, "Poster" (22) special and not.
constexpr int32_t kFlyerA4 = 20, kPoster = 22;

TEST(DlgNewDocVarNameTest, ANameIsRefusedWhenEmptyTooLongOrExactlyAnExistingOne) {
    LBArray2 existing;
    ASSERT_EQ(existing.Add(ZTWString(u"Autumn main"), 63), 0);
    const std::u16string forty(40, u'x');
    struct Case {
        std::u16string name;
        bool valid;
    } cases[] = {{u"", false},          {forty, true},        {forty + u"x", false},
                 {u"Autumn main", false}, {u"autumn main", true}, {u"Autumn main ", true}};
    for (const Case &c : cases)
        EXPECT_EQ(DlgNewDocVar::IsNameValid(ZTWString(c.name.c_str()), existing), c.valid)
            << c.name.size() << " characters";
}

class DlgNewDocVarTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        ui.app.factory = &factory;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, DocDialogViewResources());
    }
    void Prepare(DlgNewDocVar &dialog, int32_t templ) {
        DocParam &params = dialog.GetParams();
        params._nDokKey = 1100;
        params._nKavKey = 110;
        params._nKtyKey = 1;
        params._nKatKey = 11;
        params._nVgbKey = templ;
    }
    uidialoghost::AppDialogHost ui;
};

TEST_F(DlgNewDocVarTest, AnExistingNameKeepsOkDisabledAndOkReturnsTheNewNameWithTheTemplate) {
    std::u16string shownTemplate;
    std::vector<bool> okStates;
    bool chooseEnabled = false, templateEditEnabled = true;
    ui.Step([&](IWindow *window) {
        shownTemplate = uidialoghost::TextOf(window, view_new_doc_var::kTemplateEdit);
        templateEditEnabled = uidialoghost::Enabled(window, view_new_doc_var::kTemplateEdit);
        chooseEnabled = uidialoghost::Enabled(window, view_new_doc_var::kChooseTemplate);
        okStates.push_back(uidialoghost::Enabled(window, uitesthooks::kOk));
        for (const char16_t *name : {u"Autumn main", u"autumn main", u"Autumn second layout", u"Narrow"}) {
            hostsim::user::Type(window, view_new_doc_var::kNameEdit, name);
            okStates.push_back(uidialoghost::Enabled(window, uitesthooks::kOk));
        }
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    DlgNewDocVar dialog(&ui.app);
    Prepare(dialog, kFlyerA4);
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_EQ(shownTemplate, u"Flyer A4");
    EXPECT_FALSE(templateEditEnabled);
    EXPECT_TRUE(chooseEnabled);
    EXPECT_EQ(okStates, (std::vector<bool>{false, false, true, false, true}));
    EXPECT_TRUE(dialog.GetParams()._aName.EqualsText(u"Narrow"));
    EXPECT_EQ(dialog.GetParams()._nVgbKey, kFlyerA4);
    EXPECT_EQ(dialog.GetTemplates().FindKey(kPoster), -1) << "special templates are not offered";
}

// With the template fixed the choice is closed and OK keeps the caller's template, even one the
// list does not offer (the edit then shows none).
TEST_F(DlgNewDocVarTest, AFixedTemplateCannotBeChosenAndStaysTheCallers) {
    std::u16string shownTemplate = u"?";
    bool chooseEnabled = true;
    ui.Step([&](IWindow *window) {
        shownTemplate = uidialoghost::TextOf(window, view_new_doc_var::kTemplateEdit);
        chooseEnabled = uidialoghost::Enabled(window, view_new_doc_var::kChooseTemplate);
        hostsim::user::Type(window, view_new_doc_var::kNameEdit, u"From the open document");
        uidialoghost::Click(window, uitesthooks::kOk);
    });
    DlgNewDocVar dialog(&ui.app);
    Prepare(dialog, kPoster);
    dialog.SetOption(DlgNewDocVar::kOptionFixedTemplate, 1);
    ASSERT_TRUE(dialog.HasOption(DlgNewDocVar::kOptionFixedTemplate));
    ASSERT_EQ(dialog.DoModal(), 0) << log.All();
    EXPECT_EQ(dialog.GetResult(), dialog.GetOkButtonId());
    EXPECT_FALSE(chooseEnabled);
    EXPECT_EQ(shownTemplate, u"");
    EXPECT_EQ(dialog.GetChosenTemplate(), 0);
    EXPECT_EQ(dialog.GetParams()._nVgbKey, kPoster);
    EXPECT_TRUE(dialog.GetParams()._aName.EqualsText(u"From the open document"));
    dialog.SetOption(DlgNewDocVar::kOptionFixedTemplate, 0);
    EXPECT_FALSE(dialog.HasOption(DlgNewDocVar::kOptionFixedTemplate));
}

} // namespace dlg_new_doc_var_test
