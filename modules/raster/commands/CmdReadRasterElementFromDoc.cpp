/*
 * Turns the chosen document items into a stored element layout, or reads an existing layout again
 * for the update command, which shares all of Run. Run scans the items into components, prepares
 * one row for each component that stays, groups and selects the items and opens the editor. Only
 * after the editor is accepted are the frames emptied, their content and previews collected, the
 * layout stored and the items marked with the stored keys. From the kept indexes on, components,
 * rows, contents and previews belong together by position, so their order must not change on the
 * way.
 */
#include "modules/raster/commands/CmdReadRasterElementFromDoc.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModVgb.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kvtData.h"
#include "datamodel/rkpData.h"
#include "host/values/records/RfpSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/commands/CmdPutRasterElementIntoDoc.h"
#include "modules/raster/commands/RasterElementRead.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/model/DocRasterCategory.h"
#include "modules/raster/model/RasterOrderings.h"
#include "modules/raster/model/RasterScanners.h"

#include <memory>
#include <new>

namespace cmd_read_raster_element {

// The previews made for the store, released whatever happened.
struct Previews {
    // Owns the bitmaps that ReadContent adds, one per component. The array holds bare pointers, so
    // the destructor is what frees them on every return from Run, early ones included.
    ZTPtrArr bitmaps;
    ~Previews() {
        for (int32_t i = 0; i < bitmaps.GetCount(); ++i)
            if (auto *bitmap = static_cast<ZTBitMapRef *>(bitmaps.GetAt(i))) {
                bitmap->Release();
                delete bitmap;
            }
    }
};

// A component's layout object written out, as the raster manager stores it.
class LayoutContent : public ZTObject, public ZTBinary {
public:
    LayoutContent() = default;
    // Both bases are named because a hand-written copy constructor would otherwise
    // default-construct them and the copy would lose the content.
    LayoutContent(const LayoutContent &other) : ZTObject(other), ZTBinary(other) {}
    int32_t GetClassId() const override { return 0; }
    // Answers null instead of throwing when memory runs out.
    ZTObject *Clone() const override { return new (std::nothrow) LayoutContent(*this); }
    int32_t HashValue() const override { return 0; }
};

// Read from the module context at each call; without a context it is a default key. The scan and
// the component rows both take their variant from here.
kvtKeyObj CurrentVariantType() {
    if (ModContextPtr context; context) {
        CompTemplateContext current;
        context->GetCompTemplateContext(current);
        return current.kvtKey;
    }
    return kvtKeyObj();
}

// The outermost group of the item, or the item itself.
IxUIDRef Outermost(const IxUIDRef &item) {
    // Climbs until there is no parent: for an item in group A that is itself in group B, the
    // answer is B.
    IxUIDRef top = item;
    for (IxUIDRef parent = IxLayObjUtils::GetParentGroup(top); !parent.IsNull();
         parent = IxLayObjUtils::GetParentGroup(top))
        top = parent;
    return top;
}

} // namespace cmd_read_raster_element

using namespace cmd_read_raster_element;

CmdReadRasterElementFromDoc::CmdReadRasterElementFromDoc(DataModelFactory *factory, ModRaster *module)
    : CmdReadRasterElementFromDoc(factory, module, kNumber, kTextId, false) {}

// The public constructors of both commands end here. They differ in number, text and the update
// flag, and that flag alone picks the branches in Run.
CmdReadRasterElementFromDoc::CmdReadRasterElementFromDoc(DataModelFactory *factory, ModRaster *module,
                                                         int32_t number, int32_t textId, bool update)
    : IxCommand(GetTextById(textId), number), m_factory(factory), m_module(module), m_update(update) {}

CmdUpdRasterElementFromDoc::CmdUpdRasterElementFromDoc(DataModelFactory *factory, ModRaster *module)
    : CmdReadRasterElementFromDoc(factory, module, kNumber, kTextId, true) {}

int32_t CmdReadRasterElementFromDoc::SetItems(const IxUIDRefList &items) {
    // Emptied first, so a second call replaces the items instead of adding to them.
    m_items.SetSize(0);
    return m_items.Append(items);
}

