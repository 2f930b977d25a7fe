/*
 * Picks layout files by document variant and catalogue variant, where a key of 0 leaves that
 * condition out, and orders them by file key.
 */
#include "managers/objects/DocVarFileSelector.h"

#include "managers/objects/DocVarFile.h"

int32_t DocVarFileSelector::Match(const ZTObject *object) const {
    const auto *file = dynamic_cast<const DocVarFile *>(object);
    if (!file)
        return 0;
    const dvfData &row = file->GetData();
    return (!m_dvakeyi || row.dvfdvakeyi == m_dvakeyi) && (!m_kavkeyi || row.dvfkavkeyi == m_kavkeyi);
}

int32_t DocVarFileSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto *x = dynamic_cast<const DocVarFile *>(a);
    const auto *y = dynamic_cast<const DocVarFile *>(b);
    // An object of another class counts as key 0, so it sorts before files with positive keys.
    const int32_t left = x ? x->GetKey().dvfkeyi : 0;
    const int32_t right = y ? y->GetKey().dvfkeyi : 0;
    return left < right ? -1 : left > right ? 1 : 0;
}
