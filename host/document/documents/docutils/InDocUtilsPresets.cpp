/*
 * Copies a document's presets into an IxVorgaben value and puts such a value into a document. Both
 * directions find the workspace through the document data and work on it step by step: page,
 * margins, frame values, swatches, layers, stroke styles, then style groups, styles, text
 * variables and footnotes. Reading clears the value first and reports errors of its swatch, layer
 * and stroke steps, while putting drops the codes of those steps. From the style groups on, both
 * stop at the first error and return its code.
 */
#include "host/document/documents/common/InDocUtils.h"

#include <algorithm>
#include <iterator>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/values/layout/InDocumentLayer.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/layout/IxVorgabenInImpl.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxVorgaben.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/Memory.h"

namespace in_doc_utils_presets {

// Indexes into the styleGroups array of the presets. ReadPresets and PutPresets must use the same
// index for the same kind, or groups would land in the wrong style table.
enum { kParagraphGroups = 0, kCharacterGroups = 1, kObjectGroups = 2, kTableGroups = 3, kCellGroups = 4 };

// Gives an empty pointer for a null database or an invalid UID, so callers need to test only the
// result.
template <class T> InterfacePtr<T> Face(IDataBase *db, UID uid) {
    return InterfacePtr<T>(db && uid != kInvalidUID ? static_cast<T *>(db->Instantiate(uid, T::kDefaultIID)) : nullptr);
}

// The workspace the document data names; empty without document data.
UIDRef Workspace(const UIDRef &doc) {
    InterfacePtr<IDocumentState> data = Face<IDocumentState>(doc.GetDataBase(), doc.GetUID());
    // Callers test the database of the returned reference: a default UIDRef has none, and that
    // ends both ReadPresets and PutPresets with 0.
    return data ? data->GetDocumentRef() : UIDRef();
}

// The group tree below the root of the paragraph (or character) style table.
int32_t ReadTextStyleGroups(const UIDRef &workspace, int32_t paragraph, InStyleGroup &root) {
    IDataBase *db = workspace.GetDataBase();
    InterfacePtr<IStyleGroupTree> node;
    // Paragraph and character styles live in separate catalogs on the same workspace object; both
    // hand out a root node of the same type, so the reading below is shared.
    if (paragraph) {
        if (InterfacePtr<IParagraphStyleCatalog> table = Face<IParagraphStyleCatalog>(db, workspace.GetUID()))
            node = InterfacePtr<IStyleGroupTree>(table->QueryRootNode());
    } else if (InterfacePtr<ICharacterStyleCatalog> table = Face<ICharacterStyleCatalog>(db, workspace.GetUID())) {
        node = InterfacePtr<IStyleGroupTree>(table->QueryRootNode());
    }
    // A workspace without the catalog or its root node is no error; the root group stays as the
    // caller passed it.
    if (!node)
        return 0;
    return InStyleUtils::ReadStyleGroups(node->GetGroupRef(), root);
}

// Stored as top, left, bottom, right, the same four values either way.
ZTRealRect RectOf(const PMRect &rect) {
    // The arguments go in as left, top, right, bottom, the order in which ReadPageSetup also
    // builds the page rectangle.
    return ZTRealRect(rect.Left(), rect.Top(), rect.Right(), rect.Bottom());
}

// Without page setup data the presets keep their cleared page. PutPresets then does nothing if
// that page has no width or height.
void ReadPageSetup(const UIDRef &workspace, IxVorgabenInImpl &presets) {
    InterfacePtr<IDocPageSetup> setup = Face<IDocPageSetup>(workspace.GetDataBase(), workspace.GetUID());
    if (!setup)
        return;
    double width = 0, height = 0;
    setup->GetPageSize(width, height);
    presets.page = ZTRealRect(0, 0, width, height);
    // The tolerance makes equal sides count as landscape despite rounding. A page 210 wide and 297
    // high gives 0, one of 297 by 210 gives 1, and one of 200 by 200 also gives 1.
    presets.landscape = height - 1e-8 <= width ? 1 : 0;
    // This is the document's page count. PutPresets does not take it from here but passes the
    // target document's own count to RunPageSetup.
    presets.setupB = setup->GetPageCount();
    presets.setupA = setup->GetSetupValueA();
    // From here the letters are shifted by one: host values B, C and D go to setupC, setupD and
    // setupE, since setupB holds the page count.
    presets.setupC = setup->GetSetupValueB();
    presets.setupD = setup->GetSetupValueC();
    presets.setupE = setup->GetSetupValueD();
    presets.secondRect = RectOf(setup->GetFirstSetupRect());
    presets.secondOption = setup->GetFirstSetupRectFlag();
    presets.thirdRect = RectOf(setup->GetSecondSetupRect());
    presets.thirdOption = setup->GetSecondSetupRectFlag();
}

// The margin widths as the preferences give them (left, top, right, bottom) and their flag.
void ReadMargins(const UIDRef &workspace, IxVorgabenInImpl &presets) {
    InterfacePtr<IMarginPreferenceValues> margins =
        Face<IMarginPreferenceValues>(workspace.GetDataBase(), workspace.GetUID());
    if (!margins)
        return;
    ZTRealRect widths;
    // The rectangle serves only as a carrier for four widths; its right and bottom are distances,
    // not coordinates.
    margins->GetMargins(widths.left, widths.top, widths.right, widths.bottom);
    presets.SetGuideRect(widths, margins->GetMarginFlag());
}

// Every swatch of the document's list but None, Paper and Registration, as a colour of the presets.
int32_t ReadSwatches(IDataBase *db, IxVorgabenInImpl &presets) {
    // The swatch list hangs on the root object of the database, unlike the preferences, which are
    // read from the workspace.
    InterfacePtr<IDocSwatchRoster> list = Face<IDocSwatchRoster>(db, db ? db->GetRootUID() : kInvalidUID);
    InterfacePtr<ISwatchRoutines> utils(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    if (!list || !utils)
        return 0;
    // Compared by UID and not by name, so a user's swatch that happens to carry a similar name is
    // still read.
    const UID reserved[] = {utils->GetNoneSwatch(db), list->GetPaperSwatch(), list->GetRegistrationSwatch()};
    for (int32_t i = 0; i < list->CountSwatches(); ++i) {
        const UID swatch = list->GetNthSwatch(i);
        if (std::find(std::begin(reserved), std::end(reserved), swatch) != std::end(reserved))
            continue;
        IxAttribute *attribute = nullptr;
        // An attribute may have been made even though the call failed, so it is deleted before the
        // code is returned. Swatches read so far stay in the presets.
        if (const int32_t rc = InDocUtils::ReadSwatch(UIDRef(db, swatch), attribute, kInvalidClass); rc != 0) {
            psys::Delete(attribute);
            return rc;
        }
        // No attribute and no error means a swatch with nothing to take over; the loop goes on.
        if (!attribute)
            continue;
        auto *color = psys::New<IxColor>(1);
        IxColorInImpl *impl = color ? IxColorInImpl::Of(*color) : nullptr;
        if (!impl) {
            psys::Delete(color);
            psys::Delete(attribute);
            return ZTErr::ALLOCERR;
        }
        // Once added, the colour belongs to the presets and must not be deleted here. Until then
        // both the colour and the attribute are this function's to delete.
        if (const int32_t rc = presets.colors.Add(color); rc != 0) {
            psys::Delete(color);
            psys::Delete(attribute);
            return rc;
        }
        // SetValue may decline the attribute, so ownership is settled by reading the value back:
        // the same pointer means the colour has taken it over.
        impl->SetValue(attribute);
        // A kind the colour does not take stays the caller's.
        if (impl->GetValue() != attribute)
            psys::Delete(attribute);
    }
    return 0;
}

InterfacePtr<IUIColorRoutines> LayerColorUtils() {
    return InterfacePtr<IUIColorRoutines>(
        static_cast<IUIColorRoutines *>(UtilsBoss::QueryUtils(IUIColorRoutines::kDefaultIID)));
}

// Every layer that passes the layer test, with its colour by name and its five flags (the host's
// locked, shown and third flags are flags 1, 2 and 3).
int32_t ReadLayers(const UIDRef &doc, IxVorgabenInImpl &presets) {
    InterfacePtr<IDocumentState> data = Face<IDocumentState>(doc.GetDataBase(), doc.GetUID());
    // The layer roster is another interface of the same object that carries the document data.
    InterfacePtr<IDocLayerRoster> list(data.get(), IDocLayerRoster::kDefaultIID);
    if (!list)
        return 0;
    InterfacePtr<IUIColorRoutines> colors = LayerColorUtils();
    for (int32_t i = 0; i < list->GetLayerCount(); ++i) {
        InterfacePtr<IPMUnknown> object(list->QueryLayer(i));
        InterfacePtr<IDocLayerState> layer(object.get(), IDocLayerState::kDefaultIID);
        // Layers that fail the test leave no gap, so an index in the presets need not equal the
        // host's layer index.
        if (!layer || !layer->IsEligible())
            continue;
        auto *value = psys::New<InDocumentLayer>();
        if (!value)
            return ZTErr::ALLOCERR;
        // The layer is added while still empty and filled afterwards through the same pointer.
        if (const int32_t rc = presets.AddLayer(value); rc != 0)
            return rc;
        value->name = InTextUtils::ToWString(layer->GetName());
        // A missing colour utility and a colour without an index both give -1, and colorName is
        // then left unset. Index 0 is a valid colour, hence the test for >= 0.
        if (const int32_t index = colors ? colors->GetColorIndex(layer->GetLayerColor(), doc.GetDataBase()) : -1;
            index >= 0) {
            PMString name;
            colors->GetColorName(name, index);
            value->colorName = InTextUtils::ToWString(name);
        }
        value->flags[0] = layer->IsLocked() ? 1 : 0;
        value->flags[1] = layer->IsShown() ? 1 : 0;
        value->flags[2] = layer->GetThirdFlag() ? 1 : 0;
        // The fourth and fifth values are stored as the host gives them, while the first three are
        // reduced to 0 or 1.
        value->flags[3] = layer->GetFourthFlag();
        value->flags[4] = layer->GetFifthFlag();
    }
    return 0;
}

int32_t ReadStrokeStyles(IDataBase *db, IxVorgabenInImpl &presets) {
    InterfacePtr<IStrokeKindRoutines> utils(
        static_cast<IStrokeKindRoutines *>(UtilsBoss::QueryUtils(IStrokeKindRoutines::kDefaultIID)));
    // The database is tested before the query, so a null one ends in the same quiet return as a
    // missing list.
    InterfacePtr<IStrokeKindRoutinesEntry> list(utils && db ? utils->QueryStrokeTypeList(db) : nullptr);
    if (!list)
        return 0;
    for (int32_t i = 0; i < list->CountStrokeTypes(); ++i) {
        ClassID cls = kInvalidClass;
        UID uid = kInvalidUID;
        list->GetStrokeTypeEntry(i, cls, uid);
        // The headless host answers a pattern style's own class rather than 0x5A42; the reader
        // itself leaves out every style the document does not define.
        if (cls == kInvalidClass)
            continue;
        IxAttribute *attribute = nullptr;
        if (const int32_t rc = InDocUtils::ReadStrokeStyleAttribute(UIDRef(db, uid), attribute); rc != 0) {
            psys::Delete(attribute);
            return rc;
        }
        // The reader gives no attribute and no error for a style it leaves out, so this is not a
        // failure.
        if (!attribute)
            continue;
        // On success the presets own the attribute; on failure it is still this function's to
        // delete.
        if (const int32_t rc = presets.AddAttribute(attribute); rc != 0) {
            psys::Delete(attribute);
            return rc;
        }
    }
    return 0;
}

void ReadFrameValues(const UIDRef &workspace, IxVorgabenInImpl &presets) {
    // Without the preference interface the three column fields keep what Clear left in them.
    if (InterfacePtr<IFramePreferenceValues> values =
            Face<IFramePreferenceValues>(workspace.GetDataBase(), workspace.GetUID())) {
        presets.columnGutter = values->GetReal();
        presets.columnCount = values->GetInt();
        presets.columnOption = values->GetFlag();
    }
}

// False stands both for a missing command or data interface and for a command that failed; either
// one ends PutPresets.
bool PutFrameValues(const UIDRef &doc, const IxVorgabenInImpl &presets) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_51D));
    InterfacePtr<IFramePreferenceCmdData> data(command.get(), IFramePreferenceCmdData::kDefaultIID);
    if (!data)
        return false;
    const int32_t none = -1;
    data->Set(doc.GetDataBase(), presets.columnCount, presets.columnGutter, presets.columnOption, &none, -1);
    return InCmdRunner::Process(command.get(), 0) == 0;
}

} // namespace in_doc_utils_presets

