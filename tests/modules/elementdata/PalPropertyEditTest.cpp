// The placeholder palette in the headless host over the element list's demo copy: the terrace's
// name in three project variants of the shop, the user's right to update the document's
// placeholders given by a double. What the palette shows, what Apply writes and what it refuses.
#include "app/core/MessageIds.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "app/ui/UiViewResources.h"
#include "modules/elementdata/DlgSelectVariant.h"
#include "modules/elementdata/ElementLifecycleViews.h"
#include "modules/elementdata/ModEleArtData.h"
#include "modules/elementdata/PalPropertyEdit.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/PaletteHandles.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "modules/elementdata/ModEleArtDataMsgEventReceiver.h"
#include "datamodel/artData.h"
#include "datamodel/katData.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Document.h"
#include "datamodel/kavData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/lanData.h"
#include "modules/elementdata/PalEditElementListData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/objects/CatalogVariant.h"
#include "datamodel/proData.h"
#include "managers/objects/Article.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/modules/elementdata/ElementDataDialogHost.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pal_property_edit_test {

using namespace elementliststest;
using P = PalPropertyEdit;

// These keys repeat the literals of the two kav rows that BeforeLogin inserts, and the first
// test's file rows name them as numbers again, so a changed key has to be changed in all three
// places.
constexpr int32_t kNorthern = 15209101, kSouthern = 15209102;

// The element the front document's selection belongs to; 0 for none.
int32_t g_selectedElement = 0;

// The right to update a document's placeholders: its answer and out argument.
class PlaceholderRight : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    // The return value and the out argument are set apart. A test that sets answer to 0 leaves
    // outValue at 1, and Apply still refuses, so the return value by itself is enough to withdraw
    // the right.
    int32_t MayUpdatePlaceHolders(const dokKeyObj &, int32_t *out) override {
        if (out)
            *out = outValue;
        return answer;
    }
    // Stands for the document status in the compression test, which sets components anew for each
    // of its cases.
    int32_t StatusAllowsComponentEdit(const dvfKeyObj &) override { return components; }
    int32_t answer = 1, outValue = 1, components = 1;
};

