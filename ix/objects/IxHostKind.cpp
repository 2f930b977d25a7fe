#include "ix/objects/IxHostKind.h"

namespace {
int32_t g_currentKind = IxHostKind::None;
} // namespace

int32_t IxHostKind::GetCurrent() {
    return g_currentKind;
}

void IxHostKind::SetCurrent(int32_t kind) {
    g_currentKind = kind;
}
