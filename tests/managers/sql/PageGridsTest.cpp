// The page-grid classes on the recording cursor: the name lookup, and the deletion of an element
// layout (nothing for a missing layout; its mea rows and the five statements in order, in one
// transaction that a failure rolls back).
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "managers/sql/SimpleRafMgr.h"
#include "managers/sql/SimpleRakMgr.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace page_grids_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

const std::string kCount = "SELECT count(*) FROM raf WHERE rafkeyi = :1";
const Strings kList = {"DELETE FROM rfa WHERE rfarafkeyi = :1", "DELETE FROM rkp WHERE rkprafkeyi = :1",
                       "DELETE FROM rfp WHERE rfprafkeyi = :1", "UPDATE pro SET prorafkeyi = 0 WHERE prorafkeyi = :1",
                       "DELETE FROM raf WHERE rafkeyi = :1"};

TEST(PageGridsTest, FindKeysByNameBindsTheName) {
    RecordingCursor cursor;
    cursor.Queue(Reply{{Row{int64_t{4}}}});
    ZTObjArr keys;
    ASSERT_EQ(SimpleRakMgr(&cursor, nullptr).FindKeysByName(ZTWString(u"it's"), keys), 0);
    EXPECT_EQ(cursor.Texts(), Strings{"SELECT rakkeyi FROM rak WHERE rakbezc = :1"});
    EXPECT_EQ(cursor.statements[0].binds, Strings{"text 'it's'"});
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<rakKeyObj *>(keys.GetAt(0))->rakkeyi, 4);
}

TEST(PageGridsTest, DeleteCascadeOfAnElementLayout) {
    struct Case {
        const char *name;
        int64_t count;
        int32_t withMea;
        int32_t failAt; // index of the statement that fails, -1 none
        Strings texts;
        Strings events;
        int32_t result;
    };
    Strings all = {kCount, "DELETE FROM mea WHERE mearafkeyi = :1"};
    all.insert(all.end(), kList.begin(), kList.end());
    Strings withoutMea = {kCount};
    withoutMea.insert(withoutMea.end(), kList.begin(), kList.end());
    const std::vector<Case> cases = {
        {"missing layout", 0, 1, -1, {kCount}, {}, 0},
        {"with mea", 1, 1, -1, all, {"BEGIN", "COMMIT"}, 0},
        {"without mea", 1, 0, -1, withoutMea, {"BEGIN", "COMMIT"}, 0},
        {"failing detach", 1, 0, 4, Strings(withoutMea.begin(), withoutMea.begin() + 5), {"BEGIN", "ROLLBACK"},
         ZTErr::SQL_SYNTAX},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor cursor;
        cursor.On(kCount, Reply{{Row{c.count}}});
        if (c.failAt >= 0) {
            Reply failing;
            failing.executeError = ZTErr::SQL_SYNTAX;
            cursor.On(withoutMea[static_cast<size_t>(c.failAt)], failing);
        }
        EXPECT_EQ(SimpleRafMgr(&cursor, nullptr).DeleteCascade(rafKeyObj(6), c.withMea), c.result);
        EXPECT_EQ(cursor.Texts(), c.texts);
        EXPECT_EQ(cursor.events, c.events);
    }
}

// A class derived from the categories' SQL class answers the parent load itself: the key list
// over that load is the derived class's, and no statement runs.
class OwnCategories : public SimpleRakMgr {
public:
    using SimpleRakMgr::SimpleRakMgr;
    int32_t LoadByCatalogType(const ktyKeyObj &kty, ZTObjArr &rows) {
        rakData row;
        row.rakkeyi = 900 + kty.ktykeyi;
        row.rakktykeyi = kty.ktykeyi;
        return rows.Add(row);
    }
};

TEST(PageGridsTest, CategoryKeysComeFromTheDerivedClassesParentLoad) {
    RecordingCursor cursor;
    OwnCategories own(&cursor, nullptr);
    SimpleRakMgr &categories = own;
    ZTObjArr keys;
    ASSERT_EQ(categories.LoadKeysByCatalogType(ktyKeyObj(7), keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<rakKeyObj *>(keys.GetAt(0))->rakkeyi, 907);
    EXPECT_TRUE(cursor.Texts().empty());
}

} // namespace page_grids_test
