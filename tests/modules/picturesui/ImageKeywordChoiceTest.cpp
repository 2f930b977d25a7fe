// The keywords dialog's choice: an asset's keywords found in the dialog's language or in
// language 0, offered or read; " >> " and " << " with the same fall-back; the layout on resize.
#include "modules/picturesui/dialogs/ImageKeywordChoice.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace image_keyword_choice_test {

using namespace vesk::modPict;

constexpr int32_t kGerman = 1;

class RowReader : public ImageKeywordChoice::Reader {
public:
    int32_t Exists(const KeywordPair &pair, bool &exists) override {
        reads.push_back({pair.key, pair.language});
        if (pair.key == failingKey)
            return 0x70068;
        exists = rows.count({pair.key, pair.language}) > 0;
        return 0;
    }
    std::set<std::pair<int32_t, int32_t>> rows;
    std::vector<std::pair<int32_t, int32_t>> reads;
    int32_t failingKey = -1;
};

std::string Chosen(const ImageKeywordChoice &choice) {
    std::string out;
    for (const KeywordPair &pair : choice.GetChosen())
        out += (out.empty() ? "" : " ") + std::to_string(pair.key) + "/" + std::to_string(pair.language);
    return out;
}

TEST(ImageKeywordChoiceTest, AnAssetsKeywordsAreFoundInTheLanguageFirstAndInLanguageZeroAfter) {
    // Offered: 10 in German, 11 without language, 12 in both.
    const std::vector<OfferedKeyword> offered = {{{10, kGerman}, ZTWString(u"Becher")},
                                                 {{11, 0}, ZTWString(u"Cup")},
                                                 {{12, 0}, ZTWString(u"Mug")},
                                                 {{12, kGerman}, ZTWString(u"Tasse")}};
    RowReader reader;
    // Not offered under this filter: 20 exists in German, 21 only without language, 22 nowhere.
    reader.rows = {{20, kGerman}, {20, 0}, {21, 0}};
    ImageKeywordChoice choice(kGerman, offered);
    ASSERT_EQ(choice.Resolve({10, 11, 12, 20, 21, 22}, reader), 0);
    EXPECT_EQ(Chosen(choice), "10/1 11/0 12/1 20/1 21/0");
    // Offered keywords need no read; the others are read in the language, then in language 0.
    EXPECT_EQ(reader.reads, (std::vector<std::pair<int32_t, int32_t>>{{20, 1}, {21, 1}, {21, 0}, {22, 1}, {22, 0}}));

    // A read failure stops and comes back.
    RowReader failing;
    failing.failingKey = 21;
    ImageKeywordChoice stopped(kGerman, offered);
    EXPECT_EQ(stopped.Resolve({10, 21, 11}, failing), 0x70068);
    EXPECT_EQ(Chosen(stopped), "10/1");
}

TEST(ImageKeywordChoiceTest, ChoosingAndDroppingFallBackToLanguageZero) {
    const std::vector<OfferedKeyword> offered = {{{10, kGerman}, ZTWString(u"Becher")}, {{11, 0}, ZTWString(u"Cup")}};
    ImageKeywordChoice choice(kGerman, offered);
    choice.Choose(10);
    choice.Choose(11);
    choice.Choose(11); // the list may hold a keyword twice
    EXPECT_EQ(Chosen(choice), "10/1 11/0 11/0");
    choice.Drop(11);
    EXPECT_EQ(Chosen(choice), "10/1 11/0");
    choice.Drop(10);
    choice.Drop(99); // not chosen: nothing happens
    EXPECT_EQ(Chosen(choice), "11/0");
}

TEST(ImageKeywordChoiceTest, TheLayoutFollowsTheDialogsSize) {
    const KeywordDialogRect project{100, 10, 300, 30}, asset{100, 40, 300, 60};
    struct Case {
        int32_t width, height;
        KeywordDialogLayout layout;
    };
    const Case cases[] = {
        {500,
         270,
         {{{100, 10, 485, 30},
           {100, 40, 485, 60},
           {15, 75, 218, 225},
           {282, 75, 485, 225},
           {225, 125, 275, 145},
           {225, 155, 275, 175},
           {275, 235, 375, 255},
           {385, 235, 485, 255}}}},
        // Odd sizes divide as integers.
        {801,
         601,
         {{{100, 10, 786, 30},
           {100, 40, 786, 60},
           {15, 75, 368, 556},
           {432, 75, 786, 556},
           {375, 290, 425, 310},
           {375, 320, 425, 340},
           {576, 566, 676, 586},
           {686, 566, 786, 586}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(LayoutKeywordDialog(c.width, c.height, project, asset), c.layout);
    }
}

} // namespace image_keyword_choice_test
