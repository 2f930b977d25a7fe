/*
 * Brings the components placed in a document in line with the database and places the missing
 * ones. UpdateComps fills a Run with the given keys and the database order and collects what is
 * placed; ClassifyPlaced then keeps or removes each component, RepairStacking takes out kept ones
 * that break the stacking order, and PlaceMissing places what remains to be placed. The phases
 * depend on this sequence because they talk through the lists of the Run: handled marks keys that
 * need no placing, kept holds the neighbours for stacking, and changed holds what was taken out to
 * be placed anew.
 */
#include "modules/compcmds/CmdUpdateComps.h"

#include "app/contracts/DocComponent.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModCompPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "managers/domain/ProgressLevel.h"
#include "base/core/string/ZTUtf8.h"
#include "db/LongKeyObj.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/CompLayerSelector.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "host/values/records/KomMark.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "modules/compcmds/ComponentKinds.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdPutCompIntoDoc.h"
// Where a placed component goes in the stacking order.
#include "app/core/PageGeometry.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/proxies/ClientElementMgr.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "modules/compcmds/CompUpdateClassifier.h"
#include "modules/compcmds/CompZOrderRepair.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace cmd_update_comps {

constexpr int32_t kTextId = 5;
constexpr int32_t kNumber = 37;
constexpr int32_t kTextMakePrint = 0x60294; // "Would you like to make the placed internet component %ls ..."
constexpr int32_t kTextInternetUnplaced = 0x60295;
constexpr int32_t kTextBriefingUnplaced = 0x60296;
constexpr int32_t kTextUpdating = 0x6027A;  // "Update component: %ls (%d of %d)"
constexpr int32_t kTextPlacing = 0x6027C;   // "Place component %ls: (%d of %d)"
constexpr int32_t kTextContext = 0x60357;   // "Updating components"
constexpr int32_t kLogInserted = 0x10B0018; // "The component has been inserted."
constexpr int32_t kLogUpdated = 0x10B0019;  // "The component has been updated."
constexpr int32_t kLogRemoved = 0x10B001A;  // "The component has been removed from the document."
constexpr int32_t kBuckets = 64;

std::string KeyText(const komKeyObj &key) {
    return "komkeyi=" + std::to_string(key.komkeyi) + ", komkavkeyi=" + std::to_string(key.komkavkeyi);
}

// Handled components are tracked by komkeyi alone, so one entry covers the component in whatever
// variant it is placed.
bool Holds(const std::vector<int32_t> &keys, int32_t key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

int32_t IndexOf(const std::vector<komKeyObj> &keys, int32_t komkeyi) {
    // The variant is ignored and the first match wins: in a list of (7, 0) and (7, 3), the value 7
    // gives index 0.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].komkeyi == komkeyi)
            return static_cast<int32_t>(i);
    return -1;
}

// The text with the component's name (and the count) put in.
ZTWString Formatted(int32_t textId, const ZTWString &name, int32_t number = -1, int32_t total = -1) {
    ZTWString format;
    GetTextById(format, textId);
    ZTWString out;
    // The name goes in first and the two numbers after it, so a text has to use its placeholders
    // in that order. Texts that mention just the component leave the numbers, -1 by default,
    // unused.
    out.Format(format.GetText(), name.GetText(), static_cast<int>(number), static_cast<int>(total));
    return out;
}

void ShowProgress(ZTNotify *notifier, int32_t textId, const ZTWString &name, int32_t number, int32_t total) {
    // A total of zero is turned away because it is the divisor below. Component 3 of 8 shows as
    // 300 / 8 = 37 percent.
    if (!notifier || total <= 0)
        return;
    const ZTString text = ZTWStringToUTF8(Formatted(textId, name, number, total));
    ZTDiscard(notifier->Update(text.GetText(), static_cast<int16_t>(number * 100 / total)),
              "the progress display's cancel is asked through the error question, not here");
}

// The item itself, or the outermost group holding it.
IxUIDRef TopLevelItem(const IxUIDRef &item) {
    IxUIDRef top = item;
    // Climbs one group at a time until there is no parent left; an item outside any group comes
    // back unchanged.
    for (IxUIDRef group = IxLayObjUtils::GetParentGroup(top); !group.IsNull();
         group = IxLayObjUtils::GetParentGroup(top))
        top = group;
    return top;
}

// The spread itself, not the spread layer that holds the item: the target spread the placing
// compares with is a spread.
IxUIDRef SpreadOf(const IxUIDRef &item) {
    IxUIDRef spread;
    IxUIDRefUtils::GetSpreadOf(spread, TopLevelItem(item));
    return spread;
}

// The layer names of the stored layout's boxes, in their order.
std::vector<ZTWString> StoredLayerNames(const IxLayObj &layout) {
    std::vector<ZTWString> names;
    const int32_t count = layout.CountPageItems(-1);
    for (int32_t i = 0; i < count; ++i) {
        IxBox box(layout.GetLibType());
        // A box that cannot be read is skipped, so an index into the result is not a page item
        // index. A box without a layer name adds an empty string, which FindBehind passes over
        // when it picks the layer.
        if (layout.GetPageItemAt(i, box) == 0)
            names.push_back(box.GetLayerName());
    }
    return names;
}

std::string Joined(const std::vector<ZTWString> &names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i)
        out += (i ? "," : "") + std::string(ZTWStringToUTF8(names[i]).GetText());
    return out;
}

