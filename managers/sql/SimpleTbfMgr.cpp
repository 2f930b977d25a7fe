// Table formats. A format's stored rows follow the variant types of its template's catalogue
// type: one general row (variant type 0) when the type has at most one variant type, else one
// row per variant type. The loaders bring the stored rows into that shape before they answer;
// since that rewrites rows (delete, then insert), every operation that writes runs in one
// transaction of its own when the caller holds none, so that a failure loses no format.
#include "managers/sql/SimpleTbfMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/tbfInfoData.h"
#include "datamodel/vgbData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace simple_tbf_mgr {

// Loads, repairs, copies and rewrites table formats, where one format is the set of tbf rows
// sharing a tbfkeyi. NormalizeTemplate corrects a template's stored rows by statement;
// CompleteVariants then works on the loaded rows, adding missing variant rows and, if asked,
// storing them. The copy operations pass loaded rows to InsertCopies, which gives each format a
// new key and hands the rows on to the result list. SqlTransaction brackets the multi-step writes,
// and its End receives the result code so far and returns the final one.
constexpr int32_t kEndOfData = 1;
// Above this many stored rows a template's formats are answered as infos without blobs.
constexpr int32_t kFullRowLimit = 50;
// Key lists of the copy go at most this many keys to a statement.
constexpr int32_t kCopyChunk = 200;

// Restricted by tbfkeyi alone, so one execution removes all variant rows of the format.
const char kDeleteFormat[] = "DELETE /*+ INDEX(tbf pk_tbf) */ FROM tbf WHERE tbfkeyi = :1";
// Also restricted by tbfkeyi alone: the name belongs to the format, and all its variant rows must
// carry the same one.
const char kRenameFormat[] = "UPDATE /*+ INDEX(tbf pk_tbf) */ tbf SET tbfbezc = :2 WHERE tbfkeyi = :1";

// Template, then format, then variant type (the general row first within a format).
class TbfComparator : public ZTComparator {
public:
    // Sorting with this puts the rows of one format side by side, which CompleteVariants and
    // InsertCopies need because they notice a new format by comparing with the row handled before.
    // The casts are unchecked, so the array may hold nothing but tbfData.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override {
        const auto *x = static_cast<const tbfData *>(a);
        const auto *y = static_cast<const tbfData *>(b);
        if (x->tbfvgbkeyi != y->tbfvgbkeyi)
            return x->tbfvgbkeyi < y->tbfvgbkeyi ? -1 : 1;
        if (x->tbfkeyi != y->tbfkeyi)
            return x->tbfkeyi < y->tbfkeyi ? -1 : 1;
        if (x->tbfkvtkeyi != y->tbfkvtkeyi)
            return x->tbfkvtkeyi < y->tbfkvtkeyi ? -1 : 1;
        return 0;
    }
};

} // namespace simple_tbf_mgr

using namespace simple_tbf_mgr;

// The statement has no ORDER BY, so a caller that depends on the order must sort the list itself.
// Without access the answer is an empty list and success.
int32_t SimpleTbfMgr::LoadVariantTypes(const vgbKeyObj &tpl, ZTKeyArr &types) {
    types.FreeBlock();
    if (!access)
        return 0;
    const int32_t rc =
        SqlLoadIntColumn(*this, tpl,
                         "SELECT /*+ Ordered INDEX(vgb pk_vgb) INDEX(kvt kvt_i2) */ kvtkeyi FROM vgb, kvt WHERE %K "
                         "AND kvtktykeyi = vgbktykeyi",
                         {SqlBind::Int(1, tpl.vgbkeyi)}, types);
    if (rc)
        types.FreeBlock();
    return rc;
}

// Type 0 stands for no default: it is the answer without access, when no row is found and when the
// read fails.
int32_t SimpleTbfMgr::GetDefaultVariantType(const vgbKeyObj &tpl, int32_t &type) {
    type = 0;
    if (!access)
        return 0;
    ZTKeyArr found;
    const int32_t rc = SqlLoadIntColumn(*this, tpl, "SELECT ktykvtkeyi FROM vgb, kty WHERE %K AND ktykeyi = vgbktykeyi",
                                        {SqlBind::Int(1, tpl.vgbkeyi)}, found);
    if (rc == 0 && found.GetCount() > 0)
        type = found.GetAt(0);
    return rc;
}

