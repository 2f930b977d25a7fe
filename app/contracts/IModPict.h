// The pictures module (id 1009) as other subsystems call it.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxUIDRef;
class ZTBitMapRef;
class LBArray2;
class ZTObjArr;
class ZTObject;
class ZTPict2;
class ZTWStrArr;
class ZTPictCon2;
class ZTWPath;
class DataModelFactory;
class DunkaPictCon2;
struct ConversionRequest;
struct PictCopyParams;
class LBArray2;

// How a component's picture is rendered from its image, as its row keeps it: rotation in
// degrees, the shown part as fractions of the image (left, top, right, bottom), the frame's size
// in points, the resolution, the quality and the flips.
struct ImageRenderOptions {
    int16_t rotation = 0;
    double areaLeft = 0, areaTop = 0, areaRight = 0, areaBottom = 0;
    int16_t width = 0, height = 0;
    int16_t resolution = 0;
    int16_t quality = 100;
    int32_t flipHorizontal = 0;
    int32_t flipVertical = 0;
};

class IModPict {
public:
    virtual ~IModPict() = default;

    // The files placed in layouts: 1 high resolution, 2 FPO. An automation job sets it from its
    // image load mode before it opens its document; a module without the choice ignores it.
    virtual void SetLayoutResolution(int16_t resolution) { (void)resolution; }

    // The asset keys are shown in documents (read and written by the menu).
    virtual int32_t GetAssetKeysShown() const = 0;
    virtual void SetAssetKeysShown(int32_t shown) = 0;
    // The switch "ScaleUsingVFS".
    virtual int32_t GetScaleUsingVFS() const = 0;
    // The switch "ClipPreview": previews are cut along their clipping path.
    virtual bool GetClipPreview() const = 0;
    // The configured picture connector is the Dunka one.
    virtual int32_t IsDunkaConnector() const = 0;
    // The asset's image reference, which the caller deletes; 0x80004 for a deleted asset.
    [[nodiscard]] virtual int32_t OpenImage(int32_t key, ZTPict2 *&image) = 0;
    // The asset's preview picture, through its image reference (OpenImage); the caller releases
    // the reference.
    [[nodiscard]] virtual int32_t GetPreviewBitmap(int32_t key, ZTBitMapRef &bitmap) = 0;

    // The asset-key info boxes over the image boxes of the document: shown anew, or removed. 0 or
    // the first error; a module without info boxes does nothing.
    [[nodiscard]] virtual int32_t ShowImageKeys(const IxUIDRef &document) {
        (void)document;
        return 0;
    }
    [[nodiscard]] virtual int32_t HideImageKeys(const IxUIDRef &document) {
        (void)document;
        return 0;
    }

    // --- the layout receiver: page items deleted ---
    // Tells the customer edition that the image of the key left the document; 0 or the error the
    // user is shown.
    [[nodiscard]] virtual int32_t NotifyImageRemoved(const IxUIDRef &document, int32_t imageKey) = 0;

    // The picture file types its connector supports, each name with its key (the collect jobs
    // give each its asset mode); a module without a connector lists none. Flag: 0.
    [[nodiscard]] virtual int32_t GetSupportedFileTypes(LBArray2 &types, int32_t flag) {
        (void)types;
        (void)flag;
        return 0;
    }
    // The application's picture connector; null before login.
    virtual ZTPictCon2 *GetPictCon() const = 0;
    // The asset type of the image as its connector holds it; 0 when the connector cannot tell.
    virtual int32_t GetImageType(int32_t key) {
        (void)key;
        return 0;
    }
    // The FPO file (kind 3) rather than the high-resolution file (kind 2) is placed for the image
    // (null: for any image).
    virtual bool UseFpoFile(ZTPict2 *image) const = 0;
    // A local file of the kind, fetched when it is not at hand.
    [[nodiscard]] virtual int32_t GetImageFile(int32_t key, int32_t kind, ZTWPath &path) = 0;
    // The image's size in points; (100, 100) when it has none.
    [[nodiscard]] virtual int32_t GetImageSize(int32_t key, double &width, double &height) = 0;
    [[nodiscard]] virtual int32_t GetPixelSizeAndResolution(int32_t key, int32_t &width, int32_t &height,
                                                            int32_t &xResolution, int32_t &yResolution) = 0;
    // What every image installation gets: the PDF crop box (0 not set, 2 art to 6 media box) and
    // the PDF transparency.
    virtual int32_t GetPdfCrop() const = 0;
    virtual int32_t GetPdfTransparency() const = 0;
    // The number of configured detail columns of an asset, the lines under a thumbnail.
    virtual int32_t GetImageDetailCount() const = 0;
    // The configured detail values of the asset whose key is the object's hash, one text per
    // detail column; the cluster column from the object-cluster rows given, else from the
    // connector.
    virtual ZTWStrArr &GetImageDetails(ZTWStrArr &values, const ZTObject &keyed, const ZTObjArr *assignments) = 0;

