// The article editor on the headless host: the user opens the article number's cell, types a
// new number and commits it with Return; OK stores the article and posts 1033, Cancel stores
// nothing; emptying the name disables OK.
#include "modules/elementdata/DlgEditArticle.h"
#include "app/core/MessageIds.h"
#include "modules/elementdata/DlgEditElement.h"
#include "modules/elementdata/DlgEditElementVariants.h"
#include "ix/window/IxWindowManager.h"
#include "datamodel/komData.h"
#include "modules/elementdata/ElementDataViews.h"
#include "modules/elementdata/ModEleArtData.h"
#include "modules/elementdata/PalEditGroupElementProperty.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/PalElementList.h"
#include "managers/proxies/ElementRightsMgr.h"

#include "app/ui/UiViewResources.h"
#include "app/ui/DlgEditMultyText.h"
#include "app/ui/DlgEditText.h"
#include "modules/elementdata/PalEditElementListData.h"
#include "app/ui/DlgSelect.h"
#include "modules/elementdata/EditPropertyListData.h"

#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "db/ClassKeyObj.h"
#include "datamodel/ftyData.h"
#include "managers/impl/IArticleRightsMgr.h"
#include "managers/impl/IPriceRightsMgr.h"
#include "ix/utils/IxDocUtils.h"
#include "base/core/container/ZTKeyArr.h"
#include "datamodel/dvfData.h"
#include "datamodel/kvtData.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/misc/ZTDiscard.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/fields/PositionNumberClasses.h"
#include "managers/objects/Element.h"
#include "tests/support/DemoSession.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include <algorithm>
#include <vector>
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "platform/hostsim/sdk/VirtualKey.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/modules/elementdata/ElementDataDialogHost.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "managers/sql/VeskNGErrors.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace dlg_edit_article_test {

using namespace elementliststest;

// The article, price, attribute and element dialogs in these tests all show their rows in the list
// with this id, so the typing helpers work for each of them.
constexpr WidgetID kList = PalEditProperty::kList;
// The list box's in-place edit box in its editor panel.
constexpr WidgetID kCellEdit = 0xAD006;

// The message manager that PostingSession hands out. A fixture points it at its own queue in SetUp
// and clears it in TearDown, while that queue still exists.
inline IxMsgEventManager *g_posted = nullptr;
// The host's session data, which the test's keeps but for its message manager.
inline IxSessionData g_hostSession;

// An editor who holds the article field rights of the variant (the demo's EDITOR does not).
class FieldRights : public domaindoubles::Double<IArticleRightsMgr> {
public:
    using Double::Double;
    // Answers "not read-only" for whichever article and field is asked about; the other methods
    // stay as the double provides them.
    int32_t IsArticleFieldReadOnly(const artKeyObj &, int32_t) override { return 0; }
};
// The counterpart for prices, needed by the tests that type into a price's cells.
class PriceFieldRights : public domaindoubles::Double<IPriceRightsMgr> {
public:
    using Double::Double;
    int32_t IsPriceFieldReadOnly(const prsKeyObj &, int32_t) override { return 0; }
};

// Builds its answer from the kept copy and replaces the one function that gives the message
// manager. It must not ask the slot for the data: during a test the slot holds this very function,
// which would then call itself without end.
IxSessionData PostingSession() {
    IxSessionData data = g_hostSession;
    data.msgEventManager = [] { return g_posted; };
    return data;
}

using elementdatatest::OkEnabled;

// Adds the general view resources to the dialog host and offers two ways of typing into a list: by
// the text a cell shows, or by the label beside it. Both return false when a text is not drawn or
// the editor takes no input, so a test has to look at the result.
struct EditorHost : elementdatatest::DialogHost {
    EditorHost() { hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, UiViewResources()); }
    // The user clicks the cell showing the text until its editor opens, types and presses
    // Return in the editor.
    // The user clicks the value cell beside the row's label until its editor opens (the cell may
    // show nothing), types and presses Return.
    bool TypeBesideLabel(IWindow *window, const std::u16string &label, const std::u16string &typed) {
        (void)host.UseDialogWindow();
        // The point of the label's drawn text, kept for the Return key further down. A label that
        // is not drawn ends the attempt before anything is clicked.
        SysPoint at{};
        if (!hostsim::user::DrawnTextPoint(window->GetDialogPanel(), kList, label, at))
            return false;
        // Two clicks at most: the first makes the cell current, the second opens its editor. A
        // cell that is already current needs one, and an editor that is already open needs none.
        // If the editor still does not show after two, typing decides the result.
        for (int i = 0; i < 2 && !EditorShown(window); ++i)
            if (!hostsim::user::ClickRightOfDrawnText(window, kList, label, kLabelWidth))
                return false;
        if (!hostsim::user::Type(window, kCellEdit, typed))
            return false;
        // The point still lies on the label, so it is moved by the width of the label column into
        // the value cell. A label found at 10, for example, gives 130 for the key press.
        at.h += kLabelWidth;
        (void)host.PressKey(at, kVirtualKeyReturn);
        return true;
    }
    // The width of the lists' label column.
    static constexpr int32_t kLabelWidth = 120;
    // The cell is found by the text it shows at this moment. After "10,00" has been replaced by
    // "12,34", the next call has to name "12,34" to reach the same cell.
    bool TypeIntoCell(IWindow *window, const std::u16string &shown, const std::u16string &typed) {
        (void)host.UseDialogWindow();
        SysPoint at{};
        if (!hostsim::user::DrawnTextPoint(window->GetDialogPanel(), kList, shown, at))
            return false;
        // A click on the current cell opens its editor; on another cell it makes it current.
        for (int i = 0; i < 2 && !EditorShown(window); ++i)
            if (!hostsim::user::ClickDrawnText(window, kList, shown))
                return false;
        if (!hostsim::user::Type(window, kCellEdit, typed))
            return false;
        (void)host.PressKey(at, kVirtualKeyReturn);
        // True means that the text was typed and Return pressed, not that the list accepted the
        // value. Whether it was taken has to be read from the list or from the stored data.
        return true;
    }
    // An edit box that is not found at all counts as closed, just as an invisible one does.
    static bool EditorShown(IWindow *window) {
        IControlView *edit = hostsim::user::Find(window, kCellEdit);
        return edit && edit->IsVisible(1);
    }
};

// Runs the module's edit calls against the demo copy, with the field rights replaced by permissive
// doubles and the posted messages caught in a queue of the fixture's own.
class DlgEditArticleTest : public ElementListsDemoSession {
protected:
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        // The registered manager is taken out before the double goes in under the same interface
        // id, once for the article rights and once for the price rights. The ASSERTs keep a test
        // from running with the demo's own rights.
        factory->GetRegistry()->Remove(ClassKeyObj(IArticleRightsMgr::kInterfaceId));
        ASSERT_EQ(factory->RegisterManager(IArticleRightsMgr::kInterfaceId, new FieldRights(factory)), 0);
        factory->GetRegistry()->Remove(ClassKeyObj(IPriceRightsMgr::kInterfaceId));
        ASSERT_EQ(factory->RegisterManager(IPriceRightsMgr::kInterfaceId, new PriceFieldRights(factory)), 0);
        g_posted = &messages;
        module.SetApp(app.get());
        document = storagetest::StorageHost::Handle(HostDocument(), HostDocument()->GetRootUID());
    }
    void TearDown() override {
        // Cleared before the base class tears the session down, and so before the queue it points
        // to is destroyed with the fixture's members.
        g_posted = nullptr;
        ElementListsDemoSession::TearDown();
    }
    // Takes the messages out of the queue and counts them by id. A later call shows just what came
    // after this one, which is how a test proves that Cancel posts nothing.
    std::map<int32_t, int32_t> Posted() { return testsupport::TakeQueuedCounts(messages); }

    EditorHost ui;
    // The comma expression copies the current session data and then gives the field the value 1.
    // Members are initialised in the order they are declared, so this has to stand before the
    // scoped slot: afterwards the slot would answer with PostingSession, and the host's real data
    // would be lost.
    int32_t hostSessionKept = (g_hostSession = IxSessionDataSlot.Get(), 1);
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, PostingSession};
    IxMsgEventManager messages;
    ModEleArtData module;
    IxUIDRef document;
};