// Brings the stored rows of one template in line with its variant types by statements alone. It
// does not add missing variant rows; that is left to CompleteVariants. It opens no transaction, so
// the caller must hold one around its several statements.
int32_t SimpleTbfMgr::NormalizeTemplate(const vgbKeyObj &tpl) {
    if (!access)
        return ZTErr::SQL_DISCON;
    const tbfData row;
    // Rows of variant types foreign to the catalogue type must go first, or the update for a
    // single type further down would turn them into general rows. With no variant types at all,
    // this already removes each variant row and nothing more is to be done.
    int32_t rc = SqlExecute(*this, row,
                            "DELETE /*+ INDEX(tbf tbf_i2) */ FROM tbf WHERE tbfvgbkeyi = :1 AND tbfkvtkeyi <> 0 AND NOT "
                            "EXISTS ( SELECT /*+ Ordered INDEX(vgb pk_vgb) INDEX(kvt pk_kvt) */ 1 FROM vgb, kvt WHERE "
                            "vgbkeyi = tbf.tbfvgbkeyi AND kvtkeyi = tbf.tbfkvtkeyi AND kvtktykeyi = vgbktykeyi )",
                            {SqlBind::Int(1, tpl.vgbkeyi)});
    int32_t types = 0;
    if (rc == 0)
        rc = SqlCount(*this, tpl,
                      "SELECT /*+ Ordered INDEX(vgb pk_vgb) INDEX(kvt kvt_i2) */ count(*) FROM vgb, kvt WHERE %K AND "
                      "kvtktykeyi = vgbktykeyi",
                      {SqlBind::Int(1, tpl.vgbkeyi)}, types);
    // With several types a general row goes only if its format also has a variant row. Given types
    // 3 and 5, a format with rows 0 and 3 loses row 0, while a format with row 0 alone keeps it.
    if (rc == 0 && types > 1)
        rc = SqlExecute(*this, row,
                        // The deleted table is named, not aliased: an alias after DELETE FROM is Oracle's own.
                        "DELETE /*+ INDEX(tbf tbf_i2) */ FROM tbf WHERE tbfvgbkeyi = :1 AND tbfkvtkeyi = 0 AND EXISTS "
                        "( SELECT /*+ INDEX(t2 pk_tbf) */ 1 FROM tbf t2 WHERE t2.tbfkeyi = tbf.tbfkeyi AND "
                        "t2.tbfkvtkeyi != tbf.tbfkvtkeyi )",
                        {SqlBind::Int(1, tpl.vgbkeyi)});
    else if (rc == 0 && types == 1)
        rc = SqlExecute(*this, row, "UPDATE tbf SET tbfkvtkeyi = 0 WHERE tbfvgbkeyi = :1 AND tbfkvtkeyi <> 0",
                        {SqlBind::Int(1, tpl.vgbkeyi)});
    return rc;
}

