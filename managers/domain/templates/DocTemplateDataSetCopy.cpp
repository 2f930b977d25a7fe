/*
 * Duplicates one template in the database: a new vgb row is inserted, then the rows hanging on the
 * source are copied table by table, all within one transaction. CopySteps lists the tables in
 * order of dependency; where other rows refer to a table's keys, MapSelectedKeys first pairs the
 * old keys with newly generated ones. CopyTable then sets m_classId and starts the base engine,
 * whose rows pass through PrepareRow to TranslateRow and have their keys rewritten from the maps.
 * Maps, cursors and m_classId are state of the object, so it can serve only one duplication at a
 * time.
 */
#include "managers/domain/templates/DocTemplateDataSetCopy.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/cltData.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/obzData.h"
#include "datamodel/ohzData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "datamodel/tvdData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/domain/ProgressLevel.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/values/ValueObject.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <new>
#include <string>

namespace doc_template_data_set_copy {

// Progress texts of the steps.
constexpr int32_t kBasicData = 0x500D2, kVariantData = 0x500D3, kStyleSheets = 0x500D4, kFolderTexts = 0x500D5,
                  kCompTemplates = 0x500D6, kPlaceholderSettings = 0x500D7, kPlaceholderFormats = 0x500D8,
                  kLayouts = 0x500D9, kLayoutHierarchy = 0x500DA, kTableFormats = 0x500DB;

// Options of the engine: progress reporting with log lines.
constexpr int32_t kEngineOptions = ZTDataSetCopy::kTrace | ZTDataSetCopy::kProgress;

// One table that a copy writes: its row class and, for a table with keys, its key class.
struct TableKind {
    int32_t classId;
    // The caller owns the new object; CopyTable and AssignNewKeys hold it in a unique_ptr.
    ZTDataSet2 *(*newRow)();
    // Null for obz. TranslateRow cannot name a row of such a table to the caller and skips the
    // report.
    ZTDataSet2 *(*newKey)();
};

// One plain function per class, so that its address can stand in the constexpr table below.
// Callers test the result for null.
template <class T> ZTDataSet2 *Make() {
    return new T; // the row classes allocate without throwing
}

// Needs an entry for each class id used in CopySteps and each class known to MapOf. Without one,
// CopyTable copies nothing and still returns 0, while AssignNewKeys fails with
// VESKNGERR_KEY_MAPPING.
constexpr TableKind kTables[] = {
    {bloData::kClassId, Make<bloData>, Make<bloKeyObj>}, {bvwData::kClassId, Make<bvwData>, Make<bvwKeyObj>},
    {hirData::kClassId, Make<hirData>, Make<hirKeyObj>}, {kypData::kClassId, Make<kypData>, Make<kypKeyObj>},
    {obzData::kClassId, Make<obzData>, nullptr},         {ohzData::kClassId, Make<ohzData>, Make<ohzKeyObj>},
    {plfData::kClassId, Make<plfData>, Make<plfKeyObj>}, {pvgData::kClassId, Make<pvgData>, Make<pvgKeyObj>},
    {rafData::kClassId, Make<rafData>, Make<rafKeyObj>}, {rasData::kClassId, Make<rasData>, Make<rasKeyObj>},
    {rfpData::kClassId, Make<rfpData>, Make<rfpKeyObj>}, {rkpData::kClassId, Make<rkpData>, Make<rkpKeyObj>},
    {rozData::kClassId, Make<rozData>, Make<rozKeyObj>}, {stlData::kClassId, Make<stlData>, Make<stlKeyObj>},
    {tbfData::kClassId, Make<tbfData>, Make<tbfKeyObj>}, {tczData::kClassId, Make<tczData>, Make<tczKeyObj>},
    {thiData::kClassId, Make<thiData>, Make<thiKeyObj>}, {thnData::kClassId, Make<thnData>, Make<thnKeyObj>},
    {tvdData::kClassId, Make<tvdData>, Make<tvdKeyObj>},
};

const TableKind *KindOf(int32_t classId) {
    for (const TableKind &kind : kTables)
        if (kind.classId == classId)
            return &kind;
    return nullptr;
}

void Empty(ZTKeyValueMap &map) {
    const ZTKeyValueMap nothing;
    map.Assign(nothing);
}

// Every distinct int32 of column 0 of the rows the text selects.
int32_t ReadKeys(SQLAccess *cursor, const std::string &sql, ZTKeyArr &keys) {
    // The session may have no connection to give; callers pass its cursor on untested and rely on
    // this check.
    if (!cursor)
        return ZTErr::SQL_DISCON;
    keys.SetSorted(1);
    return SqlEachRow(cursor, sql.c_str(), {}, [&](SQLAccess *c) {
        int32_t key = 0;
        const int32_t rc = SqlReadColumns(c, key);
        return rc ? rc : keys.AddUnique(key);
    });
}

} // namespace doc_template_data_set_copy

