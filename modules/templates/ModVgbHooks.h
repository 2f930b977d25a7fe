// What the component-template palette gives the template documents module, filled at start-up.
// Left empty, the palette is not made and not reached.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/LBObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/cltData.h"
#include "datamodel/kypData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/LimitTextDefinition.h"

#include <cstdint>
#include <utility>
#include <vector>

class CompTemplateContext;
class TemplateCopier;
class IxPallete;
class ModVgb;
class IModuleApp;
class ZTObjArr;
class ZTUnknown;

// What the component-template editor is given for a template made from, or read again from,
// page items, and what it gives back after OK.
struct CompTemplateEditorJob {
    // 1: a new template; 4: the layout read again from a document.
    int32_t mode = 1;
    // The template is global: no row of its own variant type.
    int32_t noLocal = 0;
    kypData row;
    ktyKeyObj catalogType;
    kvtKeyObj variantType;
    // The template document's other component templates, whose names are taken.
    LBArray2 names;
    // Offered copy-text templates (new templates only) and, after OK, those chosen.
    LBObjArr copyTexts;
    LBObjArr chosenCopyTexts;
    // The placeholders of the page items (name, 64-bit field id) and their formats in the items,
    // as the fields module collects them; after OK the formats the editor's tab made.
    LBArray64 placeholders;
    ZTObjArr boxFormats;
    ZTObjArr formats;
    // The text limits shown in the editor and, after OK, those edited.
    LimitTextDefinition limits;
    // 1 after OK; row then holds the edited row.
    int32_t confirmed = 0;
};

// What the template settings dialog gives back after OK: the two localisation switches and the
// style copies chosen (a style sheet and the keys of the variant types to get it).
struct TemplateSettingsJob {
    vgbKeyObj docTemplate;
    int32_t confirmed = 0;
    int32_t paragraphs = 0;
    int32_t characters = 0;
    std::vector<std::pair<stlKeyObj, std::vector<int32_t>>> styleCopies;
};

// The copy dialog's input: its title text, the destination's variant type and cluster, the
// offered templates (key, text); confirmed is 1 after OK with the choice handed to the copier.
struct TemplateCopyJob {
    int32_t titleTextId = 0;
    kvtKeyObj variantType;
    cltKeyObj cluster;
    LBArray2 sources;
    int32_t confirmed = 0;
};

struct ModVgbPalettes {
    // A new palette with the application object as owner over the module's article-selection
    // flag, or null when memory is short.
    IxPallete *(*makeCompTemplatePalette)(IModuleApp &app, ModVgb &module) = nullptr;
    // The palette loads its tree again (force 1: even for an unchanged context); its result.
    int32_t (*reload)(IxPallete &palette, int32_t force) = nullptr;
    // Width and height of the thumbnails, in pixels.
    void (*setThumbnailSize)(IxPallete &palette, int16_t size) = nullptr;
    // The article-selection check box shows the module's flag (only while the palette is shown).
    void (*setUseArticleSelection)(IxPallete &palette, int32_t flag) = nullptr;
    // The context module's context changed: the palette shows it; the first failing step's code.
    int32_t (*applyContext)(IxPallete &palette, const CompTemplateContext &context) = nullptr;
    // The context's selected templates (kyp keys) selected in the palette's views.
    void (*selectTemplates)(IxPallete &palette, const ZTObjArr &templates) = nullptr;
    // The interface language changed: the filter popup is filled again in it.
    void (*languageChanged)(IxPallete &palette) = nullptr;
    // The palette's expanded groups kept in the user's INI, as when a group opens or closes.
    void (*saveExpandedGroups)(IxPallete &palette) = nullptr;
    // The editor run modally over the job; the dialog's own failure, else 0 (also on Cancel).
    int32_t (*runCompTemplateEditor)(ZTUnknown *factory, CompTemplateEditorJob &job) = nullptr;
    // The overwrite question of the template copier run modally: answer 0 No (also when closed),
    // 1 Yes, 2 Yes for all; the dialog's own failure, else 0.
    int32_t (*askOverwrite)(const ZTWString &question, int16_t &answer) = nullptr;
    // The copy dialog run modally over the caller's copier; the dialog's own failure (a choice
    // that could not reach the copier too), else 0 (also on Cancel).
    int32_t (*runCopyDialog)(ZTUnknown *factory, TemplateCopier &copier, TemplateCopyJob &job) = nullptr;
    // The settings dialog run modally for job.docTemplate; the dialog's own failure, else 0 (also
    // on Cancel). OK stands only for settings that were stored.
    int32_t (*runTemplateSettings)(ZTUnknown *factory, TemplateSettingsJob &job) = nullptr;
};

extern ZTHookSlot<ModVgbPalettes> ModVgbPalettesSlot;
