// The save of a database document: the element boxes and image usages the save writes, and the
// handlers of the host's save, of the saved file and of the user's save-as.
#include "modules/documents/ModDoku.h"
#include "ix/core/IxNotify.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModContext.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/SlugMarkInventory.h"
#include "app/core/UnattendedWork.h"
#include "app/core/VeskMergeObjectHelper.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTPausePoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/SubErrHand.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bvwData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxSaveLayerStatus.h"
#include "ix/objects/IxAllBoxScan.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxImageBoxScan.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/DocVarFile.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "modules/documents/CmdAlignDoc.h"
#include "modules/documents/CmdSaveAsPrepDoc.h"
#include "modules/documents/CmdSavePrepDoc.h"
#include "modules/documents/DokuHandlerScope.h"
#include "modules/documents/DokuResults.h"
#include "modules/raster/commands/CmdDeleteAllGridsFromDoc.h"
#include "modules/raster/commands/CmdPutAllGridsIntoDoc.h"

#include <algorithm>
#include <iterator>
#include <new>

using namespace doku;

namespace mod_doku_save {

// The save's progress texts; step s shows text s - 1 at s * 100 / 7 percent.
constexpr int32_t kProgressTexts[] = {0x160019, 0x50116, 0x50109, 0x50115, 0x60756, 0x160013};
// Next() has six texts for seven steps, so the highest value it shows itself is 6 * 100 / 7 = 85
// percent.
constexpr int32_t kProgressSteps = 7;
constexpr int32_t kTextStatusChanged = 0x6018A;
// The edition whose element references are exported after a save.
constexpr int16_t kCustomerTextExport = 5;
// The usage rows of a variant file.
constexpr int16_t kUsageOfFile = 4;
// A component's kind that counts for the element box, and that of the components held in text.
constexpr int16_t kLayoutKind = 1;
constexpr int16_t kTextKind = 4;
constexpr int32_t kAllVisible = 7;

// The save's steps on the application's progress notifier, when it has one.
class SaveProgress {
public:
    // Begin here and End in the destructor form a pair, so each early return of the save closes
    // the progress display without a call of its own.
    explicit SaveProgress(IModuleApp *app) : m_notifier(app ? app->GetProgressNotifier() : nullptr) {
        if (!m_notifier)
            return;
        m_notifier->Begin(0);
        ZTDiscard(m_notifier->Update(nullptr, 0), "the save cannot be cancelled");
    }
    ~SaveProgress() {
        if (m_notifier)
            m_notifier->End();
    }
    // A copy would call End a second time for the one Begin, hence no copying.
    SaveProgress(const SaveProgress &) = delete;
    SaveProgress &operator=(const SaveProgress &) = delete;
    void Next() {
        // Calls beyond the last text do nothing, which keeps the index below inside
        // kProgressTexts.
        if (!m_notifier || m_step >= static_cast<int32_t>(std::size(kProgressTexts)))
            return;
        ZTString text;
        GetTextByIdA(text, kProgressTexts[m_step]);
        // The step is raised between reading the text and computing the percentage: the first call
        // shows text 0 at 1 * 100 / 7 = 14 percent.
        ++m_step;
        ZTDiscard(m_notifier->Update(text.GetText(), static_cast<int16_t>(m_step * 100 / kProgressSteps)),
                  "the save cannot be cancelled");
    }
    // May be null when the application has no notifier; the commands and the document save receive
    // it as it is.
    ZTNotify *Get() const { return m_notifier; }

private:
    ZTNotify *m_notifier;
    int32_t m_step = 0;
};

// The component of a placed item: with its catalogue variant, else the one of no variant.
LComponent *FindComponent(DataModelFactory *factory, int32_t komkeyi, int32_t kavkeyi) {
    ClientComponentMgr components(factory);
    // An item placed as (40,3) is looked up as (40,3) and then as (40,0). The component returned
    // can thus have another variant key than the one asked for, so callers that need the key must
    // take it from the component. With variant 0 the second lookup would repeat the first and is
    // left out.
    if (LComponent *found = components.FindComponent(komKeyObj(komkeyi, kavkeyi), 0))
        return found;
    return kavkeyi != 0 ? components.FindComponent(komKeyObj(komkeyi, 0), 0) : nullptr;
}

// How far the stored version is ahead of the one the layout carries (16-bit versions wrap).
int32_t Ahead(int16_t stored, int16_t placed) {
    // The subtraction is done in int and cut back to 16 bits: stored -32768 against placed 32767
    // gives -65535, which becomes 1, one version ahead. A negative result means that the layout
    // carries the higher version.
    return static_cast<int16_t>(stored - placed);
}

// The element box the qualifying components span; false when none qualifies or one belongs
// to another document.
struct ElementBox {
    // The coordinates and the page mean something only once this is set; until then they are just
    // zeros.
    bool any = false;
    // Set as soon as one spanned component is independent of the variant; the box then also goes
    // to the element's other variants.
    bool global = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    int16_t page = 0;
};

// False has two meanings that rc separates: with rc 0 the element simply gets no box, otherwise
// loading its components failed. After false, box may be partly filled and must not be used.
bool SpanComponents(DataModelFactory *factory, const Element &element, const Document &loaded, double pageWidth,
                    ElementBox &box, int32_t &rc) {
    ZTObjArr keys;
    rc = element.LoadComponents(keys);
    if (rc != 0)
        return false;
    ClientComponentMgr components(factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const LComponent *component = components.FindComponent(*static_cast<const komKeyObj *>(keys.GetAt(i)), 0);
        // Only components of the layout kind count; one that is not found, or is an unlinked one
        // of kind one, is passed over without spoiling the box of the others.
        if (!component || component->GetData().komtyps != kLayoutKind || component->IsKindOneUnlinked())
            continue;
        // One qualifying component in another document rejects the whole element, even if earlier
        // ones were already spanned, since a box across two documents has no common origin.
        if (component->GetData().komdokkeyi != loaded.GetDokKeyValue())
            return false;
        if (component->IsVariantIndependent())
            box.global = true;
        double x = 0, y = 0, w = 0, h = 0;
        int16_t page = 0;
        component->GetPosition(x, y, page);
        component->GetSize(w, h);
        // Positions are relative to their page, so they are moved into one row of pages before
        // they are compared. With a page width of 210, x = 20 on page 1 becomes 230; on page 0 it
        // stays 20.
        if (page > 0)
            x = page * pageWidth + x;
        // The first component sets the box instead of being compared with it, because the initial
        // zeros would otherwise pull the minimum to the origin.
        if (!box.any) {
            box.any = true;
            box.minX = box.maxX = x;
            box.minY = box.maxY = y;
            box.page = page;
        } else {
            if (page < box.page)
                box.page = page;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
        }
        // The opposite corner is tested against minimum and maximum alike, so a negative size also
        // spans correctly: x = 100 with w = -30 gives 70 to 100.
        box.minX = std::min(box.minX, x + w);
        box.maxX = std::max(box.maxX, x + w);
        box.minY = std::min(box.minY, y + h);
        box.maxY = std::max(box.maxY, y + h);
    }
    return box.any;
}

void PlaceElement(Element &element, const ElementBox &box, double pageWidth) {
    double x = box.minX;
    // Undoes the page shift of SpanComponents: with a width of 210, x = 230 becomes 20 again, and
    // the page travels separately in box.page. An x exactly equal to the width is left alone.
    // Without the test for a positive width the loop would not end for a width of 0.
    while (pageWidth > 0 && x > pageWidth)
        x -= pageWidth;
    element.SetPosition(x, box.minY, box.page);
    ZTDiscard(element.SetSize(box.maxX - box.minX, box.maxY - box.minY), "the size only changes the row");
}

// The image keys of the frames outside components and on master spreads, each once.
int32_t PlacedImages(const IxUIDRef &document, ZTKeyArr &placed) {
    IxImageBoxScan scan;
    // The error code runs through the whole function: if the scan or the fetch of the frames
    // fails, the loop is not entered and the code is returned.
    int32_t rc = IxBoxScaner::Scan(scan, document, 0, 0x7FFFFFFF, 1, 1, 1, 1, 1);
    IxUIDRefList frames;
    if (rc == 0)
        rc = scan.GetImageFrames(frames);
    for (int32_t i = 0; rc == 0 && i < frames.GetCount(); ++i) {
        const IxUIDRef &frame = *frames.GetAt(i);
        IxBldSlug image;
        // A frame without an image slug, or with image key 0, names no database image and cannot
        // become a usage row.
        if (IxSlugUtils::GetSlug(frame, image) != 1 || image.GetImageKey() == 0)
            continue;
        KomSlug component;
        // On a master spread the image counts whether or not the frame has a component slug.
        // Elsewhere it counts only without one, so images belonging to components are left out.
        if (IxLayObjUtils::IsOnMasterSpread(frame) || IxSlugUtils::GetSlug(frame, component) != 1)
            rc = placed.AddUnique(image.GetImageKey());
    }
    return rc;
}

} // namespace mod_doku_save

