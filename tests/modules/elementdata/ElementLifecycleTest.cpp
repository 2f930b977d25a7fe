// The element data module's life-cycle operations over the element-order demo document in the
// headless host: re-activating deleted elements through the activation dialog and undoing it, the
// unique-key test of a copy, the copy's refusals, and the choices of the root-element status.
#include "app/core/MessageIds.h"
#include "modules/elementdata/DlgActivateElement.h"
#include "modules/elementdata/ElementLifecycleViews.h"
#include "modules/elementdata/ModEleArtData.h"

#include "app/core/CopyElementDialog.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/DlgSelectPopup.h"
#include "app/ui/UiViewResources.h"
#include "base/core/container/LBArray2.h"
#include "db/cnfData.h"
#include "datamodel/proData.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InCmdRunner.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/values/records/KomSlug.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "app/core/KeyPointMessage.h"
#include "modules/elementdata/ModEleArtDataMsgEventReceiver.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "host/core/InLayoutUtils.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/kavData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientProMgr.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/modules/elementdata/ElementDataDialogHost.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/services/ServicesAt.h"
#include "tests/services/StandinServer.h"
#include "platform/sys/Settings.h"
#include "modules/elementdata/DlgSelectVariant.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "managers/impl/IDocumentRightsMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace element_lifecycle_test {

// kBase is the variant the tests work in and kBaseFile the document file SetUp opens. The second
// variant of the catalogue, 13500012, is written out where a test needs it.
constexpr int32_t kBase = 13500011, kBaseFile = 13500321;
// Element keys; with a variant key they make up a proKeyObj, since an element has one row for each
// variant it is in.
constexpr int32_t kA = 13500111, kB = 13500112, kC = 13500113;

// Marked stands for a deletion still pending in the object model, Deleted for one already in the
// element's row, and Missing for an element that FindElement does not return.
enum class Held { Active, Deleted, Marked, Missing };

// These three are read by the captureless functions the fixture puts into its slots, which cannot
// reach the fixture's members. They own nothing and are read at the moment of the call, so whoever
// sets one must clear it before its object goes.
inline Document *g_database = nullptr;
inline IxMsgEventManager *g_messages = nullptr;
inline IxModuleManager *g_modules = nullptr;

// Yields 0 for a widget that is not found as well as for a disabled one. The tests start their
// variables at -1 to tell "disabled" from "never looked".
inline int32_t Enabled(IWindow *window, WidgetID widget) {
    const IControlView *view = hostsim::user::Find(window, widget);
    return view && view->IsEnabled() ? 1 : 0;
}

// Looks for the whole text as one drawn string of the activation list, so part of a cell's text
// does not match.
inline bool Drawn(IWindow *window, const std::u16string &text) {
    const std::vector<std::u16string> drawn = hostsim::user::DrawnTexts(window, view_activate_element::kList);
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
}

// What the copy dialog's test double was given and answers.
struct CopyDialogDouble {
    int32_t calls = 0;
    // The answer of the next call: 1 stands for OK, 0 for Cancel. Like the fields below it, it can
    // be changed between two copies.
    int32_t ok = 1;
    int32_t components = 0;
    int32_t move = 0;
    // Overwritten at each call, so it shows what the latest dialog was offered.
    CopyElementChoice seen;
    ZTKeyArr targets;
};
// RunCopyDialog uses this without a null check, so a test must point it at its double before it
// starts a copy, and must reset it because the double is a local variable.
inline CopyDialogDouble *g_copy = nullptr;

// The document's status lets components change.
class ComponentEditRight : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t StatusAllowsComponentEdit(const dvfKeyObj &) override { return 1; }
};

// Stands in for the modal dialog through CopyElementDialogSlot. It first records what the module
// offers and then writes the answers into the same choice. The targets are handed back on Cancel
// too, so it is ok alone that tells the module to stop.
inline int32_t RunCopyDialog(IModuleApp *, CopyElementChoice &choice, int32_t &ok) {
    ++g_copy->calls;
    // The lists are copied because the choice belongs to the caller and the test looks at them
    // after the call has ended.
    ZTDiscard(g_copy->seen.elementVariants.CopyFrom(choice.elementVariants), "compared by the test");
    ZTDiscard(g_copy->seen.offeredVariants.CopyFrom(choice.offeredVariants), "compared by the test");
    g_copy->seen.sameCatalogue = choice.sameCatalogue;
    g_copy->seen.catalogueKey = choice.catalogueKey;
    ok = g_copy->ok;
    choice.copyComponents = g_copy->components;
    choice.move = g_copy->move;
    // A failed copy of the target list becomes the dialog's own result.
    return choice.targetVariants.CopyFrom(g_copy->targets);
}

