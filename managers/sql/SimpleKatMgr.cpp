// The project reads that need guards, several columns per result row or a list marker, the
// rights-free projects behind a workgroup-rights read, and forgetting cached projects.
#include "managers/sql/SimpleKatMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/obzData.h"
#include "datamodel/saiData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SimpleObzMgr.h"
#include "managers/sql/SqlIdioms.h"

namespace simple_kat_mgr {

// The user sees a project through clusters when assigned to none or to all of them, or when
// the project's cluster is one of the user's; :2 is the user.
#define KAT_VISIBLE_BY_CLUSTER                                                                                         \
    "( ( ( NOT EXISTS ( SELECT 1 FROM bcz WHERE bczbnunamc = :2 ) OR ( NOT EXISTS ( SELECT 1 FROM clt WHERE "          \
    "cltkeyi NOT IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) ) ) ) OR ( katcltkeyi != 0 AND "            \
    "katcltkeyi IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) )"

constexpr const char *kKeysByClt = "SELECT %A FROM %T where katcltkeyi = :1";
constexpr const char *kKeysByCltSai = "SELECT %A FROM %T where katcltkeyi = :1 and katsaikeyi = :2";
// Wider than KAT_VISIBLE_BY_CLUSTER: a project whose cluster is 0 or NULL is visible to every user
// here. For a user assigned to some but not all clusters, the name queries built on the macro
// leave such a project out, so the two results can differ.
constexpr const char *kKeysBySaiForUser =
    "SELECT %A FROM %T WHERE katsaikeyi = :1 AND ( ( ( NOT EXISTS ( SELECT 1 FROM bcz WHERE bczbnunamc = :2 ) OR ( "
    "NOT EXISTS ( SELECT 1 FROM clt WHERE cltkeyi NOT IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) ) ) "
    ") OR ( ( katcltkeyi = 0 OR katcltkeyi IS NULL ) OR katcltkeyi IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc "
    "= :2 ) ) )";
// The halves split the projects by whether str has a row for them, and the constant in the fourth
// column records which half a row came from: 1 with structure, 0 without. The final ORDER BY sorts
// both halves together by name.
constexpr const char *kNamesByClt =
    "SELECT katkeyi, katbezc, katspes, 1 FROM %T WHERE katcltkeyi = :1 AND katkeyi IN (SELECT strkatkeyi FROM str) "
    "UNION SELECT katkeyi, katbezc, katspes, 0 FROM %T WHERE katcltkeyi = :1 and katkeyi NOT IN (SELECT strkatkeyi "
    "FROM str) ORDER BY katbezc";
constexpr const char *kNamesByCltSai =
    "SELECT katkeyi, katbezc, katspes, 1 FROM %T WHERE katcltkeyi = :1 AND katsaikeyi = :2 AND katkeyi IN (SELECT "
    "strkatkeyi FROM str) UNION SELECT katkeyi, katbezc, katspes, 0 FROM %T WHERE katcltkeyi = :1 AND katsaikeyi = "
    ":2 AND katkeyi NOT IN (SELECT strkatkeyi FROM str) ORDER BY katbezc";
constexpr const char *kNamesBySaiForUser =
    "SELECT katkeyi, katbezc, katspes, 1 FROM %T WHERE katsaikeyi = :1 and katkeyi IN (SELECT strkatkeyi FROM str) "
    "AND " KAT_VISIBLE_BY_CLUSTER " UNION SELECT katkeyi, katbezc, katspes, 0 FROM %T WHERE katsaikeyi = :1 and "
    "katkeyi NOT IN (SELECT strkatkeyi FROM str) AND " KAT_VISIBLE_BY_CLUSTER " ORDER BY katbezc";
constexpr const char *kNamesByKtyForUser =
    "SELECT katkeyi, katbezc, katspes, 1 FROM %T WHERE katktykeyi = :1 and katkeyi IN (SELECT strkatkeyi FROM str) "
    "AND " KAT_VISIBLE_BY_CLUSTER " UNION SELECT katkeyi, katbezc, katspes, 0 FROM %T WHERE katktykeyi = :1 and "
    "katkeyi NOT IN (SELECT strkatkeyi FROM str)  AND " KAT_VISIBLE_BY_CLUSTER " ORDER BY katbezc";
// A project with an obz row of type :3 on its own key is left out, whichever user or group that
// row names.
constexpr const char *kWithoutObjectRights =
    "SELECT katkeyi FROM %T WHERE NOT EXISTS (SELECT 1 FROM obz O1 WHERE O1.obztyps = :3 AND O1.obzobjkeyi = "
    "katkeyi) AND (NOT EXISTS (SELECT 1 fROM obz O2 WHERE O2.obztyps = :2 AND O2.obzobjkeyi = katktykeyi AND "
    "(O2.obzbnunamc = :1 OR O2.obzagrkeyi IN (SELECT bazagrkeyi FROM baz WHERE bazbnunamc = :1 ))) OR katktykeyi "
    "IN (SELECT O3.obzobjkeyi FROM obz O3 WHERE O3.obztyps = :2 AND (O3.obzbnunamc = :1 OR O3.obzagrkeyi IN (SELECT "
    "bazagrkeyi FROM baz WHERE bazbnunamc = :1))))";
// DISTINCT is needed because one project can match several of the listed pro rows and would
// otherwise be returned once for each.
constexpr const char *kKeysByKtyKavPros =
    "SELECT DISTINCT katkeyi FROM %T, pro WHERE katktykeyi = :1 AND katinac = provf10c AND provf10c != '' AND "
    "provf10c IS NOT NULL AND prokavkeyi = :2 AND prokeyi IN (<PROKEYLIST>)";

#undef KAT_VISIBLE_BY_CLUSTER

// The rows of sql become key objects of their katkeyi; each row is merged into the cache.
int32_t LoadKeyObjects(SimpleKatMgr &mgr, const char *sql, SqlBinds binds, ZTObjArr &keys) {
    SQLAccess *cursor = mgr.GetAccess();
    katData row;
    // The callback ignores its cursor because row is already filled when it runs. The statements
    // passed in therefore select %A, not hand-picked columns, and the merge below gets the row
    // from that.
    const int32_t rc = SqlEachRowInto(cursor, row, ZTString(sql), binds, [&](SQLAccess *) {
        int32_t rc = keys.Add(katKeyObj(row.katkeyi));
        // The cache is optional; without one the keys are still collected.
        if (rc == 0 && mgr.GetCache())
            rc = mgr.CacheMerge(row);
        return rc;
    });
    if (rc == 0)
        return 0;
    // A failure part way leaves no partial key list, but rows merged into the cache before it are
    // not taken back here.
    keys.Reset(0);
    return rc;
}

// Key, name, kind and structure flag of each row, into three parallel arrays.
int32_t LoadNamesKindsFlags(SimpleKatMgr &mgr, const char *sql, SqlBinds binds, ZTObjArr &names, ZTKeyArr &kinds,
                            ZTKeyArr &structured) {
    SQLAccess *cursor = mgr.GetAccess();
    katData row;
    KeyNameData record;
    const int32_t rc = SqlEachRowFor(cursor, row, ZTString(sql), binds, [&](SQLAccess *c) {
        int32_t kind = 0;
        int32_t flag = 0;
        // Columns are read by position: key, name, kind, flag. Every statement passed to this
        // function must select them in this order, in both halves of its UNION.
        int32_t rc = SqlReadColumns(c, record._nKey, record._aName, kind, flag);
        // Index i must mean the same project in all three arrays, so each record adds one entry to
        // each of them, and a failed step skips the remaining ones.
        if (rc == 0)
            rc = names.Add(record);
        if (rc == 0)
            rc = kinds.Add(kind);
        if (rc == 0)
            rc = structured.Add(flag);
        return rc;
    });
    if (rc == 0)
        return 0;
    // If, say, the name was added but the kind was not, the arrays would differ in length and no
    // longer match by index, so all three are emptied.
    names.Reset(0);
    kinds.FreeBlock();
    structured.FreeBlock();
    return rc;
}

// Callers run this before their guards, so that an early return hands back three empty arrays and
// not the contents of an earlier call.
void ClearNames(ZTObjArr &names, ZTKeyArr &kinds, ZTKeyArr &structured) {
    names.Reset(0);
    kinds.FreeBlock();
    structured.FreeBlock();
}

} // namespace simple_kat_mgr