using namespace mod_doku_save;

// Derives each element's position and size from its components and writes them into the loaded
// elements; nothing is stored here. Conditions under which there is nothing to place return 0, so
// a caller sees them as success.
int32_t ModDoku::SetElementPositionsFromComponents(const IxUIDRef &document, Document *loaded) {
    DataModelFactory *factory = GetFactory();
    if (!factory || !loaded || loaded->IsElementDocument() || !NoBatchWorkRunning(1))
        return 0;
    IxUIDRefList spreads;
    int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads);
    // With more than one spread rc is 0 here, so the elements keep their positions and the call
    // counts as successful.
    if (rc != 0 || spreads.GetCount() > 1)
        return rc;
    const double pageWidth = IxPageUtils::GetPageWidth(document);
    ZTObjArr keys;
    rc = loaded->LoadElements(keys);
    ClientElementMgr elements(factory);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        Element *element = elements.FindElement(*static_cast<const proKeyObj *>(keys.GetAt(i)), 0);
        // Elements of other variants are not placed from their own components; they can only
        // receive a box through the variant loop further down.
        if (!element || element->IsKindTwo() || element->GetData().prokavkeyi != loaded->GetVariantKavKeyValue())
            continue;
        ElementBox box;
        // When SpanComponents failed with an error, this continue leads to the loop condition,
        // which sees rc and ends the loop.
        if (!SpanComponents(factory, *element, *loaded, pageWidth, box, rc))
            continue;
        PlaceElement(*element, box, pageWidth);
        if (!box.global)
            continue;
        ZTObjArr variants;
        rc = elements.GetElementVariants(element->GetData().prokeyi, variants);
        for (int32_t v = 0; rc == 0 && v < variants.GetCount(); ++v) {
            const auto *variant = static_cast<const kavKeyObj *>(variants.GetAt(v));
            // The element's own variant was placed just above, so only the others are left.
            // Variants that are not found are skipped without an error.
            if (variant->kavkeyi == element->GetData().prokavkeyi)
                continue;
            if (Element *other = elements.FindElement(proKeyObj(element->GetData().prokeyi, variant->kavkeyi), 0))
                PlaceElement(*other, box, pageWidth);
        }
    }
    return rc;
}

