// How the object-graph save writes each kind of row: the stamps a table carries, the table
// manager's update or insert, and the irregular rules of elements, components, their layout
// blobs and thumbnails, documents and workflow objects.
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/aezData.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/bvwData.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/gkoData.h"
#include "datamodel/hirData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/kypData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/ohzData.h"
#include "datamodel/pflData.h"
#include "datamodel/plfData.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/domain/lifecycle/IMergeObjectHelper.h"
#include "managers/domain/lifecycle/SaveObjectPass.h"
#include "managers/proxies/ClientAezMgr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBozMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientGkoMgr.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientKazMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientKorMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientLovMgr.h"
#include "managers/proxies/ClientMlkMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/proxies/ClientPflMgr.h"
#include "managers/proxies/ClientPlfMgr.h"
#include "managers/proxies/ClientPpzMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientPvgMgr.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/ClientRasMgr.h"
#include "managers/proxies/ClientRfpMgr.h"
#include "managers/proxies/ClientRkpMgr.h"
#include "managers/proxies/ClientRkrMgr.h"
#include "managers/proxies/ClientRozMgr.h"
#include "managers/proxies/ClientStlMgr.h"
#include "managers/proxies/ClientTbfMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/proxies/ClientThiMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/ClientTvdMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/ClientWfsMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <cstddef>
#include <utility>

