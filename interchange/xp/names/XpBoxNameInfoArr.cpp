/*
 * Defines the list's virtual destructor out of line.
 */
#include "interchange/xp/names/XpBoxNameInfoArr.h"

XpBoxNameInfoArr::~XpBoxNameInfoArr() = default;
