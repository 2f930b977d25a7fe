// The media side of a mobile publication: the media list ("media_list.xml", one entry per
// published catalogue) and the media file ("media.xml", one catalogue in full), with the nodes
// that the shop file shares (asset, property, element).
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "modules/mobile/MobileXmlOutput.h"

#include <cstdint>

class VeskMobileAsset;
class VeskMobileElement;
class VeskMobileMediaList;
class VeskMobileProperty;

// Returns 0 or the first failing step's code.
[[nodiscard]] int32_t WriteMobileMediaList(const VeskMobileMediaList &list, const ZTWPath &path);

// The media file of a list that holds exactly one VeskMobileDescriptor, its catalogue. The
// descriptor's sections and each section's pages are sorted in place by their layout order
// first. A list with no or several descriptors would give a file that no reader accepts, which
// would stop every later export into the folder: it is refused with 0x70002 and nothing is
// written.
[[nodiscard]] int32_t WriteMobileMedia(ZTObjArr &descriptors, const ZTWPath &path);

// One "element" node on an open writer; 0 or the first failing step's code.
[[nodiscard]] int32_t WriteMobileElement(const VeskMobileElement &element, ZTXMLWriter &writer);

// An "asset" node; the "background" type only where the place allows backgrounds.
void WriteMobileAssetNode(MobileXmlOutput &out, const VeskMobileAsset &asset, bool backgroundAllowed);
// A "property" node with its name and value, both always.
void WriteMobilePropertyNode(MobileXmlOutput &out, const VeskMobileProperty &property);

// The catalogue's import name as the name of its folder below "Medias": refused (false) when it
// could name another place, that is when it is empty (after trailing blanks, which the path
// drops), is ".", or holds "..", "/", "\\", ":" or a control character.
bool IsMobileFolderName(const ZTWString &importName);

// The export folder's "Medias" / import name / "media.xml". 0x70016 ("Invalid file or directory
// name.", with the name as detail) for a name that IsMobileFolderName refuses; the path is then
// unchanged.
[[nodiscard]] int32_t GetMobileMediaPath(const ZTWPath &exportFolder, const ZTWString &importName, ZTWPath &path);

// The media file of the one descriptor of the list at its place below the export folder, named
// by the descriptor's katinac; missing folders are made. A refused name or a list with no or
// several descriptors writes nothing and makes no folder.
[[nodiscard]] int32_t WriteMobileMediaInFolder(ZTObjArr &descriptors, const ZTWPath &exportFolder);