TEST_F(DlgEditArticleTest, ANumberTypedIntoItsCellIsStoredOnOkAndCancelStoresNothing) {
    const lanKeyObj language(0);
    bool typed = false, okAtFirst = false;
    // The step is queued here and runs while the module call below has its dialog open, so its
    // findings are looked at after that call. The flags start with the value that fails the test,
    // so a step that did not run is noticed too.
    ui.Step([&](IWindow *window) {
        okAtFirst = OkEnabled(window);
        typed = ui.TypeIntoCell(window, u"BE-7", u"BE-9");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(module.EditArticle(document, language, artKeyObj(kBench, kVariant)), 0) << log.All();
    EXPECT_TRUE(okAtFirst);
    EXPECT_TRUE(typed);
    EXPECT_EQ(Text("SELECT artanrc FROM art WHERE artkeyi = 15200110"), "BE-9");
    // Comparing the whole map checks two things at once: the change was posted exactly once, and
    // no other message came with it.
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kArticleDataChanged, 1}}));

    // Emptying the name disables OK; Cancel then stores nothing.
    bool okWithoutName = true;
    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(ui.TypeIntoCell(window, u"Bench", u""));
        okWithoutName = OkEnabled(window);
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    EXPECT_EQ(module.EditArticle(document, language, artKeyObj(kBench, kVariant)), 0);
    EXPECT_EQ(Text("SELECT artbezc FROM art WHERE artkeyi = 15200110"), "Bench");
    EXPECT_TRUE(Posted().empty());
    EXPECT_FALSE(okWithoutName) << "the name is mandatory";

    // An article that is not there is reported by its own error code. No step is queued for this
    // call, as no dialog is expected to open.
    EXPECT_EQ(module.EditArticle(document, language, artKeyObj(99, kVariant)), VESKNGERR_ART_NOTFOUND);
}

TEST_F(DlgEditArticleTest, ARetailPriceWithTwoDecimalsIsStoredAndOneWithThreeIsRefused) {
    bool first = false, second = false, keptOld = false;
    ui.Step([&](IWindow *window) {
        // The first value goes through and becomes the text by which the second call finds the
        // cell. Both calls return true, also the one whose value is refused, since they report the
        // typing alone.
        first = ui.TypeIntoCell(window, u"10,00", u"12,34");
        second = ui.TypeIntoCell(window, u"12,34", u"12,345");
        const std::vector<std::u16string> shown = hostsim::user::DrawnTexts(window, kList);
        // The refusal is read from the list: the earlier value must still be drawn and the one
        // with three decimals must not be.
        keptOld = std::find(shown.begin(), shown.end(), u"12,34") != shown.end() &&
                  std::find(shown.begin(), shown.end(), u"12,345") == shown.end();
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(module.EditPrice(document, prsKeyObj(kBench, kVariant, 1)), 0) << log.All();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_TRUE(keptOld) << "the cell keeps the value it had";
    // The amount is stored without its separator: "12,34" in the cell becomes 1234 in the column.
    // The article's second price keeps its 999, which shows that the update is limited to the
    // price number that was edited.
    EXPECT_EQ(Text("SELECT prsprsc FROM prs WHERE prsartkeyi = 15200110 AND prsnums = 1"), "1234");
    EXPECT_EQ(Text("SELECT prsprsc FROM prs WHERE prsartkeyi = 15200110 AND prsnums = 2"), "999");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kPriceDataChanged, 1}}));
    EXPECT_EQ(IxDocUtils::IsModified(document), 1);

    EXPECT_EQ(module.EditPrice(document, prsKeyObj(kBench, kVariant, 9)), VESKNGERR_PRS_NOTFOUND);
}

