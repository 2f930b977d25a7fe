// The database rows an export document's names come from: its pages (document row), its folio
// (pagination row), the document variant's name, the catalogue's name and the name of the
// catalogue variant it was chosen in.
#pragma once

#include "modules/export/ExportRunHost.h"

#include <cstdint>

class DataModelFactory;
class DocParam;

// The record's document variant (_nDvaKey), the variant file's catalogue variant (_nKavKey), the
// catalogue variant chosen in the list (_nContentKavKey), the pagination (_nPavKey) and the
// catalogue (_nKatKey). Missing document-variant, document or pagination rows leave their values
// 0 or empty; a catalogue that cannot be read is the result.
[[nodiscard]] int32_t ExportReadNameRows(DataModelFactory *factory, const DocParam &param, ExportNameData &data);
