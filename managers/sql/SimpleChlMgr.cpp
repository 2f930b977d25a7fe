// The first history entry after the mark of each element, read from the history tables: each
// history table is named after its base table with an h appended, and its columns are the three
// change columns and the base table's columns, all under the history table's name.
#include "managers/sql/SimpleChlMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/aezData.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/chlData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"

#include <string>

namespace simple_chl_mgr {

// The named local keeps the text alive until the std::string has copied it.
std::string Name(const ZTDataSet2 &row, int32_t i) {
    const ZTString name = row.ColumnName(i);
    return std::string(name.GetText(), size_t(name.GetLength()));
}

// The history table's columns: the change columns, then the base row's, renamed.
std::string HistoryColumns(const ZTDataSet2 &base, const std::string &history, bool qualified) {
    // The order matters to LoadHistory, which reads the base columns by position behind the change
    // columns. For pro, the column prokeyi becomes prohkeyi: the prefix is cut off by its length
    // and the history name put in front. The prefix itself is not compared, so every column name
    // must begin with its table's code.
    const chlData change;
    const std::string code = base.TableName();
    std::string out;
    auto add = [&](const std::string &column, const std::string &prefix) {
        if (!out.empty())
            out += ", ";
        // The qualifier is the table's name and not an alias, giving proh.prohkeyi. A statement
        // that gives %T an alias must therefore use %I, as the ones with a1 or p1 do.
        if (qualified)
            out += history + ".";
        out += history + column.substr(prefix.size());
    };
    for (int32_t i = 0; i < change.ColumnCount(); ++i)
        add(Name(change, i), "chl");
    for (int32_t i = 0; i < base.ColumnCount(); ++i)
        add(Name(base, i), code);
    return out;
}

ZTString ExpandHistoryPlaceholders(const ZTDataSet2 &base, const char *text) {
    const std::string history = std::string(base.TableName()) + "h";
    std::string out;
    for (const char *p = text; *p; ++p) {
        // The test of p[1] also covers a % at the very end of the text, which is copied as an
        // ordinary character.
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        switch (p[1]) {
        case '%':
            out += '%';
            break;
        case 'T':
            out += history;
            break;
        case 'A':
            out += HistoryColumns(base, history, true);
            break;
        case 'I':
            out += HistoryColumns(base, history, false);
            break;
        default:
            out += '%';
            continue; // copied unchanged; the next character follows as text
        }
        // Steps over the placeholder's letter; the loop's own increment steps over the other
        // character.
        ++p;
    }
    return ZTString(out.c_str());
}

// The element keys once each, ascending, as IN-list texts; none when the elements are not all of
// one variant (variant -1).
int32_t PrepareHistoryKeys(const ZTObjArr &elements, ZTStrArr &lists, int32_t &variant) {
    // The value -1 also marks an element that is not a proKeyObj, so a list that starts with one
    // ends without keys, just like a mixed list.
    variant = -1;
    ZTKeyArr keys;
    keys.SetSorted(1);
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto *key = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
        const int32_t own = key ? key->prokavkeyi : -1;
        if (i == 0) {
            variant = own;
        } else if (own != variant) {
            // With variants 3, 3 and 5, the third element ends the loop here. The keys gathered so
            // far are not turned into lists, so the caller runs no statement and reports success
            // with no rows.
            variant = -1;
            break;
        }
        if (int32_t rc = keys.AddUnique(SqlFirstKey(elements.GetAt(i))))
            return rc;
    }
    return variant == -1 ? 0 : BuildIntInLists(keys, lists);
}

