/*
 * Joins the view resource texts of the application, its modules and its palettes into one string
 * that lives as long as the module's static objects. Each included header contributes one or more
 * functions returning a C string; the list in PlugInViewResources calls them and appends their
 * results in the order written. The joining happens on the first call, and later calls return the
 * same pointer. A newline is put between parts where one is lacking, so the last line of one part
 * cannot run into the first line of the next.
 */
#include "plugin/PlugInViewResources.h"

#include "app/modules/DlgSelectReplaceVeskAsset.h"
#include "app/modules/PalBoxName.h"
#include "app/ui/UiViewResources.h"
#include "modules/batch/BatchChooserViews.h"
#include "modules/debug/DebugBatchViews.h"
#include "modules/debug/PalDebugViews.h"
#include "modules/export/PalExportParams.h"
#include "modules/tables/TableDialogViews.h"
// The component commands' dialogs.
#include "modules/compcmds/CompCommandViews.h"
// The components module's selection dialogs.
#include "modules/compui/CompSelectDialogViews.h"
#include "modules/corrections/CorrectionViews.h"
#include "modules/mobileui/MobileUIViews.h"
// The components module's clone and crop dialogs.
#include "modules/components/dialogs/CompDialogViews.h"
// The component-template editor and its tabs.
#include "modules/templateui/TemplateDialogViews.h"
// The element search palette.
#include "modules/browser/ElementBrowserViewResources.h"
#include "modules/linkui/LinkListViews.h"
#include "modules/checklog/LogListViews.h"
// The element module's dialogs.
#include "modules/browser/ElementDialogViews.h"
// The documents palette and its dialogs.
#include "modules/docpalette/dialogs/DocDialogViews.h"
#include "modules/documents/catchwords/DlgEditIndex.h"
#include "modules/documents/catchwords/DlgGenerateIndex.h"
#include "modules/documents/catchwords/PalIndex.h"
#include "modules/documents/sync/DlgDocSynch.h"
#include "modules/documents/sync/DocSynchStats.h"
// The temporary-document dialog and the section-document palette.
#include "modules/sections/sections/SectionViews.h"
#include "modules/sections/tempdoc/TempDocDialogViews.h"
// The strikes palette.
#include "modules/sections/strike/StrikeViews.h"
// The automation jobs module's dialogs and the automation palettes.
#include "modules/automationui/AutomatJobViews.h"
// The element list palette.
#include "modules/elementlists/ElementListViews.h"
// The element and article data module's dialogs.
#include "modules/elementdata/ElementDataViews.h"
#include "modules/elementdata/ElementLifecycleViews.h"
// The raster palettes.
#include "modules/raster/palettes/RasterPaletteViews.h"
#include "modules/raster/editors/RasterEditorViews.h"
#include "modules/raster/grids/GridViews.h"
#include "modules/raster/rkp/RkpPageViews.h"
// The settings dialog and its tabs.
#include "modules/settings/SettingsViews.h"
#include "modules/fieldsui/PalPlace.h"
#include "modules/picturesui/assign/AssignImagesViewResources.h"
#include "modules/picturesui/palettes/ImageImportViewResources.h"
#include "modules/picturesui/browser/ImageBrowserViewResources.h"
#include "modules/picturesui/dialogs/ExportImagesViews.h"
#include "modules/picturesui/dialogs/ImageTreeEditorViews.h"
#include "modules/picturesui/dialogs/PrintImagesViews.h"
#include "modules/picturesui/dialogs/SearchImageDunkaViews.h"
#include "modules/textlimits/LimitTextViews.h"
#include "modules/picturesui/dialogs/ImageDialogViews.h"
#include "modules/elementthumbs/AssignedThumbsViews.h"
#include "modules/logos/LogoDialogViews.h"
// The job dialogs and the job list palette.
#include "modules/jobs/JobDialogViews.h"

#include <string>

// The returned text belongs to the static string below: the caller must not free it, and it must
// not be used once the module's static objects have been destroyed. The language makes the first
// initialisation of a local static safe against concurrent callers, so no lock is needed here. If
// the joining throws, for example for lack of memory, the static stays uninitialised and the next
// call tries again.
const char *PlugInViewResources() {
    // Joined once; the parts are constant texts.
    static const std::string joined = [] {
        std::string text;
        // The braces form an initializer list of pointers, so all the functions are called, from
        // left to right, before the first part is appended. Every entry must return a terminated,
        // non-null string, because the append below measures it by its terminator. A new set of
        // views needs its header above and its entry here; without the entry its text is absent
        // from the result.
        for (const char *part : {UiViewResources(), TableDialogViewResources(), CompCommandViewResources(),
                                 BatchChooserViewResources(), DebugBatchViewResources(), PalDebugViewResources(), CompSelectDialogViewResources(),
                                 TemplateDialogViewResources(), DocDialogViewResources(), CorrectionViewResources(), MobileUIViewResources(),
                                 CompDialogViewResources(), BoxNameViewResources(), TempDocDialogViewResources(),
                                 SectionViewResources(), AutomatJobViewResources(), ElementListViewResources(), InfoPaletteViewResources(), ListPaletteViewResources(),
                                 StrikeViewResources(), RasterPaletteViewResources(),
                                 RasterEditorViewResources(), GridViewResources(),
                                 RkpPageViewResources(), DocSynchStatsViewResources(),
                                 DocSynchDialogViewResources(), ElementDataViewResources(),
                                 ElementLifecycleViewResources(),
                                 SettingsViewResources(), EditIndexDialogViewResources(),
                                 GenerateIndexDialogViewResources(), IndexPaletteViewResources(),
                                 ReplaceAssetViewResources(), ElementBrowserViewResources(),
                                 ElementDialogViewResources(), ExportSettingsViewResources(),
                                 PlaceholderPaletteViewResources(), LinkListViewResources(),
                                 LogListViewResources(), ImageBrowserViewResources(),
                                 ExportImagesViewResources(), ImageDialogViewResources(),
                                 AssignImagesViewResources(), AssignedThumbsViewResources(),
                                 LogoDialogViewResources(), PrintImagesViewResources(),
                                 ImageImportViewResources(), ImageTreeEditorViewResources(),
                                 LimitTextViewResources(), JobDialogViewResources(),
                                 SearchImageDunkaViewResources()}) {
            text += part;
            // Adds a newline only where the text so far does not end in one: "a" followed by "b\n"
            // becomes "a\nb\n". An empty part adds nothing after a finished line, and empty parts
            // at the start leave the text empty, which is why emptiness is tested before back() is
            // called.
            if (!text.empty() && text.back() != '\n')
                text += '\n';
        }
        return text;
    }();
    // The string is const and never changes after the joining, so this pointer stays the same for
    // every caller.
    return joined.c_str();
}
