/*
 * Serves asset images from a table of shared records, one per asset key, and caches the workflow,
 * status and cluster names shown with them. Configure resets the caches and reads the settings
 * first, because the light table and the thumbnail list ignore touches until it has run. A request
 * then goes through GetRecord for one key or LoadRecords for a batch, which fill the table and
 * touch the light table; its references keep recently used records alive. ReloadRecords refreshes
 * what is cached, and ForgetAsset lets go of assets the database lost. Pointers in the thumbnail
 * list are not owned, so a record has to leave that list before it is deleted.
 */
#include "modules/pictures/connectors/ZentPictCon2.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/abpData.h"
#include "datamodel/bflData.h"
#include "datamodel/bfvData.h"
#include "datamodel/bldData.h"
#include "datamodel/cltData.h"
#include "datamodel/oczData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "datamodel/zplData.h"
#include "managers/impl/IImageTypeMgr.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientBflMgr.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientOczMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "managers/proxies/ClientZplMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "modules/pictures/connectors/ZentPictJni.h"
#include "modules/pictures/connectors/ZentPictRef2.h"
#include "services/vfs/FileManager.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "datamodel/ktyData.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <new>

namespace {

// GetImageTypeManager casts whatever is registered under this id to IImageTypeMgr without a
// runtime check, so the id and that interface belong together.
constexpr int32_t kImageTypeManagerId = 4804;

// The counterpart of the ZTWideToString calls in the destructor. Both directions have to use the
// same code page, or characters outside ASCII come back changed at the next login.
ZTWString FromIni(const ZTString &text) {
    return ZTStringToWide(text, ZTCodePageWestern);
}

} // namespace

// The bridge is allocated with the nothrow form, so a lack of memory leaves m_jni null and the
// connector still works without previews. Factory and Java settings are borrowed and have to
// outlive the connector.
ZentPictCon2::ZentPictCon2(ZTPicIfc *pictures, DataModelFactory *factory, const ZTWString &, const ZTWPath &,
                           const ZTWString &serverAddress, zentavia::IZTjniConfigurator *java,
                           const ZTWPath &pluginFile)
    : ZTPictCon2(pictures), m_factory(factory), m_java(java),
      m_jni(new (std::nothrow) ZentPictJni(java, serverAddress, pluginFile, factory)) {}

ZentPictCon2::~ZentPictCon2() {
    // Without a picture interface or an INI the texts are not stored, and the cleanup below still
    // runs.
    if (ZTPicIfc *pictures = GetPicIfc()) {
        if (ConfigW *ini = pictures->GetIniConfig()) {
            ZTWString text;
            // The section is a state of the INI object and applies to the calls that follow, so it
            // is set before each write. Configure reads the same section and key names back; a
            // name changed here has to change there too.
            ini->m_section = "ZentPictCon2 Selections";
            ZTDiscard(ini->SetString("LastSel", ZTWideToString(GetSearchCriteria(text), ZTCodePageWestern).GetText()),
                      "an INI that cannot be written only loses the last search");
            ini->m_section = "ZentPictCon2";
            ZTDiscard(ini->SetString("LastImp", ZTWideToString(GetNewPictureData(text), ZTCodePageWestern).GetText()),
                      "an INI that cannot be written only loses the last import values");
        }
    }
    // The lists first, so that records released by the light table's references only leave the
    // record table; the table then deletes what is left.
    m_thumbnails.clear();
    EmptyLightTable();
    // From here on TouchLightTable and TouchThumbnailList return at once, so nothing can enter the
    // emptied lists while the records are being deleted.
    m_haveLists = false;
    delete m_copyTemplate;
    m_records.Clear();
    delete m_jni;
    m_jni = nullptr;
}

// A line is dropped silently when there is no picture interface or no error handler, so callers
// need no check of their own.
void ZentPictCon2::Log(const char *line) const {
    ZTPicIfc *pictures = GetPicIfc();
    if (SubErrHand *log = pictures ? pictures->GetErrorHandler() : nullptr)
        log->WriteLogA(ZTString(line));
}

