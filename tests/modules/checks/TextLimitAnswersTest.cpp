// The text limits on a database document of the demo database in the headless host: the
// decisions of the text limits module over the frames' component slugs and the limit definitions
// stored as blobs of the component templates (with the variant type 0 as fallback), the answers
// to the framework's limit questions, and the palette that offers the allowed styles.
#include "app/core/FrontDocumentSeam.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/ui/dialogs/InPaletteUtilsRoutines.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/support/ObjectModelSlots.h"
#include "tests/support/ScopedSetting.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bloData.h"
#include "datamodel/kvtData.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LimitTextDefinition.h"
#include "ix/core/IxLimitEventManager.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/textlimits/LimitTextViews.h"
#include "modules/textlimits/ModLimit.h"
#include "modules/textlimits/ModLimitUI.h"
#include "modules/textlimits/PalLimitText.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace text_limit_answers_test {

using selectionuser::Str;

// "Strawberry week" of the component placement project and its variant; the variant type is the
// test's own, so that only the fallback finds a definition stored for type 0.
constexpr int32_t kFile = 19100600, kVariant = 19100200, kTemplate = 7700001, kVariantType = 19100055;
// Component templates: one with a definition for the document's variant type, one with a
// definition for type 0 only, one with none.
constexpr int32_t kStrict = 7800101, kFallback = 7800102, kUndefined = 7800103;
// Components of the element: a text, an asset and a layout component, global and local.
constexpr int32_t kText = 19101401, kAsset = 19101402, kLayout = 19101403;
// A text and an asset component that are not printed (komifls and kompfls set).
constexpr int32_t kFlaggedText = 19101404, kFlaggedAsset = 19101405;

// The switches behind both rights doubles, 1 for granted and 0 for refused. By default a user
// holds every right except ignoreLimits, which would lift the limits under test, so a test only
// names what it takes away or adds.
struct Rights {
    int32_t layout = 1, textLayout = 1, ignoreLimits = 0, imageContent = 1, textContent = 1, globalContent = 1;
    int32_t flaggedText = 1, flaggedImage = 1;
};
// The doubles read this at each call, so assigning a field in the middle of a test changes the
// next answer without replacing a manager.
Rights g_rights;
// The lambdas in Routines and WithModules capture nothing, so they reach the fixture's objects
// through these three pointers. SetUp fills them and TearDown sets them back to null.
Document *g_document = nullptr;
IDataBase *g_database = nullptr;
IxModuleManager *g_modules = nullptr;

// Gives a doubled rights question its two results: the returned right and, where the caller passed
// a place for it, the global one. With textContent 1 and globalContent 0 the call returns 1 and
// writes 0 to out. A null out is skipped.
int32_t Answer(int32_t value, int32_t *out, int32_t global) {
    if (out)
        *out = global;
    return value;
}

// Answers the document rights from g_rights whatever document key is asked. Each right here also
// serves as its own global answer, so the two results never differ.
class DocumentRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyCompLayout(const dokKeyObj &, int32_t *out) override {
        return Answer(g_rights.layout, out, g_rights.layout);
    }
    int32_t MayModifyTextCompLayout(const dokKeyObj &, int32_t *out) override {
        return Answer(g_rights.textLayout, out, g_rights.textLayout);
    }
    int32_t MayModifyTextLimits(const dokKeyObj &, int32_t *out) override {
        return Answer(g_rights.ignoreLimits, out, g_rights.ignoreLimits);
    }
    // Reads the same field as the image question in ComponentRights, so clearing imageContent
    // refuses images at the document and at the component together.
    int32_t MayModifyImageContent(const dokKeyObj &, int32_t *out) override {
        return Answer(g_rights.imageContent, out, g_rights.imageContent);
    }
};

// Answers the component rights from g_rights whatever component is asked. The plain content rights
// report globalContent as the global answer, while the flagged ones report themselves, so
// globalContent has no influence on a flagged component.
class ComponentRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    int32_t MayModifyTextContent(const dokKeyObj &, int32_t *out) override {
        return Answer(g_rights.textContent, out, g_rights.globalContent);
    }
    int32_t MayModifyImageContent(const dokKeyObj &, int32_t *out) override {
        return Answer(g_rights.imageContent, out, g_rights.globalContent);
    }
    int32_t MayModifyFlaggedTextContent(const dokKeyObj &, int32_t *out) override {
        return Answer(g_rights.flaggedText, out, g_rights.flaggedText);
    }
    int32_t MayModifyFlaggedImageContent(const dokKeyObj &, int32_t *out) override {
        return Answer(g_rights.flaggedImage, out, g_rights.flaggedImage);
    }
};

// The front document's routines as the fixture wants them: they tie the host document to the
// loaded database document without a real link between the two.
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    // Only the root of the fixture's own host document leads to g_document. A second document such
    // as "Loose" gets null and so counts as outside the database. The null test on g_database
    // comes first because the comparison calls through the pointer.
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &doc) -> Document * {
        return g_database && doc == UIDRefToIxUIDRef(UIDRef(g_database, g_database->GetRootUID())) ? g_document
                                                                                                   : nullptr;
    };
    // The variant type is the same for whatever document is asked, so the strict definition stored
    // for kVariantType is found directly and the fallback one only through type 0.
    routines.getDocKvtKey = [](DataModelFactory *, const IxUIDRef &, kvtKeyObj &key) -> int32_t {
        key = kvtKeyObj(kVariantType);
        return 1;
    };
    return routines;
}

