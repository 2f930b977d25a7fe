// The document database context on host documents of the headless host, logged in to the demo
// database as the editor: a document with the demo variant file's document slug, a temporary
// document of an element, a template document and a foreign one; components found through their
// page items' slugs (in groups, anchored inline, in table cells) and the marks of their text,
// overlay links and component templates; the same with nobody logged in; and the application
// core's front-document helpers through the routines start-up gives them.
#include "app/ui/DocDbContext.h"

#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/lovData.h"
#include "datamodel/pavData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/OverlaySlug.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "ix/utils/IxTableUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostTables.h"
#include "platform/hostsim/model/common/HostText.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/DemoSession.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doc_db_context_test {

// The demo database: document 1000 in project variant 101 with its variant 60 and variant file
// 600 of project 10 (project type 1); element 2001 and template 20 ("Flyer A4", project type 1).
constexpr int32_t kDok = 1000, kDva = 60, kDvf = 600, kKav = 101, kOtherKav = 100, kKat = 10, kKty = 1;
constexpr int32_t kElement = 2001, kTemplate = 20;

// Gives the tests two Documents to find: one for variant file 600, put straight into the manager's
// set of open documents, and one for element 2001, loaded through the manager. The tests create
// host documents whose slugs point to one of them, to a template or to nothing, and compare what
// the lookups return by pointer.
class DocDbContextTest : public demosession::EditorSession {
protected:
    // The plug-in classes are installed before the session starts. A failed assertion in here
    // returns at once, and GoogleTest then skips the test body but still calls TearDown, which
    // therefore has to cope with a half-built fixture.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        EditorSession::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone. Without this
        // check the code below would go on with a session that did not start.
        if (HasFatalFailure())
            return;
        // The variant file's document as the document manager holds an open one (its load asks
        // the document services, which this session does not run).
        dbDocument = new Document(factory, dvfKeyObj(kDvf), kavKeyObj(kKav), kavKeyObj(kKav));
        ASSERT_NE(dbDocument, nullptr);
        DocumentMgr manager(factory);
        // Add gives 0 on success, and from then on this fixture does not delete the document. If
        // it fails, the document is still ours: it is deleted and the pointer cleared, so the
        // assertion below stops the set-up.
        if (ObjectMgr(&manager, documentstores::kOpenDocuments).Add(dvfKeyObj(kDvf), dbDocument) != 0) {
            delete dbDocument;
            dbDocument = nullptr;
        }
        ASSERT_NE(dbDocument, nullptr);
        // Loads the document of element 2001 in project variant 101 under template 20. The
        // temporary-document slugs in the tests name the same element and variant, which is how
        // their lookups arrive at this object.
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kElement, kKav), nullptr,
                                                           &elementDocument, 2, 63),
                  0)
            << log.All();
        ASSERT_NE(elementDocument, nullptr);
        // The tests tell the two ways of finding a document apart by the pointer they get, which
        // works just as long as these are two objects.
        ASSERT_NE(elementDocument, dbDocument);
    }
    void TearDown() override {
        // Must come before the base TearDown, which ends the session the manager works in. Both
        // pointers are tested because SetUp may have stopped before either was set.
        if (factory && elementDocument)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kElement, kKav)), "the session ends next");
        EditorSession::TearDown();
    }

    // A host document with the slugs on its document object; its handle.
    IxUIDRef NewDoc(std::initializer_list<IxStorageData *> slugs) {
        // The counter makes the names doc1, doc2 and so on, so a test can have several documents
        // open side by side.
        IDataBase *db = driver.NewDocument("doc" + std::to_string(++documents));
        EXPECT_NE(db, nullptr);
        // The document's own slugs are written to its root object, in the order given. An empty
        // list leaves a document without database slugs, which the tests use as a foreign one.
        const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        for (IxStorageData *slug : slugs)
            EXPECT_EQ(InSlugUtils::WriteSlug(handle, *slug), 0);
        return handle;
    }
    static IDataBase *Db(const IxUIDRef &document) { return IxUIDRefToUIDRef(document).GetDataBase(); }
    // Turns a database and an object id into the handle the tested functions take; Db goes the
    // other way and gets the database out of a handle.
    static IxUIDRef H(IDataBase *db, UID uid) { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    // Frames are 40 wide and 40 high. Callers that place several step x by 50, for example 10, 60,
    // 110, which leaves a gap of 10 between neighbours.
    UID Frame(const IxUIDRef &document, double x, int32_t kind = hostsim::kGraphicContent) {
        IDataBase *db = Db(document);
        const UID made = driver.Frame(db, driver.LayerOf(db), PMRect(x, 10, x + 40, 50), kind);
        EXPECT_NE(made, kInvalidUID);
        return made;
    }
    UID Slugged(const IxUIDRef &document, double x, IxStorageData &slug) {
        const UID frame = Frame(document, x);
        EXPECT_EQ(InSlugUtils::WriteSlug(H(Db(document), frame), slug), 0);
        return frame;
    }
    // A text frame with the text; its story's handle.
    IxUIDRef TextWith(const IxUIDRef &document, const std::u16string &text, UID *frameOut = nullptr) {
        IDataBase *db = Db(document);
        // Placed at x 300, to the right of the slugged frames, which end at 300 at the latest.
        const UID frame = Frame(document, 300, hostsim::kTextContent);
        const UID story = driver.StoryOf(db, frame);
        EXPECT_TRUE(driver.SetStoryText(db, story, text));
        if (frameOut)
            *frameOut = frame;
        return H(db, story);
    }
    // The end is exclusive, and CreateMark wants a length: 10 to 20 is passed on as start 10,
    // length 10. The default project variant is 100 while the documents are in 101, so a result
    // shows which of the two a key was taken from.
    static void Mark(const IxUIDRef &story, int32_t start, int32_t end, int32_t komkey, int32_t kavkey = kOtherKav,
                     int32_t prokey = kElement) {
        KomMark mark(komkey, prokey, kavkey, 1);
        ASSERT_EQ(IxMarkTextUtils::CreateMark(story, start, end - start, mark), 0);
    }

    hostsim::HostRuntime &Runtime() { return driver.Host(); }

    // Declared before the slots, so it is constructed before them and destroyed after them. Keep
    // it first: the routines put into the slots work on the host this driver runs.
    testsupport::HostDriver driver;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    hosttest::HostSlots hostSlots;
    // Null until SetUp has them, which TearDown relies on when SetUp stopped early.
    Document *dbDocument = nullptr;
    Document *elementDocument = nullptr;
    int documents = 0;
};

