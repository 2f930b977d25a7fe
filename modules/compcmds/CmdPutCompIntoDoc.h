// Puts one database component into the open document: its layout object becomes page items on
// the element's page or at a given point, every page item carries the component's slug, and the
// document's variant file records the placement. The host takes the page items back on undo;
// Undo and Redo here change only the recorded placement.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRefList.h"
#include "modules/compcmds/PutComponentCommand.h"

#include <memory>
#include <vector>

class Document;
class Element;
class IxBldSlug;
class LComponent;
class ZTKeyArr;
class ZTConfig;

class CmdPutCompIntoDoc : public PutComponentCommand {
public:
    // Reads the copy-text box options of section "DlgCreateCopyText" from the application's INI.
    explicit CmdPutCompIntoDoc(IModuleApp *app);

    Document *GetDocument() const { return m_document; }
    const komKeyObj &GetComponent() const { return m_component; }
    // The layout object's top-left goes to the point of the spread.
    void SetPosition(const ZTRealPoint &position) {
        m_position = position;
        m_positionGiven = 1;
    }
    void SetPageShift(int32_t shift) { m_pageShift = shift; }
    void SetKeepInPage(int32_t keep) { m_keepInPage = keep; }
    void SetWriteBack(int32_t flag) { m_writeBack = flag; }
    // The name a new picture box gets; whether an image fitted with action 1 is centred.
    void SetBoxName(const ZTWString &name) { m_boxName = name; }
    void SetCentreImage(int32_t flag) { m_centreImage = flag; }
    // Places an asset whose use has expired (else 0x80032).
    void SetSkipExpiry(int32_t flag) { m_skipExpiry = flag; }
    // A single new picture box is scaled down to fit its element and moved to its position.
    void SetFitToElement(int32_t flag) { m_fitToElement = flag; }
    // All variants: a local component is also recorded placed for the document's other project
    // variants. Text components and copy-text boxes have their text overflow resolved after
    // placing (on unless switched off); with counting, the number of items resolved is kept.
    void SetCountOverflow(int32_t flag) { m_countOverflow = flag; }
    int32_t GetOverflowCount() const { return m_overflowCount; }
    // A caller's count (may be null, not owned) that receives the overflow count after Do.
    void SetOverflowCountOut(int32_t *out) { m_overflowCountOut = out; }
    // The page items the new ones go behind, the first listed one on each spread (none: on top).
    [[nodiscard]] int32_t SetBehind(const IxUIDRefList &items) { return m_behind.CopyFrom(items); }
    // The fit action the image of a new asset box got; -1 when no box was made.
    int32_t GetAssetFitAction() const { return m_assetFitAction; }
    const IxUIDRefList &GetNewItems() const { return m_newItems; }
    // A caller's list (may be null, not owned) that also receives the new page items after Do.
    void SetNewItemsOut(IxUIDRefList *out) { m_newItemsOut = out; }
    // The copy-text box options read again from the configuration the creator gives.
    // It is kept (not owned) for the creation defaults of a copy-text box a copy text makes.
    void SetConfiguration(ZTConfig &config) {
        m_config = &config;
        ReadCopyTextOptions(config);
    }

    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    // The body: component and element looked up, slugs on the layout object, the layout object
    // put into the document, the placement recorded. No document, component or element: 0.
    [[nodiscard]] int32_t PutIntoDoc(IxUIDRefList &created);

