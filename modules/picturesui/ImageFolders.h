// The folders of database images: a tree of hierarchy nodes (master type 4, detail type 15)
// with image assignments (type 15). Names are unique among siblings; deleting a folder moves
// its sub-folders and images up one level. Every operation saves the tree itself.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class ImageFolders {
public:
    static constexpr int32_t kTextNewFolder = 0x602BE;
    static constexpr int32_t kTextEditFolder = 0x602BF;
    // "An asset folder cannot be moved into itself.": a move onto the folder or below it.
    static constexpr int32_t kIntoItself = 0x6018C;

    struct Key {
        int32_t key = 0; // 0: the root
        int32_t variant = 0;
    };
    struct Folder {
        ZTWString name;
        Key parent;
        std::vector<Key> children;
        std::vector<int32_t> images;
    };

    class Source {
    public:
        virtual ~Source() = default;
        // The names of the folders under the parent (the root folders for key 0).
        [[nodiscard]] virtual int32_t SiblingNames(const Key &parent, LBArray2 &names) = 0;
        // The name dialog; confirmed after OK with the entered name, never one of the refused.
        [[nodiscard]] virtual int32_t AskName(int32_t titleId, const ZTWString &preset, const LBArray2 &refused,
                                              bool &confirmed, ZTWString &name) = 0;
        // False when there is no such folder or it is deleted.
        virtual bool FindFolder(const Key &key, Folder &folder) = 0;
        [[nodiscard]] virtual int32_t CreateFolder(const Key &parent, const ZTWString &name, Key &created) = 0;
        [[nodiscard]] virtual int32_t SetName(const Key &key, const ZTWString &name) = 0;
        [[nodiscard]] virtual int32_t SetParent(const Key &key, int32_t parent) = 0;
        [[nodiscard]] virtual int32_t DeleteFolder(const Key &key) = 0;
        virtual bool HasAssignment(const Key &folder, int32_t image) = 0;
        [[nodiscard]] virtual int32_t AddAssignment(const Key &folder, int32_t image) = 0;
        [[nodiscard]] virtual int32_t DeleteAssignment(const Key &folder, int32_t image) = 0;
        [[nodiscard]] virtual int32_t Save() = 0;
    };

    explicit ImageFolders(Source &source) : m_source(source) {}

    [[nodiscard]] int32_t CreateImageFolder(const Key &parent, Key &created);
    [[nodiscard]] int32_t RenameImageFolder(const Key &folder, int32_t &changed);
    // Refused with kIntoItself, the tree unchanged, when the parent is the folder or lies below it.
    [[nodiscard]] int32_t MoveImageFolder(const Key &folder, const Key &parent);
    [[nodiscard]] int32_t DeleteImageFolder(const Key &folder);
    [[nodiscard]] int32_t AssignImageToFolder(int32_t image, const Key &folder);
    [[nodiscard]] int32_t RemoveImageFromFolder(int32_t image, const Key &folder);

private:
    bool IsWithin(const Key &target, const Key &folder);

    Source &m_source;
};
