// The canonical text of one argument in a recorded driver call: the same value always gives the
// same text, so two paths that drive the same calls record the same lines.
#pragma once

#include <cstdint>
#include <string>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGradientData.h"
#include "host/values/graphics/InPathGeometry.h"
#include "host/values/scheme/InMatrix.h"
#include "host/values/text/InTabStopArr.h"
#include "ix/storage/IxStorageData.h"

class InRecordText {
public:
    static std::string Int(int32_t value);
    // The shortest text that reads back as the same double.
    static std::string Real(double value);
    // Quoted; printable ASCII as it is, every other unit as \uXXXX.
    static std::string Text(const ZTWString &text);
    static std::string Color(const InColorData &color);
    static std::string Gradient(const InGradientData &gradient);
    static std::string Tabs(const InTabStopArr &tabs);
    static std::string Keys(const ZTKeyArr &keys);
    // The stored bytes in hex; they begin with the type, so a record read back with type 0 (to be
    // learned from its bytes) records the same.
    static std::string Mark(const IxStorageData &mark);
    // An 8-bit text, escaped like a wide one.
    static std::string Text8(const ZTString &text);
    // left top right bottom.
    static std::string Rect(const ZTRealRect &rect);
    static std::string Matrix(const InMatrix &matrix);
    // Each path with its open flag and its points (anchor type, left, anchor, right).
    static std::string Path(const InPathGeometry &geometry);
};
