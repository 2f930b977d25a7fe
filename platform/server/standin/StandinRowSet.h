// The row sets the stand-in's binary web services send as attachments: rows in the tagged value
// stream, each its class name under the number of its list, then per column its name (member 4),
// its bind type (member 5) and its value (member 6); the end marker closes the set.
#pragma once

#include <cstdint>
#include <string>

namespace pstand {

class RowSetWriter {
public:
    void BeginRow(uint16_t list, const std::string &className);
    void Short(const std::string &column, int16_t value);
    void Int(const std::string &column, int32_t value);
    void WideText(const std::string &column, const std::u16string &value);
    // A date column with its time, as "YYYY-MM-DDTHH:MM:SSZ" (UTC).
    void DateTime(const std::string &column, const std::string &isoUtc);
    void Bytes(const std::string &column, const std::string &bytes);
    // The stream with its end marker.
    std::string Finish();

private:
    void Column(const std::string &name, int16_t bindType);
    std::string out_;
};

} // namespace pstand