using namespace simple_kat_mgr;

int32_t SimpleKatMgr::LoadKeysByClt(const cltKeyObj &clt, const saiKeyObj &sai, ZTObjArr &keys) {
    keys.Reset(0);
    // The cluster key must be positive, while the sai key may be 0, which means no filter on it.
    // Refused arguments give success with an empty list, not an error.
    if (!access || clt.cltkeyi <= 0 || sai.saikeyi < 0)
        return 0;
    // Cluster 5 with sai 0 runs the statement with one placeholder; cluster 5 with sai 9 needs the
    // one that also has :2. Statement and bind list must be switched together.
    if (sai.saikeyi == 0)
        return LoadKeyObjects(*this, kKeysByClt, {SqlBind::Int(1, clt.cltkeyi)}, keys);
    return LoadKeyObjects(*this, kKeysByCltSai, {SqlBind::Int(1, clt.cltkeyi), SqlBind::Int(2, sai.saikeyi)}, keys);
}

int32_t SimpleKatMgr::LoadKeysBySaiForUser(const bnuKeyObj &user, const saiKeyObj &sai, ZTObjArr &keys) {
    keys.Reset(0);
    if (!access)
        return 0;
    // Unlike in LoadKeysByClt, a sai key of 0 does not lift the filter here: it is bound as it is
    // and matches projects whose katsaikeyi is 0.
    return LoadKeyObjects(*this, kKeysBySaiForUser, {SqlBind::Int(1, sai.saikeyi), SqlBind::WText(2, user.bnunamc)},
                          keys);
}

