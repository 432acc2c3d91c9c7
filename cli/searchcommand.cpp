#include "commands.h"
namespace zembrax::cli {
int runSearch(const QStringList &) { return kExitUsage; }
}
