// The standard picture connector over the system's own asset tables (bld and its companions)
// and the file server. Every image is served from its record cache: one record per key, kept
// alive by the references handed out and by the light table of the most recently used ones;
// records that hold a thumbnail sit in the thumbnail list, newest first. The search and import
// templates with their criteria texts live in ZentPictTemplates.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/ZentPictTemplates.h"

#include <cstdint>
#include <functional>
#include <vector>

class DataModelFactory;
class IImageTypeMgr;
class ZentPict2;
class ZentPictJni;
class ZentPictRef2;
class ZTBitMapRef;
class ZTNotify;
class ZTObjArr;
class ZTWStrArr;
class bldData;
class bldKeyObj;
class tsjData;
class wobData;
namespace zentavia {
class IZTjniConfigurator;
}

class ZentPictCon2 : public ZTPictCon2 {
public:
    static constexpr int32_t kThumbnailListSize = 500;
    static constexpr int32_t kDefaultLightTableSize = 1500;
    static constexpr int32_t kMaxLightTableSize = 10000;
    // Text 0x10080: "Asset type", the one search criterion.
    static constexpr int32_t kAssetTypeText = 0x10080;
    // The workflow objects of images.
    static constexpr int16_t kImageWorkflowType = 140;

    // The version text and the folder path are not used by this connector. The Java preview
    // bridge is made here with the Java settings, the server address of the user's settings and
    // the plug-in's own file; without memory for it there are no previews.
    ZentPictCon2(ZTPicIfc *pictures, DataModelFactory *factory, const ZTWString &version, const ZTWPath &folder,
                 const ZTWString &serverAddress, zentavia::IZTjniConfigurator *java, const ZTWPath &pluginFile);
    // Stores both criteria texts in the INI, then frees the lists before the records.
    ~ZentPictCon2() override;

    [[nodiscard]] int32_t Configure(ZTWConfig *central) override;
    bool HasFeature(int32_t feature) override;
    [[nodiscard]] int32_t PreloadPictures(const ZTKeyArr &keys) override;
    [[nodiscard]] int32_t OpenPicture(int32_t key, ZTPict2 *&image) override;

    // The criteria texts (ZentPictTemplates).
    [[nodiscard]] int32_t SetSearchCriteria(const ZTWString &criteria) override;
    ZTWString &GetSearchCriteria(ZTWString &out) override;
    [[nodiscard]] int32_t SetNewPictureData(const ZTWString &data) override;
    ZTWString &GetNewPictureData(ZTWString &out) override;

    // Asset questions and files.
    bool IsPictureExpired(int32_t key) override;
    bool IsPictureLocked(int32_t key) override;
    [[nodiscard]] int32_t GetFile(int32_t key, int32_t kind, ZTWPath &path, int32_t version) override;
    bool HasPictureFlag(int32_t key, int32_t flag) override;
    ZTWStrArr &GetCriteria(ZTWStrArr &out) override;
    ZTWStrArr &GetCriterionValues(ZTWStrArr &out, const ZTWString &criterion) override;
    int32_t GetPictureState(int32_t key) override;
    [[nodiscard]] int32_t GetTypeAttribute(int32_t key, int32_t attribute, int32_t valueKey, ZTWString &out) override;
    [[nodiscard]] int32_t GetPictureNames(const ZTKeyArr &keys, LBArray2 &names, int32_t sort) override;

    // Own operations, after the interface's: the criteria texts by mode and the import keywords.
    [[nodiscard]] virtual int32_t ParseCriteria(const ZTWString &text, int32_t mode);
    virtual ZTWString &FormatCriteria(ZTWString &out, int32_t mode);
    // The PNG bytes of a preview of the file, made on the Java side (data null on entry; the
    // caller frees them with delete[]); 0x7006B for an EPS without a TIFF preview while such
    // files are refused; 0 with nothing made without the bridge.
    [[nodiscard]] virtual int32_t CreatePngPreview(const ZTWPath &file, unsigned char *&data, int32_t &size);
    [[nodiscard]] virtual int32_t SetNewPictureKeywords(const ZTKeyArr &keys);
    virtual ZTKeyArr &GetNewPictureKeywords(ZTKeyArr &out);

