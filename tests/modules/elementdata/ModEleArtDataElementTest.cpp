// New and edited elements of the autumn cover (a database document of four pages in one project
// variant): the element dialog's outcome reaches the database and the element manager, the new
// element is numbered into the document's order, and 1026 is posted once.
#include "modules/elementdata/ElementEdit.h"
#include "modules/elementdata/ModEleArtData.h"

#include "app/contracts/IModSectionColor.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModuleIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/staData.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/impl/ICompInheritanceMgr.h"
#include "managers/impl/IWorkflowObjectMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "services/soap/WorkflowObjectMgrImpl.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/DemoSession.h"
#include "tests/support/JobModuleDouble.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionColorModuleDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace elementdata_element_test {

// Runs the module's create, store and save calls against the demo database and checks what they
// leave in the tables, the element manager, the document and the message queue. The fixture adds
// two elements, loads the document and points file-level variables at its own objects, through
// which the session and front-document slots answer the module. Probes for the section-colour
// module, the jobs module and the inheritance manager record the calls that reach them and can
// report a master or an error. Queued messages are counted and removed together, so a test has to
// drain them between steps.
constexpr int32_t kFile = 610, kVariant = 110, kCatalog = 11;
// Apples and Pears are inserted by SetUp; Pumpkins is not, and has to be in the demo database
// already.
constexpr int32_t kPumpkins = 21300010, kApples = 21300011, kPears = 21300012;

// The slot functions capture nothing and reach the running test's objects through these pointers.
// SetUp and TearDown handle the first two; g_modules stays null except in tests that set it
// themselves.
inline IxMsgEventManager *g_messages = nullptr;
inline Document *g_front = nullptr;
inline IxModuleManager *g_modules = nullptr;

// The lambdas read the pointers when they are called, not when the slot is filled. That matters
// because the slot member is constructed before SetUp has assigned g_messages.
IxSessionData Session() {
    IxSessionData data;
    data.msgEventManager = [] { return g_messages; };
    data.moduleManager = [] { return g_modules; };
    return data;
}

// Only the document lookup is supplied, and it answers with g_front whichever document it is asked
// for.
FrontDocumentRoutines Routines() {
    FrontDocumentRoutines routines{};
    routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_front; };
    return routines;
}