    // --- the loading road ---
    // Kind wish: 2 high resolution, 3 FPO where allowed, -1 every box updated instead of loaded.
    // Interactively every box is tried and its error listed; in an automation job the first error
    // ends the run and is returned.
    [[nodiscard]] virtual int32_t LoadImages(const IxUIDRef &document, LBArray2 &errors, int32_t kindWish,
                                             int32_t scale, int32_t assetFileNames, int32_t skipPreload) = 0;
    [[nodiscard]] virtual int32_t LoadImage(const IxUIDRef &box, int32_t kindWish, int32_t scale,
                                            int32_t assetFileNames) = 0;
    [[nodiscard]] virtual int32_t UpdateImage(const IxUIDRef &box, int32_t option, int32_t logVersionChange,
                                              const int32_t *variantKey, int32_t keepUnchanged, int32_t keepKind,
                                              int32_t *pathChanged) = 0;
    // The file installed into the image box (option and clipping behaviour as the framework's
    // image installation takes them) with the PDF crop box and transparency of the settings, the
    // asset's file (key) then kept by the file server; the path goes to the automation log or,
    // traced, the application's log. 0 or the installation's error; a module without images
    // installs nothing.
    [[nodiscard]] virtual int32_t InstallImage(const IxUIDRef &box, const ZTWPath &file, int32_t key, int32_t option,
                                               int32_t clippingBehaviour) {
        (void)box;
        (void)file;
        (void)key;
        (void)option;
        (void)clippingBehaviour;
        return 0;
    }
    // Before output of the originals with adjusted size: the document's images placed far from
    // 100 % get their scaled copies (type 2 with adjusted set). A module without scaling makes none.
    [[nodiscard]] virtual int32_t CreateMediaJobs(const IxUIDRef &document, LBArray2 &errors, int32_t type,
                                                  int32_t adjusted, int32_t assetFileNames) {
        (void)document;
        (void)errors;
        (void)type;
        (void)adjusted;
        (void)assetFileNames;
        return 0;
    }
    // The media jobs the last load left unfinished: the document's assets are not all there yet.
    virtual int32_t GetMediaJobCount() const { return 0; }
    // The asset records of every image the document needs, read in one go.
    [[nodiscard]] virtual int32_t PreloadImages(const IxUIDRef &document, int32_t useDataModel) = 0;
    // The document command that brings every image box of the document up to date
    // (CmdUpdateAllImages), run nested on the document with the variant-file key (null: none),
    // the reload, skip-preload and keep-unchanged switches; its result.
    [[nodiscard]] virtual int32_t RunUpdateAllImages(const IxUIDRef &document, const int32_t *variantKey,
                                                     int32_t reload, int32_t skipPreload, int32_t keepUnchanged) = 0;

