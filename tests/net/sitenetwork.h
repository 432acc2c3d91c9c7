// A network manager that reaches the made-up hosts of a loopback site with the site as its proxy,
// as the program reaches the stand-in, and loopback itself directly.
#pragma once

#include "loopbacksite.h"

#include <QNetworkAccessManager>

#include <memory>

namespace zembrax::testing {

inline std::unique_ptr<QNetworkAccessManager> networkThrough(const LoopbackSite &site)
{
    site.serveAsProxy();
    return std::make_unique<QNetworkAccessManager>();
}

} // namespace zembrax::testing
