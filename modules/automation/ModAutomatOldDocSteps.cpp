// The smaller document steps of a job: the image load mode and the price masking handed on and the
// lock holder logged at the open, the open's trace lines, option 9 on the opened document, the
// layers of PDF and PostScript settings, the user's lock given back after a save, and the document
// of cancelled jobs.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModField.h"
#include "app/contracts/IModPict.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/dvfData.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/jseData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/Document.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/automation/AutomatJobCodes.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace AutomatJobCodes;

constexpr const char *kTextImageLoadMode = "   ImageLoadMode =  ";
// The component template a raw proof places as its page header.
constexpr const char16_t *kPageHeaderTemplate = u"Header for page generation";
// The pictures module's layout resolutions: high-resolution files or FPO files.
constexpr int16_t kPlaceOriginals = 1, kPlaceFpo = 2;
// The log texts that take a name end in a blank, because the user or the joined layer names are
// appended to them directly.
constexpr const char *kTextLockedBy = " Document is locked by user ";
constexpr const char *kTextRestoreLock = " Restore document lock for user ";
constexpr const char *kTextHideLayers = "   Hide layers: ";
constexpr const char *kTextShowLayers = "   Show layers: ";
// The document database object's options: unused master pages are removed by the update; the
// close keeps the file's lock.
constexpr int32_t kOptionRemoveMasters = 9;
constexpr int32_t kOptionKeepLock = 10;

// Null when there is no app. The steps below then do nothing, except that a job which names a
// settings key is treated as having lost its settings.
DataModelFactory *StepsFactory(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

// The job's settings: null without a settings key; gone reports through `missing`.
const AutomatJobSetting *JobSettingOf(IModuleApp *app, const aquData &job, bool &missing) {
    // Null alone is ambiguous for the caller, so test `missing` first: null with `missing` false
    // means the job names no settings and the step may be skipped, null with `missing` true must
    // fail the job.
    missing = false;
    if (!job.aqujsekeyi)
        return nullptr;
    DataModelFactory *factory = StepsFactory(app);
    // Without a factory the settings cannot be read, which counts as missing too. The callers
    // borrow the pointer and do not free it.
    const AutomatJobSetting *setting = factory ? AutomatMgr(factory).GetJobSetting(jseKeyObj(job.aqujsekeyi)) : nullptr;
    missing = setting == nullptr;
    return setting;
}

// The free number and free text of a setting are read here for these two types alone; under
// another type the step leaves the document as it is.
bool IsOutputSettingType(int16_t type) {
    return type == 11 || type == 15;
}

// Strips blanks only, so tabs and line ends stay part of a name. A text of nothing but blanks
// gives an empty string, which the callers test for.
std::u16string Trimmed(const std::u16string &text) {
    const size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos)
        return std::u16string();
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

// A null text becomes an empty string, since std::u16string must not be built from a null pointer.
std::u16string Of(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
}

ZTWString Wide(const std::u16string &text) {
    return ZTWString(text.c_str());
}

// "a, b, c" of the names.
// The text and the names after it, for the log, which keeps every character of them.
ZTWString Joined(const char *text, const std::vector<std::u16string> &names) {
    ZTWString all = ZTStringToWide(text, ZTCodePageWestern);
    for (size_t i = 0; i < names.size(); ++i) {
        if (i)
            all.Append(u", ");
        all.Append(Wide(names[i]));
    }
    return all;
}

// Exact comparison: a layer name that differs in case or in inner blanks does not match.
bool Contains(const std::vector<std::u16string> &names, const std::u16string &name) {
    for (const std::u16string &have : names)
        if (have == name)
            return true;
    return false;
}

} // namespace

