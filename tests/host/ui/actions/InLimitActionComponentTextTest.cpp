// The guarded host actions over text on the headless host: with the text tool active and a real
// text selection the layout receivers are asked about the selected text, and text marks of the
// story protect their ranges from the four text actions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InPaletteUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/marks/InMarkTextUtils.h"
#include "host/ui/actions/InLimitActionComponent.h"
#include "host/ui/actions/InMarkRangeSlot.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "ix/objects/IxTextUtils.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/ui/HostActions.h"
#include "platform/hostsim/ui/HostOwnerActions.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/host/document/DocEventSession.h"
#include "host/ui/actions/InLimitActionFilter.h"
#include "tests/host/HostCommandFixture.h"
#include "tests/support/ScopedSlot.h"

namespace in_limit_action_component_text_test {

constexpr ClassID kToolBox = 0x1D010, kSelectionTool = 0x1D010, kTextTool = 0x1D303;

std::string Id(const IxUIDRef &ref) {
    return std::to_string(ref.GetId());
}

// Writes each text question with its arguments; answers 0 to the questions named in refused.
class TextGuard : public IxLayoutEventReceiver {
public:
    explicit TextGuard(std::vector<std::string> &journal) : m_journal(journal) {}
    int32_t CanModifyItems(const IxUIDRef &) override { return Ask("ModifyItems", ""); }
    int32_t CanPasteIntoItem(const IxUIDRef &, const IxUIDRef &item) override { return Ask("PasteIntoItem", Id(item)); }
    int32_t CanEditTextRange(const IxUIDRef &doc, const IxUIDRef &first, const IxUIDRef &second, int32_t start,
                             int32_t flag) override {
        return Ask("EditTextRange", Id(doc) + " " + Id(first) + " " + Id(second) + " " + std::to_string(start) + " " +
                                        std::to_string(flag));
    }
    int32_t CanInsertText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story, int32_t position,
                          const ZTWString &text, int32_t kind1, int32_t kind2, const ZTKeyArr &keys) override {
        std::string list;
        for (int32_t i = 0; i < frames.GetCount(); ++i)
            list += (i ? "," : "") + Id(*frames.GetAt(i));
        return Ask("InsertText", Id(doc) + " [" + list + "] " + Id(story) + " " + std::to_string(position) + " " +
                                     std::to_string(text.GetLength()) + " " + std::to_string(kind1) + " " +
                                     std::to_string(kind2) + " " + std::to_string(keys.GetCount()));
    }
    int32_t CanChangeTextAt(const IxUIDRef &item, const IxUIDRef &story, int32_t a, int32_t b, int32_t c,
                            int32_t d) override {
        return Ask("ChangeTextAt", Id(item) + " " + Id(story) + " " + std::to_string(a) + " " + std::to_string(b) +
                                       " " + std::to_string(c) + " " + std::to_string(d));
    }
    int32_t MayPasteText(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRef &story,
                         int32_t position) override {
        std::string list;
        for (int32_t i = 0; i < frames.GetCount(); ++i)
            list += (i ? "," : "") + Id(*frames.GetAt(i));
        return Ask("PasteText", Id(doc) + " [" + list + "] " + Id(story) + " " + std::to_string(position));
    }
    int32_t MayPlaceImage(const IxUIDRef &doc, const IxUIDRef &frame) override {
        return Ask("PlaceImage", Id(doc) + " " + Id(frame));
    }
    int32_t MayImportImageIntoDoc(const IxUIDRef &doc) override { return Ask("ImportImageIntoDoc", Id(doc)); }
    std::vector<std::string> refused;

private:
    int32_t Ask(const std::string &question, const std::string &arguments) {
        m_journal.push_back(arguments.empty() ? question : question + " " + arguments);
        for (const std::string &r : refused)
            if (r == question)
                return 0;
        return 1;
    }
    std::vector<std::string> &m_journal;
};

