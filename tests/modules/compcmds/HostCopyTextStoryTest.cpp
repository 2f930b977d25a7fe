// The copy texts of a host story put into order: the component marks made through the mark
// facade, the texts moved through the story facades, every mark read back from the story.
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/KomMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "modules/compcmds/CopyTextOrder.h"
#include "modules/compcmds/HostCopyTextStory.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace host_copy_text_story_test {

using markhost::MarkHost;

// One copy text and the two keys of its mark. A kavkey of 0 belongs to no single variant, so such
// a text stays when other variants are removed.
struct Text {
    int32_t komkey;
    int32_t kavkey;
    std::u16string text;
};

class HostCopyTextStoryTest : public ::testing::Test {
protected:
    // The texts one after the other, each under a component mark of its own.
    void Start(const std::vector<Text> &texts) {
        std::u16string all;
        for (const Text &t : texts)
            all += t.text;
        // Makes a new document and sets the story, so Start can be called again for each case;
        // Story() is usable only from here on.
        db = marks.Document(all, &story);
        int32_t at = 0;
        for (const Text &t : texts) {
            // The element is derived from the key, 902 for key 2, which lets Shown check that a
            // mark's record still belongs to its text after a move.
            KomMark mark(t.komkey, 900 + t.komkey, t.kavkey);
            ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), at, static_cast<int32_t>(t.text.size()), mark), 0);
            // Marks join without gaps: Alpha, Beta and Gamma with their returns cover 0 to 6, 6 to
            // 11 and 11 to 17.
            at += static_cast<int32_t>(t.text.size());
        }
    }
    IxUIDRef Story() const { return UIDRefToIxUIDRef(UIDRef(db, story)); }
    // "[key:text]" for every component mark in text order, with the element its record names.
    std::string Shown() {
        // The text is read once up front, as the loop only reads marks and their offsets stay
        // valid for it.
        const std::u16string text = MarkHost::Text(db, story);
        HostCopyTextStory host(Story());
        std::string out;
        int32_t position = 0;
        for (;;) {
            CopyTextMark mark;
            // Reset on each turn, so that a mark found earlier cannot keep the loop going.
            int32_t found = 0;
            EXPECT_EQ(host.NextMark(position, mark, found), 0);
            if (!found)
                break;
            EXPECT_EQ(mark.element, 900 + mark.key.komkeyi) << "the record went with its text";
            out += "[" + std::to_string(mark.key.komkeyi) + ":";
            // A return is shown as '/', which makes a mark that lost or gained one visible. The
            // cast to char suits only the plain ASCII texts used here.
            for (int32_t i = mark.start; i < mark.end; ++i)
                out += text[static_cast<std::size_t>(i)] == u'\r'
                           ? '/'
                           : static_cast<char>(text[static_cast<std::size_t>(i)]);
            out += "]";
            // The search goes on at the end of the mark, 11 for a mark from 6 to 11. An empty mark
            // would give its own start again and the loop would not end, so it moves on by one.
            position = mark.end > mark.start ? mark.end : mark.start + 1;
        }
        return out;
    }

    MarkHost marks;
    hosttest::SessionSlots session;
    // These slots are filled when the fixture is built, so the host routines are in place before
    // Start makes its first mark.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

// The cases are all six orders of three texts, so moves to the front, to the middle and to the end
// are each covered, as is the order that needs no move.
TEST_F(HostCopyTextStoryTest, CopyTextsGoIntoTheGivenOrderWithEveryMarkOverExactlyItsText) {
    const std::vector<Text> abc = {{1, 0, u"Alpha\r"}, {2, 0, u"Beta\r"}, {3, 0, u"Gamma\r"}};
    const struct {
        const char *name;
        std::vector<int32_t> order;
        const char *expected;
    } cases[] = {
        {"A B C with order C A B", {3, 1, 2}, "[3:Gamma/][1:Alpha/][2:Beta/]"},
        {"reversed", {3, 2, 1}, "[3:Gamma/][2:Beta/][1:Alpha/]"},
        {"the last one second", {1, 3, 2}, "[1:Alpha/][3:Gamma/][2:Beta/]"},
        {"already in order", {1, 2, 3}, "[1:Alpha/][2:Beta/][3:Gamma/]"},
        {"the middle one first", {2, 1, 3}, "[2:Beta/][1:Alpha/][3:Gamma/]"},
        {"the first one last", {2, 3, 1}, "[2:Beta/][3:Gamma/][1:Alpha/]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Rearranging changes the story, so each case starts from a fresh one.
        Start(abc);
        ASSERT_EQ(Shown(), "[1:Alpha/][2:Beta/][3:Gamma/]");
        // Shown sees only text under marks; the total length, 17 plus the closing return, also
        // catches text left over outside them.
        const std::size_t length = MarkHost::Text(db, story).size();
        HostCopyTextStory host(Story());
        ASSERT_EQ(CopyTextOrder::Rearrange(host, c.order), 0);
        EXPECT_EQ(Shown(), c.expected);
        EXPECT_EQ(MarkHost::Text(db, story).size(), length) << "nothing lost, nothing doubled";
    }
}

TEST_F(HostCopyTextStoryTest, CopyTextsOfAnotherVariantLeaveTheStoryWithTheirMarks) {
    // One text without a variant, one of variant 7 and one of variant 8; keeping 8 should take out
    // only the second.
    Start({{1, 0, u"Global\r"}, {2, 7, u"Seven\r"}, {3, 8, u"Eight\r"}});
    HostCopyTextStory host(Story());
    std::vector<komKeyObj> keys;
    ASSERT_EQ(CopyTextOrder::CollectKeys(host, keys), 0);
    ASSERT_EQ(keys.size(), 3u);
    // Works on the story and on the key list together: the removed text's key leaves the list too,
    // so it still matches the story for a later step.
    ASSERT_EQ(CopyTextOrder::RemoveOtherVariants(host, keys, 8), 0);
    EXPECT_EQ(Shown(), "[1:Global/][3:Eight/]");
    // The story's own closing return stays behind the texts.
    EXPECT_EQ(MarkHost::Text(db, story), u"Global\rEight\r\r");
    // Stops the test here if the count is wrong, before the list is indexed.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].komkeyi, 1);
    EXPECT_EQ(keys[1].komkeyi, 3);
}

} // namespace host_copy_text_story_test
