// The free picture functions through which the rest of the layout client reaches images
// without holding the pictures module or the connector. Each finds the pictures module for the
// one call; without it a function does nothing and answers 0 (or false), its outputs as cleared
// at its start. Kinds: 0 thumbnail, 1 preview, 2 high resolution, 3 FPO.
#pragma once

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;
class LBArray2;
class ZTBitMapRef;
class ZTKeyArr;
class ZTPict2;
class ZTRealPoint;
class ZTWPath;
class ZTWString;

// The asset's reference, which the caller deletes (also after 0x80004, the deleted asset).
[[nodiscard]] int32_t PictOpenImage(int32_t key, ZTPict2 *&image);
// The local path of the file to place, its version and kind; the file is not fetched.
[[nodiscard]] int32_t PictGetPlacementFile(int32_t key, int16_t &version, ZTWString &path, int16_t &kind);
[[nodiscard]] int32_t PictGetPlacementFileAndName(int32_t key, ZTWString &path, ZTWString &name);
// The image's name, and its file name when asked; the result is that of opening the image.
[[nodiscard]] int32_t PictGetImageNames(int32_t key, ZTWString &name, ZTWString *fileName);
// The thumbnail, scaled so that its longer side is `size` pixels and clipped on white (size 0:
// as it is stored).
[[nodiscard]] int32_t PictGetThumbnail(ZTPict2 *image, ZTBitMapRef &bitmap, int32_t size);
// The image's size in points.
[[nodiscard]] int32_t PictGetImageSize(int32_t key, ZTRealPoint &size);
[[nodiscard]] int32_t PictGetPixelSizeAndResolution(int32_t key, int32_t &width, int32_t &height, int32_t &xResolution,
                                                    int32_t &yResolution);
// The frames of the scope whose image slug carries the key (any key without a filter).
bool PictGetImageBoxes(const IxUIDRef &scope, IxUIDRefList &boxes, const int32_t *key);
bool PictGetNestedImageBoxes(const IxUIDRef &scope, IxUIDRefList &boxes);
// The frames with an image slug and the graphic frames without one.
bool PictScanImageBoxes(const IxUIDRef &scope, IxUIDRefList &withSlug, IxUIDRefList &withoutSlug);
// The same over the given page items (and the items they hold).
bool PictScanImageBoxesOf(const IxUIDRefList &items, IxUIDRefList &withSlug, IxUIDRefList &withoutSlug);
// The distinct image keys of the image slugs in the scope.
bool PictGetImageKeys(const IxUIDRef &scope, ZTKeyArr &keys, int32_t nested);
// Places the file into the frame with the module's PDF and clipping settings; a placed image's
// cached files are kept from then on.
[[nodiscard]] int32_t PictInstallImage(const IxUIDRef &box, const ZTWPath &file, int32_t key, int32_t option,
                                       int32_t clippingBehaviour);
// Places the file by its path with the host's plain placement, without install settings.
[[nodiscard]] int32_t PictPlaceFileByPath(const IxUIDRef &box, const ZTWString &path);
// True when the asset may no longer be used; false without module or connector.
bool PictIsImageExpired(int32_t key);
// Which image, kind and version a cached file's name ("hires123v4.tif") holds; the version
// stays 0 for a file that is not the image's current one of its kind.
[[nodiscard]] int32_t PictParseImageFileName(const ZTWString &path, int32_t &key, int16_t &version, int32_t &kind);
[[nodiscard]] int32_t PictGetPictureNames(const ZTKeyArr &keys, LBArray2 &names, int32_t sort);
// The 22 metadata labels by id, with their " (XMP)" or " (EXIF)" suffix when asked.
void PictGetMetadataLabels(LBArray2 &labels, int32_t withSuffix);
