// Receivers register with the session's managers from their constructors and leave from their
// destructors; the managers order them, own the ones left over, and carry the switches the host
// side reads. The layout and limit bases' defaults that do more than answer a constant.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/core/IxDocEventManager.h"
#include "ix/core/IxEventHostRoutines.h"
#include "ix/core/IxIdleEventManager.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLimitEventManager.h"
#include "ix/core/IxMarkTextEventManager.h"
#include "ix/core/IxMenuEventManager.h"
#include "ix/core/IxSelectEventManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxToolEventManager.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace ix_event_managers_test {

// The session's managers while a test runs.
struct Session {
    // A null pointer here means that the session has no such manager; a receiver constructed
    // meanwhile stays unregistered.
    IxDocEventManager *doc = nullptr;
    IxIdleEventManager *idle = nullptr;
    IxLayoutEventManager *layout = nullptr;
    IxMarkTextEventManager *markText = nullptr;
    IxLimitEventManager *limit = nullptr;
    IxMenuEventManager *menuEvent = nullptr;
    IxSelectEventManager *select = nullptr;
    IxToolEventManager *tool = nullptr;
};
// The lambdas in SessionData read this at each call, so a test can change a manager halfway
// through without filling the slot again.
Session g_session;

IxSessionData SessionData() {
    IxSessionData data;
    data.docEventManager = [] { return g_session.doc; };
    data.idleEventManager = [] { return g_session.idle; };
    data.layoutEventManager = [] { return g_session.layout; };
    data.markTextEventManager = [] { return g_session.markText; };
    data.limitEventManager = [] { return g_session.limit; };
    data.menuEventManager = [] { return g_session.menuEvent; };
    data.selectEventManager = [] { return g_session.select; };
    data.toolEventManager = [] { return g_session.tool; };
    return data;
}

// Receivers append their names here when destroyed. It lives outside the managers, so it can still
// be read after they are gone.
std::vector<std::string> g_destroyed;

class DocReceiver : public IxDocEventReceiver {
public:
    // The base constructor does the registering, so creating the object with new is enough to
    // enter it in the session's current manager.
    DocReceiver(const char *name, int32_t priority) : IxDocEventReceiver(priority), m_name(name) {}
    ~DocReceiver() override { g_destroyed.push_back(m_name); }
    const std::string &Name() const { return m_name; }

private:
    std::string m_name;
};

class IdleReceiver : public IxIdleEventReceiver {
public:
    explicit IdleReceiver(const char *name) : m_name(name) {}
    ~IdleReceiver() override { g_destroyed.push_back(m_name); }

private:
    std::string m_name;
};

class ToolReceiver : public IxToolEventReceiver {
public:
    explicit ToolReceiver(const char *name) : m_name(name) {}
    ~ToolReceiver() override { g_destroyed.push_back(m_name); }
    // Adds two tools and stops at the first error. The arguments of AddTool are tool number,
    // resource id, name, flags and group tool number, so "Line" belongs to the group of tool 1.
    int32_t RegisterTools() override {
        const int32_t err = AddTool(1, 20130, ZTWString(u"Frame"), 5, 0);
        return err != 0 ? err : AddTool(2, 20131, ZTWString(u"Line"), 3, 1);
    }
    int32_t PrepareTool(int32_t, IxBox &) override { return 0; }
    void ToolItemCreated(const IxUIDRef &, int32_t, const IxUIDRef &) override {}

private:
    std::string m_name;
};

// The cast below holds only while the manager lists nothing but DocReceiver objects, as in the
// tests that call this.
std::vector<std::string> DocOrder(const IxDocEventManager &manager) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < manager.GetCount(); ++i)
        names.push_back(static_cast<DocReceiver *>(manager.GetAt(i))->Name());
    return names;
}

class IxEventManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_session = Session();
        g_destroyed.clear();
    }
    // The managers are locals of the test body and are gone by now, so their addresses must not
    // stay in the session.
    void TearDown() override { g_session = Session(); }

    // As a fixture member the slot outlives the locals of the test body, so receivers destroyed
    // along with a manager still find the session filled.
    testsupport::ScopedSlot<IxSessionData> sessionSlot{IxSessionDataSlot, SessionData};
};