// Fills the gaps in the variant rows of loaded formats and drops rows whose type no longer fits.
// With write 0 only the array changes; with write set the table is changed too, and the caller
// must hold the transaction. A list of general rows only is returned untouched.
int32_t SimpleTbfMgr::CompleteVariants(ZTObjArr &rows, int32_t write) {
    bool variantRows = false;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        variantRows = variantRows || static_cast<tbfData *>(rows.GetAt(i))->tbfkvtkeyi != 0;
    if (!variantRows)
        return 0;
    const TbfComparator order;
    rows.Sort(&order);

    int32_t rc = 0;
    bool changed = false;
    bool haveTemplate = false;
    int32_t current = 0;
    ZTKeyArr types;         // variant types of the current template, ascending
    int32_t preferred = 0;  // its default variant type
    int32_t previous = 0;   // format of the row handled before
    bool haveSource = false;
    tbfData source;         // the row the missing variant rows of the current format copy
    ZTKeyArr seen;          // variant types met in the current format

    // The walk goes from the end down, so deleting row i or appending copies does not move the
    // rows still to be visited. The extra pass at -1 has no row and serves to complete the last
    // format.
    for (int32_t i = rows.GetCount() - 1;; --i) {
        const bool final = i < 0;
        auto *row = final ? nullptr : static_cast<tbfData *>(rows.GetAt(i));
        const int32_t format = final ? 0 : row->tbfkeyi;
        // The format just left is completed before the template check below reloads types; the
        // other way round its gaps would be measured against the next template's variant types.
        if (format != previous) {
            // seen holds only types that also occur in types, so equal counts mean that nothing is
            // missing. With types 3, 5, 9 and rows 3 and 9, the counts are 2 and 3, and a copy for
            // 5 is made.
            if (haveSource && seen.GetCount() != types.GetCount()) {
                for (int32_t t = 0; rc == 0 && t < types.GetCount(); ++t) {
                    if (seen.Find(types.GetAt(t)) >= 0)
                        continue;
                    changed = true;
                    auto copy = std::make_unique<tbfData>(source);
                    copy->tbfkvtkeyi = types.GetAt(t);
                    if (write) {
                        rc = GenericDBMgr::Insert(*copy, 0, 0);
                        if (rc == ZTErr::SQL_NOUNIQ) // the row was there already
                            rc = 0;
                    }
                    if (rc == 0) {
                        // The array takes over the copy only when the add succeeds. Until release,
                        // the unique_ptr still owns it and frees it on failure.
                        rc = rows.AddOwned(copy.get());
                        if (rc == 0)
                            copy.release();
                    }
                }
            }
            if (!final) {
                seen.FreeBlock();
                haveSource = false;
            }
        }
        if (final || rc)
            break;
        if (!haveTemplate || row->tbfvgbkeyi != current) {
            haveTemplate = true;
            current = row->tbfvgbkeyi;
            previous = 0;
            haveSource = false;
            preferred = 0;
            rc = LoadVariantTypes(vgbKeyObj(current), types);
            // Order and default matter only for choosing a source row, which happens with two or
            // more types. Without a default the lowest type takes its place.
            if (rc == 0 && types.GetCount() > 1) {
                types.Sort();
                rc = GetDefaultVariantType(vgbKeyObj(current), preferred);
                if (rc == 0 && preferred == 0)
                    preferred = types.GetAt(0);
            }
            if (rc)
                break;
        }
        // With fewer than two types a format shrinks to one general row. The variant row met
        // first, the one with the highest type, becomes that row.
        if (types.GetCount() < 2) {
            if (row->tbfkvtkeyi != 0) {
                changed = true;
                // A further variant row of a format already reduced leaves the array only; with
                // write set, its stored row went with the deletion of the whole format.
                if (row->tbfkeyi == previous) {
                    rows.DeleteAt(i);
                    continue;
                }
                row->tbfkvtkeyi = 0;
                if (write) {
                    // Deletes all stored rows of the format, so it has to run before the insert of
                    // the general row that replaces them.
                    rc = SqlExecute(*this, *row, kDeleteFormat, {SqlBind::Int(1, format)});
                    if (rc == 0)
                        rc = GenericDBMgr::Insert(*row, 0, 0);
                }
            }
        } else if (types.Find(row->tbfkvtkeyi) < 0) {
            // A variant row of an unknown type is dropped. A general row is kept as it is, and it
            // neither enters seen nor serves as source.
            if (row->tbfkvtkeyi != 0) {
                changed = true;
                if (write)
                    rc = SqlDelete(*this, tbfKeyObj(row->tbfkeyi, row->tbfkvtkeyi));
                if (rc == 0)
                    rows.DeleteAt(i);
                previous = format;
                if (rc)
                    break;
                continue;
            }
        } else {
            // Any known row will do as source until the default type's row turns up. With rows 3
            // and 9, the walk takes 9 first and changes to 3 only if 3 is the default.
            if (!haveSource || row->tbfkvtkeyi == preferred) {
                source = *row;
                haveSource = true;
            }
            rc = seen.Add(row->tbfkvtkeyi);
        }
        if (rc)
            break;
        previous = format;
    }
    // Copies were appended at the end, so the order has to be restored.
    if (rc == 0 && changed)
        rows.Sort(&order);
    return rc;
}

