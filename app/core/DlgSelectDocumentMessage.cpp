#include "app/core/DlgSelectDocumentMessage.h"

#include "app/core/KeyArrMessage.h"
#include "base/core/misc/ZTDiscard.h"

DlgSelectDocumentMessage::DlgSelectDocumentMessage(int32_t type, const ZTKeyArr &files, const ZTKeyArr &variants,
                                                   const ZTKeyArr &paginations)
    : IxStorageData(type) {
    ZTDiscard(m_files.CopyFrom(files), "a copy short of memory carries no keys");
    ZTDiscard(m_variants.CopyFrom(variants), "a copy short of memory carries no keys");
    ZTDiscard(m_paginations.CopyFrom(paginations), "a copy short of memory carries no keys");
}

int32_t DlgSelectDocumentMessage::ReadMembers(IxReader &reader) {
    int32_t rc = KeyArrMessage::ReadKeys(reader, m_files);
    rc = rc ? rc : KeyArrMessage::ReadKeys(reader, m_variants);
    return rc ? rc : KeyArrMessage::ReadKeys(reader, m_paginations);
}

int32_t DlgSelectDocumentMessage::WriteMembers(IxWriter &writer) {
    int32_t rc = KeyArrMessage::WriteKeys(writer, m_files);
    rc = rc ? rc : KeyArrMessage::WriteKeys(writer, m_variants);
    return rc ? rc : KeyArrMessage::WriteKeys(writer, m_paginations);
}
