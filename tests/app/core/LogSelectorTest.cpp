// Which document-check log entries a selection of one document file or one template picks: the
// check run deletes the earlier findings through it and the close-time question counts them.
#include "app/core/LogSelector.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "db/LongKeyObj.h"

#include <gtest/gtest.h>

#include <vector>

namespace log_selector_test {

TEST(LogSelectorTest, PicksTheEntriesOfOneFileOrTemplateAndCategory) {
    const DocumentCheckLogEntry fileEntry(600, ZTWString(u"finding"));
    const DocumentCheckLogEntry otherFile(601, ZTWString(u"finding"));
    const DocumentCheckLogEntry templateEntry(0, ZTWString(u"finding"), 20);
    const DocumentCheckLogEntry otherTemplate(0, ZTWString(u"finding"), 21);
    const DocumentCheckLogEntry tableEntry(600, ZTWString(u"finding"), 0, ZTWString(u"Table generator"));
    const LongKeyObj notAnEntry(600);
    struct Case {
        const char *what;
        LogSelector selector;
        std::vector<int32_t> matches; // fileEntry, otherFile, templateEntry, otherTemplate, tableEntry, notAnEntry
    };
    const std::vector<Case> cases = {
        {"one file", LogSelector(dvfKeyObj(600), ZTWString()), {1, 0, 0, 0, 1, 0}},
        {"one template", LogSelector(vgbKeyObj(20), ZTWString()), {0, 0, 1, 0, 0, 0}},
        // A section document without template: the findings of no document file.
        {"no file", LogSelector(dvfKeyObj(0), ZTWString()), {0, 0, 1, 1, 0, 0}},
        {"every file", LogSelector(dvfKeyObj(-1), ZTWString()), {1, 1, 1, 1, 1, 0}},
        {"one category", LogSelector(dvfKeyObj(600), ZTWString(u"Table generator")), {0, 0, 0, 0, 1, 0}},
    };
    for (const Case &c : cases) {
        const std::vector<int32_t> got = {c.selector.Match(&fileEntry),     c.selector.Match(&otherFile),
                                          c.selector.Match(&templateEntry), c.selector.Match(&otherTemplate),
                                          c.selector.Match(&tableEntry),    c.selector.Match(&notAnEntry)};
        EXPECT_EQ(got, c.matches) << c.what;
    }
}

} // namespace log_selector_test
