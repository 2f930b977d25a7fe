// The whole document save on the demo database with the object-save and cache-update managers
// that the login made: an open document whose elements, components and element property values
// came through the document object creator is changed, saved, and the database rows, the cached
// objects and a second save agree; a save without changes writes nothing; and the same save
// through the documents web service of the stand-in server.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/komData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/components/ComponentMgrImpl.h"
#include "managers/domain/documents/DocumentMgrImpl.h"
#include "managers/domain/lifecycle/CreateDocumentObjectMgrImpl.h"
#include "managers/domain/lifecycle/SaveObjectMgrImpl.h"
#include "managers/domain/lifecycle/UpdateObjectMgrImpl.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientPflMgr.h"
#include "managers/objects/Element.h"
#include "managers/objects/GenericProperty.h"
#include "managers/objects/LComponent.h"
#include "tests/managers/domain/DocumentServices.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/support/RecordingNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_save_chain_test {

constexpr int32_t kFile = 11700301;
constexpr int32_t kNorth = opendocuments::kNorth, kSouth = opendocuments::kSouth;
constexpr int32_t kApples = 11700500, kPears = 11700501;
constexpr int32_t kAppleText = 11700600, kPearPicture = 11700601;
constexpr int32_t kTaste = 11700050, kColour = 11700051, kSweetness = 11700053;
constexpr int16_t kElementValue = 170;
const char *const kStoredDate = "2026-02-03 04:05:06";
const char *const kNs = "http://documents.vesk.test/xsd";

pflData Value(int32_t element, int32_t variant, int32_t type, const char16_t *text) {
    pflData row;
    row.pflobjkeyi = element;
    row.pfltyps = kElementValue;
    row.pflvarkeyi = variant;
    row.pflptykeyi = type;
    row.pflfldc = ZTWString(text);
    return row;
}

