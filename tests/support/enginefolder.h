// A program folder in a temporary directory, with the chosen plug-ins copied into engines/.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace zembrax::testing {

class EngineFolder
{
public:
    EngineFolder() { QDir(m_dir.path()).mkdir(QStringLiteral("engines")); }

    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString enginesPath() const { return m_dir.filePath(QStringLiteral("engines")); }

    // Copies a test plug-in (tests/support) under the given file name.
    bool addTestEngine(const QString &name, const QString &asFile = {})
    {
        return QFile::copy(
            QStringLiteral(ZEMBRAX_TEST_ENGINES_DIR "/") + name + QStringLiteral(".so"),
            enginesPath() + u'/' + (asFile.isEmpty() ? name + QStringLiteral(".so") : asFile));
    }

    // Copies a shipped plug-in from the build's program folder.
    bool addEngine(const QString &file)
    {
        return QFile::copy(QStringLiteral(ZEMBRAX_BIN_DIR "/engines/") + file,
                           enginesPath() + u'/' + file);
    }

    bool writeFile(const QString &relativePath, const QByteArray &content)
    {
        QFile file(m_dir.filePath(relativePath));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

private:
    QTemporaryDir m_dir;
};

} // namespace zembrax::testing
