#include "managers/domain/image/VFSServletMgrImpl.h"

#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/vfjData.h"
#include "db/SQLAccess.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientVfjMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

namespace vfs_servlet_mgr_impl {

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// Every row of a two-column statement into the map, text of column 1 to key of column 0.
int32_t LoadMap(SQLAccess *cursor, const char *sql, std::map<std::u16string, int32_t> &map, bool stripScheme) {
    return SqlEachRow(cursor, sql, {}, [&](SQLAccess *c) {
        int32_t key = 0;
        ZTWString text;
        const int32_t rc = SqlReadColumns(c, key, text);
        if (rc == 0)
            map[stripScheme ? VFSServletMgrImpl::WithoutScheme(text) : Units(text)] = key;
        return rc;
    });
}

void SetDetail(const ZTWString &detail, int32_t code) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        handler->SetErrorText(ZTWideToString(detail, 0), code);
}

} // namespace vfs_servlet_mgr_impl

using namespace vfs_servlet_mgr_impl;

const ZTWString VFSServletMgrImpl::kUrlPrefixHttp(u"http://");
const ZTWString VFSServletMgrImpl::kUrlPrefixHttps(u"https://");

std::u16string VFSServletMgrImpl::WithoutScheme(const ZTWString &url) {
    std::u16string text = vfs_servlet_mgr_impl::Units(url);
    for (const ZTWString *prefix : {&kUrlPrefixHttp, &kUrlPrefixHttps}) {
        const std::u16string units = vfs_servlet_mgr_impl::Units(*prefix);
        if (text.rfind(units, 0) == 0)
            return text.substr(units.size());
    }
    return text;
}

int32_t VFSServletMgrImpl::LoadServletTables() {
    m_servlets.clear();
    m_fileTypes.clear();
    SQLAccess *cursor = GetSessionSQLAccess();
    int32_t rc = cursor ? LoadMap(cursor, "SELECT vfskeyi, vfsurlc FROM vfs", m_servlets, true) : ZTErr::SQL_DISCON;
    if (rc == 0)
        rc = LoadMap(cursor, "SELECT vftkeyi, vftnamc FROM vft", m_fileTypes, false);
    if (rc) {
        m_servlets.clear();
        m_fileTypes.clear();
    }
    return rc;
}

ZTWString VFSServletMgrImpl::GetServletUrl(const ZTWString &configuration) {
    ZTWConfig *section = nullptr;
    if (ClientCentralConfigMgr(Registry()).GetSection("VESK", section, 0) != 0 || !section)
        return ZTWString();
    ZTWString url;
    // A missing section or key reads as the empty default.
    section->SetSection(configuration);
    section->GetString("HostURL", url, u"");
    const std::u16string bare = WithoutScheme(url);
    return ZTWString(bare.c_str(), static_cast<int32_t>(bare.size()));
}

int32_t VFSServletMgrImpl::SubmitPrefetchJob(const ZTWString &configuration, const ZTWString &fileType, int32_t key) {
    if (m_servlets.empty() || m_fileTypes.empty()) {
        if (int32_t rc = LoadServletTables())
            return rc;
    }
    const ZTWString url = GetServletUrl(configuration);
    if (url.GetLength() == 0) {
        ZTWString detail(u"Configuration name = ");
        detail += configuration;
        SetDetail(detail, VESKNGERR_VFS_SERVLET_URL);
        return VESKNGERR_VFS_SERVLET_URL;
    }
    const auto servlet = m_servlets.find(vfs_servlet_mgr_impl::Units(url));
    const auto type = m_fileTypes.find(vfs_servlet_mgr_impl::Units(fileType));
    if (servlet == m_servlets.end() || type == m_fileTypes.end() || key == 0) {
        ZTWString detail(u"Configuration name = ");
        detail += configuration;
        detail += u", URL = ";
        detail += url;
        detail += u", file type = ";
        detail += fileType;
        detail += u", key = ";
        detail += ZTWStringFromInt(key);
        SetDetail(detail, VESKNGERR_VFS_PREFETCH_PARAMS);
        return VESKNGERR_VFS_PREFETCH_PARAMS;
    }
    ZTWString user;
    GetSessionSQLAccessForUser(user);
    vfjData row;
    row.vfjvfskeyi = servlet->second;
    row.vfjfidi = key;
    row.vfjvftkeyi = type->second;
    row.vfjcodi = kPrefetchCode;
    row.vfjdt1d.SetNow();
    row.vfjusrc = user;
    row.vfjprii = kPriority;
    return ClientVfjMgr(Registry()).InsertCopy(row);
}