namespace saveobjects {
namespace save_object_rows {

// Columns the merge of two versions of a row leaves alone: keys, version, user and date.
constexpr int32_t kElementVersionColumn = 14;
// The version column 14 stands in this list too: it differs whenever a merge is needed and would
// otherwise be reported as a conflict. UpdateElement sets the version itself after the merge.
constexpr int32_t kElementKeptColumns[] = {0, 1, 14, 42};
constexpr int32_t kComponentVersionColumn = 12;
constexpr int32_t kComponentChecksumColumn = 29;
// The layout checksum, column 29, is deliberately absent here. It takes part in the merge, so a
// change of it by both sides turns up in run.conflicts, where WriteComponent looks for it.
constexpr int32_t kComponentKeptColumns[] = {0, 1, 12, 33, 34};
constexpr int16_t kLayoutBlob = 2;
constexpr int16_t kComponentThumbnail = 5;

// The cast is unchecked. It holds only because SaveRow calls a rule's writer after the rule's Is
// test has matched the same row class, so the two types in a kRules entry must agree.
template <class Row> Row &As(ZTDataSet2 &row) {
    return static_cast<Row &>(row);
}

// Stops at the first failed Add and returns its code. The column lists are written in ascending
// order and the result is flagged as sorted, so a column added to a list belongs at its place in
// that order.
template <size_t N> int32_t Columns(const int32_t (&columns)[N], ZTKeyArr &out) {
    int32_t rc = 0;
    for (size_t i = 0; i < N && rc == 0; ++i)
        rc = out.Add(columns[i]);
    out.SetSorted(1);
    return rc;
}

// Called after an update that found no row, before the row is read again: a copy left in the cache
// could otherwise stand in for the database's current row. The single key is wrapped in an array
// because CacheDropAll takes a list.
int32_t DropFromRowCache(SaveRun &run, const ZTDataSet2 &key) {
    ZTObjArr keys;
    int32_t rc = keys.Add(key);
    if (rc == 0)
        rc = GenericDBMgr(run.access, run.rowCache).CacheDropAll(keys);
    return rc;
}

// Compares both key parts, as the same component key can occur in several catalogue variants. The
// entries are cast without a check, so the array may hold only komKeyObj, as run.missing and
// run.handled do.
bool Holds(const ZTObjArr &components, const komKeyObj &key) {
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *held = static_cast<const komKeyObj *>(components.GetAt(i));
        if (held->komkeyi == key.komkeyi && held->komkavkeyi == key.komkavkeyi)
            return true;
    }
    return false;
}

// A component that is gone does not fail the save: the result is 0 unless the Add itself fails,
// and a key already listed is not added twice. Callers that must tell "written" from "gone" have
// to look in run.missing.
int32_t MarkMissing(SaveRun &run, const komKeyObj &key) {
    return Holds(run.missing, key) ? 0 : run.missing.Add(key);
}

// Builds both lookup maps in one walk. They hold plain pointers into run.loaded, so that array
// must stay alive and unchanged as long as the run is used.
void IndexLoaded(SaveRun &run) {
    if (run.loadedIndexed)
        return;
    // Set before the loop, so that a null or empty list of loaded rows also counts as indexed and
    // is not looked at again.
    run.loadedIndexed = true;
    for (int32_t i = 0; run.loaded && i < run.loaded->GetCount(); ++i) {
        const ZTObject *entry = run.loaded->GetAt(i);
        // Entries of other classes are passed over. emplace does not replace an existing entry, so
        // with two rows of key (5, 1) the first one stays the ancestor for the merge.
        if (const auto *element = dynamic_cast<const proData *>(entry))
            run.loadedElements.emplace(std::make_pair(element->prokeyi, element->prokavkeyi), element);
        else if (const auto *component = dynamic_cast<const komData *>(entry))
            run.loadedComponents.emplace(std::make_pair(component->komkeyi, component->komkavkeyi), component);
    }
}

// Null means the element was not among the loaded rows; Merge then has no common ancestor and
// compares with the database's row directly.
const proData *LoadedElement(SaveRun &run, const proData &row) {
    IndexLoaded(run);
    const auto found = run.loadedElements.find({row.prokeyi, row.prokavkeyi});
    return found == run.loadedElements.end() ? nullptr : found->second;
}

// Null means there is no loaded version to compare with; WriteComponent then updates the row
// without a version condition.
const komData *LoadedComponent(SaveRun &run, const komData &row) {
    IndexLoaded(run);
    const auto found = run.loadedComponents.find({row.komkeyi, row.komkavkeyi});
    return found == run.loadedComponents.end() ? nullptr : found->second;
}

// The merge object's word on the columns both sides changed: 1 keeps mine, 2 takes the
// database's, anything else (or no merge object) refuses with the row's version conflict.
int32_t SettleConflicts(SaveRun &run, ZTDataSet2 &mine, const ZTDataSet2 &database, int32_t refused,
                        int32_t *asked = nullptr) {
    // Without a merge object the answer is 0, which matches neither choice below and so ends in
    // the refusal code.
    const int32_t answer = run.merge ? run.merge->AskOverwrite(mine, database) : 0;
    // Handed out before the answer is acted on, as a return of 0 alone does not say whose values
    // were kept.
    if (asked)
        *asked = answer;
    // Nothing is copied here: keeping mine relies on the conflicting columns of the row still
    // holding my values after the merge.
    if (answer == IMergeObjectHelper::kOverwrite)
        return 0;
    if (answer == IMergeObjectHelper::kTakeDatabase)
        return mine.CopyColumns(database, run.conflicts);
    return refused;
}

// Merges the database's row into mine against the row as loaded; without a loaded row every
// column in which the two differ counts as changed by both sides.
int32_t Merge(SaveRun &run, ZTDataSet2 &mine, const ZTDataSet2 *loaded, const ZTDataSet2 &database,
              const ZTKeyArr &kept) {
    // With an ancestor, a column counts as a conflict only if both sides moved away from the
    // loaded value. The kept columns are left out.
    if (loaded)
        return mine.MergeChanges(*loaded, database, &kept, &run.conflicts);
    // The list is shared by the whole run and still holds the columns of the previous merge; they
    // must go before this row's are collected and counted.
    run.conflicts.FreeBlock();
    // If the rows differ in columns 5 and 14 and 14 is a kept column, only 5 becomes a conflict.
    // Without differences the result is 0 and nobody is asked.
    int32_t rc = mine.GetChangedColumns(database, run.conflicts, &kept);
    // The same code that MergeChanges gives for conflicts, so the caller needs one test for both
    // ways.
    if (rc == 0 && run.conflicts.GetCount() > 0)
        rc = ZTErr::DATASET_VERSDIFF;
    return rc;
}

// An element is written only where the database still holds the version it was read with. The
// rows as loaded give the common ancestor of a merge; an element that is not among them is
// guarded all the same (by its own version), so that a change made meanwhile is never
// overwritten unasked.
int32_t UpdateElement(SaveRun &run, ZTDataSet2 &r) {
    proData &row = As<proData>(r);
    // Raised before the write, so the guard below needs the old number. An element read with
    // version 7 is written as 8, on condition that column 14 still holds 7 in the database.
    ++row.provnrs;
    row.prodlad = run.now;
    GenericDBMgr generic(run.access, run.rowCache);
    int32_t rc = generic.UpdateWithVersion(row, kElementVersionColumn, int16_t(row.provnrs - 1));
    // Success and real errors end here. No row hit has two possible causes, a newer version or a
    // deleted row, and only the reading below tells them apart.
    if (rc != ZTErr::SQL_NOUPD)
        return rc;

    const proKeyObj key(row.prokeyi, row.prokavkeyi);
    if ((rc = DropFromRowCache(run, key)) != 0)
        return rc;
    proData database;
    if ((rc = ClientProMgr(run.context).LoadByKey(key, database)) != 0)
        return rc;
    // The load can return 0 without having found a row; the key left at 0 shows it.
    if (database.prokeyi == 0)
        return VESKNGERR_PRO_NOT_IN_DB;
    ZTKeyArr kept;
    if ((rc = Columns(kElementKeptColumns, kept)) != 0)
        return rc;
    rc = Merge(run, row, LoadedElement(run, row), database, kept);
    // Only conflicts go to the merge object. If it settles them, rc becomes 0 and the write goes
    // on; a refusal comes back as the element's version conflict.
    if (rc == ZTErr::DATASET_VERSDIFF)
        rc = SettleConflicts(run, row, database, VESKNGERR_PRO_VERSDIFF);
    if (rc)
        return rc;
    // The next version follows the database's row, not mine: read with 7 and meanwhile saved by
    // others up to 9, the element is written as 10.
    row.provnrs = int16_t(database.provnrs + 1);
    // This second write has no version condition, since the row now contains the merge with what
    // was just read. No row hit here therefore means the element is gone.
    rc = generic.Update(row);
    return rc == ZTErr::SQL_NOUPD ? VESKNGERR_PRO_NOT_IN_DB : rc;
}

// Returns 0 both for a written component and for one found gone; the latter is recorded in
// run.missing. Besides writing, it decides whose layout blob counts and leaves that decision in
// run.handled for UpdateBlob and UpdateThumbnail.
int32_t WriteComponent(SaveRun &run, komData &row) {
    // With both flags set, these two columns must be 0 in the database. The insert rule for
    // components applies the same reset, so a change here belongs there as well.
    if (row.komifls != 0 && row.kompfls != 0) {
        row.komplas = 0;
        row.komdokkeyi = 0;
    }
    ++row.komvnrs;
    row.komdlad = run.now;
    row.komnlbc = run.user;
    const komKeyObj key(row.komkeyi, row.komkavkeyi);
    GenericDBMgr generic(run.access, run.rowCache);

    const komData *loaded = LoadedComponent(run, row);
    // A component that was not loaded has no ancestor and no expected version. The update goes
    // ahead with the row's own raised version, and no row hit means the component is gone.
    if (!loaded) {
        const int32_t rc = generic.Update(row);
        return rc == ZTErr::SQL_NOUPD ? MarkMissing(run, key) : rc;
    }
    // Replaces the number raised above: the loaded row, not the row in hand, sets the version.
    // Loaded with 4, it is written as 5 only while the database still holds 4.
    row.komvnrs = int16_t(loaded->komvnrs + 1);
    int32_t rc = generic.UpdateWithVersion(row, kComponentVersionColumn, loaded->komvnrs);
    if (rc != ZTErr::SQL_NOUPD)
        return rc;

    if ((rc = DropFromRowCache(run, key)) != 0)
        return rc;
    komData database;
    rc = ClientKomMgr(run.context).LoadByKey(key, database, 0);
    // Here absence has its own return code, unlike in UpdateElement, where the empty key shows it.
    if (rc == VESKNGERR_KOM_NOT_IN_DB)
        return MarkMissing(run, key);
    if (rc)
        return rc;
    bool takeBlob = loaded->komchki != database.komchki;
    ZTKeyArr kept;
    if ((rc = Columns(kComponentKeptColumns, kept)) != 0)
        return rc;
    // Called directly rather than through Merge, as a loaded row is certain at this point.
    rc = row.MergeChanges(*loaded, database, &kept, &run.conflicts);
    if (rc == ZTErr::DATASET_VERSDIFF) {
        int32_t answer = 0;
        rc = SettleConflicts(run, row, database, VESKNGERR_KOM_VERSDIFF, &answer);
        // Keeping my layout checksum keeps my layout too.
        if (rc == 0 && answer == IMergeObjectHelper::kOverwrite && run.conflicts.Find(kComponentChecksumColumn) >= 0)
            takeBlob = false;
    }
    if (rc)
        return rc;
    // Still true if the layout was changed only by others, or by both with the database's columns
    // chosen. The merged row then carries the database's checksum, and the blob has to match it.
    if (takeBlob) {
        // The first list stops UpdateBlob and UpdateThumbnail from writing my versions. The second
        // makes FinishPass read the stored blob, unless UpdateBlob meets the blob's row in the
        // pass and reads it there.
        if ((rc = run.handled.Add(key)) == 0)
            rc = run.blobsToReload.Add(bloKeyObj(row.komkeyi, kLayoutBlob, row.komkavkeyi));
        if (rc)
            return rc;
    }
    // As for elements, one above the version just read: loaded with 4 and found with 6, the
    // component is written as 7.
    row.komvnrs = int16_t(database.komvnrs + 1);
    rc = generic.Update(row);
    return rc == ZTErr::SQL_NOUPD ? MarkMissing(run, key) : rc;
}

int32_t UpdateComponent(SaveRun &run, ZTDataSet2 &r) {
    komData &row = As<komData>(r);
    const int32_t rc = WriteComponent(run, row);
    // A result of 0 does not prove that a row was written, hence the look at the missing
    // components. A false entry would make UpdateThumbnail store a thumbnail for a component that
    // is gone.
    if (rc == 0 && !Holds(run.missing, komKeyObj(row.komkeyi, row.komkavkeyi)))
        run.writtenComponents.emplace(row.komkeyi, row.komkavkeyi);
    return rc;
}

// A layout blob written for a component whose row is gone needs the component's own check:
// gone, it joins the missing components; still there, the blob row is stored anew.
// A layout blob or thumbnail whose update found no row: written when its component is in the
// database (one placed before it had either), skipped with the component marked missing otherwise.
template <class Write> int32_t WriteForExistingComponent(SaveRun &run, const komKeyObj &component, Write write) {
    // The cached component goes first, so that the load answers for the database and not for an
    // older copy.
    int32_t rc = DropFromRowCache(run, component);
    komData stored;
    if (rc == 0)
        rc = ClientKomMgr(run.context).LoadByKey(component, stored, 0);
    if (rc == VESKNGERR_KOM_NOT_IN_DB)
        return MarkMissing(run, component);
    if (rc)
        return rc;
    // The callback runs only once the component has been found; its result is passed on unchanged.
    return write();
}

int32_t UpdateBlob(SaveRun &run, ZTDataSet2 &r) {
    bloData &row = As<bloData>(r);
    GenericDBMgr generic(run.access, run.rowCache);
    // Blobs of other types do not depend on a component here: they are updated directly, and an
    // update that hits no row is returned as an error.
    if (row.blotyps != kLayoutBlob)
        return generic.Update(row);
    const komKeyObj component(row.bloobjkeyi, row.blokavkeyi);
    // The marks in run.missing and run.handled are made when the component is written, so they
    // only help a blob that comes after its component in the pass. One that comes earlier takes
    // the ordinary update below.
    if (Holds(run.missing, component))
        return 0;
    if (Holds(run.handled, component)) {
        // The database's layout wins: this blob is read back instead of written.
        const bloKeyObj key(row.bloobjkeyi, row.blotyps, row.blokavkeyi);
        // The blob is read into the caller's row right here. Left in the list, it would be read a
        // second time by FinishPass and appended as a duplicate. The walk runs backwards so that a
        // deletion does not shift entries still to be visited.
        for (int32_t i = run.blobsToReload.GetCount() - 1; i >= 0; --i)
            if (static_cast<const bloKeyObj *>(run.blobsToReload.GetAt(i))->IsEqual(key))
                run.blobsToReload.DeleteAt(i);
        // Overwrites the caller's row, which then matches the checksum merged into the component.
        return ClientBloMgr(run.context).LoadByKey(key, row);
    }
    const int32_t rc = generic.Update(row);
    if (rc != ZTErr::SQL_NOUPD)
        return rc;
    // No blob row yet is normal for a component without a stored layout, so the blob is inserted,
    // provided the component exists.
    return WriteForExistingComponent(run, component, [&] { return ClientBloMgr(run.context).InsertOrUpdate(row); });
}

int32_t UpdateThumbnail(SaveRun &run, ZTDataSet2 &r) {
    thnData &row = As<thnData>(r);
    // Only this type belongs to a component and follows its fate; other thumbnails get the plain
    // update at the end.
    if (row.thntyps == kComponentThumbnail) {
        const komKeyObj component(row.thnobjkeyi, row.thnkavkeyi);
        if (Holds(run.missing, component))
            return 0;
        // My thumbnail shows a layout that was not kept, so it is not written. Dropping the cached
        // one lets the next reader get the database's.
        if (Holds(run.handled, component))
            return DropFromRowCache(run, thnKeyObj(row.thnobjkeyi, row.thntyps, row.thnkavkeyi));
        const int32_t rc = GenericDBMgr(run.access, run.rowCache).Update(row);
        if (rc != ZTErr::SQL_NOUPD)
            return rc;
        // A component this pass has written is there: it need not be read again.
        if (run.writtenComponents.count({row.thnobjkeyi, row.thnkavkeyi}) > 0)
            return ClientThnMgr(run.context).InsertOrUpdate(row);
        return WriteForExistingComponent(run, component, [&] { return ClientThnMgr(run.context).InsertOrUpdate(row); });
    }
    return GenericDBMgr(run.access, run.rowCache).Update(row);
}

// The document variant a document points to is the same in every catalogue variant: a change
// of it is carried into the document's other variant rows first.
int32_t SaveDocument(SaveRun &run, ZTDataSet2 &r, Mode mode) {
    dokData &row = As<dokData>(r);
    ++row.dokvnrs;
    row.doknlbc = run.user;
    row.dokdlad = run.now;
    ClientDokMgr documents(run.context);
    dokData stored;
    // The stored row is read before anything is written, because its old document variant is
    // needed to find the sibling rows. Only a new document may be absent; in update mode that is
    // an error.
    int32_t rc = documents.LoadByKey(dokKeyObj(row.dokkeyi, row.dokkavkeyi), stored, 0);
    // A new document has no stored row yet: there is nothing to carry over.
    if (mode == Mode::Insert && rc == VESKNGERR_DOK_NOT_IN_DB)
        return documents.Insert(row);
    if (rc)
        return rc;
    if (stored.dokdvakeyi != row.dokdvakeyi) {
        ZTObjArr siblings;
        // The siblings are looked up by the old key, which they still carry. With 10 stored and 12
        // in my row, the rows pointing to 10 are loaded and set to 12.
        rc = documents.LoadByDocVariant(dvaKeyObj(stored.dokdvakeyi), siblings);
        for (int32_t i = 0; rc == 0 && i < siblings.GetCount(); ++i) {
            auto *sibling = static_cast<dokData *>(siblings.GetAt(i));
            // The row of my own catalogue variant is written last, with all its changes; updating
            // the stored copy here would be a second write of the same row.
            if (sibling->dokkavkeyi == row.dokkavkeyi)
                continue;
            sibling->dokdvakeyi = row.dokdvakeyi;
            rc = documents.Update(0, *sibling);
        }
        // If a sibling cannot be written, the document's own row is not written either.
        if (rc)
            return rc;
    }
    return mode == Mode::Update ? documents.Update(0, row) : documents.Insert(row);
}

void StampDocumentFile(SaveRun &run, dvfData &row) {
    // The version rises only if the file may be saved to the server. Date and user are stamped in
    // either case.
    if (DocumentRightsMgr(run.context).MaySaveDvaDocToServer(dvfKeyObj(row.dvfkeyi)))
        ++row.dvfvnrs;
    row.dvfdlad = run.now;
    row.dvfnlbc = run.user;
    // Only a file somebody holds for editing names its editor.
    if (!row.dvfbenc.IsEmpty())
        row.dvfbenc = run.user;
}

// The row names the new version once the file server holds its file (the store writes it then):
// until then the database keeps the version it has, and a stop before the store leaves the old
// version whole. The row in memory carries the version the store will write.
int32_t UpdateDocumentFile(SaveRun &run, const dvfData &row) {
    ClientDvfMgr files(run.context);
    dvfData stored;
    int32_t rc = files.LoadByKey(dvfKeyObj(row.dvfkeyi), stored, 1);
    if (rc != 0)
        return rc;
    // A copy is written so that the caller's row keeps the raised number. With 3 stored and 4 in
    // memory, the database gets all other columns but stays at 3.
    dvfData written = row;
    written.dvfvnrs = stored.dvfvnrs;
    return files.Update(0, written);
}

// Sets vgbbenc without a condition, unlike StampDocumentFile, which fills the matching column only
// if it is already in use.
void StampTemplate(SaveRun &run, vgbData &row) {
    ++row.vgbvnrs;
    row.vgbdlad = run.now;
    row.vgbbenc = run.user;
    row.vgbnlbc = run.user;
}

void StampCompTemplate(SaveRun &run, kypData &row) {
    ++row.kypvnrs;
    row.kypdlad = run.now;
    row.kypnlbc = run.user;
}

using Write = int32_t (*)(SaveRun &, ZTDataSet2 &);

// One kind of row: how it is recognised, written in update mode (null: nothing is written) and
// in insert mode.
struct RowRule {
    bool (*is)(const ZTDataSet2 &);
    // Null makes SaveRow report success without writing, for kinds of row that are only ever
    // inserted.
    Write update;
    Write insert;
};

// Also matches classes derived from Row. Should one row class derive from another, its rule must
// come before that of its base.
template <class Row> bool Is(const ZTDataSet2 &row) {
    return dynamic_cast<const Row *>(&row) != nullptr;
}

// SaveRow takes the first entry that matches. The lambdas capture nothing, which lets them convert
// to the plain function pointers of RowRule; whatever they need must come through the SaveRun.
const RowRule kRules[] = {
    {Is<aezData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientAezMgr(s.context).Update(As<aezData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientAezMgr(s.context).InsertChecked(As<aezData>(r)); }},
    {Is<bloData>, UpdateBlob,
     [](SaveRun &s, ZTDataSet2 &r) { return ClientBloMgr(s.context).InsertOrUpdate(As<bloData>(r)); }},
    {Is<bozData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientBozMgr(s.context).Update(0, As<bozData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientBozMgr(s.context).Insert(As<bozData>(r)); }},
    {Is<bvwData>, nullptr,
     [](SaveRun &s, ZTDataSet2 &r) {
         const bvwData &row = As<bvwData>(r);
         // The row is inserted from its key parts alone. One that already exists is what the save
         // wants, so the uniqueness error counts as success.
         const int32_t rc =
             ClientBvwMgr(s.context).Insert(bvwKeyObj(row.bvwobjkeyi, row.bvwtyps, row.bvwkavkeyi, row.bvwbldkeyi));
         return rc == ZTErr::SQL_NOUNIQ ? 0 : rc;
     }},
    {Is<dokData>, [](SaveRun &s, ZTDataSet2 &r) { return SaveDocument(s, r, Mode::Update); },
     [](SaveRun &s, ZTDataSet2 &r) { return SaveDocument(s, r, Mode::Insert); }},
    {Is<dpgData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientDpgMgr(s.context).Update(0, As<dpgData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientDpgMgr(s.context).Insert(As<dpgData>(r)); }},
    {Is<dvaData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientDvaMgr(s.context).Update(0, As<dvaData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientDvaMgr(s.context).Insert(As<dvaData>(r)); }},
    {Is<dvfData>,
     [](SaveRun &s, ZTDataSet2 &r) {
         // The stamp has to come first: UpdateDocumentFile copies the stamped row and then puts
         // the stored version back into the copy.
         StampDocumentFile(s, As<dvfData>(r));
         return UpdateDocumentFile(s, As<dvfData>(r));
     },
     [](SaveRun &s, ZTDataSet2 &r) {
         // A new file has no earlier version in the database to preserve, so the stamped number is
         // inserted directly.
         StampDocumentFile(s, As<dvfData>(r));
         return ClientDvfMgr(s.context).Insert(As<dvfData>(r));
     }},
    {Is<gkoData>, [](SaveRun &s, ZTDataSet2 &r) { return s.orderRows.Add(r); },
     [](SaveRun &s, ZTDataSet2 &r) { return s.orderRows.Add(r); }},
    {Is<hirData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientHirMgr(s.context).Update(0, As<hirData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientHirMgr(s.context).Insert(As<hirData>(r)); }},
    {Is<kazData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientKazMgr(s.context).Update(As<kazData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientKazMgr(s.context).Insert(As<kazData>(r)); }},
    {Is<komData>, UpdateComponent,
     [](SaveRun &s, ZTDataSet2 &r) {
         komData &row = As<komData>(r);
         // The same reset as in WriteComponent. An insert needs none of its version checks, as
         // there is no stored row to merge with.
         if (row.komifls != 0 && row.kompfls != 0) {
             row.komplas = 0;
             row.komdokkeyi = 0;
         }
         ++row.komvnrs;
         row.komdlad = s.now;
         row.komnlbc = s.user;
         return ClientKomMgr(s.context).InsertChecked(row);
     }},
    {Is<korData>,
     [](SaveRun &s, ZTDataSet2 &r) {
         korData &row = As<korData>(r);
         ++row.korvnrs;
         return ClientKorMgr(s.context).UpdateChecked(korKeyObj(row.korkeyi, row.korsdskeyi), row, 1);
     },
     [](SaveRun &s, ZTDataSet2 &r) {
         korData &row = As<korData>(r);
         ++row.korvnrs;
         // The call requires a key list; nothing here reads it afterwards.
         ZTObjArr keys;
         return ClientKorMgr(s.context).InsertNumbered(row, keys);
     }},
    {Is<kypData>,
     [](SaveRun &s, ZTDataSet2 &r) {
         kypData &row = As<kypData>(r);
         StampCompTemplate(s, row);
         return ClientKypMgr(s.context).Update(kypKeyObj(row.kypkeyi, row.kypkvtkeyi), row);
     },
     [](SaveRun &s, ZTDataSet2 &r) {
         StampCompTemplate(s, As<kypData>(r));
         return ClientKypMgr(s.context).InsertChecked(As<kypData>(r));
     }},
    {Is<lovData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientLovMgr(s.context).Update(0, As<lovData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientLovMgr(s.context).InsertChecked(As<lovData>(r)); }},
    {Is<mlkData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientMlkMgr(s.context).Update(0, As<mlkData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientMlkMgr(s.context).InsertChecked(As<mlkData>(r)); }},
    {Is<ohzData>, nullptr,
     [](SaveRun &s, ZTDataSet2 &r) { return ClientOhzMgr(s.context).InsertChecked(As<ohzData>(r)); }},
    {Is<pflData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientPflMgr(s.context).Update(0, As<pflData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientPflMgr(s.context).InsertNoKey(As<pflData>(r)); }},
    {Is<plfData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientPlfMgr(s.context).Update(0, As<plfData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientPlfMgr(s.context).InsertNoKey(As<plfData>(r)); }},
    {Is<ppzData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientPpzMgr(s.context).Update(0, As<ppzData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientPpzMgr(s.context).InsertChecked(As<ppzData>(r)); }},
    {Is<proData>, UpdateElement,
     [](SaveRun &s, ZTDataSet2 &r) {
         // Stamped like an updated element but without a guard: a new row at version 0 goes in as
         // 1.
         proData &row = As<proData>(r);
         ++row.provnrs;
         row.prodlad = s.now;
         return ClientProMgr(s.context).InsertChecked(row);
     }},
    {Is<pvgData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientPvgMgr(s.context).Update(0, As<pvgData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientPvgMgr(s.context).InsertCopy(As<pvgData>(r)); }},
    {Is<rafData>,
     [](SaveRun &s, ZTDataSet2 &r) {
         // Only the version is stamped here; unlike components or documents, this kind gets
         // neither date nor user from the save.
         ++As<rafData>(r).rafvnrs;
         return ClientRafMgr(s.context).Update(0, As<rafData>(r));
     },
     [](SaveRun &s, ZTDataSet2 &r) {
         ++As<rafData>(r).rafvnrs;
         ZTObjArr keys;
         return ClientRafMgr(s.context).InsertReturningKey(As<rafData>(r), keys);
     }},
    {Is<rasData>,
     [](SaveRun &s, ZTDataSet2 &r) {
         ++As<rasData>(r).rasvnrs;
         return ClientRasMgr(s.context).Update(0, As<rasData>(r));
     },
     [](SaveRun &s, ZTDataSet2 &r) {
         ++As<rasData>(r).rasvnrs;
         return ClientRasMgr(s.context).InsertCopy(As<rasData>(r));
     }},
    {Is<rfpData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientRfpMgr(s.context).Update(0, As<rfpData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientRfpMgr(s.context).InsertChecked(As<rfpData>(r)); }},
    {Is<rkpData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientRkpMgr(s.context).Update(0, As<rkpData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientRkpMgr(s.context).InsertCopy(As<rkpData>(r)); }},
    {Is<rkrData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientRkrMgr(s.context).Update(0, As<rkrData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientRkrMgr(s.context).InsertCopy(As<rkrData>(r)); }},
    {Is<rozData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientRozMgr(s.context).Update(As<rozData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientRozMgr(s.context).InsertChecked(As<rozData>(r)); }},
    {Is<stlData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientStlMgr(s.context).Update(0, As<stlData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientStlMgr(s.context).InsertChecked(As<stlData>(r)); }},
    {Is<tbfData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientTbfMgr(s.context).UpdateFormatRow(As<tbfData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) {
         // Filled for the call only; the key is not passed on to the caller.
         tbfKeyObj key;
         return ClientTbfMgr(s.context).InsertFormatRow(As<tbfData>(r), key);
     }},
    {Is<tczData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientTczMgr(s.context).Update(0, As<tczData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientTczMgr(s.context).InsertCopy(As<tczData>(r)); }},
    {Is<thiData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientThiMgr(s.context).Update(0, As<thiData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientThiMgr(s.context).InsertCopy(As<thiData>(r)); }},
    {Is<thnData>, UpdateThumbnail,
     [](SaveRun &s, ZTDataSet2 &r) { return ClientThnMgr(s.context).InsertOrUpdate(As<thnData>(r)); }},
    {Is<tvdData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientTvdMgr(s.context).Update(0, As<tvdData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientTvdMgr(s.context).InsertChecked(As<tvdData>(r)); }},
    {Is<vgbData>,
     [](SaveRun &s, ZTDataSet2 &r) {
         StampTemplate(s, As<vgbData>(r));
         return ClientVgbMgr(s.context).Update(0, As<vgbData>(r));
     },
     [](SaveRun &s, ZTDataSet2 &r) {
         StampTemplate(s, As<vgbData>(r));
         return ClientVgbMgr(s.context).InsertKeyed(As<vgbData>(r));
     }},
    {Is<wfsData>, [](SaveRun &s, ZTDataSet2 &r) { return ClientWfsMgr(s.context).Update(0, As<wfsData>(r)); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientWfsMgr(s.context).Insert(As<wfsData>(r)); }},
    // A status change is a call to the workflow service, which no rollback takes back: it is
    // made once the rows are committed.
    {Is<wobData>, [](SaveRun &s, ZTDataSet2 &r) { return s.statusChanges.Add(r); },
     [](SaveRun &s, ZTDataSet2 &r) { return ClientWobMgr(s.context).Insert(As<wobData>(r)); }},
};

} // namespace save_object_rows

