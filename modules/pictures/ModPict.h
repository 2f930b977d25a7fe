// The pictures module (id 1009): it makes the pictures receivers at the start, reads the image
// settings of the central configuration at every login and forgets the connector at logout. It
// opens image references with the deleted check, decides between FPO and high-resolution files,
// fetches local files and reads sizes and resolutions.
#pragma once

#include "app/contracts/IModPict.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/LBArray2.h"
#include "modules/pictures/ImageDetails.h"
#include "modules/pictures/RestoreScaleDataArr.h"
#include "modules/pictures/ScalingDataArr.h"

#include <cstdint>
#include <string>

class ConfigW;
struct ConversionRequest;
struct PictCopyParams;
class ScalingData;
class DataModelFactory;
class DunkaPictCon2;
class IxBldSlug;
class IxUIDRef;
class ZTWConfig;
class ZTKeyArr;
class ZTWString;
class ZTWPath;
class ZTString;
class dvfKeyObj;
class artKeyObj;
class proKeyObj;
class komKeyObj;

class ModPict : public ModVeskLayoutBase, public IModPict {
public:
    static constexpr int32_t kModuleId = 1009;
    // Layout and proof resolutions.
    static constexpr int16_t kPlaceHighRes = 1;
    static constexpr int16_t kPlaceFpo = 2;

    ModPict() : ModVeskLayoutBase(kModuleId) {}
    ~ModPict() override;

    // Slot 1: the three receivers; 0x70019 when one cannot be made.
    [[nodiscard]] int32_t Init() override { return CreateListedReceivers(); }
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    // Slot 7, at login: the settings; a failure is shown and does not stop the login.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // Slot 8, at logout.
    void Logout() override { ResetState(); }
    void ResetState();
    // Slot 9: the trace switch from the INI.
    void LoadState(ConfigW &ini) override { ReadSettings(&ini); }
    void ReadSettings(ConfigW *ini);

    // The image settings of the central configuration's "VESK" section; the section's error is
    // returned and every setting then keeps its value.
    [[nodiscard]] int32_t ReadImageSettings() override;
    // The same from a section reader (the settings read and logged; the connector members set).
    void ApplyImageSettings(ZTWConfig &central);
    // The scaling table of the login: emptied, then the global scaling set read from "VESK" /
    // "ImageScalings" (and, in automation mode, "Images" / "AlwaysScaleWithMediaJobs"). The
    // root's error is returned; bad scaling values are logged and skipped.
    [[nodiscard]] int32_t ReadImageScalings();
    // Appends the scalings of the section's current section to the table under the set's name;
    // a bad value is logged with its raw text and skipped. Always 0.
    [[nodiscard]] int32_t ParseImageScalings(const ZTString &setName, ZTWConfig &section);
    // The first entry of the set whose range holds the percent (lower bound inclusive).
    const ScalingData *FindScaling(int32_t percent, const ZTString &setName) const;
    bool HasScalingSet(const ZTString &setName) const;
    // The scaling of a scale factor: the global set, or in an automation job the set its job
    // settings name (loaded on first use, never falling back to the global set); none for the
    // image document jobs. extraActions, when given, receives the job's extra actions.
    const ScalingData *GetScalingForFactor(double factor, ZTWString *extraActions);
    // The conversion of the image to its scaled size: the scale operation, the action and the
    // job's extra actions, resolution, format and quality. Without image or scaling the request
    // is only reset and 0 returned; a failed size read gives its code.
    [[nodiscard]] int32_t BuildScaleInstructions(ZTPict2 *image, double factorX, double factorY,
                                                 ConversionRequest &request, double *width, double *height) override;
    // The extra actions of a job's settings, "name:value" items separated by commas, added to
    // the request; an item without name or value is ignored.
    static void AddExtraActions(ConversionRequest &request, const ZTWString &extraActions);
    // The asset row says never to scale it (bldcres 4 or 5); false without the standard connector.
    bool IsScalingExcluded(ZTPict2 *image);
    // The axis whose factor has a scaling (0 none, 1 horizontal, 2 vertical): the larger factor
    // first, the other only when it is itself far from 100 % in the same direction.
    [[nodiscard]] int32_t ChooseScalingAxis(double scaleX, double scaleY);

