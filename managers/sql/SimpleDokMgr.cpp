// The document operations of SimpleDokMgr that are put together at run time: the narrowed
// project selection, the selection by component, the loads by lists of literal pairs, document
// keys and job keys, the single-row reads and inserts, the role list, the cache dropping, the
// check for changes after the file date and the page range.
#include "managers/sql/SimpleDokMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/stringData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_dok_mgr {

// The fetch code for no further row, which LoadOneByDvf turns into the document's not-found code.
constexpr int32_t kEndOfData = 1;
// Job keys go to the database this many at a time.
constexpr int32_t kLiteralChunk = 200;

} // namespace simple_dok_mgr

using namespace simple_dok_mgr;

// Builds one statement from the conditions that are given. The catalog always applies; structure,
// user, pagination and variant each add their own text and their own bind, and both have to be
// switched by the same flag.
int32_t SimpleDokMgr::LoadByKat(const katKeyObj &catalog, const strKeyObj &structure, const bnuKeyObj &user,
                                const pavKeyObj &pagination, const kavKeyObj &variant, int32_t ordered, ZTObjArr &out) {
    out.Reset(0);
    if (!access)
        return 0;
    // A cleared key object is a condition not given.
    const bool byStructure = structure.strkeyi != 0;
    const bool byUser = !user.bnunamc.IsEmpty();
    const bool byPagination = pagination.pavkeyi != 0;
    const bool byVariant = variant.kavkeyi != 0;
    // The user form finds documents assigned to the user directly or through a group listed in
    // baz. It needs DISTINCT because a document with several matching obz rows would otherwise
    // come back once for each of them.
    ZTString sql(byUser ? "SELECT DISTINCT /*+ INDEX(dok dok_i2) */ %A FROM %T, obz WHERE dokkatkeyi = :1 AND "
                          "dokkeyi = obzobjkeyi AND obztyps = 150 AND dokkavkeyi = obzvarkeyi AND ( obzbnunamc = :3 "
                          "OR obzagrkeyi IN ( SELECT bazagrkeyi FROM baz WHERE bazbnunamc = :3 ) ) "
                        : "SELECT /*+ INDEX(dok dok_i2) */ %A FROM %T WHERE ( dokkatkeyi = :1 ) ");
    if (byStructure)
        sql.AppendText("AND ( dokstrkeyi = :2 ) ");
    if (byPagination)
        sql.AppendText("AND ( dokkeyi IN ( SELECT pagdokkeyi FROM pag WHERE pagpavkeyi = :4 ) ) ");
    if (byVariant)
        sql.AppendText("AND ( dokkavkeyi = :5 ) ");
    if (ordered)
        sql.AppendText("ORDER BY doksnei ");
    dokData row;
    int32_t rc = CompileForDataSet(row, access, sql);
    // Each condition keeps its placeholder number whether or not the others are present, and the
    // bind position is that number less one. With only a variant given, the text holds :1 and :5,
    // bound at positions 0 and 4. A new condition needs a new number rather than the next free
    // position.
    if (rc == 0)
        rc = access->BindInt(0, catalog.katkeyi, 0);
    if (rc == 0 && byStructure)
        rc = access->BindInt(1, structure.strkeyi, 0);
    if (rc == 0 && byUser)
        rc = access->BindWString(2, user.bnunamc, 0);
    if (rc == 0 && byPagination)
        rc = access->BindInt(3, pagination.pavkeyi, 0);
    if (rc == 0 && byVariant)
        rc = access->BindInt(4, variant.kavkeyi, 0);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0)
        rc = SqlFetchRows(*this, row, out);
    // A fetch that fails midway may already have added rows, so the caller gets an empty list
    // instead of a partial one.
    if (rc)
        out.Reset(0);
    return rc;
}

