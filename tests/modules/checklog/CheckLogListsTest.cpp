// The document check's two lists: the configuration grid of the server's checks ("Yes" where the
// configuration runs a check, read back as the entries to store) and the log list over the
// session's log store (one document file, one template or everything, by category); the palette
// over it without a front document, its categories and buttons, and the module that makes it.
#include "app/contracts/IModCorr.h"
#include "app/contracts/IModTableUI.h"
#include "app/core/AppTxtHand.h"
#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/Log.h"
#include "app/core/LogKind.h"
#include "app/core/LogSelector.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "db/LongKeyObj.h"
#include "managers/config/DocumentCheckEntry.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/impl/IDocumentCheckConfigMgr.h"
#include "db/ClassKeyObj.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxLayoutFacadeHost.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxTextFacadeHost.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxTextUtilsHost.h"
#include "modules/checklog/CmdSelectLogInDoc.h"
#include "modules/checklog/DlgConfigureDocCheck.h"
#include "modules/checklog/DocCheckData.h"
#include "modules/checklog/LogListData.h"
#include "modules/checklog/LogListViews.h"
#include "modules/checklog/ModLog.h"
#include "modules/checklog/PalLogList.h"
#include "platform/hostsim/ui/ViewResource.h"
#include "tests/managers/support/ObjectModelFixture.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/CorrModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TableUIModuleDouble.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace check_log_lists_test {

using testsupport::U;
using testsupport::W;

ZTObjArr Checks(const std::vector<std::u16string> &ids) {
    ZTObjArr out;
    int32_t i = 0;
    for (const std::u16string &id : ids)
        EXPECT_EQ(out.Add(DocumentCheckEntry(i++, W(id), W(u"Check " + id), W(u"about " + id))), 0);
    return out;
}

std::vector<std::u16string> Ids(const ZTObjArr &entries) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        out.push_back(U(static_cast<const DocumentCheckEntry *>(entries.GetAt(i))->GetName()));
    return out;
}

class CheckLogLists : public mgrtest::ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    }
    std::vector<std::u16string> Column(DocCheckData &grid, int32_t column) {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < grid.GetRowCount(); ++i)
            out.push_back(U(grid.GetCellText(column, grid.GetRowKey(i))));
        return out;
    }
    std::vector<std::u16string> Column(LogListData &list, int32_t column) {
        std::vector<std::u16string> out;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            out.push_back(U(list.GetCellText(column, list.GetRowKey(i))));
        return out;
    }
    void File(int32_t file, const char16_t *category, const char16_t *message, int32_t templ = 0) {
        LongKeyObj key;
        ASSERT_EQ(LogMgr(&factory).AddLogEntry(new DocumentCheckLogEntry(file, ZTWString(message), templ,
                                                                         ZTWString(category)),
                                               key),
                  0);
    }
    AppTxtHand texts;
};