// The document opened as a load leaves it, its components and element values made by the
// document object creator from their stored rows.
class DocumentSaveChain : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        // The real chain: the managers the login made, no doubles.
        ASSERT_NE(MadeManager<SaveObjectMgrImpl>(objectlifecycle::kSaveObjects), nullptr);
        ASSERT_NE(MadeManager<UpdateObjectMgrImpl>(objectlifecycle::kUpdateObjects), nullptr);
        creator = MadeManager<CreateDocumentObjectMgrImpl>(objectlifecycle::kCreateDocument);
        ASSERT_NE(creator, nullptr);
        components = dynamic_cast<ComponentMgrImpl *>(Registered(IComponentMgr::kInterfaceId));
        ASSERT_NE(components, nullptr);
        document = Open(kFile);
        ASSERT_NE(document, nullptr);

        ZTObjArr rows;
        for (const komKeyObj &key : {komKeyObj(kAppleText, kNorth), komKeyObj(kPearPicture, 0)}) {
            komData row;
            ASSERT_EQ(ClientKomMgr(model).LoadByKey(key, row, 1), 0) << log.All();
            ASSERT_EQ(rows.Add(row), 0);
            ASSERT_EQ(document->GetComponentKeys().Add(key), 0);
        }
        ZTKeyArr elementKeys;
        ASSERT_EQ(elementKeys.Add(kApples), 0);
        ASSERT_EQ(elementKeys.Add(kPears), 0);
        ZTObjArr values;
        ASSERT_EQ(ClientPflMgr(model).LoadElementValues(elementKeys, 0, values), 0) << log.All();
        ASSERT_EQ(values.GetCount(), 3);
        ASSERT_EQ(rows.AddCopies(values), 0);
        ASSERT_EQ(creator->CreateObjects(rows, CreateDocumentObjectMgrImpl::kKeepElementUses), 0) << log.All();
    }

    Element *ElementOf(int32_t element, int32_t variant = kNorth) {
        return elements->FindElement(proKeyObj(element, variant), 1);
    }
    GenericProperty *PropertyOf(int32_t element, int32_t type) {
        Element *found = ElementOf(element);
        return found ? found->FindProperty(type) : nullptr;
    }
    LComponent *ComponentOf(int32_t component, int32_t variant) {
        return components->FindCachedComponent(component, variant);
    }

    // Changes an element, a component, an element value and adds a value.
    void ChangeDocument(const char16_t *suffix) {
        Element *apples = ElementOf(kApples);
        ASSERT_NE(apples, nullptr);
        proData element = apples->GetData();
        element.probezc = ZTWString(u"Chain apples ") + ZTWString(suffix);
        EXPECT_NE(apples->SetData(element), 0);
        LComponent *text = ComponentOf(kAppleText, kNorth);
        ASSERT_NE(text, nullptr);
        komData component = text->GetData();
        component.kombezc = ZTWString(u"Chain apple text ") + ZTWString(suffix);
        ZTDiscard(text->SetData(component, 0), "the test sets the held row; the answer is not what it checks");
        ASSERT_EQ(text->GetState(), 2);
        GenericProperty *taste = PropertyOf(kPears, kTaste);
        ASSERT_NE(taste, nullptr);
        taste->SetValue(ZTWString(u"ripe ") + ZTWString(suffix));
        ASSERT_EQ(taste->GetState(), 2);
    }

    std::string Row(const std::string &sql) { return Text(sql); }

    // What the save left in the database and the caches, the same for both ways of writing.
    void ExpectSaved(const std::string &suffix, int32_t version) {
        const std::string v = std::to_string(version);
        EXPECT_EQ(Row("SELECT probezc || '|' || provnrs FROM pro WHERE prokeyi = 11700500 AND prokavkeyi = 9700001"),
                  "Chain apples " + suffix + "|" + v);
        // The south row of the element is not touched.
        EXPECT_EQ(Row("SELECT probezc || '|' || provnrs FROM pro WHERE prokeyi = 11700500 AND prokavkeyi = 9700002"),
                  "Chain apples south|1");
        EXPECT_EQ(Row("SELECT kombezc || '|' || komvnrs || '|' || komnlbc FROM kom WHERE komkeyi = 11700600"),
                  "Chain apple text " + suffix + "|" + v + "|EDITOR");
        EXPECT_EQ(Row("SELECT pflfldc FROM pfl WHERE pflobjkeyi = 11700501 AND pflptykeyi = 11700050"),
                  "ripe " + suffix);
        EXPECT_EQ(Row("SELECT dvfnlbc FROM dvf WHERE dvfkeyi = 11700301"), "EDITOR");

        Element *apples = ElementOf(kApples);
        ASSERT_NE(apples, nullptr);
        EXPECT_EQ(apples->GetState(), 1);
        EXPECT_EQ(apples->GetData().provnrs, version);
        EXPECT_EQ(apples->GetSavedData().provnrs, version);
        LComponent *text = ComponentOf(kAppleText, kNorth);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetState(), 1);
        EXPECT_EQ(text->GetSavedData().komvnrs, version);
        GenericProperty *taste = PropertyOf(kPears, kTaste);
        ASSERT_NE(taste, nullptr);
        EXPECT_EQ(taste->GetState(), 1);
    }

    CreateDocumentObjectMgrImpl *creator = nullptr;
    ComponentMgrImpl *components = nullptr;
    Document *document = nullptr;
};

