/*
 * Writes changes made in a section document back into the database, spread by spread.
 * ReimportSectionDocument runs the document check, gives each text chain one instance slug and
 * calls ImportSpread for the slug's file keys in order. ImportSpread loads the database document,
 * saves the known components, marks those gone from the spread, makes components of new objects,
 * then saves and releases the document. Slugs on the page items carry the state between these
 * steps, so their order matters. Errors are return codes, and the first one ends the run.
 */
#include "modules/sections/sections/SectionReimport.h"

#include "app/contracts/DocComponent.h"
#include "app/core/Log.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/core/VeskMergeObjectHelper.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/artData.h"
#include "datamodel/bldData.h"
#include "datamodel/bozData.h"
#include "datamodel/crmData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/kvtData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/SectionSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextBoxScan.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/values/ImageAssignment.h"
#include "modules/pictures/ZTPict2.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientLogoMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdReadCompFromDoc.h"
#include "modules/compcmds/CmdSaveComp.h"
#include "modules/compcmds/CmdUpdateCorrectionLayerComps.h"
#include "modules/sections/sections/DocSectionInstance.h"
#include "modules/sections/sections/ModSection.h"
#include "modules/sections/sections/ModSectionUI.h"
#include "modules/sections/sections/SectionCheck.h"
#include "modules/sections/sections/SectionInstanceScanner.h"
#include "modules/templates/UniqueName.h"

#include <memory>
#include <new>
#include <vector>

namespace section_reimport {

constexpr int32_t kBuckets = 101;
constexpr int32_t kText = 1;
constexpr int32_t kLayout = 2;
constexpr int32_t kAsset = 3;
constexpr int32_t kCopyTextBox = 4;
constexpr int32_t kLogo = 5;
constexpr int32_t kCopyTextBoxName = 0x60057;
constexpr int32_t kLongestName = 80;
// Elements of a page carry no images of their own.
constexpr int16_t kPageElement = 2;

// The element's component names, for a new name that clashes with none of them.
int32_t ElementComponentNames(DataModelFactory *factory, const komData &row, int32_t variant, LBArray2 &names) {
    ClientElementMgr elements(factory);
    // A component without a variant of its own, komkavkeyi 0, has its element looked up under the
    // variant passed in.
    Element *element = elements.FindElement(proKeyObj(row.komprokeyi, row.komkavkeyi ? row.komkavkeyi : variant), 0);
    if (!element)
        return VESKNGERR_PRO_NOTFOUND;
    return element->ListComponentNames(names);
}

// Whether the assignments hold the image with the assignment type.
bool HoldsImage(const ZTObjArr &assigned, int32_t image, int16_t type) {
    // Image and type must match in the same assignment; the same image assigned with another type
    // does not count.
    for (int32_t k = 0; k < assigned.GetCount(); ++k) {
        const auto *assignment = dynamic_cast<const bozKeyObj *>(assigned.GetAt(k));
        if (assignment && assignment->bozbldkeyi == image && assignment->boztyps == type)
            return true;
    }
    return false;
}

} // namespace section_reimport

