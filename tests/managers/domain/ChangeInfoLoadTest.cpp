// The change-information loader on the demo database: the first history row after each seen
// mark, paired with its change-log row, in the order elements, assignments, articles, prices,
// attribute values; and, with a scripted change-log manager, unpaired reads and failures.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/chlData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/IChlMgr.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "tests/managers/domain/ChangeInfoSupport.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace change_info_load_test {

using namespace changeinfosupport;

ZTObjArr Keys(std::initializer_list<std::pair<int32_t, int32_t>> keys) {
    ZTObjArr out;
    for (auto [element, variant] : keys)
        out.Add(proKeyObj(element, variant));
    return out;
}

// "table:information" of each pair, and whether every odd row is a change-log row.
std::vector<std::string> Pairs(const ZTObjArr &rows, bool &paired) {
    std::vector<std::string> out;
    paired = rows.GetCount() % 2 == 0;
    for (int32_t i = 0; i + 1 < rows.GetCount(); i += 2) {
        const auto *change = dynamic_cast<const chlData *>(rows.GetAt(i));
        const auto *history = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(i + 1));
        if (!change || !history || dynamic_cast<const chlData *>(history)) {
            paired = false;
            continue;
        }
        out.push_back(std::string(history->TableName()) + ":" + demosession::S(change->chlainc));
    }
    return out;
}

// Answers each read with scripted lists, or fails a chosen read.
class ChlMgr : public domaindoubles::Double<IChlMgr> {
public:
    using Double::Double;
    int32_t LoadFirstElementChanges(const ZTObjArr &, ZTObjArr &c, ZTObjArr &r) override { return Read(0, c, r); }
    int32_t LoadFirstArticleRefChanges(const ZTObjArr &, ZTObjArr &c, ZTObjArr &r) override { return Read(1, c, r); }
    int32_t LoadFirstArticleChanges(const ZTObjArr &, ZTObjArr &c, ZTObjArr &r) override { return Read(2, c, r); }
    int32_t LoadFirstPriceChanges(const ZTObjArr &, ZTObjArr &c, ZTObjArr &r) override { return Read(3, c, r); }
    int32_t LoadFirstAttributeChanges(const ZTObjArr &, ZTObjArr &c, ZTObjArr &r) override { return Read(4, c, r); }

    // Read i answers changes[i] change-log rows and rows[i] element rows.
    int32_t changes[5] = {1, 1, 1, 1, 1};
    int32_t rows[5] = {1, 1, 1, 1, 1};
    int32_t failing = -1;
    int32_t failure = 0x7002A;
    std::vector<int32_t> reads;

private:
    int32_t Read(int32_t i, ZTObjArr &c, ZTObjArr &r) {
        reads.push_back(i);
        if (i == failing)
            return failure;
        chlData change;
        change.chlainc = ZTWString(std::u16string(1, char16_t(u'a' + i)).c_str());
        for (int32_t n = 0; n < changes[i]; ++n)
            c.Add(change);
        for (int32_t n = 0; n < rows[i]; ++n)
            r.Add(proKeyObj(kNamed, kVariant));
        return 0;
    }
};

class ChangeInfoLoadTest : public ChangeInfoSession {
protected:
    int32_t Load(const ZTObjArr &keys, ZTObjArr &rows) {
        return LoadObjectMgr(model, objectlifecycle::kLoadChangeInfo).LoadObjects(keys, rows);
    }
};

TEST_F(ChangeInfoLoadTest, FirstHistoryRowAfterEachSeenMarkInKindOrder) {
    ZTObjArr rows;
    ASSERT_EQ(
        Load(Keys({{kNamed, kVariant}, {kShowing, kVariant}, {kUnmarked, kVariant}, {kUserMarked, kVariant}}), rows), 0)
        << log.All();
    bool paired = false;
    const std::vector<std::string> pairs = Pairs(rows, paired);
    EXPECT_TRUE(paired);
    // Within a kind the order is the database's.
    const std::vector<std::string> kinds = {"pro", "aez", "art", "prs", "afl"};
    auto rank = [&](const std::string &pair) {
        return std::find(kinds.begin(), kinds.end(), pair.substr(0, pair.find(':'))) - kinds.begin();
    };
    EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end(), [&](auto &a, auto &b) { return rank(a) < rank(b); }));
    std::vector<std::string> found = pairs;
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found,
              (std::vector<std::string>{"aez:assigned", "aez:unassigned", "afl:retold", "art:renamed",
                                        "pro:first after the mark", "prs:added", "prs:removed", "prs:repriced"}));
    // The history row arrives in its base table's row class.
    for (int32_t i = 1; i < rows.GetCount(); i += 2)
        if (const auto *price = dynamic_cast<const prsData *>(rows.GetAt(i)); price && price->prsnums == 2) {
            EXPECT_TRUE(price->prsvf1c == ZTWString(u"old note"));
        }

    ZTObjArr none;
    ASSERT_EQ(none.Add(chlData()), 0);
    EXPECT_EQ(Load(Keys({{kNamed, kVariant}, {kShowing, 13900002}}), none), 0) << "elements of two variants";
    EXPECT_EQ(none.GetCount(), 0);
    ASSERT_EQ(none.Add(chlData()), 0);
    EXPECT_EQ(Load(ZTObjArr(), none), 0);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST_F(ChangeInfoLoadTest, UnpairedReadsAddNothingAndAFailureEmptiesTheRows) {
    auto *history = new ChlMgr(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IChlMgr::kInterfaceId, history), 0);
    history->changes[1] = 2; // two change-log rows for one assignment row
    ZTObjArr rows;
    ASSERT_EQ(Load(Keys({{kNamed, kVariant}}), rows), 0);
    bool paired = false;
    EXPECT_EQ(Pairs(rows, paired), (std::vector<std::string>{"pro:a", "pro:c", "pro:d", "pro:e"}));
    EXPECT_TRUE(paired);
    EXPECT_EQ(history->reads, (std::vector<int32_t>{0, 1, 2, 3, 4}));

    history->changes[1] = 1;
    history->failing = 3;
    history->reads.clear();
    EXPECT_EQ(Load(Keys({{kNamed, kVariant}}), rows), 0x7002A);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(history->reads, (std::vector<int32_t>{0, 1, 2, 3})) << "the first failure ends the reads";
}

} // namespace change_info_load_test
