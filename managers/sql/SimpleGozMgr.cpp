// Article tagging: the tagging attributes come from the central configuration table, each value
// of such an attribute becomes a tag, and the article's assignments are kept in line with the
// value in the variants of a scope. Every value reaches the database as a bound value.
#include "managers/sql/SimpleGozMgr.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/gozData.h"
#include "datamodel/gtaData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "db/cnfData.h"
#include "managers/sql/GtaArticleSettings.h"
#include "managers/sql/GtaArticleSettingsKey.h"
#include "managers/sql/GtaAttributeList.h"
#include "managers/sql/GtaAttributeListKey.h"
#include "managers/sql/SimpleGtaMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/SqlVariantScopes.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>
#include <string>

namespace simple_goz_mgr {

// Keeps the tag assignments (goz rows) of an article in step with its attribute values. A write
// first finds out through GetAttributeList and GetArticleSettings whether the field type is a
// tagging attribute, then turns the value into tag keys, compares them with the assigned ones and
// deletes or inserts the difference. The scope mode decides which project variants a statement
// reaches and picks the matching text from two parallel tables. Attribute list and settings are
// kept in the manager's cache if it has one; otherwise the calling function owns them for the
// length of the call.
constexpr int16_t kArticle = 210;
constexpr int16_t kSharing = 140;

// One name can match field types in several project types, so this may return more than one row.
constexpr const char *kFieldTypesOfName = "SELECT ftykeyi, ftyktykeyi FROM fty WHERE ftybezc = :1";
constexpr const char *kTagKeys = "SELECT gozgtakeyi FROM goz, gta WHERE gozobjkeyi = :1  AND goztyps = :2 AND "
                                 "gozvarkeyi = :3 AND gtakeyi = gozgtakeyi AND gtatagc = :4";
// Starts at the tags of one object in one variant (g1) and finds the objects of another type that
// carry the same tags (g2). An object sharing two tags appears twice, once per tag key.
constexpr const char *kSharedTags = " SELECT /*+ Ordered */ g2.gozgtakeyi, g2.gozobjkeyi, g2.goztyps, g2.gozvarkeyi "
                                    "FROM goz g1, goz g2 WHERE g1.gozobjkeyi = :1 AND g1.gozvarkeyi = :2 AND "
                                    "g1.goztyps = :3 AND g2.gozgtakeyi = g1.gozgtakeyi AND g2.goztyps = :4";

// A delete is put together as head, tag condition, object condition and scope. Each later piece
// starts with a space, and both tag conditions use just :1, so the numbers :2 to :4 mean the same
// in either form.
constexpr const char *kDeleteHead = "DELETE /*+ INDEX(goz pk_goz) */ FROM goz WHERE";
// Finds the tags through the field type's name, so this form needs neither the tag keys nor the
// configured attribute list.
constexpr const char *kDeleteByFieldType = " gozgtakeyi IN ( SELECT /*+ Ordered INDEX(fty pk_fty) INDEX(gta gta_i2) */ "
                                           "gtakeyi FROM fty, gta WHERE ftykeyi = :1 AND gtatagc = ftybezc )";
constexpr const char *kDeleteByTag = " gozgtakeyi = :1";
constexpr const char *kDeleteObject = " AND gozobjkeyi = :2 AND goztyps = :3";

// The variant condition of the delete by scope mode; mode 0 (and any mode outside 1 to 7)
// keeps to the attribute's own variant.
constexpr const char *kDeleteScopes[] = {
    " AND gozvarkeyi = :4",
    "",
    " AND gozvarkeyi IN ( SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kav_i2) */ v2.kavkeyi FROM kav v1, kav v2 WHERE "
    "v1.kavkeyi = :4 AND v2.kavkatkeyi = v1.kavkatkeyi )",
    " AND gozvarkeyi IN ( SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kavkvtkeyi_FK) */ v2.kavkeyi FROM kav v1, kav "
    "v2 "
    "WHERE v1.kavkeyi = :4 AND v2.kavkvtkeyi = v1.kavkvtkeyi )",
    " AND gozvarkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE kavkatkeyi IN ( SELECT /*+ Ordered "
    "INDEX(v2 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) */ k2.katkeyi FROM kav v2, kat k1, kat k2 WHERE "
    "v2.kavkeyi = :4 AND k1.katkeyi = v2.kavkatkeyi AND k2.katsaikeyi = k1.katsaikeyi ) )",
    " AND gozvarkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE ( kavkatkeyi, kavkvtkeyi ) IN ( "
    "SELECT /*+ Ordered INDEX(v2 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) */ k2.katkeyi, v2.kavkvtkeyi FROM "
    "kav "
    "v2, kat k1, kat k2 WHERE v2.kavkeyi = :4 AND k1.katkeyi = v2.kavkatkeyi AND k2.katsaikeyi = k1.katsaikeyi ) )",
    " AND gozvarkeyi IN ( SELECT /*+ INDEX(v1 kavkvtkeyi_FK) */ kavkeyi FROM kav v1 WHERE kavkvtkeyi IN ( SELECT /*+ "
    "Ordered INDEX(v2 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) */ t2.kvtkeyi FROM kav v2, kvt t1, kvt t2 WHERE "
    "v2.kavkeyi = :4 AND t1.kvtkeyi = v2.kavkvtkeyi AND t2.kvtcltkeyi = t1.kvtcltkeyi ) )",
    " AND gozvarkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE ( kavkatkeyi, kavkvtkeyi ) IN ( "
    "SELECT /*+ Ordered INDEX(v2 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) INDEX(k1 pk_kat) INDEX(k2 "
    "katsaikeyi_FK) */ k2.katkeyi, t2.kvtkeyi FROM kav v2, kvt t1, kvt t2, kat k1, kat k2 WHERE v2.kavkeyi = :4 AND "
    "t1.kvtkeyi = v2.kavkvtkeyi AND t2.kvtcltkeyi = t1.kvtcltkeyi AND k1.katkeyi = v2.kavkatkeyi AND k2.katsaikeyi = "
    "k1.katsaikeyi ) )",
};

constexpr const char *kCopyHead = "INSERT INTO goz ( %I ) SELECT /*+ INDEX(afl pk_afl) */ ";
constexpr const char *kCopySelect =
    ":1, aflartkeyi, 210, aflkavkeyi FROM afl WHERE aflartkeyi = :2 AND aflftykeyi = :3 "
    "AND ";
// Leaves out variants that already carry the tag, so a copy over a wide scope does not collide
// with assignments made earlier.
constexpr const char *kCopyTail = " AND NOT EXISTS ( SELECT 1 FROM goz g2 WHERE g2.gozobjkeyi = afl.aflartkeyi AND "
                                  "g2.goztyps = 210 AND g2.gozvarkeyi = afl.aflkavkeyi AND g2.gozgtakeyi = :1 )";

// The variants the copy insert reaches by scope mode 1 to 7 ("$K$": the project states scopes
// reach).
constexpr const char *kCopyScopes[] = {
    "",
    "EXISTS ( SELECT /*+ Ordered INDEX(kav pk_kav) INDEX(kat pk_kat) */ 1 FROM kav, kat WHERE kavkeyi = afl.aflkavkeyi "
    "AND katkeyi = kavkatkeyi AND katspes IN ( $K$ ) )",
    "aflkavkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ v1.kavkeyi FROM kav v1 WHERE v1.kavkatkeyi = ( SELECT /*+ INDEX(v2 "
    "pk_kav) */ v2.kavkatkeyi FROM kav v2 WHERE v2.kavkeyi = :4 ) )",
    "aflkavkeyi IN ( SELECT /*+ OrderedINDEX(v1 kavkvtkeyi_FK) INDEX(kat pk_kat) */ kavkeyi FROM kav v1, kat WHERE "
    "v1.kavkvtkeyi = ( SELECT /*+ INDEX(v2 pk_kav) */ v2.kavkvtkeyi FROM kav v2 WHERE v2.kavkeyi = :4 ) AND katkeyi = "
    "v1.kavkatkeyi AND katspes IN ( $K$ ) )",
    "aflkavkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE kavkatkeyi IN ( SELECT /*+ Ordered "
    "INDEX(v2 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) */ k2.katkeyi FROM kav v2, kat k1, kat k2 WHERE "
    "v2.kavkeyi = :4 AND k1.katkeyi = v2.kavkatkeyi AND k2.katsaikeyi = k1.katsaikeyi AND k2.katspes IN ( $K$ ) ) )",
    "aflkavkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE ( kavkatkeyi, kavkvtkeyi ) IN ( SELECT "
    "/*+ Ordered INDEX(v2 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) */ k2.katkeyi, v2.kavkvtkeyi FROM kav v2, "
    "kat k1, kat k2 WHERE v2.kavkeyi = :4 AND k1.katkeyi = v2.kavkatkeyi AND k2.katsaikeyi = k1.katsaikeyi AND "
    "k2.katspes IN ( $K$ ) ) )",
    "aflkavkeyi IN ( SELECT /*+ Ordered INDEX(v1 kavkvtkeyi_FK) INDEX(kat pk_kat) */ kavkeyi FROM kav v1, kat WHERE "
    "v1.kavkvtkeyi IN ( SELECT /*+ INDEX(v2 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) */ t2.kvtkeyi FROM kav "
    "v2, "
    "kvt t1, kvt t2 WHERE v2.kavkeyi = :4 AND t1.kvtkeyi = v2.kavkvtkeyi AND t2.kvtcltkeyi = t1.kvtcltkeyi ) AND "
    "katkeyi = v1.kavkatkeyi AND katspes IN ( $K$ ) )",
    "aflkavkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE ( kavkatkeyi, kavkvtkeyi ) IN ( SELECT "
    "/*+ Ordered INDEX(v2 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) */ "
    "k2.katkeyi, t2.kvtkeyi FROM kav v2, kvt t1, kvt t2, kat k1, kat k2 WHERE v2.kavkeyi = :4 AND t1.kvtkeyi = "
    "v2.kavkvtkeyi AND t2.kvtcltkeyi = t1.kvtcltkeyi AND k1.katkeyi = v2.kavkatkeyi AND k2.katsaikeyi = k1.katsaikeyi "
    "AND k2.katspes IN ( $K$ ) ) )",
};

// Modes outside 1 to 7 write in the attribute's own variant, as mode 0 does.
int32_t ScopeMode(int32_t mode) {
    // The result is used as an index into the two scope tables, each with entries 0 to 7, so every
    // mode has to pass through here first. A mode of 9 or -1 becomes 0.
    return mode >= 1 && mode <= 7 ? mode : 0;
}

// Takes the length along instead of relying on a terminating zero.
std::string Text(const ZTString &text) {
    return std::string(text.GetText(), text.GetLength());
}

// The cnf value of section ArticleTagging under the tag; empty when there is no row.
int32_t ReadSetting(SQLAccess *access, const char16_t *tag, ZTWString &value) {
    // A separate manager without a cache does the read, so the configuration row does not end up
    // in the cache of the calling manager.
    GenericDBMgr plain(access, nullptr);
    cnfData row;
    const int32_t rc =
        plain.LoadByKey(cnfKeyObj(ZTWString(u"VESK"), ZTWString(u"ArticleTagging"), ZTWString(tag)), row);
    value = rc == 0 ? row.cnfvalc : ZTWString();
    return rc;
}

// Every part between delimiters, empty parts too, in order.
std::vector<ZTWString> SplitValue(const ZTWString &value, char16_t delimiter) {
    std::vector<ZTWString> parts;
    int32_t start = 0;
    // The loop runs one step past the last character so that the final part is stored as well.
    // With ';' as delimiter, "a;;b" gives "a", "" and "b"; an empty value gives one empty part.
    for (int32_t at = 0; at <= value.GetLength(); ++at) {
        if (at < value.GetLength() && value.GetAt(at) != delimiter)
            continue;
        parts.push_back(value.Mid(start, at - start));
        start = at + 1;
    }
    return parts;
}

// The project states that scope modes reach, from the session layer's scope services.
int32_t ScopedProjectStates(ZTString &out) {
    const SqlVariantScopes *scopes = GetSqlVariantScopes();
    // Without scope services the code is SQL_NOTIMPL, which makes every copy insert fail whose
    // text contains the state placeholder.
    return scopes ? scopes->GetCatalogStateList(out) : ZTErr::SQL_NOTIMPL;
}

// The tagging attributes, from the cache or read from the configuration table; owned receives
// the list when nothing else keeps it.
int32_t GetAttributeList(GenericDBMgr &mgr, const GtaAttributeList *&list, std::unique_ptr<ZTObject> &owned) {
    // The caller must keep owned alive for as long as it uses list: without a cache, or when the
    // cache refuses the entry, owned is what holds the object.
    SQLAccess *access = mgr.GetAccess();
    ZTObjHashTable *cache = mgr.GetCache();
    list = nullptr;
    if (cache) {
        if (auto *found = dynamic_cast<GtaAttributeList *>(cache->Find(GtaAttributeListKey()))) {
            list = found;
            return 0;
        }
    }
    std::unique_ptr<GtaAttributeList> fresh(new GtaAttributeList);
    if (!fresh)
        return ZTErr::ALLOCERR;
    ZTWString names;
    int32_t rc = ReadSetting(access, u"Attributes", names);
    std::string missing;
    // With no names configured the list stays empty but is still handed out and cached, so no
    // field type counts as a tagging attribute.
    if (rc == 0 && !names.IsEmpty()) {
        ZTWString delimiter;
        rc = ReadSetting(access, u"Delimiter", delimiter);
        if (rc == 0 && !delimiter.IsEmpty())
            fresh->SetDelimiter(delimiter.GetAt(0));
        // Names are separated by commas and may have blanks around them: "Color, Size" gives
        // "Color" and "Size". Empty fields are skipped.
        const int32_t count = names.GetFieldCount(u',');
        for (int32_t i = 0; rc == 0 && i < count; ++i) {
            ZTWString name = names.GetField(i, u',');
            name.TrimRight(u' ');
            name.TrimLeft(u' ');
            if (name.IsEmpty())
                continue;
            int32_t found = 0;
            // Each matching field type is entered with its project type. The counter tells a name
            // without a field type, which is collected for the error text, from a failed read,
            // which ends the loop.
            rc = SqlEachRow(access, kFieldTypesOfName, {SqlBind::WText(1, name)}, [&](SQLAccess *c) {
                int32_t fieldType = 0;
                int32_t projectType = 0;
                int32_t rc = SqlReadColumns(c, fieldType, projectType);
                if (rc == 0)
                    rc = fresh->AddAttribute(fieldType, projectType, name);
                if (rc == 0)
                    ++found;
                return rc;
            });
            if (rc == 0 && found == 0) {
                missing += missing.empty() ? "ftybezc = " : ", ";
                missing += "\"" + Text(ZTWideToString(name, ZTCodePageMerged)) + "\"";
            }
        }
    }
    if (rc)
        return rc;
    list = fresh.get();
    // The list stays cached even with names missing: later writes use what was found.
    if (cache && cache->Add(GtaAttributeListKey(), fresh.get()) == 0)
        fresh.release();
    else
        owned = std::move(fresh);
    if (!missing.empty()) {
        missing += " )";
        if (SubErrHand *errors = SubErrHand::GetInstance())
            errors->SetErrorText(missing.c_str(), VESKNGERR_FTY_NOT_IN_DB);
        // The code is returned although list is set. Later calls that find the list in the cache
        // return 0, so the missing names are reported by the call that built it.
        return VESKNGERR_FTY_NOT_IN_DB;
    }
    return 0;
}

// The settings of the field type's project type; none when it is no tagging attribute.
int32_t GetArticleSettings(GenericDBMgr &mgr, int32_t fieldType, const GtaArticleSettings *&settings,
                           std::unique_ptr<ZTObject> &owned) {
    ZTObjHashTable *cache = mgr.GetCache();
    settings = nullptr;
    const GtaAttributeList *list = nullptr;
    std::unique_ptr<ZTObject> ownedList;
    // An error here, including the one for missing names, ends the call before any settings are
    // built.
    if (int32_t rc = GetAttributeList(mgr, list, ownedList))
        return rc;
    const int32_t projectType = list->GetValue(fieldType);
    // Project type 0 means that the field type is not in the list. The caller sees code 0 with
    // null settings and has nothing to write.
    if (projectType == 0)
        return 0;
    if (cache) {
        // Settings are cached per project type, not per field type, so all tagging attributes of
        // one project type share a single entry.
        if (auto *found = dynamic_cast<GtaArticleSettings *>(cache->Find(GtaArticleSettingsKey(projectType)))) {
            settings = found;
            return 0;
        }
    }
    std::unique_ptr<GtaArticleSettings> fresh(new GtaArticleSettings(projectType));
    if (!fresh)
        return ZTErr::ALLOCERR;
    fresh->SetDelimiter(list->GetDelimiter());
    LBArray2 attributes;
    // Goes the other way through the list: from the project type back to all its field types, each
    // with its name as the tag name.
    int32_t rc = list->GetAttributesOfValue(projectType, attributes);
    for (int32_t i = 0; rc == 0 && i < attributes.GetCount(); ++i)
        rc = fresh->AddTag(attributes.GetKeyAt(i), *attributes.GetTextAt(i));
    if (rc)
        return rc;
    settings = fresh.get();
    if (cache && cache->Add(GtaArticleSettingsKey(projectType), fresh.get()) == 0)
        fresh.release();
    else
        owned = std::move(fresh);
    return 0;
}

int32_t LoadAttributeTagKeys(SQLAccess *access, int32_t article, int32_t variant, const ZTWString &tag,
                             ZTKeyArr &keys) {
    keys.FreeBlock();
    const int32_t rc = SqlEachRow(
        access, kTagKeys,
        {SqlBind::Int(1, article), SqlBind::Short(2, kArticle), SqlBind::Int(3, variant), SqlBind::WText(4, tag)},
        [&](SQLAccess *c) {
            int32_t key = 0;
            const int32_t rc = SqlReadColumns(c, key);
            return rc ? rc : keys.Add(key);
        });
    if (rc == 0)
        return 0;
    // A failed read gives no keys at all, because a partial list would distort the comparison with
    // the new tags.
    keys.FreeBlock();
    return rc;
}

std::string BuildTagDelete(int32_t mode, int32_t byFieldType) {
    std::string text = kDeleteHead;
    text += byFieldType ? kDeleteByFieldType : kDeleteByTag;
    text += kDeleteObject;
    text += kDeleteScopes[ScopeMode(mode)];
    return text;
}

// Modes 1 to 7.
int32_t BuildTagCopyInsert(const gozData &row, int32_t mode, std::string &out) {
    // Mode 0 must not get here: its scope text is empty, and the select before it ends in AND, so
    // the statement would be malformed.
    out.clear();
    ZTString head;
    ExpandStatementPlaceholders(head, row, kCopyHead);
    if (head.IsEmpty())
        return ZTErr::ALLOCERR;
    std::string text = Text(head) + kCopySelect + kCopyScopes[ScopeMode(mode)] + kCopyTail;
    // Mode 2 has no state placeholder and therefore works without the scope services; the other
    // copy modes ask for the state list.
    if (text.find("$K$") != std::string::npos) {
        ZTString states;
        if (int32_t rc = ScopedProjectStates(states))
            return rc;
        SqlReplaceAll(text, "$K$", Text(states));
    }
    out = text;
    return 0;
}

// The whole write of an attribute's tags; insertOnly leaves the assignments there untouched.
int32_t WriteAttributeTags(GenericDBMgr &mgr, const aflData &attribute, int32_t mode, int32_t insertOnly) {
    // Tags are looked up or created first, then the difference is worked out, and only the changes
    // to the assignments run inside the transaction begun here. An empty value gives no new keys,
    // so an update then removes the old assignments.
    SQLAccess *access = mgr.GetAccess();
    if (!access)
        return ZTErr::SQL_DISCON;
    mode = ScopeMode(mode);
    const GtaArticleSettings *settings = nullptr;
    std::unique_ptr<ZTObject> ownedSettings;
    int32_t rc = GetArticleSettings(mgr, attribute.aflftykeyi, settings, ownedSettings);
    // An attribute that is not used for tagging ends here with code 0 and no change.
    if (rc || !settings)
        return rc;
    const ZTWString tag = settings->GetTagName(attribute.aflftykeyi);
    gozData row;
    row.gozobjkeyi = attribute.aflartkeyi;
    row.goztyps = kArticle;
    row.gozvarkeyi = attribute.aflkavkeyi;

    ZTKeyArr fresh;
    if (!attribute.aflfldc.IsEmpty()) {
        SimpleGtaMgr tags(access, nullptr);
        gtaKeyObj key;
        if (const char16_t delimiter = settings->GetDelimiter()) {
            // Sorted and unique, because a value may name the same tag twice: "a;b;a" must not
            // lead to two inserts of one assignment.
            fresh.SetSorted(1);
            for (const ZTWString &part : SplitValue(attribute.aflfldc, delimiter)) {
                if (rc == 0)
                    rc = tags.FindOrInsert(tag, part, key);
                if (rc == 0)
                    rc = fresh.AddUnique(key.gtakeyi);
            }
        } else {
            // Without a delimiter the whole value is one tag, whatever characters it contains.
            rc = tags.FindOrInsert(tag, attribute.aflfldc, key);
            if (rc == 0)
                rc = fresh.Add(key.gtakeyi);
        }
    }
    ZTKeyArr old;
    // With insertOnly, old stays empty: the delete loop has nothing to do and every new key goes
    // to the insert loop.
    if (rc == 0 && !insertOnly) {
        rc = LoadAttributeTagKeys(access, attribute.aflartkeyi, attribute.aflkavkeyi, tag, old);
        if (rc == 0 && old.GetCount() > 1)
            old.SetSorted(1);
    }
    // The comparison covers the attribute's own variant whatever the mode is. If its tags already
    // match, no statement runs for the other variants of the scope either.
    if (rc || fresh.SameKeys(old))
        return rc;

    SqlTransaction transaction(access);
    rc = transaction.Begin();
    int32_t deleted = 0;
    std::string statement;
    // Just the difference is written. With old keys 5 and 7 and new keys 7 and 9, this loop
    // deletes 5, the next one inserts 9, and 7 is not touched.
    for (int32_t i = 0; rc == 0 && i < old.GetCount(); ++i) {
        if (fresh.Find(old.GetAt(i)) >= 0)
            continue;
        row.gozgtakeyi = old.GetAt(i);
        // The text depends on the mode alone, so it is built once and reused; the tag key changes
        // through the bind.
        if (statement.empty())
            statement = BuildTagDelete(mode, 0);
        rc = access->Compile(statement.c_str());
        if (rc == 0)
            rc = SqlBindAll(access, {SqlBind::Int(1, row.gozgtakeyi), SqlBind::Int(2, row.gozobjkeyi),
                                     SqlBind::Short(3, row.goztyps)});
        // Mode 1 has no variant condition and so no :4 in its text; a fourth bind would have no
        // placeholder to go to.
        if (rc == 0 && mode != 1)
            rc = SqlBind::Int(4, row.gozvarkeyi).BindTo(access);
        if (rc == 0)
            rc = access->Execute(0);
        ++deleted;
    }
    // Emptied so that the insert loop builds its own text instead of running the delete again.
    statement.clear();
    for (int32_t i = 0; rc == 0 && i < fresh.GetCount(); ++i) {
        if (old.Find(fresh.GetAt(i)) >= 0)
            continue;
        row.gozgtakeyi = fresh.GetAt(i);
        // The attribute's own variant needs one row, which goes through the manager's normal
        // insert with the key as given.
        if (mode == 0) {
            rc = mgr.Insert(row, SqlKey::Given, 0);
            continue;
        }
        // A failed build leaves its code in rc, which skips the steps below and ends the loop, so
        // the transaction is closed with that error.
        if (statement.empty())
            rc = BuildTagCopyInsert(row, mode, statement);
        if (rc == 0)
            rc = access->Compile(statement.c_str());
        if (rc == 0)
            rc = SqlBindAll(access, {SqlBind::Int(1, row.gozgtakeyi), SqlBind::Int(2, attribute.aflartkeyi),
                                     SqlBind::Int(3, attribute.aflftykeyi)});
        if (rc == 0 && mode != 1)
            rc = SqlBind::Int(4, attribute.aflkavkeyi).BindTo(access);
        if (rc == 0)
            rc = access->Execute(0);
    }
    // The deletes ran as plain statements that do not say which rows they hit, so the cached goz
    // rows are dropped as a group.
    if (deleted)
        SqlDropCachedRows(mgr, "goz");
    return transaction.End(rc);
}

} // namespace simple_goz_mgr