int32_t CmdReadRasterElementFromDoc::Do() {
    // Run sets this once the selection has passed its checks. A run that ends before that posts
    // nothing and leaves the document's modified state alone, while one that fails later still
    // does both.
    bool started = false;
    const int32_t rc = Run(started);
    // Also after Cancel: the palettes reload and the document counts as changed.
    if (started) {
        ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementLayoutsChanged, 1, ZTWString()),
                  "the palettes reload on the next change");
        IxDocUtils::SetModified(GetTarget(), 1);
    }
    return rc;
}


// The components point at objects held by the table, so the caller has to keep the table for as
// long as it uses them.
int32_t CmdReadRasterElementFromDoc::ScanComponents(ZTObjHashTable &table, std::vector<Component> &components) {
    components.clear();
    RasterComponentScanner scanner(m_factory, table, CurrentVariantType(), 1, 1, 1);
    if (const int32_t rc = IxBoxScaner::ScanList(scanner, m_items, 0, 1))
        return rc;
    ZTPtrArr ordered;
    // The selector's order becomes the order of the components, and the indexes that Run keeps
    // later count in it.
    if (const int32_t rc = table.SelectObjects(RasterCategoryZOrderSelector(), ordered, 1))
        return rc;
    for (int32_t i = 0; i < ordered.GetCount(); ++i) {
        const auto *scanned = dynamic_cast<const DocRasterCategory *>(static_cast<ZTObject *>(ordered.GetAt(i)));
        if (!scanned)
            continue;
        Component component{scanned, ZTRealRect()};
        // Filled by the measuring but not needed here; Run takes the lowest page from measuring
        // the items together.
        int32_t page = 0;
        if (const int32_t rc = RasterElementRead::MeasureItems(scanned->m_items, component.bounds, page))
            return rc;
        components.push_back(component);
    }
    return 0;
}

int32_t CmdReadRasterElementFromDoc::GroupAndSelect(const IxUIDRefList &items, int32_t group) {
    IxUIDRefList top;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        // Items are replaced by their outermost groups and each group is taken once. Three items
        // already inside one group leave a single entry, so no further group is put around them.
        const IxUIDRef outer = Outermost(*items.GetAt(i));
        if (top.Find(outer) < 0)
            if (const int32_t rc = top.Add(outer))
                return rc;
    }
    if (top.GetCount() > 1 && group) {
        IxUIDRef made;
        if (const int32_t rc = IxLayObjUtils::GroupItems(top, &made))
            return rc;
        ZTDiscard(IxLayoutUtils::SetSelection(IxUIDRefList(made)), "the selection always answers 0");
        return 0;
    }
    // An update that does not group selects only the first of several entries; a read selects them
    // all below.
    if (m_update && top.GetCount() > 1) {
        ZTDiscard(IxLayoutUtils::SetSelection(IxUIDRefList(*top.GetAt(0))), "the selection always answers 0");
        return 0;
    }
    ZTDiscard(IxLayoutUtils::SetSelection(top), "the selection always answers 0");
    return 0;
}

int32_t CmdReadRasterElementFromDoc::EmptyFrames(const IxUIDRefList &items) {
    IxUIDRefList all;
    // Works on the expanded list, so that items nested in the given ones are emptied and lose
    // their slug as well.
    IxLayObjUtils::ExpandItems(items, all, 1);
    RfpSlug noField;
    for (int32_t i = 0; i < all.GetCount(); ++i) {
        const IxUIDRef &item = *all.GetAt(i);
        if (IxLayObjUtils::IsGraphicFrame(item)) {
            if (const int32_t rc = IxUIDRefUtils::RemoveImage(item))
                return rc;
            // The image record goes with the image.
            IxBldSlug noImage;
            if (const int32_t rc = IxSlugUtils::SetSlugOnItems(item, noImage))
                return rc;
        } else if (IxLayObjUtils::IsTextFrame(item)) {
            IxUIDRef story;
            int32_t start = 0, end = 0, length = 0;
            // Only the frame's own range is deleted: start 10 and end 25 remove 15 characters from
            // position 10, and the rest of the story stays. A frame whose story cannot be found,
            // or whose range is empty, is passed over without an error.
            if (IxTextUtils::GetStoryOfFrame(item, story, start, end, length) == 0 && !story.IsNull() && end > start) {
                int32_t deleted = 0;
                if (const int32_t rc = IxTextUtils::DeleteText(story, start, end - start, &deleted))
                    return rc;
            }
        }
        // Done for every item, also for those that are neither graphic nor text frames, so an
        // earlier field slug does not stay on them.
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(item, noField))
            return rc;
    }
    return 0;
}

