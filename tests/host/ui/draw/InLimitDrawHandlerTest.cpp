// The limit draw handler on the headless host: a layout operation announced with draw event 0x2920
// loses from its item list the frames a layout receiver does not let the user select.
#include <gtest/gtest.h>

#include <set>

#include "host/ui/draw/InLimitDrawHandler.h"
#include "platform/hostsim/runtime/DrawEvents.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/OutputHost.h"
#include "tests/host/document/DocEventSession.h"

namespace in_limit_draw_handler_test {

// Refuses what a test names and writes every question it is asked.
class Guard : public IxLayoutEventReceiver {
public:
    explicit Guard(std::vector<std::string> &journal) : m_journal(journal) {}
    int32_t CanSelectFrames(const IxUIDRef &, const IxUIDRefList &frames, const IxUIDRefList &second) override {
        const int64_t id = frames.GetCount() == 1 ? frames.GetAt(0)->GetId() : -1;
        m_journal.push_back("frames " + std::to_string(id) + " " + std::to_string(second.GetCount()));
        return refusedFrames.count(id) ? 0 : 1;
    }
    int32_t CanSelectContent(const IxUIDRef &, const IxUIDRef &item) override {
        m_journal.push_back("content " + std::to_string(item.GetId()));
        return refusedContent.count(item.GetId()) ? 0 : 1;
    }
    int32_t CanSelectObject(const IxUIDRef &, const IxUIDRef &item) override {
        m_journal.push_back("object " + std::to_string(item.GetId()));
        return refusedObjects.count(item.GetId()) ? 0 : 1;
    }
    std::set<int64_t> refusedFrames, refusedContent, refusedObjects;

private:
    std::vector<std::string> &m_journal;
};

struct Fixture {
    Fixture() {
        db = host.driver.NewDocument("limit");
        const UID layer = host.driver.LayerOf(db);
        graphic = host.driver.Frame(db, layer, PMRect(0, 0, 10, 10));
        text = host.driver.TextFrame(db, layer, PMRect(20, 0, 30, 10));
        third = host.driver.Frame(db, layer, PMRect(40, 0, 50, 10));
        guard = new Guard(session.journal); // the manager owns it
    }
    // Announces the operation with the items and answers what its list holds afterwards.
    std::vector<UID> Announce(ClassID operation, std::vector<UID> items) {
        InterfacePtr<ICmdItemListData> list(
            static_cast<ICmdItemListData *>(CreateObject(operation, ICmdItemListData::kDefaultIID)));
        EXPECT_TRUE(list);
        if (!list)
            return {};
        UIDList uids(db);
        for (UID uid : items)
            uids.Append(uid);
        list->Set(uids);
        EXPECT_FALSE(hostsim::DrawEvents::AnnounceOperation(list.get()));
        std::vector<UID> out;
        for (int32_t i = 0; i < list->GetList().Length(); ++i)
            out.push_back(list->GetList().At(i));
        return out;
    }

    hosttest::OutputHost host{0x7F12C1};
    doctest_support::DocEventSession session;
    IDataBase *db = nullptr;
    UID graphic = kInvalidUID, text = kInvalidUID, third = kInvalidUID;
    Guard *guard = nullptr;
};

TEST(InLimitDrawHandlerTest, ARefusedFrameDropsOutAndTheOthersKeepTheirOrder) {
    Fixture f;
    EXPECT_EQ(hostsim::DrawEvents::CountHandlers(InLimitDrawHandler::kDrawEvent), 1);
    f.guard->refusedFrames = {static_cast<int64_t>(f.text)};
    EXPECT_EQ(f.Announce(0x1D078, {f.graphic, f.text, f.third}), (std::vector<UID>{f.graphic, f.third}));
    // Each item is asked alone, with an empty second list; a move does not reach into content.
    EXPECT_EQ(f.session.journal, (std::vector<std::string>{"frames " + std::to_string(f.graphic) + " 0",
                                                           "frames " + std::to_string(f.text) + " 0",
                                                           "frames " + std::to_string(f.third) + " 0"}));
}

TEST(InLimitDrawHandlerTest, OperationsIntoFramesAskForTheContentOfTextAndTheObjectOfGraphics) {
    struct Case {
        ClassID operation;
        bool refuseContent, refuseObject;
        std::vector<int> kept; // 0 graphic, 1 text
    } cases[] = {
        {0x1D07A, true, false, {0}},
        {0x1D080, false, true, {1}},
        {0x1D329, true, true, {}},
        {0x1D078, true, true, {0, 1}}, // a plain operation asks neither
    };
    for (const Case &c : cases) {
        Fixture f;
        if (c.refuseContent)
            f.guard->refusedContent = {static_cast<int64_t>(f.text)};
        if (c.refuseObject)
            f.guard->refusedObjects = {static_cast<int64_t>(f.graphic)};
        std::vector<UID> expected;
        for (int k : c.kept)
            expected.push_back(k == 0 ? f.graphic : f.text);
        EXPECT_EQ(f.Announce(c.operation, {f.graphic, f.text}), expected) << std::hex << c.operation;
    }
}

TEST(InLimitDrawHandlerTest, OtherOperationsOtherItemsAndNoReceiversPassUnchanged) {
    Fixture f;
    f.guard->refusedFrames = {static_cast<int64_t>(f.graphic), static_cast<int64_t>(f.text)};
    // Adding to a parent is no guarded operation; a layer is no guarded item.
    EXPECT_EQ(f.Announce(hostid::kClass_2C19, {f.graphic, f.text}), (std::vector<UID>{f.graphic, f.text}));
    const UID layer = f.host.driver.LayerOf(f.db);
    EXPECT_EQ(f.Announce(0x1D078, {layer, f.graphic}), (std::vector<UID>{layer}));
    EXPECT_EQ(f.session.journal, (std::vector<std::string>{"frames " + std::to_string(f.graphic) + " 0"}));
    delete f.guard;
    EXPECT_EQ(f.Announce(0x1D078, {f.graphic, f.text}), (std::vector<UID>{f.graphic, f.text}));
}

} // namespace in_limit_draw_handler_test
