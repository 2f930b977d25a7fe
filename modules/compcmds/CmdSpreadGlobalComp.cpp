/*
 * Carries one component's change into its counterparts in other project variants. Do loads the
 * counterpart rows and sends a text component to SpreadTextComponent, a placed one to
 * SpreadFrames; SpreadFrames hands the content of a copy-text box to SpreadCopyTextBox, which
 * comes back to SpreadTextComponent for each text. These paths save through WriteCounterpart,
 * which raises the row's version and collects its key in m_written. A single counterpart's failure
 * goes to m_errors and m_details and the loop continues. SpreadTextComponent works on what SetRun
 * stored, so SetRun has to come first.
 */
#include "modules/compcmds/CmdSpreadGlobalComp.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/TwoNumbersArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/komData.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/LComponent.h"
#include "modules/compcmds/CmdSpreadComps.h"
#include "modules/compcmds/ComponentLayoutStore.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/dokData.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/sql/VeskNGErrors.h"

#include <new>

namespace cmd_spread_global_comp {

constexpr int16_t kCopyTextBox = 4;
constexpr int16_t kCopyTextAssignment = 180;

// The global row of the key with its version raised.
int32_t RaiseVersion(DataModelFactory *factory, komData row) {
    // The row is a copy, so the caller's object still holds the old version afterwards: 7 is
    // written as 8 while the object says 7 until KeepRaisedVersion.
    ++row.komvnrs;
    return ClientKomMgr(factory).Update(komKeyObj(row.komkeyi, 0), row);
}

// The loaded row takes the version its save wrote, so that a later save does not write the old
// one back.
int32_t KeepRaisedVersion(LComponent &component) {
    komData raised = component.GetData();
    ++raised.komvnrs;
    return component.SetData(raised, 1);
}

constexpr int32_t kTextId = 69;
constexpr int32_t kNumber = 35;
// The same parts are copied in both directions, page to stored layout for content and stored
// layout to page for geometry.
constexpr int32_t kContentParts = 7;

} // namespace cmd_spread_global_comp

int32_t RecordVariantError(int32_t variant, int32_t code, TwoNumbersArr &errors, LBArray2 &details) {
    if (const int32_t rc = errors.AddPair(variant, code))
        return rc;
    SubErrHand *handler = SubErrHand::GetInstance();
    // Without a handler the pair alone is kept and that counts as success; an answer other than 0
    // means that part of the record could not be stored.
    if (!handler)
        return 0;
    ZTString detail;
    const int32_t found = handler->GetErrorText(code, detail);
    // The text has to be fetched before it is cleared. Details are dropped when they belong to
    // this code, so those of a different last error stay with the handler.
    if (handler->GetLastCode() == code)
        handler->ClearDetails();
    if (found == 0)
        return 0;
    return details.Add(ZTStringToWide(detail, ZTCodePageMerged), variant);
}

CmdSpreadGlobalComp::CmdSpreadGlobalComp(DataModelFactory *factory)
    : CompCommand(nullptr, cmd_spread_global_comp::kTextId, cmd_spread_global_comp::kNumber), m_factory(factory) {}

CmdSpreadGlobalComp::CmdSpreadGlobalComp(IModuleApp *app)
    : CompCommand(app, cmd_spread_global_comp::kTextId, cmd_spread_global_comp::kNumber), m_factory(GetFactory()) {}

