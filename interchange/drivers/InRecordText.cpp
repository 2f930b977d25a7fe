#include "interchange/drivers/InRecordText.h"

#include "host/values/graphics/InPath.h"
#include "host/values/graphics/InPathPoint.h"

#include <charconv>

std::string InRecordText::Int(int32_t value) {
    return std::to_string(value);
}

std::string InRecordText::Real(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string InRecordText::Text(const ZTWString &text) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "\"";
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        if (unit >= 0x20 && unit < 0x7F && unit != '"' && unit != '\\') {
            out += static_cast<char>(unit);
        } else {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += digits[(unit >> shift) & 0xF];
        }
    }
    return out + "\"";
}

std::string InRecordText::Color(const InColorData &color) {
    std::string out = "color(" + Int(color.GetColorSpace());
    for (int32_t i = 0; i < color.GetValueCount(); ++i)
        out += " " + Real(color.GetValue(i));
    return out + ")";
}

std::string InRecordText::Gradient(const InGradientData &gradient) {
    std::string out = "gradient(" + Int(gradient.GetGradientType()) + " stops";
    for (int32_t i = 0; i < gradient.GetLocations().GetCount(); ++i)
        out += " " + Real(gradient.GetLocations().GetAt(i));
    out += " mid";
    for (int32_t i = 0; i < gradient.GetMidpoints().GetCount(); ++i)
        out += " " + Real(gradient.GetMidpoints().GetAt(i));
    for (int32_t i = 0; i < gradient.GetColors().GetCount(); ++i)
        out += " " + Color(*gradient.GetColors().GetAt(i));
    return out + ")";
}

std::string InRecordText::Tabs(const InTabStopArr &tabs) {
    std::string out = "tabs(";
    for (int32_t i = 0; i < tabs.GetCount(); ++i) {
        const InTabStop &tab = *tabs.GetAt(i);
        out += (i ? " [" : "[") + Text(tab.leader) + " " + Real(tab.position) + " " + Int(tab.alignment) + " " +
               Int(tab.alignOnChar) + " " + Int(tab.tbidef) + "]";
    }
    return out + ")";
}

std::string InRecordText::Keys(const ZTKeyArr &keys) {
    std::string out = "keys(";
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out += (i ? " " : "") + Int(keys.GetAt(i));
    return out + ")";
}

std::string InRecordText::Mark(const IxStorageData &mark) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "mark([";
    const ZTBuffer &bytes = mark.GetBuffer();
    for (int32_t i = 0; i < bytes.GetSize(); ++i) {
        if (i)
            out += ' ';
        out += digits[bytes.GetData()[i] >> 4];
        out += digits[bytes.GetData()[i] & 0xF];
    }
    return out + "])";
}

std::string InRecordText::Text8(const ZTString &text) {
    std::u16string units;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        units += static_cast<char16_t>(static_cast<unsigned char>(text.GetText()[i]));
    return Text(ZTWString(units.c_str()));
}

std::string InRecordText::Rect(const ZTRealRect &rect) {
    return "rect(" + Real(rect.left) + " " + Real(rect.top) + " " + Real(rect.right) + " " + Real(rect.bottom) + ")";
}

std::string InRecordText::Matrix(const InMatrix &matrix) {
    return "matrix(" + Real(matrix.GetRotationAngle()) + " " + Real(matrix.GetSkewAngle()) + " " +
           Real(matrix.GetXScale()) + " " + Real(matrix.GetYScale()) + " " + Real(matrix.GetXTranslation()) + " " +
           Real(matrix.GetYTranslation()) + ")";
}

std::string InRecordText::Path(const InPathGeometry &geometry) {
    std::string out = "paths(";
    for (int32_t i = 0; i < geometry.GetPathCount(); ++i) {
        const InPath &path = geometry.GetPath(i);
        out += (i ? " [" : "[") + std::string(path.IsOpen() ? "open" : "closed");
        for (int32_t j = 0; j < path.GetPointCount(); ++j) {
            const InPathPoint &point = path.GetPoint(j);
            out += " (" + Int(point.GetAnchorType()) + " " + Real(point.GetLeftDirection().x) + " " +
                   Real(point.GetLeftDirection().y) + " " + Real(point.GetAnchor().x) + " " +
                   Real(point.GetAnchor().y) + " " + Real(point.GetRightDirection().x) + " " +
                   Real(point.GetRightDirection().y) + ")";
        }
        out += "]";
    }
    return out + " " + Matrix(geometry.GetTransform()) + ")";
}
