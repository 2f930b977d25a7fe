// The payload of the messages about a document file: a key of the document, the file's full
// path and a number taken from the document's file data, in this order.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class FileMessage : public IxStorageData {
public:
    explicit FileMessage(int32_t type) : IxStorageData(type) {}
    FileMessage(int32_t type, int32_t key, const ZTWString &path, int32_t number)
        : IxStorageData(type), m_key(key), m_path(path), m_number(number) {}

    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    int32_t m_key = 0;
    ZTWString m_path;
    int32_t m_number = 0;
};
