// The mobile publishing module of the layout client: whether the overlay frames of the overlay
// links are shown in database documents (kept in the INI file's "PalMobile" section), the
// operations that show, hide, select and delete them, the making of overlay links from a frame
// drawn with the overlay tool or from selected page items, the images and main text of an
// element for the apps, and the mobile palette. In automation mode it makes no receiver, tool or
// palette.
#pragma once

#include "app/contracts/IModMobileUI.h"
#include "app/core/ModVeskLayoutBase.h"

#include <cstdint>
#include <memory>

class ConfigW;
class DataModelFactory;
class IxCommand;
class IxUIDRef;
class IxUIDRefList;
class LBArray2;
class PalMobile;
class ZTKeyArr;
class ZTObjArr;
class ZTRealRect;
class jseKeyObj;
class komKeyObj;
class proKeyObj;
class shoKeyObj;

class ModMobileUI : public ModVeskLayoutBase, public IModMobileUI {
public:
    static constexpr int32_t kModuleId = 1050;
    static constexpr int32_t kOverlayTool = 10;

    // A factory given here is used instead of the application's (null: the application's).
    explicit ModMobileUI(DataModelFactory *factory = nullptr);
    ~ModMobileUI() override;
    ModMobileUI(const ModMobileUI &) = delete;
    ModMobileUI &operator=(const ModMobileUI &) = delete;

    // The tool and message receivers, owned by their managers from then on; none in automation mode.
    [[nodiscard]] int32_t Init() override;
    // Made from the module's receiver rows (tools/receivers_gen.py).
    [[nodiscard]] int32_t CreateListedReceivers();
    // The mobile palette, outside automation mode; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t CreatePalettes() override;
    // The palette while the window manager lists it (or this module owns it); else null.
    PalMobile *GetPalette() const;
    // After a login: the palette takes the settings' thumbnail size and is loaded again.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void ApplyPaletteSettings();
    void LoadState(ConfigW &ini) override;
    void SaveState(ConfigW &ini) override;

    // The central configuration's switch of mobile publishing ("VESK", "VeskMobile", "Enabled").
    int32_t IsMobileEnabled() const;

    [[nodiscard]] int32_t ShowOverlayBoxes(const IxUIDRef &document);
    // Moved frames are measured into their links before every frame goes.
    [[nodiscard]] int32_t HideOverlayBoxes(const IxUIDRef &document);
    [[nodiscard]] int32_t SelectOverlayBoxes(const IxUIDRef &document, const ZTObjArr &keys);
    // The frames go (while shown), the links are marked deleted, and the document counts as changed.
    [[nodiscard]] int32_t DeleteOverlayLinks(const IxUIDRef &document, const ZTObjArr &keys);
    // The frames of every overlay link of the document's elements; after a save not undoable.
    [[nodiscard]] int32_t PutAllOverlayBoxes(const IxUIDRef &document, int32_t afterSave);
    [[nodiscard]] int32_t RemoveAllOverlayBoxes(const IxUIDRef &document);
    // The document's save: the frames measured into their links, then removed.
    [[nodiscard]] int32_t StoreOverlaysForSave(const IxUIDRef &document) override;
    // The exports run by the application's mobile exporter.
    [[nodiscard]] int32_t ExportMobileContent(const IxUIDRef &document, const jseKeyObj &setting) override;
    [[nodiscard]] int32_t ExportMobileNewsAndShop(const shoKeyObj &shop, const jseKeyObj &setting) override;

    // The images become the element's links of the media type: after the question whether they
    // serve all variants, new ones are appended with the next numbers, deleted ones are restored,
    // and a new main asset (type 1) replaces the old one.
    [[nodiscard]] int32_t AddMultimediaLinks(const IxUIDRef &document, const proKeyObj &element, int16_t mediaType,
                                             const ZTKeyArr &images);
    [[nodiscard]] int32_t RemoveMultimediaLinks(const IxUIDRef &document, const ZTObjArr &keys);
    // The text component becomes the element's one main text for the apps: it alone carries the
    // configured main-text category. VESKNGERR_MAINTEXT_CATEGORY_MISSING without the category's
    // name, VESKNGERR_MAINTEXT_NOT_TEXT for a component that is no text component.
    [[nodiscard]] int32_t AssignMainTextComponent(const IxUIDRef &document, const proKeyObj &element,
                                                  const komKeyObj &component);
    [[nodiscard]] int32_t RemoveMainTextComponents(const IxUIDRef &document, const ZTObjArr &keys);

    // A link made of a frame drawn with the overlay tool, named and scoped in the overlay dialog;
    // the frame becomes its overlay frame. Cancelled, failed, or without a database document or
    // element, the drawn frame is deleted.
    [[nodiscard]] int32_t CreateOverlayLinkFromFrame(const IxUIDRef &document, const proKeyObj &element, int16_t type,
                                                     const IxUIDRef &item);
    // A link over the selected items, which stay as they are; its new frame is placed.
    [[nodiscard]] int32_t CreateOverlayLink(const IxUIDRef &document, const proKeyObj &element,
                                            const IxUIDRefList &items);
    // For a pinboard element, the placed pinboard picture that holds the rectangle and the objects
    // a link over it may point to; empty outputs otherwise.
    [[nodiscard]] int32_t GetLinkTargets(const IxUIDRef &document, const proKeyObj &element, const ZTRealRect &bounds,
                                         komKeyObj &component, LBArray2 &targets, ZTKeyArr &shops);

    int32_t AreOverlaysShown() const { return showOverlayLinks; }
    DataModelFactory *GetFactory() const;

    int32_t showOverlayLinks = 1;

private:
    // Runs the command on the document; 0x70019 for a command that could not be made.
    [[nodiscard]] static int32_t Run(const IxUIDRef &document, IxCommand *command, int16_t undo = 1);
    // Posts 1080 and marks the document modified unless it is already.
    [[nodiscard]] static int32_t Changed(const IxUIDRef &document);
    [[nodiscard]] int32_t MakeLink(const IxUIDRef &document, const proKeyObj &element, int16_t type,
                                   const IxUIDRefList &items, const IxUIDRef *drawn);

    DataModelFactory *m_factory;
    PalMobile *m_palette = nullptr;
    // Held here only while no host window took the palette over.
    std::unique_ptr<PalMobile> m_ownPalette;
};

ModVeskLayoutBase *MakeModMobileUI();
