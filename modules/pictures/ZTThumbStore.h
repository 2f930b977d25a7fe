// The local thumbnail store: the thumbnails' files in the sub-folder "ZTThumbs" of a base folder,
// and the index file "ZTThumbs.dir" there. The index has two header lines, the thumbnail counter
// on the third, then one thumbnail a line in UTF-8: <file name>,<key>,<option string>.
#pragma once

#include "app/core/ThumbStoreSeam.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/io/file/ZTWPath.h"

#include <cstdint>

class ZTThumbStore : public IThumbStore {
public:
    // Makes <folder>/ZTThumbs with its missing parents; the folder is kept even when that fails.
    [[nodiscard]] int32_t SetFolder(const ZTWPath &folder) override;
    // Reads the index whole line by whole line; a missing index file reads as empty. A line
    // whose file name is no plain name inside the store is left out.
    [[nodiscard]] int32_t ReadIndex() override;

    const ZTWPath &GetFolder() const { return m_folder; }
    // Three texts per thumbnail, in file order: the key, the option string, the file's full path.
    const ZTWStrArr &GetIndex() const { return m_index; }
    int32_t GetThumbCounter() const { return m_counter; }

private:
    ZTWPath m_folder;
    ZTWStrArr m_index;
    int32_t m_counter = 0;
};

// Fills CreateThumbStoreSlot.
IThumbStore *MakeThumbStore();