// Takes over the session data already in the slot and exchanges just the module manager, leaving
// the other entries as they were.
IxSessionData WithModules() {
    IxSessionData data = IxSessionDataSlot.Get();
    // The pointer is read when the manager is asked for, not when the data is built, so a test can
    // take the modules away by setting g_modules to null after SetUp.
    data.moduleManager = [] { return g_modules; };
    return data;
}

// Builds the common scene: component rows, doubled rights, a loaded document paired with a host
// document, two stored limit definitions, six frames and a module with limits switched on. The
// order in SetUp matters, as frames and references need g_database and the definitions need the
// document's style names.
class TextLimitAnswersTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function. Without this return the
        // code below would go on with a session that was not fully built.
        if (HasFatalFailure())
            return;
        // The rights are a global and outlive a test, so each test starts from the defaults again.
        g_rights = Rights();
        // The third value is the component type: 1 for text, 3 for asset, 2 for layout. The layout
        // component gets variant key 0, which makes it the global one, and Framed has to write the
        // same 0 into its slug.
        for (const auto &[key, variant, type] : {std::tuple{kText, kVariant, 1}, std::tuple{kAsset, kVariant, 3},
                                                 std::tuple{kLayout, 0, 2}})
            Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
                "komlf2i, komlf3i, komplas, komordi, komchki, kompoli, komkcki) VALUES (" +
                std::to_string(key) + ", " + std::to_string(variant) + ", 19100800, 0, 'Limited', 1, " +
                std::to_string(type) + ", 0, 0, 0, 0, 9, 0, 0, 0)");
        // These rows differ from the ones above in komifls and kompfls, both set to 1. That pair
        // makes the component one that is not printed.
        for (const auto &[key, type] : {std::pair{kFlaggedText, 1}, std::pair{kFlaggedAsset, 3}})
            Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komdokkeyi, kombezc, komvnrs, komtyps, komlf1i, "
                "komlf2i, komlf3i, komplas, komordi, komchki, kompoli, komkcki, komifls, kompfls) VALUES (" +
                std::to_string(key) + ", " + std::to_string(kVariant) + ", 19100800, 0, 'Web only', 1, " +
                std::to_string(type) + ", 0, 0, 0, 0, 9, 0, 0, 0, 1, 1)");
        // From here on both rights managers answer from g_rights, so no test depends on rights
        // stored in the demo database.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId,
                                                new DocumentRights(ObjectModel())),
                  0);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId,
                                                new ComponentRights(ObjectModel())),
                  0);
        ui.app.factory = &factory;
        DocTemplate *docTemplate = nullptr;
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 0, nullptr, &docTemplate), 0) << log.All();
        DocumentMgr documents(factory);
        // The model is loaded first, then the document object is fetched under the same key. That
        // object is what getDocDbContext hands out for the host document.
        ASSERT_EQ(documents.LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
        g_document = documents.FindDocument(dvfKeyObj(kFile));
        ASSERT_NE(g_document, nullptr);

        // From this assignment on the routines recognise the host document, and H can be used,
        // since it builds each reference on g_database.
        g_database = ui.host.NewDocument("Strawberry week");
        ASSERT_NE(g_database, nullptr);
        ui.host.FrontDocument(g_database);
        doc = H(g_database->GetRootUID());
        LBArray2 paragraphs, characters;
        // The second argument picks the kind of style: 1 fills the paragraph styles, 0 the
        // character styles.
        ASSERT_EQ(IxStyleUtils::GetParaStyleNames(doc, 1, paragraphs), 0);
        ASSERT_EQ(IxStyleUtils::GetParaStyleNames(doc, 0, characters), 0);
        // The exact count backs the fixed indexes below: entry 1 must be the basic paragraph,
        // which is checked by name, and entry 0 is then the one other style, whatever it is
        // called.
        ASSERT_EQ(paragraphs.GetCount(), 2);
        ASSERT_GE(characters.GetCount(), 1);
        plain = *paragraphs.GetTextAt(0);
        basic = *paragraphs.GetTextAt(1);
        character = *characters.GetTextAt(0);
        ASSERT_EQ(Str(basic), u"[Basic Paragraph]");

        // The strict template allows the basic paragraph with the character style, and no
        // editing; the fallback one allows the plain paragraph and editing.
        LimitTextDefinition strict, fallback;
        // The basic paragraph is added with a list holding one character style, while Zebra and
        // the plain paragraph are added without a list. Zebra is not a style of the document,
        // which gives the tests a style that is listed but not available.
        ZTWStrArr allowed;
        ASSERT_EQ(allowed.Add(character), 0);
        ASSERT_EQ(strict.AddParaStyle(basic, &allowed), 0);
        ASSERT_EQ(strict.AddParaStyle(ZTWString(u"Zebra")), 0);
        ASSERT_EQ(fallback.AddParaStyle(plain), 0);
        fallback.textersMayLayout = 1;
        // The strict definition is stored for the document's own variant type, the fallback one
        // for type 0, and kUndefined gets no row at all. These are the three outcomes a lookup can
        // have.
        Store(kStrict, kVariantType, strict);
        Store(kFallback, 0, fallback);

        // The rectangles are left, top, right, bottom, and the palette test reads them back: 40 to
        // 240 gives a width of 200, and 40 to 252.5 gives 212.5. Changing a rectangle means
        // changing the texts expected there.
        const UID layer = ui.host.LayerOf(g_database);
        strictFrame = Framed(ui.host.TextFrame(g_database, layer, PMRect(40, 100, 240, 150)), kText, kStrict, 1);
        fallbackFrame = Framed(ui.host.TextFrame(g_database, layer, PMRect(40, 200, 240, 250)), kText, kFallback, 1);
        undefinedFrame = Framed(ui.host.TextFrame(g_database, layer, PMRect(40, 300, 252.5, 350)), kText, kUndefined, 1);
        plainFrame = H(ui.host.TextFrame(g_database, layer, PMRect(300, 100, 400, 150)));
        // A text frame under an asset component, with a template that allows editing. When it is
        // refused, the reason is therefore the component type and not the definition.
        assetText = Framed(ui.host.TextFrame(g_database, layer, PMRect(300, 200, 400, 250)), kAsset, kFallback, 3);
        picture = Framed(ui.host.Frame(g_database, layer, PMRect(300, 300, 400, 350)), kAsset, 0, 3);

        // The module goes to the manager with Add, and limits stays a plain pointer for the tests
        // to change its settings. It is not deleted here.
        limits = new ModLimit();
        limits->SetApp(&ui.app);
        modules.Add(limits);
        g_modules = &modules;
        limits->useLimitText = 1;
        // Bold and italic are the allowed faces, so their bits are missing from the mask and the
        // other faces stay forbidden.
        limits->forbiddenFaceMask = ModLimit::ForbiddenFaceMask("BI", "");
    }
    // The pointers are cleared before the base class takes the session down, so a routine called
    // during that time answers null and does not hand out an object that is going away.
    void TearDown() override {
        g_modules = nullptr;
        g_document = nullptr;
        g_database = nullptr;
        EditorSession::TearDown();
    }
    // A widget that cannot be found counts as disabled, so a false result alone does not prove
    // that the widget exists.
    bool Enabled(WidgetID id) {
        IControlView *view = ui.host.PanelWidget(PalLimitText::kWindowId, id);
        return view && view->IsEnabled();
    }
    std::u16string Shown(WidgetID id) {
        return hostsim::user::ShownText(ui.host.Panel(PalLimitText::kWindowId), id);
    }
    // Turns a UID of the fixture's document into a reference. It is of no use for items of another
    // database, which need a reference built on their own.
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(g_database, uid)); }
    // Writes a definition into the blob table for one template and variant type, in the form the
    // module reads back. The ASSERT leaves only this function on failure, so SetUp would carry on
    // without the row.
    void Store(int32_t templ, int32_t variantType, LimitTextDefinition &definition) {
        ZTBinary bytes;
        ClientBlobMgr blobs(factory);
        ASSERT_EQ(blobs.WriteObject(definition, bytes), 0);
        // Stored rows, as the template editor's save leaves them.
        static const char kHex[] = "0123456789ABCDEF";
        std::string hex;
        const uint8_t *data = bytes.GetData();
        // Each byte becomes two hex digits, the high half first, to form an SQL blob literal: 0xAF
        // turns into A and F. Swapping the two lines would store other bytes.
        for (uint32_t i = 0; i < bytes.GetSize(); ++i) {
            hex.push_back(kHex[data[i] >> 4]);
            hex.push_back(kHex[data[i] & 15]);
        }
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (" + std::to_string(templ) + ", 6, " +
            std::to_string(variantType) + ", X'" + hex + "')");
    }
    // Attaches a component slug to a frame and returns the frame's reference. A layout component
    // (type 2) gets variant 0, the others kVariant, in line with the inserted rows. A template of
    // 0 leaves the frame without a definition.
    IxUIDRef Framed(UID frame, int32_t component, int32_t templ, int16_t type) {
        KomSlug slug(component, 19100800, type == 2 ? 0 : kVariant, templ, type);
        // EXPECT is needed here, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(IxSlugUtils::SetSlug(H(frame), slug), 0);
        return H(frame);
    }

    // The members from here on are constructed in this order before SetUp runs, so the host
    // routines are already in their slots when SetUp creates documents, styles and slugs. They are
    // destroyed in reverse order after TearDown.
    uidialoghost::AppDialogHost ui;
    testsupport::ObjectModelSlots objects;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> threads{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxPalleteUtilsHost> paletteUtils{IxPalleteUtilsHostSlot, InPaletteUtilsRoutines()};
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    // Both this slot and the session slot below are filled before g_database and g_modules have
    // values. That works because the lambdas look at the pointers only when called.
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, WithModules};
    IxModuleManager modules;
    ModLimit *limits = nullptr; // the manager's
    IxUIDRef doc, strictFrame, fallbackFrame, undefinedFrame, plainFrame, assetText, picture;
    ZTWString plain, basic, character;
};