TEST_F(IxEventManagersTest, DocumentReceiversGoByDescendingPriorityFirstRegisteredFirst) {
    struct Case {
        std::vector<std::pair<const char *, int32_t>> registered;
        std::vector<std::string> order;
    };
    // In the first case b10 has the highest priority and leads; a5 and c5 are equal and keep the
    // order of their registration. The last case shows that negative priorities rank below 0.
    const Case cases[] = {
        {{{"a5", 5}, {"b10", 10}, {"c5", 5}}, {"b10", "a5", "c5"}},
        {{{"a1", 1}, {"b2", 2}, {"c3", 3}}, {"c3", "b2", "a1"}},
        {{{"a-1", -1}, {"b0", 0}, {"c-1", -1}, {"d7", 7}}, {"d7", "b0", "a-1", "c-1"}},
    };
    for (const Case &c : cases) {
        // A new manager for each case starts with an empty list, and its end at the bottom of the
        // loop deletes the receivers made for it.
        IxDocEventManager manager;
        g_session.doc = &manager;
        for (const auto &[name, priority] : c.registered)
            new DocReceiver(name, priority);
        EXPECT_EQ(DocOrder(manager), c.order);
    }
}

TEST_F(IxEventManagersTest, RegisteringTwiceLeavesOneEntryAndTheDestructorRemovesIt) {
    IxDocEventManager docs;
    IxLayoutEventManager layouts;
    g_session.doc = &docs;
    g_session.layout = &layouts;
    auto *doc = new DocReceiver("doc", 5);
    new DocReceiver("other", 5); // registers itself; the manager deletes it
    auto *layout = new IxLayoutEventReceiver();
    // Both receivers entered themselves on construction, so these calls are the second
    // registration. They answer 0 and change neither count nor order.
    EXPECT_EQ(docs.Register(doc), 0);
    EXPECT_EQ(layouts.Register(layout), 0);
    EXPECT_EQ(DocOrder(docs), (std::vector<std::string>{"doc", "other"}));
    EXPECT_EQ(layouts.GetCount(), 1);

    // The destructor takes the receiver off the list; otherwise the manager would delete it once
    // more at its own end.
    delete doc;
    delete layout;
    EXPECT_EQ(DocOrder(docs), (std::vector<std::string>{"other"}));
    EXPECT_EQ(layouts.GetCount(), 0);
    // A receiver the manager does not list is ignored.
    g_session.layout = nullptr;
    // Constructed while the session has no layout manager, so it is in no list. The manager is put
    // back before the next receiver is made, which therefore does register.
    IxLayoutEventReceiver stray;
    g_session.layout = &layouts;
    auto *kept = new IxLayoutEventReceiver();
    layouts.Unregister(&stray);
    ASSERT_EQ(layouts.GetCount(), 1);
    EXPECT_EQ(layouts.GetAt(0), kept);
    EXPECT_EQ(DocOrder(docs), (std::vector<std::string>{"other"}));
}

TEST_F(IxEventManagersTest, AManagerDeletesTheReceiversLeftOnceFirstRegisteredFirst) {
    {
        // The inner block ends the managers' lives before the last expectation reads the names.
        IxToolEventManager tools;
        IxIdleEventManager idles;
        g_session.tool = &tools;
        g_session.idle = &idles;
        new ToolReceiver("tool 1");
        new ToolReceiver("tool 2");
        // Registers and leaves again at once, which is why the count below is 2 and its name is
        // the only one recorded so far.
        delete new ToolReceiver("tool 3");
        new IdleReceiver("idle 1");
        new IdleReceiver("idle 2");
        EXPECT_EQ(tools.GetCount(), 2);
        EXPECT_EQ(idles.GetCount(), 2);
        EXPECT_EQ(g_destroyed, (std::vector<std::string>{"tool 3"}));
        // Only the names recorded by the managers' own destructors should remain for the final
        // comparison.
        g_destroyed.clear();
    }
    // Destroyed in reverse order of declaration: the idle manager first.
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"idle 1", "idle 2", "tool 1", "tool 2"}));
}

TEST_F(IxEventManagersTest, WithoutASessionReceiversStayUnregistered) {
    IxDocEventManager docs;
    g_session.doc = nullptr;
    // Registration happens in the constructor alone: giving the session a manager afterwards does
    // not enter this receiver.
    auto *receiver = new DocReceiver("alone", 3);
    g_session.doc = &docs;
    EXPECT_EQ(docs.GetCount(), 0);
    // The destructor is to run without a manager too. As no manager lists the receiver, the test
    // has to delete it itself.
    g_session.doc = nullptr;
    delete receiver;

    // So far the slot was filled and answered null for a manager; now the slot itself is empty.
    // Get answers null in both situations.
    sessionSlot.Clear();
    EXPECT_EQ(IxDocEventManager::Get(), nullptr);
    EXPECT_EQ(IxToolEventManager::Get(), nullptr);
    // The constructor and the destructor both have to cope with the empty slot.
    delete new IdleReceiver("no slot");
}

