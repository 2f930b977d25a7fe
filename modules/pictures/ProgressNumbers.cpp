#include "modules/pictures/ProgressNumbers.h"

std::string FillProgressNumbers(const ZTString &pattern, int32_t number, int32_t count) {
    std::string text = pattern.GetText() ? pattern.GetText() : "";
    for (const int32_t value : {number, count}) {
        const size_t at = text.find("%d");
        if (at == std::string::npos)
            break;
        text.replace(at, 2, std::to_string(value));
    }
    return text;
}