// The styles a frame may take: the document's, narrowed by the frame's definition (of the
// document's variant type, else of type 0); a frame without component or definition takes any
// style of the document.
TEST_F(TextLimitAnswersTest, TheDefinitionOfTheFramesTemplateNarrowsTheDocumentsStyles) {
    // One question about a frame and a paragraph style. The character answer is for the fixture's
    // character style inside that paragraph style, so it can be 0 where the paragraph itself is
    // allowed.
    struct Case {
        const char *what;
        const IxUIDRef *frame;
        ZTWString paragraph;
        int32_t paragraphAllowed;
        int32_t characterAllowed;
    };
    const ZTWString zebra(u"Zebra");
    // A style has to be in the document and, where the frame has a definition, in that too: plain
    // fails for the strict frame on the second condition, Zebra on the first. The fallback frame
    // allows the plain paragraph but lists no character style for it, hence 1 and 0.
    const Case cases[] = {
        {"the strict frame's own style", &strictFrame, basic, 1, 1},
        {"a document style the strict frame does not list", &strictFrame, plain, 0, 0},
        {"listed but not in the document", &strictFrame, zebra, 0, 0},
        {"the fallback of variant type 0", &fallbackFrame, plain, 1, 0},
        {"not in the fallback", &fallbackFrame, basic, 0, 0},
        {"a template without definition", &undefinedFrame, plain, 1, 1},
        {"no component", &plainFrame, basic, 1, 1},
    };
    ModLimitUILimitEventReceiver answers(&ui.app);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The module and the event receiver are asked the same question, so a difference between
        // them shows up as a failure of one of the two lines.
        EXPECT_EQ(limits->IsParagraphStyleAllowed(doc, *c.frame, c.paragraph), c.paragraphAllowed);
        EXPECT_EQ(answers.IsParagraphStyleAllowed(doc, *c.frame, c.paragraph), c.paragraphAllowed);
        EXPECT_EQ(answers.IsCharacterStyleAllowed(doc, *c.frame, character, c.paragraph), c.characterAllowed);
    }
    // An empty frame reference is refused, unlike a real frame without a component, which takes
    // any style of the document. An empty character style name is refused as well, even under an
    // allowed paragraph.
    EXPECT_EQ(limits->IsParagraphStyleAllowed(doc, IxUIDRef(), basic), 0);
    EXPECT_EQ(limits->IsCharacterStyleAllowed(doc, strictFrame, ZTWString(), basic), 0);

    ZTWString name;
    // The return value 0 means success here and the style comes back in name. A frame with a
    // definition gets that definition's first style, one without a component gets the basic
    // paragraph, and an empty reference gives an error.
    ASSERT_EQ(answers.GetDefaultParagraphStyle(doc, fallbackFrame, name), 0);
    EXPECT_EQ(Str(name), Str(plain)) << "the definition's first style";
    ASSERT_EQ(answers.GetDefaultParagraphStyle(doc, plainFrame, name), 0);
    EXPECT_EQ(Str(name), u"[Basic Paragraph]");
    EXPECT_NE(limits->GetDefaultParagraphStyle(doc, IxUIDRef(), name), 0);

    EXPECT_EQ(answers.HasLimitDefinition(doc, strictFrame), 1);
    EXPECT_EQ(answers.HasLimitDefinition(doc, fallbackFrame), 1);
    EXPECT_EQ(answers.HasLimitDefinition(doc, undefinedFrame), 0);
    EXPECT_EQ(answers.HasLimitDefinition(doc, picture), 0) << "no text frame";
    // The two lowest bits stand for italic and bold, the faces SetUp allowed. Taking them out of
    // 0x3F1F7F leaves 0x3F1F7C.
    EXPECT_EQ(answers.GetForbiddenFaceMask(), 0x3F1F7F & ~0x3);
    limits->useLimitText = 0;
    EXPECT_EQ(answers.HasLimitDefinition(doc, strictFrame), 0) << "text limits off";
}

