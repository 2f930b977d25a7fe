// The component-template editor's limit tab in the headless host, over a new front document's
// own paragraph and character styles: the definition's styles the document lacks go, the
// selected paragraph style shows its character styles, moves change the definition that the
// editor hands back after OK, and "Reset all" keeps the check box.
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "tests/support/LimitModuleDouble.h"
#include "host/ui/controls/IxListBoxImpl.h"
#include "ix/window/IxControl.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/ktyData.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/values/records/LimitTextDefinition.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxStyleUtils.h"
#include "ix/window/IxWindowManager.h"
#include "managers/impl/IRasterMgr.h"
#include "modules/templateui/DlgCompTemplate.h"
#include "modules/templateui/PalCompTemplateLimit.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/modules/templateui/TemplateTabDoubles.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pal_comp_template_limit_test {

using uidialoghost::Click;
using uidialoghost::Enabled;
using uitesthooks::kOk;
using Tab = PalCompTemplateLimit;
using Names = std::vector<std::string>;

Names NamesOf(const LimitStyleData &data) {
    Names out;
    // The rows stand in the order of the entries.
    const LBArray2 &entries = data.GetEntries();
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        out.push_back(testsupport::Narrow(*entries.GetTextAt(i)));
    return out;
}

Names Strings(const ZTWStrArr &names) {
    Names out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.push_back(testsupport::Narrow(names.GetAt(i)));
    return out;
}

// The general tab's categories: none of any type.
class Rasters : public templatetabdoubles::RasterMgrDouble {
public:
    int32_t FillRasterCategoryList(const ktyKeyObj &, int16_t, LBArray2 &names) override {
        names.Clear();
        return 0;
    }
};

using Factory = templatetabdoubles::RasterFactory<Rasters>;

// The text-limit module with its switch on; the session's module manager owns it.
class LimitsOn : public ModVeskLayoutBase, public testsupport::LimitModuleDouble {
public:
    LimitsOn() : ModVeskLayoutBase(ModuleIds::kModLimit) {}
    int32_t GetUseLimitText() const override { return 1; }
};

inline IxModuleManager *g_modules = nullptr;

// Clicks on the tab's lists as the host's list widgets report them.
using Lists = templatetabdoubles::ListClicks;

// The index of the name in the list, -1 when it is not there.
int32_t IndexOf(const Names &names, const std::string &name) {
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : static_cast<int32_t>(at - names.begin());
}

class PalCompTemplateLimitTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_modules = &modules;
        IxSessionData withModules = IxSessionDataSlot.Get();
        withModules.moduleManager = [] { return g_modules; };
        session = std::make_unique<testsupport::ScopedSlot<IxSessionData>>(IxSessionDataSlot, withModules);
        new LimitsOn;
        host.AddViews(TemplateDialogViewResources());
        uitesthooks::Alerts().clear();
        document = host.host.OpenDocument("Limits");
        ASSERT_NE(document, nullptr);
        const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(document, document->GetRootUID()));
        // A new document's own styles: two paragraph styles and its character styles.
        LBArray2 paragraphs, characters;
        ASSERT_EQ(IxStyleUtils::GetParaStyleNames(doc, 1, paragraphs), 0);
        ASSERT_EQ(IxStyleUtils::GetParaStyleNames(doc, 0, characters), 0);
        ASSERT_EQ(paragraphs.GetCount(), 2);
        ASSERT_GE(characters.GetCount(), 1);
        basic = *paragraphs.GetTextAt(1);
        plain = *paragraphs.GetTextAt(0);
        character = *characters.GetTextAt(0);
        uitesthooks::Alerts().clear();
        ASSERT_EQ(testsupport::Narrow(basic), "[Basic Paragraph]");
        // The basic paragraph allows the character style; Gone is no style of the document.
        ZTWStrArr allowed;
        ASSERT_EQ(allowed.Add(character), 0);
        ASSERT_EQ(definition.AddParaStyle(basic, &allowed), 0);
        ASSERT_EQ(definition.AddParaStyle(ZTWString(u"Gone")), 0);
        definition.textersMayLayout = 1;
    }
    void TearDown() override {
        if (document)
            host.host.CloseDocument(document);
        session.reset();
        g_modules = nullptr;
    }
    static Tab *TabOf() {
        auto *dialog = dynamic_cast<DlgCompTemplate *>(IxWindowManager::Get()->FindWindow(DlgCompTemplate::kWindowId));
        return dialog ? dialog->GetLimitTab() : nullptr;
    }
    // Edits a stored text template with the limits switched on; the step acts on the limit tab.
    void Run(const std::function<void(IWindow *, Tab &, Lists &)> &act) {
        host.Step([&](IWindow *window) {
            Tab *tab = TabOf();
            ASSERT_NE(tab, nullptr);
            ASSERT_TRUE(hostsim::user::SelectTab(window, view_comp_template::kRiderId, 1));
            Lists screen{window};
            act(window, *tab, screen);
        });
        dialog = std::make_unique<DlgCompTemplate>(&factory);
        dialog->SetMode(2);
        dialog->GetRow().kypkeyi = 5;
        dialog->GetRow().kyptyps = 1;
        dialog->GetRow().kypbezc = ZTWString(u"Offer text");
        dialog->GetLimitDefinition() = definition;
        ASSERT_EQ(dialog->DoModal(), 0);
    }
    std::vector<int32_t> Buttons(IWindow *window) {
        std::vector<int32_t> out;
        for (const int32_t id :
             {view_pal_comp_template_limit::kButton, view_pal_comp_template_limit::kUnassignParagraphs,
              view_pal_comp_template_limit::kAssignCharacters, view_pal_comp_template_limit::kUnassignCharacters,
              view_pal_comp_template_limit::kResetAll})
            out.push_back(Enabled(window, id) ? 1 : 0);
        return out;
    }

    IxModuleManager modules;
    std::unique_ptr<testsupport::ScopedSlot<IxSessionData>> session;
    uidialoghost::UiDialogHost host;
    shippedtexts::ShippedMessages texts{3, 30005};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    Factory factory;
    IDataBase *document = nullptr;
    ZTWString basic, plain, character;
    LimitTextDefinition definition;
    std::unique_ptr<DlgCompTemplate> dialog;
};

