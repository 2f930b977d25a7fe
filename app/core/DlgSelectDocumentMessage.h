// The payload of documents dragged out of the document chooser or the selected-documents list:
// their document-variant-file keys, project-variant keys and pagination keys, one position per
// document in all three, written as three key arrays in this order.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "ix/storage/IxStorageData.h"

#include <cstdint>

class DlgSelectDocumentMessage : public IxStorageData {
public:
    explicit DlgSelectDocumentMessage(int32_t type) : IxStorageData(type) {}
    DlgSelectDocumentMessage(int32_t type, const ZTKeyArr &files, const ZTKeyArr &variants,
                             const ZTKeyArr &paginations);
    DlgSelectDocumentMessage(const DlgSelectDocumentMessage &) = delete;
    DlgSelectDocumentMessage &operator=(const DlgSelectDocumentMessage &) = delete;

    // Appends the keys read; the payload is read fresh.
    [[nodiscard]] int32_t ReadMembers(IxReader &reader) override;
    [[nodiscard]] int32_t WriteMembers(IxWriter &writer) override;

    ZTKeyArr m_files;
    ZTKeyArr m_variants;
    ZTKeyArr m_paginations;
};
