// The pictures module's scaling table: which conversion a scale factor calls for, and the
// conversion request of a scaled copy.
#include "modules/pictures/ModPict.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ConversionRequest.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/aquData.h"
#include "datamodel/bldData.h"
#include "datamodel/jseData.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ScalingData.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

namespace mod_pict_scaling {

// "The settings to adjust image size in central configuration are invalid".
constexpr int32_t kBadScaling = 0x100020;
// Importing or exporting an image document never uses scaled copies.
constexpr int16_t kImageDocumentImport = 28;
constexpr int16_t kImageDocumentExport = 29;
// The asset row's never-scale marks.
constexpr int16_t kNeverScaleA = 4;
constexpr int16_t kNeverScaleB = 5;

// Reads the digits at the start and stops at the first other character, so "300 dpi" gives 300 and
// a field without a leading number gives 0. A null text counts as empty, because atol must not get
// a null pointer.
int32_t LeadingNumber(const ZTString &field) {
    return static_cast<int32_t>(std::atol(field.GetText() ? field.GetText() : ""));
}

// Works on its own copy and cuts blanks at the end only. A blank after a comma stays: in "a:1,
// b:2" the second name keeps its leading blank.
ZTString WithoutTrailingBlanks(ZTString text) {
    text.TrimRight(' ');
    return text;
}

} // namespace mod_pict_scaling

// Rebuilds the table from nothing, with the general entries under the empty set name. Sets loaded
// for single jobs go as well and are read again when GetScalingForFactor next needs them. Entry
// pointers obtained before this call must not be used after it. Without an application or factory
// the table stays empty and the result is still 0.
int32_t ModPict::ReadImageScalings() {
    m_scalings.DeleteAll(0);
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
        return rc;
    // No section and no error means that nothing is configured: the table stays empty and no
    // factor finds an entry.
    if (!central)
        return 0;
    if (AutomationRuns()) {
        central->SetSectionA("Images", 0);
        // The current member value goes in as the start value, so it survives if GetBool leaves
        // the flag untouched.
        int32_t flag = m_alwaysScaleWithMediaJobs ? 1 : 0;
        central->GetBool("AlwaysScaleWithMediaJobs", flag, 0);
        m_alwaysScaleWithMediaJobs = flag != 0;
    }
    // ParseImageScalings reads whatever section is selected, so this switch away from "Images" has
    // to come before the call.
    central->SetSectionA("ImageScalings", 0);
    return ParseImageScalings(ZTString(), *central);
}

// Appends one entry for each usable value of the selected section, tagged with setName. A value
// reads "Set,Action,Min,Max,Res" with an optional sixth field Runs: "S,A,10,50,72" covers 10 up to
// but not including 50 percent at resolution 72. A bad value is logged and skipped, so the result
// is 0 even when entries were refused.
int32_t ModPict::ParseImageScalings(const ZTString &setName, ZTWConfig &section) {
    ZTString keys;
    // The empty key name asks for the list of keys, which comes back as one text separated by
    // tabs.
    section.GetStringA("", keys, 0, "");
    if (keys.IsEmpty())
        return 0;
    IModuleApp *app = GetApp();
    AppErrHand *handler = app ? app->GetErrorHandler() : nullptr;
    const uint16_t keyCount = keys.GetFieldCount('\t');
    for (uint16_t k = 0; k < keyCount; ++k) {
        const ZTString key = keys.GetField(k, '\t');
        if (key.IsEmpty())
            continue;
        ZTString value;
        section.GetStringA(key.GetText(), value, 0, "");
        int32_t rc = 0;
        const uint16_t fields = value.GetFieldCount(',');
        std::unique_ptr<ScalingData> entry;
        if (fields < 5 || fields > 6) {
            rc = mod_pict_scaling::kBadScaling;
        } else {
            entry.reset(new (std::nothrow) ScalingData());
            if (!entry) {
                rc = ZTErr::ALLOCERR;
            } else {
                entry->SetName = setName;
                entry->Set = value.GetField(0, ',');
                entry->Action = value.GetField(1, ',');
                entry->MinScale = mod_pict_scaling::LeadingNumber(value.GetField(2, ','));
                entry->MaxScale = mod_pict_scaling::LeadingNumber(value.GetField(3, ','));
                entry->Res = mod_pict_scaling::LeadingNumber(value.GetField(4, ','));
                // With five fields Runs keeps the value ScalingData starts with, and the check
                // below applies to that value too.
                if (fields == 6)
                    entry->Runs = mod_pict_scaling::LeadingNumber(value.GetField(5, ','));
                // The upper bound is exclusive in FindScaling, so a range such as 50 to 50 could
                // never match and is refused like a reversed one.
                if (entry->MinScale >= entry->MaxScale || entry->Runs < 1)
                    rc = mod_pict_scaling::kBadScaling;
            }
        }
        // Only an accepted entry is handed to the table; a refused one is freed by its unique_ptr
        // at the end of this round.
        if (rc == 0)
            rc = m_scalings.Add(entry.release());
        if (rc != 0 && handler) {
            ZTString line;
            ZTDiscard(handler->GetMessage(rc, line, nullptr), "a code without text still logs the value");
            line.Append(": ");
            line.Append(value);
            ZTDiscard(handler->WriteLogA(line), "a log line that cannot be written changes nothing");
        }
    }
    return 0;
}

