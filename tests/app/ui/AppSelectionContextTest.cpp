// The selection receivers on host documents of the headless host, logged in to the demo database
// as the editor: the front document, the layout selection and the text selection go out as the
// messages 9, 10 and 11, and the context module (a recording context through its contract) gets
// the document, elements, components, corrections, component templates and raster keys the
// selection carries, each written only when it changed.
#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/ElementLayoutContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/contracts/RasterPageContext.h"
#include "app/contracts/IModTableUI.h"
#include "app/contracts/TableContext.h"
#include "app/core/AppMsgEventReceiverUI.h"
#include "app/core/AppSelEventReceiver.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/core/IxStorageReader.h"
#include "app/core/ModVeskLayoutAppUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "app/core/SelectionContextSeam.h"
#include "app/core/TextRangeMessage.h"
#include "app/core/UIDListMessage.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "app/ui/DocDbContext.h"
#include "app/ui/SelectionContextRoutines.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/TempDocSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSelectEventManager.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "managers/domain/common/DocumentStores.h"
#include "datamodel/kvtData.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "modules/context/ModContext.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/DemoSession.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TableUIModuleDouble.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

namespace app_selection_context_test {

using testsupport::ModuleMessage;

// The demo database: variant file 600 of document 1000 in project variant 101; element 2001 and
// template 20.
constexpr int32_t kDok = 1000, kDva = 60, kDvf = 600, kKav = 101, kOtherKav = 100;
// The slugs and marks in these tests carry kOtherKav (100), while the database document is open in
// kKav (101). An expected key therefore shows whose variant was used: "pro 2001/101" takes the
// document's, "kom 3001/100" keeps the slug's own.
constexpr int32_t kElement = 2001, kOtherElement = 2002, kTemplate = 20;

// The real context, with each facet the receivers write noted by its name.
class RecordingContext : public ModContext {
public:
    // The name is noted before the call is forwarded, so a facet that the real SetDocument sets
    // through another override would be listed after "document". Forwarding keeps the real state,
    // which the tests read back through the getters.
    void SetDocument(const dvfKeyObj &file, const kavKeyObj &variant) override {
        calls.push_back("document");
        ModContext::SetDocument(file, variant);
    }
    void SetTableContext(const TableContext &context) override {
        calls.push_back("table");
        ModContext::SetTableContext(context);
    }
    void SetLanguage(const LanguageContext &language) override {
        calls.push_back("language");
        ModContext::SetLanguage(language);
    }
    void SetProducts(const ZTObjArr &keys) override {
        calls.push_back("elements");
        ModContext::SetProducts(keys);
    }
    void SetComponents(const ZTObjArr &keys, int32_t fromSelection) override {
        // The flag goes into the name, so a write with fromSelection 0 breaks the exact comparison
        // of a call list even when the keys are right.
        calls.push_back(fromSelection ? "components" : "components (not from the selection)");
        ModContext::SetComponents(keys, fromSelection);
    }
    void SetCorrections(const ZTObjArr &keys, int32_t fromSelection) override {
        calls.push_back(fromSelection ? "corrections" : "corrections (not from the selection)");
        ModContext::SetCorrections(keys, fromSelection);
    }
    void SetCompTemplates(const ZTObjArr &keys) override {
        calls.push_back("component templates");
        ModContext::SetCompTemplates(keys);
    }
    // sendNow is passed on but not noted, so a call list cannot tell an immediate send from a
    // later one.
    void SetRasterPageContext(const RasterPageContext &context, int32_t sendNow) override {
        calls.push_back("raster page");
        ModContext::SetRasterPageContext(context, sendNow);
    }
    void SetElementLayoutContext(const ElementLayoutContext &context) override {
        calls.push_back("element layout");
        ModContext::SetElementLayoutContext(context);
    }
    // Hands over the names noted so far and leaves the list empty, so the next Take covers just
    // the calls made since. Tests also call it for this effect alone, to drop what their setup
    // wrote.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

// The table user interface as its contract: it answers a context that names the document.
class AnsweringTableUI : public ModVeskLayoutBase, public testsupport::TableUIModuleDouble {
public:
    // Tests declare one as a local and hand it to nobody. Constructing it, with the module id
    // given to the base, is all the setup it takes for the receivers to reach it.
    AnsweringTableUI() : ModVeskLayoutBase(ModuleIds::kModTableUI) {}
    int32_t GetTableContext(const IxUIDRef &document, TableContext &context) override {
        // Noting each request lets a test check which document was asked about, and compare the
        // number of requests with the number of "table" writes on the context.
        asked.push_back(document);
        context.SelField = 7;
        return 0;
    }
    std::vector<IxUIDRef> asked;
};

// The application object with the test's session.
class SessionApp : public VeskLayoutAppImpl {
public:
    // The application's own lookup is replaced by a plain pointer that a test can change. Null
    // stands for nobody being logged in.
    DataModelFactory *GetDataModelFactory() override { return factory; }
    DataModelFactory *factory = nullptr;
};

// Keys as "key/second" texts, sorted: the context's lists compare as sets here.
std::multiset<std::string> Keys(const ZTObjArr &keys) {
    // A multiset keeps duplicates: a key listed twice appears twice and fails a comparison with a
    // single expected entry, which a plain set would hide.
    std::multiset<std::string> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // The key's dynamic type picks the prefix. A null entry or a key of another type fails all
        // the casts and becomes "?", so it shows up as a difference instead of being dropped.
        const ZTObject *key = keys.GetAt(i);
        if (const auto *p = dynamic_cast<const proKeyObj *>(key))
            out.insert("pro " + std::to_string(p->prokeyi) + "/" + std::to_string(p->prokavkeyi));
        else if (const auto *k = dynamic_cast<const komKeyObj *>(key))
            out.insert("kom " + std::to_string(k->komkeyi) + "/" + std::to_string(k->komkavkeyi));
        else if (const auto *c = dynamic_cast<const korKeyObj *>(key))
            out.insert("kor " + std::to_string(c->korkeyi));
        else if (const auto *t = dynamic_cast<const kypKeyObj *>(key))
            out.insert("kyp " + std::to_string(t->kypkeyi));
        else if (const auto *r = dynamic_cast<const rfpKeyObj *>(key))
            out.insert("rfp " + std::to_string(r->rfpraskeyi) + "/" + std::to_string(r->rfprfns));
        else if (const auto *q = dynamic_cast<const rkpKeyObj *>(key))
            out.insert("rkp " + std::to_string(q->rkpkeyi));
        else
            out.insert("?");
    }
    return out;
}

// Runs the receivers against real host documents in a logged-in session. A test calls a handler of
// selection directly; the resulting message is noted by recorder and read by contextReceiver,
// which writes to context. What was written is then read from Take, and the resulting state from
// Elements, Components and Corrections.
class AppSelectionContextTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        std::string error;
        // The plug-in's classes are installed before the base fixture starts its session, and a
        // failure stops here with the installer's own text.
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        EditorSession::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a session that was not set up.
        if (HasFatalFailure())
            return;
        dbDocument = new Document(factory, dvfKeyObj(kDvf), kavKeyObj(kKav), kavKeyObj(kKav));
        DocumentMgr manager(factory);
        // The database document is put among the open documents so that the receivers find it by
        // its file key. Once Add returns 0 the store keeps it and the fixture no longer deletes
        // it; on failure it is still ours, and the null pointer makes the assertion below stop the
        // test.
        if (ObjectMgr(&manager, documentstores::kOpenDocuments).Add(dvfKeyObj(kDvf), dbDocument) != 0) {
            delete dbDocument;
            dbDocument = nullptr;
        }
        ASSERT_NE(dbDocument, nullptr);
        // The element document for 2001/101 is loaded for the temporary document test, which
        // compares the current element with this document's own key. TearDown unloads it by the
        // same key.
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kElement, kKav), nullptr,
                                                           &elementDocument, 2, 63),
                  0)
            << log.All();
        ASSERT_NE(IxMsgEventManager::Get(), nullptr);
        // The application gets its factory before the context and the receivers are given the
        // application, so none of them meets it without a session.
        app = std::make_unique<SessionApp>();
        app->factory = factory;
        context = new RecordingContext;
        context->SetApp(app.get());
        selection = new AppSelEventReceiver(app.get());
        contextReceiver = new AppMsgEventReceiverUI(app.get());
        // The recorder listens to 9, 10 and 11 alone. Other messages, such as 1017 and 1024, do
        // not reach delivered; tests look for those in the event manager's queue.
        recorder = new testsupport::ModuleMessageRecorder(delivered, {9, 10, 11});
        ASSERT_TRUE(recorder->Subscribed());
    }
    void TearDown() override {
        // SetUp may have stopped before the login or the load, so both pointers are checked. The
        // unload comes before the base TearDown because it still needs the session's factory.
        if (factory && elementDocument)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kElement, kKav)), "the session ends next");
        EditorSession::TearDown();
    }

    IxUIDRef NewDoc(std::initializer_list<IxStorageData *> slugs) {
        // The running number gives the documents of one test different names: doc1, doc2 and so
        // on.
        IDataBase *db = driver.NewDocument("doc" + std::to_string(++documents));
        EXPECT_NE(db, nullptr);
        // The handle names the database's root UID, so the slugs below are written on the document
        // itself and not on one of its items. The receiver's front document calls take the same
        // handle.
        const IxUIDRef handle = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        for (IxStorageData *slug : slugs)
            EXPECT_EQ(InSlugUtils::WriteSlug(handle, *slug), 0);
        return handle;
    }
    // The database document, in front, with the context told.
    IxUIDRef FrontDatabaseDocument() {
        DokSlug dok(kDok, kDva, kDvf, kKav, 1);
        const IxUIDRef document = NewDoc({&dok});
        // The host must have the document in front before the receiver is told by hand. Both
        // records are emptied afterwards, so a test that starts here sees the calls and messages
        // of its own steps.
        driver.FrontDocument(Db(document));
        selection->OnFrontDocChanged(IxUIDRef(), document);
        context->Take();
        delivered.clear();
        return document;
    }
    static IDataBase *Db(const IxUIDRef &document) { return IxUIDRefToUIDRef(document).GetDataBase(); }
    static IxUIDRef H(IDataBase *db, UID uid) { return UIDRefToIxUIDRef(UIDRef(db, uid)); }
    IxUIDRef Item(const IxUIDRef &document, std::initializer_list<IxStorageData *> slugs,
                  int32_t kind = hostsim::kGraphicContent) {
        IDataBase *db = Db(document);
        // Items are 40 wide and placed 50 apart, so they do not overlap: the first spans 50 to 90,
        // the second 100 to 140.
        const double x = 50.0 * ++items;
        const UID made = driver.Frame(db, driver.LayerOf(db), PMRect(x, 10, x + 40, 50), kind);
        EXPECT_NE(made, kInvalidUID);
        const IxUIDRef handle = H(db, made);
        for (IxStorageData *slug : slugs)
            EXPECT_EQ(InSlugUtils::WriteSlug(handle, *slug), 0);
        return handle;
    }
    void Select(std::initializer_list<IxUIDRef> handles) {
        IxUIDRefList list;
        // A failed Add is fatal and returns from this helper before the receiver is called, so a
        // shortened list is not sent. An empty list is allowed and means that nothing is selected.
        for (const IxUIDRef &handle : handles)
            ASSERT_EQ(list.Add(handle), 0);
        // The receiver is called directly, without making the same selection in the host, so a
        // test decides exactly which handles arrive and in what order.
        selection->OnSelectionChanged(list);
    }
    template <class Message> static std::vector<uint8_t> PayloadOf(Message &message) {
        // Write has to run before the buffer is read, because it puts the message's fields there.
        // That is why the message is taken by non-const reference.
        EXPECT_EQ(message.Write(), 0);
        return testsupport::BytesOf(&message.GetBuffer());
    }
    // Reads the state from the context, whereas Take lists the writes. Tests compare both, since a
    // needless write of equal keys would show in the calls and not here.
    std::multiset<std::string> Elements() {
        ZTObjArr keys;
        context->GetProducts(keys);
        return Keys(keys);
    }
    std::multiset<std::string> Components() {
        ZTObjArr keys;
        context->GetComponents(keys);
        return Keys(keys);
    }
    std::multiset<std::string> Corrections() {
        ZTObjArr keys;
        context->GetCorrections(keys);
        return Keys(keys);
    }

    testsupport::HostDriver driver;
    // These members are built with the fixture, before SetUp, and destroyed after TearDown, so the
    // host routines are in place while documents are made and while the session ends.
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, IxCmdUtilsHostProcess};
    testsupport::ScopedSlot<IxLayObjFacadeHost> layObj{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> layObjUtils{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> docs{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, CommonUiDocumentRoutines};
    testsupport::ScopedSlot<SelectionContextRoutines> selected{SelectionContextRoutinesSlot, CommonUiSelectionRoutines};
    hosttest::HostSlots hostSlots;
    hosttest::SessionSlots sessionSlots;
    Document *dbDocument = nullptr;
    Document *elementDocument = nullptr;
    std::unique_ptr<SessionApp> app;
    // Owned by the session's managers once made.
    RecordingContext *context = nullptr;
    // Not fixed for the whole test: the module start test deletes this receiver and points the
    // member at the one the module made.
    AppSelEventReceiver *selection = nullptr;
    AppMsgEventReceiverUI *contextReceiver = nullptr;
    testsupport::ModuleMessageRecorder *recorder = nullptr;
    // The recorder is constructed over this vector, so clearing it is enough to begin a new
    // record.
    std::vector<ModuleMessage> delivered;
    int documents = 0;
    int items = 0;
};

// The expected payloads are built with the same message classes the application uses, so the test
// fixes the ids, the order of the fields and the manner of delivery, not the byte layout as such.
TEST_F(AppSelectionContextTest, TheSelectionGoesOutAtOnceAsNineTenAndElevenWithTheirPayloads) {
    // Documents and items without slugs are enough here, because the three messages are compared
    // by the handles and numbers they carry.
    const IxUIDRef first = NewDoc({}), second = NewDoc({});
    const IxUIDRef a = Item(second, {}), b = Item(second, {});
    IDataBase *db = Db(second);
    const UID frame = driver.Frame(db, driver.LayerOf(db), PMRect(300, 10, 500, 200), hostsim::kTextContent);
    const IxUIDRef story = H(db, driver.StoryOf(db, frame));
    // What the host itself told the receiver while the documents were made.
    delivered.clear();
    selection->OnFrontDocChanged(first, second);
    Select({a, b});
    selection->OnTextSelectionChanged(a, story, 3, 8, 20);

    // The new front document comes first in message 9 and the former one second:
    // OnFrontDocChanged(first, second) is expected to give the list {second, first}.
    IxUIDRefList documents, selected;
    ASSERT_EQ(documents.Add(second), 0);
    ASSERT_EQ(documents.Add(first), 0);
    ASSERT_EQ(selected.Add(a), 0);
    ASSERT_EQ(selected.Add(b), 0);
    UIDListMessage nine(9, documents), ten(10, selected);
    TextRangeMessage eleven(11, a, story, 3, 8, 20);
    // Sent, not posted: delivered inside the calls, nothing queued.
    EXPECT_EQ(delivered,
              (std::vector<ModuleMessage>{{9, PayloadOf(nine)}, {10, PayloadOf(ten)}, {11, PayloadOf(eleven)}}));
    for (const ModuleMessage &queued : testsupport::QueuedMessages(*IxMsgEventManager::Get()))
        EXPECT_FALSE(queued.id >= 9 && queued.id <= 11) << queued;
}

TEST_F(AppSelectionContextTest, TheFrontDocumentGivesTheDocumentFileVariantAndATemporaryDocumentsElement) {
    DokSlug dok(kDok, kDva, kDvf, kKav, 1);
    const IxUIDRef database = NewDoc({&dok});
    driver.FrontDocument(Db(database));
    // The empty handle as the former document means that none was in front before.
    selection->OnFrontDocChanged(IxUIDRef(), database);
    dvfKeyObj file;
    kavKeyObj variant;
    context->GetDocumentFile(file);
    context->GetCatalogVariant(variant);
    EXPECT_EQ(file.dvfkeyi, kDvf);
    EXPECT_EQ(variant.kavkeyi, kKav);
    const std::vector<std::string> calls = context->Take();
    // At least two, not exactly two: further facets such as the language may follow, and only the
    // order of the first two is fixed here.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "table") << "the table context is reset before the document changes";
    EXPECT_EQ(calls[1], "document");
    LanguageContext language;
    context->GetLanguage(language);
    // The catalog type is expected from the Document that SetUp put in the store, which shows that
    // the receiver looked it up by the slug's file key 600.
    EXPECT_EQ(language.m_catalogType.ktykeyi, dbDocument->GetKtyKey().ktykeyi);

    // The same document again writes no facet.
    selection->OnFrontDocChanged(database, database);
    EXPECT_EQ(context->Take(), std::vector<std::string>{});

    // A temporary document: no document file, its element becomes current and 1017 names it.
    TempDocSlug temp(1, kElement, kKav, 0);
    const IxUIDRef temporary = NewDoc({&temp});
    driver.FrontDocument(Db(temporary));
    selection->OnFrontDocChanged(database, temporary);
    context->GetDocumentFile(file);
    // file still held 600 from the step above, so 0 shows that the getter wrote an empty key and
    // did not leave the argument untouched.
    EXPECT_EQ(file.dvfkeyi, 0);
    const proKeyObj element = elementDocument->GetOwnElementKey();
    EXPECT_EQ(Elements(), (std::multiset<std::string>{"pro " + std::to_string(element.prokeyi) + "/" +
                                                      std::to_string(element.prokavkeyi)}));
    // 1017 carries the element's key and variant. It is posted and stays in the queue, unlike 9 to
    // 11, so it is looked for there.
    KeyMessage expected(MessageIds::kCurrentElementOfSelection, element.prokeyi, element.prokavkeyi);
    const std::vector<uint8_t> bytes = PayloadOf(expected);
    int found = 0;
    for (const ModuleMessage &queued : testsupport::QueuedMessages(*IxMsgEventManager::Get()))
        if (queued.id == MessageIds::kCurrentElementOfSelection) {
            ++found;
            EXPECT_EQ(queued.payload, bytes);
        }
    // Exactly one: neither of the two earlier calls for the database document may have posted a
    // 1017, nor may the temporary document post it twice.
    EXPECT_EQ(found, 1);

    // Nothing selected in it keeps its element current (the element list keeps showing it); a
    // plain item without a component still clears it.
    context->Take();
    Select({});
    EXPECT_EQ(Elements(), (std::multiset<std::string>{"pro " + std::to_string(element.prokeyi) + "/" +
                                                      std::to_string(element.prokavkeyi)}));
    EXPECT_EQ(context->Take(), std::vector<std::string>{});
    Select({Item(temporary, {})});
    EXPECT_EQ(Elements(), std::multiset<std::string>{});
    Select({});
    EXPECT_EQ(Elements().size(), 1u) << "its element again";

    // Nobody logged in: the context is left as it is.
    app->factory = nullptr;
    // The application alone loses its factory; the fixture's own pointer stays, and TearDown still
    // needs it. The change below goes back to the database document, which would otherwise write
    // the document facet.
    context->Take();
    selection->OnFrontDocChanged(temporary, database);
    EXPECT_EQ(context->Take(), std::vector<std::string>{});
}

TEST_F(AppSelectionContextTest, SelectedPageItemsGiveTheirElementsComponentsCorrectionsTemplatesAndRasterKeys) {
    const IxUIDRef document = FrontDatabaseDocument();
    KomSlug kom(3001, kElement, kOtherKav, 0, 1, 1), otherKom(3003, kOtherElement, kOtherKav, 0, 1, 1);
    KorSlug correction(1, 55, 0, 0);
    KypSlug templatePart(44, 2);
    RfpSlug field1(7, 1), field2(7, 2);
    RkpSlug rasterComponent(81, 9, 0, 0);
    // Both items carry component 3001 but different fields of raster 7. The component must be
    // listed once, while both fields, 7/1 and 7/2, are kept.
    const IxUIDRef a = Item(document, {&kom, &field1}), sameComponent = Item(document, {&kom, &field2});
    // The first item carries two slugs, so one item has to feed several facets: element 2002,
    // component 3003 and correction 55.
    const IxUIDRef other = Item(document, {&otherKom, &correction}), part = Item(document, {&templatePart});
    const IxUIDRef raster = Item(document, {&rasterComponent}), plain = Item(document, {});
    Select({a, sameComponent, other, part, raster, plain});

    // The element takes the document's project variant; each key once.
    EXPECT_EQ(Elements(), (std::multiset<std::string>{"pro 2001/101", "pro 2002/101"}));
    EXPECT_EQ(Components(), (std::multiset<std::string>{"kom 3001/100", "kom 3003/100"}));
    EXPECT_EQ(Corrections(), (std::multiset<std::string>{"kor 55"}));
    ZTObjArr templates;
    context->GetCompTemplates(templates);
    EXPECT_EQ(Keys(templates), (std::multiset<std::string>{"kyp 44"}));
    RasterPageContext page;
    context->GetRasterPageContext(page);
    EXPECT_EQ(page.m_layoutKey.raskeyi, 7);
    EXPECT_EQ(Keys(page.m_fieldKeys), (std::multiset<std::string>{"rfp 7/1", "rfp 7/2"}));
    ElementLayoutContext elementLayout;
    context->GetElementLayoutContext(elementLayout);
    // Both numbers come from the one RkpSlug(81, 9, 0, 0): 9 becomes the layout key and 81 the
    // component key.
    EXPECT_EQ(elementLayout.m_layoutKey.rafkeyi, 9);
    EXPECT_EQ(Keys(elementLayout.m_componentKeys), (std::multiset<std::string>{"rkp 81"}));
    // The comparison is exact, so it fixes the order of the facets and that each is written once.
    // No table user interface exists in this test, so no "table" is among them.
    EXPECT_EQ(context->Take(), (std::vector<std::string>{"elements", "components", "corrections", "component templates",
                                                         "raster page", "element layout"}));

    // The same items in another order change nothing, so nothing is written.
    Select({plain, raster, part, other, sameComponent, a});
    EXPECT_EQ(context->Take(), std::vector<std::string>{});

    // Fewer items: only the facets that changed. The elements stay, the components shrink.
    KomSlug sameElement(3002, kElement, kOtherKav, 0, 1, 1);
    const IxUIDRef second = Item(document, {&sameElement});
    // Elements 2001 and 2002 and correction 55 are still carried, so those facets are not written.
    // Component 3002 replaces nothing but joins the list, template 44 goes and raster 7 keeps
    // field 1. The item with rkp 81 is gone as well, yet no "element layout" write is expected.
    Select({a, second, other});
    EXPECT_EQ(Components(), (std::multiset<std::string>{"kom 3001/100", "kom 3002/100", "kom 3003/100"}));
    EXPECT_EQ(context->Take(), (std::vector<std::string>{"components", "component templates", "raster page"}));
}

// The one selected item is the context's selected page item; a change of it goes out as 1024,
// and a selection of several items leaves it as it was.
TEST_F(AppSelectionContextTest, ASingleSelectedItemIsTheContextsSelectedPageItem) {
    const IxUIDRef document = FrontDatabaseDocument();
    const IxUIDRef a = Item(document, {}), b = Item(document, {});
    auto selectedItemPosted = [] {
        // 1024 is posted, so it stays visible in the queue until something delivers it.
        for (const ModuleMessage &message : testsupport::QueuedMessages(*IxMsgEventManager::Get()))
            if (message.id == MessageIds::kSelectedPageItem)
                return true;
        return false;
    };
    Select({a});
    EXPECT_EQ(context->GetSelectedPageItem().GetId(), a.GetId());
    EXPECT_TRUE(selectedItemPosted());
    // Without this the 1024 of the first selection would still be queued, and the check that the
    // same item posts nothing would fail.
    ZTDiscard(IxMsgEventManager::Get()->DeliverQueued(nullptr), "the queue is emptied for the next step");
    Select({a});
    EXPECT_FALSE(selectedItemPosted()) << "the same item again is no change";
    Select({a, b});
    EXPECT_EQ(context->GetSelectedPageItem().GetId(), a.GetId());
    Select({b});
    EXPECT_EQ(context->GetSelectedPageItem().GetId(), b.GetId());
    // The queue held no 1024 after the second step, so the one found here was posted since then.
    EXPECT_TRUE(selectedItemPosted());
}

TEST_F(AppSelectionContextTest, NewElementsKeepTheComponentsOfTheSelection) {
    const IxUIDRef document = FrontDatabaseDocument();
    KomSlug kom(3001, kElement, kOtherKav, 0, 1, 1);
    const IxUIDRef a = Item(document, {&kom});
    Select({a});
    ASSERT_EQ(Components(), (std::multiset<std::string>{"kom 3001/100"}));
    // Another element was made current and the component set again: the same selection changes
    // the elements, which empties the components, and must bring the component back.
    ZTObjArr other, component;
    ASSERT_EQ(other.Add(proKeyObj(kOtherElement, kKav)), 0);
    ASSERT_EQ(component.Add(komKeyObj(3001, kOtherKav)), 0);
    // The elements go first because setting them empties the components; in the other order
    // component 3001 would be lost before the selection is repeated.
    context->SetProducts(other);
    context->SetComponents(component, 1);
    context->Take();
    // The elements differ (2002 against 2001) but component 3001 is already there. A receiver that
    // compared the components before writing the elements would find them equal, skip them and
    // leave the list empty.
    Select({a});
    EXPECT_EQ(Elements(), (std::multiset<std::string>{"pro 2001/101"}));
    EXPECT_EQ(Components(), (std::multiset<std::string>{"kom 3001/100"}));
}

TEST_F(AppSelectionContextTest, ItemsOfTwoRastersLeaveTheRasterPageWithoutPositions) {
    const IxUIDRef document = FrontDatabaseDocument();
    RfpSlug first(7, 1), second(7, 2), otherRaster(8, 1);
    Select({Item(document, {&first}), Item(document, {&second})});
    RasterPageContext page;
    context->GetRasterPageContext(page);
    // Two positions must be there first; otherwise the empty list expected below could also mean
    // that no field had been read.
    ASSERT_EQ(Keys(page.m_fieldKeys).size(), 2u);
    // The item of raster 8 stands between two of raster 7, so comparing just the first and last
    // item would miss the mix.
    Select({Item(document, {&first}), Item(document, {&otherRaster}), Item(document, {&second})});
    context->GetRasterPageContext(page);
    EXPECT_EQ(Keys(page.m_fieldKeys), std::multiset<std::string>{});
}

TEST_F(AppSelectionContextTest, ATextRangeGivesTheComponentAtItsStartTheComponentsInItAndTheCorrectionThere) {
    const IxUIDRef document = FrontDatabaseDocument();
    IDataBase *db = Db(document);
    const UID frame = driver.Frame(db, driver.LayerOf(db), PMRect(300, 10, 500, 200), hostsim::kTextContent);
    const UID storyUid = driver.StoryOf(db, frame);
    ASSERT_TRUE(driver.SetStoryText(db, storyUid, u"first second third"));
    const IxUIDRef story = H(db, storyUid);
    KomMark one(3001, kElement, kOtherKav, 1), two(3003, kOtherElement, kOtherKav, 1);
    // The marks take a start and a length. "first " covers 0 to 6 and "second " 6 to 13 of the 18
    // characters, so the two components meet at 6; the correction below covers 2 to 5.
    ASSERT_EQ(IxMarkTextUtils::CreateMark(story, 0, 6, one), 0);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(story, 6, 7, two), 0);
    CorrectionMark correction(1, 66, 0, 0);
    ASSERT_EQ(IxMarkTextUtils::CreateMark(story, 2, 3, correction), 0);

    // The range 2 to 9 starts inside component 3001 and the correction, and ends inside component
    // 3003. The components come from the whole range, the element from its start alone: 2001 and
    // not 2002.
    selection->OnTextSelectionChanged(H(db, frame), story, 2, 9, 18);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].id, 11);
    EXPECT_EQ(Elements(), (std::multiset<std::string>{"pro 2001/101"}));
    EXPECT_EQ(Components(), (std::multiset<std::string>{"kom 3001/100", "kom 3003/100"}));
    EXPECT_EQ(Corrections(), (std::multiset<std::string>{"kor 66"}));
    EXPECT_EQ(context->Take(), (std::vector<std::string>{"elements", "components", "corrections"}));

    // The caret in the second component: its element; no correction there.
    selection->OnTextSelectionChanged(H(db, frame), story, 8, 8, 18);
    // Start and end are both 8, which lies in "second " (6 to 13) and past the correction's end at
    // 5. The earlier component and correction must be replaced, not added to.
    EXPECT_EQ(Elements(), (std::multiset<std::string>{"pro 2002/101"}));
    EXPECT_EQ(Components(), (std::multiset<std::string>{"kom 3003/100"}));
    EXPECT_EQ(Corrections(), std::multiset<std::string>{});
}

