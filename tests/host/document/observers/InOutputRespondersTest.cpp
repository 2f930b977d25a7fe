/*
 * Sends the signals before and after an export to a document and checks what the responders make
 * of them: the calls the receivers get, the text handed to the export and the document's observer
 * flag. The export's data is faked by a class that reads its answers from globals, which the
 * fixture's Export sets just before it sends a signal. Receivers write into one journal per
 * session, so the order of calls across receivers can be compared. The last test links and cuts
 * text frames instead and follows the questions and notices that go to the layout receivers.
 */
#include "base/core/misc/ZTDiscard.h"
#include "host/document/observers/InPDFWchResponder.h"
#include "host/document/observers/InTextLinkResponder.h"

#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "platform/hostsim/model/common/HostSignals.h"
#include "tests/host/OutputHost.h"
#include "tests/host/document/DocEventSession.h"

namespace in_output_responders_test {

using doctest_support::DocEventSession;
using hostsim::HostSignals;

// Appends its text instead of replacing what is there, and leaves the text alone while supplied is
// empty.
class OutputReceiver : public doctest_support::DocReceiver {
public:
    using DocReceiver::DocReceiver;
    void OnBeforeOutputDoc(const IxUIDRef &, ZTWString &text) override {
        Note("OnBeforeOutputDoc");
        text.Append(supplied);
    }
    ZTWString supplied;
    void OnAfterOutputDoc(const IxUIDRef &) override { Note("OnAfterOutputDoc"); }
};

// Answers the join question with a value the test can change between calls, and keeps the items of
// the last join. It writes into the session's journal by reference, so the journal has to outlive
// it.
class JoinReceiver : public doctest_support::LayoutReceiver {
public:
    // The base class is initialised before the members, so it gets the name before the move into
    // m_name empties it.
    JoinReceiver(std::vector<std::string> &journal, std::string name, int32_t answer)
        : LayoutReceiver(journal, name), answer(answer), m_journal(journal), m_name(std::move(name)) {}
    int32_t MayJoinItems(const IxUIDRef &, const IxUIDRefList &items) override {
        m_journal.push_back(m_name + ".MayJoinItems(" + std::to_string(items.GetCount()) + ")");
        return answer;
    }
    void OnItemsJoined(const IxUIDRef &, const IxUIDRefList &items) override {
        m_journal.push_back(m_name + ".OnItemsJoined(" + std::to_string(items.GetCount()) + ")");
        // The refs are copied out of the list so that the test can compare them after the call has
        // returned; clearing first keeps an earlier join out of the result.
        joined.clear();
        for (int32_t i = 0; i < items.GetCount(); ++i)
            joined.push_back(*items.GetAt(i));
    }
    std::vector<IxUIDRef> joined;
    int32_t answer;

private:
    std::vector<std::string> &m_journal;
    std::string m_name;
};

// The export data of the signals the test sends.
PMString g_format;
// A plain pointer that holds no reference. Export keeps the object alive while the signal is sent
// and resets the pointer afterwards.
IPMUnknown *g_exported = nullptr;
// The pdfmark text the responder handed to it, once per call.
std::vector<std::u16string> g_marks;

// Stands in for the export's data on the signal. Added text goes to g_marks and is not given back
// by GetPdfMarks, which stays empty.
class TestExportData final : public CPMUnknown<IExportSignalData> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetFormatName() const override { return g_format; }
    IPMUnknown *GetExportedObject() const override { return g_exported; }
    void AddPdfMarks(const PMString &text) override { g_marks.push_back(text.GetUTF16()); }
    PMString GetPdfMarks() const override { return PMString(); }
};

