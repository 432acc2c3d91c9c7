/*
 * Drops at most one trailing space, so of two one remains.
 */
#include "searchphrase.h"

namespace zembrax {

QString phraseFromBox(const QString &boxText)
{
    return boxText.endsWith(u' ') ? boxText.chopped(1) : boxText;
}

} // namespace zembrax