// The references are moved to a local vector before they are deleted. Deleting one can release a
// record and lead back into this object, which then finds an empty light table instead of a vector
// that is being walked.
void ZentPictCon2::EmptyLightTable() {
    std::vector<ZentPictRef2 *> references;
    references.swap(m_lightTable);
    for (ZentPictRef2 *reference : references)
        delete reference;
}

// The resets down to the record table run even when the base configuration failed. After them a
// step runs only while rc is 0, so the first error is the one returned and the later steps are
// skipped.
int32_t ZentPictCon2::Configure(ZTWConfig *central) {
    int32_t rc = ZTPictCon2::Configure(central);

    m_workPlanNames.Clear();
    m_statusNames.Clear();
    m_timePlanNames.Clear();
    {
        // The map is emptied by copying an empty one into it.
        ZTKeyValueMap none;
        ZTDiscard(m_statusColours.Assign(none), "an empty map cannot fail to be copied");
    }
    m_userName.Empty();
    m_allClusters.Clear();
    m_useClusters = false;

    // These starting values apply when there is no central configuration; the same defaults are
    // passed to the reads for entries that are missing.
    int32_t maxEntries = kDefaultLightTableSize, photoshop = 0, useCluster = 0;
    if (central) {
        central->SetSectionA("Image", 0);
        central->GetLong("MaxLightTableEntries", maxEntries, kDefaultLightTableSize);
        central->GetBool("PhotoshopPresent", photoshop, 0);
        central->SetSectionA("Admin", 0);
        central->GetBool("UseCluster", useCluster, 0);
    }
    // A configured 20000 becomes 10000. The limit holds for the configured size;
    // AdjustLightTableSize may still raise the working capacity for a large batch.
    if (maxEntries > kMaxLightTableSize)
        maxEntries = kMaxLightTableSize;
    // Two values start out equal: the configured size, which stays until the next Configure, and
    // the working capacity, which AdjustLightTableSize changes and later sets back to the
    // configured size.
    m_maxLightTableEntries = m_lightTableCapacity = maxEntries;

    const int32_t rows = m_templates.Reset();
    if (m_copyTemplate)
        m_copyTemplate->Clear();
    else
        m_copyTemplate = new bldData;
    // The order matters: the thumbnail list holds bare record pointers and the light table holds
    // references to records, so both are emptied before the record table is cleared.
    m_thumbnails.clear();
    EmptyLightTable();
    m_haveLists = true;
    m_records.Clear();
    // A result other than 0 from the template reset is reported as a lack of memory, unless the
    // base configuration already failed with an error of its own.
    if (rc == 0 && (rows != 0 || !m_copyTemplate))
        rc = ZTErr::ALLOCERR;

    // The switches are read into integers, as GetBool expects, and turned into bool afterwards.
    // Without a central configuration the members keep the values they had.
    if (rc == 0 && central) {
        central->SetSectionA("ZentPicCon", 0);
        int32_t scan = 1, doubles = 0, propose = 0, reject = 0, unique = 0, update = 0;
        central->GetBool("ScanFileNameForIds", scan, 1);
        central->GetBool("CheckForDoubles", doubles, 0);
        central->GetBool("ProposeExportNames", propose, 0);
        central->GetBool("RejectEpsWithoutTiffPreview", reject, 0);
        central->GetBool("UniqueFileNames", unique, 0);
        central->GetString("KeyPrefix", m_keyPrefix, u"");
        central->GetBool("UpdateFileName", update, 0);
        m_scanFileNameForIds = scan != 0;
        m_checkForDoubles = doubles != 0;
        m_proposeExportNames = propose != 0;
        m_rejectEpsWithoutTiffPreview = reject != 0;
        m_uniqueFileNames = unique != 0;
        m_updateFileName = update != 0;
    }
    if (rc == 0) {
        // The buffer bounds what reaches the log: snprintf cuts a long key prefix off instead of
        // writing past the end.
        char line[600];
        Log("-------------------------");
        Log("ZentPictCon2 configuration:");
        std::snprintf(line, sizeof line, "ScanForIds: %d", m_scanFileNameForIds ? 1 : 0);
        Log(line);
        std::snprintf(line, sizeof line, "CheckForDoubles: %d", m_checkForDoubles ? 1 : 0);
        Log(line);
        std::snprintf(line, sizeof line, "ProposeExportNames: %d", m_proposeExportNames ? 1 : 0);
        Log(line);
        std::snprintf(line, sizeof line, "RejectEpsWithoutTiffPreview: %d", m_rejectEpsWithoutTiffPreview ? 1 : 0);
        Log(line);
        std::snprintf(line, sizeof line, "UniqueFileNames: %d", m_uniqueFileNames ? 1 : 0);
        Log(line);
        std::snprintf(line, sizeof line, "PhotoshopPresent: %d", photoshop != 0 ? 1 : 0);
        Log(line);
        // The converted text is a temporary that lives until the end of this statement, so the
        // pointer from GetText may be used in the call but must not be kept.
        std::snprintf(line, sizeof line, "KeyPrefix: '%s'", ZTWideToString(m_keyPrefix, ZTCodePageWestern).GetText());
        Log(line);
        std::snprintf(line, sizeof line, "UpdateFileName: %d", m_updateFileName ? 1 : 0);
        Log(line);
    }
    if (rc == 0 && central) {
        int32_t minPixel = 200, maxPixel = 600;
        int16_t quality = 75;
        central->SetSectionA("Image", 0);
        central->GetLong("PreviewMinPixel", minPixel, 200);
        central->GetLong("PreviewMaxPixel", maxPixel, 600);
        central->GetShort("PreviewQuality", quality, 75);
        m_previewMinPixel = minPixel;
        m_previewMaxPixel = maxPixel;
        m_previewQuality = quality;
        central->SetSectionA("Images", 0);
        central->GetString("AssetKeyFields", m_assetKeyFields, u"");
    }
    // The values are logged from the members, so the log shows what is in effect even when no
    // central configuration was given.
    if (rc == 0) {
        char line[80];
        Log("-------------------------");
        Log("Image configuration:");
        std::snprintf(line, sizeof line, "PreviewMinPixel: %d", static_cast<int>(m_previewMinPixel));
        Log(line);
        std::snprintf(line, sizeof line, "PreviewMaxPixel: %d", static_cast<int>(m_previewMaxPixel));
        Log(line);
        std::snprintf(line, sizeof line, "PreviewQuality: %d", static_cast<int>(m_previewQuality));
        Log(line);
        Log("-------------------------");
    }
    if (rc == 0) {
        // The texts the last session stored; one that cannot be read no longer stops the login.
        ZTString lastSel, lastImp;
        if (ConfigW *ini = GetPicIfc() ? GetPicIfc()->GetIniConfig() : nullptr) {
            ini->m_section = "ZentPictCon2 Selections";
            ini->GetString("LastSel", lastSel, "");
            ini->m_section = "ZentPictCon2";
            ini->GetString("LastImp", lastImp, "");
        }
        rc = m_templates.RestoreCriteria(FromIni(lastSel), FromIni(lastImp),
                                         GetPicIfc() ? GetPicIfc()->GetErrorHandler() : nullptr);
    }
    if (rc == 0)
        ZTDiscard(ImageTypeMgr(m_factory).LoadImageTypes(), "a type list that cannot be read is read on use");
    if (rc == 0) {
        DataBaseMgr(m_factory).GetUserName(m_userName);
        m_useClusters = useCluster != 0;
        if (useCluster) {
            // The full cluster list is read before the user's own, because the comparison of the
            // two counts decides whether the user is restricted at all.
            ZTObjArr clusters;
            rc = ClientCluMgr(m_factory).LoadAll(clusters);
            for (int32_t i = 0; rc == 0 && i < clusters.GetCount(); ++i) {
                const cltData *c = static_cast<const cltData *>(clusters.GetAt(i));
                rc = m_allClusters.Add(c->cltbezc, c->cltkeyi);
            }
            if (rc == 0)
                rc = m_allClusters.SortByKey(1);
            // The user's clusters; a user who has every cluster has no restriction.
            m_userClusterKeys.FreeBlock();
            ZTObjArr mine;
            if (rc == 0 && !m_userName.IsEmpty())
                rc = ClientRightsMgr(m_factory).GetUserClusters(ktyKeyObj(0), mine);
            // An empty m_userClusterKeys means no restriction. With 5 clusters in all, a user with
            // 3 gets three keys, while a user with all 5 gets an empty list. The list also stays
            // empty for a user without clusters and for an empty login name.
            if (rc == 0 && mine.GetCount() < m_allClusters.GetCount())
                for (int32_t i = 0; rc == 0 && i < mine.GetCount(); ++i)
                    rc = m_userClusterKeys.AddUnique(mine.GetAt(i)->HashValue());
            if (rc == 0)
                m_userClusterKeys.SetSorted(1);
        }
    }
    // Names and colours of the image statuses are read in one go, so that GetStatusName and
    // GetStatusColor can answer for a loaded batch without a database read per status.
    if (rc == 0) {
        ZTObjArr statuses;
        rc = ClientStaMgr(m_factory).LoadByAbpType(kImageWorkflowType, statuses);
        for (int32_t i = 0; i < statuses.GetCount(); ++i) {
            const staData *s = static_cast<const staData *>(statuses.GetAt(i));
            ZTDiscard(m_statusNames.Add(s->stabezc, s->stakeys), "a name not cached is read on use");
            ZTDiscard(m_statusColours.Set(s->stakeys, s->stacoli), "a colour not cached is read on use");
        }
    }
    return rc;
}