    // IModPict
    int32_t GetAssetKeysShown() const override { return m_assetKeysShown; }
    void SetAssetKeysShown(int32_t shown) override { m_assetKeysShown = shown != 0; }
    int32_t GetScaleUsingVFS() const override { return m_scaleUsingVfs; }
    // The customer edition's logo manager hears of an image removed from a template document.
    [[nodiscard]] int32_t NotifyImageRemoved(const IxUIDRef &document, int32_t imageKey) override;
    // The application's connector itself: the administration step asks before this module has
    // read its settings.
    int32_t IsDunkaConnector() const override;
    [[nodiscard]] int32_t OpenImage(int32_t key, ZTPict2 *&image) override;
    // The asset-key info boxes of a database document (one with a document slug), drawn with the
    // module's four info-box settings, or removed; a plain document is left alone.
    [[nodiscard]] int32_t ShowImageKeys(const IxUIDRef &document) override;
    [[nodiscard]] int32_t HideImageKeys(const IxUIDRef &document) override;
    // The reference's preview (kind 1); empty when the asset cannot be opened here.
    [[nodiscard]] int32_t GetPreviewBitmap(int32_t key, ZTBitMapRef &bitmap) override;
    [[nodiscard]] int32_t GetImageName(int32_t key, ZTWString &name) override;
    [[nodiscard]] int32_t IsImageBlackOnly(int32_t key, int32_t &blackOnly) override;
    ZTPictCon2 *GetPictCon() const override;
    // From the standard connector's image record (read when not cached).
    int32_t GetImageType(int32_t key) override;
    bool UseFpoFile(ZTPict2 *image) const override;
    [[nodiscard]] int32_t GetImageFile(int32_t key, int32_t kind, ZTWPath &path) override;
    [[nodiscard]] int32_t GetImageSize(int32_t key, double &width, double &height) override;
    [[nodiscard]] int32_t GetPixelSizeAndResolution(int32_t key, int32_t &width, int32_t &height, int32_t &xResolution,
                                                    int32_t &yResolution) override;
    int32_t GetPdfCrop() const override { return m_pdfCrop; }
    int32_t GetPdfTransparency() const override { return m_pdfTransparency; }
    int32_t GetImageDetailCount() const override { return m_imageDetails.GetCount(); }
    // Slot 13.
    ZTWStrArr &GetImageDetails(ZTWStrArr &values, const ZTObject &keyed, const ZTObjArr *assignments) override;
    // The values of the connector's search criterion (all callers ask for the asset types) as
    // (key, text), added to the list and sorted with it by text; nothing without a connector
    // or for an index it does not offer.
    [[nodiscard]] int32_t GetCriterionValueList(LBArray2 &list, int32_t criterion);
    // A value "name,key" adds (key, name); any other value (its 1-based position, the value).
    [[nodiscard]] static int32_t AddCriterionValues(const ZTWStrArr &values, LBArray2 &list);
    // False only for an asset of the standard connector whose row is hidden.
    bool IsImageVisible(ZTPict2 *image) override;

