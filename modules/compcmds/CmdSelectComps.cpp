/*
 * Selects several components at once, with frame components taking precedence over copy texts. Do
 * sorts the requested keys into these two groups, keeps the current selection and then sets the
 * new one, either from the items gathered by CollectItems or through SelectCopyText. Spread
 * choice, mark search and restoring are borrowed from the static methods of CmdSelectComp.
 * ReadSelection accepts more than its counterpart there: any selected items count, not just one
 * text frame.
 */
#include "modules/compcmds/CmdSelectComps.h"

#include "modules/compcmds/CmdSelectComp.h"

#include "app/contracts/DocComponent.h"
#include "app/core/ModCompPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace cmd_select_comps {

constexpr int32_t kTextId = 28;
constexpr int32_t kNumber = 30;

// The tool kind of the active tool: text before layout selection.
int16_t ActiveTool() {
    // Several kinds can be set at once; with both bits set the answer is kTextTool, which lets
    // ReadSelection look for a text range.
    const int16_t kinds = IxLayoutUtils::GetActiveToolKinds();
    if (kinds & CmdSelectComps::kTextTool)
        return CmdSelectComps::kTextTool;
    return kinds & CmdSelectComps::kLayoutTool ? CmdSelectComps::kLayoutTool : CmdSelectComps::kNoTool;
}

} // namespace cmd_select_comps

CmdSelectComps::CmdSelectComps(IModuleApp *app)
    : CompCommand(app, cmd_select_comps::kTextId, cmd_select_comps::kNumber) {}

int32_t CmdSelectComps::ReadSelection(Selection &into) {
    into.items.SetSize(0);
    into.story.Clear();
    into.start = into.length = 0;
    into.tool = kNoTool;
    if (IxLayoutUtils::GetSelection(&into.items, 0) != 1)
        return 0;
    // Set before the text check, so page items selected under the layout tool are kept too, with
    // start and length left at 0.
    into.tool = cmd_select_comps::ActiveTool();
    if (into.items.GetCount() == 1 && into.tool == kTextTool && IxLayObjUtils::IsTextFrame(*into.items.GetAt(0))) {
        IxUIDRef frame;
        int32_t start = 0, end = 0, length = 0;
        if (IxTextUtils::GetTextSelection(frame, into.story, start, end, length) == 1) {
            into.start = start;
            into.length = end - start;
        }
    }
    return 0;
}

int32_t CmdSelectComps::Keep(Selection &current) {
    m_savedItems.SetSize(0);
    if (const int32_t rc = m_savedItems.Append(current.items))
        return rc;
    m_savedStory = current.story;
    m_savedStart = current.start;
    m_savedLength = current.length;
    m_savedTool = current.tool;
    return 0;
}

// One value of lowest serves all the components. If the first lies on spread 2 and the second on
// spread 1, the items of the first are dropped again; components that reach only higher spreads
// add nothing.
int32_t CmdSelectComps::CollectItems(const ZTObjArr &frames, IxUIDRefList &items) const {
    items.SetSize(0);
    ModCompPtr module;
    if (!module)
        return 0;
    const IxUIDRef target = GetTarget();
    int32_t lowest = -1;
    for (int32_t i = 0; i < frames.GetCount(); ++i) {
        DocComponent placed;
        // A component that is not placed in the target is passed over and does not stop the
        // others. The cast relies on the array holding komKeyObj entries, as Do fills it.
        if (module->FindDocComponent(target, static_cast<const komKeyObj &>(*frames.GetAt(i)), placed, 0) != 1)
            continue;
        if (const int32_t rc = CmdSelectComp::KeepLowestSpread(placed.PageItems, items, lowest))
            return rc;
    }
    return 0;
}

int32_t CmdSelectComps::Do() {
    if (!m_document)
        return 0;
    ClientComponentMgr components(GetFactory());
    const kavKeyObj variant = m_document->GetVariantKavKey();
    ZTObjArr frames, copyTexts;
    for (int32_t i = 0; i < m_components.GetCount(); ++i) {
        const komKeyObj &key = static_cast<const komKeyObj &>(*m_components.GetAt(i));
        const LComponent *component = components.FindComponent(key, 0);
        // Keys without a component, and components not found in the files of the current variant,
        // drop out here without an error.
        if (!component || !m_document->FindInVariantFiles(key, &variant))
            continue;
        if (const int32_t rc = (component->IsKindOneUnlinked() ? copyTexts : frames).Add(key))
            return rc;
    }
    // Copy texts count only when no frame component is left, and then just the first one. If both
    // lists are empty, the command ends before Keep and the saved selection stays as it was.
    if (frames.GetCount() == 0)
        return copyTexts.GetCount() > 0 ? SelectCopyText(static_cast<const komKeyObj &>(*copyTexts.GetAt(0))) : 0;
    Selection current;
    if (const int32_t rc = ReadSelection(current))
        return rc;
    // Keeping comes before the items are collected, so the saved selection is replaced even if no
    // item is found afterwards.
    if (const int32_t rc = Keep(current))
        return rc;
    IxUIDRefList items;
    if (const int32_t rc = CollectItems(frames, items))
        return rc;
    if (items.GetCount() == 0)
        return 0;
    // The host selects a grouped item through its outermost group.
    IxUIDRefList selectable;
    IxLayObjUtils::GetOutermostItems(items, selectable);
    if (!IxLayoutUtils::IsToolActive(kLayoutTool))
        ZTDiscard(IxLayoutUtils::SwitchTool(kLayoutTool), "the tools before the switch are not needed");
    return IxLayoutUtils::SetSelection(selectable);
}

// Reads and keeps the selection itself, because Do branches off to it before its own Keep. The
// former selection is thus saved even when no marked range is found.
int32_t CmdSelectComps::SelectCopyText(const komKeyObj &copyText) {
    Selection current;
    if (const int32_t rc = ReadSelection(current))
        return rc;
    if (const int32_t rc = Keep(current))
        return rc;
    return CmdSelectComp::SelectMarkedText(GetTarget(), copyText.komkeyi);
}

int32_t CmdSelectComps::Undo() {
    Selection current;
    if (const int32_t rc = ReadSelection(current))
        return rc;
    // With nothing saved there is nothing to exchange, and the current selection is not kept
    // either.
    if (m_savedTool == kNoTool)
        return 0;
    CmdSelectComp::RestoreSelection(m_savedTool, m_savedItems, m_savedStory, m_savedStart, m_savedLength);
    // Keep comes after the restoring because it overwrites the saved members just used. The
    // selection read at the start becomes the saved one, so that Redo, which calls Undo, can bring
    // it back.
    return Keep(current);
}
