// Section instances without a host: the scanner's numbering and grouping on a list of page items
// whose slugs a table answers, and the section module's counters and open documents, kept apart
// for every document handle.
#include "base/core/container/ZTObjHashTable.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageData.h"
#include "modules/sections/sections/DocSectionInstance.h"
#include "modules/sections/sections/ModSection.h"
#include "modules/sections/sections/SectionInstanceScanner.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace section_instance_scanner_test {

// The slugs of the page items, by item id; an item missing here carries none.
std::map<int64_t, SectionInstSlug> g_instances;
// Kept apart from the section slugs so that an item can carry either slug without the other, like
// an item with a component but no section instance.
std::map<int64_t, KomSlug> g_components;

// The dynamic type of the slug passed in picks the table. A hit copies the stored slug into it and
// returns 1; a miss returns 0 and leaves the caller's slug as it was. Only the item id is looked
// up, not the document handle.
int32_t ReadSlug(const IxUIDRef &item, IxStorageData &slug) {
    if (auto *instance = dynamic_cast<SectionInstSlug *>(&slug)) {
        const auto found = g_instances.find(item.GetId());
        if (found == g_instances.end())
            return 0;
        *instance = found->second;
        return 1;
    }
    if (auto *component = dynamic_cast<KomSlug *>(&slug)) {
        const auto found = g_components.find(item.GetId());
        if (found == g_components.end())
            return 0;
        *component = found->second;
        return 1;
    }
    // A slug of any other type reads as not present.
    return 0;
}

IxSlugUtilsHost SlugTable() {
    IxSlugUtilsHost host;
    host.getSlug = ReadSlug;
    return host;
}

// One handle for all items of the fixture. Its value has no influence on which slug is found,
// because ReadSlug goes by the id alone.
constexpr uintptr_t kDocument = 0x5000;

class SectionInstanceScannerTest : public testing::Test {
protected:
    // The tables are globals and outlive the fixture object. Entries left behind would give slugs
    // to the same small item ids in the next test.
    void TearDown() override {
        g_instances.clear();
        g_components.clear();
    }
    static IxUIDRef Item(int64_t id) { return IxUIDRef(kDocument, id); }
    // Every item of the list handed to the scanner in order; the first error ends it.
    static int32_t Scan(SectionInstanceScanner &scanner, const std::vector<int64_t> &items) {
        for (int64_t id : items)
            if (const int32_t rc = scanner.Visit(Item(id)); rc != 0)
                return rc;
        return 0;
    }
    // "number:dvf:component/variant:items" of every instance of the table, by number.
    static std::string Instances(ZTObjHashTable &table) {
        // Sorting by number makes the expected strings independent of the order in which the hash
        // table hands out its entries.
        std::map<int32_t, std::string> byNumber;
        ZTObject *key = nullptr;
        for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key)) {
            auto *instance = dynamic_cast<DocSectionInstance *>(entry);
            EXPECT_NE(instance, nullptr);
            if (!instance)
                continue;
            // The table has to be keyed by the instance number itself, so the hash of each key
            // must equal the number its entry reports.
            EXPECT_EQ(key->HashValue(), instance->GetInstance());
            std::string text = std::to_string(instance->GetInstance()) + ":" +
                               std::to_string(instance->GetDvfKey().dvfkeyi) + ":" +
                               std::to_string(instance->GetComponentKey().komkeyi) + "/" +
                               std::to_string(instance->GetComponentKey().komkavkeyi) + ":";
            // Items are written in the order the instance holds them, so the text also pins down
            // that scan order is kept.
            for (int32_t i = 0; i < instance->GetItems().GetCount(); ++i)
                text += (i ? "," : "") + std::to_string(instance->GetItems().GetAt(i)->GetId());
            byNumber[instance->GetInstance()] = text;
        }
        std::string out;
        for (const auto &[number, text] : byNumber)
            out += (out.empty() ? "" : " ") + text;
        return out;
    }

    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, SlugTable};
};

TEST_F(SectionInstanceScannerTest, TheCounterEndsOneAboveTheHighestNumberInAnyOrder) {
    struct Case {
        const char *name;
        std::vector<int32_t> numbers;
        int32_t counter;
    } cases[] = {
        {"no slugged items", {}, 1},
        {"only number 1", {1}, 2},
        {"2 then 5", {2, 5}, 6},
        {"5 then 2", {5, 2}, 6},
        {"2 then 3", {2, 3}, 4},
        {"0 to 4 backwards", {4, 3, 2, 1, 0}, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_instances.clear();
        // Item 99 has no slug and is visited first in every case. It must not move the counter:
        // with no other item the counter stays at its starting value 1.
        std::vector<int64_t> items = {99};
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            // Item ids are the index plus one, so {5, 2} gives item 1 number 5 and item 2 number
            // 2. The counter then ends at 6, and the gap between 2 and 5 is not filled.
            g_instances[static_cast<int64_t>(i + 1)] = SectionInstSlug(700, c.numbers[i]);
            items.push_back(static_cast<int64_t>(i + 1));
        }
        ZTObjHashTable table;
        SectionInstanceScanner scanner(table, 1);
        ASSERT_EQ(Scan(scanner, items), 0);
        EXPECT_EQ(scanner.GetCounter(), c.counter);
        // Zero is a valid instance number. Only the last case contains it, and in the others the
        // lookup must return null rather than some other instance.
        EXPECT_EQ(SectionInstanceScanner::FindInstance(table, 0) != nullptr,
                  std::find(c.numbers.begin(), c.numbers.end(), 0) != c.numbers.end());
    }
}