TEST_F(CheckLogLists, GridShowsTheConfigurationsChecksAndGivesBackThoseSetToYes) {
    struct Case {
        const char *what;
        std::vector<std::u16string> configuration;
        std::vector<std::u16string> shown;
    };
    const Case cases[] = {
        {"A and C of A, B, C", {u"A", u"C"}, {u"Yes", u"No", u"Yes"}},
        {"ids compared ignoring case, unknown ids passed by", {u"b", u"Z"}, {u"No", u"Yes", u"No"}},
        {"no configuration: every check No", {}, {u"No", u"No", u"No"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DocCheckData grid;
        ASSERT_EQ(grid.Setup(Checks({u"A", u"B", u"C"})), 0);
        ASSERT_EQ(grid.Fill(Checks(c.configuration)), 0);
        EXPECT_EQ(Column(grid, DocCheckData::kCheckColumn),
                  (std::vector<std::u16string>{u"Check A", u"Check B", u"Check C"}));
        EXPECT_EQ(Column(grid, DocCheckData::kChoiceColumn), c.shown);
        // Confirming at once stores the configuration's own checks again.
        ZTObjArr selected;
        ASSERT_EQ(grid.GetSelectedEntries(selected), 0);
        std::vector<std::u16string> expected;
        for (size_t i = 0; i < c.shown.size(); ++i)
            if (c.shown[i] == u"Yes")
                expected.push_back(std::u16string(1, static_cast<char16_t>(u'A' + i)));
        EXPECT_EQ(Ids(selected), expected);
    }
}

TEST_F(CheckLogLists, ChoosingInTheGridChangesWhatIsStoredAndFindEntryGoesById) {
    DocCheckData grid;
    ASSERT_EQ(grid.Setup(Checks({u"A", u"B", u"C"})), 0);
    ASSERT_EQ(grid.Fill(Checks({u"A"})), 0);
    LBArray2 choices;
    int32_t current = -1;
    ASSERT_EQ(grid.GetCellChoices(DocCheckData::kChoiceColumn, 1, choices, current), 0);
    ASSERT_EQ(choices.GetCount(), 2);
    EXPECT_EQ(current, 1); // "No"
    ASSERT_EQ(grid.SetCellChoice(DocCheckData::kChoiceColumn, 1, 0), 0);
    ASSERT_EQ(grid.SetCellChoice(DocCheckData::kChoiceColumn, 0, 1), 0);
    ZTObjArr selected;
    ASSERT_EQ(grid.GetSelectedEntries(selected), 0);
    EXPECT_EQ(Ids(selected), (std::vector<std::u16string>{u"B"}));
    // A refill shows the configuration again.
    ASSERT_EQ(grid.Fill(Checks({u"C"})), 0);
    EXPECT_EQ(Column(grid, DocCheckData::kChoiceColumn), (std::vector<std::u16string>{u"No", u"No", u"Yes"}));

    const ZTObjArr all = Checks({u"A", u"B", u"C"});
    EXPECT_EQ(DocCheckData::FindEntry(DocumentCheckEntry(9, W(u"c"), W(u""), W(u"")), all), 2);
    EXPECT_EQ(DocCheckData::FindEntry(DocumentCheckEntry(0, W(u"D"), W(u"Check A"), W(u"")), all), -1);
}

// The configurations the server's checks were stored under, and what the dialog's OK stores.
class CheckConfigurations : public IDocumentCheckConfigMgr {
public:
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t id) override { return id == kInterfaceId ? this : nullptr; }
    void GetAllEntries(ZTObjArr &entries) override {
        ZTDiscard(entries.AddCopies(Checks(all)), "compared by the test");
    }
    void GetConfigurationList(LBArray2 &list) override {
        int32_t id = 0;
        for (const auto &[name, ids] : configurations)
            ZTDiscard(list.Add(W(name), id++), "compared by the test");
    }
    void GetConfigurationEntries(const ZTWString &name, ZTObjArr &entries) override {
        const auto found = configurations.find(U(name));
        if (found != configurations.end())
            ZTDiscard(entries.AddCopies(Checks(found->second)), "compared by the test");
    }
    int32_t SaveConfiguration(const ZTWString &name, const ZTObjArr &entries, ZTConfig *) override {
        saved = U(name);
        savedIds = Ids(entries);
        return 0;
    }
    std::vector<std::u16string> all{u"A", u"B", u"C"};
    std::map<std::u16string, std::vector<std::u16string>> configurations;
    std::u16string saved;
    std::vector<std::u16string> savedIds;
};

// The dialog shows the configuration asked for, else "Default", else the first; a choice in the
// popup refills the grid, and OK reads back the name and the checks set to "Yes". Without a
// configuration the popup is off. The palette's Configure is there only logged in.
TEST_F(CheckLogLists, TheConfigurationDialogShowsTheAskedOrDefaultConfigurationAndReadsBackTheChoice) {
    struct Case {
        const char *what;
        std::map<std::u16string, std::vector<std::u16string>> configurations;
        std::u16string asked, shown;
        std::vector<std::u16string> choices;
    };
    const Case cases[] = {
        {"the asked one",
         {{u"Default", {u"A"}}, {u"Print", {u"B", u"C"}}},
         u"Print",
         u"Print",
         {u"No", u"Yes", u"Yes"}},
        {"gone: Default", {{u"Default", {u"A"}}, {u"Print", {u"B"}}}, u"Gone", u"Default", {u"Yes", u"No", u"No"}},
        {"gone, no Default: the first",
         {{u"Light", {u"C"}}, {u"Print", {u"B"}}},
         u"Gone",
         u"Light",
         {u"No", u"No", u"Yes"}},
        {"no configuration", {}, u"Default", u"Default", {u"No", u"No", u"No"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto *checks = new CheckConfigurations;
        checks->configurations = c.configurations;
        factory.GetRegistry()->Remove(ClassKeyObj(IDocumentCheckConfigMgr::kInterfaceId));
        ASSERT_EQ(factory.RegisterManager(IDocumentCheckConfigMgr::kInterfaceId, checks), 0);
        modtest::FactoryApp app(&factory);
        DlgConfigureDocCheck dialog;
        ASSERT_EQ(dialog.Init(&app, W(c.asked)), 0);
        dialog.InitControls();
        ASSERT_NE(dialog.GetGridData(), nullptr);
        EXPECT_EQ(U(dialog.GetConfigurationName()), c.shown);
        EXPECT_EQ(Column(*dialog.GetGridData(), DocCheckData::kChoiceColumn), c.choices);
        EXPECT_EQ(dialog.IsConfigurationEnabled(), c.configurations.empty() ? 0 : 1);
    }

    auto *checks = new CheckConfigurations;
    checks->configurations = {{u"Default", {u"A"}}, {u"Print", {u"B", u"C"}}};
    factory.GetRegistry()->Remove(ClassKeyObj(IDocumentCheckConfigMgr::kInterfaceId));
    ASSERT_EQ(factory.RegisterManager(IDocumentCheckConfigMgr::kInterfaceId, checks), 0);
    modtest::FactoryApp app(&factory);
    DlgConfigureDocCheck dialog;
    ASSERT_EQ(dialog.Init(&app, W(u"Default")), 0);
    dialog.InitControls();
    ASSERT_EQ(dialog.SelectConfiguration(W(u"Print")), 0);
    DocCheckData &grid = *dialog.GetGridData();
    EXPECT_EQ(Column(grid, DocCheckData::kChoiceColumn), (std::vector<std::u16string>{u"No", u"Yes", u"Yes"}));
    ASSERT_EQ(grid.SetCellChoice(DocCheckData::kChoiceColumn, 0, 0), 0); // "Yes"
    ASSERT_EQ(grid.SetCellChoice(DocCheckData::kChoiceColumn, 2, 1), 0); // "No"
    ASSERT_EQ(dialog.TakeChoice(), 0);
    EXPECT_EQ(U(dialog.GetConfigurationName()), u"Print");
    EXPECT_EQ(Ids(dialog.GetSelectedEntries()), (std::vector<std::u16string>{u"A", u"B"}));
    ASSERT_EQ(dialog.Refresh(), 0);
    EXPECT_EQ(Column(grid, DocCheckData::kChoiceColumn), (std::vector<std::u16string>{u"No", u"Yes", u"Yes"}))
        << "Refresh shows the stored configuration again";

    PalLogList palette(app);
    palette.UpdateControls();
    EXPECT_EQ(palette.CanConfigure(), 1);
    modtest::FactoryApp none(nullptr);
    PalLogList out(none);
    out.UpdateControls();
    EXPECT_EQ(out.CanConfigure(), 0);
    EXPECT_EQ(out.Configure(), 0) << "logged out nothing runs";
}

// The selection of an entry answers 0xE001E for an entry the store lost; a server finding, a
// page-item entry whose item is gone and a component entry outside a database document select
// nothing and answer 0; undo has nothing to take back.
TEST_F(CheckLogLists, SelectingAnEntryNeedsItInTheStoreAndLeavesKindsWithoutAnObjectAlone) {
    modtest::FactoryApp app(&factory);
    const auto stored = [this](int32_t kind) {
        auto *entry = new DocumentCheckLogEntry(600, W(u"finding"));
        entry->kind = kind;
        LongKeyObj key;
        EXPECT_EQ(LogMgr(&factory).AddLogEntry(entry, key), 0);
        return key;
    };
    const struct {
        const char *what;
        LongKeyObj key;
        int32_t result;
    } cases[] = {
        {"not in the store", LongKeyObj(987654), 0xE001E},
        {"a server finding", stored(LogKindNone), 0},
        {"a page item gone", stored(LogKindPageItem), 0},
        {"a component without a database document", stored(LogKindComponent), 0},
        {"a kind without a selection", stored(7), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CmdSelectLogInDoc command(&app);
        EXPECT_EQ(U(command.GetName()), u"Select log entry in document");
        EXPECT_EQ(command.GetKind(), 65);
        command.SetEntryKey(c.key);
        EXPECT_EQ(command.Do(), c.result);
        EXPECT_EQ(command.Undo(), 0);
    }
}

IxModuleManager *g_modules = nullptr;

IxSessionData ModulesSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_modules; };
    return data;
}

// The table module as the command sees it: the documents whose placed table it was asked to select.
class SelectingTables : public IxModule, public testsupport::TableUIModuleDouble {
public:
    SelectingTables() : IxModule(1027) {}
    int32_t SelectPlacedTable(const IxUIDRef &document, TableParams *) override {
        asked.push_back(document);
        return 1;
    }
    std::vector<IxUIDRef> asked;
};

// A host whose story has ten units and whose tool the command may switch.
struct TableHost {
    static inline int16_t tool = 0;
    static inline int32_t switched = 0;
    static inline std::vector<std::pair<int32_t, int32_t>> carets;
    static IxLayoutFacadeHost Layout() {
        IxLayoutFacadeHost host;
        host.IxLayoutUtils_GetActiveToolKinds = [] { return tool; };
        host.IxLayoutUtils_SwitchTool = [](int16_t wanted) {
            ++switched;
            return tool = wanted;
        };
        return host;
    }
    static IxTextFacadeHost Text() {
        IxTextFacadeHost host;
        host.IxTextUtils_GetStoryOfFrame = [](const IxUIDRef &, IxUIDRef &story, int32_t &start, int32_t &end,
                                              int32_t &length) {
            story = IxUIDRef(7, 1);
            start = 4;
            end = length = 10;
            return 0;
        };
        host.IxTextUtils_GetNextPosition = [](const IxUIDRef &, int32_t position, int32_t &start, int32_t &rest) {
            start = position + 1 < 10 ? position + 1 : position;
            rest = 10 - start;
            return position + 1 < 10 ? 1 : 0;
        };
        return host;
    }
    static IxTextUtilsHost Selection() {
        IxTextUtilsHost host;
        host.setTextSelection = [](const IxUIDRef &, int32_t start, int32_t end) {
            carets.emplace_back(start, end);
            return 0;
        };
        return host;
    }
};

// A table finding puts the caret with the text tool, switched to first when another is active:
// at the frame's first character, or two positions past the finding's one, none when fewer follow.
// A table that could not be built is then selected by the table module, caret or not.
TEST_F(CheckLogLists, ATableFindingPlacesTheCaretWithTheTextTool) {
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, TableHost::Layout};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, TableHost::Text};
    testsupport::ScopedSlot<IxTextUtilsHost> selection{IxTextUtilsHostSlot, TableHost::Selection};
    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    auto *tables = new SelectingTables; // registers itself; the manager owns it
    modtest::FactoryApp app(&factory);
    const IxUIDRef document(9, 1);
    const struct {
        const char *what;
        int32_t kind, value1, value2;
        int16_t tool;
        std::vector<std::pair<int32_t, int32_t>> carets;
        int32_t switched;
        size_t tableSelections;
    } cases[] = {
        {"the frame's start", LogKindTableText, 0, 1, 2, {{4, 4}}, 0, 0},
        {"two past the finding", LogKindTableError, 3, 0, 2, {{5, 5}}, 0, 1},
        {"fewer than two follow", LogKindTableText, 8, 0, 2, {}, 0, 0},
        {"fewer than two follow a table not built", LogKindTableError, 8, 0, 2, {}, 0, 1},
        {"the tool switched first", LogKindTableText, 0, 1, 1, {{4, 4}}, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto *entry = new DocumentCheckLogEntry(600, W(u"table"));
        entry->kind = c.kind;
        entry->value1 = c.value1;
        entry->value2 = c.value2;
        entry->pageItem = IxUIDRef(3, 1);
        LongKeyObj key;
        ASSERT_EQ(LogMgr(&factory).AddLogEntry(entry, key), 0);
        TableHost::tool = c.tool;
        TableHost::switched = 0;
        TableHost::carets.clear();
        tables->asked.clear();
        CmdSelectLogInDoc command(&app);
        command.SetEntryKey(key);
        command.SetTarget(document);
        EXPECT_EQ(command.Do(), 0);
        EXPECT_EQ(TableHost::carets, c.carets);
        EXPECT_EQ(TableHost::switched, c.switched);
        EXPECT_EQ(tables->asked, std::vector<IxUIDRef>(c.tableSelections, document));
    }
    g_modules = nullptr;
}

TEST_F(CheckLogLists, LogListShowsOneFileOrTemplateOrEverythingByCategory) {
    File(600, u"Document", u"Overlap");
    File(601, u"Asset", u"Other file");
    File(600, u"Asset", u"Low resolution");
    File(0, u"Placeholder", u"zeta", 20);
    File(0, u"Asset", u"Alpha", 20);

    modtest::FactoryApp app(&factory);
    LogListData list(app);
    ASSERT_EQ(list.AddColumns(), 0);
    ASSERT_EQ(list.GetColumnCount(), 5);
    EXPECT_EQ(list.GetColumnIdAt(2), LogListData::kVariant);
    EXPECT_EQ(list.GetColumnIdAt(4), LogListData::kMessage);
    EXPECT_EQ(list.GetColumnTitleId(LogListData::kCategory), 0x606A0);

    // A flag of 0 loads nothing.
    ASSERT_EQ(list.LoadDocumentFile(dvfKeyObj(600), 0), 0);
    EXPECT_EQ(list.GetRowCount(), 0);

    // One file in the order of the store.
    ASSERT_EQ(list.LoadDocumentFile(dvfKeyObj(600), 1), 0);
    EXPECT_EQ(Column(list, LogListData::kMessage), (std::vector<std::u16string>{u"Overlap", u"Low resolution"}));
    EXPECT_EQ(Column(list, LogListData::kCategory), (std::vector<std::u16string>{u"Document", u"Asset"}));

    // The category filter holds for the same file and is dropped for another.
    list.SetCategoryFilter(W(u"Asset"));
    ASSERT_EQ(list.LoadDocumentFile(dvfKeyObj(600), 1), 0);
    EXPECT_EQ(Column(list, LogListData::kMessage), (std::vector<std::u16string>{u"Low resolution"}));
    ASSERT_EQ(list.LoadDocumentFile(dvfKeyObj(-1), 1), 0);
    EXPECT_TRUE(U(list.GetCategoryFilter()).empty());
    EXPECT_EQ(list.GetRowCount(), 5);

    // A template's entries are sorted by the first column and counted in the message title.
    ASSERT_EQ(list.LoadTemplate(vgbKeyObj(20), 1), 0);
    EXPECT_EQ(list.GetDocumentFileKey().dvfkeyi, -1);
    EXPECT_EQ(Column(list, LogListData::kCategory), (std::vector<std::u16string>{u"Asset", u"Placeholder"}));
    EXPECT_EQ(U(list.GetColumnTitle(LogListData::kMessage)), u"2 messages");
    list.SetCategoryFilter(W(u"Placeholder"));
    ASSERT_EQ(list.LoadTemplate(vgbKeyObj(20), 1), 0);
    EXPECT_EQ(U(list.GetColumnTitle(LogListData::kMessage)), u"1 message");
    ASSERT_EQ(list.LoadTemplate(vgbKeyObj(21), 1), 0);
    EXPECT_EQ(U(list.GetColumnTitle(LogListData::kMessage)), u"0 messages");

    // Sorted descending by the message column.
    ASSERT_EQ(list.LoadTemplate(vgbKeyObj(20), 1), 0);
    list.SetSortColumn(list.GetColumnPosition(LogListData::kMessage));
    list.m_sortDescending = 1;
    list.Sort();
    EXPECT_EQ(Column(list, LogListData::kMessage), (std::vector<std::u16string>{u"zeta", u"Alpha"}));

    // An entry removed from the store draws empty; a row beyond the keys too.
    ASSERT_EQ(LogMgr(&factory).RemoveLogEntries(LogSelector(vgbKeyObj(20), ZTWString())), 0);
    EXPECT_EQ(Column(list, LogListData::kMessage), (std::vector<std::u16string>{u"", u""}));
    EXPECT_TRUE(U(list.GetCellText(LogListData::kMessage, 7)).empty());
    // Without a list control nothing is selected.
    EXPECT_EQ(list.GetSelectedKey().keyi, 0);
}

// Sorting by a column keeps rows of equal texts in the order they stood in, not in the store's
// order; descending reverses that whole order. A click on a column title moves no row.
TEST_F(CheckLogLists, LogListSortKeepsTheOrderOfEqualTextsAndATitleClickMovesNothing) {
    File(0, u"B", u"same", 30);
    File(0, u"A", u"same", 30);
    File(0, u"C", u"other", 30);

    modtest::FactoryApp app(&factory);
    LogListData list(app);
    ASSERT_EQ(list.AddColumns(), 0);
    ASSERT_EQ(list.LoadTemplate(vgbKeyObj(30), 1), 0);
    ASSERT_EQ(Column(list, LogListData::kCategory), (std::vector<std::u16string>{u"A", u"B", u"C"}));

    list.SetSortColumn(list.GetColumnPosition(LogListData::kMessage));
    list.Resort();
    EXPECT_EQ(Column(list, LogListData::kCategory), (std::vector<std::u16string>{u"A", u"B", u"C"}));

    list.Sort();
    EXPECT_EQ(Column(list, LogListData::kCategory), (std::vector<std::u16string>{u"C", u"A", u"B"}));
    list.m_sortDescending = 1;
    list.Sort();
    EXPECT_EQ(Column(list, LogListData::kCategory), (std::vector<std::u16string>{u"B", u"A", u"C"}));

    // The keys follow the rows, so the selection reads the key of the row shown.
    const ZTObjArr &keys = list.GetRowKeys();
    ASSERT_EQ(keys.GetCount(), 3);
    const auto *first = dynamic_cast<const LongKeyObj *>(keys.GetAt(0));
    ASSERT_NE(first, nullptr);
    const auto *entry = dynamic_cast<const Log *>(LogMgr(&factory).FindLogEntry(*first));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(U(entry->category), u"B");
}

std::vector<std::u16string> Categories(const PalLogList &palette) {
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < palette.GetCategoryList().GetCount(); ++i)
        out.push_back(U(*palette.GetCategoryList().GetTextAt(i)));
    return out;
}