    // The record cache.
    ZentPict2 *FindRecord(int32_t key) const;
    [[nodiscard]] int32_t GetRecord(int32_t key, ZentPict2 *&record);
    // A record whose last reference went: out of the thumbnail list and the table, deleted.
    void DropRecord(int32_t key);
    [[nodiscard]] int32_t LoadRecords(const ZTKeyArr &keys);
    void ReloadRecords(const ZTKeyArr *keys);
    // An asset the database no longer has: its cached files deleted (when asked), its
    // light-table reference dropped.
    [[nodiscard]] int32_t ForgetAsset(int32_t key, bool deleteFiles);
    void AdjustLightTableSize(int32_t n);
    void TouchLightTable(ZentPict2 *record);
    void RemoveFromLightTable(ZentPict2 *record);
    void TouchThumbnailList(ZentPict2 *record);
    void RemoveFromThumbnailList(ZentPict2 *record);
    bool GetRecordRow(int32_t key, bldData &row);
    // The asset row carries the "Don't use" mark (bldnvls 1); false for an asset not found.
    bool IsImageMarked(int32_t key);
    // The asset's clusters while clusters are in use: (name, key) of each one once, or its keys
    // (object-cluster rows of kind 140); empty otherwise.
    [[nodiscard]] int32_t GetPictureClusterNames(int32_t key, LBArray2 &out);
    [[nodiscard]] int32_t GetPictureClusters(int32_t key, ZTKeyArr &out);
    // Writes a row for each cluster (the asset's others stay), all in one transaction: the
    // first failure is returned and nothing is changed.
    [[nodiscard]] int32_t SetPictureClusters(int32_t key, const ZTKeyArr &clusters);
    // Keeps the keys of assets the user may see by cluster (no cluster row, or one of the
    // user's); the rows read go to `rows` when given.
    [[nodiscard]] int32_t CheckClusterKeys(ZTKeyArr &keys, ZTObjArr *rows);
    // The keys of assets the user may see (type, hidden flag, visibility workgroups), asked
    // 200 at a time, at most `maximum`, then by cluster; in and out may be one array.
    static constexpr int32_t kVisibilityBatch = 200;
    [[nodiscard]] int32_t FilterVisiblePictures(const ZTKeyArr &keys, ZTKeyArr &out, int32_t maximum, ZTObjArr *rows);
    [[nodiscard]] int32_t MaySeePicture(const bldKeyObj &asset);
    // The visible variants of the asset (at most 100), and the asset it is a variant of when
    // the user may see that one.
    static constexpr int32_t kMaxVariants = 100;
    [[nodiscard]] int32_t GetVariants(int32_t key, ZTKeyArr &variants) override;
    int32_t GetVariantSource(int32_t key) override;
    // The keys of assets the user may edit (type and edit workgroups; a locked asset only for
    // its creator or with the right to edit locked ones; the clusters), one by one, at most
    // `maximum`; a key the database lost is logged and skipped.
    [[nodiscard]] int32_t FilterEditablePictures(const ZTKeyArr &keys, ZTKeyArr &out, int32_t maximum);
    [[nodiscard]] int32_t MayEditPicture(const bldKeyObj &asset);
    // The clusters the user may assign to the asset, and the names of its clusters the user sees.
    [[nodiscard]] int32_t GetAssignableClusters(int32_t key, ZTKeyArr &out);
    [[nodiscard]] int32_t GetVisibleClusterNames(int32_t key, LBArray2 &out);
    // Cluster visibility and editability; both allow everything while clusters are not in use.
    bool IsPictureInUserClusters(int32_t key) override;
    bool CheckPictureClusters(int32_t key) override;
    // 0: no cluster restriction.
    int32_t GetUserClusterCount() const { return m_userClusterKeys.GetCount(); }
    // A user with no clusters or with every cluster has them all.
    bool HasAllClusters() const { return m_userClusterKeys.GetCount() == 0; }
    // The clusters a user chooses from, (name, key): theirs, or every cluster when they have all.
    [[nodiscard]] int32_t GetOfferedClusterNames(LBArray2 &out) const;
    // The statements the visibility filter sent since construction.
    int32_t GetVisibilityStatementCount() const { return m_visibilityStatements; }
    void SetRecordRow(const bldData &row);
    [[nodiscard]] int32_t SetRecordWorkflow(int32_t key, const wobData &row);
    bldData *GetImportRow() const { return m_templates.GetImportRow(); }

