// Creates a database component for an element: from a component template, or for a picture
// component without template from its image. In an open document the new component can be placed
// at once and selected. Undo and Redo only ask the palettes to refresh: what was created stays.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "app/core/PlaceholderKeySet.h"
#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class Element;
class IxLayObj;

class CmdCreateComp : public CompCommand {
public:
    // komflgi: the component was never placed (also: its image differs from the template's).
    static constexpr int32_t kNeverPlaced = 0x08;
    static constexpr int16_t kPictureComponent = 3;

    explicit CmdCreateComp(IModuleApp *app);

    void SetDocument(Document *document) { m_document = document; }
    // komplas 1 asks for placing; komlf1i is a picture component's image.
    void SetRow(const komData &row) { m_row = row; }
    const komData &GetRow() const { return m_row; }
    void SetTemplateKey(const kypKeyObj &key) { m_template = key; }
    void SetElementKey(const proKeyObj &key) { m_element = key; }
    void SetArticleKey(const artKeyObj &key) { m_article = key; }
    const artKeyObj &GetArticleKey() const { return m_article; }
    // The project variants (kavKeyObj) rows are created for.
    [[nodiscard]] int32_t SetVariants(const ZTObjArr &variants) { return m_variants.CopyFrom(variants); }
    void SetPosition(const ZTRealPoint &position) {
        m_position = position;
        m_positionGiven = 1;
    }
    void SetSetDocumentKey(int32_t flag) { m_setDocumentKey = flag; }
    // A local component created in all variants is recorded placed in all of them as well.
    void SetPlaceInAllVariants(int32_t flag) { m_placeInAllVariants = flag; }
    // The article, price and asset the template's placeholders are bound to; null resets them.
    void SetPlaceholderSelection(const PlaceholderKeySet *selection);
    [[nodiscard]] int32_t SetFurtherKeys(const ZTKeyArr &keys) { return m_furtherKeys.CopyFrom(keys); }
    // The keys (komKeyObj) of the components created by the last run.
    const ZTObjArr &GetCreated() const { return m_created; }
    // Receives those keys as well (not owned; the caller's array outlives the run, which the
    // host command path may end by deleting the command).
    void SetCreatedOut(ZTObjArr *out) { m_createdOut = out; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return PostComponentsChanged(); }
    [[nodiscard]] int32_t Redo() override { return PostComponentsChanged(); }

    [[nodiscard]] int32_t PlaceComp(const IxUIDRef &target, Document &document, const komKeyObj &key);
    [[nodiscard]] int32_t SelectComp(const IxUIDRef &target, Document &document, const komKeyObj &key);
    // Binds the placeholder marks of the layout's stories to the selection. When the template
    // module checks placeholders and the selection has no article or price for them, or an asset
    // is missing at all, the user is asked whether to go on: Cancel gives 0x70001.
    [[nodiscard]] int32_t CheckPlaceholders(IxLayObj &layout);

private:
    struct Built;
    [[nodiscard]] int32_t FromTemplate(Built &built);
    [[nodiscard]] int32_t FromImage(Built &built);
    // The first picture item shows the image, from its placement file.
    [[nodiscard]] int32_t ShowImageInFirstPicture(IxLayObj &layout, int32_t image);
    [[nodiscard]] int32_t PlaceAndSelect(const IxUIDRef &target, int16_t requestedPlacement);
    // Each created component's stored layout read back (its error ends the run); a created
    // picture component's images linked to the element, whose palettes are told from then on.
    [[nodiscard]] int32_t LinkImages(const Element &element, const ZTKeyArr &images);
    void PostCreated() const;

    Document *m_document = nullptr; // not owned
    komData m_row;
    kypKeyObj m_template;
    proKeyObj m_element;
    artKeyObj m_article;
    ZTObjArr m_variants;
    ZTObjArr m_created;
    ZTRealPoint m_position;
    int32_t m_positionGiven = 0;
    int32_t m_setDocumentKey = 0;
    int32_t m_placeInAllVariants = 0;
    ZTKeyArr m_furtherKeys;
    PlaceholderKeySet m_placeholders;
    ZTObjArr *m_createdOut = nullptr;
};