// Stores the rows as new formats of the target template and moves each stored row from rows to
// moved. The rows passed in are changed in place, so they no longer describe their source
// afterwards.
int32_t SimpleTbfMgr::InsertCopies(ZTObjArr &rows, const vgbKeyObj &target, ZTObjArr &moved) {
    const TbfComparator order;
    rows.Sort(&order);
    int32_t rc = 0;
    bool started = false;
    int32_t sourceFormat = 0;
    int32_t newFormat = 0;
    for (int32_t i = rows.GetCount() - 1; rc == 0 && i >= 0; --i) {
        auto *row = static_cast<tbfData *>(rows.GetAt(i));
        if (!started || row->tbfkeyi != sourceFormat) {
            started = true;
            // The old key must be remembered before tbfkeyi is overwritten below, since it is what
            // the next row is compared with.
            sourceFormat = row->tbfkeyi;
            newFormat = 0;
        }
        // The first row of a format goes in with key 0, and the key it holds after the insert is
        // passed to the rest. If source rows (8, 3) and (8, 5) are copied and the latter receives
        // 41, the former is given 41 too.
        row->tbfkeyi = newFormat;
        row->tbfvgbkeyi = target.vgbkeyi;
        rc = GenericDBMgr::Insert(*row, 1, 0);
        if (rc == 0) {
            newFormat = row->tbfkeyi;
            // The row is added to moved before it is detached, so a failed add leaves it with its
            // old owner. Detaching from the end keeps the lower indices valid.
            rc = moved.AddOwned(row);
            if (rc == 0)
                rows.Detach(i);
        }
    }
    return rc;
}