class ElementLifecycleTest : public opendocuments::OpenDocumentSession {
protected:
    // The base session comes first, because the factory and the document opened here depend on it.
    // The host document db and the object model's opened are made separately; g_database ties them
    // together, as the replaced front-document routine answers with it.
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ElementLifecycleViewResources());
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, UiViewResources());
        db = driver.NewDocument("elements");
        ASSERT_NE(db, nullptr);
        // The module is called with this reference to the host document's root, not with the
        // database pointer.
        target = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        opened = Open(kBaseFile);
        ASSERT_NE(opened, nullptr);
        app = std::make_unique<testsupport::GlobalTextApp>(factory);
        module.SetApp(app.get());
        g_database = opened;
        uitesthooks::Alerts().clear();
        // Called for its side effect: it empties the queue, so a test sees no message left over
        // from opening the document.
        Messages();
    }
    // Takes things down against the order of SetUp: the hook's document, the application, the
    // test's hold on the document, and the session last.
    void TearDown() override {
        g_database = nullptr;
        app.reset();
        // SetUp may have stopped before the document was opened, so there may be nothing to
        // release.
        if (opened)
            opened->Release();
        OpenDocumentSession::TearDown();
    }
    Held State(int32_t key) {
        const Element *element = elements->FindElement(proKeyObj(key, kBase), 1);
        if (!element)
            return Held::Missing;
        // The state is looked at before the row, so an element with state 4 or 5 counts as Marked
        // whatever its prodels says.
        const int32_t state = element->GetState();
        if (state == 4 || state == 5)
            return Held::Marked;
        // Any value but 0 counts as deleted, in line with the dialog test, where prodels 2 shows
        // "Deleted".
        return element->GetData().prodels == 0 ? Held::Active : Held::Deleted;
    }
    // Returns the queued messages 1026 and 1028 in their order and takes them off the queue, so a
    // second call reports what has come since the first. Messages with other ids stay queued.
    std::vector<int32_t> Messages() {
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        std::vector<int32_t> out;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            if (m.id == 1026 || m.id == 1028)
                out.push_back(m.id);
        messages->RemoveQueued(1026);
        messages->RemoveQueued(1028);
        return out;
    }
    // The central configuration holds exactly these (section, tag, value) rows.
    void Configure(const std::vector<std::vector<const char16_t *>> &settings) {
        // The ASSERTs in here leave Configure alone, not the test that calls it; such a failure is
        // recorded and the test goes on.
        ZTObjArr rows;
        for (const auto &s : settings) {
            cnfData row;
            row.cnfnamc = ZTWString(u"VESK");
            row.cnfsecc = ZTWString(s[0]);
            row.cnftagc = ZTWString(s[1]);
            row.cnfvalc = ZTWString(s[2]);
            ASSERT_EQ(rows.Add(row), 0);
        }
        ZTUnknown *central = factory->GetManager(ICentralConfigMgr::kInterfaceId);
        ASSERT_NE(central, nullptr);
        central->Release();
        // The rows go to the manager first and the proxy loads after it, so the settings count for
        // the module's next call.
        ASSERT_EQ(static_cast<ICentralConfigMgr *>(central)->LoadFromRows(rows), 0);
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    }
    // Queues one step for a dialog yet to open, so it has to come before the call that opens it.
    void Step(hostsim::HostUI::DialogStep step) { hostsim::HostUI::Get().QueueDialogStep(std::move(step)); }

    // The module messages go to the test's own manager: the host session the dialogs run in
    // hands out none.
    struct OwnMessages {
        // The slot member is filled before this body runs, which does no harm: the function in the
        // slot reads g_messages when called, not when installed.
        OwnMessages() { g_messages = &manager; }
        ~OwnMessages() { g_messages = nullptr; }
        // Starts from the session data in force and replaces two functions, so everything else the
        // host session provides keeps working.
        static IxSessionData Data() {
            IxSessionData data = IxSessionDataSlot.Get();
            data.msgEventManager = [] { return g_messages; };
            data.moduleManager = [] { return g_modules; };
            return data;
        }
        IxMsgEventManager manager;
        testsupport::ScopedSlot<IxSessionData> slot{IxSessionDataSlot, Data()};
    };
    // The order of these members matters. OwnMessages copies the session data as it stands, so the
    // host with its session slots has to exist before it, and driver refers into host. Destruction
    // runs the other way round and puts the slots back in reverse.
    elementdatatest::DialogHost host;
    OwnMessages messages;
    testsupport::HostDriver &driver = host.host;
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> layObj{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> process{IxProcessCommandSlot, IxCmdUtilsHostProcess()};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines()};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    // Takes over the present routines and exchanges just the lookup of a document's object model,
    // so the rest keeps its behaviour.
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, [] {
                                                             FrontDocumentRoutines routines =
                                                                 FrontDocumentRoutinesSlot.Get();
                                                             routines.getDocDbContext =
                                                                 [](DataModelFactory *, const IxUIDRef &) {
                                                                     // The document asked about is ignored: whichever
                                                                     // reference comes in, the answer is the opened
                                                                     // document, or null once TearDown has cleared it.
                                                                     return g_database;
                                                                 };
                                                             return routines;
                                                         }()};
    IDataBase *db = nullptr;
    IxUIDRef target;
    // Holds a reference that TearDown gives back.
    Document *opened = nullptr;
    // One application, the plug-in object of the session: it also answers the texts.
    std::unique_ptr<testsupport::GlobalTextApp> app;
    ModEleArtData module;
};

TEST_F(ElementLifecycleTest, ReactivationListsTheDeletedElementsAndBringsBackWhatWasMovedOutOfTheList) {
    // Nothing deleted in the page range: the message, no dialog, no command.
    EXPECT_EQ(module.ActivateDeletedElements(target), 0) << log.All();
    EXPECT_EQ(uitesthooks::Alerts(),
              std::vector<std::string>{"There are no deleted elements in the page range of the document."});
    // Looking for deleted elements without finding any must leave no step in the host's history.
    EXPECT_FALSE(driver.CanUndo(db));

    // The second argument makes the difference between the two: B, deleted with 1, is merely
    // marked, while C, deleted with 0, has the deletion in its row. The dialog has to list both
    // kinds.
    ASSERT_EQ(elements->DeleteElement(proKeyObj(kB, kBase), 1), 0);
    ASSERT_EQ(elements->DeleteElement(proKeyObj(kC, kBase), 0), 0);
    ASSERT_EQ(State(kB), Held::Marked);
    ASSERT_EQ(State(kC), Held::Deleted);
    // Drops what the deletions queued, so that the check further down sees the reactivation's
    // message alone.
    Messages();

    // The starting values are the opposite of what is expected, or -1, so the checks fail if the
    // dialog never opens and the step never runs.
    struct Seen {
        bool bothListed = false, bListedAfter = true, cListedAfter = false;
        int32_t okBefore = -1, okAfter = -1, switchAfter = -1;
    } seen;
    // Runs inside ActivateDeletedElements, while the dialog is open. An ASSERT in it leaves just
    // the step, so the findings are gathered in seen and compared after the call.
    Step([&](IWindow *window) {
        seen.bothListed = Drawn(window, u"B") && Drawn(window, u"C");
        seen.okBefore = Enabled(window, uitesthooks::kOk);
        // The first row (the lower element number) is selected; Activate moves it out.
        ASSERT_TRUE(hostsim::user::Click(window, view_activate_element::kActivate));
        seen.bListedAfter = Drawn(window, u"B");
        seen.cListedAfter = Drawn(window, u"C");
        seen.okAfter = Enabled(window, uitesthooks::kOk);
        seen.switchAfter = Enabled(window, view_activate_element::kAllVariants);
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kOk));
    });
    // The first part of the test left its message in the record; without this the next check for
    // an empty record would fail.
    uitesthooks::Alerts().clear();
    EXPECT_EQ(module.ActivateDeletedElements(target), 0) << log.All();
    EXPECT_TRUE(uitesthooks::Alerts().empty());
    EXPECT_TRUE(seen.bothListed);
    EXPECT_EQ(seen.okBefore, 0) << "nothing chosen yet";
    EXPECT_FALSE(seen.bListedAfter) << "moved out of the list";
    EXPECT_TRUE(seen.cListedAfter);
    EXPECT_EQ(seen.okAfter, 1);
    EXPECT_EQ(seen.switchAfter, 0) << "the switch is fixed once something was chosen";
    EXPECT_EQ(State(kB), Held::Active);
    EXPECT_EQ(State(kC), Held::Deleted) << "left in the list";
    EXPECT_EQ(Messages(), std::vector<int32_t>{1026});

    // Undo must bring back the earlier kind of deletion: B returns to Marked, not to Deleted.
    ASSERT_TRUE(driver.Undo(db)) << "one step of the host's history";
    EXPECT_EQ(State(kB), Held::Marked) << "its deletion mark restored";
}