// Hands the module the test's own factory, so both work on the same managers and database. The
// factory is only borrowed.
class SessionApp : public VeskLayoutAppImpl {
public:
    explicit SessionApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

class ModEleArtDataElementTest : public demosession::EditorSession {
protected:
    // The order matters: the rows are inserted before the document is loaded, the document is
    // loaded before it is looked up, and the module gets its app last.
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps) VALUES (21300011, 110, 11, 'Apples', 2, 2, 1, 0, 0, 0)");
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, "
            "proptys, protyps) VALUES (21300012, 110, 11, 'Pears', 3, 3, 1, 0, 0, 0)");
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(kFile)), 0) << log.All();
        g_front = DocumentMgr(factory).FindDocument(dvfKeyObj(kFile));
        ASSERT_NE(g_front, nullptr);
        g_messages = &messages;
        app = std::make_unique<SessionApp>(factory);
        module.SetApp(app.get());
        IDataBase *db = host.Document();
        // The module calls take this reference to the root of the storage host's document; the
        // database side of the same document is g_front.
        document = storagetest::StorageHost::Handle(db, db->GetRootUID());
    }
    void TearDown() override {
        // Cleared because messages is a member and ends with the fixture, while the file-level
        // pointers live on into the next test.
        g_messages = nullptr;
        g_front = nullptr;
        EditorSession::TearDown();
    }
    // Counts the queued messages with this id and then takes them off the queue, so a second call
    // straight afterwards gives 0. Tests also call it just to drain the queue before the next
    // step.
    int32_t Posted(int32_t id) {
        int32_t count = 0;
        for (const testsupport::ModuleMessage &m : testsupport::QueuedMessages(messages))
            count += m.id == id ? 1 : 0;
        messages.RemoveQueued(id);
        return count;
    }
    // The document's elements by their number in its order.
    std::vector<int32_t> Order() {
        ZTObjArr keys;
        EXPECT_EQ(g_front->LoadElements(keys), 0);
        // The number comes first in the pair, so the sort goes by pronums and falls back to the
        // element key where two numbers are equal.
        std::vector<std::pair<int16_t, int32_t>> numbered;
        ClientElementMgr elements(factory);
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto &key = static_cast<const proKeyObj &>(*keys.GetAt(i));
            // A key the manager finds no element for is left out, so the result can be shorter
            // than the key list.
            if (const Element *element = elements.FindElement(key, 0))
                numbered.emplace_back(element->GetData().pronums, key.prokeyi);
        }
        std::sort(numbered.begin(), numbered.end());
        std::vector<int32_t> out;
        for (const auto &entry : numbered)
            out.push_back(entry.second);
        return out;
    }
    // Changes the configuration section held by the manager, not the database. The asserts return
    // from this helper only; the calling test goes on after a failure.
    void SetDefaultType(const char16_t *value) {
        ZTWConfig *central = nullptr;
        ASSERT_EQ(ClientCentralConfigMgr(factory).GetSection("VESK", central, 0), 0);
        ASSERT_NE(central, nullptr);
        central->SetSectionA("PositionNumbers", 0);
        ZTDiscard(central->SetString(ZTWString(u"DefaultType"), ZTWString(value)), "read back by the module");
    }

    // The slots are declared ahead of the host and the module, so they are filled before those are
    // constructed and outlive them.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines()};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    storagetest::StorageHost host;
    IxMsgEventManager messages;
    // Declared before the module, which holds a plain pointer to it: members are destroyed in
    // reverse order, so the module goes first.
    std::unique_ptr<SessionApp> app;
    ModEleArtData module;
    IxUIDRef document;
};

TEST(ModEleArtDataPositionTypeTest, ADefaultTypeOutsideZeroToFourGivesTwo) {
    // INT_MIN checks that the range test sees the full 32 bits. Its low 16 bits are all zero, so
    // narrowing it first would give 0, a valid type, instead of 2.
    const struct {
        int32_t configured;
        int16_t expected;
    } cases[] = {{INT_MIN, 2}, {-1, 2}, {0, 0}, {3, 3}, {4, 4}, {5, 2}, {7, 2}};
    for (const auto &c : cases)
        EXPECT_EQ(ModEleArtData::NewElementPositionType(c.configured), c.expected) << c.configured;
}