// Who may edit which frame: a restricted user (neither layout right) as the definition says,
// without definition as the switch says; a group is refused by its refused member; the right to
// ignore the limits edits everything; a frame outside a database document is always editable;
// with limits active an asset component's frame is no text frame to edit.
TEST_F(TextLimitAnswersTest, EditingFollowsTheRightsTheDefinitionAndTheComponentType) {
    ModLimitUILimitEventReceiver answers(&ui.app);
    EXPECT_EQ(answers.IsDatabaseDocument(doc), 1);
    EXPECT_EQ(answers.IsUserRestricted(doc), 0);
    EXPECT_EQ(answers.MayEditItem(doc, strictFrame), 1) << "not restricted, a local component";

    // Both layout rights have to be gone for the user to count as restricted. Only then does the
    // definition's textersMayLayout decide, which is 1 in the fallback definition and was left at
    // its default in the strict one.
    g_rights.layout = g_rights.textLayout = 0;
    EXPECT_EQ(answers.IsUserRestricted(doc), 1);
    EXPECT_EQ(answers.MayEditItem(doc, strictFrame), 0) << "its definition forbids editing";
    EXPECT_EQ(answers.MayEditItem(doc, fallbackFrame), 1) << "its definition allows it";
    EXPECT_EQ(answers.MayEditItem(doc, undefinedFrame), 0) << "no definition, no switch";
    // The switch matters only for frames without a definition, so the answer for the undefined
    // frame turns from 0 to 1.
    limits->allowEditWithoutLimitDef = 1;
    EXPECT_EQ(answers.MayEditItem(doc, undefinedFrame), 1);
    // The editable frame comes first and the refused one second, so a check that stopped at the
    // first member would wrongly answer 1.
    const UID group = ui.host.Group(g_database, {IxUIDRefToUIDRef(fallbackFrame).GetUID(),
                                                 IxUIDRefToUIDRef(strictFrame).GetUID()});
    EXPECT_EQ(limits->MayEditItems(doc, H(group)), 0) << "the second member is refused";
    // An empty reference asks about the document as a whole. It is refused for a restricted user
    // and granted further down, once the right to ignore the limits is set.
    EXPECT_EQ(answers.MayEditItem(doc, IxUIDRef()), 0) << "the document as a whole";

    EXPECT_EQ(answers.MayEditTextFrame(0, fallbackFrame), 1);
    EXPECT_EQ(answers.MayEditTextFrame(0, strictFrame), 0);
    EXPECT_EQ(answers.MayEditTextFrame(0, picture), 0) << "no text frame";
    EXPECT_EQ(answers.MayEditTextFrame(0, assetText), 0) << "an asset component's frame";
    // This right overrides the definition, the whole document check and the component type check,
    // while the user is still restricted by the layout rights.
    g_rights.ignoreLimits = 1;
    EXPECT_EQ(answers.HasFreeEditRight(doc), 1);
    EXPECT_EQ(answers.MayEditItem(doc, IxUIDRef()), 1);
    EXPECT_EQ(answers.MayEditTextFrame(0, strictFrame), 1);
    EXPECT_EQ(answers.MayEditTextFrame(0, assetText), 1);
    // With the layout right back the user is no longer restricted, although textLayout is still 0.
    // The fallback frame would be editable by its definition and type, so the refusal comes from
    // the missing text content right alone.
    g_rights.ignoreLimits = 0;
    g_rights.textContent = 0;
    limits->allowEditWithoutLimitDef = 0;
    g_rights.layout = 1;
    EXPECT_EQ(answers.MayEditTextFrame(0, fallbackFrame), 0) << "no right on the text content";

    // Outside a database document everything may be edited.
    IDataBase *other = ui.host.NewDocument("Loose");
    ASSERT_NE(other, nullptr);
    // The text content right is still refused at this point. The frame is editable nevertheless,
    // because getDocDbContext finds no database document for its host document.
    const UID loose = ui.host.TextFrame(other, ui.host.LayerOf(other), PMRect(0, 0, 100, 100));
    EXPECT_EQ(answers.MayEditTextFrame(0, UIDRefToIxUIDRef(UIDRef(other, loose))), 1);

    // Images: the scale limits of a graphic frame only.
    limits->minScale = 0.5;
    // The value 7 tells a written result from an untouched one. For the text frame minimum and
    // maximum are set to 0 and equal keeps its 7; for the picture the module's minScale arrives
    // and equal becomes 0.
    double minimum = 7, maximum = 7;
    int32_t equal = 7;
    EXPECT_EQ(answers.GetImageScaleLimits(0, strictFrame, minimum, maximum, equal), 0);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 0.0);
    EXPECT_EQ(equal, 7) << "left alone for a text frame";
    EXPECT_EQ(answers.GetImageScaleLimits(0, picture, minimum, maximum, equal), 1);
    EXPECT_EQ(minimum, 0.5);
    EXPECT_EQ(equal, 0);
}