// The layer of the placed component's top-most page item; empty when none is on a layer.
ZTWString TopLayerName(const DocComponent &placed) {
    ZTWString name;
    // Starting at -1 lets an item at position 0 win. The value rises only after the layer was
    // read, so an item without a readable layer does not hide a lower one that has a layer, and of
    // two items at the same position the earlier one stays.
    int32_t top = -1;
    for (int32_t i = 0; i < placed.PageItems.GetCount(); ++i) {
        const IxUIDRef &item = *placed.PageItems.GetAt(i);
        const int32_t position = IxLayObjUtils::GetStackPosition(TopLevelItem(item));
        IxUIDRef layer;
        ZTWString itemLayer;
        if (position > top && IxLayObjUtils::GetItemLayer(item, layer, itemLayer) == 0) {
            top = position;
            name = itemLayer;
        }
    }
    return name;
}

// The copy texts a copy-text box's assignments name for the document's project variant, each
// as the first of its two keys the cache holds.
int32_t AssignedCopyTexts(DataModelFactory *factory, int32_t box, int32_t variantKav, int32_t documentKav,
                          int32_t firstKav, int32_t secondKav, std::vector<komKeyObj> &out) {
    out.clear();
    ClientComponentMgr manager(factory);
    ComponentAssignmentSelector selector(factory, box, variantKav, static_cast<int16_t>(CompObjectKind), 0);
    selector.SetVariant(documentKav);
    ZTObjArr assigned;
    if (const int32_t rc = manager.SelectAssignedComponents(selector, assigned))
        return rc;
    // Each assignment is looked up under firstKav and, failing that, under secondKav. A text found
    // under neither is left out, so the result can be shorter than the list of assignments.
    for (int32_t i = 0; i < assigned.GetCount(); ++i) {
        const int32_t text = static_cast<const komKeyObj &>(*assigned.GetAt(i)).komkeyi;
        if (LComponent *found = manager.FindComponent(komKeyObj(text, firstKav), 0))
            out.push_back(found->GetKey());
        else if (LComponent *other = manager.FindComponent(komKeyObj(text, secondKav), 0))
            out.push_back(other->GetKey());
    }
    return 0;
}

bool SameKey(const komKeyObj &a, const komKeyObj &b) {
    return ZTDataSetKeyComparator().Compare(&a, &b) == 0;
}

} // namespace cmd_update_comps

using namespace cmd_update_comps;

// The working state of one run.
struct CmdUpdateComps::Run {
    IxUIDRef target;
    // Borrowed from the ModCompPtr in UpdateComps, so the pointer is meant for the length of that
    // call.
    IModComp *components = nullptr;
    // The keys to bring up to date. PlaceMissing cuts the list down to its own worklist, or
    // replaces it by changed.
    std::vector<komKeyObj> given;
    // The components the database places in this document, in stacking order. The index in this
    // list is the rank that RepairStacking compares.
    std::vector<komKeyObj> order;
    // The components standing in the document. PlaceMissing adds each one it has placed, so that
    // the next can be put behind it.
    std::vector<DocComponent> kept;
    // The komkeyi values that need no placing: removed for good, found unchanged, or still
    // standing after a failed removal.
    std::vector<int32_t> handled;
    // Keys taken out in order to be placed again. They also decide whether a placement is logged
    // as an update or as an insertion.
    std::vector<komKeyObj> changed;
    // ClassifyPlaced looks a component up under this variant first and turns to variantKav when
    // that finds nothing live.
    int32_t documentKav = 0;
    int32_t variantKav = 0;
};

CmdUpdateComps::CmdUpdateComps(IModuleApp *app) : CompCommand(app, kTextId, kNumber) {}

// The caller receives a command, and with it the duty to run or delete it, only together with the
// result 0. On every failure made stays null and a half-prepared command is deleted here.
int32_t CmdUpdateComps::Create(IModuleApp *app, Document *document, const ZTObjArr &keys, ZTNotify *progress,
                               CmdUpdateComps *&made) {
    made = nullptr;
    auto *update = new (std::nothrow) CmdUpdateComps(app);
    if (!update)
        return ZTErr::ALLOCERR;
    update->SetDocument(document);
    if (const int32_t rc = update->SetComponents(keys)) {
        delete update;
        return rc;
    }
    update->SetProgress(progress);
    made = update;
    return 0;
}

int32_t CmdUpdateComps::Do() {
    ZTObjArr components;
    if (const int32_t rc = components.CopyFrom(m_components))
        return rc;
    // PlaceMissing adds to this total and does not reset it, so without this line a second run
    // would count the overflow of the first once more.
    m_overflowTotal = 0;
    const int32_t rc = UpdateComps(GetTarget(), components);
    // The caller's count lives only through its own run: written once, then let go.
    if (rc == 0 && m_overflowTotalOut)
        *m_overflowTotalOut = m_overflowTotal;
    m_overflowTotalOut = nullptr;
    return rc;
}

// The line is dropped unless the placement trace is switched on. Callers have built the text by
// then, which is why TraceStackingGaps, with more work to do, asks for the switch itself
// beforehand.
void CmdUpdateComps::Trace(const std::string &line) const {
    IModuleApp *app = GetApp();
    if (!app || !app->GetComponentPlacementTrace())
        return;
    if (AppErrHand *errors = app->GetErrorHandler())
        ZTDiscard(errors->WriteLogA(ZTString(line.c_str())),
                  "a trace line that cannot be written is not the update's failure");
}

