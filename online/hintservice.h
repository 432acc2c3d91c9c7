// Phrase hints from the maker's server while the user types, and the phrases the server learns
// from: each phrase searched for the first time on this installation is sent once, and
// "wyrazy.dat" remembers which were. One hint request runs at a time and one asked for meanwhile
// is dropped: the next keystroke asks again. Typing never waits for the network.
#pragma once

#include "phrasememory.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;

namespace zembrax {

class HttpGetter;
struct ProgramConfig;

class HintService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HintService)

public:
    // The configuration is read at every request: the settings as they stand then.
    HintService(QNetworkAccessManager &network, const ProgramConfig &config,
                const QString &phraseFile, QObject *parent = nullptr);

    [[nodiscard]] bool isRequesting() const;
    // On every change of the search box's text: nothing for an empty text, the placeholder, or
    // with hints turned off.
    void requestHints(const QString &typed);
    // A phrase searched from the search box, its one trailing blank already gone.
    void rememberPhrase(const QString &phrase);

    // The typed text and the phrase go into the addresses percent-encoded as UTF-8, so that a
    // "&" or "#" in them cannot cut the request.
    [[nodiscard]] static QUrl hintAddress(const QString &server, const QString &typed,
                                          const QString &count);
    [[nodiscard]] static QUrl phraseAddress(const QString &server, const QString &phrase);
    // The hints of an answer: separated by "<BR>" in any letter case or by line breaks.
    [[nodiscard]] static QStringList splitHints(const QString &answer);
    // The most hints listed for the count asked for: the count when it is a whole number of
    // zero or more, else the default count.
    [[nodiscard]] static qsizetype hintLimit(const QString &count);

signals:
    void hintsArrived(const QStringList &hints);

private:
    const ProgramConfig &m_config;
    PhraseMemory m_phrases;
    QNetworkAccessManager &m_network;
    HttpGetter *m_hints;
    // For the request running: the most hints its answer may list.
    qsizetype m_limit = 0;
};

} // namespace zembrax