// The demo's limit definitions, written by the blob writer: the headline's for variant type 241
// only, the caption's for type 0, which every variant type falls back to; and the demo's special
// fonts among the host's families, by Windows name or by PostScript name, the missing one and the
// plain one left out.
TEST_F(TextLimitAnswersTest, TheDemosDefinitionsAndSpecialFontsAreRead) {
    constexpr int32_t kHeadline = 25100101, kCaption = 25100102;
    // One definition as it should be read: the paragraph styles, the character styles returned for
    // the definition as a whole, and the editing flag.
    struct Case {
        int32_t templ, variantType;
        std::vector<std::u16string> paragraphs;
        std::vector<std::u16string> everywhere;
        int32_t editing;
    };
    // The headline has nothing for 242 and nothing for type 0, so its second row expects an empty
    // definition. The caption has a row for type 0 only, and asking for 241 or for 0 gives the
    // same content.
    const Case cases[] = {
        {kHeadline, 241, {u"[Basic Paragraph]", u"Headline"}, {}, 0},
        {kHeadline, 242, {}, {}, 0},
        {kCaption, 241, {u"Caption"}, {u"Small"}, 1},
        {kCaption, 0, {u"Caption"}, {u"Small"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.templ) + " in " + std::to_string(c.variantType));
        LimitTextDefinition definition;
        // Finding no definition is not an error: the call still returns 0 and leaves the fresh
        // object empty. That is why each case reads into a new definition and does not reuse the
        // previous one.
        ASSERT_EQ(limits->ReadLimitDefinition(kypKeyObj(c.templ, c.variantType), c.variantType, 0, definition, 1), 0);
        ZTWStrArr names, characters;
        definition.GetParaStyleNames(names);
        std::vector<std::u16string> paragraphs, everywhere;
        for (int32_t i = 0; i < names.GetCount(); ++i)
            paragraphs.push_back(Str(names.GetAt(i)));
        ASSERT_EQ(definition.GetCharStyles(characters), 0);
        for (int32_t i = 0; i < characters.GetCount(); ++i)
            everywhere.push_back(Str(characters.GetAt(i)));
        EXPECT_EQ(paragraphs, c.paragraphs);
        EXPECT_EQ(everywhere, c.everywhere);
        EXPECT_EQ(definition.textersMayLayout, c.editing);
    }
    // Character styles can hang on a single paragraph style: Emphasis is allowed in the basic
    // paragraph and refused in Headline, though both paragraph styles are listed.
    LimitTextDefinition headline;
    ASSERT_EQ(limits->ReadLimitDefinition(kypKeyObj(kHeadline, 241), 241, 0, headline, 1), 0);
    const ZTWString emphasis(u"Emphasis");
    EXPECT_EQ(headline.IsAllowed(ZTWString(u"[Basic Paragraph]"), &emphasis), 1);
    EXPECT_EQ(headline.IsAllowed(ZTWString(u"Headline"), &emphasis), 0);

    // The keys are the host's numbers for the families and have to survive the matching. Arial is
    // a host family but no special font, so only keys 1 and 2 are expected back.
    LBArray2 families;
    for (const auto &[name, key] : {std::pair{u"Arial", 0}, std::pair{u"Tahoma", 1}, std::pair{u"OrnamentsPS", 2}})
        ASSERT_EQ(families.Add(ZTWString(name), key), 0);
    ASSERT_EQ(limits->LoadSpecialFonts(families), 0) << log.All();
    std::vector<std::pair<std::u16string, int32_t>> found;
    for (int32_t i = 0; i < limits->GetSpecialFonts().GetCount(); ++i)
        found.emplace_back(Str(*limits->GetSpecialFonts().GetTextAt(i)), limits->GetSpecialFonts().GetKeyAt(i));
    // Sorting by name makes the comparison independent of the order in which the module found the
    // fonts.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::pair<std::u16string, int32_t>>{{u"OrnamentsPS", 2}, {u"Tahoma", 1}}));
}