TEST_F(PalCompTemplateLimitTest, TheDocumentsStylesAreAssignedAndTheEditorHandsTheDefinitionBack) {
    const std::string basicName = testsupport::Narrow(basic), plainName = testsupport::Narrow(plain),
                      characterName = testsupport::Narrow(character);
    Names selectedParagraphs, characters, otherCharacters, afterMove, charsOfPlain, othersOfPlain;
    std::vector<int32_t> atStart;
    std::vector<std::pair<int32_t, int32_t>> countTexts;
    std::vector<int32_t> columnFlags;
    Run([&](IWindow *window, Tab &tab, Lists &screen) {
        for (const LimitStyleData *model :
             {&tab.GetParagraphs(0), &tab.GetParagraphs(1), &tab.GetCharacters(0), &tab.GetCharacters(1)})
            columnFlags.push_back(const_cast<LimitStyleData *>(model)->GetColumnFlags(LimitStyleData::kColumnId));
        for (const int32_t id :
             {view_pal_comp_template_limit::kChooseParagraphStylesPanel, view_pal_comp_template_limit::kPanel,
              view_pal_comp_template_limit::kChooseCharacterStylesPanel, view_pal_comp_template_limit::kCharactersIn}) {
            IxControl *list = tab.GetControlManager().FindControl(id);
            const auto *impl = list ? dynamic_cast<const IxListBoxImpl *>(list->GetImpl()) : nullptr;
            countTexts.emplace_back(impl ? impl->GetCountTextId(0) : 0, impl ? impl->GetCountTextId(1) : 0);
        }
        selectedParagraphs = NamesOf(tab.GetParagraphs(1));
        // The basic paragraph is selected first: its character styles.
        characters = NamesOf(tab.GetCharacters(1));
        otherCharacters = NamesOf(tab.GetCharacters(0));
        atStart = Buttons(window);
        // The plain paragraph style goes to the selected ones and gets the character style.
        screen.ClickRow(view_pal_comp_template_limit::kChooseParagraphStylesPanel,
                        IndexOf(NamesOf(tab.GetParagraphs(0)), plainName));
        Click(window, view_pal_comp_template_limit::kButton);
        afterMove = NamesOf(tab.GetParagraphs(1));
        screen.ClickRow(view_pal_comp_template_limit::kPanel, IndexOf(afterMove, plainName));
        othersOfPlain = NamesOf(tab.GetCharacters(0));
        screen.ClickRow(view_pal_comp_template_limit::kChooseCharacterStylesPanel,
                        IndexOf(othersOfPlain, characterName));
        Click(window, view_pal_comp_template_limit::kAssignCharacters);
        charsOfPlain = NamesOf(tab.GetCharacters(1));
        Click(window, kOk);
    });
    EXPECT_EQ(countTexts, (std::vector<std::pair<int32_t, int32_t>>(4, {0x94001F, 0x940020})))
        << "each list counts its style sheets";
    EXPECT_EQ(columnFlags, (std::vector<int32_t>(4, 0x11))) << "left-aligned names in a column of fixed width";
    EXPECT_EQ(selectedParagraphs, (Names{basicName})) << "Gone is no style of the document";
    EXPECT_EQ(characters, (Names{characterName}));
    EXPECT_EQ(IndexOf(otherCharacters, characterName), -1);
    EXPECT_EQ(atStart, (std::vector<int32_t>{0, 1, 0, 0, 1})) << "the basic paragraph selected in the selected list";
    EXPECT_EQ(afterMove, (Names{basicName, plainName})) << "by name";
    EXPECT_GE(IndexOf(othersOfPlain, characterName), 0) << "the plain paragraph allows nothing yet";
    EXPECT_EQ(charsOfPlain, (Names{characterName}));

    const LimitTextDefinition &back = dialog->GetLimitDefinition();
    ZTWStrArr names;
    back.GetParaStyleNames(names);
    EXPECT_EQ(Strings(names), (Names{basicName, plainName}));
    ZTWStrArr ofPlain, ofBasic;
    ASSERT_EQ(back.GetCharStyles(ofPlain, &plain), 0);
    ASSERT_EQ(back.GetCharStyles(ofBasic, &basic), 0);
    EXPECT_EQ(Strings(ofPlain), (Names{characterName})) << "stored at OK";
    EXPECT_EQ(Strings(ofBasic), (Names{characterName}));
    EXPECT_EQ(back.textersMayLayout, 1);
    for (const auto &alert : uitesthooks::Alerts())
        ADD_FAILURE() << "alert: " << alert;
}

