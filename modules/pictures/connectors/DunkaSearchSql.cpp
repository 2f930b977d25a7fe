// The customer edition's search statements. Values from the search data never enter the
// statement text: each becomes the next placeholder and is bound by the search.
#include "modules/pictures/connectors/DunkaPictCon2.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/connectors/DunkaAttrType.h"
#include "modules/pictures/connectors/DunkaSearchData.h"

#include <memory>
#include <new>
#include <string>

namespace dunka_search_sql {

// The value is stored first and the new count becomes its number, so with one value already in
// `binds` the next one is :2. RunSearch binds entry i at position i, so values must be added in
// the order in which their placeholders appear in the statement.
ZTString Placeholder(std::vector<ZTString> &binds, const ZTString &value) {
    binds.push_back(value);
    ZTString text(":");
    text += std::to_string(binds.size()).c_str();
    return text;
}

bool HasWildcard(const ZTString &value, const char *wildcards) {
    // Null is replaced by an empty text because a std::string must not be built from a null
    // pointer.
    const std::string text(value.GetText() ? value.GetText() : "");
    return text.find_first_of(wildcards) != std::string::npos;
}

ZTString Number(int32_t value) {
    return ZTString(std::to_string(value).c_str());
}

} // namespace dunka_search_sql

// A '%' already in place is not doubled: "abc" becomes "%abc%", or "abc%" when the name must start
// with it, and an empty name becomes a single "%". The result always ends in '%', so
// AppendCondition always compares it with LIKE.
ZTString DunkaPictCon2::SearchPattern(const ZTString &name, bool startsWith) {
    std::string pattern(name.GetText() ? name.GetText() : "");
    if (!startsWith && (pattern.empty() || pattern.front() != '%'))
        pattern.insert(pattern.begin(), '%');
    if (pattern.empty() || pattern.back() != '%')
        pattern.push_back('%');
    return ZTString(pattern.c_str());
}

// Writes " AND " as soon as `text` holds anything, which lets BuildArticleSelect pass its
// half-built statement directly.
void DunkaPictCon2::AppendCondition(ZTString &text, const char *column, const ZTString &value, bool ignoreCase,
                                    const ZTString &databaseKind, std::vector<ZTString> &binds) {
    if (!text.IsEmpty())
        text += " AND ";
    ZTString bound(value);
    // Both sides have to be upper-cased, the value here and the column by the database. "%abc%" is
    // bound as "%ABC%" and compared with NLS_UPPER(column), or with upper(column) when the kind is
    // exactly "Sybase".
    if (ignoreCase) {
        bound.MakeUpper();
        const bool sybase = databaseKind.Compare("Sybase") == 0;
        text += sybase ? "upper(" : "NLS_UPPER(";
        text += column;
        text += ")";
    } else {
        text += column;
    }
    // An underscore counts as a wildcard too: "A_1" is compared with LIKE, "A1" with an equals
    // sign.
    text += dunka_search_sql::HasWildcard(bound, "%_") ? " LIKE " : " = ";
    text += dunka_search_sql::Placeholder(binds, bound);
}

