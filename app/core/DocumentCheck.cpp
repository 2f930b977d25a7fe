#include "app/core/DocumentCheck.h"

#include "app/core/AppTxtHand.h"
#include "app/core/DocumentCheckLogCreator.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/LogSelector.h"
#include "app/core/ModSectionUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocumentCheckConfigMgr.h"
#include "managers/proxies/LogMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace {

// The display texts of the two special check configurations.
constexpr int32_t kDefaultLabel = 0x5011E;
constexpr int32_t kDocOpenedLabel = 0x5011F;

int32_t ReadDvfKey(const IxUIDRef &document, dvfKeyObj &key) {
    key.Clear();
    const auto read = FrontDocumentRoutinesSlot.Get().readDvfKeyFromDokSlug;
    return read ? read(document, key) : 0;
}

// Deletes the findings of the last check of a document without a document file: those of its
// template, or for a section document without one those of neither a document file nor a
// template. A selection on template 0 alone would take every document file's findings with it,
// one on document file 0 alone every template's.
void RemoveTemplateFindings(DataModelFactory *factory, const IxUIDRef &document) {
    vgbKeyObj templ;
    const auto read = FrontDocumentRoutinesSlot.Get().getDocVgbKey;
    if (read && read(factory, document, templ) && templ.vgbkeyi != 0) {
        ZTDiscard(LogMgr(factory).RemoveLogEntries(LogSelector(templ, ZTWString())),
                  "without a log store there are no earlier findings");
        return;
    }
    ModSectionUIPtr sections;
    if (sections && sections->IsSectionDocument(document))
        ZTDiscard(LogMgr(factory).RemoveLogEntries(LogSelector(dvfKeyObj(0), vgbKeyObj(0), ZTWString())),
                  "without a log store there are no earlier findings");
}

} // namespace

const char16_t *DocumentCheck::ModeName(int16_t mode) {
    switch (mode) {
    case kOnDemand:
        return u"DocumentCheckModeOnDemand";
    case kBeforeSave:
        return u"DocumentCheckModeBeforeSave";
    case kAfterOpen:
        return u"DocumentCheckModeAfterOpen";
    default:
        return nullptr;
    }
}

int32_t DocumentCheck::IsWanted(ZTWConfig &central, int16_t mode) {
    if (mode != kBeforeSave && mode != kAfterOpen)
        return 1;
    // Saving is checked only when asked for; opening unless switched off.
    static constexpr const char16_t *kYes[] = {u"y", u"s"};
    static constexpr const char16_t *kNo[] = {u"0", u"n", u"no", u"nein"};
    LBArray2 table;
    const int32_t matched = mode == kBeforeSave ? 1 : 0;
    if (mode == kBeforeSave) {
        for (const char16_t *text : kYes)
            ZTDiscard(table.Add(ZTWString(text), matched), "a short value table always fits");
    } else {
        for (const char16_t *text : kNo)
            ZTDiscard(table.Add(ZTWString(text), matched), "a short value table always fits");
    }
    central.SetSectionA("DocumentCheck", 0);
    int32_t wanted = 1 - matched;
    ZTDiscard(central.GetEnum(ZTWString(u"ShowWhenOpenOrSave"), wanted, table, 1 - matched),
              "a missing key keeps the mode's default");
    return wanted;
}

void DocumentCheck::Run(IModuleApp &app, DataModelFactory *factory, const IxUIDRef &document, int16_t mode) {
    const char16_t *modeName = ModeName(mode);
    if (!modeName)
        return;
    if (mode != kOnDemand) {
        ZTWConfig *central = nullptr;
        if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
            return;
        if (!IsWanted(*central, mode))
            return;
    }
    ZTObjArr results;
    ZTObjArr rules;
    DocumentCheckConfigMgr checks(factory);
    dvfKeyObj file;
    const int32_t hasFile = ReadDvfKey(document, file);
    // A new check replaces the findings of the last one; those of the opening stay for the user.
    if (mode != kAfterOpen) {
        if (hasFile)
            ZTDiscard(LogMgr(factory).RemoveLogEntries(LogSelector(file, ZTWString())),
                      "without a log store there are no earlier findings");
        else
            RemoveTemplateFindings(factory, document);
    }
    if (hasFile) {
        // The manager knows the two special configurations by their display texts.
        ZTWString label(mode == kAfterOpen ? u"Document opened" : u"Default");
        if (AppTxtHand *texts = app.GetTextHandler())
            ZTDiscard(texts->GetText(mode == kAfterOpen ? kDocOpenedLabel : kDefaultLabel, label),
                      "the English text stands in for a missing one");
        const ZTWString settings = checks.GetSettingsText(label);
        if (settings.GetLength() != 0) {
            DocumentCheckLogCreator creator;
            ZTDiscard(checks.CheckDocument(file, settings, &creator, results),
                      "the server's check errors are not reported here");
        }
    }
    ZTDiscard(checks.GetRuleIds(ZTWString(modeName), rules), "without rule ids the modules check nothing");
    app.RunDocumentChecks(document, rules, results);
}
