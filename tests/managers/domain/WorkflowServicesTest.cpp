// The workflow object manager on the held workflow objects and the workflow extension service,
// the web preview service and the spell-check services, all against the stand-in server on the
// demo database.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTPtrArr.h"
#include "datamodel/proData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/ValueObject.h"
#include "managers/values/WorkflowObject.h"
#include "services/soap/InitWorkflowProcedure.h"
#include "services/soap/SpellMgrImpl.h"
#include "services/soap/SpellResults.h"
#include "services/soap/WebPreviewMgrImpl.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/WorkflowObjectMgrImpl.h"
#include "tests/managers/domain/WorkflowSession.h"

#include <gtest/gtest.h>

#include <ctime>

#include <string>
#include <utility>
#include <vector>

namespace workflow_services_test {

using namespace workflowsession;
using demosession::S;
using demosession::W;

// Builds a date from calendar numbers as people write them. The C tm structure counts years from
// 1900 and months from 0, so Day(2027, 4, 1) stores tm_year 127, tm_mon 3 and tm_mday 1. The empty
// initialiser leaves the clock fields at zero, which is why the stored dates below read back as
// 00:00:00. A failed conversion is reported with EXPECT, since ASSERT cannot be used in a function
// that returns a value.
ZTDatum Day(int year, int month, int day) {
    tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    ZTDatum date;
    EXPECT_EQ(date.SetFromTm(fields), 0);
    return date;
}

// A null due pointer gives a row whose due date is SQL null instead of some default day, and
// status 0 stands for no status. The workflow key is not set here, so a test that addresses an
// existing workflow object has to fill in wobkeyi itself.
wobData Row(int32_t object, int32_t variant, int16_t type, int16_t status, const ZTDatum *due) {
    wobData row;
    row.wobobjkeyi = object;
    row.wobvarkeyi = variant;
    row.wobtyps = type;
    row.wobstakeys = status;
    if (due)
        row.wobdfsd = *due;
    else
        row.wobdfsd.SetNull();
    return row;
}

// Shared helpers for the tests that talk to the web services. The fixture does not start the
// server on its own: a test calls StartServer() before Registered(), and a test that leaves it out
// sees how the managers behave without a connection.
class WorkflowServices : public WorkflowSession {
protected:
    // The manager the login registered with the web services, borrowed.
    template <class Impl> Impl *Registered(int32_t id) {
        // The null check here is non-fatal because the method returns a value, so a null pointer
        // can still reach the caller. That is why the tests repeat the check with ASSERT_NE before
        // they use the manager.
        Impl *made = MadeManager<Impl>(id);
        EXPECT_NE(made, nullptr);
        return made;
    }
    // The id is read afresh at each call, so it is the session of that moment. An expected text
    // that contains it must be built before the session is made to expire, because the new login
    // can change the id.
    std::string Sid() { return N(ClientWebServiceConnectMgr(factory).GetSessionId()); }
    // Holds the workflow object of a stored wob row, as the document load does.
    void Hold(int32_t wob) {
        // Only the key, object, variant, type and status are copied from the table. The due date
        // keeps the value of a new row, so a held object says nothing about the stored date.
        wobData row;
        const auto values = demosession::QueryRows(
            m_file, "SELECT wobobjkeyi, wobvarkeyi, wobtyps, wobstakeys FROM wob WHERE wobkeyi = " + N(wob));
        // A fatal failure leaves only this method, not the test that called it. The check also
        // protects the indexing of values[0] below when the key is not in the table.
        ASSERT_EQ(values.size(), 1u);
        row.wobkeyi = wob;
        row.wobobjkeyi = std::stoi(values[0][0]);
        row.wobvarkeyi = std::stoi(values[0][1]);
        row.wobtyps = static_cast<int16_t>(std::stoi(values[0][2]));
        row.wobstakeys = static_cast<int16_t>(std::stoi(values[0][3]));
        auto *object = new WorkflowObject(model, row);
        // The object goes into the store under its workflow key, in the store the manager under
        // test searches. The additional reference is taken only after the store has accepted it.
        ASSERT_EQ(ObjectMgr(model, WorkflowObjectMgrImpl::kWorkflowObjectStore).Add(wobKeyObj(wob), object), 0);
        object->AddRef();
    }
    // Turns the list into pairs of key and text, so that one comparison covers content, order and
    // keys together.
    static std::vector<std::pair<int32_t, std::string>> Entries(const LBArray2 &list) {
        std::vector<std::pair<int32_t, std::string>> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.emplace_back(list.GetKeyAt(i), S(*list.GetTextAt(i)));
        return out;
    }
};

TEST_F(WorkflowServices, TheStatusComesFromTheHeldWorkflowObjects) {
    // The manager is built directly on the object model and no server is started, so the answers
    // can only come from what Hold() has put into the store.
    WorkflowObjectMgrImpl workflows(model);
    // The workflow row is already in the database at this point, yet the status is 0: an empty
    // store is not filled by asking.
    EXPECT_EQ(workflows.GetStatusKey(kNorthDoc, kVariant, kDocumentType), 0) << "nothing held yet";
    Hold(kNorthWorkflow);
    EXPECT_EQ(workflows.GetStatusKey(kNorthDoc, kVariant, kDocumentType), kChecked);
    // The variant that returns a key object must agree with the one that returns the plain number,
    // both for a hit and, further down, for a miss.
    EXPECT_EQ(workflows.GetStatusKeyObj(kNorthDoc, kVariant, kDocumentType).stakeys, kChecked);
    // Another variant, another object type or an object without a workflow object: none.
    EXPECT_EQ(workflows.GetStatusKey(kNorthDoc, kOtherVariant, kDocumentType), 0);
    // Object and variant match the held object here and only the type differs, 140 instead of 150,
    // which shows that the type is part of the search.
    EXPECT_EQ(workflows.GetStatusKey(kNorthDoc, kVariant, 140), 0);
    EXPECT_EQ(workflows.GetStatusKeyObj(kSouthDoc, kVariant, kDocumentType).stakeys, 0);
    WorkflowObject *found = workflows.FindWorkflowObject(kNorthDoc, kVariant, kDocumentType);
    ASSERT_NE(found, nullptr);
    // Searching by object, variant and type and loading by workflow key must give the same
    // pointer, not two equal objects.
    EXPECT_EQ(workflows.LoadWorkflowObject(wobKeyObj(kNorthWorkflow)), found);
    EXPECT_EQ(workflows.LoadWorkflowObject(wobKeyObj(kSouthWorkflow)), nullptr) << "not read from the database";
}

TEST_F(WorkflowServices, WithoutWebServicesTheWorkflowCallsAreRefused) {
    WorkflowObjectMgrImpl workflows(factory);
    // Setting a status needs a login and fails with the login code, while the procedure below
    // fails earlier with the configuration code. Callers can tell the two cases apart.
    EXPECT_EQ(workflows.SetStatus(wobKeyObj(kSouthWorkflow), staKeyObj(52)), ClientWebServiceConnectMgr::kNotLoggedIn);
    // The procedure alone asks for the service's address first.
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Row(kNorthDoc, kVariant, kDocumentType, 51, nullptr)), 0);
    EXPECT_EQ(InitWorkflowProcedure(factory, rows).Run(), WsErr::WORKFLOW_CONFIG);
    // The refused call must not have changed anything, so the stored status is still the first one
    // of the plan.
    EXPECT_EQ(Text("SELECT wobstakeys FROM wob WHERE wobkeyi = " + N(kSouthWorkflow)), N(kDrafted));
}