    // Names of workflow values, read once per login.
    ZTWString GetWorkPlanName(int32_t key);
    ZTWString GetStatusName(int16_t key);
    int32_t GetStatusColor(int16_t key);
    ZTWString GetTimePlanName(int32_t key);
    [[nodiscard]] int32_t GetImageTypeList(LBArray2 &list);
    // The image-type manager registered under 4804, or null; the caller does not release it.
    IImageTypeMgr *GetImageTypeManager() const;
    int32_t GetPictureType(int32_t key);
    // Adds the keyword links of all the keys, read at once, to their cached records.
    [[nodiscard]] int32_t LoadKeywordsIntoRecords(const ZTKeyArr &keys);

    // What is assigned to an asset: keywords, workgroups (rights of kind 4 see, 5 edit) and
    // users (kind 6).
    static constexpr int16_t kReadRight = 4;
    static constexpr int16_t kEditRight = 5;
    static constexpr int16_t kUserRight = 6;
    // Joined with what the array holds.
    [[nodiscard]] int32_t GetPictureKeywords(const bldKeyObj &asset, ZTKeyArr &words);
    [[nodiscard]] int32_t SetPictureKeywords(const bldKeyObj &asset, const ZTKeyArr &words);
    // Removes the words that are neither general nor of the type (0: general only). Only a word
    // whose row is read (in the language, else in language 0) and names another type goes.
    [[nodiscard]] int32_t DropForeignKeywords(int32_t type, ZTKeyArr &words, int32_t *removed, int32_t language = 0);
    [[nodiscard]] int32_t GetPictureReadGroups(const bldKeyObj &asset, ZTKeyArr &groups) {
        return GetPictureGroups(asset, kReadRight, groups);
    }
    [[nodiscard]] int32_t GetPictureEditGroups(const bldKeyObj &asset, ZTKeyArr &groups) {
        return GetPictureGroups(asset, kEditRight, groups);
    }
    // Added to the list (which is not emptied), in the order of the workgroups table.
    [[nodiscard]] int32_t GetPictureReadGroupNames(const bldKeyObj &asset, LBArray2 &names) {
        return GetPictureGroupNames(asset, kReadRight, names);
    }
    [[nodiscard]] int32_t GetPictureEditGroupNames(const bldKeyObj &asset, LBArray2 &names) {
        return GetPictureGroupNames(asset, kEditRight, names);
    }
    [[nodiscard]] int32_t SetPictureReadGroups(const bldKeyObj &asset, const ZTKeyArr &groups) {
        return SetPictureGroups(asset, kReadRight, groups);
    }
    [[nodiscard]] int32_t SetPictureEditGroups(const bldKeyObj &asset, const ZTKeyArr &groups) {
        return SetPictureGroups(asset, kEditRight, groups);
    }
    [[nodiscard]] int32_t GetPictureUsers(const bldKeyObj &asset, ZTWStrArr &users);
    [[nodiscard]] int32_t SetPictureUsers(const bldKeyObj &asset, const ZTWStrArr &users);
    // Stamps the row (server time, login user), writes it and shows it with its status in the
    // cached record.
    [[nodiscard]] int32_t SavePictureData(const bldData &row, const wobData &workflow);
    // Stamps the row (server time, login user) and writes it; only a row the database took is
    // shown in the cached record. The write's error is returned.
    [[nodiscard]] int32_t StoreAssetRow(const bldData &row);

    // The asset types the project type offers (its bkz rows), in the order read; the list is
    // emptied first and stays empty for project type 0.
    [[nodiscard]] int32_t GetCatalogTypeImageTypes(int32_t catalogType, ZTKeyArr &types);
    // Every asset type (key, name) the user may use, sorted by name. `all` (when given) is set
    // when the user sees every project type and no right removed a type.
    [[nodiscard]] int32_t GetUserImageTypes(LBArray2 &list, const ZTWString &user, bool *all);
    // The same with the names in a language; rights leave `all` alone.
    [[nodiscard]] int32_t GetUserImageTypesIn(int32_t language, LBArray2 &list, const ZTWString &user, bool *all);
    // The undeleted asset rows of the types the login user may use whose metadata match.
    [[nodiscard]] int32_t SearchByMetadata(const ZTObjArr &criteria, ZTObjArr &assets);