int32_t CmdSpreadGlobalComp::Do() {
    // The lists describe one run and start empty on each Do. The parent's m_sink is not emptied
    // here, so it can gather keys over several runs.
    m_written.Reset(0);
    m_errors.SetSize(0);
    m_details.Clear();
    if (!m_factory)
        return 0;
    LComponent *component = ClientComponentMgr(m_factory).FindComponent(m_key, 0);
    if (!component)
        return 0;
    const komData row = component->GetData();
    // The counterparts on the document's pages; without a document both pages stay 0.
    dokData document;
    if (m_document)
        ZTDiscard(m_document->GetCatalogDocumentRow(m_document->GetDvfKey(), document),
                  "a document without its row looks on no pages");
    // Kept for SpreadCopyTextBox, which looks up the counterparts of its texts on the same pages
    // as those of the box.
    m_firstPage = document.doksnei;
    m_lastPage = document.doksnli;
    ZTObjArr counterparts;
    if (const int32_t rc = ClientKomMgr(m_factory).LoadCounterparts(row.komkeyi, document.doksnei, document.doksnli,
                                                                      m_splitField, counterparts))
        return rc;
    // SpreadTextComponent reads the application and the target from members, so they are set
    // before the branches below. Document, flags and type are passed back as they already are.
    SetRun(GetApp(), m_document, &GetTarget(), m_flags, m_type);
    int32_t rc = 0;
    ModCompPtr modules;
    DocComponent placed;
    // A text component is found later by its mark in the target. Any other kind has to be found
    // placed in the target document; if it is not, nothing is spread and the answer stays 0.
    if (component->IsKindOneUnlinked())
        rc = SpreadTextComponent(row, counterparts, m_errors, m_details);
    else if (modules && modules->FindDocComponent(GetTarget(), m_key, placed, 1) == 1)
        rc = SpreadFrames(*component, placed.PageItems, counterparts);
    // Failures of single counterparts that were recorded leave rc at 0. With three counterparts of
    // which the second fails, the sink still gets two keys and the error list one pair.
    if (m_sink)
        for (int32_t i = 0; rc == 0 && i < m_written.GetCount(); ++i)
            rc = m_sink->Add(*m_written.GetAt(i));
    // Runs even when rc is not 0, so that variants listed before the run broke off are still
    // shown.
    if (m_errors.GetCount() > 0)
        ShowVariantErrors(m_document, row, m_errors, m_details);
    return rc;
}

int32_t CmdSpreadGlobalComp::SpreadFrames(LComponent &component, const IxUIDRefList &placed,
                                          const ZTObjArr &counterparts) {
    using namespace cmd_spread_global_comp;
    const komData row = component.GetData();
    // A text change concerns rows of komtyps 1; for other rows it is no error, there is just
    // nothing to carry.
    if (m_type == adapt_type::Text && row.komtyps != 1)
        return 0;
    if (m_type != adapt_type::Content && m_type != adapt_type::Position && m_type != adapt_type::Geometry &&
        m_type != adapt_type::PositionAndGeometry && m_type != adapt_type::Text)
        return 0;
    const ComponentLayoutStore store(m_factory);
    IxLayObj layout;
    ZTRealPoint origin;
    Element *element = nullptr;
    int16_t pageOffset = 0;
    // Needed for position alone too, since origin and pageOffset come from here. An error ends the
    // run at once, unlike the later ones, which are listed per counterpart.
    if (const int32_t rc = ReadPlacedLayout(m_factory, m_document, m_key, row, placed, GetTarget(), layout, origin,
                                            element, pageOffset))
        return rc;

    // Only content takes this way. For the other adapt types a copy-text box goes through the loop
    // below like any other frame.
    if (m_type == adapt_type::Content && row.komtyps == kCopyTextBox)
        return SpreadCopyTextBox(row, counterparts);

    // The layout every counterpart takes: this component's own, adapted from the page (content,
    // text), or the page's with this component's content (geometry); position alone takes none.
    IxLayObj adapted;
    const bool withLayout = m_type != adapt_type::Position;
    // What fails here fails for every counterpart: each is listed with it.
    int32_t prepared = 0;
    if (withLayout) {
        IxLayObj stored;
        prepared = ComponentLayoutStore::ReadStored(component, stored);
        // Content keeps the stored frame layout and takes the stories from the page.
        if (prepared == 0 && m_type == adapt_type::Content) {
            adapted = stored;
            prepared = adapted.CopyStoriesFrom(layout, kContentParts);
        } else if (prepared == 0 && m_type == adapt_type::Text) {
            const ZTWString text = FirstRunText(layout);
            // An empty first run on the page stops here, before any write, so it cannot blank the
            // counterparts' text.
            if (text.GetLength() == 0)
                return 0;
            adapted = stored;
            IxStory own;
            prepared = adapted.GetStory(0, own);
            if (prepared == 0)
                prepared = ReplaceFirstRunText(own, text);
            if (prepared == 0)
                prepared = adapted.SetStory(0, own);
        } else if (prepared == 0) {
            // The reverse of the content case: the page's layout is the base and the stored
            // stories are put back into it, so edited text on the page does not travel with a
            // geometry change.
            adapted = layout;
            prepared = adapted.CopyStoriesFrom(stored, kContentParts);
        }
    }
    ZTBinary bytes;
    int32_t checksum = 0;
    if (withLayout && prepared == 0)
        prepared = store.Serialise(adapted, bytes, checksum);
    // The component's own stored layout is brought up to date first, with the same bytes and
    // checksum the counterparts get. If this fails, no counterpart is written.
    if (withLayout && prepared == 0)
        prepared = component.WriteLayoutBlob(bytes, checksum, 1);
    double width = 0, height = 0;
    component.GetSize(width, height);

    ClientComponentMgr components(m_factory);
    for (int32_t i = 0; i < counterparts.GetCount(); ++i) {
        const auto *counterpart = dynamic_cast<const komData *>(counterparts.GetAt(i));
        // A row with komplas 0 is passed over without an error unless the AdaptNeverPlaced flag is
        // set.
        if (!counterpart || (counterpart->komplas == 0 && (m_flags & AdaptNeverPlaced) == 0))
            continue;
        LComponent *other = components.FindComponent(komKeyObj(counterpart->komkeyi, 0), 0);
        // A preparation error takes precedence over a missing counterpart, so every row that is
        // not passed over gets the same code in that case.
        int32_t rc = prepared != 0 ? prepared : other ? 0 : VESKNGERR_KOM_NOTFOUND;
        // The layout first: a counterpart listed as failed keeps its place and size.
        if (rc == 0 && withLayout)
            rc = other->WriteLayoutBlob(bytes, checksum, 1);
        // Position sets the place alone, Geometry the layout alone, and PositionAndGeometry
        // layout, place and then size.
        if (rc == 0 && (m_type == adapt_type::Position || m_type == adapt_type::PositionAndGeometry))
            rc = other->SetPosition(origin.x, origin.y, pageOffset);
        if (rc == 0 && m_type == adapt_type::PositionAndGeometry)
            rc = other->SetSize(width, height);
        // Comes last, so that the version rises and the key is listed only after the changes above
        // went through.
        if (rc == 0)
            rc = WriteCounterpart(*other);
        if (rc != 0)
            ZTDiscard(RecordVariantError(counterpart->komkavkeyi, rc, m_errors, m_details),
                      "a counterpart whose error cannot be kept is still skipped; the others go on");
    }
    return 0;
}