TEST_F(DlgEditArticleTest, AnAttributeClosedUnchangedStoresNothingAndAMissingOneOpensNothing) {
    bool pageShown = false;
    ui.Step([&](IWindow *window) {
        const std::vector<std::u16string> shown = hostsim::user::DrawnTexts(window, kList);
        pageShown = std::find(shown.begin(), shown.end(), u"heavy") != shown.end();
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    const lanKeyObj language(0);
    EXPECT_EQ(module.EditAttribute(document, language, artKeyObj(kBench, kVariant), ftyKeyObj(kLoad)), 0);
    EXPECT_TRUE(pageShown) << "the attribute's information in its list";
    EXPECT_TRUE(Posted().empty());
    // Unlike a missing article or price, a missing attribute gives 0 and no error code.
    EXPECT_EQ(module.EditAttribute(document, language, artKeyObj(kBench, kVariant), ftyKeyObj(99)), 0);
}

// The length an editable attribute type in the copy (the types are read at login) and the
// attribute right granted on the document.
class DlgEditAttributeTest : public DlgEditArticleTest {
protected:
    // Grants the attribute right and notes the document check each caller asks with. It builds on
    // the article double, so the article's fields stay editable as well. The permission is written
    // just when the caller passes a place for it.
    class AttributeRights : public FieldRights {
    public:
        using FieldRights::FieldRights;
        int32_t MayEditAttributes(const dokKeyObj &, int32_t documentCheck, int32_t *permission) override {
            asked.insert(documentCheck);
            if (permission)
                *permission = 1;
            return 1;
        }
        int32_t IsAttributeReadOnly(const aflKeyObj &, int32_t) override { return 0; }
        std::set<int32_t> asked;
    };
    void SetUp() override {
        DlgEditArticleTest::SetUp();
        if (HasFatalFailure())
            return;
        // The base SetUp has already registered a plain article double under this id, so that one
        // is removed in its turn. The pointer is kept so that a test can read what was asked; the
        // object itself belongs to the registry.
        factory->GetRegistry()->Remove(ClassKeyObj(IArticleRightsMgr::kInterfaceId));
        rights = new AttributeRights(factory);
        ASSERT_EQ(factory->RegisterManager(IArticleRightsMgr::kInterfaceId, rights), 0);
    }
    // The change has to be in the database before the login, because the attribute types are read
    // at that moment and a later update would not reach them.
    void BeforeLogin() override { Sql("UPDATE fty SET ftyflgi = 4 WHERE ftykeyi = 15200050"); }
    AttributeRights *rights = nullptr; // the registry's
};

// The bench's length typed into its value cell is stored on OK with 1036; Cancel stores nothing.
TEST_F(DlgEditAttributeTest, AnAttributeValueTypedIntoItsCellIsStoredOnOk) {
    const lanKeyObj language(0);
    bool typed = false, okAtFirst = false;
    ui.Step([&](IWindow *window) {
        okAtFirst = OkEnabled(window);
        typed = ui.TypeIntoCell(window, u"10", u"12");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(module.EditAttribute(document, language, artKeyObj(kBench, kVariant), ftyKeyObj(kLength)), 0)
        << log.All();
    EXPECT_TRUE(okAtFirst);
    EXPECT_TRUE(typed);
    // The value row asks with the type's flags (4), the information row with bit 1 (value 2) set.
    EXPECT_EQ(rights->asked, (std::set<int32_t>{0, 1}));
    EXPECT_EQ(Text("SELECT aflfldc FROM afl WHERE aflartkeyi = 15200110 AND aflftykeyi = 15200050"), "12");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kAttributeDataChanged, 1}}));

    ui.Step([&](IWindow *window) {
        // The dialog is opened anew and reads the stored value, so the cell is now found by "12"
        // and no longer by "10".
        EXPECT_TRUE(ui.TypeIntoCell(window, u"12", u"14"));
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    EXPECT_EQ(module.EditAttribute(document, language, artKeyObj(kBench, kVariant), ftyKeyObj(kLength)), 0);
    EXPECT_EQ(Text("SELECT aflfldc FROM afl WHERE aflartkeyi = 15200110 AND aflftykeyi = 15200050"), "12");
    EXPECT_TRUE(Posted().empty());
}

// The furniture's price types, read at login: "Packing" with a stored value for the bench's first
// price, "Finish" mandatory without one, and a type not in use.
class DlgEditPriceTypesTest : public DlgEditArticleTest {
protected:
    void BeforeLogin() override {
        // Besides their names and numbers, two columns tell the three types apart: ptytyps is 0
        // for "Unused" and 1 for the others, and ptyflgi is 12 for "Finish" and 4 for the others.
        // The pfl row ties "crate" to the bench, its variant and price number 1, so "Packing"
        // starts with a value and "Finish" without one.
        Sql(R"(
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (15209001, 15200001, 0, 0, 0, 'Packing', 211, 1, 4, 40, 0, '', 0, '', 1);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (15209002, 15200001, 0, 0, 0, 'Unused', 211, 0, 4, 40, 0, '', 0, '', 2);
INSERT INTO pty (ptykeyi, ptyktykeyi, ptymnukeys, ptyucakeyi, ptyptykeyi, ptybezc, ptyotys, ptytyps, ptyflgi, ptylens, ptyscos, ptyppdc, ptyhiss, ptyinac, ptynums) VALUES (15209003, 15200001, 0, 0, 0, 'Finish', 211, 1, 12, 40, 0, '', 0, '', 3);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (15200040, 220, 15209001, 1);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (15200040, 220, 15209002, 2);
INSERT INTO poz (pozobjkeyi, pozmtys, pozptykeyi, poznums) VALUES (15200040, 220, 15209003, 3);
INSERT INTO pfl (pflobjkeyi, pfltyps, pflvarkeyi, pflosckeyi, pflptykeyi, pflfldc) VALUES (15200110, 211, 15200003, 1, 15209001, 'crate');
)");
    }
};

// The price's types in use get a row each after the price's own rows; on OK the typed values are
// stored as the price's property values, the one without a stored value as a new row of the
// price, and the empty mandatory type does not hold OK back.
TEST_F(DlgEditPriceTypesTest, ThePriceTypesInUseAreEditedAndStoredAsThePricesValues) {
    std::vector<std::u16string> shown;
    bool okAtFirst = false, packed = false, finished = false;
    ui.Step([&](IWindow *window) {
        shown = hostsim::user::DrawnTexts(window, kList);
        okAtFirst = OkEnabled(window);
        // "Packing" can be reached through the value it shows. "Finish" has none, so its cell has
        // no text to click and is reached through its label.
        packed = ui.TypeIntoCell(window, u"crate", u"box");
        finished = ui.TypeBesideLabel(window, u"Finish", u"oiled");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(module.EditPrice(document, prsKeyObj(kBench, kVariant, 1)), 0) << log.All();
    const auto has = [&](const char16_t *text) { return std::find(shown.begin(), shown.end(), text) != shown.end(); };
    EXPECT_TRUE(has(u"Packing") && has(u"crate") && has(u"Finish")) << ::testing::PrintToString(shown.size());
    EXPECT_FALSE(has(u"Unused")) << "a type not in use has no row";
    EXPECT_TRUE(okAtFirst) << "a price type does not make the price incomplete";
    EXPECT_TRUE(packed);
    EXPECT_TRUE(finished);
    // The sorted inner query fixes the order of the joined text. "box" standing alone for 15209001
    // proves that the stored row was changed and not doubled, "oiled" comes from a new row, and no
    // row was made for 15209002.
    EXPECT_EQ(Text("SELECT group_concat(pflptykeyi || '=' || pflfldc, ';') FROM (SELECT * FROM pfl WHERE "
                   "pflobjkeyi = 15200110 AND pfltyps = 211 AND pflvarkeyi = 15200003 AND pflosckeyi = 1 "
                   "ORDER BY pflptykeyi)"),
              "15209001=box;15209003=oiled");
    EXPECT_EQ(Posted(), (std::map<int32_t, int32_t>{{MessageIds::kPriceDataChanged, 1}}));
}

// A menu row offering several values (the "finishes" menu) and a long text row.
class MenuRows : public EditPropertyListData {
public:
    // Supplies the two rows from memory in place of a record, so that the tests can drive the
    // list's choices and its text editor directly and read the outcome from the map.
    explicit MenuRows(DataModelFactory *factory) : EditPropertyListData(factory, 0) {}
    std::map<int32_t, std::u16string> values;

protected:
    int32_t AddRows() override {
        // The finish row is added first and the note second, so their tags are 0 and 1, and the
        // tests find the results in values[0] and values[1].
        UserFld2 finish, note;
        finish.SetDefinition(ZTWString(u"Finish"), 1, 80, kEditable | kMultipleValues, 9101, 0, ZTWString(),
                             ZTWString());
        // The note may hold 12 characters. The text typed for it in the test, "twelve chars", has
        // exactly that length and so just fits.
        note.SetDefinition(ZTWString(u"Note"), 1, 12, kEditable, 0, 0, ZTWString(), ZTWString());
        int32_t rc = AddPropertyRow(finish);
        // The second row is added when the first one succeeded; otherwise the first error is
        // handed back.
        return rc == 0 ? AddPropertyRow(note) : rc;
    }
    int32_t IsRowEditable(int32_t) override { return 1; }
    ZTWString ReadValue(int32_t tag, const UserFld2 &) override { return ZTWString(values[tag].c_str()); }
    void WriteValue(int32_t tag, const UserFld2 &, const ZTWString &stored) override {
        // A stored value without text is kept as an empty string, so that no string is built from
        // a null pointer.
        values[tag] = stored.GetText() ? stored.GetText() : u"";
    }
};

TEST_F(DlgEditArticleTest, SeveralMenuValuesAreJoinedByTheSeparatorAndALongTextComesFromItsEditor) {
    // The separator is set before the list is filled and the choices are made; it is what later
    // stands between the joined values.
    MenuRows list(factory);
    list.itemSeparator = ZTWString(u";");
    ASSERT_EQ(list.DefineColumns(), 0);
    ASSERT_EQ(list.Fill(), 0);
    LBArray2 choices;
    int32_t current = -1;
    ASSERT_EQ(list.GetCellChoices(EditPropertyListData::kValueColumn, 0, choices, current), 0);
    const int32_t last = choices.GetCount() - 1;
    // At least three entries are required: the menu must offer two values to pick, and the last
    // entry is the one that opens the selection dialog.
    ASSERT_GE(last, 2);
    EXPECT_EQ(std::u16string(choices.GetTextAt(last)->GetText()), u"<Multiple values>...");

    ui.Step([&](IWindow *window) {
        // The plain click chooses "Gloss" and the click with Ctrl adds "Satin" to it. The step
        // runs inside the SetCellChoice call below, which opens the selection dialog.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window->GetDialogPanel(), view_dlg_select::kList, u"Gloss"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window->GetDialogPanel(), view_dlg_select::kList, u"Satin", 1,
                                                  IEvent::kControl));
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(list.SetCellChoice(EditPropertyListData::kValueColumn, 0, last), 0);
    // The dialog shows the entries' names, "Gloss" and "Satin", while the row receives their
    // contents, joined by the separator.
    EXPECT_EQ(list.values[0], u"high gloss;satin finish");

    ui.Step([&](IWindow *window) { hostsim::user::Click(window, uitesthooks::kCancel); });
    EXPECT_EQ(list.SetCellChoice(EditPropertyListData::kValueColumn, 0, last), 0);
    EXPECT_EQ(list.values[0], u"high gloss;satin finish") << "a cancelled choice changes nothing";

    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Type(window, view_dlg_edit_multy_text::kEdit, u"twelve chars"));
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    // The button of the second row opens the text editor for the note. The text arrives through
    // WriteValue under tag 1.
    list.OnCellButton(EditPropertyListData::kEditableColumn, 1);
    EXPECT_EQ(list.values[1], u"twelve chars");
}

// An entry without content adds no separator of its own.
TEST_F(DlgEditArticleTest, SeveralMenuValuesStartWithTheFirstNonEmptyOne) {
    // Takes the content away from the first of the two entries before the list reads the menu. A
    // plain join would then give ";satin finish"; the test expects the text without the leading
    // separator.
    Sql("UPDATE mni SET mniinhc = '' WHERE mnikeyi = 9100003");
    MenuRows list(factory);
    list.itemSeparator = ZTWString(u";");
    ASSERT_EQ(list.DefineColumns(), 0);
    ASSERT_EQ(list.Fill(), 0);
    LBArray2 choices;
    int32_t current = -1;
    ASSERT_EQ(list.GetCellChoices(EditPropertyListData::kValueColumn, 0, choices, current), 0);
    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window->GetDialogPanel(), view_dlg_select::kList, u"Gloss"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window->GetDialogPanel(), view_dlg_select::kList, u"Satin", 1,
                                                  IEvent::kControl));
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(list.SetCellChoice(EditPropertyListData::kValueColumn, 0, choices.GetCount() - 1), 0);
    // Both entries were chosen, but the empty one leaves no trace in the stored value.
    EXPECT_EQ(list.values[0], u"satin finish");
}

} // namespace dlg_edit_article_test