TEST_F(IxEventManagersTest, SetEnabledAnswersThePreviousFlagSoThatACallerCanRestoreIt) {
    IxDocEventManager docs;
    IxIdleEventManager idles;
    IxLayoutEventManager layouts;
    IxMarkTextEventManager marks;
    IxMenuEventManager menus;
    EXPECT_EQ(docs.IsEnabled(), 1);
    EXPECT_EQ(idles.IsEnabled(), 1);
    EXPECT_EQ(marks.IsEnabled(), 1);
    // The menu manager is asked for a state, which starts at 0, where the others start enabled at
    // 1.
    EXPECT_EQ(menus.GetState(), 0);

    // Nested suspensions restore what the outer one found.
    const int32_t outer = layouts.SetEnabled(0);
    const int32_t inner = layouts.SetEnabled(0);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    // Restoring the inner value writes 0, so the manager stays off. Only the outer value, 1, turns
    // it on again; both calls answer the 0 they found.
    EXPECT_EQ(layouts.SetEnabled(inner), 0);
    EXPECT_EQ(layouts.IsEnabled(), 0);
    EXPECT_EQ(layouts.SetEnabled(outer), 0);
    EXPECT_EQ(layouts.IsEnabled(), 1);
}

// Records what the layout base hands on.
class PutRecorder : public IxLayoutEventReceiver {
public:
    // Keeps just the document's id and the number of items, which is enough to tell which list was
    // passed on.
    void OnPutIntoDoc(const IxUIDRef &doc, const IxUIDRefList &items) override {
        docs.push_back(doc.GetId());
        counts.push_back(items.GetCount());
    }
    std::vector<int64_t> docs;
    std::vector<int32_t> counts;
};

TEST_F(IxEventManagersTest, LayoutDefaultsThatPassValuesOn) {
    PutRecorder receiver;
    const IxUIDRef doc(0x1000, 1);
    IxUIDRefList items(IxUIDRef(0x1000, 20));
    ASSERT_EQ(items.Add(IxUIDRef(0x1000, 21)), 0);
    IxUIDRefList others(IxUIDRef(0x1000, 30));
    // The base's default forwards to OnPutIntoDoc with the document and the first list: the count
    // is 2, as in items, and not 1, as in others.
    receiver.OnBoxCopyIntoContainer(doc, IxUIDRef(0x1000, 9), items, others);
    EXPECT_EQ(receiver.docs, std::vector<int64_t>{1});
    EXPECT_EQ(receiver.counts, std::vector<int32_t>{2});

    // Starts at -1 so that the 17 can only come from the call, which passes the wanted position
    // through.
    int32_t out = -1;
    EXPECT_EQ(receiver.AdjustInsertPosition(doc, items, IxUIDRef(), 17, 0, 0, 0, out), 1);
    EXPECT_EQ(out, 17);

    ZTKeyArr kinds;
    // The base permits by default: questions answer 1 unless a receiver overrides them.
    EXPECT_EQ(receiver.MayQuit(), 1);
    EXPECT_EQ(receiver.CanInsertText(doc, items, IxUIDRef(), 0, ZTWString(u"x"), 0, 0, kinds), 1);
    EXPECT_EQ(receiver.CanChangeItem(doc, IxUIDRef(0x1000, 20)), 1);
    EXPECT_EQ(receiver.GetImageStatus(doc, IxUIDRef(0x1000, 20)), 0);
    IxBldSlug slug;
    // The path starts with text to show that the default leaves it as it was.
    ZTWString path(u"kept"), second;
    EXPECT_EQ(receiver.ResolveImageSlug(slug, path, second), 0);
    EXPECT_EQ(path, ZTWString(u"kept"));
    EXPECT_EQ(second.GetLength(), 0);
}

// The host: objects 100 and 101 form group 50; ids below 200 are text frames, ids from 200
// graphic frames, ids from 300 neither.
int32_t ExpandGroups(const IxUIDRefList &objects, IxUIDRefList &flat) {
    // Copies the list and puts 100 and 101 in the place of group 50, keeping the order: 300, 50,
    // 200 becomes 300, 100, 101, 200.
    for (int32_t i = 0; i < objects.GetCount(); ++i) {
        const IxUIDRef &object = *objects.GetAt(i);
        if (object.GetId() == 50) {
            if (flat.Add(IxUIDRef(object.GetDatabase(), 100)) != 0 ||
                flat.Add(IxUIDRef(object.GetDatabase(), 101)) != 0)
                return 0x70019;
        } else if (flat.Add(object) != 0) {
            // On failure the entries added so far stay in flat; the code tells the caller that the
            // list is incomplete.
            return 0x70019;
        }
    }
    return 0;
}
// Read together with FrameState: id 100 gives 1 and 1, a text frame; id 200 gives 0 and 1, a
// graphic frame; id 300 gives 0 and 0 and is skipped.
int32_t ContentKind(const IxUIDRef &object) {
    return object.GetId() < 200 ? 1 : 0;
}
int32_t FrameState(const IxUIDRef &object) {
    return object.GetId() < 300 ? 1 : 0;
}