// Adds one subselect over the articles' attribute values: conditions are alternatives, while the
// values inside one condition must all match. Without conditions `text` stays untouched, which the
// caller tests. Placeholders continue the numbering in `binds`, so after a name bound as :1 the
// first attribute value is :2.
void DunkaPictCon2::BuildAttributeCondition(int32_t referenceSystem, AttrAndValuesArr *values, ZTString &text,
                                            std::vector<ZTString> &binds) {
    using namespace dunka_search_sql;
    if (!values || values->GetCount() == 0)
        return;
    ZTString sql("obj.glbartid IN ( SELECT AtvRefObj.glbartid FROM wfs_artatvref AtvRefObj, wfs_artatvmgt AtvMgtObj "
                 "WHERE AtvRefObj.artrefsys = ");
    sql += Number(referenceSystem);
    sql += " AND AtvRefObj.atvid = AtvMgtObj.atvid AND AtvRefObj.artattid = AtvMgtObj.artattid AND (";
    static const char *const kTextEquals[] = {" AND AtvMgtObj.attvalt01s =  ", " AND AtvMgtObj.attvalt02s = ",
                                              " AND AtvMgtObj.attvalt03s = "};
    static const char *const kTextLike[] = {" AND AtvMgtObj.attvalt01s like ", " AND AtvMgtObj.attvalt02s like ",
                                            " AND AtvMgtObj.attvalt03s like "};
    static const char *const kNumber[] = {" AND AtvMgtObj.attvaln01 = ", " AND AtvMgtObj.attvaln02 = "};
    for (int32_t i = 0; i < values->GetCount(); ++i) {
        const AttrAndValues *entry = values->GetEntry(i);
        if (!entry || !entry->type)
            continue;
        if (i > 0)
            sql += " OR ";
        sql += " ( AtvMgtObj.artattid = ";
        sql += Number(entry->type->attributeId);
        for (int32_t v = 0; v < 3; ++v) {
            const ZTString &value = entry->values[v];
            // Value v needs a declared count of at least v + 1: with a count of 2 the third text
            // is ignored. An empty text sets no limit.
            if (entry->type->valueCount < v + 1 || value.IsEmpty())
                continue;
            if (entry->type->valueType == 1) {
                sql += HasWildcard(value, "%.") ? kTextLike[v] : kTextEquals[v];
                sql += Placeholder(binds, value);
                sql += " ";
            } else if (v < 2) {
                // Numbers have two columns only.
                sql += kNumber[v];
                sql += Placeholder(binds, value);
            }
        }
        sql += ") ";
    }
    sql += ")) ";
    text += sql;
}

// `binds` is cleared first so that numbering starts at :1, and the name is bound before the
// attribute values because it stands earlier in the statement. The image id must stay the first
// selected column, since RunSearch reads the key from column 0.
void DunkaPictCon2::BuildArticleSelect(int32_t referenceSystem, DunkaSearchData &data, const ZTString &databaseKind,
                                       ZTString &out, std::vector<ZTString> &binds) {
    using namespace dunka_search_sql;
    binds.clear();
    ZTString sql("SELECT obj2.glbbldid, obj.glbartid, obj.artrefsys, obj.artrefkey01, obj.artrefkey02, obj.artbezdisp, "
                 "obj.artbezsrch FROM wfs_artbas obj, wfs_artimg obj2 WHERE  obj.artrefsys = ");
    sql += Number(referenceSystem);
    const ZTString article = data.GetArticleNo();
    const std::string digits(article.GetText() ? article.GetText() : "");
    // Only a number reaches the text itself.
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) {
        // An empty article number, or one with any other character such as "12a", adds no
        // condition.
        sql += " AND obj.artrefkey01 = ";
        sql += article;
    }
    if (!data.GetName().IsEmpty())
        AppendCondition(sql, "obj.artbezsrch", SearchPattern(data.GetName(), data.GetStartsWith() != 0),
                        data.GetIgnoreCase() != 0, databaseKind, binds);
    if (AttrAndValuesArr *values = data.GetAttrAndValues()) {
        // Built in a separate string so that " AND " is written only when a condition came out.
        ZTString condition;
        BuildAttributeCondition(referenceSystem, values, condition, binds);
        if (!condition.IsEmpty()) {
            sql += " AND ";
            sql += condition;
        }
    }
    sql += " AND obj.glbartid = obj2.glbobjid AND obj2.glbobjtyp = 1 ";
    out = sql;
}