int32_t SimpleKatMgr::LoadKeyNamesByClt(const cltKeyObj &clt, const saiKeyObj &sai, ZTObjArr &names, ZTKeyArr &kinds,
                                        ZTKeyArr &structured) {
    ClearNames(names, kinds, structured);
    // The same limits as in LoadKeysByClt, so that keys and names of a cluster can be asked for
    // with the same arguments.
    if (!access || clt.cltkeyi <= 0 || sai.saikeyi < 0)
        return 0;
    if (sai.saikeyi == 0)
        return LoadNamesKindsFlags(*this, kNamesByClt, {SqlBind::Int(1, clt.cltkeyi)}, names, kinds, structured);
    return LoadNamesKindsFlags(*this, kNamesByCltSai, {SqlBind::Int(1, clt.cltkeyi), SqlBind::Int(2, sai.saikeyi)},
                               names, kinds, structured);
}

int32_t SimpleKatMgr::LoadKeyNamesBySaiForUser(const bnuKeyObj &user, const saiKeyObj &sai, ZTObjArr &names,
                                               ZTKeyArr &kinds, ZTKeyArr &structured) {
    ClearNames(names, kinds, structured);
    if (!access)
        return 0;
    // The user name is bound once as :2, although the visibility condition repeats that
    // placeholder in both halves of the UNION. The sai key is not checked and 0 is compared
    // literally.
    return LoadNamesKindsFlags(*this, kNamesBySaiForUser,
                               {SqlBind::Int(1, sai.saikeyi), SqlBind::WText(2, user.bnunamc)}, names, kinds,
                               structured);
}

int32_t SimpleKatMgr::LoadKeyNamesByKtyForUser(const bnuKeyObj &user, const ktyKeyObj &kty, ZTObjArr &names,
                                               ZTKeyArr &kinds, ZTKeyArr &structured) {
    ClearNames(names, kinds, structured);
    if (!access)
        return 0;
    // Same shape as the query by sai, but :1 is now compared with katktykeyi. A project type of 0
    // is passed through as a plain value.
    return LoadNamesKindsFlags(*this, kNamesByKtyForUser,
                               {SqlBind::Int(1, kty.ktykeyi), SqlBind::WText(2, user.bnunamc)}, names, kinds,
                               structured);
}

int32_t SimpleKatMgr::LoadKeysWithoutObjectRights(const bnuKeyObj &user, ZTObjArr &keys) {
    keys.Reset(0);
    // An empty user name is answered with an empty list before any rights are read.
    if (!access || user.bnunamc.GetLength() == 0)
        return 0;
    ZTObjArr groupRights;
    SimpleObzMgr rights(access, cache);
    int32_t rc = rights.LoadByType(2, groupRights, 1);
    // The loaded rights serve only as a test and their contents are not used. When there are none,
    // the method returns success with no keys and the project query is not run, so an empty result
    // does not mean that every project has rights of its own.
    if (rc || groupRights.GetCount() == 0)
        return rc;
    katKeyObj key;
    // The numbers are values of obztyps: 0 for the rows compared with the project type, 2 for
    // those compared with the project itself. Project 40 is thus left out as soon as obz has a row
    // with obztyps 2 and obzobjkeyi 40.
    rc =
        SqlEachRowFor(access, key, ZTString(kWithoutObjectRights),
                      {SqlBind::WText(1, user.bnunamc), SqlBind::Short(2, 0), SqlBind::Short(3, 2)}, [&](SQLAccess *c) {
                          // The key object doubles as the row, since a single column is selected.
                          // With no full project at hand, nothing is merged into the cache, unlike
                          // in LoadKeyObjects.
                          const int32_t rc = SqlReadColumns(c, key.katkeyi);
                          return rc ? rc : keys.Add(key);
                      });
    if (rc == 0)
        return 0;
    keys.Reset(0);
    return rc;
}

int32_t SimpleKatMgr::LoadKeysByKtyKavPros(const ktyKeyObj &kty, const kavKeyObj &kav, const ZTKeyArr &elements,
                                           ZTObjArr &keys) {
    keys.Reset(0);
    // An empty element list has to end here, because it would leave the IN condition of the
    // statement without a single key.
    if (!access || kty.ktykeyi == 0 || kav.kavkeyi == 0 || elements.GetCount() == 0)
        return 0;
    ZTString sql(kKeysByKtyKavPros);
    // The marker is replaced in a local copy of the text, and the constant stays usable for the
    // next call. If filling fails, the query is skipped and the error leaves through the common
    // exit below.
    int32_t rc = SqlFillKeyList(sql, "<PROKEYLIST>", elements);
    katData row;
    if (rc == 0)
        rc = SqlEachRowFor(access, row, sql, {SqlBind::Int(1, kty.ktykeyi), SqlBind::Int(2, kav.kavkeyi)},
                           [&](SQLAccess *c) {
                               int32_t project = 0;
                               const int32_t rc = SqlReadColumns(c, project);
                               return rc ? rc : keys.Add(katKeyObj(project));
                           });
    if (rc == 0)
        return 0;
    keys.Reset(0);
    return rc;
}

int32_t SimpleKatMgr::DropCached(const ZTKeyArr *keys) {
    // The class id limits this to cached projects. The pointer goes on unchecked, so the meaning
    // of a null list is decided by the called function.
    return SqlDropCachedOfClass(*this, katData::kClassId, keys);
}