int32_t SectionReimport::ReimportSectionDocument(const IxUIDRef &document, const IxUIDRefList &spreads) {
    // The previous state is kept and put back on both ways out, so a caller that was already busy
    // stays busy.
    const int32_t busy = m_app.IsBusy();
    ZTDiscard(m_app.SetBusy(1), "the busy flag only keeps idle work away");
    int32_t rc = 0;
    IModSection *sections = FindModSection();
    SectionSlug slug;
    if (!sections || !sections->IsEnabled() || !m_app.GetDataModelFactory())
        rc = VESKNGERR_SECTION_DOCUMENTS_OFF;
    else if (IxSlugUtils::GetSlugUnchecked(document, slug) == 0)
        rc = VESKNGERR_NOT_SECTION_DOCUMENT;
    // Where a success message used to stand, the user learns why nothing was imported.
    if (rc != 0) {
        ZTDiscard(m_app.SetBusy(busy), "the busy flag only keeps idle work away");
        IxErrorAlert(rc);
        return rc;
    }
    // One nesting level of the application's progress for the whole write-back; the database
    // documents' loads and saves show theirs inside it.
    m_progress = m_app.GetProgressNotifier();
    if (m_progress)
        m_progress->Begin(0);
    // The check runs before the text chains and spreads are touched, so a blocking finding ends
    // the run before any of the steps below has written something.
    rc = CheckSpreads(document, spreads);
    IxUIDRefList all;
    if (rc == 0)
        rc = IxUIDRefUtils::GetSpreads(document, all);
    if (rc == 0)
        rc = UnifyTextChainInstances(document);
    // Key j of the slug belongs to spread j. Spreads beyond the last key are not visited.
    for (int32_t j = 0; rc == 0 && j < slug.dokkeys.GetCount(); ++j) {
        // A slug that names more spreads than the document has cannot be written back safely.
        if (j >= all.GetCount()) {
            rc = InErr::UNKNOWN_ERROR;
            break;
        }
        // An empty selection means all spreads. Skipping a spread still advances j, which keeps
        // keys and spreads paired.
        if (spreads.GetCount() > 0 && spreads.Find(*all.GetAt(j)) < 0)
            continue;
        // Each call saves and releases its own database document, so an error on the third spread
        // leaves the first two written.
        rc = ImportSpread(document, *all.GetAt(j), j, slug.dokkeys.GetAt(j), slug.kavkey);
    }
    if (rc == 0) {
        ZTWPath path;
        // A document without a file path is not saved here, and the import still counts as
        // successful.
        if (IxDocUtils::GetDocFilePath(document, path) == 0 && path.GetPartCount() > 0)
            rc = IxDocUtils::SaveDocumentToPath(document, path);
    }
    // Closes the level opened above after an error too; an End left out would leave the progress
    // nested.
    if (m_progress)
        m_progress->End();
    m_progress = nullptr;
    ZTDiscard(m_app.SetBusy(busy), "the busy flag only keeps idle work away");
    if (rc == 0) {
        ZTWString text = GetTextById(kImportedText);
        if (text.IsEmpty())
            text = ZTWString(u"The changes in section document were imported");
        ZTDiscard(IxModalAlert(text, IxAlertOk, 1, IxAlertOk), "the message only tells what was done");
    }
    return rc;
}

int32_t SectionReimport::CheckSpreads(const IxUIDRef &document, const IxUIDRefList &spreads) {
    // m_selection holds the spreads only while the checks run and is emptied on both ways out,
    // because an empty selection stands for the whole document.
    m_selection.SetSize(0);
    if (const int32_t rc = m_selection.Append(spreads)) {
        m_selection.SetSize(0);
        return rc;
    }
    ZTObjArr rules, logKeys;
    int32_t rc = rules.Add(crmKeyObj(SectionCheck::kRule));
    if (rc == 0)
        m_app.RunDocumentChecks(document, rules, logKeys);
    m_selection.SetSize(0);
    LogMgr logs(m_app.GetDataModelFactory());
    for (int32_t i = 0; rc == 0 && i < logKeys.GetCount(); ++i) {
        const auto *entry = dynamic_cast<const Log *>(logs.FindLogEntry(*logKeys.GetAt(i)));
        // An entry with marker 1 lets the import go on; an entry with another marker, or one that
        // cannot be found again, stops it.
        if (!entry || entry->marker != 1)
            rc = VESKNGERR_DOC_CHECK_FAILED;
    }
    return rc;
}

int32_t SectionReimport::ImportSpread(const IxUIDRef &document, const IxUIDRef &spread, int32_t spreadIndex,
                                      int32_t fileKey, int32_t variant) {
    DocumentMgr documents(m_app.GetDataModelFactory());
    const dvfKeyObj file(fileKey);
    Document *loaded = nullptr;
    int32_t rc = documents.LoadDocumentDefaultPagination(file, kavKeyObj(variant), kavKeyObj(variant), m_progress,
                                                         &loaded, 1, 1);
    // Remembers that there is a load to give back, since rc may change in the steps below; the
    // release at the end depends on this flag and not on rc.
    const bool opened = rc == 0 && loaded;
    if (rc == 0 && !loaded)
        rc = VESKNGERR_DOK_NOTFOUND;
    IxUIDRef page;
    IxUIDRefUtils::GetGeometryChild(page, spread, 0);
    // The index of the spread's first page within the section document is the page offset for the
    // commands. The error value -1 is caught before it can be used as one.
    const int32_t pageIndex = rc == 0 ? IxPageUtils::GetPageIndex(page, document) : -1;
    if (rc == 0 && pageIndex < 0)
        rc = InErr::UNKNOWN_ERROR;
    // Has to come before WriteNewObjects: it takes the slugs off items whose component no longer
    // exists, and only then does the search for new objects find them.
    if (rc == 0)
        rc = WriteInstances(document, *loaded, fileKey, variant, pageIndex);
    if (rc == 0)
        rc = MarkUnplaced(document, *loaded, spreadIndex, fileKey, variant);
    if (rc == 0)
        rc = WriteNewObjects(document, *loaded, spreadIndex, fileKey, pageIndex);
    // Runs after the components are written and before the save, so that what it changes in the
    // loaded document is saved along with them.
    if (rc == 0) {
        auto *command = new (std::nothrow) CmdUpdateCorrectionLayerComps(&m_app);
        if (!command)
            rc = ZTErr::ALLOCERR;
        else {
            command->SetDocument(loaded);
            rc = IxCmdUtils::ProcessCommand(document, command);
        }
    }
    // After an error in one of the steps SaveDocument is skipped and the document is only
    // released.
    if (rc == 0) {
        VeskMergeObjectHelper merge;
        rc = documents.SaveDocument(file, m_progress, &merge);
    }
    if (opened)
        documents.ReleaseDocument(file, 1);
    return rc;
}