// Brings the stored image usages of the variant file in line with the layout by comparing two key
// sets. With 3 and 5 stored and 5 and 8 placed, 8 is inserted, 3 is deleted and the row of 5 is
// not touched.
int32_t ModDoku::RecordImageUsages(const IxUIDRef &document) {
    DataModelFactory *factory = GetFactory();
    DokSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1 || slug.dvfkey == 0)
        return 0;
    Document *loaded = DocumentMgr(factory).FindDocument(dvfKeyObj(slug.dvfkey));
    // Usages are kept per variant file, so a document that is not loaded or has none is left alone
    // and reported as success.
    if (!loaded || !loaded->IsVariantFileDocument())
        return 0;
    const dvfKeyObj file = loaded->GetDvfKey();
    ClientBvwMgr usages(factory);
    ZTObjArr rows;
    int32_t rc = usages.LoadType4ByObject(file, rows);
    ZTKeyArr stored;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        rc = stored.AddUnique(static_cast<const bvwData *>(rows.GetAt(i))->bvwbldkeyi);
    ZTKeyArr placed;
    if (rc == 0)
        rc = PlacedImages(document, placed);
    // The file's usage of an image, as stored for a variant file.
    const auto usageOf = [&file](int32_t image) {
        // Insertion and deletion both build their key here, so a row taken out is addressed by the
        // same fields with which it was put in.
        bvwKeyObj usage;
        usage.bvwobjkeyi = file.dvfkeyi;
        usage.bvwtyps = kUsageOfFile;
        usage.bvwkavkeyi = 0;
        usage.bvwbldkeyi = image;
        return usage;
    };
    for (int32_t i = 0; rc == 0 && i < placed.GetCount(); ++i) {
        if (stored.Find(placed.GetAt(i)) >= 0)
            continue;
        rc = usages.Insert(usageOf(placed.GetAt(i)));
    }
    ZTObjArr gone;
    // What has to go is collected first and deleted in one call. If an insertion failed before, rc
    // keeps both steps from running and the old rows remain.
    for (int32_t i = 0; rc == 0 && i < stored.GetCount(); ++i) {
        if (placed.Find(stored.GetAt(i)) >= 0)
            continue;
        rc = gone.Add(usageOf(stored.GetAt(i)));
    }
    if (rc == 0 && gone.GetCount() > 0)
        rc = usages.DeleteMany(gone);
    return rc;
}

