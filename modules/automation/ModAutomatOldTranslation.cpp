// The translation document export: the job's document saved as a ".dku" file of its own for a
// translator outside the database, with the translatable fields and the components it shows in
// its offline slugs, and its components marked as in translation.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModField.h"
#include "app/core/CompCommandSeam.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/VeskMergeObjectHelper.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/abpData.h"
#include "datamodel/staData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxNotify.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "app/core/ModCompPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTTextCodes.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/komData.h"
#include "host/values/records/OfflineComponentSlug.h"
#include "host/values/records/OfflineSlug.h"
#include "host/values/records/TranslateComponent.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatJobCodes.h"
#include "modules/automation/TranslationFieldCollector.h"

#include <string>
#include <vector>

namespace automat_translation {

// The import's progress and log lines, in the user's language.
constexpr int32_t kTextSaveProgress = (6 << 16) | 637;
constexpr int32_t kTextSaveComponent = (6 << 16) | 1744;
constexpr int32_t kTextSaveDocument = (6 << 16) | 1745;
constexpr int32_t kTextCreateFile = (6 << 16) | 573;

// std::to_string yields nothing but ASCII digits and a leading minus, so widening it char by char
// gives correct UTF-16 without a code page: -12 becomes u"-12".
ZTWString Decimal(long value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// In translation: the two lowest bits of komflgi become 2, and the version counts on.
void MarkExported(komData &row) {
    // The mask clears both bits before 2 is added, so the higher flags survive and nothing carries
    // into them: 13 (binary 1101) becomes 12, then 14 (1110).
    row.komflgi = (row.komflgi & ~3) + 2;
    ++row.komvnrs;
}

} // namespace automat_translation

// Fills the fixed name template and then adds the extension. Project "Spring", variant "DE", page
// 4 and file key 812 are meant for "Spring_DE_4_812.dku". The file key keeps names apart when two
// document files share project, variant and first page.
int32_t ModAutomatOld::BuildTranslationFileName(const ZTWString &project, const ZTWString &variant, int32_t page,
                                                int32_t fileKey, ZTWString &name) {
    using namespace automat_translation;
    // The two arrays run in parallel: the value at an index belongs to the placeholder at the same
    // index. A new placeholder needs its value added at the same position below.
    ZTWStrArr placeholders, values;
    int32_t rc = 0;
    for (const char16_t *placeholder : {u"<KAT>", u"<VAR>", u"<PAGE>", u"<DVFKEYI>"})
        if (rc == 0)
            rc = placeholders.Add(ZTWString(placeholder));
    if (rc == 0)
        rc = values.Add(project);
    if (rc == 0)
        rc = values.Add(variant);
    if (rc == 0)
        rc = values.Add(Decimal(page));
    if (rc == 0)
        rc = values.Add(Decimal(fileKey));
    if (rc == 0)
        rc = FillFileNameTemplate(ZTWString(u"<KAT>_<VAR>_<PAGE>_<DVFKEYI>"), placeholders, values, name);
    if (rc == 0)
        name.Append(ZTWString(u".dku"));
    return rc;
}

// Works in an order that matters: settings and folder are checked first, both slugs are put into
// the open document, the file is saved, and the components are marked last. A failure up to the
// save therefore leaves the component rows as they were.
int32_t ModAutomatOld::ExportTranslationDocument() {
    using namespace automat_translation;
    if (!settings.OfflineEnabled)
        return AutomatJobCodes::kErrTranslationOff;
    IxUIDRef document;
    // No document for the job counts as nothing to do, not as an error, so the result is 0.
    Document *context = JobDocumentContext(document);
    if (!context)
        return 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app->GetDataModelFactory();
    // A null setting can mean two things: the job names none (key 0), or it names one that cannot
    // be found. The check below turns the second into an error; the first goes on with an empty
    // folder and ends at the folder check.
    const AutomatJobSetting *setting =
        _aCurrJob.aqujsekeyi ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr;
    if (_aCurrJob.aqujsekeyi && !setting)
        return AutomatJobCodes::kErrInvalidSetting;
    const ZTWString folder = setting ? setting->GetFreeText(1) : ZTWString();
    // Without a folder the document would land wherever the process happens to stand.
    if (folder.IsEmpty())
        return AutomatJobCodes::kErrPdfFolderNotSet;

    const Catalog *catalog = context->GetCatalog();
    const CatalogVariant *variant = context->GetCatalogVariant(context->GetKavKey());
    // The file name takes the first page alone; the last is fetched because the call returns both.
    int32_t first = 0, last = 0;
    context->GetPageRange(first, last);
    ZTWString name;
    int32_t rc = BuildTranslationFileName(catalog ? catalog->GetData().katbezc : ZTWString(),
                                          variant ? variant->GetData().kavbezc : ZTWString(), first,
                                          context->GetDvfKey().dvfkeyi, name);
    // The job's permissions and highlights go in first, then the collector adds its component keys
    // to the same slug. It has to be set before the save, or the file would go out without it.
    OfflineSlug slug;
    if (rc == 0) {
        FillOfflineSlug(slug);
        TranslationFieldCollector collector(app);
        rc = collector.Collect(document, slug.componentKeys);
    }
    if (rc == 0)
        rc = IxSlugUtils::SetSlug(document, slug);

    ZTObjArr records;
    ModCompPtr module;
    if (rc == 0 && module)
        rc = module->CollectTranslateComponents(factory, document, records);
    // Keys are gathered beside the slug records because the rows are marked after the save, from
    // this list. What is marked is thus what the slug names.
    std::vector<komKeyObj> keys;
    OfflineComponentSlug components;
    for (int32_t i = 0; rc == 0 && i < records.GetCount(); ++i)
        if (const auto *record = dynamic_cast<const TranslateComponent *>(records.GetAt(i))) {
            keys.emplace_back(record->komkey, record->kavkey);
            rc = components.Add(*record);
        }
    if (rc == 0)
        rc = IxSlugUtils::SetSlug(document, components);

    ZTWPath path(folder, ZTWPath::PLATFORM_PATH_TYPE);
    path.Append(name);
    // The earlier translation document steps aside until the new one is saved: a failed save
    // puts it back, and a stop in between leaves it whole beside the name.
    const ZTWString keptName = name + ZTWString(u".old");
    ZTWPath kept(folder, ZTWPath::PLATFORM_PATH_TYPE);
    kept.Append(keptName);
    // True once the earlier file stands under the ".old" name. It decides between cleaning up and
    // putting back below, so it stays false when there was no earlier file or when the rename
    // failed.
    bool moved = false;
    if (rc == 0 && path.Exists()) {
        // One left by an earlier stop is older than the file under the name.
        if (kept.Exists())
            rc = kept.Remove();
        if (rc == 0)
            rc = path.Rename(keptName);
        moved = rc == 0;
        if (rc != 0)
            SetErrorPath(rc, path);
    }
    if (rc == 0)
        rc = IxDocUtils::SaveDocumentToPath(document, path);
    if (moved && rc == 0) {
        ZTDiscard(kept.Remove(), "a file left beside the name harms no later export");
    } else if (moved) {
        // A failed save may have left a partial file under the name. It has to go first so that
        // the earlier document can be renamed back to it.
        if (path.Exists())
            ZTDiscard(path.Remove(), "the earlier document is put back in its place below");
        ZTDiscard(kept.Rename(name), "the earlier document stays beside the name when it cannot have it");
    }
    if (rc == 0) {
        ZTWString line;
        line.Format(GetTextById(kTextCreateFile).GetText(), path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE).GetText());
        LogText(line, 2, 1);
    }