// The supported numbers are 0 to 6, 8, 10 and 13; so 6 gives true and 7 gives false, as does a
// negative number.
bool ZentPictCon2::HasFeature(int32_t feature) {
    return (feature >= 0 && feature <= 6) || feature == 8 || feature == 10 || feature == 13;
}

// The light table is sized for the whole batch before loading, since records entering it can push
// out earlier ones. Keys already cached are skipped and repeated ones taken once: for 4, 4, 9 with
// 9 cached, LoadRecords gets just 4. Cached records are not moved up in the light table.
int32_t ZentPictCon2::PreloadPictures(const ZTKeyArr &keys) {
    AdjustLightTableSize(keys.GetCount());
    ZTKeyArr missing;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (!FindRecord(keys.GetAt(i)) && missing.Find(keys.GetAt(i)) < 0) {
            const int32_t rc = missing.Add(keys.GetAt(i));
            if (rc != 0)
                return rc;
        }
    return missing.GetCount() > 0 ? LoadRecords(missing) : 0;
}

// The caller gets a reference of its own to the shared record, separate from the one in the light
// table, so the image stays usable after the light table has let the record go. On a failed load
// the image stays null.
int32_t ZentPictCon2::OpenPicture(int32_t key, ZTPict2 *&image) {
    image = nullptr;
    ZentPict2 *record = nullptr;
    const int32_t rc = GetRecord(key, record);
    if (rc != 0)
        return rc;
    image = new ZentPictRef2(record);
    return image ? 0 : ZTErr::ALLOCERR;
}