int32_t CmdReadRasterElementFromDoc::ReadContent(const DocRasterCategory &component, ZTObjArr &contents,
                                                 ZTPtrArr &previews) {
    IxLayObj layout;
    // Checked here because the data is dereferenced when the object is written out below.
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxLayObjUtils::GetLayObj(component.m_items, layout, 1, 0, nullptr, nullptr))
        return rc;
    // Each story is fetched, cut to length 0 and put back under its index, so the object is
    // written out with empty stories. This changes the layout object, while EmptyFrames works on
    // the document.
    for (int32_t i = 0; i < layout.GetStoryCount(); ++i) {
        IxStory story;
        if (const int32_t rc = layout.GetStory(i, story))
            return rc;
        if (const int32_t rc = story.Delete(0, story.GetLength()))
            return rc;
        if (const int32_t rc = layout.SetStory(i, story))
            return rc;
    }
    auto *preview = new (std::nothrow) ZTBitMapRef();
    if (!preview)
        return ZTErr::ALLOCERR;
    // The list takes the bitmap over before it is drawn, so a failing CreatePreview needs no
    // clean-up here. If the list cannot take it, nobody else owns it and it is deleted at once.
    if (previews.Add(preview) != 0) {
        delete preview;
        return ZTErr::ALLOCERR;
    }
    if (const int32_t rc = component.CreatePreview(*preview))
        return rc;
    LayoutContent content;
    // Each successful call adds one content and one preview, which keeps the two lists in step
    // with the components.
    if (const int32_t rc = WriteObjectToBlob(*layout.GetData(), content))
        return rc;
    return contents.Add(content);
}