using namespace doc_template_data_set_copy;

DocTemplateDataSetCopy::DocTemplateDataSetCopy(ZTUnknown *context) : m_context(context) {}

DocTemplateDataSetCopy::~DocTemplateDataSetCopy() = default;

// The engine's hook for a row on its way into the copy. The second argument is left as it came.
int32_t DocTemplateDataSetCopy::PrepareRow(ZTDataSet2 &row, int32_t &) {
    return TranslateRow(row);
}

// Covers only the maps held by value. The folder and hierarchy maps are replaced by new objects in
// DuplicateTemplate, and the component template map belongs to the caller and is emptied there.
void DocTemplateDataSetCopy::EmptyMaps() {
    for (ZTKeyValueMap *map : {&m_styles, &m_tableFormats, &m_elementLayouts, &m_pageLayouts, &m_categoryAssignments})
        Empty(*map);
}

// Chooses the old-to-new map by the class whose keys it holds, not by the table being copied: a
// blo row may ask for the kyp or the rkp map. Null means that keys of the class are not mapped,
// which MapKey and AssignNewKeys report as VESKNGERR_KEY_MAPPING and ParentKey answers with 0.
ZTKeyValueMap *DocTemplateDataSetCopy::MapOf(int32_t keyClass) {
    switch (keyClass) {
    case kypData::kClassId:
        return m_templateKeys;
    case thiData::kClassId:
        return m_folders.get();
    case hirData::kClassId:
        return m_hierarchies.get();
    case stlData::kClassId:
        return &m_styles;
    case tbfData::kClassId:
        return &m_tableFormats;
    case rafData::kClassId:
        return &m_elementLayouts;
    case rasData::kClassId:
        return &m_pageLayouts;
    case rkpData::kClassId:
        return &m_categoryAssignments;
    default:
        return nullptr;
    }
}

void DocTemplateDataSetCopy::ShowStep(int32_t textId, int32_t percent) {
    if (!m_notifier)
        return;
    ZTString text;
    GetTextByIdA(text, textId);
    m_notifier->Update(text.GetText(), static_cast<int16_t>(percent));
}

