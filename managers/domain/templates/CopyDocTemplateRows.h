// The row collectors of a copy between two document templates that work on whole object kinds
// (component templates with their blobs and thumbnails, element and page layouts, folders and
// hierarchies merged by name) and the refresh of the editing caches after the copy was saved.
// They see the copy through a CopyScope, so that the template-copy manager hands them its state
// without lending them its members.
//
// Copy rows follow the placeholder convention of the copy: a positive key is a row of the target
// template (or shared data), -k stands for the new key of the source row k, 0 for no reference.
#pragma once

#include "managers/domain/templates/CopyScope.h"

#include <cstdint>
#include <functional>

class ITableFormatMgr;
class LBArray2;
class ZTKeyValueMap;
class ZTObjArr;
class ZTObject;
class ZTUnknown;
class ZTWString;
class hirKeyObj;
class kypKeyObj;
class rafKeyObj;
class rasKeyObj;
class thiKeyObj;

namespace templatecopy {

// The key classes whose maps say where a source row lands in the target.
constexpr int32_t kKypKeys = 3189;
constexpr int32_t kThiKeys = 3352;
constexpr int32_t kHirKeys = 3140;
constexpr int32_t kRafKeys = 3274;

// Hierarchy kinds (hirdtys) of the layout groups of a template.
constexpr int16_t kElementLayoutGroups = 4;
constexpr int16_t kPageLayoutGroups = 10;

// Records a row left out of the copy; without a not-copied list nothing is recorded.
[[nodiscard]] int32_t ReportNotCopied(CopyScope &scope, const ZTObject &key);

// The rows of one selected component template (all its variant-type rows, thumbnails, blobs of
// types 1, 6 and 9, image usages and placeholder formats) for target key n: an existing target
// template when n >= 0, else the new one (-kypkeyi).
[[nodiscard]] int32_t CopyComponentTemplate(CopyScope &scope, const kypKeyObj &key, int32_t n, ZTObjArr &inserts,
                                            ZTObjArr &updates, ZTObjArr &deletes);

// The rows of one element layout with its category assignments (their blobs, thumbnails and
// placement rules) and hierarchy assignment; a component template neither copied along nor
// found by name in the target leaves its assignment out (reported in notCopied). names: the
// target's component templates as (kypkeyi, name). n < 0: a new layout (-rafkeyi).
[[nodiscard]] int32_t CopyElementLayout(CopyScope &scope, const rafKeyObj &key, int32_t n, const LBArray2 &names,
                                        ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes);
// The same for a page layout and its fields; names: the target's element layouts.
[[nodiscard]] int32_t CopyPageLayout(CopyScope &scope, const rasKeyObj &key, int32_t n, const LBArray2 &names,
                                     ZTObjArr &inserts, ZTObjArr &updates, ZTObjArr &deletes);

// Merges the selected component-template folders (thiKeyObj) into the target's folders by
// name: a folder found under the matched parent is mapped onto, one not found is copied with
// its selected sub-folders. The folders handled leave the selection.
[[nodiscard]] int32_t CopyFolders(CopyScope &scope, ZTObjArr &selection, ZTObjArr &inserts);
// The same for the selected layout hierarchies (hirKeyObj) of one kind; hierarchies of another
// kind or master stay in the selection.
[[nodiscard]] int32_t CopyHierarchies(CopyScope &scope, ZTObjArr &selection, int16_t kind, ZTObjArr &inserts);

// The steps of the two merges, for a caller that walks the trees itself. targetParent: the
// target folder (node) the source's parent landed on, 0 at the top; selected: the key objects
// of the chosen folders (nodes); copies receives the new rows.
[[nodiscard]] int32_t MatchFolder(CopyScope &scope, const thiKeyObj &folder, const ZTWString &name,
                                  int32_t targetParent, const ZTObjArr &selected, ZTObjArr &copies);
[[nodiscard]] int32_t CopyFolderTree(CopyScope &scope, const thiKeyObj &folder, const ZTObjArr &selected,
                                     ZTObjArr &copies);
[[nodiscard]] int32_t MatchHierarchy(CopyScope &scope, const hirKeyObj &node, const ZTWString &name, int16_t kind,
                                     int32_t targetParent, const ZTObjArr &selected, ZTObjArr &copies);
[[nodiscard]] int32_t CopyHierarchyTree(CopyScope &scope, const hirKeyObj &node, const ZTObjArr &selected,
                                        ZTObjArr &copies);

// Brings the editing caches in line with the rows a copy saved: deleted keys leave them, cached
// objects take the updated rows, new objects are made from the inserted rows. formats: the
// copy's table-format manager, or null.
[[nodiscard]] int32_t RefreshCaches(ZTUnknown *context, int32_t target, ITableFormatMgr *formats,
                                    const ZTObjArr &inserts, const ZTObjArr &updates, const ZTObjArr &deletes);

} // namespace templatecopy
