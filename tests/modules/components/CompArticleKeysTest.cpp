// A component's article placeholders moved onto another element's articles: the map applied,
// the single-article fallback over the target's layout, and the conversion of what has no
// partner into element-level placeholders.
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "modules/components/ModComp.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace comp_article_keys_test {

// A placeholder by type and article key.
using Plh = std::pair<char, int32_t>;
using Story = std::vector<Plh>;

class CompArticleKeysTest : public testing::Test {
protected:
    // One text frame per story; each placeholder over two characters of its own.
    IxLayObj Layout(const std::vector<Story> &stories) {
        IxLayObj layout(1);
        double top = 0;
        for (const Story &marks : stories) {
            IxBox box(1);
            EXPECT_EQ(box.SetShape(ZTRealRect(0, top, 200, top + 40), 1, 1), 0);
            top += 50;
            IxStory story(1);
            std::u16string text;
            for (size_t i = 0; i < marks.size(); ++i)
                text += u"ab";
            EXPECT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
            for (size_t i = 0; i < marks.size(); ++i) {
                PlhMark mark(marks[i].first, 'a');
                mark.artkeyi = marks[i].second;
                EXPECT_EQ(story.SetMark(static_cast<int32_t>(2 * i), 2, mark), 0);
            }
            EXPECT_EQ(layout.AddFrame(box, story), 0);
        }
        return layout;
    }
    static std::vector<Story> Marks(const IxLayObj &layout) {
        std::vector<Story> out;
        for (int32_t s = 0; s < layout.GetStoryCount(); ++s) {
            IxStory story(1);
            EXPECT_EQ(layout.GetStory(s, story), 0);
            Story marks;
            for (int32_t position = 0; position < story.GetLength(); position += 2) {
                PlhMark mark;
                int32_t start = 0, length = 0;
                EXPECT_TRUE(story.FindMarkAt(position, start, length, mark));
                marks.emplace_back(mark.plhtype, mark.artkeyi);
            }
            out.push_back(marks);
        }
        return out;
    }
    static void Fill(ZTKeyValueMap &map, const std::vector<std::pair<int32_t, int32_t>> &pairs) {
        for (const auto &pair : pairs)
            ASSERT_EQ(map.Set(pair.first, pair.second), 0);
    }

    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
};

TEST_F(CompArticleKeysTest, PlaceholdersFollowTheMapTheTargetsSingleArticleOrBecomeElementLevel) {
    struct Case {
        const char *name;
        std::vector<Story> layout;
        std::vector<std::pair<int32_t, int32_t>> map;
        std::vector<Story> target;
        int32_t convert;
        std::vector<Story> expected;
    };
    const std::vector<Case> cases = {
        {"every article has its partner, in every story",
         {{{'3', 5}, {'4', 6}}, {{'9', 5}, {'l', 6}}},
         {{5, 50}, {6, 60}},
         {},
         1,
         {{{'3', 50}, {'4', 60}}, {{'9', 50}, {'l', 60}}}},
        {"unmatched bound placeholders become element-level ones with no article, '9' stays",
         {{{'3', 5}, {'3', 7}, {'4', 7}, {'B', 7}, {'l', 7}, {'9', 7}}},
         {{5, 50}},
         {},
         1,
         {{{'3', 50}, {'1', 0}, {'2', 0}, {'A', 0}, {'L', 0}, {'9', 7}}}},
        {"without convert an unmatched placeholder keeps its article",
         {{{'3', 5}, {'4', 7}}},
         {{5, 50}},
         {},
         0,
         {{{'3', 50}, {'4', 7}}}},
        {"one unmatched article goes to the target's single article",
         {{{'3', 5}, {'4', 7}}},
         {{5, 50}},
         {{{'3', 80}}, {{'4', 80}, {'1', 0}}},
         1,
         {{{'3', 50}, {'4', 80}}}},
        {"a target naming two articles gives no fallback",
         {{{'3', 5}, {'4', 7}}},
         {{5, 50}},
         {{{'3', 80}, {'4', 81}}},
         1,
         {{{'3', 50}, {'2', 0}}}},
        {"two unmatched articles give no fallback",
         {{{'3', 5}, {'3', 7}}},
         {},
         {{{'3', 80}}},
         1,
         {{{'1', 0}, {'1', 0}}}},
        {"a mapped key equal to an unmatched one is not turned afterwards",
         {{{'3', 5}, {'3', 7}}},
         {{5, 7}},
         {},
         1,
         {{{'3', 7}, {'1', 0}}}},
        {"element-level placeholders are no articles, even for a map holding their key 0",
         {{{'1', 0}, {'2', 0}, {'3', 5}}},
         {{0, 9}, {5, 50}},
         {},
         1,
         {{{'1', 0}, {'2', 0}, {'3', 50}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IxLayObj layout = Layout(c.layout);
        const IxLayObj target = c.target.empty() ? IxLayObj(1) : Layout(c.target);
        ZTKeyValueMap map;
        Fill(map, c.map);
        ASSERT_EQ(ModComp::RetargetArticlePlaceholdersWithMap(layout, map, target, c.convert), 0);
        EXPECT_EQ(Marks(layout), c.expected);
    }
}

TEST_F(CompArticleKeysTest, ReplacingKeysReportsAChangeOnlyWhenAStoryWasRewritten) {
    ModComp components;
    IxLayObj layout = Layout({{{'3', 5}}, {{'4', 9}}});
    ZTKeyValueMap map;
    Fill(map, {{9, 90}});
    int32_t changed = -1;
    ASSERT_EQ(components.ReplaceArticleKeysInStories(layout, &map, changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Marks(layout), (std::vector<Story>{{{'3', 5}}, {{'4', 90}}}));

    // Nothing to map: the flag is cleared and the layout stays.
    changed = -1;
    ASSERT_EQ(components.ReplaceArticleKeysInStories(layout, &map, changed), 0);
    EXPECT_EQ(changed, 0);
    const ZTKeyValueMap empty;
    changed = -1;
    ASSERT_EQ(components.ReplaceArticleKeysInStories(layout, &empty, changed), 0);
    EXPECT_EQ(changed, 0);
    changed = -1;
    ASSERT_EQ(components.ReplaceArticleKeysInStories(layout, nullptr, changed), 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Marks(layout), (std::vector<Story>{{{'3', 5}}, {{'4', 90}}}));
}

} // namespace comp_article_keys_test