TEST_F(ElementLifecycleTest, TheActivationDialogsCellsTellTheCheckDigitAndTheDeletedState) {
    std::vector<std::pair<std::u16string, std::u16string>> cells;
    DlgActivateElement dialog(factory);
    // MakeCells is called from within the open dialog. The step is queued here but runs in DoModal
    // below, after SetInput has been given its empty list.
    Step([&](IWindow *window) {
        // The two sources of "Deleted" are tried one at a time and then together: prodels in the
        // row, and the mark passed beside it.
        const struct {
            int32_t key;
            int16_t prodels;
            int32_t marked;
        } cases[] = {{123, 0, 0}, {123, 2, 0}, {123, 0, 1}, {4711, 1, 1}};
        for (const auto &c : cases) {
            proData row;
            row.Clear();
            row.prokeyi = c.key;
            row.prodels = c.prodels;
            LBArray2 out;
            ASSERT_EQ(dialog.MakeCells(row, c.marked, out), 0);
            // The cells are found by their column key, so the test does not depend on the order of
            // the columns.
            const ZTWString *id = out.GetTextAt(out.FindKey(DlgActivateElement::kId));
            const ZTWString *status = out.GetTextAt(out.FindKey(DlgActivateElement::kStatus));
            // A cell that is absent gives a null pointer, which must not be dereferenced below.
            // Leaving the step early also leaves cells short, and the size check after the dialog
            // reports that.
            ASSERT_TRUE(id && status);
            cells.emplace_back(id->GetText(), status->GetText());
        }
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kCancel));
    });
    ZTObjArr none;
    ASSERT_EQ(dialog.SetInput(none, 1), 0);
    ASSERT_EQ(dialog.DoModal(), 0);
    // 1x1 + 2x2 + 3x3 = 14: check digit 4.
    ASSERT_EQ(cells.size(), 4u);
    // The identifier is the key with its check digit appended: 123 and 4 give "1234".
    EXPECT_EQ(cells[0], std::make_pair(std::u16string(u"1234"), std::u16string(u"Active")));
    EXPECT_EQ(cells[1].second, u"Deleted") << "prodels 2 counts as deleted";
    EXPECT_EQ(cells[2].second, u"Deleted") << "marked deleted in the object model";
    // Just the key's own four digits are compared here; the check digit behind them is left out.
    EXPECT_EQ(cells[3].first.substr(0, 4), u"4711");
    EXPECT_EQ(dialog.GetChosen().GetCount(), 0);
}

TEST_F(ElementLifecycleTest, TheUniqueKeyTestComparesOnlyTheConfiguredUserFields) {
    // Element A is given the value "K-100" in the database, and the probes below are compared with
    // that stored row.
    proData stored;
    ASSERT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(kA, kBase), stored), 0);
    stored.provf2c = ZTWString(u"K-100");
    ASSERT_EQ(ClientProMgr(factory).Update(stored), 0) << log.All();
    // The search is confined to one catalogue, so the probe is tested against the catalogue A
    // belongs to.
    const int32_t catalogue = stored.prokatkeyi;
    // The setting is a comma-separated list of column names. In the first case " PROVF2C " is
    // trimmed and matched without regard to case, and prokeyi is passed over because it is no user
    // field. The value itself, unlike the name, is compared exactly, so "k-100" does not match
    // "K-100".
    const struct Case {
        const char *name;
        const char16_t *configured;
        const char16_t *provf2c;
        int32_t expected;
    } cases[] = {
        {"capitals and blanks, then a name that is no user field", u" PROVF2C , prokeyi", u"K-100", 1},
        {"compared case-sensitively", u" PROVF2C , prokeyi", u"k-100", 0},
        {"an empty value never matches", u" PROVF2C , prokeyi", u"", 0},
        {"no user field configured", u"prokeyi", u"K-100", 0},
        {"nothing configured", u"", u"K-100", 0},
        {"another user field", u"provf3c", u"K-100", 0},
        {"text that is no column name reaches no statement", u"provf2c' OR '1'='1", u"K-100", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole configuration, so no field name is carried over from the case before.
        Configure({{u"Elements", u"ElementUniqueKey", c.configured}});
        proData probe;
        // A blank row with one field filled: a match can come from provf2c and from nothing else.
        // This is why the case configured with provf3c expects 0.
        probe.Clear();
        probe.provf2c = ZTWString(c.provf2c);
        EXPECT_EQ(module.HasDuplicateUniqueKey(catalogue, probe), c.expected) << log.All();
    }
    EXPECT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(kA, kBase), stored), 0) << "the table is still there";
}