int32_t CmdReadRasterElementFromDoc::Run(bool &started) {
    // Nothing to read is no error: the answer is 0 and started stays false.
    if (m_items.GetCount() == 0 || !m_module)
        return 0;
    // 2. Only a complete selection is read: a read looks at the front view's, an update at its own items.
    if (!m_update) {
        IxUIDRefList selection;
        ZTDiscard(IxLayoutUtils::GetSelection(&selection, 1), "no selection read is an empty one");
        // Compared with 1 and not tested for nonzero, so any other answer also ends the command
        // quietly.
        if (selection.GetCount() == 0 || m_module->IsSelectionComplete(selection) != 1)
            return 0;
    } else if (m_module->IsSelectionComplete(m_items) != 1) {
        return 0;
    }
    // From here on Do posts its message and marks the document as changed, whatever Run returns.
    started = true;
    const kvtKeyObj variant = CurrentVariantType();
    // 4, 5. A read measures all its items.
    ZTRealRect layoutBounds;
    int32_t lowestPage = 0;
    if (!m_update) {
        // The object is not used afterwards. Reading it makes an item that cannot be read end the
        // command before the user is asked anything and before items are grouped.
        IxLayObj all;
        if (!all.GetData())
            return ZTErr::ALLOCERR;
        if (const int32_t rc = IxLayObjUtils::GetLayObj(m_items, all, 1, 0, nullptr, nullptr))
            return rc;
        if (const int32_t rc = RasterElementRead::MeasureItems(m_items, layoutBounds, lowestPage))
            return rc;
        if (const int32_t rc = RasterElementRead::CheckPageGeometry(GetTarget(), lowestPage))
            return rc;
    }
    // 6 to 10.
    ZTObjHashTable table;
    // This vector, and measured and components below, hold pointers into the table, which
    // therefore has to live until the end of Run.
    std::vector<Component> scanned;
    if (const int32_t rc = ScanComponents(table, scanned))
        return rc;
    std::vector<RasterElementRead::MeasuredComponent> measured;
    for (const Component &component : scanned)
        measured.push_back({component.scanned, component.bounds});
    // Handed over once per run: a read passes it with its only call, an update with the probing
    // call, and the update's second call passes nullptr.
    const auto ask = [] {
        return IxModalAlert(GetTextById(kTextBriefingQuestion), IxAlertYes | IxAlertNo | IxAlertCancel, 1,
                            IxAlertYes);
    };
    std::vector<int32_t> kept;
    ZTObjArr rows;
    if (m_update) {
        // The update measures only the components that stay.
        std::vector<int32_t> probe;
        ZTObjArr probeRows;
        // The real bounds depend on which components stay, so this call gets an empty rectangle.
        // Only its indexes are used; its rows are dropped.
        if (const int32_t rc = RasterElementRead::PrepareComponentRows(m_factory, measured, ZTRealRect(),
                                                                       variant.kvtkeyi, 1, ask, probe, probeRows))
            return rc;
        IxUIDRefList remaining;
        // Counts down in a signed type, so an empty probe starts at -1 and the loop does not run.
        // With probe {0, 2} the items of component 2 are appended before those of component 0.
        for (auto i = static_cast<int32_t>(probe.size()) - 1; i >= 0; --i)
            if (const int32_t rc = remaining.Append(scanned[static_cast<size_t>(probe[static_cast<size_t>(i)])]
                                                        .scanned->m_items))
                return rc;
        // Read as one layout object first: an item that cannot be read ends the update before any
        // frame is emptied and before the editor opens.
        IxLayObj read;
        if (!read.GetData())
            return ZTErr::ALLOCERR;
        if (const int32_t rc = IxLayObjUtils::GetLayObj(remaining, read, 1, 0, nullptr, nullptr))
            return rc;
        if (const int32_t rc = RasterElementRead::MeasureItems(remaining, layoutBounds, lowestPage))
            return rc;
        if (const int32_t rc = RasterElementRead::CheckPageGeometry(GetTarget(), lowestPage))
            return rc;
        // The question was answered: the rows are made again from the kept ones alone.
        std::vector<RasterElementRead::MeasuredComponent> stay;
        // Copied in probe order, so the rows made from this list line up with the kept components.
        for (const int32_t i : probe)
            stay.push_back(measured[static_cast<size_t>(i)]);
        std::vector<int32_t> again;
        if (const int32_t rc = RasterElementRead::PrepareComponentRows(m_factory, stay, layoutBounds, variant.kvtkeyi,
                                                                       1, nullptr, again, rows))
            return rc;
        // The indexes in again count within stay, not within scanned. With probe {0, 2} they could
        // only be 0 and 1, and 1 would name the wrong component below.
        kept = probe;
    } else if (const int32_t rc = RasterElementRead::PrepareComponentRows(m_factory, measured, layoutBounds,
                                                                          variant.kvtkeyi, 1, ask, kept, rows)) {
        return rc;
    }
    std::vector<const DocRasterCategory *> components;
    IxUIDRefList componentItems;
    for (const int32_t i : kept) {
        // From here a position in components is the position of its row, which the storing and
        // marking below rely on.
        components.push_back(scanned[static_cast<size_t>(i)].scanned);
        if (const int32_t rc = componentItems.Append(components.back()->m_items))
            return rc;
    }
    // 11. The grouping stays also when the editor is cancelled.
    if (const int32_t rc = GroupAndSelect(componentItems, m_module->GetGroupElementLayouts()))
        return rc;

    // 12, 13. A read's editor refuses the other layouts' names; an update's is given none.
    RasterMgr raster(m_factory);
    rafData stored;
    // The assignment of the row yields a code, so a row that cannot be copied ends the command
    // before the editor opens.
    if (m_update)
        if (const RasterElement *layout = raster.GetRasterElement(m_key, 1))
            if (const int32_t rc = (stored = layout->GetData()))
                return rc;
    // The editor of an update is given the key of the first row, or 0 when there are no rows.
    const rkpKeyObj first(rows.GetCount() > 0 ? static_cast<const rkpData *>(rows.GetAt(0))->rkpkeyi : 0);
    std::unique_ptr<RasterElementEdit> made =
        m_update ? std::make_unique<RasterElementEdit>(m_factory, stored, rows, first)
                 : std::make_unique<RasterElementEdit>(m_factory, m_template, rows);
    RasterElementEdit &edit = *made;
    if (!m_update) {
        LBArray2 names;
        if (const int32_t rc = raster.FillRasterElementList(m_template, names, 1))
            return rc;
        // Runs backwards so that a removal does not shift entries still to be visited. The layout
        // under m_key is taken out because its own name must not count as another's; key 0 removes
        // nothing.
        for (int32_t i = names.GetCount() - 1; i >= 0; --i)
            if (m_key.rafkeyi != 0 && names.GetKeyAt(i) == m_key.rafkeyi)
                if (const int32_t rc = LBArrayRemoveAt(names, i))
                    return rc;
        if (const int32_t rc = edit.SetOtherNames(names))
            return rc;
    }
    // Components read from placed raster components bring their rules and relations along.
    edit.LoadRulesAndRelations();
    int32_t accepted = 0;
    // A cancelled editor returns 0 like a success. No frame has been emptied and no layout stored
    // by then.
    if (const int32_t rc = m_module->ShowElementLayoutDialog(edit, GetTarget(), accepted); rc != 0 || !accepted)
        return rc;

    // 15. The frames are emptied only now that the layout is taken, for an update too.
    Previews previews;
    ZTObjArr contents;
    // Emptying comes before reading for each component, because the content is taken from the same
    // document items. The other way round, images and old slugs would be read into the stored
    // layout.
    for (const DocRasterCategory *component : components) {
        if (const int32_t rc = EmptyFrames(component->m_items))
            return rc;
        if (const int32_t rc = ReadContent(*component, contents, previews.bitmaps))
            return rc;
    }
    // 16 to 19.
    ZTObjArr storedRows;
    rafData layoutRow;
    // Kept apart from the store's own code: a failure with the rules does not stop the reporting
    // and marking below, and is returned at the very end.
    int32_t ruleFailure = 0;
    // A read passes key 0 and an update its own key, which tells the store which layout the rows
    // belong to.
    if (const int32_t rc =
            RasterElementRead::StoreElementLayout(m_factory, edit, m_update ? m_key : rafKeyObj(0), m_template,
                                                  layoutBounds, m_folder, contents, previews.bitmaps, storedRows,
                                                  layoutRow, ruleFailure))
        return rc;
    if (m_report) {
        *m_report = rafKeyObj(layoutRow.rafkeyi);
        // Dropped after use, so another run of the same command does not write through the
        // caller's pointer again.
        m_report = nullptr;
    }
    // Comes before the marking below, so that the new marks are not cleared along with the old
    // ones.
    if (m_update)
        RasterElementRead::ClearStaleComponentSlugs(components, storedRows);
    // 20. One layout-instance number per component, the command's raster-instance number for all.
    for (int32_t i = 0; i < storedRows.GetCount() && i < static_cast<int32_t>(components.size()); ++i) {
        // Row and component are paired by index, and the loop stops at the shorter list. An entry
        // that is no component row is skipped without using up an instance number.
        const auto *row = dynamic_cast<const rkpData *>(storedRows.GetAt(i));
        if (!row)
            continue;
        int32_t rc = 0;
        // The failure comes back through rc beside the number, and with one the items are not
        // marked with that number.
        const int32_t instance = cmd_put_raster_element_into_doc::TakeLayoutInstance(m_template, rc);
        if (rc == 0)
            rc = RasterElementRead::MarkComponentItems(components[static_cast<size_t>(i)]->m_items, *row, layoutRow,
                                                       instance, m_rasterInstance);
        if (rc != 0)
            return rc;
    }
    // By now the layout is stored and the items are marked, so a nonzero code here does not mean
    // that nothing was stored.
    return ruleFailure;
}