// Without a front document the palette lists the session's every entry; its popup offers each
// category once, sorted with "<all>", and choosing one filters the rows until "<all>" is chosen.
// Refresh needs a front document, printing rows, both a login.
TEST_F(CheckLogLists, ThePaletteListsTheSessionsEntriesByTheChosenCategory) {
    File(600, u"Document", u"Overlap");
    File(601, u"asset", u"Other file");
    File(600, u"Document", u"Low resolution");
    File(0, u"Placeholder", u"zeta", 20);

    modtest::FactoryApp app(&factory);
    PalLogList palette(app);
    palette.InitControls();
    palette.UpdateControls();
    EXPECT_EQ(palette.CanPrint(), 0) << "nothing listed yet";
    palette.Reload(1);
    EXPECT_EQ(palette.GetListData().GetRowCount(), 0) << "a hidden palette does not reload";

    palette.Load(1);
    EXPECT_EQ(palette.GetListData().GetRowCount(), 4);
    EXPECT_EQ(palette.GetListData().GetDocumentFileKey().dvfkeyi, -1);
    EXPECT_EQ(Categories(palette), (std::vector<std::u16string>{u"<all>", u"asset", u"Document", u"Placeholder"}));
    EXPECT_EQ(palette.CanPrint(), 1);
    EXPECT_EQ(palette.CanRefresh(), 0) << "no front document";
    EXPECT_EQ(palette.RunCheck(), 0);

    palette.SelectCategory(W(u"Document"));
    EXPECT_EQ(Column(palette.GetListData(), LogListData::kMessage),
              (std::vector<std::u16string>{u"Overlap", u"Low resolution"}));
    EXPECT_EQ(Categories(palette).size(), 4u) << "the popup keeps offering every category";
    palette.SelectCategory(W(u"<all>"));
    EXPECT_TRUE(U(palette.GetListData().GetCategoryFilter()).empty());
    EXPECT_EQ(palette.GetListData().GetRowCount(), 4);

    // Logged out nothing is enabled.
    modtest::FactoryApp none(nullptr);
    PalLogList out(none);
    out.Load(1);
    EXPECT_EQ(out.GetListData().GetRowCount(), 0);
    EXPECT_EQ(out.CanPrint() + out.CanRefresh(), 0);
}

