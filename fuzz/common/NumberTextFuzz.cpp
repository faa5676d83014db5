// Arbitrary text through the number readers, and an arbitrary double (the first eight
// bytes) with the rest as a pattern through the writers. Beyond not crashing, the texts
// must read back as the numbers they were written from.
#include "common/DateText.h"
#include "common/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool ok)
{
    if (!ok) std::abort();
}

void readText(const QString& text)
{
    const double leading = tz::leadingNumber(text);
    const std::optional<double> strict = tz::strictNumber(text);
    if (strict) require(*strict == leading && std::isfinite(*strict));
}

void writeValue(double value, const QString& pattern)
{
    const QString general = tz::generalNumber(value);
    const QString withSign = tz::signedNumber(value);
    if (std::isfinite(value)) {
        const double back = tz::leadingNumber(general);
        require(std::isinf(back) || std::fabs(back - value) <= 1e-14 * std::fabs(value));
        require(tz::leadingNumber(withSign) == back);
    }
    const QString formatted = tz::format(value, pattern);
    require(formatted.size() <= 2 * pattern.size() + 500);
    tz::roundHalfEven(value);
    tz::truncateNumber(value);
    tz::formatDate(QDate(2009, 2, 1), pattern);
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    readText(QString::fromUtf8(bytes, static_cast<qsizetype>(size)));
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        writeValue(value, QString::fromUtf8(bytes + sizeof value, static_cast<qsizetype>(size - sizeof value)));
    }
    return 0;
}
