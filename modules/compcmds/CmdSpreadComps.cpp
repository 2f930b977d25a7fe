#include "modules/compcmds/CmdSpreadComps.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/SlugMarkInventory.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTBinary.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextRunStringArr.h"
#include "ix/objects/IxUIDRefList.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdSpreadGlobalComp.h"
#include "modules/compcmds/CmdSaveTextComp.h"
#include "modules/compcmds/CmdUpdateComps.h"
#include "modules/compcmds/ComponentLayoutStore.h"

#include <cstdio>
#include <new>

namespace cmd_spread_comps {

constexpr int32_t kTextId = 69;
constexpr int32_t kNumber = 35;
constexpr int32_t kVariantText = (6 << 16) | 0x43;
constexpr int32_t kPromptText = (6 << 16) | 0x6E6;
constexpr int32_t kErrorTitle = (6 << 16) | 0x0B;
// Parts 7: texts, images and attributes of the frames.
constexpr int32_t kContentParts = 7;
// "No global components was found for synchronization."
constexpr int32_t kNoGlobalText = 0x60780;

ZTWString Decimal(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    return ZTStringToWide(ZTString(text), ZTCodePageMerged);
}

// What a story's first run shows when it carries nothing of its own.
constexpr const char16_t *kNoParagraphStyle = u"[No paragraph style]";

} // namespace cmd_spread_comps

ZTWString FirstRunText(const IxLayObj &layout) {
    IxStory story;
    if (layout.GetStoryCount() < 1 || layout.GetStory(0, story) != 0 || story.IsEmpty())
        return ZTWString();
    int32_t start = -1, length = 0;
    return story.GetText(0, ix_run_text::kRunOnly, start, length);
}

int32_t StoreAdaptedLayout(LComponent &other, const ComponentLayoutStore &store, const IxLayObj &layout) {
    ZTBinary bytes;
    int32_t checksum = 0;
    if (const int32_t rc = store.Serialise(layout, bytes, checksum))
        return rc;
    return other.WriteLayoutBlob(bytes, checksum, 1);
}

int32_t ReplaceFirstRunText(IxStory &story, const ZTWString &text) {
    int32_t start = -1, length = 0;
    const ZTWString own = story.GetText(0, ix_run_text::kRunOnly, start, length);
    if (own.GetLength() == 0 || own == ZTWString(cmd_spread_comps::kNoParagraphStyle))
        return story.ReplaceText(0, story.GetLength(), text);
    // One replacement: emptying the run first and replacing the same range again would take as
    // many characters again from what follows the run.
    return story.ReplaceText(start, length, text);
}

int32_t ReadStoredAdapted(LComponent &other, int16_t type, const IxLayObj &layout, const ZTWString &text,
                          IxLayObj &stored) {
    int32_t rc = ComponentLayoutStore::ReadStored(other, stored);
    if (rc == 0 && type == adapt_type::Content) {
        rc = stored.CopyStoriesFrom(layout, 1);
    } else if (rc == 0) {
        // An empty story takes the text too.
        IxStory story;
        rc = stored.GetStory(0, story);
        if (rc == 0)
            rc = ReplaceFirstRunText(story, text);
        if (rc == 0)
            rc = stored.SetStory(0, story);
    }
    return rc;
}

int32_t SaveMarkedText(IModuleApp *app, Document *document, const IxUIDRef &target, const komKeyObj &markKey,
                       const komKeyObj &saveKey, bool &found) {
    found = false;
    ModCompPtr modules;
    DocComponent marked;
    if (!modules || modules->FindDocTextComponent(target, markKey, marked) != 1 || marked.PageItems.GetCount() < 1)
        return 0;
    found = true;
    auto *save = new (std::nothrow) CmdSaveTextComp(app);
    if (save) {
        save->SetDocument(document);
        save->SetComponent(saveKey);
        save->SetRange(*marked.PageItems.GetAt(0), marked.Story, marked.TextStart, marked.TextLength);
    }
    return CompCommand::RunNested(target, save);
}

int32_t ReadPlacedLayout(DataModelFactory *factory, Document *document, const komKeyObj &key, const komData &row,
                         const IxUIDRefList &placed, const IxUIDRef &target, IxLayObj &layout, ZTRealPoint &origin,
                         Element *&element, int16_t &pageOffset) {
    element = nullptr;
    pageOffset = 0;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    IxUIDRefList items;
    if (const int32_t rc = items.CopyFrom(placed))
        return rc;
    int32_t firstPage = 0;
    if (const int32_t rc = ComponentLayoutStore(factory).ReadItems(key, row, items, layout, firstPage, target))
        return rc;
    layout.GetOrigin(origin);
    int32_t elementStart = 0;
    if (document) {
        element = ClientElementMgr(factory).FindElement(proKeyObj(row.komprokeyi, document->GetKavKeyValue()), 0);
        if (element)
            document->GetElementPageIndex(element, elementStart);
    }
    pageOffset = static_cast<int16_t>(firstPage - elementStart);
    return 0;
}

