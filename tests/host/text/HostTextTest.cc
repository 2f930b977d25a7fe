// Story text in the headless host: the test plug-in is loaded as the host loads a plug-in, and a
// story threaded through two frames (the second with two columns) is read, changed, undone, found
// in its frames and measured through the plug-in's text utilities.
#include <dlfcn.h>

#include <string>

#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/support/HostDriver.h"

namespace host_text_test {

template <class F> F Export(const char *name) {
    void *handle = dlopen(HOST_TEXT_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return nullptr;
    auto f = reinterpret_cast<F>(dlsym(handle, name));
    dlclose(handle);
    return f;
}

class HostTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(host.LoadPlugIn(HOST_TEXT_PLUGIN), "");
        host.RunIdle();
        doc = host.NewDocument("text");
        const UID layer = host.LayerOf(doc);
        // Ten characters a line, two lines a column: A shows [0, 20), B's columns [20, 40) and [40, 60).
        frameA = host.TextFrame(doc, layer, PMRect(100, 100, 160, 124));
        frameB = host.TextFrame(doc, layer, PMRect(100, 200, 230, 224));
        ASSERT_TRUE(host.ThreadFrames(doc, frameA, frameB));
        ASSERT_TRUE(hostsim::HostText::SetColumns(doc, frameB, 2, 10));
        story = host.StoryOf(doc, frameA);
        ASSERT_TRUE(host.SetStoryText(doc, story, u"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk"));
    }
    std::u16string Read() {
        char16_t out[256];
        const int32_t n = Export<int32_t (*)(IDataBase *, UID, int32_t, int32_t, char16_t *)>("TextTestRead")(
            doc, story, 0, 200, out);
        return std::u16string(out, static_cast<size_t>(n));
    }
    int32_t Overflow(UID frame, int32_t &index) {
        return Export<int32_t (*)(IDataBase *, UID, int32_t *)>("TextTestOverflow")(doc, frame, &index);
    }

    testsupport::HostDriver host;
    IDataBase *doc = nullptr;
    UID frameA = kInvalidUID, frameB = kInvalidUID, story = kInvalidUID;
};

TEST_F(HostTextTest, AStoryThroughTwoFramesIsChangedUndoneFoundAndMeasured) {
    auto insert = Export<int32_t (*)(IDataBase *, UID, int32_t, const char16_t *)>("TextTestInsert");
    auto remove = Export<int32_t (*)(IDataBase *, UID, int32_t, int32_t, int32_t *)>("TextTestDelete");
    auto ignore = Export<int32_t (*)()>("TextTestIgnoreFlag");
    auto frames = Export<int32_t (*)(IDataBase *, UID, UID *, int32_t)>("TextTestFrames");
    auto bounds = Export<void (*)(IDataBase *, UID, int32_t, int32_t, double *)>("TextTestBounds");
    ASSERT_TRUE(insert && remove && ignore && frames && bounds);

    // 54 characters and the end of story: everything fits.
    int32_t index = 0;
    EXPECT_EQ(Overflow(frameA, index), 0);
    EXPECT_EQ(index, -1);

    // Two words more run the story over the last column.
    ASSERT_EQ(insert(doc, story, 54, u" llll mmmm"), 0);
    EXPECT_EQ(Read(), u"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm");
    EXPECT_EQ(ignore(), 0);
    EXPECT_EQ(Overflow(frameA, index), 1);
    EXPECT_EQ(index, 60);
    EXPECT_EQ(Overflow(frameB, index), 1);
    EXPECT_EQ(index, 60);
    ASSERT_TRUE(host.Undo(doc));
    EXPECT_EQ(Read(), u"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk");
    EXPECT_EQ(Overflow(frameB, index), 0);

    int32_t deleted = 0;
    ASSERT_EQ(remove(doc, story, 0, 5, &deleted), 0);
    EXPECT_EQ(deleted, 5);
    EXPECT_EQ(Read(), u"bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk");

    UID found[4] = {};
    ASSERT_EQ(frames(doc, story, found, 4), 2);
    EXPECT_EQ(found[0], frameA);
    EXPECT_EQ(found[1], frameB);

    // "dddd" opens the second line of frame A, "jjjj" the second column of frame B.
    double r[4] = {};
    bounds(doc, story, 10, 4, r);
    EXPECT_DOUBLE_EQ(r[0], 112);
    EXPECT_DOUBLE_EQ(r[1], 100);
    EXPECT_DOUBLE_EQ(r[2], 124);
    EXPECT_DOUBLE_EQ(r[3], 124);
    bounds(doc, story, 40, 4, r);
    EXPECT_DOUBLE_EQ(r[0], 200);
    EXPECT_DOUBLE_EQ(r[1], 170);
    EXPECT_DOUBLE_EQ(r[2], 212);
    EXPECT_DOUBLE_EQ(r[3], 194);
}

TEST_F(HostTextTest, AFailingInsertGivesItsCodeAndAStrippedStoryReadsAsNone) {
    auto insert = Export<int32_t (*)(IDataBase *, UID, int32_t, const char16_t *)>("TextTestInsert");
    auto storyOf = Export<int32_t (*)(IDataBase *, UID, UID *, int32_t *)>("TextTestStoryOfFrame");
    ASSERT_TRUE(insert && storyOf);
    host.SetCommandClassResult(hostid::kClass_21A, kFailure);
    EXPECT_EQ(insert(doc, story, 0, u"x"), 0x90005);
    EXPECT_EQ(Read(), u"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk");
    host.SetCommandClassResult(hostid::kClass_21A, kSuccess);

    UID found = kInvalidUID;
    int32_t length = -1;
    EXPECT_EQ(storyOf(doc, frameB, &found, &length), 0);
    EXPECT_EQ(found, story);
    EXPECT_EQ(length, 54);
    ASSERT_TRUE(
        host.StripInterface(doc, hostsim::HostText::ContentOfFrame(doc, frameB), ITextFrameContent::kDefaultIID));
    EXPECT_EQ(storyOf(doc, frameB, &found, &length), 0);
    EXPECT_EQ(found, kInvalidUID);
    EXPECT_EQ(length, 0);
}

} // namespace host_text_test