// Fills the presets from the document. A handle without presets behind it, or a document without a
// workspace, gives 0; in the second case the presets have already been cleared, so no old values
// remain.
int32_t InDocUtils::ReadPresets(const IxUIDRef &document, IxVorgaben &handle) {
    using namespace in_doc_utils_presets;
    IxVorgabenInImpl *presets = IxVorgabenInImpl::Of(handle);
    if (!presets)
        return 0;
    (void)presets->Clear();
    const UIDRef doc = IxUIDRefToUIDRef(document);
    const UIDRef workspace = Workspace(doc);
    if (!workspace.GetDataBase())
        return 0;
    // These three steps return no code; what they cannot find is simply left out.
    ReadPageSetup(workspace, *presets);
    ReadMargins(workspace, *presets);
    ReadFrameValues(workspace, *presets);
    // The first error of the swatch, layer and stroke steps is kept: the paragraph group step still runs
    // but does not hide it.
    int32_t pending = ReadSwatches(workspace.GetDataBase(), *presets);
    // The steps are chained: if the swatches fail with code 5, layers and stroke styles are
    // skipped, the paragraph groups are still read, and 5 is returned before the character groups.
    if (pending == 0)
        pending = ReadLayers(doc, *presets);
    if (pending == 0)
        pending = ReadStrokeStyles(workspace.GetDataBase(), *presets);
    const int32_t groups = ReadTextStyleGroups(workspace, 1, presets->styleGroups[kParagraphGroups]);
    // An earlier error wins over one from the paragraph groups. From here on, each step runs only
    // while the code is 0.
    int32_t rc = pending != 0 ? pending : groups;
    if (rc == 0)
        rc = ReadTextStyleGroups(workspace, 0, presets->styleGroups[kCharacterGroups]);
    if (rc == 0)
        rc = InStyleUtils::ReadObjectStyleGroups(workspace, presets->styleGroups[kObjectGroups]);
    if (rc == 0)
        rc = InStyleUtils::ReadDocumentObjectStyles(workspace, presets->objectStyles);
    if (rc == 0)
        rc = ReadTextVariables(workspace, presets->textVariables);
    if (rc == 0)
        rc = ReadFootnoteSettings(document, presets->footnotes);
    if (rc == 0)
        rc = InStyleUtils::ReadTableStyleGroups(workspace, presets->styleGroups[kTableGroups]);
    if (rc == 0)
        rc = InStyleUtils::ReadTableStyles(workspace, presets->tableStyles);
    if (rc == 0)
        rc = InStyleUtils::ReadCellStyleGroups(workspace, presets->styleGroups[kCellGroups]);
    if (rc == 0)
        rc = InStyleUtils::ReadCellStyles(workspace, presets->cellStyles);
    return rc;
}

