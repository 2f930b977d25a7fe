// Chaining story frames by list: each frame linked after the one before it, the first refusal
// ending the chain; and host objects made by class.
#include <gtest/gtest.h>

#include "host/core/InStoryCmdUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/FactoryRecord.h"
#include "tests/support/HostDriver.h"

namespace in_story_cmd_utils_test {

// Each test gets its own document and layer. The frames are 24 high, and the tests place them 100
// apart, so a chain comes only from linking and never from overlapping frames.
class InStoryCmdUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = driver.NewDocument("chain");
        layer = driver.LayerOf(doc);
    }
    UID Frame(double top) { return driver.TextFrame(doc, layer, PMRect(0, top, 60, top + 24)); }
    IxUIDRef Handle(UID uid) { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // The result is null when no frame follows, so the tests read a missing link with IsNull. The
    // return code is dropped because the handle alone tells the two cases apart.
    IxUIDRef Next(UID frame) {
        IxUIDRef next;
        InTextUtils::GetNextFrame(next, Handle(frame));
        return next;
    }

    testsupport::HostDriver driver;
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
};

TEST_F(InStoryCmdUtilsTest, ThreeFramesAreLinkedInListOrderIntoOneStory) {
    const UID a = Frame(0), b = Frame(100), c = Frame(200);
    // Only the first frame gets text. The other two must stay empty, since the host refuses to
    // append a frame that has text of its own.
    ASSERT_TRUE(driver.SetStoryText(doc, driver.StoryOf(doc, a), u"one two three four five six seven"));
    IxUIDRefList list;
    for (UID f : {a, b, c})
        ASSERT_EQ(list.Add(Handle(f)), 0);
    ASSERT_EQ(InStoryCmdUtils::LinkItemList(list), 0);
    EXPECT_EQ(Next(a), Handle(b));
    EXPECT_EQ(Next(b), Handle(c));
    // Linking merges the stories: the last frame now answers with the story that the first one had
    // from the start.
    EXPECT_EQ(driver.StoryOf(doc, c), driver.StoryOf(doc, a));
    // Two link commands, two undo steps.
    ASSERT_TRUE(driver.Undo(doc));
    // Undo takes the links back in reverse order, so b to c goes first while a to b still stands.
    EXPECT_TRUE(Next(b).IsNull());
    EXPECT_EQ(Next(a), Handle(b));
    ASSERT_TRUE(driver.Undo(doc));
    EXPECT_TRUE(Next(a).IsNull());
}

TEST_F(InStoryCmdUtilsTest, TheFirstRefusedLinkEndsTheChainWithItsCode) {
    const UID a = Frame(0), b = Frame(100), c = Frame(200), d = Frame(300);
    // The host refuses a frame with text of its own after another.
    ASSERT_TRUE(driver.SetStoryText(doc, driver.StoryOf(doc, c), u"own"));
    IxUIDRefList list;
    for (UID f : {a, b, c, d})
        ASSERT_EQ(list.Add(Handle(f)), 0);
    // The call links a to b, is refused at b to c, and stops there. Frame d is empty, so c to d is
    // not held back by text in d; its absence shows that no later pair is tried. The link already
    // made is not rolled back.
    EXPECT_NE(InStoryCmdUtils::LinkItemList(list), 0);
    EXPECT_EQ(Next(a), Handle(b));
    EXPECT_TRUE(Next(b).IsNull());
    EXPECT_TRUE(Next(c).IsNull());
}

TEST_F(InStoryCmdUtilsTest, ListsOfNoneOrOneFrameDoNothing) {
    const UID a = Frame(0);
    // Counted after the frame exists, so that making it is not mistaken for a step of
    // LinkItemList.
    const int32_t steps = hostsim::CommandProcessor::Get().CountUndoSteps(doc);
    IxUIDRefList none;
    EXPECT_EQ(InStoryCmdUtils::LinkItemList(none), 0);
    IxUIDRefList one(Handle(a));
    EXPECT_EQ(InStoryCmdUtils::LinkItemList(one), 0);
    EXPECT_EQ(hostsim::CommandProcessor::Get().CountUndoSteps(doc), steps);
}

// The least that satisfies the interface. The test asks only which class the object belongs to, so
// the value is neither stored nor read.
class Probe final : public CPMUnknown<IAttrCountShortValue> {
public:
    using CPMUnknown::CPMUnknown;
    void SetValue16(uint16_t) override {}
    uint16_t GetValue16() const override { return 0; }
};

TEST_F(InStoryCmdUtilsTest, AnObjectOfAClassComesAsItsInterface1B07) {
    constexpr ClassID kProbeClass = 0x7F118C;
    constexpr ImplementationID kProbeImpl = 0x7F118D;
    hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
    // The factory record ties the implementation id to Probe, and the class edit below ties the
    // class and interface to that id. Creation by class needs both halves.
    rt.Implementations().Add(MakeFactoryRecord<Probe, IAttrCountShortValue>(kProbeImpl, "Probe"), 0);
    hostsim::ClassEdit edit;
    edit.cls = kProbeClass;
    edit.name = "Probe";
    edit.interfaces.emplace_back(IAttrCountShortValue::kDefaultIID, kProbeImpl);
    rt.Classes().Apply(edit, 0);
    InterfacePtr<IAttrCountShortValue> made(InDocUtils::CreateObjectOfClass(kProbeClass));
    ASSERT_TRUE(made);
    // The object must report the class it was created from, not merely offer the right interface.
    EXPECT_EQ(GetClass(made.get()), kProbeClass);
    // A class without the interface.
    EXPECT_EQ(InDocUtils::CreateObjectOfClass(hostid::kClass_6201), nullptr);
}

} // namespace in_story_cmd_utils_test