// Builds the module, the doubles and the palette on top of the demo session. A test hands the
// palette a description through ShowTerrace or ShowPlaceholder, acts as the user with Type or a
// click, and calls Apply. Shown and Enabled then read the widgets, Held asks the element manager,
// Name asks the database and Posted the message queue.
class PalPropertyEditTest : public ElementListsDemoSession {
protected:
    void BeforeLogin() override {
        // The demo variant 15200003 gets the type Base, and the two new variants hang below it
        // with the types North and South. The terrace is one element, 15200210, with a row for
        // each variant, so prokeyi repeats and prokavkeyi tells the rows apart. The menu entries
        // differ in shown text and content, Matt against matt, which lets a test see which of the
        // two is stored.
        Sql(R"(
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (15209201, 15200001, 0, 0, 'Base');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (15209202, 15200001, 0, 0, 'North');
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (15209203, 15200001, 0, 0, 'South');
UPDATE kav SET kavkvtkeyi = 15209201 WHERE kavkeyi = 15200003;
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (15209101, 15200002, 15209202, 15200003, 'Spring north');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (15209102, 15200002, 15209203, 15200003, 'Spring south');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, proartkeyi, proprsnums, probezc, prosnei, prosnli, provnrs, proptys, protyps, prodels, propnrs) VALUES (15200210, 15209101, 15200002, 15200060, 15200110, 1, 'Terrace', 1, 1, 1, 0, 0, 0, 3);
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (9501, 15200001, 1, 'Finish');
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (15209511, 0, 9501, 0, 1, 'Gloss', 'gloss', 0, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (15209512, 0, 9501, 0, 2, 'Matt', 'matt', 0, NULL);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, proartkeyi, proprsnums, probezc, prosnei, prosnli, provnrs, proptys, protyps, prodels, propnrs) VALUES (15200210, 15209102, 15200002, 15200060, 15200110, 1, 'Terrace', 1, 1, 1, 0, 0, 0, 3);
)");
    }
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        // A fatal failure in the base SetUp leaves that function but not this one, so without the
        // check the code below would run on a half-built session.
        if (HasFatalFailure())
            return;
        session = std::make_unique<SessionModules>(modules);
        module = new ModEleArtData; // registers itself; the manager deletes it
        module->SetApp(app.get());
        right = new PlaceholderRight(ObjectModel());
        // From here the registry owns the double. The tests keep the raw pointer to change its
        // answers while the palette is in use.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, right), 0);
        // Starts from the routines now in the slot and replaces three of them, so the others stay
        // as they were.
        FrontDocumentRoutines routines = FrontDocumentRoutinesSlot.Get();
        // The document's own variant is 15200003, the same one whose type is set to Base in
        // BeforeLogin and which the palette reports as the current variant.
        routines.readDocKeyFromDokSlug = [](const IxUIDRef &, dokKeyObj &key) {
            key = dokKeyObj(15209300, 15200003);
            return 0;
        };
        // The type key has to agree with the Base type that the SQL gives the document's variant,
        // since the selection dialog preselects the current variant's type.
        routines.getDocKvtKey = [](DataModelFactory *, const IxUIDRef &, kvtKeyObj &key) {
            key = kvtKeyObj(15209201);
            return 0;
        };
        // The values are read for the selected element: the terrace's text is selected.
        g_selectedElement = kTerrace;
        // The lambda captures nothing, so the selected element lives in a variable at namespace
        // level. The result is 1 with a selection and 0 without one. The component key is left
        // untouched.
        routines.getSelectionElement = [](DataModelFactory *, const IxUIDRef &, proKeyObj &element, komKeyObj &) {
            element = proKeyObj(g_selectedElement, kVariant);
            return g_selectedElement != 0 ? 1 : 0;
        };
        front = std::make_unique<testsupport::ScopedSlot<FrontDocumentRoutines>>(FrontDocumentRoutinesSlot, routines);
        hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, ElementLifecycleViewResources());
        // The palette comes after the double, the routines and the view resources, so that these
        // are in place when its controls are made and filled.
        palette = std::make_unique<P>(*app);
        ASSERT_NE(palette->GetImpl(), nullptr);
        palette->GetImpl()->CreateControls();
        palette->GetImpl()->InitControls();
        IxPaletteSetConfig set;
        ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
        // Checks that the panel was registered under the palette's window id before it is shown.
        // On failure the list of known panels is printed.
        ASSERT_NE(ui.host.Panel(P::kWindowId), nullptr) << ui.host.DumpPanels();
        ui.host.ShowPanel(P::kWindowId);
        hostDocument = ui.host.OpenDocument();
    }
    // Runs even when SetUp stopped at a failed assertion, so each step must bear a member that was
    // not set: reset does nothing on an empty pointer, and the host document is tested first. The
    // palette goes first, while the routines, the session and the database are still there, and
    // the base session goes last.
    void TearDown() override {
        palette.reset();
        if (hostDocument)
            ui.host.CloseDocument(hostDocument);
        front.reset();
        session.reset();
        ElementListsDemoSession::TearDown();
    }
    // The terrace's name as the description reads it: in its three variants, the base current.
    void TerraceName(PlhPropertyInfo &info) {
        info.label = ZTWString(u"Element name");
        info.valueType = 1;
        info.column = proData().FindColumn("probezc");
        info.maxLength = 12;
        info.rowClassId = proData::kClassId;
        info.variantKey = kavKeyObj(kVariant);
        info.mayEdit = 1;
        EXPECT_EQ(info.targetVariants.Add(ZTWString(u"Spring base"), kVariant), 0);
        EXPECT_EQ(info.targetVariants.Add(ZTWString(u"Spring north"), kNorthern), 0);
        EXPECT_EQ(info.targetVariants.Add(ZTWString(u"Spring south"), kSouthern), 0);
        for (int32_t variant : {kVariant, kNorthern, kSouthern})
            EXPECT_EQ(info.targetKeys.Add(proKeyObj(kTerrace, variant)), 0);
    }
    // The printed text is the placeholder's text in the document. With the right to edit the
    // palette shows the stored name, and without it the printed text, so the default empty text
    // does no harm to the editable case.
    void ShowTerrace(bool mayEdit = true, const char16_t *printed = u"") {
        PlhPropertyInfo info(app.get());
        TerraceName(info);
        info.mayEdit = mayEdit ? 1 : 0;
        info.currentText = ZTWString(printed);
        palette->ShowPlaceholder(info);
    }
    // The element changes queued since the last call; taken away.
    int32_t Posted() {
        IxMsgEventManager *messages = IxMsgEventManager::Get();
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(*messages))
            count += m.id == MessageIds::kElementsChanged ? 1 : 0;
        messages->RemoveQueued(MessageIds::kElementsChanged);
        return count;
    }
    IControlView *Widget(WidgetID id) { return ui.host.PanelWidget(P::kWindowId, id); }
    // Gives an empty text for a widget without text data as well as for an empty field. Where
    // emptiness is the point, check a filled field beforehand, as the test of the emptied palette
    // does. The string is translated first because a PMString may hold a key instead of the text
    // to show.
    std::u16string Shown(WidgetID id) {
        InterfacePtr<ITextControlData> data(Widget(id), ITextControlData::kDefaultIID);
        if (!data)
            return {};
        PMString text = data->GetString();
        text.Translate();
        return text.GetUTF16();
    }
    // False means disabled or not found, so a wrong widget id looks like a disabled control here.
    bool Enabled(WidgetID id) {
        IControlView *view = Widget(id);
        return view && view->IsEnabled();
    }
    // Goes through the simulated user and replaces the whole content: after Deck is typed over
    // Terrace the field holds Deck. A failed assertion leaves this helper only, and the test goes
    // on.
    void Type(const std::u16string &text) {
        ASSERT_TRUE(hostsim::user::Type(ui.host.Panel(P::kWindowId), view_pal_property_edit::kValue, text));
    }
    // The name as the element manager holds it for the variant; the database row as it stands.
    std::u16string Held(int32_t variant) {
        // The text "(not held)" keeps an element the manager does not have apart from one with an
        // empty name.
        const Element *element = ClientElementMgr(factory).FindElement(proKeyObj(kTerrace, variant), 0);
        return element ? std::u16string(element->GetData().probezc.GetText()) : u"(not held)";
    }
    std::string Name(int32_t variant) {
        return Text("SELECT probezc FROM pro WHERE prokeyi = 15200210 AND prokavkeyi = " + std::to_string(variant));
    }

    // Members are destroyed in reverse order of declaration, so the session, which is built on
    // modules, has to be declared after it. TearDown normally empties the pointers earlier.
    elementdatatest::DialogHost ui;
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    IxModuleManager modules;
    std::unique_ptr<SessionModules> session;
    std::unique_ptr<testsupport::ScopedSlot<FrontDocumentRoutines>> front;
    ModEleArtData *module = nullptr;
    PlaceholderRight *right = nullptr; // the registry's
    std::unique_ptr<P> palette;
    IDataBase *hostDocument = nullptr;
};