// Every change of the layout or text selection asks the table user interface for the front
// document's table context and hands it to the context module.
TEST_F(AppSelectionContextTest, EachSelectionChangeHandsTheTableUserInterfacesContextToTheContext) {
    AnsweringTableUI tables;
    const IxUIDRef document = FrontDatabaseDocument();
    IDataBase *db = Db(document);
    const UID frame = driver.Frame(db, driver.LayerOf(db), PMRect(300, 10, 500, 200), hostsim::kTextContent);
    const UID storyUid = driver.StoryOf(db, frame);
    ASSERT_TRUE(driver.SetStoryText(db, storyUid, u"first second third"));
    // The table user interface exists before the document comes to the front, so that change may
    // have asked it already. Those requests are dropped and the text selection's own are counted.
    tables.asked.clear();
    selection->OnTextSelectionChanged(H(db, frame), H(db, storyUid), 2, 2, 18);
    // With no request at all, the loop below would check nothing and the count would compare 0
    // with 0, so the test would pass without proving anything.
    ASSERT_FALSE(tables.asked.empty());
    for (const IxUIDRef &asked : tables.asked)
        EXPECT_EQ(asked, document);
    const std::vector<std::string> calls = context->Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "table"), static_cast<std::ptrdiff_t>(tables.asked.size()));
}

