/*
 * Counts the elements, assets and images in a page range of a catalogue document, one SQL
 * statement per figure. The public counts choose a statement and its type numbers, and RunCount
 * binds the values, reads the single result and treats a missing row as zero.
 * GetDocumentStatistics loads the document row for its page range and then runs the counts in a
 * fixed order until one fails. CountElementsWithAssets and GetPlaceholderPercentage have no
 * statement of their own and are worked out from two other counts. Nothing is shared between
 * calls, so figures from separate statements can differ if rows change in between.
 */
#include "managers/domain/documents/DocStatisticMgrImpl.h"

#include "datamodel/dokData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/sql/SqlIdioms.h"

namespace doc_statistic_mgr_impl {

constexpr int32_t kNoRow = 1;

// Elements of the variant that overlap the page range: :3 variant, :2 last, :1 first.
constexpr const char *kAssetComponents =
    "SELECT count(*) FROM pro, kom WHERE prokavkeyi = :3 AND prosnei <= :2 AND prosnli >= :1 AND "
    "komprokeyi = prokeyi AND komtyps = :4 AND (prokavkeyi = komkavkeyi OR komkavkeyi = 0 OR komkavkeyi IS NULL)";
// Counts assignments, not elements: an element with three matching boz rows adds 3. An element on
// pages 4 to 6 overlaps the range 6 to 8, because 4 <= 8 and 6 >= 6; one on pages 1 to 5 does not,
// because 5 >= 6 fails.
constexpr const char *kAssignedAssets =
    "SELECT count(*) FROM pro, boz WHERE prokavkeyi = :3 AND prosnei <= :2 AND prosnli >= :1 AND boztyps = :4 "
    "AND bozobjkeyi = prokeyi";
// An element counts only if it has neither a matching component nor a matching assignment. The
// separate IS NULL test is needed because comparing NULL with 0 is not true in SQL, so such
// components would otherwise be overlooked.
constexpr const char *kElementsWithoutAssets =
    "SELECT count(*) FROM pro WHERE prokavkeyi = :3 AND prosnei <= :2 AND prosnli >= :1 AND NOT EXISTS( "
    "SELECT 1 FROM kom WHERE komprokeyi = prokeyi AND (komkavkeyi = prokavkeyi OR komkavkeyi = 0 OR komkavkeyi "
    "IS NULL) AND komtyps = :4) AND NOT EXISTS( SELECT 1 FROM boz WHERE boztyps = :5 AND bozobjkeyi = prokeyi )";
constexpr const char *kElementsInRange =
    "SELECT count(*) FROM pro WHERE prokavkeyi = :3 AND prosnei <= :2 AND prosnli >= :1";
// The UNION counts an image once however many components and assignments use it.
constexpr const char *kAssetsWithoutFlag =
    "SELECT count(*) FROM bld WHERE (bldtmps = 0 OR bldtmps IS NULL) AND bldkeyi IN (SELECT komlf1i FROM pro, kom "
    "WHERE prokavkeyi = :3 AND prosnei <= :2 AND prosnli >= :1 AND komtyps = :4 AND prokeyi = komprokeyi AND "
    "(prokavkeyi = komkavkeyi OR komkavkeyi = 0 OR komkavkeyi IS NULL) UNION SELECT bozbldkeyi FROM pro, boz "
    "WHERE prokavkeyi = :3 AND prosnei <= :2 AND prosnli >= :1 AND boztyps = :5 AND bozobjkeyi = prokeyi)";
// The exact opposite of the flag test in kAssetsWithoutFlag, where NULL counts as 0. The image
// selection is the same in both, so each image falls into one of the two counts and their sum is
// the number of images used. Change both statements together.
constexpr const char *kAssetsWithFlag =
    "SELECT count(*) FROM bld WHERE bldtmps <> 0 AND bldtmps IS NOT NULL AND bldkeyi IN (SELECT komlf1i FROM pro, "
    "kom WHERE prokavkeyi = :3 AND prosnei <= :2 AND prosnli >= :1 AND komtyps = :4 AND prokeyi = komprokeyi AND "
    "(prokavkeyi = komkavkeyi OR komkavkeyi = 0 OR komkavkeyi IS NULL) UNION SELECT bozbldkeyi FROM pro, boz "
    "WHERE prokavkeyi = :3 AND prosnei <= :2 AND prosnli >= :1 AND boztyps = :5 AND bozobjkeyi = prokeyi)";

} // namespace doc_statistic_mgr_impl

using namespace doc_statistic_mgr_impl;

// A 0 in four or five means that the statement has no such placeholder, so 0 cannot be passed as a
// real type number. The number of values bound must match the placeholders: three, four or five.
// If five is given, four must be given too, since the test of four comes first.
int32_t DocStatisticMgrImpl::RunCount(const char *sql, const dokKeyObj &document, int32_t first, int32_t last,
                                      int32_t &count, bool shortFour, int32_t four, int32_t five) {
    count = 0;
    const SqlBind range[] = {SqlBind::Int(1, first), SqlBind::Int(2, last), SqlBind::Int(3, document.dokkavkeyi)};
    const SqlBind fourth = shortFour ? SqlBind::Short(4, static_cast<int16_t>(four)) : SqlBind::Int(4, four);
    int32_t value = 0;
    int32_t rc = 0;
    SQLAccess *cursor = GetSessionSQLAccess();
    if (four == 0)
        rc = SqlReadFirstRow(cursor, sql, {range[0], range[1], range[2]}, {SqlColumnOut::Int(value)});
    else if (five == 0)
        rc = SqlReadFirstRow(cursor, sql, {range[0], range[1], range[2], fourth}, {SqlColumnOut::Int(value)});
    else
        rc = SqlReadFirstRow(cursor, sql, {range[0], range[1], range[2], fourth, SqlBind::Int(5, five)},
                             {SqlColumnOut::Int(value)});
    // A missing row is not an error for the caller: the result is 0 and count keeps the 0 set at
    // the start.
    if (rc == kNoRow)
        return 0;
    if (rc == 0)
        count = value;
    return rc;
}