// Reads free number 0 of the job's output settings and passes it to the pictures module as a
// resolution. A job without settings, or with settings of another type, leaves the module's
// resolution untouched.
int32_t ModAutomatOld::ApplyImageLoadMode() {
    bool missing = false;
    const AutomatJobSetting *setting = JobSettingOf(GetApp(), _aCurrJob, missing);
    if (missing)
        return kErrInvalidSetting;
    if (!setting || !IsOutputSettingType(setting->GetData().jsetyps))
        return 0;
    const char *label = nullptr;
    switch (setting->GetFreeNumber(0)) {
    case 0:
    case 4:
        label = "Originals";
        break;
    case 1:
        label = "Previews";
        break;
    case 2:
        label = "Assets used for layout";
        break;
    // An unknown number returns before the log line and the resolution, so neither claims a mode
    // that was not set.
    default:
        return 0;
    }
    ZTString line(kTextImageLoadMode);
    line.Append(label);
    Log(line, 2, 1);
    if (ModPictPtr pictures; pictures) {
        // The four modes fold into two resolutions: 0 and 4 place originals, 1 and 2 both place
        // FPO files. The difference between 1 and 2 shows in the log label alone.
        const int32_t mode = setting->GetFreeNumber(0);
        pictures->SetLayoutResolution(mode == 0 || mode == 4 ? kPlaceOriginals : kPlaceFpo);
    }
    return 0;
}

// Places the first component template found under the header name for this document template and
// variant type. Finding none is no error: 0 is returned and the document stays without a header.
int32_t ModAutomatOld::PlacePageHeader(const IxUIDRef &document, const vgbKeyObj &docTemplate,
                                       const kvtKeyObj &variantType) {
    DataModelFactory *factory = StepsFactory(GetApp());
    if (!factory)
        return 0;
    ClientCompTemplateMgr templates(factory);
    ZTObjArr keys;
    if (const int32_t rc = templates.SelectCompTemplates(
            CompTemplateSelector(docTemplate.vgbkeyi, variantType.kvtkeyi, ZTWString(kPageHeaderTemplate)), keys, 0, 1))
        return rc;
    const auto *first = keys.GetCount() > 0 ? dynamic_cast<const kypKeyObj *>(keys.GetAt(0)) : nullptr;
    // The document's template is loaded read-only with the document, its component templates too.
    CompTemplate *header = first ? templates.GetCompTemplate(*first, 0, 0) : nullptr;
    if (!header)
        return 0;
    IxLayObj layout;
    // The layout object can come up without its data block; this must be caught before the block
    // is dereferenced for ReadContent.
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = header->ReadContent(*layout.GetData()))
        return rc;
    IxUIDRefList placed;
    return IxLayObjUtils::PutLayObj(document, layout, 0, 1, ZTRealPoint(0, 0), nullptr, placed);
}

// Written for both values, so a job that shows prices also resets what an earlier job left in the
// fields module.
void ModAutomatOld::ApplyHidePrices() {
    if (ModFieldPtr fields; fields)
        fields->SetZeroPrice(GetHidePrices() ? 1 : 0);
}

// Purely informative: a failed query or an unlocked file writes nothing and does not stop the
// open.
void ModAutomatOld::LogDocumentLockHolder() {
    DataModelFactory *factory = StepsFactory(GetApp());
    if (!factory || !_aCurrDocParam._nDvfKey)
        return;
    ZTWString holder;
    if (ClientDvfMgr(factory).LockHolder(dvfKeyObj(_aCurrDocParam._nDvfKey), holder) != 0 || holder.IsEmpty())
        return;
    LogText(ZTStringToWide(kTextLockedBy, ZTCodePageWestern) + holder, 2, 1);
}