int32_t ZentPictCon2::SetSearchCriteria(const ZTWString &criteria) {
    return m_templates.SetSearchCriteria(criteria);
}

ZTWString &ZentPictCon2::GetSearchCriteria(ZTWString &out) {
    return m_templates.GetSearchCriteria(out);
}

int32_t ZentPictCon2::SetNewPictureData(const ZTWString &data) {
    return m_templates.SetNewPictureData(data);
}

ZTWString &ZentPictCon2::GetNewPictureData(ZTWString &out) {
    return m_templates.GetNewPictureData(out);
}

int32_t ZentPictCon2::ParseCriteria(const ZTWString &text, int32_t mode) {
    return m_templates.ParseCriteria(text, mode);
}

ZTWString &ZentPictCon2::FormatCriteria(ZTWString &out, int32_t mode) {
    return m_templates.FormatCriteria(out, mode);
}

int32_t ZentPictCon2::SetNewPictureKeywords(const ZTKeyArr &keys) {
    return m_templates.SetNewPictureKeywords(keys);
}

ZTKeyArr &ZentPictCon2::GetNewPictureKeywords(ZTKeyArr &out) {
    return m_templates.GetNewPictureKeywords(out);
}

// --- The record cache ---

ZentPict2 *ZentPictCon2::FindRecord(int32_t key) const {
    // The cast relies on the table holding nothing but ZentPict2 objects. A lookup here neither
    // loads a record nor counts as a use for the light table.
    return static_cast<ZentPict2 *>(m_records.Find(key));
}