int32_t CmdUpdateComps::SelectDatabaseOrder(DataModelFactory *factory, const Document *document, ZTObjArr &order) {
    // The list is emptied first, so after an error the caller does not find keys from an earlier
    // call in it.
    order.Reset(0);
    ClientComponentMgr manager(factory);
    ZTObjArr candidates;
    if (const int32_t rc = manager.SelectComponents(ComponentSelector(factory, document, ZTObjArr()), candidates, 0, 0))
        return rc;
    // Placed in this document, in the stacking order of the document's variant.
    const CompLayerSelector layers(factory, document, 1);
    std::vector<LComponent *> placed;
    for (int32_t i = 0; i < candidates.GetCount(); ++i) {
        LComponent *component = manager.FindComponent(*static_cast<komKeyObj *>(candidates.GetAt(i)), 0);
        // Candidates without a row and those the layer selector does not match drop out here, so
        // the ranks count only components placed in this document.
        if (component && layers.Match(component))
            placed.push_back(component);
    }
    // The stable sort keeps components that the selector ranks equal in the order they were
    // selected in, so a tie does not shuffle them.
    std::stable_sort(placed.begin(), placed.end(),
                     [&layers](const LComponent *a, const LComponent *b) { return layers.Compare(a, b) < 0; });
    for (const LComponent *component : placed)
        if (const int32_t rc = order.Add(component->GetKey()))
            return rc;
    return 0;
}

// Prepares the Run and drives the three phases. A missing document or component module ends it
// with 0 and without touching the page.
int32_t CmdUpdateComps::UpdateComps(const IxUIDRef &target, const ZTObjArr &components) {
    const ProgressLevel progress(m_progress);
    if (!m_document)
        return 0;
    Run run;
    run.target = target;
    for (int32_t i = 0; i < components.GetCount(); ++i)
        run.given.push_back(*static_cast<komKeyObj *>(components.GetAt(i)));
    ZTObjArr order;
    // The order is read before anything is removed, because the removals change the recorded
    // placement it is selected by.
    if (const int32_t rc = SelectDatabaseOrder(GetFactory(), m_document, order))
        return rc;
    for (int32_t i = 0; i < order.GetCount(); ++i)
        run.order.push_back(*static_cast<komKeyObj *>(order.GetAt(i)));
    run.documentKav = m_document->GetKavKeyValue();
    run.variantKav = m_document->GetVariantKavKeyValue();
    ModCompPtr module;
    if (!module)
        return 0;
    run.components = module.Get();

    ZTObjHashTable table(kBuckets);
    // Components outside the page range are not collected and therefore not classified.
    if (const int32_t rc = run.components->CollectDocComponentsInRange(target, m_firstPage, m_lastPage, table))
        return rc;
    // The entries are copied out of the table, so the loop below works on a fixed list while
    // components leave the document.
    std::vector<DocComponent> placed;
    ZTObject *key = nullptr;
    for (ZTObject *entry = table.FirstEntry(&key); entry; entry = table.NextEntry(&key))
        if (auto *found = dynamic_cast<DocComponent *>(entry))
            placed.push_back(*found);

    int32_t error = 0;
    const auto total = static_cast<int32_t>(placed.size());
    for (int32_t i = 0; i < total; ++i) {
        error = ClassifyPlaced(run, placed[static_cast<size_t>(i)], i + 1, total);
        // When AskWantContinue turns the error into 0, the loop goes on with the next component.
        // Any other answer ends it and also skips the stacking repair and the placing.
        if (error != 0 && (error = AskWantContinue(error, kTextContext, 1)) != 0)
            break;
    }
    // The stacking can be judged only once every placed component has been classified, since just
    // those left standing count. What the repair takes out is put back by PlaceMissing; with
    // m_unplaceOnly nothing is put back, so the repair is left out as well.
    if (error == 0 && !run.kept.empty() && !m_noOrderCheck && !m_unplaceOnly)
        error = RepairStacking(run);
    if (error == 0)
        error = PlaceMissing(run);
    return error;
}

