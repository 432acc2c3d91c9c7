/*
 * Supplies the torrent tests with repeatable input bytes, plain file reads and writes, a way to
 * run another program and capture its output, and two separate readings of a .torrent file: one
 * through a Python script, one through the project's own model. The script reading goes through
 * runProgram and turns a nonzero exit code into an empty object plus the captured error text. The
 * helpers keep no state between calls.
 */
#include "torrenttestsupport.h"

#include "bytestream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

namespace zembrax::torrent::test {

QByteArray patternBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The added 1 keeps seed 0 from giving state 0, which the shifts and xors below could not
    // leave: the whole array would be zero bytes.
    quint32 state = seed * 2654435761u + 1;
    for (qsizetype i = 0; i < size; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        bytes[i] = char(state >> 24);
    }
    return bytes;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        QFAIL(qPrintable("cannot write " + path));
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty one look the same to the caller.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

ProcessResult runProgram(const QString &program, const QStringList &arguments,
                         const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    ProcessResult result;
    if (!process.waitForStarted(10000)) {
        // exitCode keeps its initial -1 here, so a failed start reads as a failed run.
        result.err = "cannot start " + program.toUtf8();
        return result;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QJsonObject libtorrentInfo(const QString &torrentPath, QString *error)
{
    const ProcessResult run =
        runProgram(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(ZEMBRAX_TEST_DATA_DIR "/peerinfo.py"), torrentPath});
    if (run.exitCode != 0) {
        if (error != nullptr)
            *error = QString::fromUtf8(run.err);
        return {};
    }
    return QJsonDocument::fromJson(run.out).object();
}

bool loadTorrent(const QString &path, TTorrentFile &model)
{
    std::string bytes;
    std::string error;
    if (!readWholeFile(path.toStdString(), bytes, error))
        return false;
    MemoryStream stream(bytes);
    return model.Load(stream);
}

} // namespace zembrax::torrent::test
