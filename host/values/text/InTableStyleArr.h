#pragma once

#include "host/values/graphics/InValueArr.h"
#include "host/values/text/InTableStyle.h"

// Owning list of table styles.
class InTableStyleArr : public InValueArr<InTableStyle> {};