// Applies the presets to the document. The early steps return 0 even when they stop the work, so 0
// does not prove that everything was put; codes reach the caller only from the style group steps
// onwards. Changes made before a failure stay, as nothing here rolls them back.
int32_t InDocUtils::PutPresets(const IxUIDRef &document, IxVorgaben &handle, IxLayObjErrHandler *errors) {
    using namespace in_doc_utils_presets;
    IxVorgabenInImpl *presets = IxVorgabenInImpl::Of(handle);
    if (!presets)
        return 0;
    const UIDRef doc = IxUIDRefToUIDRef(document);
    const UIDRef workspace = Workspace(doc);
    if (!workspace.GetDataBase())
        return 0;
    // Presets without a page put nothing at all.
    if (presets->page.right - presets->page.left <= 0 || presets->page.bottom - presets->page.top <= 0)
        return 0;
    // A missing interface or command object ends the whole operation, before anything later; the
    // commands' own codes are not the caller's, and the document keeps its own page count.
    InterfacePtr<IDocPageSetup> setup = Face<IDocPageSetup>(workspace.GetDataBase(), workspace.GetUID());
    int32_t ignored = 0;
    // The order matters because of the short circuit: margins run only after the page setup
    // returned true, and frame values only after the margins did. The codes left in ignored are
    // never read.
    if (!setup || !InPageDocUtils::RunPageSetup(document, *presets, setup->GetPageCount(), ignored) ||
        !InPageDocUtils::RunMargins(document, *presets, ignored) || !PutFrameValues(doc, *presets))
        return 0;
    // Swatches found or made as the error handler's policy says; failures are not the caller's.
    IDataBase *db = doc.GetDataBase();
    // Swatches are made against the workspace's style tables, so the target is fetched once before
    // the loop.
    InterfacePtr<IStyleTablesHolder> target = Face<IStyleTablesHolder>(workspace.GetDataBase(), workspace.GetUID());
    if (!target)
        return 0;
    for (int32_t i = 0; i < presets->colors.GetCount(); ++i) {
        const IxColorInImpl *impl = IxColorInImpl::Of(*presets->colors.GetAt(i));
        UID swatch = kInvalidUID;
        // A colour without an implementation or value is skipped. Neither the code nor the swatch
        // UID is used further; the call is made for its effect on the document.
        if (const IxAttribute *value = impl ? impl->GetValue() : nullptr)
            (void)GetSwatchAttribute(swatch, *value, db, target.get(), 0, 1, nullptr, errors);
    }
    // A layer whose command fails is passed over; the layers' failures are not the caller's.
    ZTDiscard(InPageDocUtils::PutPresetLayers(document, *presets, 0, nullptr),
              "a layer whose command fails is passed over; the layers' failures are not the caller's");
    for (int32_t i = 0; i < presets->GetAttributeCount(); ++i) {
        UID made = kInvalidUID;
        // The UID of the style made is not needed, and a style that fails does not keep the next
        // one from being tried.
        if (const IxAttribute *attribute = presets->GetAttributeAt(i))
            ZTDiscard(PutStrokeStyle(made, *attribute, doc, 1), "a stroke style not made leaves the document's own");
    }
    // The text style calls take only the subgroups, because the root entry stands for the
    // document's own root node. The object, table and cell calls take the whole root entry.
    int32_t rc = InStyleUtils::PutTextStyleGroupArr(workspace, 1, presets->styleGroups[kParagraphGroups].subGroups);
    if (rc == 0)
        rc = InStyleUtils::PutTextStyleGroupArr(workspace, 0, presets->styleGroups[kCharacterGroups].subGroups);
    // Groups go in before the styles of the same kind, here and for cells and tables below.
    if (rc == 0)
        rc = InStyleUtils::PutObjectStyleGroups(workspace, presets->styleGroups[kObjectGroups]);
    if (rc == 0)
        rc = InStyleUtils::PutObjectStylesIntoDoc(workspace, presets->objectStyles, 1, errors);
    if (rc == 0)
        rc = PutTextVariables(workspace, presets->textVariables);
    if (rc == 0)
        rc = PutFootnoteSettings(document, presets->footnotes);
    // Cell groups and cell styles are put before the table ones, the reverse of the order in
    // ReadPresets.
    if (rc == 0)
        rc = InStyleUtils::PutCellStyleGroups(workspace, presets->styleGroups[kCellGroups]);
    if (rc == 0)
        rc = InStyleUtils::PutCellStyles(workspace, presets->cellStyles, 1, errors);
    if (rc == 0)
        rc = InStyleUtils::PutTableStyleGroups(workspace, presets->styleGroups[kTableGroups]);
    if (rc == 0)
        rc = InStyleUtils::PutTableStyles(workspace, presets->tableStyles, 1, errors);
    return rc;
}