int32_t CmdSpreadGlobalComp::SpreadCopyTextBox(const komData &box, const ZTObjArr &counterparts) {
    using namespace cmd_spread_global_comp;
    ClientComponentMgr components(m_factory);
    ZTObjArr assigned;
    const ComponentAssignmentSelector selector(m_factory, box.komkeyi, 0, kCopyTextAssignment, 0);
    if (const int32_t rc = components.SelectAssignedComponents(selector, assigned))
        return rc;
    // The texts are the same for every box counterpart: they are carried over once, so that
    // their counterparts' versions rise once per run.
    ZTKeyArr numbers;
    for (int32_t i = 0; i < assigned.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(assigned.GetAt(i));
        // A number is handled once even if it is assigned repeatedly: 12, 12, 15 spreads two
        // texts. It is noted before the lookup, so a text that is not found is not tried again.
        if (!key || numbers.Find(key->komkeyi) >= 0)
            continue;
        if (const int32_t rc = numbers.Add(key->komkeyi))
            return rc;
        LComponent *text = components.FindComponent(*key, 0);
        if (!text)
            continue;
        ZTObjArr textCounterparts;
        if (const int32_t rc = ClientKomMgr(m_factory).LoadCounterparts(key->komkeyi, m_firstPage, m_lastPage,
                                                                          m_splitField, textCounterparts))
            return rc;
        const komData textRow = text->GetData();
        // An error here ends the run before any box is saved, so no box is marked as changed for
        // texts that were not carried over.
        if (const int32_t rc = SpreadTextComponent(textRow, textCounterparts, m_errors, m_details))
            return rc;
    }
    // The boxes get no new layout; saving them raises their versions and, through SaveCounterpart,
    // those of the texts assigned to them.
    for (int32_t i = 0; i < counterparts.GetCount(); ++i) {
        const auto *counterpart = dynamic_cast<const komData *>(counterparts.GetAt(i));
        if (!counterpart || (counterpart->komplas == 0 && (m_flags & AdaptNeverPlaced) == 0))
            continue;
        LComponent *other = components.FindComponent(komKeyObj(counterpart->komkeyi, 0), 0);
        const int32_t rc = other ? WriteCounterpart(*other) : VESKNGERR_KOM_NOTFOUND;
        if (rc != 0)
            ZTDiscard(RecordVariantError(counterpart->komkavkeyi, rc, m_errors, m_details),
                      "a counterpart whose error cannot be kept is still skipped; the others go on");
    }
    return 0;
}