namespace dlg_edit_article_test {

// Reads the name from the element manager and not from the database, because an edited element is
// held there until the document is saved. A missing element and a name without text both give an
// empty string, so a comparison fails plainly and no null pointer is followed.
std::u16string Name(DataModelFactory *factory, int32_t key) {
    const Element *element = ClientElementMgr(factory).FindElement(ElementKey(key), 0);
    return element && element->GetData().probezc.GetText() ? std::u16string(element->GetData().probezc.GetText())
                                                           : std::u16string();
}

// The element editor on the host: the terrace's name typed into its cell lands in the database on
// OK, an emptied name disables OK and Cancel stores nothing; a new element opens with the
// document's first element type chosen, its pages, every variant type, and OK waiting for a name.
TEST_F(DlgEditArticleTest, TheElementDialogEditsAnElementsNameAndANewElementWaitsForOne) {
    const ZTKeyArr none;
    // The pointer is kept over both edits below; the small function reading the description goes
    // through it each time and so sees the current text.
    Element *terrace = ClientElementMgr(factory).FindElement(ElementKey(kTerrace), 0);
    ASSERT_NE(terrace, nullptr);
    // Gives the description row a text to show, as the typing helper finds a cell by what is drawn
    // in it.
    terrace->SetDescription(ZTWString(u"Sea view"));
    const auto description = [&] { return std::u16string(terrace->GetDescription().GetText()); };
    bool typed = false, okAtFirst = false, described = false;
    std::vector<int32_t> components;
    int32_t builtTitle = 0;
    ui.Step([&](IWindow *window) {
        IxWindowManager *windows = IxWindowManager::Get();
        // The dialog object is looked up through the window manager to read what its controls do
        // not show. If it is not found, the title id stays 0 and the components stay empty, and
        // the checks against -1 and against the database fail.
        if (auto *dialog =
                dynamic_cast<DlgEditElement *>(windows ? windows->FindWindow(DlgEditElement::kWindowId) : nullptr)) {
            builtTitle = dialog->GetTitleTextId();
            for (int32_t i = 0; i < dialog->components.GetCount(); ++i)
                components.push_back(static_cast<const komKeyObj *>(dialog->components.GetAt(i))->komkeyi);
        }
        okAtFirst = OkEnabled(window);
        typed = ui.TypeIntoCell(window, u"Terrace", u"Sun terrace");
        described = ui.TypeIntoCell(window, u"Sea view", u"Sea and sun");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(module.EditElement(document, dvfKeyObj(0), ElementKey(kTerrace), none), 0) << log.All();
    EXPECT_EQ(builtTitle, -1) << "built with no title text; the launcher's title comes at InitControls";
    EXPECT_TRUE(typed);
    EXPECT_TRUE(described) << "the description row shows the element's description";
    // Sorted so that the order in which the dialog loads its components does not matter; the query
    // sorts the keys as well.
    std::sort(components.begin(), components.end());
    // The query builds the same text that the test library prints for a vector. Keys 5 and 7, for
    // example, would read "{ 5, 7 }" on both sides, and a mismatch shows both lists in full.
    EXPECT_EQ(::testing::PrintToString(components),
              Text("SELECT '{ ' || group_concat(komkeyi, ', ') || ' }' FROM (SELECT DISTINCT komkeyi FROM kom WHERE "
                   "komprokeyi = " +
                   std::to_string(kTerrace) + " ORDER BY komkeyi)"))
        << "the dialog holds the element's components";
    EXPECT_EQ(description(), u"Sea and sun");
    EXPECT_TRUE(okAtFirst) << "the terrace has its name and pages";
    // The element manager holds the stored row until the document is saved.
    EXPECT_EQ(Name(factory, kTerrace), u"Sun terrace");
    // Looks at one id alone: an id that was not posted reads as 0, and further messages beside it
    // would not fail the check.
    EXPECT_EQ(Posted()[MessageIds::kElementsChanged], 1);

    bool okWithoutName = true;
    ui.Step([&](IWindow *window) {
        // Description and name are both changed before Cancel, so that the test shows neither of
        // them reaching the element.
        EXPECT_TRUE(ui.TypeIntoCell(window, u"Sea and sun", u"Shade"));
        EXPECT_TRUE(ui.TypeIntoCell(window, u"Sun terrace", u""));
        okWithoutName = OkEnabled(window);
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    EXPECT_EQ(module.EditElement(document, dvfKeyObj(0), ElementKey(kTerrace), none), 0);
    EXPECT_FALSE(okWithoutName) << "the name is mandatory";
    EXPECT_EQ(Name(factory, kTerrace), u"Sun terrace");
    EXPECT_EQ(description(), u"Sea and sun") << "Cancel leaves the description";
    EXPECT_TRUE(Posted().empty());

    // "DefaultType" 4 numbers a new element "alpha, new"; made a group element it has no
    // numbers, and made an ordinary one again it numbers "alpha".
    ZTWConfig *central = nullptr;
    // The default numbering is set in the central configuration before the new element's dialog
    // opens, since the module reads it from there. The value lasts for the rest of this test.
    ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
    ASSERT_NE(central, nullptr);
    central->SetSectionA("PositionNumbers", 0);
    ZTDiscard(central->SetString(ZTWString(u"DefaultType"), ZTWString(u"4")), "read back by the module");
    const std::string before = Text("SELECT COUNT(*) FROM pro");
    bool okForNew = true, shown = false;
    std::vector<std::u16string> cells, grouped, ungrouped;
    std::u16string variants;
    int32_t labelStyle = -1;
    std::vector<int32_t> tags;
    ui.Step([&](IWindow *window) {
        okForNew = OkEnabled(window);
        labelStyle = dialoghost::TextStyleOf(window, view_pal_edit_element_property::kVariants);
        using G = PalEditGroupElementProperty;
        // The order of these ids is the order of the expected tags below: OK and Cancel 10, the
        // info text 3, the two move buttons 16, the available list 12, the member list 14, up and
        // down 2.
        for (WidgetID id : {WidgetID(uitesthooks::kOk), WidgetID(uitesthooks::kCancel), WidgetID(G::kInfoText),
                            WidgetID(G::kAddButton), WidgetID(G::kRemoveButton), WidgetID(G::kAvailableList),
                            WidgetID(G::kMembersList), WidgetID(G::kUpButton), WidgetID(G::kDownButton)})
            tags.push_back(dialoghost::TagOf(window, id));
        (void)ui.host.UseDialogWindow();
        // The list's texts are taken three times: as the dialog opens, after the group switch is
        // set, and after it is cleared again. The three pictures are compared once the dialog has
        // closed.
        cells = hostsim::user::DrawnTexts(window->GetDialogPanel(), kList);
        EXPECT_TRUE(hostsim::user::Click(window, view_pal_edit_element_property::kGroupElement));
        grouped = hostsim::user::DrawnTexts(window->GetDialogPanel(), kList);
        EXPECT_TRUE(hostsim::user::Click(window, view_pal_edit_element_property::kGroupElement));
        ungrouped = hostsim::user::DrawnTexts(window->GetDialogPanel(), kList);
        variants = hostsim::user::ShownText(window, view_pal_edit_element_property::kVariantsEdit);
        shown = true;
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    ZTObjArr created;
    // Cancel still makes the call return 0, so what tells that nothing was created is the empty
    // key list and the unchanged number of rows.
    EXPECT_EQ(module.NewElement(document, dvfKeyObj(0), 0, none, &created), 0) << log.All();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(okForNew) << "a new element has no name yet";
    EXPECT_NE(std::find(cells.begin(), cells.end(), u"Element type"), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), u"WP from"), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), u"Deck"), cells.end()) << "the first element type is chosen";
    EXPECT_FALSE(variants.empty()) << "the variant types the element is made for";
    EXPECT_EQ(labelStyle, PalEditElementProperty::kLabelStyle) << "the variants label stands out";
    EXPECT_EQ(tags, (std::vector<int32_t>{10, 10, 3, 16, 16, 12, 14, 2, 2})) << "OK, Cancel and the group page";
    // Asks for the text of a numbering class and looks for it among the drawn cells, so the test
    // does not depend on the wording.
    const auto shows = [](const std::vector<std::u16string> &texts, int32_t type) {
        ZTWString name;
        EXPECT_EQ(GetPositionNumberClassText(type, name), 0);
        return std::find(texts.begin(), texts.end(), std::u16string(name.GetText())) != texts.end();
    };
    // The classes follow the switch: 4 as configured at first, 2 as a group element, and 1 once it
    // is an ordinary element again. Clearing the switch therefore does not bring the configured 4
    // back.
    EXPECT_TRUE(shows(cells, 4));
    EXPECT_TRUE(shows(grouped, 2));
    EXPECT_FALSE(shows(grouped, 4));
    EXPECT_TRUE(shows(ungrouped, 1));
    EXPECT_EQ(created.GetCount(), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM pro"), before) << "Cancel creates nothing";
}

// The document both lookup routines answer with. It is filled after the cover is loaded and read
// at each call, so the routines can be put into their slot before that.
inline Document *g_cover = nullptr;

// Both lookups give the cover whatever handle is passed in. The remaining routines keep their
// default value, so code under test that comes to use another one needs it filled in here.
FrontDocumentRoutines CoverRoutines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_cover; };
    routines.getDocDbContextByDokSlug = [](DataModelFactory *, const IxUIDRef &) { return g_cover; };
    return routines;
}

// The autumn cover (catalogue type 1) with a second variant type in the test's copy.
class DlgEditElementVariantsTest : public demosession::EditorSession {
protected:
    // The order matters: the second variant type and the test's own rows are written first, then
    // the cover is loaded, and the document is looked up after that. Rows added later would not be
    // part of the load.
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (21330005, 1, 0, 0, "
            "'Coast')");
        AddRows();
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(610)), 0) << log.All();
        g_cover = DocumentMgr(factory).FindDocument(dvfKeyObj(610));
        ASSERT_NE(g_cover, nullptr);
        app = std::make_unique<DemoApp>(factory);
        module.SetApp(app.get());
        g_posted = &messages;
        IDataBase *db = storage.Document();
        document = storagetest::StorageHost::Handle(db, db->GetRootUID());
    }
    void TearDown() override {
        g_posted = nullptr;
        // The pointers are cleared and the application object is destroyed before the session
        // goes, because that object was made with the session's factory.
        g_cover = nullptr;
        app.reset();
        EditorSession::TearDown();
    }
    // The test's own rows, added before the cover is loaded.
    virtual void AddRows() {}

    storagetest::StorageHost storage;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, CoverRoutines()};
    EditorHost ui;
    // As in the article fixture, this has to stand before the scoped session slot, so that the
    // host's data is copied and not the replacement's.
    int32_t hostSessionKept = (g_hostSession = IxSessionDataSlot.Get(), 1);
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, PostingSession};
    std::unique_ptr<DemoApp> app;
    IxMsgEventManager messages;
    ModEleArtData module;
    IxUIDRef document;
};