    // Loading images into documents (ModPictLoad.cpp). Kind wish: 2 high resolution, 3 FPO where
    // allowed, -1 every box updated instead of loaded. Interactively every box is tried and its
    // error listed; in an automation job the first error ends the run and is returned.
    [[nodiscard]] int32_t LoadImages(const IxUIDRef &document, LBArray2 &errors, int32_t kindWish, int32_t scale,
                                     int32_t assetFileNames, int32_t skipPreload) override;
    [[nodiscard]] int32_t LoadImage(const IxUIDRef &box, int32_t kindWish, int32_t scale,
                                    int32_t assetFileNames) override;
    [[nodiscard]] int32_t UpdateImage(const IxUIDRef &box, int32_t option, int32_t logVersionChange,
                                      const int32_t *variantKey, int32_t keepUnchanged, int32_t keepKind,
                                      int32_t *pathChanged) override;
    [[nodiscard]] int32_t InstallImage(const IxUIDRef &box, const ZTWPath &file, int32_t key, int32_t option,
                                       int32_t clippingBehaviour) override;
    // The check-log entry that a box's asset got a new version (kind 27), filed under the
    // variant file; nothing when the check log is off ("ShowWhenOpenOrSave").
    static constexpr int32_t kImageUpdatedText = 0x10B001C;
    // The update's entry for a box whose asset version changed.
    [[nodiscard]] int32_t LogVersionChange(const IxUIDRef &box, int32_t imageKey, const int32_t *variantKey);
    [[nodiscard]] int32_t LogImageUpdated(const IxUIDRef &document, int32_t imageKey, const komKeyObj &component,
                                          int32_t dvfKey, int32_t messageId);
    // Every image box of the document brought up to date in one pass: updated, or loaded anew
    // with reload (and for an automation job whose settings ask for it). A box's error stops the
    // pass unless the user goes on, or, unattended without automation, for a deleted asset or one
    // missing from the database; the missing ones are shown together (0x100055) at the end.
    [[nodiscard]] int32_t UpdateAllImages(const IxUIDRef &document, const int32_t *variantKey, int32_t reload,
                                          int32_t skipPreload, int32_t keepUnchanged);
    [[nodiscard]] int32_t RunUpdateAllImages(const IxUIDRef &document, const int32_t *variantKey, int32_t reload,
                                             int32_t skipPreload, int32_t keepUnchanged) override;
    // The conversion of a scaled copy: the request's "Process" of the source into the target,
    // the file made into result. Left unset the image converter over DDE does it.
    using ImageConverter = int32_t (*)(const ConversionRequest &request, const ZTWPath &source, const ZTWPath &target,
                                       ZTWPath &result);
    void SetImageConverter(ImageConverter converter);
    // The scaled copy of the image for its box at the factors, named by MakeImageFileName with the
    // "_s..v.." suffix in the folder, into target. With ScaleUsingVFS it is kept on the file server
    // under its media job (file type 9): a ready job's file is taken and nothing converted; a
    // conversion done here marks the job 2, then 3 with the version and the server's date, or 4
    // with the error text. With AlwaysScaleWithMediaJobs only the job row is written. A failed
    // conversion's detail names the file and asks for a server-side adjustment; other errors get
    // the target path as detail and go into the error list. In an automation job a failed job
    // without result gives 0x10004B.
    [[nodiscard]] int32_t ScaleImages(const IxUIDRef &box, ZTPict2 *image, const ZTWPath &folder, ZTWPath &target,
                                      LBArray2 &errors, double factorX, double factorY, LBArray2 *names);
    // Before output of the originals with adjusted size (type 2 with adjusted set in an automation
    // job, else the user settings "PrintOriginals" and "ScaleImages"): every database image box
    // whose scale is far from 100 % gets its scaled copy, the box remembered for
    // RestoreImageScales. Type -1 counts as 2. The first error ends an automation job's pass;
    // interactively each box's error is listed and the pass goes on.
    [[nodiscard]] int32_t CreateMediaJobs(const IxUIDRef &document, LBArray2 &errors, int32_t type, int32_t adjusted,
                                          int32_t assetFileNames) override;
    // After output: every box that showed a scaled copy and is still an image box of the document
    // gets its asset's file to place again, its slug rewritten, and the scale and offset it had
    // before. The list of such boxes is emptied; the first error is returned.
    [[nodiscard]] int32_t RestoreImageScales(const IxUIDRef &document);
    // The file of one database image copied into the folder under MakeImageFileName's name, by
    // its asset type's copy option: 0 and 1 the high-resolution file, 2 unless it is a TIFF file,
    // 3 unless TIFF or EPS, 4 the FPO file where it is the one placed (with its extension), 5
    // only then and under "i-<key><digit>" with the format's extension, kept in the copied list;
    // other options copy nothing. A file already there is the result; the target stays empty
    // when nothing is copied. The name joins the names list when one is given.
    [[nodiscard]] int32_t CopyImageFile(ZTPict2 *image, int32_t option, bool correctExtensions, const ZTWPath &folder,
                                        ZTWPath &target, LBArray2 *names);
    // How long the retry of a file the file server does not hold yet waits between attempts;
    // left unset the thread sleeps.
    using Pause = void (*)(int32_t milliseconds);
    void SetPause(Pause pause);
    // The copy option of the asset's type: the option list's entry whose name the asset matches
    // in the connector's first criterion (0 when it is not listed or the asset cannot be opened);
    // without asset key the first entry's, 0 for an empty list.
    [[nodiscard]] int32_t GetAssetTypeOption(int32_t key, const LBArray2 &options);
    // The types the connector tells its images by (its first criterion's values), as (name, key):
    // the names an option list of the copy is matched against. Empty without connector or
    // criterion; the flag is not used.
    [[nodiscard]] int32_t GetSupportedFileTypes(LBArray2 &types, int32_t flag) override;
    // A frame's database image copied (or, when asked and placed far from 100 %, scaled) into
    // the folder and the frame relinked to it; option 1 deletes the copy after relinking. A file
    // the file server does not hold yet (0xF0060) is asked for again up to five times, a pause
    // apart, with one notice (none in unattended work); the notifier's cancel ends the wait.
    // Errors are listed with the target path and the copy goes on; only "Disk full" is returned.
    [[nodiscard]] int32_t CopyDatabaseImage(const PictCopyParams &params, const ZTWPath &folder, const IxUIDRef &box,
                                            LBArray2 &errors, LBArray2 *names);
    // Every database image and other linked file of the document copied into the folder, the
    // boxes relinked, the copy report written when asked; the errors go into the export's list.
    [[nodiscard]] int32_t CopyDocumentImages(const IxUIDRef &document, const PictCopyParams &params,
                                             const ZTWPath &folder, int32_t notifierFlag) override;
    // The images assigned to the document's elements (in the user's clusters, each once) copied
    // into the folder when copyAssigned is 1, their names listed; a deleted or vanished asset is
    // a log line. Nothing without the document's database record. Errors are listed with the
    // folder and the copy goes on; only "Disk full" is returned.
    [[nodiscard]] int32_t CopyAssignedImages(const IxUIDRef &document, const PictCopyParams &params,
                                             const ZTWPath &folder, LBArray2 &errors, LBArray2 *names);
    // The image keys assigned to the article, or, without one, to the element's articles and
    // their shared tags, the element and its sub-elements, each key once, in that order. With the
    // standard connector only; the edition that filters asset types keeps those of
    // "VisibleMediaTypes" unless unfiltered. On an error the list is empty.
    [[nodiscard]] int32_t CollectAssignedImageKeys(const proKeyObj &element, const artKeyObj *article,
                                                   int32_t unfiltered, ZTKeyArr &keys);
    // A frame's linked file that is not a database image copied into the folder under its own
    // name (option 0 copies, 2 unless TIFF, 3 unless TIFF or EPS, others not), the frame relinked
    // to the copy there, and the source path added to the linked names. A link to no existing
    // file, or another failure, is listed in errors with the path and the copy goes on (0); only
    // "Disk full" is returned.
    [[nodiscard]] int32_t CopyLinkedImage(int32_t option, bool correctExtensions, const ZTWPath &folder,
                                          const IxUIDRef &box, LBArray2 &errors, LBArray2 *linkedNames);
    // Asks the file server's servlet to prefetch a file it does not hold (customer edition 13).
    [[nodiscard]] int32_t EnsureServerFile(int32_t key, int32_t kind) override;
    // The axis of a pre-scaled image for the box (0 none, 1 horizontal, 2 vertical); the box's
    // image offset and scale (absolute) are read into the out values. 0 for an image of colour
    // depth 1, an excluded asset, a frame without placed graphic or a box that cannot be read.
    [[nodiscard]] int32_t DecideScaling(const IxUIDRef &box, ZTPict2 *image, double &offsetX, double &offsetY,
                                        double &scaleX, double &scaleY) override;

