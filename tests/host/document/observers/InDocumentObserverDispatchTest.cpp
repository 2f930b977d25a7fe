/*
 * Checks how InDocumentObserver::DispatchChange turns a change, the class of its command and the
 * command's state into calls of the observer's operations. A subclass overrides the operations to
 * note their names, so none of the real work runs. The pending box copy flag is shared by all
 * observers, which is why the tests reset it.
 */
#include "host/document/common/InPendingBoxCopy.h"
#include "host/document/observers/InDocumentObserver.h"

namespace in_document_observer_dispatch_test {

// An observer that notes which of its operations the change dispatch chose, and whether a box copy
// was pending at the time.
class NotingObserver : public InDocumentObserver {
public:
    NotingObserver() : InDocumentObserver(nullptr) {}
    std::vector<std::string> calls;

    void ItemsCreated(ClassID, ICommand *) override { Note("created"); }
    void ItemsCopied(ClassID, ICommand *) override { Note("copied"); }
    void ImagesAboutToBeDeleted(ClassID, ICommand *) override { Note("imagesDeleted"); }
    void ItemsAboutToBeDeleted(ClassID, ICommand *) override { Note("itemsDeleted"); }
    void ItemRestructured(ClassID, ICommand *) override { Note("restructured"); }
    void ImagesPlaced(ClassID, ICommand *) override { Note("imagesPlaced"); }
    void PagesChanged(ClassID, ICommand *) override { Note("pagesChanged"); }

private:
    // The flag is read at the moment of the call, and a star is added if it is set, so the journal
    // shows on which side of a flag change each operation ran.
    void Note(const std::string &what) { calls.push_back(what + (InPendingBoxCopy::Get() ? "*" : "")); }
};

struct DispatchCase {
    ClassID change;
    ClassID command;
    int32_t state;
    std::vector<std::string> calls;
};

// The comparison covers the order as well. For change 0x2C19 by command 0xF06 in the done state
// the result is "created*", then "copied": the flag is set during the first call and cleared again
// before the second.
TEST(InDocumentObserverDispatchTest, EachChangeOfACommandInItsStateGoesToItsOperation) {
    constexpr int32_t kBefore = InDocumentObserver::kBeforeDo;
    constexpr int32_t kAfter = InDocumentObserver::kDone;
    const std::vector<DispatchCase> cases = {
        {0xF03, 0x170F, kBefore, {"imagesDeleted"}},
        {0xF03, 0x6609, kBefore, {"imagesDeleted"}},
        {0xF03, 0x250C, kBefore, {"imagesDeleted"}},
        {0xF03, 0x170F, kAfter, {}},
        {0xF03, 0xF03, kBefore, {"itemsDeleted"}},
        {0xF03, 0xF03, kAfter, {}},
        // A restructure under the delete change is not one.
        {0xF03, 0x2C02, kAfter, {}},
        {0x405, 0x2C02, kAfter, {"restructured"}},
        {0x405, 0x2C02, kBefore, {}},
        {0x2C19, 0x2C19, kAfter, {"created"}},
        {0x2C19, 0x2C19, kBefore, {}},
        // A duplicate first reports the copies as created while the box copy is pending.
        {0x2C19, 0xF06, kAfter, {"created*", "copied"}},
        {0x2C19, 0x2C42, kAfter, {"imagesPlaced"}},
        {0x2C19, 0x2C42, kBefore, {}},
        {0x508, 0x508, kBefore, {"pagesChanged"}},
        {0x508, 0x508, kAfter, {"pagesChanged"}},
        {0x2C19, 0x508, kAfter, {}},
    };
    int32_t dummy = 0;
    // There is no command object behind this pointer; it merely is not null. Calling a method
    // through it would be undefined behaviour, so the dispatch has to decide from the class passed
    // beside it, and the overrides ignore it.
    auto *command = reinterpret_cast<ICommand *>(&dummy);
    for (const DispatchCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.change << " " << c.command << " " << c.state);
        // Starting each case from 0 proves that a star comes from the dispatch itself and not from
        // an earlier case.
        InPendingBoxCopy::Set(0);
        NotingObserver observer;
        observer.DispatchChange(c.change, command, c.command, c.state);
        EXPECT_EQ(observer.calls, c.calls);
    }
    // Nothing happens without a command.
    NotingObserver observer;
    // With a command these same values report "created", so the missing command is what silences
    // the call.
    observer.DispatchChange(0x2C19, nullptr, 0x2C19, kAfter);
    EXPECT_TRUE(observer.calls.empty());
}

TEST(InDocumentObserverDispatchTest, ADuplicateSetsTheBoxCopyPendingBeforeItIsDone) {
    int32_t dummy = 0;
    auto *command = reinterpret_cast<ICommand *>(&dummy);
    InPendingBoxCopy::Set(0);
    NotingObserver observer;
    observer.DispatchChange(0x2C19, command, 0xF06, InDocumentObserver::kBeforeDo);
    EXPECT_TRUE(observer.calls.empty());
    // The before state calls no operation, yet it leaves the flag set for whatever the duplicate
    // does next.
    EXPECT_EQ(InPendingBoxCopy::Get(), 1);
    // The flag outlives the observer, so it is put back for the tests that follow.
    InPendingBoxCopy::Set(0);
}

} // namespace in_document_observer_dispatch_test
