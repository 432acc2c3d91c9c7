// "Opcje wyszukiwania": minimum seeds and peers, the size limit, the black list and the search
// method. It lives for the whole run and holds the filter values that the search reads for every
// result line: a change applies to lines that arrive afterwards.
#pragma once

#include <QDialog>

#include <array>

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
    SearchOptionsDialog(SearchFilters &filters, QWidget *parent = nullptr);

    // Shows the current filter values (after the configuration was read).
    void showValues();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void store();

    SearchFilters &m_filters;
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
    QPushButton *m_close;
};

} // namespace zembrax
