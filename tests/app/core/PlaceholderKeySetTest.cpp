// The placeholder marks of a new layout object tied to the target's article, price and asset:
// the mark types a key turns into, the flags of the kinds that found none, and text whose keyed
// marks belong to another article refused before a single mark is written.
#include "app/core/PlaceholderKeySet.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/TableErrors.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace placeholder_key_set_test {

// A mark as the test writes and reads it: type, article key, price number, asset key.
struct Mark {
    char type;
    int32_t article;
    int32_t price;
    int32_t asset;
    // EXPECT_EQ on two vectors of marks needs this; all four fields count, so a right type with a
    // stale key still fails.
    bool operator==(const Mark &other) const {
        return type == other.type && article == other.article && price == other.price && asset == other.asset;
    }
};

// Puts the marks on one line for failure messages, for example "3/40/0/0 4/40/3/0 " for two marks.
std::string Describe(const std::vector<Mark> &marks) {
    std::string out;
    for (const Mark &m : marks)
        out += std::string(1, m.type) + "/" + std::to_string(m.article) + "/" + std::to_string(m.price) + "/" +
               std::to_string(m.asset) + " ";
    return out;
}

class PlaceholderKeySetTest : public testing::Test {
protected:
    // Each mark over two characters of its own, with a blank between.
    IxStory Story(const std::vector<Mark> &marks) {
        IxStory story(1);
        std::u16string text;
        // Three characters for each mark have to be in the story before the marks are set, since
        // SetMark below addresses them by position.
        for (size_t i = 0; i < marks.size(); ++i)
            text += u"ab ";
        EXPECT_EQ(story.AppendText(ZTWString(text.c_str())), 0);
        // Mark i covers positions 3i and 3i + 1, so the third one starts at 6 and ends before the
        // blank at 8. The blank keeps neighbouring marks of the same type and keys from touching.
        for (size_t i = 0; i < marks.size(); ++i) {
            PlhMark mark(marks[i].type, 'N');
            mark.artkeyi = marks[i].article;
            mark.prsnums = marks[i].price;
            mark.ikey = marks[i].asset;
            EXPECT_EQ(story.SetMark(static_cast<int32_t>(i) * 3, 2, mark), 0);
        }
        return story;
    }
    static std::vector<Mark> Read(const IxStory &story) {
        std::vector<Mark> out;
        // The search goes on from the end of the mark just found, which gives the marks in text
        // order. A mark of length 0 ends the walk, because position would not move past it and the
        // loop could run forever.
        for (int32_t position = 0;;) {
            PlhMark mark;
            int32_t start = 0, length = 0;
            if (story.FindNextMark(position, start, length, mark) != 1 || length <= 0)
                return out;
            out.push_back({mark.plhtype, mark.artkeyi, mark.prsnums, mark.ikey});
            position = start + length;
        }
    }
    // Sets just the three keys; the missing flags stay as a new PlaceholderKeySet has them, and
    // the tests read them after the call.
    static PlaceholderKeySet Keys(int32_t article, int16_t price, int32_t asset) {
        PlaceholderKeySet keys;
        keys.articleKey = article;
        keys.priceNumber = price;
        keys.assetKey = asset;
        return keys;
    }

    // As fixture members the three slots are filled before a test body runs and outlive the
    // stories, boxes and layout objects created in it.
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
};

