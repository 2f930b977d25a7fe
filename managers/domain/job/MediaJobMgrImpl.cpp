#include "managers/domain/job/MediaJobMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/mjbData.h"
#include "managers/proxies/ClientMjbMgr.h"
#include "managers/proxies/DataBaseMgr.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace media_job_mgr_impl {

constexpr const char16_t *kWidthMarker = u">WIDTH>";
constexpr const char16_t *kHeightMarker = u"<HEIGHT>";

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// A word read as a decimal number; 0 for one that is none.
int32_t Number(const std::u16string &word) {
    const ZTString narrow = ZTWideToString(ZTWString(word.c_str()), ZTCodePageMerged);
    return static_cast<int32_t>(std::atol(narrow.GetText()));
}

// The instructions with the width and height of the first scaling replaced by markers, and
// those two numbers; both 0 when there is no scaling with them.
std::u16string ScaleTemplate(const std::u16string &instructions, int32_t &width, int32_t &height) {
    width = height = 0;
    std::vector<std::u16string> words;
    size_t start = 0;
    for (size_t blank = instructions.find(u' '); blank != std::u16string::npos;
         start = blank + 1, blank = instructions.find(u' ', start))
        words.push_back(instructions.substr(start, blank - start));
    words.push_back(instructions.substr(start));
    std::u16string out;
    size_t scale = words.size();
    for (size_t i = 0; i < words.size(); ++i) {
        if (!out.empty())
            out += u' ';
        if (scale == words.size() && words[i] == u"scale")
            scale = i;
        if (scale != words.size() && i == scale + 2) {
            width = Number(words[i]);
            out += kWidthMarker;
        } else if (scale != words.size() && i == scale + 3) {
            height = Number(words[i]);
            out += kHeightMarker;
        } else {
            out += words[i];
        }
    }
    return out;
}

std::u16string Filled(std::u16string text, int32_t width, int32_t height) {
    const std::u16string markers[2] = {kWidthMarker, kHeightMarker};
    const int32_t values[2] = {width, height};
    for (int i = 0; i < 2; ++i) {
        const size_t at = text.find(markers[i]);
        if (at == std::u16string::npos)
            continue;
        const std::string digits = std::to_string(values[i]);
        text.replace(at, markers[i].size(), std::u16string(digits.begin(), digits.end()));
    }
    return text;
}

const mjbData *FirstWithInstructions(const ZTObjArr &jobs, const std::u16string &instructions) {
    for (int32_t i = 0; i < jobs.GetCount(); ++i) {
        const auto *job = dynamic_cast<const mjbData *>(jobs.GetAt(i));
        if (job && Units(job->mjbinsc) == instructions)
            return job;
    }
    return nullptr;
}

} // namespace media_job_mgr_impl

using namespace media_job_mgr_impl;

int32_t MediaJobMgrImpl::FindMediaJob(int32_t asset, const ZTWString &instructions, mjbKeyObj &key) {
    key.mjbkeyi = 0;
    ZTObjArr jobs;
    const int32_t rc = ClientMjbMgr(Registry()).LoadByBld(asset, jobs);
    if (rc)
        return rc;
    const std::u16string wanted = media_job_mgr_impl::Units(instructions);
    const mjbData *found = FirstWithInstructions(jobs, wanted);
    if (!found) {
        int32_t width = 0, height = 0;
        const std::u16string pattern = ScaleTemplate(wanted, width, height);
        if (width > 0 && height > 0) {
            static const int32_t kSteps[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
            for (const auto &step : kSteps) {
                found = FirstWithInstructions(jobs, Filled(pattern, width + step[0], height + step[1]));
                if (found)
                    break;
            }
        }
    }
    if (found)
        key.mjbkeyi = found->mjbkeyi;
    return 0;
}

int32_t MediaJobMgrImpl::CreateMediaJob(int32_t asset, const ZTWString &instructions, mjbKeyObj &key) {
    key.mjbkeyi = 0;
    mjbData row;
    row.mjbbldkeyi = asset;
    row.mjbinsc = instructions;
    row.mjbbvns = -1;
    row.mjbstas = 1;
    int32_t rc = DataBaseMgr(Registry()).GetServerDateTime(row.mjbcred);
    if (rc == 0)
        rc = ClientMjbMgr(Registry()).Insert(row);
    if (rc == 0)
        key.mjbkeyi = row.mjbkeyi;
    return rc;
}

int32_t MediaJobMgrImpl::LoadMediaJob(const mjbKeyObj &key, mjbData &row) {
    return ClientMjbMgr(Registry()).LoadByKey(key, row);
}

int32_t MediaJobMgrImpl::InsertMediaJob(const mjbData &row, mjbKeyObj &key) {
    key.mjbkeyi = 0;
    mjbData copy(row);
    copy.mjbkeyi = 0; // the copy gets a key of its own
    const int32_t rc = ClientMjbMgr(Registry()).Insert(copy);
    if (rc == 0)
        key.mjbkeyi = copy.mjbkeyi;
    return rc;
}

int32_t MediaJobMgrImpl::UpdateMediaJob(const mjbData &row) {
    return ClientMjbMgr(Registry()).Update(row.mjbkeyi, row);
}
