// Writes the rows of a row set in the tagged value stream.
#pragma once

#include <cstdint>
#include <string>

namespace pstand {

struct RowSetColumn;

class RowSetWriter {
public:
    void BeginRow(uint16_t list, const std::string &className);
    void Short(const std::string &column, int16_t value);
    void Int(const std::string &column, int32_t value);
    // A double column as the number's text.
    void Double(const std::string &column, double value);
    void WideText(const std::string &column, const std::u16string &value);
    // A date column with its time, as "YYYY-MM-DDTHH:MM:SSZ" (UTC).
    void DateTime(const std::string &column, const std::string &isoUtc);
    void Bytes(const std::string &column, const std::string &bytes);
    // A column as a row set brought it, under its own bind type.
    void Sent(const RowSetColumn &column);
    // The stream with its end marker.
    std::string Finish();

private:
    void Column(const std::string &name, int16_t bindType);
    std::string out_;
};

} // namespace pstand