TEST_F(WorkflowServices, AWorkflowStartsForTheRowsObjectsWithTheFirstValuesSet) {
    StartServer();
    auto *workflows = Registered<WorkflowObjectMgrImpl>(IWorkflowObjectMgr::kInterfaceId);
    ASSERT_NE(workflows, nullptr);
    // The first row has neither status nor due date: the second row's count.
    const ZTDatum due = Day(2027, 4, 1);
    // Both rows use the other variant, so the query at the end can pick out the new workflow
    // objects by that variant alone.
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Row(kNorthDoc, kOtherVariant, kDocumentType, 0, nullptr)), 0);
    ASSERT_EQ(rows.Add(Row(kSouthDoc, kOtherVariant, kDocumentType, 51, &due)), 0);
    ASSERT_EQ(workflows->InitWorkflow(rows), 0) << log.All();
    // One request covers both rows. The keys go out flat, as object and variant in turn for each
    // row, while status and due date are sent once and therefore apply to all the objects.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"WorkflowExtService.initWorkflowGeneric(sid=" + Sid() +
                                                 ",objectKeys=" + N(kNorthDoc) + ",objectKeys=" + N(kOtherVariant) +
                                                 ",objectKeys=" + N(kSouthDoc) + ",objectKeys=" + N(kOtherVariant) +
                                                 ",veskDbObjType=150,statusKey=51,timeplanKey=0,dueDate=2027-04-01)"}));
    // The first row was passed with status 0 and no date, but its workflow object gets 51 and the
    // date too, since the request has only one value of each.
    EXPECT_EQ(demosession::QueryRows(m_file, "SELECT wobobjkeyi, wobstakeys, wobdfsd FROM wob WHERE wobvarkeyi = " +
                                                 N(kOtherVariant) + " ORDER BY wobobjkeyi"),
              (std::vector<std::vector<std::string>>{{N(kNorthDoc), "51", "2027-04-01 00:00:00"},
                                                     {N(kSouthDoc), "51", "2027-04-01 00:00:00"}}));
}