// Looks at the display and the choice of targets without calling Apply, so the steps build on one
// another: the typed text and the targets carry over from block to block.
TEST_F(PalPropertyEditTest, TheElementNameShowsWithItsVariantsRowsAndTheCurrentVariantAsTarget) {
    ShowTerrace();
    EXPECT_EQ(Shown(view_pal_property_edit::kNameEdit), u"Element name");
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"Terrace");
    EXPECT_EQ(Shown(view_pal_property_edit::kEdit), u"Terrace");
    EXPECT_EQ(Shown(view_pal_property_edit::kTargets), u"Spring base");
    EXPECT_EQ(palette->GetRows().GetCount(), 3) << log.All();
    EXPECT_EQ(palette->GetCurrentVariant().kavkeyi, kVariant);
    EXPECT_FALSE(Enabled(view_pal_property_edit::kNameEdit));
    EXPECT_TRUE(Enabled(view_pal_property_edit::kVariant)) << "three variants to look at";
    EXPECT_TRUE(Enabled(view_pal_property_edit::kApply));
    EXPECT_TRUE(Enabled(view_pal_property_edit::kAllProjectVariants) &&
                Enabled(view_pal_property_edit::kSelectProjectVariants))
        << "an element's name goes to others";
    EXPECT_TRUE(Enabled(view_pal_property_edit::kAA));
    EXPECT_FALSE(Enabled(view_pal_property_edit::kModifySimilarObjectsAlso)) << "no similar elements";

    // The same description again keeps what was typed; a text longer than the field is cut.
    Type(u"Sun deck at the pool");
    ShowTerrace();
    // The limit of 12 keeps "Sun deck at " with its last blank and drops "the pool".
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"Sun deck at ");
    palette->ToggleCase();
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"sun deck at ")
        << "an upper-case first letter turns all to lower case";
    // The first letter is now lower case, so the whole text turns to upper case. Two toggles do
    // not bring back the mixed spelling: "Sun deck at " becomes "sun deck at " and then "SUN DECK
    // AT ".
    palette->ToggleCase();
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"SUN DECK AT ");

    // "All project variants": every variant of the element whose type the user may use.
    EXPECT_EQ(palette->TargetAllVariants(), 0) << log.All();
    EXPECT_EQ(Shown(view_pal_property_edit::kTargets), u"Spring base, Spring north, Spring south");
    // A variant whose file another user holds is no target; one the user holds is.
    ASSERT_NE(g_front, nullptr);
    // The file rows must belong to the front document's own dva key, which the session decides, so
    // it is read here and not written as a number.
    const std::string variantOfFiles = std::to_string(g_front->GetDvaKey().dvakeyi);
    // The south variant's file is held by AUTHOR and the north one's by EDITOR. The next call
    // drops south and keeps north, so EDITOR is the session's user. The base variant gets no row
    // here and stays a target.
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (15209401, " +
        variantOfFiles + ", 15209102, 'AUTHOR', '', 1), (15209402, " + variantOfFiles +
        ", 15209101, 'EDITOR', '', 1)");
    // The holders are looked up during the call: the new rows count although the palette was not
    // given its description again.
    EXPECT_EQ(palette->TargetAllVariants(), 0) << log.All();
    EXPECT_EQ(Shown(view_pal_property_edit::kTargets), u"Spring base, Spring north");

    // An element's column shows as its placeholders evaluate it: the element type by its name.
    {
        PlhPropertyInfo info(app.get());
        // Reuses the terrace's variants and keys and changes the column and the label, so that
        // this is a different description and the field is filled anew.
        TerraceName(info);
        info.label = ZTWString(u"Element type");
        info.column = proData().FindColumn("proetykeyi");
        info.mayEdit = 0;
        palette->ShowPlaceholder(info);
        EXPECT_EQ(Shown(view_pal_property_edit::kEdit), u"Deck") << "not the stored key";
    }

    // Without the right to edit nothing may be changed.
    ShowTerrace(false, u"Terrace (pr)");
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"Terrace (pr)") << "the text as it stands in the document";
    EXPECT_FALSE(Enabled(view_pal_property_edit::kApply) || Enabled(view_pal_property_edit::kValue) ||
                 Enabled(view_pal_property_edit::kAllProjectVariants) || Enabled(view_pal_property_edit::kAA));
}