// Sets flag 10 of each loaded element by whether one of its components sits in a variant file of
// this document's variant. It relies on OnDocSave having checked the factory, and without the
// right to mark it changes nothing and returns 0.
int32_t ModDoku::MarkPlacedElements(Document &loaded, const ZTObjArr &elementKeys) {
    DataModelFactory *factory = GetFactory();
    if (!DocumentRightsMgr(factory).MayMarkPlacedElements(loaded.GetDvfKey()))
        return 0;
    ClientElementMgr elements(factory);
    const kavKeyObj own = loaded.GetVariantKavKey();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < elementKeys.GetCount(); ++i) {
        Element *element = elements.FindElement(*static_cast<const proKeyObj *>(elementKeys.GetAt(i)), 0);
        if (!element)
            continue;
        ZTObjArr components;
        rc = element->LoadComponents(components);
        bool placed = false;
        // One placed component is enough, so the search stops at the first hit. An element without
        // components comes out as not placed and has its flag cleared.
        for (int32_t c = 0; rc == 0 && !placed && c < components.GetCount(); ++c)
            placed = loaded.FindInVariantFiles(*static_cast<const komKeyObj *>(components.GetAt(c)), &own) != 0;
        // If loading the components failed, the flag keeps its old value instead of being cleared
        // on incomplete knowledge.
        if (rc == 0)
            element->SetFlag10(placed ? 1 : 0);
    }
    return rc;
}

// Compares the version that each placed component carries in the layout with that of the loaded
// component. A component that no longer exists loses its page items, a small difference only gets
// the new number written, and a larger one in the main variant has the component laid out again.
int32_t ModDoku::UpdateComponentVersions(const IxUIDRef &document, Document &loaded) {
    DataModelFactory *factory = GetFactory();
    ModCompPtr comp;
    if (!comp)
        return 0;
    ZTObjHashTable placed;
    int32_t rc = comp->CollectDocComponents(document, placed);
    if (rc != 0)
        return rc;
    const bool mainVariant = loaded.VariantMatchesTemplate() != 0;
    ZTObjArr jumped;
    for (ZTObject *at = placed.FirstEntry(); rc == 0 && at; at = placed.NextEntry()) {
        const auto *entry = static_cast<const DocComponent *>(at);
        const LComponent *component =
            FindComponent(factory, entry->ComponentKey.komkeyi, entry->ComponentKey.komkavkeyi);
        if (!component) {
            // An entry can be without page items, and then there is nothing to take out of the
            // layout.
            if (entry->PageItems.GetCount() > 0)
                rc = IxLayObjUtils::RemoveItems(entry->PageItems);
            continue;
        }
        const int16_t version = component->GetData().komvnrs;
        bool jump = false;
        for (int32_t k = 0; rc == 0 && !jump && k < entry->PageItems.GetCount(); ++k) {
            const IxUIDRef &item = *entry->PageItems.GetAt(k);
            KomSlug slug;
            if (IxSlugUtils::GetSlug(item, slug) != 1 || slug.version == version)
                continue;
            // With version 7 stored, an item at 6 only gets the new number. An item at 5 is two
            // behind, so its content counts as outdated and the component is noted for a new
            // layout. Outside the main variant just the number is adjusted, however large the gap.
            if (mainVariant && Ahead(version, slug.version) > 1) {
                jump = true;
                break;
            }
            // Only the version field changes; the rest of the slug just read is written back as it
            // was.
            slug.version = version;
            rc = IxSlugUtils::SetSlugOnItems(item, slug);
        }
        // Text components carry versions in the marks of their stories as well as in the slugs of
        // their frames. After a jump the marks need no visit, since the component is laid out
        // again anyway.
        if (rc == 0 && !jump && component->GetData().komtyps == kTextKind)
            rc = UpdateTextMarkVersions(*entry, mainVariant, jump);
        if (rc == 0 && jump) {
            // The key is taken from the component found, not from the entry: an item placed as
            // (40,3) that was resolved to (40,0) has to be updated as (40,0).
            rc = jumped.Add(komKeyObj(component->GetData().komkeyi, component->GetData().komkavkeyi));
        }
    }
    if (rc != 0 || jumped.GetCount() == 0)
        return rc;
    // The jumped components are laid out again from the database each in place: a forced update
    // of the whole list takes the page items out before it reads the stored layout, so a layout
    // that cannot be read would lose the component from the saved file.
    IxSaveLayerStatus layers(document);
    for (int32_t i = 0; rc == 0 && i < jumped.GetCount(); ++i)
        rc = comp->UpdateComponentInDoc(document, &loaded, *static_cast<const komKeyObj *>(jumped.GetAt(i)));
    return rc;
}