    // The local name of an image's file by NamesForOPI: 1 the asset name, 3 "i-" with key and
    // check digit, 4 "I-<key><digit>_<asset name>", else the asset's file name. The name is one
    // path component (database text never leads out of the folder it is joined to);
    // 0x80031 when nothing usable is left. Without image the name is left unchanged.
    [[nodiscard]] int32_t MakeImageFileName(ZTPict2 *image, ZTWString &name);
    // The name of the scaled copy: "_s<factor x 1000>v<version>" before the last '.', or at the
    // end of a name without one.
    static ZTWString MakeScaledFileName(const ZTWString &name, double factor, int32_t version);
    // The path's extension made the one its content calls for. A file already holding that name
    // is used when it has the same content; a different one keeps its name and the fresh file
    // gets a free one ("x_1.jpg"). The fresh file is never deleted.
    [[nodiscard]] int32_t CorrectFileExtension(ZTWPath &path);
    // The asset records of every image the document needs, read in one go; always 0.
    [[nodiscard]] int32_t PreloadImages(const IxUIDRef &document, int32_t useDataModel) override;
    // The connector's expiry test.
    int32_t IsImageExpired(int32_t key) override;
    int32_t IsImageMarked(int32_t key) override;
    // The placed file's version and kind, as the placement file function finds them.
    [[nodiscard]] int32_t GetPlacementFile(int32_t key, int16_t &version, int16_t &kind) override;
    [[nodiscard]] int32_t GetPlacementFilePath(int32_t key, int16_t &version, ZTWString &path, int16_t &kind) override;
    [[nodiscard]] int32_t GetOpenedImageSize(int32_t key, int32_t &opened, double &width, double &height) override;
    ZTWString FormatImageOptions(const ImageRenderOptions &options) const override;
    [[nodiscard]] int32_t GetImageClusters(int32_t key, ZTKeyArr &clusters) override;
    [[nodiscard]] int32_t GetCatalogTypeImageTypes(int32_t catalogType, ZTKeyArr &types) override;

