// Article tagging: the tagging attributes named in the central configuration, the tags an
// attribute value makes (split at the configured delimiter), and the assignments of those tags
// to the article in the variants of a scope, written in one transaction.
#include "managers/sql/SimpleGozMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/gozData.h"
#include "datamodel/gtaData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "db/cnfData.h"
#include "managers/sql/SimpleGtaMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/SqlVariantScopes.h"
#include "managers/sql/VeskNGErrors.h"

#include <string>
#include <vector>

namespace simple_goz_mgr {

constexpr int32_t kEndOfData = 1;
constexpr int16_t kArticle = 210;
constexpr int16_t kAsset = 140;

// One tagging attribute: a field type of a project type and its name.
struct Attribute {
    int32_t fieldType;
    int32_t projectType;
    ZTWString name;
};

// The tagging attributes of the configuration and its delimiter (0: none).
struct AttributeList {
    std::vector<Attribute> attributes;
    char16_t delimiter = 0;

    const Attribute *Find(int32_t fieldType) const {
        for (const Attribute &a : attributes)
            if (a.fieldType == fieldType)
                return &a;
        return nullptr;
    }
};

// The value of a central-configuration entry of "VESK" / "ArticleTagging"; a missing entry is
// an empty value.
int32_t ReadSetting(SQLAccess *access, const char16_t *tag, ZTWString &value) {
    value = ZTWString();
    cnfData row;
    row.cnfnamc = ZTWString(u"VESK");
    row.cnfsecc = ZTWString(u"ArticleTagging");
    row.cnftagc = ZTWString(tag);
    const int32_t rc = LoadDataSetByKey(row, access);
    if (rc == kEndOfData)
        return 0;
    if (rc == 0)
        value = row.cnfvalc;
    return rc;
}

// The attribute list; names without field type are reported with 0xE0013 after the list is
// complete (the attributes found are kept).
int32_t ReadAttributeList(SQLAccess *access, AttributeList &list) {
    ZTWString names;
    int32_t rc = ReadSetting(access, u"Attributes", names);
    if (rc || names.IsEmpty())
        return rc;
    ZTWString delimiter;
    rc = ReadSetting(access, u"Delimiter", delimiter);
    if (rc)
        return rc;
    if (!delimiter.IsEmpty())
        list.delimiter = delimiter.GetAt(0);
    ZTString missing;
    const int32_t count = names.GetFieldCount(u',');
    for (int32_t i = 0; rc == 0 && i < count; ++i) {
        ZTWString name = names.GetField(i, u',');
        name.TrimRight();
        name.TrimLeft();
        if (name.IsEmpty())
            continue;
        rc = access->Compile("SELECT ftykeyi, ftyktykeyi FROM fty WHERE ftybezc = :1");
        if (rc == 0)
            rc = access->BindWString(0, name, 0);
        if (rc == 0)
            rc = access->Execute(0);
        bool found = false;
        while (rc == 0) {
            Attribute attribute{0, 0, name};
            rc = access->Fetch(0);
            if (rc == 0)
                rc = access->GetValue(0, attribute.fieldType);
            if (rc == 0)
                rc = access->GetValue(1, attribute.projectType);
            if (rc == 0) {
                list.attributes.push_back(attribute);
                found = true;
            }
        }
        if (rc != kEndOfData)
            access->EndSelect();
        if (rc == kEndOfData)
            rc = 0;
        if (rc == 0 && !found) {
            missing.AppendText(missing.IsEmpty() ? "ftybezc = " : ", ");
            missing.AppendChar('"');
            missing.Append(ZTWideToString(name, 0));
            missing.AppendChar('"');
        }
    }
    if (rc == 0 && !missing.IsEmpty()) {
        missing.AppendText(" )");
        if (SubErrHand *handler = SubErrHand::GetInstance())
            handler->SetErrorText(missing, VESKNGERR_FTY_NOT_IN_DB);
        rc = VESKNGERR_FTY_NOT_IN_DB;
    }
    return rc;
}

// The variant condition of the assignment deletes, relative to :4, by scope mode.
const char *DeleteScope(int32_t scope) {
    switch (scope) {
    case 1:
        return "";
    case 2:
        return " AND gozvarkeyi IN ( SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kav_i2) */ v2.kavkeyi FROM kav v1, "
               "kav v2 WHERE v1.kavkeyi = :4 AND v2.kavkatkeyi = v1.kavkatkeyi )";
    case 3:
        return " AND gozvarkeyi IN ( SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kavkvtkeyi_FK) */ v2.kavkeyi FROM "
               "kav v1, kav v2 WHERE v1.kavkeyi = :4 AND v2.kavkvtkeyi = v1.kavkvtkeyi )";
    case 4:
        return " AND gozvarkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE kavkatkeyi IN ( SELECT "
               "/*+ Ordered INDEX(v2 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) */ k2.katkeyi FROM kav v2, kat "
               "k1, kat k2 WHERE v2.kavkeyi = :4 AND k1.katkeyi = v2.kavkatkeyi AND k2.katsaikeyi = k1.katsaikeyi ) )";
    case 5:
        return " AND gozvarkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE ( kavkatkeyi, kavkvtkeyi "
               ") IN ( SELECT /*+ Ordered INDEX(v2 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) */ k2.katkeyi, "
               "v2.kavkvtkeyi FROM kav v2, kat k1, kat k2 WHERE v2.kavkeyi = :4 AND k1.katkeyi = v2.kavkatkeyi AND "
               "k2.katsaikeyi = k1.katsaikeyi ) )";
    case 6:
        return " AND gozvarkeyi IN ( SELECT /*+ INDEX(v1 kavkvtkeyi_FK) */ kavkeyi FROM kav v1 WHERE kavkvtkeyi IN ( "
               "SELECT /*+ Ordered INDEX(v2 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) */ t2.kvtkeyi FROM kav "
               "v2, "
               "kvt t1, kvt t2 WHERE v2.kavkeyi = :4 AND t1.kvtkeyi = v2.kavkvtkeyi AND t2.kvtcltkeyi = t1.kvtcltkeyi "
               ") )";
    case 7:
        return " AND gozvarkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE ( kavkatkeyi, kavkvtkeyi "
               ") IN ( SELECT /*+ Ordered INDEX(v2 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) INDEX(k1 pk_kat) "
               "INDEX(k2 katsaikeyi_FK) */ k2.katkeyi, t2.kvtkeyi FROM kav v2, kvt t1, kvt t2, kat k1, kat k2 WHERE "
               "v2.kavkeyi = :4 AND t1.kvtkeyi = v2.kavkvtkeyi AND t2.kvtcltkeyi = t1.kvtcltkeyi AND k1.katkeyi = "
               "v2.kavkatkeyi AND k2.katsaikeyi = k1.katsaikeyi ) )";
    default:
        return " AND gozvarkeyi = :4";
    }
}

// The condition of the copy inserts into the other variants of the scope (modes 1 to 7).
const char *CopyScope(int32_t scope) {
    switch (scope) {
    case 1:
        return "EXISTS ( SELECT /*+ Ordered INDEX(kav pk_kav) INDEX(kat pk_kat) */ 1 FROM kav, kat WHERE kavkeyi = "
               "afl.aflkavkeyi AND katkeyi = kavkatkeyi AND katspes IN ( $K$ ) )";
    case 2:
        return "aflkavkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ v1.kavkeyi FROM kav v1 WHERE v1.kavkatkeyi = ( SELECT "
               "/*+ INDEX(v2 pk_kav) */ v2.kavkatkeyi FROM kav v2 WHERE v2.kavkeyi = :4 ) )";
    case 3:
        return "aflkavkeyi IN ( SELECT /*+ OrderedINDEX(v1 kavkvtkeyi_FK) INDEX(kat pk_kat) */ kavkeyi FROM kav v1, "
               "kat "
               "WHERE v1.kavkvtkeyi = ( SELECT /*+ INDEX(v2 pk_kav) */ v2.kavkvtkeyi FROM kav v2 WHERE v2.kavkeyi = :4 "
               ") "
               "AND katkeyi = v1.kavkatkeyi AND katspes IN ( $K$ ) )";
    case 4:
        return "aflkavkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE kavkatkeyi IN ( SELECT /*+ "
               "Ordered INDEX(v2 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) */ k2.katkeyi FROM kav v2, kat k1, "
               "kat "
               "k2 WHERE v2.kavkeyi = :4 AND k1.katkeyi = v2.kavkatkeyi AND k2.katsaikeyi = k1.katsaikeyi AND "
               "k2.katspes IN ( $K$ ) ) )";
    case 5:
        return "aflkavkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE ( kavkatkeyi, kavkvtkeyi ) IN "
               "( SELECT /*+ Ordered INDEX(v2 pk_kav) INDEX(k1 pk_kat) INDEX(k2 katsaikeyi_FK) */ k2.katkeyi, "
               "v2.kavkvtkeyi FROM kav v2, kat k1, kat k2 WHERE v2.kavkeyi = :4 AND k1.katkeyi = v2.kavkatkeyi AND "
               "k2.katsaikeyi = k1.katsaikeyi AND k2.katspes IN ( $K$ ) ) )";
    case 6:
        return "aflkavkeyi IN ( SELECT /*+ Ordered INDEX(v1 kavkvtkeyi_FK) INDEX(kat pk_kat) */ kavkeyi FROM kav v1, "
               "kat "
               "WHERE v1.kavkvtkeyi IN ( SELECT /*+ INDEX(v2 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) */ "
               "t2.kvtkeyi FROM kav v2, kvt t1, kvt t2 WHERE v2.kavkeyi = :4 AND t1.kvtkeyi = v2.kavkvtkeyi AND "
               "t2.kvtcltkeyi = t1.kvtcltkeyi ) AND katkeyi = v1.kavkatkeyi AND katspes IN ( $K$ ) )";
    case 7:
        return "aflkavkeyi IN ( SELECT /*+ INDEX(v1 kav_i2) */ kavkeyi FROM kav v1 WHERE ( kavkatkeyi, kavkvtkeyi ) IN "
               "( SELECT /*+ Ordered INDEX(v2 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) INDEX(k1 pk_kat) "
               "INDEX(k2 katsaikeyi_FK) */ k2.katkeyi, t2.kvtkeyi FROM kav v2, kvt t1, kvt t2, kat k1, kat k2 WHERE "
               "v2.kavkeyi = :4 AND t1.kvtkeyi = v2.kavkvtkeyi AND t2.kvtcltkeyi = t1.kvtcltkeyi AND k1.katkeyi = "
               "v2.kavkatkeyi AND k2.katsaikeyi = k1.katsaikeyi AND k2.katspes IN ( $K$ ) ) )";
    default:
        return "";
    }
}

// The delete of assignments by tag key (:1) or by the tags named like a field type (:1).
std::string TagDelete(int32_t scope, bool byFieldType) {
    std::string sql = "DELETE /*+ INDEX(goz pk_goz) */ FROM goz WHERE";
    sql += byFieldType ? " gozgtakeyi IN ( SELECT /*+ Ordered INDEX(fty pk_fty) INDEX(gta gta_i2) */ gtakeyi FROM fty, "
                         "gta WHERE ftykeyi = :1 AND gtatagc = ftybezc )"
                       : " gozgtakeyi = :1";
    sql += " AND gozobjkeyi = :2 AND goztyps = :3";
    sql += DeleteScope(scope);
    return sql;
}

int32_t RunTagDelete(SQLAccess *access, const std::string &sql, int32_t scope, int32_t tag, int32_t object,
                     int32_t variant) {
    int32_t rc = access->Compile(sql.c_str());
    if (rc == 0)
        rc = access->BindInt(0, tag, 0);
    if (rc == 0)
        rc = access->BindInt(1, object, 0);
    if (rc == 0)
        rc = access->BindShort(2, kArticle, 0);
    if (rc == 0 && scope != 1)
        rc = access->BindInt(3, variant, 0);
    if (rc == 0)
        rc = access->Execute(0);
    return rc;
}

// The insert that copies a tag to the article's variants of the scope that have the attribute and
// not yet the tag.
int32_t TagCopyInsert(int32_t scope, ZTString &sql) {
    const SqlVariantScopes *scopes = GetSqlVariantScopes();
    if (!scopes)
        return ZTErr::SQL_NOTIMPL;
    ZTString states;
    int32_t rc = scopes->GetCatalogStateList(states);
    if (rc)
        return rc;
    gozData row;
    ZTString text;
    ExpandStatementPlaceholders(text, row, "INSERT INTO goz ( %I ) SELECT /*+ INDEX(afl pk_afl) */ ");
    text.AppendText(":1, aflartkeyi, 210, aflkavkeyi FROM afl WHERE aflartkeyi = :2 AND aflftykeyi = :3 AND ");
    text.AppendText(CopyScope(scope));
    text.AppendText(" AND NOT EXISTS ( SELECT 1 FROM goz g2 WHERE g2.gozobjkeyi = afl.aflartkeyi AND g2.goztyps = 210 "
                    "AND g2.gozvarkeyi = afl.aflkavkeyi AND g2.gozgtakeyi = :1 )");
    text.Replace("$K$", states, 1);
    sql = text;
    return 0;
}

// The tag keys an article carries in a variant under one tag name.
int32_t LoadAttributeTagKeys(SQLAccess *access, int32_t article, int32_t variant, const ZTWString &name,
                             ZTKeyArr &keys) {
    keys.FreeBlock();
    int32_t rc = access->Compile("SELECT gozgtakeyi FROM goz, gta WHERE gozobjkeyi = :1  AND goztyps = :2 AND "
                                 "gozvarkeyi = :3 AND gtakeyi = gozgtakeyi AND gtatagc = :4");
    if (rc == 0)
        rc = access->BindInt(0, article, 0);
    if (rc == 0)
        rc = access->BindShort(1, kArticle, 0);
    if (rc == 0)
        rc = access->BindInt(2, variant, 0);
    if (rc == 0)
        rc = access->BindWString(3, name, 0);
    if (rc == 0)
        rc = access->Execute(0);
    while (rc == 0) {
        int32_t key = 0;
        rc = access->Fetch(0);
        if (rc == 0)
            rc = access->GetValue(0, key);
        if (rc == 0)
            rc = keys.Add(key);
    }
    if (rc == kEndOfData)
        return 0;
    access->EndSelect();
    keys.FreeBlock();
    return rc;
}

// The tags of the attribute's value written for the article; insertOnly leaves the existing
// assignments alone.
int32_t WriteAttributeTags(GenericDBMgr &mgr, const aflData &attribute, int32_t scope, bool insertOnly) {
    SQLAccess *access = mgr.GetAccess();
    if (!access)
        return 0;
    AttributeList list;
    int32_t rc = ReadAttributeList(access, list);
    const Attribute *tagging = rc == 0 ? list.Find(attribute.aflftykeyi) : nullptr;
    if (!tagging)
        return rc;
    const ZTWString name = tagging->name;

    ZTKeyArr fresh;
    if (!attribute.aflfldc.IsEmpty()) {
        SimpleGtaMgr tags(access, nullptr);
        if (list.delimiter) {
            fresh.SetSorted(1);
            const int32_t parts = attribute.aflfldc.GetFieldCount(list.delimiter);
            for (int32_t i = 0; rc == 0 && i < parts; ++i) {
                gtaKeyObj key;
                rc = tags.FindOrInsert(name, attribute.aflfldc.GetField(i, list.delimiter), key);
                if (rc == 0)
                    rc = fresh.AddUnique(key.gtakeyi);
            }
        } else {
            gtaKeyObj key;
            rc = tags.FindOrInsert(name, attribute.aflfldc, key);
            if (rc == 0)
                rc = fresh.Add(key.gtakeyi);
        }
    }
    ZTKeyArr old;
    if (rc == 0 && !insertOnly)
        rc = LoadAttributeTagKeys(access, attribute.aflartkeyi, attribute.aflkavkeyi, name, old);
    if (rc || fresh.SameKeys(old))
        return rc;

    SqlTransaction transaction(access);
    rc = transaction.Begin();
    const std::string deleteSql = TagDelete(scope, false);
    for (int32_t i = 0; rc == 0 && i < old.GetCount(); ++i)
        if (fresh.Find(old.GetAt(i)) < 0)
            rc = RunTagDelete(access, deleteSql, scope, old.GetAt(i), attribute.aflartkeyi, attribute.aflkavkeyi);
    ZTString copySql;
    for (int32_t i = 0; rc == 0 && i < fresh.GetCount(); ++i) {
        if (old.Find(fresh.GetAt(i)) >= 0)
            continue;
        if (scope < 1 || scope > 7) {
            gozData row;
            row.gozgtakeyi = fresh.GetAt(i);
            row.gozobjkeyi = attribute.aflartkeyi;
            row.goztyps = kArticle;
            row.gozvarkeyi = attribute.aflkavkeyi;
            rc = InsertDataSet(row, access, 0);
            continue;
        }
        if (copySql.IsEmpty())
            rc = TagCopyInsert(scope, copySql);
        if (rc == 0)
            rc = access->Compile(copySql.GetText());
        if (rc == 0)
            rc = access->BindInt(0, fresh.GetAt(i), 0);
        if (rc == 0)
            rc = access->BindInt(1, attribute.aflartkeyi, 0);
        if (rc == 0)
            rc = access->BindInt(2, attribute.aflftykeyi, 0);
        if (rc == 0 && scope != 1)
            rc = access->BindInt(3, attribute.aflkavkeyi, 0);
        if (rc == 0)
            rc = access->Execute(0);
    }
    return transaction.End(rc);
}

} // namespace simple_goz_mgr

