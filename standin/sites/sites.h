// The stand-in site of each engine. Each group file adds the sites of its engines.
#pragma once

#include "site.h"

#include <memory>
#include <vector>

namespace zembrax::standin {

std::unique_ptr<Site> makeEngine03Site();

// engine01, engine02 and engine04 to engine19 (sites/firstgroup.cpp).
void addFirstGroupSites(std::vector<std::unique_ptr<Site>> &sites);
// engine20 to engine37 (sites/secondgroup.cpp).
void addSecondGroupSites(std::vector<std::unique_ptr<Site>> &sites);

} // namespace zembrax::standin