TEST_F(DocumentSaveChain, StoredElementValuesAreMadeAsStoredNotNew) {
    struct Case {
        int32_t element, variant, type;
        const char *text;
        bool dated;
    };
    const Case cases[] = {
        {kApples, kNorth, kTaste, "crisp", true},
        {kPears, kNorth, kTaste, "juicy", true},
        {kPears, kNorth, kColour, "green", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.element) + "/" + std::to_string(c.type));
        Element *element = ElementOf(c.element, c.variant);
        ASSERT_NE(element, nullptr);
        GenericProperty *value = element->FindProperty(c.type);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->GetState(), 1);
        EXPECT_EQ(demosession::S(value->GetValue()), c.text);
        ZTDatum stored;
        if (c.dated) {
            ASSERT_EQ(stored.Parse(ZTString(kStoredDate), ZTString("Y-M-D h:m:s")), 0);
        }
        EXPECT_EQ(value->GetData().pfldlad.Compare(stored), 0);
    }
    // A value of the north row stays with it; the south row of the element has none.
    EXPECT_EQ(ElementOf(kApples, kSouth)->FindProperty(kTaste), nullptr);

    // A deleted element takes no value; a held value takes the stored text and date.
    Element *south = ElementOf(kApples, kSouth);
    south->SetDeleted(1);
    pflData dated = Value(kPears, kNorth, kColour, u"yellow");
    ASSERT_EQ(dated.pfldlad.SetText("2026-03-04 05:06:07"), 0);
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Value(kApples, kSouth, kTaste, u"sour")), 0);
    ASSERT_EQ(rows.Add(dated), 0);
    ASSERT_EQ(creator->CreateObjects(rows, CreateDocumentObjectMgrImpl::kKeepElementUses), 0);
    EXPECT_EQ(south->FindProperty(kTaste), nullptr);
    GenericProperty *colour = PropertyOf(kPears, kColour);
    EXPECT_EQ(demosession::S(colour->GetValue()), "yellow");
    EXPECT_FALSE(colour->GetData().pfldlad.IsNull());

    // Nothing was changed by the user: a save writes nothing.
    south->SetDeleted(0);
    colour->State().Loaded();
    EXPECT_EQ(manager->SaveDocument(dvfKeyObj(kFile), nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(Row("SELECT count(*) FROM pfl WHERE pflobjkeyi IN (11700500, 11700501)"), "3");
    EXPECT_EQ(Row("SELECT dvfdlad FROM dvf WHERE dvfkeyi = 11700301"), "2026-01-02 03:04:05");
}

TEST_F(DocumentSaveChain, SaveWritesTheChangesAndBringsTheCachesInLine) {
    ChangeDocument(u"one");
    // A value the user added is new until saved.
    Element *pears = ElementOf(kPears);
    ASSERT_EQ(pears->SetProperty(Value(kPears, kNorth, kSweetness, u"sweet")), 0);
    ASSERT_EQ(PropertyOf(kPears, kSweetness)->GetState(), 3);

    testsupport::RecordingNotifier progress;
    progress.passAll = true;
    ASSERT_EQ(manager->SaveDocument(dvfKeyObj(kFile), &progress, nullptr), 0) << log.All();
    ExpectSaved("one", 2);
    EXPECT_EQ(Row("SELECT pflfldc FROM pfl WHERE pflobjkeyi = 11700501 AND pflptykeyi = 11700053"), "sweet");
    EXPECT_EQ(PropertyOf(kPears, kSweetness)->GetState(), 1);
    EXPECT_NE(Row("SELECT dvfdlad FROM dvf WHERE dvfkeyi = 11700301"), "2026-01-02 03:04:05");
    std::vector<int16_t> stages;
    for (const auto &shown : progress.shown)
        stages.push_back(shown.second);
    EXPECT_EQ(stages, (std::vector<int16_t>{16, 33, 50, 66, 83}));

    // The caches hold the versions the save wrote: a second change saves without a conflict.
    ChangeDocument(u"two");
    ASSERT_EQ(manager->SaveDocument(dvfKeyObj(kFile), nullptr, nullptr), 0) << log.All();
    ExpectSaved("two", 3);
    EXPECT_EQ(Row("SELECT count(*) FROM pfl WHERE pflobjkeyi = 11700501"), "3");

    // Nothing changed since: the save stops after collecting, the variant file is not written.
    Sql("UPDATE dvf SET dvfdlad = '2000-01-01 00:00:00' WHERE dvfkeyi = 11700301");
    progress.shown.clear();
    ASSERT_EQ(manager->SaveDocument(dvfKeyObj(kFile), &progress, nullptr), 0) << log.All();
    EXPECT_EQ(Row("SELECT dvfdlad FROM dvf WHERE dvfkeyi = 11700301"), "2000-01-01 00:00:00");
    stages.clear();
    for (const auto &shown : progress.shown)
        stages.push_back(shown.second);
    EXPECT_EQ(stages, (std::vector<int16_t>{16, 33}));
}

TEST_F(DocumentSaveChain, DeletionsReachTheDatabaseAndLeaveTheCaches) {
    // A value the user removed, and a component deleted in the document.
    GenericProperty *colour = PropertyOf(kPears, kColour);
    ASSERT_NE(colour, nullptr);
    colour->SetDeleted(1);
    LComponent *picture = ComponentOf(kPearPicture, 0);
    ASSERT_NE(picture, nullptr);
    picture->SetDeleted(1);

    ASSERT_EQ(manager->SaveDocument(dvfKeyObj(kFile), nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(Row("SELECT count(*) FROM pfl WHERE pflobjkeyi = 11700501 AND pflptykeyi = 11700051"), "0");
    EXPECT_EQ(Row("SELECT count(*) FROM pfl WHERE pflobjkeyi = 11700501 AND pflptykeyi = 11700050"), "1");
    EXPECT_EQ(Row("SELECT count(*) FROM kom WHERE komkeyi = 11700601"), "0");
    EXPECT_EQ(PropertyOf(kPears, kColour), nullptr);
    EXPECT_NE(PropertyOf(kPears, kTaste), nullptr);
    EXPECT_EQ(ComponentOf(kPearPicture, 0), nullptr);
    // The other component stays, cached and stored.
    EXPECT_NE(ComponentOf(kAppleText, kNorth), nullptr);
    EXPECT_EQ(Row("SELECT count(*) FROM kom WHERE komkeyi = 11700600"), "1");
}

TEST_F(DocumentSaveChain, TheCacheUpdateDatesAndStoresWrittenValues) {
    // Written values take the row's date and are stored; a null date keeps the held one, and a
    // row of a deleted element or of another object type changes nothing.
    PropertyOf(kPears, kTaste)->SetValue(ZTWString(u"ripe"));
    PropertyOf(kApples, kTaste)->SetValue(ZTWString(u"sour"));
    Element *south = ElementOf(kApples, kSouth);
    ASSERT_EQ(south->SetProperty(Value(kApples, kSouth, kTaste, u"tart")), 0);
    south->SetDeleted(1);
    pflData taste = PropertyOf(kPears, kTaste)->GetData();
    ASSERT_EQ(taste.pfldlad.SetText("2026-05-06 07:08:09"), 0);
    pflData colour = PropertyOf(kPears, kColour)->GetData(); // no date
    pflData southTaste = Value(kApples, kSouth, kTaste, u"tart");
    ASSERT_EQ(southTaste.pfldlad.SetText("2026-05-06 07:08:09"), 0);
    pflData price = PropertyOf(kApples, kTaste)->GetData();
    price.pfltyps = 211;
    ZTObjArr added, changed, removed;
    ASSERT_EQ(changed.Add(taste), 0);
    ASSERT_EQ(added.Add(colour), 0);
    ASSERT_EQ(added.Add(southTaste), 0);
    ASSERT_EQ(changed.Add(price), 0);
    UpdateObjectMgrImpl *update = MadeManager<UpdateObjectMgrImpl>(objectlifecycle::kUpdateObjects);
    ASSERT_EQ(update->SaveObjects(added, changed, removed), 0);

    GenericProperty *pears = PropertyOf(kPears, kTaste);
    EXPECT_EQ(pears->GetState(), 1);
    // An element row stored just as the cache holds it (a server that stamps nothing, in the
    // same second) still leaves the element unchanged.
    Element *apples = ElementOf(kApples);
    proData row = apples->GetData();
    row.probezc = ZTWString(u"Chain apples kept");
    ASSERT_NE(apples->SetData(row), 0);
    ZTObjArr stored, none;
    ASSERT_EQ(stored.Add(row), 0);
    ASSERT_EQ(update->SaveObjects(none, stored, removed), 0);
    EXPECT_EQ(apples->GetState(), 1);
    EXPECT_EQ(demosession::S(apples->GetSavedData().probezc), "Chain apples kept");
    EXPECT_EQ(pears->GetData().pfldlad.Compare(taste.pfldlad), 0);
    EXPECT_EQ(PropertyOf(kPears, kColour)->GetState(), 1);
    EXPECT_TRUE(PropertyOf(kPears, kColour)->GetData().pfldlad.IsNull());
    EXPECT_EQ(south->FindProperty(kTaste)->GetState(), 3);
    EXPECT_EQ(PropertyOf(kApples, kTaste)->GetState(), 2);
}

TEST_F(DocumentSaveChain, AValueRemovedByTheSaveLeavesItsElement) {
    // The cache update takes deleted values out of their element.
    ZTObjArr added, changed, removed;
    ASSERT_EQ(removed.Add(pflKeyObj(kPears, kElementValue, kNorth, 0, kColour)), 0);
    ASSERT_EQ(removed.Add(pflKeyObj(kApples, 211, kNorth, 0, kTaste)), 0);
    UpdateObjectMgrImpl *update = MadeManager<UpdateObjectMgrImpl>(objectlifecycle::kUpdateObjects);
    ASSERT_EQ(update->SaveObjects(added, changed, removed), 0);
    EXPECT_EQ(PropertyOf(kPears, kColour), nullptr);
    EXPECT_NE(PropertyOf(kPears, kTaste), nullptr);
    // A value of another object type with the same keys is not the element's.
    EXPECT_NE(PropertyOf(kApples, kTaste), nullptr);
}

// The same save with "Document"/"SaveUsingWebService" on: the stand-in server writes the change
// set to the same database and answers with it.
class DocumentSaveChainWeb : public DocumentSaveChain {
protected:
    void SetUp() override {
        DocumentSaveChain::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(documentservices::Start(server, services, *factory, m_dir, m_file, kNs));
        Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', 'SaveUsingWebService', "
            "'1')");
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
        ASSERT_EQ(CentralConfig(factory).GetSaveUsingWebService(), 1);
    }
    void TearDown() override {
        documentservices::ClearSettings();
        DocumentSaveChain::TearDown();
        server.Stop();
    }

    servicestest::StandinServer server;
    servicestest::ServicesAt services;
};

TEST_F(DocumentSaveChainWeb, TheServerWritesTheChangesAndTheCachesTakeItsAnswer) {
    server.Control("soap clear");
    ChangeDocument(u"web");
    ASSERT_EQ(manager->SaveDocument(dvfKeyObj(kFile), nullptr, nullptr), 0) << log.All();
    const std::string calls = server.Control("soap calls");
    EXPECT_EQ(calls.rfind("DocumentServiceNG.saveDocument(attachmentId=8650158750002030483895161215936,"
                          "documentKey=11700100,variantKey=9700001)",
                          0),
              0u)
        << calls;
    // The server stamps the versions as the own save does, and the caches take its answer.
    ExpectSaved("web", 2);

    // A removed value travels as its key and comes back readable.
    ChangeDocument(u"again");
    PropertyOf(kPears, kColour)->SetDeleted(1);
    ASSERT_EQ(manager->SaveDocument(dvfKeyObj(kFile), nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(Row("SELECT count(*) FROM pfl WHERE pflobjkeyi = 11700501 AND pflptykeyi = 11700051"), "0");
    EXPECT_EQ(PropertyOf(kPears, kColour), nullptr);
    GenericProperty *taste = PropertyOf(kPears, kTaste);
    ASSERT_NE(taste, nullptr);
    EXPECT_EQ(taste->GetState(), 1);
    EXPECT_EQ(demosession::S(taste->GetValue()), "ripe again");
    // The second save went over the version the first one answered.
    EXPECT_EQ(Row("SELECT probezc || '|' || provnrs FROM pro WHERE prokeyi = 11700500 AND prokavkeyi = 9700001"),
              "Chain apples again|3");

    // Nothing to save: the server is not called.
    server.Control("soap clear");
    ASSERT_EQ(manager->SaveDocument(dvfKeyObj(kFile), nullptr, nullptr), 0) << log.All();
    EXPECT_EQ(server.Control("soap calls"), "");
}

} // namespace document_save_chain_test
