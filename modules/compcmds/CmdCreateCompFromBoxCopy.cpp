/*
 * Turns pasted copies of a placed component's frames into a component of their own. Do works in a
 * fixed order: it prepares the row from the source's slug, duplicates the copies' marked texts
 * while they are still there, and reads the frames back. Only then does it empty the stories,
 * place the new copy texts and make the rows for the other project variants. An error code from
 * one of these steps ends the run, and what earlier steps stored is not taken back.
 */
#include "modules/compcmds/CmdCreateCompFromBoxCopy.h"

#include "app/contracts/IModContext.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/SlugMarkInventory.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCompInheritanceMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "modules/compcmds/BoxCopyRow.h"
#include "modules/compcmds/CmdCreateCopytextsFromTextCopy.h"
#include "modules/compcmds/CmdPutTextCompIntoDoc.h"
#include "modules/compcmds/CmdReadCompFromDoc.h"
#include "modules/compcmds/PlacedFieldsUpdate.h"

#include <algorithm>
#include <new>
#include <vector>

namespace cmd_create_comp_from_box_copy {

constexpr int32_t kTextId = 55;
constexpr int32_t kNumber = 18;
// The alerts' information icon.
constexpr int16_t kInformation = 3;
// komflgi: the row inherits changes from the master variant.
constexpr int32_t kInheritBit = 4;

bool AskYes(int32_t textId) {
    return IxModalAlert(GetTextById(textId), IxAlertYes | IxAlertNo, 1, IxAlertYes) == IxAlertYes;
}

} // namespace cmd_create_comp_from_box_copy

namespace ccbc = cmd_create_comp_from_box_copy;
using ccbc::kInformation;
using ccbc::kInheritBit;

CmdCreateCompFromBoxCopy::CmdCreateCompFromBoxCopy(IModuleApp *app) : CompCommand(app, ccbc::kTextId, ccbc::kNumber) {}

// Serves both Undo and Redo. It creates nothing, so a Redo does not make a second component.
int32_t CmdCreateCompFromBoxCopy::Refreshed() {
    IxDocUtils::RefreshDocumentB(GetTarget());
    return PostComponentsChanged();
}

