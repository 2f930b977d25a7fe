// Files for systems outside the layout client: the transfer server's job for an exported file,
// and the offline slug of a document handed to the offline editor.
#include "modules/automation/ModAutomatOld.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "datamodel/kavData.h"
#include "datamodel/tsjData.h"
#include "host/values/records/OfflineSlug.h"
#include "managers/proxies/ClientTsjMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace automat_transfer {

constexpr int32_t kErrTransferConfig = 0x100033;
// The transfer server's job type and status of an exported document.
constexpr int16_t kTransferJobType = 18;
constexpr int16_t kTransferJobWaiting = 2;

int32_t KavKeyAt(const ZTObjArr &keys, int32_t i) {
    if (i < 0 || i >= keys.GetCount())
        return 0;
    const auto *key = dynamic_cast<const kavKeyObj *>(keys.GetAt(i));
    return key ? key->kavkeyi : 0;
}

// "r,g,b": three fields of decimal digits only, each at most 255.
bool ParseRgb(const ZTWString &text, uint16_t (&rgb)[3]) {
    if (text.GetLength() == 0 || text.GetFieldCount(u',') != 3)
        return false;
    for (int32_t i = 0; i < 3; ++i) {
        const ZTWString field = text.GetField(i, u',');
        if (field.GetLength() == 0)
            return false;
        int32_t value = 0;
        for (int32_t j = 0; j < field.GetLength(); ++j) {
            const char16_t unit = field.GetAt(j);
            if (unit < u'0' || unit > u'9')
                return false;
            // Leading zeros are digits like any other; past 255 the value is out whatever follows.
            value = std::min(value * 10 + (unit - u'0'), 256);
        }
        if (value > 255)
            return false;
        rgb[i] = static_cast<uint16_t>(value);
    }
    return true;
}

} // namespace automat_transfer

using namespace automat_transfer;

std::string ModAutomatOld::TransferMembers() const {
    std::string members;
    for (int32_t i = 0; i < _nDocCount; ++i) {
        int32_t key = KavKeyAt(_aContentKavKeys, i);
        if (key == 0)
            key = KavKeyAt(_aKavKeys, i);
        // A job that lists no project variants (one document, or every document variant of one
        // project variant): each document variant is in the job's own project variant.
        if (key == 0 && _aKavKeys.GetCount() == 0)
            key = _aCurrDocParam._nContentKavKey ? _aCurrDocParam._nContentKavKey : _aCurrDocParam._nKavKey;
        char entry[32];
        std::snprintf(entry, sizeof entry, "%ld,%ld", static_cast<long>(key), 0L);
        if (!members.empty())
            members += ',';
        members += entry;
    }
    return members;
}

int32_t ModAutomatOld::CreateTransferJob(const ZTWPath &file) {
    if (_aCurrDocParam._nDokKey == 0 || _nDocCount == 0)
        return kErrTransferConfig;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return kErrTransferConfig;
    DataBaseMgr database(factory);
    tsjData row;
    row.Clear();
    if (const int32_t rc = database.GetServerDateTime(row.tsjcred); rc != 0)
        return rc;
    row.tsjstpd = row.tsjcred;
    row.tsjtyps = kTransferJobType;
    row.tsjstas = kTransferJobWaiting;
    database.GetUserName(row.tsjnlbc);
    row.tsjlf1i = _aCurrDocParam._nDvaKey;
    row.tsjtf1c = file.GetPathText(file.GetPathType());
    const std::string members = TransferMembers();
    if (!members.empty())
        if (const int32_t rc = row.tsjmemb.SetData(members.data(), static_cast<uint32_t>(members.size())); rc != 0)
            return rc;
    tsjKeyObj key;
    if (const int32_t rc = ClientTsjMgr(factory).InsertReturningKey(row, key, 1); rc != 0)
        return rc;
    ZTWString line;
    line.Format(u"TSJ job created for '%ls' (ID=%ld)", row.tsjtf1c.GetText() ? row.tsjtf1c.GetText() : u"",
                static_cast<long>(key.tsjkeyi));
    LogText(line, 2, 0);
    return 0;
}

void ModAutomatOld::FillOfflineSlug(OfflineSlug &slug) const {
    slug = OfflineSlug();
    const AutoSettings &s = settings;
    slug.mayEditText = static_cast<int16_t>(s.MayEditText);
    slug.mayLayoutComp = static_cast<int16_t>(s.MayLayoutComp);
    slug.mayDeleteComp = static_cast<int16_t>(s.MayDeleteComp);
    slug.mayGlobalComp = static_cast<int16_t>(s.MayGlobalComp);
    slug.offpassword = s.OfflinePassword;
    slug.jobType = _aCurrJob.aqujobs;
    uint16_t rgb[3] = {0, 0, 0};
    if (s.HighlightPlaceholder && ParseRgb(s.HighlightPlaceholderRGB, rgb))
        slug.SetPlaceholderHighlight(1, rgb[0], rgb[1], rgb[2]);
    if (s.HighlightTable && ParseRgb(s.HighlightTableRGB, rgb))
        slug.SetTableHighlight(1, rgb[0], rgb[1], rgb[2]);
    if (s.HighlightCoretext && ParseRgb(s.HighlightCoretextRGB, rgb))
        slug.SetCoretextHighlight(1, rgb[0], rgb[1], rgb[2]);
}
