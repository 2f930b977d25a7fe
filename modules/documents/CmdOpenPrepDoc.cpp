/*
 * Takes a freshly opened document through a fixed sequence: page range, preparation, page records,
 * grids, template settings, element order, document update, name, object repair and text clean-up.
 * Apart from the log clean-up, a step that returns an error ends the sequence, so later steps can
 * count on the earlier ones. With m_update 0 the page records, grids, template settings and
 * element order are skipped. SetFile and SetApp have to be called before Do, and the file's
 * document must already be known to DocumentMgr.
 */
#include "modules/documents/CmdOpenPrepDoc.h"

#include "app/core/LogSelector.h"
#include "app/core/ModDokuPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxRepareObjectsCmd.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/compcmds/CmdUpdateElementPosSort.h"
#include "modules/documents/CmdUpdateDoc.h"
#include "modules/documents/CmdUpdateVgbSettings.h"
#include "modules/documents/DocPageRecords.h"
#include "modules/documents/ModDoku.h"
#include "modules/raster/commands/CmdPutAllGridsIntoDoc.h"

#include <new>

namespace cmd_open_prep_doc {

constexpr int16_t kNested = 1;
constexpr int16_t kNameWidth = 255;

// A switch of the central configuration's section "VESK"; the default when it cannot be read.
int32_t ReadSwitch(DataModelFactory *factory, const char *group, const char *key, int32_t fallback) {
    // The value starts as the fallback, so it holds whether the section fails to load, comes back
    // null or lacks the group.
    ZTWConfig *central = nullptr;
    int32_t value = fallback;
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central &&
        central->SetSectionA(group, 0) == 0)
        ZTDiscard(central->GetBool(key, value, fallback), "absent: the default");
    return value;
}

// A document made from its template takes the template's settings only when it asks for them
// (mark 6) or the template does (flag bits 0 or 1).
bool AppliesTemplateSettings(Document &loaded) {
    // Without mark 1 the answer is yes at once. With mark 1 but not mark 6 the template's flags
    // decide, and a document that has no template gets no.
    if (!loaded.IsMarked(1) || loaded.IsMarked(6))
        return true;
    const DocTemplate *docTemplate = loaded.GetTemplate();
    return docTemplate && (docTemplate->IsFlag0Set() || docTemplate->IsFlag1Set());
}

} // namespace cmd_open_prep_doc

using namespace cmd_open_prep_doc;

CmdOpenPrepDoc::CmdOpenPrepDoc() : IxCommand(GetTextById(kName), kKind) {}

int32_t CmdOpenPrepDoc::Do() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    Document *loaded = factory ? DocumentMgr(factory).FindDocument(m_file) : nullptr;
    // A missing application or factory ends here as well, with the same code, so the steps below
    // use both without further tests.
    if (!loaded)
        return VESKNGERR_DOK_NOTFOUND;
    const IxUIDRef document = GetTarget();
    int32_t first = 0, last = 0;
    ModDoku::GetOpenPageRange(factory, *loaded, first, last);
    ModDokuPtr module;
    IxUIDRef master;
    // Without the documents module rc is 0 and master stays unset, and the page range is still
    // fitted.
    int32_t rc = module ? module->FindMasterSpread(document, master) : 0;
    if (rc == 0)
        rc = ModDoku::FitPageRange(document, first, last, master);
    if (rc == 0)
        rc = IxDocUtils::PrepareDocument(document);
    // Runs only once the page range is fitted and the document prepared. Documents of other
    // variants, or without a variant file key, keep their pages as they are.
    if (rc == 0 && m_update && loaded->GetDvfKey().dvfkeyi != 0 && loaded->IsMainVariant())
        rc = DocPageRecords(factory).ApplyToDocument(document, *loaded);
    if (rc != 0)
        return rc;
    ZTDiscard(LogMgr(factory).RemoveLogEntries(LogSelector(dvfKeyObj(-1), ZTWString())),
              "entries that stay in memory are dropped at the next check");
    // The page grids recorded in the database go onto the pages again: no file keeps them.
    if (m_update) {
        auto *grids = new (std::nothrow) CmdPutAllGridsIntoDoc(factory);
        // The null tests in these blocks only guard the setters. A failed allocation is passed to
        // RunCommand as null, and the code it returns decides whether Do goes on.
        if (grids)
            grids->SetDocumentFile(m_file);
        if (const int32_t placed = ModDoku::RunCommand(document, grids, kNested); placed != 0)
            return placed;
    }
    // A document with mark 1 alone, whose template has neither flag, skips this block but still
    // gets its element order and document update.
    if (m_update && AppliesTemplateSettings(*loaded)) {
        auto *settings = new (std::nothrow) CmdUpdateVgbSettings(factory);
        if (settings) {
            settings->SetTemplate(loaded->GetVgbKey());
            settings->SetVariantType(loaded->GetKvtKey());
            settings->SetEditTemplate(0);
        }
        if (const int32_t applied = ModDoku::RunCommand(document, settings, kNested); applied != 0)
            return applied;
    }
    if (m_update) {
        auto *order = new (std::nothrow) CmdUpdateElementPosSort(m_app);
        if (order)
            order->SetVariantFile(m_file);
        if (const int32_t sorted = ModDoku::RunCommand(document, order, kNested); sorted != 0)
            return sorted;
    }
    // Runs with m_update 0 too: the switch is handed to the command instead of being tested here.
    auto *update = new (std::nothrow) CmdUpdateDoc(m_app);
    if (update) {
        update->SetDocument(loaded);
        update->SetProgress(m_app->GetProgressNotifier());
        update->SetUpdate(m_update);
        update->SetSuppressZOrderRepair(ReadSwitch(factory, "Components", "SuppressZOrderRepairOnDocOpen", 0));
    }
    if (const int32_t updated = ModDoku::RunCommand(document, update, kNested); updated != 0)
        return updated;
    ZTWString name, suffix;
    loaded->BuildVariantFileDisplayTexts(m_file, name, suffix, NoBatchWorkRunning(0) ? 0 : 1, kNameWidth);
    // A failure here ends the run before the object repair and before the modified state is
    // restored below.
    if (const int32_t named = IxDocUtils::SaveDocumentAs(document, name, suffix); named != 0)
        return named;
    if (const int32_t repaired = ModDoku::RunCommand(document, new (std::nothrow) IxRepareObjectsCmd, kNested);
        repaired != 0)
        return repaired;
    // The two clean-ups change nothing the user would have to save.
    const int32_t modified = IxDocUtils::IsModified(document);
    IxDocUtils::RefreshDocumentB(document);
    const int32_t cleaned = IxTextUtils::ApplyRangeAttribute(document);
    // Restored before cleaned is returned, so a failing clean-up leaves the modified state as it
    // was too.
    IxDocUtils::SetModified(document, modified);
    return cleaned;
}
