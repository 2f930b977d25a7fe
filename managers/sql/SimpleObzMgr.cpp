// Object rights. A user reaches an object through an own right (obzagrkeyi 0, the user's name)
// or through a right of a workgroup the user belongs to (table baz). A workgroup column of 0 is
// a nullable reference and is stored as NULL, so "no workgroup" is tested as 0 or NULL.
#include "managers/sql/SimpleObzMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/bnuData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_obz_mgr {

// Reads, adds and removes object rights and picks the one right that counts for a user. The loads
// for a user fetch own and workgroup rights with one statement; LoadUserRight then ranks them with
// Precedes, while LoadUserRightsByTypes hands them over unranked. LoadGroupsOfObject and
// LoadUsersOfObject split the holders of one object into workgroups and users.
// LoadObjectsOfOtherGroups looks from the other side, at the objects that other workgroups hold
// and the user does not reach.
constexpr int16_t kDocumentType = 150;
// Object types per statement of LoadUserRightsByTypes.
constexpr int32_t kTypesPerStatement = 200;

// Column 0 and 1 of a key object as int32 (0 when the object has no such column).
int32_t IntColumn(const ZTDataSet2 &key, int32_t column) {
    // The column count is tested first, so that address and type are not asked for a column that
    // does not exist. The type test guards the cast below: a column of another type counts as 0.
    if (key.ColumnCount() <= column || !key.ColumnAddress(column) || key.ColumnType(column) != SQL_BIND_INT)
        return 0;
    return *static_cast<const int32_t *>(key.ColumnAddress(column));
}

// Rank of a right for the precedence of LoadUserRight: the user's own right first, then the
// workgroup rights by ascending workgroup key.
bool Precedes(const obzData &a, const obzData &b, const ZTWString &user) {
    const bool ownA = a.obzagrkeyi == 0 && a.obzbnunamc == user;
    const bool ownB = b.obzagrkeyi == 0 && b.obzbnunamc == user;
    // The workgroup keys decide only when both rights are the user's own or neither is.
    if (ownA != ownB)
        return ownA;
    return a.obzagrkeyi < b.obzagrkeyi;
}

} // namespace simple_obz_mgr

using namespace simple_obz_mgr;

// Returns 0 also when the user has no right at all; row is then a freshly constructed obzData, so
// the caller has to look at row and not at the return code.
int32_t SimpleObzMgr::LoadUserRight(const bnuKeyObj &user, const ZTDataSet2 &object, obzData &row) {
    row = obzData();
    if (!access)
        return 0;
    ZTObjArr rights;
    obzData model;
    // The marker :4 stands twice in the text, for the own right and for the membership in baz, and
    // is bound once with the user's name.
    const int32_t rc = SqlLoadRows(
        *this, model,
        "SELECT %A FROM %T WHERE obztyps = :1 AND obzobjkeyi = :2 AND obzvarkeyi = :3 AND ( obzbnunamc = :4 OR "
        "obzagrkeyi IN ( SELECT bazagrkeyi FROM baz WHERE bazbnunamc = :4 ) )",
        {SqlBind::Short(1, kDocumentType), SqlBind::Int(2, IntColumn(object, 0)), SqlBind::Int(3, IntColumn(object, 1)),
         SqlBind::WText(4, user.bnunamc)},
        rights, SqlFlag::NoCache);
    if (rc)
        return rc;
    const obzData *best = nullptr;
    for (int32_t i = 0; i < rights.GetCount(); ++i) {
        const auto *right = static_cast<const obzData *>(rights.GetAt(i));
        // Finds the best right in one pass. Of the workgroup rights 7 and 3 and an own right, in
        // this order, best moves from 7 to 3 to the own right; without the own right 3 would win.
        // Between equal ranks the earlier row stays.
        if (!best || Precedes(*right, *best, user.bnunamc))
            best = right;
    }
    if (best)
        row = *best;
    return 0;
}

