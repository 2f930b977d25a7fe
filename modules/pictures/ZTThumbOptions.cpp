#include "modules/pictures/ZTThumbOptions.h"

#include <cctype>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace zt_thumb_options {

// atoi without the locale: leading blanks, a sign, the digits; anything else ends the number.
int32_t ToInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT32_MAX)
            break;
    }
    if (value > INT32_MAX)
        value = INT32_MAX;
    return static_cast<int32_t>(negative ? -value : value);
}

int16_t ToShort(std::string_view text) {
    return static_cast<int16_t>(ToInt(text));
}

// atof without the locale: the stored strings always use '.'.
double ToDouble(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

std::vector<std::string_view> Fields(std::string_view value, char separator) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t end = value.find(separator, start);
        fields.push_back(value.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// The value of the key's first occurrence anywhere in the string, up to the next ';'.
bool Find(std::string_view options, std::string_view key, std::string_view &value) {
    const size_t at = options.find(key);
    if (at == std::string_view::npos)
        return false;
    const size_t start = at + key.size();
    const size_t end = options.find(';', start);
    value = options.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    return true;
}

// The "%f" text cut to its first six characters, always with '.'.
std::string Fraction(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    return text.substr(0, 6);
}

bool IsColour(int16_t value) {
    return value >= 0 && value <= 255;
}

} // namespace zt_thumb_options

void ZTThumbOptions::Reset() {
    rot = 0;
    areaLeft = areaTop = areaRight = areaBottom = 0;
    relLeft = relTop = relRight = relBottom = 0;
    width = height = 0;
    res = 0;
    quality = 100;
    ratioX = ratioY = 0;
    hflip = vflip = fixed = 0;
    format = ZTString();
    prefix = ZTString();
    fillRed = fillGreen = fillBlue = -1;
    clip = 0;
    placement = 2;
}

void ZTThumbOptions::Parse(const ZTString &optionText) {
    const std::string_view options(optionText.GetText() ? optionText.GetText() : "", optionText.GetLength());
    std::string_view value;
    if (zt_thumb_options::Find(options, "rot=", value))
        rot = zt_thumb_options::ToShort(value);
    if (zt_thumb_options::Find(options, "quality=", value))
        quality = zt_thumb_options::ToShort(value);
    if (zt_thumb_options::Find(options, "format=", value))
        format = ZTString(std::string(value).c_str());
    if (zt_thumb_options::Find(options, "prefix=", value))
        prefix = ZTString(std::string(value).c_str());
    if (zt_thumb_options::Find(options, "size=", value)) {
        if (const auto f = zt_thumb_options::Fields(value, ','); f.size() == 2) {
            width = zt_thumb_options::ToShort(f[0]);
            height = zt_thumb_options::ToShort(f[1]);
        }
    }
    if (zt_thumb_options::Find(options, "res=", value))
        res = zt_thumb_options::ToShort(value);
    if (zt_thumb_options::Find(options, "area=", value)) {
        if (const auto f = zt_thumb_options::Fields(value, ','); f.size() == 4) {
            areaLeft = zt_thumb_options::ToShort(f[0]);
            areaTop = zt_thumb_options::ToShort(f[1]);
            areaRight = zt_thumb_options::ToShort(f[2]);
            areaBottom = zt_thumb_options::ToShort(f[3]);
        }
    }
    if (zt_thumb_options::Find(options, "Rarea=", value)) {
        if (const auto f = zt_thumb_options::Fields(value, ','); f.size() == 4) {
            auto within = [](double v, double outside) { return v < 0 || v > 1 ? outside : v; };
            relLeft = within(zt_thumb_options::ToDouble(f[0]), 0);
            relTop = within(zt_thumb_options::ToDouble(f[1]), 0);
            relRight = within(zt_thumb_options::ToDouble(f[2]), 1);
            relBottom = within(zt_thumb_options::ToDouble(f[3]), 1);
            areaLeft = areaTop = areaRight = areaBottom = 0;
        }
    }
    if (zt_thumb_options::Find(options, "hflip=", value))
        hflip = value == "1" ? 1 : 0;
    if (zt_thumb_options::Find(options, "vflip=", value))
        vflip = value == "1" ? 1 : 0;
    if (zt_thumb_options::Find(options, "fixed=", value))
        fixed = value == "1" ? 1 : 0;
    if (zt_thumb_options::Find(options, "ratio=", value)) {
        if (const auto f = zt_thumb_options::Fields(value, ':'); f.size() == 2) {
            ratioX = zt_thumb_options::ToShort(f[0]);
            ratioY = zt_thumb_options::ToShort(f[1]);
        }
    }
    if (zt_thumb_options::Find(options, "fill=", value)) {
        if (const auto f = zt_thumb_options::Fields(value, ':'); f.size() == 3) {
            fillRed = zt_thumb_options::ToShort(f[0]);
            fillGreen = zt_thumb_options::ToShort(f[1]);
            fillBlue = zt_thumb_options::ToShort(f[2]);
        }
        if (!zt_thumb_options::IsColour(fillRed) || !zt_thumb_options::IsColour(fillGreen) ||
            !zt_thumb_options::IsColour(fillBlue))
            fillRed = fillGreen = fillBlue = -1;
    }
    if (zt_thumb_options::Find(options, "clip=", value))
        clip = value == "1" ? 1 : 0;
    if (zt_thumb_options::Find(options, "plcm=", value))
        placement = value == "tl" ? 1 : value == "br" ? 3 : 2;
}

ZTString ZTThumbOptions::Format() const {
    std::string out;
    auto item = [&out](const char *key, const std::string &value) { out += key + value + ";"; };
    auto number = [](int32_t value) { return std::to_string(value); };
    if (rot != 0)
        item("rot=", number(rot));
    if (areaLeft != areaRight && areaTop != areaBottom)
        item("area=", number(areaLeft) + "," + number(areaTop) + "," + number(areaRight) + "," + number(areaBottom));
    if (relRight != relLeft && relBottom != relTop)
        item("Rarea=", zt_thumb_options::Fraction(relLeft) + "," + zt_thumb_options::Fraction(relTop) + "," +
                           zt_thumb_options::Fraction(relRight) + "," + zt_thumb_options::Fraction(relBottom));
    if (width != 0 && height != 0)
        item("size=", number(width) + "," + number(height));
    if (res != 0)
        item("res=", number(res));
    if (format.GetLength() != 0)
        item("format=", format.GetText());
    if (quality != 100)
        item("quality=", number(quality));
    if (prefix.GetLength() != 0)
        item("prefix=", prefix.GetText());
    if (hflip)
        item("hflip=", "1");
    if (vflip)
        item("vflip=", "1");
    if (fixed)
        item("fixed=", "1");
    if (ratioX != 0 && ratioY != 0)
        item("ratio=", number(static_cast<uint16_t>(ratioX)) + ":" + number(static_cast<uint16_t>(ratioY)));
    if (zt_thumb_options::IsColour(fillRed) && zt_thumb_options::IsColour(fillGreen) &&
        zt_thumb_options::IsColour(fillBlue))
        item("fill=", number(fillRed) + ":" + number(fillGreen) + ":" + number(fillBlue));
    if (clip)
        item("clip=", "1");
    if (placement == 1)
        item("plcm=", "tl");
    else if (placement != 2)
        item("plcm=", "br");
    return ZTString(out.c_str());
}