int32_t BuildVariantErrorRows(const Document *document, int32_t language, const TwoNumbersArr &errors,
                              const LBArray2 &details, LBArray2 &rows) {
    using namespace cmd_spread_comps;
    rows.Clear();
    LBArray2 names;
    // Without the names every variant is shown by its key.
    if (document && document->GetVariantNames(language, names) != 0)
        names.Clear();
    SubErrHand *handler = SubErrHand::GetInstance();
    for (int32_t i = 0; i < errors.GetCount(); ++i) {
        const TwoNumbers pair = errors.PairAt(i);
        ZTWString message;
        ZTString text;
        if (handler && handler->GetMessage(pair.second, text, nullptr) == 0 && text.GetLength() > 0)
            message = ZTStringToWide(text, ZTCodePageMerged);
        else
            message = Decimal(pair.second);
        ZTWString name;
        if (const int32_t at = names.FindKey(pair.first); at >= 0 && names.GetTextAt(at))
            name = *names.GetTextAt(at);
        else
            name = Decimal(pair.first);
        ZTWString row = GetTextById(kVariantText);
        row += u" ";
        row += name;
        row += u": ";
        row += message;
        if (const int32_t at = details.FindKey(pair.first); at >= 0 && details.GetTextAt(at))
            row += *details.GetTextAt(at);
        if (const int32_t rc = rows.Add(row, i))
            return rc;
    }
    return 0;
}

CmdSpreadLocalComp::CmdSpreadLocalComp(IModuleApp *app)
    : CompCommand(app, cmd_spread_comps::kTextId, cmd_spread_comps::kNumber) {}

int32_t CmdSpreadLocalComp::Do() {
    m_errors.SetSize(0);
    m_details.Clear();
    DataModelFactory *factory = GetFactory();
    LComponent *component = factory && m_document ? ClientComponentMgr(factory).FindComponent(m_key, 0) : nullptr;
    if (!component)
        return 0;
    const komData row = component->GetData();
    ModCompPtr components;
    DocComponent placed;
    int32_t rc = 0;
    if (component->IsKindOneUnlinked())
        rc = SpreadText(*component);
    else if (components && components->FindDocComponent(GetTarget(), m_key, placed, 1) == 1)
        rc = SpreadFrames(*component, placed.PageItems);
    if (m_errors.GetCount() > 0)
        ReportVariantErrors(row);
    return rc;
}