// The first match in table order wins, so the order of the keys decides between overlapping
// ranges. With ranges 10 to 50 and 50 to 100, 50 percent belongs to the second. The entry still
// belongs to the table.
const ScalingData *ModPict::FindScaling(int32_t percent, const ZTString &setName) const {
    for (int32_t i = 0; i < m_scalings.GetCount(); ++i) {
        const ScalingData *entry = m_scalings.GetAt(i);
        if (entry->SetName == setName && entry->MinScale <= percent && percent < entry->MaxScale)
            return entry;
    }
    return nullptr;
}

bool ModPict::HasScalingSet(const ZTString &setName) const {
    for (int32_t i = 0; i < m_scalings.GetCount(); ++i)
        if (m_scalings.GetAt(i)->SetName == setName)
            return true;
    return false;
}

// Looks up the set named by the current job, or the general set when there is no job or the job
// names none. A job's set replaces the general one: if it has no range for the factor the result
// is null, without a second try in the general entries. extraActions is written only when job
// settings were found, even if no entry follows.
const ScalingData *ModPict::GetScalingForFactor(double factor, ZTWString *extraActions) {
    // Rounds to whole percent before the ranges are compared: 0.496 becomes 50, 0.494 becomes 49.
    const int32_t percent = static_cast<int32_t>(factor * 100.0 + 0.5);
    ZTString setName;
    ModAutomatOldPtr automat;
    const aquData *current = AutomationRuns() && automat ? automat->GetCurrentJobRow() : nullptr;
    if (current) {
        const aquData job(*current);
        if (job.aqujobs == mod_pict_scaling::kImageDocumentImport ||
            job.aqujobs == mod_pict_scaling::kImageDocumentExport)
            return nullptr;
        IModuleApp *app = GetApp();
        DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
        const AutomatJobSetting *settings =
            factory && job.aqujsekeyi != 0 ? AutomatMgr(factory).GetJobSetting(jseKeyObj(job.aqujsekeyi)) : nullptr;
        if (settings) {
            const jseData &row = settings->GetData();
            if (extraActions)
                *extraActions = row.jsepasc;
            if (!row.jsepacc.IsEmpty()) {
                setName = ZTWideToString(row.jsepacc, ZTCodePageWestern);
                if (const ScalingData *found = FindScaling(percent, setName))
                    return found;
                ZTWConfig *central = nullptr;
                // A job's set is loaded the first time it is asked for and stays loaded.
                if (!HasScalingSet(setName) && ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 &&
                    central) {
                    central->SetSection(row.jsepacc);
                    ZTDiscard(ParseImageScalings(setName, *central), "bad values are logged and skipped");
                }
            }
        }
    }
    // Reached with the job's set name still in place, this second search sees entries that were
    // loaded just above.
    return FindScaling(percent, setName);
}