int32_t DocStatisticMgrImpl::CountAssetComponents(const dokKeyObj &document, int32_t first, int32_t last,
                                                  int32_t &count) {
    return RunCount(kAssetComponents, document, first, last, count, true, kAssetComponentType, 0);
}

int32_t DocStatisticMgrImpl::CountAssignedAssets(const dokKeyObj &document, int32_t first, int32_t last,
                                                 int32_t &count) {
    return RunCount(kAssignedAssets, document, first, last, count, false, kAssetAssignmentType, 0);
}

int32_t DocStatisticMgrImpl::CountElementsWithoutAssets(const dokKeyObj &document, int32_t first, int32_t last,
                                                        int32_t &count) {
    return RunCount(kElementsWithoutAssets, document, first, last, count, false, kAssetComponentType,
                    kAssetAssignmentType);
}

// Subtracts the elements without assets from all elements in the range: 12 in the range and 5
// without gives 7. Two statements are needed, so 5 in the range and 6 without is possible when
// rows change in between; this returns 1 and leaves count at 0.
int32_t DocStatisticMgrImpl::CountElementsWithAssets(const dokKeyObj &document, int32_t first, int32_t last,
                                                     int32_t &count) {
    count = 0;
    int32_t all = 0;
    int32_t without = 0;
    int32_t rc = RunCount(kElementsInRange, document, first, last, all, false, 0, 0);
    if (rc == 0)
        rc = CountElementsWithoutAssets(document, first, last, without);
    if (rc != 0)
        return rc;
    if (all - without < 0)
        return 1;
    count = all - without;
    return 0;
}

int32_t DocStatisticMgrImpl::CountAssetsWithoutPlaceholderFlag(const dokKeyObj &document, int32_t first,
                                                               int32_t last, int32_t &count) {
    return RunCount(kAssetsWithoutFlag, document, first, last, count, false, kAssetComponentType,
                    kAssetAssignmentType);
}

int32_t DocStatisticMgrImpl::CountAssetsWithPlaceholderFlag(const dokKeyObj &document, int32_t first, int32_t last,
                                                            int32_t &count) {
    return RunCount(kAssetsWithFlag, document, first, last, count, false, kAssetComponentType,
                    kAssetAssignmentType);
}

int32_t DocStatisticMgrImpl::GetPlaceholderPercentage(const dokKeyObj &document, int32_t first, int32_t last,
                                                      int32_t &percent) {
    percent = 0;
    int32_t flagged = 0;
    int32_t plain = 0;
    int32_t rc = CountAssetsWithPlaceholderFlag(document, first, last, flagged);
    if (rc == 0)
        rc = CountAssetsWithoutPlaceholderFlag(document, first, last, plain);
    // The test avoids a division by zero when no images are used. Multiplying before dividing
    // keeps the fraction until the end: 1 flagged and 2 plain gives 100 / 3, so 33.
    if (rc == 0 && flagged + plain >= 1)
        percent = flagged * 100 / (flagged + plain);
    return rc;
}

int32_t DocStatisticMgrImpl::GetDocumentStatistics(const dokKeyObj &document, DocStatisticData &statistics) {
    dokData row;
    // A failed load returns before the statistics are touched, so the caller keeps the old
    // contents.
    if (int32_t rc = ClientDokMgr(Registry()).LoadByKey(document, row, 1))
        return rc;
    statistics = DocStatisticData();
    // Key and page range are set before the first count, so even a result cut short by an error
    // tells what it belongs to.
    statistics.document = dokKeyObj(document.dokkeyi, document.dokkavkeyi);
    statistics.firstPage = row.doksnei;
    statistics.lastPage = row.doksnli;
    const int32_t first = row.doksnei;
    const int32_t last = row.doksnli;
    // In the order the dialog shows them; the first failure keeps the counts made before it.
    int32_t rc = CountAssetComponents(document, first, last, statistics.assetComponents);
    if (rc == 0)
        rc = CountAssignedAssets(document, first, last, statistics.assignedAssets);
    if (rc == 0)
        rc = CountElementsWithoutAssets(document, first, last, statistics.elementsWithoutAssets);
    if (rc == 0)
        rc = CountElementsWithAssets(document, first, last, statistics.elementsWithAssets);
    if (rc == 0)
        rc = CountAssetsWithoutPlaceholderFlag(document, first, last, statistics.assetsWithoutPlaceholderFlag);
    if (rc == 0)
        rc = CountAssetsWithPlaceholderFlag(document, first, last, statistics.assetsWithPlaceholderFlag);
    if (rc == 0)
        rc = GetPlaceholderPercentage(document, first, last, statistics.placeholderPercentage);
    return rc;
}