    // The user's rights on an image (its key): the image's flags 13 (own), 14 (protected) and
    // 15 (locked) as the picture connector answers them, then the image-rights manager's answer
    // (1 allowed). A reason out, when given, receives the manager's code; a reason left 0 means
    // allowed. Without a picture connector no image right is granted.
    [[nodiscard]] int32_t MayAddImageVariant(int32_t imageKey, int32_t *reason) override;
    [[nodiscard]] int32_t MayCheckinImage(int32_t imageKey, int32_t overExisting, int32_t firstCheck,
                                          int32_t secondCheck, int32_t *reason) override;
    [[nodiscard]] int32_t MayCheckoutImage(int32_t imageKey, int32_t firstCheck, int32_t secondCheck,
                                           int32_t *reason) override;
    [[nodiscard]] int32_t MayCopyImage(int32_t imageKey, int32_t *reason) override;
    [[nodiscard]] int32_t MayDeleteImage(int32_t imageKey, int32_t *reason) override;
    [[nodiscard]] int32_t MayEditImage(int32_t imageKey) override;
    [[nodiscard]] int32_t MayExportImage(int32_t imageKey, int32_t *reason) override;
    [[nodiscard]] int32_t MayUpdateImage(int32_t imageKey, int32_t *reason) override;
    // The user's rights without an image.
    [[nodiscard]] int32_t MayUseProtectedImageType() override;
    [[nodiscard]] int32_t MayImportImage(int32_t *reason) override;
    [[nodiscard]] int32_t MaySeeAllImages() override;
    // Every component that uses the image is marked for an image refresh (komirfs 1), in the
    // database and in the loaded component; a usage whose component is gone marks nothing. The
    // first error of reading the usages or writing the marks.
    [[nodiscard]] int32_t MarkComponentsOfImage(int32_t imageKey) override;