void ModAutomatOld::TraceOpenedDocument(int32_t mode) {
    IModuleApp *app = GetApp();
    AppErrHand *errors = app ? app->GetErrorHandler() : nullptr;
    if (!errors || !app->GetPlaceholderTrace())
        return;
    // Each line is cut to 255 characters by snprintf. The values are cast to int by the callers
    // because they pass through a variadic call that must match %d.
    const auto write = [errors](const char *format, auto... values) {
        char text[256];
        std::snprintf(text, sizeof text, format, values...);
        ZTDiscard(errors->WriteLogA(ZTString(text)), "the trace line is only a help");
    };
    write("ModAutomatOld::OpenDoc:%d", static_cast<int>(mode));
    const DocParam &param = _aCurrDocParam;
    write("_aCurrDocParam._nDokKey: %d, _aCurrDocParam._nDvfKey: %d, _aCurrDocParam._nKavKey: %d, "
          "_aCurrDocParam._nContentKavKey: %d, _aCurrDocParam._nAquKavKey: %d",
          static_cast<int>(param._nDokKey), static_cast<int>(param._nDvfKey), static_cast<int>(param._nKavKey),
          static_cast<int>(param._nContentKavKey), static_cast<int>(param._nAquKavKey));
    DataModelFactory *factory = StepsFactory(app);
    // Looks only among the loaded documents, so tracing does not itself open one.
    if (Document *loaded =
            factory && param._nDvfKey ? DocumentMgr(factory).GetLoadedDocument(dvfKeyObj(param._nDvfKey)) : nullptr)
        write("aKavKey.kavkeyi: %d, aContentKavKey.kavkeyi: %d", static_cast<int>(loaded->GetKavKey().kavkeyi),
              static_cast<int>(loaded->GetSecondKavKey().kavkeyi));
    DokSlug slug;
    if (!_aCurrDoc.IsNull() && IxSlugUtils::GetSlugUnchecked(_aCurrDoc, slug) == 1)
        write("aDokSlug._nDokKey: %d, aDokSlug._nDvaKey: %d, aDokSlug._nDvfKey: %d, aDokSlug._nKavKey: %d",
              static_cast<int>(slug.dokkey), static_cast<int>(slug.dvakey), static_cast<int>(slug.dvfkey),
              static_cast<int>(slug.kavkey));
}

void ModAutomatOld::MarkUnusedMasterPages() {
    DataModelFactory *factory = StepsFactory(GetApp());
    // The job type and the central configuration must both ask for it. The mark is set on the
    // loaded document object, so this has to run after the open and before the update that acts on
    // it.
    if (!factory || !IsMarkedJobType() || !CentralConfig(factory).GetRemoveUnusedMasterPages())
        return;
    if (Document *loaded = DocumentMgr(factory).GetLoadedDocument(dvfKeyObj(_aCurrDocParam._nDvfKey)))
        loaded->SetMarked(kOptionRemoveMasters, 1);
}

// Turns free text 2 of the output settings into layer visibility. The text is first reduced to a
// plain list of names, then applied in one of two ways: hide the named layers and leave the rest,
// or show the named ones and hide the rest.
int32_t ModAutomatOld::SetLayerVisibility() {
    IxUIDRef document;
    if (!HasDocument(document))
        return 0;
    bool missing = false;
    const AutomatJobSetting *setting = JobSettingOf(GetApp(), _aCurrJob, missing);
    if (missing)
        return kErrInvalidSetting;
    std::u16string list;
    if (setting && IsOutputSettingType(setting->GetData().jsetyps))
        list = Trimmed(Of(setting->GetFreeText(2)));
    // Checked before list[0] is read below; an empty text means the layers stay as they are.
    if (list.empty())
        return 0;
    // "-(a, b)" names the layers to hide; "(a, b)" or "a, b" the only layers to show.
    const bool exclusive = list.rfind(u"-(", 0) == 0;
    // `exclusive` is true for the hiding form. "-(Text, Notes)" loses its first two characters
    // here and the closing bracket below, leaving "Text, Notes".
    if (exclusive)
        list.erase(0, 2);
    else if (list[0] == u'(')
        list.erase(0, 1);
    if (!list.empty() && list.back() == u')')
        list.pop_back();
    list = Trimmed(list);
    std::vector<std::u16string> named;
    // Splits at commas and drops empty names. For "a,,b" the starts are 0, 2 and 3, giving "a",
    // nothing and "b". When no comma is left, npos serves as the length and takes the rest; a
    // trailing comma makes `from` equal the size, which substr still allows.
    for (size_t from = 0; from <= list.size();) {
        const size_t comma = list.find(u',', from);
        const std::u16string name = Trimmed(list.substr(from, comma == std::u16string::npos ? comma : comma - from));
        if (!name.empty())
            named.push_back(name);
        if (comma == std::u16string::npos)
            break;
        from = comma + 1;
    }
    // A text such as "()" names nothing. Without this return the showing form would hide all
    // visible layers.
    if (named.empty())
        return 0;
    int32_t rc = 0;
    if (exclusive) {
        for (const std::u16string &name : named)
            if (rc == 0)
                rc = IxDocUtils::SetLayerVisible(document, Wide(name), 0);
        LogText(Joined(kTextHideLayers, named), 2, 1);
        return rc;
    }
    // With visible layers A and B, hidden layer C and the text "A, C", the loop hides B, then A
    // and C are shown. The log reads B as hidden and A, C as shown.
    LBArray2 layers;
    rc = IxDocUtils::GetLayerNames(document, layers);
    std::vector<std::u16string> hidden;
    for (int32_t i = 0; rc == 0 && i < layers.GetCount(); ++i) {
        const ZTWString *text = layers.GetTextAt(i);
        if (!text)
            continue;
        const std::u16string name = Of(*text);
        // Layers already invisible are skipped, so the logged list holds just those hidden by this
        // step.
        if (Contains(named, name) || !IxDocUtils::IsLayerVisible(document, *text))
            continue;
        rc = IxDocUtils::SetLayerVisible(document, *text, 0);
        if (rc == 0)
            hidden.push_back(name);
    }
    // Logged even if a later layer failed, because these layers have been changed by then.
    if (!hidden.empty()) {
        LogText(Joined(kTextHideLayers, hidden), 2, 1);
    }
    for (const std::u16string &name : named)
        if (rc == 0)
            rc = IxDocUtils::SetLayerVisible(document, Wide(name), 1);
    if (rc == 0) {
        LogText(Joined(kTextShowLayers, named), 2, 1);
    }
    return rc;
}

