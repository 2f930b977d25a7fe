/*
 * Builds attribute runs in a story thread one step at a time and compares the resulting list,
 * written out as text, with the expected one. Run ends are inclusive, and a range acts only on the
 * run that covers its start, which is split where the range begins or ends inside it. The same
 * steps go once through the character runs and once through the paragraph runs, and the list not
 * addressed must stay empty.
 */
#include "host/core/InStoryUtils.h"

#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextRunStyle.h"
#include "ix/objects/IxAttributeLong.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace in_story_utils_test {

// The attribute is handed straight to AddAttributeToRuns; the tests keep no pointer to it and do
// not free it.
IxAttribute *Long(int32_t id, int32_t value) {
    auto *a = psys::New<IxAttributeLong>(id);
    a->SetValue(value);
    return a;
}

// "[start,end] id=value ..." for each run of the list.
std::string Runs(const InTextRunStyleArr &runs, bool paragraph) {
    std::string out;
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
        const InTextRunStyle *run = runs.GetAt(i);
        out += "[" + std::to_string(run->start) + "," + std::to_string(run->end) + "]";
        const int32_t n = paragraph ? run->GetParaAttributeCount() : run->GetCharAttributeCount();
        for (int32_t k = 0; k < n; ++k) {
            // The cast holds only because the attributes in these threads come from Long. Another
            // attribute type would need its own way of printing.
            const auto *a = static_cast<const IxAttributeLong *>(paragraph ? run->GetParaAttributeAt(k)
                                                                           : run->GetCharAttributeAt(k));
            out += " " + std::to_string(a->GetId()) + "=" + std::to_string(a->GetValue());
        }
        out += ";";
    }
    return out;
}

TEST(InStoryUtilsTest, AnAttributeSplitsTheRunThatCoversItsStartOnly) {
    // Of the options used here, 2 and 6 replace a value already present while 0 and 5 keep it, so
    // the bit of value 2 decides and the others do not matter.
    struct Step {
        int32_t start, end, id, value, options;
    };
    struct Case {
        const char *what;
        std::vector<Step> steps;
        const char *runs;
    };
    // Adding 5 to 9 on the run 0 to 20 gives 0 to 4, 5 to 9 and 10 to 20. Both outer parts keep
    // the old attribute, and the middle one has the old and the new. Adding 3 to 9 where a run
    // ends at 4 changes 3 to 4 only.
    const Case cases[] = {
        {"new runs are appended", {{0, 4, 1, 10, 0}, {5, 9, 1, 11, 0}}, "[0,4] 1=10;[5,9] 1=11;"},
        {"split in three", {{0, 20, 1, 10, 0}, {5, 9, 2, 7, 0}}, "[0,4] 1=10;[5,9] 1=10 2=7;[10,20] 1=10;"},
        {"split at the end only", {{0, 20, 1, 10, 0}, {0, 9, 2, 7, 0}}, "[0,9] 1=10 2=7;[10,20] 1=10;"},
        {"the first value stays without replace", {{0, 9, 1, 10, 0}, {0, 9, 1, 12, 0}}, "[0,9] 1=10;"},
        {"replaced with the option", {{0, 9, 1, 10, 0}, {0, 9, 1, 12, 2}}, "[0,9] 1=12;"},
        {"replaced with the option among others", {{0, 9, 1, 10, 0}, {0, 9, 1, 12, 6}}, "[0,9] 1=12;"},
        {"kept with other options only", {{0, 9, 1, 10, 0}, {0, 9, 1, 12, 5}}, "[0,9] 1=10;"},
        // A range that reaches into the next run changes only the run at its start.
        {"later runs are left",
         {{0, 4, 1, 10, 0}, {5, 9, 1, 11, 0}, {3, 9, 2, 7, 0}},
         "[0,2] 1=10;[3,4] 1=10 2=7;[5,9] 1=11;"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const int32_t paragraph : {0, 1}) {
            // A new thread for each pass, so that runs from the character pass cannot show up in
            // the paragraph pass.
            InStoryThread thread;
            for (const Step &s : c.steps)
                ASSERT_EQ(
                    InStoryUtils::AddAttributeToRuns(thread, s.start, s.end, Long(s.id, s.value), paragraph, s.options),
                    0);
            EXPECT_EQ(Runs(paragraph ? thread.paraAttrRuns : thread.charAttrRuns, paragraph), c.runs) << paragraph;
            EXPECT_EQ((paragraph ? thread.charAttrRuns : thread.paraAttrRuns).GetCount(), 0) << paragraph;
        }
    }
    InStoryThread thread;
    // A null attribute is accepted with 0 and leaves no empty run behind.
    EXPECT_EQ(InStoryUtils::AddAttributeToRuns(thread, 0, 1, nullptr, 0, 2), 0);
    EXPECT_EQ(thread.charAttrRuns.GetCount(), 0);
}

} // namespace in_story_utils_test