    // Marking comes after the file is on disk: components marked before a failed save would count
    // as in translation with no file to translate.
    ClientComponentMgr cache(factory);
    for (size_t i = 0; rc == 0 && i < keys.size(); ++i) {
        LComponent *component = cache.FindComponent(keys[i], 0);
        // A component that can no longer be found is passed over; the others are still marked.
        if (!component)
            continue;
        // The changed copy goes to the cached component first and then to the database, so both
        // hold the same flags and version, for example version 4 becoming 5 in each.
        komData row = component->GetData();
        MarkExported(row);
        rc = component->SetData(row, 0);
        if (rc == 0)
            rc = ClientKomMgr(factory).Update(keys[i], row);
    }
    return rc;
}

// --- the translation document import ---

namespace automat_translation {

// Both parts of the key must match: component 70 for all variants (70, 0) and component 70 of
// variant 3 (70, 3) are different entries. Duplicates in the list do no harm.
bool HoldsKey(const std::vector<komKeyObj> &keys, const komKeyObj &key) {
    for (const komKeyObj &held : keys)
        if (held.komkeyi == key.komkeyi && held.komkavkeyi == key.komkavkeyi)
            return true;
    return false;
}

// A scanned component: for all variants, then the document file's variant, then the project
// variant; null when none of them is in the database.
LComponent *FindScanned(ClientComponentMgr &components, const komKeyObj &scanned, const Document &context) {
    // The variant in the scanned key is ignored. With a scanned key of (70, 9), file variant 3 and
    // project variant 5, the lookups are (70, 0), (70, 3) and (70, 5), and the first hit wins.
    for (const int32_t variant : {0, context.GetVariantKavKeyValue(), context.GetKavKeyValue()})
        if (LComponent *component = components.FindComponent(komKeyObj(scanned.komkeyi, variant), 0))
            return component;
    return nullptr;
}

// Exported (2) or awaiting translation (1): translated (3), one version on.
int32_t MarkImported(LComponent &component) {
    // States 0 and 3 are left alone with result 0. A second call for the same component therefore
    // changes nothing, and its version goes up once per import even when both scans list it.
    const int32_t state = component.GetFlagBits0To1();
    if (state != 1 && state != 2)
        return 0;
    komData row = component.GetData();
    row.komflgi = (row.komflgi & ~3) | 3;
    ++row.komvnrs;
    return component.SetData(row, 0);
}

// With the name "Draft" and number 3, a text of "Document status changed to " gives "Document
// status changed to Draft (3)". The text must bring its own trailing space.
ZTWString StatusLine(const char16_t *text, const ZTWString &name, int32_t number) {
    ZTWString line(text);
    line.Append(name);
    line.Append(ZTWString(u" ("));
    line.Append(Decimal(number));
    line.Append(ZTWString(u")"));
    return line;
}

} // namespace automat_translation

