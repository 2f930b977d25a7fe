// The refresh of a host story's copy texts: the marks made through the mark facade, the stored
// texts of the copy texts given by the test, the story's text and marks read back.
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/records/KomMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "modules/compcmds/CopyTextRefresh.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace copy_text_story_refresh_test {

using markhost::MarkHost;

constexpr int32_t kNorth = 101;

struct Shown {
    int32_t komkey, prokey, kavkey, version;
    std::u16string text;
    bool operator==(const Shown &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Shown &s) {
    return out << "[" << s.komkey << "/" << s.prokey << "/" << s.kavkey << " v" << s.version << ":"
               << std::string(s.text.begin(), s.text.end()) << "]";
}

// The copy texts by mark key, each with the text its stored layout holds (none: no story).
class StoredTexts : public CopyTextSource {
public:
    struct Entry {
        CopyTextFound copy;
        std::u16string text;
        bool hasStory = true;
    };
    CopyTextFound Find(const komKeyObj &mark, int32_t) override {
        const auto found = entries.find(mark.komkeyi);
        return found == entries.end() ? CopyTextFound() : found->second.copy;
    }
    int32_t ReadText(const CopyTextFound &copy, IxStory &text, int32_t &hasText) override {
        for (const auto &[mark, entry] : entries)
            if (entry.copy.key.komkeyi == copy.key.komkeyi) {
                hasText = entry.hasStory ? 1 : 0;
                if (!entry.hasStory)
                    return 0;
                // The stored text carries its own mark, which must not come along.
                if (const int32_t rc = text.AppendText(ZTWString(entry.text.c_str())))
                    return rc;
                KomMark own(copy.key.komkeyi, 1, 2, 3);
                return text.SetMark(0, text.GetLength(), own);
            }
        hasText = 0;
        return 0;
    }
    void Add(int32_t mark, int32_t version, std::u16string text, int32_t valid = 1, int32_t key = 0, int32_t asCopy = 0,
             bool hasStory = true) {
        Entry entry;
        entry.copy.found = 1;
        entry.copy.valid = valid;
        entry.copy.version = version;
        entry.copy.asCopy = asCopy;
        entry.copy.key = komKeyObj(key ? key : mark, kNorth);
        entry.copy.element = 800 + (key ? key : mark);
        entry.text = std::move(text);
        entry.hasStory = hasStory;
        entries[mark] = entry;
    }
    std::map<int32_t, Entry> entries;
};

class CopyTextStoryRefreshTest : public ::testing::Test {
protected:
    void Start(const std::vector<Shown> &texts) {
        std::u16string all;
        for (const Shown &t : texts)
            all += t.text;
        db = marks.Document(all, &story);
        int32_t at = 0;
        for (const Shown &t : texts) {
            KomMark mark(t.komkey, t.prokey, t.kavkey, static_cast<int16_t>(t.version));
            ASSERT_EQ(IxMarkTextUtils::CreateMark(Story(), at, static_cast<int32_t>(t.text.size()), mark), 0);
            at += static_cast<int32_t>(t.text.size());
        }
    }
    IxUIDRef Story() const { return UIDRefToIxUIDRef(UIDRef(db, story)); }
    std::vector<Shown> Read() {
        const std::u16string text = MarkHost::Text(db, story);
        std::vector<Shown> out;
        for (int32_t position = 0;;) {
            KomMark mark;
            int32_t start = 0, end = 0, error = 0;
            if (IxMarkTextUtils::FindNextMark(Story(), position, start, end, mark, error) != 1)
                break;
            EXPECT_EQ(error, 0);
            out.push_back({mark.komkey, mark.prokey, mark.kavkey, mark.version,
                           text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start))});
            position = end > start ? end : start + 1;
        }
        return out;
    }

    MarkHost marks;
    hosttest::SessionSlots session;
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

// Up to date stays, outdated gets its stored text and version, a briefing component and a lost
// copy text lose their text, a copy takes its source's place with its own keys.
TEST_F(CopyTextStoryRefreshTest, EachCopyTextOfTheStoryEndsAsItsCopyTextNowIs) {
    Start({{1, 801, kNorth, 3, u"Alpha\r"},
           {2, 802, kNorth, 3, u"Beta\r"},
           {3, 803, kNorth, 3, u"Briefing\r"},
           {4, 804, kNorth, 1, u"Gone\r"},
           {5, 805, kNorth, 3, u"Old\r"}});
    StoredTexts source;
    source.Add(1, 3, u"Alpha changed but same version\r");
    source.Add(2, 4, u"Beta, longer now\r");
    source.Add(3, 3, u"", 0);
    source.Add(5, 6, u"Copy\r", 1, 50, 1);
    std::vector<komKeyObj> valid;
    ASSERT_EQ(RefreshCopyTextStory(Story(), kNorth, source, {}, valid), 0);
    EXPECT_EQ(MarkHost::Text(db, story), u"Alpha\rBeta, longer now\rCopy\r\r") << "the story keeps its end";
    EXPECT_EQ(Read(), (std::vector<Shown>{{1, 801, kNorth, 3, u"Alpha\r"},
                                          {2, 802, kNorth, 4, u"Beta, longer now\r"},
                                          {50, 850, kNorth, 6, u"Copy\r"}}));
    ASSERT_EQ(valid.size(), 3u);

    // Forced, the unchanged one takes its stored text too.
    valid.clear();
    ASSERT_EQ(RefreshCopyTextStory(Story(), kNorth, source, {1, 0, {}}, valid), 0);
    EXPECT_EQ(Read().front(), (Shown{1, 801, kNorth, 3, u"Alpha changed but same version\r"}));
}

// A copy text whose stored layout has no story ends the refresh there without error: the marks
// after it in the story (handled first) are done, those before it stay as they were.
TEST_F(CopyTextStoryRefreshTest, AStoredLayoutWithoutAStoryEndsTheRefreshQuietly) {
    Start({{1, 801, kNorth, 1, u"One\r"}, {2, 802, kNorth, 1, u"Two\r"}, {3, 803, kNorth, 1, u"Three\r"}});
    StoredTexts source;
    source.Add(1, 2, u"One new\r");
    source.Add(2, 2, u"", 1, 0, 0, false);
    source.Add(3, 2, u"Three new\r");
    std::vector<komKeyObj> valid;
    ASSERT_EQ(RefreshCopyTextStory(Story(), kNorth, source, {}, valid), 0);
    EXPECT_EQ(MarkHost::Text(db, story), u"One\rTwo\rThree new\r\r");
}

} // namespace copy_text_story_refresh_test