    // The asset search with the search kind and sort item the browser set.
    [[nodiscard]] int32_t SearchAssets(const ZTObjArr &criteria, ZTKeyArr &keys);
    [[nodiscard]] int32_t RunAssetSearch(const ZTObjArr &criteria, ZTKeyArr &keys) {
        return SearchAssets(criteria, keys);
    }
    // The asset search service's code of a search kind; 200 for a kind it does not know.
    [[nodiscard]] static int32_t SearchCodeOf(int32_t kind);
    void SetSearch(int32_t kind, int32_t sortItem) { m_templates.SetSearch(kind, sortItem); }
    void SetSearchUsed(int32_t used) { m_templates.SetSearchUsed(used); }
    void SetSearchCase(int32_t ignoreCase) { m_templates.SetSearchCase(ignoreCase); }
    [[nodiscard]] int32_t SetNewPictureReadGroups(const ZTKeyArr &keys) {
        return m_templates.SetNewPictureReadGroups(keys);
    }
    ZTKeyArr &GetNewPictureReadGroups(ZTKeyArr &out) { return m_templates.GetNewPictureReadGroups(out); }
    [[nodiscard]] int32_t SetNewPictureEditGroups(const ZTKeyArr &keys) {
        return m_templates.SetNewPictureEditGroups(keys);
    }
    ZTKeyArr &GetNewPictureEditGroups(ZTKeyArr &out) { return m_templates.GetNewPictureEditGroups(out); }
    [[nodiscard]] int32_t SetNewPictureClusters(const ZTKeyArr &keys) {
        return m_templates.SetNewPictureClusters(keys);
    }
    ZTKeyArr &GetNewPictureClusters(ZTKeyArr &out) { return m_templates.GetNewPictureClusters(out); }

    ZentPictTemplates &Templates() { return m_templates; }
    DataModelFactory *GetFactory() const { return m_factory; }
    // The Java bridge's settings the login handed over, for the media jobs; null without them.
    zentavia::IZTjniConfigurator *GetJavaConfigurator() const { return m_java; }

    // Settings read by the other operations.
    bool ScanFileNameForIds() const { return m_scanFileNameForIds; }
    bool CheckForDoubles() const { return m_checkForDoubles; }
    bool UniqueFileNames() const { return m_uniqueFileNames; }
    bool ProposeExportNames() const { return m_proposeExportNames; }
    bool RejectEpsWithoutTiffPreview() const { return m_rejectEpsWithoutTiffPreview; }
    const ZTWString &KeyPrefix() const { return m_keyPrefix; }
    int32_t GetUpdateFileName() const { return m_updateFileName ? 1 : 0; }
    const ZTWString &AssetKeyFields() const { return m_assetKeyFields; }
    int32_t GetMaxLightTableEntries() const { return m_maxLightTableEntries; }
    int32_t GetLightTableCapacity() const { return m_lightTableCapacity; }
    int32_t GetPreviewMinPixel() const { return m_previewMinPixel; }
    int32_t GetPreviewMaxPixel() const { return m_previewMaxPixel; }
    int16_t GetPreviewQuality() const { return m_previewQuality; }
    int32_t GetRecordCount() const { return m_records.GetCount(); }
    // Oldest first.
    const std::vector<ZentPictRef2 *> &GetLightTable() const { return m_lightTable; }
    // Newest first.
    const std::vector<ZentPict2 *> &GetThumbnailList() const { return m_thumbnails; }
    const ZTWString &GetLoginUser() const { return m_userName; }
    ZentPictJni *GetPreviewBridge() const { return m_jni; }

    // The preview (file type 3) and the FPO (type 11) an asset's row asks for, made from a source
    // file, written to the row and the cached record and stored on the file server.
    static constexpr int32_t kPreviewFileType = 3;
    static constexpr int32_t kHiresFileType = 4;
    static constexpr int32_t kFpoFileType = 11;
    static constexpr int32_t kUploadFileType = 19;
    [[nodiscard]] int32_t CreatePreview(bldData &row, const ZTWPath &source);
    [[nodiscard]] int32_t CreateFpo(bldData &row, const ZTWPath &source);
    // A file the bitmap library cannot read is an error, not an empty bitmap.
    [[nodiscard]] int32_t LoadBitmap(const ZTWPath &path, ZTBitMapRef &bitmap);
    // The preview's longer side: the image's, kept within the two bounds.
    [[nodiscard]] static int32_t PreviewSide(int32_t width, int32_t height, int32_t minPixel, int32_t maxPixel);
    // The flat FPO: the resolution never above the source's own (0 counts as 72 dpi), the size
    // scaled with it; a type without an FPO resolution keeps the source's.
    static void FlatFpoSize(int32_t width, int32_t height, int32_t resolutionX, int32_t resolutionY,
                            int32_t fpoResolution, int32_t &newWidth, int32_t &newHeight, int32_t &newResolution);
    // The converter may write the FPO under another extension: the first file of the target's
    // folder (in name order) with the target's name and any extension becomes the target.
    [[nodiscard]] static int32_t AdoptConverterTarget(ZTWPath &target, ZTPicIfc *trace);
    // 3 Photoshop CS2, 2 Photoshop CS, 1 Photoshop, 4 FreeHand, 5 Illustrator, else 0.
    static int16_t CreatorCodeOf(const ZTWString &creator);