// Runs head, key list and tail as one statement per list and fills two parallel arrays: the entry
// at index i in changes describes the row at index i in rows. The head must end where the list
// belongs, and the tail must use :1 for the variant, the only bind there is.
template <class Base>
int32_t LoadHistory(SQLAccess *access, const ZTObjArr &elements, const char *head, const char *tail, ZTObjArr &changes,
                    ZTObjArr &rows) {
    changes.Reset(0);
    rows.Reset(0);
    if (!access || elements.GetCount() == 0)
        return 0;
    ZTStrArr lists;
    int32_t variant = -1;
    int32_t rc = PrepareHistoryKeys(elements, lists, variant);
    Base base;
    chlData change;
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        ZTString sql(head);
        sql.Append(lists.GetAt(i));
        sql.AppendText(tail);
        // The placeholders are replaced after head, list and tail are joined, so they may stand in
        // either part.
        rc = CompileForDataSet(base, access, ExpandHistoryPlaceholders(base, sql.GetText()));
        if (rc == 0)
            rc = SqlBind::Int(1, variant).BindTo(access);
        if (rc == 0)
            rc = access->Execute(0);
        // The fetch fills change from the leading columns, and the callback reads the base row
        // from those behind. With three change columns, base column 0 is read at position 3, which
        // is why HistoryColumns must keep its order.
        rc = SqlFetchEachInto(access, rc, change, [&](SQLAccess *cursor) {
            int32_t rc = 0;
            for (int32_t c = 0; rc == 0 && c < base.ColumnCount(); ++c)
                rc = ReadColumn(base, cursor, c, int16_t(change.ColumnCount() + c));
            if (rc == 0)
                rc = changes.Add(change);
            if (rc == 0)
                rc = rows.Add(base);
            return rc;
        });
    }
    // Ends the select that a failure may have left open and empties both arrays together, so that
    // they never differ in length for the caller.
    if (rc) {
        access->EndSelect();
        changes.Reset(0);
        rows.Reset(0);
    }
    return rc;
}

} // namespace simple_chl_mgr

using namespace simple_chl_mgr;

// The inner select finds the earliest history time after the mark for each element, and the outer
// one fetches the entry with that time. With a mark at 10:00 and entries at 9:00, 11:00 and 12:00,
// the 11:00 entry is returned. An entry at exactly 10:00 does not count, and an element without a
// mark yields nothing.
int32_t SimpleChlMgr::LoadElementHistory(const ZTObjArr &elements, ZTObjArr &changes, ZTObjArr &rows) {
    return LoadHistory<proData>(
        access, elements,
        "SELECT /*+ Ordered */ %A FROM %T WHERE ( prohkeyi, prohkavkeyi, prohatsd ) IN ( SELECT /*+ INDEX(proh "
        "proh_i3) */ prohkeyi, prohkavkeyi, min( prohatsd ) FROM crp, proh WHERE crpobjkeyi IN ",
        " AND crpvarkeyi = :1 AND crptyps = 1 AND ( crpbnunamc IS NULL OR crpbnunamc = '' ) AND prohkeyi = crpobjkeyi "
        "AND prohkavkeyi = crpvarkeyi AND prohatsd > crprtsd GROUP By prohkeyi, prohkavkeyi )",
        changes, rows);
}

int32_t SimpleChlMgr::LoadArticleHistory(const ZTObjArr &elements, ZTObjArr &changes, ZTObjArr &rows) {
    return LoadHistory<artData>(
        access, elements,
        "SELECT /*+ Ordered INDEX(a1 arth_i3) */ %I FROM %T a1 WHERE ( arthkeyi, arthkavkeyi, arthatsd ) IN ( SELECT "
        "/*+ Ordered INDEX(aez pk_aez) INDEX(crp crp_i2) INDEX(a2 arth_i3) */ \ta2.arthkeyi, a2.arthkavkeyi, min( "
        "a2.arthatsd ) FROM aez, crp, arth a2 WHERE aezprokeyi IN ",
        " AND aezkavkeyi = :1 AND crpobjkeyi = aezprokeyi AND crpvarkeyi = aezkavkeyi AND crptyps = 1 AND ( "
        "crpbnunamc IS NULL OR crpbnunamc = '' ) AND a2.arthkeyi = aezartkeyi AND a2.arthkavkeyi = aezkavkeyi AND "
        "a2.arthatsd > crprtsd GROUP By a2.arthkeyi, a2.arthkavkeyi )",
        changes, rows);
}

