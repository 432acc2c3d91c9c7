// A network manager that reaches the made-up hosts of a loopback site with the site as its proxy,
// as the program reaches the stand-in, and loopback itself directly.
#pragma once

#include "loopbacksite.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>

#include <memory>

namespace zembrax::testing {

inline std::unique_ptr<QNetworkAccessManager> networkThrough(const LoopbackSite &site)
{
    qputenv("http_proxy", QByteArray::fromStdString(site.proxyUrl()));
    qputenv("no_proxy", "127.0.0.1,localhost");
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    return std::make_unique<QNetworkAccessManager>();
}

} // namespace zembrax::testing