TEST_F(ElementLifecycleTest, TheCopyAsksForItsSettingsAndRefusesADuplicateUniqueKey) {
    CopyDialogDouble copy;
    g_copy = &copy;
    testsupport::ScopedSlot<CopyElementDialog> dialog{CopyElementDialogSlot, &RunCopyDialog};
    const proKeyObj source(kA, kBase);

    // Cancel copies nothing.
    copy.ok = 0;
    EXPECT_EQ(module.CopyElementIntoDocument(target, source, 10, 10), 0) << log.All();
    // A cancelled copy also returns 0, so the call count shows that the dialog was reached.
    EXPECT_EQ(copy.calls, 1);
    EXPECT_EQ(copy.seen.sameCatalogue, 1);
    EXPECT_EQ(copy.seen.catalogueKey, opened->GetKatKeyValue());
    EXPECT_GE(copy.seen.elementVariants.Find(kBase), 0) << "the element's own variant";
    EXPECT_GE(copy.seen.offeredVariants.Find(opened->GetVariantKavKeyValue()), 0)
        << "the variant of the document's own file is always offered";
    // The catalogue's second variant is on offer as long as nobody holds its file.
    EXPECT_GE(copy.seen.offeredVariants.Find(13500012), 0);
    // Another user's hold on the other variant's file takes that variant out; a hold on the
    // document's own file does not.
    Sql("UPDATE dvf SET dvfbenc = 'ANNA' WHERE dvfkeyi IN (13500321, 13500322)");
    // Both files are held now, yet the expectations differ: the other variant drops out while the
    // document's own variant stays.
    EXPECT_EQ(module.CopyElementIntoDocument(target, source, 10, 10), 0) << log.All();
    EXPECT_LT(copy.seen.offeredVariants.Find(13500012), 0) << "held by another user";
    EXPECT_GE(copy.seen.offeredVariants.Find(opened->GetVariantKavKeyValue()), 0) << "the document's own";
    // The hold is lifted so that it plays no part in the copies that follow.
    Sql("UPDATE dvf SET dvfbenc = '' WHERE dvfkeyi IN (13500321, 13500322)");
    // OK without a target copies nothing either.
    copy.ok = 1;
    // The target list is still empty, so OK has nothing to copy to. The count of 3 covers the
    // cancelled call, the one during the hold and this one.
    EXPECT_EQ(module.CopyElementIntoDocument(target, source, 10, 10), 0);
    EXPECT_EQ(copy.calls, 3);
    EXPECT_TRUE(uitesthooks::Alerts().empty());
    EXPECT_TRUE(Messages().empty());

    // An element of another catalogue whose unique key the document's catalogue holds already.
    proData stored;
    // A duplicate is set up in two steps: A gets "K-100" in the document's catalogue, and B gets
    // the same value in a catalogue of its own.
    ASSERT_EQ(ClientProMgr(factory).LoadByKey(source, stored), 0);
    stored.provf2c = ZTWString(u"K-100");
    ASSERT_EQ(ClientProMgr(factory).Update(stored), 0) << log.All();
    Configure({{u"Elements", u"ElementUniqueKey", u"provf2c"}});
    ASSERT_EQ(ClientProMgr(factory).LoadByKey(proKeyObj(kB, kBase), stored), 0);
    // The next catalogue key up makes B an element from elsewhere, which sameCatalogue reports as
    // 0 below.
    stored.prokatkeyi = stored.prokatkeyi + 1;
    stored.provf2c = ZTWString(u"K-100");
    ASSERT_EQ(ClientProMgr(factory).Update(stored), 0) << log.All();
    // Without a target the copy would end silently, as shown above, and never reach the message
    // about the duplicate key.
    ASSERT_EQ(copy.targets.Add(kBase), 0);
    EXPECT_EQ(module.CopyElementIntoDocument(target, proKeyObj(kB, kBase), 10, 10), 0) << log.All();
    EXPECT_EQ(copy.seen.sameCatalogue, 0);
    EXPECT_EQ(uitesthooks::Alerts(),
              std::vector<std::string>{"The current project already contains an element whose unique key matches "
                                       "the key of the element to copy. The copy process will be terminated."});
    EXPECT_TRUE(Messages().empty()) << "nothing copied";

    // A drop beside every page ends before anything is copied.
    uitesthooks::Alerts().clear();
    // The double still answers OK with a target and the source is of the document's own catalogue,
    // so the drop point is what stops this copy. It lies on no page, and this time the call
    // returns an error instead of 0.
    EXPECT_EQ(module.CopyElementIntoDocument(target, source, -5000, -5000), InErr::UNKNOWN_ERROR) << log.All();
    EXPECT_TRUE(uitesthooks::Alerts().empty());
    EXPECT_TRUE(Messages().empty());
    g_copy = nullptr;
}

TEST_F(ElementLifecycleTest, TheRootStatusOffersWhatThePresentStatusAllows) {
    const proKeyObj key(kA, kBase);
    // The test changes this object directly through SetData, so the module meets each status
    // without a dialog having set it.
    Element *element = elements->FindElement(key, 0);
    ASSERT_NE(element, nullptr);
    // Counts the popups that opened; the step inside the loop raises it.
    int32_t dialogs = 0;
    // Another customer type: nothing is offered.
    EXPECT_EQ(module.SetRootElementStatus(target, key), 0);
    Configure({{u"Admin", u"Customer", u"Brastow"}});
    // Makes sure the setting took effect, since the first call above, made without it, returned 0
    // and opened no dialog.
    ASSERT_EQ(CentralConfig(factory).IsCustomer(5), 1);

    // The entries the popup offers, and whether OK may be pressed before another entry is
    // chosen (a status set elsewhere is offered as the one this dialog sets).
    const struct Case {
        // The status the element has before the popup opens. The table runs from 4, which allows
        // no change and opens nothing, through 0 with the longest choice to 2, which leaves a
        // single entry.
        int16_t status;
        int32_t entries; // 0: no dialog
        int32_t okAtOnce;
    } cases[] = {{4, 0, 0}, {0, 3, 0}, {1, 2, 1}, {2, 1, 1}, {3, 2, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        // Starts from the element's present data and sets the status afresh, so a round does not
        // depend on the one before.
        proData row = element->GetData();
        row.prorefs = c.status;
        row.provf3c = ZTWString(u"North");
        ASSERT_GE(element->SetData(row), 0) << "the element's change state";
        int32_t entries = 0, okAtOnce = -1;
        // No step is queued where no dialog is expected. It would stay in the queue and be run by
        // the next case's popup.
        if (c.entries)
            Step([&](IWindow *window) {
                ++dialogs;
                // Read before an entry is chosen, because choosing one may enable OK.
                okAtOnce = Enabled(window, uitesthooks::kOk);
                // The last entry offered can be chosen.
                if (hostsim::user::Choose(window, view_dlg_select_popup::kPopup, c.entries - 1))
                    entries = c.entries;
                ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kCancel));
            });
        // The difference to this count shows whether this one call opened a dialog; for status 4
        // it must be 0.
        const int32_t before = dialogs;
        EXPECT_EQ(module.SetRootElementStatus(target, key), 0) << log.All();
        EXPECT_EQ(dialogs - before, c.entries ? 1 : 0);
        EXPECT_EQ(entries, c.entries);
        if (c.entries)
            EXPECT_EQ(okAtOnce, c.okAtOnce);
        EXPECT_EQ(element->GetData().prorefs, c.status) << "Cancel changes nothing";
        EXPECT_TRUE(Messages().empty());
    }
}

} // namespace element_lifecycle_test

namespace element_lifecycle_test {

// The component slug of the frame: (component, element).
inline std::pair<int32_t, int32_t> SlugOf(IDataBase *db, UID frame) {
    KomSlug slug;
    // A frame without a slug gives the pair (0, 0), which none of the expected pairs equals.
    if (!IxSlugUtils::GetSlug(UIDRefToIxUIDRef(UIDRef(db, frame)), slug))
        return {0, 0};
    return {slug.komkey, slug.prokey};
}

TEST_F(ElementLifecycleTest, AfterASplitThePageItemsFollowTheSplitElementAndItsMatchingComponents) {
    constexpr int32_t kSplit = 13500190;
    // The old element's variant-free components: a photo and a caption with counterparts in the
    // split element (by name, by source), and a price without one.
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
        "komrakkeyi, komkopi) VALUES (13509001, 0, 13500111, 0, 'Photo', 1, 3, 0, 0, 0), "
        "(13509002, 0, 13500111, 0, 'Caption', 1, 2, 0, 0, 0), (13509003, 0, 13500111, 0, 'Price', 1, 4, 0, 0, 0), "
        "(13509011, 0, 13500190, 0, 'Photo', 1, 3, 0, 0, 0), (13509012, 0, 13500190, 0, 'Layout', 1, 2, 0, 0, "
        "13509002), (13509013, 0, 13500190, 0, 'Price', 1, 2, 0, 0, 0)");
    const Element *old = elements->FindElement(proKeyObj(kA, kBase), 0);
    ASSERT_NE(old, nullptr);
    // The split element is a copy of A's row with a key of its own and A's key in prospli. That
    // field is what ties a split element to the one it came from.
    proData split = old->GetData();
    split.prokeyi = kSplit;
    split.prospli = kA;
    split.probezc = ZTWString(u"A split");
    ASSERT_EQ(elements->RegisterElement(split), 0);