int32_t CmdSpreadLocalComp::SpreadFrames(LComponent &component, const IxUIDRefList &placed) {
    using namespace cmd_spread_comps;
    const komData row = component.GetData();
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    if (m_type == adapt_type::Text && row.komtyps != 1)
        return 0;
    const ComponentLayoutStore store(factory);
    IxLayObj layout;
    ZTRealPoint origin;
    Element *element = nullptr;
    int16_t pageOffset = 0;
    if (const int32_t rc = ReadPlacedLayout(factory, m_document, m_key, row, placed, GetTarget(), layout, origin,
                                            element, pageOffset))
        return rc;
    ZTWString text;
    if (m_type == adapt_type::Text) {
        text = FirstRunText(layout);
        if (text.GetLength() == 0)
            return 0;
    }
    if (!element)
        return VESKNGERR_PRO_NOT_IN_DB;

    ZTObjArr variants;
    if (const int32_t rc = components.GetComponentVariants(row.komkeyi, variants))
        return rc;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const komKeyObj key = *static_cast<const komKeyObj *>(variants.GetAt(i));
        if (key.komkavkeyi == row.komkavkeyi)
            continue;
        LComponent *other = components.FindComponent(key, 0);
        if (!other || (other->GetData().komplas == 0 && (m_flags & AdaptNeverPlaced) == 0))
            continue;
        int32_t rc = 0;
        IxLayObj stored;
        switch (m_type) {
        case adapt_type::Content:
            rc = ComponentLayoutStore::ReadStored(*other, stored);
            if (rc == 0)
                rc = stored.CopyStoriesFrom(layout, kContentParts);
            if (rc == 0)
                rc = StoreAdaptedLayout(*other, store, stored);
            break;
        case adapt_type::Position:
            rc = other->SetPosition(origin.x, origin.y, pageOffset);
            break;
        case adapt_type::Geometry:
        case adapt_type::PositionAndGeometry: {
            // This variant's frames with the other variant's own texts, images and attributes. The
            // row takes the new place and size only once its layout is adapted and stored, so that
            // a variant listed as failed keeps its row as it was.
            IxLayObj adapted(layout);
            rc = ComponentLayoutStore::ReadStored(*other, stored);
            if (rc == 0)
                rc = adapted.CopyStoriesFrom(stored, kContentParts);
            if (rc == 0)
                rc = StoreAdaptedLayout(*other, store, adapted);
            if (rc == 0 && m_type == adapt_type::PositionAndGeometry) {
                double width = 0, height = 0;
                component.GetSize(width, height);
                rc = other->SetPosition(origin.x, origin.y, pageOffset);
                if (rc == 0)
                    rc = other->SetSize(width, height);
            }
            break;
        }
        case adapt_type::Text: {
            rc = ComponentLayoutStore::ReadStored(*other, stored);
            IxStory story;
            // A story without characters has nothing to take the text into.
            if (rc == 0 && stored.GetStoryCount() > 0 && stored.GetStory(0, story) == 0 && story.GetLength() > 0) {
                rc = ReplaceFirstRunText(story, text);
                if (rc == 0)
                    rc = stored.SetStory(0, story);
                if (rc == 0)
                    rc = StoreAdaptedLayout(*other, store, stored);
            }
            break;
        }
        default:
            break;
        }
        if (rc != 0)
            ZTDiscard(RecordVariantError(key.komkavkeyi, rc, m_errors, m_details),
                      "a variant whose error cannot be kept is still skipped; the others go on");
    }
    return 0;
}

int32_t CmdSpreadLocalComp::SpreadText(LComponent &component) {
    using namespace cmd_spread_comps;
    if (m_type != adapt_type::Content && m_type != adapt_type::Text)
        return 0;
    // The marked text is stored first, so that the other variants take what the page shows.
    bool found = false;
    if (const int32_t rc = SaveMarkedText(GetApp(), m_document, GetTarget(), m_key, m_key, found))
        return rc;
    if (!found)
        return 0;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = ComponentLayoutStore::ReadStored(component, layout))
        return rc;
    if (layout.IsEmpty())
        return 0;
    ZTWString text;
    if (m_type == adapt_type::Text) {
        text = FirstRunText(layout);
        if (text.GetLength() == 0)
            return 0;
    }
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    const ComponentLayoutStore store(factory);
    ZTObjArr variants;
    if (const int32_t rc = components.GetComponentVariants(m_key.komkeyi, variants))
        return rc;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const komKeyObj key = *static_cast<const komKeyObj *>(variants.GetAt(i));
        if (key.komkavkeyi == component.GetData().komkavkeyi)
            continue;
        LComponent *other = components.FindComponent(key, 0);
        if (!other || (other->GetData().komplas == 0 && (m_flags & AdaptNeverPlaced) == 0))
            continue;
        IxLayObj stored;
        int32_t rc = ReadStoredAdapted(*other, m_type, layout, text, stored);
        if (rc == 0)
            rc = StoreAdaptedLayout(*other, store, stored);
        if (rc != 0)
            ZTDiscard(RecordVariantError(key.komkavkeyi, rc, m_errors, m_details),
                      "a variant whose error cannot be kept is still skipped; the others go on");
    }
    return 0;
}

void CmdSpreadLocalComp::ReportVariantErrors(const komData &row) {
    ShowVariantErrors(m_document, row, m_errors, m_details);
}

void ShowVariantErrors(const Document *document, const komData &row, const TwoNumbersArr &errors,
                       const LBArray2 &details) {
    using namespace cmd_spread_comps;
    LanguageContext language;
    if (ModContextPtr context; context)
        context->GetLanguage(language);
    LBArray2 rows;
    if (BuildVariantErrorRows(document, language.m_contentLanguage.lankeyi, errors, details, rows) != 0)
        return;
    ZTWString prompt = GetTextById(kPromptText);
    prompt.Replace(ZTWString(u"<COMPNAME>"), row.kombezc, 0);
    DlgSelect dialog(kErrorTitle);
    ZTKeyArr none;
    if (dialog.Init(rows, &none, -1, DlgSelect::kAllowEmpty | DlgSelect::kHideCancel, prompt) == 0)
        ZTDiscard(dialog.DoModal(), "the list only informs; its answer is not used");
}