// Gathers the facts about one placed component, has CompUpdateClassifier decide on them and
// carries the decision out. The print flag and the notice come before the outcome, because they
// need the component's row and name and apply whatever the outcome is.
int32_t CmdUpdateComps::ClassifyPlaced(Run &run, DocComponent &placed, int32_t number, int32_t total) {
    const komKeyObj &key = placed.ComponentKey;
    ClientComponentMgr manager(GetFactory());
    // Prefers the row of the variant asked for and falls back to variant 0. For a placed key (12,
    // 5) and a document variant 3 it tries (12, 3) and then (12, 0); the placed variant 5 is not
    // tried unless it is the one asked for.
    auto find = [&manager, &key](int32_t variant) {
        LComponent *component = manager.FindComponent(komKeyObj(key.komkeyi, variant), 0);
        return component ? component : manager.FindComponent(komKeyObj(key.komkeyi, 0), 0);
    };
    CompUpdateClassifier::Facts facts;
    LComponent *component = find(run.documentKav);
    if (component) {
        Element *element = component->GetElement(run.documentKav);
        facts.liveInDocumentVariant = element && element->IsActive() ? 1 : 0;
    }
    if (!facts.liveInDocumentVariant) {
        // This second lookup overwrites the first result. The component can therefore end up null
        // although the document variant had a row, namely when neither variantKav nor 0 has one.
        component = find(run.variantKav);
        if (component) {
            Element *element = component->GetElement(run.variantKav);
            facts.liveInFileVariant = element && element->IsKindTwo() ? 1 : 0;
        }
    }
    facts.hasVariantFile = m_document->GetVariantFile() ? 1 : 0;
    if (component) {
        const komData &row = component->GetData();
        facts.internetOnly = row.komifls != 0 && row.kompfls != 0 ? 1 : 0;
        facts.briefing = row.kombfls != 0 ? 1 : 0;
        facts.placedHere = row.komdokkeyi == m_document->GetDokKeyValue() ? 1 : 0;
        facts.placedNowhere = row.komdokkeyi == 0 ? 1 : 0;
        // The answer is one of the classifier's inputs, so the question has to be asked while the
        // facts are still being gathered. It is spared for components that are live in neither
        // variant and for documents without a variant file.
        if (facts.hasVariantFile && facts.internetOnly && (facts.liveInDocumentVariant || facts.liveInFileVariant))
            facts.makePrintAnswer = IxModalAlert(Formatted(kTextMakePrint, component->GetName()),
                                                 IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes
                                        ? 1
                                        : 0;
    }
    facts.examineVariant = m_document->VariantMatchesTemplate() || m_anyVariant ? 1 : 0;
    // Only components classified earlier are in run.kept, so of two placements with the same
    // komkeyi the later one is the one that finds itself already kept.
    facts.alreadyKept =
        std::any_of(run.kept.begin(), run.kept.end(),
                    [&key](const DocComponent &kept) { return kept.ComponentKey.komkeyi == key.komkeyi; })
            ? 1
            : 0;
    const int32_t givenIndex = IndexOf(run.given, key.komkeyi);
    facts.inGivenList = givenIndex >= 0 ? 1 : 0;
    facts.unplaceOnly = m_unplaceOnly;
    facts.changedOnly = m_changedOnly;
    const CompUpdateClassifier::Decision decision = CompUpdateClassifier::Classify(facts);

    if (decision.makePrint && component) {
        komData row = component->GetData();
        // PlaceMissing accepts only rows whose kompfls is 0, so without this change the component
        // could not be placed again.
        row.kompfls = 0;
        if (const int32_t rc = component->SetData(row, 0))
            return rc;
    }
    if (decision.notice != CompUpdateClassifier::Notice::None && component) {
        const int32_t text = decision.notice == CompUpdateClassifier::Notice::InternetUnplaced ? kTextInternetUnplaced
                                                                                               : kTextBriefingUnplaced;
        ZTDiscard(IxModalAlert(Formatted(text, component->GetName()), IxAlertOk, 1, IxAlertOk),
                  "a notice has only the one answer");
    }
    switch (decision.outcome) {
    case CompUpdateClassifier::Outcome::Unplace: {
        Trace("Unplace component: " + KeyText(key));
        // Asked before the removal and under the exact placed key, unlike find with its fallback
        // to variant 0.
        const int32_t exists = manager.FindComponent(key, 0) ? 1 : 0;
        if (const int32_t rc = run.components->RemoveComponentFromDoc(run.target, *m_document, key, key, 0, exists, 0))
            return Unremoved(run, placed, rc);
        // Marked as handled so that PlaceMissing does not put back what was just taken out on
        // purpose, should the key be among the given ones.
        run.handled.push_back(key.komkeyi);
        if (component) {
            LongKeyObj logKey;
            ZTDiscard(run.components->LogComponentEvent(run.target, *component, kLogRemoved, logKey),
                      "the document-check entry is a note beside the removal, which is done");
        }
        return 0;
    }
    case CompUpdateClassifier::Outcome::Duplicate: {
        Trace("Duplicate component: " + KeyText(key) + ", unplace");
        // The surplus placement enters neither handled nor changed, so what was settled for the
        // other placement of the same komkeyi stands.
        const int32_t rc = UnplaceForUpdate(run, component ? component->GetKey() : key, key);
        return rc != 0 ? Unremoved(run, placed, rc) : 0;
    }
    case CompUpdateClassifier::Outcome::Keep:
        run.kept.push_back(placed);
        return 0;
    case CompUpdateClassifier::Outcome::Examine: {
        ShowProgress(m_progress, kTextUpdating, component ? component->GetName() : ZTWString(), number, total);
        // A component without a row keeps this 1 and is taken out like a changed one.
        int32_t changed = 1;
        if (component)
            if (const int32_t rc = IsChanged(run, placed, *component, changed))
                return rc;
        if (changed) {
            const komKeyObj database = component ? component->GetKey() : key;
            if (const int32_t rc = UnplaceForUpdate(run, database, key))
                return Unremoved(run, placed, rc);
            run.changed.push_back(database);
            return 0;
        }
        // Both entries are needed: handled keeps the component from being placed a second time,
        // and kept makes it a neighbour for the stacking of others.
        run.handled.push_back(key.komkeyi);
        run.kept.push_back(placed);
        return 0;
    }
    case CompUpdateClassifier::Outcome::UnplaceFromOtherDocument: {
        // The index is used as it stands. This outcome needs a key from the given list, since
        // givenIndex is -1 for any other.
        const komKeyObj &database = run.given[static_cast<size_t>(givenIndex)];
        const int32_t local = database.komkavkeyi == run.documentKav ? 1 : 0;
        if (const int32_t rc =
                run.components->RemoveComponentFromDoc(run.target, *m_document, database, key, 0, local, 0))
            return Unremoved(run, placed, rc);
        run.handled.push_back(key.komkeyi);
        return 0;
    }
    case CompUpdateClassifier::Outcome::LeaveAlone:
        return 0;
    }
    return 0;
}

// Compares key, version and transient value first. The contents of the story are read only for a
// copy-text box that passes all of these, because that takes a walk through its marks.
int32_t CmdUpdateComps::IsChanged(const Run &run, const DocComponent &placed, const LComponent &component,
                                  int32_t &changed) const {
    changed = 0;
    // The version is compared with the low 16 bits of komvnrs: a row at 65541 matches a placed
    // version of 5, as 65541 - 65536 = 5.
    const komData &row = component.GetData();
    // The transient value marks a component the layout service moved or a new layout: its
    // placed items no longer show the row, whatever its version says.
    if (m_force || placed.ComponentKey.komkavkeyi != row.komkavkeyi ||
        placed.Version != static_cast<uint16_t>(row.komvnrs) || component.GetTransientValue() != 0) {
        // Copy texts live inside their copy-text boxes, which are updated as a whole.
        changed = component.IsKindOneUnlinked() ? 0 : 1;
        return 0;
    }
    if (row.komtyps != CompKind::CopyTextBox || placed.PageItems.GetCount() == 0)
        return 0;
    // A copy-text box whose story no longer holds the copy texts assigned to it.
    ClientComponentMgr manager(GetFactory());
    std::vector<komKeyObj> marked;
    IxUIDRef story;
    int32_t start = 0, end = 0, length = 0;
    if (const int32_t rc = IxTextUtils::GetStoryOfFrame(*placed.PageItems.GetAt(0), story, start, end, length))
        return rc;
    for (int32_t position = 0; !story.IsNull();) {
        KomMark mark;
        int32_t markStart = 0, markEnd = 0;
        // Each search starts at the end of the last mark. A mark that does not end beyond that
        // position stops the walk, which could otherwise stay at the same place forever.
        if (IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) != 1 || markEnd <= position)
            break;
        position = markEnd;
        LComponent *text = manager.FindComponent(komKeyObj(mark.komkey, 0), 0);
        if (!text)
            text = manager.FindComponent(komKeyObj(mark.komkey, run.variantKav), 0);
        if (text)
            marked.push_back(text->GetKey());
    }
    std::vector<komKeyObj> assigned;
    if (const int32_t rc = AssignedCopyTexts(GetFactory(), placed.ComponentKey.komkeyi, run.variantKav, run.documentKav,
                                             run.variantKav, 0, assigned))
        return rc;
    // Differing counts settle the matter at once; with equal counts each assigned text has to be
    // among the marked ones. Marks A, B against assignments B, A count as unchanged, since the
    // order is not compared, while marks A, C against A, B lack B and count as changed.
    changed = marked.size() != assigned.size() ? 1 : 0;
    for (size_t i = 0; !changed && i < assigned.size(); ++i)
        changed =
            std::none_of(marked.begin(), marked.end(), [&](const komKeyObj &key) { return SameKey(key, assigned[i]); })
                ? 1
                : 0;
    return 0;
}