    // --- placing components ---
    // 1 when the asset may no longer be used (the place commands answer 0x80032); a module without
    // an expiry table has none expired.
    virtual int32_t IsImageExpired(int32_t key) {
        (void)key;
        return 0;
    }
    // 1 when the picture connector marks the asset, which the component thumbnails show; a module
    // without the standard connector marks none.
    virtual int32_t IsImageMarked(int32_t key) {
        (void)key;
        return 0;
    }
    // --- placing components: the file a new picture is given ---
    // The version and kind (2 high resolution, 3 FPO) of the file the image is placed from, which
    // its image slug records; a module that tells none answers 0 with both 0.
    [[nodiscard]] virtual int32_t GetPlacementFile(int32_t key, int16_t &version, int16_t &kind) {
        (void)key;
        version = 0;
        kind = 0;
        return 0;
    }
    // The file the image is placed from: its local path (not fetched), version and kind (2 high
    // resolution, 3 FPO); a module that tells none answers 0 with an empty path.
    [[nodiscard]] virtual int32_t GetPlacementFilePath(int32_t key, int16_t &version, ZTWString &path, int16_t &kind) {
        (void)key;
        version = 0;
        kind = 0;
        path.Empty();
        return 0;
    }
    // The size in points of the image reference the key opens (its pixel size, 100 x 100 when it
    // gives none); opened 0 when there is no reference; the error of opening it. A module without
    // images opens none.
    [[nodiscard]] virtual int32_t GetOpenedImageSize(int32_t key, int32_t &opened, double &width, double &height) {
        (void)key;
        opened = 0;
        width = height = 0;
        return 0;
    }
    // The options' text form ("key=value;" items off their defaults); a module without images
    // writes none.
    virtual ZTWString FormatImageOptions(const ImageRenderOptions &options) const {
        (void)options;
        return ZTWString();
    }
    // The clusters the asset belongs to (cluster keys), as the picture connector lists them with
    // clusters in use; a module whose connector keeps no clusters lists none.
    [[nodiscard]] virtual int32_t GetImageClusters(int32_t key, ZTKeyArr &clusters) {
        (void)key;
        clusters.FreeBlock();
        return 0;
    }
    // The image types the picture connector offers for the catalogue type (its image-type set),
    // the list emptied first; a module without the standard connector names none.
    [[nodiscard]] virtual int32_t GetCatalogTypeImageTypes(int32_t catalogType, ZTKeyArr &types) {
        (void)catalogType;
        types.FreeBlock();
        return 0;
    }
    // The image's name; a module without images names none.
    [[nodiscard]] virtual int32_t GetImageName(int32_t key, ZTWString &name) {
        (void)key;
        name.Empty();
        return 0;
    }
    // 1 in blackOnly when the opened image reports itself black-only (the colour separation);
    // an error when it does not open. A module without images knows no black-only image.
    [[nodiscard]] virtual int32_t IsImageBlackOnly(int32_t key, int32_t &blackOnly) {
        (void)key;
        blackOnly = 0;
        return 0;
    }

    // --- what the image browser, the asset dialogs and the exports ask ---
    // The connector of the login, when it is the standard one or the customer edition's; a
    // module without one has neither.
    virtual ZTPictCon2 *GetConnector() const { return nullptr; }
    virtual DunkaPictCon2 *GetCustomerConnector() const { return nullptr; }
    // The data-model factory of the login the module works in; null before login.
    virtual DataModelFactory *GetDataModelFactory() const { return nullptr; }
    // The image settings of the central configuration read again; a module without settings
    // reads none.
    [[nodiscard]] virtual int32_t ReadImageSettings() { return 0; }

