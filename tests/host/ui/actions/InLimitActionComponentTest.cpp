// The guarded host actions on the headless host: the filter hands them to the plug-in's
// component, the layout receivers veto running them or showing them enabled, and what they allow
// goes back to the host component that owns the action through the temporary action 0xAD0C9.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/ui/actions/InLimitActionComponent.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/ui/actions/InLimitActionFilter.h"
#include "host/values/InPlugInIds.h"
#include "platform/hostsim/ui/HostActions.h"
#include "platform/hostsim/ui/HostOwnerActions.h"
#include "tests/host/OutputHost.h"
#include "tests/host/document/DocEventSession.h"

namespace in_limit_action_component_test {

using hostsim::ui::HostOwnerActions;
using hostsim::ui::OwnerCall;

// Answers 0 for the questions a test names, 1 otherwise; writes each question with its kind.
class Guard : public IxLayoutEventReceiver {
public:
    explicit Guard(std::vector<std::string> &journal) : m_journal(journal) {}
    int32_t CanRunDocumentCommand(const IxUIDRef &) override { return Ask("RunDocumentCommand"); }
    int32_t CanModifyDocument(const IxUIDRef &) override { return Ask("ModifyDocument"); }
    int32_t CanModifyItems(const IxUIDRef &) override { return Ask("ModifyItems"); }
    int32_t CanPasteIntoItem(const IxUIDRef &, const IxUIDRef &) override { return Ask("PasteIntoItem"); }
    int32_t CanPasteIntoItemNow(const IxUIDRef &, const IxUIDRef &) override { return Ask("PasteIntoItemNow"); }
    int32_t CanCreateItems(const IxUIDRef &) override { return Ask("CreateItems"); }
    int32_t CanSelectObject(const IxUIDRef &, const IxUIDRef &item) override {
        return Ask("SelectObject " + std::to_string(item.GetId()));
    }
    int32_t CanChangeItem(const IxUIDRef &, const IxUIDRef &item) override {
        return Ask("ChangeItem " + std::to_string(item.GetId()));
    }
    int32_t CanChangeItemContent(const IxUIDRef &, const IxUIDRef &item) override {
        return Ask("ChangeItemContent " + std::to_string(item.GetId()));
    }
    int32_t CanArrangeItems(const IxUIDRef &, const IxUIDRefList &items, int32_t kind) override {
        Keep(items);
        return Ask("ArrangeItems " + std::to_string(kind));
    }
    int32_t CanArrangeItemsNow(const IxUIDRef &, const IxUIDRefList &items, int32_t kind) override {
        Keep(items);
        return Ask("ArrangeItemsNow " + std::to_string(kind));
    }
    std::map<std::string, int32_t> refused;
    std::vector<std::vector<IxUIDRef>> itemLists; // the items each arranging question was given

private:
    void Keep(const IxUIDRefList &items) {
        std::vector<IxUIDRef> out;
        for (int32_t i = 0; i < items.GetCount(); ++i)
            out.push_back(*items.GetAt(i));
        itemLists.push_back(out);
    }
    int32_t Ask(const std::string &question) {
        m_journal.push_back(question);
        return refused.count(question) ? 0 : 1;
    }
    std::vector<std::string> &m_journal;
};

struct Fixture {
    Fixture() {
        doc = host.driver.NewDocument("guarded");
        // The host's own registrations, with the owners' enabling flags.
        for (ActionID id : {0x1803u, 0x1805u, 0x1806u, 0x2C13u, 0x2C14u, 0x2C15u, 0x2C16u, 0x112u}) {
            ClassID owner = kInvalidClass;
            uint16_t flags = 0;
            EXPECT_EQ(InLimitUtils::LookupLimitedAction(id, owner, flags), 1);
            Add(id, owner, static_cast<int16_t>(flags));
        }
        guard = new Guard(session.journal); // the manager owns it
    }
    static void Add(ActionID id, ClassID owner, int32_t enabling) {
        hostsim::HostAction action;
        action.id = id;
        action.componentClass = owner;
        action.enablingType = enabling;
        hostsim::HostActions::Get().AddAction(action);
    }
    static std::vector<std::pair<ClassID, ActionID>> Performed() {
        std::vector<std::pair<ClassID, ActionID>> out;
        for (const OwnerCall &call : HostOwnerActions::Get().TakeCalls()) {
            if (call.perform)
                out.emplace_back(call.owner, call.actions.front());
        }
        return out;
    }