// Two rights guard a write: mayEdit from the description and the document's right from the
// manager. The test withdraws one at a time, so each refusal has a single cause.
TEST_F(PalPropertyEditTest, ApplyWritesTheCurrentVariantOnlyAndRefusesWithoutEitherRight) {
    ShowTerrace();
    Type(u"Deck");
    // A direct call with the document's right withdrawn writes nothing, whatever the button says.
    right->answer = 0;
    EXPECT_EQ(palette->Apply(), VESKNGERR_NO_PERMISSION);
    EXPECT_EQ(Held(kVariant), u"Terrace");
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"Deck") << "the typed value is kept for another try";

    // A refused Apply tells the other palettes nothing. Checking here also ties the message
    // counted further down to the successful Apply.
    EXPECT_EQ(Posted(), 0);

    right->answer = 1;
    // Only the double's answer has changed since the refusal, so Apply asks for the right at each
    // call and takes the value that was left in the field.
    EXPECT_EQ(palette->Apply(), 0) << log.All();
    EXPECT_EQ(Held(kVariant), u"Deck");
    EXPECT_EQ(Name(kNorthern), "Terrace") << "no other target was chosen";
    EXPECT_EQ(Name(kSouthern), "Terrace");
    EXPECT_EQ(Posted(), 1) << "one element change for the palettes";
    // The stored value again: nothing is written, nothing posted.
    EXPECT_EQ(palette->Apply(), 0);
    EXPECT_EQ(Posted(), 0);

    // Without the description's right to edit: refused before anything is read from the controls.
    ShowTerrace(false);
    // The document's right is still granted at this point, so the refusal comes from the
    // description alone.
    EXPECT_EQ(palette->Apply(), VESKNGERR_NO_PERMISSION);
}

TEST_F(PalPropertyEditTest, SelectedTargetVariantsAlwaysHoldTheCurrentOneAndApplyWritesThemAll) {
    ShowTerrace();
    selectionuser::Texts rows;
    // The step is handed over before SelectTargets because the dialog opens and closes inside that
    // call. The rows are captured by reference, filled while the dialog is open and compared
    // afterwards.
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_variant::kTree});
        rows = selectionuser::TreeRows(window, view_select_variant::kTree);
        // Nodes count from 0 in the order of the rows checked below: 0 is "Variant groups", 1 "All
        // variants", 2 Base, 3 North and 4 South.
        screen.ClickNode(view_select_variant::kTree, 3); // North alone
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    // The click leaves only North chosen, yet the targets become base and north, because the
    // palette adds the current variant itself. The dialog lists variant types, while the targets
    // field names the variants of those types.
    EXPECT_EQ(palette->SelectTargets(), 0) << log.All();
    EXPECT_EQ(rows, (selectionuser::Texts{u"Variant groups", u"All variants", u"  Base", u"  North", u"  South"}))
        << "the current variant's type preselected under the opened \"All variants\"";
    EXPECT_EQ(Shown(view_pal_property_edit::kTargets), u"Spring base, Spring north") << "the current variant is fixed";

    // Cancel keeps the targets.
    ui.Step([&](IWindow *window) { hostsim::user::Click(window, uitesthooks::kCancel); });
    // A cancelled dialog also returns 0, so the caller cannot tell it from OK by the result. The
    // unchanged targets are the sign.
    EXPECT_EQ(palette->SelectTargets(), 0);
    EXPECT_EQ(Shown(view_pal_property_edit::kTargets), u"Spring base, Spring north");

    // Apply writes the chosen variants' elements, the others keep their name.
    Type(u"Deck");
    EXPECT_EQ(palette->Apply(), 0) << log.All();
    EXPECT_EQ(Held(kVariant), u"Deck");
    EXPECT_EQ(Held(kNorthern), u"Deck");
    EXPECT_EQ(Held(kSouthern), u"Terrace");
}

// The configuration lets the current variant go from the targets.
class PalPropertyEditExcludingTest : public PalPropertyEditTest {
protected:
    // The setting goes in together with the demo rows. The compression test changes its settings
    // in the middle of a session and therefore has to clear and load the configuration again.
    void BeforeLogin() override {
        PalPropertyEditTest::BeforeLogin();
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES "
            "('VESK', 'Placeholder', 'MayExcludeCurrentVariantFromTargets', '1')");
    }
};

