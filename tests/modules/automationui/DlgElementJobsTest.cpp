// The element job's text: the name and key take at most 20 characters before the suffix.
#include "modules/automationui/DlgElementJobs.h"

#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

namespace dlg_element_jobs_test {

TEST(DlgElementJobsText, TheNameIsCutSoThatItAndTheKeyTakeTwentyCharacters) {
    struct Case {
        const char16_t *name;
        int32_t key;
        const char16_t *suffix;
        const char16_t *expected;
    };
    const Case cases[] = {
        {u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 12345, u"Front", u"ABCDEFGHIJKLMNO12345_Front"},
        {u"Tea", 17, u"All texts", u"Tea_17_All texts"},
        {u"Roses", 2001, u"", u"Roses_2001_"},
        // 14 + "_" + 5 = 20: nothing is cut; one more character cuts the "_".
        {u"ABCDEFGHIJKLMN", 12345, u"x", u"ABCDEFGHIJKLMN_12345_x"},
        {u"ABCDEFGHIJKLMNO", 12345, u"x", u"ABCDEFGHIJKLMNO12345_x"},
        {u"Minus", -3, u"x", u"Minus_-3_x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(demosession::S(DlgElementJobs::MakeJobText(ZTWString(c.name), c.key, ZTWString(c.suffix))),
                  demosession::S(ZTWString(c.expected)))
            << demosession::S(ZTWString(c.name));
}

} // namespace dlg_element_jobs_test