// newKey is cleared at the start and set only after the transaction has ended without error.
// templateKeys is filled while the copy runs and is not emptied on failure, so its pairs mean
// something only when the result is 0. With unmapped given, rows whose keys could not be mapped
// are copied and listed there; with null, the first such row ends the copy.
int32_t DocTemplateDataSetCopy::DuplicateTemplate(const vgbKeyObj &source, const ZTWString &name,
                                                  const cltKeyObj &cluster, ZTKeyValueMap &templateKeys,
                                                  ZTNotify *notifier, vgbKeyObj &newKey, ZTObjArr *unmapped) {
    flags = kEngineOptions;
    notify = notifier;
    progressInterval = 10;
    m_source = source;
    newKey = vgbKeyObj();
    m_newTemplate = vgbKeyObj();
    m_templateKeys = &templateKeys;
    Empty(templateKeys);
    EmptyMaps();
    // No table is being copied yet; with -1 TranslateRow leaves a row as it is.
    m_classId = -1;

    // Each run starts with maps of its own.
    m_folders.reset(new (std::nothrow) ZTKeyValueMap);
    m_hierarchies.reset(new (std::nothrow) ZTKeyValueMap);
    if (!m_folders || !m_hierarchies)
        return ZTErr::ALLOCERR;
    m_unmapped = unmapped;
    if (m_unmapped)
        m_unmapped->Reset(0);
    m_notifier = notifier;
    // The duplication's bar runs in mode 0, begun without delay.
    if (notifier)
        notifier->SetHostBarFlag(0);
    ProgressLevel level(notifier);

    DataBaseMgr database(m_context);
    SQLAccess *write = database.GetSessionSQLAccess();
    if (!write)
        return ZTErr::SQL_DISCON;
    // A cursor of its own for reading, so that the engine can keep a select open while it inserts
    // through the session's cursor.
    std::unique_ptr<SQLAccess> read(write->NewCursor());
    if (!read)
        return ZTErr::ALLOCERR;
    SetCursors(write, read.get());
    const std::string sourceText = std::to_string(source.vgbkeyi);

    DBTransaction *guard = database.BeginTransaction();
    if (!guard)
        return ZTErr::ALLOCERR;
    // Nothing is copied outside a transaction.
    int32_t rc = guard->GetBeginResult();

    ShowStep(kBasicData, 1);
    ZTDatum now;
    vgbData row;
    if (rc == 0)
        rc = database.GetServerDateTime(now);
    // The new row starts as the source's row, so a column not set below keeps the source's value.
    ClientVgbMgr templates(m_context);
    if (rc == 0)
        rc = templates.LoadByKey(source, row);
    if (rc == 0) {
        ZTWString user;
        database.GetUserName(user);
        // The source's key must not go into the insert; the key of the new row is taken from what
        // Insert returns in keys.
        row.vgbkeyi = 0;
        row.vgbbezc = name;
        row.vgbcltkeyi = cluster.cltkeyi;
        row.vgbvnrs = 1;
        row.vgbbenc.Empty();
        row.vgbdlad = now;
        row.vgbnlbc = user;
        // Records which template this one was copied from.
        row.vgbkopi = source.vgbkeyi;
        ZTObjArr keys;
        rc = templates.Insert(row, keys);
        if (rc == 0)
            m_newTemplate = vgbKeyObj(keys.GetCount() > 0 ? SqlFirstKey(keys.GetAt(0)) : 0);
        // A template row without its parts is no copy: it goes again with the transaction.
        if (rc == 0 && m_newTemplate.vgbkeyi == 0)
            rc = VESKNGERR_VGB_COPY_NO_KEY;
    }
    // Every part refers to the new template's key, so the steps start only once m_newTemplate is
    // set.
    if (rc == 0)
        rc = CopySteps(sourceText.c_str());

    // Reached after a failed begin or a failed step as well: 1 ends the transaction without
    // keeping the rows, 0 keeps them. An earlier error wins over the result of ending; if only the
    // ending fails, that error is returned and newKey stays empty.
    const int32_t ended = database.EndTransaction(guard, rc != 0 ? 1 : 0);
    if (rc == 0)
        rc = ended;
    // The read cursor is freed on return, so the engine must not keep its pointer; the notifier is
    // the caller's and is let go too.
    SetCursors(nullptr, nullptr);
    m_notifier = nullptr;
    notify = nullptr;
    if (rc == 0)
        newKey = m_newTemplate;
    return rc;
}