// "Reset all" brings the styles of the definition back but keeps the check box as the user left
// it; an older definition's character styles without paragraph style go to each paragraph style.
TEST_F(PalCompTemplateLimitTest, ResetAllKeepsTheCheckBoxAndOldGlobalCharacterStylesGoToEachParagraphStyle) {
    ASSERT_EQ(definition.AddParaStyle(plain), 0);
    ZTWStrArr global;
    ASSERT_EQ(global.Add(character), 0);
    ASSERT_EQ(definition.SetCharStyles(global), 0);
    const std::string basicName = testsupport::Narrow(basic), plainName = testsupport::Narrow(plain);
    Names afterUnassign, afterReset;
    Run([&](IWindow *window, Tab &tab, Lists &screen) {
        Click(window, view_pal_comp_template_limit::kTextersMayLayout);
        screen.ClickRow(view_pal_comp_template_limit::kPanel, 0);
        Click(window, view_pal_comp_template_limit::kUnassignParagraphs);
        afterUnassign = NamesOf(tab.GetParagraphs(1));
        Click(window, view_pal_comp_template_limit::kResetAll);
        afterReset = NamesOf(tab.GetParagraphs(1));
        Click(window, kOk);
    });
    EXPECT_EQ(afterUnassign, (Names{plainName}));
    EXPECT_EQ(afterReset, (Names{basicName, plainName}));
    const LimitTextDefinition &back = dialog->GetLimitDefinition();
    EXPECT_EQ(back.textersMayLayout, 0) << "unchecked by the user, kept by the reset";
    EXPECT_EQ(back.globalCharStyles.GetCount(), 0);
    for (const ZTWString *paragraph : {&basic, &plain}) {
        ZTWStrArr styles;
        ASSERT_EQ(back.GetCharStyles(styles, paragraph), 0);
        EXPECT_EQ(Strings(styles), (Names{testsupport::Narrow(character)})) << testsupport::Narrow(*paragraph);
    }
}

// An event of a list clears the other list of its pair, also when it leaves the list itself
// without selected rows: a row selected and then cleared again still takes the other's selection.
TEST_F(PalCompTemplateLimitTest, AnEventOfAListClearsTheOtherListOfItsPairEvenWithNoRowSelected) {
    struct Case {
        const char *name;
        int32_t list, other;
    };
    const Case cases[] = {
        // The basic paragraph selected at the start shows its character styles.
        {"characters", view_pal_comp_template_limit::kCharactersIn,
         view_pal_comp_template_limit::kChooseCharacterStylesPanel},
        {"paragraphs", view_pal_comp_template_limit::kChooseParagraphStylesPanel, view_pal_comp_template_limit::kPanel},
    };
    std::vector<std::pair<int32_t, int32_t>> before, after;
    Run([&](IWindow *window, Tab &, Lists &screen) {
        for (const Case &c : cases) {
            InterfacePtr<IInListBoxDataProvider> list = selectionuser::ListOf(window, c.list);
            InterfacePtr<IInListBoxDataProvider> other = selectionuser::ListOf(window, c.other);
            ASSERT_TRUE(list && other) << c.name;
            screen.ClickRow(c.other, 0);
            // Selected without a word to the tab, then cleared as the user's click in the list does.
            list->SelectRow(0, 0, 1, 0);
            before.emplace_back(list->GetSelectedCount(0), other->GetSelectedCount(0));
            list->ClearSelection(1);
            after.emplace_back(list->GetSelectedCount(0), other->GetSelectedCount(0));
        }
        Click(window, kOk);
    });
    EXPECT_EQ(before, (std::vector<std::pair<int32_t, int32_t>>(2, {1, 1})));
    EXPECT_EQ(after, (std::vector<std::pair<int32_t, int32_t>>(2, {0, 0})));
}

} // namespace pal_comp_template_limit_test
