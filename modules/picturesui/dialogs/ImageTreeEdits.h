// What the image tree editor does without its windows: the edits of the image hierarchy it hands
// to the pictures module, which buttons its selections allow, the preview's size and the drag
// payloads between its two trees.
#pragma once

#include "base/core/container/ZTKeyArr.h"

#include <cstdint>

namespace vesk::modPict {

// Folder keys: 0 is the top level.
class ImageTreeStore {
public:
    virtual ~ImageTreeStore() = default;
    // The folder's parent (0 at the top level); -1 when the folder is not known.
    [[nodiscard]] virtual int32_t ParentOf(int32_t folder) = 0;
    // Each saves at once.
    [[nodiscard]] virtual int32_t AddImageToFolder(int32_t image, int32_t folder) = 0;
    [[nodiscard]] virtual int32_t RemoveImageFromFolder(int32_t image, int32_t folder) = 0;
    [[nodiscard]] virtual int32_t MoveImageFolder(int32_t folder, int32_t target) = 0;
    [[nodiscard]] virtual int32_t CreateImageFolder(int32_t parent) = 0;
    [[nodiscard]] virtual int32_t DeleteImageFolder(int32_t folder) = 0;
    // "Are you sure ...?" answered Yes.
    virtual bool ConfirmDelete() = 0;
    virtual void TellIntoItself() = 0;
    // Both trees read again, their selections kept.
    [[nodiscard]] virtual int32_t Rebuild() = 0;
};

class ImageTreeEdits {
public:
    // "An asset folder cannot be moved into itself."
    static constexpr int32_t kIntoItselfText = (6 << 16) | 396;
    static constexpr int32_t kDeleteQuestion = 0x6001B;

    explicit ImageTreeEdits(ImageTreeStore &store) : m_store(store) {}

    [[nodiscard]] int32_t MoveImage(int32_t image, int32_t target, int32_t source);
    [[nodiscard]] int32_t CopyImage(int32_t image, int32_t target);
    [[nodiscard]] int32_t MoveFolder(int32_t folder, int32_t target);
    [[nodiscard]] int32_t NewFolder(int32_t parent);
    [[nodiscard]] int32_t DeleteFolder(int32_t folder);

    // The target is the folder or lies below it; a parent chain that does not end at the top
    // level counts as below, so that no move can close a loop.
    bool IsWithin(int32_t target, int32_t folder);

private:
    ImageTreeStore &m_store;
};

// What is selected in the two trees and which tree was used last.
struct ImageTreeSelection {
    int32_t leftCount = 0;
    int32_t leftImage = 0;
    int32_t leftFolder = 0;
    // The folder the left image is listed under, or the left folder's parent.
    int32_t leftParent = 0;
    int32_t rightFolder = 0;
    bool rightClickedLast = false;
};

struct ImageTreeButtons {
    bool move = false;
    bool copy = false;
    bool toTop = false;
    // "Remove from hierarchy" while an image is selected, else "Move to top level".
    bool toTopRemovesImage = false;
    bool newFolder = false;
    bool deleteFolder = false;
};

ImageTreeButtons EvaluateImageTreeButtons(const ImageTreeSelection &s);

// A bitmap of w by h fitted into the 100 by 100 preview with its proportions.
void FitImageTreePreview(int32_t w, int32_t h, int32_t &width, int32_t &height);

} // namespace vesk::modPict
