// A document's pages and layers made from document defaults: the page setup, margins and colours,
// and the layers of an interchange layout. Unlike putting presets, these report the first failing
// command, and the page count of the defaults is applied.
#include "base/core/misc/ZTDiscard.h"
#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"

#include <vector>

#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/layout/InDocumentLayer.h"
#include "host/values/layout/IxVorgabenInImpl.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/objects/IxVorgaben.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_page_utils_defaults {

// Gives null for a null database or an invalid UID. CreatePages relies on this: an unresolved
// document gives an empty workspace reference, then a null page setup, and so an error code.
template <class T> InterfacePtr<T> Face(IDataBase *db, UID uid) {
    return InterfacePtr<T>(db && uid != kInvalidUID ? static_cast<T *>(db->Instantiate(uid, T::kDefaultIID)) : nullptr);
}

// Gets the reference from the document's state object; a document without that interface gives an
// empty reference.
UIDRef Workspace(const UIDRef &doc) {
    InterfacePtr<IDocumentState> data = Face<IDocumentState>(doc.GetDataBase(), doc.GetUID());
    return data ? data->GetDocumentRef() : UIDRef();
}

PMRect PMRectOf(const ZTRealRect &rect) {
    return PMRect(rect.left, rect.top, rect.right, rect.bottom);
}

// Each colour found among the document's swatches or made there.
void PutColors(const UIDRef &doc, const UIDRef &workspace, const IxVorgabenInImpl &defaults) {
    // The swatches are looked up in the workspace's style tables. Without these tables no colour
    // is put, and the caller is not told.
    InterfacePtr<IStyleTablesHolder> target = Face<IStyleTablesHolder>(workspace.GetDataBase(), workspace.GetUID());
    if (!target)
        return;
    for (int32_t i = 0; i < defaults.colors.GetCount(); ++i) {
        const IxColor *color = defaults.colors.GetAt(i);
        const IxColorInImpl *impl = color ? IxColorInImpl::Of(*color) : nullptr;
        UID swatch = kInvalidUID;
        // The result is dropped on purpose: a colour that cannot be found or made neither stops
        // the following ones nor changes the result of CreatePages.
        if (const IxAttribute *value = impl ? impl->GetValue() : nullptr)
            (void)InDocUtils::GetSwatchAttribute(swatch, *value, doc.GetDataBase(), target.get(), 0, 1, nullptr,
                                                 nullptr);
    }
}

// Returns the index of the first colour with exactly this name. It gives -1 when there is none and
// also when colors is null, so an index of 0 or more proves that the pointer can be used.
int32_t FindLayerColor(IUIColorRoutines *colors, const PMString &name) {
    for (int32_t i = 0; colors && i < colors->CountColors(); ++i) {
        PMString at;
        colors->GetColorName(at, i);
        if (at == name)
            return i;
    }
    return -1;
}

void LogMissingLayerColor(const InDocumentLayer &layer) {
    SubErrHand *log = SubErrHand::GetInstance();
    if (!log)
        return;
    // Built in one go, so that a name holding a placeholder's text stays as it is.
    ZTWString text(u"Layer \"");
    text += layer.name;
    text += u"\" could not be put into the document because its color \"";
    text += layer.colorName;
    text += u"\" could not be found.";
    ZTDiscard(log->WriteLogA(ZTWideToString(text, ZTCodePageMerged)),
              "a log line that cannot be written changes no layout");
}

// A new layer with the presets' colour and flags: its UID, kInvalidUID and the code on failure;
// made false when the command cannot be made.
UID MakeLayer(IDocumentState *data, const InDocumentLayer &layer, UID color, int32_t &rc, bool &made) {
    InterfacePtr<ICommand> create(CmdUtils::CreateCommand(hostid::kCommand_304));
    InterfacePtr<INewLayerCmdData> values(create.get(), INewLayerCmdData::kDefaultIID);
    // Separates a command that could not be set up from one that ran and failed. PutPresetLayers
    // ends in the first case whatever its stop value, but may go on after the second.
    made = static_cast<bool>(values);
    rc = 0;
    if (!values)
        return kInvalidUID;
    const PMString name = InTextUtils::ToPMString(layer.name);
    const int16_t *f = layer.flags;
    // The command takes the flags in another order than the array holds them: 1, 0, 3, 2, and the
    // fifth one at the end.
    values->Set(data, &name, f[1], f[0], f[3], f[2], color, 1, f[4]);
    rc = InCmdRunner::Process(create.get(), 0);
    // A command that succeeds without naming an item also counts as no layer; rc is then still 0.
    if (rc != 0 || create->GetItemListReference(0).IsEmpty())
        return kInvalidUID;
    return create->GetItemListReference(0).At(0);
}