// Runs the steps one after the other and stops at the first error, leaving it to DuplicateTemplate
// to undo what was written. sourceText is the source key in decimal digits and goes into the SQL
// as it is.
int32_t DocTemplateDataSetCopy::CopySteps(const char *sourceText) {
    const std::string S = sourceText;
    // Component templates of the source, joined on their own variant rows.
    const auto ofCompTemplates = [&S](const char *table, const char *prefix, int typeValue) {
        // For thn, type 4 and source 17 this gives: FROM thn, kyp WHERE thntyps = 4 AND thnobjkeyi
        // = kypkeyi AND thnkavkeyi = kypkvtkeyi AND kypvgbkeyi = 17. Without the join on
        // kypkvtkeyi, a component template with two variant rows would yield each of its
        // thumbnails twice.
        return "FROM " + std::string(table) + ", kyp WHERE " + prefix + "typs = " + std::to_string(typeValue) +
               " AND " + prefix + "objkeyi = kypkeyi AND " + prefix + "kavkeyi = kypkvtkeyi AND kypvgbkeyi = " + S;
    };
    struct Step {
        int32_t percent;
        int32_t textId;
        std::string from;
        // Put directly before the FROM text, hence the blank at its end: "SELECT DISTINCT stlkeyi
        // " and "FROM stl WHERE stlvgbkeyi = 17" make one statement.
        const char *mapPrefix; // null: no map step
        int32_t classId;
    };
    // The order matters. AssignNewKeys generates a key without asking whether the old one is
    // mapped already, so a table with a map step has to come before the rows that refer to it.
    // Folders precede component templates because ParentKey only looks up: with an empty folder
    // map every component template would lose its folder. The type values in the conditions have
    // their counterparts in TranslateRow.
    const Step steps[] = {
        // The template's own blob; the blank before AND keeps the number apart from the word.
        {3, kBasicData, "FROM blo WHERE bloobjkeyi = " + S + " AND blotyps = 0", nullptr, bloData::kClassId},
        {7, kBasicData, "FROM obz WHERE obztyps = 3 AND obzobjkeyi = " + S, nullptr, obzData::kClassId},
        {10, kVariantData, "FROM tvd WHERE tvdvgbkeyi = " + S, nullptr, tvdData::kClassId},
        {15, kStyleSheets, "FROM stl WHERE stlvgbkeyi = " + S, "SELECT DISTINCT stlkeyi ", stlData::kClassId},
        {20, kTableFormats, "FROM tbf WHERE tbfvgbkeyi = " + S, "SELECT DISTINCT tbfkeyi ", tbfData::kClassId},
        {25, kFolderTexts, "FROM thi WHERE thivgbkeyi = " + S, "SELECT DISTINCT thikeyi ", thiData::kClassId},
        {30, doc_template_data_set_copy::kCompTemplates, "FROM kyp WHERE kypvgbkeyi = " + S, "SELECT DISTINCT kypkeyi ",
         kypData::kClassId},
        {35, doc_template_data_set_copy::kCompTemplates, ofCompTemplates("blo", "blo", 1), nullptr, bloData::kClassId},
        {45, doc_template_data_set_copy::kCompTemplates, ofCompTemplates("blo", "blo", 9), nullptr, bloData::kClassId},
        {48, doc_template_data_set_copy::kCompTemplates, ofCompTemplates("blo", "blo", 6), nullptr, bloData::kClassId},
        {50, doc_template_data_set_copy::kCompTemplates, ofCompTemplates("thn", "thn", 4), nullptr, thnData::kClassId},
        {53, doc_template_data_set_copy::kCompTemplates, ofCompTemplates("bvw", "bvw", 1), nullptr, bvwData::kClassId},
        {55, doc_template_data_set_copy::kCompTemplates,
         "FROM tcz WHERE tcztyps = 320 AND tczcobkeyi IN ( SELECT /*+ INDEX(kyp kyp_i2) */ kypkeyi FROM kyp WHERE "
         "kypvgbkeyi = " +
             S + " )",
         nullptr, tczData::kClassId},
        {57, kPlaceholderFormats, "FROM plf WHERE plfmtys = 1 AND plfmaskeyi = " + S, nullptr, plfData::kClassId},
        {60, kPlaceholderFormats,
         "FROM plf WHERE plfmtys = 3 AND plfmaskeyi IN (SELECT DISTINCT kypkeyi FROM kyp WHERE kypvgbkeyi = " + S + ")",
         nullptr, plfData::kClassId},
        {62, kPlaceholderSettings, "FROM pvg WHERE pvgvgbkeyi = " + S, nullptr, pvgData::kClassId},
        {65, kLayouts, "FROM raf WHERE rafvgbkeyi = " + S, "SELECT DISTINCT rafkeyi ", rafData::kClassId},
        {70, kLayouts, "FROM ras WHERE rasvgbkeyi = " + S, "SELECT DISTINCT raskeyi ", rasData::kClassId},
        {75, kLayouts, "FROM rfp, raf WHERE rfprafkeyi = rafkeyi AND rafvgbkeyi = " + S, nullptr, rfpData::kClassId},
        {80, kLayouts, "FROM rkp, raf WHERE rkprafkeyi = rafkeyi AND rafvgbkeyi = " + S, "SELECT DISTINCT rkpkeyi ",
         rkpData::kClassId},
        {82, kLayouts,
         "FROM blo, rkp, raf WHERE blotyps = 8 AND bloobjkeyi = rkpkeyi AND rkprafkeyi = rafkeyi AND rafvgbkeyi = " + S,
         nullptr, bloData::kClassId},
        {85, kLayouts,
         "FROM thn, rkp, raf WHERE thntyps = 7 AND thnobjkeyi = rkpkeyi AND rkprafkeyi = rafkeyi AND rafvgbkeyi = " + S,
         nullptr, thnData::kClassId},
        {87, kLayouts, "FROM roz, rkp, raf WHERE rozmaskeyi = rkpkeyi AND rkprafkeyi = rafkeyi AND rafvgbkeyi = " + S,
         nullptr, rozData::kClassId},
        {87, kLayoutHierarchy, "FROM hir WHERE hirmtys = 2 AND hirdtys IN (4, 10) AND hirmaskeyi = " + S,
         "SELECT DISTINCT hirkeyi ", hirData::kClassId},
        {90, kLayoutHierarchy,
         "FROM ohz, hir WHERE ohzhirkeyi = hirkeyi AND hirmtys = 2 AND ohztyps IN (4, 10) AND hirmaskeyi = " + S,
         nullptr, ohzData::kClassId},
    };
    int32_t rc = 0;
    for (const Step &step : steps) {
        ShowStep(step.textId, step.percent);
        // All keys of the table are mapped before its first row is copied, so a child folder or
        // hierarchy node read ahead of its parent still finds the parent's new key.
        if (step.mapPrefix && (rc = MapSelectedKeys(step.classId, (step.mapPrefix + step.from).c_str())) != 0)
            return rc;
        if ((rc = CopyTable(step.classId, step.from.c_str())) != 0)
            return rc;
    }
    return 0;
}