// Goes from the component to its pro rows and from there to the documents of the same variant
// whose pages overlap. Two page ranges overlap when each starts no later than the other ends: a
// document on 10 to 20 and a pro row on 18 to 25 match, as 20 >= 18 and 10 <= 25.
int32_t SimpleDokMgr::LoadByKom(const komKeyObj &component, ZTObjArr &out) {
    dokData row;
    if (component.komkavkeyi != 0)
        return SqlLoadRows(*this, row,
                           "SELECT %A FROM dok WHERE ( dokkeyi, dokkavkeyi ) IN ( SELECT dokkeyi, dokkavkeyi FROM "
                           "dok, pro WHERE ( ( prokeyi, prokavkeyi ) IN ( SELECT komprokeyi, komkavkeyi FROM kom "
                           "WHERE komkeyi = :1 AND komkavkeyi = :2 ) ) AND ( dokkavkeyi = prokavkeyi ) AND ( "
                           "doksnli >= prosnei AND doksnei <= prosnli ) )",
                           {SqlBind::Int(1, component.komkeyi), SqlBind::Int(2, component.komkavkeyi)}, out);
    // Without a variant in the key, the kom rows of every variant supply pro keys; the join on
    // dokkavkeyi = prokavkeyi still pairs each document only with pro rows of its own variant.
    return SqlLoadRows(*this, row,
                       "SELECT %A FROM dok WHERE ( dokkeyi, dokkavkeyi ) IN ( SELECT dokkeyi, dokkavkeyi FROM dok, "
                       "pro WHERE ( prokeyi IN ( SELECT komprokeyi FROM kom WHERE komkeyi = :1 ) ) AND ( dokkavkeyi "
                       "= prokavkeyi ) AND ( doksnli >= prosnei AND doksnei <= prosnli ) )",
                       {SqlBind::Int(1, component.komkeyi)}, out);
}

// The pairs replace %IN% as literal text and stand for prokeyi and prokavkeyi, in that order. The
// outer select by document key keeps a document that overlaps several of the elements from being
// returned more than once by the same statement.
int32_t SimpleDokMgr::LoadByProList(const ZTObjArr &elements, ZTObjArr &out) {
    dokData row;
    return SqlLoadRowsByPairText(
        *this, row,
        "SELECT %A FROM dok WHERE ( dokkeyi, dokkavkeyi ) IN ( SELECT dokkeyi, dokkavkeyi FROM dok, "
        "pro WHERE ( ( prokeyi, prokavkeyi ) IN (%IN%) ) AND ( dokkavkeyi = prokavkeyi ) AND ( "
        "doksnli >= prosnei ) AND ( doksnei <= prosnli ) )",
        "%IN%", elements, kSqlPairChunk, out);
}

// Takes one step more than LoadByProList: the article pairs select aez rows, and these give the
// pro keys. The variant is carried through every step, so an article in one variant does not bring
// in documents of another.
int32_t SimpleDokMgr::LoadByArtList(const ZTObjArr &articles, ZTObjArr &out) {
    dokData row;
    return SqlLoadRowsByPairText(
        *this, row,
        "SELECT %A FROM dok WHERE ( dokkeyi, dokkavkeyi ) IN ( SELECT dokkeyi, dokkavkeyi FROM dok, "
        "pro WHERE ( ( prokeyi, prokavkeyi ) IN ( SELECT aezprokeyi, aezkavkeyi FROM aez WHERE ( "
        "aezartkeyi, aezkavkeyi ) IN (%IN%) ) ) AND ( dokkavkeyi = prokavkeyi ) AND ( doksnli >= "
        "prosnei AND doksnei <= prosnli ) )",
        "%IN%", articles, kSqlPairChunk, out);
}

int32_t SimpleDokMgr::LoadByKeyList(const ZTObjArr &documents, ZTObjArr &out) {
    ZTStrArr chunks;
    // The lists are built before out is emptied, and the loop below reads nothing but these texts,
    // so documents and out may be the same array.
    int32_t rc = BuildRowInLists(documents, chunks, 0);
    out.Reset(0);
    if (!access)
        return rc;
    dokData row;
    for (int32_t i = 0; rc == 0 && i < chunks.GetCount(); ++i) {
        ZTString sql("SELECT %A FROM %T WHERE ( dokkeyi, dokkavkeyi ) IN ");
        sql.Append(chunks.GetAt(i));
        rc = CompileForDataSet(row, access, sql);
        if (rc == 0)
            rc = access->Execute(0);
        // All chunks collect in one result, and the rows are fetched with NoCache, unlike those of
        // LoadByJobList.
        if (rc == 0)
            rc = SqlFetchRows(*this, row, out, SqlFlag::NoCache);
    }
    // One call after the loop ends the select whether the loop ran through or stopped on an error.
    access->EndSelect();
    if (rc)
        out.Reset(0);
    return rc;
}

