// Image assignments with and without the hidden images: the loads choose their statement by the
// caller's flag (not 0: hidden images too), the element list runs in two passes, and the copy of
// an image's assignments names its columns and skips what the new image has already.
#include "managers/sql/SimpleBozMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bozData.h"
#include "db/SQLKeyIterator.h"
#include "managers/sql/SqlIdioms.h"

#include <string>

namespace simple_boz_mgr {

// Each load has an All and a Visible text with the same bind numbers, so a single bind list fits
// whichever one the flag picks.
constexpr char kObjectAll[] = "SELECT /*+ INDEX(boz boz_i2) */ %A FROM %T WHERE bozobjkeyi = :1 AND boztyps = :2";
// A bldhids of NULL counts as visible. The join with bld also drops assignments whose image has no
// bld row, which the All text still returns.
constexpr char kObjectVisible[] =
    "SELECT /*+ INDEX(boz boz_i2) */ %A FROM %T, bld WHERE bozobjkeyi = :1 AND boztyps = :2 "
    "AND bozbldkeyi = bldkeyi AND (bldhids = 0 OR bldhids IS NULL)";
// The two page conditions test whether ranges overlap. For pages 10 to 20, a row with prosnei 8
// and prosnli 12 passes (8 <= 20 and 12 >= 10), while one with 21 and 25 fails because 21 > 20.
// DISTINCT is needed because several pro rows can match the same assignment.
constexpr char kElementPagesAll[] = "SELECT DISTINCT %A FROM %T, pro WHERE bozobjkeyi = prokeyi AND boztyps = 1 AND "
                                    "prokatkeyi = :1 AND prosnei <=:2 AND prosnli >=:3";
constexpr char kElementPagesVisible[] =
    "SELECT DISTINCT %A FROM %T, bld, pro WHERE bozobjkeyi = prokeyi AND boztyps = 1 "
    "AND prokatkeyi = :1 AND prosnei <=:2 AND prosnli >=:3 AND bozbldkeyi = bldkeyi "
    "AND (bldhids = 0 OR bldhids IS NULL)";
// Reaches the articles through aez, with element and variant both matched against pro. An article
// used by several elements in the page range would appear once per use without DISTINCT.
constexpr char kArticlePagesAll[] =
    "SELECT DISTINCT %A FROM %T, aez, pro WHERE bozobjkeyi = aezartkeyi AND boztyps = 2 "
    "AND aezprokeyi = prokeyi AND aezkavkeyi = prokavkeyi AND prokatkeyi = :1 AND "
    "prosnei <=:2 AND prosnli >=:3";
constexpr char kArticlePagesVisible[] =
    "SELECT DISTINCT %A FROM %T, bld, aez, pro WHERE bozobjkeyi = aezartkeyi AND "
    "boztyps = 2 AND aezprokeyi = prokeyi AND aezkavkeyi = prokavkeyi  AND "
    "prokatkeyi = :1 AND prosnei <=:2 AND prosnli >=:3 AND bozbldkeyi = bldkeyi AND "
    "(bldhids = 0 OR bldhids IS NULL)";
// The image key is fixed here, so the Visible text below yields no rows at all for a hidden image.
constexpr char kImageAll[] = "SELECT %A FROM %T WHERE bozbldkeyi = :1 AND boztyps = :2";
constexpr char kImageVisible[] = "SELECT %A FROM %T, bld WHERE bozbldkeyi = :1 AND boztyps = :2 AND bozbldkeyi = "
                                 "bldkeyi AND (bldhids = 0 OR bldhids IS NULL)";

// $BLD$ stands behind the table name and is filled in by RunPass; the text ends at IN so that a
// key list can follow directly.
constexpr char kElementsHead[] = "SELECT /*+ Ordered INDEX(boz boz_i2) */ %I FROM %T$BLD$ WHERE boztyps = 1 AND "
                                 "bozobjkeyi IN ";
// Leaves the subquery's bracket open: the list of element keys goes inside it, and RunPass must be
// given " )" as its close.
constexpr char kArticlesHead[] = "SELECT /*+ Ordered INDEX(boz boz_i2) */ %I FROM %T$BLD$ WHERE boztyps = 2 AND "
                                 "bozobjkeyi IN ( SELECT /*+ INDEX(aez PK_AEZ) */ aezartkeyi FROM aez WHERE "
                                 "aezprokeyi IN ";
// Usable only where $BLD$ became ", bld", since it names columns of that table.
constexpr char kVisibleCondition[] = " AND bldkeyi = bozbldkeyi AND ( bldhids = 0 OR bldhids IS NULL )";

// A duplicate row would make the whole statement fail, so assignments the new image has already
// are left out; the copies keep number, crop type and date of the old ones.
constexpr char kCopy[] = "INSERT INTO %T ( bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys, bozdlad ) "
                         "SELECT :1, old.bozobjkeyi, old.boztyps, old.boznums, old.bozctys, old.bozdlad FROM %T old "
                         "WHERE old.bozbldkeyi = :2 AND NOT EXISTS ( SELECT 1 FROM %T done WHERE done.bozbldkeyi = :1 "
                         "AND done.bozobjkeyi = old.bozobjkeyi AND done.boztyps = old.boztyps )";

// The loads of the short form keep the rows read before a failure.
constexpr uint32_t kShortForm = SqlFlag::KeepPartial;

// One pass of the element list: the head with the bld join or without, per chunk, while all is well.
int32_t RunPass(GenericDBMgr &mgr, const char *head, const char *close, int32_t withHidden, const ZTStrArr &chunks,
                ZTObjArr &out) {
    // The text is put together as head, key list, close, visible condition. The condition has to
    // come after the close so that it belongs to the outer statement, where bld is joined, and not
    // to the article subquery.
    std::string text(head);
    SqlReplaceAll(text, "$BLD$", withHidden ? "" : ", bld");
    int32_t rc = 0;
    for (int32_t i = 0; i < chunks.GetCount() && rc == 0; ++i) {
        std::string sql = text + chunks.GetAt(i).GetText() + close;
        if (!withHidden)
            sql += kVisibleCondition;
        // The keys are written into the text, so there are no binds, and the statement, which fits
        // this one list alone, runs with NoCache.
        bozData row;
        rc = SqlLoadRows(mgr, row, sql.c_str(), {}, out, SqlFlag::Append | SqlFlag::NoCache);
    }
    return rc;
}

} // namespace simple_boz_mgr

