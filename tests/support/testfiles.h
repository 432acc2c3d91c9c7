// Small file chores of the tests: whole files read and written, what a folder holds, a stand-in
// for a program that records how it was started, a folder made read-only for a while, and a
// detached Ed25519 signature made as the publisher makes one.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace zembrax::testing {

// The file's bytes; empty for a file that cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file whole, making its folder first.
inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every entry of the folder, hidden ones included, sorted.
inline QStringList everyEntryOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Stands where a program of the update would be: writes its arguments into "PATH.ran".
inline bool writeRecordingProgram(const QString &path)
{
    return writeFile(path, "#!/bin/sh\necho \"$@\" > \"$0.ran\"\n") &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Why a case of a read-only folder is skipped as root, who writes there all the same: the run as
// an ordinary user (AS_USER) carries it.
inline constexpr char kRootWritesAnyway[] =
    "root writes into a read-only folder; the run as an ordinary user checks this";

// Takes the write right away from a folder for as long as it lives (root writes there all the
// same), and gives it back, so that the folder can be cleaned up.
class ReadOnlyFolder final
{
public:
    explicit ReadOnlyFolder(QString path) : m_path(std::move(path))
    {
        QFile::setPermissions(m_path, kReadOnly);
    }
    ~ReadOnlyFolder() { QFile::setPermissions(m_path, kReadOnly | QFile::WriteOwner); }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    static constexpr QFileDevice::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner |
                                                          QFile::ReadGroup | QFile::ExeGroup |
                                                          QFile::ReadOther | QFile::ExeOther;
    QString m_path;
};

// The raw 64-byte Ed25519 signature of the file at path with the private key of keyPath; empty
// when openssl fails. Ed25519 signs in one go, so the message comes from a file.
inline QByteArray signatureOf(const QString &path, const QString &keyPath)
{
    QProcess sign;
    sign.start(QStringLiteral("openssl"),
               {"pkeyutl", "-sign", "-rawin", "-in", path, "-inkey", keyPath});
    return sign.waitForFinished() && sign.exitCode() == 0 ? sign.readAllStandardOutput()
                                                          : QByteArray();
}

} // namespace zembrax::testing