int32_t CmdCreateCompFromBoxCopy::Do() {
    DataModelFactory *factory = GetFactory();
    if (!m_document || !factory)
        return 0;
    // The copy is read back by the components UI's reading; without it nothing is made.
    ModCompUIPtr components;
    if (!components)
        return 0;
    proKeyObj current;
    {
        ModContextPtr context;
        if (context)
            context->GetSingleProduct(current);
    }
    BoxCopySlug slug;
    slug.komKey = m_slug.komkey;
    slug.proKey = m_slug.prokey;
    slug.kavKey = m_slug.kavkey;
    slug.kypKey = m_slug.kypkey;
    slug.type = m_slug.komtype;
    const bool singleTextFrame = m_items.GetCount() == 1 && IxLayObjUtils::IsTextFrame(*m_items.GetAt(0));
    komData row;
    BoxCopyElement chosen;
    if (const int32_t rc = PrepareBoxCopyRow(factory, *m_document, slug, current.prokeyi, singleTextFrame, row, chosen))
        return rc;
    m_inheritingEdition = CentralConfig(factory).IsCustomer(kInheritingEdition) != 0;
    // List and answer are members, so a second run must not start from the last one's values.
    // Outside the inheriting edition they stay empty and false, and Inherits is false for every
    // variant.
    m_inheritingVariants.clear();
    m_inherit = false;
    // This must be settled before the row goes to the reading. Only bit value 4 changes: a komflgi
    // of 9 becomes 13 when the source's variant inherits, and 13 becomes 9 when it does not. With
    // an empty list nothing is asked and the bit is cleared.
    if (m_inheritingEdition) {
        FindInheritingVariants(chosen.element);
        if (!m_inheritingVariants.empty())
            m_inherit = IxModalAlert(GetTextById(kTextInheritFromMaster), IxAlertYes | IxAlertNo, kInformation,
                                     IxAlertYes) == IxAlertYes;
        // The duplicate inherits in its own variant only where the source did.
        row.komflgi = Inherits(m_slug.kavkey) ? (row.komflgi | kInheritBit) : (row.komflgi & ~kInheritBit);
    }

    // The marked ranges are read from the copied frames' stories, so this has to run before
    // EmptyCopiedStories deletes their text.
    ZTObjArr copyTexts;
    if (slug.type == kCopyTextBox && ccbc::AskYes(kTextDuplicateCopyTexts)) {
        CmdCreateCopytextsFromTextCopy copies(GetApp());
        copies.SetDocument(m_document);
        copies.SetTarget(GetTarget());
        if (const int32_t rc = copies.SetFrames(m_items))
            return rc;
        if (const int32_t rc = copies.Do())
            return rc;
        for (int32_t i = 0; i < copies.GetCreated().GetCount(); ++i)
            if (const int32_t rc = copyTexts.Add(*copies.GetCreated().GetAt(i)))
                return rc;
    }

    // Read back inside this command: the copies are new page items, nothing placed is taken over.
    CmdReadCompFromDoc read(GetApp());
    read.SetDocument(m_document);
    read.SetRow(row);
    read.SetNoAbsorb(1);
    read.SetShowDialog(0);
    // A copy that left its element brings that element's articles along in its placeholders.
    read.SetFillArticleTexts(chosen.changed ? 1 : 0);
    read.SetArticleKey(slug.proKey);
    read.SetTarget(GetTarget());
    // The reading gets its own list; m_items is still needed by the steps after it.
    IxUIDRefList items;
    if (const int32_t rc = items.CopyFrom(m_items))
        return rc;
    if (const int32_t rc = read.ReadCompFromDoc(GetTarget(), items))
        return rc;
    // Handed over at once, so the caller has the keys even when a later step returns an error.
    if (m_createdOut)
        if (const int32_t rc = m_createdOut->CopyFrom(read.GetCreatedKeys()))
            return rc;
    if (chosen.changed)
        if (const int32_t rc = PlacedFieldsUpdate::Run(GetTarget(), m_document, m_items))
            return rc;
    // Emptying comes first, or it would delete the newly placed texts too. After a No to the
    // question above copyTexts is empty, and the box simply stays without text.
    if (slug.type == kCopyTextBox) {
        if (const int32_t rc = EmptyCopiedStories())
            return rc;
        if (copyTexts.GetCount() > 0)
            if (const int32_t rc = PlaceCopyTexts(copyTexts))
                return rc;
    }
    if (read.GetCreatedKeys().GetCount() > 0)
        if (const int32_t rc = MakeInOtherVariants(*static_cast<const komKeyObj *>(read.GetCreatedKeys().GetAt(0))))
            return rc;
    return PostComponentsChanged();
}

int32_t CmdCreateCompFromBoxCopy::EmptyCopiedStories() {
    IxUIDRefList frames;
    IxLayObjUtils::ExpandItems(m_items, frames, 1);
    std::vector<IxUIDRef> done;
    for (int32_t i = 0; i < frames.GetCount(); ++i) {
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        if (IxTextUtils::GetStoryOfFrame(*frames.GetAt(i), story, start, end, length) != 0 || story.IsNull())
            continue;
        // Linked frames share one story; it is handled at its first frame and skipped at the
        // others.
        bool seen = false;
        for (const IxUIDRef &s : done)
            seen = seen || s == story;
        if (seen)
            continue;
        done.push_back(story);
        int32_t deleted = 0;
        if (length > 0)
            if (const int32_t rc = IxTextUtils::DeleteText(story, 0, length, &deleted))
                return rc;
    }
    return 0;
}

int32_t CmdCreateCompFromBoxCopy::PlaceCopyTexts(const ZTObjArr &created) {
    IxUIDRef open;
    if (SlugMarkInventory::FindOpenDocumentOfDocument(*m_document, open) != 1 || open.IsNull() ||
        m_items.GetCount() == 0)
        return 0;
    ClientComponentMgr components(GetFactory());
    const int32_t variant = m_document->GetVariantKavKeyValue();
    int32_t result = 0;
    // Each one is placed even when one before failed; the last one's result stands.
    for (int32_t i = 0; i < created.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(created.GetAt(i));
        // With the document in variant 7, keys with komkavkeyi 0 or 7 pass, while one with 9 is
        // skipped as belonging to another variant.
        if (!key || (key->komkavkeyi != 0 && key->komkavkeyi != variant))
            continue;
        LComponent *text = components.FindComponent(*key, 0);
        if (!text || !text->IsKindOneUnlinked())
            continue;
        // Each text gets a command object of its own, which is not used here after RunNested. A
        // failed allocation ends the loop, unlike a failed placing.
        auto *command = new (std::nothrow) CmdPutTextCompIntoDoc(GetApp(), 0);
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetDocument(m_document);
        command->SetComponent(*key);
        command->SetFrame(*m_items.GetAt(0));
        command->SetUpdateOrder(0);
        command->SetAllVariants(m_copyTextOption);
        result = RunNested(GetTarget(), command);
    }
    return result;
}

