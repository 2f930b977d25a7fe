// The image dialogs that the interactive pictures module runs live in the pictures dialogs
// library above it, which fills these slots at start-up. While a slot is empty the module
// treats the dialog as one that could not be made (0x70019).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/bldData.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

// The export dialog's answer on OK.
struct ImageExportOptions {
    ZTWPath folder;
    int32_t kind = 2;   // 2 original, 1 preview, 3 FPO
    int32_t naming = 0; // 0 file name, 1 file name with key, 2 key only, 3 asset name
};

struct DlgExportImagesHook {
    // Runs the dialog modally over the options; confirmed is 1 after OK (options then filled),
    // else 0. The dialog's own failure, else 0.
    int32_t (*run)(ImageExportOptions &options, int32_t &confirmed) = nullptr;
};

extern ZTHookSlot<DlgExportImagesHook> DlgExportImagesSlot;

// The check-in dialog's options; the dialog may change the first three and the choice.
struct CheckinOptions {
    int32_t newVariant = 0;
    int32_t fillComponents = 0;
    int32_t deletePlaceholderFlag = 0;
    int32_t forceVariant = 0; // the user may not change the asset: only a new variant is offered
    ZTWPath firstCandidate;
    ZTWStrArr extensions; // of the candidates, numbered from 0 in this order
    int32_t chosen = 0;
};

struct DlgCheckinImageHook {
    // Runs the dialog modally; confirmed is 1 after OK. The dialog's own failure, else 0.
    int32_t (*run)(CheckinOptions &options, int32_t &confirmed) = nullptr;
};

extern ZTHookSlot<DlgCheckinImageHook> DlgCheckinImageSlot;

// The asset dialog copying an asset: mode 2, or 3 for an archive asset copied into an ordinary
// one. The dialog edits the row of the copy, given as the asset's own, and its three boxes.
struct ImageCopyOptions {
    int32_t mode = 2;
    int32_t key = 0;
    bldData row;
    int32_t asVariant = 0;
    int32_t checkout = 0;
    int32_t replaceInFrame = 0;
    // The users chosen for the copy, given to it once it exists; untouched unless changed.
    int32_t usersChanged = 0;
    ZTWStrArr assignedUsers;
};

// The asset dialog in its new-asset mode for one file: what it is given and what OK leaves.
struct AssetImportChoice {
    ZTWPath path;
    int32_t flag = 0;
    // "Use values for other assets": its first state, then the user's choice.
    int32_t useForOthers = 0;
    ZTKeyArr keywords;
    ZTWString fileName;
    int32_t synchronous = 0;
};

// Showing an asset's data: mode 1 edits, 5 only shows. The caller gives the asset's row, its
// keywords and who is editing; the dialog saves an edit through the connector itself.
struct ImageEditOptions {
    int32_t mode = 1;
    int32_t key = 0;
    bldData row;
    ZTKeyArr keywords;
    ZTWString userName;
    int32_t mayEditLocked = 0;
};

// One asset dialog, run in the mode the caller needs.
struct DlgZentImageHook {
    static constexpr int32_t kOk = 1;
    static constexpr int32_t kCancel = 2;
    // Copying: runs the dialog modally; ended is kOk, kCancel or 0 for any other end. The
    // dialog's own failure, else 0.
    int32_t (*copy)(ImageCopyOptions &options, int32_t &ended) = nullptr;
    // A new asset from a file: confirmed is 1 after OK. The dialog's own failure, else 0.
    int32_t (*import)(AssetImportChoice &choice, int32_t &confirmed) = nullptr;
    // Showing or editing: ended is kOk, kCancel or 0. The dialog's own failure, else 0.
    int32_t (*edit)(ImageEditOptions &options, int32_t &ended) = nullptr;
};

extern ZTHookSlot<DlgZentImageHook> DlgZentImageSlot;

// The import image dialog's choice record for a new file of an existing asset: the caller fills
// it, the dialog changes the first three after OK.
struct ImportImageChoice {
    int32_t newVariant = 0;
    int32_t updateComponents = 0;
    int32_t deletePlaceholder = 0;
    int32_t variantOnly = 0; // the original may not be replaced
    ZTWPath file;
};

struct DlgImportImageHook {
    // Runs the dialog modally; confirmed is 1 after OK (the record then holds the choices).
    // The dialog's own failure, else 0.
    int32_t (*run)(ImportImageChoice &choice, int32_t &confirmed) = nullptr;
};

extern ZTHookSlot<DlgImportImageHook> DlgImportImageSlot;

struct DlgPrintImagesHook {
    // Runs the print images dialog modally over the keys; confirmed is 1 after OK, the four
    // choices then filled (raster 1 to 6, page 1 to 5, portrait and originals 0 or 1). The
    // dialog's own failure, else 0.
    int32_t (*run)(const ZTKeyArr &keys, int32_t &rasterSize, int32_t &pageSize, int32_t &portrait,
                   int32_t &originals, int32_t &confirmed) = nullptr;
};

extern ZTHookSlot<DlgPrintImagesHook> DlgPrintImagesSlot;

class DunkaSearchData;
class _RefSysAttrTypes;

// The customer edition's search dialog over its connector's search data and attribute set (the
// set may be null). ended is kOk after OK (the data then written), kCancel after Cancel, else 0.
// The dialog's own failure, else 0.
struct DlgSearchImageDunkaHook {
    static constexpr int32_t kOk = 1;
    static constexpr int32_t kCancel = 2;
    int32_t (*run)(DunkaSearchData &data, const _RefSysAttrTypes *attributes, int32_t &ended) = nullptr;
};

extern ZTHookSlot<DlgSearchImageDunkaHook> DlgSearchImageDunkaSlot;