// Answers one tbfInfoData per format, taken from its row with the lowest variant type; a general
// row therefore wins. Missing variant rows are not added here.
int32_t SimpleTbfMgr::LoadInfosByTemplate(const vgbKeyObj &tpl, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    SqlTransaction bracket(access);
    int32_t rc = bracket.Begin();
    if (rc == 0)
        rc = NormalizeTemplate(tpl);
    tbfInfoData info;
    if (rc == 0)
        rc = SqlLoadRows(*this, info,
                         "SELECT /*+ INDEX(tbf pk_tbf) */ %I FROM tbf WHERE ( tbfkeyi, tbfkvtkeyi ) IN ( SELECT /*+ "
                         "INDEX(t2 tbf_i2) */ t2.tbfkeyi, min( t2.tbfkvtkeyi ) FROM tbf t2 WHERE t2.tbfvgbkeyi = :1 "
                         "GROUP BY t2.tbfkeyi )",
                         {SqlBind::Int(1, tpl.vgbkeyi)}, rows, SqlFlag::NoCache);
    rc = bracket.End(rc);
    // Checked after End because its return value replaces rc; a failure there must empty the list
    // as well.
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleTbfMgr::LoadByTemplate(const vgbKeyObj &tpl, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    // Counting first lets a template without formats return before a transaction is opened.
    int32_t stored = 0;
    int32_t rc = SqlCount(*this, tpl, "SELECT /*+ INDEX(tbf tbf_i2) */ count(*) FROM tbf WHERE tbfvgbkeyi = :1",
                          {SqlBind::Int(1, tpl.vgbkeyi)}, stored);
    if (rc || stored == 0)
        return rc;
    // A caller must be ready for both row types: 50 stored rows are answered as tbfData, 51 as
    // tbfInfoData with one entry per format.
    if (stored > kFullRowLimit)
        return LoadInfosByTemplate(tpl, rows);
    SqlTransaction bracket(access);
    rc = bracket.Begin();
    if (rc == 0)
        rc = NormalizeTemplate(tpl);
    tbfData pattern;
    pattern.tbfvgbkeyi = tpl.vgbkeyi;
    if (rc == 0)
        rc = SqlLoadRows(*this, pattern, "SELECT /*+ INDEX(tbf tbf_i2) */ %A FROM %T WHERE %M",
                         {SqlBind::Int(1, tpl.vgbkeyi)}, rows, SqlFlag::NoCache);
    // Runs after the normalization and inside the same transaction, because it stores the variant
    // rows it adds.
    if (rc == 0)
        rc = CompleteVariants(rows, 1);
    rc = bracket.End(rc);
    if (rc)
        rows.Reset(0);
    return rc;
}

// Loads all rows of one format whatever variant type the key names, and repairs them only if they
// look incomplete. An unknown format is an error, not an empty list.
int32_t SimpleTbfMgr::LoadFormat(const tbfKeyObj &format, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    tbfData model;
    int32_t rc = SqlLoadRows(*this, model, "SELECT /*+ INDEX(tbf pk_tbf) */ %A FROM %T WHERE tbfkeyi = :1",
                             {SqlBind::Int(1, format.tbfkeyi)}, rows, SqlFlag::NoCache);
    if (rc == 0 && rows.GetCount() == 0)
        rc = VESKNGERR_TBF_NOT_IN_DB;
    bool complete = false;
    if (rc == 0) {
        bool general = false;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            general = general || static_cast<tbfData *>(rows.GetAt(i))->tbfkvtkeyi == 0;
        // A lone general row is accepted as it is, while a lone variant row or a mix of general
        // and variant rows is sent to the repair. Only when several variant rows stand alone does
        // a statement have to look for gaps.
        if (rows.GetCount() == 1) {
            complete = !general;
        } else if (general) {
            complete = true;
        } else {
            int32_t missing = 0;
            // Counts pairs of a stored row and a type the format lacks. With types 3, 5, 9 and
            // rows 3 and 5, both rows miss 9 and the count is 2; only whether it exceeds 0
            // matters.
            rc = SqlCount(*this, model,
                          "SELECT /*+ Ordered INDEX(t1 pk_tbf) INDEX(vgb pk_vgb) INDEX(kvt kvt_i2) */ count( tbfkeyi ) "
                          "FROM tbf t1, vgb, kvt WHERE tbfkeyi = :1 AND tbfkvtkeyi <> 0 AND vgbkeyi = tbfvgbkeyi AND "
                          "kvtktykeyi = vgbktykeyi AND NOT EXISTS ( SELECT /*+ INDEX(t2 pk_tbf) */ 1 FROM tbf t2 WHERE "
                          "t2.tbfkeyi = t1.tbfkeyi AND t2.tbfkvtkeyi = kvt.kvtkeyi )",
                          {SqlBind::Int(1, format.tbfkeyi)}, missing);
            complete = missing > 0;
        }
    }
    if (rc == 0 && complete) {
        // The transaction is opened just for the repair, so reading a complete format does without
        // one.
        SqlTransaction bracket(access);
        rc = bracket.Begin();
        if (rc == 0)
            rc = CompleteVariants(rows, 1);
        rc = bracket.End(rc);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

int32_t SimpleTbfMgr::Insert(tbfData &row, tbfKeyObj &key) {
    const int32_t rc = SqlInsertInPlace(*this, row, SqlKey::Generate);
    if (rc == 0)
        key = tbfKeyObj(row.tbfkeyi, row.tbfkvtkeyi);
    return rc;
}

// A general row needs one statement and no transaction. A variant row shares its name with the
// other rows of the format, so the update is followed by a rename of all of them, and both must
// succeed together.
int32_t SimpleTbfMgr::Update(const tbfData &row) {
    if (!access)
        return ZTErr::SQL_DISCON;
    const bool variant = row.tbfkvtkeyi != 0;
    SqlTransaction bracket(access);
    int32_t rc = variant ? bracket.Begin() : 0;
    if (rc == 0)
        rc = SqlUpdate(*this, row);
    if (rc == 0 && variant)
        rc = SqlExecute(*this, row, kRenameFormat, {SqlBind::Int(1, row.tbfkeyi), SqlBind::WText(2, row.tbfbezc)});
    return variant ? bracket.End(rc) : rc;
}

int32_t SimpleTbfMgr::Rename(const KeyNameData &entry) {
    const tbfData row;
    return SqlExecute(*this, row, kRenameFormat, {SqlBind::Int(1, entry._nKey), SqlBind::WText(2, entry._aName)});
}

// Replaces the whole format by this single row under the same key. The delete passes variant type
// 0, which DeleteByKey takes as all rows of the format.
int32_t SimpleTbfMgr::ReplaceFormat(const tbfData &row) {
    if (!access)
        return ZTErr::SQL_DISCON;
    SqlTransaction bracket(access);
    int32_t rc = bracket.Begin();
    if (rc == 0)
        rc = DeleteByKey(tbfKeyObj(row.tbfkeyi, 0));
    if (rc == 0) {
        tbfData copy(row);
        rc = GenericDBMgr::Insert(copy, 0, 0);
    }
    return bracket.End(rc);
}

// Turns a general format into variant rows: the given row for its own type, and copies of the old
// general row for the others. With types 3, 5, 9 and a row for 5, the copies are stored for 3 and
// 9.
int32_t SimpleTbfMgr::SplitFormat(const tbfData &row) {
    if (!access)
        return ZTErr::SQL_DISCON;
    tbfData general;
    // The general row is read before the delete because the copies are made from it. A failure in
    // either load returns before anything is written.
    int32_t rc = LoadByKey(tbfKeyObj(row.tbfkeyi, 0), general);
    ZTKeyArr types;
    if (rc == 0)
        rc = LoadVariantTypes(vgbKeyObj(row.tbfvgbkeyi), types);
    if (rc)
        return rc;
    SqlTransaction bracket(access);
    rc = bracket.Begin();
    if (rc == 0)
        rc = DeleteByKey(tbfKeyObj(row.tbfkeyi, 0));
    // The copies take the new name, so that all rows of the format agree on it.
    general.tbfbezc = row.tbfbezc;
    for (int32_t t = 0; rc == 0 && t < types.GetCount(); ++t) {
        if (types.GetAt(t) == row.tbfkvtkeyi)
            continue;
        general.tbfkvtkeyi = types.GetAt(t);
        rc = GenericDBMgr::Insert(general, 0, 0);
    }
    if (rc == 0) {
        tbfData own(row);
        rc = GenericDBMgr::Insert(own, 0, 0);
    }
    return bracket.End(rc);
}

int32_t SimpleTbfMgr::CopyFormat(const tbfKeyObj &format, const vgbKeyObj &target, ZTObjArr &rows) {
    ZTObjArr one;
    if (one.Add(format)) {
        rows.Reset(0);
        return ZTErr::ALLOCERR;
    }
    return CopyFormats(one, target, rows);
}

// Copies each listed format once, even if it is listed several times. Formats that are not found
// are passed over as long as at least one is.
int32_t SimpleTbfMgr::CopyFormats(const ZTObjArr &formats, const vgbKeyObj &target, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return ZTErr::SQL_DISCON;
    ZTKeyArr keys;
    keys.SetSorted(1);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < formats.GetCount(); ++i)
        rc = keys.AddUnique(SqlFirstKey(formats.GetAt(i)));
    ZTObjArr found;
    tbfData model;
    if (rc == 0)
        rc = SqlLoadRowsByList(*this, model, "SELECT %A FROM %T WHERE tbfkeyi IN ", keys, "", {}, found,
                               SqlFlag::NoCache, kCopyChunk);
    if (rc == 0 && found.GetCount() == 0)
        rc = VESKNGERR_TBF_NOT_IN_DB;
    // With write 0 the gaps are filled in memory only, so the source formats stay unchanged in the
    // table. This must precede InsertCopies, which overwrites the template key by which the
    // variant types are looked up.
    if (rc == 0)
        rc = CompleteVariants(found, 0);
    if (rc == 0) {
        SqlTransaction bracket(access);
        rc = bracket.Begin();
        if (rc == 0)
            rc = InsertCopies(found, target, rows);
        rc = bracket.End(rc);
    }
    return rc;
}

// Normalizes the stored source rows before copying them, so the source template may change too.
// Missing variant rows are not filled in, and a source without formats is a success.
int32_t SimpleTbfMgr::CopyTemplateFormats(const vgbKeyObj &source, const vgbKeyObj &target) {
    if (!access)
        return ZTErr::SQL_DISCON;
    SqlTransaction bracket(access);
    int32_t rc = bracket.Begin();
    if (rc == 0)
        rc = NormalizeTemplate(source);
    ZTObjArr found;
    tbfData pattern;
    pattern.tbfvgbkeyi = source.vgbkeyi;
    if (rc == 0)
        rc = SqlLoadRows(*this, pattern, "SELECT %A FROM %T WHERE %M", {SqlBind::Int(1, source.vgbkeyi)}, found,
                         SqlFlag::NoCache);
    ZTObjArr moved;
    if (rc == 0)
        rc = InsertCopies(found, target, moved);
    return bracket.End(rc);
}

// Variant type 0 means the whole format, not just its general row; ReplaceFormat and SplitFormat
// depend on this.
int32_t SimpleTbfMgr::DeleteByKey(const tbfKeyObj &key) {
    if (key.tbfkvtkeyi != 0)
        return SqlDelete(*this, key);
    const tbfData row;
    return SqlExecute(*this, row, kDeleteFormat, {SqlBind::Int(1, key.tbfkeyi)});
}

// Looks for a format with the same name and tbftyps, first in the target template, then in the
// template that the target's catalogue type names in ktyvgbkeyi. The name is filled in even if
// there is no match, which is a success that leaves found as constructed.
int32_t SimpleTbfMgr::FindEquivalent(const tbfKeyObj &format, const vgbKeyObj &target, ZTWString &name,
                                     tbfKeyObj &found) {
    name = ZTWString();
    found = tbfKeyObj();
    if (!access)
        return 0;
    const tbfData row;
    ZTObjArr names;
    int32_t rc = SqlLoadKeyNames(*this, row,
                                 "SELECT /*+ INDEX(tbf pk_tbf) */ tbfkeyi, tbfbezc FROM tbf WHERE tbfkeyi = :1",
                                 {SqlBind::Int(1, format.tbfkeyi)}, names);
    if (rc == 0 && names.GetCount() == 0)
        rc = VESKNGERR_TBF_NOT_IN_DB;
    if (rc)
        return rc;
    name = static_cast<KeyNameData *>(names.GetAt(0))->_aName;
    static const char *const kSearches[] = {
        "SELECT /*+ Ordered INDEX(t1 pk_tbf) INDEX(t2 tbf_i2) */ DISTINCT t2.tbfkeyi FROM tbf t1, tbf t2 WHERE "
        "t1.tbfkeyi = :1 AND t2.tbfvgbkeyi = :2 AND t2.tbfbezc = t1.tbfbezc AND t2.tbftyps = t1.tbftyps",
        "SELECT  /*+ Ordered INDEX(t1 pk_tbf) INDEX(t2 tbf_i2) */ DISTINCT t2.tbfkeyi FROM tbf t1, tbf t2 WHERE "
        "t1.tbfkeyi = :1 AND t2.tbfvgbkeyi IN ( SELECT /*+ Ordered INDEX(vgb pk_vgb) */ ktyvgbkeyi FROM vgb, kty "
        "WHERE vgbkeyi = :2 AND ktykeyi = vgbktykeyi ) AND t2.tbfbezc = t1.tbfbezc AND t2.tbftyps = t1.tbftyps",
    };
    for (const char *sql : kSearches) {
        ZTKeyArr keys;
        rc = SqlLoadIntColumn(*this, row, sql, {SqlBind::Int(1, format.tbfkeyi), SqlBind::Int(2, target.vgbkeyi)},
                              keys);
        // The first hit or the first error ends the search, so a match in the target template
        // takes precedence over the second statement.
        if (rc || keys.GetCount() > 0) {
            if (rc == 0)
                found.tbfkeyi = keys.GetAt(0);
            break;
        }
    }
    return rc;
}
