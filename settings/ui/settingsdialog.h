// "Ustawienia": the settings on nine pages chosen from a tree. It lives for the whole run and
// edits the program's settings, which take effect at once or at their next use; "Zamknij" also
// applies the update interval and fetches the feeds again, which Esc and the close box do not.
// Its buttons (check for updates, browse them, the chat service) work on the program directly.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zembrax {

class ChatPage;
class ColoursPage;
class EnginesPage;
class HintsPage;
class LanguagePage;
class LinkLabel;
class Program;
class ProgramPage;
class RssPage;
class TransparencyPage;
class UpdatePage;

class SettingsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsDialog)

public:
    // The pages in tree order.
    enum Page {
        ProgramSettings,
        Language,
        Transparency,
        Rss,
        Chat,
        Engines,
        Colours,
        Hints,
        Updates,
        PageCount
    };

    explicit SettingsDialog(Program &program, QWidget *parent = nullptr);

    [[nodiscard]] QTreeWidget *tree() const { return m_tree; }
    [[nodiscard]] QLabel *header() const { return m_header; }
    [[nodiscard]] QWidget *page(Page page) const;
    [[nodiscard]] QWidget *currentPage() const;
    [[nodiscard]] QPushButton *closeButton() const { return m_close; }
    [[nodiscard]] LinkLabel *webSiteLink() const { return m_webSite; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildTree();
    void retranslate();
    void closeWithButton();
    void setChatService(bool on);
    void pageChosen(QTreeWidgetItem *item);

    Program &m_program;
    QTreeWidget *m_tree;
    QLabel *m_header;
    QStackedWidget *m_stack;
    LinkLabel *m_webSite;
    QPushButton *m_close;
    std::array<QTreeWidgetItem *, PageCount> m_nodes{};
    ProgramPage *m_programPage;
    LanguagePage *m_languagePage;
    TransparencyPage *m_transparencyPage;
    RssPage *m_rssPage;
    ChatPage *m_chatPage;
    EnginesPage *m_enginesPage;
    ColoursPage *m_coloursPage;
    HintsPage *m_hintsPage;
    UpdatePage *m_updatePage;
};

} // namespace zembrax
