// The interactive side of the pictures modules (module 1010): the configuration of the image
// user interface read at login, the folder last used to open files, the checkout folder and the
// files checked out into it, the metadata labels and the image export with its dialog.
#pragma once

#include "app/contracts/IModPictUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/window/IxPallete.h"
#include "modules/picturesui/CheckoutData.h"
#include "modules/picturesui/NonVeskNameRule.h"

#include <memory>

#include <cstdint>
#include <vector>

class ConfigW;
class hirKeyObj;
class IxUIDRef;
class IxUIDRefList;
class ZTRealPoint;
class LBArray2;
class IModPict;
class artKeyObj;
class proKeyObj;
class ZTKeyArr;
class ZTWConfig;

class ModPictUI : public ModVeskLayoutBase, public IModPictUI {
public:
    static constexpr int32_t kModuleId = 1010;

    ModPictUI();
    ~ModPictUI() override;

    // Makes the drag receiver of dropped database images and the receiver of the messages the
    // image palettes follow.
    [[nodiscard]] int32_t Init() override;
    // The central configuration's "VESK" section; a failure is shown and the switches keep
    // their values. Always 0.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // Groups "Image" and "Images" of the section: the folder switches, the key-as-file-name
    // switch and the rule that replaces local images (a missing list leaves the list as it was).
    void ApplyConfiguration(ZTWConfig &central);
    // "ModPictUI" / "OpenPath" of the per-user states.
    void LoadState(ConfigW &ini) override;
    // Outside automation mode the image browser, made by its library's maker; 0x70019 when it
    // cannot be made.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The browser empties its lists and rows.
    void Logout() override;
    // The browser by its window id; null when none was made or the window manager deleted it.
    IxPallete *GetImageBrowser() const;
    // The assigned assets palette, null when none was made or the host deleted it.
    IxPallete *GetAssignImages() const;
    // The asset import palette, null when none was made or the host deleted it.
    IxPallete *GetImageImport() const;
    // The asset import palette shown with flag 1, hidden with 0; nothing without it.
    void ShowImportPalette(int32_t flag);
    // The browser's buttons read again, after the layout selection changed.
    void RefreshImageBrowser();
    // The assigned assets palette shows the element's images (reload 1 reads them again when the
    // element is the same), or reloads what it shows; 0 without the palette.
    [[nodiscard]] int32_t ShowAssignedImagesOfElement(const proKeyObj &element, int32_t reload);
    [[nodiscard]] int32_t ShowAssignedImagesOfArticle(const artKeyObj &article, int32_t reload);
    [[nodiscard]] int32_t ReloadAssignedImages(int32_t attach);
    [[nodiscard]] int32_t ReloadShownAssignedImages() override;
    // The user's thumbnail size for the assigned assets and import palettes; nothing without the
    // settings.
    void ApplyAssignedThumbSize();
    void SaveState(ConfigW &ini) override;
    // After the settings dialog: the open folder and the pictures module's image settings read
    // again, the palettes given the user's thumbnail sizes. Nothing while nobody is logged in.
    [[nodiscard]] int32_t ApplySettings();

    int32_t GetReplaceNonVeskImages() const override { return m_replaceNonVeskImages; }
    int32_t IsHierarchyEnabled() const override { return m_enableHierarchy; }
    int32_t IsHierarchyManagementEnabled() const override { return m_enableHierarchyManagement; }
    int32_t GetAssetCopyUsesKeyAsFileName() const { return m_assetCopyUsesKeyAsFileName; }
    const NonVeskNameRule &GetNameRule() const { return m_nameRule; }
    const ZTWPath &GetOpenPath() const { return m_openPath; }
    void SetOpenPath(const ZTWPath &path) { m_openPath = path; }

