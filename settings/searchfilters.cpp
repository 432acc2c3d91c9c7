#include "searchfilters.h"

namespace zembrax {

std::array<QString, kCategoryCount> currentCategoryNames()
{
    std::array<QString, kCategoryCount> names;
    for (int i = 0; i < kCategoryCount; ++i)
        names[i] = text(kCategories[i].name);
    return names;
}

} // namespace zembrax