// With limits active the component type decides which kind of frame may be edited: never a text
// component's graphic frame or an asset component's text frame, a layout component's of both kinds;
// with limits off the type does not matter.
TEST_F(TextLimitAnswersTest, WithLimitsActiveTheComponentTypeDecidesWhichFramesMayBeEdited) {
    ModLimitUILimitEventReceiver answers(&ui.app);
    const UID layer = ui.host.LayerOf(g_database);
    // These frames carry template 0 and the user keeps the default rights, so neither a definition
    // nor a restriction can decide. What differs between them is the component type and the kind
    // of frame.
    const IxUIDRef textPicture = Framed(ui.host.Frame(g_database, layer, PMRect(40, 400, 140, 450)), kText, 0, 1);
    const IxUIDRef layoutText = Framed(ui.host.TextFrame(g_database, layer, PMRect(160, 400, 260, 450)), kLayout, 0, 2);
    const IxUIDRef layoutPicture = Framed(ui.host.Frame(g_database, layer, PMRect(280, 400, 380, 450)), kLayout, 0, 2);
    EXPECT_EQ(answers.MayEditGraphicFrame(0, textPicture), 0);
    EXPECT_EQ(answers.MayEditGraphicFrame(0, picture), 1);
    EXPECT_EQ(answers.MayEditTextFrame(0, assetText), 0);
    EXPECT_EQ(answers.MayEditTextFrame(0, layoutText), 1);
    EXPECT_EQ(answers.MayEditGraphicFrame(0, layoutPicture), 1);
    // The two frames refused above become editable with the limits off, which shows that the type
    // check belongs to the limits and not to the content rights.
    limits->useLimitText = 0;
    EXPECT_EQ(answers.MayEditGraphicFrame(0, textPicture), 1);
    EXPECT_EQ(answers.MayEditTextFrame(0, assetText), 1);
}

// A component that is not printed (komifls and kompfls both set) is judged by the flagged content
// right of its kind instead of the plain one.
TEST_F(TextLimitAnswersTest, AComponentThatIsNotPrintedIsJudgedByTheFlaggedContentRight) {
    ModLimitUILimitEventReceiver answers(&ui.app);
    // With the limits off, the component type and the definitions play no part, so each answer
    // below comes from a content right.
    limits->useLimitText = 0;
    const UID layer = ui.host.LayerOf(g_database);
    const IxUIDRef text = Framed(ui.host.TextFrame(g_database, layer, PMRect(40, 400, 240, 450)), kFlaggedText, 0, 1);
    const IxUIDRef image = Framed(ui.host.Frame(g_database, layer, PMRect(300, 400, 400, 450)), kFlaggedAsset, 0, 3);
    struct Case {
        int32_t plain, flagged;
    };
    // The mixed pairs carry the proof: with 1/0 and 0/1 a frame judged by the wrong right would
    // give the opposite answer. The frames of printed components run along to show that they
    // follow the plain right.
    for (const Case c : {Case{1, 1}, Case{1, 0}, Case{0, 1}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.plain) + "/" + std::to_string(c.flagged));
        g_rights.textContent = g_rights.imageContent = c.plain;
        g_rights.flaggedText = g_rights.flaggedImage = c.flagged;
        EXPECT_EQ(answers.MayEditTextFrame(0, text), c.flagged);
        EXPECT_EQ(answers.MayEditGraphicFrame(0, image), c.flagged);
        EXPECT_EQ(answers.MayEditTextFrame(0, fallbackFrame), c.plain) << "a printed component";
        EXPECT_EQ(answers.MayEditGraphicFrame(0, picture), c.plain);
    }
    // The loop moved the text and image rights together, so they are set apart here to show which
    // frame asks which. Both plain rights are still 0 from the last case, so the image's 1 can
    // only come from the flagged right.
    g_rights.flaggedText = 0;
    g_rights.flaggedImage = 1;
    EXPECT_EQ(answers.MayEditTextFrame(0, text), 0) << "text asks the text right";
    EXPECT_EQ(answers.MayEditGraphicFrame(0, image), 1) << "images ask the image right";
}