int32_t CmdSpreadGlobalComp::SaveCounterpart(const komData &row) {
    if (row.komtyps == cmd_spread_global_comp::kCopyTextBox) {
        ZTObjArr assigned;
        const ComponentAssignmentSelector selector(m_factory, row.komkeyi, 0,
                                                   cmd_spread_global_comp::kCopyTextAssignment, 0);
        if (const int32_t rc = ClientComponentMgr(m_factory).SelectAssignedComponents(selector, assigned))
            return rc;
        // Reduced to numbers, since the global row is raised: keys that differ only in their
        // variant would otherwise raise the same row twice.
        ZTKeyArr numbers;
        for (int32_t i = 0; i < assigned.GetCount(); ++i) {
            if (const int32_t rc = numbers.AddUnique(static_cast<const komKeyObj *>(assigned.GetAt(i))->komkeyi))
                return rc;
        }
        ClientKomMgr rows(m_factory);
        for (int32_t i = 0; i < numbers.GetCount(); ++i) {
            komData text;
            if (const int32_t rc = rows.LoadByKey(komKeyObj(numbers.GetAt(i), 0), text, 0))
                return rc;
            if (const int32_t rc = cmd_spread_global_comp::RaiseVersion(m_factory, text))
                return rc;
        }
    }
    // The box's own row comes after its texts. If a text fails, the box keeps its version, though
    // texts handled before it are already raised.
    return cmd_spread_global_comp::RaiseVersion(m_factory, row);
}

int32_t CmdSpreadGlobalComp::WriteCounterpart(LComponent &counterpart) {
    // Saving must come before the object's version is raised. The other way round, an object at 7
    // would become 8 and the save would write 9, leaving the two apart.
    if (const int32_t rc = SaveCounterpart(counterpart.GetData()))
        return rc;
    if (const int32_t rc = cmd_spread_global_comp::KeepRaisedVersion(counterpart))
        return rc;
    const komData &row = counterpart.GetData();
    // The key carries the row's own variant number, although the update itself went to variant 0.
    return m_written.Add(komKeyObj(row.komkeyi, row.komkavkeyi));
}

int32_t CmdSpreadGlobalComp::SpreadTextComponent(const komData &component, const ZTObjArr &counterparts,
                                                 TwoNumbersArr &errors, LBArray2 &details) {
    if ((m_type != adapt_type::Content && m_type != adapt_type::Text) || !m_target)
        return 0;
    // Any variant's mark of the number names this component.
    bool found = false;
    // Stores the marked range first, so that the layout read below is the text as it now stands in
    // the document.
    if (const int32_t rc = SaveMarkedText(m_app, m_document, *m_target, komKeyObj(component.komkeyi, 0),
                                          komKeyObj(component.komkeyi, component.komkavkeyi), found))
        return rc;
    if (!found)
        return 0;
    ClientComponentMgr components(m_factory);
    LComponent *own = components.FindComponent(komKeyObj(component.komkeyi, component.komkavkeyi), 0);
    if (!own)
        return 0;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = ComponentLayoutStore::ReadStored(*own, layout))
        return rc;
    if (layout.IsEmpty())
        return 0;
    ZTWString text;
    if (m_type == adapt_type::Text) {
        IxStory story;
        if (const int32_t rc = layout.GetStory(0, story))
            return rc;
        text = FirstRunText(layout);
        // As with frames, an empty text ends the run rather than emptying the counterparts.
        if (text.GetLength() == 0)
            return 0;
    }
    const ComponentLayoutStore store(m_factory);
    int32_t last = 0;
    for (int32_t i = 0; i < counterparts.GetCount(); ++i) {
        const auto *row = dynamic_cast<const komData *>(counterparts.GetAt(i));
        if (!row || (row->komplas == 0 && (m_flags & AdaptNeverPlaced) == 0))
            continue;
        // Looked up under the row's own variant, not 0 as for frames, and a counterpart that is
        // not found is passed over without an entry in the error list.
        LComponent *other = components.FindComponent(komKeyObj(row->komkeyi, row->komkavkeyi), 0);
        if (!other)
            continue;
        IxLayObj stored;
        int32_t rc = ReadStoredAdapted(*other, m_type, layout, text, stored);
        if (rc == 0)
            rc = StoreAdaptedLayout(*other, store, stored);
        // The row goes out with its new checksum and a raised version.
        if (rc == 0)
            rc = WriteCounterpart(*other);
        // A recorded failure does not show in the answer. One that could not be recorded does, and
        // later successes do not reset it.
        if (rc != 0 && RecordVariantError(row->komkavkeyi, rc, errors, details) != 0)
            last = rc;
    }
    return last;
}