// A mark that finds its key changes type and takes the key; one that does not stays as it is and
// raises the flag of its kind.
TEST_F(PlaceholderKeySetTest, EachMarkTypeTakesItsKeysOrFlagsItsKind) {
    struct Case {
        const char *name;
        int32_t article;
        int16_t price;
        int32_t asset;
        std::vector<Mark> before;
        std::vector<Mark> after;
        int32_t articleMissing, priceMissing, assetMissing;
    };
    // In the first row '2' becomes '4' with article 40 and price 3, while '8' becomes '4' with
    // price 0 although a price number is set. 'I' takes the asset key alone and keeps article 0.
    // In the third row '2' needs both article and price: with price 0 it stays unkeyed and raises
    // both flags, though article 40 is there and still turns the '1' behind it into '3'.
    const std::vector<Case> cases = {
        {"all keys: every unkeyed type turns into its keyed form",
         40,
         3,
         90,
         {{'1', 0, 0, 0}, {'2', 0, 0, 0}, {'8', 0, 0, 0}, {'A', 0, 0, 0}, {'L', 0, 0, 0}, {'I', 0, 0, 0}},
         {{'3', 40, 0, 0}, {'4', 40, 3, 0}, {'4', 40, 0, 0}, {'B', 40, 0, 0}, {'l', 40, 0, 0}, {'i', 0, 0, 90}},
         0,
         0,
         0},
        {"no keys: all three flags and no mark changed",
         0,
         0,
         0,
         {{'1', 0, 0, 0}, {'2', 0, 0, 0}, {'I', 0, 0, 0}},
         {{'1', 0, 0, 0}, {'2', 0, 0, 0}, {'I', 0, 0, 0}},
         1,
         1,
         1},
        {"a price mark with an article but price 0 flags article and price",
         40,
         0,
         0,
         {{'2', 0, 0, 0}, {'1', 0, 0, 0}},
         {{'2', 0, 0, 0}, {'3', 40, 0, 0}},
         1,
         1,
         0},
        {"keyed marks of the target article pass unchanged",
         40,
         3,
         0,
         {{'3', 40, 0, 0}, {'9', 40, 0, 0}, {'B', 40, 0, 0}, {'l', 40, 0, 0}, {'4', 40, 3, 0}},
         {{'3', 40, 0, 0}, {'9', 40, 0, 0}, {'B', 40, 0, 0}, {'l', 40, 0, 0}, {'4', 40, 3, 0}},
         0,
         0,
         0},
        {"a keyed price mark of the right article takes the new price number",
         40,
         5,
         0,
         {{'4', 40, 3, 0}},
         {{'4', 40, 5, 0}},
         0,
         0,
         0},
        {"a keyed mark without an article yet takes the key", 40, 0, 0, {{'3', 0, 0, 0}}, {{'3', 40, 0, 0}}, 0, 0, 0},
        {"other types are left alone, the asset flag alone is set",
         40,
         3,
         0,
         {{'0', 0, 0, 0}, {'7', 0, 0, 0}, {'I', 0, 0, 0}},
         {{'0', 0, 0, 0}, {'7', 0, 0, 0}, {'I', 0, 0, 0}},
         0,
         0,
         1},
    };
    for (const Case &c : cases) {
        IxStory story = Story(c.before);
        // A new key set for each row, because the flags add up over calls and one row's flags
        // would show in the next.
        PlaceholderKeySet keys = Keys(c.article, c.price, c.asset);
        // A missing key is no error: the call returns 0 in the rows that raise flags too, so a
        // caller has to look at the flags.
        EXPECT_EQ(keys.ApplyToStory(story), 0) << c.name;
        const std::vector<Mark> after = Read(story);
        EXPECT_EQ(after, c.after) << c.name << ": " << Describe(after);
        EXPECT_EQ(keys.articleMissing, c.articleMissing) << c.name;
        EXPECT_EQ(keys.priceMissing, c.priceMissing) << c.name;
        EXPECT_EQ(keys.assetMissing, c.assetMissing) << c.name;
    }
}

// Keyed marks of one article other than the target, alone or mixed with the target's, are tied to
// the target; a second other article refuses at its mark, the marks before it written and their
// missing keys flagged, the marks from it on as they were.
TEST_F(PlaceholderKeySetTest, KeyedMarksOfOneOtherArticleAreRetiedASecondOneRefusesAtItsMark) {
    struct Case {
        const char *name;
        std::vector<Mark> before;
        int32_t rc;
        std::vector<Mark> after;
        int32_t articleMissing, priceMissing;
    };
    // In the last row '2' finds no price and raises both flags, '3' of article 41 is tied to 40,
    // and '3' of article 42 is the second foreign article and ends the work. The '1' behind it
    // stays unkeyed although article 40 would have fitted.
    const std::vector<Case> cases = {
        {"every keyed mark names one other article",
         {{'3', 41, 0, 0}, {'3', 41, 0, 0}},
         0,
         {{'3', 40, 0, 0}, {'3', 40, 0, 0}},
         0,
         0},
        {"the target article mixed with one other",
         {{'3', 40, 0, 0}, {'B', 41, 0, 0}},
         0,
         {{'3', 40, 0, 0}, {'B', 40, 0, 0}},
         0,
         0},
        {"one other article before the target's",
         {{'B', 41, 0, 0}, {'3', 40, 0, 0}, {'l', 41, 0, 0}},
         0,
         {{'B', 40, 0, 0}, {'3', 40, 0, 0}, {'l', 40, 0, 0}},
         0,
         0},
        {"another article behind unkeyed marks",
         {{'1', 0, 0, 0}, {'I', 0, 0, 0}, {'4', 42, 3, 0}},
         0,
         {{'3', 40, 0, 0}, {'i', 0, 0, 90}, {'4', 40, 3, 0}},
         0,
         0},
        {"a second other article",
         {{'2', 0, 0, 0}, {'3', 41, 0, 0}, {'3', 42, 0, 0}, {'1', 0, 0, 0}},
         TableErr::MANY_ARTICLES,
         {{'2', 0, 0, 0}, {'3', 40, 0, 0}, {'3', 42, 0, 0}, {'1', 0, 0, 0}},
         1,
         1},
    };
    for (const Case &c : cases) {
        IxStory story = Story(c.before);
        // The price number is 0 only for the row that expects the price flag; the other rows have
        // 3, which is why the '4' of article 42 ends as 40/3. Asset key 90 is always set, so the
        // asset flag has to stay 0.
        PlaceholderKeySet keys = Keys(40, c.priceMissing ? 0 : 3, 90);
        EXPECT_EQ(keys.ApplyToStory(story), c.rc) << c.name;
        // Compared for the refused row as well: the story passed in is changed in place up to the
        // refusal and is not rolled back.
        EXPECT_EQ(Read(story), c.after) << c.name << ": " << Describe(Read(story));
        EXPECT_EQ(keys.articleMissing, c.articleMissing) << c.name;
        EXPECT_EQ(keys.priceMissing, c.priceMissing) << c.name;
        EXPECT_EQ(keys.assetMissing, 0) << c.name;
    }
}

