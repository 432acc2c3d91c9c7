// "Wiadomość dla użytkowników programu ZBX": the maker's notice as a page. It shows HTML without
// scripts and loads nothing from the network or the file system itself: its pictures are the
// fetched files below "media/" of the program folder (its image elements are those of the first
// NoticeImages::kMaxPictures, and no others), and the page is laid out again as each one arrives.
// Web links open in the browser; other links do nothing.
#pragma once

#include <QDialog>
#include <QStringList>
#include <QTimer>

class QPushButton;
class QTextBrowser;

namespace zembrax {

class NoticeFetcher;

class NoticeWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NoticeWindow)

public:
    NoticeWindow(const QString &html, const QString &programFolder, QWidget *parent = nullptr);

    // Shows a notice that notices handed on, modal to parent and freed when closed, and has
    // notices fetch its pictures, each shown as it arrives.
    static void showNotice(const QString &html, NoticeFetcher &notices, QWidget *parent);

    // The sources of the pictures in the page shown, in page order.
    [[nodiscard]] QStringList imageSources() const;
    // Lays the page out again with the pictures there are by now.
    void reload();
    // Lays the page out again once the pictures arriving at this turn of the event loop are
    // there: a page of many pictures takes long to lay out.
    void reloadSoon();

    [[nodiscard]] QTextBrowser *view() const { return m_view; }
    [[nodiscard]] QPushButton *okButton() const { return m_ok; }

private:
    QString m_html; // the page as shown
    QTextBrowser *m_view;
    QPushButton *m_ok;
    QTimer m_reload;
};

} // namespace zembrax