// Applies the rule of UpdateComponentVersions to the marks inside the text. Setting jumped ends
// all three loops at once; marks already renumbered by then keep their new version.
int32_t ModDoku::UpdateTextMarkVersions(const DocComponent &placed, bool mainVariant, bool &jumped) {
    DataModelFactory *factory = GetFactory();
    IxUIDRefList stories;
    int32_t rc = 0;
    for (int32_t k = 0; rc == 0 && !jumped && k < placed.PageItems.GetCount(); ++k) {
        // Groups stand for their members here.
        IxUIDRefList one, members;
        rc = one.Add(*placed.PageItems.GetAt(k));
        IxAllBoxScan scan(&members);
        if (rc == 0)
            rc = IxBoxScaner::ScanList(scan, one, 0, 1);
        for (int32_t m = 0; rc == 0 && !jumped && m < members.GetCount(); ++m) {
            IxUIDRef story;
            int32_t start = 0, end = 0, length = 0;
            // Members that are not text frames have no story and are passed over; that is no error
            // of the save.
            if (IxTextUtils::GetStoryOfFrame(*members.GetAt(m), story, start, end, length) != 0 || story.IsNull())
                continue;
            // Linked frames share one story. Remembering the story makes sure that its marks are
            // walked once, not once per frame.
            if (stories.Find(story) >= 0)
                continue;
            rc = stories.Add(story);
            for (int32_t at = 0; rc == 0 && !jumped;) {
                KomMark mark;
                int32_t markStart = 0, markEnd = 0;
                if (IxMarkTextUtils::GetNextMark(story, at, markStart, markEnd, mark) != 1)
                    break;
                // The search has to move forward each time: it continues at the mark's end, or one
                // position on if the mark is empty. A mark from 10 to 10 found at 10 continues at
                // 11 instead of being found again without end.
                at = markEnd > at ? markEnd : at + 1;
                // The component is looked up for each mark, because a story can hold marks of
                // other components than the placed one. A jump of any of them counts for the
                // placed component.
                const LComponent *component = FindComponent(factory, mark.komkey, mark.kavkey);
                if (!component || component->GetData().komvnrs == mark.version)
                    continue;
                if (mainVariant && Ahead(component->GetData().komvnrs, mark.version) > 1) {
                    jumped = true;
                    break;
                }
                mark.version = component->GetData().komvnrs;
                // The mark is created again over exactly the range it was found at, so the text it
                // covers stays the same and only the version is new.
                rc = IxMarkTextUtils::CreateMark(story, markStart, markEnd - markStart, mark);
            }
        }
    }
    return rc;
}