TEST_F(DocDbContextTest, TheDocumentSlugWinsOverTheTemporaryOneWhichGivesTheElementDocument) {
    // Names document 1000, variant 60, variant file 600 and project variant 101; the variant file
    // is the key under which SetUp registered dbDocument.
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    TempDocSlug temp(1, kElement, kKav, 0);
    struct Case {
        const char *name;
        IxUIDRef document;
        // expected is the result of the general lookup, the other two are the results by one kind
        // of slug. With both slugs present each special lookup still finds its own document, and
        // the general one returns the document slug's.
        Document *expected, *byDok, *byTemp;
    } cases[] = {
        {"document slug", NewDoc({&dok}), dbDocument, dbDocument, nullptr},
        {"temporary-document slug only", NewDoc({&temp}), elementDocument, nullptr, elementDocument},
        {"both", NewDoc({&temp, &dok}), dbDocument, dbDocument, elementDocument},
        {"foreign document", NewDoc({}), nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetDocDbContext(factory, c.document), c.expected);
        EXPECT_EQ(GetDocDbContextByDokSlug(factory, c.document), c.byDok);
        EXPECT_EQ(GetDocDbContextByTempDocSlug(factory, c.document), c.byTemp);
        // None of these documents carries a template slug, so the template lookup has to stay
        // empty even where a Document is found.
        EXPECT_EQ(LoadVgbOfObject(factory, c.document), nullptr);
    }
}