void DunkaPictCon2::BuildReferenceSelect(DunkaSearchData &data, ZTString &out, std::vector<ZTString> &binds) {
    binds.clear();
    std::string sql("SELECT DISTINCT r.refid, m.reftype FROM katref r, katinf i, wfs_imgmgt m WHERE r.katid = i.katid "
                    "AND r.refid = m.glbimgid AND i.kattyp = 2 AND r.refsysid = 1 AND i.katvalid = 1 AND NOT EXISTS ( "
                    "SELECT 1 FROM wfs_imgst s WHERE s.vlnum IN (<VLLIST>) AND s.glbimgid = r.refid AND "
                    "s.glbimgst = 8 ) AND EXISTS ( SELECT 1 FROM wfs_imgmgt m2 WHERE m2.glbimgid = r.refid AND "
                    "m2.reftype IN (<TYPELIST>) ) ");
    if (!data.GetName().IsEmpty()) {
        ZTString pattern = SearchPattern(data.GetName(), data.GetStartsWith() != 0);
        // The pattern is upper-cased whatever the ignore-case setting says, and i.katsrch is
        // compared as stored.
        pattern.MakeUpper();
        sql += "AND i.katsrch LIKE ";
        sql += dunka_search_sql::Placeholder(binds, pattern).GetText();
        sql += " ";
    }
    // Type 2 covers the reference types 2 and 3; any other type stands for itself, so type 1 gives
    // IN (1).
    const std::string types = data.GetSearchType() == 2 ? "2, 3" : std::to_string(data.GetSearchType());
    // The lengths 10 and 8 are those of the two markers, and each marker must be present, because
    // replace throws when find returns npos. Change a marker and its length together.
    sql.replace(sql.find("<TYPELIST>"), 10, types);
    // 0 is always in the list: a VL of 7 gives IN (0, 7), a VL of 0 gives IN (0).
    const std::string vl = data.GetVL() != 0 ? "0, " + std::to_string(data.GetVL()) : "0";
    sql.replace(sql.find("<VLLIST>"), 8, vl);
    out = ZTString(sql.c_str());
}

// An empty array yields a list without elements, which standard SQL does not accept, so callers
// make sure there is at least one key.
ZTString DunkaPictCon2::FormatInList(const ZTKeyArr &keys) {
    ZTString text(" IN ( ");
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        if (i > 0)
            text += ", ";
        text += dunka_search_sql::Number(keys.GetAt(i));
    }
    text += " ) ";
    return text;
}

namespace dunka_search_sql {

// Runs a search statement with its values and adds each row's key: at most 500 rows, and never
// beyond what the key array holds.
int32_t RunSearch(SQLAccess *access, const ZTString &sql, const std::vector<ZTString> &binds, bool withType,
                  ZTKeyArr &keys) {
    int32_t rc = access->Compile(sql.GetText());
    // Positions count from 0 while placeholders count from 1, so binds[0] belongs to :1. The first
    // error ends the loop and skips Execute.
    for (size_t i = 0; rc == 0 && i < binds.size(); ++i)
        rc = access->BindString(static_cast<int16_t>(i), binds[i]);
    if (rc == 0)
        rc = access->Execute(0);
    int32_t taken = 0;
    return SqlFetchEach(access, rc, [&](SQLAccess *cursor) -> int32_t {
        int32_t id = 0;
        int16_t type = 0;
        int32_t read = cursor->GetValue(0, id);
        if (read == 0 && withType)
            read = cursor->GetValue(1, type);
        if (read != 0)
            return read;
        // Tested before adding, and keys the caller already had count as well: an article search
        // that starts with 32767 keys fails on its first row.
        if (keys.GetCount() >= DunkaPictCon2::kMaxKeys)
            return PictErr::TOO_MANY_ASSETS;
        // The last decimal digit carries the reference type: image 1234 of type 3 becomes 12343,
        // and 12340 in the article search, which reads no type.
        if (const int32_t added = keys.Add(id * 10 + (withType ? type : 0)))
            return added;
        // The 500th added row ends the fetch as if the rows had run out, so a cut-off result is
        // not reported as an error.
        return ++taken >= DunkaPictCon2::kMaxSearchRows ? kSqlEndOfRows : 0;
    });
}

} // namespace dunka_search_sql

ZTString DunkaPictCon2::GetDatabaseKind(SQLAccess *access) {
    // The dialect's upper-case function tells the two back ends apart.
    ZTString upper;
    access->GetUpperFunction(upper);
    // Any answer other than "upper", in whatever letter case, counts as "Oracle". AppendCondition
    // relies on this exact spelling of "Sybase".
    return ZTString(upper.CompareNoCase("upper") == 0 ? "Sybase" : "Oracle");
}

