// The sites of engine20 to engine37.
#include "sites.h"

namespace zembrax::standin {

void addSecondGroupSites(std::vector<std::unique_ptr<Site>> &)
{
}

} // namespace zembrax::standin
