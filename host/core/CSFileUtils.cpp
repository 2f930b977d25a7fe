/*
 * Setting either the file or the path text derives the other from it.
 */
#include "host/core/CSFileUtils.h"

#include "platform/hostsim/sdk/FileUtils.h"

namespace cs_file_utils {

PMString PathText(const IDFile &file) {
    return PMString(file.GetPath().c_str(), PMString::kNoTranslate);
}

} // namespace cs_file_utils

void CSFileUtils::SetFile(const IDFile &file) {
    m_file = file;
    m_path = cs_file_utils::PathText(file);
}

void CSFileUtils::SetPath(const PMString &path) {
    m_path = path;
    // The file was reset first, so a failed conversion cannot leave the previous file beside the
    // new path.
    m_file = IDFile();
    (void)FileUtils::PMStringToSysFile(&m_file, path);
}

void CSFileUtils::GetPath(PMString &path) const {
    path = cs_file_utils::PathText(m_file);
}