// A text selection whose payload cannot be read goes on as an empty one, the table context with it.
TEST_F(AppSelectionContextTest, AnUnreadableTextSelectionStillAsksForTheTableContext) {
    AnsweringTableUI tables;
    const IxUIDRef document = FrontDatabaseDocument();
    context->Take();
    tables.asked.clear();
    const ZTBuffer nothing;
    // The reader stands over an empty buffer, so the first field cannot be read. The message goes
    // straight to the context's receiver because a real text selection would write a full payload.
    IxStorageReader reader(&nothing);
    // The result is 0 although the payload is unreadable: the receiver handles the message as an
    // empty selection and reports no error.
    ASSERT_EQ(contextReceiver->OnMessage(MessageIds::kTextSelectionChanged, reader), 0);
    ASSERT_FALSE(tables.asked.empty());
    for (const IxUIDRef &asked : tables.asked)
        EXPECT_EQ(asked, document);
    const std::vector<std::string> calls = context->Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "table"), static_cast<std::ptrdiff_t>(tables.asked.size()));
}

TEST_F(AppSelectionContextTest, TheUserInterfaceModulesStartMakesTheReceiversThatKeepTheContextInStep) {
    const IxUIDRef document = FrontDatabaseDocument();
    KomSlug kom(3001, kElement, kOtherKav, 0, 1, 1);
    const IxUIDRef item = Item(document, {&kom});
    IxSelectEventManager *selections = IxSelectEventManager::Get();
    ASSERT_NE(selections, nullptr);
    // The count also serves as an index: a new receiver is appended, so with n registered before
    // Init, the one it makes is found at position n.
    const int32_t before = selections->GetCount();
    auto *ui = new ModVeskLayoutAppUI;
    ui->SetApp(app.get());
    ASSERT_EQ(ui->Init(), 0);
    ASSERT_EQ(selections->GetCount(), before + 1);
    AppSelEventReceiver *made = dynamic_cast<AppSelEventReceiver *>(selections->GetAt(before));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetApplication(), app.get());

    // The receivers the start made alone: the fixture's go.
    delete selection;
    // The member now points at the new receiver, so the fixture does not keep a pointer to the
    // deleted one.
    selection = made;
    delete contextReceiver;
    contextReceiver = nullptr;
    IxUIDRefList items;
    ASSERT_EQ(items.Add(item), 0);
    delivered.clear();
    // With the fixture's message receiver deleted, the context can learn of message 10 only
    // through the one that Init made. The element and component checks below therefore cover both
    // halves of the start.
    made->OnSelectionChanged(items);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].id, 10);
    EXPECT_EQ(Elements(), (std::multiset<std::string>{"pro 2001/101"}));
    EXPECT_EQ(Components(), (std::multiset<std::string>{"kom 3001/100"}));
}