// Brings the database's assignment in line with what the document shows. It walks the components
// assigned to the document file, not documentKeys, so a shown key outside that selection is not
// touched here. With mark set, the components found are marked as imported whether shown or not.
int32_t ModAutomatOld::ReassignTranslatedComponents(Document &context, const std::vector<komKeyObj> &documentKeys,
                                                    int32_t mark) {
    using namespace automat_translation;
    DataModelFactory *factory = GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
    ClientComponentMgr components(factory);
    ZTObjArr assigned;
    int32_t rc = components.SelectDocumentComponents(context.GetDvfKey(), assigned);
    const int32_t documentKey = context.GetDokKeyValue();
    for (int32_t i = 0; rc == 0 && i < assigned.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(assigned.GetAt(i));
        LComponent *component = key ? components.FindComponent(*key, 0) : nullptr;
        if (!component)
            continue;
        // The comparison uses the key of the component found, which is also what the import puts
        // into documentKeys; a raw scanned key could carry another variant and fail to match.
        const bool shown = HoldsKey(documentKeys, component->GetKey());
        // A component the document no longer shows is released only if it still points to this
        // document. One that belongs to another document keeps that link.
        if (!shown && component->GetData().komdokkeyi == documentKey)
            rc = component->SetDocument(0, -1);
        else if (shown)
            rc = component->SetDocument(documentKey, -1);
        if (rc == 0 && mark)
            rc = MarkImported(*component);
    }
    return rc;
}

