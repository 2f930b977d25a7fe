/*
 * Finds the item's storage object and removes it through Apply; a failed lookup sets the error
 * code and skips Apply.
 */
#include "host/document/commands/InDelAllSlugCmd.h"

void InDelAllSlugCmd::Do() {
    m_storage = FindWholeStorage();
    if (m_storage != kInvalidUID)
        Apply();
}

void InDelAllSlugCmd::Apply() {
    RemoveStorageObject(m_storage);
}

PMString InDelAllSlugCmd::CreateName() {
    return PMString("0xAD000kDelAllSlugCmdKey", PMString::kNoTranslate);
}