int32_t SectionReimport::WriteInstances(const IxUIDRef &document, Document &loaded, int32_t fileKey, int32_t variant,
                                        int32_t pageOffset) {
    ZTObjHashTable instances(section_reimport::kBuckets);
    SectionInstanceScanner scanner(fileKey, instances);
    // The scan covers the whole section document and not just the current spread; the file key in
    // the scanner does the selecting.
    if (const int32_t rc = IxBoxScaner::Scan(scanner, document))
        return rc;
    ClientComponentMgr components(m_app.GetDataModelFactory());
    ZTObjArr handled;
    int32_t rc = 0;
    for (ZTObject *entry = instances.FirstEntry(); rc == 0 && entry; entry = instances.NextEntry()) {
        auto *instance = dynamic_cast<DocSectionInstance *>(entry);
        if (!instance)
            continue;
        const komKeyObj key = instance->GetComponentKey();
        bool seen = false;
        // The first instance of a component updates it, and a further one becomes a component of
        // its own. If instances 3 and 8 both name component 50, the one the table yields first is
        // saved as 50 and the other is copied.
        for (int32_t i = 0; i < handled.GetCount() && !seen; ++i)
            seen = handled.GetAt(i)->Compare(key) == 0;
        if (seen) {
            // The loop condition tests rc after the continue, so an error from the copy still ends
            // the loop.
            rc = CopyAsNewComponent(document, loaded, *instance, fileKey, pageOffset);
            continue;
        }
        LComponent *component = key.komkeyi ? components.FindComponent(key, 0) : nullptr;
        if (!component) {
            // Its slugs go, so that the items count as new objects.
            KomSlug noComponent;
            SectionInstSlug noInstance;
            rc = IxSlugUtils::SetSlugOnList(instance->GetItems(), noComponent);
            // Both slugs have to go: WriteNewObjects finds items by the missing instance slug and
            // then leaves out those that still carry a component key.
            if (rc == 0)
                rc = IxSlugUtils::SetSlugOnList(instance->GetItems(), noInstance);
            continue;
        }
        rc = loaded.SetComponentPlaced(key, kavKeyObj(variant), 1, 0, 0, -1);
        // Read before ConvertCopyText, which can turn a text component into a copy text box. The
        // type is read again below, so wasText and copyText together mean that it was converted in
        // this run.
        const bool wasText = component->GetData().komtyps == section_reimport::kText;
        if (rc == 0 && wasText)
            rc = ConvertCopyText(document, *component, instance->GetItems());
        auto *command = rc == 0 ? new (std::nothrow) CmdSaveComp(&m_app) : nullptr;
        if (rc == 0 && !command)
            rc = ZTErr::ALLOCERR;
        if (rc == 0) {
            const bool copyText = component->GetData().komtyps == section_reimport::kCopyTextBox;
            command->SetDocument(&loaded);
            command->SetComponent(key);
            // An error here does not skip the setters that follow; the command is deleted after
            // them, as it has not yet been handed to ProcessCommand.
            rc = command->SetItems(instance->GetItems());
            command->SetSwitches(copyText ? 1 : 0, 1, 1);
            command->SetPageOffset(pageOffset);
            // Only the texts go between the stored layout and the page items; a copy text box
            // keeps every part, and one converted just now has its text components assigned.
            if (!copyText)
                command->SetCopyFlags(1);
            command->SetSaveTextComponents(0);
            command->SetAssignTextComponents(copyText && wasText ? 1 : 0);
            if (rc != 0)
                delete command;
        }
        if (rc == 0) {
            // The instance goes where the component's slug went.
            IxUIDRefList saved;
            // The command fills this list while it is processed, so the list must outlive the
            // ProcessCommand call.
            command->SetSavedItemsOut(&saved);
            // The command path owns it from here.
            rc = IxCmdUtils::ProcessCommand(document, command);
            SectionInstSlug mine(fileKey, instance->GetInstance());
            if (rc == 0)
                rc = IxSlugUtils::SetSlugOnList(saved, mine);
        }
        // Recorded only after the save and the slugs succeeded; from then on the same key leads to
        // CopyAsNewComponent.
        if (rc == 0)
            rc = handled.Add(key);
    }
    return rc;
}