// Copies the rows that fromText selects. The prototype tells the engine the row class, and
// m_classId tells TranslateRow how to treat the rows; both come from the same classId and have to
// match.
int32_t DocTemplateDataSetCopy::CopyTable(int32_t classId, const char *fromText) {
    const TableKind *kind = KindOf(classId);
    if (!kind)
        return 0;
    std::unique_ptr<ZTDataSet2> prototype(kind->newRow());
    if (!prototype)
        return ZTErr::ALLOCERR;
    m_classId = classId;
    keepKeys = 1; // TranslateRow has set every key the row gets
    if (m_notifier)
        m_notifier->Begin(0);
    const int32_t rc = ZTDataSetCopy::CopyTable(*prototype, nullptr, nullptr, fromText);
    // Reset on failure too, so that no later row is cast to this table's class.
    m_classId = -1;
    if (m_notifier)
        m_notifier->End();
    return rc;
}

// Several rows may share one key, as the variant rows of a component template do; ReadKeys keeps
// it once, so they all get the same new key.
int32_t DocTemplateDataSetCopy::MapSelectedKeys(int32_t keyClass, const char *selectText) {
    ZTKeyArr keys;
    const int32_t rc = ReadKeys(DataBaseMgr(m_context).GetSessionSQLAccess(), selectText, keys);
    return rc ? rc : AssignNewKeys(keyClass, keys);
}

// Generates one new key for each old key and stores the pair. Keys 12 and 15 lead to two calls of
// GenerateNewKey and two entries. After an error the pairs stored so far stay in the map.
int32_t DocTemplateDataSetCopy::AssignNewKeys(int32_t keyClass, const ZTKeyArr &keys) {
    ZTKeyValueMap *map = MapOf(keyClass);
    const TableKind *kind = KindOf(keyClass);
    if (!map || !kind)
        return VESKNGERR_KEY_MAPPING;
    // A scratch row that is never inserted: GenerateNewKey puts each new key into it, and the key
    // is read back from its own key column.
    std::unique_ptr<ZTDataSet2> row(kind->newRow());
    if (!row)
        return ZTErr::ALLOCERR;
    const int32_t column = FindOwnKeyColumn(*row);
    if (column < 0)
        return VESKNGERR_KEY_MAPPING;
    SQLAccess *cursor = DataBaseMgr(m_context).GetSessionSQLAccess();
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        int32_t rc = GenerateNewKey(*row, cursor);
        // Brought under the one code that TranslateRow can pass over when the caller collects
        // unmapped rows. During a map step the same code ends the copy.
        if (rc == ZTErr::DB_KEYNOTAVAIL)
            rc = VESKNGERR_KEY_MAPPING;
        if (rc == 0)
            rc = map->Set(keys.GetAt(i), SqlKeyColumn(row.get(), column));
        if (rc)
            return rc;
    }
    return 0;
}

