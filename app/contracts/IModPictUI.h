// The pictures user-interface module (id 1010) as the application core, the browser and the
// other modules call it.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"

#include <cstdint>
#include <vector>

class IxUIDRef;
class IxUIDRefList;
class ZTObjArr;
class ZTRealPoint;
class ZTWPath;
class hirKeyObj;

class IModPictUI {
public:
    virtual ~IModPictUI() = default;

    // The switch "ReplaceNonVeskImages".
    virtual int32_t GetReplaceNonVeskImages() const = 0;
    // The central configuration's "Image" switches "EnableHierarchy" and
    // "EnableHierarchyManagement", as read at login.
    virtual int32_t IsHierarchyEnabled() const = 0;
    virtual int32_t IsHierarchyManagementEnabled() const = 0;
    // The selected page items' database images brought up to date.
    [[nodiscard]] virtual int32_t UpdateSelectedImages() = 0;
    // The assigned assets palette read again with its list attached, while it is shown; 0 while
    // it is hidden or missing.
    [[nodiscard]] virtual int32_t ReloadShownAssignedImages() { return 0; }
    // The media jobs for the scaled copies the front document's image boxes need.
    [[nodiscard]] virtual int32_t CreateScalingJobs() = 0;
    // The front document's local images replaced by their database images.
    [[nodiscard]] virtual int32_t ReplaceNonVeskImages() = 0;
    // The images' files into the folder the export dialog asks for; list mode 1 writes the list
    // files anew, 0 appends.
    [[nodiscard]] virtual int32_t ExportImages(const ZTKeyArr &keys, int32_t listMode) = 0;
    // Copies of the originals into the open folder, opened.
    [[nodiscard]] virtual int32_t OpenImages(const ZTKeyArr &keys) = 0;
    // The images the user may delete, deleted; the list keeps the deleted keys.
    [[nodiscard]] virtual int32_t DeleteImages(ZTKeyArr &keys) = 0;
    // The originals copied into the checkout folder and opened in their editors.
    [[nodiscard]] virtual int32_t CheckoutImages(const ZTKeyArr &keys) = 0;
    // The keys of the images with a file in the checkout folder.
    [[nodiscard]] virtual int32_t GetCheckedOutImageKeys(ZTKeyArr &keys) = 0;
    // The key to place for an image: an archive asset may be copied to an ordinary one first;
    // 0x70001 when the user cancels. A module that keeps no archive places every key as it is.
    [[nodiscard]] virtual int32_t ResolveArchiveImage(int32_t key, int32_t &useKey) {
        useKey = key;
        return 0;
    }
    // The page items' graphics that are not in the asset database, offered for import one by one
    // and tied to the new assets. A module without the asset server's import imports nothing.
    [[nodiscard]] virtual int32_t ImportNonDatabaseImages(const IxUIDRefList &) { return 0; }
    // Copies of the image browser's asset criteria, kept for the next image search.
    [[nodiscard]] virtual int32_t SetSearchCriteria(const ZTObjArr &) { return 0; }
    // The asset search with the kept criteria; finding nothing is told to the user, not an
    // error. A module that keeps no criteria finds nothing.
    [[nodiscard]] virtual int32_t SearchImages(ZTKeyArr &keys) {
        keys.FreeBlock();
        return 0;
    }
    // The image browser ("Asset light table"), shown first when it is hidden, lists the assets:
    // replace 1 lists only them (an empty list empties it), 0 adds them to what it lists. A
    // module without the browser shows nothing.
    [[nodiscard]] virtual int32_t ShowAssetsOnLightTable(const ZTKeyArr &, int32_t) { return 0; }
    // After a change of the interface or content language: the image browser's field, asset
    // type and operator lists built again in the new language, the criteria rows refilled. A
    // module without the browser has nothing to rebuild.
    virtual void RebuildBrowserLanguageLists() {}
    // The image browser, when it exists, shows keywords in the language (a language key). A
    // module without the browser has nothing to tell.
    virtual void SetBrowserKeywordLanguage(int32_t language) { (void)language; }
    // The assets selected on the light table (the image browser); none while it is not shown. A
    // module without the browser selects none.
    [[nodiscard]] virtual int32_t GetLightTableSelection(ZTKeyArr &keys) {
        keys.FreeBlock();
        return 0;
    }
    // The edited files of the checkout folder back in; newKeys receives the new variants. A
    // module without the check-in dialog answers 0x70019.
    [[nodiscard]] virtual int32_t CheckinImages(const ZTKeyArr &, ZTKeyArr &newKeys) {
        newKeys.FreeBlock();
        return ZTErr::ALLOCERR;
    }
    // The image alone into the front document as a new box, at the position's page when one is
    // given; placed is the key put and created the new page items. A module that cannot place
    // images makes nothing.
    [[nodiscard]] virtual int32_t PutImageAsNewBox(int32_t, int32_t &placed, IxUIDRefList &, const ZTRealPoint *) {
        placed = 0;
        return 0;
    }
    // The image into an existing frame of the document (a text frame takes it as an inline box at
    // its insertion point); placed is the key put. A module that cannot place images puts nothing.
    [[nodiscard]] virtual int32_t PlaceImageIntoFrame(const IxUIDRef &, const IxUIDRef &, int32_t, int32_t &placed) {
        placed = 0;
        return 0;
    }
    // The contact sheet of the images in a new document, after the print images dialog. A
    // module without the dialog answers 0x70019.
    [[nodiscard]] virtual int32_t PrintImages(const ZTKeyArr &) { return ZTErr::ALLOCERR; }
    // Each image's preview in a preview palette of its own. A module without previews shows none.
    [[nodiscard]] virtual int32_t ShowPreviews(const ZTKeyArr &, int32_t) { return 0; }
    // One preview palette stepping through the keys (the current ones instead when there are no
    // keys or several current ones), from the first current one; mode is the source palette
    // the steps select in (0 the image browser, 1 the assigned assets palette).
    [[nodiscard]] virtual int32_t ShowInPreviewPalette(const ZTKeyArr &, const ZTKeyArr &, int32_t) { return 0; }
    // The image selected in the source palette when that selects at most one image.
    [[nodiscard]] virtual int32_t SyncPaletteSelection(int32_t, int32_t) { return 0; }