TEST_F(ModEleArtDataElementTest, ANewElementIsMadeInTheChosenVariantsAndNumberedLast) {
    ElementEdit edit;
    // 5 lies just past the upper limit of 4, so the prepared row falls back to 2; the 3 set next
    // is in range and is taken as it is.
    SetDefaultType(u"5");
    ASSERT_EQ(module.PrepareNewElement(document, edit.row), 0);
    EXPECT_EQ(edit.row.proptys, 2);
    SetDefaultType(u"3");
    ASSERT_EQ(module.PrepareNewElement(document, edit.row), 0);
    EXPECT_EQ(edit.row.proptys, 3);
    EXPECT_EQ(edit.row.prokatkeyi, kCatalog);
    // A new element starts out covering the whole document, here pages 1 to 4.
    EXPECT_EQ(edit.row.prosnei, 1);
    EXPECT_EQ(edit.row.prosnli, 4);
    EXPECT_EQ(edit.row.provnrs, 1);

    // A variant type the document has no variant of creates nothing.
    edit.row.probezc = ZTWString(u"Medlars");
    ASSERT_EQ(edit.variantTypes.Add(77), 0);
    ZTObjArr created;
    // No matching variant counts as success: the call returns 0, but makes no row and posts no
    // message.
    EXPECT_EQ(module.CreateEditedElement(document, edit, &created), 0) << log.All();
    EXPECT_EQ(created.GetCount(), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM pro WHERE probezc = 'Medlars'"), "0");
    EXPECT_EQ(Posted(1026), 0);

    // The list now holds 77 and 0. Only 0 matches a variant of the document, number 110, so one
    // element is made and 77 is passed over.
    ASSERT_EQ(edit.variantTypes.Add(0), 0);
    // Read before the creation, so that appending the new key gives the full order expected
    // afterwards.
    std::vector<int32_t> expected = Order();
    EXPECT_EQ(module.CreateEditedElement(document, edit, &created), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1);
    const auto quinces = static_cast<const proKeyObj &>(*created.GetAt(0));
    EXPECT_EQ(quinces.prokavkeyi, kVariant);
    // The 3 from the configuration has gone through the prepared row into the stored one.
    EXPECT_EQ(Text("SELECT proptys FROM pro WHERE probezc = 'Medlars' AND prokavkeyi = 110"), "3");
    expected.push_back(quinces.prokeyi);
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(Posted(1026), 1);
    EXPECT_EQ(IxDocUtils::IsModified(document), 1);
}

TEST_F(ModEleArtDataElementTest, ANewGroupElementStandsWhereItsFirstSubElementStoodWithItsMembersInOrder) {
    ElementEdit edit;
    ASSERT_EQ(module.PrepareNewElement(document, edit.row), 0);
    edit.row.probezc = ZTWString(u"Fruit");
    // Set after PrepareNewElement, which fills the row.
    edit.row.protyps = ElementEdit::kGroupElement;
    ASSERT_EQ(edit.variantTypes.Add(0), 0);
    // Pears is added before Apples although its key is the higher one, so a member list sorted by
    // key would not pass the check at the end.
    ASSERT_EQ(edit.subElements.Add(proKeyObj(kPears, kVariant)), 0);
    ASSERT_EQ(edit.subElements.Add(proKeyObj(kApples, kVariant)), 0);
    ZTObjArr created;
    std::vector<int32_t> expected = Order();
    EXPECT_EQ(module.CreateEditedElement(document, edit, &created), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1);
    const int32_t fruit = static_cast<const proKeyObj &>(*created.GetAt(0)).prokeyi;
    // The group goes directly in front of Pears, the first sub-element chosen, and not in front of
    // Apples. The other elements keep their relative order.
    expected.insert(std::find(expected.begin(), expected.end(), kPears), fruit);
    EXPECT_EQ(Order(), expected);
    ZTObjArr members;
    ASSERT_EQ(ClientElementMgr(factory).GetSubElements(proKeyObj(fruit, kVariant), 0, members), 0);
    std::vector<int32_t> read;
    for (int32_t i = 0; i < members.GetCount(); ++i)
        read.push_back(static_cast<const proKeyObj &>(*members.GetAt(i)).prokeyi);
    EXPECT_EQ(read, (std::vector<int32_t>{kPears, kApples}));
    EXPECT_EQ(Posted(1026), 1);
}

TEST_F(ModEleArtDataElementTest, AnEditedElementTakesItsDescriptionOnlyWhenStored) {
    ClientElementMgr elements(factory);
    const Element *pumpkins = elements.FindElement(proKeyObj(kPumpkins, kVariant), 0);
    ASSERT_NE(pumpkins, nullptr);
    ElementEdit edit;
    // The assignment's own result is compared with 0, so a failed copy ends the test before
    // anything is edited.
    ASSERT_EQ(edit.row = pumpkins->GetData(), 0);
    edit.row.probezc = ZTWString(u"Pumpkins and gourds");
    edit.description = ZTWString(u"Fresh from the field");
    // The dialog's copy holds the change; the shared element is as it was until the store.
    EXPECT_EQ(elements.FindElement(proKeyObj(kPumpkins, kVariant), 0)->GetData().probezc, ZTWString(u"Pumpkins"));
    EXPECT_TRUE(elements.FindElement(proKeyObj(kPumpkins, kVariant), 0)->GetDescription().IsEmpty());
    EXPECT_EQ(module.StoreEditedElement(document, edit), 0) << log.All();
    // The element is looked up again for each check rather than read through the pointer taken
    // before the store, which need not still name the current element.
    EXPECT_EQ(elements.FindElement(proKeyObj(kPumpkins, kVariant), 0)->GetData().probezc,
              ZTWString(u"Pumpkins and gourds"));
    EXPECT_EQ(elements.FindElement(proKeyObj(kPumpkins, kVariant), 0)->GetDescription(),
              ZTWString(u"Fresh from the field"));
    EXPECT_EQ(Posted(1026), 1);
    EXPECT_EQ(IxDocUtils::IsModified(document), 1);
}

// The section-colour module as the element edits see it: each call traced, answering fails.
class SectionColoursProbe : public IxModule, public testsupport::SectionColorModuleDouble {
public:
    SectionColoursProbe() : IxModule(ModuleIds::kModSectionColor) {}
    int32_t UpdateElementColors(const IxUIDRef &document, const proKeyObj &element) override {
        // Records whether the document was the expected one rather than its reference, so that a
        // call can be compared as a tuple such as true, element key, 110.
        calls.emplace_back(document == target, element.prokeyi, element.prokavkeyi);
        return fails;
    }
    IxUIDRef target;
    std::vector<std::tuple<bool, int32_t, int32_t>> calls;
    int32_t fails = 0;
};

// An edited or stored element of the document's own variant has its section colours brought up
// to date in the document before its placeholders; the module's error ends the store and posts
// nothing.
TEST_F(ModEleArtDataElementTest, StoredElementsOfTheDocumentsVariantUpdateTheirSectionColours) {
    IxModuleManager modules;
    // Resets g_modules however the test is left, including the early return of a failed ASSERT.
    // Declared after the manager and before the probe, it keeps the pointer set for the probe's
    // whole life and clears it before the manager is destroyed.
    struct Registered {
        explicit Registered(IxModuleManager &manager) { g_modules = &manager; }
        ~Registered() { g_modules = nullptr; }
    } registered(modules);
    SectionColoursProbe sections;
    sections.target = document;
    ClientElementMgr elements(factory);
    ElementEdit edit;
    ASSERT_EQ(edit.row = elements.FindElement(proKeyObj(kPumpkins, kVariant), 0)->GetData(), 0);
    EXPECT_EQ(module.StoreEditedElement(document, edit), 0) << log.All();
    EXPECT_EQ(sections.calls, (std::vector<std::tuple<bool, int32_t, int32_t>>{{true, kPumpkins, kVariant}}));
    EXPECT_EQ(Posted(1026), 1);

    sections.calls.clear();
    ZTObjArr rows;
    proData apples;
    ASSERT_EQ(apples = elements.FindElement(proKeyObj(kApples, kVariant), 0)->GetData(), 0);
    ASSERT_EQ(rows.Add(apples), 0);
    // Takes bare rows instead of a dialog's edit, yet has to reach the colour module in the same
    // way.
    EXPECT_EQ(module.SaveElementRows(document, rows), 0) << log.All();
    EXPECT_EQ(sections.calls, (std::vector<std::tuple<bool, int32_t, int32_t>>{{true, kApples, kVariant}}));
    (void)Posted(1026);

    // A new element takes its colours in the document's variant it was created in.
    sections.calls.clear();
    ElementEdit fresh;
    ASSERT_EQ(module.PrepareNewElement(document, fresh.row), 0);
    fresh.row.probezc = ZTWString(u"Quinces");
    ASSERT_EQ(fresh.variantTypes.Add(0), 0);
    ZTObjArr created;
    EXPECT_EQ(module.CreateEditedElement(document, fresh, &created), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1);
    EXPECT_EQ(sections.calls, (std::vector<std::tuple<bool, int32_t, int32_t>>{
                                  {true, static_cast<const proKeyObj &>(*created.GetAt(0)).prokeyi, kVariant}}));
    (void)Posted(1026);

    sections.calls.clear();
    // The calls were cleared and the messages drained just before, so the single call and the
    // missing message below belong to this failing store alone.
    sections.fails = ZTErr::SQL_DISCON;
    EXPECT_EQ(module.StoreEditedElement(document, edit), ZTErr::SQL_DISCON);
    EXPECT_EQ(sections.calls.size(), 1u);
    EXPECT_EQ(Posted(1026), 0) << "a failed store tells nobody";
}

// The jobs module as a new element reaches it: each workflow start as element, variants and status.
class ElementJobsProbe : public IxModule, public testsupport::JobModuleDouble {
public:
    ElementJobsProbe() : IxModule(ModuleIds::kModJob) {}
    // Writes the call as one string: element key, variant keys in brackets, status, then the
    // notify value. Element 7 in variants 110 and 120 with status 3 and notify 1 gives "7 [110
    // 120] 3 1".
    int32_t StartElementWorkflow(const proKeyObj &element, const ZTObjArr &variants, const staKeyObj &status,
                                 int32_t notify) override {
        std::string call = std::to_string(element.prokeyi) + " [";
        for (int32_t i = 0; i < variants.GetCount(); ++i)
            call += (i ? " " : "") + std::to_string(static_cast<const kavKeyObj *>(variants.GetAt(i))->kavkeyi);
        calls.push_back(call + "] " + std::to_string(status.stakeys) + " " + std::to_string(notify));
        return fails;
    }
    std::vector<std::string> calls;
    int32_t fails = 0;
};

// A new element that stands in a workflow from the start gets its jobs in the target variants;
// one without a workflow gets none, and a refused start ends the creation.
TEST_F(ModEleArtDataElementTest, ANewElementInAWorkflowHasItsJobsStartedInItsVariants) {
    IxModuleManager modules;
    // The same guard as in the section-colour test: it has to come after the manager and before
    // the probe.
    struct Registered {
        explicit Registered(IxModuleManager &manager) { g_modules = &manager; }
        ~Registered() { g_modules = nullptr; }
    } registered(modules);
    ElementJobsProbe jobs;
    // The workflow object manager as login registers it with the services.
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IWorkflowObjectMgr::kInterfaceId,
                                            new WorkflowObjectMgrImpl(ObjectModel())),
              0);
    ElementEdit edit;
    ASSERT_EQ(module.PrepareNewElement(document, edit.row), 0);
    edit.row.probezc = ZTWString(u"Quinces");
    ASSERT_EQ(edit.variantTypes.Add(0), 0);
    ZTObjArr created;
    EXPECT_EQ(module.CreateEditedElement(document, edit, &created), 0) << log.All();
    ASSERT_EQ(created.GetCount(), 1);
    EXPECT_TRUE(jobs.calls.empty()) << "no workflow object, no jobs";
    (void)Posted(1026);

    // The next element's workflow object in status 3 of plan 5, as the server's start makes it.
    const std::string next = Text("SELECT svwmkyi + 1 FROM svw WHERE svwtabc = 'pro'");
    Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (21390001, 5, 3, " +
        next + ", 170, 0)");
    // The edit is used again with its variant type 0 still in the list, so only the name changes.
    edit.row.probezc = ZTWString(u"Medlars");
    ZTObjArr medlars;
    EXPECT_EQ(module.CreateEditedElement(document, edit, &medlars), 0) << log.All();
    ASSERT_EQ(medlars.GetCount(), 1);
    EXPECT_EQ(std::to_string(static_cast<const proKeyObj &>(*medlars.GetAt(0)).prokeyi), next);
    // 3 is the workflow row's wobstakeys. The variant is the document's 110, although the row
    // itself has 0 in wobvarkeyi.
    EXPECT_EQ(jobs.calls, std::vector<std::string>{next + " [110] 3 1"});
    (void)Posted(1026);

    // Asked for again, because creating Medlars has moved the counter on.
    const std::string after = Text("SELECT svwmkyi + 1 FROM svw WHERE svwtabc = 'pro'");
    Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobstakeys, wobobjkeyi, wobtyps, wobvarkeyi) VALUES (21390002, 5, 3, " +
        after + ", 170, 0)");
    jobs.fails = ZTErr::SQL_DISCON;
    edit.row.probezc = ZTWString(u"Sloes");
    ZTObjArr sloes;
    EXPECT_EQ(module.CreateEditedElement(document, edit, &sloes), ZTErr::SQL_DISCON);
    EXPECT_EQ(Posted(1026), 0) << "a refused start tells nobody";
}

