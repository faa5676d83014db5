#include "UninstallLog.h"

namespace kx {

QStringList UninstallLog::values(const QString& section) const
{
    QStringList out;
    for (const QString& key : profile_.keys(section)) out << profile_.readString(section, key);
    return out;
}

bool UninstallLog::contains(const QString& section, const QString& value) const
{
    return values(section).contains(value, Qt::CaseSensitive);
}

bool UninstallLog::record(const QString& section, const QString& value)
{
    if (contains(section, value)) return false;
    // The next number not yet used, so a hand-edited file with gaps loses no record.
    qsizetype n = profile_.keys(section).size();
    while (profile_.hasKey(section, QString::number(n))) ++n;
    profile_.writeString(section, QString::number(n), value);
    return true;
}

}   // namespace kx