// The plug-in's suites on the host's selection with its layout, text and table parts, the guarded
// actions' filter, and the mark command with the start and end items of mark types 0 to 9.
// The command host with the whole of the plug-in's class resource applied, as its load applies it:
// the suites on the host's selection, the guarded actions' filter and the text marks' classes.
struct TextHost : hosttest::CommandHost {
    TextHost() {
        std::vector<hostsim::ClassEdit> edits;
        std::string error;
        EXPECT_TRUE(hostsim::ParseClassResource(InPlugInClassResource(), edits, error)) << error;
        for (const hostsim::ClassEdit &edit : edits)
            driver.Host().Classes().Apply(edit, 0xAD200);
    }
};

class InLimitActionComponentTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.driver.NewDocument("guarded-text");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.driver.LayerOf(doc, 0);
        frame = host.driver.TextFrame(doc, layer, PMRect(0, 0, 400, 300));
        story = host.driver.StoryOf(doc, frame);
        ASSERT_TRUE(host.driver.SetStoryText(doc, story, u"alpha beta gamma delta"));
        length = static_cast<int32_t>(host.driver.StoryText(doc, story).size());
        guard = new TextGuard(session.journal); // the manager owns it
        manager = InterfacePtr<ISelectionManager>(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(manager);
    }
    void TearDown() override {
        manager->DeselectAll();
        (void)hostsim::ui::HostOwnerActions::Get().TakeCalls();
    }

    // The host's own registrations of the actions a test looks at, with their owners' flags.
    static void Register(std::initializer_list<ActionID> actions) {
        for (ActionID id : actions) {
            ClassID owner = kInvalidClass;
            uint16_t flags = 0;
            ASSERT_EQ(InLimitUtils::LookupLimitedAction(id, owner, flags), 1);
            hostsim::HostAction action;
            action.id = id;
            action.componentClass = owner;
            action.enablingType = static_cast<int16_t>(flags);
            hostsim::HostActions::Get().AddAction(action);
        }
    }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    static void UseTool(ClassID tool) { ASSERT_TRUE(hostsim::ui::HostTools::Get().SetActiveTool(kToolBox, tool)); }
    // The enabled bit of each action after the host updated its states.
    static std::vector<int> Enabled(std::initializer_list<ActionID> actions) {
        // The owners enable their actions each time; only the plug-in's veto disables them.
        for (ActionID id : actions)
            hostsim::ui::HostOwnerActions::Get().SetState(id, 1);
        hostsim::HostActions::Get().UpdateActionStates();
        std::vector<int> out;
        for (ActionID id : actions)
            out.push_back(hostsim::HostActions::Get().GetState(id) & 1);
        return out;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(session.journal);
        return out;
    }

    testsupport::ScopedSlot<IxTextUtilsHost> text{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<InMarkRangeHook> marks{InMarkRangeSlot, InMarkRangeRoutine};
    TextHost host;
    doctest_support::DocEventSession session;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID, story = kInvalidUID;
    int32_t length = 0;
    TextGuard *guard = nullptr;
    InterfacePtr<ISelectionManager> manager;
};

TEST_F(InLimitActionComponentTextTest, EditingActionsAskAboutTheSelectedTextOnlyWithTheTextTool) {
    // A front layout window is the host's current object, which excuses the editing actions from
    // every question: the front document here is one without a window.
    IDataBase *front = host.driver.OpenDocument("windowless");
    host.driver.FrontDocument(front);
    ASSERT_EQ(InPaletteUtils::TestFrontObject(), 0);
    Register({0x10F, 0x111, 0x112});
    hostsim::ui::SelectText(UIDRef(doc, story), 6, 10);
    UseTool(kTextTool);
    const std::string edit =
        "EditTextRange " + std::to_string(front->GetRootUID()) + " " + Id(H(frame)) + " " + Id(H(story)) + " 6 1";
    EXPECT_EQ(Enabled({0x10F, 0x111, 0x112}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Take(), (std::vector<std::string>{edit, edit, edit}));
    guard->refused = {"EditTextRange"};
    EXPECT_EQ(Enabled({0x10F, 0x111, 0x112}), (std::vector<int>{0, 0, 0}));
    Take();

    // With the selection tool the same frame is asked about as an item.
    UseTool(kSelectionTool);
    EXPECT_EQ(Enabled({0x10F, 0x111, 0x112}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"ModifyItems", "ModifyItems", "PasteIntoItem " + Id(H(frame))}));
}