class LimitRecorder : public IxLimitEventReceiver {
public:
    // Permission is 7 here and 8 for graphic frames, so the final answer shows which question came
    // last. The object named in refuse gets 0.
    int32_t MayEditTextFrame(int32_t action, const IxUIDRef &object) override {
        asked.push_back("text " + std::to_string(object.GetId()) + " action " + std::to_string(action));
        return refuse == object.GetId() ? 0 : 7;
    }
    int32_t MayEditGraphicFrame(int32_t, const IxUIDRef &object) override {
        asked.push_back("graphic " + std::to_string(object.GetId()));
        return refuse == object.GetId() ? 0 : 8;
    }
    std::vector<std::string> asked;
    // No object in these tests has the id -1, so nothing is refused until a test sets another id.
    int64_t refuse = -1;
};

TEST_F(IxEventManagersTest, TheLimitListQuestionAsksPerFrameKindUntilARefusal) {
    IxEventHostRoutines host{};
    host.expandGroups = ExpandGroups;
    host.getFrameContentKind = ContentKind;
    host.getFrameState = FrameState;
    testsupport::ScopedSlot<IxEventHostRoutines> hostSlot(IxEventHostRoutinesSlot, [host] { return host; });

    // The object of neither kind comes first, so the walk has to go on past it to reach the
    // others.
    IxUIDRefList objects(IxUIDRef(0x2000, 300));
    ASSERT_EQ(objects.Add(IxUIDRef(0x2000, 50)), 0);
    ASSERT_EQ(objects.Add(IxUIDRef(0x2000, 200)), 0);

    LimitRecorder all;
    // The answer is the last one given; the object of neither kind is skipped.
    EXPECT_EQ(all.MayEditItems(4, objects), 8);
    EXPECT_EQ(all.asked, (std::vector<std::string>{"text 100 action 4", "text 101 action 4", "graphic 200"}));

    LimitRecorder refusing;
    refusing.refuse = 100;
    // The refusal for 100 ends the walk: neither 101 nor 200 is asked, and the 0 is handed back.
    EXPECT_EQ(refusing.MayEditItems(4, objects), 0);
    EXPECT_EQ(refusing.asked, std::vector<std::string>{"text 100 action 4"});

    IxUIDRefList none;
    // With an empty list no question is asked and the answer is 1, which permits.
    EXPECT_EQ(LimitRecorder().MayEditItems(4, none), 1);

    ZTWString name(u"Body");
    // Values other than 0 beforehand show that the default really writes its three outputs.
    double minimum = 5, maximum = 5;
    int32_t equal = 5;
    EXPECT_EQ(all.GetImageScaleLimits(0, IxUIDRef(), minimum, maximum, equal), 0);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 0.0);
    EXPECT_EQ(equal, 0);
    // The default empties the name it is given and still answers 0.
    EXPECT_EQ(all.GetDefaultParagraphStyle(IxUIDRef(), IxUIDRef(), name), 0);
    EXPECT_EQ(name.GetLength(), 0);
}

TEST_F(IxEventManagersTest, ToolReceiversOwnTheToolsTheyAdd) {
    IxToolEventManager tools;
    g_session.tool = &tools;
    auto *receiver = new ToolReceiver("tools");
    ASSERT_EQ(tools.GetCount(), 1);
    // Registering the receiver adds no tools; they come only with this call, made here through the
    // manager's list.
    ASSERT_EQ(tools.GetAt(0)->RegisterTools(), 0);
    const IxToolArr &added = receiver->GetTools();
    ASSERT_EQ(added.GetCount(), 2);
    EXPECT_EQ(added.At(0)->GetToolNumber(), 1);
    EXPECT_EQ(added.At(0)->GetResourceId(), 20130);
    EXPECT_EQ(added.At(1)->GetGroupToolNumber(), 1);
    EXPECT_TRUE(added.At(1)->GetName() == ZTWString(u"Line"));
    // Flags 5 share bit 4 with the mask, flags 3 do not; only the low 16 bits of a mask count.
    EXPECT_EQ(added.At(0)->HasFlag(4), 1);
    EXPECT_EQ(added.At(1)->HasFlag(4), 0);
    EXPECT_EQ(added.At(0)->HasFlag(0x10000), 0);
    // The manager deletes the receiver and the receiver its tools (the sanitizer sees a leak).
}

} // namespace ix_event_managers_test
