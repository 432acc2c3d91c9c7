// Where the parts of an installed Zembrax lie. "cmake --install" (and so the Debian package)
// puts the marker "zembrax.installed" into the shared folder (share/zembrax), and the programs
// look for it from their own folder, the programs' or the helpers' one, by the layout's known way
// up to the prefix; the folders of executables hold nothing else. An executable without the
// marker in its place runs from a portable program folder: programs, plug-ins and the user's
// files side by side, as the build makes it.
#pragma once

#include "installedlayout.h"

#include <QString>

#include <optional>

namespace zembrax {

// The programs that make up Zembrax.
inline const QString kMainProgramName = QStringLiteral("zembrax");
inline const QString kCliProgramName = QStringLiteral("zembrax-cli");
inline const QString kUpdaterProgramName = QStringLiteral("aktualizator");
inline const QString kApplyProgramName = QStringLiteral("apply");

inline const QString kInstalledMarkerName = QStringLiteral("zembrax.installed");
inline const QString kInstalledProgramsFolder = QStringLiteral(ZEMBRAX_INSTALL_PROGRAMS_DIR);
inline const QString kInstalledHelpersFolder = QStringLiteral(ZEMBRAX_INSTALL_HELPERS_DIR);
inline const QString kInstalledSharedFolder = QStringLiteral(ZEMBRAX_INSTALL_SHARED_DIR);
inline const QString kEnginesFolderName = QStringLiteral(ZEMBRAX_ENGINES_FOLDER);

class Installation final
{
public:
    // The installation the executable in executableFolder belongs to: the prefix of which the
    // folder is the programs' or the helpers' folder and whose shared folder holds the marker;
    // nothing otherwise.
    [[nodiscard]] static std::optional<Installation> find(const QString &executableFolder);
    [[nodiscard]] static std::optional<Installation> ofExecutable();

    [[nodiscard]] QString prefix() const { return m_prefix; }
    // zembrax and zembrax-cli in bin, the helpers in lib/zembrax.
    [[nodiscard]] QString executable(const QString &programName) const;
    // What the package ships for every user's program folder: plug-ins and the rest.
    [[nodiscard]] QString shippedEnginesFolder() const;
    [[nodiscard]] QString sharedFolder() const;

    // The folder an installed program keeps the user's files in: $XDG_DATA_HOME/zembrax,
    // normally ~/.local/share/zembrax. Named here rather than by the application name, so that
    // zembrax, zembrax-cli and the helpers agree on it.
    [[nodiscard]] static QString userDataFolder();

private:
    explicit Installation(QString prefix) : m_prefix(std::move(prefix)) {}

    QString m_prefix;
};

} // namespace zembrax
