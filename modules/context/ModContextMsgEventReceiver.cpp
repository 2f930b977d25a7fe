/*
 * Applies one posted language record to the whole running interface. The handler reads the record,
 * settles on a numeric language code, then passes the language on to the modules and palettes it
 * can find, in a fixed order. Two values travel side by side: the settled code goes to the texts
 * and the plug-in's windows, while the others take the content language or the record as it
 * arrived. A module that is not there or a step that fails is passed over, so the later ones still
 * get the language.
 */
#include "modules/context/ModContextMsgEventReceiver.h"

#include "app/contracts/IPalElementList.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/AppTxtHand.h"
#include "app/core/MessageIds.h"
#include "app/core/ModAutomatJobsPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/core/ModElementPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/contracts/IModVgb.h"
#include "app/core/ModVgbPtr.h"
#include "app/core/ModFieldUIPtr.h"
#include "app/core/ModJobUIPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModPictUI.h"
#include "app/core/ModStrikeUIPtr.h"
#include "app/core/ModTablePtr.h"
#include "app/core/PalElementListSeam.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/lanData.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxStorageReader.h"
#include "managers/proxies/ClientLanMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace mod_context_msg_event_receiver {

constexpr int32_t kGerman = 2;
constexpr int32_t kEnglish = 3;
constexpr int32_t kFrench = 4;
// The codes applied as they are; any other is taken from the content language's locale.
constexpr int32_t kFirstCode = 2;
constexpr int32_t kLastCode = 11;

} // namespace mod_context_msg_event_receiver

using namespace mod_context_msg_event_receiver;

// A failed load and an empty locale text both end in 3, so the caller gets a usable code in every
// case. Find matches anywhere in the text and "de" is tried first: "de_DE" gives 2, "fr_CH" gives
// 4, "it_IT" gives 3, and a text holding both gives 2.
int32_t ModContextMsgEventReceiver::LanguageCodeFromLocale(int32_t lankeyi) const {
    lanData row;
    if (ClientLanMgr(m_app ? m_app->GetDataModelFactory() : nullptr).LoadByKey(lanKeyObj(lankeyi), row) != 0 ||
        row.lanlocc.GetLength() == 0)
        return kEnglish;
    if (row.lanlocc.Find(u"de") >= 0)
        return kGerman;
    if (row.lanlocc.Find(u"fr") >= 0)
        return kFrench;
    return kEnglish;
}

int32_t ModContextMsgEventReceiver::OnMessage(int32_t id, IxStorageReader &reader) {
    if (id != MessageIds::kCurrentLanguage)
        return 0;
    // A payload that does not read leaves the record new: the code then comes from lankeyi 0.
    LanguageContext language;
    if (reader.Read(language) != 0)
        language.Clear();
    // Only this local copy is replaced when it is out of range; the record handed on below keeps
    // its own code. With code 0 and a content language whose locale holds "fr", texts and windows
    // switch to 4 while the record still carries 0.
    int32_t code = language.m_languageCode;
    if (code < kFirstCode || code > kLastCode)
        code = LanguageCodeFromLocale(language.m_contentLanguage.lankeyi);
    // Without an application there is no text handler and only this step is skipped; the steps
    // below do not use m_app.
    if (AppTxtHand *texts = m_app ? m_app->GetTextHandler() : nullptr)
        ZTDiscard(texts->SetLanguage(code), "texts missing in the language fall back to the text handler's own");
    if (IxPlugin *plugin = IxPlugin::Get())
        ZTDiscard(plugin->SetUILanguage(code), "the windows refresh as far as they can");
    // After the texts, so that the modules and palettes build their lists in the new language.
    if (ModFieldPtr fields; fields)
        fields->SetLanguage(language.m_contentLanguage.lankeyi);
    if (ModTablePtr tables; tables)
        tables->SetDataLanguage(language.m_contentLanguage);
    if (IPalElementList *elementList = FindPalElementList())
        elementList->SetContentLanguage(language);
    // The slot may hold no function, so it is tested before the call.
    if (const auto setInfoLists = PalElementListMakersSlot.Get().setInfoListsLanguage)
        setInfoLists(language);
    if (ModDokuUIPtr documents; documents)
        documents->RefreshShownIndexPalette();
    if (ModFieldUIPtr placeholders; placeholders)
        placeholders->SetLanguageContext(language);
    if (ModElementPtr elements; elements)
        elements->OnLanguageChanged(language);
    if (ModPictUIPtr pictures; pictures)
        pictures->RebuildBrowserLanguageLists();
    if (ModJobUIPtr jobs; jobs)
        jobs->SetLanguageContext(language);
    if (ModStrikeUIPtr strikes; strikes)
        ZTDiscard(strikes->RefreshPalette(), "the palette shows what it could read");
    if (ModDokuUIPtr documents; documents)
        documents->SetDocumentPaletteLanguage(language.m_contentLanguage.lankeyi);
    if (ModAutomatJobsPtr queue; queue)
        ZTDiscard(queue->RefreshQueuePalette(1), "the palette shows what it could read");
    // The code as the record carries it.
    if (ModVgbPtr templates; templates)
        templates->ApplyPaletteLanguage(language.m_languageCode);
    return 0;
}