// Finds the record or loads it from the database. The pointer handed out carries no reference, so
// it is meant for use at once; code that keeps a record needs a ZentPictRef2, as OpenPicture
// makes.
int32_t ZentPictCon2::GetRecord(int32_t key, ZentPict2 *&out) {
    out = nullptr;
    ZentPict2 *record = FindRecord(key);
    if (!record) {
        record = new ZentPict2(this, m_factory);
        if (!record)
            return ZTErr::ALLOCERR;
        int32_t rc = record->Load(key);
        if (rc == 0)
            rc = m_records.Insert(record);
        // A record that failed to load or to enter the table is still owned here and is deleted,
        // so a failed key leaves no half-filled entry behind.
        if (rc != 0) {
            delete record;
            return rc;
        }
    }
    TouchLightTable(record);
    out = record;
    return 0;
}

void ZentPictCon2::DropRecord(int32_t key) {
    ZentPict2 *record = FindRecord(key);
    if (!record)
        return;
    // The thumbnail list does not own its pointers, so the record leaves it first; otherwise the
    // list would keep a pointer to a deleted object.
    RemoveFromThumbnailList(record);
    m_records.RemoveObject(record);
}

// Keeps the light table in order of use, with the latest at the end and one reference per key. A
// record already at the end needs no work, which makes repeated access to the same image cheap.
void ZentPictCon2::TouchLightTable(ZentPict2 *record) {
    if (!m_haveLists || !record)
        return;
    const int32_t key = record->Hash();
    auto found = std::find_if(m_lightTable.begin(), m_lightTable.end(),
                              [key](const ZentPictRef2 *r) { return r->Hash() == key; });
    if (found != m_lightTable.end() && found + 1 == m_lightTable.end())
        return;
    ZentPictRef2 *reference = nullptr;
    if (found != m_lightTable.end()) {
        // The existing reference is moved, not deleted and made anew: it may be the record's last
        // one, and deleting it would drop the record in the middle of its use.
        reference = *found;
        m_lightTable.erase(found);
    } else {
        reference = new ZentPictRef2(record);
        if (!reference)
            return;
    }
    try {
        m_lightTable.push_back(reference);
    } catch (const std::bad_alloc &) {
        delete reference;
        return;
    }
    // The new entry is in place before the oldest goes. At most one leaves per call, so after the
    // capacity was lowered the table does not shrink to it at once. The entry is erased before the
    // delete, which can drop the record and lead back into this object.
    if (static_cast<int32_t>(m_lightTable.size()) > m_lightTableCapacity) {
        ZentPictRef2 *oldest = m_lightTable.front();
        m_lightTable.erase(m_lightTable.begin());
        delete oldest;
    }
}

// The reference removed may be the record's last one, so the caller must not use the record
// afterwards.
void ZentPictCon2::RemoveFromLightTable(ZentPict2 *record) {
    if (!record || m_lightTable.empty())
        return;
    const int32_t key = record->Hash();
    auto found = std::find_if(m_lightTable.begin(), m_lightTable.end(),
                              [key](const ZentPictRef2 *r) { return r->Hash() == key; });
    if (found == m_lightTable.end())
        return;
    ZentPictRef2 *reference = *found;
    m_lightTable.erase(found);
    delete reference;
}

// With a configured size of 1500, a batch of 2000 raises the capacity to 2050, and a later batch
// of 10 sets it back to 1500. Just the number changes here; surplus entries leave through
// TouchLightTable.
void ZentPictCon2::AdjustLightTableSize(int32_t n) {
    if (m_lightTableCapacity < n + 50)
        m_lightTableCapacity = n + 50;
    else
        m_lightTableCapacity = m_maxLightTableEntries;
}