struct Fixture {
    Fixture() {
        auto &rt = host.driver.Host();
        rt.Implementations().Add(MakeFactoryRecord<TestExportData, IExportSignalData>(0x7F11DB, "TestExportData"), 0);
        // The class first loses the interface it has and then gets the test's implementation under
        // the same id, so a query on it reaches TestExportData.
        rt.Classes().DropInterface(hostid::kClass_7F0005, IExportSignalData::kDefaultIID);
        rt.Classes().Apply({true, hostid::kClass_7F0005, "", {{IExportSignalData::kDefaultIID, 0x7F11DB}}}, 0);
        doc = host.driver.NewDocument("output");
        receiver = new OutputReceiver(session.journal, "A");
        ZTDiscard(session.docEvents.Register(receiver), "the receiver's position in the list is not needed");
        // The list is global and outlives a fixture, so text from an earlier one has to be
        // removed.
        g_marks.clear();
        frame = host.driver.Frame(doc, host.driver.LayerOf(doc), PMRect(10, 10, 60, 60));
    }
    UIDRef Root() const { return UIDRef(doc, doc->GetRootUID()); }
    bool Suppressed() const { return InDocData::IsFlagSet(Root(), InDocData::kObserverSuppressed); }
    // Sends one signal with the given format and object. The signal goes to the document's root in
    // all cases; what varies is the object the data names as exported.
    void Export(const char *format, const UIDRef &exported, uint32_t signal) {
        g_format = PMString(format);
        InterfacePtr<IPMUnknown> object(doc->Instantiate(exported.GetUID(), IPageItemTree::kDefaultIID));
        InterfacePtr<IPMUnknown> root(doc->Instantiate(exported.GetUID(), IDocumentState::kDefaultIID));
        // An object that answers to IDocumentState is handed over through that interface,
        // otherwise through its page item interface. Both pointers hold their references until the
        // function ends, so the global stays valid during the send.
        g_exported = root ? root.get() : object.get();
        HostSignals::Send(signal, Root());
        g_exported = nullptr;
    }

    // Declared before the session, so it is destroyed after it.
    hosttest::OutputHost host{{hostid::kClass_AD08F, hostid::kClass_AD09A}};
    DocEventSession session;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID;
    OutputReceiver *receiver = nullptr;
};

TEST(InOutputRespondersTest, TheReceiversTextGoesToTheExportBeforeItOnly) {
    Fixture f;
    f.Export("Adobe PDF", f.Root(), hostid::kSignal_16305);
    EXPECT_TRUE(g_marks.empty()) << "nothing given, nothing handed on";
    f.receiver->supplied = ZTWString(u"[ /Rect [0 0 10 10] /ANN pdfmark");
    f.Export("Adobe PDF", f.Root(), hostid::kSignal_16305);
    EXPECT_EQ(g_marks, std::vector<std::u16string>{u"[ /Rect [0 0 10 10] /ANN pdfmark"});
    // The receiver still has its text here, so an unchanged count of 1 shows that the signal after
    // the export hands nothing on.
    f.Export("Adobe PDF", f.Root(), hostid::kSignal_16306);
    EXPECT_EQ(g_marks.size(), 1u) << "the receivers give text only before the output";
    // A name is no text for the file.
    f.receiver->supplied = ZTWString(u"flyer.pdf");
    f.Export("Adobe PDF", f.Root(), hostid::kSignal_16305);
    EXPECT_EQ(g_marks.size(), 1u);
}

TEST(InOutputRespondersTest, AnExportIsBracketedAndTheObserverFlagComesBackAsItWas) {
    // With false alone, a responder that simply cleared the flag at the end would pass. With true
    // the flag has to be on during the export and still on after it.
    for (bool before : {false, true}) {
        Fixture f;
        ASSERT_TRUE(InDocData::SetFlag(f.Root(), InDocData::kObserverSuppressed, before));
        f.Export("Adobe PDF", f.Root(), hostid::kSignal_16305);
        EXPECT_TRUE(f.Suppressed());
        EXPECT_EQ(f.session.journal, std::vector<std::string>{"A.OnBeforeOutputDoc"});
        f.Export("Adobe PDF", f.Root(), hostid::kSignal_16306);
        EXPECT_EQ(f.Suppressed(), before);
        EXPECT_EQ(f.session.journal, (std::vector<std::string>{"A.OnBeforeOutputDoc", "A.OnAfterOutputDoc"}));
    }
}

TEST(InOutputRespondersTest, SnippetsOtherObjectsAndADisabledManagerAreNotBracketed) {
    struct Case {
        const char *format;
        bool item;
        bool disabled;
    };
    // Each case departs from a bracketed export in one point: the format, the exported object, or
    // the manager being switched off.
    for (const Case c :
         {Case{"InDesignSnippetFile", false, false}, Case{"Adobe PDF", true, false}, Case{"Adobe PDF", false, true}}) {
        Fixture f;
        if (c.disabled)
            ZTDiscard(f.session.docEvents.SetEnabled(0), "the previous state is not restored in the test");
        const UIDRef exported = c.item ? UIDRef(f.doc, f.frame) : f.Root();
        // The flag is checked after each signal, so a change made by the first and undone by the
        // second would show.
        for (uint32_t signal : {hostid::kSignal_16305, hostid::kSignal_16306}) {
            f.Export(c.format, exported, signal);
            EXPECT_FALSE(f.Suppressed());
        }
        EXPECT_TRUE(f.session.journal.empty()) << c.format;
    }
}