// The job keys are written into the statement as literal numbers, in slices of kLiteralChunk: 450
// jobs run as three statements with 200, 200 and 50 keys. A failure in a later slice also discards
// the rows of the earlier ones.
int32_t SimpleDokMgr::LoadByJobList(const ZTObjArr &jobs, ZTObjArr &out) {
    out.Reset(0);
    if (!access || jobs.GetCount() == 0)
        return 0;
    dokData row;
    int32_t rc = 0;
    for (int32_t first = 0; rc == 0 && first < jobs.GetCount(); first += kLiteralChunk) {
        ZTString list;
        for (int32_t i = first; i < first + kLiteralChunk && i < jobs.GetCount(); ++i) {
            // Compares with first and not with 0, so that the list of every slice starts without a
            // comma.
            if (i > first)
                list.AppendChar(',');
            list.Append(ZTStringFromLong(SqlKeyColumn(jobs.GetAt(i), 0)));
        }
        ZTString sql("SELECT %A FROM %T, wob, auf WHERE wobobjkeyi = dokkeyi AND wobvarkeyi = dokkavkeyi AND "
                     "wobkeyi = aufwobkeyi AND wobtyps = 150 AND aufkeyi IN (<JOBKEYLIST>)");
        sql.Replace("<JOBKEYLIST>", list, 0);
        rc = CompileForDataSet(row, access, sql);
        if (rc == 0)
            rc = access->Execute(0);
        if (rc == 0)
            rc = SqlFetchRows(*this, row, out);
    }
    if (rc)
        out.Reset(0);
    return rc;
}

// Follows the file row to its dva row and on to the document, taking the variant from the file
// row. The caller's row is cleared first and filled only after a successful read, so after a
// failed or empty read it holds no old document. Without access the result is 0 with a cleared
// row.
int32_t SimpleDokMgr::LoadOneByDvf(const dvfKeyObj &file, dokData &row) {
    row.Clear();
    if (!access)
        return 0;
    dokData read;
    int32_t rc =
        CompileForDataSet(read, access,
                          ZTString("SELECT DISTINCT %A FROM dok, dva, dvf WHERE dvf.dvfkeyi = :1 AND dvfdvakeyi "
                                   "= dvakeyi AND dva.dvadokkeyi = dok.dokkeyi AND dok.dokkavkeyi = "
                                   "dvf.dvfkavkeyi "));
    if (rc == 0)
        rc = access->BindInt(0, file.dvfkeyi, 0);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc)
        return rc;
    rc = FetchIntoDataSet(read, access);
    access->EndSelect();
    // No row is not treated as a database error here: the code becomes 0, and the key test below,
    // which relies on a new dokData having key 0, reports the missing document.
    if (rc == kEndOfData)
        rc = 0;
    if (rc)
        return rc;
    if (read.dokkeyi == 0)
        return VESKNGERR_DOK_NOT_IN_DB;
    row = read;
    // The document is already in row at this point, so a code from CacheMerge reaches the caller
    // together with a filled row.
    return cache ? CacheMerge(row) : 0;
}

// Both early returns leave keys as the caller passed it. A missing access is an error here,
// whereas the loads return 0 for it, because a caller must not take an insert that did not happen
// for a success.
int32_t SimpleDokMgr::InsertForVariants(const dokData &row, const ZTObjArr &variants, ZTObjArr &keys) {
    if (row.dokkatkeyi == 0)
        return VESKNGERR_KAT_NOT_IN_DB;
    if (!access)
        return ZTErr::SQL_DISCON;
    return SqlInsertPerVariant(*this, row, "dokkavkeyi", variants, 0, keys);
}

// The references are tested in the order catalog, variant, vgb, and the first one missing decides
// the code. The insert works on a copy and only the new document key is taken over, so a failed
// insert leaves the caller's row unchanged.
int32_t SimpleDokMgr::InsertChecked(dokData &row) {
    if (row.dokkatkeyi == 0)
        return VESKNGERR_KAT_NOT_IN_DB;
    if (row.dokkavkeyi == 0)
        return VESKNGERR_KAV_NOT_IN_DB;
    if (row.dokvgbkeyi == 0)
        return VESKNGERR_VGB_NOT_IN_DB;
    dokData copy(row);
    // The qualified name is needed: the Insert that SimpleDokMgr declares for a document row hides
    // the base class's three-argument one.
    const int32_t rc = GenericDBMgr::Insert(copy, 1, 1);
    if (rc == 0)
        row.dokkeyi = copy.dokkeyi;
    return rc;
}