// Fills the request for a scaled copy. The request is emptied first, so a result of 0 with an
// empty request means that no scaling applies; width and height are then left untouched, and the
// caller must give them their own start values. The entry is chosen by factorX alone, while
// factorY only affects the height.
int32_t ModPict::BuildScaleInstructions(ZTPict2 *image, double factorX, double factorY, ConversionRequest &request,
                                        double *width, double *height) {
    ZTWString extra;
    const ScalingData *entry = GetScalingForFactor(factorX, &extra);
    request.Reset();
    if (!image || !entry)
        return 0;
    int32_t pixelWidth = 0, pixelHeight = 0, resX = 0, resY = 0;
    if (const int32_t rc = image->GetPixelSize(&pixelWidth, &pixelHeight))
        return rc;
    if (const int32_t rc = image->GetResolution(&resX, &resY))
        return rc;
    // resX becomes a divisor below, so an image without a resolution is treated as having 72.
    if (resX == 0)
        resX = 72;
    double ratio = 1.0;
    int32_t res = resX;
    if (entry->Res != 0) {
        ratio = static_cast<double>(entry->Res) / static_cast<double>(resX);
        res = entry->Res;
    }
    // The ratio carries the change of resolution into the pixel count. 1000 pixels at 300, a
    // factor of 0.5 and an entry with Res 150 give 1000 * 0.5 * 0.5 = 250 pixels.
    const auto w = static_cast<int32_t>(pixelWidth * factorX * ratio + 0.5);
    const auto h = static_cast<int32_t>(pixelHeight * factorY * ratio + 0.5);
    request.res = static_cast<int16_t>(res);
    AppendScale(request.options, w, h, entry->Runs);
    request.format = 6;
    request.quality = 100;
    // An entry that lacks either name still scales, but adds no action of its own.
    if (!entry->Set.IsEmpty() && !entry->Action.IsEmpty())
        AppendAction(request.options, entry->Set, entry->Action);

    AddExtraActions(request, extra);
    if (width)
        *width = w;
    if (height)
        *height = h;
    return 0;
}

// Expects "name:value" items separated by commas and passes over malformed ones: "a:1,b,:2,c:3"
// adds a and c. Trailing blanks go before the test, so "a: " counts as having no value.
void ModPict::AddExtraActions(ConversionRequest &request, const ZTWString &extraActions) {
    const ZTString extras = ZTWideToString(extraActions, ZTCodePageWestern);
    const uint16_t count = extras.IsEmpty() ? 0 : extras.GetFieldCount(',');
    for (uint16_t i = 0; i < count; ++i) {
        const ZTString item = mod_pict_scaling::WithoutTrailingBlanks(extras.GetField(i, ','));
        const uint16_t colon = item.FindChar(':');
        if (colon == ZTString::npos || colon == 0 || colon + 1 >= item.GetLength())
            continue;
        const ZTString name = item.Mid(0, colon);
        const ZTString value = item.Mid(static_cast<uint16_t>(colon + 1));
        if (!name.IsEmpty() && !value.IsEmpty())
            request.AddAction(name, value);
    }
}

// Answers true only on a positive finding. Without an image, with another kind of standard
// connector or without a row for the asset, scaling stays allowed.
bool ModPict::IsScalingExcluded(ZTPict2 *image) {
    auto *standard = dynamic_cast<ZentPictCon2 *>(m_standardConnector);
    if (!image || !standard)
        return false;
    bldData row;
    if (!standard->GetRecordRow(image->Hash(), row))
        return false;
    return row.bldcres == mod_pict_scaling::kNeverScaleA || row.bldcres == mod_pict_scaling::kNeverScaleB;
}

// Returns 1 for x, 2 for y and 0 when neither factor has an entry. Signs are dropped, so a
// mirrored box is judged by its size. For 0.5 and 0.8, y is tried first with 80 percent, then x
// with 50.
int32_t ModPict::ChooseScalingAxis(double scaleX, double scaleY) {
    const double x = std::fabs(scaleX), y = std::fabs(scaleY);
    const bool enlarging = x > 1.0 || y > 1.0;
    // The larger factor is tried first (y when equal); the other only when it is itself far
    // enough from 100 % in the same direction.
    const bool xFirst = x > y;
    const double first = xFirst ? x : y, other = xFirst ? y : x;
    if (GetScalingForFactor(first, nullptr))
        return xFirst ? 1 : 2;
    // For 1.2 and 1.0005 the second factor is as good as unscaled and is not tried, so the result
    // is 0 if 120 percent has no entry.
    const bool tryOther = enlarging ? other > 1.001 : other < 0.999;
    if (tryOther && GetScalingForFactor(other, nullptr))
        return xFirst ? 2 : 1;
    return 0;
}
