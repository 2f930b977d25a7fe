#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "managers/sql/KomPoliInfo.h"

class KomPoliInfoArr : public ZTDynArr2Of<KomPoliInfo> {};
