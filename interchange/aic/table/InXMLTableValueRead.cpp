/*
 * Splits one semicolon-separated attribute into a point and up to four further numbers.
 */
#include "interchange/aic/table/InXMLTableValueRead.h"

#include <string>

#include "interchange/aic/story/InXMLValueRead.h"

bool InXMLReadGradientGeometry(ZTXmlAttributes &attributes, ZTRealPoint &start, double values[4]) {
    const ZTString text = InXMLReadString(attributes, "val");
    if (text.IsEmpty())
        return false;
    const std::string all(text.GetText());
    int32_t taken = 0;
    size_t from = 0;
    // For "1;2;3;4" start becomes (1, 2), values[0] is 3, values[1] is 4 and taken ends at 4, so
    // the result is true. Text after a sixth field is ignored.
    for (int32_t field = 0; field < 6; ++field) {
        const size_t semicolon = all.find(';', from);
        const ZTString piece(
            all.substr(from, semicolon == std::string::npos ? std::string::npos : semicolon - from).c_str());
        // An empty piece between two semicolons is converted and counted like any other field.
        const double value = InXMLTextToReal(piece);
        if (field == 0)
            start.x = value;
        else if (field == 1)
            start.y = value;
        else
            values[field - 2] = value;
        taken = field + 1;
        if (semicolon == std::string::npos)
            break;
        from = semicolon + 1;
    }
    // Fields are stored as they are read, so "1;2;3" returns false but has already changed start
    // and values[0].
    return taken >= 4;
}