// Makes the same click as the test before it. The configuration row is the one difference, and it
// decides whether the current variant is added back to the targets.
TEST_F(PalPropertyEditExcludingTest, TheCurrentVariantLeftOutOfTheTargetsKeepsItsValue) {
    ShowTerrace();
    ui.Step([&](IWindow *window) {
        selectionuser::Screen screen(window, {view_select_variant::kTree});
        screen.ClickNode(view_select_variant::kTree, 3); // North alone
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    EXPECT_EQ(palette->SelectTargets(), 0) << log.All();
    EXPECT_EQ(Shown(view_pal_property_edit::kTargets), u"Spring north");
    Type(u"Deck");
    EXPECT_EQ(palette->Apply(), 0) << log.All();
    EXPECT_EQ(Held(kVariant), u"Terrace") << "not a target";
    EXPECT_EQ(Held(kNorthern), u"Deck");
}

// The project variant's name at the caret goes into the document's own variant, which its
// placeholders show. A changed value marks the document for compression once the switch is on
// and the document's status lets components change.
TEST_F(PalPropertyEditTest, AProjectVariantsNameGoesIntoTheDocumentsVariantAndMarksItForCompression) {
    ASSERT_NE(g_front, nullptr);
    // The cases take away one condition at a time: switch off with a willing status gives no mark,
    // switch on with an unwilling status gives no mark, and both together give the mark. The typed
    // names differ from case to case because a value equal to the stored one is not written and so
    // could not show a mark.
    const struct Case {
        const char *compression;
        int32_t components;
        const char16_t *typed;
        int32_t marked;
    } cases[] = {{"N", 1, u"Spring main", 0}, {"Y", 0, u"Spring high", 0}, {"Y", 1, u"Spring top", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.typed)));
        // Deletes the former case's row first, so that the section holds exactly one setting when
        // it is loaded.
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Compressor';"
                        "INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Compressor', "
                        "'CompressionEnabled', '") + c.compression + "')");
        // The row was changed directly in the database, so the values already read are cleared and
        // loaded again before the palette asks for them.
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0);
        right->components = c.components;
        // Clears mark 7, so that a mark seen after Apply was set by that Apply.
        g_front->SetMarked(7, 0);
        PlhPropertyInfo info(app.get());
        info.label = ZTWString(u"Project variant");
        info.valueType = 1;
        info.column = kavData().FindColumn("kavbezc");
        info.maxLength = 40;
        info.rowClassId = kavData::kClassId;
        info.variantKey = kavKeyObj(kVariant);
        info.mayEdit = 1;
        ASSERT_EQ(info.targetVariants.Add(ZTWString(u"Spring base"), kVariant), 0);
        // The kind of key follows rowClassId: a variant row takes a kav key here, the project
        // below a kat key, and elements and articles their own.
        ASSERT_EQ(info.targetKeys.Add(kavKeyObj(kVariant)), 0);
        info.currentText = ZTWString(c.typed); // a new description each time
        palette->ShowPlaceholder(info);
        Type(c.typed);
        EXPECT_EQ(palette->Apply(), 0) << log.All();
        // Reads the variant object inside the front document and not the database row, since the
        // document's placeholders show that object.
        const CatalogVariant *own = g_front->GetCatalogVariant(kavKeyObj(kVariant));
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(std::u16string(own->GetData().kavbezc.GetText()), c.typed);
        EXPECT_EQ(g_front->IsMarked(7), c.marked);
    }

    // A stored date column (date and time) is shown in the locale's date and time form.
    Sql("UPDATE kav SET kavdstd = '2027-03-14 00:00:00' WHERE kavkeyi = 15209101");
    PlhPropertyInfo start(app.get());
    start.label = ZTWString(u"Project variant start");
    start.valueType = 1;
    start.column = kavData().FindColumn("kavdstd");
    start.rowClassId = kavData::kClassId;
    start.variantKey = kavKeyObj(kNorthern);
    ASSERT_EQ(start.targetVariants.Add(ZTWString(u"Spring north"), kNorthern), 0);
    ASSERT_EQ(start.targetKeys.Add(kavKeyObj(kNorthern)), 0);
    palette->ShowPlaceholder(start);
    // The stored 2027-03-14 00:00:00 becomes 14.03.2027 00:00:00; the time is shown even at
    // midnight.
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"14.03.2027 00:00:00");

    // The project's name, which every variant shares, goes into the document's project; it
    // marks nothing for compression.
    Catalog *project = g_front->GetCatalog();
    ASSERT_NE(project, nullptr);
    // The last case left the mark set, so without this line the check at the end would see the old
    // mark.
    g_front->SetMarked(7, 0);
    PlhPropertyInfo info(app.get());
    info.label = ZTWString(u"Project");
    info.valueType = 1;
    info.column = katData().FindColumn("katbezc");
    info.maxLength = 40;
    info.rowClassId = katData::kClassId;
    info.variantKey = kavKeyObj(kVariant);
    info.sharedByAllVariants = 1;
    info.mayEdit = 1;
    // A shared value has a single target row, named <all> and filed under the current variant's
    // key, while the key to write to is the project's own.
    ASSERT_EQ(info.targetVariants.Add(ZTWString(u"<all>"), kVariant), 0);
    ASSERT_EQ(info.targetKeys.Add(project->GetKey()), 0);
    palette->ShowPlaceholder(info);
    Type(u"Garden season");
    EXPECT_EQ(palette->Apply(), 0) << log.All();
    EXPECT_EQ(std::u16string(project->GetData().katbezc.GetText()), u"Garden season");
    // The compression switch is still on and the status still lets components change, from the
    // last case. The kind of value is therefore what keeps the mark away.
    EXPECT_EQ(g_front->IsMarked(7), 0);
}