// Without the text limits module every answer that rests on it is the framework's no.
TEST_F(TextLimitAnswersTest, WithoutTheModuleTheLimitQuestionsAnswerNo) {
    // The module object still exists in the manager. Only the way to it is cut, because the
    // session data now hands out a null manager.
    g_modules = nullptr;
    ModLimitUILimitEventReceiver answers(&ui.app);
    // The name starts with a text of its own to show that the call leaves it alone. Its return
    // value 0 is therefore no sign that a style was found.
    ZTWString name(u"kept");
    EXPECT_EQ(answers.MayEditItem(doc, strictFrame), 0);
    EXPECT_EQ(answers.IsParagraphStyleAllowed(doc, strictFrame, basic), 0);
    EXPECT_EQ(answers.IsCharacterStyleAllowed(doc, strictFrame, character, basic), 0);
    EXPECT_EQ(answers.GetDefaultParagraphStyle(doc, strictFrame, name), 0);
    EXPECT_EQ(Str(name), u"kept");
    EXPECT_EQ(answers.IsSpecialFontAllowed(3), 0);
    EXPECT_EQ(answers.IsLimitTextOn(), 0);
    EXPECT_EQ(answers.IsLimitActive(doc), 0);
    // These two answers stay yes, since they rest on the content rights, which are granted. With
    // the module present the asset component's text frame would be refused for its type.
    EXPECT_EQ(answers.MayModifyImage(doc, picture), 1);
    EXPECT_EQ(answers.MayEditTextFrame(0, assetText), 1) << "the type check needs the module";
}

