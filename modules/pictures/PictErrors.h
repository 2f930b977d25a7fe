// Result codes of the pictures code in text block 8 ("ImageLib errors"): (block << 16) | text id.
// The Java bridge's codes of the same block are in services/java/JniErrors.h.
#pragma once

#include <cstdint>

namespace PictErr {

constexpr int32_t BLOCK = 8;

constexpr int32_t ASSET_DELETED = 0x80004;   // "Asset has been deleted."
constexpr int32_t NO_PREVIEW_VOLUME = 0x80015; // "The preview volume could not be found."
constexpr int32_t NO_FPO_VOLUME = 0x80016;     // "The FPO volume could not be found."
constexpr int32_t NO_THUMBNAIL = 0x8000F;    // "Thumbnail could not be found."
constexpr int32_t LINK_NOT_LOADED = 0x80012; // a document's asset link that could not be loaded
constexpr int32_t ASSET_KEY_INVALID = 0x80028; // "The asset key is invalid."
constexpr int32_t NO_CHECKOUT_FOLDER = 0x8001A; // "It exists no folder for checked out assets.\nPlease select a folder."
constexpr int32_t NO_FILE_NAME = 0x80031;    // "There is no file name for the asset."
constexpr int32_t ASSET_EXPIRED = 0x80032;   // "The asset can no longer be used."
constexpr int32_t ASSET_STILL_USED = 0x80034; // "You can't delete assets which are still in use."
constexpr int32_t ASSET_PATH_EMPTY = 0x8003B; // "Asset path is empty."
// "The filename already exists in the database (possibly deleted). ..."
constexpr int32_t FILE_NAME_TAKEN = 0x8000B;
constexpr int32_t TOO_MANY_ASSETS = 0x80009; // "Too many assets have been found."
// "The archive contains assets with identical checksums."
constexpr int32_t DOUBLE_CHECKSUM = 0x80033;
// The asset server's jobs: "... job failed, cancelled or deleted." and "... job did not finish."
constexpr int32_t ASSET_JOB_FAILED = 0x8009B;
constexpr int32_t ASSET_JOB_OPEN = 0x8009C;
// "The asset is not visible for all."
constexpr int32_t NOT_VISIBLE_FOR_ALL = 0x8003C;
// A query name the image browser's settings cannot hold.
constexpr int32_t REFUSED_QUERY_NAME = 0x800E0;

} // namespace PictErr

// Codes of other blocks that the loading road gives as a box's result.
namespace PictLoadErr {
constexpr int32_t IMPORT_JOB_FAILED = 0x100056; // the asset server's import job failed or went away
constexpr int32_t AUTO_MJB_FAILED = 0x10004B;   // "Job failed due to media jobs in error status. "
} // namespace PictLoadErr