TEST_F(WorkflowServices, TheStatusIsSetAndAnUnknownWorkflowObjectIsAFault) {
    StartServer();
    auto *workflows = Registered<WorkflowObjectMgrImpl>(IWorkflowObjectMgr::kInterfaceId);
    ASSERT_NE(workflows, nullptr);
    ASSERT_EQ(workflows->SetStatus(wobKeyObj(kSouthWorkflow), staKeyObj(52)), 0) << log.All();
    // Both action fields are sent as 1 although the caller passes nothing but the workflow key and
    // the new status.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"WorkflowExtService.setStatus(sid=" + Sid() +
                                                 ",workflowObjects=" + N(kSouthWorkflow) +
                                                 ",statusKey=52,incStatusAction=1,decStatusAction=1)"}));
    EXPECT_EQ(Text("SELECT wobstakeys FROM wob WHERE wobkeyi = " + N(kSouthWorkflow)), "52");
    // No workflow object has this key, so the server answers with a fault, which the manager
    // returns as 0x700C9. The same code is expected for the other faults in these tests.
    EXPECT_EQ(workflows->SetStatus(wobKeyObj(15100499), staKeyObj(52)), 0x700C9);
}

TEST_F(WorkflowServices, AnUpdateCarriesTheRowsAsAttachmentAndIsRepeatedAfterALostSession) {
    StartServer();
    auto *workflows = Registered<WorkflowObjectMgrImpl>(IWorkflowObjectMgr::kInterfaceId);
    ASSERT_NE(workflows, nullptr);
    wobData row = Row(kSouthDoc, kVariant, kDocumentType, 52, nullptr);
    // An update is for an existing workflow object, so the row needs the key that Row() leaves
    // out.
    row.wobkeyi = kSouthWorkflow;
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(row), 0);
    // The server checks that the attachment's content id is the bare id in angle brackets.
    ASSERT_EQ(workflows->UpdateWorkflow(rows, Day(2027, 5, 2)), 0) << log.All();
    std::vector<std::string> calls = Calls();
    // Fatal, because calls[0] is read next.
    ASSERT_EQ(calls.size(), 1u);
    const std::string head = "WorkflowExtService.updateWorkflow(sid=" + Sid() +
                             ",attachmentId=8650158750002030483895161215936,dueDate=2027-05-02,incStatusAction=1,"
                             "decStatusAction=1)[attachment ";
    // Only the beginning is compared: the text after "[attachment " is left open, and the database
    // query below checks the effect of the rows instead.
    EXPECT_EQ(calls[0].rfind(head, 0), 0u) << calls[0];
    EXPECT_EQ(
        demosession::QueryRows(m_file, "SELECT wobstakeys, wobdfsd FROM wob WHERE wobkeyi = " + N(kSouthWorkflow)),
        (std::vector<std::vector<std::string>>{{"52", "2027-05-02 00:00:00"}}));

    // The server forgets the session: a new login and the update once more.
    ASSERT_EQ(server.Control("soap expire"), "ok\n");
    // Changes the row inside the array, not the local variable. The status goes from 52 to 51, so
    // the final query can tell the repeated update from the first one.
    static_cast<wobData *>(rows.GetAt(0))->wobstakeys = 51;
    ASSERT_EQ(workflows->UpdateWorkflow(rows, Day(2027, 5, 3)), 0) << log.All();
    // Reads the calls directly, since Calls() would drop the ConnectionService login that has to
    // be seen between the two updates.
    calls = server.TakeSoapCalls();
    std::vector<std::string> names;
    for (const std::string &call : calls)
        if (call.find("Locale") == std::string::npos)
            names.push_back(call.substr(0, call.find('(')));
    EXPECT_EQ(names, (std::vector<std::string>{"WorkflowExtService.updateWorkflow", "ConnectionService.loginToServer",
                                               "WorkflowExtService.updateWorkflow"}));
    EXPECT_EQ(Text("SELECT wobstakeys FROM wob WHERE wobkeyi = " + N(kSouthWorkflow)), "51");
}