using namespace simple_goz_mgr;

int32_t SimpleGozMgr::AddAttributeTags(const aflData &attribute, int32_t mode) {
    return WriteAttributeTags(*this, attribute, mode, 1);
}

int32_t SimpleGozMgr::UpdateAttributeTags(const aflData &attribute, int32_t mode) {
    return WriteAttributeTags(*this, attribute, mode, 0);
}

int32_t SimpleGozMgr::DeleteAttributeTags(const aflData &attribute, int32_t mode) {
    return DeleteAttributeTags(aflKeyObj(attribute.aflartkeyi, attribute.aflkavkeyi, attribute.aflftykeyi), mode);
}

// Removes every tag of the attribute without consulting the configured list, so it also works for
// a field type that is no longer a tagging attribute. As in the other delete, :4 is bound for
// every mode but 1.
int32_t SimpleGozMgr::DeleteAttributeTags(const aflKeyObj &attribute, int32_t mode) {
    if (!access)
        return ZTErr::SQL_DISCON;
    const std::string statement = BuildTagDelete(mode, 1);
    int32_t rc = access->Compile(statement.c_str());
    if (rc == 0)
        rc = SqlBindAll(access, {SqlBind::Int(1, attribute.aflftykeyi), SqlBind::Int(2, attribute.aflartkeyi),
                                 SqlBind::Short(3, kArticle)});
    if (rc == 0 && ScopeMode(mode) != 1)
        rc = SqlBind::Int(4, attribute.aflkavkeyi).BindTo(access);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0)
        SqlDropCachedRows(*this, "goz");
    return rc;
}

int32_t SimpleGozMgr::LoadByArticleTags(const artKeyObj &article, ZTObjArr &keys) {
    keys.Reset(0);
    if (!access)
        return 0;
    return SqlEachRow(access, kSharedTags,
                      {SqlBind::Int(1, article.artkeyi), SqlBind::Int(2, article.artkavkeyi),
                       SqlBind::Short(3, kArticle), SqlBind::Short(4, kSharing)},
                      [&](SQLAccess *c) {
                          gozKeyObj key;
                          // The columns are read in the order in which kSharedTags selects them;
                          // the two have to be changed together.
                          const int32_t rc =
                              SqlReadColumns(c, key.gozgtakeyi, key.gozobjkeyi, key.goztyps, key.gozvarkeyi);
                          // Rows without an object key or of another type are passed over, with
                          // code 0, so the loop goes on to the next row.
                          if (rc == 0 && key.gozobjkeyi != 0 && key.goztyps == kSharing)
                              return keys.Add(key);
                          return rc;
                      });
}
