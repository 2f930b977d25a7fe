// Makes a new component of an element from a component template and hands it to the interactive
// components module to be placed: at a point, at a text position (a text without frame) or at the
// template's own place. Archive images are resolved and the placeholder marks tied to the
// current article, price and asset before the layout is stored. Every row the command writes, in
// this and the other project variants, goes into one transaction: a failure half-way leaves no
// component without its layout.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "app/core/PlaceholderKeySet.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxUIDRef.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class CompTemplate;
class Document;
class IxLayObj;
class LBArray2;
class ZTBinary;
class ZTConfig;
class ZTRealRect;

class CmdPutTemplIntoDoc : public CompCommand {
public:
    // Names are cut to the length of kombezc.
    static constexpr int32_t kNameLength = 80;
    static constexpr int16_t kAssetTemplate = 3;
    // The never-placed flag of komflgi.
    static constexpr int32_t kNeverPlaced = 8;

    explicit CmdPutTemplIntoDoc(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    void SetTemplate(const kypKeyObj &key) { m_template = key; }
    void SetElement(const proKeyObj &key) { m_element = key; }
    void SetPosition(const ZTRealPoint &position) {
        m_position = position;
        m_hasPosition = 1;
    }
    void SetTextTarget(const IxUIDRef &story, int32_t index) {
        m_textTarget = story;
        m_textIndex = index;
    }
    const IxUIDRef &GetTextTarget() const { return m_textTarget; }
    int32_t GetTextIndex() const { return m_textIndex; }
    void SetShowDialog(int16_t show) { m_showDialog = show; }
    // Copied; null clears it.
    void SetPlaceholderSelection(const PlaceholderKeySet *selection);
    // In/out: -1 not decided yet; the creator keeps the answers for the next template.
    void SetCreateInAllVariants(int32_t value) { m_createInAllVariants = value; }
    void SetPlaceInAllVariants(int32_t value) { m_placeInAllVariants = value; }
    int32_t GetCreateInAllVariants() const { return m_createInAllVariants; }
    int32_t GetPlaceInAllVariants() const { return m_placeInAllVariants; }
    void SetCopyTextOptions(int32_t local, int32_t copyAll, int32_t placeAll) {
        m_copyTextLocal = local;
        m_copyTextCopyAll = copyAll;
        m_copyTextPlaceAll = placeAll;
    }

    // Every component key (komKeyObj) the last run made, this variant's first.
    const ZTObjArr &GetCreatedComponents() const { return m_created; }

    // What the creator reads back after the host's command path ran the command, which may have
    // released it by then: the two variant answers and the components made.
    struct Outcome {
        int32_t createInAllVariants = -1;
        int32_t placeInAllVariants = -1;
        ZTObjArr created;
    };
    // Not owned; filled at the end of every run.
    void SetOutcome(Outcome *outcome) { m_outcome = outcome; }

    // The new component's row from the template's: kind, switches, size of the layout in 16.16
    // fixed point, link values by kind, category, name made unique among the element's component
    // names, local to documentVariant only for a template of a project-variant type, and marked
    // to be placed in the document (documentKey) until TakePlacement decides.
    static void MakeComponentRow(const kypData &tmpl, const proKeyObj &element, const ZTRealRect &bounds,
                                 const LBArray2 &takenNames, int32_t documentVariant, int32_t documentKey,
                                 komData &row);
    // Whether the row is to be placed afterwards (still marked to place, and a print component);
    // the row itself is made unplaced.
    static bool TakePlacement(komData &row);
    // 1 when the new-component dialog is to be shown: Control held, the show-dialog switch, or no
    // complete remembered properties of the kind while a variant answer is still open; a complete
    // record gives the two variant answers.
    [[nodiscard]] int32_t NeedsPropertyDialog(const kypData &tmpl, ZTConfig *ini);

    // "CenterImageWhenScaling": a fitting mode of 1 centres the image as it scales it.
    void SetCentreImage(int32_t flag) { m_centreImage = flag; }
    // The image of an asset template into the layout's first picture frame: the key the
    // pictures UI module says to use (in: the template's image, out: the one placed), the PDF
    // placement settings, its image slug and the fitting mode (0 to 4). Nothing without that
    // module or a picture frame; 0x70001 when the user cancels.
    [[nodiscard]] int32_t PutImageIntoTemplate(int32_t fitMode, IxLayObj &layout, int32_t &imageKey);
    // Every picture item with an image slug gets the key the pictures UI module says to use for
    // it (an archive asset may become an ordinary one), a changed key with its placement file's
    // version and kind. Nothing without that module; 0x70001 when the user cancels.
    [[nodiscard]] int32_t ResolveArchiveImages(IxLayObj &layout);
    // The placeholder marks of every story tied to the selection; when a kind of placeholder
    // found nothing to tie to, the user is told which and may cancel (0x70001). Article and price
    // are named only while the template module fills placeholders from the current selection.
    [[nodiscard]] int32_t CheckPlaceholders(IxLayObj &layout);

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return PostComponentsChanged(); }
    [[nodiscard]] int32_t Redo() override { return PostComponentsChanged(); }

private:
    [[nodiscard]] int32_t PutTemplIntoDoc();
    // The rows of the component in this and, when the template part has a project-variant type and
    // the user asked, the other project variants.
    [[nodiscard]] int32_t CreateRows(const komData &row, const ZTBinary &layout, const ZTKeyArr &images,
                                     int32_t ownVariant, bool variantTemplate);
    [[nodiscard]] int32_t CreateInOtherVariants(const komData &made, int32_t ownVariant);
    // A variant whose element is deleted (state 4 or 5) has no element object to make the
    // component through: its rows go in directly, the name unique among that element's rows, with
    // the layout blob, the image usages and, for an asset, the element's image links.
    [[nodiscard]] int32_t InsertWithoutElement(komData row, int32_t variant, const ZTBinary &bytes,
                                               const ZTKeyArr &images, bool asset);
    // The template's layout without template slugs, its archive images resolved and (unless
    // told not to) its placeholders checked, serialised, and its bounds and images.
    // imageKey: the asset template's image as placed, 0 for other templates.
    // imageKey in: the image to show instead of the template's own (0: the template's).
    [[nodiscard]] int32_t ReadTemplate(CompTemplate &tmpl, ZTBinary &bytes, ZTRealRect &bounds, ZTKeyArr &images,
                                       int32_t &imageKey, bool checkPlaceholders = true);
    // The first half: the layout read, without template slugs, its image put in and archive
    // images resolved.
    [[nodiscard]] int32_t ReadTemplateLayout(CompTemplate &tmpl, IxLayObj &layout, ZTRealRect &bounds,
                                             int32_t &imageKey);
    // The second half: the placeholders checked (unless told not to), the images collected and
    // the layout serialised.
    [[nodiscard]] int32_t StoreTemplateLayout(CompTemplate &tmpl, IxLayObj &layout, int32_t imageKey, ZTKeyArr &images,
                                              ZTBinary &bytes, bool checkPlaceholders = true);
    // An asset template while one asset is selected on the light table: the user may take it
    // instead of the template's image, and the new component is named after it.
    [[nodiscard]] int32_t ChooseLightTableAsset(kypData &tmpl);
    // The images of an asset component linked to its element, and the palettes told (1048).
    [[nodiscard]] int32_t LinkImages(const proKeyObj &element, const ZTKeyArr &images);
    // After the placement: the component's price labels exchanged when the components module is
    // configured for it, with the price the placeholders were filled from.
    [[nodiscard]] int32_t ExchangePriceLabels(const komKeyObj &component);
    [[nodiscard]] int32_t Create(const komData &row, int32_t variant, const ZTBinary &bytes, const ZTKeyArr &images);
    // Shift as it was held when the command started.
    [[nodiscard]] int32_t Place(const komData &row, const ZTRealRect &bounds, bool shiftHeld);

    Document *m_document = nullptr; // not owned
    kypKeyObj m_template;
    proKeyObj m_element;
    ZTRealPoint m_position;
    int32_t m_hasPosition = 0;
    IxUIDRef m_textTarget;
    int32_t m_textIndex = -1;
    int16_t m_showDialog = 0;
    ZTObjArr m_created;
    int32_t m_createInAllVariants = -1;
    int32_t m_placeInAllVariants = -1;
    int32_t m_copyTextLocal = 0;
    int32_t m_copyTextCopyAll = 0;
    int32_t m_copyTextPlaceAll = 0;
    int32_t m_centreImage = 0;
    Outcome *m_outcome = nullptr;
    PlaceholderKeySet m_placeholders;
    // The articles the new-component dialog chose, for the row of the document's own variant.
    ZTKeyArr m_dialogArticles;
    // The user cancelled the placeholder question: the command ends quietly.
    int32_t m_placeholdersCancelled = 0;
    // Image keys ResolveArchiveImages replaced, and by what, for the image usages.
    ZTKeyArr m_replacedImages;
    ZTKeyArr m_replacingImages;
    // The one asset selected on the light table, and whether the user took it for this component.
    int32_t m_lightTableKey = 0;
    int32_t m_lightTableTaken = 0;
};
