// The folder-tree operations of ZTWPath (deleting and copying whole trees), written on the
// path's public operations. `error` is the path's error field: each operation stores its
// result there, and deleting a path where nothing exists returns it unchanged. The members
// ZTWPath::DeleteTree and ZTWPath::Copy pass their own error field.
#pragma once

#include <cstdint>

class ZTWPath;

// Deletes a file, or a folder with everything below it. Read-only files are not deleted, so
// a folder holding one stays and the system's error is returned. A symbolic link is removed
// as the link it is; what it points at lies outside the tree and is never touched.
int32_t _ZTDeleteTree(ZTWPath &path, int32_t &error);

// Copies a file, or a folder tree into the target folder (made when missing). Existing files
// are overwritten only with overwriteFiles; an existing destination folder is deleted first
// only with replaceFolders. Read-only files and symbolic links inside the tree are not
// copied, and a folder is never copied into itself or below itself (0x70016).
int32_t _ZTCopyTree(ZTWPath &path, const ZTWPath &target, int32_t overwriteFiles, int32_t replaceFolders,
                    int32_t &error);
