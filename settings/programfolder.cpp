#include "programfolder.h"

#include <QCoreApplication>

namespace zembrax {

ProgramFolder ProgramFolder::ofExecutable()
{
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

} // namespace zembrax
