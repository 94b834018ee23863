#include "SizeText.h"

#include "DriveEntry.h"
#include "text/NumberText.h"

#include <cmath>

namespace {

/** `bytes / unit` rounded half away from zero to two places, with `suffix`: "1.50K". */
QString scaledText(double bytes, double unit, QChar suffix)
{
    const auto hundredths = static_cast<qint64>(std::round(bytes / unit * 100));
    return QStringLiteral("%1.%2%3")
        .arg(hundredths / 100)
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'))
        .arg(suffix);
}

} // namespace

QString SizeText(const DriveEntry& entry)
{
    if (entry.isFolder)
        return entry.sizeAsSent.value_or(QString());
    if (!entry.sizeAsSent)
        return QStringLiteral("B");
    // Beyond the signed 64-bit range no file size: nothing to scale, and no count to print.
    if (!entry.size || !(*entry.size < std::ldexp(1.0, 63)))
        return QString();
    const double size = *entry.size;
    constexpr double kibi = 1024;
    if (size < kibi)
        return PlainDecimal(size) + QLatin1Char('B');
    if (size < kibi * kibi)
        return scaledText(size, kibi, QLatin1Char('K'));
    if (size < kibi * kibi * kibi)
        return scaledText(size, kibi * kibi, QLatin1Char('M'));
    if (size < kibi * kibi * kibi * kibi)
        return scaledText(size, kibi * kibi * kibi, QLatin1Char('G'));
    return scaledText(size, kibi * kibi * kibi * kibi, QLatin1Char('T'));
}