void ZentPictCon2::TouchThumbnailList(ZentPict2 *record) {
    if (!m_haveLists || !record)
        return;
    // The loop ends because ReleaseThumbnail is expected to take the record out of this list. With
    // 500 entries and a new record, the oldest thumbnail is released, 499 remain and the insert
    // makes 500 again. If the record itself is last, nothing is released and it simply moves to
    // the front.
    while (static_cast<int32_t>(m_thumbnails.size()) >= kThumbnailListSize && m_thumbnails.back() != record)
        m_thumbnails.back()->ReleaseThumbnail();
    auto found = std::find(m_thumbnails.begin(), m_thumbnails.end(), record);
    // In an empty list begin and end are equal, so the second test tells "already first" apart
    // from "nothing listed yet".
    if (found == m_thumbnails.begin() && found != m_thumbnails.end())
        return;
    if (found != m_thumbnails.end())
        m_thumbnails.erase(found);
    try {
        m_thumbnails.insert(m_thumbnails.begin(), record);
    } catch (const std::bad_alloc &) {
        // Not listed: the thumbnail is only not counted against the bound.
    }
}

void ZentPictCon2::RemoveFromThumbnailList(ZentPict2 *record) {
    auto found = std::find(m_thumbnails.begin(), m_thumbnails.end(), record);
    if (found != m_thumbnails.end())
        m_thumbnails.erase(found);
}

// Reads a batch table by table instead of record by record: asset rows, keywords, workflows, then
// attributes. `found` collects the keys that had a row and drives the later reads. The first error
// ends the work, and records filled until then stay cached.
int32_t ZentPictCon2::LoadRecords(const ZTKeyArr &keys) {
    if (keys.GetCount() == 0)
        return 0;
    ZTObjArr rows;
    int32_t rc = ClientBldMgr(m_factory).LoadByKeyList(keys, rows);
    // Missing assets are no failure of the batch; they are worked out at the end by comparing the
    // requested keys with those found.
    if (rc == VESKNGERR_BLD_NOT_IN_DB)
        rc = 0;
    ZTKeyArr found;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const bldData &row = *static_cast<const bldData *>(rows.GetAt(i));
        rc = found.Add(row.bldkeyi);
        if (rc != 0)
            break;
        // A cached record is refreshed in place, so references already handed out show the new
        // row. Its details are emptied first because the steps below add to them, and it keeps its
        // place in the light table.
        if (ZentPict2 *record = FindRecord(row.bldkeyi)) {
            record->SetRow(row);
            // Its thumbnail, attributes and keywords are read again below.
            record->ReleaseThumbnail();
            record->ResetDetails();
            continue;
        }
        ZentPict2 *record = new ZentPict2(this, m_factory);
        if (!record) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        record->SetRow(row);
        rc = m_records.Insert(record);
        if (rc != 0) {
            delete record;
            break;
        }
        TouchLightTable(record);
    }
    if (rc == 0 && found.GetCount() > 0)
        rc = LoadKeywordsIntoRecords(found);
    if (rc == 0 && found.GetCount() > 0) {
        ZTObjArr workflows;
        rc = ClientWobMgr(m_factory).LoadByObjectsType140(found, workflows);
        for (int32_t i = 0; rc == 0 && i < workflows.GetCount(); ++i) {
            const wobData &w = *static_cast<const wobData *>(workflows.GetAt(i));
            // A miss is possible here: when a batch outgrows the light table, records loaded first
            // can be gone again. Workflow rows of other types are passed over as well.
            ZentPict2 *record = w.wobtyps == kImageWorkflowType ? FindRecord(w.wobobjkeyi) : nullptr;
            if (!record)
                continue;
            record->SetWorkflowRow(w);
            record->SetStatus(GetStatusName(w.wobstakeys), GetStatusColor(w.wobstakeys));
        }
    }
    if (rc == 0 && found.GetCount() > 0) {
        ZTObjArr attributes;
        rc = ClientBflMgr(m_factory).LoadByImages(found, attributes);
        // Value rows name their attribute and not the asset, so this map leads from one to the
        // other. An attribute row with key 7 for asset 42 stores 7 to 42, and a value row for
        // attribute 7 then goes to record 42. This needs the attribute row to come before its
        // values; a value without one is skipped.
        std::map<int32_t, int32_t> assetOf;
        for (int32_t i = 0; rc == 0 && i < attributes.GetCount(); ++i) {
            const ZTObject *row = attributes.GetAt(i);
            if (row->GetClassId() == bflData::kClassId) {
                const bflData &b = *static_cast<const bflData *>(row);
                assetOf[b.bflkeyi] = b.bflbldkeyi;
                if (ZentPict2 *record = FindRecord(b.bflbldkeyi))
                    rc = record->AddAttribute(b);
            } else if (row->GetClassId() == bfvData::kClassId) {
                const bfvData &v = *static_cast<const bfvData *>(row);
                auto asset = assetOf.find(v.bfvbflkeyi);
                ZentPict2 *record = asset != assetOf.end() ? FindRecord(asset->second) : nullptr;
                if (record)
                    rc = record->AddAttributeValue(v);
            }
        }
    }
    // For keys 5, 6 and 7 with rows for 5 and 7, asset 6 is forgotten and its files are deleted.
    // The test of rc matters: after a failed read a key without a row would prove nothing. A
    // repeated key also makes the counts differ, but Find then sees that it was read.
    if (rc == 0 && found.GetCount() < keys.GetCount()) {
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
            if (found.Find(keys.GetAt(i)) < 0)
                rc = ForgetAsset(keys.GetAt(i), true);
    }
    return rc;
}

