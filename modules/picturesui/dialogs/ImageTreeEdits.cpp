#include "modules/picturesui/dialogs/ImageTreeEdits.h"

#include <set>

namespace vesk::modPict {

bool ImageTreeEdits::IsWithin(int32_t target, int32_t folder) {
    std::set<int32_t> seen;
    for (int32_t at = target; at != 0; at = m_store.ParentOf(at)) {
        if (at == folder || at < 0 || !seen.insert(at).second)
            return true;
    }
    return false;
}

int32_t ImageTreeEdits::MoveImage(int32_t image, int32_t target, int32_t source) {
    if (target == source)
        return 0;
    // Added first: a failed addition leaves the image where it was.
    if (target != 0)
        if (const int32_t rc = m_store.AddImageToFolder(image, target))
            return rc;
    if (source != 0)
        if (const int32_t rc = m_store.RemoveImageFromFolder(image, source))
            return rc;
    return m_store.Rebuild();
}

int32_t ImageTreeEdits::CopyImage(int32_t image, int32_t target) {
    if (target != 0)
        if (const int32_t rc = m_store.AddImageToFolder(image, target))
            return rc;
    return m_store.Rebuild();
}

int32_t ImageTreeEdits::MoveFolder(int32_t folder, int32_t target) {
    if (folder == 0)
        return 0;
    if (target != 0 && IsWithin(target, folder)) {
        m_store.TellIntoItself();
        return 0;
    }
    if (const int32_t rc = m_store.MoveImageFolder(folder, target))
        return rc;
    return m_store.Rebuild();
}

int32_t ImageTreeEdits::NewFolder(int32_t parent) {
    // A cancelled name creates nothing; the trees are read again all the same.
    if (const int32_t rc = m_store.CreateImageFolder(parent))
        return rc;
    return m_store.Rebuild();
}

int32_t ImageTreeEdits::DeleteFolder(int32_t folder) {
    if (folder == 0 || !m_store.ConfirmDelete())
        return 0;
    if (const int32_t rc = m_store.DeleteImageFolder(folder))
        return rc;
    return m_store.Rebuild();
}

ImageTreeButtons EvaluateImageTreeButtons(const ImageTreeSelection &s) {
    ImageTreeButtons b;
    const bool leftLast = !s.rightClickedLast;
    b.toTop = s.leftCount > 0 && leftLast;
    b.toTopRemovesImage = s.leftImage != 0;
    b.move = s.leftCount > 0 && s.rightFolder != 0 && s.rightFolder != s.leftFolder && s.rightFolder != s.leftParent;
    b.copy = s.leftImage != 0 && s.rightFolder != 0;
    b.newFolder = s.leftImage == 0 && leftLast;
    b.deleteFolder = s.leftFolder != 0 && leftLast;
    return b;
}

void FitImageTreePreview(int32_t w, int32_t h, int32_t &width, int32_t &height) {
    width = 100;
    height = 100;
    if (w < 0 || h < 0 || (w == 0 && h == 0))
        return;
    const int64_t sw = int64_t(w) * 1000 / 100, sh = int64_t(h) * 1000 / 100;
    if (sw < sh)
        width = static_cast<int32_t>(int64_t(w) * 1000 / sh);
    else
        height = static_cast<int32_t>(int64_t(h) * 1000 / sw);
}

} // namespace vesk::modPict