// Runs before the host writes the file. The order matters: the prepare command first, then the
// rows with SaveDocument, then everything that depends on the saved state, namely the version in
// the document's slug, the image usages and the component versions. Each error ends the handler
// through DokuHandlerScope::Shown.
int32_t ModDoku::OnDocSave(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DokuHandlerScope busy(app);
    SaveProgress progress(app);
    DataModelFactory *factory = GetFactory();
    DokSlug slug;
    // A document without the database slug, or a running batch job, is no error: the handler
    // returns 0 and leaves the document as it is.
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1 || !NoBatchWorkRunning(1))
        return 0;
    const dvfKeyObj file(slug.dvfkey);
    DocumentMgr documents(factory);
    Document *loaded = documents.FindDocument(file);
    if (!loaded)
        return 0;

    progress.Next();
    int32_t componentsSaved = 0;
    auto *prepare = new (std::nothrow) CmdSavePrepDoc(app);
    if (prepare) {
        prepare->SetDocument(loaded);
        prepare->SetProgress(progress.Get());
        // The command writes through this pointer into a local variable, which is valid because it
        // is processed before this function returns.
        prepare->SetComponentsSavedOut(&componentsSaved);
        prepare->SetModule(this);
    }
    if (SubErrHand *errors = SubErrHand::GetInstance())
        ZTDiscard(errors->WriteLogA(ZTString("SAVE: Start CmdSavePrepDoc")), "a log line");
    // A failed allocation was only skipped over above; here it becomes the error that stops the
    // save.
    int32_t rc = prepare ? IxCmdUtils::ProcessCommand(document, prepare, 1) : ZTErr::ALLOCERR;
    if (rc != 0)
        return DokuHandlerScope::Shown(rc);

    progress.Next();
    int32_t changed = 0;
    rc = documents.HasWorkflowStatusChanged(file, changed);
    if (rc != 0)
        return DokuHandlerScope::Shown(rc);
    // The note informs only; its answer is discarded and the save goes on.
    if (changed)
        ZTDiscard(Alert(kTextStatusChanged, IxAlertOk, kKindNote, 1), "a note");

    progress.Next();
    ClientRightsMgr rights(factory);
    // The rights are read anew at this point, ahead of the question in MarkPlacedElements whether
    // elements may be marked.
    rc = rights.LoadUserRights(rights.GetUserKey());
    if (rc != 0)
        return DokuHandlerScope::Shown(rc);

    progress.Next();
    int32_t first = 0, last = 0;
    loaded->GetPageRange(first, last);
    ZTObjArr elementKeys;
    rc = ClientElementMgr(factory).SelectCatalogElements(loaded->GetKatKey(), first, last, elementKeys);
    if (rc == 0)
        rc = MarkPlacedElements(*loaded, elementKeys);
    ZTObjArr exports;
    // Has to run before SaveDocument: it finds changed references by comparing the loaded elements
    // with their stored rows, and after the save the two would no longer differ.
    if (rc == 0 && CentralConfig(factory).IsCustomer(kCustomerTextExport))
        rc = CollectChangedReferences(elementKeys, exports);
    // A layout changed in the host alone (placeholders brought up to date, say) changes the
    // variant file although no row of the database did: its row is written and the file server
    // gets the next version, instead of keeping the layout as it was before.
    if (rc == 0 && IxDocUtils::IsModified(document))
        if (DocVarFile *variantFile = loaded->FindVariantFile(file))
            if (variantFile->GetState().GetState() <= 1)
                variantFile->GetState().SetState(2);
    // A row changed in the database since it was read is the user's question: overwrite it,
    // take the database's values, or stop the save.
    VeskMergeObjectHelper merge;
    if (rc == 0)
        rc = documents.SaveDocument(file, progress.Get(), &merge);
    if (rc != 0)
        return DokuHandlerScope::Shown(rc);
    ZTPausePoint::Reach("document-rows-saved");

    loaded->SetMarked(2, 1);
    // The version is read only after SaveDocument, so that the slug written into the layout names
    // the version just stored and not the one before it.
    slug.version = loaded->GetVariantFileVersion();
    // The error is held back instead of returned at once, so that the notification about saved
    // components still goes out. The text export is left out in that case.
    const int32_t slugError = IxSlugUtils::SetSlug(document, slug);
    if (slugError == 0 && exports.GetCount() > 0) {
        rc = ClientElementMgr(factory).ExportTexts(exports);
        if (rc != 0)
            return DokuHandlerScope::Shown(rc);
    }
    if (componentsSaved)
        IxCmdUtils::NotifyDocumentChanged(document);
    if (slugError != 0)
        return DokuHandlerScope::Shown(slugError);

    progress.Next();
    rc = RecordImageUsages(document);
    if (rc != 0)
        return DokuHandlerScope::Shown(rc);

    // The sixth and last call, one for each entry of kProgressTexts. A further step in this
    // function needs a further text there, otherwise its Next() shows nothing.
    progress.Next();
    // Runs after the prepare command and the save of the rows, so the layout is compared with the
    // component versions that hold after them.
    rc = UpdateComponentVersions(document, *loaded);
    if (rc != 0)
        return DokuHandlerScope::Shown(rc);
    return DokuHandlerScope::Shown(SyncLinkedOffers(*loaded));
}