// Asks the document rather than the lists of the Run, because a removal can report an error
// although the component is already gone.
bool CmdUpdateComps::StillPlaced(const Run &run, const komKeyObj &placed) const {
    DocComponent found;
    return run.components->FindDocComponent(run.target, placed, found, 0) == 1;
}

// Hands rc back unchanged, so the error still reaches the question whether to continue; only the
// lists are brought in line. A component that is gone despite the error enters neither list and
// can still be placed again.
int32_t CmdUpdateComps::Unremoved(Run &run, const DocComponent &placed, int32_t rc) {
    // Still standing in the document: it stays as it is, and placing it again would double it.
    if (StillPlaced(run, placed.ComponentKey)) {
        if (!Holds(run.handled, placed.ComponentKey.komkeyi))
            run.handled.push_back(placed.ComponentKey.komkeyi);
        // Both key parts are compared here, so another variant of the same component does not
        // stand in for this one, while handled is checked by komkeyi alone.
        const bool kept = std::any_of(run.kept.begin(), run.kept.end(), [&placed](const DocComponent &entry) {
            return entry.ComponentKey.komkeyi == placed.ComponentKey.komkeyi &&
                   entry.ComponentKey.komkavkeyi == placed.ComponentKey.komkavkeyi;
        });
        if (!kept)
            run.kept.push_back(placed);
    }
    return rc;
}

// Takes the component off the page but leaves it assigned to this document, which PlaceMissing
// asks for before it places it again. The two keys can differ in their variant: database names the
// row, placed is the key found in the document, for instance (12, 0) and (12, 5).
int32_t CmdUpdateComps::UnplaceForUpdate(Run &run, const komKeyObj &database, const komKeyObj &placed) {
    Trace("Unplace component for update: " + KeyText(database));
    ClientComponentMgr manager(GetFactory());
    LComponent *component = manager.FindComponent(database, 0);
    // A database key of variant 0 does not count as local, not even when the document's variant is
    // 0 too.
    const int32_t local = database.komkavkeyi != 0 && database.komkavkeyi == run.documentKav ? 1 : 0;
    // The copy texts of a box that the variant files hold: the removal takes them out with the
    // box, and they stay with this document, where the box is placed again.
    std::vector<komKeyObj> held;
    if (component && component->GetData().komtyps == CompKind::CopyTextBox) {
        std::vector<komKeyObj> assigned;
        // Collected ahead of the removal, so an error here returns while the box still stands
        // untouched.
        if (const int32_t rc = AssignedCopyTexts(GetFactory(), database.komkeyi, run.variantKav, run.documentKav,
                                                 run.documentKav, 0, assigned))
            return rc;
        const kavKeyObj documentKav(run.documentKav);
        for (const komKeyObj &text : assigned)
            if (m_document->FindInVariantFiles(text, &documentKav))
                held.push_back(text);
    }
    const int32_t rc = run.components->RemoveComponentFromDoc(run.target, *m_document, database, placed, 0, local, 1);
    // A removal that left the component standing leaves its recorded placement as it was.
    if (rc != 0 && StillPlaced(run, placed))
        return rc;
    const int32_t copyText = component && component->IsKindOneUnlinked() ? 1 : 0;
    const int32_t recorded =
        m_document->SetComponentPlaced(database, m_document->GetVariantKavKey(), copyText, 0, 0, -1);
    if (component)
        ZTDiscard(component->SetDocument(copyText ? 0 : m_document->GetDokKeyValue(), -1),
                  "the placement value only changes the business object, it cannot fail");
    // The error of the removal goes before that of the recording. Both steps have run by now,
    // because a component that has left the page needs its placement recorded even if the removal
    // complained.
    const int32_t error = rc != 0 ? rc : recorded;
    for (size_t i = 0; error == 0 && i < held.size(); ++i)
        if (LComponent *text = manager.FindComponent(held[i], 0))
            ZTDiscard(text->SetDocument(m_document->GetDokKeyValue(), -1),
                      "the placement value only changes the business object, it cannot fail");
    return error;
}