    // The overset marks of the story taken off through a nested command: what was overset where
    // the layout was read need not be overset where it is placed.
    [[nodiscard]] static int32_t RemoveOversetMarks(const IxUIDRef &target, const IxUIDRef &story);

private:
    // "CenterImageWhenScaling" of the central configuration's group "Components".
    void ReadCentreImage();
    // "CreateHighResComponentThumb" of the same group.
    void ReadHighResThumbnail();
    // The picture box of an asset component without stored layout, sized from its image; nothing
    // without the pictures module.
    [[nodiscard]] int32_t MakeAssetBox(const komData &row, const IxBldSlug &picture, IxLayObj &layout);
    // The asset's image slug with the version and kind of the file it is placed from.
    [[nodiscard]] static int32_t AssetImageSlug(int32_t image, IxBldSlug &slug);
    // A layout of exactly one page item that is a picture box: scaled with its image by the
    // smaller ratio when the element is narrower or lower, then moved to the element's position.
    [[nodiscard]] static int32_t FitImageBoxToElement(IxLayObj &layout, const Element &element);
    // Correction marks of other objects than this component (object kind 180, its komkeyi) are
    // taken off the layout's stories: their corrections do not travel with the component.
    [[nodiscard]] static int32_t StripForeignCorrections(int32_t component, IxLayObj &layout);
    // A stored layout whose first picture box shows no image or another one shows the asset's
    // image there instead, and the picture counts as new (it is loaded and fitted).
    [[nodiscard]] int32_t ShowAssetImage(const IxBldSlug &image, IxLayObj &layout);
    // 0x80032 for the first image of the list or of the asset whose use has expired.
    [[nodiscard]] int32_t CheckExpiry(const ZTKeyArr &images, int32_t assetImage);
    // Where the written-back layout lies: its top-left, its page offset from the element's page
    // and its extent; not known when nothing was written back.
    struct PlacedExtent {
        double x = 0, y = 0, width = 0, height = 0;
        int16_t pageOffset = 0;
        bool known = false;
    };
    // The placed component read back from its new page items and stored: layout blob with its
    // checksum and thumbnail; its place and size are given out for the database placement.
    [[nodiscard]] int32_t WriteBack(LComponent &component, Element &element, const IxUIDRef &target, int32_t pageNumber,
                                    const IxLayObj &placed, const IxUIDRefList &created, PlacedExtent &extent);
    // The place, page offset and size of the write-back stored on a component row.
    [[nodiscard]] static int32_t StoreExtent(LComponent &component, const PlacedExtent &extent);
    // Every new frame that carries an image slug gets its image's file from the pictures module,
    // keeping the frame's stored scale and offset; nothing without the module.
    [[nodiscard]] int32_t LoadPlacedImages(const IxUIDRefList &created);
    // The asset's image fitted into every new frame that shows one, with the stored action.
    [[nodiscard]] int32_t FitAssetImages(const komData &row, const IxUIDRefList &created);
    // Copy-text boxes: each copy text assigned to the box goes into the new frame named by its
    // assignment (else the first new text frame), unless the variant file already holds it.
    [[nodiscard]] int32_t PlaceCopyTexts(const komData &row, const IxUIDRefList &created);
    // One text component into a frame through a nested text place command with this command's
    // copy-text box options; the frame's later bookkeeping is left to this command.
    [[nodiscard]] int32_t PlaceTextComponent(const IxUIDRef &target, const komKeyObj &key, const IxUIDRef &frame);
    // Every text range under a component mark taken out of the layout's stories: a copy-text box
    // is stored without the texts it holds.
    [[nodiscard]] static int32_t StripCopyTexts(IxLayObj &layout);
    // A local component with all variants: for each of the document's project variants, the row
    // of each variant the document's catalogue document lists (else of that variant itself) that
    // the variant's file lacks is recorded placed there, with this row's place and size where it
    // has none of its own, its element placed, and the order for the variant file's variant.
    // Without write-back (null extent) only the placements are recorded.
    [[nodiscard]] int32_t RecordInAllVariants(LComponent &component, const PlacedExtent *extent);
    // Where the new items lie in the document's stacking: the backmost of them.
    [[nodiscard]] static int32_t StackingOrder(const IxUIDRefList &created);
    // The component's elements recorded placed after a write-back: a global component's in every
    // project variant, a local one's the element it was placed for.
    [[nodiscard]] int32_t MarkElementsPlaced(const komData &row, Element &element);
    // A table among the new items' members, inside a group, carries no component slug of its own:
    // the group's member that is the table has it taken off, once per group.
    [[nodiscard]] static int32_t ClearTableSlugs(const IxUIDRefList &created);
    // The follow-ups of a placement without error: the placeholders of the new text frames, the
    // tables in the new items, the text overflow of a text component or copy-text box.
    [[nodiscard]] int32_t FinishPlacedItems(const komData &row, const IxUIDRef &target, const IxUIDRefList &created);
    // Each story of the new text frames once.
    [[nodiscard]] static int32_t RemoveOversetMarksInItems(const IxUIDRef &target, const IxUIDRefList &items);
    // The table module's update of the component tables in the items; nothing without the module.
    void UpdateTablesInItems(const IxUIDRef &target, const IxUIDRefList &items);
    // Each text frame that starts its thread, through the components module, until one fails.
    [[nodiscard]] int32_t ResolveTextOverflowInItems(const IxUIDRef &target, const IxUIDRefList &items);
    // "Component "name" (Element "name")" in the user's language, for the host's reports.
    ZTWString PlacementContext(const LComponent &component, const Element &element);
    // A line of the component-placement trace; nothing with the trace off.
    void Trace(const ZTString &line);

    IxUIDRefList m_newItems;
    IxUIDRefList *m_newItemsOut = nullptr;
    ZTRealPoint m_position;
    int32_t m_positionGiven = 0;
    int32_t m_writeBack = 1;
    ZTConfig *m_config = nullptr; // not owned
    int32_t m_pageShift = 0;
    int32_t m_keepInPage = 1;
    ZTWString m_boxName;
    int32_t m_centreImage = 0;
    int32_t m_assetFitAction = -1;
    int32_t m_skipExpiry = 0;
    int32_t m_fitToElement = 0;
    int32_t m_countOverflow = 0;
    int32_t m_overflowCount = 0;
    int32_t *m_overflowCountOut = nullptr;
    IxUIDRefList m_behind;
    // The stacking order the write-back stored; -1 without one.
    int32_t m_order = -1;
    // The other project variants' rows recorded placed, with their placement state before.
    struct VariantPlacement {
        komKeyObj component;
        kavKeyObj variant;
        int16_t before;
    };
    std::vector<VariantPlacement> m_otherVariants;
    int32_t m_highResThumbnail = 0;
    int32_t m_newPicture = 0;
    // The component-dialog mode a new copy-text box takes its creation defaults from.
    int32_t m_creationMode = 0;
};
