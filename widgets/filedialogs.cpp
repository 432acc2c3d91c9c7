#include "filedialogs.h"

#include "asciicase.h"
#include "languagetexts.h"
#include "questionwindow.h"
#include "sharedtexts.h"

#include <QFileInfo>
#include <QPointer>

namespace zembrax {

namespace {

QFileDialog *askFile(QWidget *parent, const QString &filter, QObject *context,
                     std::function<void(const QString &)> chosen)
{
    auto *dialog = new QFileDialog(parent, QString(), QString(), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Qt drops this connection when context is destroyed, so chosen may use context without
    // checking that it still exists.
    QObject::connect(dialog, &QFileDialog::fileSelected, context, std::move(chosen));
    return dialog;
}

// The extension goes on unless the name ends with it already, letter case ignored.
QString withSuffix(const QString &chosen, const QString &suffix)
{
    return equalsIgnoringCase(QStringView(chosen).right(suffix.size()), suffix) ? chosen
                                                                                : chosen + suffix;
}

// A link whose target is gone counts too: the save would write through it.
bool somethingIsThere(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QFileDialog *askFileToOpen(QWidget *parent, const QString &filter, QObject *context,
                           std::function<void(const QString &)> chosen)
{
    QFileDialog *dialog = askFile(parent, filter, context, std::move(chosen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->open();
    return dialog;
}

QFileDialog *askFileToSave(QWidget *parent, const QString &filter, const QString &proposedName,
                           QObject *context, std::function<void(const QString &)> chosen)
{
    QFileDialog *dialog = askFile(parent, filter, context, std::move(chosen));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(proposedName);
    dialog->open();
    return dialog;
}

QFileDialog *askTargetToSave(QWidget *parent, const SaveTarget &target, QObject *context,
                             std::function<void(const QString &)> chosen)
{
    auto write = [parent = QPointer<QWidget>(parent), context, suffix = target.suffix,
                  ask = target.askBeforeReplacing,
                  chosen = std::move(chosen)](const QString &name) {
        const QString path = withSuffix(name, suffix);
        if (!ask || !somethingIsThere(path)) {
            chosen(path);
            return;
        }
        // Asked once the file dialog has closed, so that the question is the one window waiting.
        QMetaObject::invokeMethod(
            context,
            [parent, context, path, chosen] {
                AskYesNo(formatText(text(Text::file_replace), {path}), kProgramTitle, parent,
                         context, [path, chosen](int answer) {
                             if (answer == kAnswerYes)
                                 chosen(path);
                         });
            },
            Qt::QueuedConnection);
    };
    QFileDialog *dialog = askFile(parent, target.filter, context, std::move(write));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->selectFile(target.proposedName);
    dialog->open();
    return dialog;
}

} // namespace zembrax
