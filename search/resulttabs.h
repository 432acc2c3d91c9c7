// The result tabs in page order, and which one is active.
#pragma once

#include "resulttab.h"

#include <QObject>

#include <memory>
#include <vector>

namespace zembrax {

class ResultTabs final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultTabs)

public:
    explicit ResultTabs(QObject *parent = nullptr);
    ~ResultTabs() override;

    [[nodiscard]] int count() const { return static_cast<int>(m_tabs.size()); }
    [[nodiscard]] ResultTab *at(int index) const;
    [[nodiscard]] int activeIndex() const { return m_active; }
    [[nodiscard]] ResultTab *active() const { return at(m_active); }
    [[nodiscard]] int indexOfTabName(const QString &tabName) const;
    [[nodiscard]] ResultTab *findByTabName(const QString &tabName) const;

    // Appends a tab and makes it the active one.
    ResultTab *add(const QString &caption, bool resultsShown,
                   ResultTab::Kind kind = ResultTab::Kind::Search);
    // Frees the tab; the first tab (if any) becomes active.
    void remove(int index);
    void setActive(int index);

signals:
    void tabAdded(int index);
    void tabAboutToBeRemoved(int index);
    void tabRemoved(int index);
    void activeChanged(int index);

private:
    std::vector<std::unique_ptr<ResultTab>> m_tabs;
    int m_active = -1;
};

} // namespace zembrax
