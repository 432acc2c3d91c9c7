// The colours of result rows as a list shows them: two backgrounds that alternate by position and
// the text colours that tell how well a result is seeded, read from the configuration's values.
#pragma once

#include "programconfig.h"
#include "windowscolour.h"

#include <QColor>

namespace zembrax {

struct ResultRecord;

class RowColours final
{
public:
    // Reads stored at every call, so that changed settings show at the next repaint.
    explicit RowColours(const ResultColours &stored) : m_stored(stored) {}

    [[nodiscard]] QColor background(int row) const;
    // Good; without seeds NotBad when the result has peers and Bad when it has none; black
    // whenever the site gave no count ("-"), as such a row says nothing about its speed.
    [[nodiscard]] QColor text(const ResultRecord &record) const;

private:
    const ResultColours &m_stored;
};

} // namespace zembrax