// The component inheritance manager as a new element reaches it: the master asked for, the rows
// handed on with it.
class InheritanceProbe : public domaindoubles::Double<ICompInheritanceMgr> {
public:
    using Double::Double;
    // Finding no master is not an error: the call returns 0 in either case and only the key in
    // found tells the difference.
    int32_t FindMasterElement(const proKeyObj &element, proKeyObj &found) override {
        asked.emplace_back(element.prokeyi, element.prokavkeyi);
        found = master;
        return 0;
    }
    int32_t InheritComponents(const ZTObjArr &rows, const kavKeyObj &variant, int32_t) override {
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            inherited.emplace_back(static_cast<const proKeyObj &>(*rows.GetAt(i)).prokeyi, variant.kavkeyi);
        return 0;
    }
    // As constructed it stands for no master; a test assigns a key to have one found.
    proKeyObj master;
    std::vector<std::pair<int32_t, int32_t>> asked, inherited;
};

// With component inheritance on, a new element asks for its master in the document's variant and
// hands its rows to the inheritance with the master's variant; without a master, nothing is
// inherited, and with the switch off nothing is asked.
TEST_F(ModEleArtDataElementTest, ANewElementFollowsItsMasterVariantWithComponentInheritance) {
    // The pointer is kept so that the test can set the master and read the records of the very
    // object the factory now serves.
    auto *probe = new InheritanceProbe(ObjectModel());
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICompInheritanceMgr::kInterfaceId, probe), 0);
    // Uses EXPECT throughout, since ASSERT needs a function returning void and this lambda returns
    // the new key. It gives 0 unless exactly one element was created.
    auto create = [&](const char16_t *name) {
        ElementEdit edit;
        EXPECT_EQ(module.PrepareNewElement(document, edit.row), 0);
        edit.row.probezc = ZTWString(name);
        EXPECT_EQ(edit.variantTypes.Add(0), 0);
        ZTObjArr created;
        EXPECT_EQ(module.CreateEditedElement(document, edit, &created), 0) << log.All();
        (void)Posted(1026);
        return created.GetCount() == 1 ? static_cast<const proKeyObj &>(*created.GetAt(0)).prokeyi : 0;
    };
    const int32_t off = create(u"Quinces");
    EXPECT_NE(off, 0);
    EXPECT_TRUE(probe->asked.empty()) << "the switch is off";

    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', 'ComponentInheritance', "
        "'1')");
    // The switch is only a database row so far. The configuration is cleared and loaded again so
    // that the manager can see it, and the getter confirms that before the next creation.
    ClientCentralConfigMgr(factory).Clear();
    ASSERT_EQ(CentralConfig(factory).Load(), 0) << log.All();
    ASSERT_EQ(CentralConfig(factory).GetComponentInheritance(), 1);
    const int32_t alone = create(u"Medlars");
    // The records add up over the whole test, so a single entry also shows that the first creation
    // asked nothing.
    EXPECT_EQ(probe->asked, (std::vector<std::pair<int32_t, int32_t>>{{alone, kVariant}}));
    EXPECT_TRUE(probe->inherited.empty()) << "no master";

    // Variant 120 differs from the document's 110 on purpose: the pair recorded below can then
    // only have its variant from the master.
    probe->master = proKeyObj(4711, 120);
    const int32_t followed = create(u"Sloes");
    EXPECT_EQ(probe->inherited, (std::vector<std::pair<int32_t, int32_t>>{{followed, 120}}));
}

} // namespace elementdata_element_test
