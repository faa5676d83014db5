/*
 * Turns a POSIX locale name into a Windows language identifier by its language part alone, and
 * finds that locale name in the environment.
 */
#include "SystemLanguage.h"

#include <array>
#include <utility>

namespace kx {

int windowsLanguageId(const QString& locale)
{
    static constexpr std::array<std::pair<const char*, int>, 6> kIds = {
        {{"en", 1033}, {"fr", 1036}, {"de", 1031}, {"it", 1040}, {"ru", 1049}, {"es", 1034}}};
    // Cuts off region, encoding and modifier in turn: "fr_CA.UTF-8" gives "fr", "de@euro" gives
    // "de", and "C" gives "c", which maps to 0.
    const QString language = locale.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0).toLower();
    for (const auto& [code, id] : kIds)
        if (language == QLatin1String(code)) return id;
    return 0;
}

QString systemLocaleName()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return value;
    }
    return QStringLiteral("C");
}

}   // namespace kx