    const UID layer = driver.LayerOf(db);
    ASSERT_NE(layer, kInvalidUID);
    // Traced through the rows above: Photo 13509001 finds 13509011 by its name. Caption 13509002
    // finds 13509012, named "Layout", because that row has 13509002 in komkopi. Price 13509003 has
    // type 4 while the split element's "Price" has type 2, so the names agree but the kinds do
    // not, and the component key stays.
    const struct Frame {
        int32_t component, element;
        std::pair<int32_t, int32_t> after;
    } frames[] = {
        {13509001, kA, {13509011, kSplit}},
        {13509002, kA, {13509012, kSplit}},
        {13509003, kA, {13509003, kSplit}}, // no counterpart of its kind: only the element changes
        {13509099, kB, {13509099, kB}},     // another element's item stays as it is
    };
    std::vector<UID> made;
    for (const Frame &f : frames) {
        // Frames 15 points high are set 20 points apart, at 0, 20, 40 and 60, so they do not
        // overlap.
        const double top = 20.0 * static_cast<double>(made.size());
        const UID frame = driver.Frame(db, layer, PMRect(10, top, 50, top + 15));
        ASSERT_NE(frame, kInvalidUID);
        KomSlug slug(f.component, f.element, 0, 0, 3, 1);
        ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(db, frame)), slug), 0);
        made.push_back(frame);
    }

    // An element that was not split changes nothing.
    ZTObjArr unsplit;
    // B has no split partner, so all four frames must keep the pairs they were made with.
    ASSERT_EQ(unsplit.Add(proKeyObj(kB, kBase)), 0);
    EXPECT_EQ(module.RelinkSplitComponents(target, opened, unsplit), 0) << log.All();
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(SlugOf(db, made[i]), std::make_pair(frames[i].component, frames[i].element)) << i;

    ZTObjArr splitOff;
    // A is now the element that was split. The frame of B is in the same document and must stay
    // untouched by this second call.
    ASSERT_EQ(splitOff.Add(proKeyObj(kA, kBase)), 0);
    EXPECT_EQ(module.RelinkSplitComponents(target, opened, splitOff), 0) << log.All();
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(SlugOf(db, made[i]), frames[i].after) << i;
    // A missing object model is no error: the call returns 0.
    EXPECT_EQ(module.RelinkSplitComponents(target, nullptr, splitOff), 0) << "nothing without the document";
}

} // namespace element_lifecycle_test

namespace element_lifecycle_test {

TEST_F(ElementLifecycleTest, AnElementDroppedOntoTheFrontDocumentIsCopiedThere) {
    IxModuleManager modules; // owns the module it holds
    // Handed over to modules below, which deletes it, so there is no delete here. It is a module
    // of its own because the fixture's member cannot be given away.
    auto *held = new ModEleArtData;
    held->SetApp(app.get());
    modules.Add(held);
    // From here on the session data hands out this manager, through which the receiver can get at
    // the module.
    g_modules = &modules;
    CopyDialogDouble copy;
    // The dialog answers Cancel. That it was asked is proof enough that the drop arrived, and
    // nothing needs to be copied.
    copy.ok = 0;
    g_copy = &copy;
    testsupport::ScopedSlot<CopyElementDialog> dialog{CopyElementDialogSlot, &RunCopyDialog};
    IxUIDRef front;
    ASSERT_EQ(IxDocUtils::GetFrontDocument(front), 1);
    ASSERT_FALSE(front.IsNull()) << "the test's document is the front one";

    ModEleArtDataMsgEventReceiver receiver;
    // Plays the sender of the message: it writes the key, the variant and the drop point into a
    // buffer and lets the receiver read them from there. With readable false the buffer stays
    // empty, as for a message that holds no data.
    const auto drop = [&](int32_t key, int32_t variant, bool readable) {
        ZTBuffer buffer;
        if (readable) {
            IxStorageWriter writer(&buffer);
            KeyPointMessage message(MessageIds::kElementDropped, key, variant, 30.5, 40.25);
            EXPECT_EQ(writer.Write(message), 0);
        }
        IxStorageReader reader(&buffer);
        // The receiver answers 0 for a message it cannot use as well, so the number of dialogs is
        // what tells the cases apart.
        EXPECT_EQ(receiver.OnMessage(MessageIds::kElementDropped, reader), 0);
    };
    drop(kA, kBase, true);
    EXPECT_EQ(copy.calls, 1) << "the copy asks for its settings";
    EXPECT_GE(copy.seen.elementVariants.Find(kBase), 0) << "for the dropped element";
    // A readable message that names no element, followed by one that cannot be read. Neither may
    // reach the copy, so the count stays at 1.
    drop(0, 0, true);
    drop(kA, kBase, false);
    EXPECT_EQ(copy.calls, 1) << "no element named, nothing copied";

    g_copy = nullptr;
    // Cleared before modules goes out of scope at the end of the test, so the session data does
    // not hand out a dead manager.
    g_modules = nullptr;
}

} // namespace element_lifecycle_test

