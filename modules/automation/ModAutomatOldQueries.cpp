// The small questions about the current job, the reimport stamp of an image document and the
// forwarders to the automation UI module.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModAutomatOldUI.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModAutomatOldUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/dokData.h"
#include "datamodel/abpData.h"
#include "datamodel/jseData.h"
#include "datamodel/sjzData.h"
#include "datamodel/staData.h"
#include "base/core/container/ZTObjArr.h"
#include "ix/objects/IxRgbColor.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/StatusNumComparator.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientSjzMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <cstdio>

namespace {

// The free field 1 to 10 of the document row.
ZTWString *FreeField(dokData &row, int32_t number) {
    // The table holds pointers into the caller's row, so a text assigned through the result
    // changes the row itself and can be stored with it. The numbering starts at 1: number 1 takes
    // entry 0 and number 10 takes entry 9, while 0 or 11 give null.
    ZTWString *fields[] = {&row.dokvf1c, &row.dokvf2c, &row.dokvf3c, &row.dokvf4c, &row.dokvf5c,
                           &row.dokvf6c, &row.dokvf7c, &row.dokvf8c, &row.dokvf9c, &row.dokvf10c};
    return number >= 1 && number <= 10 ? fields[number - 1] : nullptr;
}

// The number after the first "(" that is not the field's first character: blanks, a sign and
// digits as atol reads them; 0 without one.
int32_t StampCount(const ZTWString &field) {
    const std::u16string text(field.GetText(), static_cast<size_t>(field.GetLength()));
    const std::u16string::size_type open = text.find(u'(');
    if (open == std::u16string::npos || open == 0)
        return 0;
    std::string digits;
    std::u16string::size_type i = open + 1;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        digits += static_cast<char>(text[i++]);
    // The limit of ten characters counts a sign already taken, so nine digits can follow a sign
    // and ten can stand without one. Reading stops at the first other character, so "(12)" gives
    // 12 and "(x)" leaves the text empty, which atol reads as 0.
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && digits.size() < 10)
        digits += static_cast<char>(text[i++]);
    return static_cast<int32_t>(std::atol(digits.c_str()));
}

} // namespace

// ImageDocReimported picks the free field that carries the stamp. A number outside 1 to 10 means
// there is no field to stamp and returns 0, the same as success, and so does a missing factory.
// The old text is replaced as a whole and just its count survives: a field ending in " (2)"
// becomes the current date and time followed by " (3)", and an empty field starts with " (1)".
int32_t ModAutomatOld::StampImageDocReimport(const dokKeyObj &document) {
    if (ImageDocReimported < 1 || ImageDocReimported > 10)
        return 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ClientDokMgr documents(factory);
    dokData row;
    if (const int32_t rc = documents.LoadByKey(document, row, 1))
        return rc;
    // The range check at the top guarantees a field here, which is why the pointer is used without
    // a null test.
    ZTWString *field = FreeField(row, ImageDocReimported);
    const int32_t count = StampCount(*field);
    ZTDatum now;
    now.SetNow();
    ZTString when;
    ZTDiscard(now.Format(when, "%x %X"), "formatting always succeeds");
    // The longest 32-bit number takes 11 characters, so with the blank, the brackets and the
    // terminator 15 of the 24 bytes are enough.
    char tail[24];
    std::snprintf(tail, sizeof tail, " (%d)", count + 1);
    when.Append(tail);
    *field = ZTStringToWide(when, 0);
    return documents.Update(0, row);
}

