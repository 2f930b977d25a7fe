#include "modules/pictures/ZTThumbStore.h"

#include "base/core/misc/ReadLong32.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "platform/sys/FileSystem.h"

#include <climits>
#include <fstream>
#include <new>
#include <sstream>

namespace zt_thumb_store {

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText() ? text.GetText() : u"", static_cast<size_t>(text.GetLength()));
}

// A name directly inside the store's folder.
bool IsPlainName(const std::string &name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

} // namespace zt_thumb_store

using namespace zt_thumb_store;

int32_t ZTThumbStore::SetFolder(const ZTWPath &folder) {
    m_directory.clear();
    m_folder = folder;
    m_folder.InsertPart(ZTWString(u"ZTThumbs"), INT_MAX);
    if (folder.GetPartCount() == 0)
        return ZTErr::FILE_DIRNOTF;
    return m_folder.Exists() ? 0 : m_folder.CreateFolders();
}

int32_t ZTThumbStore::LoadDirectory() {
    m_directory.clear();
    ZTWPath file(m_folder);
    file.InsertPart(ZTWString(u"ZTThumbs.dir"), INT_MAX);
    std::string local;
    if (psys::MapToLocalPath(Units(file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)), local) != 0)
        return ZTErr::FILE_INVALID;
    std::ifstream in(local, std::ios::binary);
    if (!in)
        return 0;
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            continue;
        const std::string key = line.substr(0, tab), name = line.substr(tab + 1);
        if (key.find_first_not_of("0123456789") != std::string::npos || !IsPlainName(name))
            continue;
        m_directory[ReadLong32(key.c_str())] = std::u16string(name.begin(), name.end());
    }
    return in.bad() ? ZTErr::FILE_IOERR : 0;
}

IThumbStore *MakeThumbStore() {
    return new (std::nothrow) ZTThumbStore;
}
