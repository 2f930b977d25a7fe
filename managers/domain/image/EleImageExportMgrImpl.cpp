#include "managers/domain/image/EleImageExportMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWFileWriter.h"
#include "base/io/file/ZTWPath.h"
#include "db/SQLAccess.h"
#include "managers/sql/SqlIdioms.h"

#include <cctype>

namespace ele_image_export_mgr_impl {

constexpr int32_t kEndOfData = 1;
constexpr int32_t kFilterProgressStep = 50;

constexpr const char *kAssigned = "SELECT DISTINCT bozbldkeyi FROM boz WHERE "
                                  "(boztyps = 1 AND bozobjkeyi IN (%IN%)) "
                                  "OR "
                                  "(boztyps = 2 AND bozobjkeyi IN (SELECT aezartkeyi "
                                  "FROM aez WHERE aezprokeyi IN (%IN%)))";
constexpr const char *kAssetComponentHead = "SELECT DISTINCT komlf1i FROM kom WHERE komtyps = 3 AND %PLACED% ";
constexpr const char *kAssetComponentPairs = "komkavkeyi <> 0 AND (komprokeyi, komkavkeyi) IN (%IN%)";
constexpr const char *kAssetComponentKeys = "komkavkeyi = 0 AND komprokeyi IN (%IN%)";
constexpr const char *kUsedByPairs = "SELECT DISTINCT bvwbldkeyi FROM bvw WHERE "
                                     "bvwtyps = 0 AND bvwkavkeyi <> 0 AND (bvwobjkeyi, bvwkavkeyi) IN ("
                                     "SELECT komkeyi,komkavkeyi FROM kom WHERE "
                                     "%PLACED% (komprokeyi,komkavkeyi) IN (%IN%))";
constexpr const char *kUsedByKeys = "SELECT DISTINCT bvwbldkeyi FROM bvw WHERE "
                                    "bvwtyps = 0 AND bvwkavkeyi = 0 AND bvwobjkeyi IN ("
                                    "SELECT komkeyi FROM kom WHERE komkavkeyi = 0 AND "
                                    "%PLACED% komprokeyi IN (%IN%))";
constexpr const char *kExisting = "SELECT bldkeyi FROM bld WHERE bldkeyi IN (%IN%)";
constexpr const char *kFileType = "SELECT bldftyc FROM bld WHERE bldkeyi = :1";

std::string Upper(const ZTWString &text) {
    const ZTString narrow = ZTWideToString(text, 0);
    std::string out(narrow.GetText(), static_cast<size_t>(narrow.GetLength()));
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace ele_image_export_mgr_impl

using namespace ele_image_export_mgr_impl;

EleImageExportMgrImpl::EleImageExportMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

EleImageExportMgrImpl::~EleImageExportMgrImpl() = default;

bool EleImageExportMgrImpl::Progress(int32_t textId, int32_t percent) {
    if (m_cancelled)
        return true;
    if (!m_notifier)
        return false;
    ZTString text;
    if (m_texts) {
        ZTWString wide;
        if (m_texts->GetText(m_texts->GetCurrentLanguage(), textId, wide) == 0)
            text = ZTWideToString(wide, 0);
    }
    if (m_notifier->Update(text.GetText(), static_cast<int16_t>(percent)) != 0)
        m_cancelled = 1;
    return m_cancelled != 0;
}

void EleImageExportMgrImpl::LogUnreadable(int32_t code, int32_t asset) {
    m_error = 1;
    if (!m_log)
        return;
    ZTString message;
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->GetMessage(code, message, nullptr);
    message += " (Image-Key: ";
    message += std::to_string(asset).c_str();
    message += ")\n";
    m_log->Write(message.GetText(), static_cast<uint16_t>(message.GetLength()));
}

int32_t EleImageExportMgrImpl::RunCollect(const std::string &sql, ZTKeyArr *out) {
    m_statements.push_back(sql);
    ZTWString text;
    text.AssignFromString(ZTString(sql.c_str()), 0);
    ZTKeyArr &into = out ? *out : m_found;
    return SqlEachInt(GetSessionSQLAccess(), text, {}, [&](int32_t key) { return into.AddUnique(key); });
}

int32_t EleImageExportMgrImpl::RunGroups(const std::string &sql, const ZTKeyArr *keys,
                                         const std::vector<Element> *pairs, int32_t textId, int32_t percent) {
    const int32_t count = keys ? keys->GetCount() : static_cast<int32_t>(pairs->size());
    for (int32_t from = 0; from < count; from += kGroup) {
        if (Progress(textId, percent))
            return 0;
        std::string list;
        for (int32_t i = from; i < count && i < from + kGroup; ++i) {
            if (i > from)
                list += ",";
            if (keys) {
                list += std::to_string(keys->GetAt(i));
            } else {
                const Element &e = (*pairs)[static_cast<size_t>(i)];
                list += "(" + std::to_string(e.key) + "," + std::to_string(e.variant) + ")";
            }
        }
        std::string text = sql;
        SqlReplaceAll(text, "%IN%", list);
        if (int32_t rc = RunCollect(text, nullptr))
            return rc;
    }
    Progress(textId, percent);
    return 0;
}

int32_t EleImageExportMgrImpl::CollectAssigned(const ZTKeyArr &keys) {
    return RunGroups(kAssigned, &keys, nullptr, kAssignedText, 0);
}

int32_t EleImageExportMgrImpl::CollectComponentAssets(const ZTKeyArr &keys, const std::vector<Element> &pairs) {
    const std::string placed = Has(PlacedOnly) ? "komplas = 1 AND" : "";
    auto withPlaced = [&](std::string text) {
        SqlReplaceAll(text, "%PLACED%", placed);
        return text;
    };
    int32_t rc = RunGroups(withPlaced(std::string(kAssetComponentHead) + kAssetComponentPairs), nullptr, &pairs,
                           kComponentText, 33);
    if (rc == 0 && !m_cancelled)
        rc = RunGroups(withPlaced(std::string(kAssetComponentHead) + kAssetComponentKeys), &keys, nullptr,
                       kComponentText, 33);
    if (Has(AssetComponentsOnly))
        return rc;
    if (rc == 0 && !m_cancelled)
        rc = RunGroups(withPlaced(kUsedByPairs), nullptr, &pairs, kComponentText, 33);
    if (rc == 0 && !m_cancelled)
        rc = RunGroups(withPlaced(kUsedByKeys), &keys, nullptr, kComponentText, 33);
    return rc;
}

int32_t EleImageExportMgrImpl::FilterFormats() {
    if (!Has(NoEps) && !Has(NoTiff) && !Has(NoJpeg)) {
        // Only assets that exist, in the order the database gives them.
        ZTKeyArr existing;
        ZTKeyArr found;
        found.CopyFrom(m_found);
        found.SetSorted(0);
        std::string list;
        for (int32_t from = 0; from < found.GetCount(); from += kGroup) {
            if (Progress(kFilterText, 66))
                return 0;
            list.clear();
            for (int32_t i = from; i < found.GetCount() && i < from + kGroup; ++i)
                list += (i > from ? "," : "") + std::to_string(found.GetAt(i));
            std::string text = kExisting;
            SqlReplaceAll(text, "%IN%", list);
            if (int32_t rc = RunCollect(text, &existing))
                return rc;
        }
        m_found.SetSorted(0);
        return m_found.CopyFrom(existing);
    }
    SQLAccess *cursor = GetSessionSQLAccess();
    if (!cursor)
        return ZTErr::SQL_DISCON;
    int32_t done = 0;
    for (int32_t i = m_found.GetCount() - 1; i >= 0; --i) {
        if (done++ % kFilterProgressStep == 0 && Progress(kFilterText, 66))
            return 0;
        const int32_t asset = m_found.GetAt(i);
        ZTWString type;
        int32_t rc = SqlRunStatement(cursor, kFileType, {SqlBind::Int(1, asset)});
        if (rc == 0) {
            rc = cursor->Fetch(0);
            if (rc == 0)
                rc = cursor->GetValue(0, type);
        }
        cursor->EndSelect();
        if (rc == ele_image_export_mgr_impl::kEndOfData) {
            // No row: the type is empty and the asset stays.
            continue;
        }
        if (rc != 0) {
            m_found.RemoveAt(i);
            LogUnreadable(rc, asset);
            continue;
        }
        const std::string upper = Upper(type);
        const bool drop = (Has(NoEps) && upper == "EPS") || (Has(NoTiff) && (upper == "TIFF" || upper == "TIF")) ||
                          (Has(NoJpeg) && (upper == "JPEG" || upper == "JPG"));
        if (drop)
            m_found.RemoveAt(i);
    }
    return 0;
}

int32_t EleImageExportMgrImpl::CollectElementAssets(const ZTObjArr &elements, const int32_t *options,
                                                    const ZTWPath &log, ZTNotify *notifier, ZTTextProvider *texts,
                                                    ZTKeyArr &assets, int32_t &error, int32_t &cancelled) {
    for (int32_t i = 0; i < OptionCount; ++i)
        m_options[i] = options ? options[i] : 0;
    m_notifier = notifier;
    m_texts = texts;
    m_error = 0;
    m_cancelled = 0;
    m_statements.clear();
    m_log.reset();
    m_log = std::make_unique<ZTWFileWriter>(log.GetPathText(ZTWPath::PLATFORM_PATH_TYPE), 0);
    m_log->Open();
    cancelled = 0;
    error = 0;
    assets.FreeBlock();
    m_found.FreeBlock();
    m_found.SetSorted(1);
    auto finish = [&](int32_t rc) {
        error = m_error;
        cancelled = m_cancelled;
        m_log->Close();
        m_log.reset();
        m_notifier = nullptr;
        if (rc == 0)
            rc = assets.CopyFrom(m_found);
        return rc;
    };
    if (!Has(Assignments) && !Has(Components))
        return finish(0);

    ZTKeyArr keys;
    keys.SetSorted(1);
    std::vector<Element> pairs;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const ZTObject *row = elements.GetAt(i);
        if (!row)
            continue;
        pairs.push_back({SqlKeyColumn(row, 0), SqlKeyColumn(row, 1)});
        if (int32_t rc = keys.AddUnique(pairs.back().key))
            return finish(rc);
    }
    if (m_notifier) {
        m_notifier->Begin(0);
        m_notifier->SetHostBarFlag(1);
    }
    int32_t rc = 0;
    if (Has(Assignments) && !m_cancelled)
        rc = CollectAssigned(keys);
    if (rc == 0 && Has(Components) && !m_cancelled)
        rc = CollectComponentAssets(keys, pairs);
    if (rc == 0 && !m_cancelled)
        rc = FilterFormats();
    if (m_notifier) {
        Progress(kFilterText, 100);
        m_notifier->End();
    }
    return finish(rc);
}