    // The asset server's process row "AssetServerMediaImportJobs" is fresh; false when it
    // cannot be read.
    bool IsAssetServerRunning();
    // The settings module's "CheckoutPath": 0 when it is an existing folder, else 0x8001A;
    // without the settings module 0 and the path untouched.
    [[nodiscard]] int32_t GetCheckoutFolder(ZTWPath &folder);
    // The keys of the files "C<key>.<any extension>" in the checkout folder, each once.
    [[nodiscard]] int32_t GetCheckedOutImageKeys(ZTKeyArr &keys) override;
    // Copies each asset's original into the checkout folder as "C<key>.<extension>" (asking
    // before an earlier copy is replaced) and starts the editors; when an asset fails, none
    // starts and the code names the assets that failed.
    [[nodiscard]] int32_t CheckoutImages(const ZTKeyArr &keys) override;
    // The edited files of the checkout folder back in, each asset in order (asking whether to go
    // on after a failure when there are several); newKeys receives the new variants once each.
    [[nodiscard]] int32_t CheckinImages(const ZTKeyArr &keys, ZTKeyArr &newKeys) override;
    // One asset's edited file back in through the check-in dialog; newKey only for a variant.
    [[nodiscard]] int32_t CheckinImage(int32_t key, int32_t &newKey);
    // Starts the editors of checked-out files: the image editor, the two drawing programs each
    // once with all their files, then the opener for each other image file; a file of no image
    // type is opened by nothing. A missing file (0x7000D) starts nothing; else the first
    // failure of a start.
    [[nodiscard]] int32_t OpenInEditors(const CheckoutDataArr &list);
    // The database images of the selected page items brought up to date, with progress and
    // cancel; 0x80030 when the selection holds none.
    [[nodiscard]] int32_t UpdateSelectedImages() override;
    // The media jobs for the scaled copies the front document's image boxes need, found,
    // renewed or created, then listed; nothing while "ScaleUsingVFS" is off.
    [[nodiscard]] int32_t CreateScalingJobs() override;
    // The image folders (hierarchy nodes of master type 4 and detail type 15); each operation
    // saves the tree. The variant flag chooses the manager's set of nodes.
    [[nodiscard]] int32_t CreateImageFolder(const hirKeyObj &parent, int32_t variantFlag, hirKeyObj &created) override;
    [[nodiscard]] int32_t RenameImageFolder(const hirKeyObj &folder, int32_t variantFlag, int32_t &changed) override;
    [[nodiscard]] int32_t MoveImageFolder(const hirKeyObj &folder, const hirKeyObj &parent,
                                          int32_t variantFlag) override;
    [[nodiscard]] int32_t DeleteImageFolder(const hirKeyObj &folder, int32_t variantFlag) override;
    [[nodiscard]] int32_t AssignImageToFolder(int32_t image, const hirKeyObj &folder, int32_t variantFlag) override;
    [[nodiscard]] int32_t RemoveImageFromFolder(int32_t image, const hirKeyObj &folder, int32_t variantFlag) override;
    // The front document's image boxes that link a local file, each file looked up once in the
    // database by its name (else by the parts of its name the user confirms) and its boxes given
    // the database image; a report lists one line per file. 0 without the pictures module.
    [[nodiscard]] int32_t ReplaceNonVeskImages() override;
    // Files as new assets through the asset server's import jobs; created and pending may be null.
    [[nodiscard]] int32_t ImportImageFiles(const std::vector<ZTWPath> &files, ZTKeyArr *created, ZTKeyArr *pending,
                                           int32_t flag) override;
    // The page items' graphics from outside the asset database imported one by one and tied to
    // their new assets; 0x10001C when one could not be imported.
    [[nodiscard]] int32_t ImportNonDatabaseImages(const IxUIDRefList &items) override;
    // An archive asset is offered for copying first; the key to place, the given one otherwise.
    // In a template document the user may choose to use it directly instead; 0x70001 when
    // the question is cancelled.
    [[nodiscard]] int32_t ResolveArchiveImage(int32_t key, int32_t &useKey) override;
    // A copy of the asset through the asset dialog (mode 3 for an archive asset): an EPS file
    // through an import job of the asset server, any other by the connector; newKey is 0
    // without the standard connector or when the dialog ended otherwise than by OK or Cancel
    // (0x70001). 0x70019 while the dialog is not available.
    [[nodiscard]] int32_t CopyImage(int32_t key, int32_t &newKey, int32_t archiveFlag) override;
    // The asset dialog over the asset's row and keywords: editing when both the rights and the
    // connector allow it, else only showing (the dialog then saves nothing). 0x70001 after
    // Cancel; 0 without the standard connector; 0x70019 while the dialog is not available.
    [[nodiscard]] int32_t EditImageProperties(int32_t key) override;
    // The image into an existing page item through the undoable update command (the control key
    // keeps the box's fitting), into a text frame as an inline box; placed is the key that was
    // put. A cancel answers 0.
    [[nodiscard]] int32_t PutImageIntoBox(const IxUIDRef &document, const IxUIDRef &target, int32_t key,
                                          int32_t &placed, int32_t installFlag, int32_t renameFlag) override;
    // The same for a drop onto a frame: the box keeps its fitting only with the control key.
    [[nodiscard]] int32_t PlaceImageIntoFrame(const IxUIDRef &document, const IxUIDRef &frame, int32_t key,
                                              int32_t &placed) override {
        return PutImageIntoBox(document, frame, key, placed, 1, 1);
    }
    // The image into the front document as a new box of its size, limited by the settings'
    // "BoxMaxSize" while "BoxMaxSizeSet" is on, on the active layer; at the position's page when
    // one is given. created holds the new page items.
    [[nodiscard]] int32_t PutImageAsNewBox(int32_t key, int32_t &placed, IxUIDRefList &created,
                                           const ZTRealPoint *position) override;
    // The 22 metadata labels the image browser shows, with their field numbers.
    static void FillMetadataLabels(LBArray2 &labels);