TEST_F(InLimitActionComponentTextTest, ChangingTextAtTheSelectionGivesTheItemStoryAndRange) {
    Register({0x10515});
    // Items without a selected text range are not questioned.
    manager->Select(UIDList(UIDRef(doc, frame)), 0, 1);
    guard->refused = {"ChangeTextAt"};
    EXPECT_EQ(Enabled({0x10515}), (std::vector<int>{1}));
    EXPECT_TRUE(Take().empty());

    hostsim::ui::SelectText(UIDRef(doc, story), 11, 16);
    EXPECT_EQ(Enabled({0x10515}), (std::vector<int>{0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"ChangeTextAt " + Id(H(frame)) + " " + Id(H(story)) + " 11 16 " +
                                                std::to_string(length) + " 5"}));
    guard->refused.clear();
    EXPECT_EQ(Enabled({0x10515}), (std::vector<int>{1}));
}

TEST_F(InLimitActionComponentTextTest, InsertingAsksWithTheCaretOrWithTheOneSelectedFrame) {
    Register({0x1D381});
    const std::string doc_ = std::to_string(doc->GetRootUID());
    hostsim::ui::SelectText(UIDRef(doc, story), 3, 3);
    UseTool(kTextTool);
    guard->refused = {"InsertText"};
    EXPECT_EQ(Enabled({0x1D381}), (std::vector<int>{0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"InsertText " + doc_ + " [" + Id(H(frame)) + "] " + Id(H(story)) +
                                                " 3 0 0 0 0"}));

    // The frame itself selected: the receivers are asked about it, without a text range.
    manager->Select(UIDList(UIDRef(doc, frame)), 0, 1);
    EXPECT_EQ(Enabled({0x1D381}), (std::vector<int>{0}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"InsertText " + doc_ + " [" + Id(H(frame)) + "] 0 0 0 0 0 0"}));

    // Two items: nobody is asked.
    const UID other = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(450, 0, 500, 50));
    UIDList both(UIDRef(doc, frame));
    both.Append(other);
    manager->Select(both, 0, 1);
    EXPECT_EQ(Enabled({0x1D381}), (std::vector<int>{1}));
    EXPECT_TRUE(Take().empty());
}