namespace element_lifecycle_test {

// The variant SetUp adds to the catalogue. It does not exist in the tests of the plain
// ElementLifecycleTest.
constexpr int32_t kEast = 13500013;
constexpr const char *kServicesNs = "http://elements.order.test/xsd";

// The element services of the stand-in server on the test's database; the order catalogue's
// variants typed "Base", "South" and "East", element A also in the east.
class ElementServicesTest : public ElementLifecycleTest {
protected:
    void SetUp() override {
        ElementLifecycleTest::SetUp();
        if (HasFatalFailure())
            return;
        // An element is one key with a row for each variant: the last insert repeats A's key
        // 13500111 under variant 13500013, so A is in three variants. The variant types supply the
        // names the selection tree shows.
        Sql("INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES "
            "(13500801, 13500001, 0, 0, 'Base'), (13500802, 13500001, 0, 0, 'South'), "
            "(13500803, 13500001, 0, 0, 'East');"
            "UPDATE kav SET kavkvtkeyi = 13500801 WHERE kavkeyi = 13500011;"
            "UPDATE kav SET kavkvtkeyi = 13500802 WHERE kavkeyi = 13500012;"
            "INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES "
            "(13500013, 13500001, 13500803, 13500011, 'Order east');"
            "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, pronums, propnrs, "
            "protyps, prodels, proflgi, proetykeyi, proptys, promaskeyi, provnrs) VALUES "
            "(13500111, 13500013, 13500001, 'A', 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1)");
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir + "/standin", m_file, kServicesNs));
        psys::SetSettingOverride("WS_NAMESPACE_ElementServiceNG", kServicesNs);
        // Throws away the calls made while starting, so ElementCalls reports those of the test
        // alone.
        server.TakeSoapCalls();
        // The test's hold on the open document outlives the release around the service's work.
        opened->AddRef();
    }
    // Gives back the additional hold first; the base TearDown then releases the fixture's own. The
    // server stops last, after the session has been closed.
    void TearDown() override {
        if (opened)
            opened->Release();
        psys::ClearSettingOverride("WS_NAMESPACE_ElementServiceNG");
        documentservices::ClearSettings();
        ElementLifecycleTest::TearDown();
        server.Stop();
    }
    // The element service's calls since the last look, without the session's value.
    std::vector<std::string> ElementCalls() {
        std::vector<std::string> out;
        for (std::string call : server.TakeSoapCalls()) {
            if (call.rfind("ElementServiceNG.", 0) != 0)
                continue;
            // The session's value differs from run to run, so it is cut out and the name kept:
            // "(sid=abc,proKey=1" becomes "(sid=,proKey=1". The 5 is the length of "(sid=", and
            // the value ends at the next comma or closing bracket.
            if (const size_t sid = call.find("(sid="); sid != std::string::npos)
                call.erase(sid + 5, call.find_first_of(",)", sid) - sid - 5);
            out.push_back(call);
        }
        return out;
    }
    // "key/variant prospli" of every row of the element keys, in key order.
    std::string RowsOf(const std::string &keys) {
        // The keys go into the statement as they are, separated by commas. An empty prospli shows
        // as 0, so "13500111/13500012 0" is a row that is not split off from anything. Sorting in
        // the inner query gives the text a fixed order to compare.
        return Text("SELECT group_concat(prokeyi || '/' || prokavkeyi || ' ' || COALESCE(prospli, 0), '; ') FROM "
                    "(SELECT * FROM pro WHERE prokeyi IN (" +
                    keys + ") ORDER BY prokeyi, prokavkeyi)");
    }

    servicestest::StandinServer server;
    servicestest::ServicesAt services;
};

TEST_F(ElementServicesTest, SplittingSendsTheChosenVariantsAndTheDocumentsItemsFollowTheSplitElement) {
    const UID layer = driver.LayerOf(db);
    ASSERT_NE(layer, kInvalidUID);
    const UID frame = driver.Frame(db, layer, PMRect(10, 10, 50, 25));
    // The frame names element A under its old key, so the effect of the split on the page can be
    // read from its slug.
    KomSlug slug(13509001, kA, 0, 0, 3, 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(UIDRefToIxUIDRef(UIDRef(db, frame)), slug), 0);
    // Read before the split, because new elements take the keys that follow the highest one in the
    // table.
    const std::string nextKey = Text("SELECT MAX(prokeyi) + 1 FROM pro");
    // Saved: the split does not ask to save first.
    IxDocUtils::SetModified(target, 0);

    std::vector<std::u16string> rows;
    Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_variant::kTree});
        // The variants become rows of the tree once "All variants" is expanded. After that the
        // rows are 0 for the group heading, 1 for "All variants", 2 for Base, 3 for East and 4 for
        // South, and the clicks below count on these numbers.
        screen.ClickExpander(view_select_variant::kTree, 1);
        rows = selectionuser::TreeRows(window, view_select_variant::kTree);
        // Base and East go; South keeps the element.
        screen.ClickNode(view_select_variant::kTree, 2);
        // The Ctrl click adds East to the selection; a plain click would replace Base.
        screen.CtrlClickNode(view_select_variant::kTree, 3);
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kOk));
    });
    ZTObjArr split;
    // The element is named in one variant, yet the tree offers all three it has rows in.
    ASSERT_EQ(split.Add(proKeyObj(kA, kBase)), 0);
    EXPECT_EQ(module.SplitElementVariants(target, split), 0) << log.All();
    EXPECT_EQ(rows, (std::vector<std::u16string>{u"Variant groups", u"All variants", u"  Base", u"  East",
                                                 u"  South"}))
        << "the element's three variants by their types";
    // The two selected variants go out in a single call. South, 13500012, is not among them and so
    // keeps the old key.
    EXPECT_EQ(ElementCalls(), std::vector<std::string>{"ElementServiceNG.splitElement(sid=,proKey=13500111,"
                                                       "kavKeys=13500011,kavKeys=13500013)"});
    // The split makes two elements, with the next key and the one after it, in the order the
    // variants were sent.
    const std::string made = std::to_string(std::stoi(nextKey));
    const std::string made2 = std::to_string(std::stoi(nextKey) + 1);
    EXPECT_EQ(RowsOf("13500111, " + made + ", " + made2),
              "13500111/13500012 0; " + made + "/13500011 13500111; " + made2 + "/13500013 13500111")
        << "each variant split off became an element of its own, its partner noted";
    // The document is of the variant Base, which went to the first new key. The component key is
    // unchanged.
    EXPECT_EQ(SlugOf(db, frame), std::make_pair(13509001, std::stoi(made)))
        << "the document's own variant was split off: its page item names the new element";
    EXPECT_TRUE(uitesthooks::Alerts().empty()) << (uitesthooks::Alerts().empty() ? std::string() : uitesthooks::Alerts()[0]);
}