// The palette offers the frame's allowed styles in text order with "<none>" for character
// styles, disables what the limits forbid, shows the frame's geometry while it may be edited, and
// enforces the first allowed paragraph style at a cursor in another one.
TEST_F(TextLimitAnswersTest, ThePaletteOffersTheFramesAllowedStylesAndItsGeometry) {
    // The view resource is registered before the controls are created from it, and the panel is
    // looked up and shown only after CreatePalettes has run.
    hostsim::HostUI::Get().AddViewResource(IxPlugin::PluginId, LimitTextViewResources());
    PalLimitText palette(ui.app);
    ASSERT_NE(palette.GetImpl(), nullptr);
    palette.GetImpl()->CreateControls();
    palette.GetImpl()->InitControls();
    IxPaletteSetConfig set;
    ASSERT_EQ(IxPalleteUtils::CreatePalettes(set), 0);
    ASSERT_NE(ui.host.Panel(PalLimitText::kWindowId), nullptr) << ui.host.DumpPanels();
    ui.host.ShowPanel(PalLimitText::kWindowId);
    ASSERT_TRUE(palette.IsShown());

    // Two of the database's special fonts are host families, one under its PostScript name.
    LBArray2 families;
    // The first family matches a PostScript name and the second a Windows name in the lists below,
    // while the third pair of names matches no family and is dropped. The list keeps the name
    // under which the host knows the family.
    ASSERT_EQ(families.Add(ZTWString(u"zapf dingbats"), 4), 0);
    ASSERT_EQ(families.Add(ZTWString(u"Arial Symbols"), 9), 0);
    ZTWStrArr windows, postscript;
    for (const auto &[windowsName, psName] : {std::pair{u"Arial Symbols", u"ArialSym"},
                                              std::pair{u"Zapf Windows", u"zapf dingbats"},
                                              std::pair{u"Unknown", u"Unknown-PS"}}) {
        ASSERT_EQ(windows.Add(ZTWString(windowsName)), 0);
        ASSERT_EQ(postscript.Add(ZTWString(psName)), 0);
    }
    ASSERT_EQ(limits->LoadSpecialFonts(families, windows, postscript), 0);
    // This is the text of the entry that stands for no special font. It has to be set before
    // LoadLimitSettings, which puts it at the head of the list under its own key.
    ui.app.texts[0x6038F] = u"<no special font>";
    ASSERT_EQ(palette.LoadLimitSettings(&ui.app), 0);
    EXPECT_EQ(palette.limitOn, 1);
    std::vector<std::u16string> fonts;
    for (int32_t i = 0; i < palette.specialFonts.GetCount(); ++i)
        fonts.push_back(Str(*palette.specialFonts.GetTextAt(i)));
    EXPECT_EQ(fonts, (std::vector<std::u16string>{u"<no special font>", u"Arial Symbols", u"zapf dingbats"}))
        << "in text order without case";
    EXPECT_EQ(palette.specialFonts.GetKeyAt(0), PalLimitText::kNoSpecialFontKey);
    // The document is activated before a selection is reported, which is how the palette learns
    // that limits are active in it.
    ASSERT_EQ(palette.OnDocumentActivated(doc), 0);
    EXPECT_EQ(palette.docLimitActive, 1);

    ASSERT_EQ(palette.OnSelectionChanged(strictFrame), 0);
    EXPECT_EQ(palette.hasDefinition, 1);
    EXPECT_EQ(palette.mayEdit, 1);
    std::vector<std::u16string> styles;
    for (int32_t i = 0; i < palette.paraStyles.GetCount(); ++i)
        styles.push_back(Str(*palette.paraStyles.GetTextAt(i)));
    // The palette lists what the definition names, so Zebra appears although the document lacks it
    // and the module refuses it. The order is not one of bare character codes, which would put Z
    // before the opening bracket.
    EXPECT_EQ(styles, (std::vector<std::u16string>{u"[Basic Paragraph]", u"Zebra"}));
    EXPECT_EQ(palette.charStyles.GetCount(), 1);
    // The frame runs from 40 to 240 across, so the width is 200 and the position 40.
    EXPECT_EQ(Shown(view_pal_limit_text::kEditW), u"200.000 pt");
    EXPECT_EQ(Shown(view_pal_limit_text::kEditX), u"40.000 pt");
    EXPECT_EQ(Shown(view_pal_limit_text::kEditColumns), u"1");
    EXPECT_TRUE(Enabled(view_pal_limit_text::kParagraphStyle));
    EXPECT_TRUE(Enabled(view_pal_limit_text::kBoldFace)) << "B allowed";
    EXPECT_FALSE(Enabled(view_pal_limit_text::kUnderlineFace)) << "U forbidden";

    // Geometry on the page with three decimals; no definition and no restriction keep it editable.
    ASSERT_EQ(palette.OnSelectionChanged(undefinedFrame), 0);
    EXPECT_EQ(palette.hasDefinition, 0);
    EXPECT_FALSE(Enabled(view_pal_limit_text::kParagraphStyle));
    EXPECT_TRUE(Enabled(view_pal_limit_text::kEditW));
    EXPECT_EQ(Shown(view_pal_limit_text::kEditW), u"212.500 pt");

    // Two items selected: no item, empty edits.
    ASSERT_EQ(palette.OnSelectionChanged(IxUIDRef()), 0);
    EXPECT_EQ(palette.mayEdit, 0);
    EXPECT_FALSE(Enabled(view_pal_limit_text::kEditX));

    // The cursor in a paragraph of a style the fallback frame does not allow: the first allowed
    // one is taken.
    const UID fallbackUid = IxUIDRefToUIDRef(fallbackFrame).GetUID();
    // The style at a cursor can only be read once the story has text, so the frame is filled
    // first.
    ASSERT_TRUE(ui.host.SetStoryText(g_database, ui.host.StoryOf(g_database, fallbackUid), u"Strawberries"));
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    ASSERT_EQ(IxTextUtils::GetStoryOfFrame(fallbackFrame, story, start, end, length), 0);
    ZTWString foundCharacter, foundParagraph;
    ASSERT_EQ(IxTextUtils::GetStyleNamesAt(fallbackFrame, story, 0, foundCharacter, foundParagraph), 0);
    // Guards the check that follows: if the text already had the allowed style, the palette would
    // have nothing to enforce and the test would prove nothing.
    ASSERT_NE(Str(foundParagraph), Str(plain)) << "the text is not in the allowed style yet";
    // Reporting the selection is what triggers the change. The palette compares the style at the
    // start of the text with the frame's list and takes the first allowed one.
    ASSERT_EQ(palette.OnTextSelectionChanged(fallbackFrame, story, 0, 3), 0);
    EXPECT_EQ(Str(palette.currentParaStyle), Str(plain)) << "the fallback frame's only style enforced";
    // In the strict frame the first allowed style by text order is the basic paragraph, whose
    // character styles follow.
    const UID strictUid = IxUIDRefToUIDRef(strictFrame).GetUID();
    ASSERT_TRUE(ui.host.SetStoryText(g_database, ui.host.StoryOf(g_database, strictUid), u"Ripe"));
    ASSERT_EQ(IxTextUtils::GetStoryOfFrame(strictFrame, story, start, end, length), 0);
    // Start and end are equal, so this is a bare cursor and not a range of text. The palette has
    // to settle on a paragraph style in this case too.
    ASSERT_EQ(palette.OnTextSelectionChanged(strictFrame, story, 0, 0), 0);
    EXPECT_EQ(Str(palette.currentParaStyle), Str(basic));
    EXPECT_EQ(palette.charStyles.GetCount(), 1);

    // A single mask of 0 means text without any face, which lights the first button alone.
    palette.SetFaceStates({0});
    EXPECT_EQ(palette.faceStates[0], 1);
    for (int32_t n = 1; n < PalLimitText::kFaceButtons; ++n)
        EXPECT_EQ(palette.faceStates[n], 0) << n;
    // Each entry is the face mask of one piece of the selected text, and a button is on only if
    // its bit is set in all of them. 0x3 and 0x2 share just 0x2, the bold bit, so bold is on,
    // italic is off, and the plain button is off as well.
    palette.SetFaceStates({0x3, 0x2});
    EXPECT_EQ(palette.faceStates[0], 0);
    EXPECT_EQ(palette.faceStates[1], 1) << "bold in both";
    EXPECT_EQ(palette.faceStates[2], 0) << "italic in one";
}

} // namespace text_limit_answers_test
