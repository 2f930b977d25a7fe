/*
 * Binds free functions into a ModVgbPalettes table through which the templates module reaches the
 * palette and its modal dialogs. The palette functions take a plain IxPallete and downcast it; a
 * palette of another class makes them do nothing. The Run functions share one course: clear
 * job.confirmed, fill a dialog from the job, run it modally, and set confirmed last. Callers
 * therefore need both results: a non-zero return is an error, while 0 with confirmed still 0 means
 * the user did not confirm.
 */
#include "modules/templateui/PalCompTemplateMakers.h"

#include "app/contracts/IModuleApp.h"
#include "modules/templates/ModVgb.h"
#include "modules/templateui/DlgCheckOverride.h"
#include "modules/templateui/DlgCompTemplate.h"
#include "modules/templateui/DlgCopyFromTemplate.h"
#include "modules/templateui/DlgTemplateSettings.h"
#include "modules/templates/TemplateCopier.h"
#include "base/core/container/ZTHashTable.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/kvtData.h"

#include <new>
#include <utility>
#include <vector>
#include "modules/templateui/PalCompTemplate.h"

namespace pal_comp_template_makers {

IxPallete *MakeCompTemplatePalette(IModuleApp &app, ModVgb &module) {
    return MakePalCompTemplate(app, &module);
}

// The result is 0 also for a palette of another class, so 0 does not prove that anything was
// reloaded. ApplyContext answers the same way.
int32_t Reload(IxPallete &palette, int32_t force) {
    auto *templates = dynamic_cast<PalCompTemplate *>(&palette);
    return templates ? templates->Reload(force) : 0;
}

int32_t ApplyContext(IxPallete &palette, const CompTemplateContext &context) {
    auto *templates = dynamic_cast<PalCompTemplate *>(&palette);
    return templates ? templates->ApplyContext(context) : 0;
}

void SetThumbnailSize(IxPallete &palette, int16_t size) {
    if (auto *templates = dynamic_cast<PalCompTemplate *>(&palette))
        templates->SetThumbnailSize(size);
}

void SetUseArticleSelection(IxPallete &palette, int32_t flag) {
    if (auto *templates = dynamic_cast<PalCompTemplate *>(&palette))
        templates->SetUseArticleSelection(flag);
}

void SelectTemplates(IxPallete &palette, const ZTObjArr &keys) {
    if (auto *templates = dynamic_cast<PalCompTemplate *>(&palette))
        templates->SelectTemplates(keys);
}

void LanguageChanged(IxPallete &palette) {
    if (auto *templates = dynamic_cast<PalCompTemplate *>(&palette))
        templates->OnLanguageChanged();
}

void SaveExpandedGroups(IxPallete &palette) {
    if (auto *templates = dynamic_cast<PalCompTemplate *>(&palette))
        templates->SaveExpandedGroups();
}

// The dialog works on the values assigned to it here; the job's row and limits are not written
// until the dialog is confirmed, so a cancel leaves them as they were.
int32_t RunCompTemplateEditor(ZTUnknown *factory, CompTemplateEditorJob &job) {
    job.confirmed = 0;
    DlgCompTemplate dialog(factory);
    dialog.SetMode(job.mode);
    dialog.SetNoLocal(job.noLocal);
    dialog.GetRow() = job.row;
    dialog.GetCatalogType() = job.catalogType;
    dialog.GetVariantType() = job.variantType;
    dialog.GetLimitDefinition() = job.limits;
    for (int32_t i = 0; i < job.names.GetCount(); ++i)
        if (const int32_t rc = dialog.GetTemplateNames().Add(*job.names.GetTextAt(i), job.names.GetKeyAt(i)))
            return rc;
    if (const int32_t rc = dialog.SetPlaceholderFormats(job.boxFormats, job.placeholders))
        return rc;
    if (job.copyTexts.GetCount() > 0)
        if (const int32_t rc = dialog.SetCopyTextTemplates(job.copyTexts, LBObjArr()))
            return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (!dialog.IsConfirmed())
        return 0;
    // From here on the job is being overwritten, but the two calls below can still fail. The new
    // values count only when confirmed is 1.
    job.row = dialog.GetRow();
    job.limits = dialog.GetLimitDefinition();
    if (const int32_t rc = dialog.GetSelectedCopyTextTemplates(job.chosenCopyTexts))
        return rc;
    if (const int32_t rc = dialog.GetPlaceholderFormats(job.formats))
        return rc;
    job.confirmed = 1;
    return 0;
}

int32_t RunCopyDialog(ZTUnknown *factory, TemplateCopier &copier, TemplateCopyJob &job) {
    job.confirmed = 0;
    DlgCopyFromTemplate dialog(factory, &copier, job.titleTextId);
    dialog.DestinationVariantType() = job.variantType;
    dialog.DestinationCluster() = job.cluster;
    // Sources without a text are skipped without an error; the others keep their key, which
    // identifies the template in the dialog's list.
    for (int32_t i = 0; i < job.sources.GetCount(); ++i)
        if (const ZTWString *text = job.sources.GetTextAt(i))
            if (const int32_t rc = dialog.SourceTemplates().Add(*text, job.sources.GetKeyAt(i)))
                return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // An error met while the dialog collected its input does not come back through DoModal. It is
    // asked for before the button is looked at, so that it is returned as an error and not taken
    // for a cancel.
    if (const int32_t rc = dialog.GetCollectError())
        return rc;
    job.confirmed = dialog.GetResult() == dialog.GetOkButtonId() ? 1 : 0;
    return 0;
}

int32_t RunTemplateSettings(ZTUnknown *factory, TemplateSettingsJob &job) {
    job.confirmed = 0;
    // The list is appended to below, so a reused job would otherwise keep the copies of its
    // previous run; after a cancel it is empty.
    job.styleCopies.clear();
    DlgTemplateSettings dialog(factory);
    dialog.Template() = job.docTemplate;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    ZTHashTable clones(17);
    if (const int32_t rc = dialog.GetStyleSettings(job.paragraphs, job.characters, clones))
        return rc;
    try {
        // The cast is unchecked and relies on GetStyleSettings putting nothing but StyleCloneInfo
        // entries into the table. Destinations are checked one by one instead, and those that are
        // no kvtKeyObj are left out.
        for (ZTHashObj *entry = clones.First(); entry; entry = clones.Next()) {
            const auto *info = static_cast<const StyleCloneInfo *>(entry);
            std::vector<int32_t> to;
            for (int32_t i = 0; i < info->GetDestinations().GetCount(); ++i)
                if (const auto *type = dynamic_cast<const kvtKeyObj *>(info->GetDestinations().GetAt(i)))
                    to.push_back(type->kvtkeyi);
            // One entry per style: destinations with the keys 12 and 15 give the style with {12,
            // 15}. A style without usable destinations still gets an entry, with an empty list.
            job.styleCopies.emplace_back(info->GetStyle(), std::move(to));
        }
    } catch (const std::bad_alloc &) {
        // The standard vectors throw where the rest of the code returns codes, so the exception is
        // turned into one here. The list may then be half filled, with confirmed still 0.
        return ZTErr::ALLOCERR;
    }
    job.confirmed = 1;
    return 0;
}

} // namespace pal_comp_template_makers

ModVgbPalettes CompTemplatePaletteRoutines() {
    using namespace pal_comp_template_makers;
    ModVgbPalettes routines;
    routines.makeCompTemplatePalette = MakeCompTemplatePalette;
    routines.reload = Reload;
    routines.setThumbnailSize = SetThumbnailSize;
    routines.setUseArticleSelection = SetUseArticleSelection;
    routines.applyContext = ApplyContext;
    routines.selectTemplates = SelectTemplates;
    routines.saveExpandedGroups = SaveExpandedGroups;
    routines.languageChanged = LanguageChanged;
    routines.runCompTemplateEditor = RunCompTemplateEditor;
    routines.askOverwrite = AskCheckOverride;
    routines.runCopyDialog = RunCopyDialog;
    routines.runTemplateSettings = RunTemplateSettings;
    return routines;
}