// The history table holds the element key itself, so aez is not joined and references no longer in
// aez are found as well. Marks count here whatever their crpbnunamc contains.
int32_t SimpleChlMgr::LoadArticleRefHistory(const ZTObjArr &elements, ZTObjArr &changes, ZTObjArr &rows) {
    return LoadHistory<aezData>(
        access, elements,
        "SELECT /*+ Ordered */ %A FROM %T WHERE ( aezhprokeyi, aezhartkeyi, aezhkavkeyi, aezhatsd ) IN ( SELECT "
        "aezhprokeyi, aezhartkeyi, aezhkavkeyi, min( aezhatsd ) FROM aezh, crp WHERE aezhprokeyi IN ",
        " AND aezhkavkeyi = :1 AND crpobjkeyi = aezhprokeyi AND crpvarkeyi = aezhkavkeyi AND crptyps = 1 AND "
        "aezhatsd > crprtsd GROUP By aezhprokeyi, aezhartkeyi, aezhkavkeyi )",
        changes, rows);
}

// The price number prshnums belongs to the grouping and to the outer comparison, so each price of
// an article has its own first entry: changes to numbers 1 and 2 give two rows.
int32_t SimpleChlMgr::LoadPriceHistory(const ZTObjArr &elements, ZTObjArr &changes, ZTObjArr &rows) {
    return LoadHistory<prsData>(
        access, elements,
        "SELECT /*+ Ordered INDEX(p1 prsh_i3) */ %I FROM %T p1 WHERE ( prshartkeyi, prshkavkeyi, prshnums, prshatsd ) "
        "IN ( SELECT /*+ Ordered INDEX(aez pk_aez) INDEX(crp crp_i2) INDEX(p2 prsh_i3) */ \tp2.prshartkeyi, "
        "p2.prshkavkeyi, prshnums, min( p2.prshatsd ) FROM aez, crp, prsh p2 WHERE aezprokeyi IN ",
        " AND aezkavkeyi = :1 AND crpobjkeyi = aezprokeyi AND crpvarkeyi = aezkavkeyi AND crptyps = 1 AND ( "
        "crpbnunamc IS NULL OR crpbnunamc = '' ) AND p2.prshartkeyi = aezartkeyi AND p2.prshkavkeyi = aezkavkeyi AND "
        "p2.prshatsd > crprtsd GROUP By p2.prshartkeyi, p2.prshkavkeyi, prshnums )",
        changes, rows);
}

// Grouped by aflhftykeyi as well, so an article returns one first entry for each of its changed
// fields. The tail uses :1 twice, and the single bind in LoadHistory serves both places.
int32_t SimpleChlMgr::LoadArticleFieldHistory(const ZTObjArr &elements, ZTObjArr &changes, ZTObjArr &rows) {
    return LoadHistory<aflData>(
        access, elements,
        "SELECT /*+ Ordered INDEX(a1 aflh_i3) */ %I FROM %T a1 WHERE ( aflhartkeyi, aflhkavkeyi, aflhftykeyi, "
        "aflhatsd ) IN ( SELECT /*+ Ordered INDEX(aez pk_aez) INDEX(crp crp_i2) INDEX(a2 aflh_i3) */ \ta2.aflhartkeyi, "
        "a2.aflhkavkeyi, aflhftykeyi, min( a2.aflhatsd ) FROM aez, crp, aflh a2 WHERE aezprokeyi IN ",
        " AND crpvarkeyi = :1 AND aezkavkeyi = :1 AND crpobjkeyi = aezprokeyi AND crpvarkeyi = aezkavkeyi AND crptyps "
        "= 1 AND ( crpbnunamc IS NULL OR crpbnunamc = '' ) AND a2.aflhartkeyi = aezartkeyi AND a2.aflhkavkeyi = "
        "aezkavkeyi AND a2.aflhatsd > crprtsd GROUP By a2.aflhartkeyi, a2.aflhkavkeyi, aflhftykeyi )",
        changes, rows);
}
