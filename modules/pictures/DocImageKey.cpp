/*
 * Clones an entry; when appending the boxes fails, the unique_ptr frees the half-filled copy.
 */
#include "modules/pictures/DocImageKey.h"

#include <memory>
#include <new>

ZTObject *DocImageKey::Clone() const {
    std::unique_ptr<DocImageKey> copy(new (std::nothrow) DocImageKey(m_key.bldkeyi));
    if (!copy || copy->m_boxes.Append(m_boxes) != 0)
        return nullptr;
    return copy.release();
}