using namespace simple_boz_mgr;

// An assignment that exists already counts as success and keeps its stored values, even where the
// given row differs.
int32_t SimpleBozMgr::InsertIgnoringDuplicate(const bozData &row) {
    if (!access)
        return 0;
    const int32_t rc = SqlInsert(*this, row, SqlKey::Given);
    return rc == ZTErr::SQL_NOUNIQ ? 0 : rc;
}

int32_t SimpleBozMgr::LoadByObject(int32_t object, int16_t type, int32_t withHidden, ZTObjArr &rows) {
    bozData row;
    return SqlLoadRows(*this, row, withHidden ? kObjectAll : kObjectVisible,
                       {SqlBind::Int(1, object), SqlBind::Short(2, type)}, rows, kShortForm);
}

// The bind order is last, then first: :2 is the upper limit for prosnei and :3 the lower limit for
// prosnli. Swapping them would find only the rows that span the whole page range.
int32_t SimpleBozMgr::LoadElementImagesOnPages(const katKeyObj &project, int32_t first, int32_t last,
                                               int32_t withHidden, ZTObjArr &rows) {
    bozData row;
    return SqlLoadRows(*this, row, withHidden ? kElementPagesAll : kElementPagesVisible,
                       {SqlBind::Int(1, project.katkeyi), SqlBind::Int(2, last), SqlBind::Int(3, first)}, rows,
                       kShortForm);
}

// Takes the same binds in the same order as LoadElementImagesOnPages, with last at :2 and first at
// :3.
int32_t SimpleBozMgr::LoadArticleImagesOnPages(const katKeyObj &project, int32_t first, int32_t last,
                                               int32_t withHidden, ZTObjArr &rows) {
    bozData row;
    return SqlLoadRows(*this, row, withHidden ? kArticlePagesAll : kArticlePagesVisible,
                       {SqlBind::Int(1, project.katkeyi), SqlBind::Int(2, last), SqlBind::Int(3, first)}, rows,
                       kShortForm);
}

int32_t SimpleBozMgr::LoadByImage(int32_t image, int16_t type, int32_t withHidden, ZTObjArr &rows) {
    bozData row;
    return SqlLoadRows(*this, row, withHidden ? kImageAll : kImageVisible,
                       {SqlBind::Int(1, image), SqlBind::Short(2, type)}, rows, kShortForm);
}

// Returns the images of the elements themselves first, then those of their articles. Both passes
// use the same lists because the article pass also starts from element keys, through aezprokeyi.
// Unlike the short-form loads, a failure in either pass empties the result.
int32_t SimpleBozMgr::LoadByElements(const ZTKeyArr &elements, int32_t withHidden, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || elements.GetCount() == 0)
        return 0;
    ZTStrArr chunks;
    int32_t rc = BuildIntInLists(elements, chunks);
    if (rc == 0)
        rc = RunPass(*this, kElementsHead, "", withHidden, chunks, rows);
    if (rc == 0)
        rc = RunPass(*this, kArticlesHead, " )", withHidden, chunks, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

// If the old image is assigned to objects 10 and 11 and the new one already to 10 with the same
// type, only 11 is copied. A repeated call therefore adds nothing. The old image keeps its
// assignments.
int32_t SimpleBozMgr::CopyAssignments(int32_t newImage, int32_t oldImage) {
    if (!access)
        return 0;
    bozData row;
    const int32_t rc = SqlExecute(*this, row, kCopy, {SqlBind::Int(1, newImage), SqlBind::Int(2, oldImage)});
    return rc == ZTErr::SQL_NOUNIQ ? 0 : rc;
}