// The "..." of a new element opens the variants over the element dialog: every usable variant
// type listed and chosen, "All variants" checked and disabled; Cancel leaves the page's choice.
TEST_F(DlgEditElementVariantsTest, TheVariantsOfANewElementOpenWithEveryTypeChosen) {
    std::u16string before, after;
    std::vector<std::u16string> types;
    bool allAtFirst = false, allEnabledAtFirst = true, ran = false;
    // Two steps are queued, and they nest: the first works on the element dialog, and its click on
    // "..." opens the variants dialog, which the second step handles. The click returns when that
    // inner dialog has ended, so the text read next is the one after its Cancel.
    ui.Step([&](IWindow *window) {
        before = hostsim::user::ShownText(window, view_pal_edit_element_property::kVariantsEdit);
        EXPECT_TRUE(hostsim::user::Click(window, view_pal_edit_element_property::kButton));
        after = hostsim::user::ShownText(window, view_pal_edit_element_property::kVariantsEdit);
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    ui.Step([&](IWindow *window) {
        ran = true;
        (void)ui.host.UseDialogWindow();
        types = hostsim::user::DrawnTexts(window->GetDialogPanel(), DlgEditElementVariants::kList);
        IxWindowManager *windows = IxWindowManager::Get();
        auto *variants = dynamic_cast<DlgEditElementVariants *>(
            windows ? windows->FindWindow(DlgEditElementVariants::kWindowId) : nullptr);
        ASSERT_NE(variants, nullptr);
        // Checked and disabled go together here: both flags are read from the open dialog, and the
        // enabled flag starts as true, so the later check cannot pass unless the control was
        // looked at.
        allAtFirst = variants->IsAllChecked() != 0;
        IControlView *all = hostsim::user::Find(window, DlgEditElementVariants::kAll);
        allEnabledAtFirst = all && all->IsEnabled();
        EXPECT_EQ(dialoghost::TagOf(window, uitesthooks::kOk), 10);
        EXPECT_EQ(dialoghost::TagOf(window, uitesthooks::kCancel), 10);
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    ZTObjArr created;
    const ZTKeyArr none;
    EXPECT_EQ(module.NewElement(document, dvfKeyObj(0), 0, none, &created), 0) << log.All();
    ASSERT_TRUE(ran);
    EXPECT_NE(std::find(types.begin(), types.end(), u"Region"), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), u"Coast"), types.end()) << "the copy's second variant type";
    EXPECT_TRUE(allAtFirst) << "a new element is made for every variant type";
    EXPECT_FALSE(allEnabledAtFirst) << "nothing more to choose";
    // The text id carries 6 in its upper half and 5 in its lower 16 bits: 6 times 65536 plus 5 is
    // 393221. Taking the text by its id keeps the check free of the wording.
    EXPECT_EQ(before, std::u16string(GetTextById((6 << 16) | 5).GetText()));
    EXPECT_EQ(after, before) << "Cancel changes nothing";
    EXPECT_EQ(created.GetCount(), 0);
}

// Ctrl adds a variant type to the chosen ones: a plain click on one type and a Ctrl-click on
// another choose both, and OK hands both to the element page.
TEST_F(DlgEditElementVariantsTest, CtrlChoosesSeveralVariantTypes) {
    std::vector<std::u16string> chosen, alone;
    std::u16string shown;
    bool ran = false;
    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Click(window, view_pal_edit_element_property::kButton));
        // Read after the inner dialog has been closed with OK, so this is the choice it handed
        // back to the element page.
        shown = hostsim::user::ShownText(window, view_pal_edit_element_property::kVariantsEdit);
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    ui.Step([&](IWindow *window) {
        ran = true;
        (void)ui.host.UseDialogWindow();
        IControlView *panel = window->GetDialogPanel();
        // Both types come chosen; a plain press on one keeps them, Ctrl takes one out and puts it back.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(panel, DlgEditElementVariants::kList, u"Region"));
        // The first click with Ctrl takes "Coast" out, which leaves "Region" alone; the second
        // puts it back. Looking at the highlighted rows after each click proves that Ctrl switches
        // a single type and leaves the other one as it was.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(panel, DlgEditElementVariants::kList, u"Coast", 1, IEvent::kControl));
        alone = hostsim::user::HighlightedTexts(panel, DlgEditElementVariants::kList);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(panel, DlgEditElementVariants::kList, u"Coast", 1, IEvent::kControl));
        chosen = hostsim::user::HighlightedTexts(panel, DlgEditElementVariants::kList);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    ZTObjArr created;
    const ZTKeyArr none;
    EXPECT_EQ(module.NewElement(document, dvfKeyObj(0), 0, none, &created), 0) << log.All();
    ASSERT_TRUE(ran);
    EXPECT_EQ(alone, (std::vector<std::u16string>{u"Region"}));
    // The two names are sorted before they are compared, so the order of the types in the list
    // plays no part.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(chosen, (std::vector<std::u16string>{u"Coast", u"Region"}));
    EXPECT_EQ(shown, std::u16string(GetTextById((6 << 16) | 5).GetText())) << "both types are all there are";
}

// The autumn cover's elements in the test's copy: the crate a group of the pears, beside apples,
// plums, a basket (a group too) and a copy with a master.
class GroupElementPageTest : public DlgEditElementVariantsTest {
protected:
    // Hides the constant of the same name that the article tests use. In this fixture and the
    // tests on it, the name means the cover's variant 110, to which all the elements below belong.
    static constexpr int32_t kVariant = 110;
    static constexpr int32_t kApples = 21320011, kPears = 21320012, kCrate = 21320015, kPlums = 21320016;
    void AddRows() override {
        // The last three values set the kinds apart: proptys, protyps and promaskeyi. Ordinary
        // fruit has 0, 0, 0, the groups "Basket" and "Crate" have 2, 1, 0, and "Copy" has 0, 2 and
        // the key of the apples as its master. The two 2s after the name are the pages that the
        // column test looks for.
        const char *rows[] = {"(21320011, 110, 11, 'Apples', 2, 2, 1, 0, 0, 0, 0)",
                              "(21320012, 110, 11, 'Pears', 2, 2, 1, 0, 0, 0, 0)",
                              "(21320013, 110, 11, 'Basket', 2, 2, 1, 0, 2, 1, 0)",
                              "(21320014, 110, 11, 'Copy', 2, 2, 1, 0, 0, 2, 21320011)",
                              "(21320015, 110, 11, 'Crate', 2, 2, 1, 0, 2, 1, 0)",
                              "(21320016, 110, 11, 'Plums', 2, 2, 1, 0, 0, 0, 0)"};
        for (const char *row : rows)
            Sql(std::string("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, "
                            "proetykeyi, proptys, protyps, promaskeyi) VALUES ") +
                row);
        // The cover's variant of the "Region" type, which new elements are made for.
        Sql("UPDATE kav SET kavkvtkeyi = 5 WHERE kavkeyi = 110");
    }
    void SetUp() override {
        DlgEditElementVariantsTest::SetUp();
        if (HasFatalFailure())
            return;
        // The pears become the crate's member through the element manager, after the base SetUp
        // has loaded the cover, and so the crate as well. Each test thus starts with a group of
        // exactly one member.
        ZTKeyArr members;
        ASSERT_EQ(members.Add(kPears), 0);
        ASSERT_EQ(ClientElementMgr(factory).StoreSubElements(proKeyObj(kCrate, kVariant), members), 0) << log.All();
        right = new GroupEditRight(ObjectModel());
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IElementRightsMgr::kInterfaceId, right), 0);
    }
    // The right to edit the elements of a variant file, granted unless the test takes it.
    class GroupEditRight : public domaindoubles::Double<IElementRightsMgr> {
    public:
        using Double::Double;
        int32_t MayEditElement(const dvfKeyObj &file, int32_t, int32_t *out) override {
            // The right is tied to variant file 610. For another file the answer is 0, so the
            // page's buttons stay off if the dialog asks about the wrong one.
            const int32_t may = file.dvfkeyi == 610 ? granted : 0;
            if (out)
                *out = may;
            return may;
        }
        int32_t granted = 1;
    };
    GroupEditRight *right = nullptr; // the registry's
    // Whether each of >>, <<, up and down is enabled.
    static std::vector<bool> Buttons(IWindow *window) {
        // The order of the result is fixed: add, remove, up, down. A button that is not found
        // counts as disabled, so {true, false, false, false} means that just adding is possible.
        std::vector<bool> out;
        for (int32_t id : {PalEditGroupElementProperty::kAddButton, PalEditGroupElementProperty::kRemoveButton,
                           PalEditGroupElementProperty::kUpButton, PalEditGroupElementProperty::kDownButton}) {
            IControlView *view = hostsim::user::Find(window, id);
            out.push_back(view && view->IsEnabled());
        }
        return out;
    }
    // Compares whole cell texts among those drawn, so a name that is part of a longer text does
    // not count.
    static bool Shows(IWindow *window, int32_t list, const std::u16string &name) {
        const std::vector<std::u16string> texts = hostsim::user::DrawnTexts(window, list);
        return std::find(texts.begin(), texts.end(), name) != texts.end();
    }
    // Gives the member keys in the order the element holds them, which is what the tests on moving
    // compare. A missing element or a failed load gives an empty list.
    std::vector<int32_t> Members(int32_t group) {
        std::vector<int32_t> out;
        const Element *element = ClientElementMgr(factory).FindElement(proKeyObj(group, kVariant), 0);
        ZTObjArr keys;
        if (element && element->LoadSubElementKeys(keys, 0) == 0)
            for (int32_t i = 0; i < keys.GetCount(); ++i)
                out.push_back(static_cast<const proKeyObj &>(*keys.GetAt(i)).prokeyi);
        return out;
    }
    testsupport::ScopedSlot<PalElementListMakers> makers{PalElementListMakersSlot, ElementListPaletteMakers};
    // The lists name the elements as the element list palette does.
    testsupport::ScopedSlot<FieldEvaluation> fields{FieldEvaluationSlot, FieldEvaluatorRoutines};
    testsupport::ScopedSlot<ElementFieldEvaluator> elementFields{ElementFieldEvaluatorSlot, EvaluateElementFieldText};
};