// Works in runs of 200 types, each run appending to rows, and clears rows if one of them fails.
// The result can hold several rights for the same object, through the user and through workgroups.
int32_t SimpleObzMgr::LoadUserRightsByTypes(const bnuKeyObj &user, const ZTKeyArr &types, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    obzData model;
    int32_t rc = 0;
    for (int32_t start = 0; rc == 0 && start < types.GetCount(); start += kTypesPerStatement) {
        ZTKeyArr run;
        for (int32_t i = start; rc == 0 && i < types.GetCount() && i < start + kTypesPerStatement; ++i)
            rc = run.Add(types.GetAt(i));
        ZTString sql("SELECT %A FROM %T WHERE obztyps IN (%IN%) AND ( obzbnunamc = :1 OR obzagrkeyi IN ( SELECT "
                     "bazagrkeyi FROM baz WHERE bazbnunamc = :1 ) )");
        if (rc == 0)
            rc = SqlFillKeyList(sql, "%IN%", run);
        if (rc == 0)
            rc = SqlLoadRows(*this, model, sql.GetText(), {SqlBind::WText(1, user.bnunamc)}, rows,
                             SqlFlag::Append | SqlFlag::NoCache);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

// With groupsOnly the test != 0 leaves out NULL as well, since a comparison with NULL is not true
// in SQL; rights without a workgroup are thus dropped however they are stored.
int32_t SimpleObzMgr::LoadByType(int16_t type, ZTObjArr &rows, int32_t groupsOnly) {
    obzData model;
    return SqlLoadRows(*this, model,
                       groupsOnly ? "SELECT %A FROM %T WHERE obztyps = :1 AND obzagrkeyi != 0"
                                  : "SELECT %A FROM %T WHERE obztyps = :1",
                       {SqlBind::Short(1, type)}, rows, SqlFlag::NoCache);
}

int32_t SimpleObzMgr::InsertRight(const obzData &row) {
    obzData copy(row);
    const int32_t rc = Insert(copy, 0, 0);
    // A right that exists already counts as inserted, so that a repeated call succeeds.
    return rc == ZTErr::SQL_NOUNIQ ? 0 : rc;
}

// A workgroup key other than 0 makes it a workgroup right, else the user name identifies it. The
// type and value of the fourth bind must follow the same choice as the text, because :4 is a
// number in one case and a name in the other.
int32_t SimpleObzMgr::DeleteRight(const obzData &row) {
    const bool group = row.obzagrkeyi != 0;
    ZTString sql("DELETE FROM obz WHERE obzobjkeyi = :1 AND obztyps = :2 AND obzvarkeyi = :3 ");
    // A workgroup right has no user name, which may be stored as an empty text or as NULL; Oracle,
    // for one, does not tell them apart. Both forms are therefore tested.
    sql.Append(group ? "AND obzagrkeyi = :4 AND (obzbnunamc = '' OR obzbnunamc IS NULL)" : "AND obzbnunamc = :4");
    const SqlBind fourth = group ? SqlBind::Int(4, row.obzagrkeyi) : SqlBind::WText(4, row.obzbnunamc);
    return SqlExecute(*this, row, sql.GetText(),
                      {SqlBind::Int(1, row.obzobjkeyi), SqlBind::Short(2, row.obztyps),
                       SqlBind::Int(3, row.obzvarkeyi), fourth});
}

// The keys are appended to what groups already holds, but an error empties the array completely,
// earlier entries included.
int32_t SimpleObzMgr::LoadGroupsOfObject(int32_t object, int16_t type, int32_t variant, ZTKeyArr &groups) {
    const obzData model;
    const int32_t rc = SqlLoadIntColumn(*this, model,
                                        "SELECT obzagrkeyi FROM obz WHERE obzobjkeyi = :1 AND obztyps = :2 AND "
                                        "obzvarkeyi = :3 AND (obzbnunamc = '' OR obzbnunamc IS NULL)",
                                        {SqlBind::Int(1, object), SqlBind::Short(2, type), SqlBind::Int(3, variant)},
                                        groups, SqlFlag::Append);
    if (rc)
        groups.FreeBlock();
    return rc;
}

// The counterpart of LoadGroupsOfObject for rights without a workgroup. Names are added behind
// those already in users, and an error drops them all.
int32_t SimpleObzMgr::LoadUsersOfObject(int32_t object, int16_t type, int32_t variant, ZTWStrArr &users) {
    if (!access)
        return 0;
    const obzData model;
    const int32_t rc =
        SqlEachRowFor(access, model,
                      ZTString("SELECT obzbnunamc FROM obz WHERE obzobjkeyi = :1 AND obztyps = :2 AND "
                               "obzvarkeyi = :3 AND ( obzagrkeyi = 0 OR obzagrkeyi IS NULL )"),
                      {SqlBind::Int(1, object), SqlBind::Short(2, type), SqlBind::Int(3, variant)}, [&](SQLAccess *c) {
                          ZTWString name;
                          const int32_t rc = SqlReadColumns(c, name);
                          return rc ? rc : users.Add(name);
                      });
    if (rc == 0)
        return 0;
    users.SetSize(0);
    return rc;
}

// The two output arrays run in parallel: objects[i] and variants[i] describe one hit. Both are
// emptied at the start and again on an error, so that their lengths agree even if the second Add
// of a pair fails.
int32_t SimpleObzMgr::LoadObjectsOfOtherGroups(int16_t type, const bnuKeyObj &user, ZTKeyArr &objects,
                                               ZTKeyArr &variants) {
    objects.FreeBlock();
    variants.FreeBlock();
    if (!access)
        return 0;
    ZTObjArr own;
    int32_t rc = LoadUserRightsByType(user, type, own);
    if (rc)
        return rc;
    const obzData model;
    // NOT EXISTS looks at one right at a time. If the workgroups 3 and 5 hold object 12 and the
    // user belongs to 3, the right of 5 still returns object 12; the comparison with the user's
    // rights in the callback has to sort it out.
    rc = SqlEachRowFor(access, model,
                       ZTString("SELECT DISTINCT obzobjkeyi, obzvarkeyi FROM obz WHERE obztyps = :1 AND obzagrkeyi "
                                "!= 0 AND NOT EXISTS (SELECT 1 FROM baz WHERE bazagrkeyi = obzagrkeyi AND "
                                "bazbnunamc = :2) "),
                       {SqlBind::Short(1, type), SqlBind::WText(2, user.bnunamc)}, [&](SQLAccess *c) {
                           int32_t object = 0;
                           int32_t variant = 0;
                           if (int32_t rc = SqlReadColumns(c, object, variant))
                               return rc;
                           bool reached = false;
                           // Object and variant must both agree: a right to one variant does not
                           // hide another variant of the same object.
                           for (int32_t r = 0; !reached && r < own.GetCount(); ++r) {
                               const auto *right = static_cast<const obzData *>(own.GetAt(r));
                               reached = right->obzobjkeyi == object && right->obzvarkeyi == variant;
                           }
                           // Returning 0 skips this row and lets the loop go on to the next.
                           if (reached)
                               return 0;
                           const int32_t rc = objects.Add(object);
                           return rc ? rc : variants.Add(variant);
                       });
    if (rc) {
        objects.FreeBlock();
        variants.FreeBlock();
    }
    return rc;
}
