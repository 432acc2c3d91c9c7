/*
 * Turns a listed file's name and size into the Polish wording and size text the updater shows. The
 * functions keep no state: the kind is decided from the name alone, and its remark travels as an
 * enum that remarkText words later, so a caller can also pick a colour by it.
 */
#include "updateentry.h"

#include "contract.h"
#include "housekeeping.h"
#include "updatelist.h"

#include <QStringList>

#include <cmath>

namespace zembrax {

namespace {

constexpr double kFractionScale = 10000.0; // four fraction digits
constexpr int kMaxSteps = 3;
const QStringList kUnits = {QStringLiteral("b"), QStringLiteral("kb"), QStringLiteral("mb"),
                            QStringLiteral("gb")};

double roundedToFraction(double value)
{
    return std::round(value * kFractionScale) / kFractionScale;
}

} // namespace

QString FormatSize(qint64 bytes, const QLocale &locale)
{
    double value = static_cast<double>(bytes);
    int step = 0;
    // Rounding after each division can lift a value to 1024, which then takes another step:
    // 1073741823 bytes become 1048575.999, then 1024, then 1, and read as "1 gb".
    while (value >= 1024.0 && step < kMaxSteps) {
        value = roundedToFraction(value / 1024.0);
        ++step;
    }
    QString number = QString::number(value, 'f', 4);
    // The text has a point and four digits here, so the loop stops at the point at the latest:
    // "10.0000" becomes "10." and then "10", keeping the zero of the ten.
    while (number.endsWith(u'0'))
        number.chop(1);
    if (number.endsWith(u'.'))
        number.chop(1);
    number.replace(u'.', locale.decimalPoint());
    return number + u' ' + kUnits[step];
}

QString entryStem(const QString &fileName)
{
    return sectionOfDownload(fileName).section(u'.', 0, 0);
}

EntryKind entryKind(const QString &fileName)
{
    using Remark = EntryKind::Remark;
    if (isProgramFile(fileName))
        return {QStringLiteral("Aplikacja"), Remark::Required};
    // Must come before the ".skn" test, which would call the default skin optional.
    if (fileName == u"default.skn")
        return {QStringLiteral("Domyślna skórka programu"), Remark::Required};
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    if (extension == u".txt")
        return {QStringLiteral("Plik informacyjny"), Remark::Optional};
    if (extension == u".lng")
        return {QStringLiteral("Plik językowy"), Remark::Optional};
    if (extension == QLatin1String(contract::kLibrarySuffix))
        return {QStringLiteral("Wtyczka do programu"), Remark::Recommended};
    if (extension == u".skn")
        return {QStringLiteral("Skórka programu"), Remark::Optional};
    // An unknown extension serves as its own kind; a name without a dot gives an empty one.
    return {extension, Remark::None};
}

QString remarkText(EntryKind::Remark remark)
{
    switch (remark) {
    case EntryKind::Remark::Required:
        return QStringLiteral("Plik wymagany do poprawnego działania");
    case EntryKind::Remark::Optional:
        return QStringLiteral("Plik nie wymagany do poprawnego działania");
    case EntryKind::Remark::Recommended:
        return QStringLiteral("Plik zalecany, lecz nie wymagany");
    case EntryKind::Remark::None:
        break;
    }
    return {};
}

} // namespace zembrax