TEST_F(DocDbContextTest, ADatabaseDocumentAnswersItsKeysFromItsSlugAndItsDocument) {
    DokSlug slug(kDok, kDva, kDvf, kKav, 1);
    const IxUIDRef document = NewDoc({&slug});
    // Filled with 9, which is none of the expected values, so a key the function did not write
    // shows up as wrong.
    dokKeyObj dok(9, 9);
    dvfKeyObj dvf(9);
    dvaKeyObj dva(9);
    ASSERT_EQ(ReadDocKeyFromDokSlug(document, dok), 1);
    EXPECT_EQ(dok.dokkeyi, kDok);
    EXPECT_EQ(dok.dokkavkeyi, kKav);
    ASSERT_EQ(ReadDvfKeyFromDokSlug(document, dvf), 1);
    EXPECT_EQ(dvf.dvfkeyi, kDvf);
    ASSERT_EQ(ReadDvaKeyFromDokSlug(document, dva), 1);
    EXPECT_EQ(dva.dvakeyi, kDva);

    // The keys that come from the Document: the element document of a temporary document, as
    // the document manager loaded it for element 2001 under template 20.
    TempDocSlug temp(1, kElement, kKav, 0);
    const IxUIDRef temporary = NewDoc({&temp});
    ktyKeyObj kty;
    katKeyObj kat;
    vgbKeyObj vgb;
    // variantOnly repeats the question through the function that asks for the variant alone; both
    // ways must give 101.
    kavKeyObj variant, own, variantOnly;
    kvtKeyObj kvt(9);
    EXPECT_EQ(GetDocKtyKey(factory, temporary, kty), 1);
    EXPECT_EQ(kty.ktykeyi, kKty);
    EXPECT_EQ(GetDocKatKey(factory, temporary, kat), 1);
    EXPECT_EQ(kat.katkeyi, elementDocument->GetKatKeyValue());
    EXPECT_EQ(GetDocVgbKey(factory, temporary, vgb), 1);
    EXPECT_EQ(vgb.vgbkeyi, kTemplate);
    EXPECT_EQ(GetDocVariantKavKey(factory, temporary, variantOnly), 1);
    EXPECT_EQ(variantOnly.kavkeyi, kKav);
    EXPECT_EQ(GetDocKavKeys(factory, temporary, variant, own), 1);
    EXPECT_EQ(variant.kavkeyi, kKav);
    EXPECT_EQ(own.kavkeyi, elementDocument->GetKavKeyValue());
    const int32_t variantType = elementDocument->GetKvtKey().kvtkeyi;
    // The result tells whether there is a variant type at all. Without one it is 0, and the key
    // that was 9 must have been set to 0, not left alone.
    EXPECT_EQ(GetDocKvtKey(factory, temporary, kvt), variantType != 0 ? 1 : 0);
    EXPECT_EQ(kvt.kvtkeyi, variantType);
}

TEST_F(DocDbContextTest, ATemplateDocumentHasNoDocumentButAnswersFromItsTemplate) {
    VgbSlug slug(kTemplate, 1, 0);
    const IxUIDRef document = NewDoc({&slug});
    // The slug names a template, and no Document stands behind it. The key functions below
    // therefore have to answer from the template itself.
    EXPECT_EQ(GetDocDbContext(factory, document), nullptr);
    DocTemplate *docTemplate = LoadVgbOfObject(factory, document);
    ASSERT_NE(docTemplate, nullptr);
    EXPECT_EQ(docTemplate->GetData().vgbkeyi, kTemplate);
    EXPECT_EQ(DocTemplateMgr(factory).FindTemplate(vgbKeyObj(kTemplate), 1), docTemplate)
        << "the editing set, not the read-only one";
    // Asked again: the same object, without another reference taken on it.
    const int32_t held = docTemplate->GetCount();
    EXPECT_EQ(LoadVgbOfObject(factory, document), docTemplate);
    EXPECT_EQ(docTemplate->GetCount(), held);

    ktyKeyObj kty;
    vgbKeyObj vgb;
    // These three start at 9 to show that a question the template cannot answer clears the key:
    // project and variant come back as 0 along with the result 0.
    kvtKeyObj kvt(9);
    katKeyObj kat(9);
    kavKeyObj variant(9);
    EXPECT_EQ(GetDocKtyKey(factory, document, kty), 1);
    EXPECT_EQ(kty.ktykeyi, kKty);
    EXPECT_EQ(GetDocVgbKey(factory, document, vgb), 1);
    EXPECT_EQ(vgb.vgbkeyi, kTemplate);
    EXPECT_EQ(GetDocKatKey(factory, document, kat), 0);
    EXPECT_EQ(kat.katkeyi, 0);
    EXPECT_EQ(GetDocVariantKavKey(factory, document, variant), 0);
    EXPECT_EQ(variant.kavkeyi, 0);
    // The variant type is the one the template is worked on in; none is no key.
    const int32_t workedOn = docTemplate->GetKvtKey().kvtkeyi;
    EXPECT_EQ(GetDocKvtKey(factory, document, kvt), workedOn != 0 ? 1 : 0);
    EXPECT_EQ(kvt.kvtkeyi, workedOn);
    // Adding 7 makes sure the value differs from the one in place, whatever the demo data holds.
    // The new value must be seen by the next call, so the answer follows the template's current
    // state.
    docTemplate->SetVariantType(kvtKeyObj(workedOn + 7));
    EXPECT_EQ(GetDocKvtKey(factory, document, kvt), 1);
    EXPECT_EQ(kvt.kvtkeyi, workedOn + 7);
    // Back to none: the earlier non-zero answer must not linger in the key or in the result.
    docTemplate->SetVariantType(kvtKeyObj(0));
    EXPECT_EQ(GetDocKvtKey(factory, document, kvt), 0);
    EXPECT_EQ(kvt.kvtkeyi, 0);
}