// The counterpart of WriteInstances, which marks the saved components as placed: the file's
// components that are not on the spread are marked as not placed. If the file lists 11, 12 and 13
// and the spread shows 11 and 13, only 12 is changed.
int32_t SectionReimport::MarkUnplaced(const IxUIDRef &document, Document &loaded, int32_t spreadIndex, int32_t fileKey,
                                      int32_t variant) {
    ModCompPtr module;
    ZTObjHashTable placed(section_reimport::kBuckets);
    if (module)
        if (const int32_t rc = module->CollectDocComponentsInRange(document, spreadIndex, spreadIndex, placed))
            return rc;
    ClientComponentMgr components(m_app.GetDataModelFactory());
    ZTObjArr keys;
    if (const int32_t rc = components.SelectDocumentComponents(dvfKeyObj(fileKey), keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(keys.GetAt(i));
        // A key whose component cannot be found is passed over, so it neither stops the loop nor
        // gets a mark.
        if (!key || !components.FindComponent(*key, 0))
            continue;
        bool onSpread = false;
        for (ZTObject *entry = placed.FirstEntry(); entry && !onSpread; entry = placed.NextEntry())
            if (const auto *found = dynamic_cast<const DocComponent *>(entry))
                onSpread = found->ComponentKey.komkeyi == key->komkeyi;
        if (onSpread)
            continue;
        if (const int32_t rc = loaded.SetComponentPlaced(*key, kavKeyObj(variant), 0, 0, 0, -1))
            return rc;
    }
    return 0;
}

// Linked text frames can carry different instance slugs, and WriteInstances would then spread one
// text over several instances. This writes a single slug to the whole chain before any spread is
// imported.
int32_t SectionReimport::UnifyTextChainInstances(const IxUIDRef &document) {
    IxUIDRefList frames;
    IxTextBoxScan scan(&frames);
    if (const int32_t rc = IxBoxScaner::Scan(scan, document))
        return rc;
    IxUIDRefList visited;
    for (int32_t i = 0; i < frames.GetCount(); ++i) {
        const IxUIDRef frame = *frames.GetAt(i);
        if (visited.Find(frame) >= 0 || !IxLayObjUtils::IsTextFrame(frame))
            continue;
        IxUIDRefList chain;
        SectionInstSlug chosen;
        bool found = false;
        IxUIDRef current;
        // The scan may meet a chain in the middle, so the walk starts at its first frame to cover
        // all of it.
        IxTextUtils::GetFirstFrame(current, frame);
        // The visited list ends the walk if the links lead back to a known frame, and it keeps the
        // outer loop from handling the chain again from another of its frames.
        while (!current.IsNull() && visited.Find(current) < 0) {
            if (const int32_t rc = chain.Add(current))
                return rc;
            if (const int32_t rc = visited.Add(current))
                return rc;
            SectionInstSlug slug;
            if (IxSlugUtils::GetSlug(current, slug)) {
                // The first slug met fixes the file, and only a lower instance number of that file
                // replaces it. With file 5 number 9, file 7 number 2 and file 5 number 4, the
                // choice is 5/9, stays 5/9 and ends as 5/4.
                if (!found || (slug.dvfkey == chosen.dvfkey && slug.secinst < chosen.secinst))
                    chosen = slug;
                found = true;
            }
            IxUIDRef next;
            IxTextUtils::GetNextFrame(next, current);
            current = next;
        }
        // Single frames and chains without a slug stay as they are. In other chains a frame that
        // had no slug gets the chosen one too, so it is not taken for a new object later.
        if (chain.GetCount() > 1 && found)
            if (const int32_t rc = IxSlugUtils::SetSlugOnList(chain, chosen))
                return rc;
    }
    return 0;
}

// Tells whether the text of the items consists of component marks without a gap. It starts from 0,
// sets the flag when a story passes, and a later story that fails takes it back.
int32_t SectionReimport::IsCopyTextOnly(const IxUIDRef &document, const IxUIDRefList &items, int32_t &flag) {
    (void)document;
    flag = 0;
    IxUIDRefList stories;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &frame = *items.GetAt(i);
        if (!IxLayObjUtils::IsTextFrame(frame))
            break;
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        // A frame whose story cannot be read counts as not being copy text; the import goes on
        // with return value 0.
        if (IxTextUtils::GetStoryOfFrame(frame, story, start, end, length) != 0) {
            flag = 0;
            return 0;
        }
        // Several frames can show the same story, which needs checking only once.
        if (story.IsNull() || stories.Find(story) >= 0)
            continue;
        if (stories.Add(story) != 0) {
            flag = 0;
            return ZTErr::ALLOCERR;
        }
        // Marks from the start of the story must follow one another up to the end of the range.
        int32_t position = 0;
        int32_t marks = 0;
        bool gap = false;
        // In a story of length 20, marks from 0 to 12 and 12 to 20 move the position to 20. Marks
        // from 0 to 12 and 13 to 20 stop the loop at 13 with a gap.
        for (;;) {
            KomMark mark;
            int32_t markStart = 0, markEnd = 0;
            // A mark that does not end after its start would leave the position where it is, so it
            // ends the loop like a missing mark.
            if (IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) != 1 || markEnd <= markStart)
                break;
            if (markStart != position) {
                gap = true;
                break;
            }
            ++marks;
            position = markEnd;
        }
        // The frame's range takes in the story's closing character, which is no text.
        if (!gap && position < (end < length ? end : length))
            gap = true;
        // An empty story has no marks and therefore does not pass. With a range end of 21 and a
        // length of 20, marks up to 20 are enough, while marks up to 18 count as a gap.
        if (marks == 0 || gap) {
            flag = 0;
            return 0;
        }
        flag = 1;
    }
    return 0;
}