void DunkaPictCon2::Trace(const std::string &line) const {
    ZTPicIfc *pictures = GetPicIfc();
    if (!pictures || !pictures->IsTraceOn())
        return;
    if (SubErrHand *log = pictures->GetErrorHandler())
        ZTDiscard(log->WriteLogA(ZTString(line.c_str())), "a lost trace line changes nothing");
}

// Searches reference system 1 only. The keys are not emptied here, so results join those the
// caller passed in; without a database access they stay as they were and the result is ALLOCERR.
int32_t DunkaPictCon2::SelectArticleBef(ZTKeyArr &keys) {
    Trace("DunkaPicCon2::SelectArticleBef(<KeyArr& rKeyArr>) {");
    int32_t rc = ZTErr::ALLOCERR;
    if (SQLAccess *access = GetSQLAccess()) {
        ZTString sql;
        std::vector<ZTString> binds;
        BuildArticleSelect(1, m_searchData, GetDatabaseKind(access), sql, binds);
        rc = dunka_search_sql::RunSearch(access, sql, binds, false, keys);
    }
    Trace("} " + std::to_string(rc) + "=DunkaPicCon2::SelectArticleBef()");
    return rc;
}

int32_t DunkaPictCon2::SelectBef(ZTKeyArr &keys) {
    Trace("DunkaPicCon2::SelectBef(<KeyArr& rKeyArr>) {");
    // Emptied before the database is even asked for, so a failed search never leaves the keys of
    // an earlier one behind.
    keys.FreeBlock();
    int32_t rc = ZTErr::ALLOCERR;
    if (SQLAccess *access = GetSQLAccess()) {
        ZTString sql;
        std::vector<ZTString> binds;
        BuildReferenceSelect(m_searchData, sql, binds);
        rc = dunka_search_sql::RunSearch(access, sql, binds, true, keys);
    }
    Trace("} " + std::to_string(rc) + "=DunkaPicCon2::SelectBef() count=" + std::to_string(keys.GetCount()));
    return rc;
}

// Works in two steps: first the numbers of the matching reference systems, then the attribute
// types of all of them in one statement, grouped by system in m_attributeTypes. That map also
// serves as the "already read" mark.
int32_t DunkaPictCon2::LoadAttributeTypes() {
    if (!m_attributeTypes.empty())
        return 0;
    SQLAccess *access = GetSQLAccess();
    if (!access)
        return ZTErr::ALLOCERR;
    ZTKeyArr systems;
    int32_t rc = SqlEachRow(access,
                            "SELECT obj.artrefsys, obj.artrefbez, obj.artrefkeycnt FROM wfs_artrefsys obj WHERE "
                            "obj.artrefbez = 'KVX2' ",
                            {}, [&](SQLAccess *cursor) -> int32_t {
                                int32_t system = 0;
                                if (cursor->GetValue(0, system) != 0)
                                    return 0;
                                return systems.Add(system);
                            });
    // No matching system is a success with an empty map, so the next call asks the database again.
    // It also keeps an empty list away from FormatInList.
    if (rc != 0 || systems.GetCount() == 0)
        return rc;
    ZTString sql("SELECT obj.artrefsys, obj.artattid, obj.srchkey, obj.editkey, obj.artattdisp, obj.artattbez01, "
                 "obj.artattbez02, obj.artattbez03, obj2.artatttyp, obj2.artattcnt FROM wfs_artattd obj, "
                 "wfs_artattm obj2 WHERE obj.artattid = obj2.artattid AND obj.artrefsys ");
    if (systems.GetCount() == 1) {
        sql += " = ";
        sql += dunka_search_sql::Number(systems.GetAt(0));
    } else {
        sql += FormatInList(systems);
    }
    return SqlEachRow(access, sql.GetText(), {}, [&](SQLAccess *cursor) -> int32_t {
        std::unique_ptr<_AttrType> type(new (std::nothrow) _AttrType);
        if (!type)
            return ZTErr::ALLOCERR;
        int32_t system = 0;
        // A row whose values cannot be read is left out.
        if (cursor->GetValue(0, system) != 0 || cursor->GetValue(1, type->attributeId) != 0 ||
            cursor->GetValue(2, type->searchKey) != 0 || cursor->GetValue(3, type->editKey) != 0 ||
            cursor->GetValue(4, type->displayText) != 0 || cursor->GetValue(5, type->names[0]) != 0 ||
            cursor->GetValue(6, type->names[1]) != 0 || cursor->GetValue(7, type->names[2]) != 0 ||
            cursor->GetValue(8, type->valueType) != 0 || cursor->GetValue(9, type->valueCount) != 0)
            return 0;
        // The index operator creates an empty entry when a system is first seen; later rows of
        // that system find its owner already there.
        std::unique_ptr<_RefSysAttrTypes> &owner = m_attributeTypes[system];
        if (!owner)
            owner.reset(new (std::nothrow) _RefSysAttrTypes(system));
        if (!owner) {
            // The empty entry has to go, or the map would count as loaded while holding a null
            // owner.
            m_attributeTypes.erase(system);
            return ZTErr::ALLOCERR;
        }
        owner->types.push_back(std::move(type));
        return 0;
    });
}

