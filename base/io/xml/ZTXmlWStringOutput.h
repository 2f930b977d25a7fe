/*
 * An XML output over the wide-string base that names its encoding as UTF-16.
 */
#pragma once

#include "base/core/string/ZTString.h"
#include "base/io/xml/_ZTXmlWStringBase.h"

class ZTXmlWStringOutput : public _ZTXmlWStringBase {
public:
    ZTString GetEncoding() override { return ZTString("UTF-16"); }
};
