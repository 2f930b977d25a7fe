// The host's calls of the framework's receivers while receivers come and go during the call: a
// receiver made during a call at the address of one deleted during it (made there on purpose) is
// not called by it, whichever class it is, and the next call reaches it.
#include "host/document/common/InReceiverLoop.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/host/document/DocEventSession.h"
#include "tests/support/SameAddress.h"

namespace in_receiver_loop_test {

using doctest_support::DocEventSession;
using doctest_support::DocReceiver;

// A document receiver that runs a hook when it is first called.
class HookedReceiver : public DocReceiver {
public:
    using DocReceiver::DocReceiver;
    std::function<void()> hook;

    void OnNewDoc(const IxUIDRef &doc) override {
        DocReceiver::OnNewDoc(doc);
        Run();
    }
    int32_t MaySaveDoc(const IxUIDRef &doc) override {
        const int32_t answer = DocReceiver::MaySaveDoc(doc);
        Run();
        return answer;
    }
    int32_t IsOwnDoc(const IxUIDRef &doc) override {
        const int32_t answer = DocReceiver::IsOwnDoc(doc);
        Run();
        return answer;
    }

private:
    void Run() {
        if (auto once = std::exchange(hook, nullptr))
            once();
    }
};

// A document receiver of another class; it answers what would change the outcome of each
// question, had it been asked.
class Stranger : public IxDocEventReceiver {
public:
    Stranger(std::vector<std::string> &journal, int32_t priority) : IxDocEventReceiver(priority), m_journal(journal) {}
    void OnNewDoc(const IxUIDRef &) override { m_journal.push_back("stranger.OnNewDoc"); }
    int32_t MaySaveDoc(const IxUIDRef &) override {
        m_journal.push_back("stranger.MaySaveDoc");
        return 0;
    }
    int32_t IsOwnDoc(const IxUIDRef &) override {
        m_journal.push_back("stranger.IsOwnDoc");
        return 1;
    }

private:
    std::vector<std::string> &m_journal;
};

// One call of the receivers through a loop, as the host makes it; the loop's result as text.
struct Loop {
    const char *operation;
    std::function<std::string(const IxDocEventManager *)> run;
    // The result when nobody stops the question or claims the document, and when the stranger
    // does (a question stops there).
    const char *unchanged;
    const char *byStranger;
};

const IxUIDRef kDoc(0xA000, 1);

const Loop kLoops[] = {
    {"OnNewDoc",
     [](const IxDocEventManager *m) {
         InTellReceivers(m, [](IxDocEventReceiver &r) { r.OnNewDoc(kDoc); });
         return std::string();
     },
     "", ""},
    {"MaySaveDoc",
     [](const IxDocEventManager *m) {
         return std::string(InAskReceivers(m, [](IxDocEventReceiver &r) { return r.MaySaveDoc(kDoc); }) ? "all yes"
                                                                                                        : "a no");
     },
     "all yes", "a no"},
    {"IsOwnDoc",
     [](const IxDocEventManager *m) {
         return std::string(InAnyReceiver(m, [](IxDocEventReceiver &r) { return r.IsOwnDoc(kDoc); }) ? "claimed"
                                                                                                     : "none");
     },
     "none", "claimed"},
};

TEST(InReceiverLoopTest, AReceiverMadeDuringACallAtTheAddressOfOneDeletedIsNotCalledByIt) {
    using Slot = testsupport::SameAddress<IxDocEventReceiver, 256>;
    struct Case {
        const char *what;
        const char *changer; // the receiver whose call changes the list
        std::function<void(Slot &, std::vector<std::string> &)> change;
        std::vector<std::string> during;
        std::vector<std::string> next;
    };
    const Case cases[] = {
        {"one not called yet replaced by one of its class",
         "first",
         [](Slot &s, std::vector<std::string> &j) { s.Make<DocReceiver>(j, "added", 3); },
         {"first", "middle"},
         {"first", "middle", "added"}},
        {"one not called yet replaced by one of another class",
         "first",
         [](Slot &s, std::vector<std::string> &j) { s.Make<Stranger>(j, 3); },
         {"first", "middle"},
         {"first", "middle", "stranger"}},
        {"one not called yet replaced by one placed in front",
         "middle",
         [](Slot &s, std::vector<std::string> &j) { s.Make<Stranger>(j, 10); },
         {"first", "middle"},
         {"stranger", "first", "middle"}},
        {"one not called yet deleted",
         "first",
         [](Slot &s, std::vector<std::string> &) { s.Destroy(); },
         {"first", "middle"},
         {"first", "middle"}},
    };
    for (const Loop &loop : kLoops) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(loop.operation) + ": " + c.what);
            DocEventSession session;
            auto *first = new HookedReceiver(session.journal, "first", 9);
            auto *middle = new HookedReceiver(session.journal, "middle", 5);
            Slot last;
            EXPECT_EQ(static_cast<void *>(last.Make<DocReceiver>(session.journal, "last", 1)), last.Address());
            HookedReceiver *changer = std::string(c.changer) == "first" ? first : middle;
            changer->hook = [&] { c.change(last, session.journal); };

            const std::string result = loop.run(&session.docEvents);
            EXPECT_FALSE(changer->hook);
            std::vector<std::string> expected;
            for (const std::string &name : c.during)
                expected.push_back(name + "." + loop.operation);
            EXPECT_EQ(session.journal, expected);
            // Nobody answered what would stop the question or claim the document.
            EXPECT_EQ(result, loop.unchanged);

            session.journal.clear();
            const std::string next = loop.run(&session.docEvents);
            std::vector<std::string> reached = c.next;
            const auto stranger = std::find(reached.begin(), reached.end(), "stranger");
            const bool strangerListed = stranger != reached.end();
            // A question stops at the stranger's answer.
            if (strangerListed && std::string(loop.byStranger) != loop.unchanged)
                reached.erase(stranger + 1, reached.end());
            EXPECT_EQ(next, strangerListed ? loop.byStranger : loop.unchanged);
            expected.clear();
            for (const std::string &name : reached)
                expected.push_back(name + "." + loop.operation);
            EXPECT_EQ(session.journal, expected);
            last.Destroy();
        }
    }
}

TEST(InReceiverLoopTest, AReceiverThatLeavesDuringItsOwnCallLeavesTheOthersTheirTurn) {
    for (const Loop &loop : kLoops) {
        SCOPED_TRACE(loop.operation);
        DocEventSession session;
        auto *first = new HookedReceiver(session.journal, "first", 9);
        new HookedReceiver(session.journal, "middle", 5);
        new HookedReceiver(session.journal, "last", 1);
        first->hook = [&] { delete first; };
        loop.run(&session.docEvents);
        const std::string op = std::string(".") + loop.operation;
        EXPECT_EQ(session.journal, (std::vector<std::string>{"first" + op, "middle" + op, "last" + op}));
        EXPECT_EQ(session.docEvents.GetCount(), 2);
    }
}

TEST(InReceiverLoopTest, WithoutAManagerNobodyIsCalledAndTheQuestionsGetTheirDefaults) {
    EXPECT_EQ(kLoops[1].run(nullptr), "all yes");
    EXPECT_EQ(kLoops[2].run(nullptr), "none");
    kLoops[0].run(nullptr);
}

} // namespace in_receiver_loop_test
