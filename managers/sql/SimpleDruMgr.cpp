// The printing plant of a project variant: the dru row named by the kdr row of the variant's
// numbering row (vdz).
#include "managers/sql/SimpleDruMgr.h"

#include "base/core/string/ZTWString.h"
#include "datamodel/druData.h"
#include "datamodel/kavData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"

int32_t SimpleDruMgr::LoadByKav(const kavKeyObj &variant, druData &row) {
    constexpr int32_t kEndOfData = 1;
    row.Clear();
    if (!access || variant.kavkeyi == 0)
        return 0;
    druData read;
    int32_t rc = CompileForDataSetW(
        read, access,
        ZTWString(
            u"SELECT %A FROM %T, kdr, vdz WHERE drukeyi = kdrdrukeyi AND kdrkeyi = vdzkdrkeyi AND vdzkavkeyi = :1"));
    if (rc == 0)
        rc = access->BindInt(0, variant.kavkeyi, 0);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0)
        rc = FetchIntoDataSet(read, access);
    access->EndSelect();
    if (rc == kEndOfData)
        return 0;
    if (rc)
        return rc;
    if (cache)
        rc = CacheMerge(read);
    row = read;
    return rc;
}