    // The import template's asset row from a file (its name unless several files share the
    // values, its measures, the login as creator); the template's workflow row cleared.
    [[nodiscard]] int32_t SetNewPictureFile(int32_t *mode, const ZTWPath *file) override;
    [[nodiscard]] int32_t ResetNewPictureInfo() override;
    // Submits an import job: the file uploaded as type 19 under the job key (copied under the
    // asset's name into the upload folder), the record and the job row in one transaction.
    [[nodiscard]] int32_t InsertPicture(const ZTWPath &file, const ZTWString &name, int32_t &jobKey,
                                        int32_t checkDoubles, int32_t existingKey) override;
    // A new variant of the asset and a new file for it, each through a job that is waited for.
    [[nodiscard]] int32_t ImportAsset(const ZTWPath &file, int32_t key, int32_t &newKey, int32_t checkDoubles) override;
    [[nodiscard]] int32_t UpdateAsset(int32_t key, const ZTWPath &file, int32_t unused1, int32_t unused2) override;

    // A new asset with the copy template's values from an asset: its thumbnail, metadata, the
    // import template's assignments and workflow, its files copied or made anew as the target
    // type asks. The database work is one transaction; only a kept copy reaches the cache.
    [[nodiscard]] int32_t CopyPicture(int32_t key, int32_t nameByKey, int32_t &newKey, int32_t keyOnly,
                                      int32_t asVariant);
    void SetCopyTemplate(const bldData &row);
    // The asset dialog's values the next new asset or copy starts from.
    [[nodiscard]] int32_t SetDefaults(const bldData &row, const wobData &workflow) {
        return m_templates.SetImportDefaults(row, workflow);
    }
    const bldData *GetCopyTemplate() const { return m_copyTemplate; }
    // Marks the asset deleted (also its cached record) and drops its cached files.
    [[nodiscard]] int32_t DeletePicture(int32_t key) override;
    // 1 for an asset of an archive type; 0 also for one that cannot be loaded.
    [[nodiscard]] int32_t CheckPictureType(int32_t key) override;