// Collects the elements whose reference in memory differs from the stored row. The result is used
// only after the save has succeeded, but the comparison works only before it.
int32_t ModDoku::CollectChangedReferences(const ZTObjArr &elementKeys, ZTObjArr &exports) {
    DataModelFactory *factory = GetFactory();
    ClientElementMgr elements(factory);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < elementKeys.GetCount(); ++i) {
        const auto *key = static_cast<const proKeyObj *>(elementKeys.GetAt(i));
        const Element *element = elements.FindElement(*key, 0);
        // An element that is not loaded cannot have been changed here, so there is nothing to
        // compare.
        if (!element)
            continue;
        proData row;
        rc = ClientProMgr(factory).LoadByKey(*key, row);
        if (rc == 0 && row.prorefs != element->GetData().prorefs) {
            rc = exports.Add(*key);
        }
    }
    return rc;
}

// Goes through the given file keys and aligns those that belong to the same document variant as
// the saved file and are open in the host. The first failing command ends the loop, and files
// after it are not aligned.
int32_t ModDoku::AlignOpenSiblings(const Document &saved, const ZTKeyArr &recent) {
    DataModelFactory *factory = GetFactory();
    DocumentMgr documents(factory);
    IModuleApp *app = GetApp();
    for (int32_t i = 0; i < recent.GetCount(); ++i) {
        const int32_t file = recent.GetAt(i);
        // The saved file itself is turned into a null pointer, so that the same test skips it
        // together with files that are not loaded.
        const Document *other = file == saved.GetDvfKey().dvfkeyi ? nullptr : documents.FindDocument(dvfKeyObj(file));
        if (!other || other->GetDvaKeyValue() != saved.GetDvaKeyValue())
            continue;
        IxUIDRef open;
        // Being loaded is not enough: the layout must be found by its file key, be open in the
        // host and be in this module's own list of open documents.
        if (SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(file), open) != 1 || open.IsNull() ||
            !IxDocUtils::IsDocOpen(open) || m_openDocuments.Find(open) < 0)
            continue;
        auto *align = new (std::nothrow) CmdAlignDoc(app);
        if (align) {
            align->SetSource(saved.GetDvfKey());
            align->SetTargetFile(dvfKeyObj(file));
            align->SetProgress(app ? app->GetProgressNotifier() : nullptr);
        }
        if (const int32_t rc = RunCommand(open, align, 0); rc != 0)
            return rc;
    }
    return 0;
}

int32_t ModDoku::OnDocSaved(const IxUIDRef &document, const ZTKeyArr &recent) {
    IModuleApp *app = GetApp();
    DokuHandlerScope busy(app);
    // Remembered before anything else, because the name, the grids and the boxes set below change
    // the document. It is put back at the end on each path, which is why the errors in between are
    // collected in rc instead of returned.
    const int32_t modified = IxDocUtils::IsModified(document);
    DataModelFactory *factory = GetFactory();
    DokSlug slug;
    int32_t rc = 0;
    if (factory && IxSlugUtils::GetSlugUnchecked(document, slug) == 1) {
        const dvfKeyObj file(slug.dvfkey);
        Document *loaded = DocumentMgr(factory).FindDocument(file);
        if (!loaded) {
            // Unlike in OnDocSave, a document with a slug but no loaded counterpart is an error
            // here.
            rc = VESKNGERR_DOK_NOTFOUND;
        } else {
            ZTWString name, second;
            // The texts get a length limit of 255. The fourth argument is 1 while batch work is
            // running and 0 otherwise.
            loaded->BuildVariantFileDisplayTexts(file, name, second, NoBatchWorkRunning(0) ? 0 : 1, 255);
            rc = IxDocUtils::SaveDocumentAs(document, name, second);
            // The other open files of the document variant take over what this save stored.
            if (rc == 0)
                rc = AlignOpenSiblings(*loaded, recent);
            // The save took the page grids off for the file; the open document shows them again.
            if (rc == 0)
                rc = RunCommand(document, new (std::nothrow) CmdDeleteAllGridsFromDoc(), 0);
            if (rc == 0) {
                auto *grids = new (std::nothrow) CmdPutAllGridsIntoDoc(factory);
                if (grids)
                    grids->SetDocumentFile(file);
                // Runs only after the deletion of the grids has succeeded, so that the new ones
                // are not laid over old ones.
                rc = RunCommand(document, grids, 0);
            }
            // The save showed every component box; those the document keeps hidden go again.
            const int32_t shown = loaded->GetOutputOptions() & CmdShowHideCompBoxes::kShowAll;
            if (rc == 0 && shown != CmdShowHideCompBoxes::kShowAll) {
                auto *boxes = new (std::nothrow) CmdShowHideCompBoxes();
                if (boxes) {
                    boxes->SetFlags(shown);
                    boxes->SetDelete(0);
                }
                rc = RunCommand(document, boxes, 1);
            }
        }
    }
    IxDocUtils::SetModified(document, modified);
    return DokuHandlerScope::Shown(rc);
}