TEST_F(InLimitActionComponentTextTest, PastingIntoTextAndPlacingAskAsTheyRunAndARefusalKeepsThemFromTheOwner) {
    Register({0x112, 0x1BB01});
    const std::string doc_ = std::to_string(doc->GetRootUID());
    const UID other = host.driver.Frame(doc, host.driver.LayerOf(doc, 0), PMRect(450, 0, 500, 50));
    UIDList both(UIDRef(doc, frame));
    both.Append(other);
    const auto run = [&](ActionID action) {
        EXPECT_TRUE(hostsim::HostActions::Get().Perform(action, nullptr));
        int performed = 0;
        for (const hostsim::ui::OwnerCall &call : hostsim::ui::HostOwnerActions::Get().TakeCalls())
            performed += call.perform ? 1 : 0;
        return performed;
    };
    const struct {
        const char *name;
        std::function<void()> select;
        ActionID action;
        std::vector<std::string> asked; // empty: nobody is asked and a refusal changes nothing
    } cases[] = {
        // In this order: the selection tool stays from the second case on.
        {"paste into the text selection",
         [&] {
             hostsim::ui::SelectText(UIDRef(doc, story), 6, 10);
             UseTool(kTextTool);
         },
         0x112,
         {"PasteText " + doc_ + " [" + Id(H(frame)) + "] " + Id(H(story)) + " 6"}},
        {"paste with the selection tool",
         [&] {
             UseTool(kSelectionTool);
             manager->Select(UIDList(UIDRef(doc, frame)), 0, 1);
         },
         0x112,
         {}},
        {"place into the one selected frame",
         [&] { manager->Select(UIDList(UIDRef(doc, frame)), 0, 1); },
         0x1BB01,
         {"PlaceImage " + doc_ + " " + Id(H(frame))}},
        {"place with nothing selected", [&] { manager->DeselectAll(); }, 0x1BB01, {"ImportImageIntoDoc " + doc_}},
        {"place with two frames selected", [&] { manager->Select(both, 0, 1); }, 0x1BB01, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        guard->refused.clear();
        EXPECT_EQ(run(c.action), 1);
        EXPECT_EQ(Take(), c.asked);
        guard->refused = {"PasteText", "PlaceImage", "ImportImageIntoDoc"};
        EXPECT_EQ(run(c.action), c.asked.empty() ? 1 : 0);
        Take();
    }
}

TEST_F(InLimitActionComponentTextTest, TheMarkRangeIsTheMarkAroundThePositionOrTheNextOne) {
    const IxUIDRef s = H(story);
    ZTBuffer data;
    const uint8_t bytes[] = {1, 2, 3};
    ASSERT_EQ(data.SetData(bytes, sizeof bytes), 0);
    ASSERT_EQ(InMarkTextUtils::CreateMark(s, 6, 4, 3, data), 0);  // "beta"
    ASSERT_EQ(InMarkTextUtils::CreateMark(s, 17, 5, 3, data), 0); // "delta"
    ASSERT_EQ(InMarkTextUtils::CreateMark(s, 0, 5, 9, data), 0);  // "alpha", the last type
    struct Case {
        int32_t position, kind, found, start, length;
    } cases[] = {
        // Around the position, or else the next one.
        {8, 3, 1, 6, 4},
        {6, 3, 1, 6, 4},
        {0, 3, 1, 6, 4},
        {10, 3, 1, 17, 5},
        {21, 3, 1, 17, 5},
        {22, 3, 0, 0, 0},
        {2, 9, 1, 0, 5},
        // No mark of that kind; no such kind.
        {8, 2, 0, 0, 0},
        {2, 11, 0, 0, 0},
        {2, -1, 0, 0, 0},
    };
    for (const Case &c : cases) {
        int32_t start = -1, found = -1;
        EXPECT_EQ(InMarkTextUtils::FindMarkRange(s, c.position, start, found, c.kind), c.found) << c.position;
        EXPECT_EQ(std::pair(start, found), std::pair(c.start, c.length)) << c.position << " kind " << c.kind;
    }
}

TEST_F(InLimitActionComponentTextTest, ATextMarkProtectsItsRangeFromSelectionsThatTouchIt) {
    ZTBuffer data;
    const uint8_t bytes[] = {7};
    ASSERT_EQ(data.SetData(bytes, sizeof bytes), 0);
    ASSERT_EQ(InMarkTextUtils::CreateMark(H(story), 6, 4, 9, data), 0); // "beta" [6, 10), the last type
    Register({0x1D37D, 0x1D37E, 0x1D37F, 0x1D380});
    UseTool(kTextTool);
    guard->refused = {"EditTextRange", "InsertText"}; // the mark rule asks no receiver
    struct Case {
        int32_t start, end, enabled;
    } cases[] = {
        {8, 9, 1},  {8, 8, 1},   // strictly inside
        {3, 8, 0},  {7, 9, 0},   // starting before it, or at its first inner position, and ending inside
        {8, 14, 0}, {10, 12, 0}, // ending after it, starting at its end
        {0, 3, 1},  {12, 14, 1}, // clear of it on either side
    };
    for (const Case &c : cases) {
        hostsim::ui::SelectText(UIDRef(doc, story), c.start, c.end);
        const int e = c.enabled;
        EXPECT_EQ(Enabled({0x1D37D, 0x1D37E, 0x1D37F, 0x1D380}), (std::vector<int>{e, e, e, e}))
            << c.start << ".." << c.end;
    }
    EXPECT_TRUE(Take().empty());

    // With the selection tool there is no text selection to protect.
    hostsim::ui::SelectText(UIDRef(doc, story), 3, 8);
    UseTool(kSelectionTool);
    EXPECT_EQ(Enabled({0x1D37D, 0x1D380}), (std::vector<int>{1, 1}));
    // Nor without the mark lookup.
    UseTool(kTextTool);
    marks.Clear();
    EXPECT_EQ(Enabled({0x1D37D, 0x1D380}), (std::vector<int>{1, 1}));
}

} // namespace in_limit_action_component_text_test