// A null keys drops every cached document; otherwise the listed keys decide which ones go.
int32_t SimpleDokMgr::DropCachedDocuments(const ZTKeyArr *keys) {
    return SqlDropCachedOfClass(*this, dokData::kClassId, keys);
}

namespace simple_dok_mgr_outdated {

// The object key a stage reads after the document's two key columns.
enum class Object { Element, Component, Article, Price, ArticleField };

// A head has to select dokkeyi and dokkavkeyi first and the object's key from column 2 on, and has
// to end in IN, because RunStage appends the key list directly. The object value must fit these
// columns, since AddObject reads them by it.
struct Stage {
    const char *head;
    Object object;
};

// Every stage compares a change date of the objects on the document's pages with the date of
// the document's file in the same project variant.
constexpr Stage kStages[] = {
    {"SELECT dokkeyi, dokkavkeyi, prokeyi, prokavkeyi FROM dok, dvf, pro WHERE dvfdvakeyi = dokdvakeyi AND "
     "dvfkavkeyi = dokkavkeyi AND prokavkeyi = dokkavkeyi AND prosnei <= doksnli AND prosnli >= doksnei AND prodlad "
     "> dvfdlad AND (dokkeyi, dokkavkeyi) IN ",
     Object::Element},
    {"SELECT dokkeyi, dokkavkeyi, komkeyi, komkavkeyi FROM dok, dvf, pro, kom WHERE dvfdvakeyi = dokdvakeyi AND "
     "dvfkavkeyi = dokkavkeyi AND prokavkeyi = dokkavkeyi AND prosnei <= doksnli AND prosnli >= doksnei AND "
     "komprokeyi = prokeyi AND ( ( komkavkeyi IS NULL ) OR ( komkavkeyi = 0 ) OR ( komkavkeyi = prokavkeyi ) )AND "
     "komdlad > dvfdlad AND (dokkeyi, dokkavkeyi) IN ",
     Object::Component},
    {"SELECT dokkeyi, dokkavkeyi, artkeyi, artkavkeyi FROM dok, dvf, pro, aez, art WHERE dvfdvakeyi = dokdvakeyi "
     "AND dvfkavkeyi = dokkavkeyi AND prokavkeyi = dokkavkeyi AND prosnei <= doksnli AND prosnli >= doksnei AND "
     "aezprokeyi = prokeyi AND aezkavkeyi = prokavkeyi AND aezartkeyi = artkeyi AND artdlad > dvfdlad AND "
     "(dokkeyi, dokkavkeyi) IN ",
     Object::Article},
    {"SELECT dokkeyi, dokkavkeyi, prsartkeyi, prskavkeyi, prsnums FROM dok, dvf, pro, aez, prs WHERE dvfdvakeyi = "
     "dokdvakeyi AND dvfkavkeyi = dokkavkeyi AND prokavkeyi = dokkavkeyi AND prosnei <= doksnli AND prosnli >= "
     "doksnei AND aezprokeyi = prokeyi AND aezkavkeyi = prokavkeyi AND aezartkeyi = prsartkeyi AND prsdlad > "
     "dvfdlad AND (dokkeyi, dokkavkeyi) IN ",
     Object::Price},
    {"SELECT dokkeyi, dokkavkeyi, aflartkeyi, aflkavkeyi, aflftykeyi FROM dok, dvf, pro, aez, afl WHERE dvfdvakeyi "
     "= dokdvakeyi AND dvfkavkeyi = dokkavkeyi AND prokavkeyi = dokkavkeyi AND prosnei <= doksnli AND prosnli >= "
     "doksnei AND aezprokeyi = prokeyi AND aezkavkeyi = prokavkeyi AND aezartkeyi = aflartkeyi AND afldlad > "
     "dvfdlad AND (dokkeyi, dokkavkeyi) IN ",
     Object::ArticleField},
};

// The current result row's object key (from column 2 on) appended to objects.
int32_t AddObject(SQLAccess *cursor, Object object, ZTObjArr &objects) {
    int32_t key = 0;
    int32_t variant = 0;
    // Reads columns 2 and 3, which all stages have; Price and ArticleField fetch the third part of
    // their key from column 4.
    int32_t rc = SqlColumnReader(cursor, 2)(key)(variant).Result();
    if (rc)
        return rc;
    switch (object) {
    case Object::Element:
        return objects.Add(proKeyObj(key, variant));
    case Object::Component:
        return objects.Add(komKeyObj(key, variant));
    case Object::Article:
        return objects.Add(artKeyObj(key, variant));
    case Object::Price: {
        int16_t number = 0;
        rc = cursor->GetValue(4, number);
        return rc ? rc : objects.Add(prsKeyObj(key, variant, number));
    }
    case Object::ArticleField: {
        int32_t fieldType = 0;
        rc = cursor->GetValue(4, fieldType);
        return rc ? rc : objects.Add(aflKeyObj(key, variant, fieldType));
    }
    }
    return 0;
}

// One stage over the remaining documents: every result row appends its document and object.
int32_t RunStage(SQLAccess *cursor, const Stage &stage, const ZTObjArr &remaining, ZTObjArr &outdated,
                 ZTObjArr &objects) {
    // outdated and objects grow in step, so entry i of one belongs to entry i of the other. A
    // document with three newer elements therefore stands three times in outdated, each time
    // beside a different element.
    ZTStrArr lists;
    int32_t rc = BuildRowInLists(remaining, lists, dokKeyObj::kClassId);
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        ZTString sql(stage.head);
        sql.Append(lists.GetAt(i));
        rc = SqlEachRow(cursor, sql.GetText(), {}, [&](SQLAccess *c) {
            int32_t document = 0;
            int32_t variant = 0;
            int32_t rc = SqlReadColumns(c, document, variant);
            if (rc == 0)
                rc = outdated.Add(dokKeyObj(document, variant));
            // A failure here leaves outdated one entry longer than objects; FindOutdatedDocuments
            // empties both when it sees the code.
            if (rc == 0)
                rc = AddObject(c, stage.object, objects);
            return rc;
        });
    }
    return rc;
}