    // Copies each image's original into the open folder (chosen first when it is missing or
    // the control key is held) and opens the copies of image files; images that their workflow
    // status locks are skipped and told once.
    [[nodiscard]] int32_t OpenImages(const ZTKeyArr &keys) override;
    // Deletes the images the user may delete and no protected document shows; each other one
    // is reported with its name and removed from the list, which then holds the deleted keys.
    // Always 0.
    [[nodiscard]] int32_t DeleteImages(ZTKeyArr &keys) override;

    // Copies of the browser's asset criteria for the next search.
    [[nodiscard]] int32_t SetSearchCriteria(const ZTObjArr &criteria) override;
    // The edition's search with the kept criteria, logged; nothing found is told in an alert.
    [[nodiscard]] int32_t SearchImages(ZTKeyArr &keys) override;
    // The standard connector's asset search; 0 and no keys without it.
    [[nodiscard]] int32_t SearchImagesStandard(ZTKeyArr &keys);
    // The customer edition's search; 0 and no keys without its connector, 0x70019 while its
    // search dialog is not available.
    [[nodiscard]] int32_t SearchImagesDunka(ZTKeyArr &keys);
    const ZTObjArr &GetSearchCriteria() const { return m_searchCriteria; }

    // The browser shown when hidden, then the assets listed in its thumbnails and details, only
    // they with replace 1 (no selection is left), added to the list with 0. 0 without a browser.
    [[nodiscard]] int32_t ShowAssetsOnLightTable(const ZTKeyArr &keys, int32_t replace) override;
    [[nodiscard]] int32_t GetLightTableSelection(ZTKeyArr &keys) override;
    // The keys the user may see, in their order; all of them without a connector.
    void FilterVisibleImageKeys(const ZTKeyArr &keys, ZTKeyArr &visible);
    // The visible ones of the keys in the browser, opened when hidden: mode 1 in place of what it
    // lists, 0 added to it; they are selected afterwards. 0 without a browser.
    [[nodiscard]] int32_t ShowImagesInBrowser(const ZTKeyArr &keys, int32_t mode);
    void RebuildBrowserLanguageLists() override;
    void SetBrowserKeywordLanguage(int32_t language) override;

    // A new file for an existing asset: the import image dialog chooses a replaced file or a new
    // variant (newKey, else 0); the rights are asked after the choice. 0 when cancelled.
    [[nodiscard]] int32_t ImportNewImageVersion(int32_t key, const ZTWPath &file, int32_t &newKey) override;
    // The new asset into the one selected frame that shows the old one, else into every frame
    // of the document that shows it; placed is the last key put.
    [[nodiscard]] int32_t ReplaceImageInSelection(int32_t oldKey, int32_t newKey, int32_t &placed,
                                                  const IxUIDRef &document);

    // The images' files into the folder the export dialog asks for; list mode 1 writes the two
    // list files anew, 0 appends. 0x70019 while the dialog is not available.
    [[nodiscard]] int32_t ExportImages(const ZTKeyArr &keys, int32_t listMode) override;
    // The contact sheet of the images in a new document, laid out as the print images dialog
    // chose; 0 when the dialog ends otherwise than by OK, 0x70019 while it is not available.
    [[nodiscard]] int32_t PrintImages(const ZTKeyArr &keys) override;
    [[nodiscard]] int32_t ShowPreviews(const ZTKeyArr &keys, int32_t mode) override;
    [[nodiscard]] int32_t ShowInPreviewPalette(const ZTKeyArr &keys, const ZTKeyArr &current, int32_t mode) override;
    [[nodiscard]] int32_t SyncPaletteSelection(int32_t key, int32_t palette) override;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    // An image box anchored in the frame's text (at the mouse when it points into it, else at
    // the frame's first character), of the frame's size or, in a table cell, of the cell's.
    [[nodiscard]] int32_t PutInlineBox(const IxUIDRef &frame, IModPict &pictures, IxUIDRefList &made);

    // After the configuration is read: the browser takes the logged-in session.
    void StartBrowserSession();

    IxPallete *m_imageBrowser = nullptr;
    // A browser no host panel took over is the module's to delete.
    std::unique_ptr<IxPallete> m_ownImageBrowser;
    IxPallete *m_assignImages = nullptr;
    std::unique_ptr<IxPallete> m_ownAssignImages;
    IxPallete *m_imageImport = nullptr;
    std::unique_ptr<IxPallete> m_ownImageImport;

    ZTWPath m_openPath;
    int32_t m_enableHierarchy = 0;
    int32_t m_enableHierarchyManagement = 0;
    int32_t m_assetCopyUsesKeyAsFileName = 0;
    int32_t m_replaceNonVeskImages = 0;
    NonVeskNameRule m_nameRule;
    // Set by the image browser before each search.
    ZTObjArr m_searchCriteria;
};

ModVeskLayoutBase *MakeModPictUI();
