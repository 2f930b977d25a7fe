// The merge question of a save: the text by the kind of row, Yes, No and Cancel with Cancel
// preselected, and the answer the save takes.
#include "app/core/AppTxtHand.h"
#include "app/core/VeskMergeObjectHelper.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesk_merge_object_helper_test {

struct Asked {
    std::string text;
    int16_t buttons;
    int16_t icon;
    int16_t defaultButton;
};
inline std::vector<Asked> g_asked;
inline int32_t g_answer = 0;

// Answers with the value the running case has set and keeps what was shown; the second text is not
// recorded.
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t buttons, int16_t icon, int16_t defaultButton) {
    g_asked.push_back({testsupport::Narrow(text), buttons, icon, defaultButton});
    return g_answer;
}

TEST(VeskMergeObjectHelperTest, AsksByTheKindOfRowAndAnswersAsTheSaveExpects) {
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ZTDiscard(texts.SetLanguage(AppLanguageEnglish), "English is there");
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};

    proData element;
    element.probezc = u"Shirt";
    komData component;
    component.kombezc = u"Price box";
    const dokData document;
    // The type of the row picks the wording and the name in it: proData gives its probezc as an
    // element, komData its kombezc as a component, and dokData a neutral text without a name. No
    // keeps the database's object, Yes overwrites it, and both Cancel and 0 stop the save.
    const struct {
        const ZTDataSet2 *row;
        int32_t answer;
        int32_t result;
        const char *text;
    } cases[] = {
        {&element, IxAlertNo, IMergeObjectHelper::kTakeDatabase,
         "Element \"Shirt\" in data model and database is different. Would you like to overwrite existing element "
         "in database?"},
        {&component, IxAlertYes, IMergeObjectHelper::kOverwrite,
         "Component \"Price box\" in data model and database is different. Would you like to overwrite existing "
         "component in database?"},
        {&document, IxAlertCancel, VeskMergeObjectHelper::kCancel,
         "Object in data model and database is different. Would you like to overwrite existing object in database?"},
        // A closed alert is no answer: the save stops.
        {&element, 0, VeskMergeObjectHelper::kCancel, nullptr},
    };
    VeskMergeObjectHelper helper;
    for (const auto &c : cases) {
        g_asked.clear();
        g_answer = c.answer;
        // The same row goes in on both sides, so the helper asks without comparing them; finding a
        // difference is the caller's part.
        EXPECT_EQ(helper.AskOverwrite(*c.row, *c.row), c.result) << c.answer;
        ASSERT_EQ(g_asked.size(), 1u);
        // The last case repeats the element row only for its answer, so its text is left out,
        // while buttons, icon and default are still checked.
        if (c.text) {
            EXPECT_EQ(g_asked[0].text, c.text);
        }
        EXPECT_EQ(g_asked[0].buttons, IxAlertYes | IxAlertNo | IxAlertCancel);
        EXPECT_EQ(g_asked[0].icon, 1);
        EXPECT_EQ(g_asked[0].defaultButton, IxAlertCancel);
    }
}

} // namespace vesk_merge_object_helper_test