CmdSpreadComps::CmdSpreadComps(IModuleApp *app)
    : CompCommand(app, cmd_spread_comps::kTextId, cmd_spread_comps::kNumber) {}

int32_t CmdSpreadComps::Do() {
    const IxUIDRef target = GetTarget();
    m_written.Reset(0);
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        const komKeyObj &key = *static_cast<const komKeyObj *>(m_components.GetAt(i));
        IxCommand *command = nullptr;
        if (m_global) {
            auto *sub = new (std::nothrow) CmdSpreadGlobalComp(GetApp());
            if (sub) {
                sub->SetDocument(m_document);
                sub->SetComponent(key);
                sub->SetProgress(m_progress);
                sub->SetAdapt(m_flags, m_type);
                sub->SetSplitField(m_splitField);
                sub->SetWrittenSink(&m_written);
            }
            command = sub;
        } else {
            auto *sub = new (std::nothrow) CmdSpreadLocalComp(GetApp());
            if (sub) {
                sub->SetDocument(m_document);
                sub->SetComponent(key);
                sub->SetProgress(m_progress);
                sub->SetAdapt(m_flags, m_type);
            }
            command = sub;
        }
        if (const int32_t rc = RunNested(target, command))
            return rc;
    }
    if (m_global && m_written.GetCount() == 0) {
        ZTDiscard(IxModalAlert(GetTextById(cmd_spread_comps::kNoGlobalText), IxAlertOk, 0, 2),
                  "the note only informs");
        return 0;
    }
    if (const int32_t rc = UpdateOtherDocuments())
        return rc;
    return PostComponentsChanged();
}

int32_t CmdSpreadComps::UpdateOtherDocuments() {
    DataModelFactory *factory = GetFactory();
    if (!factory || !m_document)
        return 0;
    DocumentMgr documents(factory);
    ZTObjArr files;
    if (const int32_t rc = documents.GetLoadedDocumentsOfDocument(m_document->GetDokKeyValue(), files))
        return rc;
    const dvfKeyObj own = m_document->GetDvfKey();
    int32_t result = 0;
    for (int32_t i = 0; i < files.GetCount(); ++i) {
        const dvfKeyObj file = *static_cast<const dvfKeyObj *>(files.GetAt(i));
        IxUIDRef open;
        if (file.dvfkeyi == own.dvfkeyi || SlugMarkInventory::FindOpenDocumentByDvfKey(file, open) != 1 ||
            open.IsNull())
            continue;
        Document *other = documents.FindDocument(file);
        if (!other)
            continue;
        ZTObjArr keys;
        if (const int32_t rc = CollectUpdateKeys(*other, keys))
            return rc;
        // Every open variant is visited whatever the others gave.
        CmdUpdateComps *update = nullptr;
        result = CmdUpdateComps::Create(GetApp(), other, keys, m_progress, update);
        if (result != 0)
            continue;
        update->SetForce(1);
        update->SetUpdateFields(1);
        result = RunNested(open, update);
    }
    return result;
}

int32_t CmdSpreadComps::CollectUpdateKeys(const Document &other, ZTObjArr &keys) const {
    keys.Reset(0);
    if (!m_global) {
        for (int32_t k = 0; k < m_components.GetCount(); ++k) {
            const auto *key = static_cast<const komKeyObj *>(m_components.GetAt(k));
            if (const int32_t rc = keys.Add(komKeyObj(key->komkeyi, other.GetKavKeyValue())))
                return rc;
        }
        return 0;
    }
    ClientComponentMgr components(GetFactory());
    for (int32_t k = 0; k < m_written.GetCount(); ++k) {
        komKeyObj key = *static_cast<const komKeyObj *>(m_written.GetAt(k));
        const LComponent *written = components.FindComponent(key, 0);
        if (!written)
            continue;
        // A copy text is no frame of its own: its box is what the document updates.
        if (written->IsKindOneUnlinked()) {
            const ComponentAssignment *assignment = components.FindComponentAssignment(key, 0);
            if (!assignment)
                continue;
            key = komKeyObj(assignment->GetData().tczcobkeyi, 0);
            if (!components.FindComponent(key, 0))
                continue;
        }
        bool listed = false;
        for (int32_t j = 0; j < keys.GetCount() && !listed; ++j) {
            const auto *seen = static_cast<const komKeyObj *>(keys.GetAt(j));
            listed = seen->komkeyi == key.komkeyi && seen->komkavkeyi == key.komkavkeyi;
        }
        if (!listed)
            if (const int32_t rc = keys.Add(key))
                return rc;
    }
    return 0;
}