    // With the plug-in's suites on the host's selection and its layout and text parts.
    hosttest::OutputHost host{{0x7F12C5, inid::kClassLimitGuard, 0x7F0E60, 0x7F0E61, 0x7F0E62}};
    doctest_support::DocEventSession session;
    Guard *guard = nullptr;
    IDataBase *doc = nullptr;
};

TEST(InLimitActionComponentTest, AnAllowedActionIsRedirectedAndRunByItsOwnerThroughTheTemporaryAction) {
    Fixture f;
    auto &actions = hostsim::HostActions::Get();
    EXPECT_TRUE(actions.Perform(0x1803, nullptr));
    EXPECT_EQ(Fixture::Performed(), (std::vector<std::pair<ClassID, ActionID>>{{0x180A, 0x1803}}));
    // The temporary action is gone again; the host's registration is untouched.
    EXPECT_EQ(actions.FindAction(inid::kActionLimitTemporary), nullptr);
    ASSERT_NE(actions.FindAction(0x1803), nullptr);
    EXPECT_EQ(actions.FindAction(0x1803)->componentClass, 0x180Au);
}

TEST(InLimitActionComponentTest, ArrangingRunsOnlyWhenEveryReceiverAllowsItNow) {
    const std::pair<ActionID, int32_t> kinds[] = {{0x2C13, 1}, {0x2C14, 2}, {0x2C15, 4}, {0x2C16, 3}};
    for (auto [action, kind] : kinds) {
        Fixture f;
        const std::string question = "ArrangeItemsNow " + std::to_string(kind);
        f.guard->refused[question] = 1;
        EXPECT_TRUE(hostsim::HostActions::Get().Perform(action, nullptr));
        EXPECT_TRUE(Fixture::Performed().empty()) << std::hex << action;
        f.guard->refused.clear();
        EXPECT_TRUE(hostsim::HostActions::Get().Perform(action, nullptr));
        EXPECT_EQ(Fixture::Performed(), (std::vector<std::pair<ClassID, ActionID>>{{0x1D08D, action}}));
        EXPECT_EQ(f.session.journal, (std::vector<std::string>{question, question}));
    }
}

TEST(InLimitActionComponentTest, TheReceiversAreGivenTheLayoutSelectionToArrange) {
    Fixture f;
    const UID layer = f.host.driver.LayerOf(f.doc, 0);
    const IxUIDRef first = UIDRefToIxUIDRef(UIDRef(f.doc, f.host.driver.Frame(f.doc, layer, PMRect(0, 0, 50, 50))));
    const IxUIDRef second = UIDRefToIxUIDRef(UIDRef(f.doc, f.host.driver.Frame(f.doc, layer, PMRect(60, 0, 90, 50))));
    IxUIDRefList selected;
    ASSERT_EQ(selected.Add(first), 0);
    ASSERT_EQ(selected.Add(second), 0);
    ASSERT_EQ(InLayoutUtils::SetSelection(selected), 0);
    const std::vector<IxUIDRef> both{first, second};

    EXPECT_TRUE(hostsim::HostActions::Get().Perform(0x2C14, nullptr));
    hostsim::HostActions::Get().UpdateActionStates();
    EXPECT_EQ(f.guard->itemLists.size(), 5u) << "one question to run, one for each arranging row's state";
    for (const std::vector<IxUIDRef> &items : f.guard->itemLists)
        EXPECT_EQ(items, both);

    // Without a selection the receivers are asked about no items.
    ASSERT_EQ(InLayoutUtils::SetSelection(IxUIDRefList()), 0);
    f.guard->itemLists.clear();
    EXPECT_TRUE(hostsim::HostActions::Get().Perform(0x2C14, nullptr));
    ASSERT_EQ(f.guard->itemLists.size(), 1u);
    EXPECT_TRUE(f.guard->itemLists.front().empty());
}

// A selected item the host no longer knows (no class) is not asked about; the selection on this
// host already leaves such items out.
TEST(InLimitActionComponentTest, OnlySelectedItemsWithAHostClassAreAskedAbout) {
    Fixture f;
    for (ActionID id : {0x2C1Bu, 0x1BB01u}) {
        ClassID owner = kInvalidClass;
        uint16_t flags = 0;
        ASSERT_EQ(InLimitUtils::LookupLimitedAction(id, owner, flags), 1);
        Fixture::Add(id, owner, static_cast<int16_t>(flags));
    }
    const UID layer = f.host.driver.LayerOf(f.doc, 0);
    const UID live = f.host.driver.Frame(f.doc, layer, PMRect(0, 0, 50, 50));
    const UID gone = f.host.driver.Frame(f.doc, layer, PMRect(60, 0, 90, 50));
    const auto select = [&](std::initializer_list<UID> uids) {
        IxUIDRefList items;
        for (UID uid : uids)
            ASSERT_EQ(items.Add(UIDRefToIxUIDRef(UIDRef(f.doc, uid))), 0);
        ASSERT_EQ(InLayoutUtils::SetSelection(items), 0);
    };
    // The selection questions of one round of state updates.
    const auto selectQuestions = [&] {
        f.session.journal.clear();
        hostsim::HostActions::Get().UpdateActionStates();
        std::vector<std::string> out;
        for (const std::string &q : f.session.journal)
            if (q.rfind("SelectObject", 0) == 0)
                out.push_back(q);
        return out;
    };
    select({live, gone});
    ASSERT_TRUE(f.doc->DeleteUID(gone));
    ASSERT_EQ(f.doc->GetClass(gone), kInvalidClass);
    const std::vector<std::string> questions = selectQuestions();
    EXPECT_EQ(std::count(questions.begin(), questions.end(), "SelectObject " + std::to_string(gone)), 0);
    EXPECT_GT(std::count(questions.begin(), questions.end(), "SelectObject " + std::to_string(live)), 0);

    // The one selected item has no class: no item question, the content asked with no item.
    select({gone});
    f.session.journal.clear();
    hostsim::HostActions::Get().UpdateActionStates();
    const std::vector<std::string> &journal = f.session.journal;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "ChangeItem " + std::to_string(gone)), 0);
    EXPECT_GT(std::count(journal.begin(), journal.end(), "ChangeItemContent 0"), 0);
}