    // The document check's image rules 300 to 305 (ImageCheck) on a database document: one log
    // entry per finding, its key added to the results. "VESK" / "Images" "MinScale" and
    // "MaxScale" limit the scaling rule; the configuration's error ends the check.
    [[nodiscard]] int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &ruleIds, ZTObjArr &results) override;

    // While the export module exports: the text into its list, a non-zero code marking the
    // export as failed; nothing otherwise.
    void ReportExportError(const ZTWString &text, int32_t code);

    // 1 when the asset is used in a document whose workflow status forbids changing its images
    // (or by an element on no document's pages whose status does), while
    // "MayChangeInProtectedDocs" is off and the standard connector is in use; else 0.
    [[nodiscard]] int32_t IsUsedInProtectedDocument(int32_t imageKey) override;

    // The value of one label of the reference's information list; empty when there is none.
    ZTWString &GetImageInfoValue(ZTWString &out, ZTPict2 *image, const ZTWString &label);

    // The connector of the login, when it is the standard one or the customer edition's.
    ZTPictCon2 *GetConnector() const override { return m_standardConnector; }
    DunkaPictCon2 *GetCustomerConnector() const override { return m_customerConnector; }
    DataModelFactory *GetDataModelFactory() const override;

    bool GetPictureTrace() const override { return m_trace; }
    int32_t GetInfoBackground() const { return m_infoBackground; }
    bool GetInfoWithFileName() const { return m_infoWithFileName; }
    bool GetInfoWithCompCategory() const { return m_infoWithCompCategory; }
    bool GetInfoCentered() const { return m_infoCentered; }
    int32_t GetNamesForOpi() const override { return m_namesForOpi; }
    int32_t GetIgnoreCaseBySearch() const override { return m_ignoreCaseBySearch; }
    bool GetDeleteUsedImage() const override { return m_deleteUsedImage; }
    bool GetUpdateAssetDataAfterSearch() const override { return m_updateAssetDataAfterSearch; }
    int32_t GetClippingBehaviour() const { return m_clippingBehaviour; }
    bool GetClipPreview() const override { return m_clipPreview; }
    bool GetMayChangeInProtectedDocs() const { return m_mayChangeInProtectedDocs; }
    int32_t GetMaxLightTableEntries() const override { return m_maxLightTableEntries; }
    int32_t GetMediaJobCount() const override { return m_mediaJobCount; }
    bool GetAlwaysScaleWithMediaJobs() const { return m_alwaysScaleWithMediaJobs; }
    bool GetLoadLayoutWithHiResImages() const { return m_loadLayoutWithHiResImages; }
    int16_t GetLayoutResolution() const { return m_layoutResolution; }
    void SetLayoutResolution(int16_t resolution) override { m_layoutResolution = resolution; }
    int16_t GetProofResolution() const { return m_proofResolution; }
    int32_t GetProofMode() const { return m_proofMode; }
    void SetProofMode(int32_t mode) { m_proofMode = mode; }
    int32_t GetCustomerUserId() const override { return m_customerUserId; }
    // The version a new interchange image item starts with; the host layer's line-graphic wait.
    int16_t GetImageItemDefaultVersion() const { return m_imageItemDefaultVersion; }
    int32_t GetLineGraphicWait() const { return m_lineGraphicWait; }
    // (image key, target path) of the images the document image copy has copied.
    LBArray2 &GetCopiedImages() { return m_copiedImages; }
    const LBArray2 *CopiedImages() const override { return &m_copiedImages; }
    ImageDetails &GetImageDetailList() { return m_imageDetails; }
    ScalingDataArr &GetScalings() { return m_scalings; }
    RestoreScaleDataArr &GetBoxesToRestore() { return m_boxesToRestore; }