    // Asset jobs of the asset server (type 15): inserted in state 2; 5 finished, 4 failed with
    // an error text, 7 and 10 failed, cancelled or deleted; any other state is still open.
    static constexpr int16_t kAssetJobType = 15;
    static constexpr int16_t kJobWaiting = 2;
    static constexpr int16_t kJobFailed = 4;
    static constexpr int16_t kJobFinished = 5;
    static constexpr int16_t kJobCancelled = 7;
    static constexpr int16_t kJobDeleted = 10;
    static constexpr int32_t kAssetJobTries = 300;
    static constexpr uint32_t kAssetJobPauseMs = 1000;
    // The job records the asset server reads: UTF-8 XML, one child per value, no indentation.
    // Only a flag of 1 is "true" (a stored "any" of an old template counts as unset).
    [[nodiscard]] static int32_t WriteMediaImportData(const bldData &row, const wobData &workflow,
                                                      const ZTWString &user, const ZTKeyArr &keywords,
                                                      const ZTKeyArr &clusters, const ZTKeyArr &readGroups,
                                                      const ZTKeyArr &editGroups, ZTString &out);
    [[nodiscard]] static int32_t WriteMediaUpdateData(int32_t key, const ZTWString &file, const ZTWString &user,
                                                      ZTString &out);
    // The name of a new asset: the file name without extension for an empty name, the key
    // prefix with the key and its check digit for "#" (at most 250 characters), else the name.
    static ZTWString AssetNameFor(const ZTWString &name, const ZTWString &fileName, const ZTWString &keyPrefix,
                                  int32_t key);
    // The CRC-32 of the whole file as the signed column value.
    [[nodiscard]] static int32_t FileChecksum(const ZTWPath &file, int32_t &checksum);
    // Reads a job row; sleeps between reads (the platform clock by default).
    using AssetJobReader = std::function<int32_t(int32_t job, tsjData &row)>;
    using AssetJobSleep = std::function<void(uint32_t milliseconds)>;
    // Up to 300 reads a second apart: 0 with the created asset's key when the job finished,
    // the job failure (with the server's text as detail), the open job after the last try, or
    // the user's cancel through the notifier.
    [[nodiscard]] static int32_t WaitForAssetJob(int32_t job, bool update, const AssetJobReader &read,
                                                 const AssetJobSleep &sleep, ZTNotify *notifier, int32_t &assetKey,
                                                 int32_t *tries);
    // The waits' pause (the platform clock when empty) and the progress whose cancel ends them.
    void SetJobClock(AssetJobSleep sleep, ZTNotify *notifier);

private:
    [[nodiscard]] int32_t CopyKind(ZTPict2 &source, int32_t kind, int32_t key, int32_t type, int32_t version,
                                   int32_t putVersion, int32_t asNew, ZTWPath &target);
    [[nodiscard]] int32_t UploadJobFile(int32_t jobKey, const ZTWPath &file, const ZTWString &name);
    [[nodiscard]] int32_t InsertJobRow(tsjData &job, const ZTString &record);
    [[nodiscard]] int32_t WaitForJob(int32_t jobKey, bool update, int32_t &assetKey);
    // The asset row written with the server time and the login as its last change.
    [[nodiscard]] int32_t WriteStampedRow(bldData &row);
    [[nodiscard]] int32_t FilterUserImageTypes(LBArray2 &list, const ZTWString &user, bool *all, bool rightsClearAll);
    [[nodiscard]] int32_t GetPictureGroups(const bldKeyObj &asset, int16_t kind, ZTKeyArr &groups);
    [[nodiscard]] int32_t GetPictureGroupNames(const bldKeyObj &asset, int16_t kind, LBArray2 &names);
    [[nodiscard]] int32_t SetPictureGroups(const bldKeyObj &asset, int16_t kind, const ZTKeyArr &groups);
    void Log(const char *line) const;
    void EmptyLightTable();

    DataModelFactory *m_factory;              // not owned
    zentavia::IZTjniConfigurator *m_java;     // not owned; the Java bridge's settings
    ZentPictJni *m_jni = nullptr;             // owned; the Java preview bridge
    ZTHashTable m_records;                    // owns the records
    std::vector<ZentPict2 *> m_thumbnails;    // not owned
    std::vector<ZentPictRef2 *> m_lightTable; // owned
    bool m_haveLists = false;                 // the thumbnail list and the light table exist (after Configure)
    int32_t m_previewMinPixel = 200;
    int32_t m_previewMaxPixel = 600;
    int16_t m_previewQuality = 75;
    LBArray2 m_workPlanNames;
    LBArray2 m_statusNames;
    LBArray2 m_timePlanNames;
    ZTKeyValueMap m_statusColours;
    ZentPictTemplates m_templates;
    bldData *m_copyTemplate = nullptr; // the values of the next asset copy; owned
    LBArray2 m_allClusters;            // every cluster (key, name) when clusters are in use
    bool m_useClusters = false;
    bool m_scanFileNameForIds = true;
    bool m_checkForDoubles = false;
    bool m_uniqueFileNames = false;
    bool m_proposeExportNames = false;
    bool m_rejectEpsWithoutTiffPreview = false;
    ZTWString m_keyPrefix;
    bool m_updateFileName = true;
    int32_t m_maxLightTableEntries = kDefaultLightTableSize;
    int32_t m_lightTableCapacity = kDefaultLightTableSize;
    ZTWString m_assetKeyFields;
    ZTWString m_userName;
    ZTKeyArr m_userClusterKeys; // sorted; empty without a restriction
    int32_t m_visibilityStatements = 0;
    AssetJobSleep m_jobSleep;          // empty: the platform clock
    ZTNotify *m_jobNotifier = nullptr; // not owned
};
