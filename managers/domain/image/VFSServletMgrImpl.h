// Asks a file-server servlet to fetch a file ahead of use: the servlet of a file-server
// configuration and the file type are found in the tables vfs and vft, and a prefetch job row
// is written to vfj for the servlet to process.
#pragma once

#include "managers/impl/IVFSServletMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>
#include <map>
#include <string>

class ZTWString;

class VFSServletMgrImpl : public MgrImplBase<IVFSServletMgr> {
public:
    // vfjcodi of a prefetch job and its priority.
    static constexpr int32_t kPrefetchCode = 2;
    static constexpr int32_t kPriority = 1;

    explicit VFSServletMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~VFSServletMgrImpl() override = default;

    // A clone reads the tables again on its first job.
    ZTObject *Clone() const override { return new VFSServletMgrImpl(Registry()); }

    [[nodiscard]] int32_t SubmitPrefetchJob(const ZTWString &configuration, const ZTWString &fileType,
                                            int32_t key) override;

    // Both maps from the tables; on a failure both stay empty.
    [[nodiscard]] int32_t LoadServletTables();
    // "HostURL" of the configuration's section in the central configuration without its
    // scheme; empty when anything is missing.
    ZTWString GetServletUrl(const ZTWString &configuration);
    int32_t GetServletCount() const { return static_cast<int32_t>(m_servlets.size()); }

    // The scheme prefixes cut off the file servers' URLs; given their values once at load.
    static const ZTWString kUrlPrefixHttp;  // "http://"
    static const ZTWString kUrlPrefixHttps; // "https://"

    // The URL without a leading kUrlPrefixHttp, else without a leading kUrlPrefixHttps (exact,
    // case-sensitive, one prefix at most).
    static std::u16string WithoutScheme(const ZTWString &url);

private:
    std::map<std::u16string, int32_t> m_servlets;  // URL without scheme -> vfskeyi
    std::map<std::u16string, int32_t> m_fileTypes; // vftnamc -> vftkeyi
};