TEST_F(ElementServicesTest, MergingBringsThePartnersRowsBackUnderTheElement) {
    // A split partner of A holds the east: merged back, A is in every variant again.
    Sql("UPDATE pro SET prokeyi = 13500195, prospli = 13500111 WHERE prokeyi = 13500111 AND prokavkeyi = 13500013");
    const Element *element = elements->FindElement(proKeyObj(kA, kBase), 0);
    ASSERT_NE(element, nullptr);
    // Filled by GetMergeState with the variants the partners hold, and passed in again after the
    // merge to see it emptied.
    ZTWString partnerNames;
    EXPECT_EQ(element->GetMergeState(&partnerNames), 1) << "a partner holds a variant";
    EXPECT_EQ(testsupport::Narrow(partnerNames), "Order east") << "the partner's variant by its name";
    std::vector<std::u16string> rows;
    Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_variant::kTree});
        screen.ClickExpander(view_select_variant::kTree, 1);
        rows = selectionuser::TreeRows(window, view_select_variant::kTree);
        // The tree has the same rows as in the split test, although East now belongs to the
        // partner 13500195 and not to A.
        screen.ClickNode(view_select_variant::kTree, 3); // East, the partner's
        ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kOk));
    });
    EXPECT_EQ(module.MergeElementVariants(target, proKeyObj(kA, kBase)), 0) << log.All();
    EXPECT_EQ(rows, (std::vector<std::u16string>{u"Variant groups", u"All variants", u"  Base", u"  East",
                                                 u"  South"}))
        << "the element's own variants and its partner's";
    // kavKey is the variant A was named with, and kavKeys holds the partner's variant to be
    // brought back.
    EXPECT_EQ(ElementCalls(), std::vector<std::string>{"ElementServiceNG.mergeElement(sid=,proKey=13500111,"
                                                       "kavKey=13500011,kavKeys=13500013)"});
    // No row is left under 13500195: the partner's row has taken A's key again, and its prospli is
    // back to 0.
    EXPECT_EQ(RowsOf("13500111, 13500195"), "13500111/13500011 0; 13500111/13500012 0; 13500111/13500013 0");
    // Looked up again because the merge changes the element, and the pointer from before need not
    // stay valid.
    const Element *merged = elements->FindElement(proKeyObj(kA, kBase), 0);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetMergeState(&partnerNames), 0) << "no partner left";
    EXPECT_TRUE(partnerNames.IsEmpty());
}

// The server works on the database a test names, and on its own again once the name is cleared.
TEST_F(ElementServicesTest, TheElementServicesWorkOnTheDatabaseTheServerIsToldOf) {
    const std::string other = m_dir + "/other.db";
    Sql("VACUUM INTO '" + other + "'"); // with what the journal holds yet
    // The same split is set up in both databases, so they start out alike and a merge shows in the
    // one the server really worked on.
    Sql("UPDATE pro SET prokeyi = 13500195, prospli = 13500111 WHERE prokeyi = 13500111 AND prokavkeyi = 13500013");
    testsupport::RunSql(other, "UPDATE pro SET prokeyi = 13500195, prospli = 13500111 WHERE prokeyi = 13500111 AND "
                               "prokavkeyi = 13500013");
    // Goes straight to the element manager, without the module or a dialog. The three result lists
    // are required by the call and not looked at, since the check is made on the database rows.
    const auto merge = [&] {
        ZTObjArr variants, created, changed, removed;
        EXPECT_EQ(variants.Add(kavKeyObj(kEast)), 0);
        return elements->MergeElements(proKeyObj(kA, kBase), variants, created, changed, removed);
    };
    const std::string merged = "13500111/13500011 0; 13500111/13500012 0; 13500111/13500013 0";
    // The state both databases start from; East lies under the partner's key with A noted in
    // prospli.
    const std::string apart = "13500111/13500011 0; 13500111/13500012 0; 13500195/13500013 13500111";
    ASSERT_EQ(server.Control("soap elements-database=" + other), "ok\n");
    EXPECT_EQ(merge(), 0) << log.All();
    EXPECT_EQ(testsupport::QueryText(other, "SELECT group_concat(prokeyi || '/' || prokavkeyi || ' ' || "
                                            "COALESCE(prospli, 0), '; ') FROM (SELECT * FROM pro WHERE prokeyi IN "
                                            "(13500111, 13500195) ORDER BY prokeyi, prokavkeyi)"),
              merged);
    EXPECT_EQ(RowsOf("13500111, 13500195"), apart) << "the server's own database untouched";
    ASSERT_EQ(server.Control("soap elements-database="), "ok\n");
    EXPECT_EQ(merge(), 0) << log.All();
    EXPECT_EQ(RowsOf("13500111, 13500195"), merged);
}