// The crate's group page: only ordinary elements outside the group are offered; the buttons
// follow the selection; apples added and moved up come first in the stored order on OK.
TEST_F(GroupElementPageTest, MembersAddedAndMovedOnThePageAreStoredInTheShownOrder) {
    using Page = PalEditGroupElementProperty;
    bool ran = false;
    std::vector<bool> atFirst, appleChosen, lastMember, movedUp;
    bool offersApples = false, offersPears = true, offersBasket = true, offersCopy = true, offersCrate = true;
    bool applesJoined = false, applesLeft = true;
    ui.Step([&](IWindow *window) {
        ran = true;
        (void)ui.host.UseDialogWindow();
        // The second tab, index 1, holds the group page; index 0 is the element's own page, on
        // which the dialog opens.
        EXPECT_TRUE(hostsim::user::SelectTab(window, DlgEditPropertyFrame::kRider, 1));
        atFirst = Buttons(window);
        offersApples = Shows(window, Page::kAvailableList, u"Apples");
        offersPears = Shows(window, Page::kAvailableList, u"Pears");
        offersBasket = Shows(window, Page::kAvailableList, u"Basket");
        offersCopy = Shows(window, Page::kAvailableList, u"Copy");
        offersCrate = Shows(window, Page::kAvailableList, u"Crate");
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, Page::kAvailableList, u"Apples"));
        appleChosen = Buttons(window);
        // From here the member list goes from pears alone to pears, apples. The apples are then
        // chosen as the last of two, and moving them up gives apples, pears, the order that is
        // stored on OK.
        EXPECT_TRUE(hostsim::user::Click(window, Page::kAddButton));
        applesJoined = Shows(window, Page::kMembersList, u"Apples");
        applesLeft = Shows(window, Page::kAvailableList, u"Apples");
        // The apples are clicked anew in the member list, because the buttons for members follow
        // the selection in that list and not the one in the list they came from.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, Page::kMembersList, u"Apples"));
        lastMember = Buttons(window);
        EXPECT_TRUE(hostsim::user::Click(window, Page::kUpButton));
        movedUp = Buttons(window);
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    const ZTKeyArr none;
    EXPECT_EQ(module.EditElement(document, dvfKeyObj(610), proKeyObj(kCrate, kVariant), none), 0) << log.All();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(offersApples);
    EXPECT_FALSE(offersPears) << "already a member";
    EXPECT_FALSE(offersBasket) << "a group element";
    EXPECT_FALSE(offersCopy) << "an element with a master";
    EXPECT_FALSE(offersCrate) << "the group itself";
    EXPECT_EQ(atFirst, (std::vector<bool>{false, false, false, false})) << "nothing chosen";
    EXPECT_EQ(appleChosen, (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(applesJoined);
    EXPECT_FALSE(applesLeft);
    EXPECT_EQ(lastMember, (std::vector<bool>{false, true, true, false})) << "the last of two members";
    EXPECT_EQ(movedUp, (std::vector<bool>{false, true, false, true})) << "still chosen, now the first";
    EXPECT_EQ(Members(kCrate), (std::vector<int32_t>{kApples, kPears}));

    // Without the right on the cover's variant file the members cannot change.
    right->granted = 0;
    std::vector<bool> withoutRight;
    ui.Step([&](IWindow *window) {
        (void)ui.host.UseDialogWindow();
        EXPECT_TRUE(hostsim::user::SelectTab(window, DlgEditPropertyFrame::kRider, 1));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, Page::kMembersList, u"Pears"));
        withoutRight = Buttons(window);
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    EXPECT_EQ(module.EditElement(document, dvfKeyObj(610), proKeyObj(kCrate, kVariant), none), 0) << log.All();
    EXPECT_EQ(withoutRight, (std::vector<bool>{false, false, false, false}));
}

// The element list hands its name columns to the dialog: both lists of the group page show
// exactly those columns; without them they show the element list's own set (the pages too).
TEST_F(GroupElementPageTest, BothListsShowTheCallersColumns) {
    using Page = PalEditGroupElementProperty;
    std::vector<std::u16string> members, available;
    // Used for both dialogs; each run overwrites the two lists of texts, so they have to be
    // checked before the next dialog opens.
    auto look = [&](IWindow *window) {
        (void)ui.host.UseDialogWindow();
        EXPECT_TRUE(hostsim::user::SelectTab(window, DlgEditPropertyFrame::kRider, 1));
        members = hostsim::user::DrawnTexts(window, Page::kMembersList);
        available = hostsim::user::DrawnTexts(window, Page::kAvailableList);
        hostsim::user::Click(window, uitesthooks::kCancel);
    };
    auto shows = [](const std::vector<std::u16string> &texts, const std::u16string &text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    ui.Step(look);
    const ZTKeyArr none;
    EXPECT_EQ(module.EditElement(document, dvfKeyObj(610), proKeyObj(kCrate, kVariant), none), 0) << log.All();
    EXPECT_TRUE(shows(members, u"Pears"));
    // The elements were stored with page 2, and a cell has to read exactly "2". Keys such as
    // 21320012 contain that digit but do not match.
    EXPECT_TRUE(shows(members, u"2")) << "the element list's own set shows the pages";
    EXPECT_TRUE(shows(available, u"2"));

    // The caller's choice of two columns, the name and the id. The pages are not among them, so
    // "2" has to disappear from both lists.
    ZTKeyArr pair;
    ASSERT_EQ(pair.Add(ElementListBoxData::kName), 0);
    ASSERT_EQ(pair.Add(ElementListBoxData::kId), 0);
    ui.Step(look);
    EXPECT_EQ(module.EditElement(document, dvfKeyObj(610), proKeyObj(kCrate, kVariant), pair), 0) << log.All();
    EXPECT_TRUE(shows(members, u"Pears"));
    EXPECT_TRUE(shows(available, u"Apples"));
    EXPECT_FALSE(shows(members, u"2")) << "only the caller's columns";
    EXPECT_FALSE(shows(available, u"2"));
}

// Ctrl-clicks choose several available elements, and ">>" moves them all into the group.
TEST_F(GroupElementPageTest, SeveralElementsChosenWithCtrlJoinTheGroupAtOnce) {
    using Page = PalEditGroupElementProperty;
    ui.Step([&](IWindow *window) {
        (void)ui.host.UseDialogWindow();
        EXPECT_TRUE(hostsim::user::SelectTab(window, DlgEditPropertyFrame::kRider, 1));
        IControlView *panel = window->GetDialogPanel();
        EXPECT_TRUE(hostsim::user::ClickDrawnText(panel, Page::kAvailableList, u"Apples"));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(panel, Page::kAvailableList, u"Plums", 1, IEvent::kControl));
        EXPECT_TRUE(hostsim::user::Click(window, Page::kAddButton));
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    const ZTKeyArr none;
    EXPECT_EQ(module.EditElement(document, dvfKeyObj(610), proKeyObj(kCrate, kVariant), none), 0) << log.All();
    // The newcomers are put after the member that was there, in the order of the list they came
    // from.
    EXPECT_EQ(Members(kCrate), (std::vector<int32_t>{kPears, kApples, kPlums}));
}

// A new group element made through the dialog: its name typed into the empty name cell, the
// plums and the apples moved into it and the apples moved up; on OK it is stored in the cover's
// variant with its members in that order, and 1026 is posted once.
TEST_F(GroupElementPageTest, ANewGroupElementIsNamedAndFilledThroughTheDialog) {
    using Page = PalEditGroupElementProperty;
    // The label of the name row, taken from the texts by its id: 6 times 65536 plus 33 is 393249.
    // The name cell of a new element is empty, so it can be reached through this label alone.
    const std::u16string name(GetTextById((6 << 16) | 33).GetText());
    bool named = false, okBefore = true, okAfter = false;
    ui.Step([&](IWindow *window) {
        okBefore = OkEnabled(window);
        named = ui.TypeBesideLabel(window, name, u"Melons");
        okAfter = OkEnabled(window);
        // The switch is set before the group page is used, since its buttons stay off for an
        // ordinary element.
        EXPECT_TRUE(hostsim::user::Click(window, view_pal_edit_element_property::kGroupElement));
        EXPECT_TRUE(hostsim::user::SelectTab(window, DlgEditPropertyFrame::kRider, 1));
        // The plums are moved first and the apples second, so the group reads plums, apples. One
        // click on up then gives apples, plums, an order that differs from the one of adding.
        for (const char16_t *fruit : {u"Plums", u"Apples"}) {
            EXPECT_TRUE(hostsim::user::ClickDrawnText(window, Page::kAvailableList, fruit));
            EXPECT_TRUE(hostsim::user::Click(window, Page::kAddButton));
        }
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, Page::kMembersList, u"Apples"));
        EXPECT_TRUE(hostsim::user::Click(window, Page::kUpButton));
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    ZTObjArr created;
    const ZTKeyArr none;
    // The document must be unmodified before the call, otherwise the check after it would prove
    // nothing.
    ASSERT_EQ(IxDocUtils::IsModified(document), 0);
    EXPECT_EQ(module.NewElement(document, dvfKeyObj(610), 0, none, &created), 0) << log.All();
    EXPECT_EQ(IxDocUtils::IsModified(document), 1);
    EXPECT_FALSE(okBefore) << "no name yet";
    EXPECT_TRUE(named);
    EXPECT_TRUE(okAfter);
    ASSERT_EQ(created.GetCount(), 1) << log.All();
    const auto &melons = static_cast<const proKeyObj &>(*created.GetAt(0));
    EXPECT_EQ(melons.prokavkeyi, kVariant);
    // The row is read from the database by its new key. Its protyps is 1, as it is for the basket
    // and the crate, so the switch in the dialog made it a group element.
    EXPECT_EQ(Text("SELECT probezc || '/' || protyps FROM pro WHERE prokeyi = " + std::to_string(melons.prokeyi)),
              "Melons/1");
    EXPECT_EQ(Members(melons.prokeyi), (std::vector<int32_t>{kApples, kPlums}));
    EXPECT_EQ(testsupport::TakeQueuedCounts(messages)[MessageIds::kElementsChanged], 1);
}

// A new element shows the page with every button off until it is made a group element; Cancel
// keeps what was moved out of the database.
TEST_F(GroupElementPageTest, ANewElementsButtonsWaitForTheGroupSwitch) {
    using Page = PalEditGroupElementProperty;
    std::vector<bool> ordinary, grouped;
    bool ran = false;
    ui.Step([&](IWindow *window) {
        ran = true;
        (void)ui.host.UseDialogWindow();
        EXPECT_TRUE(hostsim::user::SelectTab(window, DlgEditPropertyFrame::kRider, 1));
        // The plums are chosen while the element is still an ordinary one. The choice survives the
        // way to the first tab and back, so afterwards the switch alone makes the difference: the
        // add button goes from off to on.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, Page::kAvailableList, u"Plums"));
        ordinary = Buttons(window);
        EXPECT_TRUE(hostsim::user::SelectTab(window, DlgEditPropertyFrame::kRider, 0));
        EXPECT_TRUE(hostsim::user::Click(window, view_pal_edit_element_property::kGroupElement));
        EXPECT_TRUE(hostsim::user::SelectTab(window, DlgEditPropertyFrame::kRider, 1));
        grouped = Buttons(window);
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    ZTObjArr created;
    const ZTKeyArr none;
    // Cancel gives 0 and an empty key list although the element was made a group on its page.
    EXPECT_EQ(module.NewElement(document, dvfKeyObj(610), 0, none, &created), 0) << log.All();
    ASSERT_TRUE(ran);
    EXPECT_EQ(ordinary, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(grouped, (std::vector<bool>{true, false, false, false})) << "the plums chosen may join";
    EXPECT_EQ(created.GetCount(), 0);
}

// A value typed for "<Custom value>..." of a user field whose value menu cannot be loaded is
// not written: the element keeps its stored value.
class MenulessFieldTest : public GroupElementPageTest {
protected:
    void AddRows() override {
        // The fixture's own rows come first, since the cover and the crate are still needed by
        // SetUp.
        GroupElementPageTest::AddRows();
        Sql("INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (21330010, 1, 'Bin')");
        // Ties a user field named "Colour" to the column provf4c for elements of the new type. Its
        // menu number, 9999, is the one that cannot be loaded.
        Sql("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, "
            "fdfpatc, fdfppdc, fdfinac) VALUES (21330010, 2, 'provf4c', 9999, 'Colour', 1, 1028, 20, 0, '', '', '')");
    }
};

TEST_F(MenulessFieldTest, ACustomValueOfAFieldWhoseMenuCannotBeLoadedIsNotWritten) {
    // The row exists in memory alone and is not inserted. It is cleared before its fields are set,
    // so the ones not named here hold no chance values.
    proData row;
    row.Clear();
    row.prokeyi = 21330011;
    row.prokavkeyi = 110;
    row.prokatkeyi = 11;
    row.proetykeyi = 21330010;
    row.probezc = u"Bin";
    row.provf4c = u"red";
    lanKeyObj language(0);
    ZTWString description;
    using E = PalEditElementListData;
    // The list works on the addresses of the row and the description, so an accepted value would
    // show up directly in the row. Both have to outlive the list.
    E list(factory, &language, &row, &description);
    ASSERT_EQ(list.InitList(), 0) << log.All();
    ASSERT_EQ(std::u16string(list.GetCellText(E::kPropertyColumn, E::kFirstUserRow).GetText()), u"Colour");
    LBArray2 choices;
    int32_t current = -1;
    ASSERT_EQ(list.GetCellChoices(E::kValueColumn, E::kFirstUserRow, choices, current), 0);
    // With no menu entries to offer, the custom value moves to index 0, which is the choice made
    // further down.
    ASSERT_EQ(choices.GetCount(), 1) << "only the custom value";
    bool typed = false;
    ui.Step([&](IWindow *window) {
        typed = hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"teal");
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    // The call gives 0 although nothing is written, so the row's unchanged "red" is the proof. The
    // typed flag shows that the text dialog did open and took the input.
    EXPECT_EQ(list.SetCellChoice(E::kValueColumn, E::kFirstUserRow, 0), 0);
    EXPECT_TRUE(typed);
    EXPECT_EQ(std::u16string(row.provf4c.GetText()), u"red");
}

// A resized dialog sizes its tab control and hands the tab control's size to both pages, also to
// the group page while its tab is not the current one.
TEST_F(GroupElementPageTest, BothPagesTakeTheTabControlsSizeWhenTheDialogIsResized) {
    // What is measured after each resize: the tab control's size, the list's top edge and size on
    // the first page, and the width of the member list on the second.
    struct Sizes {
        int32_t riderW = 0, riderH = 0, listY = 0, listW = 0, listH = 0, membersW = 0;
    };
    std::vector<Sizes> seen;
    ui.Step([&](IWindow *window) {
        IxWindowManager *windows = IxWindowManager::Get();
        auto *dialog =
            dynamic_cast<DlgEditElement *>(windows ? windows->FindWindow(DlgEditElement::kWindowId) : nullptr);
        for (const auto &[w, h] : {std::pair{900, 600}, std::pair{1000, 700}}) {
            EXPECT_TRUE(hostsim::user::Resize(window, w, h));
            // Leaving the loop early keeps the number of measurements below two, which the check
            // after the dialog reports. The dialog is still closed by the Cancel that follows.
            if (!dialog || !dialog->GetPage() || !dialog->GetSecondPage())
                break;
            IxControl *rider = dialog->GetControlManager().FindControl(DlgEditPropertyFrame::kRider);
            IxControl *list = dialog->GetPage()->GetControlManager().FindControl(PalEditProperty::kList);
            IxControl *members =
                dialog->GetSecondPage()->GetControlManager().FindControl(PalEditGroupElementProperty::kMembersList);
            if (!rider || !list || !members)
                break;
            Sizes s;
            int32_t x = 0, mh = 0;
            rider->GetSize(s.riderW, s.riderH);
            list->GetPosition(x, s.listY);
            list->GetSize(s.listW, s.listH);
            members->GetSize(s.membersW, mh);
            seen.push_back(s);
        }
        hostsim::user::Click(window, uitesthooks::kCancel);
    });
    const ZTKeyArr none;
    EXPECT_EQ(module.EditElement(document, dvfKeyObj(610), proKeyObj(kCrate, kVariant), none), 0) << log.All();
    ASSERT_EQ(seen.size(), 2u);
    for (const Sizes &s : seen) {
        EXPECT_EQ(s.listW, s.riderW);
        // The list starts below the page's upper controls and reaches down to its lower edge. With
        // a tab control 500 high and a list starting at 80, it has to be 420 high.
        EXPECT_EQ(s.listH, s.riderH - s.listY) << "the page is as high as the tab control";
    }
    // The dialog grows from 900 to 1000 in width, and the tab control takes all of the 100. The
    // member list takes half of it, 50, although the group page's tab was not selected at any time
    // in this test.
    EXPECT_EQ(seen[1].riderW - seen[0].riderW, 100);
    EXPECT_EQ(seen[1].membersW - seen[0].membersW, 50) << "the group page follows while its tab is behind";
}

} // namespace dlg_edit_article_test