// A komkavkeyi of 0 means the component is not tied to one variant, so there is nothing to spread.
// A single-variant document or a refusal also gives 0 and leaves the component as it was made.
int32_t CmdCreateCompFromBoxCopy::MakeInOtherVariants(const komKeyObj &made) {
    if (made.komkavkeyi == 0)
        return 0;
    ZTObjArr variants;
    if (const int32_t rc = m_document->GetKavKeys(variants))
        return rc;
    if (variants.GetCount() <= 1)
        return 0;
    // Rights are checked here only in the inheriting edition. Missing rights count as success, so
    // Do still tells the palettes about the new component.
    if (m_inheritingEdition &&
        ComponentRightsMgr(GetFactory()).MayLayoutAllVariants(m_document->GetDokKey(), nullptr) != 1) {
        ZTDiscard(IxModalAlert(GetTextById(kTextNotAllVariants), IxAlertOk, kInformation, IxAlertOk),
                  "the user is only told");
        return 0;
    }
    if (!ccbc::AskYes(kTextOtherVariants))
        return 0;
    if (const int32_t rc = ClientComponentMgr(GetFactory()).LocalizeComponent(made))
        return rc;
    if (const int32_t rc = CopyBoxCopyVariantRows(GetFactory(), m_slug.komkey, made.komkeyi, m_slug.kavkey, variants))
        return rc;
    // Has to come last, because it walks the rows the component has by now, including those just
    // copied.
    return m_inheritingEdition ? MarkInheritingRows(made.komkeyi) : 0;
}

// With master variant 3 and rows for 3, 5 and 8, of which 5 has the bit set and 8 has not, the
// list becomes {5}. The master's own row is left out whatever its bit says.
void CmdCreateCompFromBoxCopy::FindInheritingVariants(int32_t element) {
    m_inheritingVariants.clear();
    if (m_slug.komkey == 0 || element == 0)
        return;
    DataModelFactory *factory = GetFactory();
    proKeyObj master;
    if (ClientCompInheritanceMgr(factory).FindMasterElement(proKeyObj(element, m_document->GetVariantKavKeyValue()),
                                                            master) != 0 ||
        master.prokavkeyi == 0)
        return;
    ClientComponentMgr components(factory);
    ZTObjArr rows;
    if (components.GetComponentVariants(m_slug.komkey, rows) != 0)
        return;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto &key = *static_cast<const komKeyObj *>(rows.GetAt(i));
        if (key.komkavkeyi == 0 || key.komkavkeyi == master.prokavkeyi)
            continue;
        const LComponent *row = components.FindComponent(key, 0);
        // One row that cannot be found empties the whole list, so the user is not asked on the
        // strength of a partial one.
        if (!row) {
            m_inheritingVariants.clear();
            return;
        }
        if ((row->GetData().komflgi & kInheritBit) != 0)
            m_inheritingVariants.push_back(key.komkavkeyi);
    }
}

// After a No the list is still filled; m_inherit then makes the result false for every variant,
// which clears the bit in the new rows.
bool CmdCreateCompFromBoxCopy::Inherits(int32_t variant) const {
    return m_inherit &&
           std::find(m_inheritingVariants.begin(), m_inheritingVariants.end(), variant) != m_inheritingVariants.end();
}

// Each row is changed in the loaded component and then stored. A failed store ends the loop with
// the earlier rows already written.
int32_t CmdCreateCompFromBoxCopy::MarkInheritingRows(int32_t component) {
    DataModelFactory *factory = GetFactory();
    ClientComponentMgr components(factory);
    ZTObjArr rows;
    if (const int32_t rc = components.GetComponentVariants(component, rows))
        return rc;
    ClientKomMgr stored(factory);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto &key = *static_cast<const komKeyObj *>(rows.GetAt(i));
        LComponent *row = components.FindComponent(key, 0);
        if (!row)
            continue;
        // The argument is the reverse of the answer: 1 clears the bit, 0 sets it.
        row->SetFlagBit2Clear(Inherits(key.komkavkeyi) ? 0 : 1);
        if (const int32_t rc = stored.Update(key, row->GetData()))
            return rc;
    }
    return 0;
}