// Null means all cached records. The rows leave the managers' caches first, or LoadRecords could
// be given the old ones again. With a key list, keys without a record are left out, as there is
// nothing to refresh for them.
void ZentPictCon2::ReloadRecords(const ZTKeyArr *keys) {
    ClientBldMgr assets(m_factory);
    ClientWobMgr workflows(m_factory);
    ZTKeyArr collected;
    if (keys) {
        ZTDiscard(assets.DropFromCache(*keys), "a row still cached is only read once more");
        ZTDiscard(workflows.DropType140FromCache(*keys), "a row still cached is only read once more");
        AdjustLightTableSize(keys->GetCount());
        for (int32_t i = 0; i < keys->GetCount(); ++i)
            if (FindRecord(keys->GetAt(i)) && collected.Find(keys->GetAt(i)) < 0)
                ZTDiscard(collected.Add(keys->GetAt(i)), "a key not collected is only not refreshed");
        collected.Sort();
    } else {
        ZTDiscard(assets.DropFromCache(), "a row still cached is only read once more");
        ZTDiscard(workflows.DropType140FromCache(), "a row still cached is only read once more");
        m_thumbnails.clear();
        // The keys are copied before anything is loaded, because LoadRecords can remove records
        // through ForgetAsset and must not do so during this walk.
        for (ZTHashObj *o = m_records.First(); o; o = m_records.Next())
            ZTDiscard(collected.Add(o->Hash()), "a key not collected is only not refreshed");
    }
    if (collected.GetCount() > 0)
        ZTDiscard(LoadRecords(collected), "a refresh reports nothing; the records keep what they held");
}

int32_t ZentPictCon2::ForgetAsset(int32_t key, bool deleteFiles) {
    if (deleteFiles && GetFileManager()) {
        // When the files cannot be deleted, the method returns before touching the cache, so the
        // record stays as it was and the call can be repeated.
        const int32_t rc = GetFileManager()->DeleteAllVersions(key);
        if (rc != 0)
            return rc;
    }
    if (ZentPict2 *record = FindRecord(key)) {
        // Before the light table lets go: its reference may be the record's last one.
        record->Row().bldbldkeyi = 0;
        RemoveFromLightTable(record);
    }
    return 0;
}

// Hands out a copy of the row, loading the record if needed. On failure `row` is left as the
// caller passed it.
bool ZentPictCon2::GetRecordRow(int32_t key, bldData &row) {
    ZentPict2 *record = nullptr;
    if (GetRecord(key, record) != 0)
        return false;
    row = record->GetRow();
    return true;
}

void ZentPictCon2::SetRecordRow(const bldData &row) {
    ZentPict2 *record = nullptr;
    if (GetRecord(row.bldkeyi, record) == 0)
        record->SetRow(row);
}

int32_t ZentPictCon2::SetRecordWorkflow(int32_t key, const wobData &row) {
    ZentPict2 *record = nullptr;
    if (GetRecord(key, record) == 0)
        record->SetWorkflowRow(row);
    return 1;
}

// --- Names of workflow values ---