// The module makes its palette only outside automation; the login's name goes into it and the
// logout takes it out. The view resource carries the palette's seven widgets.
TEST_F(CheckLogLists, TheModuleMakesThePaletteOutsideAutomationWithTheUsersName) {
    modtest::FactoryApp app(&factory);
    ModLog module;
    module.SetApp(&app);
    ASSERT_EQ(app.SetAutomationMode(1), 0);
    ASSERT_EQ(module.CreatePalettes(), 0);
    EXPECT_EQ(module.GetPalette(), nullptr);
    ZTDiscard(app.SetAutomationMode(0), "back to the interactive mode");
    ASSERT_EQ(module.CreatePalettes(), 0);
    ASSERT_NE(module.GetPalette(), nullptr);
    ZTWString user;
    DataBaseMgr(&factory).GetUserName(user);
    module.GetPalette()->SetUserName(W(u"stale"));
    ASSERT_EQ(module.ReadConfiguration(), 0);
    EXPECT_EQ(U(module.GetPalette()->GetUserName()), U(user));
    module.GetPalette()->SetUserName(W(u"stale"));
    module.Logout();
    EXPECT_TRUE(U(module.GetPalette()->GetUserName()).empty());

    hostsim::ViewResourceSet views;
    std::string error;
    ASSERT_TRUE(views.Parse(LogListViewResources(), error)) << error;
    const hostsim::ViewResource *view = views.Find(PalLogList::kResourceId, 0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->root.id, static_cast<WidgetID>(PalLogList::kWindowId));
    std::vector<std::string> kinds;
    for (const int32_t id :
         {view_pal_log_list::kCaptionId, view_pal_log_list::kCategoryId, view_pal_log_list::kListBoxId,
          view_pal_log_list::kStatusId, view_pal_log_list::kConfigureId, view_pal_log_list::kRefreshId,
          view_pal_log_list::kPrintId})
        for (const hostsim::ViewWidget &child : view->root.children)
            if (child.id == static_cast<WidgetID>(id))
                kinds.push_back(child.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"statictext", "popup", "panel", "statictext", "imagebutton",
                                               "imagebutton", "imagebutton"}));
    const hostsim::ViewResource *configure = views.Find(DlgConfigureDocCheck::kResourceId, 0);
    ASSERT_NE(configure, nullptr);
    EXPECT_EQ(configure->root.id, static_cast<WidgetID>(DlgConfigureDocCheck::kWindowId));
    kinds.clear();
    for (const int32_t id : {view_configure_doc_check::kCaptionId, view_configure_doc_check::kConfigurationId,
                             view_configure_doc_check::kGridId})
        for (const hostsim::ViewWidget &child : configure->root.children)
            if (child.id == static_cast<WidgetID>(id))
                kinds.push_back(child.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"statictext", "popup", "panel"}));
}