// Finds the status a document gets after its translation, by position in the plan's sorted status
// list. The outputs are emptied first, so a return of 0 with an empty nextStatus means that
// nothing could be determined: no factory, a zero key, or a status that is not part of the plan. A
// caller has to look at the key as well as at the return code.
int32_t ModAutomatOld::GetStatusAfterTranslation(const staKeyObj &status, const abpKeyObj &plan, ZTWString &statusName,
                                                 staKeyObj &nextStatus, ZTWString &nextStatusName) {
    statusName = ZTWString();
    nextStatusName = ZTWString();
    nextStatus = staKeyObj();
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory || status.stakeys == 0 || plan.abpkeyi == 0)
        return 0;
    ZTObjArr statuses;
    if (const int32_t rc = ClientStaMgr(factory).LoadByAbp(plan, statuses))
        return rc;
    // Previous and next are taken from list positions below, so the rows must be in the order of
    // their numbers before any index is computed.
    StatusNumComparator byNumber;
    statuses.Sort(&byNumber);
    auto at = [&statuses](int32_t i) { return static_cast<const staData *>(statuses.GetAt(i)); };
    int32_t given = -1;
    for (int32_t i = 0; given < 0 && i < statuses.GetCount(); ++i)
        if (at(i)->stakeys == status.stakeys)
            given = i;
    if (given < 0)
        return 0;
    ZTObjArr exportSettings;
    if (const int32_t rc = AutomatMgr(factory).SelectJobSettingsOfType(24, exportSettings))
        return rc;
    // The keys of all job settings of type 24 are collected once, so that the search below can
    // test an assignment with a lookup in memory.
    ZTKeyArr exportKeys;
    for (int32_t i = 0; i < exportSettings.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const jseKeyObj *>(exportSettings.GetAt(i)))
            if (const int32_t rc = exportKeys.AddUnique(key->jsekeyi))
                return rc;
    int32_t exported = -1;
    ClientSjzMgr assignments(factory);
    // Searches from the given status back towards the first one and stops at the nearest status
    // that has one of those settings assigned. The given status itself is tested first.
    for (int32_t i = given; exported < 0 && i >= 0; --i) {
        ZTObjArr rows;
        if (const int32_t rc = assignments.LoadBySta(rows, staKeyObj(at(i)->stakeys)))
            return rc;
        for (int32_t j = 0; exported < 0 && j < rows.GetCount(); ++j)
            if (const auto *row = dynamic_cast<const sjzData *>(rows.GetAt(j));
                row && exportKeys.Find(row->sjzjsekeyi) >= 0)
                exported = i;
    }
    // The step is counted from the status with the export, not from the given one: two further,
    // else one further, else the given status. With five statuses (0 to 4) and status 3 given, an
    // export at 2 leads to 4. An export at 3 also leads to 4, because 5 is past the end. Without
    // an export the status stays as it is.
    int32_t next = given;
    if (exported >= 0)
        next = exported + 2 < statuses.GetCount()   ? exported + 2
               : exported + 1 < statuses.GetCount() ? exported + 1
                                                    : given;
    statusName = at(given)->stabezc;
    nextStatus = staKeyObj(at(next)->stakeys);
    nextStatusName = at(next)->stabezc;
    return 0;
}

// The result is 1 when a marker is to be shown and 0 when not; failures are not reported. Mode and
// colour are reset first, so a caller gets mode 0 and black wherever nothing applies, for example
// while no job is running.
int32_t ModAutomatOld::GetChangeMarkerColor(int16_t &mode, IxRgbColor &color) const {
    mode = 0;
    color = IxRgbColor(0, 0, 0);
    if (!_bRunning)
        return 0;
    const int16_t type = _aCurrJob.aqujobs;
    const bool output = type == 11 || type == 15 || type == 16 || type == 17;
    if (type != 1 && !output)
        return 0;
    // A setting that is found decides alone. Even when it yields mode 0 the method returns here,
    // and the general highlight further down is not consulted.
    if (output && _aCurrJob.aqujsekeyi) {
        IModuleApp *app = GetApp();
        DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
        AutomatJobSetting *setting =
            factory ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr;
        if (setting) {
            const int16_t marker = setting->GetPlaceholderMode();
            // The setting's numbers are not the marker's own modes: 1 stays 1, 2 becomes 5, and
            // other values switch the marker off.
            mode = marker == 1 ? 1 : marker == 2 ? 5 : 0;
            int16_t red = 0, green = 0, blue = 0;
            setting->GetPlaceholderColour(red, green, blue);
            // Limits a colour part to the range 0 to 255, so 300 becomes 255 and -5 becomes 0.
            auto cut = [](int16_t value) { return static_cast<int16_t>(std::clamp<int16_t>(value, 0, 255)); };
            color = IxRgbColor(cut(red), cut(green), cut(blue));
            return mode != 0 ? 1 : 0;
        }
    }
    // Type 1, and the output types without settings: the settings module's field highlight.
    ModConfigPtr config;
    if (const ConfigData *data = config ? config->GetConfigData() : nullptr) {
        mode = data->HighlightModes[ConfigData::kFields];
        color = data->HighlightColors[ConfigData::kFields];
    }
    return mode != 0 ? 1 : 0;
}