int32_t ModSectionUI::ReimportSectionDocument(const IxUIDRef &document, const IxUIDRefList &spreads) {
    IModuleApp *app = GetApp();
    // Without the application nobody is logged in: there is nothing to write back into.
    return app ? SectionReimport(*app, ReimportSelection).ReimportSectionDocument(document, spreads)
               : VESKNGERR_SECTION_DOCUMENTS_OFF;
}

// Turns a text component whose items hold nothing but component marks into a copy text box with a
// new, unique name. Other components are left as they are, with return value 0.
int32_t SectionReimport::ConvertCopyText(const IxUIDRef &document, LComponent &component, const IxUIDRefList &items) {
    int32_t copyTextOnly = 0;
    if (const int32_t rc = IsCopyTextOnly(document, items, copyTextOnly))
        return rc;
    if (!copyTextOnly)
        return 0;
    // Works on a copy of the row, so an error while listing the names leaves the component
    // unchanged.
    komData row = component.GetData();
    LBArray2 names;
    const int32_t listed =
        section_reimport::ElementComponentNames(m_app.GetDataModelFactory(), row, row.komkavkeyi, names);
    // A missing element only means that there are no names to avoid; other errors end the import.
    if (listed != 0 && listed != VESKNGERR_PRO_NOTFOUND)
        return listed;
    ZTWString wished = GetTextById(section_reimport::kCopyTextBoxName);
    if (wished.IsEmpty())
        wished = ZTWString(u"Copy text box");
    row.komtyps = section_reimport::kCopyTextBox;
    row.komlf1i = 0;
    MakeUniqueName(row.kombezc, names, wished, section_reimport::kLongestName);
    // The save that follows writes it.
    return component.SetData(row, 0);
}

// Makes a component of its own from a further instance of one that was already saved in this run.
// It takes over the original's row with a new name and without the key, and the items then get the
// slug of the same instance number again.
int32_t SectionReimport::CopyAsNewComponent(const IxUIDRef &document, Document &loaded, DocSectionInstance &instance,
                                            int32_t fileKey, int32_t pageOffset) {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    LComponent *component = ClientComponentMgr(factory).FindComponent(instance.GetComponentKey(), 0);
    if (!component)
        return 0;
    komData row = component->GetData();
    LBArray2 names;
    // Without its element the copy stays as it is.
    if (section_reimport::ElementComponentNames(factory, row, loaded.GetKavKeyValue(), names) != 0)
        return 0;
    // MakeUniqueName writes into row.kombezc, so the wished name is passed as a separate copy.
    const ZTWString own = row.kombezc;
    MakeUniqueName(row.kombezc, names, own, section_reimport::kLongestName);
    // The original's key must not go along, or the command would be given the row of the existing
    // component.
    row.komkeyi = 0;
    auto *command = new (std::nothrow) CmdReadCompFromDoc(&m_app);
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(&loaded);
    command->SetRow(row);
    command->SetAutomatic(1);
    command->SetShowDialog(0);
    command->SetPageOffsetCorrection(pageOffset);
    // The command has not been processed yet at this point, so it is deleted here when it does not
    // take the items.
    if (const int32_t rc = command->SetItems(instance.GetItems())) {
        delete command;
        return rc;
    }
    // The instance goes where the new component's slug went.
    IxUIDRefList used;
    command->SetItemsUsedOut(&used);
    // The command path owns it from here.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, command))
        return rc;
    SectionInstSlug mine(fileKey, instance.GetInstance());
    return IxSlugUtils::SetSlugOnList(used, mine);
}