TEST_F(PalPropertyEditTest, AMenuValueIsStoredByItsContentAndACustomOneIsTypedInItsDialog) {
    // The dialogs for a custom text and for several values need these views in addition to those
    // added in SetUp.
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, UiViewResources());
    PlhPropertyInfo info(app.get());
    TerraceName(info);
    info.label = ZTWString(u"Finish");
    // With a custom value allowed, the popup holds the two menu entries and then the custom entry:
    // 0 is Gloss, 1 Matt and 2 the custom value.
    info.menuKey = 9501;
    info.allowsCustomValue = 1;
    palette->ShowPlaceholder(info);
    // "Terrace" is no entry: the custom entry shows it in the disabled value edit.
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"Terrace") << log.All();
    EXPECT_FALSE(Enabled(view_pal_property_edit::kValue));
    EXPECT_TRUE(Enabled(view_pal_property_edit::kValuePopup));

    IControlView *panel = ui.host.Panel(P::kWindowId);
    ASSERT_TRUE(hostsim::user::Choose(panel, view_pal_property_edit::kValuePopup, 1)); // Matt
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"") << "an entry empties the custom text";
    EXPECT_EQ(palette->Apply(), 0) << log.All();
    EXPECT_EQ(Held(kVariant), u"matt") << "the entry's stored content";

    // Set before the choice below, because choosing the custom entry opens the dialog within that
    // same call.
    ui.Step([&](IWindow *window) {
        EXPECT_TRUE(hostsim::user::Type(window, view_dlg_edit_text::kEdit, u"Sun deck"));
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    ASSERT_TRUE(hostsim::user::Choose(panel, view_pal_property_edit::kValuePopup, 2)); // <Custom value>...
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"Sun deck");
    EXPECT_EQ(palette->Apply(), 0) << log.All();
    EXPECT_EQ(Held(kVariant), u"Sun deck") << "a custom text stays as typed";

    // Several values of the menu: the chosen entries' stored values joined by the module's
    // separator; Cancel leaves the value as it was.
    info.allowsCustomValue = 0;
    // The custom entry is gone and the entry for several values takes its place, so index 2 now
    // opens the selection list.
    info.allowsMultipleValues = 1;
    palette->ShowPlaceholder(info);
    ui.Step([&](IWindow *window) {
        EXPECT_EQ(hostsim::user::DrawnTexts(window->GetDialogPanel(), view_dlg_select::kList),
                  (std::vector<std::u16string>{u"Gloss", u"Matt"}));
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window->GetDialogPanel(), view_dlg_select::kList, u"Gloss"));
        // The second click holds Control, which adds Matt to the selection; a plain click would
        // replace Gloss.
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window->GetDialogPanel(), view_dlg_select::kList, u"Matt", 1,
                                                  IEvent::kControl));
        hostsim::user::Click(window, uitesthooks::kOk);
    });
    ASSERT_TRUE(hostsim::user::Choose(panel, view_pal_property_edit::kValuePopup, 2)); // <Multiple values>...
    // The list shows Gloss and Matt, but the field takes their contents, gloss and matt, joined by
    // a comma. With 10 characters the result stays within the limit of 12.
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"gloss,matt");
    ui.Step([&](IWindow *window) { hostsim::user::Click(window, uitesthooks::kCancel); });
    ASSERT_TRUE(hostsim::user::Choose(panel, view_pal_property_edit::kValuePopup, 2));
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"gloss,matt") << "a cancelled choice keeps the value";
    EXPECT_EQ(palette->Apply(), 0) << log.All();
    EXPECT_EQ(Held(kVariant), u"gloss,matt");
}

TEST_F(PalPropertyEditTest, SimilarArticlesOnTheSameElementsTakeTheValueWhenAsked) {
    // The bench and the table share the chair corner with the sort code A10; the parasol has it
    // too but is of another article type.
    Sql(R"(
INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi, aezunjkeyi, aeznums) VALUES (15200200, 15200003, 15200110, 0, 4);
UPDATE art SET artvf1c = 'A10' WHERE artkeyi IN (15200111, 15200112);
)");
    // Reads the row from the database, so the checks see what Apply has stored and not what the
    // palette displays.
    const auto sortCode = [&](int32_t article) {
        return Text("SELECT artvf1c FROM art WHERE artkeyi = " + std::to_string(article));
    };
    // The description names the bench as its single target; the palette has to find similar
    // articles itself. The label is a parameter so that a second call counts as a new description.
    const auto show = [&](const char16_t *label) {
        PlhPropertyInfo info(app.get());
        info.label = ZTWString(label);
        info.valueType = 1;
        info.column = artData().FindColumn("artvf1c");
        info.maxLength = 12;
        info.rowClassId = artData::kClassId;
        info.variantKey = kavKeyObj(kVariant);
        info.mayEdit = 1;
        EXPECT_EQ(info.targetVariants.Add(ZTWString(u"Spring base"), kVariant), 0);
        EXPECT_EQ(info.targetKeys.Add(artKeyObj(15200110, kVariant)), 0);
        palette->ShowPlaceholder(info);
    };
    show(u"Sort code");
    EXPECT_TRUE(Enabled(view_pal_property_edit::kModifySimilarObjectsAlso));
    ASSERT_TRUE(hostsim::user::Click(ui.host.Panel(P::kWindowId), view_pal_property_edit::kModifySimilarObjectsAlso));
    Type(u"A11");
    EXPECT_EQ(palette->Apply(), 0) << log.All();
    EXPECT_EQ(sortCode(15200110), "A11");
    EXPECT_EQ(sortCode(15200111), "A11") << "the table on the same element with the same code";
    EXPECT_EQ(sortCode(15200112), "A10") << "the parasol is of another article type";

    // The switch stays as the user left it; turned off, the bench alone takes the value.
    show(u"Sort code again");
    ASSERT_TRUE(hostsim::user::Click(ui.host.Panel(P::kWindowId), view_pal_property_edit::kModifySimilarObjectsAlso));
    Type(u"A12");
    EXPECT_EQ(palette->Apply(), 0) << log.All();
    EXPECT_EQ(sortCode(15200110), "A12");
    // Bench and table were both A11 before this Apply, so they were still similar. The switch
    // being off is what keeps the table from taking A12.
    EXPECT_EQ(sortCode(15200111), "A11");

    // An article's column as its placeholder evaluates it: the type's name, not its key; nothing
    // without a selected element.
    const auto showType = [&](const char16_t *label) {
        PlhPropertyInfo info(app.get());
        info.label = ZTWString(label);
        info.valueType = 1;
        info.column = artData().FindColumn("artatykeyi");
        info.rowClassId = artData::kClassId;
        info.variantKey = kavKeyObj(kVariant);
        EXPECT_EQ(info.targetVariants.Add(ZTWString(u"Spring base"), kVariant), 0);
        EXPECT_EQ(info.targetKeys.Add(artKeyObj(kBench, kVariant)), 0);
        palette->ShowPlaceholder(info);
    };
    showType(u"Article type");
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"Furniture");
    EXPECT_EQ(palette->GetValueText(kavKeyObj(kVariant)), ZTWString(u"Furniture"));
    // The description stays the same, and the next call still gives an empty text, so the
    // selection is asked for at each evaluation. SetUp sets the variable again for the next test.
    g_selectedElement = 0;
    EXPECT_EQ(palette->GetValueText(kavKeyObj(kVariant)), ZTWString());
    showType(u"Article type without a selection");
    EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"");
}