using namespace simple_goz_mgr;

int32_t SimpleGozMgr::AddAttributeTags(const aflData &attribute, int32_t scope) {
    return WriteAttributeTags(*this, attribute, scope, true);
}

int32_t SimpleGozMgr::UpdateAttributeTags(const aflData &attribute, int32_t scope) {
    return WriteAttributeTags(*this, attribute, scope, false);
}

int32_t SimpleGozMgr::DeleteAttributeTags(const aflData &attribute, int32_t scope) {
    if (!access)
        return 0;
    return RunTagDelete(access, TagDelete(scope, true), scope, attribute.aflftykeyi, attribute.aflartkeyi,
                        attribute.aflkavkeyi);
}

int32_t SimpleGozMgr::LoadByArticleTags(const artKeyObj &article, ZTObjArr &keys) {
    keys.Reset(0);
    if (!access)
        return 0;
    int32_t rc =
        access->Compile(" SELECT /*+ Ordered */ g2.gozgtakeyi, g2.gozobjkeyi, g2.goztyps, g2.gozvarkeyi FROM "
                        "goz g1, goz g2 WHERE g1.gozobjkeyi = :1 AND g1.gozvarkeyi = :2 AND g1.goztyps = :3 AND "
                        "g2.gozgtakeyi = g1.gozgtakeyi AND g2.goztyps = :4");
    if (rc == 0)
        rc = access->BindInt(0, article.artkeyi, 0);
    if (rc == 0)
        rc = access->BindInt(1, article.artkavkeyi, 0);
    if (rc == 0)
        rc = access->BindShort(2, kArticle, 0);
    if (rc == 0)
        rc = access->BindShort(3, kAsset, 0);
    if (rc == 0)
        rc = access->Execute(0);
    while (rc == 0) {
        gozKeyObj key;
        rc = access->Fetch(0);
        if (rc == 0)
            rc = access->GetValue(0, key.gozgtakeyi);
        if (rc == 0)
            rc = access->GetValue(1, key.gozobjkeyi);
        if (rc == 0)
            rc = access->GetValue(2, key.goztyps);
        if (rc == 0)
            rc = access->GetValue(3, key.gozvarkeyi);
        if (rc == 0 && key.gozobjkeyi != 0 && key.goztyps == kAsset)
            rc = keys.Add(key);
    }
    if (rc == kEndOfData)
        return 0;
    access->EndSelect();
    return rc;
}
