// The local thumbnail store: the thumbnails' files in the sub-folder "ZTThumbs" of the cache
// folder, and the directory file "ZTThumbs.dir" there that names them, one "key<TAB>file name"
// a line. So far the folder and the directory the login sets up.
#pragma once

#include "app/core/ThumbStoreSeam.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>
#include <map>
#include <string>

class ZTThumbStore : public IThumbStore {
public:
    [[nodiscard]] int32_t SetFolder(const ZTWPath &folder) override;
    // Lines that do not name a key and a plain file name are left out: the store is a cache,
    // and a thumbnail it cannot find is fetched again.
    [[nodiscard]] int32_t LoadDirectory() override;

    const ZTWPath &GetFolder() const { return m_folder; }
    const std::map<int32_t, std::u16string> &GetDirectory() const { return m_directory; }

private:
    ZTWPath m_folder;
    std::map<int32_t, std::u16string> m_directory;
};

// Fills CreateThumbStoreSlot.
IThumbStore *MakeThumbStore();