    // The user's rights on an image (its key), 1 allowed; a reason out, when given, receives the
    // rights manager's code. A module without a picture connector grants no image right.
    [[nodiscard]] virtual int32_t MayAddImageVariant(int32_t imageKey, int32_t *reason) {
        (void)imageKey;
        (void)reason;
        return 0;
    }
    [[nodiscard]] virtual int32_t MayCheckinImage(int32_t imageKey, int32_t overExisting, int32_t firstCheck,
                                                  int32_t secondCheck, int32_t *reason) {
        (void)imageKey;
        (void)overExisting;
        (void)firstCheck;
        (void)secondCheck;
        (void)reason;
        return 0;
    }
    [[nodiscard]] virtual int32_t MayCheckoutImage(int32_t imageKey, int32_t firstCheck, int32_t secondCheck,
                                                   int32_t *reason) {
        (void)imageKey;
        (void)firstCheck;
        (void)secondCheck;
        (void)reason;
        return 0;
    }
    [[nodiscard]] virtual int32_t MayCopyImage(int32_t imageKey, int32_t *reason) {
        (void)imageKey;
        (void)reason;
        return 0;
    }
    [[nodiscard]] virtual int32_t MayDeleteImage(int32_t imageKey, int32_t *reason) {
        (void)imageKey;
        (void)reason;
        return 0;
    }
    [[nodiscard]] virtual int32_t MayEditImage(int32_t imageKey) {
        (void)imageKey;
        return 0;
    }
    [[nodiscard]] virtual int32_t MayExportImage(int32_t imageKey, int32_t *reason) {
        (void)imageKey;
        (void)reason;
        return 0;
    }
    [[nodiscard]] virtual int32_t MayUpdateImage(int32_t imageKey, int32_t *reason) {
        (void)imageKey;
        (void)reason;
        return 0;
    }
    // The user's rights without an image.
    [[nodiscard]] virtual int32_t MayUseProtectedImageType() { return 0; }
    [[nodiscard]] virtual int32_t MayImportImage(int32_t *reason) {
        (void)reason;
        return 0;
    }
    [[nodiscard]] virtual int32_t MaySeeAllImages() { return 0; }
    // Every component that uses the image marked for an image refresh; a module without images
    // marks none.
    [[nodiscard]] virtual int32_t MarkComponentsOfImage(int32_t imageKey) {
        (void)imageKey;
        return 0;
    }
    // 1 when the asset is used in a document whose workflow status forbids changing its images.
    [[nodiscard]] virtual int32_t IsUsedInProtectedDocument(int32_t imageKey) {
        (void)imageKey;
        return 0;
    }
    // False only for an asset whose row is hidden.
    virtual bool IsImageVisible(ZTPict2 *image) {
        (void)image;
        return true;
    }
    // Asks the file server to prefetch a file it does not hold; a module without a file server
    // asks nothing.
    [[nodiscard]] virtual int32_t EnsureServerFile(int32_t key, int32_t kind) {
        (void)key;
        (void)kind;
        return 0;
    }

    // The settings the browser, the light table and the exports follow.
    virtual int32_t GetCustomerUserId() const { return 0; }
    virtual int32_t GetNamesForOpi() const { return 0; }
    virtual int32_t GetIgnoreCaseBySearch() const { return 0; }
    virtual bool GetDeleteUsedImage() const { return true; }
    virtual bool GetUpdateAssetDataAfterSearch() const { return false; }
    virtual int32_t GetMaxLightTableEntries() const { return 1000; }

    // --- the exports: copies and scaled images ---
    // Every image and linked file of the document copied into the folder, the boxes relinked; a
    // module without images copies nothing.
    [[nodiscard]] virtual int32_t CopyDocumentImages(const IxUIDRef &document, const PictCopyParams &params,
                                                     const ZTWPath &folder, int32_t notifierFlag) {
        (void)document;
        (void)params;
        (void)folder;
        (void)notifierFlag;
        return 0;
    }
    // (image key, target path) of the images the document image copy has copied; null for a
    // module that copies none.
    virtual const LBArray2 *CopiedImages() const { return nullptr; }
    // The axis of a pre-scaled image for the box (0 none, 1 horizontal, 2 vertical) with the
    // box's image offset and scale; a module without scaling scales nothing.
    [[nodiscard]] virtual int32_t DecideScaling(const IxUIDRef &box, ZTPict2 *image, double &offsetX, double &offsetY,
                                                double &scaleX, double &scaleY) {
        (void)box;
        (void)image;
        (void)offsetX;
        (void)offsetY;
        (void)scaleX;
        (void)scaleY;
        return 0;
    }
    // The conversion of the image to its scaled size; a module without scaling builds none.
    [[nodiscard]] virtual int32_t BuildScaleInstructions(ZTPict2 *image, double factorX, double factorY,
                                                         ConversionRequest &request, double *width, double *height) {
        (void)image;
        (void)factorX;
        (void)factorY;
        (void)request;
        (void)width;
        (void)height;
        return 0;
    }

    // The picture log: the local setting "LogFile" | "Picture", or a running automation.
    virtual bool GetPictureTrace() const { return false; }
};