// The component's place in the stacking: its lowest spread by the spread's index in the
// document (the items of one spread hang under its layers and groups, and are weighed against
// each other all the same) and one more than the highest stacking position of its items there.
// Items the host does not place keep the values given.
namespace cmd_update_comps {
void StackingPlace(const DocComponent &kept, int32_t &spread, int32_t &z) {
    int32_t lowest = -1, highest = -1;
    for (int32_t i = 0; i < kept.PageItems.GetCount(); ++i) {
        const IxUIDRef &item = *kept.PageItems.GetAt(i);
        const int32_t index = IxUIDRefUtils::GetSpreadIndex(item);
        if (index < 0)
            continue;
        const int32_t position = IxLayObjUtils::GetStackPosition(item);
        // A lower spread discards the highest position found so far, which belonged to another
        // spread. Items at (spread 2, position 9), (1, 3) and (1, 6) end with spread 1 and
        // position 6, hence a z of 7; the 9 plays no part.
        if (lowest < 0 || index < lowest) {
            lowest = index;
            highest = position;
        } else if (index == lowest) {
            highest = std::max(highest, position);
        }
    }
    if (lowest < 0)
        return;
    spread = lowest;
    z = highest + 1;
}
} // namespace cmd_update_comps

// Changes nothing and serves the trace alone, so it leaves before the first host lookup when the
// trace is off.
void CmdUpdateComps::TraceStackingGaps(const DocComponent &kept) const {
    IModuleApp *app = GetApp();
    if (!app || !app->GetComponentPlacementTrace() || kept.PageItems.GetCount() == 0)
        return;
    // The positions of its items on the spread of its first, each once.
    IxUIDRef spread;
    IxUIDRefUtils::GetSpreadOf(spread, *kept.PageItems.GetAt(0));
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < kept.PageItems.GetCount(); ++i) {
        IxUIDRef own;
        // Positions on another spread belong to a stacking of their own and would show up as gaps
        // that are not there.
        if (IxUIDRefUtils::GetSpreadOf(own, *kept.PageItems.GetAt(i)) == spread)
            positions.push_back(IxLayObjUtils::GetStackPosition(*kept.PageItems.GetAt(i)));
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // Positions 4, 5, 8 are reported because 8 - 5 = 3, while 4, 4, 5 shrink to 4, 5 and pass. One
    // gap is enough for the line.
    for (size_t i = 1; i < positions.size(); ++i)
        if (positions[i] - positions[i - 1] > 1) {
            Trace("Component z-Order with gaps: " + KeyText(kept.ComponentKey));
            return;
        }
}

int32_t CmdUpdateComps::RepairStacking(Run &run) {
    std::vector<CompZOrderRepair::Entry> entries;
    for (const DocComponent &kept : run.kept) {
        const int32_t k = kept.ComponentKey.komkeyi;
        // Kept components that were not given take no part, so they are not taken out to correct
        // the order.
        if (IndexOf(run.given, k) < 0)
            continue;
        // A component missing from the database order gets the rank one past the last index, 5 for
        // a list of five. The comparison with run.order.size() further down recognises it by that.
        const int32_t index = IndexOf(run.order, k);
        // These values stand when the host places none of the items: no spread, and the recorded
        // top position plus one, on the same scale as the z of StackingPlace.
        int32_t spread = -1, z = kept.TopPosition + 1;
        cmd_update_comps::StackingPlace(kept, spread, z);
        entries.push_back({k, z, index < 0 ? static_cast<int32_t>(run.order.size()) : index, spread});
        TraceStackingGaps(kept);
    }
    CompZOrderRepair::Sort(entries);
    // The entries are captured by reference and the line is built after the loop, so it lists what
    // is left once all victims are out.
    auto stillPlaced = [&entries, &run] {
        std::string line = "Still placed (in order): ";
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i)
                line += ", ";
            int32_t variant = 0;
            for (const DocComponent &kept : run.kept)
                if (kept.ComponentKey.komkeyi == entries[i].komkeyi)
                    variant = kept.ComponentKey.komkavkeyi;
            line += "(" + std::to_string(entries[i].komkeyi) + "," + std::to_string(variant) + ")";
        }
        return line;
    };
    // Each round drops one entry and then asks anew, since taking one component out can already
    // put the others in order. The list gets shorter with every round.
    for (int32_t victim = CompZOrderRepair::FindVictim(entries); victim >= 0;
         victim = CompZOrderRepair::FindVictim(entries)) {
        const CompZOrderRepair::Entry entry = entries[static_cast<size_t>(victim)];
        // Were it still marked as handled, PlaceMissing would strike it from the worklist and the
        // component would stay off the page.
        run.handled.erase(std::remove(run.handled.begin(), run.handled.end(), entry.komkeyi), run.handled.end());
        auto kept = std::find_if(run.kept.begin(), run.kept.end(), [&entry](const DocComponent &component) {
            return component.ComponentKey.komkeyi == entry.komkeyi;
        });
        if (kept == run.kept.end()) {
            entries.erase(entries.begin() + victim);
            continue;
        }
        if (entry.orderIndex < static_cast<int32_t>(run.order.size())) {
            const komKeyObj database = run.order[static_cast<size_t>(entry.orderIndex)];
            Trace("Unplace for z-order correction: (komkeyi=" + std::to_string(entry.komkeyi) + ")");
            // The iterator outlives this call because UnplaceForUpdate leaves run.kept alone. On
            // an error the component is still in that list.
            if (const int32_t rc = UnplaceForUpdate(run, database, kept->ComponentKey))
                return rc;
            // Needed for m_changedOnly, where this list is all that PlaceMissing works on.
            run.changed.push_back(database);
            if (IndexOf(run.given, entry.komkeyi) < 0)
                run.given.push_back(database);
        }
        run.kept.erase(kept);
        entries.erase(entries.begin() + victim);
    }
    Trace(stillPlaced());
    return 0;
}

