// The CRC-32 of a whole file (the one of zlib), by which images of the same content are found
// before an import.
#pragma once

#include <cstddef>
#include <cstdint>

class ZTWPath;

// Continues a CRC-32 over a block; 0 starts a new one.
uint32_t Crc32Update(const void *bytes, std::size_t count, uint32_t crc);

// 0, 0x70019 when no block buffer can be had, or the file reader's code when the file cannot
// be opened or read; the checksum then holds what was computed so far.
int32_t CalcFileCrc32(const ZTWPath &path, uint32_t &crc);