// The list names the exceptions, so a job type that is not mentioned here counts as marked. A new
// type that must not be marked has to be added.
bool ModAutomatOld::IsMarkedJobType() const {
    switch (_aCurrJob.aqujobs) {
    case 5:
    case 21:
    case 23:
    case 24:
    case 25:
    case 29:
    case 32:
    case 36:
        return false;
    default:
        return true;
    }
}

// Type 25 counts just while its translations are imported into the VFS; type 21 needs no further
// condition.
bool ModAutomatOld::IsSavingJob() const {
    return _aCurrJob.aqujobs == 21 || (_aCurrJob.aqujobs == 25 && _bImportTranslationIntoVfs);
}

// Tests the same job types as IsProofJob, but depends on the active cycle instead of the job's
// key. A type added to one list should be considered for the other.
bool ModAutomatOld::UsesOutputImageMode() const {
    if (!_bCycleActive)
        return false;
    switch (_aCurrJob.aqujobs) {
    case 1:
    case 11:
    case 15:
    case 16:
    case 17:
    case 29:
        return true;
    default:
        return false;
    }
}

// A job row whose key is still 0 is not counted, even if its type fits.
int32_t ModAutomatOld::IsProofJob() const {
    switch (_aCurrJob.aqujobs) {
    case 1:
    case 11:
    case 15:
    case 16:
    case 17:
    case 29:
        return _aCurrJob.aqukeyi != 0 ? 1 : 0;
    default:
        return 0;
    }
}

// Types 3, 4 and 9 carry the choice in bit 0 of the job's own flags, types 11 and 15 in bit 0 of
// their setting's third free number. A value of 5 hides the prices, a value of 4 does not. Without
// a setting, and for other types, prices are shown.
bool ModAutomatOld::GetHidePrices() {
    const int16_t type = _aCurrJob.aqujobs;
    if (type == 3 || type == 4 || type == 9)
        return (_aCurrJob.aquflgi & 0x1) != 0;
    if ((type == 11 || type == 15) && _aCurrJob.aqujsekeyi) {
        IModuleApp *app = GetApp();
        DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
        if (AutomatJobSetting *setting =
                factory ? AutomatMgr(factory).GetJobSetting(jseKeyObj(_aCurrJob.aqujsekeyi)) : nullptr)
            return (setting->GetFreeNumber(3) & 0x1) != 0;
    }
    return false;
}

// Like the two forwarders below, this does nothing when the UI module is not available, so job
// code can call it without asking first.
void ModAutomatOld::RefreshPalettes() {
    if (ModAutomatOldUIPtr ui; ui)
        ui->UpdatePalettes();
}

void ModAutomatOld::ShowJobStatusText(int32_t jobKey, const ZTWString &text) {
    if (ModAutomatOldUIPtr ui; ui)
        ui->ShowJobStatus(jobKey, text);
}

void ModAutomatOld::MoveJobToDoneList(int32_t jobKey, int32_t notDone) {
    if (ModAutomatOldUIPtr ui; ui)
        ui->MoveJobToDone(jobKey, notDone);
}