TEST_F(AppSelectionContextTest, ATemplatesKindDecidesWhetherTheContextKeepsItsTemplateType) {
    const IxUIDRef document = FrontDatabaseDocument();
    kvtKeyObj variantType;
    // The type is written into each template row below, so the templates belong to the same type
    // as the document, also when the document has none and the key keeps its default.
    ZTDiscard(GetDocKvtKey(factory, document, variantType), "a document without one uses none");
    // type is the filter before the selection and kept the filter after it, where 0 means that it
    // was cleared. With filter 9002, selecting a template of kind 2 keeps 9002, and one of kind 1
    // gives 0.
    const struct {
        const char *what;
        int16_t type;
        int16_t kind;
        int32_t link; // 0 with kind 1: the special kind
        int16_t kept;
    } cases[] = {
        {"9002 needs kind 2", 9002, 2, 5, 9002},          {"9002 with kind 1", 9002, 1, 5, 0},
        {"9003 takes any kind 1", 9003, 1, 0, 9003},      {"9004 takes the special kind", 9004, 1, 0, 9004},
        {"9004 takes kind 4", 9004, 4, 5, 9004},          {"9006 refuses the special kind", 9006, 1, 0, 0},
        {"9006 takes a linked kind 1", 9006, 1, 5, 9006}, {"9007 needs kind 3", 9007, 2, 5, 0},
        {"9009 needs kind 7", 9009, 7, 5, 9009},          {"a type without a kind of its own", 9005, 2, 5, 0},
    };
    // Each case raises this first, giving keys 8800001, 8800002 and so on. A repeated key would
    // meet the previous case's cached template, with its kind, and the selection would not change.
    int32_t key = 8800000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        kypData row;
        row.kypkeyi = ++key;
        row.kypkvtkeyi = variantType.kvtkeyi;
        row.kyptyps = c.kind;
        row.kyplf1i = c.link;
        auto *made = new CompTemplate(factory, row, 0);
        ClientCompTemplateMgr manager(factory);
        // The template is cached so that the receiver finds it by key without a database row.
        // After a successful Add the cache keeps it; on failure it is deleted here, and FAIL ends
        // the whole test, not just this case.
        if (ObjectMgr(&manager, CompTemplate::kReadOnlyCache).Add(made->GetKey(), made) != 0) {
            delete made;
            FAIL() << "the template is not cached";
        }
        CompTemplateContext start;
        start.typeFilter = c.type;
        // The filter has to be in place before the selection, since the selected template is what
        // decides whether it stays.
        context->SetCompTemplateContext(start);
        KypSlug slug(key, 1);
        Select({Item(document, {&slug})});
        CompTemplateContext now;
        context->GetCompTemplateContext(now);
        EXPECT_EQ(now.typeFilter, c.kept);
        ZTObjArr templates;
        context->GetCompTemplates(templates);
        // Checked for kept and cleared filters alike: clearing the type must not drop the selected
        // template from the context.
        EXPECT_EQ(Keys(templates), (std::multiset<std::string>{"kyp " + std::to_string(key)}));
    }
}

} // namespace app_selection_context_test