TEST_F(SectionInstanceScannerTest, ItemsOfOneNumberShareAnInstanceWithTheFirstItemsComponentAndTheFilterKeepsOneFile) {
    // Items 1 and 3 form instance 4 of file 700 (item 3 with another component slug), item 2 is
    // instance 7 of file 800, item 5 instance 2 of file 700 without a component, item 6 carries
    // no section slug.
    g_instances = {{1, SectionInstSlug(700, 4)}, {2, SectionInstSlug(800, 7)}, {3, SectionInstSlug(700, 4)},
                   {5, SectionInstSlug(700, 2)}};
    g_components = {{1, KomSlug(31, 41, 51)}, {2, KomSlug(32, 42, 52)}, {3, KomSlug(33, 43, 53)},
                    {6, KomSlug(34, 44, 54)}};
    const std::vector<int64_t> items = {1, 2, 3, 5, 6};
    ZTObjHashTable all;
    SectionInstanceScanner scanner(all, 1);
    ASSERT_EQ(Scan(scanner, items), 0);
    // Instance 4 keeps 31/51 from item 1, although item 3 joins it later with 33/53. Item 5 has no
    // component slug and shows 0/0, and item 6 is missing because a component slug alone makes no
    // instance.
    EXPECT_EQ(Instances(all), "2:700:0/0:5 4:700:31/51:1,3 7:800:32/52:2");
    EXPECT_EQ(scanner.GetCounter(), 8);

    ZTObjHashTable one;
    // With a file key as first argument the scanner leaves out items of other files before
    // counting, so the highest number seen is 4 and not 7.
    SectionInstanceScanner only700(700, one);
    ASSERT_EQ(Scan(only700, items), 0);
    EXPECT_EQ(Instances(one), "2:700:0/0:5 4:700:31/51:1,3");
    EXPECT_EQ(only700.GetCounter(), 5) << "the other file's number 7 does not count";

    auto *instance = SectionInstanceScanner::FindInstance(all, 4);
    ASSERT_NE(instance, nullptr);
    // The clone is a separate object that the caller has to delete, hence the unique_ptr. It must
    // carry the item list and both keys, and hash to the same instance number.
    std::unique_ptr<ZTObject> copy(instance->Clone());
    auto *cloned = dynamic_cast<DocSectionInstance *>(copy.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetItems().GetCount(), 2);
    EXPECT_EQ(cloned->GetComponentKey().komkeyi, 31);
    EXPECT_EQ(cloned->GetDvfKey().dvfkeyi, 700);
    EXPECT_EQ(cloned->Hash(), 4);
}

TEST_F(SectionInstanceScannerTest, WithoutSlugsEveryItemBecomesAnInstanceNumberedInScanOrder) {
    g_instances = {{2, SectionInstSlug(700, 9)}};
    g_components = {{3, KomSlug(31, 41, 51)}};
    ZTObjHashTable table;
    // The second argument 0 turns the selection round: items without a section slug are taken and
    // numbered by the scanner. Items 4, 3 and 1 get 1, 2 and 3 in visiting order, which leaves the
    // counter at 4. Item 3's component slug is not carried over, so it shows 0/0 as well.
    SectionInstanceScanner scanner(table, 0);
    ASSERT_EQ(Scan(scanner, {4, 2, 3, 1}), 0);
    EXPECT_EQ(Instances(table), "1:0:0/0:4 2:0:0/0:3 3:0:0/0:1") << "the slugged item is left out";
    EXPECT_EQ(scanner.GetCounter(), 4);
}

TEST(ModSectionTest, CountersAndOpenDocumentsAreKeptPerWholeDocumentHandle) {
    ModSection module;
    // Two documents of the host both number their root object 1.
    const IxUIDRef first(0x1000, 1), second(0x2000, 1);
    EXPECT_EQ(module.GetInstanceCounter(first), 0) << "no entry yet";
    ASSERT_EQ(module.SetInstanceCounter(first, 5), 0);
    // If the counters were keyed by the object id alone, this call would overwrite the 5 of the
    // first document.
    ASSERT_EQ(module.SetInstanceCounter(second, 2), 0);
    EXPECT_EQ(module.GetInstanceCounter(first), 5);
    EXPECT_EQ(module.GetInstanceCounter(second), 2);
    ASSERT_EQ(module.SetInstanceCounter(first, 6), 0);
    module.RemoveInstanceCounter(second);
    // Removing the counter of a document that never had one must leave the other entries alone.
    module.RemoveInstanceCounter(IxUIDRef(0x3000, 1));
    EXPECT_EQ(module.GetInstanceCounter(first), 6);
    // A removed counter reads as 0 again, the same answer as for a document that never had an
    // entry.
    EXPECT_EQ(module.GetInstanceCounter(second), 0);

    ASSERT_EQ(module.AddOpenDocument(first), 0);
    ASSERT_EQ(module.AddOpenDocument(second), 0);
    // Adding a document twice succeeds but keeps a single entry, so the count below stays at 2.
    ASSERT_EQ(module.AddOpenDocument(first), 0);
    EXPECT_EQ(module.GetOpenDocuments().GetCount(), 2);
    module.RemoveOpenDocument(first);
    EXPECT_EQ(module.GetOpenDocuments().Find(first), -1);
    // The list closes up after a removal: the second document moves from index 1 to 0.
    EXPECT_EQ(module.GetOpenDocuments().Find(second), 0);
    // A second removal of the same document changes nothing. One call was enough even though the
    // document had been added twice.
    module.RemoveOpenDocument(first);
    EXPECT_EQ(module.GetOpenDocuments().GetCount(), 1);
}

} // namespace section_instance_scanner_test
