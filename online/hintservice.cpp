#include "hintservice.h"

#include "asciicase.h"
#include "httpgetter.h"
#include "languagetexts.h"
#include "makerserver.h"
#include "programconfig.h"
#include "textcodec.h"

namespace zembrax {

namespace {

QUrl serverPage(const QString &server, const QString &page, const QByteArray &query)
{
    return makerAddress(server, page + u'?' + QString::fromLatin1(query));
}

} // namespace

HintService::HintService(QNetworkAccessManager &network, const ProgramConfig &config,
                         const QString &phraseFile, QObject *parent)
    : QObject(parent), m_config(config), m_phrases(phraseFile), m_network(network),
      m_hints(
          new HttpGetter(network, QStringLiteral("hints"), makerRequest(MakerRequest::Hints), this))
{
    connect(m_hints, &HttpGetter::answered, this,
            [this](const QByteArray &body, const QByteArray &contentType) {
                emit hintsArrived(splitHints(decodePage(body, contentType)).mid(0, m_limit));
            });
}

bool HintService::isRequesting() const
{
    return m_hints->isRunning();
}

void HintService::requestHints(const QString &typed)
{
    if (typed.isEmpty() || typed == text(Text::def_search_str2) || !m_config.useHints)
        return;
    if (m_hints->isRunning())
        return;
    m_limit = hintLimit(m_config.hintCount);
    m_hints->start(hintAddress(m_config.serverAddress, typed, m_config.hintCount),
                   m_config.requestTimeout);
}

void HintService::rememberPhrase(const QString &phrase)
{
    if (m_phrases.contains(phrase))
        return;
    // Sent whether or not hints are on, each phrase by a request of its own; its answer and its
    // failure do not matter.
    auto *sender = new HttpGetter(m_network, QStringLiteral("phrase"),
                                  makerRequest(MakerRequest::Phrase), this);
    connect(sender, &HttpGetter::answered, sender, &QObject::deleteLater);
    connect(sender, &HttpGetter::failed, sender, &QObject::deleteLater);
    sender->start(phraseAddress(m_config.serverAddress, phrase), m_config.requestTimeout);
    (void)m_phrases.append(phrase);
}

// For the text "a&b" and the count "10" the query is "wyraz=a%26b%25&start=0&stop=10".
QUrl HintService::hintAddress(const QString &server, const QString &typed, const QString &count)
{
    // "%25" is the "%" that makes the server match phrases beginning with the text.
    return serverPage(server, QStringLiteral("wyrazy.php"),
                      "wyraz=" + QUrl::toPercentEncoding(typed) +
                          "%25&start=0&stop=" + QUrl::toPercentEncoding(count));
}

QUrl HintService::phraseAddress(const QString &server, const QString &phrase)
{
    return serverPage(server, QStringLiteral("wyraz.php"),
                      "wyraz=" + QUrl::toPercentEncoding(phrase));
}

QStringList HintService::splitHints(const QString &answer)
{
    // Both separators become line breaks first, so one split serves them: "one<br>two" gives "one"
    // and "two".
    return splitTextLines(replaceIgnoringCase(answer, u"<BR>", u"\n"));
}

qsizetype HintService::hintLimit(const QString &count)
{
    static const qsizetype kDefaultLimit = ProgramConfig().hintCount.toLongLong();
    bool whole = false;
    const qsizetype limit = count.toLongLong(&whole);
    return whole && limit >= 0 ? limit : kDefaultLimit;
}

} // namespace zembrax
