/*
 * Erases components in the database by running fixed lists of DELETE statements inside one session
 * transaction. Each public erase resets the count, hands its work to the transaction helper as a
 * lambda, and sets the count back to zero if the result is an error. Erasing one variant first
 * counts the component's rows and so decides between the list for the whole component and the
 * narrower one for a single row. Both lists go through the same runner, which adds up the changed
 * rows in m_erased.
 */
#include "managers/domain/components/ComponentEraserImpl.h"

#include "datamodel/komData.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"

namespace component_eraser_impl {

// The rows of one component in every variant, dependants first, the component rows, then the
// group assignments that name it as container or member.
// A statement split over two lines is parenthesised: one element, joined on purpose.
const char *const kComponentStatements[] = {
    "DELETE /*+ INDEX(blo pk_blo) */ FROM blo WHERE bloobjkeyi = :1 AND blotyps = 2",
    "DELETE /*+ INDEX(thn pk_thn) */ FROM thn WHERE thnobjkeyi = :1 AND thntyps = 5",
    "DELETE /*+ INDEX(bvw pk_bvw) */ FROM bvw WHERE bvwobjkeyi = :1 AND bvwtyps = 0",
    ("DELETE /*+ INDEX(spz spzsrfkeyi_FK) */ FROM spz WHERE spzsrfkeyi IN ( SELECT /*+ INDEX(srf srfkomkeyi_FK) */ "
     "srfkeyi FROM srf WHERE srfkomkeyi = :1 )"),
    "DELETE /*+ INDEX(srf srfkomkeyi_FK) */ FROM srf WHERE srfkomkeyi = :1",
    "DELETE /*+ INDEX(gko pk_gko) */ FROM gko WHERE gkokomkeyi = :1",
    "DELETE /*+ INDEX(kaz pk_kaz) */ FROM kaz WHERE kazkomkeyi = :1",
    "DELETE /*+ INDEX(kom pk_kom) */ FROM kom WHERE komkeyi = :1",
    "DELETE FROM tcz WHERE ( tcztobkeyi = :1 OR tczcobkeyi = :1 ) AND tcztyps = 180",
};

// One row of a component. Article assignments belong to the component as a whole and go only
// with its last row.
const char *const kVariantStatements[] = {
    "DELETE /*+ INDEX(blo pk_blo) */ FROM blo WHERE bloobjkeyi = :1 AND blotyps = 2 AND blokavkeyi = :2",
    "DELETE /*+ INDEX(thn pk_thn) */ FROM thn WHERE thnobjkeyi = :1 AND thntyps = 5 AND thnkavkeyi = :2",
    "DELETE /*+ INDEX(bvw pk_bvw) */ FROM bvw WHERE bvwobjkeyi = :1 AND bvwtyps = 0 AND bvwkavkeyi = :2",
    ("DELETE /*+ INDEX(spz spzsrfkeyi_FK) */ FROM spz WHERE spzsrfkeyi IN ( SELECT /*+ INDEX(srf srfkomkeyi_FK) */ "
     "srfkeyi FROM srf  WHERE srfkomkeyi = :1 AND srfkavkeyi = :2 )"),
    "DELETE /*+ INDEX(srf srfkomkeyi_FK) */ FROM srf WHERE srfkomkeyi = :1 AND srfkavkeyi = :2",
    "DELETE /*+ INDEX(gko pk_gko) */ FROM gko WHERE gkokomkeyi = :1 AND gkokavkeyi = :2",
    "DELETE FROM kom WHERE komkeyi = :1 AND komkavkeyi = :2",
    "DELETE FROM tcz WHERE ( tcztobkeyi = :1 OR tczcobkeyi = :1 ) AND tczvarkeyi = :2 AND tcztyps = 180",
};

// Counts across all variants, so only :1 is bound. COUNT(*) yields 0 for an unknown komkeyi.
const char *const kCountRows = "SELECT /*+ INDEX(kom pk_kom) */ COUNT(*) FROM kom WHERE komkeyi = :1 ";

} // namespace component_eraser_impl

using namespace component_eraser_impl;

// kavkeyi is bound only when withVariant is set, because the whole-component statements have no
// :2.
int32_t ComponentEraserImpl::Run(SQLAccess *access, const char *sql, int32_t komkeyi, int32_t kavkeyi,
                                 bool withVariant) {
    const int32_t rc = withVariant ? SqlRunStatement(access, sql, {SqlBind::Int(1, komkeyi), SqlBind::Int(2, kavkeyi)})
                                   : SqlRunStatement(access, sql, {SqlBind::Int(1, komkeyi)});
    // A negative count sticks: 3 rows and then 2 give 5, but after one -1 the total stays -1 for
    // the rest of the erase, since a partial sum would mislead.
    if (rc == 0 && m_erased >= 0) {
        const int32_t changed = access->RowsAffected();
        m_erased = changed < 0 ? -1 : m_erased + changed;
    }
    return rc;
}

int32_t ComponentEraserImpl::RunComponentStatements(SQLAccess *access, int32_t komkeyi) {
    // The array order matters: spz rows are found through a subselect on srf, so once srf was
    // emptied they could no longer be reached.
    for (const char *sql : kComponentStatements)
        if (int32_t rc = Run(access, sql, komkeyi, 0, false))
            return rc;
    return 0;
}

int32_t ComponentEraserImpl::RunVariantStatements(SQLAccess *access, int32_t komkeyi, int32_t kavkeyi) {
    for (const char *sql : kVariantStatements)
        if (int32_t rc = Run(access, sql, komkeyi, kavkeyi, true))
            return rc;
    return 0;
}

int32_t ComponentEraserImpl::EraseComponent(int32_t komkeyi) {
    m_erased = 0;
    const int32_t rc =
        RunInSessionTransaction(Registry(), [&](SQLAccess *access) { return RunComponentStatements(access, komkeyi); });
    // Rolled back: nothing was erased.
    if (rc)
        m_erased = 0;
    return rc;
}

int32_t ComponentEraserImpl::EraseComponentVariant(const komKeyObj &key) {
    m_erased = 0;
    const int32_t rc = RunInSessionTransaction(Registry(), [&](SQLAccess *access) {
        int32_t rows = 0;
        int32_t step = SqlReadFirstRow(access, kCountRows, {SqlBind::Int(1, key.komkeyi)}, {SqlColumnOut::Int(rows)});
        // No row fetched counts as none.
        if (step == 1)
            step = rows = 0;
        if (step)
            return step;
        // With one row left, or none, the whole-component list runs, which also takes the kaz rows
        // that the variant list leaves alone. With 2 rows only the named variant goes.
        if (rows <= 1)
            return RunComponentStatements(access, key.komkeyi);
        return RunVariantStatements(access, key.komkeyi, key.komkavkeyi);
    });
    if (rc)
        m_erased = 0;
    return rc;
}