TEST_F(PalPropertyEditTest, TypedValuesAreCheckedByTheirTypeAndPricesShowAlikeWithoutPointsAndCommas) {
    struct Case {
        int32_t valueType;
        const char16_t *typed;
        bool valid;
    };
    // By these cases type 2 takes whole numbers, type 3 one decimal point, type 6 up to two
    // decimals after a comma or a point, and type 1 free text. An empty text passes for type 2, so
    // a value can be cleared.
    const Case cases[] = {
        {2, u"12", true},   {2, u"1.5", false}, {2, u"x", false},      {3, u"1.5", true}, {3, u"1.5.2", false},
        {6, u"12,50", true}, {6, u"12,505", false}, {6, u"12.5", true}, {1, u"anything", true}, {2, u"", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testsupport::Narrow(ZTWString(c.typed)) + " as " + std::to_string(c.valueType));
        PlhPropertyInfo info(app.get());
        TerraceName(info);
        info.valueType = c.valueType;
        info.maxLength = 0;
        // Adds the type as one digit, so type 6 gives "Value of type 6"; this works for types 0 to
        // 9. Cases of the same type share a label, which does no harm because Type replaces the
        // text each time.
        info.label = ZTWString(std::u16string(u"Value of type ").append(1, char16_t(u'0' + c.valueType)).c_str());
        palette->ShowPlaceholder(info);
        Type(c.typed);
        EXPECT_EQ(palette->IsValueValid() != 0, c.valid);
        // Brings the button up to date with the typed text before its state is read.
        palette->UpdateControls();
        EXPECT_EQ(Enabled(view_pal_property_edit::kApply), c.valid);
    }
    // Stored prices are hundredths: points and commas in the stored text do not change the value.
    PlhPropertyInfo price(app.get());
    TerraceName(price);
    price.valueType = 6;
    price.label = ZTWString(u"Price");
    palette->ShowPlaceholder(price);
    // Both stored texts come down to the digits 1250, that is 12.50. The point in a stored price
    // is no decimal sign, unlike in the typed 12.5 above. The next line adds the plain 1250, so
    // all three forms show alike.
    EXPECT_EQ(palette->StoredToDisplay(ZTWString(u"1.250")).Compare(palette->StoredToDisplay(ZTWString(u"12,50"))), 0);
    EXPECT_EQ(palette->StoredToDisplay(ZTWString(u"1250")).Compare(palette->StoredToDisplay(ZTWString(u"1.250"))), 0);
}

TEST_F(PalPropertyEditTest, TheLowerControlsFollowThePalettesHeight) {
    // With a height of 300 the lower controls end at 295, 5 above the edge, and the others are
    // placed upwards from there. The value field takes up the remaining height.
    palette->ArrangeControls(400, 300);
    const auto frame = [&](WidgetID id) { return Widget(id)->GetFrame(); };
    const PMRect apply = frame(view_pal_property_edit::kApply),
                 similar = frame(view_pal_property_edit::kModifySimilarObjectsAlso),
                 value = frame(view_pal_property_edit::kValue);
    EXPECT_EQ(apply.Bottom(), 295);
    EXPECT_EQ(similar.Bottom(), 295);
    EXPECT_EQ(frame(view_pal_property_edit::kAA).Top(), apply.Top());
    // The row of the target controls starts 38 above the Apply button. The targets field follows
    // 19 below that row's top, and the value field ends 5 above it, while its own top stays at 72.
    const double y2 = apply.Top() - 38;
    for (WidgetID id : {view_pal_property_edit::kTargetLabel, view_pal_property_edit::kAllProjectVariants,
                        view_pal_property_edit::kSelectProjectVariants})
        EXPECT_EQ(frame(id).Top(), y2) << id;
    EXPECT_EQ(frame(view_pal_property_edit::kTargets).Top(), y2 + 19);
    EXPECT_EQ(value.Top(), 72);
    EXPECT_EQ(value.Bottom(), y2 - 5);
    EXPECT_EQ(value.Left(), 100) << "the horizontal places kept";
}

