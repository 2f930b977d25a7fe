// The active selection of the headless host with the plug-in's filter and observer: layout
// receivers veto a whole request, and select receivers hear of page items, text and tables, the
// text caret's frame once per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/IInSelectionSuite.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/host/ui/dialogs/DialogHost.h"

namespace in_selection_observer_test {

using Log = std::vector<std::string>;

// Each id is preceded by a space, so ids 5 and 7 give " 5 7" and an empty list gives an empty
// string. A log line for an empty list is therefore the bare word, such as "items" or "tables".
std::string Ids(const IxUIDRefList &list) {
    std::string out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out += " " + std::to_string(list.GetAt(i)->GetId());
    return out;
}

// Writes one log line for each notification, so a test can compare both the content and the order
// of what it was told.
class SelectLog : public IxSelectEventReceiver {
public:
    explicit SelectLog(Log &log) : m_log(log) {}
    void OnSelectionChanged(const IxUIDRefList &items) override { m_log.push_back("items" + Ids(items)); }
    // The numbers are frame, story, start, end and length, in that order. When a text selection
    // ends, all five arrive as zero and the line reads "text 0 0 0 0 0".
    void OnTextSelectionChanged(const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end,
                                int32_t length) override {
        m_log.push_back("text " + std::to_string(frame.GetId()) + " " + std::to_string(story.GetId()) + " " +
                        std::to_string(start) + " " + std::to_string(end) + " " + std::to_string(length));
    }
    void OnTableSelectionChanged(const IxUIDRefList &tables) override { m_log.push_back("tables" + Ids(tables)); }

private:
    Log &m_log;
};

// Layout receiver with scripted answers: framesAnswer settles a request for frames as a whole,
// while refused singles out one object. Its lines begin with its name, because two guards write
// into the same log.
class Guard : public IxLayoutEventReceiver {
public:
    Guard(Log &log, std::string name) : m_log(log), m_name(std::move(name)) {}
    int32_t CanSelectFrames(const IxUIDRef &doc, const IxUIDRefList &frames, const IxUIDRefList &others) override {
        // The slash separates the frames asked for from those passed as the second list: asking
        // for 5 and 6 while 5 is selected gives " 5 6 / 5" before the document's id.
        m_log.push_back(m_name + ".CanSelectFrames" + Ids(frames) + " /" + Ids(others) + " doc " +
                        std::to_string(doc.GetId()));
        return framesAnswer;
    }
    int32_t CanSelectObject(const IxUIDRef &, const IxUIDRef &item) override {
        m_log.push_back(m_name + ".CanSelectObject " + std::to_string(item.GetId()));
        return item.GetId() == refused ? 0 : 1;
    }
    int32_t framesAnswer = 1;
    // Wider than a 32-bit id, so that -1 can stand for no refused object until a test puts an id
    // here.
    int64_t refused = -1;

private:
    Log &m_log;
    std::string m_name;
};

class InSelectionObserverTest : public ::testing::Test {
protected:
    // The document has to exist before its layer and frames, and the observer is attached last.
    // The log is emptied at the end so that a test's first Take holds nothing from the setup.
    void SetUp() override {
        doc = host.host.NewDocument("observed");
        ASSERT_NE(doc, nullptr);
        layer = host.host.LayerOf(doc, 0);
        a = host.host.Frame(doc, layer, PMRect(0, 0, 50, 50));
        b = host.host.Frame(doc, layer, PMRect(60, 0, 110, 50));
        manager = InterfacePtr<ISelectionManager>(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
        ASSERT_TRUE(manager);
        observer = InterfacePtr<IObserver>(host.host.Session(), 0xAD013);
        ASSERT_TRUE(observer) << "the session carries the plug-in's selection observer";
        observer->AutoAttach();
        // The new front document's empty selection, told by the front-document responder.
        Take();
    }
    // The selection is cleared while the observer is still attached, so one more notification may
    // be logged here; log and receiver are members and still alive at this point.
    void TearDown() override {
        manager->DeselectAll();
        observer->AutoDetach();
    }
    UIDList List(std::initializer_list<UID> items) { return testsupport::HostDriver::List(doc, items); }
    std::string Id(UID uid) const { return std::to_string(uid); }
    // Hands out the lines and leaves the log empty, so each expectation covers just what happened
    // since the previous Take.
    Log Take() { return std::exchange(log, {}); }

    dialoghost::DialogHost host;
    doctest_support::DocEventSession session;
    // Declared before receiver, which keeps a reference to it: members are destroyed in reverse
    // order, so the log outlives its writer.
    Log log;
    SelectLog receiver{log};
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID, a = kInvalidUID, b = kInvalidUID;
    InterfacePtr<ISelectionManager> manager;
    InterfacePtr<IObserver> observer;
};

TEST_F(InSelectionObserverTest, ItemsTextAndTablesReachTheSelectReceivers) {
    manager->Select(List({a, b}), 0, 1);
    EXPECT_EQ(Take(), Log({"items " + Id(a) + " " + Id(b)}));

    const UID first = host.host.TextFrame(doc, layer, PMRect(0, 100, 200, 140));
    const UID second = host.host.TextFrame(doc, layer, PMRect(0, 200, 200, 240));
    ASSERT_TRUE(host.host.ThreadFrames(doc, first, second));
    const UID story = host.host.StoryOf(doc, first);
    // 40 repeats of 25 characters make 1000 characters, more than the first frame of 200 by 40
    // points holds, so the story runs on into the second frame.
    std::u16string text;
    for (int i = 0; i < 40; ++i)
        text += u"Line of text that wraps. ";
    ASSERT_TRUE(host.host.SetStoryText(doc, story, text));
    // Read back from the host instead of taken from text, so that a character the story holds
    // beyond the text set here is counted too.
    const std::string length = std::to_string(host.host.StoryText(doc, story).size());
    // The last column span belongs to the second frame. One past its start puts the caret clearly
    // inside that frame and not on the border between the two.
    const int32_t inSecond = hostsim::HostText::GetColumnSpans(doc, story).back().start + 1;
    const std::string at = " " + Id(story) + " ";

    // The caret's frame is the selection once; moving inside it tells only the text.
    hostsim::ui::SelectText(UIDRef(doc, story), 2, 2);
    // A caret entering a frame gives two lines: the frame as the selected item first, then the
    // text range.
    EXPECT_EQ(Take(), Log({"items " + Id(first), "text " + Id(first) + at + "2 2 " + length}));
    hostsim::ui::SelectText(UIDRef(doc, story), 4, 7);
    EXPECT_EQ(Take(), Log({"text " + Id(first) + at + "4 7 " + length}));
    const std::string in2 = std::to_string(inSecond);
    hostsim::ui::SelectText(UIDRef(doc, story), inSecond, inSecond);
    // The story is the same, but the caret now lies in another frame, so the items line comes
    // again with the second frame's id.
    EXPECT_EQ(Take(), Log({"items " + Id(second), "text " + Id(second) + at + in2 + " " + in2 + " " + length}));

    // Page items end the text selection and forget its frame.
    manager->Select(List({a}), 0, 1);
    EXPECT_EQ(Take(), Log({"items " + Id(a), "text 0 0 0 0 0"}));
    hostsim::ui::SelectText(UIDRef(doc, story), inSecond, inSecond);
    // The caret is back in the frame it was in before the page item was selected. Hearing of that
    // frame again shows it had been forgotten; a remembered frame would give just the text line.
    EXPECT_EQ(Take()[0], "items " + Id(second));

    hostsim::ui::SelectTableCells(UIDRef(doc, b), 0, 0, 2, 2);
    // Selecting cells first ends the text selection with zeros and then names the table; no items
    // line is written.
    EXPECT_EQ(Take(), Log({"text 0 0 0 0 0", "tables " + Id(b)}));
    manager->DeselectAll();
    // An empty table list is how the end of a table selection is told.
    EXPECT_EQ(Take(), Log({"tables"}));
}

TEST_F(InSelectionObserverTest, AVetoEmptiesTheWholeRequest) {
    // Selected and drained before the guards are made, so they are not asked about this request
    // and a is the current selection for the next one.
    manager->Select(List({a}), 0, 1);
    Take();
    Guard first(log, "first"), second(log, "second");
    const std::string root = std::to_string(doc->GetRootUID());

    // The first guard still allows, so the request gets as far as the second one and both
    // questions are logged.
    second.framesAnswer = 0;
    manager->Select(List({a, b}), 0, 1);
    // Both receivers are asked in order with the frames and the frames selected now; the veto
    // leaves the selection as it was and tells nobody.
    EXPECT_EQ(Take(), Log({"first.CanSelectFrames " + Id(a) + " " + Id(b) + " / " + Id(a) + " doc " + root,
                           "second.CanSelectFrames " + Id(a) + " " + Id(b) + " / " + Id(a) + " doc " + root}));
    // The selection itself is read as well, since a silent log alone would not show that a is
    // still selected.
    InterfacePtr<IInSelectionSuite> suite(hostsim::ui::ActiveSelection(), IInSelectionSuite::kDefaultIID);
    IxUIDRefList items;
    suite->GetSelectedItems(items);
    EXPECT_EQ(Ids(items), " " + Id(a));

    // The first refusal ends the asking.
    first.framesAnswer = 0;
    manager->Select(List({b}), 0, 1);
    EXPECT_EQ(Take(), Log({"first.CanSelectFrames " + Id(b) + " / " + Id(a) + " doc " + root}));

    // Objects are asked one by one instead of the frames; other classes are not asked about.
    const UID object = doc->NewUID(0x1702), other = doc->NewUID(0x1703);
    first.refused = int64_t(object);
    manager->Select(List({b, other, object}), 0, 1);
    // A single line shows three things: the frame b and the item other were not asked about, the
    // second guard was not reached after the refusal, and no items line followed.
    EXPECT_EQ(Take(), Log({"first.CanSelectObject " + Id(object)}));

    first.framesAnswer = second.framesAnswer = 1;
    manager->Select(List({b}), 0, 1);
    // The guards' questions come before the notification in the log, so just the last line is
    // compared.
    EXPECT_EQ(Take().back(), "items " + Id(b));
}

TEST_F(InSelectionObserverTest, WithoutLayoutReceiversEverySelectionIsAllowed) {
    manager->Select(List({a, b}), 0, 1);
    // No guard is made in this test, so the log holds the notification and no questions.
    EXPECT_EQ(Take(), Log({"items " + Id(a) + " " + Id(b)}));
    manager->DeselectAll();
    EXPECT_EQ(Take(), Log({"items"}));
}

} // namespace in_selection_observer_test