// The map is ordered by system number, so its first entry is the lowest. The connector keeps
// ownership of the returned object.
_RefSysAttrTypes *DunkaPictCon2::GetFirstAttributeTypes() {
    if (m_attributeTypes.empty())
        ZTDiscard(LoadAttributeTypes(), "no attribute types to offer is the answer");
    return m_attributeTypes.empty() ? nullptr : m_attributeTypes.begin()->second.get();
}

// Every type other than 0 goes to the reference search, so the caller's keys are replaced for
// those and extended for type 0.
int32_t DunkaPictCon2::GetSelectedPics(ZTKeyArr &keys) {
    Trace("DunkaPicCon2::GetSelectedPics(<KeyArr& rKeyArr>) GetSearchType()=" +
          std::to_string(m_searchData.GetSearchType()) + " {");
    const int32_t rc =
        m_searchData.GetSearchType() != DunkaSearchData::kArticleSearch ? SelectBef(keys) : SelectArticleBef(keys);
    // Trace tests the switch itself; testing it here as well spares building a line of possibly
    // thousands of keys for nothing.
    if (GetPicIfc() && GetPicIfc()->IsTraceOn()) {
        std::string line("rKeys:");
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            if (i > 0)
                line += ",";
            line += std::to_string(keys.GetAt(i));
        }
        Trace(line);
    }
    return rc;
}

// Null when there is no picture interface, so callers test the result before use.
SQLAccess *DunkaPictCon2::GetSQLAccess() const {
    return GetPicIfc() ? GetPicIfc()->GetSQLAccess() : nullptr;
}

// The workgroup is looked up even when the base configuration fails. Clearing the recent list
// deletes no record, since m_images owns them.
int32_t DunkaPictCon2::Configure(ZTWConfig *central) {
    int32_t rc = ZTPictCon2::Configure(central);
    // A new configuration starts the thumbnail list afresh.
    m_recent.clear();
    m_userWorkgroup = 0;
    SQLAccess *access = GetSQLAccess();
    ZTWString user;
    if (GetPicIfc())
        GetPicIfc()->GetUserName(user);
    // Without a database access or a user name the workgroup stays 0 and the base result alone
    // counts.
    if (!access || user.IsEmpty())
        return rc;
    // The user's first workgroup; none is no error.
    int32_t read = access->Compile("SELECT bazagrkeyi FROM baz WHERE bazbnunamc = :1 ");
    if (read == 0)
        read = access->BindWString(0, user);
    if (read == 0)
        read = access->Execute(0);
    // The value goes straight into m_userWorkgroup, and the first row read ends the fetch. With no
    // row the 0 set above remains.
    read = SqlFetchEach(access, read, [&](SQLAccess *cursor) -> int32_t {
        const int32_t got = cursor->GetValue(0, m_userWorkgroup);
        return got != 0 ? got : kSqlEndOfRows;
    });
    // An error of the base configuration takes precedence over one from the workgroup query.
    return rc != 0 ? rc : read;
}
