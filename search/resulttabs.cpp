#include "resulttabs.h"

namespace zembrax {

ResultTabs::ResultTabs(QObject *parent) : QObject(parent) {}

ResultTabs::~ResultTabs() = default;

ResultTab *ResultTabs::at(int index) const
{
    return index >= 0 && index < count() ? m_tabs[index].get() : nullptr;
}

int ResultTabs::indexOfTabName(const QString &tabName) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_tabs[i]->tabName() == tabName)
            return i;
    }
    return -1;
}

ResultTab *ResultTabs::findByTabName(const QString &tabName) const
{
    return at(indexOfTabName(tabName));
}

ResultTab *ResultTabs::add(const QString &caption, bool resultsShown, ResultTab::Kind kind)
{
    m_tabs.push_back(std::make_unique<ResultTab>(caption, resultsShown, kind));
    const int index = count() - 1;
    emit tabAdded(index);
    setActive(index);
    return m_tabs.back().get();
}

void ResultTabs::remove(int index)
{
    if (!at(index))
        return;
    emit tabAboutToBeRemoved(index);
    m_tabs.erase(m_tabs.begin() + index);
    m_active = -1;
    emit tabRemoved(index);
    setActive(count() > 0 ? 0 : -1);
}

void ResultTabs::setActive(int index)
{
    if (index == m_active)
        return;
    m_active = index;
    emit activeChanged(index);
}

} // namespace zembrax