// Looks the key up and, if it is missing, assigns a new one on the spot, so later rows with the
// same old key get the same new key. newKey is 0 until a mapping is found. An old key of 0 would
// be given a new key as well, so callers test optional references first.
int32_t DocTemplateDataSetCopy::MapKey(int32_t keyClass, int32_t oldKey, int32_t &newKey) {
    newKey = 0;
    ZTKeyValueMap *map = MapOf(keyClass);
    if (!map)
        return VESKNGERR_KEY_MAPPING;
    if (map->Lookup(oldKey, newKey))
        return 0;
    ZTKeyArr one;
    int32_t rc = one.Add(oldKey);
    if (rc == 0)
        rc = AssignNewKeys(keyClass, one);
    if (rc == 0 && !map->Lookup(oldKey, newKey))
        rc = VESKNGERR_KEY_MAPPING;
    return rc;
}

// Unlike MapKey it never generates a key: a parent that is not in the map gives 0, meaning no
// parent.
int32_t DocTemplateDataSetCopy::ParentKey(int32_t keyClass, int32_t oldKey) {
    int32_t parent = 0;
    const ZTKeyValueMap *map = MapOf(keyClass);
    return map && map->Lookup(oldKey, parent) ? parent : 0;
}

// Rewrites the row in place, choosing the columns by m_classId. The casts rely on CopyTable having
// set m_classId to the class of the row.
int32_t DocTemplateDataSetCopy::TranslateRow(ZTDataSet2 &row) {
    const int32_t T = m_newTemplate.vgbkeyi;
    int32_t rc = 0;
    // Each step stops at the first map that fails; the row keeps what it got so far.
    const auto map = [this, &rc](int32_t keyClass, int32_t &column) {
        if (rc == 0) {
            int32_t mapped = 0;
            if ((rc = MapKey(keyClass, column, mapped)) == 0)
                column = mapped;
        }
    };
    switch (m_classId) {
    case bloData::kClassId: {
        auto &r = static_cast<bloData &>(row);
        // Types as in the steps: 0 belongs to the template, 1, 6 and 9 to a component template, 8
        // to a category assignment. A row of another type keeps its old object key, so a new blob
        // step needs a branch here.
        if (r.blotyps == 0)
            r.bloobjkeyi = T;
        else if (r.blotyps == 1 || r.blotyps == 6 || r.blotyps == 9)
            map(kypData::kClassId, r.bloobjkeyi);
        else if (r.blotyps == 8)
            map(rkpData::kClassId, r.bloobjkeyi);
        break;
    }
    case bvwData::kClassId: {
        auto &r = static_cast<bvwData &>(row);
        if (r.bvwtyps == 1)
            map(kypData::kClassId, r.bvwobjkeyi);
        break;
    }
    case obzData::kClassId: {
        auto &r = static_cast<obzData &>(row);
        if (r.obztyps == 3)
            r.obzobjkeyi = T;
        break;
    }
    case tvdData::kClassId:
        static_cast<tvdData &>(row).tvdvgbkeyi = T;
        break;
    case pvgData::kClassId:
        static_cast<pvgData &>(row).pvgvgbkeyi = T;
        break;
    case stlData::kClassId: {
        auto &r = static_cast<stlData &>(row);
        r.stlvgbkeyi = T;
        map(stlData::kClassId, r.stlkeyi);
        break;
    }
    case tbfData::kClassId: {
        auto &r = static_cast<tbfData &>(row);
        r.tbfvgbkeyi = T;
        map(tbfData::kClassId, r.tbfkeyi);
        break;
    }
    case thiData::kClassId: {
        auto &r = static_cast<thiData &>(row);
        r.thivgbkeyi = T;
        map(thiData::kClassId, r.thikeyi);
        // A parent that was not copied would leave a reference to nothing: the folder becomes a root.
        if (rc == 0 && r.thithikeyi != 0)
            r.thithikeyi = ParentKey(thiData::kClassId, r.thithikeyi);
        break;
    }
    case kypData::kClassId: {
        auto &r = static_cast<kypData &>(row);
        r.kypvgbkeyi = T;
        // Only kypkeyi is exchanged; kypkvtkeyi stays, which keeps the variant rows of one
        // component template together under the same new key.
        map(kypData::kClassId, r.kypkeyi);
        if (rc == 0 && r.kypthikeyi != 0)
            r.kypthikeyi = ParentKey(thiData::kClassId, r.kypthikeyi);
        break;
    }
    case thnData::kClassId: {
        auto &r = static_cast<thnData &>(row);
        if (r.thntyps == 4)
            map(kypData::kClassId, r.thnobjkeyi);
        else if (r.thntyps == 7)
            map(rkpData::kClassId, r.thnobjkeyi);
        break;
    }
    case tczData::kClassId: {
        auto &r = static_cast<tczData &>(row);
        // Both ends of the assignment are component template keys and go through the same map, so
        // an assignment within the template links the two copies.
        map(kypData::kClassId, r.tczcobkeyi);
        map(kypData::kClassId, r.tcztobkeyi);
        break;
    }
    case plfData::kClassId: {
        auto &r = static_cast<plfData &>(row);
        if (r.plfmtys == 1)
            r.plfmaskeyi = T;
        else if (r.plfmtys == 3)
            map(kypData::kClassId, r.plfmaskeyi);
        break;
    }
    case rafData::kClassId: {
        auto &r = static_cast<rafData &>(row);
        r.rafvgbkeyi = T;
        map(rafData::kClassId, r.rafkeyi);
        break;
    }
    case rasData::kClassId: {
        auto &r = static_cast<rasData &>(row);
        r.rasvgbkeyi = T;
        map(rasData::kClassId, r.raskeyi);
        break;
    }
    case rfpData::kClassId: {
        auto &r = static_cast<rfpData &>(row);
        map(rasData::kClassId, r.rfpraskeyi);
        map(rafData::kClassId, r.rfprafkeyi);
        break;
    }
    case rkpData::kClassId: {
        auto &r = static_cast<rkpData &>(row);
        map(rafData::kClassId, r.rkprafkeyi);
        // Zero means no component template; without the test MapKey would generate a key for 0 and
        // the copy would refer to something that does not exist.
        if (r.rkpkypkeyi != 0)
            map(kypData::kClassId, r.rkpkypkeyi);
        map(rkpData::kClassId, r.rkpkeyi);
        break;
    }
    case rozData::kClassId: {
        auto &r = static_cast<rozData &>(row);
        map(rkpData::kClassId, r.rozmaskeyi);
        // Zero stays zero here as well, for the same reason as rkpkypkeyi.
        if (r.rozobjkeyi != 0)
            map(kypData::kClassId, r.rozobjkeyi);
        break;
    }
    case hirData::kClassId: {
        auto &r = static_cast<hirData &>(row);
        if (r.hirmtys == 2)
            r.hirmaskeyi = T;
        map(hirData::kClassId, r.hirkeyi);
        // The node's own key is mapped first; a parent node outside the map makes the copy a root,
        // as with folders.
        if (rc == 0 && r.hirhirkeyi != 0)
            r.hirhirkeyi = ParentKey(hirData::kClassId, r.hirhirkeyi);
        break;
    }
    case ohzData::kClassId: {
        auto &r = static_cast<ohzData &>(row);
        map(hirData::kClassId, r.ohzhirkeyi);
        // Types 4 and 10 are the two the ohz step selects: 4 refers to an element layout, 10 to a
        // page layout.
        if (r.ohztyps == 4)
            map(rafData::kClassId, r.ohzobjkeyi);
        else if (r.ohztyps == 10)
            map(rasData::kClassId, r.ohzobjkeyi);
        break;
    }
    default:
        break;
    }
    // Only a failed mapping can be passed over, and only if the caller gave a list. Other errors,
    // such as lack of memory, go back to the engine.
    if (rc != VESKNGERR_KEY_MAPPING || !m_unmapped)
        return rc;
    // The row goes in as it stands; the caller learns which one it was.
    const TableKind *kind = KindOf(m_classId);
    if (!kind || !kind->newKey)
        return 0;
    ZTDataSet2 *key = kind->newKey();
    if (!key)
        return ZTErr::ALLOCERR;
    // The key is taken from the row as it now stands, so columns mapped before the failure already
    // hold their new values.
    ValueObjectKeyFromRow(*key, row);
    return m_unmapped->AddOwned(key);
}