TEST_F(DocDbContextTest, AnyDatabaseDocumentIsOneWithATemplateDocumentOrTemporarySlug) {
    // The foreign document stays open while the second one is added. The first answer shows that
    // an open document alone does not count, the second that one database document among others is
    // enough.
    NewDoc({});
    EXPECT_EQ(IsAnyDatabaseDocumentOpen(), 0);
    TempDocSlug temp(1, kElement, kKav, 0);
    NewDoc({&temp});
    EXPECT_EQ(IsAnyDatabaseDocumentOpen(), 1);
}

TEST_F(DocDbContextTest, AComponentSlugGivesTheSlugsComponentAndTheDocumentsProjectVariant) {
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    const IxUIDRef document = NewDoc({&dok});
    IDataBase *db = Db(document);
    // Two components of element 2001, both recorded under project variant 100, while the document
    // slug says 101.
    KomSlug first(3001, kElement, kOtherKav, 0, 1, 1), second(3003, kElement, kOtherKav, 0, 1, 1);
    const UID a = Slugged(document, 10, first), b = Slugged(document, 60, second), plain = Frame(document, 110);
    // Carries the same component as the first frame, which serves the group check here and the
    // case of one component selected twice further down.
    const UID grouped = Slugged(document, 160, first);
    const UID group = driver.Group(db, {grouped, Frame(document, 210)});
    ASSERT_NE(group, kInvalidUID);

    // Both start with wrong values, so the checks below cannot pass on keys that were never
    // written.
    proKeyObj element(9, 9);
    komKeyObj component(9, 9);
    ASSERT_EQ(GetComponentOfItem(factory, document, H(db, a), element, component), 1);
    // The element takes the document's project variant, the component keeps the slug's.
    EXPECT_EQ(element.prokeyi, kElement);
    EXPECT_EQ(element.prokavkeyi, kKav);
    EXPECT_EQ(component.komkeyi, 3001);
    EXPECT_EQ(component.komkavkeyi, kOtherKav);
    // A member of a group reads its own slug; the group itself carries none.
    EXPECT_EQ(GetComponentOfItem(factory, document, H(db, grouped), element, component), 1);
    EXPECT_EQ(component.komkeyi, 3001);
    // Asked right after a hit on 3001. The members' slugs do not count for the group.
    EXPECT_EQ(GetComponentOfItem(factory, document, H(db, group), element, component), 0);
    EXPECT_EQ(GetComponentOfItem(factory, document, H(db, plain), element, component), 0);
    // A miss clears both keys; the 2001 and 3001 of the last hit must not be left in them.
    EXPECT_EQ(element.prokeyi, 0);
    EXPECT_EQ(component.komkeyi, 0);

    // Of one element is enough for the selected element; its component only when shared.
    KomSlug stranger(3005, kElement + 1, kOtherKav, 0, 1, 1);
    // A component of element 2002, needed for a selection that spans two elements.
    const UID other = Slugged(document, 260, stranger);
    struct Case {
        const char *name;
        std::vector<UID> items;
        // The first pair belongs to GetComponentOfItems, the second to GetElementOfItems. For 3001
        // and 3003 together the former finds nothing, as the components differ, while the latter
        // still finds element 2001 with component key 0. Items without a slug neither help nor
        // hinder.
        int32_t found, komkey;
        int32_t ofElement, elementKomkey;
    } cases[] = {
        {"two components", {a, b}, 0, 0, 1, 0},
        {"one item of a component among others", {plain, b, plain}, 1, 3003, 1, 3003},
        {"the same component twice", {a, grouped}, 1, 3001, 1, 3001},
        {"no component", {plain}, 0, 0, 0, 0},
        {"components of two elements", {a, other}, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IxUIDRefList list;
        for (UID uid : c.items)
            ASSERT_EQ(list.Add(H(db, uid)), 0);
        // Reset before each of the two calls, so neither can pass on keys left by the call or the
        // case before.
        element = proKeyObj(9, 9);
        component = komKeyObj(9, 9);
        EXPECT_EQ(GetComponentOfItems(factory, document, list, element, component), c.found);
        EXPECT_EQ(component.komkeyi, c.komkey);
        EXPECT_EQ(element.prokeyi, c.found ? kElement : 0);
        element = proKeyObj(9, 9);
        component = komKeyObj(9, 9);
        EXPECT_EQ(GetElementOfItems(factory, document, list, element, component), c.ofElement);
        EXPECT_EQ(component.komkeyi, c.elementKomkey);
        EXPECT_EQ(element.prokeyi, c.ofElement ? kElement : 0);
        // The project variant comes from the document, 101, although the slugs say 100.
        EXPECT_EQ(element.prokavkeyi, c.ofElement ? kKav : 0);
    }

    // Without a Document behind the host document nothing is a component.
    const IxUIDRef foreign = NewDoc({});
    // The very slug that was found in the database document. What differs is the document around
    // it, so the miss is due to that and not to the slug.
    const UID alien = Slugged(foreign, 10, first);
    EXPECT_EQ(GetComponentOfItem(factory, foreign, H(Db(foreign), alien), element, component), 0);
    EXPECT_EQ(component.komkeyi, 0);
}

TEST_F(DocDbContextTest, ASelectionBelongsToTheComponentWhoseMarkCoversItWhole) {
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    const IxUIDRef document = NewDoc({&dok});
    UID frame = kInvalidUID;
    // Thirty characters; the letters a to j take positions 10 to 19, which is the range the mark
    // below covers.
    const IxUIDRef story = TextWith(document, u"0123456789abcdefghij0123456789", &frame);
    Mark(story, 10, 20, 3001);
    const IxUIDRef item = H(Db(document), frame);
    struct Case {
        // The four cases are the exact range, a range inside it, one that begins inside and ends 5
        // past the mark, and one wholly before it.
        int32_t start, end, found;
    } cases[] = {{10, 20, 1}, {12, 15, 1}, {10, 25, 0}, {2, 5, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + "-" + std::to_string(c.end));
        proKeyObj element;
        komKeyObj component;
        EXPECT_EQ(GetComponentOfSelection(factory, document, item, element, component, story, c.start, c.end), c.found);
        // The key is read at the start of the range, before its end is checked. For 10 to 25 it
        // therefore holds 3001 although the result is 0; for 2 to 5 there is no mark at the start
        // and it is 0. Callers must go by the result, not by the key.
        EXPECT_EQ(component.komkeyi, c.found         ? 3001
                                     : c.start == 10 ? 3001
                                                     : 0)
            << "a range leaving the component keeps what was read";
    }
    int32_t elementValue = 0, start = 0, end = 0;
    komKeyObj component;
    // Position 15 lies inside the mark, and the bounds that come back are those of the whole mark,
    // 10 and 20.
    ASSERT_EQ(ReadKomMarkAt(story, 15, elementValue, component, &start, &end), 1);
    EXPECT_EQ(elementValue, kElement);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 20);
    // The end is exclusive: position 20 is the first one without the mark. This call also leaves
    // out the two bounds, which are optional.
    EXPECT_EQ(ReadKomMarkAt(story, 20, elementValue, component), 0);
    EXPECT_EQ(component.komkeyi, 0);
}

