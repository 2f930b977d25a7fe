// Which document-check log entries a selection of one document file or one template picks: the
// check run deletes the earlier findings through it and the close-time question counts them.
#include "app/core/LogSelector.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/Log.h"
#include "datamodel/komData.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "db/LongKeyObj.h"

#include <gtest/gtest.h>

#include <memory>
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

namespace log_selector_test {

// The category must be the same text, case and length; a deleted entry is seen only by a
// selector that includes deleted ones.
TEST(LogSelectorTest, TheCategoryMatchesExactlyAndDeletedEntriesOnlyWhenIncluded) {
    Log asset(nullptr, dvfKeyObj(600), vgbKeyObj(0));
    asset.category = ZTWString(u"Asset");
    Log lower(asset), longer(asset), deleted(asset);
    lower.category = ZTWString(u"asset");
    longer.category = ZTWString(u"Asset order");
    deleted.changeState.SetState(4);
    LogSelector selector(dvfKeyObj(600), ZTWString(u"Asset"));
    EXPECT_EQ(selector.Match(&asset), 1);
    EXPECT_EQ(selector.Match(&lower), 0);
    EXPECT_EQ(selector.Match(&longer), 0);
    EXPECT_EQ(selector.Match(&deleted), 0);
    selector.includeDeleted = 1;
    EXPECT_EQ(selector.Match(&deleted), 1);
    // A selector of a file takes the entries of every template, and the other way round.
    Log ofTemplate(nullptr, dvfKeyObj(600), vgbKeyObj(33));
    ofTemplate.category = ZTWString(u"Asset");
    EXPECT_EQ(selector.Match(&ofTemplate), 1);
    Log ofFile(nullptr, dvfKeyObj(601), vgbKeyObj(33));
    EXPECT_EQ(LogSelector(vgbKeyObj(33), ZTWString()).Match(&ofFile), 1);
}

// Two entries of one object are two entries; a copy carries every field, texts included.
TEST(LogSelectorTest, ACopyOfAnEntryCarriesItsFieldsAndATemplateEntryReadsNothing) {
    Log entry(nullptr, dvfKeyObj(0), vgbKeyObj(20));
    EXPECT_EQ(entry.GetVariantName().GetLength(), 0);
    EXPECT_EQ(entry.GetWorkingPages().GetLength(), 0);
    entry.kind = LogKindComponent;
    entry.componentKey = komKeyObj(7, 8);
    entry.value1 = 3;
    entry.message = ZTWString(u"too wide");
    entry.objectText = ZTWString(u"Box");
    entry.variantName = ZTWString(u"Nord");
    std::unique_ptr<ZTObject> copy(entry.Clone());
    const auto *log = dynamic_cast<const Log *>(copy.get());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->GetClassId(), 9042);
    EXPECT_EQ(log->kind, LogKindComponent);
    EXPECT_EQ(log->GetComponentKey().komkavkeyi, 8);
    EXPECT_EQ(log->value1, 3);
    EXPECT_EQ(log->GetText().Compare(ZTWString(u"too wide")), 0);
    EXPECT_EQ(log->GetObjectText().Compare(ZTWString(u"Box")), 0);
    EXPECT_EQ(log->GetVariantName().Compare(ZTWString(u"Nord")), 0);
    EXPECT_EQ(log->GetTemplateKey().vgbkeyi, 20);
}

} // namespace log_selector_test