TEST_F(WorkflowServices, PreviewTemplatesAndAddressesArePositionedInReplyOrder) {
    // No directory yet: the preview's configuration code, and the list emptied.
    LBArray2 out;
    // The entry is there so that the empty list afterwards proves clearing; a list that was empty
    // from the start would prove nothing.
    ASSERT_EQ(out.Add(W("stale"), 7), 0);
    EXPECT_EQ(WebPreviewMgrImpl(factory).GetTemplates(out), WsErr::WEB_PREVIEW_CONFIG);
    EXPECT_EQ(out.GetCount(), 0);

    StartServer();
    auto *preview = Registered<WebPreviewMgrImpl>(IWebPreviewMgr::kInterfaceId);
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(preview->GetTemplates(out), 0) << log.All();
    // The key of each entry is its position in the reply, counted from 0, and not a key from the
    // database.
    EXPECT_EQ(Entries(out), (std::vector<std::pair<int32_t, std::string>>{{0, "Shop"}, {1, "Print"}}));

    ZTObjArr elements;
    for (const auto &[element, variant] : std::vector<std::pair<int32_t, int32_t>>{{11, 100}, {12, 100}, {13, 101}})
        ASSERT_EQ(elements.Add(proKeyObj(element, variant)), 0);
    // The same list is passed again with the two templates still in it. The three addresses start
    // at position 0, so the old entries are replaced.
    ASSERT_EQ(preview->GetPreviewURLs(W("Print"), elements, out), 0) << log.All();
    EXPECT_EQ(Entries(out),
              (std::vector<std::pair<int32_t, std::string>>{{0, "http://preview.test/Print/11-100.html"},
                                                            {1, "http://preview.test/Print/12-100.html"},
                                                            {2, "http://preview.test/Print/13-101.html"}}));
    // The preview service is sent no session id.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"WebPreviewService.getTemplates()",
                                                 "WebPreviewService.getPreviewURL(templateName=Print,proKeys=11,"
                                                 "proKeys=12,proKeys=13,proKavKeys=100,proKavKeys=100,"
                                                 "proKavKeys=101)"}));
    // A fault empties the list.
    EXPECT_EQ(preview->GetPreviewURLs(W("Unknown"), elements, out), 0x700C9);
    EXPECT_EQ(out.GetCount(), 0);
}

class SpellCheck : public WorkflowServices {
protected:
    // The results are freed before the base class takes the session down. This also covers a test
    // that stopped early at a fatal check.
    void TearDown() override {
        Drop();
        WorkflowServices::TearDown();
    }
    // The array holds plain pointers, so shrinking it alone would leak the results. Setting the
    // size to 0 after the deletes keeps a second call, such as the one in TearDown(), from
    // deleting them again.
    void Drop() {
        for (int32_t i = 0; i < results.GetCount(); ++i)
            delete static_cast<SpellResults *>(results.GetAt(i));
        results.SetSize(0);
    }
    // "begin/length:first suggestion" of each result.
    std::vector<std::string> Found() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < results.GetCount(); ++i) {
            const auto *r = static_cast<const SpellResults *>(results.GetAt(i));
            out.push_back(N(r->GetBegin()) + "/" + N(r->GetLength()) + ":" + S(r->GetSuggestion(0)));
        }
        return out;
    }
    ZTPtrArr results;
    // Starts at a value that no check reports, so an expected 0 shows that the manager has written
    // it.
    int32_t count = -1;
};

