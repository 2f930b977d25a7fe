// Placed graphics: files imported into frames as raster images (read with Magick++: pixel size,
// resolution, colour model, channels, alpha and the Photoshop resources), PDF and EPS files (their
// bounding box), each content with its own bounds, image attributes, clip settings, contour wrap,
// graphic layers and a link to its file, whose status comes from the file on disk. The commands
// that set them and the session's PDF place preferences.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/PMRect.h"

class ImplementationTable;

namespace hostsim {

class HostImages {
public:
    // The link status of a placed graphic.
    enum LinkStatus : int32_t { kLinkCurrent = 0, kLinkOutOfDate = 1, kLinkMissing = 2 };

    // A new placed graphic for the file under the parent (kInvalidUID: free-standing); kInvalidUID
    // and the reason when the file cannot be read. Under a frame it replaces what the frame showed
    // and takes over the content transform of a linked image it replaces. Runs inside a command.
    static UID MakeContent(IDataBase *db, const std::string &path, UID parent, std::string &why);
    // The status of a placed graphic's link, from its file on disk.
    static LinkStatus GetLinkStatus(IDataBase *db, UID content);
    static std::string GetLinkPath(IDataBase *db, UID content);
    // The Photoshop path records of the clipping path a placed image is clipped by: with the clip
    // type of an embedded path (3), the file's path of that index, or for -1 the path the file
    // names as its clipping path; false for any other clip or a path the file does not have.
    static bool GetClipPathRecords(IDataBase *db, UID content, std::vector<uint8_t> &records);
    // Gives a placed graphic layers (all of value 2), as a layered file would.
    static void SetGraphicLayerCount(IDataBase *db, UID content, int32_t count);
    static std::vector<int16_t> GetGraphicLayerValues(IDataBase *db, UID content);
    // The session's PDF page to place when the last file was imported (what a PDF import would use).
    static int32_t LastImportPageNumber();
    // The session's import option whether a newly placed image applies the clipping path its file
    // names (true at every start); each placed image keeps the value it was placed with.
    static bool &AppliesClippingPathOnImport();
    // How often the link utility updated a link.
    static int32_t &LinkUpdates();
    static void Reset();
};

void RegisterImageImplementations(ImplementationTable &table);

} // namespace hostsim