// The corrections module as the command sees it: which correction it was asked to select where.
class SelectingCorr : public IxModule, public testsupport::CorrModuleDouble {
public:
    SelectingCorr() : IxModule(1024) {}
    int32_t AreCorrectionsShown() const override { return 1; }
    int32_t SelectCorrection(const IxUIDRef &document, const korKeyObj &key) override {
        asked.emplace_back(document, key.korkeyi);
        return answer;
    }
    void SelectInPalette(const korKeyObj &key) override { rows.push_back(key.korkeyi); }
    std::vector<std::pair<IxUIDRef, int32_t>> asked;
    std::vector<int32_t> rows;
    int32_t answer = 0;
};

// A correction finding selects the correction's mark in the command's document and then its row
// in the corrections palette, through the corrections module, whose error is the command's;
// without that module nothing happens.
TEST_F(CheckLogLists, ACorrectionFindingSelectsItsMarkThroughTheCorrectionsModule) {
    modtest::FactoryApp app(&factory);
    auto *entry = new DocumentCheckLogEntry(600, W(u"finding"));
    entry->kind = LogKindCorrection;
    entry->correctionKey = korKeyObj(4711, 0);
    LongKeyObj key;
    ASSERT_EQ(LogMgr(&factory).AddLogEntry(entry, key), 0);
    const IxUIDRef document(9, 1);
    auto run = [&] {
        CmdSelectLogInDoc command(&app);
        command.SetEntryKey(key);
        command.SetTarget(document);
        return command.Do();
    };
    EXPECT_EQ(run(), 0) << "no module manager, no corrections module";

    IxModuleManager modules;
    g_modules = &modules;
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, ModulesSession};
    auto *corrections = new SelectingCorr; // registers itself; the manager owns it
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(corrections->asked.size(), 1u);
    EXPECT_EQ(corrections->asked[0].first, document);
    EXPECT_EQ(corrections->asked[0].second, 4711);
    EXPECT_EQ(corrections->rows, std::vector<int32_t>{4711}) << "then its row in the corrections palette";
    corrections->answer = 0x70019;
    EXPECT_EQ(run(), 0x70019);
    EXPECT_EQ(corrections->rows.size(), 1u) << "a failed selection of the mark stops before the palette";
    g_modules = nullptr;
}

} // namespace check_log_lists_test