TEST_F(SpellCheck, MisspellingsArriveInTextOrderWithTheirSuggestions) {
    StartServer();
    auto *spell = Registered<SpellMgrImpl>(ISpellMgr::kInterfaceId);
    ASSERT_NE(spell, nullptr);
    ASSERT_EQ(spell->CheckSpelling(W("en_GB"), W("aple pie pei aple"), results, count), 0) << log.All();
    EXPECT_EQ(count, 3);
    // The offsets count from 0 in the whole text: "aple" fills 0 to 3, "pie" is a known word at 5,
    // "pei" starts at 9 and the second "aple" at 13. A repeated misspelling is reported each time.
    EXPECT_EQ(Found(), (std::vector<std::string>{"0/4:apple", "9/3:pie", "13/4:apple"}));
    const auto *first = static_cast<const SpellResults *>(results.GetAt(0));
    EXPECT_EQ(first->GetOriginalBegin(), 0);
    EXPECT_EQ(first->GetOriginalLength(), 4);
    // Only what the server sent: the other suggestions are empty texts.
    for (int32_t i = 2; i < SpellResults::kSuggestionCount; ++i)
        EXPECT_TRUE(first->GetSuggestion(i).IsEmpty()) << i;
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SpellcheckBinaryService.performSpellcheck(sid=" + Sid() +
                                                 ",languageCode=en_GB,text=aple pie pei aple)"}));
    // Frees the three results first, so the empty array below shows that the next check has added
    // none.
    Drop();

    // Nothing misspelt: the reply has no attachment.
    ASSERT_EQ(spell->CheckSpelling(W("en_GB"), W("apple pie"), results, count), 0) << log.All();
    EXPECT_EQ(count, 0);
    EXPECT_EQ(results.GetCount(), 0);
}

TEST_F(SpellCheck, TheWordListChangesWithoutASessionIdAndAFailedCheckLeavesNothing) {
    StartServer();
    auto *spell = Registered<SpellMgrImpl>(ISpellMgr::kInterfaceId);
    ASSERT_NE(spell, nullptr);
    // No session yet: the session logs in first; the request holds only language and word.
    ASSERT_EQ(spell->AddNewWord(W("en_GB"), W("crumble")), 0) << log.All();
    // Words are added through SpellcheckService, while the checks go to SpellcheckBinaryService.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SpellcheckService.addWord(languageCode=en_GB,word=crumble)"}));
    ASSERT_EQ(spell->CheckSpelling(W("en_GB"), W("apple crumble"), results, count), 0) << log.All();
    EXPECT_EQ(count, 0);
    ASSERT_EQ(spell->DeleteWord(W("en_GB"), W("crumble")), 0) << log.All();
    ASSERT_EQ(spell->CheckSpelling(W("en_GB"), W("apple crumble"), results, count), 0) << log.All();
    // The same text had no misspelling before the deletion, so the one result comes from the
    // removed word.
    EXPECT_EQ(count, 1);
    Drop();

    ASSERT_EQ(server.Control("soap fail=SpellcheckBinaryService.performSpellcheck:1"), "ok\n");
    // The count is still 1 from the previous check, so the 0 below shows that a failed check
    // resets it.
    EXPECT_EQ(spell->CheckSpelling(W("en_GB"), W("aple pei"), results, count), 0x700C9);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(results.GetCount(), 0);

    // A lost session: the check runs again after a new login.
    ASSERT_EQ(server.Control("soap expire"), "ok\n");
    // Discards the calls recorded so far, so that the count below covers only the next check.
    server.TakeSoapCalls();
    ASSERT_EQ(spell->CheckSpelling(W("en_GB"), W("aple"), results, count), 0) << log.All();
    EXPECT_EQ(count, 1);
    int checks = 0;
    for (const std::string &call : server.TakeSoapCalls())
        checks += call.rfind("SpellcheckBinaryService.performSpellcheck", 0) == 0 ? 1 : 0;
    // One check is refused for the lost session and one is the repeat; the login between them does
    // not match the prefix.
    EXPECT_EQ(checks, 2);
}

} // namespace workflow_services_test