private:
    // The import job of a box that waits for one: its asset's key once done, 0x100056 when it
    // failed, nothing while it runs (pending set).
    [[nodiscard]] int32_t ResolveImportJob(IxBldSlug &slug, bool &pending);
    // The image keys of the components that the elements of the document (its file's key) place:
    // only components of kind 1, an unlinked one counting by the component it is assigned to.
    void AddComponentImageKeys(DataModelFactory *factory, const dvfKeyObj &file, ZTKeyArr &keys);
    // A line of the automation log while the automat is active.
    static void AutomatTrace(const std::string &line);
    // In an automation job: the proof mode from the job, and whether its settings let it load
    // the boxes.
    bool LoadsBoxesInJob();
    // LoadImage's steps; the caller logs their error in an automation job.
    // logged: the error already went to the automation log (a failed scaling, with its stop flag).
    [[nodiscard]] int32_t LoadImageFile(const IxUIDRef &box, int32_t kindWish, int32_t scale, int32_t assetFileNames,
                                        bool &logged);
    // A linked file that is no longer there: listed, and 0x80012 with the path as detail.
    [[nodiscard]] int32_t CheckLinkedFile(const IxUIDRef &box, LBArray2 &errors);
    void AddError(LBArray2 &errors, int32_t code);
    // The error's message listed under its code, the detail set first.
    void AddErrorWithDetail(LBArray2 &errors, int32_t code, const ZTString &detail);
    // The trace switch follows the automation while the INI leaves it off.
    static bool AutomationRuns();
    void WriteLogLine(const ZTWString &line) const;
    // A progress line of the texts: the text's two "%d" become the numbers, in the user's language.
    std::string ProgressLine(int32_t textId, const char16_t *fallback, int32_t number, int32_t count);

    bool m_trace = false;
    bool m_assetKeysShown = false;
    int32_t m_infoBackground = -1;
    bool m_infoWithFileName = false;
    bool m_infoWithCompCategory = false;
    bool m_infoCentered = false;
    int32_t m_namesForOpi = 0;
    int32_t m_ignoreCaseBySearch = 0;
    bool m_deleteUsedImage = true;
    bool m_updateAssetDataAfterSearch = false;
    int32_t m_clippingBehaviour = 0;
    LBArray2 m_copiedImages;
    bool m_clipPreview = true;
    bool m_mayChangeInProtectedDocs = true;
    int32_t m_maxLightTableEntries = 1000;
    int32_t m_mediaJobCount = 0;
    bool m_alwaysScaleWithMediaJobs = false;
    bool m_scaleUsingVfs = true;
    ScalingDataArr m_scalings;
    RestoreScaleDataArr m_boxesToRestore;
    ImageDetails m_imageDetails;
    int32_t m_customerUserId = 0;
    int32_t m_pdfCrop = 0;
    bool m_pdfTransparency = true;
    bool m_loadLayoutWithHiResImages = false;
    int16_t m_layoutResolution = kPlaceFpo;
    int16_t m_proofResolution = kPlaceFpo;
    int32_t m_proofMode = 0;
    ZTPictCon2 *m_standardConnector = nullptr;    // not owned
    DunkaPictCon2 *m_customerConnector = nullptr; // not owned
    ImageConverter m_converter = nullptr;
    Pause m_pause = nullptr;
    int16_t m_imageItemDefaultVersion = 2;
    int32_t m_lineGraphicWait = 0;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModPict();
