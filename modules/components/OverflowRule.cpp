#include "modules/components/OverflowRule.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace overflow_rule {

// The leading number of the field (0 when it does not begin with one).
template <class T> T Leading(const std::string &field) {
    size_t at = 0;
    while (at < field.size() && field[at] == ' ')
        ++at;
    T value{};
    const char *begin = field.data() + at;
    if (std::from_chars(begin, field.data() + field.size(), value).ec != std::errc())
        return T{};
    return value;
}

} // namespace overflow_rule

using namespace overflow_rule;

OverflowRule::OverflowRule(const ZTString &text) {
    std::string rule(text.GetText(), static_cast<size_t>(text.GetLength()));
    if (rule.size() <= 5)
        return;
    for (char &c : rule)
        if (c == ',')
            c = '.';
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t at = rule.find(';'); at != std::string::npos; at = rule.find(';', start)) {
        fields.push_back(rule.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(rule.substr(start));
    if (fields.size() < 6)
        return;
    methodA = Leading<int32_t>(fields[0]);
    a1 = Leading<double>(fields[1]);
    a2 = Leading<double>(fields[2]);
    methodB = Leading<int32_t>(fields[3]);
    b1 = Leading<double>(fields[4]);
    b2 = Leading<double>(fields[5]);
}

double OverflowRule::SmallestPoints(double mm) {
    const double points = mm * kPointsPerMm;
    return points < kSmallestSize ? kSmallestSize : points;
}

double OverflowRule::LargestPoints(double mm) {
    const double points = mm * kPointsPerMm;
    return points > kLargestSize ? kLargestSize : points;
}
