// What every command of zembrax-cli does with its arguments: a QCommandLineParser with --help,
// and usage errors that name the problem and the command's synopsis and end with exit code 2.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace zembrax::cli {

// Where the commands that work on a program folder find it unless told.
inline constexpr char kProgramFolderDefault[] =
    "the user's data folder when installed, the program's own otherwise";

// Parses the arguments that follow a command's name with `parser`, to which it adds --help.
// Returns the exit code when the command ends here: 0 after its help was printed, 2 after a
// usage error; nothing when the command goes on.
[[nodiscard]] std::optional<int> parseCommandLine(QCommandLineParser &parser,
                                                  const QStringList &arguments, const char *usage);

// The parser's help with `usage` as its synopsis line, on stdout.
void printHelp(const QCommandLineParser &parser, const char *usage);

// Reports a usage error on stderr (the message when there is one, then the synopsis) and gives
// the usage exit code.
int usageError(const QString &message, const char *usage);

} // namespace zembrax::cli