// Makes components of the page items on one spread that carry neither an instance slug nor a
// component key. For each object it settles the kind, the name and the element, has a command read
// it from the layout, and then gives the items a new instance number.
int32_t SectionReimport::WriteNewObjects(const IxUIDRef &document, Document &loaded, int32_t spreadIndex,
                                         int32_t fileKey, int32_t pageOffset) {
    IModSection *sections = FindModSection();
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!sections || !factory)
        return 0;
    ZTObjHashTable objects(section_reimport::kBuckets);
    SectionInstanceScanner scanner(objects, 0);
    if (const int32_t rc = IxBoxScaner::Scan(scanner, document, spreadIndex, spreadIndex))
        return rc;
    ZTObjHashTable used(section_reimport::kBuckets);
    SectionInstanceScanner numbers(used, 1);
    // The objects come from one spread, but instance numbers must be unique in the whole section
    // document, so this second scan covers all spreads and files.
    if (const int32_t rc = IxBoxScaner::Scan(numbers, document))
        return rc;
    const int32_t firstFree = numbers.GetCounter();
    IxUIDRefList handled;
    for (ZTObject *entry = objects.FirstEntry(); entry; entry = objects.NextEntry()) {
        auto *object = dynamic_cast<DocSectionInstance *>(entry);
        // Skips an object whose first item was already taken in as part of an earlier, expanded
        // object.
        if (!object || object->GetItems().GetCount() == 0 || handled.Find(*object->GetItems().GetAt(0)) >= 0)
            continue;
        // Items of components are no new objects.
        IxUIDRefList items;
        for (int32_t i = 0; i < object->GetItems().GetCount(); ++i) {
            KomSlug slug;
            const IxUIDRef &item = *object->GetItems().GetAt(i);
            // An item can lack the instance slug and still belong to a component; such items are
            // left out here.
            if (IxSlugUtils::GetSlug(item, slug) != 1 || slug.komkey == 0)
                if (const int32_t rc = items.Add(item))
                    return rc;
        }
        if (items.GetCount() == 0)
            continue;
        IxUIDRefList expanded;
        IxLayObjUtils::ExpandItems(items, expanded, 1);
        // The expanded list is recorded and not just the items themselves, so the parts found by
        // the expansion are not imported a second time as objects of their own.
        if (const int32_t rc = handled.Append(expanded))
            return rc;
        komData row;
        // Layout is the kind for whatever the tests below do not recognise, for example a graphic
        // frame without content.
        row.komtyps = section_reimport::kLayout;
        row.komplas = 1;
        row.komdokkeyi = loaded.GetDokKeyValue();
        LvaSlug logo;
        // The logo slug is tested before the kind of frame, so a graphic frame that carries one
        // becomes a logo and not an asset.
        if (IxSlugUtils::GetSlug(*items.GetAt(0), logo) == 1 && logo.lvakey != 0) {
            row.komtyps = section_reimport::kLogo;
        } else if (items.GetCount() == 1) {
            const IxUIDRef &item = *items.GetAt(0);
            if (IxLayObjUtils::IsTextFrame(item)) {
                row.komtyps = section_reimport::kText;
                row.komlf1i = 1;
            } else if (IxLayObjUtils::IsGraphicFrame(item) && IxLayObjUtils::HasGraphicContent(item)) {
                row.komtyps = section_reimport::kAsset;
            }
        }
        ZTWString wished;
        int32_t variantType = -1;
        if (row.komtyps == section_reimport::kLogo) {
            if (const int32_t rc = LogoOfObject(items, loaded, logo, row, wished, variantType); rc != 0)
                return rc;
        }
        // A separate test and not an else, because LogoOfObject can turn the row back into a
        // layout object, which then needs a kind name and the image steps like the others.
        if (row.komtyps != section_reimport::kLogo)
            AutoObjectKindName(wished, row.komtyps);
        // Placed images that came without an image slug are found by their file; an object with
        // an image the database does not know is left as it is.
        if (row.komtyps == section_reimport::kLayout || row.komtyps == section_reimport::kAsset) {
            const int32_t rc = SlugImagesByFile(expanded);
            if (rc == VESKNGERR_BLD_NOT_IN_DB)
                continue;
            if (rc != 0)
                return rc;
        }
        // An image the object holds brings the element it is assigned to; else the document's own
        // element takes the object.
        proKeyObj element;
        // Must follow SlugImagesByFile, since it recognises images by their slug. It may also
        // replace the wished name with that of the image.
        if (const int32_t rc = ImageOfObject(expanded, loaded, row, wished, element); rc != 0)
            return rc;
        if (element.prokeyi == 0)
            element = loaded.GetOwnElementKey();
        // With neither an image's element nor an own element there is nothing to attach the
        // component to, so the object stays in the layout without one.
        if (element.prokeyi == 0)
            continue;
        row.komprokeyi = element.prokeyi;
        // Only a logo variant of a project-variant type belongs to the section's variant.
        row.komkavkeyi = row.komtyps == section_reimport::kLogo && variantType > 0 ? loaded.GetKavKeyValue() : 0;
        LBArray2 names;
        // Element and variant have to be in the row by now, because the lookup takes both from it.
        const int32_t listed = section_reimport::ElementComponentNames(factory, row, loaded.GetKavKeyValue(), names);
        if (listed == VESKNGERR_PRO_NOTFOUND)
            continue;
        if (listed != 0)
            return listed;
        MakeUniqueName(row.kombezc, names, wished, section_reimport::kLongestName);
        auto *command = new (std::nothrow) CmdReadCompFromDoc(&m_app);
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetDocument(&loaded);
        command->SetRow(row);
        command->SetAutomatic(1);
        command->SetShowDialog(0);
        command->SetPageOffsetCorrection(pageOffset);
        // Only the items are handed over; the expanded list served for the image search and for
        // the handled check.
        if (const int32_t rc = command->SetItems(items)) {
            delete command;
            return rc;
        }
        // The command path owns it from here.
        if (const int32_t rc = IxCmdUtils::ProcessCommand(document, command))
            return rc;
        // A counter lost with a reopened document must not hand out a number in use.
        int32_t number = sections->GetInstanceCounter(document);
        // If the stored counter is 3 and the highest number in use is 7, firstFree is 8: the
        // object gets 8 and the counter is set to 9, which the next object then takes.
        if (number < firstFree)
            number = firstFree;
        SectionInstSlug mine(fileKey, number);
        if (const int32_t rc = IxSlugUtils::SetSlugOnList(items, mine))
            return rc;
        // Stored after each object, so an error on a later one does not lose the numbers already
        // given.
        if (const int32_t rc = sections->SetInstanceCounter(document, number + 1))
            return rc;
    }
    return 0;
}