// Collects the page items the component is to be placed behind. Every early return leaves the list
// empty, so a missing element, an unreadable layout or an unknown spread does not stop the
// placing; the component just goes on top.
void CmdUpdateComps::FindBehind(const Run &run, LComponent &component, IxUIDRefList &behind) const {
    behind.SetSize(0);
    const komData row = component.GetData();
    ClientElementMgr elements(GetFactory());
    Element *element = elements.FindElement(proKeyObj(row.komprokeyi, run.documentKav), 0);
    if (!element)
        element = elements.FindElement(proKeyObj(row.komprokeyi, run.variantKav), 0);
    if (!element)
        return;
    IxLayObj layout(IxHostKind::Host);
    if (ComponentLayoutStore::ReadStored(component, layout) != 0)
        return;
    const std::vector<ZTWString> ownLayers = StoredLayerNames(layout);
    ZTWString layer;
    // The first layer name that is not empty speaks for the whole component: from an empty name,
    // Text and Images it is Text.
    for (const ZTWString &name : ownLayers)
        if (name.GetLength() > 0) {
            layer = name;
            break;
        }
    IxUIDRef spread;
    if (PageGeometry::GetComponentSpread(run.target, *m_document, &component, *element, spread) != 0 || spread.IsNull())
        return;
    std::vector<int32_t> order;
    for (const komKeyObj &key : run.order)
        order.push_back(key.komkeyi);
    std::vector<CompZOrderRepair::Placed> placed;
    // One entry for each kept component, in the same order and without gaps, because the index
    // found below is applied to run.kept.
    for (const DocComponent &entry : run.kept) {
        CompZOrderRepair::Placed candidate;
        candidate.komkeyi = entry.ComponentKey.komkeyi;
        // Each item adds the spread of its outermost group, so a component reaching over two
        // spreads can be matched on either.
        for (int32_t p = 0; p < entry.PageItems.GetCount(); ++p)
            candidate.spreads.push_back(SpreadOf(*entry.PageItems.GetAt(p)).GetId());
        const ZTWString top = TopLayerName(entry);
        candidate.layer = std::u16string(top.GetText(), static_cast<size_t>(top.GetLength()));
        placed.push_back(std::move(candidate));
    }
    const int32_t found =
        CompZOrderRepair::FindBehind(order, row.komkeyi, placed, spread.GetId(),
                                     std::u16string(layer.GetText(), static_cast<size_t>(layer.GetLength())));
    if (found < 0)
        return;
    {
        const auto kept = run.kept.begin() + found;
        // The chosen one is in the database order: the search goes only through it.
        size_t i = 0;
        while (i < run.order.size() && run.order[i].komkeyi != kept->ComponentKey.komkeyi)
            ++i;
        if (i == run.order.size())
            return;
        // The lowest top-level item of the other component on each of its spreads.
        std::vector<std::pair<IxUIDRef, IxUIDRef>> lowest; // spread, item
        // Runs parallel to lowest: the value at an index is the stacking position of the item
        // stored there, so both have to grow and change together.
        std::vector<int32_t> positions;
        for (int32_t p = 0; p < kept->PageItems.GetCount(); ++p) {
            // Groups are resolved first, so the items of one group count as a single object at the
            // position of that group.
            const IxUIDRef item = TopLevelItem(*kept->PageItems.GetAt(p));
            const IxUIDRef itemSpread = SpreadOf(item);
            const int32_t position = IxLayObjUtils::GetStackPosition(item);
            size_t at = 0;
            while (at < lowest.size() && !(lowest[at].first == itemSpread))
                ++at;
            if (at == lowest.size()) {
                lowest.emplace_back(itemSpread, item);
                positions.push_back(position);
            } else if (position < positions[at]) {
                lowest[at].second = item;
                positions[at] = position;
            }
        }
        for (const auto &[itemSpread, item] : lowest)
            if (behind.Add(item) != 0) {
                // Short of memory the component goes on top, as without a component to go behind.
                behind.SetSize(0);
                return;
            }
        LComponent *other = ClientComponentMgr(GetFactory()).FindComponent(run.order[i], 0);
        // The list of items is complete at this point; the rest gathers layer names for the trace
        // line and does not affect the placing.
        std::vector<ZTWString> otherLayers, documentLayers;
        if (other) {
            IxLayObj stored(IxHostKind::Host);
            if (ComponentLayoutStore::ReadStored(*other, stored) == 0)
                otherLayers = StoredLayerNames(stored);
        }
        for (int32_t b = 0; b < behind.GetCount(); ++b) {
            IxUIDRef itemLayer;
            ZTWString name;
            if (IxLayObjUtils::GetItemLayer(*behind.GetAt(b), itemLayer, name) == 0)
                documentLayers.push_back(name);
        }
        const std::string name = ZTWStringToUTF8(component.GetName()).GetText();
        const std::string otherName = other ? ZTWStringToUTF8(other->GetName()).GetText() : "";
        Trace("CmdUpdateComps::UpdateComps(): Putting component (" + std::to_string(row.komkeyi) + ", " +
              std::to_string(row.komkavkeyi) + ") \"" + name + "\" behind component (" +
              std::to_string(run.order[i].komkeyi) + ", " + std::to_string(run.order[i].komkavkeyi) + ") \"" +
              otherName + "\".\n\t Comp: z-order = " + std::to_string(row.komordi) +
              ", layer name = " + Joined(ownLayers) +
              "\n\t Behind comp: z-order = " + std::to_string(other ? other->GetData().komordi : 0) +
              ", layer name (blob) = " + Joined(otherLayers) + ", layer name (doc)  = " + Joined(documentLayers));
        return;
    }
}

