#include "enginelogincheck.h"

#include "enginelist.h"
#include "httpgetter.h"
#include "pluginlibrary.h"
#include "programfolder.h"

namespace zembrax {

namespace {

const QString kGetterName = QStringLiteral("Zembrax login status");
constexpr std::array<QByteArrayView, 4> kLoggedInWords{"logout", "log out", "wyloguj", "profil"};

} // namespace

EngineLoginCheck::EngineLoginCheck(const ProgramFolder &folder, EngineList &engines,
                                   QNetworkAccessManager &network, QObject *parent)
    : QObject(parent), m_folder(folder), m_engines(engines), m_network(network)
{
}

void EngineLoginCheck::start(std::chrono::milliseconds timeout)
{
    for (const EngineEntry &entry : m_engines.entries()) {
        if (entry.registerUrl.isEmpty())
            continue;
        PluginLibrary library(m_folder.engineLibrary(entry.libraryFile));
        const QUrl home(library.constantText("EngineURL").value_or(QString()));
        if (!home.isValid() || home.isRelative())
            continue;
        auto *getter = new HttpGetter(m_network, kGetterName, this);
        const QString libraryFile = entry.libraryFile;
        connect(getter, &HttpGetter::answered, this,
                [this, getter, libraryFile](const QByteArray &page) {
                    getter->deleteLater();
                    onAnswer(libraryFile, page);
                });
        // A site that cannot be reached says nothing about the login.
        connect(getter, &HttpGetter::failed, getter, &QObject::deleteLater);
        getter->start(home, timeout);
    }
}

bool EngineLoginCheck::showsLoggedInUser(const QByteArray &page)
{
    const QByteArray lower = page.toLower();
    return std::any_of(kLoggedInWords.begin(), kLoggedInWords.end(),
                       [&](QByteArrayView word) { return lower.contains(word); });
}

void EngineLoginCheck::onAnswer(const QString &libraryFile, const QByteArray &page)
{
    if (!showsLoggedInUser(page))
        return;
    for (EngineEntry &entry : m_engines.entries()) {
        if (entry.libraryFile == libraryFile) {
            entry.loginFlag = QStringLiteral("a");
            emit loginSeen(libraryFile);
            return;
        }
    }
}

} // namespace zembrax