TEST_F(DocDbContextTest, TheComponentsOfTextAreTheMarksThatFollowOneAnother) {
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    const IxUIDRef document = NewDoc({&dok});
    UID frame = kInvalidUID;
    // The letters show the marks: a is 0 to 5, b 5 to 12, c 12 to 17, then two dashes without a
    // mark, then d from 19 to 22.
    const IxUIDRef story = TextWith(document, u"aaaaabbbbbbbccccc--ddd", &frame);
    Mark(story, 0, 5, 3001);
    Mark(story, 5, 12, 3003);
    // This one belongs to element 2002, so the walk over the text crosses from one element to
    // another.
    Mark(story, 12, 17, 3005, kOtherKav, 2002);
    Mark(story, 19, 22, 3007);
    const IxUIDRef item = H(Db(document), frame);
    struct Case {
        const char *name;
        int32_t start, end;
        // For 0 to 17 the three marks give two elements: 2001 is listed once although two of its
        // components are met.
        std::vector<int32_t> elements, components;
    } cases[] = {
        {"three marks in a row", 0, 17, {kElement, 2002}, {3001, 3003, 3005}},
        {"from inside the second", 7, 10, {kElement}, {3003}},
        {"stops where no mark covers the text", 14, 22, {2002}, {3005}},
        {"begins at text without a mark", 17, 22, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ZTKeyArr elements;
        ZTObjArr components;
        // The walk starts at the mark under the start and goes on while the next one follows
        // without a gap. From 14 it takes 3005, reaches the dashes at 17 and stops, so 3007 at 19
        // is not reported. From 17 there is no mark to begin with, and both arrays stay empty.
        CollectComponentsInText(factory, document, item, elements, components, story, c.start, c.end);
        std::vector<int32_t> gotElements, gotComponents;
        for (int32_t i = 0; i < elements.GetCount(); ++i)
            gotElements.push_back(elements.GetAt(i));
        // The array holds general objects, so each has to be cast back to the component key it is.
        for (int32_t i = 0; i < components.GetCount(); ++i)
            gotComponents.push_back(static_cast<const komKeyObj *>(components.GetAt(i))->komkeyi);
        EXPECT_EQ(gotElements, c.elements);
        EXPECT_EQ(gotComponents, c.components);
    }
    // Without a story nothing is read.
    ZTKeyArr elements;
    // New arrays, so the count checked below cannot come from the cases above.
    ZTObjArr components;
    CollectComponentsInText(factory, document, item, elements, components, IxUIDRef(), 0, 17);
    EXPECT_EQ(elements.GetCount(), 0);
}

TEST_F(DocDbContextTest, InlineObjectsAndTableCellsStandForTheAnchorInTheSurroundingStory) {
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    const IxUIDRef document = NewDoc({&dok});
    IDataBase *db = Db(document);
    UID frame = kInvalidUID;
    const IxUIDRef story = TextWith(document, u"before anchored text after", &frame);
    // Covers the word "anchored", positions 7 to 14. Position 8 is therefore inside the component
    // and position 20 outside it.
    Mark(story, 7, 15, 3003);
    // An image frame anchored at position 8, inside the component's text.
    const UID inlineFrame = Frame(document, 500);
    // Two steps are needed to get the frame into the text: an anchor owned by the story at
    // position 8, and then the frame hung beneath that anchor.
    const UID anchor =
        hostsim::HostText::AddOwnedItem(db, IxUIDRefToUIDRef(story).GetUID(), 8, hostsim::kInlineAnchorClass);
    ASSERT_NE(anchor, kInvalidUID);
    ASSERT_TRUE(hostsim::HostLayout::Restructure(db, anchor, testsupport::HostDriver::List(db, {inlineFrame})));

    // Goes in as the inline frame and is changed by the call; the story and the range are pure
    // output here.
    IxUIDRef item = H(db, inlineFrame), resolvedStory;
    int32_t start = 0, end = 0;
    ResolveSlugItem(item, resolvedStory, start, end);
    EXPECT_EQ(item, H(db, frame));
    EXPECT_EQ(resolvedStory, story);
    // Start and end are equal: the inline object stands for the one position of its anchor, not
    // for a stretch of text.
    EXPECT_EQ(start, 8);
    EXPECT_EQ(end, 8);
    proKeyObj element;
    komKeyObj component;
    // The inline frame has no slug of its own. It is found by going to its anchor at position 8
    // and reading the mark there.
    ASSERT_EQ(GetComponentOfItem(factory, document, H(db, inlineFrame), element, component), 1);
    EXPECT_EQ(component.komkeyi, 3003);

    // A table anchored at 20, outside the mark, and one at 10, inside it.
    hostsim::TableSpec spec;
    // Two rows by two columns with one text for each cell. The same spec is used for both tables,
    // so they differ just in where they are anchored.
    spec.rowHeights = {12, 12};
    spec.colWidths = {20, 20};
    spec.cellTexts = {u"a", u"b", u"c", u"d"};
    const UID outside = hostsim::HostTables::CreateTable(db, IxUIDRefToUIDRef(story).GetUID(), 20, spec);
    ASSERT_NE(outside, kInvalidUID);
    const UID inside = hostsim::HostTables::CreateTable(db, IxUIDRefToUIDRef(story).GetUID(), 10, spec);
    ASSERT_NE(inside, kInvalidUID);
    // Pairs each table with the component expected for its cells, where 0 means none. The table
    // inside the mark comes first, so the second round has a found key to clear.
    for (const auto &[table, expected] : {std::make_pair(inside, 3003), std::make_pair(outside, 0)}) {
        IxUIDRef cellStory;
        int32_t first = 0, last = 0, length = 0;
        ASSERT_EQ(IxTableUtils::GetCellInfo(H(db, table), 1, 1, cellStory, first, last, length), 0);
        ASSERT_TRUE(cellStory.IsValid());
        IxUIDRef anchorStory;
        int32_t anchorAt = -1;
        // The anchor's position is asked for, not assumed to be 10 or 20, so the comparison below
        // does not depend on what creating the tables did to positions in the story.
        ASSERT_GT(IxTableUtils::GetTableAnchor(H(db, table), anchorStory, anchorAt), 0);
        IxUIDRef resolved = H(db, frame), text = cellStory;
        int32_t from = first, to = first;
        // Goes in with a place in the cell's text and comes out with the story around the table
        // and the anchor's position in it, as both start and end.
        ResolveSlugItem(resolved, text, from, to);
        EXPECT_EQ(text, anchorStory);
        EXPECT_EQ(from, anchorAt);
        EXPECT_EQ(to, anchorAt);
        // The same step seen from outside: the selection is given in the cell's story, which has
        // no marks, and the component is found through the table's anchor.
        EXPECT_EQ(GetComponentOfSelection(factory, document, H(db, frame), element, component, cellStory, first, first),
                  expected ? 1 : 0);
        // For the table outside the mark the key must be back to 0, although it still held 3003
        // from the round before.
        EXPECT_EQ(component.komkeyi, expected);
    }
}

TEST_F(DocDbContextTest, AnOverlayLinkIsReadInTheFieldOrderOfItsRecord) {
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    const IxUIDRef document = NewDoc({&dok});
    // Overlay 7 of element 2001 in project variant 100, linked to an element (170).
    OverlaySlug slug(7, kElement, kOtherKav, 170);
    const UID frame = Slugged(document, 10, slug);
    int32_t elementValue = 0;
    lovKeyObj overlay;
    // Needs neither a session nor the document, since it reads the item's slug alone. Overlay and
    // element have clearly different values, 7 and 2001, so fields read in the wrong order would
    // be noticed.
    ASSERT_EQ(ReadOverlaySlugOfItem(H(Db(document), frame), elementValue, overlay), 1);
    EXPECT_EQ(elementValue, kElement);
    EXPECT_EQ(overlay.lovkeyi, 7);
    proKeyObj element;
    // The overlay and the element are the slug's, but the project variant is the document's 101,
    // not the 100 in the slug.
    ASSERT_EQ(GetOverlayOfItem(factory, document, H(Db(document), frame), element, overlay), 1);
    EXPECT_EQ(element.prokeyi, kElement);
    EXPECT_EQ(element.prokavkeyi, kKav);
    EXPECT_EQ(overlay.lovkeyi, 7);
    // A frame without a slug, asked with both keys still filled from the hit above; they must come
    // back as 0.
    EXPECT_EQ(GetOverlayOfItem(factory, document, H(Db(document), Frame(document, 60)), element, overlay), 0);
    EXPECT_EQ(overlay.lovkeyi, 0);
    EXPECT_EQ(element.prokeyi, 0);
}

TEST_F(DocDbContextTest, AComponentTemplatesItemIsKeyedWithTheTemplatesVariantType) {
    VgbSlug vgb(kTemplate, 1, 0);
    const IxUIDRef templateDoc = NewDoc({&vgb});
    KypSlug kyp(77, 2);
    const UID item = Slugged(templateDoc, 10, kyp);
    DocTemplate *docTemplate = LoadVgbOfObject(factory, templateDoc);
    ASSERT_NE(docTemplate, nullptr);
    // Set on the template object the lookup below will use, since LoadVgbOfObject returns the same
    // one each time. The value 5 is nowhere in the slug, so finding it in the key shows that it
    // came from the template.
    docTemplate->SetVariantType(kvtKeyObj(5));
    kypKeyObj key;
    ASSERT_EQ(GetKypOfTemplateItem(factory, templateDoc, H(Db(templateDoc), item), key), 1);
    EXPECT_EQ(key.kypkeyi, 77);
    EXPECT_EQ(key.kypkvtkeyi, 5);
    // Only in a template document.
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    const IxUIDRef dbDoc = NewDoc({&dok});
    // The same slug on an item of a document with a document slug: the item is unchanged, so the
    // kind of document is what makes the lookup fail and clear the key.
    const UID other = Slugged(dbDoc, 10, kyp);
    EXPECT_EQ(GetKypOfTemplateItem(factory, dbDoc, H(Db(dbDoc), other), key), 0);
    EXPECT_EQ(key.kypkeyi, 0);
}

TEST_F(DocDbContextTest, WithNobodyLoggedInEveryLookupThroughAManagerFindsNothingATemplateStillNamesItself) {
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    VgbSlug vgb(kTemplate, 1, 0);
    KomSlug kom(3001, kElement, kOtherKav, 0, 1, 1);
    const IxUIDRef document = NewDoc({&dok}), templateDoc = NewDoc({&vgb});
    const UID item = Slugged(document, 10, kom);
    // Both kinds of document are asked without a factory. The slugs are the ones that work in the
    // tests above, so the missing factory is the one thing that can make the lookups fail.
    for (const IxUIDRef &d : {document, templateDoc}) {
        EXPECT_EQ(GetDocDbContext(nullptr, d), nullptr);
        EXPECT_EQ(LoadVgbOfObject(nullptr, d), nullptr);
        ktyKeyObj kty(9);
        vgbKeyObj vgbKey(9);
        kvtKeyObj kvt(9);
        kavKeyObj variant(9), own(9);
        EXPECT_EQ(GetDocKtyKey(nullptr, d, kty), 0);
        // The template's own slug needs no manager.
        const bool isTemplate = d == templateDoc;
        // The exception in this loop: the template's key is in the slug on the document and can be
        // read from there. A database document has to go through its Document and gives 0.
        EXPECT_EQ(GetDocVgbKey(nullptr, d, vgbKey), isTemplate ? 1 : 0);
        EXPECT_EQ(vgbKey.vgbkeyi, isTemplate ? kTemplate : 0);
        EXPECT_EQ(GetDocKvtKey(nullptr, d, kvt), 0);
        EXPECT_EQ(GetDocKavKeys(nullptr, d, variant, own), 0);
        // One check for four keys: each started at 9, so the sum is 0 when the failed lookups have
        // cleared them all.
        EXPECT_EQ(kty.ktykeyi + kvt.kvtkeyi + variant.kavkeyi + own.kavkeyi, 0);
    }
    proKeyObj element(9, 9);
    komKeyObj component(9, 9);
    EXPECT_EQ(GetComponentOfItem(nullptr, document, H(Db(document), item), element, component), 0);
    // The slug holds both values, yet neither is handed out, because the component also needs the
    // Document behind the host document.
    EXPECT_EQ(element.prokeyi + component.komkeyi, 0);
    // The slug itself is still there to be read without a manager.
    dvfKeyObj dvf;
    EXPECT_EQ(ReadDvfKeyFromDokSlug(document, dvf), 1);
    EXPECT_EQ(dvf.dvfkeyi, kDvf);
}

TEST_F(DocDbContextTest, TheFrontDocumentHelpersReachTheContextThroughStartUpsRoutines) {
    // Local to this test: the helpers called below find their way to the document context through
    // this slot, so it has to be filled before the first of them.
    testsupport::ScopedSlot<FrontDocumentRoutines> routines(FrontDocumentRoutinesSlot, CommonUiDocumentRoutines);
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    const IxUIDRef document = NewDoc({&dok});
    IDataBase *db = Db(document);
    // The helpers take no document and work on the front one, so this has to come before them.
    driver.FrontDocument(db);
    KomSlug kom(3003, kElement, kOtherKav, 0, 1, 1);
    const UID item = Slugged(document, 10, kom);

    EXPECT_EQ(GetFrontDocDbContext(factory), dbDocument);
    dvfKeyObj dvf;
    // Takes no factory, as the variant file's key is read straight from the slug of the front
    // document.
    EXPECT_EQ(ReadFrontDvfKey(dvf), 1);
    EXPECT_EQ(dvf.dvfkeyi, kDvf);
    ktyKeyObj kty;
    EXPECT_EQ(GetFrontKtyKey(factory, kty), 1);
    EXPECT_EQ(kty.ktykeyi, dbDocument->GetKtyKey().ktykeyi);

    IxUIDRefList selection;
    // The selection holds the one frame with a component slug. Two different components in it
    // would give no component.
    ASSERT_EQ(selection.Add(H(db, item)), 0);
    ZTDiscard(IxLayoutUtils::SetSelection(selection), "checked through the selection read back");
    proKeyObj element;
    komKeyObj component;
    ASSERT_EQ(GetFrontSelectionComponent(factory, element, component), 1);
    EXPECT_EQ(component.komkeyi, 3003);
    // Also taken from the front document, 101, while the slug on the item says 100.
    EXPECT_EQ(element.prokavkeyi, kKav);
}

} // namespace doc_db_context_test