// Prepares a layout that leaves the database: the command gets its options from the central
// configuration, and after its success the document is detached from the module.
int32_t ModDoku::OnDocSaveAs(const IxUIDRef &document) {
    IModuleApp *app = GetApp();
    DokuHandlerScope busy(app);
    DataModelFactory *factory = GetFactory();
    DokSlug slug;
    if (!factory || IxSlugUtils::GetSlugUnchecked(document, slug) != 1)
        return 0;
    auto *prepare = new (std::nothrow) CmdSaveAsPrepDoc;
    if (!prepare)
        return DokuHandlerScope::Shown(ZTErr::ALLOCERR);
    ZTWConfig *central = nullptr;
    int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    if (rc != 0 || !central) {
        // The command has not been handed to ProcessCommand yet, so it still belongs to this
        // function and is deleted here. After the call below it is not touched again.
        delete prepare;
        return DokuHandlerScope::Shown(rc);
    }
    // These values hold when a section or an entry is absent: strikes and image slugs stay, images
    // are loaded in high resolution and assets are renamed.
    int32_t strikes = 0, slugs = 0, highRes = 1, rename = 1;
    if (central->SetSectionA("Strike", 0) == 0)
        ZTDiscard(central->GetBool("AlwaysRemoveStrikesOnExport", strikes, 0), "absent: the default");
    if (central->SetSectionA("Images", 0) == 0) {
        ZTDiscard(central->GetBool("AlwaysRemoveSlugsOnExport", slugs, 0), "absent: the default");
        ZTDiscard(central->GetBool("UseHighResOnSaveAs", highRes, 1), "absent: the default");
        ZTDiscard(central->GetBool("RenameAssetsOnSaveAs", rename, 1), "absent: the default");
    }
    // The key comes from the slug read at the start, so it is still at hand after the command for
    // releasing the document.
    const dvfKeyObj file(slug.dvfkey);
    prepare->SetFile(file);
    prepare->SetRemoveStrikes(strikes);
    prepare->SetRemoveImageSlugs(slugs);
    prepare->SetLoadImages(highRes);
    prepare->SetRenameAssets(rename);
    rc = IxCmdUtils::ProcessCommand(document, prepare, 1);
    // Only a successful command detaches the document. After a failure it stays loaded, stays in
    // the list of open documents and keeps its context, so work on it can go on.
    if (rc == 0) {
        DocumentMgr(factory).ReleaseDocument(file, 1);
        RemoveOpenDocument(document);
        ModContextPtr context;
        // Empty keys tell the context that no database document is current any more.
        if (context)
            context->SetDocument(dvfKeyObj(), kavKeyObj());
        IxCmdUtils::NotifyDocumentChanged(document);
    }
    return DokuHandlerScope::Shown(rc);
}

// Runs only the prepare command, with transfer options given by the caller; the rows, the slug and
// the usages are not saved here as they are in OnDocSave. The parameter type accepts only an array
// of exactly nine options, so a shorter one does not compile.
int32_t ModDoku::PrepareSave(const IxUIDRef &document, Document *loaded, const int32_t (&options)[9],
                             ZTNotify *progress) {
    auto *prepare = new (std::nothrow) CmdSavePrepDoc(GetApp());
    if (!prepare)
        return ZTErr::ALLOCERR;
    prepare->SetDocument(loaded);
    prepare->SetTransferOptions(options);
    prepare->SetProgress(progress);
    prepare->SetModule(this);
    return IxCmdUtils::ProcessCommand(document, prepare, 1);
}