namespace {

template <class Reader> ZTWString CachedName(LBArray2 &cache, int32_t key, Reader read) {
    const int32_t i = cache.FindKey(key);
    if (i >= 0)
        return *cache.GetTextAt(i);
    // A failed read leaves the name empty, and the empty name is cached too, so an unknown key is
    // not asked for again until Configure clears the lists.
    ZTWString name;
    read(name);
    ZTDiscard(cache.Add(name, key), "a name not cached is read again");
    return name;
}

} // namespace

ZTWString ZentPictCon2::GetWorkPlanName(int32_t key) {
    return CachedName(m_workPlanNames, key, [this, key](ZTWString &name) {
        abpData row;
        if (ClientAbpMgr(m_factory).LoadByKey(abpKeyObj(key), row) == 0)
            name = row.abpbezc;
    });
}

ZTWString ZentPictCon2::GetTimePlanName(int32_t key) {
    return CachedName(m_timePlanNames, key, [this, key](ZTWString &name) {
        zplData row;
        if (ClientZplMgr(m_factory).LoadByKey(zplKeyObj(key), row) == 0)
            name = row.zplbezc;
    });
}

ZTWString ZentPictCon2::GetStatusName(int16_t key) {
    return CachedName(m_statusNames, key, [this, key](ZTWString &name) {
        staData row;
        // Name and colour come from the same row, so one read fills both caches. An unreadable
        // status gets colour 0.
        const bool read = ClientStaMgr(m_factory).LoadByKey(staKeyObj(key), row) == 0;
        if (read)
            name = row.stabezc;
        ZTDiscard(m_statusColours.Set(key, read ? row.stacoli : 0), "a colour not cached is read again");
    });
}

int32_t ZentPictCon2::GetStatusColor(int16_t key) {
    int32_t colour = 0;
    if (m_statusColours.Lookup(key, colour))
        return colour;
    // Called for its side effect: reading an uncached name also stores the colour, which the
    // second lookup then picks up.
    ZTDiscard(GetStatusName(key), "the name is cached with the colour");
    m_statusColours.Lookup(key, colour);
    return colour;
}

IImageTypeMgr *ZentPictCon2::GetImageTypeManager() const {
    if (!m_factory)
        return nullptr;
    ZTUnknown *found = m_factory->GetManager(kImageTypeManagerId);
    if (!found)
        return nullptr;
    // The registry keeps the manager for the login; the lookup's reference goes back at once.
    found->Release();
    return static_cast<IImageTypeMgr *>(found);
}

int32_t ZentPictCon2::GetImageTypeList(LBArray2 &list) {
    return ImageTypeMgr(m_factory).ListImageTypeNames(list);
}

// The result 0 also stands for an asset that could not be loaded.
int32_t ZentPictCon2::GetPictureType(int32_t key) {
    ZentPict2 *record = nullptr;
    return GetRecord(key, record) == 0 ? record->GetRow().bldbtykeyi : 0;
}

namespace {
constexpr int16_t kAssetClusterKind = 140; // object-cluster rows of assets
} // namespace

int32_t ZentPictCon2::GetPictureClusters(int32_t key, ZTKeyArr &out) {
    // The result is emptied before the checks, so a caller gets an empty list with 0 while
    // clusters are not in use, not leftovers from an earlier call.
    out.FreeBlock();
    if (!m_useClusters || !m_factory)
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = ClientOczMgr(m_factory).LoadByTypeObj(kAssetClusterKind, key, rows))
        return rc;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const oczData *>(rows.GetAt(i)))
            if (const int32_t rc = out.Add(row->oczcltkeyi))
                return rc;
    return 0;
}

int32_t ZentPictCon2::GetPictureClusterNames(int32_t key, LBArray2 &out) {
    out.Clear();
    ZTKeyArr keys;
    if (const int32_t rc = GetPictureClusters(key, keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // Names come from the list Configure read. For keys 3, 3 and 9, where just 3 is in that
        // list, the result is a single entry for 3: the repeat and the unknown cluster are skipped
        // without an error.
        const int32_t at = m_allClusters.FindKey(keys.GetAt(i));
        if (at < 0 || out.FindKey(keys.GetAt(i)) >= 0)
            continue;
        if (const int32_t rc = out.Add(*m_allClusters.GetTextAt(at), keys.GetAt(i)))
            return rc;
    }
    return 0;
}