// Two layout objects: one whose stories lack different keys, and one whose middle story is
// refused.
TEST_F(PlaceholderKeySetTest, ALayoutObjectIsRewrittenStoryByStoryUntilTheFirstError) {
    IxLayObj layout(1);
    IxBox box(1);
    ASSERT_EQ(box.SetShape(ZTRealRect(0, 0, 200, 60), 1, 1), 0);
    ASSERT_EQ(layout.AddFrame(box, Story({{'1', 0, 0, 0}, {'2', 0, 0, 0}})), 0);
    ASSERT_EQ(layout.AddFrame(box, Story({{'I', 0, 0, 0}})), 0);
    ASSERT_EQ(layout.GetStoryCount(), 2);

    // Only the article is known, so the price mark in the first story and the asset mark in the
    // second each miss their key.
    PlaceholderKeySet keys = Keys(40, 0, 0);
    ASSERT_EQ(keys.ApplyToLayoutObject(layout), 0);
    IxStory first(1), second(1);
    ASSERT_EQ(layout.GetStory(0, first), 0);
    ASSERT_EQ(layout.GetStory(1, second), 0);
    EXPECT_EQ(Read(first), (std::vector<Mark>{{'3', 40, 0, 0}, {'2', 0, 0, 0}})) << Describe(Read(first));
    EXPECT_EQ(Read(second), (std::vector<Mark>{{'I', 0, 0, 0}}));
    // The price flag comes from the first story and has to survive the work on the second, which
    // holds no price mark.
    EXPECT_EQ(keys.priceMissing, 1) << "flags collect over the stories";
    EXPECT_EQ(keys.assetMissing, 1);

    // A story keyed to one other article is tied to the target; one naming two others stops the
    // work, the stories before it stored, it and the rest as they were.
    IxLayObj mixed(1);
    ASSERT_EQ(mixed.AddFrame(box, Story({{'1', 0, 0, 0}, {'3', 41, 0, 0}})), 0);
    ASSERT_EQ(mixed.AddFrame(box, Story({{'3', 41, 0, 0}, {'3', 42, 0, 0}})), 0);
    ASSERT_EQ(mixed.AddFrame(box, Story({{'1', 0, 0, 0}})), 0);
    PlaceholderKeySet other = Keys(40, 0, 0);
    // The first story names only article 41 beside the target and is accepted; the second names 41
    // and 42 and returns the error.
    EXPECT_EQ(other.ApplyToLayoutObject(mixed), TableErr::MANY_ARTICLES);
    IxStory third(1);
    ASSERT_EQ(mixed.GetStory(0, first), 0);
    ASSERT_EQ(mixed.GetStory(1, second), 0);
    ASSERT_EQ(mixed.GetStory(2, third), 0);
    EXPECT_EQ(Read(first), (std::vector<Mark>{{'3', 40, 0, 0}, {'3', 40, 0, 0}})) << Describe(Read(first));
    // The mark of article 41 is still 41 here. ApplyToStory on its own would have left it tied to
    // 40, so a refused story must not be stored back into the layout object.
    EXPECT_EQ(Read(second), (std::vector<Mark>{{'3', 41, 0, 0}, {'3', 42, 0, 0}}));
    EXPECT_EQ(Read(third), (std::vector<Mark>{{'1', 0, 0, 0}}));

    PlaceholderKeySet copy;
    // The flags are copied along with the keys.
    ASSERT_EQ(copy.Assign(keys), 0);
    EXPECT_EQ(copy.articleKey, 40);
    EXPECT_EQ(copy.priceMissing, 1);
    // Assigning a key set to itself must not clear it first; the asset flag is still 1 afterwards.
    ASSERT_EQ(copy.Assign(copy), 0);
    EXPECT_EQ(copy.assetMissing, 1);
    copy.Clear();
    // Before Clear the sum is 40 + 1 + 1 = 42, so 0 shows that the key and both flags were reset.
    EXPECT_EQ(copy.articleKey + copy.priceMissing + copy.assetMissing, 0);
}

} // namespace placeholder_key_set_test
