// The version a variant file's row names, moved on once the file server holds that version: a
// saved layout's row keeps the stored version until its file is stored, so that a stop in
// between leaves the old version whole.
#pragma once

#include <cstdint>

class DataModelFactory;
class dvfKeyObj;

[[nodiscard]] int32_t WriteStoredFileVersion(DataModelFactory *factory, const dvfKeyObj &file, int16_t version);