// Takes one of two ways: with _bImportTranslationIntoVfs the open document itself is kept and
// saved; otherwise its components are saved singly and the document after them. Both collect
// documentKeys on the way, and the reassignment relies on that list being complete.
int32_t ModAutomatOld::ImportTranslationDocument() {
    using namespace automat_translation;
    // Cleared before the first exit, so a failed import does not leave the repeat flag set either.
    _aCurrJob.aquflgi &= ~AutomatJobCodes::kRepeatFlag;
    if (!settings.OfflineEnabled)
        return AutomatJobCodes::kErrTranslationOff;
    IxUIDRef document;
    Document *context = JobDocumentContext(document);
    if (!context)
        return 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app->GetDataModelFactory();
    IxNotify *progress = app->GetProgressNotifier();
    ClientComponentMgr components(factory);
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    ModCompPtr module;
    ModFieldPtr fields;
    std::vector<komKeyObj> documentKeys;
    ZTObjHashTable layouts, texts;
    int32_t rc = module ? module->CollectDocComponents(document, layouts) : 0;
    // The text components are scanned once the components are done with.
    auto scanTexts = [&]() { return module ? module->CollectDocTextComponents(document, texts) : 0; };
    // The file key and the status are copied before anything is changed, so the next status is
    // worked out from the one the document had when the import began.
    const dvfKeyObj fileKey = context->GetDvfKey();
    const staKeyObj current = context->GetStatusKey();
    ZTWString currentName, nextName;
    staKeyObj next;
    // Fills next, currentName and nextName for the enclosing function. It has to run before
    // changeStatus, which would otherwise see the empty key and do nothing.
    auto status = [&]() {
        int32_t result =
            GetStatusAfterTranslation(current, abpKeyObj(context->GetWorkflowValue()), currentName, next, nextName);
        if (result == 0)
            LogText(StatusLine(u"Original document status: ", currentName, current.stakeys), 2, 1);
        return result;
    };
    // A next status of 0, or one the document already has, means no write and no log line.
    auto changeStatus = [&](Document &target) {
        if (next.stakeys == 0 || next.stakeys == target.GetStatus())
            return 0;
        const int32_t result = DocumentMgr(factory).SetWorkflowStatus(target.GetDvfKey(), next.stakeys);
        if (result == 0)
            LogText(StatusLine(u"Document status changed to ", nextName, next.stakeys), 2, 1);
        return result;
    };
    auto logSaveDocument = [&]() {
        ZTWString line;
        line.Format(GetTextById(kTextSaveDocument).GetText(), static_cast<int>(fileKey.dvfkeyi));
        LogText(line, 2, 1);
    };

    if (_bImportTranslationIntoVfs) {
        // The document stays the carrier: its components are reassigned and marked, its
        // placeholder texts imported, and the documents module stores the saved file.
        // Without the right to store it there the translation would stay in the automaton's
        // cache while the database took it as imported: nothing is changed.
        if (!DocumentRightsMgr(factory).MaySaveDvaDocToServer(fileKey))
            return VESKNGERR_NO_PERMISSION;
        for (ZTObjHashTable *table : {&layouts, &texts}) {
            if (rc == 0 && table == &texts)
                rc = scanTexts();
            for (ZTObject *entry = table->FirstEntry(); rc == 0 && entry; entry = table->NextEntry())
                if (const auto *found = dynamic_cast<const DocComponent *>(entry)) {
                    // A component missing from the database still adds its scanned key here,
                    // whereas the other way skips it. The key matters only if it equals that of an
                    // assigned component.
                    const LComponent *component = FindScanned(components, found->ComponentKey, *context);
                    documentKeys.push_back(component ? component->GetKey() : found->ComponentKey);
                }
        }
        // Mark is 1 because nothing has marked the components on this way; the other way marks
        // them after each save and passes 0.
        if (rc == 0)
            rc = ReassignTranslatedComponents(*context, documentKeys, 1);
        if (rc == 0 && fields)
            rc = fields->ImportPlaceholderFields(document, *context, progress);
        if (rc == 0)
            rc = status();
        if (rc == 0)
            rc = changeStatus(*context);
        if (rc == 0) {
            logSaveDocument();
            // A freshly built slug replaces the one the export stored, and it must be set before
            // the save for the stored file to carry it.
            OfflineSlug none;
            rc = IxSlugUtils::SetSlug(document, none);
        }
        if (rc == 0)
            rc = IxDocUtils::SaveDocument(document);
        return rc;
    }

    // The components and text components saved one by one, then the document's objects. The
    // component pass counts the component scan's entries; the text pass counts both scans'.
    auto count = [](ZTObjHashTable &table) {
        // NextEntry takes no position, so the table itself keeps the place of the walk. Counting a
        // table inside a loop over it would disturb that loop.
        int32_t n = 0;
        for (ZTObject *entry = table.FirstEntry(); entry; entry = table.NextEntry())
            ++n;
        return n;
    };
    const int32_t componentEntries = count(layouts);
    int32_t saved = 0;
    for (ZTObjHashTable *table : {&layouts, &texts}) {
        if (rc == 0 && table == &texts)
            rc = scanTexts();
        // Both counts are done before the walk below starts. With 4 component and 6 text entries
        // the passes measure against 4 and 10; saved runs on from the first pass, so after 4 saved
        // components the text pass starts at 40 percent.
        const int32_t entries = table == &layouts ? componentEntries : componentEntries + count(texts);
        if (progress)
            progress->Begin(0);
        for (ZTObject *entry = table->FirstEntry(); rc == 0 && entry; entry = table->NextEntry()) {
            const auto *found = dynamic_cast<const DocComponent *>(entry);
            LComponent *component = found ? FindScanned(components, found->ComponentKey, *context) : nullptr;
            // An entry without a database component is neither saved nor counted, so the
            // percentage can end below 100.
            if (!component)
                continue;
            const komKeyObj key = component->GetKey();
            const ZTWString name = component->GetName();
            if (progress) {
                ZTWString text;
                text.Format(GetTextById(kTextSaveProgress).GetText(), name.GetText(), static_cast<int>(saved),
                            static_cast<int>(entries));
                ZTDiscard(progress->Notify(ZTWideToString(text, 0).GetText(),
                                           static_cast<int16_t>(entries ? saved * 100 / entries : 0)),
                          "the import is not cancelled half-way");
            }
            documentKeys.push_back(key);
            ZTWString line;
            line.Format(GetTextById(kTextSaveComponent).GetText(), name.GetText(), static_cast<int>(key.komkeyi));
            LogText(line, 2, 1);
            // Stays null when the maker for this kind is not registered or returns nothing; the
            // import then stops with ALLOCERR instead of passing over the component. A layout
            // component hands over all its page items, a text component just the first, or an
            // empty reference if it has none.
            IxCommand *command = nullptr;
            if (table == &layouts)
                command = makers.saveComp ? makers.saveComp(app, document, key, found->PageItems, 0) : nullptr;
            else if (makers.saveTextComp)
                command = makers.saveTextComp(app, *context, key,
                                              found->PageItems.GetCount() ? *found->PageItems.GetAt(0) : IxUIDRef(),
                                              found->Story, found->TextStart, found->TextLength);
            rc = command ? IxCmdUtils::ProcessCommand(document, command) : ZTErr::ALLOCERR;
            if (rc == 0)
                rc = MarkImported(*component);
            ++saved;
        }
        // Outside the inner loop's error check, so each Begin gets its End even when a save fails.
        if (progress)
            progress->End();
    }
    if (rc == 0 && fields)
        rc = fields->ImportPlaceholderFields(document, *context, progress);
    // Must follow both passes: a key not yet collected would make its component look unshown and
    // lose its document.
    if (rc == 0)
        rc = ReassignTranslatedComponents(*context, documentKeys, 0);
    if (rc == 0)
        rc = status();
    if (rc == 0) {
        logSaveDocument();
        VeskMergeObjectHelper merge;
        rc = DocumentMgr(factory).SaveDocument(fileKey, progress, &merge);
    }
    // The save may have replaced the loaded document, so it is looked up again rather than using
    // context. If it is not found, the import still succeeds and the status stays.
    if (rc == 0)
        if (Document *reloaded = GetDocDbContextByDokSlug(factory, document))
            rc = changeStatus(*reloaded);
    return rc;
}