TEST(InOutputRespondersTest, LinkedFramesAreOfferedToTheLayoutReceiversAsOneList) {
    // The first receiver accepts in one round and refuses in the other; the second would accept in
    // both.
    for (int32_t answer : {1, 0}) {
        Fixture f;
        auto *first = new JoinReceiver(f.session.journal, "L", answer);
        auto *second = new JoinReceiver(f.session.journal, "M", 1);
        ASSERT_EQ(f.session.layoutEvents.Register(first), 0);
        ASSERT_EQ(f.session.layoutEvents.Register(second), 0);
        const UID a = f.host.driver.TextFrame(f.doc, f.host.driver.LayerOf(f.doc), PMRect(10, 100, 200, 200));
        const UID b = f.host.driver.TextFrame(f.doc, f.host.driver.LayerOf(f.doc), PMRect(10, 300, 200, 400));
        const int32_t linked =
            InTextUtils::LinkFrames(UIDRefToIxUIDRef(UIDRef(f.doc, a)), UIDRefToIxUIDRef(UIDRef(f.doc, b)));
        IxUIDRef next;
        InTextUtils::GetNextFrame(next, UIDRefToIxUIDRef(UIDRef(f.doc, a)));
        if (answer) {
            ASSERT_EQ(linked, 0);
            EXPECT_EQ(next, UIDRefToIxUIDRef(UIDRef(f.doc, b)));
            // Both receivers are asked before either is told, so a notice of a join goes out after
            // the last possible refusal. The count of 2 is the two frames in one list.
            EXPECT_EQ(f.session.journal, (std::vector<std::string>{"L.MayJoinItems(2)", "M.MayJoinItems(2)",
                                                                   "L.OnItemsJoined(2)", "M.OnItemsJoined(2)"}));
            EXPECT_EQ(first->joined,
                      (std::vector<IxUIDRef>{UIDRefToIxUIDRef(UIDRef(f.doc, a)), UIDRefToIxUIDRef(UIDRef(f.doc, b))}));
            // A thread of three cut after its second frame: the two frames left together are
            // offered again, and a refusal does not take the cut back.
            const UID c = f.host.driver.TextFrame(f.doc, f.host.driver.LayerOf(f.doc), PMRect(10, 500, 200, 600));
            // The first receiver still answers 1 here, so the thread a, b, c is complete before
            // the cut.
            ASSERT_EQ(InTextUtils::LinkFrames(UIDRefToIxUIDRef(UIDRef(f.doc, b)), UIDRefToIxUIDRef(UIDRef(f.doc, c))),
                      0);
            f.session.journal.clear();
            first->answer = 0;
            // Cutting after b leaves a and b together, which is why the question is again about 2
            // items.
            EXPECT_EQ(InTextUtils::UnlinkFrame(UIDRefToIxUIDRef(UIDRef(f.doc, b))), 0);
            // The first refusal ends the round: M is not asked and no receiver is told of a join.
            EXPECT_EQ(f.session.journal, std::vector<std::string>{"L.MayJoinItems(2)"});
            IxUIDRef after;
            InTextUtils::GetNextFrame(after, UIDRefToIxUIDRef(UIDRef(f.doc, b)));
            EXPECT_TRUE(after.IsNull()) << "the thread stays cut";
            InTextUtils::GetNextFrame(next, UIDRefToIxUIDRef(UIDRef(f.doc, a)));
            EXPECT_EQ(next, UIDRefToIxUIDRef(UIDRef(f.doc, b)));
        } else {
            // M would have agreed but is not asked once L has refused.
            EXPECT_EQ(f.session.journal, std::vector<std::string>{"L.MayJoinItems(2)"});
            // The refusal fails the link command and the host takes the threading back.
            EXPECT_NE(linked, 0);
            EXPECT_TRUE(next.IsNull()) << "the frames stay apart";
        }
    }
}

} // namespace in_output_responders_test
