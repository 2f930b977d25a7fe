// Turns page items a layout artist built by hand into a component of the document's element: the
// kind follows from the selection, the items are read into a layout object stored with its
// thumbnail, the items carry the new component's slug and the placement is recorded. Placed
// components lying wholly inside the selection are taken over (recorded not placed). With update
// mode the row names an existing component whose stored data is replaced; Undo and Redo swap it.
// The database writes of one run share a transaction where the session offers one.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/komData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/CompCommand.h"

#include <cstdint>

class Document;
class Element;
class KomSlug;
class LComponent;
class ZTBinary;

// What the kind of a read component depends on, gathered from the selection.
struct ReadCompKindFacts {
    int32_t itemCount = 0;
    int32_t automatic = 0;
    int32_t groupOrTable = 0;
    int32_t hasChildren = 0;
    int32_t textFrame = 0;
    int32_t storyLength = 0;
    int32_t elementKind = 0; // protyps of the element
    int32_t copyTextBoxesEverywhere = 0;
    int32_t textToolActive = 0;
    int32_t graphicFrame = 0;
    int32_t graphicContent = 0;
    int32_t imageKey = 0; // of the frame's image slug, 0 without one
    int32_t checkForeignImages = 0;
    int16_t defaultScaling = 0;
    // The edition whose image components keep their project variant.
    int32_t keepImageVariant = 0;
};

class CmdReadCompFromDoc : public CompCommand {
public:
    explicit CmdReadCompFromDoc(IModuleApp *app);
    ~CmdReadCompFromDoc() override;
    CmdReadCompFromDoc(const CmdReadCompFromDoc &) = delete;
    CmdReadCompFromDoc &operator=(const CmdReadCompFromDoc &) = delete;

    void SetDocument(Document *document) { m_document = document; }
    void SetRow(const komData &row) { m_row = row; }
    const komData &GetRow() const { return m_row; }
    [[nodiscard]] int32_t SetItems(const IxUIDRefList &items) { return m_items.CopyFrom(items); }
    void SetAutomatic(int32_t flag) { m_automatic = flag; }
    void SetCheckForeignImages(int32_t flag) { m_checkForeignImages = flag; }
    void SetPageOffsetCorrection(int32_t correction) { m_pageOffsetCorrection = correction; }
    // The items were copied from another element: its articles' placeholders (the element named
    // by articleKey) are pointed at the component's element's articles on the match field, in the
    // stored layout and in the items' stories.
    void SetFillArticleTexts(int32_t flag) { m_fillArticleTexts = flag; }
    void SetArticleKey(int32_t key) { m_articleKey = key; }
    // The row's komkeyi names the component to replace; taken only when the selection holds
    // placed components.
    void SetUpdateMode(int32_t flag) { m_updateRequested = flag; }
    void SetNoAbsorb(int32_t flag) { m_noAbsorb = flag; }
    // The edit-component dialog ("Read from document") before anything is stored; on by default.
    void SetShowDialog(int32_t flag) { m_showDialog = flag; }

    // Where a run's created keys are copied (not owned; the command path may own the command).
    void SetCreatedOut(ZTObjArr *out) { m_createdOut = out; }
    // Where a run's page items taken into the component are copied (not owned; as above).
    void SetItemsUsedOut(IxUIDRefList *out) { m_usedOut = out; }

    const ZTObjArr &GetCreatedKeys() const { return m_created; }
    const ZTObjArr &GetAbsorbedKeys() const { return m_absorbed; }
    const IxUIDRefList &GetItemsUsed() const { return m_used; }
    int32_t IsUpdateMode() const { return m_updateMode; }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return Swap(0); }
    [[nodiscard]] int32_t Redo() override { return Swap(1); }

    // Without document, element or page items: 0 and nothing changed.
    [[nodiscard]] int32_t ReadCompFromDoc(const IxUIDRef &target, IxUIDRefList &items);
    // Kind, komlf1i, komlf3i and (for an image) komkavkeyi of the row from the facts.
    static void DecideKind(const ReadCompKindFacts &facts, komData &row);

private:
    [[nodiscard]] int32_t Store(const IxUIDRef &target, IxUIDRefList &items, int32_t pageNumber, bool local);
    [[nodiscard]] int32_t Place(const IxUIDRef &target, int32_t pageNumber);
    // The article placeholders of the layout mapped onto the element's articles; each story that
    // holds a placeholder then goes back into the host story of its first frame.
    [[nodiscard]] int32_t FillArticleTexts(const IxUIDRef &target, IxLayObj &layout);
    // A component of a database image: named after the image when it has no name, the image
    // linked to the element, and the palettes told (1048).
    [[nodiscard]] int32_t TakeImage(Element &element, int32_t image, komData &row);
    // A copy text without frame: the frame's text gives way to the component's marked text range,
    // with allVariants recorded placed in every project variant too.
    [[nodiscard]] int32_t ReadTextComp(const IxUIDRef &target, const komKeyObj &key, const IxUIDRef &frame,
                                       int32_t allVariants);
    // The other project variants' rows of a local framed component take the main one's place and
    // size and are recorded placed in their variants.
    [[nodiscard]] int32_t PlaceInOtherVariants();
    // The dialog's answers: 0x70001 when it was cancelled.
    [[nodiscard]] int32_t EditInDialog(Element &element, const ZTObjArr &existing, int32_t textWithCharacters,
                                       komData &row, bool &local);
    // The frame's own text taken out of its story.
    [[nodiscard]] static int32_t DeleteFrameText(const IxUIDRef &frame);
    // The first created key is the context's current component; a new one is announced (1031).
    void AnnounceCreated();
    // The component's stored state kept as the previous one, then the new row, layout and
    // thumbnail written.
    [[nodiscard]] int32_t RewriteComponent(const komData &row, const IxLayObj &layout, const ZTBitMapRef &thumbnail);
    // The component's stored layout with the slug on every item, stored again when that changed it.
    [[nodiscard]] int32_t StoreWithSlug(LComponent &component, const KomSlug &slug);
    [[nodiscard]] int32_t Swap(int32_t redo);

    Document *m_document = nullptr; // not owned
    komData m_row;
    int32_t m_checkForeignImages = 0;
    int32_t m_automatic = 0;
    int32_t m_pageOffsetCorrection = 0;
    int32_t m_fillArticleTexts = 0;
    int32_t m_articleKey = 0;
    int32_t m_updateRequested = 0;
    int32_t m_updateMode = 0;
    int32_t m_noAbsorb = 0;
    int32_t m_showDialog = 1;
    // The dialog's variant answers and articles.
    int32_t m_createInAllVariants = 0;
    int32_t m_placeInAllVariants = 0;
    ZTKeyArr m_articles;
    ZTObjArr *m_createdOut = nullptr;  // not owned
    IxUIDRefList *m_usedOut = nullptr; // not owned
    IxUIDRefList m_items;
    IxUIDRefList m_used;
    ZTObjArr m_created;
    ZTObjArr m_absorbed;
    komData m_previousRow;
    IxLayObj m_previousLayout{1};
    ZTBitMapRef m_previousThumbnail;
};