TEST(InLimitActionComponentTest, PastingWithAnEmptyScrapRunsWithoutAskingTheReceivers) {
    Fixture f;
    f.guard->refused["PasteIntoItemNow"] = 1;
    EXPECT_FALSE(InLimitActionComponent::ScrapHoldsPageItems());
    EXPECT_TRUE(hostsim::HostActions::Get().Perform(0x112, nullptr));
    EXPECT_EQ(Fixture::Performed(), (std::vector<std::pair<ClassID, ActionID>>{{0x10F, 0x112}}));
    EXPECT_TRUE(f.session.journal.empty());
}

TEST(InLimitActionComponentTest, TheOwnerIsAskedOnceForItsRowsAndAReceiverDisablesOnlyItsGroup) {
    Fixture f;
    f.guard->refused["ModifyDocument"] = 1;
    HostOwnerActions::Get().SetState(0x1806, 0x10 | 1); // the owner's own word is kept
    auto &actions = hostsim::HostActions::Get();
    actions.UpdateActionStates();
    EXPECT_EQ(actions.GetState(0x1803) & 1, 1);
    EXPECT_EQ(actions.GetState(0x1805) & 1, 0);
    EXPECT_EQ(actions.GetState(0x1806), 0x10);
    std::vector<ActionID> asked;
    for (const OwnerCall &call : HostOwnerActions::Get().TakeCalls()) {
        if (call.owner == 0x180A) {
            EXPECT_FALSE(call.perform);
            asked.insert(asked.end(), call.actions.begin(), call.actions.end());
        }
    }
    EXPECT_EQ(asked, (std::vector<ActionID>{0x1803, 0x1805, 0x1806}));
    EXPECT_EQ(actions.FindAction(inid::kActionLimitTemporary), nullptr);
}

TEST(InLimitActionComponentTest, WithoutReceiversEveryGuardedActionBehavesAsWithoutThePlugIn) {
    Fixture f;
    delete f.guard;
    auto &actions = hostsim::HostActions::Get();
    actions.UpdateActionStates();
    for (ActionID id : {0x1803u, 0x1805u, 0x2C13u, 0x112u}) {
        EXPECT_EQ(actions.GetState(id) & 1, 1) << std::hex << id;
        EXPECT_TRUE(actions.Perform(id, nullptr));
    }
    EXPECT_EQ(Fixture::Performed().size(), 4u);
}

TEST(InLimitActionComponentTest, TheFilterTakesOverOnlyActionsStillWithTheirOwnerAndItsFlags) {
    struct Case {
        ActionID action;
        ClassID component;
        int32_t enabling;
        ClassID expectedComponent;
        int32_t expectedEnabling;
    } cases[] = {
        {0x10F, 0x10F, 0x181, 0xAD041, 0x181}, {0x1805, 0x180A, 0x85, 0xAD041, 0x85}, {0x2C1B, 0x1D093, 1, 0xAD041, 1},
        {0x2C13, 0x1D08D, 9, 0xAD041, 9},      {0x2C13, 0x1D093, 9, 0x1D093, 9},      {0x2C13, 0x1D08D, 3, 0x1D08D, 3},
        {0x2C17, 0x1D08D, 9, 0x1D08D, 9}, // not guarded
    };
    InLimitActionFilter filter(nullptr);
    for (const Case &c : cases) {
        ClassID component = c.component;
        ActionID action = c.action;
        int32_t enabling = c.enabling;
        PMString name, area;
        filter.FilterAction(&component, &action, &name, &area, &enabling);
        EXPECT_EQ(component, c.expectedComponent) << std::hex << c.action;
        EXPECT_EQ(enabling, c.expectedEnabling) << std::hex << c.action;
        EXPECT_EQ(action, c.action);
    }
}

} // namespace in_limit_action_component_test