// Both key parts are compared, because the variants of a document share dokkeyi. The cast relies
// on outdated holding nothing but dokKeyObj entries, which is what RunStage adds.
bool Reported(const ZTObjArr &outdated, const dokKeyObj &document) {
    for (int32_t i = 0; i < outdated.GetCount(); ++i) {
        const auto *key = static_cast<const dokKeyObj *>(outdated.GetAt(i));
        if (key->dokkeyi == document.dokkeyi && key->dokkavkeyi == document.dokkavkeyi)
            return true;
    }
    return false;
}

} // namespace simple_dok_mgr_outdated

// Runs the stages in table order over a shrinking list. For documents A, B and C, if the element
// stage finds A with two newer elements, outdated holds A twice and the component stage is asked
// about B and C only. The table order thus decides which kind of object is reported for a
// document.
int32_t SimpleDokMgr::FindOutdatedDocuments(const ZTObjArr &documents, ZTObjArr &outdated, ZTObjArr &objects) {
    using namespace simple_dok_mgr_outdated;
    outdated.Reset(0);
    objects.Reset(0);
    if (!access || documents.GetCount() == 0)
        return 0;
    ZTObjArr remaining;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < documents.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const dokKeyObj *>(documents.GetAt(i)))
            rc = remaining.Add(*key);
    for (const Stage &stage : kStages) {
        if (rc || remaining.GetCount() == 0)
            break;
        rc = RunStage(access, stage, remaining, outdated, objects);
        // A document is reported by the first stage that finds it only.
        ZTObjArr left;
        for (int32_t i = 0; rc == 0 && i < remaining.GetCount(); ++i) {
            const auto *key = static_cast<const dokKeyObj *>(remaining.GetAt(i));
            if (!Reported(outdated, *key))
                rc = left.Add(*key);
        }
        // The survivors are gathered in left first, since remaining is still being read while they
        // are chosen.
        if (rc == 0) {
            remaining.Reset(0);
            rc = remaining.AddCopies(left);
        }
    }
    if (rc) {
        outdated.Reset(0);
        objects.Reset(0);
    }
    return rc;
}

