/*
 * Two collectors for folder scans: one puts every reported name into a single array, the other
 * splits folders and files into two. Both empty their arrays in Begin, add names in OnEntry, and
 * in End sort on request or empty the arrays again after a failure.
 */
#include "base/io/file/ZTFileNameScaner.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/io/file/ZTDirFileNameScaner.h"

namespace {

int32_t SortUnlessSorted(ZTWStrArr &target) {
    return target.IsSorted() ? 0 : target.Sort();
}

} // namespace

int32_t ZTFileNameScaner::OnEntry(const ZTWPath &, const ZTWString &name, int32_t) {
    return m_target.Add(name);
}

int32_t ZTFileNameScaner::Begin() {
    m_target.SetSize(0);
    return 0;
}

int32_t ZTFileNameScaner::End(int32_t result) {
    // A sort that cannot get its spare cell fails the scan rather than hand out a wrong order.
    if (result == 0 && m_sort)
        result = SortUnlessSorted(m_target);
    if (result != 0)
        m_target.SetSize(0);
    return result;
}

int32_t ZTDirFileNameScaner::OnEntry(const ZTWPath &, const ZTWString &name, int32_t kind) {
    if (kind == KIND_FOLDER)
        return m_folders.Add(name);
    if (kind == KIND_FILE)
        return m_files.Add(name);
    // Other kinds are ignored with 0, because a non-zero result would end the scan.
    return 0;
}

int32_t ZTDirFileNameScaner::Begin() {
    m_folders.SetSize(0);
    m_files.SetSize(0);
    return 0;
}

int32_t ZTDirFileNameScaner::End(int32_t result) {
    if (result == 0 && m_sort) {
        result = SortUnlessSorted(m_folders);
        if (result == 0)
            result = SortUnlessSorted(m_files);
    }
    // When sorting one array fails, both are emptied, so the caller never gets folders without
    // files or the reverse.
    if (result != 0) {
        m_folders.SetSize(0);
        m_files.SetSize(0);
    }
    return result;
}