    // --- the image browser's and the assign palette's operations ---
    // The image folders (hierarchy nodes); each operation saves the tree. The variant flag
    // chooses the set of nodes. A module without folders changes none.
    [[nodiscard]] virtual int32_t CreateImageFolder(const hirKeyObj &parent, int32_t variantFlag, hirKeyObj &created) {
        (void)parent;
        (void)variantFlag;
        (void)created;
        return 0;
    }
    [[nodiscard]] virtual int32_t RenameImageFolder(const hirKeyObj &folder, int32_t variantFlag, int32_t &changed) {
        (void)folder;
        (void)variantFlag;
        changed = 0;
        return 0;
    }
    [[nodiscard]] virtual int32_t MoveImageFolder(const hirKeyObj &folder, const hirKeyObj &parent,
                                                  int32_t variantFlag) {
        (void)folder;
        (void)parent;
        (void)variantFlag;
        return 0;
    }
    [[nodiscard]] virtual int32_t DeleteImageFolder(const hirKeyObj &folder, int32_t variantFlag) {
        (void)folder;
        (void)variantFlag;
        return 0;
    }
    [[nodiscard]] virtual int32_t AssignImageToFolder(int32_t image, const hirKeyObj &folder, int32_t variantFlag) {
        (void)image;
        (void)folder;
        (void)variantFlag;
        return 0;
    }
    [[nodiscard]] virtual int32_t RemoveImageFromFolder(int32_t image, const hirKeyObj &folder, int32_t variantFlag) {
        (void)image;
        (void)folder;
        (void)variantFlag;
        return 0;
    }
    // Files as new assets through the asset server's import jobs; created and pending may be
    // null. A module without an asset server imports none.
    [[nodiscard]] virtual int32_t ImportImageFiles(const std::vector<ZTWPath> &files, ZTKeyArr *created,
                                                   ZTKeyArr *pending, int32_t flag) {
        (void)files;
        (void)created;
        (void)pending;
        (void)flag;
        return 0;
    }
    // A copy of the asset through the asset dialog; newKey 0 when none was made.
    [[nodiscard]] virtual int32_t CopyImage(int32_t key, int32_t &newKey, int32_t archiveFlag) {
        (void)key;
        (void)archiveFlag;
        newKey = 0;
        return 0;
    }
    // The asset dialog over the asset's row and keywords.
    [[nodiscard]] virtual int32_t EditImageProperties(int32_t key) {
        (void)key;
        return 0;
    }
    // The image into an existing page item, into a text frame as an inline box; placed is the
    // key that was put (0: none).
    [[nodiscard]] virtual int32_t PutImageIntoBox(const IxUIDRef &document, const IxUIDRef &target, int32_t key,
                                                  int32_t &placed, int32_t installFlag, int32_t renameFlag) {
        (void)document;
        (void)target;
        (void)key;
        (void)installFlag;
        (void)renameFlag;
        placed = 0;
        return 0;
    }
    // A new file for an existing asset: a replaced file or a new variant (newKey, else 0).
    [[nodiscard]] virtual int32_t ImportNewImageVersion(int32_t key, const ZTWPath &file, int32_t &newKey) {
        (void)key;
        (void)file;
        newKey = 0;
        return 0;
    }
};
