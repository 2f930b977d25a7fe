/*
 * Fills the settings from the central configuration or an INI file and writes them back to an INI
 * file. Both sources go through one Read, which is handed the source and a matching key reader.
 * Table columns are looked up by column name and stored under their index, attribute types by type
 * name and stored under their type key. Reading and writing share the table walk, so a column has
 * the same key name both ways.
 */
#include "app/contracts/ChangeNotificationSettings.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/ftyData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace change_notification_settings {

// The INI's 8-bit texts are in the base library's default code page.
constexpr int32_t kCodePage = ZTCodePageWestern;

// The four tables in the order of the lists and of the INI keys.
template <class Settings, class Visit> void ForEachTable(Settings &settings, Visit visit) {
    // The settings type is a template parameter so that Read gets lists it can fill, while the
    // const WriteIni gets const ones. The row objects are temporaries that serve only for their
    // column count and names.
    visit(aezData(), settings.Get(ChangeNotificationSettings::kElementArticles));
    visit(proData(), settings.Get(ChangeNotificationSettings::kElements));
    visit(artData(), settings.Get(ChangeNotificationSettings::kArticles));
    visit(prsData(), settings.Get(ChangeNotificationSettings::kPrices));
}

// The value read for one key, by where it comes from.
using ReadKey = ZTWString (*)(void *source, const ZTString &key);

// The cast is unchecked: this reader must be passed together with a ZTWConfig, and ReadIniKey with
// a ZTConfig.
ZTWString ReadCentralKey(void *source, const ZTString &key) {
    ZTWString value;
    static_cast<ZTWConfig *>(source)->GetString(key.GetText(), value, u"");
    return value;
}

ZTWString ReadIniKey(void *source, const ZTString &key) {
    ZTString value;
    static_cast<ZTConfig *>(source)->GetString(key.GetText(), value, "");
    return ZTStringToWide(value, kCodePage);
}

// Clearing comes first, so the former settings are gone even when a later step fails.
int32_t Read(ChangeNotificationSettings &settings, void *source, ReadKey read, IModuleApp *app) {
    settings.Clear();
    // An add that fails leaves the column unwatched; nothing reports it.
    ForEachTable(settings, [&](const ZTDataSet2 &row, LBArray2 &list) {
        // The list key is the column's position: a text found for the third column is stored with
        // key 2. The configuration itself knows columns by name only.
        for (int32_t i = 0; i < row.ColumnCount(); ++i) {
            const ZTWString text = read(source, row.ColumnName(i));
            if (!text.IsEmpty())
                ZTDiscard(list.Add(text, i), "a column that cannot be listed is not watched");
        }
    });
    // Without a login the table columns have still been read; only the attribute types are left
    // out, and the result is 0.
    if (!app || !app->IsLoggedIn() || !app->GetDataModelFactory())
        return 0;
    ZTObjArr types;
    // An error here leaves the column lists filled, so the caller can hold partly read settings.
    if (const int32_t rc = ClientFtyMgr(app->GetDataModelFactory()).LoadMatching(ftyData(), types))
        return rc;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        const auto *type = dynamic_cast<const ftyData *>(types.GetAt(i));
        if (!type || type->ftybezc.IsEmpty())
            continue;
        const ZTWString text = read(source, ZTWideToString(type->ftybezc, kCodePage));
        if (text.IsEmpty())
            continue;
        // Name and text are stored under the same type key, which is how WriteIni brings them
        // together again.
        ZTDiscard(settings.Get(ChangeNotificationSettings::kAttributeNames).Add(type->ftybezc, type->ftykeyi),
                  "an unlisted type is not watched");
        ZTDiscard(settings.Get(ChangeNotificationSettings::kAttributeTexts).Add(text, type->ftykeyi),
                  "an unlisted type is not watched");
    }
    return 0;
}

} // namespace change_notification_settings

// The section has to be selected before any key is read. If that fails, Read has not run and the
// old settings remain.
int32_t ChangeNotificationSettings::ReadCentral(ZTWConfig &section, IModuleApp *app) {
    if (const int32_t rc = section.SetSectionA(kSection, change_notification_settings::kCodePage))
        return rc;
    return change_notification_settings::Read(*this, &section, change_notification_settings::ReadCentralKey, app);
}

// A result of 0 does not prove that anything was read: without an application, a factory or a
// section the settings stay as they were.
int32_t ChangeNotificationSettings::ReadFromCentralConfig(IModuleApp *app) {
    if (!app || !app->GetDataModelFactory())
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(app->GetDataModelFactory()).GetSection("VESK", central, 0))
        return rc;
    return central ? ReadCentral(*central, app) : 0;
}

int32_t ChangeNotificationSettings::ReadIni(ZTConfig *ini, IModuleApp *app) {
    if (!ini)
        return 0;
    // The section stays selected in the caller's object after the call.
    ini->m_section = kSection;
    return change_notification_settings::Read(*this, ini, change_notification_settings::ReadIniKey, app);
}

int32_t ChangeNotificationSettings::WriteIni(ZTConfig *ini) const {
    if (!ini)
        return 0;
    ini->m_section = kSection;
    change_notification_settings::ForEachTable(*this, [&](const ZTDataSet2 &row, const LBArray2 &list) {
        for (int32_t i = 0; i < row.ColumnCount(); ++i) {
            // FindKey searches by column index, the key that Read stored. A column that is not in
            // the list is written as well, so a text from an earlier save does not outlive it.
            const int32_t at = list.FindKey(i);
            const ZTWString *text = at >= 0 ? list.GetTextAt(at) : nullptr;
            const ZTString value = text ? ZTWideToString(*text, change_notification_settings::kCodePage) : ZTString("");
            ZTDiscard(ini->SetString(row.ColumnName(i).GetText(), value.GetText()),
                      "the INI keeps what it could take; the settings stay in memory");
        }
    });
    const LBArray2 &texts = Get(kAttributeTexts);
    const LBArray2 &names = Get(kAttributeNames);
    for (int32_t i = 0; i < texts.GetCount(); ++i) {
        // Matching goes by type key, not by position, because one of the two adds in Read can fail
        // alone and shift the lists against each other. A text at index 0 may then belong to the
        // name at index 1.
        const int32_t at = names.FindKey(texts.GetKeyAt(i));
        const ZTWString *name = at >= 0 ? names.GetTextAt(at) : nullptr;
        const ZTWString *text = texts.GetTextAt(i);
        // The name serves as the INI key, so a text without one cannot be written.
        if (!name || !text)
            continue;
        ZTDiscard(ini->SetString(ZTWideToString(*name, change_notification_settings::kCodePage).GetText(),
                                 ZTWideToString(*text, change_notification_settings::kCodePage).GetText()),
                  "the INI keeps what it could take; the settings stay in memory");
    }
    return 0;
}