// Fills the row from the logo variant named by the slug and returns its name and variant type.
// WriteNewObjects uses the type to decide whether the component belongs to the section's variant.
int32_t SectionReimport::LogoOfObject(const IxUIDRefList &items, const Document &loaded, const LvaSlug &logo,
                                      komData &row, ZTWString &name, int32_t &variantType) {
    ClientLogoMgr logos(m_app.GetDataModelFactory());
    // The manager hands out the variants of logos it has loaded.
    ZTObjArr loadedVariants;
    ZTDiscard(logos.GetLogoVariants(lgoKeyObj(logo.lgokey), loadedVariants),
              "a logo that cannot be loaded has no variant to find");
    // The variant is looked up with a second key of 0 first, and only if that finds nothing with
    // the type key of the loaded document.
    LLogoVariant *variant = logos.GetLogoVariant(lvaKeyObj(logo.lvakey, 0));
    if (!variant)
        variant = logos.GetLogoVariant(lvaKeyObj(logo.lvakey, loaded.GetKvtKey().kvtkeyi));
    if (!variant) {
        // A logo the database does not know is a layout object like any other.
        row.komtyps = section_reimport::kLayout;
        // The slug is emptied too, so that the items no longer point to a logo that was not found.
        LvaSlug none;
        return IxSlugUtils::SetSlugOnList(items, none);
    }
    name = variant->GetData().lvabezc;
    variantType = variant->GetData().lvakvtkeyi;
    row.komlf1i = logo.lvakey;
    row.komlf2i = logo.lgokey;
    row.komlf3i = logo.version;
    return 0;
}