// The move command's code; made false when the command cannot be made.
int32_t PutBefore(IDataBase *db, UID made, UID previous, bool &madeCommand) {
    InterfacePtr<ICommand> move(CmdUtils::CreateCommand(hostid::kCommand_305));
    InterfacePtr<ICmdItemRefData> anchor(move.get(), ICmdItemRefData::kDefaultIID);
    madeCommand = static_cast<bool>(anchor);
    // The caller must look at madeCommand before the code, because a zero stop value makes it
    // ignore the code of a move that ran.
    if (!anchor)
        return InErr::UNKNOWN_ERROR;
    // The anchor is the layer to go before; the layer being moved is the command's item.
    anchor->Set(UIDRef(db, previous));
    UIDList items(db);
    items.Append(made);
    move->SetItemList(items);
    return InCmdRunner::Process(move.get(), 0);
}

} // namespace in_page_utils_defaults

// The return value says only whether the command could be set up. On true, rc holds the command's
// code; on false, rc is left untouched.
bool InPageDocUtils::RunPageSetup(const IxUIDRef &document, const IxVorgabenInImpl &presets, int32_t pageCount,
                                  int32_t &rc) {
    using namespace in_page_utils_defaults;
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_512));
    InterfacePtr<IPageSetupCmdData> data(command.get(), IPageSetupCmdData::kDefaultIID);
    if (!data)
        return false;
    // The command takes a size, not a rectangle: a page from 10 to 110 gives a width of 100.
    const double width = presets.page.right - presets.page.left;
    const double height = presets.page.bottom - presets.page.top;
    data->Set(IxUIDRefToUIDRef(document).GetDataBase(), width, height, static_cast<int16_t>(pageCount),
              static_cast<int16_t>(presets.setupA), presets.landscape, presets.setupD, presets.setupE);
    // The numbering differs by one: the presets' second rectangle is the command's first, and
    // their third is its second. Each flag must stay with its rectangle.
    data->SetFirstRect(PMRectOf(presets.secondRect));
    data->SetFirstRectFlag(presets.secondOption);
    data->SetSecondRect(PMRectOf(presets.thirdRect));
    data->SetSecondRectFlag(presets.thirdOption);
    rc = InCmdRunner::Process(command.get(), 0);
    return true;
}

// Follows the same contract as RunPageSetup: false means no command was run, and rc is valid only
// on true.
bool InPageDocUtils::RunMargins(const IxUIDRef &document, IxVorgabenInImpl &presets, int32_t &rc) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_51C));
    InterfacePtr<IMarginPreferenceCmdData> data(command.get(), IMarginPreferenceCmdData::kDefaultIID);
    if (!data)
        return false;
    ZTRealRect widths;
    int32_t flag = 0;
    presets.GetGuideRect(widths, flag);
    const int32_t none = -1;
    data->Set(IxUIDRefToUIDRef(document).GetDataBase(), widths.left, widths.top, widths.right, widths.bottom, &none);
    data->SetFlag(static_cast<int16_t>(flag));
    rc = InCmdRunner::Process(command.get(), 0);
    return true;
}

// Runs the page setup, then the margins, then the colours, and each step is reached only if the
// one before it succeeded. A failure in the margins leaves the new page setup in place.
int32_t InPageDocUtils::CreatePages(const IxUIDRef &document, IxVorgaben &handle) {
    using namespace in_page_utils_defaults;
    IxVorgabenInImpl *defaults = IxVorgabenInImpl::Of(handle);
    const UIDRef doc = IxUIDRefToUIDRef(document);
    const UIDRef workspace = Workspace(doc);
    InterfacePtr<IDocPageSetup> setup = Face<IDocPageSetup>(workspace.GetDataBase(), workspace.GetUID());
    // The page setup interface is only tested for here; the changes themselves go through
    // commands.
    if (!defaults || !setup)
        return InErr::UNKNOWN_ERROR;
    // A page without width or height counts as nothing to apply: the result is 0 and neither
    // pages, margins nor colours are touched.
    if (defaults->page.right - defaults->page.left <= 0 || defaults->page.bottom - defaults->page.top <= 0)
        return 0;
    // Defaults without a page count keep the document's one page.
    int32_t rc = 0;
    if (!RunPageSetup(document, *defaults, defaults->setupB > 0 ? defaults->setupB : 1, rc))
        return InErr::UNKNOWN_ERROR;
    if (rc != 0)
        return rc;
    if (!RunMargins(document, *defaults, rc))
        return InErr::UNKNOWN_ERROR;
    if (rc != 0)
        return rc;
    PutColors(doc, workspace, *defaults);
    return 0;
}