// Applies to jobs of type 21 with the keep-lock flag, whose aqutf1c names the user the lock goes
// back to.
int32_t ModAutomatOld::RestoreDocumentLock(int32_t dvfKey) {
    if (_aCurrJob.aqujobs != 21 || !(_aCurrJob.aquflgi & kKeepLockFlag) || !dvfKey)
        return 0;
    DataModelFactory *factory = StepsFactory(GetApp());
    if (!factory)
        return 0;
    // The mark comes before the row is touched: a close of the loaded document would otherwise not
    // know that it must leave the lock alone.
    if (Document *loaded = DocumentMgr(factory).GetLoadedDocument(dvfKeyObj(dvfKey)))
        loaded->SetMarked(kOptionKeepLock, 1);
    ClientDvfMgr files(factory);
    dvfData row;
    int32_t rc = files.LoadByKey(dvfKeyObj(dvfKey), row, 1);
    // If the user already holds the lock, rc is 0 here and the row is not written again.
    if (rc != 0 || row.dvfbenc == _aCurrJob.aqutf1c)
        return rc;
    LogText(ZTStringToWide(kTextRestoreLock, ZTCodePageWestern) + _aCurrJob.aqutf1c, 2, 1);
    // The row was loaded just above and goes back with this one field changed, so the other
    // columns keep their stored values.
    row.dvfbenc = _aCurrJob.aqutf1c;
    return files.Update(0, row);
}

void ModAutomatOld::CloseCancelledDocument() {
    IxUIDRef document;
    if (!HasDocument(document))
        return;
    // The file key is read from the document itself, so this must happen while it is still open. A
    // document without a usable slug is left as the current one.
    DokSlug slug;
    if (IxSlugUtils::GetSlugUnchecked(document, slug) != 1 || slug.dvfkey == 0)
        return;
    // Released before the close is scheduled. The second argument is 0 for a job that keeps the
    // user's lock and 1 otherwise, as when a quit hands a job back.
    if (DataModelFactory *factory = StepsFactory(GetApp()))
        DocumentMgr(factory).ReleaseDocument(dvfKeyObj(slug.dvfkey), (_aCurrJob.aquflgi & kKeepLockFlag) ? 0 : 1);
    // A failure is logged and not returned; the current document is forgotten either way.
    if (const int32_t rc = IxDocUtils::ScheduleCommand(document))
        LogError(rc, 1, 1, 0);
    // Closed here: the finish of the cancelled job finds no document left to close.
    _aCurrDoc = IxUIDRef();
}