// Settles which keys are still to be placed, then places them one at a time, reading each back
// from the document before the next is stacked against it.
int32_t CmdUpdateComps::PlaceMissing(Run &run) {
    if (m_changedOnly) {
        // The given keys are set aside altogether, and only what this run took out for an update
        // goes back.
        run.given = run.changed;
    } else {
        // Going backwards keeps the erasing from shifting entries not yet looked at: with entries
        // 0 to 3, erasing 2 moves 3, which has been checked already.
        for (size_t i = run.given.size(); i-- > 0;)
            if (Holds(run.handled, run.given[i].komkeyi))
                run.given.erase(run.given.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const int32_t elementDocument = m_document->IsElementDocument() ? 1 : 0;
    // A document whose variant does not match its template gets nothing placed unless it is an
    // element document or m_force is set. Removals made by the earlier phases remain.
    if (m_unplaceOnly || !(m_document->VariantMatchesTemplate() || elementDocument || m_force))
        return 0;
    ClientComponentMgr manager(GetFactory());
    const int32_t documentKey = m_document->GetDokKeyValue();
    const auto total = static_cast<int32_t>(run.given.size());
    int32_t error = 0;
    for (int32_t i = 0; i < total && error == 0; ++i) {
        const komKeyObj key = run.given[static_cast<size_t>(i)];
        LComponent *component = manager.FindComponent(key, 0);
        if (!component || component->IsKindOneUnlinked())
            continue;
        ShowProgress(m_progress, kTextPlacing, component->GetName(), i + 1, total);
        // This has to come before the check below, which asks for komdokkeyi to equal this
        // document's key. A component in placement state 1 that has no document yet would fail it
        // otherwise.
        if (component->GetPlacementState() == 1 && component->GetData().komdokkeyi == 0 && !elementDocument)
            ZTDiscard(component->SetDocument(documentKey, -1), "the placement value cannot fail");
        const komData &row = component->GetData();
        // An element document waives the conditions on komplas and komdokkeyi, but not the variant
        // file or the two flags: a row with komplas 0 can pass there, one with kompfls 1 cannot.
        const bool placeable = ((row.komplas == 1 && row.komdokkeyi == documentKey) || elementDocument) &&
                               m_document->GetVariantFile() && row.kompfls == 0 && row.kombfls == 0;
        if (!placeable)
            continue;
        // A component whose marked text stands in the document is placed there, though no page
        // item carries its slug: placing it again would double it, and recording it as not placed
        // would lose its placement at the next save.
        DocComponent marked;
        if (run.components->FindDocTextComponent(run.target, key, marked) == 1)
            continue;
        int32_t overflow = 0;
        IxUIDRefList behind;
        // Worked out anew in every round, since run.kept also holds the components placed in the
        // rounds before.
        if (!run.kept.empty())
            FindBehind(run, *component, behind);
        auto *put = new (std::nothrow) CmdPutCompIntoDoc(GetApp());
        if (!put) {
            error = ZTErr::ALLOCERR;
        } else if ((error = put->SetBehind(behind)) != 0) {
            // The command has not been handed to RunNested yet, so it is deleted here.
            delete put;
        } else {
            put->SetDocument(m_document);
            put->SetComponent(key);
            put->SetUpdateFields(m_updateFields);
            put->SetSkipExpiry(1);
            put->SetWriteBack(0);
            put->SetPageShift(m_pageShift);
            put->SetResolveOverflow(m_resolveOverflow);
            put->SetCountOverflow(m_countOverflow);
            // The command writes through this pointer into a variable that lives for one round,
            // which is enough because RunNested is called within it. The count joins the total
            // only when the placing succeeded.
            put->SetOverflowCountOut(&overflow);
            error = RunNested(run.target, put);
            if (error == 0)
                m_overflowTotal += overflow;
        }
        DocComponent readBack;
        // A result of 0 is not enough: the component has to be found in the document again, and
        // the entry read back brings the items that later rounds stack against.
        if (error == 0 && run.components->FindDocComponent(run.target, key, readBack, 0) == 1) {
            run.kept.push_back(readBack);
            LongKeyObj logKey;
            // Compared by both key parts. A key this run took out for an update is logged as
            // updated, any other as inserted.
            const bool updated = std::any_of(run.changed.begin(), run.changed.end(), [&key](const komKeyObj &k) {
                return k.komkeyi == key.komkeyi && k.komkavkeyi == key.komkavkeyi;
            });
            ZTDiscard(
                run.components->LogComponentEvent(run.target, *component, updated ? kLogUpdated : kLogInserted, logKey),
                "the document-check entry is a note beside the placement, which is done");
        } else {
            // A placement that failed or cannot be found again is recorded as not placed.
            const int32_t recorded = m_document->SetComponentPlaced(key, m_document->GetVariantKavKey(), 0, 0, 0, -1);
            // An error of the placing itself is kept; the one from the recording counts only when
            // there was none.
            if (error == 0)
                error = recorded;
        }
        // If the question returns 0, the loop goes on to the next key. Otherwise the loop
        // condition ends it, and the error becomes the result of the run.
        if (error != 0)
            error = AskWantContinue(error, kTextContext, 1);
    }
    return error;
}