using namespace save_object_rows;

// Tries the rules in table order and hands the row to the first match. The writers may change the
// row in memory (versions, stamps, merged columns), so the caller's object afterwards shows what
// was saved.
int32_t SaveRow(SaveRun &run, ZTDataSet2 &row, Mode mode) {
    for (const RowRule &rule : kRules) {
        if (!rule.is(row))
            continue;
        const Write write = mode == Mode::Update ? rule.update : rule.insert;
        // A rule without a writer for this mode gives 0, so success does not always mean that a
        // row was written.
        return write ? write(run, row) : 0;
    }
    return ZTErr::SQL_NOUPD;
}

// Must follow each pass with that pass's own mode: both modes collect into the same orderRows, and
// the mode decides between updating the orders and inserting the missing ones.
int32_t FinishPass(SaveRun &run, ZTObjArr &rows, Mode mode) {
    int32_t rc = 0;
    if (run.orderRows.GetCount() > 0) {
        ClientGkoMgr orders(run.context);
        rc = mode == Mode::Update ? orders.UpdateOrders(run.orderRows) : orders.InsertMissing(run.orderRows);
        // Emptied even after a failure, so that the next pass cannot write these rows again in its
        // own mode.
        run.orderRows.Reset(0);
    }
    // Skipped if the order rows failed. Only blobs whose row did not come up in the pass are still
    // listed here; adding them to rows gives the caller the layout that belongs to the merged
    // component.
    for (int32_t i = 0; rc == 0 && i < run.blobsToReload.GetCount(); ++i) {
        bloData blob;
        rc = ClientBloMgr(run.context).LoadByKey(*static_cast<const bloKeyObj *>(run.blobsToReload.GetAt(i)), blob);
        if (rc == 0)
            rc = rows.Add(blob);
    }
    // Only this list and the order rows are emptied. run.missing and run.handled stay filled, so
    // their marks also hold for a later pass of the same run.
    run.blobsToReload.Reset(0);
    return rc;
}

} // namespace saveobjects
