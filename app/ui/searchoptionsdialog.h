// "Opcje wyszukiwania": minimum seeds and peers, the size limit, the black list and the search
// method. It lives for the whole run and holds the filter values that the search reads for every
// result line: a change applies to lines that arrive afterwards. Its "Ukryj wyniki z historii"
// is the lists' choice, not a filter of lines: it applies to the rows shown at once.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zembrax {

class WrappingRadioButton;
struct SearchFilters;

class SearchOptionsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchOptionsDialog)

public:
    // hideHistoryRows: the configuration's "Ukryj wyniki z historii", which the menu sets too.
    SearchOptionsDialog(SearchFilters &filters, bool &hideHistoryRows, QWidget *parent = nullptr);

    // Shows the current filter values (after the configuration was read).
    void showValues();

signals:
    // The user ticked or unticked "Ukryj wyniki z historii"; the configuration holds it already.
    void historyRowsHiddenChanged();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void showHistoryChoice();
    void store();

    SearchFilters &m_filters;
    bool &m_hideHistoryRows;
    QLabel *m_minSeedsLabel;
    QLabel *m_minPeersLabel;
    QLabel *m_sizeLabel;
    QLabel *m_operatorHelp;
    QLabel *m_sizeHelp;
    QLabel *m_blacklistLabel;
    QLineEdit *m_minSeeds;
    QLineEdit *m_minPeers;
    QLineEdit *m_sizeOperator;
    QLineEdit *m_sizeValue;
    QLineEdit *m_blacklist;
    std::array<WrappingRadioButton *, 3> m_methods{};
    QCheckBox *m_hideHistory;
    QPushButton *m_close;
};

} // namespace zembrax
