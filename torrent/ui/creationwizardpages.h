// The creation wizard's four pages and their controls. The wizard decides what the buttons do;
// the pages only lay out and name what the user fills in.
#pragma once

#include <QStackedWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zembrax::torrent {

class WizardPages final : public QStackedWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WizardPages)

public:
    explicit WizardPages(QWidget *parent = nullptr);

    void retranslate();

    // The files page.
    [[nodiscard]] QLineEdit *path() const { return m_path; }
    [[nodiscard]] QPushButton *folderButton() const { return m_folder; }
    [[nodiscard]] QPushButton *fileButton() const { return m_file; }
    [[nodiscard]] QRadioButton *oneTorrent() const { return m_oneTorrent; }
    [[nodiscard]] QRadioButton *torrentPerEntry() const { return m_perEntry; }
    // The options page.
    [[nodiscard]] QComboBox *tracker() const { return m_tracker; }
    [[nodiscard]] QPushButton *getListButton() const { return m_getList; }
    [[nodiscard]] QCheckBox *includeAlternatives() const { return m_includeAlternatives; }
    [[nodiscard]] QPushButton *showListButton() const { return m_showList; }
    [[nodiscard]] QPlainTextEdit *comment() const { return m_comment; }
    [[nodiscard]] QRadioButton *automaticSize() const { return m_automatic; }
    [[nodiscard]] QRadioButton *chosenSize() const { return m_chosen; }
    [[nodiscard]] QComboBox *sizeList() const { return m_sizes; }

    // The comment box's lines; a final line break adds no empty line.
    [[nodiscard]] QStringList commentLines() const;
    // The chosen piece size's entry, or -1 for the automatic choice.
    [[nodiscard]] int pieceSizeIndex() const;

private:
    QWidget *welcomePage();
    QWidget *filesPage();
    QWidget *optionsPage();
    QWidget *endPage();

    QLabel *m_welcome = nullptr;
    QLabel *m_welcomeInfo = nullptr;
    QLabel *m_clickNext = nullptr;
    QLabel *m_pathLabel = nullptr;
    QLineEdit *m_path = nullptr;
    QPushButton *m_folder = nullptr;
    QPushButton *m_file = nullptr;
    QRadioButton *m_oneTorrent = nullptr;
    QRadioButton *m_perEntry = nullptr;
    QLabel *m_trackerLabel = nullptr;
    QComboBox *m_tracker = nullptr;
    QPushButton *m_getList = nullptr;
    QCheckBox *m_includeAlternatives = nullptr;
    QPushButton *m_showList = nullptr;
    QLabel *m_commentLabel = nullptr;
    QPlainTextEdit *m_comment = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QRadioButton *m_automatic = nullptr;
    QRadioButton *m_chosen = nullptr;
    QComboBox *m_sizes = nullptr;
    QLabel *m_thanks = nullptr;
};

} // namespace zembrax::torrent