// Finds the nearest start page after the document's end within the catalog and returns the page
// before it. A document on 10 to 12 with the next start at 17 gives 16; with the next start at 13
// it gives 12, its own last page. The other document may belong to any variant, as D1 is tied by
// catalog alone.
int32_t SimpleDokMgr::GetLastFreePage(const dokKeyObj &key, int32_t &page) {
    page = -1;
    if (!access || key.dokkeyi == 0 || key.dokkavkeyi == 0)
        return 0;
    int32_t value = 0;
    int32_t rc = access->Compile("SELECT min( D1.doksnei ) FROM dok D1, dok D2 WHERE D1.dokkatkeyi = "
                                 "D2.dokkatkeyi AND D1.doksnei > D2.doksnli AND D2.dokkeyi = :1 AND "
                                 "D2.dokkavkeyi = :2");
    if (rc == 0)
        rc = access->BindInt(0, key.dokkeyi, 0);
    if (rc == 0)
        rc = access->BindInt(1, key.dokkavkeyi, 0);
    if (rc == 0)
        rc = access->Execute(0);
    // The code so far is handed in, so a failed compile, bind or execute comes back through the
    // same check as a failed fetch.
    rc = SqlFetchEach(access, rc, [&](SQLAccess *c) { return SqlReadColumns(c, value); });
    if (rc)
        return rc;
    // With no later document the minimum is NULL in a row that still exists, so this test, and not
    // a missing row, is what keeps page at -1.
    if (value > 0)
        page = value - 1;
    return 0;
}

// The key alone selects the rows, so the document moves to the new pages in all its variants.
// first and last have to form a proper range, because the overlap conditions of the loads compare
// against both ends.
int32_t SimpleDokMgr::UpdatePages(int32_t document, int32_t first, int32_t last) {
    if (!access)
        return 0;
    if (document == 0)
        return VESKNGERR_DOK_NOT_IN_DB;
    dokData row;
    return SqlExecute(*this, row, "UPDATE dok SET doksnei = :2, doksnli = :3 WHERE dokkeyi = :1",
                      {SqlBind::Int(1, document), SqlBind::Int(2, first), SqlBind::Int(3, last)}, nullptr, "dok");
}

// Returns one text per role, with the role name followed by its users. The rows Editor/u1,
// Editor/u2 and Layout/u1 become Editor;u1;u2 and Layout;u1. The users are those assigned to the
// document variant directly or through a group, and UNION counts a user found both ways once.
int32_t SimpleDokMgr::LoadRoleUsers(const dokKeyObj &key, ZTObjArr &roles) {
    roles.Reset(0);
    if (!access)
        return 0;
    int32_t rc = access->Compile(
        "SELECT /*+ Ordered */ rolbezc, brzbnunamc FROM brz, rol WHERE rol.rolkeyi = brz.brzrolkeyi AND "
        "brz.brzbnunamc IN ( SELECT /*+ INDEX(obz obz_i2) */ obzbnunamc bnunamc FROM obz WHERE obzobjkeyi = :1 AND "
        "obztyps = 150 AND obzvarkeyi = :2 UNION SELECT /*+ Ordered INDEX(obz obz_i2) */ bazbnunamc bnunamc FROM "
        "obz, baz WHERE obzobjkeyi = :1 AND obztyps = 150 AND obzvarkeyi = :2 AND bazagrkeyi = obzagrkeyi ) ORDER "
        "BY rolbezc, brzbnunamc");
    if (rc == 0)
        rc = BindAllColumns(key, access);
    if (rc == 0)
        rc = access->Execute(0);
    stringData record;
    ZTWString current;
    rc = SqlFetchEach(access, rc, [&](SQLAccess *c) {
        ZTWString role;
        ZTWString user;
        int32_t rc = SqlReadColumns(c, role, user);
        // A change of role closes the record before it and starts a new one. This needs the ORDER
        // BY on rolbezc; unsorted rows would split a role over several records. An empty current
        // means that no role is open yet.
        if (rc == 0 && role != current) {
            if (current.GetLength() > 0)
                rc = roles.Add(record);
            current = role;
            record.value = role;
        }
        if (rc == 0) {
            record.value.AppendChar(u';');
            record.value.Append(user);
        }
        return rc;
    });
    // The last role has no following row to close it, so it is added here.
    if (rc == 0 && current.GetLength() > 0)
        rc = roles.Add(record);
    if (rc)
        roles.Reset(0);
    return rc;
}