TEST_F(ElementServicesTest, ACopyGoesToTheChosenVariantWithItsComponentsMovedToTheDropPoint) {
    // C's two placed components on its first page, 8 and 10 points apart.
    Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
        "komrakkeyi, komkopi, komplas, kompoxi, kompoyi, komwidi, komheii, komsnrs) VALUES "
        "(13509101, 13500011, 13500113, 0, 'Photo', 1, 3, 0, 0, 0, 1, 786432, 524288, 327680, 327680, 2), "
        "(13509102, 13500011, 13500113, 0, 'Caption', 1, 2, 0, 0, 0, 1, 1310720, 1179648, 327680, 327680, 2)");
    CopyDialogDouble copy;
    g_copy = &copy;
    // The copy goes to the second variant, not to the variant C is taken from.
    ASSERT_EQ(copy.targets.Add(13500012), 0);
    // Asks for the components to be copied along with the element.
    copy.components = 1;
    testsupport::ScopedSlot<CopyElementDialog> dialog{CopyElementDialogSlot, &RunCopyDialog};
    // Taken before the copy, so it is the key the new element will get.
    const std::string nextKey = Text("SELECT MAX(prokeyi) + 1 FROM pro");
    EXPECT_EQ(module.CopyElementIntoDocument(target, proKeyObj(kC, kBase), 30, 40), 0) << log.All();
    g_copy = nullptr;
    const std::vector<std::string> calls = ElementCalls();
    ASSERT_EQ(calls.size(), 1u);
    // Compares the beginning of the call; what follows the target variants is left open.
    EXPECT_EQ(calls[0].rfind("ElementServiceNG.copy(sid=,prokeyi=13500113,proKavkey=13500011,targetKavkeys=13500012", 0),
              0u)
        << calls[0];
    EXPECT_EQ(RowsOf(nextKey), nextKey + "/13500012 0") << "a new element in the chosen variant";
    const std::string components = Text("SELECT group_concat(komkeyi, ' ') FROM (SELECT komkeyi FROM kom WHERE "
                                        "komprokeyi = " + nextKey + " AND komkavkeyi = 13500012 ORDER BY komkeyi)");
    // The keys are joined by blanks, so one blank means two components.
    EXPECT_EQ(std::count(components.begin(), components.end(), ' '), 1) << components << ": with both components";

    // The copy lies at the drop point on the first page, its components keeping their distance.
    IxLayObjInfo page;
    // The page under the drop point supplies the origin that the components' expected positions
    // are measured from.
    ASSERT_EQ(InLayoutUtils::GetPageAtPoint(target, ZTRealPoint(30, 40), page), 0);
    ZTRealPoint origin;
    ASSERT_EQ(InLayoutUtils::GetPageOrigin(page.GetPage(), origin), 0);
    const Element *made = elements->FindElement(proKeyObj(std::stoi(nextKey), 13500012), 0);
    ASSERT_NE(made, nullptr);
    // The element keeps the drop point itself, whereas its components below are placed relative to
    // the page's origin.
    EXPECT_EQ(made->GetData().propoxi, DoubleToFixed(30));
    EXPECT_EQ(made->GetData().propoyi, DoubleToFixed(40));
    // Splits the two keys apart. They are in ascending order, so the first one is taken for the
    // copy of Photo and the second for that of Caption.
    const size_t gap = components.find(' ');
    ASSERT_NE(gap, std::string::npos);
    // Positions are stored in units of 1/65536 point, so Photo starts at 12, 8 and Caption at 20,
    // 18. Photo lands on the drop point 30, 40 and Caption keeps its distance of 8 and 10, at 38,
    // 50. The page's origin is then taken off both.
    const struct Placed {
        int32_t key;
        double x, y;
    } placed[] = {{std::stoi(components.substr(0, gap)), 30 - origin.x, 40 - origin.y},
                  {std::stoi(components.substr(gap + 1)), 38 - origin.x, 50 - origin.y}};
    for (const Placed &p : placed) {
        const LComponent *component = ClientComponentMgr(factory).FindComponent(komKeyObj(p.key, 13500012), 0);
        ASSERT_NE(component, nullptr) << p.key;
        EXPECT_EQ(component->GetData().kompoxi, DoubleToFixed(p.x)) << p.key;
        EXPECT_EQ(component->GetData().kompoyi, DoubleToFixed(p.y)) << p.key;
        // The source components were on page 2, so the page number has to be rewritten together
        // with the position.
        EXPECT_EQ(component->GetData().komsnrs, 1) << "the document's first page";
    }
    EXPECT_EQ(Messages(), std::vector<int32_t>{1026});
    EXPECT_EQ(opened->IsMarked(7), 0) << "compression is off";

    // With compression on, a moved element marks the document and names the documents that
    // show the element for the compressor.
    Configure({{u"Compressor", u"CompressionEnabled", u"Y"}});
    // From here on ComponentEditRight answers the question about the document's status with 1,
    // whatever document is asked about.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId,
                                            new ComponentEditRight(ObjectModel())),
              0);
    copy.move = 1;
    // The pointer was reset after the first copy and has to be set again, as RunCopyDialog would
    // otherwise use a null pointer. The targets and the wish for components still stand.
    g_copy = &copy;
    // The first copy is in the table by now, so this is a new, higher key.
    const std::string moved = Text("SELECT MAX(prokeyi) + 1 FROM pro");
    EXPECT_EQ(module.CopyElementIntoDocument(target, proKeyObj(kC, kBase), 30, 40), 0) << log.All();
    g_copy = nullptr;
    EXPECT_EQ(opened->IsMarked(7), 1);
    // Finds the documents of the variant whose page range meets the element's. Two ranges meet
    // when each begins no later than the other ends: pages 1 to 4 and an element on 4 to 5 share
    // page 4.
    const std::string showing =
        Text("SELECT group_concat(dokkeyi, ' ') FROM (SELECT DISTINCT dokkeyi FROM dok, pro WHERE prokeyi = " + moved +
             " AND prokavkeyi = 13500012 AND dokkavkeyi = prokavkeyi AND doksnli >= prosnei AND doksnei <= prosnli "
             "ORDER BY dokkeyi)");
    // Were this empty, the comparison below would also succeed with a document that names no keys
    // at all.
    ASSERT_FALSE(showing.empty()) << "the test's document shows the copy";
    std::string named;
    ZTKeyArr keys;
    ASSERT_EQ(keys.CopyFrom(opened->GetCompressionKeys()), 0);
    // The query is ordered by key, so the list is sorted to match. This is done on a copy, which
    // leaves the document's own list as it is.
    keys.SetSorted(1);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        named += (i ? " " : "") + std::to_string(keys.GetAt(i));
    EXPECT_EQ(named, showing);
    // The message of the first copy was taken off the queue above, so this one belongs to the
    // second.
    EXPECT_EQ(Messages(), std::vector<int32_t>{1026});
}

} // namespace element_lifecycle_test

namespace element_lifecycle_test {

TEST_F(ElementLifecycleTest, TheMainBrandsElementTakesItsRootStatusInEveryVariant) {
    Configure({{u"Admin", u"Customer", u"Brastow"}});
    // Just the exact name "D" carries the status over to the other variant. A small letter,
    // another name or a trailing blank leaves that row at 0, so the name is compared without
    // trimming or folding case.
    const struct Case {
        const char16_t *variantName;
        int16_t southAfter; // the other variant's row
    } cases[] = {{u"D", 3}, {u"d", 0}, {u"Order base", 0}, {u"D ", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.variantName)));
        // Both rows go back to status 0 in each round. Otherwise the 3 that the "D" case leaves in
        // the second variant would still be there when the "d" case expects 0.
        for (const int32_t variant : {kBase, 13500012}) {
            Element *element = elements->FindElement(proKeyObj(kA, variant), 0);
            ASSERT_NE(element, nullptr);
            proData row = element->GetData();
            row.prorefs = 0;
            row.provf3c = ZTWString(u"North");
            row.provf4c = ZTWString(u"Lamps");
            ASSERT_GE(element->SetData(row), 0);
        }
        // The element's own variant under the case's name, as the catalogue holds it.
        kavData named = catalogs->variants.at(kBase)->GetData();
        named.kavbezc = ZTWString(c.variantName);
        // The data was copied into named beforehand, because it belongs to the object deleted
        // here. The new variant takes the same place in the map, so a lookup by key finds the
        // changed name.
        delete catalogs->variants[kBase];
        catalogs->variants[kBase] = new CatalogVariant(model, named);

        Step([&](IWindow *window) {
            ASSERT_TRUE(hostsim::user::Choose(window, view_dlg_select_popup::kPopup, 1)); // for the brand
            ASSERT_TRUE(hostsim::user::Click(window, uitesthooks::kOk));
        });
        EXPECT_EQ(module.SetRootElementStatus(target, proKeyObj(kA, kBase)), 0) << log.All();
        EXPECT_EQ(elements->FindElement(proKeyObj(kA, kBase), 0)->GetData().prorefs, 3);
        // The element's own row gets status 3 in all four cases; it is this row of the other
        // variant that tells them apart.
        EXPECT_EQ(elements->FindElement(proKeyObj(kA, 13500012), 0)->GetData().prorefs, c.southAfter);
        // One message is expected even where two rows were changed.
        EXPECT_EQ(Messages(), std::vector<int32_t>{1026});
    }
}

} // namespace element_lifecycle_test
