// Hierarchy assignments. A hierarchy argument may be a key or row object of ohz or hir: only its
// first int32 column (the node) and, where read, its second (the variant) count.
#include "managers/sql/SimpleOhzMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace simple_ohz_mgr {

// Every row of LoadObjectsOfHierarchies carries this object type.
constexpr int16_t kObjectsType = 15;

// Lets the methods below take different key and row classes: the column is read by position,
// whatever its name. A column that is missing, has no address or is not an int32 gives 0.
int32_t IntColumn(const ZTDataSet2 &object, int32_t column) {
    if (object.ColumnCount() <= column || !object.ColumnAddress(column) || object.ColumnType(column) != SQL_BIND_INT)
        return 0;
    return *static_cast<const int32_t *>(object.ColumnAddress(column));
}

const char kByHierarchyVariant[] = "SELECT %A FROM %T WHERE ohzhirkeyi = :1 AND ohzvarkeyi = :2";

} // namespace simple_ohz_mgr

using namespace simple_ohz_mgr;

// An argument without a second int32 column asks for variant 0, not for all variants.
int32_t SimpleOhzMgr::LoadByHierarchyVariant(const ZTDataSet2 &hierarchy, ZTObjArr &rows) {
    ohzData model;
    return SqlLoadRows(*this, model, kByHierarchyVariant,
                       {SqlBind::Int(1, IntColumn(hierarchy, 0)), SqlBind::Int(2, IntColumn(hierarchy, 1))}, rows,
                       SqlFlag::NoCache);
}

// Leaves the reading to LoadByHierarchyVariant, so keys and rows come from the same statement.
int32_t SimpleOhzMgr::LoadKeysByHierarchyVariant(const ZTDataSet2 &hierarchy, ZTObjArr &keys) {
    return SqlLoadKeys(*this, keys, [&](ZTObjArr &rows) { return LoadByHierarchyVariant(hierarchy, rows); });
}

// Collects the node keys of all arguments, then runs one statement per IN condition and gathers
// the rows. The variant column of an argument is not looked at: assignments with variant 0 are
// read.
int32_t SimpleOhzMgr::LoadObjectsOfHierarchies(const ZTObjArr &hierarchies, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || hierarchies.GetCount() == 0)
        return 0;
    ZTKeyArr nodes;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < hierarchies.GetCount(); ++i) {
        // Entries that are no ZTDataSet2 are passed over. AddUnique keeps a node that is given
        // twice, perhaps with two variants, from being asked for twice.
        const auto *object = dynamic_cast<const ZTDataSet2 *>(hierarchies.GetAt(i));
        if (object)
            rc = nodes.AddUnique(IntColumn(*object, 0));
    }
    ZTStrArr lists;
    if (rc == 0)
        rc = BuildInConditions("ohzhirkeyi", nodes, lists, 0);
    // One row serves as the model of the statement and as the read buffer. The callback overwrites
    // node and object for each hit; the type set here is not read from the table.
    ohzData row;
    row.ohztyps = kObjectsType;
    for (int32_t i = 0; rc == 0 && i < lists.GetCount(); ++i) {
        ZTString sql("SELECT /*+ INDEX(ohz pk_ohz) */ ohzhirkeyi, ohzobjkeyi FROM %T WHERE ");
        sql.Append(lists.GetAt(i));
        sql.Append(" AND ohzvarkeyi = 0");
        rc = SqlEachRowFor(access, row, sql, {}, [&](SQLAccess *c) {
            const int32_t rc = SqlReadColumns(c, row.ohzhirkeyi, row.ohzobjkeyi);
            return rc ? rc : rows.Add(row);
        });
    }
    if (rc) {
        // Ends a select that the failed loop may have left open; access was tested at the top.
        access->EndSelect();
        rows.Reset(0);
    }
    return rc;
}

// The key consists of values the caller supplies, hence SqlKey::Given. Node 0 is refused before
// the insert.
int32_t SimpleOhzMgr::InsertAssignmentAndKey(const ohzData &row, ZTObjArr &keys) {
    if (row.ohzhirkeyi == 0)
        return VESKNGERR_HIR_NOT_IN_DB;
    return SqlInsertReturningKey(*this, row, SqlKey::Given, keys);
}

int32_t SimpleOhzMgr::DeleteByHierarchyAndType(const ZTDataSet2 &hierarchy, int16_t type) {
    const ohzData model;
    return SqlExecute(*this, model, "DELETE FROM %T WHERE ohzhirkeyi = :1 AND ohztyps = :2",
                      {SqlBind::Int(1, IntColumn(hierarchy, 0)), SqlBind::Short(2, type)});
}

// Removes the assignments of one node and one variant, whatever their object type;
// DeleteByHierarchyAndType does the reverse and takes the type without regard to the variant.
int32_t SimpleOhzMgr::DeleteByHierarchyVariant(const ZTDataSet2 &hierarchy) {
    const ohzData model;
    return SqlExecute(*this, model, "DELETE FROM %T WHERE ohzhirkeyi = :1 AND ohzvarkeyi = :2",
                      {SqlBind::Int(1, IntColumn(hierarchy, 0)), SqlBind::Int(2, IntColumn(hierarchy, 1))});
}

// Deletes key by key and stops at the first error; deletions made before it are not undone here.
// Entries that are no ZTDataSet2 are skipped.
int32_t SimpleOhzMgr::DeleteBelowParentForKeys(const ZTObjArr &keys) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *object = dynamic_cast<const ZTDataSet2 *>(keys.GetAt(i));
        if (!object)
            continue;
        // Missing columns become 0, so an object with just the two int32 columns 9 and 4 gives the
        // key (9, 4, 0, 0). The fourth column is a short and needs its own type test, since
        // IntColumn would return 0 for it.
        const ohzKeyObj key(IntColumn(*object, 0), IntColumn(*object, 1), IntColumn(*object, 2),
                            static_cast<int16_t>(object->ColumnCount() > 3 && object->ColumnType(3) == SQL_BIND_SHORT
                                                     ? *static_cast<const int16_t *>(object->ColumnAddress(3))
                                                     : 0));
        if (int32_t rc = DeleteBelowParentByKey(key))
            return rc;
    }
    return 0;
}

// Reaches one level down. If node 5 has the child 8 and 8 has the child 11, a call for 5 deletes
// the assignments of 8, but not those of 5 or 11.
int32_t SimpleOhzMgr::DeleteBelowParentByType(const ZTDataSet2 &parent, int16_t type) {
    const ohzData model;
    return SqlExecute(*this, model,
                      "DELETE FROM %T WHERE ohzhirkeyi IN (SELECT hirkeyi FROM hir WHERE hirhirkeyi = :1) AND "
                      "ohztyps = :2",
                      {SqlBind::Int(1, IntColumn(parent, 0)), SqlBind::Short(2, type)});
}

// Takes the same child nodes as DeleteBelowParentByType, but selects by the variant in the second
// column of parent instead of by object type.
int32_t SimpleOhzMgr::DeleteBelowParentByVariant(const ZTDataSet2 &parent) {
    const ohzData model;
    return SqlExecute(*this, model,
                      "DELETE FROM %T WHERE ohzhirkeyi IN (SELECT hirkeyi FROM hir WHERE hirhirkeyi = :1) AND "
                      "ohzvarkeyi = :2",
                      {SqlBind::Int(1, IntColumn(parent, 0)), SqlBind::Int(2, IntColumn(parent, 1))});
}
