#include "pagecheck.h"

#include "pluginrun.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace zembrax::testing {

QByteArray fixture(const QString &fileName)
{
    QFile file(QStringLiteral(ZEMBRAX_ENGINE_FIXTURES "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", qPrintable(fileName));
    return file.readAll();
}

QStringList fixtureNames(const QString &engine)
{
    return QDir(QStringLiteral(ZEMBRAX_ENGINE_FIXTURES))
        .entryList({engine + QStringLiteral("_*")}, QDir::Files, QDir::Name);
}

QByteArray line(const QList<QByteArray> &fields)
{
    Q_ASSERT(fields.size() == 9);
    return fields.join("^^^");
}

QByteArray underscored(const QByteArray &name)
{
    return QByteArray(name).replace(' ', '_');
}

QByteArray emptyLine(const QByteArray &engineName)
{
    return line({"", "", engineName, "", "", "", "", "", ""});
}

void addParseColumns()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<Slots>("expected");
}

void checkParse(const QString &engine)
{
    QFETCH(QByteArray, page);
    QFETCH(Slots, expected);
    const QList<QByteArray> lines = parseWith(engine, page);
    // Checked first because an absent Parse result arrives as an empty list, and the loop would
    // then compare nothing.
    QCOMPARE(lines.size(), 450);
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray want = expected.value(i);
        if (lines[i] != want) {
            QFAIL(qPrintable(QStringLiteral("slot %1:\n   got: %2\n  want: %3")
                                 .arg(i)
                                 .arg(QString::fromUtf8(lines[i]), QString::fromUtf8(want))));
        }
    }
}

void addDescriptionColumns()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("address");
}

void checkDescription(const QString &engine)
{
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, address);
    QCOMPARE(describeWith(engine, page), address);
}

} // namespace zembrax::testing