// Gives placed images without an image slug one that is found by the name of their linked file, so
// that ImageOfObject can recognise them. Items that already have a slug keep it.
int32_t SectionReimport::SlugImagesByFile(const IxUIDRefList &items) {
    ClientBldMgr images(m_app.GetDataModelFactory());
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        IxBldSlug slug;
        if (!IxLayObjUtils::IsGraphicFrame(item) || !IxLayObjUtils::HasGraphicContent(item) ||
            IxSlugUtils::GetSlug(item, slug) == 1)
            continue;
        ZTWString path;
        // An image without a readable file path is passed over and not reported as unknown.
        if (IxLayObjUtils::GetLinkedFilePath(item, path) != 0)
            continue;
        ZTWPath file(path, ZTWPath::PLATFORM_PATH_TYPE);
        // Only the file name takes part in the search; the folder the image was linked from does
        // not matter.
        const ZTWString fileName = file.GetName();
        bldData image;
        if (const int32_t rc = images.LoadByFileName(fileName, image); rc != 0)
            return rc;
        // Ends at the first unknown image, and WriteNewObjects then skips the whole object. Slugs
        // set on earlier items of the same object remain.
        if (image.bldkeyi == 0)
            return VESKNGERR_BLD_NOT_IN_DB;
        int16_t version = 0, kind = 0;
        // Without the pictures module, version and kind stay 0 and the slug is still written.
        if (ModPictPtr pictures; pictures)
            if (const int32_t rc = pictures->GetPlacementFile(image.bldkeyi, version, kind); rc != 0)
                return rc;
        IxBldSlug found(image.bldkeyi, kind, version, &image.bldbezc, &fileName);
        if (const int32_t rc = IxSlugUtils::SetSlug(item, found); rc != 0)
            return rc;
    }
    return 0;
}

// Finds the first image of a layout or asset object and the element it is assigned to. An element
// key of 0 on return means there was no image or no assignment, and the caller then takes the
// document's own element.
int32_t SectionReimport::ImageOfObject(const IxUIDRefList &items, const Document &loaded, komData &row, ZTWString &name,
                                       proKeyObj &element) {
    element = proKeyObj();
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (row.komtyps != section_reimport::kLayout && row.komtyps != section_reimport::kAsset)
        return 0;
    int32_t image = 0;
    // The first graphic frame with a non-zero image key decides; further images of the object have
    // no influence on the element.
    for (int32_t i = 0; image == 0 && i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        IxBldSlug slug;
        if (!IxLayObjUtils::IsGraphicFrame(item) || IxSlugUtils::GetSlug(item, slug) != 1)
            continue;
        image = slug.GetImageKey();
    }
    if (image == 0)
        return 0;
    // Only an asset stands for the image itself and takes its key and name. A layout object keeps
    // the name for its kind.
    if (row.komtyps == section_reimport::kAsset) {
        row.komlf1i = image;
        if (ModPictPtr pictures; pictures) {
            ZTPict2 *opened = nullptr;
            const int32_t rc = pictures->OpenImage(image, opened);
            // Takes ownership before rc is tested, so an image handed out together with an error
            // is freed as well.
            std::unique_ptr<ZTPict2> owned(opened);
            if (rc != 0)
                return rc;
            if (owned) {
                ZTWString imageName;
                owned->GetName(imageName);
                if (!imageName.IsEmpty())
                    name = imageName;
            }
        }
    }
    // The first element of the document, page elements left out, that has the image assigned;
    // else the first of them with an article that has it.
    ZTObjArr elements;
    if (const int32_t rc = loaded.LoadElements(elements); rc != 0)
        return rc;
    ClientElementMgr rows(factory);
    std::vector<const Element *> candidates;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const proKeyObj &key = static_cast<const proKeyObj &>(*elements.GetAt(i));
        const Element *found = rows.FindElement(key, 0);
        if (!found || found->GetData().protyps == section_reimport::kPageElement)
            continue;
        // Kept for the article search below, which runs only after all elements were tried: a
        // later element that holds the image itself wins over an earlier one that has it through
        // an article.
        candidates.push_back(found);
        ZTObjArr assigned;
        if (const int32_t rc = rows.GetImageAssignments(key, assigned, 0); rc != 0)
            return rc;
        if (section_reimport::HoldsImage(assigned, image, ImageAssignment::kElementObject)) {
            element = key;
            return 0;
        }
    }
    ClientArticleMgr articles(factory);
    for (const Element *candidate : candidates) {
        ZTObjArr keys;
        if (const int32_t rc = candidate->CollectArticleKeys(keys, 0); rc != 0)
            return rc;
        for (int32_t k = 0; k < keys.GetCount(); ++k) {
            ZTObjArr assigned;
            const auto &article = static_cast<const artKeyObj &>(*keys.GetAt(k));
            if (const int32_t rc = articles.GetArticleImageAssignments(article, assigned, 0); rc != 0)
                return rc;
            if (section_reimport::HoldsImage(assigned, image, ImageAssignment::kArticleObject)) {
                // The element is returned and not the article, because the component row refers to
                // an element.
                element = candidate->GetKey();
                return 0;
            }
        }
    }
    return 0;
}