// The list is emptied before anything can fail, so after an error it holds no references from an
// earlier call. The stop value of 1 passed below makes the first failing command end the run.
int32_t InPageDocUtils::PutLayersIntoDoc(const IxUIDRef &document, IxVorgaben &handle, IxUIDRefList &layers) {
    (void)layers.SetSize(0);
    const IxVorgabenInImpl *defaults = IxVorgabenInImpl::Of(handle);
    if (!defaults)
        return InErr::UNKNOWN_ERROR;
    return PutPresetLayers(document, *defaults, 1, &layers);
}

// With a nonzero stop, the first failing command ends the run with its code. With 0, a failed
// layer is passed over and a failed move is ignored. A command that cannot be set up ends the run
// in both cases, and a layer whose colour is missing is only logged.
int32_t InPageDocUtils::PutPresetLayers(const IxUIDRef &document, const IxVorgabenInImpl &presets, int32_t stop,
                                        IxUIDRefList *layers) {
    using namespace in_page_utils_defaults;
    const UIDRef doc = IxUIDRefToUIDRef(document);
    IDataBase *db = doc.GetDataBase();
    InterfacePtr<IDocumentState> data = Face<IDocumentState>(db, doc.GetUID());
    InterfacePtr<IDocLayerRoster> list(data.get(), IDocLayerRoster::kDefaultIID);
    if (!list)
        return InErr::UNKNOWN_ERROR;
    InterfacePtr<IUIColorRoutines> colors(
        static_cast<IUIColorRoutines *>(UtilsBoss::QueryUtils(IUIColorRoutines::kDefaultIID)));
    // From the last to the first, so that each new layer can go before the one handled before it.
    std::vector<UID> put;
    // The layer that the next new one is put before. For presets A, B, C where only B exists, C is
    // made first, B is found and becomes previous, and A is made and moved before B.
    UID previous = kInvalidUID;
    int32_t rc = 0;
    for (int32_t i = presets.layers.GetCount() - 1; i >= 0 && rc == 0; --i) {
        const InDocumentLayer *layer = presets.layers.GetAt(i);
        if (!layer)
            continue;
        // A layer that already exists under this name is used as it is: it is not moved, and its
        // colour and flags stay unchanged.
        if (const UID found = list->FindLayerByName(InTextUtils::ToPMString(layer->name)); found != kInvalidUID) {
            previous = found;
            put.push_back(found);
            continue;
        }
        const int32_t colorIndex = FindLayerColor(colors.get(), InTextUtils::ToPMString(layer->colorName));
        if (colorIndex < 0) {
            LogMissingLayerColor(*layer);
            // The anchor is kept, so the next new layer goes before the last one that was placed.
            continue;
        }
        UIDRef color;
        colors->GetColorRef(color, colorIndex, db);
        bool made = false;
        int32_t code = 0;
        const UID uid = MakeLayer(data.get(), *layer, color.GetUID(), code, made);
        if (!made) {
            rc = InErr::UNKNOWN_ERROR;
            break;
        }
        if (uid == kInvalidUID) {
            if (stop) {
                rc = code;
                break;
            }
            // Without an anchor, the next new layer is not moved and stays where the create
            // command put it.
            previous = kInvalidUID;
            continue;
        }
        if (previous != kInvalidUID) {
            const int32_t moved = PutBefore(db, uid, previous, made);
            if (!made)
                rc = InErr::UNKNOWN_ERROR;
            else if (stop)
                rc = moved;
        }
        // Reached even when the move failed, because the layer exists by then and belongs in the
        // caller's list.
        previous = uid;
        put.push_back(uid);
    }
    // The layers were collected from last to first, so walking backwards returns them in preset
    // order: C, B, A is handed over as A, B, C. This also runs after an error and then delivers
    // the layers handled up to that point.
    for (auto it = put.rbegin(); layers && it != put.rend(); ++it) {
        // A failed entry does not stop the rest, and its code is kept only if no earlier error is
        // waiting to be returned.
        if (const int32_t added = layers->Add(UIDRefToIxUIDRef(UIDRef(db, *it))); added != 0 && rc == 0)
            rc = added;
    }
    return rc;
}