TEST_F(PalPropertyEditTest, TheModuleFindsItsPaletteAndEmptiesItForANewTemplateOrASelectionWithoutPlaceholder) {
    ASSERT_EQ(dynamic_cast<P *>(PalPropertyEditPtr().Get()), palette.get()) << "found by its window";
    // The palette made in SetUp is already there, so the call succeeds without making a second
    // one.
    EXPECT_EQ(module->CreatePalettes(), 0);
    EXPECT_EQ(dynamic_cast<P *>(PalPropertyEditPtr().Get()), palette.get()) << "made once";
    // The receiver is not given the palette; it has to reach it by itself, which is why the lookup
    // by window is checked first.
    ModEleArtDataMsgEventReceiver receiver;
    for (const int32_t id : {MessageIds::kCurrentTemplateDocument, MessageIds::kTextSelectionChanged}) {
        SCOPED_TRACE(id);
        // Filled again in each pass because the message before has emptied it. The assertion that
        // follows makes sure that the empty fields further down come from the message.
        ShowTerrace();
        ASSERT_EQ(Shown(view_pal_property_edit::kNameEdit), u"Element name");
        // The message carries no data, and the receiver must accept that with 0.
        ZTBuffer empty;
        IxStorageReader reader(&empty);
        EXPECT_EQ(receiver.OnMessage(id, reader), 0);
        EXPECT_EQ(Shown(view_pal_property_edit::kNameEdit), u"");
        EXPECT_EQ(Shown(view_pal_property_edit::kValue), u"");
        EXPECT_EQ(palette->GetRows().GetCount(), 0);
    }
}

// A document loaded with its own project variant only (the loader's many-variants flag) keeps an
// element's targets, but an article's value can reach no other variant and no similar article.
TEST_F(PalPropertyEditTest, ADocumentOfManyVariantsOffersTargetsForElementsOnly) {
    ASSERT_NE(g_front, nullptr);
    const auto showArticle = [&] {
        PlhPropertyInfo info(app.get());
        info.label = ZTWString(u"Sort code");
        info.valueType = 1;
        info.column = artData().FindColumn("artvf1c");
        info.maxLength = 12;
        info.rowClassId = artData::kClassId;
        info.variantKey = kavKeyObj(kVariant);
        info.mayEdit = 1;
        EXPECT_EQ(info.targetVariants.Add(ZTWString(u"Spring base"), kVariant), 0);
        EXPECT_EQ(info.targetKeys.Add(artKeyObj(15200110, kVariant)), 0);
        palette->ShowPlaceholder(info);
    };
    const auto targets = [&] {
        return Enabled(view_pal_property_edit::kAllProjectVariants) &&
               Enabled(view_pal_property_edit::kSelectProjectVariants);
    };
    showArticle();
    EXPECT_TRUE(targets()) << "all variants loaded";
    EXPECT_TRUE(Enabled(view_pal_property_edit::kModifySimilarObjectsAlso));
    g_front->SetOwnVariantOnly(1);
    // Showing the terrace in between also makes the next article description a new one, so its
    // controls are worked out again under the changed flag.
    ShowTerrace();
    EXPECT_TRUE(targets()) << "an element's variants are always loaded";
    showArticle();
    EXPECT_FALSE(targets());
    EXPECT_FALSE(Enabled(view_pal_property_edit::kModifySimilarObjectsAlso));
    // The front document belongs to the session and not to this test, so the flag is put back.
    g_front->SetOwnVariantOnly(0);
}

// The element and article lists join several menu values with the module's database item
// separator, as the palette does.
TEST_F(PalPropertyEditTest, TheElementListJoinsSeveralValuesWithTheModulesSeparator) {
    ZTWConfig *central = nullptr;
    ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
    ASSERT_NE(central, nullptr);
    central->SetSectionA("Placeholder", 0);
    // The separator differs from the comma seen in the menu test, so the check cannot pass on the
    // value used there.
    ZTDiscard(central->SetString(ZTWString(u"DbItemSeparator"), ZTWString(u" | ")), "read back by the module");
    // The module takes the separator from the configuration in this call, so it has to come after
    // the setting and before the list is built.
    module->ReadSeparator(*central);
    lanKeyObj language(0);
    proData row;
    ZTWString description;
    // The list is given pointers to the language, the row and the description, so these are
    // declared before it and outlive it.
    PalEditElementListData list(factory, &language, &row, &description);
    EXPECT_EQ(std::u16string(list.itemSeparator.GetText()), u" | ");
}

} // namespace pal_property_edit_test
